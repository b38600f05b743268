// A family's stay from reservation to bill, as the receptionist works it: the reservation and the
// check-ins through the reception's routines, an extra through the sales routine, the check-outs,
// and the bill with its nights across two price-list seasons, the tourist tax by age, the advance
// and the extras, closed, printed and posted into the ledger; the offer, the refusals, and the
// accommodation rules of a single stay. Every expected amount is worked by hand in the comments.
#include "reception/tests/Recepcija.h"

#include "admin/TfrmPostavkeOpce.h"
#include "admin/tests/OpcePostavke.h"
#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/FormRegistry.h"
#include "framework/PrikazUpita.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/tests/RegistriKnjigovodje.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/SqlLiteral.h"
#include "reception/Izvjestaji.h"
#include "reception/OdabirOznakeINaziva.h"
#include "reception/Prijave.h"
#include "reception/Racuni.h"
#include "reception/Rezervacije.h"
#include "reception/TfrmFakturiranjeCjenik.h"
#include "reception/TfrmRecepcijaIspisKnjigaGostiju.h"
#include "reception/TfrmRecepcijaIspisPregledKnjigeGostiju.h"
#include "reception/TfrmRecepcijaIspisPregledSmjestaja.h"
#include "reception/TfrmRecepcijaIspisStatusiSmjestajnihJedinica.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "reports/UslugeAnaliza.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "sales/ispis/IspisDokumenata.h"
#include "sales/ispis/TfrmFakturiranjePregledStanja.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using namespace reception;
using rtl::Currency;

namespace {

Currency iznosRacuna(const char* s) {
    return *Currency::parse(QString::fromLatin1(s));
}

struct Gost {
    const char* ime;
    const char* prezime;
    QDate rodjen;
    const char* dokument;
};

// The Horvat family: two adults, a boy of 14 and a girl of 8 on the day of arrival.
const Gost kObitelj[] = {{"Ivan", "Horvat", QDate(1985, 3, 10), "118234567"},
                         {"Ana", "Horvat", QDate(1987, 7, 22), "118765432"},
                         {"Luka", "Horvat", QDate(2012, 5, 1), "119111222"},
                         {"Mia", "Horvat", QDate(2018, 9, 15), "119333444"}};

class Racuni : public ::testing::Test {
protected:
    Hotel h;
    QString racuni, ponude, minibar, zaduzenjeMinibara, pristojba, predujam, cola, pranje, hrvatska, osobna;

    ado::TADOConnection& r() { return *h.recepcioner; }

    void SetUp() override {
        static int n = 0;
        // The currencies, purposes and countries are those a new installation ships.
        pocetniPodaciInstalacije();
        h.napravi(QStringLiteral("H%1").arg(++n), QStringLiteral("recepcioner_racuni"));
        const QString prodaja =
            novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Prodaja "
                 "recepcije', 1)");
        const QString klRacuni =
            novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Računi', 1)");
        // The register mark is part of the bills' numbers.
        racuni = novi(
            "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Izlazni, FiskalnaOznakaBlagajne) "
            "VALUES ('Računi recepcije', 'RR', " +
            lit(klRacuni) + ", 1, '4')");
        ponude =
            novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID) VALUES ('Ponude recepcije', "
                 "'PR', " +
                 lit(prodaja) + ")");
        zaduzenjeMinibara =
            novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID) VALUES ('Zaduženje "
                 "minibara', 'ZM', " +
                 lit(prodaja) + ")");
        minibar = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Izlazni, "
                       "GeneriranjeNovogDokumentaDefDokumentID) VALUES ('Minibar', 'MB', " +
                       lit(prodaja) + ", 1, " + lit(zaduzenjeMinibara) + ")");
        // The tourist tax, outside VAT: the register's 0 % row, which the books keep as not taxed.
        pristojba = robaIzRegistra(h.ro, QString::fromUtf8("Boravišna pristojba ") + h.ro.left(8),
                                   "BP" + h.ro.left(6), true, "PDV0");
        predujam = novi("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Predujam " +
                        h.ro.left(8) + "', 'PD" + h.ro.left(6) + "', 1)");
        // The minibar's drink and the laundry at 25 % VAT, saved in the goods register.
        cola = robaIzRegistra(h.ro, "Coca-Cola 0,25 " + h.ro.left(8), "CC" + h.ro.left(6), false, "PDV25");
        pranje = robaIzRegistra(h.ro, "Pranje rublja " + h.ro.left(8), "PR" + h.ro.left(6), true, "PDV25");
        // The bills' tourist tax and advance, chosen by the administrator in the general settings.
        {
            testsupport::ScriptedDialogs poruke;
            admin::TfrmPostavkeOpce opce(nullptr, testsupport::connOwner());
            for (const auto& [stupac, roba] :
                 {std::pair{"BoravisnaPristojbaID", pristojba}, std::pair{"PredujamID", predujam}}) {
                auto* izbor = opce.findChild<QComboBox*>(stupac);
                ASSERT_TRUE(izbor) << stupac;
                const int i = izbor->findData(QUuid(roba).toString(QUuid::WithoutBraces));
                ASSERT_GE(i, 0) << stupac;
                izbor->setCurrentIndex(i);
            }
            opce.btnPotvrdiClick();
            ASSERT_EQ(opce.result(), QDialog::Accepted) << poruke.lastText().toStdString();
        }
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET IznosBoravisnePristojbe = 1.50 WHERE ID = " +
                     lit(h.jedinica));
        // The two seasons of room 101's accommodation price list, entered in its window: 80,00 in
        // June, 120,00 from July.
        cjenikSmjestaja(QStringLiteral("Lipanj"), QDate(2026, 6, 1), QDate(2026, 6, 30), h.soba101, 80);
        cjenikSmjestaja(QStringLiteral("Srpanj i kolovoz"), QDate(2026, 7, 1), QDate(2026, 8, 31), h.soba101,
                        120);
        // The minibar's purchase prices: the valid sales price list of the entity in euro.
        const QString eur =
            tekst("SELECT CAST(v.ID AS text) FROM ValuteTecajevi t JOIN Valute v ON v.ID = t.ValutaID "
                  "WHERE t.OdDatuma <= '2026-07-03' AND t.DoDatuma >= '2026-07-03' LIMIT 1");
        ASSERT_FALSE(eur.isEmpty()) << "the shipped home currency of 2026";
        const QString pc =
            novi("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, ValutaID, "
                 "Datum, Vazeci) VALUES (" +
                 lit(h.ro) + ", " + lit(eur) + ", '2026-01-01', 1)");
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                     "NabavnaCijena) VALUES (" +
                     lit(pc) + ", 1, " + lit(cola) + ", 1.20)");
        hrvatska = tekst("SELECT CAST(ID AS text) FROM Drzave WHERE Naziv = 'Hrvatska' LIMIT 1");
        ASSERT_FALSE(hrvatska.isEmpty()) << "the shipped countries";
        osobna = tekst("SELECT CAST(ID AS text) FROM VrsteOsobnihDokumenata WHERE Naziv = 'Osobna iskaznica "
                       "(domaća)'");
    }

    // A price of a room's night with VAT in the unit's accommodation price list, entered in the
    // window "Cjenik smještaja" as the receptionist enters it; the list (by its name) is added with
    // its period when the unit has none of that name.
    void cjenikSmjestaja(const QString& naziv, QDate od, QDate do_, const QString& soba, double cijenaSPDV) {
        auto& kuke = framework::shellHooks();
        ado::TADOConnection* prije = kuke.connMain;
        kuke.connMain = h.recepcioner;
        const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
        TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), r(), h.ro);
        f.RunCreate();
        f.show();
        const QString id =
            tekst("SELECT CAST(ID AS text) FROM FakturiranjeCjenikZaglavlja WHERE PoslovnaJedinicaID = " +
                  lit(h.jedinica) + " AND Naziv = " + rtl::QuotedStr(naziv));
        if (id.isEmpty()) {
            f.dbnCommand->Button(framework::nbInsert)->click();
            f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(naziv);
            f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(naziv.left(1));
            f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
            f.qMain->FieldByName(QStringLiteral("DatumOd")).SetValue(QDateTime(od, QTime(0, 0)));
            f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(do_, QTime(0, 0)));
            f.dbnPC->Button(framework::nbPost)->click();
            ASSERT_EQ(f.qMain->State(), ado::dsBrowse);
        } else {
            ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), id));
        }
        f.qStavke->Append();
        f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(soba);
        f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
        f.qStavke->FieldByName(QStringLiteral("CijenaSPDV")).SetValue(cijenaSPDV);
        f.qStavke->Post();
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse);
    }

    QString rezervacija(const QString& soba, QDate od, QDate do_, int osoba, const char* jedinicna,
                        const char* cijena, const char* popust, const char* predujamIznos,
                        const char* udio = "100", const QString& usluga = {}, const QString& jedinica = {}) {
        PodaciRezervacije p;
        p.PoslovnaJedinicaID = jedinica.isEmpty() ? h.jedinica : jedinica;
        p.PoslovniPartnerID = soba;
        p.VrstaUslugeID = usluga.isEmpty() ? h.nocenje : usluga;
        p.DatumRezervacije = QDate(2026, 3, 1);
        p.Rezervacija = QStringLiteral("R-%1").arg(soba.left(8));
        p.OrganizacijskaJedinica = QStringLiteral("Horvat Ivan");
        p.ImeIPrezime = QStringLiteral("Ivan Horvat");
        p.Ime = QStringLiteral("Ivan");
        p.Prezime = QStringLiteral("Horvat");
        p.SmjestajOdDatuma = od;
        p.SmjestajDoDatuma = do_;
        p.BrojOsoba = osoba;
        p.PostotakZaCjenuSmjestaja = iznosRacuna(udio);
        p.JedinicnaCijena = iznosRacuna(jedinicna);
        p.Cijena = iznosRacuna(cijena);
        p.PopustPosto = iznosRacuna(popust);
        p.IznosPredujma = iznosRacuna(predujamIznos);
        return SpremiRezervaciju(r(), p);
    }

    void osobniPodaci(RedPrijave& p, const Gost& g, const QDate& dan) {
        p[QStringLiteral("Ime")] = QString::fromUtf8(g.ime);
        p[QStringLiteral("Prezime")] = QString::fromUtf8(g.prezime);
        PostaviNazive(p);
        p[QStringLiteral("Spol")] = QStringLiteral("M");
        p[QStringLiteral("DatumRodjenja")] = g.rodjen;
        p[QStringLiteral("DrzavaRodjenjaID")] = hrvatska;
        p[QStringLiteral("DrzavljanstvoID")] = hrvatska;
        p[QStringLiteral("DrzavaPrebivalistaID")] = hrvatska;
        p[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Zagreb");
        p[QStringLiteral("AdresaPrebivalista")] = QStringLiteral("Ilica 1");
        p[QStringLiteral("VrstaOsobnogDokumentaID")] = osobna;
        p[QStringLiteral("BrojOsobnogDokumenta")] = QString::fromLatin1(g.dokument);
        p[QStringLiteral("KategorijaBoravisnePristojbeID")] = KategorijaPoDobi(r(), g.rodjen, dan);
    }

    // Checks the family in on the reservation (the first guest on the reservation's own row, the
    // others as its further guests) and out again at 10:00 of the departure day; the stays' keys.
    QStringList obitelj(const QString& rez, const QDateTime& dolazak) {
        QStringList kljucevi;
        RedPrijave prvi = *UcitajPrijavu(r(), rez);
        PripremiPrijavu(r(), prvi, dolazak);
        osobniPodaci(prvi, kObitelj[0], dolazak.date());
        kljucevi << SpremiPrijavu(r(), prvi);
        for (int i = 1; i < 4; ++i) {
            RedPrijave p = *DaljnjaPrijava(r(), rez);
            p[QStringLiteral("BoravakOdDatuma")] = dolazak;
            osobniPodaci(p, kObitelj[i], dolazak.date());
            kljucevi << SpremiPrijavu(r(), p);
        }
        for (const QString& k : kljucevi) {
            RedPrijave o = *UcitajPrijavu(r(), k);
            PripremiOdjavu(o);
            o[QStringLiteral("BoravakDoDatuma")] =
                QDateTime(o.value(QStringLiteral("BoravakDoDatuma")).toDate(), QTime(10, 0));
            o[QStringLiteral("Odjavljen")] = 1;
            SpremiOdjavu(r(), o);
        }
        return kljucevi;
    }

    // The minibar of the room, written by the sales routine: two Coca-Cola at 3,00 (goods, VAT
    // 25 % in the price) and one laundry at 10,00 (a service).
    QString minibarSobe(const QString& soba, const QString& gost) {
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = {minibar, h.ro, h.jedinica, QDate(2026, 7, 1)};
        d.poslovniPartnerID = soba;
        d.poslovniPartnerKontaktID = gost;
        d.korisnik = QStringLiteral("recepcioner_racuni");
        const QString oporezivo =
            tekst("SELECT CAST(ID AS text) FROM FakturiranjeNamjene WHERE Oporezivo = 1 AND "
                  "PorezUCijeni = 1 ORDER BY ID LIMIT 1");
        sales::dokumenti::NovaStavkaProdaje a;
        a.robaID = cola;
        a.robaNaziv = QStringLiteral("Coca-Cola 0,25");
        a.namjenaID = oporezivo;
        a.nacin.porezUCijeni = true;
        a.vrijednosti.Q = 2;
        a.vrijednosti.C = 3;
        a.vrijednosti.V = 25;
        sales::dokumenti::NovaStavkaProdaje b = a;
        b.robaID = pranje;
        b.robaNaziv = QStringLiteral("Pranje rublja");
        b.vrijednosti.Q = 1;
        b.vrijednosti.C = 10;
        return sales::dokumenti::SpremiDokumentProdaje(r(), d, {a, b}).id;
    }

    ZahtjevRacuna zahtjev(const QString& soba, const QString& gost) {
        ZahtjevRacuna z;
        z.radnaOrganizacijaID = h.ro;
        z.poslovnaJedinicaID = h.jedinica;
        z.dokumentID = racuni;
        z.sobaID = soba;
        z.gostID = gost;
        z.datum = QDate(2026, 7, 3);
        z.valuta = QDate(2026, 7, 3);
        z.korisnik = QStringLiteral("recepcioner_racuni");
        return z;
    }

    // The Horvat family's five nights 28.6.-3.7.2026 in room 101 with 10 % off: the total typed on
    // the reservation is (3 x 80 + 2 x 120) x 0,9 = 432,00; an advance of 100,00 was paid. Checked
    // in and out, with the room's minibar, and billed with all of it.
    struct RacunObitelji {
        QString rez, extra;
        QStringList gosti;
        ZahtjevRacuna z;
        NapravljeniRacunRecepcije b;
    };
    RacunObitelji racunObitelji() {
        RacunObitelji o;
        o.rez = rezervacija(h.soba101, QDate(2026, 6, 28), QDate(2026, 7, 3), 4, "0", "432", "10", "100");
        o.gosti = obitelj(o.rez, QDateTime(QDate(2026, 6, 28), QTime(14, 0)));
        o.extra = minibarSobe(h.soba101, o.rez);
        o.z = zahtjev(h.soba101, o.rez);
        o.z.smjestaji = {o.rez};
        o.z.odjave = o.gosti;
        o.z.dodatno = {o.extra};
        o.b = NapraviRacun(r(), o.z);
        return o;
    }

    struct Redak {
        QString roba;
        double q, c, r, i;
        QString opis;
    };
    QList<Redak> retci(const QString& racun) {
        ado::TADOQuery q;
        q.SetConnection(&r());
        q.SQL.SetText(
            QStringLiteral("SELECT CAST(RobaID AS text) AS RobaID, ISNULL(IzlaznaKolicina, 0) AS Q, "
                           "ISNULL(IzlaznaCijena, 0) AS C, ISNULL(IzlazniRabatPosto, 0) AS R, "
                           "ISNULL(IzlazniIznos, 0) AS I, Opis FROM FakturiranjeStavke WHERE ZaglavljeID = "
                           "CAST(:z AS uuid) ORDER BY RedniBroj"));
        q.Parameters.ParamByName(QStringLiteral("z")).SetValue(racun);
        q.Open();
        QList<Redak> l;
        for (q.First(); !q.Eof(); q.Next())
            l << Redak{q.FieldByName("RobaID").AsString(), q.FieldByName("Q").AsFloat(),
                       q.FieldByName("C").AsFloat(),       q.FieldByName("R").AsFloat(),
                       q.FieldByName("I").AsFloat(),       q.FieldByName("Opis").AsString()};
        return l;
    }
};

} // namespace

