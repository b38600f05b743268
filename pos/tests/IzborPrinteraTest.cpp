// The session's printers at start-up: the number a switch gives, when the choice dialog is
// shown (number 0, unknown or not a number) and when not (a known number, no switch), and the
// dialog itself (no printers, nothing chosen, a printer chosen and logged).
#include "pos/postavke/IzborPrintera.h"
#include "IsporuceniRedoviBlagajne.h"
#include "framework/ShellHooks.h"
#include "shell/CommandLine.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(IzborPrintera, SwitchGivesTheNumber) {
    const struct {
        QStringList argumenti;
        int broj;
    } slucajevi[] = {
        {{"/A4", "printer", "oznaka=3", "/x"}, 3},
        {{"/A4", "printer", "oznaka=0"}, 0},
        {{"/A4", "printer", "oznaka=abc"}, 0},
        {{"/A4", "printer", "oznaka=1234567"}, 12345}, // five characters at most
        {{"/POS", "printer", "oznaka=3"}, -1},         // another switch
        {{}, -1},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(
            pos::postavke::BrojPrinteraIzPrekidaca(shell::CommandLine(s.argumenti), "/A4 printer oznaka="),
            s.broj)
            << s.argumenti.join(' ').toStdString();
}

TEST(IzborPrintera, DialogOnlyForANumberThatNamesNoPrinter) {
    auto& c = testsupport::connMain();
    // The office's A4 printer, added by the administrator in its register.
    ASSERT_FALSE(
        postest::spremiURegistarPOS("TfrmPOSPrinteriA4", {{"Oznaka", 3}, {"Naziv", "Ured"}}).isEmpty());
    const struct {
        int broj;
        bool dijalog;
        int rezultat;
    } slucajevi[] = {{3, false, 3}, {4, true, 7}, {0, true, 7}, {-1, false, 0}};
    for (const auto& s : slucajevi) {
        bool pitan = false;
        EXPECT_EQ(pos::postavke::PrinterPriPokretanju(c, true, s.broj,
                                                      [&] {
                                                          pitan = true;
                                                          return 7;
                                                      }),
                  s.rezultat)
            << s.broj;
        EXPECT_EQ(pitan, s.dijalog) << s.broj;
    }
}

TEST(IzborPrintera, DialogChoosesByNumberAndLogsIt) {
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    auto& c = testsupport::connMain();
    // The administrator removes the receipt printer a new installation ships ("POS printer",
    // mark 1) in the printers' register: none is left.
    ASSERT_TRUE(postest::obrisiURegistruPOS("TfrmPOSPrinteri", "Oznaka", 1));
    {
        pos::postavke::TfrmIzborPOSPrintera prazno(nullptr, c);
        seam.answer(QMessageBox::Ok, "Nisu definirani POS printeri u matičnim podacima.");
        EXPECT_FALSE(prazno.Pripremi());
        EXPECT_EQ(seam.pendingAnswers(), 0);
    }
    // Then adds the bar's and the kitchen's.
    ASSERT_FALSE(
        postest::spremiURegistarPOS("TfrmPOSPrinteri", {{"Oznaka", 2}, {"Naziv", "Šank"}}).isEmpty());
    ASSERT_FALSE(
        postest::spremiURegistarPOS("TfrmPOSPrinteri", {{"Oznaka", 5}, {"Naziv", "Kuhinja"}}).isEmpty());
    QStringList aktivnosti;
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                                 const QString& akcija, const QString& podatak) {
        aktivnosti << QStringList{modul, forma, akcija, podatak}.join('|');
    };
    pos::postavke::TfrmIzborPOSPrintera d(nullptr, c);
    ASSERT_TRUE(d.Pripremi());
    EXPECT_EQ(d.cmbNaziv->count(), 2);
    d.btnIzaberi->click(); // nothing typed: nothing chosen
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.FOznakaPosPrintera, 0);
    d.cmbNaziv->activated(1);
    EXPECT_EQ(d.edtOznaka->text(), "5");
    d.btnIzaberi->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.FOznakaPosPrintera, 5);
    EXPECT_EQ(aktivnosti,
              QStringList{"POS blagajna|Izbor POS printera|Obavljen izbor POS printera|Printer: 5"});
    testsupport::postaviNeutralneKuke();
}
