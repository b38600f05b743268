// Production planning as a bakery's production clerk (a program user with the production rights):
// five customers' general orders by weekday entered on the general orders form, a week of daily
// orders, a Monday's delivery notes priced by each customer's terms with the internal shop's
// receipt, the charge documents of the shop, and every run repeated without making anything twice.
// Every quantity and amount is worked by hand in the tables below.
#include "admin/TfrmPostavkeMoje.h"
#include "goods/planiranje/Modul.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "goods/planiranje/TfrmAnalizeProizvodnje.h"
#include "goods/planiranje/TfrmGeneratoriPlaniranja.h"
#include "goods/planiranje/TfrmIspisiPlaniranja.h"
#include "goods/planiranje/TfrmPlanoviProizvodnje.h"
#include "goods/planiranje/TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji.h"
#include "goods/proizvodnja/GeneriranjeZaduzenjaIzSastavnica.h"
#include "goods/proizvodnja/Modul.h"
#include "goods/proizvodnja/TfrmProizvodnjaKnjizenje.h"
#include "goods/proizvodnja/tests/UnosSastavnice.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "masterdata/Sifarnici.h"
#include "shell/dmMain.h"

#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookupForm.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <memory>
#include <utility>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using goods::planiranje::PorukaBroja;

// With WELMO_SCREENSHOT_DIR set, the window as it stands is saved there.
void slika(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.resize(1300, 850);
    QApplication::processEvents();
    w.grab().save(dir + "/" + ime);
}

// A bakery: the production unit "Pekara" with its sales price list, three products in two
// classifiers, the kinds of the planning chain, and five customers on different terms.
// The production settings data module as the login opens it for the logged-in clerk; opened
// again after a test changed the clerk's row behind the program's back.
void ucitajPostavkeProizvodnje() {
    if (!shell::dmProizvodnja)
        shell::dmProizvodnja = new shell::TdmPostavkeModula("dmProizvodnja", "ProizvodnjaPostavke");
    shell::dmProizvodnja->qPostavke.Close();
    shell::dmProizvodnja->qPostavke.Open();
}

// The production clerk's settings typed into "Proizvodnja - Postavke" (its first opening makes his
// row) and confirmed with "&Potvrdi": the period, and the default kinds of the toolbar's buttons
// picked by their keys in the lists of their columns (DefaultNarudzbenicaID ...); the settings
// module read anew, as the forms opened afterwards read it. False, with a failure, when a list
// does not offer a kind or the window stays open.
bool upisiPostavkeProizvodnje(const QDate& od, const QDate& doDatuma,
                              const std::vector<std::pair<QString, QString>>& vrste = {}) {
    ucitajPostavkeProizvodnje();
    QPointer<goods::planiranje::TfrmProizvodnjaPostavke> f =
        new goods::planiranje::TfrmProizvodnjaPostavke(nullptr);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->show();
    bool upisano = true;
    goods::planiranje::TfrmObradaProizvodnje::PostaviDatum(f->meOdDatuma, od);
    goods::planiranje::TfrmObradaProizvodnje::PostaviDatum(f->meDoDatuma, doDatuma);
    for (const auto& [stupac, id] : vrste) {
        bool nadjen = false;
        for (const auto& [izbor, s] : f->zadane)
            if (s == stupac)
                nadjen = goods::planiranje::TfrmObradaProizvodnje::Postavi(izbor, id);
        if (!nadjen) {
            ADD_FAILURE() << "the settings do not offer " << id.toStdString() << " for "
                          << stupac.toStdString();
            upisano = false;
        }
    }
    if (upisano) {
        f->btnPrikazi->click();
        if (f->isVisible()) {
            ADD_FAILURE() << "the production settings were not saved";
            upisano = false;
        }
    }
    delete f.data();
    ucitajPostavkeProizvodnje();
    return upisano;
}

// The shipped euro's rate in force from 2023 on, its currency.
const char* const kEuroTecaj =
    "SELECT t.ValutaID FROM ValuteTecajevi t JOIN Valute v ON v.ID = t.ValutaID WHERE "
    "v.TroslovnaOznaka = 'EUR' AND t.OdDatuma = '2023-01-01' AND t.DoDatuma = "
    "'2099-12-31' LIMIT 1";

// Where the database holds the module rights: the production clerk's job (the storekeeper of the
// fixture, made anew for each test suite) holds every right of production, and the suite's own
// user, who sets the bakery up, its write rights; both given as the administrator gives them.
void dajPravaProizvodnje(const QString& skladistar) {
    if (!testsupport::drziPravaModula())
        return;
    const QString modul = QStringLiteral("Proizvodnja");
    for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(skladistar, modul, QString::fromLatin1(pravo));
    for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(modul, QString::fromLatin1(pravo));
}

class Planiranje : public SkladisniDokumentFixture {
protected:
    static void SetUpTestSuite() {
        SkladisniDokumentFixture::SetUpTestSuite();
        dajPravaProizvodnje(korisnikSkladista());
    }

    QString pekara, generalne, dnevne, otpremnice, zaduzenja, namjena;
    QMap<QString, QString> r, kupci;
    QDate ponedjeljak;

    QString id(const QString& sql) { return skladisniId(sql); }

    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
        vlasnik.Execute(
            "DELETE FROM FakturiranjeVeze; DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM "
            "FakturiranjeProdajniCjenikZaglavlja; DELETE FROM FakturiranjeUgovorniCjenikStavke; DELETE FROM "
            "FakturiranjeUgovorniCjenikZaglavlja; DELETE FROM FakturiranjeUgovorniRabatiStavke; DELETE FROM "
            "FakturiranjeUgovorniRabatiZaglavlja; DELETE FROM ProizvodnjaPostavke");
        const QString uid =
            tekst("SELECT uid FROM sysusers WHERE name = " + rtl::QuotedStr(korisnikSkladista()));
        vlasnik.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Proizvodnja', 'Proizvodnja' WHERE "
                        "NOT EXISTS (SELECT 1 "
                        "FROM Moduli WHERE Naziv = 'Proizvodnja')");
        // The clerk also sets up the kinds of the dispatch notes his orders make, in the sales module.
        vlasnik.Execute(
            "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje) "
            "SELECT " +
            uid + ", ID, 1, 1, 1, 1, 1 FROM Moduli WHERE Naziv IN ('Proizvodnja', 'Prodaja')");
        dm->qPravaModuli.Requery();
        pekara =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja) "
               "VALUES (" +
               lit(ro) + ", 'Pekara', 'PK', 1)");
        // The shipped dispatch notes, production orders and their templates; the charge of the
        // bakery's own products a receipt-note kind of the company's own (the kinds' window offers the
        // receipt notes' class for it). The links typed into the kinds' windows: the dispatch notes'
        // charge kind, the orders' dispatch kind, the templates' order kind.
        otpremnice = isporucenaVrsta("Otpremnice", "O", "Prodaja");
        zaduzenja = novaVrsta(
            "Primka vlastitih proizvoda", "PVP",
            isporuceniId("FakturiranjeKlaseDokumenata", "Naziv = 'Prijemni list'"),
            [](ado::TDataSet& d) { d.FieldByName("Ulazni").SetValue(1); }, "Nabava");
        postaviVrstu(
            otpremnice,
            [&](ado::TDataSet& d) { d.FieldByName("ProizvodnjaDokumentZaduzenjaID").SetValue(zaduzenja); },
            "Prodaja");
        dnevne = isporucenaVrsta("Narudžbenica proizvodnji", "NP", "Narudžbenice proizvodnji");
        postaviVrstu(
            dnevne,
            [&](ado::TDataSet& d) {
                d.FieldByName("DostavnicaOtpremnicaProizvodnjeID").SetValue(otpremnice);
            },
            "Proizvodnja");
        generalne = isporucenaVrsta("Predlošci za narudžbenice proizvodnji", "PNP",
                                    "Predlošci za narudžbenice proizvodnji");
        postaviVrstu(
            generalne, [&](ado::TDataSet& d) { d.FieldByName("NarudzbenicaProizvodnjiID").SetValue(dnevne); },
            "Proizvodnja");
        // The shop's deliveries come in as receipts, the charge documents take 10 % rebate.
        db().Execute("UPDATE RadneOrganizacije SET ProizvodnjaDefaultPoslovnaJedinicaID = " + lit(pekara) +
                     ", ProizvodnjaDokumentUlazaID = " + lit(primke) +
                     ", RobnoInicijalniRabatPostoKodZaduzenja = 10 WHERE ID = " + lit(ro));
        // The shipped taxed purpose, the tax not in the price.
        namjena =
            isporuceniId("FakturiranjeNamjene", "Naziv = 'Oporezivo' AND Oporezivo = 1 AND PorezUCijeni = 0");
        // The euro is the home currency from 2023 on: the shipped euro and its period.
        const QString euro = tekst(kEuroTecaj);
        ASSERT_FALSE(euro.isEmpty()) << "the initial data hold no euro period from 2023";
        const QString kruh = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('1', 'Kruh')");
        const QString peciva =
            id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('2', 'Peciva')");
        for (const auto& [naziv, cijena, kl] :
             {std::tuple{"Kruh", "1.20", kruh}, std::tuple{"Kifla", "0.50", peciva},
              std::tuple{"Pecivo", "0.80", peciva}})
            r[naziv] =
                id(QString("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, CijenaEuro, Proizvod, "
                           "PorezNaDodanuVrijednostID, KlasifikatorID) VALUES ('%1', '%1', %2, 1, %3, %4)")
                       .arg(naziv, cijena, lit(pdv), lit(kl)));
        // The bakery's valid list: Kruh twice (row 7 counts), Kifla.
        const QString cjenik =
            id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (PoslovnaJedinicaID, ValutaID, "
               "Vazeci) VALUES (" +
               lit(pekara) + ", " + lit(euro) + ", 1)");
        for (const auto& [rb, roba, cijena, rabat] :
             {std::tuple{3, "Kruh", "1.05", "0"}, std::tuple{7, "Kruh", "1.10", "2"},
              std::tuple{1, "Kifla", "0.45", "0"}})
            db().Execute(
                QString("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                        "Cijena, Rabat) VALUES (%1, %2, %3, %4, %5)")
                    .arg(lit(cjenik))
                    .arg(rb)
                    .arg(lit(r[roba]), cijena, rabat));
        for (const char* k :
             {"Dućan Ana", "Market Bor", "Hotel Cvijet", "Škola Dinko", "Vlastita prodavaonica"})
            kupci[QString::fromUtf8(k)] =
                id(QString("INSERT INTO PoslovniPartneri (Naziv1, Kupac) VALUES (%1, 1)")
                       .arg(rtl::QuotedStr(QString::fromUtf8(k))));
        // Ana: a contract price of Kruh with 5 %.
        const QString ugovor =
            id("INSERT INTO FakturiranjeUgovorniCjenikZaglavlja (PoslovniPartnerID, "
               "PoslovnaJedinicaID, ValutaID, Vazeci) VALUES (" +
               lit(kupci[QString::fromUtf8("Dućan Ana")]) + ", " + lit(pekara) + ", " + lit(euro) + ", 1)");
        db().Execute(
            "INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RobaID, Cijena, Rabat) VALUES (" +
            lit(ugovor) + ", " + lit(r["Kruh"]) + ", 1.00, 5)");
        // Bor: a rebate group of 10 % per item, which replaces the list's rebates.
        const QString skupina =
            id("INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('Marketi')");
        db().Execute(
            "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, PopustUzStavku) VALUES (" +
            lit(skupina) + ", '2020-01-01', 10)");
        db().Execute(
            "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RabatnaSkupinaID) "
            "VALUES (" +
            lit(kupci["Market Bor"]) + ", '2020-01-01', " + lit(skupina) + ")");
        // Cvijet: the newest contract rebate list gives Kruh 8 % and the pastries 4 %; the older
        // list's 50 % on Pecivo is never read.
        const QString stari = id("INSERT INTO FakturiranjeUgovorniRabatiZaglavlja (PoslovnaJedinicaID, "
                                 "PoslovniPartnerID, Datum) VALUES (" +
                                 lit(pekara) + ", " + lit(kupci["Hotel Cvijet"]) + ", '2021-01-01')");
        db().Execute("INSERT INTO FakturiranjeUgovorniRabatiStavke (ZaglavljeID, RobaID, Rabat) VALUES (" +
                     lit(stari) + ", " + lit(r["Pecivo"]) + ", 50)");
        const QString novi = id("INSERT INTO FakturiranjeUgovorniRabatiZaglavlja (PoslovnaJedinicaID, "
                                "PoslovniPartnerID, Datum) VALUES (" +
                                lit(pekara) + ", " + lit(kupci["Hotel Cvijet"]) + ", '2022-01-01')");
        db().Execute("INSERT INTO FakturiranjeUgovorniRabatiStavke (ZaglavljeID, RobaID, Rabat) VALUES (" +
                     lit(novi) + ", " + lit(r["Kruh"]) + ", 8)");
        db().Execute(
            "INSERT INTO FakturiranjeUgovorniRabatiStavke (ZaglavljeID, KlasifikatorID, Rabat) VALUES (" +
            lit(novi) + ", " + lit(peciva) + ", 4)");
        // The own shop is a unit of the bakery: its deliveries come into the stock unit.
        db().Execute(
            "UPDATE PoslovniPartneri SET InternaOrganizacijskaJedinica = 1, GenUlazaPoslovnaJedinicaID = " +
            lit(pj) + " WHERE ID = " + lit(kupci["Vlastita prodavaonica"]));
        ponedjeljak = QDate::currentDate().addDays(8);
        while (ponedjeljak.dayOfWeek() != 1)
            ponedjeljak = ponedjeljak.addDays(1);
        // The clerk's period, this year and the next, and the default order kinds, typed into his
        // production settings.
        const int g = QDate::currentDate().year();
        ASSERT_TRUE(upisiPostavkeProizvodnje(
            QDate(g, 1, 1), QDate(g + 1, 12, 31),
            {{"DefaultPredlozakNarudzbeniceID", generalne}, {"DefaultNarudzbenicaID", dnevne}}));
        goods::proizvodnja::registriraj(framework::FormRegistry::instance());
        goods::planiranje::registriraj(framework::FormRegistry::instance());
    }

    // A general order entered on the form as the clerk does: customer, days, then its lines.
    void generalna(const QString& kupac, const QList<int>& dani,
                   const QList<std::pair<const char*, double>>& stavke) {
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(z("PoslovniPartnerID"), kupci[kupac]);
        for (int d : dani)
            postavi(z(goods::planiranje::DaniProizvodnje()[d].stupac), 1);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        for (const auto& [roba, kolicina] : stavke) {
            if (!ado::InEditModes(forma->qStavke->State()))
                tipka(Qt::Key_Plus);
            postavi(s("RobaID"), r[roba]);
            postavi(s("NamjenaID"), namjena);
            postavi(s("IzlaznaKolicina"), kolicina);
            tipka(Qt::Key_F12);
            ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        }
        if (ado::InEditModes(forma->qStavke->State()))
            forma->qStavke->Cancel();
        forma->btnZaglavljaClick();
    }

    void otvoriGeneralne() {
        framework::FormArgs args;
        args.Modul = "Proizvodnja";
        args.VrijednostFiltera = QString::fromUtf8(goods::planiranje::kKlasaGeneralnih);
        args.zadanaPostavka = "ProizvodnjaPostavke.DefaultPredlozakNarudzbenice";
        forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
            framework::FormRegistry::instance().create("TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji",
                                                       nullptr, args));
        ASSERT_TRUE(forma);
        forma->show();
        QApplication::setActiveWindow(forma);
    }

    // The week's general orders: Ana and Dinko on working days, Bor on Monday, Wednesday and Friday,
    // Cvijet on Saturday, the own shop every day.
    void tjedan() {
        otvoriGeneralne();
        generalna(QString::fromUtf8("Dućan Ana"), {0, 1, 2, 3, 4}, {{"Kruh", 10}, {"Kifla", 20}});
        generalna("Market Bor", {0, 2, 4}, {{"Kruh", 5}, {"Kifla", 30}});
        generalna("Hotel Cvijet", {5}, {{"Kruh", 12}, {"Pecivo", 40}});
        generalna(QString::fromUtf8("Škola Dinko"), {0, 1, 2, 3, 4}, {{"Pecivo", 25}});
        generalna("Vlastita prodavaonica", {0, 1, 2, 3, 4, 5, 6}, {{"Kruh", 8}});
    }

    template <class T> T* otvoriDijalog(const char* klasa) {
        auto* f = qobject_cast<T*>(framework::FormRegistry::instance().create(klasa, nullptr, {}));
        if (f)
            f->show();
        return f;
    }

    // The daily orders of a date through the form, the kind of day its weekday; the message shown.
    QString dnevneNarudzbe(const QDate& datum) {
        auto* f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku>(
            "TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku");
        if (!f)
            return "no form";
        f->dtpDatum->SetDate(QDateTime(datum, QTime(0, 0)));
        f->btnPrikazi->click();
        delete f;
        return seam.lastText();
    }

    QString dostavnice(const QDate& datum, bool ponovo = false) {
        auto* f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama>(
            "TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama");
        if (!f)
            return "no form";
        f->dtpDatum->SetDate(QDateTime(datum, QTime(0, 0)));
        slika(*f, "planiranje-dostavnice.png");
        seam.answer(QMessageBox::Yes, "za sve periode dostave");
        if (ponovo)
            seam.answer(QMessageBox::Yes, "Već postoje narudžbenice za ovaj datum.");
        f->btnPrikazi->click();
        delete f;
        return seam.lastText();
    }

    // The lines of the documents of a kind on a date: customer, goods, quantity, price, rebate %,
    // rebate amount and amount, in the customers' and the lines' order.
    QString stavke(
        const QString& vrsta, const QDate& datum, const QString& kolicina = "IzlaznaKolicina",
        const QString& iznosi = "s.IzlaznaCijena, s.IzlazniRabatPosto, s.IzlazniRabatIznos, s.IzlazniIznos") {
        return tekst(
            QString(
                "SELECT string_agg(concat_ws(' ', p.Naziv1, s.RobaNaziv, CAST(s.%1 AS numeric(19,4)), "
                "%2), '; ' ORDER BY z.Broj, s.RedniBroj) FROM FakturiranjeStavke s JOIN "
                "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN PoslovniPartneri p ON p.ID = "
                "z.PoslovniPartnerID WHERE z.DokumentFakturiranjaID = %3 AND CAST(z.Datum AS date) = '%4'")
                .arg(kolicina, iznosi, lit(vrsta), datum.toString(Qt::ISODate)));
    }
    int broj(const QString& vrsta, const QDate& datum) {
        return tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                     lit(vrsta) + " AND CAST(Datum AS date) = '" + datum.toString(Qt::ISODate) + "'")
            .toInt();
    }
};

