// The analytic balance on the fixture of FiksturaPocetnogPlana.h (the shipped chart) against the
// table worked by hand:
// lines per partner and analytic account, a subtotal only for a partner with two lines, the
// balances summed line by line, the zero-balance filter, one account and an empty period.
#include "ledger/izvjestaji/StanjeAnalitike.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

using namespace izvjestajitest;
using ledger::izvjestaji::StanjeAnalitike;

namespace {

class StanjeAnalitikeTest : public FiksturaPlana {
protected:
    QString ime(const QString& id) {
        return skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(id));
    }
};

TEST_F(StanjeAnalitikeTest, PartnersAndAnalyticAccountsWithSubtotalsAndTotalAsWorkedByHand) {
    // Alfa also gets a credit of 50,00 from the suppliers' account: two lines, one subtotal.
    ASSERT_EQ(temeljnica(QDate(2026, 12, 1),
                         {{"2200", "0", "50", alfa, "Odobrenje"}, {"1000", "50", "0", {}, "Odobrenje"}})
                  .size(),
              2);
    StanjeAnalitike s;
    EXPECT_EQ(redovi(stranica(s, filteri())), (QStringList{
                                                  ime(alfa) + "|1200|1.000,00|600,00|400,00|0,00|400,00",
                                                  "|2200|0,00|50,00|0,00|50,00|-50,00",
                                                  "|1.000,00|650,00|400,00|50,00|350,00",
                                                  ime(beta) + "|2200|500,00|500,00|0,00|0,00|0,00",
                                                  ime(gama) + "|1200|750,00|300,00|450,00|0,00|450,00",
                                                  "|2.250,00|1.450,00|850,00|50,00|800,00",
                                              }));
    Filteri f = filteri();
    f.Opcije["cbPrikaziSamoKadaSaldoNijeNula"] = true;
    f.RasponKonta = true;
    f.OdKonta = f.DoKonta = "1200";
    const QStringList r = redovi(stranica(s, f));
    EXPECT_EQ(r, (QStringList{ime(alfa) + "|1.000,00|600,00|400,00|0,00|400,00",
                              ime(gama) + "|750,00|300,00|450,00|0,00|450,00",
                              "|1.750,00|900,00|850,00|0,00|850,00"}));
}

// The edge vouchers of the fixture on the customers' account: Alfa 1.000 + 1 / 600,
// Gama 750 - 100 / 300 + 2; the voucher before, the one after and the other entity's do not
// count.
TEST_F(StanjeAnalitikeTest, TheYearsEdgesAStornoAndAnotherEntityAsWorkedByHand) {
    rubneTemeljnice();
    StanjeAnalitike s;
    EXPECT_EQ(redovi(stranica(s, filteri())), (QStringList{
                                                  ime(alfa) + "|1200|1.001,00|600,00|401,00|0,00|401,00",
                                                  ime(beta) + "|2200|500,00|500,00|0,00|0,00|0,00",
                                                  ime(gama) + "|1200|650,00|302,00|348,00|0,00|348,00",
                                                  "|2.151,00|1.402,00|749,00|0,00|749,00",
                                              }));
}

