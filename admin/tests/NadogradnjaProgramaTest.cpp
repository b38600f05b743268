// The program update as the installation's administrator runs it: a package from a fake
// download location over TLS, its digest checked, the scripts run on the database, the program
// file replaced and the version recorded; a package with a wrong digest, a script that fails
// half-way and a location that is not HTTPS change nothing.
#include "admin/NadogradnjaPrograma.h"
#include "admin/TfrmPreuzimanjeNoveVerzije.h"
#include "framework/DialogSeam.h"
#include "framework/ShellHooks.h"
#include "platform/net/HttpClient.h"
#include "shell/CommonFiles.h"
#include "shell/KlasifikacijaKPD.h"
#include "shell/UslugeMreze.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <openssl/evp.h>
#include <openssl/pem.h>

using namespace admin;
using testsupport::FakeHttpsServer;

namespace {

const char* const kUspjesnaSkripta =
    "-- dodaje stupac\r\n"
    "ALTER TABLE PostavkeOpce ADD COLUMN NadogradnjaProba int\r\n"
    "GO\r\n"
    "UPDATE PostavkeOpce SET VerzijaBaze = '24.12.01.0002'\r\n"
    "GO\r\n"
    "CREATE TABLE _tempInfoTablica (Opis text);\r\n"
    "INSERT INTO _tempInfoTablica VALUES (' DRUGA NADOGRADNJA - SEKCIJE 1 USPJEŠNO OBAVLJENA')\r\n";
const char* const kNeuspjesnaSkripta =
    "ALTER TABLE PostavkeOpce ADD COLUMN NadogradnjaProba int\r\n"
    "GO\r\n"
    "CREATE TABLE _tempInfoTablica (Opis text);\r\n"
    "INSERT INTO _tempInfoTablica VALUES ('Nije dodan indeks na tablici Roba')\r\n";

QByteArray procitaj(const QString& put) {
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nema>");
}

// A publisher's signing key of the tests: the program's own key stays the publisher's, and the
// tests make it trust this one, as the publisher signs with his.
class Potpisnik {
public:
    Potpisnik() : k_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(b, k_);
        char* d = nullptr;
        const long n = BIO_get_mem_data(b, &d);
        javni = QByteArray(d, static_cast<qsizetype>(n));
        BIO_free(b);
    }
    ~Potpisnik() { EVP_PKEY_free(k_); }
    Potpisnik(const Potpisnik&) = delete;
    Potpisnik& operator=(const Potpisnik&) = delete;
    // The base64 of the signature of the bytes, as a ".sig" file holds it.
    QByteArray potpisi(const QByteArray& sadrzaj) const {
        QByteArray p(64, '\0');
        size_t n = 64;
        EVP_MD_CTX* c = EVP_MD_CTX_new();
        EVP_DigestSignInit(c, nullptr, nullptr, nullptr, k_);
        EVP_DigestSign(c, reinterpret_cast<unsigned char*>(p.data()), &n,
                       reinterpret_cast<const unsigned char*>(sadrzaj.constData()),
                       static_cast<size_t>(sadrzaj.size()));
        EVP_MD_CTX_free(c);
        return p.left(static_cast<qsizetype>(n)).toBase64() + "\n";
    }
    QByteArray javni;

private:
    EVP_PKEY* k_;
};

const Potpisnik& izdavac() {
    static const Potpisnik p;
    return p;
}

// The publisher's manifest of a file, in his words.
QByteArray opisIzdavaca(const QString& naziv, const QByteArray& verzija, const QByteArray& sazetak) {
    return "Naziv: " + naziv.toUtf8() + "\nVerzija: " + verzija + "\nSHA-256: " + sazetak + "\n";
}

QByteArray sha256(const QByteArray& sadrzaj) {
    return QCryptographicHash::hash(sadrzaj, QCryptographicHash::Sha256).toHex();
}

void pisi(const QString& put, const QByteArray& sadrzaj) {
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(sadrzaj);
}

class NadogradnjaProgramaT : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        netio::HttpClient::setDefaultCaFile(testsupport::TestTlsPki::get().caPem);
        // The fake location stands for the internet.
        NadogradnjaPrograma::internet() = [] { return true; };
        mjesta.programskaMapa = program.path() + "/";
        mjesta.nazivDatoteke = "welmo";
        mjesta.mapaUpdate = program.path() + "/update/";
        mjesta.preuzimanja = server.url() + "/preuzimanja/";
        pisi(program.filePath("welmo"), "stari program");
        // The new program file carries its version as our programs do.
        pisi(izrada.filePath("verzija"), QByteArray("24.12.01.0002") + '\0');
        ASSERT_EQ(
            QProcess::execute("objcopy", {"--add-section", ".welmo_version=" + izrada.filePath("verzija"),
                                          "/bin/true", izrada.filePath("Welmo.exe")}),
            0);
        // The digest of the published program, which every swap checks.
        server.on("GET", "/preuzimanja/Welmo.exe.sha256", [this](const FakeHttpsServer::Request&) {
            return reply(
                QCryptographicHash::hash(procitaj(izrada.filePath("Welmo.exe")), QCryptographicHash::Sha256)
                    .toHex() +
                "  Welmo.exe\n");
        });
        server.on("GET", "/preuzimanja/ZadnjaVerzijaWelmoa.txt",
                  [](const FakeHttpsServer::Request&) { return reply("24.12.01.0002\r\n"); });
        server.on("GET", "/preuzimanja/ZadnjiWelmo.zip",
                  [this](const FakeHttpsServer::Request&) { return reply(paket); });
        server.on("GET", "/preuzimanja/ZadnjiWelmo.zip.sha256",
                  [this](const FakeHttpsServer::Request&) { return reply(sazetak + "  ZadnjiWelmo.zip\n"); });
        // Every published file X has the publisher's manifest X.manifest beside it (its name, the
        // version published and its SHA-256, as the publisher writes it of the file he made) and
        // the manifest's signature X.manifest.sig.
        ugradjeniKljuc = NadogradnjaPrograma::javniKljucIzdavaca();
        NadogradnjaPrograma::javniKljucIzdavaca() = izdavac().javni;
        server.on("GET", "/preuzimanja/*", [this](const FakeHttpsServer::Request& r) {
            const QString ime = r.path.mid(QStringLiteral("/preuzimanja/").size());
            const QString datoteka = ime.left(ime.indexOf(".manifest"));
            const bool potpis = ime == datoteka + ".manifest.sig";
            if ((!potpis && ime != datoteka + ".manifest") || (potpis && bezPotpisa.contains(datoteka)))
                return reply("nema", 404);
            const QByteArray sadrzaj =
                datoteka == "ZadnjiWelmo.zip" ? paket : procitaj(izrada.filePath(datoteka));
            const QByteArray izdan = opisIzdavaca(datoteka, "24.12.01.0002", sha256(sadrzaj));
            const QByteArray objavljen =
                objavljeniOpisi.contains(datoteka) ? objavljeniOpisi[datoteka] : izdan;
            if (!potpis)
                return reply(objavljen);
            const auto drugi = potpisnici.find(datoteka);
            return reply(
                (drugi != potpisnici.end() ? *drugi->second : izdavac())
                    .potpisi(potpisaniOpisi.contains(datoteka) ? potpisaniOpisi[datoteka] : objavljen));
        });
        conn().Execute(
            "UPDATE PostavkeOpce SET VerzijaBaze = '24.11.30.1499', VerzijaWelmoa = '24.11.30.1499'");
    }
    void TearDown() override {
        NadogradnjaPrograma::javniKljucIzdavaca() = ugradjeniKljuc;
        netio::HttpClient::setDefaultCaFile({});
        if (testsupport::haveTestCluster())
            conn().Execute("ALTER TABLE PostavkeOpce DROP COLUMN IF EXISTS NadogradnjaProba; "
                           "DROP TABLE IF EXISTS PrvaSkriptaPokrenuta");
    }
    static FakeHttpsServer::Reply reply(const QByteArray& body, int status = 200) {
        FakeHttpsServer::Reply r;
        r.status = status;
        r.body = body;
        r.contentType = "application/octet-stream";
        return r;
    }
    static ado::TADOConnection& conn() { return testsupport::connOwner(); }

    // The maker's package: the inner package with the program file and the two scripts, and the
    // other files given (full paths).
    void napraviPaket(const QByteArray& drugaSkripta, const QStringList& ostale = {}) {
        pisi(izrada.filePath("ScriptLift.SQL"), "CREATE TABLE PrvaSkriptaPokrenuta (x int)\r\nGO\r\n");
        pisi(izrada.filePath("ScriptLift_N2.SQL"), drugaSkripta);
        ASSERT_TRUE(
            shell::KomprimirajDatoteke(izrada.filePath("Welmo.exe"), izrada.filePath("_Welmo.Zip"), false));
        QFile::remove(izrada.filePath("ZadnjiWelmo.zip"));
        const QStringList datoteke =
            QStringList{izrada.filePath("_Welmo.Zip"), izrada.filePath("ScriptLift.SQL"),
                        izrada.filePath("ScriptLift_N2.SQL")} +
            ostale;
        ASSERT_TRUE(
            shell::KomprimirajDatoteke(datoteke.join(';'), izrada.filePath("ZadnjiWelmo.zip"), false));
        paket = procitaj(izrada.filePath("ZadnjiWelmo.zip"));
        sazetak = QCryptographicHash::hash(paket, QCryptographicHash::Sha256).toHex();
    }
    bool imaStupac() {
        return conn()
                   .ExecuteScalar(
                       "SELECT count(*) FROM information_schema.columns WHERE table_name = 'postavkeopce' "
                       "AND column_name = 'nadogradnjaproba'")
                   .toInt() == 1;
    }
    QString verzija(const char* stupac) {
        return conn()
            .ExecuteScalar(QString("SELECT trim(%1) FROM PostavkeOpce LIMIT 1").arg(stupac))
            .toString();
    }
    // Nothing of the update took effect.
    void nistaPromijenjeno() {
        EXPECT_EQ(procitaj(program.filePath("welmo")), "stari program");
        EXPECT_FALSE(imaStupac());
        EXPECT_EQ(verzija("VerzijaWelmoa"), "24.11.30.1499");
        EXPECT_EQ(verzija("VerzijaBaze"), "24.11.30.1499");
        EXPECT_FALSE(QFile::exists(program.filePath("ZadnjiWelmo.zip")));
    }

    QTemporaryDir program, izrada;
    FakeHttpsServer server;
    MjestaNadogradnje mjesta;
    QByteArray paket, sazetak;
    QByteArray ugradjeniKljuc;
    // Files published without a signature, or signed with another key than the publisher's.
    QStringList bezPotpisa;
    std::map<QString, const Potpisnik*> potpisnici;
    // A file's manifest as published in place of the publisher's, and as signed when the
    // signature is of other bytes than those published.
    QMap<QString, QByteArray> objavljeniOpisi, potpisaniOpisi;
};

} // namespace

