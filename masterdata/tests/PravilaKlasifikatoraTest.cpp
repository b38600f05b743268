// The classifiers' register on save: the quick-access letter unique among the classifiers (an
// empty one stored as none), and the background colour from the colour picker.
#include "masterdata/PravilaKlasifikatora.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBColorBox.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// Compared whole, line break included, both with what ProvjeriBrziPristup returns and with the
// text of the register's dialog, so the two must stay the same string.
const QString kZauzeto = "Oznaka za brzi pristup je već iskorištena.\r\nUpišite drugu oznaku.";

// Works on rows whose Oznaka begins with TBP, which keeps the clean-up away from other
// classifiers. The tests of the check and of the database need just the two rows; the form exists
// only after otvori().
class PravilaKlasifikatora : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows left by an interrupted run would still hold the letter P and make the inserts below
        // fail.
        db().Execute("DELETE FROM FakturiranjeKlasifikatori WHERE Oznaka LIKE 'TBP%'");
        sPrvim = novi("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, BrziPristup) VALUES ('TBP1', "
                      "'Pića', 'P')");
        bez = novi("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('TBP2', 'Hrana')");
    }
    void TearDown() override {
        if (forma) {
            // A test that stops halfway can leave the row in edit. The answer No is scripted
            // before Cancel, so a question asked on the way out finds it waiting. The form goes
            // before the rows it shows are deleted.
            if (ado::InEditModes(forma->qMain->State())) {
                seam.answer(QMessageBox::No);
                framework::Guard([this] { forma->qMain->Cancel(); });
            }
            delete forma.data();
        }
        db().Execute("DELETE FROM FakturiranjeKlasifikatori WHERE Oznaka LIKE 'TBP%'");
        testsupport::postaviNeutralneKuke();
    }
    // The neutral hooks are set first, so the connection and the granted module right put in after
    // them stand. The window is made active because a widget in an inactive window does not get
    // the focus, and the register test asks for hasFocus().
    TfrmSifarnik& otvori() {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        seam.allowUnscriptedNotices(true);
        forma = new TfrmSifarnik(nullptr, "Prodaja", *NadjiSifarnik("TfrmFakturiranjeKlasifikatori"));
        forma->RunCreate();
        forma->show();
        QApplication::setActiveWindow(forma);
        return *forma;
    }
    // Types over the whole old text, then hands the field to the record with UpdateRecord, as no
    // later change of focus is relied on. ASSERT_TRUE leaves only this helper: a missing edit
    // fails the test, but the caller runs on.
    void upisi(const QString& stupac, const QString& tekst) {
        auto* e = forma->findChild<framework::TDBEdit*>("edt" + stupac);
        ASSERT_TRUE(e) << stupac.toStdString();
        e->setFocus();
        e->selectAll();
        e->insert(tekst);
        e->UpdateRecord();
    }
    void spremi() { forma->dbnPC->Button(framework::nbPost)->click(); }
    // The coalesce tells a stored NULL from an empty string: '<null>' is the first, an empty
    // result would be the second.
    static QString slovo(const QString& oznaka) {
        return tekst(
            "SELECT coalesce(BrziPristup, '<null>') FROM FakturiranjeKlasifikatori WHERE Oznaka = '" +
            oznaka + "'");
    }

    QString sPrvim, bez;
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmSifarnik> forma;
};

