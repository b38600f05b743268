// The open-items card on the fixture of FiksturaPocetnogPlana.h (the shipped chart): open amounts as the
// links within the period leave them, in the home and in a payment currency, the due-date analysis, one
// partner, an empty period, an invoice partly cancelled by its credit note matched through the
// ledger's closing, typed account bounds holding quote marks and backslashes, and the
// database's one definition of an item's open amount over a table of cases worked by hand.
#include "ledger/izvjestaji/OtvoreneStavke.h"
#include "funkcije/OtvoreneStavke.h"
#include "ledger/Uparivanje.h"
#include "ledger/izvjestaji/IzvodOtvorenihStavki.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

using namespace izvjestajitest;
using ledger::izvjestaji::OtvoreneStavke;

namespace {

// Rows of the table without the partner headings (their text block is checked on its own).
QStringList bezPartnera(const QString& html) {
    QStringList r;
    for (const QString& x : redovi(html))
        if (!x.startsWith("Poslovni partner:"))
            r << x;
    return r;
}

TEST(OtvorenostStavke, TheOpenAmountFollowsTheClosedAmountsAsWorkedByHand) {
    ado::TADOConnection& c = knjigovoda().conn();
    struct {
        const char *d, *p, *u, *w, *otvD, *otvP;
    } const slucajevi[] = {
        {"1000", "0", "0", "0", "1000", "0"},    // no links: wholly open
        {"1000", "0", "400", "0", "600", "0"},   // partly closed
        {"1000", "0", "150", "250", "600", "0"}, // both closed amounts count
        {"-200", "0", "150", "0", "-50", "0"},   // a reversal
        {"1000", "0", "1200", "0", "-200", "0"}, // over-closed
        {"0", "500", "0", "500", "0", "0"},      // a credit closed exactly
        {"0", "-80", "30", "0", "0", "-50"},     // a negative credit
        {"300", "0", "-10", "0", "0", "0"},      // closed amounts not above zero
        {"0", "0", "0", "0", "0", "0"},          // neither side
        {"100", "40", "0", "0", "100", "40"},    // both sides, no links
    };
    for (const auto& s : slucajevi) {
        const QString r =
            c.ExecuteScalar(QString("SELECT Dugovni::numeric(19,2) || '/' || Potrazni::numeric(19,2) "
                                    "FROM FinancijskoOtvoreniIznosi(%1, %2, %3, %4)")
                                .arg(s.d, s.p, s.u, s.w))
                .toString();
        EXPECT_EQ(r, QString("%1.00/%2.00").arg(s.otvD, s.otvP))
            << s.d << " " << s.p << " " << s.u << " " << s.w;
    }
}

class OtvoreneStavkeTest : public FiksturaPlana {};

TEST_F(OtvoreneStavkeTest, AllPartnersListTheOpenItemsWithSumsBalancesAndTheOpenTotal) {
    OtvoreneStavke k;
    const QString html = stranica(k, filteri());
    const QString t = skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(tem));
    const QString i = skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(bi));
    EXPECT_EQ(bezPartnera(html),
              (QStringList{
                  "",
                  "Konto: 1200 Kupci u zemlji",
                  "15.01.2026.|" + t + "|15.01.2026.|1|Račun 1|14.02.2026.|1.000,00|0,00|400,00|0,00",
                  "|1.000,00|0,00|400,00|0,00",
                  "|1.000,00|0,00|400,00|0,00",
                  "",
                  "Konto: 1200 Kupci u zemlji",
                  "10.06.2026.|" + t + "|10.06.2026.|3|Račun Gama|10.07.2026.|750,00|0,00|750,00|0,00",
                  "20.11.2026.|" + i + "||3|Uplata Gama||0,00|300,00|0,00|300,00",
                  "|750,00|300,00|750,00|300,00",
                  "|450,00|0,00|450,00|0,00",
                  "",
                  "Ukupan iznos otvorenosti svih poslovnih partnera:|1.150,00|300,00",
                  "|850,00",
              }));
    // Beta's items are closed wholly: no heading. Alfa's address block is escaped text.
    EXPECT_FALSE(html.contains("Beta "));
    EXPECT_TRUE(
        html.contains("<b>Poslovni partner:</b></td><td class=\"cell\" colspan=\"9\" style=\"padding-top: "
                      "10mm\">Alfa "));
}

