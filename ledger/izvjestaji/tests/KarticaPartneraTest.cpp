// The partner card on the fixture of FiksturaPocetnogPlana.h (the shipped chart) against the table worked by
// hand: running totals and balances per account and partner, the grand total, one partner with its address
// proposed, a debit condition, the due-date analysis and the payment currency.
#include "ledger/izvjestaji/KarticaPartnera.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

using namespace izvjestajitest;
using ledger::izvjestaji::KarticaPartnera;

namespace {

class KarticaPartneraTest : public FiksturaPlana {
protected:
    Filteri kartica() const {
        Filteri f = filteri();
        f.Opcije["cbIspisUkupnoNaKraju"] = true;
        return f;
    }
    QString dok(const QString& id) {
        return skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(id));
    }
    static QStringList bezPartnera(const QString& html) {
        QStringList r;
        for (const QString& x : redovi(html))
            if (!x.startsWith("Poslovni partner:") && !x.isEmpty())
                r << x;
        return r;
    }
};

TEST_F(KarticaPartneraTest, EveryPartnersItemsWithRunningBalanceSubtotalsAndTheGrandTotal) {
    KarticaPartnera k;
    const QString t = dok(tem), i = dok(bi);
    EXPECT_EQ(
        bezPartnera(stranica(k, kartica())),
        (QStringList{
            "Konto: 1200 Kupci u zemlji",
            "15.01.2026.|" + t + "|15.01.2026.|1|14.02.2026.|Račun 1|1.000,00|0,00|1.000,00|0,00|1.000,00",
            "10.02.2026.|" + i + "||1||Uplata Alfa|0,00|600,00|1.000,00|600,00|400,00",
            "|1.000,00|600,00|400,00",
            "Konto: 2200 Dobavljači u zemlji",
            "05.03.2026.|" + t + "|05.03.2026.|2|04.04.2026.|Račun Beta|0,00|500,00|0,00|500,00|-500,00",
            "01.04.2026.|" + i + "||2||Plaćanje Beta|500,00|0,00|500,00|500,00|0,00",
            "|500,00|500,00|0,00",
            "Konto: 1200 Kupci u zemlji",
            "10.06.2026.|" + t + "|10.06.2026.|3|10.07.2026.|Račun Gama|750,00|0,00|750,00|0,00|750,00",
            "20.11.2026.|" + i + "||3||Uplata Gama|0,00|300,00|750,00|300,00|450,00",
            "|750,00|300,00|450,00",
            "UKUPNO ZA SVE:|2.250,00|1.400,00|850,00",
        }));
}

TEST_F(KarticaPartneraTest, OnePartnerWithADebitConditionAndItsAddressProposed) {
    KarticaPartnera k;
    Filteri f = kartica();
    f.PartnerID = alfa;
    f.PartnerNaziv = skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(alfa));
    f.Dugovni = {true, ">", 100};
    const QString html = stranica(k, f);
    EXPECT_EQ(bezPartnera(html),
              (QStringList{
                  "Konto: 1200 Kupci u zemlji",
                  "15.01.2026.|" + dok(tem) +
                      "|15.01.2026.|1|14.02.2026.|Račun 1|1.000,00|0,00|1.000,00|0,00|1.000,00",
                  "|1.000,00|0,00|1.000,00",
              }));
    EXPECT_TRUE(
        html.contains("<b>Poslovni partner:</b></td><td style=\"vertical-align: top\">" + f.PartnerNaziv));
    EXPECT_EQ(k.Primatelj(), "alfa@primjer.hr");
}

