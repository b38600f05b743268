// The payroll calculation window as the payroll clerk uses it: opened from the registry of
// windows, a run chosen, its employees put in, a gross line entered for each on "Unos", the
// run calculated; the review shows the amounts and the run's sums; a closed run refuses. The
// earnings template entered and copied into the employees put into a run; a line's checks and a
// payout turned into its net; the runs filtered by their payment date.
#include "payroll/obracun/TfrmPlaceObracunNovaForma.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmProgress.h"
#include "framework/TfrmTrazenje.h"
#include "masterdata/Modul.h"
#include "masterdata/StopeOpcina.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "masterdata/tests/ProzorSubjekta.h"
#include "masterdata/tests/RegistarOpcina.h"
#include "payroll/hr/tests/UpisDjelatnika.h"
#include "payroll/obracun/Mreze.h"
#include "payroll/obracun/PanelObracuna.h"
#include "payroll/obracun/TPlaceObracunIzborDjelatnika.h"
#include "payroll/obracun/TPlaceObracunPredlozak.h"
#include "payroll/obracun/TfrmPlaceFiltriraj.h"
#include "payroll/obracun/TfrmPlaceObracun.h"
#include "payroll/obracun/TfrmPlaceObracunAkontacije.h"
#include "payroll/obracun/TfrmPlaceObracunPregledIzmjena.h"
#include "payroll/obracun/TfrmPlaceObracunPreracunPlace.h"
#include "payroll/obracun/UredjivacPredloska.h"
#include "payroll/parametri/tests/Place.h"
#include "testsupport/SlikeProzora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>

using namespace placetest;
using payroll::obracun::Kljuc;
using payroll::obracun::TfrmPlaceObracunNovaForma;

namespace {

// The refusal of a clerk without the right to change runs names the right and who gives it.
const char* const kBezPravaIzmjene =
    "Niste ovlašteni za izmjenu niti brisanje obračuna.\r\n\r\nPravo \"Izmjena "
    "obračuna plaća\" daje administrator programa.";

QString vrstaPlaca() {
    return id("PlacaVrsteDohotka", "Naziv = 'Plaća'");
}

// Croatia's public holidays of 2024 to 2030 (the holidays act since 2020; Easter Monday and
// Corpus Christi from the church calendar of those years).
bool blagdan(const QDate& d) {
    static const QSet<QString> stalni = {"01-01", "01-06", "05-01", "05-30", "06-22", "08-05",
                                         "08-15", "11-01", "11-18", "12-25", "12-26"};
    static const QSet<QString> pomicni = {
        "2024-04-01", "2024-05-30", "2025-04-21", "2025-06-19", "2026-04-06", "2026-06-04", "2027-03-29",
        "2027-05-27", "2028-04-17", "2028-06-15", "2029-04-02", "2029-05-31", "2030-04-22", "2030-06-20"};
    return stalni.contains(d.toString("MM-dd")) || pomicni.contains(d.toString(Qt::ISODate));
}

// A row written through the payroll or HR registry window named, as its user saves it there:
// opened as the ribbon opens it, a new row typed and saved; its key.
QString uRegistar(const char* klasa, const QList<QPair<QString, QVariant>>& polja) {
    framework::FormRegistry registar;
    payroll::registriraj(registar);
    framework::FormArgs a;
    a.Modul = QStringLiteral("Plaće");
    std::unique_ptr<masterdata::TfrmSifarnik> f(
        dynamic_cast<masterdata::TfrmSifarnik*>(registar.create(QString::fromLatin1(klasa), nullptr, a)));
    if (!f) {
        ADD_FAILURE() << klasa;
        return {};
    }
    f->show();
    f->dbnCommand->Button(framework::nbInsert)->click();
    for (const auto& [stupac, v] : polja)
        f->qMain->FieldByName(stupac).SetValue(v);
    f->dbnPC->Button(framework::nbPost)->click();
    if (f->qMain->State() != ado::dsBrowse) {
        ADD_FAILURE() << klasa << ": the row was not saved";
        f->qMain->Cancel();
        return {};
    }
    return f->qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
}

// The clerk also keeps the HR records (the employees he pays).
void pravaKadrovske() {
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Kadrovska evidencija"), QString::fromLatin1(o));
}

// A qualification with its coefficient and base entered in the registry "Stručne spreme" (the
// shipped ones carry neither), made once.
QString strucnaSprema() {
    static const QString ss = [] {
        pravaKadrovske();
        return uRegistar("TfrmKadrovskaStrucneSpreme", {{"Naziv", "Prozor SSS"},
                                                        {"Oznaka", "PRSSS"},
                                                        {"KoeficijentStrucneSpreme", 1},
                                                        {"OsnovicaStrucneSpreme", 1}});
    }();
    return ss;
}

// An employee of the entity in Samobor (20 % / 30 %) in both pillars, valid since 2020, entered
// through the employee record: the shipped work place "Administrativni referent" in Zagreb, full
// time, of one point, with a qualification, paid by salaries (the record's form identifier "1");
// his personal deduction confirmed and his contribution group entered unless asked otherwise.
QString zaposli(const QString& ro, const QString& prezime, bool potvrda = true, bool doprinosi = true) {
    hrtest::NoviDjelatnik n;
    n.prezime = prezime;
    n.radnaOrganizacijaID = ro;
    n.opcina = QStringLiteral("Samobor");
    n.radnoMjesto = QStringLiteral("Administrativni referent");
    n.brojBodova = 1;
    if (doprinosi)
        n.grupaDoprinosa = QStringLiteral("Radnik - I. i II. stup mirovinskog osiguranja");
    n.grupaPoreza = QStringLiteral("Porez na dohodak");
    n.polja = {{"StrucnaSpremaID", strucnaSprema()}};
    n.potvrda = potvrda;
    return hrtest::upisiDjelatnika(referent(), n);
}

// A wage kind of the unit named, taxed and bearing contributions, with the receipt code of pay,
// entered in the wage-kind registry (once); its key.
QString vrstaZarade(const QString& naziv, const char* jedinica,
                    const QList<QPair<QString, QVariant>>& polja = {}) {
    const QString postoji = id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
    if (!postoji.isEmpty())
        return postoji;
    const QList<QPair<QString, QVariant>> osnovna = {
        {"Naziv", naziv},
        {"JMZaradaID", id("PlacaJMZarada", "Naziv = '" + QString::fromUtf8(jedinica) + "'")},
        {"NaloziVrstaOsobnogPrimanjaID", id("NaloziVrsteOsobnihPrimanja", "Oznaka = '100'")},
        {"ObracunDoprinosa", true},
        {"ObracunPoreza", true},
        {"KoeficijentVrsteZarada", 1}};
    return uRegistar("TfrmPlaceVrsteZarada", osnovna + polja);
}

// The JOPPD marks of the month in insurance and of the way of payment, by their codes.
QList<QPair<QString, QVariant>> oznakeJoppd(const char* mjesec, const char* nacin) {
    return {{"OznakaMjesecaUOsiguranjuID",
             id("PlacaOznakeMjesecaUOsiguranju", "Oznaka = '" + QString::fromLatin1(mjesec) + "'")},
            {"NacinIsplateID", id("PlacaNaciniIsplate", "Oznaka = '" + QString::fromLatin1(nacin) + "'")}};
}

// The wage kind paid by a gross amount, taxed and bearing contributions, not counted into hours.
void vrstaBruto() {
    vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
}

// An hours kind of regular work, taxed and counted into the hours total, with its JOPPD marks
// "3" and "1".
void vrstaSati() {
    vrstaZarade("Rad u satima", "Sat",
                oznakeJoppd("3", "1") +
                    QList<QPair<QString, QVariant>>{{"UlaziUSatnicu", true}, {"RedovanRad", true}});
}

// The wage kind typed as the payout, with its JOPPD marks "1" and "1".
void vrstaIsplata() {
    vrstaZarade("Plaća u iznosu za isplatu", "Iznos za isplatu", oznakeJoppd("1", "1"));
}

// Dated surtax rows of the municipality typed into its lines in the municipalities' register, as
// the administrator keeps them.
using masterdatatest::stopePrireza;

// A field of the entity's payroll page set in its window "Radne organizacije", as the
// administrator keeps it (the important master data are his).
void urediEntitet(const QString& ro, const char* stupac, const QVariant& vrijednost) {
    std::unique_ptr<masterdata::TfrmRadneOrganizacije> f = masterdatatest::otvoriSubjekt(ro);
    ASSERT_TRUE(f);
    if (!masterdatatest::upisiPolja(*f, {{QString::fromLatin1(stupac), vrijednost}}))
        FAIL() << stupac << ": the entity was not saved";
}

// A business entity of the tests (as the administrator makes it).
QString tvrtka(const QString& naziv, const QString& adresa, const char* oib) {
    return skalar(testsupport::connOwner(),
                  "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj) VALUES ('" + naziv +
                      "', '" + adresa + "', 'Zagreb', '" + QString::fromLatin1(oib) +
                      "') RETURNING ID::text");
}

// An open salary run of the entity: year, month, number, calculation day and payment day.
void obracun(const QString& ro, const char* vrijednosti) {
    referent().Execute(
        "INSERT INTO PlacaObracunParametri (RadnaOrganizacijaID, VrstaDohotkaID, GodinaObracuna, "
        "MjesecObracuna, BrojObracunaUMjesecu, DatumObracuna, DatumIsplate, PlacaObracunata) "
        "VALUES ('" +
        ro + "', '" + vrstaPlaca() + "', " + QString::fromLatin1(vrijednosti) + ", 0)");
}

// The JOPPD marks of the line being entered, by their codes.
void oznake(TfrmPlaceObracunNovaForma& f, const char* mjesec, const char* nacin) {
    f.cmbOznakaMjesecaUOsiguranju->setCurrentIndex(
        f.cmbOznakaMjesecaUOsiguranju->findText(QString::fromLatin1(mjesec)));
    f.cmbNacinIsplate->setCurrentIndex(f.cmbNacinIsplate->findText(QString::fromLatin1(nacin)));
}

// The activity log written as "module|form|action|data" lines.
void biljezi(QStringList& aktivnosti) {
    framework::shellHooks().UpisiAktivnost = [&aktivnosti](const QString&, const QString& modul,
                                                           const QString& forma, const QString& akcija,
                                                           const QString& podatak) {
        aktivnosti << modul + "|" + forma + "|" + akcija + "|" + podatak;
    };
}

QString celija(QTableWidget* g, int r, int c) {
    return g->item(r, c) ? g->item(r, c)->text() : QString();
}

// "Izbor djelatnika" confirmed as it opens (the employees not yet in the run marked).
void potvrdiIzbor(testsupport::ScriptedDialogs& seam) {
    seam.onShownDialog([](QDialog& d) {
        dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(d).btnIzborDjelatnikaPotvrdi->click();
    });
}
// The employees put in through the picker and the first one's lines opened; the review's size.
int uUnosPrvog(TfrmPlaceObracunNovaForma& f, testsupport::ScriptedDialogs& seam) {
    potvrdiIzbor(seam);
    f.btnDodajDjelatnike->click();
    if (f.grdPregled->rowCount() > 0) {
        f.grdPregled->setCurrentCell(0, 1);
        f.pcMain->setCurrentIndex(2);
    }
    return f.grdPregled->rowCount();
}
// "Izbor djelatnika" with every employee it lists (as many as expected) marked and confirmed.
void izaberiSveIPotvrdi(testsupport::ScriptedDialogs& seam, int ocekivano) {
    seam.onShownDialog([ocekivano](QDialog& dlg) {
        auto& d = dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(dlg);
        ASSERT_EQ(d.grdDjelatnici->rowCount(), ocekivano);
        d.grdDjelatnici->selectAll();
        d.btnIzborDjelatnikaPotvrdi->click();
    });
}
// The messages shown that hold the text given.
QStringList porukeSa(const testsupport::ScriptedDialogs& seam, const QString& dio) {
    QStringList poruke;
    for (const auto& p : seam.shown())
        if (p.text.contains(dio))
            poruke << p.text;
    return poruke;
}
void odustaniOdIzbora(testsupport::ScriptedDialogs& seam) {
    seam.onShownDialog([](QDialog& d) {
        dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(d).btnIzborDjelatnikaOdustani->click();
    });
}

// The run panel's choice of the lookup whose text begins with the code given.
void izaberi(QComboBox* c, const char* sifra) {
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).startsWith(QString::fromLatin1(sifra) + " - "))
            c->setCurrentIndex(i);
}

// A run entered in the run panel: its year, month and hours typed, its submitter chosen, saved
// (the employees' choice confirmed as it opens).
void noviMjesec(TfrmPlaceObracunNovaForma& f, testsupport::ScriptedDialogs& seam, const char* godina,
                const char* mjesec, const char* sati) {
    f.btnNovi->click();
    payroll::obracun::PanelObracuna& p = *f.pnlObracuniUnos;
    p.dbeGodinaObracuna->setText(QString::fromLatin1(godina));
    p.GodinaObracunaChange();
    p.dbeMjesecObracuna->setText(QString::fromLatin1(mjesec));
    p.MjesecObracunaChange();
    p.dbeMjesecnaSatnica->setText(QString::fromLatin1(sati));
    izaberi(p.cmbPodnositeljIzvjesca, "1");
    potvrdiIzbor(seam);
    f.btnSpremi->click();
}

// A run of January 2026 entered in the run panel.
void noviSijecanj(TfrmPlaceObracunNovaForma& f, testsupport::ScriptedDialogs& seam) {
    noviMjesec(f, seam, "2026", "1", "176");
}

QString stupacObracuna(const QString& ro, const char* stupac) {
    return skalar(referent(), "SELECT " + QString::fromLatin1(stupac) +
                                  "::text FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = '" + ro +
                                  "' ORDER BY GodinaObracuna DESC, MjesecObracuna DESC LIMIT 1");
}

// A JOPPD mark by hand: the year's last two digits and the day of the year in three.
QString oznakaJOPPD(const QDate& d) {
    return QString::number(d.year() % 100).rightJustified(2, '0') +
           QString::number(d.dayOfYear()).rightJustified(3, '0');
}

} // namespace

TEST_F(PlaceTest, ThePayrollClerkCalculatesARunOfTwoEmployeesThroughTheWindow) {
    pravaKadrovske();
    const QString ro = tvrtka("Prozor plaće d.o.o.", "Ilica 3", "94577403194");
    zaposli(ro, "Anić");
    zaposli(ro, "Babić");
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");

    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Plaće - Obračun - Nova forma ");
    ASSERT_EQ(f.grdObracuni->rowCount(), 1);
    EXPECT_EQ(celija(f.grdObracuni, 0, 5), "10.02.2026");
    potvrdiIzbor(seam);
    f.btnDodajDjelatnike->click();
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    EXPECT_EQ(celija(f.grdPregled, 0, 1), "Anić Test");

    // The entry opens on the first employee put in; "Idući" takes the next.
    ASSERT_EQ(f.pcMain->currentIndex(), 2);
    const char* bruto[] = {"1.500,00", "2.500,00"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), i == 0 ? "Anić Test" : "Babić Test");
        f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
        oznake(f, "3", "1");
        f.edtIznos->setText(QString::fromLatin1(bruto[i]));
        f.btnDodajStavku->click();
        ASSERT_EQ(f.grdUnos->rowCount(), 1);
        EXPECT_EQ(celija(f.grdUnos, 0, 4), QString::fromLatin1(bruto[i]));
        f.btnUnosIduci->click();
    }
    EXPECT_EQ(seam.lastText(), "Upisali ste podatke za zadnjeg djelatnika.");
    f.pcMain->setCurrentIndex(0);
    seam.clear();
    f.btnIzracunaj->click();
    // The shipped pension contributions hold no highest base for 2026: the calculation says so,
    // once for each and where it is entered, both in one message.
    QStringList bezGornje;
    for (const auto& p : seam.shown())
        if (p.text.startsWith("Za 2026. godinu nije upisana najveća osnovica doprinosa"))
            bezGornje = p.text.split("\r\n\r\n");
    ASSERT_EQ(bezGornje.size(), 2);
    EXPECT_TRUE(bezGornje[1].startsWith("Za 2026. godinu nije upisana najveća osnovica doprinosa"));
    // The calculation's end is said once, after its warnings.
    EXPECT_EQ(seam.lastText(), "Preračun plaće za sve djelatnike je obavljen!");
    EXPECT_EQ(std::count_if(seam.shown().begin(), seam.shown().end(),
                            [](const auto& p) { return p.text.contains("je obavljen!"); }),
              1);
    EXPECT_TRUE(bezGornje[1].contains("\"Doprinos za mirovinsko osiguranje - II. stup\""));
    EXPECT_TRUE(bezGornje[1].endsWith(
        "Upišite je u Plaće > Matični podaci > Matični podaci > Osnovni doprinosi (redak "
        "vrijednosti od 1.1.2026.)."));
    // Samobor, 2025 rules: 1.500,00 gives the income (gross less contributions) 1.200,00, tax
    // 120,00, net (income less taxes) and payout 1.080,00; 2.500,00 gives the income 2.000,00,
    // tax 280,00, net and payout 1.720,00.
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    const QStringList ocekivano[] = {{"1.500,00", "300,00", "1.200,00", "600,00", "600,00", "120,00", "0,00",
                                      "1.080,00", "0,00", "1.080,00", "247,50"},
                                     {"2.500,00", "500,00", "2.000,00", "600,00", "1.400,00", "280,00",
                                      "0,00", "1.720,00", "0,00", "1.720,00", "412,50"}};
    EXPECT_EQ(f.grdPregled->horizontalHeaderItem(4)->text(), "Dohodak");
    EXPECT_EQ(f.grdPregled->horizontalHeaderItem(9)->text(), "Neto");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(celija(f.grdPregled, r, c + 2), ocekivano[r][c]) << r << " " << c;
    f.pcMain->setCurrentIndex(1);
    testsupport::SlikaProzora(f, "place-obracun-pregled-dva-djelatnika.png", QSize(1300, 500));
    EXPECT_EQ(f.labSume->text(),
              "Djelatnika: 2   Bruto: 4.000,00   Doprinosi iz: 800,00   Dohodak: 3.200,00   Porez: "
              "400,00   Prirez: 0,00   Neto: 2.800,00   Za isplatu: 2.800,00   Doprinosi na: 660,00");

    // Closed, the run refuses a new line and a calculation.
    f.pcMain->setCurrentIndex(0);
    f.btnZakljucaj->click();
    EXPECT_EQ(celija(f.grdObracuni, 0, 6), "Da");
    f.btnIzracunaj->click();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunZakljucan());
    f.btnOtkljucaj->click();
    EXPECT_EQ(celija(f.grdObracuni, 0, 6), "Ne");
}

// A new office pays a monthly gross: typed on the shipped "Plaća" (entered in hours) it would be
// 2.000 hours against the month's 152, and the line's calculation warns, naming the employee, the
// wage kind, both figures and the shipped wage kind of a gross; the month's own hours and the
// gross on "Bruto plaća" are not warned of.
TEST_F(PlaceTest, HoursAboveTheMonthsHoursAreWarnedOfWhenTheLineIsEntered) {
    pravaKadrovske();
    const QString ro = tvrtka("Sati plaće d.o.o.", "Ilica 31", "48151623425");
    struct Slucaj {
        const char *prezime, *vrsta, *iznos, *upozorenje;
    };
    const Slucaj slucajevi[] = {
        {"Horvat", "Plaća", "2.000,00",
         "Djelatnik Horvat, Test: stavka \"Plaća\" ima 2.000,00 sati, više od mjesečne satnice obračuna "
         "(152,00 sati). Provjerite broj sati. Mjesečni bruto iznos plaće upisuje se u vrstu zarade koja se "
         "obračunava u bruto iznosu (\"Bruto plaća\"), a ne kao sati."},
        {"Ivić", "Plaća", "152,00", nullptr},
        {"Jurić", "Bruto plaća", "2.000,00", nullptr},
    };
    for (const Slucaj& c : slucajevi)
        zaposli(ro, QString::fromUtf8(c.prezime));
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    noviMjesec(f, seam, "2027", "1", "152");
    ASSERT_EQ(f.grdPregled->rowCount(), 3);
    f.grdPregled->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.prezime);
        ASSERT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1),
                  QString::fromUtf8(c.prezime) + " Test");
        f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText(QString::fromUtf8(c.vrsta)));
        ASSERT_GE(f.cmbVrstaZarade->currentIndex(), 0) << "the shipped wage kind";
        oznake(f, "3", "1");
        f.edtIznos->setText(QString::fromLatin1(c.iznos));
        seam.clear();
        f.btnDodajStavku->click();
        ASSERT_EQ(f.grdUnos->rowCount(), 1) << seam.lastText().toStdString();
        QStringList upozorenja;
        for (const auto& p : seam.shown())
            if (p.text.contains("mjesečne satnice"))
                upozorenja << p.text;
        EXPECT_EQ(upozorenja, c.upozorenje ? QStringList{QString::fromUtf8(c.upozorenje)} : QStringList());
        f.btnUnosIduci->click();
    }
}

