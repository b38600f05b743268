#pragma once

// Plant-protection products at the till: the buyer and the seller (the clerk) validated with
// the phytosanitary information system, and the order of a position verified for the validated
// buyer. The buyer's OIB is kept in the position's header rows (Opis4). The service is passed
// in, so the rule runs without the network.

#include "net/ApiFitosanitarniInfSustavThread.h"
#include "pos/prodaja/TempTablice.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// One operation of the service: its answers and the client's own text.
using FisUsluga = std::function<void(const QString& operacija, const net::TParametriFis& parametri,
                                     net::TOdgovorList& odgovori, QString& poruka)>;

class FisValidacijaProdaje {
public:
    // The receipt of a position; none: the receipt without a position (the classic screen).
    FisValidacijaProdaje(ado::TADOConnection& conn, NaziviTempTablica tablice, std::optional<int> pozicija);

    // What a check leaves to be shown (nothing when empty after trimming) and whether the
    // service was asked.
    struct Ishod {
        QString poruka;
        bool pozvano = false;
        // The buyer's expert level of the validation's answers (code and name), when given.
        QString razinaKod, razina;
        // The order verification: accepted whole, or the products and packagings refused.
        bool prihvacena = false;
        QStringList odbijeniPppIds, odbijeniPackagingIds;
    };

    // The buyer's OIB read by the validation dialog: stored on the receipt and checked as a
    // customer; an empty OIB stores and asks nothing.
    Ishod ValidacijaKupca(const QString& oibKupca, const FisUsluga& usluga);
    // The clerk checked as a seller; without an OIB "Nije pronađen OIB djelatnika.".
    Ishod ValidacijaProdavatelja(const QString& oibDjelatnika, const FisUsluga& usluga);
    // The receipt's goods paired with the catalogue verified for the validated buyer; without a
    // buyer or without paired goods the reason and no call.
    Ishod VerifikacijaNarudzbe(const FisUsluga& usluga);

    // The "products" array of the receipt: one object per item whose goods is paired with a
    // catalogue product ("pppId", "packagingId"), in line order.
    QString FisNarudzba_products() const;
    void Save_OibValidacijeKorisnika(const QString& OibKorisnika);
    QString Get_OibValidacijeKorisnika() const;
    // The buyer's expert level code into the receipt's header (Opis5); a blank one writes nothing.
    void Save_RazinaStrucnostiValidacijeKorisnika(const QString& razina);

    // The client's text followed by each answer's verification error on its own line.
    static QString TekstOdgovora(const QString& poruka, const net::TOdgovorList& odgovori,
                                 const QString& predznak);

private:
    QString uvjet() const;
    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
    std::optional<int> pozicija_;
};

} // namespace pos::prodaja
