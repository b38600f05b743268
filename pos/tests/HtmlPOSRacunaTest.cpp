// The till document as an HTML page: a small receipt (bread at 5 %, beer at 25 % with 10 % off,
// a buyer whose name needs escaping, cash payment, no protective code) in the receipt layout
// compared line by line with the page written out by hand, and the A4 layout's totals.
#include "pos/ispis/HtmlPOSRacuna.h"

#include "BlagajnaTestOkolina.h"
#include "admin/tests/OpcePostavke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "pos/ispis/IspisPOSRacuna.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

struct TillHtml : ::testing::Test {
    QTemporaryDir mapa;
    QString ro, pj, dokument, blagajna, namjena, partner;

    TillHtml() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        QDir().mkpath(mapa.filePath("izvjestaji"));
        ro = noviAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, Adresa, Mjesto, USustavuPDVa) VALUES "
            "('Kavana Dravik d.o.o.', '12345678903', 'Ilica 1', 'Zagreb', 1)");
        pj = novi("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID, FiskalnaOznakaPJ) "
                  "VALUES ('Centar', " +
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
                                                    {"DefDokumentFakturiranjaID", dokument},
                                                    {"POSRacunIspisiKaoHTML", 1}},
                                                   ro);
        namjena = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                       "('Porez u cijeni', 1, 1)");
        // The partner's second name only keeps the rows of the tests apart.
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Obrt <Mali> & sin', '" +
                       QUuid::createUuid().toString(QUuid::WithoutBraces) + "')");
        EXPECT_EQ(testsupport::opcePostavke({{"DatumPocetkaIspisaFiskalnogQrKoda", QDate()}}), "");
        const QString euro = postest::domacaValuta(db());
        auto& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "ana";
        env.connection = &db();
    }
    ~TillHtml() override { framework::izvjestaj::reportEnvironment().ispisNaPosKaoHTML = false; }

    QString racun() {
        const QString id = novi(
            "INSERT INTO POSBlagajnaZaglavlja (Broj, Datum, FisDatumVrijemeIzdavanja, RadnaOrganizacijaID, "
            "PoslovnaJedinicaID, DokumentFakturiranjaID, PosBlagajnaBlagajnaID, PoslovniPartnerID, Opis1, "
            "Opis4, "
            "Gotovina) VALUES (15, '2025-03-14', '2025-03-14 10:05:09', " +
            lit(ro) + ", " + lit(pj) + ", " + lit(dokument) + ", " + lit(blagajna) + ", " + lit(partner) +
            ", 'Obrt <Mali> & sin', '12345678903', 11)");
        stavka(id, 1, "Kruh", 2, 1, 2, 5, 0, 0);
        stavka(id, 2, "Pivo", 2, 5, 9, 25, 10, 1);
        return id;
    }
    void stavka(const QString& z, int rbr, const char* naziv, double kolicina, double cijena, double iznos,
                double pdv, double rabatPosto, double rabatIznos) {
        db().Execute(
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
    pos::ispis::ParametriHtmlPOSRacuna parametri(const QString& id, bool naPos) {
        pos::ispis::ParametriHtmlPOSRacuna p;
        p.posZaglavljeID = id;
        p.NazivDokumenta = "Računi blagajne";
        p.Valuta = "EUR";
        p.IspisNaPos = naPos;
        p.PutanjaPrograma = mapa.path() + "/";
        return p;
    }
};

// Amounts by hand: bread 2 x 1,00 = 2,00 at 5 %: base 2 / 1,05 = 1,90, VAT 0,10; beer 2 x 5,00
// less 10 % = 9,00 at 25 %: base 7,20, VAT 1,80, the discounted price 4,50 and the discount per
// piece 0,50; total 11,00, paid in cash. Numbers right-aligned as N says.
#define N "style=\"text-align: right; vertical-align: top; white-space: nowrap;\""
const char* const kStranica[] = {
    "<div>",
    "<div>",
    "<div>",
    "</div>",
    "<div style=\"font: 4mm Arial; font-weight: bold;\">Centar</div>",
    "<div style=\"font: 3.5mm Arial; font-weight: bold;\">Kavana Dravik d.o.o.</div>",
    "<div style=\"font: 3mm Arial; font-weight: bold; white-space: nowrap;\">Ilica 1, Zagreb</div>",
    "<div style=\"font: 3mm Arial; font-weight: bold; white-space: nowrap;\">OIB: 12345678903</div>",
    "<div>&nbsp;</div>",
    "<div style=\"font: 4mm Tahoma; font-weight: bold;\">RN br.: 15-PP1-2</div>",
    "<div style=\"padding: 0mm;\">",
    "<div>&nbsp;</div>",
    "<table cellpadding=\"0\" cellspacing=\"0\">",
    "<tr><td><b>Datum:</b></td><td><b>14.03.2025 u 10:05:09</b></td></tr>",
    "</table>",
    "</div>",
    "<div>&nbsp;</div>",
    "<table cellpadding=\"0\" cellspacing=\"0\">",
    "<tr><td><b>Kupac:</b></td></tr>",
    "<tr><td><b>Obrt &lt;Mali&gt; &amp; sin</b></td></tr>",
    "<tr><td><b>OIB: 12345678903</b></td></tr>",
    "<tr><td>&nbsp;</td></tr>",
    "</table>",
    "</div>",
    "<div>",
    "<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">",
    "<thead style=\"display: table-header-group\">",
    "<tr><th colspan=\"5\" style=\"text-align: left;\">Naziv robe / usluge</th></tr>",
    "<tr><th class=\"okvirB\" style=\"text-align: right;\">PDV %</th><th class=\"okvirB\" "
    "style=\"text-align: right;\">JM</th><th class=\"okvirB\" style=\"text-align: right;\">Količina</th><th "
    "class=\"okvirB\" style=\"text-align: right;\">Cijena</th><th class=\"okvirB\" style=\"text-align: "
    "right;\">Ukupno</th></tr>",
    "</thead>",
    "<tr><td colspan=\"4\" style=\"font-size: 130%; \"><b>Kruh</b></td></tr>",
    "<tr><td " N "><b>5 %</b></td><td " N "><b></b></td><td " N "><b>2,000</b></td><td " N
    "><b>1,00</b></td><td " N "><b>2,00</b></td></tr>",
    "<tr><td colspan=\"4\" style=\"font-size: 130%; \"><b>Pivo</b></td></tr>",
    "<tr><td " N "><b>25 %</b></td><td " N "><b></b></td><td " N "><b>2,000</b></td><td " N
    "><b>4,50</b></td><td " N "><b>9,00</b></td></tr>",
    "<tr><td colspan=\"4\" style=\"text-align: center;\"><b>Cijena: 5,00 Popust: 10%: "
    "0,50</b></td><td></td></tr>",
    "<tr><td class=\"sum\" style=\"text-align: left;\" colspan=\"5\">&nbsp;</td></tr>",
    "</table>",
    "<table cellpadding=\"0\" cellspacing=\"0\">",
    "<tr><td colspan=\"3\">",
    "<table style=\"width: 100%; margin: 0mm; padding: 0mm; border-collapse: collapse; border-spacing: "
    "0mm;\"><tr><td colspan=\"2\" style=\"font-size: 170%; text-align: right; white-space: nowrap; margin: "
    "0px; padding: 0px;\"><b>UKUPNO</b></td><td style=\"font-size: 170%; text-align: right; white-space: "
    "nowrap; margin: 0px; padding: 0px;\"><b>EUR:&nbsp;&nbsp;&nbsp;11,00</b></td></tr></table>",
    "</td></tr>",
    "</table>",
    "<div>&nbsp;</div>",
    "<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%;\">",
    "<tr><td style=\"text-align: left;\"><b>POREZ</b></td><td " N "><b>Osnovica</b></td><td " N
    "><b>PDV</b></td><td " N "><b>Ukupno</b></td></tr>",
    "<tr><td style=\"text-align: left;\"><b>PDV 5%:</b></td><td " N "><b>1,90</b></td><td " N
    "><b>0,10</b></td><td " N "><b>2,00</b></td></tr>",
    "<tr><td style=\"text-align: left;\"><b>PDV 25%:</b></td><td " N "><b>7,20</b></td><td " N
    "><b>1,80</b></td><td " N "><b>9,00</b></td></tr>",
    "</table>",
    "<div>&nbsp;</div>",
    "<div><b>Datum knjiženja: </b>14.03.2025</div>",
    "<div><b>Operater: </b></div>",
    "<div>&nbsp;</div>",
    "<div style=\"font-size: 130%; text-align: left; white-space: nowrap;\"><b>OVO NIJE FISKALIZIRANI "
    "RAČUN</b></div>",
    "<div>&nbsp;</div>",
    "<table style=\"width: 100%\">",
    "<tr><td><b>Gotovina:</b></td><td " N "><b>11,00 €</b></td></tr>",
    "</table>",
    "<div>&nbsp;</div>",
    "</div>",
    "<div style=\"font-weight: bold; text-align: center;\">Hvala na povjerenju i dođite nam opet!</div>",
    "<div style=\"font-weight: bold; text-align: center;\">Dravik WELMO software by Dravik</div>",
    "</div>",
};
#undef N

TEST_F(TillHtml, ReceiptLayoutPage) {
    const pos::ispis::HtmlPOSRacuna r = pos::ispis::FormirajHtmlPOSRacuna(db(), parametri(racun(), true));
    ASSERT_TRUE(r.postoji);
    const QStringList linije = r.html.split("\r\n");
    ASSERT_EQ(linije.size(), static_cast<int>(std::size(kStranica))) << r.html.toStdString();
    for (int i = 0; i < linije.size(); ++i)
        EXPECT_EQ(linije[i].toStdString(), kStranica[i]) << "line " << i + 1;
}

// The A4 layout of the same receipt: the head is 85 mm high with a buyer, the beer's line shows
// the unit price with four decimals, the gross 10,00, the discount 10 % and 1,00 and the total
// 9,00, and the sum row adds the gross (12,00), the discounts (1,00) and the totals (11,00).
TEST_F(TillHtml, A4LayoutLinesAndSumRow) {
    const QString html = pos::ispis::FormirajHtmlPOSRacuna(db(), parametri(racun(), false)).html;
    const QString n = "<td style=\"text-align: right; vertical-align: top; white-space: nowrap;\">";
    EXPECT_TRUE(html.contains("<div style=\"position: relative; height: 85mm\">"));
    EXPECT_TRUE(html.contains(n + "25 %</td>" + n + "2,000</td>" + n + "5,0000</td>" + n + "10,00</td>" + n +
                              "10 %</td>" + n + "1,00</td>" + n + "9,00</td></tr>"))
        << html.toStdString();
    EXPECT_TRUE(
        html.contains("<td class=\"sum\" colspan=\"6\" style=\"text-align: left;\">UKUPNO:</td><td "
                      "class=\"sum\" style=\"text-align: right; vertical-align: top; white-space: "
                      "nowrap;\">12,00</td><td class=\"sum\"> &nbsp; </td><td class=\"sum\" "
                      "style=\"text-align: right; vertical-align: top; white-space: nowrap;\">1,00</td>"
                      "<td class=\"sum\" style=\"text-align: right; vertical-align: top; white-space: "
                      "nowrap;\">11,00</td></tr>"))
        << html.toStdString();
    // The receipt layout needs the till to print HTML as well.
    ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(blagajna, {{"POSRacunIspisiKaoHTML", 0}}, ro));
    EXPECT_TRUE(
        pos::ispis::FormirajHtmlPOSRacuna(db(), parametri(racun(), true)).html.contains("height: 85mm"));
}