TEST_F(PlaceTest, TheTemplateIsEnteredAndCopiedIntoTheEmployeesPutIntoARun) {
    pravaKadrovske();
    const QString ro = tvrtka("Predložak plaće d.o.o.", "Vlaška 5", "69528714308");
    zaposli(ro, "Cvitić");
    zaposli(ro, "Dujić");
    vrstaBruto();
    for (const char* run :
         {"2026, 1, 1, '2026-01-31', '2026-02-10'", "2026, 3, 1, '2026-03-31', '2026-04-10'"})
        obracun(ro, run);

    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(f.grdObracuni->rowCount(), 2);
    EXPECT_FALSE(f.cPredlozak->isChecked()); // the entity does not use a template
    f.grdObracuni->setCurrentCell(1, 1);     // January, the later payment first
    ASSERT_EQ(celija(f.grdObracuni, 1, 2), "1");

    // A line of each kind; every input is kept in the template whatever the unit.
    f.pcMain->setCurrentIndex(3);
    struct Unos {
        const char* vrsta;
        const char* sati;
        const char* dani;
        const char* neto;
        const char* bruto;
    };
    for (const Unos& u : {Unos{"Plaća u bruto iznosu", "168", "21", "999,00", "1.500,00"},
                          Unos{"Naknada za bolovanje na teret HZZO-a", "8", "1", "100,00", "777,00"}}) {
        f.cmbPredlozakVrstaZarade->setCurrentIndex(
            f.cmbPredlozakVrstaZarade->findText(QString::fromUtf8(u.vrsta)));
        f.edtPredlozakSati->setText(QString::fromLatin1(u.sati));
        f.edtPredlozakDani->setText(QString::fromLatin1(u.dani));
        f.edtPredlozakNeto->setText(QString::fromLatin1(u.neto));
        f.edtPredlozakBruto->setText(QString::fromLatin1(u.bruto));
        f.btnPredlozakDodaj->click();
    }
    // A wholly empty line is dropped silently; a line without a wage kind is saved with the message.
    f.cmbPredlozakVrstaZarade->setCurrentIndex(-1);
    const auto poruka = seam.shown().size();
    f.btnPredlozakDodaj->click();
    EXPECT_EQ(seam.shown().size(), poruka);
    ASSERT_EQ(f.grdPredlozak->rowCount(), 2);
    f.edtPredlozakSati->setText("5");
    f.btnPredlozakDodaj->click();
    EXPECT_EQ(seam.lastText(), "Niste upisali vrstu zarade.");
    ASSERT_EQ(f.grdPredlozak->rowCount(), 3);
    f.grdPredlozak->setCurrentCell(2, 1);
    f.btnPredlozakObrisi->click();
    ASSERT_EQ(f.grdPredlozak->rowCount(), 2);

    // The run's month; the kind's JOPPD marks (the shipped sick pay's "3" and its way of payment
    // "1"); the coefficient of the kind; hours only of the kind counted into hours, the net of the
    // taxed kind, the gross of both.
    const QStringList predlozak[] = {{"01.01.2026", "31.01.2026", "Plaća u bruto iznosu", "", "", "1,00",
                                      "168,00", "21,00", "0,00", "999,00", "1.500,00"},
                                     {"01.01.2026", "31.01.2026", "Naknada za bolovanje na teret HZZO-a", "3",
                                      "1", "1,00", "8,00", "1,00", "0,00", "100,00", "777,00"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(celija(f.grdPredlozak, r, c + 1), predlozak[r][c]) << r << " " << c;
    EXPECT_EQ(f.labPredlozakUkupno->text(), "Ukupno:   Sati: 8,00   Neto: 999,00   Bruto: 2.277,00");

    // Put into the run with the template: each employee gets the inputs his wage kinds let him type.
    f.pcMain->setCurrentIndex(0);
    f.cPredlozak->setChecked(true);
    potvrdiIzbor(seam);
    seam.onShownDialog([](QDialog& d) {
        dynamic_cast<payroll::obracun::TPlaceObracunPredlozak&>(d).btnPredlozakPotvrdi->click();
    });
    f.btnDodajDjelatnike->click();
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    const QString cvitic = Kljuc(f.grdPregled);
    ASSERT_FALSE(cvitic.isEmpty());
    const QString stavke =
        "SELECT string_agg(concat_ws('|', to_char(S.OdDatuma, 'DD.MM.YYYY'), "
        "to_char(S.DoDatuma, 'DD.MM.YYYY'), V.Naziv, S.Koeficijent::numeric(9, 2), "
        "S.BrojSati::numeric(9, 2), S.BrojDana::numeric(9, 2), S.NetoPlaca::numeric(9, 2), "
        "S.BrutoOsnovica::numeric(9, 2)), ' / ' ORDER BY S.RedniBroj) FROM PlacaStavke S JOIN "
        "PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID JOIN PlacaZaglavlja Z ON Z.ID = "
        "S.ZaglavljeID JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE D.Prezime = ";
    // Each copied line is calculated as it is saved: 1.500,00 gross less 20 % gives 1.200,00 net.
    for (const char* prezime : {"Cvitić", "Dujić"})
        EXPECT_EQ(skalar(referent(), stavke + "'" + QString::fromUtf8(prezime) + "'"),
                  "01.01.2026|31.01.2026|Plaća u bruto iznosu|1.00|168.00|0.00|1200.00|1500.00 / "
                  "01.01.2026|31.01.2026|Naknada za bolovanje na teret HZZO-a|1.00|8.00|0.00|100.00|0.00")
            << prezime;
    // A payroll that has lines never takes the template again.
    payroll::obracun::PredlozakPlace rule(referent(), ro);
    EXPECT_EQ(rule.KopirajUPlacu(cvitic), 0);

    // Calculated: 1.500,00 gross gives 300,00 contributions, income 1.200,00, tax 120,00 (20 % of
    // 1.200,00 - 600,00), the net 1.080,00; the untaxed compensation of 100,00 is paid on top
    // of the net: 1.180,00.
    f.btnIzracunaj->click();
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(celija(f.grdPregled, r, 3), "300,00");
        EXPECT_EQ(celija(f.grdPregled, r, 7), "120,00");
        EXPECT_EQ(celija(f.grdPregled, r, 9), "1.080,00");
        EXPECT_EQ(celija(f.grdPregled, r, 11), "1.180,00");
    }

    // Opened for the March run, the template's lines are brought into March.
    f.pcMain->setCurrentIndex(0);
    f.grdObracuni->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(3);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(celija(f.grdPredlozak, r, 1), "01.03.2026");
        EXPECT_EQ(celija(f.grdPredlozak, r, 2), "31.03.2026");
    }
}

TEST_F(PlaceTest, ALinesChecksAndAPayoutTurnedIntoItsNet) {
    pravaKadrovske();
    const QString ro = tvrtka("Isplata plaće d.o.o.", "Savska 9", "31415926539");
    zaposli(ro, "Erceg");
    vrstaBruto();
    vrstaIsplata();
    obracun(ro, "2026, 2, 1, '2026-02-28', '2026-03-10'");

    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 1);
    // The first line's period is the run's month; the kind brings its marks.
    EXPECT_EQ(f.edtOdDatuma->text(), "01.02.2026");
    EXPECT_EQ(f.edtDoDatuma->text(), "28.02.2026");
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u iznosu za isplatu"));
    EXPECT_EQ(f.cmbOznakaMjesecaUOsiguranju->currentText(), "1");
    EXPECT_EQ(f.cmbNacinIsplate->currentText(), "1");

    // A period outside the month that counts is offered to be set to it: the run's month for a
    // kind of the run, the payment month (March) for a kind dated by the payment.
    vrstaZarade("Regres po isplati", "Iznos bruto", {{"InitDatumaUMjesecuIsplate", true}});
    TfrmPlaceObracunNovaForma g(nullptr, "Plaće", ro);
    g.show();
    g.grdObracuni->setCurrentCell(0, 1);
    g.pcMain->setCurrentIndex(1);
    g.grdPregled->setCurrentCell(0, 1);
    g.pcMain->setCurrentIndex(2);
    g.edtOdDatuma->setText("01.01.2026");
    g.edtDoDatuma->setText("31.01.2026");
    seam.answer(QMessageBox::Yes, "mjesecom obračuna");
    g.cmbVrstaZarade->setCurrentIndex(g.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    EXPECT_EQ(g.edtOdDatuma->text(), "01.02.2026");
    EXPECT_EQ(g.edtDoDatuma->text(), "28.02.2026");
    seam.answer(QMessageBox::No, "mjesecom isplate");
    g.cmbVrstaZarade->setCurrentIndex(g.cmbVrstaZarade->findText("Regres po isplati"));
    EXPECT_EQ(g.edtOdDatuma->text(), "01.02.2026");
    seam.answer(QMessageBox::Yes, "mjesecom isplate");
    g.cmbVrstaZarade->setCurrentIndex(g.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    g.cmbVrstaZarade->setCurrentIndex(g.cmbVrstaZarade->findText("Regres po isplati"));
    EXPECT_EQ(g.edtOdDatuma->text(), "01.03.2026");
    EXPECT_EQ(g.edtDoDatuma->text(), "31.03.2026");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    g.close();

    // Each refusal leaves the payroll without a line.
    struct Slucaj {
        const char* mjesec;
        const char* nacin;
        const char* od;
        const char* doDatuma;
        const char* poruka;
    };
    const QString mjesec3 =
        QStringLiteral("Prema pravilima za popunjavanje JOPPD-a za oznaku mjeseca u osiguranju");
    for (const Slucaj& s :
         {Slucaj{"", "1", "01.02.2026", "28.02.2026", "Morate izabrati oznaku mjeseca u osiguranju."},
          Slucaj{"1", "", "01.02.2026", "28.02.2026", "Morate izabrati način isplate."},
          Slucaj{"3", "1", "01.02.2026", "27.02.2026", nullptr},
          Slucaj{"3", "1", "02.02.2026", "28.02.2026", nullptr},
          Slucaj{"1", "1", "01.02.1899", "28.02.2026", "Krivo uneseni datum."}}) {
        oznake(f, s.mjesec, s.nacin);
        f.edtOdDatuma->setText(QString::fromLatin1(s.od));
        f.edtDoDatuma->setText(QString::fromLatin1(s.doDatuma));
        f.edtIznos->setText("1.080,00");
        f.btnDodajStavku->click();
        if (s.poruka)
            EXPECT_EQ(seam.lastText(), QString::fromUtf8(s.poruka)) << s.od;
        else
            EXPECT_TRUE(seam.lastText().startsWith(mjesec3)) << seam.lastText().toStdString();
        EXPECT_EQ(f.grdUnos->rowCount(), 0);
    }
    // An amount that is not a number is refused before the line is written.
    oznake(f, "1", "1");
    f.edtOdDatuma->setText("01.02.2026");
    f.edtDoDatuma->setText("28.02.2026");
    for (const char* iznos : {"1500,00 kn", "15oo", "1,500,00"}) {
        f.edtIznos->setText(QString::fromLatin1(iznos));
        f.btnDodajStavku->click();
        EXPECT_EQ(seam.lastText(), "Iznos nije ispravno upisan.") << iznos;
        EXPECT_EQ(f.grdUnos->rowCount(), 0) << iznos;
        EXPECT_EQ(f.edtIznos->text(), QString::fromLatin1(iznos));
    }
    EXPECT_EQ(skalar(referent(),
                     "SELECT count(*) FROM PlacaStavke WHERE ZaglavljeID = '" + f.AktivnoZaglavljeID() + "'"),
              "0");
    // Payment method "0" asks; "Ne" keeps the line out.
    oznake(f, "1", "0");
    f.edtOdDatuma->setText("01.02.2026");
    f.edtDoDatuma->setText("28.02.2026");
    seam.answer(QMessageBox::No, "nema isplate!");
    f.btnDodajStavku->click();
    EXPECT_EQ(f.grdUnos->rowCount(), 0);

    // Mark "3" over the whole month passes. A payout of 4.880,00 in Samobor (20 % up to 5.000,00
    // of the taxed part, 30 % above, 600,00 tax-free): the first band ends at a payout of
    // 600 + 5.000 - 1.000 = 4.600,00, so the net is 600 + 5.000 + 280 / 0,7 = 6.000,00, the gross
    // 7.500,00, the tax 1.000,00 + 0,3 * 400,00 = 1.120,00 and the payout 4.880,00 again.
    oznake(f, "3", "1");
    f.edtIznos->setText("4.880,00");
    f.btnDodajStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 1);
    EXPECT_EQ(
        skalar(referent(), "SELECT IsplataNaRukeIznos::numeric(19, 2)::text || ' ' || "
                           "to_char(OdDatuma, 'DD.MM.YYYY') || ' ' || to_char(DoDatuma, 'DD.MM.YYYY') FROM "
                           "PlacaStavke WHERE ID = '" +
                               Kljuc(f.grdUnos) + "'"),
        "4880.00 01.02.2026 28.02.2026");
    EXPECT_EQ(celija(f.grdUnos, 0, 5), "6.000,00");
    f.pcMain->setCurrentIndex(1);
    EXPECT_EQ(celija(f.grdPregled, 0, 2), "7.500,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 4), "6.000,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 7), "1.120,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 11), "4.880,00");

    // A payout kind only as the first line; other kinds may follow it, in its period.
    f.grdPregled->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u iznosu za isplatu"));
    f.edtIznos->setText("100,00");
    f.btnDodajStavku->click();
    EXPECT_EQ(seam.lastText(),
              "Vrstu zarade koja se unosi u iznosu za isplatu morate upisati kao prvu stavku.");
    EXPECT_EQ(f.grdUnos->rowCount(), 1);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "3", "1");
    f.edtIznos->setText("500,00");
    f.btnDodajStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 2);
    // 7.500,00 + 500,00 gross: contributions 1.600,00, net 6.400,00, tax 1.000,00 + 0,3 * 800,00,
    // payout 5.160,00.
    f.pcMain->setCurrentIndex(1);
    EXPECT_EQ(celija(f.grdPregled, 0, 2), "8.000,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 7), "1.240,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 11), "5.160,00");

    // Deleted again, the payroll is the payout line's alone; a closed run keeps its lines.
    f.grdPregled->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    f.grdUnos->setCurrentCell(1, 1);
    f.btnObrisiStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 1);
    f.pcMain->setCurrentIndex(1);
    EXPECT_EQ(celija(f.grdPregled, 0, 2), "7.500,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 11), "4.880,00");
    f.pcMain->setCurrentIndex(0);
    f.btnZakljucaj->click();
    f.pcMain->setCurrentIndex(1);
    f.grdPregled->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    f.grdUnos->setCurrentCell(0, 1);
    f.btnObrisiStavku->click();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunZakljucan());
    EXPECT_EQ(f.grdUnos->rowCount(), 1);
}

// A saved line edited in the grid: only the inputs of its wage unit may be typed, each change
// calculates the employee; a new wage kind is warned of and clears what was typed; the line's
// checks refuse and put the line back. Samobor, 2026 (20 % / 30 %, 600,00 tax-free): 1.500,00
// gross gives net 1.200,00, tax 120,00, payout 1.080,00; 2.500,00 gives 2.000,00, 280,00 and
// 1.720,00; a net of 1.600,00 is 2.000,00 gross, tax 200,00, payout 1.400,00.
TEST_F(PlaceTest, ASavedLinesInputsAreEditedInTheGridAsItsWageUnitAllows) {
    pravaKadrovske();
    const QString ro = tvrtka("Unos stavaka d.o.o.", "Vukovarska 5", "52617355214");
    zaposli(ro, "Galić");
    vrstaBruto();
    vrstaZarade("Plaća u neto iznosu", "Iznos neto", oznakeJoppd("3", "1"));
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 1);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "3", "1");
    f.edtIznos->setText("1.500,00");
    f.btnDodajStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 1);
    const auto uredivo = [&](int c) { return (f.grdUnos->item(0, c)->flags() & Qt::ItemIsEditable) != 0; };
    const auto upisi = [&](int c, const char* tekst) {
        f.grdUnos->item(0, c)->setText(QString::fromUtf8(tekst));
        QCoreApplication::processEvents();
    };
    const auto isplata = [&] {
        return skalar(referent(),
                      "SELECT IznosIsplataNaRuke::numeric(19, 2)::text FROM PlacaZaglavlja WHERE ID = '" +
                          f.AktivnoZaglavljeID() + "'");
    };
    // A gross kind: its gross basis, hours and the period; not the net, the payout, days or the
    // coefficient.
    for (const auto& [c, da] : {std::pair{3, true},
                                {12, true},
                                {6, true},
                                {7, true},
                                {5, false},
                                {14, false},
                                {13, false},
                                {11, false},
                                {4, false}})
        EXPECT_EQ(uredivo(c), da) << c;
    upisi(3, "2.500,00");
    EXPECT_EQ(celija(f.grdUnos, 0, 4), "2.500,00");
    EXPECT_EQ(celija(f.grdUnos, 0, 5), "2.000,00");
    EXPECT_EQ(isplata(), "1720.00");
    // A field the unit does not let be typed is refused by the calculation as well.
    upisi(5, "9.999,00");
    EXPECT_EQ(seam.lastText(), "Za vrstu zarade stavke to se polje ne unosi.");
    EXPECT_EQ(celija(f.grdUnos, 0, 5), "2.000,00");
    // Under mark "3" a period from the 15th is refused and the line kept; a new start date takes
    // the last day of its month; dates over two years are warned of and kept.
    upisi(6, "15.01.2026");
    EXPECT_TRUE(seam.lastText().startsWith("Prema pravilima za popunjavanje JOPPD-a"))
        << seam.lastText().toStdString();
    EXPECT_EQ(celija(f.grdUnos, 0, 6), "01.01.2026");
    auto* mj = qobject_cast<QComboBox*>(f.grdUnos->cellWidget(0, 8));
    ASSERT_NE(mj, nullptr);
    mj->setCurrentIndex(mj->findText("1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(celija(f.grdUnos, 0, 8), "1");
    upisi(6, "15.01.2026");
    EXPECT_EQ(celija(f.grdUnos, 0, 7), "31.01.2026");
    upisi(7, "10.02.2027");
    EXPECT_EQ(seam.lastText(),
              "UPOZORENJE!\r\n\r\nDatumi nisu u istoj godini!!\r\n\r\nNisu nam poznati slučajevi da "
              "je to dopušteno!");
    EXPECT_EQ(celija(f.grdUnos, 0, 7), "10.02.2027");
    // Another wage kind brings its marks: its mark "3" refuses the period from the 15th and the
    // line stays; over the whole month it is warned of, the amounts typed cleared, its net typed.
    const auto vrsta = [&] {
        auto* k = qobject_cast<QComboBox*>(f.grdUnos->cellWidget(0, 2));
        k->setCurrentIndex(k->findText("Plaća u neto iznosu"));
        QCoreApplication::processEvents();
    };
    // The end in February is offered to be set to the run's month; left as it is.
    seam.answer(QMessageBox::No, "Datumi nisu inicijalizirani sa mjesecom obračuna");
    vrsta();
    EXPECT_TRUE(seam.lastText().startsWith("Prema pravilima za popunjavanje JOPPD-a"));
    EXPECT_EQ(celija(f.grdUnos, 0, 2), "Plaća u bruto iznosu");
    upisi(6, "01.01.2026");
    vrsta();
    EXPECT_TRUE(seam.lastText().startsWith("UPOZORENJE!\r\n\r\nIzmjenom vrste zarada MIJENJATE obračun!!"));
    EXPECT_EQ(celija(f.grdUnos, 0, 2), "Plaća u neto iznosu");
    EXPECT_EQ(celija(f.grdUnos, 0, 8), "3");
    EXPECT_EQ(celija(f.grdUnos, 0, 3), "0,00");
    EXPECT_EQ(isplata(), "0.00");
    EXPECT_TRUE(uredivo(5));
    EXPECT_FALSE(uredivo(3));
    upisi(5, "1.600,004");
    EXPECT_EQ(celija(f.grdUnos, 0, 5), "1.600,00");
    EXPECT_EQ(celija(f.grdUnos, 0, 4), "2.000,00");
    EXPECT_EQ(isplata(), "1400.00");

    // An hours kind: a coefficient other than the kind's is confirmed; not confirmed, the kind's
    // stays. Without the right "Izmjena" nothing is changed.
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Prekovremeni rad"));
    oznake(f, "3", "1");
    f.edtOdDatuma->setText("01.01.2026");
    f.edtDoDatuma->setText("31.01.2026");
    f.edtIznos->setText("10");
    f.btnDodajStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 2);
    const auto koeficijent = [&] {
        return skalar(referent(),
                      "SELECT Koeficijent::numeric(19, 2)::text FROM PlacaStavke WHERE ZaglavljeID = '" +
                          f.AktivnoZaglavljeID() + "' AND RedniBroj = 2");
    };
    EXPECT_TRUE((f.grdUnos->item(1, 11)->flags() & Qt::ItemIsEditable) != 0);
    seam.answer(QMessageBox::No, "Molim vas potvrdu promjene koeficijenta.");
    f.grdUnos->item(1, 11)->setText("2,00");
    QCoreApplication::processEvents();
    EXPECT_EQ(koeficijent(), "1.50");
    seam.answer(QMessageBox::Yes, "Molim vas potvrdu promjene koeficijenta.");
    f.grdUnos->item(1, 11)->setText("2,00");
    QCoreApplication::processEvents();
    EXPECT_EQ(koeficijent(), "2.00");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    testsupport::SlikaProzora(f, "place-obracun-unos-stavaka.png", QSize(1300, 500));
    testsupport::connOwner().Execute(
        "UPDATE Prava SET PlaceIzmjenaObracuna = 0 WHERE UserID = (SELECT uid FROM sysusers WHERE login = '" +
        referent().ExecuteScalar("SELECT session_user").toString() + "')");
    f.grdUnos->item(1, 11)->setText("3,00");
    QCoreApplication::processEvents();
    testsupport::dajOpcePravo(QStringLiteral("PlaceIzmjenaObracuna"));
    EXPECT_EQ(seam.lastText(), kBezPravaIzmjene);
    EXPECT_EQ(koeficijent(), "2.00");
    EXPECT_EQ(celija(f.grdUnos, 1, 11), "2,00");
}

