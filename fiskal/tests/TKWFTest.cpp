// Settings file, switches, paths and the program log of TKWF.
#include "FiskalTestEnv.h"

#include "fiskal/EFiskalizacija.h"
#include "fiskal/ProgramLog.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace fiskaltest;

namespace {

// The settings object of a program in a test's folder. Its last lines are in the log once it is
// gone, while the folder is still there: a line written after the folder is removed would make
// the folder again.
struct ZatvoriIZapisi {
    void operator()(TKWF* kwf) const {
        delete kwf;
        ProgramLog::flush();
    }
};

std::unique_ptr<TKWF, ZatvoriIZapisi> kwfIn(const QString& dir, const QStringList& params = {},
                                            const QByteArray& ini = {}) {
    if (!ini.isEmpty()) {
        QFile f(dir + "/Welmo.ini");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    return std::unique_ptr<TKWF, ZatvoriIZapisi>(
        new TKWF(QStringList{dir + "/welmo"} + params, dir + "/welmo", "Welmo.ini"));
}

} // namespace

TEST(TKWF, SettingsFileWithoutSectionsGivesDefaults) {
    QTemporaryDir dir;
    auto kwf = kwfIn(dir.path());
    TFTPParametri ftp;
    kwf->UcitajFTPParametre("FTPPrijenos", ftp);
    EXPECT_EQ(ftp.Host, "192.168.1.100");
    EXPECT_EQ(ftp.UserName, "FTP_User");
    EXPECT_EQ(ftp.Password, "");
    EXPECT_EQ(ftp.Port, 21);
    EXPECT_TRUE(ftp.Passive);
    TPOSHttpServerParametri pos;
    kwf->UcitajPOSHttpServerParametre("POSHttpServer", pos);
    EXPECT_FALSE(pos.Active);
    EXPECT_EQ(pos.Port, 5055);
    EXPECT_FALSE(pos.TLS);
    TKWWelmoServiceParametri svc;
    kwf->UcitajKWWelmoServiceParametre("UpdateIpAdreseBaze", svc);
    EXPECT_EQ(svc.IntervalOsvjezavanjaUSekundama, 1000);
    TKWPovezivanjeBazePostavke baza;
    kwf->UcitajKWPovezivanjeBazeParametre("DatabaseIpAdresa", baza);
    EXPECT_FALSE(baza.ConnectIpAdresa);
    EXPECT_EQ(baza.LoginPortIpAdresa, 5055);
    TWebServerParametri web;
    kwf->UcitajWebServerParametre("WebServer", web);
    EXPECT_EQ(web.Port, 8081);
    EXPECT_FALSE(kwf->UcitajKeksPayParametre("KeksPay"));
    EXPECT_FALSE(kwf->UcitajPostavkeIniWebAPI());
    EXPECT_TRUE(kwf->DebugMode());
    EXPECT_TRUE(kwf->ProdERacuniSocket());
    EXPECT_TRUE(kwf->ProdAdministracijaSocket());
    EXPECT_EQ(kwf->TimeOutStatusa(), 20000);
}

TEST(TKWF, SettingsAreReadWithoutRegardToCaseAndWrittenBack) {
    QTemporaryDir dir;
    auto kwf =
        kwfIn(dir.path(), {}, "[general]\nDEBUG=0\nprodEracuniSocket=0\n[screen]\ndpi=144\nrobavisina=80\n");
    EXPECT_FALSE(kwf->DebugMode());
    EXPECT_FALSE(kwf->ProdERacuniSocket());
    EXPECT_TRUE(kwf->ProdAdministracijaSocket());
    recPostavkeRezolucije screen;
    kwf->UcitajPostavkeIniRezolucije(screen);
    EXPECT_EQ(screen.DPI, "144");
    EXPECT_EQ(screen.RobaVisina, "80");
    EXPECT_TRUE(kwf->SnimiPOSHttpServerParametre({.Active = true, .Port = 6060, .TLS = true}, "POSHttpServer"));
    EXPECT_TRUE(kwf->SnimiKeksPayParametre(true, "KeksPay"));
    auto again = kwfIn(dir.path());
    TPOSHttpServerParametri pos;
    again->UcitajPOSHttpServerParametre("POSHttpServer", pos);
    EXPECT_TRUE(pos.Active);
    EXPECT_EQ(pos.Port, 6060);
    EXPECT_TRUE(pos.TLS);
    EXPECT_TRUE(again->UcitajKeksPayParametre("KeksPay"));
    EXPECT_FALSE(again->DebugMode()) << "other sections survive a write";
}

// The waiters' server is started after the settings screen has written the file of a running
// program: it listens where the file says now.
TEST(TKWF, TheWaitersServerTakesTheSettingsFileAsItStandsNow) {
    QTemporaryDir dir;
    auto kwf = kwfIn(dir.path(), {}, "[POSHttpServer]\nActive=0\nPort=5055\n");
    QFile f(dir.path() + "/Welmo.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[POSHttpServer]\nActive=1\nPort=9194\nAdresa= 192.168.1.20 \n");
    f.close();
    TPOSHttpServerParametri pos;
    kwf->UcitajPOSHttpServerParametre("POSHttpServer", pos);
    EXPECT_TRUE(pos.Active);
    EXPECT_EQ(pos.Port, 9194);
    EXPECT_EQ(pos.Adresa, "192.168.1.20");
}

// Switches as the settings screen writes them (through QSettings: "true"/"false") and as older
// files hold them (1/0, -1); anything else is the switch's default, off.
TEST(TKWF, SwitchesReadAsTheSettingsScreenWritesThem) {
    const struct {
        const char* vrijednost;
        bool ukljucen;
    } slucajevi[] = {{"true", true}, {"True", true},   {"yes", true}, {"1", true},
                     {"-1", true},   {"false", false}, {"0", false},  {"nešto", false}};
    for (const auto& c : slucajevi) {
        QTemporaryDir dir;
        auto kwf = kwfIn(dir.path(), {}, QByteArray("[WebServer]\nActive=") + c.vrijednost + "\n");
        TWebServerParametri web;
        kwf->UcitajWebServerParametre("WebServer", web);
        EXPECT_EQ(web.Active, c.ukljucen) << c.vrijednost;
    }
}

// The FTP password is stored only through the program's scrambler, never in the clear.
TEST(TKWF, FtpPasswordIsStoredScrambled) {
    QTemporaryDir dir;
    auto kwf = kwfIn(dir.path());
    TFTPParametri ftp{"ftp.example", "korisnik", "tajna lozinka čćđšž", 2121, false};
    EXPECT_FALSE(kwf->SnimiFTPParametre(ftp, "FTPPrijenos"));
    EXPECT_FALSE(kwf->PostaviFTPPassword("tajna"));
    kwf->SakrijLozinku = [](const QString& s) { return QString::fromLatin1(s.toUtf8().toBase64()); };
    EXPECT_FALSE(kwf->SnimiFTPParametre(ftp, "FTPPrijenos")) << "both directions are needed";
    kwf->OtkrijLozinku = [](const QString& s) {
        return QString::fromUtf8(QByteArray::fromBase64(s.toLatin1()));
    };
    // An older settings file that others could read is tightened by the write.
    {
        QFile stara(dir.path() + "/Welmo.ini");
        ASSERT_TRUE(stara.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(dir.path() + "/Welmo.ini",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_TRUE(kwf->SnimiFTPParametre(ftp, "FTPPrijenos"));
    EXPECT_FALSE(readFile(dir.path() + "/Welmo.ini").contains("tajna"));
    EXPECT_EQ(QFileInfo(dir.path() + "/Welmo.ini").permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFileDevice::Permissions());
    TFTPParametri back;
    kwf->UcitajFTPParametre("FTPPrijenos", back);
    EXPECT_EQ(back.Password, "tajna lozinka čćđšž");
    EXPECT_EQ(back.Port, 2121);
    EXPECT_FALSE(back.Passive);
    // The password alone is written the same way.
    QFile::setPermissions(dir.path() + "/Welmo.ini", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(kwf->PostaviFTPPassword("druga"));
    EXPECT_FALSE(readFile(dir.path() + "/Welmo.ini").contains("druga"));
    EXPECT_EQ(QFileInfo(dir.path() + "/Welmo.ini").permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFileDevice::Permissions());
}

TEST(TKWF, SwitchesAndTheirValues) {
    QTemporaryDir dir;
    const struct {
        QStringList params;
        bool fiskalTest;
    } cases[] = {{{"/fiskaltest"}, true},
                 {{"|FISKALTEST"}, true},
                 {{"/FISKALTEST=1"}, false},
                 {{"FISKALTEST"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params.join(' ').toStdString());
        auto kwf = kwfIn(dir.path(), c.params);
        EXPECT_EQ(kwf->ProvjeriSwitch("FISKALTEST"), c.fiskalTest);
        EXPECT_EQ(kwf->TESTmod(), c.fiskalTest);
    }
    auto kwf = kwfIn(dir.path(), {"/BAZA", "KWBaza1", "/DEBUG"});
    EXPECT_EQ(kwf->Get_VrijednostSwitcha("BAZA"), "KWBaza1");
    EXPECT_EQ(kwf->Get_VrijednostSwitcha("DEBUG"), "");
    EXPECT_EQ(kwf->Get_VrijednostSwitcha("BAZ"), "") << "no parameter carries exactly this switch";
    EXPECT_EQ(kwf->Get_CmdParametri(), "/BAZA \"KWBaza1\" /DEBUG");
    EXPECT_EQ(kwfIn(dir.path())->Get_CmdParametri(), "");
}

TEST(TKWF, PathsEndWithSeparator) {
    QTemporaryDir dir;
    auto kwf = kwfIn(dir.path());
    EXPECT_EQ(kwf->Putanje().program_dir, dir.path() + "/");
    EXPECT_EQ(kwf->Putanje().log_dir, dir.path() + "/LOG/");
    EXPECT_TRUE(QFileInfo(dir.path() + "/LOG").isDir());
    EXPECT_EQ(kwf->Putanje().certifikati_dir, dir.path() + "/certifikati/");
    TKWPutanje p = kwf->Putanje();
    p.zahtjev_xml_dir = "/srv/zahtjevi";
    p.odgovor_xml_dir = "/srv/odgovori/";
    kwf->setPutanje(p);
    EXPECT_EQ(kwf->Putanje().zahtjev_xml_dir, "/srv/zahtjevi/");
    EXPECT_EQ(kwf->Putanje().odgovor_xml_dir, "/srv/odgovori/");
    TCertifikat2 c;
    c.cert_path = "/srv/cert";
    c.cert_file = "a.pfx";
    EXPECT_TRUE(kwf->PostaviParametreCertifikata(c));
    EXPECT_EQ(kwf->Putanje().certifikati_dir, "/srv/cert/");
    EXPECT_EQ(kwf->Certifikat().cert_file, "a.pfx");
}

// The log of a program folder that cannot be written goes to a folder of this user's own,
// never to a fixed name in the temporary folder that every user shares.
TEST(TKWF, LogFolderFallsBackToAPrivateFolderWhenItCannotBeMade) {
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/notadir");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TEMP", dir.path().toUtf8());
    TKWF kwf(QStringList{dir.path() + "/notadir/welmo"}, dir.path() + "/notadir/welmo", "Welmo.ini");
    qunsetenv("TEMP");
    const QString mapa = kwf.Putanje().log_dir;
    ASSERT_FALSE(mapa.isEmpty());
    EXPECT_NE(QDir(mapa).absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_NE(QDir(mapa).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_EQ(mapa, QDir(fiskal::ProgramLog::privateFolder()).path() + "/");
    EXPECT_EQ(QFileInfo(mapa).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(mapa).ownerId(), static_cast<uint>(::getuid()));
    kwf.LogAdd("{now}{@15}u privatnoj mapi");
    TKWF::LogFlush();
    EXPECT_TRUE(readFile(mapa + "welmo.log").contains("u privatnoj mapi"));
}

// The program moves its log to the data folder right after the settings object starts it
// beside the program: the program's folder keeps no (empty) log file.
TEST(ProgramLog, AFolderLeftBeforeTheFirstLineKeepsNoFile) {
    QTemporaryDir program, podaci;
    auto kwf = kwfIn(program.path());
    ProgramLog::start(podaci.path() + "/LOG", "welmo");
    kwf->LogAdd("{now}{@15}u mapi podataka");
    TKWF::LogFlush();
    EXPECT_FALSE(QFileInfo::exists(program.path() + "/LOG/welmo.log"));
    EXPECT_EQ(QDir(program.path() + "/LOG").entryList(QDir::Files), QStringList{});
    EXPECT_EQ(ProgramLog::fileName(), podaci.path() + "/LOG/welmo.log");
    EXPECT_TRUE(readFile(podaci.path() + "/LOG/welmo.log").contains("u mapi podataka"));
}

TEST(ProgramLog, AnExceptionIsLoggedInWordsWithoutItsTypeName) {
    EXPECT_EQ(
        ProgramLog::exceptionText(fiskal::EFiskalizacija("Digitalni potpis: ne mogu otvoriti PFX datoteku.")),
        "Digitalni potpis: ne mogu otvoriti PFX datoteku.");
    EXPECT_EQ(ProgramLog::exceptionText(std::runtime_error("Veza je prekinuta.")), "Veza je prekinuta.");
}

TEST(ProgramLog, LineTemplateExpandsColumnsAndBreaks) {
    EXPECT_EQ(ProgramLog::expand("{now}{@15}tekst", "12:00"), "12:00         tekst");
    EXPECT_EQ(ProgramLog::expand("{now}{@15}tekst", "16.12.2026 19:00:00.000"),
              "16.12.2026 19:00:00.000 tekst");
    EXPECT_EQ(ProgramLog::expand("ab{@5}c{@8}d", ""), "ab  c  d");
    EXPECT_EQ(ProgramLog::expand("kraj{/}x{@3}y", ""), "kraj\nx y");
    EXPECT_EQ(ProgramLog::expand("{nepoznato} {a", ""), "{nepoznato} {a");
}

// The stamp of "{now}" is the local time of the moment the line is handed over, to the
// millisecond, under a zone whose offset is not a whole number of hours.
TEST(ProgramLog, TheStampIsTheLocalTimeOfTheLine) {
    const ZonaTZ zona("NPT-5:45");
    QTemporaryDir dir;
    auto kwf = kwfIn(dir.path());
    QStringList stamps;
    for (int i = 0; i < 3; ++i) {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        kwf->LogAdd("{now}{@15}trenutak " + QString::number(i));
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        TKWF::LogFlush();
        const QStringList lines = readFile(dir.path() + "/LOG/welmo.log").split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        ASSERT_TRUE(lines.last().endsWith("trenutak " + QString::number(i))) << lines.last().toStdString();
        const QString stamp = lines.last().left(23);
        const QDateTime read = QDateTime::fromString(stamp, QStringLiteral("dd.MM.yyyy HH:mm:ss.zzz"));
        ASSERT_TRUE(read.isValid()) << stamp.toStdString();
        const QDateTime utc = QDateTime(read.date(), read.time(), Qt::UTC).addSecs(-(5 * 3600 + 45 * 60));
        EXPECT_GE(utc.toMSecsSinceEpoch(), before) << stamp.toStdString();
        EXPECT_LE(utc.toMSecsSinceEpoch(), after) << stamp.toStdString();
    }
}

// Files of at most 1 MiB, rolled into numbered generations; lines from several threads
// all arrive whole.
TEST(ProgramLog, RollsFilesAndTakesLinesFromAnyThread) {
    QTemporaryDir dir;
    auto kwf = kwfIn(dir.path());
    const QString line = QString(1000, 'x');
    constexpr int threads = 4;
    constexpr int perThread = 700;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&kwf, &line, t] {
            for (int i = 0; i < perThread; ++i)
                kwf->LogAdd("{now}{@15}T" + QString::number(t) + " " + line);
        });
    for (auto& t : pool)
        t.join();
    TKWF::LogFlush();
    qint64 total = 0;
    int lines = 0;
    int files = 0;
    QDirIterator it(dir.path() + "/LOG", {"welmo*.log"}, QDir::Files);
    while (it.hasNext()) {
        const QString f = it.next();
        ++files;
        EXPECT_LE(QFileInfo(f).size(), 1048576) << f.toStdString();
        total += QFileInfo(f).size();
        lines += readFile(f).count('\n');
    }
    EXPECT_GE(files, 3);
    EXPECT_EQ(lines, threads * perThread);
    EXPECT_GT(total, threads * perThread * 1000);
}

// Threads that each hand over a line and flush, while the writer gathers the others' lines:
// every flush returns, and with its own line already in the file.
TEST(ProgramLog, AFlushFromAnyThreadReturnsWithItsLineInTheFile) {
    QTemporaryDir dir;
    auto kwf = kwfIn(dir.path());
    const QString file = dir.path() + "/LOG/welmo.log";
    constexpr int threads = 4;
    constexpr int rounds = 25;
    std::atomic<int> missing{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int i = 0; i < rounds; ++i) {
                const QString line = QStringLiteral("nit %1 krug %2").arg(t).arg(i);
                kwf->LogAdd(line);
                if (i % 2)
                    kwf->LogAdd(line + " drugi");
                TKWF::LogFlush();
                if (!readFile(file).split('\n').contains(line))
                    ++missing;
            }
        });
    for (auto& t : pool)
        t.join();
    EXPECT_EQ(missing.load(), 0);
    EXPECT_EQ(readFile(file).count('\n'), threads * (rounds + rounds / 2));
}

// A burst of lines from one thread, written while the writer is still busy with the first
// ones, reaches the file whole and in the order given, each line once.
TEST(ProgramLog, ABurstOfLinesArrivesWholeAndInOrder) {
    QTemporaryDir dir;
    auto kwf = kwfIn(dir.path());
    constexpr int count = 5000;
    for (int i = 0; i < count; ++i)
        kwf->LogAdd(QStringLiteral("red %1").arg(i, 4, 10, QLatin1Char('0')));
    TKWF::LogFlush();
    const QStringList lines = readFile(dir.path() + "/LOG/welmo.log").split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), count);
    EXPECT_EQ(lines.first(), "red 0000");
    EXPECT_EQ(lines.last(), "red 4999");
    for (int i = 0; i < count; ++i)
        if (lines[i] != QStringLiteral("red %1").arg(i, 4, 10, QLatin1Char('0'))) {
            ADD_FAILURE() << "line " << i << ": " << lines[i].toStdString();
            break;
        }
}

// Lines reach the file by themselves, with nobody waiting for them: the writer, woken by a
// line, takes it with those that follow within a moment and flushes them to the file.
TEST(ProgramLog, LinesReachTheFileWithoutAFlush) {
    QTemporaryDir dir;
    auto kwf = kwfIn(dir.path());
    const QString file = dir.path() + "/LOG/welmo.log";
    kwf->LogAdd("{now}{@15}bez cekanja");
    QElapsedTimer t;
    t.start();
    while (!readFile(file).contains("bez cekanja") && t.elapsed() < 10000)
        QThread::yieldCurrentThread();
    EXPECT_TRUE(readFile(file).contains("bez cekanja"));
}

// The folder a test shares with the child process that plays the program (this test run again):
// the parent makes it and names it in the environment, the child finds it there and makes none
// (it ends inside the test, past every destructor, so a folder of its own would stay).
class MapaDjeteta {
public:
    explicit MapaDjeteta(const char* ime) : ime_(ime) {
        if (qEnvironmentVariableIsSet(ime)) {
            mapa_ = qEnvironmentVariable(ime);
        } else {
            dir_.emplace();
            mapa_ = dir_->path();
        }
        qputenv(ime_, mapa_.toUtf8());
    }
    ~MapaDjeteta() { qunsetenv(ime_); }
    MapaDjeteta(const MapaDjeteta&) = delete;
    MapaDjeteta& operator=(const MapaDjeteta&) = delete;
    const QString& put() const { return mapa_; }

private:
    const char* ime_;
    std::optional<QTemporaryDir> dir_;
    QString mapa_;
};

// The program ends (its main returns) without a flush right after a burst of lines: the
// writer, gathering them, still puts every one in the file. The end is played by a child
// process, this test run again, that finds the folder in the environment.
TEST(ProgramLog, LinesHandedOverJustBeforeTheProgramEndsAreInTheFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const MapaDjeteta dijete("WELMO_TEST_LOG_AT_EXIT");
    const QString& mapa = dijete.put();
    constexpr int count = 300;
    EXPECT_EXIT(
        {
            auto kwf = kwfIn(mapa);
            for (int i = 0; i < count; ++i)
                kwf->LogAdd(QStringLiteral("pred kraj %1").arg(i, 3, 10, QLatin1Char('0')));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const QStringList lines = readFile(mapa + "/LOG/welmo.log").split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), count);
    EXPECT_EQ(lines.first(), "pred kraj 000");
    EXPECT_EQ(lines.last(), "pred kraj 299");
}

// A line handed over before the log is started (the program reports a missing translation
// before its settings object starts the log) does not stop the start: it is written with the
// later ones into the started log. A fresh process plays the program's start.
TEST(ProgramLog, ALineBeforeTheStartIsWrittenOnceTheLogStarts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const MapaDjeteta dijete("WELMO_TEST_LOG_BEFORE_START");
    const QString& mapa = dijete.put();
    EXPECT_EXIT(
        {
            alarm(20);
            ProgramLog::add("prije pokretanja");
            auto kwf = kwfIn(mapa);
            kwf->LogAdd("nakon pokretanja");
            TKWF::LogFlush();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(mapa + "/LOG/welmo.log"), "prije pokretanja\nnakon pokretanja\n");
}

TEST(FiskalniZapisi, FixedTextsKeepTheirLength) {
    TRacun r;
    r.OibOper = "123456789012345";
    r.ZastKod = QString(40, 'a');
    r.NacinPlac = "GK";
    EXPECT_EQ(r.OibOper.str(), "12345678901");
    EXPECT_EQ(r.ZastKod.str().size(), 32);
    EXPECT_EQ(r.NacinPlac.str(), "G");
    TGreska g;
    g.SifraGreske = "s0012";
    EXPECT_EQ(g.SifraGreske.str(), "s001");
}
