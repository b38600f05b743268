/*
 * Recalculates the prices of one record item in memory, without touching the database.
 * PromjenaPolja picks the new or the old group and its summed tax rate from the typed field, then
 * runs the one helper that takes that field as given and derives the others of its group. Columns
 * and enum values are tied together only by position, so the name lists and PoljeZapisnika must
 * keep the same order. IzracunajPrikaz derives display values without changing the item, and
 * PrimijeniZadnjuCijenu overwrites both groups from a last known price.
 */
#include "sales/cjenik/ObracunZapisnika.h"

#include "shell/CommonSql.h"

#include <QStringList>

namespace sales::cjenik {

namespace {

long double R4(long double x) {
    return shell::ZaokruziNa(4, x);
}

// Adds v percent without rounding, so callers decide where R4 applies: b = 100 and v = 25 give
// 125.
long double sPDVom(long double b, long double v) {
    return b * (1 + v / 100);
}

// The tax rates on the net price of each group: VAT and the consumption tax.
long double porezNove(const CijeneZapisnika& c) {
    return c.V + c.P;
}

// An item without its own old rate falls back to the new group's V; the consumption tax P is added
// either way.
long double porezStare(const CijeneZapisnika& c) {
    return c.Vs.value_or(c.V) + c.P;
}

// The gross price from the net price after a rate or the quantity changed.
void izNabavneIMarze(GrupaCijena& g, long double v) {
    // MP and MC stay as they are. N = 10, MC = 2.5, F = 0.07 and v = 25 give B = 12.5 and G =
    // 15.625 + 0.07 = 15.695.
    g.B = g.N + g.MC;
    g.G = R4(sPDVom(g.B, v) + g.F);
}

// The tax per unit inside a gross price (fee excluded) at rate r of total rate v.
long double porezUCijeni(const GrupaCijena& g, long double r, long double v) {
    // Here v is the sum that already contains r, so the tax is its share of the gross: r = 3, v =
    // 28 and G - F = 128 give 3. The test keeps a total rate of -100 from dividing by zero.
    return v + 100 != 0 ? r / (v + 100) * (g.G - g.F) : 0;
}

// The margin percent from the margin per unit, left as it is without a purchase price.
void postotak(GrupaCijena& g) {
    if (g.N != 0)
        g.MP = R4(g.MC / g.N * 100);
}

// N = 10 and MP = 25 give MC = 2.5 and B = 12.5. Without a purchase price the margin becomes 0, so
// B is 0 and G is just the fee.
void izPostotka(GrupaCijena& g, long double v) {
    g.MC = R4(g.MP / 100 * g.N);
    g.B = g.N + g.MC;
    g.G = R4(sPDVom(g.B, v) + g.F);
}

void izMarze(GrupaCijena& g, long double v) {
    postotak(g);
    g.B = g.N + g.MC;
    g.G = R4(sPDVom(g.B, v) + g.F);
}

void izCijeneBezPDVa(GrupaCijena& g, long double v) {
    g.MC = g.B - g.N;
    postotak(g);
    g.G = R4(sPDVom(g.B, v) + g.F);
}

// The fee is added after the price with VAT is rounded.
void izNaknade(GrupaCijena& g, long double v) {
    // B is the fixed point here: a new fee moves only G, while the margin is derived again from B
    // and N.
    g.MC = g.B - g.N;
    postotak(g);
    g.G = R4(sPDVom(g.B, v)) + g.F;
}

// The chain run backwards: G = 15.695, F = 0.07 and v = 25 give B = 15.625 / 1.25 = 12.5. G itself
// is not written, so the typed gross price survives the rounding of B.
void izCijeneSPDVom(GrupaCijena& g, long double v) {
    g.B = R4((g.G - g.F) / (1 + v / 100));
    g.MC = g.B - g.N;
    postotak(g);
}

} // namespace

const QStringList& PovezanaPolja() {
    // The order must match PoljeZapisnika, because positions in this list are cast to that enum
    // and back.
    static const QStringList polja{"UlaznaKolicina",
                                   "RUCPosto",
                                   "RUCCijena",
                                   "ProdajnaCijenaBezPDVa",
                                   "PovratnaNaknadaCijena",
                                   "ProdajnaCijenaSPDVom",
                                   "StariRUCPosto",
                                   "StaraRUCCijena",
                                   "StaraProdajnaCijenaBezPDVa",
                                   "StaraPovratnaNaknadaCijena",
                                   "StaraProdajnaCijenaSPDVom"};
    return polja;
}

const QStringList& PovezanaPoljaPoreza() {
    // The two rates are appended at the end, so the first eleven positions mean the same in both
    // lists.
    static const QStringList polja =
        PovezanaPolja() + QStringList{"PorezNaDodanuVrijednostPosto", "StariPDVPosto"};
    return polja;
}

std::optional<PoljeZapisnika> PoljeZapisnikaIzNaziva(const QString& stupac) {
    // Searches the longer list, so the rate columns are recognised for either kind of record.
    const QStringList& p = PovezanaPoljaPoreza();
    for (int i = 0; i < p.size(); ++i)
        if (p[i].compare(stupac, Qt::CaseInsensitive) == 0)
            return static_cast<PoljeZapisnika>(i);
    return std::nullopt;
}

QString NazivPolja(PoljeZapisnika p) {
    return PovezanaPoljaPoreza().at(static_cast<int>(p));
}

void PromjenaPolja(PoljeZapisnika p, CijeneZapisnika& c) {
    GrupaCijena& n = c.nova;
    GrupaCijena& s = c.stara;
    // Both rates are read before the switch, so a changed rate must already be stored in c or the
    // old one would be used.
    const long double vn = porezNove(c), vs = porezStare(c);
    switch (p) {
    case PoljeZapisnika::UlaznaKolicina:
        // The quantity enters only the amounts, yet the new prices are written again from the
        // purchase price and margin.
    case PoljeZapisnika::PorezNaDodanuVrijednostPosto:
        izNabavneIMarze(n, vn);
        break;
    case PoljeZapisnika::StariPDVPosto:
        izNabavneIMarze(s, vs);
        break;
    case PoljeZapisnika::RUCPosto:
        izPostotka(n, vn);
        break;
    case PoljeZapisnika::RUCCijena:
        izMarze(n, vn);
        break;
    case PoljeZapisnika::ProdajnaCijenaBezPDVa:
        izCijeneBezPDVa(n, vn);
        break;
    case PoljeZapisnika::PovratnaNaknadaCijena:
        izNaknade(n, vn);
        break;
    case PoljeZapisnika::ProdajnaCijenaSPDVom:
        izCijeneSPDVom(n, vn);
        break;
    case PoljeZapisnika::StariRUCPosto:
        izPostotka(s, vs);
        break;
    case PoljeZapisnika::StaraRUCCijena:
        izMarze(s, vs);
        break;
    case PoljeZapisnika::StaraProdajnaCijenaBezPDVa:
        izCijeneBezPDVa(s, vs);
        break;
    case PoljeZapisnika::StaraPovratnaNaknadaCijena:
        izNaknade(s, vs);
        break;
    case PoljeZapisnika::StaraProdajnaCijenaSPDVom:
        izCijeneSPDVom(s, vs);
        break;
    }
}

PrikazZapisnika IzracunajPrikaz(const CijeneZapisnika& c) {
    PrikazZapisnika p;
    p.ProdajniPNP = porezUCijeni(c.nova, c.P, porezNove(c));
    p.StariProdajniPNP = porezUCijeni(c.stara, c.P, porezStare(c));
    // VAT is what remains after net price, fee and consumption tax, so the parts add up to G
    // whatever was rounded earlier. B = 100, V = 25, P = 3, F = 0 and G = 128 give a consumption
    // tax of 3 and VAT of 25.
    p.ProdajniPDV = c.nova.G - c.nova.F - c.nova.B - p.ProdajniPNP;
    p.StariProdajniPDV = c.stara.G - c.stara.F - c.stara.B - p.StariProdajniPNP;
    p.RazlikaUCijeni = c.nova.G - c.stara.G;
    // Taken from the unrounded unit difference, so it can differ in the last decimal from
    // subtracting the two rounded amounts below.
    p.RazlikaUCijeniIznos = R4(c.Q * p.RazlikaUCijeni);
    p.GridProdajniIznosSPDVom = R4(c.Q * c.nova.G);
    p.StariProdajniIznosSPDVom = R4(c.Q * c.stara.G);
    return p;
}

void PrimijeniZadnjuCijenu(const ZadnjaCijena& z, CijeneZapisnika& c) {
    c.nova.MP = z.RUCPosto;
    c.nova.MC = z.RUCCijena;
    c.nova.N = z.UlaznaNabavnaCijena;
    c.nova.F = z.PovratnaNaknadaCijena;
    c.nova.B = c.nova.N + c.nova.MC;
    // Uses the rates already in c, so V and P must be set before the call. The old group further
    // down copies its stored prices and needs no rate.
    c.nova.G = R4(sPDVom(c.nova.B, porezNove(c)) + c.nova.F);
    c.stara.MP = z.RUCPosto;
    c.stara.MC = z.RUCCijena;
    c.stara.N = z.UlaznaNabavnaCijena;
    c.stara.F = z.PovratnaNaknadaCijena;
    c.stara.B = z.ProdajnaCijenaBezPDVa;
    c.stara.G = z.ProdajnaCijenaSPDVom;
}

} // namespace sales::cjenik