// The closing blocks: amounts also in kuna while kuna is shown beside the euro (7,5345 kn for
// 1 EUR: 11,00 EUR = 82,88 kn; bread 1,00 = 7,53 and 2,00 = 15,07; beer 4,50 = 33,91 and
// 9,00 = 67,81), the till's QR code and the money-return calculator under the fiscal codes, the
// bottom logo of a cash receipt, and the A4 page's signatures.
TEST_F(TillHtml, DisplayCurrencyQrCodesBottomLogoAndSignatures) {
    // The shipped kuna shown beside the euro's rate, as the administrator sets the rate; the
    // shipped display (through 2023) given back after the test.
    const QString kuna = postest::sifra(db(), "Valute", "TroslovnaOznaka = 'HRK'");
    const QString tecajEura =
        "UPDATE ValuteTecajevi SET IskazivanjeCijenaUDrugojValuti = 1, ValutaIskazaID = " + lit(kuna) +
        ", IskazOdDatuma = '2023-01-01', IskazDoDatuma = '%1', OperatorPretvaranja = "
        "'*', TecajValute = 7.5345 WHERE ValutaID = (SELECT ID FROM Valute WHERE TroslovnaOznaka = "
        "'EUR' ORDER BY ID LIMIT 1)";
    testsupport::vlasnikVeze(db()).Execute(tecajEura.arg("2099-12-31"));
    const auto vratiTecaj =
        qScopeGuard([&] { testsupport::vlasnikVeze(db()).Execute(tecajEura.arg("2023-12-31")); });
    // A kind of its own name, so that its settings are the ones read.
    const QString naziv = "Računi blagajne " + QUuid::createUuid().toString(QUuid::WithoutBraces);
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeDokumenti SET IspisStavkeValutaKonverzija = 1, Naziv = '" + naziv +
        "' WHERE ID = " + lit(dokument));
    // The footer's QR codes as the administrator types them into the tills' register.
    ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(
        blagajna,
        {{"QrCodePodnozjePosRnData", "https://kavana.hr/jelovnik"},
         {"QrCodePodnozjePosRnTekst", "Jelovnik"},
         {"IspisQrCodeKalkulatorPovrataNovca", 1},
         {"QrCodePodnozjePosKalkulatorRnData", "https://kavana.hr/povrat"},
         {"QrCodePodnozjePosKalkulatorRnTekst", "Povrat novca"}},
        ro));
    QDir().mkpath(mapa.filePath("Logo"));
    QFile logo(mapa.filePath("Logo/dno.bmp"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("BM");
    logo.close();
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE RadneOrganizacije SET LogoDnoPOS = 'dno.bmp', FakturiranjePotpisLijevo = 'Fakturirao', "
        "FakturiranjePotpisDesno = 'Primio' WHERE ID = " +
        lit(ro));
    const QString id = racun();
    const auto vlastiti = [&](bool naPos) {
        pos::ispis::ParametriHtmlPOSRacuna p = parametri(id, naPos);
        p.NazivDokumenta = naziv;
        return pos::ispis::FormirajHtmlPOSRacuna(db(), p).html;
    };
    const QStringList linije = vlastiti(true).split("\r\n");
    const QString n = "<td style=\"text-align: right; vertical-align: top; white-space: nowrap;\">";
    for (const QString& red : {
             "<tr><td></td><td></td>" + n + "<b>HRK:</b></td>" + n + "<b>7,53</b></td>" + n +
                 "<b>15,07</b></td></tr>",
             "<tr><td></td><td></td>" + n + "<b>HRK:</b></td>" + n + "<b>33,91</b></td>" + n +
                 "<b>67,81</b></td></tr>",
             QString("<tr><td colspan=\"3\"></td></tr>"),
             "<tr><td colspan=\"2\" style=\"text-align: right;\"><b>1 Euro = 7,53450 Kuna</b></td>" + n +
                 "<b>HRK: 82,88</b></td></tr>",
             "<div style=\"text-align: center;\"><img id=\"logodnopos2\" src=\"" + mapa.path() +
                 "/Logo/dno.bmp\" alt=\"\"></div>",
         })
        EXPECT_TRUE(linije.contains(red)) << red.toStdString();
    // The two QR codes come after the fiscal codes, each with its text.
    const auto polozaj = [&linije](const QString& dio) {
        for (int i = 0; i < linije.size(); ++i)
            if (linije[i].contains(dio))
                return i;
        return -1;
    };
    const int fiskalni = polozaj("OVO NIJE FISKALIZIRANI");
    const int jelovnik = polozaj("<br>Jelovnik</td></tr></table>");
    const int povrat = polozaj("<br>Povrat novca</td></tr></table>");
    EXPECT_LT(fiskalni, jelovnik);
    EXPECT_LT(jelovnik, povrat);
    EXPECT_TRUE(linije[jelovnik].startsWith(
        "<table style=\"width: 100%\"><tr><td style=\"text-align: center;\"><img"))
        << linije[jelovnik].toStdString();
    // Not a cash receipt: no bottom logo. The A4 page signs instead of listing the payments.
    db().Execute("UPDATE FakturiranjeKlaseDokumenata SET Naziv = 'Računi' WHERE ID = (SELECT KlasaID FROM "
                 "FakturiranjeDokumenti WHERE ID = " +
                 lit(dokument) + ")");
    const QString a4 = vlastiti(false);
    EXPECT_FALSE(a4.contains("logodnopos"));
    EXPECT_TRUE(a4.contains(
        "<table style=\"width: 100%\"><tr><td></td><td style=\"text-align: center;\">Fakturirao"
        "</td><td></td><td style=\"text-align: center;\">M.P.</td><td></td><td style=\"text-align: "
        "center;\">Primio</td><td></td></tr><tr><td></td><td style=\"border-bottom: 1px solid "
        "black; width: 35mm\">&nbsp;</td><td></td><td style=\"width: 35mm\">&nbsp;</td><td></td>"
        "<td style=\"border-bottom: 1px solid black; width: 35mm\">&nbsp;</td><td></td></tr>"
        "</table>"))
        << a4.toStdString();
    EXPECT_FALSE(a4.contains("<b>Gotovina:</b>"));
}

