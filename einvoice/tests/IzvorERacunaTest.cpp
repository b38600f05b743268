// A sales document read from the database into an e-invoice: parties, number, payment
// reference, lines with their categories, return fees, levies, discounts and references; and
// the document it gives passes the UBL schema.

#include "einvoice/zapis/IzvorERacuna.h"
#include "einvoice/razmjena/IzmjenaPodatakaERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "einvoice/zapis/PisacERacuna.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KlasifikacijaKPD.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <tuple>

using namespace einvoice;
using namespace einvoice::razmjena;
using namespace einvoice::zapis;

namespace {

// The e-invoice written from the data, or the reason it is not valid under the UBL schema.
std::string greskaSheme(const ERacun& r) {
    const RezultatERacuna rez = NapraviERacun(r);
    if (!rez.uspjeh())
        return rez.greska.toStdString();
    QTemporaryDir dir;
    QFile f(dir.filePath("racun.xml"));
    if (!f.open(QIODevice::WriteOnly))
        return "no file";
    f.write(rez.xml);
    f.close();
    QProcess x;
    x.setProcessChannelMode(QProcess::MergedChannels);
    x.start("xmllint",
            {"--noout", "--schema",
             qEnvironmentVariable("WELMO_SOURCE_DIR") + "/xsd/ubl-2.1-hr/maindoc/UBL-Invoice-2.1.xsd",
             f.fileName()});
    if (!x.waitForFinished(60000))
        return "xmllint did not finish";
    return x.exitCode() == 0 ? std::string() : x.readAll().toStdString();
}

// The failed rules (not warnings) of the EN 16931 and HR CIUS rule sets (Saxon-HE) for the
// e-invoice written from the data, each as "id: text"; empty when both pass.
QStringList pogreskePravila(const ERacun& r) {
    const RezultatERacuna rez = NapraviERacun(r);
    if (!rez.uspjeh())
        return {rez.greska};
    QTemporaryDir dir;
    QFile f(dir.filePath("racun.xml"));
    if (!f.open(QIODevice::WriteOnly))
        return {"no file"};
    f.write(rez.xml);
    f.close();
    QStringList pogreske;
    for (const char* xslt :
         {"/xsd/en16931-ubl/EN16931-UBL-validation.xslt", "/xsd/hr-cius/HR-CIUS-EXT-EN16931-UBL.xslt"}) {
        const QString izlaz = dir.filePath("svrl.xml");
        QProcess x;
        x.setProcessChannelMode(QProcess::MergedChannels);
        // A run of a few seconds gains nothing from the optimizing compiler, which would only
        // burn processor time compiling.
        x.start("java",
                {"-XX:TieredStopAtLevel=1", "-jar", "/usr/share/java/Saxon-HE.jar", "-s:" + f.fileName(),
                 "-xsl:" + qEnvironmentVariable("WELMO_SOURCE_DIR") + xslt, "-o:" + izlaz});
        if (!x.waitForFinished(300000) || x.exitCode() != 0)
            return {"Saxon: " + QString::fromUtf8(x.readAll())};
        QFile svrl(izlaz);
        if (!svrl.open(QIODevice::ReadOnly))
            return {"no report"};
        QXmlStreamReader xr(&svrl);
        while (!xr.atEnd()) {
            xr.readNext();
            if (!xr.isStartElement() || xr.name() != QLatin1String("failed-assert") ||
                xr.attributes().value(QLatin1String("flag")) == QLatin1String("warning"))
                continue;
            const QString id = xr.attributes().value(QLatin1String("id")).toString();
            QString tekst;
            while (!(xr.isEndElement() && xr.name() == QLatin1String("failed-assert")) && !xr.atEnd()) {
                xr.readNext();
                if (xr.isCharacters())
                    tekst += xr.text();
            }
            pogreske << id + ": " + tekst.simplified();
        }
    }
    return pogreske;
}

class IzvorERacunaTest : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    QString id(const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID").toString(); }

    QString zaglavlje;

    QString izZaglavlja(const QString& stupac) {
        return c
            .ExecuteScalar("SELECT CAST(" + stupac + " AS text) FROM FakturiranjeZaglavlja WHERE ID = '" +
                           zaglavlje + "'")
            .toString();
    }
    // A delivery note with number broj whose item rb the invoice's item of the same number
    // was copied from; returns the note's ID.
    QString otpremnica(const QString& vrsta, int broj, const QList<int>& stavke) {
        const QString otp =
            id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
               "Broj, Datum) VALUES ('" +
               izZaglavlja("RadnaOrganizacijaID") + "', '" + vrsta + "', " + QString::number(broj) +
               ", '2026-02-27')");
        for (int rb : stavke) {
            const QString izvorna =
                id(QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj) VALUES ('%1', %2)")
                       .arg(otp)
                       .arg(rb));
            testsupport::vlasnikVeze(c).Execute(
                QStringLiteral("UPDATE FakturiranjeStavke SET IzvornaStavkaID = '%1' WHERE ZaglavljeID = "
                               "'%2' AND RedniBroj = %3")
                    .arg(izvorna, zaglavlje)
                    .arg(rb));
        }
        c.Execute("INSERT INTO FakturiranjeVeze (RacunID, NaTemeljuID) VALUES ('" + zaglavlje + "', '" + otp +
                  "')");
        return otp;
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        const QString posta = postaAdministratora("10000");
        const QString ro = redakAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj, Adresa, Adresa_KucniBroj, "
            "Mjesto, PostaID, USustavuPDVa, RacuniPozivNaBrojPrefiks, RacuniPozivNaBrojSufiks, "
            "ImeKontaktOsobe, PrezimeKontaktOsobe) VALUES ('Drvo i Kamen d.o.o.', "
            "'Drvo i Kamen d.o.o.', '12345678903', 'Ilica', '12', 'Zagreb', '" +
            posta + "', 1, 'HR00', '2026', 'Ana', 'Horvat')");
        testsupport::connOwner().Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES ('" +
                                         ro + "', 'HR1210010051863000160', 1)");
        const QString hr =
            c.ExecuteScalar("SELECT ID FROM Drzave WHERE OznakaDvoslovna = 'HR' LIMIT 1").toString();
        const QString partner = id("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, Adresa, Mjesto, "
                                   "PostaID, DrzavaID, EMail) VALUES "
                                   "('Gradnja & Jadran d.d.', '98765432106', 'Obala 3', 'Split', '" +
                                   posta + "', " + (hr.isEmpty() ? QStringLiteral("NULL") : "'" + hr + "'") +
                                   ", 'nabava@gradnja.hr')");
        const QString jedinica = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                                    "FiskalnaOznakaPJ) VALUES ('" +
                                    ro + "', 'Veleprodaja', 'PP1')");
        // The shipped invoices' kind, its till mark typed into the document kinds' register by the
        // administrator.
        const QString dokument = sifraAdministratora("FakturiranjeDokumenti", "Naziv = 'Računi'");
        ASSERT_EQ(salestest::postaviVrstuDokumenta(QStringLiteral("Računi"),
                                                   {{"FiskalnaOznakaBlagajne", "1"}},
                                                   QStringLiteral("Prodaja"), testsupport::connOwner()),
                  QString());
        const QString vrsta = sifraAdministratora("eRacunVrsteDokumenata", "Oznaka = '380'");
        // The shipped business process of deliveries on orders under a contract.
        const QString proces = sifraAdministratora("FakturiranjePoslovniProcesi", "Oznaka = 'P1'");
        const QString djelatnik = id("INSERT INTO FakturiranjeDjelatnici (Naziv, Oznaka, OIB) VALUES ('Ivo', "
                                     "'Operater1', '11111111119')");
        // The shipped payment by current account (code 30), purposes and unit of pieces (H87).
        const QString nacin = sifraAdministratora(
            "FakturiranjeNaciniPlacanja", "Naziv = 'Transakcijski račun' AND KodNacinaPlacanja = '30'");
        const QString oporezivo = sifraAdministratora(
            "FakturiranjeNamjene", "Naziv = 'Oporezivo' AND Oporezivo = 1 AND PorezUCijeni = 0");
        const QString neoporezivo =
            sifraAdministratora("FakturiranjeNamjene", "Naziv = 'Neoporezivo' AND Oporezivo = 0");
        const QString kom =
            sifraAdministratora("FakturiranjeJediniceMjere", "Oznaka = 'KOM' AND eOznaka = 'H87'");
        // The KPD codes are those a new installation ships, loaded by the first run's routine;
        // nothing is imported.
        shell::UcitajPocetniKPD(testsupport::connOwner(), qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                              "/shell/" +
                                                              QString::fromLatin1(shell::kDatotekaKPD));
        const auto sifraKPD = [&](const char* oznaka) {
            return c
                .ExecuteScalar(
                    "SELECT CAST(ID AS text) FROM KPD WHERE Oznaka = '" + QString::fromLatin1(oznaka) +
                    "' AND coalesce(NeKoristiSe, 0) = 0 AND Sektor IN (SELECT Oznaka FROM KPDSektori "
                    "WHERE KoristiSe = 1)")
                .toString();
        };
        const QString kpd = sifraKPD("25.11.23");
        const QString kpdAmb = sifraKPD("22.22.14");
        ASSERT_FALSE(kpd.isEmpty() || kpdAmb.isEmpty()) << "the shipped KPD codes, switched on";
        const QString daska =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode, JedinicaMjereID, KpdID) "
               "VALUES ('Daska hrastova', 'D1', '3850123456789', '" +
               kom + "', '" + kpd + "')");
        const QString voda =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID, KpdID, Ambalaza, "
               "AmbalazaKpdID, AmbalazaIznosPovratneNaknadeEUR) VALUES ('Voda', 'V1', '" +
               kom + "', '" + kpd + "', 1, '" + kpdAmb + "', 0.10)");
        const QString usluga =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID, KpdID) VALUES "
               "('Poštarina', 'P1', '" +
               kom + "', '" + kpd + "')");
        const QString pristojba =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, TuristickaPristojba) VALUES "
               "('Boravišna pristojba', 'TP', 1)");
        zaglavlje =
            id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, Broj, Datum, Valuta, DatumIzdavanja, FiskalniBroj, GodinaIzdavanja, "
               "PoslovniPartnerID, FakturiraID, PoslovniProcesID, eRacunVrstaDokumentaID, NacinPlacanjaID, "
               "Popust1, Napomena) VALUES ('" +
               ro + "', '" + jedinica + "', '" + dokument +
               "', 7, '2026-03-01', '2026-03-31', "
               "'2026-03-02 10:15:30', 12, 2026, '" +
               partner + "', '" + djelatnik + "', '" + proces + "', '" + vrsta + "', '" + nacin +
               "', 10, 'Hvala')");
        const auto stavka = [&](int rb, const QString& roba, const QString& namjena, double kol,
                                double cijena, double stopa, double iznos, double naknadaCijena,
                                double naknada) {
            c.Execute(QStringLiteral(
                          "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, "
                          "IzlaznaKolicina, IzlaznaCijena, PorezNaDodanuVrijednostPosto, IzlazniIznos, "
                          "PovratnaNaknadaCijena, PovratnaNaknadaIznos) VALUES ('%1', %2, '%3', '%4', %5, "
                          "%6, %7, %8, %9, %10)")
                          .arg(zaglavlje)
                          .arg(rb)
                          .arg(roba, namjena)
                          .arg(kol)
                          .arg(cijena)
                          .arg(stopa)
                          .arg(iznos)
                          .arg(naknadaCijena)
                          .arg(naknada));
        };
        stavka(1, daska, oporezivo, 4, 12.5, 25, 62.5, 0, 0);
        // Priced without VAT, the price holds no return fee: 12 x 0,80 + 25 % + the fee 1,20.
        stavka(2, voda, oporezivo, 12, 0.8, 25, 13.2, 0.1, 1.2);
        stavka(3, usluga, neoporezivo, 1, 4.2, 0, 4.2, 0, 0);
        stavka(4, pristojba, oporezivo, 2, 1.33, 0, 2.66, 0, 0);
        c.Execute("INSERT INTO FakturiranjeZaglavljaReference (RacunID, IdentifikatorPrethodnogDokumenta, "
                  "DatumPrethodnogDokumenta, IznosPrethodnogDokumenta) VALUES ('" +
                  zaglavlje + "', '3-PP1-1', '2026-02-01', 20)");
    }
};