TEST_F(Racuni, AFamilyOfFourAcrossTwoSeasonsIsBilledAsTheHandWorkedTable) {
    const RacunObitelji o = racunObitelji();
    const QString &rez = o.rez, &extra = o.extra;
    const QStringList& gosti = o.gosti;
    const ZahtjevRacuna& z = o.z;
    const NapravljeniRacunRecepcije& b = o.b;
    ASSERT_EQ(gosti.size(), 4);
    ASSERT_EQ(gosti[0], rez);
    const QString soba = h.naziv(h.soba101);

    // Nights: 28., 29., 30.6. at 80,00 and 1., 2.7. at 120,00, each less 10 %: 216,00 + 216,00.
    // Tourist tax 1,50 a night: adults 5 x 1,50 = 7,50; Luka (14, half) 5 x 0,75 = 3,75; Mia (8) 0.
    // Advance -100,00; minibar 2 x 3,00 = 6,00 and laundry 10,00.
    const QList<Redak> ocekivano = {
        {h.nocenje, 3, 80, 10, 216.00,
         "Ivan Horvat, 28.06.2026 - 01.07.2026, " + soba + ", broj osoba: 4, plaća %: 100"},
        {h.nocenje, 2, 120, 10, 216.00,
         "Ivan Horvat, 01.07.2026 - 03.07.2026, " + soba + ", broj osoba: 4, plaća %: 100"},
        {pristojba, 5, 1.50, 0, 7.50, "Ivan Horvat, 28.06.2026 - 03.07.2026, " + soba},
        {pristojba, 5, 1.50, 0, 7.50, "Ana Horvat, 28.06.2026 - 03.07.2026, " + soba},
        {pristojba, 5, 0.75, 0, 3.75, "Luka Horvat, 28.06.2026 - 03.07.2026, " + soba},
        {pristojba, 5, 0.00, 0, 0.00, "Mia Horvat, 28.06.2026 - 03.07.2026, " + soba},
        {predujam, 1, -100, 0, -100.00, "Povrat plaćenog predujma."},
        {cola, 2, 3, 0, 6.00, ""},
        {pranje, 1, 10, 0, 10.00, ""}};
    const QList<Redak> stvarno = retci(b.id);
    ASSERT_EQ(stvarno.size(), ocekivano.size());
    for (int i = 0; i < ocekivano.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(stvarno[i].roba, ocekivano[i].roba);
        EXPECT_DOUBLE_EQ(stvarno[i].q, ocekivano[i].q);
        EXPECT_DOUBLE_EQ(stvarno[i].c, ocekivano[i].c);
        EXPECT_DOUBLE_EQ(stvarno[i].r, ocekivano[i].r);
        EXPECT_DOUBLE_EQ(stvarno[i].i, ocekivano[i].i);
        EXPECT_EQ(stvarno[i].opis, ocekivano[i].opis);
    }
    // 432,00 + 18,75 - 100,00 + 16,00
    EXPECT_NEAR(b.iznos, 366.75, 1e-9);
    EXPECT_TRUE(b.razlike.isEmpty());

    // The header names the room and the guest, numbered as the kind's first of the year.
    EXPECT_EQ(tekst("SELECT CAST(PoslovniPartnerKontaktID AS text) || ' ' || Broj || ' ' || "
                    "CAST(PoslovniPartnerID AS text) FROM FakturiranjeZaglavlja WHERE ID = " +
                    lit(b.id)),
              rez + " 1 " + h.soba101);
    // The stays point to their lines: the accommodation and the advance on the first guest, the
    // tax on each guest.
    const auto linija = [&](const QString& id, const char* stupac) {
        return tekst(
            QStringLiteral("SELECT s.RedniBroj FROM PoslovniPartneriKontakti k JOIN FakturiranjeStavke s "
                           "ON s.ID = k.%1 WHERE k.ID = %2")
                .arg(QLatin1String(stupac), lit(id)));
    };
    EXPECT_EQ(linija(rez, "RacunSmjestajStavkaID"), "1");
    EXPECT_EQ(linija(rez, "RacunPredujamStavkaID"), "7");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(linija(gosti[i], "RacunPristojbaStavkaID"), QString::number(3 + i));
    // The extra is billed: linked, marked "F", and its goods charged at the purchase price.
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = " + lit(extra) +
                    " AND RacunID = " + lit(b.id)),
              "1");
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(extra)),
              "F");
    EXPECT_EQ(b.zaduzenja,
              QStringLiteral("Formirani dokumenti zaduženja:\r\n\r\nZaduženje minibara br. 1. od "
                             "03.07.2026"));
    // 2 at 3,00 with 25 % VAT: 6,00 sold, 4,80 net; bought at 1,20: 2,40 net, 3,00 gross; margin 2,40.
    EXPECT_EQ(
        tekst("SELECT s.UlaznaKolicina || ' ' || s.ProdajniIznosSPDVom || ' ' || s.ProdajniIznosBezPDVa || "
              "' ' || s.UlaznaNabavnaCijena || ' ' || s.UlazniIznosBezPDVa || ' ' || s.UlazniIznosSPDVom || "
              "' ' "
              "|| s.RUCIznos FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
              "WHERE z.DokumentFakturiranjaID = " +
              lit(zaduzenjeMinibara) + " AND z.RadnaOrganizacijaID = " + lit(h.ro)),
        "2.0000 6.0000 4.8000 1.2000 2.4000 3.0000 2.4000");

    // The sales window closes the bill with its fiscal number, as any invoice.
    documents::PravilaZaglavljaProdaje(r()).GenerirajFiskalniBroj(
        b.id, QDateTime(QDate(2026, 7, 3), QTime(10, 30)));
    EXPECT_EQ(tekst("SELECT Zakljucen || ' ' || (FiskalniBroj > 0) FROM FakturiranjeZaglavlja WHERE ID = " +
                    lit(b.id)),
              "1 true");
    // Closed ("Z") as the window's "Zaključi" closes it, then printed by the sales print with its
    // lines and total.
    ASSERT_TRUE(framework::StatusiKnjizenja(r()).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), b.id,
                                                               QStringLiteral("Z")));
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(b.id)),
              "Z");
    sales::ispis::FilterDokumenata filter;
    filter.RadnaOrganizacijaID = h.ro;
    filter.DokumentID = racuni;
    filter.OdDatuma = filter.DoDatuma = QDate(2026, 7, 3);
    filter.OdBroja = filter.DoBroja = 1;
    sales::ispis::okruzenjeIspisa().RadnaOrganizacijaID = [this] { return h.ro; };
    int ispisano = 0;
    const QString ispis = sales::ispis::FormirajIspisDokumenata(r(), filter, true, false, &ispisano);
    EXPECT_EQ(ispisano, 1);
    for (const char* dio : {"366,75", "Ivan Horvat, 28.06.2026 - 01.07.2026", "Povrat plaćenog predujma.",
                            "Mia Horvat, 28.06.2026 - 03.07.2026"})
        EXPECT_TRUE(ispis.contains(QString::fromUtf8(dio))) << dio;
    // A closed bill's lines are the database's to keep.
    EXPECT_THROW(framework::Izvrsi(r(),
                                   "UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ZaglavljeID = "
                                   "CAST(:z AS uuid)",
                                   {{"z", b.id}}),
                 std::exception);

    // The guest book lists each guest of the stay once, with the statutory columns.
    const QList<RedKnjigeGostiju> knjiga =
        RedoviKnjigeGostiju(r(), QDate(2026, 6, 28), QDate(2026, 7, 3), h.jedinica);
    const QString usluga = tekst("SELECT Naziv FROM FakturiranjeRoba WHERE ID = " + lit(h.nocenje));
    ASSERT_EQ(knjiga.size(), 4);
    const char* rodjeni[] = {"10.03.1985", "22.07.1987", "01.05.2012", "15.09.2018"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kObitelj[i].ime);
        const RedKnjigeGostiju& g = knjiga[i];
        EXPECT_EQ(
            QStringList({g.Prezime, g.Ime, g.DatumRodjenja, g.DrzavaRodjenja, g.Drzavljanstvo, g.VrstaIsprave,
                         g.BrojIsprave, g.PrebivalisteIAdresa, g.DatumPrijave, g.DatumOdjave, g.VrstaUsluge}),
            QStringList({"Horvat", QString::fromUtf8(kObitelj[i].ime), rodjeni[i], "Hrvatska", "Hrvatska",
                         "Osobna iskaznica (domaća)", kObitelj[i].dokument, "Zagreb, Ilica 1", "28.06.2026",
                         "03.07.2026", usluga}));
    }
    const QStringList html = HtmlKnjigeGostiju(knjiga);
    EXPECT_EQ(html.filter(QStringLiteral("<th ")).size(), 14);
    EXPECT_TRUE(html.filter(QStringLiteral("Luka"))
                    .first()
                    .startsWith(QStringLiteral(
                        "<tr><td class=\"okvirB\" style=\"border: 1px black; text-align: right\">3.</td>")));
    // The occupancy grid's sold room-days are the bill's five nights.
    const Popunjenost p = PopunjenostSmjestaja(r(), QDate(2026, 6, 28), QDate(2026, 7, 3), soba);
    EXPECT_EQ(p.sobe, QStringList{soba});
    EXPECT_EQ(p.prodanihDana, 5);
    EXPECT_EQ(p.radnihDana, 6);
    EXPECT_EQ(p.gosti[0][0], QStringLiteral("Horvat Ivan"));
    EXPECT_TRUE(p.gosti[0][5].isEmpty());

    // Billing the same again is refused before anything is written.
    try {
        NapraviRacun(r(), z);
        ADD_FAILURE() << "a second bill of the same stay was written";
    } catch (const ERacunRecepcije& e) {
        EXPECT_EQ(e.poruka(),
                  QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n- broj plaćenih smještaja: "
                                 "1.\r\n- za odabrano postoje plaćeni računi: 1.\r\n"));
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(racuni) + " AND RadnaOrganizacijaID = " + lit(h.ro)),
              "1");
}

