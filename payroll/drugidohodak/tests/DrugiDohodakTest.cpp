// Other income as the payroll clerk calculates it: the January 2026 runs of a contract of work,
// an author's fee and a supervisory-board fee typed into "Drugi dohoci - Obračun", against the hand
// table of rucni_drugi_dohodak.py, with their JOPPD return against the official schema; an amount
// paid grossed up with its one correction; the item rules on the hand-worked cases; the run's
// defaults, checks and lock; groups of persons filling a new run; "Završi".
#include "payroll/drugidohodak/tests/DrugiDohodak.h"
#include "framework/Guard.h"
#include "framework/TKWDBGrid.h"
#include "framework/TfrmLookup.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "masterdata/Modul.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "masterdata/tests/ProzorSubjekta.h"
#include "payroll/drugidohodak/TfrmDrugiDohociSkupineDjelatnika.h"
#include "payroll/nalozi/TfrmPlaceIspisNalozi.h"
#include "testsupport/ShemaXML.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>

using namespace drugitest;
using namespace payroll::drugidohodak;
using namespace payroll::obrasci;

namespace {

// One row of the hand table.
struct RedDD {
    const char* prezime;
    const char* vrsta;
    const char* polje; // what the clerk types: the gross or the amount paid
    double upis;
    const char *bruto, *priznati, *mio1, *mio2, *zdravstveno, *neto, *porez, *isplata;
};

const RedDD kTablica[] = {
    {"Djelo", "Ugovor o djelu", "BrutoUkupno", 1000.00, "1000.00", "0.00", "75.00", "25.00", "75.00",
     "900.00", "180.00", "720.00"},
    {"Autor", "Autorski honorar", "BrutoUkupno", 2000.00, "2000.00", "600.00", "105.00", "35.00", "105.00",
     "1260.00", "252.00", "1608.00"},
    {"Nadzor", "Naknada članu nadzornog odbora", "IznosIsplataNaRuke", 500.00, "694.44", "0.00", "52.08",
     "17.36", "52.08", "625.00", "125.00", "500.00"},
};

QString doprinos(const QString& run, const QString& djelatnik, const QString& sifra) {
    return skalar(referent(),
                  "SELECT to_char(sum(P.IznosDoprinosa), 'FM9999990.00') FROM PlacaDoprinosiPrometna P "
                  "JOIN PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN PlacaOsnovniDoprinosiStavke S ON "
                  "S.ID = P.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi O ON O.ID = S.ZaglavljeID "
                  "WHERE Z.ObracunID = '" +
                      run + "' AND Z.DjelatnikID = '" + djelatnik + "' AND O.Sifra = '" + sifra + "'");
}

} // namespace

TEST_F(DrugiTest, TheJanuaryRunsGiveTheHandTableAndTheirJoppdValidates) {
    otvoriObracun();
    EXPECT_EQ(obr->windowTitle(), "Drugi dohoci - Obračun");
    QStringList runs;
    int n = 0;
    for (const RedDD& r : kTablica) {
        SCOPED_TRACE(r.prezime);
        const QString d = osoba(QString::fromUtf8(r.prezime), ++n);
        const QString run = noviObracun(QString::fromUtf8(r.vrsta));
        runs << run;
        EXPECT_EQ(obr->qZaglavlja->FieldByName("OznakaObrascaJOPPD").AsString(), "26020");
        EXPECT_EQ(obr->qZaglavlja->FieldByName("BrojObracunaUMjesecu").AsInteger(), n);
        stavka(d, r.polje, r.upis);
        EXPECT_EQ(iznosStavke(run, d, "Z.BrutoUkupno"), r.bruto);
        EXPECT_EQ(iznosStavke(run, d, "Z.PriznatiIzdatakIznos"), r.priznati);
        EXPECT_EQ(iznosStavke(run, d, "Z.NetoUkupno"), r.neto);
        EXPECT_EQ(iznosStavke(run, d, "Z.PoreznaOsnovicaIznos"), r.neto);
        EXPECT_EQ(iznosStavke(run, d, "Z.PorezIznos"), r.porez);
        EXPECT_EQ(iznosStavke(run, d, "coalesce(Z.PrirezIznos, 0)"), "0.00");
        EXPECT_EQ(iznosStavke(run, d, "Z.IznosIsplataNaRuke"), r.isplata);
        EXPECT_EQ(doprinos(run, d, "izMIO1_drugi"), r.mio1);
        EXPECT_EQ(doprinos(run, d, "izMIO2_drugi"), r.mio2);
        EXPECT_EQ(doprinos(run, d, "naZDRAVSTVENO_drugi"), r.zdravstveno);
        // The wage line carries the item's amounts and the run's wage kind.
        EXPECT_EQ(skalar(referent(),
                         "SELECT to_char(S.BrutoPlaca, 'FM9999990.00') || ' ' || to_char(S.NetoPlaca, "
                         "'FM9999990.00') || ' ' || W.Naziv FROM PlacaStavke S JOIN PlacaZaglavlja Z ON "
                         "Z.ID = S.ZaglavljeID JOIN PlacaVrsteZarada W ON W.ID = S.VrstaZaradeID WHERE "
                         "Z.ObracunID = '" +
                             run + "'"),
                  QString::fromLatin1(r.bruto) + " " + QString::fromLatin1(r.neto) + " " +
                      QString::fromUtf8(r.vrsta));
        EXPECT_TRUE(obr->Sume().contains(
            "Isplata: " +
            QLocale(QLocale::Croatian)
                .toString(r.upis > 999 ? QString::fromLatin1(r.isplata).toDouble() : 500.0, 'f', 2)))
            << obr->Sume().toStdString();
    }
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty())
        obr->grab().save(dir + "/drugi-dohoci-obracun.png");
    zatvoriObracun();

    // The JOPPD return of the payout day: one line per person with the receipt codes of the wage
    // kinds, the tax and contributions of the table, against the official schema.
    ObrazacJOPPD j(referent(), entitet(), "Drugi dohoci");
    IzborJOPPD izbor;
    izbor.Obracuni = runs;
    izbor.VrstaIzvjesca = kPrvoIzvjesce;
    ASSERT_TRUE(j.Obradi(izbor)) << j.Poruka().toStdString();
    ASSERT_EQ(j.Linije().size(), 3u);
    QStringList primici;
    for (const LinijaB& l : j.Linije())
        primici << l.p62 + " " + iznos(l.p11) + " " + iznos(l.p141) + " " + iznos(l.p162);
    primici.sort();
    EXPECT_EQ(primici, QStringList({"4001 2000.00 252.00 1608.00", "4014 694.44 125.00 500.00",
                                    "4030 1000.00 180.00 720.00"}));
    EXPECT_EQ(iznos(j.Sume().V5 + j.Sume().V1), "557.00") << "the tax of the table";
    const QString put = mapa.filePath("DrugiDohoci.xml");
    QString poruka;
    ASSERT_TRUE(j.ZapisiXml(put, false, &poruka)) << poruka.toStdString();
    EXPECT_EQ(testsupport::greskeSheme(put, shema()), QString());
}

