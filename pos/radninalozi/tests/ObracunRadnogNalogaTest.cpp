// The arithmetic of a work order: items after a later entry, the product, receipt lines, the
// charge document's line, the print's recapitulation and the serial-number count. Expected
// values are worked by hand.
#include "pos/radninalozi/ObracunRadnogNaloga.h"
#include "pos/radninalozi/OslobadjanjePozicija.h"

#include <gtest/gtest.h>

namespace {

TEST(ObracunRadnogNaloga, ItemAfterALaterEntryKeepsTheUnitPriceToTheCent) {
    // The first four numbers are the line before the calculation and `kolona` is the field entered
    // last; the rest is the expected result. A new rebate or quantity recalculates the amount,
    // while a new amount recalculates the quantity.
    struct {
        const char* naziv;
        double kolicina, cijena, rabat, iznos;
        pos::prodaja::PromijenjenaKolona kolona;
        double ocekKolicina, ocekIznos, ocekRabat, ocekRabatCijena, ocekRabatIznos;
    } const slucajevi[] = {
        // 10.00 less 15 % = 8.50 a piece, 3 pieces.
        {"rebate 15", 3, 10.00, 15, 0, pos::prodaja::PromijenjenaKolona::Rabat, 3, 25.50, 15, 1.50, 4.50},
        // 9.99 less 33 % = 6.6933 -> 6.69 a piece; the till's 4 decimals would give 20.08.
        {"rebate 33", 3, 9.99, 33, 0, pos::prodaja::PromijenjenaKolona::Kolicina, 3, 20.07,
         (9.99 - 6.69) / 9.99 * 100, 3.2967, 9.8901},
        // The amount 25 at 10.00 is 2.5 pieces; nothing else moves.
        {"amount", 1, 10.00, 0, 25, pos::prodaja::PromijenjenaKolona::Iznos, 2.5, 25, 0, 0, 0},
        // An amount at price 0 empties the line.
        {"amount at price 0", 2, 0, 10, 25, pos::prodaja::PromijenjenaKolona::Iznos, 0, 0, 0, 0, 0},
    };
    // In the "rebate 33" row the rebate per piece stays unrounded, 9.99 x 0.33 = 3.2967, and three
    // pieces make 9.8901. The percentage, however, is taken back from the rounded price: (9.99 -
    // 6.69) / 9.99 is about 33.03 %, not 33.
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // A fresh line for each row, so no result of one case reaches the next.
        pos::prodaja::IznosiStavke st;
        st.IzlaznaKolicina = s.kolicina;
        st.IzlaznaCijena = s.cijena;
        st.IzlazniRabatPosto = s.rabat;
        st.IzlazniIznos = s.iznos;
        pos::radninalozi::PreracunajStavkuNaloga(st, s.kolona);
        // Compared with a small tolerance because the percentages and quantities come from
        // divisions.
        EXPECT_NEAR(st.IzlaznaKolicina, s.ocekKolicina, 1e-9);
        EXPECT_NEAR(st.IzlazniIznos, s.ocekIznos, 1e-9);
        EXPECT_NEAR(st.IzlazniRabatPosto, s.ocekRabat, 1e-9);
        EXPECT_NEAR(st.IzlazniRabatCijena, s.ocekRabatCijena, 1e-9);
        EXPECT_NEAR(st.IzlazniRabatIznos, s.ocekRabatIznos, 1e-9);
    }
}

TEST(ObracunRadnogNaloga, TheReturnFeeIsNotDiscounted) {
    // 2.00 with a fee of 0.10 less 10 %: 1.90 x 0.9 = 1.71 net, 1.81 gross.
    pos::prodaja::IznosiStavke s;
    s.IzlaznaKolicina = 1;
    s.IzlaznaCijena = 2.00;
    s.PovratnaNaknadaCijena = 0.10;
    s.IzlazniRabatPosto = 10;
    pos::radninalozi::PreracunajStavkuNaloga(s, pos::prodaja::PromijenjenaKolona::Rabat);
    EXPECT_DOUBLE_EQ(s.IzlazniIznos, 1.81);
    // The rebate is 10 % of 1.90, the price after the fee is taken out, and not 10 % of 2.00.
    EXPECT_NEAR(s.IzlazniRabatCijena, 0.19, 1e-12);
    EXPECT_NEAR(*s.PovratnaNaknadaIznos, 0.10, 1e-12);
}

