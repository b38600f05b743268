// The older statutory forms as the payroll clerk uses them, on the January 2026 run of eight
// employees with the hand-worked amounts of the JOPPD fixture (payroll/obracun/tests/
// rucni_obracun.py): the return ID and its file summed against the hand table, the control list
// by cost centre, the R-Sm with its RS file and the refusal of an insured person without OIB, and
// the net pay to protected accounts calculated, typed and refused.
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Registri.h"
#include "masterdata/Modul.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "masterdata/tests/ProzorSubjekta.h"
#include "masterdata/tests/RegistarOpcina.h"
#include "payroll/hr/Registri.h"
#include "payroll/obracun/DokumentObracunaPlace.h"
#include "payroll/obrasci/TfrmPlaceIspisKontrolnaListaPoMjestuTroska.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacID.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacID1.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacIP.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacRSm.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacSPL.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacTMP.h"
#include "payroll/obrasci/TfrmPlaceObracunNaZasticeneRacune.h"
#include "payroll/obrasci/tests/Joppd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

using namespace joppdtest;
using namespace payroll::obrasci;

namespace {

class StariObrasci : public JoppdTest {
public:
    // The run's identifier of the form ID, saved as the payroll form saves the run's parameters.
    void identifikatorID(const QString& run, const char* identifikator) {
        payroll::obracun::DokumentObracunaPlace obracuni(referent(), entitet());
        payroll::obracun::ParametriObracuna o = obracuni.Ucitaj(run);
        ASSERT_EQ(o.id, run);
        o.identifikatorObrazacIdID =
            id("PlacaIdentifikatoriObrazacId", QStringLiteral("Identifikator = '%1'").arg(identifikator));
        ASSERT_EQ(obracuni.Spremi(o).poruka.toStdString(), "");
    }
    void SetUp() override {
        JoppdTest::SetUp();
        QDir(mapa.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "referent";
        env.connection = &referent();
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }
    void TearDown() override {
        prozori.clear();
        JoppdTest::TearDown();
    }
    QString stranica() const {
        QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
        return html.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(html.readAll()) : QString();
    }
    template <class F> std::unique_ptr<F> otvoriObrazac(F* f) {
        f->RunCreate();
        f->show();
        return std::unique_ptr<F>(f);
    }
    // A code row made in its registry by the payroll clerk.
    QString sifra(const char* klasa, const char* tablica, const QString& oznaka, const QString& naziv) {
        const QString postoji = id(QString::fromLatin1(tablica), "Sifra = '" + oznaka + "'");
        if (!postoji.isEmpty())
            return postoji;
        otvori(klasa);
        novi();
        polje("Sifra", oznaka);
        polje("Naziv", naziv);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        return id(QString::fromLatin1(tablica), "Sifra = '" + oznaka + "'");
    }
    // The December 2025 run of the R-Sm made in "Parametri obračuna" with its kinds of run and of
    // taxpayer, and two employees of the hand table paid on a wage kind of basis of insurance 01.
    // The first employee's surname may be given.
    QString obracunRSm(bool bezOIB, const QString& prvoPrezime = QStringLiteral("Samobor1500")) {
        const QString vrsta = sifra("TfrmPlaceVrsteObracuna", "PlacaVrsteObracuna", "01", "Obračun plaće");
        const QString obveznik = sifra("TfrmPlaceVrsteObveznika", "PlacaVrsteObveznika", "01", "Poslodavac");
        const QString osnova =
            sifra("TfrmPlaceOsnovRSOsiguranja", "PlacaOsnovRSOsiguranja", "01", "Radni odnos");
        zatvori();
        auto* f = new payroll::parametri::TfrmPlaceObracunParametri(nullptr, "Plaće", entitet());
        f->RunCreate();
        f->show();
        forma = f;
        novi();
        polje("DatumObracuna", dan(2025, 12, 31));
        f->btnPridruziClick();
        polje("DatumIsplate", dan(2026, 1, 12));
        polje("BrojObracunaUMjesecu", 1);
        polje("BrojObracunaUGodini", 12);
        polje("MjesecnaSatnica", 176);
        polje("VrstaObracunaID", vrsta);
        polje("VrstaObveznikaID", obveznik);
        polje("PodnositeljIzvjescaID", id("PlacaPodnositeljiIzvjesca", "Oznaka = '1'"));
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString run = forma->qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
        zatvori();
        const QString zarada = vrstaZarade("Plaća RS", "0001", "0001");
        // Its insurance basis for the R-Sm chosen on the wage kind's page "Izvještaji".
        otvori("TfrmPlaceVrsteZarada");
        EXPECT_TRUE(forma->qMain->Locate("Naziv", "Plaća RS"));
        uredi();
        polje("OsnovRSOsiguranjaID", osnova);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        const char* const osobe[][3] = {{"Samobor1500", "Samobor", "1500.00"},
                                        {"Zagreb7000", "Zagreb", "7000.00"}};
        int n = 40;
        bool prvi = true;
        for (const auto& [prezime, opcina, bruto] : osobe) {
            const QString d = djelatnik((prvi ? prvoPrezime : QString::fromLatin1(prezime)) + "RS",
                                        QString::fromLatin1(opcina), bezOIB && prvi ? QString() : oib(++n));
            prvi = false;
            const QString h = calc.DodajDjelatnika(run, d);
            EXPECT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
            calc.DodajStavku(h, zarada, QString::fromLatin1(bruto));
        }
        EXPECT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
        return run;
    }
    // A wage kind outside the salary, without contributions and tax, coded for a line of the TMP.
    QString naknadaTMP(const QString& naziv, const QString& sifraTMP) {
        const QString postoji = id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
        if (!postoji.isEmpty())
            return postoji;
        otvori("TfrmPlaceVrsteZarada");
        novi();
        polje("Naziv", naziv);
        polje("Sifra", sifraTMP);
        polje("JMZaradaID", id("PlacaJMZarada", "Naziv = 'Iznos neto'"));
        polje("ObracunDoprinosa", false);
        polje("ObracunPoreza", false);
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
        return id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
    }
    std::vector<std::unique_ptr<QWidget>> prozori;
};

} // namespace

TEST_F(StariObrasci, TheReturnIDSumsThePayoutAndTheCalculationMonthAsTheHandTable) {
    const QString run = sijecanj();
    identifikatorID(run, "1");
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacID(nullptr, "Plaće", entitet()));
    EXPECT_EQ(f->windowTitle(), "Plaće - Obrazac ID");
    const auto red = [](QTableWidget* t, const std::vector<MjesecID>& l, int godina, int mjesec) {
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Godina == godina && l[i].Mjesec == mjesec && l[i].Identifikator == "1") {
                t->setCurrentCell(static_cast<int>(i), 0);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(red(f->dbgIsplate, f->Isplate(), 2026, 2));
    ASSERT_TRUE(red(f->dbgObracuni, f->Obracuni(), 2026, 1));
    seam.clear();
    seam.answer(QMessageBox::Yes, "jer je zamijenjen obrascem JOPPD.");
    f->btnPrikazi->click();
    const QString putanja = f->PutanjaXMLDatoteke() + "ObrazacID.xml";
    EXPECT_TRUE(seam.lastText().startsWith("XML datoteka je formirana.")) << seam.lastText().toStdString();
    EXPECT_TRUE(seam.lastText().endsWith("Lokacija: " + putanja));
    EXPECT_TRUE(f->btnKopirajDatoteku->isEnabled());
    QFile x(putanja);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(x.readAll());
    // The hand table: gross 24,070.00; pension I 3,710.75 and II 1,078.50; allowances 5,100.00;
    // tax base 14,180.75; tax 2,786.17 (no surtax in 2026); health 3,971.55; eight employees.
    for (const char* e : {"<Podatak100>24070.00</Podatak100>",
                          "<Podatak200>4789.25</Podatak200>",
                          "<Podatak210>3710.75</Podatak210>",
                          "<Podatak220>1078.50</Podatak220>",
                          "<Podatak300>19280.75</Podatak300>",
                          "<Podatak400>5100.00</Podatak400>",
                          "<Podatak500>14180.75</Podatak500>",
                          "<Podatak600>2786.17</Podatak600>",
                          "<Podatak610>2786.17</Podatak610>",
                          "<Podatak620>0.00</Podatak620>",
                          "<Podatak800>8</Podatak800>",
                          "<Podatak110>3710.75</Podatak110>",
                          "<Podatak310>3971.55</Podatak310>",
                          "<Podatak500>8</Podatak500>",
                          "<DatumOd>2026-02-01</DatumOd>",
                          "<DatumDo>2026-02-28</DatumDo>",
                          "<Naziv>JOPPD &amp; proba d.o.o.</Naziv>",
                          "<Broj>3a</Broj>",
                          "<Poreza>1176.00</Poreza>",
                          "<Poreza>1610.17</Poreza>"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e;
    const QString h = stranica();
    for (const char* d :
         {"<title>PLAĆE - OBRAZAC ID (v.2011.01)</title>", ">24.070,00&nbsp;<", ">19.280,75&nbsp;<",
          ">2.786,17&nbsp;<", ">Samobor&nbsp;<", ">1.610,17&nbsp;<", "JOPPD &amp; proba d.o.o.",
          "VI. PODACI O OBRAČUNANOM POREZU I PRIREZU PREMA OPĆINI / GRADU", "IDENTIFIKATOR"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(d))) << d;
    // The payouts hidden: section II left blank, the file's amounts zero.
    f->cbNePrikazujIsplate->click();
    seam.answer(QMessageBox::Yes, "jer je zamijenjen obrascem JOPPD.");
    f->btnPrikazi->click();
    EXPECT_FALSE(stranica().contains(">24.070,00&nbsp;<"));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly) || x.reset());
    x.close();
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(x.readAll()).contains("<Podatak100>0.00</Podatak100>"));
    // The question answered No makes nothing.
    QFile::remove(putanja);
    seam.answer(QMessageBox::No, "jer je zamijenjen obrascem JOPPD.");
    f->btnPrikazi->click();
    EXPECT_FALSE(QFile::exists(putanja));
}

