#pragma once

// The POS reports described as data: the form class the ribbon names, the caption, the parameter
// groups the window shows, whether the period must lie in one home currency, and the writer of
// the page. One mechanism shows any of them (PrikaziPOSIzvjestaj) and one window asks for their
// parameters (TfrmPOSIzvjestaj).

#include "pos/izvjestaji/ParametriPOS.h"

#include <vector>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

enum GrupaPOS : unsigned {
    gJedinica = 1u << 0,           // "Sve" or one business unit
    gJedinicaObvezna = 1u << 1,    // one business unit, required
    gBlagajna = 1u << 2,           // "Sve" or one till
    gDjelatnik = 1u << 3,          // "Svi" or one cashier
    gSmjena = 1u << 4,             // "Sve" or one shift
    gPartner = 1u << 5,            // "Svi" or one buyer
    gRoba = 1u << 6,               // "Sva" or one goods item
    gKartica = 1u << 7,            // "Sve" or one payment card
    gDokument = 1u << 8,           // "Izlazni"/"Svi" or one document kind
    gNacinPartnera = 1u << 9,      // the three display modes and the payment kinds of the partner analysis
    gNacinLimita = 1u << 10,       // the two display modes of the limit analysis
    gUvjeti = 1u << 11,            // the four conditions on lines and totals
    gIzradjen = 1u << 12,          // "Uključi datum i vrijeme izrade dokumenta"
    gObrazac = 1u << 13,           // the EKO-PG form's options and month choice
    gOpcijeKartice = 1u << 14,     // the item card's options
    gDjelatnikBezOznake = 1u << 15 // the employee list without the code
};

using PisacPOS = void (*)(ado::TADOConnection&, const ParametriPOS&, const QString& valuta);

struct OpisPOSIzvjestaja {
    const char* klasa;
    const char* naslov; // the window's caption
    unsigned grupe;
    bool jednaValuta; // the period is refused when it spans two home currencies
    PisacPOS pisi;
    const char* dokumenti; // the document kinds offered (SQL condition on d and k), empty: none
};

const std::vector<OpisPOSIzvjestaja>& OpisiPOSIzvjestaja();
const OpisPOSIzvjestaja* NadjiPOSIzvjestaj(const QString& klasa);

// The home currency's code of the last day.
QString ValutaPOSIzvjestaja(ado::TADOConnection& conn, const QDate& doDatuma);
// Writes the report into the report file and opens the viewer; false when nothing was shown.
bool PrikaziPOSIzvjestaj(QWidget* forma, ado::TADOConnection& conn, const OpisPOSIzvjestaja& opis,
                         const ParametriPOS& p);

} // namespace pos::izvjestaji