// A new installation's payment methods state their means on the e-invoice by the payment means
// code list (UNCL 4461): cash 10, cheque 20, credit transfer 30, bank card 48, mutually defined ZZZ.
TEST_F(IzvorERacunaTest, TheShippedPaymentMethodsGiveTheirPaymentMeansCodes) {
    const struct {
        const char* oznaka;
        const char* kod;
    } slucajevi[] = {{"G", "10"}, {"K", "48"}, {"T", "30"}, {"C", "20"}, {"O", "ZZZ"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.oznaka);
        const QString nacin = sifraAdministratora(
            "FakturiranjeNaciniPlacanja",
            QStringLiteral("Oznaka = '%1' AND KodNacinaPlacanja IS NOT NULL").arg(QLatin1String(s.oznaka)));
        c.Execute("UPDATE FakturiranjeZaglavlja SET NacinPlacanjaID = '" + nacin + "' WHERE ID = '" +
                  zaglavlje + "'");
        const IzvorERacuna izvor = UcitajERacun(c, zaglavlje);
        ASSERT_TRUE(izvor.greska.isEmpty()) << izvor.greska.toStdString();
        EXPECT_EQ(izvor.racun.nacinPlacanja, QLatin1String(s.kod));
    }
}

TEST_F(IzvorERacunaTest, ReadsTheSalesDocumentAsAnEInvoice) {
    const IzvorERacuna izvor = UcitajERacun(c, zaglavlje);
    ASSERT_TRUE(izvor.greska.isEmpty()) << izvor.greska.toStdString();
    const ERacun& r = izvor.racun;
    EXPECT_EQ(r.broj, "12-PP1-1");
    EXPECT_EQ(r.vrstaRacuna, "380");
    EXPECT_EQ(r.poslovniProces, "P1");
    EXPECT_EQ(r.datumIzdavanja, QDate(2026, 3, 2));
    EXPECT_EQ(r.vrijemeIzdavanja, QTime(10, 15, 30));
    EXPECT_EQ(r.datumDospijeca, QDate(2026, 3, 31));
    EXPECT_EQ(r.datumIsporuke, QDate(2026, 3, 1));
    EXPECT_EQ(r.model, "HR00");
    EXPECT_EQ(r.pozivNaBroj, "12-2026");
    EXPECT_EQ(r.opisPlacanja, "Plaćanje po računu 12-PP1-1");
    EXPECT_EQ(r.iban, "HR1210010051863000160");
    EXPECT_EQ(r.nacinPlacanja, "30");
    EXPECT_EQ(r.oznakaOperatera, "Operater1");
    EXPECT_EQ(r.prodavatelj.oib, "12345678903");
    EXPECT_EQ(r.prodavatelj.ulica, "Ilica 12");
    EXPECT_EQ(r.prodavatelj.adresaUJednojLiniji, "Ilica 12, 10000 Zagreb");
    EXPECT_EQ(r.prodavatelj.kontaktIme, "Ana Horvat");
    EXPECT_EQ(r.kupac.naziv, "Gradnja & Jadran d.d.");
    EXPECT_EQ(r.kupac.adresaUJednojLiniji, "Obala 3, 10000 Split");
    EXPECT_EQ(r.kupac.kontaktEmail, "nabava@gradnja.hr");
    EXPECT_EQ(r.dostavaOIB, "98765432106");
    ASSERT_EQ(r.popusti.size(), 1);
    EXPECT_EQ(r.popusti[0].razlog, "Popust 1");
    EXPECT_DOUBLE_EQ(r.popusti[0].postotak, 10);

    // Goods, water without its fee, the untaxed postage, then the fee as a line of its own;
    // the tourist tax is a document charge.
    ASSERT_EQ(r.stavke.size(), 4);
    EXPECT_EQ(r.stavke[0].kategorija.oznaka, "HR:PDV25");
    EXPECT_EQ(r.stavke[0].jedinicaMjere, "H87");
    EXPECT_EQ(r.stavke[0].kpd, "25.11.23");
    EXPECT_DOUBLE_EQ(r.stavke[1].cijena, 0.8);
    EXPECT_DOUBLE_EQ(r.stavke[1].ambalazaIznos, 0.1);
    EXPECT_EQ(r.stavke[1].ambalazaKpd, "22.22.14");
    EXPECT_EQ(r.stavke[2].kategorija.id, "E");
    EXPECT_EQ(r.stavke[3].naziv, "Povratna naknada");
    EXPECT_EQ(r.stavke[3].kategorija.oznaka, "HR:POVNAK");
    EXPECT_DOUBLE_EQ(r.stavke[3].kolicina, 12);
    EXPECT_DOUBLE_EQ(r.stavke[3].kolicina * r.stavke[3].cijena, 1.2);
    ASSERT_EQ(r.troskovi.size(), 1);
    EXPECT_DOUBLE_EQ(r.troskovi[0].iznos, 2.66);
    EXPECT_EQ(r.troskovi[0].kategorija.oznaka, "HR:N");
    ASSERT_EQ(r.reference.size(), 1);
    EXPECT_EQ(r.reference[0].broj, "3-PP1-1");
    EXPECT_DOUBLE_EQ(r.reference[0].iznos, 20);

    const RezultatERacuna rez = NapraviERacun(r);
    ASSERT_TRUE(rez.uspjeh()) << rez.greska.toStdString();
    QTemporaryDir dir;
    QFile f(dir.filePath("racun.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rez.xml);
    f.close();
    QProcess x;
    x.setProcessChannelMode(QProcess::MergedChannels);
    x.start("xmllint",
            {"--noout", "--schema",
             qEnvironmentVariable("WELMO_SOURCE_DIR") + "/xsd/ubl-2.1-hr/maindoc/UBL-Invoice-2.1.xsd",
             f.fileName()});
    ASSERT_TRUE(x.waitForFinished(60000));
    EXPECT_EQ(x.exitCode(), 0) << x.readAll().toStdString();
}

// The buyer's VAT identifier of an invoice to a partner of the given country and stored number.
// A number kept with its country's code (as an imported e-invoice names a foreign buyer) gets no
// second one; a French number is eleven characters without the code, and its key may read "FR".
TEST_F(IzvorERacunaTest, TheBuyersVatIdentifierCarriesItsCountryCodeOnce) {
    const struct {
        const char *drzava, *broj, *identifikator;
    } slucajevi[] = {
        {"DE", "123456789", "DE123456789"},       {"DE", "DE123456789", "DE123456789"},
        {"DE", "de123456789", "DE123456789"},     {"NL", "NL123456789B01", "NL123456789B01"},
        {"FR", "FR123456789", "FRFR123456789"},   {"FR", "FRFR123456789", "FRFR123456789"},
        {"FR", "FRAB123456789", "FRAB123456789"}, {"HR", "98765432106", "HR98765432106"},
    };
    for (const auto& s : slucajevi) {
        // The buyer's country as shipped, with its VAT prefix.
        const QString drzava = sifraAdministratora(
            "Drzave", QStringLiteral("OznakaVAT = '%1'").arg(QString::fromLatin1(s.drzava)));
        c.Execute(QStringLiteral("UPDATE PoslovniPartneri SET DrzavaID = '%1', PorezniBroj = '%2' WHERE ID = "
                                 "(SELECT PoslovniPartnerID FROM FakturiranjeZaglavlja WHERE ID = '%3')")
                      .arg(drzava, s.broj, zaglavlje));
        const IzvorERacuna izvor = UcitajERacun(c, zaglavlje);
        ASSERT_TRUE(izvor.greska.isEmpty()) << izvor.greska.toStdString();
        const RezultatERacuna rez = NapraviERacun(izvor.racun);
        ASSERT_TRUE(rez.uspjeh()) << rez.greska.toStdString();
        QXmlStreamReader xr(rez.xml);
        bool kupac = false, porezna = false;
        QString identifikator;
        while (!xr.atEnd() && identifikator.isEmpty()) {
            xr.readNext();
            if (!xr.isStartElement())
                continue;
            kupac = kupac || xr.name() == QLatin1String("AccountingCustomerParty");
            porezna = kupac && (porezna || xr.name() == QLatin1String("PartyTaxScheme"));
            if (porezna && xr.name() == QLatin1String("CompanyID"))
                identifikator = xr.readElementText();
        }
        EXPECT_EQ(identifikator, s.identifikator) << s.drzava << " " << s.broj;
    }
}

// A storno as the sales storno writes it: each line of its source copied with the quantity and the
// amount negated and the discount amount as it stood on the source, and a reference to the source
// marked as its storno. The e-invoice asks for the storno's amounts (worked by hand): 1 x 40,00
// less 10 % and 6 x 100,00 less 5 % are -36,00 and -570,00, 25 % VAT -151,50, to pay -757,50, not
// -44,00 and -630,00 as a discount taken off a negative line would give.
TEST_F(IzvorERacunaTest, AStornosDiscountsCancelTheSourcesDiscounts) {
    const QString storno = id(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "Broj, Datum, Valuta, DatumIzdavanja, FiskalniBroj, GodinaIzdavanja, PoslovniPartnerID, FakturiraID, "
        "PoslovniProcesID, eRacunVrstaDokumentaID, NacinPlacanjaID) SELECT RadnaOrganizacijaID, "
        "PoslovnaJedinicaID, DokumentFakturiranjaID, 8, Datum, Valuta, DatumIzdavanja, 13, GodinaIzdavanja, "
        "PoslovniPartnerID, FakturiraID, PoslovniProcesID, eRacunVrstaDokumentaID, NacinPlacanjaID FROM "
        "FakturiranjeZaglavlja WHERE ID = '" +
        zaglavlje + "'");
    const QString prva =
        "(SELECT %1 FROM FakturiranjeStavke WHERE ZaglavljeID = '" + zaglavlje + "' AND RedniBroj = 1)";
    for (const char* redak : {"1, -1, 40, 10, 4, -36", "2, -6, 100, 5, 30, -570"})
        c.Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, NamjenaID, PorezNaDodanuVrijednostPosto, "
            "RedniBroj, IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, IzlazniRabatIznos, IzlazniIznos) "
            "SELECT '" +
            storno + "', " + prva.arg("RobaID") + ", " + prva.arg("NamjenaID") + ", 25, " + redak);
    c.Execute(
        "INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, "
        "IdentifikatorPrethodnogDokumenta, DatumPrethodnogDokumenta, IznosPrethodnogDokumenta, Storniranje) "
        "VALUES ('" +
        zaglavlje + "', '" + storno + "', '12-PP1-1', '2026-03-02', 757.5, 1)");
    const IzvorERacuna izvor = UcitajERacun(c, storno);
    ASSERT_TRUE(izvor.greska.isEmpty()) << izvor.greska.toStdString();
    const RezultatERacuna rez = NapraviERacun(izvor.racun);
    ASSERT_TRUE(rez.uspjeh()) << rez.greska.toStdString();
    const QString xml = QString::fromUtf8(rez.xml);
    for (const char* iznos : {"<cbc:LineExtensionAmount currencyID=\"EUR\">-36.00</cbc:LineExtensionAmount>",
                              "<cbc:LineExtensionAmount currencyID=\"EUR\">-570.00</cbc:LineExtensionAmount>",
                              "<cbc:TaxAmount currencyID=\"EUR\">-151.50</cbc:TaxAmount>",
                              "<cbc:PayableAmount currencyID=\"EUR\">-757.50</cbc:PayableAmount>"})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(iznos))) << iznos << "\n" << xml.toStdString();

    // The same storno of the credit-note kind is a CreditNote with the amounts it credits positive,
    // as the tax administration's sample credit note has them (the reader stores them negative).
    const QString odobrenje = sifraAdministratora("eRacunVrsteDokumenata", "Oznaka = '381'");
    c.Execute("UPDATE FakturiranjeZaglavlja SET eRacunVrstaDokumentaID = '" + odobrenje + "' WHERE ID = '" +
              storno + "'");
    const IzvorERacuna izvorOdobrenja = UcitajERacun(c, storno);
    ASSERT_TRUE(izvorOdobrenja.greska.isEmpty()) << izvorOdobrenja.greska.toStdString();
    const RezultatERacuna cn = NapraviERacun(izvorOdobrenja.racun);
    ASSERT_TRUE(cn.uspjeh()) << cn.greska.toStdString();
    const QString xmlOdobrenja = QString::fromUtf8(cn.xml);
    EXPECT_TRUE(xmlOdobrenja.contains("<CreditNote "));
    for (const char* iznos : {"<cbc:CreditedQuantity unitCode=\"H87\">1.000</cbc:CreditedQuantity>",
                              "<cbc:LineExtensionAmount currencyID=\"EUR\">36.00</cbc:LineExtensionAmount>",
                              "<cbc:LineExtensionAmount currencyID=\"EUR\">570.00</cbc:LineExtensionAmount>",
                              "<cbc:TaxAmount currencyID=\"EUR\">151.50</cbc:TaxAmount>",
                              "<cbc:PayableAmount currencyID=\"EUR\">757.50</cbc:PayableAmount>"})
        EXPECT_TRUE(xmlOdobrenja.contains(QString::fromUtf8(iznos))) << iznos << "\n"
                                                                     << xmlOdobrenja.toStdString();
    EXPECT_FALSE(xmlOdobrenja.contains("currencyID=\"EUR\">-"));
}

