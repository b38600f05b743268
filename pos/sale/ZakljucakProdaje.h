#pragma once

// Closing a receipt at the till up to the payment dialog, and clearing it after the dialog
// reports it issued: the tests that may refuse it (year, position data, stock), the total
// stored in the header, and the reset for the next receipt. Plain rules over the connection
// and the receipt's tables; the sale screens show the messages.

#include "pos/sale/TempTablice.h"
#include "pos/sale/UpisStavke.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos {

class ZakljucakProdaje {
public:
    // `pozicija`: the new screen's position; none for the classic screen's receipt.
    ZakljucakProdaje(ado::TADOConnection& conn, NaziviTempTablica tablice, std::optional<int> pozicija);

    // The new-year warning when the receipt is dated in another year than today.
    static std::optional<QString> ProvjeraGodine(const QDate& datumRacuna, const QDate& danas);

    // New screen: the position must still hold the items the screen shows.
    std::optional<QString> ProvjeraPozicije(int prikazanihStavki);

    // The receipt's quantities summed per goods against the stock; the message names the goods
    // met last. `roba` gives the goods row (none: the goods is skipped).
    std::optional<QString>
    ProvjeraZaliha(const std::function<std::optional<RobaZaStavku>(const QString&)>& roba,
                   const UvjetiBlagajne& u);

    // The sum of the line amounts into the header's total and fiscal total; returns it.
    double SpremiUkupanIznos();

    // After the receipt was issued. New screen: the position's items and header row are
    // deleted together. Classic: the header becomes the next receipt's (new number) and the
    // items (with their serial numbers and attributes) are emptied. Empty on success, else
    // the message.
    QString NakonIzdavanja(int oznakaBlagajne, const QString& DefDokumentFakturiranjaID,
                           const QString& FakturiraID, const QString& FakturiraIME);

private:
    QString uvjet() const;
    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
    std::optional<int> pozicija_;
};

} // namespace pos
