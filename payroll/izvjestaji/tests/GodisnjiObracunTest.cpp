// The annual tax reconciliation of 2026 as the payroll clerk does it: twelve runs paid on the
// 10th of each month, made in the run-parameters registry and calculated, for four employees of
// the hand-worked table godisnji_obracun.py (Anić 970,00 a month; Babić 8.000,00 in January to
// March, then 1.500,00; Cvitić 2.500,00 with 8.000,00 in March and a child from June; Dužić, who
// moved from Zagreb to Samobor in July), the year's scale entered in its registry, the December
// run reconciled in "Godišnji obračun plaće" and the reports of the reconciliation, the tax by
// municipality and the wage kinds of that run against the table.
#include "Izvjestaji.h"

#include "payroll/izvjestaji/GodisnjiIzvjestaji.h"
#include "payroll/izvjestaji/GodisnjiObracun.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "payroll/izvjestaji/SpecifikacijeObracuna.h"
#include "payroll/izvjestaji/TfrmPlaceGodisnjiObracun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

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
        ado::TADOConnection& c = referent();
        // The child born in June raises the allowance from the June payout on.
        c.Execute("UPDATE KadrovskaDjelatniciOslobodjenja SET DoDatuma = '2026-05-31' WHERE DjelatnikID = '" +
                  cvitic + "'");
        c.Execute("INSERT INTO KadrovskaDjelatniciOslobodjenja (DjelatnikID, OdDatuma, FaktorOsobni, FaktorDjeca) "
                  "VALUES ('" +
                  cvitic + "', '2026-06-01', 1, 0.5)");
        c.Execute("UPDATE KadrovskaDjelatniciPrebivalista SET DoDatuma = '2026-06-30' WHERE DjelatnikID = '" + duzic +
                  "'");
        c.Execute("INSERT INTO KadrovskaDjelatniciPrebivalista (DjelatnikID, OdDatuma, OpcinaID, Mjesto, Adresa) "
                  "SELECT '" +
                  duzic + "', '2026-07-01', ID, Naziv, 'Trg 2' FROM Opcine WHERE Naziv = 'Samobor'");
        const QString bruto = vrstaZarade();
        for (int m = 1; m <= 12; ++m) {
            const QString r = obracun(QDate(2026, m, 1).addDays(-1), QDate(2026, m, 10));
            const std::pair<QString, const char*> placa[] = {
                {anic, "970.00"},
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
        // The scale of 2026 in its registry: 20 % up to 60.000,00, 30 % above.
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
        return skalar(referent(), "SELECT replace(replace(replace(to_char(" + QString::fromLatin1(ime) +
                                      "::numeric(19, 2), 'FM999G999G990D00'), ',', '#'), '.', ','), '#', '.') FROM "
                                      "PlacaZaglavlja WHERE ObracunID = '" +
                                      prosinac + "' AND DjelatnikID = '" + djelatnik + "'");
    }

    template <class F> std::unique_ptr<F> izvjestaj(const char* klasa) {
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
    EXPECT_EQ(GolKljuc(d->Obracun()), prosinac);
    EXPECT_EQ(d->windowTitle(), "Plaće - Godišnji obračun plaće");

    // The master data: Dužić changed municipality, nothing else is wrong.
    seam.clear();
    d->btnProvjeri->click();
    EXPECT_EQ(seam.lastText(), "KONTROLA MATIČNIH PODATAKA" + kCrLf + kCrLf + "Prekid rada u firmi:" + kCrLf +
                                   "- nema djelatnika pod tim uvjetom." + kCrLf + kCrLf +
                                   "Različit postotak prireza:" + kCrLf + "- nema djelatnika pod tim uvjetom." + kCrLf +
                                   kCrLf + "Promjena općine za uplatu poreza:" + kCrLf + "- Dužić, Test" + kCrLf +
                                   kCrLf + "Različit postotak umanjenja poreza za HRVI:" + kCrLf +
                                   "- nema djelatnika pod tim uvjetom." + kCrLf + kCrLf +
                                   "Različit  postotak umanjenja poreza za PPDS:" + kCrLf +
                                   "- nema djelatnika pod tim uvjetom." + kCrLf);
    for (QCheckBox* c : {d->cbProvjeriKontinuitetRada, d->cbProvjeriKontinuitetPostotkaPrireza,
                         d->cbProvjeriKontinuitetOpcine, d->cbProvjeriKontinuitetZaHRVI, d->cbProvjeriKontinuitetZaPPDS})
        c->setChecked(false);
    d->btnProvjeri->click();
    EXPECT_EQ(seam.lastText(), "Ne postoje podaci pod tim uvjetima.");
    d->btnPrikaziSveDjelatnikeIzObracunaClick();
    EXPECT_TRUE(seam.lastText().endsWith("1. Anić, Test" + kCrLf + "2. Babić, Test" + kCrLf + "3. Cvitić, Test" +
                                         kCrLf + "4. Dužić, Test" + kCrLf))
        << seam.lastText().toStdString();

    // A cancellation of a run not yet annual changes nothing.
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
