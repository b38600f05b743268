// Names, letters, the letter keyboard's place, line counts, the regional settings text, the help text and the
// logo script (run by node over a page of stand-in images).
#include "funkcije/PomocniTekstovi.h"

#include "framework/ShellHooks.h"
#include "framework/Tipkovnice.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace funkcije;

// Checks the helper routines by their exact output, and replaces what lies outside them. The
// keyboard hooks become lambdas that record calls, line counts run on files in a temporary
// directory, and the generated logo script is run by node over a small imitation of a page. The
// hooks are global, so the test that changes them puts neutral ones back at its end; otherwise the
// tests share no state and can run in any order.
TEST(PomocniTekstovi, NamesAndLetters) {
    // Neighbouring ampersands share the one blank between them. Blanks inside a name are kept, and
    // only those at its ends are trimmed. The cut comes last, so "A & B" cut to 2 keeps its
    // trailing blank.
    const struct {
        QString naziv;
        int duljina;
        QString ocekivano;
    } nazivi[] = {
        {"A&B", 50, "A & B"},    {"A & B", 50, "A  &  B"}, // the name's own blanks stay beside the added ones
        {"A&&B", 50, "A & & B"}, {"  Trgovina  d.o.o. ", 50, "Trgovina  d.o.o."},
        {"ABCDEF", 4, "ABCD"},   {"A&B", 2, "A "}, // trimmed first, then cut
    };
    for (const auto& n : nazivi)
        EXPECT_EQ(NormalizirajNaziv(n.naziv, n.duljina), n.ocekivano) << n.naziv.toStdString();

    // The strings are QStrings because a letter such as š takes two bytes in UTF-8 but a single
    // QChar, so at(0) is the whole letter. Q, X and Y are accepted beside the Croatian letters, W
    // is not.
    for (const QString slovo : {"T", "t", "q", "x", "y", "š", "Đ", "č", "Ć", "ž", "Ž", "a", "Z"})
        EXPECT_TRUE(JeSlovo(slovo.at(0))) << slovo.toStdString();
    for (const QString ne : {"W", "w", "1", " ", "ä", "é", "-", "Ö"})
        EXPECT_FALSE(JeSlovo(ne.at(0))) << ne.toStdString();
}

// The letter keyboard goes under the form, or at the offsets from its top-left corner, zoomed
// 1.3 and shown afresh (hidden first); without on-screen keyboards nothing happens.
TEST(PomocniTekstovi, TheLetterKeyboardIsPlacedByTheForm) {
    QWidget forma;
    forma.setGeometry(100, 200, 300, 150);
    // The form's lower edge is at 200 + 150 = 350. A vertical offset of 0 means below the form,
    // whatever the horizontal one is: (10, 0) gives 110,350, while (300, 60) is measured from the
    // top corner and gives 400,260.
    const struct {
        bool touch;
        int pomakX, pomakY;
        QStringList pozivi;
    } slucajevi[] = {
        {true, 0, 0, {"sakrij", "prikazi 100,350 1.3"}},
        {true, 300, 60, {"sakrij", "prikazi 400,260 1.3"}},
        {true, 10, 0, {"sakrij", "prikazi 110,350 1.3"}},
        {false, 300, 60, {}},
    };
    for (const auto& s : slucajevi) {
        QStringList pozivi;
        framework::shellHooks().PrikaziTouchKeyBoard = [&] { return s.touch; };
        framework::tipkovnice().SakrijTipkovnicuQWERTZ = [&] { pozivi << "sakrij"; };
        framework::tipkovnice().PrikaziTipkovnicuQWERTZ = [&](QPoint p, double zoom) {
            pozivi << QStringLiteral("prikazi %1,%2 %3").arg(p.x()).arg(p.y()).arg(zoom);
        };
        PrikaziTipkovnicuUzFormu(&forma, s.pomakX, s.pomakY);
        EXPECT_EQ(pozivi, s.pozivi) << s.touch << " " << s.pomakX << " " << s.pomakY;
    }
    // The lambdas hold references to variables of the loop above, which no longer exist here, so
    // they must be replaced before other code calls the hooks.
    testsupport::postaviNeutralneKuke();
}

TEST(PomocniTekstovi, LinesOfAFile) {
    QTemporaryDir dir;
    // The file is opened without text mode, so the line ends reach the disk exactly as given. It
    // is closed when the lambda returns, before the lines are counted.
    auto pisi = [&](const char* ime, const QByteArray& sadrzaj) {
        QFile f(dir.filePath(ime));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
        return dir.filePath(ime);
    };
    // A missing file gives -1, which keeps it apart from an empty one with 0 lines.
    EXPECT_EQ(BrojRedakaDatoteke(dir.filePath("nema.txt")), -1);
    EXPECT_EQ(BrojRedakaDatoteke(pisi("prazna.txt", "")), 0);
    // A line end at the close of the file starts no further line, a last line without one still
    // counts, and so does a blank line in the middle.
    EXPECT_EQ(BrojRedakaDatoteke(pisi("a.txt", "jedan\r\ndva\r\n")), 2);
    EXPECT_EQ(BrojRedakaDatoteke(pisi("b.txt", "jedan\ndva")), 2);
    EXPECT_EQ(BrojRedakaDatoteke(pisi("c.txt", "jedan\r\n\r\ntri\r\n")), 3);
}

