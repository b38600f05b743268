// The invoices from delivery notes (with the contract price control) and from billing orders,
// on the test database, against values worked by hand.
#include "sales/pregled/RacunIzDokumenata.h"
#include "sales/pregled/RacuniPoNalozima.h"
#include "sales/pregled/RacuniPoOtpremnicama.h"
#include "sales/pregled/SkupNovihRacuna.h"
#include "sales/pregled/TfrmProdajaGeneriranjeRacunaPoOtpremnicama.h"

#include "documents/IzborDijaloga.h"
#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/FormHelpers.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/PravilaPoslovneJedinice.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "sales/dokumenti/ProvjeraStanjaStavke.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace sales::pregled;

namespace {

// One fixed moment handed as the last argument to the invoice-making calls below, so that this
// input is the same whatever day the suite executes.
const QDateTime kPrije2026(QDate(2025, 4, 30), QTime(10, 0));

// Fixture for both ways of invoicing. SetUp empties the sales tables and lays down a fresh entity,
// units, partners and goods; zaglavlje and stavka then add source documents with plain SQL, otp
// and nal give the parameters of a run, and racunPartnera and racunNaloga read back the invoice it
// wrote. Tests change only the fields they are about.
class RacuniPoDokumentima : public ::testing::Test {
protected:
    // The suite's shared connection, not one per test: rows stay in the database from one test to
    // the next, which is why SetUp has to delete before it inserts.
    ado::TADOConnection& conn = testsupport::connMain();
    // Row keys as text, filled by SetUp and pasted between quotes into the SQL below. The entity,
    // units, partners and goods are inserted anew for each test, so these keys are good for one
    // test only.
    QString ro, pj, pjSPDV, eur, otpremnice, racuni, racuniOtpremnica, nalozi, kupacA, kupacB, interni, vijak,
        matica, pdv25, djelatnik, nacin, mjesecno, tromjesecno;

    // Runs an INSERT and gives the new row's key. The RETURNING clause is added here, so the
    // statement passed in must end where that clause may follow, without a semicolon or a
    // RETURNING of its own.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    QVariant v(const QString& sql) { return conn.ExecuteScalar(sql); }
    // A null result reads as 0, so this is meant for count(*), which returns a row even when
    // nothing matches.
    int n(const QString& sql) { return conn.ExecuteScalar(sql).toInt(); }

    // Order matters here: old rows go first, then the shipped reference rows, then the entity, and
    // only then the units and goods that refer to it. A failed ASSERT in this method keeps the
    // test body from running on half-prepared data.
    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(conn);
        // The trigger is dropped first because the failure test may have stopped before removing
        // it, and it would then still be in force. Rows go from the links and items towards the
        // headers they refer to. The tables are emptied whole, since many tests count all rows of
        // a table without a filter.
        testsupport::vlasnikVeze(conn).Execute(
            "DROP TRIGGER IF EXISTS kvar_veze ON FakturiranjeVeze; DELETE FROM FakturiranjeVeze;"
            " DELETE FROM FakturiranjeRacuniOtpremnice; DELETE FROM FakturiranjeStavke;"
            " DELETE FROM FakturiranjeZaglavlja; DELETE FROM FakturiranjeProdajniCjenikStavke;"
            " DELETE FROM FakturiranjeProdajniCjenikZaglavlja; DELETE FROM FakturiranjeUgovorniCjenikStavke;"
            " DELETE FROM FakturiranjeUgovorniCjenikZaglavlja; DELETE FROM FakturiranjeUgovorniRabatiStavke;"
            " DELETE FROM FakturiranjeUgovorniRabatiZaglavlja; DELETE FROM PoslovniPartneriUvjetiProdaje");
        // The invoiced status, the business processes and the invoicing frequencies as shipped.
        salestest::isporuceniRed(QStringLiteral("StatusiKnjizenja"), QStringLiteral("Oznaka = 'F'"));
        // The process marks the tests expect on the results: P7 on an invoice made from delivery
        // notes, P2 on one made from a billing order.
        for (const char* proces : {"P2", "P7"})
            salestest::isporuceniRed(QStringLiteral("FakturiranjePoslovniProcesi"),
                                     "Oznaka = " + rtl::QuotedStr(QString::fromLatin1(proces)));
        eur = salestest::euro();
        // A new entity for each test also means that document numbers and stock, which are kept by
        // entity, start from nothing. Expected values such as number 1 or a stock of 0 rest on
        // this.
        ro =
            salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Fakturist d.o.o.')");
        pj = id(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Prodaja) VALUES "
            "('" +
            ro + "', 'Veleprodaja', 'VP', 1)");
        // A second unit of the same entity whose prices include VAT. It is used where the unit
        // must differ from the run's own, and where a changed VAT rate must leave the price with
        // VAT as it was.
        pjSPDV = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "PoCijeniSaPDVom) VALUES ('" +
                    ro + "', 'Maloprodaja', 'MP', 1)");
        // The shipped delivery notes (invoiced by their notes, as typed into the document kinds'
        // register), invoices and invoicing orders.
        otpremnice = salestest::vrstaDokumenta(QStringLiteral("Otpremnice"));
        // The setter returns the refusal text, so an empty string means the register accepted the
        // change. Without this mark on the kind, its notes would not be taken by the run.
        ASSERT_EQ(salestest::postaviVrstuDokumenta(QStringLiteral("Otpremnice"),
                                                   {{QStringLiteral("GeneriranjeRacunaPoOtpremnicama"), 1}}),
                  QString());
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        // The shipped invoice of delivery notes, which moves no goods: the notes took them out.
        racuniOtpremnica = salestest::vrstaDokumenta(QStringLiteral("Računi po otpremnicama"));
        nalozi = salestest::vrstaDokumenta(QStringLiteral("Nalozi za fakturiranje"));
        kupacA = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Alfa d.o.o.')");
        kupacB = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Beta d.d.')");
        // A partner marked as an internal organisational unit. A note addressed to it lies in the
        // invoiced period in one test and must still not be billed.
        interni = id(
            "INSERT INTO PoslovniPartneri (Naziv1, InternaOrganizacijskaJedinica) VALUES ('Skladište 2', 1)");
        // A VAT rate of 25 % changed to 13 % on 1.6.2025, as the administrator enters it in the VAT
        // rates' register (once for the suite's database).
        pdv25 = salestest::isporuceni(QStringLiteral("PoreziNaDodanuVrijednostZaglavlja"),
                                      QStringLiteral("Oznaka = 'PDV opći'"));
        // SetUp does not delete VAT rates, so a rate entered by an earlier test is found and used
        // again. The two steps make the invoice date decide: 30.4.2025 falls under 25 %, 30.6.2025
        // under 13 %.
        if (pdv25.isEmpty())
            pdv25 = salestest::redSifarnikaSaStavkama(
                QStringLiteral("TfrmMaticniPoreziNaDodanuVrijednost"),
                {{QStringLiteral("Oznaka"), QStringLiteral("PDV opći")},
                 {QStringLiteral("Naziv"), QStringLiteral("PDV opći")}},
                {{{QStringLiteral("OdDatuma"), QDateTime(QDate(2013, 1, 1), QTime(0, 0))},
                  {QStringLiteral("Stopa"), 25}},
                 {{QStringLiteral("OdDatuma"), QDateTime(QDate(2025, 6, 1), QTime(0, 0))},
                  {QStringLiteral("Stopa"), 13}}},
                testsupport::connOwner());
        ASSERT_FALSE(pdv25.isEmpty());
        // The catalogue prices, 2 for the screw and 1 for the nut, are only the goods' own; each
        // item added by stavka carries the price given there.
        vijak = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka, PorezNaDodanuVrijednostID, "
                   "CijenaEuro) VALUES ('Vijak', 'V1', 'K-V1', '" +
                   pdv25 + "', 2)");
        matica =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka, PorezNaDodanuVrijednostID, "
               "CijenaEuro) VALUES ('Matica', 'M1', 'K-M1', '" +
               pdv25 + "', 1)");
        djelatnik = id("INSERT INTO FakturiranjeDjelatnici (Ime, Oznaka) VALUES ('Ana', 'A')");
        // The shipped bank transfer.
        nacin = salestest::isporuceniRed(QStringLiteral("FakturiranjeNaciniPlacanja"),
                                         QStringLiteral("Oznaka = 'T'"));
        // The frequencies are looked up by name and not created here. If one were missing the key
        // would be an empty string, and the orders that use it could not be inserted with a
        // frequency.
        mjesecno =
            v("SELECT ID FROM FakturiranjeFrekvencijeFakturiranja WHERE Naziv = 'Mjesečno'").toString();
        tromjesecno =
            v("SELECT ID FROM FakturiranjeFrekvencijeFakturiranja WHERE Naziv = 'Tromjesečno'").toString();
    }

    // Inserts a document header in the unit pj and returns its key. The two optional texts extend
    // the column list and the value list, so both must begin with a comma and match in number: ",
    // Popust1" with ", 5" ends the statement as "Broj, Popust1) VALUES (..., 1, 5)". The partner's
    // name is copied into the header by the inner SELECT.
    QString zaglavlje(const QString& vrsta, const QString& partner, const QString& datum, int broj,
                      const QString& dodatno = {}, const QString& vrijednosti = {}) {
        // Each arg call fills the lowest placeholders still free, so the calls must stay in this
        // order: five texts for %1 to %5, the number for %6, then the two optional texts for %7
        // and %8.
        return id(
            QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DokumentFakturiranjaID, PoslovniPartnerID, PoslovniPartner, Datum, Broj%7) "
                           "VALUES ('%1', '%2', '%3', '%4', (SELECT Naziv1 FROM PoslovniPartneri WHERE ID = "
                           "'%4'), '%5', %6%8)")
                .arg(ro, pj, vrsta, partner, datum)
                .arg(broj)
                .arg(dodatno, vrijednosti));
    }
    // Adds an item with the VAT rate fixed at 25 %, and lets SQL work out the amount with VAT. For
    // quantity 4, price 1.2 and rebate 5 this is 4 x 1.2 x 0.95 x 1.25 = 5.70. The divisor is
    // written 100.0 because a whole rebate is printed as "5", and 5 / 100 in whole numbers would
    // be 0, losing the rebate.
    void stavka(const QString& z, int rb, const QString& roba, double q, double cijena, double rabat = 0) {
        testsupport::vlasnikVeze(conn).Execute(
            QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                           "IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, PorezNaDodanuVrijednostID, "
                           "PorezNaDodanuVrijednostPosto, IzlazniIznos) VALUES ('%1', %2, '%3', %4, %5, %6, "
                           "'%7', 25, %4 * %5 * (1 - %6 / 100.0) * 1.25)")
                .arg(z)
                .arg(rb)
                .arg(roba)
                .arg(q)
                .arg(cijena)
                .arg(rabat)
                .arg(pdv25));
    }
    // The usual run over April 2025, both end days included, with the invoice dated on the last
    // day. The partner filter, the contract price control and the question before a price change
    // are not set here; the tests that need them set them on the returned copy.
    PodaciOtpremnica otp() {
        PodaciOtpremnica p;
        p.radnaOrganizacijaID = ro;
        p.odDatuma = QDate(2025, 4, 1);
        p.doDatuma = QDate(2025, 4, 30);
        p.datumRacuna = QDate(2025, 4, 30);
        // This name goes into the invoice's text, as in "Otpremnice od 01.04.2025 do 30.04.2025".
        // It does not choose the notes: the test with "Dostavnice bez izlaza" leaves it as it is
        // and its note is billed all the same.
        p.nazivDokumentaOtpremnice = QStringLiteral("Otpremnice");
        p.poslovnaJedinicaRacunaID = pj;
        p.dokumentRacunaID = racuniOtpremnica;
        p.fakturiraID = djelatnik;
        p.nacinPlacanjaID = nacin;
        return p;
    }
    // Parameters for billing orders on the given date. The frequency is left at its default, under
    // which the tests expect monthly orders to be billed and quarterly ones to be passed over.
    PodaciNaloga nal(const QDate& d) {
        PodaciNaloga p;
        p.radnaOrganizacijaID = ro;
        p.datumRacuna = d;
        p.dokumentRacunaID = racuni;
        p.fakturiraID = djelatnik;
        p.nacinPlacanjaID = nacin;
        p.nacinPlacanja = QStringLiteral("Transakcijski račun");
        return p;
    }
    // Reads one column of the invoice linked to an order. The column is put after "r.", so it must
    // be a plain column name. Only the first row is returned, so ask only for an order that has
    // been billed once; for a partner with several invoices this is the way to tell them apart.
    QVariant racunNaloga(const QString& nalog, const char* stupac) {
        return v(QStringLiteral(
                     "SELECT r.%1 FROM FakturiranjeZaglavlja r JOIN FakturiranjeVeze v ON v.RacunID = r.ID "
                     "WHERE v.NaTemeljuID = '%2'")
                     .arg(QString::fromLatin1(stupac), nalog));
    }
    // A price question callback for runs that must not ask. ADD_FAILURE marks the test as failed
    // without stopping it, and the answer false, meaning no, lets the run go on to its end.
    PitanjeCijene bezPitanja() {
        return [](const QString& t) {
            ADD_FAILURE() << "unexpected question: " << t.toStdString();
            return false;
        };
    }
    // Reads one value from the partner's invoice of either invoice kind. The text is pasted in as
    // a whole select expression, so a subquery over the header's columns works too, as for the
    // process mark. With no invoice the result is null; with more than one it is whichever row
    // comes first.
    QVariant racunPartnera(const QString& partner, const char* stupac) {
        return v(QStringLiteral(
                     "SELECT %1 FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID IN ('%2', '%4') "
                     "AND PoslovniPartnerID = '%3'")
                     .arg(QString::fromLatin1(stupac), racuni, partner, racuniOtpremnica));
    }
};

