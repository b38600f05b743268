// The till receipt on a receipt printer, byte for byte: a receipt with every block (header with
// the drawer code, items of four VAT treatments with a discount, totals, the VAT recapitulation,
// ZKI, JIR and the receipt-check QR command, the card-terminal block, the footer with its cut)
// and a storno receipt, printed through the till document print into the text report and sent to
// a fake raw TCP printer with code page 852. The expected bytes are written out by hand.
#include "pos/ispis/IspisPOSRacuna.h"

#include "BlagajnaTestOkolina.h"
#include "admin/tests/OpcePostavke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/JezikPredloska.h"
#include "funkcije/TekstRacuna.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/postavke/PredlosciPOS.h"
#include "pos/prodaja/IspisIzdanihRacuna.h"
#include "shell/CommonPrint.h"
#include "shell/RawPrint.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kZaglavlje = "#EpsonDW##RO_Naziv#[20]#/EpsonDW#\r\n"
                               "OIB: #RO_OIB# #PJ_Naziv#[6]\r\n"
                               "#NazivRacuna# #Broj#\r\n"
                               "#Datum# #Vrijeme#\r\n"
                               "#VrstaRacuna#\r\n"
                               "#Kupac#\r\n"
                               "#LadicaEpson#";
const char* const kStavke = "#Rbr# #Roba#[8] #PDVPosto#%\r\n"
                            "#IzlaznaKolicina# x #IzlaznaCijena# = #IzlazniIznos#\r\n"
                            "#POPUST#";
const char* const kPodnozje = "UKUPNO(Kn): #ukIzlazniIznos#\r\n"
                              "#ukPOPUST#\r\n"
                              "Gotovina: #ukPlaGotovina#\r\n"
                              "Kartice: #ukPlaKartice#\r\n"
                              "#PDV_rekapitulacija#\r\n"
                              "#RO_Naziv#[6]#RezacEpson#";

const char* const kZki = "0123456789abcdef0123456789abcdef";
const char* const kJir = "a1b2c3d4-e5f6-4711-8899-aabbccddeeff";

QByteArray pad(const char* s, int n) {
    return QByteArray(s).leftJustified(n, ' ');
}

// The ESC/POS QR commands of an address of 94 characters: store (length 94 + 3 = 0x61), model 2,
// module size 5, error level L, print.
QByteArray qr(const QByteArray& adresa) {
    EXPECT_EQ(adresa.size(), 94);
    return QByteArray("\x1D(k\x61\x00"
                      "1P0",
                      8) +
           adresa +
           QByteArray("\x1D(k\x04\x00"
                      "1A2\x00",
                      9) +
           QByteArray("\x1D(k\x03\x00"
                      "1C\x05",
                      8) +
           QByteArray("\x1D(k\x03\x00"
                      "1E0",
                      8) +
           QByteArray("\x1D(k\x03\x00"
                      "1Q0",
                      8);
}

struct TillPrinter : ::testing::Test {
    testsupport::FakeRawPrinter printer;
    QTemporaryDir mapa;
    QString ro, pj, dokument, blagajna, oporezivo, neoporezivo, kartica;