TEST(PlaniranjePoruke, CountMessagesTakeTheCroatianPluralForms) {
    const struct {
        int n;
        const char* tekst;
    } slucajevi[] = {
        {0, "Nije inicijalizirana niti jedna narudžbenica."}, {1, "Inicijalizacirana je 1 narudžbenica."},
        {2, "Inicijalizacirane su 2 narudžbenice."},          {4, "Inicijalizacirane su 4 narudžbenice."},
        {22, "Inicijalizacirane su 22 narudžbenice."},        {104, "Inicijalizacirane su 104 narudžbenice."},
        {5, "Inicijalizacirana je 5 narudžbenica."},          {11, "Inicijalizacirana je 11 narudžbenica."},
        {12, "Inicijalizacirana je 12 narudžbenica."},        {14, "Inicijalizacirana je 14 narudžbenica."},
        {21, "Inicijalizacirana je 21 narudžbenica."},        {111, "Inicijalizacirana je 111 narudžbenica."},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(PorukaBroja(c.n, goods::planiranje::kPorukaNarudzbenica), QString::fromUtf8(c.tekst))
            << c.n;
    EXPECT_EQ(PorukaBroja(12, goods::planiranje::kPorukaDostavnica),
              QString::fromUtf8("Inicijalizacirano je 12 dostavnica/otpremnica."));
    EXPECT_EQ(PorukaBroja(3, goods::planiranje::kPorukaPredlozaka),
              QString::fromUtf8("Generirana su 3 predloška."));
    EXPECT_EQ(PorukaBroja(5, goods::planiranje::kPorukaPredlozaka),
              QString::fromUtf8("Generirano je 5 predložaka."));
}

TEST_F(Planiranje, ABakerysWeekFromGeneralOrdersToDeliveryNotesAndChargeDocuments) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    EXPECT_EQ(forma->Caption(),
              QString::fromUtf8("Proizvodnja - Generalne narudžbenice u proizvodnji: Predlošci za "
                                "narudžbenice proizvodnji"));
    slika(*forma, "planiranje-generalne-narudzbenice.png");
    // Numbered 1 to 5 in the bakery, active, first in their delivery route.
    EXPECT_EQ(
        tekst("SELECT string_agg(Broj || ':' || TrajnaNarudzbenica || ':' || RedniBrojDostave, ',' ORDER BY "
              "Broj) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
              lit(generalne)),
        "1:1:1,2:1:1,3:1:1,4:1:1,5:1:1");

    // The daily orders of the week, Monday to Sunday, by hand: who orders on which day.
    const char* poruke[7] = {"Inicijalizacirane su 4 narudžbenice.", "Inicijalizacirane su 3 narudžbenice.",
                             "Inicijalizacirane su 4 narudžbenice.", "Inicijalizacirane su 3 narudžbenice.",
                             "Inicijalizacirane su 4 narudžbenice.", "Inicijalizacirane su 2 narudžbenice.",
                             "Inicijalizacirana je 1 narudžbenica."};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(dnevneNarudzbe(ponedjeljak.addDays(d)), QString::fromUtf8(poruke[d])) << d;
    EXPECT_EQ(broj(dnevne, ponedjeljak.addDays(5)), 2);
    // Monday's orders carry their general order's number, only the Monday flag and its lines.
    EXPECT_EQ(tekst("SELECT string_agg(z.Broj || ' ' || z.NaTemelju || ' ' || z.ProizvodnjaPonedjeljak || "
                    "z.ProizvodnjaUtorak, ', ' ORDER BY z.Broj) FROM FakturiranjeZaglavlja z WHERE "
                    "z.DokumentFakturiranjaID = " +
                    lit(dnevne) + " AND CAST(z.Datum AS date) = '" + ponedjeljak.toString(Qt::ISODate) + "'"),
              "1  (1) 10, 2  (2) 10, 3  (4) 10, 4  (5) 10");
    EXPECT_EQ(stavke(dnevne, ponedjeljak, "IzlaznaKolicina", "''"),
              QString::fromUtf8(
                  "Dućan Ana Kruh 10.0000 ; Dućan Ana Kifla 20.0000 ; Market Bor Kruh 5.0000 ; Market "
                  "Bor Kifla 30.0000 ; Škola Dinko Pecivo 25.0000 ; Vlastita prodavaonica Kruh 8.0000 "));

    // Monday again: asked, replaced, the same four orders.
    seam.answer(QMessageBox::Yes, "Već postoje narudžbenice za ovaj datum.");
    EXPECT_EQ(dnevneNarudzbe(ponedjeljak), QString::fromUtf8("Inicijalizacirane su 4 narudžbenice."));
    EXPECT_EQ(broj(dnevne, ponedjeljak), 4);

    // Monday's delivery notes, priced by hand (VAT 25 %, no fee):
    //   Ana Kruh: contract 1,00 less 5 %: 10 × 0,95 × 1,25 = 11,875; Kifla: list 0,45: 20 × 0,45 × 1,25 =
    //   11,25 Bor: the group's 10 % replaces the list's: 5 × 1,10 × 0,90 × 1,25 = 6,1875; 30 × 0,45 × 0,9 ×
    //   1,25 = 15,1875 Dinko Pecivo: no list, its own 0,80: 25 × 0,80 × 1,25 = 25 the shop's Kruh: list row
    //   7, 2 %: 8 × 1,10 × 0,98 × 1,25 = 10,78
    EXPECT_EQ(dostavnice(ponedjeljak), QString::fromUtf8("Inicijalizacirane su 4 dostavnice/otpremnice."));
    const QString ocekivano = QString::fromUtf8(
        "Dućan Ana Kruh 10.0000 1.000000 5.000000 0.5000 11.8750; Dućan Ana Kifla 20.0000 0.450000 0.000000 "
        "0.0000 "
        "11.2500; Market Bor Kruh 5.0000 1.100000 10.000000 0.5500 6.1875; Market Bor Kifla 30.0000 0.450000 "
        "10.000000 1.3500 15.1875; Škola Dinko Pecivo 25.0000 0.800000 0.000000 0.0000 25.0000; Vlastita "
        "prodavaonica "
        "Kruh 8.0000 1.100000 2.000000 0.1760 10.7800");
    EXPECT_EQ(stavke(otpremnice, ponedjeljak), ocekivano);
    // The notes' totals to the cent: 11,875 + 11,25 = 23,125 and 6,1875 + 15,1875 = 21,375 rounded up.
    EXPECT_EQ(tekst("SELECT string_agg(Broj || ' ' || IznosUkupnoPotrazuje, ', ' ORDER BY Broj) FROM "
                    "FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(otpremnice)),
              "1 23.1300, 2 21.3800, 3 25.0000, 4 10.7800");
    // The shop's receipt in the stock unit: the note's line on the input side.
    EXPECT_EQ(
        stavke(
            primke, ponedjeljak, "UlaznaKolicina",
            "s.UlaznaCijena, s.UlazniRabatPosto, s.UlazniRabatIznos, s.UlazniIznos, s.ProdajniIznosBezPDVa"),
        QString::fromUtf8("Vlastita prodavaonica Kruh 8.0000 1.1000 2.0000 0.1760 10.7800 8.8000"));
    EXPECT_EQ(tekst("SELECT PoslovnaJedinicaID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(primke))
                  .toUpper(),
              pj.mid(1, 36));

    // Saturday: Cvijet's newest rebate list (Kruh 8 %, the pastries' 4 %, the older 50 % unread).
    //   Kruh 12 × 1,10 × 0,92 × 1,25 = 15,18; Pecivo 40 × 0,80 × 0,96 × 1,25 = 38,40
    EXPECT_EQ(dostavnice(ponedjeljak.addDays(5)),
              QString::fromUtf8("Inicijalizacirane su 2 dostavnice/otpremnice."));
    EXPECT_EQ(
        stavke(otpremnice, ponedjeljak.addDays(5)),
        "Hotel Cvijet Kruh 12.0000 1.100000 8.000000 1.0560 15.1800; Hotel Cvijet Pecivo 40.0000 0.800000 "
        "4.000000 1.2800 38.4000; Vlastita prodavaonica Kruh 8.0000 1.100000 2.000000 0.1760 10.7800");

    // Monday's notes again: the same notes and the one receipt, nothing twice.
    EXPECT_EQ(dostavnice(ponedjeljak, true),
              QString::fromUtf8("Inicijalizacirane su 4 dostavnice/otpremnice."));
    EXPECT_EQ(stavke(otpremnice, ponedjeljak), ocekivano);
    EXPECT_EQ(broj(primke, ponedjeljak), 1);

    // The shop's charge documents of Monday's notes (the entity's 10 % rebate):
    //   8 × 1,10: rebate 0,11 (0,88), without VAT 0,99 (7,92), VAT 0,2475 (1,98), with VAT 1,2375 (9,90),
    //   margin (1,10 − 0,99) / 0,99 = 11,1111 %, 0,11 per piece, 0,88 in all; sold with VAT 10,78 / 8 =
    //   1,3475
    auto* z = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja>(
        "TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja");
    ASSERT_TRUE(z);
    EXPECT_EQ(z->dtpOdDatuma->Date().toDateTime().date(), QDate::currentDate().addDays(1));
    z->dtpOdDatuma->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    z->dtpDoDatuma->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    z->btnPrikazi->click();
    delete z;
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Inicijalizacija je obavljena.\r\n\r\n- ukupno obrisanih zaglavlja: "
                                "0\r\n- ukupno formiranih zaglavlja: 1\r\n"));
    const QString zaduzenje =
        "s.UlaznaCijena, s.UlazniRabatPosto, s.UlazniRabatIznos, s.UlaznaCijenaBezPDVa, "
        "s.UlazniIznosBezPDVa, "
        "s.UlazniPDVIznos, s.UlaznaCijenaSPDVom, s.UlazniIznosSPDVom, s.UlaznaNabavnaCijenaIznos, "
        "s.RUCPosto, "
        "s.RUCCijena, s.RUCIznos, s.ProdajnaCijenaSPDVom, s.ProdajniIznosBezPDVa, s.IzlaznaKolicina";
    EXPECT_EQ(stavke(zaduzenja, ponedjeljak, "UlaznaKolicina", zaduzenje),
              "Vlastita prodavaonica Kruh 8.0000 1.1000 10.0000 0.8800 0.9900 7.9200 1.9800 1.2375 9.9000 "
              "7.9200 11.1111 "
              "0.1100 0.8800 1.3475 8.8000 0.0000");
    // Run again keeping what stands: the charged note is skipped, nothing is written.
    z = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja>(
        "TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja");
    ASSERT_TRUE(z);
    EXPECT_EQ(z->dtpOdDatuma->Date().toDateTime().date(), ponedjeljak.addDays(1));
    z->dtpOdDatuma->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    z->dtpDoDatuma->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    seam.onDialog([](QDialog&) { return int(QDialog::Accepted); });
    z->btnPrikazi->click();
    delete z;
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Pod zadanim uvjetima nisu pronađene stavke za inicijalizaciju."));
    EXPECT_EQ(broj(zaduzenja, ponedjeljak), 1);
}

TEST_F(Planiranje, RunsForTodayAreRefusedAndGeneralOrdersAreCopiedToOtherDays) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    // Daily orders of today stand and are never replaced.
    EXPECT_TRUE(dnevneNarudzbe(QDate::currentDate()).startsWith("Inicijalizacir"));
    EXPECT_EQ(dnevneNarudzbe(QDate::currentDate()),
              QString::fromUtf8("Već postoje narudžbenice za ovaj datum."));
    // Saturday's general orders (Cvijet's and the shop's) copied for both holidays: numbered on in
    // the year of the new date, no place in the route, their lines with them.
    auto* g = otvoriDijalog<goods::planiranje::TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice>(
        "TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice");
    ASSERT_TRUE(g);
    g->rbIzvorniDan[5]->setChecked(true);
    g->cbCiljniDani[7]->setChecked(true);
    g->cbCiljniDani[8]->setChecked(true);
    g->btnPrikazi->click();
    delete g;
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generirana su 2 predloška."));
    const int prvi = QDate::currentDate().addDays(1).year() == QDate::currentDate().year() ? 6 : 1;
    EXPECT_EQ(
        tekst(
            "SELECT concat_ws(' ', z.Broj, z.NaTemelju, z.ProizvodnjaSubota, z.ProizvodnjaPraznik1, "
            "z.ProizvodnjaPraznik2, z.TrajnaNarudzbenica, z.RedniBrojDostave, (SELECT string_agg(s.RobaNaziv "
            "|| ' ' || s.IzlaznaKolicina, ', ' ORDER BY s.RedniBroj) FROM FakturiranjeStavke s WHERE "
            "s.ZaglavljeID = z.ID)) FROM FakturiranjeZaglavlja z WHERE z.DokumentFakturiranjaID = " +
            lit(generalne) + " AND z.Broj = " + QString::number(prvi) + " AND CAST(z.Datum AS date) = '" +
            QDate::currentDate().addDays(1).toString(Qt::ISODate) + "'"),
        QString::number(prvi) + "  (3) 0 1 1 1 Kruh 12.0000, Pecivo 40.0000");
}

} // namespace

namespace {

// The text report a print window wrote (ASCII parts compared; the file is in code page 1250).
QString izvjestaj() {
    QFile f(framework::izvjestaj::reportEnvironment().reportFile(true));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

TEST_F(Planiranje, TheDaysWorkOrderAndDispatchNotesPrintTheOrderedQuantities) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    dostavnice(ponedjeljak);
    const auto ispis = [this](const char* klasa,
                              const std::function<void(goods::planiranje::TfrmIspisPlaniranja&)>& unos) {
        auto* f = otvoriDijalog<goods::planiranje::TfrmIspisPlaniranja>(klasa);
        if (!f)
            return QString();
        unos(*f);
        f->btnPrikazi->click();
        delete f;
        return izvjestaj();
    };
    // Monday's work order, by hand: Kifla 20 + 30, Kruh 10 + 5 + 8, Pecivo 25, none in a shift.
    const QString nalog = ispis("TfrmProizvodnjaIspisRadnogNaloga", [this](auto& f) {
        f.dtpOdDatuma->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
        f.dtpDoDatuma->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    });
    const QString nule = "     0,000!     0,000!     0,000!";
    EXPECT_TRUE(nalog.contains("RADNI NALOG za " + ponedjeljak.toString("dd.MM.yyyy")))
        << seam.lastText().toStdString();
    EXPECT_TRUE(nalog.contains("!   1.!     ! " + QString("Kifla").leftJustified(50) + "!     !" + nule +
                               "    50,000!     0,000!"))
        << nalog.toStdString();
    EXPECT_TRUE(nalog.contains("!   2.!     ! " + QString("Kruh").leftJustified(50) + "!     !" + nule +
                               "    23,000!"));
    EXPECT_TRUE(nalog.contains("!   3.!     ! " + QString("Pecivo").leftJustified(50) + "!     !" + nule +
                               "    25,000!"));

    // The dispatch notes of Monday in delivery order, the general orders' Monday quantities beside
    // what was delivered: the shop's note is the sheet of an internal unit with gross prices.
    const QString otpremnice = ispis("TfrmProizvodnjaIspisDostavniceOtpremnice", [this](auto& f) {
        f.dtpOdDatuma->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
        static_cast<goods::planiranje::TfrmProizvodnjaIspisDostavniceOtpremnice&>(f).cbDan->setCurrentIndex(
            0);
    });
    EXPECT_TRUE(otpremnice.contains("Otpremnice broj: 1--1/4")) << otpremnice.toStdString();
    EXPECT_TRUE(otpremnice.contains("Otpremnica - Prijemni list broj: 4--4/4"));
    EXPECT_TRUE(otpremnice.contains("       " + QString("Kruh").leftJustified(34) + "  0     " +
                                    "   10 _____   _____   10  _____"));
    // 1,10 × 1,25 = 1,375, shown to the cent in six places.
    EXPECT_TRUE(otpremnice.contains("       " + QString("Kruh").leftJustified(32) +
                                    "  0       1,38     8 ____ _____     8 ___"));
    EXPECT_EQ(otpremnice.count(QChar('\f')), 4);
}

} // namespace

namespace {

TEST_F(Planiranje, TheDeliveryPlanListsTheRouteAndWritesItsPlaceIntoTheOrder) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    const QString jutro = id("INSERT INTO ProizvodnjaPeriodiDostave (Oznaka, Naziv) VALUES ('1', 'Jutro')");
    db().Execute("UPDATE FakturiranjeZaglavlja SET PeriodDostaveID = " + lit(jutro) +
                 " WHERE DokumentFakturiranjaID = " + lit(dnevne) +
                 " AND PoslovniPartnerID = " + lit(kupci["Market Bor"]));
    auto* f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaPlanDostave>("TfrmProizvodnjaPlanDostave");
    ASSERT_TRUE(f);
    // Without a kind nothing is listed.
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Morate odabrati dokument."));
    f->leDokument->LookupDataSet->Open();
    ASSERT_TRUE(f->leDokument->LookupDataSet->Locate("ID", dnevne));
    f->qParametri->FieldByName("DokumentID").SetValue(dnevne);
    f->leDokument->PrikaziPolje();
    f->lstDan->setCurrentIndex(1);
    f->btnPrikazi->click();
    // Monday's four orders, those without a delivery period first, Bor's (period "1") last.
    QStringList kupciPlana;
    for (f->qLista->First(); !f->qLista->Eof(); f->qLista->Next())
        kupciPlana << f->qLista->FieldByName("Kupac").AsString();
    EXPECT_EQ(kupciPlana.size(), 4);
    EXPECT_EQ(kupciPlana.last(), "Market Bor");
    // Its place in the route typed in the plan goes into the order.
    f->qLista->Last();
    f->qLista->Edit();
    f->qLista->FieldByName("RedniBrojDostave").SetValue(7);
    f->qLista->Post();
    EXPECT_EQ(tekst("SELECT RedniBrojDostave FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(dnevne) + " AND PoslovniPartnerID = " + lit(kupci["Market Bor"])),
              "7");
    // The Tuesday entry lists none of Monday's orders.
    f->lstDan->setCurrentIndex(2);
    f->btnPrikazi->click();
    EXPECT_TRUE(f->qLista->IsEmpty());
    delete f;
}

} // namespace

namespace {

// Two sales terms of one customer covering the run's date name two rebate groups: the pricing
// cannot tell which applies, so the run stops and writes no delivery note (none with its lines
// twice).
TEST_F(Planiranje, OverlappingSalesTermsStopTheDeliveryNoteRunWithNothingWritten) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    const QString druga =
        id("INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('Veleprodaja')");
    db().Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, PopustUzStavku) VALUES (" +
        lit(druga) + ", '2020-01-01', 20)");
    db().Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RabatnaSkupinaID) VALUES (" +
        lit(kupci["Market Bor"]) + ", '2021-01-01', " + lit(druga) + ")");
    EXPECT_NE(dostavnice(ponedjeljak), QString::fromUtf8("Inicijalizacirane su 4 dostavnice/otpremnice."));
    EXPECT_EQ(broj(otpremnice, ponedjeljak), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
                    "s.ZaglavljeID WHERE z.DokumentFakturiranjaID = " +
                    lit(otpremnice)),
              "0");
}

// General orders are standing orders: the form lists them whatever the user's posting period, in
// the order of the delivery route (period, time, place), not by their dates.
TEST_F(Planiranje, TheGeneralOrdersFormListsStandingOrdersOutsideThePostingPeriodInRouteOrder) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    delete forma;
    forma = nullptr;
    const QString prvi = id("INSERT INTO ProizvodnjaPeriodiDostave (Oznaka, Naziv) VALUES ('1', 'Jutro')");
    const QString drugi = id("INSERT INTO ProizvodnjaPeriodiDostave (Oznaka, Naziv) VALUES ('2', 'Podne')");
    // Ana's order was entered a year ago for the noon run, Bor's today for the morning run.
    db().Execute("UPDATE FakturiranjeZaglavlja SET PeriodDostaveID = " + lit(drugi) +
                 ", Datum = Datum - interval '1 year' WHERE DokumentFakturiranjaID = " + lit(generalne) +
                 " AND PoslovniPartnerID = " + lit(kupci[QString::fromUtf8("Dućan Ana")]));
    db().Execute("UPDATE FakturiranjeZaglavlja SET PeriodDostaveID = " + lit(prvi) +
                 " WHERE DokumentFakturiranjaID = " + lit(generalne) +
                 " AND PoslovniPartnerID = " + lit(kupci["Market Bor"]));
    // The clerk's posting period is next year now.
    const int g = QDate::currentDate().year() + 1;
    ASSERT_TRUE(upisiPostavkeProizvodnje(QDate(g, 1, 1), QDate(g, 12, 31)));
    otvoriGeneralne();
    QStringList kupciListe;
    for (forma->qZaglavlja->First(); !forma->qZaglavlja->Eof(); forma->qZaglavlja->Next())
        kupciListe << forma->qZaglavlja->FieldByName("PoslovniPartnerID").AsString().toUpper();
    ASSERT_EQ(kupciListe.size(), 5);
    EXPECT_LT(kupciListe.indexOf(kupci["Market Bor"].toUpper()),
              kupciListe.indexOf(kupci[QString::fromUtf8("Dućan Ana")].toUpper()));
    // Ana's year-old order is changed and saved as it stands: its date is its first day.
    ASSERT_TRUE(forma->qZaglavlja->Locate("PoslovniPartnerID", kupci[QString::fromUtf8("Dućan Ana")]));
    forma->qZaglavlja->Edit();
    postavi(z("NaTemelju"), "telefonom");
    tipka(Qt::Key_F12);
    EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT NaTemelju FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(generalne) +
              " AND PoslovniPartnerID = " + lit(kupci[QString::fromUtf8("Dućan Ana")])),
        "telefonom");
}

// An order kind without its delivery-note kind is refused before the clerk is asked to confirm
// the run for all delivery periods.
TEST_F(Planiranje, AnOrderKindWithoutDeliveryNoteKindIsRefusedBeforeTheConfirmation) {
    seam.allowUnscriptedNotices(true);
    postaviVrstu(
        dnevne,
        [](ado::TDataSet& d) { d.FieldByName("DostavnicaOtpremnicaProizvodnjeID").SetValue(QVariant()); },
        "Proizvodnja");
    auto* f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama>(
        "TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama");
    ASSERT_TRUE(f);
    f->dtpDatum->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    f->btnPrikazi->click();
    delete f;
    ASSERT_EQ(seam.shown().size(), 1) << seam.shown().first().text.toStdString();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Za odabranu narudžbenicu nije definirana dostavnica/otpremnica."));
}

// The deletion page follows the unit and order kind of page "Osnovno": the notes' kind and their
// latest date while both are chosen, today and nothing once the kind is cleared.
TEST_F(Planiranje, TheDeletionPageFollowsTheChosenUnitAndOrderKind) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    dostavnice(ponedjeljak);
    auto* f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama>(
        "TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edtPJNaziv->text(), "Pekara");
    EXPECT_EQ(f->dtpOdDatumaZaBrisanje->Date().toDateTime().date(), ponedjeljak);
    f->leDokument->clear();
    EXPECT_EQ(f->edtPJNaziv->text(), "");
    EXPECT_EQ(f->dtpOdDatumaZaBrisanje->Date().toDateTime().date(), QDate::currentDate());
    delete f;
}

// A charge run over the days on both sides of the home currency's change is refused: its values
// would mix two currencies.
TEST_F(Planiranje, AChargeRunAcrossTheCurrencyChangeIsRefused) {
    seam.allowUnscriptedNotices(true);
    auto* z = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja>(
        "TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja");
    ASSERT_TRUE(z);
    z->dtpOdDatuma->SetDate(QDateTime(QDate(2022, 12, 31), QTime(0, 0)));
    z->dtpDoDatuma->SetDate(QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
    z->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("U traženom periodu datuma valuta nije ista.")))
        << seam.lastText().toStdString();
    delete z;
}

// The documents print over the days on both sides of the currency change is refused the same way.
TEST_F(Planiranje, ADocumentsPrintAcrossTheCurrencyChangeIsRefused) {
    seam.allowUnscriptedNotices(true);
    auto* f = otvoriDijalog<goods::planiranje::TfrmIspisPlaniranja>("TfrmProizvodnjaIspisDokumenata");
    ASSERT_TRUE(f);
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2022, 12, 31), QTime(0, 0)));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("U traženom periodu datuma valuta nije ista.")))
        << seam.lastText().toStdString();
    delete f;
}

// ---- The analyses of a bakery's month, as its production clerk: flour and yeast bought into the
// store, bread and rolls produced in the bakery by their bills, flour issued to production. Every
// figure below is worked by hand from these rows:
//   bills (bakery, from 1 January): Kruh per 10: Brašno 6, Kvasac 0.2; Pecivo per 100: Brašno 5, Sol 1
//   store receipt on the 2nd: Brašno 100 at 0.60, Kvasac 10 at 2.00
//   production record on the 5th: Kruh 200, Pecivo 500; flour issue note on the 5th: Brašno 150
//   KEUB groups: Kruh "Kruh bijeli" coefficient 0.5, Pecivo "Pecivo" 0.08, Brašno "Brašno bijelo"
class Analize : public SkladisniDokumentFixture {
protected:
    static void SetUpTestSuite() {
        SkladisniDokumentFixture::SetUpTestSuite();
        dajPravaProizvodnje(korisnikSkladista());
        // The clerk keeps his own production settings (their posting period and default kinds),
        // which the database holds as important data: he holds that right too.
        if (testsupport::drziPravaModula())
            testsupport::dajOpcePravoKorisniku(korisnikSkladista(),
                                               QStringLiteral("VazniMaticniIFiskalniPodaci"));
    }

    QString pekara, zapisnik, izdatnicaP, brasno, kvasac, sol, kruh, pecivo;
    QDate dan2, dan5;