TEST_F(PlaceTest, TheEntryTotalsItsLinesAndAsksOfAChangedKindAndOfMethodZero) {
    pravaKadrovske();
    const QString ro = tvrtka("Zbroj unosa d.o.o.", "Ilica 7", "47318529618");
    zaposli(ro, "Kovač");
    vrstaBruto();
    vrstaSati();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 1);
    const auto ukupno = [&] {
        return QStringList{f.labSumaSati->text(), f.labSumaNeto->text(), f.labSumaBrutoOsnovica->text(),
                           f.labSumaBruto->text()};
    };
    const auto upisi = [&](int c, const char* tekst) {
        f.grdUnos->item(0, c)->setText(QString::fromUtf8(tekst));
        QCoreApplication::processEvents();
    };
    EXPECT_EQ(ukupno(), (QStringList{"0,00", "0,00", "0,00", "0,00"}));
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "3", "1");
    f.edtIznos->setText("2.500,00");
    f.btnDodajStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 1);
    // By hand: the gross 2.500,00 less 20 % contributions from it is the net 2.000,00; the hours of
    // a kind not counted into hours are not in the total.
    upisi(12, "100,00");
    EXPECT_EQ(ukupno(), (QStringList{"0,00", "2.000,00", "2.500,00", "2.500,00"}));

    // F8 on the method: its list, cancelled, changes nothing.
    f.grdUnos->setCurrentCell(0, 9);
    QString naslov;
    seam.onDialog([&](QDialog& d) {
        naslov = d.windowTitle();
        return static_cast<int>(QDialog::Rejected);
    });
    QTest::keyClick(f.grdUnos, Qt::Key_F8);
    EXPECT_EQ(naslov, "Načini isplate");
    EXPECT_EQ(celija(f.grdUnos, 0, 9), "1");
    // The line moved to December; F8 on its kind opens on the kind it has, another chosen: the
    // dates are offered to be set to the run's month, the change warned of, the amounts cleared.
    upisi(6, "01.12.2025");
    EXPECT_EQ(celija(f.grdUnos, 0, 7), "31.12.2025");
    f.grdUnos->setCurrentCell(0, 2);
    QString naPocetku;
    seam.onDialog([&](QDialog& d) {
        auto& l = dynamic_cast<framework::TfrmLookup&>(d);
        naslov = l.windowTitle();
        naPocetku = l.LookupDataSet()->FieldByName("Naziv").AsString();
        EXPECT_TRUE(l.LookupDataSet()->Locate("Naziv", "Rad u satima", {}));
        return static_cast<int>(QDialog::Accepted);
    });
    seam.answer(QMessageBox::Yes,
                "Datumi nisu inicijalizirani sa mjesecom obračuna, da li želite to ispraviti?");
    QTest::keyClick(f.grdUnos, Qt::Key_F8);
    QCoreApplication::processEvents();
    EXPECT_EQ(naslov, "Vrste zarada");
    EXPECT_EQ(naPocetku, "Plaća u bruto iznosu");
    EXPECT_TRUE(seam.lastText().startsWith("UPOZORENJE!\r\n\r\nIzmjenom vrste zarada MIJENJATE obračun!!"));
    EXPECT_EQ(celija(f.grdUnos, 0, 2), "Rad u satima");
    EXPECT_EQ(celija(f.grdUnos, 0, 6), "01.01.2026");
    EXPECT_EQ(celija(f.grdUnos, 0, 7), "31.01.2026");
    EXPECT_EQ(ukupno(), (QStringList{"0,00", "0,00", "0,00", "0,00"}));

    // Method "0" is confirmed when chosen and at every later save of the line: not confirmed,
    // the hours are not saved.
    const QString jop = "Upozoravamo vas da unosite način isplate za JOPPD - nema isplate!";
    seam.answer(QMessageBox::Yes, jop);
    auto* ni = qobject_cast<QComboBox*>(f.grdUnos->cellWidget(0, 9));
    ASSERT_NE(ni, nullptr);
    ni->setCurrentIndex(ni->findText("0"));
    QCoreApplication::processEvents();
    EXPECT_EQ(celija(f.grdUnos, 0, 9), "0");
    seam.answer(QMessageBox::No, jop);
    upisi(12, "100,00");
    EXPECT_EQ(f.labSumaSati->text(), "0,00");
    seam.answer(QMessageBox::Yes, jop);
    upisi(12, "100,00");
    EXPECT_EQ(f.labSumaSati->text(), "100,00");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    testsupport::SlikaProzora(f, "place-obracun-unos-ukupno.png", QSize(1300, 500));
}

// A line of part of a month given a kind whose mark "3" wants whole months: the period moved to
// the run's month when the user lets it, and the kind saved with it.
TEST_F(PlaceTest, ANewKindOfMarkThreeIsSavedWithThePeriodMovedToTheRunsMonth) {
    pravaKadrovske();
    const QString ro = tvrtka("Pomak razdoblja d.o.o.", "Ilica 9", "50417293869");
    zaposli(ro, "Horvat");
    vrstaBruto();
    vrstaSati();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 1);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "1", "1");
    f.edtIznos->setText("2.500,00");
    f.btnDodajStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 1);
    const auto upisi = [&](int c, const char* tekst) {
        f.grdUnos->item(0, c)->setText(QString::fromUtf8(tekst));
        QCoreApplication::processEvents();
    };
    // From the 5th to the end of December: allowed under mark "1".
    upisi(6, "05.12.2025");
    ASSERT_EQ(celija(f.grdUnos, 0, 6), "05.12.2025");
    ASSERT_EQ(celija(f.grdUnos, 0, 7), "31.12.2025");
    seam.answer(QMessageBox::Yes,
                "Datumi nisu inicijalizirani sa mjesecom obračuna, da li želite to ispraviti?");
    auto* k = qobject_cast<QComboBox*>(f.grdUnos->cellWidget(0, 2));
    ASSERT_NE(k, nullptr);
    k->setCurrentIndex(k->findText("Rad u satima"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(seam.lastText().startsWith("UPOZORENJE!\r\n\r\nIzmjenom vrste zarada MIJENJATE obračun!!"))
        << seam.lastText().toStdString();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(
        skalar(referent(),
               "SELECT V.Naziv || ' ' || M.Oznaka || ' ' || to_char(S.OdDatuma, 'DD.MM.YYYY') || ' ' || "
               "to_char(S.DoDatuma, 'DD.MM.YYYY') FROM PlacaStavke S JOIN PlacaVrsteZarada V ON V.ID = "
               "S.VrstaZaradeID JOIN PlacaOznakeMjesecaUOsiguranju M ON M.ID = "
               "S.OznakaMjesecaUOsiguranjuID WHERE S.ID = '" +
                   celija(f.grdUnos, 0, 0) + "'"),
        "Rad u satima 3 01.01.2026 31.01.2026");
    EXPECT_EQ(celija(f.grdUnos, 0, 2), "Rad u satima");
    EXPECT_EQ(celija(f.grdUnos, 0, 6), "01.01.2026");
    EXPECT_EQ(celija(f.grdUnos, 0, 7), "31.01.2026");
}

TEST_F(PlaceTest, TheTemplatesLinesAreEditedInTheirCells) {
    const QString ro = tvrtka("Uređeni predložak d.o.o.", "Savska 9", "21846372901");
    vrstaBruto();
    vrstaSati();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    f.pcMain->setCurrentIndex(3);
    f.cmbPredlozakVrstaZarade->setCurrentIndex(f.cmbPredlozakVrstaZarade->findText("Plaća u bruto iznosu"));
    f.edtPredlozakBruto->setText("1.500,00");
    f.btnPredlozakDodaj->click();
    ASSERT_EQ(f.grdPredlozak->rowCount(), 1);
    const auto upisi = [&](QTableWidget* g, int c, const char* tekst) {
        g->item(0, c)->setText(QString::fromUtf8(tekst));
        QCoreApplication::processEvents();
    };
    const auto redak = [&] {
        QStringList r;
        for (int c = 1; c < 12; ++c)
            r << celija(f.grdPredlozak, 0, c);
        return r;
    };
    // Every input is typed whatever the kind, money to the cent; another kind brings its
    // coefficient and marks and keeps the inputs; a new start date ends on its month's last day.
    upisi(f.grdPredlozak, 11, "2.000,004");
    upisi(f.grdPredlozak, 6, "1,25");
    auto* vrsta = qobject_cast<QComboBox*>(f.grdPredlozak->cellWidget(0, 3));
    ASSERT_NE(vrsta, nullptr);
    vrsta->setCurrentIndex(vrsta->findText("Rad u satima"));
    QCoreApplication::processEvents();
    upisi(f.grdPredlozak, 7, "160");
    upisi(f.grdPredlozak, 8, "20");
    upisi(f.grdPredlozak, 10, "1.000,00");
    upisi(f.grdPredlozak, 1, "01.12.2025");
    EXPECT_EQ(redak(), (QStringList{"01.12.2025", "31.12.2025", "Rad u satima", "3", "1", "1,00", "160,00",
                                    "20,00", "0,00", "1.000,00", "2.000,00"}));
    // The totals follow: the hours and net of the kind counted into hours and taxed.
    EXPECT_EQ(f.labPredlozakUkupno->text(), "Ukupno:   Sati: 160,00   Neto: 1.000,00   Bruto: 2.000,00");
    testsupport::SlikaProzora(f, "place-obracun-predlozak-uredjivanje.png", QSize(1300, 400));
    // A wrong date or number is refused and the line shown as saved.
    upisi(f.grdPredlozak, 2, "32.12.2025");
    EXPECT_EQ(seam.lastText(), "Krivo uneseni datum.");
    upisi(f.grdPredlozak, 7, "sto");
    EXPECT_EQ(seam.lastText(), "Iznos nije ispravno upisan.");
    EXPECT_EQ(redak().mid(1, 1), QStringList{"31.12.2025"});
    EXPECT_EQ(redak().mid(6, 1), QStringList{"160,00"});
    // An amount the database cannot hold is refused with its reason.
    upisi(f.grdPredlozak, 10, "100.000.000.000.000.000,00");
    EXPECT_TRUE(seam.lastText().contains(
        QString::fromUtf8("Neispravan podatak: vrijednost ne odgovara vrsti ili duljini polja")))
        << seam.lastText().toStdString();
    EXPECT_EQ(redak().mid(9, 1), QStringList{"1.000,00"});

    // The older window logs each change before it is made, and keeps a line to the inputs its
    // wage kind lets be typed: an hours kind takes its coefficient and hours, not its days or amounts.
    QStringList aktivnosti;
    biljezi(aktivnosti);
    payroll::obracun::TfrmPlaceObracun s(nullptr, "Plaće", ro);
    s.TfrmPlaceObracunNovaForma::Predlozak();
    ASSERT_EQ(s.grdPredlozak->rowCount(), 1);
    s.grdPredlozak->setCurrentCell(0, 1);
    const QString kljuc = Kljuc(s.grdPredlozak);
    QString otvorena;
    for (int c = 6; c < 12; ++c)
        otvorena += (s.grdPredlozak->item(0, c)->flags() & Qt::ItemIsEditable) ? '1' : '0';
    EXPECT_EQ(otvorena, "110000");
    upisi(s.grdPredlozak, 7, "168");
    EXPECT_EQ(aktivnosti, QStringList{"Plaće|Obračun|Ažuriranje predloška|ID: " + kljuc});
    seam.clear();
    upisi(s.grdPredlozak, 8, "21");
    EXPECT_EQ(seam.lastText(), "To se polje stavke ne unosi.");
    EXPECT_EQ(
        skalar(referent(), "SELECT BrojSati::numeric(9, 2)::text || ' ' || BrojDana::numeric(9, 2)::text "
                           "FROM PlacaPredlosci WHERE ID = '" +
                               kljuc + "'"),
        "168.00 20.00");
}

// The older window's template takes a new line only with the inputs its wage kind lets be typed:
// an hours kind with days typed is refused and nothing is added; with its hours alone it is added.
TEST_F(PlaceTest, TheOlderWindowsTemplateAddsALineOnlyWithTheInputsOfItsKind) {
    const QString ro = tvrtka("Stari predložak d.o.o.", "Savska 11", "21846372902");
    vrstaSati();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    payroll::obracun::TfrmPlaceObracun s(nullptr, "Plaće", ro);
    s.show();
    s.TfrmPlaceObracunNovaForma::Predlozak();
    const auto redovi = [&] {
        return skalar(referent(), "SELECT count(*) || ' ' || coalesce(string_agg(concat_ws(' ', "
                                  "BrojSati::numeric(9, 2), BrojDana::numeric(9, 2)), ','), '') FROM "
                                  "PlacaPredlosci WHERE RadnaOrganizacijaID = '" +
                                      ro + "'");
    };
    s.cmbPredlozakVrstaZarade->setCurrentIndex(s.cmbPredlozakVrstaZarade->findText("Rad u satima"));
    s.edtPredlozakSati->setText("160");
    s.edtPredlozakDani->setText("21");
    seam.clear();
    s.btnPredlozakDodaj->click();
    EXPECT_EQ(seam.lastText(), "To se polje stavke ne unosi.");
    EXPECT_EQ(redovi(), "0 ");
    EXPECT_EQ(s.grdPredlozak->rowCount(), 0);
    s.cmbPredlozakVrstaZarade->setCurrentIndex(s.cmbPredlozakVrstaZarade->findText("Rad u satima"));
    s.edtPredlozakSati->setText("160");
    s.btnPredlozakDodaj->click();
    EXPECT_EQ(redovi(), "1 160.00");
    EXPECT_EQ(s.grdPredlozak->rowCount(), 1);
}

// The review shows the employee's identifier of the IP form and his cost centre, from his record
// as he was put into the run.
TEST_F(PlaceTest, TheReviewShowsTheEmployeesIpIdentifierAndCostCentre) {
    pravaKadrovske();
    const QString ro = tvrtka("Pregled IP d.o.o.", "Ilica 11", "73051829463");
    const QString d = zaposli(ro, "Marić");
    const QString ip =
        skalar(testsupport::connOwner(), "INSERT INTO PlacaIdentifikatorObrazacIp (Sifra, Naziv) "
                                         "VALUES ('7', 'Plaća radnika') RETURNING ID::text");
    const QString mt = skalar(testsupport::connOwner(),
                              "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES ('" + ro +
                                  "', 'MT7', 'Uprava') RETURNING ID::text");
    ASSERT_TRUE(
        hrtest::promijeni(ro, d, nullptr, {{"PlacaIdentifikatorObrazacIpID", ip}, {"MjestoTroskaID", mt}}));
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 1);
    QStringList stupci;
    for (int c = 0; c < f.grdPregled->columnCount(); ++c)
        stupci << (f.grdPregled->horizontalHeaderItem(c) ? f.grdPregled->horizontalHeaderItem(c)->text()
                                                         : QString());
    const int sifra = stupci.indexOf("Ident. IP šifra");
    ASSERT_GE(sifra, 0) << stupci.join('|').toStdString();
    EXPECT_EQ(stupci.mid(sifra - 1, 5), (QStringList{"Pola r. v.", "Ident. IP šifra", "Ident. IP naziv",
                                                     "Mj. tr. oznaka", "Mj. tr. naziv"}));
    QStringList red;
    for (int c = sifra; c < sifra + 4; ++c)
        red << celija(f.grdPregled, 0, c);
    EXPECT_EQ(red, (QStringList{"7", "Plaća radnika", "MT7", "Uprava"}));
}

TEST_F(PlaceTest, TheRunsAreFilteredByTheirPaymentDate) {
    const QString ro = tvrtka("Filtar plaće d.o.o.", "Ilica 7", "12345678903");
    for (const char* run :
         {"2025, 12, 1, '2025-12-31', '2026-01-15'", "2026, 1, 1, '2026-01-31', '2026-02-15'",
          "2026, 2, 1, '2026-02-28', '2026-03-16'"})
        obracun(ro, run);
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(f.grdObracuni->rowCount(), 3);

    // The proposed window is last year's first day to next year's last; an invalid date keeps the
    // dialog open; the window's ends are inclusive.
    const int godina = QDate::currentDate().year();
    bool otvoren = false;
    seam.onShownDialog([&](QDialog& d) {
        auto& filtar = dynamic_cast<payroll::obracun::TfrmPlaceFiltriraj&>(d);
        EXPECT_EQ(d.windowTitle(), "Filtriranje");
        EXPECT_EQ(filtar.dtpOdDatuma->Date().toDate(), QDate(godina - 1, 1, 1));
        EXPECT_EQ(filtar.dtpDoDatuma->Date().toDate(), QDate(godina + 1, 12, 31));
        filtar.dtpOdDatuma->setText("31.02.2026");
        filtar.btnFiltriraj->click();
        otvoren = d.isVisible();
        filtar.dtpOdDatuma->SetDate(QDate(2026, 1, 15));
        filtar.dtpDoDatuma->SetDate(QDate(2026, 2, 15));
        filtar.btnFiltriraj->click();
    });
    f.btnFiltriraj->click();
    EXPECT_TRUE(otvoren);
    ASSERT_EQ(f.grdObracuni->rowCount(), 2);
    EXPECT_EQ(celija(f.grdObracuni, 0, 5), "15.02.2026");
    EXPECT_EQ(celija(f.grdObracuni, 1, 5), "15.01.2026");

    // A run without employees takes no line.
    f.grdObracuni->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    f.edtIznos->setText("100,00");
    f.btnDodajStavku->click();
    EXPECT_EQ(seam.lastText(), "Nije označen niti jedan djelatnik.");
    f.pcMain->setCurrentIndex(0);

    // "&Zatvori" keeps the list.
    seam.onShownDialog(
        [](QDialog& d) { dynamic_cast<payroll::obracun::TfrmPlaceFiltriraj&>(d).btnZatvori->click(); });
    f.btnFiltriraj->click();
    EXPECT_EQ(f.grdObracuni->rowCount(), 2);
}

TEST_F(PlaceTest, TheEntryShowsAProtectedAccountAndTheGrossAtAllEmployers) {
    pravaKadrovske();
    const QString ro = tvrtka("Račun plaće d.o.o.", "Savska 11", "27182818283");
    const QString fabijanic = zaposli(ro, "Fabijanić");
    const QString golub = zaposli(ro, "Golub");
    vrstaBruto();
    // Fabijanić has half of his payout paid to a protected account; Golub earns 3.000,00 gross
    // at his other employers and 50 % of the first-pillar base applies here.
    ASSERT_TRUE(hrtest::promijeni(ro, fabijanic, nullptr,
                                  {{"PlaceZasticeniRacunJeAktivan", 1},
                                   {"PlacePostotakNetoZaIsplatuNaZasticeniRacun", 50},
                                   {"PlaceBrojZasticenogRacuna", QStringLiteral("HR1723600001101234565")}}));
    ASSERT_TRUE(
        hrtest::promijeni(ro, golub, &payroll::hr::TfrmKadrovskaDjelatnici::qDoprinosiZaPlace,
                          {{"IznosBrutoPlaceSvihPoslodavaca", 3000}, {"PostotakPrimjeneOsnoviceMIO1", 50}}));
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    potvrdiIzbor(seam);
    f.btnDodajDjelatnike->click();
    ASSERT_EQ(f.grdPregled->rowCount(), 2);

    // 1.500,00 gross in Samobor is paid out as 1.080,00; half of it, 540,00, to the protected account.
    f.grdPregled->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "3", "1");
    f.edtIznos->setText("1.500,00");
    f.btnDodajStavku->click();
    EXPECT_TRUE(f.lbZasticeniRacun->isVisible());
    EXPECT_EQ(f.lbBrojZasticenogRacuna->text(), "HR1723600001101234565");
    EXPECT_EQ(f.labIznosNetoIsplateNaZasticeniRacun->text(), "540,00");
    EXPECT_FALSE(f.lbBrutoViseIsplata->isVisible());
    EXPECT_FALSE(f.labPostotakPrimjeneOsnoviceMIO1->isVisible());

    f.btnUnosIduci->click();
    EXPECT_FALSE(f.lbZasticeniRacun->isVisible());
    EXPECT_FALSE(f.labIznosNetoIsplateNaZasticeniRacun->isVisible());
    EXPECT_EQ(f.lbBrojZasticenogRacuna->text(), "");
    EXPECT_TRUE(f.lbBrutoViseIsplata->isVisible());
    EXPECT_EQ(f.labIznosBrutoPlaceSvihPoslodavaca->text(), "3.000,00");
    EXPECT_TRUE(f.lbPostotakOsnoviceMIO1->isVisible());
    EXPECT_EQ(f.labPostotakPrimjeneOsnoviceMIO1->text(), "50,00");
}