// A receipt on a document of the class "Računi": the due date is the date plus the entity's
// 30 days (14.03. + 30 = 13.04.2025), with the till's payment method, in the A4 dates box and under
// the buyer of the receipt layout; the A4 bank box with the main account and its SWIFT, two
// further accounts (so foundation and capital share one line) and the euro capital; the text of
// the buyer's sales condition valid on the day.
TEST_F(TillHtml, DocumentAmountRowsAndBankBox) {
    const QString naziv = "Račun na dokument " + QUuid::createUuid().toString(QUuid::WithoutBraces);
    db().Execute("UPDATE FakturiranjeKlaseDokumenata SET Naziv = 'Računi' WHERE ID = (SELECT KlasaID FROM "
                 "FakturiranjeDokumenti WHERE ID = " +
                 lit(dokument) + ")");
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeDokumenti SET Naziv = '" + naziv +
                                           "' WHERE ID = " + lit(dokument));
    // The payment methods are the administration's code list.
    const QString nacin =
        noviAdministratora("INSERT INTO FakturiranjeNaciniPlacanja (Naziv) VALUES ('Transakcijski račun')");
    ASSERT_TRUE(
        testsupport::izmijeniBlagajnuURegistru(blagajna, {{"DefNaDokumentNacinPlacanjaID", nacin}}, ro));
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE RadneOrganizacije SET ProdajaRokPlacanjaDana = 30, ZiroRacun = 'HR1210010051863000160', "
        "DatumOsnutka = '2001-06-05', TemeljniKapitalEUR = 2654.46, TemeljniKapitalNacinUplate = "
        "'uplaćen u cijelosti' WHERE ID = " +
        lit(ro));
    for (const char* racun : {"'HR1210010051863000160', 'ZABAHR2X', 1", "'HR5524020061100123456', NULL, 0",
                              "'HR2323600001101234565', NULL, NULL"})
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Swift, Glavni) VALUES (" + lit(ro) + ", " +
            racun + ")");
    // The buyer's sales condition valid on the day carries its text; an expired one does not.
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, DoDatuma, TekstNaRacunu) "
        "VALUES (" +
        lit(partner) + ", '2024-01-01', '2024-12-31', 'Stari uvjeti'), (" + lit(partner) +
        ", '2025-01-01', NULL, 'Plaćanje u roku 30 dana')");
    const QString id = racun();
    db().Execute("UPDATE POSBlagajnaZaglavlja SET Gotovina = 0, IznosNaDokument = 11 WHERE ID = " + lit(id));
    const auto stranica = [&](bool naPos) {
        pos::ispis::ParametriHtmlPOSRacuna p = parametri(id, naPos);
        p.NazivDokumenta = naziv;
        return pos::ispis::FormirajHtmlPOSRacuna(db(), p).html;
    };
    const QString a4 = stranica(false);
    EXPECT_TRUE(
        a4.contains("<div style=\"font-weight: bold; text-align: justify; border: 1px solid black; padding: "
                    "3mm; \">Plaćanje u roku 30 dana</div>"));
    EXPECT_FALSE(a4.contains("Stari uvjeti"));
    EXPECT_TRUE(a4.contains("<tr><td><b>Datum izdavanja:</b></td><td><b>14.03.2025 10:05:09</b></td></tr>\r\n"
                            "<tr><td><b>Datum dospijeća:</b></td><td><b>13.04.2025</b></td></tr>\r\n"
                            "<tr><td><b>Način plaćanja:</b></td><td><b>Transakcijski račun</b></td></tr>"))
        << a4.toStdString();
    EXPECT_TRUE(
        a4.contains("<div style=\"white-space: nowrap; font: 3mm Arial; font-weight: bold; position: "
                    "absolute; top: 0mm; left: 150mm\">\r\n"
                    "IBAN: HR1210010051863000160<br>\r\n"
                    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;SWIFT: ZABAHR2X<br>\r\n"
                    "IBAN: HR2323600001101234565<br>\r\n"
                    "IBAN: HR5524020061100123456<br>\r\n"
                    "Datum osnutka: 05.06.2001 Temeljni kapital: 2.654,46 EUR<br>\r\n"
                    "Uplata: uplaćen u cijelosti\r\n"
                    "</div>"))
        << a4.toStdString();
    EXPECT_TRUE(stranica(true).contains("<tr><td><b>OIB: 12345678903</b></td></tr>\r\n"
                                        "<tr><td><b>Način plaćanja: Transakcijski račun</b></td></tr>\r\n"
                                        "<tr><td><b>Datum dospijeća: 13.04.2025</b></td></tr>\r\n"
                                        "<tr><td><b>IBAN: HR1210010051863000160</b></td></tr>\r\n"
                                        "<tr><td>&nbsp;</td></tr>"));
    // Without an amount on a document none of those rows.
    db().Execute("UPDATE POSBlagajnaZaglavlja SET IznosNaDokument = 0 WHERE ID = " + lit(id));
    EXPECT_FALSE(stranica(false).contains("Datum dospijeća"));
    EXPECT_FALSE(stranica(true).contains("Datum dospijeća"));
}