TEST(PomocniTekstovi, RegionalSettingsAndHelp) {
    const recRegionalnePostavke hr{"Croatian", "Croatia", "385", ",", "d.M.yy"};
    EXPECT_TRUE(RegionalnePostavkeIspravne(hr));
    EXPECT_EQ(TekstRegionalnihPostavki(hr),
              QString::fromUtf8("\r\nREGIONALNE POSTAVKE:\r\n\r\n- Jezik:                  Croatian\r\n"
                                "- Država:              Croatia\r\n- Kod države:       385\r\n"
                                "- Decimalni znak:  ,\r\n- Format datuma: d.M.yy"));
    // The first set is wrong only in its decimal sign; the second has the comma but another
    // language and country. Either is enough for the text to switch from the plain list to the
    // instructions, followed by the current values.
    for (const recRegionalnePostavke& krivo :
         {recRegionalnePostavke{"Croatian", "Croatia", "385", ".", "d.M.yy"},
          recRegionalnePostavke{"Slovenian", "Slovenia", "386", ",", "d. M. yy"}}) {
        EXPECT_FALSE(RegionalnePostavkeIspravne(krivo));
        const QString t = TekstRegionalnihPostavki(krivo);
        EXPECT_TRUE(t.startsWith(
            "\r\nREGIONALNE POSTAVKE MORAJU BITI POSTAVLJENE NA HRVATSKI!\r\n\r\n- Windows XP:"));
        EXPECT_TRUE(
            t.contains("- Decimalni separator mora biti zarez.\r\n\r\nTRENUTNE POSTAVKE:\r\n\r\n- Jezik:  "));
        EXPECT_TRUE(t.endsWith("- Decimalni znak:  " + krivo.DecimalniZnak +
                               "\r\n- Format datuma: " + krivo.FormatDatuma));
    }
    EXPECT_EQ(DohvatiRegionalnuPostavku(6), "");

    const QString pomoc = DohvatiPomocZaFiskalizaciju();
    // Only the beginning and the end are compared word for word; the length guards the middle, so
    // a change in the help text usually means changing this number too.
    EXPECT_EQ(pomoc.size(), 894);
    EXPECT_TRUE(pomoc.startsWith("Za ispravan rad fiskalizacije\r\ntreba podesiti ove postavke:\r\n---"));
    EXPECT_TRUE(pomoc.endsWith("   poslovni prostor i potom u programu potvrditi njegovu prijavu!"));
}

namespace {

// Runs the script over images given as (id, width, height or "null") and answers each
// image's style after resizeAllLogo, one "id width height" line each.
QString pokreni(const QString& skripta, const QString& slike) {
    QTemporaryDir dir;
    QFile f(dir.filePath("logo.js"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The script comes before the page's objects, so it must not touch document while loading,
    // only once resizeAllLogo is called.
    f.write(skripta.toUtf8());
    f.write("\nvar imgs = [" + slike.toUtf8() +
            "].map(function (s) { return {id: s[0], width: s[1], height: s[2], style: {width: '', height: "
            "''}}; });\n"
            "var document = { getElementsByTagName: function (t) { return t === 'img' ? imgs : []; } };\n"
            "resizeAllLogo();\n"
            "imgs.forEach(function (i) { console.log(i.id + ' ' + (i.style.width || '-') + ' ' + "
            "(i.style.height || "
            "'-')); });\n");
    // Closing writes out the buffered text; node would otherwise read an incomplete script.
    f.close();
    QProcess node;
    node.start("node", {f.fileName()});
    // The ASSERT macros need a function that returns nothing, so EXPECT is used here and the
    // output is returned even after a failure.
    EXPECT_TRUE(node.waitForFinished(30000));
    EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    return QString::fromUtf8(node.readAllStandardOutput());
}

} // namespace

TEST(PomocniTekstovi, LogoScriptSizesTheLogos) {
    if (QStandardPaths::findExecutable("node").isEmpty())
        GTEST_SKIP() << "node is not installed";
    // A width of 0 counts as no size set, and the height of 30 is then ignored. 200 : 50 = 4 is
    // above 3.2 and gets the width, 100 : 50 = 2 gets the height. A height of 0 is treated as
    // wide, a null one gets the height. Ids are matched by exact case, so "Logo" and "slika" stay
    // untouched.
    const QString slike =
        "['logo', 200, 50], ['logo2', 100, 50], ['logoX', 300, 0], ['logoN', 10, null], "
        "['vrstaposla1', 800, 200], ['vrstaposla2', 100, 100], ['slika', 100, 50], ['Logo', 1, 1]";
    // No size set: 80 x 25 mm (ratio 3.2); 400 x 250 px for the kinds of work (ratio 1.6).
    EXPECT_EQ(pokreni(FormirajSkriptuZaLogotip("0", "30"), slike),
              "logo 80mm -\nlogo2 - 25mm\nlogoX 80mm -\nlogoN - 25mm\n"
              "vrstaposla1 400px -\nvrstaposla2 - 250px\nslika - -\nLogo - -\n");
    // 40 x 40 mm (ratio 1): a wide logo gets the width, a tall one the height.
    EXPECT_EQ(pokreni(FormirajSkriptuZaLogotip("40", "40"), "['logo', 200, 50], ['logo2', 50, 100]"),
              "logo 40mm -\nlogo2 - 40mm\n");
}
