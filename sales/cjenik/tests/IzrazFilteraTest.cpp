// The document filter's expression: the conditions of the filled fields, and what the header
// list makes of them.
#include "sales/cjenik/IzrazFiltera.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales::cjenik;

// The whole text is compared, so the order of the conditions and every space count. Each case
// fills a fresh set of fields.
TEST(IzrazFiltera, ConditionsOfTheFilledFields) {
    const struct {
        const char* opis;
        std::function<void(UvjetiFiltera&)> postavi;
        const char* izraz;
    } slucajevi[] = {
        {"nothing filled", [](UvjetiFiltera&) {}, ""},
        {"only a partner", [](UvjetiFiltera& u) { u.poslovniPartnerID = "{AB-1}"; },
         "PoslovniPartnerID = '{AB-1}'"},
        {"period, number and a quoted text",
         [](UvjetiFiltera& u) {
             // Dates are written day first and without quotes, the number loses its surrounding
             // blanks, and each quote inside the text is doubled so that it does not end the
             // literal.
             u.odDatuma = QDate(2026, 1, 1);
             u.doDatuma = QDate(2026, 3, 31);
             u.broj = " 15 ";
             u.naTemelju = "Ugovor 'A'";
         },
         "Datum >= 01.01.2026 AND Datum <= 31.03.2026 AND Broj = 15 AND NaTemelju LIKE '%Ugovor ''A''%'"},
        {"without status together with a status",
         [](UvjetiFiltera& u) {
             // The two conditions are simply joined, although no row can meet both; the next test
             // shows the empty result.
             u.statusID = "S";
             u.bezStatusa = true;
         },
         "StatusKnjizenjaID = 'S' AND StatusKnjizenjaID = NULL"},
        {"fiscal number and fiscalized",
         [](UvjetiFiltera& u) {
             // Both fields ask for Zakljucen = 1, and the repetition is kept.
             u.fiskalniBroj = "7";
             u.fiskalizirani = true;
         },
         "Zakljucen = 1 AND FiskalniBroj = 7 AND Zakljucen = 1"},
        {"POS descriptions count only with the POS groups shown",
         [](UvjetiFiltera& u) { u.opisPos[3] = "123"; }, ""},
        {"POS: description and all payment methods",
         [](UvjetiFiltera& u) {
             // The index starts at 0 and the column names at 1, so opisPos[3] becomes Opis4. With
             // all payment methods ticked, none of them adds a condition.
             u.posVidljiv = true;
             u.opisPos[3] = "123";
         },
         "Opis4 LIKE '%123%'"},
        {"POS: cash unticked and nothing else",
         [](UvjetiFiltera& u) {
             // Unticking one method demands conditions on the five others. With no condition
             // before them, the text starts with " AND".
             u.posVidljiv = true;
             u.placanja[0] = false;
         },
         " AND Kartice  <> 0 \r\n AND IznosNaDokument <> 0 \r\n AND Kredit   <> 0 \r\n AND Odgoda   <> 0 \r\n"
         " AND Ostalo   <> 0 \r\n"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        UvjetiFiltera u;
        s.postavi(u);
        EXPECT_EQ(IzrazFiltera(u), QString::fromUtf8(s.izraz));
    }
}

TEST(IzrazFiltera, TheHeaderListAppliesIt) {
    ado::TADOQuery q;
    q.SetConnection(&testsupport::connMain());
    // The rows are given in the query itself, so no table has to be filled. The CAST gives the
    // status column its type, as its first value is NULL.
    q.SQL.SetText("SELECT * FROM (VALUES (1, DATE '2026-01-10', CAST(NULL AS text), 'Ugovor ''A'' 3'), "
                  "(2, DATE '2026-02-10', 'S', 'narudžba'), (3, DATE '2026-05-01', NULL, 'ugovor ''a''')) "
                  "AS t(Broj, Datum, StatusKnjizenjaID, NaTemelju) ORDER BY Broj");
    q.Open();
    const auto brojevi = [&q](const UvjetiFiltera& u) {
        // Each call replaces the previous filter on the open query, then walks the rows from the
        // first one that still matches.
        q.SetFilter(IzrazFiltera(u));
        q.SetFiltered(true);
        QList<int> l;
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("Broj").AsInteger();
        return l;
    };
    UvjetiFiltera u;
    // Rows 1 and 3 both contain the text, whatever the case of its letters; the end date removes
    // row 3, dated 1 May.
    u.doDatuma = QDate(2026, 3, 31);
    u.naTemelju = "ugovor 'a'";
    EXPECT_EQ(brojevi(u), QList<int>{1});
    UvjetiFiltera s;
    s.statusID = "S";
    EXPECT_EQ(brojevi(s), QList<int>{2});
    // Row 2 has status S but cannot also satisfy the comparison with NULL, so nothing remains.
    s.bezStatusa = true;
    EXPECT_TRUE(brojevi(s).isEmpty());
    // The leading " AND" of an unticked payment method cannot be applied.
    UvjetiFiltera pos;
    pos.posVidljiv = true;
    pos.placanja[0] = false;
    // Both calls stand inside the check, so it does not matter which of them rejects the text.
    EXPECT_ANY_THROW({
        q.SetFilter(IzrazFiltera(pos));
        q.SetFiltered(true);
    });
}
