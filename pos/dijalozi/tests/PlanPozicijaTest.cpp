// The chooser's rules that need no screen: the order service's answer, the window settings,
// the order check's interval and the sign-out countdown.
#include "pos/dijalozi/PlanPozicija.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

struct Narudzbe {
    const char* json;
    bool postoje;
    QList<int> stolovi;
};

class OdgovorNarudzbi : public ::testing::TestWithParam<Narudzbe> {};

TEST_P(OdgovorNarudzbi, TableNumbersOfEveryArrayMember) {
    const Narudzbe& n = GetParam();
    const pos::dijalozi::NarudzbeStolova r =
        pos::dijalozi::ProcitajNarudzbeStolova(QJsonDocument::fromJson(n.json).object());
    EXPECT_EQ(r.postoje, n.postoje) << n.json;
    EXPECT_EQ(r.stolovi, n.stolovi) << n.json;
}

INSTANTIATE_TEST_SUITE_P(
    Slucajevi, OdgovorNarudzbi,
    ::testing::Values(
        Narudzbe{R"({})", false, {}}, Narudzbe{R"({"a": [], "poruka": "ok"})", false, {}},
        // A number or a text, blanks around it; an order without a table still counts.
        Narudzbe{R"({"a": [{"brojstola": 12}, {"brojstola": " 4 "}], "b": [{"id": 1}]})", true, {12, 4}},
        Narudzbe{R"({"a": [{"brojstola": ""}]})", true, {}},
        // Text that is no number selects position 0, which no table has.
        Narudzbe{R"({"a": [{"brojstola": "x"}]})", true, {0}}));

struct Prozor {
    QMap<QString, QString> ekran;
    bool cijeli;
    int visina, sirina;
};

class ProzorIzbora : public ::testing::TestWithParam<Prozor> {};

TEST_P(ProzorIzbora, SettingsFileBeforeTheTill) {
    const Prozor& p = GetParam();
    // The till: full screen, 600 x 800.
    const pos::dijalozi::ProzorPozicija r = pos::dijalozi::PostavkeProzoraPozicija(p.ekran, true, 600, 800);
    EXPECT_EQ(r.cijeliEkran, p.cijeli);
    EXPECT_EQ(r.visina, p.visina);
    EXPECT_EQ(r.sirina, p.sirina);
}

INSTANTIATE_TEST_SUITE_P(
    Slucajevi, ProzorIzbora,
    ::testing::Values(
        Prozor{{}, true, 600, 800}, Prozor{{{"ZaslonPozicijeCijeliEkran", "-1"}}, true, 600, 800},
        Prozor{{{"ZaslonPozicijeCijeliEkran", "1"}}, false, 600, 800},
        Prozor{{{"ZaslonPozicijeCijeliEkran", "0"}, {"ZaslonPozicijeVisina", "700"}}, false, 700, 800},
        Prozor{{{"ZaslonPozicijeSirina", "široko"}}, true, 600, 0}));

TEST(IntervalNarudzbi, SecondsOfTheUnitOnlyWithTheServiceAddress) {
    EXPECT_EQ(pos::dijalozi::IntervalProvjereNarudzbi("30", "https://api.example.hr"), 30000);
    EXPECT_EQ(pos::dijalozi::IntervalProvjereNarudzbi("0", "https://api.example.hr"), 0);
    EXPECT_EQ(pos::dijalozi::IntervalProvjereNarudzbi("", "https://api.example.hr"), 0);
    EXPECT_EQ(pos::dijalozi::IntervalProvjereNarudzbi("30", "  "), 0);
}

TEST(OdbrojavanjeOdjave, CountsDownWhileFocusedAndStartsAgainWithoutFocus) {
    pos::dijalozi::OdbrojavanjeOdjave o;
    o.SekundeDoOdjave = 10;
    o.Pokreni();
    QList<int> prikazano;
    int odjava = -1;
    for (int s = 1; s <= 10; ++s) {
        if (o.Sekunda(true)) {
            odjava = s;
            break;
        }
        prikazano << o.PreostaloDoOdjave;
    }
    // 9 down to 1, then the identification one second later.
    EXPECT_EQ(prikazano, (QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(odjava, 10);
    EXPECT_EQ(o.PreostaloDoOdjave, 10);
    o.Sekunda(true);
    o.Sekunda(true);
    EXPECT_FALSE(o.Sekunda(false));
    EXPECT_EQ(o.PreostaloDoOdjave, 10);
    // No countdown set: nothing ever happens.
    pos::dijalozi::OdbrojavanjeOdjave nista;
    EXPECT_FALSE(nista.Sekunda(true));
}

} // namespace
