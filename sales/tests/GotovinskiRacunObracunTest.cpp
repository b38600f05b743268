// The cash invoice's item rules and payment rules, without a database. Expected values are
// worked by hand (each row's working in its comment).
#include "sales/dokumenti/ObracunGotovinskeStavke.h"
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace sales;
using namespace sales::dokumenti;

namespace {

NacinObracunaStavke nacinGotovinskog(bool uCijeni, bool pnp, bool rabatni = false) {
    NacinObracunaStavke n;
    n.porezUCijeni = uCijeni;
    n.porezNaPotrosnju = pnp;
    n.korekcijaNaRabatu = rabatni;
    return n;
}

void blizu(long double a, double b, const char* sto) {
    EXPECT_NEAR(static_cast<double>(a), b, 1e-9) << sto;
}
void blizu(rtl::Currency a, double b, const char* sto) {
    EXPECT_NEAR(a.toDouble(), b, 1e-9) << sto;
}

} // namespace

TEST(CashItem, ForwardComputationRoundsGrossAndAmountToTwoAndNeverFitsBack) {
    struct Red {
        const char* naziv;
        bool uCijeni, pnp;
        double Q, C, R, V, P, N;
        double S, SA, VA, G, I, RI, NI;
    };
    const Red redovi[] = {
        // C 9,99 less 10 %: S = 8,991; G = 8,99; I = 3 x 8,99 = 26,97; RI = 3 x 0,999 = 2,997
        // (the sales rules would fit RI to 29,97 - 26,97 = 3,00).
        {"tax in price, fee mode, discount", true, false, 3, 9.99, 10, 25, 0, 0, 8.991, 26.973, 5.3946, 8.99,
         26.97, 2.997, 0},
        // VU = 8,991 x 0,2 = 1,7982 per unit.
        // C 10 without tax, 13 % VAT and 3 % consumption tax: G = 11,60; PU = 11,6 x 3 / 116 = 0,30;
        // VA = 2 x 1,30; SA at the end = 23,20 - 2,60 - 0,60 = 20,00.
        {"no tax in price, consumption tax", false, true, 2, 10, 0, 13, 3, 0, 10, 20, 2.6, 11.6, 23.2, 0, 0},
        // Fee 0,10 on 3 units: G = 0,10 + 12,50 = 12,60, I = 37,80, NI = 0,30, SA = 37,80 - 7,50 - 0,30.
        {"no tax in price, fee", false, false, 3, 10, 0, 25, 0, 0.1, 10, 30, 7.5, 12.6, 37.8, 0, 0.3},
        // Tax in price, consumption tax: S = 12,345 x 0,98 = 12,0981; G = 12,10; I = 24,20;
        // VU = 12,0981 x 25 / 128 = 2,3629 (4 dec.), VA = 4,7258.
        {"tax in price, consumption tax", true, true, 2, 12.345, 2, 25, 3, 0, 12.0981, 24.1962, 4.7258, 12.1,
         24.2, 0.4938, 0},
    };
    for (const Red& r : redovi) {
        VrijednostiStavke v;
        v.Q = r.Q;
        v.C = r.C;
        v.R = r.R;
        v.V = r.V;
        v.P = r.P;
        v.N = r.N;
        ObracunGotovinskeStavke o(nacinGotovinskog(r.uCijeni, r.pnp), v);
        o.Naprijed();
        blizu(o.prikaz.S, r.S, r.naziv);
        blizu(o.prikaz.SA, r.SA, r.naziv);
        blizu(o.prikaz.VA, r.VA, r.naziv);
        blizu(o.prikaz.G, r.G, r.naziv);
        blizu(o.s.I, r.I, r.naziv);
        blizu(o.s.RI, r.RI, r.naziv);
        blizu(o.s.NI, r.NI, r.naziv);
    }
}

