#pragma once

// One payment order as the slip print takes it, from the payment-order register, the payroll
// and the other-income prints alike.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>

namespace ledger::nalozi {

struct TNalogZaPlacanje {
    QString NazivDatotekeBarKoda; // name of the 2D-code image; empty: no 2D code
    QString Hitnost;              // only its first character is printed
    QString Valuta;               // ISO 4217
    rtl::Currency Iznos;          // an exact amount (the print and the code show it to the cent)
    QString Platitelj1, Platitelj2, Platitelj3, Platitelj4; // name, name, street, post and place
    QString PlatiteljZiroRacun;
    QString PlatiteljModel;
    QString PlatiteljPozivNaBroj;
    QString PlatiteljSWIFT;                                 // carried, not printed
    QString Primatelj1, Primatelj2, Primatelj3, Primatelj4; // name, street, post and place, name
    QString PrimateljRacun;
    QString PrimateljModel;
    QString PrimateljPozivNaBroj;
    QString PrimateljSifra; // purpose code
    QString PrimateljOpis;
    QString PrimateljSWIFT; // printed as "SWIFT: " when given
    QDate Datum;            // execution date; invalid: none
    QString DatumRacunaZaOpis;
    bool SpojiPrimatelj1i2 = false; // set by some payroll callers; the print does not read it
};

} // namespace ledger::nalozi
