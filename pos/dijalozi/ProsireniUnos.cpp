#include "pos/dijalozi/ProsireniUnos.h"

#include "pos/dijalozi/BrojeviUnosa.h"

namespace pos::dijalozi {

namespace {

double r2(double x) {
    return Zaokruzi(x, 2);
}
double r4(double x) {
    return Zaokruzi(x, 4);
}
double podijeli(double a, double b) {
    return b == 0 ? 0 : a / b;
}

// Margin of the net amount and per unit over the purchase figures.
void marza(StupacCijene& s, const StavkaProsirenogUnosa& st) {
    s.rucIznos = r2(s.bezPDVaIznos - st.nabavniIznos);
    s.rucCijena = r2(s.bezPDVaCijena - st.nabavnaCijena);
    s.rucPosto = r4(podijeli(s.rucIznos, st.nabavniIznos) * 100);
}

} // namespace

void ProsireniUnos::Iniciraj(const StavkaProsirenogUnosa& s) {
    stavka = s;
    const double Q = s.kolicina;
    const double I = s.cijena * Q;
    const double PN = r2(s.povratnaNaknadaCijena * Q);
    const double osnovica = (I - PN) / (1 + s.pdvPosto / 100);
    // Net and VAT add up to the gross amount: the deposit sits in the VAT row.
    stara.bezPDVaIznos = r2(osnovica);
    stara.bezPDVaCijena = r2(podijeli(stara.bezPDVaIznos, Q));
    stara.pdvIznos = r2(I - osnovica);
    stara.pdvCijena = r2(podijeli(stara.pdvIznos, Q));
    marza(stara, s);
    stara.sPDVomCijena = s.cijena;
    stara.sPDVomIznos = I;
    nova = stara;
    cijenaCjenik = s.cijena;
    iznosCjenik = I;
    rabatPosto = s.rabatPosto;
    rabatCijena = s.rabatCijena;
    rabatIznos = s.rabatIznos;
    cijenaSPopustom = s.cijena - s.rabatCijena;
    iznosSPopustom = I - s.rabatIznos;
    retIzlazniRabatPosto = s.rabatPosto;
    retIzlaznaCijenaSPDVom = s.cijena;
}

void ProsireniUnos::Izracunaj(PoljeProsirenogUnosa polje, double v) {
    const double Q = stavka.kolicina;
    double L = cijenaCjenik;
    const double LA = Q * L;
    double g = 0, f = 0, h = 0, d = 0, e = 0;
    switch (polje) {
    case PoljeProsirenogUnosa::RabatPosto:
        g = v;
        f = r2(L * g / 100);
        d = L - f;
        e = Q * d;
        h = Q * f;
        break;
    case PoljeProsirenogUnosa::RabatCijena:
        f = r2(v);
        d = L - f;
        e = Q * d;
        g = podijeli(f, L) * 100;
        h = Q * f;
        break;
    case PoljeProsirenogUnosa::RabatIznos:
        h = r2(v);
        g = podijeli(h, LA) * 100;
        f = r2(L * g / 100);
        d = L - f;
        e = Q * d;
        break;
    case PoljeProsirenogUnosa::Cijena:
        d = r2(v);
        g = podijeli(L - d, L) * 100;
        f = r2(L * g / 100);
        e = Q * d;
        h = Q * f;
        break;
    case PoljeProsirenogUnosa::Iznos:
        d = r2(podijeli(r2(v), Q));
        e = Q * d;
        g = podijeli(LA - e, LA) * 100;
        f = r2(L * g / 100);
        h = Q * f;
        break;
    case PoljeProsirenogUnosa::CijenaCjenik:
        L = r2(v);
        cijenaCjenik = L;
        iznosCjenik = Q * L;
        d = L;
        e = Q * d;
        break;
    case PoljeProsirenogUnosa::IznosCjenik: {
        const double A = r2(v);
        iznosCjenik = A;
        cijenaCjenik = podijeli(A, Q);
        d = r2(podijeli(A, Q));
        e = Q * d;
        break;
    }
    }
    rabatPosto = g;
    rabatCijena = f;
    rabatIznos = h;
    cijenaSPopustom = d;
    iznosSPopustom = e;
    noviStupac();
    retIzlazniRabatPosto = g;
    retIzlaznaCijenaSPDVom = cijenaCjenik;
}

void ProsireniUnos::noviStupac() {
    // From the discounted amount, without the deposit.
    const double Q = stavka.kolicina;
    const double e = iznosSPopustom;
    const double osnovica = e / (1 + stavka.pdvPosto / 100);
    nova.pdvIznos = r2(e - osnovica);
    nova.pdvCijena = r2(podijeli(nova.pdvIznos, Q));
    nova.bezPDVaIznos = r2(osnovica);
    nova.bezPDVaCijena = r2(podijeli(nova.bezPDVaIznos, Q));
    marza(nova, stavka);
    nova.sPDVomCijena = cijenaSPopustom;
    nova.sPDVomIznos = e;
}

} // namespace pos::dijalozi