    QString id(const QString& sql) { return skladisniId(sql); }
    // The production records' goods with the purchase price and amount the price run gave them.
    QString cijeneZapisnika() {
        return tekst(
            "SELECT string_agg(r.Naziv || ' ' || round(s.UlaznaNabavnaCijena::numeric, 4) || ' ' || "
            "round(s.UlaznaNabavnaCijenaIznos::numeric, 2), '; ' ORDER BY r.Naziv) FROM FakturiranjeStavke s "
            "JOIN FakturiranjeRoba r ON r.ID = s.RobaID JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID "
            "WHERE h.DokumentFakturiranjaID = " +
            lit(zapisnik));
    }
    QString roba(const char* naziv, const QString& grupa, const char* koef, bool proizvod) {
        return id(
            QString(
                "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, CijenaEuro, PorezNaDodanuVrijednostID, "
                "GrupaProizvodaID, KoeficijentGrupeProizvoda, Proizvod, Repromaterijal) VALUES (%1, %1, 1, "
                "%2, %3, %4, %5, %6)")
                .arg(rtl::QuotedStr(QString::fromUtf8(naziv)), lit(pdv),
                     grupa.isEmpty() ? QString("NULL") : lit(grupa), koef)
                .arg(proizvod ? 1 : 0)
                .arg(proizvod ? 0 : 1));
    }
    QString grupa(const char* naziv, const char* keub) {
        return id(QString::fromUtf8(
                      "INSERT INTO FakturiranjeGrupeProizvoda (Naziv, KEUBOznakaID) SELECT '%1', ID FROM "
                      "FakturiranjeKEUBOznake WHERE Oznaka = '%2'")
                      .arg(QString::fromUtf8(naziv), QString::fromUtf8(keub)));
    }
    // The bakery's bill of the product from the year's first day, entered in the bill-of-materials
    // editor.
    void sastavnica(const QString& proizvod, double baza, const QList<std::pair<QString, double>>& dijelovi) {
        ASSERT_FALSE(sastavnicetest::UnosSastavnice(seam)
                         .nova(pekara, proizvod, QDate(dan2.year(), 1, 1), baza, dijelovi)
                         .isEmpty());
    }

    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
        vlasnik.Execute(
            "DELETE FROM ProizvodnjaSastavniceStavke; DELETE FROM ProizvodnjaSastavniceZaglavlja; DELETE "
            "FROM ProizvodnjaZapisniciIzdatniceVeze; DELETE FROM ProizvodnjaPostavke; DELETE FROM "
            "FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
        const QString uid =
            tekst("SELECT uid FROM sysusers WHERE name = " + rtl::QuotedStr(korisnikSkladista()));
        vlasnik.Execute(
            "INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Proizvodnja', 'Proizvodnja' WHERE NOT EXISTS "
            "(SELECT 1 FROM Moduli WHERE Naziv = 'Proizvodnja')");
        vlasnik.Execute(
            "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje) "
            "SELECT " +
            uid + ", ID, 1, 1, 1, 1, 1 FROM Moduli WHERE Naziv = 'Proizvodnja'");
        dm->qPravaModuli.Requery();
        const QDate danas = QDate::currentDate();
        // A purchase receipt is a debit kind (as the receipts ship); its cost prices price the components.
        dan2 = QDate(danas.year(), danas.month(), 2);
        dan5 = QDate(danas.year(), danas.month(), 5);
        pekara =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja, "
               "Skladisno) VALUES (" +
               lit(ro) + ", 'Pekara', 'PK', 1, 1)");
        db().Execute(
            "UPDATE RadneOrganizacije SET ProizvodnjaDefaultPoslovnaJedinicaID = " + lit(pekara) +
            ", Naziv = 'Pekara Klas d.o.o.', Mjesto = 'Osijek', Adresa = 'Vukovarska 1', MaticniBroj = "
            "'0123456' WHERE ID = " +
            lit(ro));
        const QString kPrimki = id(QString::fromUtf8(
            "INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Skladisno) VALUES ('Primke proizvodnje', 1)"));
        const QString kIzdatnica = id(QString::fromUtf8("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, "
                                                        "Skladisno) VALUES ('Izdatnice proizvodnje', 1)"));
        zapisnik =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni, ZapisnikOProizvodnji, "
               "PoslovnaJedinicaRepromaterijalaID) VALUES ('Predatnica proizvodnje', 'PP', " +
               lit(kPrimki) + ", 1, 1, " + lit(pj) + ")");
        izdatnicaP = id(
            "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Izlazni, IzdatnicaRepromaterijala) "
            "VALUES ('Izdatnica repromaterijala', 'IR', " +
            lit(kIzdatnica) + ", 1, 1)");
        brasno = roba("Brašno T-550", grupa("Brašno", "Brašno bijelo"), "1", false);
        kvasac = roba("Kvasac", {}, "NULL", false);
        sol = roba("Sol", {}, "NULL", false);
        kruh = roba("Kruh", grupa("Kruh", "Kruh bijeli"), "0.5", true);
        pecivo = roba("Pecivo", grupa("Peciva", "Pecivo"), "0.08", true);
        sastavnica(kruh, 10, {{brasno, 6}, {kvasac, 0.2}});
        sastavnica(pecivo, 100, {{brasno, 5}, {sol, 1}});
        db().Execute(
            QString("INSERT INTO ProizvodnjaPostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma, "
                    "DefaultUlazniDokumentID, DefaultIzlazniDokumentID) SELECT uid, %1, %2, %3, %4 FROM "
                    "sysusers WHERE login = %5")
                .arg(rtl::QuotedStr(dan2.addDays(-1).toString(Qt::ISODate)),
                     rtl::QuotedStr(
                         QDate(dan2.year(), dan2.month(), dan2.daysInMonth()).toString(Qt::ISODate)),
                     lit(zapisnik), lit(izdatnicaP), rtl::QuotedStr(korisnikSkladista())));
        ucitajPostavkeProizvodnje();
        goods::proizvodnja::registriraj(framework::FormRegistry::instance());
        goods::planiranje::registriraj(framework::FormRegistry::instance());
    }

    // The month's documents, entered on the stock form.
    void mjesec() {
        ASSERT_FALSE(
            dokumentKrozFormu("Primke", "Primke", dan2, {{brasno, "0,60", 100}, {kvasac, "2,00", 10}})
                .isEmpty())
            << seam.lastText().toStdString();
        // The production windows' own documents, written as the rows they keep.
        dokument(pekara, zapisnik, dan5, "UlaznaKolicina", {{kruh, 200}, {pecivo, 500}});
        dokument(pj, izdatnicaP, dan5, "IzlaznaKolicina", {{brasno, 150}});
    }
    void dokument(const QString& jedinica, const QString& vrsta, const QDate& dan, const char* kolicina,
                  const QList<std::pair<QString, double>>& stavke, int broj = 1) {
        const QString h =
            id(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                       "DokumentFakturiranjaID, Datum, Godina, Broj, PoslovniPartnerID) VALUES (%1, %2, "
                       "%3, '%4', %5, %6, %7)")
                   .arg(lit(ro), lit(jedinica), lit(vrsta), dan.toString(Qt::ISODate))
                   .arg(dan.year())
                   .arg(broj)
                   .arg(lit(partner)));
        int rb = 0;
        for (const auto& [r, k] : stavke)
            db().Execute(
                QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, %1) VALUES (%2, %3, "
                        "%4, %5)")
                    .arg(kolicina, lit(h))
                    .arg(++rb)
                    .arg(lit(r))
                    .arg(k));
    }

    template <class T> T* forma(const char* klasa) {
        auto* f = qobject_cast<T*>(framework::FormRegistry::instance().create(klasa, nullptr, {}));
        if (f) {
            f->show();
            otvorene.emplace_back(f);
        }
        return f;
    }
    // A run's form closes and frees itself once events are processed (as a later run's progress
    // window does): only the forms still alive are deleted here.
    std::vector<QPointer<QWidget>> otvorene;
    void TearDown() override {
        for (const QPointer<QWidget>& f : otvorene)
            delete f.data();
        otvorene.clear();
        SkladisniDokumentFixture::TearDown();
    }
    // Types the name into the choice's name edit key by key, as the user does; the edit completes it.
    static void izaberi(goods::planiranje::ParOznakeNaziva* c, const QString& tekst) {
        c->leNaziv->setFocus();
        c->leNaziv->selectAll();
        for (const QChar z : tekst)
            if (z.unicode() < 128)
                QTest::keyClick(c->leNaziv, char(z.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, c->leNaziv, Qt::Key_unknown, QString(z), Qt::NoModifier);
        ASSERT_EQ(c->Naziv(), tekst);
        ASSERT_FALSE(c->Kljuc().isEmpty()) << tekst.toStdString();
    }
};

// Every window of these runs and reports lays its controls out in its one column: a control
// given a second layout of the window is placed over the others, and Qt says so.
TEST_F(Analize, EveryWindowLaysOutItsControlsInItsOwnColumn) {
    static QStringList upozorenja;
    const QtMessageHandler prije =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& poruka) {
            if (poruka.contains(QLatin1String("QLayout")))
                upozorenja << poruka;
        });
    for (const char* klasa :
         {"TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje", "TfrmPrijenosSastavnicaUDruguPJ",
          "TfrmProizvodnjaPostavke", "TfrmProizvodnjaUvid", "TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS",
          "TfrmProizvodnjaObracunPrirasta", "TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala",
          "TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala", "TfrmProizvodnjaIspisKEUB",
          "TfrmProizvodnjaIspisSpecifikacijaEvidencijeUtroskaBrasna"}) {
        upozorenja.clear();
        EXPECT_TRUE(forma<QWidget>(klasa)) << klasa;
        EXPECT_TRUE(upozorenja.isEmpty()) << klasa << ": " << upozorenja.join("; ").toStdString();
    }
    qInstallMessageHandler(prije);
}

TEST_F(Analize, TheFlourBookAndItsBreakdownOfTheMonthEqualTheHandWorkedTables) {
    mjesec();
    const goods::planiranje::ZahtjevKEUB z{
        ro, pekara, pj, zapisnik, izdatnicaP, dan5.month(), dan5.year(), dan2.addDays(-1), dan5, "Pekara"};
    // One day with production and consumption: 200 x 0.5 white bread, 500 x 0.08 rolls, 150 white flour.
    const QList<goods::planiranje::DanKEUB> dani = goods::planiranje::KnjigaKEUB(*veza, z);
    ASSERT_EQ(dani.size(), 1);
    EXPECT_EQ(dani[0].dan, 5);
    std::array<double, 18> ocekivano{};
    ocekivano[0] = 100;
    ocekivano[7] = 40;
    ocekivano[11] = 150;
    for (int i = 0; i < 18; ++i)
        EXPECT_DOUBLE_EQ(dani[0].v[i], ocekivano[i]) << goods::planiranje::OznakeKEUB()[i];
    QStringList html;
    goods::planiranje::IspisiKEUB(*veza, z, [&](const QString& t) { html << t; });
    const QString knjiga = html.join("\n");
    // 31 day rows whatever the month, the 5th filled with its daily total 140, the totals row, and the
    // flour receipt in the intake list (the issue note is the consumption kind and is left out).
    const QString c = "<td class=\"okvirRB\" align=\"right\">%1</td>";
    EXPECT_TRUE(
        knjiga.contains("<td class=\"okvirLRB\" align=\"center\">31.</td>" + c.arg("&nbsp;").repeated(19)));
    EXPECT_TRUE(knjiga.contains("<td class=\"okvirLRB\" align=\"center\">5.</td>" + c.arg("100,00") +
                                c.arg("0,00").repeated(6) + c.arg("40,00") + c.arg("0,00").repeated(3) +
                                c.arg("140,00") + c.arg("150,00")));
    EXPECT_TRUE(knjiga.contains(QString::fromUtf8("1. NAZIV / IME I PREZIME: Pekara Klas d.o.o.")));
    EXPECT_TRUE(knjiga.contains("2. ADRESA: Osijek, Vukovarska 1"));
    EXPECT_TRUE(knjiga.contains(QString::fromUtf8("<td>Dobavljač d.d. [] &nbsp;</td>")) ||
                knjiga.contains(QString::fromUtf8("Dobavljač d.d. [")));
    EXPECT_TRUE(knjiga.contains(QString::fromUtf8("100,00&nbsp;</td><td>Brašno T-550</td>")));
    EXPECT_EQ(knjiga.count(QString::fromUtf8("Kvasac")), 0);

    // The breakdown: required flour = produced quantity x the bill's white-flour quantity.
    const QList<goods::planiranje::RedSpecifikacije> spec = goods::planiranje::SpecifikacijaKEUB(*veza, z);
    ASSERT_EQ(spec.size(), 2);
    EXPECT_EQ(spec[0].grupa, "Kruh");
    EXPECT_DOUBLE_EQ(spec[0].kolicina, 200);
    EXPECT_DOUBLE_EQ(spec[0].kg, 100);
    EXPECT_DOUBLE_EQ(spec[0].normativ[0], 6);
    EXPECT_FALSE(spec[0].imaNormativ[5]);
    EXPECT_EQ(spec[1].grupa, "Peciva");
    EXPECT_DOUBLE_EQ(spec[1].normativ[0], 5);
    QStringList s;
    goods::planiranje::IspisiSpecifikacijuKEUB(spec, [&](const QString& t) { s << t; });
    const QString tablica = s.join("\n");
    EXPECT_EQ(tablica.count("UKUPNO ZA GRUPU:"), 2);
    // All groups: 700 pieces, 140 kg, 1,200 + 2,500 kg of white flour required.
    const QString t = "<td class=\"okvirTRB\" align=\"right\">%1</td>";
    EXPECT_TRUE(tablica.contains("UKUPNO ZA SVE GRUPE:</td>" + t.arg("700,000") + t.arg("&nbsp;") +
                                 t.arg("140,000") + t.arg("&nbsp;") + t.arg("3.700,000")));

    // Through the form: a month out of range is refused.
    auto* f = forma<goods::planiranje::TfrmProizvodnjaIspisKEUB>("TfrmProizvodnjaIspisKEUB");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->leDokumentProizvodnje->Naziv(), "Predatnica proizvodnje");
    f->edtZaMjesec->setText("13");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Neispravno upisan mjesec.");
}

// Names holding markup characters print as the text they are: the flour book, its breakdown and
// the consumption analysis, each through its window, write the goods', unit's, partner's and
// entity's names escaped and never as markup.
TEST_F(Analize, NamesWithMarkupCharactersPrintAsTextInEveryAnalysis) {
    mjesec();
    const QString oznaka = "<b>&\"";
    const auto naziv = [&](const char* ispred, const char* iza = "") {
        return rtl::QuotedStr(QString::fromUtf8(ispred) + oznaka + QString::fromUtf8(iza));
    };
    const QString kg =
        id("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES (" + naziv("kg") + ", 'kilogram')");
    db().Execute("UPDATE FakturiranjeRoba SET Naziv = " + naziv("Brašno ") +
                 ", JedinicaMjereID = " + lit(kg) + " WHERE ID = " + lit(brasno));
    db().Execute("UPDATE FakturiranjeRoba SET Naziv = " + naziv("Kruh ") + " WHERE ID = " + lit(kruh));
    db().Execute("UPDATE FakturiranjeGrupeProizvoda SET Naziv = " + naziv("Kruh ") + " WHERE Naziv = 'Kruh'");
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET Naziv = " + naziv("Pekara ") +
                 " WHERE ID = " + lit(pekara));
    db().Execute("UPDATE PoslovniPartneri SET Naziv1 = " + naziv("Dobavljač ", " d.d.") +
                 " WHERE ID = " + lit(partner));
    db().Execute("UPDATE RadneOrganizacije SET Naziv = " + naziv("Pekara Klas ", " d.o.o.") +
                 ", Adresa = " + naziv("Vukovarska 1 ") + " WHERE ID = " + lit(ro));
    // The installation's report header, with the parameter block the analysis writes into it.
    struct ZaglavljeIzvjestaja {
        ado::TADOConnection& vlasnik;
        ~ZaglavljeIzvjestaja() { vlasnik.Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = NULL"); }
    } zaglavlje{testsupport::vlasnikVeze(db())};
    zaglavlje.vlasnik.Execute(
        "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
    const QString html = framework::izvjestaj::reportEnvironment().reportFile(false);
    const auto ispis = [&](QWidget* f, QPushButton* prikazi) {
        QFile::remove(html);
        prikazi->click();
        QFile d(html);
        EXPECT_TRUE(d.open(QIODevice::ReadOnly)) << f->objectName().toStdString();
        return framework::izvjestaj::fromCp1250(d.readAll());
    };
    auto* keub = forma<goods::planiranje::TfrmProizvodnjaIspisKEUB>("TfrmProizvodnjaIspisKEUB");
    auto* spec = forma<goods::planiranje::TfrmProizvodnjaIspisKEUB>(
        "TfrmProizvodnjaIspisSpecifikacijaEvidencijeUtroskaBrasna");
    auto* analiza = forma<goods::planiranje::TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala>(
        "TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala");
    ASSERT_TRUE(keub && spec && analiza);
    // The analysis for the bakery shown alone, so that its name is in the parameters.
    analiza->rbPoslovnaJedinicaProizvodnjeJedna->click();
    ASSERT_EQ(analiza->lePoslovnaJedinicaProizvodnjeNaziv->Naziv(), "Pekara " + oznaka);
    const QString e = "&lt;b&gt;&amp;&quot;";
    const struct {
        QWidget* forma;
        QPushButton* prikazi;
        QStringList ocekivano;
    } slucajevi[] = {
        {keub,
         keub->btnPrikazi,
         {QString::fromUtf8("1. NAZIV / IME I PREZIME: Pekara Klas ") + e + " d.o.o.</td>",
          "POGON: Pekara " + e + "</td>", "2. ADRESA: Osijek, Vukovarska 1 " + e + "</td>",
          QString::fromUtf8("<tr><td>Dobavljač ") + e + " d.d. [",
          QString::fromUtf8("&nbsp;</td><td>Brašno ") + e + "</td></tr>"}},
        {spec,
         spec->btnPrikazi,
         {"<b>GRUPA: Kruh " + e + "</b>", "<tr><td class=\"okvirRB\">Kruh " + e + "</td>"}},
        // The unit's name cut to eight characters before it is escaped.
        {analiza,
         analiza->btnPrikazi,
         {"<td><b>PJ proizvodnje:</b></td><td>Pekara " + e + "</td>",
          QString::fromUtf8("<td class=\"okvirRB\"><b>Brašno ") + e + "</b></td><td class=\"okvirRB\">kg" +
              e + "</td>",
          "<td class=\"okvirRB\">Kruh " + e + "</td>", "<td class=\"okvirRB\">Pekara &lt;</td>",
          QString::fromUtf8("Ukupno za Brašno ") + e +
              " <span style=\"color: red; font-weight: normal\"> (razlika: -5,000 kg" + e + ") </span>"}},
    };
    for (const auto& s : slucajevi) {
        const QString stranica = ispis(s.forma, s.prikazi);
        for (const QString& o : s.ocekivano)
            EXPECT_TRUE(stranica.contains(o))
                << s.forma->objectName().toStdString() << ": " << o.toStdString();
        EXPECT_FALSE(stranica.contains(oznaka)) << s.forma->objectName().toStdString();
        EXPECT_FALSE(stranica.contains("Pekara <")) << s.forma->objectName().toStdString();
    }
}

TEST_F(Analize, PurchasePricesOfTheProductionRecordComeFromTheBillsAtTheComponentsPurchasePrices) {
    mjesec();
    auto* f = forma<goods::planiranje::TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje>(
        "TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lePoslovnaJedinica->Naziv(), "Pekara");
    f->btnPrikazi->click();
    // Kruh: (6 x 0.60 + 0.2 x 2.00) / 10 = 0.40; Pecivo: 5 x 0.60 / 100 = 0.03 (salt never bought).
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Inicijalizirano je 2 od 2 stavki.\r\n\r\n- za proizvod Pecivo ne "
                                "postoji nabavna cijena za repromaterijal Sol"));
    EXPECT_EQ(cijeneZapisnika(), "Kruh 0.4000 80.00; Pecivo 0.0300 15.00");
}

// Another unit's later bill of the bread, and an empty later bill of this unit, leave this unit's
// bill in force for the price run: the same prices as without them.
TEST_F(Analize, AnotherUnitsLaterBillLeavesThisUnitsBillInForce) {
    const QString druga =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja) "
           "VALUES (" +
           lit(ro) + ", 'Pekara Centar', 'PC', 1)");
    const QString z =
        id("INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, ProizvodID, "
           "OdDatuma, BaznaKolicina) VALUES (" +
           lit(ro) + ", " + lit(druga) + ", " + lit(kruh) + ", '" + dan2.toString(Qt::ISODate) + "', 10)");
    db().Execute(
        "INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RedniBroj, RobaID, Kolicina) VALUES (" +
        lit(z) + ", 1, " + lit(brasno) + ", 9)");
    db().Execute("INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                 "ProizvodID, OdDatuma, BaznaKolicina) VALUES (" +
                 lit(ro) + ", " + lit(pekara) + ", " + lit(pecivo) + ", '" + dan2.toString(Qt::ISODate) +
                 "', 100)");
    mjesec();
    auto* f = forma<goods::planiranje::TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje>(
        "TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje");
    ASSERT_TRUE(f);
    f->btnPrikazi->click();
    // As the hand table above: Kruh (6 x 0.60 + 0.2 x 2.00) / 10 = 0.40, Pecivo 5 x 0.60 / 100 = 0.03;
    // the other unit's bill would give Kruh 9 x 0.60 / 10 = 0.54.
    EXPECT_EQ(cijeneZapisnika(), "Kruh 0.4000 80.00; Pecivo 0.0300 15.00");
}

TEST_F(Analize, TheConsumptionIsSetAgainstTheBillsAndAFlourNormIsCorrected) {
    mjesec();
    goods::planiranje::ZahtjevAnalize z;
    z.radnaOrganizacijaID = ro;
    z.odDatuma = dan2.addDays(-1);
    z.doDatuma = dan5;
    const QList<goods::planiranje::RedAnalize> r = goods::planiranje::AnalizaRazduzenja(*veza, z);
    // Brašno: 0.6 x 200 + 0.05 x 500 = 145 expected against 150 issued; Kvasac: 0.02 x 200 = 4, none issued.
    ASSERT_EQ(r.size(), 3);
    const struct {
        const char *sastavnica, *proizvod;
        double ulaz, izlaz, proizvedeno, normativ;
    } ocekivano[] = {{"Brašno T-550", "Kruh", 100, 150, 200, 0.6},
                     {"Brašno T-550", "Pecivo", 100, 150, 500, 0.05},
                     {"Kvasac", "Kruh", 10, 0, 200, 0.02}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].sastavnica, QString::fromUtf8(ocekivano[i].sastavnica));
        EXPECT_EQ(r[i].proizvod, ocekivano[i].proizvod);
        EXPECT_DOUBLE_EQ(r[i].ulaz, ocekivano[i].ulaz);
        EXPECT_DOUBLE_EQ(r[i].izlaz, ocekivano[i].izlaz);
        EXPECT_DOUBLE_EQ(r[i].proizvedeno, ocekivano[i].proizvedeno);
        EXPECT_NEAR(r[i].normativ, ocekivano[i].normativ, 1e-9);
    }
    QStringList html;
    goods::planiranje::IspisiAnalizuRazduzenja(r, z, [&](const QString& t) { html << t; });
    EXPECT_TRUE(html.join("").contains(
        QString::fromUtf8("Ukupno za Brašno T-550 <span style=\"color: red; font-weight: "
                          "normal\"> (razlika: -5,000  ) </span>")));
    EXPECT_TRUE(html.join("").contains("<b>145,000000</b>"));

    // The correction: the bread's simulated total 125 gives the norm 125 / 20 = 6.25.
    auto* f = forma<goods::planiranje::TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala>(
        "TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala");
    ASSERT_TRUE(f);
    f->btnPotvrdi->click();
    EXPECT_TRUE(seam.lastText().contains("- Niste izabrali repromaterijal.\r\n- Simulacija nije pokrenuta."))
        << seam.lastText().toStdString();
    izaberi(f->leRobaNaziv, QString::fromUtf8("Brašno T-550"));
    izaberi(f->lePoslovnaJedinicaRepromaterijalaNaziv, "Veleprodaja");
    EXPECT_EQ(f->leDokumentRazduzenja->Naziv(), "Izdatnica repromaterijala");
    EXPECT_EQ(f->edtIzlaznaKolicinaRepromaterijala->text(), QLocale().toString(150.0, 'f', 4));
    f->btnPrikazi->click();
    ASSERT_EQ(f->grdSimulacija->rowCount(), 2);
    EXPECT_EQ(f->grdSimulacija->item(0, 0)->text(), "Kruh");
    EXPECT_EQ(f->grdSimulacija->item(0, 7)->text(), QLocale().toString(120.0, 'f', 4));
    EXPECT_EQ(f->grdSimulacija->item(1, 7)->text(), QLocale().toString(25.0, 'f', 4));
    f->grdSimulacija->item(0, 9)->setText(QLocale().toString(125.0, 'f', 4));
    EXPECT_EQ(f->grdSimulacija->item(0, 8)->text(), QLocale().toString(6.25, 'f', 4));
    EXPECT_EQ(f->edtSimRazlika->text(), QLocale().toString(5.0, 'f', 4));
    // Without the right the correction is refused; with it, one bill item changes.
    f->btnPotvrdi->click();
    EXPECT_TRUE(seam.lastText().contains(
        QString::fromUtf8("- Niste ovlašteni za korekciju razduženja repromaterijala.")));
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO Prava (UserID) SELECT uid FROM sysusers u WHERE login = " +
        rtl::QuotedStr(korisnikSkladista()) +
        " AND NOT EXISTS (SELECT 1 FROM Prava p WHERE p.UserID = u.uid); UPDATE Prava SET "
        "RobnoOmoguciKorekcijuRazduzenjaRepromaterijala = 1 WHERE UserID = (SELECT uid FROM sysusers WHERE "
        "login = " +
        rtl::QuotedStr(korisnikSkladista()) + ")");
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite obaviti korekciju normativa?"));
    f->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Korekcija normativa je obavljena.\r\n\r\nUkupno sastavnica: 1.");
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(p.Naziv || ' ' || round(ss.Kolicina::numeric, 4), '; ' ORDER BY p.Naziv) FROM "
            "ProizvodnjaSastavniceStavke ss JOIN ProizvodnjaSastavniceZaglavlja sz ON sz.ID = ss.ZaglavljeID "
            "JOIN FakturiranjeRoba p ON p.ID = sz.ProizvodID WHERE ss.RobaID = " +
            lit(brasno)),
        "Kruh 6.2500; Pecivo 5.0000");
}

