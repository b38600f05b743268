// The annual tax reconciliation of 2026 as the payroll clerk does it: twelve runs paid on the
// 10th of each month, made in the run-parameters registry and calculated, for four employees of
// the hand-worked table godisnji_obracun.py (Anić 970,00 a month; Babić 8.000,00 in January to
// March, then 1.500,00; Cvitić 2.500,00 with 8.000,00 in March and a child from June; Dužić, who
// moved from Zagreb to Samobor in July), the year's scale entered in its registry, the December
// run reconciled in "Godišnji obračun plaće" and the reports of the reconciliation, the tax by
// municipality and the wage kinds of that run against the table.
#include "Izvjestaji.h"

#include "framework/TfrmProgress.h"
#include "masterdata/tests/ProzorSubjekta.h"
#include "payroll/izvjestaji/GodisnjiIzvjestaji.h"
#include "payroll/izvjestaji/GodisnjiObracun.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "payroll/izvjestaji/SpecifikacijeObracuna.h"
#include "payroll/izvjestaji/TfrmPlaceGodisnjiObracun.h"
#include "payroll/obrasci/JoppdXml.h"
#include "payroll/obrasci/ObrazacJOPPD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

using namespace izvjestajitest;
using namespace payroll::izvjestaji;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

class Godisnji : public IzvjestajiTest {
public:
    void SetUp() override {
        IzvjestajiTest::SetUp();
        vlastiti() = noviEntitet();
    }

    // The year of runs: the four employees, each month's run calculated with their gross.
    void godina() {
        anic = djelatnik({"Anić", "Zagreb", ""});
        babic = djelatnik({"Babić", "Zagreb", ""});
        cvitic = djelatnik({"Cvitić", "Zagreb", ""});
        duzic = djelatnik({"Dužić", "Zagreb", ""});
        // The child born in June raises the allowance from the June payout on; Dužić moves to
        // Samobor in July: both recorded on their pages of the employee record.
        ASSERT_TRUE(hrtest::noviPeriod(entitet(), cvitic,
                                       &payroll::hr::TfrmKadrovskaDjelatnici::qOslobodjenja,
                                       QStringLiteral("Osobni odbitak"), QDate(2026, 6, 1), {}, 1));
        ASSERT_TRUE(
            hrtest::noviPeriod(entitet(), duzic, &payroll::hr::TfrmKadrovskaDjelatnici::qPrebivalista,
                               QStringLiteral("Prebivališta"), QDate(2026, 7, 1),
                               {{"Adresa", QStringLiteral("Trg 2")},
                                {"Mjesto", QStringLiteral("Samobor")},
                                {"PostaID", hrtest::postaOpcine(referent(), QStringLiteral("Samobor"))},
                                {"OpcinaID", id("Opcine", "Naziv = 'Samobor'")}}));
        const QString bruto = vrstaZarade();
        for (int m = 1; m <= 12; ++m) {
            const QString r = obracun(QDate(2026, m, 1).addDays(-1), QDate(2026, m, 10));
            const std::pair<QString, const char*> placa[] = {{anic, "970.00"},
                                                             {babic, m <= 3 ? "8000.00" : "1500.00"},
                                                             {cvitic, m == 3 ? "8000.00" : "2500.00"},
                                                             {duzic, "970.00"}};
            for (const auto& [d, iznos] : placa) {
                const QString h = calc.DodajDjelatnika(r, d);
                ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
                calc.DodajStavku(h, bruto, QString::fromLatin1(iznos));
            }
            ASSERT_TRUE(calc.Izracunaj(r)) << calc.Greska().toStdString();
            prosinac = r;
        }
        stope();
    }

    // The scale of 2026 in its registry (a year has one: made by the first test that needs it):
    // 20 % up to 60.000,00, 30 % above.
    void stope() {
        if (skalar(referent(), "SELECT count(*) FROM PlacaPoreziGodisnjeStope WHERE ZaGodinu = 2026") != "0")
            return;
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        otvori("TfrmPlacePoreziGodisnjeStope");
        novi();
        polje("ZaGodinu", 2026);
        polje("PrvaPoreznaStopa", 20);
        polje("PrvaPoreznaGranica", 60000);
        polje("DrugaPoreznaStopa", 30);
        polje("DrugaPoreznaGranica", 99999999);
        spremi();
        ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
    }

    // The reconciliation dialog as the main window opens it, on the year 2026.
    std::unique_ptr<TfrmPlaceGodisnjiObracun> dijalog() {
        framework::FormArgs a;
        a.Modul = QStringLiteral("Plaće");
        std::unique_ptr<TfrmPlaceGodisnjiObracun> d(
            dynamic_cast<TfrmPlaceGodisnjiObracun*>(registar.create("TfrmPlaceGodisnjiObracun", nullptr, a)));
        EXPECT_NE(d, nullptr);
        d->RadnaOrganizacijaID = entitet();
        d->show();
        d->cbGodina->setCurrentIndex(d->cbGodina->findText(QStringLiteral("2026")));
        return d;
    }

    // One annual column of an employee's December header, as "1.234,56" (empty when not stored).
    QString stupac(const QString& djelatnik, const char* ime) {
        return skalar(referent(),
                      "SELECT replace(replace(replace(to_char(" + QString::fromLatin1(ime) +
                          "::numeric(19, 2), 'FM999G999G990D00'), ',', '#'), '.', ','), '#', '.') FROM "
                          "PlacaZaglavlja WHERE ObracunID = '" +
                          prosinac + "' AND DjelatnikID = '" + djelatnik + "'");
    }

