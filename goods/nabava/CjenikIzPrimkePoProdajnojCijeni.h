#pragma once

// The sales price list written from a saved item of a receipt at selling price: its net and gross
// prices become the goods' current price in the valid list of the receipt's unit and home
// currency (made, dated today, when the unit has none) and, on the user's answer, in the newer
// lists that are not yet valid. Every row carries the item in PrimkaID; the item's earlier rows
// go first. The questions are asked before anything is written, so that the rows and the
// price-change record of the stock the old price applied to are one transaction.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

class CjenikIzPrimkePoProdajnojCijeni {
public:
    CjenikIzPrimkePoProdajnojCijeni(ado::TADOConnection& conn, const QString& stavkaID);

    struct Cjenik {
        QString id;
        QDate datum;
    };
    // The first valid list of the unit and home currency.
    std::optional<Cjenik> VazeciCjenik() const;
    // The lists of the unit and home currency that are not valid and not older than the valid one
    // (every one of them when there is no valid list), in the order read.
    QList<Cjenik> NovijiCjenici() const;

    // The goods' current row of a list when a receipt wrote it (another item than this one).
    struct TrenutniRed {
        bool ima = false;
        rtl::Currency cijena, cijenaSPDV;
        QDate datumPrimke;
    };
    TrenutniRed TrenutnaCijena(const QString& cjenikID) const;

    // The price-change record: the stock the old price applied to and the old prices.
    struct Zapisnik {
        double kolicina = 0;
        double staraCijenaBezPDVa = 0, staraCijenaSPDVom = 0;
    };

    // The answers of the user (Yes = true) and the notices, as the screen gives them.
    struct Razgovor {
        std::function<bool(const QString&)> pitaj;
        std::function<void(const QString&)> obavijesti;
        // Asked only when the valid list's current price with VAT changes: the record's quantity,
        // or none when the user declines it.
        std::function<std::optional<double>(double predlozeno)> zapisnik;
    };

    // The whole update of a saved new (novaStavka) or edited item; true when a row was written or
    // changed. One transaction: a failure writes nothing and is thrown.
    bool Azuriraj(bool novaStavka, const Razgovor& r);

    // Before the item is deleted: true when it may go (it does not carry the goods' current valid
    // price, or the user agreed to delete that price).
    static bool MozeSeObrisati(ado::TADOConnection& conn, const QString& stavkaID,
                               const std::function<bool(const QString&)>& pitaj);

    QString valutaID() const { return valuta_; }

private:
    // The item's prices as the goods' new current row of one list (the list's next number); the
    // questions were asked before.
    bool UpisiCijenuStavkeUCjenik(const QString& cjenikID) const;
    // The question of one list before its row is written; false when the row is not to be written.
    bool smijeUpisati(const QString& cjenikID, const Razgovor& r) const;
    ado::TADOConnection& conn_;
    QString stavka_, roba_, ro_, pj_, valuta_;
    QDate datum_;
    rtl::Currency N_, G_;
    double kolicina_ = 0;
};

} // namespace goods::nabava