TEST(ObracunRadnogNaloga, ProductQuantityAndPrice) {
    // Choosing a product starts it at quantity 1, so the amount equals the price and the fee
    // amount equals the fee.
    pos::radninalozi::ProizvodNaloga p = pos::radninalozi::IzaberiProizvod(12.35, 0.07);
    EXPECT_EQ(p.RNKolicina, 1);
    EXPECT_DOUBLE_EQ(p.RNIznos, 12.35);
    EXPECT_DOUBLE_EQ(*p.PovratnaNaknadaIznos, 0.07);
    // A new quantity recalculates both amounts: 3 x 12.35 = 37.05 and 3 x 0.07 = 0.21.
    pos::radninalozi::PromijeniKolicinuProizvoda(p, 3);
    EXPECT_DOUBLE_EQ(p.RNIznos, 37.05);
    EXPECT_DOUBLE_EQ(*p.PovratnaNaknadaIznos, 0.21);
    // 1.115 has no exact binary form, so this also checks that such a half cent is still rounded
    // up.
    pos::radninalozi::PromijeniCijenuProizvoda(p, 1.115); // 3 x 1.115 = 3.345 -> 3.35
    EXPECT_DOUBLE_EQ(p.RNIznos, 3.35);
    // A product without a fee keeps both fee fields unset, which is different from a fee of 0.
    const pos::radninalozi::ProizvodNaloga bezNaknade = pos::radninalozi::IzaberiProizvod(5, std::nullopt);
    EXPECT_FALSE(bezNaknade.PovratnaNaknadaCijena);
    EXPECT_FALSE(bezNaknade.PovratnaNaknadaIznos);
}

TEST(ObracunRadnogNaloga, ReceiptLineSalePrices) {
    // Prices without VAT: 10.00 + 25 % + fee 0.10 = 12.60 with VAT.
    const pos::radninalozi::PrimkaStavke bez =
        pos::radninalozi::NovaPrimkaStavke(10, false, 25, std::nullopt, 0.10);
    EXPECT_DOUBLE_EQ(*bez.ProdajnaCijenaBezPDVa, 10);
    // VAT is added to the price and the fee after it, so the fee itself carries no VAT: 12.50 +
    // 0.10.
    EXPECT_DOUBLE_EQ(*bez.ProdajnaCijenaSPDVom, 12.60);
    EXPECT_DOUBLE_EQ(*bez.PovratnaNaknadaIznos, 0.10);
    // With consumption tax 3 % the fee is not added: 10 x 1.28.
    const pos::radninalozi::PrimkaStavke pnp =
        pos::radninalozi::NovaPrimkaStavke(10, false, 25, 3, std::nullopt);
    // The two rates are summed, 25 + 3 = 28 %. Applying one on top of the other would give 12.875.
    EXPECT_DOUBLE_EQ(*pnp.ProdajnaCijenaSPDVom, 12.80);
    // Prices with VAT: the price is the sale price as it is.
    const pos::radninalozi::PrimkaStavke s =
        pos::radninalozi::NovaPrimkaStavke(12.5, true, 25, std::nullopt, std::nullopt);
    EXPECT_DOUBLE_EQ(*s.ProdajnaCijenaSPDVom, 12.5);
    // The price without VAT stays unset when prices are kept with VAT.
    EXPECT_FALSE(s.ProdajnaCijenaBezPDVa);
}

