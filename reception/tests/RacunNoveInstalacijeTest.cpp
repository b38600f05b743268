// A new installation's first family bill: on the rows a new installation ships (the document kinds,
// the unit "KOM", the VAT rates, the tourist-tax categories) the goods are saved in the goods
// register's window and the night's price in the accommodation price list's window; the receptionist
// records the family's stay and bills it on the kind the overview's run proposes: refused while the
// unit has no tourist-tax amount, then, the amount typed in the business units' window, billed with
// the lines of the table below.
#include "reception/tests/Recepcija.h"

#include "admin/TfrmPostavkeOpce.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "reception/Prijave.h"
#include "reception/Racuni.h"
#include "reception/Rezervacije.h"
#include "reception/TfrmFakturiranjeCjenik.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "testsupport/ScriptedDialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace reception;

namespace {

struct Clan {
    const char* ime;
    QDate rodjen;
    const char* dokument;
};

// The Kovač family on the day of arrival, 10.7.2026: two adults and a boy of 15.
const Clan kKovaci[] = {{"Marko", QDate(1984, 2, 3), "117000111"},
                        {"Petra", QDate(1986, 11, 9), "117000222"},
                        {"Jakov", QDate(2011, 3, 1), "117000333"}};

// One line of the bill: goods, quantity, price with VAT, VAT %, amount.
struct Linija {
    QString roba;
    double q, c, pdv, iznos;
};

} // namespace