TEST_F(IzvorERacunaTest, TheExtraDataAndReferencesStoredForTheInvoiceGoIntoTheDocument) {
    PodaciIzmjeneERacuna p = UcitajPodatkeIzmjene(c, zaglavlje);
    p.brojNarudzbenice = QStringLiteral("NAR-45");
    p.interniIdentifikatorKupca = QStringLiteral("KUP-778");
    p.fakturiraniObjekt = QStringLiteral("OBJ-12");
    p.shemaFakturiranogObjekta = QStringLiteral("AAG");
    p.mjestoTroska = QStringLiteral("MT-300");
    p.uvjetiPlacanja = QStringLiteral("15 dana");
    p.projekt = QStringLiteral("Projekt Riva");
    p.ugovor = QStringLiteral("UG-11");
    p.nalogZaIsporuku = QStringLiteral("NI-5");
    p.primka = QStringLiteral("PR-81");
    p.otpremnica = QStringLiteral("OT-17");
    p.javnoNadmetanje = QStringLiteral("JN-4");
    p.datumPorezneObaveze = QDate(2026, 2, 28);
    SpremiPodatkeIzmjene(c, zaglavlje, p);
    ReferencaERacuna ref;
    ref.identifikator = QStringLiteral("9-PP1-2");
    ref.datum = QDate(2026, 2, 15);
    ref.opis = QStringLiteral("Predujam");
    ref.iznos = 30;
    SpremiReferencu(c, zaglavlje, ref);

    const IzvorERacuna izvor = UcitajERacun(c, zaglavlje);
    ASSERT_TRUE(izvor.greska.isEmpty()) << izvor.greska.toStdString();
    const ERacun& r = izvor.racun;
    EXPECT_EQ(r.narudzba, "NAR-45");
    EXPECT_EQ(r.fakturiraniObjekt, "OBJ-12");
    EXPECT_EQ(r.shemaFakturiranogObjekta, "AAG");
    EXPECT_EQ(r.datumPorezneObveze, QDate(2026, 2, 28));
    ASSERT_EQ(r.reference.size(), 2);
    const RezultatERacuna rez = NapraviERacun(r);
    ASSERT_TRUE(rez.uspjeh()) << rez.greska.toStdString();
    const QString xml = QString::fromUtf8(rez.xml);
    for (const char* dio :
         {"<cbc:BuyerReference>KUP-778</cbc:BuyerReference>",
          "<cbc:AccountingCost>MT-300</cbc:AccountingCost>",
          "<cbc:TaxPointDate>2026-02-28</cbc:TaxPointDate>", "<cbc:ID>NAR-45</cbc:ID>",
          "<cbc:SalesOrderID>NI-5</cbc:SalesOrderID>", "<cbc:ID>9-PP1-2</cbc:ID>",
          "<cbc:ID schemeID=\"AAG\">OBJ-12</cbc:ID><cbc:DocumentTypeCode>130</cbc:DocumentTypeCode>",
          "<cbc:ID>PR-81</cbc:ID>", "<cbc:ID>OT-17</cbc:ID>", "<cbc:ID>UG-11</cbc:ID>",
          "<cbc:ID>JN-4</cbc:ID>", "<cbc:ID>Projekt Riva</cbc:ID>", "<cbc:Note>15 dana</cbc:Note>"})
        EXPECT_TRUE(xml.simplified()
                        .remove(QLatin1Char(' '))
                        .contains(QString::fromUtf8(dio).remove(QLatin1Char(' '))))
            << dio;
    EXPECT_EQ(greskaSheme(r), "");
}

