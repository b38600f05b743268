// The registers of e-invoices: the list's filters and order, the posting flags set by hand,
// the invoice found already posted in the VAT books, the export of the marked rows, and the
// window approving a document at the intermediary, whose answer marks the row.

#include "einvoice/registri/RegistarERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/registri/FinancijskoUlazniERacuni.h"
#include "einvoice/registri/UvozXMLERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "framework/DialogSeam.h"
#include "framework/ModalResult.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/KWFunctions.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUuid>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::posrednici;
using namespace einvoice::registri;
using testsupport::FakeEInvoiceIntermediary;

namespace {

// Drives the e-invoice registers' query builders, posting functions, import window and list window
// against a real database. The fixture makes a new entity with five incoming invoices for each
// test and opens a data module, whose connMain the two helpers below reach through shell::dmMain,
// so they work only between SetUp and TearDown. Most tests change a seeded row, call the code and
// compare either the list of invoice numbers or the stored columns. Those that open a window first
// script its dialogs, because the message appears inside the call being tested.
ado::TADOConnection& bazaRegistra() {
    return shell::dmMain->connMain;
}

// Takes one INSERT without a closing semicolon or a RETURNING of its own, since the clause is
// appended to the text. It runs over the program's connection, unlike redakAdministratora, which
// uses the owner's.
QString redakRegistra(const QString& sql) {
    return bazaRegistra().ExecuteScalar(sql + " RETURNING ID").toString();
}

// TearDown deletes no rows. Tests stay apart because each gets a new `ro` and the lists are asked
// for that entity. The keys of `id` are the numbers as first inserted, so a row is still found
// there after a test changes its BrojRacuna.
class RegistarERacunaTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    QString ro;
    QMap<QString, QString> id; // BrojRacuna -> ID

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        ro = redakAdministratora("INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES "
                                 "('Kupac d.o.o.', 'Kupac d.o.o.', '12345678903')");
        // The entity was inserted over another connection, so the query is run afresh to hold its
        // row, and Locate then makes it the current one.
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        // Five incoming e-invoices of the entity and one of another entity.
        struct Red {
            // The amount, the four flags and the cost centre are pasted into the statement as SQL,
            // so NULL stays a real NULL and a text such as 'MT1' brings its own quotes. The dates
            // and the partner get their quotes from the template. The number goes through
            // QuotedStr because of the apostrophe in C'1.
            const char *broj, *partner, *datum, *uvoz, *isporuka;
            const char* iznos;
            const char *ura, *pri, *likvidirano, *odbijeno, *mjesto;
        } retci[] = {
            {"A-1", "Alfa d.o.o.", "2026-01-10", "2026-01-12 08:00", "2026-01-09", "100.00", "NULL", "NULL",
             "NULL", "NULL", "'MT1'"},
            {"A-2", "Alfa d.o.o.", "2026-02-10", "2026-02-11 23:30", "2026-02-01", "-50.00", "1", "0", "1",
             "0", "NULL"},
            {"B-1", "Beta d.d.", "2026-02-15", "2026-02-16 10:00", "2026-02-14", "250.00", "0", "1", "0", "1",
             "'MT2'"},
            {"B-2", "Beta d.d.", "2026-03-01", "2026-03-02 09:00", "2026-02-28", "1000.00", "NULL", "NULL",
             "1", "NULL", "NULL"},
            {"C'1", "Gama d.o.o.", "2026-03-05", "2026-03-05 12:00", "2026-03-05", "10.00", "1", "1", "NULL",
             "NULL", "NULL"},
        };
        // The first arg() call fills %1 to %9 and the second takes the lowest places left, %10 to
        // %12. A new column therefore has to be added to the right call as well as to the right
        // place in the text.
        for (const Red& r : retci)
            id[r.broj] = redakRegistra(
                QStringLiteral(
                    "INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, BrojRacuna,"
                    " PoslovniPartnerNaziv, Datum, InsertTime, DatumIsporuke, IznosRacuna, KnjizenjeURA,"
                    " KnjizenjePRI, Likvidirano, Odbijeno, MjestoTroska) VALUES ('%1', %2, '%3', '%4',"
                    " '%5', '%6', %7, %8, %9, %10, %11, %12)")
                    .arg(ro, rtl::QuotedStr(QString(r.broj)), r.partner, r.datum, r.uvoz, r.isporuka, r.iznos,
                         r.ura, r.pri)
                    .arg(r.likvidirano, r.odbijeno, r.mjesto));
        // Same partner and document date as A-1 but a random entity: X-1 would turn up in the
        // expected lists if the query lost its condition on the entity.
        redakRegistra(
            "INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, BrojRacuna, PoslovniPartnerNaziv,"
            " Datum) VALUES (gen_random_uuid(), 'X-1', 'Alfa d.o.o.', '2026-01-10')");
    }

    // The intermediary's settings are released while the data module still exists; the module goes
    // last.
    void TearDown() override {
        OslobodiPostavkePosrednika();
        dm.reset();
    }

    // Runs the text that UpitRegistra builds and returns the numbers in row order, so one
    // comparison checks both the filter and the sorting.
    QStringList brojevi(const OpisRegistra& opis, const FilterRegistra& f) {
        ado::TADOQuery q;
        q.SetConnection(&bazaRegistra());
        q.SQL.SetText(UpitRegistra(opis, f, ro));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("BrojRacuna").AsString();
        return r;
    }
};

