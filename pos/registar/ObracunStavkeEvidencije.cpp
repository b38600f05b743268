#include "pos/registar/ObracunStavkeEvidencije.h"

#include "shell/CommonSql.h"

namespace pos::registar {

namespace {

using Dug = long double;

// A value shown with n decimals and read back.
double na(int n, Dug x) {
    return static_cast<double>(shell::ZaokruziNa(n, x));
}

Dug faktor(const CijeneStavkeEvidencije& c) {
    return 1 + static_cast<Dug>(c.p) / 100;
}

// One treatment; `naknadaNaZaokruzenu` adds the fee to the rebated price already brought to the
// cent (the conversion into the tax-in-price treatment).
void obracunaj(CijeneStavkeEvidencije& c, bool naknadaNaZaokruzenu) {
    if (c.naknadaUpisiva)
        c.F = na(4, static_cast<Dug>(c.f) * c.Q);
    const Dug k = faktor(c);
    const Dug osnovica = c.porezUCijeni ? static_cast<Dug>(c.C) - c.f : static_cast<Dug>(c.C);
    c.RC = static_cast<double>(static_cast<Dug>(c.R) * osnovica / 100);
    c.RI = na(4, static_cast<Dug>(c.RC) * c.Q);
    c.S = na(4, (1 - static_cast<Dug>(c.R) / 100) * osnovica);
    c.SI = na(4, static_cast<Dug>(c.S) * c.Q);
    c.V = c.porezUCijeni ? na(4, c.S * (1 - 1 / k)) : na(4, static_cast<Dug>(c.S) * c.p / 100);
    c.VI = na(4, static_cast<Dug>(c.V) * c.Q);
    if (c.porezUCijeni)
        c.G = naknadaNaZaokruzenu ? na(2, static_cast<Dug>(na(2, c.S)) + c.f)
                                  : na(2, static_cast<Dug>(c.S) + c.f);
    else
        c.G = na(2, c.S * k + c.f);
    c.A = na(2, static_cast<Dug>(c.G) * c.Q);
    if (!c.porezUCijeni)
        c.SI = na(4, static_cast<Dug>(c.A) - c.VI - c.F);
}

// The base the rebate is taken from: the price without the fee (with the tax in the price) or the
// price itself (without it), as the recalculation takes it.
Dug osnovica(const CijeneStavkeEvidencije& c) {
    return c.porezUCijeni ? static_cast<Dug>(c.C) - c.f : static_cast<Dug>(c.C);
}

// The rebate that brings the base down to `cilj`; none without a base.
bool rabatDo(CijeneStavkeEvidencije& c, Dug cilj) {
    const Dug o = osnovica(c);
    if (o == 0)
        return false;
    c.R = static_cast<double>((o - cilj) / o * 100);
    return true;
}

// The price whose base is `neto`.
double cijenaIzNeto(const CijeneStavkeEvidencije& c, Dug neto) {
    return na(4, c.porezUCijeni ? neto + c.f : neto);
}

// The price of the item from a gross price with the fee, in the item's treatment.
double cijenaIzBruto(const CijeneStavkeEvidencije& c, Dug bruto) {
    return c.porezUCijeni ? na(4, bruto) : na(4, (bruto - c.f) / faktor(c));
}

bool unesi(CijeneStavkeEvidencije& c, UneseniIznos sto, Dug v, bool rabatni) {
    const Dug k = faktor(c);
    const Dug C = c.C, f = c.f, Q = c.Q;
    switch (sto) {
    case UneseniIznos::ProdajnaCijena:
        if (!rabatni) {
            c.C = cijenaIzBruto(c, v);
            return true;
        }
        if (C != 0) {
            if (c.porezUCijeni)
                return rabatDo(c, v - f);
            c.R = static_cast<double>((C - (v - f) / k) / C * 100);
            return true;
        }
        c.R = 0;
        c.C = cijenaIzBruto(c, v);
        return true;
    case UneseniIznos::CijenaSRabatom:
        if (!rabatni) {
            c.C = cijenaIzNeto(c, v);
            return true;
        }
        return C != 0 && rabatDo(c, v);
    case UneseniIznos::IznosSRabatom:
        if (Q == 0)
            return false;
        if (rabatni && Q * C != 0)
            return rabatDo(c, v / Q);
        c.C = cijenaIzNeto(c, v / Q);
        return true;
    case UneseniIznos::Iznos: {
        if (Q == 0)
            return false;
        const Dug poJedinici = shell::ZaokruziNa(4, v / Q);
        if (!rabatni) {
            c.R = 0;
            c.C = c.porezUCijeni ? na(4, poJedinici) : na(4, (poJedinici - f) / k);
            return true;
        }
        if (C == 0)
            return false;
        if (c.porezUCijeni)
            return rabatDo(c, poJedinici - f);
        const Dug N = shell::ZaokruziNa(2, k * C) / k;
        const Dug puni = (N + f) * Q;
        const Dug neto = (v - c.F) / k;
        c.R = puni - c.F == 0 ? 0 : static_cast<double>((1 - neto / (puni - c.F)) * 100);
        return true;
    }
    case UneseniIznos::RabatPoJedinici: {
        const Dug o = shell::ZaokruziNa(4, osnovica(c));
        if (shell::ZaokruziNa(4, C) == 0 || o == 0)
            return false;
        c.R = static_cast<double>(shell::ZaokruziNa(4, v) / o * 100);
        return true;
    }
    case UneseniIznos::IznosRabata: {
        const Dug o = shell::ZaokruziNa(4, osnovica(c)) * shell::ZaokruziNa(4, Q);
        if (Q * C == 0 || o == 0)
            return false;
        c.R = static_cast<double>(shell::ZaokruziNa(4, v) / o * 100);
        return true;
    }
    }
    return false;
}

void brutoINaknada(CijeneStavkeEvidencije& c, bool naknadaNaZaokruzenu) {
    const Dug S = c.S;
    if (c.porezUCijeni)
        c.G = naknadaNaZaokruzenu ? na(2, static_cast<Dug>(na(2, S)) + c.f) : na(2, S + c.f);
    else
        c.G = na(2, S * faktor(c) + c.f);
    c.A = na(2, static_cast<Dug>(c.G) * c.Q);
}

} // namespace

void ObracunajStavkuEvidencije(CijeneStavkeEvidencije& c) {
    obracunaj(c, false);
}

void PreracunajPoNamjeni(CijeneStavkeEvidencije& c, bool porezUCijeni, double p) {
    // The price changes only with the treatment: the tax and fee added at the new rate, or taken
    // out at the rate the price holds; a price without the tax stays as it is.
    if (porezUCijeni && !c.porezUCijeni)
        c.C = na(2, c.C * (1 + static_cast<Dug>(p) / 100) + c.f);
    else if (!porezUCijeni && c.porezUCijeni)
        c.C = na(4, (static_cast<Dug>(c.C) - c.f) / faktor(c));
    c.p = p;
    c.porezUCijeni = porezUCijeni;
    obracunaj(c, porezUCijeni);
}

bool OporezivaStavka(const CijeneStavkeEvidencije& c) {
    return c.porezUCijeni || c.p != 0;
}

void PromijeniObraduStavke(CijeneStavkeEvidencije& c, bool oporezivo, bool porezUCijeni, double stopa) {
    // Into "not in the price" from a non-taxable item through "in the price"; into
    // "non-taxable" from "in the price" through "not in the price".
    if (oporezivo && !porezUCijeni && !OporezivaStavka(c))
        PreracunajPoNamjeni(c, true, stopa);
    if (!oporezivo && c.porezUCijeni)
        PreracunajPoNamjeni(c, false, stopa);
    PreracunajPoNamjeni(c, oporezivo && porezUCijeni, oporezivo ? stopa : 0);
}

bool RabatniNacin(const CijeneStavkeEvidencije& c, bool korekcijaNaRabatu) {
    return korekcijaNaRabatu || c.R != 0;
}

bool UnesiIznosStavke(CijeneStavkeEvidencije& c, UneseniIznos sto, double vrijednost,
                      bool korekcijaNaRabatu) {
    if (!unesi(c, sto, vrijednost, RabatniNacin(c, korekcijaNaRabatu)))
        return false;
    obracunaj(c, false);
    return true;
}

void PromijeniNaknaduStavke(CijeneStavkeEvidencije& c, double f) {
    c.f = f;
    if (c.naknadaUpisiva)
        c.F = na(4, static_cast<Dug>(f) * c.Q);
    brutoINaknada(c, false);
}

bool PromijeniIznosNaknadeStavke(CijeneStavkeEvidencije& c, double F) {
    if (c.Q == 0)
        return false;
    c.F = F;
    if (c.naknadaUpisiva)
        c.f = na(4, static_cast<Dug>(F) / c.Q);
    brutoINaknada(c, true);
    return true;
}

double RUCProdajni(const CijeneStavkeEvidencije& c, double nabavnaCijena) {
    if (c.porezUCijeni)
        return static_cast<double>((static_cast<Dug>(c.G) - c.f) / faktor(c) - nabavnaCijena);
    return c.S - nabavnaCijena;
}

} // namespace pos::registar