TEST(RacunNoveInstalacije, AFamilysShareOfTheRoomIsBilledOnTheShippedKindAsTheHandWorkedTable) {
    pocetniPodaciInstalacije();
    Hotel h;
    h.napravi(QStringLiteral("NI1"), QStringLiteral("recepcioner_nove_instalacije"));
    ado::TADOConnection& r = *h.recepcioner;
    framework::ShellHooks& kuke = framework::shellHooks();
    ado::TADOConnection* prije = kuke.connMain;
    const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });

    // The tourist tax as a service outside VAT, saved in the goods register on the shipped 0 % rate,
    // and chosen for the bills by the administrator in the general settings.
    const QString pristojba =
        robaIzRegistra(h.ro, QString::fromUtf8("Turistička pristojba NI"), "TPNI", true, "PDV0");
    ASSERT_FALSE(pristojba.isEmpty());
    {
        testsupport::ScriptedDialogs poruke;
        admin::TfrmPostavkeOpce opce(nullptr, testsupport::connOwner());
        auto* izbor = opce.findChild<QComboBox*>(QStringLiteral("BoravisnaPristojbaID"));
        ASSERT_TRUE(izbor);
        const int i = izbor->findData(QUuid(pristojba).toString(QUuid::WithoutBraces));
        ASSERT_GE(i, 0);
        izbor->setCurrentIndex(i);
        opce.btnPotvrdiClick();
        ASSERT_EQ(opce.result(), QDialog::Accepted) << poruke.lastText().toStdString();
    }

    // Room 101's summer night at 100,00 with VAT, entered by the receptionist in "Cjenik smještaja".
    {
        kuke.connMain = &r;
        TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), r, h.ro);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QStringLiteral("Ljeto"));
        f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(QStringLiteral("L"));
        f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
        f.qMain->FieldByName(QStringLiteral("DatumOd")).SetValue(QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
        f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(QDate(2026, 8, 31), QTime(0, 0)));
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse);
        f.qStavke->Append();
        f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
        f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
        f.qStavke->FieldByName(QStringLiteral("CijenaSPDV")).SetValue(100.0);
        f.qStavke->Post();
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse);
    }

    // The family's reservation of four nights 10.-14.7.2026, paying half of the room; the other half
    // goes to the agency's bill. Total on the reservation: 4 x 100,00 x 50 % = 200,00.
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba101;
    p.VrstaUslugeID = h.nocenje;
    p.DatumRezervacije = QDate(2026, 5, 2);
    p.Rezervacija = QStringLiteral("NI-1");
    p.OrganizacijskaJedinica = QStringLiteral("Kovač Marko");
    p.ImeIPrezime = QStringLiteral("Marko Kovač");
    p.Ime = QStringLiteral("Marko");
    p.Prezime = QStringLiteral("Kovač");
    p.SmjestajOdDatuma = QDate(2026, 7, 10);
    p.SmjestajDoDatuma = QDate(2026, 7, 14);
    p.BrojOsoba = 3;
    p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("50"));
    p.JedinicnaCijena = *rtl::Currency::parse(QStringLiteral("0"));
    p.Cijena = *rtl::Currency::parse(QStringLiteral("200"));
    p.PopustPosto = *rtl::Currency::parse(QStringLiteral("0"));
    p.IznosPredujma = *rtl::Currency::parse(QStringLiteral("0"));
    const QString rez = SpremiRezervaciju(r, p);
    ASSERT_FALSE(rez.isEmpty());

    // Checked in at 14:00 on arrival and out at 10:00 on departure, the category by the guest's age.
    const QString hrvatska = tekst("SELECT CAST(ID AS text) FROM Drzave WHERE Naziv = 'Hrvatska' LIMIT 1");
    const QString osobna = tekst(
        "SELECT CAST(ID AS text) FROM VrsteOsobnihDokumenata WHERE Naziv = 'Osobna iskaznica (domaća)'");
    ASSERT_FALSE(hrvatska.isEmpty());
    ASSERT_FALSE(osobna.isEmpty());
    const QDateTime dolazak(QDate(2026, 7, 10), QTime(14, 0));
    QStringList gosti;
    for (int i = 0; i < 3; ++i) {
        RedPrijave g;
        if (i == 0) {
            g = *UcitajPrijavu(r, rez);
            PripremiPrijavu(r, g, dolazak);
        } else {
            g = *DaljnjaPrijava(r, rez);
            g[QStringLiteral("BoravakOdDatuma")] = dolazak;
        }
        g[QStringLiteral("Ime")] = QString::fromUtf8(kKovaci[i].ime);
        g[QStringLiteral("Prezime")] = QStringLiteral("Kovač");
        PostaviNazive(g);
        g[QStringLiteral("Spol")] = QStringLiteral("M");
        g[QStringLiteral("DatumRodjenja")] = kKovaci[i].rodjen;
        g[QStringLiteral("DrzavaRodjenjaID")] = hrvatska;
        g[QStringLiteral("DrzavljanstvoID")] = hrvatska;
        g[QStringLiteral("DrzavaPrebivalistaID")] = hrvatska;
        g[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Osijek");
        g[QStringLiteral("AdresaPrebivalista")] = QStringLiteral("Kapucinska 5");
        g[QStringLiteral("VrstaOsobnogDokumentaID")] = osobna;
        g[QStringLiteral("BrojOsobnogDokumenta")] = QString::fromLatin1(kKovaci[i].dokument);
        g[QStringLiteral("KategorijaBoravisnePristojbeID")] =
            KategorijaPoDobi(r, kKovaci[i].rodjen, dolazak.date());
        gosti << SpremiPrijavu(r, g);
    }
    for (const QString& k : gosti) {
        RedPrijave o = *UcitajPrijavu(r, k);
        PripremiOdjavu(o);
        o[QStringLiteral("BoravakDoDatuma")] = QDateTime(QDate(2026, 7, 14), QTime(10, 0));
        o[QStringLiteral("Odjavljen")] = 1;
        SpremiOdjavu(r, o);
    }

    // The run as the overview starts it for a buyer paying by transfer: the kind it proposes and the
    // one its dialog opens on are the shipped "Računi".
    KupacRacuna kupac;
    kupac.vrstaPlacanja = QStringLiteral("Transakcijski račun");
    const QString vrsta = VrstaRacunaDijaloga(r, kupac, PrvaVrstaRacuna(r, kupac));
    EXPECT_EQ(vrsta, tekst("SELECT CAST(ID AS text) FROM FakturiranjeDokumenti WHERE Naziv = 'Računi'"));
    ZahtjevRacuna z;
    z.smjestaji = {rez};
    z.odjave = gosti;
    z.radnaOrganizacijaID = h.ro;
    z.poslovnaJedinicaID = h.jedinica;
    z.dokumentID = vrsta;
    z.sobaID = h.soba101;
    z.gostID = rez;
    z.nacinPlacanjaID = tekst("SELECT CAST(ID AS text) FROM FakturiranjeNaciniPlacanja WHERE Oznaka = 'T'");
    z.datum = z.valuta = QDate(2026, 7, 14);
    z.korisnik = r.ExecuteScalar("SELECT CAST(session_user AS text)").toString();
    // The unit's tourist tax is not typed yet: the run is refused naming the unit, and writes nothing.
    try {
        NapraviRacun(r, z);
        ADD_FAILURE() << "billed without the unit's tourist tax";
    } catch (const ERacunRecepcije& e) {
        EXPECT_EQ(e.poruka(),
                  QString::fromUtf8("Ne možete nastaviti iz ovih razloga:\r\n- Marko Kovač, "
                                    "10.07.2026 - 14.07.2026: poslovna jedinica \"") +
                      tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica)) +
                      QString::fromUtf8("\" nema upisan iznos boravišne pristojbe (Poslovne "
                                        "jedinice, stranica \"Ostalo\").\r\n"));
    }
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = " + lit(h.jedinica)),
        "0");

    // The unit's 1,60 a night, typed in the business units' window.
    {
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        kuke.connMain = &testsupport::connMain();
        masterdata::TfrmPoslovneJedinice f(nullptr, QString(), h.ro);
        f.RunCreate();
        ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.jedinica));
        f.qMain->Edit();
        f.qMain->FieldByName(QStringLiteral("IznosBoravisnePristojbe")).SetValue(1.60);
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    }

    NapravljeniRacunRecepcije b;
    try {
        b = NapraviRacun(r, z);
    } catch (const ERacunRecepcije& e) {
        FAIL() << e.poruka().toStdString();
    }

    // Worked by hand:
    //   nights 10.-14.7.: 4 x (100,00 x 50 %) = 4 x 50,00 = 200,00, VAT 13 % inside it
    //     (base 200,00 / 1,13 = 176,99, VAT 23,01);
    //   tourist tax 1,60 a night outside VAT: Marko and Petra (adults, coefficient 1) 4 x 1,60 = 6,40
    //     each; Jakov (15, coefficient 0,5) 4 x 0,80 = 3,20;
    //   total 200,00 + 6,40 + 6,40 + 3,20 = 216,00.
    const QList<Linija> ocekivano = {{h.nocenje, 4, 50.00, 13, 200.00},
                                     {pristojba, 4, 1.60, 0, 6.40},
                                     {pristojba, 4, 1.60, 0, 6.40},
                                     {pristojba, 4, 0.80, 0, 3.20}};
    ado::TADOQuery q;
    q.SetConnection(&r);
    q.SQL.SetText(
        QStringLiteral("SELECT CAST(RobaID AS text) AS RobaID, IzlaznaKolicina, IzlaznaCijena, "
                       "ISNULL(PorezNaDodanuVrijednostPosto, 0) AS Pdv, IzlazniIznos FROM FakturiranjeStavke "
                       "WHERE ZaglavljeID = CAST(:z AS uuid) ORDER BY RedniBroj"));
    q.Parameters.ParamByName(QStringLiteral("z")).SetValue(b.id);
    q.Open();
    ASSERT_EQ(q.RecordCount(), ocekivano.size());
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(q.FieldByName("RobaID").AsString(), ocekivano[i].roba);
        EXPECT_NEAR(q.FieldByName("IzlaznaKolicina").AsFloat(), ocekivano[i].q, 1e-9);
        EXPECT_NEAR(q.FieldByName("IzlaznaCijena").AsFloat(), ocekivano[i].c, 1e-9);
        EXPECT_NEAR(q.FieldByName("Pdv").AsFloat(), ocekivano[i].pdv, 1e-9);
        EXPECT_NEAR(q.FieldByName("IzlazniIznos").AsFloat(), ocekivano[i].iznos, 1e-9);
    }
    EXPECT_NEAR(b.iznos, 216.00, 1e-9);
    EXPECT_TRUE(b.razlike.isEmpty()) << b.razlike.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(b.broj, 1);

    // The bill on the overview's page "Računi": the row the receptionist clicks shows its amount in
    // the Croatian way.
    auto& servisi = framework::dokumentServisi();
    const auto podatak = servisi.PodatakRadneOrganizacije;
    const auto vratiPodatak = qScopeGuard([&] { servisi.PodatakRadneOrganizacije = podatak; });
    servisi.PodatakRadneOrganizacije = [&](const QString& stupac) {
        return stupac == QLatin1String("ID") ? h.ro : h.jedinica;
    };
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    kuke.connMain = &r;
    TfrmRecepcijaUvid u(nullptr, r, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.rbPeriod->setChecked(true);
    u.meOdDatuma->SetDate(QDate(2026, 7, 10));
    u.meDoDatuma->SetDate(QDate(2026, 7, 14));
    u.btnPrikazi->click();
    u.pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsRacuni);
    QApplication::processEvents();
    ASSERT_EQ(u.qRacuni->RecordCount(), 1) << poruke.lastText().toStdString();
    framework::TDBGrid* g = u.grdRacuni;
    QAbstractItemModel* m = g->model();
    int iznos = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Iznos"))
            iznos = c;
    ASSERT_GE(iznos, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(m->index(0, 1)).center());
    QApplication::processEvents();
    ASSERT_EQ(g->currentIndex().row(), 0);
    EXPECT_EQ(m->index(0, iznos).data().toString().toStdString(), "216,00");
}
