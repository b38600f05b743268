// Code images: the texts built for the fiscal and KEKS Pay QR codes, and every image decoded
// back with ZXingReader (zxing-cpp-tools) to exactly the text that was encoded.
#include "funkcije/KodoviSlike.h"

#include "funkcije/KeksPayPotpis.h"
#include "shell/CommonSql.h"
#include "shell/KWFunctions.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// The bytes ZXingReader reads from an image file.
QByteArray dekodiraj(const QString& datoteka, const QString& format) {
    QProcess p;
    p.start("ZXingReader", {"-bytes", "-format", format, datoteka});
    if (!p.waitForFinished(30000))
        return "<ZXingReader did not finish>";
    return p.readAllStandardOutput();
}

// Bytes of the payment slip's code page (ISO 8859-2) as UTF-8, converted by iconv.
QByteArray iso88592UTF8(const QByteArray& bajtovi) {
    QProcess p;
    p.start("iconv", {"-f", "ISO-8859-2", "-t", "UTF-8"});
    p.write(bajtovi);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return "<iconv did not finish>";
    return p.readAllStandardOutput();
}

QString src(const QString& tag) {
    const QRegularExpressionMatch m = QRegularExpression("src=\"([^\"]+)\"").match(tag);
    return m.hasMatch() ? m.captured(1) : QString();
}

class KodoviSlike : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QTemporaryDir program;
    PostavkeKodova p;
    QString ro, pj, blagajna;

    void SetUp() override {
        ASSERT_TRUE(program.isValid());
        p.PutanjaPrograma = program.path() + '/';
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM POSBlagajnaZaglavlja; DELETE FROM FakturiranjeKartice; DELETE FROM PostavkeAPI");
        ro = testsupport::connOwner()
                 .ExecuteScalar(
                     "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Alfa', '12345678903')"
                     " RETURNING ID")
                 .toString();
        pj = conn.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, FiskalnaOznakaPJ, "
                                "KeksPayCid, KeksPayTid)"
                                " VALUES ('Trgovina', 'PJ1', 'C0001', 'T42') RETURNING ID")
                 .toString();
        // The till is the administrator's row (his tills' register belongs to the till's module,
        // above these functions).
        blagajna = testsupport::connOwner()
                       .ExecuteScalar("INSERT INTO POSBlagajnaBlagajne (Naziv, FiskalnaOznakaBlagajne)"
                                      " VALUES ('Blagajna 1', '3') RETURNING ID")
                       .toString();
    }

    QString racun(int broj, const QString& jir, const QString& zki, const QString& izdan,
                  const QString& iznos) {
        return '{' +
               conn.ExecuteScalar("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                                  " PosBlagajnaBlagajnaID, Broj, Datum, FisJIR, FisZastitniKodIzdavatelja,"
                                  " FisDatumVrijemeIzdavanja, FisIznosUkupno) VALUES ('" +
                                  ro + "', '" + pj + "', '" + blagajna + "', " + QString::number(broj) +
                                  ", '" + izdan.left(10) + "', " +
                                  (jir.isEmpty() ? "NULL" : "'" + jir + "'") + ", '" + zki + "', '" + izdan +
                                  "', " + iznos + ") RETURNING upper(ID::text)")
                   .toString() +
               '}';
    }
};

