// Receipts at selling price offscreen as a program user with the purchasing rights: a retail unit
// that keeps its prices with VAT takes goods in at the price it sells them; the VAT (and the
// packaging fee) come out of the gross price, the price list follows with its price-change record,
// the items carry serial numbers, attributes and positions, and the receipt is printed. The item's
// price rules are a table of hand-worked cases. Every figure is worked by hand.
#include "documents/Modul.h"
#include "documents/TfrmNabavaUnosSerijskihBrojeva.h"
#include "goods/nabava/AtributiStavke.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/ObracunPrimkePoProdajnojCijeni.h"
#include "goods/nabava/TfrmNabavaKnjizenjeDijalozi.h"
#include "goods/nabava/TfrmNabavaPrimkePoProdajnojCijeni.h"
#include "goods/nabava/TfrmNabavaUnosAtributaRobe.h"
#include "goods/nabava/TfrmNabavaUnosPozicija.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "masterdata/Modul.h"

#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/izvjestaj/Cp1250.h"
#include "platform/ado/EDatabaseError.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// With WELMO_SCREENSHOT_DIR set, the form as it stands is saved there.
void slikaPrimke(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.resize(1400, 900);
    QApplication::processEvents();
    w.grab().save(dir + "/" + ime);
}

using goods::nabava::NacinCijenaJedinice;
using goods::nabava::ObracunPrimkePoProdajnojCijeni;
using goods::nabava::StavkaPoProdajnojCijeni;
using goods::nabava::TfrmNabavaPrimkePoProdajnojCijeni;

// The price rules, each case worked by hand from the item as it stood.
struct SlucajPravila {
    const char* opis;
    NacinCijenaJedinice nacin;
    StavkaPoProdajnojCijeni prije;
    QString (ObracunPrimkePoProdajnojCijeni::*pravilo)();
    StavkaPoProdajnojCijeni poslije;
    const char* razlog;
};

StavkaPoProdajnojCijeni stavkaPPC(long double q, long double C, long double r, long double RC, long double RI,
                                  long double N, long double IN, long double G, long double IG, long double v,
                                  long double p, long double F, long double IF) {
    return {q, C, r, RC, RI, N, IN, G, IG, v, p, F, IF};
}

