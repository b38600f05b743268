#pragma once

// "Analiza prodaje po poslovnim partnerima": what each buyer bought at the tills in a period, split
// by the six payment kinds and the receipt total; one line per buyer, or every receipt of every
// buyer (also those without one), optionally by the buyer's own units.

#include "pos/izvjestaji/ParametriPOS.h"

#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

// The reasons the run cannot go on, one a line in their order; empty when none. datumiIspravni:
// both date edits hold a date; jedinica/blagajna/dokument/partner: "one" chosen with an empty field.
struct IzboriPartnera {
    bool datumiIspravni = true;
    bool bezJedinice = false, bezBlagajne = false, bezDokumenta = false, bezPartnera = false;
    bool sviPartneri = true;
    QString kontaktPartnera; // the buyer's unit as typed
    bool poJedinicamaKupaca = false;
};
QStringList RazloziProdajePoPartnerima(const IzboriPartnera& i);

// The payment kinds' names in their order.
const QStringList& NaziviPlacanja();

QString UpitProdajePoPartnerima(const ParametriPOS& p);
void IspisiProdajuPoPartnerima(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