TEST_F(KarticaPartneraTest, OnePartnersWholeBlockStandsInTheParameters) {
    conn.Execute("UPDATE PoslovniPartneri SET Adresa = 'Ilica 1', PorezniBroj = '12345678901', Telefon = "
                 "'01 234 567' WHERE ID = " +
                 sql(alfa));
    KarticaPartnera k;
    Filteri f = kartica();
    f.PartnerID = alfa;
    f.PartnerNaziv = skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(alfa));
    const QString html = stranica(k, f);
    const QString parametri = html.left(html.indexOf("<div>&nbsp;</div>"));
    EXPECT_TRUE(parametri.contains("<b>Poslovni partner:</b></td><td style=\"vertical-align: top\">" +
                                   f.PartnerNaziv +
                                   " <br>Ilica 1  <br>OIB: 12345678901 <br> Telefon: "
                                   "01 234 567</td></tr>"))
        << parametri.toStdString();
}

TEST_F(KarticaPartneraTest, TheDueDateAnalysisAndThePaymentCurrency) {
    KarticaPartnera k;
    Filteri f = kartica();
    f.Opcije["cbAnalizaDoDatumaValute"] = true;
    f.Datumi["dtpDatumValute"] = QDate(2026, 3, 31);
    EXPECT_TRUE(bezPartnera(stranica(k, f)).contains("UKUPNO ZA SVE:|1.500,00|900,00|600,00"));

    f = kartica();
    uDolarima(f);
    f.PartnerID = gama;
    f.IspisTecaja = true;
    const QStringList r = bezPartnera(stranica(k, f));
    // The invoice at the book's 0,75, the payment at the rate of 1.11. (0,80).
    ASSERT_EQ(r.size(), 6) << r.join("\n").toStdString();
    EXPECT_TRUE(r[1].endsWith("|1.000,00|0,00|1.000,00|0,00|1.000,00")) << r[1].toStdString();
    EXPECT_EQ(r[2], "|Dugovni: 750,00 EUR  Tečaj: 0.75");
    EXPECT_TRUE(r[3].endsWith("|0,00|375,00|1.000,00|375,00|625,00")) << r[3].toStdString();
    EXPECT_EQ(r[5], "|1.000,00|375,00|625,00");
}

TEST_F(KarticaPartneraTest, ABooksRateIsShownWithAllItsDecimals) {
    knjiga("TfrmFinancijskoIRA", racunGama, {30, "Američki dolar", "1000", "0,753456"});
    KarticaPartnera k;
    Filteri f = kartica();
    uDolarima(f);
    f.PartnerID = gama;
    f.IspisTecaja = true;
    const QStringList r = bezPartnera(stranica(k, f));
    // 750 / 0,753456 = 995,41.
    ASSERT_GE(r.size(), 3) << r.join("\n").toStdString();
    EXPECT_TRUE(r[1].endsWith("|995,41|0,00|995,41|0,00|995,41")) << r[1].toStdString();
    EXPECT_EQ(r[2], "|Dugovni: 750,00 EUR  Tečaj: 0.753456");
}

// "Ispiši podatke o otvorenosti": each item's open debit and credit as they stand after its
// links, a blank for nothing open. Worked by hand: Alfa's invoice 1.000,00 less the 600,00 paid
// leaves 400,00, the payment is closed; Beta's pair is closed wholly; Gama's invoice (750,00) and
// payment (300,00) have no link. In USD Gama's open amounts go at their rates like the amounts:
// 750 / 0,75 = 1.000,00 and 300 / 0,80 = 375,00.
TEST_F(KarticaPartneraTest, TheOpenAmountsOfEachItemStandBesideItsBalance) {
    KarticaPartnera k;
    Filteri f = kartica();
    f.Opcije["cbOtvoreno"] = true;
    const QString t = dok(tem), i = dok(bi);
    EXPECT_EQ(
        bezPartnera(stranica(k, f)),
        (QStringList{
            "Konto: 1200 Kupci u zemlji",
            "15.01.2026.|" + t +
                "|15.01.2026.|1|14.02.2026.|Račun 1|1.000,00|0,00|1.000,00|0,00|1.000,00|400,00|",
            "10.02.2026.|" + i + "||1||Uplata Alfa|0,00|600,00|1.000,00|600,00|400,00||",
            "|1.000,00|600,00|400,00|",
            "Konto: 2200 Dobavljači u zemlji",
            "05.03.2026.|" + t + "|05.03.2026.|2|04.04.2026.|Račun Beta|0,00|500,00|0,00|500,00|-500,00||",
            "01.04.2026.|" + i + "||2||Plaćanje Beta|500,00|0,00|500,00|500,00|0,00||",
            "|500,00|500,00|0,00|",
            "Konto: 1200 Kupci u zemlji",
            "10.06.2026.|" + t +
                "|10.06.2026.|3|10.07.2026.|Račun Gama|750,00|0,00|750,00|0,00|750,00|750,00|",
            "20.11.2026.|" + i + "||3||Uplata Gama|0,00|300,00|750,00|300,00|450,00||300,00",
            "|750,00|300,00|450,00|",
            "UKUPNO ZA SVE:|2.250,00|1.400,00|850,00|",
        }));
    uDolarima(f);
    f.PartnerID = gama;
    const QStringList r = bezPartnera(stranica(k, f));
    ASSERT_EQ(r.size(), 4) << r.join("\n").toStdString();
    EXPECT_TRUE(r[1].endsWith("|Račun Gama|1.000,00|0,00|1.000,00|0,00|1.000,00|1.000,00|"))
        << r[1].toStdString();
    EXPECT_TRUE(r[2].endsWith("|Uplata Gama|0,00|375,00|1.000,00|375,00|625,00||375,00"))
        << r[2].toStdString();
}

