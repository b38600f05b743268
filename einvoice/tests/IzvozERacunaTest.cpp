// The e-invoice batch export: which documents a selection lists, each written as its own UBL
// file (valid against the UBL schema) or sent through the intermediary, and what a failed
// document leaves behind: no file, no row, its fiscal closing given back.

#include "einvoice/razmjena/IzvozERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/FakturiranjeERacuni.h"
#include "einvoice/razmjena/RacunPosrednika.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "einvoice/tests/OkruzenjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "einvoice/tests/VrsteDokumenataERacuna.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonRights.h"
#include "shell/KWFunctions.h"
#include "shell/KlasifikacijaKPD.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/dmMain.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::razmjena;
using testsupport::FakeEInvoiceIntermediary;

namespace {

// Runs the export against a real test database and three fake intermediaries. SetUp inserts one
// issuing entity with its units, buyer, clerk and item, and keeps their IDs in the members; a test
// then adds sales documents with dokument(), calls the selection, the file export, the sending or
// the window, and reads the result back through stupac(), the folder or the fake's outbox. The
// helpers splice the IDs into SQL as text, so they work only after SetUp has filled them.
class IzvozERacunaTest : public ::testing::Test {
protected:
    // Answers to message boxes are queued here before the action that opens them; pendingAnswers()
    // back at 0 shows that the expected message really appeared.
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    FakeEInvoiceIntermediary mer{FakeEInvoiceIntermediary::Kind::MojERacun};
    FakeEInvoiceIntermediary dravik{FakeEInvoiceIntermediary::Kind::Dravik};
    FakeEInvoiceIntermediary eposlovanje{FakeEInvoiceIntermediary::Kind::EPoslovanje};
    QTemporaryDir privremena;
    // The issuer's tax number: the entity is created with it, the intermediaries are linked to it,
    // and the outbox of the fake is asked for by it. The buyer's number below is likewise given
    // both to the intermediaries and to the partner row, so the two must stay the same in both
    // places.
    const QString oib = "12345678903";
    const QString kupac = "98765432106";
    QString ro, drugaRo, pj, pj2, racuni, ponude, partner, proces, vrsta, djelatnik, nacin, namjena, roba;

    // Goes through the global data module and not through dm, so it can be used only between the
    // opening of the connection in SetUp and dm.reset() in TearDown.
    ado::TADOConnection& baza() { return shell::dmMain->connMain; }
    QString vrijednost(const QString& sql) { return baza().ExecuteScalar(sql).toString(); }
    // Appends RETURNING ID to the statement, so the text must be a single INSERT without a closing
    // semicolon or a RETURNING of its own.
    QString redak(const QString& sql) { return vrijednost(sql + " RETURNING ID"); }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        ASSERT_TRUE(privremena.isValid());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        test::poveziTriPosrednika(mer, dravik, eposlovanje, oib, kupac);

