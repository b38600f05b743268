#pragma once

// What both sale screens show or open for the current item beside the item list: whether the
// stock is shown at all, the stock text of the item's goods, whether the cashier may change the
// clerk identification, and the goods-attribute entry of the item.

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

struct NaziviTempTablica;
struct RobaProdaje;

// Stock is hidden from a user whose right forbids looking at it, and at a register set not to
// show it.
bool StanjeZalihaSkriveno(ado::TADOConnection& conn, const QString& blagajnaID);

// The clerk identification box follows the main window; the user's right may lock it.
bool PromjenaIdentifikacijeDozvoljena();

// The stock of the goods with two decimals and the unit of measure; empty without goods.
QString TekstStanjaRobe(const RobaProdaje* roba);

// The goods-attribute entry of an item of the receipt's tables, only where the entity enters
// item attributes and the goods' classifier has attribute values. True when it was shown.
bool UnosAtributaStavke(QWidget* owner, ado::TADOConnection& conn, const NaziviTempTablica& t,
                        const QString& radnaOrganizacijaID, const QString& stavkaID);

} // namespace pos::prodaja
