/*
 * Fills the database with one complete invoice before a test runs and supplies the print
 * parameters that point at it. SetUp works from the top down: company, business unit, document
 * classes and kinds, buyer, goods, then the header and its lines, because each insert puts ids of
 * earlier ones into its SQL. The ids stay in the fixture's fields, where parametri and bezPutanja
 * read them, so both need a finished SetUp. The print environment returned by okruzenjeIspisa() is
 * shared state outside the fixture and is therefore set anew each time.
 */
#pragma once

// The invoice of the print tests: a company in the VAT system with the euro as home currency,
// invoice 7 of 2 March 2026 (closed and fiscalized) to a buyer in Split with three lines at
// 25 % and 5 % and document discounts of 10 % and 5 %.

#include "masterdata/tests/IsporuceniRedovi.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sales::ispis::test {

// GoogleTest builds a new fixture object for each test and runs SetUp before the body, so a test
// may change the rows without affecting the next one.
class PrimjerRacuna : public ::testing::Test {
protected:
    // Ordinary work goes through this connection. The owner connections in SetUp serve the
    // clearing of tables, the general settings and the bank account.
    ado::TADOConnection& conn = testsupport::connMain();
    QTemporaryDir program;
    QString ro, pj, klasaRacuni, racuni, ponude, otpremnice, partner, namjena, jm, stolica, knjiga, montaza,
        zaglavlje;

