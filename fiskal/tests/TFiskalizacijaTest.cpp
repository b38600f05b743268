// Protective code, text signature, certificate data, XML signature and its check, archives.
#include "FiskalTestEnv.h"

#include "fiskal/FiskalnePoruke.h"
#include "fiskal/ProgramLog.h"
#include "fiskal/TFiskalizacija.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <thread>
#include <zip.h>

using namespace fiskaltest;

namespace {

// The protective code of an input text, computed with the openssl command-line tool alone:
// RSA-SHA256 signature with the certificate's key, written as upper-case hexadecimal, and
// the MD5 of that text.
QString zkiWithOpensslTool(const QString& input) {
    QProcess p;
    p.start("bash", {"-c", "openssl dgst -sha256 -sign '" + pki().clientKeyPem +
                               "' | od -An -v -tx1 | tr -d ' \\n' | tr a-f A-F | openssl dgst -md5 -r"});
    p.write(input.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(20000);
    return QString::fromLatin1(p.readAllStandardOutput()).section(' ', 0, 0).trimmed();
}

QString md5(const QString& s) {
    return QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Md5).toHex());
}

TRacun receipt(double total) {
    TRacun r;
    r.Oib = pki().clientOib;
    r.DatVrijeme = QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7));
    r.BrRac = {"15", "PJ1", "1"};
    r.IznosUkupno = total;
    return r;
}

QString logText() {
    ProgramLog::flush();
    return readFile(ProgramLog::fileName());
}

} // namespace

TEST(ZastitniKod, MatchesTheOpensslToolOverThePartsInputText) {
    Env env;
    const struct {
        double total;
        const char* amountText;
    } cases[] = {{5, "5.00"}, {1234.5, "1234.50"}, {-12.3, "-12.30"}, {1000000.456, "1000000.46"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amountText);
        const TRacun r = receipt(c.total);
        const QString input = pki().clientOib + "16.12.2026 09:05:07" + "15" + "PJ1" + "1" + c.amountText;
        EXPECT_EQ(TFiskalizacija::ZastitniKodUlaz(r.Oib, r.DatVrijeme, "15", "PJ1", "1", r.IznosUkupno),
                  input);
        const TGenZastitniKodResult signed_ = TFiskalizacija::GetZastitniKodRacuna(*env.kwf, r, false);
        EXPECT_FALSE(signed_.IzracunBezPotpisa);
        EXPECT_EQ(signed_.ZastitniKod.str(), zkiWithOpensslTool(input));
        const TGenZastitniKodResult plain = TFiskalizacija::GetZastitniKodRacuna(*env.kwf, r, true);
        EXPECT_TRUE(plain.IzracunBezPotpisa);
        EXPECT_EQ(plain.ZastitniKod.str(), md5(input));
    }
}

TEST(ZastitniKod, AccompanyingDocumentAndChangesUseTheirReceiptFields) {
    Env env;
    TPrateciDokument d;
    d.Oib = pki().clientOib;
    d.DatVrijeme = QDateTime(QDate(2026, 1, 2), QTime(23, 59, 0));
    d.BrPratecegDokumenta = {"7", "PJ2", "3"};
    d.IznosUkupno = 0.1;
    const QString input = pki().clientOib + "02.01.2026 23:59:00" + "7PJ23" + "0.10";
    EXPECT_EQ(TFiskalizacija::GetZastitniKodPratecegDokumenta(*env.kwf, d, false).ZastitniKod.str(),
              zkiWithOpensslTool(input));
    TRacunPNP a;
    static_cast<TRacunOsnova&>(a) = receipt(5);
    a.PromijenjeniNacinPlac = "K";
    TRacunPNP b = a;
    b.PromijenjeniNacinPlac = "T";
    EXPECT_EQ(TFiskalizacija::GetZastitniKodRacunaPNP(*env.kwf, a, false).ZastitniKod.str(),
              TFiskalizacija::GetZastitniKodRacunaPNP(*env.kwf, b, false).ZastitniKod.str());
}