    TillPrinter() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        shell::PostaviRawPrintere({{"Epson", printer.uri()}});
        QDir().mkpath(mapa.filePath("izvjestaji"));
        ro = noviAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Kavana Dravik d.o.o.', "
            "'12345678903')");
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID, FiskalnaOznakaPJ) VALUES "
            "('Centar', " +
            lit(ro) + ", 'PP1')");
        const QString klasa =
            novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        dokument = novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Računi blagajne', " +
                        lit(klasa) + ")");
        // The till is the administrator's, made in the tills' register.
        blagajna = testsupport::blagajnaIzRegistra({{"Oznaka", 2},
                                                    {"Naziv", "Blagajna 2"},
                                                    {"PoslovnaJedinicaID", pj},
                                                    {"FiskalnaOznakaBlagajne", "2"},
                                                    {"DefDokumentFakturiranjaID", dokument}},
                                                   ro);
        oporezivo = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                         "('Porez u cijeni', 1, 1)");
        neoporezivo = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                           "('Neoporezivo', 0, 1)");
        kartica = novi("INSERT INTO FakturiranjeKartice (Naziv) VALUES ('Visa')");
        EXPECT_EQ(testsupport::opcePostavke({{"DatumPocetkaIspisaFiskalnogQrKoda", QDate(2023, 1, 1)}}), "");
        // The euro is the home currency from 2023.
        const QString euro = postest::domacaValuta(db());
        testsupport::vlasnikVeze(db()).Execute("DELETE FROM POSPrinteri");
        ado::TADOQuery q;
        q.SetConnection(&testsupport::vlasnikVeze(db()));
        q.SQL.SetText(
            "INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica, POSRacunZaglavlje, POSRacunStavke, "
            "POSRacunPodnozje) VALUES (1, 'Epson', '852', :z, :s, :p)");
        q.Parameters.ParamByName("z").SetValue(QString::fromUtf8(kZaglavlje));
        q.Parameters.ParamByName("s").SetValue(QString::fromUtf8(kStavke));
        q.Parameters.ParamByName("p").SetValue(QString::fromUtf8(kPodnozje));
        q.ExecSQL();
        auto& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "ana";
        env.connection = &db();
        env.indexPosPrintera = 0;
        env.oznakaPosPrintera = 1;
        env.currentEntityId = [this] { return "{" + ro.toUpper() + "}"; };
    }
    ~TillPrinter() override {
        shell::PostaviRawPrintere({});
        auto& env = framework::izvjestaj::reportEnvironment();
        env.indexPosPrintera = -1;
        env.oznakaPosPrintera = 0;
        env.currentEntityId.reset();
    }

    QString racun(const QString& stupci, const QString& vrijednosti) {
        return novi(
            "INSERT INTO POSBlagajnaZaglavlja (Broj, Datum, FisDatumVrijemeIzdavanja, RadnaOrganizacijaID, "
            "PoslovnaJedinicaID, DokumentFakturiranjaID, PosBlagajnaBlagajnaID, FisZastitniKodIzdavatelja, "
            "FisJIR, " +
            stupci + ") VALUES (15, '2025-03-14', '2025-03-14 10:05:09', " + lit(ro) + ", " + lit(pj) + ", " +
            lit(dokument) + ", " + lit(blagajna) + ", '" + kZki + "', '" + kJir + "', " + vrijednosti + ")");
    }
    void stavka(const QString& z, int rbr, const char* naziv, double kolicina, double cijena, double iznos,
                double pdv, double rabatPosto, double rabatIznos, const QString& namjena) {
        testsupport::vlasnikVeze(db()).Execute(
            QString("INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaNaziv, IzlaznaKolicina, "
                    "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto, IzlazniRabatPosto, "
                    "IzlazniRabatIznos, NamjenaID) VALUES (%1, %2, '%3', %4, %5, %6, %7, %8, %9, %10)")
                .arg(lit(z))
                .arg(rbr)
                .arg(naziv)
                .arg(kolicina)
                .arg(cijena)
                .arg(iznos)
                .arg(pdv)
                .arg(rabatPosto)
                .arg(rabatIznos)
                .arg(lit(namjena)));
    }
    // The receipt printed as the till prints it and sent raw to the printer.
    QByteArray ispisi(const QString& id, int primjeraka = 1) {
        pos::ispis::ParametriIspisaPOSRacuna p;
        p.posZaglavljeID = id;
        p.NazivDokumenta = "Računi blagajne";
        p.BrojPrimjeraka = primjeraka;
        framework::izvjestaj::RepBegin(0, true);
        pos::ispis::IspisiPOSRacun(db(), p);
        framework::izvjestaj::RepClose(nullptr, true);
        const int prije = static_cast<int>(printer.jobs().size());
        EXPECT_TRUE(
            shell::IspisiDatotekuNaPrinter(framework::izvjestaj::reportEnvironment().reportFile(true), 0));
        const QList<QByteArray> jobs = printer.waitForJobs(prije + 1);
        return jobs.size() > prije ? jobs.last() : QByteArray();
    }
};

// What starts every receipt: the printer reset ESC @, then ESC t 18, the character table of code
// page 852.
const QByteArray kPocetak852("\x1B\x40\x1B\x74\x12", 5);

// The header as the templates above print it for receipt 15 of premises PP1 and till 2; "Č" is
// AC in code page 852.
QByteArray zaglavlje() {
    return kPocetak852 + QByteArray("\x1B\x21\x20Kavana Dravik d.o.o.\x1B\x21\x00\r\n", 28) +
           "OIB: 12345678903 Centar\r\n" +
           "RA\xAC"
           "UN BR. 15-PP1-2         \r\n" +
           "14.03.2025 10:05:09\r\n" + QByteArray("\x1B\x70\xDB\x19\x64", 5) + "\r\n";
}