TEST_F(Racuni, TheClosedBillIsPostedIntoTheLedgerAsAnyInvoice) {
    const RacunObitelji o = racunObitelji();
    documents::PravilaZaglavljaProdaje(r()).GenerirajFiskalniBroj(
        o.b.id, QDateTime(QDate(2026, 7, 3), QTime(10, 30)));
    ASSERT_TRUE(framework::StatusiKnjizenja(r()).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"),
                                                               o.b.id, QStringLiteral("Z")));

    // The accountant who posts the closed bills: a program user with the ledger's writes and its
    // posting period open.
    static std::unique_ptr<ado::TADOConnection> knjigovodja = [] {
        const QString ime = QStringLiteral("knjigovodja_recepcije");
        auto c = testsupport::vezaNovogKorisnika(ime, QStringLiteral("Knjige.2026"));
        for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Financijsko knjigovodstvo"),
                                                 QString::fromLatin1(pravo));
        testsupport::postaviRazdobljeKnjizenja(*c);
        return c;
    }();
    // The accountant adds the bill kind's own accounts in the chart window, its voucher kind in the
    // voucher kinds' register and its output-VAT book in the books' register; the sides come from the
    // initial data.
    auto& kuke = framework::shellHooks();
    ado::TADOConnection* prije = kuke.connMain;
    kuke.connMain = knjigovodja.get();
    const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
    const auto konto = [&](const char* broj, const char* vrsta) {
        return ledgertest::kontoUProzoru(QLatin1String(broj) + "-" + h.ro.left(8),
                                         "Konto " + QLatin1String(broj), QString::fromUtf8(vrsta));
    };
    const QString kupac = konto("1200", "Analitički"), nulta = konto("7510", "Sintetički"),
                  prihod = konto("7500", "Sintetički"), pdv = konto("2400", "Sintetički");
    const QString d = ledgertest::redPoNazivu(QStringLiteral("Strane"), QStringLiteral("Dugovna"));
    const QString p = ledgertest::redPoNazivu(QStringLiteral("Strane"), QString::fromUtf8("Potražna"));
    const QString vrstaTemeljnice = ledgertest::vrstaTemeljniceURegistru(
        QString::fromUtf8("Izlazni računi ") + h.ro.left(8), QStringLiteral("IRA"));
    const QString knjigaIRA =
        ledgertest::knjigaURegistru(QStringLiteral("IRA"), "Knjiga IRA " + h.ro.left(8));
    // The bill kind's rules as the kinds' register keeps them: the customer debit, revenue at 0 %
    // on 7510, the other revenue on 7500, VAT on 2400, all credit.
    QStringList pravila = {"KnjizenjeDokumentID = " + lit(vrstaTemeljnice), "KnjizenjeOpis = 'IR '",
                           "KnjizenjeKnjigaIRAID = " + lit(knjigaIRA),
                           "KnjizenjeUkupanIznosKontoID = " + lit(kupac),
                           "KnjizenjeUkupanIznosStranaID = " + lit(d)};
    for (const char* g : {"Proizvodi", "Ostalo"})
        for (const char* x : {"Prihod0", "Prihod10", "Prihod22", "Prihod23", "PDV10", "PDV22", "PDV23",
                              "PovratnaNaknada", "PorezNaPotrosnju"}) {
            const QString slot = QStringLiteral("Knjizenje") + QLatin1String(g) + QLatin1String(x);
            const QString k = QLatin1String(x).startsWith(QLatin1String("PDV")) ? pdv
                              : QLatin1String(x) == QLatin1String("Prihod0")    ? nulta
                                                                                : prihod;
            pravila << slot + "KontoID = " + lit(k) << slot + "StranaID = " + lit(p);
        }
    db().Execute("UPDATE FakturiranjeDokumenti SET " + pravila.join(", ") + " WHERE ID = " + lit(racuni));

    // The sales window's posting command, through the ledger's posting service over the session.
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
        return stupac == QLatin1String("ID") ? h.ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("knjigovodja_recepcije"); };
    framework::FormRegistry registar;
    ledger::automatsko::registriraj(registar);
    const int proknjizeno =
        funkcije::knjizenjeUFinancijskoUsluge().KnjiziIzlazneRacune(o.b.id, racuni, false, {}, {}, false);
    // Posting it again finds it posted and writes nothing.
    const int opet =
        funkcije::knjizenjeUFinancijskoUsluge().KnjiziIzlazneRacune(o.b.id, racuni, false, {}, {}, false);
    kuke.connMain = prije;
    testsupport::postaviNeutralneKuke();
    EXPECT_EQ(proknjizeno, 1);
    EXPECT_EQ(opet, 0);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeFinancijsko WHERE FakturiranjeZaglavljeID = " + lit(o.b.id)),
        "1");

    // The customer owes the bill's 366,75. The tourist tax 18,75 and the advance returned -100,00
    // carry no VAT. The nights 432,00 hold accommodation's 13 % VAT: base 432,00 / 1,13 = 382,3009 ->
    // 382,30, VAT 432,00 - 382,30 = 49,70. The minibar's 6,00 and the laundry's 10,00 hold 25 % VAT:
    // bases 4,80 + 8,00, VAT 1,20 + 2,00 = 3,20 (credit -100,00 + 18,75 + 382,30 + 4,80 + 8,00 + 49,70 +
    // 3,20 = 366,75). The services entered under the shipped "Usluge" (the tourist tax, the nights, the
    // laundry) carry its revenue account, the shipped 7510 "Prihodi od prodaje usluga u zemlji", which
    // goes before the rule's slot; the advance (no account of its own) and the minibar's goods take the
    // rule's accounts (marked "pravilo").
    EXPECT_EQ(
        tekst("SELECT string_agg(CASE WHEN k.Konto LIKE '%-%' THEN 'pravilo ' || split_part(k.Konto, '-', 1) "
              "ELSE k.Konto END || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
              "s.Potrazni::numeric(19,2), ', ' ORDER BY s.RedniBroj) || ' | ' || "
              "(SELECT sk.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja sk ON sk.ID = "
              "z.StatusKnjizenjaID WHERE z.ID = f.FakturiranjeZaglavljeID) || ' ' || fs.Oznaka FROM "
              "FakturiranjeFinancijsko f JOIN FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID "
              "JOIN FinancijskoStatusi fs ON fs.ID = t.StatusID JOIN FinancijskoStavke s ON "
              "s.ZaglavljeID = t.ID JOIN KontniPlan k ON k.ID = s.KontoID WHERE f.FakturiranjeZaglavljeID "
              "= " +
              lit(o.b.id) + " GROUP BY f.FakturiranjeZaglavljeID, fs.Oznaka")
            .toStdString(),
        "pravilo 1200 366.75 0.00, pravilo 7510 0.00 -100.00, 7510 0.00 18.75, 7510 0.00 382.30, pravilo "
        "7500 "
        "0.00 4.80, 7510 0.00 8.00, pravilo 2400 0.00 49.70, pravilo 2400 0.00 3.20 | K A");
    // Its row in the output-VAT book holds the bill's total.
    EXPECT_EQ(
        tekst("SELECT i.UkupanIznos::numeric(19,2) FROM FakturiranjeFinancijsko f JOIN FinancijskoStavke "
              "s ON s.ZaglavljeID = f.FinancijskoZaglavljeID JOIN FinancijskoIRA i ON i.StavkaID = s.ID "
              "WHERE f.FakturiranjeZaglavljeID = " +
              lit(o.b.id)),
        "366.75");
    // The book splits it as the voucher does: -81,25 without VAT, 382,30 taxed at 13 % with 49,70,
    // 12,80 taxed at 25 % with 3,20.
    EXPECT_EQ(
        tekst("SELECT i.NePodlijezeOporezivanju::numeric(19,2) || ' ' || i.Osnovica13::numeric(19,2) || ' ' "
              "|| i.Porez13::numeric(19,2) || ' ' || i.Osnovica25::numeric(19,2) "
              "|| ' ' || i.Porez25::numeric(19,2) FROM FakturiranjeFinancijsko f JOIN "
              "FinancijskoStavke s ON s.ZaglavljeID = f.FinancijskoZaglavljeID JOIN FinancijskoIRA i ON "
              "i.StavkaID = s.ID WHERE f.FakturiranjeZaglavljeID = " +
              lit(o.b.id)),
        "-81.25 382.30 49.70 12.80 3.20");
}

