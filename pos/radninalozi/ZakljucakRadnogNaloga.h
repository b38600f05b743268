#pragma once

// Closing a work order: the checks before the closing dialog, and the writing of the work
// order held in the till's tables into the till document (header, items, their serial
// numbers), the discharge document of the spent goods (product mode), the charge document
// of the product or of the items, and optionally the product's price in the sales price list.
// Everything is written in one transaction: a failure anywhere leaves nothing behind.

#include "pos/prodaja/TempTablice.h"
#include "pos/radninalozi/BlagajnaRadnogNaloga.h"

#include <QDate>
#include <QString>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

// The one header row of the work order's table.
struct ZaglavljeRadnogNaloga {
    QString ID;
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, PosBlagajnaBlagajnaID;
    QDate Datum;
    int Broj = 0;
    QString FakturiraID, FakturiraIME;
    QString PosBlagajnaSmjenaID;
    int PosBlagajnaSmjenaOZNAKA = 0;
    QString RNProizvodID;
    double RNKolicina = 0, RNCijena = 0, RNIznos = 0;
    QString RNPorezNaDodanuVrijednostID;
    double RNPorezNaDodanuVrijednostPosto = 0;
    QString RNPorezNaPotrosnjuID;
    double RNPorezNaPotrosnjuPosto = 0;
    double PovratnaNaknadaCijena = 0, PovratnaNaknadaIznos = 0;
};
ZaglavljeRadnogNaloga ProcitajZaglavljeRadnogNaloga(ado::TADOConnection& conn,
                                                    const prodaja::NaziviTempTablica& t);

// Why "Zaključi nalog" stops before the dialog (product, quantity, price, items); empty when
// the work order may be closed. The stock test is `RobaUMinusu`.
QString ProvjeraPrijeZakljucka(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b,
                               const prodaja::NaziviTempTablica& t);

// The product's price differs from its price in the unit's valid sales price list (product
// mode): the cashier is asked whether to add it.
bool CijenaProizvodaIzvanCjenika(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b,
                                 const ZaglavljeRadnogNaloga& h);

struct RezultatZakljucka {
    QString posZaglavljeID;
    int broj = 0;
    QString razduzenjeID; // the discharge document (product mode)
    QString zaduzenjeID;  // the charge document
};

// A closing that wrote nothing; the message lists what failed.
class GreskaZakljucka : public std::runtime_error {
public:
    explicit GreskaZakljucka(const QString& p) : std::runtime_error(p.toStdString()), poruka(p) {}
    QString poruka;
};

// Writes the work order; `dodajCijenuUCjenik`: the cashier agreed to add the product's price.
RezultatZakljucka ZakljuciRadniNalog(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b,
                                     const prodaja::NaziviTempTablica& t, bool dodajCijenuUCjenik);

} // namespace pos::radninalozi
