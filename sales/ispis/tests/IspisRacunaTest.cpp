// The printed sales document on the test database: an invoice whose figures were worked out
// by hand, its payment and receipt-check codes decoded back with ZXingReader, the document
// titles of the numbering rules, the discounts, a print in a foreign currency and copies.
#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "sales/ispis/IspisDokumentaProdaje.h"
#include "sales/ispis/Modul.h"
#include "sales/ispis/RekapitulacijaPDV.h"
#include "sales/ispis/tests/PrimjerRacuna.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace sales::ispis;

namespace {

QByteArray dekodiraj(const QString& datoteka, const QString& format) {
    QProcess p;
    // The raw bytes are returned undecoded, because the codes differ in encoding: the PDF417
    // payment code goes through izLatin2, while the QR codes are compared as they are.
    p.start("ZXingReader", {"-bytes", "-format", format, datoteka});
    // A timeout returns a marker text instead of an empty result, so the failed comparison names
    // its cause.
    if (!p.waitForFinished(30000))
        return "<ZXingReader did not finish>";
    return p.readAllStandardOutput();
}

// The payment slip's ISO 8859-2 bytes as UTF-8, converted by iconv.
QByteArray izLatin2(const QByteArray& bajtovi) {
    QProcess p;
    p.start("iconv", {"-f", "ISO-8859-2", "-t", "UTF-8"});
    p.write(bajtovi);
    // iconv reads to the end of its input; with the channel left open it would keep waiting and
    // the timeout below would strike.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return "<iconv did not finish>";
    return p.readAllStandardOutput();
}

// Errors the HTML parser of libxml2 reports for the page (empty: well-formed).
QString greskeHtml(const QString& datoteka) {
    QProcess p;
    // With --noout the page itself is not printed, so only the parser's messages are left to read.
    p.start("xmllint", {"--html", "--noout", "--encode", "utf-8", datoteka});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardError());
}

// The text of the cell after the cell whose text is the label (tags removed).
QString iza(const QString& html, const QString& oznaka) {
    // The label is escaped, as labels hold dots and brackets. The lazy group first tries to skip
    // no cell, so the cell right after the label is taken, provided it holds text without tags.
    // Case matters: "Porez na dodanu" does not match inside "Ukupan porez na dodanu".
    const QRegularExpression re(QRegularExpression::escape(oznaka) +
                                R"((?:</b>)?</td>(?:<td[^>]*>[^<]*</td>)*?<td[^>]*>([^<]*)</td>)");
    const QRegularExpressionMatch m = re.match(html);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
}

QString naslov(const QString& html) {
    // The title has no label of its own; it is found by its font style, and the first such text on
    // the page counts.
    const QRegularExpressionMatch m = QRegularExpression("font: bold 4mm Tahoma[^>]*>([^<]*)<").match(html);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
}

QStringList izvori(const QString& html, const QString& pocetak) {
    QStringList l;
    // The slash ties the prefix to the start of a name in the path, and the paths come in page
    // order. The prefix "QRcode" also takes names that begin with "QRcodeKP_".
    auto it = QRegularExpression("src=\"([^\"]*/" + pocetak + "[^\"]*)\"").globalMatch(html);
    while (it.hasNext())
        l << it.next().captured(1);
    return l;
}

class IspisRacuna : public sales::ispis::test::PrimjerRacuna {};