TEST_F(NadogradnjaProgramaT, PackageAppliedScriptsRunProgramReplacedVersionRaised) {
    napraviPaket(kUspjesnaSkripta);
    NadogradnjaPrograma n(mjesta, conn());
    EXPECT_EQ(n.objavljenaVerzija(), "24.12.01.0002");
    QString poruka;
    ASSERT_TRUE(n.pokreni(poruka)) << poruka.toStdString();
    // The database is at 24.11.30.1499: the second script alone.
    EXPECT_EQ(n.skripte, QStringList{"ScriptLift_N2.sql"});
    EXPECT_EQ(conn().ExecuteScalar("SELECT (to_regclass('prvaskriptapokrenuta') IS NULL)::int").toInt(), 1);
    EXPECT_TRUE(imaStupac());
    EXPECT_EQ(verzija("VerzijaBaze"), "24.12.01.0002");
    EXPECT_EQ(verzija("VerzijaWelmoa"), "24.12.01.0002");
    EXPECT_EQ(procitaj(program.filePath("welmo")), procitaj(izrada.filePath("Welmo.exe")));
    EXPECT_TRUE(QFileInfo(program.filePath("welmo")).isExecutable());
    EXPECT_EQ(QDir(program.filePath("old_code")).entryList({"WELMO_*.zip"}).size(), 1);
    EXPECT_FALSE(QFile::exists(program.filePath("_welmo")));
    EXPECT_FALSE(QFile::exists(program.filePath("welmo.novi")));
    EXPECT_TRUE(QFile::exists(program.filePath("Nadogradnja/ZadnjiWelmo.zip")));
    EXPECT_TRUE(
        poruka.startsWith("Nadogradnja programa je uspješno obavljena\r\ns verzije 00.00.00.0000 na verziju "
                          "24.12.01.0002."))
        << poruka.toStdString();
    EXPECT_TRUE(procitaj(program.filePath("ScriptLift.log")).contains("JE UČITANA"));
}

// A new database on an installation updated this way takes its initial data from the program's
// folder: the shipped constantvalues.ini and, beside it, the KPD classification it loads. Both come
// out of the package as the maker packs them, byte for byte.
TEST_F(NadogradnjaProgramaT, TheInitialDataAndTheKPDClassificationArriveBesideTheProgram) {
    const QString izvor = qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/";
    const QStringList isporuceno = {"constantvalues.ini", QString::fromLatin1(shell::kDatotekaKPD)};
    QStringList ostale;
    for (const QString& d : isporuceno)
        ostale << izvor + d;
    napraviPaket(kUspjesnaSkripta, ostale);
    NadogradnjaPrograma n(mjesta, conn());
    QString poruka;
    ASSERT_TRUE(n.pokreni(poruka)) << poruka.toStdString();
    for (const QString& d : isporuceno) {
        SCOPED_TRACE(d.toStdString());
        const QByteArray raspakirano = procitaj(program.filePath(d));
        EXPECT_GT(raspakirano.size(), 1000);
        EXPECT_EQ(raspakirano, procitaj(izvor + d));
    }
}

TEST_F(NadogradnjaProgramaT, WrongDigestOrPlainHttpRefusedNothingChanged) {
    napraviPaket(kUspjesnaSkripta);
    sazetak = QCryptographicHash::hash("drugi paket", QCryptographicHash::Sha256).toHex();
    QString poruka;
    EXPECT_FALSE(NadogradnjaPrograma(mjesta, conn()).pokreni(poruka));
    EXPECT_TRUE(poruka.contains("SHA-256")) << poruka.toStdString();
    nistaPromijenjeno();

    FakeHttpsServer::Options bezTls;
    bezTls.tls = false;
    FakeHttpsServer obicni(bezTls);
    obicni.on("GET", "/preuzimanja/*", [this](const FakeHttpsServer::Request& r) {
        return reply(r.path.endsWith(".sha256") ? sazetak : paket);
    });
    sazetak = QCryptographicHash::hash(paket, QCryptographicHash::Sha256).toHex();
    MjestaNadogradnje m = mjesta;
    m.preuzimanja = obicni.url() + "/preuzimanja/";
    EXPECT_FALSE(NadogradnjaPrograma(m, conn()).pokreni(poruka));
    EXPECT_TRUE(poruka.contains("HTTPS")) << poruka.toStdString();
    EXPECT_TRUE(obicni.received().empty());
    nistaPromijenjeno();
}