TEST_F(TillPrinter, ReceiptWithEveryBlockByteForByte) {
    const QString id =
        racun("Gotovina, Kartice, Uplata, Kredit, KarticaID, IznosUkupnoPotrazuje, FisIznosUkupno",
              "0, 24, 24, 0, " + lit(kartica) + ", 24, 24");
    // Bread at 5 %, juice at 13 %, beer at 25 % with 10 % off (2 x 5,00 less 1,00), a book untaxed.
    stavka(id, 1, "Kruh", 2, 1, 2, 5, 0, 0, oporezivo);
    stavka(id, 2, "Sok", 1, 3, 3, 13, 0, 0, oporezivo);
    stavka(id, 3, "Pivo", 2, 5, 9, 25, 10, 1, oporezivo);
    stavka(id, 4, "Knjiga", 1, 10, 10, 0, 0, 0, neoporezivo);
    // Two terminal rows: the newer one prints.
    db().Execute(
        "INSERT INTO POSBlagajnaZaglavljaPaymentPOS (POSBlagajnaZaglavljaID, UpdateTime, NazivTerminala) "
        "VALUES (" +
        lit(id) + ", '2025-03-14 10:00:00', 'STARI')");
    db().Execute(
        "INSERT INTO POSBlagajnaZaglavljaPaymentPOS (POSBlagajnaZaglavljaID, UpdateTime, "
        "DatumVrijemeTransakcije, NazivTerminala, TrgovacMID, PAN, IznosTransakcije, EMVAIdentifikator, "
        "EMVCVM, EMVANaziv, EMVTRezultatVertifikacije, BrojSerije, BrojPotvrde, PovratniKodAutorizacije) "
        "VALUES (" +
        lit(id) +
        ", '2025-03-14 10:05:00', '2025-03-14 10:04:55', 'T1', 'M100', '4111111234561111', 24, "
        "'A0000000031010', 'PIN', 'VISA', '0000000000', '000123', '654321', '00')");

    const QByteArray ocekivano =
        zaglavlje() +
        // items; the discount line of the beer: base price 5,00 (tax in the price), 10 %
        "  1 Kruh         5%\r\n     2,000 x       1,00 =       2,00\r\n\r\n"
        "  2 Sok         13%\r\n     1,000 x       3,00 =       3,00\r\n\r\n"
        "  3 Pivo        25%\r\n     2,000 x       4,50 =       9,00\r\nCijena:       5,00 Popust: 10,00%\r\n"
        "  4 Knjiga       0%\r\n     1,000 x      10,00 =      10,00\r\n\r\n"
        // totals: 24,00; 25,00 before the discount of 1,00; paid by card, so the cash label goes
        "UKUPNO EUR:      24,00\r\n"
        "        Ukupan iznos popusta:       1,00\r\n"
        " \r\n"
        "Kartice:      24,00\r\n"
        // recapitulation: 2,00 / 1,05 = 1,90 + 0,10; 3,00 / 1,13 = 2,65 + 0,35; 9,00 / 1,25 = 7,20 + 1,80
        "POREZ     Osnovica        PDV     Ukupno\r\n"
        "Neopor:      10,00\r\n"
        " 5%:          1,90       0,10       2,00\r\n"
        "13%:          2,65       0,35       3,00\r\n"
        "25%:          7,20       1,80       9,00\r\n"
        "\r\n"
        "Datum knji\xA7"
        "enja: 14.03.2025\r\n"
        "ZKI: " +
        QByteArray(kZki) + "\r\nJIR:" + QByteArray(kJir) + "\r\n" +
        qr("https://porezna.gov.hr/rn?jir=" + QByteArray(kJir) + "&datv=20250314_1005&izn=2400") +
        "Fiskalna provjera ra\x9F"
        "una\r\n"
        // the card block: label 13, two blanks, value 20 (the amount right), two blanks on the first of a
        // pair
        "\r\n\r\n\r\nKARTI\xAC"
        "NA TRANSAKCIJA \r\n" +
        "DATUM:         " + pad("14.03.2025", 20) + "  \r\n" + "VRIJEME:       " + pad("10:04:55", 20) +
        "\r\n" + "TERMINAL ID:   " + pad("T1", 20) + "  \r\n" + "MID:           " + pad("M100", 20) + "\r\n" +
        "KART:          " + pad("411111******1111", 20) + "  \r\n" +
        "IZNOS:         " + QByteArray("24,00 EUR").rightJustified(20, ' ') + "\r\n" +
        "AID:           " + pad("A0000000031010", 20) + "  \r\n" + "CVMR:          " + pad("PIN", 20) +
        "\r\n" + "APN:           " + pad("VISA", 20) + "  \r\n" + "TVR:           " + pad("0000000000", 20) +
        "\r\n" + "BR.PROMETA:    " + pad("000123", 20) + "  \r\n" + "BR.POTVRDE:    " + pad("654321", 20) +
        "\r\n" +
        "\xE6"
        "IFRA AUT:     " +
        pad("00", 20) + "  \r\n" +
        "\r\n"
        // the footer's company line and the cut
        "Kavana\x1B\x69\r\n";
    const QByteArray posao = ispisi(id);
    EXPECT_EQ(posao, ocekivano) << "\n" << posao.toHex(' ').toStdString();
}