    template <class F> std::unique_ptr<F> otvoriIzvjestaj(const char* klasa) {
        framework::FormArgs a;
        a.Modul = QStringLiteral("Plaće");
        std::unique_ptr<F> d(dynamic_cast<F*>(registar.create(QString::fromLatin1(klasa), nullptr, a)));
        EXPECT_NE(d, nullptr) << klasa;
        d->RadnaOrganizacijaID = entitet();
        d->show();
        for (int r = 0; r < d->grdObracun->rowCount(); ++r)
            if (GolKljuc(d->grdObracun->item(r, 0)->text()) == prosinac)
                d->grdObracun->selectRow(r);
        return d;
    }

    QString anic, babic, cvitic, duzic, prosinac;
};

// The figures of godisnji_obracun.py per employee: year's income, allowance as withheld and due,
// base, tax withheld and due, the corrections of base and tax.
struct GodisnjaOcekivanja {
    QString Godisnji::*djelatnik;
    const char *neto, *olaksica, *osnovica, *porez, *obveza, *korekcijaOsnovice, *korekcijaPoreza;
};

} // namespace

TEST_F(Godisnji, TheDecemberRunReconcilesTheYearAsTheHandTable) {
    godina();
    auto d = dijalog();
    ASSERT_EQ(d->grdObracun->rowCount(), 1);
    slikaDijaloga(d.get(), QStringLiteral("place-godisnji-obracun-place.png"));
    EXPECT_EQ(GolKljuc(d->Obracun()), prosinac);
    EXPECT_EQ(d->windowTitle(), "Plaće - Godišnji obračun plaće");

    // The master data: Dužić changed municipality, nothing else is wrong.
    seam.clear();
    d->btnProvjeri->click();
    EXPECT_EQ(seam.lastText(), "KONTROLA MATIČNIH PODATAKA" + kCrLf + kCrLf + "Prekid rada u firmi:" + kCrLf +
                                   "- nema djelatnika pod tim uvjetom." + kCrLf + kCrLf +
                                   "Različit postotak prireza:" + kCrLf +
                                   "- nema djelatnika pod tim uvjetom." + kCrLf + kCrLf +
                                   "Promjena općine za uplatu poreza:" + kCrLf + "- Dužić, Test" + kCrLf +
                                   kCrLf + "Različit postotak umanjenja poreza za HRVI:" + kCrLf +
                                   "- nema djelatnika pod tim uvjetom." + kCrLf + kCrLf +
                                   "Različit  postotak umanjenja poreza za PPDS:" + kCrLf +
                                   "- nema djelatnika pod tim uvjetom." + kCrLf);
    for (QCheckBox* c :
         {d->cbProvjeriKontinuitetRada, d->cbProvjeriKontinuitetPostotkaPrireza,
          d->cbProvjeriKontinuitetOpcine, d->cbProvjeriKontinuitetZaHRVI, d->cbProvjeriKontinuitetZaPPDS})
        c->setChecked(false);
    d->btnProvjeri->click();
    EXPECT_EQ(seam.lastText(), "Ne postoje podaci pod tim uvjetima.");
    d->btnPrikaziSveDjelatnikeIzObracunaClick();
    EXPECT_TRUE(seam.lastText().endsWith("1. Anić, Test" + kCrLf + "2. Babić, Test" + kCrLf +
                                         "3. Cvitić, Test" + kCrLf + "4. Dužić, Test" + kCrLf))
        << seam.lastText().toStdString();

    // The "God. obr." box only shows the run's flag: a click on it does not tick it, and the run
    // is still not annual to the cancellation, which changes nothing.
    QTableWidgetItem* god = d->grdObracun->item(0, d->grdObracun->columnCount() - 1);
    ASSERT_NE(god, nullptr);
    QStyleOptionViewItem box;
    box.initFrom(d->grdObracun->viewport());
    box.rect = d->grdObracun->visualItemRect(god);
    box.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect r =
        d->grdObracun->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, d->grdObracun);
    QTest::mouseClick(d->grdObracun->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(god->checkState(), Qt::Unchecked);
    d->btnPonistiGodisnjiObracun->click();
    EXPECT_EQ(seam.lastText(), "Niste izabrali godišnji obračun plaće.");

    seam.clear();
    d->btnObracunaj->click();
    EXPECT_EQ(seam.lastText(), "Podaci su obrađeni za ukupno 3 djelatnika." + kCrLf +
                                   "Korekcija poreza i prireza obavljena je za 2 djelatnika.");
    const GodisnjaOcekivanja tablica[] = {
        {&Godisnji::babic, "30.000,00", "7.200,00", "22.800,00", "5.484,00", "5.244,00", "0,00", "-240,00"},
        {&Godisnji::cvitic, "28.400,00", "9.300,00", "19.100,00", "4.473,00", "4.393,00", "0,00", "-80,00"},
    };
    for (const GodisnjaOcekivanja& o : tablica) {
        const QString& dj = this->*o.djelatnik;
        EXPECT_EQ(stupac(dj, "GodisnjiNetoUkupno"), o.neto);
        EXPECT_EQ(stupac(dj, "GodisnjaSumaIskoristenoOslobodjenjeIznos"), o.olaksica);
        EXPECT_EQ(stupac(dj, "GodisnjaObvezaIskoristenoOslobodjenjeIznos"), o.olaksica);
        EXPECT_EQ(stupac(dj, "GodisnjaSumaPoreznaOsnovicaIznos"), o.osnovica);
        EXPECT_EQ(stupac(dj, "GodisnjaObvezaPoreznaOsnovicaIznos"), o.osnovica);
        EXPECT_EQ(stupac(dj, "GodisnjaSumaPorezIznos"), o.porez);
        EXPECT_EQ(stupac(dj, "GodisnjaObvezaPorezIznos"), o.obveza);
        EXPECT_EQ(stupac(dj, "GodisnjaKorekcijaPoreznaOsnovicaIznos"), o.korekcijaOsnovice);
        EXPECT_EQ(stupac(dj, "GodisnjaKorekcijaPorezIznos"), o.korekcijaPoreza);
        EXPECT_EQ(stupac(dj, "GodisnjaKorekcijaPrirezIznos"), "0,00");
    }
    // Anić's difference of 0,03 is below the minimum of 0,05, Dužić is not reconciled.
    EXPECT_EQ(stupac(anic, "GodisnjaKorekcijaPorezIznos"), "");
    EXPECT_EQ(stupac(duzic, "GodisnjaKorekcijaPorezIznos"), "");
    EXPECT_EQ(skalar(referent(), "SELECT GodisnjiObracunPlace::int || '/' || PlacaObracunata::int FROM "
                                 "PlacaObracunParametri WHERE ID = '" +
                                     prosinac + "'"),
              "1/1");
}