    // Takes a complete INSERT without RETURNING or a closing semicolon, since the clause is
    // appended to the end of the text.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    // A document currency as a new installation ships it (the administration's), by its ISO code.
    QString isporucenaValuta(const char* kod) {
        return conn
            .ExecuteScalar(QStringLiteral("SELECT ID FROM FakturiranjeValute WHERE TroslovnaOznaka = '%1'")
                               .arg(QLatin1String(kod)))
            .toString();
    }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        // A fatal failure in SetUp also keeps the test body from running, and this one comes
        // before the tables are emptied.
        ASSERT_TRUE(program.isValid());
        testsupport::postaviNeutralneKuke();
        // Rows that refer to others go before the rows they refer to: lines before headers,
        // headers before document kinds, kinds before their classes, units before the company. A
        // new table that points at one of these has to be emptied ahead of it.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeDokumenti; DELETE FROM FakturiranjeKlaseDokumenata; DELETE FROM Racuni;"
            " DELETE FROM RemoteDesktopKlijenti;"
            " DELETE FROM FakturiranjePoslovneJedinice; DELETE FROM RadneOrganizacije;"
            " DELETE FROM FakturiranjeZaglavljaDodatno; DELETE FROM FakturiranjeZaglavljaReference");
        // The euro, the post offices and the country are the installation's; the settings, the entity
        // and its bank account the administrator's.
        ado::TADOConnection& vlasnik = testsupport::connOwner();
        vlasnik.Execute("UPDATE PostavkeOpce SET DatumPocetkaIspisaFiskalnogQrKoda = '2025-01-01'");
        // These three rows are looked up by their content instead of inserted, as their ids can
        // differ from one database to another.
        const QString zagreb = salestest::isporuceni("Poste", "Broj = '10000'");
        const QString split = salestest::isporuceni("Poste", "Broj = '21000'");
        const QString hr = salestest::isporuceni("Drzave", "Naziv = 'Hrvatska'");
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, USustavuPDVa, PorezniBroj, Adresa, "
            "Adresa_KucniBroj,"
            " PostaID, Telefon, EMail, ImeOdgovorneOsobe, FakturiranjePotpisLijevo, FakturiranjePotpisDesno,"
            " RacuniPozivNaBrojPrefiks, RacuniPozivNaBrojSufiks) VALUES ('Primjer d.o.o.', 'Primjer d.o.o.', "
            "1,"
            " '12345678903', 'Ilica', '1', '" +
            zagreb + "', '01 2345 678', 'ured@primjer.hr', 'Ana Anić', 'Fakturirao', 'Direktor', '', '-26')");
        // The account is inserted after the company because it carries the company's id. Glavni =
        // 1 marks it as the main one.
        vlasnik.Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni, Swift) VALUES ('" + ro +
                        "', 'HR1210010051863000160', 1, 'ZABAHR2X')");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv, "
                "FiskalnaOznakaPJ, Mjesto,"
                " UlicaIBroj) VALUES ('" +
                ro + "', 'PJ1', 'Centrala', 'POS1', 'Zagreb', 'Ilica 1')");
        klasaRacuni = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
        // Offers and delivery notes share this class, which leaves the invoice kind alone in
        // klasaRacuni. The id is needed just for the next inserts, so it is no field.
        const QString klasaOstalo = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Ponude')");
        // The invoice kind has both code printing flags set and a fiscal mark for the till. The
        // two kinds below leave these columns at their defaults.
        racuni =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, FiskalnaOznakaBlagajne, IspisPDF417koda,"
               " IspisQRkoda) VALUES ('Računi', '" +
               klasaRacuni + "', '1', 1, 1)");
        ponude =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Ponude', '" + klasaOstalo + "')");
        otpremnice = id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Otpremnice', '" +
                        klasaOstalo + "')");
        partner =
            id("INSERT INTO PoslovniPartneri (Naziv1, Adresa, Mjesto, PostaID, DrzavaID, PorezniBroj, EMail)"
               " VALUES ('Kupac d.d.', 'Savska 5', 'SPLIT', '" +
               split + "', '" + hr + "', '98765432106', 'nabava@kupac.hr')");
        // PorezUCijeni = 0 makes the line prices net, so VAT comes on top of them: 2 x 100 less 10
        // % is 180, and with 25 % it is 225.
        namjena =
            id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Oporezivo', 1, 0)");
        jm = id("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('kom', 'komad')");
        stolica =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID) VALUES ('Stolica', 'S-1', '" +
               jm + "')");
        knjiga = id(
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Naziv2, JedinicaMjereID) VALUES ('Knjiga', 'K-1',"
            " 'meki uvez', '" +
            jm + "')");
        montaza = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga, JedinicaMjereID) VALUES "
                     "('Montaža', 'U-1', 1, '" +
                     jm + "')");

        // Invoice 7 of 2 March 2026, closed and fiscalized, with document discounts of 10 % and 5 %.
        zaglavlje =
            id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, PoslovniPartnerID, Datum, Broj, Godina, Valuta, DatumIzdavanja,"
               " FiskalniBroj, Zakljucen, FisZastitniKodIzdavatelja, FisJIR, FisDatumVrijemeIzdavanja,"
               " FisIznosUkupno, Popust1, Popust2, Cekovi, Napomena) VALUES ('" +
               ro + "', '" + pj + "', '" + racuni + "', '" + partner +
               "', '2026-03-02', 7, 2026, '2026-03-17', '2026-03-02 10:15:00', 7, 1,"
               " 'a1b2c3d4e5f60718293a4b5c6d7e8f90', '0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9',"
               " '2026-03-02 10:15:30', 265.47, 10, 5, 265.47, 'Hvala na povjerenju.')");
        // Prices without VAT (the purpose "Oporezivo"); stored amounts include VAT:
        //   2 x 100,00 at 25 % less 10 %  -> 225,00
        //   3 x   3,33 at  5 %            ->  10,49
        //   1,5 h x 40,00 at 25 % (service) ->  75,00
        stavka(1, stolica, "Stolica", 2, 100, 25, 10, 225);
        // The net value is 3 x 3.33 = 9.99, and 9.99 x 1.05 = 10.4895, stored as 10.49. This line
        // makes rounding visible in the print.
        stavka(2, knjiga, "Knjiga", 3, 3.33, 5, 0, 10.49);
        // The three stored amounts add up to 310.49. The document discounts apply one after the
        // other: 310.49 x 0.9 = 279.441 and 279.441 x 0.95 = 265.46895, which gives the 265.47 in
        // the header. Changing a line or a discount means changing FisIznosUkupno and Cekovi too.
        stavka(3, montaza, "Montaža", 1.5, 40, 25, 0, 75);

        // Clears what an earlier test may have left in the shared environment before the two
        // values needed here are set.
        okruzenjeIspisa() = {};
        // QTemporaryDir::path() has no slash at its end, so one is added. bezPutanja searches for
        // the same text with the slash.
        okruzenjeIspisa().PutanjaPrograma = program.path() + "/";
        // The function reads ro when it is called, through a pointer to this fixture, so it may be
        // called only while the fixture exists.
        okruzenjeIspisa().RadnaOrganizacijaID = [this] { return ro; };
    }

    // Inserts one line under zaglavlje, which must already be set. The amount is stored as passed
    // and not calculated from quantity, price and rates, so the caller keeps them in agreement.
    void stavka(int rbr, const QString& roba, const char* naziv, double q, double c, double stopa,
                double rabat, double iznos) {
        // Each arg call fills the lowest marker still open, so the calls must follow the order of
        // the markers. The call with three texts fills %3 to %5 at once. Numbers are written with
        // a decimal point whatever the system locale, as SQL needs.
        conn.Execute(
            QStringLiteral(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, NamjenaID,"
                " IzlaznaKolicina, IzlaznaCijena, PorezNaDodanuVrijednostPosto, IzlazniRabatPosto,"
                " IzlazniIznos) VALUES ('%1', %2, '%3', '%4', '%5', %6, %7, %8, %9, %10)")
                .arg(zaglavlje)
                .arg(rbr)
                .arg(roba, QString::fromUtf8(naziv), namjena)
                .arg(q)
                .arg(c)
                .arg(stopa)
                .arg(rabat)
                .arg(iznos));
    }

    // Another kind changes just the name passed to the print. The document id remains that of the
    // invoice.
    ParametriIspisa parametri(const QString& kind = QStringLiteral("Računi")) const {
        ParametriIspisa p;
        p.DokumentID = zaglavlje;
        p.NazivDokumenta = kind;
        p.OznakaValute = QStringLiteral("EUR");
        return p;
    }

    // The program folder and the document's random ids as fixed marks, for the golden file.
    QString bezPutanja(QString html) const {
        // Strips the braces and lowers the case, so that an id is found in the HTML whether or not
        // it stands in braces there. Braces in the HTML itself stay around the mark.
        const auto goli = [](QString g) { return g.remove('{').remove('}').toLower(); };
        // The folder has a new random name in each run, which would otherwise make two equal
        // prints differ.
        html.replace(program.path() + "/", "{PROGRAM}/");
        for (const auto& [id, oznaka] :
             {std::pair{zaglavlje, "{DOKUMENT}"}, {pj, "{PJ}"}, {racuni, "{VRSTA}"}}) {
            // The search ignores case, because an id may be printed in capitals while goli returns
            // small letters.
            html.replace(goli(id), oznaka, Qt::CaseInsensitive);
        }
        return html;
    }
};

} // namespace sales::ispis::test