TEST_F(TillPrinter, StornoReceiptPrintsNegativeAmounts) {
    // A storno of one beer paid in cash: every amount negative, the change labels gone.
    const QString izvorni = racun("Gotovina, Uplata, IznosUkupnoPotrazuje, FisIznosUkupno", "5, 5, 5, 5");
    const QString id =
        racun("Gotovina, Uplata, Kredit, IznosUkupnoPotrazuje, FisIznosUkupno, StorniranoZaglavljeID",
              "-5, -5, 0, -5, -5, " + lit(izvorni));
    stavka(id, 1, "Pivo", -1, 5, -5, 25, 0, 0, oporezivo);
    const QByteArray ocekivano =
        zaglavlje() + "  1 Pivo        25%\r\n    -1,000 x       5,00 =      -5,00\r\n\r\n" +
        "UKUPNO EUR:      -5,00\r\n"
        "Gotovina:      -5,00\r\n"
        " \r\n"
        // -5,00 / 1,25 = -4,00 and -1,00
        "POREZ     Osnovica        PDV     Ukupno\r\n"
        "25%:         -4,00      -1,00      -5,00\r\n"
        "\r\n"
        "Datum knji\xA7"
        "enja: 14.03.2025\r\n"
        "ZKI: " +
        QByteArray(kZki) + "\r\nJIR:" + QByteArray(kJir) + "\r\n" +
        qr("https://porezna.gov.hr/rn?jir=" + QByteArray(kJir) + "&datv=20250314_1005&izn=-500") +
        "Fiskalna provjera ra\x9F"
        "una\r\n"
        "\r\n"
        "Kavana\x1B\x69\r\n";
    const QByteArray posao = ispisi(id);
    EXPECT_EQ(posao, ocekivano) << "\n" << posao.toHex(' ').toStdString();
}

// A receipt paid partly in cash and partly by card (12,00 handed over in cash, 20,00 by card): both
// parts print, not the cash alone.
TEST_F(TillPrinter, SplitPaymentPrintsEveryPart) {
    const QString id = racun("Gotovina, Kartice, Uplata, KarticaID, IznosUkupnoPotrazuje, FisIznosUkupno",
                             "12, 20, 12, " + lit(kartica) + ", 32, 32");
    stavka(id, 1, "Pivo", 4, 8, 32, 25, 0, 0, oporezivo);
    const QByteArray ispis = ispisi(id);
    EXPECT_TRUE(ispis.contains("UKUPNO EUR:      32,00\r\n")) << ispis.toStdString();
    EXPECT_TRUE(ispis.contains("Gotovina:      12,00\r\n")) << ispis.toStdString();
    EXPECT_TRUE(ispis.contains("Kartice:      20,00\r\n")) << ispis.toStdString();
}

// The euro with kuna shown beside it through 2023 (7,5345 kn for 1 EUR): a receipt of June 2023 prints
// the kuna total (5,00 EUR = 37,67 kn), one of 2025 prints euro alone, although the euro's period
// goes on with the kuna as its display currency.
TEST_F(TillPrinter, KunaTotalOnlyWhileKunaWasShownBesideTheEuro) {
    // The shipped kuna shown beside the euro's rate, as the administrator sets the rate; the
    // shipped display (through 2023) given back after the test.
    const QString kuna = postest::sifra(db(), "Valute", "TroslovnaOznaka = 'HRK'");
    const QString tecajEura =
        "UPDATE ValuteTecajevi SET IskazivanjeCijenaUDrugojValuti = 1, ValutaIskazaID = " + lit(kuna) +
        ", IskazOdDatuma = '2023-01-01', IskazDoDatuma = '%1', OperatorPretvaranja = "
        "'*', TecajValute = 7.5345 WHERE ValutaID = (SELECT ID FROM Valute WHERE TroslovnaOznaka = "
        "'EUR' ORDER BY ID LIMIT 1)";
    testsupport::vlasnikVeze(db()).Execute(tecajEura.arg("2023-12-31"));
    const auto vratiTecaj =
        qScopeGuard([&] { testsupport::vlasnikVeze(db()).Execute(tecajEura.arg("2023-12-31")); });
    const QString lani = racun("Gotovina, Uplata, IznosUkupnoPotrazuje, FisIznosUkupno", "5, 5, 5, 5");
    stavka(lani, 1, "Pivo", 1, 5, 5, 25, 0, 0, oporezivo);
    testsupport::vlasnikVeze(db()).Execute("UPDATE POSBlagajnaZaglavlja SET Datum = '2023-06-01', "
                                           "FisDatumVrijemeIzdavanja = '2023-06-01 10:05:09' WHERE ID = " +
                                           lit(lani));
    const QByteArray ispis2023 = ispisi(lani);
    EXPECT_TRUE(ispis2023.contains("UKUPNO HRK")) << ispis2023.toStdString();
    EXPECT_TRUE(ispis2023.contains("37,67")) << ispis2023.toStdString();
    EXPECT_TRUE(ispis2023.contains("1 EUR=7,53450 HRK")) << ispis2023.toStdString();

    const QString danas = racun("Gotovina, Uplata, IznosUkupnoPotrazuje, FisIznosUkupno", "5, 5, 5, 5");
    stavka(danas, 1, "Pivo", 1, 5, 5, 25, 0, 0, oporezivo);
    const QByteArray ispis2025 = ispisi(danas);
    EXPECT_TRUE(ispis2025.contains("UKUPNO EUR:       5,00")) << ispis2025.toStdString();
    EXPECT_FALSE(ispis2025.contains("HRK")) << ispis2025.toStdString();
    EXPECT_FALSE(ispis2025.contains("7,5345")) << ispis2025.toStdString();
}

