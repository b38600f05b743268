// The road of a receipt and an issue note through the "Skladišno" tab of the running program,
// as a program user made by KreirajKorisnika: the stock settings, the receipt of three goods at
// purchase prices with discounts, closed and printed, the issue note of two of them, the stock
// the database keeps, and the search. With WELMO_SCREENSHOT_DIR set, pictures for docs/.
#include "apps/welmo/Sesija.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"
#include "goods/skladiste/TfrmSkladisnoPostavke.h"
#include "goods/skladiste/TfrmSkladisnoUvid.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Hook.h"
#include "shell/frmMain.h"
#include "shell/tests/ShellTestDb.h"
#include "shell/vrpca/Ribbon.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace shelltest;
using framework::Guard;

namespace {

// This one password is used both when the suite creates the user and on the session's /login
// command line, so the two must stay the same.
const QString kLozinkaSkladistara = "Skladiste-7";

// The static local calls uloga once and keeps its result, so creating the user, granting rights,
// signing in and looking up the uid all name the same user.
QString skladistar() {
    static const QString ime = uloga("skladistar");
    return ime;
}

// The braced upper-case ID of the shipped row that the condition finds, empty when the initial data
// lack it.
QString isporuceni(const QString& tablica, const QString& uvjet) {
    return db()
        .ExecuteScalar("SELECT '{' || upper(ID::text) || '}' FROM " + tablica + " WHERE " + uvjet +
                       " LIMIT 1")
        .toString();
}

// Wraps a plain INSERT in a CTE and returns the new row's ID, braced and upper-case as isporuceni
// gives it. RETURNING ID is appended to the text, so the INSERT must carry neither its own
// RETURNING nor a closing semicolon. It serves the supplier and the goods as well as the
// warehouse.
QString idSkladista(const QString& sql) {
    return db()
        .ExecuteScalar("WITH n AS (" + sql + " RETURNING ID) SELECT '{' || upper(ID::text) || '}' FROM n")
        .toString();
}

} // namespace

class SkladisnoNovogKorisnika : public ::testing::Test {
protected:
    // Runs once, before the first test: the user must exist in the database before a session can
    // sign in as it. mkpath also succeeds when the folder is already there.
    static void SetUpTestSuite() {
        testsupport::kreirajKorisnikaPrograma(skladistar(), kLozinkaSkladistara);
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/izvjestaji");
    }
    void SetUp() override {
        rtl::resetHooks();
        dialogs.allowUnscriptedNotices(true);
    }
    // Runs even when an ASSERT ended the test early. The session is destroyed first, while ini and
    // dialogs still exist, and only then are the neutral hooks put in place.
    void TearDown() override {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
    }
    shell::vrpca::Ribbon& vrpca() { return *sesija->glavniProzor().ribbonTabs(); }
    // Walks all open forms and keeps the last one of type T, or nullptr when there is none. The
    // caller does not own the result. Two windows of one class cannot be told apart here, so the
    // caller has to check which it got.
    template <class T> T* otvoreni() {
        T* nadjen = nullptr;
        for (QWidget* w : framework::shellHooks().OtvoreneForme())
            if (auto* f = dynamic_cast<T*>(w))
                nadjen = f;
        return nadjen;
    }
    // Key-down works on its own copy, so if the form changes that code, key-up still gets the key
    // that was pressed.
    void tipka(framework::TfrmInheritZaglavljaStavke& f, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Guard([&] {
            int dolje = k;
            f.FormKeyDown(dolje, m);
            f.FormKeyUp(k, m);
        });
    }
    void postavi(ado::TField& f, const QVariant& v) {
        Guard([&] { f.SetValue(v); });
    }
    // Joins the texts of the dialogs shown so far. Streamed into an assertion, it is evaluated
    // only on failure and then tells what the program had said to the user.
    std::string poruke() const {
        QStringList t;
        for (const auto& p : dialogs.shown())
            t << p.text;
        return t.join(" | ").toStdString();
    }
    // Adds up the goods' stock over all rows of FakturiranjeStanje, whatever the warehouse. ISNULL
    // turns the NULL sum of goods without rows into 0.
    double stanje(const QString& roba) {
        return db()
            .ExecuteScalar("SELECT CAST(ISNULL(sum(Stanje), 0) AS double precision) FROM FakturiranjeStanje "
                           "WHERE RobaID = " +
                           sql(roba))
            .toDouble();
    }