        // Added only when missing, so that repeated tests on the same database do not pile up rows
        // of this name. The check reads over the program's connection, the insert goes over the
        // owner's.
        if (vrijednost("SELECT count(*) FROM PosredniciZaERacune WHERE Naziv = 'Moj-eRacun'") == "0")
            testsupport::connOwner().Execute("INSERT INTO PosredniciZaERacune (Naziv) VALUES ('Moj-eRacun')");
        // The random UUID keeps the name distinct from the rows of earlier tests, while the root
        // address points the program at this test's own fake server.
        const QString api =
            redakAdministratora("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, JsonPorukeIOdgovori) VALUES "
                                "('Moj-eRačun " +
                                QUuid::createUuid().toString() + "', '" + mer.root() + "', 0)");
        const QString posta = postaAdministratora("10000");
        ro = subjektERacuna(oib, api, posta);
        // A second entity, there only so that a document of somebody else can be shown to stay out
        // of the selection.
        drugaRo = redakAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Druga d.o.o.', "
            "'Druga d.o.o.', '69435151530')");
        partner = redak("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, Adresa, Mjesto, PostaID) VALUES "
                        "('Gradnja d.d.', '" +
                        kupac + "', 'Obala 3', 'Split', '" + posta + "')");
        // The premises mark is the middle part of the invoice number: fiscal number 1, unit PP1
        // and till 1 give 1-PP1-1, which is also the end of the file name eRacun_1-PP1-1.xml.
        // Changing a mark here changes the names and numbers the tests expect.
        pj = redak("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ) "
                   "VALUES ('" +
                   ro + "', 'Veleprodaja', 'PP1')");
        pj2 = redak("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ) "
                    "VALUES ('" +
                    ro + "', 'Maloprodaja', 'PP2')");
        // A unit without a premises mark is not offered.
        baza().Execute("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" +
                       ro + "', 'Skladište')");
        // The shipped invoices' and offers' kinds, their till marks 1 and 2 typed into the document
        // kinds' window; the shipped e-invoice kind 380, process P1, bank transfer, taxable purpose
        // (tax on top) and piece.
        racuni = postaviVrstuDokumenta("Računi", {{"FiskalnaOznakaBlagajne", "1"}});
        // Offers differ from invoices in kind and in till mark, so a document of this kind shows
        // whether the selection filters by kind.
        ponude = postaviVrstuDokumenta("Ponude", {{"FiskalnaOznakaBlagajne", "2"}});
        vrsta = isporuceniRedERacuna("eRacunVrsteDokumenata", "Oznaka = '380' AND CreditNote = 0");
        proces = isporuceniRedERacuna("FakturiranjePoslovniProcesi", "Oznaka = 'P1'");
        djelatnik =
            redak("INSERT INTO FakturiranjeDjelatnici (Naziv, Oznaka, OIB) VALUES ('Ivo', 'Operater1', "
                  "'11111111119')");
        nacin = isporuceniRedERacuna("FakturiranjeNaciniPlacanja", "Oznaka = 'T'");
        namjena = isporuceniRedERacuna("FakturiranjeNamjene",
                                       "Naziv = 'Oporezivo' AND Oporezivo = 1 AND PorezUCijeni = 0");
        const QString kom =
            isporuceniRedERacuna("FakturiranjeJediniceMjere", "Oznaka = 'KOM' AND eOznaka = 'H87'");
        // The KPD code is one of those a new installation ships (the first run's routine).
        shell::UcitajPocetniKPD(testsupport::connOwner(), qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                              "/shell/" +
                                                              QString::fromLatin1(shell::kDatotekaKPD));
        // Must follow the loading of the codes above, since the item inserted next refers to this
        // row's ID.
        const QString kpd = vrijednost("SELECT CAST(ID AS text) FROM KPD WHERE Oznaka = '25.11.23'");
        roba = redak("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID, KpdID) VALUES ('Daska "
                     "hrastova', 'D1', '" +
                     kom + "', '" + kpd + "')");
        // The query is reopened so that it sees the entity inserted above, then placed on it,
        // which makes it the current entity for the code under test.
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        // The program's report folder is shared with the other e-invoice suites running beside this
        // one: only this window's own files are taken away.
        for (const char* ime : {"eRacun_1-PP1-1.xml", "eRacun_2-PP1-1.xml"})
            QFile::remove(QDir(shell::PutanjaPodataka() + "izvjestaji").filePath(QLatin1String(ime)));
    }

    // The intermediaries' settings are released while the data module still exists. The neutral
    // hooks are put back because a test may have installed one that refers to its own local
    // variables, which are gone by now.
    void TearDown() override {
        posrednici::OslobodiPostavkePosrednika();
        dm.reset();
        testsupport::postaviNeutralneKuke();
    }

    // What a test wants to differ from the usual document. Tests fill it with designated
    // initializers, which must follow the order of the fields, so a new field belongs where the
    // existing calls still compile.
    struct Dokument {
        int broj = 1;
        QString datum = "2026-03-01";
        QString fiskalni = {}; // empty: not closed
        bool kupac = true;     // false: no buyer, which the writer refuses
        // Empty means the row SetUp made: the invoices' kind, the unit PP1 and the issuing entity.
        QString vrsta = {}, jedinica = {}, radnaOrganizacija = {};
    };

    // A sales document with one line of 4 x 12.50 at 25 % (50.00 + 12.50 VAT).
    QString dokument(const Dokument& d) {
        // The last three columns go together: fiskalni "2" gives 1, 2, '2026-03-01 10:00', a
        // closed document, and an empty one gives 0, NULL, NULL, an open one. As the time is
        // appended to datum, a datum that already holds a time fits only an open document.
        const QString id = redak(
            "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID, "
            "Broj, Datum, Valuta, PoslovniPartnerID, FakturiraID, PoslovniProcesID, eRacunVrstaDokumentaID, "
            "NacinPlacanjaID, Zakljucen, FiskalniBroj, DatumIzdavanja) VALUES ('" +
            (d.radnaOrganizacija.isEmpty() ? ro : d.radnaOrganizacija) + "', '" +
            (d.jedinica.isEmpty() ? pj : d.jedinica) + "', '" + (d.vrsta.isEmpty() ? racuni : d.vrsta) +
            "', " + QString::number(d.broj) + ", '" + d.datum + "', '2026-03-31', " +
            (d.kupac ? "'" + partner + "'" : QString("NULL")) + ", '" + djelatnik + "', '" + proces + "', '" +
            vrsta + "', '" + nacin + "', " +
            (d.fiskalni.isEmpty() ? "0, NULL, NULL" : "1, " + d.fiskalni + ", '" + d.datum + " 10:00'") +
            ")");
        // The line is written over the owner's connection. Its amount includes the tax: 4 x 12.5 =
        // 50, with 25 % added 62.5, so quantity, price, rate and amount have to be changed
        // together.
        testsupport::vlasnikVeze(baza()).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, "
            "IzlaznaKolicina, IzlaznaCijena, PorezNaDodanuVrijednostPosto, IzlazniIznos) VALUES ('" +
            id + "', 1, '" + roba + "', '" + namjena + "', 4, 12.5, 25, 62.5)");
        return id;
    }

    // The column is cast to text, so numbers are compared as strings, and a NULL comes back as the
    // empty string: "" for FiskalniBroj means that no number is stored.
    QString stupac(const QString& id, const QString& s) {
        return vrijednost("SELECT CAST(" + s + " AS text) FROM FakturiranjeZaglavlja WHERE ID = '" + id +
                          "'");
    }

    // Returns the numbers in the order the query delivers them, without sorting, so that comparing
    // the list checks the order as well as the choice of documents.
    QStringList brojevi(const OdabirIzvozaERacuna& o) {
        ado::TADOQuery q;
        q.SetConnection(&baza());
        PripremiDokumenteIzvoza(q, ro, o);
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("Broj").AsString();
        return l;
    }

    static QString izvor(const QString& put) {
        return qEnvironmentVariable("WELMO_SOURCE_DIR") + QLatin1Char('/') + put;
    }

    // xmllint's verdict on a file against the UBL 2.1 invoice schema with the Croatian extension.
    static QString provjeraSheme(const QString& datoteka) {
        QProcess p;
        // xmllint writes its errors to the error channel, while readAll() below reads standard
        // output; without merging, an invalid file would fail with an empty text, which here means
        // valid.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("xmllint",
                {"--noout", "--schema", izvor("xsd/ubl-2.1-hr/maindoc/UBL-Invoice-2.1.xsd"), datoteka});
        // Also false when the program could not be started, so a machine without xmllint fails the
        // check and does not pass it.
        if (!p.waitForFinished(120000))
            return "xmllint nije završio";
        return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAll());
    }

    // A file that cannot be opened gives the same empty array as an empty file. Comparing two
    // results therefore says something only when one of them is known to have content.
    static QByteArray sadrzaj(const QString& put) {
        QFile f(put);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(IzvozERacunaTest, TheSelectionListsTheEntitysDocumentsByYearAndNumber) {
    // The documents are inserted out of order on purpose. Number 8 has a time in the afternoon,
    // for the case that ends on its day; 3 is an offer and 5 belongs to the other entity, so 5
    // appears in no expected list.
    dokument({.broj = 8, .datum = "2026-03-02 15:30"});
    dokument({.broj = 7, .datum = "2026-03-01"});
    dokument({.broj = 1, .datum = "2026-03-02", .jedinica = pj2});
    dokument({.broj = 9, .datum = "2026-04-01"});
    dokument({.broj = 3, .datum = "2026-03-01", .vrsta = ponude});
    dokument({.broj = 2, .datum = "2025-12-31"});
    dokument({.broj = 5, .datum = "2026-03-01", .radnaOrganizacija = drugaRo});
    const struct {
        const char* opis;
        QDate od, doD;
        // Zero in both sets no limit on the numbers; 8 and 9 take both ends in, which gives
        // document 8 of March and 9 of April.
        int odBroja, doBroja;
        bool vrsta, jedinica;
        QStringList ocekivano;
    } slucajevi[] = {
        {"invoices of March, every unit", {2026, 3, 1}, {2026, 3, 31}, 0, 0, true, false, {"1", "7", "8"}},
        {"one unit", {2026, 3, 1}, {2026, 3, 31}, 0, 0, true, true, {"7", "8"}},
        {"the whole last day", {2026, 3, 2}, {2026, 3, 2}, 0, 0, true, false, {"1", "8"}},
        {"a number range", {2026, 1, 1}, {2026, 12, 31}, 8, 9, true, false, {"8", "9"}},
        {"every kind", {2026, 3, 1}, {2026, 3, 31}, 0, 0, false, false, {"1", "3", "7", "8"}},
        {"across the year, last year first", {2025, 12, 1}, {2026, 3, 1}, 0, 0, true, true, {"2", "7"}},
        {"a period without documents", {2026, 5, 1}, {2026, 5, 31}, 0, 0, true, false, {}},
    };
    // The first case shows that number goes before date within a year: 1 is dated 2 March and
    // still comes before 7, dated 1 March.
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        OdabirIzvozaERacuna o;
        o.odDatuma = c.od;
        o.doDatuma = c.doD;
        o.odBroja = c.odBroja;
        o.doBroja = c.doBroja;
        // An empty ID leaves the filter out, so every kind, and on the next line every unit, is
        // listed.
        o.dokumentFakturiranjaID = c.vrsta ? racuni : QString();
        o.poslovnaJedinicaID = c.jedinica ? pj : QString();
        EXPECT_EQ(brojevi(o), c.ocekivano);
    }
}

