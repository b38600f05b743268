/*
 * Checks the rules that let two users work on one document, against a real database. Change times
 * read earlier and the header's status decide whether an operation is refused and with which
 * message, status letters decide which commands are open, and a counter hands out line numbers
 * without duplicates. Most tests read or lock something through one connection, act through the
 * other, and then look at what the first one is told.
 */
#include "framework/Brojac.h"
#include "framework/PromjeneDokumenta.h"
#include "framework/StatusKnjizenja.h"
#include "testsupport/TestDatabase.h"

#include <QSet>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace framework;
using Op = PromjeneDokumenta::Operacija;

namespace {

const QString kDok = "{D1000000-0000-0000-0000-000000000001}";
const QString kStavka = "{E1000000-0000-0000-0000-000000000001}";
// A well-formed key under which no row is stored, for the paths where a document is not found.
const QString kNepostojeci = "{D1000000-0000-0000-0000-0000000000FF}";

// Two workstations on one database: "ovdje" is this one, "drugi" another user's.
class DocumentRules : public ::testing::Test {
protected:
    // The unique key on document and line number is what turns a duplicate number into an error in
    // the counter tests. Rows of StatusiKnjizenja are not cleared between tests, so a test that
    // needs a certain state there has to set it up itself.
    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(testsupport::connMain())
            .Execute("CREATE TABLE IF NOT EXISTS StatusiKnjizenja (ID uuid PRIMARY KEY, Oznaka citext, Naziv "
                     "citext);"
                     "CREATE TABLE IF NOT EXISTS RobaZaglavlja (ID uuid PRIMARY KEY, Broj integer, "
                     "StatusKnjizenjaID uuid, UpdateTime timestamp);"
                     "CREATE TABLE IF NOT EXISTS RobaStavke (ID uuid PRIMARY KEY, ZaglavljeID uuid NOT NULL, "
                     "RedniBroj integer NOT NULL, UpdateTime timestamp, UNIQUE (ZaglavljeID, RedniBroj))");
    }
    // Fresh connections for each test: a transaction left open by a failed one ends with its
    // connection and cannot hold locks into the next.
    void SetUp() override {
        ovdje = testsupport::newConnection();
        drugi = testsupport::newConnection();
        pocetak();
    }
    // One document with one line.
    void pocetak() {
        // The header has no status, which means open, and both times are fixed, so a test can move
        // one of them by a known amount.
        ovdje->Execute("DELETE FROM RobaStavke; DELETE FROM RobaZaglavlja;"
                       "INSERT INTO RobaZaglavlja VALUES ('" +
                       kDok +
                       "', 1, NULL, '2026-03-15 10:00:00');"
                       "INSERT INTO RobaStavke VALUES ('" +
                       kStavka + "', '" + kDok + "', 1, '2026-03-15 09:59:00')");
    }
    // Builds a new object on each call. That works because the remembered times live in the value
    // returned by Ucitaj, which the caller keeps and passes back to Provjeri.
    PromjeneDokumenta promjene(ado::TADOConnection& c) {
        return PromjeneDokumenta(c, "RobaZaglavlja", "RobaStavke");
    }

    std::unique_ptr<ado::TADOConnection> ovdje;
    std::unique_ptr<ado::TADOConnection> drugi;
};

// An unknown or empty document key is not an error: the times simply come back invalid.
TEST_F(DocumentRules, ChangeTimesAreTheStoredOnes) {
    const auto v = promjene(*ovdje).Ucitaj(kDok);
    EXPECT_EQ(v.zaglavlje, QDateTime(QDate(2026, 3, 15), QTime(10, 0, 0)));
    EXPECT_EQ(v.stavke, QDateTime(QDate(2026, 3, 15), QTime(9, 59, 0)));
    EXPECT_FALSE(promjene(*ovdje).Ucitaj(kNepostojeci).zaglavlje.isValid());
    EXPECT_FALSE(promjene(*ovdje).Ucitaj(QString()).stavke.isValid());
}

