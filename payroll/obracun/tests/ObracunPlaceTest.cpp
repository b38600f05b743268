// A payroll run as the payroll clerk makes it: employees with their master data (residence,
// work place, relief factors, contribution and tax groups), put into a run of January 2026 paid
// in February 2026, their gross or agreed net entered, the run calculated; every amount against
// the hand-worked table of rucni_obracun.py (the acts' rules of 2025, decimals rounded half up).
#include "payroll/obracun/ObracunPlace.h"
#include "framework/Guard.h"
#include "framework/Odbijanje.h"
#include "funkcije/PlaceDatumi.h"
#include "masterdata/Modul.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "masterdata/tests/ProzorSubjekta.h"
#include "masterdata/tests/RegistarOpcina.h"
#include "payroll/hr/tests/UpisDjelatnika.h"
#include "payroll/obracun/DokumentObracunaPlace.h"
#include "payroll/obracun/TfrmPlaceKnjizenjePlaca.h"
#include "payroll/parametri/Registri.h"
#include "payroll/parametri/tests/Place.h"
#include "platform/ado/EDatabaseError.h"
#include "testsupport/RazdobljeKnjizenja.h"

#include <QDateEdit>
#include <QScopeGuard>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <optional>

using namespace placetest;
using payroll::obracun::ObracunPlace;