// Beside the fixture: Alfa 80,00 debit on 1202, an account of the kind "Analitički s mjestom
// troška" added in the chart window, which counts, and Beta 40,00 debit on the cost account 4191,
// which does not (the journal takes no partner on an account kept by cost centre, so that item
// is the bookkeeper's own statement); Beta is inactive. A due-date analysis leaves out Gama's
// payment, whose issued-invoice row has no due date.
TEST_F(StanjeAnalitikeTest, AccountKindsInactivePartnersAndABookRowWithoutADueDate) {
    dodajKonto("1202", "Kupci po mjestima troška", "Analitički s mjestom troška", "Dugovni");
    const QStringList z = temeljnica(QDate(2026, 8, 1), {{"1202", "80", "0", alfa, "Račun MT", prodaja},
                                                         {"1000", "0", "120", {}, "Protustavka"}});
    ASSERT_EQ(z.size(), 2);
    conn.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                 "MjestoTroskaID, Opis, Dugovni, Potrazni) SELECT ZaglavljeID, 3, " +
                 sql(k4191) + ", " + sql(beta) + ", " + sql(uprava) +
                 ", 'Trošak Beta', 40, 0 FROM FinancijskoStavke WHERE ID = " + sql(z[0]));
    conn.Execute("UPDATE PoslovniPartneri SET StatusNeaktivno = 1 WHERE ID = " + sql(beta));
    const QString a = ime(alfa) + "|1200|1.000,00|600,00|400,00|0,00|400,00";
    const QString a2 = "|1202|80,00|0,00|80,00|0,00|80,00";
    const QString b = ime(beta) + "|2200|500,00|500,00|0,00|0,00|0,00";
    const QString g = ime(gama) + "|1200|750,00|300,00|450,00|0,00|450,00";
    struct {
        bool samoNeaktivni, osimNeaktivnih;
        QStringList redovi;
    } const slucajevi[] = {
        {false,
         false,
         {a, a2, "|1.080,00|600,00|480,00|0,00|480,00", b, g, "|2.330,00|1.400,00|930,00|0,00|930,00"}},
        {true, false, {b, "|500,00|500,00|0,00|0,00|0,00"}},
        {false,
         true,
         {a, a2, "|1.080,00|600,00|480,00|0,00|480,00", g, "|1.830,00|900,00|930,00|0,00|930,00"}},
        {true, true, {"|0,00|0,00|0,00|0,00|0,00"}},
    };
    StanjeAnalitike s;
    for (const auto& c : slucajevi) {
        Filteri f = filteri();
        f.Opcije["cbSamoNeaktivni"] = c.samoNeaktivni;
        f.Opcije["cbSviOsimNeaktivni"] = c.osimNeaktivnih;
        EXPECT_EQ(redovi(stranica(s, f)), c.redovi) << c.samoNeaktivni << c.osimNeaktivnih;
    }
    knjiga("TfrmFinancijskoIRA", uplataGama, {-1});
    ASSERT_EQ(skalar("SELECT count(*) FROM FinancijskoIRA WHERE DatumValute IS NULL AND StavkaID = " +
                     sql(uplataGama)),
              "1");
    Filteri f = filteri();
    f.Opcije["cbAnalizaDoDatumaValute"] = true;
    f.Datumi["dtpDoDatumaValute"] = QDate(2026, 12, 31);
    EXPECT_EQ(redovi(stranica(s, f)), (QStringList{a, a2, "|1.080,00|600,00|480,00|0,00|480,00", b,
                                                   ime(gama) + "|1200|750,00|0,00|750,00|0,00|750,00",
                                                   "|2.330,00|1.100,00|1.230,00|0,00|1.230,00"}));
}

TEST_F(StanjeAnalitikeTest, TheDueDateAnalysisAndAnEmptyPeriod) {
    StanjeAnalitike s;
    Filteri f = filteri();
    f.Opcije["cbAnalizaDoDatumaValute"] = true;
    f.Datumi["dtpDoDatumaValute"] = QDate(2026, 3, 31);
    // Alfa's invoice (due 14.2.) and payment (no book row) count; Beta's invoice (due 4.4.) and
    // Gama's invoice (due 10.7.) do not.
    EXPECT_EQ(redovi(stranica(s, f)), (QStringList{
                                          ime(alfa) + "|1200|1.000,00|600,00|400,00|0,00|400,00",
                                          ime(beta) + "|2200|500,00|0,00|500,00|0,00|500,00",
                                          ime(gama) + "|1200|0,00|300,00|0,00|300,00|-300,00",
                                          "|1.500,00|900,00|900,00|300,00|600,00",
                                      }));
    // Alfa's invoice with a second issued-invoice row, also due in the bounds, still counts once
    // (the book's dialog keeps one row per item: the second is the bookkeeper's own statement).
    conn.Execute("INSERT INTO FinancijskoIRA (StavkaID, DatumDokumenta, DatumValute) VALUES (" + sql(racun1) +
                 ", '2026-01-15', '2026-03-01')");
    f.Opcije["cbAnalizaOdDatumaValute"] = true;
    f.Datumi["dtpOdDatumaValute"] = QDate(2023, 1, 1);
    EXPECT_EQ(redovi(stranica(s, f)).value(0), ime(alfa) + "|1200|1.000,00|600,00|400,00|0,00|400,00");
    f = filteri();
    f.Od = QDate(2027, 1, 1);
    f.Do = QDate(2027, 12, 31);
    EXPECT_EQ(redovi(stranica(s, f)), QStringList{"|0,00|0,00|0,00|0,00|0,00"});
}

} // namespace