// What another user does meanwhile, and which operations here it refuses, with the message.
TEST_F(DocumentRules, AChangeByAnotherConnectionIsSeen) {
    const QString izmijenjeni =
        "Ne možete ažurirati podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.";
    const QString spremiti =
        "Ne možete spremiti podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.";
    const QString brisati = "Ne možete brisati podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.";
    const QString dodavati =
        "Ne možete dodavati podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.";
    const QString zakljucan =
        "Ne možete ažurirati dokument jer je u međuvremenu zaključan.\r\nOsvježite podatke.";
    const QString brisatiZakljucan =
        "Ne možete brisati dokument jer je u međuvremenu zaključan.\r\nOsvježite podatke.";
    // One case: what the other user does, in words and as SQL, the operation then tried here, and
    // the message expected. An empty message means the operation is allowed.
    struct Slucaj {
        const char* drugiRadi;
        QString sql;
        Op op;
        QString ocekivano;
    };
    // One second is enough to count as a change.
    const QString zaglavljeSekundaKasnije =
        "UPDATE RobaZaglavlja SET UpdateTime = '2026-03-15 10:00:01' WHERE ID = '" + kDok + "'";
    const QString stavkaSada =
        "UPDATE RobaStavke SET UpdateTime = clock_timestamp() WHERE ID = '" + kStavka + "'";
    // The random status has no row in the code table, so any status at all closes the header.
    // UpdateTime is left alone, which keeps this case apart from the time checks.
    const QString zatvara =
        "UPDATE RobaZaglavlja SET StatusKnjizenjaID = gen_random_uuid() WHERE ID = '" + kDok + "'";
    // No time moves forward here. Editing a line compares the header's time only, so its refusal
    // must come from the line itself being gone.
    const QString brisestavku = "DELETE FROM RobaStavke WHERE ID = '" + kStavka + "'";
    const QString nista = "SELECT 1";
    const Slucaj slucajevi[] = {
        {"nothing", nista, Op::IzmjenaZaglavlja, {}},
        {"nothing", nista, Op::SpremanjeStavke, {}},
        {"nothing", nista, Op::BrisanjeStavke, {}},
        {"header saved a second later", zaglavljeSekundaKasnije, Op::IzmjenaZaglavlja, izmijenjeni},
        {"header saved a second later", zaglavljeSekundaKasnije, Op::SpremanjeZaglavlja, spremiti},
        {"header saved a second later", zaglavljeSekundaKasnije, Op::BrisanjeZaglavlja, brisati},
        {"header saved a second later", zaglavljeSekundaKasnije, Op::IzmjenaStavke, izmijenjeni},
        {"line saved now", stavkaSada, Op::SpremanjeStavke, spremiti},
        {"line saved now", stavkaSada, Op::DodavanjeStavke, dodavati},
        {"line saved now", stavkaSada, Op::BrisanjeStavke, brisati},
        // A line edit and a header save compare the header only.
        {"line saved now", stavkaSada, Op::IzmjenaStavke, {}},
        {"line saved now", stavkaSada, Op::SpremanjeZaglavlja, {}},
        {"header closed", zatvara, Op::SpremanjeZaglavlja, zakljucan},
        {"header closed", zatvara, Op::SpremanjeStavke, zakljucan},
        {"header closed", zatvara, Op::DodavanjeStavke, zakljucan},
        {"header closed", zatvara, Op::BrisanjeStavke, zakljucan},
        {"header closed", zatvara, Op::BrisanjeZaglavlja, brisatiZakljucan},
        {"header closed", zatvara, Op::IzmjenaZaglavlja, {}},
        {"line deleted", brisestavku, Op::IzmjenaStavke, izmijenjeni},
        {"line deleted", brisestavku, Op::BrisanjeStavke, brisati},
    };
    for (const Slucaj& s : slucajevi) {
        // Each case starts from the same rows, or the changes would add up. The times must be read
        // after this reset and before the other user's SQL; read later, they would already include
        // the change and nothing would be refused.
        pocetak();
        const auto zapamceno = promjene(*ovdje).Ucitaj(kDok);
        drugi->Execute(s.sql);
        EXPECT_EQ(promjene(*ovdje).Provjeri(s.op, kDok, kStavka, zapamceno), s.ocekivano)
            << s.drugiRadi << ", operation " << static_cast<int>(s.op);
    }
}