// A raw material whose norm in the bread's bill is 0 was issued all the same: its row is shown with
// nothing expected, and the norm is raised to what was issued, 4 for the 200 / 10 = 20 base
// quantities of bread produced: 4 / 20 = 0.2.
TEST_F(Analize, ANormOfZeroIsRaisedToWhatWasIssued) {
    mjesec();
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE ProizvodnjaSastavniceStavke SET Kolicina = 0 WHERE RobaID = " + lit(kvasac));
    dokument(pj, izdatnicaP, dan5, "IzlaznaKolicina", {{kvasac, 4}}, 2);
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO Prava (UserID) SELECT uid FROM sysusers u WHERE login = " +
        rtl::QuotedStr(korisnikSkladista()) +
        " AND NOT EXISTS (SELECT 1 FROM Prava p WHERE p.UserID = u.uid); UPDATE Prava SET "
        "RobnoOmoguciKorekcijuRazduzenjaRepromaterijala = 1 WHERE UserID = (SELECT uid FROM sysusers WHERE "
        "login = " +
        rtl::QuotedStr(korisnikSkladista()) + ")");
    auto* f = forma<goods::planiranje::TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala>(
        "TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala");
    ASSERT_TRUE(f);
    izaberi(f->leRobaNaziv, QStringLiteral("Kvasac"));
    izaberi(f->lePoslovnaJedinicaRepromaterijalaNaziv, "Veleprodaja");
    f->btnPrikazi->click();
    ASSERT_EQ(f->grdSimulacija->rowCount(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(f->grdSimulacija->item(0, 0)->text(), "Kruh");
    EXPECT_EQ(f->grdSimulacija->item(0, 6)->text(), QLocale().toString(0.0, 'f', 4));
    EXPECT_EQ(f->grdSimulacija->item(0, 7)->text(), QLocale().toString(0.0, 'f', 4));
    f->grdSimulacija->item(0, 9)->setText(QLocale().toString(4.0, 'f', 4));
    EXPECT_EQ(f->grdSimulacija->item(0, 8)->text(), QLocale().toString(0.2, 'f', 4));
    EXPECT_EQ(f->edtSimRazlika->text(), QLocale().toString(4.0, 'f', 4));
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite obaviti korekciju normativa?"));
    f->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Korekcija normativa je obavljena.\r\n\r\nUkupno sastavnica: 1.");
    EXPECT_EQ(
        tekst("SELECT round(Kolicina::numeric, 4)::text FROM ProizvodnjaSastavniceStavke WHERE RobaID = " +
              lit(kvasac)),
        "0.2000");
}

TEST_F(Analize, TheBillsOfOneUnitAreCopiedIntoAnother) {
    const QString nova =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja) "
           "VALUES (" +
           lit(ro) + ", 'Pekara Centar', 'PC', 1)");
    auto* f = forma<goods::planiranje::TfrmPrijenosSastavnicaUDruguPJ>("TfrmPrijenosSastavnicaUDruguPJ");
    ASSERT_TRUE(f);
    izaberi(f->lePoslovnaJedinicaNaziv, "Pekara");
    izaberi(f->leNovaPoslovnaJedinicaNaziv, "Pekara");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Poslovne jedinice moraju biti različite."));
    izaberi(f->leNovaPoslovnaJedinicaNaziv, "Pekara Centar");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Prijenos sastavnica je obavljen [2].");
    EXPECT_EQ(
        tekst("SELECT string_agg(p.Naziv || ' ' || sz.BaznaKolicina || ':' || k.Naziv || ' ' || ss.Kolicina, "
              "'; ' "
              "ORDER BY p.Naziv, ss.RedniBroj) FROM ProizvodnjaSastavniceZaglavlja sz JOIN "
              "ProizvodnjaSastavniceStavke "
              "ss ON ss.ZaglavljeID = sz.ID JOIN FakturiranjeRoba p ON p.ID = sz.ProizvodID JOIN "
              "FakturiranjeRoba k "
              "ON k.ID = ss.RobaID WHERE sz.PoslovnaJedinicaID = " +
              lit(nova)),
        QString::fromUtf8(
            "Kruh 10.0000:Brašno T-550 6.0000; Kruh 10.0000:Kvasac 0.2000; Pecivo 100.0000:Brašno T-550 "
            "5.0000; Pecivo 100.0000:Sol 1.0000"));
    izaberi(f->lePoslovnaJedinicaNaziv, "Veleprodaja");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Pod zadanim uvjetima nema sastavnica za prijenos.");
}

// The copy run again leaves the versions the target unit already has (same product, same start
// date) and says how many it skipped; only a version new in the source goes across. The purchase
// price of the target unit's bread is then its one bill's:
//   (6 x 0.60 + 0.2 x 2.00) / 10 = 0.40 each, 200 x 0.40 = 80.00 (two copies summed: 0.80, 160.00).
TEST_F(Analize, ACopyRepeatedSkipsTheVersionsTheTargetUnitAlreadyHas) {
    const QString nova =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja) "
           "VALUES (" +
           lit(ro) + ", 'Pekara Centar', 'PC', 1)");
    auto* f = forma<goods::planiranje::TfrmPrijenosSastavnicaUDruguPJ>("TfrmPrijenosSastavnicaUDruguPJ");
    ASSERT_TRUE(f);
    izaberi(f->lePoslovnaJedinicaNaziv, "Pekara");
    izaberi(f->leNovaPoslovnaJedinicaNaziv, "Pekara Centar");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Prijenos sastavnica je obavljen [2].");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Prijenos sastavnica je obavljen [0].\r\n\r\nPreskočeno "
                                                 "sastavnica koje ta poslovna jedinica već ima za isti "
                                                 "proizvod i isti datum početka: 2."));
    // A later version of the roll in the source: that one alone goes across.
    ASSERT_FALSE(
        sastavnicetest::UnosSastavnice(seam).nova(pekara, pecivo, dan2, 100, {{brasno, 4}}).isEmpty());
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Prijenos sastavnica je obavljen [1].\r\n\r\nPreskočeno "
                                                 "sastavnica koje ta poslovna jedinica već ima za isti "
                                                 "proizvod i isti datum početka: 2."));
    EXPECT_EQ(
        tekst("SELECT string_agg(p.Naziv || ' ' || to_char(sz.OdDatuma, 'MM-DD') || ' ' || (SELECT "
              "count(*) FROM ProizvodnjaSastavniceStavke ss WHERE ss.ZaglavljeID = sz.ID), '; ' ORDER BY "
              "p.Naziv, sz.OdDatuma) FROM ProizvodnjaSastavniceZaglavlja sz JOIN FakturiranjeRoba p ON "
              "p.ID = sz.ProizvodID WHERE sz.PoslovnaJedinicaID = " +
              lit(nova)),
        "Kruh 01-01 2; Pecivo 01-01 2; Pecivo " + dan2.toString("MM-dd") + " 1");

    mjesec();
    dokument(nova, zapisnik, dan5, "UlaznaKolicina", {{kruh, 200}}, 2);
    auto* c = forma<goods::planiranje::TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje>(
        "TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje");
    ASSERT_TRUE(c);
    izaberi(c->lePoslovnaJedinica, "Pekara Centar");
    c->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Inicijalizirano je 1 od 1 stavki.\r\n");
    EXPECT_EQ(tekst("SELECT round(s.UlaznaNabavnaCijena::numeric, 4) || ' ' || "
                    "round(s.UlaznaNabavnaCijenaIznos::numeric, 2) FROM FakturiranjeStavke s JOIN "
                    "FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID WHERE h.PoslovnaJedinicaID = " +
                    lit(nova)),
              "0.4000 80.00");
}

// In the price run, entering a date edit chooses the period from - to over "Svi datumi".
TEST_F(Analize, ThePriceRunsDateEditEnteredChoosesThePeriod) {
    auto* f = forma<goods::planiranje::TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje>(
        "TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje");
    ASSERT_TRUE(f);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    for (framework::TKWDateEdit* d : {f->dtpOdDatuma, f->dtpDoDatuma}) {
        f->rbDatumSvi->click();
        ASSERT_TRUE(f->rbDatumSvi->isChecked());
        f->rbDatumSvi->setFocus();
        QTest::mouseClick(d, Qt::LeftButton);
        EXPECT_TRUE(d->hasFocus());
        EXPECT_TRUE(f->rbDatumOdDo->isChecked()) << d->objectName().toStdString();
    }
}

// A unit is chosen by its code, by its name or from the "..." list, each filling the other edit; an
// emptied name chooses nothing. In the overview a unit's code selects the one-unit button and "Sve"
// clears both edits.
TEST_F(Analize, AUnitIsChosenByItsCodeItsNameOrFromThePickList) {
    const QString nova =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja) "
           "VALUES (" +
           lit(ro) + ", 'Pekara Centar', 'PC', 1)");
    auto* f = forma<goods::planiranje::TfrmPrijenosSastavnicaUDruguPJ>("TfrmPrijenosSastavnicaUDruguPJ");
    ASSERT_TRUE(f);
    goods::planiranje::ParOznakeNaziva* u = f->leNovaPoslovnaJedinicaNaziv;
    ASSERT_TRUE(u->leOznaka);
    EXPECT_EQ(u->leOznaka->objectName(), "leNovaPoslovnaJedinicaOznaka");
    EXPECT_EQ(u->lbGumb->objectName(), "lbNovaPoslovnaJedinica");
    EXPECT_EQ(u->lbGumb->text(), "...");
    // The Tab key walks from the code to the name.
    QWidget* iduci = u->leOznaka->nextInFocusChain();
    while (iduci != u->leOznaka && !(iduci->focusPolicy() & Qt::TabFocus))
        iduci = iduci->nextInFocusChain();
    EXPECT_EQ(iduci, u->leNaziv);
    // "P" completes to the first code in the list's order (Pekara's PK), "PC" to Pekara Centar.
    u->leOznaka->setFocus();
    QTest::keyClicks(u->leOznaka, "p");
    EXPECT_EQ(u->Naziv(), "Pekara");
    QTest::keyClicks(u->leOznaka, "c");
    EXPECT_EQ(u->leOznaka->text(), "PC");
    EXPECT_EQ(u->Naziv(), "Pekara Centar");
    EXPECT_EQ(QUuid::fromString(u->Kljuc()), QUuid::fromString(nova));
    // The source from the pick list: searched by "pek", taken with the dialog's button.
    seam.onShownDialog([](QDialog& d) {
        auto& dlg = static_cast<framework::TfrmLookupForm&>(d);
        dlg.edtPretrazivanje->setFocus();
        QTest::keyClicks(dlg.edtPretrazivanje, "pek");
        dlg.btnPrikazi->click();
    });
    f->lePoslovnaJedinicaNaziv->lbGumb->click();
    EXPECT_EQ(f->lePoslovnaJedinicaNaziv->leOznaka->text(), "PK");
    EXPECT_EQ(f->lePoslovnaJedinicaNaziv->Naziv(), "Pekara");
    EXPECT_EQ(QUuid::fromString(f->lePoslovnaJedinicaNaziv->Kljuc()), QUuid::fromString(pekara));
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Prijenos sastavnica je obavljen [2].");
    // The name typed away: no unit.
    u->leNaziv->setFocus();
    u->leNaziv->selectAll();
    QTest::keyClick(u->leNaziv, Qt::Key_Backspace);
    EXPECT_EQ(u->leNaziv->text(), "");
    EXPECT_EQ(u->leOznaka->text(), "");
    EXPECT_EQ(u->Kljuc(), "");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste izabrali poslovnu jedinicu.");

    auto* o = forma<goods::planiranje::TfrmProizvodnjaUvid>("TfrmProizvodnjaUvid");
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->rbSvePoslovneJedinice->isChecked());
    // The one-unit button stands before the unit's edits, in their row.
    auto* red = qobject_cast<QFormLayout*>(o->lePoslovnaJedinicaNaziv->parentWidget()->layout());
    ASSERT_TRUE(red);
    EXPECT_EQ(red->labelForField(o->lePoslovnaJedinicaNaziv), o->rbJednaPoslovnaJedinica);
    o->lePoslovnaJedinicaNaziv->leOznaka->setFocus();
    QTest::keyClicks(o->lePoslovnaJedinicaNaziv->leOznaka, "pc");
    EXPECT_EQ(o->lePoslovnaJedinicaNaziv->Naziv(), "Pekara Centar");
    EXPECT_TRUE(o->rbJednaPoslovnaJedinica->isChecked());
    o->rbSvePoslovneJedinice->click();
    EXPECT_TRUE(o->rbSvePoslovneJedinice->isChecked());
    EXPECT_EQ(o->lePoslovnaJedinicaNaziv->leOznaka->text(), "");
    EXPECT_EQ(o->lePoslovnaJedinicaNaziv->Naziv(), "");
}

// The pick list left with "&Odustani" chooses nothing new: the unit the edits show stays the chosen
// one, whatever row the clerk moved to in the list before leaving it.
TEST_F(Analize, APickListLeftWithOdustaniKeepsTheShownUnitChosen) {
    id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja) VALUES (" +
       lit(ro) + ", 'Pekara Centar', 'PC', 1)");
    auto* f = forma<goods::planiranje::TfrmPrijenosSastavnicaUDruguPJ>("TfrmPrijenosSastavnicaUDruguPJ");
    ASSERT_TRUE(f);
    izaberi(f->lePoslovnaJedinicaNaziv, "Pekara");
    izaberi(f->leNovaPoslovnaJedinicaNaziv, "Pekara Centar");
    seam.onShownDialog([](QDialog& d) {
        auto& dlg = static_cast<framework::TfrmLookupForm&>(d);
        dlg.edtPretrazivanje->setFocus();
        QTest::keyClick(dlg.edtPretrazivanje, Qt::Key_Down);
        ASSERT_EQ(dlg.LookupDataSet()->FieldByName("Naziv").AsString(), "Pekara Centar");
        dlg.btnZatvori->click();
    });
    f->lePoslovnaJedinicaNaziv->lbGumb->click();
    EXPECT_EQ(f->lePoslovnaJedinicaNaziv->leOznaka->text(), "PK");
    EXPECT_EQ(f->lePoslovnaJedinicaNaziv->Naziv(), "Pekara");
    EXPECT_EQ(QUuid::fromString(f->lePoslovnaJedinicaNaziv->Kljuc()), QUuid::fromString(pekara));
    // The same through the name edit's own list (F8), left the same way.
    seam.onShownDialog([](QDialog& d) {
        auto& dlg = static_cast<framework::TfrmLookupForm&>(d);
        dlg.edtPretrazivanje->setFocus();
        QTest::keyClick(dlg.edtPretrazivanje, Qt::Key_Down);
        ASSERT_EQ(dlg.LookupDataSet()->FieldByName("Naziv").AsString(), "Pekara Centar");
        dlg.btnZatvori->click();
    });
    f->lePoslovnaJedinicaNaziv->leNaziv->setFocus();
    QTest::keyClick(f->lePoslovnaJedinicaNaziv->leNaziv, Qt::Key_F8);
    EXPECT_EQ(f->lePoslovnaJedinicaNaziv->Naziv(), "Pekara");
    f->btnPrikazi->click();
    // Pekara's two bills (Kruh, Pecivo) went into Pekara Centar.
    EXPECT_EQ(seam.lastText(), "Prijenos sastavnica je obavljen [2].");
}

TEST_F(Analize, GrowthProductsOfAnIssueBecomeADeliveryNoteOnceAndTheSettingsAndOverviewShowIt) {
    // A calf sold out of the stable: 2 pieces for 250.00 with 25 % VAT, cost 80.00 each; the straw
    // on the same document is no growth product.
    const QString tele = roba("Tele", {}, "NULL", true);
    db().Execute("UPDATE FakturiranjeRoba SET ProizvodPrirast = 1 WHERE ID = " + lit(tele));
    const QString izvor = dokumentKrozFormu("Izdatnice", "Izdatnice", dan5, {{tele, {}, 2}, {kvasac, {}, 1}});
    ASSERT_FALSE(izvor.isEmpty());
    db().Execute("UPDATE FakturiranjeStavke SET IzlazniIznos = 250, UlaznaNabavnaCijena = 80, "
                 "PorezNaDodanuVrijednostPosto = 25, PovratnaNaknadaIznos = 0 WHERE RobaID = " +
                 lit(tele));
    const goods::planiranje::ZahtjevPrirasta z{ro, pj, {}, dan2, dan5, pekara, zapisnik};
    ASSERT_EQ(
        goods::planiranje::ObradiDokumentPrirasta(*veza, goods::planiranje::FazaPrirasta::Predatnice, z).broj,
        1);
    // 250 / 2 = 125 with VAT; 250 / 1.25 = 200 without, 100 each; cost 2 x 80 = 160; margin 40.
    EXPECT_EQ(
        tekst("SELECT string_agg(concat_ws(' ', s.RobaNaziv, s.UlaznaKolicina, s.ProdajnaCijenaSPDVom, "
              "s.ProdajniIznosBezPDVa, s.ProdajnaCijenaBezPDVa, s.UlaznaNabavnaCijenaIznos, s.RUCIznos, "
              "s.UlaznaCijenaSPDVom, h.UlazniDokumentBroj), '; ') FROM FakturiranjeStavke s JOIN "
              "FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID WHERE h.DokumentFakturiranjaID = " +
              lit(zapisnik)),
        "Tele 2.0000 125.0000 200.0000 100.0000 160.0000 40.0000 100.0000 " +
            tekst("SELECT Broj FROM FakturiranjeZaglavlja WHERE ID = " + lit(izvor)));
    EXPECT_EQ(
        goods::planiranje::ObradiDokumentPrirasta(*veza, goods::planiranje::FazaPrirasta::Predatnice, z).broj,
        -1);

    // The settings form keeps a new period; the overview lists the production document of it.
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM ProizvodnjaPostavke");
    ucitajPostavkeProizvodnje();
    auto* p = forma<goods::planiranje::TfrmProizvodnjaPostavke>("TfrmProizvodnjaPostavke");
    ASSERT_TRUE(p);
    EXPECT_EQ(tekst("SELECT count(*) FROM ProizvodnjaPostavke"), "1");
    p->meOdDatuma->SetDate(QDateTime(dan2, QTime(0, 0)));
    p->meDoDatuma->SetDate(QDateTime(dan5, QTime(0, 0)));
    izaberi(p->zadane[0].first, "Predatnica proizvodnje");
    p->btnPrikazi->click();
    EXPECT_EQ(tekst("SELECT to_char(KnjizenjeOdDatuma, 'DD') || to_char(KnjizenjeDoDatuma, 'DD') || ' ' || "
                    "(DefaultPredatnicaProizvodnjeID = " +
                    lit(zapisnik) + ") FROM ProizvodnjaPostavke"),
              "0205 true");
    auto* u = forma<goods::planiranje::TfrmProizvodnjaUvid>("TfrmProizvodnjaUvid");
    ASSERT_TRUE(u);
    u->rbPeriod->setChecked(true);
    u->rbUlazniDokumenti->setChecked(true);
    // The period proposed is the settings' one, ending today while today is inside it; the
    // document of the 5th is listed once the period reaches it.
    const QDate danas = QDate::currentDate();
    EXPECT_EQ(u->meOdDatuma->Date().toDate(), dan2);
    EXPECT_EQ(u->meDoDatuma->Date().toDate(), danas >= dan2 && danas <= dan5 ? danas : dan5);
    u->meDoDatuma->SetDate(QDateTime(dan5, QTime(0, 0)));
    u->btnPrikazi->click();
    ASSERT_EQ(u->qMain->RecordCount(), 1);
    EXPECT_EQ(u->qMain->FieldByName("Dokument").AsString(), "Predatnica proizvodnje");
}

// The growth of two calves through the chain, every figure worked by hand:
//   bought into the stock store on the 2nd: LOT L1, 2 calves of 100 kg at 3.00 a kg
//   sold out of the stable on the 5th: 2 calves, 300 kg, 1,500.00 with 25 % VAT, cost 3.00 a kg
//   bills: a calf is fattened in the farm as a calf in fattening, which grows in the store as growth
// The general settings send the delivery notes to the farm, the feed issues out of the store and
// the growth issues and receipts to the farm.
class Prirast : public Analize {
protected:
    QString staja, farma, skladiste, prodaja, predatnica, hrana, izdPrirasta, primka;
    QString tele, junac; // the calf sold and the calf fattened