TEST_F(IspisRacuna, InvoiceMatchesItsGoldenPageAndTheHandWorkedFigures) {
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    const QString stranica = PocetakStraniceDokumenta(conn, false) + html + KrajStraniceDokumenta();

    // Figures worked out by hand (prices without VAT, document discount factor 0,9 x 0,95):
    //   rows: 200,00 less 20,00 = 180,00; 9,99 (10,49 / 1,05); 60,00 -> gross 269,99, total 249,99
    //   bases 25 %: 240,00, 5 %: 9,990476; VAT 60,00 and 0,499524
    //   Popust 1: 10 % of 249,990476 = 25,00; Popust 2: 5 % of 224,991428 = 11,25; both 36,25
    //   item discounts 20,00 + 36,25 -> 56,25
    //   after discounts: 25 % base 0,855 x 240 = 205,20, VAT 51,30; 5 % base 8,54, VAT 0,43
    //   total 0,855 x 310,49 = 265,47
    const struct {
        const char* oznaka;
        const char* iznos;
    } slucajevi[] = {
        {"UKUPNO:", "5,000"},
        {"Popust 1:", "10,00%"},
        {"Popust 2:", "5,00%"},
        {"Osnovica za porez na dodanu vrijednost po stopi 5%:", "8,54"},
        {"Porez na dodanu vrijednost po stopi 5%:", "0,43"},
        {"Osnovica za porez na dodanu vrijednost po stopi 25%:", "205,20"},
        {"Porez na dodanu vrijednost po stopi 25%:", "51,30"},
        {"Ukupno za platiti:", "EUR:"},
        {"Transakcijski:", "265,47 €"},
        {"Poziv na broj:", "7-26"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(iza(html, QString::fromUtf8(c.oznaka)).toStdString(), c.iznos) << c.oznaka;
    EXPECT_TRUE(html.contains("<td align=\"right\" style=\"white-space: nowrap\">11,25</td>"));
    EXPECT_TRUE(html.contains("border-top: 1px solid black\">36,25</td>"));
    EXPECT_TRUE(html.contains("white-space: nowrap\">56,25</td>"));
    EXPECT_TRUE(html.contains("font-size: 3.3mm\">265,47</td>"));
    // Cells of the totals row side by side: gross, an empty percentage, discount, total. 269,99 -
    // 20,00 = 249,99.
    EXPECT_TRUE(html.contains("<td align=\"right\" style=\"white-space: nowrap\">269,99</td><td></td>"
                              "<td align=\"right\" style=\"white-space: nowrap\">20,00</td>"
                              "<td align=\"right\" style=\"white-space: nowrap\">249,99</td>"));
    EXPECT_FALSE(html.contains("Korekcija")); // 249,99 against 249,988619: no correction
    EXPECT_EQ(naslov(html), QString::fromUtf8("Račun: 7-POS1-1"));

    QFile zlatni(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/sales/ispis/tests/golden/racun.html");
    ASSERT_TRUE(zlatni.open(QIODevice::ReadOnly));
    // The golden file has plain line feeds, the page ends its lines with CR LF, so the file's text
    // is converted before the comparison.
    const QString ocekivano = QString::fromUtf8(zlatni.readAll()).replace("\n", "\r\n");
    const QString stvarno = bezPutanja(stranica);
    // On a difference the real page is left in the temporary folder, with the golden file's line
    // ends, so the two can be compared with a diff tool.
    if (stvarno != ocekivano) {
        QFile f(QDir::temp().filePath("racun.actual.html"));
        if (f.open(QIODevice::WriteOnly))
            f.write(QString(stvarno).replace("\r\n", "\n").toUtf8());
    }
    EXPECT_EQ(stvarno.toStdString(), ocekivano.toStdString());

    // The page as the report file holds it parses without errors.
    QFile datoteka(program.path() + "/racun.html");
    ASSERT_TRUE(datoteka.open(QIODevice::WriteOnly));
    // Written in code page 1250 like the report file, so the parser reads the bytes the viewer
    // would get.
    datoteka.write(framework::izvjestaj::toCp1250(stranica));
    datoteka.close();
    EXPECT_EQ(greskeHtml(datoteka.fileName()).toStdString(), "");

    // The e-mail defaults of the viewer.
    EXPECT_EQ(emailZadano().Email, "nabava@kupac.hr");
    EXPECT_EQ(emailZadano().DokumentNaziv, QString::fromUtf8("Račun"));
    EXPECT_EQ(emailZadano().DokumentBroj, "7");
    EXPECT_EQ(emailZadano().DokumentDatum, "02.03.2026.");
    // The header's plan setting holds for its query only: the connection's later queries are
    // planned freely again.
    EXPECT_EQ(conn.ExecuteScalar("SHOW join_collapse_limit").toString(), "8");
}

// The goods quantity of the totals row adds lines of one unit: 2 + 3 pieces are 5,000, and a
// goods line without a unit is no other unit: + 4 is 9,000; a line of goods sold by the hour (not
// marked as a service) leaves the quantity empty, the amounts stay.
TEST_F(IspisRacuna, TheQuantityTotalAddsOneUnitOnly) {
    // Only the chairs and books count: the invoice's third line, 60,00, adds to the amounts but
    // not to this quantity.
    EXPECT_EQ(iza(FormirajDokumentFakturiranja(conn, parametri()), "UKUPNO:").toStdString(), "5,000");
    const QString bezJedinice = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Vijak', 'V-1')");
    // 4 x 10,00 at 25 % -> 50,00
    stavka(5, bezJedinice, "Vijak", 4, 10, 25, 0, 50);
    // The new line has no unit and joins the pieces: 2 + 3 + 4 = 9,000.
    EXPECT_EQ(iza(FormirajDokumentFakturiranja(conn, parametri()), "UKUPNO:").toStdString(), "9,000");
    const QString sat = id("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('SAT', 'sat')");
    const QString rad = id(
        "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID) VALUES ('Rad', 'R-1', '" + sat + "')");
    // 2 h x 30,00 at 25 % -> 75,00
    stavka(4, rad, "Rad", 2, 30, 25, 0, 75);
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_EQ(iza(html, "UKUPNO:").toStdString(), "");
    // gross 269,99 + 40,00 + 60,00, discount 20,00, total 249,99 + 40,00 + 60,00
    EXPECT_TRUE(html.contains("<td align=\"right\" style=\"white-space: nowrap\">369,99</td><td></td>"
                              "<td align=\"right\" style=\"white-space: nowrap\">20,00</td>"
                              "<td align=\"right\" style=\"white-space: nowrap\">349,99</td>"));
}

// A document of services only has no goods quantity: the totals row leaves it empty instead of
// 0,000; a goods line beside the service gives the goods' quantity alone.
TEST_F(IspisRacuna, AServicesQuantityIsNoGoodsQuantity) {
    // Takes out the fixture's lines, so the service added below is the only one and no goods
    // quantity is left.
    conn.Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = '" + zaglavlje + "'");
    const QString usluga = id("INSERT INTO FakturiranjeRoba (Naziv, Usluga) VALUES ('Savjetovanje', 1)");
    // 3 x 40,00 at 25 % -> 150,00
    stavka(1, usluga, "Savjetovanje", 3, 40, 25, 0, 150);
    QString html = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_EQ(iza(html, "UKUPNO:").toStdString(), "");
    // 3 x 40,00 = 120,00 as gross and as total, with 0,00 discount between them.
    EXPECT_TRUE(html.contains("<td align=\"right\" style=\"white-space: nowrap\">120,00</td><td></td>"
                              "<td align=\"right\" style=\"white-space: nowrap\">0,00</td>"
                              "<td align=\"right\" style=\"white-space: nowrap\">120,00</td>"))
        << "the amounts stay";
    const QString vijak = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Vijak')");
    // 4 x 10,00 at 25 % -> 50,00
    stavka(2, vijak, "Vijak", 4, 10, 25, 0, 50);
    html = FormirajDokumentFakturiranja(conn, parametri());
    // The four pieces alone; with the three units of the service it would be 7,000.
    EXPECT_EQ(iza(html, "UKUPNO:").toStdString(), "4,000");
}

TEST_F(IspisRacuna, PaymentAndReceiptCheckCodesDecodeToTheirTexts) {
    // The company's reference prefix names the model: the page, the code and the e-invoice give
    // model HR01 and reference 7-26.
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET RacuniPozivNaBrojPrefiks = '01-'");
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    // The stored prefix "01-" is printed as the model HR01 and a blank; its dash does not reach
    // the page.
    EXPECT_EQ(iza(html, "Poziv na broj:"), "HR01 7-26");
    const QStringList pdf = izvori(html, "PDF417code");
    const QStringList qr = izvori(html, "QRcode");
    ASSERT_EQ(pdf.size(), 1);
    // The sizes are asserted, not just expected, because the lines below index into both lists.
    ASSERT_EQ(qr.size(), 2); // the receipt check and the payment
    // HUB-3: the amount in cents of 265,47, payer, recipient, IBAN, model, reference number,
    // each field ended by a line feed, no trailing blanks, the Croatian letters kept.
    const QByteArray hub3 =
        QString::fromUtf8("HRVHUB30\nEUR\n000000000026547\nKupac d.d.\nSavska 5\n21000 Split\n"
                          "Primjer d.o.o.\nIlica 1\n10000 Zagreb\nHR1210010051863000160\nHR01\n7-26\n"
                          "COST\nPlaćanje računa\n")
            .toUtf8();
    // The PDF417 code holds the text in ISO 8859-2 and is converted first; the QR code below holds
    // the same text in UTF-8. Its amount field has fifteen digits in cents, so 265,47 becomes
    // 000000000026547.
    EXPECT_EQ(izLatin2(dekodiraj(pdf[0], "PDF417")), hub3);
    // Page order is not relied on. The receipt check's image path contains the start of the
    // document ID: mid(1, 8) skips the opening brace and takes the first eight characters. The
    // code without them is the payment.
    const QString placanje = qr[0].contains(zaglavlje.mid(1, 8), Qt::CaseInsensitive) ? qr[1] : qr[0];
    const QString provjera = placanje == qr[0] ? qr[1] : qr[0];
    EXPECT_EQ(dekodiraj(placanje, "QRCode"), hub3);
    // The address carries the JIR, the issue time as date_hourminute and the total in cents:
    // 02.03.2026 at 10:15 and 265,47 give 20260302_1015 and 26547.
    EXPECT_EQ(
        dekodiraj(provjera, "QRCode"),
        "https://porezna.gov.hr/rn?jir=0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9&datv=20260302_1015&izn=26547");
    EXPECT_TRUE(html.contains("PDF417 kod za plaćanje") && html.contains("QR kod za plaćanje"));

    // With only the QR option the PDF417 code is left out of the page.
    conn.Execute("UPDATE FakturiranjeDokumenti SET IspisPDF417koda = 0 WHERE ID = '" + racuni + "'");
    const QString samoQR = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_FALSE(samoQR.contains("PDF417 kod za plaćanje"));
    // Not only the caption goes: the page refers to no PDF417 image at all.
    EXPECT_TRUE(izvori(samoQR, "PDF417code").isEmpty());
    EXPECT_TRUE(samoQR.contains("QR kod za plaćanje"));

    // The prefix "HR00" as most companies write it: "HR00 7-26" on the page and in the code, not
    // "HR007-26" on the page with no code at all.
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET RacuniPozivNaBrojPrefiks = 'HR00'");
    const QString hr00 = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_EQ(iza(hr00, "Poziv na broj:"), "HR00 7-26");
    const QStringList qrHr00 = izvori(hr00, "QRcode");
    ASSERT_EQ(qrHr00.size(), 2);
    const QString placanjeHr00 =
        qrHr00[0].contains(zaglavlje.mid(1, 8), Qt::CaseInsensitive) ? qrHr00[1] : qrHr00[0];
    // Only the model line differs from the text above, so the expected bytes are made from it by
    // one replacement.
    EXPECT_EQ(dekodiraj(placanjeHr00, "QRCode"), QByteArray(hub3).replace("HR01\n7-26", "HR00\n7-26"));
}

TEST_F(IspisRacuna, TitlesFollowTheNumberingRules) {
    const struct {
        const char* opis;
        const char* vrsta;
        const char* datumIzdavanja;
        int zakljucen;
        int f2; // the kind's and the entity's fiscal rules of 2026
        const char* naslov;
    } slucajevi[] = {
        {"invoice of 2025, open: the fiscal number", "Računi", "2025-12-31", 0, 1, "Račun: 70-POS1-1"},
        {"invoice of 2026, open, F2", "Računi", "2026-01-01", 0, 1, "Račun (U PRIPREMI): 7-POS1-1"},
        {"invoice of 2026, open, no F2: marked as not closed", "Računi", "2026-01-01", 0, 0,
         "Račun (U PRIPREMI): 7-POS1-1"},
        {"invoice of 2026, closed, F2: the fiscal number", "Računi", "2026-01-01", 1, 1, "Račun: 70-POS1-1"},
        {"offer", "Ponude", "2026-01-01", 1, 0, "Ponuda: PJ1 - 7"},
        {"delivery note", "Otpremnice", "2026-01-01", 1, 0, "Otpremnica: PJ1 - 7"},
    };
    // The document's own number is 7, so a title shows at once which of the two numbers it was
    // built from.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET FiskalniBroj = 70");
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QString vrsta = QString::fromUtf8(c.vrsta);
        // Each round turns the same stored document into another kind with another date and state.
        // The kind is found by name, so the three names used must exist in FakturiranjeDokumenti.
        testsupport::vlasnikVeze(conn).Execute(
            QStringLiteral(
                "UPDATE FakturiranjeZaglavlja SET DatumIzdavanja = '%1', Zakljucen = %2, "
                "DokumentFakturiranjaID = (SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = '%3')")
                .arg(c.datumIzdavanja)
                .arg(c.zakljucen)
                .arg(vrsta));
        // The rule is set on the kinds here and on the company below; the table always gives both
        // the same value, so no case covers a mixed setting.
        conn.Execute(QStringLiteral("UPDATE FakturiranjeDokumenti SET FiskalizacijaF2 = %1").arg(c.f2));
        testsupport::connOwner().Execute(
            QStringLiteral("UPDATE RadneOrganizacije SET FiskalizacijaF2 = %1").arg(c.f2));
        // The issue date draws the line: an open invoice of 31.12.2025 already shows 70, one of
        // 01.01.2026 shows 7 and "U PRIPREMI" until it is closed. Offers and delivery notes take
        // the unit's mark and the document number instead.
        EXPECT_EQ(naslov(FormirajDokumentFakturiranja(conn, parametri(vrsta))).toStdString(), c.naslov);
    }
    // Before the premises and device marks are entered: the number alone, never "7--" or "-7".
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeZaglavlja SET Zakljucen = 0, DokumentFakturiranjaID = '" + racuni +
        "'; UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = NULL; UPDATE FakturiranjeDokumenti "
        "SET FiskalnaOznakaBlagajne = NULL");
    const QString bezOznaka = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_EQ(naslov(bezOznaka).toStdString(), "Račun (U PRIPREMI): 7");
    // The internal number does not use the two marks: it is the number and the year, so it stays
    // complete without them.
    EXPECT_TRUE(bezOznaka.contains("<b>Interni broj:</b> 7 / 2026")) << bezOznaka.toStdString();
}

TEST_F(IspisRacuna, DocumentDiscountRowsAndTheSignatureTables) {
    // Only "Popust 1": one row, no sum and no "Ukupni popust:".
    conn.Execute("UPDATE FakturiranjeZaglavlja SET Popust2 = 0");
    // With Popust2 at 0 the second row is gone, and with it both sums, as a single discount has
    // nothing to be added to.
    const QString jedan = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_EQ(iza(jedan, "Popust 1:"), "10,00%");
    EXPECT_FALSE(jedan.contains("Popust 2:"));
    EXPECT_FALSE(jedan.contains("Ukupni popust:"));
    // This border belongs to the sum under the discount rows, so its absence shows that no sum was
    // printed.
    EXPECT_FALSE(jedan.contains("border-top: 1px solid black"));
    // 0,9 x 310,49 = 279,44
    EXPECT_TRUE(jedan.contains("font-size: 3.3mm\">279,44</td>"));
    // An invoice is signed on both sides of the stamp mark "M.P."; the delivery note below has
    // three signatures and no stamp.
    EXPECT_TRUE(jedan.contains(">Fakturirao</td><td></td><td align=\"center\">M.P.</td><td></td><td "
                               "align=\"center\">Direktor</td>"));

    testsupport::vlasnikVeze(conn).Execute("UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = '" +
                                           otpremnice + "'");
    const QString otpremnica = FormirajDokumentFakturiranja(conn, parametri("Otpremnice"));
    EXPECT_TRUE(otpremnica.contains("Izdao:") && otpremnica.contains("Otpremio:") &&
                otpremnica.contains("Primio:"));
    EXPECT_FALSE(otpremnica.contains("M.P."));
    EXPECT_FALSE(otpremnica.contains("kod za plaćanje")); // the kind prints no payment codes
}

TEST_F(IspisRacuna, ShareCapitalOfAEuroDocumentPrintsNoKunaAmountThatWasNeverEntered) {
    // A company founded in euros: 2.500,00 EUR, no kuna amount; the 2026 invoice prints the euros alone.
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE RadneOrganizacije SET TemeljniKapitalEUR = 2500, TemeljniKapital = 0, "
        "TemeljniKapitalNacinUplate = 'uplaćen u cijelosti'");
    const QString euro = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_TRUE(euro.contains("Temeljni kapital: 2.500,00 EUR<br>Uplata: uplaćen u cijelosti<br>"))
        << euro.toStdString();
    // The blank before HRK is part of the search, so a kuna amount printed as 0,00 would be found.
    EXPECT_FALSE(euro.contains(" HRK<br>"));

    // A company of kuna times keeps both: 18.836,25 kn (2.500,00 EUR at 7,53450), the euros under them.
    testsupport::vlasnikVeze(conn).Execute("UPDATE RadneOrganizacije SET TemeljniKapital = 18836.25");
    // The euro amount of the first UPDATE is still stored; only the kuna amount is new. The 28
    // hard blanks indent the euros under the kuna figure.
    const QString oba = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_TRUE(oba.contains("Temeljni kapital: 18.836,25 HRK<br>" + QString("&nbsp;").repeated(28) +
                             "2.500,00 EUR<br>Uplata: uplaćen u cijelosti<br>"))
        << oba.toStdString();
}