// "Pregled stanja" of a price list's item: the stock of its goods in the list's year per unit and
// in total. Two bottles sold from the minibar on 1.7.2026 leave -2 in the hotel's unit; a service
// keeps no stock, so its overview lists no unit.
TEST_F(Racuni, ThePriceListsItemShowsItsGoodsStockPerUnit) {
    minibarSobe(h.soba101, QString());
    auto& kuke = framework::shellHooks();
    ado::TADOConnection* prije = kuke.connMain;
    kuke.connMain = h.recepcioner;
    const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), r(), h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("Naziv"), QStringLiteral("Srpanj i kolovoz")));
    f.qStavke->Append();
    f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
    f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(cola);
    f.qStavke->FieldByName(QStringLiteral("CijenaSPDV")).SetValue(3);
    f.qStavke->Post();
    ASSERT_EQ(f.qStavke->State(), ado::dsBrowse);
    const struct {
        QString roba;
        QString jedinice, ukupno;
    } slucajevi[] = {{cola,
                      tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica)) +
                          QStringLiteral(": -2,000"),
                      QStringLiteral("-2,000")},
                     {h.nocenje, QString(), QStringLiteral("0,000")}};
    for (const auto& s : slucajevi) {
        ASSERT_TRUE(f.qStavke->Locate(QStringLiteral("RobaID"), s.roba));
        testsupport::ScriptedDialogs dijalozi;
        QString jedinice, ukupno;
        dijalozi.onShownDialog([&](QDialog& d) {
            auto* pregled = dynamic_cast<sales::ispis::TfrmFakturiranjePregledStanja*>(&d);
            ASSERT_NE(pregled, nullptr);
            ado::TDataSet* podaci = pregled->grdMain->DataSource()->DataSet();
            QStringList redovi;
            for (podaci->First(); !podaci->Eof(); podaci->Next())
                redovi << podaci->FieldByName(QStringLiteral("PoslovnaJedinica")).AsString() +
                              QStringLiteral(": ") +
                              rtl::FormatFloat(QStringLiteral("0.000"),
                                               podaci->FieldByName(QStringLiteral("Stanje")).AsFloat());
            jedinice = redovi.join(QStringLiteral("; "));
            ukupno = pregled->dbtUkupno->text();
            pregled->btnZatvori->click();
        });
        f.btnPregledStanja->click();
        EXPECT_EQ(jedinice, s.jedinice);
        EXPECT_EQ(ukupno, s.ukupno);
    }
}

TEST_F(Racuni, AnOfferFromAReservationLeavesTheStayUnbilled) {
    // Room 102 has no price list: 4 nights at the reservation's 65,00 less 5 % is 247,00.
    const QString rez =
        rezervacija(h.soba102, QDate(2026, 8, 10), QDate(2026, 8, 14), 2, "65", "247", "5", "0");
    ZahtjevRacuna z = zahtjev(h.soba102, rez);
    z.dokumentID = ponude;
    z.ponuda = true;
    z.smjestaji = {rez};
    const NapravljeniRacunRecepcije p = NapraviRacun(r(), z);
    const QList<Redak> l = retci(p.id);
    ASSERT_EQ(l.size(), 1);
    EXPECT_DOUBLE_EQ(l[0].q, 4);
    EXPECT_DOUBLE_EQ(l[0].c, 65);
    EXPECT_DOUBLE_EQ(l[0].i, 247.00);
    EXPECT_NEAR(p.iznos, 247.00, 1e-9);
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = " + lit(rez) +
                    " AND RacunSmjestajStavkaID IS NULL"),
              "1");
}

TEST_F(Racuni, OneStayIsBilledByItsUnitPriceItsDayServiceOrItsShare) {
    struct Slucaj {
        const char* opis;
        QDate od, do_;
        int osoba;
        const char* jedinicna;
        const char* cijena;
        const char* popust;
        const char* udio;
        bool dnevni;
        double q, c, i;
        bool razlika;
    };
    // No unit price: one line of the total's share, the total already holding its discount (10 %),
    // which is not taken off again: 100,00 x 50 % = 50,00, unlike the stored 100; 300,00 x 100 % =
    // 300,00, as stored. Unit price 40 for 3 nights less 10 %: 108,00 as stored. A day rest of 2
    // persons at 15,00.
    const Slucaj slucajevi[] = {
        {"share", QDate(2026, 9, 1), QDate(2026, 9, 4), 1, "0", "100", "10", "50", false, 1, 50, 50.00, true},
        {"whole total", QDate(2026, 9, 14), QDate(2026, 9, 17), 1, "0", "300", "10", "100", false, 1, 300,
         300.00, false},
        {"unit price", QDate(2026, 9, 5), QDate(2026, 9, 8), 1, "40", "108", "10", "100", false, 3, 40,
         108.00, false},
        {"day rest", QDate(2026, 9, 9), QDate(2026, 9, 9), 2, "15", "30", "0", "100", true, 2, 15, 30.00,
         false},
        // Unit price 40 shared in halves: 3 nights at 20,00 = 60,00, as stored.
        {"unit price shared", QDate(2026, 9, 10), QDate(2026, 9, 13), 1, "40", "60", "0", "50", false, 3, 20,
         60.00, false}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const QString rez = rezervacija(h.soba201, s.od, s.do_, s.osoba, s.jedinicna, s.cijena, s.popust, "0",
                                        s.udio, s.dnevni ? h.dnevniOdmor : QString());
        ZahtjevRacuna z = zahtjev(h.soba201, rez);
        z.smjestaji = {rez};
        const NapravljeniRacunRecepcije b = NapraviRacun(r(), z);
        const QList<Redak> l = retci(b.id);
        ASSERT_EQ(l.size(), 1);
        EXPECT_DOUBLE_EQ(l[0].q, s.q);
        EXPECT_DOUBLE_EQ(l[0].c, s.c);
        EXPECT_DOUBLE_EQ(l[0].i, s.i);
        EXPECT_EQ(b.razlike.size(), s.razlika ? 1 : 0) << b.razlike.join("|").toStdString();
        if (s.razlika) {
            EXPECT_TRUE(
                b.razlike[0].startsWith(QStringLiteral("Izlazni iznos [50,00] izračunat prema formuli")));
        }
    }
}

TEST_F(Racuni, ARoomSharedInHalvesBillsEachGuestHalfTheListsPrice) {
    // Two guests share room 101 for the nights 29., 30.6. (list 80,00) and 1.7. (list 120,00), each
    // paying 50 %: each bill 2 x 40,00 + 1 x 60,00 = 140,00, not the room's 280,00 twice.
    const QString prvi =
        rezervacija(h.soba101, QDate(2026, 6, 29), QDate(2026, 7, 2), 2, "0", "140", "0", "0", "50");
    RedPrijave p = *DaljnjaPrijava(r(), prvi);
    p[QStringLiteral("BoravakOdDatuma")] = p[QStringLiteral("KnjigaGostijuDatum")] =
        QDateTime(QDate(2026, 6, 29), QTime(15, 0));
    p[QStringLiteral("KnjigaGostijuRedniBroj")] = SljedeciRedniBrojKnjige(r(), 2026);
    p[QStringLiteral("PostotakZaCjenuSmjestaja")] = 50;
    osobniPodaci(p, kObitelj[1], QDate(2026, 6, 29));
    const QString drugi = SpremiPrijavu(r(), p);
    for (const QString& gost : {prvi, drugi}) {
        SCOPED_TRACE(gost.toStdString());
        ZahtjevRacuna z = zahtjev(h.soba101, gost);
        z.smjestaji = {gost};
        const QList<Redak> l = retci(NapraviRacun(r(), z).id);
        ASSERT_EQ(l.size(), 2);
        EXPECT_DOUBLE_EQ(l[0].q, 2);
        EXPECT_DOUBLE_EQ(l[0].c, 40);
        EXPECT_DOUBLE_EQ(l[0].i, 80.00);
        EXPECT_DOUBLE_EQ(l[1].q, 1);
        EXPECT_DOUBLE_EQ(l[1].c, 60);
        EXPECT_DOUBLE_EQ(l[1].i, 60.00);
        EXPECT_TRUE(l[0].opis.endsWith(QStringLiteral("plaća %: 50"))) << l[0].opis.toStdString();
    }
}

