// The staff figures of GFI-POD 2017 from the payroll runs, made as the payroll clerk makes them:
// the runs in "Parametri obračuna", the wage kinds in "Vrste zarada", the employees added to a run,
// their lines entered and calculated by the payroll calculation.
//
// Worked by hand:
//   January 2026   three employees paid a wage                       count 3, unpaid 0
//   February 2026  the same three, each also 176 hours of the         count 4, unpaid 1
//                  shipped "Plaća" (regular work), and a volunteer
//                  (a volunteer wage kind's line, no net)
//   head count: (3 + 4) / 2 months = 3,5, raised to 4; unpaid persons (AOP 287): 1 / 1 month = 1;
//   the full-time fund of hours: both runs typed with 176 hours; January 2026 has 22 weekdays, two
//   of them public holidays (New Year's Day, Epiphany), so its 176 hours are 20 working days at
//   8,8 hours and the fund puts the holidays back: 176 / 20 x 22 = 193,6; February has 20
//   weekdays and no holiday: 176; together 369,6; hours of regular work 3 x 176 = 528; head count
//   by hours 528 / 369,6 = 1,43, raised to 2; 2025 has no runs: 0 everywhere.
// A bookkeeper without the right to view payroll reads no run: the forms leave the counts empty
// and say why rather than show 0.

#include "framework/FormRegistry.h"
#include "framework/TfrmInheritForm.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/gfipod/Modul.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201701.h"
#include "ledger/gfipod/ZaposleniIzPlaca.h"
#include "payroll/obrasci/tests/Joppd.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace joppdtest;

class Zaposleni : public JoppdTest {
public:
    using ObrazacGFIPOD = ledger::gfipod::TfrmFinancijskoIspisObrazacGFIPOD_v201701;

    // The statement's form opened through the forms' registry on the payroll clerk's connection,
    // shown and set to the year.
    static void otvoriObrazac(const QString& godina, std::unique_ptr<ObrazacGFIPOD>& f) {
        framework::izvjestaj::reportEnvironment().connection = &referent();
        framework::FormRegistry obrasci;
        ledger::gfipod::registriraj(obrasci);
        framework::FormArgs a;
        a.Modul = "Financijsko knjigovodstvo";
        f.reset(dynamic_cast<ObrazacGFIPOD*>(
            obrasci.create("TfrmFinancijskoIspisObrazacGFIPOD_v201701", nullptr, a)));
        ASSERT_TRUE(f);
        f->FormShow();
        f->cbGodina->setEditText(godina);
    }

    // A wage kind of volunteers ("Nema neto iznosa za isplatu") made in "Vrste zarada".
    QString volonterska() {
        otvori("TfrmPlaceVrsteZarada");
        novi();
        polje("Naziv", QStringLiteral("Volonterski rad"));
        polje("JMZaradaID", id("PlacaJMZarada", "Naziv = 'Iznos bruto'"));
        polje("ObracunDoprinosa", true);
        polje("ObracunPoreza", true);
        polje("Volonter", true);
        polje("KoeficijentVrsteZarada", 1);
        polje("StjecateljPrimitakaID", id("PlacaStjecateljiPrimitaka", "Oznaka = '0001'"));
        polje("Primitak_ObvezaDoprinosaID", id("PlacaPrimici_ObvezeDoprinosa", "Oznaka = '0001'"));
        polje("NacinIsplateID", id("PlacaNaciniIsplate", "Oznaka = '1'"));
        polje("OznakaMjesecaUOSiguranjuID", id("PlacaOznakeMjesecaUOsiguranju", "Oznaka = '3'"));
        polje("NaloziVrstaOsobnogPrimanjaID",
              skalar(referent(), "SELECT ID::text FROM NaloziVrsteOsobnihPrimanja ORDER BY Oznaka LIMIT 1"));
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        return id("PlacaVrsteZarada", "Naziv = 'Volonterski rad'");
    }
};