// The older layouts of the return ID (payouts up to 2010) over the same run: one month, the
// payout's, for every section; the hand table's gross 24,070.00, pension I 3,710.75 and II
// 1,078.50 as the expenses (no premiums), eight employees; their own texts, and the markup of 2003.
TEST_F(StariObrasci, TheOlderLayoutsOfTheReturnIDTakeThePayoutMonthAndTheirOwnTexts) {
    const QString run = sijecanj();
    identifikatorID(run, "3");
    ObrazacID o(referent(), entitet(), "Plaće");
    IzborID izbor;
    izbor.identifikator = "3"; // an identifier of its own: the other tests' runs are paid in February too
    izbor.isplata = QDate(2026, 2, 10);
    izbor.obracun = QDate(2025, 12, 1); // a month without runs: the older layouts do not look at it
    OpcijeIspisaID op;
    op.datum = "05.03.2026";
    PodnositeljID s = o.Podnositelj();
    s.maticniBroj = "01234567";
    for (VerzijaID v : {VerzijaID::v200902, VerzijaID::v200302}) {
        const bool v2003 = v == VerzijaID::v200302;
        SCOPED_TRACE(v2003 ? "2003.02" : "2009.02");
        izbor.verzija = v;
        const PodaciID p = o.Izracunaj(izbor);
        EXPECT_EQ(iznos(p.bruto), "24070.00");
        EXPECT_EQ(iznos(p.izdaci()), "4789.25");
        EXPECT_EQ(iznos(p.mio1), "3710.75") << "section III of the payout month";
        EXPECT_EQ(iznos(p.mio2), "1078.50");
        EXPECT_EQ(iznos(p.porez), "2786.17");
        EXPECT_EQ(p.isplaceni, 8);
        EXPECT_EQ(p.osigurani, 8);
        const QString h = o.Html(p, s, izbor, op);
        std::vector<const char*> ima = {"IZDACI (2.1. + 2.2. / članak 16. Zakona)", ">4.789,25&nbsp;<",
                                        ">19.280,75&nbsp;<", "- životnog osiguranja s obilježjem štednje",
                                        ">3.710,75&nbsp;<"};
        if (v2003)
            ima.insert(ima.end(), {"<title>PLAĆE - OBRAZAC ID (v.2003.02)</title>",
                                   "<u>&nbsp;&nbsp;02.&nbsp;&nbsp;</u>", "(iznosi u valuti plaćanja)",
                                   "PODACI O POSLODAVCU", "MB / MBG (porezni broj)", "&nbsp;01234567</td>",
                                   "- prema plaći koja se odnosi na razdoblje do 31. prosinca 2002. godine",
                                   "OBRAČUNANI DOPRINOSI ZA OBVEZNA OSIGURANJA",
                                   "- doprinos za osnovno zdravstveno osiguranje",
                                   "<b>7</b> - za radnika u kućanstvu", "I Z N O S", ">1.&nbsp;</td>",
                                   "<table width=\"90%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">",
                                   "td { padding: 1mm }",
                                   "</table>\r\n<p style=\"page-break-before: always\">&nbsp;</p>\r\n"});
        else
            ima.insert(ima.end(),
                       {"<title>PLAĆE - OBRAZAC ID (v.2009.02)</title>", "(iznosi u valuti obračuna)",
                        "Porezni broj", "- ostali doprinosi obračunani i obustavljeni od primitaka",
                        "3. POREZNI BROJ", "indikatorima od 2 do 12", ">1.&nbsp;</td>",
                        "td { padding: 0.9mm }", "<p style=\"page-break-before: always\">&nbsp;</p>"});
        for (const char* d : ima)
            EXPECT_TRUE(h.contains(QString::fromUtf8(d))) << d;
        // Section VI begins a new page in both; the page break is the only style of 2003.
        if (v2003)
            EXPECT_EQ(h.count(" style=\""), 1);
        else
            EXPECT_GT(h.count(" style=\""), 1);
        EXPECT_FALSE(h.contains("od 2 do 13"));
    }
}

