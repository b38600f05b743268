// Amounts as the reports print them: rounded half away from zero to the places asked, "." between
// thousands, "," before the decimals, no minus sign on what rounds to zero.
#include "reports/UpitIzvjestaja.h"

#include <gtest/gtest.h>

using reports::Iznos;

TEST(Iznos, AmountsArePrintedRoundedWithCroatianSeparators) {
    struct Slucaj {
        const char* iznos;
        int decimala;
        const char* tekst;
    } slucajevi[] = {
        {"1234567.8915", 2, "1.234.567,89"},
        {"999.995", 2, "1.000,00"},
        {"-999.995", 2, "-1.000,00"},
        {"-0.004", 2, "0,00"},
        {"-0.005", 2, "-0,01"},
        {"0", 3, "0,000"},
        {"12.5", 0, "13"},
        {"-1234.5", 0, "-1.235"},
        {"0.5", 4, "0,5000"},
        {"100000", 1, "100.000,0"},
        {"123456789012.3456", 3, "123.456.789.012,346"},
        {"999", 2, "999,00"},
        {"1000", 2, "1.000,00"},
        // Places past the fixed point's four, and tens.
        {"1.5", 6, "1,500000"},
        {"1234", -1, "1.230"},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(Iznos(*rtl::Currency::parse(QString::fromLatin1(c.iznos)), c.decimala).toStdString(),
                  c.tekst)
            << c.iznos << " to " << c.decimala << " places";
}
