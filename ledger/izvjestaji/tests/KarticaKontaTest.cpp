// The account card on the fixture of FiksturaPocetnogPlana.h (the shipped chart), its figures
// against the table worked by hand there, and the report form as the bookkeeper uses it: its checks, its
// defaults and a run through "Prikaži".
#include "ledger/izvjestaji/KarticaKonta.h"
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/izvjestaji/Modul.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace izvjestajitest;
using ledger::izvjestaji::KarticaKonta;

namespace {

// The old chart's numbers the bookkeeper gave the shipped accounts in the chart window, as a
// company that kept the old chart before 2016 does: 1000 100, 1200 and 1210 120, 1400 140, 2200
// 220, 4191 419, 7511 751.
class KarticaKontaTest : public FiksturaPlana {
protected:
    void SetUp() override {
        FiksturaPlana::SetUp();
        stariBrojevi({{"1000", "100"},
                      {"1200", "120"},
                      {"1210", "120"},
                      {"1400", "140"},
                      {"2200", "220"},
                      {"4191", "419"},
                      {"7511", "751"}});
    }
    Filteri kartica(bool dugovni = true, bool potrazni = true) const {
        Filteri f = filteri();
        f.Opcije = {
            {"cbIspisDugovniIznos", dugovni}, {"cbIspisPotrazniIznos", potrazni}, {"cbBrojRedova", true}};
        return f;
    }
    Filteri jedanKonto(Filteri f, const QString& broj, const QString& naziv) const {
        f.RasponKonta = true;
        f.OdKonta = f.DoKonta = broj;
        f.OdKontaNaziv = f.DoKontaNaziv = naziv;
        return f;
    }
    QString naziv(const QString& id) const {
        return testsupport::connOwner()
            .ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(id))
            .toString();
    }
};

TEST_F(KarticaKontaTest, OneAccountShowsOpeningRunningBalanceAndTotalsAsWorkedByHand) {
    KarticaKonta k;
    const QString html = stranica(k, jedanKonto(kartica(), "1200", "Kupci u zemlji"));
    const QString a = naziv(alfa), g = naziv(gama);
    EXPECT_EQ(redovi(html), (QStringList{
                                "DONOS:|200,00|0,00|200,00",
                                "15.01.2026.|TEM|1|" + a + "|Račun 1|1.000,00|0,00|1.000,00|0,00|1.000,00",
                                "10.02.2026.|BI|1|" + a + "|Uplata Alfa|0,00|600,00|1.000,00|600,00|400,00",
                                "10.06.2026.|TEM|3|" + g + "|Račun Gama|750,00|0,00|1.750,00|600,00|1.150,00",
                                "20.11.2026.|BI|3|" + g + "|Uplata Gama|0,00|300,00|1.750,00|900,00|850,00",
                                "U periodu:|1.750,00|900,00||850,00",
                                "Ukupno:|1.950,00|900,00||1.050,00",
                                "",
                                "Svekupno u periodu:|1.750,00|900,00|850,00",
                                "Svekupno:|1.950,00|900,00|1.050,00",
                                "Ukupni broj redova:|4,00",
                            }));
    // One account: the parameter block names it, the table has no account row.
    EXPECT_TRUE(html.contains("<tr><td><b>Konto:</b></td><td>1200 Kupci u zemlji</td></tr>"));
    EXPECT_FALSE(html.contains("<b>Konto:</b> "));
    EXPECT_TRUE(html.contains("<title>\r\nFinancijsko knjigovodstvo - Kartica konta\r\n</title>"));
}

TEST_F(KarticaKontaTest, OnlyCreditItemsDropTheOpeningDebitAndSayWhatIsPrinted) {
    KarticaKonta k;
    const QString html = stranica(k, jedanKonto(kartica(false, true), "1200", "Kupci u zemlji"));
    const QString a = naziv(alfa), g = naziv(gama);
    const QStringList r = redovi(html);
    ASSERT_GE(r.size(), 5);
    EXPECT_EQ(r.mid(0, 5), (QStringList{
                               "DONOS:|0,00|0,00|0,00",
                               "10.02.2026.|BI|1|" + a + "|Uplata Alfa|0,00|600,00|0,00|600,00|-600,00",
                               "20.11.2026.|BI|3|" + g + "|Uplata Gama|0,00|300,00|0,00|900,00|-900,00",
                               "U periodu:|0,00|900,00||-900,00",
                               "Ukupno:|0,00|900,00||-900,00",
                           }));
    EXPECT_TRUE(html.contains("Ispisuju se samo stavke sa POTRAŽNIM IZNOSOM &lt;&gt; 0") ||
                html.contains("Ispisuju se samo stavke sa POTRAŽNIM IZNOSOM <> 0"));
}

