// The printed sales document on the test database: an invoice whose figures were worked out
// by hand, its payment and receipt-check codes decoded back with ZXingReader, the document
// titles of the numbering rules, the discounts, a print in a foreign currency and copies.
#include "framework/FormRegistry.h"
#include "framework/report/Cp1250.h"
#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"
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
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace sales::ispis;

namespace {

QByteArray dekodiraj(const QString& datoteka, const QString& format) {
    QProcess p;
    p.start("ZXingReader", {"-bytes", "-format", format, datoteka});
    if (!p.waitForFinished(30000))
        return "<ZXingReader did not finish>";
    return p.readAllStandardOutput();
}

// Errors the HTML parser of libxml2 reports for the page (empty: well-formed).
QString greskeHtml(const QString& datoteka) {
    QProcess p;
    p.start("xmllint", {"--html", "--noout", "--encode", "utf-8", datoteka});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardError());
}

// The text of the cell after the cell whose text is the label (tags removed).
QString iza(const QString& html, const QString& oznaka) {
    const QRegularExpression re(QRegularExpression::escape(oznaka) +
                                R"((?:</b>)?</td>(?:<td[^>]*>[^<]*</td>)*?<td[^>]*>([^<]*)</td>)");
    const QRegularExpressionMatch m = re.match(html);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
}

QString naslov(const QString& html) {
    const QRegularExpressionMatch m = QRegularExpression("font: bold 4mm Tahoma[^>]*>([^<]*)<").match(html);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
}