TEST(ObracunPrimkePoProdajnojCijeni, EachRuleDerivesTheItemsFiguresAsWorkedByHand) {
    using O = ObracunPrimkePoProdajnojCijeni;
    const NacinCijenaJedinice bruto{false, true, true}, neto{false, false, true}, pnp{true, false, false};
    const SlucajPravila slucajevi[] = {
        // Gross 12,50 at 25 %: net 12,50 / 1,25 = 10, three pieces 37,50 and 30.
        {"gross price typed", bruto, stavkaPPC(3, 12.5, 0, 0, 0, 0, 0, 0, 0, 25, 0, 0, 0), &O::IzUlazneCijene,
         stavkaPPC(3, 12.5, 0, 0, 0, 10, 30, 12.5, 37.5, 25, 0, 0, 0), ""},
        // Net 9,99 with a fee of 0,07: gross 9,99 x 1,25 + 0,07 = 12,5575 -> 12,56, two 25,12; the net
        // back from the rounded gross (12,56 - 0,07) / 1,25 = 9,992, two 19,984.
        {"net price typed", neto, stavkaPPC(2, 9.99, 0, 0, 0, 0, 0, 0, 0, 25, 0, 0.07, 0.14),
         &O::IzUlazneCijene, stavkaPPC(2, 9.99, 0, 0, 0, 9.992, 19.984, 12.56, 25.12, 25, 0, 0.07, 0.14), ""},
        // Consumption tax 3 %: gross 10 x 1,28 = 12,80; net (12,80 - 12,80 x 3 / 128) / 1,25 = 10.
        {"net price, consumption tax", pnp, stavkaPPC(1, 10, 0, 0, 0, 0, 0, 0, 0, 25, 3, 0, 0),
         &O::IzUlazneCijene, stavkaPPC(1, 10, 0, 0, 0, 10, 10, 12.8, 12.8, 25, 3, 0, 0), ""},
        // Three pieces, 10 % off 12,50: 1,25 a piece, 3,75 in all; the fee 3 x 0,10; amounts 30 and 37,50.
        {"quantity or discount", bruto, stavkaPPC(3, 12.5, 10, 0, 0, 10, 0, 12.5, 0, 25, 0, 0.1, 0),
         &O::IzKolicineIliRabata, stavkaPPC(3, 12.5, 10, 1.25, 3.75, 10, 30, 12.5, 37.5, 25, 0, 0.1, 0.3),
         ""},
        // 2,50 off a piece of 12,50 is 20 %; four pieces 10.
        {"discount per unit", bruto, stavkaPPC(4, 12.5, 0, 2.5, 0, 10, 40, 12.5, 50, 25, 0, 0, 0),
         &O::IzRabataPoJedinici, stavkaPPC(4, 12.5, 20, 2.5, 10, 10, 40, 12.5, 50, 25, 0, 0, 0), ""},
        {"discount per unit of a zero price", bruto, stavkaPPC(4, 0, 0, 2.5, 0, 0, 0, 0, 0, 25, 0, 0, 0),
         &O::IzRabataPoJedinici, stavkaPPC(4, 0, 0, 2.5, 0, 0, 0, 0, 0, 25, 0, 0, 0),
         "Cijena ne smije biti 0."},
        // 5 off four pieces: 1,25 a piece, 10 % of 12,50.
        {"discount amount", bruto, stavkaPPC(4, 12.5, 0, 0, 5, 10, 40, 12.5, 50, 25, 0, 0, 0),
         &O::IzIznosaRabata, stavkaPPC(4, 12.5, 10, 1.25, 5, 10, 40, 12.5, 50, 25, 0, 0, 0), ""},
        {"discount amount of no quantity", bruto, stavkaPPC(0, 12.5, 0, 0, 5, 10, 0, 12.5, 0, 25, 0, 0, 0),
         &O::IzIznosaRabata, stavkaPPC(0, 12.5, 0, 0, 5, 10, 0, 12.5, 0, 25, 0, 0, 0),
         "Količina ne smije biti 0."},
        // Net 8 at 13 %: two 16, gross 9,04, two 18,08; the entered price becomes the gross one.
        {"net selling price", neto, stavkaPPC(2, 5, 0, 0, 0, 8, 0, 0, 0, 13, 0, 0, 0), &O::IzCijeneBezPDVa,
         stavkaPPC(2, 9.04, 0, 0, 0, 8, 16, 9.04, 18.08, 13, 0, 0, 0), ""},
        // Gross 1,32 with the fee 0,07: net (1,32 - 0,07) / 1,25 = 1, ten pieces 13,20 and 10.
        {"gross selling price with a fee", bruto, stavkaPPC(10, 0, 0, 0, 0, 0, 0, 1.32, 0, 25, 0, 0.07, 0.7),
         &O::IzCijeneSPDVom, stavkaPPC(10, 1.32, 0, 0, 0, 1, 10, 1.32, 13.2, 25, 0, 0.07, 0.7), ""},
        // 50 for four pieces: 12,50 a piece, net 10, 40.
        {"gross amount", bruto, stavkaPPC(4, 0, 0, 0, 0, 0, 0, 0, 50, 25, 0, 0, 0), &O::IzIznosaSPDVom,
         stavkaPPC(4, 12.5, 0, 0, 0, 10, 40, 12.5, 50, 25, 0, 0, 0), ""},
        // 30 net for three: 10 a piece, gross 12,50, 37,50.
        {"net amount", neto, stavkaPPC(3, 0, 0, 0, 0, 0, 30, 0, 0, 25, 0, 0, 0), &O::IzIznosaBezPDVa,
         stavkaPPC(3, 12.5, 0, 0, 0, 10, 30, 12.5, 37.5, 25, 0, 0, 0), ""},
        {"net amount of no quantity", neto, stavkaPPC(0, 0, 0, 0, 0, 0, 30, 0, 0, 25, 0, 0, 0),
         &O::IzIznosaBezPDVa, stavkaPPC(0, 0, 0, 0, 0, 0, 30, 0, 0, 25, 0, 0, 0),
         "Količina ne smije biti 0."},
        // The consumption tax from 3 % to 5 % on the gross 12,80: (12,80 - 12,80 x 5 / 130) / 1,25 =
        // 9,8461538... -> 9,8462.
        {"consumption-tax rate", pnp, stavkaPPC(1, 12.8, 0, 0, 0, 10, 10, 12.8, 12.8, 25, 5, 0, 0),
         &O::IzStopePNP, stavkaPPC(1, 12.8, 0, 0, 0, 9.8462, 9.8462, 12.8, 12.8, 25, 5, 0, 0), ""},
    };
    const auto isti = [](long double a, long double b) {
        return std::fabs(static_cast<double>(a - b)) < 1e-9;
    };
    for (const SlucajPravila& c : slucajevi) {
        StavkaPoProdajnojCijeni s = c.prije;
        ObracunPrimkePoProdajnojCijeni o(s, c.nacin);
        EXPECT_EQ((o.*c.pravilo)(), QString::fromUtf8(c.razlog)) << c.opis;
        const StavkaPoProdajnojCijeni& e = c.poslije;
        const std::pair<const char*, std::pair<long double, long double>> polja[] = {
            {"q", {s.q, e.q}},    {"C", {s.C, e.C}}, {"r", {s.r, e.r}},    {"RC", {s.RC, e.RC}},
            {"RI", {s.RI, e.RI}}, {"N", {s.N, e.N}}, {"IN", {s.IN, e.IN}}, {"G", {s.G, e.G}},
            {"IG", {s.IG, e.IG}}, {"F", {s.F, e.F}}, {"IF", {s.IF, e.IF}}};
        for (const auto& [ime, par] : polja)
            EXPECT_TRUE(isti(par.first, par.second))
                << c.opis << ": " << ime << " " << static_cast<double>(par.first)
                << " != " << static_cast<double>(par.second);
    }
    // Shown VAT and consumption tax: 12,80 with 3 % has 0,30 of consumption tax and 2,50 of VAT.
    const auto prikaz = O::Izracunaj(stavkaPPC(2, 12.8, 0, 0, 0, 10, 20, 12.8, 25.6, 25, 3, 0, 0), true);
    EXPECT_TRUE(isti(prikaz.PNP, 0.3L) && isti(prikaz.PNPIznos, 0.6L) && isti(prikaz.PDV, 2.5L) &&
                isti(prikaz.PDVIznos, 5.0L));
}

TEST(AtributiStavke, ThePackageMultiplierSplitsOnlyWholePackages) {
    struct {
        int g, l, m;
    } const slucajevi[] = {{12, 6, 2}, {10, 6, 0}, {6, 6, 1}, {5, 6, 0}, {12, 0, 0}};
    for (const auto& c : slucajevi)
        EXPECT_EQ(goods::nabava::MnozilacPaketa(c.g, c.l), c.m) << c.g << "/" << c.l;
    EXPECT_EQ(
        goods::nabava::RazloziInicijalnogUpisa(true, false, 2.5).toStdString(),
        "- Već postoji zapis o atributima.\r\n- Ne postoje atributi za taj klasifikator.\r\n- Količina u "
        "stavkama mora biti cijeli broj.\r\n");
    EXPECT_TRUE(goods::nabava::RazloziInicijalnogUpisa(false, true, 12).isEmpty());
}