TEST_F(KarticaKontaTest, AllAccountsOfTheOldChartAreHeadedOrderedAndShownByTheirOldNumbers) {
    KarticaKonta k;
    Filteri f = kartica();
    f.StariKontniPlan = true;
    const QString html = stranica(k, f);
    QStringList konta;
    static const QRegularExpression re("<b>Konto:</b> ([^<]*)</td>");
    for (auto m = re.globalMatch(html); m.hasNext();)
        konta << m.next().captured(1);
    EXPECT_EQ(konta, (QStringList{"100 Transakcijski račun", "120 Kupci u zemlji", "140 Pretporez 25%",
                                  "220 Dobavljači u zemlji", "419 Troškovi po mjestima troška",
                                  "751 Prihodi po mjestima troška"}));
    EXPECT_TRUE(html.contains("<tr><td><b>Kontni plan:</b></td><td>stari, do 31.12.2015.</td></tr>"));
    // The whole year: debits 1.000 + 600 + 400 + 100 + 500 + 750 + 250 + 300, credits the same.
    EXPECT_TRUE(redovi(html).contains("Svekupno u periodu:|3.900,00|3.900,00|0,00"));
    // Opening: 200,00 on 1200 and on 7511.
    EXPECT_TRUE(redovi(html).contains("Svekupno:|4.100,00|4.100,00|0,00"));
}

TEST_F(KarticaKontaTest, AnEmptyPeriodGivesTheParametersAndAnEmptyTable) {
    KarticaKonta k;
    Filteri f = kartica();
    f.Od = QDate(2027, 1, 1);
    f.Do = QDate(2027, 1, 31);
    f.Opcije["cbBrojRedova"] = false;
    const QString html = stranica(k, f);
    EXPECT_TRUE(redovi(html).isEmpty()) << redovi(html).join("\n").toStdString();
    EXPECT_TRUE(html.contains("<tr><td><b>Od datuma:</b></td><td>01.01.2027.</td></tr>"));
    EXPECT_TRUE(html.endsWith("</table>\r\n</body>\r\n</html>\r\n"));
}

// A bound typed with quote marks stays one value, which no account number equals, so the card has
// no rows; the same card run again and again with a real number (as in one session, where the
// statement is kept prepared) still finds the fixture's four items.
TEST_F(KarticaKontaTest, AnAccountBoundWithQuoteMarksStaysOneValueAndFindsNoAccount) {
    KarticaKonta k;
    Filteri f = jedanKonto(kartica(), "1200' OR '1'='1", "Kupci u zemlji");
    f.Opcije["cbBrojRedova"] = false;
    const QString html = stranica(k, f);
    EXPECT_TRUE(redovi(html).isEmpty()) << redovi(html).join("\n").toStdString();
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(redovi(stranica(k, jedanKonto(kartica(), "1200", "Kupci u zemlji")))
                        .contains("U periodu:|1.750,00|900,00||850,00"))
            << i;
}

