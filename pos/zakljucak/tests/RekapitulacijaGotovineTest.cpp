// The kuna and euro split of the changeover's closing, worked by hand at 7,53450 kn per euro.
#include "pos/zakljucak/RekapitulacijaGotovine.h"

#include <gtest/gtest.h>

namespace {

using R = pos::zakljucak::RekapitulacijaGotovine;

QString iz(long double v) {
    return QString::number(static_cast<double>(v), 'f', 2);
}

TEST(RekapitulacijaGotovine, KunaInTheDrawerSplitTheCashAndTheFloatAtTheEnd) {
    struct Slucaj {
        double gotovina, polog, kune;
        const char *gotovinaHRK, *gotovinaEUR, *ladicaEUR, *krajHRK, *krajEUR, *upozorenje;
    };
    const Slucaj slucajevi[] = {
        // 1000 kn are worth more than the whole cash: the cash is all in kuna (100 x 7,5345).
        {100, 50, 1000, "753.45", "0.00", "17.28", "246.53", "17.28", ""},
        // No kuna: everything stays in euro and no question is asked.
        {100, 50, 0, "0.00", "100.00", "150.00", "0.00", "50.00", ""},
        // 376,73 kn = 50,00 EUR of the cash: the rest in euro.
        {100, 50, 376.73, "376.73", "50.00", "100.00", "0.00", "50.00", ""},
    };
    for (const Slucaj& s : slucajevi) {
        R r(s.gotovina, s.polog, 0, s.polog, 0, s.polog);
        r.UnesenaKunaULadici(s.kune);
        EXPECT_EQ(iz(r.vrijednost(R::GotovinaHRK)), s.gotovinaHRK) << s.kune;
        EXPECT_EQ(iz(r.vrijednost(R::GotovinaEUR)), s.gotovinaEUR) << s.kune;
        EXPECT_EQ(iz(r.vrijednost(R::GotovinaPlusPologEUR)), s.ladicaEUR) << s.kune;
        EXPECT_EQ(iz(r.vrijednost(R::IznosPologaNaKrajuHRK)), s.krajHRK) << s.kune;
        EXPECT_EQ(iz(r.vrijednost(R::IznosPologaNaKrajuEUR)), s.krajEUR) << s.kune;
        EXPECT_EQ(iz(r.vrijednost(R::IznosPologaNaKraju)), iz(s.polog)) << s.kune;
        EXPECT_EQ(r.Upozorenje(), s.upozorenje) << s.kune;
    }
}

TEST(RekapitulacijaGotovine, ConfirmationWarnsOfNegativeAmountsOnly) {
    R minus(100, 50, 0, 50, 0, 50);
    minus.Postavi(R::GotovinaHRK, 800); // 106,18 EUR of kuna: the euro part goes below zero
    EXPECT_EQ(iz(minus.vrijednost(R::GotovinaEUR)), "-6.18");
    EXPECT_TRUE(minus.Upozorenje().contains(QStringLiteral("Neki iznosi su u minusu!")));

    // The euro part typed over: the kuna part follows, so the parts still make the cash.
    R cent(100, 50, 0, 50, 0, 50);
    cent.Postavi(R::GotovinaHRK, 376.73);
    cent.Postavi(R::GotovinaEUR, 50.01);
    EXPECT_EQ(iz(cent.vrijednost(R::GotovinaHRK)), "376.65");
    EXPECT_EQ(cent.Upozorenje(), "");
}

TEST(RekapitulacijaGotovine, ChangeoverLastsTwoWeeks) {
    EXPECT_FALSE(R::UPrijelaznomRazdoblju(2022, 12, 31));
    EXPECT_TRUE(R::UPrijelaznomRazdoblju(2023, 1, 1));
    EXPECT_TRUE(R::UPrijelaznomRazdoblju(2023, 1, 14));
    EXPECT_FALSE(R::UPrijelaznomRazdoblju(2023, 1, 15));
}

} // namespace