TEST_F(KodoviSlike, VerificationAddressOfAReceipt) {
    // Expected addresses written by hand: the JIR (or without it the protective code), the
    // issue time as YYYYMMDD_HHMM, the total in cents without leading zeros or separators.
    const QString jir = "12345678-1234-1234-1234-123456789012";
    const QString zki = "8f3a2e1d4c5b6a7980f1e2d3c4b5a697";
    struct Case {
        QString jir;
        const char* izdan;
        const char* iznos;
        QString ocekivano;
    } cases[] = {
        {jir, "2020-09-21 06:30:12", "1525.99",
         "https://porezna.gov.hr/rn?jir=12345678-1234-1234-1234-123456789012&datv=20200921_0630&izn=152599"},
        {jir, "2023-03-07 09:05:41", "0.5",
         "https://porezna.gov.hr/rn?jir=12345678-1234-1234-1234-123456789012&datv=20230307_0905&izn=50"},
        {"", "2024-12-31 23:59:00", "0.05",
         "https://porezna.gov.hr/rn?zki=8f3a2e1d4c5b6a7980f1e2d3c4b5a697&datv=20241231_2359&izn=5"},
        {"", "2024-01-02 00:00:00", "0",
         "https://porezna.gov.hr/rn?zki=8f3a2e1d4c5b6a7980f1e2d3c4b5a697&datv=20240102_0000&izn=0"},
        {jir, "2024-01-02 00:00:59", "-105.50",
         "https://porezna.gov.hr/rn?jir=12345678-1234-1234-1234-123456789012&datv=20240102_0000&izn=-10550"},
        {"", "2024-01-02 10:10:00", "-1234.565",
         "https://porezna.gov.hr/rn?zki=8f3a2e1d4c5b6a7980f1e2d3c4b5a697&datv=20240102_1010&izn=-123457"},
        {"", "2024-06-30 12:00:00", "12.5",
         "https://porezna.gov.hr/rn?zki=8f3a2e1d4c5b6a7980f1e2d3c4b5a697&datv=20240630_1200&izn=1250"},
    };
    int broj = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ocekivano.toStdString());
        const QString id = racun(++broj, c.jir, zki + "  ", c.izdan, c.iznos);
        EXPECT_EQ(FormirajHtmlFiskalniQRKod(conn, p, id, "POSBlagajna", true, false), c.ocekivano);
        // The A4 and the receipt-size image hold the address and nothing else.
        for (const bool zaA4 : {true, false}) {
            const QString tag = FormirajHtmlFiskalniQRKod(conn, p, id, "POSBlagajna", false, zaA4);
            EXPECT_EQ(dekodiraj(src(tag), "QRCode"), c.ocekivano.toUtf8());
        }
    }
    EXPECT_EQ(FormirajHtmlFiskalniQRKod(conn, p, "", "POSBlagajna", true, false), "");
    EXPECT_EQ(FormirajHtmlFiskalniQRKod(conn, p, "{00000000-0000-4000-8000-000000000001}", "POSBlagajna",
                                        true, false),
              "");
    // Only the two document tables may be named.
    EXPECT_EQ(FormirajHtmlFiskalniQRKod(conn, p, racun(99, "", "z", "2024-01-02 10:10:00", "1"),
                                        "RadneOrganizacije", true, false),
              "");
}

TEST_F(KodoviSlike, FiscalQrImageDecodesToTheAddress) {
    const QString id = racun(1, "2b0e6e2f-1c3d-4e5f-8a9b-0c1d2e3f4a5b", "z", "2023-03-07 09:05:41", "19.99");
    const QString adresa = FormirajHtmlFiskalniQRKod(conn, p, id, "POSBlagajna", true, false);
    const QString tag = FormirajHtmlFiskalniQRKod(conn, p, id, "POSBlagajna", false, false);
    const QString datoteka = p.PutanjaPrograma + "Bitmap/QRcode" + id + ".bmp";
    EXPECT_EQ(tag, "<img id=\"QRcode" + id + ".bmp\" src=\"" + datoteka + "\" alt=\"\">");
    EXPECT_EQ(dekodiraj(datoteka, "QRCode"), adresa.toUtf8());
    // Width setting 0: 177 pixels; 300: about 300 (whole modules of 300 / modules per side).
    const QImage mala(datoteka);
    EXPECT_GE(mala.width(), 176);
    EXPECT_LE(mala.width(), 177);
    p.QRKodSirinaPOS = 300;
    FormirajHtmlFiskalniQRKod(conn, p, id, "POSBlagajna", false, false);
    const QImage velika(datoteka);
    EXPECT_GE(velika.width(), 299);
    EXPECT_LE(velika.width(), 300);
    EXPECT_EQ(velika.width(), velika.height());
    EXPECT_EQ(dekodiraj(datoteka, "QRCode"), adresa.toUtf8());
}