TEST_F(OtvoreneStavkeTest, APaymentAfterThePeriodLeavesTheInvoiceWhollyOpen) {
    OtvoreneStavke k;
    Filteri f = filteri();
    f.Do = QDate(2026, 1, 31);
    const QStringList r = bezPartnera(stranica(k, f));
    ASSERT_GE(r.size(), 3);
    EXPECT_TRUE(r[2].endsWith("|1.000,00|0,00|1.000,00|0,00")) << r[2].toStdString();
    EXPECT_TRUE(r.contains("Ukupan iznos otvorenosti svih poslovnih partnera:|1.000,00|0,00"));
}

TEST_F(OtvoreneStavkeTest, InAPaymentCurrencyAmountsAreDividedByTheBooksOrTheDaysRate) {
    OtvoreneStavke k;
    Filteri f = filteri();
    uDolarima(f);
    const QStringList r = bezPartnera(stranica(k, f));
    // Alfa: the rate of 15.1. (0,90): 1.000 / 0,90 and (1.000 - 600) / 0,90. Gama: the book's
    // rate 0,75 for the invoice, the rate of 20.11. (0,80) for the payment.
    ASSERT_EQ(r.size(), 12) << r.join("\n").toStdString();
    EXPECT_TRUE(r[2].endsWith("|1.111,11|0,00|444,44|0,00")) << r[2].toStdString();
    EXPECT_TRUE(r[7].endsWith("|1.000,00|0,00|1.000,00|0,00")) << r[7].toStdString();
    EXPECT_TRUE(r[8].endsWith("|0,00|375,00|0,00|375,00")) << r[8].toStdString();
    EXPECT_EQ(r[9], "|1.000,00|375,00|1.000,00|375,00");
    EXPECT_EQ(r[10], "|625,00|0,00|625,00|0,00");
    // No grand total in a payment currency, only the empty row.
    EXPECT_EQ(r[11], "");
}

// The year's edges of FiksturaPocetnogPlana.h (rubneTemeljnice): the items of 01.01.2026 and
// 31.12.2026 are open (no links), those of 31.12.2025 and 01.01.2027 and another
// entity's are not in the period; the storno of 01.07.2026 stands open with its minus. Worked by
// hand: Alfa 1,00 + 400,00 open debit; Gama 750,00 - 100,00 = 650,00 open debit and 300,00 +
// 2,00 open credit; all partners 1.051,00 and 302,00, their difference 749,00.
TEST_F(OtvoreneStavkeTest, TheYearsEdgesAStornoAndAnotherEntity) {
    rubneTemeljnice();
    OtvoreneStavke k;
    const QString t = skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(tem));
    const QString i = skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(bi));
    EXPECT_EQ(bezPartnera(stranica(k, filteri())),
              (QStringList{
                  "",
                  "Konto: 1200 Kupci u zemlji",
                  "01.01.2026.|" + t + "||5|Prvi dan||1,00|0,00|1,00|0,00",
                  "15.01.2026.|" + t + "|15.01.2026.|1|Račun 1|14.02.2026.|1.000,00|0,00|400,00|0,00",
                  "|1.001,00|0,00|401,00|0,00",
                  "|1.001,00|0,00|401,00|0,00",
                  "",
                  "Konto: 1200 Kupci u zemlji",
                  "10.06.2026.|" + t + "|10.06.2026.|3|Račun Gama|10.07.2026.|750,00|0,00|750,00|0,00",
                  "01.07.2026.|" + t + "||6|Storno||-100,00|0,00|-100,00|0,00",
                  "20.11.2026.|" + i + "||3|Uplata Gama||0,00|300,00|0,00|300,00",
                  "31.12.2026.|" + t + "||7|Zadnji dan||0,00|2,00|0,00|2,00",
                  "|650,00|302,00|650,00|302,00",
                  "|348,00|0,00|348,00|0,00",
                  "",
                  "Ukupan iznos otvorenosti svih poslovnih partnera:|1.051,00|302,00",
                  "|749,00",
              }));
}

