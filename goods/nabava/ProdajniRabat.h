#pragma once

// The sales-discount calculator of an item's selling price with VAT: the price after the
// discount from the price, and the price back from a price after the discount.

namespace goods::nabava {

struct ProdajniRabat {
    long double cijenaSPDVom = 0;
    long double rabatPosto = 0;
    long double cijenaSRabatom = 0;

    // The discount left: the price after it, to the cent.
    void IzRabata();
    // The price after the discount left: the price it comes from, to the cent. With a discount
    // of 100 % every price comes to 0, so the price stays as it is.
    void IzCijeneSRabatom();
};

} // namespace goods::nabava
