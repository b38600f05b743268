// The new sale screen's screen settings: the settings file first, then the till register,
// then the defaults.
#include "pos/prodaja/PostavkeZaslona.h"

#include <gtest/gtest.h>

namespace {

TEST(PostavkeZaslona, KeysThenRegisterColumnsThenDefaults) {
    const QMap<QString, QString> ini{
        {"PodrskaZaTouchScreen", "-1"}, {"NePrikazujDodatniPanel", "1"},
        {"RobaVisina", "90"},           {"RobaSirina", "široko"},
        {"KlasifikatorRazmak", ""},     {"ZaslonPozicijeAutoPrikazSekundi", " "},
    };
    const QMap<QString, QVariant> blagajna{
        {"NePrikazujDodPanel", 1},
        {"PrikazFavoriteBar", 1},
        {"RobaKomada", 4},
        {"KlasifikatorRazmak", QVariant()},
        {"BrSekundiAutomatskogPrikazaPozicija", -5},
        {"FavoriteKomada", 10},
    };
    const QMap<QString, QVariant> p = pos::prodaja::UcitajPostavkeIni(ini, blagajna, false);
    struct {
        const char* polje;
        QVariant vrijednost;
    } const slucajevi[] = {
        {"iniPodrskaZaTouchScreen", true},    // "-1"
        {"iniNePrikazujDodatniPanel", false}, // a value other than "-1" is off, whatever the register says
        {"iniPrikazFavoriteBar", true},       // from the register
        {"iniIzbornikKlasifikatoraNaDesnojStrani", false},
        {"iniRobaVisina", 90},
        {"iniRobaSirina", 77},                     // not a number: the default
        {"iniRobaBrojDugmadiURedu", 4},            // the register's RobaKomada
        {"iniKlasifikatorRazmak", 1},              // null register column: the default
        {"iniZaslonPozicijeAutoPrikazSekundi", 0}, // a negative register value counts as none
        {"iniFavoriteBarBrojDugmadiURedu", 10},
        {"iniFavoriteBarRazmak", 6},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.polje);
        EXPECT_EQ(p.value(c.polje), c.vrijednost);
    }
    EXPECT_EQ(p.size(), pos::prodaja::PostavkeZaslona().size());
    // Without the key the touch mode is the main window's.
    EXPECT_EQ(pos::prodaja::UcitajPostavkeIni({}, {}, true).value("iniPodrskaZaTouchScreen"), true);
}

} // namespace
