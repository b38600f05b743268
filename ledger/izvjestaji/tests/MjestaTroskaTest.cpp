// The cost-centre reports on the fixture of FiksturaPocetnogPlana.h (the shipped chart) against the table
// worked by hand: balances by cost centre and account with subtotals, the cost-centre card with its account
// groups and running balance, and the overview per cost centre; ranges and one cost centre; an empty period.
#include "ledger/izvjestaji/KarticaMjestaTroska.h"
#include "ledger/izvjestaji/PregledPoMjestuTroska.h"
#include "ledger/izvjestaji/StanjePoMjestuTroska.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

using namespace izvjestajitest;
using namespace ledger::izvjestaji;

namespace {

class MjestaTroskaTest : public FiksturaPlana {};

TEST_F(MjestaTroskaTest, BalancesByCostCentreAndAccountWithSubtotalsAndTotal) {
    StanjePoMjestuTroska s;
    EXPECT_EQ(redovi(stranica(s, filteri())), (QStringList{
                                                  "01|Uprava|4191|400,00|0,00|400,00|0,00|400,00",
                                                  "|Uprava|7511|0,00|750,00|0,00|750,00|-750,00",
                                                  "|400,00|750,00|400,00|750,00|-350,00",
                                                  "02|Prodaja|4191|250,00|0,00|250,00|0,00|250,00",
                                                  "|Prodaja|7511|0,00|1.000,00|0,00|1.000,00|-1.000,00",
                                                  "|250,00|1.000,00|250,00|1.000,00|-750,00",
                                                  "|650,00|1.750,00|650,00|1.750,00|-1.100,00",
                                              }));
    // One cost centre by code, one account: no account column, no subtotal of a single line.
    Filteri f = filteri();
    f.RasponMjestaTroska = true;
    f.OdMjestaTroska = f.DoMjestaTroska = "02";
    f.OdMjestaTroskaNaziv = f.DoMjestaTroskaNaziv = "Prodaja";
    f.RasponKonta = true;
    f.OdKonta = f.DoKonta = "4191";
    const QString html = stranica(s, f);
    EXPECT_EQ(redovi(html),
              (QStringList{"02|Prodaja|250,00|0,00|250,00|0,00|250,00", "|250,00|0,00|250,00|0,00|250,00"}));
    EXPECT_TRUE(html.contains("<tr><td><b>Mjesto troška:</b></td><td>02 Prodaja</td></tr>"));
}

// Beside the fixture's items, those that count and those that do not (the journal takes no
// item of an account kept by cost centre without one, nor a cost centre on another kind):
//
//  date        account                                 cost centre          debit   credit  counted
//  31.12.2026  4191 ("Mjesto troška")                  Prodaja              10,00           yes (last day)
//  01.01.2027  4191                                    Prodaja              20,00           no (after the
//  period) 05.05.2026  4192 ("Analitički s mjestom troška")    Uprava               30,00           yes
//  05.05.2026  7511 ("Mjesto troška")                  Uprava                       -50,00  yes (storno)
//  05.05.2026  4191                                    Skladište (no code)   5,00           yes, sorts first
//  05.05.2026  4191, another entity                    its Uprava          160,00           no
//
// Uprava: 4191 400,00 D, 4192 30,00 D, 7511 750,00 - 50,00 = 700,00 P, subtotal 430,00 /
// 700,00, balance -270,00. Prodaja: 4191 250,00 + 10,00 = 260,00 D, 7511 1.000,00 P,
// subtotal 260,00 / 1.000,00, balance -740,00. Total 695,00 / 1.700,00, balance -1.005,00.
TEST_F(MjestaTroskaTest, OnlyItemsOfTheEntityThePeriodAndTheCostCentreAccountsCount) {
    dodajKonto("4192", "Troškovi po mjestu i partneru", "Analitički s mjestom troška", "Dugovni");
    const QString skladiste = mjestoTroska(ro, {}, "Skladište");
    ASSERT_EQ(temeljnica(QDate(2026, 12, 31), {{"4191", "10", "0", {}, "Zadnji dan", prodaja}}).size(), 1);
    ASSERT_EQ(temeljnica(QDate(2027, 1, 1), {{"4191", "20", "0", {}, "Iduća godina", prodaja}}).size(), 1);
    ASSERT_EQ(temeljnica(QDate(2026, 5, 5), {{"4192", "30", "0", alfa, "Analitički s mjestom", uprava},
                                             {"7511", "0", "-50", {}, "Storno prihoda", uprava},
                                             {"4191", "5", "0", {}, "Skladište", skladiste}})
                  .size(),
              3);
    const QString druga = id("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + sql("Druga " + ro) + ")");
    const QString njenaUprava = mjestoTroska(druga, "01", "Uprava");
    ASSERT_EQ(unesi(druga, "TEM", "Temeljnica", QDate(2026, 5, 5),
                    {{"4191", "160", "0", {}, "Druga organizacija", njenaUprava}})
                  .size(),
              1);

    StanjePoMjestuTroska s;
    const QStringList stanje = redovi(stranica(s, filteri()));
    EXPECT_EQ(stanje, (QStringList{
                          "|Skladište|4191|5,00|0,00|5,00|0,00|5,00",
                          "01|Uprava|4191|400,00|0,00|400,00|0,00|400,00",
                          "|Uprava|4192|30,00|0,00|30,00|0,00|30,00",
                          "|Uprava|7511|0,00|700,00|0,00|700,00|-700,00",
                          "|430,00|700,00|430,00|700,00|-270,00",
                          "02|Prodaja|4191|260,00|0,00|260,00|0,00|260,00",
                          "|Prodaja|7511|0,00|1.000,00|0,00|1.000,00|-1.000,00",
                          "|260,00|1.000,00|260,00|1.000,00|-740,00",
                          "|695,00|1.700,00|695,00|1.700,00|-1.005,00",
                      }))
        << stanje.join("\n").toStdString();
    PregledPoMjestuTroska p;
    const QStringList pregled = redovi(stranica(p, filteri()));
    EXPECT_EQ(pregled, (QStringList{
                           "|Skladište|5,00|0,00|5,00|0,00|5,00",
                           "01|Uprava|430,00|700,00|0,00|270,00|-270,00",
                           "02|Prodaja|260,00|1.000,00|0,00|740,00|-740,00",
                           "",
                       }))
        << pregled.join("\n").toStdString();
}

TEST_F(MjestaTroskaTest, TheCostCentreCardRunsPerAccountWithinEachCostCentre) {
    KarticaMjestaTroska k;
    EXPECT_EQ(redovi(stranica(k, filteri())),
              (QStringList{
                  "Profitni centar / mjesto troška: Prodaja",
                  "Konto: 4191 Troškovi po mjestima troška",
                  "30.09.2026.|TEM|4|Najam|250,00|0,00|250,00|0,00|250,00",
                  "|250,00|0,00||250,00",
                  "Konto: 7511 Prihodi po mjestima troška",
                  "15.01.2026.|TEM|1|Prihod 1|0,00|1.000,00|0,00|1.000,00|-1.000,00",
                  "|0,00|1.000,00||-1.000,00",
                  "Profitni centar / mjesto troška: Uprava",
                  "Konto: 4191 Troškovi po mjestima troška",
                  "05.03.2026.|TEM|2|Usluga|400,00|0,00|400,00|0,00|400,00",
                  "|400,00|0,00||400,00",
                  "Konto: 7511 Prihodi po mjestima troška",
                  "10.06.2026.|TEM|3|Prihod Gama|0,00|750,00|0,00|750,00|-750,00",
                  "|0,00|750,00||-750,00",
                  "",
              }));
    // One cost centre and a range of two accounts: no title row, one running list.
    Filteri f = filteri();
    f.MjestoTroskaID = uprava;
    f.MjestoTroskaNaziv = "Uprava";
    f.RasponKonta = true;
    f.OdKonta = "4191";
    f.DoKonta = "7511";
    const QString html = stranica(k, f);
    EXPECT_EQ(redovi(html), (QStringList{
                                "05.03.2026.|TEM|2|Usluga|400,00|0,00|400,00|0,00|400,00",
                                "10.06.2026.|TEM|3|Prihod Gama|0,00|750,00|400,00|750,00|-350,00",
                                "|400,00|750,00||-350,00",
                                "",
                            }));
    EXPECT_TRUE(html.contains("<tr><td><b>Profitni centar / mjesto troška:</b></td><td>Uprava</td></tr>"));
}

TEST_F(MjestaTroskaTest, TheOverviewGivesOneRowPerCostCentreAndAnEmptyPeriodNone) {
    PregledPoMjestuTroska p;
    EXPECT_EQ(redovi(stranica(p, filteri())), (QStringList{
                                                  "01|Uprava|400,00|750,00|0,00|350,00|-350,00",
                                                  "02|Prodaja|250,00|1.000,00|0,00|750,00|-750,00",
                                                  "",
                                              }));
    // A range of two cost centres names both bounds in the parameter block.
    Filteri raspon = filteri();
    raspon.RasponMjestaTroska = true;
    raspon.OdMjestaTroska = "01";
    raspon.OdMjestaTroskaNaziv = "Uprava";
    raspon.DoMjestaTroska = "02";
    raspon.DoMjestaTroskaNaziv = "Prodaja";
    const QString html = stranica(p, raspon);
    EXPECT_TRUE(html.contains("<tr><td><b>Od mjesta troška:</b></td><td>01 Uprava</td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Do mjesta troška:</b></td><td>02 Prodaja</td></tr>"));
    Filteri f = filteri();
    f.Od = QDate(2027, 1, 1);
    f.Do = QDate(2027, 12, 31);
    EXPECT_EQ(redovi(stranica(p, f)), QStringList{""});
    StanjePoMjestuTroska s;
    EXPECT_EQ(redovi(stranica(s, f)), QStringList{"|0,00|0,00|0,00|0,00|0,00"});
}

} // namespace