// Reading the times again is what refreshing means here: the same change that was refused before
// is then part of the known state.
TEST_F(DocumentRules, RefusalsEndOnceTheTimesAreReadAgain) {
    auto p = promjene(*ovdje);
    auto zapamceno = p.Ucitaj(kDok);
    drugi->Execute("UPDATE RobaStavke SET UpdateTime = clock_timestamp() WHERE ID = '" + kStavka + "'");
    // The first argument says whether the lines count too. Only a line was saved, so the answer is
    // yes with them and no for the header alone.
    EXPECT_TRUE(p.PromijenjenNakon(true, kDok, zapamceno));
    EXPECT_FALSE(p.PromijenjenNakon(false, kDok, zapamceno));
    zapamceno = p.Ucitaj(kDok);
    EXPECT_TRUE(p.Provjeri(Op::SpremanjeStavke, kDok, kStavka, zapamceno).isEmpty());
}

// The other connection really does change the header, so without the switch both checks would
// report it.
TEST_F(DocumentRules, TheProgramSwitchTurnsTheTimeChecksOff) {
    auto p = promjene(*ovdje);
    p.Iskljuceno = true;
    const auto zapamceno = p.Ucitaj(kDok);
    drugi->Execute("UPDATE RobaZaglavlja SET UpdateTime = clock_timestamp() WHERE ID = '" + kDok + "'");
    EXPECT_FALSE(p.PromijenjenNakon(true, kDok, zapamceno));
    EXPECT_TRUE(p.Provjeri(Op::SpremanjeZaglavlja, kDok, kStavka, zapamceno).isEmpty());
}

TEST_F(DocumentRules, AClosedHeaderRefusesChangesUnlessAllowed) {
    // Read before the status is set, so everything below is judged from the view of a user who has
    // not refreshed.
    const auto zapamceno = promjene(*ovdje).Ucitaj(kDok);
    ASSERT_TRUE(StatusiKnjizenja(*drugi).PostaviStatus("RobaZaglavlja", kDok, "Z"));
    EXPECT_EQ(StatusiKnjizenja(*ovdje).OznakaZaglavlja("RobaZaglavlja", kDok), "Z");
    EXPECT_EQ(promjene(*ovdje).Provjeri(Op::SpremanjeStavke, kDok, kStavka, zapamceno),
              "Ne možete ažurirati dokument jer je u međuvremenu zaključan.\r\nOsvježite podatke.");
    EXPECT_TRUE(promjene(*ovdje).Provjeri(Op::SpremanjeZaglavlja, kDok, kStavka, zapamceno, true).isEmpty())
        << "a descendant may allow saving a closed header";
    EXPECT_EQ(StatusiKnjizenja::ZabranaPromjene("Z"), "Dokument se ne može mijenjati jer je zaključen.");
    // Clearing the status lets the change through again.
    ASSERT_TRUE(StatusiKnjizenja(*drugi).PostaviStatus("RobaZaglavlja", kDok, QString()));
    // An empty letter is stored as null, not as some status meaning open.
    EXPECT_TRUE(ovdje->ExecuteScalar("SELECT StatusKnjizenjaID FROM RobaZaglavlja").isNull());
    // Times remembered before both status changes still pass, so setting a status does not itself
    // count as a change of the document.
    EXPECT_TRUE(promjene(*ovdje).Provjeri(Op::SpremanjeStavke, kDok, kStavka, zapamceno).isEmpty());
}