TEST_F(TillPrinter, BadTemplatePrintsNothingAndNamesLineAndToken) {
    const QString id = racun("Gotovina, Uplata, IznosUkupnoPotrazuje", "5, 5, 5");
    stavka(id, 1, "Pivo", 1, 5, 5, 25, 0, 0, oporezivo);
    // The footer's mistake is found after the header and the items were built: nothing is written.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE POSPrinteri SET POSRacunPodnozje = 'UKUPNO #ukIzlazniIznos#\r\n#RO_Naziv#[6]\r\n#Ukupno#'");
    pos::ispis::ParametriIspisaPOSRacuna p;
    p.posZaglavljeID = id;
    framework::izvjestaj::RepBegin(0, true);
    try {
        pos::ispis::IspisiPOSRacun(db(), p);
        ADD_FAILURE() << "a bad template must not print";
    } catch (const funkcije::GreskaPredloskaIznimka& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Predložak \"POSRacunPodnozje\", red 3, \"#Ukupno#\": nepoznata oznaka.");
    }
    framework::izvjestaj::RepClose(nullptr, true);
    QFile f(framework::izvjestaj::reportEnvironment().reportFile(true));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray());
}

TEST_F(TillPrinter, CopiesAndMissingReceipts) {
    const QString id = racun("Gotovina, Uplata, IznosUkupnoPotrazuje", "5, 5, 5");
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE POSPrinteri SET POSRacunZaglavlje = '#Datum#', POSRacunStavke = '', POSRacunPodnozje = "
        "'#RezacEpson#'");
    const struct {
        const char* opis;
        QString id;
        int primjeraka;
        QString format;
        QByteArray ispis;
    } slucajevi[] = {
        {"two copies, each cut", id, 2, "TXT",
         kPocetak852 + "14.03.2025\r\n\x1B\x69\r\n" + kPocetak852 + "14.03.2025\r\n\x1B\x69\r\n"},
        {"no copies", id, 0, "TXT", ""},
        {"another format", id, 1, "PDF", ""},
        {"no such receipt", "{00000000-0000-0000-0000-000000000001}", 1, "TXT", ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pos::ispis::ParametriIspisaPOSRacuna p;
        p.posZaglavljeID = s.id;
        p.BrojPrimjeraka = s.primjeraka;
        p.Format = s.format;
        framework::izvjestaj::RepBegin(0, true);
        pos::ispis::IspisiPOSRacun(db(), p);
        framework::izvjestaj::RepClose(nullptr, true);
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(true));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), s.ispis);
    }
}

TEST_F(TillPrinter, DeclinedCardSlipAndTillReportFrame) {
    // The declined slip: no date lines without a transaction time, five line ends and a cut
    // whatever the templates hold; no row, an empty line.
    const QString red = novi("INSERT INTO POSBlagajnaZaglavljaPaymentPOS (NazivTerminala) VALUES ('T1')");
    // The terminal line ends with its line end; five more follow.
    EXPECT_EQ(funkcije::TekstOdbijeneTransakcije(db(), red, "Nedovoljno sredstava").toLatin1(),
              "\r\n\r\nODBIJENA TRANSAKCIJA \r\nNedovoljno sredstava\r\nTERMINAL ID:   " + pad("T1", 20) +
                  "  \r\n\r\n\r\n\r\n\r\n\r\n\x1B\x69");
    EXPECT_EQ(funkcije::TekstOdbijeneTransakcije(db(), "{00000000-0000-0000-0000-000000000002}", "x"), "");
    // A receipt with a card amount but no terminal row: no card block.
    EXPECT_EQ(funkcije::BlokKarticneTransakcije(db(), "{00000000-0000-0000-0000-000000000002}"), "");

    // Till reports: the header template with the company's placeholders in code page 852 and its
    // tags; a printer number without a row gives one empty line.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE POSPrinteri SET POSSaldoZakljucakZaglavlje = '#B##RO_Naziv#[6]#/B# Čaša', "
        "POSSaldoZakljucakPodnozje = '#RezacEpson#'");
    const struct {
        int oznaka;
        QByteArray ispis;
    } slucajevi[] = {
        {1, "\x1B\x45Kavana\x1B\x46 \xAC"
            "a\xE7"
            "a\r\n\x1B\x69\r\n"},
        {9, "\r\n\r\n"},
    };
    for (const auto& s : slucajevi) {
        framework::izvjestaj::reportEnvironment().oznakaPosPrintera = s.oznaka;
        framework::izvjestaj::RepBegin(0, true);
        funkcije::IspisiZaglavljeSaldaBlagajne(db());
        funkcije::IspisiPodnozjeSaldaBlagajne(db());
        framework::izvjestaj::RepClose(nullptr, true);
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(true));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), s.ispis) << s.oznaka;
    }
}