class PrimkePoProdajnojCijeni : public SkladisniDokumentFixture {
protected:
    QString maloprodaja, primke, majica, klasifikator, pozicijaA, pozicijaB;
    bool unosAtributa = false;

    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        // The price-change record a receipt writes when it changes a selling price, as shipped.
        isporucenaVrsta("Zapisnik o promjeni cijena", "ZPC", "Zapisnik o promjeni cijena");
        db().Execute(
            "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja; "
            "DELETE FROM NabavaPostavke; DELETE FROM FakturiranjeStavkePozicije; DELETE FROM "
            "FakturiranjePozicije");
        // The euro is the home currency of today.
        db().Execute(
            "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) SELECT 'Euro', '€', 'EUR' WHERE NOT "
            "EXISTS (SELECT 1 FROM Valute WHERE TroslovnaOznaka = 'EUR')");
        db().Execute("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) SELECT ID, '2023-01-01', "
                     "'2099-12-31' FROM Valute WHERE TroslovnaOznaka = 'EUR' AND NOT EXISTS (SELECT 1 FROM "
                     "ValuteTecajevi WHERE current_date BETWEEN OdDatuma AND DoDatuma)");
        maloprodaja = skladisniId(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Nabava, "
            "PoCijeniSaPDVom, PovratnaNaknada) VALUES (" +
            lit(ro) + ", 'Maloprodaja', 'MP', 1, 1, 1)");
        db().Execute("UPDATE RadneOrganizacije SET NabavaDefaultPoslovnaJedinicaID = " + lit(maloprodaja) +
                     " WHERE ID = " + lit(ro));
        // A kind of the company's own in the shipped class of receipts at selling price.
        primke = novaVrsta(
            "Primke u maloprodaji", "PM",
            isporuceniId("FakturiranjeKlaseDokumenata", "Naziv = 'Primke po prodajnoj cijeni'"),
            [](ado::TDataSet& d) { d.FieldByName("Ulazni").SetValue(1); }, "Nabava");
        // The storekeeper's purchasing period, this year, typed into his purchasing settings.
        ASSERT_TRUE(upisiPostavkeNabave(*veza, QDate(QDate::currentDate().year(), 1, 1),
                                        QDate(QDate::currentDate().year(), 12, 31)));
        // Matica M8 carries a packaging fee of 0,07 EUR.
        db().Execute("UPDATE FakturiranjeRoba SET AmbalazaIznosPovratneNaknadeEUR = 0.07 WHERE ID = " +
                     lit(roba[1]));
        // A T-shirt whose classifier has the mandatory size with a package of 6: S 1, M 2, L 2, XL 1.
        klasifikator =
            skladisniId("INSERT INTO FakturiranjeKlasifikatori (Naziv, Oznaka) VALUES ('Majice', 'MAJ')");
        const QString velicina = skladisniId(
            QString::fromUtf8("INSERT INTO FakturiranjeAtributi (Naziv, UkupnaInitKolicinaNabava) VALUES "
                              "('Veličina', 6)"));
        for (auto [v, k] : {std::pair{"S", 1}, {"M", 2}, {"L", 2}, {"XL", 1}})
            db().Execute(QString("INSERT INTO FakturiranjeAtributiStavke (ZaglavljeID, Vrijednost, "
                                 "InitKolicinaNabava) VALUES (%1, '%2', %3)")
                             .arg(lit(velicina), QLatin1String(v))
                             .arg(k));
        db().Execute(
            "INSERT INTO FakturiranjeKlasifikatoriAtributi (KlasifikatorID, AtributID, ObavezanUnos) "
            "VALUES (" +
            lit(klasifikator) + ", " + lit(velicina) + ", 1)");
        majica =
            skladisniId("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, CijenaEuro, PorezNaDodanuVrijednostID, "
                        "KlasifikatorID) VALUES ('Majica', '200', 1, " +
                        lit(pdv) + ", " + lit(klasifikator) + ")");
        pozicijaA =
            skladisniId("INSERT INTO FakturiranjePozicije (Oznaka, Naziv) VALUES ('A-1', 'Polica A')");
        pozicijaB =
            skladisniId("INSERT INTO FakturiranjePozicije (Oznaka, Naziv) VALUES ('B-2', 'Polica B')");
        // The installation's report header, as the administrator sets it, shows the kind and the
        // print's parameter block.
        zaglavljeIzvjestaja = tekst("SELECT IzvjestajZaglavlje FROM PostavkeOpce LIMIT 1");
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (kolona == "POSUnosiStavkeAtributi")
                return unosAtributa ? "True" : "False";
            return kolona == "ID" ? ro : QString();
        };
    }
    void TearDown() override {
        SkladisniDokumentFixture::TearDown();
        testsupport::vlasnikVeze(db()).Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = " +
                                               rtl::QuotedStr(zaglavljeIzvjestaja));
    }
    QString zaglavljeIzvjestaja;
    TfrmNabavaPrimkePoProdajnojCijeni* primka() {
        return qobject_cast<TfrmNabavaPrimkePoProdajnojCijeni*>(forma.data());
    }
    void otvoriPrimke() {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        masterdata::registriraj(framework::FormRegistry::instance());
        documents::registriraj(framework::FormRegistry::instance());
        framework::FormArgs args;
        args.Modul = "Nabava";
        args.VrijednostFiltera = "Primke po prodajnoj cijeni";
        forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
            framework::FormRegistry::instance().create("TfrmNabavaPrimkePoProdajnojCijeni", nullptr, args));
        ASSERT_TRUE(primka());
        forma->show();
        QApplication::setActiveWindow(forma);
        // As the ribbon's "Primke po prodajnoj cijeni" keeps the list to the kinds of other goods.
        forma->postaviVrstuDokumenta("Klasa = 'Primke po prodajnoj cijeni' AND VlastitiProizvodi = 0",
                                     "Primke u maloprodaji", {});
    }
    void novaPrimka() {
        forma->btnZaglavljaClick();
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(z("PoslovniPartnerID"), partner);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    // The current new item: goods, quantity and the gross price the retail unit keeps.
    void stavka(const QString& robaID, double kolicina, double cijena) {
        ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
        postavi(s("RobaID"), robaID);
        postavi(s("UlaznaKolicina"), kolicina);
        postavi(s("UlaznaCijena"), cijena);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    QString figure(const QString& robaID) {
        return tekst(
            "SELECT string_agg(UlaznaKolicina || '/' || UlaznaCijena || '/' || ProdajnaCijenaBezPDVa || '/' "
            "|| ProdajniIznosBezPDVa || '/' || ProdajnaCijenaSPDVom || '/' || ProdajniIznosSPDVom || '/' || "
            "ISNULL(PovratnaNaknadaCijena, 0) || '/' || ISNULL(PovratnaNaknadaIznos, 0), ';' ORDER BY "
            "InsertTime) FROM FakturiranjeStavke WHERE RobaID = " +
            lit(robaID));
    }
    QString izvjestaj() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        return f.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(f.readAll()) : QString();
    }
};