// The reports of the reconciled December run sum to the hand table: the recapitulation lists
// every header with the corrections' totals, the employee's page holds his months, the figures
// and the tax by brackets, the tax by municipality carries the corrections, the wage kinds the
// run's gross and net.
TEST_F(Godisnji, TheReportsOfTheReconciledRunShowTheTablesFigures) {
    godina();
    {
        auto d = dijalog();
        d->btnObracunaj->click();
    }
    auto rekap = otvoriIzvjestaj<TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza>(
        "TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza");
    ASSERT_EQ(rekap->grdObracun->rowCount(), 1);
    rekap->findChild<QPushButton*>("btnPrikazi")->click();
    QString p = izvjestaj();
    slika(p, QStringLiteral("place-godisnja-rekapitulacija-poreza.png"));
    EXPECT_TRUE(p.contains("PLAĆE - REKAPITULACIJA GODIŠNJEG OBRAČUNA POREZA I PRIREZA ZA 2026. GODINU"));
    EXPECT_EQ(celije(p, "Babić, Test"), (QStringList{"Babić, Test", "30.000,00", "7.200,00", "22.800,00",
                                                     "5.484,00", "0,00", "7.200,00", "22.800,00", "5.244,00",
                                                     "0,00", "0,00", "-240,00", "0,00", "138,00", "0,00"}));
    EXPECT_EQ(celije(p, "Anić, Test"),
              (QStringList{"Anić, Test", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                           "0,00", "0,00", "0,00", "0,00", "46,17", "0,00"}));
    EXPECT_EQ(celije(p, "UKUPNO:").mid(11), (QStringList{"-320,00", "0,00", "", ""}));

    // Babić's page: his twelve months, the year's figures and the annual tax by the scale.
    auto g = otvoriIzvjestaj<TfrmPlaceIspisGodisnjiObracunPoreza>("TfrmPlaceIspisGodisnjiObracunPoreza");
    ASSERT_GE(g->grdObracun->rowCount(), 1);
    EXPECT_EQ(g->grdObracun->item(0, cGodina)->text(), "2026");
    g->grdObracun->selectRow(0);
    const auto oznaci = [&](const QStringList& imena) {
        g->grdDjelatnici->clearSelection();
        for (int r = 0; r < g->grdDjelatnici->rowCount(); ++r)
            if (imena.contains(g->grdDjelatnici->item(r, 1)->text()))
                g->grdDjelatnici->selectionModel()->select(g->grdDjelatnici->model()->index(r, 0),
                                                           QItemSelectionModel::Select |
                                                               QItemSelectionModel::Rows);
    };
    oznaci({"Dužić, Test"});
    ASSERT_EQ(g->grdDjelatnici->selectionModel()->selectedRows().size(), 1);
    seam.clear();
    g->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Izabrani djelatnici nemaju godišnju korekciju poreza.");
    oznaci({"Babić, Test", "Dužić, Test"});
    g->findChild<QPushButton*>("btnPrikazi")->click();
    p = izvjestaj();
    slika(p, QStringLiteral("place-godisnji-obracun-poreza.png"));
    EXPECT_TRUE(p.contains("III. PODACI O PLAĆI, DOPRINOSIMA, POREZU I PRIREZU U 2026. GODINI"));
    EXPECT_FALSE(p.contains("DUŽIĆ"));
    EXPECT_EQ(celije(p, "1./2026.").mid(2), (QStringList{"8.000,00", "1.600,00", "0,00", "6.400,00", "600,00",
                                                         "5.800,00", "1.414,00", "0,00", "4.986,00"}));
    EXPECT_EQ(celije(p, "12./2026.").mid(2), (QStringList{"1.500,00", "300,00", "0,00", "1.200,00", "600,00",
                                                          "600,00", "138,00", "0,00", "1.062,00"}));
    EXPECT_EQ(celije(p, ">UKUPNO<").mid(1),
              (QStringList{"37.500,00", "7.500,00", "0,00", "30.000,00", "7.200,00", "22.800,00", "5.484,00",
                           "0,00", "24.516,00"}));
    EXPECT_EQ(celije(p, "30.000,00", "Iznos<br>za por.<br>prijavu"),
              (QStringList{"30.000,00", "7.200,00", "22.800,00", "5.484,00", "0,00", "7.200,00", "22.800,00",
                           "5.244,00", "0,00", "0,00", "-240,00", "0,00", "0,00"}));
    // The overview by the annual scale's brackets at the rates the reconciliation took, Zagreb's
    // (23 % up to 60.000,00): 22.800,00 x 23 % = 5.244,00, the tax due above.
    EXPECT_EQ(celije(p, "60.000,00", "PREGLED POREZA PO STOPAMA"),
              (QStringList{"1.", "60.000,00", "23,00", "5.244,00"}));
    EXPECT_EQ(celije(p, "UKUPNO POREZ:"), (QStringList{"UKUPNO POREZ:", "5.244,00"}));

    // The tax by municipality: Babić's December tax less his refund is below zero, so he is
    // left out of Zagreb's rows while Zagreb's total holds it.
    auto s = otvoriIzvjestaj<TfrmPlaceIspisSpecifikacijaPoreza>("TfrmPlaceIspisSpecifikacijaPoreza");
    s->findChild<QPushButton*>("btnPrikazi")->click();
    p = izvjestaj();
    slika(p, QStringLiteral("place-specifikacija-poreza.png"));
    EXPECT_TRUE(p.contains("SPECIFIKACIJA POREZA I PRIREZA&nbsp;&nbsp;&nbsp;-&nbsp;&nbsp;&nbsp;Zagreb"));
    EXPECT_EQ(celije(p, "Anić, Test"),
              (QStringList{"1.", "Anić, Test", "23,00", "33,00", "46,17", "0,00", "46,17"}));
    EXPECT_EQ(celije(p, "Cvitić, Test"),
              (QStringList{"2.", "Cvitić, Test", "23,00", "33,00", "173,00", "0,00", "173,00"}));
    EXPECT_FALSE(p.contains("Babić"));
    EXPECT_EQ(celije(p, "U K U P N O :", "Zagreb</b>").mid(4), (QStringList{"117,17", "0,00", "117,17"}));
    EXPECT_EQ(celije(p, "Dužić, Test"),
              (QStringList{"1.", "Dužić, Test", "0,00", "0,00", "40,15", "0,00", "40,15"}));
    const QString poOpcinama = QStringLiteral("SPECIFIKACIJA POREZA I PRIREZA PO OPĆINAMA");
    EXPECT_EQ(celije(p, ">Samobor<", poOpcinama), (QStringList{"1.", "Samobor", "40,15", "0,00", "40,15"}));
    EXPECT_EQ(celije(p, ">Zagreb<", poOpcinama), (QStringList{"2.", "Zagreb", "117,17", "0,00", "117,17"}));
    EXPECT_EQ(celije(p, "U K U P N O :", poOpcinama).mid(2), (QStringList{"157,32", "0,00", "157,32"}));
    // With the zero rows printed too Babić shows his corrected tax.
    s->cbIspisIznosNula->setChecked(true);
    s->rbSortIme->setChecked(true);
    s->findChild<QPushButton*>("btnPrikazi")->click();
    p = izvjestaj();
    EXPECT_EQ(celije(p, "Test Babić"),
              (QStringList{"2.", "Test Babić", "23,00", "33,00", "-102,00", "0,00", "-102,00"}));

    // The wage kinds of the December run.
    auto v = otvoriIzvjestaj<TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima>(
        "TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima");
    v->findChild<QPushButton*>("btnPrikazi")->click();
    p = izvjestaj();
    EXPECT_TRUE(p.contains("SPECIFIKACIJA PO VRSTI ZARADE I DJELATNICIMA"));
    EXPECT_EQ(celije(p, "Test Cvitić"), (QStringList{"3.", "Test Cvitić", "0,00", "1,00", "0,00", "0,00",
                                                     "2.000,00", "2.500,00", "2.500,00"}));
    EXPECT_EQ(celije(p, "Ukupno za Plaća u bruto iznosu").mid(1),
              (QStringList{"", "", "0,00", "", "4.801,50", "", "5.940,00"}));
    EXPECT_EQ(celije(p, "UKUPNO:").mid(1), (QStringList{"", "", "0,00", "", "4.801,50", "", "5.940,00"}));
}

