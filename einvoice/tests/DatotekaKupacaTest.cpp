// The customers file: written for the partners with documents of a kind in a period (one line
// per tax number and names, most documents first), and read back by column names, storing the
// e-invoice information of each known partner and naming the partners not found.

#include "einvoice/registri/DatotekaKupaca.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "einvoice/tests/VrsteDokumenataERacuna.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::registri;

namespace {

// Each test starts from the partners and documents made in SetUp. Their counts are chosen so that
// one document wrongly counted or left out would level two partners and no longer fix their order.
class DatotekaKupacaTest : public ::testing::Test {
protected:
    std::unique_ptr<shell::TdmMain> dm;
    QString ro, racuni, otpremnice;
    QTemporaryDir mapa;

    ado::TADOConnection& baza() { return dm->connMain; }
    // Appends the RETURNING clause itself, so the statement must be a bare INSERT without a
    // closing semicolon.
    QString redak(const QString& sql) { return baza().ExecuteScalar(sql + " RETURNING ID").toString(); }
    // Several partners may share a name, as the two Alfa units do; the one with the lowest ID is
    // read. No stored value and NULL both come back as an empty string.
    QString email(const QString& naziv) {
        return baza()
            .ExecuteScalar("SELECT ISNULL(eRacunKontaktEmail, '') FROM PoslovniPartneri WHERE Naziv1 = '" +
                           naziv + "' ORDER BY ID LIMIT 1")
            .toString();
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        // Takes the test's tax numbers away from partners already in the database, so that an
        // import finds only the rows inserted below.
        baza().Execute("UPDATE PoslovniPartneri SET PorezniBroj = NULL WHERE PorezniBroj IN ('11111111111', "
                       "'22222222222', '33333333333')");
        ro = redakAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1) VALUES ('Prodaja d.o.o.', 'Prodaja d.o.o.')");
        // The shipped kinds: the invoices (class "Računi") and the delivery notes (class "Prodaja"),
        // both output kinds, and the offers, neither an invoice nor an output kind.
        racuni = isporucenaVrstaDokumenta("Računi");
        otpremnice = isporucenaVrstaDokumenta("Otpremnice");
        const QString ponude = isporucenaVrstaDokumenta("Ponude");
        // Two units of one company (same tax number, other second name), one partner without a
        // tax number, one without a name.
        const QString alfa1 =
            redak("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Alfa d.o.o.', '11111111111')");
        const QString alfa2 = redak(
            "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, PorezniBroj) VALUES ('Alfa d.o.o.', 'PJ Split', "
            "'11111111111')");
        const QString beta =
            redak("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Beta obrt', 'vl. Ivo')");
        const QString bezNaziva = redak("INSERT INTO PoslovniPartneri (PorezniBroj) VALUES ('33333333333')");
        // The date is passed on as text, so it may carry a time of day.
        const auto dokument = [&](const QString& partner, const QString& vrsta, const char* datum,
                                  const QString& subjekt) {
            baza().Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                           "PoslovniPartnerID, Datum) VALUES ('" +
                           subjekt + "', '" + vrsta + "', '" + partner + "', '" + datum + "')");
        };
        // The last date has a time, so the period has to cover the whole of its final day. Without
        // that invoice Alfa would have two and tie with Beta instead of leading by three to two.
        for (const char* d : {"2026-01-05", "2026-03-01", "2026-12-31 15:00"})
            dokument(alfa1, racuni, d, ro);
        dokument(alfa2, racuni, "2026-06-01", ro);
        dokument(beta, racuni, "2026-02-01", ro);
        dokument(beta, racuni, "2026-02-02", ro);
        dokument(beta, otpremnice, "2026-02-03", ro);
        dokument(beta, otpremnice, "2026-02-04", ro);
        // Gama has only an offer.
        const QString gama =
            redak("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Gama d.d.', '22222222222')");
        dokument(gama, ponude, "2026-02-05", ro);
        // This partner has a tax number and an invoice in the period, yet is in none of the
        // expected lists: a row needs a name.
        dokument(bezNaziva, racuni, "2026-02-01", ro);
        // If the start date were ignored, this would give Beta three invoices, as many as Alfa.
        dokument(beta, racuni, "2025-12-31", ro); // outside the period
        // If other entities' documents counted, this would give Alfa four output documents, as
        // many as Beta.
        dokument(alfa1, otpremnice, "2026-02-01",
                 QString(redakAdministratora( // another entity's
                     "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga')")));
    }
    void TearDown() override { dm.reset(); }

    // Reads without text translation, so the byte order mark and the CRLF line ends are compared
    // too. A file that cannot be opened gives an empty array, which matches none of the expected
    // exports.
    QByteArray procitaj(const QString& put) {
        QFile f(put);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The counter gives each call a new file name. The file is closed when the function returns,
    // so its content is on disk before the import opens it.
    QString datoteka(const QByteArray& sadrzaj) {
        static int n = 0;
        const QString put = mapa.filePath(QStringLiteral("kupci%1.csv").arg(++n));
        QFile f(put);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
        return put;
    }
};

