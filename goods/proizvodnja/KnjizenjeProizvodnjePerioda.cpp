#include "goods/proizvodnja/KnjizenjeProizvodnjePerioda.h"

#include "funkcije/KnjizenjeRobnihDokumenata.h"

namespace goods::proizvodnja {

const goods::OpisKnjizenjaPerioda& KnjizenjeIzdatnicaProizvodnje() {
    static const goods::OpisKnjizenjaPerioda o{"Izdatnice proizvodnje",
                                               "Proizvodnja - Knjiženje izdatnica proizvodnje",
                                               "Ukupno proknjiženih izdatnica proizvodnje: ",
                                               {{"", funkcije::kKnjiziIzdatniceProizvodnje}}};
    return o;
}

const goods::OpisKnjizenjaPerioda& KnjizenjePredatnicaProizvodnje() {
    static const goods::OpisKnjizenjaPerioda o{"Primke proizvodnje",
                                               "Proizvodnja - Knjiženje predatnica proizvodnje",
                                               "Ukupno proknjiženih primki: ",
                                               {{"", funkcije::kKnjiziPrimkeUFinancijsko}}};
    return o;
}

} // namespace goods::proizvodnja