TEST_F(RegistarERacunaTest, FiltersAndOrderOfTheList) {
    using K = FilterRegistra::Knjizeno;
    // Each case states only what differs from a default FilterRegistra. The expected list is
    // complete and ordered, so an extra row or a swapped pair fails it just as a missing row does.
    struct Slucaj {
        const char* naziv;
        std::function<void(FilterRegistra&)> postavi;
        QStringList ocekivano;
    } slucajevi[] = {
        // Default order: import day, then document date (both descending).
        {"sve", [](FilterRegistra&) {}, {"C'1", "B-2", "B-1", "A-2", "A-1"}},
        {"partner", [](FilterRegistra& f) { f.partner = " Beta d.d. "; }, {"B-2", "B-1"}},
        {"broj s navodnikom", [](FilterRegistra& f) { f.brojRacuna = "C'1"; }, {"C'1"}},
        {"datum eRačuna",
         [](FilterRegistra& f) {
             // Both ends belong to the period: A-2 is dated 10 February and B-2 1 March, and both
             // stay, while A-1 of 10 January and C'1 of 5 March drop out.
             f.datumOd = QDate(2026, 2, 10);
             f.datumDo = QDate(2026, 3, 1);
         },
         {"B-2", "B-1", "A-2"}},
        // Imported on the to-date later than midnight: outside the period.
        {"datum uvoza", [](FilterRegistra& f) { f.uvozDo = QDate(2026, 2, 11); }, {"A-1"}},
        {"datum isporuke", [](FilterRegistra& f) { f.isporukaOd = QDate(2026, 2, 28); }, {"C'1", "B-2"}},
        {"iznos",
         [](FilterRegistra& f) {
             // Zero is a real bound here and not "no bound": it drops A-2 with -50.00. The upper
             // bound is inclusive, as B-1 with exactly 250.00 stays and B-2 with 1000.00 goes.
             f.veciOd = 0.0;
             f.manjiOd = 250.0;
         },
         {"C'1", "B-1", "A-1"}},
        // A flag never written counts as not posted.
        {"knjiženo URA", [](FilterRegistra& f) { f.knjizeno = K::Knjizeno; }, {"C'1", "A-2"}},
        {"nije knjiženo URA", [](FilterRegistra& f) { f.knjizeno = K::NijeKnjizeno; }, {"B-2", "B-1", "A-1"}},
        {"primke", [](FilterRegistra& f) { f.primke = K::NijeKnjizeno; }, {"B-2", "A-2", "A-1"}},
        {"likvidirano", [](FilterRegistra& f) { f.likvidirano = true; }, {"B-2", "A-2"}},
        {"nije likvidirano", [](FilterRegistra& f) { f.nijeLikvidirano = true; }, {"C'1", "B-1", "A-1"}},
        {"oba",
         [](FilterRegistra& f) { f.likvidirano = f.nijeLikvidirano = true; },
         {"C'1", "B-2", "B-1", "A-2", "A-1"}},
        {"odbijeno", [](FilterRegistra& f) { f.odbijeno = true; }, {"B-1"}},
        {"mjesto troška", [](FilterRegistra& f) { f.mjestoTroska = "MT2"; }, {"B-1"}},
        {"otvorena komunikacija",
         [](FilterRegistra& f) {
             // A list with numbers in it limits the rows to those numbers. The next case gives an
             // empty list and expects all five rows, so empty means no limit and not an empty
             // result.
             f.otvoreneKomunikacije = QStringList{"A-2", "B-2"};
         },
         {"B-2", "A-2"}},
        {"otvorena bez ijedne",
         [](FilterRegistra& f) { f.otvoreneKomunikacije = QStringList{}; },
         {"C'1", "B-2", "B-1", "A-2", "A-1"}},
        {"po isporuci",
         [](FilterRegistra& f) { f.poredak = FilterRegistra::Poredak::DatumIsporuke; },
         {"C'1", "B-2", "B-1", "A-2", "A-1"}},
    };
    // A new filter for every pass keeps one case's settings out of the next. EXPECT lets the loop
    // go on after a failure, and the streamed name tells which case it was.
    for (const Slucaj& s : slucajevi) {
        FilterRegistra f;
        s.postavi(f);
        EXPECT_EQ(brojevi(opisUlaznogRegistra(), f), s.ocekivano) << s.naziv;
    }
    // The outgoing register has neither goods receipts nor cost centres.
    FilterRegistra f;
    // Both settings limit the incoming list. For the outgoing register the built text is only
    // searched for the two column names, not run.
    f.mjestoTroska = "MT2";
    f.primke = K::Knjizeno;
    EXPECT_FALSE(UpitRegistra(opisIzlaznogRegistra(), f, ro).contains("KnjizenjePRI"));
    EXPECT_FALSE(UpitRegistra(opisIzlaznogRegistra(), f, ro).contains("MjestoTroska"));
}