// The account card's edges on the customers' account 1200, beside the fixture's items, each
// voucher typed into the journal with its counter item on 1000:
//
//  voucher     date        entity  partner  debit     credit   where it belongs
//  BI 1/2025   30.11.2025  ours    Alfa               5,00     opening (another kind)
//  TEM 2/2025  31.12.2025  ours    Alfa     10,00              opening (last day)
//  TEM 5       01.01.2026  ours    Alfa     1,00               period, first day
//  TEM 6       01.07.2026  ours    Gama     -100,00            period, a storno
//  TEM 7       31.12.2026  ours    Gama               2,00     period, last day
//  TEM 1/2027  01.01.2027  ours    Gama               3,00     after the period
//  TEM 1/2025  01.12.2025  other   Alfa     77,00              another entity's
//  TEM 1       05.05.2026  other   Alfa     55,00              another entity's
//
// Opening: 200,00 + 10,00 debit, 5,00 credit = 205,00.
TEST_F(KarticaKontaTest, BoundaryMomentsStornoAndAnotherEntitysItemsAsWorkedByHand) {
    auto jedna = [this](const QString& entitet, const QString& opisVrste, const QString& vrsta,
                        const QDate& datum, const QString& partner, const QString& opis, const char* d,
                        const char* p) {
        ASSERT_EQ(
            unesi(entitet, opisVrste, vrsta, datum, {{"1200", d, p, partner, opis}, {"1000", p, d, {}, opis}})
                .size(),
            2);
    };
    jedna(ro, "BI", "Bankovni izvod", QDate(2025, 11, 30), alfa, "Odobrenje 90", "0", "5");
    jedna(ro, "TEM", "Temeljnica", QDate(2025, 12, 31), alfa, "Zadnji dan prošle", "10", "0");
    jedna(ro, "TEM", "Temeljnica", QDate(2026, 1, 1), alfa, "Prvi dan", "1", "0");
    jedna(ro, "TEM", "Temeljnica", QDate(2026, 7, 1), gama, "Storno", "-100", "0");
    jedna(ro, "TEM", "Temeljnica", QDate(2026, 12, 31), gama, "Zadnji dan", "0", "2");
    jedna(ro, "TEM", "Temeljnica", QDate(2027, 1, 1), gama, "Iduća godina", "0", "3");
    const QString drugi = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga " + ro + "')");
    jedna(drugi, "TEM", "Temeljnica", QDate(2025, 12, 1), alfa, "Druga tvrtka", "77", "0");
    jedna(drugi, "TEM", "Temeljnica", QDate(2026, 5, 5), alfa, "Druga tvrtka", "55", "0");
    KarticaKonta k;
    const QString a = naziv(alfa), g = naziv(gama);
    EXPECT_EQ(redovi(stranica(k, jedanKonto(kartica(), "1200", "Kupci u zemlji"))),
              (QStringList{
                  "DONOS:|210,00|5,00|205,00",
                  "01.01.2026.|TEM|5|" + a + "|Prvi dan|1,00|0,00|1,00|0,00|1,00",
                  "15.01.2026.|TEM|1|" + a + "|Račun 1|1.000,00|0,00|1.001,00|0,00|1.001,00",
                  "10.02.2026.|BI|1|" + a + "|Uplata Alfa|0,00|600,00|1.001,00|600,00|401,00",
                  "10.06.2026.|TEM|3|" + g + "|Račun Gama|750,00|0,00|1.751,00|600,00|1.151,00",
                  "01.07.2026.|TEM|6|" + g + "|Storno|-100,00|0,00|1.651,00|600,00|1.051,00",
                  "20.11.2026.|BI|3|" + g + "|Uplata Gama|0,00|300,00|1.651,00|900,00|751,00",
                  "31.12.2026.|TEM|7|" + g + "|Zadnji dan|0,00|2,00|1.651,00|902,00|749,00",
                  "U periodu:|1.651,00|902,00||749,00",
                  "Ukupno:|1.861,00|907,00||954,00",
                  "",
                  "Svekupno u periodu:|1.651,00|902,00|749,00",
                  "Svekupno:|1.861,00|907,00|954,00",
                  "Ukupni broj redova:|7,00",
              }));
    // One document kind: the period's items of that kind only, the opening of every kind.
    Filteri f = jedanKonto(kartica(), "1200", "Kupci u zemlji");
    f.DokumentID = tem;
    EXPECT_EQ(redovi(stranica(k, f)).mid(0, 8),
              (QStringList{
                  "DONOS:|210,00|5,00|205,00",
                  "01.01.2026.|TEM|5|" + a + "|Prvi dan|1,00|0,00|1,00|0,00|1,00",
                  "15.01.2026.|TEM|1|" + a + "|Račun 1|1.000,00|0,00|1.001,00|0,00|1.001,00",
                  "10.06.2026.|TEM|3|" + g + "|Račun Gama|750,00|0,00|1.751,00|0,00|1.751,00",
                  "01.07.2026.|TEM|6|" + g + "|Storno|-100,00|0,00|1.651,00|0,00|1.651,00",
                  "31.12.2026.|TEM|7|" + g + "|Zadnji dan|0,00|2,00|1.651,00|2,00|1.649,00",
                  "U periodu:|1.651,00|2,00||1.649,00",
                  "Ukupno:|1.861,00|7,00||1.854,00",
              }));
}