// The road: the first receipt takes 5 screws at 12,50 and 10 nuts at 1,32 with their 0,07 fee into the
// retail unit, whose price list is made for them; a second receipt of the same day brings 3 screws at
// 15,00. Worked by hand: screws net 12,50 / 1,25 = 10 (5 pieces 50, 62,50); nuts net (1,32 - 0,07) /
// 1,25 = 1 (10 pieces 10, 13,20, fee 0,70); screws again net 15 / 1,25 = 12 (36, 45). The second
// price of the screws changes the current one set that day, so it is said, and the price-change
// record covers the 8 - 3 = 5 screws in stock at the old 10,00 / 12,50.
TEST_F(PrimkePoProdajnojCijeni, ARetailReceiptTakesTheVatOutSetsThePriceListWithItsRecordAndIsPrinted) {
    otvoriPrimke();
    EXPECT_EQ(forma->Caption(),
              QString::fromUtf8("Nabava - Primke po prodajnoj cijeni: Primke u maloprodaji"));
    EXPECT_EQ(forma->cmbPoslovnaJedinica->currentText(), "Maloprodaja");
    novaPrimka();
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    stavka(roba[0], 5, 12.5);
    tipka(Qt::Key_Plus);
    postavi(s("RobaID"), roba[1]);
    // Without a price-list row the gross price starts at 0, and the fee comes in with the goods.
    EXPECT_DOUBLE_EQ(s("UlaznaCijena").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(s("PovratnaNaknadaCijena").AsFloat(), 0.07);
    postavi(s("UlaznaKolicina"), 10);
    postavi(s("UlaznaCijena"), 1.32);
    EXPECT_EQ(primka()->lblProdajniPDV->text(), "PDV po jedinici: 0,2500   iznos: 2,5000");
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(figure(roba[0]).toStdString(), "5.0000/12.5000/10.0000/50.0000/12.5000/62.5000/0.0000/0.0000");
    EXPECT_EQ(figure(roba[1]).toStdString(), "10.0000/1.3200/1.0000/10.0000/1.3200/13.2000/0.0700/0.7000");
    // The unit had no list: one is made, valid, of today and the euro, without code or name.
    EXPECT_EQ(
        tekst(
            "SELECT count(*) || '/' || bool_and(z.Vazeci = 1) || '/' || bool_and(z.Datum = current_date) || "
            "'/' || bool_and(z.Oznaka IS NULL AND z.Naziv IS NULL) || '/' || string_agg(v.TroslovnaOznaka, "
            "',') "
            "FROM FakturiranjeProdajniCjenikZaglavlja z JOIN Valute v ON v.ID = z.ValutaID WHERE "
            "z.PoslovnaJedinicaID = " +
            lit(maloprodaja))
            .toStdString(),
        "1/true/true/true/EUR");
    slikaPrimke(*forma, "nabava-maloprodaja-stavke.png");

    // The second receipt of the day changes the screws' price.
    novaPrimka();
    EXPECT_EQ(z("Broj").AsInteger(), 2);
    seam.answer(QMessageBox::Ok, "Pozor!\r\nUnosom ovog dokumenta promijenili ste trenutnu prodajnu cijenu.");
    QString zaRobu, predlozeno;
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<goods::nabava::TfrmPorukaInputZapisnik&>(d);
        zaRobu = p.lblRoba->text();
        predlozeno = p.edtKolicina->text();
        p.findChildren<QPushButton*>().first()->click();
    });
    stavka(roba[0], 3, 15);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(zaRobu, "Za Vijak M8");
    EXPECT_EQ(predlozeno, "5,000");
    EXPECT_EQ(figure(roba[0]).toStdString(), "5.0000/12.5000/10.0000/50.0000/12.5000/62.5000/0.0000/0.0000;"
                                             "3.0000/15.0000/12.0000/36.0000/15.0000/45.0000/0.0000/0.0000");
    const QString druga = s("ID").AsString();
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(r.Oznaka || ':' || c.Cijena || '/' || c.CijenaSPDV, ',' ORDER BY c.RedniBroj) "
            "FROM FakturiranjeProdajniCjenikStavke c JOIN FakturiranjeRoba r ON r.ID = c.RobaID")
            .toStdString(),
        "100:10.000000/12.500000,101:1.000000/1.320000,100:12.000000/15.000000");
    EXPECT_EQ(
        tekst("SELECT round(s.UlaznaKolicina, 3) || '/' || round(s.StaraProdajnaCijenaBezPDVa, 2) || '/' || "
              "round(s.StaraProdajnaCijenaSPDVom, 2) || '/' || round(s.ProdajnaCijenaSPDVom, 2) || '/' || "
              "d.Naziv FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
              "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE s.IzlazniDokumentID = " +
              lit(druga))
            .toStdString(),
        "5.000/10.00/12.50/15.00/Zapisnik o promjeni cijena");

    // Deleting the item that holds the current price asks; declined, it stays with its price.
    seam.answer(QMessageBox::No, QString::fromUtf8("Brišete važeću cijenu."));
    framework::Guard([&] { forma->qStavke->Delete(); });
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE ID = " + lit(druga)), "1");

    // The first receipt printed: the VAT taken out of the gross amounts, the fee beside it.
    // Recapitulation: base 62,50 / 1,25 + (13,20 - 0,70) / 1,25 = 50 + 10 = 60,00, VAT 15,00, fee 0,70,
    // total 75,70.
    forma->btnZaglavljaClick();
    forma->qZaglavlja->First();
    forma->btnPregled->click();
    ASSERT_EQ(prozori.size(), 1u) << seam.lastText().toStdString();
    const QString html = izvjestaj().simplified();
    for (const char* dio : {"<title> Nabava - Primke u maloprodaji </title>",
                            "<h1>Proizvodnja: Primke u maloprodaji</h1>",
                            "<b>Poslovna jedinica:</b></td><td>MP Maloprodaja",
                            "<b>Valuta:</b></td><td>EUR",
                            "<b>Broj:</b></td><td>1",
                            "Dobavljač d.d.",
                            "Vijak M8",
                            "5,000",
                            "12,50",
                            "62,50",
                            "Matica M8",
                            "1,32",
                            "13,20",
                            "- u cijenu je uključena povratna naknada od 0,07 €, iznos: 0,70 €.",
                            "REKAPITULACIJA POREZA:",
                            "Povratna naknada",
                            "60,00",
                            "15,00",
                            "0,70",
                            "75,70",
                            "Izdao:",
                            "M.P.",
                            "Primio:"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio << "\n" << html.toStdString();
    EXPECT_FALSE(html.contains("PNP %"));
}

// Serial numbers, attributes and positions on the items. A serial number typed twice on one receipt is
// refused by the database with its Croatian message and nothing is written; while the piece is in the
// house another receipt cannot take it in again; once it is issued it may come back.
TEST_F(PrimkePoProdajnojCijeni, ItemsCarrySerialNumbersHeldOnceAttributesSplitByPackageAndPositions) {
    otvoriPrimke();
    novaPrimka();
    stavka(roba[0], 2, 12.5);
    const QString vijak = s("ID").AsString();

    // Two pieces, the same number twice: refused, then corrected.
    seam.onShownDialog([&](QDialog& d) {
        auto& sb = dynamic_cast<documents::TfrmNabavaUnosSerijskihBrojeva&>(d);
        sb.btnDodajClick();
        sb.grdUnos->item(0, 0)->setText("SN-1");
        sb.btnDodajClick();
        sb.grdUnos->item(1, 0)->setText(" sn-1 ");
        seam.answer(QMessageBox::Ok, "Serijski broj sn-1 već je upisan za ovu robu.");
        sb.btnZatvoriClick();
        EXPECT_TRUE(sb.isVisible());
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavkeSerijskiBrojevi"), "0");
        sb.grdUnos->item(1, 0)->setText("SN-2");
        sb.btnZatvoriClick();
    });
    primka()->mnuUnosSerijskihBrojeva->trigger();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT string_agg(SerijskiBroj, ',' ORDER BY SerijskiBroj) FROM "
                    "FakturiranjeStavkeSerijskiBrojevi WHERE StavkaID = " +
                    lit(vijak)),
              "SN-1,SN-2");

    // Another receipt of the same screws cannot take SN-1 in while it is here; issued, it may.
    tipka(Qt::Key_Plus);
    stavka(roba[0], 1, 12.5);
    const QString opet = s("ID").AsString();
    const auto upisi = [&](const QString& stavkaID) -> QString {
        try {
            db().Execute(
                "INSERT INTO FakturiranjeStavkeSerijskiBrojevi (StavkaID, SerijskiBroj, Kolicina) VALUES (" +
                lit(stavkaID) + ", 'SN-1', 1)");
            return {};
        } catch (const std::exception& e) {
            return ado::messageOf(e);
        }
    };
    EXPECT_TRUE(upisi(opet).contains(QString::fromUtf8("Serijski broj SN-1 već je upisan za ovu robu.")));
    const QString izdatnica =
        skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, "
                    "Broj) VALUES (" +
                    lit(ro) + ", " + lit(maloprodaja) + ", " + lit(izdatnice) + ", current_date, 1)");
    const QString izlaz =
        skladisniId("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina) "
                    "VALUES (" +
                    lit(izdatnica) + ", 1, " + lit(roba[0]) + ", 1)");
    EXPECT_EQ(upisi(izlaz), "");
    EXPECT_EQ(upisi(opet), "");
    // An item's serial numbers go with it.
    db().Execute("DELETE FROM FakturiranjeStavke WHERE ID = " + lit(izlaz));
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavkeSerijskiBrojevi WHERE StavkaID = " + lit(izlaz)),
              "0");

    // A T-shirt of 12 with the entity asking for attributes after a save: the dialog fills the size
    // from the package of 6 (multiplier 2): S 2, M 4, L 4, XL 2, and closes at once.
    unosAtributa = true;
    tipka(Qt::Key_Plus);
    QStringList redovi;
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite inicijalizirati količine?"));
    seam.onShownDialog([&](QDialog& d) {
        auto& a = dynamic_cast<goods::nabava::TfrmNabavaUnosAtributaRobe&>(d);
        for (const auto& r : a.Redovi())
            redovi << r.atribut + " " + r.vrijednost + " " + QString::number(r.kolicina);
        a.btnZatvoriClick();
    });
    stavka(majica, 12, 20);
    EXPECT_EQ(redovi.join(", "),
              QString::fromUtf8("Veličina L 4, Veličina M 4, Veličina S 2, Veličina XL 2"));
    EXPECT_EQ(
        tekst("SELECT string_agg(v.Vrijednost || '=' || round(a.Kolicina), ',' ORDER BY v.Vrijednost) FROM "
              "FakturiranjeStavkeAtributi a JOIN FakturiranjeAtributiStavke v ON v.ID = a.AtributStavkaID "
              "WHERE a.StavkaID = " +
              lit(s("ID").AsString())),
        "L=4,M=4,S=2,XL=2");
    // Opened again from the menu the rows stay; "Inicijaliziraj" names why it will not fill them, and
    // a row moved by hand gives a total the closing asks about.
    seam.onShownDialog([&](QDialog& d) {
        auto& a = dynamic_cast<goods::nabava::TfrmNabavaUnosAtributaRobe&>(d);
        seam.answer(QMessageBox::Ok,
                    QString::fromUtf8("Ne možete obaviti inicijalizaciju iz ovih razloga:\r\n- Već "
                                      "postoji zapis o atributima.\r\n"));
        a.btnInicijaliziraj->click();
        a.PostaviRed(0, QString::fromUtf8("Veličina"), "L", 5);
        seam.answer(QMessageBox::No,
                    QString::fromUtf8("Količina po upisanim atributima (13)\r\nje različita od "
                                      "količine u stavkama (12)."));
        a.btnZatvoriClick();
        EXPECT_TRUE(a.isVisible());
        a.PostaviRed(0, QString::fromUtf8("Veličina"), "L", 4);
        a.btnZatvoriClick();
    });
    primka()->mnuUnosAtributaRobe->trigger();
    EXPECT_EQ(seam.pendingAnswers(), 0);

    // Ten screws put 6 on A-1 and 4 on B-2: the dialog closes at once and A-1 becomes the initial one.
    unosAtributa = false;
    tipka(Qt::Key_Plus);
    stavka(roba[0], 10, 12.5);
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<goods::nabava::TfrmNabavaUnosPozicija&>(d);
        p.btnDodajClick();
        EXPECT_EQ(p.grdUnos->item(0, 1)->text(), "10");
        p.PostaviRed(0, "A-1", 6);
        p.btnDodajClick();
        EXPECT_EQ(p.grdUnos->item(1, 1)->text(), "4");
        p.PostaviRed(1, "B-2", 4);
        p.btnZatvoriClick();
    });
    primka()->mnuUnosPozicija->trigger();
    EXPECT_EQ(
        tekst("SELECT string_agg(p.Oznaka || '=' || round(sp.Kolicina::numeric), ',' ORDER BY p.Oznaka) FROM "
              "FakturiranjeStavkePozicije sp JOIN FakturiranjePozicije p ON p.ID = sp.PozicijaID WHERE "
              "sp.StavkaID = " +
              lit(s("ID").AsString())),
        "A-1=6,B-2=4");
    EXPECT_EQ(tekst("SELECT InicijalnaPozicijaID FROM FakturiranjeRoba WHERE ID = " + lit(roba[0])).toUpper(),
              pozicijaA.mid(1, 36));
    slikaPrimke(*forma, "nabava-maloprodaja-dodatno.png");
    // While the item is being written the dialogs wait.
    tipka(Qt::Key_Plus);
    seam.answer(QMessageBox::Ok, QString::fromUtf8("Prvo spremite izmjene za tekuću stavku."));
    primka()->mnuUnosAtributaRobe->trigger();
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