namespace {

QString placa() {
    return id("PlacaVrsteDohotka", "Naziv = 'Plaća'");
}

// The entity of the tests, made once.
QString entitet() {
    static const QString ro =
        skalar(testsupport::connOwner(),
               "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj) VALUES "
               "('Obračun proba d.o.o.', 'Ilica 2', 'Zagreb', '69435151530') RETURNING ID::text");
    return ro;
}

ado::TADOConnection& kadrovska() {
    static bool prava = false;
    if (!prava) {
        prava = true;
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula(QStringLiteral("Kadrovska evidencija"), QString::fromLatin1(o));
    }
    return referent();
}

struct Osoba {
    const char* prezime;
    const char* opcina;
    bool samoPrviStup;
    const char* grupaPoreza;
    const char* faktorDjeca;
};

// The employee's master data entered through the employee record, valid since 2020: his
// residence, the shipped work place "Računovođa" in Zagreb, full time, no points, his relief
// period (the children's factor 0 or that of one child, worked by the record), his contribution
// and tax groups.
QString djelatnik(const Osoba& o) {
    hrtest::NoviDjelatnik n;
    n.prezime = QString::fromUtf8(o.prezime);
    n.radnaOrganizacijaID = entitet();
    n.opcina = QString::fromUtf8(o.opcina);
    n.djeca = QString::fromLatin1(o.faktorDjeca).toDouble() > 0 ? 1 : 0;
    n.grupaDoprinosa = o.samoPrviStup ? QStringLiteral("Radnik - samo I. stup mirovinskog osiguranja")
                                      : QStringLiteral("Radnik - I. i II. stup mirovinskog osiguranja");
    n.grupaPoreza = QString::fromUtf8(o.grupaPoreza);
    ado::TADOConnection& c = kadrovska();
    const QString d = hrtest::upisiDjelatnika(c, n);
    EXPECT_EQ(
        skalar(c, "SELECT coalesce(FaktorDjeca, 0)::numeric(5,2)::text FROM KadrovskaDjelatniciOslobodjenja "
                  "WHERE DjelatnikID = '" +
                      d + "'"),
        QString::number(QString::fromLatin1(o.faktorDjeca).toDouble(), 'f', 2))
        << o.prezime << ": the children's factor of the hand table";
    return d;
}

const char* const kOpci = "Porez na dohodak";

// The hand-worked rows: gross, MIO I base, MIO I, MIO II, health, net, allowance, tax base,
// tax, payout.
struct Red {
    Osoba osoba;
    const char* bruto;
    const char* mio1Osnovica;
    const char* mio1;
    const char* mio2;
    const char* zdravstveno;
    const char* neto;
    const char* odbitak;
    const char* osnovica;
    const char* porez;
    const char* isplata;
};

const Red kSijecanj2026[] = {
    {{"Zagreb970", "Zagreb", false, kOpci, "0"},
     "970.00",
     "805.00",
     "120.75",
     "48.50",
     "160.05",
     "800.75",
     "600.00",
     "200.75",
     "46.17",
     "754.58"},
    {{"Samobor1500", "Samobor", false, kOpci, "0"},
     "1500.00",
     "1500.00",
     "225.00",
     "75.00",
     "247.50",
     "1200.00",
     "600.00",
     "600.00",
     "120.00",
     "1080.00"},
    {{"ZagrebDijete", "Zagreb", false, kOpci, "0.5"},
     "2500.00",
     "2500.00",
     "375.00",
     "125.00",
     "412.50",
     "2000.00",
     "900.00",
     "1100.00",
     "253.00",
     "1747.00"},
    {{"Samobor5600", "Samobor", false, kOpci, "0"},
     "5600.00",
     "5600.00",
     "840.00",
     "280.00",
     "924.00",
     "4480.00",
     "600.00",
     "3880.00",
     "776.00",
     "3704.00"},
    {{"Zagreb7000", "Zagreb", false, kOpci, "0"},
     "7000.00",
     "7000.00",
     "1050.00",
     "350.00",
     "1155.00",
     "5600.00",
     "600.00",
     "5000.00",
     "1150.00",
     "4450.00"},
    {{"Mladi24", "Zagreb", false, "Mladi do 25 godina - oslobođenje 100 %", "0"},
     "1500.00",
     "1500.00",
     "225.00",
     "75.00",
     "247.50",
     "1200.00",
     "600.00",
     "600.00",
     "0.00",
     "1200.00"},
    {{"PrviStup", "Samobor", true, kOpci, "0"},
     "2500.00",
     "2500.00",
     "500.00",
     "0.00",
     "412.50",
     "2000.00",
     "600.00",
     "1400.00",
     "280.00",
     "1720.00"},
    {{"Mladi28", "Zagreb", false, "Mladi od 26 do 30 godina - oslobođenje 50 %", "0"},
     "2500.00",
     "2500.00",
     "375.00",
     "125.00",
     "412.50",
     "2000.00",
     "600.00",
     "1400.00",
     "161.00",
     "1839.00"},
};

QString iznos(const QString& sql) {
    return skalar(referent(), "SELECT (" + sql + ")::numeric(19, 2)::text");
}

QString doprinos(const QString& zaglavlje, const QString& sifre, const char* stupac = "IznosDoprinosa") {
    return iznos(
        "SELECT coalesce(sum(D." + QString::fromLatin1(stupac) +
        "), 0) FROM PlacaDoprinosiPrometna D JOIN PlacaOsnovniDoprinosiStavke V ON V.ID = "
        "D.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi O ON O.ID = V.ZaglavljeID WHERE D.ZaglavljeID "
        "= '" +
        zaglavlje + "' AND O.Sifra IN (" + sifre + ")");
}

QString zaglavlje(const QString& z, const char* stupac) {
    return iznos("SELECT " + QString::fromLatin1(stupac) + " FROM PlacaZaglavlja WHERE ID = '" + z + "'");
}

void provjeri(const QString& z, const Red& r) {
    SCOPED_TRACE(r.osoba.prezime);
    EXPECT_EQ(zaglavlje(z, "BrutoUkupno"), r.bruto);
    EXPECT_EQ(doprinos(z, "'izMIO1s2_punoRV', 'izMIO1_punoRV'", "IznosOsnovice"), r.mio1Osnovica);
    EXPECT_EQ(doprinos(z, "'izMIO1s2_punoRV', 'izMIO1_punoRV'"), r.mio1);
    EXPECT_EQ(doprinos(z, "'izMIO2_punoRV'"), r.mio2);
    EXPECT_EQ(doprinos(z, "'naZDRAVSTVENO'"), r.zdravstveno);
    EXPECT_EQ(doprinos(z, "'naZDRAVSTVENO'", "IznosOsnovice"), r.bruto);
    EXPECT_EQ(zaglavlje(z, "NetoUkupno"), r.neto);
    EXPECT_EQ(zaglavlje(z, "IskoristenoOslobodjenjeIznos"), r.odbitak);
    EXPECT_EQ(zaglavlje(z, "PoreznaOsnovicaIznos"), r.osnovica);
    EXPECT_EQ(zaglavlje(z, "PorezIznos"), r.porez);
    EXPECT_EQ(zaglavlje(z, "PrirezIznos"), "0.00");
    EXPECT_EQ(zaglavlje(z, "IznosIsplataNaRuke"), r.isplata);
    EXPECT_EQ(zaglavlje(z, "IznosObustava"), "0.00");
}

class ObracunPlaceTest : public PlaceTest {
public:
    // The shipped qualification "SSS" with the coefficient 1 and a base written in the registry
    // "Stručne spreme" (a new installation ships them empty); its key.
    QString strucnaSprema() {
        kadrovska();
        otvori("TfrmKadrovskaStrucneSpreme");
        EXPECT_TRUE(forma->qMain->Locate("Oznaka", "SSS"));
        uredi();
        polje("KoeficijentStrucneSpreme", 1);
        polje("OsnovicaStrucneSpreme", 1000);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        return id("KadrovskaStrucneSpreme", "Oznaka = 'SSS'");
    }
    // A field of the entity's payroll page set in its window "Radne organizacije", as the
    // administrator keeps it (the important master data are his).
    void urediEntitet(const char* stupac, const QVariant& vrijednost) {
        std::unique_ptr<masterdata::TfrmRadneOrganizacije> f = masterdatatest::otvoriSubjekt(entitet());
        ASSERT_TRUE(f);
        if (!masterdatatest::upisiPolja(*f, {{QString::fromLatin1(stupac), vrijednost}}))
            FAIL() << seam.lastText().toStdString();
    }
    // A new row of a basic contribution's values typed in the registry "Osnovni doprinosi" as the
    // clerk types it: the newest row's values again, from the date given, with the highest base
    // given.
    void vrijednostiDoprinosa(const char* sifra, const QDate& od, double najvecaOsnovica) {
        // The register opens from the ribbon only for a clerk who also keeps the important data.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        otvori("TfrmKadrovskaOsnovniDoprinosi");
        ASSERT_TRUE(forma->qMain->Locate("Sifra", sifra));
        ado::TADOQuery& v = *forma->qStavke;
        v.First();
        QList<QPair<QString, QVariant>> red;
        for (int i = 0; i < v.FieldCount(); ++i) {
            const ado::TField& p = v.Fields(i);
            if (p.FieldKind() == ado::fkData && p.FieldName().compare("ID", Qt::CaseInsensitive) != 0 &&
                p.FieldName().compare("ZaglavljeID", Qt::CaseInsensitive) != 0)
                red << qMakePair(p.FieldName(), p.Value());
        }
        v.Append();
        for (const auto& [stupac, vrijednost] : red)
            v.FieldByName(stupac).SetValue(vrijednost);
        v.FieldByName("VaziOdDatuma").SetValue(QDateTime(od, QTime()));
        v.FieldByName("NajvecaOsnovica").SetAsFloat(najvecaOsnovica);
        framework::Guard([&] { v.Post(); });
        ASSERT_EQ(v.State(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
    }
    // A wage kind of the unit named, with contributions and tax, entered in the wage-kind
    // registry (once).
    QString vrstaZarade(const QString& naziv, const QString& jedinica,
                        const QList<QPair<QString, QVariant>>& ostalo = {}) {
        const QString postoji = id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
        if (!postoji.isEmpty())
            return postoji;
        otvori("TfrmPlaceVrsteZarada");
        novi();
        polje("Naziv", naziv);
        polje("JMZaradaID", id("PlacaJMZarada", "Naziv = '" + jedinica + "'"));
        polje("NaloziVrstaOsobnogPrimanjaID", id("NaloziVrsteOsobnihPrimanja", "Oznaka = '100'"));
        polje("RedovanRad", true);
        polje("ObracunDoprinosa", true);
        polje("ObracunPoreza", true);
        polje("KoeficijentVrsteZarada", 1);
        for (const auto& p : ostalo)
            polje(p.first, p.second);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        return id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
    }
    // The employees' status "Volonter", for a fixed term, typed in the registry "Statusi
    // djelatnika" (once); its key.
    QString statusVolontera() {
        const QString postoji = id("KadrovskaStatusiDjelatnika", "Naziv = 'Volonter'");
        if (!postoji.isEmpty())
            return postoji;
        kadrovska();
        otvori("TfrmKadrovskaStatusi");
        novi();
        polje("Naziv", "Volonter");
        polje("RadNaOdredjeno", true);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        return id("KadrovskaStatusiDjelatnika", "Naziv = 'Volonter'");
    }
    // A creditor typed in the registry "Kreditori" (once); its key.
    QString kreditor(const QString& naziv) {
        const QString postoji = id("PlacaKreditori", "Naziv = '" + naziv + "'");
        if (!postoji.isEmpty())
            return postoji;
        otvori("TfrmKadrovskaKreditori");
        novi();
        polje("Naziv", naziv);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        return id("PlacaKreditori", "Naziv = '" + naziv + "'");
    }
    // The registry "Obustave" as the ribbon opens it with the tests' entity chosen in the main
    // window, narrowed to the creditor's deductions (the creditor typed in first when new).
    void obustave(const QString& nazivKreditora) {
        kreditor(nazivKreditora);
        zatvori();
        framework::FormRegistry r;
        payroll::parametri::RegistrirajRegistre(r, &entitet);
        framework::FormArgs a;
        a.Modul = QStringLiteral("Plaće");
        forma = dynamic_cast<masterdata::TfrmSifarnik*>(
            r.create(QStringLiteral("TfrmPlaceObustave"), nullptr, a));
        ASSERT_NE(forma, nullptr);
        forma->show();
        auto* registar = dynamic_cast<payroll::parametri::TfrmPlaceRegistar*>(forma);
        ASSERT_NE(registar, nullptr);
        registar->cmbFilter->setCurrentIndex(registar->cmbFilter->findText(nazivKreditora));
        ASSERT_EQ(registar->OdabraniFilter().remove('{').remove('}').toLower(), kreditor(nazivKreditora));
    }
    // A deduction of the creditor typed in the registry "Obustave" with its percentage of the
    // net; the registry stays open on it for its lines. Its key.
    QString obustava(const QString& nazivKreditora, const QString& naziv, int postotakNaNeto) {
        obustave(nazivKreditora);
        if (!forma)
            return {};
        novi();
        polje("Naziv", naziv);
        polje("PostotakNaNeto", postotakNaNeto);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        return forma->qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
    }
    // The navigator of the open deduction's lines on its page "Djelatnici".
    framework::TDBNavigator* navigatorLinija() {
        for (auto* n : forma->findChildren<framework::TDBNavigator*>())
            if (n->DataSource() == forma->dsStavke)
                return n;
        ADD_FAILURE() << "the deductions' registry has no navigator of lines";
        return nullptr;
    }
    // The employee's active line of the open deduction from 1 January 2026, added on its page
    // "Djelatnici" after "Izmijeni" with the amounts given, the deduction saved; its key.
    QString linijaObustave(const QString& djelatnik, const QList<QPair<QString, QVariant>>& iznosi = {}) {
        framework::TDBNavigator* n = navigatorLinija();
        if (!n)
            return {};
        uredi();
        ado::TADOQuery& st = *forma->qStavke;
        n->Button(framework::nbInsert)->click();
        EXPECT_EQ(st.State(), ado::dsInsert) << seam.lastText().toStdString();
        st.FieldByName("DjelatnikID").SetAsString(djelatnik);
        st.FieldByName("Datum").SetValue(dan(2026, 1, 1));
        st.FieldByName("ObustavaAktivna").SetAsInteger(1);
        for (const auto& [stupac, vrijednost] : iznosi)
            st.FieldByName(stupac).SetValue(vrijednost);
        n->Button(framework::nbPost)->click();
        EXPECT_EQ(st.State(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString kljuc = st.FieldByName("ID").AsString().remove('{').remove('}').toLower();
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        return kljuc;
    }
    // The amounts of a line paid off in instalments: the total, the first and the other
    // instalments, nothing paid before, the balance going down with each.
    static QList<QPair<QString, QVariant>> uRatama(int ukupno, int prvaRata, int ostalaRata) {
        return {{"UkupanIznos", ukupno},
                {"IznosPrveRate", prvaRata},
                {"IznosOstaleRate", ostalaRata},
                {"DonosSaldaKredita", 0},
                {"SaldoSeSmanjuje", 1}};
    }
    // A run of the entity for the month, entered in the run registry as the payroll clerk does:
    // calculated on the month's last day, paid on the day given, processing deductions or not.
    QString obracun(int godina, int mjesec, const QString& isplata, int obustave = 0,
                    const QList<QPair<QString, QVariant>>& ostalo = {}) {
        zatvori();
        auto* f = new payroll::parametri::TfrmPlaceObracunParametri(nullptr, "Plaće", entitet());
        f->RunCreate();
        f->show();
        forma = f;
        novi();
        EXPECT_EQ(stanje(), ado::dsInsert);
        const QDate dan = QDate(godina, mjesec, 1).addMonths(1).addDays(-1);
        polje("DatumObracuna", QDateTime(dan, QTime()));
        f->btnPridruziClick();
        polje("DatumIsplate", QDateTime(QDate::fromString(isplata, Qt::ISODate), QTime()));
        polje("MjesecnaSatnica", 176);
        polje("VrijednostBoda", 1);
        polje("ObradaObustava", obustave);
        for (const auto& p : ostalo)
            polje(p.first, p.second);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString id = forma->qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
        zatvori();
        return id;
    }
    // A run of January 2026 of the employees of the table, each with his gross on one line.
    QStringList napraviSijecanj() {
        run = obracun(2026, 1, "2026-02-10");
        const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
        QStringList z;
        for (const Red& r : kSijecanj2026) {
            const QString h = calc.DodajDjelatnika(run, djelatnik(r.osoba));
            EXPECT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
            stavke << calc.DodajStavku(h, bruto, QString::fromLatin1(r.bruto));
            z << h;
        }
        return z;
    }
    // Every stored amount of the run's payrolls but the one given, as one text.
    QString ostali(const QString& osim) {
        return skalar(referent(),
                      "SELECT string_agg(t, '|' ORDER BY t) FROM (SELECT Z::text AS t FROM PlacaZaglavlja Z "
                      "WHERE Z.ObracunID = '" +
                          run + "' AND Z.ID <> '" + osim +
                          "' UNION ALL SELECT S::text FROM PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = "
                          "S.ZaglavljeID WHERE Z.ObracunID = '" +
                          run + "' AND Z.ID <> '" + osim +
                          "' UNION ALL SELECT D::text FROM PlacaDoprinosiPrometna D JOIN PlacaZaglavlja Z "
                          "ON Z.ID = D.ZaglavljeID WHERE Z.ObracunID = '" +
                          run + "' AND Z.ID <> '" + osim + "') x");
    }

    ObracunPlace calc{referent()};
    QString run;
    QStringList stavke;
};

} // namespace

TEST_F(ObracunPlaceTest, JanuaryRunOfEightEmployeesEqualsTheHandTable) {
    const QStringList z = napraviSijecanj();
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    for (int i = 0; i < z.size(); ++i)
        provjeri(z[i], kSijecanj2026[i]);
    // The low wage's first-pillar base was reduced by the band: the header keeps the bases.
    EXPECT_EQ(zaglavlje(z[0], "MIO1BrutoOsnovica"), "970.00");
    EXPECT_EQ(zaglavlje(z[0], "MIO1OsnovicaSaPravomNaUmanjenje"), "805.00");
    EXPECT_EQ(zaglavlje(z[0], "MIO1IznosUmanjenja"), "165.00");
    // The run's sums are the sums of the table's rows.
    const payroll::obracun::Sume s = calc.SumeObracuna(run);
    EXPECT_EQ(s.value("broj"), "8");
    EXPECT_EQ(s.value("brutoukupno"), "24070.00");
    EXPECT_EQ(s.value("netoukupno"), "19280.75");
    EXPECT_EQ(s.value("poreziznos"), "2786.17");
    EXPECT_EQ(s.value("iznosisplatanaruke"), "16494.58");
    EXPECT_EQ(s.value("doprinosiiz"), "4789.25");
    EXPECT_EQ(s.value("doprinosina"), "3971.55");
    // Calculated again, nothing changes and nothing is doubled.
    ASSERT_TRUE(calc.Izracunaj(run));
    for (int i = 0; i < z.size(); ++i)
        provjeri(z[i], kSijecanj2026[i]);
    EXPECT_EQ(
        skalar(referent(), "SELECT count(*) FROM PlacaDoprinosiPrometna D JOIN PlacaZaglavlja Z ON Z.ID = "
                           "D.ZaglavljeID WHERE Z.ObracunID = '" +
                               run + "'"),
        "23");
    // An employee put into the run twice keeps his one payroll.
    EXPECT_EQ(calc.DodajDjelatnika(
                  run, skalar(referent(),
                              "SELECT DjelatnikID::text FROM PlacaZaglavlja WHERE ID = '" + z[1] + "'")),
              z[1]);
}

// One payroll of the run cannot be calculated (its two lines of 600.000.000.000.000,00 each add
// up to a gross the payroll cannot hold): the run is refused with the database's reason, and no
// payroll of it is written, neither the ones before that employee nor the ones after.
TEST_F(ObracunPlaceTest, ARunWithAnEmployeeWhoseCalculationFailsIsRefusedAndWritesNothing) {
    const QStringList z = napraviSijecanj();
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    ASSERT_TRUE(calc.PromijeniStavku(stavke[0], "1500.00"));
    ASSERT_TRUE(calc.PromijeniStavku(stavke[7], "1500.00"));
    const QString a = calc.DodajStavku(z[3], bruto, "600000000000000.00");
    const QString b = calc.DodajStavku(z[3], bruto, "600000000000000.00");
    const QString prije = ostali(QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(calc.Izracunaj(run));
    EXPECT_TRUE(calc.Greska().contains(
        QString::fromUtf8("Neispravan podatak: vrijednost ne odgovara vrsti ili duljini polja")))
        << calc.Greska().toStdString();
    EXPECT_EQ(ostali(QStringLiteral("00000000-0000-0000-0000-000000000000")), prije);
    for (int i = 0; i < z.size(); ++i)
        provjeri(z[i], kSijecanj2026[i]);
    // Without the failing lines the same run is calculated, the changed grosses included.
    ASSERT_TRUE(calc.ObrisiStavku(z[3], a));
    ASSERT_TRUE(calc.ObrisiStavku(z[3], b));
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    EXPECT_EQ(zaglavlje(z[0], "BrutoUkupno"), "1500.00");
    EXPECT_EQ(zaglavlje(z[7], "BrutoUkupno"), "1500.00");
    for (int i = 1; i < z.size() - 1; ++i)
        provjeri(z[i], kSijecanj2026[i]);
}

TEST_F(ObracunPlaceTest, AnAgreedNetGivesTheGrossADecimalSearchFinds) {
    run = obracun(2026, 1, "2026-02-10");
    const QString neto = vrstaZarade("Plaća u neto iznosu", "Iznos neto");
    const struct {
        const char* neto;
        const char* bruto;
    } slucajevi[] = {{"1234.57", "1543.21"},
                     {"2000.00", "2500.00"},
                     // 6.028,57 / 0,8 = 7.535,71: 15 % 1.130,36 and 5 % 376,79 give 6.028,56; the
                     // next cent 7.535,72 gives 1.130,36 and 376,79 again, net 6.028,57.
                     {"6028.57", "7535.72"},
                     // 1.500,03 / 0,8 = 1.875,04 (15 % 281,26, 5 % 93,75): net 1.500,03 already, so
                     // it stays, though the cent below, 1.875,03 (281,25 and 93,75), gives it too.
                     {"1500.03", "1875.04"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.neto);
        const QString h = calc.DodajDjelatnika(run, djelatnik({"Neto", "Samobor", false, kOpci, "0"}));
        calc.DodajStavku(h, neto, QString::fromLatin1(s.neto));
        ASSERT_TRUE(calc.Izracunaj(run, h));
        EXPECT_EQ(zaglavlje(h, "BrutoUkupno"), s.bruto);
        EXPECT_EQ(zaglavlje(h, "NetoUkupno"), s.neto);
    }
}

TEST_F(ObracunPlaceTest, RecalculatingOneEmployeeChangesOnlyHisRows) {
    const QStringList z = napraviSijecanj();
    ASSERT_TRUE(calc.Izracunaj(run));
    const QString prije = ostali(z[1]);
    ASSERT_TRUE(calc.PromijeniStavku(stavke[1], "1600.00"));
    ASSERT_TRUE(calc.Izracunaj(run, z[1]));
    EXPECT_EQ(ostali(z[1]), prije);
    provjeri(z[1], {{"Samobor1600", "Samobor", false, kOpci, "0"},
                    "1600.00",
                    "1600.00",
                    "240.00",
                    "80.00",
                    "264.00",
                    "1280.00",
                    "600.00",
                    "680.00",
                    "136.00",
                    "1144.00"});
    // A payroll of another run is refused.
    const QString drugi = obracun(2026, 1, "2026-02-10");
    EXPECT_FALSE(calc.Izracunaj(drugi, z[1]));
    EXPECT_EQ(calc.Greska(), "Djelatnik nije u ovom obračunu.");
}

TEST_F(ObracunPlaceTest, ASecondUserIsRefusedWhileTheRunIsCalculatedAndAClosedRunIsNotRecalculated) {
    const QStringList z = napraviSijecanj();
    ASSERT_TRUE(calc.Izracunaj(run));
    ASSERT_TRUE(calc.PromijeniStavku(stavke[0], "1500.00"));
    std::unique_ptr<ado::TADOConnection> drugi = testsupport::newConnection();
    drugi->BeginTrans();
    drugi->ExecuteScalar("SELECT ID FROM PlacaObracunParametri WHERE ID = '" + run + "' FOR UPDATE");
    EXPECT_FALSE(calc.Izracunaj(run));
    EXPECT_EQ(calc.Greska(), payroll::obracun::PorukaObracunURadu());
    EXPECT_EQ(zaglavlje(z[0], "BrutoUkupno"), "970.00");
    drugi->RollbackTrans();
    ASSERT_TRUE(calc.Izracunaj(run));
    EXPECT_EQ(zaglavlje(z[0], "BrutoUkupno"), "1500.00");

    payroll::obracun::DokumentObracunaPlace obracuni(referent(), entitet());
    ASSERT_EQ(obracuni.Zakljucaj(run, true).poruka.toStdString(), "");
    ASSERT_TRUE(calc.PromijeniStavku(stavke[0], "970.00"));
    EXPECT_FALSE(calc.Izracunaj(run));
    EXPECT_EQ(calc.Greska(), payroll::obracun::PorukaZakljucanObracun());
    EXPECT_EQ(zaglavlje(z[0], "BrutoUkupno"), "1500.00");
    EXPECT_TRUE(calc.DodajDjelatnika(run, djelatnik({"Kasni", "Samobor", false, kOpci, "0"})).isEmpty());
}

TEST_F(ObracunPlaceTest, ARunOf2024ComputesWithThe2024Rows) {
    run = obracun(2024, 1, "2024-01-31");
    const QString h = calc.DodajDjelatnika(run, djelatnik({"Samobor2024", "Samobor", false, kOpci, "0"}));
    calc.DodajStavku(h, vrstaZarade("Plaća u bruto iznosu", "Iznos bruto"), "7000.00");
    ASSERT_TRUE(calc.Izracunaj(run));
    provjeri(h, {{"Samobor2024", "Samobor", false, kOpci, "0"},
                 "7000.00",
                 "7000.00",
                 "1050.00",
                 "350.00",
                 "1155.00",
                 "5600.00",
                 "560.00",
                 "5040.00",
                 "1092.00",
                 "4508.00"});
}

// The older window's recalculation of a payroll paid in 2023 from its payout: the tax row of
// 2023 (530,90 free, 20 %), the municipality's surtax (12 %) and the contributions of 2023 (20 %
// out of the pay), not the bands of 2024 on; the payroll then pays the amount asked.
TEST_F(ObracunPlaceTest, ARecalculationFromAPayoutOf2023TakesTheTaxRowAndTheSurtax) {
    // "Bodovi su iznos za isplatu za preračun".
    urediEntitet("PlaceBodoviSuZaIsplatu", 1);
    const auto vrati = qScopeGuard([this] {
        urediEntitet("PlaceBodoviSuZaIsplatu", 0);
        testsupport::connOwner().Execute("DELETE FROM OpcinePrirez WHERE VaziOdDatuma = '2023-01-01' AND "
                                         "OpcinaID = (SELECT ID FROM Opcine WHERE Naziv = 'Bjelovar')");
    });
    // Bjelovar's surtax of 2023 entered as a line of the municipalities' register by the
    // administrator.
    masterdatatest::stopePrireza("Bjelovar", {{QDate(2023, 1, 1), 12}});
    run = obracun(2023, 6, "2023-07-10");
    const QString h = calc.DodajDjelatnika(run, djelatnik({"Bjelovar2023", "Bjelovar", false, kOpci, "0"}));
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    const QString stavka = calc.DodajStavku(
        h, vrstaZarade("Bruto po satima", "Iznos bruto", {{"UlaziUSatnicu", true}}), "1000.00",
        {{},
         {},
         id("PlacaOznakeMjesecaUOsiguranju", "Oznaka = '3'"),
         id("PlacaNaciniIsplate", "Oznaka = '1'")});
    ASSERT_TRUE(calc.PromijeniPolje(run, h, stavka, "BrojSati", "160")) << calc.Greska().toStdString();
    EXPECT_EQ(skalar(referent(),
                     "SELECT PrirezPostotak::numeric(9, 2)::text FROM PlacaZaglavlja WHERE ID = '" + h + "'"),
              "12.00");
    // By hand: 1.500,00 paid is 530,90 + 969,10 / (1 - 1,12 x 0,20) = 1.779,74 net, the gross
    // 1.779,74 / 0,80 = 2.224,675: rounded up, 2.224,68 would give back 1.779,75 once each
    // contribution is rounded, the cent below, 2.224,67, gives 1.779,74 exactly. Back: pension
    // 333,70 + 111,23, income 1.779,74, tax (1.779,74 - 530,90) x 20 % = 249,77, surtax 12 % of it
    // 29,97, paid 1.500,00. The bands of 2024 on would give 530,00 + 970,00 / 0,8 = 1.742,50 net.
    bool bezSati = true;
    ASSERT_TRUE(calc.Preracunaj(run, h, 1500, bezSati)) << calc.Greska().toStdString();
    EXPECT_FALSE(bezSati);
    EXPECT_EQ(skalar(referent(), "SELECT BrutoOsnovica::numeric(19, 2)::text FROM PlacaStavke WHERE ID = '" +
                                     stavka + "'"),
              "2224.67");
    EXPECT_EQ(
        skalar(referent(), "SELECT concat_ws(' ', BrutoUkupno::numeric(19, 2), NetoUkupno::numeric(19, 2), "
                           "PorezIznos::numeric(19, 2), PrirezIznos::numeric(19, 2), "
                           "IznosIsplataNaRuke::numeric(19, 2)) FROM PlacaZaglavlja WHERE ID = '" +
                               h + "'"),
        "2224.67 1779.74 249.77 29.97 1500.00");
}

// Deductions: a percentage of the net, and instalments of a deduction with a balance (the first
// instalment, then the rest of the balance when it is below the instalment); the payout on hand
// is not reduced by them, their sum is the payroll's deductions.
TEST_F(ObracunPlaceTest, DeductionsByPercentageAndByInstalmentsUpToTheBalance) {
    const QString d = djelatnik({"Obustave", "Samobor", false, kOpci, "0"});
    obustava("Banka", "Sindikat", 10);
    linijaObustave(d, uRatama(0, 0, 0));
    obustava("Banka", "Kredit", 0);
    linijaObustave(d, uRatama(100, 60, 60));
    zatvori();
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const QString iznosi =
        "SELECT string_agg(R.Iznos::numeric(19, 2)::text, ' ' ORDER BY O.Naziv) FROM "
        "PlacaObustavePrometna R JOIN PlacaDjelatnikObustave J ON J.ID = R.DjelatnikObustaveID JOIN "
        "PlacaObustave O ON O.ID = J.ZaglavljeID WHERE R.ZaglavljeID = '%1'";

    run = obracun(2026, 1, "2026-02-10", 1);
    const QString h1 = calc.DodajDjelatnika(run, d);
    calc.DodajStavku(h1, bruto, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run));
    EXPECT_EQ(skalar(referent(), QString(iznosi).arg(h1)), "60.00 120.00");
    EXPECT_EQ(zaglavlje(h1, "IznosObustava"), "180.00");
    EXPECT_EQ(zaglavlje(h1, "IznosIsplataNaRuke"), "1080.00");
    // Calculated again, the first instalment stays the first.
    ASSERT_TRUE(calc.Izracunaj(run));
    EXPECT_EQ(skalar(referent(), QString(iznosi).arg(h1)), "60.00 120.00");

    const QString run2 = obracun(2026, 2, "2026-03-10", 1);
    const QString h2 = calc.DodajDjelatnika(run2, d);
    calc.DodajStavku(h2, bruto, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run2));
    EXPECT_EQ(skalar(referent(), QString(iznosi).arg(h2)), "40.00 120.00");
    // A run that does not process deductions takes none.
    const QString run3 = obracun(2026, 3, "2026-04-10", 0);
    const QString h3 = calc.DodajDjelatnika(run3, d);
    calc.DodajStavku(h3, bruto, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run3));
    EXPECT_EQ(skalar(referent(), QString(iznosi).arg(h3)), "0.00 0.00");
    EXPECT_EQ(zaglavlje(h3, "IznosObustava"), "0.00");
}

// A loan of 200,00 paid 80,00 first and 60,00 after: an advance run that processes no deductions
// comes first and leaves its row at 0,00, so the January payroll still takes the first instalment
// (again when calculated anew); February takes 60,00, March the 60,00 left, April nothing.
TEST_F(ObracunPlaceTest, TheFirstInstalmentIsTheFirstPaidOneAfterAnAdvanceWithoutDeductions) {
    const QString d = djelatnik({"PrvaRata", "Samobor", false, kOpci, "0"});
    obustava("Banka rate", "Kredit u ratama", 0);
    const QString linija = linijaObustave(d, uRatama(200, 80, 60));
    zatvori();
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const auto rata = [&](const QString& z) {
        return skalar(referent(), "SELECT string_agg(Iznos::numeric(19, 2)::text, ' ') FROM "
                                  "PlacaObustavePrometna WHERE ZaglavljeID = '" +
                                      z + "' AND DjelatnikObustaveID = '" + linija + "'");
    };
    const QString akontacija = obracun(2026, 1, "2026-01-20", 0, {{"IsplataAkontacije", 1}});
    const QString ha = calc.DodajDjelatnika(akontacija, d);
    calc.DodajStavku(ha, bruto, "500.00");
    ASSERT_TRUE(calc.Izracunaj(akontacija)) << calc.Greska().toStdString();
    EXPECT_EQ(rata(ha), "0.00");

    const struct {
        int mjesec;
        const char* rata;
    } mjeseci[] = {{1, "80.00"}, {2, "60.00"}, {3, "60.00"}, {4, "0.00"}};
    for (const auto& m : mjeseci) {
        SCOPED_TRACE(m.mjesec);
        const QString r = obracun(2026, m.mjesec, QDate(2026, m.mjesec + 1, 10).toString(Qt::ISODate), 1);
        const QString h = calc.DodajDjelatnika(r, d);
        calc.DodajStavku(h, bruto, "1500.00");
        ASSERT_TRUE(calc.Izracunaj(r)) << calc.Greska().toStdString();
        EXPECT_EQ(rata(h), m.rata);
        EXPECT_EQ(zaglavlje(h, "IznosObustava"), m.rata);
        ASSERT_TRUE(calc.Izracunaj(r)) << calc.Greska().toStdString();
        EXPECT_EQ(rata(h), m.rata);
    }
}

// A second payroll paid in the same month: the first-pillar band is measured on the month's
// gross and the tax on the month's income, less what the first payroll took.
TEST_F(ObracunPlaceTest, ASecondPayrollOfTheMonthIsTaxedOverTheMonth) {
    const QString d = djelatnik({"DvaPuta", "Samobor", false, kOpci, "0"});
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    run = obracun(2026, 1, "2026-02-10");
    const QString h1 = calc.DodajDjelatnika(run, d);
    calc.DodajStavku(h1, bruto, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run));
    const QString run2 = obracun(2026, 1, "2026-02-20");
    const QString h2 = calc.DodajDjelatnika(run2, d);
    calc.DodajStavku(h2, bruto, "1000.00");
    ASSERT_TRUE(calc.Izracunaj(run2));
    provjeri(h2, {{"DvaPuta", "Samobor", false, kOpci, "0"},
                  "1000.00",
                  "1000.00",
                  "150.00",
                  "50.00",
                  "165.00",
                  "800.00",
                  "0.00",
                  "800.00",
                  "160.00",
                  "640.00"});
    EXPECT_EQ(doprinos(h2, "'izMIO1s2_punoRV'", "BrutoOsnovica"), "2500.00");
}

// The municipality's own rates as a new installation ships them, by the payment day: Rijeka
// 22 % and 32 % in 2025, 20 % and 25 % from 1.1.2026 (the tax administration's table of
// 18.12.2025), both to the monthly limit of 5.000,00; the general rates 20 % and 30 % would give
// 200,00 and 1.240,00. By hand (pension 15 % + 5 %, personal allowance 600,00):
//
//   paid        gross     contrib.  net       base      tax                                payout
//   31.03.2025  2.000,00  400,00    1.600,00  1.000,00  1.000 x 22 % = 220,00              1.380,00
//   31.01.2026  8.000,00  1.600,00  6.400,00  5.800,00  5.000 x 20 % + 800 x 25 % = 1.200  5.200,00
TEST_F(ObracunPlaceTest, ARijekaEmployeeIsTaxedByRijekasShippedRatesOfThePaymentYear) {
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const struct {
        const char* prezime;
        int godina;
        int mjesec;
        const char* isplata;
        const char* iznos;
        const char* stope;
        const char* porez;
        const char* naRuke;
    } slucajevi[] = {{"Rijeka2025", 2025, 3, "2025-03-31", "2000.00", "22.00 32.00", "220.00", "1380.00"},
                     {"Rijeka2026", 2026, 1, "2026-01-31", "8000.00", "20.00 25.00", "1200.00", "5200.00"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prezime);
        const QString d = djelatnik({c.prezime, "Rijeka", false, kOpci, "0"});
        run = obracun(c.godina, c.mjesec, QString::fromLatin1(c.isplata));
        const QString h = calc.DodajDjelatnika(run, d);
        calc.DodajStavku(h, bruto, QString::fromLatin1(c.iznos));
        ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
        EXPECT_EQ(skalar(referent(), "SELECT concat_ws(' ', PZ_PrvaPoreznaStopa::numeric(9, 2), "
                                     "PZ_DrugaPoreznaStopa::numeric(9, 2)) FROM PlacaZaglavlja WHERE ID = '" +
                                         h + "'"),
                  c.stope);
        EXPECT_EQ(zaglavlje(h, "PorezIznos"), c.porez);
        EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), c.naRuke);
        EXPECT_TRUE(calc.OpceStopeObracuna(run).isEmpty());
    }
}