TEST_F(RacuniPoDokumentima, ResultTextsFollowTheNumber) {
    // The form follows the last digits, not the size: 1 and 21 take the singular, but 11 takes the
    // plural although it ends in 1. Zero has a sentence of its own.
    const std::pair<int, const char*> slucajevi[] = {{0, "Nije generiran niti jedan račun."},
                                                     {1, "Generiran je 1 račun."},
                                                     {11, "Generirano je 11 računa."},
                                                     {12, "Generirano je 12 računa."},
                                                     {21, "Generiran je 21 račun."}};
    for (const auto& [broj, tekst] : slucajevi)
        EXPECT_EQ(PorukaGeneriranihRacuna(broj), QString::fromUtf8(tekst)) << broj;
}

// Six notes, of which three may be billed: two of Alfa's and one of Beta's. The others are left
// out for one reason each: no quantity at all, a date after the period, and an internal partner.
TEST_F(RacuniPoDokumentima, DeliveryNotesBecomeOneInvoicePerCustomerOnce) {
    // With no term on the entity and none agreed with Alfa, the built-in 15 days apply: 30.4. + 15
    // = 15.5.2025. Beta's agreed 30 days give 30.5.2025.
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET ProdajaRokPlacanjaDana = NULL WHERE ID = '" + ro + "'");
    conn.Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RokPlacanja) VALUES ('" +
        kupacB + "', '2025-01-01', 30)");
    // Only Alfa's first note has a header discount. The second has none, so the check for 5 below
    // shows that the invoice takes the discount of the first note it gathers.
    const QString a1 = zaglavlje(otpremnice, kupacA, "2025-04-03", 1, ", Popust1", ", 5");
    stavka(a1, 1, vijak, 0, 2); // no quantity: not invoiced
    stavka(a1, 2, vijak, 3, 2);
    const QString b1 = zaglavlje(otpremnice, kupacB, "2025-04-04", 2);
    stavka(b1, 1, matica, 10, 1);
    const QString a2 = zaglavlje(otpremnice, kupacA, "2025-04-20", 3);
    stavka(a2, 1, matica, 4, 1.5);
    stavka(a2, 2, vijak, 1, 2);
    const QString nula = zaglavlje(otpremnice, kupacB, "2025-04-21", 4);
    stavka(nula, 1, vijak, 0, 2); // every quantity 0: not selected, not linked
    // One day past the end of the period, to hold the upper limit. Without it, a run that ignored
    // the end date would still give two invoices.
    const QString svibanj = zaglavlje(otpremnice, kupacA, "2025-05-01", 5);
    stavka(svibanj, 1, vijak, 1, 2);
    // Within the period and with a quantity, so that only the internal partner can keep it from
    // being billed.
    const QString interna = zaglavlje(otpremnice, interni, "2025-04-05", 6);
    stavka(interna, 1, vijak, 1, 2);

    EXPECT_EQ(GenerirajRacunePoOtpremnicama(conn, otp(), bezPitanja(), kPrije2026), 2);
    // Alfa first by name: number 1, the discount of its first note, 15 days by default.
    EXPECT_EQ(racunPartnera(kupacA, "Broj").toInt(), 1);
    EXPECT_EQ(racunPartnera(kupacB, "Broj").toInt(), 2);
    EXPECT_DOUBLE_EQ(racunPartnera(kupacA, "Popust1").toDouble(), 5);
    EXPECT_EQ(racunPartnera(kupacA, "Valuta").toDateTime().date(), QDate(2025, 5, 15));
    EXPECT_EQ(racunPartnera(kupacB, "Valuta").toDateTime().date(), QDate(2025, 5, 30));
    EXPECT_EQ(racunPartnera(kupacA, "NaTemelju").toString(), "Otpremnice od 01.04.2025 do 30.04.2025");
    EXPECT_EQ(racunPartnera(kupacA, "DostavnicaBroj").toString(), "Otpremnice od 01.04.2025 do 30.04.2025");
    // The run already writes a fiscal number, but the invoice stays open (Zakljucen is 0). Closing
    // it is a separate step, shown in the test of the till mark.
    EXPECT_EQ(racunPartnera(kupacA, "FiskalniBroj").toInt(), 1);
    EXPECT_EQ(racunPartnera(kupacA, "Zakljucen").toInt(), 0);
    EXPECT_EQ(
        racunPartnera(kupacA, "(SELECT Oznaka FROM FakturiranjePoslovniProcesi WHERE ID = PoslovniProcesID)")
            .toString(),
        "P7");
    // Alfa's items in note order, each once, with the note's values and date.
    const QString stavkeA =
        "SELECT string_agg(s.RedniBroj || ':' || s.RobaNaziv || ':' || s.IzlaznaKolicina::float8 "
        "|| ':' || s.IzlazniIznos::float8 || ':' || to_char(s.DatumUsluge, 'DD.MM.'), ' ' ORDER BY "
        "s.RedniBroj) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
        "s.ZaglavljeID WHERE z.PoslovniPartnerID = '" +
        kupacA + "' AND z.DokumentFakturiranjaID = '" + racuniOtpremnica + "'";
    EXPECT_EQ(v(stavkeA).toString(), "1:Vijak:3:7.5:03.04. 2:Matica:4:7.5:20.04. 3:Vijak:1:2.5:20.04.");
    // Three lines for Alfa and one for Beta. IzvornaStavkaID is filled only on lines copied from a
    // note, so a copied line without quantity would make this 5.
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeStavke WHERE IzvornaStavkaID IS NOT NULL"), 4);
    // Both link tables and the status of exactly the three invoiced notes.
    for (const char* veza : {"FakturiranjeRacuniOtpremnice", "FakturiranjeVeze"})
        EXPECT_EQ(n(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(veza))), 3) << veza;
    // The count of links alone would not notice a note tied to the other customer's invoice;
    // comparing the partners on both ends does.
    EXPECT_EQ(
        n("SELECT count(*) FROM FakturiranjeVeze v JOIN FakturiranjeZaglavlja r ON r.ID = v.RacunID JOIN "
          "FakturiranjeZaglavlja o ON o.ID = v.NaTemeljuID WHERE r.PoslovniPartnerID = o.PoslovniPartnerID"),
        3);
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                "z.StatusKnjizenjaID "
                "WHERE s.Oznaka = 'F'"),
              3);
    EXPECT_TRUE(v("SELECT StatusKnjizenjaID FROM FakturiranjeZaglavlja WHERE ID = '" + nula + "'").isNull());
    // A second run of the period finds nothing.
    EXPECT_EQ(GenerirajRacunePoOtpremnicama(conn, otp(), bezPitanja(), kPrije2026), 0);
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" +
                racuniOtpremnica + "'"),
              2);
}

