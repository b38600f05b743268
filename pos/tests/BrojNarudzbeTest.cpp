// The unit's order numbers: off unless the unit has them on, counted from the start number up
// to the end number and round again, started again on a new day.
#include "pos/prodaja/BrojNarudzbe.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using postest::g;

class BrojNarudzbeTest : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    const QDate danas = QDate::currentDate();

    // The unit's order-number settings typed into its register ("NULL" left empty); the number
    // given last and the time it was given are the till's own counter, which each issued receipt
    // writes and no window shows, so they are written directly.
    void jedinica(const QString& aktivni, const QString& start, const QString& kraj, const QString& broj,
                  const QString& promjena) {
        const auto vrijednost = [](const QString& v) {
            return v == "NULL" ? QVariant() : QVariant(v.toInt());
        };
        ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj,
                                                       {{"BrojeviNarudzbeAktivni", vrijednost(aktivni)},
                                                        {"StartniBrojNarudzbe", vrijednost(start)},
                                                        {"KrajnjiBrojNarudzbe", vrijednost(kraj)}}));
        c.Execute(
            QString("UPDATE FakturiranjePoslovneJedinice SET BrojNarudzbe = %1, UpdateTime = %2 WHERE ID = ")
                .arg(broj, promjena) +
            g(b.pj));
    }
};

TEST_F(BrojNarudzbeTest, NumbersCountUpToTheEndAndStartAgain) {
    struct Slucaj {
        const char* opis;
        QString aktivni, start, kraj, broj, promjena;
        int prvi;                  // the number shown at the start
        std::vector<int> sljedeci; // after each issued receipt
    };
    const QString danasSql = "'" + danas.toString(Qt::ISODate) + " 07:00'";
    const QString jucerSql = "'" + danas.addDays(-1).toString(Qt::ISODate) + " 22:00'";
    const Slucaj slucajevi[] = {
        {"from the start, round again", "1", "10", "12", "NULL", danasSql, 10, {11, 12, 10, 11}},
        {"the number given last today", "1", "10", "12", "11", danasSql, 11, {12, 10}},
        {"a new day starts again", "1", "10", "12", "11", jucerSql, 10, {11, 12}},
        {"without an end number", "1", "5", "NULL", "7", danasSql, 7, {5, 5}},
        {"off", "0", "10", "12", "11", danasSql, 0, {0, 0}},
        {"never set", "NULL", "NULL", "NULL", "NULL", "NULL", 0, {0}},
    };
    for (const Slucaj& s : slucajevi) {
        jedinica(s.aktivni, s.start, s.kraj, s.broj, s.promjena);
        pos::prodaja::BrojeviNarudzbe n = pos::prodaja::InicBrojNarudzbe(c, b.pj, danas);
        EXPECT_EQ(n.aktivni, s.aktivni == "1") << s.opis;
        EXPECT_EQ(n.broj, s.prvi) << s.opis;
        std::vector<int> dobiveni;
        for (std::size_t i = 0; i < s.sljedeci.size(); ++i) {
            pos::prodaja::PovecajBrojNarudzbe(c, b.pj, n, danas);
            dobiveni.push_back(n.broj);
        }
        EXPECT_EQ(dobiveni, s.sljedeci) << s.opis;
    }
}

TEST_F(BrojNarudzbeTest, TwoScreensNeverGiveOneNumberTwice) {
    jedinica("1", "1", "99", "4", "now()");
    pos::prodaja::BrojeviNarudzbe prvi = pos::prodaja::InicBrojNarudzbe(c, b.pj, danas);
    pos::prodaja::BrojeviNarudzbe drugi = pos::prodaja::InicBrojNarudzbe(c, b.pj, danas);
    ASSERT_EQ(prvi.broj, 4);
    ASSERT_EQ(drugi.broj, 4);
    pos::prodaja::PovecajBrojNarudzbe(c, b.pj, prvi, danas);
    pos::prodaja::PovecajBrojNarudzbe(c, b.pj, drugi, danas);
    EXPECT_EQ(prvi.broj, 5);
    EXPECT_EQ(drugi.broj, 6);
    EXPECT_EQ(c.ExecuteScalar("SELECT BrojNarudzbe FROM FakturiranjePoslovneJedinice WHERE ID = " + g(b.pj))
                  .toInt(),
              6);
}

} // namespace