TEST_F(PlaceTest, ARunIsEnteredInTheRunPanelWithItsDefaultsChecksAndHours) {
    const QString ro = tvrtka("Panel obračuna d.o.o.", "Ilica 9", "33392005961");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(f.grdObracuni->rowCount(), 0);
    payroll::obracun::PanelObracuna& p = *f.pnlObracuniUnos;
    EXPECT_FALSE(p.isVisible());

    // The entity's first run: two months before today's (January and February: December of the
    // year before), values 1, allowance and hours 0, identifiers "1" and "0", report kind "1".
    const QDate danas = QDate::currentDate();
    const int mjesec = danas.month() <= 2 ? 12 : danas.month() - 2;
    const int godina = danas.month() <= 2 ? danas.year() - 1 : danas.year();
    f.btnNovi->click();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(f.Mod(), "Insert");
    EXPECT_FALSE(f.grdObracuni->isEnabled());
    EXPECT_FALSE(f.btnZakljucaj->isEnabled());
    EXPECT_EQ(p.dbeGodinaObracuna->text(), QString::number(godina));
    EXPECT_EQ(p.dbeMjesecObracuna->text(), QString::number(mjesec));
    EXPECT_EQ(p.dbeBrojObracunaUMjesecu->text(), "1");
    EXPECT_EQ(p.dbeBrojObracunaUGodini->text(), "1");
    const QDate zadnji = QDate(godina, mjesec, 1).addMonths(1).addDays(-1);
    EXPECT_EQ(p.dtpDatumObracuna->text(), zadnji.toString("dd.MM.yyyy"));
    EXPECT_EQ(p.dtpDatumIsplate->text(), std::max(zadnji.addDays(1), danas).toString("dd.MM.yyyy"));
    EXPECT_EQ(p.dbeVrijednostBoda->text(), "1,00");
    EXPECT_EQ(p.dbeVrijednostDana->text(), "1,00");
    EXPECT_EQ(p.dbeIznosStalnogDodatka->text(), "0,00");
    EXPECT_EQ(p.dbeKoeficijentUvjetaRada->text(), "1,00");
    // The calendar of the month gives 8 hours a weekday that is no public holiday.
    int radnih = 0;
    for (QDate d(godina, mjesec, 1); d.month() == mjesec; d = d.addDays(1))
        radnih += d.dayOfWeek() <= 5 && !blagdan(d) ? 1 : 0;
    EXPECT_EQ(p.dbeMjesecnaSatnica->text(), QString::number(8 * radnih) + ",00");
    EXPECT_EQ(p.edtSatiUDanu->text(), "8,00");
    EXPECT_EQ(p.cmbIdentifikatorObrazacId->currentText(), "1 - Primici od nesamostalnog rada (plaća)");
    EXPECT_EQ(p.cmbIdentifikatorIsplate->currentText(), "0 - Redovna isplata");
    EXPECT_EQ(p.cmbVrstaIzvjesca->currentText(), "1 - Izvorno izvješće");
    EXPECT_FALSE(p.cmbVrstaIzvjesca->isEnabled());

    // A wrong month is refused and put back; January 2026: the dates follow.
    p.dbeMjesecObracuna->setText("13");
    p.MjesecObracunaChange();
    EXPECT_EQ(seam.lastText(), "Neispravan mjesec obračuna.");
    EXPECT_EQ(p.dbeMjesecObracuna->text(), QString::number(mjesec));
    p.dbeGodinaObracuna->setText("2026");
    p.GodinaObracunaChange();
    p.dbeMjesecObracuna->setText("1");
    p.MjesecObracunaChange();
    EXPECT_EQ(p.dtpDatumObracuna->text(), "31.01.2026");
    EXPECT_EQ(p.dtpDatumIsplate->text(), std::max(QDate(2026, 2, 1), danas).toString("dd.MM.yyyy"));

    // January 2026 begins on a Thursday: of its 22 weekdays New Year's Day (Thursday) and
    // Epiphany (Tuesday) are public holidays, left out: 20 days of 8 hours. A holiday worked is
    // ticked in and counts.
    ASSERT_EQ(p.dani.size(), 31);
    int brojeni = 0;
    for (auto* d : p.dani)
        brojeni += d->isChecked() ? 1 : 0;
    EXPECT_EQ(brojeni, 20);
    EXPECT_FALSE(p.dani[0]->isChecked()); // New Year's Day
    EXPECT_FALSE(p.dani[2]->isChecked()); // Saturday the 3rd
    EXPECT_FALSE(p.dani[5]->isChecked()); // Epiphany
    EXPECT_TRUE(p.dani[6]->isChecked());  // Wednesday the 7th
    EXPECT_EQ(p.dbeMjesecnaSatnica->text(), "160,00");
    p.dani[5]->click();
    EXPECT_EQ(p.dbeMjesecnaSatnica->text(), "168,00");
    p.dani[5]->click();
    EXPECT_EQ(p.dbeMjesecnaSatnica->text(), "160,00");
    testsupport::SlikaProzora(f, "place-obracun-novi-obracun.png", QSize(1300, 750));
    p.edtSatiUDanu->setText("osam");
    p.pnlDanOnClick(7);
    EXPECT_EQ(seam.lastText(), "Broj sati u danu nije ispravno upisan.");
    EXPECT_EQ(p.dbeMjesecnaSatnica->text(), "160,00");
    p.edtSatiUDanu->setText("8,00");

    // The checks: every failing one in one message, nothing saved.
    p.dbeVrijednostDana->clear();
    f.btnSpremi->click();
    EXPECT_EQ(seam.lastText(), "Niste upisali vrijednost dana.\r\nNiste izabrali podnositelja izvješća.");
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(skalar(referent(),
                     "SELECT count(*) FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = '" + ro + "'"),
              "0");
    p.dbeVrijednostDana->setText("1,00");
    izaberi(p.cmbPodnositeljIzvjesca, "1");
    p.dtpDatumObracuna->setText("28.02.2026");
    f.btnSpremi->click();
    EXPECT_EQ(seam.lastText(), "Neispravan Datum obračuna.");
    p.dtpDatumObracuna->setText("30.01.2026");
    // An empty or wrong payment date is refused before the database is asked; nothing is saved.
    const QString isplataPrije = p.dtpDatumIsplate->text();
    for (const char* datum : {"", "31.02.2026", "1.2.26.", "01.02.1899"}) {
        p.dtpDatumIsplate->setText(QString::fromLatin1(datum));
        f.btnSpremi->click();
        EXPECT_EQ(seam.lastText(), "Niste upisali datum isplate.") << datum;
        EXPECT_EQ(f.Mod(), "Insert") << datum;
    }
    EXPECT_EQ(skalar(referent(),
                     "SELECT count(*) FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = '" + ro + "'"),
              "0");
    p.dtpDatumIsplate->setText(isplataPrije);
    // An advance paid after an advance: the database refuses.
    p.dbcbIsplataAkontacije->setChecked(true);
    p.dbcbPoAkontaciji->setChecked(true);
    f.btnSpremi->click();
    EXPECT_EQ(seam.lastText(), "Obračun ne može biti akontacija i po akontaciji.");
    EXPECT_EQ(f.Mod(), "Insert");
    p.dbcbPoAkontaciji->setChecked(false);
    odustaniOdIzbora(seam);
    f.btnSpremi->click();
    ASSERT_FALSE(p.isVisible());
    EXPECT_EQ(f.Mod(), "");
    // The choice of employees that follows was cancelled: the run stays without them.
    EXPECT_EQ(f.pcMain->currentIndex(), 0);
    EXPECT_EQ(f.grdObracuni->rowCount(), 1);
    EXPECT_EQ(
        stupacObracuna(ro, "GodinaObracuna || '/' || MjesecObracuna || '/' || BrojObracunaUMjesecu || '/' || "
                           "BrojObracunaUGodini || ' ' || DatumObracuna::date || ' ' || "
                           "MjesecnaSatnica::numeric(9, 2) || ' ' || IsplataAkontacije || PoAkontaciji"),
        "2026/1/1/1 2026-01-30 160.00 10");
    const QDate isplata = std::max(QDate(2026, 2, 1), danas);
    EXPECT_EQ(stupacObracuna(ro, "OznakaObrascaJOPPD"), oznakaJOPPD(isplata));

    // The next run follows the last: February, second of the year, its values and hours; the
    // craftsman's mark chooses the form identifier "3". Cancelled, nothing is added.
    f.pcMain->setCurrentIndex(0);
    f.btnNovi->click();
    EXPECT_EQ(p.dbeGodinaObracuna->text(), "2026");
    EXPECT_EQ(p.dbeMjesecObracuna->text(), "2");
    EXPECT_EQ(p.dbeBrojObracunaUGodini->text(), "2");
    EXPECT_EQ(p.dtpDatumObracuna->text(), "28.02.2026");
    EXPECT_EQ(p.dbeMjesecnaSatnica->text(), "160,00");
    EXPECT_TRUE(p.dbcbIsplataAkontacije->isChecked());
    p.dbcbPoduzetnicka->click();
    EXPECT_EQ(p.cmbIdentifikatorObrazacId->currentText(), "3 - Primici obrtnika i samostalnih poduzetnika");
    p.dbcbPoduzetnicka->click();
    EXPECT_EQ(p.cmbIdentifikatorObrazacId->currentText(), "1 - Primici od nesamostalnog rada (plaća)");
    f.btnOdustani->click();
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(f.grdObracuni->isEnabled());
    EXPECT_EQ(f.grdObracuni->rowCount(), 1);

    // A second run of January is numbered 2 in the month.
    f.btnNovi->click();
    p.dbeMjesecObracuna->setText("1");
    p.MjesecObracunaChange();
    EXPECT_EQ(p.dbeBrojObracunaUMjesecu->text(), "2");
    f.btnOdustani->click();
}

TEST_F(PlaceTest, ARunIsEditedLockedAndDeletedAsItsRightsAndLockAllow) {
    pravaKadrovske();
    const QString ro = tvrtka("Izmjena obračuna d.o.o.", "Ilica 11", "25836741859");
    zaposli(ro, "Erić");
    vrstaBruto();
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    // Saved, the new run goes on to the choice of its employees.
    noviSijecanj(f, seam);
    ASSERT_EQ(f.grdObracuni->rowCount(), 1);
    const QString run = f.AktivniObracunID();
    ASSERT_EQ(f.grdPregled->rowCount(), 1);
    f.grdPregled->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "3", "1");
    f.edtIznos->setText("1.500,00");
    f.btnDodajStavku->click();
    f.pcMain->setCurrentIndex(0);

    // Edited: the year, month, numbers, calculation day, marks and hours stay; a new payment day
    // in 2027 changes the JOPPD mark only after the question.
    payroll::obracun::PanelObracuna& p = *f.pnlObracuniUnos;
    f.btnIspravi->click();
    ASSERT_EQ(f.Mod(), "Edit");
    for (QWidget* w : std::initializer_list<QWidget*>{
             p.dbeGodinaObracuna, p.dbeMjesecObracuna, p.dbeBrojObracunaUMjesecu, p.dtpDatumObracuna,
             p.dbcbObradaObustava, p.dbeMjesecnaSatnica, p.edtSatiUDanu})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(p.dtpDatumIsplate->isEnabled());
    const QString staraOznaka = stupacObracuna(ro, "OznakaObrascaJOPPD");
    p.dtpDatumIsplate->setText("15.01.2027");
    seam.answer(QMessageBox::No, "Promjenom datuma isplate mijenja se i oznaka obrasca JOPPD.");
    f.btnSpremi->click();
    EXPECT_EQ(f.Mod(), "Edit");
    EXPECT_EQ(stupacObracuna(ro, "OznakaObrascaJOPPD"), staraOznaka);
    seam.answer(QMessageBox::Yes, "Želite spremiti ove promjene?");
    f.btnSpremi->click();
    EXPECT_EQ(f.Mod(), "");
    EXPECT_EQ(stupacObracuna(ro, "OznakaObrascaJOPPD"), "27015");
    EXPECT_EQ(stupacObracuna(ro, "DatumIsplate::date"), "2027-01-15");

    // A run that asks it recalculates its employees after the question; 1.500,00 in Samobor:
    // net 1.200,00, payout 1.080,00.
    testsupport::connOwner().Execute(
        "UPDATE PlacaObracunParametri SET PreracunZaSveDjelatnike = 1 WHERE ID = '" + run + "'");
    f.pcMain->setCurrentIndex(0);
    f.btnIspravi->click();
    seam.answer(QMessageBox::Yes, "Da li želite napraviti preračun za sve djelatnike?");
    f.btnSpremi->click();
    EXPECT_EQ(seam.lastText(), "Preračun plaće za sve djelatnike je obavljen!");
    EXPECT_EQ(celija(f.grdPregled, 0, 4), "1.200,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 11), "1.080,00");

    // Locked, the run is neither edited nor deleted; locked by the annual reconciliation it is not
    // unlocked either.
    f.pcMain->setCurrentIndex(0);
    f.btnZakljucaj->click();
    f.btnIspravi->click();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunZakljucan());
    EXPECT_EQ(f.Mod(), "");
    f.btnObrisi->click();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunZakljucan());
    testsupport::connOwner().Execute(
        "UPDATE PlacaObracunParametri SET GodisnjiObracunPlace = 1 WHERE ID = '" + run + "'");
    f.btnIspravi->click();
    EXPECT_EQ(seam.lastText(),
              "Obračun je zaključan zbog godišnjeg obračuna poreza.\r\nDa bi ga otključali prvo "
              "poništite godišnji obračun.");
    f.btnOtkljucaj->click();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaGodisnjiObracun());
    EXPECT_EQ(celija(f.grdObracuni, 0, 6), "Da");
    testsupport::connOwner().Execute(
        "UPDATE PlacaObracunParametri SET GodisnjiObracunPlace = 0 WHERE ID = '" + run + "'");

    // Without the right to change runs, neither locking nor editing.
    testsupport::connOwner().Execute(
        "UPDATE Prava SET PlaceIzmjenaObracuna = 0 WHERE UserID = (SELECT uid FROM sysusers WHERE login = '" +
        referent().ExecuteScalar("SELECT session_user").toString() + "')");
    f.btnOtkljucaj->click();
    EXPECT_EQ(seam.lastText(), kBezPravaIzmjene);
    EXPECT_EQ(celija(f.grdObracuni, 0, 6), "Da");
    f.btnIspravi->click();
    EXPECT_EQ(seam.lastText(), kBezPravaIzmjene);
    testsupport::dajOpcePravo(QStringLiteral("PlaceIzmjenaObracuna"));

    // Unlocked, a run with employees is deleted only after the second question.
    f.btnOtkljucaj->click();
    EXPECT_EQ(celija(f.grdObracuni, 0, 6), "Ne");
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    seam.answer(QMessageBox::No, "Ovaj obračun već sadrži podatke o djelatnicima.");
    f.btnObrisi->click();
    EXPECT_EQ(f.grdObracuni->rowCount(), 1);
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    seam.answer(QMessageBox::Yes, "Želite obrisati ovaj obračun?");
    f.btnObrisi->click();
    EXPECT_EQ(f.grdObracuni->rowCount(), 0);
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'"), "0");
}