TEST_F(IzvorERacunaTest, AMissingDocumentIsReportedAndAnEuFormatNumberCarriesTheYear) {
    EXPECT_EQ(UcitajERacun(c, "00000000-0000-0000-0000-000000000000").greska.toStdString(),
              "- Nije pronađeno zaglavlje računa (provjerite upisane podatke). ");
    c.Execute("UPDATE FakturiranjeZaglavlja SET eRacunEkstenzije = 'A' WHERE ID = '" + zaglavlje + "'");
    const ERacun eu = UcitajERacun(c, zaglavlje, "EU").racun;
    EXPECT_EQ(eu.broj, "12-PP1-1/2026-A");
    EXPECT_EQ(eu.vrstaRacuna, "380");
    EXPECT_FALSE(eu.kopija);
    EXPECT_TRUE(UcitajERacun(c, zaglavlje, "HR").racun.kopija);
}

TEST_F(IzvorERacunaTest, TheCurrencyIsTheHomeCurrencyOfTheIssueDate) {
    // The kuna until the end of 2022, the euro since.
    // As the initial data ships them: the administrator's rows beside them go, a missing one is
    // added.
    QStringList tecajevi;
    for (const auto& [oznaka, od, doDana] :
         {std::tuple{"HRK", "1994-05-30", "2022-12-31"}, std::tuple{"EUR", "2023-01-01", "2099-12-31"}}) {
        const QString valuta = sifraAdministratora(
            "Valute", QStringLiteral("TroslovnaOznaka = '%1'").arg(QLatin1String(oznaka)));
        tecajevi << QStringLiteral("(ValutaID = '%1' AND OdDatuma = '%2' AND DoDatuma = '%3')")
                        .arg(valuta, QLatin1String(od), QLatin1String(doDana));
        testsupport::connOwner().Execute(
            QStringLiteral(
                "INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) SELECT '%1', '%2', '%3' "
                "WHERE NOT EXISTS (SELECT 1 FROM ValuteTecajevi WHERE %4)")
                .arg(valuta, QLatin1String(od), QLatin1String(doDana), tecajevi.last()));
    }
    testsupport::connOwner().Execute("DELETE FROM ValuteTecajevi WHERE NOT (" + tecajevi.join(" OR ") + ")");
    EXPECT_EQ(UcitajERacun(c, zaglavlje).racun.valuta, "EUR");
    c.Execute("UPDATE FakturiranjeZaglavlja SET DatumIzdavanja = '2022-06-01 09:00' WHERE ID = '" +
              zaglavlje + "'");
    const ERacun r = UcitajERacun(c, zaglavlje).racun;
    EXPECT_EQ(r.valuta, "HRK");
    // Such a document is no e-invoice the tax administration's rules take (HR-BR-40): it is
    // refused before it is written, naming the date.
    EXPECT_TRUE(QString::fromStdString(greskaSheme(r))
                    .endsWith("- Datum izdavanja mora biti od 01.01.2026. do 31.12.2099."))
        << greskaSheme(r);
}

