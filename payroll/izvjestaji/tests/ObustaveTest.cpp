// The reports of loans and deductions over two runs of 2026 (January and February, calculated
// with the loans' instalments and the deductions): an employee of Samobor with 1.500,00 gross
// (net 1.200,00) repays a loan of 1.000,00 to a bank by 100,00 and pays a union 10 % of the net
// (120,00) on a contract of 500,00 whose balance grows, with a correction of 20,00 entered in the
// deduction registry on 15 February. Each dialog is driven as the payroll clerk drives it.
#include "Izvjestaji.h"

#include "framework/TKWDateEdit.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "payroll/izvjestaji/Obustave.h"
#include "payroll/parametri/TfrmPlaceObustaveKorekcija.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace izvjestajitest;
using namespace payroll::izvjestaji;

namespace {

class Obustave : public IzvjestajiTest {
public:
    void SetUp() override {
        IzvjestajiTest::SetUp();
        vlastiti() = noviEntitet();
        d = djelatnik({"Kreditni", "Samobor", ""});
        ado::TADOConnection& c = referent();
        const QString banka = skalar(c, "INSERT INTO PlacaKreditori (Naziv, ZiroRacun) VALUES ('Banka', "
                                        "'HR1723600001101234565') RETURNING ID::text");
        sindikat = skalar(c, "INSERT INTO PlacaKreditori (Naziv, ZiroRacun) VALUES ('Sindikat', "
                             "'HR1723600001101234565') RETURNING ID::text");
        ASSERT_TRUE(hrtest::noviPeriod(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qKrediti,
                                       QStringLiteral("Krediti"), {},
                                       {{"KreditorID", banka},
                                        {"Naziv", QStringLiteral("Stambeni kredit")},
                                        {"BrojPartijeKredita", QStringLiteral("3200-1")},
                                        {"Datum", dan(2025, 12, 1)},
                                        {"UkupanIznos", 1000},
                                        {"BrojRata", 10},
                                        {"IznosPrveRate", 100},
                                        {"IznosOstaleRate", 100},
                                        {"DonosSaldaKredita", 0},
                                        {"KreditAktivan", 1}}));
        const QString vrsta =
            skalar(c, "INSERT INTO PlacaObustave (RadnaOrganizacijaID, KreditorID, VrstaDohotkaID, "
                      "Naziv, PostotakNaNeto, DozvoljenaKorekcija, Datum) VALUES ('" +
                          entitet() + "', '" + sindikat + "', '" + placa() +
                          "', 'Članarina', 10, 1, '2026-01-01') RETURNING ID::text");
        ugovor = skalar(
            c, "INSERT INTO PlacaDjelatnikObustave (ZaglavljeID, DjelatnikID, Datum, UkupanIznos, BrojRata, "
               "DonosSaldaKredita, ObustavaAktivna, SaldoSeUvecava, BrojPartijeKredita) VALUES ('" +
                   vrsta + "', '" + d + "', '2026-01-01', 500, 5, 0, 1, 1, 'CL-7') RETURNING ID::text");
        for (int m = 1; m <= 2; ++m) {
            run = obracun(QDate(2026, m + 1, 1).addDays(-1), QDate(2026, m + 1, 10), true, false, true);
            const QString h = calc.DodajDjelatnika(run, d);
            calc.DodajStavku(h, vrstaZarade(), "1500.00");
            ASSERT_TRUE(calc.IzracunObustavaIKredita(run, h)) << calc.Greska().toStdString();
        }
        payroll::parametri::ZapisiKorekciju(c, ugovor, QDate(2026, 2, 15), "20.00");
    }

    template <class F> std::unique_ptr<F> otvoriDijalog(const char* klasa) {
        framework::FormArgs a;
        a.Modul = QStringLiteral("Plaće");
        std::unique_ptr<F> f(dynamic_cast<F*>(registar.create(QString::fromLatin1(klasa), nullptr, a)));
        EXPECT_NE(f, nullptr) << klasa;
        f->RadnaOrganizacijaID = entitet();
        f->show();
        for (int r = 0; r < f->grdObracun->rowCount(); ++r)
            if (GolKljuc(f->grdObracun->item(r, 0)->text()) == run)
                f->grdObracun->selectRow(r);
        return f;
    }
    void prikazi(QWidget* f) { f->findChild<QPushButton*>("btnPrikazi")->click(); }

