// Production as a program user with the production rights: a table with three levels of bills of
// materials (a semi-product whose own component has a bill) costed against a hand-worked table, a
// circle refused by the bill editor, by the database and by the costing, and a production receipt
// entered on the production window, priced by its bill and closed with its price chain, beside an
// issue note costed from the unit's production receipts. Every figure is worked by hand.
#include "funkcije/Upiti.h"
#include "goods/nabava/TfrmNabavaKnjizenjeTroskovi.h"
#include "goods/proizvodnja/CijeneStavkePredatnice.h"
#include "goods/proizvodnja/GeneriranjeZaduzenjaIzSastavnica.h"
#include "goods/proizvodnja/IspisDokumentaProizvodnje.h"
#include "goods/proizvodnja/IzdatniceIzSastavnica.h"
#include "goods/proizvodnja/KalkulacijaSastavnice.h"
#include "goods/proizvodnja/LanacStavkeNarudzbenice.h"
#include "goods/proizvodnja/Modul.h"
#include "goods/proizvodnja/PravilaNarudzbeniceProizvodnji.h"
#include "goods/proizvodnja/TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica.h"
#include "goods/proizvodnja/TfrmProizvodnjaIspisSastavniceProizvodnje.h"
#include "goods/proizvodnja/TfrmProizvodnjaKnjizenje.h"
#include "goods/proizvodnja/TfrmProizvodnjaNarudzbeniceProizvodnji.h"
#include "goods/proizvodnja/TfrmProizvodnjaObradaTemeljemSastavnica.h"
#include "goods/proizvodnja/TfrmProizvodnjaSastavniceProizvodnje.h"
#include "goods/proizvodnja/TfrmProizvodnjaSastavniceProizvodnjeFilter.h"
#include "goods/proizvodnja/tests/UnosSastavnice.h"
#include "goods/skladiste/IspisSkladisnogDokumenta.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "ledger/automatsko/Modul.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "shell/ConstantValues.h"
#include "shell/dmMain.h"

#include "framework/StatusKnjizenja.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookupForm.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "goods/skladiste/GrupaNovogDokumenta.h"
#include "goods/skladiste/TfrmProizvodnjaGeneriranjeInternePrimke.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenjePerioda.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUuid>
#include <functional>

namespace {

// The euro's rate in force from 2023 on (the shipped euro's or the suite's own), its currency.
const char* const kEuroTecaj =
    "SELECT t.ValutaID FROM ValuteTecajevi t JOIN Valute v ON v.ID = t.ValutaID WHERE "
    "v.TroslovnaOznaka = 'EUR' AND t.OdDatuma = '2023-01-01' AND t.DoDatuma = "
    "'2099-12-31' LIMIT 1";

using goods::proizvodnja::Kalkulacija;
using goods::proizvodnja::KalkulacijaSastavnice;
using goods::proizvodnja::TfrmProizvodnjaKnjizenje;
using goods::proizvodnja::TfrmProizvodnjaSastavniceProizvodnje;

// With WELMO_SCREENSHOT_DIR set, the window as it stands is saved there.
void slika(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.resize(1400, 900);
    QApplication::processEvents();
    w.grab().save(dir + "/" + ime);
}

class Proizvodnja : public SkladisniDokumentFixture {
protected:
    // A table: a top (Stol) of a board (Ploča, a semi-product) and four legs (Noga, a semi-product
    // whose slat, Letva, has a bill of its own), screws, lacquer and wood (Daska).
    QMap<QString, QString> r; // goods by name
    QString pjProizvodnja, prijemniProizvodnje, izdatniceProizvodnje, sastavnicaLetve;

    QString roba(const QString& naziv, const QString& zastavica, double marza = 0) {
        const QString id = skladisniId(QString("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, "
                                               "PorezNaDodanuVrijednostID, %1, VeleprodajnaMarza) "
                                               "VALUES (%2, %3, %4, 1, %5)")
                                           .arg(zastavica, rtl::QuotedStr(naziv),
                                                rtl::QuotedStr(QString::number(200 + r.size())), lit(pdv))
                                           .arg(marza));
        r[naziv] = id;
        return id;
    }
    // A bill of the product in the production unit (or the one given) from the date, its components
    // in line order, entered in the bill-of-materials editor; its ID (braced upper case).
    QString sastavnica(const QString& proizvod, const QString& od, double baza,
                       const QList<std::pair<QString, double>>& komponente, const QString& jedinica = {}) {
        return sastavnicetest::UnosSastavnice(seam).nova(jedinica.isEmpty() ? pjProizvodnja : jedinica,
                                                         r[proizvod], QDate::fromString(od, Qt::ISODate),
                                                         baza, poRobi(komponente));
    }
    // Components added in the editor to the bill with that ID, after its own.
    void komponente(const QString& sastavnicaID, const QList<std::pair<QString, double>>& komponente) {
        sastavnicetest::UnosSastavnice(seam).dodajNa(sastavnicaID, poRobi(komponente));
    }
    // Components by the goods' names as the goods' IDs.
    sastavnicetest::Komponente poRobi(const QList<std::pair<QString, double>>& komponente) {
        sastavnicetest::Komponente k;
        for (const auto& [naziv, kolicina] : komponente)
            k.append({r[naziv], kolicina});
        return k;
    }
    // A receipt ("Primke") of one item dated so, at the price without VAT.
    void primka(const QString& datum, int broj, const QString& naziv, double cijena) {
        const QString z =
            skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                        "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                        lit(ro) + ", " + lit(pj) + ", " + lit(primke) + ", '" + datum + "', " +
                        QString::number(broj) + ")");
        db().Execute(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, UlaznaCijena, "
                    "UlaznaCijenaBezPDVa, UlaznaNabavnaCijena) VALUES (%1, %2, 10, %3, %3, %3)")
                .arg(lit(z), lit(r[naziv]))
                .arg(cijena));
    }

    // A document class as the initial data ship it.
    static QString klasaIzPocetnihPodataka(const QString& naziv) {
        return isporuceniId("FakturiranjeKlaseDokumenata", "Naziv = " + rtl::QuotedStr(naziv));
    }

    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
        vlasnik.Execute(
            "DELETE FROM ProizvodnjaSastavniceStavke; DELETE FROM ProizvodnjaSastavniceZaglavlja; "
            "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM "
            "FakturiranjeProdajniCjenikZaglavlja; DELETE FROM ProizvodnjaPostavke");
        // The production rights of the program user, as the administrator gives them.
        const QString uid =
            tekst("SELECT uid FROM sysusers WHERE name = " + rtl::QuotedStr(korisnikSkladista()));
        vlasnik.Execute(
            "INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Proizvodnja', 'Proizvodnja' WHERE NOT "
            "EXISTS (SELECT 1 FROM Moduli WHERE Naziv = 'Proizvodnja')");
        vlasnik.Execute(
            "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje) "
            "SELECT " +
            uid + ", ID, 1, 1, 1, 1, 1 FROM Moduli WHERE Naziv = 'Proizvodnja'");
        dm->qPravaModuli.Requery();
        pjProizvodnja =
            skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                        "Proizvodnja) VALUES (" +
                        lit(ro) + ", 'Pogon', 'PG', 1)");
        db().Execute("UPDATE RadneOrganizacije SET ProizvodnjaDefaultPoslovnaJedinicaID = " +
                     lit(pjProizvodnja) + " WHERE ID = " + lit(ro));
        // The shipped production receipt note and raw-material issue note.
        prijemniProizvodnje =
            isporucenaVrsta("Prijemni list proizvodnje", "PLP", "Prijemni listovi proizvodnje");
        izdatniceProizvodnje =
            isporucenaVrsta("Izdatnice reporomaterijala proizvodnje", "IRM", "Izdatnice proizvodnje");
        db().Execute(QString("INSERT INTO ProizvodnjaPostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) "
                             "SELECT uid, '%1-01-01', '%1-12-31' FROM sysusers WHERE login = %2")
                         .arg(QDate::currentDate().year())
                         .arg(rtl::QuotedStr(korisnikSkladista())));

        // The euro is the home currency from 2023 on: the shipped euro and its period.
        ASSERT_FALSE(tekst(kEuroTecaj).isEmpty()) << "the initial data hold no euro period from 2023";
        roba("Stol", "Proizvod", 20);
        for (const char* p : {"Ploča", "Noga", "Letva"})
            roba(QString::fromUtf8(p), "Poluproizvod");
        for (const char* p : {"Daska", "Vijak", "Lak"})
            roba(QString::fromUtf8(p), "Repromaterijal");
        sastavnica("Stol", "2024-01-01", 1, {{"Ploča", 1}, {"Noga", 4}, {"Vijak", 8}});
        // The board's older bill is not in force any more, its newer one not yet.
        sastavnica(QString::fromUtf8("Ploča"), "2023-01-01", 1, {{"Daska", 5}});
        sastavnica(QString::fromUtf8("Ploča"), "2024-02-01", 2, {{"Daska", 3}, {"Lak", 0.5}});
        sastavnica(QString::fromUtf8("Ploča"), "2099-01-01", 1, {{"Daska", 9}});
        sastavnica("Noga", "2024-01-01", 1, {{"Letva", 0.8}, {"Vijak", 2}, {"Lak", 0.1}});
        sastavnicaLetve = sastavnica("Letva", "2024-01-01", 10, {{"Daska", 4}});
        // Wood: the newest receipt date counts, and on it the highest price (12,50, not 12,00 nor the older
        // 10,00).
        primka("2024-01-10", 1, "Daska", 10);
        primka("2024-03-01", 2, "Daska", 12);
        primka("2024-03-01", 3, "Daska", 12.5);
        primka("2024-02-01", 4, "Vijak", 0.35);
        primka("2024-02-01", 5, "Lak", 8);
    }
    void TearDown() override {
        urednik.reset();
        SkladisniDokumentFixture::TearDown();
    }

    std::unique_ptr<TfrmProizvodnjaSastavniceProizvodnje> urednik;
    // The production window as the ribbon opens it, the active one.
    void naProizvodnji() {
        goods::proizvodnja::registriraj(framework::FormRegistry::instance());
        framework::FormArgs args;
        args.Modul = "Proizvodnja";
        forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
            framework::FormRegistry::instance().create("TfrmProizvodnjaKnjizenje", nullptr, args));
        ASSERT_TRUE(forma);
        forma->show();
        QApplication::setActiveWindow(forma);
    }
    // The names the item's goods list offers, in its order, each once.
    QString ponudjenaRoba() {
        ado::TDataSet* robe = forma->leRobaNaziv->LookupDataSet;
        if (!robe->Active())
            robe->Open();
        QStringList n;
        for (robe->First(); !robe->Eof(); robe->Next())
            n << robe->FieldByName("Naziv").AsString();
        n.removeDuplicates(); // the earlier tests' goods of the same names stay in the database
        return n.join(",");
    }
};

TEST_F(Proizvodnja, AThreeLevelBillIsCostedByItsSemiProductsOwnBillsInOneWalk) {
    // By hand, for one table on 1 June 2024 (bills per one unit: the board's of base 2 halved, the
    // slat's of base 10 divided by ten):
    //   Ploča 1 × (Daska 1,5 × 12,50 = 18,75 + Lak 0,25 × 8 = 2,00)            = 20,75
    //   Noga 4 × (Letva 0,8 → 3,2 slats × (Daska 0,4 → 1,28 × 12,50 = 16,00)
    //             + Vijak 8 × 0,35 = 2,80 + Lak 0,4 × 8 = 3,20)                 = 22,00
    //   Vijak 8 × 0,35                                                         =  2,80
    //   the table                                                              = 45,55
    struct Red {
        int razina;
        const char* naziv;
        double kolicina;
        const char* cijena;
        const char* iznos;
        bool sklop;
    };
    const Red ocekivano[] = {
        {1, "Ploča", 1, "20.7500", "20.7500", true},  {2, "Daska", 1.5, "12.5000", "18.7500", false},
        {2, "Lak", 0.25, "8.0000", "2.0000", false},  {1, "Noga", 4, "5.5000", "22.0000", true},
        {2, "Letva", 3.2, "5.0000", "16.0000", true}, {3, "Daska", 1.28, "12.5000", "16.0000", false},
        {2, "Vijak", 8, "0.3500", "2.8000", false},   {2, "Lak", 0.4, "8.0000", "3.2000", false},
        {1, "Vijak", 8, "0.3500", "2.8000", false},
    };
    const KalkulacijaSastavnice kalk(*veza);
    const Kalkulacija k = kalk.Izracunaj(r["Stol"], QDate(2024, 6, 1), pjProizvodnja);
    ASSERT_TRUE(k.greska.isEmpty()) << k.greska.toStdString();
    ASSERT_EQ(k.redovi.size(), static_cast<int>(std::size(ocekivano)));
    for (int i = 0; i < k.redovi.size(); ++i) {
        const auto& red = k.redovi[i];
        const Red& o = ocekivano[i];
        EXPECT_EQ(red.razina, o.razina) << i;
        EXPECT_EQ(red.naziv, QString::fromUtf8(o.naziv)) << i;
        EXPECT_DOUBLE_EQ(red.kolicina, o.kolicina) << i;
        EXPECT_EQ(red.cijena.toSqlString().toStdString(), o.cijena) << i;
        EXPECT_EQ(red.iznos.toSqlString().toStdString(), o.iznos) << i;
        EXPECT_EQ(red.sklop, o.sklop) << i;
    }
    EXPECT_EQ(k.ukupno.toSqlString(), "45.5500");
    EXPECT_EQ(k.dubina, 3);
    // Two tables need twice of everything; on 15 January the board's older bill is in force (Daska 5 at
    // the newest receipt's 12,50, whatever the receipt's date: 62,50 + 22,00 + 2,80).
    EXPECT_EQ(kalk.Izracunaj(r["Stol"], QDate(2024, 6, 1), pjProizvodnja, 2).ukupno.toSqlString(), "91.1000");
    EXPECT_EQ(kalk.Izracunaj(r["Stol"], QDate(2024, 1, 15), pjProizvodnja).ukupno.toSqlString(), "87.3000");
    // A product without a bill in force costs nothing.
    EXPECT_FALSE(kalk.Izracunaj(r["Stol"], QDate(2023, 12, 31)).imaSastavnicu);
    EXPECT_EQ(kalk.CijenaProizvoda(r["Daska"], QDate(2024, 6, 1)).toSqlString(), "0.0000");
}

TEST_F(Proizvodnja, ACircleIsRefusedByTheBillEditorByTheDatabaseAndByTheCosting) {
    seam.allowUnscriptedNotices(true);
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    urednik.reset(qobject_cast<TfrmProizvodnjaSastavniceProizvodnje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaSastavniceProizvodnje", nullptr, args)));
    ASSERT_TRUE(urednik);
    urednik->show();
    ASSERT_TRUE(urednik->qZaglavlja->Locate("ID", sastavnicaLetve));
    const int prije = db().ExecuteScalar("SELECT count(*) FROM ProizvodnjaSastavniceStavke").toInt();
    const auto dodaj = [&](const QString& komponenta) {
        framework::Guard([&] {
            urednik->btnStavkeClick();
            urednik->qStavke->Append();
            urednik->qStavke->FieldByName("RobaID").SetValue(komponenta);
            urednik->qStavke->FieldByName("Kolicina").SetAsFloat(1);
            urednik->qStavke->Post();
        });
        framework::Guard([&] {
            if (ado::InEditModes(urednik->qStavke->State()))
                urednik->qStavke->Cancel();
        });
    };
    // The slat in its own bill, and the leg, whose bill holds the slat.
    dodaj(r["Letva"]);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Sastavnica i proizvod ne mogu biti ista roba."));
    dodaj(r["Noga"]);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Sastavnica ne smije biti kružna: Letva → Noga → Letva."));
    // The table is three levels up: Letva → Stol → Noga → Letva.
    dodaj(r["Stol"]);
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Sastavnica ne smije biti kružna: Letva → Stol → Noga → Letva."));
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM ProizvodnjaSastavniceStavke").toInt(), prije);
    // An allowed component is saved and the totals follow: for the base of 10 slats wood 4 × 12,50 = 50,00
    // and now lacquer 1 × 8,00.
    dodaj(r["Lak"]);
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM ProizvodnjaSastavniceStavke").toInt(), prije + 1);
    EXPECT_TRUE(urednik->lblUkupno->text().startsWith(QString::fromUtf8("Ukupno: 58,00")))
        << urednik->lblUkupno->text().toStdString();
    slika(*urednik, "proizvodnja-sastavnica-stavke.png");

    // The product filter: a name fragment keeps the leg's bill; a "%" is plain text and keeps none.
    const auto filtriraj = [&](const QString& naziv) {
        goods::proizvodnja::TfrmProizvodnjaSastavniceProizvodnjeFilter f(urednik.get(), *veza,
                                                                         *urednik->qZaglavlja);
        f.edtNaziv->setText(naziv);
        f.btnFiltrirajClick();
        QStringList n;
        for (urednik->qZaglavlja->First(); !urednik->qZaglavlja->Eof(); urednik->qZaglavlja->Next())
            n << urednik->qZaglavlja->FieldByName("Proizvod").AsString();
        return n.join(",");
    };
    framework::Guard([&] { urednik->btnZaglavljaClick(); });
    EXPECT_EQ(filtriraj("OG"), "Noga");
    EXPECT_EQ(filtriraj("%"), "");
    EXPECT_EQ(filtriraj({}).count(QString::fromUtf8("Ploča")), 3);

    // A program that writes past the editor meets the database's own refusal.
    try {
        veza->Execute("INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RobaID, Kolicina) VALUES (" +
                      lit(sastavnicaLetve) + ", " + lit(r["Noga"]) + ", 1)");
        ADD_FAILURE() << "the circle was written";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8("Letva → Noga → Letva")))
            << e.what();
    }
    // A circle that stands from before the guard (the owner lifts it, as a restore of old data would):
    // the costing names it and gives no cost.
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
    vlasnik.Execute(
        "ALTER TABLE ProizvodnjaSastavniceStavke DISABLE TRIGGER trgProizvodnjaSastavniceStavkeKrug");
    vlasnik.Execute("INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RobaID, Kolicina) VALUES (" +
                    lit(sastavnicaLetve) + ", " + lit(r["Noga"]) + ", 1)");
    vlasnik.Execute(
        "ALTER TABLE ProizvodnjaSastavniceStavke ENABLE TRIGGER trgProizvodnjaSastavniceStavkeKrug");
    const Kalkulacija k = KalkulacijaSastavnice(*veza).Izracunaj(r["Stol"], QDate(2024, 6, 1), pjProizvodnja);
    EXPECT_EQ(k.greska, QString::fromUtf8("Sastavnica ne smije biti kružna: Stol → Noga → Letva → Noga."));
    EXPECT_TRUE(k.redovi.isEmpty());
    EXPECT_THROW(KalkulacijaSastavnice(*veza).CijenaProizvoda(r["Stol"], QDate(2024, 6, 1)),
                 std::runtime_error);
}

// The bill editor opened from the ribbon on the table's bill of 1.1.2024, its items page shown.
class ProizvodnjaUrednik : public Proizvodnja {
protected:
    QString sastavnicaStola;
    void SetUp() override {
        Proizvodnja::SetUp();
        sastavnicaStola =
            tekst("SELECT '{' || upper(ID::text) || '}' FROM ProizvodnjaSastavniceZaglavlja WHERE "
                  "ProizvodID = " +
                  lit(r["Stol"]));
    }
    // The editor opened on the data the test has made.
    void otvori() {
        goods::proizvodnja::registriraj(framework::FormRegistry::instance());
        framework::FormArgs args;
        args.Modul = "Proizvodnja";
        urednik.reset(
            qobject_cast<TfrmProizvodnjaSastavniceProizvodnje*>(framework::FormRegistry::instance().create(
                "TfrmProizvodnjaSastavniceProizvodnje", nullptr, args)));
        ASSERT_TRUE(urednik);
        urednik->show();
        QApplication::setActiveWindow(urednik.get());
    }
    void naStavke() {
        otvori();
        ASSERT_TRUE(urednik->qZaglavlja->Locate("ID", sastavnicaStola));
        framework::Guard([&] { urednik->btnStavkeClick(); });
    }
    // The items as the grid shows them: name / sales price / sales amount (and purchase price).
    QString stavke(bool nabavna = false) {
        QStringList n;
        ado::TDataSet* q = urednik->qStavke;
        for (q->First(); !q->Eof(); q->Next())
            n << q->FieldByName("Roba").AsString() + "/" +
                     (nabavna ? q->FieldByName("NabavnaCijena").AsCurrency().toSqlString() + "/"
                              : QString()) +
                     q->FieldByName("ProdajnaCijena").AsCurrency().toSqlString() + "/" +
                     q->FieldByName("ProdajniIznos").AsCurrency().toSqlString();
        return n.join(" | ");
    }
};

