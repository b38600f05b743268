#pragma once

// The fixture of the tax and card reports: the fixture of the sales analyses (unit Centar) with a
// second unit Sjever that charges consumption tax (municipality Zagreb, 01333), its documents of
// March 2026 worked by hand, and the till receipts of its register:
//
//   S1 "Računi" 12.3., header discount 10 %, transaction account 30.06:
//        Sok 2 x 10.00 at 25 % = 25.00, Kruh 4 x 2.00 at 5 % = 8.40
//        25 %: 25.00 x 0.9 = 22.50 = 18.00 + 4.50;  5 %: 8.40 x 0.9 = 7.56 = 7.20 + 0.36
//   S2 "Računi" 12.3., card Visa 47.74 + 5.12 = 52.86:
//        Sok 4 x 10.00 less 25 % (discount 10.00) = 30.00 + VAT = 37.50
//        Vino 1 x 8.00 at 25 % and consumption tax 3 % = 10.24 (tax 0.24, classifier Vina, AOP 110)
//        Pivo 1 x 4.00 at 25 % and consumption tax 3 % = 5.12 (tax 0.12, no classifier)
//        25 %: 30.00 + 8.00 + 4.00 = 42.00 base, 10.50 VAT
//   S3 "Računi" 13.3., a return, transaction account -12.50: Sok -1 x 10.00 = -12.50 (-10.00, -2.50)
//   S4 "Računi krajnja potrošnja" 13.3., card Mastercard 2.10: Kruh 1 x 2.00 at 5 % = 2.10
//   S5 its storno 13.3., card Mastercard -2.10: Kruh -1 = -2.10
//   Till receipts of Sjever 12.3. at the tables 1 to 3: T1 Visa 5.00 (Pivo 1), T2 Mastercard 7.00
//   (Vino 1), T3 cash 10.00 (Sok 1).
//
// Sjever, 12.-13.3., all classes and documents:
//   25 %:      22.50 + 37.50 - 12.50 = 47.50 -> base 38.00, VAT 9.50
//   25 % + 3 %: 10.24 + 5.12 = 15.36 -> consumption tax 0.36 on 12.00, base 12.00, VAT 3.00
//   5 %:       7.56 + 2.10 - 2.10 = 7.56 -> base 7.20, VAT 0.36
//   VAT 12.86, total 70.42; products (Kruh) 7.56, other goods 62.86.

#include "FiksturaAnaliza.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "reports/UslugeAnaliza.h"
#include "sales/analize/Modul.h"
#include "shell/CommonRights.h"
#include "shell/dmMain.h"
#include "testsupport/TestDatabase.h"

#include <memory>
#include <tuple>

class FiksturaAnalizaIII : public FiksturaAnaliza {
protected:
    QString namjena, pdv25, pdv05, vina, vino, pivo, mastercard, s1, s2, s3, s4, s5, blagajna, zagreb;
    std::unique_ptr<shell::TdmMain> dm;
    framework::FormRegistry registar;