TEST_F(IzvorERacunaTest, AnIssuerOutsideTheVatSystemStatesItsOwnReason) {
    const QString ro = izZaglavlja("RadnaOrganizacijaID");
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 0 WHERE ID = '" + ro + "'");
    // Without a statement for the period the standard text stands.
    const ERacun bez = UcitajERacun(c, zaglavlje).racun;
    ASSERT_FALSE(bez.stavke.isEmpty());
    EXPECT_EQ(bez.stavke[0].kategorija.razlog.toStdString(),
              "Porezni obveznik nije u sustavu PDV-a prema čl.90. st.2 Zakona o PDV-u");
    testsupport::connOwner().Execute(
        "INSERT INTO RadneOrganizacijePravnostIPDV (RadnaOrganizacijaID, OdDatuma, DoDatuma, "
        "USustavuPDVa, IzjavaOPDVu) VALUES ('" +
        ro + "', '2026-01-01', '2026-12-31', 0, 'Oslobođeno PDV-a po čl. 90. st. 1. Zakona o PDV-u')");
    const ERacun r = UcitajERacun(c, zaglavlje).racun;
    ASSERT_FALSE(r.stavke.isEmpty());
    EXPECT_EQ(r.stavke[0].kategorija.id, "E");
    EXPECT_EQ(r.stavke[0].kategorija.razlog.toStdString(),
              "Oslobođeno PDV-a po čl. 90. st. 1. Zakona o PDV-u");
    EXPECT_EQ(greskaSheme(r), "");
}