TEST_F(RegistarERacunaTest, FlagsSetByHandInOneTransaction) {
    // B-2 loses its number but keeps its key in `id`. It is then marked together with A-1, and the
    // empty result shows that a skipped row is not reported as an error.
    bazaRegistra().Execute("UPDATE FinancijskoUlazniERacuni SET BrojRacuna = '' WHERE ID = '" + id["B-2"] +
                           "'");
    EXPECT_EQ(OznaciKnjizeno(opisUlaznogRegistra(), {id["A-1"], id["B-2"]}, "KnjizenjeURA", true), "");
    // Returns the column as text with NULL spelled out, because the list's filter treats NULL and
    // 0 alike and a numeric read could hide which of them is stored.
    auto zastavica = [](const QString& r, const char* stupac) {
        return bazaRegistra()
            .ExecuteScalar(
                QStringLiteral(
                    "SELECT coalesce(%1::text, 'NULL') FROM FinancijskoUlazniERacuni WHERE ID = '%2'")
                    .arg(stupac, r))
            .toString();
    };
    EXPECT_EQ(zastavica(id["A-1"], "KnjizenjeURA"), "1");
    EXPECT_EQ(zastavica(id["B-2"], "KnjizenjeURA"), "NULL"); // without a number: untouched
    // Taking a flag back writes 0 and does not return the column to NULL: C'1 starts with 1 in
    // KnjizenjePRI.
    EXPECT_EQ(OznaciKnjizeno(opisUlaznogRegistra(), {id["C'1"]}, "KnjizenjePRI", false), "");
    EXPECT_EQ(zastavica(id["C'1"], "KnjizenjePRI"), "0");
    // Only the register's own flags.
    EXPECT_TRUE(OznaciKnjizeno(opisIzlaznogRegistra(), {id["A-1"]}, "KnjizenjePRI", true)
                    .startsWith("Postoje greške kod upisa u tablicu."));
}