// Amounts of four decimals are summed as they are and only the printed values rounded: three
// costs of 0,3333 on 1.8.2026 print 0,33 each while their running total reaches 0,67 and 1,00
// (0,6666 and 0,9999); the opening is TEM 2's 400,00 of March. The journal rounds what it is
// typed to the cent, so these items are written by the bookkeeper's own statement.
TEST_F(KarticaKontaTest, FourDecimalAmountsAreSummedUnroundedAndPrintedToTheCent) {
    const QString z = id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                         "Broj) VALUES (" +
                         sql(ro) + ", " + sql(tem) + ", '2026-08-01', 70)");
    for (int i = 1; i <= 4; ++i)
        conn.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, MjestoTroskaID, Opis, "
                     "Dugovni, Potrazni) VALUES (" +
                     sql(z) + ", " + QString::number(i) + ", " + sql(i < 4 ? k4191 : k1000) + ", " +
                     (i < 4 ? sql(uprava) : QString("NULL")) + ", " +
                     sql(i < 4 ? "Dio " + QString::number(i) : QString("Dio")) + ", " +
                     (i < 4 ? "0.3333, 0" : "0, 0.9999") + ")");
    KarticaKonta k;
    Filteri f = jedanKonto(kartica(), "4191", "Troškovi po mjestima troška");
    f.Od = QDate(2026, 8, 1);
    f.Do = QDate(2026, 8, 31);
    EXPECT_EQ(redovi(stranica(k, f)), (QStringList{
                                          "DONOS:|400,00|0,00|400,00",
                                          "01.08.2026.|TEM|70|Dio 1|0,33|0,00|0,33|0,00|0,33",
                                          "01.08.2026.|TEM|70|Dio 2|0,33|0,00|0,67|0,00|0,67",
                                          "01.08.2026.|TEM|70|Dio 3|0,33|0,00|1,00|0,00|1,00",
                                          "U periodu:|1,00|0,00||1,00",
                                          "Ukupno:|401,00|0,00||401,00",
                                          "",
                                          "Svekupno u periodu:|1,00|0,00|1,00",
                                          "Svekupno:|401,00|0,00|401,00",
                                          "Ukupni broj redova:|3,00",
                                      }));
}

// Two accounts of the shipped chart that share one old number (1200 and 1210 were the old
// account 120), with items on alternating days and an opening each: on the old chart each
// account is one block with its own opening, counted once in the grand total.
//
//  account  date        debit   credit
//  1200     20.12.2025  200,00           (fixture, opening)
//  1210     10.12.2025  40,00            opening
//  1210     20.01.2026  30,00
//  1210     01.03.2026           20,00
TEST_F(KarticaKontaTest, AccountsSharingAnOldNumberKeepOneBlockEachOnTheOldChart) {
    ASSERT_EQ(temeljnica(QDate(2025, 12, 10),
                         {{"1210", "40", "0", gama, "Početno Gama"}, {"1000", "0", "40", {}, "Početno Gama"}})
                  .size(),
              2);
    ASSERT_EQ(temeljnica(QDate(2026, 1, 20), {{"1210", "30", "0", gama, "Račun inozemstvo"},
                                              {"1000", "0", "30", {}, "Račun inozemstvo"}})
                  .size(),
              2);
    ASSERT_EQ(izvodBanke(QDate(2026, 3, 1), {{"1210", "0", "20", gama, "Uplata inozemstvo"},
                                             {"1000", "20", "0", {}, "Uplata inozemstvo"}})
                  .size(),
              2);
    KarticaKonta k;
    Filteri f = kartica();
    f.StariKontniPlan = true;
    f.RasponKonta = true;
    f.OdKonta = "120";
    f.DoKonta = "140";
    const QString html = stranica(k, f);
    QStringList konta;
    static const QRegularExpression re("<b>Konto:</b> ([^<]*)</td>");
    for (auto m = re.globalMatch(html); m.hasNext();)
        konta << m.next().captured(1);
    EXPECT_EQ(konta, (QStringList{"120 Kupci u zemlji", "120 Kupci u inozemstvu", "140 Pretporez 25%"}));
    const QStringList r = redovi(html);
    // 1200: 1.750,00 and 900,00 in the period, 200,00 opening; 1210: 30,00 and 20,00, 40,00;
    // 1400: 100,00 in the period.
    EXPECT_EQ(r.filter(QRegularExpression("^DONOS:")).size(), 3);
    EXPECT_TRUE(r.contains("Svekupno u periodu:|1.880,00|920,00|960,00"));
    EXPECT_TRUE(r.contains("Svekupno:|2.120,00|920,00|1.200,00"));
}