// The receipt's header needs only its date in the user's purchasing period and its unit; the supplier
// may stay empty.
TEST_F(PrimkePoProdajnojCijeni, AHeaderOutsideThePeriodOrWithoutItsUnitIsRefused) {
    otvoriPrimke();
    forma->btnZaglavljaClick();
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert);
    postavi(z("Datum"), QDateTime(QDate(QDate::currentDate().year() - 1, 12, 31), QTime()));
    seam.answer(QMessageBox::Ok, "Datum je izvan perioda.");
    tipka(Qt::Key_F12);
    EXPECT_EQ(forma->qZaglavlja->State(), ado::dsInsert);
    postavi(z("Datum"), QDateTime(QDate::currentDate(), QTime()));
    postavi(z("PoslovnaJedinicaID"), QVariant());
    seam.answer(QMessageBox::Ok, "Niste izabrali poslovnu jedinicu.");
    tipka(Qt::Key_F12);
    EXPECT_EQ(forma->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja"), "0");
    postavi(z("PoslovnaJedinicaID"), maloprodaja);
    tipka(Qt::Key_F12);
    EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerID IS NULL"), "1");
    // The grids show the receipt's columns in their order.
    const auto vidljivi = [](ado::TDataSet& d) {
        QStringList r;
        for (int i = 0; i < d.FieldCount(); ++i)
            if (d.Fields(i).Visible())
                r << d.Fields(i).DisplayLabel();
        return r.join("|");
    };
    EXPECT_EQ(vidljivi(*forma->qZaglavlja),
              "SK|Poslovna jedinica|Datum|Broj|Poslovni partner|Ulazni dokument|Broj dokumenta");
    EXPECT_EQ(vidljivi(*forma->qStavke),
              QString::fromUtf8("Rbr|Naziv robe/usluge|Oznaka|Bar kod|Kat.oznaka|Količina|JM|"
                                "Ulazna cijena|Rabat %|Cijena s PDV-om|PDV%|Iznos"));
}