// Alfa's invoice of 1.000,00 is closed in two parts: 600,00 by the payment of 10.02.2026 and
// 400,00 by one of 15.03.2026. Open on the date asked, worked by hand:
//
//  period                 invoice open   payment of 10.02.   payment of 15.03.
//  01.01. - 28.02.2026        400,00      closed (0)          not in the period
//  01.01. - 31.12.2026     closed (0)     closed (0)          closed (0)
//  01.03. - 31.12.2026   not in period    not in the period   400,00 credit (its invoice lies
//                                                             before the period)
TEST_F(OtvoreneStavkeTest, AnInvoiceClosedInTwoPartsIsOpenByWhatTheLinksWithinThePeriodLeave) {
    const QStringList z = izvodBanke(QDate(2026, 3, 15), {{"1000", "400", "0", {}, "Priljev ostatka"},
                                                          {"1200", "0", "400", alfa, "Uplata ostatka"}});
    ASSERT_EQ(z.size(), 2);
    zatvori(racun1, z[1], 0, 400);
    const struct {
        QDate od, do_;
        QStringList alfa; // Alfa's item rows (the text of its item cells from the description on)
    } slucajevi[] = {
        {QDate(2026, 1, 1), QDate(2026, 2, 28), {"Račun 1|14.02.2026.|1.000,00|0,00|400,00|0,00"}},
        {QDate(2026, 1, 1), QDate(2026, 12, 31), {}},
        {QDate(2026, 3, 1), QDate(2026, 12, 31), {"Uplata ostatka||0,00|400,00|0,00|400,00"}},
    };
    for (const auto& c : slucajevi) {
        OtvoreneStavke k;
        Filteri f = filteri();
        f.Od = c.od;
        f.Do = c.do_;
        f.PartnerID = alfa;
        const QStringList r = bezPartnera(stranica(k, f));
        QStringList stavke;
        for (const QString& x : r)
            if (x.count('|') == 9)
                stavke << x.section('|', 4);
        EXPECT_EQ(stavke, c.alfa) << c.do_.toString().toStdString() << "\n" << r.join("\n").toStdString();
    }
}

// The rate row under an item shows the rate its amounts were divided by with every digit the
// book keeps (typed into the invoice's book row). Worked by hand: 750 / 7,534567 = 99,54, wholly
// open; 750 / 117,123456 = 6,40.
TEST_F(OtvoreneStavkeTest, TheRateRowShowsTheBooksRateWithEveryStoredDigit) {
    const struct {
        const char *tecaj, *prikaz, *iznos;
    } slucajevi[] = {{"7,534567", "7.534567", "99,54"}, {"117,123456", "117.123456", "6,40"}};
    for (const auto& c : slucajevi) {
        knjiga("TfrmFinancijskoIRA", racunGama, {30, "Američki dolar", "1000", c.tecaj});
        OtvoreneStavke k;
        Filteri f = filteri();
        uDolarima(f);
        f.PartnerID = gama;
        f.IspisTecaja = true;
        const QStringList r = bezPartnera(stranica(k, f));
        const qsizetype i = r.indexOf(QRegularExpression(".*\\|Račun Gama\\|.*"));
        ASSERT_GE(i, 0) << r.join("\n").toStdString();
        ASSERT_LT(i + 1, r.size());
        EXPECT_TRUE(r[i].endsWith(QString("|%1|0,00|%1|0,00").arg(c.iznos))) << r[i].toStdString();
        EXPECT_EQ(r[i + 1].toStdString(),
                  QString("|Dugovni: 750,00 EUR  Tečaj: %1").arg(c.prikaz).toStdString());
    }
}

TEST_F(OtvoreneStavkeTest, TheDueDateAnalysisKeepsItemsDueByTheDateAndThoseWithoutBookRows) {
    OtvoreneStavke k;
    Filteri f = filteri();
    f.Opcije["cbAnalizaDoDatumaValute"] = true;
    f.Datumi["dtpDatumValute"] = QDate(2026, 6, 30);
    const QString html = stranica(k, f);
    const QStringList r = bezPartnera(html);
    EXPECT_TRUE(r.contains("Ukupan iznos otvorenosti svih poslovnih partnera:|400,00|300,00"))
        << r.join("\n").toStdString();
    EXPECT_FALSE(html.contains("Račun Gama"));
    EXPECT_TRUE(html.contains("<tr><td><b>Do datuma dospjeća:</b></td><td>30.06.2026.</td></tr>"));
}

TEST_F(OtvoreneStavkeTest, OnePartnerHasNoGrandTotalAndProposesItsAddress) {
    OtvoreneStavke k;
    Filteri f = filteri();
    f.PartnerID = alfa;
    f.RasponKonta = true;
    f.OdKonta = f.DoKonta = "1200";
    f.OdKontaNaziv = f.DoKontaNaziv = "Kupci u zemlji";
    const QStringList r = bezPartnera(stranica(k, f));
    EXPECT_EQ(r.size(), 3) << r.join("\n").toStdString(); // item, sum, balance: no "Konto:" row, no total
    EXPECT_EQ(k.Primatelj(), "alfa@primjer.hr");
}