// A refund larger than December's tax under "Korekcija do visine iznosa poreza u zadnjem
// obračunu": the correction is December's tax and base, the employee files the rest; a second
// pass overwrites the first; the cancellation empties every annual column and both flags.
TEST_F(Godisnji, TheCorrectionUpToDecembersTaxAndTheCancellation) {
    godina();
    auto d = dijalog();
    d->btnObracunaj->click();
    d->rbKorekcijaDoIznosa->setChecked(true);
    d->cbPodnosenjePoreznePrijave->setChecked(true);
    seam.clear();
    d->btnObracunaj->click();
    ASSERT_GE(seam.shown().size(), 2);
    EXPECT_EQ(seam.shown()[seam.shown().size() - 2].text,
              "Podaci su obrađeni za ukupno 3 djelatnika." + kCrLf +
                  "Korekcija poreza i prireza obavljena je za 2 djelatnika.");
    EXPECT_EQ(seam.lastText(),
              "Ovi djelatnici trebaju podnijeti godišnju poreznu prijavu:" + kCrLf + "- Babić, Test" + kCrLf);
    EXPECT_EQ(stupac(babic, "GodisnjaKorekcijaPorezIznos"), "-138,00");
    EXPECT_EQ(stupac(babic, "GodisnjaKorekcijaPoreznaOsnovicaIznos"), "600,00");
    EXPECT_EQ(stupac(babic, "GodisnjaPoreznaPrijava"), "1,00");
    EXPECT_EQ(stupac(cvitic, "GodisnjaKorekcijaPorezIznos"), "-80,00");
    // What is left for Babić's own return: 5.244,00 - 5.484,00 + 138,00.
    auto rekap = otvoriIzvjestaj<TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza>(
        "TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza");
    rekap->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(celije(izvjestaj(), "Babić, Test").mid(10),
              (QStringList{"600,00", "-138,00", "0,00", "138,00", "-102,00"}));

    d->cbGodinaChange();
    seam.answer(QMessageBox::Yes, "Želite ipak poništiti ovaj godišnji obračun poreza?");
    d->btnPonistiGodisnjiObracun->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(skalar(referent(),
                     "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + prosinac +
                         "' AND (GodisnjaKorekcijaPorezIznos IS NOT NULL OR GodisnjiNetoUkupno IS NOT NULL "
                         "OR GodisnjaPoreznaPrijava IS NOT NULL)"),
              "0");
    EXPECT_EQ(
        skalar(referent(), "SELECT coalesce(GodisnjiObracunPlace::text, 'null') || '/' || "
                           "coalesce(PlacaObracunata::text, 'null') FROM PlacaObracunParametri WHERE ID = '" +
                               prosinac + "'"),
        "null/null");
}