// A new installation's delivery notes invoiced by the run: the shipped "Otpremnice" took the goods
// out when they were saved, so the shipped output invoice "Računi" is refused for them before
// anything is written (the goods would leave a second time), and the kind the run proposes on the
// shipped settings is "Računi po otpremnicama", which moves no goods. Worked by hand: note 1 is
// 2 x 15,00 = 30,00 + 25 % VAT 7,50 = 37,50, note 2 is 3 x 15,00 = 45,00 + 11,25 = 56,25; the
// invoice has both lines, 93,75 in all, and the stock of the coffee is -5 after the notes and
// still -5 after the invoice (5 pieces left once).
TEST_F(RacuniPoDokumentima, ShippedDeliveryNotesAreInvoicedWithoutTakingTheGoodsOutAgain) {
    // Goods are not deleted by SetUp, so the item is entered through the register only the first
    // time and found by its mark afterwards. Its stock still starts at 0, because the stock is
    // asked for the entity created for this test.
    QString kava =
        salestest::isporuceni(QStringLiteral("FakturiranjeRoba"), QStringLiteral("Oznaka = 'OTK2'"));
    if (kava.isEmpty())
        kava = salestest::robaIzRegistra(ro, QStringLiteral("Kava u zrnu"), QStringLiteral("OTK2"),
                                         QStringLiteral("PDV25"));
    ASSERT_FALSE(kava.isEmpty());
    const QString oporezivo = salestest::namjenaOporezivo();
    const auto stanje = [&] { return sales::dokumenti::StanjeRobe(conn, ro, kava, 2025, false); };
    ASSERT_DOUBLE_EQ(stanje(), 0);
    // The notes as the sales document's save writes them.
    QStringList note;
    // These notes go through the document's save and not through zaglavlje and stavka, because the
    // test needs the stock movement that the save makes.
    for (const auto& [dan, kolicina] : {std::pair{10, 2}, {11, 3}}) {
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = {otpremnice, ro, pj, QDate(2025, 4, dan)};
        d.poslovniPartnerID = kupacB;
        d.korisnik = QStringLiteral("ana");
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaID = kava;
        s.robaNaziv = QStringLiteral("Kava u zrnu");
        s.namjenaID = oporezivo;
        s.porezNaDodanuVrijednostID = salestest::pdv(QStringLiteral("PDV25"));
        s.vrijednosti.Q = kolicina;
        s.vrijednosti.C = 15;
        s.vrijednosti.V = 25;
        note << sales::dokumenti::SpremiDokumentProdaje(conn, d, {s}).id;
    }
    ASSERT_DOUBLE_EQ(stanje(), -5);

    EXPECT_EQ(PredlozeniDokumentRacuna(conn), racuniOtpremnica);
    // The same period and notes, but with the output kind, so the invoice kind alone is the cause
    // of the refusal.
    PodaciOtpremnica izlazni = otp();
    izlazni.dokumentRacunaID = racuni;
    const std::string odbijeno =
        "U otpremnicama koje fakturirate postoje dokumenti koji su izlazni (\"Otpremnice\"): s njima je roba "
        "već izašla sa skladišta.\r\nTakve dokumente ne možete fakturirati izlaznim dokumentom \"Računi\" "
        "jer "
        "bi ista roba izašla drugi put.\r\n\r\nIzaberite dokument računa \"Računi po otpremnicama\": Program "
        "> "
        "Postavke, stranica \"Robno knjigovodstvo\", polje \"Inicijalni dokument računa kod generiranja po "
        "otpremnicama\". To postavlja administrator programa.";
    // The check returns the refusal as text, while the run throws it. Both are compared with the
    // same string, so a caller that asks first and one that goes straight to the run get the same
    // explanation, down to the line breaks.
    EXPECT_EQ(ProvjeriRacunePoOtpremnicama(conn, izlazni).toStdString(), odbijeno);
    std::string greska;
    try {
        GenerirajRacunePoOtpremnicama(conn, izlazni, bezPitanja(), kPrije2026);
    } catch (const std::exception& e) {
        greska = e.what();
    }
    EXPECT_EQ(greska, odbijeno);
    // A refusal must come before the first write: no invoice, no link, and the stock as the notes
    // left it.
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + racuni + "'"),
              0);
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeRacuniOtpremnice"), 0);
    EXPECT_DOUBLE_EQ(stanje(), -5);

    PodaciOtpremnica p = otp();
    p.dokumentRacunaID = PredlozeniDokumentRacuna(conn);
    // An empty text from the check means that the run may go ahead.
    EXPECT_EQ(ProvjeriRacunePoOtpremnicama(conn, p), QString());
    ASSERT_EQ(GenerirajRacunePoOtpremnicama(conn, p, bezPitanja(), kPrije2026), 1);
    const QString racun = racunPartnera(kupacB, "CAST(ID AS text)").toString();
    ASSERT_FALSE(racun.isEmpty());
    // The casts to numeric(12, 2) fix the printed form at two decimals, so the comparison does not
    // depend on how many decimals the columns hold.
    EXPECT_EQ(v("SELECT string_agg(concat_ws(' x ', CAST(IzlaznaKolicina AS numeric(12, 2)), "
                "CAST(IzlaznaCijena AS numeric(12, 2))) || ' = ' || CAST(IzlazniIznos AS numeric(12, 2)), "
                "'; ' ORDER BY RedniBroj) || ' | ' || CAST(sum(IzlazniIznos) AS numeric(12, 2)) FROM "
                "FakturiranjeStavke WHERE ZaglavljeID = '" +
                racun + "'")
                  .toString()
                  .toStdString(),
              "2.00 x 15.00 = 37.50; 3.00 x 15.00 = 56.25 | 93.75");
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE RacunID = '" + racun +
                "' AND OtpremnicaID IN ('" + note.join("', '") + "')"),
              2);
    EXPECT_DOUBLE_EQ(stanje(), -5);
}