TEST_F(IspisRacuna, SerialNumbersAndAttributesStayWithTheirLine) {
    // This local text hides the fixture's function stavka, so no document line can be added
    // through that name in this test.
    const QString stavka =
        conn.ExecuteScalar("SELECT ID FROM FakturiranjeStavke WHERE RobaNaziv = 'Stolica'").toString();
    // SN-2 is stored before SN-1 to show that the print sorts them. The entry with an empty serial
    // number must not appear, although it has a quantity and a description.
    conn.Execute(
        "INSERT INTO FakturiranjeStavkeSerijskiBrojevi (StavkaID, SerijskiBroj, Kolicina, Opis) VALUES ('" +
        stavka + "', 'SN-2', 1, NULL), ('" + stavka + "', 'SN-1', 1, 'crna'), ('" + stavka +
        "', '', 5, 'x')");
    // An attribute takes two rows, its name and one of its values; the document line refers to
    // both and adds a quantity and a description.
    const QString boja = id("INSERT INTO FakturiranjeAtributi (Naziv) VALUES ('Boja')");
    const QString crvena = id("INSERT INTO FakturiranjeAtributiStavke (ZaglavljeID, Vrijednost) VALUES ('" +
                              boja + "', 'crvena')");
    conn.Execute(
        "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, AtributID, AtributStavkaID, Kolicina, Opis) VALUES"
        " ('" +
        stavka + "', '" + boja + "', '" + crvena + "', 2, 'mat')");
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    // Serial numbers come first, then attributes, each with its quantity. A description goes on a
    // line of its own: SN-1 has "crna", SN-2 has NULL and no extra break.
    EXPECT_TRUE(
        html.contains("<td valign=\"top\">Stolica<br>- SN: SN-1, Kol: 1,000<br>crna<br>- SN: SN-2, Kol: 1,000"
                      "<br>- Boja: crvena, Kol: 2,000<br>&nbsp;&nbsp;mat</td>"));
    // The next document line has only its own description, so nothing of the chair's details
    // spilled over.
    EXPECT_TRUE(html.contains("<td valign=\"top\">Knjiga<br>meki uvez</td>"));
    // Grouped lines leave them out.
    ParametriIspisa p = parametri();
    p.GrupirajStavke = 1;
    EXPECT_FALSE(FormirajDokumentFakturiranja(conn, p).contains("SN-1"));
}

