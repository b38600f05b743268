// The weather widget: the page's table, the station's values, the pictures, and a refresh
// over a real socket against a loopback page of stations.
#include "net/Vrijeme.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace net;
using testsupport::FakeHttpsServer;

namespace {

// The page as the service writes it: ISO 8859-2 bytes (ž is 0xBE, š 0xB9, č 0xE8), a header
// row without data cells, upper- and lower-case tags.
const QByteArray kStranica =
    "<html><body><table>\n"
    "<tr><th>Postaja</th><th>Smjer</th></tr>\n"
    "<tr><td class=\"p\">&nbsp;Zagreb-Maksimir</td><td>SW</td><td>3</td><td>12.3</td><td>85</td>"
    "<td>1013.2</td><td>-</td><td>umjereno obla\xE8no, slaba ki\xB9"
    "a</td></tr>\n"
    "<TR><TD>&nbsp;Split-Marjan</TD><TD>NE</TD><TD>tiho</TD><TD>20.1</TD><TD>40</TD>"
    "<TD>1020.0</TD><TD></TD><TD>prete\xBEno vedro</TD></TR>\n"
    "<tr><td>&nbsp;Osijek</td><td>N</td><td>5</td><td>-1.0</td><td>90</td><td>1001.0</td><td></td>"
    "<td>kolutovi dima</td></tr>\n"
    "</table></body></html>";

// Fixture for the widget's tests: each one gets a fresh folder of pictures, a loopback server with
// one good page and three failing ones, and a parent widget. A test builds its TVrijeme as a
// local, so it is gone before the parent, the server and the folder are destroyed.
class Vrijeme : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        // These are the pictures the refreshes below end up naming: the globe at the start, sun
        // and clouds for Zagreb-Maksimir, few clouds for Split-Marjan.
        for (const char* ime : {"earth.png", "sun.png", "clouds.png", "few clouds.png"}) {
            QPixmap p(8, 8);
            p.fill(Qt::yellow);
            ASSERT_TRUE(p.save(mapa.filePath(QString::fromLatin1(ime)), "PNG"));
        }
        FakeHttpsServer::Options o;
        // Without TLS the addresses are plain http, so these tests need no certificate set-up.
        o.tls = false;
        stranica = std::make_unique<FakeHttpsServer>(o);
        stranica->on("GET", "/croa_n.html", [](const FakeHttpsServer::Request&) {
            FakeHttpsServer::Reply r;
            r.body = kStranica;
            r.contentType = "text/html";
            return r;
        });
        stranica->on("GET", "/kasni.html", [](const FakeHttpsServer::Request&) {
            FakeHttpsServer::Reply r;
            r.body = kStranica;
            r.contentType = "text/html";
            // Three seconds is longer than the one-second read time-out that NoPageMeansNoData
            // sets for this page.
            r.delayMs = 3000;
            return r;
        });
        stranica->on("GET", "/prekid.html", [](const FakeHttpsServer::Request&) {
            FakeHttpsServer::Reply r;
            r.body = kStranica;
            r.contentType = "text/html";
            r.drop = true;
            return r;
        });
        stranica->on("GET", "/pao.html", [](const FakeHttpsServer::Request&) {
            FakeHttpsServer::Reply r;
            r.status = 500;
            // The answer has a body, so the status has to make the refresh count as failed: a page
            // that arrives but holds no stations wipes the texts instead of drawing a notice.
            r.body = "<html>greška</html>";
            r.contentType = "text/html";
            return r;
        });
    }

    // One refresh against the address, waited for.
    void osvjezi(TVrijeme& v, const QString& adresa) {
        // The spy has to exist before the refresh starts, and wait() counts only a signal that
        // arrives while it runs the event loop. A failed ASSERT in here leaves just this helper;
        // the calling test carries on with its next line.
        QSignalSpy gotovo(&v, &TVrijeme::osvjezeno);
        v.PokreniOsvjezavanjeVremena(adresa);
        ASSERT_TRUE(gotovo.wait(20000));
    }

    QTemporaryDir mapa;
    std::unique_ptr<FakeHttpsServer> stranica;
    QWidget glavni;
};

} // namespace

