/*
 * Computes the amounts of a work order from plain values, with no state kept between calls. Values
 * come in and go out as double, while the steps between run in long double and are rounded at
 * fixed points, to 4 decimals for intermediate values and mostly to the cent for amounts shown.
 * Moving a rounding step changes the cents. A product is first chosen and then changed, each
 * change relying on the fields the earlier call left.
 */
#include "pos/radninalozi/ObracunRadnogNaloga.h"

#include "shell/CommonSql.h"

#include <cmath>

namespace pos::radninalozi {

namespace {
using LDN = long double;
LDN RN(int n, LDN x) {
    return shell::ZaokruziNa(n, x);
}
double DN(LDN x) {
    return static_cast<double>(x);
}
} // namespace

// The price becomes the amount unrounded; a later change of quantity or price rounds it to the
// cent. An empty fee means that none is charged, which is kept apart from a fee of 0.
ProizvodNaloga IzaberiProizvod(double cijena, std::optional<double> naknada) {
    ProizvodNaloga p;
    p.RNKolicina = 1;
    p.RNCijena = cijena;
    p.RNIznos = cijena;
    if (naknada) {
        p.PovratnaNaknadaCijena = *naknada;
        p.PovratnaNaknadaIznos = DN(RN(4, static_cast<LDN>(*naknada) * p.RNKolicina));
    }
    return p;
}

// Example: quantity 3 at 1.333 gives 3.999, stored as 4.00, and a fee of 0.07 gives 0.21. Without
// a unit fee the fee amount stays empty.
void PromijeniKolicinuProizvoda(ProizvodNaloga& p, double kolicina) {
    p.RNKolicina = kolicina;
    p.RNIznos = DN(RN(2, static_cast<LDN>(kolicina) * p.RNCijena));
    if (p.PovratnaNaknadaCijena)
        p.PovratnaNaknadaIznos = DN(RN(2, static_cast<LDN>(kolicina) * *p.PovratnaNaknadaCijena));
}

// The fee amount is left alone, since it depends on the quantity and not on the price.
void PromijeniCijenuProizvoda(ProizvodNaloga& p, double cijena) {
    p.RNCijena = cijena;
    p.RNIznos = DN(RN(2, static_cast<LDN>(p.RNKolicina) * cijena));
}

void PreracunajStavkuNaloga(prodaja::IznosiStavke& s, prodaja::PromijenjenaKolona kolona) {
    if (kolona == prodaja::PromijenjenaKolona::Iznos) {
        prodaja::PreracunajStavku(s, kolona);
        return;
    }
    const LDN P = s.IzlaznaCijena;
    const LDN F = s.PovratnaNaknadaCijena.value_or(0);
    const LDN Q = s.IzlaznaKolicina;
    const LDN r = s.IzlazniRabatPosto;
    const LDN B = P - F;
    s.PovratnaNaknadaIznos = DN(Q * F);
    s.IzlazniRabatCijena = DN(r * B / 100);
    s.IzlazniRabatIznos = DN(Q * (r * B / 100));
    const LDN N = RN(4, (1 - r / 100) * B);
    const LDN G = RN(2, F + N);
    s.IzlazniIznos = DN(RN(2, Q * G));
    // A base of 0, when the price equals the fee or both are 0, would divide by zero; the rebate
    // is set to 0 instead.
    s.IzlazniRabatPosto = B != 0 ? DN((B - (G - F)) / B * 100) : 0;
}

PrimkaStavke NovaPrimkaStavke(double cijena, bool cijenaSPDVom, double pdv, std::optional<double> pnp,
                              std::optional<double> naknada) {
    PrimkaStavke p;
    p.UlaznaCijena = cijena;
    const LDN K = p.UlaznaKolicina;
    const LDN F = naknada.value_or(0);
    if (naknada) {
        p.PovratnaNaknadaCijena = *naknada;
        p.PovratnaNaknadaIznos = DN(RN(4, F * K));
    }
    // With VAT-inclusive prices neither tax rate is used, and the values without VAT stay empty
    // instead of 0.
    if (cijenaSPDVom) {
        p.ProdajnaCijenaSPDVom = cijena;
        p.ProdajniIznosSPDVom = DN(RN(4, K * cijena));
        return p;
    }
    p.ProdajnaCijenaBezPDVa = cijena;
    p.ProdajniIznosBezPDVa = DN(RN(4, K * cijena));
    const LDN bruto = pnp ? RN(2, (1 + static_cast<LDN>(pdv) / 100 + static_cast<LDN>(*pnp) / 100) * cijena)
                          : RN(2, (1 + static_cast<LDN>(pdv) / 100) * cijena + F);
    p.ProdajnaCijenaSPDVom = DN(bruto);
    p.ProdajniIznosSPDVom = DN(RN(4, K * bruto));
    return p;
}

std::optional<double> IznosPrimke(double kolicina, double nabavnaCijena) {
    if (kolicina == 0 || nabavnaCijena == 0)
        return std::nullopt;
    return DN(RN(2, static_cast<LDN>(nabavnaCijena) * kolicina));
}

OdlukaPrimke ProvjeriPrimku(double kolicina, double nabavnaCijena, bool unosUDecimalama, bool bezMinusa,
                            QString& poruka) {
    poruka.clear();
    // A quantity is whole when rounding to 0 decimals does not change it. This check comes first,
    // so -1.5 is answered with the message about decimals even when negative entry is barred too.
    if (!unosUDecimalama && static_cast<LDN>(kolicina) != RN(0, kolicina))
        poruka = QString::fromUtf8("Za ovu robu nije omogućen unos količine u decimalama.");
    else if (kolicina < 0 && bezMinusa)
        poruka = QString::fromUtf8("Nemate prava za unos količine u minusu.");
    if (poruka.isEmpty() && kolicina != 0 && nabavnaCijena != 0)
        return OdlukaPrimke::Potvrdi;
    return OdlukaPrimke::Vrati;
}

// Example: quantity 2, amount 25, VAT 25 %, no fee, V = 30 and q = 4. The sale without VAT is 20,
// or 10 a piece; the purchase price is 30 / 4 = 7.5, or 15 in all. The margin is 2.5 a piece, 5 in
// all and 33.3333 %.
LinijaZaduzenja ObracunajLinijuZaduzenja(double kolicina, double cijena, double iznos, double pdv,
                                         double naknadaIznos, double V, double q) {
    LinijaZaduzenja l;
    l.UlaznaKolicina = kolicina;
    l.UlaznaCijena = cijena;
    l.ProdajnaCijenaSPDVom = cijena;
    l.UlazniIznos = iznos;
    l.ProdajniIznosSPDVom = iznos;
    l.PorezNaDodanuVrijednostPosto = pdv;
    l.PovratnaNaknadaIznos = naknadaIznos;
    const LDN stopa = 1 + static_cast<LDN>(pdv) / 100;
    const LDN prodajniBez = RN(4, (static_cast<LDN>(iznos) - naknadaIznos) / stopa);
    l.ProdajniIznosBezPDVa = DN(prodajniBez);
    l.ProdajnaCijenaBezPDVa = kolicina != 0 ? DN(RN(4, prodajniBez / kolicina)) : 0;
    // Guards the division by q. The line then keeps the sale price as `UlaznaCijena`, and `nabava`
    // stays false to tell that the margin is not set.
    if (V == 0 || q == 0)
        return l;
    l.nabava = true;
    const LDN nabavna = static_cast<LDN>(V) / q;
    l.UlaznaNabavnaCijena = DN(nabavna);
    l.UlaznaNabavnaCijenaIznos = DN(RN(4, kolicina * nabavna));
    l.UlaznaCijena = DN(nabavna);
    l.UlaznaCijenaBezPDVa = DN(nabavna);
    l.UlazniIznosBezPDVa = DN(RN(4, kolicina * nabavna));
    const LDN sPdv = RN(4, nabavna * stopa);
    l.UlaznaCijenaSPDVom = DN(sPdv);
    l.UlazniIznosSPDVom = DN(RN(4, kolicina * sPdv));
    l.RUCCijena = DN(static_cast<LDN>(l.ProdajnaCijenaBezPDVa) - nabavna);
    l.RUCIznos = DN(prodajniBez - static_cast<LDN>(l.UlaznaNabavnaCijenaIznos));
    l.RUCPosto = nabavna != 0 ? DN(RN(4, static_cast<LDN>(l.RUCCijena) / nabavna * 100)) : 0;
    return l;
}

double NabavniIznos(double kolicina, double zadnjaNabavnaCijena) {
    return DN(RN(2, static_cast<LDN>(kolicina) * zadnjaNabavnaCijena));
}

// Both taxes are taken from one base, after the fee is removed. Amount 12.87, fee 0.07, VAT 25 %
// and consumption tax 3 %: 12.80 / 1.28 = 10, VAT 2.50. The amount without VAT is 12.87 - 2.50 =
// 10.37, so it still holds the fee and the consumption tax; with a purchase value of 6 the
// difference is 4.37.
RekapitulacijaNaloga Rekapituliraj(double RNIznos, double naknadaIznos, double pdvPosto, double pnpPosto,
                                   double nabavniIznos) {
    RekapitulacijaNaloga r;
    const LDN osnovica = RN(2, (static_cast<LDN>(RNIznos) - naknadaIznos) /
                                   (static_cast<LDN>(pnpPosto) / 100 + static_cast<LDN>(pdvPosto) / 100 + 1));
    const LDN pdv = RN(2, static_cast<LDN>(pdvPosto) / 100 * osnovica);
    r.osnovica = DN(osnovica);
    r.pdv = DN(pdv);
    r.bezPdva = DN(static_cast<LDN>(RNIznos) - pdv);
    r.razlika = DN(static_cast<LDN>(RNIznos) - pdv - nabavniIznos);
    return r;
}

std::optional<QString> PitanjeSerijskihBrojeva(int upisano, double kolicina, QString& greska) {
    greska.clear();
    int ocekivano = 0;
    // The quantity as text, then as a whole number: "1,5" is no whole number.
    const QString tekst = QString::number(kolicina, 'g', 15).replace('.', ',');
    bool ok = false;
    // Fails on a fraction and also on a number too large for int. The 15 digits used for the text
    // drop floating-point noise, so 2.9999999999999996 reads as 3.
    const int v = tekst.toInt(&ok);
    if (ok)
        ocekivano = v;
    else
        greska = "'" + tekst + "' is not a valid integer value";
    // Nothing entered closes without a question, whatever the quantity. With 2 entered for a
    // quantity of 3 the question is asked; for 1.5 it is asked against 0, with `greska` set as
    // well.
    if (upisano == ocekivano || upisano < 1)
        return std::nullopt;
    return QString::fromUtf8("Broj upisanih serijskih brojeva (") + QString::number(upisano) +
           QString::fromUtf8(") je različit od količine u stavkama (") + QString::number(ocekivano) + ")." +
           "\r\n" + QString::fromUtf8("Želite završiti s upisom serijskih brojeva?");
}

} // namespace pos::radninalozi