TEST_F(OtvoreneStavkeTest, AnItemWithTwoBookRowsIsListedAndCountedOnce) {
    // Alfa's invoice gets a second issued-invoice row (due 01.03.2026): it stays one item open
    // by 400,00, in the card, under the due-date analysis and in the statement. The book's dialog
    // keeps one row per item, so the second row is the bookkeeper's own statement.
    conn.Execute("INSERT INTO FinancijskoIRA (StavkaID, DatumDokumenta, DatumValute) VALUES (" + sql(racun1) +
                 ", '2026-01-15', '2026-03-01')");
    OtvoreneStavke k;
    Filteri f = filteri();
    QString html = stranica(k, f);
    EXPECT_EQ(html.count("Račun 1"), 1);
    EXPECT_TRUE(
        bezPartnera(html).contains("Ukupan iznos otvorenosti svih poslovnih partnera:|1.150,00|300,00"))
        << bezPartnera(html).join("\n").toStdString();
    f.Opcije["cbAnalizaDoDatumaValute"] = true;
    f.Datumi["dtpDatumValute"] = QDate(2026, 2, 20);
    html = stranica(k, f);
    EXPECT_EQ(html.count("Račun 1"), 1);
    EXPECT_TRUE(bezPartnera(html).contains("Ukupan iznos otvorenosti svih poslovnih partnera:|400,00|300,00"))
        << bezPartnera(html).join("\n").toStdString();
    ledger::izvjestaji::IzvodOtvorenihStavki izvod;
    Filteri jedan = filteri();
    jedan.PartnerID = alfa;
    html = stranica(izvod, jedan);
    EXPECT_EQ(html.count("Račun 1"), 1);
    EXPECT_TRUE(html.contains("<p> <b> &nbsp; Saldo &nbsp;400,00</b>&nbsp; U našu korist</p>"));
}

TEST_F(OtvoreneStavkeTest, TwoPartnersOfOneNameKeepTheirOwnItemsSumsAndStatements) {
    // A second partner of Gama's first name line (its branch in Graz, another OIB) owes 200,00
    // from 01.08.2026, a day between Gama's invoice (10.06.) and payment (20.11.). The card keeps
    // its name order and dates, so Gama's two items stand under two headings around the branch's
    // one, nothing summed across partners; each partner gets one statement with its own balance
    // (Gama 750 - 300 = 450, the other 200).
    const QString gamaNaziv = skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(gama));
    const QString drugi = id("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Mjesto, PorezniBroj) VALUES (" +
                             sql(gamaNaziv) + ", 'PJ Graz', 'Graz', '98765432109')");
    ASSERT_EQ(temeljnica(QDate(2026, 8, 1), {{"1200", "200", "0", drugi, "Račun Graz"},
                                             {"7511", "0", "200", {}, "Prihod Graz", uprava}})
                  .size(),
              2);
    OtvoreneStavke k;
    const QString html = stranica(k, filteri());
    const QStringList r = bezPartnera(html);
    EXPECT_EQ(html.count("<b>Poslovni partner:</b>"), 4) << r.join("\n").toStdString();
    EXPECT_EQ(html.count(" PJ Graz<br>"), 1) << r.join("\n").toStdString();
    EXPECT_EQ(r.count("|750,00|0,00|750,00|0,00"), 2) << r.join("\n").toStdString();
    EXPECT_EQ(r.count("|200,00|0,00|200,00|0,00"), 2) << r.join("\n").toStdString();
    EXPECT_EQ(r.count("|0,00|300,00|0,00|300,00"), 2) << r.join("\n").toStdString();
    EXPECT_FALSE(r.contains("|950,00|300,00|950,00|300,00")) << r.join("\n").toStdString();
    EXPECT_TRUE(r.contains("Ukupan iznos otvorenosti svih poslovnih partnera:|1.350,00|300,00"));
    EXPECT_TRUE(r.contains("|1.050,00"));
    ledger::izvjestaji::IzvodOtvorenihStavki izvod;
    const QString izvodi = stranica(izvod, filteri());
    EXPECT_EQ(izvodi.count("Izvod otvorenih stavki</b>"), 4);
    EXPECT_TRUE(izvodi.contains("<p> <b> &nbsp; Saldo &nbsp;450,00</b>&nbsp; U našu korist</p>"));
    EXPECT_TRUE(izvodi.contains("<p> <b> &nbsp; Saldo &nbsp;200,00</b>&nbsp; U našu korist</p>"));
    EXPECT_FALSE(izvodi.contains("Saldo &nbsp;650,00"));
}

