// Room occupancy, the status of accommodation units after check-in and the general cleaning,
// and the HTML colour; the last file of a folder and the context reset.
#include "funkcije/Recepcija.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/Upiti.h"

#include "framework/EAbort.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// The 14:00 matters: the stays are stored at midnight, so a comparison by clock time would find
// overlaps that the occupancy test expects not to exist.
QDateTime d(int dan) {
    return QDateTime(QDate(2025, 7, dan), QTime(14, 0));
}

// Rooms are partner rows and guests are contact rows that point to them. There is no SetUp, so
// each test adds its own rooms and first clears the status marks it relies on.
class Recepcija : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    // An empty statusID is written as NULL. The ID comes back as the database prints it, without
    // braces, so it can be compared directly with what statusSobe returns.
    QString soba(const QString& naziv, const QString& statusID = {}) {
        return conn
            .ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1, PoslovniPartneriStatusiID) VALUES ('" +
                           naziv + "', " + (statusID.isEmpty() ? QString("NULL") : "'" + statusID + "'") +
                           ") RETURNING ID::text")
            .toString();
    }
    // The dates enter the statement unquoted, so a test can pass a quoted day, NULL or an
    // expression such as "current_date + 3". Only sobaID gets its quotes here.
    void gost(const QString& sobaID, const QString& od, const QString& doD,
              const QString& boravakDo = "NULL") {
        conn.Execute(
            "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, SmjestajOdDatuma, SmjestajDoDatuma,"
            " BoravakDoDatuma) VALUES ('" +
            sobaID + "', " + od + ", " + doD + ", " + boravakDo + ")");
    }
    // A 1 in nakonPrijave marks the status a room gets after check-in, a 1 in nakonOdjave the one
    // it gets from the general cleaning.
    QString status(const QString& oznaka, int nakonPrijave, int nakonOdjave) {
        // The guests' statuses are a code list the administrator keeps.
        return testsupport::connOwner()
            .ExecuteScalar(QString("INSERT INTO PoslovniPartneriStatusi (Oznaka, UpdateStatusNakonPrijave,"
                                   " UpdateStatusNakonOdjave) VALUES ('%1', %2, %3) RETURNING ID::text")
                               .arg(oznaka)
                               .arg(nakonPrijave)
                               .arg(nakonOdjave))
            .toString();
    }
    // A room without a status reads as an empty string, so the tests compare text and need no
    // separate check for NULL.
    QString statusSobe(const QString& id) {
        return conn
            .ExecuteScalar("SELECT coalesce(PoslovniPartneriStatusiID::text, '') FROM PoslovniPartneri"
                           " WHERE ID = '" +
                           id + "'")
            .toString();
    }
};

