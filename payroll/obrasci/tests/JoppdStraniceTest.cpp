// The rules of page B and of page A's sums over source rows as the page-B query gives them: the
// edge cases of the form's rules, each against the value the rule gives by hand.
#include "payroll/obrasci/JoppdStranice.h"
#include "payroll/obrasci/JoppdXml.h"

#include <gtest/gtest.h>

using namespace payroll::obrasci;

namespace {

// The parse result is dereferenced without a test, so a literal passed here must be a well-formed
// amount with a decimal point.
Currency C(const char* t) {
    return *Currency::parse(QString::fromLatin1(t));
}

// Amounts are compared as the text written to the XML, so a failed check prints a readable figure
// with two decimals.
QString I(const Currency& c) {
    return IznosXml(c);
}

// One salary item of an employee with the header's amounts.
IzvorB Stavka(const char* zaglavlje, const char* stjecatelj, const char* primitak) {
    IzvorB s;
    s.VrstaDohotka = QStringLiteral("Plaća");
    s.ZaglavljeID = QString::fromLatin1(zaglavlje);
    s.Ime = QStringLiteral("Ivan");
    s.Prezime = QStringLiteral("Horvat");
    s.OIB = QStringLiteral("12345678903");
    s.SifraOpcinePrebivalista = QStringLiteral("01333");
    s.SifraOpcineRada = QStringLiteral("01333");
    s.OznakaStjecatelja = QString::fromLatin1(stjecatelj);
    s.OznakaObvezeDoprinosa = QString::fromLatin1(primitak);
    s.OznakaNeoporezivogPrimitka = QStringLiteral("0");
    s.OznakaNacinaIsplate = QStringLiteral("1");
    s.OznakaBenificiranogStaza = s.OznakaInvaliditeta = s.NacinUmanjenjaMIO1 = QStringLiteral("0");
    s.OznakaMjesecaUOsiguranju = QStringLiteral("3");
    s.OznakaRadnogVremena = QStringLiteral("1");
    s.ZaradaUlaziUSatnicu = true;
    // The amounts set from here to dNaZaposljavanjeInvalida belong to the whole header. Items
    // sharing a ZaglavljeID repeat them, and the builder must count them once: three such items
    // still give 1000.00 in p11, not 3000.00.
    s.zBruto = C("1000");
    s.zNeto = C("800");
    s.zOslobodjenje = C("600");
    s.zPoreznaOsnovica = C("200");
    s.zPorez = C("40");
    s.dOsnovica = C("1000");
    s.dIzMIO1 = C("150");
    s.dIzMIO2 = C("50");
    s.dNaZdravstveno = C("165");
    s.dNaZaposljavanjeInvalida = C("2");
    // Differs on purpose from dNaZaposljavanjeInvalida: field 12.9 takes either the 2 or this 7,
    // so the value found there shows which rule was applied.
    s.zMIO1Umanjenje = C("7");
    s.sBrojSati = C("7.5");
    s.sNeto = C("800");
    s.PrviUMjesecu = s.sOdDatuma = s.PrviUGodini = QDate(2026, 1, 1);
    s.ZadnjiUMjesecu = s.sDoDatuma = QDate(2026, 1, 31);
    s.ZadnjiUGodini = QDate(2026, 12, 31);
    return s;
}

// The default payment date falls under the rules in force from 2024. A test that needs the older
// ones passes its own date, and the waiver of a board member is set by the caller.
UvjetiStraneB Uvjeti(const QDate& isplata = QDate(2026, 2, 10)) {
    UvjetiStraneB u;
    u.DatumIsplate = isplata;
    return u;
}

} // namespace