// The year's edges of FiksturaPocetnogPlana.h (rubneTemeljnice) beside the fixture: 01.01.2026
// and 31.12.2026 count, 31.12.2025 and 01.01.2027 do not, the storno of
// 01.07.2026 lowers Gama's debit, another entity's 55,00 to Alfa stays out. Worked by hand:
//
//  partner  item      debit     credit   running D  running P  balance
//  Alfa     TEM 5         1,00                1,00       0,00      1,00
//           TEM 1     1.000,00            1.001,00       0,00  1.001,00
//           BI 1                 600,00   1.001,00     600,00    401,00
//  Beta     as in the fixture: 500,00 / 500,00 / 0,00
//  Gama     TEM 3       750,00              750,00       0,00    750,00
//           TEM 6      -100,00              650,00       0,00    650,00
//           BI 3                 300,00     650,00     300,00    350,00
//           TEM 7                  2,00     650,00     302,00    348,00
//  all      2.151,00 / 1.402,00 / 749,00
//
// In USD Gama's items go at the book's 0,75 (the invoice) and at the day's rate (0,90 on
// 01.07., 0,80 from 01.11.): 1.000,00; -100 / 0,90 = -111,1111; 375,00; 2,50; so the running
// debit 888,89, the credit 377,50 and the balance 511,39, nothing added to the grand total.
TEST_F(KarticaPartneraTest, TheYearsEdgesAStornoAndAnotherEntityInTheHomeAndAPaymentCurrency) {
    rubneTemeljnice();
    KarticaPartnera k;
    const QString t = dok(tem), i = dok(bi);
    EXPECT_EQ(
        bezPartnera(stranica(k, kartica())),
        (QStringList{
            "Konto: 1200 Kupci u zemlji",
            "01.01.2026.|" + t + "||5||Prvi dan|1,00|0,00|1,00|0,00|1,00",
            "15.01.2026.|" + t + "|15.01.2026.|1|14.02.2026.|Račun 1|1.000,00|0,00|1.001,00|0,00|1.001,00",
            "10.02.2026.|" + i + "||1||Uplata Alfa|0,00|600,00|1.001,00|600,00|401,00",
            "|1.001,00|600,00|401,00",
            "Konto: 2200 Dobavljači u zemlji",
            "05.03.2026.|" + t + "|05.03.2026.|2|04.04.2026.|Račun Beta|0,00|500,00|0,00|500,00|-500,00",
            "01.04.2026.|" + i + "||2||Plaćanje Beta|500,00|0,00|500,00|500,00|0,00",
            "|500,00|500,00|0,00",
            "Konto: 1200 Kupci u zemlji",
            "10.06.2026.|" + t + "|10.06.2026.|3|10.07.2026.|Račun Gama|750,00|0,00|750,00|0,00|750,00",
            "01.07.2026.|" + t + "||6||Storno|-100,00|0,00|650,00|0,00|650,00",
            "20.11.2026.|" + i + "||3||Uplata Gama|0,00|300,00|650,00|300,00|350,00",
            "31.12.2026.|" + t + "||7||Zadnji dan|0,00|2,00|650,00|302,00|348,00",
            "|650,00|302,00|348,00",
            "UKUPNO ZA SVE:|2.151,00|1.402,00|749,00",
        }));

    Filteri f = kartica();
    uDolarima(f);
    const QStringList r = bezPartnera(stranica(k, f));
    const qsizetype g = r.lastIndexOf("Konto: 1200 Kupci u zemlji");
    ASSERT_GE(g, 0) << r.join("\n").toStdString();
    EXPECT_EQ(
        r.mid(g + 1),
        (QStringList{
            "10.06.2026.|" + t + "|10.06.2026.|3|10.07.2026.|Račun Gama|1.000,00|0,00|1.000,00|0,00|1.000,00",
            "01.07.2026.|" + t + "||6||Storno|-111,11|0,00|888,89|0,00|888,89",
            "20.11.2026.|" + i + "||3||Uplata Gama|0,00|375,00|888,89|375,00|513,89",
            "31.12.2026.|" + t + "||7||Zadnji dan|0,00|2,50|888,89|377,50|511,39",
            "|888,89|377,50|511,39",
            "UKUPNO ZA SVE:|0,00|0,00|0,00",
        }))
        << r.join("\n").toStdString();
}