// A certificate that cannot be used gives the code without signature and logs the reason.
TEST(ZastitniKod, UnusableCertificateGivesCodeWithoutSignature) {
    Env env;
    const TRacun r = receipt(5);
    const QString input = TFiskalizacija::ZastitniKodUlaz(r.Oib, r.DatVrijeme, "15", "PJ1", "1", 5);
    const struct {
        const char* file;
        const char* password;
        const char* logged;
    } cases[] = {{"fiskal.pfx", "kriva", "Potpis RSASHA: Certifikat iz pcks#12 nije prihvaćen"},
                 {"nema.pfx", nullptr, "Potpis RSASHA: nije stvoren objekt certifikata."},
                 {"fiskalcis.pem", nullptr, "Potpis RSASHA: nije učitan pkcs#12 certifikat."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TCertifikat cert = env.kwf->Certifikat();
        cert.cert_file = c.file;
        if (c.password)
            cert.cert_password = c.password;
        env.kwf->PostaviParametreCertifikata(cert);
        const TGenZastitniKodResult z = TFiskalizacija::GetZastitniKodRacuna(*env.kwf, r, false);
        EXPECT_TRUE(z.IzracunBezPotpisa);
        EXPECT_EQ(z.ZastitniKod.str(), md5(input));
        EXPECT_TRUE(logText().contains(c.logged));
    }
}

TEST(TFiskalizacija, SignatureOfTextIsUpperHexOf2048BitKey) {
    const QString sig =
        TFiskalizacija::Potpisi_string_RSASHA1(nullptr, "test", pki().clientPfx, pki().clientPassword);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{512}$").match(sig).hasMatch()) << sig.toStdString();
}

TEST(TFiskalizacija, CertificateDataFromPkcs12) {
    QTemporaryDir dir;
    const QString byOrganizationIdentifier = dir.path() + "/oi.pfx";
    pki().makeClientPfx(byOrganizationIdentifier, "11122233344", "p", "Obrt bez oznake");
    const TX509Podaci a = TFiskalizacija::VratiX509CertifikatIzPCKS12(pki().clientPfx, pki().clientPassword);
    ASSERT_TRUE(a.UspjesnaObrada) << a.PorukaGreske.toStdString();
    EXPECT_EQ(a.x509_sub_OIB.str(), pki().clientOib);
    EXPECT_EQ(a.x509_sub_Country, "HR");
    EXPECT_EQ(a.x509_sub_Organization, "Welmo Test d.o.o. HR" + pki().clientOib);
    EXPECT_EQ(a.x509_sub_location, "ZAGREB");
    EXPECT_EQ(a.x509_sub_type, "FISKAL 1");
    EXPECT_EQ(a.x509_issuer, "DEMO.Welmo Test Client CA.HR");
    EXPECT_TRUE(QRegularExpression("^([0-9A-F]{2})+$").match(a.x509_serialnumber).hasMatch());
    EXPECT_TRUE(a.x509_subject.str().contains("/2.5.4.97=VATHR-" + pki().clientOib));
    EXPECT_LT(a.x509_notbefore, QDateTime::currentDateTime());
    EXPECT_GT(a.x509_notafter, QDateTime::currentDateTime());
    const TX509Podaci b = TFiskalizacija::VratiX509CertifikatIzPCKS12(byOrganizationIdentifier, "p");
    EXPECT_EQ(b.x509_sub_OIB.str(), "11122233344");
    const TX509Podaci wrong = TFiskalizacija::VratiX509CertifikatIzPCKS12(pki().clientPfx, "kriva");
    EXPECT_FALSE(wrong.UspjesnaObrada);
    EXPECT_EQ(wrong.PorukaGreske, "Potpis RSASHA: Certifikat iz pcks#12 nije prihvaćen");
}

// The certificate file is rewritten in place with another key and password (same path,
// same size, later modification time): signing follows the new file at once, the old
// password no longer opens it, and a wrong password after a right one fails as always.
TEST(TFiskalizacija, RewrittenCertificateFileAndWrongPassword) {
    Env env;
    const QString path = env.kwf->PutanjaCertifikata();
    const QDateTime firstWrite = QDateTime::currentDateTime().addSecs(-60);
    const auto writeCertificate = [&](const QString& oib, const QString& password, const QDateTime& mtime) {
        const QString made = env.path(oib + ".pfx");
        pki().makeClientPfx(made, oib, password);
        QFile in(made);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        ASSERT_LT(bytes.size(), 8192);
        bytes.append(QByteArray(8192 - bytes.size(), '\0'));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::ReadWrite | QIODevice::Truncate));
        out.write(bytes);
        ASSERT_TRUE(out.setFileTime(mtime, QFileDevice::FileModificationTime));
    };
    const auto useCertificate = [&](const QString& password) {
        TCertifikat c = env.kwf->Certifikat();
        c.cert_password = password;
        env.kwf->PostaviParametreCertifikata(c);
    };
    const auto signedXml = [&](const QString& password) {
        TRacunZahtjev z;
        static_cast<TRacunOsnova&>(z.Racun) = receipt(3);
        z.Zaglavlje.IdPoruke = TFiskalizacija::NewGuidAsString();
        z.Zaglavlje.DatumVrijeme = QDateTime::currentDateTime();
        z.Racun.NacinPlac = "G";
        z.Racun.OibOper = "01234567890";
        z.Racun.OznSlijed = "P";
        z.Racun.ZastKod = "0123456789abcdef0123456789abcdef";
        const QByteArray envelope = FiskalnePoruke::RacunZahtjevXML(*env.kwf, z, QDate::currentDate());
        return TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", path, password, "RacunZahtjev");
    };
    const auto decimalSerial = [](const TX509Podaci& x) {
        return QByteArray::number(x.x509_serialnumber.toULongLong(nullptr, 16));
    };
    const TRacun r = receipt(3);

    writeCertificate("11111111119", "prva", firstWrite);
    const TX509Podaci a = TFiskalizacija::VratiX509CertifikatIzPCKS12(path, "prva");
    ASSERT_TRUE(a.UspjesnaObrada) << a.PorukaGreske.toStdString();
    EXPECT_EQ(a.x509_sub_OIB.str(), "11111111119");
    const QString signatureA = TFiskalizacija::Potpisi_string_RSASHA1(nullptr, "test", path, "prva");
    EXPECT_NE(signatureA, "test");
    EXPECT_TRUE(signedXml("prva").contains(">" + decimalSerial(a) + "<"));
    useCertificate("prva");
    EXPECT_FALSE(TFiskalizacija::GetZastitniKodRacuna(*env.kwf, r, false).IzracunBezPotpisa);

    // A wrong password after the right one.
    EXPECT_EQ(TFiskalizacija::Potpisi_string_RSASHA1(nullptr, "test", path, "kriva"), "test");
    const TX509Podaci wrong = TFiskalizacija::VratiX509CertifikatIzPCKS12(path, "kriva");
    EXPECT_FALSE(wrong.UspjesnaObrada);
    EXPECT_EQ(wrong.PorukaGreske, "Potpis RSASHA: Certifikat iz pcks#12 nije prihvaćen");
    try {
        signedXml("kriva");
        ADD_FAILURE() << "signed with a wrong password";
    } catch (const EFiskalizacija& e) {
        EXPECT_EQ(e.message(), "Digitalni potpis: PKCS12_parse neuspio, provjerite lozinku.");
    }
    useCertificate("kriva");
    EXPECT_TRUE(TFiskalizacija::GetZastitniKodRacuna(*env.kwf, r, false).IzracunBezPotpisa);

    // The same file rewritten with another certificate under the same password.
    writeCertificate("22222222228", "prva", firstWrite.addSecs(5));
    const TX509Podaci b = TFiskalizacija::VratiX509CertifikatIzPCKS12(path, "prva");
    ASSERT_TRUE(b.UspjesnaObrada) << b.PorukaGreske.toStdString();
    EXPECT_EQ(b.x509_sub_OIB.str(), "22222222228");
    const QString signatureB = TFiskalizacija::Potpisi_string_RSASHA1(nullptr, "test", path, "prva");
    EXPECT_NE(signatureB, "test");
    EXPECT_NE(signatureB.toStdString(), signatureA.toStdString());
    EXPECT_TRUE(signedXml("prva").contains(">" + decimalSerial(b) + "<"));

    // And once more under another password: the old one no longer opens it.
    writeCertificate("33333333335", "druga", firstWrite.addSecs(10));
    EXPECT_EQ(TFiskalizacija::VratiX509CertifikatIzPCKS12(path, "druga").x509_sub_OIB.str(), "33333333335");
    EXPECT_FALSE(TFiskalizacija::VratiX509CertifikatIzPCKS12(path, "prva").UspjesnaObrada);
    EXPECT_EQ(TFiskalizacija::Potpisi_string_RSASHA1(nullptr, "test", path, "prva"), "test");
    useCertificate("prva");
    EXPECT_TRUE(TFiskalizacija::GetZastitniKodRacuna(*env.kwf, r, false).IzracunBezPotpisa);
}

