/*
 * Recalculates one receipt item in place after one of its figures was changed. Each rule takes the
 * changed figure as given and derives the others, mostly through the two shared steps that lead
 * from net to gross and back. Zero divisors are tested before the first assignment, so a refused
 * input leaves the item untouched.
 */
#include "goods/nabava/ObracunPrimkePoProdajnojCijeni.h"

#include "shell/CommonSql.h"

namespace goods::nabava {

namespace {

const char* const kNultaKolicina = "Količina ne smije biti 0.";
const char* const kNultaCijena = "Cijena ne smije biti 0.";

} // namespace

long double ObracunPrimkePoProdajnojCijeni::R2(long double x) {
    return shell::ZaokruziNa(2, x);
}

long double ObracunPrimkePoProdajnojCijeni::R4(long double x) {
    return shell::ZaokruziNa(4, x);
}

// With net 100, VAT 25 and consumption tax 3 the gross is 128.00. In the other mode a return fee
// of 0.50 is added after VAT, giving 125.50.
void ObracunPrimkePoProdajnojCijeni::BrutoIzNeta() {
    s_.G =
        n_.porezNaPotrosnju ? R2((1 + s_.v / 100 + s_.p / 100) * s_.N) : R2((1 + s_.v / 100) * s_.N + s_.F);
}

void ObracunPrimkePoProdajnojCijeni::NetoIzBruta() {
    s_.N = n_.porezNaPotrosnju ? R4((s_.G - s_.G * s_.p / (100 + s_.v + s_.p)) / (1 + s_.v / 100))
                               : R4((s_.G - s_.F) / (1 + s_.v / 100));
    s_.IN = R4(s_.q * s_.N);
}

QString ObracunPrimkePoProdajnojCijeni::IzUlazneCijene() {
    if (n_.poCijeniSaPDVom) {
        s_.G = s_.C;
        s_.IG = R4(s_.q * s_.G);
    } else {
        s_.N = s_.C;
        s_.IN = R4(s_.q * s_.N);
        // The net is worked out again from the rounded gross, so both agree: 1.99 at 25 % without
        // a fee gives 2.49 gross, and the net becomes 1.992.
        BrutoIzNeta();
        s_.IG = R4(s_.q * s_.G);
    }
    NetoIzBruta();
    return {};
}

QString ObracunPrimkePoProdajnojCijeni::IzKolicineIliRabata() {
    // Outside this case IF keeps its earlier value.
    if (!n_.porezNaPotrosnju && n_.povratnaNaknada)
        s_.IF = s_.q * s_.F;
    s_.RC = s_.C * s_.r / 100;
    s_.RI = s_.q * s_.RC;
    s_.IN = s_.q * s_.N;
    s_.IG = s_.q * s_.G;
    return {};
}

QString ObracunPrimkePoProdajnojCijeni::IzRabataPoJedinici() {
    if (s_.C == 0)
        return QString::fromUtf8(kNultaCijena);
    s_.r = s_.RC / s_.C * 100;
    s_.RI = s_.q * s_.RC;
    return {};
}

QString ObracunPrimkePoProdajnojCijeni::IzIznosaRabata() {
    if (s_.q == 0)
        return QString::fromUtf8(kNultaKolicina);
    if (s_.C == 0)
        return QString::fromUtf8(kNultaCijena);
    s_.RC = s_.RI / s_.q;
    s_.r = s_.RC / s_.C * 100;
    return {};
}

QString ObracunPrimkePoProdajnojCijeni::IzCijeneBezPDVa() {
    s_.IN = R4(s_.q * s_.N);
    BrutoIzNeta();
    s_.IG = R4(s_.q * s_.G);
    s_.C = s_.G;
    return {};
}

QString ObracunPrimkePoProdajnojCijeni::IzCijeneSPDVom() {
    s_.IG = R4(s_.q * s_.G);
    NetoIzBruta();
    s_.C = s_.G;
    return {};
}

QString ObracunPrimkePoProdajnojCijeni::IzIznosaBezPDVa() {
    if (s_.q == 0)
        return QString::fromUtf8(kNultaKolicina);
    // The typed amount stays as it is: 100 for 3 pieces sets N to 33.3333.
    s_.N = R4(s_.IN / s_.q);
    BrutoIzNeta();
    s_.IG = R4(s_.q * s_.G);
    s_.C = s_.G;
    return {};
}

QString ObracunPrimkePoProdajnojCijeni::IzIznosaSPDVom() {
    if (s_.q == 0)
        return QString::fromUtf8(kNultaKolicina);
    s_.G = R4(s_.IG / s_.q);
    NetoIzBruta();
    s_.C = s_.G;
    return {};
}

QString ObracunPrimkePoProdajnojCijeni::IzStopePNP() {
    if (n_.porezNaPotrosnju)
        NetoIzBruta();
    return {};
}

ObracunPrimkePoProdajnojCijeni::Prikaz
ObracunPrimkePoProdajnojCijeni::Izracunaj(const StavkaPoProdajnojCijeni& s, bool porezNaPotrosnju) {
    Prikaz r;
    if (porezNaPotrosnju) {
        const long double d = 100 + s.v + s.p;
        r.PNP = d == 0 ? 0 : s.p / d * s.G;
        r.PNPIznos = s.q * r.PNP;
        // VAT is what remains, so the parts add up to the gross: 128 - 3 - 100 = 25.
        r.PDV = s.G - r.PNP - s.N;
        r.PDVIznos = s.IG - r.PNPIznos - s.IN;
    } else {
        r.PDV = s.G - s.F - s.N;
        r.PDVIznos = s.IG - s.IF - s.IN;
    }
    return r;
}

} // namespace goods::nabava