// The window serves the payouts of 2010 and 2008 in their layouts, printed only: no question
// of JOPPD, no file, the sums of a run without employees zero.
TEST_F(StariObrasci, TheWindowPrintsOlderPayoutsInTheirLayoutsWithoutAFile) {
    const struct {
        int godina;
        const char* naslov;
    } slucajevi[] = {{2010, "<title>PLAĆE - OBRAZAC ID (v.2009.02)</title>"},
                     {2008, "<title>PLAĆE - OBRAZAC ID (v.2003.02)</title>"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.godina);
        const QString run = obracun(c.godina, 2, QDate(c.godina, 3, 10));
        identifikatorID(run, "3");
        auto f = otvoriObrazac(new TfrmPlaceIspisObrazacID(nullptr, "Plaće", entitet()));
        const auto red = [](QTableWidget* t, const std::vector<MjesecID>& l, int godina, int mjesec) {
            for (size_t i = 0; i < l.size(); ++i)
                if (l[i].Godina == godina && l[i].Mjesec == mjesec && l[i].Identifikator == "3") {
                    t->setCurrentCell(static_cast<int>(i), 0);
                    return true;
                }
            return false;
        };
        ASSERT_TRUE(red(f->dbgIsplate, f->Isplate(), c.godina, 3));
        ASSERT_TRUE(red(f->dbgObracuni, f->Obracuni(), c.godina, 2));
        const QString putanja = f->PutanjaXMLDatoteke() + "ObrazacID.xml";
        QFile::remove(putanja);
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        EXPECT_FALSE(QFile::exists(putanja));
        const QString h = stranica();
        EXPECT_TRUE(h.contains(QString::fromUtf8(c.naslov)));
        EXPECT_TRUE(h.contains(">0,00&nbsp;<"));
    }
}

TEST_F(StariObrasci, TheControlListSumsTheRunByCostCentre) {
    const QString run = sijecanj();
    auto f = otvoriObrazac(new TfrmPlaceIspisKontrolnaListaPoMjestuTroska(nullptr, "Plaće", entitet()));
    EXPECT_EQ(f->windowTitle(), "Plaće - Kontrolna lista po mjestu troška");
    const auto izaberi = [&f](const QString& r) {
        for (size_t i = 0; i < f->ObracuniID().size(); ++i)
            if (f->ObracuniID()[i] == r)
                f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
    };
    izaberi(run);
    ASSERT_EQ(f->lePrezime->count(), 8);
    f->btnPrikazi->click();
    const QString h = stranica();
    // No cost centre on the rows: one group; the totals of the hand table: gross 24,070.00, net
    // 19,280.75, tax 2,786.17, paid 16,494.58.
    EXPECT_EQ(h.count("Mjesto troška: <b>* nedefinirano</b>"), 1);
    EXPECT_EQ(h.count("UKUPNO MT:"), 1);
    for (const char* d : {"PLAĆE - KONTROLNA LISTA PO MJESTU TROŠKA", ">1.</td><td>MLADI24, TEST<",
                          ">8.</td><td>ZAGREBDIJETE, TEST<", ">24.070,00<", ">19.280,75<", ">2.786,17<",
                          ">16.494,58<", "PREZIME I IME", "UKUPNO SVE:"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(d))) << d;
    EXPECT_FALSE(h.contains("Priznati<br>izdatak"));
    // First name first when so ordered.
    f->rbSortIme->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_TRUE(stranica().contains("IME I PREZIME"));
    EXPECT_TRUE(stranica().contains("<td>TEST MLADI24</td>"));
    // A run without rows prints nothing.
    const QString prazan = obracun(2026, 3, QDate(2026, 4, 10));
    f = otvoriObrazac(new TfrmPlaceIspisKontrolnaListaPoMjestuTroska(nullptr, "Plaće", entitet()));
    izaberi(prazan);
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Ne postoje isplate za tražene uvjete.");
}