TEST_F(ProizvodnjaUrednik, TheComponentsShowTheirSalesPricesFromTheUnitsValidListElseTheRegister) {
    seam.allowUnscriptedNotices(true);
    // The plant's valid list in euro: the board at 25,00 in an older line and 30,00 in its newest; the
    // warehouse's list sells legs at 99,00 and a list no longer valid the screws at 7,00. The screws have
    // a register price of 0,50; the legs none.
    const QString euro = tekst(kEuroTecaj);
    const auto cjenik = [&](const QString& jedinica, int vazeci) {
        return skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                           "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES (" +
                           lit(ro) + ", " + lit(jedinica) + ", " + lit(euro) + ", '2024-01-01', " +
                           QString::number(vazeci) + ")");
    };
    const auto stavka = [&](const QString& c, int rb, const char* roba, const char* cijena) {
        db().Execute(QString("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                             "CijenaSPDV) VALUES (%1, %2, %3, %4)")
                         .arg(lit(c))
                         .arg(rb)
                         .arg(lit(r[QString::fromUtf8(roba)]), cijena));
    };
    const QString pogon = cjenik(pjProizvodnja, 1);
    stavka(pogon, 1, "Ploča", "25");
    stavka(pogon, 2, "Ploča", "30");
    stavka(cjenik(pj, 1), 1, "Noga", "99");
    stavka(cjenik(pjProizvodnja, 0), 1, "Vijak", "7");
    db().Execute("UPDATE FakturiranjeRoba SET CijenaSPDVEuro = 0.5 WHERE ID = " + lit(r["Vijak"]));
    naStavke();
    // By hand: 1 board × 30,00; 4 legs × 0; 8 screws × 0,50 = 4,00; in all 34,00.
    EXPECT_EQ(stavke().toStdString(), "Ploča/30.0000/30.0000 | Noga/0.0000/0.0000 | Vijak/0.5000/4.0000");
    EXPECT_EQ(urednik->UkupanProdajniIznos.toSqlString(), "34.0000");
    // The cost on the bill's own date (the board's older bill: 62,50 + 22,00 + 2,80) and the sales total.
    EXPECT_TRUE(urednik->lblUkupno->text().startsWith(QString::fromUtf8("Ukupno: 87,30 / 34,00")))
        << urednik->lblUkupno->text().toStdString();
    // A screw amount that falls on a half cent: 1,5 × 2,333 = 3,4995, shown as 3,50.
    db().Execute("UPDATE FakturiranjeRoba SET CijenaSPDVEuro = 2.333 WHERE ID = " + lit(r["Vijak"]));
    db().Execute("UPDATE ProizvodnjaSastavniceStavke SET Kolicina = 1.5 WHERE RobaID = " + lit(r["Vijak"]) +
                 " AND ZaglavljeID = " + lit(sastavnicaStola));
    urednik->Preracunaj();
    EXPECT_TRUE(stavke().endsWith(QString::fromUtf8("Vijak/2.3330/3.5000"))) << stavke().toStdString();
    EXPECT_EQ(urednik->UkupanProdajniIznos.toSqlString(), "33.5000");
    for (const char* stupac : {"ProdajnaCijena", "ProdajniIznos"})
        EXPECT_TRUE(urednik->qStavke->FieldByName(stupac).ReadOnly()) << stupac;
}

TEST_F(ProizvodnjaUrednik, F8InTheComponentColumnPicksTheGoodsBeginningWithTheTypedText) {
    seam.allowUnscriptedNotices(true);
    // The plant received a glaze at 7,60 itself; the costing takes the newest receipt anywhere (8,00).
    roba("Lazura", "Repromaterijal");
    // A service whose name sorts before it: no component, not offered.
    roba("Lazaret usluga", "Usluga");
    db().Execute("UPDATE FakturiranjeRoba SET CijenaSPDVEuro = 12 WHERE ID = " + lit(r["Lazura"]));
    primka("2024-02-01", 6, "Lazura", 8);
    const QString primljeno =
        skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                    lit(ro) + ", " + lit(pjProizvodnja) + ", " + lit(primke) + ", '2023-12-20', 70)");
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, UlaznaCijena, "
                 "UlaznaCijenaBezPDVa, UlaznaNabavnaCijena) VALUES (" +
                 lit(primljeno) + ", " + lit(r["Lazura"]) + ", 5, 7.6, 7.6, 7.6)");
    naStavke();
    framework::Guard([&] { urednik->qStavke->Append(); });
    int stupac = 0;
    for (; stupac < 20; ++stupac) {
        urednik->grdStavke->SetSelectedIndex(stupac);
        if (urednik->grdStavke->SelectedField() && urednik->grdStavke->SelectedField()->FieldName() == "Roba")
            break;
    }
    ASSERT_LT(stupac, 20);
    urednik->grdStavke->setFocus();
    QTest::keyClicks(urednik->grdStavke, "LAZ");
    QString naslov, ponudjeno;
    seam.onDialog([&](QDialog& d) {
        naslov = d.windowTitle();
        ado::TDataSet* roba = dynamic_cast<framework::TfrmLookupForm&>(d).LookupDataSet();
        EXPECT_FALSE(roba->Filtered());
        ponudjeno = roba->FieldByName("Naziv").AsString();
        const ado::TBookmark tu = roba->GetBookmark();
        for (roba->First(); !roba->Eof(); roba->Next())
            EXPECT_NE(roba->FieldByName("Naziv").AsString(), "Lazaret usluga");
        roba->GotoBookmark(tu);
        return QDialog::Accepted;
    });
    QTest::keyClick(urednik->grdStavke, Qt::Key_F8);
    EXPECT_EQ(naslov, "Roba");
    // The first name that begins with "laz", letter case aside.
    EXPECT_EQ(ponudjeno, "Lazura");
    EXPECT_EQ(QUuid(urednik->qStavke->FieldByName("RobaID").AsString()), QUuid(r["Lazura"]));
    EXPECT_EQ(urednik->qStavke->FieldByName("NabavnaCijena").AsCurrency().toSqlString(), "7.6000");
    // Its sales price at once: no list line in the plant, the register's 12,00 of the bill's year.
    EXPECT_EQ(urednik->qStavke->FieldByName("ProdajnaCijena").AsCurrency().toSqlString(), "12.0000");
    framework::Guard([&] {
        urednik->qStavke->FieldByName("Kolicina").SetAsFloat(0.5);
        urednik->qStavke->Post();
    });
    EXPECT_EQ(tekst("SELECT count(*) FROM ProizvodnjaSastavniceStavke WHERE RobaID = " + lit(r["Lazura"]) +
                    " AND ZaglavljeID = " + lit(sastavnicaStola)),
              "1");
    ASSERT_TRUE(urednik->qStavke->Locate("RobaID", r["Lazura"]));
    EXPECT_EQ(urednik->qStavke->FieldByName("NabavnaCijena").AsCurrency().toSqlString(), "8.0000");
    // Outside an edited item F8 opens nothing.
    bool otvoreno = false;
    seam.onDialog([&](QDialog&) {
        otvoreno = true;
        return QDialog::Rejected;
    });
    QTest::keyClick(urednik->grdStavke, Qt::Key_F8);
    EXPECT_FALSE(otvoreno);
}

// An item given a quantity but no goods is not saved when the next item is opened while it is
// still open: the editor says so and keeps it open; given its goods it is saved as the fourth
// component of the table (board, legs and screws before it). An item given nothing but its number
// is refused the same until it is cancelled.
TEST_F(ProizvodnjaUrednik, AnItemWithoutGoodsIsRefusedWhenTheNextItemIsOpened) {
    seam.allowUnscriptedNotices(true);
    naStavke();
    const auto stavki = [&](const QString& uvjet) {
        return tekst("SELECT count(*) FROM ProizvodnjaSastavniceStavke WHERE ZaglavljeID = " +
                     lit(sastavnicaStola) + uvjet);
    };
    ASSERT_EQ(stavki(""), "3");
    framework::Guard([&] { urednik->qStavke->Append(); });
    ASSERT_EQ(urednik->qStavke->State(), ado::dsInsert);
    urednik->qStavke->FieldByName("Kolicina").SetAsFloat(2);
    framework::Guard([&] { urednik->qStavke->Append(); });
    EXPECT_EQ(seam.lastText(), "Niste odabrali robu/repromaterijal stavke.");
    EXPECT_EQ(urednik->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(urednik->qStavke->FieldByName("Kolicina").AsFloat(), 2.0);
    EXPECT_EQ(stavki(""), "3");
    EXPECT_EQ(stavki(" AND RobaID IS NULL"), "0");

    urednik->qStavke->FieldByName("RobaID").SetValue(r["Lak"]);
    framework::Guard([&] { urednik->qStavke->Append(); });
    EXPECT_EQ(stavki(" AND RobaID = " + lit(r["Lak"]) + " AND Kolicina = 2"), "1");
    EXPECT_EQ(stavki(""), "4");
    // The new item the save opened, given only its number: confirmed or left for another item
    // of the list, it is refused the same way; cancelled, it is gone.
    ASSERT_EQ(urednik->qStavke->State(), ado::dsInsert);
    for (const auto& korak : {std::function<void()>([&] { urednik->qStavke->Post(); }),
                              std::function<void()>([&] { urednik->qStavke->First(); })}) {
        seam.clear();
        framework::Guard(korak);
        EXPECT_EQ(seam.lastText(), "Niste odabrali robu/repromaterijal stavke.");
        EXPECT_EQ(urednik->qStavke->State(), ado::dsInsert);
    }
    framework::Guard([&] { urednik->qStavke->Cancel(); });
    EXPECT_EQ(urednik->qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(stavki(""), "4");
    EXPECT_EQ(stavki(" AND RobaID IS NULL"), "0");
}

TEST_F(ProizvodnjaUrednik, TheProductSearchFieldFindsByNumberOrOffersTheProductsByText) {
    seam.allowUnscriptedNotices(true);
    db().Execute(
        QString::fromUtf8("UPDATE FakturiranjeRoba SET BarCode = '38500012', KataloskaOznaka = 'KT-9' "
                          "WHERE ID = ") +
        lit(r[QString::fromUtf8("Ploča")]));
    db().Execute("UPDATE FakturiranjeRoba SET KataloskaOznaka = 'KT-1' WHERE ID = " + lit(r["Noga"]));
    db().Execute("UPDATE FakturiranjeRoba SET BarCode = '38500099' WHERE ID = " + lit(r["Daska"]));
    otvori();
    // Each search on a new bill: the product it takes (or none), the names the pick list offers, the
    // message. Raw material (the wood) is no product; a quote is a character.
    const struct {
        const char* tekst;
        const char* proizvod;
        const char* ponuda;
        const char* poruka;
    } slucajevi[] = {
        {"38500012", "Ploča", "", ""},
        {"38500099", "", "", "Ne postoji roba s Bar kodom: \"38500099\""},
        {"200", "Stol", "", ""},
        {"4711", "", "", "Ne postoji roba s Oznakom: \"4711\""},
        {"#KT", "Noga", "Noga,Ploča", ""},
        {"Plo", "Ploča", "Ploča", ""},
        {"%lo%ča", "Ploča", "Ploča", ""},
        {"N%ga", "Noga", "Noga", ""},
        {"Xy%to%ol", "Stol", "Stol", ""},
        {"Sto'l", "", "", "Ne postoji roba Naziv: \"Sto'l\""},
        {"Daska", "", "", "Ne postoji roba Naziv: \"Daska\""},
    };
    for (const auto& c : slucajevi) {
        const std::string slucaj = c.tekst;
        framework::Guard([&] { urednik->qZaglavlja->Append(); });
        ASSERT_EQ(urednik->qZaglavlja->State(), ado::dsInsert) << slucaj;
        // A pick list only where one is expected: an unexpected one fails the test.
        QStringList ponudjeno;
        if (*c.ponuda)
            seam.onDialog([&](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Izbor artikla - robe/usluge") << slucaj;
                ado::TDataSet* robe = dynamic_cast<framework::TfrmLookupForm&>(d).LookupDataSet();
                for (robe->First(); !robe->Eof(); robe->Next())
                    ponudjeno << robe->FieldByName("Naziv").AsString();
                robe->First();
                return QDialog::Accepted;
            });
        const int poruka = seam.shown().size();
        urednik->edtProizvod->setText(QString::fromUtf8(c.tekst));
        urednik->edtProizvodExit();
        EXPECT_TRUE(urednik->edtProizvod->text().isEmpty()) << slucaj;
        // The earlier tests' goods of the same names stay in the database: names are compared.
        const QString proizvod = urednik->qZaglavlja->FieldByName("ProizvodID").AsString();
        EXPECT_EQ(proizvod.isEmpty()
                      ? QString()
                      : tekst("SELECT Naziv FROM FakturiranjeRoba WHERE ID = " + lit(proizvod)),
                  QString::fromUtf8(c.proizvod))
            << slucaj;
        ponudjeno.removeDuplicates();
        EXPECT_EQ(ponudjeno.join(","), QString::fromUtf8(c.ponuda)) << slucaj;
        if (*c.poruka) {
            ASSERT_GT(seam.shown().size(), poruka) << slucaj;
            EXPECT_EQ(seam.shown().back().text, QString::fromUtf8(c.poruka)) << slucaj;
        } else {
            EXPECT_EQ(seam.shown().size(), poruka) << slucaj;
        }
        if (*c.proizvod) {
            EXPECT_EQ(urednik->leProizvod->text(), QString::fromUtf8(c.proizvod)) << slucaj;
        }
        ASSERT_FALSE(urednik->leProizvod->LookupDataSet->Filtered()) << slucaj;
        framework::Guard([&] { urednik->qZaglavlja->Cancel(); });
    }
    // The field's "..." clears it; F8 in it opens the product lookup's pick list.
    urednik->edtProizvod->setText("Plo");
    urednik->btnProizvodBrisi->click();
    EXPECT_TRUE(urednik->edtProizvod->text().isEmpty());
    framework::Guard([&] { urednik->qZaglavlja->Append(); });
    QStringList lista;
    seam.onDialog([&](QDialog& d) {
        ado::TDataSet* robe = dynamic_cast<framework::TfrmLookupForm&>(d).LookupDataSet();
        for (robe->First(); !robe->Eof(); robe->Next())
            lista << robe->FieldByName("Naziv").AsString();
        return QDialog::Rejected;
    });
    urednik->edtProizvod->setFocus();
    QTest::keyClick(urednik->edtProizvod, Qt::Key_F8);
    QApplication::processEvents();
    // The products (the earlier tests' among them), no raw material.
    for (const char* n : {"Stol", "Ploča", "Noga", "Letva"})
        EXPECT_TRUE(lista.contains(QString::fromUtf8(n))) << n;
    EXPECT_FALSE(lista.contains("Daska"));
    framework::Guard([&] { urednik->qZaglavlja->Cancel(); });
}

TEST_F(Proizvodnja, AProductionReceiptIsPricedByItsBillAndClosedWithItsPriceChain) {
    seam.allowUnscriptedNotices(true);
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    // As the ribbon's "Radni nalog za obradu" opens it, the user's setting naming the production receipt.
    db().Execute("UPDATE ProizvodnjaPostavke SET DefaultRadniNalogZaObraduID = " + lit(prijemniProizvodnje));
    // The clerk's settings row as the login opens it, closed again after the test.
    if (!shell::dmProizvodnja)
        shell::dmProizvodnja = new shell::TdmPostavkeModula("dmProizvodnja", "ProizvodnjaPostavke");
    struct Postavke {
        Postavke() {
            shell::dmProizvodnja->qPostavke.Close();
            shell::dmProizvodnja->qPostavke.Open();
        }
        ~Postavke() { shell::dmProizvodnja->qPostavke.Close(); }
    } postavke;
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    args.VrijednostFiltera = "Nalog za obradu";
    args.zadanaPostavka = "ProizvodnjaPostavke.DefaultRadniNalogZaObradu";
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaKnjizenje", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    EXPECT_EQ(forma->Caption(),
              QString::fromUtf8("Proizvodnja - Proizvodnja knjiženje: Prijemni list proizvodnje"));
    // The receipt side offers the production unit (the entity's default) and only receipt kinds.
    EXPECT_EQ(forma->cmbPoslovnaJedinica->currentText(), "Pogon");
    EXPECT_EQ(forma->cmbPoslovnaJedinica->findText("Veleprodaja"), -1);
    // The class ships two receipt kinds: the receipt note and the work order's receipt.
    EXPECT_EQ(forma->cmbFilter->count(), 2);
    EXPECT_EQ(ponudjenaRoba(), QString::fromUtf8("Letva,Noga,Ploča,Stol"));

    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
    // The table has no receipt of its own: its price is its bill's cost today (45,55) and its margin the
    // goods' wholesale margin of 20 %: 9,11, selling 54,66 × 1,25 = 68,325 kept to the cent 68,33, back
    // without VAT 54,664, so the margin after it is 9,114 = 20,0088 %.
    postavi(s("RobaID"), r["Stol"]);
    EXPECT_EQ(s("UlaznaCijena").AsCurrency().toSqlString(), "45.5500");
    EXPECT_EQ(s("ProdajnaCijenaSPDVom").AsCurrency().toSqlString(), "68.3300");
    EXPECT_DOUBLE_EQ(s("RUCPosto").AsFloat(), 20.0088);
    // Two tables, 2 % transport, then the margin typed: CB 45,55, IB 91,10; transport 0,9110 and 1,8220;
    // cost 46,4610 and 92,9220; margin 20 % = 9,2922, selling 55,7532 × 1,25 = 69,6915 kept to the cent
    // 69,69 (139,38 for two), back without VAT 55,7520 (111,5040), the margin after it 9,2910 = 19,9974 %
    // and 18,5820 for two.
    postavi(s("UlaznaKolicina"), 2);
    postavi(s("TTransportPosto"), 2);
    postavi(s("RUCPosto"), 20);
    slika(*forma, "proizvodnja-knjizenje-stavka.png");
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT UlaznaKolicina || '/' || UlaznaCijenaBezPDVa || '/' || UlazniIznosBezPDVa || '/' || "
              "TTransportCijena || '/' || TTransportIznos || '/' || UlaznaNabavnaCijena || '/' || "
              "UlaznaNabavnaCijenaIznos || '/' || RUCCijena || '/' || RUCPosto || '/' || RUCIznos || '/' || "
              "ProdajnaCijenaBezPDVa || '/' || ProdajnaCijenaSPDVom || '/' || ProdajniIznosSPDVom || '/' || "
              "IzlaznaKolicina FROM FakturiranjeStavke WHERE RobaID = " +
              lit(r["Stol"]))
            .toStdString(),
        "2.0000/45.5500/91.1000/0.9110/1.8220/46.4610/92.9220/9.2910/19.9974/18.5820/55.7520/69.6900/"
        "139.3800/0.0000");
    // The table's selling price is now its price in the unit's valid list, written by this item.
    EXPECT_EQ(
        tekst(
            "SELECT s.CijenaSPDV || '/' || (s.PrimkaID = " + lit(s("ID").AsString()) +
            ") FROM FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = "
            "s.ZaglavljeID WHERE z.Vazeci = 1 AND z.PoslovnaJedinicaID = " +
            lit(pjProizvodnja) + " AND s.RobaID = " + lit(r["Stol"])),
        "69.690000/true");
    // Two tables are in the production unit's stock; closed, the document carries "Z".
    EXPECT_EQ(tekst("SELECT sum(Stanje) FROM FakturiranjeStanje WHERE RobaID = " + lit(r["Stol"]) +
                    " AND PoslovnaJedinicaID = " + lit(pjProizvodnja)),
              "2.0000");
    forma->btnZaglavljaClick();
    tipka(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "Z");
    slika(*forma, "proizvodnja-knjizenje-zaglavlja.png");
    // Posting without the ledger's run names it and changes nothing.
    tipka(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(seam.lastText().contains("KnjiziPrijemneListove")) << seam.lastText().toStdString();
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "Z");
}

TEST_F(Proizvodnja, AnIssueNoteTakesTheCostOfTheUnitsNewestProductionReceipt) {
    seam.allowUnscriptedNotices(true);
    // A production receipt of wood in the stock unit at 3,3333 (dated after the issue note as well).
    const QString z0 =
        skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                    lit(ro) + ", " + lit(pj) + ", " + lit(prijemniProizvodnje) + ", '" +
                    QString::number(QDate::currentDate().year()) + "-12-31', 1)");
    for (const auto& [roba, cijena] : {std::pair{"Daska", "3.3333"}, {"Ploča", "19"}})
        db().Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, UlaznaNabavnaCijena) "
            "VALUES (" +
            lit(z0) + ", " + lit(r[QString::fromUtf8(roba)]) + ", 10, " + cijena + ")");
    ASSERT_NO_FATAL_FAILURE(naProizvodnji());
    // As the ribbon's "Izdatnice repromaterijala proizvodnje" opens it without a default kind of the user.
    forma->postaviVrstuDokumenta({}, "Izdatnice reporomaterijala proizvodnje",
                                 "ProizvodnjaPostavke.DefaultIzlazniDokument");
    // The issue side offers the stock units only.
    EXPECT_EQ(forma->cmbPoslovnaJedinica->currentText(), "Veleprodaja");
    EXPECT_EQ(forma->cmbPoslovnaJedinica->findText("Pogon"), -1);
    EXPECT_EQ(ponudjenaRoba(), QString::fromUtf8("Daska,Lak,Letva,Noga,Ploča,Vijak"));
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State())) << seam.lastText().toStdString();
    postavi(s("RobaID"), r["Daska"]);
    EXPECT_DOUBLE_EQ(s("IzlaznaKolicina").AsFloat(), 1);
    postavi(s("IzlaznaKolicina"), 1.5);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // 1,5 × 3,3333 = 4,99995, to the cent 5,00; nothing of the issued wood goes into the price list.
    EXPECT_EQ(tekst("SELECT IzlaznaKolicina || '/' || IzlaznaNabavnaCijena || '/' || "
                    "IzlaznaNabavnaCijenaIznos || '/' "
                    "|| UlaznaKolicina FROM FakturiranjeStavke WHERE ZaglavljeID <> " +
                    lit(z0) + " AND RobaID = " + lit(r["Daska"]) + " AND IzlaznaKolicina <> 0"),
              "1.5000/3.3333/5.0000/0.0000");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke"), "0");

    // A semi-product issued from the stock unit takes its bill's cost as its issue price, though the
    // bill stands in the production unit: the board's bill in force today (base 2: wood 3 × 12,50 +
    // lacquer 0,5 × 8,00 = 41,50) gives 20,75 for one; its cost price 19,00 is its production receipt's.
    tipka(Qt::Key_Plus);
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State())) << seam.lastText().toStdString();
    postavi(s("RobaID"), r[QString::fromUtf8("Ploča")]);
    EXPECT_EQ(s("IzlaznaCijena").AsCurrency().toSqlString(), "20.7500");
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT IzlaznaKolicina || '/' || round(IzlaznaCijena, 4) || '/' || IzlaznaNabavnaCijena FROM "
              "FakturiranjeStavke WHERE ZaglavljeID <> " +
              lit(z0) + " AND RobaID = " + lit(r[QString::fromUtf8("Ploča")])),
        "1.0000/20.7500/19.0000");
}