// The compact receipt (the till's variant 2): no date row in the dates box, no VAT table after
// the totals, no payment table and no posting date; one closing table holds the payment, the
// VAT rows labelled by their rate, the issue time and the operator (the amounts of the receipt
// above: 5 % 1,90 + 0,10, 25 % 7,20 + 1,80).
TEST_F(TillHtml, CompactReceiptGathersItsClosingLines) {
    ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(blagajna, {{"VarijantaHtmlRacuna", 2}}, ro));
    const QString html = pos::ispis::FormirajHtmlPOSRacuna(db(), parametri(racun(), true)).html;
    const QString n = "<td style=\"text-align: right; vertical-align: top; white-space: nowrap;\">";
    const QStringList zatvaranje = {
        "<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%; margin: 0mm; padding: 0mm; "
        "border-spacing: 0; border-collapse: collapse;\">",
        "<tr></tr>",
        "<tr><td><b>Gotovina:</b></td>" + n + "<b>11,00 €</b></td></tr>",
        "<tr><td><b></b></td>" + n + "<b>Osnov</b></td>" + n + "<b>PDV</b></td>" + n +
            "<b>Ukupno</b></td></tr>",
        "<tr><td style=\"text-align: left;\"><b>5%</b></td>" + n + "<b>1,90</b></td>" + n +
            "<b>0,10</b></td>" + n + "<b>2,00</b></td></tr>",
        "<tr><td style=\"text-align: left;\"><b>25%</b></td>" + n + "<b>7,20</b></td>" + n +
            "<b>1,80</b></td>" + n + "<b>9,00</b></td></tr>",
        "<tr><td colspan=\"3\"><b>14.03.2025 u 10:05:09</b></td></tr>",
        "<tr><td colspan=\"3\"><b>Operater: </b></td></tr>",
        "</table>",
        "<div>&nbsp;</div>",
    };
    EXPECT_TRUE(html.contains(zatvaranje.join("\r\n"))) << html.toStdString();
    for (const char* nema :
         {"<b>Datum:</b>", "<b>POREZ</b>", "Datum knjiženja", "<table style=\"width: 100%\">"})
        EXPECT_FALSE(html.contains(QString::fromUtf8(nema))) << nema;
}

