// The journal's rules that need no database: the amounts proposed and allowed for a
// matching, the amounts a cell may hold, and the VAT-book offers of an item. Expected
// values worked by hand from the matching rules.
#include "ledger/knjizenje/KnjigePDV.h"
#include "ledger/knjizenje/Predlosci.h"
#include "ledger/knjizenje/Stavka.h"
#include "ledger/knjizenje/Zatvaranje.h"

#include <gtest/gtest.h>
#include <limits>

using namespace ledger::knjizenje;
using rtl::Currency;

namespace {
Currency k(const char* s) {
    return *Currency::parse(QString::fromLatin1(s));
}
} // namespace

// X: the item being closed, Y: the counter item; A/B the debit/credit proposal.
TEST(PravilaKnjizenja, ProposedMatchingAmounts) {
    struct Slucaj {
        const char *xd, *xc, *yd, *yc, *a, *b;
    } slucajevi[] = {
        {"500", "0", "0", "200", "0", "200"},  // invoice 500 against a payment of 200
        {"0", "0", "1000", "0", "0", "1000"},  // a new item takes the invoice's debit crosswise
        {"0", "300", "1000", "0", "300", "0"}, // a payment of 300 against an invoice of 1000
        {"100", "0", "-40", "0", "-40", "0"},  // against a storno item
        {"-50", "0", "0", "-80", "0", "-50"},  // two cancellations
        {"0", "0", "0", "0", "0", "0"},        // no counter item
    };
    for (const Slucaj& s : slucajevi) {
        const IznosiZatvaranja r = PredloziIznoseZatvaranja({k(s.xd), k(s.xc)}, {k(s.yd), k(s.yc)});
        EXPECT_EQ(r.A.raw(), k(s.a).raw()) << s.xd << "/" << s.xc << " : " << s.yd << "/" << s.yc;
        EXPECT_EQ(r.B.raw(), k(s.b).raw()) << s.xd << "/" << s.xc << " : " << s.yd << "/" << s.yc;
    }
}

TEST(PravilaKnjizenja, MatchingAmountsOutsideTheirRangeAreRefused) {
    // Invoice open 500 debit, payment open 200 credit: the credit side may be closed by 0..200.
    EXPECT_EQ(ProvjeriIznoseZatvaranja({k("500"), {}}, {{}, k("200")}, {{}, k("200")}), "");
    EXPECT_EQ(ProvjeriIznoseZatvaranja({k("500"), {}}, {{}, k("200")}, {{}, k("200.01")}),
              "Iznos s kojim zatvarate potražnu stranu mora biti: >= 0 i <= 200");
    EXPECT_EQ(ProvjeriIznoseZatvaranja({k("500"), {}}, {{}, k("200")}, {{}, k("-1")}),
              "Iznos s kojim zatvarate potražnu stranu mora biti: >= 0 i <= 200");
    // A payment open 300,5 credit against an invoice open 1000 debit: debit side 0..300,5.
    EXPECT_EQ(ProvjeriIznoseZatvaranja({{}, k("300.5")}, {k("1000"), {}}, {k("301"), {}}),
              "Iznos s kojim zatvarate dugovnu stranu mora biti: >= 0 i <= 300,5");
    // Both 0 on a saved item pass and reach the database; an item being entered is not checked.
    EXPECT_EQ(ProvjeriIznoseZatvaranja({k("500"), {}}, {{}, k("200")}, {}), "");
    EXPECT_EQ(ProvjeriIznoseZatvaranja({}, {{}, k("200")}, {k("999"), {}}), "");
}

TEST(PravilaKnjizenja, AmountsOfACell) {
    EXPECT_EQ(ProcitajIznos(QVariant())->raw(), 0);
    EXPECT_EQ(ProcitajIznos(QString("1.234,567"))->roundedTo(2).raw(), k("1234.57").raw());
    EXPECT_EQ(ProcitajIznos(QString("-100,00"))->raw(), k("-100").raw());
    EXPECT_EQ(ProcitajIznos(QString("99.5"))->raw(), k("99.5").raw());
    for (const QVariant& los :
         {QVariant(QString("abc")), QVariant(QString("12a")), QVariant(QString("NaN")),
          QVariant(std::numeric_limits<double>::quiet_NaN()),
          QVariant(std::numeric_limits<double>::infinity()), QVariant(QString("1,2,3"))})
        EXPECT_FALSE(ProcitajIznos(los).has_value()) << los.toString().toStdString();
}

TEST(PravilaKnjizenja, FieldsByAccountKind) {
    const PoljaVrsteKonta a = PoljaPoVrstiKonta("Analitički");
    EXPECT_TRUE(a.PartnerObavezan && a.OtvoreniIznosi && a.VeznaOznaka && !a.MjestoTroska);
    const PoljaVrsteKonta m = PoljaPoVrstiKonta("Mjesto troška");
    EXPECT_TRUE(m.MjestoTroskaObavezno && !m.Partner && !m.OtvoreniIznosi);
    const PoljaVrsteKonta s = PoljaPoVrstiKonta("Sintetički");
    EXPECT_FALSE(s.Partner || s.MjestoTroska || s.VeznaOznaka || s.OtvoreniIznosi);
}

TEST(PravilaKnjizenja, VatBookOffers) {
    EXPECT_EQ(PitanjeKnjigeURA("URA", "URA"), "");
    EXPECT_EQ(PitanjeKnjigeURA("IRA", "URA"),
              "Ovaj dokument nije za knjigu URA.\r\nŽelite otvoriti knjigu URA?");
    EXPECT_EQ(PitanjeKnjigeIRA("PST", "BLA"), "");
    EXPECT_EQ(
        PitanjeKnjigeIRA("TEM", "URA"),
        "Ovaj dokument nije za knjigu IRA.\r\nOvaj konto nije za knjigu IRA.\r\nŽelite otvoriti knjigu IRA?");
    EXPECT_TRUE(OtvaraURA("URA", "URA", k("1250")));
    EXPECT_FALSE(OtvaraURA("URA", "URA", {}));
}

// A template line's amount: factor × first amount to the cent, halves to even.
TEST(PravilaKnjizenja, TemplateLineAmounts) {
    struct {
        const char *faktor, *prvi, *iznos;
    } slucajevi[] = {
        {"0.250000", "2000", "500"}, {"0.333333", "100", "33.33"}, {"0.000050", "100", "0"},
        {"0.000150", "100", "0.02"}, {"0.000250", "100", "0.02"},  {"1.500000", "-10.01", "-15.02"},
        {"0", "999", "0"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(IznosLinije(c.faktor, k(c.prvi)).raw(), k(c.iznos).raw()) << c.faktor << " × " << c.prvi;
}
