/*
 * Keeps the stored values (s) and the shown values (prikaz) of one sales item in step with
 * whichever value was typed. Naprijed computes forward from quantity, price and discount percent,
 * and most backward rules solve for a price or a percent and hand it to postaviCijenu or
 * postaviRabat, which round it and run Naprijed. The return fee rules, the purpose switch and a
 * typed amount under a discount adjust the values in place instead. The fee rules, the switch and
 * the margins read prikaz, so a forward computation has to come first.
 */
#include "sales/dokumenti/ObracunStavke.h"

#include "funkcije/IznosiDokumenta.h"
#include "platform/rtl/Rounding.h"

namespace sales::dokumenti {

namespace {

// A quotient by the quantity or the price: 0 when the divisor is 0.
long double kroz(long double a, long double b) {
    return b == 0 ? 0 : a / b;
}

} // namespace

long double ObracunStavke::Zaokruzi(int n, long double x) {
    return rtl::RoundTo(n, x);
}

// The quantity, the price and the discount percent as their columns keep them, so that the
// amounts computed here are the amounts of the values stored.
ObracunStavke::ObracunStavke(NacinObracunaStavke n, VrijednostiStavke v) : nacin(n), s(v) {
    // Construction rounds but computes nothing: prikaz stays at zero until Naprijed or a backward
    // rule runs. Since s is public, a quantity or percent written to it later skips this rounding,
    // and the caller must run Naprijed itself.
    s.Q = Zaokruzi(kDecimaleKolicine, s.Q);
    s.C = Zaokruzi(kDecimaleCijene, s.C);
    s.R = Zaokruzi(kDecimaleCijene, s.R);
}

long double ObracunStavke::bruto(long double g) const {
    return Zaokruzi(nacin.cijeneSPDVom ? 2 : 6, g);
}

// The price goes through the same cent rounding as the shown gross price, so that an undiscounted
// item shows no discount. With C = 0,81, V = 25 and Q = 1 the gross price is 1,01 and its net
// 0,808; the unrounded 0,81 would leave a discount amount of 0,002. With the taxes in the price
// the result still contains them, and Naprijed compares it with the gross amount.
long double ObracunStavke::osnovica() const {
    if (nacin.porezUCijeni)
        return s.C * s.Q;
    if (nacin.porezNaPotrosnju) {
        const long double f = (s.V + s.P) / 100 + 1;
        long double c = s.C * f;
        if (nacin.cijeneSPDVom)
            c = Zaokruzi(2, c);
        return c / f * s.Q;
    }
    const long double f = s.V / 100 + 1;
    long double c = s.C * f;
    if (nacin.cijeneSPDVom)
        c = Zaokruzi(2, c);
    return (s.N + c / f) * s.Q;
}

void ObracunStavke::Naprijed() {
    auto& p = prikaz;
    s.RC = s.C * s.R / 100;
    s.RI = s.Q * s.RC;
    if (!nacin.porezNaPotrosnju && nacin.naknadaUpisiva)
        s.NI = Zaokruzi(4, s.Q * s.N);

    if (nacin.porezUCijeni && nacin.porezNaPotrosnju) {
        p.S = Zaokruzi(6, s.C * (1 - s.R / 100));
        p.SA = Zaokruzi(6, p.S * s.Q);
        p.G = bruto(p.S);
        // Each tax is its share of the gross price: with V = 25 and P = 3 a gross 12,80 holds
        // 12,80 x 3 / 128 = 0,30 consumption tax and 2,50 VAT, both on a net of 10.
        p.PU = Zaokruzi(4, p.G * s.P / (100 + s.V + s.P));
        p.VU = Zaokruzi(4, p.G * s.V / (100 + s.V + s.P));
        p.PA = Zaokruzi(4, p.PU * s.Q);
        p.VA = Zaokruzi(4, p.VU * s.Q);
    } else if (nacin.porezUCijeni) {
        // The fee is neither discounted nor taxed, so it leaves the price first and returns in G.
        // C = 10,50, N = 0,50, R = 10 and V = 25 give S = 9, VAT 1,80 and G = 9,50.
        p.S = Zaokruzi(6, (s.C - s.N) * (1 - s.R / 100));
        p.SA = Zaokruzi(6, p.S * s.Q);
        p.VU = Zaokruzi(4, p.S * (1 - 1 / (s.V / 100 + 1)));
        p.VA = Zaokruzi(4, p.VU * s.Q);
        p.G = bruto(p.S + s.N);
    } else if (nacin.porezNaPotrosnju) {
        p.S = Zaokruzi(6, s.C * (1 - s.R / 100));
        p.SA = Zaokruzi(6, p.S * s.Q);
        p.PU = Zaokruzi(4, p.S * s.P / 100);
        p.PA = Zaokruzi(4, p.PU * s.Q);
        p.VU = Zaokruzi(4, p.S * s.V / 100);
        p.VA = Zaokruzi(4, p.VU * s.Q);
        p.G = bruto(p.S * ((s.P + s.V) / 100 + 1));
    } else {
        p.S = Zaokruzi(6, s.C * (1 - s.R / 100));
        p.SA = Zaokruzi(6, p.S * s.Q);
        p.VU = Zaokruzi(4, p.S * s.V / 100);
        p.VA = Zaokruzi(4, p.VU * s.Q);
        p.G = bruto(s.N + p.S * (s.V / 100 + 1));
    }

    // The line to the cent by the document amounts rule: the quantity times the price less the
    // discount, rounded once; its VAT as the document sums it. A unit whose prices are its gross
    // prices or whose amounts keep 4 decimals, a return fee inside a price with the tax and the
    // consumption tax keep the computation from the unit price.
    const bool poPravilu = PoPraviluIznosa(nacin, s.N);
    const long double L = poPravilu ? funkcije::IznosiDokumenta::IznosStavke(s.Q, s.C, s.R) : 0;
    // On the rule's line the discount amount is the undiscounted line less the line, both to the
    // cent: no discount stores 0, never the line's rounding (1 x 0,4567 is 0,46 less 0,46).
    const long double rabatPoPravilu =
        poPravilu ? funkcije::IznosiDokumenta::IznosStavke(s.Q, s.C, 0) - L : 0;
    // Outside the rule the amount starts from the already rounded gross price, so a unit with
    // gross prices gets 3 x 1,67 = 5,01.
    long double I = Zaokruzi(DecimaleIznosa(), p.G * s.Q);
    // Without the taxes in the price, VAT is computed on the rounded line and the fee is added
    // untaxed. Q = 2, C = 10, R = 10, V = 25 and N = 0,50 give 18,00 + 4,50 + 1,00 = 23,50.
    if (poPravilu)
        I = nacin.porezUCijeni ? L : L + funkcije::IznosiDokumenta::PdvStavke(false, s.V, L) + s.NI;
    const long double B = osnovica();
    long double E = 0;
    if (nacin.porezUCijeni) {
        if (!nacin.porezNaPotrosnju)
            E = poPravilu ? I - funkcije::IznosiDokumenta::PdvStavke(true, s.V, I)
                          : s.NI + (I - s.NI) / (s.V / 100 + 1);
        // From here the shown values are fitted back to the final amount and replace those of the
        // first pass: 3 x 1,666625 gives I = 5,00 and then S = 1,666667. A zero quantity gives 0
        // instead of a division.
        p.G = s.Q == 0 ? 0 : bruto(I / s.Q);
        p.SA = Zaokruzi(6, I);
        p.S = Zaokruzi(6, kroz(I, s.Q));
        if (!nacin.porezNaPotrosnju) {
            p.VA = Zaokruzi(4, I - E);
            p.VU = Zaokruzi(4, kroz(I - E, s.Q));
        }
        s.RI = poPravilu ? rabatPoPravilu : B - I;
    } else if (poPravilu) {
        E = s.NI + L;
        p.VA = I - E;
        p.SA = L;
        s.RI = rabatPoPravilu;
    } else {
        if (nacin.porezNaPotrosnju)
            E = I / ((s.V + s.P) / 100 + 1);
        else
            E = s.NI + (I - s.NI) / (s.V / 100 + 1);
        p.VA = Zaokruzi(4, I - E);
        p.SA = Zaokruzi(6, p.S * s.Q);
        s.RI = B - E;
    }
    s.RI = Zaokruzi(4, s.RI);
    s.I = Zaokruzi(DecimaleIznosa(), I);
}

// Naprijed is virtual, so a derived class's forward rule runs here too. It recomputes s.I, so a
// typed amount is kept only as far as the rounded price reproduces it.
void ObracunStavke::postaviCijenu(long double c) {
    s.C = Zaokruzi(kDecimaleCijene, c);
    Naprijed();
}

void ObracunStavke::postaviRabat(long double r) {
    s.R = Zaokruzi(kDecimaleCijene, r);
    Naprijed();
}

void ObracunStavke::IzIznosa(long double iznos) {
    if (s.Q == 0)
        return;
    s.I = iznos;
    // Without a discount to adjust, or with no price to take one from, the typed amount becomes a
    // new price and the discount is cleared. An amount of 10 for Q = 3 with the taxes in the price
    // gives C = 3,333333, which runs forward to 10,00 again.
    if (!rabatniNacin() || s.C == 0) {
        s.R = 0;
        const long double jedinicna = Zaokruzi(6, s.I / s.Q);
        if (nacin.porezUCijeni)
            postaviCijenu(jedinicna);
        else if (nacin.porezNaPotrosnju)
            postaviCijenu(jedinicna / ((s.V + s.P) / 100 + 1));
        else
            postaviCijenu((jedinicna - s.N) / (s.V / 100 + 1));
        return;
    }
    // With a discount the typed amount, the price and the percent all stay, and only the discount
    // amount absorbs the difference. Naprijed must not run here, as it would replace the typed
    // amount by one computed from C and R.
    auto& p = prikaz;
    const long double I = s.I;
    if (nacin.porezUCijeni) {
        p.G = bruto(I / s.Q);
        const long double E = s.NI + (I - s.NI) / (s.V / 100 + 1);
        p.SA = Zaokruzi(6, I);
        p.S = Zaokruzi(6, I / s.Q);
        p.VA = Zaokruzi(4, I - E);
        p.VU = Zaokruzi(4, (I - E) / s.Q);
        s.RI = Zaokruzi(4, s.C * s.Q - I);
        return;
    }
    p.S = Zaokruzi(6, s.C * (1 - s.R / 100));
    p.SA = Zaokruzi(6, p.S * s.Q);
    const long double B = osnovica();
    p.G = bruto(I / s.Q);
    long double E = 0;
    if (nacin.porezNaPotrosnju) {
        E = I / ((s.V + s.P) / 100 + 1);
        p.SA = Zaokruzi(6, E);
        p.S = Zaokruzi(6, E / s.Q);
        p.PU = Zaokruzi(4, p.G * s.P / (100 + s.V + s.P));
        p.PA = Zaokruzi(4, p.PU * s.Q);
        p.VU = Zaokruzi(4, p.G * s.V / (100 + s.V + s.P));
        p.VA = Zaokruzi(4, p.VU * s.Q);
    } else {
        E = s.NI + (I - s.NI) / (s.V / 100 + 1);
        p.SA = Zaokruzi(6, E);
        p.S = Zaokruzi(6, E / s.Q);
        p.VA = Zaokruzi(4, I - E);
        p.VU = Zaokruzi(4, (I - E) / s.Q);
    }
    s.RI = Zaokruzi(4, B - E);
}

// With the taxes in the price in return-fee mode the price includes the fee:
// S = (C - N) x (1 - R/100) and G = S + N; the backward rules keep that relation.
void ObracunStavke::IzBrutoCijene(long double g) {
    const bool naknadaUCijeni = nacin.porezUCijeni && !nacin.porezNaPotrosnju;
    if (!rabatniNacin() || s.C == 0) {
        s.R = 0;
        if (nacin.porezUCijeni)
            postaviCijenu(g);
        else if (nacin.porezNaPotrosnju)
            postaviCijenu(g / ((s.V + s.P) / 100 + 1));
        else
            postaviCijenu((g - s.N) / (s.V / 100 + 1));
        return;
    }
    if (naknadaUCijeni) {
        // Only the price without the fee is discounted, so it is the divisor: C = 10,50, N = 0,50
        // and a typed 9,50 give 10 percent. A price that is nothing but the fee leaves the
        // discount unchanged.
        if (s.C - s.N != 0)
            postaviRabat((s.C - g) / (s.C - s.N) * 100);
    } else if (nacin.porezUCijeni)
        postaviRabat((s.C - g) / s.C * 100);
    else if (nacin.porezNaPotrosnju)
        postaviRabat((s.C - g / ((s.V + s.P) / 100 + 1)) / s.C * 100);
    else
        postaviRabat((s.C - (g - s.N) / (s.V / 100 + 1)) / s.C * 100);
}

// With the taxes in the price in return-fee mode the shown price and amount after discount
// are the gross ones (the forward computation shows I / Q and I), so a typed one is a gross price.
void ObracunStavke::IzCijeneSRabatom(long double cijena) {
    if (nacin.porezUCijeni && !nacin.porezNaPotrosnju) {
        IzBrutoCijene(cijena);
        return;
    }
    if (!rabatniNacin()) {
        postaviCijenu(cijena);
        return;
    }
    if (s.C != 0)
        postaviRabat((s.C - cijena) / s.C * 100);
}

void ObracunStavke::IzIznosaSRabatom(long double iznos) {
    if (s.Q == 0)
        return;
    if (nacin.porezUCijeni && !nacin.porezNaPotrosnju) {
        IzBrutoCijene(iznos / s.Q);
        return;
    }
    // The quantity is not zero here, so the product tests for a zero price, which cannot carry a
    // percent; the typed amount then sets the price.
    if (!rabatniNacin() || s.C * s.Q == 0) {
        postaviCijenu(iznos / s.Q);
        return;
    }
    postaviRabat((s.C - iznos / s.Q) / s.C * 100);
}

// The typed value is turned into a percent, and Naprijed then recomputes RC from that percent.
// When the price or the base is zero, RC keeps the typed value and nothing else changes.
void ObracunStavke::IzRabataPoJedinici(long double rc) {
    s.RC = rc;
    if (Zaokruzi(6, s.C) == 0)
        return;
    const long double osnova = nacin.porezNaPotrosnju ? Zaokruzi(6, s.C) : Zaokruzi(6, s.C - s.N);
    if (osnova != 0)
        postaviRabat(Zaokruzi(4, rc) / osnova * 100);
}

void ObracunStavke::IzRabatnogIznosa(long double ri) {
    s.RI = ri;
    if (s.C * s.Q == 0)
        return;
    // The percent is taken of the undiscounted product: 6 on 4 x 10 gives 15.
    postaviRabat(Zaokruzi(4, ri) / (Zaokruzi(6, s.C) * Zaokruzi(4, s.Q)) * 100);
}

// Price and discount stay as they are; the gross price and the amount are rebuilt from the shown
// S. Without the taxes in the price, S = 10, V = 25, a fee of 0,50 and Q = 2 give G = 13 and I =
// 26.
void ObracunStavke::IzNaknade(long double n) {
    s.N = n;
    if (nacin.naknadaUpisiva)
        s.NI = Zaokruzi(4, n * s.Q);
    const long double g =
        nacin.porezUCijeni ? Zaokruzi(2, prikaz.S) + s.N : Zaokruzi(2, prikaz.S * (s.V / 100 + 1) + s.N);
    prikaz.G = Zaokruzi(2, g);
    s.I = Zaokruzi(4, prikaz.G * s.Q);
}

void ObracunStavke::IzNaknadeIznosa(long double ni) {
    if (s.Q == 0)
        return;
    s.NI = ni;
    if (nacin.naknadaUpisiva)
        s.N = ni / s.Q;
    const long double g =
        nacin.porezUCijeni ? Zaokruzi(2, prikaz.S) + s.N : Zaokruzi(2, prikaz.S * (s.V / 100 + 1) + s.N);
    prikaz.G = Zaokruzi(2, g);
    s.I = Zaokruzi(4, prikaz.G * s.Q);
}

void ObracunStavke::IzStraneCijene(long double f, long double tecaj) {
    postaviCijenu(f * tecaj);
}

// Call this only on a real change: the previous setting is not compared, so a second call with
// true would add the taxes to the price again. With V = 25 and N = 0,50 a price of 10 becomes 13,
// and switching back gives 10.
void ObracunStavke::PromjenaNamjene(bool porezUCijeni) {
    auto& p = prikaz;
    const long double V = s.V, P = s.P, N = s.N, R = s.R, Q = s.Q;
    nacin.porezUCijeni = porezUCijeni;
    if (porezUCijeni) {
        if (nacin.porezNaPotrosnju) {
            s.C = s.C * (1 + (V + P) / 100);
            if (nacin.cijeneSPDVom)
                s.C = Zaokruzi(6, s.C);
            s.RC = R * s.C / 100;
        } else {
            s.C = s.C * (1 + V / 100) + N;
            if (nacin.cijeneSPDVom)
                s.C = Zaokruzi(2, s.C);
            s.RC = R * (s.C - N) / 100;
        }
        s.RI = Zaokruzi(4, Q * s.RC);
        p.S = Zaokruzi(6, s.C * (1 - R / 100));
        p.SA = Zaokruzi(6, p.S * Q);
        if (nacin.porezNaPotrosnju) {
            p.PU = Zaokruzi(4, p.G * (P * 100 / (V + P + 100)) / 100);
            p.VU = Zaokruzi(4, p.G * (V * 100 / (V + P + 100)) / 100);
            p.PA = Zaokruzi(4, p.PU * Q);
        } else
            p.VU = Zaokruzi(4, (1 - 1 / (V / 100 + 1)) * (p.S - N));
        p.VA = Zaokruzi(4, p.VU * Q);
        // The gross price is not recomputed in this direction, so the amount follows the one shown
        // before the switch.
        s.I = p.G * Q;
    } else {
        s.C = nacin.porezNaPotrosnju ? s.C / (1 + (V + P) / 100) : (s.C - N) / (1 + V / 100);
        s.RC = R * s.C / 100;
        s.RI = Zaokruzi(4, Q * s.RC);
        p.S = Zaokruzi(6, s.C * (1 - R / 100));
        p.SA = Zaokruzi(6, p.S * Q);
        p.VU = Zaokruzi(4, p.S * V / 100);
        p.VA = Zaokruzi(4, p.VU * Q);
        if (nacin.porezNaPotrosnju) {
            p.PU = Zaokruzi(4, p.S * P / 100);
            p.PA = Zaokruzi(4, p.PU * Q);
            p.G = bruto(p.S * (1 + (V + P) / 100));
        } else
            p.G = bruto(p.S * (1 + V / 100) + N);
        s.I = p.G * Q;
        // The net amount becomes the remainder of the still unrounded amount after the taxes and
        // the fee, replacing S x Q, so the parts add up.
        p.SA = Zaokruzi(6, nacin.porezNaPotrosnju ? s.I - p.VA - p.PA : s.I - p.VA - s.NI);
    }
    s.I = Zaokruzi(DecimaleIznosa(), s.I);
}

// The margin is taken on the net price without the fee: G = 13, N = 0,50, V = 25 and a purchase
// price of 8 give 10 - 8 = 2, which RucPosto shows as 25.
long double ObracunStavke::RucProdajni(long double nabavnaCijena) const {
    if (!nacin.porezUCijeni)
        return prikaz.S - nabavnaCijena;
    if (nacin.porezNaPotrosnju)
        return prikaz.G / ((s.V + s.P) / 100 + 1) - nabavnaCijena;
    return (prikaz.G - s.N) / (s.V / 100 + 1) - nabavnaCijena;
}

long double ObracunStavke::RucPosto(long double nabavnaCijena) const {
    return nabavnaCijena == 0 ? 0 : Zaokruzi(2, RucProdajni(nabavnaCijena) / nabavnaCijena * 100);
}

bool ObracunStavke::PoPraviluIznosa(const NacinObracunaStavke& n, long double naknada) {
    // A fee matters only inside the price; otherwise Naprijed adds it to the line separately.
    return !n.porezNaPotrosnju && !n.cijeneSPDVom && !n.iznosNaCetiriDecimale &&
           (!n.porezUCijeni || naknada == 0);
}

long double IznosDokumenta(long double zbrojStavki, long double popust1, long double popust2,
                           long double provizija) {
    // The percents apply one after the other, not as a sum: 100 less 10, 5 and 2 percent is 83,79,
    // not 83.
    return rtl::RoundTo(4, zbrojStavki * (1 - popust1 / 100) * (1 - popust2 / 100) * (1 - provizija / 100));
}

} // namespace sales::dokumenti