// The picker of a run of January 2026 (calculated on 31.1.2026): a self-employed person, an
// employee without a contribution setting and one who starts on 1.2.2026 are not listed; one whose
// work place ended on 1.1.2026 is; one with two reliefs valid on the payment day is listed twice
// and named in the warning. Confirming an employee without points is refused when the template
// ticked brings a line in hours; the notice valid on the calculation day is shown, the one for
// before its period is not.
TEST_F(PlaceTest, ThePickerListsTheEmployeesARunMayPayAndChecksTheMarkedOnes) {
    pravaKadrovske();
    const QString ro = tvrtka("Izbor djelatnika d.o.o.", "Ilica 13", "47683120544");
    ado::TADOConnection& c = referent();
    const QString anic = zaposli(ro, "Anić");
    const QString babic = zaposli(ro, "Babić");
    const QString cvitic = zaposli(ro, "Cvitić");
    zaposli(ro, "Dujić", true, false); // entered without his contribution setting
    const QString erceg = zaposli(ro, "Erceg");
    const QString fabijanic = zaposli(ro, "Fabijanić");
    const QString golub = zaposli(ro, "Golub");
    using payroll::hr::TfrmKadrovskaDjelatnici;
    const auto mjesto = [&ro](const QString& d, const char* stupac, const QVariant& v) {
        ASSERT_TRUE(hrtest::promijeni(ro, d, &TfrmKadrovskaDjelatnici::qRadnaMjesta, {{stupac, v}}));
    };
    mjesto(babic, "BrojBodova", 0);
    mjesto(cvitic, "SamostalniPoduzetnik", 1);
    mjesto(erceg, "OdDatuma", dan(2026, 2, 1));
    mjesto(fabijanic, "DoDatuma", dan(2026, 1, 1));
    // A second relief period overlapping the first, which the record would refuse: written as
    // an older database may hold it.
    c.Execute("INSERT INTO KadrovskaDjelatniciOslobodjenja (DjelatnikID, OdDatuma, FaktorOsobni) VALUES ('" +
              golub + "', '2025-06-01', 1)");
    for (const auto& [od, do_, tekst, prije, unutar] :
         {std::tuple{dan(2026, 1, 1), dan(2026, 12, 31), "Ugovor istječe 31.12.2026.", 0, 1},
          std::tuple{dan(2025, 1, 1), dan(2025, 12, 31), "Godišnji odmor planirati.", 1, 0}})
        ASSERT_TRUE(hrtest::noviPeriod(ro, anic, &TfrmKadrovskaDjelatnici::qKadrovskaDjelatniciObavijesti,
                                       QStringLiteral("Obavijesti"), {},
                                       {{"OdDatuma", od},
                                        {"DoDatuma", do_},
                                        {"TekstObavijesti", QString::fromUtf8(tekst)},
                                        {"ObavijestiPrijePerioda", prije},
                                        {"ObavijestiUnutarPerioda", unutar},
                                        {"ObavijestiIzvanPerioda", 0}}));
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(f.grdObracuni->rowCount(), 1);
    // The entity's template: a line of the shipped wage kind in hours.
    f.pcMain->setCurrentIndex(3);
    f.cmbPredlozakVrstaZarade->setCurrentIndex(f.cmbPredlozakVrstaZarade->findText("Plaća"));
    f.edtPredlozakSati->setText("160");
    f.btnPredlozakDodaj->click();
    ASSERT_EQ(f.grdPredlozak->rowCount(), 1) << seam.lastText().toStdString();
    f.pcMain->setCurrentIndex(0);

    const auto oznaceni = [](payroll::obracun::TPlaceObracunIzborDjelatnika& d) {
        QStringList o;
        for (int r = 0; r < d.grdDjelatnici->rowCount(); ++r)
            if (d.grdDjelatnici->selectionModel()->isRowSelected(r, QModelIndex()))
                o << d.grdDjelatnici->item(r, 1)->text();
        return o.join(',');
    };
    QString popis;
    QString svi;
    bool otvoren = false;
    seam.onShownDialog([&](QDialog& dlg) {
        auto& d = dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(dlg);
        EXPECT_EQ(d.windowTitle(), "Izbor djelatnika");
        for (int r = 0; r < d.grdDjelatnici->rowCount(); ++r)
            popis += d.grdDjelatnici->item(r, 1)->text() + d.grdDjelatnici->item(r, 0)->text() + " ";
        EXPECT_TRUE(
            seam.lastText().startsWith("POZOR!\r\n\r\nPostoje djelatnici koji se pojavljuju više puta"));
        EXPECT_TRUE(seam.lastText().contains("oslobođenjima:\r\n\r\n- Test Golub\r\n\r\nPrvo provjerite"));
        svi = oznaceni(d);
        testsupport::SlikaProzora(d, "place-obracun-izbor-djelatnika.png", QSize(1100, 450));
        d.cbKoristiPredlozak->setChecked(true);
        d.btnIzborDjelatnikaPotvrdi->click();
        EXPECT_EQ(
            seam.lastText(),
            "Ovi podaci nedostaju za djelatnike: \r\n\r\nBabić, Test: broj bodova\r\n\r\nKoeficijent na "
            "uvjete rada i broj bodova upišite u radnom mjestu djelatnika: Plaće > Matični podaci > "
            "Djelatnici.");
        otvoren = d.isVisible();
        d.cbKoristiPredlozak->setChecked(false);
        d.grdDjelatnici->clearSelection();
        d.grdDjelatnici->selectRow(0);
        d.btnIzborDjelatnikaPotvrdi->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(popis, "AnićNe BabićNe FabijanićNe GolubNe GolubNe ");
    // The one left out for want of his contribution setting is named as the list opens.
    const QString izostavljen =
        "Ovi djelatnici nisu na popisu jer nemaju doprinose za plaće na dan obračuna 31.01.2026.:\r\n\r\n"
        "Dujić, Test: doprinosi za plaće\r\n\r\nU Plaće > Matični podaci > Djelatnici upišite: grupu "
        "doprinosa na stranici \"Doprinosi\" (\"Doprinosi za plaće:\").";
    EXPECT_EQ(std::ranges::count_if(seam.shown(), [&](const auto& p) { return p.text == izostavljen; }), 1);
    EXPECT_EQ(svi, "Anić,Babić,Fabijanić,Golub,Golub");
    EXPECT_TRUE(otvoren);
    // His notice of the day, then that his municipality has no rates of its own for 2026.
    ASSERT_GE(seam.shown().size(), 2);
    EXPECT_EQ(seam.shown()[seam.shown().size() - 2].text, "Test Anić - Ugovor istječe 31.12.2026.");
    EXPECT_EQ(seam.lastText(),
              "za općinu Samobor nema stopa za 2026.: primijenjene su stope 20 % i 30 %\r\n\r\n"
              "Stope općine upišite u matičnim podacima - Općine.");
    ASSERT_EQ(f.grdPregled->rowCount(), 1);
    EXPECT_EQ(celija(f.grdPregled, 0, 1), "Anić Test");
    // His line, so that leaving the entry keeps his payroll.
    ASSERT_EQ(f.pcMain->currentIndex(), 2);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "3", "1");
    f.edtIznos->setText("1.500,00");
    f.btnDodajStavku->click();

    // Opened again: the one in the run is shown and left unmarked; "&Svi" and "&Koji jesu u
    // obračunu"; "&Odustani" puts nobody in; deleted from the review, nobody is left.
    const QStringList ocekivano = {"Babić,Fabijanić,Golub,Golub", "Anić,Babić,Fabijanić,Golub,Golub", "Anić"};
    QStringList dobiveno;
    f.pcMain->setCurrentIndex(0);
    seam.onShownDialog([&](QDialog& dlg) {
        auto& d = dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(dlg);
        EXPECT_EQ(d.grdDjelatnici->item(0, 0)->text(), "Da");
        dobiveno << oznaceni(d);
        d.btnSvi->click();
        dobiveno << oznaceni(d);
        d.btnKojiJesuUObracunu->click();
        dobiveno << oznaceni(d);
        d.btnIzborDjelatnikaOdustani->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(dobiveno, ocekivano);
    // Deleted from the review after the question, the payroll goes with its lines.
    f.pcMain->setCurrentIndex(1);
    f.grdPregled->setCurrentCell(0, 1);
    seam.answer(QMessageBox::No, "Želite obrisati zapis?");
    f.btnObrisiDjelatnika->click();
    EXPECT_EQ(f.lblBrojStavki->text(), "1");
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    f.btnObrisiDjelatnika->click();
    EXPECT_EQ(f.grdPregled->rowCount(), 0);
    EXPECT_EQ(f.lblBrojStavki->text(), "0");
    EXPECT_EQ(
        skalar(c, "SELECT count(*) FROM PlacaZaglavlja Z JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID "
                  "WHERE O.RadnaOrganizacijaID = '" +
                      ro + "'"),
        "0");
}

// A new user's employees of January 2026: those entered without a contribution setting are left
// out of the picker, and the notice names each with what stops him (the contribution setting, and
// the tax group where he has none) and the pages they are entered on, also when they are the only
// ones and the list is empty; a missing qualification is not named there (only a wage kind in
// hours needs it, and the picker names it where one is likely). One with his contribution setting
// but neither of the other two is listed, and confirming him is refused for the tax group; the
// complete one is put into the run.
TEST_F(PlaceTest, ThePickerNamesTheEmployeesLeftOutAndWhatEachLacks) {
    pravaKadrovske();
    const QString ro = tvrtka("Nepotpuni djelatnici d.o.o.", "Ilica 17", "50238416677");
    // Entered with no qualification, and without the contribution setting or the tax group asked.
    const auto nepotpun = [&ro](const QString& prezime, bool doprinosi, bool porez) {
        hrtest::NoviDjelatnik n;
        n.prezime = prezime;
        n.radnaOrganizacijaID = ro;
        n.opcina = QStringLiteral("Samobor");
        n.radnoMjesto = QStringLiteral("Administrativni referent");
        n.brojBodova = 1;
        if (doprinosi)
            n.grupaDoprinosa = QStringLiteral("Radnik - I. i II. stup mirovinskog osiguranja");
        if (porez)
            n.grupaPoreza = QStringLiteral("Porez na dohodak");
        return hrtest::upisiDjelatnika(referent(), n);
    };
    nepotpun("Lovrić", false, false);
    nepotpun("Jurić", false, true);
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(f.grdObracuni->rowCount(), 1);
    const QString lovric =
        "Ovi djelatnici nisu na popisu jer nemaju doprinose za plaće na dan obračuna 31.01.2026.:\r\n\r\n"
        "Jurić, Test: doprinosi za plaće\r\nLovrić, Test: doprinosi za plaće, grupa poreza za plaće\r\n\r\nU "
        "Plaće > Matični podaci > Djelatnici upišite: grupu doprinosa na stranici \"Doprinosi\" (\"Doprinosi "
        "za plaće:\"), grupu poreza na stranici \"Porezi\" (\"Porezi za plaće:\").";

    int redova = -1;
    seam.onShownDialog([&](QDialog& dlg) {
        auto& d = dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(dlg);
        redova = d.grdDjelatnici->rowCount();
        d.btnIzborDjelatnikaOdustani->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(redova, 0);
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_EQ(seam.shown()[0].text, lovric);

    zaposli(ro, "Kovač");
    nepotpun("Marić", true, false);
    seam.clear();
    QString popis;
    QString odbijeno;
    bool otvoren = false;
    seam.onShownDialog([&](QDialog& dlg) {
        auto& d = dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(dlg);
        for (int r = 0; r < d.grdDjelatnici->rowCount(); ++r)
            popis += d.grdDjelatnici->item(r, 1)->text() + " ";
        EXPECT_EQ(seam.lastText(), lovric);
        d.btnSvi->click();
        d.btnIzborDjelatnikaPotvrdi->click();
        odbijeno = seam.lastText();
        otvoren = d.isVisible();
        d.grdDjelatnici->clearSelection();
        d.grdDjelatnici->selectRow(0);
        d.btnIzborDjelatnikaPotvrdi->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(popis, "Kovač Marić ");
    EXPECT_EQ(odbijeno,
              "Ovi podaci nedostaju za djelatnike: \r\n\r\nMarić, Test: grupa poreza za plaće\r\n\r\nGrupu "
              "poreza upišite u podacima djelatnika: Plaće > Matični podaci > Djelatnici, stranica "
              "\"Porezi\" (\"Porezi za plaće:\").");
    EXPECT_TRUE(otvoren);
    ASSERT_EQ(f.grdPregled->rowCount(), 1);
    EXPECT_EQ(celija(f.grdPregled, 0, 1), "Kovač Test");
}

// The seam that notes, for each message, whether the employees' picker was already on screen at the
// size its layout asks: a notice opened while the picker was still being shown left its window at a
// widget's first 100 x 30 points, in which nothing of the list or its buttons could be seen.
class SeamKojiGledaIzbor : public testsupport::ScriptedDialogs {
public:
    QList<bool> izborNaEkranu;
    int message(const framework::MessageRequest& request) override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika*>(w)) {
                const QWindow* p = d->windowHandle();
                izborNaEkranu << (p && p->isVisible() && p->width() >= d->sizeHint().width() &&
                                  p->height() >= d->sizeHint().height());
            }
        return ScriptedDialogs::message(request);
    }
};

// A new user's only employee, entered without his contribution setting: the picker comes up at its
// own size, and the notice naming him comes over it, not while the window is still being made.
TEST_F(PlaceTest, ThePickersNoticeComesOnceThePickerIsOnScreen) {
    pravaKadrovske();
    const QString ro = tvrtka("Prvi djelatnik d.o.o.", "Ilica 19", "61238416674");
    hrtest::NoviDjelatnik n;
    n.prezime = QStringLiteral("Horvat");
    n.radnaOrganizacijaID = ro;
    n.opcina = QStringLiteral("Rijeka");
    n.radnoMjesto = QStringLiteral("Komercijalist");
    n.brojBodova = 1;
    hrtest::upisiDjelatnika(referent(), n);
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    SeamKojiGledaIzbor gleda;
    bool naEkranu = false;
    gleda.onShownDialog([&](QDialog& d) {
        naEkranu = d.windowHandle() && d.windowHandle()->isVisible();
        dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(d).btnIzborDjelatnikaOdustani->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_TRUE(naEkranu);
    ASSERT_EQ(gleda.shown().size(), 1);
    EXPECT_TRUE(gleda.shown()[0].text.startsWith(
        "Ovi djelatnici nisu na popisu jer nemaju doprinose za plaće na dan obračuna 31.01.2026.:\r\n\r\n"
        "Horvat, Test: doprinosi za plaće"));
    EXPECT_EQ(gleda.izborNaEkranu, QList<bool>{true});
}

// A new office's employee on the shipped qualification "SSS" (no coefficient or base) whose work
// place has no points or work coefficient: his monthly gross needs none of them, so the picker
// lets him in and names what a wage kind in hours would lack; his gross on the shipped "Bruto
// plaća" (its marks "3" and "1" proposed) is calculated; a line of the shipped "Plaća" in hours
// gets the line's warning of what is missing, with a gross of 0,00; ticked with a template of a
// line in hours, the picker refuses him as before. A month later the picker names only him, not
// the colleague paid by his gross alone.
//
// By hand, January 2026 paid on 10.2.2026, Samobor (no rates of its own: 20 % and 30 %):
// gross 2.000,00; pension I 15 % = 300,00 and II 5 % = 100,00 (contributions from the pay
// 400,00); income 1.600,00; allowance 600,00; tax base 1.000,00; tax 20 % = 200,00; payout
// 1.400,00.
TEST_F(PlaceTest, AMonthlyGrossNeedsNoPointsButALineInHoursWithoutThemIsWarnedOf) {
    pravaKadrovske();
    const QString ro = tvrtka("Bruto bez bodova d.o.o.", "Ilica 35", "74159263014");
    // The shipped qualification "SSS", as a new installation ships it (no suite of this database
    // writes its coefficient).
    const QString sprema = id("KadrovskaStrucneSpreme", "Oznaka = 'SSS'");
    ASSERT_FALSE(sprema.isEmpty());
    ASSERT_EQ(skalar(referent(), "SELECT coalesce(KoeficijentStrucneSpreme, 0)::float8::text FROM "
                                 "KadrovskaStrucneSpreme WHERE ID = '" +
                                     sprema + "'"),
              "0");
    const QString d = zaposli(ro, "Kovač");
    const QString lukic = zaposli(ro, "Lukić");
    ado::TADOConnection& c = referent();
    // The record asks for the points and the work coefficient: a new office types 0 for both.
    for (const QString& k : {d, lukic}) {
        ASSERT_TRUE(hrtest::promijeni(ro, k, nullptr, {{"StrucnaSpremaID", sprema}}));
        ASSERT_TRUE(hrtest::promijeni(ro, k, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                      {{"BrojBodova", 0}, {"KoeficijentRada", 0}}));
    }
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    seam.clear();
    noviMjesec(f, seam, "2026", "1", "160");
    ASSERT_EQ(f.grdPregled->rowCount(), 2) << seam.lastText().toStdString();
    const auto satnica = [](const QStringList& prezimena) {
        QString t = "Ovi podaci nedostaju za obračun u satima: \r\n\r\n";
        for (const QString& p : prezimena)
            t += p + ", Test: koeficijent na uvjete rada\r\n" + p + ", Test: broj bodova\r\n" + p +
                 ", Test: koeficijent stručne spreme\r\n";
        return t + "\r\nBez njih vrsta zarade koja se obračunava u satima (\"Plaća\") daje bruto 0,00; "
                   "vrsta zarade u bruto iznosu (\"Bruto plaća\") ih ne treba.\r\nKoeficijent upišite uz "
                   "stručnu spremu djelatnika: Plaće > Matični podaci > Matični podaci > Stručne spreme.\r\n"
                   "Koeficijent na uvjete rada i broj bodova upišite u radnom mjestu djelatnika: Plaće > "
                   "Matični podaci > Djelatnici.";
    };
    const auto prikazano = [&](const QString& tekst) {
        return std::ranges::count_if(seam.shown(), [&](const auto& p) { return p.text == tekst; });
    };
    // Neither has been paid yet: both are named.
    EXPECT_EQ(prikazano(satnica({"Kovač", "Lukić"})), 1);

    // His monthly gross on the shipped kind of a gross amount, its JOPPD marks as the kind gives them.
    f.grdPregled->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Bruto plaća"));
    ASSERT_GE(f.cmbVrstaZarade->currentIndex(), 0) << "the shipped wage kind";
    EXPECT_EQ(f.cmbOznakaMjesecaUOsiguranju->currentText(), "3");
    EXPECT_EQ(f.cmbNacinIsplate->currentText(), "1");
    f.edtIznos->setText("2.000,00");
    seam.clear();
    f.btnDodajStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 1) << seam.lastText().toStdString();
    for (const auto& p : seam.shown())
        EXPECT_FALSE(p.text.contains("satima")) << p.text.toStdString();
    const QString zaglavlje =
        "SELECT concat_ws(' ', BrutoUkupno::numeric(19, 2), NetoUkupno::numeric(19, 2), "
        "PorezIznos::numeric(19, 2), IznosIsplataNaRuke::numeric(19, 2)) FROM "
        "PlacaZaglavlja WHERE DjelatnikID = '" +
        d + "'";
    EXPECT_EQ(skalar(c, zaglavlje), "2000.00 1600.00 200.00 1400.00");
    // Lukić's monthly gross on the same kind.
    f.btnUnosIduci->click();
    ASSERT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Lukić Test");
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Bruto plaća"));
    f.edtIznos->setText("1.000,00");
    f.btnDodajStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 1) << seam.lastText().toStdString();

    // The template holds a line in hours: ticked, the picker refuses him with what that line needs.
    f.pcMain->setCurrentIndex(3);
    f.cmbPredlozakVrstaZarade->setCurrentIndex(f.cmbPredlozakVrstaZarade->findText("Plaća"));
    f.edtPredlozakSati->setText("160");
    f.btnPredlozakDodaj->click();
    ASSERT_EQ(f.grdPredlozak->rowCount(), 1) << seam.lastText().toStdString();
    f.pcMain->setCurrentIndex(0);
    QString odbijeno;
    bool otvoren = false;
    seam.onShownDialog([&](QDialog& dlg) {
        auto& p = dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(dlg);
        p.btnSvi->click();
        p.cbKoristiPredlozak->setChecked(true);
        p.btnIzborDjelatnikaPotvrdi->click();
        odbijeno = seam.lastText();
        otvoren = p.isVisible();
        p.btnIzborDjelatnikaOdustani->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(odbijeno,
              "Ovi podaci nedostaju za djelatnike: \r\n\r\nKovač, Test: osnovica stručne spreme\r\n"
              "Kovač, Test: koeficijent na uvjete rada\r\nKovač, Test: broj bodova\r\nKovač, Test: "
              "koeficijent stručne spreme\r\nLukić, Test: osnovica stručne spreme\r\nLukić, Test: "
              "koeficijent na uvjete rada\r\nLukić, Test: broj bodova\r\nLukić, Test: koeficijent stručne "
              "spreme\r\n\r\nKoeficijent i osnovicu upišite uz stručnu spremu "
              "djelatnika: Plaće > Matični podaci > Matični podaci > Stručne spreme.\r\nKoeficijent na "
              "uvjete rada i broj bodova upišite u radnom mjestu djelatnika: Plaće > Matični podaci > "
              "Djelatnici.");
    EXPECT_TRUE(otvoren);

    // A line of the shipped kind in hours: its way of payment proposed, its gross 0,00 and the
    // warning of what it lacks; the payroll keeps the gross of 2.000,00.
    f.grdPregled->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća"));
    ASSERT_GE(f.cmbVrstaZarade->currentIndex(), 0) << "the shipped wage kind";
    EXPECT_EQ(f.cmbOznakaMjesecaUOsiguranju->currentText(), "3");
    EXPECT_EQ(f.cmbNacinIsplate->currentText(), "1");
    f.edtIznos->setText("8,00");
    seam.clear();
    f.btnDodajStavku->click();
    ASSERT_EQ(f.grdUnos->rowCount(), 2) << seam.lastText().toStdString();
    EXPECT_EQ(seam.lastText(),
              "Djelatnik Kovač, Test: stavka \"Plaća\" obračunava se u satima, a nedostaje: broj bodova, "
              "koeficijent na uvjete rada, koeficijent stručne spreme, pa je njezin bruto 0,00. Upišite "
              "broj bodova i koeficijent na uvjete rada u radnom mjestu djelatnika (Plaće > Matični podaci > "
              "Djelatnici) i koeficijent uz stručnu spremu (Plaće > Matični podaci > Matični podaci > "
              "Stručne spreme) ili mjesečni bruto iznos upišite u vrstu zarade koja se obračunava u bruto "
              "iznosu (\"Bruto plaća\").");
    EXPECT_EQ(
        skalar(c, "SELECT S.BrutoPlaca::numeric(19, 2)::text || ' ' || N.Oznaka FROM PlacaStavke S "
                  "JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID JOIN PlacaNaciniIsplate N ON N.ID = "
                  "S.NacinIsplateID JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID WHERE V.Naziv = "
                  "'Plaća' AND Z.DjelatnikID = '" +
                      d + "'"),
        "0.00 1");
    EXPECT_EQ(skalar(c, zaglavlje), "2000.00 1600.00 200.00 1400.00");

    // February: only the one whose January payroll had a line in hours is named.
    f.pcMain->setCurrentIndex(0);
    seam.clear();
    noviMjesec(f, seam, "2026", "2", "160");
    ASSERT_EQ(f.grdPregled->rowCount(), 2) << seam.lastText().toStdString();
    EXPECT_EQ(prikazano(satnica({"Kovač"})), 1);
    EXPECT_EQ(prikazano(satnica({"Kovač", "Lukić"})), 0);
}

// The first-pillar reduction of a payroll of 1.500,00 in Samobor set to the tax administration's
// 100,00 (mark "2"): base 1.400,00, MIO I 210,00 + MIO II 75,00 = 285,00, net 1.215,00, tax base
// 1.215,00 - 600,00 = 615,00, tax 20 % = 123,00, payout 1.092,00.
TEST_F(PlaceTest, TheFirstPillarReductionIsReviewedAndThePayrollCalculatedAgain) {
    pravaKadrovske();
    const QString ro = tvrtka("Pregled MIO1 d.o.o.", "Ilica 15", "86223746154");
    zaposli(ro, "Horvat");
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 1);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "3", "1");
    // A period over two years is warned of and may be corrected.
    f.edtOdDatuma->setText("15.12.2025");
    f.edtDoDatuma->setText("14.01.2026");
    f.DoDatumaExit();
    EXPECT_EQ(seam.lastText(),
              "UPOZORENJE!\r\n\r\nDatumi nisu u istoj godini!!\r\n\r\nNisu nam poznati slučajevi "
              "da je to dopušteno!");
    f.edtOdDatuma->setText("01.01.2026");
    f.edtDoDatuma->setText("31.01.2026");
    const auto poruka = seam.shown().size();
    f.DoDatumaExit();
    EXPECT_EQ(seam.shown().size(), poruka);
    f.edtIznos->setText("1.500,00");
    f.btnDodajStavku->click();

    using payroll::obracun::TfrmPlaceObracunPregledIzmjena;
    seam.onShownDialog([&](QDialog& dlg) {
        auto& d = dynamic_cast<TfrmPlaceObracunPregledIzmjena&>(dlg);
        EXPECT_EQ(d.windowTitle(), "Pregled - Unos - Horvat Test");
        EXPECT_TRUE(d.gbPostotakUmanjenjaPoreza->isVisibleTo(&d));
        EXPECT_TRUE(d.gbIzjavePoslodavaca->isVisibleTo(&d));
        d.dbeOznakaNacinaUmanjenjaOsnoviceMIO1->setText("3");
        d.dbeOznakaNacinaUmanjenjaOsnoviceMIO1Exit();
        EXPECT_FALSE(d.gbPostotakUmanjenjaPoreza->isVisibleTo(&d));
        EXPECT_FALSE(d.dbeMIO1IznosUmanjenja3->isVisibleTo(&d));
        EXPECT_EQ(d.dbeMIO1IznosUmanjenja->text(), "0,00");
        d.dbeOznakaNacinaUmanjenjaOsnoviceMIO1->setText("2");
        d.dbeOznakaNacinaUmanjenjaOsnoviceMIO1Exit();
        EXPECT_FALSE(d.gbIzjavePoslodavaca->isVisibleTo(&d));
        EXPECT_TRUE(d.gbPostotakUmanjenjaPoreza->isVisibleTo(&d));
        EXPECT_EQ(d.dbeIznosBrutoPlaceSvihPoslodavaca->text(), "0,00");
        EXPECT_EQ(d.dbePostotakPrimjeneOsnoviceMIO1->text(), "100,00");
        d.dbeMIO1IznosUmanjenja->setText("100,00");
        testsupport::SlikaProzora(d, "place-obracun-pregled-mio1.png", QSize(560, 330));
        d.btnPotvrdi->click();
    });
    f.btnVisePoslodavacaUnos->click();
    EXPECT_EQ(seam.lastText(), "Iznos umanjenja MIO1 osnovice: 100,00");
    // Under the lines: MIO I 210,00 and MIO II 75,00 from the pay, health 247,50 on it, nothing
    // deducted, 1.092,00 to the bank.
    const auto iznosi = [](QTableWidget* g) {
        QStringList t;
        for (int r = 0; r < g->rowCount(); ++r)
            t << celija(g, r, 2);
        return t.join(' ');
    };
    EXPECT_EQ(iznosi(f.sbDoprinosiIz), "75,00 210,00 285,00");
    EXPECT_EQ(celija(f.sbDoprinosiIz, 2, 1), "Ukupno:");
    EXPECT_EQ(iznosi(f.sbDoprinosiNa), "247,50 247,50");
    EXPECT_EQ(f.sbKrediti->rowCount(), 0);
    EXPECT_EQ(f.lblZaBanku->text(), "1.092,00");
    f.pcMain->setCurrentIndex(1);
    ASSERT_EQ(f.grdPregled->rowCount(), 1);
    EXPECT_EQ(celija(f.grdPregled, 0, 3), "285,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 4), "1.215,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 7), "123,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 9), "1.092,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 11), "1.092,00");
    // The review's master data: 20 % from the pay, the municipality, the personal factor, the count.
    EXPECT_EQ(celija(f.grdPregled, 0, 16), "1,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 18), "20,00");
    EXPECT_EQ(celija(f.grdPregled, 0, 20), "Samobor");
    EXPECT_EQ(f.lblBrojStavki->text(), "1");

    // Opened again with mark "2": only its group; an empty mark is not saved by "Ažuriraj".
    f.grdPregled->setCurrentCell(0, 1);
    f.pcMain->setCurrentIndex(2);
    bool otvoren = false;
    seam.onShownDialog([&](QDialog& dlg) {
        auto& d = dynamic_cast<TfrmPlaceObracunPregledIzmjena&>(dlg);
        EXPECT_EQ(d.dbeOznakaNacinaUmanjenjaOsnoviceMIO1->text(), "2");
        EXPECT_EQ(d.dbeMIO1IznosUmanjenja->text(), "100,00");
        EXPECT_FALSE(d.gbIzjavePoslodavaca->isVisibleTo(&d));
        d.dbeOznakaNacinaUmanjenjaOsnoviceMIO1->clear();
        d.btnAzurirajOznakuNacinaUmanjenjaMIO1->click();
        otvoren = d.isVisible();
        d.btnZatvori->click();
    });
    f.btnVisePoslodavacaUnos->click();
    EXPECT_EQ(seam.lastText(), "Oznaka načina umanjenja MIO1 osnovice ne može biti prazna. ");
    EXPECT_TRUE(otvoren);
    EXPECT_EQ(skalar(referent(), "SELECT OznakaNacinaUmanjenjaOsnoviceMIO1 FROM PlacaZaglavlja WHERE ID = '" +
                                     f.AktivnoZaglavljeID() + "'"),
              "2");

    // A wrong mark, an amount that is no number and the database's refusal of "Potvrdi" are
    // shown and keep the dialog open, and so does a wrong mark of "Ažuriraj"; cancelled, nothing
    // is saved or recalculated.
    QStringList poruke;
    QList<bool> otvoreni;
    seam.onShownDialog([&](QDialog& dlg) {
        auto& d = dynamic_cast<TfrmPlaceObracunPregledIzmjena&>(dlg);
        const auto klikni = [&](QPushButton* b, const char* oznaka, const char* umanjenje) {
            d.dbeOznakaNacinaUmanjenjaOsnoviceMIO1->setText(QString::fromLatin1(oznaka));
            d.dbeMIO1IznosUmanjenja->setText(QString::fromLatin1(umanjenje));
            const auto prije = seam.shown().size();
            b->click();
            poruke << (seam.shown().size() > prije ? seam.lastText() : QString());
            otvoreni << d.isVisible();
        };
        klikni(d.btnPotvrdi, "4", "200,00");
        klikni(d.btnPotvrdi, "", "200,00");
        klikni(d.btnPotvrdi, "2", "2oo,00");
        klikni(d.btnPotvrdi, "2", "200,00 kn");
        klikni(d.btnPotvrdi, "2", "100.000.000.000.000.000,00");
        klikni(d.btnAzurirajOznakuNacinaUmanjenjaMIO1, "23", "200,00");
        // Longer than the column's ten characters: refused whole, not cut to a valid "3" or "0".
        klikni(d.btnPotvrdi, "3         5", "200,00");
        klikni(d.btnAzurirajOznakuNacinaUmanjenjaMIO1, "0          1", "200,00");
        d.btnZatvori->click();
    });
    f.btnVisePoslodavacaUnos->click();
    const QString oznaka = "Oznaka načina umanjenja MIO1 osnovice mora biti 0, 1, 2 ili 3.";
    const QString iznos = "Iznos nije ispravno upisan.";
    ASSERT_EQ(poruke.size(), 8);
    EXPECT_EQ(poruke.mid(0, 4), QStringList({oznaka, oznaka, iznos, iznos}));
    // The overflowing amount: the database's own reason.
    EXPECT_FALSE(poruke.at(4).isEmpty());
    EXPECT_FALSE(poruke.at(4).startsWith("Iznos umanjenja MIO1")) << poruke.at(4).toStdString();
    EXPECT_EQ(poruke.mid(5), QStringList({oznaka, oznaka, oznaka}));
    EXPECT_EQ(otvoreni, QList<bool>({true, true, true, true, true, true, true, true}));
    EXPECT_EQ(skalar(referent(), "SELECT OznakaNacinaUmanjenjaOsnoviceMIO1 || ' ' || "
                                 "MIO1IznosUmanjenja::numeric(19, 2)::text FROM PlacaZaglavlja WHERE ID = '" +
                                     f.AktivnoZaglavljeID() + "'"),
              "2 100.00");
    EXPECT_EQ(f.lblZaBanku->text(), "1.092,00");

    // A closed run's payroll is not opened for changes.
    f.pcMain->setCurrentIndex(0);
    f.btnZakljucaj->click();
    f.pcMain->setCurrentIndex(2);
    const auto prije = seam.shown().size();
    f.btnVisePoslodavacaUnos->click();
    EXPECT_EQ(seam.shown().size(), prije + 1);
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunZakljucan());
}

// Stepping through the employees of a run on "Unos": the first has no one before him; leaving
// him deletes his empty line (with the notice); an employee left without lines is dropped from
// the run; after the last one the review is shown. The years of service (6 since 1.1.2020) are
// shown with the lines.
TEST_F(PlaceTest, TheEntryStepsThroughTheEmployeesDroppingEmptyPayrollsAndLines) {
    pravaKadrovske();
    const QString ro = tvrtka("Unos redom d.o.o.", "Ilica 17", "52915470936");
    for (const char* p : {"Anić", "Babić", "Cvitić"})
        zaposli(ro, QString::fromUtf8(p));
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 3);
    EXPECT_EQ(f.labStaz->text(), "Staž: 6");
    EXPECT_FALSE(f.labSamostalniPoduzetnik->isVisibleTo(&f));
    f.btnUnosPrethodni->click();
    EXPECT_EQ(seam.lastText(), "Već ste na prvom djelatniku.");

    const auto redak = [&](const char* iznos) {
        f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
        oznake(f, "3", "1");
        f.edtIznos->setText(QString::fromLatin1(iznos));
        f.btnDodajStavku->click();
    };
    redak("1.500,00");
    redak("0,00");
    ASSERT_EQ(f.grdUnos->rowCount(), 2);
    f.btnUnosIduci->click();
    EXPECT_EQ(seam.lastText(),
              "U obračunu postoje zarade koje će biti obrisane zbog uvjeta: Broj sati & Neto & Bruto = 0");
    EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Babić Test");
    EXPECT_EQ(
        skalar(referent(), "SELECT count(*) FROM PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID "
                           "JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE D.Prezime = 'Anić' AND "
                           "Z.RadnaOrganizacijaID = '" +
                               ro + "'"),
        "1");
    // Babić gets no line: leaving him drops his payroll.
    f.btnUnosIduci->click();
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Cvitić Test");
    redak("2.500,00");
    f.btnUnosPrethodni->click();
    EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Anić Test");
    f.btnUnosIduci->click();
    EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Cvitić Test");
    // "Odustani" asked and answered "Ne" stays; "Da" shows the review, Cvitić's line kept.
    seam.answer(QMessageBox::No, "Želite odustati od izmjene?");
    f.btnUnosOdustani->click();
    EXPECT_EQ(f.pcMain->currentIndex(), 2);
    seam.answer(QMessageBox::Yes, "Želite odustati od izmjene?");
    f.btnUnosOdustani->click();
    EXPECT_EQ(f.pcMain->currentIndex(), 1);
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    f.grdPregled->setCurrentCell(1, 1);
    f.pcMain->setCurrentIndex(2);
    f.btnUnosIduci->click();
    EXPECT_EQ(seam.lastText(), "Upisali ste podatke za zadnjeg djelatnika.");
    EXPECT_EQ(f.pcMain->currentIndex(), 1);
    EXPECT_EQ(celija(f.grdPregled, 0, 11), "1.080,00");
    EXPECT_EQ(celija(f.grdPregled, 1, 11), "1.720,00");
}

// While another user holds the run (calculating it), leaving a payroll cannot drop its empty line
// nor an empty payroll: the user is told why and stays on it, and nothing is lost; once the run is
// free the same step drops them as usual.
TEST_F(PlaceTest, LeavingAPayrollWhileAnotherUserHoldsTheRunKeepsTheUserOnIt) {
    pravaKadrovske();
    const QString ro = tvrtka("Unos zauzet d.o.o.", "Ilica 19", "61915470939");
    for (const char* p : {"Anić", "Babić"})
        zaposli(ro, QString::fromUtf8(p));
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 2);
    const auto redak = [&](const char* iznos) {
        f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
        oznake(f, "3", "1");
        f.edtIznos->setText(QString::fromLatin1(iznos));
        f.btnDodajStavku->click();
    };
    redak("1.500,00");
    redak("0,00");
    ASSERT_EQ(f.grdUnos->rowCount(), 2);
    const QString run = skalar(
        referent(), "SELECT ID::text FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = '" + ro + "'");
    const QString linije = "SELECT count(*) FROM PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID "
                           "WHERE Z.ObracunID = '" +
                           run + "'";

    std::unique_ptr<ado::TADOConnection> drugi = testsupport::newConnection();
    drugi->BeginTrans();
    drugi->ExecuteScalar("SELECT ID FROM PlacaObracunParametri WHERE ID = '" + run + "' FOR UPDATE");
    f.btnUnosIduci->click();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunURadu());
    EXPECT_EQ(f.pcMain->currentIndex(), 2);
    EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Anić Test");
    EXPECT_EQ(skalar(referent(), linije), "2");
    drugi->RollbackTrans();

    f.btnUnosIduci->click();
    EXPECT_EQ(seam.lastText(),
              "U obračunu postoje zarade koje će biti obrisane zbog uvjeta: Broj sati & Neto & Bruto = 0");
    EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Babić Test");
    EXPECT_EQ(skalar(referent(), linije), "1");

    // Babić has no line: while the run is held, "Odustani" answered "Da" cannot drop him and says
    // why; freed, "Odustani" drops his payroll.
    drugi->BeginTrans();
    drugi->ExecuteScalar("SELECT ID FROM PlacaObracunParametri WHERE ID = '" + run + "' FOR UPDATE");
    seam.answer(QMessageBox::Yes, "Želite odustati od izmjene?");
    f.btnUnosOdustani->click();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunURadu());
    EXPECT_EQ(f.pcMain->currentIndex(), 2);
    EXPECT_EQ(f.grdPregled->rowCount(), 2);
    drugi->RollbackTrans();
    seam.answer(QMessageBox::Yes, "Želite odustati od izmjene?");
    f.btnUnosOdustani->click();
    EXPECT_EQ(f.pcMain->currentIndex(), 1);
    EXPECT_EQ(f.grdPregled->rowCount(), 1);
}

