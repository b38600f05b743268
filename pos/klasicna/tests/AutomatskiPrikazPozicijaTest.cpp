// The classic screen's idle countdown before the automatic position display, tick by tick: what
// it shows and when it opens the positions, with the pointer moved, the focus elsewhere, the
// position choice open, a key pressed, and the display off.
#include "pos/klasicna/AutomatskiPrikazPozicija.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum class Otkucaj { Fokus, DrugaForma, DijalogPozicija, Pomak, Tipka };

struct Slucaj {
    const char* naziv;
    std::optional<int> sekundi;
    std::vector<Otkucaj> otkucaji;
    // Per tick: the seconds shown (-1: nothing shown) and whether the positions open.
    std::vector<std::pair<int, bool>> ocekivano;
};

TEST(AutomatskiPrikazPozicija, CountsIdleSecondsAndOpensThePositionsOnce) {
    using O = Otkucaj;
    // Worked by hand for N = 3: the count starts at 3 and the counter at 0; each focused tick
    // adds one to the counter and takes one from the count; the positions open when the counter
    // reaches N, and the count restarts from N + 1 with the counter at -1.
    const Slucaj slucajevi[] = {
        {"idle and focused",
         3,
         {O::Fokus, O::Fokus, O::Fokus, O::Fokus},
         {{2, false}, {1, false}, {0, true}, {3, false}}},
        // A moved pointer: count N + 1, counter -1, then the focused tick: 3 shown, counter 0.
        {"pointer moved",
         3,
         {O::Fokus, O::Pomak, O::Fokus, O::Fokus},
         {{2, false}, {3, false}, {2, false}, {1, false}}},
        // Another form has the focus: the count waits at N and the counter at 0.
        {"focus elsewhere",
         3,
         {O::Fokus, O::Fokus, O::DrugaForma, O::Fokus},
         {{2, false}, {1, false}, {3, false}, {2, false}}},
        // The position choice is open: nothing shown, nothing opened, the count back at N.
        {"position choice open",
         3,
         {O::Fokus, O::DijalogPozicija, O::Fokus},
         {{2, false}, {-1, false}, {2, false}}},
        // A key: count N + 1 and counter 0, so the next ticks show 3, 2 and open at the third
        // (the counter reaches N while the count shows 1).
        {"key pressed",
         3,
         {O::Fokus, O::Tipka, O::Fokus, O::Fokus},
         {{2, false}, {3, false}, {2, false}, {1, true}}},
        {"one second", 1, {O::Fokus, O::Fokus, O::Fokus}, {{0, true}, {1, false}, {0, true}}},
        {"display off", std::nullopt, {O::Fokus, O::Fokus}, {{-1, false}, {-1, false}}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        pos::klasicna::AutomatskiPrikazPozicija a;
        QPoint mis(100, 100);
        a.Pokreni(s.sekundi, mis);
        ASSERT_EQ(s.otkucaji.size(), s.ocekivano.size());
        for (size_t i = 0; i < s.otkucaji.size(); ++i) {
            const Otkucaj o = s.otkucaji[i];
            if (o == O::Tipka)
                a.RestartOdbrojavanja();
            if (o == O::Pomak)
                mis += QPoint(5, 0);
            const auto r =
                a.Otkucaj(o != O::DrugaForma && o != O::DijalogPozicija, o == O::DijalogPozicija, mis);
            EXPECT_EQ(r.prikaz.value_or(-1), s.ocekivano[i].first) << "tick " << i + 1;
            EXPECT_EQ(r.otvoriPozicije, s.ocekivano[i].second) << "tick " << i + 1;
        }
    }
}

TEST(AutomatskiPrikazPozicija, WithoutAMouseOnlyTheFocusCounts) {
    pos::klasicna::AutomatskiPrikazPozicija a;
    a.Pokreni(2, std::nullopt);
    EXPECT_EQ(a.Otkucaj(true, false, std::nullopt).prikaz.value_or(-1), 1);
    const auto r = a.Otkucaj(true, false, std::nullopt);
    EXPECT_EQ(r.prikaz.value_or(-1), 0);
    EXPECT_TRUE(r.otvoriPozicije);
    EXPECT_FALSE(a.CurPoint.has_value());
}

} // namespace