TEST_F(Proizvodnja, ASemiProductIsCostedByItsBillInAnotherUnitAndEachLeafInTheHomeCurrencyOfTheDay) {
    // A bench of the plant: a seat (a semi-product whose bill stands in a second plant), paint and glue.
    const QString pjDrugi =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "Proizvodnja) VALUES (" +
                    lit(ro) + ", 'Pogon 2', 'PG2', 1)");
    roba("Klupa", "Proizvod");
    roba("Sjedalo", "Poluproizvod");
    roba("Boja", "Repromaterijal");
    roba("Ljepilo", "Repromaterijal");
    sastavnica("Klupa", "2022-01-01", 1, {{"Sjedalo", 1}, {"Boja", 2}, {"Ljepilo", 1}});
    sastavnica("Sjedalo", "2022-01-01", 1, {{"Daska", 2}}, pjDrugi);
    // Kuna receipts of 2022 beside the euro ones (wood's newest euro price is 12,50 of 2024).
    primka("2022-05-01", 11, "Daska", 90);
    primka("2022-03-01", 12, "Boja", 75.345);
    primka("2023-02-01", 13, "Boja", 10);
    primka("2022-03-01", 14, "Ljepilo", 37.67);
    // By hand, for one bench:
    //   1 June 2024, euro: seat 2 wood × 12,50 = 25,00; paint 2 × 10,00 = 20,00; glue bought only in
    //   kuna: 0 → 45,00
    //   1 June 2022, kuna: seat 2 × 90,00 = 180,00; paint 2 × 75,345 = 150,69; glue 37,67 → 368,36
    const struct {
        QDate dan;
        const char* sjedalo;
        const char* daska;
        const char* boja;
        const char* ljepilo;
        const char* ukupno;
    } slucajevi[] = {
        {QDate(2024, 6, 1), "25.0000", "12.5000", "10.0000", "0.0000", "45.0000"},
        {QDate(2022, 6, 1), "180.0000", "90.0000", "75.3450", "37.6700", "368.3600"},
    };
    const KalkulacijaSastavnice kalk(*veza);
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.dan.toString(Qt::ISODate).toStdString());
        const Kalkulacija k = kalk.Izracunaj(r["Klupa"], c.dan, pjProizvodnja);
        ASSERT_TRUE(k.greska.isEmpty()) << k.greska.toStdString();
        QStringList redovi;
        for (const auto& red : k.redovi)
            redovi << QString("%1 %2 %3 %4")
                          .arg(red.razina)
                          .arg(red.naziv)
                          .arg(red.sklop ? "S" : "-")
                          .arg(red.sklop ? red.iznos.toSqlString() : red.cijena.toSqlString());
        EXPECT_EQ(redovi.join("; ").toStdString(),
                  QString("1 Sjedalo S %1; 2 Daska - %2; 1 Boja - %3; 1 Ljepilo - %4")
                      .arg(c.sjedalo, c.daska, c.boja, c.ljepilo)
                      .toStdString());
        EXPECT_EQ(k.ukupno.toSqlString().toStdString(), c.ukupno);
        EXPECT_EQ(k.dubina, 2);
    }
}

TEST_F(Proizvodnja, AnIssuedRawMaterialCostsWhatItsPurchaseReceiptBroughtItInAt) {
    seam.allowUnscriptedNotices(true);
    // Glue bought on a receipt of the stock unit: 10 at 8,40 less 10 % = 7,56 a piece.
    roba("Ljepilo", "Repromaterijal");
    otvori("Primke", "Primke");
    novoZaglavlje();
    stavkaPrimke(r["Ljepilo"], "8,40", 10, 10);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_EQ(tekst("SELECT UlaznaNabavnaCijena FROM FakturiranjeStavke WHERE RobaID = " + lit(r["Ljepilo"])),
              "7.5600");
    delete forma.data();

    ASSERT_NO_FATAL_FAILURE(naProizvodnji());
    forma->postaviVrstuDokumenta({}, "Izdatnice reporomaterijala proizvodnje",
                                 "ProizvodnjaPostavke.DefaultIzlazniDokument");
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    // 1,5 pieces issued, with the entity's automatic purchase-price processing off and then on: 1,5 ×
    // 7,56 = 11,34 each time (on, the processing's slice of the receipt gives the same price).
    for (const bool obrada : {false, true}) {
        SCOPED_TRACE(obrada ? "processing on" : "processing off");
        db().Execute(QString("UPDATE RadneOrganizacije SET RobnoNeObradjujNabavnuCijenuAutomatski = %1 WHERE "
                             "ID = %2")
                         .arg(obrada ? 0 : 1)
                         .arg(lit(ro)));
        framework::dokumentServisi().PodatakRadneOrganizacije = [this, obrada](const QString& kolona) {
            return kolona == "ID"                                                  ? ro
                   : kolona == "RobnoNeObradjujNabavnuCijenuAutomatski" && !obrada ? QString("True")
                                                                                   : QString();
        };
        if (!ado::InEditModes(forma->qStavke->State()))
            tipka(Qt::Key_Plus);
        ASSERT_TRUE(ado::InEditModes(forma->qStavke->State())) << seam.lastText().toStdString();
        postavi(s("RobaID"), r["Ljepilo"]);
        postavi(s("IzlaznaKolicina"), 1.5);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(
            tekst("SELECT IzlaznaKolicina || '/' || IzlaznaNabavnaCijena || '/' || IzlaznaNabavnaCijenaIznos "
                  "FROM FakturiranjeStavke WHERE ID = " +
                  lit(s("ID").AsString())),
            "1.5000/7.5600/11.3400");
    }
}

TEST_F(Proizvodnja, ADatabaseOfTheEarlierInitialDataGetsItsProductionKindsWhereTheWindowListsThem) {
    seam.allowUnscriptedNotices(true);
    // As the earlier initial data left them: the kinds in one class "Proizvodnja", the processing order
    // of no side; an order kind the user had put into a class of its own stays there.
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
    // Such a database has none of today's kinds of these names (the fixture brings the shipped ones
    // back for the next test); with both, the window could open on either.
    vlasnik.Execute(QString::fromUtf8("DELETE FROM FakturiranjeDokumenti WHERE Naziv IN ('Nalog za obradu', "
                                      "'Primka radni nalog proizvodnje', 'Narudžbenica proizvodnji')"));
    const auto id = [&](const QString& sql) {
        return "{" + vlasnik.ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
    };
    const QString stara = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Proizvodnja')");
    const QString vlastita = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Moje narudžbe')");
    const QString nalog =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID) VALUES ('Nalog za obradu', 'NO', " +
           lit(stara) + ")");
    const QString primka = id("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni) VALUES "
                              "('Primka radni nalog proizvodnje', 'PRNP', " +
                              lit(stara) + ", 1)");
    const QString narudzba =
        id(QString::fromUtf8("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID) "
                             "VALUES ('Narudžbenica proizvodnji', 'NP', ") +
           lit(vlastita) + ")");
    // The owner's run of the schema script, twice.
    QFile skripta(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/schema/1701_proizvodnja_klase_dokumenata.sql");
    ASSERT_TRUE(skripta.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(skripta.readAll());
    vlasnik.Execute(sql);
    vlasnik.Execute(sql);
    const auto gdje = [&](const QString& vrsta) {
        return tekst(
            "SELECT k.Naziv || '/' || ISNULL(d.Ulazni, 0) || '/' || ISNULL(d.Izlazni, 0) FROM "
            "FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.ID = " +
            lit(vrsta));
    };
    EXPECT_EQ(gdje(nalog), "Izdatnice proizvodnje/0/1");
    EXPECT_EQ(gdje(primka), "Prijemni listovi proizvodnje/1/0");
    EXPECT_EQ(gdje(narudzba), QString::fromUtf8("Moje narudžbe/0/0"));
    // "Radni nalog za obradu" of a user without a default kind opens on the processing order.
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    args.VrijednostFiltera = "Nalog za obradu";
    args.zadanaPostavka = "ProizvodnjaPostavke.DefaultRadniNalogZaObradu";
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaKnjizenje", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    EXPECT_EQ(QUuid(forma->qFilter->FieldByName("ID").AsString()), QUuid(nalog));
    EXPECT_NE(forma->cmbFilter->findText("Nalog za obradu"), -1);
    EXPECT_EQ(forma->cmbFilter->findText("Primka radni nalog proizvodnje"), -1) << "a receipt kind";
}

TEST_F(Proizvodnja, TheGoodsRegistersBillsButtonOpensTheProductsBillInTheProductionUnit) {
    seam.allowUnscriptedNotices(true);
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    db().Execute("UPDATE RadneOrganizacije SET ProizvodnjaDefaultPoslovnaJedinicaID = " + lit(pjProizvodnja) +
                 " WHERE ID = " + lit(ro));
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
        return kolona == "ID"                                     ? ro
               : kolona == "ProizvodnjaDefaultPoslovnaJedinicaID" ? pjProizvodnja
                                                                  : QString();
    };
    const QString ormar = roba("Ormar", "Proizvod");
    masterdata::TfrmFakturiranjeRobaUsluge registar(nullptr, QString(), ro);
    registar.RunCreate();
    registar.show();
    registar.PostaviFilter({});
    const auto sastavnice = [&](const QString& roba) {
        ASSERT_TRUE(registar.qMain->Locate("ID", roba));
        ASSERT_TRUE(registar.btnSastavnice->isVisible() && registar.btnSastavnice->isEnabled());
        registar.btnSastavnice->click();
    };
    // The table's bill: the editor opens on it, on its components.
    sastavnice(r["Stol"]);
    ASSERT_EQ(prozori.size(), 1u);
    auto* urednikStola = dynamic_cast<TfrmProizvodnjaSastavniceProizvodnje*>(prozori.back().get());
    ASSERT_TRUE(urednikStola);
    urednikStola->show();
    EXPECT_EQ(
        QUuid(urednikStola->qZaglavlja->FieldByName("ID").AsString()),
        QUuid(tekst("SELECT ID FROM ProizvodnjaSastavniceZaglavlja WHERE ProizvodID = " + lit(r["Stol"]))));
    EXPECT_EQ(urednikStola->pcZaglavljaStavke->currentWidget(), urednikStola->tsStavke);
    EXPECT_EQ(urednikStola->qStavke->RecordCount(), 3);
    // A product without a bill gets an empty one in the production unit, dated today.
    sastavnice(ormar);
    ASSERT_EQ(prozori.size(), 2u);
    prozori.back()->show();
    EXPECT_EQ(tekst("SELECT count(*) || '/' || min(OdDatuma)::date FROM ProizvodnjaSastavniceZaglavlja WHERE "
                    "ProizvodID = " +
                    lit(ormar) + " AND PoslovnaJedinicaID = " + lit(pjProizvodnja)),
              "1/" + QDate::currentDate().toString(Qt::ISODate));
    // Raw material has no bill to open.
    sastavnice(r["Daska"]);
    EXPECT_EQ(prozori.size(), 2u);
}

TEST_F(Proizvodnja, TheBillListKeepsToTheChosenProductionUnitAndANewBillTakesIt) {
    seam.allowUnscriptedNotices(true);
    // A second plant with a bill of its own for the table; the warehouse is no production unit.
    const QString pogon2 =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                    "Oznaka, Proizvodnja) VALUES (" +
                    lit(ro) + ", 'Pogon 2', 'PG2', 1)");
    ASSERT_FALSE(sastavnica("Stol", "2024-05-01", 1, {}, pogon2).isEmpty());
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    urednik.reset(qobject_cast<TfrmProizvodnjaSastavniceProizvodnje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaSastavniceProizvodnje", nullptr, args)));
    ASSERT_TRUE(urednik);
    urednik->show();
    QComboBox& jedinice = *urednik->cmbPoslovnaJedinica;
    ASSERT_EQ(jedinice.count(), 3);
    EXPECT_EQ(jedinice.itemText(0), "");
    EXPECT_EQ(jedinice.itemText(1), "Pogon");
    EXPECT_EQ(jedinice.itemText(2), "Pogon 2");
    const auto odaberi = [&](int i) {
        jedinice.setCurrentIndex(i);
        emit jedinice.activated(i);
    };
    // All units: the six bills of the first plant and the second plant's one.
    EXPECT_EQ(urednik->qZaglavlja->RecordCount(), 7);
    odaberi(2);
    ASSERT_EQ(urednik->qZaglavlja->RecordCount(), 1);
    EXPECT_EQ(urednik->qZaglavlja->FieldByName("Proizvod").AsString(), "Stol");
    // A new bill is made in the unit chosen.
    framework::Guard([&] { urednik->qZaglavlja->Append(); });
    ASSERT_EQ(urednik->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    EXPECT_EQ(QUuid(urednik->qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString()), QUuid(pogon2));
    urednik->qZaglavlja->Cancel();
    odaberi(1);
    EXPECT_EQ(urednik->qZaglavlja->RecordCount(), 6);
    odaberi(0);
    EXPECT_EQ(urednik->qZaglavlja->RecordCount(), 7);
}

TEST_F(Proizvodnja, TheCostingReportKeepsToTheProductsOfAClassifierRange) {
    seam.allowUnscriptedNotices(true);
    // The table among the tables, the board among the boards; the leg has no classifier.
    const QString sufiks = QString::number(QDateTime::currentMSecsSinceEpoch());
    for (const auto& [proizvod, klasifikator] : {std::pair{"Stol", "Stolovi"}, {"Ploča", "Ploče"}}) {
        const QString naziv = QString::fromUtf8(klasifikator) + " " + sufiks;
        const QString k =
            skladisniId("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('K" + sufiks.right(6) +
                        QString::fromUtf8(klasifikator).left(2) + "', " + rtl::QuotedStr(naziv) + ")");
        db().Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + lit(k) +
                     " WHERE ID = " + lit(r[QString::fromUtf8(proizvod)]));
    }
    goods::proizvodnja::TfrmProizvodnjaIspisSastavniceProizvodnje d(nullptr, *veza);
    d.dtpNaDatum->SetDate(QDate(2024, 6, 1));
    d.cbSamoSCijenom->setChecked(false);
    const auto izaberi = [&](QComboBox* c, const QString& naziv) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).endsWith(naziv))
                c->setCurrentIndex(i);
    };
    // Only the tables: the range from "Stolovi" to "Stolovi".
    izaberi(d.klasifikatori->leOdKlasifikatora, "Stolovi " + sufiks);
    ASSERT_TRUE(d.klasifikatori->raspon());
    d.btnPrikaziClick();
    QString t = d.Tijelo();
    EXPECT_TRUE(
        t.contains(QString::fromUtf8("Klasifikator: Stolovi ") + sufiks + "<br>Proizvod: <b>Stol</b>"))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("Proizvod: <b>Ploča</b>")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("Proizvod: <b>Noga</b>")));
    // From "Ploče" to "Stolovi": the boards' two bills in force by then and the table.
    izaberi(d.klasifikatori->leOdKlasifikatora, QString::fromUtf8("Ploče ") + sufiks);
    izaberi(d.klasifikatori->leDoKlasifikatora, "Stolovi " + sufiks);
    d.btnPrikaziClick();
    t = d.Tijelo();
    EXPECT_EQ(t.count(QString::fromUtf8("Proizvod: <b>Ploča</b>")), 2);
    EXPECT_EQ(t.count(QString::fromUtf8("Proizvod: <b>Stol</b>")), 1);
    EXPECT_FALSE(t.contains(QString::fromUtf8("Proizvod: <b>Noga</b>")));
    // All classifiers: the leg is printed too.
    d.klasifikatori->rbSviKlasifikatori->click();
    d.btnPrikaziClick();
    EXPECT_TRUE(d.Tijelo().contains(QString::fromUtf8("Proizvod: <b>Noga</b>")));
}

TEST_F(Proizvodnja, TheCostingReportPrintsTheWalkedBillAndItsMarginAgainstThePriceList) {
    seam.allowUnscriptedNotices(true);
    // The table sells at 60,00 (75,00 with VAT) in the production unit's valid list in euro.
    const QString euro = tekst(kEuroTecaj);
    const QString cjenik =
        skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES (" +
                    lit(ro) + ", " + lit(pjProizvodnja) + ", " + lit(euro) + ", '2024-01-01', 1)");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, CijenaSPDV) "
        "VALUES (" +
        lit(cjenik) + ", 1, " + lit(r["Stol"]) + ", 60, 75)");
    // The table's screws are counted in pieces as well: 8 in 2 packets.
    db().Execute("UPDATE ProizvodnjaSastavniceStavke SET Komada = 2 WHERE RobaID = " + lit(r["Vijak"]) +
                 " AND ZaglavljeID = (SELECT ID FROM ProizvodnjaSastavniceZaglavlja WHERE ProizvodID = " +
                 lit(r["Stol"]) + ")");
    goods::proizvodnja::TfrmProizvodnjaIspisSastavniceProizvodnje d(nullptr, *veza);
    d.dtpNaDatum->SetDate(QDate(2024, 6, 1));
    d.cbIspisKomada->setChecked(true);
    d.btnPrikaziClick();
    const QString t = d.Tijelo();
    // Only bills whose product has a list price: the table, walked as the costing walks it, its
    // margin 60,00 - 45,55 = 14,45; the board's and the leg's own bills are left out.
    EXPECT_TRUE(t.contains(QString::fromUtf8("Proizvod: <b>Stol</b>"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("Proizvod: <b>Noga</b>")));
    for (const char* dio : {"Ploča", "20,75", "Letva", "1,280000", "16,00", "<b>45,55</b>",
                            "Razlika u cijeni: 14,45", "Prodajna cijena bez PDV-a: 60,00 s PDV-om: 75,00",
                            "<th>Komada</th>", "8,000000</td><td class=\"broj\">2,00</td>"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(dio))) << dio;
    EXPECT_EQ(prozori.size(), 1u);
}

TEST_F(Proizvodnja, TheCostingReportTakesThePurchasePricesInForceOnThePriceDate) {
    seam.allowUnscriptedNotices(true);
    const QString euro = tekst(kEuroTecaj);
    const QString cjenik =
        skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES (" +
                    lit(ro) + ", " + lit(pjProizvodnja) + ", " + lit(euro) + ", '2024-01-01', 1)");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, CijenaSPDV) "
        "VALUES (" +
        lit(cjenik) + ", 1, " + lit(r["Stol"]) + ", 60, 75)");
    // The table's bills of 1 June 2024, by hand, with the wood of each price date (10,00 of 10.1.2024, the
    // later 12,50 of 1.3.2024); screws at 0,35 and lacquer at 8,00 come in on 1.2.2024:
    //   15.2.: board 1,5 × 10 + 0,25 × 8 = 17,00; legs 1,28 × 10 + 8 × 0,35 + 0,4 × 8 = 18,80; screws 2,80
    //   20.1.: board 15,00; legs 12,80 (no screws or lacquer yet); screws 0
    //   without the price date: the newest receipts, as the walk costs today (45,55)
    const struct {
        bool naDatum;
        QDate datum;
        const char* daska;
        const char* ukupno;
        const char* razlika;
    } slucajevi[] = {
        {true, QDate(2024, 2, 15), "10,00", "<b>38,60</b>", "Razlika u cijeni: 21,40"},
        {true, QDate(2024, 1, 20), "10,00", "<b>27,80</b>", "Razlika u cijeni: 32,20"},
        {false, QDate(2024, 1, 20), "12,50", "<b>45,55</b>", "Razlika u cijeni: 14,45"},
    };
    for (const auto& c : slucajevi) {
        goods::proizvodnja::TfrmProizvodnjaIspisSastavniceProizvodnje d(nullptr, *veza);
        d.dtpNaDatum->SetDate(QDate(2024, 6, 1));
        EXPECT_TRUE(d.dtpNabavnaNaDatum->isEnabled());
        d.cbNabavnaNaDatum->setChecked(c.naDatum);
        EXPECT_EQ(d.dtpNabavnaNaDatum->isEnabled(), c.naDatum);
        d.dtpNabavnaNaDatum->SetDate(c.datum);
        d.btnPrikaziClick();
        const QString t = d.Tijelo();
        const std::string slucaj = c.datum.toString(Qt::ISODate).toStdString() + (c.naDatum ? " on" : " off");
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.ukupno))) << slucaj << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.razlika))) << slucaj;
        EXPECT_TRUE(t.contains(QString::fromUtf8("Daska</td><td></td><td class=\"broj\">") + c.daska))
            << slucaj;
    }
    // An invalid price date is refused before anything is printed.
    const auto prije = prozori.size();
    goods::proizvodnja::TfrmProizvodnjaIspisSastavniceProizvodnje d(nullptr, *veza);
    d.dtpNabavnaNaDatum->setText("31.02.2024");
    d.btnPrikaziClick();
    EXPECT_TRUE(seam.shown().size() > 0 &&
                seam.shown().back().text == QString::fromUtf8("Neispravan datum za izračun nabavne cijene."));
    EXPECT_EQ(prozori.size(), prije);
    EXPECT_TRUE(d.Tijelo().isEmpty());
}