TEST_F(Vrijeme, TheTableKeepsAtMostHundredRowsOfTwentyCellsOfFiftyCharacters) {
    // The content type names no charset, and the bytes are then read as ISO 8859-2: 0xE8 becomes č
    // and 0xB9 becomes š.
    const TablicaVremena t = RasclaniStranicuVremena(TekstStraniceVremena(kStranica, "text/html"));
    ASSERT_EQ(t.size(), 3) << "the header row has no data cells";
    // Rows and cells count from 1. The header row uses up number 1 without getting an entry, so
    // Zagreb-Maksimir is row 2 and Split-Marjan row 3.
    EXPECT_EQ(t[2][1], "&nbsp;Zagreb-Maksimir");
    EXPECT_EQ(t[2][8], QStringLiteral("umjereno oblačno, slaba kiša"));
    EXPECT_EQ(t[3][3], "tiho");
    // An empty cell still takes its number; dropping it would move the description from cell 8 to
    // cell 7.
    EXPECT_EQ(t[3][7], "");

    // This cell stands before the first row and must not turn up as row 0.
    QString velika = "<td>prije prvog retka</td>";
    // 105 rows of 22 cells go past both limits; what lies beyond row 100 or cell 20 is dropped.
    for (int r = 0; r < 105; ++r) {
        velika += "<tr>";
        // Cell 1 holds 'a' + 1, so 60 times b between bold tags: 3 + 60 + 4 = 67 characters. The
        // cut to 50 counts the opening tag, which leaves 47 letters.
        for (int c = 1; c <= 22; ++c)
            velika += "<td><b>" + QString(60, QChar('a' + c % 26)) + "</b></td>";
        velika += "</tr>";
    }
    const TablicaVremena v = RasclaniStranicuVremena(velika);
    EXPECT_EQ(v.size(), 100);
    EXPECT_FALSE(v.contains(0));
    EXPECT_EQ(v[100].size(), 20);
    EXPECT_EQ(v[1][1], "<b>" + QString(47, 'b')) << "tags kept, cut to 50 characters";
}