// Copies: a page break between copies only; none below one copy; an unknown receipt prints
// nothing.
TEST_F(TillHtml, CopiesAndMissingReceipt) {
    const QString id = racun();
    struct Slucaj {
        int primjeraka;
        int naslova, prijeloma;
    };
    for (const Slucaj& c : {Slucaj{0, 0, 0}, Slucaj{1, 1, 0}, Slucaj{3, 3, 2}}) {
        pos::ispis::ParametriHtmlPOSRacuna p = parametri(id, true);
        p.BrojPrimjeraka = c.primjeraka;
        const pos::ispis::HtmlPOSRacuna r = pos::ispis::FormirajHtmlPOSRacuna(db(), p);
        EXPECT_TRUE(r.postoji);
        EXPECT_EQ(r.html.count("RN br.: 15-PP1-2"), c.naslova) << c.primjeraka;
        EXPECT_EQ(r.html.count("page-break-after: always"), c.prijeloma) << c.primjeraka;
    }
    const pos::ispis::HtmlPOSRacuna nema =
        pos::ispis::FormirajHtmlPOSRacuna(db(), parametri("6f1c0d2e-0000-4000-8000-000000000001", true));
    EXPECT_FALSE(nema.postoji);
    EXPECT_TRUE(nema.html.isEmpty());
}

