/*
 * Calculates a cash sale item in both directions: from price and discount to the amount, and from
 * an entered amount, price or fee back to price or discount. The item's values are held in s, the
 * displayed ones in prikaz, and nacin selects the formulas by whether taxes are in the price and
 * whether consumption tax applies. The item amount comes from iznosPoPravilu in the forward
 * calculation, after a fee change and after a switch of tax mode, so it does not depend on the
 * rounded display values.
 */
#include "sales/dokumenti/ObracunGotovinskeStavke.h"

#include "funkcije/IznosiDokumenta.h"

namespace sales::dokumenti {

namespace {

long double z2(long double x) {
    return ObracunStavke::Zaokruzi(2, x);
}
long double z4(long double x) {
    return ObracunStavke::Zaokruzi(4, x);
}
long double z6(long double x) {
    return ObracunStavke::Zaokruzi(6, x);
}

// Works on a copy and overrides two settings whatever the caller passed; the constructor applies
// it before the base class receives the mode.
NacinObracunaStavke maloprodajni(NacinObracunaStavke n) {
    n.cijeneSPDVom = true;
    n.iznosNaCetiriDecimale = false;
    return n;
}

} // namespace

ObracunGotovinskeStavke::ObracunGotovinskeStavke(NacinObracunaStavke n, VrijednostiStavke v)
    : ObracunStavke(maloprodajni(n), v) {}

void ObracunGotovinskeStavke::Naprijed() {
    auto& p = prikaz;
    // Must come first, because the base at the end of the method subtracts s.NI.
    if (!nacin.porezNaPotrosnju && nacin.naknadaUpisiva)
        s.NI = z4(s.Q * s.N);
    const long double V = s.V, P = s.P, N = s.N, Q = s.Q;
    // Both taxes lie on the same base, so each is its share of the gross price. With V = 13, P = 3
    // and a price of 116, the parts are 13 and 3.
    if (nacin.porezUCijeni && nacin.porezNaPotrosnju) {
        s.RC = s.C * s.R / 100;
        p.S = z4(s.C * (1 - s.R / 100));
        p.SA = z4(p.S * Q);
        p.PU = z4(p.S * P / (100 + V + P));
        p.PA = z4(p.PU * Q);
        p.VU = z4(p.S * V / (100 + V + P));
        p.VA = z4(p.VU * Q);
        p.G = z2(p.S);
    } else if (nacin.porezUCijeni) {
        // The fee is taken out before the discount and added back undiscounted. C = 12.57, N =
        // 0.07, R = 10 and V = 25 give p.S = 11.25, p.VU = 2.25 and p.G = 11.32.
        s.RC = (s.C - N) * s.R / 100;
        p.S = z4((s.C - N) * (1 - s.R / 100));
        p.SA = z4(p.S * Q);
        p.VU = z4(p.S * (1 - 1 / (V / 100 + 1)));
        p.VA = z4(p.VU * Q);
        p.G = z2(p.S + N);
    } else {
        s.RC = s.C * s.R / 100;
        p.S = z4(s.C * (1 - s.R / 100));
        p.SA = z4(p.S * Q);
        p.VU = z4(p.S * V / 100);
        p.VA = z4(p.VU * Q);
        // Consumption tax is taken back out of the rounded p.G, so p.G has to be set first: S =
        // 10, V = 13 and P = 3 give 11.60 and then 0.30.
        if (nacin.porezNaPotrosnju) {
            p.G = z2(p.S * ((V + P) / 100 + 1));
            p.PU = z4(p.G * P / (100 + V + P));
            p.PA = z4(p.PU * Q);
        } else
            p.G = z2(N + p.S * (V / 100 + 1));
    }
    s.RI = Q * s.RC;
    s.I = iznosPoPravilu();
    // The base is what remains of the final amount after taxes and fee, so the displayed parts add
    // up to s.I despite their own rounding.
    if (!nacin.porezUCijeni)
        p.SA = z4(nacin.porezNaPotrosnju ? s.I - p.VA - p.PA : s.I - p.VA - s.NI);
}

long double ObracunGotovinskeStavke::iznosPoPravilu() const {
    using funkcije::IznosiDokumenta;
    const long double Q = s.Q, V = s.V, P = s.P;
    // The return fee is never discounted and carries no tax: its cents come on top of the line.
    const long double naknada = nacin.porezNaPotrosnju ? 0 : IznosiDokumenta::IznosStavke(Q, s.N, 0);
    if (nacin.porezUCijeni)
        return IznosiDokumenta::IznosStavke(Q, naknadaUCijeni() ? s.C - s.N : s.C, s.R) + naknada;
    // Each tax is computed from the same L, so neither is charged on the other.
    const long double L = IznosiDokumenta::IznosStavke(Q, s.C, s.R);
    if (nacin.porezNaPotrosnju)
        return L + IznosiDokumenta::PdvNaOsnovicu(V, L) + IznosiDokumenta::PdvNaOsnovicu(P, L);
    return L + IznosiDokumenta::PdvNaOsnovicu(V, L) + naknada;
}

// Divides by s.Q, so the caller must exclude zero. The discount is cleared because the whole
// amount becomes price: 25 for 2 pieces with V = 25, N = 0.5 and taxes outside the price gives
// (12.5 - 0.5) / 1.25 = 9.6.
void ObracunGotovinskeStavke::cijenaIzIznosa(long double iznos) {
    s.R = 0;
    const long double jedinicna = z6(iznos / s.Q);
    if (nacin.porezUCijeni)
        postaviCijenu(jedinicna);
    else if (nacin.porezNaPotrosnju)
        postaviCijenu(jedinicna / ((s.V + s.P) / 100 + 1));
    else
        postaviCijenu((jedinicna - s.N) / (s.V / 100 + 1));
}

void ObracunGotovinskeStavke::IzIznosa(long double iznos) {
    if (s.Q == 0)
        return;
    s.I = iznos;
    auto& p = prikaz;
    const long double V = s.V, P = s.P, N = s.N, Q = s.Q, I = iznos;
    // The taxes shown again from the values shown.
    if (nacin.porezNaPotrosnju) {
        p.PU = z4(p.G * P / (100 + V + P));
        p.PA = z4(p.PU * Q);
        p.VU = z4(p.G * V / (100 + V + P));
        p.VA = z4(p.VU * Q);
    } else {
        p.VU = z4(p.S * (1 - 1 / (V / 100 + 1)));
        p.VA = z4(p.VU * Q);
    }
    // A discount cannot be expressed against a zero price, so the amount then sets the price, as
    // it does outside discount mode.
    if (!rabatniNacin() || s.C == 0) {
        cijenaIzIznosa(I);
        return;
    }
    // C = 100, Q = 2 and an amount of 180 give 90 per piece and a discount of 10.
    if (nacin.porezUCijeni && nacin.porezNaPotrosnju)
        postaviRabat((s.C - z4(I / Q)) / s.C * 100);
    else if (nacin.porezUCijeni) {
        if (s.C - N != 0)
            postaviRabat((s.C - z4(I / Q)) / (s.C - N) * 100);
    } else if (nacin.porezNaPotrosnju) {
        // The full price is rounded with its taxes and then brought back to the base. V = 13, P =
        // 3, C = 10, Q = 2 and I = 20.88 give B = 20, E = 18 and a discount of 10.
        const long double K = (V + P) / 100 + 1;
        const long double B = z2(K * s.C) / K * Q;
        const long double E = I / K;
        postaviRabat(B != 0 ? (1 - E / B) * 100 : 0);
    } else {
        // The fee bears no tax and no discount, so it is left out of both sides. V = 25, C = 10, N
        // = 0.5, Q = 2, s.NI = 1 and I = 23.5 give B = 21, E = 19 and 1 - 18 / 20, a discount of
        // 10.
        const long double K = V / 100 + 1;
        const long double B = (N + z2(K * s.C) / K) * Q;
        const long double E = s.NI + (I - s.NI) / K;
        postaviRabat(B - s.NI != 0 ? (1 - (E - s.NI) / (B - s.NI)) * 100 : 0);
    }
}

// With the taxes in the price the fee is part of the price; in the other modes the price after
// discount is the base alone (an item without taxes in the price in return-fee mode included).
void ObracunGotovinskeStavke::IzCijeneSRabatom(long double cijena) {
    const long double N = naknadaUCijeni() ? s.N : 0;
    if (!rabatniNacin()) {
        postaviCijenu(cijena + N);
        return;
    }
    // With a zero price, or one made up of the fee alone, there is nothing to discount and the
    // item stays as it is.
    if (s.C != 0 && s.C - N != 0)
        postaviRabat((s.C - N - cijena) / (s.C - N) * 100);
}

void ObracunGotovinskeStavke::IzIznosaSRabatom(long double iznos) {
    if (s.Q == 0)
        return;
    const long double N = naknadaUCijeni() ? s.N : 0;
    // Unlike IzCijeneSRabatom, a zero price in discount mode is replaced by the price from the
    // amount.
    if (!rabatniNacin() || s.C * s.Q == 0) {
        postaviCijenu(N + iznos / s.Q);
        return;
    }
    if (s.C - N != 0)
        postaviRabat((s.C - N - iznos / s.Q) / (s.C - N) * 100);
}

// Builds on the prikaz.S already held, so the item must have been calculated before.
void ObracunGotovinskeStavke::IzNaknade(long double n) {
    s.N = n;
    if (nacin.naknadaUpisiva)
        s.NI = n * s.Q;
    prikaz.G = nacin.porezUCijeni ? z2(prikaz.S + s.N) : z2(s.N + prikaz.S * (s.V / 100 + 1));
    s.I = iznosPoPravilu();
}

// The reverse of IzNaknade: a total of 1 for 2 pieces gives 0.5 each. Zero quantity changes
// nothing.
void ObracunGotovinskeStavke::IzNaknadeIznosa(long double ni) {
    if (s.Q == 0)
        return;
    s.NI = ni;
    if (nacin.naknadaUpisiva)
        s.N = ni / s.Q;
    prikaz.G = nacin.porezUCijeni ? z2(prikaz.S) + s.N : z2(s.N + prikaz.S * (s.V / 100 + 1));
    s.I = iznosPoPravilu();
}

// Converts the price between its forms with and without taxes. With V = 25 and a fee of 0.5, a
// price of 10 becomes 0.5 + 12.5 = 13, and 13 goes back to 10. The new mode is set before the
// calculation because iznosPoPravilu reads it.
void ObracunGotovinskeStavke::PromjenaNamjene(bool porezUCijeni) {
    auto& p = prikaz;
    const long double V = s.V, P = s.P, F = s.N, R = s.R, Q = s.Q;
    const bool sPNP = nacin.porezNaPotrosnju;
    nacin.porezUCijeni = porezUCijeni;
    if (porezUCijeni) {
        if (sPNP) {
            // The taxes are split from the gross price displayed before the switch: 11.60 with V =
            // 13 and P = 3 gives 1.30 and 0.30.
            const long double staraG = p.G;
            s.C = z6(s.C * ((P + V) / 100 + 1));
            s.RC = R * s.C / 100;
            s.RI = Q * s.RC;
            p.S = z4(s.C * (1 - R / 100));
            p.SA = z4(p.S * Q);
            p.PU = z4(staraG * (P * 100 / (V + P + 100)) / 100);
            p.VU = z4(staraG * (V * 100 / (V + P + 100)) / 100);
            p.PA = z4(p.PU * Q);
            p.VA = z4(p.VU * Q);
            p.G = z2(p.S);
        } else {
            s.C = z6(F + s.C * (V / 100 + 1));
            const long double B = s.C - F;
            s.RC = R * B / 100;
            s.RI = Q * s.RC;
            p.S = z4((1 - R / 100) * B);
            p.SA = z4(p.S * Q);
            p.VU = z4(p.S * (1 - 1 / (V / 100 + 1)));
            p.VA = z4(p.VU * Q);
            p.G = z2(p.S) + F;
        }
        s.I = iznosPoPravilu();
    } else {
        s.C = sPNP ? s.C / ((P + V) / 100 + 1) : (s.C - F) / (V / 100 + 1);
        s.RC = R * s.C / 100;
        s.RI = Q * s.RC;
        p.S = z4(s.C * (1 - R / 100));
        p.SA = z4(p.S * Q);
        p.VU = z4(p.S * V / 100);
        p.VA = z4(p.VU * Q);
        if (sPNP) {
            p.PU = z4(p.S * P / 100);
            p.PA = z4(p.PU * Q);
            p.G = z2(p.S * ((V + P) / 100 + 1));
        } else
            p.G = z2(F + p.S * (V / 100 + 1));
        s.I = iznosPoPravilu();
        // Needs the new s.I, so it replaces the provisional p.SA only after the amount is known.
        p.SA = z4(sPNP ? s.I - p.VA - p.PA : s.I - p.VA - s.NI);
    }
    s.I = z2(s.I);
}

} // namespace sales::dokumenti