// While another user holds the run, a line added or deleted on "Unos" is not saved: the line,
// its payroll's sums and the grid stay as they were and the user is told why. An amount too large
// for the database is refused with its message, not thrown at the window. Freed, the run takes the
// line and its payroll is calculated.
TEST_F(PlaceTest, ALineAddedOrDeletedWhileAnotherUserHoldsTheRunChangesNothing) {
    pravaKadrovske();
    const QString ro = tvrtka("Stavka zauzeta d.o.o.", "Ilica 21", "37460158292");
    zaposli(ro, "Anić");
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 1);
    const auto redak = [&](const char* iznos) {
        f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
        oznake(f, "3", "1");
        f.edtIznos->setText(QString::fromLatin1(iznos));
        f.btnDodajStavku->click();
    };
    redak("1.500,00");
    ASSERT_EQ(f.grdUnos->rowCount(), 1);
    const QString run = skalar(
        referent(), "SELECT ID::text FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = '" + ro + "'");
    const QString linije = "SELECT count(*) FROM PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID "
                           "WHERE Z.ObracunID = '" +
                           run + "'";
    const QString bruto =
        "SELECT BrutoUkupno::numeric(19, 2)::text FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'";
    ASSERT_EQ(skalar(referent(), bruto), "1500.00");

    std::unique_ptr<ado::TADOConnection> drugi = testsupport::newConnection();
    drugi->BeginTrans();
    drugi->ExecuteScalar("SELECT ID FROM PlacaObracunParametri WHERE ID = '" + run + "' FOR UPDATE");
    f.grdUnos->setCurrentCell(0, 1);
    f.btnObrisiStavku->click();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunURadu());
    EXPECT_EQ(skalar(referent(), linije), "1");
    EXPECT_EQ(skalar(referent(), bruto), "1500.00");
    EXPECT_EQ(f.grdUnos->rowCount(), 1);
    redak("2.500,00");
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunURadu());
    EXPECT_EQ(skalar(referent(), linije), "1");
    EXPECT_EQ(f.grdUnos->rowCount(), 1);
    drugi->RollbackTrans();

    // Sixteen digits do not fit a line's amount.
    const QString prije = seam.lastText();
    EXPECT_NO_THROW(redak("1234567890123456"));
    EXPECT_NE(seam.lastText(), prije);
    EXPECT_EQ(skalar(referent(), linije), "1");

    redak("2.500,00");
    EXPECT_EQ(skalar(referent(), linije), "2");
    EXPECT_EQ(skalar(referent(), bruto), "4000.00");
    EXPECT_EQ(f.grdUnos->rowCount(), 2);
}

// Without the right "Brisanje" the empty line of a payroll is kept when the entry moves on, and
// the window does not say it is deleted.
TEST_F(PlaceTest, WithoutTheRightToDeleteAnEmptyLineIsKeptAndNotReportedDeleted) {
    pravaKadrovske();
    const QString ro = tvrtka("Prazna stavka d.o.o.", "Ilica 23", "52038617404");
    zaposli(ro, "Anić");
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    ASSERT_EQ(uUnosPrvog(f, seam), 1);
    for (const char* iznos : {"1.500,00", "0,00"}) {
        f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
        oznake(f, "3", "1");
        f.edtIznos->setText(QString::fromLatin1(iznos));
        f.btnDodajStavku->click();
    }
    ASSERT_EQ(f.grdUnos->rowCount(), 2);
    const QString korisnik = referent().ExecuteScalar("SELECT session_user").toString();
    testsupport::connOwner().Execute("UPDATE PravaModuli SET Brisanje = 0 WHERE ModulID = (SELECT ID FROM "
                                     "Moduli WHERE Naziv = 'Plaće') AND "
                                     "UserID = (SELECT uid FROM sysusers WHERE login = '" +
                                     korisnik + "')");
    const auto prije = seam.shown().size();
    f.btnUnosIduci->click();
    QStringList poruke;
    for (auto i = prije; i < seam.shown().size(); ++i)
        poruke << seam.shown().at(i).text;
    EXPECT_EQ(poruke, QStringList{"Upisali ste podatke za zadnjeg djelatnika."});
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = "
                                 "S.ZaglavljeID WHERE Z.RadnaOrganizacijaID = '" +
                                     ro + "'"),
              "2");
    testsupport::dajPravoModula(QStringLiteral("Plaće"), QStringLiteral("Brisanje"));
}

namespace {

// The titles and first texts of the windows shown while the test watches (the progress windows
// are shown without the dialog seam).
class PrikazaniProzori : public QObject {
public:
    PrikazaniProzori() { qApp->installEventFilter(this); }
    ~PrikazaniProzori() override { qApp->removeEventFilter(this); }
    QStringList naslovi;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The window's own title "Progres" is set while it is being built.
        if (e->type() == QEvent::WindowTitleChange)
            if (auto* d = qobject_cast<framework::TfrmProgressKruzni*>(o);
                d && d->windowTitle() != QLatin1String("Progres"))
                naslovi << d->windowTitle() + " | " + d->labPoruka->text();
        return QObject::eventFilter(o, e);
    }
};