// Checks the bytes of the text export for each choice of documents, then the XML export by reading
// it back, then the refusals.
TEST_F(DatotekaKupacaTest, TheExportListsEachCompanyOnceMostDocumentsFirst) {
    const QDate od(2026, 1, 1), doD(2026, 12, 31);
    using V = IzborDokumenataKupaca::Vrsta;
    // By invoices the order is Alfa 3, Beta 2, PJ Split 1; by all output kinds Beta leads with 4,
    // ahead of Alfa's 3 and the unit's 1. The two Alfa rows stay apart because their second names
    // differ.
    const struct {
        const char* naziv;
        IzborDokumenataKupaca izbor;
        QByteArray ocekivano;
    } slucajevi[] = {
        {"svi računi",
         {V::SviRacuni, {}},
         "\xEF\xBB\xBFOIB;Naziv1;Naziv2\r\n11111111111;Alfa d.o.o.;\r\n;Beta obrt;vl. "
         "Ivo\r\n11111111111;Alfa d.o.o.;PJ Split\r\n"},
        {"jedna vrsta",
         {V::JedanRacun, racuni},
         "\xEF\xBB\xBFOIB;Naziv1;Naziv2\r\n11111111111;Alfa d.o.o.;\r\n;Beta obrt;vl. "
         "Ivo\r\n11111111111;Alfa d.o.o.;PJ Split\r\n"},
        // Every output kind: Beta's two invoices and two delivery notes, Alfa's three invoices and
        // its unit's one; Gama's offer is no output.
        {"izlazni dokumenti",
         {V::SviIzlazni, {}},
         "\xEF\xBB\xBFOIB;Naziv1;Naziv2\r\n;Beta obrt;vl. Ivo\r\n11111111111;Alfa "
         "d.o.o.;\r\n11111111111;Alfa "
         "d.o.o.;PJ Split\r\n"},
    };
    // Each pass writes the same file name in the same folder, so an export must replace the
    // earlier content rather than add to it.
    for (const auto& s : slucajevi) {
        const QString poruka =
            IzveziDatotekuKupaca(baza(), ro, od, doD, s.izbor, FormatDatotekeKupaca::TXT, mapa.path());
        EXPECT_EQ(poruka,
                  "Spremljeno: \r\n\r\n" + QDir::toNativeSeparators(mapa.filePath("PoslovniPartneri.TXT")))
            << s.naziv;
        EXPECT_EQ(procitaj(mapa.filePath("PoslovniPartneri.TXT")), s.ocekivano) << s.naziv;
    }
    // The XML rowset reads back with the same rows.
    IzveziDatotekuKupaca(baza(), ro, od, doD, {}, FormatDatotekeKupaca::XML, mapa.path() + "/");
    // The folder is given with a closing slash here and without one above; both must lead to the
    // same place. The default choice must put Alfa first, as the invoices do, since Beta would
    // have no tax number in the first row.
    ado::TADOQuery q;
    q.LoadFromFile(mapa.filePath("PoslovniPartneri.XML"));
    ASSERT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("OIB").AsString(), "11111111111");

    // An empty folder and one that does not exist are refused with the same message, and a missing
    // start date with its own. None of the three may leave a CSV file behind.
    EXPECT_EQ(IzveziDatotekuKupaca(baza(), ro, od, doD, {}, FormatDatotekeKupaca::CSV, ""),
              "Lokacija izvoza nije dostupna.");
    EXPECT_EQ(IzveziDatotekuKupaca(baza(), ro, od, doD, {}, FormatDatotekeKupaca::CSV, mapa.filePath("nema")),
              "Lokacija izvoza nije dostupna.");
    EXPECT_EQ(IzveziDatotekuKupaca(baza(), ro, QDate(), doD, {}, FormatDatotekeKupaca::CSV, mapa.path()),
              "Upišite datume ili izaberite izvoz za sve datume.");
    EXPECT_FALSE(QFile::exists(mapa.filePath("PoslovniPartneri.CSV")));
}

