// Protective code, text signature, certificate data, XML signature and its check, archives.
#include "FiskalTestEnv.h"

#include "fiskal/FiskalnePoruke.h"
#include "fiskal/Pkcs12Cache.h"
#include "fiskal/Potpisnik.h"
#include "fiskal/ProgramLog.h"
#include "fiskal/TFiskalizacija.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/net/HttpClient.h"
#include "testsupport/TestDatabase.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>
#include <openssl/bn.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

using namespace fiskaltest;

namespace {

// Known answers of the protective code. The key is a test key committed for these tests
// only (fiskal/tests/data/zki-test-key.pem, packed with a self-signed certificate into
// zki-test.pfx, password "zki-test"). Each signed code was computed once with
//   printf '%s' INPUT | openssl dgst -sha1 -sign zki-test-key.pem | md5sum
// and each code without signature with
//   printf '%s' INPUT | md5sum
struct ZkiCase {
    const char* name;
    QDateTime issued;
    const char* number;
    const char* premises;
    const char* device;
    double total;
    const char* input;
    const char* signedCode;
    const char* plainCode;
};

const ZkiCase kZkiCases[] = {
    {"one second before midnight", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), "1", "PJ1", "1", 10,
     "6943515153031.12.2026 23:59:591PJ1110.00", "40621e936e797bdddf863abd3ee90cef",
     "1681978a28cee1d553a441520fc605f4"},
    {"negative amount", QDateTime(QDate(2026, 3, 15), QTime(8, 5, 9)), "42", "POSL1", "2", -123.45,
     "6943515153015.03.2026 08:05:0942POSL12-123.45", "77524b2a77788b89875fb3f889831e2f",
     "62c7d2b3f719090a87685eb7b2582341"},
    {"zero amount at midnight", QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)), "7", "PP", "3", 0,
     "6943515153001.01.2026 00:00:007PP30.00", "b5e569af1b28c526f88de71902c07027",
     "6bbef74ef5caf4b3bdfbf263c034011c"},
    {"leap day", QDateTime(QDate(2028, 2, 29), QTime(12, 30, 0)), "100", "PJ2", "12", 99.99,
     "6943515153029.02.2028 12:30:00100PJ21299.99", "f4415bf1281c0648bfe0f97f045de823",
     "f105f3e6a6b5696d2ee32f15037e1b0e"},
    {"large amount", QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7)), "987654", "BLAG7", "25", 123456789012.34,
     "6943515153016.12.2026 09:05:07987654BLAG725123456789012.34", "86f8ee342cf0e43563752a84e01a7f0a",
     "5b3193cc7b7949162f3c384645099d9e"},
};

constexpr const char* kZkiOib = "69435151530";

// A program folder whose certificate is the committed test key.
struct ZkiEnv : Env {
    ZkiEnv() {
        const QString target = kwf->Putanje().certifikati_dir + "zki-test.pfx";
        QFile::copy(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/fiskal/tests/data/zki-test.pfx", target);
        TCertifikat c;
        c.oib = kZkiOib;
        c.cert_file = "zki-test.pfx";
        c.cert_password = "zki-test";
        kwf->PostaviParametreCertifikata(c);
    }
};

TRacun receiptOf(const ZkiCase& c) {
    TRacun r;
    r.Oib = kZkiOib;
    r.DatVrijeme = c.issued;
    r.BrRac = {c.number, c.premises, c.device};
    r.IznosUkupno = c.total;
    return r;
}

TRacun receipt(double total) {
    TRacun r;
    r.Oib = pki().clientOib;
    r.DatVrijeme = QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7));
    r.BrRac = {"15", "PJ1", "1"};
    r.IznosUkupno = total;
    return r;
}

// The envelope of a cash receipt of the given total, ready for its signature.
QByteArray receiptEnvelope(TKWF& kwf, double total) {
    TRacunZahtjev z;
    static_cast<TRacunOsnova&>(z.Racun) = receipt(total);
    z.Zaglavlje.IdPoruke = TFiskalizacija::NewGuidAsString();
    z.Zaglavlje.DatumVrijeme = QDateTime::currentDateTime();
    z.Racun.NacinPlac = "G";
    z.Racun.OibOper = "01234567890";
    z.Racun.OznSlijed = "P";
    z.Racun.ZastKod = "0123456789abcdef0123456789abcdef";
    return FiskalnePoruke::RacunZahtjevXML(kwf, z, QDate::currentDate());
}

QString logTextTFiskalizacija() {
    ProgramLog::flush();
    return readFile(ProgramLog::fileName());
}

} // namespace

TEST(ZastitniKod, KnownAnswersOfTheCommittedTestKey) {
    ZkiEnv env;
    for (const ZkiCase& c : kZkiCases) {
        SCOPED_TRACE(c.name);
        const TRacun r = receiptOf(c);
        EXPECT_EQ(
            TFiskalizacija::ZastitniKodUlaz(r.Oib, r.DatVrijeme, c.number, c.premises, c.device, c.total),
            c.input);
        const TGenZastitniKodResult signed_ = TFiskalizacija::GetZastitniKodRacuna(*env.kwf, r, false);
        EXPECT_FALSE(signed_.IzracunBezPotpisa);
        EXPECT_EQ(signed_.ZastitniKod.str(), c.signedCode);
        const TGenZastitniKodResult plain = TFiskalizacija::GetZastitniKodRacuna(*env.kwf, r, true);
        EXPECT_TRUE(plain.IzracunBezPotpisa);
        EXPECT_EQ(plain.ZastitniKod.str(), c.plainCode);
    }
}