// The price-change record levels the stock to the price an item set, so it lives as long as that
// price does: re-saved at the old price, or deleted with its price, the item leaves no record line.
// Worked by hand: 5 screws at 12,50, then 3 at 15,00 the same day; the record covers the 5 screws
// in stock at 12,50 -> 15,00. Back at 12,50 nothing is levelled; deleted, the list's current price
// is 12,50 again.
TEST_F(PrimkePoProdajnojCijeni, APriceChangeRecordGoesWhenItsItemNoLongerSetsThePrice) {
    const auto zapisnik = [&] {
        return tekst(
                   "SELECT ISNULL(string_agg(round(s.UlaznaKolicina, 3) || '/' || "
                   "round(s.StaraProdajnaCijenaSPDVom, 2) || '/' || round(s.ProdajnaCijenaSPDVom, 2), ','), "
                   "'-') FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
                   "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE d.Naziv = "
                   "'Zapisnik o promjeni cijena'")
            .toStdString();
    };
    const auto cijena = [&] {
        return tekst("SELECT round(CijenaSPDV, 2) FROM FakturiranjeProdajniCjenikStavke WHERE RobaID = " +
                     lit(roba[0]) + " ORDER BY RedniBroj DESC LIMIT 1")
            .toStdString();
    };
    const auto potvrdiZapisnik = [&] {
        seam.onShownDialog([](QDialog& d) {
            dynamic_cast<goods::nabava::TfrmPorukaInputZapisnik&>(d)
                .findChildren<QPushButton*>()
                .first()
                ->click();
        });
    };
    otvoriPrimke();
    novaPrimka();
    stavka(roba[0], 5, 12.5);
    novaPrimka();
    potvrdiZapisnik();
    stavka(roba[0], 3, 15);
    ASSERT_EQ(zapisnik(), "5.000/12.50/15.00");

    // The same item back at the old price: the list holds 12,50 and nothing is levelled.
    framework::Guard([&] { forma->qStavke->Edit(); });
    postavi(s("UlaznaCijena"), 12.5);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(cijena(), "12.50");
    EXPECT_EQ(zapisnik(), "-");

    // At 15,00 again the record comes back once; the item deleted with its price takes it along.
    framework::Guard([&] { forma->qStavke->Edit(); });
    postavi(s("UlaznaCijena"), 15);
    potvrdiZapisnik();
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(zapisnik(), "5.000/12.50/15.00");
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Brišete važeću cijenu."));
    framework::Guard([&] { forma->qStavke->Delete(); });
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
                    "s.ZaglavljeID WHERE z.DokumentFakturiranjaID = " +
                    lit(primke)),
              "1");
    EXPECT_EQ(cijena(), "12.50");
    EXPECT_EQ(zapisnik(), "-");
}