TEST_F(KodoviSlike, QrLinesCarryTheirLineBreaks) {
    const QStringList linije{QString::fromUtf8("Prvi red čćžšđ"), "Drugi"};
    const QString celija = FormirajHtml2DKod(p, "QR", "ispit", linije, false, false, true);
    EXPECT_TRUE(celija.startsWith(
        "<td class=\"cell\" style=\"background: #FFFFFF\">\r\n<img id=\"QRcodeispit.bmp\""));
    EXPECT_TRUE(celija.endsWith("\">\r\n</td>"));
    const QString putanja = FormirajHtml2DKod(p, "QR", "ispit", linije, true, true, true);
    EXPECT_EQ(putanja, p.PutanjaPrograma + "Bitmap/QRcodeispit.bmp");
    EXPECT_EQ(dekodiraj(putanja, "QRCode"), QString::fromUtf8("Prvi red čćžšđ\nDrugi\n").toUtf8());

    const QString slika = FormirajHtmlQRSliku(p, "slika", {"Jedan", "Dva"}, true, false, false);
    EXPECT_EQ(dekodiraj(src(slika), "QRCode"), "Jedan\r\nDva\r\n");

    EXPECT_EQ(FormirajHtmlQRKod(p, "", "tekst", false), "");
    EXPECT_EQ(FormirajHtmlQRKod(p, "prazno", "", false), "");
    EXPECT_FALSE(QFile::exists(p.PutanjaPrograma + "Bitmap/QRcodeprazno.bmp"));
    EXPECT_EQ(dekodiraj(src(FormirajHtmlQRKod(p, "kod", "ABC", false)), "QRCode"), "ABC");
    EXPECT_EQ(FormirajHtml2DKod(p, "Aztec", "x", linije, true, false, false), "");
    // A name cannot lead the file out of the image folder.
    const QString izvan = FormirajHtml2DKod(p, "QR", "../../izvan", linije, true, true, false);
    EXPECT_EQ(izvan, p.PutanjaPrograma + "Bitmap/QRcode....izvan.bmp");
}

TEST_F(KodoviSlike, APictureIsWrittenAgainOnlyWhenItsFileDoesNotHoldIt) {
    p.QRKodSirinaPOS = 200;
    const QString datoteka = p.PutanjaPrograma + "Bitmap/QRcodeponovo.bmp";
    const auto promjena = [&] { return QFileInfo(datoteka).lastModified(); };
    const auto pricekaj = [] { QThread::msleep(20); }; // file times differ from here on
    ASSERT_EQ(FormirajHtml2DKod(p, "QR", "ponovo", {"Prvi"}, true, true, true), datoteka);
    const QDateTime prvi = promjena();
    pricekaj();
    FormirajHtml2DKod(p, "QR", "ponovo", {"Prvi"}, true, true, true);
    EXPECT_EQ(promjena(), prvi) << "the same content is not written again";
    EXPECT_EQ(dekodiraj(datoteka, "QRCode"), "Prvi\n");
    const struct {
        const char* sto;
        std::function<void()> prije;
        QStringList linije;
        bool zaA4;
        QByteArray procitano;
    } slucajevi[] = {
        {"another content", [] {}, {"Drugi"}, true, "Drugi\n"},
        {"another width", [] {}, {"Drugi"}, false, "Drugi\n"},
        {"the file written by another program",
         [&] {
             PostavkeKodova zaobilazno;
             zaobilazno.PutanjaPrograma = p.PutanjaPrograma + "Bitmap/../";
             FormirajHtml2DKod(zaobilazno, "QR", "ponovo", {"Tudji"}, true, true, false);
         },
         {"Drugi"},
         false,
         "Drugi\n"},
        {"the file removed", [&] { QFile::remove(datoteka); }, {"Drugi"}, false, "Drugi\n"},
    };
    for (const auto& c : slucajevi) {
        pricekaj();
        c.prije();
        const QDateTime prije = promjena();
        pricekaj();
        EXPECT_EQ(FormirajHtml2DKod(p, "QR", "ponovo", c.linije, true, true, c.zaA4), datoteka) << c.sto;
        EXPECT_NE(promjena(), prije) << c.sto;
        EXPECT_EQ(dekodiraj(datoteka, "QRCode"), c.procitano) << c.sto;
    }
    // PDF417 pictures alike.
    const QString pdf417 = FormirajHtml2DKod(p, "PDF417", "ponovo", {"HRVHUB30"}, true, true, true);
    const QDateTime pdfPrvi = QFileInfo(pdf417).lastModified();
    pricekaj();
    FormirajHtml2DKod(p, "PDF417", "ponovo", {"HRVHUB30"}, true, true, true);
    EXPECT_EQ(QFileInfo(pdf417).lastModified(), pdfPrvi);
    FormirajHtml2DKod(p, "PDF417", "ponovo", {"HRVHUB31"}, true, true, true);
    EXPECT_EQ(dekodiraj(pdf417, "PDF417"), "HRVHUB31\n");
}