// The tip, the two changes and the accompanying document take the code over the same
// fields; the changed values play no part.
TEST(ZastitniKod, OtherDocumentsUseTheirReceiptFields) {
    ZkiEnv env;
    const ZkiCase& c = kZkiCases[1];
    TRacunPNP pnp;
    static_cast<TRacunOsnova&>(pnp) = receiptOf(c);
    pnp.PromijenjeniNacinPlac = "K";
    EXPECT_EQ(TFiskalizacija::GetZastitniKodRacunaPNP(*env.kwf, pnp, false).ZastitniKod.str(), c.signedCode);
    TRacunPPR ppr;
    static_cast<TRacunOsnova&>(ppr) = receiptOf(c);
    ppr.PromijenjeniNacinPlac = "T";
    ppr.PromijenjeniOibPrim = "98765432106";
    EXPECT_EQ(TFiskalizacija::GetZastitniKodracunaPPR(*env.kwf, ppr, false).ZastitniKod.str(), c.signedCode);
    TNagradaDokument tip;
    static_cast<TRacunOsnova&>(tip) = receiptOf(c);
    tip.IznosNagrade = 3;
    EXPECT_EQ(TFiskalizacija::GetZastitniKodNagrade(*env.kwf, tip, false).ZastitniKod.str(), c.signedCode);
    const ZkiCase& z = kZkiCases[2];
    TPrateciDokument d;
    d.Oib = kZkiOib;
    d.DatVrijeme = z.issued;
    d.BrPratecegDokumenta = {z.number, z.premises, z.device};
    d.IznosUkupno = z.total;
    EXPECT_EQ(TFiskalizacija::GetZastitniKodPratecegDokumenta(*env.kwf, d, false).ZastitniKod.str(),
              z.signedCode);
}

namespace {

QString sqlStanje(ado::TADOConnection& veza, const QString& sql, QString* poruka = nullptr) {
    try {
        veza.ExecuteScalar(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        if (poruka)
            *poruka = e.message();
        return e.sqlState();
    }
}

// The committed test key's business unit, its key stored in the database as the administrator's
// save of the certificate stores it, and a cashier the administrator made with the till's access
// alone: he may issue receipts but may not read the certificate's file and password.
struct KljucUBazi {
    QString pj;
    QString pfx;
    QString login = "blagajnik_kljuca_" + QString::number(QCoreApplication::applicationPid());
    std::unique_ptr<ado::TADOConnection> blagajnik;

    static KljucUBazi& get() {
        static KljucUBazi k;
        return k;
    }

private:
    KljucUBazi() {
        pfx = qEnvironmentVariable("WELMO_SOURCE_DIR") + "/fiskal/tests/data/zki-test.pfx";
        ado::TADOConnection& vlasnik = testsupport::connOwner();
        const QString ro =
            vlasnik
                .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Ključ "
                               "d.o.o.', '69435151530') RETURNING ID::text")
                .toString();
        pj = vlasnik
                 .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID, "
                                "FiskalnaOznakaPJ) VALUES ('Dućan', '" +
                                ro + "', 'KLJ1') RETURNING ID::text")
                 .toString();
        EXPECT_EQ(PohraniKljucJedinice(vlasnik, pj, pfx, "zki-test"), QString());
        blagajnik = testsupport::vezaNovogKorisnika(login, "Blagajnik-1");
        testsupport::dajPravoModulaKorisniku(login, "POS blagajna", "Pristup");
    }
};

// The committed certificate as the openssl tool takes it out of the PKCS#12 file (PEM).
QString certifikatTestnogKljuca(const QString& mapa) {
    const QString pem = mapa + "/zki-test-cert.pem";
    QProcess openssl;
    openssl.start("openssl", {"pkcs12", "-in", KljucUBazi::get().pfx, "-passin", "pass:zki-test", "-nokeys",
                              "-clcerts", "-out", pem});
    EXPECT_TRUE(openssl.waitForFinished(20000));
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    return pem;
}

} // namespace

// The cashier who may not read the certificate gets the same protective codes from the unit's
// key in the database as the committed key's known answers (worked with the openssl tool).
TEST(ZastitniKod, TheDatabaseSignsTheKnownAnswersForACashierWhoMayNotReadTheKey) {
    KljucUBazi& k = KljucUBazi::get();
    ZkiEnv env;
    auto baza = std::make_shared<PotpisnikBaze>(*k.blagajnik, k.pj);
    baza->PostaviModul("POS blagajna");
    env.kwf->PostaviPotpisnikaBaze(baza);
    // Not even a file to fall back on: the database alone signs.
    TCertifikat c = env.kwf->Certifikat();
    c.cert_file = "nema.pfx";
    c.cert_password.clear();
    env.kwf->PostaviParametreCertifikata(c);
    for (const ZkiCase& z : kZkiCases) {
        SCOPED_TRACE(z.name);
        const TGenZastitniKodResult r = TFiskalizacija::GetZastitniKodRacuna(*env.kwf, receiptOf(z), false);
        EXPECT_FALSE(r.IzracunBezPotpisa);
        EXPECT_EQ(r.ZastitniKod.str(), z.signedCode);
    }
    // The test mode signs with the test certificate's file, as for everyone.
    env.kwf->setTESTmod(true);
    EXPECT_EQ(env.kwf->PotpisnikIzBaze(), nullptr);
}