// A stay takes the nights from its first day up to the day before its last, so the day of
// departure is free for the next guest. The stay from the 1st to the 5th clashes with the range 3
// to 4 but not with 5 to 6.
TEST_F(Recepcija, RoomOccupancyInARange) {
    // Room 101: a stay from the 1st to the 5th and one from the 10th to the 20th (July 2025).
    const QString s = soba("Soba 101");
    gost(s, "'2025-07-01'", "'2025-07-05'");
    gost(s, "'2025-07-10'", "'2025-07-20'");
    // This open stay starts on the 6th, inside the range 5 to 10 that the case "range between the
    // stays" expects to be free.
    gost(s, "'2025-07-06'", "NULL"); // a stay without its last night never clashes
    soba("Soba 102");
    // od and doD are days of July 2025 that go through d(). The room is found by its name, and an
    // empty name counts as not occupied.
    struct Case {
        const char* naziv;
        const char* soba;
        int od, doD;
        bool zauzeto;
    } cases[] = {
        {"ends on the first day of the range", "Soba 101", 5, 8, false},
        {"starts on the last day of the range", "Soba 101", 7, 10, false},
        {"range inside a stay (stay around it)", "Soba 101", 12, 13, true},
        {"stay's first night inside", "Soba 101", 8, 12, true},
        {"stay's last night inside", "Soba 101", 3, 7, true},
        {"one night inside a stay", "Soba 101", 3, 4, true},
        {"one night on the departure day", "Soba 101", 5, 6, false},
        {"range between the stays", "Soba 101", 5, 10, false},
        {"range around a stay", "Soba 101", 9, 21, true},
        {"another room", "Soba 102", 1, 30, false},
        {"no name", "", 1, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        EXPECT_EQ(ProvjeriZauzetostSobe(conn, c.soba, d(c.od), d(c.doD)), c.zauzeto);
    }
}

TEST(PretvoriBojuUHtml, RedInTheLowestByte) {
    EXPECT_EQ(PretvoriBojuUHtml(0x0080FF), "#FF8000"); // red 255, green 128, blue 0
    EXPECT_EQ(PretvoriBojuUHtml(0), "#000000");
    EXPECT_EQ(PretvoriBojuUHtml(0xFFFFFF), "#FFFFFF");
    // Three different bytes, each below 0x10, show both the reversed order and the leading zero of
    // each pair: 0C is red, 0B green, 0A blue.
    EXPECT_EQ(PretvoriBojuUHtml(0x0A0B0C), "#0C0B0A");
}

TEST_F(Recepcija, StatusAfterCheckIn) {
    testsupport::ScriptedDialogs dialogs;
    // Removes other statuses marked for check-in, so that the one added next is the only one the
    // routine can choose.
    testsupport::connOwner().Execute(
        "DELETE FROM PoslovniPartneriStatusi WHERE UpdateStatusNakonPrijave = 1");
    const QString zauzeta = status("Z", 1, 0);
    const QString danas = soba("Soba danas"), sutra = soba("Soba sutra"), odlazak = soba("Soba odlazak");
    // Three stays around today: one begins today at 15:00, one begins tomorrow, and one began
    // three days ago and ends today. The first and the last count as present today, so the hour of
    // arrival plays no part and the day of departure is included.
    gost(danas, "current_date + time '15:00'", "current_date + 3");
    gost(sutra, "current_date + 1", "current_date + 3");
    gost(odlazak, "current_date - 3", "current_date");

    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET RecepcijaNoviPrikazStatusaSoba = 0");
    EXPECT_TRUE(PromijeniStatusNakonPrijave(conn, danas)); // the setting off: nothing done
    EXPECT_EQ(statusSobe(danas), "");
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET RecepcijaNoviPrikazStatusaSoba = 1");
    // A blank ID returns true and does nothing. False is kept for the refusal that also shows a
    // message.
    EXPECT_TRUE(PromijeniStatusNakonPrijave(conn, "  "));
    EXPECT_TRUE(PromijeniStatusNakonPrijave(conn, danas));
    EXPECT_TRUE(PromijeniStatusNakonPrijave(conn, odlazak));
    EXPECT_EQ(statusSobe(danas), zauzeta);
    EXPECT_EQ(statusSobe(odlazak), zauzeta);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    EXPECT_FALSE(PromijeniStatusNakonPrijave(conn, sutra));
    EXPECT_EQ(dialogs.lastText(),
              "Promjena statusa nakon prijave nije napravljena jer nije na današnji dan. ");
    EXPECT_EQ(statusSobe(sutra), "");

    // No status marked for check-in: the unit's status becomes empty.
    testsupport::connOwner().Execute("UPDATE PoslovniPartneriStatusi SET UpdateStatusNakonPrijave = 0");
    // The room still holds zauzeta from the earlier call, so the empty value read next proves that
    // the status was overwritten and not just left alone.
    EXPECT_TRUE(PromijeniStatusNakonPrijave(conn, danas));
    EXPECT_EQ(statusSobe(danas), "");
}

// A room is changed only if its status has the mark Z and its guest leaves today. Each of the
// other two rooms fails one of these conditions: ostaje has a guest for two more days, druga has
// the mark X.
TEST_F(Recepcija, GeneralCleaning) {
    // Clears the departure mark everywhere, so that ociscena is the only status that carries it.
    testsupport::connOwner().Execute("UPDATE PoslovniPartneriStatusi SET UpdateStatusNakonOdjave = 0");
    // The blank after Z is deliberate: the mark must be recognised in spite of it.
    const QString z = status("Z ", 0, 0), ociscena = status("C", 0, 1), drugi = status("X", 0, 0);
    const QString odlazi = soba("GC odlazi", z), ostaje = soba("GC ostaje", z),
                  druga = soba("GC drugi", drugi);
    // The 10:00 in the last column shows that a departure is matched by its day and not by
    // midnight exactly.
    gost(odlazi, "current_date - 2", "current_date", "current_date + time '10:00'");
    gost(ostaje, "current_date - 2", "current_date + 2", "current_date + 2");
    gost(druga, "current_date - 2", "current_date", "current_date");

    // The text is compared with its letter case, so small letters do nothing, while the blanks
    // around the accepted text below are ignored.
    EXPECT_FALSE(PostaviStatusGeneralnoCiscenje(conn, "generalno ciscenje"));
    EXPECT_EQ(statusSobe(odlazi), z);
    EXPECT_TRUE(PostaviStatusGeneralnoCiscenje(conn, " GENERALNO CISCENJE "));
    EXPECT_EQ(statusSobe(odlazi), ociscena);
    EXPECT_EQ(statusSobe(ostaje), z);
    EXPECT_EQ(statusSobe(druga), drugi);
    // Nothing left with the mark "z" and a guest leaving today.
    EXPECT_FALSE(PostaviStatusGeneralnoCiscenje(conn, "GENERALNO CISCENJE"));
}

// Names are ordered as text and not by number: naPOS_2 comes after naPOS_10 because the character
// 2 is greater than 1. A number without leading zeros therefore does not tell which file is the
// newest.
TEST(DohvatiZadnjuDatotekuUMapi, LastNameInNameOrder) {
    QTemporaryDir dir;
    for (const char* ime : {"naPOS_2.zip", "naPOS_10.zip", "naPOS_1.zip", "ostalo.txt"}) {
        QFile f(dir.filePath(ime));
        f.open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(DohvatiZadnjuDatotekuUMapi(dir.path(), "naPOS_*.zip"), "naPOS_2.zip");
    EXPECT_EQ(DohvatiZadnjuDatotekuUMapi(dir.path(), "*.pdf"), "");
    // A folder that does not exist gives an empty name, just as a pattern without a match does.
    EXPECT_EQ(DohvatiZadnjuDatotekuUMapi(dir.filePath("nema"), "*"), "");
}

TEST(NoviGUID, LowerCaseWithoutBraces) {
    const QString a = NoviGUID(), b = NoviGUID();
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 36);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$").match(a).hasMatch());
}

TEST(PonistiContextInfo, ClearsTheSessionValue) {
    ado::TADOConnection& conn = testsupport::connMain();
    // Sets two bytes first, since a session value that was empty from the start would prove
    // nothing about the clearing.
    conn.Execute("SELECT set_context_info('\\x0102'::bytea)");
    EXPECT_FALSE(conn.ExecuteScalar("SELECT context_info()").isNull());
    EXPECT_TRUE(PonistiContextInfo(conn));
    EXPECT_TRUE(conn.ExecuteScalar("SELECT context_info()").isNull());
}

TEST(PonistiContextInfo, LostConnectionAsksToClose) {
    auto druga = testsupport::newConnection();
    // The process number has to be read while the session is alive, because another connection
    // uses it to end this one.
    const int pid = druga->ExecuteScalar("SELECT pg_backend_pid()").toInt();
    // Lost inside a transaction (an idle session is made again without a word); the time-out
    // makes the call wait until the session has ended.
    druga->BeginTrans();
    ASSERT_TRUE(testsupport::connMain()
                    .ExecuteScalar("SELECT pg_terminate_backend(" + QString::number(pid) + ", 10000)")
                    .toBool());
    testsupport::ScriptedDialogs dialogs;
    // The call returns true even though the connection is gone. The loss is told only by the
    // message, whose end is not compared because the error text follows there.
    EXPECT_TRUE(PonistiContextInfo(*druga));
    druga->RollbackTrans();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith(
        "Program ne može nastaviti s radom zbog gubitka veze s bazom podataka.\r\n\r\n"
        "Program će se zatvoriti pa ga ponovno pokrenite.\r\n\r\n"
        "U slučaju daljnjih problema kontaktirajte Dravik podršku.\r\n[Greška: "));
}

} // namespace
