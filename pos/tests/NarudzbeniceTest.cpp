// Kitchen and bar slips of an open receipt from its working tables: the kitchen slip of each
// kitchen printer (unsent goods of that printer grouped by course and classifier, the goods for
// automatic production of the other printers under "DODATNO:"), the bar slip and the position's
// recapitulation. Expected texts written out by hand from the templates below.
#include "IsporuceniRedoviBlagajne.h"
#include "pos/ispis/NarudzbeniceKuhinjiISanku.h"

#include "BlagajnaTestOkolina.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/PomocniTekstovi.h"
#include "platform/rtl/CodePage.h"
#include "testsupport/SqlKratice.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds a small till database around one open receipt, prints its slips through the report writer
// and compares the written file with the expected text. The constructor registers entity, unit,
// till and printers, then creates the two working tables and fills them; the destructor drops
// them, so each test starts from the same six rows. Each test hands a slip call to ispis, which
// brackets it between opening and closing a report and returns the decoded file. The report
// environment is shared state: the constructor points it at this fixture's folder and connection
// before a slip can be printed.
struct Slips : ::testing::Test {
    // The folder lives as long as the fixture, and QTemporaryDir deletes it with its contents at
    // the end of each test.
    QTemporaryDir mapa;
    // Passed to every slip call; it carries the workstation's kitchen and bar printer numbers and
    // the entity.
    pos::ispis::OkruzenjeNarudzbenica o;