TEST_F(StariObrasci, ChoosingACostCentreClearsTheChosenEmployee) {
    const QString run = sijecanj();
    // The entity's cost centre entered in its registry, as the books keep it.
    {
        ledger::TfrmFinancijskoMjestaTroska mt(nullptr, "Plaće", entitet());
        mt.RunCreate();
        mt.show();
        mt.dbnCommand->Button(framework::nbInsert)->click();
        mt.qMain->FieldByName("Naziv").SetAsString("Uprava KL");
        mt.qMain->FieldByName("Oznaka").SetAsString("UKL");
        mt.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(mt.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    auto f = otvoriObrazac(new TfrmPlaceIspisKontrolnaListaPoMjestuTroska(nullptr, "Plaće", entitet()));
    for (size_t i = 0; i < f->ObracuniID().size(); ++i)
        if (f->ObracuniID()[i] == run)
            f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
    ASSERT_EQ(f->lePrezime->count(), 8);
    // One employee chosen, then a cost centre: the employee is cleared and all are listed again.
    f->lePrezime->setCurrentIndex(2);
    emit f->lePrezime->activated(2);
    EXPECT_TRUE(f->rbDjelatniciJedan->isChecked());
    const int uprava = f->leMjestoTroska->findText("Uprava KL");
    ASSERT_GE(uprava, 0);
    f->leMjestoTroska->setCurrentIndex(uprava);
    emit f->leMjestoTroska->activated(uprava);
    EXPECT_TRUE(f->rbMjestaTroskaJedno->isChecked());
    EXPECT_EQ(f->lePrezime->currentIndex(), -1);
    EXPECT_TRUE(f->rbDjelatniciSvi->isChecked());
    // No employee of the run belongs to the new centre: its list has no rows.
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Ne postoje isplate za tražene uvjete.");
    // All centres again: the run's eight employees under "* nedefinirano".
    f->rbMjestaTroskaSva->click();
    EXPECT_EQ(f->leMjestoTroska->currentIndex(), -1);
    f->btnPrikazi->click();
    EXPECT_EQ(stranica().count("Mjesto troška: <b>* nedefinirano</b>"), 1);
    EXPECT_TRUE(stranica().contains(QString::fromUtf8(">8.</td><td>ZAGREBDIJETE, TEST<")));
}

TEST_F(StariObrasci, TheRSmLinesTotalsAndItsFile) {
    // The file goes into the data folder's statutory files, not beside the program.
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const QString prije = env.filingFolder;
    env.filingFolder = mapa.path() + "/podaci/XML/";
    const auto vrati = qScopeGuard([&] { env.filingFolder = prije; });
    const QString run = obracunRSm(false);
    // The first works in a municipality the administrator entered without its registry code; the
    // second in the shipped Zagreb.
    const QString bezSifre = masterdatatest::novaOpcina({{"Naziv", QStringLiteral("Općina bez šifre RS")}});
    ASSERT_FALSE(bezSifre.isEmpty()) << seam.lastText().toStdString();
    ASSERT_TRUE(hrtest::promijeni(
        entitet(),
        skalar(referent(),
               "SELECT Z.DjelatnikID::text FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici K ON K.ID = "
               "Z.DjelatnikID WHERE Z.ObracunID = '" +
                   run + "' AND K.Prezime = 'Samobor1500RS'"),
        &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta, {{"OpcinaRadaID", bezSifre}}));
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacRSm(nullptr, "Plaće", entitet()));
    EXPECT_EQ(f->windowTitle(), "Plaće - Obrazac RSm");
    for (size_t i = 0; i < f->Obracuni().size(); ++i)
        if (f->Obracuni()[i].ID == run)
            f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
    f->cbDostavaNaMediju->click();
    EXPECT_EQ(f->edtIspisBrojStranicaA->text(), "2");
    seam.clear();
    seam.answer(QMessageBox::Yes, "jer je zamijenjen obrascem JOPPD.");
    f->btnPrikazi->click();
    // The progress of the print, step by step, one text per line of pages B.
    const QStringList napredak = f->Napredak();
    EXPECT_EQ(napredak.value(0), "Dohvat osnovnih podataka za stranicu A");
    EXPECT_EQ(napredak.value(1), "Dohvat podataka za stranicu B");
    EXPECT_EQ(napredak.value(2), "Obrada podataka za stranicu B");
    EXPECT_EQ(napredak.value(3), "Formiranje stranice B - 1. Samobor1500RS, Test");
    EXPECT_EQ(napredak.value(4), "Formiranje stranice B - 2. Zagreb7000RS, Test");
    EXPECT_EQ(napredak.mid(5),
              QStringList({"Dodatna provjera podataka...", "Obrada podataka za magnetni medij...",
                           "Formiranje stranice A...", "Završna provjera grešaka...",
                           "Kraj formiranja Obrasca R-Sm..."}))
        << napredak.join(" | ").toStdString();
    const RezultatRSm& r = f->Rezultat();
    ASSERT_EQ(r.linije.size(), 2u) << r.fatalne.toStdString() << seam.lastText().toStdString();
    // The hand table: gross 1,500.00 and 7,000.00, pension I 225.00 and 1,050.00, II 75.00 and
    // 350.00, paid out 1,080.00 and 4,450.00.
    EXPECT_EQ(r.linije[0].prezimeIme, "Samobor1500RS Test            ");
    EXPECT_EQ(iznos(r.linije[0].bruto), "1500.00");
    EXPECT_EQ(iznos(r.linije[0].osnovica), "1500.00");
    EXPECT_EQ(iznos(r.linije[0].prviStup), "225.00");
    EXPECT_EQ(iznos(r.linije[0].drugiStup), "75.00");
    EXPECT_EQ(iznos(r.linije[0].isplaceno), "1080.00");
    EXPECT_EQ(iznos(r.linije[1].isplaceno), "4450.00");
    EXPECT_EQ(iznos(r.zaglavlje.bruto), "8500.00");
    EXPECT_EQ(iznos(r.zaglavlje.prviStup), "1275.00");
    EXPECT_EQ(iznos(r.zaglavlje.drugiStup), "425.00");
    EXPECT_EQ(iznos(r.zaglavlje.isplaceno), "5530.00");
    EXPECT_EQ(r.zaglavlje.brojOsiguranika, "00002");
    EXPECT_EQ(r.zaglavlje.mjesecObracuna, "12");
    EXPECT_EQ(r.zaglavlje.identifikator, "0012");
    EXPECT_EQ(r.zaglavlje.godinaIsplate, "2026");
    // No municipality code of the registry and no benefit code: named, written as zeros.
    EXPECT_TRUE(
        r.fatalne.contains("[FAT] - Šifra općine rada za osiguranika [Samobor1500RS Test ] nije upisana"));
    EXPECT_TRUE(r.fatalne.contains("[FAT] - Fizička osoba ne može imati vrstu obveznika [01]"));
    EXPECT_EQ(r.linije[0].sifraOpcine, "0000");
    // Zagreb's registry code: its JOPPD code 01333 without the leading zero.
    EXPECT_EQ(r.linije[1].sifraOpcine, "1333");
    EXPECT_TRUE(f->DatotekaRS().startsWith(mapa.path() + "/podaci/XML/")) << f->DatotekaRS().toStdString();
    QFile rs(f->DatotekaRS());
    ASSERT_TRUE(rs.open(QIODevice::ReadOnly)) << f->DatotekaRS().toStdString();
    const QList<QByteArray> zapisi = rs.readAll().split('\n');
    ASSERT_EQ(zapisi.size(), 7); // 0, 3, two 5, 7, 9 and nothing after the last CR LF
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(zapisi[i].size(), 251) << i;
    EXPECT_EQ(zapisi[1].mid(144, 15), "+00000000850000");
    EXPECT_EQ(zapisi[2].mid(18, 30), "Samobor1500RS Test            ");
    EXPECT_EQ(zapisi[2].mid(119, 15), "+00000000108000");
    EXPECT_EQ(f->Sha1().size(), 40);
    EXPECT_TRUE(f->btnKopiraj->isEnabled());
    EXPECT_TRUE(stranica().contains("OBRAZAC R-Sm<br>Stranica A"));
}

TEST_F(StariObrasci, AnInsuredPersonWithoutOIBKeepsTheRSFileFromBeingWritten) {
    const QString run = obracunRSm(true);
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacRSm(nullptr, "Plaće", entitet()));
    for (size_t i = 0; i < f->Obracuni().size(); ++i)
        if (f->Obracuni()[i].ID == run)
            f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
    f->cbDostavaNaMediju->click();
    seam.answer(QMessageBox::Yes, "jer je zamijenjen obrascem JOPPD.");
    f->btnPrikazi->click();
    bool odbijeno = false;
    for (const auto& p : seam.shown())
        odbijeno = odbijeno ||
                   p.text == "RS datoteka nije formirana, ispravite podatke:\r\n\r\n- Nije upisan ili je "
                             "neispravan OIB osiguranika [Samobor1500RS Test]";
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    EXPECT_TRUE(odbijeno) << poruke.join("|").toStdString();
    EXPECT_FALSE(QFile::exists(f->DatotekaRS()));
    EXPECT_FALSE(f->btnKopiraj->isEnabled());
}

// An insured person's letter that the RS file's code page lacks: the file is refused by the field
// and the letter, none is left behind and it cannot be copied.
TEST_F(StariObrasci, ALetterOutsideTheCodePageKeepsTheRSFileFromBeingWritten) {
    const QString run = obracunRSm(false, QStringLiteral("Ștefan"));
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacRSm(nullptr, "Plaće", entitet()));
    for (size_t i = 0; i < f->Obracuni().size(); ++i)
        if (f->Obracuni()[i].ID == run)
            f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
    f->cbDostavaNaMediju->click();
    QFile::remove(f->DatotekaRS());
    seam.clear();
    seam.answer(QMessageBox::Yes, "jer je zamijenjen obrascem JOPPD.");
    f->btnPrikazi->click();
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    EXPECT_TRUE(poruke.contains(QString::fromUtf8(
        "RS datoteka nije formirana: podatak \"prezime i ime osiguranika\" zapisa 5 sadrži znak \"Ș\" koji "
        "se ne može zapisati u kodnoj stranici windows-1250 [ȘtefanRS Test                 ].")))
        << poruke.join("|").toStdString();
    EXPECT_FALSE(QFile::exists(f->DatotekaRS()));
    EXPECT_FALSE(f->btnKopiraj->isEnabled());
}