// A minimum that reads as no finite number counts as 0, so Anić's 0,03 is stored too; a second
// pass with the same choices stores the same figures, never the first pass's added to them.
TEST_F(Godisnji, AMinimumThatIsNoNumberCountsAsZeroAndASecondPassDoesNotAddUp) {
    godina();
    auto d = dijalog();
    for (int prolaz = 1; prolaz <= 2; ++prolaz) {
        d->edtMinIznosKorekcije->setText(QStringLiteral("nan"));
        seam.clear();
        d->btnObracunaj->click();
        EXPECT_EQ(d->edtMinIznosKorekcije->text(), "0,00") << prolaz;
        EXPECT_EQ(seam.lastText(), "Podaci su obrađeni za ukupno 3 djelatnika." + kCrLf +
                                       "Korekcija poreza i prireza obavljena je za 3 djelatnika.")
            << prolaz;
        EXPECT_EQ(stupac(anic, "GodisnjaKorekcijaPorezIznos"), "0,03") << prolaz;
        EXPECT_EQ(stupac(anic, "GodisnjaSumaPorezIznos"), "554,04") << prolaz;
        EXPECT_EQ(stupac(babic, "GodisnjaKorekcijaPorezIznos"), "-240,00") << prolaz;
        EXPECT_EQ(stupac(babic, "GodisnjaSumaPorezIznos"), "5.484,00") << prolaz;
        EXPECT_EQ(stupac(cvitic, "GodisnjaKorekcijaPorezIznos"), "-80,00") << prolaz;
        d->cbGodinaChange();
    }
}

// A second pass with a higher minimum stands for the run alone: Anić's 0,03 of the first pass
// (minimum 0,00) is below the second's 0,05, so his December header keeps no annual figure of
// the first pass, while Babić's -240,00 and Cvitić's -80,00 are stored again.
TEST_F(Godisnji, ASecondPassWithAHigherMinimumClearsTheFirstPassesCorrection) {
    godina();
    auto d = dijalog();
    const struct {
        const char* minimum;
        const char* poruka;
        const char* anic;
        const char* anicSuma;
    } prolazi[] = {{"0,00", "Korekcija poreza i prireza obavljena je za 3 djelatnika.", "0,03", "554,04"},
                   {"0,05", "Korekcija poreza i prireza obavljena je za 2 djelatnika.", "", ""}};
    for (const auto& p : prolazi) {
        SCOPED_TRACE(p.minimum);
        d->edtMinIznosKorekcije->setText(QString::fromLatin1(p.minimum));
        seam.clear();
        d->btnObracunaj->click();
        EXPECT_EQ(seam.lastText(),
                  "Podaci su obrađeni za ukupno 3 djelatnika." + kCrLf + QString::fromUtf8(p.poruka));
        EXPECT_EQ(stupac(anic, "GodisnjaKorekcijaPorezIznos"), p.anic);
        EXPECT_EQ(stupac(anic, "GodisnjaSumaPorezIznos"), p.anicSuma);
        EXPECT_EQ(stupac(babic, "GodisnjaKorekcijaPorezIznos"), "-240,00");
        EXPECT_EQ(stupac(cvitic, "GodisnjaKorekcijaPorezIznos"), "-80,00");
        EXPECT_EQ(stupac(duzic, "GodisnjaKorekcijaPorezIznos"), "");
        d->cbGodinaChange();
    }
}

// With the query display switched on by a double click of the bottom panel, the pass shows each
// of its statements and the surtax service's one too, and the display is off afterwards.
TEST_F(Godisnji, TheQueryDisplayShowsThePassStatementsAndTheSurtaxServices) {
    godina();
    auto d = dijalog();
    d->pnlBottomDblClick();
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    seam.clear();
    d->btnObracunaj->click();
    QStringList poruke;
    for (const auto& s : seam.shown())
        poruke << s.text;
    for (const char* p :
         {"qDjelatnici.SQL.Text je u Clipboardu...", "qGodisnjaSuma.SQL.Text je u Clipboardu...",
          "qGodisnjeOslobodjenje.SQL.Text je u Clipboardu...",
          "SQL.Text za PlaceDajProsjecanKFCPrirezaZaOpcinu je u Clipboardu..."})
        EXPECT_TRUE(poruke.contains(QString::fromUtf8(p))) << p;
    EXPECT_EQ(seam.lastText(), "Podaci su obrađeni za ukupno 3 djelatnika." + kCrLf +
                                   "Korekcija poreza i prireza obavljena je za 2 djelatnika.");
    d->pnlBottomDblClick();
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
}

