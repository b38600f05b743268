// The chart print of each ledger and the ledger document search, as the bookkeeper runs them:
// which accounts a range prints (numbers compared as text), which ledger's chart a module
// name reads, and what the search refuses and finds.
#include "KorisnikKnjigovodstva.h"
#include "framework/FormRegistry.h"
#include "framework/TDBGrid.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/IspisKontnogPlana.h"
#include "ledger/TfrmDijeljeniMaticniIspisKontnogPlana.h"
#include "ledger/TfrmFinancijskoUvid.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TipkanjeUGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace ledgertest;

namespace {

class IspisIUvid : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &korisnik();
        seam.allowUnscriptedNotices(true);
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = "knjigovodja";
        env.connection = &korisnik();
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
};

// The account numbers the print lists for the range, read from the written report's cells.
QString redoviIspisa(ado::TADOConnection& c, const ledger::Knjiga& k, const QString& od, const QString& do_) {
    ledger::StupciKontnogPlana s;
    s.Naziv = s.Vrsta = s.Tip = s.PDVPozicija = s.Opis = false;
    if (ledger::NapisiKontniPlan(c, k, s, true, od, do_) == 0)
        return {};
    framework::izvjestaj::RepClose();
    QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
    if (!f.open(QIODevice::ReadOnly))
        return "(no report)";
    static const QRegularExpression celija(
        "<td class=\"okvirB\"  style=\"text-align: left\">([^&]*)&nbsp;</td>");
    QStringList konta;
    for (auto it = celija.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext();)
        konta << it.next().captured(1);
    return konta.join(' ');
}

} // namespace

// Numbers compare as text: 12 to 13 takes 120, 1200, 129 and 13, not 130; a range whose start
// sorts after its end prints nothing; the non-profit ledger's module reads its own chart.
TEST_F(IspisIUvid, TheChartPrintTakesTheRangeAsTextAndTheLedgerByItsModule) {
    ado::TADOConnection& c = korisnik();
    c.Execute("DELETE FROM NeprofitnoKontniPlan");
    c.Execute(
        "INSERT INTO NeprofitnoKontniPlan (Konto, Naziv) VALUES ('12', 'a'), ('120', 'b'), ('1200', 'c'), "
        "('129', 'd'), ('13', 'e'), ('130', 'f'), ('2', 'g')");
    EXPECT_EQ(redoviIspisa(c, ledger::Neprofitno(), "12", "13"), "12 120 1200 129 13");
    EXPECT_EQ(redoviIspisa(c, ledger::Neprofitno(), "13", "12"), "");
    // The general ledger reads its own chart.
    EXPECT_EQ(redoviIspisa(c, ledger::Financijsko(), "1200", "1210"), "1200 121 1210");

    // On the form: the "Od" account fills "Do" and chooses the range; one account heads the
    // report with "Konto:".
    ledger::TfrmDijeljeniMaticniIspisKontnogPlana f(nullptr, c, "Neprofitno knjigovodstvo");
    EXPECT_EQ(f.windowTitle(), "Neprofitno knjigovodstvo - Dijeljeni matični podaci - Ispis kontnog plana");
    f.edtOdKonta->setText("120");
    EXPECT_EQ(f.edtDoKonta->text(), "120");
    EXPECT_TRUE(f.rbRaspon->isChecked());
    EXPECT_EQ(f.lblOdNaziv->text(), "b");
    EXPECT_EQ(ledger::NapisiKontniPlan(c, f.knjiga, {}, true, "120", "120"), 1);
    EXPECT_TRUE(framework::izvjestaj::reportParameters().contains("<b>Konto:</b></td><td>120 b</td>"))
        << framework::izvjestaj::reportParameters().toStdString();
    framework::izvjestaj::RepClose();
    f.rbSva->click();
    EXPECT_TRUE(f.edtOdKonta->text().isEmpty());
    EXPECT_TRUE(f.rbSva->isChecked());
}