namespace {

using Polja = QList<QPair<QString, QVariant>>;

// The entity's fields typed into its window "Radne organizacije" by the administrator (the
// important master data are his).
void urediSubjekt(const Polja& polja) {
    std::unique_ptr<masterdata::TfrmRadneOrganizacije> f = masterdatatest::otvoriSubjekt(entitet());
    ASSERT_TRUE(f);
    if (!masterdatatest::upisiPolja(*f, polja))
        FAIL() << "the entity was not saved";
}

// The entity's contact and bookkeeping data as the administrator keeps them, put back after
// the test.
struct PodaciSubjekta {
    explicit PodaciSubjekta(const Polja& polja) { urediSubjekt(polja); }
    ~PodaciSubjekta() {
        urediSubjekt({{"TelefonKontaktOsobePlace", QVariant()},
                      {"EmailKontaktOsobePlace", "place@proba.hr"},
                      {"KnjigovodstvoVodiServis", 0},
                      {"MaticniBrojKnjigovodstvenogServisa", QVariant()},
                      {"NazivKnjigovodstvenogServisa", QVariant()},
                      {"AdresaKnjigovodstvenogServisa", QVariant()}});
    }
};

} // namespace

TEST_F(StariObrasci, AContactTooLongForItsFieldOrAServiceWithoutOIBKeepsTheRSFileFromBeingWritten) {
    const QString run = obracunRSm(false);
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacRSm(nullptr, "Plaće", entitet()));
    for (size_t i = 0; i < f->Obracuni().size(); ++i)
        if (f->Obracuni()[i].ID == run)
            f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
    f->cbDostavaNaMediju->click();
    const auto generiraj = [&] {
        seam.clear();
        seam.answer(QMessageBox::Yes, "jer je zamijenjen obrascem JOPPD.");
        f->btnPrikazi->click();
        QStringList poruke;
        for (const auto& p : seam.shown())
            poruke << p.text;
        return poruke;
    };
    generiraj();
    ASSERT_TRUE(QFile::exists(f->DatotekaRS()));
    {
        // Eleven digits once the separators are gone: one more than the field holds.
        PodaciSubjekta tel({{"TelefonKontaktOsobePlace", "01/234-567 890"}});
        const QStringList poruke = generiraj();
        EXPECT_TRUE(poruke.contains("RS datoteka nije formirana: podatak \"kontakt telefon\" zapisa 0 ima 11 "
                                    "znakova, a najviše ih može imati 10 [01234567890]."))
            << poruke.join("|").toStdString();
        EXPECT_FALSE(QFile::exists(f->DatotekaRS()));
        EXPECT_FALSE(f->btnKopiraj->isEnabled());
    }
    {
        PodaciSubjekta email({{"EmailKontaktOsobePlace", "obracun.place.i.naknada@proba-racunovodstvo.hr"}});
        const QStringList poruke = generiraj();
        EXPECT_TRUE(poruke.contains("RS datoteka nije formirana: podatak \"kontakt e-mail\" zapisa 0 ima 46 "
                                    "znakova, a najviše ih može imati 30 "
                                    "[obracun.place.i.naknada@proba-racunovodstvo.hr]."))
            << poruke.join("|").toStdString();
        EXPECT_FALSE(QFile::exists(f->DatotekaRS()));
    }
    {
        // The books kept by a service whose OIB is not recorded: no submitter to name in the file.
        PodaciSubjekta servis({{"KnjigovodstvoVodiServis", 1},
                               {"NazivKnjigovodstvenogServisa", "Knjige d.o.o."},
                               {"AdresaKnjigovodstvenogServisa", "Vlaška 5, 10000 Zagreb"}});
        const QStringList poruke = generiraj();
        EXPECT_TRUE(poruke.contains("RS datoteka nije formirana, ispravite podatke:\r\n\r\n- Neispravan OIB "
                                    "knjigovodstvenog servisa []"))
            << poruke.join("|").toStdString();
        EXPECT_FALSE(QFile::exists(f->DatotekaRS()));
        EXPECT_FALSE(f->btnKopiraj->isEnabled());
    }
}

TEST_F(StariObrasci, TheRSFileCopiedOntoItselfStaysWholeAndElsewhereArrivesWhole) {
    const QString run = obracunRSm(false);
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacRSm(nullptr, "Plaće", entitet()));
    for (size_t i = 0; i < f->Obracuni().size(); ++i)
        if (f->Obracuni()[i].ID == run)
            f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
    f->cbDostavaNaMediju->click();
    seam.answer(QMessageBox::Yes, "jer je zamijenjen obrascem JOPPD.");
    f->btnPrikazi->click();
    ASSERT_TRUE(f->btnKopiraj->isEnabled());
    QFile rs(f->DatotekaRS());
    ASSERT_TRUE(rs.open(QIODevice::ReadOnly));
    const QByteArray sadrzaj = rs.readAll();
    rs.close();
    ASSERT_EQ(sadrzaj.size(), 6 * 252);
    // The dialog proposes the file itself; confirming it must not lose the file.
    QString naslov, predlozeno;
    seam.clear();
    seam.onDialog([&](QDialog& d) {
        auto* izbor = qobject_cast<QFileDialog*>(&d);
        EXPECT_NE(izbor, nullptr);
        naslov = d.windowTitle();
        predlozeno = izbor->selectedFiles().value(0);
        return int(QDialog::Accepted);
    });
    f->btnKopiraj->click();
    EXPECT_EQ(naslov, "Spremanje RS datoteke na magnetni medij");
    EXPECT_EQ(predlozeno, f->DatotekaRS());
    EXPECT_TRUE(seam.lastText().startsWith("Kopiranje datoteke nije uspjelo!\r\n\r\n"))
        << seam.lastText().toStdString();
    ASSERT_TRUE(rs.open(QIODevice::ReadOnly));
    EXPECT_EQ(rs.readAll(), sadrzaj);
    rs.close();
    const QString cilj = mapa.path() + "/REGOS.RM1";
    seam.clear();
    seam.onDialog([&](QDialog& d) {
        qobject_cast<QFileDialog*>(&d)->selectFile(cilj);
        return int(QDialog::Accepted);
    });
    f->btnKopiraj->click();
    EXPECT_EQ(seam.lastText(), "Datoteka je uspješno kopirana!");
    QFile kopija(cilj);
    ASSERT_TRUE(kopija.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopija.readAll(), sadrzaj);
}