void klik(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace

// The window opens under the progress window "Obračun plaće"; "&Traži" goes with the other run
// commands while a run is entered; the run panel's labels explain themselves on a click.
TEST_F(PlaceTest, TheWindowOpensUnderItsProgressAndTheRunPanelsLabelsExplainThemselves) {
    const QString ro = tvrtka("Pomoć plaće d.o.o.", "Ilica 21", "28413651204");
    PrikazaniProzori prozori;
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    EXPECT_EQ(prozori.naslovi, QStringList{"Obračun plaće | Dohvat podataka u tijeku..."});
    EXPECT_EQ(f.btnObracuniTrazi->text(), "&Traži");
    f.btnNovi->click();
    EXPECT_FALSE(f.btnObracuniTrazi->isEnabled());
    payroll::obracun::PanelObracuna& p = *f.pnlObracuniUnos;
    klik(p.Label4);
    EXPECT_EQ(
        seam.lastText(),
        "Datum obračuna:\r\n---------------------------------------------------------\r\nGenerira se iz "
        "Godine obračuna i Mjeseca obračuna te je vezan za te podatke.\r\nInicijalno se postavlja na "
        "zadnji dan u mjesecu ali se dan može i izmijeniti.\r\n\r\nAko plaću obračunavate za cijeli "
        "mjesec obavezno stavite zadnji dan u mjesecu\r\njer se na osnovu tog datuma dohvaćaju "
        "matični podaci koji se vode Od-Do datuma.\r\n");
    klik(p.Label43);
    const QStringList redovi = seam.lastText().split("\r\n");
    ASSERT_EQ(redovi.size(), 4);
    EXPECT_EQ(redovi[0], "Vrsta izvješća:");
    EXPECT_EQ(redovi[1], QString(57, '-'));
    EXPECT_EQ(redovi[2], "Vrsta izvješća je uvijek \"1 - Prvo\" i ne može se mijenjati");
    EXPECT_EQ(redovi[3], "pošto se izmjene i dopune izabiru u samom JOPPD izvješću!");
    klik(p.lbIdentifikatorIsplate);
    EXPECT_EQ(seam.lastText(),
              "Identifikator isplate plaće\r\n-------------------------------------------------"
              "--------\r\nInicijalni identifikator možete postaviti u sekciji\r\nPoslovni "
              "subjekti -> Plaće -> [Plaće]: Inicijalni identifikator isplate.");
    f.btnOdustani->click();
    EXPECT_TRUE(f.btnObracuniTrazi->isEnabled());
}

// With "Koristi predložak" the picker leads to "Predložak", which shows the run and takes the
// template's lines; confirmed, the employees are put in with them and the entry opens on the
// first; cancelled, nobody is put in but the lines entered stay in the template.
TEST_F(PlaceTest, TheTemplateIsConfirmedBeforeTheEmployeesArePutInAndTheEntryOpensOnTheFirst) {
    pravaKadrovske();
    const QString ro = tvrtka("Predložak prije d.o.o.", "Ilica 23", "17639841252");
    zaposli(ro, "Anić");
    zaposli(ro, "Babić");
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    f.cPredlozak->setChecked(true);

    // Cancelled after a line was entered: nobody is put in, the line stays.
    potvrdiIzbor(seam);
    seam.onShownDialog([](QDialog& d) {
        auto& t = dynamic_cast<payroll::obracun::TPlaceObracunPredlozak&>(d);
        auto& u = *t.Uredjivac;
        u.cmbPredlozakVrstaZarade->setCurrentIndex(
            u.cmbPredlozakVrstaZarade->findText("Plaća u bruto iznosu"));
        u.edtPredlozakBruto->setText("1.500,00");
        u.btnPredlozakDodaj->click();
        t.btnPredlozakOdustani->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(f.grdPregled->rowCount(), 0);
    EXPECT_EQ(
        skalar(referent(), "SELECT count(*) FROM PlacaPredlosci WHERE RadnaOrganizacijaID = '" + ro + "'"),
        "1");

    // Confirmed: the run's values above the template, which holds the line in the run's month.
    QStringList prikaz;
    potvrdiIzbor(seam);
    seam.onShownDialog([&prikaz](QDialog& d) {
        auto& t = dynamic_cast<payroll::obracun::TPlaceObracunPredlozak&>(d);
        prikaz << t.windowTitle() << t.lbGodinaObracuna->text() << t.lbMjesecObracuna->text()
               << t.lbBrojObracunaUMjesecu->text() << t.lbDatumObracuna->text() << t.lbDatumIsplate->text()
               << celija(t.Uredjivac->grdPredlozak, 0, 1) << celija(t.Uredjivac->grdPredlozak, 0, 3)
               << t.Uredjivac->labPredlozakUkupno->text();
        testsupport::SlikaProzora(t, "place-obracun-predlozak-dijalog.png", QSize(1100, 420));
        t.btnPredlozakPotvrdi->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(prikaz,
              (QStringList{"Predložak", "2026", "1", "1", "31.01.2026", "10.02.2026", "01.01.2026",
                           "Plaća u bruto iznosu", "Ukupno:   Sati: 0,00   Neto: 0,00   Bruto: 1.500,00"}));
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    EXPECT_EQ(f.pcMain->currentIndex(), 2);
    EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Anić Test");
    ASSERT_EQ(f.grdUnos->rowCount(), 1);
    EXPECT_EQ(celija(f.grdUnos, 0, 2), "Plaća u bruto iznosu");
    EXPECT_EQ(celija(f.grdUnos, 0, 3), "1.500,00");
}

// The template dialog's lists on F8 (a mark's list cancelled changes nothing; the wage kinds opened
// on the line's own, another chosen), and a line of December given a new kind offered to be brought
// into the run's month, January.
TEST_F(PlaceTest, TheTemplateDialogPicksByF8AndOffersTheRunsMonthForANewKind) {
    pravaKadrovske();
    const QString ro = tvrtka("Predložak F8 d.o.o.", "Ilica 27", "83726150493");
    zaposli(ro, "Anić");
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    f.cPredlozak->setChecked(true);
    potvrdiIzbor(seam);
    QStringList naslovi;
    QString naPocetku;
    seam.onShownDialog([&](QDialog& d) {
        auto& t = dynamic_cast<payroll::obracun::TPlaceObracunPredlozak&>(d);
        auto& u = *t.Uredjivac;
        u.cmbPredlozakVrstaZarade->setCurrentIndex(
            u.cmbPredlozakVrstaZarade->findText("Plaća u bruto iznosu"));
        u.edtPredlozakBruto->setText("1.500,00");
        u.btnPredlozakDodaj->click();
        ASSERT_EQ(u.grdPredlozak->rowCount(), 1);
        u.grdPredlozak->item(0, 1)->setText("01.12.2025");
        QCoreApplication::processEvents();
        EXPECT_EQ(celija(u.grdPredlozak, 0, 2), "31.12.2025");
        u.grdPredlozak->setCurrentCell(0, 4);
        seam.onDialog([&](QDialog& l) {
            naslovi << l.windowTitle();
            return static_cast<int>(QDialog::Rejected);
        });
        QTest::keyClick(u.grdPredlozak, Qt::Key_F8);
        u.grdPredlozak->setCurrentCell(0, 3);
        seam.onDialog([&](QDialog& l) {
            auto& lookup = dynamic_cast<framework::TfrmLookup&>(l);
            naslovi << lookup.windowTitle();
            naPocetku = lookup.LookupDataSet()->FieldByName("Naziv").AsString();
            EXPECT_TRUE(lookup.LookupDataSet()->Locate("Naziv", "Prekovremeni rad", {}));
            return static_cast<int>(QDialog::Accepted);
        });
        seam.answer(QMessageBox::Yes,
                    "Datumi nisu inicijalizirani sa mjesecom obračuna, da li želite to ispraviti?");
        QTest::keyClick(u.grdPredlozak, Qt::Key_F8);
        QCoreApplication::processEvents();
        EXPECT_EQ(celija(u.grdPredlozak, 0, 3), "Prekovremeni rad");
        EXPECT_EQ(u.grdPredlozak->currentColumn(), 4);
        testsupport::SlikaProzora(t, "place-obracun-predlozak-f8.png", QSize(1100, 420));
        t.btnPredlozakOdustani->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(naslovi, (QStringList{"Oznake mjeseca u osiguranju", "Vrste zarada"}));
    EXPECT_EQ(naPocetku, "Plaća u bruto iznosu");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(
        skalar(referent(), "SELECT concat_ws(' ', to_char(P.OdDatuma, 'DD.MM.YYYY'), to_char(P.DoDatuma, "
                           "'DD.MM.YYYY'), V.Naziv) FROM PlacaPredlosci P JOIN PlacaVrsteZarada V ON V.ID = "
                           "P.VrstaZaradeID WHERE P.RadnaOrganizacijaID = '" +
                               ro + "'"),
        "01.01.2026 31.01.2026 Prekovremeni rad");
}

// Leaving "Unos" drops the payrolls of an open run without hours, net, gross and allowances and
// names their employees; a locked run keeps them. Dropping an empty payroll on "Idući" needs the
// right "Brisanje". The entry shows the non-taxable part of the employee's tax row.
TEST_F(PlaceTest, LeavingTheEntryDropsThePayrollsWithoutAmounts) {
    pravaKadrovske();
    const QString ro = tvrtka("Prazni platni d.o.o.", "Ilica 25", "60427583916");
    for (const char* p : {"Anić", "Babić", "Cvitić"})
        zaposli(ro, QString::fromUtf8(p));
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    potvrdiIzbor(seam);
    f.btnDodajDjelatnike->click();
    ASSERT_EQ(f.pcMain->currentIndex(), 2);
    ASSERT_EQ(f.grdPregled->rowCount(), 3);
    // Personal factor 1, no relief coefficient: 1 × 600,00 + 600,00 × 0 (the 2025 row).
    EXPECT_EQ(skalar(referent(), "SELECT coalesce(KoeficijentOslobodjenja, 0)::numeric(9, 2)::text || ' ' || "
                                 "PZ_FaktorOsobni::numeric(9, 2)::text FROM PlacaZaglavlja WHERE ID = '" +
                                     Kljuc(f.grdPregled) + "'"),
              "0.00 1.00");
    EXPECT_EQ(f.labNeoporeziviDio->text(), "600,00");
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "3", "1");
    f.edtIznos->setText("1.500,00");
    f.btnDodajStavku->click();
    f.btnUnosIduci->click();
    ASSERT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Babić Test");

    // Without the right "Brisanje" Babić's empty payroll is not dropped: he stays on it.
    const QString korisnik = referent().ExecuteScalar("SELECT session_user").toString();
    testsupport::connOwner().Execute("UPDATE PravaModuli SET Brisanje = 0 WHERE ModulID = (SELECT ID FROM "
                                     "Moduli WHERE Naziv = 'Plaće') AND "
                                     "UserID = (SELECT uid FROM sysusers WHERE login = '" +
                                     korisnik + "')");
    f.btnUnosIduci->click();
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    EXPECT_EQ(f.grdPregled->rowCount(), 3);
    EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Babić Test");
    // Nor are the empty payrolls dropped when the entry is left: the right's message, all three stay.
    const auto poruke = seam.shown().size();
    f.pcMain->setCurrentIndex(1);
    EXPECT_EQ(seam.shown().size(), poruke + 1);
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    EXPECT_EQ(
        skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE RadnaOrganizacijaID = '" + ro + "'"),
        "3");
    f.pcMain->setCurrentIndex(2);
    testsupport::dajPravoModula(QStringLiteral("Plaće"), QStringLiteral("Brisanje"));

    // A locked run keeps its empty payrolls when the entry is left.
    f.btnZakljucaj->click();
    f.pcMain->setCurrentIndex(1);
    EXPECT_EQ(f.grdPregled->rowCount(), 3);
    f.btnOtkljucaj->click();

    // Open, leaving the entry drops Babić and Cvitić with their names; Anić stays.
    f.pcMain->setCurrentIndex(2);
    f.pcMain->setCurrentIndex(1);
    EXPECT_EQ(seam.lastText(), "U obračunu postoje zaglavlja koja će biti obrisana zbog uvjeta (Broj sati & "
                               "Neto & Bruto = 0): \r\n\r\nTest Babić\r\nTest Cvitić\r\n");
    ASSERT_EQ(f.grdPregled->rowCount(), 1);
    EXPECT_EQ(celija(f.grdPregled, 0, 1), "Anić Test");
}

// An employee working for several employers has his first-pillar reduction reviewed as his entry
// opens. Under a run by the minimum-wage law the panel of contributions on the pay ends with the
// employee's reduction of them.
TEST_F(PlaceTest, ThePanelShowsTheReductionOfTheContributionsOnThePay) {
    pravaKadrovske();
    const QString ro = tvrtka("Minimalac d.o.o.", "Ilica 27", "35851672047");
    const QString d = zaposli(ro, "Anić");
    ASSERT_TRUE(hrtest::promijeni(ro, d, &payroll::hr::TfrmKadrovskaDjelatnici::qDoprinosiZaPlace,
                                  {{"PostotakUmanjenjaDoprinosaNaPlacu", 50}}));
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    // He works for several employers: his first-pillar reduction is reviewed as his entry opens.
    ASSERT_TRUE(hrtest::promijeni(ro, d, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                  {{"RadKodVisePoslodavaca", 1}}));
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    potvrdiIzbor(seam);
    QString pregled;
    seam.onShownDialog([&pregled](QDialog& dlg) {
        pregled = dlg.windowTitle();
        dlg.reject();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(pregled, "Pregled - Unos - Anić Test");
    ASSERT_EQ(f.pcMain->currentIndex(), 2);
    f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
    oznake(f, "3", "1");
    f.edtIznos->setText("1.500,00");
    f.btnDodajStavku->click();
    const auto zadnji = [&](int stupac) {
        return celija(f.sbDoprinosiNa, f.sbDoprinosiNa->rowCount() - 1, stupac);
    };
    EXPECT_EQ(zadnji(1), "Ukupno:"); // not a run by the law
    referent().Execute(
        "UPDATE PlacaObracunParametri SET ZakonOMinimalnojPlaci = 1 WHERE RadnaOrganizacijaID = '" + ro +
        "'");
    f.IspisiDoprinoseIKredite();
    EXPECT_EQ(zadnji(1), "Posto umanj. doprin. na plaću:");
    EXPECT_EQ(zadnji(2), "50,00");
    testsupport::SlikaProzora(f, "place-obracun-unos-umanjenje.png", QSize(1300, 600));
    EXPECT_EQ(celija(f.sbDoprinosiNa, f.sbDoprinosiNa->rowCount() - 2, 1), "Ukupno:");
}

// "Idući" onto an employee of several employers opens his first-pillar review in an open run; in
// a locked run it says the run is locked and never opens it, so his payroll is not changed.
TEST_F(PlaceTest, TheNextEmployeesFirstPillarReviewOpensOnlyInAnOpenRun) {
    pravaKadrovske();
    const QString ro = tvrtka("Idući MIO1 d.o.o.", "Ilica 29", "60817209473");
    zaposli(ro, "Anić");
    const QString babic = zaposli(ro, "Babić");
    vrstaBruto();
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    ASSERT_TRUE(hrtest::promijeni(ro, babic, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                  {{"RadKodVisePoslodavaca", 1}}));
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    QStringList pregledi;
    const auto biljeziPreglede = [&] {
        seam.onShownDialog([&pregledi](QDialog& dlg) {
            pregledi << dlg.windowTitle();
            dlg.reject();
        });
    };
    potvrdiIzbor(seam);
    f.btnDodajDjelatnike->click();
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    ASSERT_EQ(f.pcMain->currentIndex(), 2);
    const auto redak = [&] {
        f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
        oznake(f, "3", "1");
        f.edtIznos->setText("1.500,00");
        f.btnDodajStavku->click();
    };
    // Each of them gets a line, so that neither is dropped as the entry is left.
    biljeziPreglede();
    redak();
    f.btnUnosIduci->click();
    redak();
    const auto naBabica = [&] {
        f.pcMain->setCurrentIndex(1);
        ASSERT_EQ(celija(f.grdPregled, 0, 1), "Anić Test");
        f.grdPregled->setCurrentCell(0, 1);
        f.pcMain->setCurrentIndex(2);
        pregledi.clear();
        biljeziPreglede();
        f.btnUnosIduci->click();
        EXPECT_EQ(celija(f.grdPregled, f.grdPregled->currentRow(), 1), "Babić Test");
    };
    naBabica();
    EXPECT_EQ(pregledi, QStringList{"Pregled - Unos - Babić Test"});

    f.pcMain->setCurrentIndex(0);
    f.btnZakljucaj->click();
    naBabica();
    EXPECT_TRUE(pregledi.isEmpty()) << pregledi.join(", ").toStdString();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaObracunZakljucan());
}

// The older window "Obračun" and the new one give the same run of the same employees: in the old
// one "Dodaj" of the review opens the choice on its own tab, the chosen employees' personal
// deductions must have been confirmed, the template's tab follows for an entity that uses one, and
// "&Unos" makes and opens each chosen employee's payroll in turn.
TEST_F(PlaceTest, TheOlderWindowGivesTheSameRunAsTheNewOne) {
    pravaKadrovske();
    vrstaBruto();
    // Their personal deductions entered with "Potvrda unosa" unticked.
    const auto tvrtkaSDjelatnicima = [](const QString& naziv, const char* oib) {
        const QString ro = tvrtka(naziv, "Ilica 31", oib);
        zaposli(ro, "Anić", false);
        zaposli(ro, "Babić", false);
        obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
        return ro;
    };
    const QString nova = tvrtkaSDjelatnicima("Nova forma d.o.o.", "40576382915");
    const QString stara = tvrtkaSDjelatnicima("Stara forma d.o.o.", "86173429050");
    urediEntitet(stara, "PlaceKoristenjePredloska", 1);
    const char* bruto[] = {"1.500,00", "2.500,00"};
    const auto redak = [](TfrmPlaceObracunNovaForma& f, const char* iznos) {
        f.cmbVrstaZarade->setCurrentIndex(f.cmbVrstaZarade->findText("Plaća u bruto iznosu"));
        oznake(f, "3", "1");
        f.edtIznos->setText(QString::fromLatin1(iznos));
        f.btnDodajStavku->click();
    };
    const auto pregled = [](TfrmPlaceObracunNovaForma& f) {
        QStringList redovi;
        for (int r = 0; r < f.grdPregled->rowCount(); ++r) {
            QStringList c;
            for (int k = 1; k < 13; ++k)
                c << celija(f.grdPregled, r, k);
            redovi << c.join('|');
        }
        return redovi;
    };

    TfrmPlaceObracunNovaForma n(nullptr, "Plaće", nova);
    n.show();
    potvrdiIzbor(seam);
    n.btnDodajDjelatnike->click();
    for (const char* b : bruto) {
        redak(n, b);
        n.btnUnosIduci->click();
    }
    const QStringList novi = pregled(n);

    QStringList aktivnosti;
    biljezi(aktivnosti);
    payroll::obracun::TfrmPlaceObracun s(nullptr, "Plaće", stara);
    s.show();
    EXPECT_EQ(s.windowTitle(), "Plaće - Obračun");
    EXPECT_EQ(s.pcMain->tabText(2), "&Unos");
    EXPECT_FALSE(s.pcMain->isTabVisible(4));
    // A payment day in December reminds of the annual reconciliation; another month does not.
    s.btnIspravi->click();
    const auto poruke = seam.shown().size();
    s.pnlObracuniUnos->dtpDatumIsplate->setText("10.02.2026");
    s.dtpDatumIsplateExit();
    EXPECT_EQ(seam.shown().size(), poruke);
    s.pnlObracuniUnos->dtpDatumIsplate->setText("20.12.2026");
    s.dtpDatumIsplateExit();
    EXPECT_EQ(seam.lastText(),
              "Ako je ovo zadnja isplata u godini trebali bi pustiti godišnji obračun plaće koji se "
              "nalazi u posebnim obradama. Godišnji obračun radi godišnju korekciju poreza i prireza!");
    s.btnOdustani->click();
    s.pcMain->setCurrentIndex(1);
    s.btnPregledDodaj->click();
    ASSERT_TRUE(s.pcMain->isTabVisible(4));
    EXPECT_FALSE(s.pcMain->isTabVisible(0));
    EXPECT_EQ(s.pcMain->currentIndex(), 4);
    ASSERT_EQ(s.frmIzbor->grdDjelatnici->rowCount(), 2);
    EXPECT_EQ(s.frmIzbor->grdDjelatnici->selectionModel()->selectedRows().size(), 2);
    testsupport::SlikaProzora(s, "place-obracun-stara-forma-izbor.png", QSize(1300, 500));
    s.frmIzbor->btnIzborDjelatnikaPotvrdi->click();
    // Paid in 2026, their personal deductions must have been confirmed in the HR records.
    EXPECT_EQ(seam.lastText(),
              "UPOZORENJE: \r\nZa djelatnike nije napravljena potvrda unosa osobnog odbitka - "
              "molimo vas da u matičnim podacima kroz izmjenu potvrdite faktore osobnog odbitka. "
              "\r\n\r\nTest Anić\r\nTest Babić");
    EXPECT_EQ(s.grdPregled->rowCount(), 0);
    // The clerk confirms them as the warning asks: "Potvrda unosa" ticked on their relief periods
    // in the employee record (whose own entries of the activity log this test does not follow).
    framework::shellHooks().UpisiAktivnost = [](const QString&, const QString&, const QString&,
                                                const QString&, const QString&) {};
    ado::TADOQuery zaposleni;
    zaposleni.SetConnection(&referent());
    zaposleni.SQL.SetText(
        "SELECT DjelatnikID::text FROM KadrovskaDjelatniciRadnaMjesta WHERE RadnaOrganizacijaID = '" + stara +
        "'");
    zaposleni.Open();
    for (; !zaposleni.Eof(); zaposleni.Next())
        ASSERT_TRUE(hrtest::promijeni(stara, zaposleni.Fields(0).AsString(),
                                      &payroll::hr::TfrmKadrovskaDjelatnici::qOslobodjenja,
                                      {{"PotvrdaPodatakaDjelatniciOslobodjenja", 1}}));
    biljezi(aktivnosti);
    s.btnPregledDodaj->click();
    // The entity uses a template and nobody is in the run yet: its tab comes next.
    ASSERT_EQ(s.pcMain->currentIndex(), 3);
    EXPECT_FALSE(s.pcMain->isTabVisible(4));
    // Samobor has no tax rates of its own yet: from 2024 the entry is refused until it has.
    s.btnPredlozakPotvrdi->click();
    EXPECT_EQ(seam.lastText(),
              "Za općinu djelatnika Anić Test u matičnim podacima - Općine nisu unešene porezne "
              "stope ili granice - morate to popuniti i ponoviti unos, jer od 1.1.2024 porezne "
              "stope propisuju Općine/Gradovi");
    EXPECT_EQ(s.grdPregled->rowCount(), 0);
    EXPECT_FALSE(s.IzborDjelatnika);
    // Given the general rates (20 % to 5.000,00, then 30 %), the sequence is started again.
    // The municipalities' rates are important master data, entered with that right.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    ASSERT_EQ(masterdata::SpremiStopeOpcine(referent(), id("Opcine", "Naziv = 'Samobor'"), QDate(2026, 1, 1),
                                            20, 30),
              "");
    const auto bezStopaSamobora = qScopeGuard([] {
        testsupport::connOwner().Execute(
            "DELETE FROM OpcinePrirez WHERE VaziOdDatuma = '2026-01-01' AND OpcinaID = "
            "(SELECT ID FROM Opcine WHERE Naziv = 'Samobor')");
    });
    s.btnPregledDodaj->click();
    s.frmIzbor->btnIzborDjelatnikaPotvrdi->click();
    ASSERT_EQ(s.pcMain->currentIndex(), 3);
    // Given up on the template's tab after both questions: back to the runs, the run in editing.
    seam.answer(QMessageBox::Yes, "Želite odustati od izmjena?");
    seam.answer(QMessageBox::Yes, "Želite se vratiti na unos obračuna?");
    s.btnPredlozakOdustani->click();
    EXPECT_EQ(s.pcMain->currentIndex(), 0);
    EXPECT_EQ(s.Mod(), "Edit");
    EXPECT_FALSE(s.IzborDjelatnika);
    s.btnOdustani->click();
    s.pcMain->setCurrentIndex(1);
    s.btnPregledDodaj->click();
    s.frmIzbor->btnIzborDjelatnikaPotvrdi->click();
    ASSERT_EQ(s.pcMain->currentIndex(), 3);
    s.btnPredlozakPotvrdi->click();
    ASSERT_EQ(s.pcMain->currentIndex(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(celija(s.grdPregled, s.grdPregled->currentRow(), 1), i == 0 ? "Anić Test" : "Babić Test");
        redak(s, bruto[i]);
        s.btnUnosIduci->click();
    }
    EXPECT_EQ(seam.lastText(), "Upisali ste podatke za zadnjeg djelatnika.");
    EXPECT_EQ(s.pcMain->currentIndex(), 1);
    EXPECT_FALSE(s.IzborDjelatnika);
    // Each command written to the activity log before it acts; a delete with the payroll's key.
    s.grdPregled->setCurrentCell(0, 1);
    const QString anic = Kljuc(s.grdPregled);
    seam.answer(QMessageBox::No, "Želite obrisati zapis?");
    s.btnObrisiDjelatnika->click();
    EXPECT_EQ(aktivnosti,
              (QStringList{"Plaće|Obračun|Ažuriranje obračuna|ID: " + stupacObracuna(stara, "ID"),
                           "Plaće|Obračun|Dodavanje pregleda|", "Plaće|Obračun|Dodavanje pregleda|",
                           "Plaće|Obračun|Dodavanje pregleda|", "Plaće|Obračun|Dodavanje pregleda|",
                           "Plaće|Obračun|Dodavanje unosa|", "Plaće|Obračun|Dodavanje unosa|",
                           "Plaće|Obračun|Brisanje pregleda|ID: " + anic}));
    // A line changed in the grid is logged with the payroll's key before it is saved.
    s.grdPregled->setCurrentCell(1, 1);
    const QString babic = Kljuc(s.grdPregled);
    s.pcMain->setCurrentIndex(2);
    ASSERT_EQ(s.grdUnos->rowCount(), 1);
    aktivnosti.clear();
    s.grdUnos->item(0, 3)->setText("2500");
    QCoreApplication::processEvents();
    EXPECT_EQ(aktivnosti, QStringList{"Plaće|Obračun|Ažuriranje unosa|ID: " + babic});
    s.pcMain->setCurrentIndex(1);

    // Samobor, 2025 rules: 1.500,00 gives tax 120,00 and a payout of 1.080,00; 2.500,00 gives
    // 280,00 and 1.720,00.
    const QStringList ocekivano = {
        "Anić Test|1.500,00|300,00|1.200,00|600,00|600,00|120,00|0,00|1.080,00|0,00|1.080,00|247,50",
        "Babić Test|2.500,00|500,00|2.000,00|600,00|1.400,00|280,00|0,00|1.720,00|0,00|1.720,00|412,50"};
    EXPECT_EQ(novi, ocekivano);
    EXPECT_EQ(pregled(s), ocekivano);
}

// A run of the older window paid after an advance asks for the advance run ("Plaće - Obračun -
// Akontacije", only the entity's advance runs) before the choice, skips the template, and gives
// each new payroll the reversal of the employee's advance lines at the storno kind's coefficient.
TEST_F(PlaceTest, ARunPaidAfterAnAdvanceReversesTheAdvancesLines) {
    pravaKadrovske();
    const QString ro = tvrtka("Akontacija d.o.o.", "Ilica 33", "72149605833");
    const QString anic = zaposli(ro, "Anić");
    urediEntitet(ro, "PlaceKoristenjePredloska", 1);
    // The municipalities' rates are important master data, entered with that right.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    ASSERT_EQ(masterdata::SpremiStopeOpcine(referent(), id("Opcine", "Naziv = 'Samobor'"), QDate(2026, 1, 1),
                                            20, 30),
              "");
    const auto bezStopaSamobora = qScopeGuard([] {
        testsupport::connOwner().Execute(
            "DELETE FROM OpcinePrirez WHERE VaziOdDatuma = '2026-01-01' AND OpcinaID = "
            "(SELECT ID FROM Opcine WHERE Naziv = 'Samobor')");
    });
    // The advance and its reversal, paid by a gross amount; the reversal at the coefficient -1.
    for (const auto& [naziv, koeficijent] :
         {std::pair{"Akontacija", "1"}, std::pair{"Akontacija storno", "-1"}})
        vrstaZarade(QString::fromUtf8(naziv), "Iznos bruto",
                    {{"KoeficijentVrsteZarada", QString::fromLatin1(koeficijent)}});
    obracun(ro, "2026, 2, 1, '2026-02-28', '2026-02-20'");
    obracun(ro, "2026, 2, 2, '2026-02-28', '2026-03-10'");
    const QString akontacija = skalar(referent(), "SELECT ID::text FROM PlacaObracunParametri WHERE "
                                                  "RadnaOrganizacijaID = '" +
                                                      ro + "' AND BrojObracunaUMjesecu = 1");
    referent().Execute("UPDATE PlacaObracunParametri SET IsplataAkontacije = 1 WHERE ID = '" + akontacija +
                       "'");
    referent().Execute("UPDATE PlacaObracunParametri SET PoAkontaciji = 1 WHERE RadnaOrganizacijaID = '" +
                       ro + "' AND BrojObracunaUMjesecu = 2");
    // The advance of 500,00 gross paid through the calculation.
    payroll::obracun::ObracunPlace calc(referent());
    const QString h = calc.DodajDjelatnika(akontacija, anic);
    calc.DodajStavku(h, id("PlacaVrsteZarada", "Naziv = 'Akontacija'"), "500.00");
    ASSERT_TRUE(calc.Izracunaj(akontacija, h)) << calc.Greska().toStdString();

    payroll::obracun::TfrmPlaceObracun s(nullptr, "Plaće", ro);
    s.show();
    ASSERT_EQ(s.grdObracuni->rowCount(), 2);
    s.grdObracuni->setCurrentCell(0, 1); // the later payment, paid after the advance
    ASSERT_EQ(celija(s.grdObracuni, 0, 5), "10.03.2026");
    QStringList dijalog;
    seam.onShownDialog([&dijalog](QDialog& d) {
        auto& a = dynamic_cast<payroll::obracun::TfrmPlaceObracunAkontacije&>(d);
        dijalog << a.windowTitle() << QString::number(a.grdObracuni->rowCount())
                << celija(a.grdObracuni, 0, 5) << a.grdObracuni->horizontalHeaderItem(4)->text();
        a.grdObracuni->setCurrentCell(0, 1);
        a.btnPrikazi->click();
    });
    s.pcMain->setCurrentIndex(1);
    s.btnPregledDodaj->click();
    EXPECT_EQ(dijalog, (QStringList{"Plaće - Obračun - Akontacije", "1", "28.02.2026", "Br. u god."}));
    EXPECT_EQ(s.AkontacijaID, akontacija);
    ASSERT_EQ(s.pcMain->currentIndex(), 4);
    s.frmIzbor->btnIzborDjelatnikaPotvrdi->click();
    // No template step; the reversal at -1: the gross basis 500,00, the gross -500,00, the net
    // -445,00 (the advance's: 500,00 less 15 % of the first-pillar base lowered by 300,00, 30,00, and
    // 5 % of 500,00, 25,00).
    ASSERT_EQ(s.pcMain->currentIndex(), 2);
    ASSERT_EQ(s.grdUnos->rowCount(), 1);
    EXPECT_EQ(celija(s.grdUnos, 0, 2), "Akontacija storno");
    EXPECT_EQ(celija(s.grdUnos, 0, 3), "500,00");
    EXPECT_EQ(celija(s.grdUnos, 0, 4), "-500,00");
    EXPECT_EQ(
        skalar(referent(),
               "SELECT NetoPlaca::numeric(9, 2)::text FROM PlacaStavke WHERE ZaglavljeID = '" + h + "'"),
        "445.00");
    EXPECT_EQ(celija(s.grdUnos, 0, 5), "-445,00");
}

// A payout typed into a line of the older window for a run paid in July 2023: the municipality's
// surtax on that day (its dated row, 12 %, not its rate of today) goes into the payroll, and the
// payout is turned into the net by the tax row of 2023 (530,90 free, 20 %) with that surtax. By
// hand: 530,90 + (1.500,00 - 530,90) / (1 - 1,12 x 0,20) = 530,90 + 969,10 / 0,776 = 1.779,74; the
// tax (1.779,74 - 530,90) x 20 % = 249,77 and its surtax 29,97 leave 1.500,00 paid. The bands of
// 2024 on (no surtax) would give 530,90 + 969,10 / 0,8 = 1.742,28.
TEST_F(PlaceTest, TheOlderWindowTurnsAPayoutOf2023IntoItsNetByThatYearsTaxAndSurtax) {
    pravaKadrovske();
    const QString ro = tvrtka("Isplata 2023 d.o.o.", "Ilica 40", "27182818284");
    zaposli(ro, "Babić");
    vrstaIsplata();
    ASSERT_NE(skalar(referent(), "SELECT coalesce(PrirezPostotak, 0)::numeric(9, 2)::text FROM Opcine WHERE "
                                 "Naziv = 'Samobor'"),
              "12.00");
    // Samobor's surtax of 2023 entered as a line of the municipalities' register.
    stopePrireza("Samobor", {{QDate(2023, 1, 1), 12}});
    const auto bezPrireza2023 = qScopeGuard([] {
        testsupport::connOwner().Execute(
            "DELETE FROM OpcinePrirez WHERE VaziOdDatuma = '2023-01-01' AND OpcinaID = "
            "(SELECT ID FROM Opcine WHERE Naziv = 'Samobor')");
    });
    obracun(ro, "2023, 6, 1, '2023-06-30', '2023-07-10'");
    payroll::obracun::TfrmPlaceObracun s(nullptr, "Plaće", ro);
    s.show();
    s.pcMain->setCurrentIndex(1);
    s.btnPregledDodaj->click();
    s.frmIzbor->btnIzborDjelatnikaPotvrdi->click();
    ASSERT_EQ(s.pcMain->currentIndex(), 2);
    const QString z = Kljuc(s.grdPregled);
    EXPECT_EQ(skalar(referent(),
                     "SELECT PrirezPostotak::numeric(9, 2)::text FROM PlacaZaglavlja WHERE ID = '" + z + "'"),
              "12.00");
    s.cmbVrstaZarade->setCurrentIndex(s.cmbVrstaZarade->findText("Plaća u iznosu za isplatu"));
    oznake(s, "3", "1");
    s.edtIznos->setText("1.500,00");
    s.btnDodajStavku->click();
    ASSERT_EQ(s.grdUnos->rowCount(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(
        skalar(referent(), "SELECT concat_ws(' ', S.IsplataNaRukeIznos::numeric(19, 2), "
                           "S.NetoPlaca::numeric(19, 2), Z.PorezIznos::numeric(19, 2), "
                           "Z.PrirezIznos::numeric(19, 2), Z.IznosIsplataNaRuke::numeric(19, 2)) FROM "
                           "PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID WHERE Z.ID = '" +
                               z + "'"),
        "1500.00 1779.74 249.77 29.97 1500.00");
}

// The picker of a run paid on 01.07.2023 shows the surtax the payroll will take: of Samobor's
// dated rows (12 % from 1.1.2023, 13 % from the payment day itself, 15 % from 1.8.2023) the one
// in force on the payment day, 13 %, not the municipality's own rate; the header then holds the
// same.
TEST_F(PlaceTest, ThePickerShowsTheSurtaxOfTheMunicipalitysRowOnThePaymentDay) {
    pravaKadrovske();
    const QString ro = tvrtka("Prirez na dan d.o.o.", "Ilica 42", "16180339887");
    zaposli(ro, "Cerić");
    ASSERT_NE(skalar(referent(), "SELECT coalesce(PrirezPostotak, 0)::numeric(9, 2)::text FROM Opcine WHERE "
                                 "Naziv = 'Samobor'"),
              "13.00");
    const auto bezRedova = qScopeGuard([] {
        testsupport::connOwner().Execute(
            "DELETE FROM OpcinePrirez WHERE VaziOdDatuma IN ('2023-01-01', '2023-07-01', '2023-08-01') AND "
            "OpcinaID = (SELECT ID FROM Opcine WHERE Naziv = 'Samobor')");
    });
    stopePrireza("Samobor", {{QDate(2023, 1, 1), 12}, {QDate(2023, 7, 1), 13}, {QDate(2023, 8, 1), 15}});
    obracun(ro, "2023, 6, 1, '2023-06-30', '2023-07-01'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    QString prirez;
    seam.onShownDialog([&](QDialog& dlg) {
        auto& d = dynamic_cast<payroll::obracun::TPlaceObracunIzborDjelatnika&>(dlg);
        ASSERT_EQ(d.grdDjelatnici->rowCount(), 1);
        ASSERT_EQ(d.grdDjelatnici->horizontalHeaderItem(8)->text(), "Prirez %");
        prirez = d.grdDjelatnici->item(0, 8)->text();
        d.btnIzborDjelatnikaPotvrdi->click();
    });
    f.btnDodajDjelatnike->click();
    EXPECT_EQ(prirez, "13,00");
    ASSERT_EQ(f.grdPregled->rowCount(), 1);
    EXPECT_EQ(
        skalar(referent(), "SELECT PrirezPostotak::numeric(9, 2)::text FROM PlacaZaglavlja WHERE ObracunID "
                           "IN (SELECT ID FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = '" +
                               ro + "')"),
        "13.00");
}

// Employees put into a run of 2026 whose municipality has no rates of its own for the year
// (Samobor ships none) are told of once per municipality, with the general rates applied and
// where to enter the municipality's own; the run's review lists them by name until it has them.
TEST_F(PlaceTest, EmployeesOfAMunicipalityWithoutRatesAreToldOfAndListedInTheReview) {
    pravaKadrovske();
    const QString ro = tvrtka("Bez stopa d.o.o.", "Ilica 44", "31415926535");
    zaposli(ro, "Anić");
    zaposli(ro, "Babić");
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    seam.clear();
    izaberiSveIPotvrdi(seam, 2);
    f.btnDodajDjelatnike->click();
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    const QString napomena =
        QStringLiteral("za općinu Samobor nema stopa za 2026.: primijenjene su stope 20 % i 30 %");
    EXPECT_EQ(porukeSa(seam, QStringLiteral("nema stopa")),
              QStringList{napomena + "\r\n\r\nStope općine upišite u matičnim podacima - Općine."});
    EXPECT_FALSE(f.labOpceStope->isHidden());
    EXPECT_EQ(
        f.labOpceStope->text(),
        "Općine bez vlastitih poreznih stopa (stope upišite u matičnim podacima - Općine):\nAnić Test: " +
            napomena + "\nBabić Test: " + napomena);
}

// Employees put in together whose municipality has no code (no residence entered) are told of in
// one message, each on a line of his own, not a message each.
TEST_F(PlaceTest, EmployeesWithoutTheirMunicipalitysCodeAreToldOfInOneMessage) {
    pravaKadrovske();
    const QString ro = tvrtka("Bez šifre općine d.o.o.", "Ilica 46", "61803398877");
    for (const char* prezime : {"Anić", "Babić"}) {
        hrtest::NoviDjelatnik n;
        n.prezime = QString::fromUtf8(prezime);
        n.radnaOrganizacijaID = ro;
        n.radnoMjesto = QStringLiteral("Administrativni referent");
        n.brojBodova = 1;
        n.grupaDoprinosa = QStringLiteral("Radnik - I. i II. stup mirovinskog osiguranja");
        n.grupaPoreza = QStringLiteral("Porez na dohodak");
        n.polja = {{"StrucnaSpremaID", strucnaSprema()}};
        ASSERT_FALSE(hrtest::upisiDjelatnika(referent(), n).isEmpty());
    }
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    TfrmPlaceObracunNovaForma f(nullptr, "Plaće", ro);
    f.show();
    seam.clear();
    izaberiSveIPotvrdi(seam, 2);
    f.btnDodajDjelatnike->click();
    ASSERT_EQ(f.grdPregled->rowCount(), 2);
    EXPECT_EQ(porukeSa(seam, QStringLiteral("šifra općine")),
              QStringList{"Za djelatnika nije ažurirana šifra općine u matičnim podacima općina. (Anić "
                          "Test)\r\nZa djelatnika nije ažurirana šifra općine u matičnim podacima "
                          "općina. (Babić Test)"});
}

// "Preračun" of the older window for an entity that counts points as the total gross: the amount
// asked for ("Preračun plaće", the points proposed, a text that is no number refused) is shared
// over the gross-amount lines by their hours, and becomes the payroll's points. "Ispravi" of the
// review steps through the run's employees again.
TEST_F(PlaceTest, TheOlderWindowRecalculatesAPayrollFromItsPoints) {
    pravaKadrovske();
    const QString ro = tvrtka("Bodovi bruto d.o.o.", "Ilica 35", "19283746509");
    const QString anic = zaposli(ro, "Anić");
    urediEntitet(ro, "PlaceBodoviSuBruto", 1);
    // The municipalities' rates are important master data, entered with that right.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    ASSERT_EQ(masterdata::SpremiStopeOpcine(referent(), id("Opcine", "Naziv = 'Samobor'"), QDate(2026, 1, 1),
                                            20, 30),
              "");
    const auto bezStopaSamobora = qScopeGuard([] {
        testsupport::connOwner().Execute(
            "DELETE FROM OpcinePrirez WHERE VaziOdDatuma = '2026-01-01' AND OpcinaID = "
            "(SELECT ID FROM Opcine WHERE Naziv = 'Samobor')");
    });
    // Counted into the hours as regular work, as the registry asks of such a kind.
    vrstaZarade("Bruto po satima", "Iznos bruto", {{"UlaziUSatnicu", true}, {"RedovanRad", true}});
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    payroll::obracun::TfrmPlaceObracun s(nullptr, "Plaće", ro);
    s.show();
    s.pcMain->setCurrentIndex(1);
    s.btnPregledDodaj->click();
    s.frmIzbor->btnIzborDjelatnikaPotvrdi->click();
    ASSERT_EQ(s.pcMain->currentIndex(), 2);
    for (const char* iznos : {"1.000,00", "200,00"}) {
        s.cmbVrstaZarade->setCurrentIndex(s.cmbVrstaZarade->findText("Bruto po satima"));
        oznake(s, "3", "1");
        s.edtIznos->setText(QString::fromLatin1(iznos));
        s.btnDodajStavku->click();
    }
    ASSERT_EQ(s.grdUnos->rowCount(), 2);
    // The hours of the two lines (the lean entry takes no hours of a gross-amount line): 160 and 40.
    referent().Execute("UPDATE PlacaStavke SET BrojSati = CASE RedniBroj WHEN 1 THEN 160 ELSE 40 END WHERE "
                       "ZaglavljeID = '" +
                       Kljuc(s.grdPregled) + "'");
    QString predlozeno;
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<payroll::obracun::TfrmPlaceObracunPreracunPlace&>(d);
        predlozeno = p.edtIznos->text();
        p.edtIznos->setText("dvije tisuće");
        p.btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), "Niste upisali iznos.");
        p.edtIznos->setText("2.000,00");
        p.btnPrikazi->click();
    });
    s.btnUnosPreracunPlace->click();
    EXPECT_EQ(predlozeno, "1,00"); // the employee's one point
    EXPECT_TRUE(seam.shown().size() >= 2);
    EXPECT_TRUE(std::any_of(seam.shown().begin(), seam.shown().end(), [](const auto& m) {
        return m.text.startsWith("Od 1.1.2024 godine preračun plaće nije moguće koristiti");
    }));
    // 2.000,00 over 200 hours: 1.600,00 and 400,00; the points are 2.000,00.
    testsupport::SlikaProzora(s, "place-obracun-stara-forma-preracun.png", QSize(1300, 600));
    EXPECT_EQ(celija(s.grdUnos, 0, 3), "1.600,00");
    EXPECT_EQ(celija(s.grdUnos, 1, 3), "400,00");
    EXPECT_EQ(skalar(referent(),
                     "SELECT BrojBodova::numeric(19, 2)::text || ' ' || BrutoUkupno::numeric(19, 2)::text "
                     "FROM PlacaZaglavlja WHERE ID = '" +
                         Kljuc(s.grdPregled) + "'"),
              "2000.00 2000.00");
    EXPECT_TRUE(s.PreracunPlaceObavljen);
    // An amount the lines cannot hold is refused with the database's reason, and the payroll
    // stays as it was.
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<payroll::obracun::TfrmPlaceObracunPreracunPlace&>(d);
        p.edtIznos->setText("100.000.000.000.000.000,00");
        p.btnPrikazi->click();
    });
    s.btnUnosPreracunPlace->click();
    EXPECT_TRUE(seam.lastText().contains(
        QString::fromUtf8("Neispravan podatak: vrijednost ne odgovara vrsti ili duljini polja")))
        << seam.lastText().toStdString();
    EXPECT_EQ(celija(s.grdUnos, 0, 3), "1.600,00");
    EXPECT_EQ(celija(s.grdUnos, 1, 3), "400,00");
    EXPECT_EQ(skalar(referent(),
                     "SELECT BrojBodova::numeric(19, 2)::text || ' ' || BrutoUkupno::numeric(19, 2)::text "
                     "FROM PlacaZaglavlja WHERE ID = '" +
                         Kljuc(s.grdPregled) + "'"),
              "2000.00 2000.00");

    // The last chosen employee done, "Ispravi" of the review marks the run's employees and opens
    // their payrolls again in turn.
    s.btnUnosIduci->click();
    EXPECT_EQ(seam.lastText(), "Upisali ste podatke za zadnjeg djelatnika.");
    s.btnPregledIspravi->click();
    ASSERT_EQ(s.pcMain->currentIndex(), 4);
    EXPECT_EQ(s.frmIzbor->grdDjelatnici->selectionModel()->selectedRows().size(), 1);
    s.frmIzbor->btnIzborDjelatnikaPotvrdi->click();
    EXPECT_EQ(s.pcMain->currentIndex(), 2);
    EXPECT_EQ(s.grdPregled->rowCount(), 1);
    EXPECT_EQ(s.grdUnos->rowCount(), 2);
}