// The digest comes from the same place as the package: a package whose signature is missing or
// is not the publisher's (checked with the key built into the program) is refused and nothing
// changes; a program file signed by another key does not replace the program.
TEST_F(NadogradnjaProgramaT, APackageOrProgramNotSignedByThePublisherIsRefused) {
    napraviPaket(kUspjesnaSkripta);
    const Potpisnik drugi;
    const struct {
        const char* opis;
        std::function<void()> objavi;
    } paketi[] = {
        {"no signature", [this] { bezPotpisa = {"ZadnjiWelmo.zip"}; }},
        {"another key", [this, &drugi] { potpisnici["ZadnjiWelmo.zip"] = &drugi; }},
    };
    for (const auto& s : paketi) {
        SCOPED_TRACE(s.opis);
        bezPotpisa.clear();
        potpisnici.clear();
        s.objavi();
        QString poruka;
        EXPECT_FALSE(NadogradnjaPrograma(mjesta, conn()).pokreni(poruka));
        EXPECT_TRUE(poruka.contains("Preuzeti paket nije potpisan ključem izdavača programa."))
            << poruka.toStdString();
        nistaPromijenjeno();
    }
    bezPotpisa.clear();
    potpisnici.clear();
    potpisnici["Welmo.exe"] = &drugi;
    QString poruka;
    EXPECT_FALSE(NadogradnjaPrograma(mjesta, conn()).pokreni(poruka));
    EXPECT_TRUE(poruka.contains("nije potpisana ključem izdavača programa.\r\nProgram nije zamijenjen."))
        << poruka.toStdString();
    EXPECT_EQ(procitaj(program.filePath("welmo")), "stari program");
    EXPECT_EQ(verzija("VerzijaWelmoa"), "24.11.30.1499");
    // The remote-support tool's package is held to the same signature before it is unpacked and run.
    pisi(izrada.filePath("KWTeamViewerQS.exe"), "alat podrske");
    ASSERT_TRUE(shell::KomprimirajDatoteke(izrada.filePath("KWTeamViewerQS.exe"),
                                           izrada.filePath("ZadnjiTeamViewerQS.zip"), false));
    const QByteArray alat = procitaj(izrada.filePath("ZadnjiTeamViewerQS.zip"));
    server.on("GET", "/preuzimanja/ZadnjiTeamViewerQS.zip",
              [&alat](const FakeHttpsServer::Request&) { return reply(alat); });
    server.on("GET", "/preuzimanja/ZadnjiTeamViewerQS.zip.sha256", [&alat](const FakeHttpsServer::Request&) {
        return reply(QCryptographicHash::hash(alat, QCryptographicHash::Sha256).toHex());
    });
    potpisnici["ZadnjiTeamViewerQS.zip"] = &drugi;
    NadogradnjaPrograma podrska(mjesta, conn());
    podrska.ugasiProces = [](const QString&) { return false; };
    EXPECT_TRUE(
        podrska.pokreniPodrsku().startsWith("Preuzeti paket nije potpisan ključem izdavača programa."));
    EXPECT_FALSE(QFile::exists(program.filePath("TeamViewer/ZadnjiTeamViewerQS.zip")));
    EXPECT_FALSE(QFile::exists(program.filePath("TeamViewer/KWTeamViewerQS.exe")));
    // The key built into the program is the publisher's, not the one the tests sign with.
    EXPECT_TRUE(ugradjeniKljuc.startsWith("-----BEGIN PUBLIC KEY-----"));
    EXPECT_NE(ugradjeniKljuc, izdavac().javni);
}

// A signature over the bytes alone would let a signed older file pass under another name or as
// a newer version: the publisher's signed manifest must name the file, the version published
// (the program file: the version it carries) and the file's SHA-256, and a manifest changed
// after signing, or one naming a version twice, is no manifest of his.
TEST_F(NadogradnjaProgramaT, APackageIsTakenOnlyAsTheFileVersionAndDigestItsSignedManifestNames) {
    napraviPaket(kUspjesnaSkripta);
    const QByteArray p = sha256(paket);
    const QString odbacen = "\r\nPaket je odbačen i ništa nije promijenjeno.";
    const struct {
        const char* opis;
        QByteArray objavljen; // the manifest published, signed by the publisher
        QByteArray potpisan;  // what the signature is of, when other than the manifest
        QString poruka;
    } slucajevi[] = {
        {"an older release's manifest",
         opisIzdavaca("ZadnjiWelmo.zip", "24.11.15.0001", p),
         {},
         "Preuzeti paket nije objavljeni paket izdavača.\r\nPotpisani opis izdavača je opis verzije "
         "24.11.15.0001, a datoteka ZadnjiWelmo.zip preuzima se kao verzija 24.12.01.0002." +
             odbacen},
        {"another file's manifest",
         opisIzdavaca("ZadnjiTeamViewerQS.zip", "24.12.01.0002", p),
         {},
         "Preuzeti paket nije objavljeni paket izdavača.\r\nPotpisani opis izdavača je opis datoteke "
         "ZadnjiTeamViewerQS.zip, a ne ZadnjiWelmo.zip." +
             odbacen},
        {"another package's digest",
         opisIzdavaca("ZadnjiWelmo.zip", "24.12.01.0002", sha256("drugi paket")),
         {},
         "Preuzeti paket nije objavljeni paket izdavača.\r\nSHA-256 datoteke ZadnjiWelmo.zip ne slaže se s "
         "potpisanim opisom izdavača." +
             odbacen},
        {"changed after signing", opisIzdavaca("ZadnjiWelmo.zip", "24.12.01.0002", p),
         opisIzdavaca("ZadnjiWelmo.zip", "24.11.15.0001", p),
         "Preuzeti paket nije potpisan ključem izdavača programa." + odbacen},
        {"a version twice",
         "Naziv: ZadnjiWelmo.zip\nVerzija: 24.11.15.0001\nVerzija: 24.12.01.0002\nSHA-256: " + p + "\n",
         {},
         "Preuzeti paket nije potpisan ključem izdavača programa." + odbacen},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        objavljeniOpisi = {{"ZadnjiWelmo.zip", s.objavljen}};
        potpisaniOpisi.clear();
        if (!s.potpisan.isEmpty())
            potpisaniOpisi["ZadnjiWelmo.zip"] = s.potpisan;
        QString poruka;
        EXPECT_FALSE(NadogradnjaPrograma(mjesta, conn()).pokreni(poruka));
        EXPECT_EQ(poruka, s.poruka);
        nistaPromijenjeno();
        EXPECT_FALSE(QFile::exists(program.filePath("ScriptLift_N2.SQL")));
    }
    // The program file carries 24.12.01.0002; the publisher's manifest of another build names
    // 24.12.02.0001: it is not put in place.
    objavljeniOpisi = {{"Welmo.exe", opisIzdavaca("Welmo.exe", "24.12.02.0001",
                                                  sha256(procitaj(izrada.filePath("Welmo.exe"))))}};
    potpisaniOpisi.clear();
    QString poruka;
    EXPECT_FALSE(NadogradnjaPrograma(mjesta, conn()).pokreni(poruka));
    EXPECT_TRUE(
        poruka.endsWith(" nije objavljena datoteka izdavača.\r\nPotpisani opis izdavača je opis verzije "
                        "24.12.02.0001, a datoteka Welmo.exe preuzima se kao verzija 24.12.01.0002.\r\n"
                        "Program nije zamijenjen."))
        << poruka.toStdString();
    EXPECT_EQ(procitaj(program.filePath("welmo")), "stari program");
    EXPECT_EQ(verzija("VerzijaWelmoa"), "24.11.30.1499");
    // The remote-support tool's package under the program package's manifest is not unpacked.
    pisi(izrada.filePath("KWTeamViewerQS.exe"), "alat podrske");
    ASSERT_TRUE(shell::KomprimirajDatoteke(izrada.filePath("KWTeamViewerQS.exe"),
                                           izrada.filePath("ZadnjiTeamViewerQS.zip"), false));
    const QByteArray alat = procitaj(izrada.filePath("ZadnjiTeamViewerQS.zip"));
    server.on("GET", "/preuzimanja/ZadnjiTeamViewerQS.zip",
              [&alat](const FakeHttpsServer::Request&) { return reply(alat); });
    server.on("GET", "/preuzimanja/ZadnjiTeamViewerQS.zip.sha256",
              [&alat](const FakeHttpsServer::Request&) { return reply(sha256(alat)); });
    objavljeniOpisi = {
        {"ZadnjiTeamViewerQS.zip", opisIzdavaca("ZadnjiWelmo.zip", "24.12.01.0002", sha256(alat))}};
    NadogradnjaPrograma podrska(mjesta, conn());
    podrska.ugasiProces = [](const QString&) { return false; };
    EXPECT_EQ(podrska.pokreniPodrsku(),
              "Preuzeti paket nije objavljeni paket izdavača.\r\nPotpisani opis izdavača "
              "je opis datoteke ZadnjiWelmo.zip, a ne ZadnjiTeamViewerQS.zip." +
                  odbacen);
    EXPECT_FALSE(QFile::exists(program.filePath("TeamViewer/KWTeamViewerQS.exe")));
    // The publisher's own manifest takes the same file.
    objavljeniOpisi.clear();
    EXPECT_EQ(podrska.pokreniPodrsku(), QString());
    EXPECT_EQ(procitaj(program.filePath("TeamViewer/KWTeamViewerQS.exe")), "alat podrske");
}

