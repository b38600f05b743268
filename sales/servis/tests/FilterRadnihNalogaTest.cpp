// The filter expression of the work-order list from the criteria of its dialog.
#include "sales/servis/FilterRadnihNaloga.h"

#include <gtest/gtest.h>

namespace sales::servis {
namespace {

// Every case compares the whole expression, so the order of the conditions and the spacing count
// too.
TEST(FilterRadnihNaloga, FilledCriteriaJoinInTheirOrder) {
    struct Slucaj {
        const char* opis;
        KriterijiFiltera k;
        QString uvjet;
    };
    KriterijiFiltera sve;
    // Dates are given as year, month, day and come out as 'dd.mm.yyyy'; the blanks around " 12 "
    // are dropped.
    sve.odDatuma = {2026, 1, 1};
    sve.doDatuma = {2026, 12, 31};
    sve.brojNaloga = " 12 ";
    sve.predmetID = "{P}";
    sve.partnerID = "{K}";
    sve.statusID = "{S}";
    sve.otvorioID = "{D}";
    sve.naTemelju = "abc";
    // Some criteria land on columns with other names: this date gives Valuta = '03.02.2026', while
    // prioritet goes to RedniBrojDostave.
    sve.datumZavrsetka = {2026, 2, 3};
    sve.prioritet = "2";
    sve.otvoreniNalozi = true;
    sve.predvidenoDo = {2026, 3, 4};
    sve.opis = "zaslon";
    // The quote must be doubled, giving 'O''Brien', or it would end the literal early.
    sve.napomena = "O'Brien";
    KriterijiFiltera otvoreni;
    otvoreni.otvoreniNalozi = true;
    KriterijiFiltera naTemelju;
    naTemelju.naTemelju = "abc";
    // The open-orders condition ends in a blank, hence the two blanks before the next AND.
    const QList<Slucaj> slucajevi = {
        {"nothing filled", {}, ""},
        {"open orders alone", otvoreni, "StatusKnjizenjaID = Null "},
        {"a reference containing the text", naTemelju, "NaTemelju LIKE '%abc%'"},
        {"every criterion", sve,
         "Datum >= '01.01.2026' AND Datum <= '31.12.2026' AND Broj = 12 AND PredmetRadnogNalogaID = '{P}' "
         "AND "
         "PoslovniPartnerID = '{K}' AND StatusKnjizenjaID = '{S}' AND FakturiraID = '{D}' AND NaTemelju LIKE "
         "'%abc%' AND Valuta = '03.02.2026' AND RedniBrojDostave = 2 AND StatusKnjizenjaID = Null  AND "
         "DatumDopreme <= '04.03.2026' AND Opis LIKE '%zaslon%' AND Napomena LIKE '%O''Brien%'"},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(UvjetFiltera(c.k).toStdString(), c.uvjet.toStdString()) << c.opis;
}

// The number and the priority stand unquoted in the expression, so text that is not wholly a
// number must throw; "2)" shows that a leading digit is not enough.
TEST(FilterRadnihNaloga, ANumberThatIsNoNumberIsRefused) {
    for (const char* tekst : {"1 OR 1=1", "abc", "2)"}) {
        KriterijiFiltera broj;
        broj.brojNaloga = tekst;
        EXPECT_THROW(UvjetFiltera(broj), std::invalid_argument) << tekst;
        KriterijiFiltera prioritet;
        prioritet.prioritet = tekst;
        EXPECT_THROW(UvjetFiltera(prioritet), std::invalid_argument) << tekst;
    }
}

} // namespace
} // namespace sales::servis