QStringList izvori(const QString& html, const QString& pocetak) {
    QStringList l;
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
    EXPECT_TRUE(html.contains("<td align=\"right\" style=\"white-space: nowrap\">269,99</td><td></td>"
                              "<td align=\"right\" style=\"white-space: nowrap\">20,00</td>"
                              "<td align=\"right\" style=\"white-space: nowrap\">249,99</td>"));
    EXPECT_FALSE(html.contains("Korekcija")); // 249,99 against 249,988619: no correction
    EXPECT_EQ(naslov(html), QString::fromUtf8("Račun: 7-POS1-1"));

    QFile zlatni(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/sales/ispis/tests/golden/racun.html");
    ASSERT_TRUE(zlatni.open(QIODevice::ReadOnly));
    const QString ocekivano = QString::fromUtf8(zlatni.readAll()).replace("\n", "\r\n");
    const QString stvarno = bezPutanja(stranica);
    if (stvarno != ocekivano) {
        QFile f(QDir::temp().filePath("racun.actual.html"));
        if (f.open(QIODevice::WriteOnly))
            f.write(QString(stvarno).replace("\r\n", "\n").toUtf8());
    }
    EXPECT_EQ(stvarno.toStdString(), ocekivano.toStdString());

    // The page as the report file holds it parses without errors.
    QFile datoteka(program.path() + "/racun.html");
    ASSERT_TRUE(datoteka.open(QIODevice::WriteOnly));
    datoteka.write(framework::toCp1250(stranica));
    datoteka.close();
    EXPECT_EQ(greskeHtml(datoteka.fileName()).toStdString(), "");

    // The e-mail defaults of the viewer.
    EXPECT_EQ(emailZadano().Email, "nabava@kupac.hr");
    EXPECT_EQ(emailZadano().DokumentNaziv, QString::fromUtf8("Račun"));
    EXPECT_EQ(emailZadano().DokumentBroj, "7");
    EXPECT_EQ(emailZadano().DokumentDatum, "02.03.2026.");
}

TEST_F(IspisRacuna, PaymentAndReceiptCheckCodesDecodeToTheirTexts) {
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    const QStringList pdf = izvori(html, "PDF417code");
    const QStringList qr = izvori(html, "QRcode");
    ASSERT_EQ(pdf.size(), 1);
    ASSERT_EQ(qr.size(), 2); // the receipt check and the payment
    // HUB-3: the amount in cents of 265,47, payer, recipient, IBAN, model, reference number.
    const QByteArray hub3 =
        "HRVHUB30\nEUR\n000000000026547\nKupac d.d. \nSavska 5\n21000 Split\n"
        "Primjer d.o.o. \nIlica 1\n10000 Zagreb\nHR1210010051863000160\nHR00\n7-26\nCOST\n"
        "Placanje racuna\n";
    EXPECT_EQ(dekodiraj(pdf[0], "PDF417"), hub3);
    const QString placanje = qr[0].contains(zaglavlje.mid(1, 8), Qt::CaseInsensitive) ? qr[1] : qr[0];
    const QString provjera = placanje == qr[0] ? qr[1] : qr[0];
    EXPECT_EQ(dekodiraj(placanje, "QRCode"),
              QByteArray(hub3).replace("\n", "\r\n").prepend("\r\n").chopped(2));
    EXPECT_EQ(dekodiraj(provjera, "QRCode"),
              "\r\nhttps://porezna.gov.hr/"
              "rn?jir=0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9&datv=20260302_1015&izn=26547");
    EXPECT_TRUE(html.contains("PDF417 kod za plaćanje") && html.contains("QR kod za plaćanje"));

    // With only the QR option the PDF417 code is left out of the page.
    conn.Execute("UPDATE FakturiranjeDokumenti SET IspisPDF417koda = 0 WHERE ID = '" + racuni + "'");
    const QString samoQR = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_FALSE(samoQR.contains("PDF417 kod za plaćanje"));
    EXPECT_TRUE(izvori(samoQR, "PDF417code").isEmpty());
    EXPECT_TRUE(samoQR.contains("QR kod za plaćanje"));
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
        {"invoice of 2026, open, no F2", "Računi", "2026-01-01", 0, 0, "Račun: 7-POS1-1"},
        {"invoice of 2026, closed, F2: the fiscal number", "Računi", "2026-01-01", 1, 1, "Račun: 70-POS1-1"},
        {"offer", "Ponude", "2026-01-01", 1, 0, "Ponuda: PJ1 - 7"},
        {"delivery note", "Otpremnice", "2026-01-01", 1, 0, "Otpremnica: PJ1 - 7"},
    };
    conn.Execute("UPDATE FakturiranjeZaglavlja SET FiskalniBroj = 70");
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QString vrsta = QString::fromUtf8(c.vrsta);
        conn.Execute(QStringLiteral(
                         "UPDATE FakturiranjeZaglavlja SET DatumIzdavanja = '%1', Zakljucen = %2, "
                         "DokumentFakturiranjaID = (SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = '%3')")
                         .arg(c.datumIzdavanja)
                         .arg(c.zakljucen)
                         .arg(vrsta));
        conn.Execute(
            QStringLiteral(
                "UPDATE FakturiranjeDokumenti SET FiskalizacijaF2 = %1; UPDATE RadneOrganizacije SET "
                "FiskalizacijaF2 = %1")
                .arg(c.f2));
        EXPECT_EQ(naslov(FormirajDokumentFakturiranja(conn, parametri(vrsta))).toStdString(), c.naslov);
    }
}

TEST_F(IspisRacuna, DocumentDiscountRowsAndTheSignatureTables) {
    // Only "Popust 1": one row, no sum and no "Ukupni popust:".
    conn.Execute("UPDATE FakturiranjeZaglavlja SET Popust2 = 0");
    const QString jedan = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_EQ(iza(jedan, "Popust 1:"), "10,00%");
    EXPECT_FALSE(jedan.contains("Popust 2:"));
    EXPECT_FALSE(jedan.contains("Ukupni popust:"));
    EXPECT_FALSE(jedan.contains("border-top: 1px solid black"));
    // 0,9 x 310,49 = 279,44
    EXPECT_TRUE(jedan.contains("font-size: 3.3mm\">279,44</td>"));
    EXPECT_TRUE(jedan.contains(">Fakturirao</td><td></td><td align=\"center\">M.P.</td><td></td><td "
                               "align=\"center\">Direktor</td>"));

    conn.Execute("UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = '" + otpremnice + "'");
    const QString otpremnica = FormirajDokumentFakturiranja(conn, parametri("Otpremnice"));
    EXPECT_TRUE(otpremnica.contains("Izdao:") && otpremnica.contains("Otpremio:") &&
                otpremnica.contains("Primio:"));
    EXPECT_FALSE(otpremnica.contains("M.P."));
    EXPECT_FALSE(otpremnica.contains("kod za plaćanje")); // the kind prints no payment codes
}

