/*
 * Keeps one delivery-note item consistent after a value is typed: each entry point derives what
 * that value implies, then runs the shared steps on the item behind s_. The discount side ends in
 * izRabata; the net and gross side goes through pratiNeto, which must see the new N.
 */
#include "goods/proizvodnja/CijeneStavkePredatnice.h"

#include <cmath>

namespace goods::proizvodnja {

namespace {

long double r4Predatnice(long double x) {
    return std::round(x * 10000.0L) / 10000.0L;
}

} // namespace

void CijeneStavkePredatnice::izRabata() {
    s_.N = (1 - s_.R / 100) * s_.C;
    s_.Ni = s_.Q * s_.N;
    brutoIzNeta();
}

void CijeneStavkePredatnice::brutoIzNeta() {
    s_.B = r4Predatnice((1 + s_.P / 100) * s_.N);
    s_.Bi = s_.Q * s_.B;
}

void CijeneStavkePredatnice::netoIzBruta() {
    s_.N = r4Predatnice(s_.B / (1 + s_.P / 100));
    s_.Ni = s_.Q * s_.N;
}

// With C = 100 and R = 10, a net price of 80 turns both R and Rc into 20; with R = 0, C itself
// becomes 80.
void CijeneStavkePredatnice::pratiNeto() {
    if (s_.R != 0) {
        if (s_.C != 0)
            s_.R = (1 - s_.N / s_.C) * 100;
        s_.Rc = s_.C * s_.R / 100;
        s_.Ri = s_.Q * s_.Rc;
    } else {
        s_.C = s_.N;
    }
}

void CijeneStavkePredatnice::IzCijene() {
    s_.Rc = s_.C * s_.R / 100;
    s_.Ri = s_.Q * s_.Rc;
    izRabata();
}

void CijeneStavkePredatnice::IzRabataPoJedinici() {
    if (s_.C != 0)
        s_.R = s_.Rc / s_.C * 100;
    s_.Ri = s_.Q * s_.Rc;
    izRabata();
}

void CijeneStavkePredatnice::IzIznosaRabata() {
    if (s_.Q != 0)
        s_.Rc = s_.Ri / s_.Q;
    if (s_.C != 0)
        s_.R = s_.Rc / s_.C * 100;
    izRabata();
}

void CijeneStavkePredatnice::IzNetoCijene() {
    s_.Ni = s_.Q * s_.N;
    pratiNeto();
    brutoIzNeta();
}

void CijeneStavkePredatnice::IzBrutoCijene() {
    s_.Bi = s_.Q * s_.B;
    // N has to be derived before pratiNeto reads it; B stays as typed.
    netoIzBruta();
    pratiNeto();
}

void CijeneStavkePredatnice::IzNetoIznosa() {
    if (s_.Q != 0)
        s_.N = s_.Ni / s_.Q;
    pratiNeto();
    brutoIzNeta();
}

void CijeneStavkePredatnice::IzBrutoIznosa() {
    if (s_.Q != 0)
        s_.B = s_.Bi / s_.Q;
    netoIzBruta();
    pratiNeto();
}

} // namespace goods::proizvodnja