TEST_F(IzvorERacunaTest, DeliveryNotesAreNamedOnTheHeaderOrOnEachLine) {
    // The company's own kind of delivery notes, the administrator's as every kind.
    const QString vrsta =
        redakAdministratora("INSERT INTO FakturiranjeDokumenti (Naziv, IzdatnicaOtpremnica) VALUES "
                            "('Otpremnice', 1)");
    const QString prva = otpremnica(vrsta, 101, {1});
    ERacun r = UcitajERacun(c, zaglavlje).racun;
    EXPECT_EQ(r.otpremnica, "Otpremnica-101");
    for (const StavkaERacuna& s : r.stavke)
        EXPECT_EQ(s.otpremnica, "");

    otpremnica(vrsta, 102, {2, 3});
    r = UcitajERacun(c, zaglavlje).racun;
    EXPECT_EQ(r.otpremnica, "");
    ASSERT_EQ(r.stavke.size(), 4);
    const char* ocekivano[][2] = {
        {"Otpremnica-101", "1"}, {"Otpremnica-102", "2"}, {"Otpremnica-102", "3"}, {"", ""}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.stavke[i].otpremnica, ocekivano[i][0]) << i;
        EXPECT_EQ(r.stavke[i].otpremnicaRbr, ocekivano[i][1]) << i;
    }
    EXPECT_EQ(greskaSheme(r), "");
    const RezultatERacuna rez = NapraviERacun(r);
    EXPECT_TRUE(rez.xml.contains("<cbc:LineID>st-otp-2</cbc:LineID>"));
    EXPECT_FALSE(rez.xml.contains("cac:DespatchDocumentReference"));

    // An invoice that is itself a delivery note names itself, and its lines name nothing.
    testsupport::connOwner().Execute(
        "UPDATE FakturiranjeDokumenti SET Naziv = 'Račun-otpremnica' WHERE ID = '" +
        izZaglavlja("DokumentFakturiranjaID") + "'");
    r = UcitajERacun(c, zaglavlje).racun;
    EXPECT_EQ(r.otpremnica, "7-PP1-1");
    EXPECT_EQ(r.stavke[1].otpremnica, "");
    // A reference typed on the document wins over the notes it came from.
    testsupport::connOwner().Execute("UPDATE FakturiranjeDokumenti SET Naziv = 'Računi' WHERE ID = '" +
                                     izZaglavlja("DokumentFakturiranjaID") + "'");
    c.Execute("INSERT INTO FakturiranjeZaglavljaDodatno (ZaglavljeID, ReferencaOtpremnice) VALUES ('" +
              zaglavlje + "', 'OTP-55')");
    r = UcitajERacun(c, zaglavlje).racun;
    EXPECT_EQ(r.otpremnica, "OTP-55");
    EXPECT_EQ(r.stavke[1].otpremnica, "");
    EXPECT_FALSE(prva.isEmpty());
}

// The business processes are the administration's shipped code list: the sales clerk over his own
// plain login neither renames P1 into the self-billing P12 (the invoice would become the
// partner's), nor adds or deletes a process; his invoice is still read under P1. A user given
// the right to the important data keeps the list.
TEST_F(IzvorERacunaTest, TheSalesClerkChangesNoBusinessProcess) {
    const QString p1 = sifraAdministratora("FakturiranjePoslovniProcesi", "Oznaka = 'P1'");
    const auto stanje = [](ado::TADOConnection& veza, const QString& sql) {
        try {
            veza.Execute(sql);
            return QString();
        } catch (const ado::EDatabaseError& e) {
            return e.sqlState();
        }
    };
    for (const QString& napad :
         {"UPDATE FakturiranjePoslovniProcesi SET Oznaka = 'P12' WHERE ID = '" + p1 + "'",
          QStringLiteral("INSERT INTO FakturiranjePoslovniProcesi (Oznaka, Naziv) VALUES "
                         "('P99', 'Samoizdavanje')"),
          "DELETE FROM FakturiranjePoslovniProcesi WHERE ID = '" + p1 + "'"})
        EXPECT_EQ(stanje(c, napad), "42501") << napad.toStdString();
    EXPECT_EQ(UcitajERacun(c, zaglavlje).racun.poslovniProces, "P1");

    const QString ime = "procesi_" + QString::number(QCoreApplication::applicationPid());
    auto administrator = testsupport::vezaNovogKorisnika(ime, "Procesi-1");
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    EXPECT_EQ(stanje(*administrator,
                     "UPDATE FakturiranjePoslovniProcesi SET Naziv = Naziv WHERE ID = '" + p1 + "'"),
              QString());
}