// Three documents go into one call: a complete closed one, a closed one without a buyer and an
// open one. The two refusals must neither stop the first from being written nor leave files
// behind.
TEST_F(IzvozERacunaTest, EachDocumentIsWrittenWholeAsAValidUblFileOrNotAtAll) {
    const QString prvi = dokument({.broj = 1, .fiskalni = "1"});
    const QString bezKupca = dokument({.broj = 2, .fiskalni = "2", .kupac = false});
    const QString otvoren = dokument({.broj = 3});
    const QString mapa = privremena.filePath("izvoz");
    QFile prilog(privremena.filePath("uvjeti.pdf"));
    ASSERT_TRUE(prilog.open(QIODevice::WriteOnly));
    prilog.write("%PDF-1.4 uvjeti");
    // Closing writes out what QFile still holds in its buffer; the export opens the attachment by
    // name and would otherwise find it incomplete.
    prilog.close();

    const IshodIzvozaERacuna ishod =
        IzveziERacuneUDatoteke(baza(), {prvi, bezKupca, otvoren}, mapa, "eRacun", {prilog.fileName()});
    EXPECT_EQ(ishod.izvezeno, 1);
    // An assertion that ends the test, because the lines below take the first element of this
    // list.
    ASSERT_EQ(ishod.datoteke, QStringList{QDir(mapa).filePath("eRacun_1-PP1-1.xml")});
    // The folder holds the one file and nothing half-written beside it.
    EXPECT_EQ(QDir(mapa).entryList(QDir::Files | QDir::Hidden), QStringList{"eRacun_1-PP1-1.xml"});
    EXPECT_EQ(provjeraSheme(ishod.datoteke[0]), "");
    const QByteArray xml = sadrzaj(ishod.datoteke[0]);
    EXPECT_TRUE(xml.contains("<cbc:ID>1-PP1-1</cbc:ID>"));
    EXPECT_TRUE(xml.contains("filename=\"uvjeti.pdf\"")) << xml.toStdString();
    // The attachment travels inside the XML as base64, so its bytes are looked for in that form,
    // in one unbroken run.
    EXPECT_TRUE(xml.contains(QByteArray("%PDF-1.4 uvjeti").toBase64()));
    // The refused documents each have their line; a closed one names what it lacks.
    ASSERT_EQ(ishod.poruke.size(), 2);
    // Each message starts with the document's number and the year of its date, and the messages
    // follow the order in which the documents were passed.
    EXPECT_TRUE(ishod.poruke[0].startsWith("[2/2026] ")) << ishod.poruke[0].toStdString();
    EXPECT_TRUE(ishod.poruke[1].startsWith("[3/2026] ")) << ishod.poruke[1].toStdString();
    EXPECT_TRUE(ishod.poruke[1].contains("Jedinstveni broj računa")) << ishod.poruke[1].toStdString();
    // The total is passed in separately: 3 is the number of documents handed to the export, of
    // which the result counts 1 as exported.
    EXPECT_EQ(TekstIshodaIzvoza(ishod, 3).section("\r\n", 0, 0), "Izvezeno eRačuna: 1 od 3.");
    // Nothing of the documents was changed.
    EXPECT_EQ(stupac(otvoren, "Zakljucen"), "0");
    EXPECT_EQ(stupac(otvoren, "FiskalniBroj"), "");
}

