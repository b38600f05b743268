#pragma once

// The rules of a production order ("Narudžbenice proizvodnji"): the date of a new order, the
// deadline from its days, the header's save checks in their order (the number taken by another
// order, the user's production period, the customer, the delivery time inside its delivery
// period) and the item's work time inside its work period. The order form calls them.

#include "documents/PravilaZaglavljaProdaje.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace ado {
class TADOConnection;
}

namespace goods::proizvodnja {

using documents::Odbijanje;

// The class whose kinds are production orders.
inline constexpr const char* kKlasaNarudzbenicaProizvodnji = "Narudžbenice proizvodnji";

struct ZaglavljeNarudzbenice {
    QString id;
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID; // empty: an order without unit
    QString dokumentID;
    QDate datum;
    int broj = 0;
    bool provjeriBroj = true; // false for a new order keeping its proposed number (the counter decides)
    QDate knjizenjeOd, knjizenjeDo;
    bool provjeriPeriod = true; // false for a standing (general) order: its date is its first day
    QString poslovniPartnerID;
    QString periodDostaveID;
    QTime dostavnoVrijeme; // invalid: none, counts as 00:00
};

// What a goods item brings into a new order item.
struct RobaNarudzbe {
    bool nadjena = false;
    QString pdvID;
    long double porez = 0;  // the rate on the date
    long double cijena = 0; // the customer's contract price, else the unit's list price, else the goods' own
    long double rabat = 0;
    long double naknadaKn = 0, naknadaEUR = 0; // the return fee per unit
    QString periodRadaID, radnoMjestoID;
};

// The customer's discounts and commission on a date (its sales conditions and their rebate group).
struct PopustiPartnera {
    double rabat1 = 0, rabat2 = 0, provizija = 0;
};

class PravilaNarudzbeniceProizvodnji {
public:
    explicit PravilaNarudzbeniceProizvodnji(ado::TADOConnection& conn) : conn_(conn) {}

    // Today when it lies within the period, otherwise the period's last day.
    static QDate DatumNovogZaglavlja(const QDate& danas, const QDate& od, const QDate& do_);
    // The time of day within from … to, both inclusive.
    static bool UnutarKontrolnogVremena(const QTime& vrijeme, const QTime& od, const QTime& do_);
    // The deadline days typed: the date, or invalid for text that is no whole number.
    static QDate Rok(const QDate& datum, const QString& dana);

    // The goods' price on the header's date for its customer and unit in the home currency.
    RobaNarudzbe PodaciRobe(const QString& robaID, const QString& poslovnaJedinicaID,
                            const QString& poslovniPartnerID, const QDate& datum) const;

    PopustiPartnera Popusti(const QString& poslovniPartnerID, const QDate& datum) const;

    // The header checks after the base ones, in their order; the first failure with its field
    // ("Broj", "Datum", "PoslovniPartnerID", "DostavnoVrijeme").
    Odbijanje ProvjeriZaglavlje(const ZaglavljeNarudzbenice& z) const;
    // "Radno vrijeme nije unutar kontrolnog perioda." when the item's work period has both control
    // times and the work time lies outside them.
    Odbijanje ProvjeriRadnoVrijeme(const QString& periodRadaID, const QTime& radnoVrijeme) const;

private:
    // The control times of a row of the periods table; false when it has not both.
    bool kontrolnaVremena(const QString& tablica, const QString& id, QTime& od, QTime& do_) const;
    ado::TADOConnection& conn_;
};

} // namespace goods::proizvodnja