TEST_F(IspisRacuna, FinalInvoiceDeductsTheAdvanceInItsRecapitulation) {
    // 1 x 100,00 at 25 % and the advance of 40,00 + VAT deducted (an advance item, quantity -1);
    // 50,00 was paid in advance.
    testsupport::vlasnikVeze(conn).Execute(
        "DELETE FROM FakturiranjeStavke; UPDATE FakturiranjeZaglavlja SET Popust1 = 0, Popust2 = 0");
    // The flag Predujam on the goods, not the line's name or its negative quantity, is meant to
    // mark the line as an advance.
    const QString predujam =
        id("INSERT INTO FakturiranjeRoba (Naziv, Predujam, JedinicaMjereID) VALUES ('Predujam', 1, '" + jm +
           "')");
    stavka(1, stolica, "Stolica", 1, 100, 25, 0, 125);
    // Quantity -1 at 40,00 and 25 % gives the base -40,00, the VAT -10,00 and the gross amount
    // -50,00.
    stavka(2, predujam, "Predujam", -1, 40, 25, 0, -50);
    // The amount paid in advance is stored apart from the lines. It lowers what is left to pay,
    // not the bases or the VAT.
    conn.Execute("INSERT INTO FakturiranjeZaglavljaDodatno (ZaglavljeID, IznosPlacenoUnaprijed) VALUES ('" +
                 zaglavlje + "', 50)");
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    // By hand: bases 100 and -40, VAT 25 and -10; the document's base 60, VAT 15, total 75.
    const struct {
        const char* oznaka;
        const char* iznos;
    } slucajevi[] = {
        {"Ukupna osnovica za porez na dodanu vrijednost po stopi 25%:", "100,00"},
        {"Ukupan porez na dodanu vrijednost po stopi 25%:", "25,00"},
        {"Ukupan iznos:", "125,00"},
        {"Osnovica za porez na dodanu vrijednost na predujam po stopi 25%:", "-40,00"},
        {"Porez na dodanu vrijednost za predujam po stopi 25%:", "-10,00"},
        {"Ukupan iznos predujma:", "-50,00"},
        {"Osnovica za porez na dodanu vrijednost po stopi 25%:", "60,00"},
        {"Porez na dodanu vrijednost po stopi 25%:", "15,00"},
        {"Plaćeno unaprijed:", "50,00"},
    };
    // Three blocks: the supply without the advance (100,00 and 25,00), the advance alone (-40,00
    // and -10,00), then both together (60,00 and 15,00). The labels differ by a word or a capital
    // only, so each has to be written out in full.
    for (const auto& c : slucajevi)
        EXPECT_EQ(iza(html, QString::fromUtf8(c.oznaka)).toStdString(), c.iznos) << c.oznaka;
    // Checks the order as well: the invoice total 75,00 closes its table, and the row "Plaćeno
    // unaprijed:" opens the next one.
    EXPECT_TRUE(html.contains(
        "nowrap\">75,00</td></tr>\r\n</table>\r\n<table style=\"width: 190mm; font-size: 3mm; "
        "background: #F0F0F0\" align=\"center\" cellspacing=\"0\">\r\n<tr><td style=\"width: 20%; "
        "background: white\"></td><td>Plaćeno unaprijed:"));
    EXPECT_TRUE(html.contains("font-size: 3.3mm\">25,00</td>")); // 75,00 less 50,00 paid
    // The payment codes ask for what is left to pay, as the page does.
    const QStringList pdf = izvori(html, "PDF417code");
    ASSERT_EQ(pdf.size(), 1);
    // 25,00 left to pay is 2500 cents, filled up with zeros to fifteen digits.
    EXPECT_TRUE(dekodiraj(pdf[0], "PDF417").startsWith("HRVHUB30\nEUR\n000000000002500\n"));
}

TEST_F(IspisRacuna, NoPaymentCodeWithoutAnAmountToPayOrWithABrokenAccount) {
    // A credit note of -50,00 (1 x -40,00 at 25 %) has nothing to pay: no code and no message.
    testsupport::vlasnikVeze(conn).Execute(
        "DELETE FROM FakturiranjeStavke; UPDATE FakturiranjeZaglavlja SET Popust1 = 0, Popust2 = 0");
    stavka(1, stolica, "Stolica", -1, 40, 25, 0, -50);
    const QString odobrenje = FormirajDokumentFakturiranja(conn, parametri());
    // Three checks, as the code can be missing in two ways: silently, when nothing is to be paid,
    // or with a message, when it can't be made. Here it must be silent.
    EXPECT_TRUE(izvori(odobrenje, "PDF417code").isEmpty());
    EXPECT_FALSE(odobrenje.contains("kod za plaćanje"));
    EXPECT_FALSE(odobrenje.contains("Kod za plaćanje nije ispisan"));

    // An account that is no Croatian IBAN: the page says why the code is missing.
    testsupport::vlasnikVeze(conn).Execute("DELETE FROM FakturiranjeStavke");
    // A positive amount of 125,00, so that the account number is the only reason left for the
    // missing code.
    stavka(1, stolica, "Stolica", 1, 100, 25, 0, 125);
    testsupport::connOwner().Execute("UPDATE Racuni SET Broj = '2360000-1101234567'");
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_TRUE(izvori(html, "PDF417code").isEmpty());
    // The quotes around the account number are escaped as &quot;, since the message is placed in
    // the page as HTML text.
    EXPECT_TRUE(html.contains("Kod za plaćanje nije ispisan: Račun primatelja &quot;2360000-1101234567&quot; "
                              "nije hrvatski IBAN (HR i 19 znamenaka)."));
}

TEST_F(IspisRacuna, CashInvoiceShowsItsFiscalStateAndNoSignatures) {
    const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
    // The new kind has the cash register mark 2, which is why the title below ends in POS1-2
    // instead of POS1-1.
    conn.Execute("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, FiskalnaOznakaBlagajne) VALUES "
                 "('Računi krajnja potrošnja', '" +
                 klasa + "', '2')");
    // The cheques are set to 0 and the total 265,47 is split into 200,00 in cash and 65,47 by
    // card, so each payment row has an amount of its own.
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = (SELECT ID FROM "
        "FakturiranjeDokumenti WHERE"
        " Naziv = 'Računi krajnja potrošnja'), Cekovi = 0, Gotovina = 200, Kartice = 65.47");
    const QString racun = FormirajDokumentFakturiranja(conn, parametri("Računi krajnja potrošnja"));
    EXPECT_EQ(naslov(racun), QString::fromUtf8("Račun br.: 7-POS1-2"));
    // The label is the same as on other invoices, but the value comes with the time to the second.
    EXPECT_EQ(iza(racun, "Datum izdavanja:"), "02.03.2026 10:15:30"); // the fiscal issue time
    EXPECT_TRUE(racun.contains("<b>JIR:</b> 0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9"));
    EXPECT_FALSE(racun.contains("OVO NIJE FISKALIZIRANI RAČUN"));
    EXPECT_EQ(iza(racun, "Gotovina:"), "200,00 €");
    EXPECT_EQ(iza(racun, "Kartice:"), "65,47 €");
    EXPECT_FALSE(racun.contains("M.P."));
    EXPECT_FALSE(racun.contains("Poziv na broj:"));

    // The preview of a cash invoice shows prices with VAT: the chair at 125,00.
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    QDir(program.path()).mkdir("izvjestaji");
    env.programFolder = program.path() + "/";
    env.userName = "ana";
    // Owns the windows the preview opens and deletes them when the test ends.
    std::vector<std::unique_ptr<QWidget>> prozori;
    // The hook holds a reference to the local vector, so it must not be called once this test has
    // returned.
    env.openMdiForm = [&prozori](QWidget* w) { prozori.emplace_back(w); };
    QWidget forma;
    ASSERT_NE(PregledDokumentaProdaje(&forma, conn, zaglavlje, VarijantaPregleda::Pregled), nullptr);
    QFile izvjestaj(env.reportFile(false));
    // The file must open before anything is read, otherwise the checks below would run on an empty
    // text.
    ASSERT_TRUE(izvjestaj.open(QIODevice::ReadOnly));
    const QString tekst = framework::izvjestaj::fromCp1250(izvjestaj.readAll());
    EXPECT_TRUE(tekst.contains("<th>Cijena s PDV</th>"));
    // The chair costs 100,00 without VAT; at 25 % that is 125,00.
    EXPECT_TRUE(tekst.contains("nowrap\">125,00</td>"));
    testsupport::postaviNeutralneKuke();
    // The lambda captures the fixture object, so the hook is valid only as long as this test runs.
    okruzenjeIspisa().RadnaOrganizacijaID = [this] { return ro; };

    // An unfiscalized invoice as the fixture: the database keeps a fiscalized one's codes from
    // the program's users.
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeZaglavlja SET FisZastitniKodIzdavatelja = NULL, Gotovina = 0, Kartice = 0,"
        " Ostalo = 265.47");
    const QString nije = FormirajDokumentFakturiranja(conn, parametri("Računi krajnja potrošnja"));
    // With the protective code gone the page says that it is not fiscalized, and the receipt check
    // below disappears with it.
    EXPECT_TRUE(nije.contains("<b>OVO NIJE FISKALIZIRANI RAČUN</b>"));
    EXPECT_EQ(iza(nije, "Ostalo:"), "265,47 €");
    // A means of payment with the amount 0 prints no row, so Ostalo is the one left.
    EXPECT_FALSE(nije.contains("Gotovina:"));
    EXPECT_FALSE(nije.contains("Provjera fiskalnog računa"));
}

