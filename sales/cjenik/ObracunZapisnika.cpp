#include "sales/cjenik/ObracunZapisnika.h"

#include "shell/CommonSql.h"

#include <QStringList>

namespace sales::cjenik {

namespace {

long double R4(long double x) {
    return shell::ZaokruziNa(4, x);
}

long double sPDVom(long double b, long double v) {
    return b * (1 + v / 100);
}

// The margin percent from the margin per unit, left as it is without a purchase price.
void postotak(GrupaCijena& g) {
    if (g.N != 0)
        g.MP = R4(g.MC / g.N * 100);
}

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
    g.MC = g.B - g.N;
    postotak(g);
    g.G = R4(sPDVom(g.B, v)) + g.F;
}

void izCijeneSPDVom(GrupaCijena& g, long double v) {
    g.B = R4((g.G - g.F) / (1 + v / 100));
    g.MC = g.B - g.N;
    postotak(g);
}

} // namespace

const QStringList& PovezanaPolja() {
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

std::optional<PoljeZapisnika> PoljeZapisnikaIzNaziva(const QString& stupac) {
    const QStringList& p = PovezanaPolja();
    for (int i = 0; i < p.size(); ++i)
        if (p[i].compare(stupac, Qt::CaseInsensitive) == 0)
            return static_cast<PoljeZapisnika>(i);
    return std::nullopt;
}

QString NazivPolja(PoljeZapisnika p) {
    return PovezanaPolja().at(static_cast<int>(p));
}

void PromjenaPolja(PoljeZapisnika p, CijeneZapisnika& c) {
    GrupaCijena& n = c.nova;
    GrupaCijena& s = c.stara;
    switch (p) {
    case PoljeZapisnika::UlaznaKolicina:
        // The quantity enters only the amounts, yet the new prices are written again from the
        // purchase price and margin.
        n.B = n.N + n.MC;
        n.G = R4(sPDVom(n.B, c.V) + n.F);
        break;
    case PoljeZapisnika::RUCPosto:
        izPostotka(n, c.V);
        break;
    case PoljeZapisnika::RUCCijena:
        izMarze(n, c.V);
        break;
    case PoljeZapisnika::ProdajnaCijenaBezPDVa:
        izCijeneBezPDVa(n, c.V);
        break;
    case PoljeZapisnika::PovratnaNaknadaCijena:
        izNaknade(n, c.V);
        break;
    case PoljeZapisnika::ProdajnaCijenaSPDVom:
        izCijeneSPDVom(n, c.V);
        break;
    case PoljeZapisnika::StariRUCPosto:
        izPostotka(s, c.V);
        break;
    case PoljeZapisnika::StaraRUCCijena:
        izMarze(s, c.V);
        break;
    case PoljeZapisnika::StaraProdajnaCijenaBezPDVa:
        izCijeneBezPDVa(s, c.V);
        break;
    case PoljeZapisnika::StaraPovratnaNaknadaCijena:
        izNaknade(s, c.V);
        break;
    case PoljeZapisnika::StaraProdajnaCijenaSPDVom:
        izCijeneSPDVom(s, c.V);
        break;
    }
}

PrikazZapisnika IzracunajPrikaz(const CijeneZapisnika& c) {
    PrikazZapisnika p;
    p.ProdajniPDV = c.nova.G - c.nova.F - c.nova.B;
    p.StariProdajniPDV = c.stara.G - c.stara.F - c.stara.B;
    p.RazlikaUCijeni = c.nova.G - c.stara.G;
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
    c.nova.G = R4(sPDVom(c.nova.B, c.V) + c.nova.F);
    c.stara.MP = z.RUCPosto;
    c.stara.MC = z.RUCCijena;
    c.stara.N = z.UlaznaNabavnaCijena;
    c.stara.F = z.PovratnaNaknadaCijena;
    c.stara.B = z.ProdajnaCijenaBezPDVa;
    c.stara.G = z.ProdajnaCijenaSPDVom;
}

} // namespace sales::cjenik
