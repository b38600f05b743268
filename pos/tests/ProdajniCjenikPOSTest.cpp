// Rules of the till's sales price list: the price without VAT and the margin after a price
// with VAT is typed, and the checks of a new list (currency against its date).
#include "pos/postavke/ProdajniCjenikPOS.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace pos;

TEST(ProdajniCjenikPOS, PriceWithoutVatFollowsThePriceWithVat) {
    const struct {
        long double cijenaSPDV, naknada, porez, nabavna, cijena, ruc;
    } slucajevi[] = {
        {12.50L, 0, 25, 0, 10.00L, 0},         // 12,50 / 1,25; no purchase price: no margin
        {12.50L, 0, 25, 7.25L, 10.00L, 2.75L}, // margin 10,00 - 7,25
        {1.17L, 0.07L, 10, 0, 1.00L, 0},       // the return fee first: 1,10 / 1,10
        {10.00L, 0, 13, 0, 8.8496L, 0},        // 10 / 1,13 = 8,849557... to 4 decimals
    };
    for (const auto& s : slucajevi) {
        const CijenaBezPDV c = CijenaSPDV_onchange(s.cijenaSPDV, s.naknada, s.porez, s.nabavna);
        EXPECT_EQ(std::llround(static_cast<double>(c.Cijena * 10000)),
                  std::llround(static_cast<double>(s.cijena * 10000)))
            << static_cast<double>(s.cijenaSPDV);
        EXPECT_EQ(std::llround(static_cast<double>(c.RUC * 10000)),
                  std::llround(static_cast<double>(s.ruc * 10000)));
    }
}

TEST(ProdajniCjenikPOS, NewListNeedsItsFieldsAndTheCurrencyOfItsDate) {
    const QString pj = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
    const struct {
        QDate datum;
        const char* valuta;
        const char* poruka;
    } slucajevi[] = {
        {QDate(2023, 1, 1), "HRK", "- Cjenik od 1.1.2023. godine mora biti u Eurima. "},
        {QDate(2022, 12, 31), "EUR", "- Cjenik do 31.12.2022. godine mora biti u Kunama. "},
        {QDate(2022, 12, 31), "HRK", ""},
        {QDate(2023, 1, 1), "EUR", ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(ProvjeriNoviCjenik(s.datum, NazivNovogCjenika(s.datum), OznakaNovogCjenika(s.datum), pj,
                                     s.valuta),
                  s.poruka)
            << s.datum.toString().toStdString() << " " << s.valuta;
    EXPECT_EQ(ProvjeriNoviCjenik({}, " ", "", "", ""), "- Nedostaje datum. \r\n- Nedostaje naziv. \r\n- "
                                                       "Nedostaje oznaka. \r\n- Nedostaje poslovna jedinica. "
                                                       "\r\n- Nedostaje valuta. ");
    EXPECT_EQ(NazivNovogCjenika(QDate(2026, 12, 19)), "Prodajni cjenik 19.12.2026.");
    EXPECT_EQ(OznakaNovogCjenika(QDate(2026, 12, 19)), "PC 19.12.2026.");
}