// The rate row shows the rate the amounts were divided by, every digit the book keeps (six
// decimals), not a rounded one. Worked by hand: 750 / 7,534567 = 99,54; 750 / 117,123456 = 6,40;
// 750 / 1,5 = 500,00.
TEST_F(KarticaPartneraTest, TheRateRowShowsTheBooksRateWithEveryStoredDigit) {
    const struct {
        const char *tecaj, *prikaz, *iznos;
    } slucajevi[] = {
        {"7,534567", "7.534567", "99,54"},
        {"117,123456", "117.123456", "6,40"},
        {"1,5", "1.5", "500,00"},
    };
    for (const auto& c : slucajevi) {
        knjiga("TfrmFinancijskoIRA", racunGama, {30, "Američki dolar", "1000", c.tecaj});
        KarticaPartnera k;
        Filteri f = kartica();
        uDolarima(f);
        f.PartnerID = gama;
        f.IspisTecaja = true;
        const QStringList r = bezPartnera(stranica(k, f));
        ASSERT_GE(r.size(), 3) << r.join("\n").toStdString();
        EXPECT_TRUE(r[1].contains(QString("|Račun Gama|%1|0,00|").arg(c.iznos))) << r[1].toStdString();
        EXPECT_EQ(r[2].toStdString(), QString("|Dugovni: 750,00 EUR  Tečaj: %1").arg(c.prikaz).toStdString());
    }
}

TEST_F(KarticaPartneraTest, AnEmptyPeriodGivesAClearPage) {
    KarticaPartnera k;
    Filteri f = kartica();
    f.Od = QDate(2027, 1, 1);
    f.Do = QDate(2027, 12, 31);
    const QString html = stranica(k, f);
    EXPECT_EQ(bezPartnera(html), QStringList{"UKUPNO ZA SVE:|0,00|0,00|0,00"});
    // The page title as the system has it, the entity's header with the report's name.
    EXPECT_TRUE(
        html.contains(QRegularExpression("<title>\\r?\\nFinancijsko knjigovodstvo - Kartica poslovnih "
                                         "partera\\r?\\n</title>")))
        << html.left(600).toStdString();
    EXPECT_TRUE(html.contains("<h1>Financijsko knjigovodstvo: Kartica poslovnih partnera</h1>"));
}

} // namespace
