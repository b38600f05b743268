// The till's setup registers: the till's save rules (numbers, unit, documents, fiscal mark,
// one preset payment method) through the rule class and through the window, the receipt
// printer's number, name, templates and QR test page on a raw TCP printer, the card's
// KEKS Pay address.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/Modul.h"
#include "pos/konobari/StranicaUredjajaKonobara.h"
#include "pos/konobari/UredjajiKonobara.h"
#include "pos/postavke/POSPrinteri.h"
#include "pos/postavke/PravilaBlagajne.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/postavke/SlikeKartica.h"
#include "pos/postavke/TfrmPOSBlagajne.h"
#include "shell/RawPrint.h"
#include "shell/frmMain.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace pos;
using namespace pos::postavke;

namespace {

// The statement gets " RETURNING ID" appended, so it must be a single INSERT without a RETURNING
// of its own. The new row's ID comes back as text, ready to be put between quotes in the next
// statement.
QString id(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql + " RETURNING ID").toString();
}

// One entity with two sales units, a receipt document of class "Računi", a cash-sale
// document of class "Gotovinski računi", a payment method, and till 1 of unit A with mark 101.
struct Postava {
    // Bound before the constructor's body runs, so the inserts there can use it, and the rows that
    // need the administrator's rights go through the connection vlasnikVeze gives for it.
    ado::TADOConnection& c = testsupport::connMain();
    QString ro, pjA, pjB, racuni, gotovinski, nacin, blagajna1;
    Postava() {
        // Tills left by an earlier test are removed first: the tests below count the rows of the
        // whole table and expect exactly the one till inserted here.
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaBlagajne");
        // The entity comes first because both units and till 1 carry its ID; in the same way the
        // two classes precede their documents and unit A precedes the till.
        ro =
            id(testsupport::vlasnikVeze(c), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana d.o.o.')");
        pjA =
            id(c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Prodaja) VALUES ('" +
                      ro + "', 'Kavana A', 1)");
        pjB =
            id(c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Prodaja) VALUES ('" +
                      ro + "', 'Kavana B', 1)");
        // The classes and kinds are the administration's.
        ado::TADOConnection& uprava = testsupport::vlasnikVeze(c);
        const QString kr = id(uprava, "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
        const QString kg =
            id(uprava, "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        racuni = id(uprava,
                    "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Račun R1', '" + kr + "')");
        gotovinski =
            id(uprava,
               "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Račun krajnja potrošnja', '" +
                   kg + "')");
        // The payment methods are the administration's code list.
        nacin = id(testsupport::vlasnikVeze(c),
                   "INSERT INTO FakturiranjeNaciniPlacanja (Naziv) VALUES ('Transakcijski račun')");
        // Till 1 is written straight into the table, past the save rules, and has no booking
        // document. Saved through the window as it stands it would be refused for that, so a test
        // that wants to save it must first give it one.
        blagajna1 =
            id(testsupport::vlasnikVeze(c),
               "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, Oznaka, Naziv, PoslovnaJedinicaID, "
               "FiskalnaOznakaBlagajne) VALUES ('" +
                   ro + "', '1', 'Šank', '" + pjA + "', '101')");
    }
    // A till that passes every rule: number 2 of unit A, cash-sale document, no mark.
    ZapisPOS ispravna() const {
        // A new map at each call, which the caller may change freely. It holds no ID, so the rules
        // see a till not yet stored, and no mark, which is allowed: the mark's rules apply to a
        // filled field.
        return {{"Oznaka", "2"}, {"PoslovnaJedinicaID", pjA}, {"DefDokumentFakturiranjaID", gotovinski}};
    }
};

// Keeps the first line of each message, in the order the rules gave them. The fiscal message goes
// on for several more lines, and cutting it here lets the table compare it by its heading.
QStringList poruke(const std::vector<GreskaPOS>& g) {
    QStringList s;
    for (const GreskaPOS& e : g)
        s << e.poruka.section("\r\n", 0, 0);
    return s;
}

// The heading line shared by the refused marks 0, 1000, abc and -5; the text beneath it is checked
// separately at the end of the rules' test.
const QString kFiskalna = "- Fiskalna oznaka blagajne/naplatnog uređaja [sekcija Fiskalizacija]";

} // namespace

TEST(PostavkeBlagajne, TillRulesRefuseWhatTheyShould) {
    Postava p;
    struct {
        const char* opis;
        // Laid over a valid till, so a row names just the fields that matter to it. An empty value
        // replaces the valid one; it does not take the field out.
        ZapisPOS promjene;
        // First lines of the messages in the order the rules report them; an empty list means the
        // till is accepted.
        QStringList ocekivano;
    } const slucajevi[] = {
        {"a valid till", {}, {}},
        {"number 0, no unit, no document",
         {{"Oznaka", "0"}, {"PoslovnaJedinicaID", ""}, {"DefDokumentFakturiranjaID", ""}},
         {"- Oznaka ne može biti manja od 1 [sekcija Općenito].",
          "- Morate izabrati poslovnu jedinicu [sekcija Općenito].",
          "- Morate izabrati dokument [sekcija Općenito]."}},
        {"empty number counts as 0",
         {{"Oznaka", ""}},
         {"- Oznaka ne može biti manja od 1 [sekcija Općenito]."}},
        {"mark 0", {{"FiskalnaOznakaBlagajne", "0"}}, {kFiskalna}},
        {"mark 1000", {{"FiskalnaOznakaBlagajne", "1000"}}, {kFiskalna}},
        {"mark abc", {{"FiskalnaOznakaBlagajne", "abc"}}, {kFiskalna}},
        {"mark -5", {{"FiskalnaOznakaBlagajne", "-5"}}, {kFiskalna}},
        {"mark 999", {{"FiskalnaOznakaBlagajne", "999"}}, {}},
        {"mark 201", {{"FiskalnaOznakaBlagajne", " 201 "}}, {}},
        // till 1 of the same unit has 101: the same receipt numbers would be issued twice
        {"mark of another till of the unit",
         {{"FiskalnaOznakaBlagajne", "101"}},
         {"- Fiskalnu oznaku 101 već ima druga blagajna iste poslovne jedinice (Šank) [sekcija "
          "Fiskalizacija]."}},
        {"mark of a till of another unit",
         {{"FiskalnaOznakaBlagajne", "101"}, {"PoslovnaJedinicaID", p.pjB}},
         {}},
        {"invoice document without payment method",
         {{"DefDokumentNaDokumentID", p.racuni}},
         {"- Morate izabrati način plaćanja ako račun ide na dokument [sekcija Općenito]."}},
        {"invoice document with payment method",
         {{"DefDokumentNaDokumentID", p.racuni}, {"DefNaDokumentNacinPlacanjaID", p.nacin}},
         {}},
        {"document of another class without payment method", {{"DefDokumentNaDokumentID", p.gotovinski}}, {}},
        {"booking and credit documents equal",
         {{"DefDokumentNaKreditID", p.gotovinski}},
         {"- Inicijalne vrijednosti Knjiži na dokument i Na kredit ne mogu biti iste [sekcija Općenito]."}},
        {"credit document alone",
         {{"DefDokumentFakturiranjaID", ""}, {"DefDokumentNaKreditID", p.racuni}},
         {"- Morate izabrati dokument [sekcija Općenito]."}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        ZapisPOS z = p.ispravna();
        // Replaces a field the valid till has and adds one it lacks. "mark of a till of another
        // unit", for example, swaps unit A for B and adds mark 101, which is then free because
        // till 1 belongs to unit A.
        for (auto it = s.promjene.begin(); it != s.promjene.end(); ++it)
            z[it.key()] = it.value();
        // The whole lists are compared, so a message too many or in another order fails too.
        // EXPECT lets the remaining rows run after a failure.
        EXPECT_EQ(poruke(ProvjeriBlagajnu(p.c, z)), s.ocekivano);
    }
    // Till 1 keeps its own mark when saved again.
    ZapisPOS prva = p.ispravna();
    // The ID is what makes the difference: the same unit with the same mark 101 is refused in the
    // table above, where the record has no ID. The search for a double must leave out the row
    // being saved.
    prva["ID"] = p.blagajna1;
    prva["FiskalnaOznakaBlagajne"] = "101";
    EXPECT_TRUE(ProvjeriBlagajnu(p.c, prva).empty());
    // The fiscal block is the whole explanation, on its page.
    ZapisPOS losa = p.ispravna();
    losa["FiskalnaOznakaBlagajne"] = "abc";
    const std::vector<GreskaPOS> g = ProvjeriBlagajnu(p.c, losa);
    // Must stop the test here, since the lines below read g[0].
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].stranica, "Fiskalizacija");
    // Eight breaks make nine lines in one message, not nine messages; the last line has no break
    // after it.
    EXPECT_EQ(g[0].poruka.count("\r\n"), 8);
    EXPECT_TRUE(g[0].poruka.endsWith("  Ova oznaka se odnosi samo na POS račune."));
}