TEST_F(StariObrasci, TheNetPayToAProtectedAccountIsCalculatedTypedAndRefused) {
    const QString run = sijecanj();
    // The employee's protected account and its master-data share, as the employee record keeps them.
    ASSERT_TRUE(hrtest::promijeni(
        entitet(),
        skalar(referent(),
               "SELECT Z.DjelatnikID::text FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici K ON K.ID = "
               "Z.DjelatnikID WHERE Z.ObracunID = '" +
                   run + "' AND K.Prezime = 'Samobor1500'"),
        nullptr,
        {{"PlaceZasticeniRacunJeAktivan", 1},
         {"PlacePostotakNetoZaIsplatuNaZasticeniRacun", 50},
         {"PlaceBrojZasticenogRacuna", QStringLiteral("HR1723600001101234565")}}));
    auto f = otvoriObrazac(new TfrmPlaceObracunNaZasticeneRacune(nullptr, entitet()));
    EXPECT_EQ(f->windowTitle(), "Obračun na zaštićene račune");
    // The run of this test among the runs of the others, by its key (the grid lists them in the
    // order of the rule class).
    const std::vector<ObracunZasticeni> obracuni = f->Racuni().Obracuni();
    for (size_t i = 0; i < obracuni.size(); ++i)
        if (obracuni[i].ID == run) {
            EXPECT_EQ(f->grdObracun->item(static_cast<int>(i), 5)->text(), "10.02.2026");
            f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
        }
    ASSERT_EQ(f->grdMain->rowCount(), 1);
    EXPECT_EQ(f->grdMain->item(0, 0)->text(), "Test Samobor1500");
    EXPECT_EQ(f->grdMain->item(0, 3)->text(), "1.080,00");
    // Tab from the name passes over the five columns that cannot be typed into.
    f->activateWindow();
    f->grdMain->setFocus();
    f->grdMain->setCurrentCell(0, 0);
    QTest::keyClick(f->grdMain, Qt::Key_Tab);
    EXPECT_EQ(f->grdMain->currentColumn(), 6) << "Postotak";
    f->grdMain->setCurrentCell(0, 4);
    QTest::keyClick(f->grdMain, Qt::Key_Tab);
    EXPECT_EQ(f->grdMain->currentColumn(), 6);
    // Half of the net pay to pay (1,080.00), no protected base.
    seam.clear();
    seam.answer(QMessageBox::Yes, "Napraviti ponovni obračun za zaštićene račune?");
    f->btnObracun->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(f->grdMain->item(0, 7)->text(), "540,00");
    EXPECT_EQ(f->grdMain->item(0, 6)->text(), "50,0000");
    // The stored amounts already follow the master data: no question.
    seam.clear();
    f->btnObracun->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_EQ(f->grdMain->item(0, 7)->text(), "540,00");
    f->grdMain->item(0, 6)->setText("25");
    EXPECT_EQ(f->grdMain->item(0, 7)->text(), "270,00");
    f->grdMain->item(0, 7)->setText("324,00");
    EXPECT_EQ(f->grdMain->item(0, 6)->text(), "30,0000");
    seam.clear();
    f->grdMain->item(0, 6)->setText("-5");
    EXPECT_EQ(seam.lastText(), "Neispravno upisan postotak. ");
    EXPECT_EQ(f->grdMain->item(0, 6)->text(), "");
    EXPECT_EQ(skalar(referent(),
                     "SELECT round(IznosNetoIsplateNaZasticeniRacun, 2) FROM PlacaZaglavlja WHERE ID = '" +
                         f->Redovi()[0].ZaglavljeID + "'"),
              "324.00");
    // Calculated again from the stored share, which is empty: nothing to the protected account.
    seam.answer(QMessageBox::No, "Napraviti ponovni obračun za zaštićene račune?");
    f->btnObracun->click();
    EXPECT_EQ(f->grdMain->item(0, 7)->text(), "0,00");
    EXPECT_EQ(f->grdMain->item(0, 6)->text(), "0,0000");
}

TEST_F(StariObrasci, TheTMPCountsTheWorkersAndCutsTheAmounts) {
    const QString run = obracun(2026, 4, QDate(2026, 5, 8));
    const QString placa = vrstaZarade("Plaća JOPPD", "0001", "0001");
    const QString prijevoz = naknadaTMP("Prijevoz TMP", "obrazacTmpAOP01");
    const QString pomoc = naknadaTMP("Pomoć TMP", "obrazacTmpAOP03");
    const QString regres = naknadaTMP("Regres TMP", "obrazacTmpAOP10");
    const QString bez = naknadaTMP("Naknada bez TMP", "");
    // Per employee: the wage kinds and amounts of the month.
    const std::vector<std::vector<std::pair<QString, const char*>>> stavke = {
        {{placa, "1500.00"}, {pomoc, "150.00"}, {prijevoz, "50.00"}, {prijevoz, "33.33"}},
        {{placa, "1500.00"}, {pomoc, "100.00"}, {regres, "1999.99"}},
        {{placa, "1500.00"}, {bez, "500.00"}}};
    int n = 60;
    for (const auto& s : stavke) {
        const QString h =
            calc.DodajDjelatnika(run, djelatnik(QStringLiteral("TMP%1").arg(n), "Samobor", oib(n)));
        ++n;
        for (const auto& [zarada, iznos] : s)
            calc.DodajStavku(h, zarada, QString::fromLatin1(iznos));
    }
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacTMP(nullptr, "Plaće", entitet()));
    EXPECT_EQ(f->windowTitle(), "Plaće - Obrazac TMP");
    for (size_t i = 0; i < f->Mjeseci().size(); ++i)
        if (f->Mjeseci()[i] == QDate(2026, 5, 8)) {
            f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
            EXPECT_EQ(f->grdObracun->item(static_cast<int>(i), 2)->text(), "1") << "the one run paid in May";
        }
    f->btnPrikazi->click();
    // By hand: travel 50.00 + 33.33 on two lines of one employee (two workers, 41.665 each),
    // aid 150.00 + 100.00 (two workers, 125.00 each), holiday allowance 1,999.99 (one worker);
    // 2,333.32 in all; three employees paid in the month.
    const PodaciTMP& p = f->Podaci();
    EXPECT_EQ(p.linije[0].radnika, 2);
    EXPECT_EQ(iznos(p.linije[0].iznos), "83.33");
    EXPECT_EQ(p.linije[2].radnika, 2);
    EXPECT_EQ(iznos(p.linije[2].poRadniku()), "125.00");
    EXPECT_EQ(p.linije[9].radnika, 1);
    EXPECT_EQ(iznos(p.ukupno()), "2333.32");
    EXPECT_EQ(p.radnikaUMjesecu, 3);
    const QString h = stranica();
    for (const char* d : {"<title>Plaće - OBRAZAC TMP</title>", "u mjesecu &nbsp;05.&nbsp;2026. godine",
                          "bojaSiva\" style=\"width: 15%; text-align: right\">83</td>",
                          "bojaSiva\" style=\"width: 15%; text-align: right\">41</td>",
                          "bojaSiva\" style=\"width: 15%; text-align: right\">1.999</td>",
                          "bojaSiva\" style=\"width: 15%; text-align: right\">2.333</td>",
                          "Broj radnika prema stvarnom stanju", "JOPPD &amp; proba d.o.o."})
        EXPECT_TRUE(h.contains(QString::fromUtf8(d))) << d;
    // Unshaded, the data cells carry their frame alone.
    f->cbOsjencajPolja->click();
    f->btnPrikazi->click();
    EXPECT_FALSE(stranica().contains("okvirRB bojaSiva"));
    EXPECT_TRUE(stranica().contains("<td class=\"okvirRB\" style=\"width: 15%; text-align: right\">83</td>"));
}