    void SetUp() override {
        Analize::SetUp();
        seam.allowUnscriptedNotices(true);
        const auto jedinica = [&](const char* naziv, const char* oznaka) {
            return id(QString("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                              "Proizvodnja, Skladisno) VALUES (%1, '%2', '%3', 1, 1)")
                          .arg(lit(ro), naziv, oznaka));
        };
        const auto vrsta = [&](const char* naziv, const char* oznaka, const char* smjer) {
            return id(QString::fromUtf8(
                          "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, %3) VALUES ('%1', '%2', 1)")
                          .arg(QString::fromUtf8(naziv), oznaka, smjer));
        };
        staja = jedinica("Staja", "ST");
        farma = jedinica("Farma", "FA");
        skladiste = jedinica("Skladiste stoke", "SS");
        prodaja = vrsta("Prodaja stoke", "PS", "Izlazni");
        const QString kupnja = vrsta("Primka stoke", "KS", "Ulazni");
        predatnica = vrsta("Predatnica prirasta", "PRP", "Ulazni");
        hrana = vrsta("Izdatnica hrane", "IH", "Izlazni");
        izdPrirasta = vrsta("Izdatnica prirasta", "IP", "Izlazni");
        primka = vrsta("Primka prirasta", "PPR", "Ulazni");
        // The calf sold, the calf fattened (the feed issue's goods) and its growth (the growth issue's).
        tele = roba("Tele", {}, "NULL", true);
        junac = roba("Tele u tovu", {}, "NULL", true);
        const QString prirast = roba("Prirast teleta", {}, "NULL", true);
        db().Execute("UPDATE FakturiranjeRoba SET ProizvodPrirast = 1 WHERE ID IN (" + lit(tele) + ", " +
                     lit(junac) + ", " + lit(prirast) + ")");
        for (const auto& [u, proizvod, dio] : {std::tuple{farma, tele, junac}, {skladiste, junac, prirast}})
            ASSERT_FALSE(sastavnicetest::UnosSastavnice(seam)
                             .nova(u, proizvod, QDate(dan2.year(), 1, 1), 1, {{dio, 1}})
                             .isEmpty());
        dokument(skladiste, kupnja, dan2, "UlaznaKolicina", {{tele, 100}});
        db().Execute("UPDATE FakturiranjeStavke s SET UlazKomada = 2, UlaznaCijena = 3, LOTBroj = 'L1' FROM "
                     "FakturiranjeZaglavlja h WHERE h.ID = s.ZaglavljeID AND h.DokumentFakturiranjaID = " +
                     lit(kupnja));
        dokument(staja, prodaja, dan5, "IzlaznaKolicina", {{tele, 300}});
        db().Execute(
            "UPDATE FakturiranjeStavke s SET IzlazKomada = 2, IzlazniIznos = 1500, UlaznaNabavnaCijena = 3, "
            "PorezNaDodanuVrijednostPosto = 25, PovratnaNaknadaIznos = 0, LOTBroj = 'L1' FROM "
            "FakturiranjeZaglavlja h WHERE h.ID = s.ZaglavljeID AND h.DokumentFakturiranjaID = " +
            lit(prodaja));
        ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
        vlasnik.Execute(
            "INSERT INTO FakturiranjeUlazniDokumenti (Naziv, Oznaka) SELECT 'Otpremnica', 'OT' WHERE NOT "
            "EXISTS (SELECT 1 FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Otpremnica')");
        vlasnik.Execute(
            "INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'A', 'Automatski generirana temeljnica' "
            "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'A')");
        vlasnik.Execute(
            QString("UPDATE PostavkeOpce SET RobnoPrirastProdajaPoslovnaJedinicaID = %1, "
                    "RobnoPrirastProdajaDokumentID = %2, RobnoPrirastPredatnicaPoslovnaJedinicaID = %3, "
                    "RobnoPrirastPredatnicaDokumentID = %4, RobnoPrirastRepromaterijalPoslovnaJedinicaID "
                    "= %5, RobnoPrirastRepromaterijalDokumentID = %6, RobnoPrirastPoslovnaJedinicaID = %3, "
                    "RobnoPrirastIzdatnicaDokumentID = %7, RobnoPrirastPrimkaDokumentID = %8")
                .arg(lit(staja), lit(prodaja), lit(farma), lit(predatnica), lit(skladiste), lit(hrana),
                     lit(izdPrirasta), lit(primka)));
    }
    // The store's receipts (a price typed) and issues (no price) of the fattened calves' LOT L1,
    // entered in the stock form.
    struct RedakLOTa {
        QDate dan;
        const char* cijena;
        double kolicina, komada;
    };
    void lotUSkladistu(std::initializer_list<RedakLOTa> redovi) {
        for (const RedakLOTa& r : redovi) {
            const char* klasa = *r.cijena ? "Primke" : "Izdatnice";
            ASSERT_FALSE(dokumentKrozFormu(klasa, klasa, r.dan,
                                           {{junac, QString::fromUtf8(r.cijena), r.kolicina, "L1", r.komada}},
                                           skladiste)
                             .isEmpty())
                << seam.lastText().toStdString();
        }
    }
    goods::planiranje::TfrmProizvodnjaObracunPrirasta* obracun() {
        return forma<goods::planiranje::TfrmProizvodnjaObracunPrirasta>("TfrmProizvodnjaObracunPrirasta");
    }
    // The items of a kind's documents, with whether they are in the unit the settings name.
    QString stavke(const QString& vrstaID, const char* stupci) {
        return tekst(
            QString("SELECT string_agg(concat_ws(' ', h.PoslovnaJedinicaID = %1, %2), '; ') FROM "
                    "FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID WHERE "
                    "h.DokumentFakturiranjaID = %3")
                .arg(vrstaID == hrana ? lit(skladiste) : lit(farma), stupci, lit(vrstaID)));
    }
};

// The delivery note stage as the form runs it, with the generated status "A" that its check asks
// for: the note gets its items and then the status.
TEST_F(Prirast, TheDeliveryNoteStageWritesItsItemsBeforeTheGeneratedStatus) {
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 1; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    f->btnPrikazi->click();
    EXPECT_EQ(stavke(predatnica, "s.UlaznaKolicina, s.ProdajniIznosBezPDVa, s.UlaznaNabavnaCijenaIznos"),
              "t 300.0000 1200.0000 900.0000");
    EXPECT_EQ(tekst("SELECT st.Oznaka FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja st ON st.ID = "
                    "h.StatusKnjizenjaID WHERE h.DokumentFakturiranjaID = " +
                    lit(predatnica)),
              "A");
}

TEST_F(Prirast, TheGrowthOfTwoCalvesGoesThroughDeliveryFeedIssueGrowthIssueAndGrowthReceipt) {
    auto* f = obracun();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->kartice.size(), 5);
    EXPECT_EQ(f->kartice[1].jedinica->Naziv(), "Farma");
    EXPECT_TRUE(f->kartice[2].jedan->isChecked());
    f->kartice[4].ukljucena->setChecked(false);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Formirani su dokumenti prirasta u proizvodnji"));
    // The delivery note: 300 kg at 1,500.00, 1,200.00 without VAT (4.00 a kg), cost 3.00 a kg.
    EXPECT_EQ(stavke(predatnica,
                     "s.UlaznaKolicina, s.UlazKomada, s.ProdajniIznosBezPDVa, s.ProdajnaCijenaBezPDVa, "
                     "s.UlaznaNabavnaCijenaIznos, s.LOTBroj"),
              "t 300.0000 2.0000 1200.0000 4.0000 900.0000 L1");
    // The feed issue: the 2 calves came in as LOT L1 at 50 kg each, 100 kg at 3.00 out of the store;
    // it keeps the delivery note's 300 kg and its 1,200.00 without VAT as the value in.
    EXPECT_EQ(stavke(hrana,
                     "s.UlaznaKolicina, s.IzlazKomada, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniIznos, "
                     "s.IzlaznaNabavnaCijenaIznos, s.ProdajniIznosSPDVom, s.UlaznaNabavnaCijena, "
                     "s.UlaznaNabavnaCijenaIznos, s.LOTBroj"),
              "t 300.0000 2.0000 100.0000 3.000000 300.0000 300.0000 1500.0000 4.0000 1200.0000 L1");
    // The growth issue: 300 - 100 = 200 kg gained, worth 1,200.00 - 300.00 = 900.00, 4.50 a kg.
    EXPECT_EQ(stavke(izdPrirasta, "s.IzlazKomada, s.IzlaznaKolicina, s.IzlazniIznos, s.IzlaznaCijena, "
                                  "s.IzlaznaNabavnaCijenaIznos, s.IzlaznaNabavnaCijena"),
              "t 2.0000 200.0000 900.0000 4.500000 900.0000 4.5000");
    // The growth receipt takes the 200 kg in at the growth issue's 900.00.
    EXPECT_EQ(stavke(primka, "s.UlaznaKolicina, s.UlazKomada, s.ProdajniIznosSPDVom, s.UlaznaNabavnaCijena, "
                             "s.UlaznaNabavnaCijenaIznos"),
              "t 200.0000 2.0000 900.0000 4.5000 900.0000");
    EXPECT_EQ(tekst("SELECT count(*) FROM ProizvodnjaZapisniciIzdatniceVeze"), "4");
    // A second run finds every source turned into its document and writes nothing.
    f->btnPrikazi->click();
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = "
                    "s.ZaglavljeID WHERE h.DokumentFakturiranjaID IN (" +
                    lit(predatnica) + ", " + lit(hrana) + ", " + lit(izdPrirasta) + ", " + lit(primka) + ")"),
              "4");
}

TEST_F(Analize, TheChargeRunFromBillsListsWhatIsMissingAndTellsWhenNoSourceIsLeft) {
    auto* f = forma<goods::planiranje::TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS>(
        "TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS");
    ASSERT_TRUE(f);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Neispravni ulazni podaci:\r\n- Nije izabrana poslovna jedinica za "
                                "generiranje dokumenata.\r\n- Nije izabran dokument.\r\n- Nije izabrana "
                                "poslovna jedinica zaduženja.\r\n- Nije izabran dokument zaduženja.\r\n- "
                                "Nije izabrana poslovna jedinica razduženja.\r\n- Nije izabran dokument "
                                "razduženja.\r\n"));
    // The production records of the bakery, none written yet: nothing to charge.
    izaberi(f->lePoslovnaJedinicaNaziv, "Pekara");
    izaberi(f->leDokumentNaziv, "Predatnica proizvodnje");
    izaberi(f->lePoslovnaJedinicaNazivZad, "Veleprodaja");
    izaberi(f->leDokumentNazivZad, "Primke");
    f->cbFormirajDokumenteRazduzenja->setChecked(false);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Nije formiran niti jedan dokument zaduženja.\r\nZapisnik ne postoji ili "
                                "je već obrađen."));
}

TEST_F(Analize, TheDischargeRunSellsEachSourceOnceAndRecordsTheSalesDocumentItCameFrom) {
    mjesec();
    // The production record's kind sells its products through the flour store's issue kind.
    // The record's kind of its own, a production record the kinds' window would not save without its
    // raw-material issue kind, carries its sales defaults as an older program wrote them.
    db().Execute(
        "UPDATE FakturiranjeDokumenti SET GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID = " + lit(pj) +
        ", GeneriranjeDokumentaProdajeDefDokumentID = " + lit(izdatnicaP) + " WHERE ID = " + lit(zapisnik));
    const QString izvor =
        tekst("SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(zapisnik));
    const auto pokreni = [&] {
        auto* f = forma<goods::planiranje::TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS>(
            "TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS");
        ASSERT_TRUE(f);
        izaberi(f->lePoslovnaJedinicaNaziv, "Pekara");
        izaberi(f->leDokumentNaziv, "Predatnica proizvodnje");
        f->cbFormirajDokumenteZaduzenja->setChecked(false);
        izaberi(f->lePoslovnaJedinicaNazivRaz, "Veleprodaja");
        izaberi(f->leDokumentNazivRaz, "Izdatnica repromaterijala");
        f->btnPrikazi->click();
    };
    const QString prodano =
        "SELECT string_agg(r.Naziv || ' ' || round(s.IzlaznaKolicina::numeric, 2), '; ' ORDER BY "
        "s.RedniBroj) "
        "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID JOIN FakturiranjeVeze v ON "
        "v.RacunID = s.ZaglavljeID WHERE v.NaTemeljuID = " +
        lit(izvor);
    const QString prodaja =
        "SELECT count(DISTINCT s.ZaglavljeID) FROM FakturiranjeStavke s JOIN "
        "FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID WHERE h.DokumentFakturiranjaID = " +
        lit(izdatnicaP) + " AND s.RobaID = " + lit(kruh);
    // The record's 200 loaves and 500 rolls sold once, the sales document linked to the record.
    pokreni();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta razduženja je obavljeno. "));
    EXPECT_EQ(tekst(prodano), "Kruh 200.00; Pecivo 500.00");
    EXPECT_EQ(tekst(prodaja), "1");
    // A second run finds the record sold and writes nothing.
    pokreni();
    EXPECT_EQ(tekst(prodaja), "1");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = " + lit(izvor)), "1");
}

// A source that makes no sales document (here a production record without goods, dated before the
// one that sells) is counted and named in the closing text, though the source after it succeeds;
// it stays unsold for a later run, which names it again.
TEST_F(Analize, TheDischargeRunNamesEverySourceThatFailedBesideOnesThatSucceeded) {
    mjesec();
    // The record's kind of its own, a production record the kinds' window would not save without its
    // raw-material issue kind, carries its sales defaults as an older program wrote them.
    db().Execute(
        "UPDATE FakturiranjeDokumenti SET GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID = " + lit(pj) +
        ", GeneriranjeDokumentaProdajeDefDokumentID = " + lit(izdatnicaP) + " WHERE ID = " + lit(zapisnik));
    dokument(pekara, zapisnik, dan2, "UlaznaKolicina", {}, 2);
    const auto pokreni = [&] {
        auto* f = forma<goods::planiranje::TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS>(
            "TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS");
        ASSERT_TRUE(f);
        izaberi(f->lePoslovnaJedinicaNaziv, "Pekara");
        izaberi(f->leDokumentNaziv, "Predatnica proizvodnje");
        f->cbFormirajDokumenteZaduzenja->setChecked(false);
        izaberi(f->lePoslovnaJedinicaNazivRaz, "Veleprodaja");
        izaberi(f->leDokumentNazivRaz, "Izdatnica repromaterijala");
        f->btnPrikazi->click();
    };
    const QString prazan = "- Predatnica proizvodnje br. 2 od " + dan2.toString("dd.MM.yyyy.");
    pokreni();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta prodaje NIJE USPJELO.\r\nIzvorni "
                                                 "dokumenti bez dokumenta prodaje (1 od 2):\r\n") +
                                   prazan);
    // The record with goods sold once; the empty one left without a sales document.
    EXPECT_EQ(tekst("SELECT string_agg(h.Broj::text, ',' ORDER BY h.Broj) FROM FakturiranjeVeze v JOIN "
                    "FakturiranjeZaglavlja h ON h.ID = v.NaTemeljuID WHERE h.DokumentFakturiranjaID = " +
                    lit(zapisnik)),
              "1");
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(izdatnicaP) +
              " AND PoslovnaJedinicaID = " + lit(pj) + " AND Datum = '" + dan2.toString(Qt::ISODate) + "'"),
        "0");
    pokreni();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta prodaje NIJE USPJELO.\r\nIzvorni "
                                                 "dokumenti bez dokumenta prodaje (1 od 1):\r\n") +
                                   prazan);
}

} // namespace

namespace {

// Types a text over a control's text key by key, as the user does (a Croatian letter as the key
// event of its text, which the test library's key names do not know).
void upisi(QWidget* w, const QString& t) {
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    for (const QChar c : t)
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
}

// A delivery period's control window typed on its registry form is kept as a time of day and shown
// back as typed; the work periods shipped with their times show them; a time that is no time is
// refused, its box shows the column again and the row stays unsaved.
TEST_F(Planiranje, TheControlTimesOfThePeriodsAreTypedAndShownAsHoursAndMinutes) {
    seam.allowUnscriptedNotices(true);
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    auto* rada = qobject_cast<masterdata::TfrmSifarnik*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaPeriodiRada", nullptr, args));
    ASSERT_TRUE(rada);
    rada->show();
    ASSERT_TRUE(rada->qMain->Locate("Oznaka", "2."));
    EXPECT_EQ(rada->findChild<QLineEdit*>("edtKontrolnoVrijemeOd")->text(), "14:00");
    EXPECT_EQ(rada->findChild<QLineEdit*>("edtKontrolnoVrijemeDo")->text(), "22:00");
    EXPECT_EQ(rada->qMain->FieldByName("KontrolnoVrijemeOd").DisplayText(), "14:00");
    slika(*rada, "planiranje-periodi-rada-kontrolno-vrijeme.png");
    delete rada;

    auto* f = qobject_cast<masterdata::TfrmSifarnik*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaPeriodiDostave", nullptr, args));
    ASSERT_TRUE(f);
    f->show();
    auto* od = f->findChild<QLineEdit*>("edtKontrolnoVrijemeOd");
    auto* doV = f->findChild<QLineEdit*>("edtKontrolnoVrijemeDo");
    ASSERT_TRUE(od && doV);
    const struct {
        const char *od, *doV, *spremljeno;
    } slucajevi[] = {{"0530", "0745", "05:30-07:45"}, {"2315", "", "23:15-"}, {"2599", "", ""}};
    for (const auto& c : slucajevi) {
        db().Execute("DELETE FROM ProizvodnjaPeriodiDostave");
        f->qMain->Requery();
        f->qMain->Insert();
        f->qMain->FieldByName("Oznaka").SetValue("J");
        f->qMain->FieldByName("Naziv").SetValue("Jutro");
        if (*c.doV)
            upisi(doV, c.doV);
        upisi(od, c.od);
        seam.answer(*c.spremljeno ? QMessageBox::Yes : QMessageBox::Ok,
                    *c.spremljeno ? "spremiti promjene" : "Vrijeme '25:99' nije ispravno.");
        framework::Guard([&] { f->qMain->Post(); });
        EXPECT_EQ(seam.pendingAnswers(), 0);
        if (ado::InEditModes(f->qMain->State())) {
            EXPECT_EQ(od->text(), ":");
            seam.answer(QMessageBox::No, "spremiti promjene");
            f->qMain->Cancel();
        }
        EXPECT_EQ(tekst("SELECT string_agg(concat(to_char(KontrolnoVrijemeOd, 'HH24:MI'), '-', "
                        "to_char(KontrolnoVrijemeDo, 'HH24:MI')), ',') FROM ProizvodnjaPeriodiDostave"),
                  c.spremljeno)
            << c.od;
    }
    delete f;
}

// The work plan of Monday's orders: the pastries given to the second shift at a quarter past four
// through the plan's edits, then listed by the shift's code typed into the filter.
//   Monday's Kifla lines: Dućan Ana 20, Market Bor 30; the other four lines keep no shift.
// The delivery vehicles the general orders name are kept in their register, which the Proizvodnja
// tab's "Dostavna vozila" opens: a vehicle typed with its code and name is saved, one without a
// name is refused with its message and not saved.
TEST_F(Planiranje, TheDeliveryVehiclesAreKeptInTheirRegister) {
    seam.allowUnscriptedNotices(true);
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    std::unique_ptr<masterdata::TfrmSifarnik> f(qobject_cast<masterdata::TfrmSifarnik*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaDostavnaVozila", nullptr, args)));
    ASSERT_TRUE(f);
    f->show();
    f->qMain->Insert();
    f->qMain->FieldByName("Oznaka").SetValue("ZG-101-AB");
    seam.answer(QMessageBox::Yes, "spremiti promjene");
    framework::Guard([&] { f->qMain->Post(); });
    EXPECT_EQ(seam.lastText(), "Niste upisali naziv dostavnog vozila.");
    EXPECT_TRUE(ado::InEditModes(f->qMain->State()));
    f->qMain->FieldByName("Naziv").SetValue("Kombi za pekarske proizvode");
    seam.answer(QMessageBox::Yes, "spremiti promjene");
    framework::Guard([&] { f->qMain->Post(); });
    EXPECT_FALSE(ado::InEditModes(f->qMain->State())) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT string_agg(Oznaka || ' ' || Naziv, ',') FROM ProizvodnjaDostavnaVozila WHERE "
                    "Oznaka = 'ZG-101-AB'"),
              "ZG-101-AB Kombi za pekarske proizvode");
}

TEST_F(Planiranje, TheWorkPlanGivesItemsAShiftAndATimeAndListsThemByTheShiftsCode) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    auto* f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaPlanRada>("TfrmProizvodnjaPlanRada");
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->lePeriodRadaOznaka && f->leRadnoMjestoOznaka);
    upisi(f->leDokument, "Naru");
    f->lstDan->setCurrentIndex(1);
    f->btnPrikazi->click();
    EXPECT_EQ(f->qLista->RecordCount(), 6);
    auto* vrijeme = f->findChild<QLineEdit*>("edtRadnoVrijeme");
    ASSERT_TRUE(vrijeme);
    for (f->qLista->First(); !f->qLista->Eof(); f->qLista->Next()) {
        if (f->qLista->FieldByName("Roba").AsString() != "Kifla")
            continue;
        f->qLista->Edit();
        f->qLista->FieldByName("PeriodRadaID")
            .SetValue(tekst("SELECT ID FROM ProizvodnjaPeriodiRada WHERE Oznaka = '2.'"));
        upisi(vrijeme, "0415");
        f->qLista->Post();
    }
    upisi(f->lePeriodRadaOznaka, "2");
    EXPECT_EQ(f->lePeriodRadaNaziv->text(), "2. smjena");
    f->btnPrikazi->click();
    QStringList redovi;
    for (f->qLista->First(); !f->qLista->Eof(); f->qLista->Next())
        redovi << f->qLista->FieldByName("Kupac").AsString() + " " +
                      f->qLista->FieldByName("Roba").AsString() + " " +
                      QString::number(f->qLista->FieldByName("Kolicina").AsFloat()) + " " +
                      f->qLista->FieldByName("PeriodRadaOznaka").AsString() + " " + vrijeme->text();
    redovi.sort();
    EXPECT_EQ(redovi, (QStringList{QString::fromUtf8("Dućan Ana Kifla 20 2. 04:15"),
                                   QString::fromUtf8("Market Bor Kifla 30 2. 04:15")}));
    EXPECT_EQ(
        tekst("SELECT string_agg(DISTINCT to_char(RadnoVrijeme, 'HH24:MI'), ',') FROM FakturiranjeStavke "
              "WHERE PeriodRadaID IS NOT NULL"),
        "04:15");
    delete f;
}

} // namespace

namespace {

// Monday's four dispatch notes (Ana 1, Bor 2, Dinko 3, the own shop 4, none in a delivery period),
// printed by partner and by number: what each choice prints, by hand.
TEST_F(Planiranje, TheDispatchNotesPrintChoosesItsNotesByUnitPartnerAndNumber) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    dostavnice(ponedjeljak);
    using goods::planiranje::TfrmProizvodnjaIspisDostavniceOtpremnice;
    auto* f =
        otvoriDijalog<TfrmProizvodnjaIspisDostavniceOtpremnice>("TfrmProizvodnjaIspisDostavniceOtpremnice");
    ASSERT_TRUE(f);
    f->dtpOdDatuma->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    // The entity's production unit is put in and chosen; "Sve" clears it and means every unit.
    EXPECT_TRUE(f->rbPoslovnaJedinicaJedna->isChecked());
    EXPECT_EQ(f->lePoslovnaJedinicaOznaka->text(), "PK");
    EXPECT_TRUE(f->rbPoslovniPartnerSvi->isChecked() && f->rbBrojSvi->isChecked());
    f->rbPoslovnaJedinicaSve->click();
    EXPECT_EQ(f->lePoslovnaJedinicaOznaka->text() + f->lePoslovnaJedinicaNaziv->text(), "");
    const QString datoteka = framework::izvjestaj::reportEnvironment().reportFile(true);
    const auto ispis = [&] {
        QFile::remove(datoteka);
        f->btnPrikazi->click();
        QStringList naslovi;
        for (const QString& red : izvjestaj().split('\n'))
            if (red.contains(" broj: "))
                naslovi << red.mid(red.indexOf("broj: ") + 6).section('\x1b', 0, 0).trimmed();
        return naslovi.join(", ");
    };
    f->rbBrojOdDo->click();
    EXPECT_EQ(f->edtOdBroja->text() + "-" + f->edtDoBroja->text(), "1-4");
    EXPECT_EQ(ispis(), "1--1/4, 2--2/4, 3--3/4, 4--4/4");
    // One partner typed in: chosen by itself, its numbers and its note alone (one in its run).
    upisi(f->lePoslovniPartner, "Market");
    EXPECT_TRUE(f->rbPoslovniPartnerJedan->isChecked());
    f->rbBrojOdDo->click();
    EXPECT_EQ(f->edtOdBroja->text() + "-" + f->edtDoBroja->text(), "2-2");
    EXPECT_EQ(ispis(), "2--1/1");
    // All partners, the numbers from 3 to 4.
    f->rbPoslovniPartnerSvi->click();
    EXPECT_EQ(f->lePoslovniPartner->text(), "");
    f->edtOdBroja->setText("3");
    f->edtDoBroja->setText("4");
    EXPECT_EQ(ispis(), "3--1/2, 4--2/2");
    // Refused without printing: one partner chosen but none named, a range from 4 down to 3,
    // one unit chosen but none named.
    const struct {
        QAbstractButton* izbor;
        const char *od, *doBroja;
    } odbijeni[] = {{f->rbPoslovniPartnerJedan, "3", "4"},
                    {f->rbPoslovniPartnerSvi, "4", "3"},
                    {f->rbPoslovnaJedinicaJedna, "3", "4"}};
    for (const auto& c : odbijeni) {
        c.izbor->click();
        f->edtOdBroja->setText(c.od);
        f->edtDoBroja->setText(c.doBroja);
        EXPECT_EQ(ispis(), "") << c.od;
    }
    slika(*f, "planiranje-ispis-otpremnica-izbor.png");
    // "Svi" of the numbers clears them.
    f->rbBrojSvi->click();
    EXPECT_EQ(f->edtOdBroja->text() + f->edtDoBroja->text(), "");
    delete f;
}