TEST_F(Proizvodnja, TheCostingReportPricesARawMaterialWithoutReceiptsFromTheStockUnitsValidList) {
    seam.allowUnscriptedNotices(true);
    const QString euro = tekst(kEuroTecaj);
    db().Execute("UPDATE RadneOrganizacije SET SkladisnoDefaultPoslovnaJedinicaID = " + lit(pj) +
                 " WHERE ID = " + lit(ro));
    const auto cjenik = [&](const QString& jedinica) {
        return skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                           "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES (" +
                           lit(ro) + ", " + lit(jedinica) + ", " + lit(euro) + ", '2024-01-01', 1)");
    };
    const auto stavka = [&](const QString& c, const QString& roba, const char* cijena, const char* nabavna) {
        db().Execute(QString("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                             "Cijena, CijenaSPDV, NabavnaCijena) VALUES (%1, 1, %2, %3, %3, %4)")
                         .arg(lit(c), lit(roba), QString::fromLatin1(cijena), QString::fromLatin1(nabavna)));
    };
    const QString pogon = cjenik(pjProizvodnja);
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                 "CijenaSPDV) VALUES (" +
                 lit(pogon) + ", 2, " + lit(r["Stol"]) + ", 60, 75)");
    // Glue was never received: the warehouse's valid list buys it at 1,75. A seal has a purchase price
    // only in the plant's list, which is not the stock unit's: it stays at 0.
    roba("Ljepilo", "Repromaterijal");
    roba("Brtva", "Repromaterijal");
    stavka(cjenik(pj), r["Ljepilo"], "3", "1.75");
    stavka(pogon, r["Brtva"], "5", "9");
    const QString stol =
        tekst("SELECT ID FROM ProizvodnjaSastavniceZaglavlja WHERE ProizvodID = " + lit(r["Stol"]));
    komponente("{" + stol.toUpper() + "}", {{"Ljepilo", 2}, {"Brtva", 1}});
    goods::proizvodnja::TfrmProizvodnjaIspisSastavniceProizvodnje d(nullptr, *veza);
    d.dtpNaDatum->SetDate(QDate(2024, 6, 1));
    d.dtpNabavnaNaDatum->SetDate(QDate(2024, 2, 15));
    d.btnPrikaziClick();
    const QString t = d.Tijelo();
    // By hand: 2 × 1,75 = 3,50 on top of 15.2.'s 38,60: 42,10, margin 60 − 42,10 = 17,90.
    EXPECT_TRUE(t.contains(QString::fromUtf8("Ljepilo</td><td></td><td class=\"broj\">1,75</td><td "
                                             "class=\"broj\">2,000000</td><td class=\"broj\">3,50</td>")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Brtva</td><td></td><td class=\"broj\">0,00</td>")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("<b>42,10</b>")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Razlika u cijeni: 17,90")));
}

TEST_F(Proizvodnja, TheCostingReportCostsByTheBillsOwnEntitysReceiptsAndOnAPriceDateByTheirCostPrice) {
    seam.allowUnscriptedNotices(true);
    const QString euro = tekst(kEuroTecaj);
    const QString cjenik =
        skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES (" +
                    lit(ro) + ", " + lit(pjProizvodnja) + ", " + lit(euro) + ", '2024-01-01', 1)");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, CijenaSPDV) "
        "VALUES (" +
        lit(cjenik) + ", 1, " + lit(r["Stol"]) + ", 60, 75)");
    // Wood received on 12.2.2024 at 10,00 with 1,00 transport a board: its cost price is 11,00.
    const auto primi = [&](const QString& tvrtka, const QString& jedinica, const char* datum, int broj,
                           const char* cijena, const char* nabavna) {
        const QString z =
            skladisniId(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                                "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4', %5)")
                            .arg(lit(tvrtka), lit(jedinica), lit(primke), QString::fromLatin1(datum))
                            .arg(broj));
        db().Execute(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, UlaznaCijena, "
                    "UlaznaCijenaBezPDVa, UlaznaNabavnaCijena) VALUES (%1, %2, 10, %3, %3, %4)")
                .arg(lit(z), lit(r["Daska"]), QString::fromLatin1(cijena), QString::fromLatin1(nabavna)));
    };
    primi(ro, pj, "2024-02-12", 20, "10", "11");
    // Another company of the same database bought wood later and dearer: none of this company's costs.
    const QString druga =
        skladisniId("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Drugo d.o.o.', 1)");
    const QString drugaJedinica = skladisniId(
        "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Skladisno) VALUES (" +
        lit(druga) + ", 'Drugo skladište', 'DS', 1)");
    primi(druga, drugaJedinica, "2024-02-14", 1, "20", "20");
    primi(druga, drugaJedinica, "2024-05-01", 2, "30", "30");
    // By hand, the wood of the table is 1,5 (board) + 1,28 (legs) = 2,78 boards:
    //   15.2. on: wood at 11,00: 38,60 + 2,78 × 1,00 = 41,38, margin 60 − 41,38 = 18,62;
    //   off: the company's newest receipt of 1.3.2024 at 12,50, as before: 45,55, margin 14,45.
    const struct {
        bool naDatum;
        const char* daska;
        const char* ukupno;
        const char* razlika;
    } slucajevi[] = {
        {true, "11,00", "<b>41,38</b>", "Razlika u cijeni: 18,62"},
        {false, "12,50", "<b>45,55</b>", "Razlika u cijeni: 14,45"},
    };
    for (const auto& c : slucajevi) {
        goods::proizvodnja::TfrmProizvodnjaIspisSastavniceProizvodnje d(nullptr, *veza);
        d.dtpNaDatum->SetDate(QDate(2024, 6, 1));
        d.cbNabavnaNaDatum->setChecked(c.naDatum);
        d.dtpNabavnaNaDatum->SetDate(QDate(2024, 2, 15));
        d.btnPrikaziClick();
        const QString t = d.Tijelo();
        const std::string slucaj = c.naDatum ? "on" : "off";
        EXPECT_TRUE(t.contains(QString::fromUtf8("Daska</td><td></td><td class=\"broj\">") + c.daska))
            << slucaj << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.ukupno))) << slucaj;
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.razlika))) << slucaj;
    }
}

// The documents of production made from others, posted and printed: the production window opened on
// a kind, its current header the given one.
class ProizvodnjaDokumenti : public Proizvodnja {
protected:
    QString danas = QDate::currentDate().toString(Qt::ISODate);
    QString zaglavlje(const QString& vrsta, const QString& jedinica, int broj) {
        return skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DokumentFakturiranjaID, PoslovniPartnerID, Datum, Broj) VALUES (" +
                           lit(ro) + ", " + lit(jedinica) + ", " + lit(vrsta) + ", " + lit(partner) + ", '" +
                           danas + "', " + QString::number(broj) + ")");
    }
    void naDokumentu(const QString& vrsta, const QString& id) {
        ASSERT_NO_FATAL_FAILURE(naProizvodnji());
        forma->postaviVrstuDokumenta({}, vrsta, {});
        const int i = forma->cmbPoslovnaJedinica->findText(
            tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = (SELECT PoslovnaJedinicaID FROM "
                  "FakturiranjeZaglavlja WHERE ID = " +
                  lit(id) + ")"));
        forma->cmbPoslovnaJedinica->setCurrentIndex(i);
        forma->cmbPoslovnaJedinicaChange();
        ASSERT_TRUE(forma->qZaglavlja->Locate("ID", id));
    }
    void TearDown() override {
        // The vouchers of the entity are the administrator's to release for the next test's clean-up.
        ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
        vlasnik.Execute(
            "DELETE FROM FakturiranjeFinancijsko WHERE FakturiranjeZaglavljeID IN (SELECT ID FROM "
            "FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = " +
            lit(ro) + ")");
        testsupport::connOwner().Execute(
            "UPDATE FinancijskoZaglavlja SET StatusID = NULL WHERE RadnaOrganizacijaID = " + lit(ro));
        vlasnik.Execute(
            "DELETE FROM FinancijskoStavke WHERE ZaglavljeID IN (SELECT ID FROM FinancijskoZaglavlja "
            "WHERE RadnaOrganizacijaID = " +
            lit(ro) + "); DELETE FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + lit(ro));
        auto& rutine = funkcije::RutineKnjizenja::instance();
        for (const QString& n : rutine.Nazivi())
            rutine.Ukloni(n);
        Proizvodnja::TearDown();
    }
    bool prikazano(const QString& dio) const {
        for (const auto& p : seam.shown())
            if (p.text.contains(dio))
                return true;
        return false;
    }
};

TEST_F(ProizvodnjaDokumenti,
       AChargeDocumentTakesTheComponentsOfTheBillInForceOnceAtTheirShareOfThePurchaseValue) {
    seam.allowUnscriptedNotices(true);
    // A bench of the plant: for 10 benches 2 boards of wood, 20 screws and 1 lacquer. An older bill,
    // a later one and one of the stock unit are not the one in force today.
    roba("Klupa", "Proizvod");
    const QString danasnja = sastavnica("Klupa", "2024-01-01", 10, {{"Daska", 2}, {"Vijak", 20}, {"Lak", 1}});
    sastavnica("Klupa", "2023-01-01", 1, {{"Daska", 9}});
    sastavnica("Klupa", "2099-01-01", 1, {{"Vijak", 99}});
    ASSERT_FALSE(sastavnica("Klupa", danas, 1, {}, pj).isEmpty());
    ASSERT_FALSE(danasnja.isEmpty());
    // The stock unit's valid list in euro: wood 30,00 and screws 7,00 with VAT; lacquer has no price.
    const QString euro = tekst(kEuroTecaj);
    const QString cjenik = skladisniId(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
        "ValutaID, Datum, Vazeci) VALUES (" +
        lit(ro) + ", " + lit(pj) + ", " + lit(euro) + ", '2024-01-01', 1)");
    for (const auto& [naziv, cijena, rb] :
         {std::tuple{"Daska", "30", 1}, {"Vijak", "7", 2}, {"Vijak", "6", 1}})
        db().Execute(
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, CijenaSPDV) "
            "VALUES (" +
            lit(cjenik) + ", " + QString::number(rb) + ", " + lit(r[naziv]) + ", " + cijena + ")");
    // The production receipt of 5 benches whose purchase value is 50,00; its kind charges the stock unit
    // with a stock receipt.
    postaviVrstu(
        prijemniProizvodnje,
        [&](ado::TDataSet& d) {
            d.FieldByName("GeneriranjeNovogDokumentaDefPoslovnaJedinicaID").SetValue(pj);
            d.FieldByName("GeneriranjeNovogDokumentaDefDokumentID").SetValue(primke);
        },
        "Proizvodnja");
    const QString izvor = zaglavlje(prijemniProizvodnje, pjProizvodnja, 7);
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
                 "UlaznaNabavnaCijenaIznos, LOTBroj) VALUES (" +
                 lit(izvor) + ", 1, " + lit(r["Klupa"]) + ", 5, 50, 'L-12')");
    naDokumentu("Prijemni list proizvodnje", izvor);
    auto* p = dynamic_cast<TfrmProizvodnjaKnjizenje*>(forma.data());
    ASSERT_TRUE(p && p->mnuGenerirajDokumentZaduzenja->isEnabled());

    using goods::proizvodnja::TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica;
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica&>(d);
        EXPECT_EQ(g.windowTitle(), QString::fromUtf8("Generiranje dokumenta zaduženja temeljem sastavnica"));
        EXPECT_EQ(g.Zaduzenje->PoslovnaJedinica.naziv->text(), "Veleprodaja");
        EXPECT_EQ(g.Zaduzenje->Dokument.naziv->text(), "Primke");
        EXPECT_EQ(g.Zaduzenje->dtpDatum->Date().toDate(), QDate::currentDate());
        EXPECT_EQ(g.Zaduzenje->edtBroj->text(), "1");
        // A number that is no positive whole number is refused with the list and writes nothing.
        g.Zaduzenje->edtBroj->setText("0");
        g.btnPrikaziClick();
        EXPECT_EQ(seam.lastText(),
                  QString::fromUtf8("Neispravni ulazni podaci:\r\n- Neispravan broj zaduženja.\r\n"));
        g.Zaduzenje->edtBroj->setText("1");
        // A click on the bottom panel: this run puts the components' statement on the clipboard.
        QTest::mouseClick(g.pnlDolje, Qt::LeftButton);
        EXPECT_EQ(seam.lastText().toStdString(), "Prikaz upita aktiviran.");
        g.btnPrikaziClick();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("ProizvodnjaSastavniceStavke"));
        EXPECT_FALSE(g.prikaziSqlText);
    });
    p->mnuGenerirajDokumentZaduzenja->trigger();
    EXPECT_TRUE(
        prikazano(QString::fromUtf8("Obrada je završena.\r\nUkupno formiranih dokumenata zaduženja: 1.")));
    EXPECT_TRUE(prikazano(QString::fromUtf8(
        "Izvorni dokument nema definiran dokument i PJ prodaje pa dokument prodaje nije generiran.")));
    // By hand, for 5 benches of the base 10: wood 5 × 2 / 10 = 1 at 30,00 (30,00), screws 5 × 20 / 10 = 10 at
    // the list's newest line 7,00 (70,00), lacquer 0,5 without a price; T = 100. Wood's share of 50,00 is
    // 15,00 (price 15,00, with VAT 18,75; without VAT 30 / 1,25 = 24, margin 9 = 60 %), the screws' 35,00
    // (3,50, with VAT 4,375 = 43,75 for ten; 56,00 without VAT, 5,60 a screw, margin 2,10 = 60 %).
    const char* stupci =
        "s.RedniBroj, s.UlaznaKolicina, s.ProdajnaCijenaSPDVom, s.ProdajniIznosSPDVom, "
        "s.UlaznaNabavnaCijenaIznos, "
        "s.UlaznaNabavnaCijena, s.UlaznaCijena, s.UlaznaCijenaSPDVom, s.UlazniIznosSPDVom, "
        "s.ProdajniIznosBezPDVa, "
        "s.ProdajnaCijenaBezPDVa, s.RUCCijena, s.RUCIznos, s.RUCPosto, s.LOTBroj, s.RobaNaziv";
    const auto stavka = [&](const char* naziv) {
        return tekst(
                   QString(
                       "SELECT concat_ws('/', %1) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON "
                       "z.ID = s.ZaglavljeID JOIN ProizvodnjaZapisniciIzdatniceVeze v ON v.IzdatnicaID = "
                       "z.ID "
                       "WHERE z.DokumentFakturiranjaID = %2 AND s.RobaID = %3")
                       .arg(stupci, lit(primke), lit(r[naziv])))
            .toStdString();
    };
    EXPECT_EQ(stavka("Daska"),
              "1/1.0000/30.0000/30.0000/15.0000/15.0000/15.0000/18.7500/18.7500/24.0000/24.0000/"
              "9.0000/9.0000/60.0000/L-12/Daska");
    EXPECT_EQ(stavka("Vijak"),
              "2/10.0000/7.0000/70.0000/35.0000/3.5000/3.5000/4.3750/43.7500/56.0000/5.6000/2.1000/"
              "21.0000/60.0000/L-12/Vijak");
    EXPECT_EQ(stavka("Lak"), "3/0.5000/L-12/Lak");
    const QString zaduzenje =
        tekst("SELECT IzdatnicaID FROM ProizvodnjaZapisniciIzdatniceVeze WHERE ZapisnikID = " + lit(izvor));
    EXPECT_EQ(
        tekst(
            "SELECT z.Broj || '/' || z.PoslovniPartner || '/' || z.UlazniDokumentBroj || '/' || "
            "u.Naziv || '/' || s.Oznaka FROM FakturiranjeZaglavlja z JOIN FakturiranjeUlazniDokumenti u ON "
            "u.ID = z.UlazniDokumentID JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = " +
            lit(zaduzenje))
            .toStdString(),
        "1/Dobavljač d.d./7/Interna prijenosnica/A");
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(izvor)),
              "O");
    // Once more: the dialog names the charge document and closes; the run itself refuses the source.
    const int stavki = brojStavki();
    const int zaglavljaPrije = db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt();
    seam.onShownDialog([](QDialog&) { QTest::qWait(20); });
    p->mnuGenerirajDokumentZaduzenja->trigger();
    EXPECT_TRUE(
        prikazano(QString::fromUtf8("Za ovaj dokument već je napravljen dokument zaduženja:\r\n- Dokument: "
                                    "Primke\r\n- Datum: ") +
                  QDate::currentDate().toString("dd.MM.yyyy") +
                  QString::fromUtf8("\r\n- Broj: 1\r\n- Poslovna jedinica: Veleprodaja\r\n")));
    goods::proizvodnja::ZahtjevZaduzenja zahtjev{izvor,  pj,      pjProizvodnja,        pj, true, pj,
                                                 primke, partner, QDate::currentDate(), 2};
    const auto ponovo = goods::proizvodnja::GeneriranjeZaduzenjaIzSastavnica(*veza).Generiraj(zahtjev);
    EXPECT_FALSE(ponovo.uspjeh);
    EXPECT_EQ(ponovo.poruka.toStdString(),
              "Nije formiran niti jedan dokument zaduženja.\r\nZapisnik ne postoji ili je već obrađen.\r\n");
    EXPECT_EQ(brojStavki(), stavki);
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), zaglavljaPrije);
    EXPECT_EQ(tekst("SELECT count(*) FROM ProizvodnjaZapisniciIzdatniceVeze WHERE ZapisnikID = " + lit(izvor))
                  .toStdString(),
              "1");
}

TEST_F(ProizvodnjaDokumenti, AChargeDocumentOfAProductWithoutABillInItsUnitIsNotWrittenAtAll) {
    seam.allowUnscriptedNotices(true);
    // The table's bills stand in the plant; a receipt of the stock unit finds none there.
    postaviVrstu(
        prijemniProizvodnje,
        [&](ado::TDataSet& d) {
            d.FieldByName("GeneriranjeNovogDokumentaDefPoslovnaJedinicaID").SetValue(pj);
            d.FieldByName("GeneriranjeNovogDokumentaDefDokumentID").SetValue(primke);
        },
        "Proizvodnja");
    const QString izvor = zaglavlje(prijemniProizvodnje, pj, 8);
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" +
                 lit(izvor) + ", 1, " + lit(r["Stol"]) + ", 2)");
    const int prije = db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt();
    goods::proizvodnja::ZahtjevZaduzenja zahtjev{
        izvor, pj, pj, pj, true, pj, primke, partner, QDate::currentDate(), 1};
    const auto r0 = goods::proizvodnja::GeneriranjeZaduzenjaIzSastavnica(*veza).Generiraj(zahtjev);
    EXPECT_FALSE(r0.uspjeh);
    EXPECT_EQ(r0.poruka.toStdString(),
              "Nije formiran niti jedan dokument zaduženja.\r\nNe postoje sastavnice.\r\n");
    // Nothing stays behind: no header, no link, the source without "O".
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), prije);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM ProizvodnjaZapisniciIzdatniceVeze WHERE ZapisnikID = " + lit(izvor)),
        "0");
    EXPECT_EQ(tekst("SELECT StatusKnjizenjaID IS NULL FROM FakturiranjeZaglavlja WHERE ID = " + lit(izvor)),
              "t");
}