    Slips() {
        QDir().mkpath(mapa.filePath("izvjestaji"));
        auto& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "ana";
        env.connection = &db();
        // The entity, its unit, the till on the shipped receipts' kind and the printers with their
        // slips' templates as the administrator saves them in their registers.
        const QString ro = postest::subjektIzRegistra({{"Naziv", "Kavana"}});
        // The mark PP1 becomes the middle part of the printed receipt number 7-PP1-2.
        const QString pj =
            postest::jedinicaIzRegistra(ro, {{"Naziv", "Centar"}, {"FiskalnaOznakaPJ", "PP1"}});
        const QString dok = postest::racuniKrajnjePotrosnje(db());
        // Oznaka 1 and FiskalnaOznakaBlagajne 2 differ on purpose of the check: the printed number
        // ends in the fiscal mark 2, so a slip that took the till's Oznaka would give 7-PP1-1 and
        // fail.
        const QString blagajna =
            postest::spremiURegistarPOS("TfrmPOSBlagajne",
                                        {{"Naziv", "B"},
                                         {"Oznaka", 1},
                                         {"PoslovnaJedinicaID", postest::uViticama(pj)},
                                         {"DefDokumentFakturiranjaID", postest::uViticama(dok)},
                                         {"FiskalnaOznakaBlagajne", "2"}},
                                        ro);
        postest::ukloniPrintere();
        // The number in brackets is a field width: #Klasifikator#[10] prints "Jela" followed by
        // six spaces. An empty #stNapomena# still leaves its line, which is why the soup on this
        // printer's slip is followed by a blank one. #RezacEpson# expands to the bytes ESC i after
        // the total.
        const QString kuhinjaA = postest::spremiURegistarPOS(
            "TfrmPOSPrinteri",
            {{"Oznaka", 2},
             {"Naziv", "A"},
             {"NazivPrintera", "Kuhinja A"},
             {"KodnaStranica", "1250"},
             {"POSNarudzbenicaKuhinjiZaglavlje",
              "NARUDŽBENICA KUHINJI #Broj#\r\nStol: #Pozicija# #BrojNarudzbe#"},
             {"POSNarudzbenicaKuhinjiStavke",
              "#Slijed#\r\n#Klasifikator#[10]\r\n#Rbr# #Roba#[10] #IzlaznaKolicina#\r\n#stNapomena#"},
             {"POSNarudzbenicaKuhinjiPodnozje", "UKUPNO: #ukIzlazniIznos##RezacEpson#"}});
        // This item template has no course, classifier or note field, so the expected slip of
        // printer B has no such headings and no blank line after an item.
        const QString kuhinjaB = postest::spremiURegistarPOS(
            "TfrmPOSPrinteri", {{"Oznaka", 3},
                                {"Naziv", "B"},
                                {"NazivPrintera", "Kuhinja B"},
                                {"KodnaStranica", "1250"},
                                {"POSNarudzbenicaKuhinjiZaglavlje", "KUHINJA B"},
                                {"POSNarudzbenicaKuhinjiStavke", "#Rbr# #Roba#[10] #IzlaznaKolicina#"},
                                {"POSNarudzbenicaKuhinjiPodnozje", "UKUPNO: #ukIzlazniIznos#"}});
        postest::spremiURegistarPOS(
            "TfrmPOSPrinteri",
            {{"Oznaka", 4},
             {"Naziv", "Šank"},
             {"KodnaStranica", "1250"},
             {"POSNarudzbenicaSankuZaglavlje", "NARUDŽBENICA ŠANKU #Broj#"},
             {"POSNarudzbenicaSankuStavke", "#Rbr# #Roba#[10] #IzlaznaKolicina#\r\n#stNapomena#"},
             {"POSNarudzbenicaSankuPodnozje", "UKUPNO: #ukIzlazniIznos#"}});
        // These numbers must match the Oznaka of printers registered above. Printer 2 also serves
        // as the fallback when a kitchen slip is asked for under an unknown name; the bar call
        // takes no printer name, so its templates come from printer 4.
        o.OznakaPosPrinteraKuhinje = 2;
        o.OznakaPosPrinteraSanka = 4;
        o.RadnaOrganizacijaID = ro;
        const QString jela =
            novi("INSERT INTO FakturiranjeKlasifikatori (Naziv, Oznaka) VALUES ('Jela', '01')");
        // Goods not meant for the kitchen get NULL as classifier, and an empty printer ID becomes
        // NULL. The call of arg with two strings fills %3 and %4 together, so the arguments must
        // stay in the order of the placeholders.
        auto roba = [&](const char* naziv, int kuhinja, const QString& printer, int automatski) {
            return novi(
                QString("INSERT INTO FakturiranjeRoba (Naziv, NarudzbaProizvodnji, KlasifikatorID, "
                        "POSPrinterNarudzbeKuhinjiID, ProizvodnjaAutomatskoZaduzenjeSklRepro) VALUES ('%1', "
                        "%2, %3, %4, %5)")
                    .arg(naziv)
                    .arg(kuhinja)
                    .arg(kuhinja ? lit(jela) : "NULL", printer.isEmpty() ? "NULL" : lit(printer))
                    .arg(automatski));
        };
        // The two goods differ in the last argument. Goulash (0) belongs to printer A alone, while
        // the soup (1) is printed by A as an ordinary item and again under "DODATNO:" on the slip
        // of B and on the HTML kitchen page.
        const QString gulas = roba("Gulaš", 1, kuhinjaA, 0), juha = roba("Juha", 1, kuhinjaA, 1);
        // Written without the classifier and the automatic production column, so both take the
        // table's defaults; the slip of printer A must not show the pizza as an addition.
        const QString pizza = novi("INSERT INTO FakturiranjeRoba (Naziv, NarudzbaProizvodnji, "
                                   "POSPrinterNarudzbeKuhinjiID) VALUES ('Pizza', 1, " +
                                   lit(kuhinjaB) + ")");
        // Zero for the kitchen sends the beer to the bar slip.
        const QString pivo = roba("Pivo", 0, "", 0);
        // The names are unquoted, so PostgreSQL stores them in lower case; that is what lets a
        // slip find the same tables under either spelling. The slip calls pass just the header
        // table's name, so the items' table has to keep the same stem with "Stavke" in place of
        // "Zaglavlja".
        testsupport::vlasnikVeze(db()).Execute(
            "CREATE TABLE TestRacunZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Broj integer, "
            "Pozicija integer, DokumentFakturiranjaID uuid, FakturiraID uuid, PoslovnaJedinicaID uuid, "
            "PosBlagajnaBlagajnaID uuid)");
        testsupport::vlasnikVeze(db()).Execute(
            "CREATE TABLE TestRacunStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), RobaID uuid, "
            "Pozicija integer, NarudzbaKuhinji smallint, IzlaznaKolicina numeric(19,4), IzlazniIznos "
            "numeric(19,4), Napomena citext, Slijed integer, RedniBroj integer)");
        // FakturiraID is left NULL, which is why the HTML pages expect nothing after
        // "Fakturirao:". Number 7 and position 5 reappear in every expected header that prints
        // them.
        db().Execute(
            "INSERT INTO TestRacunZaglavlja (Broj, Pozicija, DokumentFakturiranjaID, PoslovnaJedinicaID, "
            "PosBlagajnaBlagajnaID) VALUES (7, 5, " +
            lit(dok) + ", " + lit(pj) + ", " + lit(blagajna) + ")");
        // The first two goulash rows share note and course, so they merge into one item of 2 + 1 =
        // 3. The last one is already sent: it stays off the kitchen slip but counts in the
        // recapitulation, 2 + 1 + 5 = 8.
        const struct {
            QString roba;
            double kolicina, iznos;
            const char* napomena;
            // poslano is written to NarudzbaKuhinji, where 1 marks a row already sent to the
            // kitchen.
            int slijed, poslano;
        } stavke[] = {
            {gulas, 2, 20, "bez luka", 1, 0}, {gulas, 1, 10, "bez luka", 1, 0}, {juha, 1, 4, "", 1, 0},
            {pizza, 1, 8, "", 2, 0},          {pivo, 2, 6, "", 0, 0},           {gulas, 5, 50, "", 1, 1},
        };
        // Numbers the rows 1 to 6; HtmlPages continues with 7 and 8.
        int rbr = 0;
        // The values are pasted into the statement one after another, so a note added to the list
        // must contain neither an apostrophe nor a placeholder such as %6.
        for (const auto& s : stavke)
            db().Execute(
                QString("INSERT INTO TestRacunStavke (RobaID, Pozicija, NarudzbaKuhinji, IzlaznaKolicina, "
                        "IzlazniIznos, Napomena, Slijed, RedniBroj) VALUES (%1, 5, %2, %3, %4, '%5', %6, %7)")
                    .arg(lit(s.roba))
                    .arg(s.poslano)
                    .arg(s.kolicina)
                    .arg(s.iznos)
                    .arg(s.napomena)
                    .arg(s.slijed)
                    .arg(++rbr));
    }
    // These are ordinary tables, not temporary ones, so without the drop the CREATE TABLE of the
    // next test would fail.
    ~Slips() override {
        testsupport::vlasnikVeze(db()).Execute("DROP TABLE TestRacunZaglavlja; DROP TABLE TestRacunStavke");
    }