TEST_F(IspisRacuna, SerialNumbersAndAttributesStayWithTheirLine) {
    const QString stavka =
        conn.ExecuteScalar("SELECT ID FROM FakturiranjeStavke WHERE RobaNaziv = 'Stolica'").toString();
    conn.Execute(
        "INSERT INTO FakturiranjeStavkeSerijskiBrojevi (StavkaID, SerijskiBroj, Kolicina, Opis) VALUES ('" +
        stavka + "', 'SN-2', 1, NULL), ('" + stavka + "', 'SN-1', 1, 'crna'), ('" + stavka +
        "', '', 5, 'x')");
    const QString boja = id("INSERT INTO FakturiranjeAtributi (Naziv) VALUES ('Boja')");
    const QString crvena = id("INSERT INTO FakturiranjeAtributiStavke (ZaglavljeID, Vrijednost) VALUES ('" +
                              boja + "', 'crvena')");
    conn.Execute(
        "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, AtributID, AtributStavkaID, Kolicina, Opis) VALUES"
        " ('" +
        stavka + "', '" + boja + "', '" + crvena + "', 2, 'mat')");
    const QString html = FormirajDokumentFakturiranja(conn, parametri());
    EXPECT_TRUE(
        html.contains("<td valign=\"top\">Stolica<br>- SN: SN-1, Kol: 1,000<br>crna<br>- SN: SN-2, Kol: 1,000"
                      "<br>- Boja: crvena, Kol: 2,000<br>&nbsp;&nbsp;mat</td>"));
    EXPECT_TRUE(html.contains("<td valign=\"top\">Knjiga<br>meki uvez</td>"));
    // Grouped lines leave them out.
    ParametriIspisa p = parametri();
    p.GrupirajStavke = 1;
    EXPECT_FALSE(FormirajDokumentFakturiranja(conn, p).contains("SN-1"));
}

TEST_F(IspisRacuna, ForeignCurrencyPrintsEveryAmountAtTheRate) {
    conn.Execute("UPDATE FakturiranjeZaglavlja SET Popust1 = 0, Popust2 = 0");
    ParametriIspisa p = parametri();
    p.Tecaj = 2; // home currency EUR: amounts are multiplied
    p.OznakaValute = QStringLiteral("USD");
    const QString html = FormirajDokumentFakturiranja(conn, p);
    // Home: bases 240,00 and 9,990476, VAT 60,00 and 0,499524, total 310,49; at rate 2 twice that.
    EXPECT_EQ(iza(html, "Osnovica za porez na dodanu vrijednost po stopi 25%:"), "480,00");
    EXPECT_EQ(iza(html, "Porez na dodanu vrijednost po stopi 25%:"), "120,00");
    EXPECT_EQ(iza(html, "Osnovica za porez na dodanu vrijednost po stopi 5%:"), "19,98");
    EXPECT_TRUE(html.contains("font-size: 3.3mm\">620,98</td>"));
    EXPECT_TRUE(html.contains("(310,49 EUR po tečaju 2,000000)"));
    EXPECT_TRUE(html.contains("USD:"));
    // The payment code carries the home-currency amount.
    const QStringList pdf = izvori(html, "PDF417code");
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(dekodiraj(pdf[0], "PDF417").startsWith("HRVHUB30\nEUR\n000000000031049\n"));

    p = parametri();
    EXPECT_FALSE(FormirajDokumentFakturiranja(conn, p).contains("po tečaju"));
}