TEST_F(StariObrasci, TheIPCertificateAndItsFileForAnEmployeeOfTheRun) {
    const QString run = sijecanj();
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacIP(nullptr, "Plaće", entitet()));
    EXPECT_EQ(f->windowTitle(), "Plaće - Obrazac IP");
    for (size_t i = 0; i < f->ObracuniID().size(); ++i)
        if (f->ObracuniID()[i] == run)
            f->grdObracun->selectRow(static_cast<int>(i));
    const QString samobor =
        skalar(referent(), "SELECT Z.DjelatnikID::text FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici D "
                           "ON D.ID = Z.DjelatnikID WHERE Z.ObracunID = '" +
                               run + "' AND D.Prezime = 'Samobor1500'");
    for (size_t i = 0; i < f->DjelatniciID().size(); ++i)
        if (f->DjelatniciID()[i] == samobor)
            f->grdDjelatnici->selectRow(static_cast<int>(i));
    // The file's name, its copy and the medium's sheet wait for delivery on a medium; the paper
    // sheet does not.
    EXPECT_FALSE(f->edtNazivDatotekeIME->isEnabled());
    EXPECT_FALSE(f->cbIspisPopratniList->isEnabled());
    EXPECT_TRUE(f->cbIspisPopratniListPapirni->isEnabled());
    f->cbDostavaNaMediju->click();
    EXPECT_TRUE(f->edtNazivDatotekeIME->isEnabled());
    EXPECT_TRUE(f->cbIspisPopratniList->isEnabled());
    seam.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(f->Ispisani().size(), 1u) << seam.lastText().toStdString();
    // The hand table's row of Samobor1500, paid in February: gross 1,500.00, contributions from pay
    // 300.00, income 1,200.00, allowance 600.00, tax base 600.00, tax 120.00, net paid 1,080.00.
    const MjesecIP& veljaca = f->Ispisani()[0].mjeseci[1];
    EXPECT_EQ(iznos(veljaca.Y), "1500.00");
    EXPECT_EQ(iznos(veljaca.X), "300.00");
    EXPECT_EQ(iznos(veljaca.U), "1200.00");
    EXPECT_EQ(iznos(veljaca.R), "600.00");
    EXPECT_EQ(iznos(veljaca.Q), "600.00");
    EXPECT_EQ(iznos(veljaca.P), "120.00");
    EXPECT_EQ(iznos(veljaca.N), "1080.00");
    EXPECT_EQ(iznos(f->Ispisani()[0].ukupno.N), "1080.00");
    EXPECT_TRUE(seam.lastText().startsWith("XML datoteka je formirana.\r\nPronađeni su neispravni podaci:"))
        << seam.lastText().toStdString();
    EXPECT_TRUE(
        seam.lastText().contains("- Neupisan IDENTIFIKATOR za OIB: " + oib(2) + " [pa je postavljen na 1]"));
    QFile x(f->DatotekaXml());
    ASSERT_TRUE(x.open(QIODevice::ReadOnly)) << f->DatotekaXml().toStdString();
    const QString t = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(
        t.contains("<Ip storno=\"false\" xmlns=\"http://e-porezna.porezna-uprava.hr/obrasci/ip/v4-0\" >"));
    EXPECT_TRUE(t.contains("<Poslodavac oib=\"69435151530\">"));
    EXPECT_TRUE(t.contains("<Prezime>ANIĆ</Prezime>"));
    EXPECT_TRUE(t.contains("<IpObrazac identifikator=\"1\" isplataZaGodinu=\"2026\">"));
    EXPECT_EQ(t.count("<Mjesec "), 1);
    EXPECT_TRUE(t.contains("<IsplPlMir>1500.00</IsplPlMir>"));
    EXPECT_TRUE(t.contains("<NetoIspl>1080.00</NetoIspl>"));
    EXPECT_TRUE(f->btnKopiraj->isEnabled());
    const QString h = stranica();
    EXPECT_TRUE(h.contains("<title>Plaće - OBRAZAC IP</title>"));
    EXPECT_TRUE(h.contains("III. PODACI O PLAĆI, MIROVINI, DOPRINOSIMA, POREZU I PRIREZU U 2026. GODINI"));
    EXPECT_EQ(h.count("./2026.</td>"), 12);
    // Two copies of the medium's cover sheet: the employer and one certificate.
    EXPECT_EQ(h.count("OBRAZAC IP ZA 2026. GODINU"), 2);
    EXPECT_TRUE(h.contains(QString::fromUtf8("- Broj IP obrazaca:</td><td>1</td>")));
    EXPECT_TRUE(h.contains("- Telefon 1:</td><td></td>"));
    EXPECT_FALSE(h.contains("Popis djelatnika za koje se predaju IP obrasci"));
    // The paper forms' cover sheet lists the employee printed.
    f->cbDostavaNaMediju->click();
    f->cbIspisPopratniListPapirni->click();
    f->edtIspisPopratniPapirPrimjeraka->setText("1");
    f->btnPrikazi->click();
    const QString papir = stranica();
    EXPECT_EQ(papir.count("Popis djelatnika za koje se predaju IP obrasci za 2026. godinu"), 1);
    EXPECT_TRUE(papir.contains("<td>1.</td><td>Samobor1500, Test</td><td>" + oib(2) + "</td>"));
    EXPECT_FALSE(papir.contains("OBRAZAC IP ZA 2026. GODINU"));
    // Every payout of 2026 chosen by the toggle, then none; no employee chosen: refused.
    f->cbGodina->setCurrentText("2026");
    f->btnOznaciSveIsplate->click();
    EXPECT_EQ(f->btnOznaciSveIsplate->text(), QString::fromUtf8("Odznači sve isplate u godini:"));
    EXPECT_GE(f->grdObracun->selectionModel()->selectedRows().size(), 1);
    f->btnOznaciSveIsplate->click();
    EXPECT_TRUE(f->grdObracun->selectionModel()->selectedRows().isEmpty());
    f->grdDjelatnici->clearSelection();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste izabrali niti jednog djelatnika za izvješće.");
}