// Normalising changes the record in place. The second argument names the payment method column
// that is to be the preset one, and an empty name means none is chosen.
TEST(PostavkeBlagajne, SavedValuesAreNormalised) {
    // The input has one trap per rule: a zoom under 1 written with a comma, a mark of blanks
    // alone, and a preset method other than the one chosen below.
    ZapisPOS z{
        {"KeybNumPad_zoom", "0,5"}, {"FiskalnaOznakaBlagajne", "   "}, {"InicNacinPlacanjaGotovina", "1"}};
    NormalizirajBlagajnu(z, "InicNacinPlacanjaKartice");
    // 0,5 is read as one half and raised to the lower limit 1. Further down 1.25 stays as it is,
    // and an empty zoom stays empty and does not become 1.
    EXPECT_EQ(z.value("KeybNumPad_zoom"), "1");
    EXPECT_EQ(z.value("FiskalnaOznakaBlagajne"), "");
    EXPECT_EQ(z.value("InicNacinPlacanjaKartice"), "1");
    // Goes through the full list of method columns, so a column added to that list is checked as
    // well. "InicNacinPlacanjaGotovina" came in as 1 and must be emptied, or two methods would be
    // preset at once.
    for (const QString& n : NaciniPlacanjaBlagajne()) {
        if (n != "InicNacinPlacanjaKartice") {
            EXPECT_EQ(z.value(n), "") << n.toStdString(); // NULL, never 0
        }
    }
    ZapisPOS prazno{{"KeybNumPad_zoom", ""}};
    NormalizirajBlagajnu(prazno, {});
    EXPECT_EQ(prazno.value("KeybNumPad_zoom"), "");
    ZapisPOS veci{{"KeybNumPad_zoom", "1.25"}};
    NormalizirajBlagajnu(veci, {});
    EXPECT_EQ(veci.value("KeybNumPad_zoom"), "1.25");
}