TEST_F(RegistarERacunaTest, AnInvoiceAlreadyInTheVatBooksIsFound) {
    // The lookup goes by the partner's name and these rows are not deleted afterwards, so a random
    // suffix keeps an earlier run's partner from matching.
    const QString partner = redakRegistra("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Ura partner " +
                                          QUuid::createUuid().toString(QUuid::Id128).left(8) + "')");
    const QString naziv =
        bazaRegistra()
            .ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = '" + partner + "'")
            .toString();
    // The invoice booked in the craftsmen's ledger by its bookkeeper.
    testsupport::dajPravoModula("Knjigovodstvo obrtnika", "Dodavanje");
    testsupport::dajPravoModula("Knjigovodstvo obrtnika", "Izmjena");
    // The data the lookup needs is spread over three linked rows: the header holds the entity, the
    // item the partner, and ObrtniciURA the invoice's number and date. The ID expected back is
    // that of the last one.
    const QString z = redakRegistra("INSERT INTO ObrtniciZaglavlja (RadnaOrganizacijaID, Datum) VALUES ('" +
                                    ro + "', '2026-02-20')");
    const QString s = redakRegistra("INSERT INTO ObrtniciStavke (ZaglavljeID, PoslovniPartnerID) VALUES ('" +
                                    z + "', '" + partner + "')");
    const QString ura =
        redakRegistra("INSERT INTO ObrtniciURA (StavkaID, BrojUlaznogRacuna, DatumDokumenta) VALUES ('" + s +
                      "', 'U-9', '2026-02-15')");
    // Spaces around the number are ignored, and the date need not be the document's: 1 May 2026
    // finds the invoice of 15 February 2026, while 1 May 2025 below finds nothing. Comparing as
    // QUuid ignores differences in letter case and braces between two spellings of the same ID.
    EXPECT_EQ(QUuid(PostojiKnjizeno(opisUlaznogRegistra(), ro, " U-9 ", naziv, QDate(2026, 5, 1))),
              QUuid(ura));
    EXPECT_EQ(PostojiKnjizeno(opisUlaznogRegistra(), ro, "U-9", naziv, QDate(2025, 5, 1)), "");
    // The same data asked for the outgoing register finds nothing, since the booking is an
    // incoming one.
    EXPECT_EQ(PostojiKnjizeno(opisIzlaznogRegistra(), ro, "U-9", naziv, QDate(2026, 5, 1)), "");
}

TEST_F(RegistarERacunaTest, ExportWritesTheStoredDocumentsIntoOneArchive) {
    QTemporaryDir mapa;
    bazaRegistra().Execute(
        "UPDATE FinancijskoUlazniERacuni SET eRacunXML = '<Invoice><ID>A-1</ID></Invoice>' WHERE ID = '" +
        id["A-1"] + "'");
    // Only A-1 has a stored document. B-1 without one does not stop the export: the archive is
    // still made and the message names just the row that failed.
    const QString poruka = IzveziOznaceneERacune(opisUlaznogRegistra(), {id["A-1"], id["B-1"]}, mapa.path());
    EXPECT_EQ(poruka, "Došlo je do greške kod izvoza sljedećih eRačuna: \r\n[B-1] - XML nije pronađen");
    EXPECT_TRUE(QFile::exists(mapa.filePath("eURA.zip")));
    // The loose file went into the archive.
    EXPECT_FALSE(QFile::exists(mapa.filePath("eRacun_A_1_.xml")));
    // The slash and the hyphen both turn into underscores, which is also why A-1's loose file
    // above would be called eRacun_A_1_.xml.
    EXPECT_EQ(NazivDatotekeIzvoza("12/PJ1-1", ""), "eRacun_12_PJ1_1_.xml");
    // The folder already holds eURA.zip from the first export, so this also covers exporting again
    // to the same place.
    EXPECT_EQ(IzveziOznaceneERacune(opisUlaznogRegistra(), {id["A-1"]}, mapa.path()),
              "Uspješno izvezene XML datoteke označenih eRačuna u eURA.zip");
}