TEST_F(DrugiTest, AnAmountPaidIsGrossedUpWithItsOneCorrection) {
    const QString d = osoba("Ispravak", 11);
    otvoriObracun();
    const QString run = noviObracun("Naknada članu nadzornog odbora");
    // 10.04 grossed up gives 13.94, which pays 10.03; the one correction takes 13.95.
    stavka(d, "IznosIsplataNaRuke", 10.04);
    EXPECT_EQ(iznosStavke(run, d, "Z.BrutoUkupno"), "13.95");
    EXPECT_EQ(iznosStavke(run, d, "Z.IznosIsplataNaRuke"), "10.04");
    EXPECT_EQ(iznosStavke(run, d, "Z.PorezIznos"), "2.51");
    // The same person twice in one run is refused and the entry cancelled.
    seam.clear();
    obr->dbnStavkeCommand->Button(framework::nbInsert)->click();
    obr->qStavke->FieldByName("DjelatnikID").SetAsString(d);
    obr->qStavke->FieldByName("BrutoUkupno").SetAsFloat(100);
    obr->dbnStavkePC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.lastText(), "U istom obračunu ne može biti više isplata za istog djelatnika.");
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'"), "1");
}

// The item rules on the cases worked by hand: payouts before 2024 with the table's rate and the
// municipality's surtax, from 2024 with the municipality's rate, a municipality without its
// second limit, the run's choice of the table's rate, a run without tax.
TEST(DrugiDohodakIznosi, TheHandWorkedCases) {
    ParametriOsobe p;
    p.doprinosi = {
        {"a", "MIO I", "g", 15, true}, {"b", "MIO II", "g", 5, true}, {"c", "ZO", "g", 16.5, false}};
    p.imaIzPlace = true;
    p.doprinosiIzPlace = 20;
    p.imaPorez = true;
    p.porez.PrvaStopa = 20;
    p.osoba.Djelatnik = "Anić, Ana";
    p.osoba.OIB = "12345678903";
    p.osoba.PrirezPostotak = 10;
    PostavkeObracuna o;
    o.ObradaDoprinosa = o.ObradaPoreza = true;
    o.DatumIsplate = QDate(2023, 12, 15);
    IznosiStavke s;
    s.PriznatiPostotak = 30;
    ASSERT_TRUE(ObracunIzBruta(1000, s, p, o));
    EXPECT_DOUBLE_EQ(s.Priznati, 300);
    EXPECT_DOUBLE_EQ(s.DoprinosiIzPlace, 140);
    EXPECT_DOUBLE_EQ(s.Neto, 560);
    EXPECT_DOUBLE_EQ(s.Porez, 112);
    EXPECT_DOUBLE_EQ(s.Prirez, 11.2);
    EXPECT_NEAR(s.Isplata, 736.80, 1e-9);
    IznosiStavke n;
    n.PriznatiPostotak = 30;
    ASSERT_TRUE(ObracunIzNeta(736.80, n, p, o));
    EXPECT_DOUBLE_EQ(n.Bruto, 1000);

    // From 2024 the municipality's rate: 10.14 first gives 13.56 (10.15), corrected to 13.55.
    o.DatumIsplate = QDate(2024, 2, 15);
    p.osoba.PrirezPostotak = 0;
    p.osoba.PrvaStopa = 20;
    p.osoba.PrvaGranica = 4200;
    p.osoba.DrugaStopa = 30;
    p.osoba.DrugaGranica = 1000000;
    IznosiStavke k;
    k.PriznatiPostotak = 30;
    ASSERT_TRUE(ObracunIzNeta(10.14, k, p, o));
    EXPECT_DOUBLE_EQ(k.Bruto, 13.55);
    EXPECT_NEAR(k.Isplata, 10.14, 1e-9);
    EXPECT_DOUBLE_EQ(k.PZ_DrugaGranica, 1000000);

    // A municipality without its second limit is refused; the run's table rate needs none.
    p.osoba.DrugaGranica = 0;
    QString greska;
    IznosiStavke r;
    EXPECT_FALSE(ObracunIzBruta(1000, r, p, o, &greska));
    EXPECT_EQ(
        greska,
        "Za općinu djelatnika Anić, Ana 12345678903 u matičnim podacima - Općine nisu unešene porezne "
        "stope ili granice - morate to popuniti i ponoviti unos, jer od 1.1.2024 porezne stope propisuju "
        "Općine/Gradovi");
    o.NePorezIzOpcina = true;
    p.porez.PrvaStopa = 25;
    ASSERT_TRUE(ObracunIzBruta(1000, r, p, o));
    EXPECT_DOUBLE_EQ(r.Porez, 200); // 25 % of 800
    EXPECT_DOUBLE_EQ(r.PZ_PrvaStopa, 25);

    // Without tax: the gross less the contributions from the payment.
    o.ObradaPoreza = false;
    IznosiStavke b;
    ASSERT_TRUE(ObracunIzBruta(1000, b, p, o));
    EXPECT_DOUBLE_EQ(b.Porez, 0);
    EXPECT_DOUBLE_EQ(b.Isplata, 800);
    EXPECT_DOUBLE_EQ(R2(0.125), 0.13);
    EXPECT_DOUBLE_EQ(R2(-0.125), -0.13);
}

