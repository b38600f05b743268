#pragma once

// The goods on sale at the till, read in one statement: goods shown at the till and active,
// with the price of the chosen price list of the unit's valid sales list in the home
// currency of the receipt date (or the goods' own price without a list row), the VAT and
// consumption tax rates valid on that date, the stock, the button data, and `Rbr` (the
// button's identity: numbered by name). Goods whose gross price is 0 are left out; the
// order is the display order (`POSRedniBrojZaPrikazRobe`, missing = 9999), then the name.

#include "pos/prodaja/UpisStavke.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

struct RobaProdaje : RobaZaStavku {
    int Rbr = 0;
    QString KlasifikatorID;
    QString SlikaMala;
    bool POSIspisiNazivRobeNaDugmetu = false;
    QString BojaPozadineArtikla;
    bool UnosUDecimalama = false;
    bool UnosSerijskogBroja = false;
    bool NarudzbaProizvodnji = false;
    QString BarCode;
};

// The eight price-list choices of the sale screens' "Cjenik:" box: "Prodajna", then the business
// unit's own names of the other seven ("Akcijska", "Ekstra", "Cjenik 3" ... where it has none).
QStringList NaziviNacinaObracuna(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID);

// `nacinObracuna`: the price-list choice 0 (sales price) to 7 (price lists 3 to 7);
// a choice whose price is 0 or missing falls back to the sales price.
QList<RobaProdaje> UcitajRobuProdaje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& PoslovnaJedinicaID, const QDate& datum,
                                     int nacinObracuna);

// The column of the price-list row that holds the price of the choice.
QString StupacCijeneObracuna(int nacinObracuna);

} // namespace pos::prodaja