// The amount is quantity x price rounded once, as the documents sum it, never the shown gross
// price (rounded to the cent) times the quantity; each row names what that would give.
TEST(CashItem, AmountIsTheDocumentLineNotTheRoundedGrossPriceTimesTheQuantity) {
    struct Red {
        const char* naziv;
        bool uCijeni, pnp;
        double Q, C, V, P, N;
        double G, I;
    };
    const Red redovi[] = {
        // 3 x 1,666625 = 4,999875 -> 5,00 (3 x 1,67 = 5,01).
        {"tax in price", true, false, 3, 1.666625, 25, 0, 0, 1.67, 5.00},
        // 3 x 1,3333 = 3,9999 -> 4,00; VAT 1,00 (gross 1,666625 -> 1,67, 3 x 1,67 = 5,01).
        {"no tax in price", false, false, 3, 1.3333, 25, 0, 0, 1.67, 5.00},
        // Fee 0,10 inside the price: 3 x 1,666625 -> 5,00, fee 0,30 (3 x 1,77 = 5,31).
        {"tax in price, fee", true, false, 3, 1.766625, 25, 0, 0.10, 1.77, 5.30},
        // 4,00 + VAT 1,00 + consumption tax 0,12 (gross 1,706624 -> 1,71, 3 x 1,71 = 5,13).
        {"no tax in price, consumption tax", false, true, 3, 1.3333, 25, 3, 0, 1.71, 5.12},
        {"tax in price, consumption tax", true, true, 3, 1.666625, 25, 3, 0, 1.67, 5.00},
    };
    for (const Red& r : redovi) {
        VrijednostiStavke v;
        v.Q = r.Q;
        v.C = r.C;
        v.V = r.V;
        v.P = r.P;
        v.N = r.N;
        ObracunGotovinskeStavke o(nacinGotovinskog(r.uCijeni, r.pnp), v);
        o.Naprijed();
        blizu(o.prikaz.G, r.G, r.naziv);
        blizu(o.s.I, r.I, r.naziv);
    }
}

