#pragma once

// The rules of the bill-of-materials editor, which every path that writes bills uses: a component
// may be neither the product itself nor goods whose own bills lead back to the product, and a bill
// is copied into a new one component by component in one statement.

#include <QHash>
#include <QString>
#include <utility>

class QDateTime;

namespace ado {
class TADOConnection;
}

namespace goods::proizvodnja {

class PravilaSastavnice {
public:
    explicit PravilaSastavnice(ado::TADOConnection& conn) : conn_(conn) {}

    // The refusal of a component in a bill of the product (an item without goods, the product
    // itself, a circle through the bills below it); empty when it may be saved.
    QString ProvjeriKomponentu(const QString& proizvodID, const QString& komponentaID) const;
    // The components of one bill (line numbers, goods, quantities, pieces) copied into another; the
    // number of components copied. Nothing happens when either bill is not named.
    int KopirajSastavnicuUNovuSastavnicu(const QString& izvorID, const QString& novaID) const;
    // The product's price without and with VAT in the valid price list of the unit in the home
    // currency of the date (its newest line), else the goods register's prices of that currency.
    std::pair<double, double> CijeneProizvoda(const QString& proizvodID, const QString& poslovnaJedinicaID,
                                              const QDateTime& datum) const;

    // The sales price with VAT of each component of the bill, by goods (braced upper-case): its newest
    // line in the valid price list of the bill's unit in the home currency of the bill's date, else the
    // goods register's price of that currency; 0 without either. With robaID: that goods alone, priced
    // as a component of the bill.
    QHash<QString, double> ProdajneCijeneKomponenata(const QString& sastavnicaID,
                                                     const QString& robaID = {}) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::proizvodnja