// A request signed through the database is the one the file's key signs, byte for byte, and its
// signature verifies with the certificate's public key (the xmlsec1 tool, the certificate as the
// openssl tool takes it out of the file).
TEST(TFiskalizacija, XmlSignatureInTheDatabaseVerifiesWithTheCertificatesKey) {
    KljucUBazi& k = KljucUBazi::get();
    ZkiEnv env;
    const QByteArray envelope = receiptEnvelope(*env.kwf, 25);
    const QByteArray lokalno =
        TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", k.pfx, "zki-test", "RacunZahtjev");
    auto baza = std::make_shared<PotpisnikBaze>(*k.blagajnik, k.pj);
    baza->PostaviModul("POS blagajna");
    env.kwf->PostaviPotpisnikaBaze(baza);
    const QByteArray uBazi =
        TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", "nema.pfx", QString(), "RacunZahtjev");
    EXPECT_EQ(uBazi, lokalno);
    const QString datoteka = env.path("potpisan-u-bazi.xml");
    QFile f(datoteka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(uBazi);
    f.close();
    QProcess xmlsec;
    xmlsec.start("xmlsec1",
                 {"--verify", "--trusted-pem", certifikatTestnogKljuca(env.path("")), "--id-attr:Id",
                  QString(FiskalnePoruke::kNamespace) + ":RacunZahtjev", datoteka});
    ASSERT_TRUE(xmlsec.waitForFinished(20000));
    EXPECT_EQ(xmlsec.exitCode(), 0) << xmlsec.readAllStandardError().toStdString();
}

// The key never leaves the database: the cashier cannot read its table, nor store one, nor call
// the arithmetic the signature runs on; the certificate he gets is the public one. A user without
// the right to issue a module's receipts is refused the signature, and so is a digest of the
// wrong length.
TEST(PotpisUBazi, TheKeyStaysInTheDatabaseAndOnlyAnIssuerGetsASignature) {
    KljucUBazi& k = KljucUBazi::get();
    ado::TADOConnection& blagajnik = *k.blagajnik;
    const QString jedinica = "CAST('" + k.pj + "' AS uuid)";
    const QString sha1 = "'\\x" + QString(20, 'a') + QString(20, '0') + "'::bytea";
    for (const QString& sql :
         {QString("SELECT count(*) FROM FiskalniKljucevi"), QString("SELECT P FROM FiskalniKljucevi"),
          "SELECT FiskalniBrojOkteta(" + sha1 + ")", QString("SELECT FiskalnaOkna('\\x01'::bytea)"),
          "SELECT SpremiFiskalniKljuc(" + jedinica + ", " + sha1 + ", " + sha1 + ", " + sha1 + ", " + sha1 +
              ", " + sha1 + ", " + sha1 + ", " + sha1 + ", " + sha1 + ")"})
        EXPECT_EQ(sqlStanje(blagajnik, sql), "42501") << sql.toStdString();
    QString poruka;
    EXPECT_EQ(sqlStanje(blagajnik,
                        "SELECT SpremiFiskalniKljuc(" + jedinica + ", " + sha1 + ", " + sha1 + ", " + sha1 +
                            ", " + sha1 + ", " + sha1 + ", " + sha1 + ", " + sha1 + ", " + sha1 + ")",
                        &poruka),
              "42501");
    EXPECT_EQ(poruka, "Nemate pravo na podatke certifikata za fiskalizaciju poslovne jedinice (dodjeljuje ga "
                      "administrator).");
    QTemporaryDir mapa;
    QProcess der;
    der.start("openssl", {"x509", "-in", certifikatTestnogKljuca(mapa.path()), "-outform", "DER"});
    ASSERT_TRUE(der.waitForFinished(20000));
    EXPECT_EQ(CertifikatKljucaUBazi(blagajnik, k.pj), der.readAllStandardOutput());
    // The till's signature is his; a sales one is not (he holds the till's access alone).
    EXPECT_EQ(
        sqlStanje(blagajnik, "SELECT FiskalniPotpis(" + jedinica + ", 'POS blagajna', 'sha1', " + sha1 + ")"),
        QString());
    EXPECT_EQ(sqlStanje(blagajnik, "SELECT FiskalniPotpis(" + jedinica + ", 'Prodaja', 'sha1', " + sha1 + ")",
                        &poruka),
              "42501");
    EXPECT_EQ(poruka, "Nemate pravo izdavanja računa (Prodaja) pa ne možete potpisati račun certifikatom "
                      "poslovne jedinice (pravo daje administrator u prozoru \"Korisnici\").");
    EXPECT_EQ(sqlStanje(blagajnik,
                        "SELECT FiskalniPotpis(" + jedinica + ", 'POS blagajna', 'sha256', " + sha1 + ")"),
              "22023");
    // A user the administrator made without any right.
    const QString bezPrava = "bez_prava_kljuca_" + QString::number(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> drugi =
        testsupport::vezaNovogKorisnika(bezPrava, "Bez-Prava-2");
    EXPECT_EQ(
        sqlStanje(*drugi, "SELECT FiskalniPotpis(" + jedinica + ", NULL, 'sha1', " + sha1 + ")", &poruka),
        "42501");
    EXPECT_EQ(poruka, "Nemate pravo izdavanja računa (Prodaja, POS blagajna) pa ne možete potpisati račun "
                      "certifikatom poslovne jedinice (pravo daje administrator u prozoru \"Korisnici\").");
    // A unit without a stored key.
    EXPECT_EQ(sqlStanje(blagajnik, "SELECT FiskalniPotpis(gen_random_uuid(), NULL, 'sha1', " + sha1 + ")"),
              "P0002");
}

// A signature that does not pass its own check (s^e mod n = m) is never returned: a unit whose
// stored coefficient a fault has changed (the owner plays the fault) refuses the cashier with a
// message, where the same digest with the sound key signs as the file's key does.
TEST(PotpisUBazi, ASignatureThatFailsItsCheckIsRefused) {
    KljucUBazi& k = KljucUBazi::get();
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const QString ro =
        vlasnik
            .ExecuteScalar("SELECT RadnaOrganizacijaID::text FROM FakturiranjePoslovneJedinice "
                           "WHERE ID = '" +
                           k.pj + "'")
            .toString();
    const QString pj =
        vlasnik
            .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID, "
                           "FiskalnaOznakaPJ) VALUES ('Kvar', '" +
                           ro + "', 'KLJ2') RETURNING ID::text")
            .toString();
    ASSERT_EQ(PohraniKljucJedinice(vlasnik, pj, k.pfx, "zki-test"), QString());
    const ZkiCase& z = kZkiCases[0];
    const QString sha1 =
        "'\\x" + QString(QCryptographicHash::hash(z.input, QCryptographicHash::Sha1).toHex()) + "'::bytea";
    const QString poziv = "SELECT md5(FiskalniPotpis('" + pj + "', 'POS blagajna', 'sha1', " + sha1 + "))";
    EXPECT_EQ(k.blagajnik->ExecuteScalar(poziv).toString(), z.signedCode);
    vlasnik.Execute("UPDATE FiskalniKljucevi SET QInv = QInv + 1 WHERE PoslovnaJedinicaID = '" + pj + "'");
    QString poruka;
    EXPECT_EQ(sqlStanje(*k.blagajnik, poziv, &poruka), "XX000");
    EXPECT_EQ(poruka,
              "Potpis računa ključem poslovne jedinice nije prošao provjeru pa nije izdan; pokušajte "
              "ponovno, a ako se ponovi, neka administrator ponovno spremi certifikat poslovne jedinice.");
}

// A certificate that cannot be used gives the code without signature and logs the reason.
TEST(ZastitniKod, UnusableCertificateGivesCodeWithoutSignature) {
    ZkiEnv env;
    const ZkiCase& k = kZkiCases[0];
    const TRacun r = receiptOf(k);
    const struct {
        const char* file;
        const char* password;
        const char* logged;
    } cases[] = {{"zki-test.pfx", "kriva", "Potpis RSASHA: Certifikat iz pcks#12 nije prihvaćen"},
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
        EXPECT_EQ(z.ZastitniKod.str(), k.plainCode);
        EXPECT_TRUE(logTextTFiskalizacija().contains(c.logged));
    }
}

// The text signature is the SHA1withRSA signature in upper-case hexadecimal: the openssl
// tool verifies it against the committed test key.
TEST(TFiskalizacija, SignatureOfTextIsSha1WithRsaInUpperHex) {
    const QString dir = qEnvironmentVariable("WELMO_SOURCE_DIR") + "/fiskal/tests/data/";
    const QString sig =
        TFiskalizacija::Potpisi_string_RSASHA1(nullptr, kZkiCases[0].input, dir + "zki-test.pfx", "zki-test");
    ASSERT_TRUE(QRegularExpression("^[0-9A-F]{512}$").match(sig).hasMatch()) << sig.toStdString();
    QTemporaryDir tmp;
    QFile sigFile(tmp.path() + "/sig.bin");
    ASSERT_TRUE(sigFile.open(QIODevice::WriteOnly));
    sigFile.write(QByteArray::fromHex(sig.toLatin1()));
    sigFile.close();
    QProcess p;
    p.start("openssl",
            {"dgst", "-sha1", "-prverify", dir + "zki-test-key.pem", "-signature", sigFile.fileName()});
    p.write(kZkiCases[0].input);
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), "Verified OK");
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
// same size, later modification time, and at last the same time as before): signing follows
// the new file at once, the old password no longer opens it, a wrong password after a right
// one fails as always, and the file removed is missing though it was read before.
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
        // Written out first, so that closing the file does not set the time again.
        ASSERT_TRUE(out.flush());
        ASSERT_TRUE(out.setFileTime(mtime, QFileDevice::FileModificationTime));
    };
    const auto useCertificate = [&](const QString& password) {
        TCertifikat c = env.kwf->Certifikat();
        c.cert_password = password;
        env.kwf->PostaviParametreCertifikata(c);
    };
    const auto signedXml = [&](const QString& password) {
        const QByteArray envelope = receiptEnvelope(*env.kwf, 3);
        return TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", path, password, "RacunZahtjev");
    };
    // The serial's hexadecimal text as decimal digits, whatever its length.
    const auto decimalSerial = [](const TX509Podaci& x) {
        BIGNUM* bn = nullptr;
        BN_hex2bn(&bn, x.x509_serialnumber.toLatin1().constData());
        char* dec = BN_bn2dec(bn);
        const QByteArray out(dec);
        OPENSSL_free(dec);
        BN_free(bn);
        return out;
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

    // Rewritten again with the modification time put back to the one before: same path, size
    // and time, yet another content.
    writeCertificate("44444444442", "druga", firstWrite.addSecs(10));
    const TX509Podaci d = TFiskalizacija::VratiX509CertifikatIzPCKS12(path, "druga");
    EXPECT_EQ(d.x509_sub_OIB.str(), "44444444442");
    EXPECT_TRUE(signedXml("druga").contains(">" + decimalSerial(d) + "<"));

    // Removed after use: the content kept for it serves no longer.
    ASSERT_TRUE(QFile::remove(path));
    const TX509Podaci gone = TFiskalizacija::VratiX509CertifikatIzPCKS12(path, "druga");
    EXPECT_FALSE(gone.UspjesnaObrada);
    EXPECT_EQ(gone.PorukaGreske, "Potpis RSASHA: nije stvoren objekt certifikata.");
    EXPECT_EQ(TFiskalizacija::Potpisi_string_RSASHA1(nullptr, "test", path, "druga"), "test");
}