TEST_F(Zaposleni, TheHeadCountsAndTheUnpaidPersonsComeFromThePayrollRuns) {
    const QString placa = vrstaZarade("Plaća JOPPD", "0001", "0001");
    const QString volonter = volonterska();
    QStringList djelatnici;
    for (int n = 1; n <= 3; ++n)
        djelatnici << djelatnik(QString("Zaposlenik%1").arg(n), "Zagreb", oib(100 + n));
    const QString pripravnik = djelatnik("Volonter", "Zagreb", oib(104));
    const QString sijecanj = obracun(2026, 1, QDate(2026, 2, 10));
    for (const QString& d : djelatnici) {
        const QString h = calc.DodajDjelatnika(sijecanj, d);
        ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
        calc.DodajStavku(h, placa, "1500.00");
    }
    ASSERT_TRUE(calc.Izracunaj(sijecanj)) << calc.Greska().toStdString();
    const QString veljaca = obracun(2026, 2, QDate(2026, 3, 10));
    const QString redovan = id("PlacaVrsteZarada", "Naziv = 'Plaća'");
    for (const QString& d : djelatnici) {
        const QString h = calc.DodajDjelatnika(veljaca, d);
        ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
        calc.DodajStavku(h, placa, "1500.00");
        calc.DodajStavku(h, redovan, "176");
    }
    const QString h = calc.DodajDjelatnika(veljaca, pripravnik);
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    calc.DodajStavku(h, volonter, "970.00");
    ASSERT_TRUE(calc.Izracunaj(veljaca)) << calc.Greska().toStdString();

    const ledger::gfipod::PodaciIzPlaca p = ledger::gfipod::ProcitajPlace(referent(), entitet(), 2026);
    EXPECT_EQ(p.zaposleni, 4);
    EXPECT_EQ(p.neplaceni, 1);
    EXPECT_NEAR(p.satiMogucih, 369.6, 1e-9);
    EXPECT_DOUBLE_EQ(p.satiRada, 528);
    EXPECT_EQ(p.zaposleniPoSatima, 2);
    const ledger::gfipod::PodaciIzPlaca prije = ledger::gfipod::ProcitajPlace(referent(), entitet(), 2025);
    EXPECT_EQ(prije.zaposleni, 0);
    EXPECT_EQ(prije.neplaceni, 0);

    // The form shows them: the head counts with the general data, 287 with the fill.
    testsupport::dajPravoModula("Financijsko knjigovodstvo", "Pristup");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.currentEntityId = [] { return entitet(); };
    std::unique_ptr<ObrazacGFIPOD> f;
    ASSERT_NO_FATAL_FAILURE(otvoriObrazac("2026", f));
    EXPECT_EQ(f->Edit("edtBrojZaposlenihKrajemRazdobljaTekuceGodine")->text(), "4");
    EXPECT_EQ(f->Edit("edtBrojZaposlenihKrajemRazdobljaPrethodneGodine")->text(), "0");
    EXPECT_EQ(f->Edit("edtBrojZaposlenihTemeljemSatiRadaTekuceGodine")->text(), "2");
    f->btnUcitaj->click();
    EXPECT_EQ(f->Edit("edtAOP287b")->text(), "1");
    EXPECT_EQ(f->Edit("edtAOP287a")->text(), ""); // none in 2025: the zero is shown empty
}

} // namespace

namespace {

// A bookkeeper without the right to view payroll: the database hides the runs from him, so the
// counts he would read are 0; the form leaves them empty and tells him why.
TEST_F(Zaposleni, WithoutTheRightToViewPayrollTheHeadCountsStayEmptyAndSayWhy) {
    const QString d = djelatnik("Knjigovodstveni", "Zagreb", oib(120));
    const QString sijecanj = obracun(2026, 1, QDate(2026, 2, 10));
    const QString h = calc.DodajDjelatnika(sijecanj, d);
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    calc.DodajStavku(h, id("PlacaVrsteZarada", "Naziv = 'Plaća'"), "176");
    ASSERT_TRUE(calc.Izracunaj(sijecanj)) << calc.Greska().toStdString();
    ASSERT_GT(ledger::gfipod::ProcitajPlace(referent(), entitet(), 2026).zaposleni, 0);

    ado::TADOConnection& knjigovoda = bezPrava();
    testsupport::dajPravoModulaKorisniku(knjigovoda.Params().User, "Financijsko knjigovodstvo", "Pristup");
    EXPECT_EQ(ledger::gfipod::ProcitajPlace(knjigovoda, entitet(), 2026).zaposleni, 0);
    koristi(knjigovoda);
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.currentEntityId = [] { return entitet(); };
    env.connection = &knjigovoda;
    framework::FormRegistry obrasci;
    ledger::gfipod::registriraj(obrasci);
    framework::FormArgs a;
    a.Modul = "Financijsko knjigovodstvo";
    for (const char* klasa :
         {"TfrmFinancijskoIspisObrazacGFIPOD_v201701", "TfrmFinancijskoIspisObrazacGFIPOD_v201001"}) {
        SCOPED_TRACE(klasa);
        std::unique_ptr<framework::TfrmInheritForm> w(dynamic_cast<framework::TfrmInheritForm*>(
            obrasci.create(QString::fromLatin1(klasa), nullptr, a)));
        ASSERT_TRUE(w);
        seam.clear();
        auto* cb = w->findChild<QComboBox*>("cbGodina");
        ASSERT_TRUE(cb);
        w->FormShow();
        cb->setEditText("2026");
        for (const char* polje :
             {"edtBrojZaposlenihKrajemRazdobljaTekuceGodine", "edtBrojZaposlenihTemeljemSatiRadaTekuceGodine",
              "edtBrojZaposlenihKrajemRazdobljaPrethodneGodine"}) {
            auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(polje));
            ASSERT_TRUE(e) << polje;
            EXPECT_EQ(e->text().toStdString(), "") << polje;
        }
        ASSERT_FALSE(seam.shown().isEmpty());
        EXPECT_EQ(seam.lastText().toStdString(),
                  "Podaci o zaposlenima čitaju se iz obračuna plaća, a nemate pravo pregleda modula "
                  "\"Plaće\".\r\nBroj zaposlenih nije popunjen: upišite ga ručno ili obrazac popunite kao "
                  "korisnik s tim pravom.");
    }
    koristi(referent());
    env.connection = &referent();
}

