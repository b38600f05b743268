#pragma once

#include "funkcije/TfrmIzborPOSDjelatnika.h"

namespace sales::dokumenti {

// The identification dialog as the cash invoices open it: the longer help when no member may
// work at a till, no signed-in list, Esc closes it, and the member is looked up by name only.
inline funkcije::OpcijeIzboraDjelatnika OpcijeIzboraDjelatnikaProdaje() {
    funkcije::OpcijeIzboraDjelatnika o;
    o.porukaBezDjelatnika = QStringLiteral(
        "Nisu definirani djelatnici za fakturiranje u matičnim podacima.\r\nDjelatnik blagajne "
        "mora imati oznaku, OIB i identifikator za prijavu (Prodaja -> Matični podaci -> "
        "Djelatnici / Operateri, stranica Fiskalizacija); upisuje ih administrator.");
    o.prijavljeniDjelatnici = false;
    o.escZatvara = true;
    o.prednostRadneOrganizacije = false;
    return o;
}

} // namespace sales::dokumenti