TEST_F(DrugiTest, RunDefaultsChecksAndTheLock) {
    otvoriObracun();
    const QString prvi = noviObracun("Ugovor o djelu", QDate(2026, 1, 15));
    const int uGodini = obr->qZaglavlja->FieldByName("BrojObracunaUGodini").AsInteger();
    // The next run takes the last one's month with the next number; over all income kinds the
    // number in the year goes on.
    obr->dbnZaglavljaCommand->Button(framework::nbInsert)->click();
    ado::TADOQuery& z = *obr->qZaglavlja;
    EXPECT_EQ(z.FieldByName("MjesecObracuna").AsInteger(), 1);
    EXPECT_EQ(z.FieldByName("BrojObracunaUMjesecu").AsInteger(),
              skalar(referent(),
                     "SELECT BrojObracunaUMjesecu + 1 FROM PlacaObracunParametri WHERE ID = '" + prvi + "'")
                  .toInt());
    EXPECT_EQ(z.FieldByName("BrojObracunaUGodini").AsInteger(), uGodini + 1);
    EXPECT_EQ(z.FieldByName("DatumObracuna").AsDateTime().date(), QDate(2026, 1, 31));
    // A calculation date outside the run's month is refused, as is a run without a wage kind.
    z.FieldByName("DatumObracuna").SetValue(QDateTime(QDate(2026, 2, 15), {}));
    z.FieldByName("VrstaZaradeID").SetAsString(id("PlacaVrsteZarada", "Naziv = 'Ugovor o djelu'"));
    obr->dbnZaglavljaPC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.lastText(), "Neispravan Datum obračuna.");
    z.Cancel();
    // Changing the payout date of a saved run changes its JOPPD mark only when confirmed.
    ASSERT_TRUE(z.Locate("ID", prvi));
    obr->dbnZaglavljaCommand->Button(framework::nbEdit)->click();
    z.FieldByName("DatumIsplate").SetValue(QDateTime(QDate(2026, 1, 16), {}));
    seam.answer(QMessageBox::No, "Promjenom datuma isplate mijenja se i oznaka obrasca JOPPD.");
    obr->dbnZaglavljaPC->Button(framework::nbPost)->click();
    EXPECT_NE(z.State(), ado::dsBrowse);
    seam.answer(QMessageBox::Yes, "Promjenom datuma isplate mijenja se i oznaka obrasca JOPPD.");
    obr->dbnZaglavljaPC->Button(framework::nbPost)->click();
    EXPECT_EQ(
        skalar(referent(), "SELECT OznakaObrascaJOPPD FROM PlacaObracunParametri WHERE ID = '" + prvi + "'"),
        "26016");
    // A locked run refuses its change; unlocked it may be changed again.
    obr->btnZakljucaj->click();
    EXPECT_EQ(
        skalar(referent(), "SELECT PlacaObracunata FROM PlacaObracunParametri WHERE ID = '" + prvi + "'"),
        "1");
    EXPECT_FALSE(obr->btnZakljucaj->isEnabled());
    seam.clear();
    obr->dbnZaglavljaCommand->Button(framework::nbEdit)->click();
    EXPECT_EQ(seam.lastText(), "Obračun je zaključan i ne može se mijenjati niti brisati.");
    EXPECT_EQ(z.State(), ado::dsBrowse);
    obr->btnOtkljucaj->click();
    EXPECT_EQ(
        skalar(referent(), "SELECT PlacaObracunata FROM PlacaObracunParametri WHERE ID = '" + prvi + "'"),
        "0");
}