    QString d, sindikat, ugovor;
};

} // namespace

// What February's run withheld, per creditor and loan or deduction kind, and the recapitulation.
TEST_F(Obustave, TheSpecificationListsWhatTheRunWithheldPerCreditor) {
    auto f = otvoriDijalog<TfrmPlaceIspisSpecifikacijaObustava>("TfrmPlaceIspisSpecifikacijaObustava");
    prikazi(f.get());
    QString p = izvjestaj();
    slika(p, QStringLiteral("place-specifikacija-kredita-obustava.png"));
    EXPECT_TRUE(p.contains("SPECIFIKACIJA KREDITA I OBUSTAVA&nbsp;&nbsp;&nbsp;-&nbsp;&nbsp;&nbsp;Banka"));
    EXPECT_EQ(celije(p, "Kreditni, Test", "Stambeni kredit"),
              (QStringList{"1.", "Kreditni, Test", "3200-1", "100,00"}));
    EXPECT_EQ(celije(p, "Kreditni, Test", "Članarina"),
              (QStringList{"1.", "Kreditni, Test", "CL-7", "120,00"}));
    const QString rekap = QStringLiteral("SPECIFIKACIJA KREDITA I OBUSTAVA PO KREDITORIMA");
    EXPECT_EQ(celije(p, ">Banka", rekap), (QStringList{"1.", "Banka", "Stambeni kredit", "100,00"}));
    EXPECT_EQ(celije(p, ">Sindikat", rekap), (QStringList{"2.", "Sindikat", "Članarina", "120,00"}));
    EXPECT_EQ(celije(p, "U K U P N O :", rekap), (QStringList{"", "", "U K U P N O :", "220,00"}));
    // The union alone: no bank, and the page of one creditor starts without a page break.
    f->rbKreditorJedan->setChecked(true);
    f->leKreditor->setCurrentIndex(f->leKreditor->findData(sindikat));
    prikazi(f.get());
    p = izvjestaj();
    EXPECT_FALSE(p.contains("Stambeni kredit"));
    EXPECT_EQ(celije(p, "U K U P N O :", rekap), (QStringList{"", "", "U K U P N O :", "120,00"}));
    // One loan chosen of the bank with the union chosen: nothing withheld under both.
    f->rbKreditJedan->setChecked(true);
    f->leKredit->setCurrentIndex(0);
    f->rbObustavaJedna->setChecked(true);
    f->leObustava->setCurrentIndex(-1);
    seam.clear();
    prikazi(f.get());
    EXPECT_TRUE(seam.shown().isEmpty());
}

// The loan's history: the running total repaid and what is left, the amount repaid before the
// period carried into it; the choices back to "all" after the report.
TEST_F(Obustave, TheLoanRecapitulationCarriesTheInstalmentsBeforeThePeriod) {
    auto f =
        otvoriDijalog<TfrmPlaceIspisRekapitulacijaKreditaObustava>("TfrmPlaceIspisRekapitulacijaKredita");
    EXPECT_EQ(f->windowTitle(), "Plaće - Rekapitulacija kredita");
    ASSERT_EQ(f->lePrezime->count(), 1);
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 12, 31));
    prikazi(f.get());
    QString p = izvjestaj();
    EXPECT_TRUE(p.contains("REKAPITULACIJA KREDITA za period " + f->dtpOdDatuma->Text() + " - " +
                           f->dtpDoDatuma->Text()));
    EXPECT_EQ(celije(p, "DA"), (QStringList{"", "", "DA", "01.12.2025", "1.000,00", "10", "0,00"}));
    EXPECT_EQ(celije(p, "31.01.2026"),
              (QStringList{"", "1.", "31.01.2026", "10.02.2026", "100,00", "100,00", "900,00"}));
    EXPECT_EQ(celije(p, "28.02.2026"),
              (QStringList{"", "2.", "28.02.2026", "10.03.2026", "100,00", "200,00", "800,00"}));
    f->rbDjelatnikJedan->setChecked(true);
    f->lePrezime->setCurrentIndex(0);
    f->dtpOdDatuma->SetDate(QDate(2026, 2, 1));
    prikazi(f.get());
    p = izvjestaj();
    EXPECT_FALSE(p.contains("31.01.2026"));
    EXPECT_EQ(celije(p, "28.02.2026"),
              (QStringList{"", "1.", "28.02.2026", "10.03.2026", "100,00", "200,00", "800,00"}));
    EXPECT_TRUE(f->rbDjelatnikSvi->isChecked());
    // An invalid period is refused.
    f->dtpDoDatuma->SetDate(QDate(2025, 1, 1));
    prikazi(f.get());
    EXPECT_EQ(seam.lastText(), "Period nije ispravno upisan.");
}