namespace {

// Gives the window tests a program folder of their own, a user name and a connection. A test sets
// its expected dialogs on seam before the click that opens them, because the click does not return
// until the dialog has been answered.
class PostavkeForme : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        // The printer's test page is written into this folder before it is printed, so it has to
        // exist before a test clicks the button.
        QDir(mapaPrograma.path()).mkdir("izvjestaji");
        // The slash at the end belongs to the value: the tests expect paths made by joining a name
        // directly to it, such as the folder followed by "Ikone/".
        framework::izvjestaj::reportEnvironment().programFolder = mapaPrograma.path() + "/";
        // The user's name becomes the name of the text report, "izvjestaji/blagajnik.txt", which
        // the printer tests open.
        framework::izvjestaj::reportEnvironment().userName = "blagajnik";
        auto& h = framework::shellHooks();
        // Set anew for each test, since some of them point it at the administrator's connection
        // and leave it there.
        h.connMain = &testsupport::connMain();
    }
    void TearDown() override {
        // The fake printers are locals of the tests and are gone by now; an address left in the
        // list would lead later tests to a printer that no longer listens.
        shell::PostaviRawPrintere({});
        testsupport::postaviNeutralneKuke();
    }
    // Holds the answers for the dialogs to come. pendingAnswers() back at 0 proves that an
    // expected dialog did appear, and lastText() keeps the last text shown, which is why many
    // checks print it as the reason for a failure.
    testsupport::ScriptedDialogs seam;
    QTemporaryDir mapaPrograma; // the program's folder, with its report folder
};

} // namespace

TEST_F(PostavkeForme, EveryRegisterIsRegisteredByItsClass) {
    framework::FormRegistry registar;
    registriraj(registar);
    for (const char* klasa : {"TfrmPOSBlagajne", "TfrmPOSPrinteri", "TfrmPOSPrinteriA4",
                              "TfrmFakturiranjeKartice", "TfrmPostavkePaymentPOS", "TfrmPOSStatusiBlagajne",
                              "TfrmFakturiranjeStatusiBlagajne", "TfrmPOSSmjene"})
        EXPECT_TRUE(registar.hasForm(klasa)) << klasa;
    // The registers with windows of their own are made as those windows.
    for (const auto& [klasa, dio] :
         {std::pair{"TfrmPOSPozicije", "sbObjekti"}, std::pair{"TfrmPOSFavoriteBar", "pnlPregled"},
          std::pair{"TfrmPOSPrinteri", "lstPOSRacunZaglavlje"},
          std::pair{"TfrmPostavkePaymentPOS", "btnEPayTest"}}) {
        // Made without a parent, so the test owns the window and the unique_ptr deletes it at the
        // end of each round.
        std::unique_ptr<QWidget> w(registar.create(klasa, nullptr, {}));
        ASSERT_NE(w, nullptr) << klasa;
        // A part with this object name exists in the special window, so finding it shows that the
        // register was not made as the general one.
        EXPECT_NE(w->findChild<QWidget*>(dio), nullptr) << klasa;
    }
}

// On a small screen (the test screen is 800 wide) the till's window stays on it whole, its
// Potvrdi and Odustani within reach and every button showing its whole caption.
TEST_F(PostavkeForme, TheTillWindowFitsASmallScreen) {
    Postava p;
    TfrmPOSBlagajne f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSBlagajne"), p.ro);
    f.RunCreate();
    f.show();
    // Lets the layout settle on the size the screen allows; before that the widths measured below
    // would not be the final ones.
    QApplication::processEvents();
    const QRect ekran = f.screen()->availableGeometry();
    ASSERT_LT(ekran.width(), 1024) << "the test screen is smaller than the smallest supported one";
    EXPECT_LE(f.width(), ekran.width());
    const QWidget* stranice = f.findChild<QWidget*>("sbxUnos");
    ASSERT_TRUE(stranice);
    for (QPushButton* b : f.findChildren<QPushButton*>()) {
        // Hidden buttons are passed over, and so are those inside "sbxUnos": the check is about
        // the buttons of the window's own frame.
        if (!b->isVisibleTo(&f) || stranice->isAncestorOf(b))
            continue;
        // The button's right edge in the window's coordinates. A button may sit inside nested
        // panels, so its own x would not tell whether it is cut off.
        EXPECT_LE(b->mapTo(&f, QPoint(b->width(), 0)).x(), f.width()) << b->text().toStdString();
        // The "&" of a keyboard shortcut is not drawn, so it is taken out before measuring;
        // "&Potvrdi" needs the width of "Potvrdi".
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')))
            << b->text().toStdString();
    }
}