// The engine closes after the end of main (a settings object of static lifetime, made before the
// first signature): the certificate content the signature keeps is released once, by that close,
// and a reference of another holder stays good. A child process, this test run again, plays the
// end of the program; its last exit handler checks the reference of the other holder.
TEST(TFiskalizacija, KeptSigningKeyIsReleasedOnceWhenTheEngineClosesAfterMain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(30);
            static std::shared_ptr<const Pkcs12Content>* drugi = nullptr;
            std::atexit([] {
                // Registered first, run last: after the engine's close.
                std::_Exit(drugi && drugi->use_count() == 1 && (*drugi)->key ? 0 : 3);
            });
            static Env env;
            const QByteArray potpisani =
                TFiskalizacija::PotpisiXML(*env.kwf, receiptEnvelope(*env.kwf, 4), "racunId", pki().clientPfx,
                                           pki().clientPassword, "RacunZahtjev");
            if (!potpisani.contains("SignatureValue"))
                std::_Exit(2);
            drugi = new std::shared_ptr<const Pkcs12Content>(
                loadPkcs12(pki().clientPfx, pki().clientPassword).content);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A signed request verifies against the authority of its certificate; any change to the
// signed element breaks it.
TEST(TFiskalizacija, XmlSignatureVerifiesAndDetectsTampering) {
    Env env;
    QFile::remove(env.kwf->Putanje().certifikati_dir + "fiskalcis.pem");
    QFile::copy(pki().clientCertPem, env.kwf->Putanje().certifikati_dir + "fiskalcis.pem");
    const QByteArray envelope = receiptEnvelope(*env.kwf, 12.5);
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
    // A file with the certificate in its trusted form followed by another certificate: the
    // answer is checked against the first, the one the signature library takes, whatever the
    // shape of its signature.
    const auto openssl = [](const QStringList& args) {
        QProcess p;
        p.start("openssl", args);
        EXPECT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    };
    const QByteArray trusted = openssl({"x509", "-in", pki().clientCertPem, "-trustout"});
    ASSERT_TRUE(trusted.startsWith("-----BEGIN TRUSTED CERTIFICATE-----")) << trusted.toStdString();
    const QByteArray other = openssl({"pkcs12", "-in", pki().testOwnerPfx, "-nokeys", "-clcerts", "-passin",
                                      "pass:" + pki().clientPassword});
    ASSERT_TRUE(other.contains("-----BEGIN CERTIFICATE-----")) << other.toStdString();
    {
        QFile pem(env.kwf->Putanje().certifikati_dir + "fiskalcis.pem");
        ASSERT_TRUE(pem.open(QIODevice::ReadWrite | QIODevice::Truncate));
        pem.write(trusted + other);
        ASSERT_TRUE(
            pem.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(TFiskalizacija::ProvjeriPotpisXML_X509(*env.kwf, signedXml, "racunId", "RacunZahtjev"));
    const QByteArray byOther = TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", pki().testOwnerPfx,
                                                          pki().clientPassword, "RacunZahtjev");
    ASSERT_TRUE(byOther.contains("<SignatureValue>"));
    EXPECT_FALSE(TFiskalizacija::ProvjeriPotpisXML_X509(*env.kwf, byOther, "racunId", "RacunZahtjev"));
}

// A signature is checked whatever shape it has: the one the program signs with, the signed info
// in inclusive canonical form, RSA with SHA-1 and a SHA-1 digest (the last two made by the xmlsec1
// tool of the same request); a changed signature value, digest value or signed amount is refused
// in each.
TEST(TFiskalizacija, XmlSignatureOfEveryShapeVerifiesAndAnyChangeIsRefused) {
    Env env;
    QFile::remove(env.kwf->Putanje().certifikati_dir + "fiskalcis.pem");
    QFile::copy(pki().clientCertPem, env.kwf->Putanje().certifikati_dir + "fiskalcis.pem");
    const QByteArray signedXml =
        TFiskalizacija::PotpisiXML(*env.kwf, receiptEnvelope(*env.kwf, 12.5), "racunId", pki().clientPfx,
                                   pki().clientPassword, "RacunZahtjev");
    // The request signed again by the tool with other algorithms in its template.
    const auto potpisAlata = [&](const std::vector<std::pair<const char*, const char*>>& zamjene) {
        QString predlozak = QString::fromUtf8(signedXml);
        for (const char* e : {"DigestValue", "SignatureValue"})
            predlozak.replace(QRegularExpression(QString("<%1>[^<]+</%1>").arg(e)), QString("<%1/>").arg(e));
        for (const auto& [staro, novo] : zamjene)
            predlozak.replace(QString::fromLatin1(staro), QString::fromLatin1(novo));
        const QString ulaz = env.path("predlozak-oblika.xml");
        const QString izlaz = env.path("oblik.xml");
        QFile f(ulaz);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(predlozak.toUtf8());
        f.close();
        QFile::remove(izlaz);
        QProcess xmlsec;
        xmlsec.start("xmlsec1",
                     {"--sign", "--pkcs12", pki().clientPfx, "--pwd", pki().clientPassword, "--id-attr:Id",
                      QString(FiskalnePoruke::kNamespace) + ":RacunZahtjev", "--output", izlaz, ulaz});
        EXPECT_TRUE(xmlsec.waitForFinished(20000));
        EXPECT_EQ(xmlsec.exitCode(), 0) << xmlsec.readAllStandardError().toStdString();
        return readFile(izlaz).toUtf8();
    };
    const char* exc = "Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>\n<SignatureMethod";
    const struct {
        const char* name;
        QByteArray signedXml;
    } oblici[] = {
        {"the program's", signedXml},
        {"inclusive canonical signed info",
         potpisAlata(
             {{exc, "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>\n<SignatureMethod"}})},
        {"RSA with SHA-1", potpisAlata({{"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256",
                                         "http://www.w3.org/2000/09/xmldsig#rsa-sha1"},
                                        {"http://www.w3.org/2001/04/xmlenc#sha256",
                                         "http://www.w3.org/2000/09/xmldsig#sha1"}})},
    };
    const auto promijeni = [](QByteArray xml, const char* element) {
        const QByteArray oznaka = QByteArray("<") + element + ">";
        const qsizetype i = xml.indexOf(oznaka) + oznaka.size();
        xml[i] = xml[i] == 'A' ? 'B' : 'A';
        return xml;
    };
    for (const auto& o : oblici) {
        SCOPED_TRACE(o.name);
        ASSERT_TRUE(o.signedXml.contains("<SignatureValue>"));
        EXPECT_TRUE(TFiskalizacija::ProvjeriPotpisXML_X509(*env.kwf, o.signedXml, "racunId", "RacunZahtjev"));
        QByteArray iznos = o.signedXml;
        iznos.replace("<tns:IznosUkupno>12.50</tns:IznosUkupno>", "<tns:IznosUkupno>1.50</tns:IznosUkupno>");
        for (const QByteArray& izmijenjen :
             {promijeni(o.signedXml, "SignatureValue"), promijeni(o.signedXml, "DigestValue"), iznos}) {
            ASSERT_NE(izmijenjen, o.signedXml);
            EXPECT_FALSE(
                TFiskalizacija::ProvjeriPotpisXML_X509(*env.kwf, izmijenjen, "racunId", "RacunZahtjev"));
        }
    }
    EXPECT_NE(oblici[1].signedXml, oblici[2].signedXml);
}

// The signed request is the one the xmlsec1 tool makes of the same template with the same key
// and certificate, byte for byte: digest, signature value and certificate in their places and
// their line breaks, the rest of the document untouched. Every request kind the program signs,
// a request with comments, a processing instruction, character data, attributes and text in
// Croatian letters and a namespace declared on an ancestor, texts with entities, a tab, a
// carriage return, an element without content, a name beginning with a digit (which the reader
// takes as a name without a namespace), and a certificate file rewritten in place with another
// key (the certificate follows the file's content).
TEST(TFiskalizacija, XmlSignatureIsTheOneTheXmlsecToolMakes) {
    Env env;
    const QDate day(2026, 12, 21);
    TZaglavlje zaglavlje;
    zaglavlje.IdPoruke = "3c1e9a52-5b8e-4f0e-9d7a-2f1b6c3d4e5f";
    zaglavlje.DatumVrijeme = QDateTime(day, QTime(9, 15, 30));
    TRacunZahtjev z;
    z.Zaglavlje = zaglavlje;
    static_cast<TRacunOsnova&>(z.Racun) = receipt(157.8);
    z.Racun.NacinPlac = "K";
    z.Racun.OibOper = "01234567890";
    z.Racun.OznSlijed = "N";
    z.Racun.ZastKod = "0123456789abcdef0123456789abcdef";
    const QByteArray racun = FiskalnePoruke::RacunZahtjevXML(*env.kwf, z, day);
    TNagradaZahtjev tip;
    tip.Zaglavlje = zaglavlje;
    static_cast<TRacunOsnova&>(tip.Racun) = z.Racun;
    tip.Racun.ZastKod = z.Racun.ZastKod;
    tip.Racun.IznosNagrade = 3;
    tip.Racun.NacinPlacanjaNagrade = "K";
    TRacunZahtjevPNP pnp;
    pnp.Zaglavlje = zaglavlje;
    static_cast<TRacunOsnova&>(pnp.RacunPNP) = z.Racun;
    pnp.RacunPNP.ZastKod = z.Racun.ZastKod;
    pnp.RacunPNP.PromijenjeniNacinPlac = "G";
    TRacunZahtjevPPR ppr;
    ppr.Zaglavlje = zaglavlje;
    static_cast<TRacunPNP&>(ppr.RacunPPR) = pnp.RacunPNP;
    ppr.RacunPPR.PromijenjeniOibPrim = "11122233344";
    TPrateciDokumentiZahtjev pd;
    pd.Zaglavlje = zaglavlje;
    pd.PrateciDokument.Oib = pki().clientOib;
    pd.PrateciDokument.DatVrijeme = zaglavlje.DatumVrijeme;
    pd.PrateciDokument.BrPratecegDokumenta = {"7", "PJ1", "1"};
    pd.PrateciDokument.IznosUkupno = 42.1;
    pd.PrateciDokument.ZastKodPD = z.Racun.ZastKod;
    TPoslovniProstorZahtjev pp;
    pp.Zaglavlje = zaglavlje;
    pp.PoslovniProstor.Oib = pki().clientOib;
    pp.PoslovniProstor.OznPoslProstora = "PJ1";
    pp.PoslovniProstor.AdresniPodatak = {"Šetalište Đure Đakovića", "3", "", "31400", "Đakovo", "Đakovo", ""};
    pp.PoslovniProstor.RadnoVrijeme = "pon-pet 8-16";
    pp.PoslovniProstor.DatumPocetkaPrimjene = day;
    pp.PoslovniProstor.SpecNamj = "69435151530";
    QByteArray ukraseni = racun;
    ukraseni.replace("<soapenv:Envelope ", "<soapenv:Envelope xmlns:dod=\"urn:welmo:dodatak\" ");
    ukraseni.replace("<tns:Zaglavlje>", "<!-- zaglavlje: čćžšđ --><?obrada korak=\"1\"?>"
                                        "<tns:Zaglavlje b=\"2\" dod:oznaka=\"Đurđa &amp; Žužić\" a=\"1\">");
    ukraseni.replace("</tns:Racun>", "<dod:biljeska>Šećer i čaj<![CDATA[ <manje> & više ]]></dod:biljeska>"
                                     "<!-- kraj --></tns:Racun>");
    ASSERT_TRUE(ukraseni.contains("dod:biljeska") && ukraseni.contains("xmlns:dod"))
        << ukraseni.toStdString();
    // Texts the envelope writes with entities, a tab and letters; one with a carriage return,
    // which it writes as a character reference; a change of payment without the new method,
    // an element without content.
    TRacunZahtjev znakovi = z;
    znakovi.Racun.OstaliPor = {{"Porez <posebni> & \"ostali\"\tčćžšđ ČĆŽŠĐ", 10, 50, 5}};
    znakovi.Racun.Naknade = {{"Ambalaža > 1 l", 0.1}};
    TRacunZahtjev povratak = z;
    povratak.Racun.OstaliPor = {{"Porez\r\nna luksuz", 10, 50, 5}};
    TRacunZahtjevPNP bezNacina = pnp;
    bezNacina.RacunPNP.PromijenjeniNacinPlac = QString();
    QByteArray znamenka = racun;
    znamenka.replace("tns:Zaglavlje>", "tns:1Zaglavlje>");
    ASSERT_TRUE(znamenka.contains("<tns:1Zaglavlje>") && znamenka.contains("</tns:1Zaglavlje>"));
    const QString rewritten = env.path("prepisani.pfx");
    QFile::copy(pki().clientPfx, rewritten);
    const struct {
        const char* name;
        QByteArray envelope;
        const char* id;
        const char* element;
        bool rewriteFirst;
    } cases[] = {
        {"receipt", racun, "racunId", "RacunZahtjev", false},
        {"tip", FiskalnePoruke::NagradaZahtjevXML(*env.kwf, tip, day), "racunNapojnicaId", "NapojnicaZahtjev",
         false},
        {"change of payment", FiskalnePoruke::RacunPNPZahtjevXML(*env.kwf, pnp, day), "promijeniNacPlac",
         "PromijeniNacPlacZahtjev", false},
        {"change of receipt data", FiskalnePoruke::RacunPPRZahtjevXML(*env.kwf, ppr, day),
         "promijeniPodatkeRac", "PromijeniPodatkeRacunaZahtjev", false},
        {"accompanying document", FiskalnePoruke::PrateciDokumentiZahtjevXML(*env.kwf, pd),
         "prateciDokumentiId", "PrateciDokumentiZahtjev", false},
        {"premises", FiskalnePoruke::PoslovniProstorZahtjevXML(*env.kwf, pp), "ProstorId",
         "PoslovniProstorZahtjev", false},
        {"comments, instruction, attributes, ancestor namespace", ukraseni, "racunId", "RacunZahtjev", false},
        {"entities, tab and letters in texts", FiskalnePoruke::RacunZahtjevXML(*env.kwf, znakovi, day),
         "racunId", "RacunZahtjev", false},
        {"carriage return in a text", FiskalnePoruke::RacunZahtjevXML(*env.kwf, povratak, day), "racunId",
         "RacunZahtjev", false},
        {"element without content", FiskalnePoruke::RacunPNPZahtjevXML(*env.kwf, bezNacina, day),
         "promijeniNacPlac", "PromijeniNacPlacZahtjev", false},
        {"name beginning with a digit, read without its namespace", znamenka, "racunId", "RacunZahtjev",
         false},
        {"certificate file rewritten in place", racun, "racunId", "RacunZahtjev", true},
    };
    QStringList certificates;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rewriteFirst) {
            // The same path, another key and certificate, the file's time moved on.
            ASSERT_TRUE(TFiskalizacija::PotpisiXML(*env.kwf, c.envelope, c.id, rewritten,
                                                   pki().clientPassword, c.element)
                            .contains("<X509Certificate>"));
            pki().makeClientPfx(rewritten, pki().clientOib, pki().clientPassword);
            QFile touched(rewritten);
            ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
            ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(7),
                                            QFileDevice::FileModificationTime));
        }
        const QString pfx = c.rewriteFirst ? rewritten : pki().clientPfx;
        const QByteArray signedXml =
            TFiskalizacija::PotpisiXML(*env.kwf, c.envelope, c.id, pfx, pki().clientPassword, c.element);
        QString predlozak = QString::fromUtf8(signedXml);
        for (const char* e : {"DigestValue", "SignatureValue", "X509Certificate"}) {
            const QString name = QString::fromLatin1(e);
            const QRegularExpression filled("<" + name + ">[^<]+</" + name + ">");
            const QRegularExpressionMatch m = filled.match(predlozak);
            ASSERT_TRUE(m.hasMatch()) << e;
            if (name == "X509Certificate")
                certificates << m.captured(0);
            predlozak.replace(filled, "<" + name + "/>");
        }
        const QString templateFile = env.path("predlozak.xml");
        QFile f(templateFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(predlozak.toUtf8());
        f.close();
        const QString out = env.path("xmlsec1.xml");
        QFile::remove(out);
        QProcess xmlsec;
        xmlsec.start("xmlsec1",
                     {"--sign", "--pkcs12", pfx, "--pwd", pki().clientPassword, "--id-attr:Id",
                      QString(FiskalnePoruke::kNamespace) + ":" + c.element, "--output", out, templateFile});
        ASSERT_TRUE(xmlsec.waitForFinished(20000));
        ASSERT_EQ(xmlsec.exitCode(), 0) << xmlsec.readAllStandardError().toStdString();
        EXPECT_EQ(readFile(out), QString::fromUtf8(signedXml));
    }
    EXPECT_NE(certificates.first(), certificates.last()) << "the rewritten file's certificate";
}

