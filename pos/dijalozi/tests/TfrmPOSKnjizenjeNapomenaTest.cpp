// The item note: Cancel after typing brings the note back, OK keeps the text and is logged,
// and the text never outgrows the item's column.
#include "pos/dijalozi/TfrmPOSKnjizenjeNapomena.h"

#include "framework/ShellHooks.h"
#include "testsupport/NeutralneKuke.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Collects activity entries as module|form|action, so a test can compare the whole log in one go.
class NapomenaStavke : public ::testing::Test {
protected:
    QStringList zapisano;
    void SetUp() override {
        framework::shellHooks().UpisiAktivnost =
            [this](const QString&, const QString& modul, const QString& forma, const QString& akcija,
                   const QString&) { zapisano << modul + "|" + forma + "|" + akcija; };
    }
    // The hook is global and its lambda holds this fixture, so it has to be replaced before the
    // fixture is destroyed; a later entry would otherwise write into a dead list.
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
};

// Two dialogs are built but only the first is shown, and it is cancelled: the log expects one
// access entry and a single update, the one from OK.
TEST_F(NapomenaStavke, CancelBringsTheOldNoteBackAndOkKeepsTheNewOne) {
    pos::dijalozi::TfrmPOSKnjizenjeNapomena odustani;
    odustani.Postavi("bez leda");
    odustani.show();
    QApplication::processEvents();
    odustani.dbmNapomena->setPlainText("s ledom");
    odustani.btnOdustani->click();
    EXPECT_EQ(odustani.result(), framework::mrCancel);
    EXPECT_EQ(odustani.Napomena(), "bez leda");

    pos::dijalozi::TfrmPOSKnjizenjeNapomena potvrdi;
    potvrdi.Postavi("bez leda");
    potvrdi.dbmNapomena->setPlainText("s ledom");
    potvrdi.btnPotvrdi->click();
    EXPECT_EQ(potvrdi.result(), framework::mrOk);
    EXPECT_EQ(potvrdi.Napomena(), "s ledom");
    EXPECT_EQ(zapisano, (QStringList{"POS blagajna|Napomena uz stavku|Pristup",
                                     "POS blagajna|Napomena uz stavku|Ažuriranje"}));
}

// The 250 typed characters must exceed kNajviseZnakova; if the column is widened past that, the
// test has to type more.
TEST_F(NapomenaStavke, TextIsCutToTheColumnsWidth) {
    pos::dijalozi::TfrmPOSKnjizenjeNapomena d;
    d.dbmNapomena->setPlainText(QString(250, 'a'));
    EXPECT_EQ(d.Napomena().size(), pos::dijalozi::TfrmPOSKnjizenjeNapomena::kNajviseZnakova);
}

} // namespace