TEST_F(RegistarERacunaTest, TheXmlImportWindowListsEachFileOnceAndKeepsItsOutcome) {
    QTemporaryDir mapa;
    auto pisi = [&](const QString& ime, const QByteArray& s) {
        QFile f(mapa.filePath(ime));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s);
        return f.fileName();
    };
    // Both files are well-formed XML without an invoice in them, so the import gets past reading
    // the file and fails on what the document is.
    const QString los = pisi("los.xml", "<nije/>");
    const QString velika = pisi("VELIKA.XML", "<nije/>");
    TfrmNabavaUvozPodatakaIzERacuna d(nullptr, "FinancijskoUlazniERacuni");
    d.FormShow();
    // Only the root: nothing to import, the window stays.
    dijalozi.answer(QMessageBox::Ok, "Dodajte datoteku za uvoz. ");
    d.btnPotvrdiClick();
    EXPECT_NE(d.result(), framework::mrOk);
    // Three paths leave one child under the root: the repeated los.xml is not listed again, and
    // VELIKA.XML adds no child there. The import that follows therefore reports on los.xml alone.
    d.DodajXmlDatotekuZaUvoz({los, los, velika});
    ASSERT_EQ(d.DatotekeZaUvozTreeView->topLevelItem(0)->childCount(), 1);
    dijalozi.answer(QMessageBox::Ok, "[los.xml] ");
    d.btnPotvrdiClick();
    EXPECT_TRUE(d.memDetalji->toPlainText().contains("Dokument nije eRačun"))
        << d.memDetalji->toPlainText().toStdString();
}

TEST_F(RegistarERacunaTest, ApprovalAtTheIntermediaryMarksTheRowFromItsAnswer) {
    FakeEInvoiceIntermediary ep{FakeEInvoiceIntermediary::Kind::EPoslovanje};
    ep.addAccount("korisnik", "lozinka", "api-kljuc", "12345678903");
    // Starts from default settings so that nothing set earlier is carried over, then gives the
    // client the fake server's CA file and host resolution. This has to be done before the window
    // makes its first call.
    postavkePosrednika() = PostavkePosrednika();
    postavkePosrednika().caDatoteka = ep.server.caFile();
    postavkePosrednika().resolve = {ep.resolve()};
    const QString api = redakAdministratora(
        "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, JsonPorukeIOdgovori) VALUES ('ePoslovanje " +
        QUuid::createUuid().toString() + "', '" + ep.root() + "', 0)");
    // Stores the credentials given to addAccount above, scrambled with SifrirajTekst as the
    // entity's row keeps them. The scrambled text can contain an apostrophe, hence QuotedStr.
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET parametarKorisnik_eRacun = 'korisnik', parametarLozinka_eRacun = " +
        rtl::QuotedStr(QString::fromLatin1(shell::SifrirajTekst("lozinka"))) +
        ", parametarWebApiKey_eRacun = " +
        rtl::QuotedStr(QString::fromLatin1(shell::SifrirajTekst("api-kljuc"))) +
        ", parametarAPI_eRacunID = '" + api + "' WHERE ID = '" + ro + "'");
    // The settings were changed behind the open query, so it is read again; reopening loses the
    // position, and Locate restores it.
    dm->qRadneOrganizacije.Close();
    dm->qRadneOrganizacije.Open();
    ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
    const auto doc = ep.addIncoming("98765432106", "Beta d.d.", "12345678903", "B-2", QDate(2026, 3, 1), 0);
    // The electronic ID is the link between the register's row and the document at the
    // intermediary.
    bazaRegistra().Execute(
        QStringLiteral(
            "UPDATE FinancijskoUlazniERacuni SET eRacunPosrednikElectronicId = '%1' WHERE ID = '%2'")
            .arg(doc.electronicId)
            .arg(id["B-2"]));

    TfrmUlazniERacuni f(nullptr, "Financijsko knjigovodstvo");
    // Both have to be in place before show(), which opens the dialog for the download's period.
    // With it cancelled, the list holds just the seeded rows.
    dijalozi.allowUnscriptedNotices(true);
    dijalozi.onDialog([](QDialog&) { return framework::mrCancel; }); // the download's period
    f.show();
    EXPECT_EQ(f.windowTitle(), "Financijsko knjigovodstvo - Ulazni eRačuni");
    ASSERT_TRUE(f.qMain->Locate("ID", id["B-2"]));
    // The approval works on the grid's marked rows, so any earlier selection is cleared first.
    // RecNo counts from 1 and the grid's rows from 0: B-2 is second in the default order, so RecNo
    // 2 selects row 1.
    f.grdMain->clearSelection();
    f.grdMain->selectRow(f.qMain->RecNo() - 1);
    ASSERT_EQ(f.OznaceniRedovi().size(), 1);
    EXPECT_EQ(QUuid(f.OznaceniRedovi().first()), QUuid(id["B-2"]));
    dijalozi.answer(QMessageBox::Yes, "Želite li odobriti odabrani dokument?");
    f.Odobri();
    EXPECT_EQ(bazaRegistra()
                  .ExecuteScalar("SELECT ISNULL(Likvidirano, 0) FROM FinancijskoUlazniERacuni WHERE ID = '" +
                                 id["B-2"] + "'")
                  .toInt(),
              1);
    EXPECT_TRUE(ep.problems().isEmpty()) << ep.problems().join("\n").toStdString();
}

