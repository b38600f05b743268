// The cost-centre reports on the fixture of FiksturaIzvjestaja.h against the table worked by
// hand: balances by cost centre and account with subtotals, the cost-centre card with its
// account groups and running balance, and the overview per cost centre; ranges and one
// cost centre; an empty period.
#include "ledger/izvjestaji/KarticaMjestaTroska.h"
#include "ledger/izvjestaji/PregledPoMjestuTroska.h"
#include "ledger/izvjestaji/StanjePoMjestuTroska.h"
#include "ledger/izvjestaji/tests/FiksturaIzvjestaja.h"

using namespace izvjestajitest;
using namespace ledger::izvjestaji;

namespace {

class MjestaTroskaTest : public Fikstura {};

TEST_F(MjestaTroskaTest, BalancesByCostCentreAndAccountWithSubtotalsAndTotal) {
    StanjePoMjestuTroska s;
    EXPECT_EQ(redovi(stranica(s, filteri())), (QStringList{
                                                  "01|Uprava|94000|400,00|0,00|400,00|0,00|400,00",
                                                  "|Uprava|97500|0,00|750,00|0,00|750,00|-750,00",
                                                  "|400,00|750,00|400,00|750,00|-350,00",
                                                  "02|Prodaja|94000|250,00|0,00|250,00|0,00|250,00",
                                                  "|Prodaja|97500|0,00|1.000,00|0,00|1.000,00|-1.000,00",
                                                  "|250,00|1.000,00|250,00|1.000,00|-750,00",
                                                  "|650,00|1.750,00|650,00|1.750,00|-1.100,00",
                                              }));
    // One cost centre by code, one account: no account column, no subtotal of a single line.
    Filteri f = filteri();
    f.RasponMjestaTroska = true;
    f.OdMjestaTroska = f.DoMjestaTroska = "02";
    f.OdMjestaTroskaNaziv = f.DoMjestaTroskaNaziv = "Prodaja";
    f.RasponKonta = true;
    f.OdKonta = f.DoKonta = "94000";
    const QString html = stranica(s, f);
    EXPECT_EQ(redovi(html),
              (QStringList{"02|Prodaja|250,00|0,00|250,00|0,00|250,00", "|250,00|0,00|250,00|0,00|250,00"}));
    EXPECT_TRUE(html.contains("<tr><td><b>Mjesto troška:</b></td><td>02 Prodaja</td></tr>"));
}

TEST_F(MjestaTroskaTest, TheCostCentreCardRunsPerAccountWithinEachCostCentre) {
    KarticaMjestaTroska k;
    EXPECT_EQ(redovi(stranica(k, filteri())),
              (QStringList{
                  "Profitni centar / mjesto troška: Prodaja",
                  "Konto: 94000 Troškovi",
                  "30.09.2026.|TEM|4|Najam|250,00|0,00|250,00|0,00|250,00",
                  "|250,00|0,00||250,00",
                  "Konto: 97500 Prihodi",
                  "15.01.2026.|TEM|1|Prihod 1|0,00|1.000,00|0,00|1.000,00|-1.000,00",
                  "|0,00|1.000,00||-1.000,00",
                  "Profitni centar / mjesto troška: Uprava",
                  "Konto: 94000 Troškovi",
                  "05.03.2026.|TEM|2|Usluga|400,00|0,00|400,00|0,00|400,00",
                  "|400,00|0,00||400,00",
                  "Konto: 97500 Prihodi",
                  "10.06.2026.|TEM|3|Prihod Gama|0,00|750,00|0,00|750,00|-750,00",
                  "|0,00|750,00||-750,00",
                  "",
              }));
    // One cost centre and a range of two accounts: no title row, one running list.
    Filteri f = filteri();
    f.MjestoTroskaID = uprava;
    f.MjestoTroskaNaziv = "Uprava";
    f.RasponKonta = true;
    f.OdKonta = "94000";
    f.DoKonta = "97500";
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