// A municipality without rates of its own for the payment year (Samobor ships none) takes the
// tax row's general rates, and the run says so by the employee: the notice the window shows and
// its review lists.
TEST_F(ObracunPlaceTest, AMunicipalityWithoutRatesForTheYearIsNamedWithTheRatesApplied) {
    const QString samobor = djelatnik({"BezStopa", "Samobor", false, kOpci, "0"});
    const QString zagreb = djelatnik({"SaStopama", "Zagreb", false, kOpci, "0"});
    run = obracun(2026, 1, "2026-02-10");
    const QString hs = calc.DodajDjelatnika(run, samobor);
    const QString hz = calc.DodajDjelatnika(run, zagreb);
    const QList<payroll::obracun::OpceStope> opce = calc.OpceStopeObracuna(run);
    ASSERT_EQ(opce.size(), 1);
    EXPECT_EQ(opce[0].zaglavljeID, hs);
    EXPECT_EQ(opce[0].djelatnik, "BezStopa Test");
    EXPECT_EQ(opce[0].Napomena(), "za općinu Samobor nema stopa za 2026.: primijenjene su stope 20 % i 30 %");
    EXPECT_TRUE(calc.OpceStopeObracuna(run, {hz}).isEmpty());
    EXPECT_EQ(calc.OpceStopeObracuna(run, {hs}).size(), 1);
}

// The young workers' relief is a share of the tax on the part of the month's base up to the
// lower rate's limit, at the municipality's lower rate: Zagreb 23 % to 5.000,00, 33 % above. By
// hand (2026: pension 20 % of the gross, personal allowance 600,00):
//
//   age  gross     net       base      tax before relief                  relief            tax
//   24   8.000,00  6.400,00  5.800,00  5.000 x 23 % + 800 x 33 % = 1.414  100 % of 1.150   264,00
//   28   9.000,00  7.200,00  6.600,00  1.150 + 1.600 x 33 % = 1.678       50 % of 1.150     1.103,00
//
// The 24-year-old paid twice in the month, 5.000,00 and 3.000,00 gross: the first payroll's base
// 3.400,00 is all at the lower rate (782,00 forgiven, tax 0,00); over the month the base is
// 5.800,00, so the second pays 264,00 and is forgiven 1.150,00 - 782,00 = 368,00.
TEST_F(ObracunPlaceTest, TheYoungWorkersReliefIsAShareOfTheTaxAtTheMunicipalitysLowerRate) {
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const char* const do25 = "Mladi do 25 godina - oslobođenje 100 %";
    const char* const do30 = "Mladi od 26 do 30 godina - oslobođenje 50 %";
    run = obracun(2026, 1, "2026-02-10");
    const struct {
        const char* prezime;
        const char* grupa;
        const char* iznos;
        const char* porez;
        const char* umanjenje;
        const char* naRuke;
    } slucajevi[] = {{"Mladi24Zg", do25, "8000.00", "264.00", "1150.00", "6136.00"},
                     {"Mladi28Zg", do30, "9000.00", "1103.00", "575.00", "6097.00"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prezime);
        const QString h = calc.DodajDjelatnika(run, djelatnik({c.prezime, "Zagreb", false, c.grupa, "0"}));
        calc.DodajStavku(h, bruto, QString::fromLatin1(c.iznos));
        ASSERT_TRUE(calc.Izracunaj(run, h)) << calc.Greska().toStdString();
        EXPECT_EQ(zaglavlje(h, "PorezIznos"), c.porez);
        EXPECT_EQ(zaglavlje(h, "IznosUmanjenjaPorezaZaMlade"), c.umanjenje);
        EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), c.naRuke);
    }
    const QString d = djelatnik({"Mladi24DvaPuta", "Zagreb", false, do25, "0"});
    const QString h1 = calc.DodajDjelatnika(run, d);
    calc.DodajStavku(h1, bruto, "5000.00");
    ASSERT_TRUE(calc.Izracunaj(run, h1));
    EXPECT_EQ(zaglavlje(h1, "PorezIznos"), "0.00");
    EXPECT_EQ(zaglavlje(h1, "IznosUmanjenjaPorezaZaMlade"), "782.00");
    const QString run2 = obracun(2026, 1, "2026-02-20");
    const QString h2 = calc.DodajDjelatnika(run2, d);
    calc.DodajStavku(h2, bruto, "3000.00");
    ASSERT_TRUE(calc.Izracunaj(run2));
    EXPECT_EQ(zaglavlje(h2, "PoreznaOsnovicaIznos"), "2400.00");
    EXPECT_EQ(zaglavlje(h2, "PorezIznos"), "264.00");
    EXPECT_EQ(zaglavlje(h2, "IznosUmanjenjaPorezaZaMlade"), "368.00");
}

