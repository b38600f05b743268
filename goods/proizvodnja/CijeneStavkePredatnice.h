#pragma once

// The price rules of a delivery-note item, valued at selling prices: the quantity Q, the price C,
// the discount R (percent), Rc (per unit) and Ri (for the quantity), the net price N and amount
// Ni, the gross price B and amount Bi, at the VAT rate P. Whatever the user types, the others
// follow; only the value carried across the VAT rate (B from N, N from B) is rounded, to four
// decimals, every other keeps full precision. A division by a zero quantity or price leaves the
// value it would give as it stands.

namespace goods::proizvodnja {

struct StavkaPredatnice {
    long double Q = 0, C = 0, R = 0, Rc = 0, Ri = 0, N = 0, Ni = 0, B = 0, Bi = 0, P = 0;
};

class CijeneStavkePredatnice {
public:
    explicit CijeneStavkePredatnice(StavkaPredatnice& s) : s_(s) {}

    void IzCijene(); // Q, C or R typed
    void IzRabataPoJedinici();
    void IzIznosaRabata();
    void IzNetoCijene();
    void IzBrutoCijene();
    void IzNetoIznosa();
    void IzBrutoIznosa();

private:
    void izRabata();  // N, Ni, B, Bi from C and R
    void pratiNeto(); // the discount follows the net price, or the price becomes it
    void brutoIzNeta();
    void netoIzBruta();
    StavkaPredatnice& s_;
};

} // namespace goods::proizvodnja