TEST_F(DrugiTest, GroupsFillANewRunOncePerPersonAndFinishDropsEmptyItems) {
    const QString a = osoba("SkupinaA", 21), b = osoba("SkupinaB", 22);
    // Two groups that share a person, made in "Skupine djelatnika".
    auto* g = new TfrmDrugiDohociSkupineDjelatnika(nullptr, QStringLiteral("Drugi dohoci"), entitet());
    g->RunCreate();
    g->show();
    EXPECT_EQ(g->windowTitle(), "Drugi dohoci - Skupine djelatnika");
    for (const auto& [naziv, clanovi] :
         {std::pair<QString, QStringList>{"Nadzorni odbor", {a, b}}, {"Autori", {b}}}) {
        g->dbnZaglavljaCommand->Button(framework::nbInsert)->click();
        g->qZaglavlja->FieldByName("Naziv").SetAsString(naziv);
        g->dbnZaglavljaPC->Button(framework::nbPost)->click();
        ASSERT_EQ(g->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(
            g->qZaglavlja->FieldByName("RadnaOrganizacijaID").AsString().remove('{').remove('}').toLower(),
            entitet());
        for (const QString& c : clanovi) {
            g->dbnStavkeCommand->Button(framework::nbInsert)->click();
            g->qStavke->FieldByName("DjelatnikID").SetAsString(c);
            g->dbnStavkePC->Button(framework::nbPost)->click();
            ASSERT_EQ(g->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        }
    }
    delete g;

    otvoriObracun();
    const QString run = noviObracun("Autorski honorar", QDate(2026, 1, 20), true);
    ASSERT_EQ(obr->pcZaglavljaStavke->currentWidget(), obr->tsSkupine);
    obr->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Niste označili niti jednu skupinu djelatnika.");
    obr->btnOznaciSve->click();
    obr->btnPotvrdi->click();
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'"), "2");
    EXPECT_EQ(iznosStavke(run, b, "Z.PriznatiIzdatakPostotak"), "30.00");
    EXPECT_EQ(obr->pcZaglavljaStavke->indexOf(obr->tsSkupine), -1);
    // One of them gets a gross; "Završi" drops the other.
    ASSERT_TRUE(obr->qStavke->Locate("DjelatnikID", a));
    obr->dbnStavkeCommand->Button(framework::nbEdit)->click();
    obr->qStavke->FieldByName("BrutoUkupno").SetAsFloat(2000);
    obr->dbnStavkePC->Button(framework::nbPost)->click();
    EXPECT_EQ(iznosStavke(run, a, "Z.IznosIsplataNaRuke"), "1608.00");
    // Without the module's right to delete "Završi" drops nothing.
    {
        auto& pravo = framework::shellHooks().ProvjeriPravoModula;
        const auto staro = pravo;
        QStringList trazena;
        pravo = [&](const QString&, const QString& operacija, bool) {
            trazena << operacija;
            return operacija != QStringLiteral("Brisanje");
        };
        obr->btnZavrsi->click();
        pravo = staro;
        EXPECT_TRUE(trazena.contains("Brisanje")) << trazena.join(", ").toStdString();
        EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'"),
                  "2");
    }
    obr->btnZavrsi->click();
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'"), "1");
}

// A group fill stops at a person who has no payment method under a wage kind without a default
// one: the message of the item's save, no item for him, the group page still shown.
TEST_F(DrugiTest, AGroupFillStopsAtAPersonWithoutAPaymentMethod) {
    const QString a = osoba("BezNacina", 31);
    // The wage kind entered in the registry of other income without a way of payment.
    otvori("TfrmPlaceVrsteZarada", QStringLiteral("Drugi dohoci"));
    novi();
    polje("Naziv", "Honorar bez načina isplate");
    polje("Sifra", "DD99");
    polje("ObracunDoprinosa", true);
    polje("ObracunPoreza", true);
    polje("NePorezIzOpcina", true);
    polje("PriznatiIzdatakPostotak", 0);
    polje("DodatniIzdatakPostotak", 0);
    polje("KolonaZaObrazacIDD", "4");
    polje("RazdobljeObracunaMjesec", true);
    polje("NaloziVrstaOsobnogPrimanjaID", id("NaloziVrsteOsobnihPrimanja", "Oznaka = '130'"));
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    zatvori();
    auto* g = new TfrmDrugiDohociSkupineDjelatnika(nullptr, QStringLiteral("Drugi dohoci"), entitet());
    g->RunCreate();
    g->show();
    g->dbnZaglavljaCommand->Button(framework::nbInsert)->click();
    g->qZaglavlja->FieldByName("Naziv").SetAsString("Bez načina");
    g->dbnZaglavljaPC->Button(framework::nbPost)->click();
    g->dbnStavkeCommand->Button(framework::nbInsert)->click();
    g->qStavke->FieldByName("DjelatnikID").SetAsString(a);
    g->dbnStavkePC->Button(framework::nbPost)->click();
    ASSERT_EQ(g->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    delete g;

    otvoriObracun();
    const QString run = noviObracun("Honorar bez načina isplate", QDate(2026, 1, 20), true);
    ASSERT_EQ(obr->pcZaglavljaStavke->currentWidget(), obr->tsSkupine);
    const QList<QListWidgetItem*> nadjeni = obr->grdSkupine->findItems("Bez načina", Qt::MatchExactly);
    ASSERT_EQ(nadjeni.size(), 1);
    nadjeni.first()->setSelected(true);
    seam.clear();
    obr->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Morate izabrati način isplate.");
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'"), "0");
    EXPECT_EQ(obr->pcZaglavljaStavke->currentWidget(), obr->tsSkupine);
}

// An item whose lines the database refuses is not kept either, typed into the grid or made by a
// group fill: the refusal is shown and the run holds no item without its lines.
TEST_F(DrugiTest, AnItemWhoseLinesAreRefusedIsNotKept) {
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    vlasnik.Execute(
        "CREATE FUNCTION public.odbij_liniju_place() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'Linija plaće odbijena'; END $$; CREATE TRIGGER odbij_liniju_place BEFORE "
        "INSERT ON PlacaStavke FOR EACH ROW EXECUTE FUNCTION public.odbij_liniju_place()");
    const auto vrati = qScopeGuard([&] {
        vlasnik.Execute(
            "DROP TRIGGER odbij_liniju_place ON PlacaStavke; DROP FUNCTION public.odbij_liniju_place()");
    });
    const QString d = osoba("Odbijeni", 41);
    auto* g = new TfrmDrugiDohociSkupineDjelatnika(nullptr, QStringLiteral("Drugi dohoci"), entitet());
    g->RunCreate();
    g->show();
    g->dbnZaglavljaCommand->Button(framework::nbInsert)->click();
    g->qZaglavlja->FieldByName("Naziv").SetAsString("Odbijeni");
    g->dbnZaglavljaPC->Button(framework::nbPost)->click();
    g->dbnStavkeCommand->Button(framework::nbInsert)->click();
    g->qStavke->FieldByName("DjelatnikID").SetAsString(d);
    g->dbnStavkePC->Button(framework::nbPost)->click();
    ASSERT_EQ(g->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    delete g;

    otvoriObracun();
    const QString run = noviObracun("Ugovor o djelu");
    seam.clear();
    stavka(d, "BrutoUkupno", 1000.00);
    EXPECT_TRUE(seam.lastText().contains("Linija plaće odbijena")) << seam.lastText().toStdString();
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'"), "0");
    EXPECT_EQ(
        skalar(referent(), "SELECT count(*) FROM PlacaDoprinosiPrometna P JOIN PlacaZaglavlja Z ON Z.ID = "
                           "P.ZaglavljeID WHERE Z.ObracunID = '" +
                               run + "'"),
        "0");
    zatvoriObracun();

    otvoriObracun();
    const QString grupni = noviObracun("Ugovor o djelu", QDate(2026, 1, 20), true);
    const QList<QListWidgetItem*> nadjeni = obr->grdSkupine->findItems("Odbijeni", Qt::MatchExactly);
    ASSERT_EQ(nadjeni.size(), 1);
    nadjeni.first()->setSelected(true);
    seam.clear();
    obr->btnPotvrdi->click();
    EXPECT_TRUE(seam.lastText().contains("Linija plaće odbijena")) << seam.lastText().toStdString();
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + grupni + "'"),
              "0");
}

// F8 in an item: on the person's column the list "Djelatnici" opens on the first person whose name
// begins with the text typed and the choice becomes the item's person, with his residence's
// municipality; on the payment method's column "Načini isplate", cancelled, changes nothing.
TEST_F(DrugiTest, F8PicksTheItemsPersonAndPaymentMethod) {
    const QString d = osoba("Odabranić", 52);
    otvoriObracun();
    noviObracun("Ugovor o djelu");
    ado::TADOQuery& s = *obr->qStavke;
    if (s.State() != ado::dsInsert)
        obr->dbnStavkeCommand->Button(framework::nbInsert)->click();
    const auto stupac = [&](const char* polje) {
        for (int c = 0; c < obr->grdStavke->ColumnCount(); ++c)
            if (obr->grdStavke->ColumnField(c)->FieldName() == QLatin1String(polje))
                return c;
        return -1;
    };
    ASSERT_GE(stupac("Djelatnik"), 0);
    obr->grdStavke->SetSelectedIndex(stupac("Djelatnik"));
    obr->grdStavke->SetGridSearch("odabr");
    QStringList naslovi;
    QString naPocetku;
    seam.onDialog([&](QDialog& dlg) {
        auto& l = dynamic_cast<framework::TfrmLookup&>(dlg);
        naslovi << l.windowTitle();
        naPocetku = l.LookupDataSet()->FieldByName("Djelatnik").AsString();
        return static_cast<int>(QDialog::Accepted);
    });
    QKeyEvent f8(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(obr->grdStavke, &f8);
    EXPECT_EQ(naPocetku, "Odabranić, Test");
    EXPECT_EQ(s.FieldByName("DjelatnikID").AsString().remove('{').remove('}').toLower(), d);
    EXPECT_EQ(s.FieldByName("OpcinaID").AsString().remove('{').remove('}').toLower(),
              id("Opcine", "Naziv = 'Zagreb'"));
    const QString nacin = s.FieldByName("NacinIsplateID").AsString();
    ASSERT_GE(stupac("NacinIsplate"), 0);
    obr->grdStavke->SetSelectedIndex(stupac("NacinIsplate"));
    seam.onDialog([&](QDialog& dlg) {
        naslovi << dlg.windowTitle();
        return static_cast<int>(QDialog::Rejected);
    });
    QKeyEvent f8n(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(obr->grdStavke, &f8n);
    EXPECT_EQ(naslovi, (QStringList{"Djelatnici", "Načini isplate"}));
    EXPECT_EQ(s.FieldByName("NacinIsplateID").AsString(), nacin);
}

// The other-income bank orders of the 2016 layout: one order per recipient of the run to the
// account kept for other income (720.00 of the table's contract of work), written as a SEPA file
// with one total debited ("isplata drugog dohotka", SALA in the block) that validates; printed
// without a ticked date the slips carry none.
TEST_F(DrugiTest, TheBankOrdersOf2016PayEachRecipientToTheOtherIncomeAccount) {
    // The entity's post office (the shipped Zagreb), address and main account with its BIC, typed
    // into its window "Radne organizacije" by the administrator (the important master data are
    // his).
    if (skalar(referent(), "SELECT count(*) FROM Racuni WHERE RadnaOrganizacijaID = '" + entitet() + "'") ==
        "0") {
        std::unique_ptr<masterdata::TfrmRadneOrganizacije> f = masterdatatest::otvoriSubjekt(entitet());
        ASSERT_TRUE(f);
        ASSERT_TRUE(masterdatatest::upisiPolja(
            *f, {{"PostaID", id("Poste", "Broj = '10000'")}, {"Adresa", "Ilica"}, {"PravnaOsoba", 1}}))
            << seam.lastText().toStdString();
        f->qRacuni->Append();
        f->qRacuni->FieldByName("Broj").SetAsString("HR1210010051863000160");
        f->qRacuni->FieldByName("SWIFT").SetAsString("HPBZHR2X");
        f->qRacuni->FieldByName("Glavni").SetValue(1);
        framework::Guard([&] { f->qRacuni->Post(); });
        ASSERT_EQ(f->qRacuni->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    const QString d = osoba("Banka", 31);
    // A SEPA file is written only with the recipient's place, which his residence gives.
    const QString dd = QStringLiteral("Drugi dohoci");
    ASSERT_TRUE(hrtest::promijeni(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qPrebivalista,
                                  {{"Mjesto", QStringLiteral("10000 Zagreb")}}, dd));
    ASSERT_TRUE(hrtest::promijeni(entitet(), d, nullptr,
                                  {{"DrugiDohociBankaID", id("Banke", "Oznaka = 'ZABA'")},
                                   {"DrugiDohociBrojTekucegRacuna", QStringLiteral("HR3523600003101234561")}},
                                  dd));
    otvoriObracun();
    const QString run = noviObracun("Ugovor o djelu", QDate::currentDate());
    stavka(d, "BrutoUkupno", 1000);
    zatvoriObracun();

    // The program's folder of reports and files, as the report environment keeps it.
    QTemporaryDir program;
    QDir(program.path()).mkdir("izvjestaji");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = program.path() + "/";
    env.connection = &referent();
    auto f = std::make_unique<payroll::nalozi::TfrmPlaceIspisNalozi>(nullptr, "Drugi dohoci", entitet(),
                                                                     payroll::nalozi::VrstaNaloga::NetoPlaca);
    f->Izgled2016 = true;
    seam.clear();
    f->show();
    EXPECT_EQ(f->windowTitle(), "Drugi dohoci - Ispis naloga za plaćanje  za druge dohotke");
    // No "Korisne informacije ...": the "?" beside the runs tells how they are merged.
    EXPECT_EQ(f->findChild<QPushButton*>("btnInfo"), nullptr);
    auto* pomoc = f->findChild<QPushButton*>("btnHelpObracun");
    ASSERT_NE(pomoc, nullptr);
    pomoc->click();
    EXPECT_EQ(seam.lastText(),
              "SPAJANJE OBRAČUNA\r\n" + QString(78, '-') +
                  "\r\nSpajanje obračuna možete obaviti samo za istu oznaku JOPPD obrasca.\r\n\r\nZa "
                  "izbor više obračuna držite tipku [Ctrl] i kliknite na željene obračune.\r\n");
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f->grdObracun->selectRow(r);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    f->rbNacinTerecenjaUkupnoXML->setChecked(true);
    f->cbFormirajXmlDatoteku->setChecked(true);
    f->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_FALSE(f->ZadnjaDatoteka.isEmpty()) << seam.lastText().toStdString();
    ASSERT_EQ(f->Nalozi.size(), 1);
    EXPECT_EQ(f->Nalozi[0].xml.PrimateljRacun, "HR3523600003101234561");
    EXPECT_EQ(payroll::nalozi::IznosXML(f->Nalozi[0].xml.Iznos), "720.00");
    EXPECT_EQ(f->Nalozi[0].slip.Primatelj1, "Zagrebačka banka d.d.");
    EXPECT_TRUE(f->Nalozi[0].xml.CtgyPurp_CD.isEmpty());
    QFile x(f->ZadnjaDatoteka);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(t.contains("<PmtInfId>isplata drugog dohotka</PmtInfId>"));
    EXPECT_TRUE(t.contains("<BtchBookg>true</BtchBookg>"));
    EXPECT_EQ(t.count("<Cd>SALA</Cd>"), 1) << "the block's alone";
    EXPECT_EQ(testsupport::greskeSheme(f->ZadnjaDatoteka, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                              "/xsd/pain001-hr/scthr-pain.001.001.09.xsd"),
              QString());
    // Printed without "Uključi ispis datuma izvršenja": no date on the slip.
    f->cbFormirajXmlDatoteku->setChecked(false);
    f->cbUkljuciIspisDatumaIzvrsenja->setChecked(false);
    seam.answer(QMessageBox::No, "Nisu definirane postavke");
    f->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(f->Nalozi.size(), 1);
    EXPECT_FALSE(f->Nalozi[0].slip.Datum.isValid());
    // The printed description: the run's wage kind (the default), its payment type, or the month.
    EXPECT_EQ(f->Nalozi[0].slip.PrimateljOpis, "Ugovor o djelu");
    const std::pair<QRadioButton*, const char*> opisi[] = {
        {f->rbOpisPlacanjaVrstaOsobnogPrimanja, "130 Drugi dohodak"},
        {f->rbOpisPlacanjaDefaultTekst, "Drugi dohodak za 1/2026"}};
    for (const auto& [izbor, opis] : opisi) {
        izbor->setChecked(true);
        seam.answer(QMessageBox::No, "Nisu definirane postavke");
        f->findChild<QPushButton*>("btnPrikazi")->click();
        ASSERT_EQ(f->Nalozi.size(), 1);
        EXPECT_EQ(f->Nalozi[0].slip.PrimateljOpis, QString::fromUtf8(opis));
    }
}

// A deduction of other income whose balance decreases (350.00 in all, 200.00 first, 100.00 after):
// the runs take 200.00, 100.00, the rest 50.00, then nothing; a deduction of 10 % of the amount
// paid takes 10 % of 720.00.
TEST_F(DrugiTest, DeductionsTakeTheirInstalmentsUntilTheBalanceIsPaid) {
    const QString d = osoba("Obustava", 41);
    ado::TADOConnection& c = referent();
    const QString dd = drugiDohodak();
    const QString kreditor = skalar(
        c, "INSERT INTO PlacaKreditori (Naziv, Mjesto) VALUES ('Kreditor DD', 'Zagreb') RETURNING ID::text");
    const auto obustava = [&](const QString& naziv, const QString& postotak, const QString& saldo) {
        const QString o =
            skalar(c, "INSERT INTO PlacaObustave (RadnaOrganizacijaID, KreditorID, VrstaDohotkaID, Naziv, "
                      "PostotakNaIsplatu) VALUES ('" +
                          entitet() + "', '" + kreditor + "', '" + dd + "', '" + naziv + "', " + postotak +
                          ") RETURNING ID::text");
        c.Execute("INSERT INTO PlacaDjelatnikObustave (ZaglavljeID, DjelatnikID, Datum, UkupanIznos, "
                  "DonosSaldaKredita, "
                  "IznosPrveRate, IznosOstaleRate, ObustavaAktivna, SaldoSeSmanjuje) VALUES ('" +
                  o + "', '" + d + "', '2026-01-01', " + saldo + ", 0, 200, 100, 1, 1)");
        return o;
    };
    const QString rata = obustava("Rata", "0", "350");
    const QString postotak = obustava("Postotak", "10", "0");
    otvoriObracun();
    const char* const ocekivano[] = {"200.00", "100.00", "50.00", "0.00"};
    for (const char* iznos : ocekivano) {
        SCOPED_TRACE(iznos);
        obr->dbnZaglavljaCommand->Button(framework::nbInsert)->click();
        ado::TADOQuery& z = *obr->qZaglavlja;
        z.FieldByName("GodinaObracuna").SetAsInteger(2026);
        z.FieldByName("MjesecObracuna").SetAsInteger(1);
        z.FieldByName("VrstaZaradeID").SetAsString(id("PlacaVrsteZarada", "Naziv = 'Ugovor o djelu'"));
        z.FieldByName("ObradaObustava").SetValue(1);
        z.FieldByName("DatumIsplate").SetValue(QDateTime(QDate(2026, 1, 20), {}));
        seam.answer(QMessageBox::No, "Želite inicijalizirati stavke?");
        obr->dbnZaglavljaPC->Button(framework::nbPost)->click();
        ASSERT_EQ(z.State(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString run = z.FieldByName("ID").AsString().remove('{').remove('}').toLower();
        stavka(d, "BrutoUkupno", 1000);
        const auto linija = [&](const QString& obustavaID) {
            return skalar(
                c, "SELECT to_char(L.Iznos, 'FM9999990.00') FROM PlacaObustavePrometna L JOIN PlacaZaglavlja "
                   "Z ON Z.ID = L.ZaglavljeID JOIN PlacaDjelatnikObustave A ON A.ID = L.DjelatnikObustaveID "
                   "WHERE Z.ObracunID = '" +
                       run + "' AND A.ZaglavljeID = '" + obustavaID + "'");
        };
        EXPECT_EQ(linija(rata), iznos);
        EXPECT_EQ(linija(postotak), "72.00");
        EXPECT_EQ(iznosStavke(run, d, "Z.IznosObustava"),
                  QString::number(QString::fromLatin1(iznos).toDouble() + 72.0, 'f', 2));
    }
}

// A deduction whose balance has been lowered below what the earlier runs took is overpaid: its
// next run takes nothing. By hand: total 150.00, first instalment 200.00 taken in January's first
// run; rest 150.00 - 200.00 = -50.00, so the second run takes 0.00, never -50.00.
TEST_F(DrugiTest, AnOverpaidDeductionTakesNothing) {
    const QString d = osoba("Preplata", 41);
    ado::TADOConnection& c = referent();
    const QString kreditor = skalar(
        c, "INSERT INTO PlacaKreditori (Naziv, Mjesto) VALUES ('Kreditor PP', 'Zagreb') RETURNING ID::text");
    const QString o = skalar(c, "INSERT INTO PlacaObustave (RadnaOrganizacijaID, KreditorID, VrstaDohotkaID, "
                                "Naziv, PostotakNaIsplatu) VALUES ('" +
                                    entitet() + "', '" + kreditor + "', '" + drugiDohodak() +
                                    "', 'Kredit', 0) RETURNING ID::text");
    const QString dodjela =
        skalar(c, "INSERT INTO PlacaDjelatnikObustave (ZaglavljeID, DjelatnikID, Datum, UkupanIznos, "
                  "DonosSaldaKredita, IznosPrveRate, IznosOstaleRate, ObustavaAktivna, SaldoSeSmanjuje) "
                  "VALUES ('" +
                      o + "', '" + d + "', '2026-01-01', 350, 0, 200, 100, 1, 1) RETURNING ID::text");
    otvoriObracun();
    for (const char* iznos : {"200.00", "0.00"}) {
        SCOPED_TRACE(iznos);
        obr->dbnZaglavljaCommand->Button(framework::nbInsert)->click();
        ado::TADOQuery& z = *obr->qZaglavlja;
        z.FieldByName("GodinaObracuna").SetAsInteger(2026);
        z.FieldByName("MjesecObracuna").SetAsInteger(1);
        z.FieldByName("VrstaZaradeID").SetAsString(id("PlacaVrsteZarada", "Naziv = 'Ugovor o djelu'"));
        z.FieldByName("ObradaObustava").SetValue(1);
        z.FieldByName("DatumIsplate").SetValue(QDateTime(QDate(2026, 1, 20), {}));
        seam.answer(QMessageBox::No, "Želite inicijalizirati stavke?");
        obr->dbnZaglavljaPC->Button(framework::nbPost)->click();
        ASSERT_EQ(z.State(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString run = z.FieldByName("ID").AsString().remove('{').remove('}').toLower();
        stavka(d, "BrutoUkupno", 1000);
        EXPECT_EQ(iznosStavke(run, d, "Z.IznosObustava"), iznos);
        // The balance is lowered after the first run took its instalment.
        c.Execute("UPDATE PlacaDjelatnikObustave SET UkupanIznos = 150 WHERE ID = '" + dodjela + "'");
    }
}

// A locked run takes no new item: adding one is refused with the lock's message and nothing is written.
TEST_F(DrugiTest, ALockedRunRefusesANewItem) {
    const QString d = osoba("Zakljucani", 41);
    otvoriObracun();
    const QString run = noviObracun("Ugovor o djelu");
    stavka(d, "BrutoUkupno", 1000.00);
    obr->btnZakljucaj->click();
    ASSERT_EQ(
        skalar(referent(), "SELECT PlacaObracunata FROM PlacaObracunParametri WHERE ID = '" + run + "'"),
        "1");
    seam.clear();
    obr->dbnStavkeCommand->Button(framework::nbInsert)->click();
    EXPECT_EQ(seam.lastText(), "Obračun je zaključan i ne može se mijenjati niti brisati.");
    ado::TADOQuery& s = *obr->qStavke;
    EXPECT_EQ(s.State(), ado::dsBrowse);
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'"), "1");
}
