/*
 * Pins down how CommandLine reads program arguments: the settings file, login data, whole-argument
 * switches, switches with text after them, screen geometry and cash sales presets. The tests build
 * the object from a list of arguments and query it, so they need no running shell. Tables of cases
 * hold the edge cases for the first two.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

using shell::CommandLine;

// The prefix is case-sensitive and the first match wins. A missing switch gives the default name,
// but an opening quote without a closing one gives an empty name.
TEST(CommandLine, SettingsFileName) {
    struct Case {
        QStringList args;
        QString expected;
    } cases[] = {
        {{}, "postavke.ini"},
        {{"/INI datoteka=\"druga.ini\""}, "druga.ini"},
        {{"/INI datoteka=\"s razmakom.ini\"", "/login"}, "s razmakom.ini"},
        {{"/INI datoteka=\"bez navodnika"}, ""},
        {{"/INI datoteka=/var/lib/welmo/postavke.ini", "/login", "a", "b"}, "/var/lib/welmo/postavke.ini"},
        {{"/ini datoteka=\"mala.ini\""}, "postavke.ini"},
        {{"nobg", "/INI datoteka=\"prva.ini\"", "/INI datoteka=\"druga.ini\""}, "prva.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine(c.args).iniFileName(), c.expected) << c.args.join(' ').toStdString();
}

// A user name must follow the switch, while the password may be left out and is then empty. An
// argument that starts with a slash, as "/nobg", is not taken as the user.
TEST(CommandLine, LoginSwitch) {
    struct Case {
        QStringList args;
        bool given;
        QString user;
        QString password;
    } cases[] = {
        {{"/login", "ivan", "tajna"}, true, "ivan", "tajna"},
        {{"/login", "ivan"}, true, "ivan", ""},
        {{"/login"}, false, "", ""},
        {{"/login", "/nobg"}, false, "", ""},
        {{"/INI datoteka=x.ini", "/login", "ana", "p;w", "nobg"}, true, "ana", "p;w"},
    };
    for (const Case& c : cases) {
        QString user;
        QString password;
        const CommandLine cl(c.args);
        EXPECT_EQ(cl.loginCredentials(user, password), c.given) << cl.raw().toStdString();
        if (c.given) {
            EXPECT_EQ(user, c.user);
            EXPECT_EQ(password, c.password);
        }
        // "/login" is also the whole-argument switch "login" that asks for the dialog.
        EXPECT_TRUE(cl.hasWholeSwitch("login"));
    }
}

TEST(CommandLine, WholeArgumentAndTextSwitches) {
    // The leading sign may be a bar or a slash, and case is ignored, so "|NOBG" answers to "nobg".
    const CommandLine cl(
        {"|NOBG", "/dostava", "/BROWSER Zoom=150 x", "/POS blagajna=123456789", "/godina=2019"});
    EXPECT_TRUE(cl.hasWholeSwitch("nobg"));
    EXPECT_TRUE(cl.hasWholeSwitch("Dostava"));
    EXPECT_FALSE(cl.hasWholeSwitch("login"));
    // The text ends at the space, so "150 x" gives "150". The second argument caps the length:
    // "123456789" cut to 5 gives "12345".
    EXPECT_EQ(cl.textSwitch("/BROWSER Zoom=", 5), "150");
    EXPECT_EQ(cl.textSwitch("/POS blagajna=", 5), "12345");
    EXPECT_EQ(cl.textSwitch("/A4 printer oznaka=", 5), "");
    EXPECT_EQ(cl.godina(), "2019");
}

TEST(CommandLine, ScreenSwitch) {
    const CommandLine none({"/login"});
    EXPECT_FALSE(none.screen().present);

    const auto s =
        CommandLine({"/screen", "DPI=\"120\"", "WIDTH=\"400\"", "HEIGHT=\"x\"", "TOP=\"10\"", "FONT=\"11\""})
            .screen();
    EXPECT_TRUE(s.present);
    EXPECT_EQ(s.dpi, 120);
    EXPECT_EQ(s.width, 400);
    EXPECT_EQ(s.height, 96); // not a number
    EXPECT_TRUE(s.hasTop);
    EXPECT_FALSE(s.hasLeft);
    EXPECT_EQ(s.font, 11);
}

TEST(CommandLine, CashSalesPresets) {
    QString pj;
    QString dok;
    EXPECT_FALSE(CommandLine({"/login"}).gotPresets(pj, dok));
    ASSERT_TRUE(CommandLine({"/GOT", "oznakaPJ=\"PJ1\"", "oznakaDOK=\"GOT\"", "/nobg"}).gotPresets(pj, dok));
    EXPECT_EQ(pj, "PJ1");
    EXPECT_EQ(dok, "GOT");
    // The presets end at the next switch.
    ASSERT_TRUE(CommandLine({"/GOT", "oznakaPJ=\"PJ1\"", "/x", "oznakaDOK=\"GOT\""}).gotPresets(pj, dok));
    EXPECT_EQ(pj, "PJ1");
    // The earlier call left "GOT" in dok, so the empty text shows that a missing preset clears the
    // output.
    EXPECT_EQ(dok, "");
}