// The running number counts in the default order (import day) whatever order is shown; the
// grid names a row's cost centre by the entity's centre of that mark.
TEST_F(RegistarERacunaTest, TheRunningNumberFollowsTheImportOrderInEveryOrder) {
    // Moves A-1 to the top of the delivery order while its import day keeps it last, so the two
    // orders differ and the running number can be told from the row's place.
    bazaRegistra().Execute("UPDATE FinancijskoUlazniERacuni SET DatumIsporuke = '2026-04-01' WHERE ID = '" +
                           id["A-1"] + "'");
    // MT1 belongs to the tested entity and MT2 to a random one. A-1 (index 4) gets the name
    // Uprava, while B-1 (index 2) carries MT2 and has to stay without a name.
    bazaRegistra().Execute("INSERT INTO MjestaTroska (Naziv, eOznaka, RadnaOrganizacijaID) VALUES ('Uprava', "
                           "'MT1', '" +
                           ro + "'), ('Skladište drugog', 'MT2', gen_random_uuid())");
    TfrmUlazniERacuni f(nullptr, "Financijsko knjigovodstvo");
    dijalozi.allowUnscriptedNotices(true);
    dijalozi.onDialog([](QDialog&) { return framework::mrCancel; }); // the download's period
    f.show();
    const auto redovi = [&f] {
        QStringList r;
        const int broj = f.qMain->FieldByName("BrojRacuna").Index(),
                  rbr = f.qMain->FieldByName("Rbr").Index();
        for (int i = 0; i < f.qMain->RecordCount(); ++i)
            r << f.qMain->ValueAt(i, broj).toString() + "=" + f.qMain->ValueAt(i, rbr).toString();
        return r;
    };
    EXPECT_EQ(redovi(), QStringList({"C'1=1", "B-2=2", "B-1=3", "A-2=4", "A-1=5"}));
    const int mjesto = f.qMain->FieldByName("MjestoTroskaNaziv").Index();
    EXPECT_EQ(f.qMain->ValueAt(4, mjesto).toString(), "Uprava");
    EXPECT_EQ(f.qMain->ValueAt(2, mjesto).toString(), "") << "another entity's centre";
    f.rbPoDatumuIsporuke->setChecked(true);
    f.OnFilterChange();
    // A-1 now stands first but keeps number 5, its place by import day.
    EXPECT_EQ(redovi(), QStringList({"A-1=5", "C'1=1", "B-2=2", "B-1=3", "A-2=4"}));
    EXPECT_EQ(f.qMain->FieldByName("Rbr").AsInteger(), 5) << "the current row";
    f.rbPoDatumuERacuna->setChecked(true);
    // Only B-1 is rejected. It was number 3 in the whole list and becomes 1, because the filter
    // applies before the counting.
    f.cbOdbijeno->setChecked(true);
    f.OnFilterChange();
    EXPECT_EQ(redovi(), QStringList({"B-1=1"})) << "counted in the filtered list";
}

