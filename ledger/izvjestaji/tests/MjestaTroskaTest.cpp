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

// Beside the fixture's items, those that count and those that do not:
//
//  date              account                        cost centre     debit   credit  counted
//  31.12.2026 18:30  94000 Troškovi                 Prodaja         10,00           yes (last day)
//  01.01.2027        94000 Troškovi                 Prodaja         20,00           no (after the period)
//  05.05.2026        94000 Troškovi                 (none)          40,00           no (no cost centre)
//  05.05.2026        91200 Kupci ("Analitički")     Uprava          80,00           no (other kind)
//  05.05.2026        96000 ("Analitički s m. t.")   Uprava          30,00           yes
//  05.05.2026        97500 Prihodi                  Uprava                  -50,00  yes (storno)
//  05.05.2026        94000 Troškovi                 Skladište (no code) 5,00        yes, sorts first
//  05.05.2026        94000, another entity          Uprava         160,00           no
//
// Uprava: 94000 400,00 D, 96000 30,00 D, 97500 750,00 - 50,00 = 700,00 P, subtotal 430,00 /
// 700,00, balance -270,00. Prodaja: 94000 250,00 + 10,00 = 260,00 D, 97500 1.000,00 P,
// subtotal 260,00 / 1.000,00, balance -740,00. Total 695,00 / 1.700,00, balance -1.005,00.
TEST_F(MjestaTroskaTest, OnlyItemsOfTheEntityThePeriodAndTheCostCentreAccountsCount) {
    const QString k96000 = konto("96000", "9600", "Troškovi po mjestu", "Analitički s mjestom troška");
    const QString skladiste =
        id("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Naziv) VALUES (" + sql(ro) + ", 'Skladište')");
    QString z = temeljnica(tem, 50, "2026-12-31 18:30");
    stavka(z, 1, k94000, {}, prodaja, "Zadnji dan", "10", "0");
    z = temeljnica(tem, 1, "2027-01-01");
    stavka(z, 1, k94000, {}, prodaja, "Iduća godina", "20", "0");
    z = temeljnica(tem, 51, "2026-05-05");
    stavka(z, 1, k94000, {}, {}, "Bez mjesta", "40", "0");
    stavka(z, 2, k91200, alfa, uprava, "Druga vrsta", "80", "0");
    stavka(z, 3, k96000, {}, uprava, "Analitički s mjestom", "30", "0");
    stavka(z, 4, k97500, {}, uprava, "Storno prihoda", "0", "-50");
    stavka(z, 5, k94000, {}, skladiste, "Skladište", "5", "0");
    const QString druga = id("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + sql("Druga " + ro) + ")");
    z = id(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) VALUES (" +
        sql(druga) + ", " + sql(tem) + ", '2026-05-05', 1)");
    stavka(z, 1, k94000, {}, uprava, "Druga organizacija", "160", "0");

    StanjePoMjestuTroska s;
    const QStringList stanje = redovi(stranica(s, filteri()));
    EXPECT_EQ(stanje, (QStringList{
                          "|Skladište|94000|5,00|0,00|5,00|0,00|5,00",
                          "01|Uprava|94000|400,00|0,00|400,00|0,00|400,00",
                          "|Uprava|96000|30,00|0,00|30,00|0,00|30,00",
                          "|Uprava|97500|0,00|700,00|0,00|700,00|-700,00",
                          "|430,00|700,00|430,00|700,00|-270,00",
                          "02|Prodaja|94000|260,00|0,00|260,00|0,00|260,00",
                          "|Prodaja|97500|0,00|1.000,00|0,00|1.000,00|-1.000,00",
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
