// Production as a program user with the production rights: a table with three levels of bills of
// materials (a semi-product whose own component has a bill) costed against a hand-worked table, a
// circle refused by the bill editor, by the database and by the costing, and a production receipt
// entered on the production window, priced by its bill and closed with its price chain, beside an
// issue note costed from the unit's production receipts. Every figure is worked by hand.
#include "funkcije/Upiti.h"
#include "goods/proizvodnja/IzdatniceIzSastavnica.h"
#include "goods/proizvodnja/KalkulacijaSastavnice.h"
#include "goods/proizvodnja/LanacStavkeNarudzbenice.h"
#include "goods/proizvodnja/Modul.h"
#include "goods/proizvodnja/PravilaNarudzbeniceProizvodnji.h"
#include "goods/proizvodnja/TfrmProizvodnjaIspisSastavniceProizvodnje.h"
#include "goods/proizvodnja/TfrmProizvodnjaKnjizenje.h"
#include "goods/proizvodnja/TfrmProizvodnjaNarudzbeniceProizvodnji.h"
#include "goods/proizvodnja/TfrmProizvodnjaObradaTemeljemSastavnica.h"
#include "goods/proizvodnja/TfrmProizvodnjaSastavniceProizvodnje.h"
#include "goods/proizvodnja/TfrmProizvodnjaSastavniceProizvodnjeFilter.h"
#include "goods/stock/IspisSkladisnogDokumenta.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "sales/TfrmFakturiranjeRobaUsluge.h"

#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QUuid>