// The young workers' relief of 2023, before the municipalities' own rates: the tax on the part of
// the month's base up to the lower rate's limit of 3.981,69 is forgiven (in full up to 25 years,
// by half from 26 to 30), the part above it pays 30 %. Samobor had no surtax. By hand (2023:
// pension 20 % of the gross, personal allowance 530,90):
//
//   age  gross     net       base      tax                                              payout
//   24   8.000,00  6.400,00  5.869,10  3.981,69 x 0 % + 1.887,41 x 30 % = 566,22          5.833,78
//   28   8.000,00  6.400,00  5.869,10  3.981,69 x 10 % + 1.887,41 x 30 % = 398,17 + 566,22  5.435,61
//                                      = 964,39
//
// (The relief forgiving the higher rate as well would give 0,00 and 681,28.)
TEST_F(ObracunPlaceTest, TheYoungWorkersReliefOf2023ForgaveOnlyTheTaxAtTheLowerRate) {
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    run = obracun(2023, 6, "2023-07-10");
    const struct {
        const char* prezime;
        const char* grupa;
        const char* porez;
        const char* naRuke;
    } slucajevi[] = {{"Mladi24_2023", "Mladi do 25 godina - oslobođenje 100 %", "566.22", "5833.78"},
                     {"Mladi28_2023", "Mladi od 26 do 30 godina - oslobođenje 50 %", "964.39", "5435.61"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prezime);
        const QString h = calc.DodajDjelatnika(run, djelatnik({c.prezime, "Samobor", false, c.grupa, "0"}));
        ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
        calc.DodajStavku(h, bruto, "8000.00");
        ASSERT_TRUE(calc.Izracunaj(run, h)) << calc.Greska().toStdString();
        EXPECT_EQ(zaglavlje(h, "PoreznaOsnovicaIznos"), "5869.10");
        EXPECT_EQ(zaglavlje(h, "PorezIznos"), c.porez);
        EXPECT_EQ(zaglavlje(h, "PrirezIznos"), "0.00");
        EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), c.naRuke);
    }
}

// A payout typed for a young worker is turned into the net his relief gives: the first rate at
// the share his tax row keeps (Zagreb's 23 % forgiven in full up to 25 years, at half from 26 to
// 30), the second rate whole. By hand: 4.000,00 paid up to 25 years is a base of 3.400,00 all at
// the lower rate, so no tax, net 4.000,00; 6.097,00 paid at 28 years is the net N with
// N - 575,00 - 33 % x (N - 5.600,00) = 6.097,00, N = 4.824,00 / 0,67 = 7.200,00 (the 9.000,00
// gross of the case above).
TEST_F(ObracunPlaceTest, AYoungWorkersPayoutIsTurnedIntoTheNetOfHisRelief) {
    const QString isplata = vrstaZarade("Plaća u iznosu za isplatu", "Iznos za isplatu");
    run = obracun(2026, 1, "2026-02-10");
    const struct {
        const char* prezime;
        const char* grupa;
        const char* iznos;
        const char* neto;
        const char* porez;
    } slucajevi[] = {
        {"MladiIsplata24", "Mladi do 25 godina - oslobođenje 100 %", "4000.00", "4000.00", "0.00"},
        {"MladiIsplata28", "Mladi od 26 do 30 godina - oslobođenje 50 %", "6097.00", "7200.00", "1103.00"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prezime);
        const QString h = calc.DodajDjelatnika(run, djelatnik({c.prezime, "Zagreb", false, c.grupa, "0"}));
        const QString stavka = calc.DodajStavku(h, isplata, QString::fromLatin1(c.iznos));
        ASSERT_FALSE(stavka.isEmpty()) << calc.Greska().toStdString();
        EXPECT_EQ(skalar(referent(), "SELECT NetoPlaca::numeric(19, 2)::text FROM PlacaStavke WHERE ID = '" +
                                         stavka + "'"),
                  c.neto);
        ASSERT_TRUE(calc.Izracunaj(run, h)) << calc.Greska().toStdString();
        EXPECT_EQ(zaglavlje(h, "PorezIznos"), c.porez);
        EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), c.iznos);
    }
}

// A crisis tax in force on the payment day takes its rate by the payout's bracket; half of what
// is left is paid to the protected account the employee has.
TEST_F(ObracunPlaceTest, ACrisisTaxByBracketAndTheShareOfAProtectedAccount) {
    // The crisis tax's row entered in its registry, which opens from the ribbon only for a clerk
    // who also keeps the important data.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    otvori("TfrmPlaceKrizniPorezi");
    novi();
    polje("VaziOdDatuma", dan(2030, 1, 1));
    polje("PrvaPoreznaStopa", 2);
    polje("PrvaPoreznaGranica", 1000);
    polje("DrugaPoreznaStopa", 4);
    polje("DrugaPoreznaGranica", 1000000);
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    zatvori();
    const QString d = djelatnik({"Zasticeni", "Samobor", false, kOpci, "0"});
    ASSERT_TRUE(hrtest::promijeni(
        entitet(), d, nullptr,
        {{"PlaceZasticeniRacunJeAktivan", 1}, {"PlacePostotakNetoZaIsplatuNaZasticeniRacun", 50}}));
    run = obracun(2030, 1, "2030-02-10");
    const QString h = calc.DodajDjelatnika(run, d);
    calc.DodajStavku(h, vrstaZarade("Plaća u bruto iznosu", "Iznos bruto"), "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run));
    EXPECT_EQ(zaglavlje(h, "KrizniPorezOsnovica"), "1080.00");
    EXPECT_EQ(zaglavlje(h, "KrizniPorezStopa"), "4.00");
    EXPECT_EQ(zaglavlje(h, "KrizniPorezIznos"), "43.20");
    EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), "1036.80");
    EXPECT_EQ(zaglavlje(h, "IznosNetoIsplateNaZasticeniRacun"), "518.40");
}

namespace {

QString konto(const char* broj) {
    return id("KontniPlan", "Konto = '" + QString::fromLatin1(broj) + "'");
}

// The items of a voucher in order: number, account, cost centre given or not, debit, credit.
QStringList stavkeTemeljnice(const QString& temeljnica) {
    const QString t = skalar(
        referent(), "SELECT string_agg(S.RedniBroj || ' ' || K.Konto || CASE WHEN S.MjestoTroskaID IS "
                    "NULL THEN '' ELSE ' MT' END || ' ' || S.Dugovni::numeric(19, 2) || ' ' || "
                    "S.Potrazni::numeric(19, 2), '|' ORDER BY S.RedniBroj) FROM FinancijskoStavke S JOIN "
                    "KontniPlan K ON K.ID = S.KontoID WHERE S.ZaglavljeID = '" +
                        temeljnica + "'");
    return t.split('|', Qt::SkipEmptyParts);
}

class KnjizenjePlacaTest : public ObracunPlaceTest {
public:
    void SetUp() override {
        ObracunPlaceTest::SetUp();
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula(QStringLiteral("Financijsko knjigovodstvo"), QString::fromLatin1(o));
    }
    // The posting rules of the payroll clerk, entered in "Plaće - Postavke": each liability on
    // the credit side of its account of class 2, each cost on the debit side of class 4.
    void pravila(bool poMjestuTroska) {
        otvori("TfrmPlacePostavke", "");
        uredi();
        const QString dug = id("Strane", "Naziv = 'Dugovna'");
        const QString pot = id("Strane", "Naziv = 'Potražna'");
        polje("PKDokumentID", id("FinancijskoDokumentiKnjizenja", "Naziv = 'Temeljnica'"));
        polje("PKOpis", "Plaća za");
        const struct {
            const char* iznos;
            const char* obveza;
            const char* trosak;
        } pravila[] = {
            {"Neto", "2300", "4200"},        {"MIO1", "2430", "4220"},    {"MIO2", "2430", "4220"},
            {"Zdravstveno", "2440", "4230"}, {"Nesreca", "2440", "4230"}, {"Zaposljavanje", "2440", "4230"},
            {"Porez", "2420", "4210"},       {"Prirez", "2420", "4210"},  {"PosebanPorez", "2420", "4210"}};
        for (const auto& p : pravila) {
            const QString i = QString::fromLatin1(p.iznos);
            polje("PK" + i + "KontoID", konto(p.obveza));
            polje("PK" + i + "StranaID", pot);
            polje("PK" + i + "TrosakKontoID", konto(p.trosak));
            polje("PK" + i + "TrosakStranaID", dug);
        }
        polje("PKNaknadeKontoID", konto("4600"));
        polje("PKNaknadeStranaID", dug);
        polje("PKKnjizenjeTroskovaPoMjestuTroska", poMjestuTroska ? 1 : 0);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse);
        zatvori();
    }
    QString calculatedJanuary() {
        napraviSijecanj();
        EXPECT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
        return run;
    }
    // The posting window, the run chosen, posted on the date it proposes.
    QString knjizi(const QString& obracun) {
        payroll::obracun::TfrmPlaceKnjizenjePlaca f(nullptr, "Plaće", entitet());
        for (int r = 0; r < f.grdObracuni->rowCount(); ++r)
            if (f.grdObracuni->item(r, 0)->text() == obracun)
                f.grdObracuni->setCurrentCell(r, 1);
        EXPECT_EQ(f.AktivniObracunID(), obracun);
        EXPECT_EQ(f.edtDatumKnjizenja->date(), QDate(2026, 1, 31));
        f.btnPotvrdiClick();
        return f.Temeljnica();
    }
    QString brojTemeljnica() { return skalar(referent(), "SELECT count(*) FROM FinancijskoZaglavlja"); }
};

} // namespace

TEST_F(KnjizenjePlacaTest, TheJanuaryRunIsPostedAsOneBalancedVoucherOnce) {
    // The clerk has never opened "Plaće - Postavke": he posts on the rules the installation
    // ships on its chart (each liability on the credit side of class 2, each cost on the debit
    // side of class 4, the voucher "Temeljnica" described "Plaća za").
    const QString obracun = calculatedJanuary();
    const QString temeljnica = knjizi(obracun);
    ASSERT_FALSE(temeljnica.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaKnjizenjeZavrseno());
    // By hand from the table's sums: net 19.280,75 less tax 2.786,17 = 16.494,58 owed and its
    // cost; first pillar 3.710,75; second pillar 1.078,50; health 3.971,55; tax 2.786,17. No
    // surtax, special tax, injury or employment contribution: no items, numbers consecutive.
    EXPECT_EQ(stavkeTemeljnice(temeljnica),
              QStringList({"1 2300 0.00 16494.58", "2 4200 16494.58 0.00", "3 2430 0.00 3710.75",
                           "4 4220 3710.75 0.00", "5 2430 0.00 1078.50", "6 4220 1078.50 0.00",
                           "7 2440 0.00 3971.55", "8 4230 3971.55 0.00", "9 2420 0.00 2786.17",
                           "10 4210 2786.17 0.00"}));
    EXPECT_EQ(
        skalar(referent(), "SELECT sum(Dugovni)::numeric(19, 2) || '=' || sum(Potrazni)::numeric(19, 2) "
                           "FROM FinancijskoStavke WHERE ZaglavljeID = '" +
                               temeljnica + "'"),
        "28041.55=28041.55");
    EXPECT_EQ(
        skalar(referent(), "SELECT to_char(Datum, 'YYYY-MM-DD') || ' ' || Broj || ' ' || (SELECT Opis FROM "
                           "FinancijskoStavke WHERE ZaglavljeID = Z.ID AND RedniBroj = 1) FROM "
                           "FinancijskoZaglavlja Z WHERE ID = '" +
                               temeljnica + "'"),
        "2026-01-31 1 Plaća za 1/2026");
    // Posted again: refused, nothing written.
    const QString prije = brojTemeljnica();
    EXPECT_TRUE(knjizi(obracun).isEmpty());
    EXPECT_EQ(seam.lastText(), "Obračun je već proknjižen (temeljnica broj 1).");
    EXPECT_EQ(brojTemeljnica(), prije);
    // The voucher deleted in the journal frees the run: posted again it takes number 1 again.
    referent().Execute("DELETE FROM FinancijskoZaglavlja WHERE ID = '" + temeljnica + "'");
    const QString nova = knjizi(obracun);
    ASSERT_FALSE(nova.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(stavkeTemeljnice(nova).size(), 10);
}

// The January run has no surtax, special tax, injury or employment contribution and no allowance:
// rules without those pairs (as a new user enters them, the contributions abolished since 2024
// left out) post the run with the ten items of the hand table; a run that has the surtax needs its
// pair.
TEST_F(KnjizenjePlacaTest, OnlyThePairsOfTheRunsAmountsAreNeeded) {
    const QString obracun = calculatedJanuary();
    pravila(false);
    otvori("TfrmPlacePostavke", "");
    uredi();
    for (const char* p : {"Prirez", "PosebanPorez", "Nesreca", "Zaposljavanje"})
        for (const char* s : {"KontoID", "StranaID", "TrosakKontoID", "TrosakStranaID"})
            polje("PK" + QString::fromLatin1(p) + QString::fromLatin1(s), QVariant());
    polje("PKNaknadeKontoID", QVariant());
    polje("PKNaknadeStranaID", QVariant());
    spremi();
    EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    zatvori();
    const QString temeljnica = knjizi(obracun);
    ASSERT_FALSE(temeljnica.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(stavkeTemeljnice(temeljnica),
              QStringList({"1 2300 0.00 16494.58", "2 4200 16494.58 0.00", "3 2430 0.00 3710.75",
                           "4 4220 3710.75 0.00", "5 2430 0.00 1078.50", "6 4220 1078.50 0.00",
                           "7 2440 0.00 3971.55", "8 4230 3971.55 0.00", "9 2420 0.00 2786.17",
                           "10 4210 2786.17 0.00"}));

    // A surtax of 10,00 (abolished since 2024, so written here as an older run's would hold it) on
    // one payroll of another run: its pair is asked for.
    const QString drugi = calculatedJanuary();
    referent().Execute("UPDATE PlacaZaglavlja SET PrirezIznos = 10 WHERE ID = (SELECT ID FROM PlacaZaglavlja "
                       "WHERE ObracunID = '" +
                       drugi + "' ORDER BY RedniBroj LIMIT 1)");
    EXPECT_TRUE(knjizi(drugi).isEmpty());
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaNisuDefiniranaPravila());
}

TEST_F(KnjizenjePlacaTest, IncompleteRulesALockedPeriodAndMissingCostCentresAreRefused) {
    const QString obracun = calculatedJanuary();
    const QString prije = brojTemeljnica();
    // Rules with an account missing that the run needs: its first pillar's cost.
    pravila(false);
    otvori("TfrmPlacePostavke", "");
    uredi();
    polje("PKMIO1TrosakKontoID", QVariant());
    spremi();
    zatvori();
    EXPECT_TRUE(knjizi(obracun).isEmpty());
    EXPECT_EQ(seam.lastText(), payroll::obracun::PorukaNisuDefiniranaPravila());
    EXPECT_EQ(brojTemeljnica(), prije);

    // Costs per cost centre: the employees without one are named, by surname.
    pravila(true);
    EXPECT_TRUE(knjizi(obracun).isEmpty());
    EXPECT_TRUE(
        seam.lastText().startsWith("Nisu definirana mjesta troška za sve djelatnike.\r\nTest Mladi24\r\n"
                                   "Test Mladi28\r\n"))
        << seam.lastText().toStdString();
    EXPECT_EQ(brojTemeljnica(), prije);

    // The posting period of the clerk's ledger settings, set by the administrator's period step,
    // ends with 2025 (opened again after): the journal refuses.
    pravila(false);
    const auto otvori = qScopeGuard([] { testsupport::postaviRazdobljeKnjizenja(referent()); });
    testsupport::postaviRazdobljeKnjizenja(referent(), QStringLiteral("2025-01-01"),
                                           QStringLiteral("2025-12-31"));
    EXPECT_TRUE(knjizi(obracun).isEmpty());
    EXPECT_EQ(seam.lastText(), "Datum je izvan perioda.");
    EXPECT_EQ(brojTemeljnica(), prije);
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaObracunParametri WHERE ID = '" + obracun +
                                     "' AND FinancijskoZaglavljeID IS NULL"),
              "1");
}