TEST_F(NadogradnjaProgramaT, ScriptFailingHalfWayLeavesDatabaseAndProgramAsBefore) {
    napraviPaket(kNeuspjesnaSkripta);
    QString poruka;
    EXPECT_FALSE(NadogradnjaPrograma(mjesta, conn()).pokreni(poruka));
    EXPECT_TRUE(poruka.contains("nije uspjela:\r\n\r\n")) << poruka.toStdString();
    EXPECT_TRUE(poruka.contains("Nije dodan indeks na tablici Roba")) << poruka.toStdString();
    EXPECT_TRUE(poruka.endsWith("Nastavljate raditi u dosadašnjoj verziji programa."));
    nistaPromijenjeno();
}

namespace {

// The product web service as the update sees it: the given answer to "welmoversion".
void webServis(const std::optional<QJsonObject>& odgovor) {
    shell::uslugeMreze().PozoviWebApi = [odgovor](const QString& op, const QString&,
                                                  const QMap<QString, QString>&) {
        return op == "welmoversion" ? odgovor : std::nullopt;
    };
}

} // namespace

// The start-up decision, by hand: the database is at 24.11.30.1499 and this program older; the
// update folder's program (24.12.01.0002) is enough for the quick path unless a module is newer
// on the web service; a program as new as the database has nothing to do.
TEST_F(NadogradnjaProgramaT, StartUpDecisionByVersionsAndModuleFlags) {
    struct Slucaj {
        bool naUpdate, noviProgram;
        const char* robnoUBazi;
        const char* robnoNaWebu;
        const char* odluka;
        const char* zapis; // the debug mode's lines
    };
    const Slucaj slucajevi[] = {
        {false, false, "", "", "preuzmi",
         "Referentna verzija: 00.00.00.0000 Lokalna verzija: 00.00.00.0000|Preporučeno preuzimanje programa "
         "s "
         "FTP-a"},
        {true, false, "", "", "nadogradi",
         "Referentna verzija: 24.12.01.0002 Lokalna verzija: 00.00.00.0000|Preporučena nadogradnja programa"},
        {true, false, "25.1.0.6", "25.1.0.7", "preuzmi",
         "Referentna verzija: 24.12.01.0002 Lokalna verzija: 00.00.00.0000|Preporučeno preuzimanje programa "
         "s "
         "FTP-a"},
        {true, false, "25.1.0.7", "25.1.0.7", "nadogradi",
         "Referentna verzija: 24.12.01.0002 Lokalna verzija: 00.00.00.0000|Preporučena nadogradnja programa"},
        {true, false, "", "25.1.0.7", "nadogradi",
         "Referentna verzija: 24.12.01.0002 Lokalna verzija: 00.00.00.0000|Preporučena nadogradnja programa"},
        {true, true, "", "", "",
         "Referentna verzija: 24.12.01.0002 Lokalna verzija: 24.12.01.0002|Nije potrebna nadogradnja "
         "programa"},
    };
    QDir(program.path()).mkpath("update");
    for (const Slucaj& s : slucajevi) {
        QFile::remove(program.filePath("update/welmo"));
        if (s.naUpdate) {
            ASSERT_TRUE(QFile::copy(izrada.filePath("Welmo.exe"), program.filePath("update/welmo")));
        }
        QFile::remove(program.filePath("welmo"));
        if (s.noviProgram)
            ASSERT_TRUE(QFile::copy(izrada.filePath("Welmo.exe"), program.filePath("welmo")));
        else
            pisi(program.filePath("welmo"), "stari program");
        conn().Execute(QString("UPDATE PostavkeOpce SET ZadnjaVerzijaWelmoaRobno = NULLIF('%1', '')")
                           .arg(QLatin1String(s.robnoUBazi)));
        webServis(QJsonObject{{"ZadnjaVerzijaRobno", QString(s.robnoNaWebu)}});
        NadogradnjaPrograma n(mjesta, conn());
        QStringList zapis;
        n.dnevnik = [&zapis](const QString& linija) { zapis << QString(linija).remove("{now}{@15} "); };
        n.debug = true;
        EXPECT_EQ(n.ProvjeraNoveVerzijePrograma(), s.odluka) << s.robnoUBazi << "/" << s.robnoNaWebu;
        EXPECT_EQ(n.preuzmiZaModul[1], QString(s.robnoUBazi) == "25.1.0.6");
        EXPECT_EQ(zapis.join('|'), QString::fromUtf8(s.zapis));
    }
    conn().Execute("UPDATE PostavkeOpce SET ZadnjaVerzijaWelmoaRobno = NULL");
    webServis(std::nullopt);
}

// At start-up a newer program in the update folder is offered and put in place at once, with
// the restart; no download, no script.
TEST_F(NadogradnjaProgramaT, QuickPathAtStartUpReplacesTheProgramFromTheUpdateFolder) {
    testsupport::ScriptedDialogs dijalozi;
    webServis(std::nullopt);
    QDir(program.path()).mkpath("update");
    for (const char* ime : {"update/welmo", "update/Welmo.exe"})
        ASSERT_TRUE(QFile::copy(izrada.filePath("Welmo.exe"), program.filePath(ime)));
    TfrmPreuzimanjeNoveVerzije frm(nullptr, conn(), mjesta);
    bool ponovo = false;
    frm.ponovnoPokreni = [&] { ponovo = true; };
    dijalozi.answer(QMessageBox::Yes, "Dostupna je nova verzija programa na Update.");
    dijalozi.answer(QMessageBox::Ok, "s verzije 00.00.00.0000 na verziju 24.12.01.0002.");
    frm.ProvjeraPriPokretanju();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(ponovo);
    EXPECT_EQ(procitaj(program.filePath("welmo")), procitaj(izrada.filePath("Welmo.exe")));
    EXPECT_EQ(conn().ExecuteScalar("SELECT (to_regclass('prvaskriptapokrenuta') IS NULL)::int").toInt(), 1);
}

// The quick path puts in place the very file whose version it checked: here the update folder
// holds only a program of the running program's name (no "Welmo.exe" unpacked there).
TEST_F(NadogradnjaProgramaT, QuickPathTakesTheFileWhoseVersionItChecked) {
    testsupport::ScriptedDialogs dijalozi;
    webServis(std::nullopt);
    QDir(program.path()).mkpath("update");
    ASSERT_TRUE(QFile::copy(izrada.filePath("Welmo.exe"), program.filePath("update/welmo")));
    TfrmPreuzimanjeNoveVerzije frm(nullptr, conn(), mjesta);
    bool ponovo = false;
    frm.ponovnoPokreni = [&] { ponovo = true; };
    dijalozi.answer(QMessageBox::Yes, "Dostupna je nova verzija programa na Update.");
    dijalozi.answer(QMessageBox::Ok, "s verzije 00.00.00.0000 na verziju 24.12.01.0002.");
    frm.ProvjeraPriPokretanju();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(ponovo);
    EXPECT_EQ(procitaj(program.filePath("welmo")), procitaj(izrada.filePath("Welmo.exe")));
}

