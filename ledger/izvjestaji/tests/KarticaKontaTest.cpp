// The account card on the fixture of FiksturaIzvjestaja.h, its figures against the table
// worked by hand there, and the report form as the bookkeeper uses it: its checks, its
// defaults and a run through "Prikaži".
#include "ledger/izvjestaji/KarticaKonta.h"
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "ledger/izvjestaji/Modul.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/izvjestaji/tests/FiksturaIzvjestaja.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace izvjestajitest;
using ledger::izvjestaji::KarticaKonta;

namespace {

class KarticaKontaTest : public Fikstura {
protected:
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
    const QString html = stranica(k, jedanKonto(kartica(), "91200", "Kupci"));
    const QString a = naziv(alfa), g = naziv(gama);
    EXPECT_EQ(redovi(html), (QStringList{
                                "DONOS:|200,00|0,00|200,00",
                                "15.01.2026.|TEM|1|" + a + "|Račun 1|1.000,00|0,00|1.000,00|0,00|1.000,00",
                                "10.02.2026.|IZV|1|" + a + "|Uplata Alfa|0,00|600,00|1.000,00|600,00|400,00",
                                "10.06.2026.|TEM|3|" + g + "|Račun Gama|750,00|0,00|1.750,00|600,00|1.150,00",
                                "20.11.2026.|IZV|3|" + g + "|Uplata Gama|0,00|300,00|1.750,00|900,00|850,00",
                                "U periodu:|1.750,00|900,00||850,00",
                                "Ukupno:|1.950,00|900,00||1.050,00",
                                "",
                                "Svekupno u periodu:|1.750,00|900,00|850,00",
                                "Svekupno:|1.950,00|900,00|1.050,00",
                                "Ukupni broj redova:|4,00",
                            }));
    // One account: the parameter block names it, the table has no account row.
    EXPECT_TRUE(html.contains("<tr><td><b>Konto:</b></td><td>91200 Kupci</td></tr>"));
    EXPECT_FALSE(html.contains("<b>Konto:</b> "));
    EXPECT_TRUE(html.contains("<title>\r\nFinancijsko knjigovodstvo - Kartica konta\r\n</title>"));
}

TEST_F(KarticaKontaTest, OnlyCreditItemsDropTheOpeningDebitAndSayWhatIsPrinted) {
    KarticaKonta k;
    const QString html = stranica(k, jedanKonto(kartica(false, true), "91200", "Kupci"));
    const QString a = naziv(alfa), g = naziv(gama);
    const QStringList r = redovi(html);
    ASSERT_GE(r.size(), 5);
    EXPECT_EQ(r.mid(0, 5), (QStringList{
                               "DONOS:|0,00|0,00|0,00",
                               "10.02.2026.|IZV|1|" + a + "|Uplata Alfa|0,00|600,00|0,00|600,00|-600,00",
                               "20.11.2026.|IZV|3|" + g + "|Uplata Gama|0,00|300,00|0,00|900,00|-900,00",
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
    EXPECT_EQ(konta, (QStringList{"9100 Žiro račun", "9120 Kupci", "9140 Pretporez", "9220 Dobavljači",
                                  "9400 Troškovi", "9750 Prihodi"}));
    EXPECT_TRUE(html.contains("<tr><td><b>Kontni plan:</b></td><td>stari, do 31.12.2015.</td></tr>"));
    // The whole year: debits 1.000 + 600 + 400 + 100 + 500 + 750 + 250 + 300, credits the same.
    EXPECT_TRUE(redovi(html).contains("Svekupno u periodu:|3.900,00|3.900,00|0,00"));
    // Opening: 200,00 on 91200 and on 97500.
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

class KarticaKontaForma : public Fikstura {
protected:
    framework::FormRegistry registar;
    std::unique_ptr<ledger::izvjestaji::TfrmFinancijskoIspis> forma;

    void SetUp() override {
        Fikstura::SetUp();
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
    od->setEditText("91200");
    EXPECT_TRUE(kontrola<QRadioButton>("rbOdDo")->isChecked());
    EXPECT_EQ(kontrola<QComboBox>("leDoKonta")->currentText(), "91200");
    EXPECT_EQ(kontrola<QLineEdit>("leDoNazivaKonta")->text(), "Kupci");
    // A to-date before the new chart: the old chart, the range emptied.
    kontrola<framework::TKWDateEdit>("dtpDoDatuma")->SetDate(QDateTime(QDate(2015, 6, 30), QTime()));
    forma->dtpDoDatumaExit();
    EXPECT_TRUE(kontrola<QRadioButton>("rbKontniPlanStari")->isChecked());
    EXPECT_TRUE(kontrola<QRadioButton>("rbSvaKonta")->isChecked());
    EXPECT_EQ(od->currentText(), "");
    EXPECT_GE(od->findText("9120"), 0);
    EXPECT_LT(od->findText("91200"), 0);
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

TEST_F(KarticaKontaForma, PrikaziWritesTheReportOfTheChosenAccountAndCancelShowsWhatWasWritten) {
    kontrola<framework::TKWDateEdit>("dtpOdDatuma")->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    kontrola<framework::TKWDateEdit>("dtpDoDatuma")->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    kontrola<QComboBox>("leOdKonta")->setEditText("91200");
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
