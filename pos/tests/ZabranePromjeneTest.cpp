// What the goods' sale flags allow the cashier to change on an item.
#include "pos/prodaja/UpisStavke.h"

#include <gtest/gtest.h>

namespace {

TEST(ZabranePromjene, EntryOfOneColumn) {
    pos::prodaja::RobaZaStavku slobodna;
    slobodna.PromjenaIznosaKodProdaje = true;
    pos::prodaja::RobaZaStavku zakljucana;
    zakljucana.PromjenaCijeneKodProdaje = true;
    zakljucana.PromjenaPopustaKodProdaje = true;
    struct {
        const char* kolona;
        const pos::prodaja::RobaZaStavku& roba;
        std::optional<QString> razlog;
    } const slucajevi[] = {
        {"IzlaznaCijena", slobodna, std::nullopt},
        {"IzlazniIznos", slobodna, std::nullopt},
        {"PopustPostoNaStavku", slobodna, std::nullopt},
        {"IzlaznaKolicina", zakljucana, std::nullopt},
        {"IzlaznaCijena", zakljucana, "Za ovu robu nije omogućena promjena cijene."},
        {"IzlazniIznos", zakljucana, "Za ovu robu nije omogućena promjena iznosa."},
        {"PopustPostoNaStavku", zakljucana, "Za ovu robu nije omogućena promjena popusta."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.kolona);
        EXPECT_EQ(pos::prodaja::ZabranaNaknadnogUnosa(c.kolona, c.roba), c.razlog);
    }
}

TEST(ZabranePromjene, ExtendedEntryGathersItsReasons) {
    pos::prodaja::RobaZaStavku r;
    EXPECT_EQ(pos::prodaja::ZabranaProsirenogUnosa(r), std::nullopt);
    r.PromjenaPopustaKodProdaje = true;
    EXPECT_EQ(pos::prodaja::ZabranaProsirenogUnosa(r),
              "Ne možete obaviti ažuriranje iz ovih razloga:\r\n\r\n- Za ovu robu nije "
              "omogućena promjena popusta.");
    r.PromjenaCijeneKodProdaje = true;
    EXPECT_EQ(pos::prodaja::ZabranaProsirenogUnosa(r),
              "Ne možete obaviti ažuriranje iz ovih razloga:\r\n\r\n- Za ovu robu nije "
              "omogućena promjena cijene.\r\n- Za ovu robu nije omogućena promjena "
              "popusta.");
}

} // namespace