// Fiscal codes: without a protective code the notice and no check code; with one the ZKI, JIR and
// the receipt-check QR code; with an accompanying document the codes, the notice and no QR code.
TEST_F(TillHtml, FiscalCodesAndReceiptCheck) {
    ASSERT_EQ(testsupport::opcePostavke({{"DatumPocetkaIspisaFiskalnogQrKoda", QDate(2025, 3, 14)}}), "");
    struct Slucaj {
        const char* zki;
        const char* prateci;
        bool kodovi, obavijest, qr;
    };
    for (const Slucaj& c : {Slucaj{"", "", false, true, false}, Slucaj{"abc123", "", true, false, true},
                            Slucaj{"abc123", "7", true, true, false}}) {
        const QString id = racun();
        db().Execute(QString("UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = NULLIF('%1', ''), "
                             "FisJIR = 'jir-1', BrojPratecegDokumenta = NULLIF('%2', '')::int WHERE ID = ")
                         .arg(c.zki, c.prateci) +
                     lit(id));
        const QString html = pos::ispis::FormirajHtmlPOSRacuna(db(), parametri(id, true)).html;
        EXPECT_EQ(html.contains("<b>ZKI: abc123</b>") && html.contains("<b>JIR: jir-1</b>"), c.kodovi)
            << c.zki;
        EXPECT_EQ(html.contains(QString::fromUtf8("OVO NIJE FISKALIZIRANI RAČUN")), c.obavijest) << c.zki;
        EXPECT_EQ(html.contains("Provjera fiskalnog računa."), c.qr) << c.zki << c.prateci;
    }
}

// Through the till document print: the HTML goes into the open report and the buyer's e-mail is
// kept for the viewer; another format writes nothing.
TEST_F(TillHtml, PrintIntoTheOpenReport) {
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE PoslovniPartneri SET EMail = 'kupac@primjer.hr' WHERE ID = " + lit(partner));
    const QString id = racun();
    for (const char* format : {"HTML", "PDF"}) {
        pos::ispis::ParametriIspisaPOSRacuna p;
        p.posZaglavljeID = id;
        p.NazivDokumenta = QString::fromUtf8("Računi blagajne");
        p.Format = format;
        p.Valuta = "EUR";
        framework::izvjestaj::RepBegin(0, false);
        pos::ispis::IspisiPOSRacun(db(), p);
        framework::izvjestaj::RepClose(nullptr, false);
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().contains("EUR:&nbsp;&nbsp;&nbsp;11,00"), QByteArray(format) == "HTML")
            << format;
        EXPECT_EQ(pos::ispis::ZadnjiEmailKupca(), "kupac@primjer.hr");
    }
}

} // namespace