// Postponing: free before the mandatory moment ("Odgodi"), refused after it, unless F7 was
// released on a button of the window, which gives the box its close button.
TEST_F(NadogradnjaProgramaT, PostponedUntilTheMandatoryDateThenOnlyAfterF7) {
    testsupport::ScriptedDialogs dijalozi;
    webServis(QJsonObject{{"DatumObavezneNadogradnje", "2099-03-01 08:30"}});
    {
        TfrmPreuzimanjeNoveVerzije frm(nullptr, conn(), mjesta);
        dijalozi.answer(framework::kCustomButtonBase + 1, "Nadogradnju možete odgoditi do ");
        EXPECT_TRUE(frm.OdgodiNadogradnju());
        EXPECT_EQ(dijalozi.shown().last().request.customButtons, QStringList({"Nadogradi", "Odgodi"}));
    }
    webServis(QJsonObject{{"DatumObavezneNadogradnje", "2020-01-01"}});
    TfrmPreuzimanjeNoveVerzije frm(nullptr, conn(), mjesta);
    dijalozi.clear();
    // Past the date the box has no close button: its one button starts the update.
    dijalozi.answer(framework::kCustomButtonBase,
                    "Zbog zakonskih promjena ili nadogradnje programa ova nadogradnja je obavezna!");
    dijalozi.answer(QMessageBox::No, "Preuzimanje nije uspjelo.\r\nŽelite pokušati ponovo?");
    EXPECT_FALSE(frm.OdgodiNadogradnju());
    EXPECT_EQ(dijalozi.shown().first().request.buttons, QMessageBox::StandardButtons{});
    // No package was published here, so the update it started ends in its refusal.
    EXPECT_EQ(dijalozi.lastText(), "Nadogradnja programa nije uspjela.");
    QKeyEvent f7(QEvent::KeyRelease, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(frm.btnOdgodi, &f7);
    dijalozi.answer(QMessageBox::Close, "ova nadogradnja je obavezna!");
    EXPECT_TRUE(frm.OdgodiNadogradnju());
    EXPECT_EQ(dijalozi.shown().last().request.buttons, QMessageBox::StandardButtons(QMessageBox::Close));
    webServis(std::nullopt);
}

namespace {

// The product web service recording what the update reports to it.
QStringList* webServisBiljezi(QStringList& prijave,
                              const std::optional<QJsonObject>& odgovor = std::nullopt) {
    shell::uslugeMreze().PozoviWebApi = [&prijave, odgovor](const QString& op, const QString&,
                                                            const QMap<QString, QString>& p) {
        if (op != "welmoversion")
            prijave << op + ":" + p.value("L_CodeGreske", p.value("Obavjest"));
        return op == "welmoversion" ? odgovor : std::nullopt;
    };
    return &prijave;
}

} // namespace

// The swap refuses before anything is touched: a file in the update folder that is not the
// published program (another digest), a program folder whose archive folder cannot be made;
// a safety copy that cannot be written fails after the check. Each failure of the swap itself
// is reported as "003", the folder set-up is not a swap.
TEST_F(NadogradnjaProgramaT, SwapRefusesAnUnpublishedFileAndReportsItsFailures) {
    pisi(izrada.filePath("verzija2"), QByteArray("24.12.01.0002") + '\0');
    ASSERT_EQ(QProcess::execute("objcopy", {"--add-section", ".welmo_version=" + izrada.filePath("verzija2"),
                                            "/bin/false", izrada.filePath("Podmetnuti")}),
              0);
    struct Slucaj {
        const char* naUpdate; // the file left in the update folder
        const char* prepreka; // a plain file where the swap needs a folder
        const char* poruka;
        const char* prijava;
        bool arhivirano = false; // the swap stopped after the running program was archived
    };
    const Slucaj slucajevi[] = {
        {"Podmetnuti", "", "nije objavljena verzija programa (SHA-256 se ne slaže s objavljenim).",
         "errornadogradnjawelmoa:003"},
        {"Welmo.exe", "old_code",
         "Obustavljena je nadogradnja programa!\r\n\r\nGreška u postavci putanja:\r\n- Nije moguće formirati "
         "mapu "
         "za backup starog Welmoa: ",
         ""},
        {"Welmo.exe", "_welmo/", "Greška pri kopiranju ", "errornadogradnjawelmoa:003"},
        // a left-over of an earlier swap that cannot be removed (here a folder of that name)
        {"Welmo.exe", "welmo.novi/", "Ne mogu obrisati ", "errornadogradnjawelmoa:003", true},
    };
    for (const Slucaj& s : slucajevi) {
        QStringList prijave;
        webServisBiljezi(prijave);
        QDir(program.path()).mkpath("update");
        QFile::remove(program.filePath("update/Welmo.exe"));
        ASSERT_TRUE(QFile::copy(izrada.filePath(s.naUpdate), program.filePath("update/Welmo.exe")));
        QDir(program.filePath("old_code")).removeRecursively();
        QFile::remove(program.filePath("old_code"));
        const QString prepreka = QString::fromUtf8(s.prepreka);
        if (prepreka.endsWith('/'))
            QDir(program.path()).mkpath(prepreka);
        else if (!prepreka.isEmpty())
            pisi(program.filePath(prepreka), "datoteka");
        NadogradnjaPrograma n(mjesta, conn());
        QString poruka;
        EXPECT_FALSE(n.nadogradiProgram(poruka)) << s.naUpdate;
        EXPECT_TRUE(poruka.contains(QString::fromUtf8(s.poruka))) << poruka.toStdString();
        EXPECT_EQ(prijave.join(','), QString::fromUtf8(s.prijava)) << s.naUpdate << s.prepreka;
        EXPECT_EQ(procitaj(program.filePath("welmo")), "stari program");
        EXPECT_EQ(QFileInfo(program.filePath("old_code")).isDir() &&
                      !QDir(program.filePath("old_code")).isEmpty(),
                  s.arhivirano)
            << s.prepreka;
        QDir(program.filePath("_welmo")).removeRecursively();
        QDir(program.filePath("welmo.novi")).removeRecursively();
    }
    EXPECT_EQ(verzija("VerzijaWelmoa"), "24.11.30.1499");
    webServis(std::nullopt);
}

// The shared update folder is written by others: a file changed there after its digest was
// checked is not the one put in place. The program stays, nothing is recorded.
TEST_F(NadogradnjaProgramaT, SwapRefusesAFileChangedInTheUpdateFolderAfterItsCheck) {
    pisi(izrada.filePath("verzija2"), QByteArray("24.12.01.0002") + '\0');
    ASSERT_EQ(QProcess::execute("objcopy", {"--add-section", ".welmo_version=" + izrada.filePath("verzija2"),
                                            "/bin/false", izrada.filePath("Podmetnuti")}),
              0);
    QStringList prijave;
    webServisBiljezi(prijave);
    QDir(program.path()).mkpath("update");
    ASSERT_TRUE(QFile::copy(izrada.filePath("Welmo.exe"), program.filePath("update/Welmo.exe")));
    NadogradnjaPrograma n(mjesta, conn());
    bool podmetnuto = false;
    // Another workstation replaces the file once the swap has begun.
    n.napredak = [&](int pozicija, const QString&, const QString&) {
        if (pozicija != 2 || podmetnuto)
            return;
        podmetnuto = true;
        QFile::remove(program.filePath("update/Welmo.exe"));
        pisi(program.filePath("update/Welmo.exe"), procitaj(izrada.filePath("Podmetnuti")));
    };
    QString poruka;
    EXPECT_FALSE(n.nadogradiProgram(poruka));
    EXPECT_TRUE(podmetnuto);
    EXPECT_TRUE(poruka.contains("nije objavljena verzija programa (SHA-256 se ne slaže s objavljenim)."))
        << poruka.toStdString();
    EXPECT_EQ(procitaj(program.filePath("welmo")), "stari program");
    EXPECT_FALSE(QFile::exists(program.filePath("welmo.novi")));
    EXPECT_EQ(prijave.join(','), "errornadogradnjawelmoa:003");
    EXPECT_EQ(verzija("VerzijaWelmoa"), "24.11.30.1499");
    webServis(std::nullopt);
}

// Past the mandatory moment the start-up question's "No" does not postpone: the box that follows
// has no way out but its "Nadogradi", which puts in place the update folder's program (the quick
// path the start-up found), not a download.
TEST_F(NadogradnjaProgramaT, NoAtStartUpAfterTheMandatoryDateStillUpdates) {
    testsupport::ScriptedDialogs dijalozi;
    webServis(QJsonObject{{"DatumObavezneNadogradnje", "2020-01-01"}});
    QDir(program.path()).mkpath("update");
    ASSERT_TRUE(QFile::copy(izrada.filePath("Welmo.exe"), program.filePath("update/Welmo.exe")));
    TfrmPreuzimanjeNoveVerzije frm(nullptr, conn(), mjesta);
    bool ponovo = false;
    frm.ponovnoPokreni = [&] { ponovo = true; };
    dijalozi.answer(QMessageBox::No, "Dostupna je nova verzija programa na Update.");
    dijalozi.answer(framework::kCustomButtonBase, "ova nadogradnja je obavezna!");
    dijalozi.answer(QMessageBox::Ok, "s verzije 00.00.00.0000 na verziju 24.12.01.0002.");
    frm.ProvjeraPriPokretanju();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(ponovo);
    EXPECT_EQ(procitaj(program.filePath("welmo")), procitaj(izrada.filePath("Welmo.exe")));
    webServis(std::nullopt);
}

// A download that fails is offered again; the second try brings the package and the update
// completes, its progress on the window's download panel. The check before shows its steps in
// order; closing the window after a login through the web service reports the till table's
// missing numbering index.
TEST_F(NadogradnjaProgramaT, DownloadRetriedProgressShownAndTheTillIndexNoticePosted) {
    napraviPaket(kUspjesnaSkripta);
    int pokusaji = 0;
    server.on("GET", "/preuzimanja/ZadnjiWelmo.zip", [this, &pokusaji](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply r = reply(paket);
        if (++pokusaji == 1)
            r.status = 503;
        return r;
    });
    testsupport::ScriptedDialogs dijalozi;
    QStringList prijave;
    webServisBiljezi(prijave);
    QStringList koraci;
    {
        NadogradnjaPrograma n(mjesta, conn());
        n.napredak = [&](int pozicija, const QString& poruka, const QString&) {
            koraci << QString::number(pozicija) + " " + poruka;
        };
        n.ProvjeraNoveVerzijePrograma();
    }
    EXPECT_EQ(koraci, QStringList({"1 Provjera verzije programa u bazi...", "1 Provjera verzije u bazi...",
                                   "3 Provjera verzije na web servisu...", "5 Usporedba verzija...",
                                   "7 Provjera verzije exe lokalno...", "9 Provjera verzije exe na update...",
                                   "11 Provjera verzije exe u bazi...", "12 Provjera verzije baze..."}));
    TfrmPreuzimanjeNoveVerzije frm(nullptr, conn(), mjesta);
    bool ponovo = false;
    frm.ponovnoPokreni = [&] { ponovo = true; };
    dijalozi.answer(QMessageBox::Yes, "Preuzimanje nije uspjelo.\r\nŽelite pokušati ponovo?");
    dijalozi.answer(QMessageBox::Ok, "Nadogradnja programa je uspješno obavljena");
    shell::uslugeMreze().WebServisPonudjen = [] { return true; };
    frm.PokreniNadogradnju();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    EXPECT_EQ(pokusaji, 2);
    EXPECT_TRUE(ponovo);
    EXPECT_TRUE(imaStupac());
    EXPECT_EQ(procitaj(program.filePath("welmo")), procitaj(izrada.filePath("Welmo.exe")));
    // The panel's last line: the whole package in kilobytes, and 100%.
    const QString kb = QLocale(QLocale::Croatian, QLocale::Croatia).toString(paket.size() / 1024);
    EXPECT_EQ(frm.lblVelicina->text(), kb + " od " + kb + " KB");
    EXPECT_EQ(frm.lblPostotak->text(), "100%");
    EXPECT_EQ(prijave, QStringList{"welmoobavjesti:Nije dodan constrain "
                                   "POSBlagajnaZaglavlja.IX_POSBlagajnaZaglavlja_RO_PJ_BLA_Dok_God_Broj."});
    shell::uslugeMreze().WebServisPonudjen = [] { return false; };
    TfrmPreuzimanjeNoveVerzije drugi(nullptr, conn(), mjesta);
    drugi.reject();
    EXPECT_EQ(prijave.size(), 1);
    webServis(std::nullopt);
}

// The swap writes its steps into the program log as it takes them; the debug mode adds the
// success and the tables without a primary key, which also go into the activity log (in any
// mode) and are warned of once the program is in place.
TEST_F(NadogradnjaProgramaT, SwapLoggedStepByStepAndTablesWithoutAPrimaryKeyReported) {
    conn().Execute("CREATE TABLE zzBezKljuca (x int)");
    const auto ukloni = qScopeGuard([] { conn().Execute("DROP TABLE IF EXISTS zzBezKljuca"); });
    QDir(program.path()).mkpath("update");
    ASSERT_TRUE(QFile::copy(izrada.filePath("Welmo.exe"), program.filePath("update/Welmo.exe")));
    QStringList aktivnosti;
    const auto dosadasnja = framework::shellHooks().UpisiAktivnost;
    framework::shellHooks().UpisiAktivnost =
        [&aktivnosti](const QString&, const QString& modul, const QString&, const QString& akcija,
                      const QString& podaci) { aktivnosti << modul + "/" + akcija + "/" + podaci; };
    const auto vrati = qScopeGuard([&dosadasnja] { framework::shellHooks().UpisiAktivnost = dosadasnja; });
    const QString p = program.path() + "/";
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        pisi(program.filePath("welmo"), "stari program");
        aktivnosti.clear();
        NadogradnjaPrograma n(mjesta, conn());
        QStringList zapis;
        n.dnevnik = [&zapis](const QString& linija) { zapis << QString(linija).remove("{now}{@15} "); };
        n.debug = debug;
        QString poruka;
        ASSERT_TRUE(n.nadogradiProgram(poruka)) << poruka.toStdString();
        ASSERT_GE(zapis.size(), 5) << zapis.join('\n').toStdString();
        EXPECT_EQ(zapis[0], "NADOGRADNJA programa s verzije 00.00.00.0000 na verziju 24.12.01.0002");
        EXPECT_EQ(zapis[1], "BACKUP: " + p + "welmo -> " + p + "_welmo");
        EXPECT_TRUE(zapis[2].startsWith("ZIP: " + p + "welmo -> " + p + "old_code/WELMO_"))
            << zapis[2].toStdString();
        EXPECT_EQ(zapis[3], "COPY: " + p + "update/Welmo.exe -> " + p + "welmo.novi");
        EXPECT_EQ(zapis[4], "RENAME: " + p + "welmo.novi -> " + p + "welmo");
        EXPECT_TRUE(n.tabliceBezKljuca.contains("- zzbezkljuca\r\n")) << n.tabliceBezKljuca.toStdString();
        const QString pozor = "POZOR: U bazi postoje tablice bez Primary Key:\r\n" + n.tabliceBezKljuca;
        if (debug)
            EXPECT_EQ(zapis.mid(5), (QStringList{"Uspješno odrađena nadogradnja programa.", pozor}));
        else
            EXPECT_EQ(zapis.size(), 5) << zapis.join('\n').toStdString();
        EXPECT_EQ(
            aktivnosti,
            (QStringList{"WELMO/Nadogradnja programa/Nadogradnja programa je obavljena i program je ponovo "
                         "učitan.",
                         "WELMO/Nadogradnja programa/" + pozor}));
    }
    // On the screen: the warning before the closing message.
    testsupport::ScriptedDialogs dijalozi;
    webServis(std::nullopt);
    pisi(program.filePath("welmo"), "stari program");
    ASSERT_TRUE(QFile::copy(izrada.filePath("Welmo.exe"), program.filePath("update/welmo")));
    TfrmPreuzimanjeNoveVerzije frm(nullptr, conn(), mjesta);
    frm.ponovnoPokreni = [] {};
    dijalozi.answer(QMessageBox::Yes, "Dostupna je nova verzija programa na Update.");
    dijalozi.answer(QMessageBox::Ok,
                    "POZOR: \r\nPronađeni su mogući problemi s bazom.\r\nU bazi postoje tablice "
                    "bez Primary Key.\r\n\r\nOvo je samo informativna poruka.\r\nObavijestite o "
                    "njoj Dravik podršku.");
    dijalozi.answer(QMessageBox::Ok, "s verzije 00.00.00.0000 na verziju 24.12.01.0002.");
    frm.ProvjeraPriPokretanju();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
}