TEST_F(ProizvodnjaDokumenti, AnIssueNoteIsPostedOnceAtItsPurchaseValueOnTheKindsAccounts) {
    seam.allowUnscriptedNotices(true);
    const QString suf = QString::number(QCoreApplication::applicationPid());
    for (const char* v : {"Analitički", "Mjesto troška"})
        if (tekst(QString::fromUtf8("SELECT count(*) FROM VrsteKonta WHERE Naziv = '%1'")
                      .arg(QString::fromUtf8(v))) == "0")
            db().Execute(
                QString::fromUtf8("INSERT INTO VrsteKonta (Naziv) VALUES ('%1')").arg(QString::fromUtf8(v)));
    for (const char* v : {"Dugovna", "Potražna"})
        if (tekst(QString::fromUtf8("SELECT count(*) FROM Strane WHERE Naziv = '%1'")
                      .arg(QString::fromUtf8(v))) == "0")
            db().Execute(
                QString::fromUtf8("INSERT INTO Strane (Naziv) VALUES ('%1')").arg(QString::fromUtf8(v)));
    for (const char* o : {"Z", "K"})
        if (tekst(QString("SELECT count(*) FROM StatusiKnjizenja WHERE Oznaka = '%1'").arg(o)) == "0")
            db().Execute(QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('%1', '%1')").arg(o));
    if (tekst("SELECT count(*) FROM FinancijskoStatusi WHERE Oznaka = 'A'") == "0")
        db().Execute("INSERT INTO FinancijskoStatusi (Oznaka, Naziv) VALUES ('A', 'Automatski')");
    const auto konto = [&](const QString& broj, const char* vrsta) {
        return skladisniId("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID) SELECT " +
                           rtl::QuotedStr(broj + "-" + suf) + ", " + rtl::QuotedStr("Konto " + broj) +
                           ", ID FROM VrsteKonta WHERE Naziv = " + rtl::QuotedStr(QString::fromUtf8(vrsta)) +
                           " LIMIT 1");
    };
    // The kind's rules: the purchase value on 4000 (cost centre, debit), the transit 6600 (analytic,
    // credit) with the partner; the stock unit's cost centre.
    const QString dokument = skladisniId(
        "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('Izdatnice proizvodnje " + suf + "')");
    db().Execute(
        "UPDATE FakturiranjeDokumenti SET KnjizenjeIzdatniceDokumentID = " + lit(dokument) +
        ", KnjizenjeIzdatniceNabavniIznosKontoID = " + lit(konto("4000", "Mjesto troška")) +
        ", KnjizenjeIzdatniceNabavniIznosStranaID = (SELECT ID FROM Strane WHERE Naziv = 'Dugovna' "
        "LIMIT 1), KnjizenjeIzdatnicePrijelazniKontoID = " +
        lit(konto("6600", "Analitički")) +
        QString::fromUtf8(", KnjizenjeIzdatnicePrijelazniKontoStranaID = (SELECT ID FROM Strane WHERE "
                          "Naziv = 'Potražna' LIMIT 1), KnjizenjeIzdatniceDobavljacNaPrijelazni = 1 "
                          "WHERE ID = ") +
        lit(izdatniceProizvodnje));
    const QString mt = skladisniId("INSERT INTO MjestaTroska (Naziv) VALUES ('Skladište " + suf + "')");
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET MjestoTroskaID = " + lit(mt) +
                 " WHERE ID = " + lit(pj));
    // A closed issue note of wood and lacquer worth 12,34 and 7,66.
    const QString izdatnica = zaglavlje(izdatniceProizvodnje, pj, 1);
    for (const auto& [naziv, iznos, rb] : {std::tuple{"Daska", "12.34", 1}, {"Lak", "7.66", 2}})
        db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                     "IzlaznaNabavnaCijenaIznos) VALUES (" +
                     lit(izdatnica) + ", " + QString::number(rb) + ", " + lit(r[naziv]) + ", 1, " + iznos +
                     ")");
    framework::StatusiKnjizenja(*veza).PostaviStatus("FakturiranjeZaglavlja", izdatnica, "Z");
    ledger::automatsko::registriraj(framework::FormRegistry::instance());
    naDokumentu("Izdatnice reporomaterijala proizvodnje", izdatnica);
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "Z");
    tipka(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(prikazano(QString::fromUtf8("Dokument je proknjižen.")));
    // By hand: 12,34 + 7,66 = 20,00 debit on 4000 with the unit's cost centre (no open amount), credit on
    // 6600 with the partner, open 20,00; the first voucher of the kind in the year, "A"; the note "K".
    EXPECT_EQ(
        tekst("SELECT string_agg(split_part(k.Konto, '-', 1) || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
              "s.Potrazni::numeric(19,2) || ' ' || (s.DugovniOtvoren + s.PotrazniOtvoren)::numeric(19,2) || "
              "CASE WHEN s.PoslovniPartnerID IS NULL THEN '' ELSE ' P' END || CASE WHEN s.MjestoTroskaID = " +
              lit(mt) +
              " THEN ' MT' ELSE '' END, ', ' ORDER BY s.RedniBroj) || ' | ' || t.Broj || ' ' || fs.Oznaka "
              "FROM FakturiranjeFinancijsko f JOIN FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID "
              "JOIN FinancijskoStatusi fs ON fs.ID = t.StatusID JOIN FinancijskoStavke s ON s.ZaglavljeID = "
              "t.ID JOIN KontniPlan k ON k.ID = s.KontoID WHERE f.FakturiranjeZaglavljeID = " +
              lit(izdatnica) + " GROUP BY t.Broj, fs.Oznaka")
            .toStdString(),
        "4000 20.00 0.00 0.00 MT, 6600 0.00 20.00 20.00 P | 1 A");
    EXPECT_TRUE(
        tekst(
            "SELECT Opis FROM FinancijskoStavke s JOIN FakturiranjeFinancijsko f ON f.FinancijskoZaglavljeID "
            "= s.ZaglavljeID WHERE s.RedniBroj = 1 AND f.FakturiranjeZaglavljeID = " +
            lit(izdatnica))
            .startsWith("VP/IRM/"));
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(izdatnica))
                  .toStdString(),
              "K");
    // Posted once: the run posts nothing the second time.
    funkcije::ZahtjevKnjizenja zahtjev{izdatnica, izdatniceProizvodnje, false, QDate::currentDate(),
                                       QDate::currentDate()};
    EXPECT_EQ(funkcije::RutineKnjizenja::instance().Pokreni(funkcije::kKnjiziIzdatniceProizvodnje, zahtjev),
              0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeFinancijsko WHERE FakturiranjeZaglavljeID = " +
                    lit(izdatnica))
                  .toStdString(),
              "1");

    // The ribbon's "Knjiženje izdatnica proizvodnje" posts the month's closed notes of every kind of
    // the class: a second note of 5,00 is posted, the first one is not posted again.
    const QString druga = zaglavlje(izdatniceProizvodnje, pj, 2);
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                 "IzlaznaNabavnaCijenaIznos) VALUES (" +
                 lit(druga) + ", 1, " + lit(r["Lak"]) + ", 1, 5.00)");
    framework::StatusiKnjizenja(*veza).PostaviStatus("FakturiranjeZaglavlja", druga, "Z");
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(
        "TfrmProizvodnjaKnjizenjeIzdatnicaProizvodnje", nullptr, {}));
    auto* dijalog = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenjePerioda*>(w.get());
    ASSERT_TRUE(dijalog);
    EXPECT_EQ(dijalog->windowTitle(), QString::fromUtf8("Proizvodnja - Knjiženje izdatnica proizvodnje"));
    dijalog->FormShow();
    dijalog->rbSviDokumenti->setChecked(true);
    framework::Guard([&] { dijalog->btnPotvrdiClick(); });
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ukupno proknjiženih izdatnica proizvodnje: 1."));
    EXPECT_EQ(
        tekst("SELECT sum(s.Dugovni)::numeric(19,2)::text || '/' || sum(s.Potrazni)::numeric(19,2)::text "
              "FROM FakturiranjeFinancijsko f JOIN FinancijskoStavke s ON s.ZaglavljeID = "
              "f.FinancijskoZaglavljeID WHERE f.FakturiranjeZaglavljeID = " +
              lit(druga))
            .toStdString(),
        "5.00/5.00");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeFinancijsko WHERE FakturiranjeZaglavljeID = " +
                    lit(izdatnica))
                  .toStdString(),
              "1");
}

TEST_F(ProizvodnjaDokumenti, TheProductionPrintShowsTheInputColumnsPiecesTextsAndTotals) {
    seam.allowUnscriptedNotices(true);
    const QString primka = zaglavlje(prijemniProizvodnje, pjProizvodnja, 4);
    db().Execute(
        "UPDATE FakturiranjeZaglavlja SET Opis = 'Hitno <odmah>', Napomena = 'Prvi red' || chr(10) || "
        "'drugi red' WHERE ID = " +
        lit(primka));
    db().Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
        "UlazKomada, "
        "UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, PorezNaDodanuVrijednostPosto, ProdajnaCijenaSPDVom, "
        "ProdajniIznosSPDVom) VALUES (" +
        lit(primka) + ", 1, " + lit(r["Stol"]) + ", 'Stol', 12.5, 5, 4, 50, 25, 6.25, 78.125)");
    db().Execute(
        QString::fromUtf8("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                          "UlaznaKolicina, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, "
                          "PorezNaDodanuVrijednostPosto, ProdajnaCijenaSPDVom, ProdajniIznosSPDVom, Opis, "
                          "LOTBroj) VALUES (") +
        lit(primka) + ", 2, " + lit(r[QString::fromUtf8("Ploča")]) +
        QString::fromUtf8(", 'Ploča', 2, 10, 20, 25, 12.5, 25, 'Rub', 'L-7')"));
    // The report header of the installation: kind, title and the parameter block.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
    naDokumentu("Prijemni list proizvodnje", primka);
    forma->btnPregledClick();
    QFile f(framework::izvjestaj::reportEnvironment().programFolder + "izvjestaji/" + korisnikSkladista() +
            ".html");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray t = f.readAll();
    // By hand: quantities 12,5 + 2 = 14,500, purchase 50 + 20 = 70,00, sales 78,125 + 25 = 103,13 (78,13 for
    // the table); 12,5 in 5 pieces weigh 2,500 each.
    for (const char* dio : {"Proizvodnja - Prijemni list proizvodnje\r\n</title>",
                            "<h1>Proizvodnja: Prijemni list proizvodnje</h1>",
                            "<tr><td><b>Poslovna jedinica:</b></td><td>PG Pogon</td></tr>",
                            "<tr><td><b>Valuta:</b></td><td>EUR</td></tr>",
                            "<tr><td><b>Broj:</b></td><td>4</td></tr>",
                            "Opis: Hitno &lt;odmah&gt;</div>",
                            "Nabavna<br>cijena</th>",
                            "Prodajni<br>iznos</th>",
                            ">12,500</td>",
                            ">4,00</td>",
                            ">50,00</td>",
                            ">25</td>",
                            ">6,25</td>",
                            ">78,13</td>",
                            "Komada: 5,000 - Te\x9Eina po komadu: 2,500 ",
                            "Rub<br></td>",
                            "Serija: L-7<br>",
                            ">14,500</td>",
                            ">70,00</td>",
                            ">103,13</td>",
                            "<b>Napomena:</b> Prvi red<br>drugi red</div>",
                            "Izdao:",
                            "Primio:"})
        EXPECT_TRUE(t.contains(dio)) << dio;
    // One copy: no page break.
    EXPECT_FALSE(t.contains("page-break-after"));
    // The order has the output columns only and carries the partner's e-mail to the viewer.
    db().Execute("UPDATE PoslovniPartneri SET EMail = 'nabava@dobavljac.hr' WHERE ID = " + lit(partner));
    framework::izvjestaj::RepBegin(1, false);
    goods::proizvodnja::IspisiDokumentProizvodnje(*veza, primka, "Narudžbenica", 2, false, true, true);
    framework::izvjestaj::RepClose();
    QFile f2(framework::izvjestaj::reportEnvironment().programFolder + "izvjestaji/" + korisnikSkladista() +
             ".html");
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    const QByteArray t2 = f2.readAll();
    EXPECT_EQ(t2.count("page-break-after"), 1);
    EXPECT_EQ(t2.count("Serija: L-7<br>"), 2);
    EXPECT_FALSE(t2.contains("Nabavna<br>cijena"));
    EXPECT_FALSE(t2.contains(">50,00<"));
    EXPECT_EQ(goods::proizvodnja::EmailPartneraDokumentaProizvodnje(), "nabava@dobavljac.hr");
    // A document without items: the frame with empty values, an empty item table, no e-mail.
    const QString prazan = zaglavlje(prijemniProizvodnje, pjProizvodnja, 6);
    framework::izvjestaj::RepBegin(1, false);
    goods::proizvodnja::IspisiDokumentProizvodnje(*veza, prazan, "Predatnica", 1, true, false, false);
    framework::izvjestaj::RepClose();
    QFile f3(framework::izvjestaj::reportEnvironment().programFolder + "izvjestaji/" + korisnikSkladista() +
             ".html");
    ASSERT_TRUE(f3.open(QIODevice::ReadOnly));
    const QByteArray t3 = f3.readAll();
    EXPECT_TRUE(t3.contains("<tr><td><b>Broj:</b></td><td></td></tr>"));
    EXPECT_FALSE(t3.contains("#FAFAFA"));
    EXPECT_TRUE(t3.contains("Primio:"));
    EXPECT_EQ(goods::proizvodnja::EmailPartneraDokumentaProizvodnje(), "");
}

TEST_F(ProizvodnjaDokumenti, AnIssueNoteOfProductionBecomesAnInternalReceiptOfThePlantOnce) {
    seam.allowUnscriptedNotices(true);
    // The issue note's kind receives into the plant by a production receipt. The plant is a purchasing
    // unit; the warehouse the goods leave is not, so it is not offered.
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1 WHERE ID = " + lit(pjProizvodnja));
    postaviVrstu(
        izdatniceProizvodnje,
        [&](ado::TDataSet& d) {
            d.FieldByName("GeneriranjeNovogDokumentaDefPoslovnaJedinicaID").SetValue(pjProizvodnja);
            d.FieldByName("GeneriranjeNovogDokumentaDefDokumentID").SetValue(prijemniProizvodnje);
        },
        "Proizvodnja");
    // The plant bought wood at 11,00 itself: the receipt takes the issuing warehouse's price, not this.
    const QString kupljeno = zaglavlje(primke, pjProizvodnja, 90);
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
                 "UlaznaNabavnaCijena) VALUES (" +
                 lit(kupljeno) + ", 1, " + lit(r["Daska"]) + ", 10, 11)");
    const QString kupac = skladisniId("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Pogon d.o.o.')");
    // Issued from the warehouse: 4 boards for 75,00, 10 screws for 5,10 of which 0,10 return fee, 2
    // slats (never received in the warehouse) for 3,00; all at 25 %.
    const QString izdatnica = zaglavlje(izdatniceProizvodnje, pj, 3);
    const struct {
        const char* roba;
        int kolicina;
        const char* iznos;
        const char* naknada;
    } izdano[] = {{"Daska", 4, "75", "NULL"}, {"Vijak", 10, "5.10", "0.10"}, {"Letva", 2, "3", "NULL"}};
    int rb = 0;
    for (const auto& i : izdano)
        db().Execute(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                    "IzlazniIznos, PovratnaNaknadaIznos, PorezNaDodanuVrijednostID, "
                    "PorezNaDodanuVrijednostPosto, LOTBroj) VALUES (%1, %2, %3, %4, %5, %6, %7, 25, 'L7')")
                .arg(lit(izdatnica))
                .arg(++rb)
                .arg(lit(r[QString::fromUtf8(i.roba)]))
                .arg(i.kolicina)
                .arg(i.iznos, i.naknada, lit(pdv)));
    naDokumentu("Izdatnice reporomaterijala proizvodnje", izdatnica);
    ASSERT_TRUE(forma->mnuGenerirajInternuPrimku->isEnabled());
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<goods::skladiste::TfrmProizvodnjaGeneriranjeInternePrimke&>(d);
        QStringList jedinice;
        for (g.Primka->qPoslovneJedinice->First(); !g.Primka->qPoslovneJedinice->Eof();
             g.Primka->qPoslovneJedinice->Next())
            jedinice << g.Primka->qPoslovneJedinice->FieldByName("Naziv").AsString();
        EXPECT_EQ(jedinice.join(",").toStdString(), "Pogon");
        EXPECT_EQ(g.Primka->PoslovnaJedinica.naziv->text(), "Pogon");
        EXPECT_EQ(g.Primka->Dokument.naziv->text(), "Prijemni list proizvodnje");
        EXPECT_EQ(g.Primka->dtpDatum->Date().toDate(), QDate::currentDate());
        g.Primka->PoslovniPartner.Postavi(kupac);
        g.btnPrikazi->click();
    });
    forma->mnuGenerirajInternuPrimku->trigger();
    // By hand, each row: quantity / gross price and amount / net price and amount (the return fee out
    // before VAT) / purchase price / its net amount / with VAT / its amount with VAT / purchase amount /
    // margin per unit and in all / LOT. The warehouse's newest wood receipt is 12,50 (of the two of
    // 1.3.2024 the later number), its screws 0,35; the slats have no price there.
    // Boards: 75 / 4 = 18,75; 75 / 1,25 = 60, 15; 4 × 12,50 = 50; 12,50 × 1,25 = 15,625; 62,50; 15 − 12,50.
    // Screws: 5,10 / 10 = 0,51; (5,10 − 0,10) / 1,25 = 4, 0,40; 3,50; 0,4375; 4,375; 0,40 − 0,35 = 0,05.
    // Slats: 1,50; 3 / 1,25 = 2,40, 1,20; no purchase price, the whole net value as margin.
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(concat_ws('/', s.UlaznaKolicina, s.ProdajnaCijenaSPDVom, "
            "s.ProdajniIznosSPDVom, "
            "s.ProdajnaCijenaBezPDVa, s.ProdajniIznosBezPDVa, COALESCE(CAST(s.UlaznaNabavnaCijena AS text), "
            "'-'), "
            "COALESCE(CAST(s.UlazniIznosBezPDVa AS text), '-'), COALESCE(CAST(s.UlaznaCijenaSPDVom AS text), "
            "'-'), COALESCE(CAST(s.UlazniIznosSPDVom AS text), '-'), "
            "COALESCE(CAST(s.UlaznaNabavnaCijenaIznos "
            "AS text), '-'), s.RUCCijena, s.RUCIznos, s.LOTBroj), ' | ' ORDER BY s.RedniBroj) FROM "
            "FakturiranjeStavke s JOIN FakturiranjeVeze v ON v.RacunID = s.ZaglavljeID WHERE v.NaTemeljuID "
            "= " +
            lit(izdatnica))
            .toStdString(),
        "4.0000/18.7500/75.0000/15.0000/60.0000/12.5000/50.0000/15.6250/62.5000/50.0000/2.5000/10.0000/L7 | "
        "10.0000/0.5100/5.1000/0.4000/4.0000/0.3500/3.5000/0.4375/4.3750/3.5000/0.0500/0.5000/L7 | "
        "2.0000/1.5000/3.0000/1.2000/2.4000/-/-/-/-/-/1.2000/2.4000/L7");
    EXPECT_TRUE(prikazano("Za Letva nema nabavne cijene."));
    EXPECT_FALSE(prikazano("Za Daska nema nabavne cijene."));
    // The receipt: an "Interna primka" of the note's number and date, born "A", of the dialog's partner.
    EXPECT_EQ(
        tekst("SELECT concat_ws('/', u.Oznaka, u.Naziv, z.UlazniDokumentBroj, s.Oznaka, z.PoslovniPartner, "
              "z.Broj) FROM FakturiranjeZaglavlja z JOIN FakturiranjeVeze v ON v.RacunID = z.ID JOIN "
              "FakturiranjeUlazniDokumenti u ON u.ID = z.UlazniDokumentID JOIN StatusiKnjizenja s ON s.ID = "
              "z.StatusKnjizenjaID WHERE v.NaTemeljuID = " +
              lit(izdatnica))
            .toStdString(),
        "INT-PRIM/Interna primka/3/A/Pogon d.o.o./1");
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(izdatnica))
                  .toStdString(),
              "O");
    // Four boards more in the plant.
    EXPECT_EQ(tekst("SELECT sum(Stanje) FROM FakturiranjeStanje WHERE RobaID = " + lit(r["Daska"]) +
                    " AND PoslovnaJedinicaID = " + lit(pjProizvodnja))
                  .toStdString(),
              "14.0000");
    // Once more: the dialog names the receipt and writes nothing.
    const int prije = db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt();
    seam.onShownDialog([](QDialog&) { QTest::qWait(20); });
    forma->mnuGenerirajInternuPrimku->trigger();
    EXPECT_TRUE(prikazano(
        "Za taj dokument napravljen je Prijemni list proizvodnje br. 1 u posl. jed. Pogon s datumom " +
        QDate::currentDate().toString("dd.MM.yyyy") + "."));
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), prije);
}

// A production clerk holds the rights of production alone, not those of purchasing, which keep
// the incoming documents' kinds: his internal receipt takes the kind "Interna primka" as a new
// installation ships it, and the kind is not written again.
TEST_F(ProizvodnjaDokumenti, AProductionClerkWithoutPurchasingRightsMakesTheReceiptUnderTheShippedKind) {
    seam.allowUnscriptedNotices(true);
    const QString proizvodjac = "proizvodjac_" + QString::number(QCoreApplication::applicationPid());
    auto pogon = testsupport::vezaNovogKorisnika(proizvodjac, "Pogon.2026");
    for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(proizvodjac, "Proizvodnja", QString::fromLatin1(pravo));
    // His own posting period of this year, as the administrator sets it.
    testsupport::connOwner().Execute(
        QString("INSERT INTO ProizvodnjaPostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) "
                "SELECT uid, '%1-01-01', '%1-12-31' FROM sysusers WHERE login = %2")
            .arg(QDate::currentDate().year())
            .arg(rtl::QuotedStr(proizvodjac)));
    // The kind as the installation's first run wrote it: one row, its mark "INT-PRIM".
    const QString isporucena = tekst("SELECT ID::text || '/' || Oznaka FROM FakturiranjeUlazniDokumenti "
                                     "WHERE Naziv = 'Interna primka'");
    ASSERT_TRUE(isporucena.endsWith("/INT-PRIM")) << isporucena.toStdString();
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1 WHERE ID = " + lit(pjProizvodnja));
    const QString izdatnica = zaglavlje(izdatniceProizvodnje, pj, 8);
    db().Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, IzlazniIznos, "
        "PorezNaDodanuVrijednostPosto) VALUES (" +
        lit(izdatnica) + ", 1, " + lit(r["Daska"]) + ", 2, 25, 25)");
    // The clerk signs in: his own connection and his own rights rows.
    framework::shellHooks().connMain = pogon.get();
    dm->qUsers.Requery();
    ASSERT_TRUE(dm->qUsers.Locate("name", proizvodjac));
    dm->qPravaModuli.Requery();
    naDokumentu("Izdatnice reporomaterijala proizvodnje", izdatnica);
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<goods::skladiste::TfrmProizvodnjaGeneriranjeInternePrimke&>(d);
        g.Primka->PoslovnaJedinica.Postavi(pjProizvodnja);
        g.Primka->Dokument.Postavi(prijemniProizvodnje);
        g.Primka->PodesiBroj();
        g.btnPrikazi->click();
    });
    forma->mnuGenerirajInternuPrimku->trigger();
    EXPECT_FALSE(prikazano("Greška, dokument nije generiran."));
    // Two boards at 25,00 with VAT: 20,00 without it; the warehouse's newest wood price 12,50.
    EXPECT_EQ(
        tekst("SELECT concat_ws('/', u.ID, u.Oznaka, z.UlazniDokumentBroj, s.UlaznaKolicina, "
              "s.ProdajniIznosBezPDVa, s.UlaznaNabavnaCijena, z.InsertUser) FROM FakturiranjeZaglavlja z "
              "JOIN FakturiranjeVeze v ON v.RacunID = z.ID JOIN FakturiranjeUlazniDokumenti u ON u.ID = "
              "z.UlazniDokumentID JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID WHERE v.NaTemeljuID = " +
              lit(izdatnica))
            .toStdString(),
        (isporucena + "/8/2.0000/20.0000/12.5000/" + proizvodjac).toStdString());
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Interna primka'")
            .toInt(),
        1);
    framework::shellHooks().connMain = veza.get();
}