// A signed request verifies against the authority of its certificate; any change to the
// signed element breaks it.
TEST(TFiskalizacija, XmlSignatureVerifiesAndDetectsTampering) {
    Env env;
    QFile::remove(env.kwf->Putanje().certifikati_dir + "fiskalcis.pem");
    QFile::copy(pki().clientCertPem, env.kwf->Putanje().certifikati_dir + "fiskalcis.pem");
    TRacunZahtjev z;
    static_cast<TRacunOsnova&>(z.Racun) = receipt(12.5);
    z.Zaglavlje.IdPoruke = TFiskalizacija::NewGuidAsString();
    z.Zaglavlje.DatumVrijeme = QDateTime::currentDateTime();
    z.Racun.NacinPlac = "G";
    z.Racun.OibOper = "01234567890";
    z.Racun.OznSlijed = "P";
    z.Racun.ZastKod = "0123456789abcdef0123456789abcdef";
    const QByteArray envelope = FiskalnePoruke::RacunZahtjevXML(*env.kwf, z, QDate::currentDate());
    const QByteArray signedXml = TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", pki().clientPfx,
                                                            pki().clientPassword, "RacunZahtjev");
    EXPECT_TRUE(TFiskalizacija::ProvjeriPotpisXML_X509(*env.kwf, signedXml, "racunId", "RacunZahtjev"));
    QByteArray tampered = signedXml;
    tampered.replace("<tns:IznosUkupno>12.50</tns:IznosUkupno>", "<tns:IznosUkupno>1.50</tns:IznosUkupno>");
    ASSERT_NE(tampered, signedXml);
    EXPECT_FALSE(TFiskalizacija::ProvjeriPotpisXML_X509(*env.kwf, tampered, "racunId", "RacunZahtjev"));
    const QString file = env.path("signed.xml");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(signedXml);
    f.close();
    EXPECT_TRUE(TFiskalizacija::ProvjeriPotpisXML_X509(*env.kwf, file, "racunId", "RacunZahtjev"));
    // The service certificate file rewritten in place is read again: another certificate
    // no longer vouches for the signature.
    {
        QFile pem(env.kwf->Putanje().certifikati_dir + "fiskalcis.pem");
        ASSERT_TRUE(pem.open(QIODevice::ReadWrite | QIODevice::Truncate));
        pem.write(readFile(pki().serviceCertPem).toUtf8());
        ASSERT_TRUE(
            pem.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(TFiskalizacija::ProvjeriPotpisXML_X509(*env.kwf, signedXml, "racunId", "RacunZahtjev"));
    try {
        TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", pki().clientPfx, pki().clientPassword,
                                   "NapojnicaZahtjev");
        ADD_FAILURE() << "signed without the request element";
    } catch (const EFiskalizacija& e) {
        EXPECT_EQ(e.message(), "Digitalni potpis: nije pronađen čvor zahtjeva.");
    }
}