// The documents print of the posting period: the highest number follows the kind chosen in its list
// (Monday's four dispatch notes, none of the returns).
TEST_F(Planiranje, TheDocumentsPrintTakesTheHighestNumberOfTheKindChosen) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    dostavnice(ponedjeljak);
    const QString povrati = id("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Izlazni) SELECT "
                               "'Povratnice', 'PV', KlasaID, "
                               "1 FROM FakturiranjeDokumenti WHERE ID = " +
                               lit(otpremnice));
    auto* f =
        otvoriDijalog<goods::planiranje::TfrmProizvodnjaIspisDokumenata>("TfrmProizvodnjaIspisDokumenata");
    ASSERT_TRUE(f);
    f->rbPoslovnaJedinicaSve->click();
    upisi(f->leDokument, "Otp");
    EXPECT_EQ(f->leDokument->text(), "Otpremnice");
    EXPECT_EQ(f->edtOdBroja->text() + "-" + f->edtDoBroja->text(), "1-4");
    // A sales kind without documents in the period, then the notes again.
    EXPECT_TRUE(f->leDokument->LookupDataSet->Locate("ID", povrati));
    EXPECT_EQ(f->edtDoBroja->text(), "0");
    EXPECT_TRUE(f->leDokument->LookupDataSet->Locate("ID", otpremnice));
    EXPECT_EQ(f->edtDoBroja->text(), "4");
    delete f;
}

// The delivery-note run tells its stages in its progress window, and with the bottom panel's query
// display on puts its source statement on the clipboard; a kind chosen on "Dodatno" itself proposes
// the dates of its latest documents.
TEST_F(Planiranje, TheDeliveryNoteRunShowsItsStagesAndItsStatementAndDodatnoFollowsItsKind) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    dnevneNarudzbe(ponedjeljak.addDays(1));
    struct Faze : QObject {
        QStringList faze;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::WindowTitleChange)
                if (auto* p = qobject_cast<framework::TfrmProgress*>(o); p && p->isVisible())
                    faze << p->windowTitle() + "|" + p->Label1->text();
            return false;
        }
    } faze;
    qApp->installEventFilter(&faze);
    auto* f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama>(
        "TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama");
    ASSERT_TRUE(f);
    f->dtpDatum->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    QTest::mouseClick(f->pnlBottom, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    seam.answer(QMessageBox::Yes, "za sve periode dostave");
    f->btnPrikazi->click();
    qApp->removeEventFilter(&faze);
    delete f;
    EXPECT_EQ(faze.faze, (QStringList{"Dohvat podataka|Dohvat podataka u tijeku...",
                                      "Obrada podataka|Obrada podataka u tijeku..."}));
    EXPECT_TRUE(
        QApplication::clipboard()->text().contains("FROM FakturiranjeZaglavlja o JOIN PoslovniPartneri"));
    EXPECT_TRUE(seam.shown().size() >= 2);
    EXPECT_EQ(seam.shown()[seam.shown().size() - 2].text, "SQL.Text je u Clipboardu...");
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Inicijalizacirane su 4 dostavnice/otpremnice."));

    f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama>(
        "TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->leDokumentZaBrisanje->text(), "Otpremnice");
    EXPECT_EQ(f->dtpOdDatumaZaBrisanje->Date().toDateTime().date(), ponedjeljak);
    // The daily orders' kind: their latest day in the bakery is Tuesday (typed past the shipped
    // "Narudžbenica dobavljaču").
    upisi(f->leDokumentZaBrisanje, QString::fromUtf8("Narudžbenica p"));
    EXPECT_EQ(f->leDokumentZaBrisanje->text(), QString::fromUtf8("Narudžbenica proizvodnji"));
    EXPECT_EQ(f->dtpOdDatumaZaBrisanje->Date().toDateTime().date(), ponedjeljak.addDays(1));
    EXPECT_EQ(f->dtpDoDatumaZaBrisanje->Date().toDateTime().date(), ponedjeljak.addDays(1));
    delete f;
}

} // namespace

namespace {

// The stages the progress windows of a run show, as "title|text": each new title, and the text the
// window shows when it goes.
struct ZapisNapretka : QObject {
    QStringList faze;
    ZapisNapretka() { qApp->installEventFilter(this); }
    ~ZapisNapretka() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // A new title, and the last text when the window goes.
        if (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::Hide)
            if (auto* p = qobject_cast<framework::TfrmProgress*>(o);
                p && (p->isVisible() || e->type() == QEvent::Hide))
                faze << p->windowTitle() + "|" + p->Label1->text();
        return false;
    }
    static bool otvoren() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<framework::TfrmProgress*>(w) && w->isVisible())
                return true;
        return false;
    }
};

// The consumption analysis shows the entity's default units while "Sve" stays chosen; a unit typed by
// its code chooses the one unit, "Sve" empties both edits again.
TEST_F(Analize, TheAnalysisShowsTheDefaultUnitsUnderSveAndAUnitTypedChoosesOne) {
    id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja) VALUES (" +
       lit(ro) + ", 'Pekara Centar', 'PC', 1)");
    auto* f = forma<goods::planiranje::TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala>(
        "TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala");
    ASSERT_TRUE(f);
    goods::planiranje::ParOznakeNaziva* p = f->lePoslovnaJedinicaProizvodnjeNaziv;
    EXPECT_EQ(p->Naziv(), "Pekara");
    EXPECT_EQ(p->leOznaka->text(), "PK");
    EXPECT_TRUE(f->rbPoslovnaJedinicaProizvodnjeSve->isChecked());
    p->leOznaka->setFocus();
    p->leOznaka->selectAll();
    QTest::keyClicks(p->leOznaka, "pc");
    EXPECT_EQ(p->Naziv(), "Pekara Centar");
    EXPECT_TRUE(f->rbPoslovnaJedinicaProizvodnjeJedna->isChecked());
    f->rbPoslovnaJedinicaProizvodnjeSve->click();
    EXPECT_TRUE(f->rbPoslovnaJedinicaProizvodnjeSve->isChecked());
    EXPECT_EQ(p->leOznaka->text(), "");
    EXPECT_EQ(p->Naziv(), "");
    EXPECT_TRUE(f->rbPoslovnaJedinicaRepromaterijalaSve->isChecked());
}

// The charge and discharge window: the source kind chosen and left proposes the discharge unit and
// kind it names, and so does the charge kind left; the discharge run's progress window shows the
// items' stage of each source and is gone before the closing message.
TEST_F(Analize, TheDischargeWindowProposesTheSourceKindsSalesAndShowsItsStages) {
    mjesec();
    // The record's kind of its own, a production record the kinds' window would not save without its
    // raw-material issue kind, carries its sales defaults as an older program wrote them.
    db().Execute(
        "UPDATE FakturiranjeDokumenti SET GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID = " + lit(pj) +
        ", GeneriranjeDokumentaProdajeDefDokumentID = " + lit(izdatnicaP) + " WHERE ID = " + lit(zapisnik));
    auto* f = forma<goods::planiranje::TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS>(
        "TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lePoslovnaJedinicaNazivRaz->Naziv(), "");
    izaberi(f->lePoslovnaJedinicaNaziv, "Pekara");
    izaberi(f->leDokumentNaziv, "Predatnica proizvodnje");
    EXPECT_EQ(f->leDokumentNaziv->leOznaka->text(), "PP");
    QTest::keyClick(f->leDokumentNaziv->leNaziv, Qt::Key_Return);
    EXPECT_EQ(f->lePoslovnaJedinicaNazivRaz->Naziv(), "Veleprodaja");
    EXPECT_EQ(f->leDokumentNazivRaz->Naziv(), "Izdatnica repromaterijala");
    EXPECT_EQ(f->leDokumentNazivRaz->leOznaka->text(), "IR");
    // Another discharge unit typed, then the charge kind left: the source kind's discharge unit again.
    izaberi(f->lePoslovnaJedinicaNazivRaz, "Pekara");
    f->leDokumentNazivZad->leNaziv->setFocus();
    QTest::keyClick(f->leDokumentNazivZad->leNaziv, Qt::Key_Return);
    EXPECT_EQ(f->lePoslovnaJedinicaNazivRaz->Naziv(), "Veleprodaja");
    f->cbFormirajDokumenteZaduzenja->setChecked(false);
    ZapisNapretka napredak;
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(napredak.faze, (QStringList{"Generiranje dokumenta izlaza.|Inicijalizacija ...",
                                          "Generiranje dokumenta izlaza.|Generiranje stavki..."}));
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta razduženja je obavljeno. "));
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeVeze v JOIN FakturiranjeZaglavlja h ON h.ID = "
                    "v.RacunID WHERE h.DokumentFakturiranjaID = " +
                    lit(izdatnicaP) + " AND h.PoslovnaJedinicaID = " + lit(pj)),
              "1");
}

// The purchase-price run and the copy of the bills show their progress windows while they work and
// close them before their closing message.
TEST_F(Analize, ThePriceRunAndTheBillsCopyShowTheirProgressWindows) {
    mjesec();
    ZapisNapretka cijene;
    auto* f = forma<goods::planiranje::TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje>(
        "TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje");
    ASSERT_TRUE(f);
    f->btnPrikazi->click();
    // Two items, Kruh priced before Pecivo's step: the last step is "1 priced, the 2nd of 2".
    EXPECT_EQ(cijene.faze,
              (QStringList{"Inicijalizacija nabavne cijene na dokumentima proizvodnje|Dohvat podataka...",
                           "Inicijalizacija nabavne cijene na dokumentima proizvodnje|Inicijalizacija u "
                           "tijeku... (1/2/2)"}));
    EXPECT_FALSE(ZapisNapretka::otvoren());
    id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja) VALUES (" +
       lit(ro) + ", 'Pekara Centar', 'PC', 1)");
    ZapisNapretka prijenos;
    auto* p = forma<goods::planiranje::TfrmPrijenosSastavnicaUDruguPJ>("TfrmPrijenosSastavnicaUDruguPJ");
    ASSERT_TRUE(p);
    izaberi(p->lePoslovnaJedinicaNaziv, "Pekara");
    izaberi(p->leNovaPoslovnaJedinicaNaziv, "Pekara Centar");
    p->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Prijenos sastavnica je obavljen [2].");
    EXPECT_EQ(prijenos.faze, (QStringList{"Obrada podataka|", "Obrada podataka|"}));
    EXPECT_FALSE(ZapisNapretka::otvoren());
}

// The overview marks every listed document or none, and opens a return of raw material in the open
// production documents' window, whose kinds it narrows to the incoming ones.
// The overview's partner pick list narrows by the partner's status, as every partner list does: the
// suppliers alone, one of them taken.
TEST_F(Analize, TheOverviewsPartnerListNarrowsByThePartnersStatus) {
    id("INSERT INTO PoslovniPartneri (Naziv1, Kupac) VALUES ('Aaa Kupac', 1)");
    const QString dobavljac = id("INSERT INTO PoslovniPartneri (Naziv1, Dobavljac) VALUES ('Aab Mlin', 1)");
    auto* o = forma<goods::planiranje::TfrmProizvodnjaUvid>("TfrmProizvodnjaUvid");
    ASSERT_TRUE(o);
    seam.clear();
    seam.onShownDialog([](QDialog& d) {
        auto& dlg = static_cast<framework::TfrmLookupForm&>(d);
        ASSERT_TRUE(dlg.cbPPStatusi->isVisible());
        dlg.cbPPStatusi->setCurrentIndex(
            dlg.cbPPStatusi->findText(QString::fromUtf8("Dobavljač"), Qt::MatchStartsWith));
        dlg.LookupDataSet()->First();
        ASSERT_EQ(dlg.LookupDataSet()->FieldByName("Naziv").AsString(), "Aab Mlin");
        dlg.btnPrikazi->click();
    });
    o->lePoslovniPartner->lbGumb->click();
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(o->lePoslovniPartner->Naziv(), "Aab Mlin");
    EXPECT_EQ(QUuid::fromString(o->lePoslovniPartner->Kljuc()), QUuid::fromString(dobavljac));
    EXPECT_TRUE(o->rbJedanPoslovniPartner->isChecked());
}

TEST_F(Analize, TheOverviewMarksAllRowsAndOpensAReturnAmongTheIncomingKinds) {
    mjesec();
    // A return of raw material into the store: an incoming kind of the issues' class.
    const QString povrat = id(
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni) SELECT 'Povrat repromaterijala', "
        "'PR', KlasaID, 1 FROM FakturiranjeDokumenti WHERE ID = " +
        lit(izdatnicaP));
    dokument(pj, povrat, dan5, "UlaznaKolicina", {{brasno, 10}});
    framework::FormArgs a;
    a.Modul = "Proizvodnja";
    a.VrijednostFiltera = "Predatnica proizvodnje";
    auto* k = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaKnjizenje", nullptr, a));
    ASSERT_TRUE(k);
    SkladisniDokumentFixture::forma = k;
    k->show();
    auto* u = forma<goods::planiranje::TfrmProizvodnjaUvid>("TfrmProizvodnjaUvid");
    ASSERT_TRUE(u);
    u->btnPrikazi->click();
    // The record, the issue note and the return of the 5th (the store's receipt is no production
    // document).
    ASSERT_EQ(u->qMain->RecordCount(), 3);
    u->btnSelecAll->click();
    EXPECT_EQ(u->grdMain->selectionModel()->selectedRows().size(), 3);
    u->btnUnselectAll->click();
    EXPECT_EQ(u->grdMain->selectionModel()->selectedRows().size(), 0);
    // The window shows the issues; the return switches it to the incoming kinds of the class.
    EXPECT_EQ(k->qFilter->FieldByName("Naziv").AsString(), "Izdatnica repromaterijala");
    ASSERT_TRUE(u->qMain->Locate("DokumentFakturiranjaID", povrat));
    u->btnOtvoriDokument->click();
    QStringList vrste;
    for (int i = 0; i < k->cmbFilter->count(); ++i)
        vrste << k->cmbFilter->itemText(i);
    // Beside the return, the two receipt kinds the class ships with.
    EXPECT_EQ(vrste, (QStringList{"Povrat repromaterijala", "Prijemni list proizvodnje",
                                  "Primka radni nalog proizvodnje"}));
    EXPECT_EQ(k->qFilter->FieldByName("Naziv").AsString(), "Povrat repromaterijala");
}

} // namespace

namespace {

// Monday's raw-material issue preparation from the bakery's bills (per piece: Kruh 0,6 kg of flour,
// Kifla 0,05 kg of flour and 0,01 kg of salt), by hand:
//   Kruh 10 + 5 + 8 = 23 pieces: flour 23 x 0,6 = 13,8; Kifla 20 + 30 = 50: flour 2,5, salt 0,5;
//   Pecivo has no bill and needs nothing.
TEST_F(Planiranje, TheRawMaterialIssueOfTheDayComesFromTheBillsOfItsOrders) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    const QString brasno = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Brašno T-550', 'BR')");
    const QString sol = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Sol', 'SO')");
    for (const auto& [proizvod, dijelovi] :
         {std::pair{"Kruh", QList<std::pair<QString, double>>{{brasno, 0.6}}},
          std::pair{"Kifla", QList<std::pair<QString, double>>{{brasno, 0.05}, {sol, 0.01}}}}) {
        ASSERT_FALSE(sastavnicetest::UnosSastavnice(seam)
                         .nova(pekara, r[proizvod], QDate(2020, 1, 1), 1, dijelovi)
                         .isEmpty());
    }
    auto* f = otvoriDijalog<goods::planiranje::TfrmIspisPlaniranja>(
        "TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala");
    ASSERT_TRUE(f);
    f->dtpOdDatuma->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    f->btnPrikazi->click();
    delete f;
    const QString ispis = izvjestaj();
    EXPECT_TRUE(ispis.contains("IZDATNICA za " + ponedjeljak.toString("dd.MM.yyyy"))) << ispis.toStdString();
    for (const auto& [oznaka, proizvod, kolicina] :
         {std::tuple{"BR", "Kifla", "2,500"}, std::tuple{"BR", "Kruh", "13,800"},
          std::tuple{"SO", "Kifla", "0,500"}})
        EXPECT_TRUE(ispis.contains("!" + QString(oznaka).leftJustified(5) + "! " +
                                   QString(proizvod).leftJustified(30) + "!   !" +
                                   QString(kolicina).rightJustified(10) + "!__________!__________!"))
            << oznaka << " " << proizvod << "\n"
            << ispis.toStdString();
    EXPECT_FALSE(ispis.contains("Pecivo"));
}

} // namespace

namespace {

// A remote workstation bound to the second bakery prints for that unit alone: "Sve" cannot be chosen
// and the unit is put in, over the entity's default unit.
TEST_F(Planiranje, ARemoteWorkstationBoundToAUnitPrintsForThatUnitAlone) {
    seam.allowUnscriptedNotices(true);
    const QString druga = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                             "Proizvodnja) VALUES (" +
                             lit(ro) + ", 'Pekara 2', 'P2', 1)");
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
    vlasnik.Execute("INSERT INTO RemoteDesktopKlijenti (Naziv, RadnaOrganizacijaID, IUDPoslovnaJedinicaID) "
                    "VALUES ('KASA-2', " +
                    lit(ro) + ", " + lit(druga) + ")");
    qputenv("XRDP_SESSION", "1");
    qputenv("CLIENTNAME", "KASA-2");
    auto* f = otvoriDijalog<goods::planiranje::TfrmIspisPlaniranja>("TfrmProizvodnjaIspisNarudzbenice");
    qunsetenv("XRDP_SESSION");
    qunsetenv("CLIENTNAME");
    vlasnik.Execute("DELETE FROM RemoteDesktopKlijenti WHERE Naziv = 'KASA-2'");
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->rbPoslovnaJedinicaSve->isEnabled());
    EXPECT_TRUE(f->rbPoslovnaJedinicaJedna->isChecked());
    EXPECT_EQ(f->lePoslovnaJedinicaOznaka->text() + " " + f->lePoslovnaJedinicaNaziv->text(), "P2 Pekara 2");
    EXPECT_EQ(f->PoslovnaJedinicaID(), druga);
    delete f;
}

} // namespace

namespace {

// The delivery-note run holds the interface while it works: its progress window is painted with
// each stage's text as the stage begins, not only after the run, when it is gone.
TEST_F(Planiranje, TheDeliveryNoteRunsProgressWindowIsPaintedWithEachStage) {
    seam.allowUnscriptedNotices(true);
    tjedan();
    dnevneNarudzbe(ponedjeljak);
    struct Iscrtano : QObject {
        QStringList tekstovi;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                if (auto* l = qobject_cast<QLabel*>(o))
                    if (auto* p = qobject_cast<framework::TfrmProgress*>(l->window());
                        p && l == p->Label1 && tekstovi.value(tekstovi.size() - 1) != l->text())
                        tekstovi << l->text();
            return false;
        }
    } iscrtano;
    auto* f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama>(
        "TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama");
    ASSERT_TRUE(f);
    f->dtpDatum->SetDate(QDateTime(ponedjeljak, QTime(0, 0)));
    seam.answer(QMessageBox::Yes, "za sve periode dostave");
    qApp->installEventFilter(&iscrtano);
    f->btnPrikazi->click();
    qApp->removeEventFilter(&iscrtano);
    delete f;
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Inicijalizacirane su 4 dostavnice/otpremnice."));
    EXPECT_TRUE(iscrtano.tekstovi.contains("Dohvat podataka u tijeku..."))
        << iscrtano.tekstovi.join("|").toStdString();
    EXPECT_TRUE(iscrtano.tekstovi.contains("Obrada podataka u tijeku..."))
        << iscrtano.tekstovi.join("|").toStdString();
}

// "Svi" of the delivery-note run's periods clears the period's code edit as well as its name, so
// no period stays shown while all are chosen; choosing the period again by its code selects one.
TEST_F(Planiranje, TheDeliveryNoteRunsAllPeriodsClearsThePeriodsCodeAndName) {
    seam.allowUnscriptedNotices(true);
    id("INSERT INTO ProizvodnjaPeriodiDostave (Oznaka, Naziv) VALUES ('J', 'Jutro')");
    auto* f = otvoriDijalog<goods::planiranje::TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama>(
        "TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama");
    ASSERT_TRUE(f);
    upisi(f->lePeriodDostaveOznaka, "J");
    EXPECT_EQ(f->lePeriodDostaveNaziv->text(), "Jutro");
    EXPECT_TRUE(f->rbPeriodDostaveJedan->isChecked());
    f->rbPeriodDostaveSvi->click();
    EXPECT_TRUE(f->rbPeriodDostaveSvi->isChecked());
    EXPECT_EQ(f->lePeriodDostaveOznaka->text() + "|" + f->lePeriodDostaveNaziv->text(), "|");
    EXPECT_EQ(f->PeriodDostaveID(), "");
    upisi(f->lePeriodDostaveOznaka, "J");
    EXPECT_TRUE(f->rbPeriodDostaveJedan->isChecked());
    EXPECT_EQ(f->lePeriodDostaveNaziv->text(), "Jutro");
    delete f;
}

} // namespace

namespace {

// The delivery-note stage of the growth over days without sales: its progress window has closed
// when "Nema dokumenata pod zadanim uvjetima." is shown, and nothing is written.
TEST_F(Prirast, AStageWithoutSourcesClosesItsProgressWindowBeforeSayingSo) {
    struct Zatvaranja : QObject {
        const testsupport::ScriptedDialogs& poruke;
        int prijePoruka = -1;
        explicit Zatvaranja(const testsupport::ScriptedDialogs& p) : poruke(p) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Hide && qobject_cast<framework::TfrmProgress*>(o) && prijePoruka < 0)
                prijePoruka = static_cast<int>(poruke.shown().size());
            return false;
        }
    } zatvaranja(seam);
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 1; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    // The stock was bought on the 2nd and sold on the 5th: nothing was sold on the 1st.
    f->kartice[0].od->SetDate(QDateTime(dan2.addDays(-1), QTime(0, 0)));
    f->kartice[0].doDatuma->SetDate(QDateTime(dan2.addDays(-1), QTime(0, 0)));
    qApp->installEventFilter(&zatvaranja);
    f->btnPrikazi->click();
    qApp->removeEventFilter(&zatvaranja);
    int nema = -1;
    for (int i = 0; i < seam.shown().size(); ++i)
        if (seam.shown()[i].text == "Nema dokumenata pod zadanim uvjetima.")
            nema = i;
    ASSERT_GE(nema, 0) << seam.lastText().toStdString();
    EXPECT_GE(zatvaranja.prijePoruka, 0);
    EXPECT_LE(zatvaranja.prijePoruka, nema);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(predatnica)),
        "0");
}

} // namespace

