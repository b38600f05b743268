// The extended item entry's figures, worked by hand: the discount typed as %, per unit, as an
// amount or as the discounted price or amount, the list price cleared of its discount, and the
// breakdown with a deposit.
#include "pos/dijalozi/ProsireniUnos.h"

#include "pos/dijalozi/TfrmPOSKnjizenjeUnosNovi.h"

#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using pos::dijalozi::PoljeProsirenogUnosa;

struct SlucajPopusta {
    const char* opis;
    double kolicina, cijena;
    PoljeProsirenogUnosa polje;
    double vrijednost;
    // Expected: discount %, per unit, amount; discounted price and amount.
    double g, f, h, d, e;
};

class IzracunPopusta : public ::testing::TestWithParam<SlucajPopusta> {};

TEST_P(IzracunPopusta, DiscountRowAndDiscountedRow) {
    const SlucajPopusta& s = GetParam();
    pos::dijalozi::ProsireniUnos u;
    pos::dijalozi::StavkaProsirenogUnosa st;
    st.kolicina = s.kolicina;
    st.cijena = s.cijena;
    st.pdvPosto = 25;
    u.Iniciraj(st);
    u.Izracunaj(s.polje, s.vrijednost);
    EXPECT_NEAR(u.rabatPosto, s.g, 1e-9) << s.opis;
    EXPECT_NEAR(u.rabatCijena, s.f, 1e-9) << s.opis;
    EXPECT_NEAR(u.rabatIznos, s.h, 1e-9) << s.opis;
    EXPECT_NEAR(u.cijenaSPopustom, s.d, 1e-9) << s.opis;
    EXPECT_NEAR(u.iznosSPopustom, s.e, 1e-9) << s.opis;
    EXPECT_NEAR(u.retIzlazniRabatPosto, s.g, 1e-9) << s.opis;
}

INSTANTIATE_TEST_SUITE_P(
    Slucajevi, IzracunPopusta,
    ::testing::Values(
        // 10 x 15 % = 1,50 per unit; 2 pieces: 3,00 off, 8,50 each, 17,00 in all.
        SlucajPopusta{"percentage", 2, 10, PoljeProsirenogUnosa::RabatPosto, 15, 15, 1.50, 3.00, 8.50, 17.00},
        // 3,33 of 30,00 is 11,1 %; 1,11 per unit; the amount stays as typed.
        SlucajPopusta{"discount amount", 3, 10, PoljeProsirenogUnosa::RabatIznos, 3.33, 11.1, 1.11, 3.33,
                      8.89, 26.67},
        // 25,00 / 3 = 8,33 each, 24,99 in all; 5,01 of 30,00 is 16,7 %, 1,67 per unit.
        SlucajPopusta{"discounted amount", 3, 10, PoljeProsirenogUnosa::Iznos, 25, 16.7, 1.67, 5.01, 8.33,
                      24.99},
        // 2,00 off 8,00 is 25 %.
        SlucajPopusta{"per unit", 4, 8, PoljeProsirenogUnosa::RabatCijena, 2, 25, 2, 8, 6, 24},
        // A discounted price of 9,00 of 12,00: 25 %, 3,00 per unit, 6,00 on 2 pieces.
        SlucajPopusta{"discounted price", 2, 12, PoljeProsirenogUnosa::Cijena, 9, 25, 3, 6, 9, 18},
        // A new list price clears the discount.
        SlucajPopusta{"list price", 2, 10, PoljeProsirenogUnosa::CijenaCjenik, 11, 0, 0, 0, 11, 22},
        // A list amount of 25,00 on 2 pieces: 12,50 each.
        SlucajPopusta{"list amount", 2, 10, PoljeProsirenogUnosa::IznosCjenik, 25, 0, 0, 0, 12.5, 25}));