// The deduction's history: the deductions of the runs and the correction by its date, the
// balance that grows and the block's totals.
TEST_F(Obustave, TheDeductionRecapitulationShowsTheCorrectionByItsDate) {
    auto f =
        otvoriDijalog<TfrmPlaceIspisRekapitulacijaKreditaObustava>("TfrmPlaceIspisRekapitulacijaObustava");
    // The period starts at the first deduction kind's date.
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(2026, 1, 1));
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 12, 31));
    prikazi(f.get());
    QString p = izvjestaj();
    slika(p, QStringLiteral("place-rekapitulacija-obustava.png"));
    EXPECT_TRUE(p.contains("REKAPITULACIJA AKTIVNIH OBUSTAVA za period " + f->dtpOdDatuma->Text() + " - " +
                           f->dtpDoDatuma->Text()));
    EXPECT_EQ(celije(p, "31.01.2026"),
              (QStringList{"", "1.", "31.01.2026", "10.02.2026", "120,00", "0,00", "120,00"}));
    EXPECT_EQ(celije(p, "15.02.2026"),
              (QStringList{"", "2.", "15.02.2026", "Korekcija", "-20,00", "0,00", "100,00"}));
    EXPECT_EQ(celije(p, "28.02.2026"),
              (QStringList{"", "3.", "28.02.2026", "10.03.2026", "120,00", "0,00", "220,00"}));
    EXPECT_EQ(celije(p, "UKUPNO:"), (QStringList{"", "", "", "UKUPNO:", "220,00", "0,00", ""}));
    // All contracts: every line marked active; from February the January deduction is carried.
    f->rbAktivnostSve->click();
    f->dtpOdDatuma->SetDate(QDate(2026, 2, 1));
    prikazi(f.get());
    p = izvjestaj();
    EXPECT_TRUE(p.contains("REKAPITULACIJA SVIH OBUSTAVA"));
    EXPECT_EQ(celije(p, "15.02.2026"),
              (QStringList{"", "1. [A]", "15.02.2026", "Korekcija", "-20,00", "0,00", "100,00"}));
    // Nothing under the inactive ones.
    f->rbAktivnostNeaktivne->click();
    prikazi(f.get());
    EXPECT_EQ(seam.lastText(), "Pod zadanim uvjetima ne postoje podaci za ispis.");
}

// The contracts of the union's deduction with the correction of a percentage, which is refused
// when it is no number.
TEST_F(Obustave, TheCorrectionRecapitulationTakesThePercentOfTheContracts) {
    auto f = otvoriDijalog<TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi>(
        "TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi");
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(2026, 1, 1));
    ASSERT_EQ(f->leKreditor->count(), 1);
    EXPECT_EQ(f->leObustava->count(), 1);
    f->leKreditor->setCurrentIndex(0);
    f->leObustava->setCurrentIndex(0);
    for (const char* t : {"0", "", "deset", "nan", "inf", "-inf"}) {
        f->edtKorekcija->setText(QString::fromLatin1(t));
        prikazi(f.get());
        EXPECT_EQ(seam.lastText(), "Niste upisali korekciju.") << t;
        EXPECT_EQ(f->edtKorekcija->text(), "0");
    }
    f->edtKorekcija->setText(QStringLiteral("10"));
    prikazi(f.get());
    const QString p = izvjestaj();
    EXPECT_TRUE(p.contains(" REKAPITULACIJA S KOREKCIJOM PO OBUSTAVI"));
    EXPECT_EQ(celije(p, "Kreditni, Test"), (QStringList{"1.", "Kreditni, Test", "500,00", "50,00", ""}));
    f->edtKorekcija->setText(QStringLiteral("-2,5"));
    prikazi(f.get());
    EXPECT_EQ(celije(izvjestaj(), "Kreditni, Test"),
              (QStringList{"1.", "Kreditni, Test", "500,00", "-12,50", ""}));
}
