// The payroll calculation window as the payroll clerk uses it: opened from the registry of
// windows, a run chosen, its employees put in, a gross line entered for each on "Unos", the
// run calculated; the review shows the amounts and the run's sums; a closed run refuses.
#include "payroll/obracun/TfrmPlaceObracunNovaForma.h"
#include "payroll/parametri/tests/Place.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace placetest;
using payroll::obracun::TfrmPlaceObracunNovaForma;

namespace {

QString vrstaPlaca() {
    return id("PlacaVrsteDohotka", "Naziv = 'Plaća'");
}

// An employee of the entity in Samobor (20 % / 30 %) in both pillars, valid since 2020.
void zaposli(const QString& ro, const QString& prezime) {
    ado::TADOConnection& c = referent();
    const QString d = skalar(c, "INSERT INTO KadrovskaDjelatnici (Ime, Prezime) VALUES ('Test', '" + prezime +
                                    "') RETURNING ID::text");
    c.Execute("INSERT INTO KadrovskaDjelatniciPrebivalista (DjelatnikID, OdDatuma, OpcinaID) SELECT '" + d +
              "', '2020-01-01', ID FROM Opcine WHERE Naziv = 'Samobor'");
    c.Execute(
        "INSERT INTO KadrovskaDjelatniciRadnaMjesta (DjelatnikID, RadnaOrganizacijaID, OdDatuma, PrimaPlacu) "
        "VALUES ('" +
        d + "', '" + ro + "', '2020-01-01', 1)");
    c.Execute("INSERT INTO KadrovskaDjelatniciOslobodjenja (DjelatnikID, OdDatuma, FaktorOsobni) VALUES ('" +
              d + "', '2020-01-01', 1)");
    c.Execute("INSERT INTO PlacaDjelatnikDoprinos (DjelatnikID, VaziOdDatuma, GrupaDoprinosaID, "
              "VrstaDohotkaID) SELECT '" +
              d + "', '2020-01-01', ID, '" + vrstaPlaca() +
              "' FROM PlacaGrupaDoprinosa WHERE Naziv = 'Radnik - I. i II. stup mirovinskog osiguranja'");
    c.Execute("INSERT INTO PlacaDjelatnikPorez (DjelatnikID, VaziOdDatuma, GrupaPorezaID, VrstaDohotkaID) "
              "SELECT '" +
              d + "', '2020-01-01', ID, '" + vrstaPlaca() +
              "' FROM PlacaGrupaPoreza WHERE Naziv = 'Porez na dohodak'");
}

QString celija(QTableWidget* g, int r, int c) {
    return g->item(r, c) ? g->item(r, c)->text() : QString();
}

} // namespace

TEST_F(PlaceTest, ThePayrollClerkCalculatesARunOfTwoEmployeesThroughTheWindow) {
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Kadrovska evidencija"), QString::fromLatin1(o));
    const QString ro =
        skalar(testsupport::connOwner(),
               "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj) VALUES ('Prozor "
               "plaće d.o.o.', 'Ilica 3', 'Zagreb', '94577403194') RETURNING ID::text");
    zaposli(ro, "Anić");
    zaposli(ro, "Babić");
    if (id("PlacaVrsteZarada", "Naziv = 'Plaća u bruto iznosu'").isEmpty())
        referent().Execute(
            "INSERT INTO PlacaVrsteZarada (Naziv, VrstaDohotkaID, JMZaradaID, ObracunDoprinosa, "
            "ObracunPoreza, KoeficijentVrsteZarada) SELECT 'Plaća u bruto iznosu', '" +
            vrstaPlaca() + "', ID, 1, 1, 1 FROM PlacaJMZarada WHERE Naziv = 'Iznos bruto'");
    referent().Execute(
        "INSERT INTO PlacaObracunParametri (RadnaOrganizacijaID, VrstaDohotkaID, GodinaObracuna, "
        "MjesecObracuna, BrojObracunaUMjesecu, DatumObracuna, DatumIsplate, PlacaObracunata) VALUES ('" +
        ro + "', '" + vrstaPlaca() + "', 2026, 1, 1, '2026-01-31', '2026-02-10', 0)");

    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Plaće - Obračun - Nova forma ");
    ASSERT_EQ(f.grdObracuni->rowCount(), 1);
    EXPECT_EQ(celija(f.grdObracuni, 0, 5), "10.02.2026");
    f.btnDodajDjelatnike->click();
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    EXPECT_EQ(celija(f.grdPregled, 0, 1), "Anić Test");

    const char* bruto[] = {"1.500,00", "2.500,00"};
    for (int i = 0; i < 2; ++i) {
        f.pcMain->setCurrentIndex(1);
        f.grdPregled->setCurrentCell(i, 1);
        f.pcMain->setCurrentIndex(2);
        f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
        f.edtIznos->setText(QString::fromLatin1(bruto[i]));
        f.btnDodajStavku->click();
        ASSERT_EQ(f.grdUnos->rowCount(), 1);
        EXPECT_EQ(celija(f.grdUnos, 0, 4), QString::fromLatin1(bruto[i]));
    }
    f.pcMain->setCurrentIndex(0);
    f.btnIzracunaj->click();
    // Samobor, 2025 rules: 1.500,00 gives net 1.200,00, tax 120,00, payout 1.080,00;
    // 2.500,00 gives net 2.000,00, tax 280,00, payout 1.720,00.
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    const QStringList ocekivano[] = {{"1.500,00", "300,00", "1.200,00", "600,00", "600,00", "120,00", "0,00",
                                      "0,00", "1.080,00", "247,50"},
                                     {"2.500,00", "500,00", "2.000,00", "600,00", "1.400,00", "280,00",
                                      "0,00", "0,00", "1.720,00", "412,50"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(celija(f.grdPregled, r, c + 2), ocekivano[r][c]) << r << " " << c;
    EXPECT_EQ(f.labSume->text(),
              "Djelatnika: 2   Bruto: 4.000,00   Doprinosi iz: 800,00   Neto: 3.200,00   Porez: "
              "400,00   Prirez: 0,00   Za isplatu: 2.800,00   Doprinosi na: 660,00");

    // Closed, the run refuses a new line and a calculation.
    f.pcMain->setCurrentIndex(0);
    f.btnZakljucaj->click();
    EXPECT_EQ(celija(f.grdObracuni, 0, 6), "Da");
    f.btnIzracunaj->click();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaZakljucanObracun());
    f.btnOtkljucaj->click();
    EXPECT_EQ(celija(f.grdObracuni, 0, 6), "Ne");
}
