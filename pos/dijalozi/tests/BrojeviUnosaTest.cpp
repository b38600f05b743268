// Numbers as a cashier types them into the till's dialogs.
#include "pos/dijalozi/BrojeviUnosa.h"

#include <gtest/gtest.h>

namespace {

// A single point is read as a decimal point in "1.25" but as a thousands separator before three
// digits, so "1.000" is 1000. Next to a comma, points group. Empty text counts as 0, while a word
// gives no number.
TEST(BrojeviUnosa, PointsGroupThousandsUnlessOneStandsBeforeDecimals) {
    const struct {
        const char* tekst;
        std::optional<double> broj;
    } slucajevi[] = {
        {"0,5", 0.5},          {"0.5", 0.5}, {"1.25", 1.25}, {"1.000", 1000.0}, {"12.345.678", 12345678.0},
        {"1.234,5", 1234.5},   {"-2", -2.0}, {"", 0.0},

        {"pet", std::nullopt},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(pos::dijalozi::ProcitajBrojUnosa(QString::fromUtf8(s.tekst)), s.broj) << s.tekst;
}

} // namespace