// The fill of the 2009 and 2010 layouts reads the staff positions (269 to 273) from payroll too.
// Worked by hand: one full-time employee of an entity of his own paid for January 2026 by a run as
// the calculation window proposes it, 20 working days x 8 = 160 hours of work and 16 hours of the
// two weekday public holidays (1.1. and 6.1.), both regular work: head count 1, hours of work 176,
// and the fund of the month's 22 weekdays x 8 = 176. The payroll clerk's fill shows them; the
// bookkeeper without the right to view payroll gets them empty in both years with the reason, the
// other positions filled as before.
TEST_F(Zaposleni, TheOlderLayoutsLeaveTheStaffPositionsEmptyWithoutTheRightToViewPayroll) {
    const QString ro = skalar(
        testsupport::connOwner(),
        "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, Adresa_KucniBroj, PorezniBroj, "
        "EmailKontaktOsobePlace, ImeKontaktOsobePlace, PrezimeKontaktOsobePlace) VALUES ('Stari obrazac "
        "d.o.o.', 'Ilica', 'Zagreb', '7', '" +
            oib(150) + "', 'place@stari.hr', 'Iva', 'Ivić') RETURNING ID::text");
    const QString d = zaposli("Starooblikovni", oib(151), false, "Zagreb", ro, 1500);
    upisiStrucnuSpremu("SSS");
    const QString sijecanj = obracunMjeseca(2026, 1, ro);
    ASSERT_EQ(mjesecnaSatnica, "160.00");
    const QString h = calc.DodajDjelatnika(sijecanj, d);
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    calc.DodajStavku(h, id("PlacaVrsteZarada", "Naziv = 'Plaća'"), mjesecnaSatnica);
    calc.DodajStavku(h, id("PlacaVrsteZarada", "Naziv = 'Naknada za državni blagdan'"), "16");
    ASSERT_TRUE(calc.Izracunaj(sijecanj)) << calc.Greska().toStdString();

    ado::TADOConnection& knjigovoda = bezPrava();
    testsupport::dajPravoModulaKorisniku(knjigovoda.Params().User, "Financijsko knjigovodstvo", "Pristup");
    testsupport::dajPravoModula("Financijsko knjigovodstvo", "Pristup");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.currentEntityId = [ro] { return ro; };
    framework::FormRegistry obrasci;
    ledger::gfipod::registriraj(obrasci);
    framework::FormArgs a;
    a.Modul = "Financijsko knjigovodstvo";
    const struct {
        ado::TADOConnection* veza;
        const char* zaposleni269b;
        const char* sati272b;
        const char* fond273b;
        bool poruka;
    } korisnici[] = {{&referent(), "1", "176", "176", false}, {&knjigovoda, "", "", "", true}};
    for (const auto& k : korisnici)
        for (const char* klasa :
             {"TfrmFinancijskoIspisObrazacGFIPOD_v201001", "TfrmFinancijskoIspisObrazacGFIPOD_v200903"}) {
            SCOPED_TRACE(std::string(klasa) + (k.poruka ? " bez plaća" : " s plaćama"));
            koristi(*k.veza);
            env.connection = k.veza;
            std::unique_ptr<framework::TfrmInheritForm> w(dynamic_cast<framework::TfrmInheritForm*>(
                obrasci.create(QString::fromLatin1(klasa), nullptr, a)));
            ASSERT_TRUE(w);
            w->FormShow();
            w->findChild<QComboBox*>("cbGodina")->setEditText("2026");
            seam.clear();
            w->findChild<QPushButton*>("btnUcitaj")->click();
            const auto polje = [&](const QString& ime) {
                QLineEdit* e = w->findChild<QLineEdit*>(ime);
                EXPECT_TRUE(e) << ime.toStdString();
                return e ? e->text().toStdString() : std::string();
            };
            EXPECT_EQ(polje("edtAOP269b"), k.zaposleni269b);
            EXPECT_EQ(polje("edtAOP272b"), k.sati272b);
            EXPECT_EQ(polje("edtAOP273b"), k.fond273b);
            if (k.poruka)
                for (const char* n : {"269", "270", "271", "272", "273"})
                    for (const char* s : {"a", "b"})
                        EXPECT_EQ(polje(QStringLiteral("edtAOP%1%2").arg(n, s)), "") << n << s;
            EXPECT_EQ(polje("edtAOP275b"), "1");
            EXPECT_EQ(seam.shown().isEmpty(), !k.poruka);
            if (k.poruka)
                EXPECT_EQ(
                    seam.lastText().toStdString(),
                    "Podaci o zaposlenima čitaju se iz obračuna plaća, a nemate pravo pregleda modula "
                    "\"Plaće\".\r\nBroj zaposlenih nije popunjen: upišite ga ručno ili obrazac popunite "
                    "kao korisnik s tim pravom.");
        }
    koristi(referent());
    env.connection = &referent();
}

} // namespace

