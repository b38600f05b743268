#pragma once

#include "framework/Odbijanje.h"
#include "goods/nabava/ObracunPrimkePoProdajnojCijeni.h"
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// What a goods item brings into a receipt at selling price on the document's date: its taxes and
// their rates, its price (the partner's valid contract list, else the unit's valid sales list,
// else the goods' own price), the list's price with VAT and the return fee.
struct RobaPrimkePoProdajnojCijeni {
    bool nadjena = false;
    QVariant porezNaDodanuVrijednostID, porezNaPotrosnjuID;
    double porez = 0, porezNaPotrosnju = 0;
    rtl::Currency cijena, cijenaSPDV;
    long double naknada = 0;
};

// The receipt at selling price (the class "Primke po prodajnoj cijeni") over one connection: the
// queries its form opens beyond the stock form's and the reads behind its items. Its item figures
// are ObracunPrimkePoProdajnojCijeni's, its price list CjenikIzPrimkePoProdajnojCijeni's.
class PrimkaPoProdajnojCijeni {
public:
    static constexpr const char* kKlasa = "Primke po prodajnoj cijeni";

    explicit PrimkaPoProdajnojCijeni(ado::TADOConnection& conn) : conn_(conn) {}

    // The stock form's kinds, items and headers (its SQL given) with the marks of the price list
    // and own products, the item's selling columns and unit, and the header's unit, incoming
    // document and supplier setting.
    static QString SqlVrsta(QString sqlSkladista);
    static QString SqlStavaka(QString sqlSkladista);
    static QString SqlZaglavlja(QString sqlSkladista);

    // Whether a kind of the class exists.
    bool ImaVrsta() const;
    // How the unit keeps its prices (nothing set for no unit).
    NacinCijenaJedinice NacinJedinice(const QString& poslovnaJedinicaID) const;
    RobaPrimkePoProdajnojCijeni Roba(const QString& robaID, const QDateTime& datum,
                                     const QString& poslovniPartnerID,
                                     const QString& poslovnaJedinicaID) const;
    // Deletes the goods attributes written for the item; refused with the statement and the
    // database's error when the database refuses it.
    framework::Odbijanje ObrisiAtributeStavke(const QString& stavkaID) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