// The quick path with no program file in the update folder says so and takes the full path,
// which brings the program there: the scripts run and the program is replaced.
TEST_F(NadogradnjaProgramaT, QuickPathWithoutAProgramInTheUpdateFolderFallsBackToTheFullUpdate) {
    napraviPaket(kUspjesnaSkripta);
    NadogradnjaPrograma n(mjesta, conn());
    QStringList obavijesti;
    n.obavijest = [&obavijesti](const QString& poruka) { obavijesti << poruka; };
    QString poruka;
    ASSERT_TRUE(n.nadogradiProgram(poruka)) << poruka.toStdString();
    EXPECT_EQ(obavijesti, QStringList{"Update folder datoteke WELMO-a je nedostupan:\r\n[" + program.path() +
                                      "/update/welmo]\r\n - potvrdite punu nadogradnju!"});
    EXPECT_TRUE(imaStupac());
    EXPECT_EQ(verzija("VerzijaBaze"), "24.12.01.0002");
    EXPECT_EQ(verzija("VerzijaWelmoa"), "24.12.01.0002");
    EXPECT_EQ(procitaj(program.filePath("welmo")), procitaj(izrada.filePath("Welmo.exe")));
    EXPECT_TRUE(poruka.startsWith("Nadogradnja programa je uspješno obavljena")) << poruka.toStdString();
}