class KarticaKontaForma : public FiksturaPlana {
protected:
    framework::FormRegistry registar;
    std::unique_ptr<ledger::izvjestaji::TfrmFinancijskoIspis> forma;

    void SetUp() override {
        FiksturaPlana::SetUp();
        stariBrojevi({{"1000", "100"},
                      {"1200", "120"},
                      {"1210", "120"},
                      {"1400", "140"},
                      {"2200", "220"},
                      {"4191", "419"},
                      {"7511", "751"}});
        ledger::izvjestaji::registriraj(registar);
        forma.reset(dynamic_cast<ledger::izvjestaji::TfrmFinancijskoIspis*>(
            registar.create("TfrmFinancijskoIspisKarticaKonta", nullptr, {})));
        ASSERT_TRUE(forma);
        forma->FormShow();
    }
    template <class T> T* kontrola(const char* ime) {
        T* w = forma->findChild<T*>(QString::fromLatin1(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }
};

TEST_F(KarticaKontaForma, ChecksStopWithTheirMessageAndFocusBeforeAnyReport) {
    EXPECT_EQ(forma->windowTitle(), "Financijsko knjigovodstvo - Kartica konta");
    auto* od = kontrola<framework::TKWDateEdit>("dtpOdDatuma");
    auto* do_ = kontrola<framework::TKWDateEdit>("dtpDoDatuma");
    od->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    do_->SetText("31.13.2026.");
    dialogs.allowUnscriptedNotices(false);
    dialogs.answer(QMessageBox::Ok, "Period nije ispravno upisan.");
    forma->btnPrikaziClick();
    EXPECT_EQ(dialogs.lastText(), "Period nije ispravno upisan.");

    do_->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    kontrola<QRadioButton>("rbOdDo")->setChecked(true);
    kontrola<QComboBox>("leOdKonta")->setEditText("99999");
    dialogs.answer(QMessageBox::Ok, "Niste odabrali konto.");
    forma->btnPrikaziClick();
    EXPECT_EQ(dialogs.lastText(), "Niste odabrali konto.");

    kontrola<QRadioButton>("rbSvaKonta")->click();
    kontrola<QRadioButton>("rbDokumentJedan")->setChecked(true);
    dialogs.answer(QMessageBox::Ok, "Niste odabrali Dokument.");
    forma->btnPrikaziClick();
    EXPECT_EQ(dialogs.lastText(), "Niste odabrali Dokument.");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST_F(KarticaKontaForma, AFromAccountProposesItselfAsToAccountAndTheChartFollowsTheToDate) {
    auto* od = kontrola<QComboBox>("leOdKonta");
    od->setEditText("1200");
    EXPECT_TRUE(kontrola<QRadioButton>("rbOdDo")->isChecked());
    EXPECT_EQ(kontrola<QComboBox>("leDoKonta")->currentText(), "1200");
    EXPECT_EQ(kontrola<QLineEdit>("leDoNazivaKonta")->text(), "Kupci u zemlji");
    // A to-date before the new chart: the old chart, the range emptied.
    kontrola<framework::TKWDateEdit>("dtpDoDatuma")->SetDate(QDateTime(QDate(2015, 6, 30), QTime()));
    forma->dtpDoDatumaExit();
    EXPECT_TRUE(kontrola<QRadioButton>("rbKontniPlanStari")->isChecked());
    EXPECT_TRUE(kontrola<QRadioButton>("rbSvaKonta")->isChecked());
    EXPECT_EQ(od->currentText(), "");
    EXPECT_GE(od->findText("120"), 0);
    EXPECT_LT(od->findText("1200"), 0);
    EXPECT_EQ(kontrola<QRadioButton>("rbKontniPlanNovi")->text(), "Novi kontni plan (od 1.1.2016.)");
}

TEST_F(KarticaKontaForma, PeriodButtonsSetBothDates) {
    struct {
        char gumb;
        QDate danas, od, do_;
    } const slucajevi[] = {
        {'M', QDate(2026, 1, 15), QDate(2025, 12, 1), QDate(2025, 12, 31)},
        {'P', QDate(2026, 12, 31), QDate(2025, 1, 1), QDate(2025, 12, 31)},
        {'J', QDate(2026, 3, 1), QDate(2026, 1, 1), QDate(2026, 2, 28)},
        {'D', QDate(2026, 3, 1), QDate(2026, 1, 1), QDate(2026, 3, 1)},
        {'T', QDate(2026, 5, 5), QDate(2026, 1, 1), QDate(2026, 12, 31)},
    };
    for (const auto& s : slucajevi) {
        forma->PostaviRazdoblje(s.gumb, s.danas);
        EXPECT_EQ(kontrola<framework::TKWDateEdit>("dtpOdDatuma")->Date().toDateTime().date(), s.od)
            << s.gumb;
        EXPECT_EQ(kontrola<framework::TKWDateEdit>("dtpDoDatuma")->Date().toDateTime().date(), s.do_)
            << s.gumb;
    }
}

// The opening balance starts on the user's display date, typed into his ledger settings: from
// 20.12.2025 the fixture's TEM 1 of 2025 of that day (200,00 on 1200) is brought forward, from 21.12.2025 it
// is not. (The form's default extra column, the entry date, ends each row with one more cell.)
TEST_F(KarticaKontaForma, TheOpeningBalanceStartsOnTheUsersDisplayDate) {
    struct {
        const char* prikazOd;
        const char* donos;
        const char* ukupno;
    } const slucajevi[] = {
        {"2025-12-20", "DONOS:|200,00|0,00|200,00|", "Ukupno:|1.950,00|900,00||1.050,00|"},
        {"2025-12-21", "DONOS:|0,00|0,00|0,00|", "Ukupno:|1.750,00|900,00||850,00|"},
    };
    const auto prikazOd = [this](const QDate& d) {
        ledger::TfrmFinancijskoPostavke p(nullptr, conn);
        auto* e = p.findChild<QDateEdit*>("PrikazOdDatuma");
        ASSERT_TRUE(e);
        e->setDate(d);
        p.btnPotvrdiClick();
    };
    const QDate bilo = QDate::fromString(
        skalar(
            "SELECT PrikazOdDatuma::date FROM FinancijskoPostavke WHERE UserID = (SELECT uid FROM sysusers "
            "WHERE login = current_user LIMIT 1)"),
        Qt::ISODate);
    for (const auto& s : slucajevi) {
        prikazOd(QDate::fromString(QString::fromLatin1(s.prikazOd), Qt::ISODate));
        forma->FormShow();
        kontrola<framework::TKWDateEdit>("dtpOdDatuma")->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
        kontrola<framework::TKWDateEdit>("dtpDoDatuma")->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
        kontrola<QComboBox>("leOdKonta")->setEditText("1200");
        forma->btnPrikaziClick();
        const QStringList r = redovi(procitaj());
        EXPECT_EQ(r.value(0), QString(s.donos)) << s.prikazOd;
        EXPECT_TRUE(r.contains(s.ukupno)) << s.prikazOd << " " << r.join("\n").toStdString();
    }
    // Back to the user's own date (this year's first day, as a new user's settings propose, if none).
    prikazOd(bilo.isValid() ? bilo : QDate(QDate::currentDate().year(), 1, 1));
}

TEST_F(KarticaKontaForma, PrikaziWritesTheReportOfTheChosenAccountAndCancelShowsWhatWasWritten) {
    kontrola<framework::TKWDateEdit>("dtpOdDatuma")->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    kontrola<framework::TKWDateEdit>("dtpDoDatuma")->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    kontrola<QComboBox>("leOdKonta")->setEditText("1200");
    forma->btnPrikaziClick();
    EXPECT_TRUE(redovi(procitaj()).contains("Ukupni broj redova:|4,00"));
    EXPECT_TRUE(kontrola<QPushButton>("btnPrikazi")->isEnabled());

    // The user cancels in the progress window at the first row: the page so far is shown.
    QTimer::singleShot(0, [] {
        if (framework::frmProgress)
            framework::frmProgress->btnOdustaniClick();
    });
    forma->btnPrikaziClick();
    const QString html = procitaj();
    EXPECT_FALSE(html.contains("Ukupni broj redova:"));
    EXPECT_TRUE(html.endsWith("</html>\r\n"));
}

} // namespace