namespace {

QString stavka(const QString& id) {
    return skalar(referent(),
                  "SELECT BrutoOsnovica::numeric(19, 2) || ' ' || BrutoPlaca::numeric(19, 2) || ' ' || "
                  "NetoPlaca::numeric(19, 2) FROM PlacaStavke WHERE ID = '" +
                      id + "'");
}

} // namespace

// Hours at the work place's value, and the hours of an average kind at the hourly net of the
// months before. By hand: 2 points x qualification 1 x work coefficient 1 x point value
// 1.000,00 + fixed allowance 200,00 = 2.200,00 for the 160 monthly hours; 80 hours give
// 1.100,00 gross; its first-pillar base reduced by the band to 1.100 - 0,5 x (1.300 - 1.100) =
// 1.000,00, so 150,00 + 55,00 from the pay and a net of 895,00. January's 160 hours (net
// 1.760,00) make February's hourly average 11,00; 8 hours of the average kind: net 88,00, gross
// 88,00 / 0,8 = 110,00.
TEST_F(ObracunPlaceTest, HoursAtTheWorkPlacesValueAndAnAverageOfTheMonthsBefore) {
    const QList<QPair<QString, QVariant>> satnica = {
        {"MjesecnaSatnica", 160}, {"VrijednostBoda", 1000}, {"IznosStalnogDodatka", 200}};
    const QString sat = vrstaZarade("Rad po satu", "Sat", {{"UlaziUProsjek", true}, {"UlaziUSatnicu", true}});
    const QString prosjek = vrstaZarade("Naknada po prosjeku", "Prosjek", {{"BrojMjeseciProsjeka", 3}});
    const QString d = djelatnik({"Satničar", "Samobor", false, kOpci, "0"});
    const QString sprema = strucnaSprema();
    ASSERT_TRUE(hrtest::promijeni(entitet(), d, nullptr, {{"StrucnaSpremaID", sprema}}));
    ASSERT_TRUE(hrtest::promijeni(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                  {{"BrojBodova", 2}, {"KoeficijentRada", 1}}));

    run = obracun(2026, 1, "2026-02-10", 0, satnica);
    const QString h = calc.DodajDjelatnika(run, d);
    const QString pola = calc.DodajStavku(h, sat, "80");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    EXPECT_EQ(stavka(pola), "1100.00 1100.00 895.00");
    ASSERT_TRUE(calc.PromijeniStavku(pola, "160"));
    ASSERT_TRUE(calc.Izracunaj(run));
    EXPECT_EQ(stavka(pola), "2200.00 2200.00 1760.00");

    const QString veljaca = obracun(2026, 2, "2026-03-10", 0, satnica);
    const QString h2 = calc.DodajDjelatnika(veljaca, d);
    const QString rad = calc.DodajStavku(h2, sat, "160");
    const QString naknada = calc.DodajStavku(h2, prosjek, "8");
    ASSERT_TRUE(calc.Izracunaj(veljaca)) << calc.Greska().toStdString();
    EXPECT_TRUE(calc.Upozorenja().isEmpty());
    EXPECT_EQ(stavka(rad), "2200.00 2200.00 1760.00");
    EXPECT_EQ(stavka(naknada), "110.00 110.00 88.00");
    EXPECT_EQ(zaglavlje(h2, "BrutoUkupno"), "2310.00");
    EXPECT_EQ(zaglavlje(h2, "NetoUkupno"), "1848.00");
    // No hours in the months before: the average is 0, with the warning.
    const QString h3 = calc.DodajDjelatnika(run, djelatnik({"BezProsjeka", "Samobor", false, kOpci, "0"}));
    const QString bez = calc.DodajStavku(h3, prosjek, "8");
    ASSERT_TRUE(calc.Izracunaj(run, h3));
    EXPECT_EQ(stavka(bez), "0.00 0.00 0.00");
    EXPECT_EQ(calc.Upozorenja(),
              QStringList{"U zadnjih 3 mjeseci bilo je ukupno 0 sati vrsta zarada koje ulaze u prosjek."});
}

// The employee's master data changed after he was put into the run (residence, children,
// contribution group): calculating his payroll is refused with the message of what changed and
// leaves it as it was; the recalculation of the whole run takes the payrolls as they stand.
TEST_F(ObracunPlaceTest, APayrollWhoseMasterDataChangedIsRefused) {
    run = obracun(2026, 1, "2026-02-10");
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    using payroll::hr::TfrmKadrovskaDjelatnici;
    // Each change recorded on its page of the employee record from 1 January 2026, the period
    // before closed on 31 December 2025.
    const struct {
        const char* prezime;
        ado::TADOQuery* TfrmKadrovskaDjelatnici::*stranica;
        const char* naziv;
        QList<std::pair<QString, QVariant>> polja;
        int djeca;
        const char* poruka;
    } slucajevi[] = {
        {"Preselio",
         &TfrmKadrovskaDjelatnici::qPrebivalista,
         "Prebivališta",
         {{"Adresa", QStringLiteral("Ilica 9")},
          {"PostaID", id("Poste", "Broj = '10000'")},
          {"OpcinaID", id("Opcine", "Naziv = 'Zagreb'")}},
         0,
         "Došlo je do promjene u Općinama - morate obrisati ovog djelatnika i ponoviti unos"},
        {"Dobio dijete",
         &TfrmKadrovskaDjelatnici::qOslobodjenja,
         "Osobni odbitak",
         {},
         1,
         "Došlo je do promjene u koef.oslobođenja - morate obrisati ovog djelatnika i ponoviti unos"},
        {"Prvi stup",
         &TfrmKadrovskaDjelatnici::qDoprinosiZaPlace,
         "Doprinosi",
         {{"GrupaDoprinosaID",
           id("PlacaGrupaDoprinosa", "Naziv = 'Radnik - samo I. stup mirovinskog osiguranja'")}},
         0,
         "Došlo je do promjene u Doprinosima - morate obrisati ovog djelatnika i ponoviti unos"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.prezime);
        const QString d = djelatnik({s.prezime, "Samobor", false, kOpci, "0"});
        const QString h = calc.DodajDjelatnika(run, d);
        calc.DodajStavku(h, bruto, "1500.00");
        ASSERT_TRUE(calc.Izracunaj(run, h)) << calc.Greska().toStdString();
        EXPECT_EQ(calc.PromjenaMaticnihPodataka(h), "");
        ASSERT_TRUE(hrtest::noviPeriod(entitet(), d, s.stranica, QString::fromUtf8(s.naziv),
                                       QDate(2026, 1, 1), s.polja, s.djeca));
        const QString prije = zaglavlje(h, "IznosIsplataNaRuke");
        EXPECT_FALSE(calc.Izracunaj(run, h));
        EXPECT_EQ(calc.Greska(), QString::fromUtf8(s.poruka));
        EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), prije);
        EXPECT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    }
}

// A payout turned into the net before income tax, worked by hand for 600,00 tax-free, 20 % up
// to 5.000,00 of the taxed part and 30 % up to 1.000.000,00: the bands end at payouts of
// 4.600,00 (600 + 5.000 - 1.000) and 701.100,00 (600 + 1.000.000 - 1.000 - 298.500), the third
// (untaxed) at 9.701.099,00.
TEST(NetoIzIsplate, EachBandByHand) {
    const auto k = [](double iznos) { return rtl::Currency::fromDouble(iznos); };
    const payroll::obracun::PorezIsplate samobor{k(600), 20, 30, k(5000), k(1000000)};
    const struct {
        double isplata;
        double neto;
    } slucajevi[] = {
        {500, 500},          // below the tax-free amount
        {600, 600},          // at it
        {1080, 1200},        // 600 + 480 / 0,8
        {4600, 5600},        // the end of the first band is in it
        {4900, 6028.57},     // 5.600 + 300 / 0,7
        {701100, 1000600},   // the end of the second band
        {701200, 1000700},   // the third band is not taxed
        {9701200, 10000700}, // above the third: 600 + 9.999.999 + 101
    };
    for (const auto& s : slucajevi)
        EXPECT_DOUBLE_EQ(
            payroll::obracun::NetoIzIsplate(rtl::Currency::fromDouble(s.isplata), samobor).toDouble(), s.neto)
            << s.isplata;
    // Without a tax-free amount, 800,00 paid is 1.000,00 net.
    EXPECT_DOUBLE_EQ(
        payroll::obracun::NetoIzIsplate(rtl::Currency::fromInt(800), {k(0), 20, 30, k(5000), k(1000000)})
            .toDouble(),
        1000);
    // The four rates, three limits and surtax of a payment before 2024.
    const payroll::obracun::PorezIsplate zagreb2023{k(530), 20, 30,         k(3981.69), k(1000000),
                                                    30,     0,  k(2000000), 18};
    const payroll::obracun::PorezIsplate cetiri{k(0), 10, 20, k(1000), k(2000), 30, 40, k(3000), 0};
    const struct {
        double isplata;
        const payroll::obracun::PorezIsplate& porez;
        double neto;
    } stari[] = {
        // 530 + 970 / (1 - 1,18 x 0,2)
        {1500, zagreb2023, 1799.63},
        // the second band from P1 = 4.511,69 - 1,18 x 796,338 = 3.572,01: 4.511,69 + 427,99 / 0,646
        {4000, zagreb2023, 5174.21},
        // P2 = 2.000 - 300 = 1.700, P3 = 3.000 - 600 = 2.400: 2.000 + 500 / 0,7, 3.000 + 100 / 0,6
        {2200, cetiri, 2714.29},
        {2500, cetiri, 3166.67},
    };
    for (const auto& s : stari)
        EXPECT_DOUBLE_EQ(
            payroll::obracun::NetoIzIsplate(rtl::Currency::fromDouble(s.isplata), s.porez).toDouble(), s.neto)
            << s.isplata;
}