TEST_F(PostavkeForme, TillWindowStoresOnePaymentMethodAndRefusesABadMark) {
    Postava p;
    // The tills' register is the administrator's work: the window on his connection.
    framework::shellHooks().connMain = &testsupport::vlasnikVeze(p.c);
    TfrmPOSBlagajne f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSBlagajne"), p.ro);
    f.RunCreate();
    f.show();
    // If the table did not open, the dialog's text is printed as the reason. Without this stop the
    // field calls below would work on a closed set.
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    EXPECT_EQ(f.qMain->RecordCount(), 1);

    f.qMain->Insert();
    f.qMain->FieldByName("Naziv").SetAsString("Terasa");
    f.qMain->FieldByName("Oznaka").SetAsString("2");
    f.qMain->FieldByName("PoslovnaJedinicaID").SetAsString(p.pjA);
    f.qMain->FieldByName("DefDokumentFakturiranjaID").SetAsString(p.gotovinski);
    f.qMain->FieldByName("FiskalnaOznakaBlagajne").SetAsString("1000");
    // Under the limit on purpose: the row read back at the end must hold 1, which shows that the
    // window runs the normalising before it writes.
    f.qMain->FieldByName("KeybNumPad_zoom").SetAsString("0.5");
    f.rbNaciniPlacanja[1]->click(); // "Kartice"
    seam.answer(QMessageBox::Ok, "Ažuriranje nije moguće iz ovih razloga:");
    // The refused save leaves the new row in edit with everything typed so far. That is why the
    // second attempt below corrects the mark alone and posts again.
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_TRUE(seam.lastText().contains("je broj između 1 i 999."));
    EXPECT_EQ(p.c.ExecuteScalar("SELECT count(*) FROM POSBlagajnaBlagajne").toInt(), 1); // nothing written

    f.qMain->FieldByName("FiskalnaOznakaBlagajne").SetAsString("201");
    f.dbnPC->Button(framework::nbPost)->click();
    // Out of the edit modes means that the post went through; a refusal would have left the set in
    // insert.
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    // concat_ws leaves out NULLs, which would shift the parts, so the two methods expected to be
    // NULL are turned into the word "null". This also tells NULL from a stored 0.
    const QString r =
        p.c.ExecuteScalar(
               "SELECT concat_ws('|', RadnaOrganizacijaID, FiskalnaOznakaBlagajne, KeybNumPad_zoom, "
               "coalesce(InicNacinPlacanjaGotovina::text, 'null'), InicNacinPlacanjaKartice, "
               "coalesce(InicNacinPlacanjaOstalo::text, 'null')) FROM POSBlagajnaBlagajne WHERE Naziv = "
               "'Terasa'")
            .toString();
    // The entity was not typed by the test: the window filled it from the p.ro it was made with.
    // The other parts are mark 201, zoom 1 raised from 0.5, and "Kartice" as the one preset
    // method.
    EXPECT_EQ(r, p.ro + "|201|1|null|1|null");

    // Scrolling back to the new till shows "Kartice" chosen; the first till shows none.
    ASSERT_TRUE(f.qMain->Locate("Naziv", "Šank", {}));
    EXPECT_FALSE(f.rbNaciniPlacanja[1]->isChecked());
    ASSERT_TRUE(f.qMain->Locate("Naziv", "Terasa", {}));
    EXPECT_TRUE(f.rbNaciniPlacanja[1]->isChecked());
}

// The till's terminal list offers only terminals marked "ePay", and the terminal's time-out is in
// milliseconds: both are said on the field the administrator fills.
TEST_F(PostavkeForme, TheTerminalChoiceAndTheTimeOutSayWhatTheyTake) {
    Postava p;
    const struct {
        const char* klasa;
        const char* polje;
        const char* savjet;
    } slucajevi[] = {
        {"TfrmPOSBlagajne", "edtPaymentPosID", "oznaka ePay"},
        {"TfrmPostavkePaymentPOS", "edtTCP_Timeout", "u milisekundama"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.klasa);
        // The general register window is enough even for the till: the field and its hint come
        // from the register's description that NadjiRegistarPOS finds by class name.
        TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS(s.klasa), p.ro);
        f.RunCreate();
        f.show();
        auto* polje = f.findChild<QWidget*>(s.polje);
        ASSERT_TRUE(polje);
        EXPECT_TRUE(polje->toolTip().contains(QString::fromUtf8(s.savjet))) << polje->toolTip().toStdString();
    }
}

// The cut is made one character before the bracket, on the assumption that a blank stands there.
// In "POS printer (redirected 2)" the bracket is at index 12 and 11 characters stay; without the
// blank it is at 11 and 10 stay, "POS printe". A name without such a suffix comes back whole.
TEST(POSPrinteri, RedirectedNamesLoseTheirSuffix) {
    const struct {
        const char* naziv;
        const char* ocekivano;
    } slucajevi[] = {
        {"POS printer (redirected 2)", "POS printer"},
        {"POS printer (preusmjeren 3)", "POS printer"},
        {"POS printer(redirected 2)", "POS printe"}, // no blank: the last letter goes too
        {"\\\\Moj-PC\\POS printer", "\\\\Moj-PC\\POS printer"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(NazivPrinteraBezPreusmjeravanja(s.naziv), s.ocekivano) << s.naziv;
}

TEST_F(PostavkeForme, TheTillWindowPairsAWaitersDeviceAndRevokesIt) {
    Postava p;
    // The counts and the list below expect this test's device alone.
    p.c.Execute("DELETE FROM POSUredjajiKonobara");
    TfrmPOSBlagajne f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSBlagajne"), p.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    konobari::TStranicaUredjajaKonobara& s = *f.UredjajiKonobara;
    // The page can be used because a stored till is current, and a device is paired with that
    // till.
    ASSERT_TRUE(s.isEnabled());
    // A device without a name is refused and nothing is written.
    seam.answer(QMessageBox::Ok, "Upišite naziv uređaja.");
    s.btnUpariUredjaj->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(p.c.ExecuteScalar("SELECT count(*) FROM POSUredjajiKonobara").toInt(), 0);

    s.edNazivUredjaja->setText("Mobitel Ana");
    seam.answer(QMessageBox::Ok, "Uređaj je uparen.");
    s.btnUpariUredjaj->click();
    const QString tajna = s.edTajnaUredjaja->text();
    EXPECT_EQ(tajna.size(), 43);
    // The secret stands both in the field and in the dialog, and the two must be the same text.
    EXPECT_TRUE(seam.lastText().contains(tajna));
    ASSERT_EQ(s.lbUredjaji->count(), 1);
    EXPECT_EQ(s.lbUredjaji->item(0)->text(), "Mobitel Ana");
    // Turns to the devices' page first, so that the picture shows it and not the page the window
    // opened with.
    f.pcUnos->setCurrentIndex(f.pcUnos->indexOf(f.Stranica("Uređaji konobara")));
    testsupport::SlikaProzora(f, "pos-uredjaji-konobara-uparen.png");
    // The secret names the device of this till, its unit and entity.
    const auto u = konobari::UredjajPoTajni(p.c, tajna);
    ASSERT_TRUE(u.has_value());
    EXPECT_TRUE(konobari::UredjajBlagajne(*u, p.ro, p.pjA, p.blagajna1));
    EXPECT_FALSE(konobari::UredjajBlagajne(*u, p.ro, p.pjB, p.blagajna1));

    s.lbUredjaji->setCurrentRow(0);
    // Revoking acts on the selected row. The device stays in the list, marked as revoked, but its
    // secret finds nothing any more, and the field with the secret is emptied.
    s.btnOpozoviUredjaj->click();
    EXPECT_FALSE(konobari::UredjajPoTajni(p.c, tajna).has_value());
    EXPECT_EQ(s.lbUredjaji->item(0)->text(), "Mobitel Ana (opozvan)");
    EXPECT_TRUE(s.edTajnaUredjaja->text().isEmpty());
}

// The device's name is typed while the till's record is only browsed: the field keeps the
// focus the click gave it, and the letters do not go to the search box.
TEST_F(PostavkeForme, TheDevicesNameTakesTheTypingWhileTheTillIsBrowsed) {
    Postava p;
    p.c.Execute("DELETE FROM POSUredjajiKonobara");
    TfrmPOSBlagajne f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSBlagajne"), p.ro);
    f.RunCreate();
    f.show();
    // Keyboard focus is given only within the active window; without this the checks of
    // focusWidget() would say nothing about the form.
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse);
    // The page has to be the current one, since a field on a hidden page cannot take the focus.
    f.pcUnos->setCurrentIndex(f.pcUnos->indexOf(f.Stranica("Uređaji konobara")));
    konobari::TStranicaUredjajaKonobara& s = *f.UredjajiKonobara;
    // Starts from the search box, so the name field can pass only if the click really moved the
    // focus and nothing moved it back.
    f.edtTrazi->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::mouseClick(s.edNazivUredjaja, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), s.edNazivUredjaja);
    // The keys go to whichever widget has the focus, not straight to the name field. Letters led
    // astray would therefore turn up in the search box, which is checked to be empty.
    QTest::keyClicks(QApplication::focusWidget(), "Tablet terasa");
    EXPECT_EQ(s.edNazivUredjaja->text(), "Tablet terasa");
    EXPECT_EQ(f.edtTrazi->text(), "");
    // A field of the record still sends the browsing user to the search box.
    QWidget* polje = f.Stranica("Općenito")->findChild<QLineEdit*>();
    ASSERT_TRUE(polje);
    f.pcUnos->setCurrentIndex(f.pcUnos->indexOf(f.Stranica("Općenito")));
    f.edtTrazi->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // Given with the mouse's reason, as a click would give it. The events are then processed, so a
    // focus change still waiting in the queue is counted before the check.
    polje->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.edtTrazi);
}

