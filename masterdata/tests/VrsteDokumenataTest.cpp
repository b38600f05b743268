// Document kinds: the till's fiscal mark, the kinds whose name and class stay fixed, the save
// checks, and the register as a user drives it (the cash-invoice kind given its mark, a new
// kind with its partner status and untouched direction flags stored as false).
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "masterdata/Modul.h"
#include "masterdata/PravilaVrsteDokumenta.h"
#include "masterdata/TfrmRTF2HTMLEditor.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace framework;

namespace {

// Adds RETURNING to an INSERT and gives back the key of the new row, which the tests need for
// links between kinds and for reading a row again.
QString idVrsteDokumenata(const QString& sql) {
    return db().ExecuteScalar(sql + " RETURNING ID").toString();
}

// Finds a class by its exact name. Should two classes share the name, the ordering makes each call
// return the same one; an empty text means there is none, and SetUp relies on that.
QString klasa(const QString& naziv) {
    return db()
        .ExecuteScalar("SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = " + rtl::QuotedStr(naziv) +
                       " ORDER BY ID LIMIT 1")
        .toString();
}

// Keeps the tests' own rows apart by the name prefix 'Test V' and owns the register's window, so
// that a test which stops halfway still leaves neither rows nor a window to the next one.
class VrsteDokumenata : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = shellHooks();
        h.connMain = &db();
        // Also removes what an interrupted run left behind. The kinds go before the classes
        // because a kind refers to its class through KlasaID.
        db().Execute("DELETE FROM FakturiranjeDokumenti WHERE Naziv LIKE 'Test V%';"
                     "DELETE FROM FakturiranjeKlaseDokumenata WHERE Naziv LIKE 'Test V%'");
        // Adds a class only when the database lacks it, so shipped classes are used as they are.
        // These names are outside the prefix and stay after the test.
        for (const char* k : {"Prodaja", "Gotovinski računi", "Izdatnice", "Inventurne izdatnice"})
            if (klasa(k).isEmpty())
                idVrsteDokumenata(
                    QString("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja, Skladisno) VALUES (%1, "
                            "1, 1)")
                        .arg(rtl::QuotedStr(QString::fromUtf8(k))));
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        if (form) {
            // A test that failed in the middle of an edit leaves the record open. The answer is
            // queued before Cancel, which may ask about the unsaved change, and Guard wraps the
            // call so that the clean-up goes on.
            if (ado::InEditModes(form->qMain->State())) {
                seam.answer(QMessageBox::No);
                Guard([this] { form->qMain->Cancel(); });
            }
            delete form.data();
        }
        // Runs once the window is gone, so no open record still refers to the rows being deleted.
        db().Execute("DELETE FROM FakturiranjeDokumenti WHERE Naziv LIKE 'Test V%'");
        testsupport::postaviNeutralneKuke();
    }
    // Types into the edit bound to a column, found by the name "edt" plus the column. The old text
    // is selected first, so the new one replaces it, and UpdateRecord passes it to the dataset
    // without the focus having to leave. The assertion only ends this helper, not the test that
    // called it.
    void type(const QString& field, const QString& text) {
        auto* e = form->findChild<TDBEdit*>("edt" + field);
        ASSERT_TRUE(e) << field.toStdString();
        e->setFocus();
        e->selectAll();
        e->insert(text);
        e->UpdateRecord();
    }
    testsupport::ScriptedDialogs seam;
    // Becomes null by itself when the window is destroyed elsewhere, so TearDown cannot delete it
    // twice.
    QPointer<masterdata::TfrmSkladisnoDokumenti> form;
};