// Shown in another order, the running number reads the keys of the default order only as far
// as the row asked for: a part, then parts as long as all read before, never the whole list
// for a row near the top.
TEST_F(RegistarERacunaTest, TheRunningNumberReadsTheImportOrderOnlyAsFarAsTheRow) {
    FilterRegistra f;
    f.poredak = FilterRegistra::Poredak::DatumIsporuke;
    const QString upit = UpitRedoslijedaUvoza(opisUlaznogRegistra(), f, ro);
    QStringList procitano;
    // Keeps what follows " LIMIT " in each paged statement, for example "2 OFFSET 0", so the test
    // can compare exactly which parts were read.
    bazaRegistra().OnWillExecute = [&procitano](const QString& sql) {
        if (sql.contains("OFFSET"))
            procitano << sql.section(" LIMIT ", 1);
    };
    // The import order is C'1, B-2, B-1, A-2, A-1 (import days 5.3., 2.3., 16.2., 11.2., 12.1.).
    const struct {
        // The cases share one object and their order matters, since each builds on the keys
        // already read. B-2 needs the first two keys, and C'1 is among them. A-1 needs two more
        // from offset 2, then, with four read, four more from offset 4, where it is fifth. A-2 was
        // met on the way and costs nothing.
        const char* broj;
        int ocekivano;
        QStringList citanja; // the parts read for it, after those before it
    } slucajevi[] = {
        {"B-2", 2, {"2 OFFSET 0"}},
        {"C'1", 1, {}},
        {"A-1", 5, {"2 OFFSET 2", "4 OFFSET 4"}},
        {"A-2", 4, {}},
    };
    // The argument is the length of the first part read; later parts grow with what has been read
    // so far.
    RedniBrojeviRegistra brojeviRedova(2);
    brojeviRedova.Postavi(bazaRegistra(), upit, false);
    for (const auto& c : slucajevi) {
        procitano.clear();
        EXPECT_EQ(brojeviRedova.RedniBroj(id[c.broj], 1), c.ocekivano) << c.broj;
        EXPECT_EQ(procitano, c.citanja) << c.broj;
    }
    // A row that is not in the list (gone meanwhile) has no number once every key is read.
    EXPECT_EQ(brojeviRedova.RedniBroj(QUuid::createUuid().toString(QUuid::WithoutBraces), 3), 0);
    // Shown in the default order the number is the row's place, read from nothing.
    procitano.clear();
    brojeviRedova.Postavi(bazaRegistra(), upit, true);
    // In the default order the place passed in comes straight back: 3 is returned although A-1 is
    // fifth by import day.
    EXPECT_EQ(brojeviRedova.RedniBroj(id["A-1"], 3), 3);
    EXPECT_TRUE(procitano.isEmpty());
    // The hook holds a reference to the local `procitano` while the connection lives on until
    // TearDown, so it must be removed before the test returns.
    bazaRegistra().OnWillExecute = nullptr;
}

// The partner filter lists each name once whatever its case, in the alphabet's order.
TEST_F(RegistarERacunaTest, ThePartnerFilterListsEachNameOnceInAlphabeticalOrder) {
    // ALFA and alfa differ only in case and must give one entry. Čvor and Šuma check the alphabet:
    // sorted by character code, both would come after Zeta.
    for (const char* naziv : {"Zeta Test d.o.o.", "Čvor Test d.o.o.", "ALFA Test d.o.o.", "alfa Test d.o.o.",
                              "Šuma Test j.d.o.o.", "Beta Test d.d.", "Cesta Test d.o.o."})
        bazaRegistra().Execute(QStringLiteral("INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID,"
                                              " BrojRacuna, PoslovniPartnerNaziv, Datum) VALUES ('%1',"
                                              " 'T-1', %2, '2026-01-10')")
                                   .arg(ro, rtl::QuotedStr(QString::fromUtf8(naziv))));
    TfrmUlazniERacuni f(nullptr, "Financijsko knjigovodstvo");
    dijalozi.allowUnscriptedNotices(true);
    dijalozi.onDialog([](QDialog&) { return framework::mrCancel; }); // the download's period
    f.show();
    QStringList nasi;
    // The word Test keeps the fixture's own partners out of the comparison. Lower case is used
    // because either spelling of Alfa may be the one listed.
    for (int i = 0; i < f.cmbPartner->count(); ++i)
        if (f.cmbPartner->itemText(i).contains(" Test "))
            nasi << f.cmbPartner->itemText(i).section(' ', 0, 0).toLower();
    EXPECT_EQ(nasi, QStringList({"alfa", "beta", "cesta", "čvor", "šuma", "zeta"}));
}

} // namespace