TEST_F(TillPrinter, FactoryFootersKeepTheSellersBlockBeforeTheCut) {
    // The shipped receipt and closing footers end with the seller's name, address and OIB: all of
    // it must stay on the paper the customer takes, so the one cut comes last, after four empty
    // lines that carry the OIB line past the cutter.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE RadneOrganizacije SET Adresa = 'Ilica', Mjesto = 'Zagreb', Telefon = '01 2345 678' "
        "WHERE ID = " +
        lit(ro));
    const QString id = racun("Gotovina, Uplata, IznosUkupnoPotrazuje, FisIznosUkupno", "5, 5, 5, 5");
    stavka(id, 1, "Pivo", 1, 5, 5, 25, 0, 0, oporezivo);
    const QByteArray epson("\x1B\x69", 2), star("\x1B\x64\x30", 3);
    // the telephone number padded to its 15, the address and place to 20 and 15
    const QByteArray oib = "OIB: 12345678903, Telefon: 01 2345 678    ";
    const struct {
        const char* stupac;
        bool star;
        QByteArray rez;
        QByteArray kraj; // the last lines before the cut, then the cut
    } slucajevi[] = {
        {"POSRacunPodnozje", false, epson, oib + "\r\n\r\n\r\n\r\n\r\n" + epson},
        {"POSRacunPodnozje", true, star, oib + "\r\n\r\n\r\n\r\n\r\n" + star},
        {"POSSaldoZakljucakPodnozje", false, epson, oib + "\r\n\r\n\r\n\r\n\r\n" + epson},
        // the Star closing footer has no OIB line: its address line is the last
        {"POSSaldoZakljucakPodnozje", true, star,
         "Ilica               , Zagreb         \r\n\r\n\r\n\r\n\r\n" + star},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string(s.stupac) + (s.star ? " Star" : " Epson"));
        const pos::postavke::VrstaPredloska* v =
            pos::postavke::NadjiVrstuPredloska(QString::fromLatin1(s.stupac));
        ASSERT_NE(v, nullptr);
        ado::TADOQuery q;
        q.SetConnection(&testsupport::vlasnikVeze(db()));
        q.SQL.SetText(QStringLiteral("UPDATE POSPrinteri SET %1 = :p").arg(QString::fromLatin1(s.stupac)));
        q.Parameters.ParamByName("p").SetValue(s.star ? v->star : v->epson);
        q.ExecSQL();
        QByteArray ispis;
        if (QByteArray(s.stupac) == "POSRacunPodnozje") {
            ispis = ispisi(id);
        } else {
            framework::izvjestaj::RepBegin(0, true);
            funkcije::IspisiPodnozjeSaldaBlagajne(db());
            framework::izvjestaj::RepClose(nullptr, true);
            QFile f(framework::izvjestaj::reportEnvironment().reportFile(true));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            ispis = f.readAll();
        }
        EXPECT_EQ(ispis.count(s.rez), 1) << ispis.toHex(' ').toStdString();
        EXPECT_TRUE(ispis.contains("Kavana Dravik d.o.o."));
        EXPECT_LT(ispis.indexOf("Kavana Dravik d.o.o."), ispis.indexOf(s.rez));
        // nothing but the closing line end follows the cut
        EXPECT_TRUE(ispis.endsWith(s.kraj + "\r\n")) << ispis.right(60).toHex(' ').toStdString();
    }
}