// Awkward lines print amounts that agree with what is printed beside them, and each VAT row is
// its base times the rate (documents 1 and 2 of sales/tests/data/iznosi_dokumenata.txt and a
// 13 % line, worked out in decimal arithmetic): 11 x 0,6667 = 7,33 (not 7,34 worked back from
// its gross 9,16); 3 x 3,3333 less 33,33 % = 6,67; base 25 % 27,34, VAT 6,835 -> 6,84; base
// 13 % 0,333 x 19,995 = 6,66, VAT 0,87; total 41,71.
TEST_F(IspisRacuna, AwkwardLinesAndVatRowsAgreeToTheCent) {
    testsupport::vlasnikVeze(conn).Execute(
        "DELETE FROM FakturiranjeStavke; UPDATE FakturiranjeZaglavlja SET Popust1 = 0, Popust2 = 0");
    // The last argument is the stored gross amount of the line. 11 x 0,6667 = 7,3337 is printed as
    // 7,33.
    stavka(1, stolica, "Stolica", 11, 0.6667, 25, 0, 9.16);
    // Three lines of this kind: 9,9999 less 33,33 % is 6,66693, printed as 6,67. With 7,33 the
    // base at 25 % is 7,33 + 3 x 6,67 = 27,34.
    stavka(2, knjiga, "Knjiga", 3, 3.3333, 25, 33.33, 8.34);
    stavka(3, montaza, "Montaža", 3, 3.3333, 25, 33.33, 8.34);
    stavka(4, stolica, "Stolica", 3, 3.3333, 25, 33.33, 8.34);
    stavka(5, knjiga, "Knjiga", 0.333, 19.995, 13, 0, 7.53);
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    const struct {
        const char* oznaka;
        const char* iznos;
    } slucajevi[] = {
        {"Osnovica za porez na dodanu vrijednost po stopi 13%:", "6,66"},
        {"Porez na dodanu vrijednost po stopi 13%:", "0,87"},
        {"Osnovica za porez na dodanu vrijednost po stopi 25%:", "27,34"},
        {"Porez na dodanu vrijednost po stopi 25%:", "6,84"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(iza(html, QString::fromUtf8(c.oznaka)).toStdString(), c.iznos) << c.oznaka;
    // The printed parts add up exactly: 27,34 + 6,84 + 6,66 + 0,87 = 41,71, so the page needs no
    // correction row.
    EXPECT_TRUE(html.contains(">41,71<")) << "the total";
    EXPECT_FALSE(html.contains(QStringLiteral("Korekcija zbog zaokruženja")));
    // The row of 11 x 0,6667: amount 7,33 and, with no discount, the same 7,33 in total.
    const QRegularExpressionMatch red = QRegularExpression("0,6667</td>(.*?)</tr>").match(html);
    ASSERT_TRUE(red.hasMatch());
    // Counts whole cells only, as the brackets are part of the search: one is the amount before
    // the discount, the other the total.
    EXPECT_EQ(red.captured(1).count(">7,33<"), 2) << red.captured(1).toStdString();
    const QRegularExpressionMatch popust = QRegularExpression("3,3333</td>(.*?)</tr>").match(html);
    ASSERT_TRUE(popust.hasMatch());
    // The last cell of the first such row is its total after the discount.
    EXPECT_TRUE(popust.captured(1).endsWith(">6,67</td>")) << popust.captured(1).toStdString();
}

TEST_F(IspisRacuna, ALineWithoutADiscountPrintsNoDiscountOfARoundingCent) {
    testsupport::vlasnikVeze(conn).Execute(
        "DELETE FROM FakturiranjeStavke; UPDATE FakturiranjeZaglavlja SET Popust1 = 0, Popust2 = 0");
    // By hand: the line amount is round(quantity x price, 2); with 0 % nothing is taken off, so the
    // gross amount is the line amount and the discount 0,00.
    const struct {
        double kolicina, cijena, stopa, iznos;
        const char* cijenaTekst;
        const char* ocekivano; // gross, discount %, discount, total
    } slucajevi[] = {
        {3, 1.665, 25, 6.24, "1,665", "5,00|0 %|0,00|5,00"},     // 4,995
        {1.5, 3.33, 5, 5.24, "3,33", "5,00|0 %|0,00|5,00"},      // 4,995
        {7, 0.715, 13, 5.66, "0,715", "5,01|0 %|0,00|5,01"},     // 5,005
        {0.125, 0.105, 25, 0.01, "0,105", "0,01|0 %|0,00|0,01"}, // 0,013125
    };
    // The numbers run on from 1 without a clash, because the fixture's lines were deleted above.
    int rbr = 0;
    for (const auto& c : slucajevi)
        stavka(++rbr, stolica, "Stolica", c.kolicina, c.cijena, c.stopa, 0, c.iznos);
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    // A difference of two separately rounded amounts would show up as one of these, so both the
    // false cent and the negative zero are searched for in the whole page.
    EXPECT_FALSE(html.contains("-0,01"));
    EXPECT_FALSE(html.contains("-0,00"));
    // Each price occurs once, so its text finds the line. The first three amounts lie on half a
    // cent in decimal, which a double can't hold exactly, and still have to round up: 7 x 0,715 =
    // 5,005 gives 5,01.
    for (const auto& c : slucajevi) {
        const QRegularExpressionMatch red =
            QRegularExpression(">" + QString(c.cijenaTekst) + "</td>(.*?)</tr>").match(html);
        ASSERT_TRUE(red.hasMatch()) << c.cijenaTekst;
        QStringList celije;
        auto it = QRegularExpression(">([^<]*)</td>").globalMatch(red.captured(1));
        while (it.hasNext())
            celije << it.next().captured(1);
        // The cells after the price are joined in page order, so one comparison covers all four
        // values and also their number.
        EXPECT_EQ(celije.join('|').toStdString(), c.ocekivano) << c.cijenaTekst;
    }
}

TEST_F(IspisRacuna, AProtectiveCodeMadeWithoutSignatureIsNotPrintedAsValid) {
    const QString kod = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
    const QString potpisan = FormirajDokumentFakturiranja(conn, parametri());
    // Asserted before the change: if the signed invoice did not show the code, its absence further
    // down would prove nothing.
    ASSERT_TRUE(potpisan.contains("<b>ZKI:</b> " + kod));
    ASSERT_EQ(izvori(potpisan, "QRcode").size(), 2); // the receipt check and the payment
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeZaglavlja SET FisZastitniKodJeBezPotpisa = 1, FisJIR = NULL");
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    // Searches the whole page, so the code may not be left in an image path or an address either.
    EXPECT_FALSE(html.contains(kod));
    EXPECT_TRUE(html.contains("<b>ZKI:</b> nije izračunat (račun je izdan bez certifikata)"));
    EXPECT_TRUE(html.contains("<b>OVO NIJE FISKALIZIRANI RAČUN</b>"));
    // The one left is the payment code, which does not depend on the fiscal data.
    EXPECT_EQ(izvori(html, "QRcode").size(), 1) << "no receipt check without a valid code";
}

TEST_F(IspisRacuna, AStornoNamesTheDocumentItCancelsOnBothLayouts) {
    // The printed invoice cancels invoice 5 of 1 March (as the storno records it).
    conn.Execute("INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, "
                 "IdentifikatorPrethodnogDokumenta, DatumPrethodnogDokumenta, Storniranje) SELECT ID, ID, "
                 "'5-POS1-1', '2026-03-01', 1 FROM FakturiranjeZaglavlja WHERE ID = '" +
                 zaglavlje + "'");
    const QString a4 = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_TRUE(a4.contains(">STORNO računa 5-POS1-1 od 01.03.2026.</td>")) << a4.toStdString();

    // The receipt layout is asked for in two places, on the document kind and in the print
    // environment; the test sets both.
    conn.Execute("UPDATE FakturiranjeDokumenti SET IspisiHtmlNaPosPrinter = 1");
    okruzenjeIspisa().IspisNaPosKaoHTML = true;
    const QString pos = FormirajDokumentFakturiranja(conn, parametri());
    // The environment outlives the test, so the flag is put back at once and the next document is
    // not printed as a receipt.
    okruzenjeIspisa().IspisNaPosKaoHTML = false;
    EXPECT_TRUE(
        pos.contains("<div style=\"font: bold 3mm Tahoma\">Račun: 7-POS1-1</div>\r\n"
                     "<div style=\"font: bold 3mm Tahoma\">STORNO računa 5-POS1-1 od 01.03.2026.</div>"))
        << pos.toStdString();

    // A reference that is not a storno (an advance deducted) prints no such line.
    conn.Execute("UPDATE FakturiranjeZaglavljaReference SET Storniranje = 0");
    // The reference row itself stays; only its Storniranje flag decides whether the line is
    // printed.
    EXPECT_FALSE(FormirajDokumentFakturiranja(conn, parametri()).contains("STORNO"));
}

TEST_F(IspisRacuna, ReceiptPrinterLayout) {
    conn.Execute("UPDATE FakturiranjeDokumenti SET IspisiHtmlNaPosPrinter = 1");
    okruzenjeIspisa().IspisNaPosKaoHTML = true;
    ParametriIspisa p = parametri();
    p.CijeneSPDV = true; // as the receipt callers print
    const QString html = FormirajDokumentFakturiranja(conn, p);
    // 190mm is the width of the tables on the A4 page, so finding it would mean that the wrong
    // layout was used.
    EXPECT_FALSE(html.contains("190mm")); // nothing of the A4 page
    EXPECT_TRUE(html.contains("<div style=\"font: bold 3mm Tahoma\">Račun: 7-POS1-1</div>"));
    EXPECT_TRUE(html.contains("Datum: 02.03.2026 u 10:15:00"));
    // The VAT table of the receipt: base, tax and their sum per rate (as worked out above).
    EXPECT_TRUE(
        html.contains("<tr><td>PDV 25%:</td><td align=\"right\">205,20</td><td align=\"right\">51,30</td>"
                      "<td align=\"right\">256,50</td></tr>"));
    // The sums of both rates, 256,50 and 8,97, add up to the total 265,47.
    EXPECT_TRUE(html.contains("<tr><td>PDV 5%:</td><td align=\"right\">8,54</td><td align=\"right\">0,43</td>"
                              "<td align=\"right\">8,97</td></tr>"));
    EXPECT_TRUE(html.contains("<b style=\"font-size: 4mm\">265,47</b>"));
    // The discounted chair: 125,00 with VAT, 112,50 after 10 % (225,00 for two).
    EXPECT_TRUE(html.contains("Cijena: 125,00 Popust: 10%: 12,50"));
    // Only the line's own 10 % is taken off here: 125,00 - 12,50 = 112,50, and two of them 225,00.
    // The document discounts show in the VAT table and the total.
    EXPECT_TRUE(
        html.contains("<td align=\"right\" style=\"white-space: nowrap\">112,50</td><td align=\"right\" "
                      "style=\"white-space: nowrap\">225,00</td>"));
    EXPECT_FALSE(html.contains("kod za plaćanje")); // payment codes are for A4 only
    // Put back because okruzenjeIspisa() is shared state: a flag left on could turn the pages of
    // later tests into receipts.
    okruzenjeIspisa().IspisNaPosKaoHTML = false;
}

TEST_F(IspisRacuna, BuyerBaseDocumentsAndWorkTypes) {
    // A buyer from Slovenia with a delivery address, printed with the contact data.
    const QString si = salestest::isporuceni("Drzave", "Naziv = 'Slovenija'"); // the shipped country
    conn.Execute("UPDATE PoslovniPartneri SET DrzavaID = '" + si +
                 "', PorezniBroj = '12345678', DostavaAdresa = 'Skladište 3', DostavaMjesto = 'Koper',"
                 " KontaktOsoba = 'Mojca', Telefon = '+386 1 234'");
    // The contact lines and the delivery address both depend on this setting of the kind; the end
    // of the test turns it off again.
    conn.Execute("UPDATE FakturiranjeDokumenti SET IspisKontaktPodataka = 1 WHERE ID = '" + racuni + "'");
    // Two delivery notes the invoice is based on, linked in the order 12, 4.
    conn.Execute("UPDATE FakturiranjeDokumenti SET Oznaka = 'OTP' WHERE ID = '" + otpremnice + "'");
    // One statement adds a delivery note and links it: the CTE returns the new ID and the outer
    // INSERT uses it as the basis of the invoice.
    for (const char* broj : {"12", "4"})
        conn.Execute(
            QStringLiteral("WITH n AS (INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                           "PoslovnaJedinicaID, DokumentFakturiranjaID, Datum, Broj, IznosUkupnoPotrazuje) "
                           "VALUES ('%2', '%3', '%4', '2026-02-24', %5, 100.5) RETURNING ID) INSERT INTO "
                           "FakturiranjeVeze (RacunID, NaTemeljuID) SELECT '%1', ID FROM n")
                .arg(zaglavlje, ro, pj, otpremnice)
                .arg(QString::fromLatin1(broj)));
    // Work types of the document.
    const QString vrsta =
        id("INSERT INTO FakturiranjeVrstePoslaZaglavlja (Naziv) VALUES ('Montaža namještaja')");
    conn.Execute("UPDATE FakturiranjeZaglavlja SET VrstaPoslaID = '" + vrsta + "' WHERE ID = '" + zaglavlje +
                 "'");
    // Stored in the order 2, 1, 3, so the order on the page can only come from RedniBroj.
    conn.Execute(
        "INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv, Opis) VALUES ('" +
        zaglavlje + "', 2, 'Sklapanje', 'dva sata'), ('" + zaglavlje + "', 1, 'Dostava', 'kamionom'), ('" +
        zaglavlje + "', 3, 'Bez opisa', NULL)");
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    // The stored number has no prefix; the print puts the country's code in front of it.
    EXPECT_TRUE(html.contains("<b>OIB/VAT No.: </b>SI12345678"));
    EXPECT_TRUE(html.contains(">Slovenija</td>"));
    EXPECT_TRUE(html.contains(
        "<b>ADRESA DOSTAVE:</b></td></tr>\r\n<tr><td style=\"padding-left: 17mm; padding-right: "
        "5mm\">Skladište 3</td></tr>\r\n<tr><td style=\"padding-left: 17mm; padding-right: "
        "5mm\"> Koper</td></tr>"));
    EXPECT_TRUE(html.contains("Kontakt: Mojca") && html.contains("Telefon: +386 1 234") &&
                html.contains("E-mail: nabava@kupac.hr"));
    const qsizetype b4 = html.indexOf(
                        "<td align=\"right\">4</td><td> od 24.02.2026.:</td><td align=\"right\">100,50"),
                    b12 = html.indexOf("<td align=\"right\">12</td><td> od ");
    // 4 before 12 is the order by value: sorted as text or taken in the order of linking, 12 would
    // come first. The amount 100.5 is printed as 100,50.
    EXPECT_TRUE(b4 > 0 && b4 < b12);
    EXPECT_TRUE(html.contains(">Na temelju:</td>"));
    const qsizetype v1 = html.indexOf("Dostava: </td>"), v2 = html.indexOf("Sklapanje: </td>");
    EXPECT_TRUE(html.contains(
        "Vrsta posla:</td><td style=\"font-weight: bold; padding-left: 3mm\">Montaža namještaja"));
    // indexOf gives -1 for a missing text, so the check for a positive position keeps an absent
    // "Dostava" from passing as an earlier one.
    EXPECT_TRUE(v1 > 0 && v1 < v2);
    EXPECT_FALSE(html.contains("Bez opisa")); // a work type without a description is left out

    conn.Execute(
        "UPDATE FakturiranjeDokumenti SET IspisKontaktPodataka = 0, IspisNeIspisujVezneDokumente = 1");
    const QString bez = FormirajDokumentFakturiranja(conn, parametri());
    // One setting removes the contacts together with the delivery address, the other the list of
    // basis documents.
    EXPECT_FALSE(bez.contains("ADRESA DOSTAVE:") || bez.contains("Kontakt:") ||
                 bez.contains(">Na temelju:</td>"));
}

TEST_F(IspisRacuna, OfferDeliveryNoteAndCashInvoiceMatchTheirGoldenPages) {
    const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
    conn.Execute("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, FiskalnaOznakaBlagajne) VALUES "
                 "('Računi krajnja potrošnja', '" +
                 klasa + "', '2')");
    // The names must match the stored kinds exactly, as they are used in the UPDATE below. Only
    // the cash invoice is printed with prices including VAT.
    const struct {
        const char* vrsta;
        const char* zlatni;
        bool cijeneSPDV;
    } slucajevi[] = {
        {"Ponude", "ponuda.html", false},
        {"Otpremnice", "otpremnica.html", false},
        {"Računi krajnja potrošnja", "gotovinski.html", true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.vrsta);
        const QString vrsta = QString::fromUtf8(c.vrsta);
        // The same document is turned into the next kind in each round, so the three golden pages
        // share one set of lines and differ only by the rules of the kind.
        testsupport::vlasnikVeze(conn).Execute(
            "UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = (SELECT ID FROM FakturiranjeDokumenti"
            " WHERE Naziv = '" +
            vrsta + "')");
        ParametriIspisa p = parametri(vrsta);
        p.CijeneSPDV = c.cijeneSPDV;
        // The page is compared whole, with its head and end, after bezPutanja has been applied, as
        // for the invoice page.
        const QString stvarno = bezPutanja(PocetakStraniceDokumenta(conn, false) +
                                           FormirajDokumentFakturiranja(conn, p) + KrajStraniceDokumenta());
        QFile zlatni(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/sales/ispis/tests/golden/" + c.zlatni);
        // A golden file that can't be opened gives an empty text: the comparison fails, and the
        // real page is still written to the temporary folder.
        const QString ocekivano = zlatni.open(QIODevice::ReadOnly)
                                      ? QString::fromUtf8(zlatni.readAll()).replace("\n", "\r\n")
                                      : QString();
        if (stvarno != ocekivano) {
            QFile f(QDir::temp().filePath(QString::fromLatin1(c.zlatni) + ".actual"));
            if (f.open(QIODevice::WriteOnly))
                f.write(QString(stvarno).replace("\r\n", "\n").toUtf8());
        }
        EXPECT_EQ(stvarno.toStdString(), ocekivano.toStdString());
    }
}

TEST_F(IspisRacuna, KeksPayCodeOnlyForACardPayment) {
    const QString kartica =
        id("INSERT INTO FakturiranjeKartice (Naziv, KeksPayUrl, IspisiKeksPayQRCode, KeksPayTekst)"
           " VALUES ('KEKS Pay', 'https://keks.example.hr', 1, 'Plati KEKS Payom')");
    conn.Execute("UPDATE FakturiranjePoslovneJedinice SET KeksPayCid = 'C1', KeksPayTid = 'T1'");
    // The card pays the whole total of 265,47, and the cheques are set to 0 so that the payments
    // still add up.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET KarticaID = '" + kartica +
                 "', Kartice = 265.47, Cekovi = 0");
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    const QStringList keks = izvori(html, "QRcodeKP_");
    ASSERT_EQ(keks.size(), 1);
    // The bill ID joins the number, the two marks and the year with underscores, and the amount
    // has a decimal point. The CR LF at the end belongs to the code's text: the receipt check read
    // by the same function ends without one.
    EXPECT_EQ(dekodiraj(keks[0], "QRCode"),
              "https://keks.example.hr/pay/?qr_type=1&cid=C1&tid=T1&bill_id=7_POS1_1_2026&amount=265.47\r\n");
    EXPECT_TRUE(html.contains("<br>Plati KEKS Payom</td>"));
    // The card is still recorded on the document; with nothing paid by it the code is left out.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET Kartice = 0, Gotovina = 265.47");
    EXPECT_TRUE(izvori(FormirajDokumentFakturiranja(conn, parametri()), "QRcodeKP_").isEmpty());
}

TEST_F(IspisRacuna, GoodsBelowZeroStockAreShownOnceBeforeThePrint) {
    // Only the chair is below zero. The books, with 4 in stock, must not be listed in the dialog.
    testsupport::vlasnikVeze(conn).Execute(
        "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Stanje)"
        " VALUES ('" +
        ro + "', '" + pj + "', '" + stolica + "', 2026, -2), ('" + ro + "', '" + pj + "', '" + knjiga +
        "', 2026, 4)");
    testsupport::ScriptedDialogs dijalozi;
    QStringList prikazano;
    // The cast to a reference throws if another dialog is shown, so a wrong dialog can't pass
    // unnoticed.
    dijalozi.onDialog([&prikazano](QDialog& d) {
        auto& g = dynamic_cast<framework::TfrmPorukaDaNeGrid&>(d);
        prikazano << d.windowTitle() << g.labPoruka->text();
        // The goods are read from the dialog's own array, not from its visible grid.
        for (const auto& r : g.arrZaGridFaktRobaKojaOdlaziUMinus)
            prikazano << r.NazivRobe + " " + QString::number(r.Stanje);
        // Answers with Cancel, which must not stop the print, as the last check shows.
        return static_cast<int>(framework::mrCancel);
    });
    // The check is switched on in the environment and asked for in the parameters; both are set
    // here.
    okruzenjeIspisa().KontrolaOdlaskaUMinus = true;
    ParametriIspisa p = parametri();
    p.ProvjeriRobuUMinusu = true;
    const QString html = FormirajDokumentFakturiranja(conn, p);
    // The handler appends on each call, so a second showing of the dialog would make this list
    // longer.
    EXPECT_EQ(prikazano, (QStringList{"ODLAZAK ROBE U MINUS",
                                      "U ovom dokumentu postoji roba koja odlazi u minus.", "Stolica -2"}));
    EXPECT_TRUE(html.contains("Ukupno za platiti:")); // the print goes on
    // Switched off again, since the environment is shared with the tests that follow.
    okruzenjeIspisa().KontrolaOdlaskaUMinus = false;
}

TEST_F(IspisRacuna, ForeignCurrencyPrintsEveryAmountAtTheRate) {
    // Without document discounts the expected amounts are the plain bases and VAT, multiplied once
    // by the rate.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET Popust1 = 0, Popust2 = 0");
    ParametriIspisa p = parametri();
    p.Tecaj = 2; // home currency EUR: amounts are multiplied
    p.OznakaValute = QStringLiteral("USD");
    const QString html = FormirajDokumentFakturiranja(conn, p);
    // Home: bases 240,00 and 9,990476, VAT 60,00 and 0,499524, total 310,49; at rate 2 twice that.
    EXPECT_EQ(iza(html, "Osnovica za porez na dodanu vrijednost po stopi 25%:"), "480,00");
    EXPECT_EQ(iza(html, "Porez na dodanu vrijednost po stopi 25%:"), "120,00");
    // 2 x 9,990476 = 19,980952, which prints as 19,98; the base is not rounded to 9,99 first in a
    // way that would show here.
    EXPECT_EQ(iza(html, "Osnovica za porez na dodanu vrijednost po stopi 5%:"), "19,98");
    EXPECT_TRUE(html.contains("font-size: 3.3mm\">620,98</td>"));
    // The home amount and the rate stand beside the foreign total, so the reader can check 310,49
    // x 2 = 620,98.
    EXPECT_TRUE(html.contains("(310,49 EUR po tečaju 2,000000)"));
    EXPECT_TRUE(html.contains("USD:"));
    // The payment code carries the home-currency amount.
    const QStringList pdf = izvori(html, "PDF417code");
    ASSERT_EQ(pdf.size(), 1);
    // The slip is paid in euros, so the code keeps 310,49, or 31049 cents, and not the printed
    // 620,98.
    EXPECT_TRUE(dekodiraj(pdf[0], "PDF417").startsWith("HRVHUB30\nEUR\n000000000031049\n"));

    p = parametri();
    // Parameters without a rate print no such note, so it belongs to foreign currency prints only.
    EXPECT_FALSE(FormirajDokumentFakturiranja(conn, p).contains("po tečaju"));
}

TEST_F(IspisRacuna, CopiesAreSeparatedByPageBreaksWithTheirOwnImageIds) {
    const QString logo = program.path() + "/Logo/logo.png";
    QDir(program.path()).mkdir("Logo");
    QFile f(logo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content is no real picture: the page only has to refer to the file. The folder must
    // exist first, as open() does not create it.
    f.write("png");
    f.close();
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET Logo = 'logo.png'");
    ParametriIspisa p = parametri();
    p.BrojPrimjeraka = 3;
    // The images are numbered from the value after this one, so three copies get 11, 12 and 13.
    // Equal IDs would make the copies share one element name in the page.
    p.PocetniIDSlike = 10;
    const QString html = FormirajDokumentFakturiranja(conn, p);
    // The breaks stand between the copies, so three copies have two and no blank page follows the
    // last.
    EXPECT_EQ(html.count("page-break-after: always"), 2);
    for (const char* slika : {"id=\"logo11\"", "id=\"logo12\"", "id=\"logo13\""})
        EXPECT_EQ(html.count(slika), 1) << slika;
    EXPECT_EQ(html.count("Ukupno za platiti:"), 3);
    p.BrojPrimjeraka = 0;
    // No copies means no text at all, not an empty page; the print kind "PDF" below gives the same
    // empty result.
    EXPECT_EQ(FormirajDokumentFakturiranja(conn, p), "");
    p.BrojPrimjeraka = 1;
    p.VrstaIspisa = QStringLiteral("PDF");
    EXPECT_EQ(FormirajDokumentFakturiranja(conn, p), "");
}

TEST_F(IspisRacuna, ThePreviewWritesTheReportAndTheModuleRegistersIt) {
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    QDir(program.path()).mkdir("izvjestaji");
    // The closing slash matters, because file names are joined to this folder directly.
    env.programFolder = program.path() + "/";
    env.userName = "ana";
    env.connection = &conn;
    std::vector<std::unique_ptr<QWidget>> prozori;
    // Takes over each opened window. The vector is local, so it must outlive all calls of the
    // hook.
    env.openMdiForm = [&prozori](QWidget* w) { prozori.emplace_back(w); };
    QWidget forma;
    forma.setWindowTitle("Prodaja - Računi");
    ASSERT_NE(PregledDokumentaProdaje(&forma, conn, zaglavlje, VarijantaPregleda::Pregled), nullptr);
    QFile izvjestaj(env.reportFile(false));
    ASSERT_TRUE(izvjestaj.open(QIODevice::ReadOnly));
    const QString tekst = framework::izvjestaj::fromCp1250(izvjestaj.readAll());
    EXPECT_TRUE(tekst.startsWith("<!DOCTYPE HTML PUBLIC"));
    // The page title is the part of the window title before the dash.
    EXPECT_TRUE(tekst.contains("<title>Prodaja</title>"));
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Račun: 7-POS1-1")));
    EXPECT_TRUE(tekst.endsWith("</html>\r\n"));
    // The preview opened exactly one window; an ID that belongs to no document opens none and
    // returns nullptr.
    ASSERT_EQ(prozori.size(), 1u);
    EXPECT_EQ(PregledDokumentaProdaje(&forma, conn, "{00000000-0000-0000-0000-000000000000}",
                                      VarijantaPregleda::Pregled),
              nullptr);
    // The user's number of invoice copies.
    env.userName = testsupport::suiteParams().User;
    // The setting is stored per database user. It is entered for the login of this connection,
    // whose ID is looked up in sysusers.
    conn.Execute(
        "DELETE FROM FakturiranjePostavke; INSERT INTO FakturiranjePostavke (UserID, BrojPrimjerakaRacuna)"
        " SELECT uid, 2 FROM sysusers WHERE login = session_user");
    ASSERT_NE(PregledDokumentaProdaje(&forma, conn, zaglavlje, VarijantaPregleda::Pregled), nullptr);
    QFile dva(env.reportFile(false));
    ASSERT_TRUE(dva.open(QIODevice::ReadOnly));
    // Each copy has one total row, so counting the label counts the copies.
    EXPECT_EQ(framework::izvjestaj::fromCp1250(dva.readAll()).count("Ukupno za platiti:"), 2);

    framework::FormRegistry registar;
    registriraj(registar);
    EXPECT_TRUE(registar.hasDocumentDialog("IspisDokumentaProdaje"));
    // Puts the shared hooks back, as the ones set above refer to locals of this test.
    testsupport::postaviNeutralneKuke();
}

// The copies of a kind come from the user's setting of its class, the retail kind's own first.
TEST(BrojPrimjeraka, RetailKindUsesTheCashInvoiceSettingThoughItsClassIsInvoices) {
    struct Slucaj {
        const char* klasa;
        const char* naziv;
        const char* stupac;
    } slucajevi[] = {
        {"Računi", "Računi krajnja potrošnja", "BrojPrimjerakaGotovinskihRacuna"},
        {"Gotovinski računi", "Računi krajnja potrošnja", "BrojPrimjerakaGotovinskihRacuna"},
        {"Računi", "Računi", "BrojPrimjerakaRacuna"},
        {"Računi", "Računi R1 Zagreb", "BrojPrimjerakaRacuna"},
        {"Ponude", "Ponude", ""},
        {"Gotovinski računi", "Gotovinski računi", ""},
    };
    // The retail kind is recognised by its name first, whatever its class. Other kinds of the
    // class "Računi" take the invoice column, and the remaining ones get an empty column name,
    // even "Gotovinski računi" under its own class.
    for (const auto& s : slucajevi)
        EXPECT_EQ(StupacBrojaPrimjeraka(QString::fromUtf8(s.klasa), QString::fromUtf8(s.naziv)),
                  QString::fromUtf8(s.stupac))
            << s.klasa << " / " << s.naziv;
}

TEST(RekapitulacijaPDV, RatesAreKeptInAscendingOrder) {
    arrUkPDVSFakturiranjeIspis rek;
    // The count is one past the last index, so a caller can tell "not found" by comparing the
    // result with the number of rates.
    EXPECT_EQ(PronadjiIliDodajStopu(rek, false, 25), 0); // none and no add: the count
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 25), 0);
    // A lower rate is inserted before the higher ones: 13 takes index 0 and moves 25 to 1. An
    // index obtained earlier is therefore no longer valid after an insertion.
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 13), 0);
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 0), 0);
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 5), 1);
    // 13 was added at index 0; the later 0 and 5 pushed it to 2.
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 13), 2); // found, not added
    // Asserted, as the loop below reads four elements.
    ASSERT_EQ(BrojStopaRekapitulacije(rek), 4);
    const double redom[] = {0, 5, 13, 25};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rek[i].Stopa, redom[i]);
    // 10 would belong between 5 and 13, but without adding the result is the count 4, not the
    // place where it would go.
    EXPECT_EQ(PronadjiIliDodajStopu(rek, false, 10), 4);
    OcistiRekapitulacijuPDV(rek);
    EXPECT_EQ(BrojStopaRekapitulacije(rek), 0);
}

} // namespace