// The last argument is the classifier being saved. P passes for sPrvim because that row itself
// holds it, and is refused for bez and for a new row with no ID yet. Case and surrounding blanks
// do not make another letter.
TEST_F(PravilaKlasifikatora, ALetterAnotherClassifierHasIsRefusedWhateverItsCase) {
    const struct {
        const char* slovo;
        QString id;
        bool odbijeno;
    } slucajevi[] = {
        {"P", bez, true},  {"p", bez, true}, {" P ", bez, true}, {"P", sPrvim, false},
        {"K", bez, false}, {"", bez, false}, {"  ", bez, false}, {"P", {}, true},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(ProvjeriBrziPristup(db(), c.slovo, c.id), c.odbijeno ? kZauzeto : QString())
            << "'" << c.slovo << "' " << c.id.toStdString();
}

// Two workstations saving at once both pass the register's check: the database keeps the
// letters apart itself, in either case, while any number of classifiers have none.
TEST_F(PravilaKlasifikatora, TheDatabaseRefusesASecondClassifierWithTheSameLetter) {
    // Inserts directly, past the register's check, and writes an empty letter as the NULL literal.
    // Inside this test it hides the fixture's helper of the same name.
    const auto upisi = [](const QString& oznaka, const QString& slovo) {
        db().Execute("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, BrziPristup) VALUES ('" + oznaka +
                     "', 'Još jedan', " + (slovo.isEmpty() ? QString("NULL") : "'" + slovo + "'") + ")");
    };
    for (const char* slovo : {"P", "p"})
        EXPECT_THROW(upisi("TBP9", slovo), std::exception) << slovo;
    EXPECT_NO_THROW(upisi("TBP8", {}));
    EXPECT_NO_THROW(upisi("TBP7", "Q"));
    // The two are TBP2 from SetUp and TBP8; TBP7 has Q, and neither attempt at TBP9 left a row.
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeKlasifikatori WHERE Oznaka LIKE 'TBP%' AND BrziPristup "
                    "IS NULL"),
              "2");
}

// A letter in use is refused on its own page with the focus in it and the row still edited;
// a blank letter is stored as none, so two classifiers without one are saved, and the colour
// chosen is stored with the row.
TEST_F(PravilaKlasifikatora, TheRegisterRefusesALetterInUseAndStoresABlankOneAsNone) {
    TfrmSifarnik& f = otvori();
    auto* boja = f.findChild<framework::TDBColorBox*>("edtBojaPozadineKlasifikatora");
    ASSERT_TRUE(boja);
    EXPECT_FALSE(boja->isEnabled());
    ASSERT_TRUE(f.qMain->Locate("Oznaka", "TBP2", {}));
    f.qMain->Edit();
    EXPECT_TRUE(boja->isEnabled());
    upisi("BrziPristup", "p");
    boja->setCurrentIndex(boja->findData("clLime"));
    // In Qt setCurrentIndex does not emit activated, which is the signal of a user's choice, so it
    // is emitted by hand.
    emit boja->activated(boja->currentIndex());
    // Leaves the letter's page before saving, so the checks below prove that the refusal itself
    // turns back to it.
    f.pcUnos->setCurrentIndex(f.pcUnos->count() - 1);
    spremi();
    EXPECT_EQ(seam.lastText(), kZauzeto);
    EXPECT_EQ(f.qMain->State(), ado::dsEdit);
    EXPECT_EQ(slovo("TBP2"), "<null>");
    QWidget* polje = f.findChild<QWidget*>("edtBrziPristup");
    EXPECT_TRUE(polje->hasFocus());
    EXPECT_TRUE(f.pcUnos->currentWidget()->isAncestorOf(polje));

    // The same edit goes on after the refusal, so the colour chosen before it must still be there
    // when this save succeeds.
    upisi("BrziPristup", " ");
    spremi();
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse);
    EXPECT_EQ(slovo("TBP2"), "<null>");
    EXPECT_EQ(tekst("SELECT BojaPozadineKlasifikatora FROM FakturiranjeKlasifikatori WHERE Oznaka = 'TBP2'"),
              "clLime");
    EXPECT_FALSE(boja->isEnabled());

    // A second classifier without a letter, and one that takes a free letter.
    f.qMain->Append();
    upisi("Oznaka", "TBP3");
    upisi("Naziv", "Voće");
    spremi();
    f.qMain->Append();
    upisi("Oznaka", "TBP4");
    upisi("Naziv", "Povrće");
    upisi("BrziPristup", "V");
    spremi();
    // TBP1 was inserted by SQL without a colour and shows a dash; TBP3 and TBP4 were added in the
    // form with no colour picked and come out as clWhite.
    EXPECT_EQ(tekst("SELECT string_agg(Oznaka || ':' || coalesce(BrziPristup, '-') || ':' || "
                    "coalesce(BojaPozadineKlasifikatora, '-'), ' ' ORDER BY Oznaka) FROM "
                    "FakturiranjeKlasifikatori WHERE Oznaka LIKE 'TBP%'"),
              "TBP1:P:- TBP2:-:clLime TBP3:-:clWhite TBP4:V:clWhite");
}

} // namespace