TEST_F(IzvozERacunaTest, AFileThatCannotBeWrittenLeavesTheOlderOneAndNoPiece) {
    const QString prvi = dokument({.broj = 1, .fiskalni = "1"});
    const QString mapa = privremena.filePath("izvoz");
    const struct {
        const char* opis;
        // Sets up the obstacle of the case. It runs after the folder has been removed, so each
        // case starts from nothing and builds only what it needs.
        std::function<void()> pripremi;
        QStringList prilozi;
        QStringList ostaje; // the folder's files afterwards
    } slucajevi[] = {
        // A folder where the file should go: the write fails, nothing else appears.
        {"the name is taken by a folder", [&] { QDir().mkpath(mapa + "/eRacun_1-PP1-1.xml"); }, {}, {}},
        // An attachment that cannot be read stops the export before any file.
        {"an unreadable attachment", [] {}, {privremena.filePath("nema.pdf")}, {}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        QDir(mapa).removeRecursively();
        c.pripremi();
        const IshodIzvozaERacuna ishod = IzveziERacuneUDatoteke(baza(), {prvi}, mapa, "eRacun", c.prilozi);
        EXPECT_EQ(ishod.izvezeno, 0);
        EXPECT_TRUE(ishod.datoteke.isEmpty());
        ASSERT_EQ(ishod.poruke.size(), 1);
        // Only files are listed, so the folder that blocks the name in the first case does not
        // count, while hidden files do, which would reveal a temporary one left behind. A folder
        // that was never created lists as empty.
        EXPECT_EQ(QDir(mapa).entryList(QDir::Files | QDir::Hidden), c.ostaje);
    }
    // An earlier file of the same name is replaced by the whole new one.
    QDir(mapa).removeRecursively();
    QDir().mkpath(mapa);
    QFile stara(mapa + "/eRacun_1-PP1-1.xml");
    ASSERT_TRUE(stara.open(QIODevice::WriteOnly));
    stara.write("stari sadrzaj");
    stara.close();
    const IshodIzvozaERacuna ishod = IzveziERacuneUDatoteke(baza(), {prvi}, mapa, "eRacun", {});
    ASSERT_EQ(ishod.izvezeno, 1);
    // The old content does not begin with an XML declaration, so this start proves that the file
    // was replaced and not kept or appended to.
    EXPECT_TRUE(sadrzaj(stara.fileName()).startsWith("<?xml"));
    EXPECT_EQ(QDir(mapa).entryList(QDir::Files | QDir::Hidden), QStringList{"eRacun_1-PP1-1.xml"});

    // The copy into another folder.
    const QString druga = privremena.filePath("kopija");
    QDir().mkpath(druga);
    // The copy returns one message for each file it could not copy: none for the existing folder,
    // one for the single file when the target folder does not exist.
    EXPECT_TRUE(KopirajDatotekeERacuna(ishod.datoteke, druga).isEmpty());
    EXPECT_EQ(sadrzaj(druga + "/eRacun_1-PP1-1.xml"), sadrzaj(ishod.datoteke[0]));
    EXPECT_EQ(KopirajDatotekeERacuna(ishod.datoteke, privremena.filePath("nema/mape")).size(), 1);
}

// Here the documents start open, unlike in the export to files, which refuses an open one. Sending
// closes the document, gives it its fiscal number and stores the intermediary's ID; when the
// document then cannot be made, the closing is undone.
TEST_F(IzvozERacunaTest, TheApiWaySendsEachDocumentAndGivesBackTheClosingOfAFailedOne) {
    const QString prvi = dokument({.broj = 1});
    const QString bezKupca = dokument({.broj = 2, .kupac = false});
    const IshodIzvozaERacuna ishod = PosaljiERacune(baza(), {prvi, bezKupca}, {});
    EXPECT_EQ(ishod.izvezeno, 1) << ishod.poruke.join("\n").toStdString();
    const auto poslani = mer.outbox(oib);
    ASSERT_EQ(poslani.size(), 1u);
    EXPECT_EQ(poslani[0].number, "1-PP1-1");
    EXPECT_EQ(stupac(prvi, "Zakljucen"), "1");
    EXPECT_EQ(stupac(prvi, "FiskalniBroj"), "1");
    // The stored ID must be the one the fake gave to this very message, which ties the row to what
    // was sent.
    EXPECT_EQ(stupac(prvi, "ElectronicID"), QString::number(poslani[0].electronicId));
    // The refused one is open again, without a number.
    EXPECT_EQ(stupac(bezKupca, "Zakljucen"), "0");
    EXPECT_EQ(stupac(bezKupca, "FiskalniBroj"), "");
    // The last message is taken because a failed document may have put its reasons before it; this
    // one closes them with the document's label and the outcome.
    EXPECT_TRUE(ishod.poruke.last().startsWith("[2/2026] ")) << ishod.poruke.join("\n").toStdString();
    EXPECT_TRUE(ishod.poruke.last().endsWith(" nije kreiran.")) << ishod.poruke.join("\n").toStdString();
}

TEST_F(IzvozERacunaTest, TheWindowShowsTheSelectionAndExportsItsDocuments) {
    QStringList aktivnosti;
    // The hook writes into this test's local list by reference and stays installed until TearDown
    // puts the neutral ones back.
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                                 const QString& akcija, const QString&) {
        aktivnosti << modul + "/" + forma + "/" + akcija;
    };
    dokument({.broj = 1, .datum = "2026-03-01", .fiskalni = "1"});
    dokument({.broj = 2, .datum = "2026-03-02", .fiskalni = "2"});
    dokument({.broj = 3, .datum = "2026-03-02", .fiskalni = "3", .jedinica = pj2});
    TfrmFakturiranjeERacuni f(nullptr, "Fakturiranje knjizenje");
    f.FormShow();
    EXPECT_EQ(aktivnosti.count("Fakturiranje/e-Računi/Pristup"), 1) << aktivnosti.join(", ").toStdString();
    EXPECT_EQ(f.windowTitle(), "e-Računi");
    EXPECT_EQ(f.lePoslovnaJedinica->count(), 3); // "Sve" and the two units with a premises mark
    EXPECT_EQ(f.dtpOdDatuma->date(), QDate::currentDate());

    // Several documents: the dates may change, the grid is only shown; the whole list goes.
    f.punjenjeVariabli({2026, 3, 1}, {2026, 3, 31}, true, racuni, pj, 0, 0);
    EXPECT_FALSE(f.grdMain->isEnabled());
    EXPECT_TRUE(f.gbDatum->isEnabled());
    // Numbers 1 and 2; number 3 falls within the dates but belongs to the other unit.
    EXPECT_EQ(f.qMain->RecordCount(), 2);
    f.rbDriver->setChecked(true);
    // Queued before the click, since the message opens while btnIzveziClick is still running and
    // waits for its answer there.
    dijalozi.answer(QMessageBox::Ok, "Izvezeno eRačuna: 2 od 2.");
    f.btnIzveziClick();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    // SetUp removed both names, so their presence shows that this click wrote them. The
    // parentheses around the list keep the macro from splitting it at its comma.
    EXPECT_EQ(QDir(TfrmFakturiranjeERacuni::MapaIzvoza()).entryList({"eRacun_*-PP1-1.xml"}, QDir::Files),
              (QStringList{"eRacun_1-PP1-1.xml", "eRacun_2-PP1-1.xml"}));
    EXPECT_TRUE(f.btnKopirajDatoteku->isEnabled());
    // A name with a folder in it is refused before anything is written.
    f.edtDatotekaNaziv->setText("../eRacun");
    dijalozi.answer(QMessageBox::Ok, "Upišite naziv datoteke");
    f.btnIzveziClick();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();

    // One document: the grid's current one, the dates fixed.
    f.punjenjeVariabli({2026, 3, 2}, {2026, 3, 2}, false, racuni, QString(), 0, 0);
    EXPECT_TRUE(f.grdMain->isEnabled());
    EXPECT_FALSE(f.gbDatum->isEnabled());
    EXPECT_EQ(f.qMain->RecordCount(), 2); // numbers 2 and 3 of 2 March, every unit
    // Moves the grid's current row, which is what the single-document mode exports; the check
    // after DokumentiIzvoza() makes sure that the call leaves the row where it was.
    ASSERT_TRUE(f.qMain->Locate("Broj", 3));
    EXPECT_EQ(f.DokumentiIzvoza().size(), 1);
    EXPECT_EQ(f.qMain->FieldByName("Broj").AsInteger(), 3);
}