// The yeast's last purchase before the production day came free: that purchase stands, so the yeast
// takes its first purchase after the day. Kruh: (6 x 0.60 + 0.2 x 3.00) / 10 = 0.42 (0.40 were the
// earlier purchase of 2.00 taken over the free one).
TEST_F(Analize, AFreeLastPurchaseOfAComponentGivesWayToItsFirstLaterPurchase) {
    mjesec();
    ASSERT_FALSE(dokumentKrozFormu("Primke", "Primke", dan5, {{kvasac, "0,00", 5}}).isEmpty())
        << seam.lastText().toStdString();
    ASSERT_FALSE(dokumentKrozFormu("Primke", "Primke", dan5.addDays(3), {{kvasac, "3,00", 5}}).isEmpty())
        << seam.lastText().toStdString();
    auto* f = forma<goods::planiranje::TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje>(
        "TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje");
    ASSERT_TRUE(f);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Inicijalizirano je 2 od 2 stavki.\r\n\r\n- za proizvod Pecivo ne "
                                "postoji nabavna cijena za repromaterijal Sol"));
    EXPECT_EQ(tekst("SELECT round(s.UlaznaNabavnaCijena::numeric, 4) FROM FakturiranjeStavke s JOIN "
                    "FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID WHERE s.RobaID = " +
                    lit(kruh) + " AND h.DokumentFakturiranjaID = " + lit(zapisnik)),
              "0.4200");
}

// A production clerk who may not write the sales price lists: the run says so once, under the
// price list's own message, and still prices every item of the record.
TEST_F(Analize, APriceListTheClerkMayNotWriteIsToldOnceAndTheItemsAreStillPriced) {
    mjesec();
    const QString login = "pekar_" + QString::number(QCoreApplication::applicationPid());
    // The price list's writes held by its modules' roles alone, as the administrator's rights step
    // leaves them (for this table only, so the suite's other tests keep their writes).
    struct Cjenik {
        Cjenik() {
            testsupport::connOwner().Execute(
                "REVOKE UPDATE ON FakturiranjeProdajniCjenikStavke FROM welmo_program");
        }
        ~Cjenik() {
            testsupport::connOwner().Execute(
                "GRANT UPDATE ON FakturiranjeProdajniCjenikStavke TO welmo_program");
        }
    } cjenik;
    auto pekar = testsupport::vezaNovogKorisnika(login, "Pekar.2026");
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(login, "Proizvodnja", pravo);
    framework::shellHooks().connMain = pekar.get();
    auto* f = forma<goods::planiranje::TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje>(
        "TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje");
    ASSERT_TRUE(f);
    seam.clear();
    f->btnPrikazi->click();
    framework::shellHooks().connMain = veza.get();
    ASSERT_EQ(seam.shown().size(), 2);
    EXPECT_TRUE(seam.shown()[0].text.startsWith(
        QString::fromUtf8("Ažuriranje nabavne cijene u prodajnom cjeniku nije uspjelo!\r\n")))
        << seam.shown()[0].text.toStdString();
    EXPECT_TRUE(seam.shown()[1].text.startsWith("Inicijalizirano je 2 od 2 stavki.\r\n"));
    EXPECT_EQ(tekst("SELECT string_agg(round(s.UlaznaNabavnaCijena::numeric, 4)::text, '; ' ORDER BY "
                    "s.RedniBroj) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = "
                    "s.ZaglavljeID WHERE h.DokumentFakturiranjaID = " +
                    lit(zapisnik)),
              "0.4000; 0.0300");
}

// A baker who enters production documents but may not change them (production's "Pristup",
// "Pregled" and "Dodavanje", without the right to the important master data) opens the settings
// for the first time as he logs in: the form makes his row and keeps his period and his default
// kind; another user's row he does not write.
TEST_F(Analize, ABakerWhoMayOnlyAddSavesHisOwnSettings) {
    const QString login = "pekar_postavke_" + QString::number(QCoreApplication::applicationPid());
    auto pekar = testsupport::vezaNovogKorisnika(login, "Pekar.2026");
    for (const char* pravo : {"Pristup", "Pregled", "Dodavanje"})
        testsupport::dajPravoModulaKorisniku(login, "Proizvodnja", QString::fromLatin1(pravo));
    const QString uid = tekst("SELECT uid FROM sysusers WHERE login = " + lit(login));
    // His own log-in: the main data module on his login, the production settings module on it.
    // The storekeeper's row, as the users window makes it with his login.
    const QString skladistar = tekst("SELECT uid FROM sysusers WHERE login = " + lit(korisnikSkladista()));
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO ProizvodnjaPostavke (UserID) SELECT " + skladistar +
        " WHERE NOT EXISTS (SELECT 1 FROM ProizvodnjaPostavke WHERE UserID = " + skladistar + ")");
    // The storekeeper's log-in and its settings modules set aside while the baker's lasts.
    struct Prijava {
        shell::TdmMain* glavni = shell::dmMain;
        shell::TdmPostavkeModula** moduli[11] = {
            &shell::dmFinancijsko, &shell::dmNeprofitno,   &shell::dmObrtnici,    &shell::dmBlagajna,
            &shell::dmPOSBlagajna, &shell::dmFakturiranje, &shell::dmProizvodnja, &shell::dmNabava,
            &shell::dmSkladisno,   &shell::dmKamate,       &shell::dmPlace};
        shell::TdmPostavkeModula* sacuvani[11] = {};
        Prijava() {
            for (int i = 0; i < 11; ++i) {
                sacuvani[i] = *moduli[i];
                *moduli[i] = nullptr;
            }
        }
        ~Prijava() {
            for (int i = 0; i < 11; ++i)
                *moduli[i] = sacuvani[i];
            shell::dmMain = glavni;
        }
    };
    {
        Prijava sacuvana;
        shell::TdmMain prijava;
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = login;
        p.Password = "Pekar.2026";
        prijava.connMain.Open(p);
        prijava.qUsers.Open();
        ASSERT_TRUE(prijava.qUsers.Locate("name", login));
        ucitajPostavkeProizvodnje();
        seam.clear();
        {
            auto* f = forma<goods::planiranje::TfrmProizvodnjaPostavke>("TfrmProizvodnjaPostavke");
            ASSERT_TRUE(f);
            f->meOdDatuma->SetDate(QDateTime(dan2, QTime(0, 0)));
            f->meDoDatuma->SetDate(QDateTime(dan5, QTime(0, 0)));
            izaberi(f->zadane[4].first, "Izdatnica repromaterijala");
            f->btnPrikazi->click();
            EXPECT_EQ(seam.shown().size(), 0) << seam.lastText().toStdString();
            delete f;
        }
    }
    EXPECT_EQ(tekst("SELECT to_char(KnjizenjeOdDatuma, 'DD') || to_char(KnjizenjeDoDatuma, 'DD') || ' ' || "
                    "(DefaultIzlazniDokumentID = " +
                    lit(izdatnicaP) + ") FROM ProizvodnjaPostavke WHERE UserID = " + uid),
              "0205 true");
    QString poruka;
    try {
        pekar->Execute("UPDATE ProizvodnjaPostavke SET KnjizenjeOdDatuma = NULL WHERE UserID = " +
                       skladistar);
    } catch (const std::exception& e) {
        poruka = ado::messageOf(e);
    }
    EXPECT_TRUE(poruka.contains("drugog korisnika mijenja samo administrator")) << poruka.toStdString();
}

// A mistyped date in the settings is refused by its edit: the form stays open and the period the
// user kept is not wiped.
TEST_F(Analize, AMistypedSettingsDateKeepsTheFormOpenAndThePeriod) {
    auto* p = forma<goods::planiranje::TfrmProizvodnjaPostavke>("TfrmProizvodnjaPostavke");
    ASSERT_TRUE(p);
    const QString prije = tekst("SELECT KnjizenjeOdDatuma::date || ' ' || KnjizenjeDoDatuma::date FROM "
                                "ProizvodnjaPostavke");
    p->meOdDatuma->SetText(QString("31.02.%1.").arg(dan2.year()));
    seam.clear();
    p->btnPrikazi->click();
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_TRUE(seam.lastText().startsWith("Upisani datum je neispravan.")) << seam.lastText().toStdString();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(
        tekst("SELECT KnjizenjeOdDatuma::date || ' ' || KnjizenjeDoDatuma::date FROM ProizvodnjaPostavke"),
        prije);
    // Emptied, the date is no period limit and is stored so.
    p->meOdDatuma->SetDate(QVariant());
    p->btnPrikazi->click();
    EXPECT_EQ(tekst("SELECT (KnjizenjeOdDatuma IS NULL) || ' ' || KnjizenjeDoDatuma::date FROM "
                    "ProizvodnjaPostavke"),
              "true " + QDate(dan2.year(), dan2.month(), dan2.daysInMonth()).toString(Qt::ISODate));
}

// A stored default kind the settings form does not list (the receipt sheets' default of a delivery
// note kind) is shown empty and kept when the clerk confirms another change; a listed one is shown.
TEST_F(Analize, TheSettingsFormKeepsADefaultKindItDoesNotList) {
    auto* p = forma<goods::planiranje::TfrmProizvodnjaPostavke>("TfrmProizvodnjaPostavke");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->zadane[2].second, "DefaultUlazniDokumentID");
    EXPECT_EQ(p->zadane[2].first->Naziv(), "");
    ASSERT_EQ(p->zadane[4].second, "DefaultIzlazniDokumentID");
    EXPECT_EQ(p->zadane[4].first->Naziv(), "Izdatnica repromaterijala");
    p->meDoDatuma->SetDate(QDateTime(dan5, QTime(0, 0)));
    p->btnPrikazi->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(tekst("SELECT to_char(KnjizenjeDoDatuma, 'DD') || ' ' || (DefaultUlazniDokumentID = " +
                    lit(zapisnik) + ") || ' ' || (DefaultIzlazniDokumentID = " + lit(izdatnicaP) +
                    ") FROM ProizvodnjaPostavke"),
              dan5.toString("dd") + " true true");
    // Emptied by the clerk, a listed default is stored empty.
    auto* q = forma<goods::planiranje::TfrmProizvodnjaPostavke>("TfrmProizvodnjaPostavke");
    ASSERT_TRUE(q);
    q->zadane[4].first->leNaziv->setFocus();
    q->zadane[4].first->leNaziv->selectAll();
    QTest::keyClick(q->zadane[4].first->leNaziv, Qt::Key_Backspace);
    q->btnPrikazi->click();
    EXPECT_EQ(tekst("SELECT (DefaultUlazniDokumentID = " + lit(zapisnik) +
                    ") || ' ' || (DefaultIzlazniDokumentID IS NULL) FROM ProizvodnjaPostavke"),
              "true true");
}

// The settings form writes the shared settings row: a window opened afterwards starts from the
// stored period and default kinds at once; "&Odustani" after edits stores nothing.
TEST_F(Analize, StoredSettingsHoldForTheWindowsOpenedAfterThem) {
    const QDate od(dan2.year(), dan2.month(), 3), doDatuma(dan2.year(), dan2.month(), 20);
    auto* p = forma<goods::planiranje::TfrmProizvodnjaPostavke>("TfrmProizvodnjaPostavke");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Datum(p->meOdDatuma), dan2.addDays(-1));
    p->meOdDatuma->SetDate(QDateTime(od, QTime(0, 0)));
    p->meDoDatuma->SetDate(QDateTime(doDatuma, QTime(0, 0)));
    p->btnPrikazi->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(tekst("SELECT to_char(KnjizenjeOdDatuma, 'DD') || to_char(KnjizenjeDoDatuma, 'DD') FROM "
                    "ProizvodnjaPostavke"),
              "0320");
    // The status bar of the production tab reads the same row.
    const shell::TdmMain::Razdoblje r = dm->razdobljeModula("tsProizvodnja");
    EXPECT_EQ(r.od, od.toString("dd.MM.yyyy"));
    EXPECT_EQ(r.doDatuma, doDatuma.toString("dd.MM.yyyy"));
    auto* a = forma<goods::planiranje::TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala>(
        "TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Datum(a->dtpOdDatuma), od);
    EXPECT_EQ(a->Datum(a->dtpDoDatuma), doDatuma);
    auto* k = forma<goods::planiranje::TfrmProizvodnjaIspisKEUB>("TfrmProizvodnjaIspisKEUB");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->leDokumentRazduzenja->Naziv(), "Izdatnica repromaterijala");
    // Edited and left with "&Odustani": the row and the windows keep the stored period.
    auto* q = forma<goods::planiranje::TfrmProizvodnjaPostavke>("TfrmProizvodnjaPostavke");
    ASSERT_TRUE(q);
    q->meOdDatuma->SetDate(QDateTime(dan5, QTime(0, 0)));
    q->btnZatvori->click();
    EXPECT_EQ(tekst("SELECT to_char(KnjizenjeOdDatuma, 'DD') FROM ProizvodnjaPostavke"), "03");
    auto* b = forma<goods::planiranje::TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala>(
        "TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Datum(b->dtpOdDatuma), od);
}

// The clerk's own settings copy their default posting period into production: the status bar and a
// production window opened afterwards take it without a new login.
TEST_F(Analize, TheOwnSettingsDatesCopiedIntoProductionHoldAtOnce) {
    const int g = dan2.year();
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = " +
        rtl::QuotedStr(korisnikSkladista()) +
        " AND NOT EXISTS (SELECT 1 FROM Postavke p WHERE p.UserID = sysusers.uid)");
    {
        testsupport::ScriptedDialogs dijalozi;
        dijalozi.allowUnscriptedNotices(true);
        admin::TfrmPostavkeMoje f(nullptr, *veza);
        f.findChild<QDateEdit*>("DefKnjizenjeOdDatuma")->setDate(QDate(g, 2, 1));
        f.findChild<QDateEdit*>("DefKnjizenjeDoDatuma")->setDate(QDate(g, 2, 28));
        ASSERT_NE(f.findChild<QCheckBox*>("cbDatumiProizvodnjaPostavke"), nullptr);
        f.findChild<QCheckBox*>("cbDatumiProizvodnjaPostavke")->setChecked(true);
        f.findChild<QCheckBox*>("NaloziHUB1")->setChecked(true);
        f.btnPotvrdiClick();
        ASSERT_EQ(f.result(), QDialog::Accepted) << dijalozi.lastText().toStdString();
    }
    EXPECT_EQ(
        tekst("SELECT to_char(KnjizenjeOdDatuma, 'DD.MM.') || to_char(KnjizenjeDoDatuma, 'DD.MM.') FROM "
              "ProizvodnjaPostavke"),
        "01.02.28.02.");
    const shell::TdmMain::Razdoblje r = dm->razdobljeModula("tsProizvodnja");
    EXPECT_EQ(r.od, QDate(g, 2, 1).toString("dd.MM.yyyy"));
    EXPECT_EQ(r.doDatuma, QDate(g, 2, 28).toString("dd.MM.yyyy"));
    auto* a = forma<goods::planiranje::TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala>(
        "TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Datum(a->dtpOdDatuma), QDate(g, 2, 1));
    EXPECT_EQ(a->Datum(a->dtpDoDatuma), QDate(g, 2, 28));
}

// The delivery note is the sale's header in the farm's kind: what the clerk wrote on the sale comes
// along (the note's kind drops the remark), its fiscal identifiers and issue data do not; the
// note gets its own number, the sale's number as its accompanying document and the fiscal rule's
// issue data.
TEST_F(Prirast, TheDeliveryNoteTakesOverTheSalesHeaderButNotItsFiscalData) {
    db().Execute("UPDATE FakturiranjeZaglavlja SET Opis = 'Tovljenici', Napomena = 'Isporuka kamionom', "
                 "BrojPratecegDokumenta = 7, DatumDopreme = '" +
                 dan5.toString(Qt::ISODate) +
                 "', FisJIR = 'b5f1c0de-0000-4000-8000-000000000001', FisZastitniKodIzdavatelja = "
                 "'0123456789abcdef0123456789abcdef', DatumIzdavanja = '" +
                 dan5.toString(Qt::ISODate) + " 08:00' WHERE DokumentFakturiranjaID = " + lit(prodaja));
    db().Execute("UPDATE FakturiranjeDokumenti SET NeInicijalizirajNapomenu = 1 WHERE ID = " +
                 lit(predatnica));
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 1; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Formirani su dokumenti prirasta u proizvodnji");
    EXPECT_EQ(
        tekst("SELECT concat_ws('|', n.Opis, coalesce(n.Napomena, '-'), n.BrojPratecegDokumenta, "
              "to_char(n.DatumDopreme, 'DD.MM.'), n.PoslovniPartnerID = o.PoslovniPartnerID, "
              "n.UlazniDokumentBroj = CAST(o.Broj AS text), n.PoslovnaJedinicaID = " +
              lit(farma) +
              ", coalesce(n.FisJIR, '-'), coalesce(n.FisZastitniKodIzdavatelja, '-'), "
              "n.DatumIzdavanja IS DISTINCT FROM o.DatumIzdavanja) FROM FakturiranjeZaglavlja n JOIN "
              "ProizvodnjaZapisniciIzdatniceVeze v ON v.IzdatnicaID = n.ID JOIN FakturiranjeZaglavlja o ON "
              "o.ID = v.ZapisnikID WHERE n.DokumentFakturiranjaID = " +
              lit(predatnica)),
        "Tovljenici|-|7|" + dan5.toString("dd.MM.") + "|t|t|t|-|-|t");
}

// A remote workstation bound to the second bakery: the unit lists of the bills copy, the consumption
// analysis, the norm correction and the flour book hold that unit alone (the analysis cannot choose
// "Sve"); bound to a shop that is neither a production nor a stock unit, those lists are empty.
TEST_F(Analize, ARemoteWorkstationSeesItsOwnUnitAloneInTheUnitLists) {
    id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Proizvodnja, "
       "Skladisno) "
       "VALUES (" +
       lit(ro) + ", 'Pekara 2', 'P2', 1, 1)");
    id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" + lit(ro) +
       ", 'Prodavaonica', 'PR')");
    const struct {
        const char* klasa;
        QStringList liste;    // the form's unit lists
        bool jedinicaProdaje; // the lists of all units also hold the shop
    } forme[] = {
        {"TfrmPrijenosSastavnicaUDruguPJ", {"lePoslovnaJedinicaNaziv", "leNovaPoslovnaJedinicaNaziv"}, true},
        {"TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala",
         {"lePoslovnaJedinicaRepromaterijalaNaziv", "lePoslovnaJedinicaProizvodnjeNaziv"},
         false},
        {"TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala",
         {"lePoslovnaJedinicaRepromaterijalaNaziv"},
         false},
        {"TfrmProizvodnjaIspisKEUB",
         {"lePoslovnaJedinicaProizvodnje", "lePoslovnaJedinicaRepromaterijala"},
         false},
    };
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
    qputenv("XRDP_SESSION", "1");
    for (const char* jedinica : {"Pekara 2", "Prodavaonica"}) {
        vlasnik.Execute("DELETE FROM RemoteDesktopKlijenti WHERE Naziv = 'PEKARA-2'");
        vlasnik.Execute(
            QString("INSERT INTO RemoteDesktopKlijenti (Naziv, RadnaOrganizacijaID, "
                    "IUDPoslovnaJedinicaID) SELECT 'PEKARA-2', %1, ID FROM "
                    "FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = %1 AND Naziv = '%2'")
                .arg(lit(ro), jedinica));
        qputenv("CLIENTNAME", "PEKARA-2");
        for (const auto& f : forme) {
            QWidget* w = forma<QWidget>(f.klasa);
            ASSERT_TRUE(w) << f.klasa;
            for (const QString& ime : f.liste) {
                auto* c = w->findChild<goods::planiranje::ParOznakeNaziva*>(ime + "Par");
                ASSERT_TRUE(c) << f.klasa << " " << ime.toStdString();
                const QString ocekivano =
                    QString(jedinica) == "Pekara 2" || f.jedinicaProdaje ? QString(jedinica) : QString();
                EXPECT_EQ(c->BrojRedova(), ocekivano.isEmpty() ? 0 : 1)
                    << f.klasa << " " << ime.toStdString() << " " << jedinica;
                EXPECT_EQ(c->Naziv(), ocekivano) << f.klasa << " " << ime.toStdString() << " " << jedinica;
            }
            for (const char* sve :
                 {"rbPoslovnaJedinicaRepromaterijalaSve", "rbPoslovnaJedinicaProizvodnjeSve"})
                if (auto* r = w->findChild<QRadioButton*>(sve)) {
                    EXPECT_FALSE(r->isEnabled()) << sve;
                    EXPECT_FALSE(r->isChecked()) << sve;
                }
        }
    }
    qunsetenv("XRDP_SESSION");
    qunsetenv("CLIENTNAME");
    vlasnik.Execute("DELETE FROM RemoteDesktopKlijenti WHERE Naziv = 'PEKARA-2'");
    // On the workstation itself every unit is listed again.
    auto* p = forma<goods::planiranje::TfrmPrijenosSastavnicaUDruguPJ>("TfrmPrijenosSastavnicaUDruguPJ");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->lePoslovnaJedinicaNaziv->BrojRedova(), 4);
}