// The inputs a line lets the user type, by its wage unit (a later unit of the list wins), the
// user's setting that skips the coefficient, an owner's hours and days, a stimulation's percentage.
TEST(UredivaPolja, ByTheWageUnitTheSettingAndTheOwner) {
    using payroll::obracun::JedinicaStavke;
    JedinicaStavke sati, dani, prijevoz, naRuke, neto, bruto, prosjek, stimulacija, satiIBruto;
    sati.sati = dani.dani = prijevoz.prijevoz = naRuke.naRuke = neto.neto = bruto.bruto = prosjek.prosjek =
        true;
    stimulacija.neto = stimulacija.stimulacija = true;
    satiIBruto.sati = satiIBruto.bruto = true;
    const struct {
        JedinicaStavke j;
        bool bezKoeficijenta;
        bool samostalni;
        QStringList polja;
    } slucajevi[] = {
        {sati, false, false, {"Koeficijent", "BrojSati"}},
        {sati, true, false, {"BrojSati"}},
        {dani, false, false, {"BrojDana"}},
        {prijevoz, false, false, {"BrojDana"}},
        {naRuke, false, false, {"BrojSati", "IsplataNaRukeIznos"}},
        {neto, false, false, {"BrojSati", "NetoPlaca"}},
        {bruto, false, false, {"BrojSati", "BrutoOsnovica"}},
        {prosjek, true, false, {"BrojSati"}},
        {satiIBruto, false, false, {"BrojSati", "BrutoOsnovica"}},
        {dani, false, true, {"BrojDana", "BrojSati"}},
        {bruto, false, true, {"BrojSati", "BrutoOsnovica", "BrojDana"}},
        {stimulacija, false, false, {"BrojSati", "NetoPlaca", "StimulacijaPostotak"}},
        {JedinicaStavke{}, false, false, {}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(payroll::obracun::UredivaPolja(s.j, s.bezKoeficijenta, s.samostalni), s.polja)
            << s.polja.join(',').toStdString();
}

// Seniority pay in a run that pays it (the entity's 0,5 % a year): 4 years of earlier service and
// the work place held since 1.1.2020 give 10 years on 1.1.2026. Hours: 160 of 160 at 2 points x
// 1 x 1 x 500,00 -> basis 1.000,00; seniority 10 x (2 x 0,5 / 100) x 160 / 160 x 1 x 1 x 500,00 =
// 50,00 -> gross 1.050,00, net 840,00. A gross amount of 2.000,00: 10 x 2.000,00 x 0,5 / 100 =
// 100,00 -> 2.100,00, net 1.680,00. Commuting 20 days at the residence's ticket of 3,50 -> 70,00,
// net 56,00. The same hours in a run without seniority: 1.000,00, whose first-pillar base the
// band reduces by 0,5 x (1.300,00 - 1.000,00) = 150,00: 15 % of 850,00 and 5 % of 1.000,00 leave
// 822,50. A volunteer on a volunteer kind
// of 500,00: gross kept, net 0,00.
TEST_F(ObracunPlaceTest, SeniorityCommutingAndAVolunteersLines) {
    urediEntitet("PostotakMinulogRada", 0.5);
    const QString sati = vrstaZarade("Rad po satu sa stažem", "Sat", {{"ObracunRadnogStaza", true}});
    const QString bruto = vrstaZarade("Bruto sa stažem", "Iznos bruto", {{"ObracunRadnogStaza", true}});
    const QString prijevoz = vrstaZarade("Prijevoz na posao", "Prijevoz");
    const QString volonterski = vrstaZarade("Volonterski rad", "Iznos bruto", {{"Volonter", true}});
    const QString d = djelatnik({"Stažist", "Samobor", false, kOpci, "0"});
    const QString sprema = strucnaSprema();
    ASSERT_TRUE(hrtest::promijeni(entitet(), d, nullptr, {{"StazGodina", 4}, {"StrucnaSpremaID", sprema}}));
    ASSERT_TRUE(hrtest::promijeni(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                  {{"BrojBodova", 2}, {"KoeficijentRada", 1}}));
    ASSERT_TRUE(hrtest::promijeni(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qPrebivalista,
                                  {{"CijenaDnevneKarte", 3.5}}));
    const QString v = djelatnik({"Volonter", "Samobor", false, kOpci, "0"});
    const QString status = statusVolontera();
    ASSERT_TRUE(hrtest::promijeni(entitet(), v, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                  {{"StatusDjelatnikaID", status}}));
    ASSERT_EQ(funkcije::IzracunajGodineRadnogStaza(referent(), d, QDate(2026, 1, 1)), 10);

    const QList<QPair<QString, QVariant>> satnica = {
        {"MjesecnaSatnica", 160}, {"VrijednostBoda", 500}, {"IznosStalnogDodatka", 0}};
    run = obracun(2026, 1, "2026-02-10", 0, satnica + QList<QPair<QString, QVariant>>{{"MinuliRad", 1}});
    const QString h = calc.DodajDjelatnika(run, d);
    const QString s1 = calc.DodajStavku(h, sati, "160");
    const QString s2 = calc.DodajStavku(h, bruto, "2000.00");
    const QString s3 = calc.DodajStavku(h, prijevoz, "20");
    const QString hv = calc.DodajDjelatnika(run, v);
    const QString s4 = calc.DodajStavku(hv, volonterski, "500.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    const auto minuli = [](const QString& s) {
        return skalar(referent(),
                      "SELECT MinuliRadBruto::numeric(19, 2)::text FROM PlacaStavke WHERE ID = '" + s + "'");
    };
    EXPECT_EQ(stavka(s1), "1000.00 1050.00 840.00");
    EXPECT_EQ(minuli(s1), "50.00");
    EXPECT_EQ(stavka(s2), "2000.00 2100.00 1680.00");
    EXPECT_EQ(minuli(s2), "100.00");
    EXPECT_EQ(stavka(s3), "70.00 70.00 56.00");
    EXPECT_EQ(stavka(s4), "500.00 500.00 0.00");

    const QString bez = obracun(2026, 2, "2026-03-10", 0, satnica);
    const QString h2 = calc.DodajDjelatnika(bez, d);
    const QString s5 = calc.DodajStavku(h2, sati, "160");
    ASSERT_TRUE(calc.Izracunaj(bez)) << calc.Greska().toStdString();
    EXPECT_EQ(stavka(s5), "1000.00 1000.00 822.50");
    EXPECT_EQ(minuli(s5), "0.00");
}

// A volunteer on an hours kind that is both a volunteer kind and one that pays contributions only:
// the volunteer rule comes first, so the gross stays and only the net is 0. By hand: 2 points x
// qualification 1 x work coefficient 1 x point value 500,00 x 160 / 160 hours = 1.000,00 gross;
// the same kind gives an employee who is not a volunteer neither gross nor net.
TEST_F(ObracunPlaceTest, AVolunteerKeepsTheGrossOfHoursOfAKindPayingContributionsOnly) {
    const QString kind = vrstaZarade("Volonterski sati samo doprinosi", "Sat",
                                     {{"Volonter", true}, {"PlacajuSeSamoDoprinosi", true}});
    const QString sprema = strucnaSprema();
    const QString status = statusVolontera();
    const QString v = djelatnik({"Volonter", "Samobor", false, kOpci, "0"});
    const QString r = djelatnik({"Radnik", "Samobor", false, kOpci, "0"});
    for (const QString& d : {v, r}) {
        ASSERT_TRUE(hrtest::promijeni(entitet(), d, nullptr, {{"StrucnaSpremaID", sprema}}));
        ASSERT_TRUE(hrtest::promijeni(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                      {{"BrojBodova", 2}, {"KoeficijentRada", 1}}));
    }
    ASSERT_TRUE(hrtest::promijeni(entitet(), v, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                  {{"StatusDjelatnikaID", status}}));
    run = obracun(2026, 1, "2026-02-10", 0,
                  {{"MjesecnaSatnica", 160}, {"VrijednostBoda", 500}, {"IznosStalnogDodatka", 0}});
    const QString sv = calc.DodajStavku(calc.DodajDjelatnika(run, v), kind, "160");
    const QString sr = calc.DodajStavku(calc.DodajDjelatnika(run, r), kind, "160");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    EXPECT_EQ(stavka(sv), "1000.00 1000.00 0.00");
    EXPECT_EQ(stavka(sr), "1000.00 0.00 0.00");
}

// The highest base of a row caps that row only, whoever the employee is: from 2027 the second
// pillar's values row holds a highest base of 1.000,00. A line of 2.000,00 pays MIO II 5 % of
// 1.000,00 = 50,00 and, on the whole gross, MIO I 15 % = 300,00 (above the band, no reduction) and
// health 16,5 % = 330,00; net 2.000,00 - 350,00 = 1.650,00, tax 20 % of 1.050,00 = 210,00, payout
// 1.440,00: the same on shortened or full hours, over the whole month or part of it.
TEST_F(ObracunPlaceTest, TheHighestBaseOfARowCapsItsContributionWhateverTheHours) {
    vrijednostiDoprinosa("izMIO2_punoRV", QDate(2027, 1, 1), 1000);
    // From February 2027 the values hold no highest base again, so that no later run of the
    // suite's other tests pays on this one.
    vrijednostiDoprinosa("izMIO2_punoRV", QDate(2027, 2, 1), 0);
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    run = obracun(2027, 1, "2027-02-10");
    const struct {
        const char* prezime;
        bool skraceno;
        int doDana;
    } slucajevi[] = {{"Skraćeni31", true, 31}, {"Skraćeni30", true, 30}, {"Puni31", false, 31}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prezime);
        const QString d = djelatnik({c.prezime, "Samobor", false, kOpci, "0"});
        if (c.skraceno)
            ASSERT_TRUE(hrtest::promijeni(
                entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                {{"RadnoVrijemeID", id("KadrovskaRadnaVremena", "Naziv = 'Skraćeno radno vrijeme'")}}));
        const QString h = calc.DodajDjelatnika(run, d);
        payroll::obracun::PodaciStavke p;
        p.odDatuma = QDate(2027, 1, 32 - c.doDana);
        p.doDatuma = QDate(2027, 1, 31);
        calc.DodajStavku(h, bruto, "2000.00", p);
        ASSERT_TRUE(calc.Izracunaj(run, h)) << calc.Greska().toStdString();
        EXPECT_EQ(doprinos(h, "'izMIO1s2_punoRV', 'izMIO1_punoRV'"), "300.00");
        EXPECT_EQ(doprinos(h, "'izMIO2_punoRV'"), "50.00");
        EXPECT_EQ(doprinos(h, "'izMIO2_punoRV'", "IznosOsnovice"), "1000.00");
        EXPECT_EQ(doprinos(h, "'naZDRAVSTVENO'"), "330.00");
        EXPECT_EQ(zaglavlje(h, "NetoUkupno"), "1650.00");
        EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), "1440.00");
    }
}

// The highest base of 2028 (12.000,00) entered for both pension contributions in "Osnovni
// doprinosi" as the values from 1.1.2028. A gross of 15.000,00 pays MIO I 15 % and MIO II 5 % of
// 12.000,00 = 1.800,00 + 600,00 (not 2.250,00 + 750,00) and health 16,5 % of the whole 15.000,00 =
// 2.475,00; net 15.000,00 - 2.400,00 = 12.600,00, tax base 12.600,00 - 600,00 = 12.000,00, tax 20 %
// of 5.000,00 + 30 % of 7.000,00 = 1.000,00 + 2.100,00 = 3.100,00, payout 9.500,00. A gross of
// 10.000,00 stays below it: 1.500,00 + 500,00. Before the base is entered, the run of 2026 names
// the two contributions without one; the run of 2028 then names none.
TEST_F(ObracunPlaceTest, TheHighestBaseOfTheYearCapsThePensionContributionsOfEveryEmployee) {
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const QString sijecanj = obracun(2026, 1, "2026-02-10");
    run = sijecanj;
    calc.DodajStavku(calc.DodajDjelatnika(run, djelatnik({"BezGornje", "Samobor", false, kOpci, "0"})), bruto,
                     "15000.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    const QStringList bez = {
        "Za 2026. godinu nije upisana najveća osnovica doprinosa \"Doprinos za mirovinsko osiguranje - I. "
        "stup (s II. stupom)\": doprinos nije ograničen najvećom osnovicom. Upišite je u Plaće > Matični "
        "podaci > Matični podaci > Osnovni doprinosi (redak vrijednosti od 1.1.2026.).",
        "Za 2026. godinu nije upisana najveća osnovica doprinosa \"Doprinos za mirovinsko osiguranje - II. "
        "stup\": doprinos nije ograničen najvećom osnovicom. Upišite je u Plaće > Matični podaci > Matični "
        "podaci > Osnovni doprinosi (redak vrijednosti od 1.1.2026.)."};
    EXPECT_EQ(calc.BezNajveceOsnovice(sijecanj), bez);

    // The values of 2028: the newest row of each copied in the window with the highest base (the
    // window of a clerk who also keeps the important data).
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    otvori("TfrmKadrovskaOsnovniDoprinosi");
    for (const char* sifra : {"izMIO1s2_punoRV", "izMIO2_punoRV"}) {
        SCOPED_TRACE(sifra);
        ASSERT_TRUE(forma->qMain->Locate("Sifra", sifra));
        ado::TADOQuery& v = *forma->qStavke;
        v.First();
        QList<QPair<QString, QVariant>> vrijednosti;
        for (const char* stupac :
             {"DoprinosIzPlace", "BrutoPostotak", "NajmanjaOsnovica", "BrutoUmanjenjeDonjaGranica",
              "BrutoUmanjenjeGornjaGranica", "BrutoUmanjenjeKoeficijent", "BrutoUmanjenjeFiksniIznos",
              "VirmanPrimateljNaziv1Red", "VirmanPrimateljMjesto", "VirmanBrojRacunaPrimatelja",
              "VirmanPrimateljModelPravneOsobe", "VirmanPrimateljPozivNaBrojPravneOsobe",
              "VirmanPrimateljModelFizickeOsobe", "VirmanPrimateljPozivNaBrojFizickeOsobe",
              "VirmanSifraOpisaPlacanja", "VirmanPrimateljSifraNamjeneID"})
            vrijednosti.append({QString::fromLatin1(stupac), v.FieldByName(stupac).Value()});
        v.Append();
        for (const auto& p : vrijednosti)
            v.FieldByName(p.first).SetValue(p.second);
        v.FieldByName("VaziOdDatuma").SetValue(QDateTime(QDate(2028, 1, 1), QTime()));
        v.FieldByName("NajvecaOsnovica").SetAsString("12000");
        v.Post();
        EXPECT_EQ(v.State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    zatvori();

    run = obracun(2028, 1, "2028-02-10");
    const QString h = calc.DodajDjelatnika(run, djelatnik({"Gornja15000", "Samobor", false, kOpci, "0"}));
    calc.DodajStavku(h, bruto, "15000.00");
    const QString h2 = calc.DodajDjelatnika(run, djelatnik({"Ispod10000", "Samobor", false, kOpci, "0"}));
    calc.DodajStavku(h2, bruto, "10000.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    EXPECT_EQ(doprinos(h, "'izMIO1s2_punoRV'", "IznosOsnovice"), "12000.00");
    EXPECT_EQ(doprinos(h, "'izMIO1s2_punoRV'"), "1800.00");
    EXPECT_EQ(doprinos(h, "'izMIO2_punoRV'"), "600.00");
    EXPECT_EQ(doprinos(h, "'naZDRAVSTVENO'"), "2475.00");
    EXPECT_EQ(zaglavlje(h, "MIO1BrutoOsnovica"), "12000.00");
    EXPECT_EQ(zaglavlje(h, "MIO1IznosUmanjenja"), "0.00");
    EXPECT_EQ(zaglavlje(h, "NetoUkupno"), "12600.00");
    EXPECT_EQ(zaglavlje(h, "PoreznaOsnovicaIznos"), "12000.00");
    EXPECT_EQ(zaglavlje(h, "PorezIznos"), "3100.00");
    EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), "9500.00");
    EXPECT_EQ(doprinos(h2, "'izMIO1s2_punoRV'"), "1500.00");
    EXPECT_EQ(doprinos(h2, "'izMIO2_punoRV'"), "500.00");
    EXPECT_EQ(zaglavlje(h2, "NetoUkupno"), "8000.00");
    EXPECT_TRUE(calc.BezNajveceOsnovice(run).isEmpty());
}

// The highest base caps the month, not each payroll: the base 12.000,00 entered for both pension
// contributions as the values from 1.11.2029 (and none again from 1.2.2030). Two payrolls of
// November 2029 paid in December 2029, each of a gross of 10.000,00 (Samobor, general rates 20 % up
// to 5.000,00 a month and 30 % above, personal allowance 600,00), by hand:
//
//   payroll  MIO I base  MIO I 15 %  MIO II base  MIO II 5 %  health   net       tax base  tax       payout
//   first    10.000,00   1.500,00    10.000,00    500,00      1.650,00 8.000,00  7.400,00  1.720,00  6.280,00
//   second    2.000,00     300,00     2.000,00    100,00      1.650,00 9.600,00  9.600,00  2.880,00  6.720,00
//   month    12.000,00   1.800,00    12.000,00    600,00
//
// The first's tax 5.000 x 20 % + 2.400 x 30 % = 1.720,00; the month's base 17.000,00 is taxed
// 1.000,00 + 12.000 x 30 % = 4.600,00, less 1.720,00 leaves 2.880,00 for the second. A run of
// January 2030 still pays on the row of 1.11.2029, so its notice names that base, not an uncapped
// contribution.
TEST_F(ObracunPlaceTest, TheHighestBaseCapsThePensionPillarsOverTheMonthsPayrolls) {
    for (const char* sifra : {"izMIO1s2_punoRV", "izMIO2_punoRV"}) {
        vrijednostiDoprinosa(sifra, QDate(2029, 11, 1), 12000);
        vrijednostiDoprinosa(sifra, QDate(2030, 2, 1), 0);
    }
    const QString d = djelatnik({"DvijeGornje", "Samobor", false, kOpci, "0"});
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const struct {
        const char* isplata;
        const char* mio1Osnovica;
        const char* mio1;
        const char* mio2Osnovica;
        const char* mio2;
        const char* neto;
        const char* porez;
        const char* isplataNaRuke;
    } placeMjeseca[] = {
        {"2029-12-10", "10000.00", "1500.00", "10000.00", "500.00", "8000.00", "1720.00", "6280.00"},
        {"2029-12-20", "2000.00", "300.00", "2000.00", "100.00", "9600.00", "2880.00", "6720.00"}};
    for (const auto& c : placeMjeseca) {
        SCOPED_TRACE(c.isplata);
        run = obracun(2029, 11, QString::fromLatin1(c.isplata));
        const QString h = calc.DodajDjelatnika(run, d);
        calc.DodajStavku(h, bruto, "10000.00");
        ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
        EXPECT_EQ(doprinos(h, "'izMIO1s2_punoRV'", "IznosOsnovice"), c.mio1Osnovica);
        EXPECT_EQ(doprinos(h, "'izMIO1s2_punoRV'"), c.mio1);
        EXPECT_EQ(doprinos(h, "'izMIO2_punoRV'", "IznosOsnovice"), c.mio2Osnovica);
        EXPECT_EQ(doprinos(h, "'izMIO2_punoRV'"), c.mio2);
        EXPECT_EQ(doprinos(h, "'naZDRAVSTVENO'"), "1650.00");
        EXPECT_EQ(zaglavlje(h, "NetoUkupno"), c.neto);
        EXPECT_EQ(zaglavlje(h, "PorezIznos"), c.porez);
        EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), c.isplataNaRuke);
        EXPECT_TRUE(calc.BezNajveceOsnovice(run).isEmpty());
    }

    run = obracun(2030, 1, "2030-02-10");
    calc.DodajStavku(calc.DodajDjelatnika(run, d), bruto, "15000.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    const QStringList stari = {
        "Za 2030. godinu nije upisana najveća osnovica doprinosa \"Doprinos za mirovinsko osiguranje - I. "
        "stup (s II. stupom)\": doprinos je ograničen najvećom osnovicom 12.000,00 iz retka vrijednosti od "
        "1.11.2029. Upišite je u Plaće > Matični podaci > Matični podaci > Osnovni doprinosi (redak "
        "vrijednosti od 1.1.2030.).",
        "Za 2030. godinu nije upisana najveća osnovica doprinosa \"Doprinos za mirovinsko osiguranje - II. "
        "stup\": doprinos je ograničen najvećom osnovicom 12.000,00 iz retka vrijednosti od 1.11.2029. "
        "Upišite je u Plaće > Matični podaci > Matični podaci > Osnovni doprinosi (redak vrijednosti od "
        "1.1.2030.)."};
    EXPECT_EQ(calc.BezNajveceOsnovice(run), stari) << calc.BezNajveceOsnovice(run).join('\n').toStdString();
}