// A database error in the middle of the pass (the scale locked by another session past the
// clerk's statement timeout) shows the error, writes nothing, and leaves no progress window
// open over the dialog.
TEST_F(Godisnji, ADatabaseErrorInThePassClosesItsProgressWindow) {
    godina();
    auto d = dijalog();
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    vlasnik.BeginTrans();
    vlasnik.Execute(QStringLiteral("LOCK TABLE PlacaPoreziGodisnjeStope IN ACCESS EXCLUSIVE MODE"));
    referent().Execute(QStringLiteral("SET statement_timeout = 300"));
    seam.clear();
    d->btnObracunaj->click();
    referent().Execute(QStringLiteral("SET statement_timeout = 0"));
    vlasnik.RollbackTrans();
    EXPECT_TRUE(seam.lastText().startsWith("Vrijeme izvršavanja upita je isteklo"))
        << seam.lastText().toStdString();
    for (auto* p : d->findChildren<framework::TfrmProgress*>())
        EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + prosinac +
                                     "' AND GodisnjaKorekcijaPorezIznos IS NOT NULL"),
              "0");
}

// An employee hired in March has a break in the employment window: the check names him and the
// reconciliation refuses the run that holds nobody else.
TEST_F(Godisnji, AnEmployeeHiredInTheYearIsNamedAndRefused) {
    const QString d = djelatnik({"Novak", "Zagreb", ""});
    ASSERT_TRUE(hrtest::promijeni(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                  {{"OdDatuma", dan(2026, 3, 1)}}));
    prosinac = obracun(QDate(2026, 11, 30), QDate(2026, 12, 10));
    const QString h = calc.DodajDjelatnika(prosinac, d);
    calc.DodajStavku(h, vrstaZarade(), "1500.00");
    ASSERT_TRUE(calc.Izracunaj(prosinac)) << calc.Greska().toStdString();
    stope();
    auto dlg = dijalog();
    seam.clear();
    dlg->cbProvjeriKontinuitetPostotkaPrireza->setChecked(false);
    dlg->cbProvjeriKontinuitetOpcine->setChecked(false);
    dlg->cbProvjeriKontinuitetZaHRVI->setChecked(false);
    dlg->cbProvjeriKontinuitetZaPPDS->setChecked(false);
    dlg->btnProvjeri->click();
    EXPECT_EQ(seam.lastText(), "KONTROLA MATIČNIH PODATAKA" + kCrLf + kCrLf + "Prekid rada u firmi:" + kCrLf +
                                   "- Novak, Test" + kCrLf);
    dlg->btnObracunaj->click();
    EXPECT_EQ(seam.lastText(), "Ne postoje djelatnici koji ispunjavaju uvjete za godišnji obračun plaće.");
    EXPECT_EQ(skalar(referent(),
                     "SELECT coalesce(GodisnjiObracunPlace::text, 'null') FROM PlacaObracunParametri WHERE "
                     "ID = '" +
                         prosinac + "'"),
              "null");
}

// An employee without an OIB, a residence or a tax group is named by the check whichever of its
// boxes are chosen, and the reconciliation leaves him out with the reason while it reconciles the
// others.
TEST_F(Godisnji, AnEmployeeWithoutOibResidenceOrTaxGroupIsNamedAndLeftOut) {
    const QString bezOiba = djelatnik({"BezOiba", "Zagreb", ""});
    const QString bezOpcine = djelatnik({"BezOpcine", "Zagreb", ""});
    const QString bezGrupe = djelatnik({"BezGrupe", "Zagreb", ""});
    const QString potpun = djelatnik({"Potpun", "Zagreb", ""});
    prosinac = obracun(QDate(2026, 11, 30), QDate(2026, 12, 10));
    for (const QString& d : {bezOiba, bezOpcine, bezGrupe, potpun}) {
        const QString h = calc.DodajDjelatnika(prosinac, d);
        ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
        calc.DodajStavku(h, vrstaZarade(), "1500.00");
    }
    ASSERT_TRUE(calc.Izracunaj(prosinac)) << calc.Greska().toStdString();
    // The HR clerk's records as they stand after the run: an OIB cleared, a residence and a tax
    // group removed.
    using payroll::hr::TfrmKadrovskaDjelatnici;
    ASSERT_TRUE(hrtest::promijeni(entitet(), bezOiba, nullptr, {{"OIB", QVariant()}}));
    ASSERT_TRUE(hrtest::obrisiRedak(entitet(), bezOpcine, &TfrmKadrovskaDjelatnici::qPrebivalista));
    ASSERT_TRUE(hrtest::obrisiRedak(entitet(), bezGrupe, &TfrmKadrovskaDjelatnici::qPoreziZaPlace));
    stope();
    auto dlg = dijalog();
    seam.clear();
    for (QCheckBox* c : {dlg->cbProvjeriKontinuitetRada, dlg->cbProvjeriKontinuitetPostotkaPrireza,
                         dlg->cbProvjeriKontinuitetOpcine, dlg->cbProvjeriKontinuitetZaHRVI,
                         dlg->cbProvjeriKontinuitetZaPPDS})
        c->setChecked(false);
    dlg->btnProvjeri->click();
    // The list in the run's order, each employee once with what he lacks.
    QStringList redovi = seam.lastText().split(kCrLf);
    ASSERT_GE(redovi.size(), 3);
    EXPECT_EQ(redovi.mid(0, 3),
              (QStringList{"KONTROLA MATIČNIH PODATAKA", "",
                           "Nepotpuni matični podaci (OIB, općina prebivališta, porezna grupa):"}));
    redovi = redovi.mid(3);
    redovi.sort();
    EXPECT_EQ(redovi, (QStringList{"", "- BezGrupe, Test (porezna grupa)", "- BezOiba, Test (OIB)",
                                   "- BezOpcine, Test (općina prebivališta)"}));
    seam.clear();
    dlg->btnObracunaj->click();
    QString odbijeni;
    for (const auto& p : seam.shown())
        if (p.text.startsWith("Nisu upisani"))
            odbijeni = p.text;
    QStringList razlozi = odbijeni.split(kCrLf, Qt::SkipEmptyParts);
    razlozi.sort();
    EXPECT_EQ(razlozi,
              (QStringList{"Nisu upisani matični podaci (OIB) za djelatnika BezOiba, Test.",
                           "Nisu upisani matični podaci (općina prebivališta) za djelatnika BezOpcine, Test.",
                           "Nisu upisani matični podaci (porezna grupa) za djelatnika BezGrupe, Test."}));
    EXPECT_EQ(skalar(referent(), "SELECT string_agg(D.Prezime, ',' ORDER BY D.Prezime) FROM PlacaZaglavlja Z "
                                 "JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE Z.ObracunID = '" +
                                     prosinac + "' AND Z.GodisnjaObvezaPorezIznos IS NOT NULL"),
              "Potpun");
}