TEST_F(Racuni, NightsNoPriceListHoldsTakeTheUnitPriceOrRefuseTheBill) {
    // Room 101's lists end on 31.8.: of the nights 30.8.-1.9. two are at 120,00 and the night of
    // 1.9. has no list. With a unit price of 100,00 that night is billed at it: 240,00 + 100,00.
    const QString s =
        rezervacija(h.soba101, QDate(2026, 8, 30), QDate(2026, 9, 2), 1, "100", "340", "0", "0");
    ZahtjevRacuna z = zahtjev(h.soba101, s);
    z.smjestaji = {s};
    const QList<Redak> l = retci(NapraviRacun(r(), z).id);
    ASSERT_EQ(l.size(), 2);
    EXPECT_DOUBLE_EQ(l[0].q, 2);
    EXPECT_DOUBLE_EQ(l[0].c, 120);
    EXPECT_DOUBLE_EQ(l[1].q, 1);
    EXPECT_DOUBLE_EQ(l[1].c, 100);
    EXPECT_DOUBLE_EQ(l[1].i, 100.00);

    // Without a unit price the night would be billed at nothing: the bill is refused, naming the
    // guest, the room and the nights, and nothing is written.
    const QString bez =
        rezervacija(h.soba102, QDate(2026, 8, 30), QDate(2026, 9, 2), 1, "0", "340", "0", "0");
    cjenikSmjestaja(QStringLiteral("Lipanj"), {}, {}, h.soba102, 80);
    cjenikSmjestaja(QStringLiteral("Srpanj i kolovoz"), {}, {}, h.soba102, 120);
    z = zahtjev(h.soba102, bez);
    z.smjestaji = {bez};
    try {
        NapraviRacun(r(), z);
        ADD_FAILURE() << "a night without a price was billed";
    } catch (const ERacunRecepcije& e) {
        EXPECT_EQ(e.poruka(), "Ne možete nastaviti iz ovih razloga:\r\n- Ivan Horvat, " + h.naziv(h.soba102) +
                                  ": nema cjenika smještaja za noćenja 01.09.2026 - 02.09.2026, a smještaj "
                                  "nema jediničnu cijenu.\r\n");
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerID = " + lit(h.soba102)),
              "0");
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = " + lit(bez) +
                    " AND RacunSmjestajStavkaID IS NULL"),
              "1");
}

// A stay with no unit price, no total and no price list for its nights (room 201 has none) would
// be billed at 0,00: the bill is refused, naming the guest, the room and the stay, and nothing is
// written.
TEST_F(Racuni, AStayWithoutAnyPriceIsRefusedNamingIt) {
    const QString s = rezervacija(h.soba201, QDate(2026, 9, 20), QDate(2026, 9, 23), 1, "0", "0", "0", "0");
    ZahtjevRacuna z = zahtjev(h.soba201, s);
    z.smjestaji = {s};
    try {
        NapraviRacun(r(), z);
        ADD_FAILURE() << "a stay without a price was billed";
    } catch (const ERacunRecepcije& e) {
        EXPECT_EQ(e.poruka(),
                  "Ne možete nastaviti iz ovih razloga:\r\n- Ivan Horvat, " + h.naziv(h.soba201) +
                      ", 20.09.2026 - 23.09.2026: smještaj nema jediničnu cijenu ni ukupnu cijenu, "
                      "a cjenik smještaja nema cijenu za te noći.\r\n");
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerID = " + lit(h.soba201)),
              "0");
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = " + lit(s) +
                    " AND RacunSmjestajStavkaID IS NULL"),
              "1");
}

TEST_F(Racuni, NothingSelectedOrNoHeaderDataIsRefused) {
    ZahtjevRacuna z = zahtjev(h.soba101, {});
    try {
        NapraviRacun(r(), z);
        ADD_FAILURE();
    } catch (const ERacunRecepcije& e) {
        EXPECT_EQ(e.poruka(), QStringLiteral("Nema označenih stavki ili je račun napravljen."));
    }
    const QString rez =
        rezervacija(h.soba102, QDate(2026, 10, 1), QDate(2026, 10, 2), 1, "50", "50", "0", "0");
    z.smjestaji = {rez};
    z.dokumentID.clear();
    try {
        NapraviRacun(r(), z);
        ADD_FAILURE();
    } catch (const ERacunRecepcije& e) {
        EXPECT_EQ(e.poruka(), QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n\r\n- Niste izabrali "
                                             "dokument.\r\n- Niste izabrali Turista / Gosta.\r\n"));
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = " + lit(h.ro)),
              "0");
}

// The entity of a new installation whose VAT position was never entered (no flag, no period), and
// general settings without the tourist tax's goods item: the bill is refused before anything is
// written, first in the words the cash bills' window refuses with, then, the period entered by the
// administrator on the entity's page "Pravnost i PDV", naming the goods item's setting; with the item
// chosen again the same selection is billed.
TEST_F(Racuni, ABillIsRefusedBeforeAnythingIsWrittenWhileTheEntityOrTheTouristTaxIsNotSetUp) {
    const QString rez =
        rezervacija(h.soba101, QDate(2026, 6, 28), QDate(2026, 7, 3), 4, "0", "432", "10", "100");
    const QStringList gosti = obitelj(rez, QDateTime(QDate(2026, 6, 28), QTime(14, 0)));
    ZahtjevRacuna z = zahtjev(h.soba101, rez);
    z.smjestaji = {rez};
    z.odjave = gosti;
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = NULL WHERE ID = " +
                                     lit(h.ro));
    const auto nistaNapisano = [&] {
        EXPECT_EQ(
            tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = " + lit(h.ro)),
            "0");
        EXPECT_EQ(
            tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE RacunSmjestajStavkaID IS NOT NULL "
                  "AND PoslovniPartnerID = " +
                  lit(h.soba101)),
            "0");
    };
    const auto odbijeno = [&](const QString& poruka) {
        EXPECT_EQ(PreduvjetiRacuna(r(), h.ro, z), poruka);
        try {
            NapraviRacun(r(), z);
            ADD_FAILURE() << "billed";
        } catch (const ERacunRecepcije& e) {
            EXPECT_EQ(e.poruka(), poruka);
        }
        nistaNapisano();
    };
    odbijeno(QString::fromUtf8(
        "Izdavanje računa nije omogućeno zbog nepotpunih postavki:\r\nza poslovni subjekt nije upisano je li "
        "danas u sustavu PDV-a (Program > Matični podaci > Poslovni subjekti, stranica \"Pravnost i PDV\"); "
        "upisuje ga administrator."));

    // The administrator enters the entity's VAT period from 1.1.2026 in its window.
    {
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        auto& kuke = framework::shellHooks();
        ado::TADOConnection* prije = kuke.connMain;
        kuke.connMain = &testsupport::connMain();
        const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
        masterdata::TfrmRadneOrganizacije f(nullptr);
        f.TrenutnaRadnaOrganizacijaID = "{" + h.ro.toUpper() + "}";
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.ro));
        f.dbnCommand->Button(framework::nbEdit)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsEdit) << poruke.lastText().toStdString();
        f.pcUnos->setCurrentWidget(f.tsPravnostIPDV);
        QApplication::processEvents();
        f.dbnPeriodi->Button(framework::nbInsert)->click();
        ASSERT_EQ(f.qPeriodi->State(), ado::dsInsert) << poruke.lastText().toStdString();
        auto* od = f.findChild<framework::TKWDateEdit*>(QStringLiteral("edtOdDatuma"));
        ASSERT_TRUE(od);
        od->setFocus();
        od->setCursorPosition(0);
        QTest::keyClicks(od, QStringLiteral("01012026"));
        for (const char* polje : {"edtPravnaOsoba", "edtUSustavuPDVa"}) {
            auto* e = f.findChild<framework::TDBEdit*>(QString::fromLatin1(polje));
            ASSERT_TRUE(e) << polje;
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("1"));
        }
        f.dbnPeriodi->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qPeriodi->State(), ado::dsBrowse) << poruke.lastText().toStdString();
        if (ado::InEditModes(f.qMain->State()))
            f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    }

    // The general settings without the tourist tax's goods item, then with it again.
    const auto stavkaPristojbe = [&](const QString& roba) {
        testsupport::ScriptedDialogs poruke;
        admin::TfrmPostavkeOpce opce(nullptr, testsupport::connOwner());
        auto* izbor = opce.findChild<QComboBox*>(QStringLiteral("BoravisnaPristojbaID"));
        ASSERT_TRUE(izbor);
        const int i = roba.isEmpty() ? 0 : izbor->findData(QUuid(roba).toString(QUuid::WithoutBraces));
        ASSERT_GE(i, 0);
        ASSERT_TRUE(roba.isEmpty() == izbor->itemData(i).toString().isEmpty());
        izbor->setCurrentIndex(i);
        opce.btnPotvrdiClick();
        ASSERT_EQ(opce.result(), QDialog::Accepted) << poruke.lastText().toStdString();
    };
    stavkaPristojbe({});
    odbijeno(QString::fromUtf8("Ne možete nastaviti iz ovih razloga:\r\n- nije odabrana stavka za knjiženje "
                               "boravišne pristojbe (Program -> Opće postavke -> Ostalo; opće postavke "
                               "mijenja administrator).\r\n"));
    stavkaPristojbe(pristojba);
    EXPECT_EQ(PreduvjetiRacuna(r(), h.ro, z), QString());
    const NapravljeniRacunRecepcije b = NapraviRacun(r(), z);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE RobaID = " + lit(pristojba) +
                    " AND ZaglavljeID = " + lit(b.id)),
              "4");
}

TEST_F(Racuni, TheSummaryAndTheWarningsOfTwoStays) {
    const QString a =
        rezervacija(h.soba101, QDate(2026, 11, 2), QDate(2026, 11, 4), 2, "50", "100", "0", "20");
    const QString b = rezervacija(h.soba102, QDate(2026, 11, 2), QDate(2026, 11, 3), 1, "50", "50", "0", "0");
    ZahtjevRacuna z = zahtjev(h.soba101, a);
    z.smjestaji = {a, b};
    EXPECT_EQ(UpozorenjaRacuna(r(), z),
              QStringLiteral("- Izabrali ste smještaj za više smještajnih jedinica.\r\n"
                             "- Izabrali ste smještaj za više gostiju.\r\n"));
    EXPECT_EQ(SazetakRacuna(r(), z),
              "Smještaj:\r\n- R-" + h.soba101.left(8) + " - " + h.naziv(h.soba101) +
                  " - Ivan Horvat - 2.11.2026 - 4.11.2026\r\n  * iznos predujma: 20,00\r\n- R-" +
                  h.soba102.left(8) + " - " + h.naziv(h.soba102) +
                  " - Ivan Horvat - 2.11.2026 - 3.11.2026\r\n\r\n");
}

TEST(KnjigaGostijuTest, PlaceAndAddressAsOneCell) {
    EXPECT_EQ(PrebivalisteIAdresa("Zadar", "Obala 3"), "Zadar, Obala 3");
    EXPECT_EQ(PrebivalisteIAdresa("Zadar", ""), "Zadar");
    EXPECT_EQ(PrebivalisteIAdresa(" ", "Obala 3"), "Obala 3");
    EXPECT_EQ(PrebivalisteIAdresa("", ""), "");
    // An empty value is printed as a blank cell, a value escaped.
    RedKnjigeGostiju r;
    r.Prezime = QStringLiteral("O'Brien <Jr>");
    const QStringList h = HtmlKnjigeGostiju({r});
    EXPECT_EQ(h.filter(QStringLiteral("Brien &lt;Jr&gt;")).size(), 1);
    EXPECT_TRUE(h.filter(QStringLiteral("<Jr>")).isEmpty());
    EXPECT_TRUE(h.filter(QStringLiteral("<tr><td")).first().contains(QStringLiteral(">&nbsp;</td>")));
}