// Two threads archiving into the same daily ZIP at the same moment both land in it.
TEST(TFiskalizacija, ConcurrentArchivingKeepsEveryFile) {
    QTemporaryDir dir;
    const QString zipFile = dir.path() + "/69435151530_2026-12-16.ZIP";
    constexpr int perThread = 15;
    auto worker = [&](const QString& tag) {
        for (int i = 0; i < perThread; ++i) {
            const QString name = dir.path() + "/" + tag + QString::number(i) + ".XML";
            QFile f(name);
            if (f.open(QIODevice::WriteOnly))
                f.write(QByteArray(2000, 'x') + tag.toUtf8());
            f.close();
            TFiskalizacija::MoveToZIP(name, zipFile);
        }
    };
    std::thread a(worker, "a");
    std::thread b(worker, "b");
    a.join();
    b.join();
    int err = 0;
    zip_t* za = zip_open(zipFile.toLocal8Bit().constData(), ZIP_RDONLY, &err);
    ASSERT_NE(za, nullptr);
    EXPECT_EQ(zip_get_num_entries(za, 0), 2 * perThread);
    zip_close(za);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.XML"}).size(), 0);
}

TEST(TFiskalizacija, GuidAndServiceUrl) {
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                        .match(TFiskalizacija::NewGuidAsString())
                        .hasMatch());
    Env env;
    env.kwf->SOAPParametri() = {2000, "https://cis.example", 8449, "FiskalizacijaService", {}};
    env.kwf->SOAPTestParametri() = {2000, "https://cistest.example", 8449, "FiskalizacijaServiceTest", {}};
    EXPECT_EQ(TFiskalizacija::GetSOAPUrl(*env.kwf), "https://cis.example:8449/FiskalizacijaService");
    env.kwf->setTESTmod(true);
    EXPECT_EQ(TFiskalizacija::GetSOAPUrl(*env.kwf), "https://cistest.example:8449/FiskalizacijaServiceTest");
}