    // The flag tekst chooses between the text slip and the HTML page and must agree with the last
    // argument of the slip call inside f. The file is read after RepClose and without text mode,
    // so the expected strings can check each CR LF. A file that can't be opened is reported here
    // and yields an empty string, so the caller's comparison fails as well.
    QString ispis(const std::function<void()>& f, bool tekst = true) {
        framework::izvjestaj::RepBegin(0, tekst);
        f();
        framework::izvjestaj::RepClose(nullptr, tekst);
        QFile file(framework::izvjestaj::reportEnvironment().reportFile(tekst));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return rtl::fromWindows1250(file.readAll());
    }
};

TEST_F(Slips, KitchenBarAndRecapitulation) {
    // Every slip starts with the printer's reset and its code page 1250 (ESC @, ESC t 45).
    const QString pocetak = QStringLiteral("\x1B@\x1Bt-");
    // The header of printer A with its fields filled in, shared by the ordinary slip and by the
    // case of the unknown printer name.
    const QString zaglavlje = pocetak + "NARUDŽBENICA KUHINJI 7-PP1-2          \r\nStol: 5   \r\n";
    const struct {
        const char* opis;
        std::function<void()> poziv;
        QString ocekivano;
    } slucajevi[] = {
        {"kitchen A: the two goulash rows summed under course and classifier headings",
         [&] {
             // The total is 20 + 10 + 4 = 34,00; the sent goulash row adds neither its quantity 5
             // nor its amount 50.
             pos::ispis::IspisiPOSNarudzbenicaKuhinji(db(), o, "TestRacunZaglavlja", "Kuhinja A", 5, true);
         },
         zaglavlje + "Slijed: 1  \r\nJela      \r\n------------------\r\n  1 Gulaš           3,000\r\nOpis: "
                     "bez luka\r\n"
                     "  2 Juha            1,000\r\n\r\n"
                     "UKUPNO:      34,00\x1B\x69\r\n\r\n"},
        {"kitchen B: its pizza, and the soup for automatic production under DODATNO",
         [&] {
             // Position -1 still finds the pizza, whose row is at position 5. The total of 8,00 is
             // the pizza's alone: the soup listed as an addition does not bring in its 4.
             pos::ispis::IspisiPOSNarudzbenicaKuhinji(db(), o, "TestRacunZaglavlja", "Kuhinja B", -1, true);
         },
         pocetak +
             "KUHINJA B\r\n  1 Pizza           1,000\r\nDODATNO:\r\nJuha\r\n        1,000\r\nUKUPNO:       "
             "8,00\r\n\r\n"},
        {"bar: the goods that are not the kitchen's",
         [&] { pos::ispis::IspisiPOSNarudzbenicaSanku(db(), o, "TestRacunZaglavlja", 5, false, true); },
         pocetak + "NARUDŽBENICA ŠANKU 7-PP1-2          \r\n  1 Pivo            2,000\r\n\r\nUKUPNO:       "
                   "6,00\r\n\r\n"},
        {"recapitulation: everything of the position, sent or not, without total",
         [&] { pos::ispis::IspisiPOSNarudzbenicaSanku(db(), o, "TestRacunZaglavlja", 5, true, true); },
         pocetak + "REKAPITULACIJA POZICIJE 7-PP1-2          \r\n  1 Gulaš           8,000\r\n\r\n"
                   "  2 Juha            1,000\r\n\r\n  3 Pivo            2,000\r\n\r\n  4 Pizza           "
                   "1,000\r\n\r\n"
                   "UKUPNO: \r\n\r\n"},
        {"a printer name that names no printer: the workstation's kitchen printer, no items, the header "
         "alone",
         [&] {
             // The fallback lends its header template but not its goods: neither goulash nor soup
             // appears, and the footer with the total is left out too.
             pos::ispis::IspisiPOSNarudzbenicaKuhinji(db(), o, "TestRacunZaglavlja", "Nepoznat", 5, true);
         },
         zaglavlje},
    };
    // The cases run one after another on the same rows, so they rely on printing a slip not
    // marking its items as sent.
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        EXPECT_EQ(ispis(s.poziv), s.ocekivano);
    }
    // A table name that is not a plain header table's never reaches the SQL.
    EXPECT_THROW(
        pos::ispis::IspisiPOSNarudzbenicaSanku(db(), o, "TestRacunZaglavlja; DROP TABLE x", 5, false, true),
        std::invalid_argument);
}