// A certificate file that cannot serve gives the reason in the signing error: none there, not
// a PKCS#12, a PKCS#12 without the private key, a wrong password.
TEST(TFiskalizacija, XmlSignatureWithAnUnusableCertificateFileSaysWhy) {
    Env env;
    const QByteArray envelope = receiptEnvelope(*env.kwf, 2);
    const QString garbage = env.path("smece.pfx");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nije pkcs12");
    }
    // The client's certificate alone, packed without its key.
    const QString noKey = env.path("bez-kljuca.pfx");
    QProcess openssl;
    openssl.start("openssl", {"pkcs12", "-export", "-nokeys", "-in", pki().clientCertPem, "-out", noKey,
                              "-passout", "pass:" + pki().clientPassword});
    ASSERT_TRUE(openssl.waitForFinished(20000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    const struct {
        const char* name;
        QString file;
        QString password;
        const char* message;
    } cases[] = {
        {"missing file", env.path("nema.pfx"), pki().clientPassword,
         "Digitalni potpis: ne mogu otvoriti PFX datoteku."},
        {"not a PKCS#12", garbage, pki().clientPassword, "Digitalni potpis: PFX nije ispravan."},
        {"no private key", noKey, pki().clientPassword,
         "Digitalni potpis: PKCS12_parse neuspio, provjerite lozinku."},
        {"wrong password", pki().clientPfx, "kriva",
         "Digitalni potpis: PKCS12_parse neuspio, provjerite lozinku."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", c.file, c.password, "RacunZahtjev");
            ADD_FAILURE() << "signed";
        } catch (const EFiskalizacija& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    EXPECT_TRUE(TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", pki().clientPfx,
                                           pki().clientPassword, "RacunZahtjev")
                    .contains("<SignatureValue>"));
}

// A reference to an Id the request does not carry signs nothing: the signature would name
// what it does not cover.
TEST(TFiskalizacija, XmlSignatureOfAnUnknownIdIsRefused) {
    Env env;
    const QByteArray envelope = receiptEnvelope(*env.kwf, 1);
    try {
        TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunNapojnicaId", pki().clientPfx,
                                   pki().clientPassword, "RacunZahtjev");
        ADD_FAILURE() << "signed a reference to an Id nobody carries";
    } catch (const EFiskalizacija& e) {
        EXPECT_EQ(e.message(), "Digitalni potpis: XML nije potpisan!");
    }
}

// An envelope that is not well-formed XML is not signed: bytes that are not UTF-8 in its
// shortest form or not a character XML allows, tags that do not pair, a request element's name
// that is not one (read as a name without its namespace, the request is not found).
TEST(TFiskalizacija, MalformedEnvelopeIsNotSigned) {
    Env env;
    const QByteArray envelope = receiptEnvelope(*env.kwf, 12.5);
    ASSERT_TRUE(TFiskalizacija::PotpisiXML(*env.kwf, envelope, "racunId", pki().clientPfx,
                                           pki().clientPassword, "RacunZahtjev")
                    .contains("<SignatureValue>"));
    const char* iznos = "<tns:IznosUkupno>12.50<";
    const char* necitljiv = "Digitalni potpis: nije učitan XML.";
    const struct {
        const char* name;
        const char* staro;
        const char* novo;
        const char* element;
        const char* poruka;
    } cases[] = {
        {"overlong two-byte form", iznos, "<tns:IznosUkupno>12.50\xC0\xAF<", "RacunZahtjev", necitljiv},
        {"overlong three-byte form", iznos, "<tns:IznosUkupno>12.50\xE0\x80\xAF<", "RacunZahtjev", necitljiv},
        {"overlong four-byte form", iznos, "<tns:IznosUkupno>12.50\xF0\x8F\xBF\xBF<", "RacunZahtjev",
         necitljiv},
        {"surrogate", iznos, "<tns:IznosUkupno>12.50\xED\xA0\x80<", "RacunZahtjev", necitljiv},
        {"above U+10FFFF", iznos, "<tns:IznosUkupno>12.50\xF4\x90\x80\x80<", "RacunZahtjev", necitljiv},
        {"lead byte past U+10FFFF", iznos, "<tns:IznosUkupno>12.50\xF5\x80\x80\x80<", "RacunZahtjev",
         necitljiv},
        {"sequence cut short", iznos, "<tns:IznosUkupno>12.50\xE2\x82<", "RacunZahtjev", necitljiv},
        {"continuation byte alone", iznos, "<tns:IznosUkupno>12.50\x80<", "RacunZahtjev", necitljiv},
        {"U+FFFE", iznos, "<tns:IznosUkupno>12.50\xEF\xBF\xBE<", "RacunZahtjev", necitljiv},
        {"end tag of another name", "</tns:Zaglavlje>", "</tns:Zaglavje>", "RacunZahtjev", necitljiv},
        {"crossed tags", "</tns:DatumVrijeme>\n      </tns:Zaglavlje>",
         "</tns:Zaglavlje>\n      </tns:DatumVrijeme>", "RacunZahtjev", necitljiv},
        {"element never closed", "</tns:Zaglavlje>", "", "RacunZahtjev", necitljiv},
        {"end tag without its start", "</tns:Zaglavlje>", "</tns:Zaglavlje></tns:Zaglavlje>", "RacunZahtjev",
         necitljiv},
        {"request element with a blank", "RacunZahtjev", "Racun Zahtjev", "Racun Zahtjev", necitljiv},
        {"request element beginning with a digit", "RacunZahtjev", "1RacunZahtjev", "1RacunZahtjev",
         "Digitalni potpis: nije pronađen čvor zahtjeva."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(envelope.contains(c.staro));
        QByteArray malformed = envelope;
        malformed.replace(c.staro, c.novo);
        try {
            TFiskalizacija::PotpisiXML(*env.kwf, malformed, "racunId", pki().clientPfx, pki().clientPassword,
                                       c.element);
            ADD_FAILURE() << "signed";
        } catch (const EFiskalizacija& e) {
            EXPECT_EQ(e.message(), c.poruka);
        }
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
    EXPECT_TRUE(logTextTFiskalizacija().contains("<ECHO> dostupnost CIS-a: True"));
    env.kwf->SOAPParametri().CAFile.clear();
    EXPECT_FALSE(TFiskalizacija::Echo(env.kwf.get()))
        << "a service certificate nobody vouches for is refused";
}

// Without authorities of its own the service is checked against those of every HTTPS client of
// the program ([TLS] CAFile of the settings file).
TEST(TFiskalizacija, ServiceCheckedAgainstTheProgramsAuthoritiesWithoutItsOwn) {
    testsupport::FakeFiscalService fake;
    Env env;
    env.pointAt(fake);
    env.kwf->SOAPParametri().CAFile.clear();
    netio::HttpClient::setDefaultCaFile(pki().serviceCaPem);
    const bool sProgramskim = TFiskalizacija::Echo(env.kwf.get());
    netio::HttpClient::setDefaultCaFile({});
    EXPECT_TRUE(sProgramskim);
    EXPECT_EQ(fake.received().size(), 1u);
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