// A picture the disk refuses (its file a link to /dev/full) gives no image, and none of it is
// left: a small QR image (a 50 pixel receipt width, fewer bytes than a write buffer), a
// large one and a PDF417 symbol. It is not taken for drawn: once the disk takes it, the next
// print draws it.
TEST_F(KodoviSlike, APictureTheDiskRefusesGivesNoImageAndIsDrawnOnceTheDiskTakesIt) {
    ASSERT_TRUE(QDir().mkpath(p.PutanjaPrograma + "Bitmap"));
    const struct {
        const char* opis;
        const char* vrsta;
        int sirina;
        const char* datoteka;
        const char* format;
    } slucajevi[] = {
        {"a small QR image", "QR", 50, "QRcodepun.bmp", "QRCode"},
        {"a large QR image", "QR", 300, "QRcodepun.bmp", "QRCode"},
        {"a PDF417 symbol", "PDF417", 0, "PDF417codepun.bmp", "PDF417"},
    };
    for (const auto& c : slucajevi) {
        p.QRKodSirinaPOS = c.sirina;
        const QString datoteka = p.PutanjaPrograma + "Bitmap/" + c.datoteka;
        ASSERT_TRUE(QFile::link("/dev/full", datoteka)) << c.opis;
        EXPECT_EQ(FormirajHtml2DKod(p, c.vrsta, "pun", {c.opis}, true, true, false).toStdString(), "")
            << c.opis;
        EXPECT_FALSE(QFileInfo(datoteka).isSymLink()) << c.opis;
        EXPECT_FALSE(QFileInfo::exists(datoteka)) << c.opis;
        EXPECT_EQ(FormirajHtml2DKod(p, c.vrsta, "pun", {c.opis}, true, true, false).toStdString(),
                  datoteka.toStdString())
            << c.opis;
        EXPECT_EQ(dekodiraj(datoteka, c.format), QByteArray(c.opis) + "\n") << c.opis;
        QFile::remove(datoteka);
    }
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
}

TEST_F(KodoviSlike, Hub3Pdf417KeepsTheCroatianLetters) {
    // A HUB-3 payment slip: header, currency, amount, payer, payee, IBAN, model, reference,
    // purpose code and description, one item per line; the symbol is in ISO 8859-2.
    const QStringList linije{"HRVHUB30",
                             "EUR",
                             "000000000012550",
                             "Ivan Horvat",
                             "Ilica 1",
                             "10000 Zagreb",
                             QString::fromUtf8("Šarić i kćeri d.o.o."),
                             "Savska 2",
                             "10000 Zagreb",
                             "HR1210010051863000160",
                             "HR01",
                             "7336-68949637625-00001",
                             "COST",
                             QString::fromUtf8("Plaćanje računa br. 1/2024 ĐđČŽž")};
    const QString tag = FormirajHtml2DKod(p, "PDF417", "uplatnica", linije, true, false, true);
    EXPECT_EQ(src(tag), p.PutanjaPrograma + "Bitmap/PDF417codeuplatnica.bmp");
    EXPECT_EQ(iso88592UTF8(dekodiraj(src(tag), "PDF417")),
              QString::fromUtf8("HRVHUB30\nEUR\n000000000012550\nIvan Horvat\nIlica 1\n10000 Zagreb\n"
                                "Šarić i kćeri d.o.o.\nSavska 2\n10000 Zagreb\nHR1210010051863000160\n"
                                "HR01\n7336-68949637625-00001\nCOST\nPlaćanje računa br. 1/2024 ĐđČŽž\n")
                  .toUtf8());
}