// A receipt resumed after a restart names its tables as the catalogue lists them, in lower case:
// its slips are the same as under the name the screen made.
TEST_F(Slips, TablesNamedInLowerCase) {
    const QString kuhinja = ispis([&] {
        pos::ispis::IspisiPOSNarudzbenicaKuhinji(db(), o, "TestRacunZaglavlja", "Kuhinja A", 5, true);
    });
    // Without this check two slips holding a header alone would compare equal and the test would
    // prove nothing.
    ASSERT_TRUE(kuhinja.contains("Gulaš"));
    // The second print must find the same unsent rows as the first, so this also fails if printing
    // changes the items.
    EXPECT_EQ(ispis([&] {
                  pos::ispis::IspisiPOSNarudzbenicaKuhinji(db(), o, "testracunzaglavlja", "Kuhinja A", 5,
                                                           true);
              }),
              kuhinja);
    const QString sank =
        ispis([&] { pos::ispis::IspisiPOSNarudzbenicaSanku(db(), o, "TestRacunZaglavlja", 5, false, true); });
    // Guards the comparison below in the same way: the beer has to be on the slip.
    ASSERT_TRUE(sank.contains("Pivo"));
    EXPECT_EQ(
        ispis([&] { pos::ispis::IspisiPOSNarudzbenicaSanku(db(), o, "testracunzaglavlja", 5, false, true); }),
        sank);
}