// A database that lacks the price-change record's kind (its administrator renamed the shipped one
// before any record was written): the storekeeper, who holds every right of stock, purchasing and
// the ledger but not the kinds', still saves the record of his second receipt, which changes the
// screws' price, under the kind the owner's routine adds for him as the program names it (mark ZOPC,
// a debit kind of the class of that name), stamped with his login; the renamed kind is left as it is.
TEST_F(PrimkePoProdajnojCijeni, ARecordOfAMissingKindIsSavedUnderTheKindAddedForTheStorekeeper) {
    const QString stara = isporucenaVrsta("Zapisnik o promjeni cijena", "ZPC", "Zapisnik o promjeni cijena");
    testsupport::connOwner().Execute(
        "UPDATE FakturiranjeDokumenti SET Naziv = 'Zapisnik o promjeni cijena (stari)' WHERE ID = " +
        lit(stara));
    otvoriPrimke();
    novaPrimka();
    stavka(roba[0], 5, 12.5);
    novaPrimka();
    seam.onShownDialog([](QDialog& d) {
        dynamic_cast<goods::nabava::TfrmPorukaInputZapisnik&>(d)
            .findChildren<QPushButton*>()
            .first()
            ->click();
    });
    stavka(roba[0], 3, 15);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(round(s.UlaznaKolicina, 3) || '/' || round(s.StaraProdajnaCijenaSPDVom, 2) "
            "|| '/' || round(s.ProdajnaCijenaSPDVom, 2) || '|' || d.Oznaka || d.Ulazni || d.Izlazni || "
            "d.Dugovni || d.Potrazni || '|' || k.Naziv || '|' || d.InsertUser, ',') FROM FakturiranjeStavke "
            "s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID = "
            "z.DokumentFakturiranjaID JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE "
            "d.Naziv = 'Zapisnik o promjeni cijena'")
            .toStdString(),
        ("5.000/12.50/15.00|ZOPC0010|Zapisnik o promjeni cijena|" + korisnikSkladista()).toStdString());
    EXPECT_EQ(tekst("SELECT Oznaka || '|' || count(*) OVER () FROM FakturiranjeDokumenti WHERE Naziv = "
                    "'Zapisnik o promjeni cijena (stari)'"),
              "ZPC|1");
}

// Closing the attribute, position or serial-number dialog with Escape (or the window's close button)
// is closing it:
// what was typed or filled is written, as "&Zatvori" writes it. The item deleted takes its
// attributes, positions and serial numbers along. Worked by hand: 12 T-shirts in packages of 6
// give S 2, M 4, L 4, XL 2; all 12 go to A-1.
TEST_F(PrimkePoProdajnojCijeni, EscapeClosesTheItemDialogsAsZatvoriAndADeletedItemTakesTheirRowsAlong) {
    const auto escape = [](QDialog& d) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &k);
    };
    otvoriPrimke();
    novaPrimka();
    unosAtributa = true;
    tipka(Qt::Key_Plus);
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite inicijalizirati količine?"));
    bool otvoren = false;
    seam.onShownDialog([&](QDialog& d) {
        escape(d);
        otvoren = d.isVisible();
    });
    stavka(majica, 12, 20);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_FALSE(otvoren);
    const QString stavkaID = s("ID").AsString();
    const auto redovi = [&](const char* sql) { return tekst(QString(sql) + lit(stavkaID)).toStdString(); };
    const char* atributi =
        "SELECT string_agg(v.Vrijednost || '=' || round(a.Kolicina), ',' ORDER BY v.Vrijednost) FROM "
        "FakturiranjeStavkeAtributi a JOIN FakturiranjeAtributiStavke v ON v.ID = a.AtributStavkaID WHERE "
        "a.StavkaID = ";
    const char* pozicije = "SELECT string_agg(p.Oznaka || '=' || round(sp.Kolicina::numeric), ',') FROM "
                           "FakturiranjeStavkePozicije "
                           "sp JOIN FakturiranjePozicije p ON p.ID = sp.PozicijaID WHERE sp.StavkaID = ";
    EXPECT_EQ(redovi(atributi), "L=4,M=4,S=2,XL=2");

    unosAtributa = false;
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<goods::nabava::TfrmNabavaUnosPozicija&>(d);
        p.btnDodajClick();
        p.PostaviRed(0, "A-1", 12);
        escape(d);
        otvoren = d.isVisible();
    });
    primka()->mnuUnosPozicija->trigger();
    EXPECT_FALSE(otvoren);
    EXPECT_EQ(redovi(pozicije), "A-1=12");
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Broj upisanih serijskih brojeva (1)"));
    seam.onShownDialog([&](QDialog& d) {
        auto& sb = dynamic_cast<documents::TfrmNabavaUnosSerijskihBrojeva&>(d);
        sb.btnDodajClick();
        sb.grdUnos->item(0, 0)->setText("M-1");
        escape(d);
        otvoren = d.isVisible();
    });
    primka()->mnuUnosSerijskihBrojeva->trigger();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_FALSE(otvoren);
    EXPECT_EQ(
        redovi(
            "SELECT string_agg(SerijskiBroj, ',') FROM FakturiranjeStavkeSerijskiBrojevi WHERE StavkaID = "),
        "M-1");

    seam.answer(QMessageBox::Yes, QString::fromUtf8("Brišete važeću cijenu."));
    framework::Guard([&] { forma->qStavke->Delete(); });
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE ID = " + lit(stavkaID)), "0");
    EXPECT_EQ(redovi(atributi), "");
    EXPECT_EQ(redovi(pozicije), "");
    EXPECT_EQ(redovi("SELECT count(*) FROM FakturiranjeStavkeSerijskiBrojevi WHERE StavkaID = "), "0");
}