// The clerk opens "Generiranje računa po otpremnicama" on a new installation's settings: the window
// proposes the shipped "Računi po otpremnicama", and the clerk and payment method the user chose in
// his sales settings window (which gives their keys in another spelling than the window's lists
// hold them), and bills the April note of the shipped "Otpremnice" under it. Worked by hand:
// 6 x 1,50 = 9,00 + 25 % VAT 2,25 = 11,25; the stock of the sugar is -6 after the note and after
// the invoice.
TEST_F(RacuniPoDokumentima, TheWindowBillsShippedNotesUnderTheShippedInvoiceOfNotes) {
    // Found by its mark or entered once, as in the previous test; a mark of its own keeps its
    // stock apart from the other tests' goods.
    QString secer =
        salestest::isporuceni(QStringLiteral("FakturiranjeRoba"), QStringLiteral("Oznaka = 'OTS1'"));
    if (secer.isEmpty())
        secer = salestest::robaIzRegistra(ro, QStringLiteral("Šećer"), QStringLiteral("OTS1"),
                                          QStringLiteral("PDV25"));
    ASSERT_FALSE(secer.isEmpty());
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = {otpremnice, ro, pj, QDate(2025, 4, 22)};
    d.poslovniPartnerID = kupacA;
    d.korisnik = QStringLiteral("ana");
    sales::dokumenti::NovaStavkaProdaje s;
    s.robaID = secer;
    s.robaNaziv = QStringLiteral("Šećer");
    s.namjenaID = salestest::namjenaOporezivo();
    s.porezNaDodanuVrijednostID = salestest::pdv(QStringLiteral("PDV25"));
    s.vrijednosti.Q = 6;
    s.vrijednosti.C = 1.5L;
    s.vrijednosti.V = 25;
    sales::dokumenti::SpremiDokumentProdaje(conn, d, {s});
    const auto stanje = [&] { return sales::dokumenti::StanjeRobe(conn, ro, secer, 2025, false); };
    ASSERT_DOUBLE_EQ(stanje(), -6);

    // The hooks are shared by the whole program. Neutral ones go in first and this test's own are
    // laid over them, so the order cannot be turned round. The lambdas capture the fixture, which
    // is gone after the test, so the neutral set is put back once the window is closed.
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().Korisnik = [this] { return conn.Params().User; };
    // The user's default clerk and payment method, chosen in his sales settings window.
    {
        // The choice is made through the real settings window and not written to the database by
        // hand, so the test covers how the window stores it. The block ends the settings window
        // before the invoicing window opens and reads the defaults.
        sales::TfrmFakturiranjePostavke postavke(nullptr, conn);
        postavke.RunCreate();
        postavke.show();
        for (const auto& [polje, kljuc] :
             {std::pair{"DefFakturiraID", djelatnik}, {"DefNacinPlacanjaID", nacin}}) {
            auto* c = postavke.findChild<QComboBox*>(QString::fromLatin1(polje));
            ASSERT_TRUE(c) << polje;
            // The list row is found by key and not by position, since the shipped lists may hold
            // other rows. An index below 0 means the key is not in the list, and nothing could
            // then be chosen.
            const int i = framework::IndeksKljuca(c, kljuc);
            ASSERT_GE(i, 0) << polje;
            c->setCurrentIndex(i);
        }
        postavke.btnPotvrdi->click();
    }
    // The entity's row as the data layer gives it.
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) {
        // Keys are given in braces, unlike the plain form the fixture holds. The window has to
        // recognise them all the same, which is why the checks below use IstiKljuc and not a
        // comparison of texts.
        if (kolona == QLatin1String("ID"))
            return salestest::uViticama(ro);
        if (kolona == QLatin1String("ProdajaDefaultPoslovnaJedinicaID"))
            return salestest::uViticama(pj);
        return QString();
    };
    // Stands in for the message boxes, which would otherwise wait for a user. Notices are let
    // through without a script, and the last one is kept so that the result message can be read.
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    {
        // Events are processed after show so that work queued by the opening is done before the
        // proposed values are read.
        TfrmProdajaGeneriranjeRacunaPoOtpremnicama w(nullptr, QStringLiteral("Prodaja"));
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.leDokumentRacuna->currentText(), "Računi po otpremnicama");
        w.dtpOdDatuma->SetDate(QDateTime(QDate(2025, 4, 1), QTime(0, 0)));
        w.dtpDoDatuma->SetDate(QDateTime(QDate(2025, 4, 30), QTime(0, 0)));
        w.dtpDatumRacuna->SetDate(QDateTime(QDate(2025, 4, 30), QTime(0, 0)));
        // This test sets up no contract price list, so with the control on the note's goods would
        // be reported as missing a price.
        w.cbKontrolaUgovornogCjenika->setChecked(false);
        // Reads the form into the run's parameters without starting it. A wrong proposal therefore
        // fails here, by field, and not later as a missing or odd invoice.
        PodaciOtpremnica p;
        ASSERT_TRUE(w.Parametri(p));
        EXPECT_TRUE(framework::IstiKljuc(p.dokumentRacunaID, racuniOtpremnica))
            << p.dokumentRacunaID.toStdString();
        EXPECT_TRUE(framework::IstiKljuc(p.fakturiraID, djelatnik)) << p.fakturiraID.toStdString();
        EXPECT_TRUE(framework::IstiKljuc(p.nacinPlacanjaID, nacin)) << p.nacinPlacanjaID.toStdString();
        EXPECT_EQ(w.leNacinPlacanja->currentText(), "Transakcijski račun");
        // The click starts the run with what the form holds; the result is the singular sentence
        // that goes with one invoice.
        w.btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), "Generiran je 1 račun.");
    }
    testsupport::postaviNeutralneKuke();
    EXPECT_EQ(
        v("SELECT CAST(s.IzlaznaKolicina AS numeric(12, 2)) || ' x ' || CAST(s.IzlaznaCijena AS "
          "numeric(12, 2)) || ' = ' || CAST(s.IzlazniIznos AS numeric(12, 2)) FROM FakturiranjeStavke s "
          "JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.DokumentFakturiranjaID = '" +
          racuniOtpremnica + "' AND s.RobaID = '" + secer + "'")
            .toString()
            .toStdString(),
        "6.00 x 1.50 = 11.25");
    EXPECT_DOUBLE_EQ(stanje(), -6);
}