// The HTML pages: the kitchen page of the goods without a kitchen printer (grouped by course and
// classifier, a goods item without classifier, notes on, the soup for automatic production of
// printer A under DODATNO) and the bar page; every value escaped, the note's line break as <br>.
TEST_F(Slips, HtmlPages) {
    // The ampersand in Naziv2 is there for the escaping check; the page must show it as &amp;.
    ASSERT_TRUE(postest::izmijeniSubjektURegistru(o.RadnaOrganizacijaID, {{"Naziv1", "Kavana d.o.o."},
                                                                          {"Naziv2", "Zrno & šalica"},
                                                                          {"Adresa", "Ilica 1"},
                                                                          {"Mjesto", "Zagreb"},
                                                                          {"PorezniBroj", "12345678903"}}));
    // The euro period of the home currency: the shipped one.
    postest::domacaValuta(db());
    ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Naziv", "B",
                                              {{"IspisNapomeneNaNarudzbu", 1}}, o.RadnaOrganizacijaID));
    // LIMIT 1 keeps the subquery to a single row even if the register holds more than one
    // classifier named Jela. No printer is set, which puts the salad on the HTML kitchen page.
    const QString salata =
        novi("INSERT INTO FakturiranjeRoba (Naziv, NarudzbaProizvodnji, KlasifikatorID) VALUES ('Salata', 1, "
             "(SELECT ID FROM FakturiranjeKlasifikatori WHERE Naziv = 'Jela' LIMIT 1))");
    // With no classifier this item has to come out under the heading "BEZ KLASIFIKATORA".
    const QString palacinke =
        novi("INSERT INTO FakturiranjeRoba (Naziv, NarudzbaProizvodnji) VALUES ('Palačinke', 1)");
    // The pancakes of course 2 are inserted before the salad of course 1, yet the page lists the
    // salad first, so the order must come from the course and not from the row number. The note
    // carries a real CR LF and angle brackets to exercise both conversions.
    db().Execute(
        "INSERT INTO TestRacunStavke (RobaID, Pozicija, NarudzbaKuhinji, IzlaznaKolicina, IzlazniIznos, "
        "Napomena, Slijed, RedniBroj) VALUES (" +
        lit(palacinke) + ", 5, 0, 2, 12, 's čokoladom\r\n<vruće>', 2, 7), (" + lit(salata) +
        ", 5, 0, 1, 5, '', 1, 8)");

    // Builds the part both pages begin with. DATUM stands where the print time goes and is matched
    // by the replacement in the loop below. The logo script is taken from the function that
    // produces it, so its own text is not checked here.
    const auto glava = [](const QString& naslov) {
        return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
               "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
               "<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">\r\n<title>" +
               naslov + "</title>\r\n<script type=\"text/javascript\">\r\n" +
               funkcije::FormirajSkriptuZaLogotip("", "") +
               "\r\n</script>\r\n</head>\r\n<body onload=\"resizeAllLogo()\">\r\n"
               "<div style=\"font: 4mm Arial; font-weight: bold;\">Kavana</div>\r\n"
               "<div style=\"font: 3mm Arial; font-weight: bold;\">Kavana d.o.o.</div>\r\n"
               "<div style=\"font: 3mm Arial; font-weight: bold;\">Zrno &amp; šalica</div>\r\n"
               "<div style=\"font: 3mm Arial;\">Ilica 1, Zagreb</div>\r\n"
               "<div style=\"font: 3mm Arial;\">OIB: 12345678903</div>\r\n<div>&nbsp;</div>\r\n"
               "<div style=\"font: 3mm Arial;\">Datum: DATUM</div>\r\n";
    };
    const QString racun = "<div style=\"font: 3mm Arial;\">Račun br.: 7-PP1-2</div>\r\n"
                          "<div style=\"font: 3mm Arial;\">Fakturirao: </div>\r\n<div>&nbsp;</div>\r\n";
    // arg returns a new string and leaves the pattern as it is, so one pattern serves for the
    // course, classifier and addition headings.
    const QString naslovPreko =
        "<tr><td colspan=\"2\" class=\"okvirB\" style=\"font: 3mm Arial; font-weight: "
        "bold;\">%1</td></tr>\r\n";
    const QString stavka = "<tr><td style=\"font: 4mm Arial; font-weight: bold; text-align: left;\">%1</td>"
                           "<td style=\"font: 4mm Arial; text-align: right;\">%2</td></tr>\r\n";
    const QString kraj = "</table>\r\n</body>\r\n</html>\r\n";
    // Goulash and pizza are missing because each has a kitchen printer and neither is for
    // automatic production. The empty printer name in the call selects goods without a printer,
    // unlike an unknown name, which falls back to printer 2.
    const QString kuhinja =
        glava("NARUDŽBENICA KUHINJI") + "<div style=\"font: 3mm Arial;\">Valuta: EUR</div>\r\n" + racun +
        "<div style=\"font: 4mm Arial; font-weight: bold;\">NARUDŽBENICA KUHINJI</div>\r\n"
        "<div style=\"font: 4mm Arial; font-weight: bold;\">(pozicija-stol: 5)</div>\r\n<div>&nbsp;</div>\r\n"
        "<table style=\"width: 100%\">\r\n" +
        naslovPreko.arg("SLIJED 1") + naslovPreko.arg("Jela") + stavka.arg("Salata", "1,000") +
        naslovPreko.arg("SLIJED 2") + naslovPreko.arg("BEZ KLASIFIKATORA") +
        stavka.arg("Palačinke", "2,000") +
        "<tr><td colspan=\"2\" style=\"font: 4mm Arial; font-weight: bold;\">s čokoladom<br>&lt;vruće&gt;"
        "</td></tr>\r\n" +
        naslovPreko.arg("DODATNO:") + stavka.arg("Juha", "1,000") + kraj + "\r\n";
    // The beer was registered without mark or unit of measure, so those two cells stay empty.
    // Unlike the kitchen page, this one has no currency line and numbers its rows.
    const QString sank =
        glava("NARUDŽBENICA ŠANKU") + racun +
        "<div style=\"font: 3mm Arial; font-weight: bold;\">NARUDŽBENICA ŠANKU</div>\r\n"
        "<div style=\"font: 3mm Arial; font-weight: bold;\">(pozicija: 5)</div>\r\n"
        "<table style=\"width: 100%\">\r\n<tr><th class=\"okvirB\" style=\"font-weight: bold; text-align: "
        "right;\">Rbr.</th><th class=\"okvirB\" style=\"font-weight: bold;\">Oznaka</th><th class=\"okvirB\" "
        "style=\"font-weight: bold;\">Roba</th><th class=\"okvirB\" style=\"font-weight: bold;\">Mjera</th>"
        "<th class=\"okvirB\" style=\"font-weight: bold; text-align: right;\">Količina</th></tr>\r\n"
        "<tr><td style=\"text-align: right;\">1.</td><td></td><td>Pivo</td><td></td>"
        "<td style=\"text-align: right;\">2,000</td></tr>\r\n" +
        kraj;
    const struct {
        const char* opis;
        std::function<void()> poziv;
        QString ocekivano;
    } slucajevi[] = {
        {"kitchen page",
         [&] { pos::ispis::IspisiPOSNarudzbenicaKuhinji(db(), o, "TestRacunZaglavlja", "", 5, false); },
         kuhinja},
        {"bar page",
         [&] { pos::ispis::IspisiPOSNarudzbenicaSanku(db(), o, "TestRacunZaglavlja", 5, false, false); },
         sank},
    };
    // The closing "<" makes sure nothing follows the seconds; since the match consumes it, the
    // replacement has to put it back.
    static const QRegularExpression datum(R"(Datum: \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d<)");
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        QString html = ispis(s.poziv, false);
        // Counted before the replacement, which changes html in place. This requires exactly one
        // time in the form dd.mm.yyyy hh:mm:ss, so a missing or differently written date fails
        // here.
        EXPECT_EQ(html.count(datum), 1);
        EXPECT_EQ(html.replace(datum, "Datum: DATUM<").toStdString(), s.ocekivano.toStdString());
    }
}

} // namespace