TEST(ObracunRadnogNaloga, ReceiptLineDialogConfirmsOnlyAWholeLine) {
    // `decimale` means that decimals are allowed, while `bezMinusa` means that negative quantities
    // are refused. A missing price or quantity sends the user back without a message; the refusals
    // for decimals and for a negative quantity carry one. The last row shows that -1 counts as a
    // whole number.
    struct {
        const char* naziv;
        double kolicina, cijena;
        bool decimale, bezMinusa;
        pos::radninalozi::OdlukaPrimke odluka;
        const char* poruka;
    } const slucajevi[] = {
        {"decimals refused", 2.5, 1, false, false, pos::radninalozi::OdlukaPrimke::Vrati,
         "Za ovu robu nije omogućen unos količine u decimalama."},
        {"decimals allowed", 2.5, 1, true, false, pos::radninalozi::OdlukaPrimke::Potvrdi, ""},
        {"no price", 3, 0, true, false, pos::radninalozi::OdlukaPrimke::Vrati, ""},
        {"no quantity", 0, 2, true, false, pos::radninalozi::OdlukaPrimke::Vrati, ""},
        {"negative refused", -1, 2, true, true, pos::radninalozi::OdlukaPrimke::Vrati,
         "Nemate prava za unos količine u minusu."},
        {"negative allowed", -1, 2, false, false, pos::radninalozi::OdlukaPrimke::Potvrdi, ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // Starts empty for each row, so an expected empty text means that the check wrote nothing.
        QString poruka;
        EXPECT_EQ(pos::radninalozi::ProvjeriPrimku(s.kolicina, s.cijena, s.decimale, s.bezMinusa, poruka),
                  s.odluka);
        EXPECT_EQ(poruka, QString::fromUtf8(s.poruka));
    }
    EXPECT_DOUBLE_EQ(*pos::radninalozi::IznosPrimke(3, 1.235), 3.71); // 3.705 up
    // With no price or no quantity there is no amount at all, not an amount of 0.
    EXPECT_FALSE(pos::radninalozi::IznosPrimke(3, 0));
    EXPECT_FALSE(pos::radninalozi::IznosPrimke(0, 1));
}

TEST(ObracunRadnogNaloga, ChargeLineAtTheMaterialCost) {
    // Product 2 x 62.50 = 125.00 with VAT 25 %; material 3 x 2.00 + 2 x 1.255 = 8.51.
    const pos::radninalozi::LinijaZaduzenja l =
        pos::radninalozi::ObracunajLinijuZaduzenja(2, 62.5, 125, 25, 0, 8.51, 2);
    // The fields below are meaningful only when a purchase cost was given, so the test stops here
    // without one.
    ASSERT_TRUE(l.nabava);
    // The material cost is spread over the pieces: 8.51 / 2 = 4.255.
    EXPECT_DOUBLE_EQ(l.UlaznaNabavnaCijena, 4.255);
    EXPECT_DOUBLE_EQ(l.UlaznaNabavnaCijenaIznos, 8.51);
    EXPECT_DOUBLE_EQ(l.UlaznaCijena, 4.255);
    EXPECT_DOUBLE_EQ(l.UlaznaCijenaSPDVom, 5.3188); // 5.31875
    // Twice the rounded unit price 5.3188. Adding VAT to the whole amount would give 8.51 x 1.25 =
    // 10.6375.
    EXPECT_DOUBLE_EQ(l.UlazniIznosSPDVom, 10.6376);
    EXPECT_DOUBLE_EQ(l.ProdajniIznosBezPDVa, 100);
    EXPECT_DOUBLE_EQ(l.ProdajnaCijenaBezPDVa, 50);
    // The margin is taken between net prices, 50 - 4.255 for a piece and 100 - 8.51 for the line.
    EXPECT_NEAR(l.RUCCijena, 45.745, 1e-9);
    EXPECT_NEAR(l.RUCIznos, 91.49, 1e-9);
    // The percentage is measured against the purchase cost, 91.49 / 8.51, and not against the sale
    // price.
    EXPECT_DOUBLE_EQ(l.RUCPosto, 1075.0881);
    // Without purchase prices the sale price stays the incoming price and no margin is set.
    const pos::radninalozi::LinijaZaduzenja bez =
        pos::radninalozi::ObracunajLinijuZaduzenja(2, 62.5, 125, 25, 0, 0, 2);
    // A cost of 0 clears this flag, and the closing then leaves the purchase columns out of the
    // charge line.
    EXPECT_FALSE(bez.nabava);
    EXPECT_DOUBLE_EQ(bez.UlaznaCijena, 62.5);
    EXPECT_DOUBLE_EQ(bez.RUCIznos, 0);
    // The fee is taken out before VAT: (12.70 - 0.20) / 1.25.
    EXPECT_DOUBLE_EQ(
        pos::radninalozi::ObracunajLinijuZaduzenja(2, 6.35, 12.70, 25, 0.20, 0, 2).ProdajniIznosBezPDVa, 10);
}

TEST(ObracunRadnogNaloga, Recapitulation) {
    // The arguments are the amount, the fee, the VAT rate, the consumption tax rate and the
    // purchase amount. Here 125 / 1.25 = 100, and 100 - 60 leaves a difference of 40.
    const pos::radninalozi::RekapitulacijaNaloga r = pos::radninalozi::Rekapituliraj(125, 0, 25, 0, 60);
    EXPECT_DOUBLE_EQ(r.osnovica, 100);
    EXPECT_DOUBLE_EQ(r.pdv, 25);
    EXPECT_DOUBLE_EQ(r.bezPdva, 100);
    EXPECT_DOUBLE_EQ(r.razlika, 40);
    // Consumption tax 3 % and a fee of 0.50: (103.50 - 0.50) / 1.28 = 80.47, VAT 20.12.
    const pos::radninalozi::RekapitulacijaNaloga p = pos::radninalozi::Rekapituliraj(103.5, 0.5, 25, 3, 0);
    EXPECT_DOUBLE_EQ(p.osnovica, 80.47);
    // VAT is calculated from the base already rounded to the cent: 80.47 x 0.25 = 20.1175, rounded
    // to 20.12.
    EXPECT_DOUBLE_EQ(p.pdv, 20.12);
}

TEST(ObracunRadnogNaloga, SerialNumbersAgainstTheQuantity) {
    // A question is expected when the count differs from the quantity, except when no serial
    // number was entered at all. With a quantity of 1.5 an error text is set as well, and the
    // question names the quantity as 0.
    struct {
        int upisano;
        double kolicina;
        bool pitanje;
        const char* brojevi; // the two numbers the question names
        bool greska;
    } const slucajevi[] = {
        {3, 3, false, "", false},   {2, 3, true, "(2) je različit od količine u stavkama (3)", false},
        {0, 3, false, "", false},   {2, 1.5, true, "(2) je različit od količine u stavkama (0)", true},
        {4, 3, true, "(4)", false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.upisano);
        QString greska;
        // The returned question and the error text are separate results; the row with 1.5 expects
        // both at once.
        const std::optional<QString> p =
            pos::radninalozi::PitanjeSerijskihBrojeva(s.upisano, s.kolicina, greska);
        EXPECT_EQ(p.has_value(), s.pitanje);
        if (p) {
            // The fixed beginning and end are checked apart from the numbers, so a row has to list
            // only the part that changes.
            EXPECT_TRUE(p->startsWith("Broj upisanih serijskih brojeva (")) << p->toStdString();
            EXPECT_TRUE(p->contains(QString::fromUtf8(s.brojevi))) << p->toStdString();
            EXPECT_TRUE(p->endsWith(QString::fromUtf8("\r\nŽelite završiti s upisom serijskih brojeva?")));
        }
        EXPECT_EQ(!greska.isEmpty(), s.greska);
    }
}

TEST(OslobadjanjePozicija, ChecksAuthorisationAndCalls) {
    pos::radninalozi::ZahtjevOslobadjanja z;
    z.izbor = pos::radninalozi::IzborOslobadjanja::PodUvjetom;
    // Text that is not a number is refused. The till is not asked for yet, because a single till
    // has not been chosen.
    z.brojPozicije = "abc";
    EXPECT_EQ(pos::radninalozi::RazloziProtivOslobadjanja(z),
              QString::fromUtf8(
                  "Ne možete nastaviti iz ovih razloga:\r\n- Pod Broj pozicije niste upisali broj.\r\n"));
    z.brojPozicije = "4";
    // With a valid position, choosing one till but naming none becomes the only remaining reason.
    z.jednaBlagajna = true;
    EXPECT_EQ(
        pos::radninalozi::RazloziProtivOslobadjanja(z),
        QString::fromUtf8("Ne možete nastaviti iz ovih razloga:\r\n- Niste izabrali POS blagajnu.\r\n"));
    z.blagajnaNaziv = "Šank";
    EXPECT_EQ(pos::radninalozi::RazloziProtivOslobadjanja(z), "");

    // Whatever the position edit holds, storno releases -1.
    pos::radninalozi::ZahtjevOslobadjanja storno;
    // The choice is left at its default, which these checks expect to behave as the storno. The
    // entered 7 must then have no effect.
    storno.brojPozicije = "7";
    EXPECT_EQ(pos::radninalozi::PozicijaOslobadjanja(storno), -1);
    EXPECT_EQ(pos::radninalozi::RazloziProtivOslobadjanja(storno), "");

    // All three rights, or the owner "sa": no authorisation.
    EXPECT_FALSE(pos::radninalozi::TrebaAutorizacija(z, true, false, true, "blagajnik").potrebna);
    // The three flags do not all point the same way: true, false, true above is the full set of
    // rights. The user "sa" needs no authorisation even with each of them reversed.
    EXPECT_FALSE(pos::radninalozi::TrebaAutorizacija(z, false, true, false, "sa").potrebna);
    // Only the middle flag differs from the full set, and that alone is enough to require
    // authorisation.
    const pos::radninalozi::AutorizacijaOslobadjanja a =
        pos::radninalozi::TrebaAutorizacija(z, true, true, true, "blagajnik");
    ASSERT_TRUE(a.potrebna);
    EXPECT_EQ(a.naslov, QString::fromUtf8("Autorizacija korisnika za brisanje računa"));
    EXPECT_EQ(a.filterKorisnika, "POSNeDozvoliPonistiUnos=0 AND POSOmoguciBrisanjeStavkeNarudzbe=1");
    // The storno has its own title and sets no filter on who may authorise it.
    const pos::radninalozi::AutorizacijaOslobadjanja s =
        pos::radninalozi::TrebaAutorizacija(storno, true, false, false, "blagajnik");
    EXPECT_EQ(s.naslov, "Autorizacija korisnika za brisanje jedne pozicije");
    EXPECT_EQ(s.filterKorisnika, "");

    // "Sve" with three tills: six releases, both table families of each till.
    z.jednaBlagajna = false;
    // Each till gives two calls, one after the other, so 3 x 2 = 6 and the third till has indexes
    // 4 and 5.
    const QList<pos::radninalozi::PozivOslobadjanja> pozivi =
        pos::radninalozi::PoziviOslobadjanja(z, {"a", "b", "c"});
    ASSERT_EQ(pozivi.size(), 6);
    EXPECT_EQ(pozivi[4].blagajnaID, "c");
    EXPECT_EQ(pozivi[4].pozicija, 4);
    // The two calls for one till must name different tables, or one family would be released twice
    // and the other not at all.
    EXPECT_NE(pozivi[4].pozicije, pozivi[5].pozicije);
    const QList<pos::radninalozi::PozivOslobadjanja> sp = pos::radninalozi::PoziviOslobadjanja(storno, {"a"});
    // The storno also makes two calls, but with an empty till ID, even though a till is passed in.
    ASSERT_EQ(sp.size(), 2);
    EXPECT_TRUE(sp[0].storno);
    EXPECT_EQ(sp[0].blagajnaID, "");
}

} // namespace
