// The change calculator of the euro changeover at 1 EUR = 7,53450 kn: the hand-worked
// cases (bill proposed in kuna, change split into euro and kuna, the rest still to receive,
// adding to the bill), the clear buttons, no rate, and the window applying a rule when a
// field is left.
#include "pos/postavke/KalkulatorPovrata.h"
#include "pos/postavke/TfrmKalkulatorPovrataNovca.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
constexpr long double R = 7.5345L;
// Values are rounded to cents: compare in cents.
long long c(long double v) {
    return std::llround(static_cast<double>(v * 100));
}
} // namespace

TEST(KalkulatorPovrata, HandWorkedCases) {
    {
        SCOPED_TRACE("10,00 EUR proposes 75,35 kn (10 x 7,5345 = 75,345)");
        pos::postavke::KalkulatorPovrata k(R);
        k.PostaviIznosRacuna(10);
        k.NapustenIznosRacuna();
        EXPECT_EQ(c(k.PrimljenoHRK), 7535);
        EXPECT_EQ(c(k.UkupnoPovratEUR), 0);
    }
    {
        SCOPED_TRACE(
            "100 kn for 10 EUR: 13,27 - 10 = 3,27 EUR; 3,00 EUR given leaves 0,27 x 7,5345 = 2,03 kn");
        pos::postavke::KalkulatorPovrata k(R);
        k.PostaviIznosRacuna(10);
        k.NapustenIznosRacuna();
        k.PostaviPrimljenoHRK(100);
        k.NapustenoPrimljenoHRK(); // 13,27 EUR is not below the bill: nothing proposed in euro
        EXPECT_EQ(c(k.PrimljenoEUR), 0);
        EXPECT_EQ(c(k.UkupnoPovratEUR), 327);
        k.PovratEUR = 3;
        k.NapustenPovratEUR();
        EXPECT_EQ(c(k.PovratHRK), 203);
        k.PovratHRK = 10;
        k.NapustenPovratHRK(); // 3,27 - 10 / 7,5345 = 1,9428
        EXPECT_EQ(c(k.PovratEUR), 194);
    }
    {
        SCOPED_TRACE("50 kn for 10 EUR: 10 - 6,6361 = 3,36 EUR still to receive, change 0,00");
        pos::postavke::KalkulatorPovrata k(R);
        k.PostaviIznosRacuna(10);
        k.NapustenIznosRacuna();
        k.PostaviPrimljenoHRK(50);
        k.NapustenoPrimljenoHRK();
        EXPECT_EQ(c(k.PrimljenoEUR), 336);
        EXPECT_EQ(c(k.UkupnoPovratEUR), 0);
    }
    {
        SCOPED_TRACE("4 EUR received of 10 EUR: 6 x 7,5345 = 45,207 kn still to receive");
        pos::postavke::KalkulatorPovrata k(R, 10);
        k.PostaviPrimljenoHRK(0);
        k.PostaviPrimljenoEUR(4);
        k.NapustenoPrimljenoEUR();
        EXPECT_EQ(c(k.PrimljenoHRK), 4521);
    }
    {
        SCOPED_TRACE("adding 5,50 to 10,00: 15,50 x 7,5345 = 116,78475 kn");
        pos::postavke::KalkulatorPovrata k(R);
        k.PostaviIznosRacuna(10);
        k.NapustenIznosRacuna();
        k.PocniDodavanje();
        EXPECT_EQ(k.Zbroj, "= 10");
        k.DodatniIznosEUR = 5.5L;
        k.NapustenDodatniIznos();
        EXPECT_EQ(c(k.IznosRacunaEUR), 1550);
        EXPECT_EQ(c(k.PrimljenoHRK), 11678);
        EXPECT_EQ(k.Zbroj, "= 10 + 5,5");
        EXPECT_FALSE(k.Dodavanje);
    }
}

TEST(KalkulatorPovrata, ClearButtonsProposeTheOtherCurrency) {
    pos::postavke::KalkulatorPovrata k(R, 10);
    k.PostaviPrimljenoHRK(100);
    k.OcistiPrimljenoHRK(); // nothing in euro yet: the whole bill in euro
    EXPECT_EQ(c(k.PrimljenoEUR), 1000);
    EXPECT_EQ(c(k.PrimljenoHRK), 0);
    k.OcistiPrimljenoEUR(); // and back in kuna
    EXPECT_EQ(c(k.PrimljenoHRK), 7535);
    k.PostaviPrimljenoHRK(100);
    k.OcistiPovratEUR(); // the whole change of 3,27 EUR in kuna: 24,64 kn
    EXPECT_EQ(c(k.PovratHRK), 2464);
    k.OcistiPovratHRK();
    EXPECT_EQ(c(k.PovratEUR), 327);
    k.OcistiSve();
    EXPECT_EQ(c(k.IznosRacunaEUR) + c(k.PrimljenoHRK) + c(k.UkupnoPovratEUR), 0);
}

TEST(KalkulatorPovrata, WithoutARateItRefusesToCalculate) {
    testsupport::ScriptedDialogs seam;
    pos::postavke::TfrmKalkulatorPovrataNovca f(nullptr, 0, 0, QDate(2023, 1, 5));
    seam.answer(QMessageBox::Ok, "Kalkulator povrata novca ne može računati.");
    EXPECT_FALSE(f.Pokreni());
    EXPECT_EQ(seam.pendingAnswers(), 0);
    pos::postavke::KalkulatorPovrata k(0, 10);
    k.PostaviPrimljenoHRK(50);
    k.NapustenoPrimljenoHRK();
    EXPECT_EQ(c(k.PrimljenoEUR), 0); // no division by a zero rate
}

TEST(KalkulatorPovrata, WindowAppliesTheRuleOfTheFieldLeft) {
    testsupport::ScriptedDialogs seam;
    pos::postavke::TfrmKalkulatorPovrataNovca f(nullptr, 0, R, QDate(2026, 12, 18));
    seam.answer(QMessageBox::Ok, "VIŠE SE NE KORISTI");
    ASSERT_TRUE(f.Pokreni());
    EXPECT_EQ(seam.pendingAnswers(), 0);
    f.edtIznosRacunaEUR->setText("10,00");
    emit f.edtIznosRacunaEUR->editingFinished();
    EXPECT_EQ(f.edtPrimljenoHRK->text(), "75,35");
    f.edtPrimljenoHRK->setText("50");
    emit f.edtPrimljenoHRK->editingFinished();
    EXPECT_EQ(f.edtPrimljenoEUR->text(), "3,36");
    EXPECT_EQ(f.edtUkupnoPovratEUR->text(), "0,00");
    f.btnDodaj->click();
    EXPECT_TRUE(f.edtIznosRacunaEUR->isHidden());
    f.edtDodatniIznosEUR->setText("5,50");
    emit f.edtDodatniIznosEUR->editingFinished();
    EXPECT_EQ(f.edtIznosRacunaEUR->text(), "15,50");
    EXPECT_EQ(f.edtPrimljenoHRK->text(), "116,78");
    EXPECT_EQ(f.lblZbroj->text(), "= 10 + 5,5");
    testsupport::SlikaProzora(f, "pos-kalkulator-povrata.png", QSize(460, 420));
}