TEST_F(DocumentRules, TheStatusCodeTableIsKeptRight) {
    // The administrator renamed K and removed X and Z; a user who may write the important code
    // lists mends the table.
    testsupport::vlasnikVeze(*ovdje).Execute(
        "DELETE FROM StatusiKnjizenja WHERE Oznaka IN ('K', 'X', 'Z');"
        "INSERT INTO StatusiKnjizenja (ID, Oznaka, Naziv) VALUES ('{C1000000-0000-0000-0000-00000000000B}', "
        "'K', 'Ručno')");
    // Mending the code table needs this right, so it is granted before the first lookup.
    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    StatusiKnjizenja s(*ovdje);
    // The renamed row keeps its ID and gets its proper name back, so headers that point to it stay
    // valid.
    EXPECT_EQ(s.IDStatusa("K"), "{C1000000-0000-0000-0000-00000000000B}");
    EXPECT_EQ(ovdje->ExecuteScalar("SELECT Naziv FROM StatusiKnjizenja WHERE Oznaka = 'K'").toString(),
              "Knjižen u financijsko knjigovodstvo");
    const QString x = s.IDStatusa("X");
    EXPECT_EQ(ovdje->ExecuteScalar("SELECT Naziv FROM StatusiKnjizenja WHERE Oznaka = 'X'").toString(),
              "Neisplativo");
    EXPECT_EQ(s.IDStatusa("X"), x) << "a second use finds the row";
    EXPECT_TRUE(s.IDStatusa(QString()).isEmpty());
    // A missing row is added for a known letter only; an unknown letter is an error, while the
    // empty one above just gives an empty ID.
    EXPECT_THROW(s.IDStatusa("Q"), std::invalid_argument);
    // False tells the caller that no header was found to update.
    EXPECT_FALSE(s.PostaviStatus("RobaZaglavlja", kNepostojeci, "Z"));
    // A table name becomes part of the SQL text, since it cannot be passed as a parameter, so
    // anything but a plain name is turned down.
    EXPECT_THROW(s.PostaviStatus("RobaZaglavlja; DROP TABLE RobaStavke", kDok, "Z"), std::invalid_argument);
    // Two workstations closing at once add the letter's row once.
    auto prvi = std::async(std::launch::async, [&] { return StatusiKnjizenja(*ovdje).IDStatusa("Z"); });
    // This thread uses drugi because ovdje belongs to the other thread until get() returns.
    // Whichever call comes second has to return the row of the first, hence equal IDs.
    const QString drugiID = StatusiKnjizenja(*drugi).IDStatusa("Z");
    EXPECT_EQ(prvi.get(), drugiID);
    EXPECT_EQ(ovdje->ExecuteScalar("SELECT count(*) FROM StatusiKnjizenja WHERE Oznaka = 'Z'").toInt(), 1);
}

TEST_F(DocumentRules, CommandsMoveOnlyBetweenTheirStatuses) {
    // One status letter, empty for an open document, and the expected answer to each of the five
    // questions asked in the loop.
    struct Red {
        const char* oznaka;
        bool zakljuciti, rezervirati, preuzeti, ponistiti, stornirati;
    };
    // Only R can be taken over, only an open document can be reserved, and K leaves nothing but
    // the storno. S, X and F can merely be annulled.
    const Red redovi[] = {
        // An open document is cancelled by a storno too: the menu offers what the storno accepts.
        {"", true, true, false, true, true},     {"R", true, false, true, true, true},
        {"Z", false, false, false, true, true},  {"K", false, false, false, false, true},
        {"S", false, false, false, true, false}, {"X", false, false, false, true, false},
        {"F", false, false, false, true, false},
    };
    for (const Red& r : redovi) {
        // The same five checks run for each row, so a failure needs the letter to show which row
        // it belongs to.
        SCOPED_TRACE(r.oznaka);
        EXPECT_EQ(StatusiKnjizenja::MozeZakljuciti(r.oznaka), r.zakljuciti);
        EXPECT_EQ(StatusiKnjizenja::MozeRezervirati(r.oznaka), r.rezervirati);
        EXPECT_EQ(StatusiKnjizenja::MozePreuzeti(r.oznaka), r.preuzeti);
        EXPECT_EQ(StatusiKnjizenja::MozePonistiti(r.oznaka), r.ponistiti);
        EXPECT_EQ(StatusiKnjizenja::MozeStornirati(r.oznaka), r.stornirati);
    }
    // 100.005 -> 100.01 and 49.994 -> 49.99 (a half rounds away from zero): 150.00.
    EXPECT_DOUBLE_EQ(StatusiKnjizenja::NajveciStornoPredujma(100.005, 49.994), 150.00);
    // The flag decides for Prijemni list, while Gotovinski računi qualifies even without it.
    EXPECT_TRUE(StatusiKnjizenja::KlasaZaPreracun(true, "Prijemni list"));
    EXPECT_FALSE(StatusiKnjizenja::KlasaZaPreracun(false, "Prijemni list"));
    EXPECT_TRUE(StatusiKnjizenja::KlasaZaPreracun(false, "Gotovinski računi"));
}

// A counter over RedniBroj limited to one document. Each call returns a separate object, so
// threads share no state in memory and whatever keeps their numbers apart must be in the database.
Brojac linije() {
    return Brojac("RobaStavke", "RedniBroj", {{"ZaglavljeID", kDok}});
}

void upisiLiniju(ado::TADOConnection& c, int broj) {
    c.Execute(QString("INSERT INTO RobaStavke VALUES (gen_random_uuid(), '%1', %2, clock_timestamp())")
                  .arg(kDok)
                  .arg(broj));
}

