// The balances by account on the fixture of FiksturaPocetnogPlana.h (the shipped chart) against
// the table worked by hand, one document kind, an empty period, and the trial balance against the account
// cards over a generated year: every account's turnover in the balances equals its card's period totals.
#include "ledger/izvjestaji/StanjePoKontima.h"
#include "ledger/izvjestaji/KarticaKonta.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

using namespace izvjestajitest;
using ledger::izvjestaji::KarticaKonta;
using ledger::izvjestaji::StanjePoKontima;

namespace {

class StanjePoKontimaTest : public FiksturaPlana {};

TEST_F(StanjePoKontimaTest, EveryAccountWithItsTurnoverAndBalanceSideAsWorkedByHand) {
    StanjePoKontima s;
    EXPECT_EQ(redovi(stranica(s, filteri())),
              (QStringList{
                  "1|1000|Transakcijski račun|900,00|750,00|150,00|0,00",
                  "2|1200|Kupci u zemlji|1.750,00|900,00|850,00|0,00",
                  "3|1400|Pretporez 25%|100,00|0,00|100,00|0,00",
                  "4|2200|Dobavljači u zemlji|500,00|500,00|0,00|0,00",
                  "5|4191|Troškovi po mjestima troška|650,00|0,00|650,00|0,00",
                  "6|7511|Prihodi po mjestima troška|0,00|1.750,00|0,00|1.750,00",
                  "|3.900,00|3.900,00|1.750,00|1.750,00",
              }));
}

TEST_F(StanjePoKontimaTest, OneDocumentKindAndAnEmptyPeriod) {
    StanjePoKontima s;
    Filteri f = filteri();
    f.DokumentID = bi;
    EXPECT_EQ(redovi(stranica(s, f)), (QStringList{
                                          "1|1000|Transakcijski račun|900,00|500,00|400,00|0,00",
                                          "2|1200|Kupci u zemlji|0,00|900,00|0,00|900,00",
                                          "3|2200|Dobavljači u zemlji|500,00|0,00|500,00|0,00",
                                          "|1.400,00|1.400,00|900,00|900,00",
                                      }));
    f = filteri();
    f.Od = QDate(2027, 1, 1);
    f.Do = QDate(2027, 12, 31);
    EXPECT_EQ(redovi(stranica(s, f)), QStringList{"|0,00|0,00|0,00|0,00"});
}

// The edge vouchers of the fixture: the first and last days of the year and the storno count,
// the voucher before and the one after do not, nor does the other entity's.
//  1000: 900 + 2 / 750; 1200: 1.750 + 1 - 100 / 900 + 2; 7511: 0 / 1.750 + 1 - 100.
TEST_F(StanjePoKontimaTest, TheYearsEdgesAStornoAndAnotherEntityAsWorkedByHand) {
    rubneTemeljnice();
    StanjePoKontima s;
    EXPECT_EQ(redovi(stranica(s, filteri())),
              (QStringList{
                  "1|1000|Transakcijski račun|902,00|750,00|152,00|0,00",
                  "2|1200|Kupci u zemlji|1.651,00|902,00|749,00|0,00",
                  "3|1400|Pretporez 25%|100,00|0,00|100,00|0,00",
                  "4|2200|Dobavljači u zemlji|500,00|500,00|0,00|0,00",
                  "5|4191|Troškovi po mjestima troška|650,00|0,00|650,00|0,00",
                  "6|7511|Prihodi po mjestima troška|0,00|1.651,00|0,00|1.651,00",
                  "|3.803,00|3.803,00|1.651,00|1.651,00",
              }));
}

// On the old chart two accounts added without an old number and of one name (0224 and 0225
// "Nova sredstva", 70,00 and 30,00 debit against 100,00 credit on 1000 on 1.8.2026) are one row,
// first, with an empty account cell; the rest by the old numbers the bookkeeper gave the shipped
// accounts (1000: 100, 1200: 120, 1400: 140, 2200: 220, 4191: 419, 7511: 751).
//  100: 900 / 750 + 100 = 850, balance 50 debit; the others as on the new chart.
TEST_F(StanjePoKontimaTest, OnTheOldChartAccountsWithoutAnOldNumberComeFirstOneRowPerName) {
    dodajKonto("0224", "Nova sredstva", "Sintetički", "Dugovni");
    dodajKonto("0225", "Nova sredstva", "Sintetički", "Dugovni");
    stariBrojevi({{"1000", "100"},
                  {"1200", "120"},
                  {"1400", "140"},
                  {"2200", "220"},
                  {"4191", "419"},
                  {"7511", "751"}});
    ASSERT_EQ(temeljnica(QDate(2026, 8, 1), {{"0224", "70", "0", {}, "Nova"},
                                             {"0225", "30", "0", {}, "Nova"},
                                             {"1000", "0", "100", {}, "Nova"}})
                  .size(),
              3);
    StanjePoKontima s;
    Filteri f = filteri();
    f.StariKontniPlan = true;
    const QString html = stranica(s, f);
    EXPECT_EQ(redovi(html), (QStringList{
                                "1||Nova sredstva|100,00|0,00|100,00|0,00",
                                "2|100|Transakcijski račun|900,00|850,00|50,00|0,00",
                                "3|120|Kupci u zemlji|1.750,00|900,00|850,00|0,00",
                                "4|140|Pretporez 25%|100,00|0,00|100,00|0,00",
                                "5|220|Dobavljači u zemlji|500,00|500,00|0,00|0,00",
                                "6|419|Troškovi po mjestima troška|650,00|0,00|650,00|0,00",
                                "7|751|Prihodi po mjestima troška|0,00|1.750,00|0,00|1.750,00",
                                "|4.000,00|4.000,00|1.750,00|1.750,00",
                            }));
    EXPECT_TRUE(html.contains("<tr><td><b>Kontni plan:</b></td><td>stari, do 31.12.2015.</td></tr>"));
}

TEST_F(StanjePoKontimaTest, TheTrialBalanceEqualsTheSumOfTheAccountCardsOverAGeneratedYear) {
    // 600 vouchers over 2026, each a debit and a credit of the same amount on two of the six
    // accounts, written by the bookkeeper in one statement (a load the journal window would take
    // minutes to type; the two reports are compared with each other, not with a table).
    conn.Execute(
        "WITH k AS (SELECT ARRAY[" + sql(k1000) + "::uuid, " + sql(k1200) + "::uuid, " + sql(k1400) +
        "::uuid, " + sql(k2200) + "::uuid, " + sql(k4191) + "::uuid, " + sql(k7511) +
        "::uuid] AS a), z AS (INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
        "Datum, Broj) SELECT " +
        sql(ro) + ", " + sql(tem) +
        ", DATE '2026-01-01' + (g % 365), 1000 + g FROM generate_series(1, 600) g RETURNING ID, Broj) "
        "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) SELECT z.ID, "
        "x.rb, k.a[1 + ((z.Broj * x.m) % 6)], CASE WHEN x.rb = 1 THEN (z.Broj * 37 % 1000) + (z.Broj % 100) "
        "/ 100.0 ELSE 0 END, CASE WHEN x.rb = 2 THEN (z.Broj * 37 % 1000) + (z.Broj % 100) / 100.0 ELSE 0 "
        "END FROM z CROSS JOIN k CROSS JOIN (VALUES (1, 1), (2, 5)) x(rb, m)");
    StanjePoKontima s;
    QStringList bilanca;
    for (const QString& r : redovi(stranica(s, filteri()))) {
        const QStringList c = r.split('|');
        if (c.size() == 7)
            bilanca << c[1] + "|" + c[3] + "|" + c[4];
    }
    KarticaKonta k;
    Filteri f = filteri();
    f.Opcije = {{"cbIspisDugovniIznos", true}, {"cbIspisPotrazniIznos", true}};
    const QString kartice = stranica(k, f);
    QStringList zbroj;
    static const QRegularExpression konto("<b>Konto:</b> (\\d+) ");
    QStringList konta;
    for (auto m = konto.globalMatch(kartice); m.hasNext();)
        konta << m.next().captured(1);
    QStringList periodi;
    for (const QString& r : redovi(kartice))
        if (r.startsWith("U periodu:"))
            periodi << r.section('|', 1, 2);
    ASSERT_EQ(konta.size(), periodi.size());
    for (int i = 0; i < konta.size(); ++i)
        zbroj << konta[i] + "|" + periodi[i];
    EXPECT_EQ(bilanca.size(), 6);
    EXPECT_EQ(bilanca, zbroj);
    // And both balance: the whole year's debits equal its credits.
    const QStringList ukupno = redovi(stranica(s, filteri())).last().split('|');
    EXPECT_EQ(ukupno[1], ukupno[2]);
}

} // namespace
