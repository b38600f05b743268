// Table positions and serving courses: the course given to new items after the till's
// minutes, course changes kept above 0, the course totals worked by hand, items moved after
// the lines of another position, and a position taken over by another clerk.
#include "pos/prodaja/PozicijeProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/IstodobneVeze.h"
#include "testsupport/TestDatabase.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using postest::g;

// Gives each test a till with one article and open headers for positions 1 and 2. Tests write
// items straight into the items table with `stavka`, then call the class under test through `p()`
// and read the result back from the database.
class PozicijeProdajeTest : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    // Built from `c`, so it must stay declared after it: members are initialised in declaration
    // order.
    postest::Blagajna b{c};
    QString roba;
    // A fixed clock, so the age of an item does not depend on when the test runs.
    const QDateTime sada{QDate(2026, 3, 14), QTime(20, 0)};

    void SetUp() override {
        roba = b.roba("Kava", 2.00, 25).ID;
        // An empty answer means the header was added; a failure here ends SetUp and the test body
        // is not run.
        for (int p : {1, 2})
            ASSERT_TRUE(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(p)).isEmpty());
    }
    // An item of the position: line, course (0: none), amount, written minutes before `sada`.
    QString stavka(int pozicija, int redniBroj, int slijed, double iznos, int minutaPrije = 60) {
        // A course of 0 or less is stored as NULL. The insert time is counted back from `sada`: 30
        // minutes before gives 19:30:00 of the same day.
        return postest::id(c,
                           "INSERT INTO " + b.t.Stavke +
                               " (ID, RedniBroj, RobaID, IzlazniIznos, Pozicija, Slijed, InsertTime) VALUES "
                               "(gen_random_uuid(), " +
                               QString::number(redniBroj) + ", " + g(roba) + ", " +
                               QString::number(iznos, 'f', 2) + ", " + QString::number(pozicija) + ", " +
                               (slijed > 0 ? QString::number(slijed) : QString("NULL")) + ", '" +
                               sada.addSecs(-60 * minutaPrije).toString("yyyy-MM-dd HH:mm:ss") + "')");
    }
    // Each call makes a new object, so no state held in one can carry over to the next
    // expectation.
    pos::prodaja::PozicijeProdaje p() const { return pos::prodaja::PozicijeProdaje(c, b.t); }
};

TEST_F(PozicijeProdajeTest, NewItemsTakeTheLastCourseOrTheNextOneAfterTheTillsMinutes) {
    // A position without items has no course to continue, which is told apart from any course
    // number.
    EXPECT_EQ(p().SljedeciSlijed(1, 10, sada), std::nullopt);
    stavka(1, 1, 2, 2.00, 30);
    stavka(1, 2, 1, 2.00, 5); // a later item of an earlier course does not count
    const struct {
        int minutaPrije;
        std::optional<int> brMinuta;
        int slijed;
    } slucajevi[] = {{11, 10, 3}, {9, 10, 2}, {11, std::nullopt, 2}};
    // With a limit of 10 minutes, an item 11 minutes old moves on to course 3 and one 9 minutes
    // old stays in 2; without a limit the age does not matter. An age of exactly 10 is not
    // covered.
    for (const auto& s : slucajevi) {
        // Only the course 2 item is moved in time. The course 1 item stays 5 minutes old, so if it
        // counted, the first case would not reach course 3.
        c.Execute("UPDATE " + b.t.Stavke + " SET InsertTime = '" +
                  sada.addSecs(-60 * s.minutaPrije).toString("yyyy-MM-dd HH:mm:ss") + "' WHERE Slijed = 2");
        EXPECT_EQ(p().SljedeciSlijed(1, s.brMinuta, sada), s.slijed) << s.minutaPrije;
    }
}

TEST_F(PozicijeProdajeTest, CoursesStayAboveZero) {
    const QString id = stavka(1, 1, 1, 2.00);
    const auto slijedStavke = [&] {
        return c.ExecuteScalar("SELECT Slijed FROM " + b.t.Stavke + " WHERE ID = " + g(id)).toInt();
    };
    // The rows depend on their order, as the item's course carries over from one to the next. The
    // signs with P change only the current course and the plain ones only the item: it stays at 1
    // for four rows, "+" makes it 2 and the last "-" brings it back to 1. Stopping at 1 still
    // returns true.
    const struct {
        const char* znak;
        int trenutni, noviTrenutni, stavke;
    } slucajevi[] = {
        {"P-", 1, 1, 1}, {"P+", 1, 2, 1}, {"P-", 2, 1, 1}, {"-", 1, 1, 1}, {"+", 1, 1, 2}, {"-", 1, 1, 1},
    };
    for (const auto& s : slucajevi) {
        // A copy, because the call changes its argument in place.
        int trenutni = s.trenutni;
        EXPECT_TRUE(p().UpravljanjeSlijedom(s.znak, id, trenutni)) << s.znak;
        EXPECT_EQ(trenutni, s.noviTrenutni) << s.znak;
        EXPECT_EQ(slijedStavke(), s.stavke) << s.znak;
    }
    int trenutni = 1;
    EXPECT_FALSE(p().UpravljanjeSlijedom("X", id, trenutni));
    EXPECT_FALSE(p().UpravljanjeSlijedom("P", id, trenutni));
}

