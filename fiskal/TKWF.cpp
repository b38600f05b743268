/*
 * Keeps the paths, settings file, command line, current certificate, self-test results and worker
 * count of the fiscal engine in one object. Both constructors run init(), whose order matters: the
 * paths give the log and the settings file their places, and the stored arguments decide the test
 * mode. Settings readers take a new copy of the file from postavke(), while writers hand their
 * change to izmijeniPostavke(), which locks, reads, changes and writes. The test mode flag
 * switches certificate file, password, signer and OIB together. Workers are counted in an atomic
 * number, which CekajFiskalneProcese() watches before Zatvori() or the destructor lets the object
 * go.
 */
#include "fiskal/TKWF.h"

#include "fiskal/Certifikat.h"
#include "fiskal/KriptoBiblioteke.h"
#include "fiskal/MemIniFile.h"
#include "fiskal/ProgramLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QThread>
#include <cstring>

namespace fiskal {

namespace {

// The command line of the process in the form the switches are read from: the program
// in double quotes, then the parameters separated by blanks; a parameter that is not a
// switch is quoted, as it is typed.
QString joinCommandLine(const QStringList& args) {
    QStringList parts;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // The program at index 0 is quoted even where its path starts with a slash, because
        // pocetakParametara() counts on those two quotes. The arguments w.exe, /BAZA, glavna
        // become "w.exe" /BAZA "glavna".
        const bool isSwitch = i > 0 && (a.startsWith('/') || a.startsWith('|'));
        parts << (isSwitch ? a : '"' + a + '"');
    }
    return parts.join(' ');
}

// Tries a real write, since mkpath() also succeeds for a folder that exists but is read-only for
// this user. The probe file is removed again, so a success leaves nothing behind.
bool dirWritable(const QString& dir) {
    QFile probe(QDir(dir).filePath(".welmo-write-probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

const QString kMapaZahtjeva = QStringLiteral("zahtjevi/");
const QString kMapaOdgovora = QStringLiteral("odgovori/");

} // namespace

// An empty path stays empty: a lone slash would mean the root folder, and MapaZahtjeva() and
// MapaOdgovora() take empty as "not set".
QString DodajZavrsnuKosuCrtu(const QString& path) {
    if (path.isEmpty() || path.endsWith('/'))
        return path;
    return path + '/';
}

TKWF::TKWF(const QString& nazivPostavkiIni) {
    // QCoreApplication::arguments() needs an application object; without one the object starts
    // with no arguments and an empty program file.
    const QStringList args = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    init(args, QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString(),
         nazivPostavkiIni);
}

TKWF::TKWF(const QStringList& arguments, const QString& programFile, const QString& nazivPostavkiIni) {
    init(arguments, programFile, nazivPostavkiIni);
}

// Each step uses what earlier ones stored: ProvjeriSwitch() reads fArguments, the log needs
// log_dir, and the settings file name needs program_dir. InicializirajOpcePostavke() comes last
// because it reads fPostavkeIni.
void TKWF::init(const QStringList& arguments, const QString& programFile, const QString& nazivPostavkiIni) {
    fArguments = arguments;
    fCmdParametri = joinCommandLine(arguments);
    InicijalizirajPutanje(programFile);
    fTimeOutStatusa = 20000;
    const QString logName = QFileInfo(fPutanje.program_exe).completeBaseName();
    // The folder can pass the write probe and the log still fail to start there, so a second
    // attempt goes to the private folder. An exception from that second attempt leaves the
    // constructor.
    try {
        ProgramLog::start(fPutanje.log_dir, logName.isEmpty() ? QStringLiteral("Welmo") : logName);
    } catch (const std::exception&) {
        fPutanje.log_dir = DodajZavrsnuKosuCrtu(ProgramLog::privateFolder());
        ProgramLog::start(fPutanje.log_dir, logName.isEmpty() ? QStringLiteral("Welmo") : logName);
    }
    fFormati = TKWFormati{};
    fTestMod = ProvjeriSwitch(QStringLiteral("FISKALTEST"));
    fTestRouterIP = QStringLiteral("192.168.1.1");
    // The result is kept because the destructor calls zaustavi() only after a successful
    // pokreni().
    fUcitanXMLCryptoAPI = KriptoBiblioteke::pokreni();
    fPostavkeIni = fPutanje.program_dir + nazivPostavkiIni;
    InicializirajOpcePostavke();
}

TKWF::~TKWF() {
    // A worker still running would use the object after it is gone.
    if (BrojKorisnika() > 0)
        CekajFiskalneProcese(kCekanjeProcesaMs);
    if (fUcitanXMLCryptoAPI)
        KriptoBiblioteke::zaustavi();
}

QEvent::Type TKWF::DogadajIzvjescaProcesa() {
    // The type is registered on the first call and kept, so the workers that post the event and
    // the loop that serves it use the same number. Initialization of a local static is safe when
    // several threads arrive at once.
    static const QEvent::Type tip = static_cast<QEvent::Type>(QEvent::registerEventType());
    return tip;
}

// Polls the user count every 5 ms until it reaches zero or the limit passes. A limit of 0 skips
// the loop and just tells whether the object is free now.
bool TKWF::CekajFiskalneProcese(int limitMs) {
    if (BrojKorisnika() <= 0)
        return true;
    LogAdd("{now}{@15}<FISKAL> Zatvaranje čeka završetak fiskalnih procesa: " +
           QString::number(BrojKorisnika()));
    QCoreApplication* app = QCoreApplication::instance();
    // Posted events can be delivered only by the thread their receivers live in, so a call from
    // another thread just sleeps and counts.
    const bool naGlavnoj = app && QThread::currentThread() == app->thread();
    QElapsedTimer t;
    t.start();
    while (BrojKorisnika() > 0 && t.elapsed() < limitMs) {
        // The workers report on the main thread and wait for it: serve their reports alone.
        if (naGlavnoj)
            QCoreApplication::sendPostedEvents(nullptr, DogadajIzvjescaProcesa());
        QThread::msleep(5);
    }
    // The count is read again after the loop, so a last worker that finishes right at the limit
    // still gives true.
    if (BrojKorisnika() > 0) {
        LogAdd("{now}{@15}<FISKAL> Fiskalni procesi nisu završili u " + QString::number(limitMs) +
               " ms: " + QString::number(BrojKorisnika()));
        return false;
    }
    return true;
}

bool TKWF::Zatvori(TKWF*& kwf, int limitMs) {
    TKWF* k = kwf;
    // Cleared before the wait, because the wait can run report handlers on the main thread; code
    // reached from there finds null instead of an object about to be freed.
    kwf = nullptr;
    if (!k)
        return true;
    if (!k->CekajFiskalneProcese(limitMs))
        return false;
    delete k;
    return true;
}

// Derives the folders from the program file and leaves the three fiscal folders uncreated; only
// the log folder is made here. For C:/w/Welmo.exe the program folder is C:/w/ and the requests go
// to C:/w/zahtjevi/.
void TKWF::InicijalizirajPutanje(const QString& programFile) {
    const QFileInfo fi(programFile);
    fPutanje.program_file = fi.absoluteFilePath();
    fPutanje.program_drive = QDir::rootPath();
    fPutanje.program_dir = DodajZavrsnuKosuCrtu(fi.absolutePath());
    fPutanje.program_exe = fi.fileName();
    fPutanje.temp = qEnvironmentVariable("TEMP", QDir::tempPath());
    fPutanje.log_dir = fPutanje.program_dir + QStringLiteral("LOG/");
    // Never a fixed name in the shared temporary folder: another user could prepare it.
    if (!QDir().mkpath(fPutanje.log_dir) || !dirWritable(fPutanje.log_dir))
        fPutanje.log_dir = DodajZavrsnuKosuCrtu(ProgramLog::privateFolder());
    fPutanje.certifikati_dir = fPutanje.program_dir + QStringLiteral("certifikati/");
    fPutanje.zahtjev_xml_dir = fPutanje.program_dir + kMapaZahtjeva;
    fPutanje.odgovor_xml_dir = fPutanje.program_dir + kMapaOdgovora;
}

// An unset folder is resolved at each call, so it follows a later change of program_dir.
QString TKWF::MapaZahtjeva() const {
    return fPutanje.zahtjev_xml_dir.trimmed().isEmpty() ? fPutanje.program_dir + kMapaZahtjeva
                                                        : fPutanje.zahtjev_xml_dir;
}

QString TKWF::MapaOdgovora() const {
    return fPutanje.odgovor_xml_dir.trimmed().isEmpty() ? fPutanje.program_dir + kMapaOdgovora
                                                        : fPutanje.odgovor_xml_dir;
}

// Replaces all paths at once, including program_dir and log_dir. The log that is already running
// is not restarted, and fPostavkeIni keeps the name built in init().
void TKWF::setPutanje(const TKWPutanje& p) {
    fPutanje = p;
    fPutanje.certifikati_dir = DodajZavrsnuKosuCrtu(fPutanje.certifikati_dir);
    fPutanje.zahtjev_xml_dir = DodajZavrsnuKosuCrtu(fPutanje.zahtjev_xml_dir);
    fPutanje.odgovor_xml_dir = DodajZavrsnuKosuCrtu(fPutanje.odgovor_xml_dir);
}

// Takes effect at the next call of the methods that ask for the mode, such as PutanjaCertifikata()
// and TekuciPotpisnik(); a signer handed out earlier is not changed.
void TKWF::setTESTmod(bool on) {
    fTestMod = on;
    LogAdd("{now}{@15} <Ulaz u " + NazivModa(on) + " rada> ");
}

// ---- settings file ----

// The settings screen writes the file while the program runs: every read takes the file as it
// stands now, and every write changes its own keys in the file as it stands now, so neither
// sees nor writes back an older copy.
MemIniFile TKWF::postavke() const {
    return MemIniFile(fPostavkeIni);
}

// The settings screen (QSettings) holds "<file>.lock" from its read to its write; a change made
// here takes the same lock around its read and write, so a save of another program instance on
// this workstation is neither undone nor lost.
bool TKWF::izmijeniPostavke(const std::function<void(MemIniFile&)>& izmjena) {
    // The lock file is released by the destructor, on the failing returns as well as on success.
    QLockFile brava(fPostavkeIni + QStringLiteral(".lock"));
    if (!brava.tryLock(kCekanjePostavkiMs)) {
        LogAdd("{now}{@15}<GREŠKA> Datoteka postavki " + fPostavkeIni +
               " zauzeta je drugim upisom; postavke nisu spremljene.");
        return false;
    }
    try {
        // The read has to follow the lock; a copy taken earlier could lack what another writer
        // saved during the wait, and UpdateFile() would write the old values back.
        MemIniFile ini = postavke();
        // An exception thrown by the change, for instance by the password hook, skips
        // UpdateFile(), so the file keeps its former content.
        izmjena(ini);
        ini.UpdateFile();
        return true;
    } catch (const std::exception& e) {
        LogAddException(e);
        return false;
    }
}

void TKWF::UcitajFTPParametre(const QString& s, TFTPParametri& out) {
    const MemIniFile ini = postavke();
    out.Host = ini.ReadString(s, "Host", "192.168.1.100");
    out.UserName = ini.ReadString(s, "Username", "FTP_User");
    const QString stored = ini.ReadString(s, "Password", QString());
    // Without the hook, or with nothing stored, the password is empty; the stored form is never
    // passed on as if it were the clear one.
    out.Password = OtkrijLozinku && !stored.isEmpty() ? OtkrijLozinku(stored) : QString();
    out.Port = ini.ReadInteger(s, "Port", 21);
    out.Passive = ini.ReadBool(s, "Passive", true);
}

void TKWF::UcitajPOSHttpServerParametre(const QString& s, TPOSHttpServerParametri& out) {
    const MemIniFile ini = postavke();
    out.Active = ini.ReadBool(s, "Active", false);
    out.Port = ini.ReadInteger(s, "Port", 5055);
    out.Adresa = ini.ReadString(s, "Adresa", QStringLiteral("127.0.0.1")).trimmed();
    // The default above covers a missing key. A key holding just blanks is empty after trimmed(),
    // and is also brought back to the loopback address instead of being left for the server to
    // interpret.
    if (out.Adresa.isEmpty())
        out.Adresa = QStringLiteral("127.0.0.1");
    out.TLS = ini.ReadBool(s, "TLS", false);
}

void TKWF::UcitajKWWelmoServiceParametre(const QString& s, TKWWelmoServiceParametri& out) {
    const MemIniFile ini = postavke();
    out.Email = ini.ReadString(s, "Email", QString());
    out.IntervalOsvjezavanjaUSekundama = ini.ReadInteger(s, "IntervalOsvjezavanjaUSekundama", 1000);
}

void TKWF::UcitajKWPovezivanjeBazeParametre(const QString& s, TKWPovezivanjeBazePostavke& out) {
    const MemIniFile ini = postavke();
    out.KWWelmoApiRootUrl = ini.ReadString(s, "KWWelmoApiRootUrl", "https://api.welmo.hr/");
    out.ConnectIpAdresa = ini.ReadBool(s, "ConnectIpAdresa", false);
    out.LoginNameIpAdresa = ini.ReadString(s, "LoginNameIpAdresa", QString());
    out.LoginPortIpAdresa = ini.ReadInteger(s, "LoginPortIpAdresa", 5055);
}

void TKWF::UcitajKWWelmoServiceNarudzbeParametre(const QString& s, TKWWelmoServiceNarudzbe& out) {
    const MemIniFile ini = postavke();
    out.username = ini.ReadString(s, "username", QString());
    out.poslovnajedinica = ini.ReadString(s, "poslovnajedinica", QString());
}

void TKWF::UcitajWebServerParametre(const QString& s, TWebServerParametri& out) {
    const MemIniFile ini = postavke();
    out.Active = ini.ReadBool(s, "Active", false);
    out.Port = ini.ReadInteger(s, "Port", 8081);
    out.Adresa = ini.ReadString(s, "Adresa", QStringLiteral("127.0.0.1")).trimmed();
    // Same rule as for the POS server: a blank address means this computer alone.
    if (out.Adresa.isEmpty())
        out.Adresa = QStringLiteral("127.0.0.1");
}

bool TKWF::UcitajKeksPayParametre(const QString& s) {
    const MemIniFile ini = postavke();
    return ini.ReadBool(s, "Passive", false);
}

bool TKWF::UcitajPostavkeIniWebAPI() {
    const MemIniFile ini = postavke();
    return ini.ReadBool("WebAPI", "Aktivan", false);
}

namespace {
// Ties a key of the SCREEN section to the field that holds it, through a pointer to member.
struct ScreenKey {
    const char* key;
    QString recPostavkeRezolucije::*field;
};
// The one list used for both reading and writing, so a key cannot be spelled differently in the
// two directions. A new screen setting needs a field in recPostavkeRezolucije and a line here.
const ScreenKey kScreenKeys[] = {
    {"DPI", &recPostavkeRezolucije::DPI},
    {"WIDTH", &recPostavkeRezolucije::sirinaZaslona},
    {"HEIGHT", &recPostavkeRezolucije::visinaZaslona},
    {"TOP", &recPostavkeRezolucije::pozicijaZaslonaOdVrha},
    {"LEFT", &recPostavkeRezolucije::pozicijaZaslonaOdLijevo},
    {"IzbornikKlasifikatoraNaDesnojStrani", &recPostavkeRezolucije::IzbornikKlasifikatoraNaDesnojStrani},
    {"PrikazFavoriteBar", &recPostavkeRezolucije::PrikazFavoriteBar},
    {"NePrikazujDodatniPanel", &recPostavkeRezolucije::NePrikazujDodatniPanel},
    {"PodrskaZaTouchScreen", &recPostavkeRezolucije::PodrskaZaTouchScreen},
    {"VelicinaVirtualneTipkovnice", &recPostavkeRezolucije::VelicinaVirtualneTipkovnice},
    {"SirinaKoloneNazivaRobe", &recPostavkeRezolucije::SirinaKoloneNazivaRobe},
    {"SakriDugmadRobePoIzboruRobe", &recPostavkeRezolucije::SakriDugmadRobePoIzboruRobe},
    {"RobaVisina", &recPostavkeRezolucije::RobaVisina},
    {"RobaSirina", &recPostavkeRezolucije::RobaSirina},
    {"RobaBrojDugmadiURedu", &recPostavkeRezolucije::RobaBrojDugmadiURedu},
    {"RobaRazmak", &recPostavkeRezolucije::RobaRazmak},
    {"KlasifikatorVisina", &recPostavkeRezolucije::KlasifikatorVisina},
    {"KlasifikatorSirina", &recPostavkeRezolucije::KlasifikatorSirina},
    {"KlasifikatorBrojDugmadiURedu", &recPostavkeRezolucije::KlasifikatorBrojDugmadiURedu},
    {"KlasifikatorRazmak", &recPostavkeRezolucije::KlasifikatorRazmak},
    {"FavoriteBarVisina", &recPostavkeRezolucije::FavoriteBarVisina},
    {"FavoriteBarSirina", &recPostavkeRezolucije::FavoriteBarSirina},
    {"FavoriteBarBrojDugmadiURedu", &recPostavkeRezolucije::FavoriteBarBrojDugmadiURedu},
    {"FavoriteBarRazmak", &recPostavkeRezolucije::FavoriteBarRazmak},
    {"ZaslonPozicijeVisina", &recPostavkeRezolucije::ZaslonPozicijeVisina},
    {"ZaslonPozicijeSirina", &recPostavkeRezolucije::ZaslonPozicijeSirina},
    {"ZaslonPozicijeAutoPrikazSekundi", &recPostavkeRezolucije::ZaslonPozicijeAutoPrikazSekundi},
    {"ZaslonPozicijeCijeliEkran", &recPostavkeRezolucije::ZaslonPozicijeCijeliEkran},
};
} // namespace

// Fills every field in the table; a key missing from the file gives an empty string, so nothing of
// the former content of out remains in those fields.
void TKWF::UcitajPostavkeIniRezolucije(recPostavkeRezolucije& out) {
    const MemIniFile ini = postavke();
    for (const auto& k : kScreenKeys)
        out.*(k.field) = ini.ReadString("SCREEN", k.key, QString());
}

// Unlike the section readers, this one keeps its values in the object. Calling it again overwrites
// what setDebugMode() and the two socket setters have set. Missing keys count as true.
bool TKWF::InicializirajOpcePostavke() {
    const MemIniFile ini = postavke();
    fDebugMode = ini.ReadBool("General", "Debug", true);
    fProdERacuniSocket = ini.ReadBool("General", "ProdERacuniSocket", true);
    fProdAdministracijaSocket = ini.ReadBool("General", "ProdAdministracijaSocket", true);
    return true;
}

bool TKWF::SnimiFTPParametre(const TFTPParametri& p, const QString& s) {
    // Both hooks are required although one is called here: a password saved without the means to
    // reveal it could not be read back by UcitajFTPParametre(). The check precedes the write, so
    // host and port are not saved either.
    if (!SakrijLozinku || !OtkrijLozinku) {
        LogAdd("{now}{@15}<GREŠKA> FTP lozinka se ne može spremiti bez zaštite lozinki.");
        return false;
    }
    return izmijeniPostavke([&](MemIniFile& ini) {
        ini.WriteString(s, "Host", p.Host);
        ini.WriteString(s, "Username", p.UserName);
        ini.WriteString(s, "Password", SakrijLozinku(p.Password));
        ini.WriteInteger(s, "Port", p.Port);
        ini.WriteBool(s, "Passive", p.Passive);
    });
}

bool TKWF::SnimiKWWelmoServiceParametre(const TKWWelmoServiceParametri& p, const QString& s) {
    return izmijeniPostavke([&](MemIniFile& ini) {
        ini.WriteString(s, "Email", p.Email);
        ini.WriteInteger(s, "IntervalOsvjezavanjaUSekundama", p.IntervalOsvjezavanjaUSekundama);
    });
}

bool TKWF::SnimiKWPovezivanjeBazeParametre(const TKWPovezivanjeBazePostavke& p, const QString& s) {
    return izmijeniPostavke([&](MemIniFile& ini) {
        ini.WriteString(s, "KWWelmoApiRootUrl", p.KWWelmoApiRootUrl);
        ini.WriteBool(s, "ConnectIpAdresa", p.ConnectIpAdresa);
        ini.WriteString(s, "LoginNameIpAdresa", p.LoginNameIpAdresa);
        ini.WriteInteger(s, "LoginPortIpAdresa", p.LoginPortIpAdresa);
    });
}

bool TKWF::SnimiKeksPayParametre(bool passive, const QString& s) {
    return izmijeniPostavke([&](MemIniFile& ini) { ini.WriteBool(s, "Passive", passive); });
}

bool TKWF::SnimiKWWelmoServiceNarudzbeParametre(const TKWWelmoServiceNarudzbe& p, const QString& s) {
    return izmijeniPostavke([&](MemIniFile& ini) {
        ini.WriteString(s, "username", p.username);
        ini.WriteString(s, "poslovnajedinica", p.poslovnajedinica);
    });
}

bool TKWF::SnimiPOSHttpServerParametre(const TPOSHttpServerParametri& p, const QString& s) {
    return izmijeniPostavke([&](MemIniFile& ini) {
        ini.WriteBool(s, "Active", p.Active);
        ini.WriteInteger(s, "Port", p.Port);
        ini.WriteString(s, "Adresa", p.Adresa);
        ini.WriteBool(s, "TLS", p.TLS);
    });
}

bool TKWF::SnimiWebServerParametre(const TWebServerParametri& p, const QString& s) {
    return izmijeniPostavke([&](MemIniFile& ini) {
        ini.WriteBool(s, "Active", p.Active);
        ini.WriteInteger(s, "Port", p.Port);
        ini.WriteString(s, "Adresa", p.Adresa);
    });
}

bool TKWF::SpremiPostavkeIniWebAPI(bool aktivan) {
    return izmijeniPostavke([&](MemIniFile& ini) { ini.WriteBool("WebAPI", "Aktivan", aktivan); });
}

// Writes every key of the table, so a field left empty replaces the value in the file with an
// empty one. Fill the record with UcitajPostavkeIniRezolucije() first when changing a single
// setting.
bool TKWF::SpremiPostavkeIniRezolucije(const recPostavkeRezolucije& r) {
    return izmijeniPostavke([&](MemIniFile& ini) {
        for (const auto& k : kScreenKeys)
            ini.WriteString("SCREEN", k.key, r.*(k.field));
    });
}

// Changes the password alone, in the fixed section FTPPrijenos; host, user and port stay as they
// are. A missing hook gives false without a log line, unlike SnimiFTPParametre().
bool TKWF::PostaviFTPPassword(const QString& password) {
    if (!SakrijLozinku || !OtkrijLozinku)
        return false;
    return izmijeniPostavke(
        [&](MemIniFile& ini) { ini.WriteString("FTPPrijenos", "Password", SakrijLozinku(password)); });
}

// ---- command line ----

bool TKWF::ProvjeriSwitch(const QString& name) const {
    // Starts at 1 because the first argument is the program, whose path may itself begin with a
    // slash.
    for (qsizetype i = 1; i < fArguments.size(); ++i) {
        const QString& a = fArguments[i];
        // The length test comes first: it rules out an empty argument before a[0] is read, and it
        // makes the match exact. For FISKALTEST, /fiskaltest is accepted and /FISKALTEST2 is not.
        if (a.size() == name.size() + 1 && (a[0] == '/' || a[0] == '|') &&
            a.mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

qsizetype TKWF::pocetakParametara() const {
    // The 2 stands for the quotes joinCommandLine() puts around the program, so the result is the
    // position just after the closing one. For w.exe that is 5 + 2 = 7. Change both methods
    // together.
    return fArguments.isEmpty() ? 0 : fArguments[0].size() + 2;
}

QString TKWF::Get_CmdParametri() const {
    if (fArguments.size() < 2)
        return {};
    // The search begins after the program, so the slashes of its path are not taken for a switch.
    // With "w.exe" "5" /A the result is /A; with no slash among the parameters the whole line is
    // returned, program included.
    const qsizetype slash = fCmdParametri.indexOf('/', pocetakParametara());
    return slash < 0 ? fCmdParametri : fCmdParametri.mid(slash);
}

// Reads the value from the joined line, not from fArguments, and so depends on the quoting of
// joinCommandLine(). An absent switch, or one with nothing after it, gives an empty string.
QString TKWF::Get_VrijednostSwitcha(const QString& name) const {
    if (name.isEmpty() || !ProvjeriSwitch(name))
        return {};
    const qsizetype at = fCmdParametri.indexOf(name, pocetakParametara(), Qt::CaseSensitive);
    if (at < 0)
        return {};
    // Skips the name, the blank and the opening quote of the value. In "w.exe" /BAZA "glavna" the
    // name is found at 9, so the value starts at 9 + 4 + 2 = 15.
    const qsizetype start = at + name.size() + 2;
    if (start >= fCmdParametri.size())
        return {};
    qsizetype end = start;
    // The closing quote normally ends the value, at 21 in that example; a slash or a bar ends it
    // too, so a value is cut at the first of these characters.
    while (end < fCmdParametri.size() && fCmdParametri[end] != '"' && fCmdParametri[end] != '/' &&
           fCmdParametri[end] != '|')
        ++end;
    return fCmdParametri.mid(start, end - start);
}

// ---- log ----

void TKWF::LogAdd(const QString& text) {
    ProgramLog::add(text);
}

void TKWF::LogAddStr(const QString& text) {
    ProgramLog::add(text);
}

void TKWF::LogAddException(const std::exception& e, int code, bool) {
    QString line = "{now}{@15}<GREŠKA> • " + ProgramLog::exceptionText(e);
    // Code 0 means that the caller has none, and no brackets are written; code 5 adds (5) after
    // the text.
    if (code != 0)
        line += " (" + QString::number(code) + ")";
    ProgramLog::add(line);
}

void TKWF::LogException(const std::exception& e) {
    ProgramLog::addException(e);
}

void TKWF::LogAddError(int code) {
    // The code is an errno number. strerror() answers in the encoding of the C locale's system,
    // not necessarily UTF-8, hence fromLocal8Bit().
    ProgramLog::add("{now}{@15}<GREŠKA> • " + QString::number(code) + ": " +
                    QString::fromLocal8Bit(std::strerror(code)));
}

void TKWF::LogFlush() {
    ProgramLog::flush();
}

// ---- fiscal hooks ----

void TKWF::PromjenaStatusa(TFiskalProcesor* Sender, const QString& transakcija, Tstatus status,
                           Ttijekstatusa tijek) {
    // The handler is optional and runs in the thread that reports the change.
    if (onPromjenaStatusa)
        onPromjenaStatusa(Sender, transakcija, status, tijek);
}

// Leaves the certificate folder alone; the overload with a cert_path changes that too.
bool TKWF::PostaviParametreCertifikata(const TCertifikat& c) {
    fCertifikat = c;
    return true;
}

bool TKWF::PostaviParametreCertifikata(const TCertifikat2& c) {
    fCertifikat.oib = c.oib;
    fCertifikat.cert_file = c.cert_file;
    fCertifikat.cert_password = c.cert_password;
    fCertifikat.cert_opis = c.cert_opis;
    fCertifikat.cert_validTo = c.cert_validTo;
    fCertifikat.cert_validFrom = c.cert_validFrom;
    // The folder is shared by both modes, so after this call the test certificate is looked for in
    // the new folder as well.
    fPutanje.certifikati_dir = DodajZavrsnuKosuCrtu(c.cert_path);
    return true;
}

QString TKWF::PutanjaCertifikata() const {
    return fPutanje.certifikati_dir + (fTestMod ? TestCertifikat.cert_file : fCertifikat.cert_file);
}

QString TKWF::LozinkaCertifikata() const {
    return fTestMod ? TestCertifikat.cert_password : fCertifikat.cert_password;
}

// Workers may ask for the signer while it is being replaced, so both access methods take the
// mutex. A null pointer clears it, and signing goes back to the certificate file.
void TKWF::PostaviPotpisnikaBaze(std::shared_ptr<PotpisnikBaze> potpisnik) {
    std::lock_guard lock(fPotpisnikMutex);
    fPotpisnikBaze = std::move(potpisnik);
}

std::shared_ptr<PotpisnikBaze> TKWF::PotpisnikIzBaze() const {
    if (fTestMod)
        return nullptr;
    std::lock_guard lock(fPotpisnikMutex);
    // The copy is made under the lock and shares ownership, so a signer in use stays alive even
    // when it is replaced or cleared meanwhile.
    return fPotpisnikBaze;
}

std::shared_ptr<const Potpisnik> TKWF::TekuciPotpisnik() const {
    // The pointer is fetched once and that copy is tested and returned; asking twice could find it
    // cleared in between. The fallback builds a new file signer at each call, with the path and
    // password valid at that moment.
    if (auto baza = PotpisnikIzBaze())
        return baza;
    return std::make_shared<PotpisnikDatoteke>(PutanjaCertifikata(), LozinkaCertifikata());
}

QString TKWF::OibZaZahtjev(const QString& oibDokumenta) const {
    if (!fTestMod)
        return oibDokumenta.trimmed().left(11);
    return TestniOIB();
}

QString TKWF::TestniOIB() const {
    if (!TestCertifikat.oib.isEmpty())
        return TestCertifikat.oib;
    // Without a set OIB the certificate is consulted at each call and the result is not kept, so a
    // change of folder, file or password shows at once.
    return PodaciCertifikata(fPutanje.certifikati_dir + TestCertifikat.cert_file,
                             TestCertifikat.cert_password)
        .x509_sub_OIB;
}

void TKWF::DodajTest(const QString& opis, bool status) {
    if (fDebugMode) {
        // The heading goes out before the first result, so this test must stay ahead of the
        // push_back() below. Outside debug mode the result is still stored, without any log line.
        if (Testovi.empty())
            LogAdd("{now}{@15}<TEST> ");
        LogAdd(opis + " " + (status ? "True" : "False"));
    }
    Testovi.push_back({opis, status});
}

} // namespace fiskal