TEST_F(IzvozERacunaTest, ThePeriodButtonsSetBothDates) {
    TfrmFakturiranjeERacuni f(nullptr, "Fakturiranje knjizenje");
    const struct {
        char gumb;
        // The day is passed in, so the results do not depend on the clock. From 14 May 2026, D
        // gives that day, T the whole year and P 1 January to 14 May 2025; J is the day before, so
        // 1 March 2026 gives 28 February; M is the whole previous month, so 20 January 2026 gives
        // December 2025.
        QDate danas, od, doD;
    } slucajevi[] = {
        {'D', {2026, 5, 14}, {2026, 5, 14}, {2026, 5, 14}},
        {'J', {2026, 3, 1}, {2026, 2, 28}, {2026, 2, 28}},
        {'T', {2026, 5, 14}, {2026, 1, 1}, {2026, 12, 31}},
        {'P', {2026, 5, 14}, {2025, 1, 1}, {2025, 5, 14}},
        {'P', {2024, 2, 29}, {2023, 1, 1}, {2023, 2, 28}}, // last year has no 29 February
        {'M', {2026, 1, 20}, {2025, 12, 1}, {2025, 12, 31}},
        {'M', {2024, 3, 5}, {2024, 2, 1}, {2024, 2, 29}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(1, c.gumb) + " " + c.danas.toString(Qt::ISODate).toStdString());
        f.PostaviDatume(c.gumb, c.danas);
        EXPECT_EQ(f.dtpOdDatuma->date(), c.od);
        EXPECT_EQ(f.dtpDoDatuma->date(), c.doD);
    }
    // Leaving the from-date copies it, unless it is 1 January of this year.
    f.dtpOdDatuma->setDate({2026, 4, 2});
    f.dtpOdDatumaExit();
    EXPECT_EQ(f.dtpDoDatuma->date(), QDate(2026, 4, 2));
    // Built from the clock's year because dtpOdDatumaExit takes no date of its own; the to-date
    // must then keep the 2 April copied before.
    f.dtpOdDatuma->setDate(QDate(QDate::currentDate().year(), 1, 1));
    f.dtpOdDatumaExit();
    EXPECT_EQ(f.dtpDoDatuma->date(), QDate(2026, 4, 2));
}

} // namespace