namespace {

// Three full-time employees of an entity of their own paid for January and February 2026 by runs
// saved as the calculation window proposes them (8 hours a working day), January's public holidays
// paid by the shipped wage kind "Naknada za državni blagdan", which counts as regular work.
//
// Worked by hand from the calendar (a working day is a weekday that is no public holiday; the
// fund of the statement is the full-time hours of every weekday, holidays included, as they are
// paid hours of the staff):
//   | month         | weekdays | weekday holidays       | run's hours  | hours of each employee      | fund |
//   |---------------|----------|------------------------|--------------|-----------------------------|------|
//   | January 2026  | 22       | 1.1. (Thu), 6.1. (Tue) | 20 x 8 = 160 | 160 work + 16 holiday = 176 | 176  |
//   | February 2026 | 20       | none                   | 20 x 8 = 160 | 160 work                    | 160  |
//   hours of regular work 3 x 176 + 3 x 160 = 1.008; fund 176 + 160 = 336; head count by hours
//   1.008 / 336 = 3 exactly (the three of them), the same as the monthly head count; measured
//   against the runs' hours alone (160 + 160 = 320) it would read 3,15 and be raised to 4.
TEST_F(Zaposleni, PaidPublicHolidaysCountAgainstAFundThatHoldsThem) {
    const QString ro =
        skalar(testsupport::connOwner(),
               "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, Adresa_KucniBroj, PorezniBroj, "
               "EmailKontaktOsobePlace, ImeKontaktOsobePlace, PrezimeKontaktOsobePlace) VALUES ('Blagdani "
               "d.o.o.', 'Ilica', 'Zagreb', '5', '" +
                   oib(140) + "', 'place@blagdani.hr', 'Iva', 'Ivić') RETURNING ID::text");
    QStringList djelatnici;
    for (int n = 1; n <= 3; ++n)
        djelatnici << zaposli(QString("Blagdanski%1").arg(n), oib(130 + n), false, "Zagreb", ro, 1500);
    upisiStrucnuSpremu("SSS");
    const QString redovan = id("PlacaVrsteZarada", "Naziv = 'Plaća'");
    const QString blagdan = id("PlacaVrsteZarada", "Naziv = 'Naknada za državni blagdan'");
    ASSERT_FALSE(blagdan.isEmpty());

    const QString sijecanj = obracunMjeseca(2026, 1, ro);
    EXPECT_EQ(mjesecnaSatnica, "160.00");
    for (const QString& d : djelatnici) {
        const QString h = calc.DodajDjelatnika(sijecanj, d);
        ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
        calc.DodajStavku(h, redovan, mjesecnaSatnica);
        calc.DodajStavku(h, blagdan, "16");
    }
    ASSERT_TRUE(calc.Izracunaj(sijecanj)) << calc.Greska().toStdString();
    const QString veljaca = obracunMjeseca(2026, 2, ro);
    EXPECT_EQ(mjesecnaSatnica, "160.00");
    isplati(veljaca, djelatnici, redovan);

    const ledger::gfipod::PodaciIzPlaca p = ledger::gfipod::ProcitajPlace(referent(), ro, 2026);
    EXPECT_EQ(p.zaposleni, 3);
    EXPECT_DOUBLE_EQ(p.satiRada, 1008);
    EXPECT_DOUBLE_EQ(p.satiMogucih, 336);
    EXPECT_EQ(p.zaposleniPoSatima, 3);

    // The statement's general data as the bookkeeper's form fills them.
    testsupport::dajPravoModula("Financijsko knjigovodstvo", "Pristup");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.currentEntityId = [ro] { return ro; };
    std::unique_ptr<ObrazacGFIPOD> f;
    ASSERT_NO_FATAL_FAILURE(otvoriObrazac("2026", f));
    EXPECT_EQ(f->Edit("edtBrojZaposlenihKrajemRazdobljaTekuceGodine")->text(), "3");
    EXPECT_EQ(f->Edit("edtBrojZaposlenihTemeljemSatiRadaTekuceGodine")->text(), "3");
    env.currentEntityId = [] { return entitet(); };
}

} // namespace