// Beta's invoice of 100,00 is cancelled in part by a credit note of -40,00, the bookkeeper
// matching the two through the ledger's closing. Worked by hand: 100 - 40 = 60,00 stay open on
// the invoice, the credit note is closed wholly; the card and the partner's open items of the
// sales side say so alike.
TEST_F(OtvoreneStavkeTest, ACreditNoteMatchedWithItsInvoiceLeavesTheRestOpen) {
    const QStringList r5 =
        temeljnica(QDate(2026, 5, 4), {{"1200", "100", "0", beta, "Račun Beta 5"},
                                       {"7511", "0", "100", {}, "Prihod Beta 5", prodaja}});
    const QStringList r6 =
        temeljnica(QDate(2026, 5, 12), {{"1200", "-40", "0", beta, "Odobrenje Beta 6"},
                                        {"7511", "0", "-40", {}, "Umanjenje prihoda Beta 6", prodaja}});
    ASSERT_EQ(r5.size(), 2);
    ASSERT_EQ(r6.size(), 2);
    const QString racun = r5[0], odobrenje = r6[0];
    ledger::ZatvoriStavku(conn, ledger::Financijsko(), racun, odobrenje, rtl::Currency::fromInt(-40),
                          rtl::Currency());

    OtvoreneStavke k;
    Filteri f = filteri();
    f.PartnerID = beta;
    const QString html = stranica(k, f);
    const QStringList r = bezPartnera(html);
    const QStringList racuni = r.filter("|Račun Beta 5|");
    ASSERT_EQ(racuni.size(), 1) << r.join("\n").toStdString();
    EXPECT_TRUE(racuni[0].endsWith("|100,00|0,00|60,00|0,00")) << racuni[0].toStdString();
    EXPECT_FALSE(html.contains("Odobrenje Beta 6"));

    funkcije::arrFinOtvoreneStavke s;
    funkcije::DohvatiOtvoreneStavkePoslovnogPartnera(
        conn, ro, "", "", beta, QDate(2026, 1, 1), QDate(2026, 12, 31), QDate(2026, 12, 31), false, false, s);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].IznosDugovni.toSqlString(), "100.0000");
    EXPECT_EQ(s[0].IznosDugovniOtvoren.toSqlString(), "60.0000");
    EXPECT_EQ(s[0].IznosPotrazniOtvoren.toSqlString(), "0.0000");
}

// The account bounds the user types stand in the statement as text values, whatever quote marks
// or backslashes they hold and whatever the session's standard_conforming_strings: a bound no
// account equals lists nothing, and a range whose upper bound ends in a backslash still takes
// 1200 (a prefix sorts first), so the page has the fixture's whole open total.
TEST_F(OtvoreneStavkeTest, TypedAccountBoundsWithQuoteMarksAndBackslashesStayTextValues) {
    const QStringList prazno{"", "Ukupan iznos otvorenosti svih poslovnih partnera:|0,00|0,00", "|0,00"};
    const QString sve = "Ukupan iznos otvorenosti svih poslovnih partnera:|1.150,00|300,00";
    struct {
        const char *od, *do_;
        bool nadjeno;
    } const slucajevi[] = {
        {"1200' OR '1'='1", "1200' OR '1'='1", false},     {"1200\\", "1200\\", false}, {"1", "1200\\", true},
        {"1200\\' OR true --", "99\\'' OR '1'='1", false}, {"0", "99'", true},
    };
    for (const char* scs : {"on", "off"}) {
        conn.Execute(QString("SET standard_conforming_strings = ") + scs);
        for (const auto& c : slucajevi) {
            OtvoreneStavke k;
            Filteri f = filteri();
            f.RasponKonta = true;
            f.OdKonta = QString::fromUtf8(c.od);
            f.DoKonta = QString::fromUtf8(c.do_);
            const QStringList r = bezPartnera(stranica(k, f));
            if (c.nadjeno)
                EXPECT_TRUE(r.contains(sve)) << scs << " " << c.od << " " << r.join("\n").toStdString();
            else
                EXPECT_EQ(r, prazno) << scs << " " << c.od;
        }
    }
    conn.Execute("SET standard_conforming_strings = on");
}

TEST_F(OtvoreneStavkeTest, AnEmptyPeriodGivesAClearPage) {
    OtvoreneStavke k;
    Filteri f = filteri();
    f.Od = QDate(2027, 1, 1);
    f.Do = QDate(2027, 12, 31);
    const QString html = stranica(k, f);
    EXPECT_EQ(bezPartnera(html),
              (QStringList{"", "Ukupan iznos otvorenosti svih poslovnih partnera:|0,00|0,00", "|0,00"}));
    EXPECT_TRUE(html.contains("Kartica otvorenih stavki"));
}

} // namespace