    testsupport::ScriptedDialogs dialogs;
    Postavke ini;
    // Empty until the test has prepared its rows, so vrpca() may be called only after the sign-in.
    // Being declared last, it would also be destroyed before ini and dialogs.
    std::unique_ptr<welmo::Sesija> sesija;
};

// Each step builds on the one before, so ASSERT stops the test where later steps would be
// pointless. The purchase sum is taken over the whole of FakturiranjeStavke and the print is
// expected to bear number 1, so no earlier receipt or line may be in the database.
TEST_F(SkladisnoNovogKorisnika, AReceiptAndAnIssueNoteThroughTheStockTab) {
    // The entity, its warehouse, the stock kinds, a supplier and three goods at 25 % VAT.
    const QString ro = subjekt("Skladište");
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE RadneOrganizacije SET USustavuPDVa = 1, PorezniBroj = '94577403194' WHERE ID = " + sql(ro));
    const QString pj =
        idSkladista("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "Skladisno) VALUES (" +
                    sql(ro) + ", 'Veleprodajno skladište', 'VS', 1)");
    // A second update is needed because the two rows point at each other: the warehouse needs the
    // entity's ID, and the entity's default can be set only once the warehouse has one.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE RadneOrganizacije SET SkladisnoDefaultPoslovnaJedinicaID = " + sql(pj) +
        " WHERE ID = " + sql(ro));
    // The receipts' and issue notes' kinds, the supplier's invoice and VAT at 25 %: the rows a new
    // installation ships.
    for (const char* vrsta : {"Primke", "Izdatnice"})
        ASSERT_FALSE(isporuceni("FakturiranjeDokumenti", QString("Naziv = '%1'").arg(vrsta)).isEmpty())
            << vrsta;
    const QString racun = isporuceni("FakturiranjeUlazniDokumenti", QString::fromUtf8("Naziv = 'Račun'"));
    ASSERT_FALSE(racun.isEmpty());
    const QString pdv = isporuceni("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDV25'");
    ASSERT_FALSE(pdv.isEmpty());
    const QString dobavljac =
        idSkladista(QString::fromUtf8("INSERT INTO PoslovniPartneri (Naziv1, NijeUSustavuPDVa) "
                                      "VALUES ('Željezarija Horvat d.o.o.', 0)"));
    // The index ties the test together: 0 is the screw, 1 the nut and 2 the washer, with marks
    // 1001 to 1003. The receipt lines and the stock checks use the same indexes.
    QString roba[3];
    const char* robe[3] = {"Vijak M8x40", "Matica M8", "Podloška 8 mm"};
    for (int i = 0; i < 3; ++i)
        roba[i] = idSkladista(QString::fromUtf8("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, CijenaEuro, "
                                                "PorezNaDodanuVrijednostID) VALUES ('%1', '%2', 1, %3)")
                                  .arg(QString::fromUtf8(robe[i]))
                                  .arg(1001 + i)
                                  .arg(sql(pdv)));
    // The user: its entity, the stock module with every right, and adding to the general ledger.
    const int uid = db().ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + sql(skladistar())).toInt();
    postavke(uid, ro, "Skladisno");
    // Two modules with five operations each make ten grants, all given before the session signs
    // in.
    for (const char* naziv : {"Skladišno poslovanje", "Financijsko knjigovodstvo"}) {
        ASSERT_FALSE(isporuceni("Moduli", "Naziv = " + sql(QString::fromUtf8(naziv))).isEmpty()) << naziv;
        for (const char* operacija : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(skladistar(), QString::fromUtf8(naziv), operacija);
    }

    sesija = std::make_unique<welmo::Sesija>(
        QStringList{ini.sw(), "/login", skladistar(), kLozinkaSkladistara, "/nobg"}, false);
    shell::TfrmMain& glavni = sesija->glavniProzor();
    glavni.FormShow();
    glavni.show();
    ASSERT_TRUE(glavni.prijavljen()) << poruke();
    glavni.resize(1500, 950);
    if (QWidget* kartica = glavni.pcRibbon->findChild<QWidget*>("tsSkladisno"))
        glavni.pcRibbon->setCurrentWidget(kartica);
    testsupport::SlikaProzora(glavni, "skladisno-1-kartica.png", QSize(1500, 950));

    // The stock settings: this year's period, the receipt and issue kinds of the ribbon.
    ASSERT_TRUE(vrpca().omogucena("actSkladisnoPostavke"));
    // The empty handler answers nothing, so a window shown as a dialog stays open for the dates to
    // be entered below.
    dialogs.onShownDialog([&](QDialog&) {});
    ASSERT_TRUE(vrpca().izvrsi("actSkladisnoPostavke"));
    auto* postavke = otvoreni<goods::skladiste::TfrmSkladisnoPostavke>();
    // The settings window may not be listed among the open forms; it is then looked for among the
    // main window's children.
    if (!postavke)
        postavke = glavni.findChild<goods::skladiste::TfrmSkladisnoPostavke*>();
    ASSERT_TRUE(postavke) << poruke();
    // Taking the year from the clock keeps the day of the run inside the posting period.
    const int godina = QDate::currentDate().year();
    postavke->findChild<QDateEdit*>("KnjizenjeOdDatuma")->setDate(QDate(godina, 1, 1));
    postavke->findChild<QDateEdit*>("KnjizenjeDoDatuma")->setDate(QDate(godina, 12, 31));
    testsupport::SlikaProzora(*postavke, "skladisno-2-postavke.png", QSize(700, 420));
    postavke->btnPotvrdi->click();
    // Read from the user's row in the table and not from the form, which proves that the button
    // saved the period.
    ASSERT_EQ(db().ExecuteScalar("SELECT KnjizenjeDoDatuma FROM SkladisnoPostavke WHERE UserID = " +
                                 QString::number(uid))
                  .toDate(),
              QDate(godina, 12, 31));

    // "Primke": the header with its supplier and invoice, three lines.
    ASSERT_TRUE(vrpca().izvrsi("actSkladisnoUlaz")) << poruke();
    auto* f = otvoreni<goods::skladiste::TfrmSkladisnoKnjizenje>();
    ASSERT_TRUE(f) << poruke();
    EXPECT_EQ(f->qFilter->FieldByName("Naziv").AsString(), "Primke");
    tipka(*f, Qt::Key_Plus);
    ASSERT_EQ(f->qZaglavlja->State(), ado::dsInsert) << poruke();
    postavi(f->qZaglavlja->FieldByName("PoslovniPartnerID"), dobavljac);
    postavi(f->qZaglavlja->FieldByName("UlazniDokumentID"), racun);
    postavi(f->qZaglavlja->FieldByName("UlazniDokumentBroj"), "R-2041/1");
    // The invoice total is the purchase value with 25 % VAT: 392.86 x 1.25 = 491.075, rounded to
    // 491.08.
    postavi(f->qZaglavlja->FieldByName("URUkupniIznos"), 491.08);
    testsupport::SlikaProzora(*f, "skladisno-3-primka-zaglavlje.png", QSize(1400, 860));
    tipka(*f, Qt::Key_F12);
    ASSERT_EQ(f->qZaglavlja->State(), ado::dsBrowse) << poruke();
    // Prices are text with a decimal comma because they go into an edit. The line values are 12.50
    // less 10 % x 10 = 112.50, 7.99 less 5 % x 4 = 30.362 and 100.00 x 2.5 = 250.00.
    const struct {
        int roba;
        const char* cijena;
        double rabat, kolicina;
    } stavke[] = {{0, "12,50", 10, 10}, {1, "7,99", 5, 4}, {2, "100,00", 0, 2.5}};
    for (const auto& s : stavke) {
        // Matters for the first line, which the form may have opened itself after the header was
        // saved. Later rounds start from the dsBrowse asserted below, so they press Plus.
        if (!ado::InEditModes(f->qStavke->State()))
            tipka(*f, Qt::Key_Plus);
        ASSERT_TRUE(ado::InEditModes(f->qStavke->State())) << poruke();
        postavi(f->qStavke->FieldByName("RobaID"), roba[s.roba]);
        f->edtCijena->setText(QString::fromUtf8(s.cijena));
        postavi(f->qStavke->FieldByName("UlazniRabatPosto"), s.rabat);
        postavi(f->qStavke->FieldByName("UlaznaKolicina"), s.kolicina);
        if (s.roba == 2)
            testsupport::SlikaProzora(*f, "skladisno-4-primka-stavka.png", QSize(1400, 860));
        tipka(*f, Qt::Key_F12);
        ASSERT_EQ(f->qStavke->State(), ado::dsBrowse) << poruke();
    }
    testsupport::SlikaProzora(*f, "skladisno-5-primka-stavke.png", QSize(1400, 860));
    // Purchase values 112,50 + 30,36 + 250,00.
    EXPECT_EQ(db().ExecuteScalar("SELECT round(sum(UlaznaNabavnaCijenaIznos), 2) FROM FakturiranjeStavke")
                  .toString(),
              "392.86");
    f->btnZaglavljaClick();
    f->btnKnjizi->click(); // "Zaključi"
    EXPECT_EQ(f->qZaglavlja->FieldByName("StatusKnjizenja").AsString(), "Z") << poruke();
    testsupport::SlikaProzora(*f, "skladisno-6-primka-zakljucena.png", QSize(1400, 860));
    // Printed into the report viewer.
    f->btnPregled->click();
    auto* izvjestaj = otvoreni<framework::izvjestaj::TfrmIzvjestaj>();
    ASSERT_TRUE(izvjestaj) << poruke();
    // The printed file is in code page 1250 and has to be decoded before its text is compared.
    // Amounts in it have a decimal comma, unlike the database's 392.86.
    QFile ispis(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(ispis.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(ispis.readAll());
    // The number in the stock print's parameter block of the report header.
    EXPECT_TRUE(html.contains(". br. 1</td>")) << html.toStdString();
    EXPECT_TRUE(html.contains("392,86"));
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 10);
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 4);
    EXPECT_DOUBLE_EQ(stanje(roba[2]), 2.5);

    // "Izdatnice": four screws and one washer out.
    ASSERT_TRUE(vrpca().izvrsi("actSkladisnoIzlaz")) << poruke();
    auto* i = otvoreni<goods::skladiste::TfrmSkladisnoKnjizenje>();
    ASSERT_TRUE(i);
    // Receipts and issue notes share one form class, so this check makes sure the window found is
    // not the receipt's.
    ASSERT_EQ(i->qFilter->FieldByName("Naziv").AsString(), "Izdatnice");
    tipka(*i, Qt::Key_Plus);
    postavi(i->qZaglavlja->FieldByName("PoslovniPartnerID"), dobavljac);
    tipka(*i, Qt::Key_F12);
    ASSERT_EQ(i->qZaglavlja->State(), ado::dsBrowse) << poruke();
    // The first pair spells out its type, from which the type of the whole list is deduced; the
    // second is converted to it.
    for (const auto& [r, q] : {std::pair{roba[0], 4.0}, {roba[2], 1.0}}) {
        if (!ado::InEditModes(i->qStavke->State()))
            tipka(*i, Qt::Key_Plus);
        postavi(i->qStavke->FieldByName("RobaID"), r);
        postavi(i->qStavke->FieldByName("IzlaznaKolicina"), q);
        tipka(*i, Qt::Key_F12);
        ASSERT_EQ(i->qStavke->State(), ado::dsBrowse) << poruke();
    }
    testsupport::SlikaProzora(*i, "skladisno-7-izdatnica.png", QSize(1400, 860));
    // 10 - 4 = 6 screws and 2.5 - 1 = 1.5 washers, with the nuts left at 4. The note's lines are
    // saved but the note is not closed, and the stock is already expected to have fallen.
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 6);
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 4);
    EXPECT_DOUBLE_EQ(stanje(roba[2]), 1.5);

    // "Uvid": the receipt found by its accompanying invoice.
    ASSERT_TRUE(vrpca().izvrsi("actSkladisnoUvid")) << poruke();
    auto* uvid = otvoreni<goods::skladiste::TfrmSkladisnoUvid>();
    ASSERT_TRUE(uvid) << poruke();
    // No search criterion is entered. Two documents exist by now, and a single row is expected.
    uvid->btnPrikazi->click();
    EXPECT_EQ(uvid->qMain->RecordCount(), 1) << poruke();
    testsupport::SlikaProzora(*uvid, "skladisno-8-uvid.png", QSize(1400, 700));
}