TEST_F(ProizvodnjaDokumenti, AnInternalReceiptMadeMeanwhileElsewhereIsNamedAndTheSourceProcessed) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1 WHERE ID = " + lit(pjProizvodnja));
    const QString izdatnica = zaglavlje(izdatniceProizvodnje, pj, 5);
    db().Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, IzlazniIznos, "
        "PorezNaDodanuVrijednostPosto) VALUES (" +
        lit(izdatnica) + ", 1, " + lit(r["Daska"]) + ", 1, 10, 25)");
    naDokumentu("Izdatnice reporomaterijala proizvodnje", izdatnica);
    // While the dialog stands open, another workstation writes receipt 7 of the plant from the note.
    const QString tudja = zaglavlje(prijemniProizvodnje, pjProizvodnja, 7);
    int prije = 0;
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<goods::skladiste::TfrmProizvodnjaGeneriranjeInternePrimke&>(d);
        g.Primka->PoslovnaJedinica.Postavi(pjProizvodnja);
        g.Primka->Dokument.Postavi(prijemniProizvodnje);
        g.Primka->PodesiBroj();
        db().Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (" + lit(izdatnica) + ", " +
                     lit(tudja) + ")");
        prije = db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt();
        g.btnPrikazi->click();
    });
    forma->mnuGenerirajInternuPrimku->trigger();
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8(
        "Za taj dokument napravljen je Prijemni list proizvodnje br. 7 u posl. jed. Pogon")))
        << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), prije);
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(izdatnica))
                  .toStdString(),
              "O");
}

TEST_F(ProizvodnjaDokumenti, AnInternalReceiptThatCannotBeWrittenLeavesNothingAndSaysSo) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1 WHERE ID = " + lit(pjProizvodnja));
    const QString izdatnica = zaglavlje(izdatniceProizvodnje, pj, 4);
    db().Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, IzlazniIznos, "
        "PorezNaDodanuVrijednostPosto) VALUES (" +
        lit(izdatnica) + ", 1, " + lit(r["Daska"]) + ", 1, 10, 25)");
    naDokumentu("Izdatnice reporomaterijala proizvodnje", izdatnica);
    const int prije = db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt();
    // The chosen kind is gone by the time the receipt is written (another workstation deleted it).
    const QString prolazna = skladisniId(
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni) SELECT 'Prolazna primka', "
        "'PP', KlasaID, 1 FROM FakturiranjeDokumenti WHERE ID = " +
        lit(prijemniProizvodnje));
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<goods::skladiste::TfrmProizvodnjaGeneriranjeInternePrimke&>(d);
        g.Primka->PoslovnaJedinica.Postavi(pjProizvodnja);
        g.Primka->Dokument.Postavi(prolazna);
        g.Primka->PodesiBroj();
        testsupport::vlasnikVeze(db()).Execute("DELETE FROM FakturiranjeDokumenti WHERE ID = " +
                                               lit(prolazna));
        g.btnPrikazi->click();
    });
    forma->mnuGenerirajInternuPrimku->trigger();
    EXPECT_TRUE(prikazano("Greška, dokument nije generiran."));
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), prije);
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = " + lit(izdatnica))
            .toInt(),
        0);
    EXPECT_EQ(
        tekst("SELECT COALESCE(s.Oznaka, '') FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON "
              "s.ID = z.StatusKnjizenjaID WHERE z.ID = " +
              lit(izdatnica))
            .toStdString(),
        "");
}

TEST(CijeneStavkePredatnice, EveryTypedFieldGivesTheOthersAsWorkedByHand) {
    using goods::proizvodnja::CijeneStavkePredatnice;
    using goods::proizvodnja::StavkaPredatnice;
    // Q, C, R, Rc, Ri, N, Ni, B, Bi at 25 % VAT, the field typed, then what follows, worked by hand.
    struct Slucaj {
        const char* opis;
        StavkaPredatnice prije;
        void (CijeneStavkePredatnice::*pravilo)();
        StavkaPredatnice poslije;
    };
    const Slucaj slucajevi[] = {
        {"a list price of 10 without discount",
         {1, 10, 0, 0, 0, 0, 0, 0, 0, 25},
         &CijeneStavkePredatnice::IzCijene,
         {1, 10, 0, 0, 0, 10, 10, 12.5L, 12.5L, 25}},
        {"two at 12 less 10 %",
         {2, 12, 10, 0, 0, 0, 0, 0, 0, 25},
         &CijeneStavkePredatnice::IzCijene,
         {2, 12, 10, 1.2L, 2.4L, 10.8L, 21.6L, 13.5L, 27, 25}},
        {"the gross price 12,50 without discount",
         {1, 8, 0, 0, 0, 8, 8, 12.5L, 10, 25},
         &CijeneStavkePredatnice::IzBrutoCijene,
         {1, 10, 0, 0, 0, 10, 10, 12.5L, 12.5L, 25}},
        {"the gross price 12,50 of a price 12 less 10 %",
         {1, 12, 10, 1.2L, 1.2L, 10.8L, 10.8L, 12.5L, 13.5L, 25},
         &CijeneStavkePredatnice::IzBrutoCijene,
         {1, 12, (1 - 10.0L / 12) * 100, 2, 2, 10, 10, 12.5L, 12.5L, 25}},
        {"a discount of 3 a piece on three at 12",
         {3, 12, 0, 3, 0, 0, 0, 0, 0, 25},
         &CijeneStavkePredatnice::IzRabataPoJedinici,
         {3, 12, 25, 3, 9, 9, 27, 11.25L, 33.75L, 25}},
        {"a discount of 6 on two at 12",
         {2, 12, 0, 0, 6, 0, 0, 0, 0, 25},
         &CijeneStavkePredatnice::IzIznosaRabata,
         {2, 12, 25, 3, 6, 9, 18, 11.25L, 22.5L, 25}},
        {"the net amount 30 of four",
         {4, 10, 0, 0, 0, 10, 30, 12.5L, 50, 25},
         &CijeneStavkePredatnice::IzNetoIznosa,
         {4, 7.5L, 0, 0, 0, 7.5L, 30, 9.375L, 37.5L, 25}},
        {"the gross amount 10 of three: 3,3333 kept to four decimals",
         {3, 1, 0, 0, 0, 1, 3, 1.25L, 10, 25},
         &CijeneStavkePredatnice::IzBrutoIznosa,
         {3, 2.6667L, 0, 0, 0, 2.6667L, 8.0001L, 10.0L / 3, 10, 25}},
        {"the net price 8 of two",
         {2, 10, 0, 0, 0, 8, 0, 0, 0, 25},
         &CijeneStavkePredatnice::IzNetoCijene,
         {2, 8, 0, 0, 0, 8, 16, 10, 20, 25}},
        {"a zero quantity leaves the unit figures",
         {0, 10, 0, 0, 0, 10, 0, 12.5L, 5, 25},
         &CijeneStavkePredatnice::IzBrutoIznosa,
         {0, 10, 0, 0, 0, 10, 0, 12.5L, 5, 25}},
    };
    for (const Slucaj& c : slucajevi) {
        StavkaPredatnice s = c.prije;
        CijeneStavkePredatnice pravila(s);
        (pravila.*c.pravilo)();
        const StavkaPredatnice& o = c.poslije;
        const long double* dobiveno[] = {&s.Q, &s.C, &s.R, &s.Rc, &s.Ri, &s.N, &s.Ni, &s.B, &s.Bi};
        const long double ocekivano[] = {o.Q, o.C, o.R, o.Rc, o.Ri, o.N, o.Ni, o.B, o.Bi};
        const char* imena[] = {"Q", "C", "R", "Rc", "Ri", "N", "Ni", "B", "Bi"};
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(static_cast<double>(*dobiveno[i]), static_cast<double>(ocekivano[i]), 1e-9)
                << c.opis << ": " << imena[i];
    }
}

TEST_F(ProizvodnjaDokumenti, ADeliveryNoteHandsProductsOverAtTheUnitsSellingPrice) {
    seam.allowUnscriptedNotices(true);
    const QString klasa = klasaIzPocetnihPodataka("Primke proizvodnje");
    skladisniId(
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni) VALUES ('Predatnica', 'PRED', " +
        lit(klasa) + ", 1)");
    // The plant's valid list in euro sells the table at 10,00.
    const QString euro = tekst(kEuroTecaj);
    const QString cjenik = skladisniId(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
        "ValutaID, Datum, Vazeci) VALUES (" +
        lit(ro) + ", " + lit(pjProizvodnja) + ", " + lit(euro) + ", '2024-01-01', 1)");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, CijenaSPDV, "
        "Rabat) VALUES (" +
        lit(cjenik) + ", 1, " + lit(r["Stol"]) + ", 10, 12.5, 0)");
    // Three tables were taken into the warehouse earlier this year.
    const QString ranije =
        skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                    lit(ro) + ", " + lit(pj) + ", " + lit(primke) + ", '" + danas + "', 80)");
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" +
                 lit(ranije) + ", 1, " + lit(r["Stol"]) + ", 3)");
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaPredatnice", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    EXPECT_TRUE(forma->Caption().startsWith(QString::fromUtf8("Proizvodnja - Predatnice")))
        << forma->Caption().toStdString();
    EXPECT_EQ(forma->cmbPoslovnaJedinica->currentText(), "Pogon");
    EXPECT_EQ(forma->cmbPoslovnaJedinica->findText("Veleprodaja"), -1);
    // Products and semi-products only.
    const QStringList ponudjeno = ponudjenaRoba().split(',');
    for (const char* n : {"Stol", "Noga", "Letva"})
        EXPECT_TRUE(ponudjeno.contains(QString::fromUtf8(n))) << n;
    for (const char* n : {"Daska", "Vijak", "Lak"})
        EXPECT_FALSE(ponudjeno.contains(QString::fromUtf8(n))) << n;
    // The first delivery note of the kind, unit and year: number 1.
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State())) << seam.lastText().toStdString();
    // The table at the list's 10,00 and 25 % VAT: one piece, 10,00 net, 12,50 gross.
    postavi(s("RobaID"), r["Stol"]);
    // The table's stock: three in the warehouse, none yet in the plant; on the panel, and in the goods
    // list's columns "U posl. jed." (the note's unit) and "Ukupno" (the entity).
    EXPECT_EQ(forma->lblStanje->text(), "Stanje ukupno: 3,0000");
    EXPECT_EQ(forma->lblVeleprodaja->text(), "Stanje jedinice: 0,0000");
    {
        ado::TDataSet* robe = forma->leRobaNaziv->LookupDataSet;
        ASSERT_TRUE(robe->Locate("ID", r["Stol"]));
        EXPECT_EQ(robe->FieldByName("Veleprodaja").DisplayLabel(), "U posl. jed.");
        EXPECT_EQ(robe->FieldByName("Stanje").DisplayLabel(), "Ukupno");
        EXPECT_DOUBLE_EQ(robe->FieldByName("Veleprodaja").AsFloat(), 0);
        EXPECT_DOUBLE_EQ(robe->FieldByName("Stanje").AsFloat(), 3);
    }
    EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 1);
    EXPECT_EQ(s("ProdajnaCijenaBezPDVa").AsCurrency().toSqlString(), "10.0000");
    EXPECT_EQ(s("ProdajnaCijenaSPDVom").AsCurrency().toSqlString(), "12.5000");
    EXPECT_EQ(s("ProdajniIznosSPDVom").AsCurrency().toSqlString(), "12.5000");
    // Two tables, the gross price typed 13,75 with no discount: net 11,00 and the price with it.
    postavi(s("UlaznaKolicina"), 2);
    postavi(s("ProdajnaCijenaSPDVom"), 13.75);
    slika(*forma, "proizvodnja-ii-b-predatnica-stavka.png");
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT concat_ws('/', UlaznaKolicina, UlaznaCijena, ProdajnaCijenaBezPDVa, "
                    "ProdajniIznosBezPDVa, "
                    "ProdajnaCijenaSPDVom, ProdajniIznosSPDVom, RobaNaziv) FROM FakturiranjeStavke WHERE "
                    "ZaglavljeID = " +
                    lit(z("ID").AsString()))
                  .toStdString(),
              "2.0000/11.0000/11.0000/22.0000/13.7500/27.5000/Stol");
    EXPECT_EQ(tekst("SELECT sum(Stanje) FROM FakturiranjeStanje WHERE RobaID = " + lit(r["Stol"]) +
                    " AND PoslovnaJedinicaID = " + lit(pjProizvodnja))
                  .toStdString(),
              "2.0000");
    // The next item's goods list counts the two handed over: 2 in the plant, 5 in all.
    framework::Guard([&] { forma->qStavke->Append(); });
    {
        ado::TDataSet* robe = forma->leRobaNaziv->LookupDataSet;
        ASSERT_TRUE(robe->Locate("ID", r["Stol"]));
        EXPECT_DOUBLE_EQ(robe->FieldByName("Veleprodaja").AsFloat(), 2);
        EXPECT_DOUBLE_EQ(robe->FieldByName("Stanje").AsFloat(), 5);
    }
    framework::Guard([&] { forma->qStavke->Cancel(); });
    // Posting without the ledger's run names it.
    forma->btnZaglavljaClick();
    forma->mnuKnjiziUFinancijskoClick();
    EXPECT_TRUE(seam.lastText().contains("KnjiziPrimkeUFinancijsko")) << seam.lastText().toStdString();
    slika(*forma, "proizvodnja-ii-b-predatnice.png");
}

// The discount a delivery note's item takes: the partner's item discount beats the sales list's for
// a price of the list, and a goods item at its own price has none.
TEST_F(ProizvodnjaDokumenti, ADeliveryNoteItemTakesThePartnersItemDiscountOnlyForAListPrice) {
    seam.allowUnscriptedNotices(true);
    const QString klasa = klasaIzPocetnihPodataka("Primke proizvodnje");
    skladisniId("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni) VALUES ('Predatnica "
                "popusta', 'PRP', " +
                lit(klasa) + ", 1)");
    const QString euro = tekst(kEuroTecaj);
    const QString cjenik = skladisniId(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
        "ValutaID, Datum, Vazeci) VALUES (" +
        lit(ro) + ", " + lit(pjProizvodnja) + ", " + lit(euro) + ", '2024-01-01', 1)");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                 "CijenaSPDV, Rabat) VALUES (" +
                 lit(cjenik) + ", 1, " + lit(r["Stol"]) + ", 10, 12.5, 3)");
    db().Execute("UPDATE FakturiranjeRoba SET CijenaEuro = 4 WHERE ID = " + lit(r["Letva"]));
    // The partner's sales conditions: 7 % on the item.
    const QString skupina =
        skladisniId("INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('Pogonski kupci')");
    db().Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, PopustUzStavku) VALUES (" +
        lit(skupina) + ", '2020-01-01', 7)");
    db().Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RabatnaSkupinaID) "
                 "VALUES (" +
                 lit(partner) + ", '2020-01-01', " + lit(skupina) + ")");
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaPredatnice", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    forma->postaviVrstuDokumenta({}, "Predatnica popusta", {});
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    // By hand: the table at the list's 10,00 less 7 % = 9,30 net, 9,30 × 1,25 = 11,625 gross; the slat at
    // its own 4,00 without a discount, 5,00 gross.
    const struct {
        const char* roba;
        const char* rabat;
        const char* neto;
        const char* bruto;
    } slucajevi[] = {{"Stol", "7.0000", "9.3000", "11.6250"}, {"Letva", "0.0000", "4.0000", "5.0000"}};
    for (const auto& c : slucajevi) {
        if (!ado::InEditModes(forma->qStavke->State()))
            tipka(Qt::Key_Plus);
        ASSERT_TRUE(ado::InEditModes(forma->qStavke->State())) << seam.lastText().toStdString();
        postavi(s("RobaID"), r[c.roba]);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(
            tekst("SELECT concat_ws('/', UlazniRabatPosto, ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom) "
                  "FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                  lit(z("ID").AsString()) + " AND RobaID = " + lit(r[c.roba]))
                .toStdString(),
            std::string(c.rabat) + "/" + c.neto + "/" + c.bruto)
            << c.roba;
    }
}

TEST_F(ProizvodnjaDokumenti, TheDocumentsDialogsAreProductionsAndTheHeadersCostsHaveNoTotals) {
    seam.allowUnscriptedNotices(true);
    const QString primka = zaglavlje(prijemniProizvodnje, pjProizvodnja, 5);
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" +
                 lit(primka) + ", 1, " + lit(r["Stol"]) + ", 2)");
    naDokumentu("Prijemni list proizvodnje", primka);
    auto* p = dynamic_cast<TfrmProizvodnjaKnjizenje*>(forma.data());
    ASSERT_TRUE(p);
    // Which dialog a button opens, and whether it shows the transport's total amount.
    QString naslov;
    int iznos = -1;
    const auto otvori = [&](const std::function<void()>& klik) {
        naslov.clear();
        iznos = -1;
        seam.onShownDialog([&](QDialog& d) {
            naslov = d.windowTitle();
            if (auto* t = dynamic_cast<goods::nabava::TfrmNabavaKnjizenjeTroskovi*>(&d))
                iznos = t->edit("TTransportIznos") != nullptr;
        });
        klik();
        return naslov.toStdString();
    };
    const auto gumb = [&](const char* ime) {
        return [this, ime] {
            auto* b = forma->findChild<QPushButton*>(QString::fromLatin1(ime));
            ASSERT_TRUE(b) << ime;
            b->click();
        };
    };
    EXPECT_EQ(otvori([&] { p->btZavisniTroskovi->click(); }), "Proizvodnja - Knjiženje - Troškovi");
    EXPECT_EQ(iznos, 0);
    EXPECT_EQ(otvori(gumb("btnDodatno")), "Proizvodnja - Knjiženje - Dodatno");
    EXPECT_EQ(otvori([&] { p->btKnjigaURAClick(); }), "Proizvodnja - Knjiženje - URA");
    forma->btnStavkeClick();
    EXPECT_EQ(otvori([&] { p->btnZavisniTroskovi->click(); }), "Proizvodnja - Knjiženje - Troškovi");
    EXPECT_EQ(iznos, 1);
    EXPECT_EQ(otvori(gumb("btnDodatnoStavke")), "Proizvodnja - Knjiženje - Stavke - Dodatno");
}

TEST_F(ProizvodnjaDokumenti, WithTheKindsSalesSettingsTheProductsAreSoldOnADocumentDueFifteenDaysLater) {
    seam.allowUnscriptedNotices(true);
    roba("Klupa", "Proizvod");
    sastavnica("Klupa", "2024-01-01", 1, {{"Daska", 2}});
    const QString euro = tekst(kEuroTecaj);
    const QString cjenik = skladisniId(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
        "ValutaID, Datum, Vazeci) VALUES (" +
        lit(ro) + ", " + lit(pj) + ", " + lit(euro) + ", '2024-01-01', 1)");
    for (const auto& [naziv, cijena, spdv, rb] :
         {std::tuple{"Daska", "24", "30", 1}, {"Klupa", "40", "50", 2}})
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                     "CijenaSPDV) VALUES (" +
                     lit(cjenik) + ", " + QString::number(rb) + ", " + lit(r[naziv]) + ", " + cijena + ", " +
                     spdv + ")");
    const QString racuni = isporucenaVrsta("Računi", "R", "Računi");
    postaviVrstu(
        prijemniProizvodnje,
        [&](ado::TDataSet& d) {
            d.FieldByName("GeneriranjeNovogDokumentaDefPoslovnaJedinicaID").SetValue(pj);
            d.FieldByName("GeneriranjeNovogDokumentaDefDokumentID").SetValue(primke);
            d.FieldByName("GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID").SetValue(pj);
            d.FieldByName("GeneriranjeDokumentaProdajeDefDokumentID").SetValue(racuni);
        },
        "Proizvodnja");
    const QString izvor = zaglavlje(prijemniProizvodnje, pjProizvodnja, 9);
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
                 "UlaznaNabavnaCijenaIznos) VALUES (" +
                 lit(izvor) + ", 1, " + lit(r["Klupa"]) + ", 3, 36)");
    naDokumentu("Prijemni list proizvodnje", izvor);
    auto* p = dynamic_cast<TfrmProizvodnjaKnjizenje*>(forma.data());
    ASSERT_TRUE(p);
    using goods::proizvodnja::TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica;
    seam.onShownDialog([&](QDialog& d) {
        dynamic_cast<TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica&>(d).btnPrikaziClick();
    });
    p->mnuGenerirajDokumentZaduzenja->trigger();
    EXPECT_TRUE(prikazano(QString::fromUtf8("Generiranje dokumenta prodaje je obavljeno.")));
    // Three benches sold to the source's partner, due 15 days after the charge date; the charge document
    // takes 6 boards (the whole purchase value 36,00 on them: 6,00 a board).
    EXPECT_EQ(tekst("SELECT concat_ws('/', (z.Valuta::date - z.Datum::date), z.PoslovniPartnerID = " +
                    lit(partner) +
                    ", g.Naziv, s.IzlaznaKolicina) FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON "
                    "s.ZaglavljeID = z.ID JOIN FakturiranjeRoba g ON g.ID = s.RobaID WHERE "
                    "z.DokumentFakturiranjaID = " +
                    lit(racuni))
                  .toStdString(),
              "15/t/Klupa/3.0000");
    EXPECT_EQ(
        tekst(
            "SELECT concat_ws('/', s.UlaznaKolicina, s.UlaznaNabavnaCijenaIznos, s.UlaznaNabavnaCijena) FROM "
            "FakturiranjeStavke s JOIN ProizvodnjaZapisniciIzdatniceVeze v ON v.IzdatnicaID = s.ZaglavljeID "
            "WHERE v.ZapisnikID = " +
            lit(izvor))
            .toStdString(),
        "6.0000/36.0000/6.0000");
}

} // namespace

