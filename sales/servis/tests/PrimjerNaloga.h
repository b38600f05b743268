#pragma once

// The service of the work-order tests: a company in the VAT system with the euro as home
// currency and a service unit in Zagreb, the kinds "Radni nalozi" (internal work orders) and
// "Računi", a private customer in Split, an employee, a phone as the subject brought in, a
// kind of work with its lines, a spare part and a repair service at 25 % VAT.

#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sales::servis::test {

class PrimjerNaloga : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QTemporaryDir program;
    QString ro, pj, klasaProdaja, klasaRacuni, nalozi, racuni, partner, djelatnik, serviser, grupa,
        vrstaPredmeta, predmet, vrstaPosla, jm, pdv, porezNijeUCijeni, porezJeUCijeni, neoporezivo, zaslon,
        popravak;

    // IDs as the data layer shows them: braced and upper case.
    QString id(const QString& sql) {
        return "{" + conn.ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
    }

    static void SetUpTestSuite() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The goods register's price columns, in this suite's own database.
        testsupport::vlasnikVeze(testsupport::connMain())
            .Execute("ALTER TABLE FakturiranjeRoba ADD COLUMN IF NOT EXISTS Cijena numeric(19, 4), "
                     "ADD COLUMN IF NOT EXISTS CijenaEuro numeric(19, 4)");
        // The clerk who takes in and invoices the work orders keeps the service's registers too.
        for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula(QStringLiteral("Servis"), QString::fromLatin1(pravo));
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        ASSERT_TRUE(program.isValid());
        testsupport::postaviNeutralneKuke();
        // Invoiced orders of earlier tests keep their lines against program users: the owner
        // clears them.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeVeze; DELETE FROM FakturiranjeRacuniOtpremnice; "
            "DELETE FROM FakturiranjeZaglavljaVrstePosla; DELETE FROM FakturiranjeStavke; "
            "DELETE FROM FakturiranjeZaglavlja; DELETE FROM FakturiranjeDokumenti; "
            "DELETE FROM FakturiranjeKlaseDokumenata; DELETE FROM Racuni; DELETE FROM FakturiranjePostavke; "
            "DELETE FROM FakturiranjePoslovneJedinice; "
            "DELETE FROM FakturiranjeNamjene; DELETE FROM "
            "ServisPredmetiRadnihNaloga; "
            "DELETE FROM ServisKlasifikatoriPredmetaRadnihNaloga; DELETE FROM "
            "ServisVrstePredmetaRadnihNaloga; "
            "DELETE FROM RadneOrganizacije");
        // The euro (the home currency) and the post offices are the installation's; the entity and
        // its bank account the administrator's.
        const auto posta = [this](const char* broj) {
            return "{" +
                   conn.ExecuteScalar(
                           QStringLiteral("SELECT ID FROM Poste WHERE Broj = '%1'").arg(QLatin1String(broj)))
                       .toString()
                       .toUpper() +
                   "}";
        };
        const QString zagreb = posta("10000");
        const QString split = posta("21000");
        ado::TADOConnection& vlasnik = testsupport::connOwner();
        ro =
            "{" +
            vlasnik
                .ExecuteScalar(
                    "INSERT INTO RadneOrganizacije (Naziv, Naziv1, USustavuPDVa, PorezniBroj, MaticniBroj, "
                    "Adresa, "
                    "Adresa_KucniBroj, PostaID, Telefon, Telefax, EMail, DatumOsnutka, TemeljniKapital, "
                    "TemeljniKapitalEUR, TemeljniKapitalNacinUplate, ClanoviUprave) VALUES ('Servis d.o.o.', "
                    "'Servis d.o.o.', 1, '12345678903', '0123456', 'Ilica', '10', '" +
                    zagreb +
                    "', '01 2345 678', '01 2345 679', 'servis@primjer.hr', '2001-05-10', 18825, 2500, "
                    "'u novcu', E'Ivo Ivić\\r\\nAna Anić') RETURNING ID")
                .toString()
                .toUpper() +
            "}";
        vlasnik.Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES ('" + ro +
                        "', 'HR1210010051863000160', 1)");
        pj = id(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv, FiskalnaOznakaPJ, "
            "Servis, Prodaja, Mjesto, UlicaIBroj, Telefon, KontaktOsoba) VALUES ('" +
            ro + "', 'S1', 'Servis centar', 'PJ1', 1, 1, 'Zagreb', 'Vukovarska 7', '01 555 111', 'Petra')");
        klasaProdaja = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Prodaja')");
        klasaRacuni = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
        nalozi = id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, InterniRadniNalog) VALUES "
                    "('Radni nalozi', '" +
                    klasaProdaja + "', 1, 1)");
        racuni =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, FiskalnaOznakaBlagajne) VALUES "
               "('Računi', '" +
               klasaRacuni + "', 1, '1')");
        neoporezivo = id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                         "('Neoporezivo', 0, 0)");
        porezNijeUCijeni = id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                              "('Porez nije u cijeni', 1, 0)");
        porezJeUCijeni = id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                            "('Porez je u cijeni', 1, 1)");
        // The VAT rate of 25 % as the installation ships it.
        pdv = "{" +
              conn.ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV25'")
                  .toString()
                  .toUpper() +
              "}";
        jm = id("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('kom', 'komad')");
        zaslon = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, CijenaEuro, PorezNaDodanuVrijednostID, "
                    "JedinicaMjereID) VALUES ('Zaslon X1', 'ZX1', 120, '" +
                    pdv + "', '" + jm + "')");
        popravak =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga, CijenaEuro, PorezNaDodanuVrijednostID, "
               "JedinicaMjereID) VALUES ('Zamjena zaslona', 'U1', 1, 40, '" +
               pdv + "', '" + jm + "')");
        partner = id("INSERT INTO PoslovniPartneri (Naziv1, Adresa, PostaID, PorezniBroj, EMail, Telefon, "
                     "KontaktOsoba) VALUES ('Ivan Horvat', 'Put Supavla 3', '" +
                     split + "', '98765432106', 'ivan@horvat.hr', '091 111 222', 'Ivan')");
        djelatnik = id("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Marko')");
        serviser = id("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Luka')");
        grupa = id("INSERT INTO ServisKlasifikatoriPredmetaRadnihNaloga (Oznaka, Naziv) VALUES ('MOB', "
                   "'Mobiteli')");
        vrstaPredmeta = id("INSERT INTO ServisVrstePredmetaRadnihNaloga (Oznaka, Naziv) VALUES ('PT', "
                           "'Pametni telefon')");
        predmet = id("INSERT INTO ServisPredmetiRadnihNaloga (Naziv, KlasifikatorPredmetaRadnihNalogaID, "
                     "VrstaPredmetaRadnihNalogaID, Model, JedinicaMjereID) VALUES ('Telefon X1', '" +
                     grupa + "', '" + vrstaPredmeta + "', 'X1 Pro', '" + jm + "')");
        vrstaPosla = id("INSERT INTO FakturiranjeVrstePoslaZaglavlja (Naziv, PutanjaDoSlike) VALUES "
                        "('Popravak', 'popravak.png')");
    }

    // A work order of the unit saved straight into the table.
    QString nalog(int broj, const QString& datum, const QString& dodatno = {},
                  const QString& vrijednosti = {}) {
        return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, PoslovniPartnerID, FakturiraID, Datum, Broj, Godina" +
                  dodatno + ") VALUES ('" + ro + "', '" + pj + "', '" + nalozi + "', '" + partner + "', '" +
                  djelatnik + "', '" + datum + "', " + QString::number(broj) + ", " + datum.left(4) +
                  vrijednosti + ")");
    }

    // An item of a work order, its amounts as the item rules store them.
    void stavka(const QString& zaglavlje, int rbr, const QString& roba, const QString& namjena, double q,
                double c, double rabat, double iznos) {
        testsupport::vlasnikVeze(conn).Execute(
            QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                           "NamjenaID, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
                           "IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, IzlazniIznos) SELECT '%1', "
                           "%2, ID, Naziv, '%3', '%4', 25, %5, %6, %7, %8 FROM FakturiranjeRoba "
                           "WHERE ID = '%9'")
                .arg(zaglavlje)
                .arg(rbr)
                .arg(namjena, pdv)
                .arg(q)
                .arg(c)
                .arg(rabat)
                .arg(iznos)
                .arg(roba));
    }
};

} // namespace sales::servis::test