// The invoice of delivery notes on a new installation closes with nothing typed into the document
// kinds' register: the shipped "Računi po otpremnicama" carries a till mark of its own (5), so once
// the administrator gave the unit its premises mark, the clerk's close finds nothing missing and
// gives the run's invoice its number. Worked by hand: the entity's first closed invoice of the kind
// in the unit is 1, printed 1-VP1-5.
TEST_F(RacuniPoDokumentima, TheShippedNotesInvoiceClosesUnderItsOwnTillMark) {
    // Checked first, so that a change in the shipped data shows up here and not as an unexplained
    // wrong number at the end.
    EXPECT_EQ(
        v("SELECT FiskalnaOznakaBlagajne FROM FakturiranjeDokumenti WHERE ID = '" + racuniOtpremnica + "'")
            .toString()
            .toStdString(),
        "5");
    // The unit as it would be saved from its register, with both fiscal fields filled. The
    // register's rules must accept it, which shows that the values written by the UPDATE below are
    // ones an administrator could enter.
    masterdata::Zapis jedinica{
        {"ID", pj},       {"RadnaOrganizacijaID", ro}, {"Naziv", "Veleprodaja"},     {"Oznaka", "VP"},
        {"Prodaja", "1"}, {"FiskalnaOznakaPJ", "VP1"}, {"FisOznakaSlijednosti", "P"}};
    ASSERT_EQ(masterdata::PravilaPoslovneJedinice(testsupport::connOwner()).ProvjeriSpremanje(jedinica).redak,
              QString());
    testsupport::connOwner().Execute(
        "UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = 'VP1', FisOznakaSlijednosti = 'P' WHERE "
        "ID = '" +
        pj + "'");
    const QString nota = zaglavlje(otpremnice, kupacA, "2025-04-08", 1);
    stavka(nota, 1, vijak, 3, 2);
    ASSERT_EQ(GenerirajRacunePoOtpremnicama(conn, otp(), bezPitanja(), kPrije2026), 1);
    const QString racun = racunPartnera(kupacA, "ID").toString();
    ASSERT_FALSE(racun.isEmpty());

    documents::PravilaZaglavljaProdaje pravila(conn);
    // An empty message means that nothing needed for the closing is missing; without the premises
    // mark set above, this would be the place to hear of it.
    EXPECT_EQ(pravila.ProvjeriBrojRacuna(racun).poruka.toStdString(), "");
    // The closing moment is in 2026 while the invoice is dated 30.4.2025; the number is still 1.
    // This call is also what turns Zakljucen from 0 to 1.
    EXPECT_EQ(pravila.GenerirajFiskalniBroj(racun, QDateTime(QDate(2026, 1, 15), QTime(9, 30))).toStdString(),
              "Generiran je fiskalni broj 1");
    EXPECT_EQ(racunPartnera(kupacA, "Zakljucen").toInt(), 1);
    // The printed number is put together from three sources: 1 is the invoice's number, VP1 the
    // mark of the unit and 5 the mark of the document kind.
    EXPECT_EQ(fiskal::DohvatiBrojRacunaZaIspis(conn, racun, QDate(2026, 1, 15)).toStdString(), "1-VP1-5");
}

// Delivery notes of a kind the user added that moves no goods (marked for the run in the document
// kinds' register): their goods have not left the stock, so the proposed "Računi po otpremnicama",
// which moves none either, is refused (the goods would never leave) and the output "Računi" bills
// them. Worked by hand: 4 x 2,50 = 10,00 + 25 % VAT 2,50 = 12,50; the stock of the tea is 0 after
// the note and -4 after the invoice.
TEST_F(RacuniPoDokumentima, NotesThatMovedNoGoodsAreInvoicedByAnOutputKind) {
    QString dostavnice = salestest::isporuceni(QStringLiteral("FakturiranjeDokumenti"),
                                               QStringLiteral("Naziv = 'Dostavnice bez izlaza'"));
    // Document kinds also outlive a test, so the kind is added only once. Adding one needs the
    // module's right to add, which is granted just before. The kind gets the class and the mark
    // for the run, and nothing that would make it an output document.
    if (dostavnice.isEmpty()) {
        testsupport::dajPravoModula("Prodaja", "Dodavanje");
        dostavnice = salestest::novaVrstaDokumenta(
            QStringLiteral("Dostavnice bez izlaza"),
            {{QStringLiteral("KlasaID"),
              salestest::isporuceniRed(QStringLiteral("FakturiranjeKlaseDokumenata"),
                                       QStringLiteral("Naziv = 'Prodaja'"))},
             {QStringLiteral("GeneriranjeRacunaPoOtpremnicama"), 1}});
    }
    ASSERT_FALSE(dostavnice.isEmpty());
    QString caj =
        salestest::isporuceni(QStringLiteral("FakturiranjeRoba"), QStringLiteral("Oznaka = 'OTC1'"));
    if (caj.isEmpty())
        caj = salestest::robaIzRegistra(ro, QStringLiteral("Čaj"), QStringLiteral("OTC1"),
                                        QStringLiteral("PDV25"));
    ASSERT_FALSE(caj.isEmpty());
    const auto stanje = [&] { return sales::dokumenti::StanjeRobe(conn, ro, caj, 2025, false); };
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = {dostavnice, ro, pj, QDate(2025, 4, 14)};
    d.poslovniPartnerID = kupacA;
    d.korisnik = QStringLiteral("ana");
    sales::dokumenti::NovaStavkaProdaje s;
    s.robaID = caj;
    s.robaNaziv = QStringLiteral("Čaj");
    s.namjenaID = salestest::namjenaOporezivo();
    s.porezNaDodanuVrijednostID = salestest::pdv(QStringLiteral("PDV25"));
    s.vrijednosti.Q = 4;
    s.vrijednosti.C = 2.5L;
    s.vrijednosti.V = 25;
    const QString nota = sales::dokumenti::SpremiDokumentProdaje(conn, d, {s}).id;
    // The ground for the whole test: saving the note left the stock alone. Were it -4 already, the
    // refusal below would be the wrong outcome.
    ASSERT_DOUBLE_EQ(stanje(), 0);

    PodaciOtpremnica p = otp();
    const std::string odbijeno =
        "U otpremnicama koje fakturirate postoji roba koja nije usluga, a dokumenti (\"Dostavnice bez "
        "izlaza\") "
        "nisu izlazni: s njima roba nije izašla sa skladišta.\r\nTakve dokumente morate fakturirati izlaznim "
        "dokumentom, a \"Računi po otpremnicama\" nije izlazni.\r\n\r\nIzaberite dokument računa \"Računi\": "
        "Program > Postavke, stranica \"Robno knjigovodstvo\", polje \"Inicijalni dokument računa kod "
        "generiranja po otpremnicama\". To postavlja administrator programa.";
    // The reverse of the refusal for shipped notes: there the goods would leave twice, here not at
    // all. As there, the check's text and the run's exception must be the same.
    EXPECT_EQ(ProvjeriRacunePoOtpremnicama(conn, p).toStdString(), odbijeno);
    std::string greska;
    try {
        GenerirajRacunePoOtpremnicama(conn, p, bezPitanja(), kPrije2026);
    } catch (const std::exception& e) {
        greska = e.what();
    }
    EXPECT_EQ(greska, odbijeno);
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeRacuniOtpremnice"), 0);

    // Only the invoice kind is changed; the notes and the period stay, and the run that was
    // refused now goes through.
    p.dokumentRacunaID = racuni;
    EXPECT_EQ(ProvjeriRacunePoOtpremnicama(conn, p), QString());
    ASSERT_EQ(GenerirajRacunePoOtpremnicama(conn, p, bezPitanja(), kPrije2026), 1);
    // The note and the invoice both hold a line with this item. Asking for a filled
    // IzvornaStavkaID leaves only the copied one.
    EXPECT_EQ(
        v("SELECT CAST(IzlaznaKolicina AS numeric(12, 2)) || ' x ' || CAST(IzlaznaCijena AS numeric(12, "
          "2)) || ' = ' || CAST(IzlazniIznos AS numeric(12, 2)) FROM FakturiranjeStavke WHERE "
          "IzvornaStavkaID IS NOT NULL AND RobaID = '" +
          caj + "'")
            .toString()
            .toStdString(),
        "4.00 x 2.50 = 12.50");
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = '" + nota + "'"), 1);
    EXPECT_DOUBLE_EQ(stanje(), -4);
}

