#pragma once

// The sale screen's side of the payment dialog for tests that open the dialog without the
// screen: the till's initial discount through the real rule, no discount typed, no course
// filter.

#include "BlagajnaTestOkolina.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/prodaja/PopustNaRacunPOS.h"

namespace postest {

inline void SpojiZaslonBezPopusta(pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo& d, ado::TADOConnection& c,
                                  const Blagajna& b, int pozicija) {
    d.InicijalizirajPopust1NaRacun = [&d, &c, &b, pozicija] {
        pos::prodaja::PopustNaRacunPOS(c, b.t, pozicija, d.slijedPlacanja)
            .InicijalizirajPopust1NaRacun(b.blagajna);
    };
    d.UnosPopustaNaRacun = [](int) { return false; };
    d.FiltrirajStavkePremaSlijedu = [] {};
}

} // namespace postest