// Without a way out of the computer, or with a location that does not answer, the window says
// so when it is shown and the update is refused before anything is downloaded.
TEST_F(NadogradnjaProgramaT, UnreachableLocationShownAndTheUpdateRefused) {
    napraviPaket(kUspjesnaSkripta);
    webServis(std::nullopt);
    struct Slucaj {
        bool internet;
        bool lokacija;
        const char* naslov;
        const char* upozorenje;
    };
    for (const Slucaj& c :
         {Slucaj{false, true, "jer nemate pristup internetu.", "Nemate pristup internetu."},
          Slucaj{true, false, "jer internet lokacija nije dostupna.", "Internet lokacija nije dostupna."}}) {
        SCOPED_TRACE(c.naslov);
        testsupport::ScriptedDialogs dijalozi;
        NadogradnjaPrograma::internet() = [&c] { return c.internet; };
        MjestaNadogradnje m = mjesta;
        if (!c.lokacija)
            m.preuzimanja = "https://127.0.0.1:1/preuzimanja/";
        TfrmPreuzimanjeNoveVerzije frm(nullptr, conn(), m);
        dijalozi.answer(QMessageBox::Ok, "Nije moguće provjeriti novu verziju\r\n" + QString(c.naslov));
        frm.show();
        EXPECT_EQ(frm.lblNaslov1->text(), "Nije moguće provjeriti novu verziju");
        EXPECT_EQ(frm.lblNaslov2->text(), c.naslov);
        EXPECT_EQ(frm.lblVerzije[0]->text(), "");
        dijalozi.answer(QMessageBox::Ok, c.upozorenje);
        frm.PokreniNadogradnju();
        EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
        frm.hide();
        nistaPromijenjeno();
    }
    NadogradnjaPrograma::internet() = [] { return true; };
}

// A program user, even one given "Preuzimanje nove verzije", may not change the tables the
// scripts change: the window and the update itself refuse him before anything is downloaded, and
// say who updates.
TEST_F(NadogradnjaProgramaT, AProgramUserIsToldTheAdministratorUpdates) {
    napraviPaket(kUspjesnaSkripta);
    const QString ime = "nadogradnja_korisnik_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Nadogradnja-3");
    testsupport::dajOpcePravoKorisniku(ime, "PreuzimanjeNoveVerzije");
    auto njegova = testsupport::vezaNovogKorisnika(ime, "Nadogradnja-3");
    const QString ocekivano =
        "Nadogradnju programa i baze pokreće administrator baze (vlasnik baze). Prijava " + ime +
        " to ne smije; zatražite od administratora da nadogradi program.";
    int preuzimanja = 0;
    server.on("GET", "/preuzimanja/ZadnjiWelmo.zip", [this, &preuzimanja](const FakeHttpsServer::Request&) {
        ++preuzimanja;
        return reply(paket);
    });
    {
        testsupport::ScriptedDialogs dijalozi;
        TfrmPreuzimanjeNoveVerzije frm(nullptr, *njegova, mjesta);
        frm.show();
        dijalozi.answer(QMessageBox::Ok, ocekivano);
        frm.PokreniNadogradnju();
        EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
        frm.hide();
    }
    NadogradnjaPrograma n(mjesta, *njegova);
    QString poruka;
    EXPECT_FALSE(n.pokreni(poruka));
    EXPECT_EQ(poruka, ocekivano);
    EXPECT_EQ(preuzimanja, 0);
    nistaPromijenjeno();
    // The database's owner may.
    EXPECT_EQ(NadogradnjaPrograma(mjesta, conn()).zaprekaNadogradnji(), QString());
}

// The remote-support tool is due when its folder holds no tool or one older than 6 September
// 2021 (a copy of that day is current); without the folder it is not installed.
TEST_F(NadogradnjaProgramaT, SupportToolDueByItsFileDate) {
    NadogradnjaPrograma n(mjesta, conn());
    EXPECT_EQ(n.mapaPodrske(), program.path() + "/TeamViewer/");
    EXPECT_FALSE(n.podrskaZastarjela());
    ASSERT_TRUE(QDir().mkpath(n.mapaPodrske()));
    EXPECT_TRUE(n.podrskaZastarjela());
    const struct {
        QDate datum;
        bool zastarjela;
    } slucajevi[] = {{QDate(2021, 9, 5), true}, {QDate(2021, 9, 6), false}, {QDate(2024, 1, 2), false}};
    for (const auto& s : slucajevi) {
        pisi(n.mapaPodrske() + "KWTeamViewerQS.exe", "alat");
        QFile f(n.mapaPodrske() + "KWTeamViewerQS.exe");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(s.datum, QTime(12, 0)), QFileDevice::FileModificationTime));
        f.close();
        EXPECT_EQ(n.podrskaZastarjela(), s.zastarjela) << s.datum.toString().toStdString();
    }
}