// The item chain of a production order, every figure worked by hand (R4: kept to four decimals).
TEST(LanacStavkeNarudzbenice, EveryFigureFollowsTheOneTheUserChanged) {
    using goods::proizvodnja::LanacStavkeNarudzbenice;
    using goods::proizvodnja::StavkaNarudzbenice;
    struct Slucaj {
        const char* opis;
        long double Q, P, r, p, F;
        bool T;
        // rabat per unit and amount, fee amount, with discount, its amount, VAT, its amount, with VAT, amount
        long double rc, ri, fi, d, di, v, vi, g, iznos;
    };
    const Slucaj slucajevi[] = {
        // 10 less 10 % = 9; VAT 25 % of 9 = 2,25; 9 × 1,25 + fee 0,50 = 11,75; × 3 = 35,25.
        {"discount, VAT on top, fee", 3, 10, 10, 25, 0.5, false, 1, 3, 1.5, 9, 27, 2.25, 6.75, 11.75, 35.25},
        // VAT inside 12,50: 12,50 × (1 − 1/1,25) = 2,50; the price with VAT is the price.
        {"VAT in the price", 2, 12.5, 0, 25, 0, true, 0, 0, 0, 12.5, 25, 2.5, 5, 12.5, 25},
        // 0,33333 shows as 0,3333; × 3 = 0,9999; VAT 0,3333 × 0,13 = 0,043329 → 0,0433, × 3 = 0,1299;
        // 0,3333 × 1,13 = 0,376629 → 0,3766, × 3 = 1,1298.
        {"four decimals at every box", 3, 0.33333, 0, 13, 0, false, 0, 0, 0, 0.3333, 0.9999, 0.0433, 0.1299,
         0.3766, 1.1298},
        {"quantity 0", 0, 10, 0, 25, 0, false, 0, 0, 0, 10, 0, 2.5, 0, 12.5, 0},
    };
    for (const Slucaj& c : slucajevi) {
        StavkaNarudzbenice s;
        s.kolicina = c.Q;
        s.cijena = c.P;
        s.rabatPosto = c.r;
        s.pdvPosto = c.p;
        s.naknada = c.F;
        s.porezUCijeni = c.T;
        s.naknadaUnosiva = true;
        LanacStavkeNarudzbenice::Preracunaj(s);
        const long double o[] = {c.rc, c.ri, c.fi, c.d, c.di, c.v, c.vi, c.g, c.iznos};
        const long double i[] = {s.rabatCijena,    s.rabatIznos,    s.naknadaIznos,
                                 s.cijenaSRabatom, s.iznosSRabatom, s.pdv,
                                 s.pdvIznos,       s.cijenaSPDV,    s.iznos};
        for (int k = 0; k < 9; ++k)
            EXPECT_NEAR(static_cast<double>(i[k]), static_cast<double>(o[k]), 1e-9)
                << c.opis << " figure " << k;
    }

    // Typed values. Outside the discount-correction mode a price with VAT of 12,50 gives the price 10,00
    // (÷ 1,25) and no discount; inside it, 11,25 with the price 10,00 gives 10 % (9,00 × 1,25).
    StavkaNarudzbenice s;
    s.kolicina = 4;
    s.cijena = 8;
    s.rabatPosto = 5;
    s.pdvPosto = 25;
    LanacStavkeNarudzbenice::UpisanaCijenaSPDV(s, 12.5, false);
    EXPECT_NEAR(static_cast<double>(s.cijena), 10, 1e-12);
    EXPECT_EQ(s.rabatPosto, 0);
    EXPECT_NEAR(static_cast<double>(s.iznos), 50, 1e-12);
    LanacStavkeNarudzbenice::UpisanaCijenaSPDV(s, 11.25, true);
    EXPECT_NEAR(static_cast<double>(s.rabatPosto), 10, 1e-9);
    EXPECT_NEAR(static_cast<double>(s.cijena), 10, 1e-12);
    // The amount 48,00 for 4: 12,00 per unit with VAT, so 9,60 without: 4 % off 10,00.
    LanacStavkeNarudzbenice::UpisanIznos(s, 48, true);
    EXPECT_NEAR(static_cast<double>(s.rabatPosto), 4, 1e-9);
    // The discount amount 6,00 on 4 × 10,00 is 15 %.
    LanacStavkeNarudzbenice::UpisanRabatIznos(s, 6);
    EXPECT_NEAR(static_cast<double>(s.rabatPosto), 15, 1e-9);
    // With no quantity a typed amount changes nothing; with no price a typed discounted price neither.
    StavkaNarudzbenice bez;
    bez.cijena = 10;
    LanacStavkeNarudzbenice::UpisanIznos(bez, 100, true);
    EXPECT_EQ(bez.cijena, 10);
    EXPECT_EQ(bez.rabatPosto, 0);
    StavkaNarudzbenice nula;
    nula.kolicina = 2;
    LanacStavkeNarudzbenice::UpisanaCijenaSRabatom(nula, 5, true);
    EXPECT_EQ(nula.rabatPosto, 0);
    EXPECT_EQ(nula.iznos, 0);
    // A changed purpose leaves the fee out of the price with VAT and the amount, and its amount as it was:
    // 9,00 × 1,25 = 11,25, × 3 = 33,75.
    StavkaNarudzbenice f;
    f.kolicina = 3;
    f.cijena = 10;
    f.rabatPosto = 10;
    f.pdvPosto = 25;
    f.naknada = 0.5;
    f.naknadaIznos = 7;
    f.naknadaUnosiva = true;
    LanacStavkeNarudzbenice::PreracunajBezNaknade(f);
    EXPECT_NEAR(static_cast<double>(f.cijenaSPDV), 11.25, 1e-12);
    EXPECT_NEAR(static_cast<double>(f.iznos), 33.75, 1e-12);
    EXPECT_EQ(f.naknadaIznos, 7);
}

TEST(PravilaNarudzbeniceProizvodnji, ANewOrdersDateAndTheControlPeriods) {
    using P = goods::proizvodnja::PravilaNarudzbeniceProizvodnji;
    const QDate od(2026, 3, 1), do_(2026, 3, 31);
    // Today before the period: its last day, not its first; inside: today; after: the last day.
    EXPECT_EQ(P::DatumNovogZaglavlja(QDate(2026, 2, 10), od, do_), do_);
    EXPECT_EQ(P::DatumNovogZaglavlja(QDate(2026, 3, 15), od, do_), QDate(2026, 3, 15));
    EXPECT_EQ(P::DatumNovogZaglavlja(QDate(2026, 4, 2), od, do_), do_);
    // Both control times are inside; an empty time counts as midnight.
    EXPECT_TRUE(P::UnutarKontrolnogVremena(QTime(8, 0), QTime(8, 0), QTime(10, 0)));
    EXPECT_TRUE(P::UnutarKontrolnogVremena(QTime(10, 0), QTime(8, 0), QTime(10, 0)));
    EXPECT_FALSE(P::UnutarKontrolnogVremena(QTime(10, 1), QTime(8, 0), QTime(10, 0)));
    EXPECT_FALSE(P::UnutarKontrolnogVremena(QTime(), QTime(8, 0), QTime(10, 0)));
    EXPECT_TRUE(P::UnutarKontrolnogVremena(QTime(), QTime(0, 0), QTime(1, 0)));
    // The deadline in days; text that is no whole number gives none.
    EXPECT_EQ(P::Rok(QDate(2026, 3, 20), "15"), QDate(2026, 4, 4));
    EXPECT_FALSE(P::Rok(QDate(2026, 3, 20), "1,5").isValid());
}

// The road of an order to its raw material: a production order for 100 tables on the order form, the
// production record of 100 tables and 30 boards on the production window, the issue note of their raw
// material generated from the bills by "Obrada temeljem sastavnica" (quantities by hand), a second
// run that finds nothing to do, the stock of the raw material after, and the issue note printed.
class ProizvodnjaNarudzbe : public Proizvodnja {
protected:
    QString narudzbe, zapisnikKlasa;
    void SetUp() override {
        Proizvodnja::SetUp();
        narudzbe = isporucenaVrsta("Narudžbenica proizvodnji", "NP", "Narudžbenice proizvodnji");
        // The production receipt is a production record whose raw material is issued in the stock unit,
        // as set in the kinds' window of production.
        postaviVrstu(
            prijemniProizvodnje,
            [&](ado::TDataSet& d) {
                d.FieldByName("ZapisnikOProizvodnji").SetValue(1);
                d.FieldByName("IzdatnicaRepromaterijalaID").SetValue(izdatniceProizvodnje);
                d.FieldByName("PoslovnaJedinicaRepromaterijalaID").SetValue(pj);
            },
            "Proizvodnja");
        db().Execute("UPDATE FakturiranjeRoba SET CijenaEuro = 80 WHERE ID = " + lit(r["Stol"]));
        // This year's stock of the stock unit: boards, legs, screws, wood and lacquer.
        const QString z0 = skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                       "PoslovnaJedinicaID, DokumentFakturiranjaID, "
                                       "Datum, Broj) VALUES (" +
                                       lit(ro) + ", " + lit(pj) + ", " + lit(primke) + ", '" +
                                       QString::number(QDate::currentDate().year()) + "-01-01', 90)");
        for (const auto& [naziv, kolicina] :
             {std::pair{"Ploča", 200}, {"Noga", 500}, {"Vijak", 1000}, {"Daska", 100}, {"Lak", 20}})
            db().Execute(QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, "
                                 "UlaznaCijena, UlaznaNabavnaCijena) VALUES (%1, %2, %3, 1, 1)")
                             .arg(lit(z0), lit(r[QString::fromUtf8(naziv)]))
                             .arg(kolicina));
    }
    double stanjeOvegodine(const char* naziv) {
        return db()
            .ExecuteScalar("SELECT CAST(ISNULL(sum(Stanje), 0) AS double precision) FROM FakturiranjeStanje "
                           "WHERE RobaID = " +
                           lit(r[QString::fromUtf8(naziv)]) + " AND PoslovnaJedinicaID = " + lit(pj) +
                           " AND Godina = " + QString::number(QDate::currentDate().year()))
            .toDouble();
    }
    // A document of the kind in the production unit for the partner, dated today.
    QString zaglavljeProizvodnje(const QString& vrsta, int broj) {
        return skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DokumentFakturiranjaID, PoslovniPartnerID, Datum, Broj) VALUES (" +
                           lit(ro) + ", " + lit(pjProizvodnja) + ", " + lit(vrsta) + ", " + lit(partner) +
                           ", '" + QDate::currentDate().toString(Qt::ISODate) + "', " +
                           QString::number(broj) + ")");
    }
    QString stavkeIzdatnica() {
        return tekst(
            "SELECT string_agg(s.RedniBroj || ' ' || s.RobaNaziv || ' ' || s.IzlaznaKolicina, '; ' ORDER "
            "BY z.Broj, s.RedniBroj) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
            "s.ZaglavljeID WHERE z.DokumentFakturiranjaID = " +
            lit(izdatniceProizvodnje));
    }
};

TEST_F(ProizvodnjaNarudzbe, AnOrderOfAHundredTablesGetsItsRawMaterialIssuedFromTheBillsOnce) {
    seam.allowUnscriptedNotices(true);
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    const QString danas = funkcije::KratkiDatum(QDate::currentDate());

    // The order, as the ribbon's "Narudžbenice proizvodnji" opens it.
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    args.VrijednostFiltera = QString::fromUtf8("Narudžbenica proizvodnji");
    args.zadanaPostavka = "ProizvodnjaPostavke.DefaultNarudzbenica";
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaNarudzbeniceProizvodnji", nullptr, args));
    ASSERT_TRUE(forma);
    auto* narudzba = qobject_cast<goods::proizvodnja::TfrmProizvodnjaNarudzbeniceProizvodnji*>(forma.data());
    forma->show();
    QApplication::setActiveWindow(forma);
    EXPECT_EQ(forma->Caption(),
              QString::fromUtf8("Proizvodnja - Narudžbenice proizvodnji: Narudžbenica proizvodnji"));
    EXPECT_EQ(forma->cmbPoslovnaJedinica->currentText(), "Pogon");
    // Products and semi-products are offered, raw material is not.
    const QStringList ponudjena = ponudjenaRoba().split(',');
    EXPECT_TRUE(ponudjena.contains("Stol") && ponudjena.contains(QString::fromUtf8("Ploča")));
    EXPECT_FALSE(ponudjena.contains("Daska"));
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    // The deadline: 15 days when the entity names none.
    EXPECT_EQ(narudzba->edtValuta->text(), "15");
    EXPECT_EQ(z("Valuta").AsDate(), QDate::currentDate().addDays(15));
    // Without a customer the order is refused and nothing is written.
    tipka(Qt::Key_F12);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste izabrali poslovnog partnera."));
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(narudzbe)),
        "0");
    // A delivery period of 8 to 10 o'clock (production's register, kept by its administrator):
    // 10:01 is refused, 10:00 taken.
    const QString period =
        "{" +
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO ProizvodnjaPeriodiDostave (Oznaka, Naziv, "
                           "KontrolnoVrijemeOd, KontrolnoVrijemeDo) VALUES "
                           "('J', 'Jutro', '1900-01-01 08:00', '1900-01-01 10:00') RETURNING ID")
            .toString()
            .toUpper() +
        "}";
    // The customer's sales conditions give 5 % and 2 % discount and 1 % commission.
    const QString skupina =
        skladisniId("INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('Hoteli')");
    db().Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, Rabat1, Rabat2, Provizija) "
        "VALUES (" +
        lit(skupina) + ", '2020-01-01', 5, 2, 1)");
    db().Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RabatnaSkupinaID) VALUES (" +
        lit(partner) + ", '2020-01-01', " + lit(skupina) + ")");
    postavi(z("PoslovniPartnerID"), partner);
    EXPECT_EQ(z("Popust1").AsFloat(), 5);
    EXPECT_EQ(z("Popust2").AsFloat(), 2);
    EXPECT_EQ(z("Provizija").AsFloat(), 1);
    postavi(z("PeriodDostaveID"), period);
    narudzba->dbeDostavnoVrijeme->setText("10:01");
    emit narudzba->dbeDostavnoVrijeme->editingFinished();
    tipka(Qt::Key_F12);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Dostavno vrijeme nije unutar kontrolnog perioda."));
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert);
    narudzba->dbeDostavnoVrijeme->setText("10:00");
    emit narudzba->dbeDostavnoVrijeme->editingFinished();
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
    // The table at its own price of 80,00 with 25 % VAT: 100 per unit with VAT, 100 tables 10.000,00.
    postavi(s("RobaID"), r["Stol"]);
    EXPECT_DOUBLE_EQ(s("IzlaznaKolicina").AsFloat(), 1);
    EXPECT_EQ(narudzba->eCijenaSPDV->text(), "100,0000");
    postavi(s("IzlaznaKolicina"), 100);
    EXPECT_EQ(narudzba->ePDVIznos->text(), "2.000,0000");
    slika(*forma, "proizvodnja-ii-narudzbenica-stavka.png");
    // The item's extra data wait until the item is saved.
    tipka(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Prvo spremite izmjene za tekuću stavku."));
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst(
            "SELECT IzlaznaKolicina || '/' || IzlaznaCijena || '/' || PorezNaDodanuVrijednostPosto || '/' || "
            "IzlazniIznos || '/' || n.Naziv FROM FakturiranjeStavke s JOIN FakturiranjeNamjene n ON n.ID = "
            "s.NamjenaID JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
            "z.DokumentFakturiranjaID = " +
            lit(narudzbe))
            .toStdString(),
        "100.0000/80.000000/25.0000/10000.0000/Oporezivo");
    // An order moves no stock.
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStanje WHERE RobaID = " + lit(r["Stol"])), "0");
    forma->btnZaglavljaClick();
    EXPECT_EQ(z("DostavnoVrijeme").AsDateTime().time(), QTime(10, 0));
    // Back on the headers, the order's total is fresh: 10.000,00 less 5 %, 2 % and 1 % = 9.216,90.
    EXPECT_EQ(z("IznosUkupnoPotrazuje").AsCurrency().toSqlString(), "9216.9000");
    slika(*forma, "proizvodnja-ii-narudzbenice.png");
    delete forma.data();

    // The production record of the order: 100 tables and 30 boards made in the production unit.
    args.VrijednostFiltera = "Prijemni list proizvodnje";
    args.zadanaPostavka.clear();
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaKnjizenje", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    for (const auto& [naziv, kolicina] : {std::pair{"Stol", 100}, {"Ploča", 30}}) {
        if (!ado::InEditModes(forma->qStavke->State()))
            tipka(Qt::Key_Plus);
        postavi(s("RobaID"), r[QString::fromUtf8(naziv)]);
        postavi(s("UlaznaKolicina"), kolicina);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    const QString zapisnik = z("ID").AsString();
    delete forma.data();

    // "Obrada temeljem sastavnica" for the production unit: without the right to change production nothing
    // runs.
    std::unique_ptr<goods::proizvodnja::TfrmProizvodnjaObradaTemeljemSastavnica> obrada(
        qobject_cast<goods::proizvodnja::TfrmProizvodnjaObradaTemeljemSastavnica*>(
            framework::FormRegistry::instance().create("TfrmProizvodnjaObradaTemeljemSastavnica", nullptr,
                                                       args)));
    ASSERT_TRUE(obrada);
    obrada->show();
    EXPECT_EQ(obrada->Caption(),
              QString::fromUtf8("Proizvodnja - Generiranje izdatnica temeljem sastavnica proizvodnje"));
    EXPECT_EQ(obrada->lePoslovnaJedinicaNaziv->text(), "Pogon");
    EXPECT_TRUE(obrada->rbSve->isChecked());
    oduzmiPravo("Proizvodnja", "Izmjena");
    obrada->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nemate prava izmjene u proizvodnji."));
    EXPECT_EQ(stavkeIzdatnica(), "");
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE PravaModuli SET Izmjena = 1 WHERE UserID = (SELECT uid FROM "
        "sysusers WHERE name = " +
        rtl::QuotedStr(korisnikSkladista()) + ")");
    dm->qPravaModuli.Requery();

    // One issue note in the stock unit, one level of each product's bill in force today:
    //   the table's bill (base 1): board 100 × 1 = 100, legs 100 × 4 = 400, screws 100 × 8 = 800
    //   the board's bill of 1.2.2024 (base 2, not the older one of 2023 nor the one of 2099):
    //     wood 30 × 3 / 2 = 45, lacquer 30 × 0,5 / 2 = 7,5
    // The legs are issued as they are: their own bill serves the production record of legs.
    obrada->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Obrada je završena.\r\n\r\nObrađenih zapisnika: 1.\r\n"
                                                 "Obrađenih dokumenata: 1.\r\n\r\nZa dokument je generirana "
                                                 "izdatnica\r\nbr. 1 od ") +
                                   danas + QString::fromUtf8("\r\nu PJ Veleprodaja"));
    EXPECT_EQ(stavkeIzdatnica(), QString::fromUtf8("1 Ploča 100.0000; 2 Noga 400.0000; 3 Vijak 800.0000; "
                                                   "4 Daska 45.0000; 5 Lak 7.5000"));
    EXPECT_EQ(
        tekst("SELECT s.Oznaka || '/' || z.Broj || '/' || (z.PoslovnaJedinicaID = " + lit(pj) +
              ") || '/' || (z.PoslovniPartnerID = " + lit(partner) +
              ") FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE "
              "z.DokumentFakturiranjaID = " +
              lit(izdatniceProizvodnje)),
        "A/1/true/true");
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(zapisnik)),
              "O");
    EXPECT_EQ(
        tekst("SELECT count(*) FROM ProizvodnjaZapisniciIzdatniceVeze WHERE ZapisnikID = " + lit(zapisnik)),
        "1");
    // The raw material left in the stock unit: 200 − 100, 500 − 400, 1000 − 800, 100 − 45, 20 − 7,5.
    const std::pair<const char*, double> stanja[] = {
        {"Ploča", 100}, {"Noga", 100}, {"Vijak", 200}, {"Daska", 55}, {"Lak", 12.5}};
    for (const auto& [naziv, kolicina] : stanja)
        EXPECT_DOUBLE_EQ(stanjeOvegodine(naziv), kolicina) << naziv;

    // Run again: nothing is selected and nothing is made twice. For the one record, the message names its
    // issue note.
    obrada->btnPrikazi->click();
    EXPECT_EQ(
        seam.lastText(),
        QString::fromUtf8("Obrada je završena.\r\n\r\nObrađenih zapisnika: 0.\r\nObrađenih dokumenata: 0."));
    EXPECT_TRUE(goods::proizvodnja::GenerirajIzdatniceTemeljemSastavnica(*veza, zapisnik, pjProizvodnja,
                                                                         false, {}, {}, true));
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Obrada je završena.\r\n\r\nObrađenih zapisnika: 0.\r\n"
                                                 "Obrađenih dokumenata: 0.\r\n\r\nZa dokument postoji "
                                                 "izdatnica\r\nbr. 1 od ") +
                                   danas + QString::fromUtf8("\r\nu PJ Veleprodaja"));
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(izdatniceProizvodnje)),
              "1");
    for (const auto& [naziv, kolicina] : stanja)
        EXPECT_DOUBLE_EQ(stanjeOvegodine(naziv), kolicina) << naziv;
    slika(*obrada, "proizvodnja-ii-obrada-temeljem-sastavnica.png");

    // The issue note in its stock form: the output quantities and their total 1.352,500.
    const QString izdatnica = tekst("SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                                    lit(izdatniceProizvodnje));
    const goods::skladiste::IspisSkladisnogHTML html = goods::skladiste::SkladisniDokumentHTML(
        *veza, "{" + izdatnica.toUpper() + "}", "Izdatnice reporomaterijala proizvodnje", 1, false, true,
        true);
    EXPECT_TRUE(
        html.parametri.contains(QString::fromUtf8("<b>Datum i broj:</b></td><td>") + danas + ". br. 1</td>"))
        << html.parametri.toStdString();
    EXPECT_TRUE(
        html.parametri.contains(QString::fromUtf8("<b>Poslovni partner:</b></td><td>Dobavljač d.d.</td>")));
    EXPECT_TRUE(html.tijelo.contains(
        QString::fromUtf8("<tr style=\"background: #F0F0F0\"><td "
                          "align=\"right\">2</td><td>Noga</td><td></td><td align=\"right\" "
                          "nowrap>400,000</td></tr>")))
        << html.tijelo.toStdString();
    EXPECT_TRUE(html.tijelo.contains("<td class=\"sum\" align=\"right\">1.352,500</td></tr>"));
    EXPECT_FALSE(html.tijelo.contains("Cijena"));
    const QString txt = goods::skladiste::SkladisniDokumentTekst(*veza, "{" + izdatnica.toUpper() + "}",
                                                                 "Izdatnice reporomaterijala proizvodnje", 1,
                                                                 false, true, true, 0);
    EXPECT_TRUE(
        txt.contains("\r\n!   5.! " + QString("Lak").leftJustified(50) + "!     !     7,500!\r\n!-----!"))
        << txt.toStdString();
    EXPECT_TRUE(txt.endsWith(QChar(12)));
    // No step of the road ended in an error box.
    for (const auto& m : seam.shown())
        EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();
}

