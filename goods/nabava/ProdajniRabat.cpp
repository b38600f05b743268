/*
 * Derives one price from the other and the discount, in place; each method overwrites the price
 * the other reads.
 */
#include "goods/nabava/ProdajniRabat.h"

#include "platform/rtl/Rounding.h"

namespace goods::nabava {

void ProdajniRabat::IzRabata() {
    cijenaSRabatom = rtl::RoundTo(2, (1 - rabatPosto / 100) * cijenaSPDVom);
}

void ProdajniRabat::IzCijeneSRabatom() {
    if (rabatPosto >= 100)
        return;
    // At 20 %, 80 gives 80 / 0.8 = 100.
    cijenaSPDVom = rtl::RoundTo(2, cijenaSRabatom / (1 - rabatPosto / 100));
}

} // namespace goods::nabava