// The mark is judged as text: blanks around it and leading zeros are accepted (" 101 ", "0001"),
// while an empty mark, a sign, a decimal point or a letter is refused. An empty mark is refused
// only here; the save check lets a kind without one through.
TEST(PravilaVrsteDokumenta, FiscalMarkIsAWholeNumberFrom1To999) {
    const struct {
        const char* oznaka;
        bool ispravna;
    } slucajevi[] = {{"1", true},   {"999", true},  {" 101 ", true}, {"0", false}, {"1000", false},
                     {"-5", false}, {"12a", false}, {"1.5", false},  {"", false},  {"0001", true}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(masterdata::PravilaVrsteDokumenta::IspravnaFiskalnaOznaka(s.oznaka), s.ispravna)
            << s.oznaka;
}

// In the sales class any name is protected; in the stock classes class and name count together.
// "Inventurni manjak" is held among the Inventurne izdatnice but free among the Primke, and
// "Početno stanje" is held among the Inventurne primke but free in a Prijemni list.
TEST(PravilaVrsteDokumenta, ProtectedKindsAreTheStockActionsOnes) {
    const struct {
        const char* klasa;
        const char* naziv;
        bool zasticena;
    } slucajevi[] = {
        {"Prodaja", "Bilo koji", true},
        {"Inventurne izdatnice", "Inventurni manjak", true},
        {"Inventurne izdatnice", "Moj manjak", false},
        {"Inventurne primke", "Početno stanje", true},
        {"Izdatnice", "Otpis", true},
        {"Izdatnice", "Moj otpis", false},
        {"Primke", "Temeljnica ulaza", true},
        {"Primke", "Inventurni manjak", false},
        {"Prijemni list", "Početno stanje", false},
        {"Inventurne izdatnice", "Otpis", true},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(masterdata::PravilaVrsteDokumenta::ZasticenaVrsta(QString::fromUtf8(s.klasa),
                                                                    QString::fromUtf8(s.naziv)),
                  s.zasticena)
            << s.klasa << "/" << s.naziv;
}

// Every kind a stock action opens by name is held in the class a new installation ships it in.
TEST_F(VrsteDokumenata, TheShippedKindsTheStockActionsOpenAreProtected) {
    // These names have to match the shipped rows letter for letter, and the class is read from the
    // database rather than written here. Moving a kind to another class, or dropping a pair from
    // the rule, fails the test.
    for (const char* naziv : {"Početno stanje", "Inventurni višak", "Temeljnica ulaza", "Inventurni manjak",
                              "Temeljnica izlaza", "Kalo, rasap, lom", "Rashod", "Otpis"}) {
        // Gives NULL when the kind is missing and, because of the inner join, also when it has no
        // class.
        const QVariant k = db().ExecuteScalar(
            "SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k "
            "ON k.ID = d.KlasaID WHERE d.Naziv = " +
            rtl::QuotedStr(QString::fromUtf8(naziv)));
        ASSERT_FALSE(k.isNull()) << naziv << " ships with its class";
        EXPECT_TRUE(masterdata::PravilaVrsteDokumenta::ZasticenaVrsta(k.toString(), QString::fromUtf8(naziv)))
            << naziv << " in " << k.toString().toStdString();
    }
}

TEST_F(VrsteDokumenata, SaveChecksInTheirOrder) {
    const QString gotovinski = klasa("Gotovinski računi");
    // The mark is stored with a leading blank and the records below carry it with a trailing one
    // or none, so a duplicate is found only if both sides are trimmed.
    const QString a = idVrsteDokumenata(
        "INSERT INTO FakturiranjeDokumenti (Naziv, FiskalnaOznakaBlagajne) VALUES ('Test V a', ' 917')");
    masterdata::PravilaVrsteDokumenta pravila(db());
    // A key no row has, standing for a kind not yet saved.
    const QString novi = "{5a1c1b52-0c5e-4a4e-9c3e-000000000002}";
    const struct {
        const char* naziv;
        // Only the columns that matter to the case are given; a missing one counts as not filled.
        // Each record breaks one rule at most, so the expected refusal does not hang on which
        // check runs first.
        masterdata::Zapis zapis;
        const char* pocetak; // the start of the refusal; empty when saved
    } slucajevi[] = {
        {"no mark", {{"ID", novi}}, ""},
        {"mark out of range",
         {{"ID", novi}, {"FiskalnaOznakaBlagajne", "1000"}},
         "Fiskalna oznaka blagajne/naplatnog uređaja\r\nje broj"},
        {"mark of another kind, trimmed",
         {{"ID", novi}, {"FiskalnaOznakaBlagajne", "917 "}},
         "Fiskalna oznaka blagajne/naplatnog uređaja\r\nveć postoji"},
        {"its own mark", {{"ID", a}, {"FiskalnaOznakaBlagajne", "917"}}, ""},
        {"production record without its issue kind",
         {{"ID", novi}, {"ZapisnikOProizvodnji", "1"}},
         "Niste upisali izdatnicu repromaterijala."},
        {"accompanying document of the cash class",
         {{"ID", novi}, {"FiskalizirajKaoPrateciDokument", "1"}, {"KlasaID", gotovinski}},
         "Dokument koji se fiskalizira kao prateći ne može imati klasu Gotovinski računi."},
    };
    for (const auto& s : slucajevi) {
        const masterdata::Greska g = pravila.ProvjeriSpremanje(s.zapis);
        // Only the start of the text is compared. The two refusals about the mark share their
        // first line, so the expected start reaches into the second, where they differ.
        if (*s.pocetak) {
            EXPECT_TRUE(g.redak.startsWith(QString::fromUtf8(s.pocetak)))
                << s.naziv << ": " << g.redak.toStdString();
        } else {
            EXPECT_EQ(g.redak, "") << s.naziv;
        }
    }
    // The record's own key is left out of the search: 917 is taken for a new kind, but not for the
    // kind that holds it, which could otherwise never be saved again.
    EXPECT_TRUE(pravila.PostojiFiskalnaOznakaBlagajne("917", novi));
    EXPECT_FALSE(pravila.PostojiFiskalnaOznakaBlagajne("917", a));
}

TEST_F(VrsteDokumenata, RegisterGivesTheCashKindItsMarkAndSavesANewKind) {
    // The window is created by its name through the registry, after the module has registered its
    // forms, so the registration is tested along with the window.
    FormRegistry registry;
    masterdata::registriraj(registry);
    ASSERT_TRUE(registry.hasForm("TfrmSkladisnoDokumenti"));
    // Starts without a fiscal mark; the mark is typed in the window later.
    const QString gotovinski =
        idVrsteDokumenata("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID) VALUES "
                          "('Test V gotovinski', 'TVG', " +
                          rtl::QuotedStr(klasa("Gotovinski računi")) + ")");
    // Holds mark 918, which the first attempt to save will collide with, and has no partner
    // status, which the last steps need.
    const QString drugi =
        idVrsteDokumenata("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, FiskalnaOznakaBlagajne) VALUES "
                          "('Test V drugi', " +
                          rtl::QuotedStr(klasa("Prodaja")) + ", '918')");
    // Links the first kind to the second as its initial document, so that the lookups have a name
    // to show.
    db().Execute("UPDATE FakturiranjeDokumenti SET GeneriranjeNovogDokumentaDefDokumentID = " +
                 rtl::QuotedStr(drugi) + " WHERE ID = " + rtl::QuotedStr(gotovinski));
    FormArgs args;
    args.Modul = "Prodaja";
    // The cast gives null for a window of another type. With no parent, the window belongs to the
    // fixture from here on, and TearDown deletes it even when a later assertion ends the test.
    form = qobject_cast<masterdata::TfrmSkladisnoDokumenti*>(
        registry.create("TfrmSkladisnoDokumenti", nullptr, args));
    ASSERT_TRUE(form);
    form->show();
    // Collected only for the failure message: if the dataset did not open, the notices shown
    // meanwhile say why.
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    ASSERT_TRUE(form->qMain->Active()) << poruke.join(" | ").toStdString();
    EXPECT_TRUE(form->windowTitle().endsWith("Dokumenti"));
    EXPECT_EQ(testsupport::VidljiviStupci(*form->grdMain), QStringList{"Naziv"});
    EXPECT_TRUE(form->gbVrsta->isEnabled()); // the suite works as the database owner
    ASSERT_TRUE(form->qMain->Locate("Naziv", "Test V gotovinski", {}));
    // The initial document of a generated charge shows on the purchasing and the service page.
    for (const char* ime :
         {"edtGeneriranjeNovogDokumentaDefDokumentID", "edtServisGeneriranjeNovogDokumentaDefDokumentID"}) {
        // Both controls show the same column, and they show the linked kind's name, not its key.
        auto* e = form->findChild<framework::TKWLookupEdit*>(ime);
        ASSERT_TRUE(e) << ime;
        EXPECT_EQ(e->text(), "Test V drugi") << ime;
    }
    form->qMain->Edit();
    type("FiskalnaOznakaBlagajne", "918");
    // Queued before the click, because the notice opens inside it and the test could not answer
    // afterwards.
    seam.answer(QMessageBox::Ok, "već postoji sa istom oznakom");
    form->dbnPC->Button(nbPost)->click();
    // The refused save leaves the record open with what was typed, so the mark can be corrected at
    // once; 919 is free and goes through.
    EXPECT_TRUE(ado::InEditModes(form->qMain->State()));
    type("FiskalnaOznakaBlagajne", "919");
    form->dbnPC->Button(nbPost)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Read from the table, not from the window, to show that the value was really written.
    EXPECT_EQ(db().ExecuteScalar("SELECT FiskalnaOznakaBlagajne FROM FakturiranjeDokumenti WHERE ID = " +
                                 rtl::QuotedStr(gotovinski))
                  .toString(),
              "919");
    form->pcUnos->setCurrentWidget(form->findChild<QWidget*>("tsFiskalizacija"));
    testsupport::SlikaProzora(*form, "maticni-vrste-dokumenata.png");

    // A new kind: the partner status stored by its column name, the direction flags left
    // untouched stored as false.
    form->dbnCommand->Button(nbInsert)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    EXPECT_TRUE(form->gbVrsta->isEnabled());
    type("Naziv", "Test V novi");
    // The class is set through the dataset field, while the name goes through its edit and the
    // status through the combo box.
    form->qMain->FieldByName("KlasaID").SetAsString(klasa("Prodaja"));
    // The list shows "Proizvođač" while the column gets "Proizvodjac", so the text shown and the
    // value stored must not be swapped for one another.
    form->cmbStatus->setCurrentIndex(form->cmbStatus->findText(QString::fromUtf8("Proizvođač")));
    form->dbnPC->Button(nbPost)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // In SQL a NULL in a concatenation makes the whole result NULL, so the five zeros prove that
    // each flag was stored as false and none was left empty.
    EXPECT_EQ(
        db().ExecuteScalar(
                "SELECT InitStatusPoslovnogPartnera || '|' || Ulazni || Izlazni || Dugovni || "
                "Potrazni || InterniPrijemniList FROM FakturiranjeDokumenti WHERE Naziv = 'Test V novi'")
            .toString(),
        "Proizvodjac|00000");
    // Moving to a kind without a status shows the empty item.
    ASSERT_TRUE(form->qMain->Locate("Naziv", "Test V drugi", {}));
    // Index 0 is the empty item. Without a reset on moving, the status of the kind saved just
    // before would stay on show.
    EXPECT_EQ(form->cmbStatus->currentIndex(), 0);
    // Going back checks the other direction: the stored value is turned into its shown text again.
    ASSERT_TRUE(form->qMain->Locate("Naziv", "Test V novi", {}));
    EXPECT_EQ(form->cmbStatus->currentText(), QString::fromUtf8("Proizvođač"));
}

// Checks the stripping first on plain text, then through the editor, whose content comes out as a
// fragment that can be put into another page.
TEST(RTF2HTMLEditor, FragmentWithoutItsWrapper) {
    // Covers tags in capitals, a body with attributes and line breaks around the content, which go
    // with the wrapper. Text without a wrapper comes back unchanged.
    const struct {
        const char* ulaz;
        const char* izlaz;
    } slucajevi[] = {
        {"<HTML><BODY bgcolor=\"#fff\"><P>Tekst</P></BODY></HTML>", "<P>Tekst</P>"},
        {"<html>\r\n<body>\r\n<b>a</b>\r\n</body>\r\n</html>\r\n", "<b>a</b>"},
        {"<p>bez omotača</p>", "<p>bez omotača</p>"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(masterdata::HtmlBezOmotaca(QString::fromUtf8(s.ulaz)), QString::fromUtf8(s.izlaz))
            << s.ulaz;
    masterdata::TfrmRTF2HTMLEditor e(nullptr);
    e.Editor->setHtml("<p><b>Podebljano</b></p>");
    const QString html = e.RtfToHTML();
    EXPECT_FALSE(html.contains("<body", Qt::CaseInsensitive));
    EXPECT_FALSE(html.contains("<html", Qt::CaseInsensitive));
    EXPECT_TRUE(html.contains("Podebljano"));
    // Qt writes bold text as a font-weight style rather than a b tag, so either form is accepted.
    EXPECT_TRUE(html.contains("font-weight") || html.contains("<b>"));
    e.Editor->clear();
    // An empty QTextEdit still produces a whole HTML document, so the empty text has to come from
    // RtfToHTML itself.
    EXPECT_EQ(e.RtfToHTML(), "");
}

} // namespace
