/*
 * Supplies the period-posting form with two fixed descriptions, one for issue notes and one for
 * receipts, each pairing its captions with the posting run that goes with them.
 */
#include "goods/proizvodnja/KnjizenjeProizvodnjePerioda.h"

#include "funkcije/KnjizenjeRobnihDokumenata.h"

namespace goods::proizvodnja {

const goods::skladiste::OpisKnjizenjaPerioda& KnjizenjeIzdatnicaProizvodnje() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for a form that holds on to it.
    static const goods::skladiste::OpisKnjizenjaPerioda o{"Izdatnice proizvodnje",
                                                          "Proizvodnja - Knjiženje izdatnica proizvodnje",
                                                          "Ukupno proknjiženih izdatnica proizvodnje: ",
                                                          {{"", funkcije::kKnjiziIzdatniceProizvodnje}}};
    return o;
}

const goods::skladiste::OpisKnjizenjaPerioda& KnjizenjePredatnicaProizvodnje() {
    static const goods::skladiste::OpisKnjizenjaPerioda o{"Primke proizvodnje",
                                                          "Proizvodnja - Knjiženje predatnica proizvodnje",
                                                          "Ukupno proknjiženih primki: ",
                                                          {{"", funkcije::kKnjiziPrimkeUFinancijsko}}};
    return o;
}

} // namespace goods::proizvodnja