// The payroll header keeps the municipality's rates row he is taxed under on the payment day: for
// a Zagreb resident paid on 10 February 2026 the shipped row of Zagreb valid from 1 January 2025
// (23 % up to 5.000,00 a month, 33 % above), not the row of 2024 (23,6 % and 35,4 %); a Samobor
// resident, whose municipality ships no rates of its own, has none.
TEST_F(ObracunPlaceTest, TheHeaderKeepsTheMunicipalityRatesRowOfThePaymentDay) {
    run = obracun(2026, 1, "2026-02-10");
    const QString zg = calc.DodajDjelatnika(run, djelatnik({"OpcinaZagreb", "Zagreb", false, kOpci, "0"}));
    const QString sb = calc.DodajDjelatnika(run, djelatnik({"OpcinaSamobor", "Samobor", false, kOpci, "0"}));
    EXPECT_EQ(
        skalar(referent(), "SELECT R.VaziOdDatuma::date::text || ' ' || R.PrvaPoreznaStopa::numeric(5, "
                           "2)::text || ' ' || R.DrugaPoreznaStopa::numeric(5, 2)::text || ' ' || "
                           "O.Naziv FROM PlacaZaglavlja Z JOIN OpcinePrirez R ON R.ID = Z.OpcinaPorezID "
                           "JOIN Opcine O ON O.ID = R.OpcinaID WHERE Z.ID = '" +
                               zg + "'"),
        "2025-01-01 23.00 33.00 Zagreb");
    EXPECT_EQ(
        skalar(referent(),
               "SELECT coalesce(OpcinaPorezID::text, 'nema') FROM PlacaZaglavlja WHERE ID = '" + sb + "'"),
        "nema");
}

// A loan of 100,00 in instalments of 60,00: January's closed run paid its first instalment, so the
// loan cannot be deleted and the 60,00 stays with the run; a loan whose one instalment is only in
// an open run is deleted with it.
TEST_F(ObracunPlaceTest, ADeductionPaidInAClosedRunIsKeptWithItsInstalment) {
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const QString placen = djelatnik({"RataZakljucena", "Samobor", false, kOpci, "0"});
    const QString otvoren = djelatnik({"RataOtvorena", "Samobor", false, kOpci, "0"});
    const QString kredit = obustava("Banka zaključena", "Kredit zaključeni", 0);
    const QString obustavaPlacena = linijaObustave(placen, uRatama(100, 60, 60));
    const QString obustavaOtvorena = linijaObustave(otvoren, uRatama(100, 60, 60));
    zatvori();
    const QString sijecanj = obracun(2026, 1, "2026-02-10", 1);
    calc.DodajStavku(calc.DodajDjelatnika(sijecanj, placen), bruto, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(sijecanj)) << calc.Greska().toStdString();
    payroll::obracun::DokumentObracunaPlace obracuni(referent(), entitet());
    ASSERT_EQ(obracuni.Zakljucaj(sijecanj, true).poruka.toStdString(), "");
    const QString veljaca = obracun(2026, 2, "2026-03-10", 1);
    calc.DodajStavku(calc.DodajDjelatnika(veljaca, otvoren), bruto, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(veljaca)) << calc.Greska().toStdString();
    const auto rate = [&](const QString& obustava) {
        return skalar(referent(), "SELECT coalesce(string_agg(Iznos::numeric(19, 2)::text, ' '), '') FROM "
                                  "PlacaObustavePrometna WHERE DjelatnikObustaveID = '" +
                                      obustava + "'");
    };
    ASSERT_EQ(rate(obustavaPlacena), "60.00");
    ASSERT_EQ(rate(obustavaOtvorena), "60.00");

    // Deleted by the payroll clerk on the deduction's page "Djelatnici" after "Izmijeni" with the
    // lines' navigator, the deduction saved; the window's message, none when the line went.
    const auto obrisi = [&](const QString& linija) {
        obustave("Banka zaključena");
        EXPECT_TRUE(forma->qMain->Locate("ID", "{" + kredit.toUpper() + "}", {}));
        uredi();
        EXPECT_TRUE(forma->qStavke->Locate("ID", "{" + linija.toUpper() + "}", {}));
        seam.clear();
        if (framework::TDBNavigator* n = navigatorLinija())
            n->Button(framework::nbDelete)->click();
        const QString poruka = seam.lastText();
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        return poruka;
    };
    const QString poruka = obrisi(obustavaPlacena);
    EXPECT_TRUE(poruka.contains("Obustava ima ratu isplaćenu u zaključenom obračunu") &&
                poruka.contains("i ne može se obrisati: isključite je (Obustava aktivna)."))
        << poruka.toStdString();
    EXPECT_EQ(rate(obustavaPlacena), "60.00");
    EXPECT_EQ(zaglavlje(skalar(referent(),
                               "SELECT ID::text FROM PlacaZaglavlja WHERE ObracunID = '" + sijecanj + "'"),
                        "IznosObustava"),
              "60.00");

    EXPECT_EQ(obrisi(obustavaOtvorena), QString());
    EXPECT_EQ(skalar(referent(),
                     "SELECT count(*) FROM PlacaDjelatnikObustave WHERE ID = '" + obustavaOtvorena + "'"),
              "0");
    EXPECT_EQ(rate(obustavaOtvorena), "");
}

// A wage kind entered by its gross without contributions (the wage-kind registry refuses such a
// kind now; a company's older data may hold one): its line carries the 500,00 as a net only, and
// the calculation asks for a check.
TEST_F(ObracunPlaceTest, AGrossWageKindWithoutContributionsIsFlaggedForChecking) {
    run = obracun(2026, 1, "2026-02-10");
    const QString vrsta = skalar(
        referent(), "INSERT INTO PlacaVrsteZarada (Naziv, VrstaDohotkaID, JMZaradaID, ObracunDoprinosa, "
                    "ObracunPoreza, KoeficijentVrsteZarada) SELECT 'Stara bruto bez doprinosa', '" +
                        placa() +
                        "', ID, 0, 1, 1 FROM PlacaJMZarada WHERE Naziv = 'Iznos bruto' RETURNING ID::text");
    const QString h = calc.DodajDjelatnika(run, djelatnik({"BezDoprinosa", "Samobor", false, kOpci, "0"}));
    const QString s = calc.DodajStavku(h, vrsta, "500.00");
    ASSERT_TRUE(calc.Izracunaj(run, h)) << calc.Greska().toStdString();
    EXPECT_EQ(stavka(s), "0.00 0.00 500.00");
    EXPECT_EQ(
        calc.Upozorenja(),
        QStringList{"Obračun TREBA PROVJERITI: zarada je definirana u brutu, a nema obračun doprinosa"});
    // A run of ordinary lines warns of nothing.
    const QString h2 = calc.DodajDjelatnika(run, djelatnik({"SDoprinosima", "Samobor", false, kOpci, "0"}));
    calc.DodajStavku(h2, vrstaZarade("Plaća u bruto iznosu", "Iznos bruto"), "500.00");
    ASSERT_TRUE(calc.Izracunaj(run, h2));
    EXPECT_TRUE(calc.Upozorenja().isEmpty());
}

// A stimulation of 10 % of the net of the lines that enter its base: a gross line of 2.000,00
// (net 1.600,00) gives a stimulation net of 160,00 and its gross 160,00 / 0,8 = 200,00; the
// payroll 2.200,00 gross, 1.760,00 net, tax 20 % of 1.160,00 = 232,00, payout 1.528,00. A gross
// line outside the base (500,00) changes nothing of it.
TEST_F(ObracunPlaceTest, AStimulationIsItsPercentageOfTheNetOfItsBase) {
    run = obracun(2026, 1, "2026-02-10");
    const QString osnova = vrstaZarade("Bruto za stimulaciju", "Iznos bruto", {{"ObracunStimulacije", true}});
    const QString izvan = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const QString stimulacija = vrstaZarade("Stimulacija", "Iznos neto", {{"Stimulacija", true}});
    const QString h = calc.DodajDjelatnika(run, djelatnik({"Stimuliran", "Samobor", false, kOpci, "0"}));
    calc.DodajStavku(h, osnova, "2000.00");
    const QString s = calc.DodajStavku(h, stimulacija, "10");
    EXPECT_EQ(
        skalar(referent(),
               "SELECT StimulacijaPostotak::numeric(9, 2)::text FROM PlacaStavke WHERE ID = '" + s + "'"),
        "10.00");
    ASSERT_TRUE(calc.Izracunaj(run, h)) << calc.Greska().toStdString();
    EXPECT_EQ(stavka(s), "200.00 200.00 160.00");
    EXPECT_EQ(zaglavlje(h, "BrutoUkupno"), "2200.00");
    EXPECT_EQ(zaglavlje(h, "NetoUkupno"), "1760.00");
    EXPECT_EQ(zaglavlje(h, "PorezIznos"), "232.00");
    EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), "1528.00");
    calc.DodajStavku(h, izvan, "500.00");
    ASSERT_TRUE(calc.Izracunaj(run, h));
    EXPECT_EQ(stavka(s), "200.00 200.00 160.00");
}

// A deduction and a loan given to the employee after he was put into the run are taken in when
// the entry makes his deduction and loan rows anew: 5 % of the net of 1.200,00 = 60,00 and the
// loan's first instalment of 150,00 (of 250,00), 210,00 in all, the payout on hand unchanged;
// in February the other instalment 100,00 (the rest is exactly that); in March the loan is paid
// off and takes nothing; a run that does not process loans takes none.
TEST_F(ObracunPlaceTest, ADeductionAndALoanInstalmentAreMadeAnewOnTheEntry) {
    const QString d = djelatnik({"Zajmoprimac", "Samobor", false, kOpci, "0"});
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const QList<QPair<QString, QVariant>> krediti = {{"ObradaKredita", 1}};
    run = obracun(2026, 1, "2026-02-10", 1, krediti);
    const QString h = calc.DodajDjelatnika(run, d);
    calc.DodajStavku(h, bruto, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run, h));
    EXPECT_EQ(zaglavlje(h, "IznosObustava"), "0.00");

    obustava("Sindikat", "Članarina", 5);
    linijaObustave(d);
    zatvori();
    ASSERT_TRUE(hrtest::noviPeriod(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qKrediti,
                                   QStringLiteral("Krediti"), {},
                                   {{"Datum", dan(2026, 1, 1)},
                                    {"Naziv", QStringLiteral("Zajam")},
                                    {"UkupanIznos", 250},
                                    {"BrojRata", 2},
                                    {"IznosPrveRate", 150},
                                    {"IznosOstaleRate", 100},
                                    {"DonosSaldaKredita", 0},
                                    {"KreditAktivan", 1}}));
    const auto rate = [](const QString& z) {
        return skalar(referent(),
                      "SELECT count(*) || ' ' || coalesce(sum(IznosKredita), 0)::numeric(19, 2) FROM "
                      "PlacaKreditiPrometna WHERE ZaglavljeID = '" +
                          z + "'");
    };
    ASSERT_TRUE(calc.Izracunaj(run, h));
    EXPECT_EQ(zaglavlje(h, "IznosObustava"), "0.00");
    ASSERT_TRUE(calc.IzracunObustavaIKredita(run, h)) << calc.Greska().toStdString();
    EXPECT_EQ(rate(h), "1 150.00");
    EXPECT_EQ(zaglavlje(h, "IznosObustava"), "210.00");
    EXPECT_EQ(zaglavlje(h, "IznosIsplataNaRuke"), "1080.00");
    // Made anew again, nothing doubles.
    ASSERT_TRUE(calc.IzracunObustavaIKredita(run, h));
    EXPECT_EQ(rate(h), "1 150.00");
    EXPECT_EQ(zaglavlje(h, "IznosObustava"), "210.00");

    const struct {
        int mjesec;
        int obradaKredita;
        const char* rate;
    } mjeseci[] = {{2, 1, "1 100.00"}, {3, 1, "0 0.00"}, {4, 0, "0 0.00"}};
    for (const auto& m : mjeseci) {
        SCOPED_TRACE(m.mjesec);
        const QString r = obracun(2026, m.mjesec, QDate(2026, m.mjesec + 1, 10).toString(Qt::ISODate), 1,
                                  {{"ObradaKredita", m.obradaKredita}});
        const QString z = calc.DodajDjelatnika(r, d);
        calc.DodajStavku(z, bruto, "1500.00");
        ASSERT_TRUE(calc.IzracunObustavaIKredita(r, z)) << calc.Greska().toStdString();
        EXPECT_EQ(rate(z), QString::fromLatin1(m.rate));
    }

    // Opened for entry, a payroll gets the instalment of a loan taken since it was put in (the
    // first, 80,00 of 200,00) besides its deduction of 5 % of the net of 1.200,00 (60,00); opened
    // again, nothing doubles.
    const QString r5 = obracun(2026, 5, "2026-06-10", 1, krediti);
    const QString z5 = calc.DodajDjelatnika(r5, d);
    calc.DodajStavku(z5, bruto, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(r5, z5));
    EXPECT_EQ(zaglavlje(z5, "IznosObustava"), "60.00");
    ASSERT_TRUE(hrtest::noviPeriod(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qKrediti,
                                   QStringLiteral("Krediti"), {},
                                   {{"Datum", dan(2026, 5, 1)},
                                    {"Naziv", QStringLiteral("Drugi zajam")},
                                    {"UkupanIznos", 200},
                                    {"BrojRata", 3},
                                    {"IznosPrveRate", 80},
                                    {"IznosOstaleRate", 60},
                                    {"DonosSaldaKredita", 0},
                                    {"KreditAktivan", 1}}));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(calc.PripremiObustaveIKredite(r5, z5)) << calc.Greska().toStdString();
        EXPECT_EQ(rate(z5), "1 80.00");
        EXPECT_EQ(zaglavlje(z5, "IznosObustava"), "140.00");
    }
}