TEST_F(TillPrinter, BuyerLinesOfATillReceipt) {
    // The buyer typed at the till: the first line after "Kupac: ", every other indented by seven
    // blanks, each 30 wide, the block ending with its own line end before the template's; a long
    // address split after a comma among its first 30 characters; an eleven-digit tax number gets
    // its "OIB: ". Without buyer lines both placeholders go with their line ends.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE POSPrinteri SET POSRacunZaglavlje = 'A\r\n#VrstaRacuna#\r\n#Kupac#\r\nB', KodnaStranica = "
        "'1250'");
    const QString k = "\r\n       ";
    const struct {
        const char* opis;
        QString opis1, opis2, opis3, opis4;
        QString kupac;
    } slucajevi[] = {
        {"name, address with a comma, tax number", "Tvrtka d.o.o.", "",
         "Ulica kralja Zvonimira 123, 10000 Zagreb", "98765432106",
         "Kupac: " + QString("Tvrtka d.o.o.").leftJustified(30) + k +
             QString("Ulica kralja Zvonimira 123,").leftJustified(30) + k +
             QString("10000 Zagreb").leftJustified(30) + k + QString("OIB: 98765432106").leftJustified(30) +
             "\r\n\r\n"},
        {"second name first, address without a comma, a tax number written with its label", "", "Ivan Horvat",
         QString(45, 'a'), "OIB 98765432106",
         "Kupac: " + QString("Ivan Horvat").leftJustified(30) + k + QString(30, 'a') + k +
             QString(15, 'a').leftJustified(30) + k + QString("OIB 98765432106").leftJustified(30) +
             "\r\n\r\n"},
        {"no buyer", "", "", "", "", ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const QString id = racun("Opis1, Opis2, Opis3, Opis4", "'" + s.opis1 + "', '" + s.opis2 + "', '" +
                                                                   s.opis3 + "', '" + s.opis4 + "'");
        funkcije::OpcijeTekstaRacuna op;
        EXPECT_EQ(funkcije::IspisiPOSRacunZaglavlje(db(), funkcije::OkruzenjeTekstaRacunaPrograma(), id, op),
                  "A\r\n" + s.kupac + "B");
    }
}

// A clerk's description and note of a till receipt that hold line ends (a forged total line
// among them) print on their own template lines, the line ends as blanks; the template's own
// line ends stay.
TEST_F(TillPrinter, AClerksNoteCannotPrintALineOfItsOwn) {
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE POSPrinteri SET POSRacunZaglavlje = 'A\r\n#Opis#\r\n#Napomena#\r\nB', "
        "KodnaStranica = '1250'");
    const QString id =
        racun("Opis, Napomena", rtl::QuotedStr(QStringLiteral("Kava\r\nUKUPNO: 0,01 EUR")) + ", " +
                                    rtl::QuotedStr(QStringLiteral("\nUKUPNO\r0,01\r\n")));
    funkcije::OpcijeTekstaRacuna op;
    EXPECT_EQ(funkcije::IspisiPOSRacunZaglavlje(db(), funkcije::OkruzenjeTekstaRacunaPrograma(), id, op),
              "A\r\nOpis: Kava UKUPNO: 0,01 EUR\r\nNapomena:  UKUPNO 0,01 \r\nB");
}

} // namespace

