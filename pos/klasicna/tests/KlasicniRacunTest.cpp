// The classic receipt's own reads and writes over the till's temporary tables: the item's own
// discount written beside the receipt's two discounts gives the rebate worked out by hand
// (1 - (1 - d)(1 - f)(1 - g)), and the items' total follows the items the item routine wrote
// until they are dropped; a paid position is dropped alone, and the shift written to the header
// is the one chosen (none for a key that is no shift).
#include "pos/klasicna/KlasicniRacun.h"
#include "pos/prodaja/PopustNaRacunPOS.h"
#include "pos/prodaja/UpisStavke.h"

#include "pos/tests/BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class KlasicniRacunModel : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    pos::klasicna::KlasicniRacun racun{c, b.t};
};

TEST_F(KlasicniRacunModel, TheItemsOwnDiscountJoinsTheReceiptsDiscounts) {
    const struct {
        double stavka, popust1, popust2, rabat;
    } slucajevi[] = {
        {10, 0, 0, 10},    // the item's own alone
        {10, 10, 0, 19},   // 1 - 0,9 · 0,9
        {0, 10, 5, 14.5},  // 1 - 0,9 · 0,95
        {20, 10, 5, 31.6}, // 1 - 0,8 · 0,9 · 0,95
        {100, 10, 0, 100}, // given away
    };
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 1);
    const QString stavka = upis.DodajStavku(b.roba("Kava", 1.60, 25), 1, std::nullopt, b.datum);
    ASSERT_FALSE(stavka.isEmpty());
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.stavka) + " " + std::to_string(s.popust1) + " " +
                     std::to_string(s.popust2));
        pos::prodaja::PopustNaRacunPOS popust(c, b.t, 1);
        popust.Primijeni(1, s.popust1);
        popust.Primijeni(2, s.popust2);
        EXPECT_NEAR(racun.PostaviPopustStavke(stavka, s.stavka), s.rabat, 1e-9);
        EXPECT_NEAR(racun.VrijednostStavke(stavka, QStringLiteral("PopustPostoNaStavku")), s.stavka, 1e-9);
    }
}

// The total of the items, and the items dropped with the header kept.
TEST_F(KlasicniRacunModel, TheTotalFollowsTheItemsUntilTheyAreDropped) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    EXPECT_TRUE(racun.ImaZaglavlje());
    EXPECT_EQ(racun.IznosUkupno(QString()), 0);
    pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 1);
    upis.DodajStavku(b.roba("Kava", 1.60, 25), 2, std::nullopt, b.datum);
    upis.DodajStavku(b.roba("Sok", 2.99, 13), 1, std::nullopt, b.datum);
    EXPECT_NEAR(racun.IznosUkupno(QString()), 6.19, 1e-9); // 2 · 1,60 + 2,99
    racun.ObrisiStavke();
    EXPECT_EQ(racun.IznosUkupno(QString()), 0);
    EXPECT_TRUE(racun.ImaZaglavlje()) << "the header stays for the next receipt";
}

// A position paid from another screen is dropped with its items; the current one keeps its own.
TEST_F(KlasicniRacunModel, APaidPositionIsDroppedWithItsItemsOnly) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2)), "");
    pos::prodaja::UpisStavke(c, b.t, b.uvjeti(), 1)
        .DodajStavku(b.roba("Kava", 1.60, 25), 2, std::nullopt, b.datum);
    pos::prodaja::UpisStavke(c, b.t, b.uvjeti(), 2)
        .DodajStavku(b.roba("Sok", 2.99, 13), 1, std::nullopt, b.datum);
    EXPECT_TRUE(racun.ImaPoziciju(2));
    EXPECT_EQ(racun.DatumPozicije(2), b.datum);
    racun.ObrisiPoziciju(2);
    EXPECT_FALSE(racun.ImaPoziciju(2));
    EXPECT_FALSE(racun.DatumPozicije(2).isValid());
    EXPECT_TRUE(racun.ImaPoziciju(1));
    EXPECT_TRUE(racun.ImaStavki());
    EXPECT_NEAR(racun.IznosUkupno(QString()), 3.20, 1e-9) << "only the current position's 2 · 1,60";
}

TEST_F(KlasicniRacunModel, TheShiftChosenIsWrittenToThePositionsHeader) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    const struct {
        QString smjena;
        int oznaka;
        bool zapisana;
    } slucajevi[] = {
        {b.smjena, 2, true},
        {QStringLiteral("nije-smjena'); DROP TABLE x; --"), 3, false}, // no shift: the header has none
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.smjena.toStdString());
        racun.PostaviSmjenu(1, s.smjena, s.oznaka);
        const auto smjena = racun.SmjenaPrekinutog();
        ASSERT_EQ(smjena.has_value(), s.zapisana);
        if (smjena) {
            EXPECT_EQ(QString(smjena->smjenaID).remove('{').remove('}').toLower(),
                      QString(s.smjena).remove('{').remove('}').toLower());
            EXPECT_EQ(smjena->smjenaOznaka, s.oznaka);
        }
    }
}

} // namespace
