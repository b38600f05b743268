#pragma once

// The label tests' database: a trading company in euro (from 1.1.2023) with one shop, the
// shipped receipt kind "Prijemni listovi" (mark "PL") of the class "Prijemni list" and the shipped
// units "KOM" and "KG" (the kinds and classes put back as shipped before each test), a supplier
// from Italy, two goods
// of one classifier with valid EAN-13 codes and one without a classifier, receipt 7 of this
// year with their lines, and the shop's valid sales price list. The forms run as a program user
// (made by KreirajKorisnika) with every right of purchasing and stock, on that user's own
// connection; the program folder is a fresh temporary folder.
//
// Worked by hand:
//   Kava Jubilarna 250 g, code 100, 3851234567893, kom, second unit kg at 0,25 kg a piece, one
//     label a piece; producer "Franck d.d.", "Vodovodna 20, Zagreb", origin Hrvatska, deposit
//     0,07. Receipt line 1: 2,4 pieces at 4,50 (was 4,20) -> 3 labels, 4,50 / 0,25 = 18,00 a kg.
//     Price list: 4,60, no discount.
//   Čaj & keksi <mix>, code 101, 4006381333931, kom. Receipt line 2: 5 pieces at 12,00 -> one
//     label. Price list: 12,00 with 10 % -> 10,80.
//   Sol (code 102, no classifier): receipt line 3, 1 piece at 0,99; no declaration; its bar code
//     3850000000007 has a wrong check digit (8 is right), so its labels carry none.

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmLookup.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "goods/naljepnice/Modul.h"
#include "goods/naljepnice/TfraNaljepnice.h"
#include "goods/naljepnice/TfrmNaljepniceIspis.h"
#include "goods/tests/IsporuceneVrste.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class FiksturaNaljepnica : public ::testing::Test {
protected:
    static QString korisnik() { return "etiketar_" + QString::number(QCoreApplication::applicationPid()); }
    static void SetUpTestSuite() {
        testsupport::kreirajKorisnikaPrograma(korisnik(), "Etikete-1");
        // Where the database holds the module rights: the label printer's purchasing and stock
        // rights as the administrator gives them, and the suite's own user, who sets the shop up,
        // with the important master data (the entity, the rates) and the registers.
        if (testsupport::drziPravaModula()) {
            for (const char* modul : {"Skladišno poslovanje", "Nabava"})
                for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
                    testsupport::dajPravoModulaKorisniku(korisnik(), QString::fromUtf8(modul),
                                                         QString::fromLatin1(pravo));
            for (const char* modul : {"Skladišno poslovanje", "Nabava"})
                for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
                    testsupport::dajPravoModula(QString::fromUtf8(modul), QString::fromLatin1(pravo));
            for (const char* pravo : {"VazniMaticniIFiskalniPodaci", "MaticniPodaci"})
                testsupport::dajOpcePravo(QString::fromLatin1(pravo));
        }
    }
    // The row the query finds (a shipped one), else the one the insert makes.
    static QString postojeci(const QString& upit, const QString& umetni) {
        const QString id = tekst(upit + " LIMIT 1");
        return id.isEmpty() ? novi(umetni) : id;
    }

    QString ro, pj, primke, partner, klasifikator, kava, caj, sol, euro, primka;
    int godina = QDate::currentDate().year();
    std::unique_ptr<ado::TADOConnection> veza;
    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
    std::vector<std::unique_ptr<QWidget>> prozori;
    QPointer<goods::naljepnice::TfrmNaljepniceIspis> forma;

    static QString id(const QString& sql) { return novi(sql); }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(db());
        testsupport::postaviNeutralneKuke();
        ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
        vlasnik.Execute(
            "DELETE FROM FakturiranjeNabavnaCijena; DELETE FROM FakturiranjeStavke;"
            " DELETE FROM FakturiranjeZaglavlja; DELETE FROM FakturiranjeStanje;"
            " DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja;"
            " DELETE FROM ValuteTecajevi");
        zapamtiIsporuceneVrste();
        vratiIsporuceneVrste();
        // The euro and the kuna as the initial data ship them (the registers refer to them).
        euro = postojeci("SELECT ID FROM Valute WHERE TroslovnaOznaka = 'EUR'",
                         "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Euro', '€', 'EUR')");
        const QString kuna =
            postojeci("SELECT ID FROM Valute WHERE TroslovnaOznaka = 'HRK'",
                      "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Kuna', 'kn', 'HRK')");
        // Euro from 2023, kuna shown beside it through 2023 at the fixed rate.
        db().Execute(
            "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma, IskazivanjeCijenaUDrugojValuti,"
            " ValutaIskazaID, IskazOdDatuma, IskazDoDatuma, OperatorPretvaranja, TecajValute) VALUES (" +
            lit(euro) + ", 'Euro', '2023-01-01', '2099-12-31', 1, " + lit(kuna) +
            ", '2023-01-01', '2023-12-31', '*', 7.5345)");
        ro = id("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Trgovina Alfa d.o.o.', 1)");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Skladisno) "
                "VALUES (" +
                lit(ro) + ", 'Prodavaonica 1', 'P1', 1)");
        db().Execute("UPDATE RadneOrganizacije SET NabavaDefaultPoslovnaJedinicaID = " + lit(pj) +
                     ", ProdajaDefaultPoslovnaJedinicaID = " + lit(pj) + " WHERE ID = " + lit(ro));
        // The shipped receipt notes.
        primke = isporucenaVrsta("Prijemni listovi", "PL", "Prijemni list");
        vlasnik.Execute("INSERT INTO Drzave (Naziv) VALUES ('Italija') ON CONFLICT DO NOTHING");
        const QString italija = tekst("SELECT ID FROM Drzave WHERE Naziv = 'Italija'");
        partner = id(QString::fromUtf8(
                         "INSERT INTO PoslovniPartneri (Naziv1, DrzavaID) VALUES ('Dobavljač & sin d.d.', ") +
                     lit(italija) + ")");
        klasifikator = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('01', 'Prehrana')");
        // The shipped units of a piece and a kilogram.
        const QString kom = isporuceniId("FakturiranjeJediniceMjere", "Oznaka = 'KOM'");
        const QString kg = isporuceniId("FakturiranjeJediniceMjere", "Oznaka = 'KG'");
        kava =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode, JedinicaMjereID, "
               "MedjuodnosJedinicaMjereID,"
               " KoeficijentPoJediniciMjere, IspisEtiketaPojedinacno, IspisDeklaracijaPojedinacno, "
               "KlasifikatorID,"
               " ProizvodjacNaziv, ProizvodjacAdresa, ZemljaPorijekla, AmbalazaIznosPovratneNaknade) VALUES"
               " ('Kava Jubilarna 250 g', '100', '3851234567893', " +
               lit(kom) + ", " + lit(kg) + ", 0.25, 1, 0, " + lit(klasifikator) +
               ", 'Franck d.d.', 'Vodovodna 20, Zagreb', 'Hrvatska', 0.07)");
        caj = id(QString::fromUtf8("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode, JedinicaMjereID, "
                                   "KlasifikatorID) VALUES ('Čaj & keksi <mix>', '101', '4006381333931', ") +
                 lit(kom) + ", " + lit(klasifikator) + ")");
        sol =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode, JedinicaMjereID) VALUES ('Sol', '102', "
               "'3850000000007', " +
               lit(kom) + ")");
        primka = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID,"
                    " Godina, Broj, Datum, PoslovniPartnerID) VALUES (" +
                    lit(ro) + ", " + lit(pj) + ", " + lit(primke) + ", " + QString::number(godina) +
                    ", 7, '" + QString::number(godina) + "-01-15', " + lit(partner) + ")");
        const auto stavka = [&](int rb, const QString& roba, const char* kolicina, const char* cijena,
                                const char* stara) {
            db().Execute(
                QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina,"
                        " ProdajnaCijenaSPDVom, StaraProdajnaCijenaSPDVom) VALUES (%1, %2, %3, %4, %5, %6)")
                    .arg(lit(primka))
                    .arg(rb)
                    .arg(lit(roba), kolicina, cijena, stara));
        };
        stavka(1, kava, "2.4", "4.50", "4.20");
        stavka(2, caj, "5", "12.00", "NULL");
        stavka(3, sol, "1", "0.99", "NULL");
        const QString cjenik = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                  "PoslovnaJedinicaID, ValutaID,"
                                  " Vazeci) VALUES (" +
                                  lit(ro) + ", " + lit(pj) + ", " + lit(euro) + ", 1)");
        db().Execute(
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, CijenaSPDV, Rabat)"
            " VALUES (" +
            lit(cjenik) + ", 1, " + lit(kava) + ", 4.60, 0), (" + lit(cjenik) + ", 2, " + lit(caj) +
            ", 12.00, 10)");

        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = korisnik();
        p.Password = "Etikete-1";
        veza = std::make_unique<ado::TADOConnection>();
        veza->Open(p);
        // The rights of the people who print labels: purchasing and stock, every right.
        const QString uid = tekst("SELECT uid FROM sysusers WHERE name = " + rtl::QuotedStr(korisnik()));
        vlasnik.Execute("DELETE FROM PravaModuli WHERE UserID = " + uid);
        for (const char* modul : {"Skladišno poslovanje", "Nabava"}) {
            const QString naziv = rtl::QuotedStr(QString::fromUtf8(modul));
            vlasnik.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT " + naziv + ", " + naziv +
                            " WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = " + naziv + ")");
            vlasnik.Execute(
                "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje)"
                " SELECT " +
                uid + ", ID, 1, 1, 1, 1, 1 FROM Moduli WHERE Naziv = " + naziv);
        }
        framework::shellHooks().connMain = veza.get();
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = korisnik();
        env.connection = veza.get();
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        goods::naljepnice::registriraj(framework::FormRegistry::instance());
    }

    void TearDown() override {
        delete forma.data();
        prozori.clear();
        framework::FormRegistry::instance().clear();
        testsupport::postaviNeutralneKuke();
        veza.reset();
    }

    // The form as the ribbon opens it, shown.
    goods::naljepnice::TfrmNaljepniceIspis* otvori(const char* klasa) {
        delete forma.data();
        forma = qobject_cast<goods::naljepnice::TfrmNaljepniceIspis*>(
            framework::FormRegistry::instance().create(QString::fromLatin1(klasa), nullptr, {}));
        if (forma) {
            forma->show();
            QApplication::setActiveWindow(forma);
        }
        return forma;
    }

    // The lines of the layout, as the user types them.
    void redovi(const QStringList& tekstovi) {
        auto* f = forma->fraNaljepnice1;
        f->edtBrojRedova->setText(QString::number(tekstovi.size()));
        for (qsizetype i = 0; i < tekstovi.size(); ++i)
            f->Redovi().at(i).edtRed->setText(tekstovi.at(i));
    }

    // A goods item found by its text in the search edit and added with a quantity. A name, a
    // catalogue code ("#...") or a bar code opens the pick window, which is confirmed on the
    // row it stands on; a short number is the code and is found without it.
    void dodaj(const QString& trazi, const QString& kolicina) {
        bool broj = false;
        trazi.toLongLong(&broj);
        if (!broj || trazi.size() > 7)
            seam.onShownDialog([](QDialog& d) {
                auto& izbor = dynamic_cast<framework::TfrmLookup&>(d);
                EXPECT_EQ(izbor.windowTitle(), "Izbor artikla - robe/usluge");
                izbor.btnPrikazi->click();
            });
        forma->edtRoba->setText(trazi);
        forma->edtRobaExit();
        forma->edtKolicina->setText(kolicina);
        forma->btnDodajClick();
    }
};