// Runs several files through the import and compares the returned message and the stored
// information of both partners, then tests the column search on its own.
TEST_F(DatotekaKupacaTest, TheImportStoresByColumnNamesAndNamesThePartnersNotFound) {
    // The order of columns matters to the result. In the first file the information is trimmed
    // before storing, and Gama's row with an empty name stores nothing. With the name ahead of the
    // tax number Alfa is stored and still named as not found; with the information ahead of it
    // nothing is stored and nobody is named. Without a tax number column both partners are named,
    // and an empty file gives an empty message.
    const struct {
        const char* naziv;
        QByteArray sadrzaj;
        QString poruka;
        QString alfa, gama; // the stored information afterwards
    } slucajevi[] = {
        {"redom",
         "\xEF\xBB\xBFOIB partnera;Naziv partnera;Informacija o zaprimanju eRačuna;Napomena\r\n"
         "11111111111;Alfa d.o.o.; alfa@eracun.hr ;x\r\n"
         "99999999999;Čačak d.o.o.;nep@x.hr\r\n"
         "22222222222;;gama@x.hr\r\n",
         "Nisu pronađeni poslovni partneri: \r\n- Čačak d.o.o.", "alfa@eracun.hr", ""},
        {"naziv prije OIB-a",
         "Naziv partnera;OIB partnera;Informacija o zaprimanju eRačuna\n"
         "Alfa d.o.o.;11111111111;a2@x.hr\n",
         "Nisu pronađeni poslovni partneri: \r\n- Alfa d.o.o.", "a2@x.hr", ""},
        {"informacija prije OIB-a", "Informacija o zaprimanju eRačuna;OIB partnera\r\nb@x.hr;22222222222\r\n",
         "Završen uvoz podataka. ", "", ""},
        {"bez stupca OIB",
         "Naziv partnera;Informacija o zaprimanju eRačuna\r\nAlfa d.o.o.;z@x.hr\r\nGama d.d.;y@x.hr\r\n",
         "Nisu pronađeni poslovni partneri: \r\n- Alfa d.o.o.\r\n- Gama d.d.", "", ""},
        {"prazna datoteka", "", "", "", ""},
    };
    for (const auto& s : slucajevi) {
        // Clears both partners before each file, so a value left by the previous case cannot pass
        // for a new one.
        baza().Execute("UPDATE PoslovniPartneri SET eRacunKontaktEmail = NULL WHERE PorezniBroj IN "
                       "('11111111111', '22222222222')");
        EXPECT_EQ(UveziDatotekuKupaca(baza(), datoteka(s.sadrzaj)), s.poruka) << s.naziv;
        EXPECT_EQ(email("Alfa d.o.o."), s.alfa) << s.naziv;
        EXPECT_EQ(email("Gama d.d."), s.gama) << s.naziv;
    }
    // Counts both Alfa units by tax number, because email() looks at only one of them.
    EXPECT_EQ(
        baza()
            .ExecuteScalar("SELECT count(*) FROM PoslovniPartneri WHERE PorezniBroj = '11111111111' AND "
                           "eRacunKontaktEmail IS NOT NULL")
            .toInt(),
        0)
        << "the last file stored nothing";
    EXPECT_EQ(UveziDatotekuKupaca(baza(), mapa.filePath("nema.csv")),
              "Nije moguće pronaći datoteku za uvoz kupaca. ");
    // Positions count from 1, and 0 means the column was not found.
    EXPECT_EQ(nfFieldNumber("A;OIB partnera;B", "OIB partnera"), 2);
    EXPECT_EQ(nfFieldNumber("A;;OIB partnera", "OIB partnera"), 0) << "reading stops at an empty field";
}

} // namespace