TEST_F(Racuni, TheGuestBookPrintsOnlyStaysWhollyInThePeriod) {
    // 28.6.-2.7. starts before July, 29.7.-1.8. ends after it, 2.7.-31.7. lies in it.
    rezervacija(h.soba101, QDate(2026, 6, 28), QDate(2026, 7, 2), 1, "50", "200", "0", "0");
    rezervacija(h.soba102, QDate(2026, 7, 29), QDate(2026, 8, 1), 1, "50", "150", "0", "0");
    rezervacija(h.soba201, QDate(2026, 7, 2), QDate(2026, 7, 31), 1, "50", "1450", "0", "0");
    const QList<RedKnjigeGostiju> k =
        RedoviKnjigeGostiju(r(), QDate(2026, 7, 1), QDate(2026, 7, 31), h.jedinica);
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0].Prezime, QStringLiteral("Horvat"));
    // Occupancy 1.7.-3.7. of a stay 1.7.-3.7.: the first two days sold, the departure day free.
    rezervacija(h.soba102, QDate(2026, 9, 1), QDate(2026, 9, 3), 1, "50", "100", "0", "0");
    const Popunjenost p = PopunjenostSmjestaja(r(), QDate(2026, 9, 1), QDate(2026, 9, 3), h.naziv(h.soba102));
    EXPECT_EQ(p.prodanihDana, 2);
    EXPECT_EQ(p.radnihDana, 3);
    const QStringList html = HtmlPopunjenosti(p);
    EXPECT_EQ(html.filter(QStringLiteral("Ukupno prodanih dana:  2<")).size(), 1);
    EXPECT_EQ(html.filter(QStringLiteral("Ukupno radnih dana:  3<")).size(), 1);
    EXPECT_EQ(html.filter(QStringLiteral("lightblue\">Horvat Ivan<")).size(), 1);
    EXPECT_EQ(html.filter(QStringLiteral("lightblue")).first().count(QStringLiteral("lightblue")), 2);
}

TEST_F(Racuni, TheGuestBookOverviewFiltersByDaysRoomsAndStates) {
    // Room 102 is named with an apostrophe and an ampersand, which the range and the page keep.
    db().Execute("UPDATE PoslovniPartneri SET Naziv1 = 'Soba 102 ''Mala'' & Co " + h.ro.left(6) +
                 "' WHERE ID = " + lit(h.soba102));
    const QString s101 = h.naziv(h.soba101), s102 = h.naziv(h.soba102), a201 = h.naziv(h.soba201);
    // A reservation in 101 (1.-4.3.), a guest checked in in 102 (2.-5.3.), a reservation in 201
    // arriving on 10.3.
    rezervacija(h.soba101, QDate(2038, 3, 1), QDate(2038, 3, 4), 2, "50", "150", "0", "0");
    const QString rez102 =
        rezervacija(h.soba102, QDate(2038, 3, 2), QDate(2038, 3, 5), 1, "60", "180", "0", "0");
    RedPrijave p = *UcitajPrijavu(r(), rez102);
    PripremiPrijavu(r(), p, QDateTime(QDate(2038, 3, 2), QTime(14, 0)));
    osobniPodaci(p, kObitelj[1], QDate(2038, 3, 2));
    SpremiPrijavu(r(), p);
    rezervacija(h.soba201, QDate(2038, 3, 10), QDate(2038, 3, 12), 3, "70", "140", "0", "0");

    struct Slucaj {
        const char* opis;
        std::function<void(UvjetiPregledaKnjige&)> uvjeti;
        QStringList sobe;
    };
    const auto dolazak = [](UvjetiPregledaKnjige& u) {
        u.dolazakOd = QDate(2038, 3, 1);
        u.dolazakDo = QDate(2038, 3, 5);
    };
    const Slucaj slucajevi[] = {
        {"arrivals 1.-5.3.", dolazak, {s101, s102}},
        {"checked in",
         [&](auto& u) {
             dolazak(u);
             u.prijavljen = true;
         },
         {s102}},
        {"not checked in",
         [&](auto& u) {
             dolazak(u);
             u.nijePrijavljen = true;
         },
         {s101}},
        {"both: nothing",
         [&](auto& u) {
             dolazak(u);
             u.prijavljen = u.nijePrijavljen = true;
         },
         {}},
        {"not at eVisitor",
         [&](auto& u) {
             dolazak(u);
             u.eVisitorNijePrijavljen = true;
         },
         {s101, s102}},
        {"at eVisitor",
         [&](auto& u) {
             dolazak(u);
             u.eVisitorPrijavljen = true;
         },
         {}},
        {"one room, no last one",
         [&](auto& u) {
             dolazak(u);
             u.rasponSoba = true;
             u.odSobe = s102;
         },
         {s102}},
        {"departures 10.-12.3.",
         [](auto& u) {
             u.poDolasku = false;
             u.poOdlasku = true;
             u.odlazakOd = QDate(2038, 3, 10);
             u.odlazakDo = QDate(2038, 3, 12);
         },
         {a201}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        UvjetiPregledaKnjige u;
        s.uvjeti(u);
        EXPECT_TRUE(ProvjeriPregledKnjige(u).isEmpty());
        QStringList sobe;
        for (const RedPregledaKnjige& red : RedoviPregledaKnjige(r(), u))
            if (red.Soba == s101 || red.Soba == s102 || red.Soba == a201)
                sobe << red.Soba;
        EXPECT_EQ(sobe, s.sobe);
    }
    UvjetiPregledaKnjige u;
    dolazak(u);
    u.rasponSoba = true;
    u.odSobe = s102;
    const QList<RedPregledaKnjige> redovi = RedoviPregledaKnjige(r(), u);
    ASSERT_EQ(redovi.size(), 1);
    EXPECT_EQ(
        QStringList({redovi[0].NazivGosta, redovi[0].SmjestajOd, redovi[0].SmjestajDo, redovi[0].BrojOsoba}),
        QStringList({"Ana Horvat", "02.03.2038", "05.03.2038", "1"}));
    const QStringList html = HtmlPregledaKnjige(redovi);
    EXPECT_EQ(html.filter(QStringLiteral("<th ")).size(), 9);
    EXPECT_EQ(html.filter(QStringLiteral("&#39;Mala&#39; &amp; Co")).size() +
                  html.filter("'Mala' &amp; Co").size(),
              1);
    EXPECT_TRUE(html.filter(QStringLiteral("& Co")).isEmpty());

    // The refusals, every reason on its line.
    UvjetiPregledaKnjige los;
    los.rasponSoba = los.jednaUsluga = los.poOdlasku = true;
    EXPECT_EQ(
        ProvjeriPregledKnjige(los),
        QStringLiteral("Ne možete generirati izvješće iz ovih razloga:\r\n\r\n- Nije izabrana smještajna "
                       "jedinica.\r\n- Nije izabrana usluga.\r\n- Neispravno upisani datumi dolaska.\r\n- "
                       "Neispravno upisani datumi odlaska."));
}

TEST_F(Racuni, TheRoomStatusesListTheCleaningStatusesOfTheTickedRooms) {
    const auto status = [&](const char* naziv, int ciscenje, const char* opis) {
        return h.noviRecepcije(
            QStringLiteral("INSERT INTO PoslovniPartneriStatusi (Oznaka, Naziv, StatusZaCiscenje, "
                           "OpisStatusaZaCiscenje) VALUES ('%1', '%2', %3, '%4')")
                .arg(QString::fromUtf8(naziv).left(1) + h.ro.left(5),
                     QString::fromUtf8(naziv) + " " + h.ro.left(6))
                .arg(ciscenje)
                .arg(QString::fromUtf8(opis)));
    };
    const QString prljava = status("Prljava", 1, "Usisati & prebrisati");
    const QString cista = status("Čista", 0, "");
    db().Execute("UPDATE PoslovniPartneri SET PoslovniPartneriStatusiID = " + lit(prljava) +
                 " WHERE ID IN (" + lit(h.soba101) + ", " + lit(h.soba201) + ")");
    db().Execute("UPDATE PoslovniPartneri SET PoslovniPartneriStatusiID = " + lit(cista) +
                 " WHERE ID = " + lit(h.soba102));
    const QStringList nase{h.soba101, h.soba102, h.soba201};
    const auto sobe = [](const QList<StatusSmjestajneJedinice>& l) {
        QStringList s;
        for (const StatusSmjestajneJedinice& r : l)
            s << r.Soba + "|" + r.Ciscenje;
        return s;
    };
    const QString s101 = h.naziv(h.soba101), s102 = h.naziv(h.soba102), a201 = h.naziv(h.soba201);
    // The cleaning list: the two rooms to clean, by name ("Apartman" first).
    const QList<StatusSmjestajneJedinice> ciscenje = StatusiSmjestajnihJedinica(r(), {}, true, nase);
    EXPECT_EQ(sobe(ciscenje), QStringList({a201 + "|Usisati & prebrisati", s101 + "|Usisati & prebrisati"}));
    EXPECT_EQ(sobe(StatusiSmjestajnihJedinica(r(), {}, false, nase)).size(), 3);
    EXPECT_EQ(sobe(StatusiSmjestajnihJedinica(r(), cista, false, nase)), QStringList({s102 + "|"}));
    EXPECT_TRUE(StatusiSmjestajnihJedinica(r(), cista, true, nase).isEmpty());
    const QStringList html = HtmlStatusaSmjestajnihJedinica(ciscenje, true);
    EXPECT_EQ(html.filter(QStringLiteral("<th ")).size(), 3);
    EXPECT_EQ(html.filter(QStringLiteral("Usisati &amp; prebrisati&nbsp;")).size(), 2);
    EXPECT_EQ(HtmlStatusaSmjestajnihJedinica(ciscenje, false).filter(QStringLiteral("<th ")).size(), 2);
}

namespace {

// The report writer's folder and the user the report dialogs write for; the page written last.
struct MapaIzvjestaja {
    QTemporaryDir mapa;
    explicit MapaIzvjestaja(Hotel& h) {
        // The company header shows the report's kind, name and parameters, typed by the administrator
        // into the general settings' reports page.
        EXPECT_EQ(
            testsupport::opcePostavke({{QStringLiteral("IzvjestajZaglavlje"),
                                        QStringLiteral("<h1># I Vrsta #: # I Naziv #</h1># I Param #")}}),
            "");
        QDir(mapa.path()).mkdir("izvjestaji");
        framework::izvjestaj::reportEnvironment().programFolder = mapa.path() + "/";
        framework::izvjestaj::reportEnvironment().userName = "recepcija";
        framework::izvjestaj::reportEnvironment().connection = h.recepcioner;
        framework::izvjestaj::reportEnvironment().currentEntityId = [&h] { return h.ro; };
        framework::dokumentServisi().PodatakRadneOrganizacije = [&h](const QString& stupac) {
            return stupac == QLatin1String("ID") ? h.ro : QString();
        };
    }
    // The hooks hold the test's hotel; the next test must not reach it.
    ~MapaIzvjestaja() {
        EXPECT_EQ(testsupport::opcePostavke({{QStringLiteral("IzvjestajZaglavlje"), QString()}}), "");
        framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString&) { return QString(); };
        framework::izvjestaj::reportEnvironment().currentEntityId = [] { return QString(); };
    }
    QString stranica() const {
        framework::izvjestaj::RepClose();
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        return f.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(f.readAll()) : QString();
    }
};

int redovaGostiju(const QString& stranica) {
    return static_cast<int>(stranica.count(QStringLiteral("<tr><td class=\"okvirB\"")));
}

} // namespace