// Young workers' year in Zagreb, the cases of godisnji_obracun.py: the months forgave the tax on
// their base up to 5.000,00 at 23 % by the share of the age group, the year forgives it on the
// year's base up to 60.000,00, so the reconciliation gives back what the months taxed at 33 % and
// charges none of the relief back. Mladi26 turns 26 in 2026 and is in the 50 % group from
// 1 January: the group of his earlier years does not keep him out, the year is at 50 %.
TEST_F(Godisnji, AYoungWorkersYearKeepsTheReliefAndGetsBackTheMonthsHigherRate) {
    const char* const do25 = "Mladi do 25 godina - oslobođenje 100 %";
    const char* const do30 = "Mladi od 26 do 30 godina - oslobođenje 50 %";
    const QString mladi24 = djelatnik({"Mladi24", "Zagreb", ""}, {}, QString::fromUtf8(do25));
    const QString mladi28 = djelatnik({"Mladi28", "Zagreb", ""}, {}, QString::fromUtf8(do30));
    const QString mladi26 = djelatnik({"Mladi26", "Zagreb", ""}, {}, QString::fromUtf8(do25));
    ASSERT_TRUE(hrtest::noviPeriod(
        entitet(), mladi26, &payroll::hr::TfrmKadrovskaDjelatnici::qPoreziZaPlace, QStringLiteral("Porezi"),
        QDate(2026, 1, 1),
        {{"GrupaPorezaID", id("PlacaGrupaPoreza", "Naziv = '" + QString::fromUtf8(do30) + "'")}}));
    const QString bruto = vrstaZarade();
    for (int m = 1; m <= 12; ++m) {
        const QString r = obracun(QDate(2026, m, 1).addDays(-1), QDate(2026, m, 10));
        const std::pair<QString, const char*> placa[] = {{mladi24, m <= 3 ? "8000.00" : "1500.00"},
                                                         {mladi28, m <= 2 ? "9000.00" : "2000.00"},
                                                         {mladi26, m == 1 ? "8000.00" : "1500.00"}};
        for (const auto& [d, iznos] : placa) {
            const QString h = calc.DodajDjelatnika(r, d);
            ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
            calc.DodajStavku(h, bruto, QString::fromLatin1(iznos));
        }
        ASSERT_TRUE(calc.Izracunaj(r)) << calc.Greska().toStdString();
        prosinac = r;
    }
    stope();
    auto d = dijalog();
    d->cbPodnosenjePoreznePrijave->setChecked(true);
    seam.clear();
    d->btnObracunaj->click();
    EXPECT_EQ(seam.lastText(), "Podaci su obrađeni za ukupno 3 djelatnika." + kCrLf +
                                   "Korekcija poreza i prireza obavljena je za 3 djelatnika.");
    const struct {
        const QString& djelatnik;
        QString neto, osnovica, porez, obveza, korekcijaPoreza;
    } tablica[] = {
        {mladi24, "30.000,00", "22.800,00", "792,00", "0,00", "-792,00"},
        {mladi28, "30.400,00", "23.200,00", "3.356,00", "2.668,00", "-688,00"},
        {mladi26, "19.600,00", "12.400,00", "1.598,00", "1.426,00", "-172,00"},
    };
    for (const auto& o : tablica) {
        SCOPED_TRACE(o.neto.toStdString());
        EXPECT_EQ(stupac(o.djelatnik, "GodisnjiNetoUkupno"), o.neto);
        EXPECT_EQ(stupac(o.djelatnik, "GodisnjaObvezaIskoristenoOslobodjenjeIznos"), "7.200,00");
        EXPECT_EQ(stupac(o.djelatnik, "GodisnjaSumaPoreznaOsnovicaIznos"), o.osnovica);
        EXPECT_EQ(stupac(o.djelatnik, "GodisnjaObvezaPoreznaOsnovicaIznos"), o.osnovica);
        EXPECT_EQ(stupac(o.djelatnik, "GodisnjaSumaPorezIznos"), o.porez);
        EXPECT_EQ(stupac(o.djelatnik, "GodisnjaObvezaPorezIznos"), o.obveza);
        EXPECT_EQ(stupac(o.djelatnik, "GodisnjaKorekcijaPoreznaOsnovicaIznos"), "0,00");
        EXPECT_EQ(stupac(o.djelatnik, "GodisnjaKorekcijaPorezIznos"), o.korekcijaPoreza);
        EXPECT_EQ(stupac(o.djelatnik, "GodisnjaPoreznaPrijava"), "0,00");
    }
}