TEST(JoppdStranice, ThreeSalaryItemsAndAnAllowanceGiveAMainLineAndAnAllowanceLine) {
    std::vector<IzvorB> izvor{Stavka("z1", "0001", "0001"), Stavka("z1", "0001", "0001"),
                              Stavka("z1", "0001", "0001"), Stavka("z1", "0001", "0000")};
    // The fourth item shares the header z1 but is an untaxed allowance: the contribution code 0000
    // and the mark 17 move it to a line of its own, carrying its own net and nothing of the
    // header's.
    izvor[3].sNeto = C("66.36");
    izvor[3].ZaradaUlaziUSatnicu = false;
    izvor[3].OznakaNeoporezivogPrimitka = QStringLiteral("17");
    SumeStraneA s;
    const std::vector<LinijaB> l = IzgradiStranuB(izvor, Uvjeti(), s);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].p1, 1);
    EXPECT_EQ(I(l[0].p10), "22.50"); // three items of 7.5 hours
    EXPECT_EQ(I(l[0].p11), "1000.00");
    EXPECT_EQ(I(l[0].p17), "1000.00");
    // 800 net less 40 tax, taken once although three items with a net of 800 stand behind the
    // line.
    EXPECT_EQ(I(l[0].p162), "760.00");
    EXPECT_EQ(l[1].p1, 2);
    EXPECT_EQ(I(l[1].p11 + l[1].p121 + l[1].p133 + l[1].p141), "0.00");
    EXPECT_EQ(I(l[1].p152), "66.36");
    EXPECT_EQ(I(l[1].p162), "66.36");
    EXPECT_EQ(l[1].p151, "17");
    EXPECT_EQ(I(s.VII), "66.36");
    EXPECT_EQ(I(s.V11), "40.00");
    EXPECT_EQ(I(s.VI1[0]), "150.00");
}

TEST(JoppdStranice, AnAnnualCorrectionOfTheTaxAddsItsOwnLine) {
    std::vector<IzvorB> izvor{Stavka("z1", "0001", "0001")};
    SumeStraneA s;
    EXPECT_EQ(IzgradiStranuB(izvor, Uvjeti(), s).size(), 1u);
    // Without a correction the same item gave a single line; these two amounts alone bring in the
    // second. They mirror each other, since 120 less tax means 120 more paid.
    izvor[0].korPorez = C("-120");
    izvor[0].korIsplata = C("120");
    // The second build starts from empty sums, so V11 below speaks for this build alone: 40 - 120
    // = -80.
    s = {};
    const std::vector<LinijaB> l = IzgradiStranuB(izvor, Uvjeti(), s);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].p62, "0406");
    EXPECT_EQ(l[1].p61, "0001");
    EXPECT_EQ(l[1].p161, "1");
    EXPECT_EQ(I(l[1].p141), "-120.00");
    EXPECT_EQ(I(l[1].p162), "120.00");
    // The correction covers the whole year, so its period runs to 31 December although the item
    // itself covers January.
    EXPECT_EQ(l[1].p101, QDate(2026, 1, 1));
    EXPECT_EQ(l[1].p102, QDate(2026, 12, 31));
    EXPECT_EQ(I(s.V11), "-80.00");
}

TEST(JoppdStranice, RulesOfTheCodesAsTheFormSetsThem) {
    // Neighbouring rows isolate one condition each: the first two differ just in the payment date
    // (12.9 goes from 2.00 to 7.00 overnight), the fourth and fifth in the waiver (17. goes from
    // 0.00 to 1000.00), the fifth and sixth in the recipient code (11., 14.1 and 17. drop to
    // 0.00).
    struct Slucaj {
        const char* opis;
        const char* stjecatelj;
        const char* primitak;
        const char* neoporezivi;
        bool clanUprave;
        QDate isplata;
        // expected: 7.2, 12.9, 11., 15.2, 14.1, 17.
        const char *p72, *p129, *p11, *p152, *p141, *p17;
    } const slucajevi[] = {
        {"paid 31.12.2023: disability mark and special contribution", "0001", "0001", "0", false,
         QDate(2023, 12, 31), "0", "2.00", "1000.00", "0.00", "40.00", "1000.00"},
        {"paid 1.1.2024: the MIO1 reduction", "0001", "0001", "0", false, QDate(2024, 1, 1), "0", "7.00",
         "1000.00", "0.00", "40.00", "1000.00"},
        {"6.2 code 52 with 15.1 59: the tax into 15.2", "0001", "0052", "59", false, QDate(2026, 2, 10), "0",
         "0.00", "1000.00", "40.00", "0.00", "0.00"},
        {"member of the board, code 103, no waiver", "0001", "0103", "0", false, QDate(2026, 2, 10), "0",
         "7.00", "1000.00", "0.00", "40.00", "0.00"},
        {"member of the board, code 103, waiver", "0001", "0103", "0", true, QDate(2026, 2, 10), "0", "7.00",
         "1000.00", "0.00", "40.00", "1000.00"},
        {"recipient 6 counts days: no salary in 17. even with the waiver", "0006", "0103", "0", true,
         QDate(2026, 2, 10), "0", "7.00", "0.00", "0.00", "0.00", "0.00"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        IzvorB r = Stavka("z", c.stjecatelj, c.primitak);
        r.OznakaNeoporezivogPrimitka = QString::fromLatin1(c.neoporezivi);
        UvjetiStraneB u = Uvjeti(c.isplata);
        // The waiver is a condition of the build and not of the source row, so it is set beside
        // the payment date.
        u.ClanUpraveOdricanje = c.clanUprave;
        SumeStraneA s;
        const std::vector<LinijaB> l = IzgradiStranuB({r}, u, s);
        // An assertion that stops the test, because the checks below index the first line.
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].p72, QString::fromLatin1(c.p72));
        EXPECT_EQ(I(l[0].p129), c.p129);
        EXPECT_EQ(I(l[0].p11), c.p11);
        EXPECT_EQ(I(l[0].p152), c.p152);
        EXPECT_EQ(I(l[0].p141), c.p141);
        EXPECT_EQ(I(l[0].p17), c.p17);
    }
}