namespace {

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
    // A bill of the product in the production unit from the date, its components in line order.
    QString sastavnica(const QString& proizvod, const QString& od, double baza,
                       const QList<std::pair<QString, double>>& komponente) {
        const QString id = skladisniId("INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, "
                                       "PoslovnaJedinicaID, ProizvodID, OdDatuma, BaznaKolicina) VALUES (" +
                                       lit(ro) + ", " + lit(pjProizvodnja) + ", " + lit(r[proizvod]) + ", '" +
                                       od + "', " + QString::number(baza) + ")");
        int rb = 0;
        for (const auto& [k, kolicina] : komponente)
            db().Execute(
                QString("INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RedniBroj, RobaID, Kolicina) "
                        "VALUES (%1, %2, %3, %4)")
                    .arg(lit(id))
                    .arg(++rb)
                    .arg(lit(r[k]))
                    .arg(kolicina));
        return id;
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
        const QString klasaPrijemnih = skladisniId(
            "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Prijemni listovi proizvodnje')");
        const QString klasaIzdatnica =
            skladisniId("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Izdatnice proizvodnje')");
        prijemniProizvodnje =
            skladisniId("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni) "
                        "VALUES ('Prijemni list proizvodnje', 'PLP', " +
                        lit(klasaPrijemnih) + ", 1)");
        izdatniceProizvodnje =
            skladisniId("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Izlazni) "
                        "VALUES ('Izdatnice reporomaterijala proizvodnje', 'IRP', " +
                        lit(klasaIzdatnica) + ", 1)");
        db().Execute(QString("INSERT INTO ProizvodnjaPostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) "
                             "SELECT uid, '%1-01-01', '%1-12-31' FROM sysusers WHERE login = %2")
                         .arg(QDate::currentDate().year())
                         .arg(rtl::QuotedStr(korisnikSkladista())));

        // The euro is the home currency from 2023 on.
        vlasnik.Execute(
            "DELETE FROM ValuteTecajevi WHERE Naziv = 'Proizvodnja euro'; DELETE FROM Valute WHERE "
            "Naziv = 'Proizvodnja euro'");
        const QString euro = skladisniId("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES "
                                         "('Proizvodnja euro', 'EUR', 'EUR')");
        db().Execute(
            "INSERT INTO ValuteTecajevi (Naziv, ValutaID, OdDatuma, DoDatuma) VALUES ('Proizvodnja euro', " +
            lit(euro) + ", '2023-01-01', '2099-12-31')");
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

TEST_F(Proizvodnja, AProductionReceiptIsPricedByItsBillAndClosedWithItsPriceChain) {
    seam.allowUnscriptedNotices(true);
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    // As the ribbon's "Radni nalog za obradu" opens it, the user's setting naming the production receipt.
    db().Execute("UPDATE ProizvodnjaPostavke SET DefaultRadniNalogZaObraduID = " + lit(prijemniProizvodnje));
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    args.VrijednostFiltera = "Nalog za obradu";
    args.zadanaPostavka = "ProizvodnjaPostavke.DefaultRadniNalogZaObradu";
    forma = qobject_cast<goods::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaKnjizenje", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    EXPECT_EQ(forma->Caption(),
              QString::fromUtf8("Proizvodnja - Proizvodnja knjiženje: Prijemni list proizvodnje"));
    // The receipt side offers the production unit (the entity's default) and only receipt kinds.
    EXPECT_EQ(forma->cmbPoslovnaJedinica->currentText(), "Pogon");
    EXPECT_EQ(forma->cmbPoslovnaJedinica->findText("Veleprodaja"), -1);
    EXPECT_EQ(forma->cmbFilter->count(), 1);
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
    goods::proizvodnja::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = "Proizvodnja";
    forma = qobject_cast<goods::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmProizvodnjaKnjizenje", nullptr, args));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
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

TEST_F(Proizvodnja, ADatabaseOfTheEarlierInitialDataGetsItsProductionKindsWhereTheWindowListsThem) {
    seam.allowUnscriptedNotices(true);
    // As the earlier initial data left them: the kinds in one class "Proizvodnja", the processing order
    // of no side; an order kind the user had put into a class of its own stays there.
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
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
    forma = qobject_cast<goods::TfrmSkladisnoKnjizenje*>(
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
    sales::TfrmFakturiranjeRobaUsluge registar(nullptr, QString(), ro);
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
    skladisniId(
        "INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, ProizvodID, "
        "OdDatuma, BaznaKolicina) VALUES (" +
        lit(ro) + ", " + lit(pogon2) + ", " + lit(r["Stol"]) + ", '2024-05-01', 1)");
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
    const QString euro = tekst("SELECT ValutaID FROM ValuteTecajevi WHERE Naziv = 'Proizvodnja euro'");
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
        const QString klasa = skladisniId(QString::fromUtf8(
            "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Narudžbenice proizvodnji')"));
        narudzbe = skladisniId(QString::fromUtf8("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID) "
                                                 "VALUES ('Narudžbenica proizvodnji', 'NP', ") +
                               lit(klasa) + ")");
        // The production receipt is a production record whose raw material is issued in the stock unit.
        db().Execute(
            "UPDATE FakturiranjeDokumenti SET ZapisnikOProizvodnji = 1, IzdatnicaRepromaterijalaID = " +
            lit(izdatniceProizvodnje) + ", PoslovnaJedinicaRepromaterijalaID = " + lit(pj) +
            " WHERE ID = " + lit(prijemniProizvodnje));
        for (const char* n : {"Oporezivo", "Oporezivo u cijeni", "Neoporezivo"})
            db().Execute(QString::fromUtf8("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) "
                                           "SELECT '%1', %2, %3 WHERE NOT EXISTS (SELECT 1 FROM "
                                           "FakturiranjeNamjene WHERE Naziv = '%1')")
                             .arg(QString::fromUtf8(n))
                             .arg(QString::fromUtf8(n) == "Neoporezivo" ? 0 : 1)
                             .arg(QString::fromUtf8(n) == "Oporezivo u cijeni" ? 1 : 0));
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
    forma = qobject_cast<goods::TfrmSkladisnoKnjizenje*>(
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
    // A delivery period of 8 to 10 o'clock: 10:01 is refused, 10:00 taken.
    const QString period = skladisniId("INSERT INTO ProizvodnjaPeriodiDostave (Oznaka, Naziv, "
                                       "KontrolnoVrijemeOd, KontrolnoVrijemeDo) VALUES "
                                       "('J', 'Jutro', '1900-01-01 08:00', '1900-01-01 10:00')");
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
    forma = qobject_cast<goods::TfrmSkladisnoKnjizenje*>(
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
    const goods::IspisSkladisnogHTML html =
        goods::SkladisniDokumentHTML(*veza, "{" + izdatnica.toUpper() + "}",
                                     "Izdatnice reporomaterijala proizvodnje", 1, false, true, true);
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
    const QString txt =
        goods::SkladisniDokumentTekst(*veza, "{" + izdatnica.toUpper() + "}",
                                      "Izdatnice reporomaterijala proizvodnje", 1, false, true, true, 0);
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
    // A bench whose bill has base 0 gives nothing; a shelf's bill of base 4 shares the screws.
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
    //   the bench: base 0, nothing; the shelf: 8 × 2 / 4 = 4 screws apart from the other screws of LOT A
    EXPECT_EQ(
        tekst("SELECT string_agg(s.RobaNaziv || ' ' || s.IzlaznaKolicina || ' ' || ISNULL(s.LOTBroj, '-'), "
              "'; ' ORDER BY s.RedniBroj) FROM FakturiranjeStavke s JOIN ProizvodnjaZapisniciIzdatniceVeze v "
              "ON v.IzdatnicaID = s.ZaglavljeID WHERE v.ZapisnikID = " +
              lit(s1)),
        QString::fromUtf8("Ploča 2.0000 A; Noga 8.0000 A; Vijak 36.0000 A; Ploča 3.0000 B; Noga 12.0000 B; "
                          "Vijak 24.0000 B; Letva 8.0000 A; Lak 1.0000 A; Vijak 4.0000 A"));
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