// A partner's agreed term of 0 days is kept (due on the invoice date, 30.4.2025); terms without
// a term take the entity's 20 days.
TEST_F(RacuniPoDokumentima, AnAgreedTermOfNoDaysIsKept) {
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET ProdajaRokPlacanjaDana = 20 WHERE ID = '" +
                                     ro + "'");
    // Zero and NULL are set side by side because they are easily confused: 0 is an agreement to
    // pay at once and gives 30.4.2025, while NULL means nothing was agreed and falls back to the
    // entity, 30.4. + 20 days = 20.5.2025.
    conn.Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RokPlacanja) VALUES ('" +
        kupacA + "', '2025-01-01', 0), ('" + kupacB + "', '2025-01-01', NULL)");
    stavka(zaglavlje(otpremnice, kupacA, "2025-04-03", 1), 1, vijak, 3, 2);
    stavka(zaglavlje(otpremnice, kupacB, "2025-04-04", 2), 1, matica, 10, 1);
    EXPECT_EQ(GenerirajRacunePoOtpremnicama(conn, otp(), bezPitanja(), kPrije2026), 2);
    EXPECT_EQ(racunPartnera(kupacA, "Valuta").toDateTime().date(), QDate(2025, 4, 30));
    EXPECT_EQ(racunPartnera(kupacB, "Valuta").toDateTime().date(), QDate(2025, 5, 20));
}

// The run must be one transaction. A failure on one customer's link has to undo the other
// customer's finished invoice as well, along with items, links and statuses.
TEST_F(RacuniPoDokumentima, AFailureOnTheLastLinkLeavesNothing) {
    const QString a = zaglavlje(otpremnice, kupacA, "2025-04-03", 1);
    stavka(a, 1, vijak, 3, 2);
    const QString b = zaglavlje(otpremnice, kupacB, "2025-04-04", 2);
    stavka(b, 1, matica, 1, 1);
    // Fails only for Beta's note. Invoices are made in order of the customer's name, so Alfa's has
    // already been through the run when the exception comes, and there is something to undo. The
    // trigger is created over the owner's connection, as it changes the table itself.
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE OR REPLACE FUNCTION kvar_veze() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
        "NEW.NaTemeljuID = '" +
        b +
        "' THEN RAISE EXCEPTION 'kvar'; END IF; RETURN NEW; END $$;"
        " CREATE TRIGGER kvar_veze BEFORE INSERT ON FakturiranjeVeze FOR EACH ROW EXECUTE FUNCTION "
        "kvar_veze()");
    EXPECT_ANY_THROW(GenerirajRacunePoOtpremnicama(conn, otp(), bezPitanja(), kPrije2026));
    testsupport::vlasnikVeze(conn).Execute("DROP TRIGGER kvar_veze ON FakturiranjeVeze");
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" +
                racuniOtpremnica + "'"),
              0);
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeRacuniOtpremnice"), 0);
    // No note may keep the invoiced status without an invoice, or the next run would pass it over
    // for good.
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeZaglavlja WHERE StatusKnjizenjaID IS NOT NULL"), 0);
    // The same run succeeds afterwards.
    EXPECT_EQ(GenerirajRacunePoOtpremnicama(conn, otp(), bezPitanja(), kPrije2026), 2);
}

// A workstation invoices a note from the overview while a run of invoices by delivery notes
// takes the same period: the run waits for it (at the invoice counter both number in, or at the
// note itself when the overview's invoice is in another unit) and, once it has committed, is
// refused before writing anything. Run again alone, it bills the notes left, each once.
TEST_F(RacuniPoDokumentima, ANoteInvoicedFromTheOverviewMeanwhileIsNotBilledAgain) {
    // Each case names the unit of the overview's invoice and the kind of lock the run must be seen
    // waiting for. In the same unit both need one invoice counter, guarded by an advisory lock. In
    // another unit the counters differ, and the run stops only at the note's row, where PostgreSQL
    // shows the wait as one for the other's transaction.
    const struct {
        const char* opis;
        QString jedinica;
        const char* cekanje;
    } slucajevi[] = {
        {"the overview in the run's counter", pj, "advisory"},
        {"the overview in another unit", pjSPDV, "transactionid"},
    };
    // Counts on through both cases, because the documents of the first are still there in the
    // second and each note gets a number of its own.
    int b = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QString a = zaglavlje(otpremnice, kupacA, "2025-04-03", ++b);
        stavka(a, 1, vijak, 3, 2);
        const QString d = zaglavlje(otpremnice, kupacB, "2025-04-04", ++b);
        stavka(d, 1, matica, 10, 1);
        // Taken after the notes are entered, so the differences checked later are only what the
        // two workstations wrote.
        const int zaglavlja = n("SELECT count(*) FROM FakturiranjeZaglavlja");
        const int stavke = n("SELECT count(*) FROM FakturiranjeStavke");

        // Three sessions take part: prva is the workstation with the overview, druga does the run,
        // and the fixture's conn watches the server's locks, as a session that is waiting cannot
        // report on itself.
        auto prva = testsupport::newConnection();
        auto druga = testsupport::newConnection();
        // Asked before the thread starts, for from then on this connection is busy with the run
        // and must not be used from here until the thread has ended.
        const QString pid = druga->ExecuteScalar("SELECT pg_backend_pid()").toString();
        NoviRacun r;
        r.radnaOrganizacijaID = ro;
        r.dokumentID = racuniOtpremnica;
        r.klasa = QStringLiteral("Računi");
        r.poslovnaJedinicaID = c.jedinica;
        r.poslovniPartnerID = kupacA;
        r.datum = QDate(2025, 4, 30);
        r.sviDatumi = true;
        // The invoice is written but not committed, so its locks are held and the run cannot yet
        // see it. This fixes the order of events without relying on timing.
        prva->BeginTrans();
        const QString racun = NapraviRacun(*prva, UcitajIzabrane(*prva, {a}), r, kPrije2026).racunID;
        // Stays at -1 if the run throws, which tells a refusal from a run that finished and made 0
        // invoices.
        int racuna = -1;
        std::string greska;
        // The exception is caught inside the thread, because one that left the thread's function
        // would end the whole test program.
        std::thread nit([&] {
            try {
                racuna = GenerirajRacunePoOtpremnicama(*druga, otp(), bezPitanja(), kPrije2026);
            } catch (const std::exception& e) {
                greska = e.what();
            }
        });
        // Bounded: a run that waited for nothing ends on its own. A wait to extend a table's file
        // is the server's own and passes by itself; only a wait for the other workstation counts.
        QString ceka;
        QElapsedTimer sat;
        sat.start();
        while (ceka.isEmpty() && sat.elapsed() < 30000)
            ceka = v("SELECT string_agg(locktype, ',') FROM pg_locks WHERE NOT granted AND locktype <> "
                     "'extend' AND pid = " +
                     pid)
                       .toString();
        // The commit has to come before the join. The run is waiting for this transaction, so
        // joining first would leave both sides waiting without end.
        prva->CommitTrans();
        // Only after the join may racuna, greska and the second connection be read here, since
        // until then the thread may still be using them.
        nit.join();
        EXPECT_EQ(ceka.toStdString(), c.cekanje);
        EXPECT_EQ(greska, "Za neke ili sve od odabranih dokumenata već postoji račun.");
        EXPECT_EQ(racuna, -1);
        // The refused run must also have ended its transaction; one left open would keep its locks
        // and block the run below.
        EXPECT_FALSE(druga->InTransaction());
        // Only the overview's invoice, with its one line and one link of each kind.
        EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeZaglavlja"), zaglavlja + 1);
        EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeStavke"), stavke + 1);
        // One link over both notes together: Alfa's has it from the overview's invoice, and
        // Beta's, which was in the refused run, has none yet.
        for (const char* veze : {"SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID "
                                 "IN ('%1', '%2')",
                                 "SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID IN ('%1', '%2')"})
            EXPECT_EQ(n(QString::fromLatin1(veze).arg(a, d)), 1) << veze;
        EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeVeze WHERE RacunID = '" + racun + "'"), 1);

        // Only Beta's note is left, so one invoice is made. Both notes then have exactly one link
        // each, with Alfa's not billed a second time.
        EXPECT_EQ(GenerirajRacunePoOtpremnicama(conn, otp(), bezPitanja(), kPrije2026), 1);
        for (const QString& o : {a, d})
            EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = '" + o + "'"),
                      1);
    }
}