    QString zaglavlje(const QString& vrsta, int broj, const char* datum, const QString& placanja,
                      const QString& vrijednosti, const QString& popust1 = "NULL") {
        return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Broj, Godina, Datum, InsertTime, Popust1, FakturiraID, " +
                  placanja + ") VALUES (" + q(ro) + ", " + q(sjever) + ", " + q(vrsta) + ", " +
                  QString::number(broj) + ", 2026, " + q(datum) + ", " +
                  q(QString::fromLatin1(datum) + " 10:30") + ", " + popust1 + ", " + q(ana) + ", " +
                  vrijednosti + ")");
    }
    // A line priced without VAT; the stored amount holds VAT and consumption tax.
    void red(const QString& z, const QString& roba, double kolicina, double cijena, double stopa, double pnp,
             double rabatPosto, double rabatIznos, double iznos) {
        vlasnik().Execute(
            QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, NamjenaID, IzlaznaKolicina, "
                           "IzlaznaCijena, "
                           "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, "
                           "IzlazniRabatPosto, IzlazniRabatIznos, IzlazniIznos) VALUES ('%1', '%2', '%3', "
                           "%4, %5, '%6', %7, "
                           "%8, %9, %10, %11)")
                .arg(z, roba, namjena)
                .arg(kolicina)
                .arg(cijena)
                .arg(stopa == 5 ? pdv05 : pdv25)
                .arg(stopa)
                .arg(pnp)
                .arg(rabatPosto)
                .arg(rabatIznos)
                .arg(iznos));
    }

    void obrisiBlagajnu() {
        vlasnik().Execute("DELETE FROM POSBlagajnaStavke; DELETE FROM POSBlagajnaZaglavlja; DELETE FROM "
                          "POSBlagajnaBlagajne");
    }

    void TearDown() override {
        obrisiBlagajnu();
        framework::shellHooks().connMain = nullptr;
    }

    void SetUp() override {
        obrisiBlagajnu();
        FiksturaAnaliza::SetUp();
        vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 1, Mjesto = 'Zagreb' WHERE ID = " +
                          q(ro));
        zagreb = id("INSERT INTO Opcine (Naziv, Sifra_5) VALUES ('Zagreb', '01333')");
        vlasnik().Execute("UPDATE FakturiranjePoslovneJedinice SET PorezNaPotrosnju = 1, OpcinaID = " +
                          q(zagreb) + " WHERE ID = " + q(sjever));
        namjena =
            id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Oporezivo', 1, 0)");
        // The shipped rates of 25 % and 5 %.
        pdv25 = vlasnik()
                    .ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV25'")
                    .toString();
        pdv05 = vlasnik()
                    .ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV5'")
                    .toString();
        ASSERT_FALSE(pdv25.isEmpty() || pdv05.isEmpty())
            << "the initial data hold no VAT rates of 25 and 5 %";
        const QString aop = id("INSERT INTO PoreziNaPotrosnjuAOPOznake (Oznaka, Naziv) VALUES ('110', "
                               "'Alkoholna pića')");
        vina = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, PorezNaPotrosnjuAOPOznakaID) VALUES "
                  "('K3', 'Vina', " +
                  q(aop) + ")");
        vino =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Roba) VALUES ('Vino', 'V1', " +
               q(vina) + ", 1)");
        pivo = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Roba) VALUES ('Pivo', 'P1', 1)");
        mastercard = id("INSERT INTO FakturiranjeKartice (Naziv) VALUES ('Mastercard')");

        s1 = zaglavlje(racuni, 11, "2026-03-12", "Cekovi", "30.06", "10");
        red(s1, sok, 2, 10, 25, 0, 0, 0, 25);
        red(s1, kruh, 4, 2, 5, 0, 0, 0, 8.40);
        s2 = zaglavlje(racuni, 12, "2026-03-12", "Kartice, KarticaID", "52.86, " + q(visa));
        red(s2, sok, 4, 10, 25, 0, 25, 10, 37.50);
        red(s2, vino, 1, 8, 25, 3, 0, 0, 10.24);
        red(s2, pivo, 1, 4, 25, 3, 0, 0, 5.12);
        s3 = zaglavlje(racuni, 13, "2026-03-13", "Cekovi", "-12.50");
        red(s3, sok, -1, 10, 25, 0, 0, 0, -12.50);
        s4 = zaglavlje(rkp, 21, "2026-03-13", "Kartice, KarticaID", "2.10, " + q(mastercard));
        red(s4, kruh, 1, 2, 5, 0, 0, 0, 2.10);
        s5 = zaglavlje(rkp, 22, "2026-03-13", "Kartice, KarticaID", "-2.10, " + q(mastercard));
        red(s5, kruh, -1, 2, 5, 0, 0, 0, -2.10);
        for (const QString& z : {s1, s2, s3, s4})
            status(z, zZ);
        status(s5, zS);

        blagajna =
            id("INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID, Oznaka, Naziv) "
               "VALUES (" +
               q(ro) + ", " + q(sjever) + ", 1, 'Blagajna 1')");
        // The till's positions (tables) 1 to 3, one receipt at each.
        vlasnik().Execute("DELETE FROM POSBlagajnaPozicije");
        vlasnik().Execute(
            "INSERT INTO POSBlagajnaPozicije (Naziv, stOznaka) VALUES ('Stol 1', 1), ('Stol 2', 2), "
            "('Stol 3', 3)");
        int broj = 0;
        for (const auto& [kartica, iznos, roba] :
             {std::tuple{q(visa), "5", pivo}, std::tuple{q(mastercard), "7", vino},
              std::tuple{QString("NULL"), "10", sok}}) {
            ++broj;
            const QString t = id(
                "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, PosBlagajnaBlagajnaID, Datum, Broj, Gotovina, Kartice, KarticaID, "
                "Pozicija) VALUES (" +
                q(ro) + ", " + q(sjever) + ", " + q(rkp) + ", " + q(blagajna) + ", '2026-03-12', " +
                QString::number(broj) + ", " + (kartica == "NULL" ? QString(iznos) : "NULL") + ", " +
                (kartica == "NULL" ? "NULL" : QString(iznos)) + ", " + kartica + ", " +
                QString::number(broj) + ")");
            vlasnik().Execute(
                "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlazniIznos, "
                "PorezNaDodanuVrijednostPosto) VALUES (" +
                q(t) + ", " + q(roba) + ", 1, " + iznos + ", 25)");
        }

        // The test user holds the sales rights of the modules whose ribbons open these reports
        // (the purchasing and production ribbons open the sales and product-flow analyses),
        // read as the program's start-up reads them.
        const QString ja = conn.ExecuteScalar("SELECT current_user").toString();
        const QString uid = conn.ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + q(ja)).toString();
        vlasnik().Execute("DELETE FROM PravaModuli WHERE UserID = " + uid);
        for (const char* modul : {"Prodaja", "Recepcija", "POS blagajna", "Nabava", "Proizvodnja"}) {
            const QString naziv = q(QString::fromUtf8(modul));
            vlasnik().Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT " + naziv + ", " + naziv +
                              " WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = " + naziv + ")");
            vlasnik().Execute(
                "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, "
                "Brisanje) SELECT " +
                uid + ", ID, 1, 1, 0, 0, 0 FROM Moduli WHERE Naziv = " + naziv);
        }
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        dm->qUsers.Open();
        ASSERT_TRUE(dm->qUsers.Locate("name", ja));
        dm->qPravaModuli.Open();
        framework::shellHooks().connMain = &conn;
        sales::analize::registriraj(registar);
        // The workstation's register is Sjever's register 1.
        reports::uslugeAnaliza().DefaultPOSPoslovnaJedinicaID = [pj = sjever] { return pj; };
        reports::uslugeAnaliza().DefaultPOSBlagajnaID = [b = blagajna] { return b; };
    }

    // The report window as the ribbon opens it: the module's right first, then the window of
    // the registered class.
    template <class Forma> std::unique_ptr<Forma> otvori(const char* klasa, const char* modul) {
        EXPECT_TRUE(shell::ProvjeriPravoModula(QString::fromUtf8(modul), "Pristup", false)) << modul;
        framework::FormArgs a;
        a.Modul = QString::fromUtf8(modul);
        std::unique_ptr<Forma> f(
            dynamic_cast<Forma*>(registar.create(QString::fromLatin1(klasa), nullptr, a)));
        EXPECT_TRUE(f) << klasa;
        if (f)
            f->show();
        return f;
    }
};