TEST_F(PostavkeForme, PrinterWindowRefusesNumberZeroAndPrintsTheTestPageOverTcp) {
    auto& c = testsupport::connMain();
    // The printers' register opens only for a user with the settings right.
    testsupport::dajOpcePravo(QStringLiteral("Postavke"));
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO POSPrinteri (Oznaka, Naziv, POSRacunZaglavlje) VALUES (1, 'Prvi', 'JEDAN'), "
        "(3, 'Treći', 'TRI'), (7, 'Sedmi', NULL)");
    // The template comes from the nearest lower number that exists, not from the number less one:
    // 7 looks to 3, 3 looks to 1, and 1 has nothing below it and gets an empty text.
    EXPECT_EQ(PredlozakPrethodnogPrintera(c, 7, "POSRacunZaglavlje"), "TRI");
    EXPECT_EQ(PredlozakPrethodnogPrintera(c, 3, "POSRacunZaglavlje"), "JEDAN");
    EXPECT_EQ(PredlozakPrethodnogPrintera(c, 1, "POSRacunZaglavlje"), "");

    testsupport::FakeRawPrinter printer;
    // Links a printer name to the fake printer's address. The name must equal the one entered in
    // "NazivPrintera" below, or the test page finds no printer.
    shell::PostaviRawPrintere({{"Šank Epson", printer.uri()}});
    TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSPrinteri"), {});
    f.RunCreate();
    f.show();
    ASSERT_EQ(f.qMain->RecordCount(), 3);

    f.qMain->Insert();
    f.qMain->FieldByName("Oznaka").SetAsString("0");
    f.qMain->FieldByName("Naziv").SetAsString("Novi");
    seam.answer(QMessageBox::Ok, "Oznaka mora biti veća od 0.");
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // Still the three rows inserted above. The refused row remains in edit, and the next step
    // corrects its number and posts it.
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM POSPrinteri").toInt(), 3);

    // The template typed into its box is saved with the row; two printers may share a number.
    f.qMain->FieldByName("Oznaka").SetAsString("3");
    f.qMain->FieldByName("NazivPrintera").SetAsString("Šank Epson");
    // QPlainTextEdit gives its text back with plain line feeds, so finding "\r\n" in the stored
    // value shows that the save puts the carriage returns back.
    f.findChild<QPlainTextEdit*>("memPOSRacunStavke")->setPlainText("#Roba#\r\n#IzlazniIznos#");
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(c.ExecuteScalar("SELECT POSRacunStavke FROM POSPrinteri WHERE Naziv = 'Novi'").toString(),
              "#Roba#\r\n#IzlazniIznos#");

    f.findChild<QPushButton*>("btnTestirajQR")->click();
    // The bytes arrive over TCP after the click has returned, so the test waits for the job and
    // does not read the list at once.
    const QList<QByteArray> poslovi = printer.waitForJobs(1);
    ASSERT_EQ(poslovi.size(), 1);
    EXPECT_TRUE(poslovi[0].startsWith("Test QR koda:\r\n"));
    EXPECT_TRUE(poslovi[0].contains("\x1d(k")); // the QR code's commands
    QFile stranica(mapaPrograma.path() + "/izvjestaji/blagajnik.txt");
    ASSERT_TRUE(stranica.open(QIODevice::ReadOnly)) << "the page goes through the user's text report";
    EXPECT_TRUE(stranica.readAll().startsWith("Test QR koda:\r\n"));

    // A name the printer list does not know prints nothing.
    ASSERT_TRUE(f.qMain->Locate("Naziv", "Sedmi", {}));
    // The name is typed but not saved, and the message still quotes it: the test print takes the
    // field's current value, not the stored one, which is NULL for this row.
    f.qMain->Edit();
    f.qMain->FieldByName("NazivPrintera").SetAsString("Nepostojeći");
    seam.answer(QMessageBox::Ok, "Ne postoji printer naziva \"Nepostojeći\"");
    f.findChild<QPushButton*>("btnTestirajQR")->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(printer.jobs().size(), 1);

    // Printer 7 takes the receipt header of printer 3.
    f.findChild<QPushButton*>("btnPrihvatiPOSRacunZaglavlje")->click();
    // The edit begun for the unknown printer name is still open, so this post writes that name
    // together with the copied header.
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(c.ExecuteScalar("SELECT POSRacunZaglavlje FROM POSPrinteri WHERE Oznaka = 7").toString(),
              "TRI");
}