TEST_F(KodoviSlike, Ean13DecodesWithItsCheckDigit) {
    struct Case {
        const char* kod;
        bool kontrolni;
        const char* ocekivano; // empty: no image
    } cases[] = {
        {"3851234567893", false, "3851234567893"},
        {"3851234567890", true, "3851234567893"}, // the check digit is computed
        {"4006381333931", true, "4006381333931"},
        {"3851234567890", false, ""}, // a wrong check digit is not drawn
        {"385123456789", true, ""},   // 12 characters
        {"38512345678930", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        const QString putanja = FormirajHtmlEAN13Kod(p, c.kod, 200, 80, true, c.kontrolni, true);
        if (QByteArray(c.ocekivano).isEmpty()) {
            EXPECT_EQ(putanja, "");
            continue;
        }
        EXPECT_TRUE(putanja.startsWith(p.PutanjaPrograma + "Bitmap/EAN13_"));
        EXPECT_EQ(dekodiraj(putanja, "EAN-13"), c.ocekivano);
    }
    const QString tag = FormirajHtmlEAN13Kod(p, "3851234567893", 200, 80, false, false, false);
    EXPECT_EQ(tag, "<img id=\"" + src(tag) + "\" src=\"" + src(tag) + "\" alt=\"\">");
    // Every call writes a new file.
    EXPECT_EQ(QDir(p.PutanjaPrograma + "Bitmap").entryList({"EAN13_*.bmp"}).size(), 4);
}

TEST_F(KodoviSlike, LinearCodesOfGoodsDecodeToTheirCode) {
    // Check digits worked by hand: EAN-8 9638507 -> 4 (odd places x3: 9+3+5+7=24 -> 72,
    // even 6+8+0=14, 86 -> 4); EAN-13 385123456789 -> 3.
    struct Case {
        LinijskiKod vrsta;
        const char* format;
        const char* kod;
        bool kontrolni;
        const char* ocekivano; // empty: no image
    } cases[] = {
        {LinijskiKod::EAN8, "EAN-8", "96385074", false, "96385074"},
        {LinijskiKod::EAN8, "EAN-8", "96385070", true, "96385074"},
        {LinijskiKod::EAN8, "EAN-8", "96385075", false, ""}, // wrong check digit
        {LinijskiKod::EAN8, "EAN-8", "9638507", true, ""},   // 7 characters
        {LinijskiKod::EAN13, "EAN-13", "3851234567893", false, "3851234567893"},
        {LinijskiKod::EAN13, "EAN-13", "385123456789A", false, ""},
        {LinijskiKod::Code128, "Code128", "ART-100/b", false, "ART-100/b"},
        {LinijskiKod::Code128, "Code128", "", false, ""},
        {LinijskiKod::Code93, "Code93", "VIJAK M8", false, "VIJAK M8"},
        {LinijskiKod::Code93, "Code93", "Vijak \xC5\xBD", false, ""}, // not ASCII
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        const QString putanja =
            FormirajHtmlLinijskiKod(p, c.vrsta, QString::fromUtf8(c.kod), 2, 60, true, c.kontrolni, true);
        if (QByteArray(c.ocekivano).isEmpty()) {
            EXPECT_EQ(putanja, "");
            continue;
        }
        ASSERT_FALSE(putanja.isEmpty());
        EXPECT_EQ(dekodiraj(putanja, c.format), c.ocekivano);
    }
    // One pixel a module: the EAN-13 image is the 95 modules and the quiet zones wide.
    const QString uzak = FormirajHtmlEAN13Kod(p, "3851234567893", 95, 30, true, false, false);
    ASSERT_FALSE(uzak.isEmpty());
    const QImage slika(uzak);
    EXPECT_GE(slika.width(), 95);
    EXPECT_LT(slika.width(), 190);
    EXPECT_EQ(dekodiraj(uzak, "EAN-13"), "3851234567893");
}

class KeksPayAdresa : public KodoviSlike {
protected:
    void SetUp() override {
        KodoviSlike::SetUp();
        conn.Execute("INSERT INTO FakturiranjeKartice (Naziv) VALUES ('Maestro');"
                     "INSERT INTO FakturiranjeKartice (Naziv, KeksPayUrl) VALUES ('KEKS Pay', ' "
                     "HTTPS://Keks.Example.HR/ ')");
    }
};

TEST_F(KeksPayAdresa, AddressOfAReceipt) {
    const QString id = racun(17, "", "z", "2024-05-06 10:00:00", "12.50");
    EXPECT_EQ(FormirajURLZaKeksPayQRKod(conn, p, id, "POSBlagajna", true, false),
              "https://keks.example.hr/pay/?qr_type=1&cid=C0001&tid=T42&bill_id=17_PJ1_3_2024&amount=12.5");

    // The acceptance-test host takes its own path.
    testsupport::connOwner().Execute("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('KeksPay', "
                                     "'https://ispit.keks.example.hr/api')");
    p.KeksPayOznakaTestnogPosluzitelja = "ispit";
    EXPECT_EQ(
        FormirajURLZaKeksPayQRKod(conn, p, id, "POSBlagajna", true, false),
        "https://keks.example.hr/galebpay/?qr_type=1&cid=C0001&tid=T42&bill_id=17_PJ1_3_2024&amount=12.5");

    conn.Execute("UPDATE FakturiranjePoslovneJedinice SET KeksPayTid = ' '");
    EXPECT_EQ(FormirajURLZaKeksPayQRKod(conn, p, id, "POSBlagajna", true, false), "");
    EXPECT_EQ(FormirajURLZaKeksPayQRKod(conn, p, id, "POSBlagajna", false, false), "");
    EXPECT_FALSE(QDir(p.PutanjaPrograma + "Bitmap").exists() &&
                 !QDir(p.PutanjaPrograma + "Bitmap").entryList({"QRcodeKP_*"}).isEmpty());
}

TEST_F(KeksPayAdresa, EncryptedTaxNumberAndImage) {
    const QString id = racun(5, "", "z", "2024-05-06 10:00:00", "100");
    conn.Execute("UPDATE FakturiranjePoslovneJedinice SET KeksPayOIBFirmenaQRCode = 1");
    // Without a key the address is the bare base.
    EXPECT_EQ(FormirajURLZaKeksPayQRKod(conn, p, id, "POSBlagajna", true, false), "https://keks.example.hr");
    // The key is stored scrambled; AES-128-CBC of the tax number under key = vector =
    // "KeksKljuc1234567", worked out with the openssl command-line tool.
    const QByteArray spremljeno = shell::SifrirajTekst("KeksKljuc1234567xyz");
    testsupport::connOwner().Execute("INSERT INTO PostavkeAPI (Naziv, WebApiKey) VALUES ('KeksPay', '" +
                                     QString::fromLatin1(spremljeno).replace("'", "''") + "')");
    const QString adresa = FormirajURLZaKeksPayQRKod(conn, p, id, "POSBlagajna", true, false);
    EXPECT_EQ(adresa,
              "https://keks.example.hr/pay/?qr_type=1&cid=C0001&tid=T42&bill_id=5_PJ1_3_2024&amount=100"
              "&ko=Pkeg4OqEWE3axzei4YtlVA==");
    const QString tag = FormirajURLZaKeksPayQRKod(conn, p, id, "POSBlagajna", false, false);
    EXPECT_EQ(src(tag), p.PutanjaPrograma + "Bitmap/QRcodeKP_" + id + ".bmp");
    EXPECT_EQ(dekodiraj(src(tag), "QRCode"), adresa.toUtf8() + "\r\n");
}

TEST(KeksPayPotpis, SignatureAndAesAgainstTheOpensslTool) {
    // Expected values from the openssl command-line tool (des-ede3-cbc / des-ede-cbc, -nopad,
    // over the MD5 bytes followed by eight bytes of 8).
    const QByteArray podaci = "1700000000000TID1231.50123_PJ1_1_2023";
    EXPECT_EQ(SifrirajMD5Sazetak(podaci, "0123456789ABCDEFGHIJKLMN", QByteArray(8, '\0')),
              "2531FC84CB13A425DE04630371F951281A78DE36563DE623");
    EXPECT_EQ(SifrirajMD5Sazetak(podaci, "0123456789ABCDEF", QByteArray::fromHex("0102030405060708")),
              "738395FD63AD2945146A9F38408FDE80BE38E6572A63104B");
    for (const QByteArray& d : {QByteArray(), QByteArray("x"), QByteArray(1000, 'a')})
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]{48}$")
                        .match(SifrirajMD5Sazetak(d, "kratki", QByteArray::fromHex("0102030405060708")))
                        .hasMatch());
    EXPECT_EQ(SifrirajAES("12345678903", "KeksKljuc1234567xyz", "KeksKljuc1234567xyz"),
              "Pkeg4OqEWE3axzei4YtlVA==");
}