// The bracket taxes of an annual base, as a table of cases (20 % to 60.000,00, 30 % above).
TEST(GodisnjiObracunStope, TheBandOfTheBaseTaxesTheBracketsBelowInFull) {
    GodisnjaLjestvica l;
    l.stope = {20, 30, 0, 0, 0};
    l.granice = {60000, 99999999, 0, 0, 0};
    const struct {
        double osnovica;
        std::array<double, 5> porez;
    } slucajevi[] = {
        {22800, {4560, 0, 0, 0, 0}}, {60000, {12000, 0, 0, 0, 0}}, {70000.05, {12000, 3000.02, 0, 0, 0}},
        {-100, {-20, 0, 0, 0, 0}},   {0, {0, 0, 0, 0, 0}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(PorezPoStopama(s.osnovica, l), s.porez) << s.osnovica;
    // Without a first limit no band holds.
    EXPECT_EQ(PorezPoStopama(1000, GodisnjaLjestvica{}), (std::array<double, 5>{}));
}

// The reconciled December run filed: its JOPPD return carries, beside each reconciled employee's
// December salary line, the reconciliation's line of receipt code 0406 with the correction of the
// tax as a negative 14.1 and the refund paid in 16.2: Babić -240,00 and 240,00, Cvitić -80,00 and
// 80,00 (the corrections of the hand table above); Anić and Dužić, not reconciled, have none.
TEST_F(Godisnji, TheReconciledDecembersJoppdCarriesEachRefundOnItsOwnLine) {
    // The entity's data page A asks for, typed in its window "Radne organizacije": its house
    // number, the payroll contact and the submitter.
    {
        std::unique_ptr<masterdata::TfrmRadneOrganizacije> ro = masterdatatest::otvoriSubjekt(entitet());
        ASSERT_TRUE(ro);
        ASSERT_TRUE(masterdatatest::upisiPolja(
            *ro, {{"Adresa", QStringLiteral("Ilica")},
                  {"Adresa_KucniBroj", QStringLiteral("5")},
                  {"EmailKontaktOsobePlace", QStringLiteral("place@isplate.hr")},
                  {"ImeKontaktOsobePlace", QStringLiteral("Ana")},
                  {"PrezimeKontaktOsobePlace", QStringLiteral("Anić")},
                  {"PodnositeljIzvjescaID", id("PlacaPodnositeljiIzvjesca", "Oznaka = '1'")}}))
            << seam.lastText().toStdString();
    }
    // The salary kind with its JOPPD codes, as its registry keeps them.
    const QString vrsta = vrstaZarade();
    otvori("TfrmPlaceVrsteZarada");
    ASSERT_TRUE(forma->qMain->Locate("ID", vrsta) || forma->qMain->Locate("Naziv", "Plaća u bruto iznosu"));
    uredi();
    polje("StjecateljPrimitakaID", id("PlacaStjecateljiPrimitaka", "Oznaka = '0001'"));
    polje("Primitak_ObvezaDoprinosaID", id("PlacaPrimici_ObvezeDoprinosa", "Oznaka = '0001'"));
    polje("OznakaMjesecaUOSiguranjuID", id("PlacaOznakeMjesecaUOsiguranju", "Oznaka = '3'"));
    polje("NacinIsplateID", id("PlacaNaciniIsplate", "Oznaka = '1'"));
    polje("NaloziVrstaOsobnogPrimanjaID", id("NaloziVrsteOsobnihPrimanja", "Oznaka = '100'"));
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    zatvori();
    godina();
    // Their work in Zagreb, as their work places entered in the record say it, and the December
    // run's submitter, chosen on the run in its registry.
    {
        auto* f = new payroll::parametri::TfrmPlaceObracunParametri(nullptr, "Plaće", entitet());
        f->RunCreate();
        f->show();
        forma = f;
        ASSERT_TRUE(forma->qMain->Locate("ID", "{" + prosinac.toUpper() + "}", {}));
        uredi();
        polje("PodnositeljIzvjescaID", id("PlacaPodnositeljiIzvjesca", "Oznaka = '1'"));
        spremi();
        ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
    }
    {
        auto d = dijalog();
        d->btnObracunaj->click();
    }
    payroll::obrasci::ObrazacJOPPD j(referent(), entitet(), "Plaće");
    payroll::obrasci::IzborJOPPD izbor;
    izbor.Obracuni = {prosinac};
    izbor.VrstaIzvjesca = payroll::obrasci::kPrvoIzvjesce;
    ASSERT_TRUE(j.Obradi(izbor)) << j.Poruka().toStdString();
    QStringList korekcije;
    for (const payroll::obrasci::LinijaB& l : j.Linije())
        if (l.p62 == QLatin1String("0406"))
            korekcije << l.p5 + " " + payroll::obrasci::IznosXml(l.p141) + " " +
                             payroll::obrasci::IznosXml(l.p162);
    korekcije.sort();
    EXPECT_EQ(korekcije, (QStringList{"Test Babić -240.00 240.00", "Test Cvitić -80.00 80.00"}));
}
