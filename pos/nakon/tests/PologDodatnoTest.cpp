// The cash float of a till on a date: the euro and kuna split of the changeover days at the
// fixed rate, the confirmation's warnings, and the dialog driven like a cashier would.
#include "pos/nakon/PologDodatno.h"
#include "../../tests/IsporuceniRedoviBlagajne.h"
#include "framework/Poruke.h"
#include "pos/nakon/TfrmPologBlagajneDodatno.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>

namespace {

constexpr double kTecaj = 7.5345;
const QString kUpozorenjePodjele = "POZOR!\r\nProvjerite upisani iznos pologa u eurima!\r\n\r\nUkupan polog: "
                                   "%1\r\n\r\nŽelite nastaviti s takvim "
                                   "iznosima?";

TEST(PologDodatno, BeforeTheEuroTheKunaAndEuroPartsFollowEachOtherAtTheFixedRate) {
    pos::nakon::PologDodatno p(100, QDate(2022, 12, 31), kTecaj);
    EXPECT_TRUE(p.PrikaziPodjelu());
    EXPECT_EQ(p.PologEUR(), 100);
    EXPECT_EQ(p.PologHRK(), 0);
    // 150,69 kn = 20,00 €; 50 € left of 100 = 376,725 kn, to the cent 376,73.
    p.PostaviHRK(150.69);
    EXPECT_DOUBLE_EQ(p.PologEUR(), 80.00);
    p.PostaviEUR(50);
    EXPECT_DOUBLE_EQ(p.PologHRK(), 376.73);
    EXPECT_EQ(p.UpozorenjePodjele(), "");
    EXPECT_EQ(p.UpozorenjeMinusa(), "");
    // Without a rate nothing is divided by it.
    pos::nakon::PologDodatno bez(100, QDate(2022, 12, 31), 0);
    bez.PostaviHRK(150.69);
    EXPECT_EQ(bez.PologEUR(), 100);
}

TEST(PologDodatno, WhatTheDateShowsComputesAndWarns) {
    const struct {
        const char* naziv;
        QDate datum;
        double noviPolog;
        bool prikazi, racuna;
        double eur;
        QString podjela, minus;
    } slucajevi[] = {
        // The hidden euro part of the changeover still holds the first float and is checked.
        {"10.1.2023", QDate(2023, 1, 10), 90, false, true, 100, kUpozorenjePodjele.arg("90,00"), ""},
        {"14.1.2023 bez promjene", QDate(2023, 1, 14), 100, false, true, 100, "", ""},
        {"20.1.2023", QDate(2023, 1, 20), 90, false, false, 0, "", ""},
        {"minus", QDate(2024, 5, 2), -5, false, false, 0, "",
         "POZOR!\r\nNeki iznosi su u minusu!\r\n\r\nŽelite nastaviti s takvim iznosom pologa u minusu?"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        pos::nakon::PologDodatno p(100, s.datum, kTecaj);
        p.PostaviPolog(s.noviPolog);
        EXPECT_EQ(p.PrikaziPodjelu(), s.prikazi);
        EXPECT_EQ(p.RacunaPodjelu(), s.racuna);
        EXPECT_EQ(p.PologEUR(), s.eur);
        EXPECT_EQ(p.UpozorenjePodjele(), s.podjela);
        EXPECT_EQ(p.UpozorenjeMinusa(), s.minus);
    }
    // After the changeover a kuna part moves nothing.
    pos::nakon::PologDodatno kasno(100, QDate(2023, 1, 20), kTecaj);
    kasno.PostaviHRK(50);
    EXPECT_EQ(kasno.PologEUR(), 0);
}

class PologDijalog : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;

    // The shipped rates: the euro shown in kuna through 2023 at 7,5345.
    void SetUp() override {
        postest::isporuceniRed(c, "ValuteTecajevi",
                               "Naziv = 'Euro' AND IskazOdDatuma = '2023-01-01' AND IskazDoDatuma = "
                               "'2023-12-31' AND TecajValute = 7.5345");
    }
    // Shows the dialog for the date and float; `radnja` drives it; answers the result.
    int pokazi(const QDate& datum, double polog,
               const std::function<void(pos::nakon::TfrmPologBlagajneDodatno&)>& radnja,
               pos::nakon::TfrmPologBlagajneDodatno*& d) {
        static std::unique_ptr<pos::nakon::TfrmPologBlagajneDodatno> drzi;
        drzi = std::make_unique<pos::nakon::TfrmPologBlagajneDodatno>(nullptr, c);
        d = drzi.get();
        d->FDatum = datum;
        d->FPolog = polog;
        seam.onShownDialog(
            [&](QDialog& dlg) { radnja(static_cast<pos::nakon::TfrmPologBlagajneDodatno&>(dlg)); });
        return framework::ShowModal(*d);
    }
    static void tipkaj(QWidget* w, int tipka) {
        QKeyEvent e(QEvent::KeyPress, tipka, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(PologDijalog, TheKunaPartTypedSetsTheEuroPartAndOkHandsTheAmountsBack) {
    pos::nakon::TfrmPologBlagajneDodatno* d = nullptr;
    const int r = pokazi(
        QDate(2022, 12, 31), 100,
        [](pos::nakon::TfrmPologBlagajneDodatno& f) {
            EXPECT_TRUE(f.edtPologHRK->isVisible());
            EXPECT_TRUE(f.lblTecaj->isVisible());
            EXPECT_EQ(f.TecajKonverzije, 7.5345);
            f.edtPologHRK->setValue(150.69);
            EXPECT_DOUBLE_EQ(f.edtPologEUR->value(), 80.00);
            f.btnPotvrdi->click();
        },
        d);
    EXPECT_EQ(r, framework::mrOk);
    EXPECT_EQ(d->Polog(), 100);
    EXPECT_DOUBLE_EQ(d->PologEUR(), 80);
    EXPECT_DOUBLE_EQ(d->PologHRK(), 150.69);
}

TEST_F(PologDijalog, OnlyTheTotalAfterTheEuroEnterMovesOnAndWarningsAskBeforeOk) {
    pos::nakon::TfrmPologBlagajneDodatno* d = nullptr;
    // Enter in the total moves on instead of confirming; a negative float asks, Cancel keeps the
    // dialog open, Yes closes it with the amount.
    seam.answer(QMessageBox::Cancel, "Neki iznosi su u minusu!");
    seam.answer(QMessageBox::Yes, "Neki iznosi su u minusu!");
    const int r = pokazi(
        QDate(2023, 3, 1), 40,
        [](pos::nakon::TfrmPologBlagajneDodatno& f) {
            EXPECT_FALSE(f.edtPologEUR->isVisible());
            EXPECT_FALSE(f.lblTecaj->isVisible());
            f.edtPolog->setFocus();
            tipkaj(f.edtPolog, Qt::Key_Return);
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(f.edtPolog->hasFocus());
            f.edtPolog->setValue(-5);
            f.btnPotvrdi->click();
            EXPECT_TRUE(f.isVisible());
            f.btnPotvrdi->click();
        },
        d);
    EXPECT_EQ(r, framework::mrOk);
    EXPECT_EQ(d->Polog(), -5);

    const int esc = pokazi(
        QDate(2023, 3, 1), 40, [](pos::nakon::TfrmPologBlagajneDodatno& f) { tipkaj(&f, Qt::Key_Escape); },
        d);
    EXPECT_NE(esc, framework::mrOk);
}

} // namespace