TEST_F(IzvorERacunaTest, SelfBillingMakesThePartnerTheSeller) {
    // The invoice under the shipped process of self-billing.
    c.Execute("UPDATE FakturiranjeZaglavlja SET PoslovniProcesID = '" +
              sifraAdministratora("FakturiranjePoslovniProcesi", "Oznaka = 'P12'") + "' WHERE ID = '" +
              zaglavlje + "'");
    testsupport::connOwner().Execute("INSERT INTO Racuni (PoslovniPartnerID, Broj, Glavni) VALUES ('" +
                                     izZaglavlja("PoslovniPartnerID") + "', 'HR1723600001101234565', 1)");
    c.Execute(
        "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, Oznaka, OrganizacijskaJedinica, Odjel) "
        "VALUES ('" +
        izZaglavlja("PoslovniPartnerID") + "', 'PJ2', 'Skladište', 'Lučka 1')");
    c.Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerKontaktID = (SELECT ID FROM "
              "PoslovniPartneriKontakti WHERE Oznaka = 'PJ2') WHERE ID = '" +
              zaglavlje + "'");
    const ERacun r = UcitajERacun(c, zaglavlje).racun;
    EXPECT_EQ(r.poslovniProces, "P12");
    EXPECT_EQ(r.prodavatelj.oib, "98765432106");
    EXPECT_EQ(r.prodavatelj.naziv, "Gradnja & Jadran d.d.");
    EXPECT_EQ(r.prodavatelj.kontaktIme, "Gradnja & Jadran d.d.");
    EXPECT_EQ(r.prodavatelj.poslovnaJedinica, "");
    EXPECT_EQ(r.kupac.oib, "12345678903");
    EXPECT_EQ(r.kupac.adresaUJednojLiniji, "Ilica 12, 10000 Zagreb");
    EXPECT_EQ(r.kupac.kontaktIme, "Ana Horvat");
    EXPECT_EQ(r.iban, "HR1723600001101234565");
    EXPECT_EQ(r.dostavaNaziv, "");
    EXPECT_EQ(r.dostavaOIB, "");
    EXPECT_EQ(r.dostavaAdresa, "");
    EXPECT_EQ(greskaSheme(r), "");
}

TEST_F(IzvorERacunaTest, ConsumptionTaxBecomesADocumentChargePerRate) {
    // 4 x 12.50 = 50.00 net at 25 % VAT and 3 % consumption tax: 64.00 in all, 1.50 of it the tax;
    // the postage, not taxable, 4.20 with 3 %: base round(4.326 / 1.03) = 4.20, tax 0.126.
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE FakturiranjeStavke SET PorezNaPotrosnjuPosto = 3, IzlazniIznos = 64 WHERE ZaglavljeID = '" +
        zaglavlje + "' AND RedniBroj = 1");
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE FakturiranjeStavke SET PorezNaPotrosnjuPosto = 3, IzlazniIznos = 4.326 WHERE "
        "ZaglavljeID = '" +
        zaglavlje + "' AND RedniBroj = 3");
    const ERacun r = UcitajERacun(c, zaglavlje).racun;
    QList<TrosakZaglavlja> pp;
    for (const TrosakZaglavlja& t : r.troskovi)
        if (t.kategorija.vrsta == VrstaKategorije::PorezNaPotrosnju)
            pp.append(t);
    ASSERT_EQ(pp.size(), 1);
    EXPECT_DOUBLE_EQ(pp[0].postotak, 3);
    EXPECT_DOUBLE_EQ(pp[0].osnovica, 54.2);
    EXPECT_DOUBLE_EQ(pp[0].iznos, 1.63);
    EXPECT_EQ(pp[0].razlog, "Porez na potrošnju");
    EXPECT_DOUBLE_EQ(r.stavke[0].cijena, 12.5);
    EXPECT_EQ(greskaSheme(r), "");
    EXPECT_TRUE(NapraviERacun(r).xml.contains("HR:PP"));
}

} // namespace

// A document whose VAT treatment is "the whole invoice is not subject to VAT" goes out in
// category O (not E "Neoporezivo"), without the seller's VAT identifier, and passes the schema
// and both rule sets. The seller's legal data and the partner's order and contract numbers of
// its sales terms in force reach the document.
TEST_F(IzvorERacunaTest, AnInvoiceNotSubjectToVatIsCategoryOWithTheLegalDataAndTheTermsNumbers) {
    const QString ro = izZaglavlja("RadnaOrganizacijaID");
    const QString partner = izZaglavlja("PoslovniPartnerID");
    // The VAT calculation kinds are the administration's code list.
    auto& vlasnik = testsupport::vlasnikVeze(c);
    const QString obracun =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO FakturiranjeObracuniPDVa (Naziv, NeoporezivoCijeliRacunNePodlijezePDVu) "
                "VALUES ('Ne podliježe PDV-u', 1) RETURNING ID")
            .toString();
    const QString neoporezivo =
        c.ExecuteScalar("SELECT ID FROM FakturiranjeNamjene WHERE Naziv = 'Neoporezivo'").toString();
    vlasnik.Execute("UPDATE FakturiranjeZaglavlja SET FakturiranjeObracunPDVaID = '" + obracun +
                    "', Popust1 = 0 WHERE ID = '" + zaglavlje + "'");
    vlasnik.Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = '" + zaglavlje +
                    "' AND RedniBroj > 1");
    vlasnik.Execute("UPDATE FakturiranjeStavke SET NamjenaID = '" + neoporezivo +
                    "', PorezNaDodanuVrijednostPosto = 0, IzlazniIznos = 50 WHERE ZaglavljeID = '" +
                    zaglavlje + "'");
    // A Croatian buyer names its country, the shipped Croatia.
    c.Execute("UPDATE PoslovniPartneri SET DrzavaID = '" +
              sifraAdministratora("Drzave", "OznakaDvoslovna = 'HR' AND OznakaVAT = 'HR'") +
              "' WHERE ID = '" + partner + "'");
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET DatumOsnutka = '2010-05-04', TemeljniKapital = 20000, "
        "TemeljniKapitalNacinUplate = 'u novcu' WHERE ID = '" +
        ro + "'");
    // Terms of last year and of this year: the ones in force on 1.3.2026 count.
    c.Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, DoDatuma, BrojNarudzbenice, "
        "BrojUgovora) VALUES ('" +
        partner + "', '2025-01-01', '2025-12-31', 'N-1', 'UG-2025/1'), ('" + partner +
        "', '2026-01-01', NULL, 'N-77', 'UG-2026/5')");

    const ERacun r = UcitajERacun(c, zaglavlje).racun;
    ASSERT_EQ(r.stavke.size(), 1);
    EXPECT_EQ(r.stavke[0].kategorija.id, "O");
    EXPECT_EQ(r.stavke[0].kategorija.razlog.toStdString(), "Neoporezivo temeljem čl. 5 Zakona o PDV-u");
    EXPECT_EQ(r.prodavatelj.pravniPodaci.toStdString(),
              "Datum osnutka: 04.05.2010 Temeljni kapital: 20000 Način uplate: u novcu");
    EXPECT_EQ(r.narudzba, "N-77");
    EXPECT_EQ(r.datumNarudzbe, QDate(2026, 1, 1));
    EXPECT_EQ(r.ugovor, "UG-2026/5");

    const RezultatERacuna rez = NapraviERacun(r);
    ASSERT_TRUE(rez.uspjeh()) << rez.greska.toStdString();
    const QString xml = QString::fromUtf8(rez.xml);
    EXPECT_TRUE(
        xml.contains("<cbc:CompanyLegalForm>Datum osnutka: 04.05.2010 Temeljni kapital: 20000 Način uplate: "
                     "u novcu</cbc:CompanyLegalForm>"));
    EXPECT_TRUE(xml.contains("<cbc:ID>UG-2026/5</cbc:ID>"));
    EXPECT_TRUE(xml.contains("<cbc:ID>N-77</cbc:ID>"));
    EXPECT_EQ(greskaSheme(r), "");
    EXPECT_EQ(pogreskePravila(r).join('\n').toStdString(), "");
}

