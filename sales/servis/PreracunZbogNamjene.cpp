/*
 * Re-prices a work-order item when its VAT purpose changes, turning the price from net to gross or
 * back. PreracunajStavkuZbogNamjene works on a copy, and PromjenaNamjene puts the result into the
 * item and its shown values.
 */
#include "sales/servis/PreracunZbogNamjene.h"

namespace sales::servis {

namespace {

// A value put into a box of the panel and read back.
long double r4(long double x) {
    return dokumenti::ObracunStavke::Zaokruzi(4, x);
}

} // namespace

// With V 25, C 100, R 10, Q 2 and N 1, going gross gives C 125, discounted price 112.5, VAT 22.5,
// price with VAT 113.5 and I 227.
PreracunataStavka PreracunajStavkuZbogNamjene(const dokumenti::VrijednostiStavke& v, bool porezUCijeni) {
    PreracunataStavka r;
    r.s = v;
    dokumenti::VrijednostiStavke& s = r.s;
    const long double p = s.V / 100;
    const long double rab = s.R / 100;
    const long double f = s.N;
    if (porezUCijeni)
        s.C = dokumenti::ObracunStavke::Zaokruzi(2, s.C * (1 + p));
    else
        s.C = s.C / (1 + p);
    s.RC = rab * s.C;
    s.RI = s.Q * s.RC;
    r.cijenaSRabatom = r4(s.C * (1 - rab));
    r.iznosSRabatom = r4(r.cijenaSRabatom * s.Q);
    if (porezUCijeni) {
        r.pdv = r4(r.cijenaSRabatom * (1 - 1 / (1 + p)));
        r.pdvIznos = r4(r.pdv * s.Q);
        r.cijenaSPDV = r4(r.cijenaSRabatom + f);
        s.I = r.cijenaSPDV * s.Q;
    } else {
        r.pdv = r4(r.cijenaSRabatom * p);
        r.pdvIznos = r4(r.pdv * s.Q);
        r.cijenaSPDV = r4(r.cijenaSRabatom * (1 + p) + f);
        s.I = r.cijenaSPDV * s.Q;
        // NI is taken over from v unchanged, so it must already fit Q and N.
        r.iznosSRabatom = r4(s.I - r.pdvIznos - s.NI);
    }
    return r;
}

// The current form is not checked, so call this only on a real change: going gross twice would
// turn 100 into 125 and then 156.25.
void ObracunStavkeNaloga::PromjenaNamjene(bool porezUCijeni) {
    const PreracunataStavka r = PreracunajStavkuZbogNamjene(s, porezUCijeni);
    s = r.s;
    nacin.porezUCijeni = porezUCijeni;
    prikaz.S = r.cijenaSRabatom;
    prikaz.SA = r.iznosSRabatom;
    prikaz.VU = r.pdv;
    prikaz.VA = r.pdvIznos;
    prikaz.G = r.cijenaSPDV;
}

} // namespace sales::servis