// The print opened from another module (the interest module's chart) is titled by that module.
TEST_F(IspisIUvid, TheChartPrintIsTitledByTheModuleThatOpensIt) {
    ado::TADOConnection& c = korisnik();
    std::vector<std::unique_ptr<QWidget>> prozori;
    framework::izvjestaj::reportEnvironment().openMdiForm = [&](QWidget* w) { prozori.emplace_back(w); };
    ledger::TfrmDijeljeniMaticniIspisKontnogPlana f(nullptr, c, "Kamate");
    f.edtOdKonta->setText("1200");
    f.btnPrikaziClick();
    ASSERT_EQ(prozori.size(), 1u) << seam.lastText().toStdString();
    QFile izvjestaj(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(izvjestaj.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(izvjestaj.readAll());
    EXPECT_TRUE(tekst.contains("Kamate - Pregled kontnog plana")) << tekst.left(400).toStdString();
    EXPECT_FALSE(tekst.contains("Financijsko knjigovodstvo")) << tekst.left(400).toStdString();
}

// The search's refusals in the order of the screen (messages as the bookkeeper sees them).
TEST_F(IspisIUvid, TheSearchRefusesIncompleteCriteriaInOrder) {
    ado::TADOConnection& c = korisnik();
    const auto k = [] {
        ledger::KriterijUvida k;
        k.RadnaOrganizacijaID = subjekt().ro;
        k.PoslovniPartnerID = subjekt().partner;
        k.OdDatuma = "01.01.2025";
        k.DoDatuma = "31.12.2025";
        return k;
    };
    struct Slucaj {
        std::function<void(ledger::KriterijUvida&)> promjena;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {[](ledger::KriterijUvida& x) { x.PoslovniPartnerID.clear(); }, "Niste odabrali poslovnog partnera."},
        {[](ledger::KriterijUvida& x) { x.SviDokumenti = false; }, "Niste odabrali dokument."},
        {[](ledger::KriterijUvida& x) { x.DoDatuma.clear(); }, "Niste upisali period."},
        {[](ledger::KriterijUvida& x) { x.OdDatuma = "32.01.2025"; }, "Datum nije ispravno upisan."},
        {[](ledger::KriterijUvida& x) { x.OdDatuma = "01.12.2022"; },
         "Period mora biti unutar razdoblja jedne domaće valute."},
        {[](ledger::KriterijUvida& x) { x.SvaMjestaTroska = false; }, "Niste odabrali mjesto troška."},
        {[](ledger::KriterijUvida& x) { x.SvaKonta = false; }, "Niste odabrali konto."},
        {[](ledger::KriterijUvida& x) { x.Duguje = "1.234,56"; }, "Iznos nije ispravno upisan."},
        {[](ledger::KriterijUvida& x) { x.Potrazuje = "dvanaest"; }, "Iznos nije ispravno upisan."},
        {[](ledger::KriterijUvida& x) { x.Duguje = "12,5"; }, ""},
        {[](ledger::KriterijUvida& x) {
             x.SviDatumi = true;
             x.OdDatuma.clear();
         },
         ""},
    };
    if (c.ExecuteScalar("SELECT count(*) FROM Valute").toInt() < 2)
        GTEST_SKIP() << "no currencies in the initial data";
    for (const Slucaj& s : slucajevi) {
        ledger::KriterijUvida x = k();
        s.promjena(x);
        EXPECT_EQ(ledger::ProvjeriUvid(c, x).poruka, QString::fromUtf8(s.poruka)) << s.poruka;
    }
}

// On the screen: the partner's items of all years with "Svi" of the period, a debit amount
// typed as 12,5, a cost centre that drops the items without one, and a partial date that
// ticks "Svi" of the period by itself.
TEST_F(IspisIUvid, TheSearchScreenFindsThePartnersItems) {
    ado::TADOConnection& c = korisnik();
    const Subjekt& s = subjekt();
    unesiTemeljnicu(QDate(2023, 4, 4), "Stavka 1",
                    {{"1200", "12.50", "0", s.partner}, {"1000", "0", "12.50"}});
    const QStringList t2 =
        unesiTemeljnicu(QDate(2025, 4, 4), "Stavka 1", {{"1200", "80", "0", s.partner}, {"1000", "0", "80"}})
            .stavke;
    ASSERT_EQ(t2.size(), 2);
    const QString s2 = t2[0];
    const QString mt = skalar(c, "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Naziv) VALUES (" +
                                     kljuc(s.ro) + ", 'Trgovina') RETURNING ID");
    c.Execute("UPDATE FinancijskoStavke SET MjestoTroskaID = " + kljuc(mt) + " WHERE ID = " + kljuc(s2));
    ledger::TfrmFinancijskoUvid f(nullptr, "Financijsko knjigovodstvo", c, s.ro);
    f.RunCreate();
    EXPECT_EQ(f.Caption(), "Financijsko knjigovodstvo - Uvid");
    f.cmbPoslovniPartner->setCurrentIndex(f.cmbPoslovniPartner->findText(
        skalar(c, "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(s.partner))));
    f.chkSviDatumi->click();
    EXPECT_TRUE(f.edtOdDatuma->text().isEmpty());
    f.btnPrikaziClick();
    ASSERT_TRUE(f.qUvid->Active()) << seam.lastText().toStdString();
    const int svih = f.qUvid->RecordCount();
    EXPECT_GE(svih, 2);
    f.edtDuguje->setText("12,5");
    f.btnPrikaziClick();
    ASSERT_EQ(f.qUvid->RecordCount(), 1);
    EXPECT_EQ(f.qUvid->FieldByName("Datum").AsDateTime().date().year(), 2023);
    f.edtDuguje->clear();
    f.cmbMjestoTroska->setCurrentIndex(f.cmbMjestoTroska->findText("Trgovina"));
    EXPECT_FALSE(f.chkSvaMjestaTroska->isChecked());
    f.btnPrikaziClick();
    ASSERT_EQ(f.qUvid->RecordCount(), 1);
    EXPECT_EQ(f.qUvid->FieldByName("MjestoTroska").AsString(), "Trgovina");
    // A date half typed ticks "Svi" of the period, both complete untick it; the dates stay.
    f.edtOdDatuma->setText("01.01.20");
    f.edtOdDatuma->textEdited(f.edtOdDatuma->text());
    EXPECT_TRUE(f.chkSviDatumi->isChecked());
    f.edtOdDatuma->setText("01.01.2025");
    f.edtDoDatuma->setText("31.12.2025");
    f.edtDoDatuma->textEdited(f.edtDoDatuma->text());
    EXPECT_FALSE(f.chkSviDatumi->isChecked());
    EXPECT_EQ(f.edtOdDatuma->text(), "01.01.2025");
}

// "&Otvori dokument": without the journal in this installation a Croatian message and nothing
// opened; with it, the journal of the general ledger on the row's document kind, as an MDI child.
TEST_F(IspisIUvid, OpeningTheDocumentOpensTheJournalOnTheVouchersKind) {
    ado::TADOConnection& c = korisnik();
    const Subjekt& s = subjekt();
    unesiTemeljnicu(QDate(2025, 5, 5), "Stavka 1", {{"1200", "33", "0", s.partner}, {"1000", "0", "33"}});
    ledger::TfrmFinancijskoUvid f(nullptr, "Financijsko knjigovodstvo", c, s.ro);
    f.RunCreate();
    f.cmbPoslovniPartner->setCurrentIndex(f.cmbPoslovniPartner->findText(
        skalar(c, "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(s.partner))));
    f.chkSviDatumi->click();
    f.btnPrikaziClick();
    ASSERT_TRUE(f.qUvid->Active() && !f.qUvid->IsEmpty()) << seam.lastText().toStdString();
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    const bool bilo = registar.hasForm("TfrmFinancijskoKnjizenje");
    if (bilo)
        GTEST_SKIP() << "the journal is registered in this build";
    int otvoreno = 0;
    std::vector<std::unique_ptr<QWidget>> prozori;
    framework::izvjestaj::reportEnvironment().openMdiForm = [&](QWidget* w) {
        ++otvoreno;
        prozori.emplace_back(w);
    };
    seam.clear();
    f.btnOtvoriDokumentClick();
    EXPECT_EQ(otvoreno, 0);
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("Knjiženje temeljnica nije dostupno")))
        << seam.lastText().toStdString();

    framework::FormArgs dobiveno;
    registar.registerForm("TfrmFinancijskoKnjizenje", [&](QWidget*, const framework::FormArgs& a) {
        dobiveno = a;
        return new QWidget;
    });
    seam.clear();
    f.btnOtvoriDokumentClick();
    registar.unregister("TfrmFinancijskoKnjizenje");
    EXPECT_EQ(otvoreno, 1) << seam.lastText().toStdString();
    EXPECT_EQ(dobiveno.Modul, "Financijsko knjigovodstvo");
    EXPECT_EQ(dobiveno.VrijednostFiltera, "Temeljnica");
}

// The search's result is for reading: a number typed over a voucher's, and the row left, writes
// nothing to the voucher and leaves no row in editing.
TEST_F(IspisIUvid, TheSearchsResultTakesNoTypedChanges) {
    ado::TADOConnection& c = korisnik();
    const Subjekt& s = subjekt();
    unesiTemeljnicu(QDate(2025, 6, 6), "Stavka",
                    {{"1200", "15", "0", s.partner}, {"1200", "0", "15", s.partner}});
    ledger::TfrmFinancijskoUvid f(nullptr, "Financijsko knjigovodstvo", c, s.ro);
    f.RunCreate();
    f.cmbPoslovniPartner->setCurrentIndex(f.cmbPoslovniPartner->findText(
        skalar(c, "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(s.partner))));
    f.chkSviDatumi->click();
    f.btnPrikaziClick();
    ASSERT_GE(f.qUvid->RecordCount(), 2) << seam.lastText().toStdString();
    testsupport::UpisiUCelijuINapustiRed(*f.grdUvid, "Broj", "77");
    EXPECT_EQ(f.qUvid->State(), ado::dsBrowse);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM FinancijskoZaglavlja WHERE Broj = 77"), "0");
}