// Closed delivery notes are invoiced as open ones are, by the run over a period and by the
// overview's invoice of a selection: each note becomes invoiced ("F") with the invoice that
// carries its goods, whose links the database finds at the commit.
TEST_F(RacuniPoDokumentima, ClosedDeliveryNotesAreInvoicedByEitherRun) {
    framework::StatusiKnjizenja statusi(conn);
    const auto oznaka = [&](const QString& z) {
        return statusi.OznakaZaglavlja(QStringLiteral("FakturiranjeZaglavlja"), z).toStdString();
    };
    // Invoices a selection with the same entity, unit, kind and date as otp gives the run, so the
    // two ways differ only in how the notes are chosen.
    const auto izPregleda = [&](const QStringList& izvori) {
        NoviRacun r;
        r.radnaOrganizacijaID = ro;
        r.dokumentID = racuniOtpremnica;
        r.klasa = QStringLiteral("Računi");
        r.poslovnaJedinicaID = pj;
        r.poslovniPartnerID = kupacA;
        r.datum = QDate(2025, 4, 30);
        r.sviDatumi = true;
        NapraviRacun(conn, UcitajIzabrane(conn, izvori), r, kPrije2026);
    };
    // The list of notes is not used: this way finds them by period. The result is 1 because both
    // notes are Alfa's and share an invoice.
    const auto poOtpremnicama = [&](const QStringList&) {
        EXPECT_EQ(GenerirajRacunePoOtpremnicama(conn, otp(), bezPitanja(), kPrije2026), 1);
    };
    // The lambdas have different types; std::function lets them stand in one table, so the same
    // checks are made for both ways.
    const struct {
        const char* put;
        std::function<void(const QStringList&)> fakturiraj;
    } putevi[] = {{"računi po otpremnicama", poOtpremnicama}, {"račun iz pregleda", izPregleda}};
    int b = 0;
    for (const auto& c : putevi) {
        SCOPED_TRACE(c.put);
        QStringList izvori;
        for (const auto& [roba, datum] : {std::pair{vijak, "2025-04-03"}, {matica, "2025-04-20"}}) {
            const QString z = zaglavlje(otpremnice, kupacA, QString::fromLatin1(datum), ++b);
            stavka(z, 1, roba, 2, 3);
            // Closes the note (mark "Z") before it is invoiced. The mark must be "F" afterwards,
            // so the invoicing has to be allowed to change a document that is already closed.
            ASSERT_TRUE(
                statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), z, QStringLiteral("Z")));
            izvori << z;
        }
        c.fakturiraj(izvori);
        for (const QString& z : izvori) {
            EXPECT_EQ(oznaka(z), "F");
            // Follows the link from the note to its invoice and matches lines by goods. The two
            // notes hold different goods, so the result 1 means one link and one copied line; a
            // second link or a line copied twice would give 2.
            EXPECT_EQ(
                n("SELECT count(*) FROM FakturiranjeVeze v JOIN FakturiranjeStavke s ON s.ZaglavljeID = "
                  "v.RacunID JOIN FakturiranjeStavke o ON o.ZaglavljeID = v.NaTemeljuID AND o.RobaID = "
                  "s.RobaID WHERE v.NaTemeljuID = '" +
                  z + "'"),
                1);
        }
    }
}

// The control in two steps: first the list of goods without a contract price, then the alignment
// of the items to the contract. The question before a change is not switched on, so prices are
// replaced without asking.
TEST_F(RacuniPoDokumentima, ContractControlListsMissingPricesAndAlignsItems) {
    const QString a = zaglavlje(otpremnice, kupacA, "2025-04-03", 1);
    stavka(a, 1, vijak, 2, 3.004);   // contract 3.00 with its own rebate 0: only the third decimal differs
    stavka(a, 2, matica, 4, 1.2, 5); // contract 1.00 rebate 0, over a classifier rebate of 10
    const QString b = zaglavlje(otpremnice, kupacB, "2025-04-04", 2);
    stavka(b, 1, vijak, 1, 2);
    PodaciOtpremnica p = otp();
    p.kontrolaUgovornogCjenika = true;
    // A classifier added in the classifiers' register.
    const QString klas = salestest::redSifarnika(QStringLiteral("TfrmFakturiranjeKlasifikatori"),
                                                 {{QStringLiteral("Oznaka"), QStringLiteral("K9")},
                                                  {QStringLiteral("Naziv"), QStringLiteral("Spojni")}});
    ASSERT_FALSE(klas.isEmpty());
    // Puts the nut into the class that has an agreed rebate of 10 %. Its own contract line says 0,
    // so the test can tell which of the two rebates wins.
    conn.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = '" + klas + "' WHERE ID = '" + matica + "'");
    const QString ugA =
        id("INSERT INTO FakturiranjeUgovorniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
           "PoslovniPartnerID, ValutaID, Vazeci, Datum) VALUES ('" +
           ro + "', '" + pj + "', '" + kupacA + "', '" + eur + "', 1, '2025-01-01')");
    // Both of Alfa's goods are on the contract list, so nothing of Alfa's is missing. The nut's
    // rebate of 0 is a stated value and must not be read as a gap to be filled from the class.
    conn.Execute(
        "INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, Rabat) VALUES "
        "('" +
        ugA + "', '" + vijak + "', 1, 3, 0), ('" + ugA + "', '" + matica + "', 2, 1, 0)");
    const QString rabati = id("INSERT INTO FakturiranjeUgovorniRabatiZaglavlja (RadnaOrganizacijaID, "
                              "PoslovnaJedinicaID, PoslovniPartnerID, Datum) VALUES ('" +
                              ro + "', '" + pj + "', '" + kupacA + "', '2025-01-01')");
    conn.Execute(
        "INSERT INTO FakturiranjeUgovorniRabatiStavke (ZaglavljeID, KlasifikatorID, Rabat) VALUES ('" +
        rabati + "', '" + klas + "', 10)");

    // Beta has no contract list in force: its goods are listed and nothing is written.
    const QList<NedostajucaCijena> nedostaje = NedostajuceUgovorneCijene(conn, p);
    // One entry only: both of Alfa's goods have a contract price, and Beta's note has a single
    // item.
    ASSERT_EQ(nedostaje.size(), 1);
    EXPECT_EQ(nedostaje[0].partner, "Beta d.d.");
    EXPECT_EQ(nedostaje[0].kataloskaOznaka, "K-V1");
    EXPECT_EQ(nedostaje[0].roba, "Vijak");

    // Alfa alone: the nut is aligned to 1.00 with rebate 0; 4 x 1.00 x 1.25 = 5.00.
    p.poslovniPartnerID = kupacA;
    EXPECT_TRUE(NedostajuceUgovorneCijene(conn, p).isEmpty());
    EXPECT_EQ(GenerirajRacunePoOtpremnicama(conn, p, bezPitanja(), kPrije2026), 1);
    const QString s =
        "SELECT %1 FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "WHERE z.DokumentFakturiranjaID = '" +
        racuniOtpremnica + "' AND s.RobaID = '%2'";
    struct Ocekivano {
        QString roba;
        double cijena, rabat, iznos;
    };
    // The screw keeps 3.004, as it equals the contract's 3.00 at two decimals: 2 x 3.004 x 1.25 =
    // 7.51. The nut goes from 1.20 with rebate 5 to 1.00 with rebate 0. Had the class rebate been
    // used, its amount would be 4.50 and not 5.00.
    const Ocekivano ocekivano[] = {{vijak, 3.004, 0, 7.51}, {matica, 1, 0, 5}};
    for (const Ocekivano& o : ocekivano) {
        EXPECT_NEAR(v(s.arg("IzlaznaCijena", o.roba)).toDouble(), o.cijena, 1e-9);
        EXPECT_NEAR(v(s.arg("IzlazniRabatPosto", o.roba)).toDouble(), o.rabat, 1e-9);
        EXPECT_NEAR(v(s.arg("IzlazniIznos", o.roba)).toDouble(), o.iznos, 1e-9);
    }
}