TEST_F(PozicijeProdajeTest, CourseTotalsOfAPositionAndOfAll) {
    const QString okvir =
        "Rekapitulacija slijeda\r\n----------------------------------------------------\r\n";
    const QString kraj = "\r\n----------------------------------------------------\r\nUkupno: ";
    // Without items the frame and the total line are still printed, with a plain "0".
    EXPECT_EQ(p().RekapitulacijaSlijeda(1), okvir + kraj + "0");
    stavka(1, 1, 1, 2.50);
    stavka(1, 2, 1, 1.20);
    stavka(1, 3, 2, 1234.50);
    // Stored without a course, this item is expected under "Slijed 0", ahead of the numbered
    // courses.
    stavka(1, 4, 0, 1.00);
    stavka(2, 1, 1, 10.00);
    // 2,50 + 1,20 = 3,70; 3,70 + 1.234,50 + 1,00 = 1.239,20.
    EXPECT_EQ(p().RekapitulacijaSlijeda(1),
              okvir + "\r\nSlijed 0: 1,00\r\nSlijed 1: 3,70\r\nSlijed 2: 1.234,50" + kraj + "1239,2");
    // -1 takes in both positions: course 1 becomes 3,70 + 10,00 = 13,70 and the total 1.249,20.
    // The total line has no thousands separator or trailing zero, unlike the course lines.
    EXPECT_EQ(p().RekapitulacijaSlijeda(-1),
              okvir + "\r\nSlijed 0: 1,00\r\nSlijed 1: 13,70\r\nSlijed 2: 1.234,50" + kraj + "1249,2");
}

TEST_F(PozicijeProdajeTest, MovedItemsFollowTheLinesOfTheOtherPosition) {
    for (int rb = 1; rb <= 4; ++rb)
        stavka(2, rb, 1, 1.00);
    QStringList premjestene;
    for (int rb = 1; rb <= 3; ++rb)
        premjestene << stavka(1, rb, 1, 2.00, 60 - rb);
    p().PrebaciNaPoziciju(premjestene, 2);
    EXPECT_EQ(b.stavke(1), QStringList{});
    EXPECT_EQ(b.stavke(2),
              (QStringList{"1: 1.00", "2: 1.00", "3: 1.00", "4: 1.00", "5: 2.00", "6: 2.00", "7: 2.00"}));
    // Looking the items up by their old IDs shows that the rows themselves were moved, not copied
    // under new IDs.
    EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM " +
                              b.t.Stavke + " WHERE ID IN (" + g(premjestene[0]) + ", " + g(premjestene[1]) +
                              ", " + g(premjestene[2]) + ")")
                  .toString(),
              "5,6,7");
}

TEST_F(PozicijeProdajeTest, AnotherClerkTakesThePositionOver) {
    EXPECT_TRUE(p().OtvorenaPozicija(1));
    EXPECT_FALSE(p().OtvorenaPozicija(7));
    stavka(1, 1, 1, 2.00);
    pos::prodaja::PozicijeProdaje::Vlasnik v = p().VlasnikPozicije(1);
    EXPECT_EQ(v.FakturiraID, b.djelatnik);
    EXPECT_EQ(v.FakturiraIME, "Ana");
    EXPECT_EQ(v.stavki, 1);
    EXPECT_EQ(pos::prodaja::PozicijeProdaje::PitanjePreuzimanja(1, v.FakturiraIME),
              "Poziciju 1 je otvorio/la Ana. \r\nDa li želite preuzeti rad na poziciji 1? ");
    const QString ivo = b.djelatnikIvo;
    ASSERT_TRUE(p().PreuzmiPoziciju(1, ivo));
    // The owner is read again, since `v` still holds what was read before the takeover.
    v = p().VlasnikPozicije(1);
    EXPECT_EQ(v.FakturiraID, ivo);
    EXPECT_EQ(v.FakturiraIME, "Ivo");
    // An inactive clerk cannot take a position.
    ASSERT_TRUE(postest::izmijeniDjelatnikaURegistru(b.djelatnik, {{"NijeAktivan", 1}}));
    EXPECT_FALSE(p().PreuzmiPoziciju(1, b.djelatnik));
    // The refused takeover must also leave the previous owner in place.
    EXPECT_EQ(p().VlasnikPozicije(1).FakturiraIME, "Ivo");
}

TEST_F(PozicijeProdajeTest, OfManyPartiesTakingAPositionAtOnceOneGetsIt) {
    // Each party works on the connection it is handed; `p()` would put them all on the fixture's
    // one connection.
    const QList<int> uzeli = testsupport::istodobnoNaVezama(6, 2, [&](ado::TADOConnection& veza) {
        return pos::prodaja::PozicijeProdaje(veza, b.t).ZauzmiPoziciju(1) ? 1 : 0;
    });
    EXPECT_EQ(std::count(uzeli.begin(), uzeli.end(), 1), 1);
    // Position 2 is free; released, position 1 may be taken again.
    EXPECT_TRUE(p().ZauzmiPoziciju(2));
    // The claim won above still holds, and it is seen from the fixture's connection as well.
    EXPECT_FALSE(p().ZauzmiPoziciju(1));
    funkcije::ZakljucajPoziciju(c, b.t.Zaglavlja, 1, false);
    EXPECT_TRUE(p().ZauzmiPoziciju(1));
}

} // namespace