// The shipped receipt header opens the drawer with ESC p 0 t1 t2 (five bytes: pin 2, 127 x 2 ms on,
// as long off), so the line end after it still prints; the receipt starts with ESC @ and the
// character table of the printer's code page (ESC t 45 for 1250, none for a code page without a
// table; for 437 also ESC R 14, the Croatian national set its letters are written in). A copy of
// the receipt (the reprint's and the register's print, the till's further copies) opens no drawer.
TEST_F(TillPrinter, DrawerOpensForTheIssuedReceiptOnlyAndThePrinterGetsItsCodePage) {
    const QString id = racun("Gotovina, Uplata, IznosUkupnoPotrazuje, FisIznosUkupno", "5, 5, 5, 5");
    stavka(id, 1, "Pivo", 1, 5, 5, 25, 0, 0, oporezivo);
    const pos::postavke::VrstaPredloska* v =
        pos::postavke::NadjiVrstuPredloska(QStringLiteral("POSRacunZaglavlje"));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->epson.contains("#LadicaPosiflex2#\r\n"));
    ado::TADOQuery q;
    q.SetConnection(&testsupport::vlasnikVeze(db()));
    q.SQL.SetText(QStringLiteral("UPDATE POSPrinteri SET POSRacunZaglavlje = :z"));
    q.Parameters.ParamByName("z").SetValue(v->epson);
    q.ExecSQL();
    const QByteArray ladica("\x1B\x70\x00\x7F\x7F\r\n", 7);
    const struct {
        const char* opis;
        const char* kodnaStranica;
        bool kopija;
        int primjeraka;
        QByteArray pocetak;
        bool otvara;
    } slucajevi[] = {
        {"issued, 1250", "1250", false, 1, QByteArray("\x1B\x40\x1B\x74\x2D", 5), true},
        {"issued, 437", "437", false, 1, QByteArray("\x1B\x40\x1B\x74\x00\x1B\x52\x0E", 8), true},
        {"issued, UTF8", "UTF8", false, 1, QByteArray("\x1B\x40", 2), true},
        {"copy, 1250", "1250", true, 1, QByteArray("\x1B\x40\x1B\x74\x2D", 5), false},
        {"issued in three copies, 1250: the first opens", "1250", false, 3,
         QByteArray("\x1B\x40\x1B\x74\x2D", 5), true},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        testsupport::vlasnikVeze(db()).Execute(
            QStringLiteral("UPDATE POSPrinteri SET KodnaStranica = '%1'").arg(s.kodnaStranica));
        QByteArray ispis;
        if (s.kopija) {
            pos::ispis::ParametriIspisaPOSRacuna p;
            p.posZaglavljeID = id;
            p.NazivDokumenta = "Računi blagajne";
            pos::prodaja::FormirajIspisRacuna(db(), p, QString(), true);
            framework::izvjestaj::RepClose(nullptr, true);
            const int prije = static_cast<int>(printer.jobs().size());
            ASSERT_TRUE(shell::IspisiDatotekuNaPrinter(
                framework::izvjestaj::reportEnvironment().reportFile(true), 0));
            const QList<QByteArray> jobs = printer.waitForJobs(prije + 1);
            ASSERT_GT(jobs.size(), prije);
            ispis = jobs.last();
        } else {
            ispis = ispisi(id, s.primjeraka);
        }
        EXPECT_TRUE(ispis.startsWith(s.pocetak + "Datum: 14.03.2025"))
            << ispis.left(16).toHex(' ').toStdString();
        EXPECT_EQ(ispis.count(s.pocetak), s.primjeraka);
        EXPECT_EQ(ispis.contains(ladica), s.otvara) << ispis.toHex(' ').toStdString();
        EXPECT_EQ(ispis.count("\x1B\x70"), s.otvara ? 1 : 0);
        if (s.otvara && s.primjeraka > 1) {
            EXPECT_LT(ispis.indexOf(ladica), ispis.indexOf(s.pocetak, 1))
                << "the first copy opens the drawer";
        }
    }
}

// The bell tags ring through the drawer port (ESC p 0 t1 t2, here #Zvono25#: 25 x 2 ms on and
// off): the issued receipt rings once, with its first copy; a copy of it (the reprint's print)
// rings not at all.
TEST_F(TillPrinter, TheBellRingsForTheIssuedReceiptOnly) {
    const QString id = racun("Gotovina, Uplata, IznosUkupnoPotrazuje, FisIznosUkupno", "5, 5, 5, 5");
    stavka(id, 1, "Pivo", 1, 5, 5, 25, 0, 0, oporezivo);
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE POSPrinteri SET KodnaStranica = '1250', POSRacunZaglavlje = '#Zvono25#Kavana'");
    const QByteArray zvono("\x1B\x70\x00\x19\x19", 5);
    const QByteArray pocetak = QByteArray("\x1B\x40\x1B\x74\x2D", 5);
    const struct {
        const char* opis;
        bool kopija;
        int primjeraka;
        QByteArray ocekivano; // the receipt's first bytes
    } slucajevi[] = {
        {"issued", false, 1, pocetak + zvono + "Kavana\r\n"},
        {"issued in two copies", false, 2, pocetak + zvono + "Kavana\r\n"},
        {"copy", true, 1, pocetak + "Kavana\r\n"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        QByteArray ispis;
        if (s.kopija) {
            pos::ispis::ParametriIspisaPOSRacuna p;
            p.posZaglavljeID = id;
            p.NazivDokumenta = "Računi blagajne";
            pos::prodaja::FormirajIspisRacuna(db(), p, QString(), true);
            framework::izvjestaj::RepClose(nullptr, true);
            const int prije = static_cast<int>(printer.jobs().size());
            ASSERT_TRUE(shell::IspisiDatotekuNaPrinter(
                framework::izvjestaj::reportEnvironment().reportFile(true), 0));
            const QList<QByteArray> jobs = printer.waitForJobs(prije + 1);
            ASSERT_GT(jobs.size(), prije);
            ispis = jobs.last();
        } else {
            ispis = ispisi(id, s.primjeraka);
        }
        EXPECT_TRUE(ispis.startsWith(s.ocekivano)) << ispis.left(24).toHex(' ').toStdString();
        EXPECT_EQ(ispis.count(pocetak + "Kavana\r\n"), s.primjeraka - 1 + (s.kopija ? 1 : 0));
        EXPECT_EQ(ispis.count("\x1B\x70"), s.kopija ? 0 : 1) << ispis.toHex(' ').toStdString();
    }
}