// A unit without a valid list gets one even when the price goes only into a newer list: asked for
// the list dated after today, Yes, and then No for the valid one. Worked by hand: 2 gaskets at 1,25
// with VAT are 1,00 net; the newer list holds 1,00 / 1,25, the new valid list of today nothing.
TEST_F(PrimkePoProdajnojCijeni, AUnitWithoutAValidListGetsOneWhenThePriceGoesOnlyIntoANewerList) {
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                 "Datum, ValutaID, Vazeci) SELECT " +
                 lit(ro) + ", " + lit(maloprodaja) +
                 ", current_date + 5, ID, 0 FROM Valute WHERE TroslovnaOznaka = 'EUR'");
    otvoriPrimke();
    novaPrimka();
    seam.answer(QMessageBox::Yes, "Postoji cjenik novijeg datuma (");
    seam.answer(QMessageBox::No, QString::fromUtf8("Cijena je već zapisana."));
    stavka(roba[2], 2, 1.25);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(
        tekst("SELECT string_agg(ISNULL(z.Vazeci, 0) || ':' || (z.Datum::date - current_date) || ':' || "
              "v.TroslovnaOznaka || ':' || (SELECT ISNULL(string_agg(round(c.Cijena, 2) || '/' || "
              "round(c.CijenaSPDV, 2), ','), '-') FROM FakturiranjeProdajniCjenikStavke c WHERE "
              "c.ZaglavljeID = z.ID), ';' ORDER BY z.Datum) FROM FakturiranjeProdajniCjenikZaglavlja z "
              "JOIN Valute v ON v.ID = z.ValutaID WHERE z.PoslovnaJedinicaID = " +
              lit(maloprodaja))
            .toStdString(),
        "1:0:EUR:-;0:5:EUR:1.00/1.25");
}

// Ctrl+A is "Unos atributa robe" on the items page only; on the headers page it opens nothing.
TEST_F(PrimkePoProdajnojCijeni, CtrlAOpensTheAttributesOnTheItemsPageOnly) {
    otvoriPrimke();
    novaPrimka();
    stavka(majica, 12, 20);
    int otvoreno = 0;
    seam.onShownDialog([&](QDialog& d) {
        ++otvoreno;
        dynamic_cast<goods::nabava::TfrmNabavaUnosAtributaRobe&>(d).btnZatvoriClick();
    });
    seam.answer(QMessageBox::No, QString::fromUtf8("Želite inicijalizirati količine?"));
    forma->grdStavke->setFocus();
    QTest::keyClick(forma->grdStavke, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(otvoreno, 1);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    forma->btnZaglavljaClick();
    forma->grdZaglavlja->setFocus();
    QTest::keyClick(forma->grdZaglavlja, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(otvoreno, 1);
}

// A serial number's row counts the pieces it covers: two pieces of G-7 taken in and one issued
// leave one in the house, so a receipt may not take G-7 in again until the second is issued too.
TEST_F(PrimkePoProdajnojCijeni, ASerialNumberCoveringTwoPiecesStaysInTheHouseUntilBothAreIssued) {
    otvoriPrimke();
    novaPrimka();
    stavka(roba[0], 2, 12.5);
    const QString primljena = s("ID").AsString();
    tipka(Qt::Key_Plus);
    stavka(roba[0], 1, 12.5);
    const QString opet = s("ID").AsString();
    const QString izdatnica =
        skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                    lit(ro) + ", " + lit(maloprodaja) + ", " + lit(izdatnice) + ", current_date, 1)");
    const auto izlaz = [&] {
        return skladisniId("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina) "
                           "VALUES (" +
                           lit(izdatnica) + ", 1, " + lit(roba[0]) + ", 1)");
    };
    const auto upisi = [&](const QString& stavkaID, int komada) -> std::string {
        try {
            db().Execute(
                "INSERT INTO FakturiranjeStavkeSerijskiBrojevi (StavkaID, SerijskiBroj, Kolicina) VALUES (" +
                lit(stavkaID) + ", 'G-7', " + QString::number(komada) + ")");
            return "upisan";
        } catch (const std::exception& e) {
            return ado::messageOf(e).toStdString();
        }
    };
    ASSERT_EQ(upisi(primljena, 2), "upisan");
    ASSERT_EQ(upisi(izlaz(), 1), "upisan");
    EXPECT_NE(upisi(opet, 1).find("Serijski broj G-7 već je upisan za ovu robu."), std::string::npos);
    ASSERT_EQ(upisi(izlaz(), 1), "upisan");
    EXPECT_EQ(upisi(opet, 1), "upisan");
}

} // namespace
