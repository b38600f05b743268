#pragma once

// What a goods item brings to a sales item when it is chosen (the goods' conditions of
// funkcije/UvjetiRobe, read with the header's price-list units), then the item's price, discount
// and fee for the header (currency factor, gross-price unit, VAT purpose, consumption tax or
// return fee, the kind keeping the discount in the price).

#include "funkcije/UvjetiRobe.h"
#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>
#include <optional>

namespace sales::dokumenti {

using funkcije::ParametriRobe;
using funkcije::PopustUzStavkuPartnera;
using funkcije::UcitajUvjeteRobe;
using funkcije::UvjetiRobe;

// The parameters of a header: both price-list units are the header's unit, a consignment
// store's replaced by the main web store, then redirected by the contract unit's
// UgovorniRabatiCjenikID and ProdajniCjenikID.
ParametriRobe ParametriRobeZaglavlja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                     const QString& poslovnaJedinicaID, const QString& poslovniPartnerID,
                                     const QDate& datum);

// The header and item circumstances of the price.
struct OkolnostiStavke {
    bool poCijeniSaPDVom = false;         // gross-price unit
    bool porezNaPotrosnju = false;        // consumption-tax mode (else return-fee mode)
    bool naknadaUpisiva = false;          // the unit keeps return fees on its items
    bool neoporezivo = false;             // the purpose "Neoporezivo" is checked
    bool porezUCijeni = false;            // the purpose "Porez je u cijeni" is checked
    double V = 0, P = 0;                  // VAT and consumption-tax rates the item takes
    QString valutaZaglavljaID;            // header's foreign currency (URUkupniIznosValutaID)
    double tecajZaglavlja = 0;            // its rate (0 counts as 1)
    bool domacaValutaHRK = false;         // the home currency on the document date is the kuna
    bool cijenaSRabatom = false;          // the kind keeps the discount in the price
    std::optional<double> popustUzStavku; // the partner's item discount
};

struct CijenaStavke {
    double p = 1; // currency factor
    double C = 0, R = 0;
    std::optional<double> N;      // return fee per unit, when the item takes it
    std::optional<double> PU, VU; // consumption tax and VAT per unit shown in consumption-tax mode
    double IzlaznaCijenaCjenik = 0, IzlaznaOsnovnaCijena = 0;
    double IzlaznaCijenaCjenikSPDVom = 0, IzlaznaOsnovnaCijenaSPDVom = 0;
};

CijenaStavke IzracunajCijenuStavke(const UvjetiRobe& u, const OkolnostiStavke& o);

} // namespace sales::dokumenti