// With the warning switched on, the run asks for each item that differs, and the answer no keeps
// the note's price. There is no contract list in this test, so the comparison falls to the unit's
// general price list.
TEST_F(RacuniPoDokumentima, ContractControlAsksAndNoKeepsTheNote) {
    const QString a = zaglavlje(otpremnice, kupacA, "2025-04-03", 7);
    stavka(a, 1, matica, 4, 1.2, 5);
    const QString pc =
        id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
           "ValutaID, Vazeci, Datum) VALUES ('" +
           ro + "', '" + pj + "', '" + eur + "', 1, '2025-01-01')");
    // The newest entry (greatest number) counts: 1.10 with rebate 2.
    conn.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, Rabat) VALUES "
        "('" +
        pc + "', 1, '" + matica + "', 0.9, 0), ('" + pc + "', 2, '" + matica + "', 1.1, 2)");
    PodaciOtpremnica p = otp();
    p.kontrolaUgovornogCjenika = true;
    p.upozorenje = true;
    QStringList pitanja;
    // Collects the questions and answers no to each. The invoice is still made, as the answer
    // concerns only the price.
    EXPECT_EQ(GenerirajRacunePoOtpremnicama(
                  conn, p,
                  [&](const QString& t) {
                      pitanja << t;
                      return false;
                  },
                  kPrije2026),
              1);
    ASSERT_EQ(pitanja.size(), 1);
    // The text is compared whole because the user decides by it. It names the note, the customer
    // and the goods, and gives price and rebate from both sides as "1,20/5" and "1,10/2", with a
    // decimal comma.
    EXPECT_EQ(pitanja[0],
              QStringLiteral("Na dokumentu Otpremnice broj 7 od 03.04.2025 za Alfa d.o.o. za stavku "
                             "Matica razlikuju se cijena/popust od važećeg cjenika.\r\n\r\nOtpremnica: "
                             "1,20/5\r\nCjenik: 1,10/2\r\n\r\nDa li želite da program uzme cijenu iz "
                             "cjenika?"));
    // The note's own line holds 1.2 too, so only the line with IzvornaStavkaID, the invoice's,
    // proves anything here.
    EXPECT_NEAR(
        v("SELECT IzlaznaCijena FROM FakturiranjeStavke WHERE IzvornaStavkaID IS NOT NULL").toDouble(), 1.2,
        1e-9);
}

// Three orders: Alfa's monthly one, Beta's quarterly one, and Beta's monthly one that starts in
// May. What is billed depends on the frequency asked for, the invoice date and whether the order
// already has an invoice in that month or quarter.
TEST_F(RacuniPoDokumentima, BillingOrdersAreBilledOncePerWindow) {
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET ProdajaRokPlacanjaDana = 20 WHERE ID = '" +
                                     ro + "'");
    const QString m =
        zaglavlje(nalozi, kupacA, "2025-02-10", 1, ", FrekvencijaFakturiranjaID, DostavnicaBroj, Opis",
                  ", '" + mjesecno + "', 'Najam', 'Mjesečni najam'");
    stavka(m, 1, vijak, 2, 10);
    // The order's own term is the distance between its two dates, 15.1. to 25.1., so 10 days. It
    // goes before the entity's 20.
    const QString t = zaglavlje(nalozi, kupacB, "2025-01-15", 2, ", FrekvencijaFakturiranjaID, Valuta",
                                ", '" + tromjesecno + "', '2025-01-25'");
    stavka(t, 1, matica, 1, 100);
    const QString kasnije =
        zaglavlje(nalozi, kupacB, "2025-05-01", 3, ", FrekvencijaFakturiranjaID", ", '" + mjesecno + "'");
    stavka(kasnije, 1, vijak, 1, 1);

    PodaciNaloga p = nal(QDate(2025, 4, 30));
    // The leading "%" puts the period after the order's own text, so "Najam" becomes "Najam
    // travanj 2025".
    p.periodObracuna = QStringLiteral("%travanj 2025");
    // One invoice: the quarterly order has another frequency, and the third order is dated after
    // 30.4.2025.
    EXPECT_EQ(GenerirajRacunePoNalozima(conn, p, kPrije2026), 1);
    EXPECT_EQ(racunPartnera(kupacA, "DostavnicaBroj").toString(), "Najam travanj 2025");
    EXPECT_EQ(racunPartnera(kupacA, "Opis").toString(), "Mjesečni najam");
    // The monthly order has no due date of its own, so the entity's term applies: 30.4. + 20 days
    // = 20.5.2025.
    EXPECT_EQ(racunPartnera(kupacA, "Valuta").toDateTime().date(), QDate(2025, 5, 20));
    EXPECT_EQ(
        racunPartnera(kupacA, "(SELECT Oznaka FROM FakturiranjePoslovniProcesi WHERE ID = PoslovniProcesID)")
            .toString(),
        "P2");
    EXPECT_EQ(n("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = '" + m + "'"), 1);
    // Billed again in May, not twice in April.
    EXPECT_EQ(GenerirajRacunePoNalozima(conn, p, kPrije2026), 0);
    // In May the first order is due again and the one dated 1.5. for the first time, which makes
    // two.
    EXPECT_EQ(GenerirajRacunePoNalozima(conn, nal(QDate(2025, 5, 31)), kPrije2026), 2);

    // The quarterly order: once in the second quarter, with its own term of 10 days; the
    // billing-period text without "%" reaches only an order without a text of its own.
    p.frekvencija = kTromjesecno;
    p.periodObracuna = QStringLiteral("II. kvartal");
    EXPECT_EQ(GenerirajRacunePoNalozima(conn, p, kPrije2026), 1);
    EXPECT_EQ(GenerirajRacunePoNalozima(conn, p, kPrije2026), 0);
    // 30.4. + the order's 10 days. Beta already has an invoice from the May run, so this one is
    // looked up by its order and not by its partner.
    EXPECT_EQ(racunNaloga(t, "Valuta").toDateTime().date(), QDate(2025, 5, 10));
    EXPECT_EQ(racunNaloga(t, "DostavnicaBroj").toString(), "II. kvartal");
}

TEST_F(RacuniPoDokumentima, BillingOrderItemsTakeTheRateOfTheInvoiceDate) {
    // 25 % until the end of May, 13 % from June. Worked by hand: the unit with prices with VAT
    // keeps 10 x 1.25 = 12.50 with VAT, so 12.50 / 1.13 = 11.061947 net (six decimals kept); the amount is
    // always the order's price: (10 x 2 - 0) x 1.13 = 22.60.
    const QString sPDV =
        id(QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                          "DokumentFakturiranjaID, PoslovniPartnerID, Datum, Broj, "
                          "FrekvencijaFakturiranjaID) VALUES ('%1', '%2', '%3', '%4', '2025-05-10', 1, "
                          "'%5')")
               .arg(ro, pjSPDV, nalozi, kupacA, mjesecno));
    // Both orders are entered with 25 % on the item. The invoice of 30.6.2025 must not copy that
    // rate but look up the one in force on its own date.
    stavka(sPDV, 1, vijak, 2, 10);
    const QString bezPDV =
        zaglavlje(nalozi, kupacB, "2025-05-12", 2, ", FrekvencijaFakturiranjaID", ", '" + mjesecno + "'");
    stavka(bezPDV, 1, vijak, 2, 10);
    // Dated 1.12.2022, before Croatia took the euro on 1.1.2023. The run below counts two
    // invoices, so this order is passed over though its frequency and date would otherwise fit.
    const QString kune =
        zaglavlje(nalozi, kupacB, "2022-12-01", 3, ", FrekvencijaFakturiranjaID", ", '" + mjesecno + "'");
    stavka(kune, 1, vijak, 1, 1);
    EXPECT_EQ(GenerirajRacunePoNalozima(conn, nal(QDate(2025, 6, 30)), kPrije2026), 2);
    const QString s =
        "SELECT s.%1 FROM FakturiranjeStavke s JOIN FakturiranjeVeze v ON v.RacunID = s.ZaglavljeID "
        "WHERE v.NaTemeljuID = '%2'";
    EXPECT_DOUBLE_EQ(v(s.arg("PorezNaDodanuVrijednostPosto", sPDV)).toDouble(), 13);
    EXPECT_NEAR(v(s.arg("IzlaznaCijena", sPDV)).toDouble(), 11.061947, 1e-9);
    // In the unit whose prices are without VAT the net price stays 10 and only the tax changes, so
    // the customer pays 22.60 where 25.00 was due under the old rate.
    EXPECT_NEAR(v(s.arg("IzlaznaCijena", bezPDV)).toDouble(), 10, 1e-9);
    EXPECT_NEAR(v(s.arg("IzlazniIznos", sPDV)).toDouble(), 22.6, 1e-9);
    EXPECT_NEAR(v(s.arg("IzlazniIznos", bezPDV)).toDouble(), 22.6, 1e-9);
    // Numbers run on over the entity, whatever the unit: 1 and 2 in the order of the orders.
    EXPECT_EQ(racunNaloga(sPDV, "Broj").toInt(), 1);
    EXPECT_EQ(racunNaloga(bezPDV, "Broj").toInt(), 2);
}

} // namespace