TEST_F(ProizvodnjaNarudzbe, TheExplosionSumsByComponentBaseAndLotAndSkipsWhatHasNoBill) {
    seam.allowUnscriptedNotices(true);
    // A bench whose bill has base 0 counts it as 1, as the costing does; a shelf's bill of base 4
    // shares the screws.
    roba("Klupa", "Proizvod");
    roba("Polica", "Proizvod");
    sastavnica("Klupa", "2024-01-01", 0, {{"Daska", 5}});
    sastavnica("Polica", "2024-01-01", 4, {{"Vijak", 2}});
    const QString danas = QString::number(QDate::currentDate().year()) + "-06-01";
    const auto zapisnik = [&](int broj, const QList<std::tuple<QString, double, QString>>& stavke) {
        const QString id =
            skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                        "DokumentFakturiranjaID, "
                        "Datum, Broj, PoslovniPartnerID) VALUES (" +
                        lit(ro) + ", " + lit(pjProizvodnja) + ", " + lit(prijemniProizvodnje) + ", '" +
                        danas + "', " + QString::number(broj) + ", " + lit(partner) + ")");
        int rb = 0;
        for (const auto& [roba, kolicina, lot] : stavke)
            db().Execute(
                QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
                        "LOTBroj) VALUES (%1, %2, %3, %4, %5)")
                    .arg(lit(id))
                    .arg(++rb)
                    .arg(lit(r[roba]))
                    .arg(kolicina)
                    .arg(lot.isEmpty() ? QString("NULL") : rtl::QuotedStr(lot)));
        return id;
    };
    const QString s1 = zapisnik(
        1, {{"Stol", 2, "A"}, {"Stol", 3, "B"}, {"Noga", 10, "A"}, {"Klupa", 1, ""}, {"Polica", 8, "A"}});
    const QString s2 = zapisnik(2, {{"Daska", 7, ""}});
    goods::proizvodnja::IzdatniceIzSastavnica g(*veza);
    const goods::proizvodnja::RezultatIzdatnica rez = g.Generiraj({{}, pjProizvodnja, false, {}, {}});
    ASSERT_TRUE(rez.uspjeh) << rez.greska.toStdString();
    EXPECT_EQ(rez.odabranihZapisnika, 2);
    EXPECT_EQ(rez.obradjenihDokumenata, 1);
    // By hand, in the order of the record's items and the bills' lines:
    //   LOT A: board 2 × 1; legs 2 × 4; screws 2 × 8 + 10 legs × 2 = 36 (one base quantity)
    //   LOT B: board 3; legs 12; screws 24
    //   the legs' own bill, LOT A: slats 10 × 0,8 = 8, lacquer 10 × 0,1 = 1
    //   the bench: base 0 counted as 1, 1 × 5 = 5 planks without a LOT
    //   the shelf: 8 × 2 / 4 = 4 screws apart from the other screws of LOT A
    EXPECT_EQ(
        tekst("SELECT string_agg(s.RobaNaziv || ' ' || s.IzlaznaKolicina || ' ' || ISNULL(s.LOTBroj, '-'), "
              "'; ' ORDER BY s.RedniBroj) FROM FakturiranjeStavke s JOIN ProizvodnjaZapisniciIzdatniceVeze v "
              "ON v.IzdatnicaID = s.ZaglavljeID WHERE v.ZapisnikID = " +
              lit(s1)),
        QString::fromUtf8("Ploča 2.0000 A; Noga 8.0000 A; Vijak 36.0000 A; Ploča 3.0000 B; Noga 12.0000 B; "
                          "Vijak 24.0000 B; Letva 8.0000 A; Lak 1.0000 A; Daska 5.0000 -; Vijak 4.0000 A"));
    // Wood has no bill: its record gets no issue note, no status and no link, and stays to be processed.
    EXPECT_EQ(tekst("SELECT count(*) FROM ProizvodnjaZapisniciIzdatniceVeze WHERE ZapisnikID = " + lit(s2)),
              "0");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = " + lit(s2) +
                    " AND StatusKnjizenjaID IS NULL"),
              "1");
    // The unit's records again: the wood's record is selected once more, the tables' not.
    const goods::proizvodnja::RezultatIzdatnica opet = g.Generiraj({{}, pjProizvodnja, false, {}, {}});
    EXPECT_EQ(opet.odabranihZapisnika, 1);
    EXPECT_EQ(opet.obradjenihDokumenata, 0);
    // A period that leaves the records out selects none.
    const int g0 = QDate::currentDate().year();
    EXPECT_EQ(g.Generiraj({{}, pjProizvodnja, true, QDate(g0, 6, 2), QDate(g0, 12, 31)}).odabranihZapisnika,
              0);
    for (const auto& m : seam.shown())
        EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();
}

TEST_F(ProizvodnjaNarudzbe, TwoBillsOfOneDayAreOneBillToTheCostingTheChargeDocumentAndTheIssueNote) {
    seam.allowUnscriptedNotices(true);
    // Two bills of a bench from the same day in the plant: wood, then (entered later, with the lower ID)
    // screws. The one of the lower ID is in force.
    roba("Klupa", "Proizvod");
    const auto racun = [&](const char* id, const char* komponenta, double kolicina) {
        db().Execute(QString("INSERT INTO ProizvodnjaSastavniceZaglavlja (ID, RadnaOrganizacijaID, "
                             "PoslovnaJedinicaID, ProizvodID, OdDatuma, BaznaKolicina) VALUES ('%1', %2, %3, "
                             "%4, '2024-01-01', 1)")
                         .arg(QLatin1String(id), lit(ro), lit(pjProizvodnja), lit(r["Klupa"])));
        db().Execute(
            QString("INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RedniBroj, RobaID, Kolicina) "
                    "VALUES ('%1', 1, %2, %3)")
                .arg(QLatin1String(id), lit(r[QString::fromUtf8(komponenta)]))
                .arg(kolicina));
    };
    racun("00000000-0000-4000-8000-00000000b002", "Daska", 2);
    racun("00000000-0000-4000-8000-00000000b001", "Vijak", 10);
    // The costing: 10 screws a bench.
    const Kalkulacija k =
        KalkulacijaSastavnice(*veza).Izracunaj(r["Klupa"], QDate::currentDate(), pjProizvodnja);
    EXPECT_EQ(k.sastavnicaID, "{00000000-0000-4000-8000-00000000B001}");
    ASSERT_EQ(k.redovi.size(), 1);
    EXPECT_EQ(k.redovi[0].naziv, "Vijak");
    EXPECT_DOUBLE_EQ(k.redovi[0].kolicina, 10);
    // Two records of two benches each: the first gets its raw material issued, the second its charge
    // document; each takes 20 screws and no wood.
    const QString prvi = zaglavljeProizvodnje(prijemniProizvodnje, 31);
    const QString drugi = zaglavljeProizvodnje(prijemniProizvodnje, 32);
    for (const QString& z : {prvi, drugi})
        db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
                     "UlaznaNabavnaCijenaIznos) VALUES (" +
                     lit(z) + ", 1, " + lit(r["Klupa"]) + ", 2, 10)");
    const auto izdatnice =
        goods::proizvodnja::IzdatniceIzSastavnica(*veza).Generiraj({prvi, pjProizvodnja, false, {}, {}});
    ASSERT_TRUE(izdatnice.uspjeh) << izdatnice.greska.toStdString();
    goods::proizvodnja::ZahtjevZaduzenja zahtjev{drugi,  pjProizvodnja, pjProizvodnja,        pj, true, pj,
                                                 primke, partner,       QDate::currentDate(), 1};
    const auto zaduzenje = goods::proizvodnja::GeneriranjeZaduzenjaIzSastavnica(*veza).Generiraj(zahtjev);
    ASSERT_TRUE(zaduzenje.uspjeh) << zaduzenje.poruka.toStdString();
    for (const QString& z : {prvi, drugi})
        EXPECT_EQ(
            tekst("SELECT string_agg(s.RobaNaziv || ' ' || (ISNULL(s.IzlaznaKolicina, 0) + "
                  "ISNULL(s.UlaznaKolicina, 0)), '; ') "
                  "FROM FakturiranjeStavke s JOIN ProizvodnjaZapisniciIzdatniceVeze v ON v.IzdatnicaID = "
                  "s.ZaglavljeID WHERE v.ZapisnikID = " +
                  lit(z)),
            "Vijak 20.0000");
}

// A closed production record is processed ("O") by either run of the bills, its new document
// generated ("A"): the issue note of its raw material and the charge document, which writes the
// record's link after its status; the database finds the components at the commit.
TEST_F(ProizvodnjaNarudzbe, AClosedRecordIsProcessedByEitherRunOfTheBills) {
    seam.allowUnscriptedNotices(true);
    roba("Klupa", "Proizvod");
    sastavnica("Klupa", "2024-01-01", 1, {{"Vijak", 10}});
    framework::StatusiKnjizenja statusi(*veza);
    const auto oznaka = [&](const QString& z) {
        return statusi.OznakaZaglavlja(QStringLiteral("FakturiranjeZaglavlja"), z).toStdString();
    };
    const auto izdatnica = [&](const QString& z) {
        const auto i =
            goods::proizvodnja::IzdatniceIzSastavnica(*veza).Generiraj({z, pjProizvodnja, false, {}, {}});
        EXPECT_TRUE(i.uspjeh) << i.greska.toStdString();
    };
    const auto zaduzenje = [&](const QString& z) {
        goods::proizvodnja::ZahtjevZaduzenja zahtjev{
            z, pjProizvodnja, pjProizvodnja, pj, true, pj, primke, partner, QDate::currentDate(), 1};
        const auto r = goods::proizvodnja::GeneriranjeZaduzenjaIzSastavnica(*veza).Generiraj(zahtjev);
        EXPECT_TRUE(r.uspjeh) << r.poruka.toStdString();
    };
    const struct {
        const char* put;
        std::function<void(const QString&)> generiraj;
    } putevi[] = {{"izdatnica sirovina", izdatnica}, {"dokument zaduženja", zaduzenje}};
    int b = 40;
    for (const auto& c : putevi) {
        SCOPED_TRACE(c.put);
        const QString z = zaglavljeProizvodnje(prijemniProizvodnje, ++b);
        db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
                     "UlaznaNabavnaCijenaIznos) VALUES (" +
                     lit(z) + ", 1, " + lit(r["Klupa"]) + ", 2, 10)");
        ASSERT_TRUE(statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), z, QStringLiteral("Z")));
        c.generiraj(z);
        EXPECT_EQ(oznaka(z), "O");
        // 2 benches of 10 screws each.
        EXPECT_EQ(
            tekst("SELECT string_agg(s.RobaNaziv || ' ' || (ISNULL(s.IzlaznaKolicina, 0) + "
                  "ISNULL(s.UlaznaKolicina, 0)) || ' ' || st.Oznaka, '; ') FROM FakturiranjeStavke s JOIN "
                  "ProizvodnjaZapisniciIzdatniceVeze v ON v.IzdatnicaID = s.ZaglavljeID JOIN "
                  "FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID JOIN StatusiKnjizenja st ON st.ID = "
                  "h.StatusKnjizenjaID WHERE v.ZapisnikID = " +
                  lit(z))
                .toStdString(),
            "Vijak 20.0000 A");
    }
}

// A delivery note of the plant is a production record: Ctrl+G issues the raw material of its
// products from their bills, refuses a note with a product that has no bill, and never writes a
// note its kind does not place.
TEST_F(ProizvodnjaNarudzbe, CtrlGOnADeliveryNoteIssuesItsRawMaterialOnceFromTheBills) {
    seam.allowUnscriptedNotices(true);
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    const QString danas = funkcije::KratkiDatum(QDate::currentDate());
    const QString klasa = klasaIzPocetnihPodataka("Primke proizvodnje");
    const QString predatnice = skladisniId(
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni, ZapisnikOProizvodnji, "
        "IzdatnicaRepromaterijalaID, PoslovnaJedinicaRepromaterijalaID) VALUES ('Predatnica pogona', 'PP', " +
        lit(klasa) + ", 1, 1, " + lit(izdatniceProizvodnje) + ", " + lit(pj) + ")");
    roba("Ormar", "Proizvod"); // a product without a bill
    const auto predatnica = [&](int broj, const char* naziv, double kolicina) {
        const QString id = zaglavljeProizvodnje(predatnice, broj);
        db().Execute(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                    "UlaznaKolicina) VALUES (%1, 1, %2, %3, %4)")
                .arg(lit(id), lit(r[QString::fromUtf8(naziv)]), rtl::QuotedStr(QString::fromUtf8(naziv)))
                .arg(kolicina));
        return id;
    };
    const QString a = predatnica(1, "Stol", 10);
    const QString b = predatnica(2, "Ormar", 1);
    const QString c = predatnica(3, "Stol", 5);

    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaPredatnice", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    forma->postaviVrstuDokumenta({}, "Predatnica pogona", {});
    forma->cmbPoslovnaJedinica->setCurrentIndex(forma->cmbPoslovnaJedinica->findText("Pogon"));
    forma->cmbPoslovnaJedinicaChange();
    EXPECT_TRUE(forma->findChild<QAction*>("mnuGenerirajIzdatnicuTemeljemSastavnica"));

    // Ten tables by the table's bill (base 1): board 10 × 1, legs 10 × 4, screws 10 × 8, in the stock unit.
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", a));
    tipka(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Obrada je završena.\r\n\r\nObrađenih zapisnika: 1.\r\n"
                                                 "Obrađenih dokumenata: 1.\r\n\r\nZa dokument je generirana "
                                                 "izdatnica\r\nbr. 1 od ") +
                                   danas + QString::fromUtf8("\r\nu PJ Veleprodaja"));
    EXPECT_EQ(stavkeIzdatnica(), QString::fromUtf8("1 Ploča 10.0000; 2 Noga 40.0000; 3 Vijak 80.0000"));
    EXPECT_EQ(forma->qZaglavlja->FieldByName("ID").AsString().toLower().remove('{').remove('}'),
              a.toLower().remove('{').remove('}'));
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(a)),
              "O");
    const std::pair<const char*, double> stanja[] = {{"Ploča", 190}, {"Noga", 460}, {"Vijak", 920}};
    for (const auto& [naziv, kolicina] : stanja)
        EXPECT_DOUBLE_EQ(stanjeOvegodine(naziv), kolicina) << naziv;
    // Again: the note it has is named, nothing is issued twice.
    tipka(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("Obrađenih zapisnika: 0.")));
    EXPECT_TRUE(seam.lastText().contains("Za dokument postoji izdatnica")) << seam.lastText().toStdString();
    for (const auto& [naziv, kolicina] : stanja)
        EXPECT_DOUBLE_EQ(stanjeOvegodine(naziv), kolicina) << naziv;

    // A wardrobe has no bill: the products are named and nothing is written.
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", b));
    tipka(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(
        seam.lastText(),
        QString::fromUtf8("Ne možete generirati izdatnice temeljem sastavnica\r\njer u zapisniku za ove "
                          "proizvode ne postoje sastavnice:\r\n- Ormar\r\n"));
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(izdatniceProizvodnje)),
              "1");

    // A kind that names no issue note and unit: refused, the note stays unprocessed, no stray document.
    db().Execute("UPDATE FakturiranjeDokumenti SET IzdatnicaRepromaterijalaID = NULL WHERE ID = " +
                 lit(predatnice));
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", c));
    tipka(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(
        seam.lastText().contains(QString::fromUtf8("Za vrstu dokumenta zapisnika nisu definirani dokument i "
                                                   "poslovna jedinica izdatnice repromaterijala.")))
        << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID IS NULL AND "
                    "RadnaOrganizacijaID = " +
                    lit(ro)),
              "0");
    EXPECT_EQ(tekst("SELECT count(*) FROM ProizvodnjaZapisniciIzdatniceVeze WHERE ZapisnikID = " + lit(c)),
              "0");

    // Set right, the receipts' document dialog issues it for the current note: 5 tables.
    db().Execute("UPDATE FakturiranjeDokumenti SET IzdatnicaRepromaterijalaID = " +
                 lit(izdatniceProizvodnje) + " WHERE ID = " + lit(predatnice));
    ASSERT_TRUE(framework::FormRegistry::instance().hasDocumentDialog("IzdatniceTemeljemSastavnica"));
    EXPECT_TRUE(
        framework::FormRegistry::instance().runDocumentDialog("IzdatniceTemeljemSastavnica", *forma, 0));
    EXPECT_EQ(stavkeIzdatnica(), QString::fromUtf8("1 Ploča 10.0000; 2 Noga 40.0000; 3 Vijak 80.0000; "
                                                   "1 Ploča 5.0000; 2 Noga 20.0000; 3 Vijak 40.0000"));
    for (const auto& m : seam.shown())
        EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();
}

// "Pregled" of an order prints the production print with the output columns and offers the
// customer's e-mail, also on an installation without a report header template.
TEST_F(ProizvodnjaNarudzbe, AnOrdersPrintIsTheProductionPrintWithItsOutputColumns) {
    seam.allowUnscriptedNotices(true);
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    const QString narudzba = zaglavljeProizvodnje(narudzbe, 7);
    db().Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, IzlaznaKolicina, "
        "IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos, IzlaznaCijena, IzlazniIznos) VALUES (" +
        lit(narudzba) + ", 1, " + lit(r["Stol"]) + ", 'Stol', 3, 40, 120, 80, 240)");
    db().Execute("UPDATE PoslovniPartneri SET EMail = 'narudzbe@kupac.hr' WHERE ID = " + lit(partner));
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
    const QVariant predlozak = vlasnik.ExecuteScalar("SELECT IzvjestajZaglavlje FROM PostavkeOpce LIMIT 1");
    vlasnik.Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = NULL");
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    args.VrijednostFiltera = QString::fromUtf8("Narudžbenica proizvodnji");
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaNarudzbeniceProizvodnji", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    forma->cmbPoslovnaJedinica->setCurrentIndex(forma->cmbPoslovnaJedinica->findText("Pogon"));
    forma->cmbPoslovnaJedinicaChange();
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", narudzba));
    forma->btnPregledClick();
    vlasnik.Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = " +
                    (predlozak.isNull() ? QString("NULL") : rtl::QuotedStr(predlozak.toString())));
    QFile f(framework::izvjestaj::reportEnvironment().programFolder + "izvjestaji/" + korisnikSkladista() +
            ".html");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    // The document's data at the top, the output quantity 3,000 and purchase 40,00 / 120,00, its total.
    EXPECT_TRUE(t.contains("<h3>Proizvodnja</h3>")) << t.toStdString();
    EXPECT_TRUE(t.contains("<tr><td><b>Broj:</b></td><td>7</td></tr>"));
    EXPECT_TRUE(t.contains("<tr><td><b>Poslovna jedinica:</b></td><td>PG Pogon</td></tr>"));
    EXPECT_TRUE(t.contains("Nabavni<br>iznos"));
    EXPECT_FALSE(t.contains("Prodajni<br>iznos"));
    EXPECT_TRUE(t.contains(">3,000<"));
    EXPECT_TRUE(t.contains(">40,00<"));
    EXPECT_EQ(t.count(">120,00<"), 2); // the item and the total
    bool ponudjeno = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(w)) {
            ponudjeno = ponudjeno || v->FDefaultEmail == "narudzbe@kupac.hr";
            v->close();
        }
    EXPECT_TRUE(ponudjeno);
}

// Back on the headers by the page tab, an order's total follows the items just entered, as by the
// "&Zaglavlja" button.
TEST_F(ProizvodnjaNarudzbe, TheOrdersTotalIsFreshAfterTheTabBackToTheHeaders) {
    seam.allowUnscriptedNotices(true);
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    const QString narudzba = zaglavljeProizvodnje(narudzbe, 8);
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    args.VrijednostFiltera = QString::fromUtf8("Narudžbenica proizvodnji");
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaNarudzbeniceProizvodnji", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    forma->cmbPoslovnaJedinica->setCurrentIndex(forma->cmbPoslovnaJedinica->findText("Pogon"));
    forma->cmbPoslovnaJedinicaChange();
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", narudzba));
    forma->pcZaglavljaStavke->setCurrentWidget(forma->tsStavke);
    ASSERT_EQ(forma->pcZaglavljaStavke->currentWidget(), forma->tsStavke);
    tipka(Qt::Key_Plus);
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State())) << seam.lastText().toStdString();
    // Ten tables at 80,00 with 25 % VAT, no discount: 10 × 100,00 = 1.000,00. The item is still being
    // entered when the tab is clicked: it is saved on the way.
    postavi(s("RobaID"), r["Stol"]);
    postavi(s("IzlaznaKolicina"), 10);
    forma->pcZaglavljaStavke->setCurrentWidget(forma->tsZaglavlja);
    EXPECT_EQ(forma->pcZaglavljaStavke->currentWidget(), forma->tsZaglavlja);
    EXPECT_EQ(forma->qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(z("IznosUkupnoPotrazuje").AsCurrency().toSqlString(), "1000.0000");
}