TEST(ProsireniUnos, DepositSitsInTheVatRowAtFirstAndLeavesTheNewColumn) {
    // 12,50 with 25 % VAT and a deposit of 0,10: net (12,50 - 0,10) / 1,25 = 9,92, VAT 2,58.
    pos::dijalozi::ProsireniUnos u;
    pos::dijalozi::StavkaProsirenogUnosa st;
    st.kolicina = 1;
    st.cijena = 12.50;
    st.pdvPosto = 25;
    st.povratnaNaknadaCijena = 0.10;
    st.nabavnaCijena = 8;
    st.nabavniIznos = 8;
    u.Iniciraj(st);
    for (const pos::dijalozi::StupacCijene* c : {&u.stara, &u.nova}) {
        EXPECT_DOUBLE_EQ(c->bezPDVaIznos, 9.92);
        EXPECT_DOUBLE_EQ(c->pdvIznos, 2.58);
        // Margin 9,92 - 8,00 = 1,92, 24 % of the purchase amount.
        EXPECT_DOUBLE_EQ(c->rucIznos, 1.92);
        EXPECT_DOUBLE_EQ(c->rucPosto, 24);
    }
    // Leaving the discount unchanged: the new column from 12,50 without the deposit.
    u.Izracunaj(PoljeProsirenogUnosa::RabatPosto, 0);
    EXPECT_DOUBLE_EQ(u.nova.bezPDVaIznos, 10.00);
    EXPECT_DOUBLE_EQ(u.nova.pdvIznos, 2.50);
    EXPECT_DOUBLE_EQ(u.stara.bezPDVaIznos, 9.92);
    EXPECT_DOUBLE_EQ(u.retIzlaznaCijenaSPDVom, 12.50);
}

TEST(ProsireniUnos, ZeroPurchaseAmountAndZeroQuantityGiveZerosInsteadOfDividing) {
    pos::dijalozi::ProsireniUnos u;
    pos::dijalozi::StavkaProsirenogUnosa st;
    st.kolicina = 0;
    st.cijena = 10;
    st.pdvPosto = 25;
    u.Iniciraj(st);
    EXPECT_EQ(u.stara.rucPosto, 0);
    EXPECT_EQ(u.stara.bezPDVaCijena, 0);
    u.Izracunaj(PoljeProsirenogUnosa::Iznos, 5);
    EXPECT_EQ(u.cijenaSPopustom, 0);
    EXPECT_TRUE(std::isfinite(u.rabatPosto));
}

TEST(ProsireniUnosDijalog, TypedDiscountIsReturnedAndAZeroPriceKeepsTheDialogOpen) {
    testsupport::ScriptedDialogs dijalozi;
    pos::dijalozi::TfrmPOSKnjizenjeUnosNovi d;
    d.stavka.kolicina = 2;
    d.stavka.cijena = 10;
    d.stavka.pdvPosto = 25;
    d.InicirajPodatke();
    EXPECT_EQ(d.polja.value("edtIzlazniIznosCjenik")->text(), "20,00");
    d.polja.value("edtIzlazniRabatPosto")->setText("15");
    d.Izracunaj("RabatPosto");
    EXPECT_EQ(d.polja.value("edtIzlazniRabatCijena")->text(), "1,50");
    EXPECT_EQ(d.polja.value("edtIzlazniIznosSPopustom")->text(), "17,00");
    // 17,00 / 1,25 = 13,60 net, 3,40 VAT in the new column; the old column keeps 16,00 / 4,00.
    EXPECT_EQ(d.polja.value("edtIzlazniIznosBezPDVa_NC")->text(), "13,60");
    EXPECT_EQ(d.polja.value("edtPDVIznos_NC")->text(), "3,40");
    EXPECT_EQ(d.polja.value("edtIzlazniIznosBezPDVa")->text(), "16,00");
    testsupport::SlikaProzora(d, "pos-prosireni-unos.png", QSize(820, 460));
    // Enter in an edit confirms, never cancels.
    EXPECT_TRUE(d.btnPotvrdi->isDefault());
    EXPECT_FALSE(d.btnOdustani->autoDefault());
    d.btnPotvrdi->click();
    EXPECT_EQ(d.result(), framework::mrOk);
    EXPECT_DOUBLE_EQ(d.retIzlazniRabatPosto, 15);
    EXPECT_DOUBLE_EQ(d.retIzlaznaCijenaSPDVom, 10);

    pos::dijalozi::TfrmPOSKnjizenjeUnosNovi nula;
    nula.stavka = d.stavka;
    nula.InicirajPodatke();
    nula.polja.value("edtIzlaznaCijenaSPopustom")->setText("0");
    nula.Izracunaj("Cijena");
    nula.setResult(0);
    nula.btnPotvrdi->click();
    EXPECT_NE(nula.result(), framework::mrOk);
}

} // namespace
