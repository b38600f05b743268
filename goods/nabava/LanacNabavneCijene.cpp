/*
 * Keeps the prices of one purchase item consistent, from the supplier price through discount,
 * input VAT and dependent costs to cost price, margin and selling price. Upisi and UpisiPosto take
 * one typed value, convert it into the values the chain starts from, and recalculate either the
 * whole chain or only the part behind the change. All steps work on the shared item c_ under the
 * rules in u_, and each reads what the step before it stored, so their order matters. Tests
 * against zero guard the divisions by quantity and price.
 */
#include "goods/nabava/LanacNabavneCijene.h"

#include "platform/rtl/Rounding.h"

#include <cmath>

namespace goods::nabava {

namespace {

// Products and quotients are taken in long double and rounded once on the way back to Currency.
long double L(Currency c) {
    return LanacNabavneCijene::Broj(c);
}

} // namespace

// The value of Trosak is the index, so the order of the prefixes must follow the enum. The same
// holds for the two tables below.
QString PrefiksTroska(Trosak t) {
    static const char* const prefiksi[kBrojTroskova] = {"TTransport", "TCarina", "TOsiguranje", "TSpedicija",
                                                        "TTrosarina", "TUsluge", "TInterni",    "TOstali"};
    return QString::fromLatin1(prefiksi[static_cast<int>(t)]);
}

QString NazivTroska(Trosak t) {
    static const char* const nazivi[kBrojTroskova] = {"transport", "carina", "osiguranje", "špedicija",
                                                      "trošarina", "usluge", "interni",    "ostali"};
    return QString::fromUtf8(nazivi[static_cast<int>(t)]);
}

// The row is the cost kind and the column the value of PoljeTroskaStavke, which must keep the
// order percent, unit price, amount.
QString NatpisTroska(Trosak t, PoljeTroskaStavke polje) {
    // Percent, per unit and amount of each kind on the item.
    static const char* const natpisi[kBrojTroskova][3] = {
        {"T. transport %", "T. transport", "T. transport - iznos"},
        {"T. carina %", "T. carina", "T. carina - iznos"},
        {"T. osiguranje %", "T. osiguranje", "T. osiguranje - iznos"},
        {"T. špedicija %", "T. špedicija", "T. špedicija - iznos"},
        {"T. trošarina %", "T. trošarina", "T. trošarina - iznos"},
        {"T. usluge %", "T. usluge", "T. usluge - iznos"},
        {"T. interni %", "T. interni", "T. interni - iznos"},
        {"T. ostali %", "T. ostali", "T. ostali - iznos"}};
    return QString::fromUtf8(natpisi[static_cast<int>(t)][static_cast<int>(polje)]);
}

long double CijeneStavke::TUkupnoPosto() const {
    long double s = 0;
    for (const auto& t : troskovi)
        s += t.posto;
    return s;
}

Currency CijeneStavke::TUkupnoCijena() const {
    Currency s;
    for (const auto& t : troskovi)
        s += t.cijena;
    return s;
}

Currency CijeneStavke::TUkupnoIznos() const {
    Currency s;
    for (const auto& t : troskovi)
        s += t.iznos;
    return s;
}

// The value is rounded to n first and then scaled to the raw integer. llround is needed because
// the scaled product can land just under the whole number, and a plain cast would then lose one
// raw unit.
Currency LanacNabavneCijene::ZaokruziNa(int n, long double x) {
    const long double r = rtl::RoundTo(n, x);
    return Currency::fromRaw(static_cast<int64_t>(std::llround(r * Currency::kScale)));
}

// Returns the first failed test, or an empty text when the item passes. The limits 0 and 100 % are
// themselves allowed.
QString LanacNabavneCijene::Provjeri(const CijeneStavke& c) {
    if (c.UlaznaKolicina == Currency())
        return QStringLiteral("Količina ne može biti 0.");
    if (c.UlaznaKolicina < Currency())
        return QStringLiteral("Količina ne može biti negativna.");
    if (c.UlaznaCijena < Currency() || c.UlaznaCijenaBezPDVa < Currency())
        return QStringLiteral("Cijena ne može biti negativna.");
    if (c.UlazniRabatPosto < 0 || c.UlazniRabatPosto > 100)
        return QStringLiteral("Rabat mora biti između 0 i 100 %.");
    return {};
}

// The rate is rounded to a whole percent before the comparison, halves to even: 24.6 becomes 25
// and passes, 12.5 becomes 12 and gives the notice.
QString LanacNabavneCijene::UpozorenjeStopePDVa(long double posto) {
    const long double p = rtl::roundHalfEven(posto);
    if (p == 0 || p == 5 || p == 13 || p == 25)
        return {};
    return QStringLiteral("Provjerite postotak poreza na ulaznom računu!");
}

void LanacNabavneCijene::IzracunUlaznihCijena() {
    if (u_.povratnaNaknada)
        c_.PovratnaNaknadaIznos = c_.UlaznaKolicina * c_.PovratnaNaknadaCijena;
    // Example with poKomadu leaving the price unchanged: at 100 with 10 % discount the price
    // without VAT is 90. A new supplier price of 120 gives (1 - 90/120) * 100 = 25 %, a discount
    // of 30 and again 90. Callers must therefore set the price without VAT before this step. With
    // a discount of 0 the other branch runs and the price without VAT follows the supplier price.
    if (c_.UlazniRabatPosto != 0) {
        // The price without VAT is the anchor: a new supplier price moves the discount.
        // Under the weight rule the piece's price is compared with the supplier price of a piece.
        c_.UlazniRabatPosto = c_.UlaznaCijena != Currency()
                                  ? (1 - L(c_.UlaznaCijenaBezPDVa) / L(poKomadu(c_.UlaznaCijena))) * 100
                                  : 0;
        c_.UlazniRabatCijena = zn4(L(c_.UlaznaCijena) * c_.UlazniRabatPosto / 100);
        c_.UlazniRabatIznos = c_.UlazniRabatCijena * c_.UlaznaKolicina;
        c_.UlaznaCijenaBezPDVa = poKomadu(c_.UlaznaCijena - c_.UlazniRabatCijena);
    } else {
        c_.UlazniRabatCijena = Currency();
        c_.UlazniRabatIznos = Currency();
        c_.UlaznaCijenaBezPDVa = poKomadu(c_.UlaznaCijena);
    }
    c_.UlazniIznosBezPDVa = c_.UlaznaCijenaBezPDVa * c_.UlaznaKolicina;
    // Must come before the VAT is calculated, so that such a partner gets neither VAT price nor
    // VAT amount.
    if (u_.partnerIzvanPDVa)
        c_.NoviUlazniPDVPosto = 0;
    // The VAT amount is taken from the net amount, not from the rounded unit VAT. For 1000 pieces
    // at 0.3333 and 25 % the unit VAT is 0.0833, which would give 83.30, while 25 % of 333.30 is
    // 83.325.
    if (c_.UlaznaCijenaBezPDVa != Currency()) {
        c_.UlaznaPDVCijena = zn4(c_.NoviUlazniPDVPosto / 100 * L(c_.UlaznaCijenaBezPDVa));
        c_.UlazniPDVIznos = zn4(c_.NoviUlazniPDVPosto / 100 * L(c_.UlazniIznosBezPDVa));
    } else {
        c_.UlaznaPDVCijena = Currency();
        c_.UlazniPDVIznos = Currency();
    }
    c_.UlaznaCijenaSPDVom = c_.UlaznaCijenaBezPDVa + c_.UlaznaPDVCijena;
    c_.UlazniIznosSPDVom = c_.UlazniIznosBezPDVa + c_.UlazniPDVIznos;
}

// The percent is of the price without VAT: 5 % of 200 is 10, and 30 for three pieces. When that
// price is zero, `uvijek` sets the unit cost to 0; without it the unit cost already entered stays.
void LanacNabavneCijene::trosakIzPostotka(Trosak t, bool uvijek) {
    ZavisniTrosak& z = c_.trosak(t);
    if (uvijek || c_.UlaznaCijenaBezPDVa != Currency())
        z.cijena = zn4(z.posto / 100 * L(c_.UlaznaCijenaBezPDVa));
    z.iznos = c_.UlaznaKolicina * z.cijena;
}

// Rebuilds all costs from their percents, so a cost typed as a price or amount survives a full
// recalculation only through the percent stored with it.
void LanacNabavneCijene::IzracunTransportnihTroskova() {
    for (int i = 0; i < kBrojTroskova; ++i)
        trosakIzPostotka(static_cast<Trosak>(i), true);
}

void LanacNabavneCijene::IzracunNabavnihCijena() {
    if (u_.subjektUPDVu) {
        c_.UlaznaNabavnaCijena = c_.UlaznaCijenaBezPDVa + c_.TUkupnoCijena();
        c_.UlaznaNabavnaCijenaIznos = c_.UlazniIznosBezPDVa + c_.TUkupnoIznos();
    } else {
        // Outside the VAT system the input VAT is part of the cost.
        c_.UlaznaNabavnaCijena = c_.UlaznaCijenaSPDVom + c_.TUkupnoCijena();
        c_.UlaznaNabavnaCijenaIznos = c_.UlazniIznosSPDVom + c_.TUkupnoIznos();
    }
}

void LanacNabavneCijene::nulirajProdajne() {
    c_.RUCPosto = 0;
    c_.RUCCijena = c_.RUCIznos = Currency();
    c_.ProdajnaCijenaBezPDVa = c_.ProdajniIznosBezPDVa = Currency();
    c_.ProdajnaCijenaSPDVom = c_.ProdajniIznosSPDVom = Currency();
}

// With `izMarze` the unit margin in RUCCijena is taken as given; without it the margin is first
// derived from the selling price or from the margin percent. From there both ways run the same
// calculation.
void LanacNabavneCijene::IzracunProdajnihCijena(bool izMarze) {
    if (u_.bezProdajneCijene) {
        nulirajProdajne();
        return;
    }
    const long double pdv = prodajniFaktor();
    if (!izMarze) {
        // Without a selling price yet (none, or only the return fee) the goods are sold at the item's
        // margin (the goods' own, 0 at cost); with one the margin follows it.
        if (c_.ProdajnaCijenaSPDVom != Currency() && c_.ProdajnaCijenaSPDVom != c_.PovratnaNaknadaCijena)
            c_.RUCCijena = c_.ProdajnaCijenaBezPDVa - c_.UlaznaNabavnaCijena;
        else
            c_.RUCCijena = zn4(c_.RUCPosto / 100 * L(c_.UlaznaNabavnaCijena));
    }
    c_.ProdajnaCijenaBezPDVa = c_.UlaznaNabavnaCijena + c_.RUCCijena;
    // Rounding here can move the margin. With cost 10, margin 3.33, a factor of 1.25, no return
    // fee and two decimals, 16.6625 becomes 16.66. The steps below then give 13.328 without VAT, a
    // margin of 3.328 and 33.28 %.
    c_.ProdajnaCijenaSPDVom =
        ZaokruziNa(u_.decimaleProdajne, pdv * L(c_.ProdajnaCijenaBezPDVa) + L(c_.PovratnaNaknadaCijena));
    c_.ProdajniIznosSPDVom = c_.UlaznaKolicina * c_.ProdajnaCijenaSPDVom;
    // The price without VAT again from the rounded price with VAT, and the margin from both, so
    // that selling price, cost price and margin agree on the saved item.
    c_.ProdajnaCijenaBezPDVa = zn4((L(c_.ProdajnaCijenaSPDVom) - L(c_.PovratnaNaknadaCijena)) / pdv);
    c_.ProdajniIznosBezPDVa = c_.UlaznaKolicina * c_.ProdajnaCijenaBezPDVa;
    c_.RUCCijena = c_.ProdajnaCijenaBezPDVa - c_.UlaznaNabavnaCijena;
    // At a cost price of zero a margin percent has no meaning and is kept at 0.
    if (c_.UlaznaNabavnaCijena != Currency())
        c_.RUCPosto = L(zn4(L(c_.RUCCijena) / L(c_.UlaznaNabavnaCijena) * 100));
    else
        c_.RUCPosto = 0;
    c_.RUCIznos = c_.ProdajniIznosBezPDVa - c_.UlaznaNabavnaCijenaIznos;
}

// The order is fixed: costs need the price without VAT, the cost price needs the costs, and the
// margin needs the cost price.
void LanacNabavneCijene::Preracunaj() {
    IzracunUlaznihCijena();
    IzracunTransportnihTroskova();
    IzracunNabavnihCijena();
    IzracunProdajnihCijena();
}

// At 25 % a price of 125 gives 125 / 1.25 = 100. The supplier price must be set as well, because
// with the discount at 0 the recalculation derives the price without VAT from it.
void LanacNabavneCijene::bezPDVaIzSPDVom() {
    c_.UlaznaCijenaBezPDVa = zn4(L(c_.UlaznaCijenaSPDVom) / (ulazniPDV() / 100 + 1));
    c_.UlaznaCijena = poMasi(c_.UlaznaCijenaBezPDVa);
    c_.UlazniRabatPosto = 0;
}

// A discount of 50 on 200 gives 25 % and 150 without VAT. The percent must be set too, since the
// recalculation takes its discount branch only when it is not zero. With no supplier price the old
// percent stays.
void LanacNabavneCijene::rabatIzCijeneRabata() {
    if (c_.UlaznaCijena != Currency())
        c_.UlazniRabatPosto = L(c_.UlazniRabatCijena) / L(c_.UlaznaCijena) * 100;
    c_.UlaznaCijenaBezPDVa = poKomadu(c_.UlaznaCijena - c_.UlazniRabatCijena);
}

// Expects RUCCijena to be set already; the selling prices, the amounts and the margin percent
// follow from it.
void LanacNabavneCijene::prodajnaIzRUCa() {
    c_.ProdajnaCijenaBezPDVa = c_.UlaznaNabavnaCijena + c_.RUCCijena;
    IzracunProdajnihCijena(true);
}

// Cases ending in `break` change the purchase side and go on to the full recalculation. Cases
// ending in `return` have already recalculated what depends on them and leave the purchase prices
// alone.
void LanacNabavneCijene::Upisi(Karika k, Currency v, Trosak t) {
    switch (k) {
    case Karika::Kolicina:
        c_.UlaznaKolicina = v;
        break;
    case Karika::CijenaUStranojValuti:
        c_.UlaznaCijenaUStranojValuti = v;
        c_.UlaznaCijena = zn4(L(v) * c_.UlaznaCijenaTecaj);
        break;
    case Karika::Cijena:
        c_.UlaznaCijena = v;
        break;
    case Karika::RabatCijena:
        c_.UlazniRabatCijena = v;
        rabatIzCijeneRabata();
        break;
    case Karika::RabatIznos:
        c_.UlazniRabatIznos = v;
        // With a zero quantity the unit discount keeps its value instead of being divided out of
        // the amount.
        if (c_.UlaznaKolicina != Currency())
            c_.UlazniRabatCijena = zn4(L(v) / L(c_.UlaznaKolicina));
        rabatIzCijeneRabata();
        break;
    case Karika::CijenaBezPDVa:
        c_.UlaznaCijenaBezPDVa = v;
        // Without a discount the supplier price must follow, or the recalculation would overwrite
        // the typed price from the old one. With a discount it stays, and the percent takes up the
        // difference.
        if (c_.UlazniRabatPosto == 0)
            c_.UlaznaCijena = poMasi(v);
        break;
    case Karika::IznosBezPDVa:
        c_.UlazniIznosBezPDVa = v;
        // The recalculation rebuilds the amount from the rounded unit price: 100 for 3 pieces
        // gives 33.3333 and then 99.9999.
        if (c_.UlaznaKolicina != Currency())
            c_.UlaznaCijenaBezPDVa = zn4(L(v) / L(c_.UlaznaKolicina));
        if (c_.UlazniRabatPosto == 0)
            c_.UlaznaCijena = poMasi(c_.UlaznaCijenaBezPDVa);
        break;
    case Karika::CijenaSPDVom:
        c_.UlaznaCijenaSPDVom = v;
        bezPDVaIzSPDVom();
        break;
    case Karika::IznosSPDVom:
        c_.UlazniIznosSPDVom = v;
        if (c_.UlaznaKolicina != Currency())
            c_.UlaznaCijenaSPDVom = zn4(L(v) / L(c_.UlaznaKolicina));
        bezPDVaIzSPDVom();
        break;
    case Karika::PovratnaNaknadaCijena:
        c_.PovratnaNaknadaCijena = v;
        // Calculated here because the step that otherwise does it is not run for this change.
        c_.PovratnaNaknadaIznos = c_.UlaznaKolicina * v;
        IzracunProdajnihCijena();
        return;
    case Karika::PovratnaNaknadaIznos:
        c_.PovratnaNaknadaIznos = v;
        IzracunProdajnihCijena();
        return;
    case Karika::TrosakCijena: {
        ZavisniTrosak& z = c_.trosak(t);
        z.cijena = v;
        // Storing the percent lets a later full recalculation rebuild this cost. The cost step
        // itself is not run now, since it would replace the typed price: 10 on 300 is stored as
        // 3.3333 %, which gives back 9.9999.
        if (c_.UlaznaCijenaBezPDVa != Currency())
            z.posto = L(zn4(L(v) / L(c_.UlaznaCijenaBezPDVa) * 100));
        z.iznos = c_.UlaznaKolicina * v;
        IzracunNabavnihCijena();
        IzracunProdajnihCijena();
        return;
    }
    case Karika::TrosakIznos: {
        ZavisniTrosak& z = c_.trosak(t);
        z.iznos = v;
        // The unit cost comes first because the percent is taken from it. With a zero quantity the
        // old unit cost is used.
        if (c_.UlaznaKolicina != Currency())
            z.cijena = zn4(L(v) / L(c_.UlaznaKolicina));
        if (c_.UlaznaCijenaBezPDVa != Currency())
            z.posto = L(zn4(L(z.cijena) / L(c_.UlaznaCijenaBezPDVa) * 100));
        IzracunNabavnihCijena();
        IzracunProdajnihCijena();
        return;
    }
    case Karika::RUCCijena:
        c_.RUCCijena = v;
        prodajnaIzRUCa();
        return;
    case Karika::RUCIznos:
        if (c_.UlaznaKolicina != Currency())
            c_.RUCCijena = zn4(L(v) / L(c_.UlaznaKolicina));
        prodajnaIzRUCa();
        return;
    case Karika::ProdajnaCijenaBezPDVa:
        // The typed price is turned into a margin, the one input the selling step accepts: 130 at
        // a cost price of 100 is a margin of 30.
        c_.RUCCijena = v - c_.UlaznaNabavnaCijena;
        prodajnaIzRUCa();
        return;
    case Karika::ProdajniIznosBezPDVa:
        if (c_.UlaznaKolicina != Currency())
            c_.RUCCijena = zn4(L(v) / L(c_.UlaznaKolicina)) - c_.UlaznaNabavnaCijena;
        prodajnaIzRUCa();
        return;
    case Karika::ProdajnaCijenaSPDVom:
    case Karika::ProdajniIznosSPDVom: {
        Currency s = v;
        if (k == Karika::ProdajniIznosSPDVom) {
            // Without a quantity no unit price can be derived from the amount, so the item is left
            // unchanged.
            if (c_.UlaznaKolicina == Currency())
                return;
            s = ZaokruziNa(u_.decimaleProdajne, L(v) / L(c_.UlaznaKolicina));
        }
        s = ZaokruziNa(u_.decimaleProdajne, L(s));
        // The return fee carries no VAT and comes off before the division: with 150.50, a fee of
        // 0.50 and a factor of 1.25 the price is 120, and at a cost price of 100 the margin is 20.
        const Currency bez = zn4((L(s) - L(c_.PovratnaNaknadaCijena)) / prodajniFaktor());
        c_.RUCCijena = bez - c_.UlaznaNabavnaCijena;
        prodajnaIzRUCa();
        return;
    }
    // The percent and exchange-rate links are handled by UpisiPosto, whose own default passes the
    // rest back here. Each value of Karika needs a case in one of the two methods, otherwise the
    // calls would go back and forth without end.
    default:
        UpisiPosto(k, L(v), t);
        return;
    }
    Preracunaj();
}

void LanacNabavneCijene::UpisiPosto(Karika k, long double p, Trosak t) {
    switch (k) {
    case Karika::Tecaj:
        c_.UlaznaCijenaTecaj = p;
        c_.UlaznaCijena = zn4(L(c_.UlaznaCijenaUStranojValuti) * p);
        break;
    case Karika::RabatPosto:
        c_.UlazniRabatPosto = p;
        c_.UlazniRabatCijena = zn4(L(c_.UlaznaCijena) * p / 100);
        // Needed because the recalculation derives the percent again from this price: 10 % on 200
        // gives 180, and (1 - 180/200) * 100 is 10. With the old price left in place the typed
        // percent would be lost.
        c_.UlaznaCijenaBezPDVa = poKomadu(c_.UlaznaCijena - c_.UlazniRabatCijena);
        break;
    case Karika::UlazniPDVPosto:
        // A typed rate is ignored for a partner outside the VAT system.
        c_.NoviUlazniPDVPosto = u_.partnerIzvanPDVa ? 0 : p;
        break;
    case Karika::TrosakPosto:
        c_.trosak(t).posto = p;
        // With a price without VAT of zero, only these two kinds have their unit cost set to 0 by
        // a typed percent; the other kinds keep the unit cost they had.
        trosakIzPostotka(t, t == Trosak::Trosarina || t == Trosak::Usluge);
        IzracunNabavnihCijena();
        IzracunProdajnihCijena();
        return;
    case Karika::RUCPosto:
        c_.RUCPosto = p;
        // The percent is of the cost price. The selling step calculates it again after rounding,
        // so the stored percent can differ slightly from the typed one.
        c_.RUCCijena = zn4(p / 100 * L(c_.UlaznaNabavnaCijena));
        prodajnaIzRUCa();
        return;
    default:
        // Values that are prices, quantities or amounts are rounded to four places and handled by
        // Upisi, so a caller may enter any link through either method.
        Upisi(k, ZaokruziNa(4, p), t);
        return;
    }
    Preracunaj();
}

} // namespace goods::nabava