TEST_F(Vrijeme, StationValuesAndPictures) {
    const TablicaVremena t = RasclaniStranicuVremena(TekstStraniceVremena(kStranica, "text/html"));
    // The name is found although the page puts a non-breaking space entity in front of it. The
    // second name is the fallback for when the first has no row.
    const PodaciPostaje z = PronadjiPostaju(t, "Zagreb-Maksimir", "Split-Marjan");
    ASSERT_TRUE(z.nadjena);
    EXPECT_EQ(z.vjetar, "3m/s  SW") << "one blank from \"m/s \" and one added";
    // The cell goes on after a comma with "slaba kiša"; the description is the part before the
    // comma.
    EXPECT_EQ(z.opis, QStringLiteral("umjereno oblačno"));
    // The name in other letter case does not match; the second station is taken.
    const PodaciPostaje s = PronadjiPostaju(t, "ZAGREB-MAKSIMIR", "Split-Marjan");
    EXPECT_EQ(s.lokacija, "Split-Marjan");
    EXPECT_EQ(s.vjetar, " NE") << "a speed that is not a number";
    EXPECT_FALSE(PronadjiPostaju(t, "Rijeka", "Pula").nadjena);

    struct Case {
        const char* opis;
        bool poznat;
        const char* ikona;
        const char* ikona2;
    };
    // Letter case counts, so "Vedro" is unknown. Two entries hold U+00BE and U+00B9, which is what
    // the ISO 8859-2 bytes of ž and š give when read as Latin-1. They have to be found just like
    // the proper spelling, which the next test uses.
    const Case cases[] = {
        {"vedro", true, "sun.png", ""},
        {"pretežno vedro", true, "sun.png", "few clouds.png"},
        {"prete\u00BEno obla\u010Dno", true, "sun.png", "many clouds.png"},
        {"slaba ki\u00B9a poslije grmlj.", true, "rain.png", ""},
        {"jaka grmljavina s oborinom", true, "thunderstorms.png", "rain.png"},
        {"Vedro", false, "", ""},
        {"kolutovi dima", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        const IkoneVremena i = IkoneZaOpis(QString::fromUtf8(c.opis));
        EXPECT_EQ(i.poznat, c.poznat);
        EXPECT_EQ(i.ikona, QString::fromLatin1(c.ikona));
        EXPECT_EQ(i.ikona2, QString::fromLatin1(c.ikona2));
    }
    // The literal is split because a hex escape takes in every hex digit that follows, so the
    // letter a would become part of it. The charset named in the content type takes the place of
    // ISO 8859-2.
    EXPECT_EQ(TekstStraniceVremena("ki\xC5\xA1"
                                   "a",
                                   "text/html; charset=UTF-8"),
              QStringLiteral("kiša"));
}

// Without pictures of its own an installation shows the icon theme's: every picture a weather
// description names, and the globe before the first refresh, is one the theme has.
TEST_F(Vrijeme, EveryWeatherPictureHasOneOfTheIconTheme) {
    const char* opisi[] = {"vedro",
                           "pretežno vedro",
                           "umjereno oblačno",
                           "pretežno oblačno",
                           "sumaglica",
                           "magla uz vidljivo nebo",
                           "magla",
                           "slaba kiša",
                           "slaba kiša poslije grmlj.",
                           "kiša",
                           "jaka kiša",
                           "grmljavina s oborinom",
                           "jaka grmljavina s oborinom",
                           "sijevanje u daljini",
                           "slab snijeg",
                           "umjeren snijeg",
                           "jak snijeg"};
    QStringList slike{"earth.png"};
    for (const char* opis : opisi) {
        const IkoneVremena i = IkoneZaOpis(QString::fromUtf8(opis));
        // Ends the test at an unknown description, whose empty picture name would otherwise go
        // into the list.
        ASSERT_TRUE(i.poznat) << opis;
        slike << i.ikona;
        if (!i.ikona2.isEmpty())
            slike << i.ikona2;
    }
    for (const QString& s : slike) {
        const QString tema = SlikaTemeZaVrijeme(s);
        EXPECT_TRUE(tema.contains("/icons/Tango/")) << s.toStdString();
        // A path alone is not enough: QPixmap is null when the file is missing or cannot be read.
        EXPECT_FALSE(QPixmap(tema).isNull()) << s.toStdString();
    }
    EXPECT_TRUE(SlikaTemeZaVrijeme("weatherbackground.png").isEmpty());
}

TEST_F(Vrijeme, ARefreshOverTheNetworkDrawsTheStation) {
    TVrijeme v(&glavni, mapa.path() + "/", 1920);
    // With 1920 as the last constructor argument the background starts 250 pixels and the icon 300
    // pixels to the left of that value.
    EXPECT_EQ(v.imgVrijemePozadina->pos(), QPoint(1670, 136));
    EXPECT_EQ(v.imgVrijemeIkona->pos(), QPoint(1620, 95));
    EXPECT_EQ(v.datotekaIkone, "earth.png");
    // isHidden() tells whether the label itself was hidden. isVisible() would be false in any
    // case, because the parent window is not shown.
    EXPECT_TRUE(v.imgVrijemeIkona2->isHidden());

    v.Lokacije = [] { return qMakePair(QStringLiteral("Zagreb-Maksimir"), QString()); };
    osvjezi(v, stranica->url() + "/croa_n.html");
    // Each entry is a number, a bar and the text, in drawing order. Cell 4 gives 12.3, cells 5 and
    // 6 give 85% and 1013.2hPa, and the wind built from cells 3 and 2 follows them.
    EXPECT_EQ(v.nacrtano, QStringList({QStringLiteral("10|°"), "24|12.3", "7|85% 1013.2hPa 3m/s  SW",
                                       "7|Zagreb-Maksimir"}));
    EXPECT_EQ(v.datotekaIkone, "sun.png");
    EXPECT_EQ(v.datotekaIkone2, "clouds.png");
    EXPECT_FALSE(v.imgVrijemeIkona2->isHidden());

    // Osijek's description is not in the table: texts drawn, pictures unchanged.
    v.Lokacije = [] { return qMakePair(QStringLiteral("Nema"), QStringLiteral("Osijek")); };
    osvjezi(v, stranica->url() + "/croa_n.html");
    // value() gives an empty string for a missing index, so a short list fails the comparison
    // instead of being read past its end.
    EXPECT_EQ(v.nacrtano.value(1), "24|-1.0");
    EXPECT_EQ(v.nacrtano.value(3), "7|Osijek");
    EXPECT_EQ(v.datotekaIkone2, "clouds.png");

    // Neither station: the texts are wiped, nothing drawn.
    v.Lokacije = [] { return qMakePair(QStringLiteral("Rijeka"), QStringLiteral("Pula")); };
    osvjezi(v, stranica->url() + "/croa_n.html");
    EXPECT_TRUE(v.nacrtano.isEmpty());
}

TEST_F(Vrijeme, NoPageMeansNoData) {
    TVrijeme v(&glavni, mapa.path() + "/", 1280);
    v.Lokacije = [] { return qMakePair(QStringLiteral("Zagreb-Maksimir"), QString()); };
    // The time-out is static and outlives this test's widget, so it is set back to 30000 further
    // down.
    TRefreshVrijemeThread::ReadTimeoutMs = 1000;
    // An HTTP error, a refused connection, an answer later than the time-out, a connection
    // dropped half-way through the page.
    for (const QString& adresa :
         {stranica->url() + "/pao.html",
          QString("http://127.0.0.1:%1/croa_n.html").arg(testsupport::unusedLoopbackPort()),
          stranica->url() + "/kasni.html", stranica->url() + "/prekid.html"}) {
        SCOPED_TRACE(adresa.toStdString());
        osvjezi(v, adresa);
        EXPECT_EQ(v.nacrtano, QStringList({"8|Nema podataka"}));
        EXPECT_EQ(v.datotekaIkone, "earth.png") << "icons unchanged";
    }
    TRefreshVrijemeThread::ReadTimeoutMs = 30000;
    // A page that is no table of stations: the texts are wiped and nothing is drawn.
    stranica->on("GET", "/croa_n.html", [](const FakeHttpsServer::Request&) {
        // Registering the path again replaces the page from SetUp; otherwise Zagreb-Maksimir would
        // still be drawn.
        return FakeHttpsServer::Reply::json("{\"nije\":\"stranica\"}");
    });
    osvjezi(v, stranica->url() + "/croa_n.html");
    EXPECT_TRUE(v.nacrtano.isEmpty());
}

TEST_F(Vrijeme, TheMinuteTimerRefreshesAtHalfPastOnly) {
    TVrijeme v(&glavni, mapa.path() + "/", 1280);
    v.Lokacije = [] { return qMakePair(QStringLiteral("Split-Marjan"), QString()); };
    const QString adresa = stranica->url() + "/croa_n.html";
    // One second before the half hour, one minute after it and midnight: none may start a refresh.
    // Below, 14:30:05 does, so the minute decides and the seconds do not.
    for (const QTime t : {QTime(9, 29, 59), QTime(9, 31), QTime(0, 0)})
        EXPECT_FALSE(v.tmrVrijemeTimer(t, adresa));
    QSignalSpy gotovo(&v, &TVrijeme::osvjezeno);
    EXPECT_TRUE(v.tmrVrijemeTimer(QTime(14, 30, 5), adresa));
    ASSERT_TRUE(gotovo.wait(20000));
    EXPECT_EQ(v.nacrtano.value(3), "7|Split-Marjan");
    EXPECT_EQ(v.datotekaIkone2, "few clouds.png");
}