// The printout's unit is chosen by its code or name among the entity's units; the one-unit choice
// without one is refused, and "Sve" empties the pair and prints every unit's guests.
TEST_F(Racuni, TheGuestBookPrintoutTakesItsUnitFromTheCodeAndNamePair) {
    const QString n = h.ro.left(6);
    const QString aneks =
        novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) "
             "VALUES (" +
             lit(h.ro) + ", 'Aneks " + n + "', 'AX" + n + "')");
    // The other entity's code: letters no code of this hotel begins with, and digits.
    static int tudjih = 0;
    const QString tudja = QStringLiteral("TQ%1").arg(++tudjih * 7919);
    const QString drugiHotel = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Drugi hotel " + n + "')");
    novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" +
         lit(drugiHotel) + ", 'Tuđa " + n + "', '" + tudja + "')");
    // One guest in July in each of the hotel's units.
    rezervacija(h.soba101, QDate(2041, 7, 2), QDate(2041, 7, 5), 1, "50", "150", "0", "0");
    rezervacija(h.soba102, QDate(2041, 7, 3), QDate(2041, 7, 6), 1, "50", "150", "0", "0", "100", {}, aneks);

    MapaIzvjestaja izvjestaj(h);
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    TfrmRecepcijaIspisKnjigaGostiju f(nullptr, r(), QStringLiteral("Recepcija"));
    f.RunCreate();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Recepcija - Knjiga gostiju"));
    EXPECT_TRUE(f.rbPoslovnaJedinicaSve->isChecked());
    EXPECT_TRUE(f.cbVrijemeIzradeDokumenta->isChecked());
    // Only this entity's two units, by name.
    EXPECT_EQ(f.qPoslovneJedinice->RecordCount(), 2);
    f.meOdDatuma->SetDate(QDate(2041, 7, 1));
    f.meDoDatuma->SetDate(QDate(2041, 7, 31));

    f.rbPoslovnaJedinicaJedna->setChecked(true);
    f.btnPrikazi->click();
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Nije upisana poslovna jedinica. "));
    EXPECT_EQ(f.focusWidget(), f.poslovnaJedinica->oznaka);

    // Another entity's unit is not there to be found: its code completes to nothing.
    QTest::keyClicks(f.poslovnaJedinica->oznaka, tudja);
    EXPECT_TRUE(f.poslovnaJedinica->naziv->text().isEmpty());
    f.btnPrikazi->click();
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Nije upisana poslovna jedinica. "));

    // "Sve" empties the pair; typing the name's start completes it and its code, and chooses one unit.
    f.rbPoslovnaJedinicaSve->click();
    EXPECT_TRUE(f.poslovnaJedinica->oznaka->text().isEmpty());
    EXPECT_TRUE(f.rbPoslovnaJedinicaSve->isChecked());
    QTest::keyClicks(f.poslovnaJedinica->naziv, QStringLiteral("ane"));
    EXPECT_EQ(f.poslovnaJedinica->naziv->text(), "Aneks " + n);
    EXPECT_EQ(f.poslovnaJedinica->oznaka->text(), "AX" + n);
    EXPECT_TRUE(f.rbPoslovnaJedinicaJedna->isChecked());
    f.btnPrikazi->click();
    const QString jedna = izvjestaj.stranica();
    EXPECT_EQ(redovaGostiju(jedna), 1);
    EXPECT_TRUE(jedna.contains("<b>Poslovna jedinica:</b></td><td>Aneks " + n + "</td>"))
        << jedna.toStdString();
    EXPECT_TRUE(jedna.contains(QStringLiteral("<h1>Recepcija: Knjiga gostiju</h1>")));
    EXPECT_TRUE(jedna.contains(QStringLiteral("<b>Dokument izrađen:</b>")));
    EXPECT_TRUE(jedna.contains(QStringLiteral("Recepcija - Knjiga gostiju")));

    f.rbPoslovnaJedinicaSve->click();
    f.cbVrijemeIzradeDokumenta->setChecked(false);
    f.btnPrikazi->click();
    const QString sve = izvjestaj.stranica();
    EXPECT_EQ(redovaGostiju(sve), 2);
    EXPECT_FALSE(sve.contains(QStringLiteral("Poslovna jedinica:")));
    EXPECT_FALSE(sve.contains(QStringLiteral("Dokument izrađen:")));
}

// The unit of the workstation's till is preselected with the one-unit choice when it is among the
// entity's units; a till of another entity's unit leaves "Sve".
TEST_F(Racuni, TheGuestBookPrintoutStartsOnTheTillsUnit) {
    const QString n = h.ro.left(6);
    const QString vila =
        novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" +
             lit(h.ro) + ", 'Vila " + n + "', 'VL" + n + "')");
    const QString drugiHotel = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Treći hotel " + n + "')");
    const QString tudja =
        novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) "
             "VALUES (" +
             lit(drugiHotel) + ", 'Tuđa vila " + n + "', 'TV" + n + "')");
    MapaIzvjestaja izvjestaj(h);
    auto& blagajna = reports::uslugeAnaliza().DefaultPOSPoslovnaJedinicaID;
    const auto vrati = qScopeGuard([&] { blagajna = nullptr; });
    // The main window keeps the till's unit braced and in capitals.
    blagajna = [&vila] { return "{" + vila.toUpper() + "}"; };
    {
        TfrmRecepcijaIspisKnjigaGostiju f(nullptr, r(), QStringLiteral("Recepcija"));
        EXPECT_TRUE(f.rbPoslovnaJedinicaJedna->isChecked());
        EXPECT_TRUE(f.rbPoslovnaJedinicaSve->isEnabled());
        EXPECT_EQ(f.poslovnaJedinica->oznaka->text(), "VL" + n);
        EXPECT_EQ(f.poslovnaJedinica->naziv->text(), "Vila " + n);
    }
    blagajna = [&tudja] { return "{" + tudja.toUpper() + "}"; };
    {
        TfrmRecepcijaIspisKnjigaGostiju f(nullptr, r(), QStringLiteral("Recepcija"));
        EXPECT_TRUE(f.rbPoslovnaJedinicaSve->isChecked());
        EXPECT_TRUE(f.poslovnaJedinica->naziv->text().isEmpty());
    }
    blagajna = [] { return QString(); };
    {
        TfrmRecepcijaIspisKnjigaGostiju f(nullptr, r(), QStringLiteral("Recepcija"));
        EXPECT_TRUE(f.rbPoslovnaJedinicaSve->isChecked());
    }
}

// A double click on the buttons' panel turns the show-query switch on and off; while on, the next
// run puts its statement, with the chosen values written in, on the clipboard and turns it off.
TEST_F(Racuni, TheOverviewAndTheStatusesPutTheirStatementOnTheClipboardOnce) {
    const QString prljava = h.noviRecepcije(
        "INSERT INTO PoslovniPartneriStatusi (Oznaka, Naziv, StatusZaCiscenje, OpisStatusaZaCiscenje) "
        "VALUES ('PQ" +
        h.ro.left(5) + "', 'Prljava " + h.ro.left(6) + "', 1, 'Usisati')");
    db().Execute("UPDATE PoslovniPartneri SET PoslovniPartneriStatusiID = " + lit(prljava) +
                 " WHERE ID = " + lit(h.soba101));
    rezervacija(h.soba101, QDate(2038, 5, 2), QDate(2038, 5, 4), 1, "50", "100", "0", "0");
    MapaIzvjestaja izvjestaj(h);
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    const auto dvaput = [](QWidget* panel) { QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(2, 2)); };
    const auto poruka = [&dijalozi](const QString& tekst) {
        return std::any_of(dijalozi.shown().begin(), dijalozi.shown().end(),
                           [&tekst](const auto& s) { return s.text == tekst; });
    };

    TfrmRecepcijaIspisPregledKnjigeGostiju pregled(nullptr, r());
    pregled.RunCreate();
    pregled.dtpSmjestajOdDoDatumaDolaska_OdDatuma->SetDate(QDate(2038, 5, 1));
    pregled.dtpSmjestajOdDoDatumaDolaska_DoDatuma->SetDate(QDate(2038, 5, 3));
    pregled.cbStatusNijePrijavljen->setChecked(true);
    // Off when the dialog opens: a run leaves the clipboard alone.
    QApplication::clipboard()->clear();
    pregled.btnPrikazi->click();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    dvaput(pregled.pnlBottom);
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Prikaz upita aktiviran."));
    dvaput(pregled.pnlBottom);
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Prikaz upita deaktiviran."));
    pregled.btnPrikazi->click();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    dvaput(pregled.pnlBottom);
    pregled.btnPrikazi->click();
    EXPECT_TRUE(poruka(QStringLiteral("SQL.Text je u Clipboardu...")));
    const QString upit = QApplication::clipboard()->text();
    EXPECT_TRUE(upit.startsWith(QStringLiteral("SELECT p.Naziv1 AS Soba"))) << upit.toStdString();
    EXPECT_TRUE(upit.contains(QStringLiteral("k.Prijavljen IS NULL")));
    EXPECT_TRUE(upit.contains(QStringLiteral("2038-05-01"))) << upit.toStdString();
    EXPECT_TRUE(upit.contains(QStringLiteral("2038-05-03")));
    EXPECT_FALSE(upit.contains(QStringLiteral(":dolazakOd")));
    // The report still ran: the one stay arriving on 2.5.
    EXPECT_EQ(redovaGostiju(izvjestaj.stranica()), 1);
    QApplication::clipboard()->clear();
    pregled.btnPrikazi->click();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << "the switch turns off after one copy";

    TfrmRecepcijaIspisStatusiSmjestajnihJedinica statusi(nullptr, r());
    statusi.RunCreate();
    QTest::keyClicks(statusi.status->oznaka, "PQ" + h.ro.left(5));
    EXPECT_TRUE(statusi.rbStatusiJedan->isChecked());
    EXPECT_EQ(statusi.status->naziv->text(), "Prljava " + h.ro.left(6));
    dvaput(statusi.pnlBottom);
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Prikaz upita aktiviran."));
    statusi.btnPrikazi->click();
    const QString upitStatusa = QApplication::clipboard()->text();
    EXPECT_TRUE(upitStatusa.contains(prljava, Qt::CaseInsensitive)) << upitStatusa.toStdString();
    EXPECT_TRUE(upitStatusa.contains(h.soba101, Qt::CaseInsensitive));
    EXPECT_TRUE(statusi.btnPrikazi->isEnabled());
    const QString stranica = izvjestaj.stranica();
    EXPECT_TRUE(stranica.contains("<b>Status smještajne jedinice:</b></td><td>Prljava " + h.ro.left(6)));
    EXPECT_TRUE(stranica.contains(QStringLiteral("SOBE ZA ČIŠĆENJE")));
    QApplication::clipboard()->clear();
    statusi.btnPrikazi->click();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// The statuses are printed with the page number at the right and 1 cm margins at the top and the