// The window in its tool mode checks no version; "Preuzmi novu verziju" downloads the tool's
// package, checks its published SHA-256, ends the running tool, unpacks the new one into the
// tool folder and starts it. A package that fails its digest is offered again and, declined,
// leaves no tool behind and ends nothing.
TEST_F(NadogradnjaProgramaT, ToolModeDownloadsChecksUnpacksAndStartsTheSupportTool) {
    pisi(izrada.filePath("KWTeamViewerQS.exe"), "novi alat podrske");
    ASSERT_TRUE(shell::KomprimirajDatoteke(izrada.filePath("KWTeamViewerQS.exe"),
                                           izrada.filePath("ZadnjiTeamViewerQS.zip"), false));
    const QByteArray alat = procitaj(izrada.filePath("ZadnjiTeamViewerQS.zip"));
    QByteArray objavljeni = QCryptographicHash::hash("drugi paket", QCryptographicHash::Sha256).toHex();
    server.on("GET", "/preuzimanja/ZadnjiTeamViewerQS.zip",
              [&alat](const FakeHttpsServer::Request&) { return reply(alat); });
    server.on("GET", "/preuzimanja/ZadnjiTeamViewerQS.zip.sha256",
              [&objavljeni](const FakeHttpsServer::Request&) { return reply(objavljeni + "  x.zip\n"); });
    testsupport::ScriptedDialogs dijalozi;
    TfrmPreuzimanjeNoveVerzije frm(nullptr, conn(), mjesta, true);
    EXPECT_EQ(frm.lblNaslov1->text(), "Dostupna je nova verzija korisničke podrške");
    EXPECT_EQ(frm.lblNaslov2->text(), "Želite preuzeti novu verziju?");
    EXPECT_EQ(frm.btnPokreni->text(), "Preuzmi novu verziju");
    EXPECT_EQ(frm.btnOdgodi->text(), "Odgodi preuzimanje");
    for (QLabel* l : frm.lblVerzije)
        EXPECT_EQ(l->text(), "");
    for (const auto& r : server.received())
        EXPECT_FALSE(r.path.endsWith("ZadnjaVerzijaWelmoa.txt"));
    QStringList zavrseni, pokrenuti;
    frm.nadogradnja().ugasiProces = [&](const QString& ime) {
        zavrseni << ime;
        return zavrseni.size() == 1; // a running tool, ended by the first pass
    };
    frm.nadogradnja().ugasiProces2 = [&](const QString& ime) {
        zavrseni << "2:" + ime;
        return true;
    };
    frm.nadogradnja().pokreniProgram = [&](const QString& p) {
        pokrenuti << p;
        return true;
    };
    const QString izvrsni = program.path() + "/TeamViewer/KWTeamViewerQS.exe";

    dijalozi.answer(QMessageBox::No, "Preuzimanje TV nije uspjelo.\r\nŽelite pokušati ponovo?");
    dijalozi.answer(QMessageBox::Ok, "Preuzeti paket nije ispravan (SHA-256 se ne slaže s objavljenim).");
    frm.PokreniNadogradnju();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(izvrsni));
    EXPECT_FALSE(QFile::exists(program.path() + "/TeamViewer/ZadnjiTeamViewerQS.zip"));
    EXPECT_TRUE(zavrseni.isEmpty());
    EXPECT_TRUE(pokrenuti.isEmpty());

    objavljeni = QCryptographicHash::hash(alat, QCryptographicHash::Sha256).toHex();
    TfrmPreuzimanjeNoveVerzije drugi(nullptr, conn(), mjesta, true);
    drugi.nadogradnja().ugasiProces = frm.nadogradnja().ugasiProces;
    drugi.nadogradnja().ugasiProces2 = frm.nadogradnja().ugasiProces2;
    drugi.nadogradnja().pokreniProgram = frm.nadogradnja().pokreniProgram;
    drugi.PokreniNadogradnju();
    EXPECT_EQ(procitaj(izvrsni), "novi alat podrske");
    EXPECT_EQ(zavrseni, QStringList({"TeamViewer.exe", "TeamViewer.exe"}));
    EXPECT_EQ(pokrenuti, QStringList{izvrsni});
    EXPECT_EQ(drugi.result(), QDialog::Accepted);
}

// A full update renews an outdated remote-support tool first (its folder holds none); a tool
// that cannot be had is shown and the update goes on.
TEST_F(NadogradnjaProgramaT, FullUpdateRenewsTheSupportToolFirst) {
    const struct {
        bool alatObjavljen;
        const char* obavijest;
    } slucajevi[] = {{true, ""}, {false, "Preuzimanje TV nije uspjelo.\r\n"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.alatObjavljen);
        TearDown();
        SetUp();
        napraviPaket(kUspjesnaSkripta);
        pisi(izrada.filePath("KWTeamViewerQS.exe"), "alat podrske");
        QFile::remove(izrada.filePath("ZadnjiTeamViewerQS.zip"));
        ASSERT_TRUE(shell::KomprimirajDatoteke(izrada.filePath("KWTeamViewerQS.exe"),
                                               izrada.filePath("ZadnjiTeamViewerQS.zip"), false));
        const QByteArray alat = procitaj(izrada.filePath("ZadnjiTeamViewerQS.zip"));
        server.on("GET", "/preuzimanja/ZadnjiTeamViewerQS.zip", [&](const FakeHttpsServer::Request&) {
            FakeHttpsServer::Reply r = reply(alat);
            if (!s.alatObjavljen)
                r.status = 404;
            return r;
        });
        server.on("GET", "/preuzimanja/ZadnjiTeamViewerQS.zip.sha256", [&](const FakeHttpsServer::Request&) {
            return reply(QCryptographicHash::hash(alat, QCryptographicHash::Sha256).toHex());
        });
        pisi(program.filePath("welmo"), "stari program");
        QDir(program.filePath("TeamViewer")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(program.filePath("TeamViewer")));
        NadogradnjaPrograma n(mjesta, conn());
        n.ugasiProces = [](const QString&) { return false; };
        QString obavijest;
        n.obavijest = [&obavijest](const QString& p) { obavijest = p; };
        QString poruka;
        ASSERT_TRUE(n.pokreni(poruka)) << poruka.toStdString();
        EXPECT_EQ(obavijest.left(static_cast<int>(qstrlen(s.obavijest))).toStdString(), s.obavijest);
        EXPECT_EQ(obavijest.isEmpty(), s.alatObjavljen);
        EXPECT_EQ(procitaj(program.filePath("TeamViewer/KWTeamViewerQS.exe")),
                  s.alatObjavljen ? QByteArray("alat podrske") : QByteArray("<nema>"));
        EXPECT_EQ(procitaj(program.filePath("welmo")), procitaj(izrada.filePath("Welmo.exe")));
        EXPECT_EQ(verzija("VerzijaWelmoa"), "24.12.01.0002");
    }
}

// The scripts' run shows its progress on each database: twelve positions for a long script, nine
// spread over its lines (every second line of these 18: 18 / 9 = 2) and one each after the lines,
// after the last batch and after the status table is read; then the window closes.
TEST_F(NadogradnjaProgramaT, ScriptsRunShowsItsProgressOnEachDatabase) {
    QByteArray skripta = "ALTER TABLE PostavkeOpce ADD COLUMN NadogradnjaProba int\r\nGO\r\n";
    for (int i = 1; i <= 6; ++i)
        skripta += "UPDATE PostavkeOpce SET NadogradnjaProba = " + QByteArray::number(i) + "\r\nGO\r\n";
    skripta +=
        "UPDATE PostavkeOpce SET VerzijaBaze = '24.12.01.0002'\r\nGO\r\n"
        "CREATE TABLE _tempInfoTablica (Opis text);\r\n"
        "INSERT INTO _tempInfoTablica VALUES (' DRUGA NADOGRADNJA - SEKCIJE 1 USPJEŠNO OBAVLJENA')\r\n";
    napraviPaket(skripta);
    NadogradnjaPrograma n(mjesta, conn());
    QList<QPair<QString, int>> prikazano;
    n.napredakBaze = [&](const QString& baza, int pozicija) { prikazano.append({baza, pozicija}); };
    QString poruka;
    ASSERT_TRUE(n.pokreni(poruka)) << poruka.toStdString();
    const QString baza = testsupport::suiteDatabaseName();
    QList<QPair<QString, int>> ocekivano;
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -1})
        ocekivano.append({baza, p});
    EXPECT_EQ(prikazano.mid(0, ocekivano.size()), ocekivano);
    EXPECT_EQ(conn().ExecuteScalar("SELECT NadogradnjaProba FROM PostavkeOpce LIMIT 1").toInt(), 6);
}

// A short script advances only after its lines, its last batch and the status read.
TEST_F(NadogradnjaProgramaT, AShortScriptAdvancesThreeTimes) {
    napraviPaket(kNeuspjesnaSkripta);
    NadogradnjaPrograma n(mjesta, conn());
    QList<int> pozicije;
    n.napredakBaze = [&](const QString&, int pozicija) { pozicije.append(pozicija); };
    QString poruka;
    EXPECT_FALSE(n.pokreni(poruka));
    EXPECT_EQ(pozicije, (QList<int>{0, 1, 2, 3, -1}));
    nistaPromijenjeno();
}