TEST(TFiskalizacija, EchoAgainstTheService) {
    testsupport::FakeFiscalService fake;
    Env env;
    env.pointAt(fake);
    EXPECT_TRUE(TFiskalizacija::Echo(env.kwf.get()));
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].element, "EchoRequest");
    EXPECT_TRUE(got[0].schemaValid) << got[0].schemaErrors.toStdString();
    EXPECT_TRUE(logText().contains("<ECHO> dostupnost CIS-a: True"));
    env.kwf->SOAPParametri().CAFile.clear();
    EXPECT_FALSE(TFiskalizacija::Echo(env.kwf.get()))
        << "a service certificate nobody vouches for is refused";
}

// A missing certificate fails the certificate checks, the network checks still run, and an
// error on the way (no HTTP server) ends the self-test with false.
TEST(TKWF, SelfTestWithMissingCertificate) {
    Env env;
    TCertifikat c = env.kwf->Certifikat();
    c.cert_file = "nema.pfx";
    env.kwf->PostaviParametreCertifikata(c);
    env.kwf->fTestRouterIP = "127.0.0.1";
    env.kwf->TestInternetIP = "127.0.0.1";
    env.kwf->TestHTTPAdresa = "http://127.0.0.1:1/";
    EXPECT_FALSE(TFiskalizacija::TestFiskalizatora(*env.kwf, pki().clientOib));
    ASSERT_EQ(env.kwf->Testovi.size(), 8u);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(env.kwf->Testovi[i].Status) << env.kwf->Testovi[i].Opis.toStdString();
    EXPECT_EQ(env.kwf->Testovi[0].Opis, "Dostupnost datoteke certifikata");
    EXPECT_EQ(env.kwf->Testovi[3].Opis, "OIB iz certifikata ");
    EXPECT_EQ(env.kwf->Testovi[7].Opis, "Dostupnost Interneta");
}

TEST(TKWF, SelfTestComparesTheCertificateOib) {
    testsupport::FakeFiscalService fake;
    Env env;
    env.pointAt(fake);
    env.kwf->fTestRouterIP = "127.0.0.1";
    env.kwf->TestInternetIP = "127.0.0.1";
    env.kwf->TestHTTPAdresa = "http://127.0.0.1:1/";
    TFiskalizacija::TestFiskalizatora(*env.kwf, "12345678903");
    ASSERT_GE(env.kwf->Testovi.size(), 5u);
    EXPECT_TRUE(env.kwf->Testovi[1].Status);
    EXPECT_TRUE(env.kwf->Testovi[2].Status);
    EXPECT_FALSE(env.kwf->Testovi[3].Status) << "another OIB given";
    EXPECT_TRUE(env.kwf->Testovi[4].Status);
    TFiskalizacija::TestFiskalizatora(*env.kwf, "kratki");
    EXPECT_TRUE(env.kwf->Testovi[3].Status) << "the stored certificate OIB";
}