// bottom, and offered for e-mail to the buyer of the sales document printed last; the occupancy grid with
// neither header nor footer and 5 mm margins.
TEST_F(Racuni, TheStatusesAndTheOccupancyGridSetTheirPrintedPages) {
    const QString prljava = h.noviRecepcije(
        "INSERT INTO PoslovniPartneriStatusi (Oznaka, Naziv, StatusZaCiscenje, OpisStatusaZaCiscenje) "
        "VALUES ('PS" +
        h.ro.left(5) + "', 'Neuredna " + h.ro.left(6) + "', 1, 'Promijeniti posteljinu')");
    db().Execute("UPDATE PoslovniPartneri SET PoslovniPartneriStatusiID = " + lit(prljava) +
                 " WHERE ID = " + lit(h.soba101));
    rezervacija(h.soba101, QDate(2039, 7, 1), QDate(2039, 7, 3), 1, "50", "100", "0", "0");
    MapaIzvjestaja izvjestaj(h);
    std::vector<std::unique_ptr<QWidget>> preglednici;
    auto& otvaranje = framework::izvjestaj::reportEnvironment().openMdiForm;
    const auto staro = otvaranje;
    const auto vrati = qScopeGuard([&] { otvaranje = staro; });
    otvaranje = [&](QWidget* w) { preglednici.emplace_back(w); };
    const auto zadnji = [&] {
        return preglednici.empty()
                   ? nullptr
                   : dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(preglednici.back().get());
    };

    // A bill of room 102 printed by the sales print: its buyer's address is the one the
    // statuses are e-mailed to by default.
    const QString rez =
        rezervacija(h.soba102, QDate(2026, 8, 10), QDate(2026, 8, 14), 2, "65", "247", "5", "0");
    ZahtjevRacuna z = zahtjev(h.soba102, rez);
    z.smjestaji = {rez};
    NapraviRacun(r(), z);
    db().Execute("UPDATE PoslovniPartneri SET EMail = 'obitelj.kovac@primjer.hr' WHERE ID = " +
                 lit(h.soba102));
    sales::ispis::FilterDokumenata filter;
    filter.RadnaOrganizacijaID = h.ro;
    filter.DokumentID = racuni;
    filter.OdDatuma = filter.DoDatuma = QDate(2026, 7, 3);
    filter.OdBroja = filter.DoBroja = 1;
    sales::ispis::okruzenjeIspisa().RadnaOrganizacijaID = [this] { return h.ro; };
    int ispisano = 0;
    sales::ispis::FormirajIspisDokumenata(r(), filter, true, false, &ispisano);
    ASSERT_EQ(ispisano, 1);

    TfrmRecepcijaIspisStatusiSmjestajnihJedinica statusi(nullptr, r());
    statusi.RunCreate();
    statusi.btnPrikazi->click();
    ASSERT_TRUE(izvjestaj.stranica().contains("Promijeniti posteljinu"));
    framework::izvjestaj::TfrmIzvjestaj* v = zadnji();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->FFooter, QStringLiteral("&b&b&p"));
    EXPECT_EQ(v->FMarginTop, QStringLiteral("0.39370"));
    EXPECT_EQ(v->FMarginBottom, QStringLiteral("0.39370"));
    EXPECT_EQ(v->FDefaultEmail, QStringLiteral("obitelj.kovac@primjer.hr"));

    const size_t prije = preglednici.size();
    TfrmRecepcijaIspisPregledSmjestaja smjestaj(nullptr, r(), QStringLiteral("Recepcija"));
    smjestaj.meOdDatuma->SetDate(QDate(2039, 7, 1));
    smjestaj.meDoDatuma->SetDate(QDate(2039, 7, 3));
    smjestaj.btnPrikazi->click();
    ASSERT_TRUE(izvjestaj.stranica().contains("Pregled smještaja"));
    ASSERT_EQ(preglednici.size(), prije + 1);
    v = zadnji();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->FHeader, QString());
    EXPECT_EQ(v->FFooter, QStringLiteral(" "));
    EXPECT_EQ(v->FMarginTop, QStringLiteral("0.19685"));
    EXPECT_EQ(v->FMarginBottom, QStringLiteral("0.19685"));
}

// A failure after the bill's document is written (here the link back to the stay) takes the
// document back with it: the run is refused with its message and nothing of it stays.
TEST_F(Racuni, AFailureAfterTheDocumentIsWrittenLeavesNothingWritten) {
    // Each write after the document refused in turn: the stay's link back, the extra's link to the
    // bill and the extra's mark "F". The message names the write that failed.
    const struct {
        const char* tablica;
        const char* dogadaj;
        const char* korak;
    } slucajevi[] = {
        {"PoslovniPartneriKontakti", "UPDATE OF RacunSmjestajStavkaID",
         "Greška UPDATE PoslovniPartneriKontakti.RacunSmjestajStavkaID"},
        {"FakturiranjeVeze", "INSERT", "Greška pri upisu u FakturiranjeVeze:"},
        {"FakturiranjeZaglavlja", "UPDATE OF StatusKnjizenjaID", "Greška u UPDATE FakturiranjeZaglavlja..."},
    };
    testsupport::connOwner().Execute(
        "CREATE OR REPLACE FUNCTION test_odbij_vezu_racuna() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'Veza računa odbijena'; END $$");
    int n = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.korak);
        const QDate od(2026, 10, 1 + 3 * n++);
        const QString rez = rezervacija(h.soba201, od, od.addDays(2), 1, "40", "80", "0", "0");
        const QString extra = minibarSobe(h.soba201, rez);
        const QString uvjet =
            QString::fromLatin1(s.tablica) == QLatin1String("FakturiranjeVeze")
                ? "NEW.NaTemeljuID = " + lit(extra)
                : "NEW.ID = " + lit(QString::fromLatin1(s.tablica) == QLatin1String("FakturiranjeZaglavlja")
                                        ? extra
                                        : rez);
        testsupport::connOwner().Execute(
            QStringLiteral("CREATE TRIGGER test_odbij_vezu_racuna BEFORE %1 ON %2 "
                           "FOR EACH ROW WHEN (%3) EXECUTE FUNCTION "
                           "test_odbij_vezu_racuna()")
                .arg(QLatin1String(s.dogadaj), QLatin1String(s.tablica), uvjet));
        ZahtjevRacuna z = zahtjev(h.soba201, rez);
        z.smjestaji = {rez};
        z.dodatno = {extra};
        QString poruka;
        try {
            NapraviRacun(r(), z);
        } catch (const ERacunRecepcije& e) {
            poruka = e.poruka();
        }
        testsupport::connOwner().Execute(
            QStringLiteral("DROP TRIGGER test_odbij_vezu_racuna ON %1").arg(QLatin1String(s.tablica)));
        EXPECT_TRUE(poruka.startsWith(QStringLiteral("Upis stavki nije uspio i formiranje dokumenta je "
                                                     "prekinuto.\r\n\r\n") +
                                      QString::fromUtf8(s.korak) + QStringLiteral("\r\n")))
            << poruka.toStdString();
        EXPECT_TRUE(poruka.contains(QStringLiteral("Veza računa odbijena")));
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerKontaktID = " +
                        lit(rez) + " AND ID <> " + lit(extra)),
                  "0");
        EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = " + lit(rez) +
                        " AND RacunSmjestajStavkaID IS NULL"),
                  "1");
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = " + lit(extra)), "0");
        // The stay is billed as usual once the fault is gone: 2 nights at 40,00 and the minibar's
        // 2 x 3,00 + 10,00.
        const NapravljeniRacunRecepcije b = NapraviRacun(r(), z);
        EXPECT_NEAR(b.iznos, 96.00, 1e-9);
    }
    testsupport::connOwner().Execute("DROP FUNCTION test_odbij_vezu_racuna()");
    // Each bill's extra got its own charge document, numbered in turn with its own fiscal number
    // (not the extra's).
    EXPECT_EQ(tekst("SELECT string_agg(Broj::text || '/' || FiskalniBroj::text, ' ' ORDER BY Broj) FROM "
                    "FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(zaduzenjeMinibara)),
              "1/1 2/2 3/3");
}

// The overview after the Horvat family's bill: the room's minibar on the extras page and the bill on the
// bills page show their amounts in the Croatian way, as the hand-worked table gives them: the minibar
// 2 x 3,00 + 10,00 = 16,00, the bill 366,75.
TEST_F(Racuni, TheOverviewShowsTheExtrasAndTheBillsAmountsInCroatian) {
    const RacunObitelji o = racunObitelji();
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
        return stupac == QLatin1String("ID") ? h.ro : QString();
    };
    const auto vrati = qScopeGuard([] { testsupport::postaviNeutralneKuke(); });
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    TfrmRecepcijaUvid u(nullptr, r(), QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.cbSamoNefakturirani->setChecked(false);
    u.rbPeriod->setChecked(true);
    u.meOdDatuma->SetDate(QDate(2026, 6, 28));
    u.meDoDatuma->SetDate(QDate(2026, 7, 3));
    u.btnPrikazi->click();
    const auto iznos = [&](int stranica, const QString& kljuc) {
        const QString id = QUuid::fromString(kljuc).toString(QUuid::WithoutBraces);
        u.pcUnos->setCurrentIndex(stranica);
        QApplication::processEvents();
        QAbstractItemModel* m = u.Grid(stranica)->model();
        ado::TADOQuery* q = u.Upit(stranica);
        int stupac = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Iznos"))
                stupac = c;
        for (int red = 0; stupac >= 0 && red < m->rowCount(); ++red)
            if (q->ValueAt(red, q->FieldByName(QStringLiteral("ID")).Index())
                    .toString()
                    .compare(id, Qt::CaseInsensitive) == 0)
                return m->index(red, stupac).data().toString();
        return QStringLiteral("(nema retka)");
    };
    EXPECT_EQ(iznos(TfrmRecepcijaUvid::tsDodatno, o.extra).toStdString(), "16,00");
    EXPECT_EQ(iznos(TfrmRecepcijaUvid::tsRacuni, o.b.id).toStdString(), "366,75");
}