// Every retail line of the document table (worked in decimal arithmetic by
// data/iznosi_dokumenata.py) entered as a cash item with the tax in the price: the item's amount
// is the table's line and the lines add up to the table's total.
TEST(CashItem, RetailLinesOfTheDocumentTableAgreeToTheCent) {
    QFile f(QStringLiteral(WELMO_SALES_TEST_DATA "/iznosi_dokumenata.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    bool maloprodajni = false;
    QString dokument;
    long long zbroj = 0, redaka = 0;
    for (const QByteArray& red : f.readAll().split('\n')) {
        const QStringList p = QString::fromLatin1(red).split(' ', Qt::SkipEmptyParts);
        if (p.isEmpty())
            continue;
        if (p[0] == "D") {
            maloprodajni = p[2] == "B";
            dokument = p[1];
            zbroj = 0;
        } else if (p[0] == "L" && maloprodajni) {
            VrijednostiStavke v;
            v.Q = p[1].toDouble();
            v.C = p[2].toDouble();
            v.R = p[3].toDouble();
            v.V = p[4].toDouble();
            ObracunGotovinskeStavke o(nacinGotovinskog(true, false), v);
            o.Naprijed();
            EXPECT_EQ(std::llround(o.s.I * 100), std::llround(p[5].toDouble() * 100))
                << "document " << dokument.toStdString() << ": " << p.join(' ').toStdString();
            zbroj += std::llround(o.s.I * 100);
            ++redaka;
        } else if (p[0] == "T" && maloprodajni) {
            EXPECT_EQ(zbroj, std::llround(p[3].toDouble() * 100)) << "document " << dokument.toStdString();
        }
    }
    EXPECT_GT(redaka, 100);
}

TEST(CashItem, TypedAmountGivesPriceOrDiscountBack) {
    // Price mode, tax in price: 12,34 for 3 gives C = 4,113333, S shown 4,1133, G 4,11.
    {
        VrijednostiStavke v;
        v.Q = 3;
        v.V = 25;
        ObracunGotovinskeStavke o(nacinGotovinskog(true, false), v);
        o.IzIznosa(12.34L);
        blizu(o.s.C, 4.113333, "price mode C");
        blizu(o.prikaz.S, 4.1133, "price mode S");
        blizu(o.prikaz.G, 4.11, "price mode G");
        // 3 x 4,113333 = 12,339999: the line rounded once keeps the typed amount.
        blizu(o.s.I, 12.34, "price mode I");
        blizu(o.s.R, 0, "price mode R");
    }
    // Discount mode (R 5 already), tax in price, consumption tax: 18 for 2 at C 10 gives R = 10.
    {
        VrijednostiStavke v;
        v.Q = 2;
        v.C = 10;
        v.R = 5;
        v.V = 25;
        ObracunGotovinskeStavke o(nacinGotovinskog(true, true), v);
        o.IzIznosa(18);
        blizu(o.s.R, 10, "discount, tax in price");
        blizu(o.s.I, 18, "discount, tax in price I");
    }
    // Discount mode, no tax in price, fee mode: K = 1,25, B = (12,50 / 1,25) x 2 = 20,
    // E = 22,50 / 1,25 = 18, R = (1 - 18/20) x 100 = 10; forward gives back 22,50.
    {
        VrijednostiStavke v;
        v.Q = 2;
        v.C = 10;
        v.V = 25;
        ObracunGotovinskeStavke o(nacinGotovinskog(false, false, true), v);
        o.IzIznosa(22.5L);
        blizu(o.s.R, 10, "discount, no tax in price");
        blizu(o.prikaz.G, 11.25, "discount, no tax in price G");
        blizu(o.s.I, 22.5, "discount, no tax in price I");
    }
    // A zero quantity changes nothing.
    {
        VrijednostiStavke v;
        v.C = 10;
        ObracunGotovinskeStavke o(nacinGotovinskog(true, false), v);
        o.IzIznosa(50);
        blizu(o.s.C, 10, "zero quantity");
    }
}

TEST(CashItem, PriceAfterDiscountAndPurposeSwitch) {
    // Tax in price, fee 0,50: a typed price after discount 8 gives C = 8,50 and G = 8,50.
    {
        VrijednostiStavke v;
        v.Q = 1;
        v.V = 25;
        v.N = 0.5L;
        ObracunGotovinskeStavke o(nacinGotovinskog(true, false), v);
        o.IzCijeneSRabatom(8);
        blizu(o.s.C, 8.5, "C from price after discount");
        blizu(o.prikaz.G, 8.5, "G from price after discount");
    }
    // 10,00 at 25 % without tax in price -> with it: C 12,5, G 12,50; and back: C 10.
    {
        VrijednostiStavke v;
        v.Q = 1;
        v.C = 10;
        v.V = 25;
        ObracunGotovinskeStavke o(nacinGotovinskog(false, false), v);
        o.Naprijed();
        o.PromjenaNamjene(true);
        blizu(o.s.C, 12.5, "to tax in price");
        blizu(o.prikaz.G, 12.5, "G kept");
        blizu(o.s.I, 12.5, "I kept");
        o.PromjenaNamjene(false);
        blizu(o.s.C, 10, "back");
        blizu(o.s.I, 12.5, "I back");
    }
    // The gross price goes to 6 decimals, not to 2 as in a sales unit with prices with VAT:
    // 3,333331 x 1,25 = 4,16666375 -> 4,166664 (6 dec.).
    {
        VrijednostiStavke v;
        v.Q = 1;
        v.C = 3.333331L;
        v.V = 25;
        ObracunGotovinskeStavke o(nacinGotovinskog(false, false), v);
        o.Naprijed();
        o.PromjenaNamjene(true);
        blizu(o.s.C, 4.166664, "six decimals");
        blizu(o.prikaz.G, 4.17, "gross shown");
    }
}

TEST(CashPayment, FirstSplitAndFillButtons) {
    PlacanjeRacuna p;
    p.Iznos = rtl::Currency::fromDouble(80);
    PlacanjeGotovinskogRacuna::Pocetno(p, false, true);
    blizu(p.Gotovina, 80, "first split cash");
    blizu(p.Uplata, 80, "first split handed over");
    blizu(p.ZaVratiti(), 0, "no change");
    PlacanjeRacuna t;
    t.Iznos = rtl::Currency::fromDouble(80);
    t.Gotovina = rtl::Currency::fromDouble(5);
    PlacanjeGotovinskogRacuna::Pocetno(t, true, false);
    blizu(t.Cekovi, 80, "transaction account");
    blizu(t.Gotovina, 0, "no cash on the account kind");

    struct Red {
        const char* naziv;
        double gotovina, kartice, kredit, ostalo;
        VrstaPlacanja v;
        double gotovinaPoslije, karticePoslije, kreditPoslije, ostaloPoslije;
    };
    const Red redovi[] = {
        {"rest onto cards", 50, 0, 0, 0, VrstaPlacanja::Kartice, 50, 30, 0, 0},
        {"whole amount moves from cards to cash", 0, 80, 0, 0, VrstaPlacanja::Gotovina, 80, 0, 0, 0},
        {"all others empty", 0, 0, 0, 0, VrstaPlacanja::Kredit, 0, 0, 80, 0},
        {"rest of two kinds", 30, 20, 0, 0, VrstaPlacanja::Ostalo, 30, 20, 0, 30},
        {"overpaid rest is negative", 50, 40, 0, 0, VrstaPlacanja::Kredit, 50, 40, -10, 0},
    };
    for (const Red& r : redovi) {
        PlacanjeRacuna x;
        x.Iznos = rtl::Currency::fromDouble(80);
        x.Gotovina = rtl::Currency::fromDouble(r.gotovina);
        x.Kartice = rtl::Currency::fromDouble(r.kartice);
        x.Kredit = rtl::Currency::fromDouble(r.kredit);
        x.Ostalo = rtl::Currency::fromDouble(r.ostalo);
        PlacanjeGotovinskogRacuna::Popuni(x, r.v);
        blizu(x.Gotovina, r.gotovinaPoslije, r.naziv);
        blizu(x.Kartice, r.karticePoslije, r.naziv);
        blizu(x.Kredit, r.kreditPoslije, r.naziv);
        blizu(x.Ostalo, r.ostaloPoslije, r.naziv);
    }
}

// The rest put onto a kind leaves the split equal to the receipt to the cent, with nothing left
// over: 100,10 less 33,37 and 33,37 is 33,36; 0,30 less 0,10 and 0,10 is 0,10.
TEST(CashPayment, FilledRestMakesTheSplitExactlyTheAmount) {
    struct Red {
        const char* iznos;
        const char* gotovina;
        const char* kartice;
        const char* ostatak;
    };
    const Red redovi[] = {{"100.10", "33.37", "33.37", "33.36"}, {"0.30", "0.10", "0.10", "0.10"}};
    UvjetiPlacanja u;
    u.brojStavaka = 1;
    u.karticaIzabrana = true;
    u.fiskalnaOznakaBlagajne = "1";
    for (const Red& r : redovi) {
        PlacanjeRacuna p;
        p.Iznos = *rtl::Currency::parse(r.iznos);
        p.Gotovina = *rtl::Currency::parse(r.gotovina);
        p.Kartice = *rtl::Currency::parse(r.kartice);
        PlacanjeGotovinskogRacuna::Popuni(p, VrstaPlacanja::Ostalo);
        EXPECT_EQ(p.Ostalo, *rtl::Currency::parse(r.ostatak)) << r.iznos;
        EXPECT_EQ(p.Ukupno(), p.Iznos) << r.iznos;
        p.Uplata = p.Ukupno();
        EXPECT_TRUE(PlacanjeGotovinskogRacuna::Provjeri(p, u).isEmpty()) << r.iznos;
    }
}

TEST(CashPayment, ChecksCollectEveryFailure) {
    UvjetiPlacanja u;
    u.brojStavaka = 2;
    u.fiskalnaOznakaBlagajne = "1";
    PlacanjeRacuna p;
    p.Iznos = rtl::Currency::fromDouble(80);
    p.Gotovina = rtl::Currency::fromDouble(80);
    p.Uplata = rtl::Currency::fromDouble(100);
    EXPECT_TRUE(PlacanjeGotovinskogRacuna::Provjeri(p, u).isEmpty());

    // Handed over 20 against cash 50, 30 on cards without a card kind.
    p.Gotovina = rtl::Currency::fromDouble(50);
    p.Kartice = rtl::Currency::fromDouble(30);
    p.Uplata = rtl::Currency::fromDouble(20);
    EXPECT_EQ(PlacanjeGotovinskogRacuna::Provjeri(p, u),
              QStringList({"- Iznos Za vratiti ne može biti u minusu.",
                           "- Ukupan iznos uplate ne može biti manji od iznosa gotovine.",
                           "- Morate izabrati vrstu kartice."}));

    // A split that does not reach the amount, no items, a paragon without its mark, no register mark.
    PlacanjeRacuna k;
    k.Iznos = rtl::Currency::fromDouble(80);
    k.Gotovina = rtl::Currency::fromDouble(70);
    k.Uplata = rtl::Currency::fromDouble(70);
    UvjetiPlacanja prazno;
    prazno.paragon = true;
    const QStringList g = PlacanjeGotovinskogRacuna::Provjeri(k, prazno);
    EXPECT_EQ(
        g, QStringList({"- Ukupan iznos nije jednak iznosu računa.", "- Ne postoje stavke računa.",
                        "- Zbroj načina plaćanja (70) ne može biti različit\r\n   od ukupnog iznosa računa "
                        "(80).",
                        "- Izabrali ste dostavu paragon računa pa morate upisati oznaku paragon računa.",
                        "- Fiskalizacija je obavezna a u matičnim podacima Dokumenta nije ažuriran podatak o "
                        "Fiskalnoj oznaci blagajne."}));
    EXPECT_EQ(
        PlacanjeGotovinskogRacuna::Poruka(g.mid(0, 2)),
        "Pozor!\r\n\r\n- Ukupan iznos nije jednak iznosu računa.\r\n- Ne postoje stavke računa.\r\n\r\nNe "
        "možete nastaviti s izdavanjem računa.");

    // The transaction account: a negative change is accepted as 0; it needs the main account,
    // a citizen buyer and no other kind.
    PlacanjeRacuna t;
    t.Iznos = rtl::Currency::fromDouble(80);
    t.Cekovi = rtl::Currency::fromDouble(60);
    t.Gotovina = rtl::Currency::fromDouble(20);
    t.Uplata = rtl::Currency::fromDouble(20);
    bool nula = false;
    EXPECT_EQ(PlacanjeGotovinskogRacuna::Provjeri(t, u, &nula),
              QStringList(
                  {"- Ne postoji IBAN glavnog računa za odabranog poslovnog partnera.",
                   "- Ako je izabran transakcijski račun, morate upisati poslovnog partnera koji je označen "
                   "kao kupac građanin.",
                   "- Ako je izabran transakcijski račun, zabranjeno je više vrsta plaćanja."}));
    EXPECT_TRUE(nula);
    t.Cekovi = rtl::Currency::fromDouble(80);
    t.Gotovina = rtl::Currency::fromDouble(0);
    u.glavniRacunPostoji = u.partnerUpisan = u.kupacGradanin = true;
    EXPECT_TRUE(PlacanjeGotovinskogRacuna::Provjeri(t, u).isEmpty());
}

// The failed write comes first; the buyer's open items are asked about only when nothing else
// failed, and a refusal is one more line.
TEST(CashPayment, FailedWriteAndTheOpenItemsQuestion) {
    struct Slucaj {
        const char* naziv;
        const char* greskaUpisa;
        long double uplata;
        bool odgovor;
        int pitanja;
        QStringList greske;
    };
    const Slucaj slucajevi[] = {
        {"all passes, yes", "", 80, true, 1, {}},
        {"all passes, no", "", 80, false, 1, {"- Odustali ste od izdavanja računa."}},
        {"handed over too little: not asked",
         "",
         70,
         false,
         0,
         {"- Iznos Za vratiti ne može biti u minusu.",
          "- Ukupan iznos uplate ne može biti manji od iznosa gotovine."}},
        {"write refused: first line, not asked",
         "veza prekinuta",
         80,
         false,
         0,
         {"* Izmjena dokumenta nije uspjela!\r\nveza prekinuta"}},
    };
    for (const Slucaj& c : slucajevi) {
        UvjetiPlacanja u;
        u.brojStavaka = 1;
        u.fiskalnaOznakaBlagajne = "1";
        u.greskaUpisa = QString::fromUtf8(c.greskaUpisa);
        int pitanja = 0;
        u.nastaviUzOtvoreneStavke = [&] {
            ++pitanja;
            return c.odgovor;
        };
        PlacanjeRacuna p;
        p.Iznos = p.Gotovina = rtl::Currency::fromDouble(80);
        p.Uplata = rtl::Currency::fromDouble(c.uplata);
        EXPECT_EQ(PlacanjeGotovinskogRacuna::Provjeri(p, u), c.greske) << c.naziv;
        EXPECT_EQ(pitanja, c.pitanja) << c.naziv;
    }
}

TEST(CashPayment, DiscountOnTheWholeReceipt) {
    const QList<StavkaZaPopust> stavke{{0, false}, {5, false}, {0, true}, {0, false}};
    EXPECT_EQ(IzracunajPopustNaRacun(stavke, VrstaPopustaNaRacun::SveStavke, 10).upozorenje,
              "Ne možete dati popust na cijeli račun dok postoje popusti u stavkama.");
    const PopustNaRacun b = IzracunajPopustNaRacun(stavke, VrstaPopustaNaRacun::StavkeBezPopusta, 10);
    ASSERT_EQ(b.noviRabat.size(), 4);
    EXPECT_EQ(b.noviRabat[0], 10);
    EXPECT_TRUE(std::isnan(b.noviRabat[1])); // has its own
    EXPECT_TRUE(std::isnan(b.noviRabat[2])); // goods without discount changes
    EXPECT_EQ(b.noviRabat[3], 10);
    const PopustNaRacun p = IzracunajPopustNaRacun(stavke, VrstaPopustaNaRacun::PonistiPopust, 0);
    EXPECT_TRUE(std::isnan(p.noviRabat[0]));
    EXPECT_EQ(p.noviRabat[1], 0);
    EXPECT_EQ(IzracunajPopustNaRacun({{0, false}}, VrstaPopustaNaRacun::PonistiPopust, 0).informacija,
              "Nema stavki s obračunatim popustom.");
    EXPECT_EQ(IzracunajPopustNaRacun({{3, false}}, VrstaPopustaNaRacun::StavkeBezPopusta, 5).informacija,
              "Sve stavke imaju obračunat popust.");
    const PopustNaRacun s =
        IzracunajPopustNaRacun({{0, false}, {0, true}}, VrstaPopustaNaRacun::SveStavke, 7);
    EXPECT_EQ(s.noviRabat[0], 7);
    EXPECT_TRUE(std::isnan(s.noviRabat[1]));
}