// The issuer's place in the VAT system is the one of its dated period on the issue date: an
// entity in the VAT system today that was outside it in March 2026 issues that month's invoice
// outside it.
TEST_F(IzvorERacunaTest, TheVatSystemStatusIsTheOneOfTheIssueDate) {
    const QString ro = izZaglavlja("RadnaOrganizacijaID");
    testsupport::connOwner().Execute(
        "INSERT INTO RadneOrganizacijePravnostIPDV (RadnaOrganizacijaID, OdDatuma, DoDatuma, USustavuPDVa, "
        "ObracunPremaNaplacenimNaknadama) VALUES ('" +
        ro + "', '2026-01-01', '2026-06-30', 0, 0), ('" + ro + "', '2026-07-01', NULL, 1, 1)");
    const ERacun ozujak = UcitajERacun(c, zaglavlje).racun;
    EXPECT_FALSE(ozujak.prodavateljUSustavuPDV);
    EXPECT_FALSE(ozujak.obracunPoNaplati);
    ASSERT_FALSE(ozujak.stavke.isEmpty());
    EXPECT_EQ(ozujak.stavke[0].kategorija.vrsta, VrstaKategorije::NijeUSustavuPDV);
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE FakturiranjeZaglavlja SET DatumIzdavanja = '2026-08-03 09:00' WHERE ID = '" + zaglavlje +
        "'");
    const ERacun kolovoz = UcitajERacun(c, zaglavlje).racun;
    EXPECT_TRUE(kolovoz.prodavateljUSustavuPDV);
    EXPECT_TRUE(kolovoz.obracunPoNaplati);
}

// A business unit that charges consumption tax makes no return-fee lines: the water, priced here
// with VAT (1,10 with the fee of 0,10, which a unit without consumption tax takes out of it), keeps
// its whole price and the fee no line of its own.
TEST_F(IzvorERacunaTest, AUnitWithConsumptionTaxMakesNoReturnFeeLines) {
    auto& vlasnik = testsupport::vlasnikVeze(c);
    const QString sPDVom =
        c.ExecuteScalar("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES"
                        " ('Maloprodaja', 1, 1) RETURNING ID")
            .toString();
    vlasnik.Execute("UPDATE FakturiranjeStavke SET NamjenaID = '" + sPDVom +
                    "', IzlaznaCijena = 1.10 WHERE RedniBroj = 2 AND ZaglavljeID = '" + zaglavlje + "'");
    EXPECT_DOUBLE_EQ(UcitajERacun(c, zaglavlje).racun.stavke[1].cijena, 1.0);
    vlasnik.Execute("UPDATE FakturiranjePoslovneJedinice SET PorezNaPotrosnju = 1 WHERE "
                    "ID = (SELECT PoslovnaJedinicaID FROM "
                    "FakturiranjeZaglavlja WHERE ID = '" +
                    zaglavlje + "')");
    const ERacun r = UcitajERacun(c, zaglavlje).racun;
    ASSERT_EQ(r.stavke.size(), 3);
    EXPECT_DOUBLE_EQ(r.stavke[1].cijena, 1.1);
    for (const StavkaERacuna& s : r.stavke)
        EXPECT_NE(s.naziv, "Povratna naknada");
    EXPECT_EQ(greskaSheme(r), "");
}

// The missing data of a document are listed with where each is entered; a user without the right
// to the important data is not sent to the entity's and the fiscal marks' pages, which he cannot
// open, but told that the administrator sets them. The list itself is the same for both.
TEST_F(IzvorERacunaTest, TheMissingDataMessageNamesOnlyPagesTheUserCanOpen) {
    ERacun r = UcitajERacun(c, zaglavlje).racun;
    r.iban.clear();
    r.oibOperatera.clear();
    r.poslovniProces.clear();
    const RezultatERacuna rez = NapraviERacun(r);
    ASSERT_FALSE(rez.uspjeh());
    for (const char* stavka :
         {"- Poslovni proces oznaka", "- IBAN izdavatelja", "- eRačun oib operatora prodavatelja"})
        EXPECT_TRUE(rez.nedostaje.contains(QString::fromUtf8(stavka))) << stavka;

    testsupport::oduzmiOpcePravo("VazniMaticniIFiskalniPodaci");
    const QString korisniku = PorukaOdbijanja(c, rez);
    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    const QString administratoru = PorukaOdbijanja(c, rez);
    testsupport::oduzmiOpcePravo("VazniMaticniIFiskalniPodaci");

    const struct {
        const char* zaKorisnika;
        const char* zaAdministratora;
    } mjesta[] = {
        {"- Poslovni proces: zaglavlje dokumenta, \"Poslovni proces:\" (zadanu oznaku postavlja "
         "administrator "
         "programa)",
         "- Poslovni proces: Prodaja > Dokumenti, stranica \"Fiskalizacija\", \"Poslovni proces:\" (ili u "
         "zaglavlju dokumenta)"},
        {"- IBAN: postavlja administrator programa",
         "- IBAN: Program > Poslovni subjekti, stranica \"IBAN računi\" (glavni račun)"},
        // An operator is entered by the user himself either way.
        {"- Operater: Prodaja > Djelatnici / Operateri (oznaka i OIB)",
         "- Operater: Prodaja > Djelatnici / Operateri (oznaka i OIB)"},
    };
    for (const auto& m : mjesta) {
        EXPECT_TRUE(korisniku.contains(QString::fromUtf8(m.zaKorisnika))) << korisniku.toStdString();
        EXPECT_TRUE(administratoru.contains(QString::fromUtf8(m.zaAdministratora)))
            << administratoru.toStdString();
    }
    EXPECT_FALSE(korisniku.contains("Program > Poslovni subjekti"));
    EXPECT_FALSE(korisniku.contains("stranica \"Fiskalizacija\""));
    EXPECT_EQ(administratoru, rez.greska);
    // Both name the same missing items.
    EXPECT_EQ(korisniku.section("Gdje se upisuju:", 0, 0), administratoru.section("Gdje se upisuju:", 0, 0));
}