// A click on the growth form's bottom panel switches the query display on for one run: the delivery
// notes' source statement and the feed issues' statements go to the clipboard, each said so; the
// next run shows none.
TEST_F(Prirast, TheBottomPanelPutsTheRunsStatementsOnTheClipboardForOneRun) {
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 2; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    seam.clear();
    QTest::mouseClick(f->pnlBottom, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    QApplication::clipboard()->clear();
    f->btnPrikazi->click();
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    ASSERT_GE(poruke.size(), 4) << poruke.join(" | ").toStdString();
    EXPECT_EQ(poruke[1], "SQL.Text je u Clipboardu...");
    EXPECT_TRUE(poruke.contains("qZapisnici.SQL.Text je u Clipboardu..."))
        << poruke.join(" | ").toStdString();
    EXPECT_EQ(poruke.last(), "Formirani su dokumenti prirasta u proizvodnji");
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(stavke(predatnica, "s.UlaznaKolicina"), "t 300.0000");
    seam.clear();
    f->kartice[1].ukljucena->setChecked(false);
    f->btnPrikazi->click();
    poruke.clear();
    for (const auto& p : seam.shown())
        poruke << p.text;
    EXPECT_EQ(poruke, (QStringList{"Nema dokumenata pod zadanim uvjetima.",
                                   "Formirani su dokumenti prirasta u proizvodnji"}));
}

// The progress window is painted during a run, but a timer that comes due meanwhile (another
// window's refresh over the same connection) waits until the run is over.
TEST_F(Analize, ATimerDueDuringARunWaitsForItsEnd) {
    mjesec();
    auto* f = forma<goods::planiranje::TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje>(
        "TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje");
    ASSERT_TRUE(f);
    bool tijekomObrade = false, stigao = false;
    QTimer osvjezavanje;
    osvjezavanje.setSingleShot(true);
    QObject::connect(&osvjezavanje, &QTimer::timeout, f, [&] {
        stigao = true;
        tijekomObrade = ZapisNapretka::otvoren();
    });
    osvjezavanje.start(1);
    QTest::qSleep(5);
    ZapisNapretka prozor;
    f->btnPrikazi->click();
    EXPECT_EQ(prozor.faze.size(), 2);
    EXPECT_FALSE(stigao);
    QTest::qWait(20);
    EXPECT_TRUE(stigao);
    EXPECT_FALSE(tijekomObrade);
}

// The growth run's window tells each stage: the delivery notes are fetched, then formed; the feed
// issues have their own text; the window is gone before the closing message.
TEST_F(Prirast, TheGrowthWindowTellsTheDeliveryNoteAndFeedIssueStages) {
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 2; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    ZapisNapretka prozor;
    f->btnPrikazi->click();
    EXPECT_EQ(prozor.faze,
              (QStringList{"Obračun prirasta|Obrada predatnice - dohvat podataka...",
                           "Obračun prirasta|Obrada dokumenta - formiranje dokumenta...",
                           "Obračun prirasta|Obrada izdatnice...", "Obračun prirasta|Obrada izdatnice..."}));
    EXPECT_FALSE(ZapisNapretka::otvoren());
    EXPECT_EQ(seam.lastText(), "Formirani su dokumenti prirasta u proizvodnji");
}

// Before any stage runs, each ticked stage's missing general setting, unit, chosen kind and period
// are told together and nothing is written; with no stage ticked the run says so.
TEST_F(Prirast, AStageWithoutItsSettingUnitKindOrPeriodIsRefusedWithEveryReason) {
    const QString prije = tekst("SELECT count(*) FROM FakturiranjeZaglavlja");
    const QString razlozi = QString::fromUtf8("Ne možete nastaviti iz ovih razloga:\r\n");
    const struct {
        const char* slucaj;
        int kartica; // -1: no stage ticked
        bool bezJedinice, obrnutiPeriod, jedanBezVrste, bezOpcePostavke;
        const char* poruka;
    } slucajevi[] = {
        {"no unit, period reversed", 0, true, true, false, false,
         "- Nije izabrana poslovna jedinica za predatnicu.\r\n- Neispravno upisani datumi za "
         "predatnicu.\r\n"},
        {"one kind, none chosen", 4, false, false, true, false,
         "- Nije izabran dokument za izdatnicu repromaterijala.\r\n"},
        {"no stage", -1, false, false, false, false, "Niste izabrali niti jednu obradu."},
        // The growth unit left out of the general settings; the stage keeps the unit it was given.
        {"growth unit not set", 2, false, false, false, true,
         "- U Općim postavkama [Obračun prirasta] nije ažurirana poslovna jedinica prirasta.\r\n"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        if (c.bezOpcePostavke)
            testsupport::vlasnikVeze(db()).Execute(
                "UPDATE PostavkeOpce SET RobnoPrirastPoslovnaJedinicaID = NULL");
        auto* f = obracun();
        ASSERT_TRUE(f);
        for (int i = 0; i < 5; ++i)
            f->kartice[i].ukljucena->setChecked(i == c.kartica);
        if (c.kartica >= 0) {
            const auto& k = f->kartice[c.kartica];
            if (c.bezJedinice)
                k.jedinica->Isprazni();
            if (c.obrnutiPeriod) {
                k.od->SetDate(QDateTime(dan2, QTime(0, 0)));
                k.doDatuma->SetDate(QDateTime(dan2.addDays(-1), QTime(0, 0)));
            }
            if (c.jedanBezVrste) {
                k.dokument->Isprazni();
                k.jedan->setChecked(true);
            }
        }
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), (c.kartica >= 0 ? razlozi : QString()) + QString::fromUtf8(c.poruka));
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja"), prije);
    }
}

// The clerk may not write the link that marks a sale as taken: the run tells so under the link's
// own message and leaves no delivery note behind (it would be written again by the next run); with
// the write given back, the next run writes the one note.
TEST_F(Prirast, ADeliveryNoteWhoseLinkFailsIsRemovedAndTheNextRunWritesItOnce) {
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 1; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    {
        // The write taken from every role that gives it to the clerk (the program users' group, or
        // the modules' group roles where the database holds the module rights), given back after.
        struct Veze {
            QString uloge =
                testsupport::connOwner()
                    .ExecuteScalar("SELECT string_agg(DISTINCT quote_ident(r.rolname), ', ') FROM "
                                   "pg_class c, aclexplode(c.relacl) a JOIN pg_roles r ON r.oid = "
                                   "a.grantee WHERE c.oid = "
                                   "'proizvodnjazapisniciizdatniceveze'::regclass AND "
                                   "a.privilege_type = 'INSERT' AND r.rolname <> current_user")
                    .toString();
            Veze() {
                if (!uloge.isEmpty())
                    testsupport::connOwner().Execute(
                        "REVOKE INSERT ON ProizvodnjaZapisniciIzdatniceVeze FROM " + uloge);
            }
            ~Veze() {
                if (!uloge.isEmpty())
                    testsupport::connOwner().Execute("GRANT INSERT ON ProizvodnjaZapisniciIzdatniceVeze TO " +
                                                     uloge);
            }
        } veze;
        seam.clear();
        f->btnPrikazi->click();
    }
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    ASSERT_EQ(poruke.size(), 2) << poruke.join(" | ").toStdString();
    EXPECT_TRUE(poruke[0].startsWith(QString::fromUtf8("Neuspjelo ažuriranje zapisnika!\r\n\r\n")))
        << poruke[0].toStdString();
    EXPECT_EQ(poruke[1], "Formirani su dokumenti prirasta u proizvodnji");
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(predatnica)),
        "0");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Formirani su dokumenti prirasta u proizvodnji");
    EXPECT_EQ(stavke(predatnica, "s.UlaznaKolicina"), "t 300.0000");
    EXPECT_EQ(tekst("SELECT count(*) FROM ProizvodnjaZapisniciIzdatniceVeze v JOIN FakturiranjeZaglavlja n "
                    "ON n.ID = v.IzdatnicaID WHERE n.DokumentFakturiranjaID = " +
                    lit(predatnica)),
              "1");
}

namespace {

// What the progress windows' bars showed as they were painted, as "value/maximum", each change once.
struct IscrtanaTraka : QObject {
    QStringList stanja;
    bool odustani = false; // a cancel button was shown beside the bar
    IscrtanaTraka() { qApp->installEventFilter(this); }
    ~IscrtanaTraka() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            if (auto* b = qobject_cast<QProgressBar*>(o))
                if (auto* p = qobject_cast<framework::TfrmProgress*>(b->window());
                    p && b == p->Progress && b->isVisible()) {
                    odustani = odustani || p->btnOdustani->isVisible();
                    const QString s = QString("%1/%2").arg(b->value()).arg(b->maximum());
                    if (stanja.value(stanja.size() - 1) != s)
                        stanja << s;
                }
        return false;
    }
};

// The delivery-note stage moves its bar over the sales it turns into notes: none of two, then each.
TEST_F(Prirast, TheDeliveryNoteStagesBarCountsItsSources) {
    dokument(staja, prodaja, dan5.addDays(1), "IzlaznaKolicina", {{tele, 150}}, 2);
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 1; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    f->kartice[0].doDatuma->SetDate(QDateTime(dan5.addDays(1), QTime(0, 0)));
    IscrtanaTraka traka;
    f->btnPrikazi->click();
    EXPECT_EQ(traka.stanja, (QStringList{"0/2", "1/2", "2/2"}));
    // The run cannot be stopped half-way: no "&Odustani" that would do nothing.
    EXPECT_FALSE(traka.odustani);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(predatnica)),
        "2");
}

// "Napravi obradu po FIFO metodi" values the feed issue's calves at what their LOT issued first in,
// first out; without it, at the LOT's latest receipt. The fattened calves of LOT L1 in the store:
// 100 kg (2 head) at 3.00 on the 1st, 100 kg (2 head) at 5.00 on the 3rd, 150 kg (3 head) issued on
// the 4th: FIFO 100 x 3.00 + 50 x 5.00 = 550.00 for 150 kg, 3.666667 a kg, 50 kg a head; the latest
// receipt gives 50 kg a head at 5.00. Each run's feed issue takes its 2 head = 100 kg.
TEST_F(Prirast, TheFifoBoxValuesTheFeedIssueAtTheLotsIssuesFirstInFirstOut) {
    const QDate prvi(dan5.year(), dan5.month(), 1);
    lotUSkladistu({{prvi, "3,00", 100, 2}, {prvi.addDays(2), "5,00", 100, 2}, {prvi.addDays(3), "", 150, 3}});
    // A second sale of two calves on the 6th, for the run without the box.
    dokument(staja, prodaja, dan5.addDays(1), "IzlaznaKolicina", {{tele, 300}}, 2);
    db().Execute(
        "UPDATE FakturiranjeStavke s SET IzlazKomada = 2, IzlazniIznos = 1500, UlaznaNabavnaCijena = 3, "
        "PorezNaDodanuVrijednostPosto = 25, PovratnaNaknadaIznos = 0, LOTBroj = 'L1' FROM "
        "FakturiranjeZaglavlja h WHERE h.ID = s.ZaglavljeID AND h.DokumentFakturiranjaID = " +
        lit(prodaja));
    const struct {
        QDate dan;
        bool fifo;
        const char* stavka; // IzlazKomada, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos
    } slucajevi[] = {{dan5, true, "2.0000 100.0000 3.666667 366.6667"},
                     {dan5.addDays(1), false, "2.0000 100.0000 5.000000 500.0000"}};
    for (const auto& s : slucajevi) {
        auto* f = obracun();
        ASSERT_TRUE(f);
        for (int i = 2; i < 5; ++i)
            f->kartice[i].ukljucena->setChecked(false);
        for (int i = 0; i < 2; ++i) {
            f->kartice[i].od->SetDate(QDateTime(s.dan, QTime(0, 0)));
            f->kartice[i].doDatuma->SetDate(QDateTime(s.dan, QTime(0, 0)));
        }
        f->cbIzdatnicaRepromaterijalaObradaPoFIFO->setChecked(s.fifo);
        f->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), "Formirani su dokumenti prirasta u proizvodnji");
        EXPECT_EQ(
            tekst("SELECT concat_ws(' ', s.IzlazKomada, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniIznos) "
                  "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID WHERE "
                  "h.DokumentFakturiranjaID = " +
                  lit(hrana) + " AND h.Datum = '" + s.dan.toString(Qt::ISODate) + "'"),
            s.stavka)
            << (s.fifo ? "FIFO" : "bez FIFO");
        delete f;
    }
}

// A LOT that went out twice before the feed issue is valued at what the two issues cost over what
// they weighed, first in, first out: inputs 100 kg (2 head) at 3.00 and 100 kg (2 head) at 5.00, issues
// of 150 kg (3 head: 100 x 3 + 50 x 5 = 550) and 50 kg (1 head: 50 x 5 = 250). 800 / 200 = 4.00 a kg and
// 200 / 4 = 50 kg a head, so the 2 head of the feed issue are 100 kg at 4.00, not at 3.67 + 5.00.
TEST_F(Prirast, TheFifoPriceOfALotIssuedTwiceIsItsIssuesAverage) {
    const QDate prvi(dan5.year(), dan5.month(), 1);
    lotUSkladistu({{prvi, "3,00", 100, 2},
                   {prvi.addDays(2), "5,00", 100, 2},
                   {prvi.addDays(3), "", 150, 3},
                   {prvi.addDays(4), "", 50, 1}});
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 2; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    for (int i = 0; i < 2; ++i) {
        f->kartice[i].od->SetDate(QDateTime(dan5, QTime(0, 0)));
        f->kartice[i].doDatuma->SetDate(QDateTime(dan5, QTime(0, 0)));
    }
    f->cbIzdatnicaRepromaterijalaObradaPoFIFO->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Formirani su dokumenti prirasta u proizvodnji");
    EXPECT_EQ(stavke(hrana, "s.IzlazKomada, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniIznos"),
              "t 2.0000 100.0000 4.000000 400.0000");
    delete f;
}

// With the query display on and the FIFO box ticked, the LOT's two statements of the first-in-first-out
// valuation go to the clipboard as the issue generator's other LOT statements do, each said so; the
// feed issue is still the one the box gives (150 kg of 3 head out at 3.666667).
TEST_F(Prirast, TheQueryDisplayPutsTheFifoStatementsOnTheClipboard) {
    const QDate prvi(dan5.year(), dan5.month(), 1);
    lotUSkladistu({{prvi, "3,00", 100, 2}, {prvi.addDays(2), "5,00", 100, 2}, {prvi.addDays(3), "", 150, 3}});
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 2; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    for (int i = 0; i < 2; ++i) {
        f->kartice[i].od->SetDate(QDateTime(dan5, QTime(0, 0)));
        f->kartice[i].doDatuma->SetDate(QDateTime(dan5, QTime(0, 0)));
    }
    f->cbIzdatnicaRepromaterijalaObradaPoFIFO->setChecked(true);
    QTest::mouseClick(f->pnlBottom, Qt::LeftButton);
    QStringList upiti;
    const auto veza = QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, f,
                                       [&] { upiti << QApplication::clipboard()->text(); });
    seam.clear();
    f->btnPrikazi->click();
    QObject::disconnect(veza);
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    EXPECT_EQ(poruke.last(), "Formirani su dokumenti prirasta u proizvodnji");
    // The routine's statements: the goods' lines of the LOT, inputs and outputs of the kinds' flags.
    const auto lotUpit = [&](const QString& smjer) {
        return std::count_if(upiti.begin(), upiti.end(), [&](const QString& u) {
            return u.contains(smjer) && u.contains("s.LOTBroj = 'L1'") && u.contains("s.RobaID = ");
        });
    };
    EXPECT_EQ(lotUpit("d.Ulazni = 1"), 1) << upiti.join("\n---\n").toStdString();
    EXPECT_EQ(lotUpit("d.Izlazni = 1"), 1) << upiti.join("\n---\n").toStdString();
    EXPECT_GE(poruke.count("qTemp.SQL.Text je u Clipboardu..."), 2) << poruke.join(" | ").toStdString();
    EXPECT_EQ(stavke(hrana, "s.IzlazKomada, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniIznos"),
              "t 2.0000 100.0000 3.666667 366.6667");
    delete f;
}

// A LOT not yet issued gives first in, first out no price: the feed issue takes the LOT's receipts in the
// store together, at their value over their weight. L1's receipts there: the calves' 100 kg (2 head) at
// 3.00 and the fattened calves' 100 kg (2 head) at 3.00 and 100 kg (2 head) at 5.00, so 300 kg for 6 head
// (50 kg a head) worth 1,100.00, 3.666667 a kg; not the 11.00 of the three prices added.
TEST_F(Prirast, AFifoLotNotYetIssuedTakesItsReceiptsAveragePrice) {
    const QDate prvi(dan5.year(), dan5.month(), 1);
    lotUSkladistu({{prvi, "3,00", 100, 2}, {prvi.addDays(2), "5,00", 100, 2}});
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 2; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    f->cbIzdatnicaRepromaterijalaObradaPoFIFO->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Formirani su dokumenti prirasta u proizvodnji");
    EXPECT_EQ(stavke(hrana, "s.IzlazKomada, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniIznos"),
              "t 2.0000 100.0000 3.666667 366.6667");
    delete f;
}

// A LOT whose issues took nothing out of it for good (here one issue line of no weight) has no weight per
// head to give: the feed issue takes the LOT's receipts in the store together, as for a LOT not yet
// issued (300 kg for 6 head worth 1,100.00: 50 kg a head at 3.666667), not 0 kg for its 2 head.
TEST_F(Prirast, AFifoLotThatLostNothingTakesItsReceipts) {
    const QDate prvi(dan5.year(), dan5.month(), 1);
    lotUSkladistu({{prvi, "3,00", 100, 2}, {prvi.addDays(2), "5,00", 100, 2}, {prvi.addDays(3), "", 0, 0}});
    auto* f = obracun();
    ASSERT_TRUE(f);
    for (int i = 2; i < 5; ++i)
        f->kartice[i].ukljucena->setChecked(false);
    f->cbIzdatnicaRepromaterijalaObradaPoFIFO->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Formirani su dokumenti prirasta u proizvodnji");
    EXPECT_EQ(stavke(hrana, "s.IzlazKomada, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniIznos"),
              "t 2.0000 100.0000 3.666667 366.6667");
    delete f;
}

// The consumption report's bar: its maximum the rows, one step at each raw material (Brašno with two
// products, then Kvasac: 3 rows, 2 steps; the bar is first painted at the first step).
TEST_F(Analize, TheConsumptionReportsBarStepsAtEachRawMaterial) {
    mjesec();
    auto* f = forma<goods::planiranje::TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala>(
        "TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala");
    ASSERT_TRUE(f);
    f->dtpOdDatuma->SetDate(QDateTime(dan2.addDays(-1), QTime(0, 0)));
    f->dtpDoDatuma->SetDate(QDateTime(dan5, QTime(0, 0)));
    IscrtanaTraka traka;
    f->btnPrikazi->click();
    EXPECT_EQ(traka.stanja, (QStringList{"1/3", "2/3"})) << seam.lastText().toStdString();
}

// Day by day the bar steps at each new day, not at each raw material of the day.
TEST(AnalizaRazduzenja, TheBarStepsAtEachRawMaterialOrEachDay) {
    const QDate d1(2026, 3, 2), d2(2026, 3, 3);
    const auto red = [](const QDate& dan, const char* sastavnica) {
        goods::planiranje::RedAnalize r;
        r.datum = dan;
        r.sastavnica = sastavnica;
        r.proizvod = "Kruh";
        r.proizvedeno = 10;
        r.normativ = 0.6;
        return r;
    };
    const struct {
        bool poDanima;
        QList<goods::planiranje::RedAnalize> redovi;
        int koraka;
    } slucajevi[] = {
        {false, {red({}, "Brasno"), red({}, "Brasno"), red({}, "Kvasac")}, 2},
        {true, {red(d1, "Brasno"), red(d1, "Kvasac"), red(d2, "Brasno")}, 2},
        {true, {red(d1, "Brasno"), red(d2, "Brasno"), red(d2, "Kvasac"), red(d2, "Sol")}, 2},
        {false, {}, 0},
    };
    for (const auto& s : slucajevi) {
        goods::planiranje::ZahtjevAnalize z;
        z.poDanima = s.poDanima;
        int koraka = 0;
        goods::planiranje::IspisiAnalizuRazduzenja(
            s.redovi, z, [](const QString&) {}, [&] { ++koraka; });
        EXPECT_EQ(koraka, s.koraka) << s.redovi.size();
    }
}

// A component query that fails on a table it does not join tells to check the unit's sales flags
// (naming the unit where the caller names one); other failures only their error.
TEST(ZaduzenjeIzSastavnica, AFailedComponentQueryHintsAtTheUnitsSalesFlagsWhereTheyApply) {
    const struct {
        const char *greska, *pj, *poruka;
    } slucajevi[] = {
        {"missing FROM-clause entry for table \"pj\"", "",
         "Neuspjelo otvaranje qSastavnice.\r\nmissing FROM-clause entry for table \"pj\"\r\n* Provjerite da "
         "li je PJ označena kao Prodaja i PoCijeniSaPDVom.\r\n"},
        {"missing FROM-clause entry for table \"pj\"", "{1}",
         "Neuspjelo otvaranje qSastavnice.\r\nmissing FROM-clause entry for table \"pj\"\r\n* Provjerite da "
         "li je PJ.ID: {1} označena kao Prodaja i PoCijeniSaPDVom.\r\n"},
        {"Upit koristi tablicu \"pj\" koja u njemu nije navedena.", "{1}",
         "Neuspjelo otvaranje qSastavnice.\r\nUpit koristi tablicu \"pj\" koja u njemu nije navedena.\r\n* "
         "Provjerite da li je PJ.ID: {1} označena kao Prodaja i PoCijeniSaPDVom.\r\n"},
        {"permission denied for table fakturiranjeroba", "",
         "Neuspjelo otvaranje qSastavnice.\r\npermission denied for table fakturiranjeroba\r\n"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(goods::proizvodnja::GeneriranjeZaduzenjaIzSastavnica::PorukaSastavnica(
                      QString::fromUtf8(s.greska), QString::fromUtf8(s.pj)),
                  QString::fromUtf8(s.poruka));
}

// The production ribbon's buttons open the kind the clerk's settings name, as the settings form
// stored it a moment ago: another issue kind chosen, then none (the button's own kind again).
TEST_F(Analize, TheRibbonsDefaultKindFollowsTheSettingsFormAtOnce) {
    const QString klasa = tekst("SELECT KlasaID FROM FakturiranjeDokumenti WHERE ID = " + lit(izdatnicaP));
    id("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Izlazni) VALUES ('Izdatnica pogona', "
       "'IZP', " +
       lit(klasa) + ", 1)");
    const auto vrsta = [&] {
        return goods::proizvodnja::TfrmProizvodnjaKnjizenje::VrstaIzPostavki(
            *veza, "ProizvodnjaPostavke.DefaultIzlazniDokument");
    };
    EXPECT_EQ(vrsta(), "Izdatnica repromaterijala");
    const struct {
        const char* upisano; // typed into "Izdatnice reprom. proiz.:", empty: cleared
        const char* vrsta;
    } slucajevi[] = {{"Izdatnica p", "Izdatnica pogona"}, {"", ""}};
    for (const auto& s : slucajevi) {
        auto* p = forma<goods::planiranje::TfrmProizvodnjaPostavke>("TfrmProizvodnjaPostavke");
        ASSERT_TRUE(p);
        ASSERT_EQ(p->zadane[4].second, "DefaultIzlazniDokumentID");
        QLineEdit* e = p->zadane[4].first->leNaziv;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, s.upisano);
        p->btnPrikazi->click();
        EXPECT_EQ(vrsta(), s.vrsta) << s.upisano;
    }
}

// The six document kinds of the consumption analysis are open to choose only under "Izabrani:".
TEST_F(Analize, TheConsumptionAnalysisOpensItsDocumentKindsUnderIzabrani) {
    auto* f = forma<goods::planiranje::TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala>(
        "TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala");
    ASSERT_TRUE(f);
    auto* otpad = f->findChild<QCheckBox*>("cbReproDokumentOtpadPripreme");
    ASSERT_TRUE(otpad);
    EXPECT_EQ(otpad->text(), "Otpad pripreme");
    EXPECT_TRUE(f->rbDokumentiRepromaterijalaSvi->isChecked());
    EXPECT_FALSE(otpad->isEnabled());
    f->rbDokumentiRepromaterijalaIzabrani->click();
    EXPECT_TRUE(otpad->isEnabled());
    f->rbDokumentiRepromaterijalaSvi->click();
    EXPECT_FALSE(otpad->isEnabled());
}

// The growth window holds its five stages on tabs, the first shown, and the FIFO option on the
// last, so that the whole window and its buttons fit the screen.
TEST_F(Prirast, TheGrowthWindowShowsItsStagesOnTabs) {
    auto* f = obracun();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->PageControl1->count(), 5);
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    const QStringList kartice{"&Predatnice", "&Izdatnice", "Izdatnice prirasta", "Primke prirasta",
                              "Izdatnica repromaterijala"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f->PageControl1->tabText(i), kartice[i]);
        EXPECT_TRUE(f->PageControl1->widget(i)->isAncestorOf(f->kartice[i].ukljucena)) << i;
    }
    EXPECT_TRUE(f->PageControl1->widget(4)->isAncestorOf(f->cbIzdatnicaRepromaterijalaObradaPoFIFO));
    EXPECT_FALSE(f->PageControl1->isAncestorOf(f->btnPrikazi));
}

} // namespace