// The test page goes through the user's text report file. One the disk refuses (a device that is
// always full: the opening and the buffered write succeed, the bytes are refused only when they
// reach it) is an error with the system's reason: nothing is printed and no part of it stays.
TEST_F(PostavkeForme, ATestPageTheDiskRefusesIsAnErrorAndNothingIsPrinted) {
    auto& c = testsupport::connMain();
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO POSPrinteri (Oznaka, Naziv, NazivPrintera) VALUES (1, 'Šank', 'Šank Epson')");
    testsupport::FakeRawPrinter printer;
    shell::PostaviRawPrintere({{"Šank Epson", printer.uri()}});
    const QString stranica = mapaPrograma.path() + "/izvjestaji/blagajnik.txt";
    // The link stands exactly where the user's report is written, so the write ends up in the full
    // device. Where /dev/full does not exist the link would prove nothing about a full disk.
    ASSERT_TRUE(QFile::link("/dev/full", stranica));
    TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSPrinteri"), {});
    f.RunCreate();
    f.show();
    ASSERT_EQ(f.qMain->RecordCount(), 1);
    // The reason is built with the same strerror call and the local encoding, so the expected text
    // does not depend on the language of the system running the test.
    seam.answer(QMessageBox::Ok, "Nije moguće otvoriti za upis datoteku " + stranica + ".\r\n" +
                                     QString::fromLocal8Bit(std::strerror(ENOSPC)));
    f.findChild<QPushButton*>("btnTestirajQR")->click();
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    // Asks about the link itself; a plain check for existence would follow it to the device. The
    // half-written page is removed by its own name, and the device it pointed to is left alone.
    EXPECT_FALSE(QFileInfo(stranica).isSymLink());
    EXPECT_TRUE(printer.jobs().isEmpty());
}

TEST_F(PostavkeForme, CardAddressLosesOneTrailingSlashWhenTheUserAgrees) {
    // One sign goes at each call, so "//" ends as "/". In the next line the blanks around the
    // address are dropped first, and a backslash at the end counts like a slash.
    EXPECT_EQ(KeksPayUrlBezKosecrte("https://kekspay.hr//"), "https://kekspay.hr/");
    EXPECT_EQ(KeksPayUrlBezKosecrte(" https://kekspay.hr\\ "), "https://kekspay.hr");
    auto& c = testsupport::connMain();
    // The address is read back by the card's name alone, so a card left from before would make the
    // answer ambiguous.
    c.Execute("DELETE FROM FakturiranjeKartice WHERE Naziv = 'KEKS Pay'");
    TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmFakturiranjeKartice"), {});
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    f.qMain->Insert();
    f.qMain->FieldByName("Naziv").SetAsString("KEKS Pay");
    f.qMain->FieldByName("KeksPayURL").SetAsString("https://kekspay.hr//");
    seam.answer(QMessageBox::Yes, "KeksPay URL potrebno je spremiti bez zadnjeg znaka /.");
    // With Yes one slash goes and the row is saved, still ending in a slash. That remaining slash
    // is what makes the next save ask again.
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(
        c.ExecuteScalar("SELECT KeksPayURL FROM FakturiranjeKartice WHERE Naziv = 'KEKS Pay'").toString(),
        "https://kekspay.hr/");
    f.qMain->Edit();
    // No does not stop the save: the row is posted with its address as it is.
    seam.answer(QMessageBox::No, "KeksPay URL");
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(
        c.ExecuteScalar("SELECT KeksPayURL FROM FakturiranjeKartice WHERE Naziv = 'KEKS Pay'").toString(),
        "https://kekspay.hr/");
    // "<<" writes the default address, which needs no question.
    f.findChild<QPushButton*>("btnKeksPayURL")->click();
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(
        c.ExecuteScalar("SELECT KeksPayURL FROM FakturiranjeKartice WHERE Naziv = 'KEKS Pay'").toString(),
        "https://kekspay.hr");
}