// The run panel's changes refused by the run's model: each names its field for the focus and
// leaves the run as it was.
TEST_F(ObracunPlaceTest, AWrongYearMonthOrDailyHoursIsRefusedNamingItsField) {
    payroll::obracun::DokumentObracunaPlace obracuni(referent(), entitet());
    const QDate danas(2026, 3, 15);
    payroll::obracun::ParametriObracuna o = obracuni.Novi(danas);
    const payroll::obracun::ParametriObracuna prije = o;
    const struct {
        const char* naziv;
        std::function<framework::Odbijanje()> promjena;
        const char* poruka;
        const char* polje;
    } slucajevi[] = {
        {"godina 1899", [&] { return obracuni.PromijeniGodinu(o, 1899, danas); },
         "Neispravna godina obračuna.", "GodinaObracuna"},
        {"mjesec 13", [&] { return obracuni.PromijeniMjesec(o, 13, danas); }, "Neispravan mjesec obračuna.",
         "MjesecObracuna"},
        {"mjesec 0", [&] { return obracuni.PromijeniMjesec(o, 0, danas); }, "Neispravan mjesec obračuna.",
         "MjesecObracuna"},
        {"sati \"osam\"", [&] { return obracuni.SatiMjeseca(o, "osam", 21); },
         "Broj sati u danu nije ispravno upisan.", "MjesecnaSatnica"},
    };
    for (const auto& s : slucajevi) {
        const framework::Odbijanje r = s.promjena();
        EXPECT_EQ(r.poruka.toStdString(), s.poruka) << s.naziv;
        EXPECT_EQ(r.polje.toStdString(), s.polje) << s.naziv;
        EXPECT_EQ(o.godina, prije.godina) << s.naziv;
        EXPECT_EQ(o.mjesec, prije.mjesec) << s.naziv;
        EXPECT_EQ(o.datumObracuna, prije.datumObracuna) << s.naziv;
        EXPECT_EQ(o.mjesecnaSatnica, prije.mjesecnaSatnica) << s.naziv;
    }
    // Allowed: March 2026 is calculated on its last day; 7,5 hours of 22 working days are 165.
    EXPECT_EQ(obracuni.PromijeniGodinu(o, 2026, danas).poruka.toStdString(), "");
    EXPECT_EQ(obracuni.PromijeniMjesec(o, 3, danas).poruka.toStdString(), "");
    EXPECT_EQ(o.datumObracuna, QDate(2026, 3, 31));
    EXPECT_EQ(obracuni.SatiMjeseca(o, "7,5", 22).poruka.toStdString(), "");
    EXPECT_EQ(o.mjesecnaSatnica, "165.00");
}

// The checks before a run is saved: the obligor kind changed for this run alone only informs;
// every refusal is told in the one message after the notice, and the focus goes to the last
// refusal that names a field.
TEST_F(ObracunPlaceTest, TheChecksBeforeSavingTellTheNoticeAndEveryRefusal) {
    payroll::obracun::DokumentObracunaPlace obracuni(referent(), entitet());
    payroll::obracun::ParametriObracuna o = obracuni.Novi(QDate(2026, 3, 15));
    o.podnositeljIzvjescaID = id("PlacaPodnositeljiIzvjesca", "Oznaka = '1'");
    o.mjesecnaSatnica = QStringLiteral("176");
    o.vrijednostBoda = o.vrijednostDana = o.koeficijentUvjetaRada = QStringLiteral("1");
    o.iznosStalnogDodatka = QStringLiteral("0");
    // An obligor kind typed in its registry "Vrste obveznika" (a new installation ships none),
    // chosen for this run only: the entity keeps its own.
    const QString obveznik = o.vrstaObveznikaID;
    if (id("PlacaVrsteObveznika", "Sifra = '9'").isEmpty()) {
        otvori("TfrmPlaceVrsteObveznika");
        novi();
        polje("Sifra", "9");
        polje("Naziv", "Obveznik za ovaj obračun");
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
    }
    o.vrstaObveznikaID = id("PlacaVrsteObveznika", "Sifra = '9'");
    ASSERT_FALSE(o.vrstaObveznikaID.isEmpty());
    ASSERT_NE(o.vrstaObveznikaID, obveznik);
    const QString obavijest =
        QStringLiteral("Ako želite trajno promijeniti vrstu obveznika tada to napravite u "
                       "Administriranje -> Poslovni subjekti.");
    payroll::obracun::NalazObracuna n = obracuni.Provjeri(o);
    EXPECT_FALSE(n.Zaustavlja());
    EXPECT_EQ(n.Poruka(), obavijest);
    EXPECT_EQ(n.Polje(), QString());

    o.mjesecnaSatnica = QStringLiteral("0");
    o.vrstaIzvjescaID.clear();
    o.datumIsplate = QDate();
    n = obracuni.Provjeri(o);
    EXPECT_TRUE(n.Zaustavlja());
    EXPECT_EQ(n.Poruka(), obavijest + "\r\nNiste upisali mjesečnu satnicu.\r\nNiste izabrali vrstu izvješća."
                                      "\r\nNiste upisali datum isplate.");
    EXPECT_EQ(n.Polje(), "DatumIsplate");

    o.vrstaObveznikaID = obveznik;
    o.datumIsplate = QDate(2026, 4, 10);
    n = obracuni.Provjeri(o);
    EXPECT_EQ(n.Poruka(), "Niste upisali mjesečnu satnicu.\r\nNiste izabrali vrstu izvješća.");
    // The report kind names no field: the focus stays on the hours.
    EXPECT_EQ(n.Polje(), "MjesecnaSatnica");
}

// What a change of a saved line's cell asks before it is saved, for a line of January 2026 of the
// gross wage kind (coefficient 1, paid by method "1"): another wage kind warned of with the
// line's period, method "0" (nothing paid) confirmed, a coefficient other than the kind's
// confirmed, an end date in another year warned of; the same values ask nothing.
TEST_F(ObracunPlaceTest, AChangeOfALineAsksWhatItsValuesCallFor) {
    run = obracun(2026, 1, "2026-02-10");
    const QString bruto = vrstaZarade("Plaća u bruto iznosu", "Iznos bruto");
    const QString neto = vrstaZarade("Plaća u neto iznosu", "Iznos neto");
    const QString h = calc.DodajDjelatnika(run, djelatnik({"IzmjenaStavke", "Samobor", false, kOpci, "0"}));
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    const QString nacin1 = id("PlacaNaciniIsplate", "Oznaka = '1'");
    const QString nacin0 = id("PlacaNaciniIsplate", "Oznaka = '0'");
    const QString stavka = calc.DodajStavku(
        h, bruto, "1000.00", {{}, {}, id("PlacaOznakeMjesecaUOsiguranju", "Oznaka = '3'"), nacin1});
    ASSERT_FALSE(stavka.isEmpty()) << calc.Greska().toStdString();
    payroll::obracun::DokumentObracunaPlace obracuni(referent(), entitet());
    const struct {
        const char* polje;
        QString vrijednost;
        bool novaVrsta, bezIsplate, drugiKoeficijent, drugaGodina;
    } slucajevi[] = {
        {"VrstaZaradeID", neto, true, false, false, false},
        {"VrstaZaradeID", bruto, false, false, false, false},
        {"NacinIsplateID", nacin0, false, true, false, false},
        {"NacinIsplateID", nacin1, false, false, false, false},
        {"Koeficijent", "1.5", false, false, true, false},
        {"Koeficijent", "1", false, false, false, false},
        {"DoDatuma", "31.01.2027", false, false, false, true},
        {"DoDatuma", "31.01.2026", false, false, false, false},
        {"BrutoOsnovica", "1200", false, false, false, false},
    };
    for (const auto& s : slucajevi) {
        const payroll::obracun::IzmjenaStavke i =
            obracuni.ProcitajIzmjenuStavke(stavka, QString::fromLatin1(s.polje), s.vrijednost);
        const std::string slucaj = std::string(s.polje) + " = " + s.vrijednost.toStdString();
        EXPECT_EQ(i.novaVrsta, s.novaVrsta) << slucaj;
        EXPECT_EQ(i.bezIsplate, s.bezIsplate) << slucaj;
        EXPECT_EQ(i.drugiKoeficijent, s.drugiKoeficijent) << slucaj;
        EXPECT_EQ(i.drugaGodina, s.drugaGodina) << slucaj;
        if (s.novaVrsta) {
            EXPECT_EQ(i.odDatuma, QDate(2026, 1, 1)) << slucaj;
            EXPECT_EQ(i.doDatuma, QDate(2026, 1, 31)) << slucaj;
        }
        if (s.drugiKoeficijent)
            EXPECT_EQ(i.koeficijentVrste.toDouble(), 1) << slucaj;
    }
    // The month that counts for the gross kind is the run's: the line's January asks nothing, a
    // February period is offered January.
    EXPECT_FALSE(
        obracuni.MjesecZaVrstuZarade(run, bruto, QDate(2026, 1, 1), QDate(2026, 1, 31)).prvi.isValid());
    const payroll::obracun::MjesecVrste m =
        obracuni.MjesecZaVrstuZarade(run, bruto, QDate(2026, 2, 1), QDate(2026, 2, 28));
    EXPECT_EQ(m.prvi, QDate(2026, 1, 1));
    EXPECT_FALSE(m.mjesecIsplate);
}

// A payroll's reduction of the first-pillar base as the review "Pregled" saves it: a mark other
// than 0 to 3 and an amount that is no number are refused naming their field, nothing saved;
// the amounts as the user writes them are saved to the cent.
TEST_F(ObracunPlaceTest, TheFirstPillarReductionIsRefusedOrSavedAsTyped) {
    run = obracun(2026, 1, "2026-02-10");
    const QString h = calc.DodajDjelatnika(run, djelatnik({"UmanjenjeMIO1", "Samobor", false, kOpci, "0"}));
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    payroll::obracun::DokumentObracunaPlace obracuni(referent(), entitet());
    const std::optional<payroll::obracun::UmanjenjeMIO1> prije = obracuni.UcitajUmanjenjeMIO1(h);
    ASSERT_TRUE(prije);
    const struct {
        payroll::obracun::UmanjenjeMIO1 u;
        const char* poruka;
        const char* polje;
    } odbijeni[] = {
        {{"5", "0", "0", "0"},
         "Oznaka načina umanjenja MIO1 osnovice mora biti 0, 1, 2 ili 3.",
         "OznakaNacinaUmanjenjaOsnoviceMIO1"},
        {{"3", "0,00", "dvije tisuće", "80"},
         "Iznos nije ispravno upisan.",
         "IznosBrutoPlaceSvihPoslodavaca"},
        {{"2", "1,2,3", "0", "100"}, "Iznos nije ispravno upisan.", "MIO1IznosUmanjenja"},
    };
    for (const auto& s : odbijeni) {
        const framework::Odbijanje r = obracuni.SpremiUmanjenjeMIO1(h, s.u);
        EXPECT_EQ(r.poruka.toStdString(), s.poruka) << s.polje;
        EXPECT_EQ(r.polje.toStdString(), s.polje) << s.polje;
        const std::optional<payroll::obracun::UmanjenjeMIO1> sada = obracuni.UcitajUmanjenjeMIO1(h);
        EXPECT_EQ(sada->oznaka, prije->oznaka) << s.polje;
        EXPECT_EQ(sada->brutoSvihPoslodavaca, prije->brutoSvihPoslodavaca) << s.polje;
    }
    EXPECT_EQ(obracuni.SpremiUmanjenjeMIO1(h, {"3", "", "2.500,50", "80,25"}).poruka.toStdString(), "");
    const std::optional<payroll::obracun::UmanjenjeMIO1> sada = obracuni.UcitajUmanjenjeMIO1(h);
    EXPECT_EQ(sada->oznaka, "3");
    EXPECT_EQ(sada->iznosUmanjenja, "0.00");
    EXPECT_EQ(sada->brutoSvihPoslodavaca, "2500.50");
    EXPECT_EQ(sada->postotakOsnovice, "80.25");
    // The mark alone: empty and wrong refused, the shipped marks saved.
    EXPECT_EQ(obracuni.SpremiOznakuUmanjenjaMIO1(h, "").poruka.toStdString(),
              "Oznaka načina umanjenja MIO1 osnovice ne može biti prazna. ");
    EXPECT_EQ(obracuni.SpremiOznakuUmanjenjaMIO1(h, "4").polje.toStdString(),
              "OznakaNacinaUmanjenjaOsnoviceMIO1");
    EXPECT_EQ(obracuni.SpremiOznakuUmanjenjaMIO1(h, "2").poruka.toStdString(), "");
    EXPECT_EQ(obracuni.UcitajUmanjenjeMIO1(h)->oznaka, "2");
    EXPECT_FALSE(obracuni.UcitajUmanjenjeMIO1("00000000-0000-0000-0000-000000000000"));
}