namespace {

// The find dialog as the user fills it: the column by its title, the value typed, "Pronađi" (and
// "Pronađi idućeg" as often as asked), then "Zatvori"; the messages it showed.
void traziUDijalogu(testsupport::ScriptedDialogs& seam, const QString& stupac, const QString& vrijednost,
                    int jos = 0) {
    seam.onShownDialog([stupac, vrijednost, jos](QDialog& d) {
        auto& t = dynamic_cast<framework::TfrmTrazenje&>(d);
        const int i = t.cmbPodatak->findText(stupac);
        ASSERT_GE(i, 0) << stupac.toStdString();
        t.cmbPodatak->setCurrentIndex(i);
        t.edtVrijednost->setText(vrijednost);
        t.btnPotvrdi->click();
        for (int n = 0; n < jos; ++n)
            t.btnPotvrdi->click();
        t.btnZatvori->click();
    });
}

} // namespace

TEST_F(PlaceTest, TheOlderWindowFindsRunsAndEmployeesAndOffersOnlyTheLockItsRunAllows) {
    const QString ro = tvrtka("Traži stara d.o.o.", "Ilica 196", "60738260126");
    {
        // No run yet: the other tabs are refused, neither lock button is offered.
        payroll::obracun::TfrmPlaceObracun s(nullptr, "Plaće", ro);
        s.show();
        s.pcMain->setCurrentIndex(1);
        EXPECT_EQ(s.pcMain->currentIndex(), 0);
        s.pcMain->setCurrentIndex(2);
        EXPECT_EQ(s.pcMain->currentIndex(), 0);
        EXPECT_FALSE(s.btnZakljucaj->isEnabled());
        EXPECT_FALSE(s.btnOtkljucaj->isEnabled());
    }
    obracun(ro, "2026, 1, 1, '2026-01-31', '2026-02-10'");
    obracun(ro, "2026, 2, 1, '2026-02-28', '2026-03-10'");
    const QString sijecanj =
        id("PlacaObracunParametri", "RadnaOrganizacijaID = '" + ro + "' AND MjesecObracuna = 1");
    const QString veljaca =
        id("PlacaObracunParametri", "RadnaOrganizacijaID = '" + ro + "' AND MjesecObracuna = 2");
    ASSERT_FALSE(sijecanj.isEmpty());
    payroll::obracun::ObracunPlace calc(referent());
    for (const char* prezime : {"Anić", "Babić", "Cvitan"})
        ASSERT_FALSE(calc.DodajDjelatnika(sijecanj, zaposli(ro, QString::fromUtf8(prezime))).isEmpty())
            << calc.Greska().toStdString();
    payroll::obracun::TfrmPlaceObracun s(nullptr, "Plaće", ro);
    s.show();
    // The newest payment first: February's run is current, open, so only "Zaključaj" is offered.
    ASSERT_EQ(s.grdObracuni->rowCount(), 2);
    EXPECT_EQ(Kljuc(s.grdObracuni), veljaca);
    EXPECT_TRUE(s.btnZakljucaj->isEnabled());
    EXPECT_FALSE(s.btnOtkljucaj->isEnabled());
    s.btnZakljucaj->click();
    EXPECT_EQ(stupacObracuna(ro, "PlacaObracunata"), "1");
    EXPECT_FALSE(s.btnZakljucaj->isEnabled());
    EXPECT_TRUE(s.btnOtkljucaj->isEnabled());
    // A run of month 1 is found and becomes the current run; January's is open again.
    traziUDijalogu(seam, "Mjesec", "1");
    s.btnObracuniTrazi->click();
    EXPECT_EQ(Kljuc(s.grdObracuni), sijecanj);
    EXPECT_TRUE(s.btnZakljucaj->isEnabled());
    EXPECT_FALSE(s.btnOtkljucaj->isEnabled());
    // While a new run is entered neither lock is offered; given up, the current run's is.
    s.btnNovi->click();
    EXPECT_FALSE(s.btnZakljucaj->isEnabled());
    EXPECT_FALSE(s.btnOtkljucaj->isEnabled());
    s.btnOdustani->click();
    EXPECT_EQ(s.btnZakljucaj->isEnabled(), !s.btnOtkljucaj->isEnabled());
    // A month with no run: the dialog says so and the current run stays.
    seam.clear();
    const QString prije = Kljuc(s.grdObracuni);
    traziUDijalogu(seam, "Mjesec", "5");
    s.btnObracuniTrazi->click();
    EXPECT_EQ(porukeSa(seam, "Ne postoji stavka pod zadanim uvjetima.").size(), 1);
    EXPECT_EQ(Kljuc(s.grdObracuni), prije);
    // On the review of January's run, "Traži" finds the employee by a part of his name.
    traziUDijalogu(seam, "Mjesec", "1");
    s.btnObracuniTrazi->click();
    ASSERT_EQ(Kljuc(s.grdObracuni), sijecanj);
    s.pcMain->setCurrentIndex(1);
    ASSERT_EQ(s.pcMain->currentIndex(), 1);
    ASSERT_EQ(s.grdPregled->rowCount(), 3);
    ASSERT_EQ(celija(s.grdPregled, 0, 1), QString::fromUtf8("Anić Test"));
    traziUDijalogu(seam, "Djelatnik", QString::fromUtf8("Babić"));
    s.btnStavkeTrazi->click();
    EXPECT_EQ(s.grdPregled->currentRow(), 1);
    EXPECT_EQ(celija(s.grdPregled, s.grdPregled->currentRow(), 1), QString::fromUtf8("Babić Test"));
    // "Test" is in every name: the third press of "Pronađi idućeg" finds no more.
    seam.clear();
    traziUDijalogu(seam, "Djelatnik", "Test", 3);
    s.btnStavkeTrazi->click();
    EXPECT_EQ(porukeSa(seam, "Više nema stavki pod zadanim uvjetima.").size(), 1);
    EXPECT_EQ(celija(s.grdPregled, s.grdPregled->currentRow(), 1), QString::fromUtf8("Cvitan Test"));
}