// A card's pictures: a small-letter BMP is copied into "Ikone/" beside the program (a file of that
// name there is kept) and shown beside its field; another name is not taken; without the folder
// the name is written and the folder named; "X" clears the column and the picture.
TEST_F(PostavkeForme, CardPicturesAreCopiedIntoTheIconsFolderAndShown) {
    QTemporaryDir program, drugdje;
    // The fixture's folder is put back at the end, since the one set here is removed together with
    // the local QTemporaryDir.
    const QString staraMapa = framework::izvjestaj::reportEnvironment().programFolder;
    framework::izvjestaj::reportEnvironment().programFolder = program.path() + "/";
    QImage ikona(32, 32, QImage::Format_RGB32);
    ikona.fill(Qt::red);
    ASSERT_TRUE(ikona.save(drugdje.path() + "/visa.bmp", "BMP"));
    // Where the file system tells capitals apart, this is a second file beside visa.bmp, so a
    // refusal below is about the name and not about a file that cannot be found.
    ASSERT_TRUE(ikona.save(drugdje.path() + "/VISA.BMP", "BMP"));
    auto& c = testsupport::connMain();
    c.Execute("DELETE FROM FakturiranjeKartice WHERE Naziv = 'Test slika'; INSERT INTO FakturiranjeKartice "
              "(Naziv) VALUES ('Test slika')");
    TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmFakturiranjeKartice"), {});
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.findChild<QPushButton*>("btnUcitajSlikaMala"));
    ASSERT_TRUE(f.findChild<QPushButton*>("btnUkloniKeksPaySlika"));
    ASSERT_TRUE(f.qMain->Locate("Naziv", "Test slika", {}));
    // False both when the column has no label of the name "img" plus the column and when the label
    // has no picture, so a true answer proves both.
    const auto prikazana = [&f](const char* stupac) {
        auto* img = f.findChild<QLabel*>(QString("img") + stupac);
        return img && !img->pixmap().isNull();
    };
    // The third argument stands in for the file dialog: it gets a text it ignores and returns the
    // chosen path. The rest of the loading runs as for a user.
    const auto ucitaj = [&f](const char* stupac, const QString& datoteka) {
        UcitajSlikuKartice(f, stupac, [datoteka](const QString&) { return datoteka; });
    };
    // "Ikone" does not exist yet at this point. The order matters: the folder is created after
    // this load, so the first picture meets the message and the later ones are copied.
    seam.answer(QMessageBox::Ok, "Provjerite da li postoji mapa " + program.path() + "/Ikone/");
    ucitaj("SlikaMala", drugdje.path() + "/visa.bmp");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(f.qMain->FieldByName("SlikaMala").AsString(), "visa.bmp");
    QDir(program.path()).mkpath("Ikone");
    ucitaj("KeksPaySlika", drugdje.path() + "/VISA.BMP");
    EXPECT_TRUE(f.qMain->FieldByName("KeksPaySlika").IsNull()) << "a name in capitals is not taken";
    ucitaj("KeksPaySlika", drugdje.path() + "/visa.bmp");
    EXPECT_TRUE(QFile::exists(program.path() + "/Ikone/visa.bmp"));
    EXPECT_TRUE(prikazana("KeksPaySlika"));
    f.dbnPC->Button(framework::nbPost)->click();
    // In SQL || gives NULL as soon as one side is NULL, so the comparison holds only if both
    // columns were saved.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT SlikaMala || '/' || KeksPaySlika FROM FakturiranjeKartice WHERE Naziv = "
                        "'Test slika'")
            .toString(),
        "visa.bmp/visa.bmp");
    // The row was just posted and nothing calls Edit here, yet the column changes: removing a
    // picture does not need the caller to open the row for editing first.
    UkloniSlikuKartice(f, "SlikaMala");
    EXPECT_TRUE(f.qMain->FieldByName("SlikaMala").IsNull());
    EXPECT_FALSE(prikazana("SlikaMala"));
    f.dbnPC->Button(framework::nbPost)->click();
    c.Execute("DELETE FROM FakturiranjeKartice WHERE Naziv = 'Test slika'");
    framework::izvjestaj::reportEnvironment().programFolder = staraMapa;
}

TEST_F(PostavkeForme, SavingTheSessionTillRefreshesTheMainWindow) {
    Postava p;
    testsupport::vlasnikVeze(p.c).Execute(
        "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, Oznaka, Naziv, PoslovnaJedinicaID, "
        "DefDokumentFakturiranjaID) VALUES ('" +
        p.ro + "', 2, 'Terasa', '" + p.pjA + "', '" + p.gotovinski + "')");
    // Postava's till has no booking document and the save rules demand one; without this the post
    // of "Šank" further down would be refused.
    testsupport::vlasnikVeze(p.c).Execute("UPDATE POSBlagajnaBlagajne SET DefDokumentFakturiranjaID = '" +
                                          p.gotovinski + "'");
    shell::TfrmMain glavni(false);
    // Makes till 1 the session's till. The match goes by the ID, as the number itself is changed
    // from 1 to 5 below and the session still follows it.
    glavni.radnoMjesto().DefaultPOSBlagajnaID = p.blagajna1;
    glavni.radnoMjesto().DefaultPOSBlagajna = 1;
    // The tills' register is the administrator's work: the window on his connection.
    framework::shellHooks().connMain = &testsupport::vlasnikVeze(p.c);
    TfrmPOSBlagajne f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSBlagajne"), p.ro);
    // Handed over before RunCreate and the saves; it is through this pointer that the till window
    // reaches the session's data.
    f.GlavniProzor = &glavni;
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();

    // Another till changes nothing in the session.
    ASSERT_TRUE(f.qMain->Locate("Naziv", "Terasa", {}));
    f.qMain->Edit();
    f.qMain->FieldByName("UkljuciTouchScreen").SetAsBoolean(true);
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    // The touch mode was switched on for "Terasa", so a false here shows that the save compared
    // the till with the session's before passing anything on.
    EXPECT_FALSE(glavni.radnoMjesto().DefaultPOSBlagajna_UkljuciTouchScreen);
    EXPECT_FALSE(glavni.actTouchScreen->isChecked());

    // The session's till: its number, touch mode and keypad size at once.
    ASSERT_TRUE(f.qMain->Locate("Naziv", "Šank", {}));
    f.qMain->Edit();
    f.qMain->FieldByName("Oznaka").SetAsString("5");
    f.qMain->FieldByName("UkljuciTouchScreen").SetAsBoolean(true);
    // Above the limit of 1, so normalising leaves it alone and the session must get exactly 1.2.
    f.qMain->FieldByName("KeybNumPad_zoom").SetAsString("1.2");
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    EXPECT_EQ(glavni.radnoMjesto().DefaultPOSBlagajna, 5);
    EXPECT_TRUE(glavni.radnoMjesto().DefaultPOSBlagajna_UkljuciTouchScreen);
    EXPECT_DOUBLE_EQ(glavni.radnoMjesto().DefaultPOSBlagajna_KeybNumPad_zoom, 1.2);
    EXPECT_TRUE(glavni.actTouchScreen->isChecked());
    EXPECT_TRUE(glavni.radnoMjesto().TouchScreen);
}