// The IP's search finds the employees whose name holds the text one after the other and starts
// again after the last; a unit chosen narrows the list to its employees, "Sve" brings all back.
TEST_F(StariObrasci, TheIPSearchGoesThroughTheMatchesAndTheUnitNarrowsTheList) {
    const QString a = djelatnik("TraziIPa", "Zagreb", oib(120));
    const QString b = djelatnik("TraziIPb", "Zagreb", oib(121));
    // The unit made in its registry on the entity in use; the second employee's work place in it
    // (the fixture's work places are rows of the personnel records, which no window here writes).
    zatvori();
    auto* j0 = new payroll::hr::TfrmKadrovskaOrganizacijskeJedinice(nullptr, "Plaće", entitet());
    j0->RunCreate();
    j0->show();
    forma = j0;
    novi();
    polje("Naziv", QStringLiteral("Jedinica IP"));
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    zatvori();
    const QString jedinica = id("OrganizacijskeJedinice", "Naziv = 'Jedinica IP'");
    ASSERT_TRUE(hrtest::promijeni(entitet(), b, &payroll::hr::TfrmKadrovskaDjelatnici::qRadnaMjesta,
                                  {{"OrganizacijskaJedinicaID", jedinica}}));
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacIP(nullptr, "Plaće", entitet()));
    const auto redak = [&f](const QString& id) {
        for (size_t i = 0; i < f->DjelatniciID().size(); ++i)
            if (f->DjelatniciID()[i] == id)
                return static_cast<int>(i);
        return -1;
    };
    const auto oznacen = [&f](int r) { return f->grdDjelatnici->selectionModel()->isRowSelected(r, {}); };
    const int ra = redak(a), rb = redak(b);
    ASSERT_GE(ra, 0);
    ASSERT_EQ(rb, ra + 1) << "ordered by surname";
    f->edtTrazi->setText("traziip");
    f->btnTrazi->click();
    EXPECT_EQ(f->btnTrazi->text(), QString::fromUtf8("Traži dalje"));
    EXPECT_EQ(f->grdDjelatnici->currentRow(), ra);
    EXPECT_TRUE(oznacen(ra));
    f->btnTrazi->click();
    EXPECT_EQ(f->grdDjelatnici->currentRow(), rb);
    EXPECT_FALSE(oznacen(ra)) << "the row left is no longer chosen";
    EXPECT_TRUE(oznacen(rb));
    f->btnTrazi->click();
    EXPECT_EQ(f->btnTrazi->text(), QString::fromUtf8("Traži"));
    EXPECT_FALSE(oznacen(rb));
    // A new text starts the search from the top.
    f->btnTrazi->click();
    EXPECT_EQ(f->grdDjelatnici->currentRow(), ra);
    f->edtTrazi->setText("TraziIPb");
    EXPECT_EQ(f->btnTrazi->text(), QString::fromUtf8("Traži"));
    f->btnTrazi->click();
    EXPECT_EQ(f->grdDjelatnici->currentRow(), rb);
    // The unit: only its employee; "Sve": all again.
    const int ukupno = f->grdDjelatnici->rowCount();
    const int j = f->leOrganizacijskaJedinica->findText("Jedinica IP");
    ASSERT_GE(j, 0);
    f->leOrganizacijskaJedinica->setCurrentIndex(j);
    emit f->leOrganizacijskaJedinica->activated(j);
    EXPECT_TRUE(f->rbOrganizacijskeJediniceJedna->isChecked());
    ASSERT_EQ(f->DjelatniciID().size(), 1u);
    EXPECT_EQ(f->DjelatniciID()[0], b);
    f->rbOrganizacijskeJediniceSve->click();
    EXPECT_EQ(f->grdDjelatnici->rowCount(), ukupno);
    EXPECT_EQ(f->leOrganizacijskaJedinica->currentIndex(), -1);
}

TEST_F(StariObrasci, TheRibbonOpensEveryFormForTheClerk) {
    const std::pair<const char*, const char*> forme[] = {
        {"TfrmPlaceIspisObrazacID", "Plaće - Obrazac ID"},
        {"TfrmPlaceIspisObrazacTMP", "Plaće - Obrazac TMP"},
        {"TfrmPlaceIspisObrazacSPL", "Plaće - Obrazac SPL"},
        {"TfrmPlaceIspisObrazacIDD", "Plaće - Obrazac IDD"},
        {"TfrmPlaceIspisObrazacID1", "Plaće - Obrazac ID-1"},
        {"TfrmPlaceIspisObrazacIP", "Plaće - Obrazac IP"},
        {"TfrmPlaceIspisObrazacRSm", "Plaće - Obrazac RSm"},
        {"TfrmPlaceIspisKontrolnaListaPoMjestuTroska", "Plaće - Kontrolna lista po mjestu troška"},
        {"TfrmPlaceObracunNaZasticeneRacune", "Obračun na zaštićene račune"}};
    for (const auto& [klasa, naslov] : forme) {
        framework::FormArgs a;
        a.Modul = "Plaće";
        std::unique_ptr<QWidget> w(registar.create(QString::fromLatin1(klasa), nullptr, a));
        ASSERT_NE(w, nullptr) << klasa;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(naslov)) << klasa;
    }
}

TEST_F(StariObrasci, TheSPLOfTheMonthUpToThePayout) {
    // The January run of the hand table paid in a month of its own (the other tests pay theirs in
    // February).
    const QString run = obracun(2026, 1, QDate(2026, 8, 10));
    const QString bruto = vrstaZarade("Plaća JOPPD", "0001", "0001");
    int n = 80;
    for (const Red& r : kSijecanj2026) {
        const QString h =
            calc.DodajDjelatnika(run, djelatnik(QString::fromUtf8(r.prezime), QString::fromUtf8(r.opcina),
                                                oib(++n), r.samoPrviStup, QString::fromUtf8(r.grupaPoreza),
                                                QString::fromLatin1(r.faktorDjeca)));
        calc.DodajStavku(h, bruto, QString::fromLatin1(r.bruto));
    }
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    auto f = otvoriObrazac(new TfrmPlaceIspisObrazacSPL(nullptr, "Plaće", entitet()));
    for (size_t i = 0; i < f->Obracuni().size(); ++i)
        if (f->Obracuni()[i].ID == run)
            f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
    f->btnPrikazi->click();
    // The hand table: gross 24,070.00 of the chosen payout and none earlier in August;
    // contributions from pay 3,710.75 + 1,078.50 and tax 2,786.17 make 7,575.42; the lowest gross
    // 970.00 (net of tax 754.58), the highest 7,000.00 (net of tax 4,450.00); no hours of regular
    // work on the fixture's wage kind and no lowest collective pay.
    const PodaciSPL& p = f->Podaci();
    const char* const ocekivano[] = {"0.00",    "0.00",   "24070.00", "24070.00", "16494.58",
                                     "7575.42", "970.00", "754.58",   "7000.00",  "0.00",
                                     "4450.00", "0.00",   "1.00",     "0.00",     "0.00"};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(iznos(p[static_cast<size_t>(i)]), QString::fromLatin1(ocekivano[i])) << "AOP " << i + 1;
    const QString h = stranica();
    EXPECT_TRUE(h.contains("<title>Plaće - OBRAZAC SPL</title>"));
    EXPECT_TRUE(h.contains(" bojaSiva\" style=\"width: 20%; text-align: right\">24.070</td>"));
    EXPECT_TRUE(h.contains(" bojaSiva\" style=\"width: 20%; text-align: right\">16.494</td>"));
    // The alternative count: the persons with regular work, none on the fixture's wage kind.
    f->rbBrojRadnikaAlternativni->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_EQ(iznos(f->Podaci()[0]), "0.00");
}
