// The trial balance on the shipped chart's fixture worked by hand (FiksturaBilancePlana.h): the grouped
// report, the flat layout with its workbook read back, the report by cost centre, the screen with its items,
// and the trial balance against the balances by account of the ledger reports.
#include "ledger/planovi/Bilanca.h"
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/izvjestaji/StanjePoKontima.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/planovi/Modul.h"
#include "ledger/planovi/TfrmFinancijskoBrutoBilanca.h"
#include "ledger/planovi/TfrmFinancijskoIspisBrutoBilanca.h"
#include "ledger/planovi/tests/FiksturaBilancePlana.h"
#include "platform/excel/Workbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

using namespace bilancatest;
using izvjestajitest::redovi;
using ledger::planovi::GrupiranaBilanca;
using ledger::planovi::RavnaBilanca;
using ledger::planovi::Razina;

namespace {

std::string t(const QStringList& l) {
    return l.join("\n").toStdString();
}

class BilancaTest : public FiksturaBilancePlana {
protected:
    template <class T> std::unique_ptr<T> forma(const char* klasa) {
        framework::FormRegistry registar;
        ledger::planovi::registriraj(registar);
        std::unique_ptr<T> f(dynamic_cast<T*>(registar.create(QString::fromLatin1(klasa), nullptr, {})));
        EXPECT_TRUE(f) << klasa;
        if (f)
            f->FormShow();
        return f;
    }
    static void razdoblje(framework::TKWDateEdit* od, framework::TKWDateEdit* do_) {
        od->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
        do_->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    }
};

// The grouped trial balance of the table in FiksturaBilancePlana.h: each group (the first three
// digits) under its heading with its total, then its skupina (two digits) and its class; the
// names cut to twenty characters.
const QStringList kGrupirana{
    "022|",
    "0220|Postrojenja i oprema|300,00|0,00|0,00|0,00|300,00|0,00|300,00|0,00",
    "022|300,00|0,00|0,00|0,00|300,00|0,00|300,00|0,00",
    "02|300,00|0,00|0,00|0,00|300,00|0,00|300,00|0,00",
    "Ukupno Klasa: 0|300,00|0,00|0,00|0,00|300,00|0,00|300,00|0,00",
    "",
    "100|",
    "1000|Transakcijski račun|1.000,00|0,00|900,00|750,00|1.900,00|750,00|1.150,00|0,00",
    "100|1.000,00|0,00|900,00|750,00|1.900,00|750,00|1.150,00|0,00",
    "10|1.000,00|0,00|900,00|750,00|1.900,00|750,00|1.150,00|0,00",
    "120|",
    "1200|Kupci u zemlji|200,00|0,00|1.750,00|900,00|1.950,00|900,00|1.050,00|0,00",
    "120|200,00|0,00|1.750,00|900,00|1.950,00|900,00|1.050,00|0,00",
    "12|200,00|0,00|1.750,00|900,00|1.950,00|900,00|1.050,00|0,00",
    "140|",
    "1400|Pretporez 25%|0,00|0,00|100,00|0,00|100,00|0,00|100,00|0,00",
    "140|0,00|0,00|100,00|0,00|100,00|0,00|100,00|0,00",
    "14|0,00|0,00|100,00|0,00|100,00|0,00|100,00|0,00",
    "Ukupno Klasa: 1|1.200,00|0,00|2.750,00|1.650,00|3.950,00|1.650,00|2.300,00|0,00",
    "",
    "220|",
    "2200|Dobavljači u zemlji|0,00|1.500,00|500,00|500,00|500,00|2.000,00|0,00|1.500,00",
    "220|0,00|1.500,00|500,00|500,00|500,00|2.000,00|0,00|1.500,00",
    "22|0,00|1.500,00|500,00|500,00|500,00|2.000,00|0,00|1.500,00",
    "Ukupno Klasa: 2|0,00|1.500,00|500,00|500,00|500,00|2.000,00|0,00|1.500,00",
    "",
    "419|",
    "4191|Troškovi po mjestima|0,00|0,00|650,00|0,00|650,00|0,00|650,00|0,00",
    "419|0,00|0,00|650,00|0,00|650,00|0,00|650,00|0,00",
    "41|0,00|0,00|650,00|0,00|650,00|0,00|650,00|0,00",
    "Ukupno Klasa: 4|0,00|0,00|650,00|0,00|650,00|0,00|650,00|0,00",
    "",
    "751|",
    "7511|Prihodi po mjestima|0,00|0,00|0,00|1.750,00|0,00|1.750,00|0,00|1.750,00",
    "751|0,00|0,00|0,00|1.750,00|0,00|1.750,00|0,00|1.750,00",
    "75|0,00|0,00|0,00|1.750,00|0,00|1.750,00|0,00|1.750,00",
    "Ukupno Klasa: 7|0,00|0,00|0,00|1.750,00|0,00|1.750,00|0,00|1.750,00",
    "",
    "Sveukupno:|1.500,00|1.500,00|3.900,00|3.900,00|5.400,00|5.400,00|3.250,00|3.250,00"};

// The page's rows without the empty spacer rows and the group headings reduced to their group.
QStringList sazeto(const QString& html) {
    QStringList r;
    for (const QString& red : redovi(html)) {
        if (red.isEmpty() && !r.isEmpty() && r.last().startsWith("Ukupno Klasa"))
            r << red;
        else if (red.startsWith("Grupa: "))
            r << red.mid(7).section(' ', 0, 0) + "|";
        else if (!red.isEmpty() &&
                 red != "Duguje|Potražuje|Duguje|Potražuje|Duguje|Potražuje|Duguje|Potražuje")
            r << red;
    }
    return r;
}

TEST(BilancaPravila, TheBalanceStandsOnTheSideOfThePositiveDifference) {
    using ledger::planovi::SaldoDugovni;
    using ledger::planovi::SaldoPotrazni;
    struct {
        int d, p, sd, sp;
    } const slucajevi[] = {
        {1000, 400, 600, 0}, {400, 1000, 0, 600}, {500, 500, 0, 0}, {0, 0, 0, 0}, {-100, 0, 0, 100}};
    for (const auto& s : slucajevi) {
        EXPECT_EQ(SaldoDugovni(rtl::Currency::fromInt(s.d), rtl::Currency::fromInt(s.p)),
                  rtl::Currency::fromInt(s.sd));
        EXPECT_EQ(SaldoPotrazni(rtl::Currency::fromInt(s.d), rtl::Currency::fromInt(s.p)),
                  rtl::Currency::fromInt(s.sp));
    }
}

TEST_F(BilancaTest, TheReportFormPrintsTheGroupedTrialBalanceAsWorkedByHand) {
    auto f = forma<ledger::planovi::TfrmFinancijskoIspisBrutoBilanca>("TfrmFinancijskoIspisBrutoBilanca");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Financijsko knjigovodstvo - Bruto bilanca");
    razdoblje(f->dtpOdDatuma, f->dtpDoDatuma);
    f->btnPrikazi->click();
    const QString html = procitaj();
    EXPECT_EQ(t(sazeto(html)), t(kGrupirana));
    EXPECT_TRUE(html.contains("<title>\nFinancijsko knjigovodstvo - Bruto bilanca") ||
                html.contains("Financijsko knjigovodstvo - Bruto bilanca</title>") ||
                html.contains("Financijsko knjigovodstvo - Bruto bilanca"));
    EXPECT_TRUE(html.contains("<b>Od datuma:</b></td><td>01.01.2026.</td>"));
}

// Both report forms open on 1 January of their to-date's year, whatever the display period's start.
TEST_F(BilancaTest, TheReportFormsStartOnTheFirstOfJanuaryOfTheirEndDatesYear) {
    ledger::knjizenje::UcitajPostavke(conn);
    // The display period typed into the user's ledger settings.
    const auto prikaz = [this](const QDate& od, const QDate& do_) {
        ledger::TfrmFinancijskoPostavke p(nullptr, conn);
        auto* e = p.findChild<QDateEdit*>("PrikazOdDatuma");
        auto* k = p.findChild<QDateEdit*>("PrikazDoDatuma");
        ASSERT_TRUE(e && k);
        e->setDate(od);
        k->setDate(do_);
        p.btnPotvrdiClick();
    };
    const QStringList bilo =
        skalar("SELECT concat_ws('|', PrikazOdDatuma::date, PrikazDoDatuma::date) FROM FinancijskoPostavke "
               "WHERE UserID = (SELECT uid FROM sysusers WHERE name = session_user)")
            .split('|');
    prikaz(QDate(2025, 3, 1), QDate(2025, 6, 30));
    auto b = forma<ledger::planovi::TfrmFinancijskoIspisBrutoBilanca>("TfrmFinancijskoIspisBrutoBilanca");
    auto m =
        forma<ledger::izvjestaji::TfrmFinancijskoIspis>("TfrmFinancijskoIspisBrutoBilancaPoMjestuTroska");
    ASSERT_TRUE(b && m);
    for (ledger::izvjestaji::TfrmFinancijskoIspis* f :
         {static_cast<ledger::izvjestaji::TfrmFinancijskoIspis*>(b.get()), m.get()}) {
        EXPECT_EQ(f->dtpOdDatuma->Date().toDateTime().date(), QDate(2025, 1, 1))
            << f->windowTitle().toStdString();
        EXPECT_EQ(f->dtpDoDatuma->Date().toDateTime().date(), QDate(2025, 6, 30));
    }
    // Back to the period the user had (this year's, as a new user's settings propose, if none).
    const int godina = QDate::currentDate().year();
    const QDate od = QDate::fromString(bilo.value(0), Qt::ISODate),
                do_ = QDate::fromString(bilo.value(1), Qt::ISODate);
    prikaz(od.isValid() ? od : QDate(godina, 1, 1), do_.isValid() ? do_ : QDate(godina, 12, 31));
}

// A cancel in the progress window ends the report with the rows written so far and says so.
// The report by cost centre says it as its error trap does.
TEST_F(BilancaTest, ACancelInTheProgressWindowEndsTheReportAndSaysSo) {
    const struct {
        const char* klasa;
        const char* poruka;
    } slucajevi[] = {
        {"TfrmFinancijskoIspisBrutoBilanca", "Prekinuli ste dohvat podataka!"},
        {"TfrmFinancijskoIspisBrutoBilancaPoMjestuTroska",
         "Dohvat podataka nije uspio!\r\n\r\nOperation aborted"},
    };
    for (const auto& s : slucajevi) {
        auto f = forma<ledger::izvjestaji::TfrmFinancijskoIspis>(s.klasa);
        ASSERT_TRUE(f);
        razdoblje(f->dtpOdDatuma, f->dtpDoDatuma);
        dialogs.clear();
        QTimer::singleShot(0, [] {
            if (framework::frmProgress)
                framework::frmProgress->btnOdustani->click();
        });
        f->btnPrikazi->click();
        EXPECT_EQ(dialogs.lastText(), s.poruka) << s.klasa;
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
        EXPECT_FALSE(procitaj().contains("Sveukupno:"));
    }
}

// Only the sums: with the six print boxes off the page has the column head and "Sveukupno:".
TEST_F(BilancaTest, WithEveryPrintBoxOffOnlyTheHeadAndTheGrandTotalArePrinted) {
    auto f = forma<ledger::planovi::TfrmFinancijskoIspisBrutoBilanca>("TfrmFinancijskoIspisBrutoBilanca");
    ASSERT_TRUE(f);
    razdoblje(f->dtpOdDatuma, f->dtpDoDatuma);
    for (QCheckBox* c : {f->cbIspisOsnovnaKonta, f->cbIspisGrupaKonta, f->cbIspisSkupinaKonta,
                         f->cbIspisKlasaKonta, f->cbIspisZaglavljaGrupaKonta, f->cbIspisZaglavljaKonta})
        c->click();
    f->btnPrikazi->click();
    const QString html = procitaj();
    EXPECT_EQ(html.count("Naziv konta</th>"), 1);
    EXPECT_EQ(
        t(sazeto(html)),
        t(QStringList{"Sveukupno:|1.500,00|1.500,00|3.900,00|3.900,00|5.400,00|5.400,00|3.250,00|3.250,00"}));
}

TEST(BilancaPravila, TheAccountNameIsCutAsTheCountAndTheChoiceSay) {
    const QString naziv(60, QChar('x'));
    GrupiranaBilanca::Ispis i;
    EXPECT_EQ(GrupiranaBilanca::Skrati(naziv, i).size(), 20);
    i.cijeliNaziv = true;
    EXPECT_EQ(GrupiranaBilanca::Skrati(naziv, i).size(), 60);
    i.brojZnakova = "abc";
    EXPECT_EQ(GrupiranaBilanca::Skrati(naziv, i).size(), 50);
    i.brojZnakova = "7";
    EXPECT_EQ(GrupiranaBilanca::Skrati(naziv, i).size(), 7);
}

// The flat layout with cost centres and the replacement "99", written into the workbook:
// the page's rows and the sheet's cells read back are the same, the amounts as numbers.
TEST_F(BilancaTest, TheFlatLayoutAndItsWorkbookCarryTheSameRowsPerAccountAndCostCentre) {
    auto f = forma<ledger::planovi::TfrmFinancijskoIspisBrutoBilanca>("TfrmFinancijskoIspisBrutoBilanca");
    ASSERT_TRUE(f);
    razdoblje(f->dtpOdDatuma, f->dtpDoDatuma);
    EXPECT_FALSE(f->gbIzvozUXLS->isEnabled());
    f->cbUkljuciMjestaTroska->click();
    EXPECT_TRUE(f->cbZamijeniPraznoMjestoTroska->isChecked());
    EXPECT_EQ(f->MjestoTroskaZaPrazno.tekst(), "99");
    f->cbDodatnoPredefiniraniPrikazKonta->click();
    EXPECT_TRUE(f->gbIzvozUXLS->isEnabled());
    f->cbUpisUXLSdatoteku->click();
    const QString knjiga = program.path() + "/bilanca.xlsx";
    f->edtNazivDatoteke->setText(knjiga);
    f->btnPrikazi->click();
    EXPECT_TRUE(f->btnKopiraj->isEnabled());
    const QStringList ocekivano{
        "0|02|022|0220|99|022099|Postrojenja i oprema||300,00|0,00|0,00|300,00|01.01.2026.|31.12.2026.",
        "1|10|100|1000|99|100099|Transakcijski "
        "račun||1.000,00|900,00|750,00|1.150,00|01.01.2026.|31.12.2026.",
        "1|12|120|1200|99|120099|Kupci u zemlji||200,00|1.750,00|900,00|1.050,00|01.01.2026.|31.12.2026.",
        "1|14|140|1400|99|140099|Pretporez 25%||0,00|100,00|0,00|100,00|01.01.2026.|31.12.2026.",
        "2|22|220|2200|99|220099|Dobavljači u "
        "zemlji||-1.500,00|500,00|500,00|-1.500,00|01.01.2026.|31.12.2026.",
        "4|41|419|4191|01|419101|Troškovi po mjestima troška|Uprava|0,00|400,00|0,00|400,00|01.01.2026.|"
        "31.12.2026.",
        "4|41|419|4191|02|419102|Troškovi po mjestima troška|Prodaja|0,00|250,00|0,00|250,00|01.01.2026.|"
        "31.12.2026.",
        "7|75|751|7511|01|751101|Prihodi po mjestima troška|Uprava|0,00|0,00|750,00|-750,00|01.01.2026.|"
        "31.12.2026.",
        "7|75|751|7511|02|751102|Prihodi po mjestima troška|Prodaja|0,00|0,00|1.000,00|-1.000,00|01.01.2026.|"
        "31.12.2026."};
    QStringList stranica = redovi(procitaj());
    EXPECT_EQ(t(stranica), t(ocekivano));
    // The rows of no cost centre are named by the replacement's code only: their name stays empty.
    auto wb = excel::Workbook::open(knjiga);
    EXPECT_EQ(wb->lastRow("BrutoBilanca"), 10);
    EXPECT_EQ(*wb->cellText("BrutoBilanca", "A1"), "R ");
    EXPECT_EQ(*wb->cellText("BrutoBilanca", "N1"), "Datum do");
    QStringList list;
    for (int r = 2; r <= 10; ++r) {
        QStringList c;
        for (const char* s : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"})
            c << *wb->cellText("BrutoBilanca", QString::fromLatin1(s) + QString::number(r));
        list << c.join("|");
    }
    EXPECT_EQ(
        list[4].toStdString(),
        std::string(
            "2|22|220|2200|99|220099|Dobavljači u zemlji||-1500|500|500|-1500|01.01.2026.|31.12.2026."));
    EXPECT_EQ(
        list[7].toStdString(),
        std::string("7|75|751|7511|01|751101|Prihodi po mjestima troška|Uprava|0|0|750|-750|01.01.2026.|"
                    "31.12.2026."));
    // The amounts are numeric cells, the texts strings.
    QProcess unzip;
    unzip.start("unzip", {"-p", knjiga, "xl/worksheets/sheet1.xml"});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains("<c r=\"I6\"><v>-1500</v></c>")) << xml.left(2000).toStdString();
    EXPECT_TRUE(xml.contains("<c r=\"A6\" t=\"s\">"));
}

TEST_F(BilancaTest, TheFlatLayoutWithoutCostCentresHasTheAccountAsKontoMTRAndNoFileWithoutAName) {
    auto f = forma<ledger::planovi::TfrmFinancijskoIspisBrutoBilanca>("TfrmFinancijskoIspisBrutoBilanca");
    ASSERT_TRUE(f);
    razdoblje(f->dtpOdDatuma, f->dtpDoDatuma);
    f->cbDodatnoPredefiniraniPrikazKonta->click();
    f->cbUpisUXLSdatoteku->click();
    f->btnPrikazi->click();
    EXPECT_FALSE(f->btnKopiraj->isEnabled());
    const QStringList r = redovi(procitaj());
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(
        r[4].toStdString(),
        std::string("2|22|220|2200||2200|Dobavljači u zemlji||-1.500,00|500,00|500,00|-1.500,00|01.01.2026.|"
                    "31.12.2026."));
}

// By cost centre: items without one are left out; 01 and 02 are groups and skupine of their
// own under class 0.
TEST_F(BilancaTest, TheTrialBalanceByCostCentreAsWorkedByHand) {
    auto f =
        forma<ledger::izvjestaji::TfrmFinancijskoIspis>("TfrmFinancijskoIspisBrutoBilancaPoMjestuTroska");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Financijsko knjigovodstvo - Bruto bilanca po mjestu troška ");
    razdoblje(f->dtpOdDatuma, f->dtpDoDatuma);
    f->btnPrikazi->click();
    const QString html = procitaj();
    EXPECT_EQ(t(sazeto(html)),
              t(QStringList{"01|", "01|Uprava|0,00|0,00|400,00|750,00|400,00|750,00|0,00|350,00",
                            "01|0,00|0,00|400,00|750,00|400,00|750,00|0,00|350,00",
                            "01|0,00|0,00|400,00|750,00|400,00|750,00|0,00|350,00", "02|",
                            "02|Prodaja|0,00|0,00|250,00|1.000,00|250,00|1.000,00|0,00|750,00",
                            "02|0,00|0,00|250,00|1.000,00|250,00|1.000,00|0,00|750,00",
                            "02|0,00|0,00|250,00|1.000,00|250,00|1.000,00|0,00|750,00",
                            "Ukupno Klasa: 0|0,00|0,00|650,00|1.750,00|650,00|1.750,00|0,00|1.100,00", "",
                            "Sveukupno:|0,00|0,00|650,00|1.750,00|650,00|1.750,00|0,00|1.100,00"}));
    EXPECT_TRUE(html.contains("Bruto bilanca po mjestu troška"));
}

// The screen: one row per account with empty cells where a part is missing, the items of the
// account below in date order.
TEST_F(BilancaTest, TheScreenShowsTheTrialBalanceAndTheItemsOfTheChosenAccount) {
    auto f = forma<ledger::planovi::TfrmFinancijskoBrutoBilanca>("TfrmFinancijskoBrutoBilanca");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Financijsko knjigovodstvo - Bruto bilanca");
    EXPECT_EQ(f->dtpOdDatuma->Date().toDateTime().date(), QDate(QDate::currentDate().year(), 1, 1));
    razdoblje(f->dtpOdDatuma, f->dtpNaDatum);
    f->btnPrikazi->click();
    QStringList redoviEkrana;
    for (int r = 0; r < f->grdZaglavlja->rowCount(); ++r) {
        QStringList c;
        for (int k = 0; k < f->grdZaglavlja->columnCount(); ++k)
            c << f->grdZaglavlja->item(r, k)->text();
        redoviEkrana << c.join("|");
    }
    EXPECT_EQ(
        t(redoviEkrana),
        t(QStringList{"0220|Postrojenja i oprema|300,00|0,00|||300,00|0,00|300,00|0,00",
                      "1000|Transakcijski račun|1.000,00|0,00|900,00|750,00|1.900,00|750,00|1.150,00|0,00",
                      "1200|Kupci u zemlji|200,00|0,00|1.750,00|900,00|1.950,00|900,00|1.050,00|0,00",
                      "1400|Pretporez 25%|||100,00|0,00|100,00|0,00|100,00|0,00",
                      "2200|Dobavljači u zemlji|0,00|1.500,00|500,00|500,00|500,00|2.000,00|0,00|1.500,00",
                      "4191|Troškovi po mjestima troška|||650,00|0,00|650,00|0,00|650,00|0,00",
                      "7511|Prihodi po mjestima troška|||0,00|1.750,00|0,00|1.750,00|0,00|1.750,00"}));
    f->grdZaglavlja->setCurrentCell(2, 0);
    QStringList stavke;
    for (int r = 0; r < f->grdStavke->rowCount(); ++r)
        stavke << f->grdStavke->item(r, 0)->text() + "|" + f->grdStavke->item(r, 3)->text() + "|" +
                      f->grdStavke->item(r, 4)->text() + "|" + f->grdStavke->item(r, 5)->text() + "|" +
                      f->grdStavke->item(r, 6)->text();
    ASSERT_EQ(stavke.size(), 5);
    EXPECT_EQ(
        stavke.first().toStdString(),
        ("01.01.2026.|Alfa " +
         skalar("SELECT substr(Naziv1, 6) FROM PoslovniPartneri WHERE ID = " + izvjestajitest::sql(alfa)) +
         "|PS kupac|200,00|0,00")
            .toStdString());
    EXPECT_TRUE(stavke.last().startsWith("20.11.2026.|Gama"));
}

// The last day the date edits take, 31.12.9999, as the end of the screen's period: the items
// from 1.1.2026 on are all of the year worked by hand, 1000's five items among them.
TEST_F(BilancaTest, APeriodEndingOnTheLastDayTheDateEditTakesHoldsEveryLaterItem) {
    const QDateTime od(QDate(2026, 1, 1), QTime()), kraj(QDate(9999, 12, 31), QTime());
    auto e = forma<ledger::planovi::TfrmFinancijskoBrutoBilanca>("TfrmFinancijskoBrutoBilanca");
    ASSERT_TRUE(e);
    e->dtpOdDatuma->SetDate(od);
    e->dtpNaDatum->SetDate(kraj);
    dialogs.clear();
    e->btnPrikazi->click();
    QStringList konta;
    for (int r = 0; r < e->grdZaglavlja->rowCount(); ++r)
        konta << e->grdZaglavlja->item(r, 0)->text() + "|" + e->grdZaglavlja->item(r, 8)->text() + "|" +
                     e->grdZaglavlja->item(r, 9)->text();
    EXPECT_EQ(t(konta), t(QStringList{"0220|300,00|0,00", "1000|1.150,00|0,00", "1200|1.050,00|0,00",
                                      "1400|100,00|0,00", "2200|0,00|1.500,00", "4191|650,00|0,00",
                                      "7511|0,00|1.750,00"}));
    e->grdZaglavlja->setCurrentCell(1, 0);
    EXPECT_EQ(e->grdStavke->rowCount(), 5) << "the items of 1000";
    EXPECT_EQ(dialogs.lastText(), "");
}

TEST(BilancaPravila, TheScreenEndsOnTodayInsideTheDisplayPeriodElseOnItsEnd) {
    using ledger::planovi::TfrmFinancijskoBrutoBilanca;
    const QDate od(2025, 1, 1), do_(2025, 12, 31);
    EXPECT_EQ(TfrmFinancijskoBrutoBilanca::ZadaniDatum(QDate(2025, 6, 1), od, do_), QDate(2025, 6, 1));
    EXPECT_EQ(TfrmFinancijskoBrutoBilanca::ZadaniDatum(QDate(2026, 6, 1), od, do_), do_);
    EXPECT_EQ(TfrmFinancijskoBrutoBilanca::ZadaniDatum(QDate(2024, 6, 1), od, do_), do_);
}

// The trial balance's totals per account equal the debit and credit of "Stanje po kontima"
// over the same year.
TEST_F(BilancaTest, TheTotalsEqualTheBalancesByAccountOfTheLedgerReports) {
    GrupiranaBilanca g(Razina::Konto, {});
    QStringList bilanca;
    for (const QString& r : redovi(stranica(g, filteri()))) {
        const QStringList c = r.split('|');
        if (c.size() == 10 && c[0].size() == 4)
            bilanca << c[0] + "|" + c[6] + "|" + c[7];
    }
    ledger::izvjestaji::StanjePoKontima s;
    QStringList stanje;
    for (const QString& r : redovi(stranica(s, filteri()))) {
        const QStringList c = r.split('|');
        if (c.size() == 7)
            stanje << c[1] + "|" + c[3] + "|" + c[4];
    }
    EXPECT_EQ(bilanca.size(), 7);
    EXPECT_EQ(t(bilanca), t(stanje));
}

// The range's bounds stand in the statement as text: a quote, a backslash, a parameter's
// name or a dollar in a bound is a character of it ("1200'" lies after 1200 and before
// 1400; "1000\\" after 1000), not the end of the text nor a part of the statement.
TEST_F(BilancaTest, AnAccountRangeBoundWithQuotesOrBackslashesIsReadAsItsText) {
    const QString r1000 =
        "1000|Transakcijski račun|1.000,00|0,00|900,00|750,00|1.900,00|750,00|1.150,00|0,00";
    const QString r1200 = "1200|Kupci u zemlji|200,00|0,00|1.750,00|900,00|1.950,00|900,00|1.050,00|0,00";
    const struct {
        const char* od;
        const char* do_;
        QStringList konta;
    } slucajevi[] = {
        {"1000", "1200'", {r1000, r1200}},         {"1000", "1200\\", {r1000, r1200}},
        {"1000", "1200\\'", {r1000, r1200}},       {"1000'", "1200' OR ''='", {r1200}},
        {"1000\\", "1200\\' OR true --", {r1200}}, {"1000", "1200:v1 ž€ $$", {r1000, r1200}},
    };
    for (const auto& s : slucajevi) {
        ledger::izvjestaji::Filteri f = filteri();
        f.RasponKonta = true;
        f.OdKonta = QString::fromUtf8(s.od);
        f.DoKonta = QString::fromUtf8(s.do_);
        GrupiranaBilanca g(Razina::Konto, {});
        QStringList konta;
        for (const QString& r : redovi(stranica(g, f)))
            if (r.section('|', 0, 0).size() == 4)
                konta << r;
        EXPECT_EQ(t(konta), t(s.konta)) << s.od << " - " << s.do_;
    }
}

// A whole number written into the statement stays a number of its own: after a minus sign a
// negative one must not become the start of a comment ("1 --5").
TEST_F(BilancaTest, AWholeNumberWrittenIntoTheStatementKeepsItsSign) {
    ledger::izvjestaji::Upit u;
    u.doslovno = true;
    EXPECT_EQ(skalar("SELECT 1 -" + u.vezi(QVariant(-5)) + " + 0"), "6");
    EXPECT_TRUE(u.vrijednosti.isEmpty());
}

} // namespace