// The signature takes its initial vector from the KEKS Pay row of the API settings, stored
// scrambled; without a usable one it signs nothing and says why.
TEST_F(KeksPayAdresa, SignatureTakesItsInitialVectorFromTheSettings) {
    const QByteArray podaci = "1700000000000TID1231.50123_PJ1_1_2023";
    const QString nema = QString::fromUtf8(
        "Nije upisan inicijalni vektor potpisa KEKS Pay zahtjeva (Postavke API servera, KeksPay); "
        "zahtjev nije potpisan.");
    const QString neispravan = QString::fromUtf8(
        "Inicijalni vektor potpisa KEKS Pay zahtjeva mora imati točno 16 heksadecimalnih znakova; "
        "zahtjev nije potpisan.");
    const struct {
        const char* opis;
        const char* naziv;  // of the API settings row; none when empty
        const char* vektor; // as typed; null: no value
        QString poruka;     // empty: signs with 01 02 ... 08
    } cases[] = {
        {"no KEKS Pay row", "", nullptr, nema},
        {"row without a vector", "KeksPay", nullptr, nema},
        {"vector of another service only", "Drugi", "0102030405060708", nema},
        {"vector too short", "KeksPay", "01020304", neispravan},
        {"vector not hexadecimal", "KeksPay", "010203040506070G", neispravan},
        {"vector set", "KeksPay", "0102030405060708", {}},
    };
    EXPECT_NE(KeksPayVektorZaPostavke("0102030405060708"), "0102030405060708"); // scrambled at rest
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opis);
        testsupport::connOwner().Execute("DELETE FROM PostavkeAPI");
        if (*c.naziv)
            testsupport::connOwner().Execute(
                "INSERT INTO PostavkeAPI (Naziv, VektorPotpisa) VALUES (" +
                shell::QuotedStr(QString::fromUtf8(c.naziv)) + ", " +
                (c.vektor ? shell::QuotedStr(KeksPayVektorZaPostavke(QString::fromUtf8(c.vektor)))
                          : QString("NULL")) +
                ")");
        if (c.poruka.isEmpty()) {
            EXPECT_EQ(KeksPayVektorPotpisa(conn), QByteArray::fromHex("0102030405060708"));
            EXPECT_EQ(SifrirajMD5Sazetak(conn, podaci, "0123456789ABCDEF"),
                      "738395FD63AD2945146A9F38408FDE80BE38E6572A63104B");
            continue;
        }
        try {
            SifrirajMD5Sazetak(conn, podaci, "0123456789ABCDEF");
            ADD_FAILURE() << "signed without a usable vector";
        } catch (const EKeksPayPostavke& e) {
            EXPECT_EQ(e.message().toStdString(), c.poruka.toStdString());
        }
    }
}

} // namespace