TEST_F(IspisRacuna, CopiesAreSeparatedByPageBreaksWithTheirOwnImageIds) {
    const QString logo = program.path() + "/Logo/logo.png";
    QDir(program.path()).mkdir("Logo");
    QFile f(logo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    conn.Execute("UPDATE RadneOrganizacije SET Logo = 'logo.png'");
    ParametriIspisa p = parametri();
    p.BrojPrimjeraka = 3;
    p.PocetniIDSlike = 10;
    const QString html = FormirajDokumentFakturiranja(conn, p);
    EXPECT_EQ(html.count("page-break-after: always"), 2);
    for (const char* slika : {"id=\"logo11\"", "id=\"logo12\"", "id=\"logo13\""})
        EXPECT_EQ(html.count(slika), 1) << slika;
    EXPECT_EQ(html.count("Ukupno za platiti:"), 3);
    p.BrojPrimjeraka = 0;
    EXPECT_EQ(FormirajDokumentFakturiranja(conn, p), "");
    p.BrojPrimjeraka = 1;
    p.VrstaIspisa = QStringLiteral("PDF");
    EXPECT_EQ(FormirajDokumentFakturiranja(conn, p), "");
}

TEST_F(IspisRacuna, ThePreviewWritesTheReportAndTheModuleRegistersIt) {
    framework::ReportEnvironment& env = framework::reportEnvironment();
    QDir(program.path()).mkdir("izvjestaji");
    env.programFolder = program.path() + "/";
    env.userName = "ana";
    env.connection = &conn;
    std::vector<std::unique_ptr<QWidget>> prozori;
    env.openMdiForm = [&prozori](QWidget* w) { prozori.emplace_back(w); };
    QWidget forma;
    forma.setWindowTitle("Prodaja - Računi");
    ASSERT_NE(PregledDokumentaProdaje(&forma, conn, zaglavlje), nullptr);
    QFile izvjestaj(env.reportFile(false));
    ASSERT_TRUE(izvjestaj.open(QIODevice::ReadOnly));
    const QString tekst = framework::fromCp1250(izvjestaj.readAll());
    EXPECT_TRUE(tekst.startsWith("<!DOCTYPE HTML PUBLIC"));
    EXPECT_TRUE(tekst.contains("<title>Prodaja</title>"));
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Račun: 7-POS1-1")));
    EXPECT_TRUE(tekst.endsWith("</html>\r\n"));
    ASSERT_EQ(prozori.size(), 1u);
    EXPECT_EQ(PregledDokumentaProdaje(&forma, conn, "{00000000-0000-0000-0000-000000000000}"), nullptr);

    framework::FormRegistry registar;
    registriraj(registar);
    EXPECT_TRUE(registar.hasDocumentDialog("IspisDokumentaProdaje"));
    testsupport::postaviNeutralneKuke();
}

TEST(RekapitulacijaPDV, RatesAreKeptInAscendingOrder) {
    arrUkPDVSFakturiranjeIspis rek;
    EXPECT_EQ(PronadjiIliDodajStopu(rek, false, 25), 0); // none and no add: the count
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 25), 0);
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 13), 0);
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 0), 0);
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 5), 1);
    EXPECT_EQ(PronadjiIliDodajStopu(rek, true, 13), 2); // found, not added
    ASSERT_EQ(BrojStopaRekapitulacije(rek), 4);
    const double redom[] = {0, 5, 13, 25};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rek[i].Stopa, redom[i]);
    EXPECT_EQ(PronadjiIliDodajStopu(rek, false, 10), 4);
    OcistiRekapitulacijuPDV(rek);
    EXPECT_EQ(BrojStopaRekapitulacije(rek), 0);
}

} // namespace