TEST_F(PostavkeForme, ClickingACaptionShowsItsSettingsHelp) {
    const struct {
        const char* klasa;
        const char* natpis;
        const char* pocetak;
        // The number of pieces left when the text is split at its breaks, which is one more than
        // the breaks; a break at the very end would count as a further, empty line.
        int redova;
    } slucajevi[] = {
        {"TfrmPOSBlagajne", "labFiskalnaOznakaBlagajne",
         "Fiskalna oznaka blagajne/naplatnog uređaja\r\nje broj", 5},
        {"TfrmPOSBlagajne", "labSirinaRedaZaIspisTXTRacuna", "Broj znakova u jednom redu", 6},
        {"TfrmPOSPrinteri", "labKodnaStranica", "Kodna stranica POS printera", 12},
        // the heading, its rule, "Moguće opcije:", the sixteen tokens each on a line of its own
        {"TfrmPOSPrinteri", "labEscKodLadice", "Vrsta ladice za novac i zvono", 20},
        {"TfrmPOSPrinteriA4", "labNazivPrintera", "Naziv printera\r\n", 12},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.natpis);
        // Neither RunCreate nor show is called: the captions and their help exist once the window
        // is constructed, so no table has to be opened.
        TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS(s.klasa), {});
        auto* natpis = f.findChild<QLabel*>(s.natpis);
        ASSERT_NE(natpis, nullptr);
        seam.answer(QMessageBox::Ok, s.pocetak);
        // The release alone is sent, straight to the label; that is the event the help answers to.
        QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(natpis, &klik);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_EQ(seam.lastText().split("\r\n").size(), s.redova);
    }
    // Reads the text left by the last row of the table, so the A4 printer's case has to stay last.
    EXPECT_TRUE(seam.lastText().contains("npr. \\\\Moj-PC\\printer\r\n"));
}

// Saving the A4 printer the session prints on gives the session its new name and its place in
// the printer list at once; another printer's row leaves the session as it was.
TEST_F(PostavkeForme, SavingTheSessionsA4PrinterRefreshesTheSession) {
    auto& c = testsupport::connMain();
    // The A4 printers' register opens only for a user with the settings right.
    testsupport::dajOpcePravo(QStringLiteral("Postavke"));
    c.Execute("DELETE FROM POSPrinteriA4");
    c.Execute("INSERT INTO POSPrinteriA4 (Oznaka, Naziv, NazivPrintera) VALUES (2, 'Ured', 'Stari A4'), "
              "(5, 'Skladište', 'Skladište A4')");
    testsupport::FakeRawPrinter printer;
    // The order counts: "Ured Laser" is second in the list, so its index is 1, the value expected
    // at the end.
    shell::PostaviRawPrintere({{"Skladište A4", printer.uri()}, {"Ured Laser", printer.uri()}});
    shell::TfrmMain glavni(false);
    glavni.radnoMjesto().OznakaA4Printera = 2;
    glavni.radnoMjesto().NazivA4Printera = "Stari A4";
    // -1 stands for a printer that is not in the list, as is true of "Stari A4" here.
    glavni.radnoMjesto().IndexA4Printera = -1;
    // The register window knows nothing of the main window and reports a saved printer through
    // this hook, which passes on whether it is an A4 printer, its number and its name.
    framework::shellHooks().PrinterSpremljen = [&glavni](bool a4, int oznaka, const QString& naziv) {
        glavni.PrinterSpremljen(a4, oznaka, naziv);
    };
    TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSPrinteriA4"), {});
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate("Oznaka", 5, {}));
    f.qMain->Edit();
    f.qMain->FieldByName("Naziv").SetAsString("Skladište 2");
    f.dbnPC->Button(framework::nbPost)->click();
    // Row 5 was saved, but the session prints on number 2, so both its name and its index stay.
    EXPECT_EQ(glavni.radnoMjesto().NazivA4Printera, "Stari A4");
    EXPECT_EQ(glavni.radnoMjesto().IndexA4Printera, -1);

    ASSERT_TRUE(f.qMain->Locate("Oznaka", 2, {}));
    f.qMain->Edit();
    f.qMain->FieldByName("NazivPrintera").SetAsString("Ured Laser");
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    EXPECT_EQ(glavni.radnoMjesto().NazivA4Printera, "Ured Laser");
    EXPECT_EQ(glavni.radnoMjesto().IndexA4Printera, 1);
    // The hook holds a reference to glavni, which ends with this test body, before TearDown runs;
    // the empty function keeps a later call from reaching it.
    framework::shellHooks().PrinterSpremljen = [](bool, int, const QString&) {};
}
