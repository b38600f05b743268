#pragma once

// The seven payment methods of a till receipt as data, and the rules of the payment dialog
// that split the receipt total over them: the initial split, the add button ("<") that puts
// the rest of the total on one method, the zero button ("x"), and the money handed over.
// Plain rules over the header's amounts; the dialog shows them and writes them back.

#include "pos/prodaja/TempTablice.h"

#include <QString>
#include <array>

namespace pos::naplata {

enum class NacinPlacanja { Gotovina, Kartice, NaDokument, Kredit, Odgoda, Ostalo, Transakcijski };

struct OpisNacinaPlacanja {
    NacinPlacanja nacin;
    const char* stupac;  // the header column
    const char* oznaka;  // the label on the dialog
    const char* naziv;   // the edit box's name
    const char* dodaj;   // the add button's name
    const char* nuliraj; // the zero button's name
};

// In the order of the dialog.
const std::array<OpisNacinaPlacanja, 7>& NaciniPlacanja();

// The amount of one method in the header's amounts.
rtl::Currency& Iznos(prodaja::PlacanjaZaglavlja& p, NacinPlacanja n);
rtl::Currency Iznos(const prodaja::PlacanjaZaglavlja& p, NacinPlacanja n);

// The initial split: the whole total on cards (the cashier chose a card on the sale screen)
// or in cash with as much handed over; every other method 0.
void PocetnaRaspodjela(prodaja::PlacanjaZaglavlja& p, bool izborKartice);

// The add button of the method: the whole total on it when another method already holds the
// whole total or none holds anything, otherwise what the others leave. Cash also sets the
// money handed over; cards and on document exclude each other (the other is cleared after).
void DodajNa(prodaja::PlacanjaZaglavlja& p, NacinPlacanja n);

// The zero button of the method.
void Nuliraj(prodaja::PlacanjaZaglavlja& p, NacinPlacanja n);

// Leaving "Uplata:": the message when the money handed over is below the cash amount (by size,
// for a storno's negated amounts too).
QString ProvjeraUplate(const prodaja::PlacanjaZaglavlja& p);

inline constexpr char kUplataManjaOdGotovine[] = "Ukupan iznos uplate ne može biti manji od iznosa gotovine";
inline constexpr char kNemaDokumentaZaKredit[] =
    "U postavkama blagajne nije definiran dokument za prodaju na kredit.";

} // namespace pos::naplata