TEST(JoppdStranice, PageASumsFollowTheRecipientCode) {
    // Code 4: tax to V.1.1, employment to VI.4.1, 12.1 to no row of VI.1, 12.6 to VI.1.6.
    LinijaB l;
    l.p61 = QStringLiteral("0004");
    l.p141 = C("10");
    l.p121 = C("20");
    l.p125 = C("3");
    l.p126 = C("4");
    SumeStraneA s;
    SumirajZaStranicuA(l, s);
    EXPECT_EQ(I(s.V11), "10.00");
    // The arrays count from zero while the rows of the form count from one, so VI4[0] is row
    // VI.4.1 and VI1[5] is row VI.1.6.
    EXPECT_EQ(I(s.VI4[0]), "3.00");
    EXPECT_EQ(I(s.VI1[5]), "4.00");
    // Index 5 is left out because it holds the 4.00 checked above; the 20 in p121 must show up in
    // none of the others.
    for (int i : {0, 1, 2, 3, 4, 6})
        EXPECT_EQ(I(s.VI1[i]), "0.00") << i;
    // Code 45: the self-employed rows 41-49.
    LinijaB m;
    m.p61 = QStringLiteral("0045");
    // Five different amounts, so that two swapped rows would fail the test.
    m.p121 = C("1");
    m.p122 = C("2");
    m.p123 = C("3");
    m.p124 = C("4");
    m.p125 = C("5");
    SumeStraneA t;
    SumirajZaStranicuA(m, t);
    EXPECT_EQ(I(t.VI1[6]), "1.00");
    EXPECT_EQ(I(t.VI2[5]), "2.00");
    EXPECT_EQ(I(t.VI3[10]), "3.00");
    EXPECT_EQ(I(t.VI3[11]), "4.00");
    EXPECT_EQ(I(t.VI4[3]), "5.00");
    // The employment amount of code 45 goes to the fourth row, not to the first one that code 4
    // uses.
    EXPECT_EQ(I(t.VI4[0]), "0.00");
    // A header whose first item carries 0013 is on page B but not in the sums.
    SumeStraneA u;
    const std::vector<LinijaB> lb = IzgradiStranuB({Stavka("z", "0001", "0013")}, Uvjeti(), u);
    EXPECT_EQ(lb.size(), 1u);
    EXPECT_EQ(I(u.V1 + u.VI1[0] + u.VI3[0]), "0.00");
}

TEST(JoppdStranice, TheDesignationIsTheYearAndTheDayOfTheYear) {
    // January has 31 days, so 1 February is day 32, padded to three digits after the two of the
    // year: 14 and 032. The leap year 2016 below reaches 366.
    EXPECT_EQ(OznakaJOPPD(QDate(2014, 2, 1)), "14032");
    EXPECT_EQ(OznakaJOPPD(QDate(2016, 12, 31)), "16366");
    EXPECT_EQ(OznakaJOPPD(QDate(2014, 1, 15)), "14015");
    EXPECT_EQ(IznosXml(C("-120")), "-120.00");
    EXPECT_EQ(IznosXml(C("1234.5")), "1234.50");
    // Half a cent is rounded up to a whole one, not cut.
    EXPECT_EQ(IznosXml(C("0.005")), "0.01");
}