// Shows the lock at work: a number taken in an open transaction blocks the next caller until that
// transaction ends.
TEST_F(DocumentRules, ASecondConnectionWaitsForTheNumberInUse) {
    ovdje->BeginTrans();
    const int prvi = linije().Sljedeci(*ovdje);
    EXPECT_EQ(prvi, 2);
    upisiLiniju(*ovdje, prvi);
    // Runs on its own thread because the call blocks; on this one, CommitTrans would never be
    // reached.
    auto drugiBroj = std::async(std::launch::async, [&] {
        return linije().Dodijeli(*drugi, [&](int broj) { upisiLiniju(*drugi, broj); });
    });
    // The other connection is held on the counter's lock until this transaction ends (only this
    // database's locks count: other suites run on the same cluster at the same time).
    int cekaju = 0;
    // Polls for at most 500 times 10 ms, about five seconds, and stops as soon as a waiter shows
    // up. The query goes through a third connection, as drugi is busy waiting.
    for (int i = 0; i < 500 && cekaju == 0; ++i) {
        cekaju = testsupport::connMain()
                     .ExecuteScalar(
                         "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted "
                         "AND database = (SELECT oid FROM pg_database WHERE datname = current_database())")
                     .toInt();
        if (cekaju == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Must not be an ASSERT: leaving the test here would destroy the future, whose destructor
    // waits for the thread, while the thread waits for a commit that would no longer come.
    EXPECT_EQ(cekaju, 1);
    ovdje->CommitTrans();
    // The waiter reads the highest number after the commit and finds 2. Had it read before
    // waiting, it would have come up with 2 as well.
    EXPECT_EQ(drugiBroj.get(), 3);
    EXPECT_EQ(
        ovdje->ExecuteScalar("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM RobaStavke")
            .toString(),
        "1,2,3");
}

TEST_F(DocumentRules, NumberingFromTwoConnectionsAtOnceGivesNoDuplicate) {
    const int poVezi = 40;
    auto numeriraj = [&](ado::TADOConnection& c) {
        QList<int> brojevi;
        for (int i = 0; i < poVezi; ++i)
            brojevi << linije().Dodijeli(c, [&](int broj) { upisiLiniju(c, broj); });
        return brojevi;
    };
    // Each thread has a connection to itself and collects its numbers in a local list, so the
    // lambda can be shared.
    auto a = std::async(std::launch::async, [&] { return numeriraj(*ovdje); });
    auto b = std::async(std::launch::async, [&] { return numeriraj(*drugi); });
    QSet<int> svi;
    for (int n : a.get() + b.get())
        svi.insert(n);
    // A set drops repeats, so the size is 2 * 40 = 80 only if no number was given twice.
    EXPECT_EQ(svi.size(), 2 * poVezi);
    EXPECT_EQ(ovdje->ExecuteScalar("SELECT count(DISTINCT RedniBroj) FROM RobaStavke").toInt(),
              2 * poVezi + 1);
    // 80 new lines and the starting one make 81. As many distinct numbers as the highest one also
    // means that there are no gaps.
    EXPECT_EQ(linije().Najveci(*ovdje), 2 * poVezi + 1);
}

// The callback ignores the 2 it is offered and writes 1, which is taken. The error passes through
// Dodijeli to the caller, and the transaction is closed on the way.
TEST_F(DocumentRules, AFailedWriteGivesItsNumberBack) {
    EXPECT_THROW(linije().Dodijeli(*ovdje, [&](int) { upisiLiniju(*ovdje, 1); }), ado::EDatabaseError)
        << "number 1 is taken: the unique index refuses it";
    EXPECT_FALSE(ovdje->InTransaction());
    // Number 2 is offered again: the counter works from stored rows, so a failed write uses
    // nothing up.
    EXPECT_EQ(linije().Dodijeli(*ovdje, [&](int broj) { upisiLiniju(*ovdje, broj); }), 2);
    EXPECT_THROW(linije().Sljedeci(*ovdje), std::logic_error)
        << "outside a transaction the number is not held";
    // A table name with an alias is not a plain name and is refused on construction, before any
    // query.
    EXPECT_THROW(Brojac("RobaStavke s", "RedniBroj", {}), std::invalid_argument);
    // Without lines the highest number is 0, which is why a new document begins at 1.
    EXPECT_EQ(Brojac("RobaStavke", "RedniBroj", {{"ZaglavljeID", kNepostojeci}}).Najveci(*ovdje), 0);
}

} // namespace
