#pragma once

#include "fiskal/FiskalniZapisi.h"
#include "fiskal/Potpisnik.h"
#include "platform/rtl/Hook.h"

#include <QDateTime>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace fiskal {

class MemIniFile;

// Settings of one fiscalization service (production or test).
struct TSOAPParametri {
    int Timeout = 0; // ms, for connecting, sending and receiving
    QString URL;     // scheme and host
    int Port = 0;
    QString Action; // path of the service
    // Extra trusted certificate authorities (PEM file) for the service's TLS certificate;
    // empty: those of every HTTPS client of the program ([TLS] CAFile of the settings file),
    // else the system's store. The service's certificate is always checked.
    QString CAFile;
};

// Program paths. The three fiscal folders always end with a path separator when set
// through TKWF::setPutanje.
struct TKWPutanje {
    QString program_drive;
    QString program_dir;
    QString program_file;
    QString log_dir;
    QString program_exe;
    QString temp;
    QString certifikati_dir;
    QString zahtjev_xml_dir;
    QString odgovor_xml_dir;
};
using PKWPutanje = TKWPutanje*;

struct TXMLFormat {
    QChar DecimalSeparator = '.';
    QChar ThousandSeparator = ',';
    QChar TimeSeparator = ':';
};

struct TKWFormati {
    TXMLFormat XMLformat;
    // Date-time pattern of every XML date-time: dd.mm.yyyyThh:nn:ss.
    QString XMLdateTime = QStringLiteral("dd.MM.yyyy'T'HH:mm:ss");
};

struct TCertifikat {
    QString oib;
    QString cert_file;
    QString cert_password;
    QString cert_opis;
    QDateTime cert_validTo;
    QDateTime cert_validFrom;
};

struct TCertifikat2 {
    QString oib;
    QString cert_path;
    QString cert_file;
    QString cert_password;
    QString cert_opis;
    QDateTime cert_validTo;
    QDateTime cert_validFrom;
};

// The certificate and owner OIB used for every request in test mode. An empty oib means
// the OIB found in the test certificate itself.
struct TTestCertifikat {
    QString cert_file = QStringLiteral("FiskalTestKW.pfx");
    QString cert_password = QStringLiteral("583924");
    QString oib;
};

struct TTest {
    QString Opis;
    bool Status = false;
};

struct TFTPParametri {
    QString Host;
    QString UserName;
    QString Password;
    int Port = 0;
    bool Passive = false;
};

struct TKWWelmoServiceParametri {
    QString Email;
    int IntervalOsvjezavanjaUSekundama = 0;
};

struct TKWKeksPayParametri {
    bool Passive = false;
};

struct TKWPovezivanjeBazePostavke {
    QString KWWelmoApiRootUrl;
    bool ConnectIpAdresa = false;
    QString LoginNameIpAdresa;
    int LoginPortIpAdresa = 0;
};

struct TKWWelmoServiceNarudzbe {
    QString username;
    QString poslovnajedinica;
};

struct TPOSHttpServerParametri {
    bool Active = false;
    int Port = 0;
    // The address the waiters' server listens on; the computer itself unless the settings name
    // the till's address on the local network the devices use ("0.0.0.0": every interface).
    QString Adresa = QStringLiteral("127.0.0.1");
    // HTTPS with the REST server's certificate (ca.crt and ca.key in CertifikatiMapa) instead of
    // plain HTTP, for devices that reach the till over a network others share.
    bool TLS = false;
    QString CertifikatiMapa{};
};

struct TWebServerParametri {
    bool Active = false;
    int Port = 0;
    // The address the REST server listens on; the computer itself unless the settings name
    // another ("0.0.0.0": every interface).
    QString Adresa = QStringLiteral("127.0.0.1");
};

struct recPostavkeIniWebAPI {
    bool Aktivan = false;
};

struct recPostavkeRezolucije {
    QString DPI, sirinaZaslona, visinaZaslona, pozicijaZaslonaOdVrha, pozicijaZaslonaOdLijevo;
    QString IzbornikKlasifikatoraNaDesnojStrani, PrikazFavoriteBar, NePrikazujDodatniPanel,
        PodrskaZaTouchScreen;
    QString VelicinaVirtualneTipkovnice, SirinaKoloneNazivaRobe, SakriDugmadRobePoIzboruRobe;
    QString RobaVisina, RobaSirina, RobaBrojDugmadiURedu, RobaRazmak;
    QString KlasifikatorVisina, KlasifikatorSirina, KlasifikatorBrojDugmadiURedu, KlasifikatorRazmak;
    QString FavoriteBarVisina, FavoriteBarSirina, FavoriteBarBrojDugmadiURedu, FavoriteBarRazmak;
    QString ZaslonPozicijeVisina, ZaslonPozicijeSirina, ZaslonPozicijeAutoPrikazSekundi,
        ZaslonPozicijeCijeliEkran;
};

// The one settings, switch and log object of the fiscalization engine.
class TKWF {
public:
    // Start-up as the program does it: the process's own command line and path.
    // nazivPostavkiIni is the settings file name inside the program folder.
    explicit TKWF(const QString& nazivPostavkiIni = QStringLiteral("Welmo.ini"));
    // The same with an explicit command line (arguments[0] is the program) and program file.
    TKWF(const QStringList& arguments, const QString& programFile, const QString& nazivPostavkiIni);
    ~TKWF();
    TKWF(const TKWF&) = delete;
    TKWF& operator=(const TKWF&) = delete;

    // Properties.
    TSOAPParametri& SOAPParametri() { return fSOAPParametri; }
    TSOAPParametri& SOAPTestParametri() { return fSOAPTestParametri; }
    void setSOAPParametri(const TSOAPParametri& p) { fSOAPParametri = p; }
    void setSOAPTestParametri(const TSOAPParametri& p) { fSOAPTestParametri = p; }
    TKWPutanje& Putanje() { return fPutanje; }
    const TKWPutanje& Putanje() const { return fPutanje; }
    void setPutanje(const TKWPutanje& p);
    // The folders the signed requests and the answers are stored in: those of Putanje, or,
    // where a business unit has none set, the program's own "zahtjevi" and "odgovori", so the
    // record of a fiscalization never lands in whatever folder the program was started from.
    QString MapaZahtjeva() const;
    QString MapaOdgovora() const;
    bool TESTmod() const { return fTestMod; }
    void setTESTmod(bool on);
    bool ZIPArhiviranjeXML = false;
    int TimeOutZatvaranja() const { return fTimeOutZatvaranja; }
    void setTimeOutZatvaranja(int ms) { fTimeOutZatvaranja = ms; }
    int TimeOutStatusa() const { return fTimeOutStatusa; }
    void setTimeOutStatusa(int ms) { fTimeOutStatusa = ms; }
    bool DebugMode() const { return fDebugMode; }
    void setDebugMode(bool on) { fDebugMode = on; }
    bool ProdERacuniSocket() const { return fProdERacuniSocket; }
    void setProdERacuniSocket(bool on) { fProdERacuniSocket = on; }
    bool ProdAdministracijaSocket() const { return fProdAdministracijaSocket; }
    void setProdAdministracijaSocket(bool on) { fProdAdministracijaSocket = on; }
    TFiskalizatorEvent onPromjenaStatusa;
    const TKWFormati& Formati() const { return fFormati; }
    int BrojProcesa() const { return fBrojProcesa.load(); }
    bool UcitanXMLCryptoAPI() const { return fUcitanXMLCryptoAPI; }
    const TCertifikat& Certifikat() const { return fCertifikat; }
    // Certificate and owner OIB of test mode (settings with the documented defaults).
    TTestCertifikat TestCertifikat;
    // OIB (PorezniBroj) of the current business entity; fiscal file names and archives
    // carry it. The program's session sets it; called unset it raises with its name.
    rtl::Hook<QString()> OIBRadneOrganizacije{"TKWF::OIBRadneOrganizacije"};
    // The program's scrambler of stored passwords, provided by the shell: clear text to its
    // stored form and back (the scrambler works on the UTF-8 bytes, so Croatian letters
    // survive). Without both no password is written to or read from the settings file.
    rtl::Hook<QString(const QString&)> SakrijLozinku{"TKWF::SakrijLozinku"};
    rtl::Hook<QString(const QString&)> OtkrijLozinku{"TKWF::OtkrijLozinku"};
    std::vector<TTest> Testovi;
    QString fTestRouterIP = QStringLiteral("192.168.1.1");
    // Addresses of self-test checks 8 and 9.
    QString TestInternetIP = QStringLiteral("8.8.8.8");
    QString TestHTTPAdresa = QStringLiteral("http://www.google.com");

    // Adds one self-test check to Testovi (and to the log in debug mode).
    void DodajTest(const QString& opis, bool status);

    // Called by the worker threads: one more or one less under way.
    void PovecajBrojProcesa() { ++fBrojProcesa; }
    void SmanjiBrojProcesa() { --fBrojProcesa; }
    // Workers that still use this object: from their creation to the last statement of
    // their run (or their destruction when they never ran).
    void PrijaviKorisnika() { ++fKorisnika; }
    void OdjaviKorisnika() { --fKorisnika; }
    int BrojKorisnika() const { return fKorisnika.load(); }
    // The event by which a worker has the main thread deliver the reports it queued.
    static QEvent::Type DogadajIzvjescaProcesa();

    // How long shutdown waits for running fiscal workers by default (ms).
    static constexpr int kCekanjeProcesaMs = 60000;
    // How long a settings write waits for another writer of the settings file.
    static constexpr int kCekanjePostavkiMs = 10000;
    // Waits, at most limitMs, until no worker uses this object, serving their reports to
    // the main thread meanwhile when called there. True when none is left.
    bool CekajFiskalneProcese(int limitMs);
    // Shutdown: frees the object once no worker uses it any more (waiting at most limitMs,
    // with a line in the program log). Workers still running after the limit keep it: it is
    // then left allocated for them, which the ending process can afford. The pointer is
    // cleared either way. True when the object was freed.
    static bool Zatvori(TKWF*& kwf, int limitMs = kCekanjeProcesaMs);

    // Settings-file readers: each reads the file as it stands now.
    void UcitajFTPParametre(const QString& section, TFTPParametri& out);
    void UcitajPOSHttpServerParametre(const QString& section, TPOSHttpServerParametri& out);
    void UcitajKWWelmoServiceParametre(const QString& section, TKWWelmoServiceParametri& out);
    void UcitajKWPovezivanjeBazeParametre(const QString& section, TKWPovezivanjeBazePostavke& out);
    void UcitajKWWelmoServiceNarudzbeParametre(const QString& section, TKWWelmoServiceNarudzbe& out);
    void UcitajWebServerParametre(const QString& section, TWebServerParametri& out);
    bool UcitajKeksPayParametre(const QString& section);
    bool UcitajPostavkeIniWebAPI();
    void UcitajPostavkeIniRezolucije(recPostavkeRezolucije& out);
    bool InicializirajOpcePostavke();

    // Settings-file writers: each changes its own keys in the file as it stands now, keeps the
    // others, writes the file and answers false on an error.
    bool SnimiFTPParametre(const TFTPParametri& p, const QString& section);
    bool SnimiKWWelmoServiceParametre(const TKWWelmoServiceParametri& p, const QString& section);
    bool SnimiKWPovezivanjeBazeParametre(const TKWPovezivanjeBazePostavke& p, const QString& section);
    bool SnimiKeksPayParametre(bool passive, const QString& section);
    bool SnimiKWWelmoServiceNarudzbeParametre(const TKWWelmoServiceNarudzbe& p, const QString& section);
    bool SnimiPOSHttpServerParametre(const TPOSHttpServerParametri& p, const QString& section);
    bool SnimiWebServerParametre(const TWebServerParametri& p, const QString& section);
    bool SpremiPostavkeIniWebAPI(bool aktivan);
    bool SpremiPostavkeIniRezolucije(const recPostavkeRezolucije& r);
    bool PostaviFTPPassword(const QString& password);

    // Command line.
    bool ProvjeriSwitch(const QString& name) const;
    QString Get_CmdParametri() const;
    QString Get_VrijednostSwitcha(const QString& name) const;

    // Program log. Lines may carry "{now}", "{@N}" (continue at column N) and "{/}".
    void LogAdd(const QString& text);
    void LogAddStr(const QString& text);
    void LogAddException(const std::exception& e, int code = 0, bool freeAfterPost = false);
    void LogAddError(int code);
    // The exception entry of LogAddException, for code that has no TKWF at hand.
    static void LogException(const std::exception& e);
    // Waits until every line handed to the log is in its file.
    static void LogFlush();

    // Fiscal hooks.
    void PromjenaStatusa(TFiskalProcesor* Sender, const QString& transakcija, Tstatus status,
                         Ttijekstatusa tijek);
    bool PostaviParametreCertifikata(const TCertifikat& c);
    bool PostaviParametreCertifikata(const TCertifikat2& c);

    // The certificate file, password and OIB of the current mode.
    QString PutanjaCertifikata() const;
    QString LozinkaCertifikata() const;
    // The unit's key in the database, for a user who may not read the certificate's file and
    // password (set when the unit's certificate is loaded, cleared with null); the test mode's
    // certificate is always the file's.
    void PostaviPotpisnikaBaze(std::shared_ptr<PotpisnikBaze> potpisnik);
    std::shared_ptr<PotpisnikBaze> PotpisnikIzBaze() const;
    // Who signs in the current mode: the database for such a user, else the certificate's file.
    std::shared_ptr<const Potpisnik> TekuciPotpisnik() const;
    // OIB that requests and protective codes carry: the document's own cut to 11 in
    // production, the test certificate owner's in test mode.
    QString OibZaZahtjev(const QString& oibDokumenta) const;
    // The fixed OIB of the test certificate's owner.
    QString TestniOIB() const;
    // The service settings of the current mode.
    const TSOAPParametri& TekuciSOAPParametri() const {
        return fTestMod ? fSOAPTestParametri : fSOAPParametri;
    }

private:
    void init(const QStringList& arguments, const QString& programFile, const QString& nazivPostavkiIni);
    void InicijalizirajPutanje(const QString& programFile);
    // The settings file as it stands now.
    MemIniFile postavke() const;
    // Reads the file, changes it and writes it under the settings file's lock; false on an error.
    bool izmijeniPostavke(const std::function<void(MemIniFile&)>& izmjena);
    // Where the parameters begin in the command line (after the quoted program).
    qsizetype pocetakParametara() const;

    bool fDebugMode = true;
    bool fProdERacuniSocket = true;
    bool fProdAdministracijaSocket = true;
    TKWFormati fFormati;
    TSOAPParametri fSOAPParametri;
    TSOAPParametri fSOAPTestParametri;
    TKWPutanje fPutanje;
    bool fTestMod = false;
    QString fCmdParametri;
    QStringList fArguments;
    std::atomic<int> fBrojProcesa{0};
    std::atomic<int> fKorisnika{0};
    int fTimeOutZatvaranja = 0;
    int fTimeOutStatusa = 20000;
    TCertifikat fCertifikat;
    mutable std::mutex fPotpisnikMutex;
    std::shared_ptr<PotpisnikBaze> fPotpisnikBaze;
    bool fUcitanXMLCryptoAPI = false;
    QString fPostavkeIni;
};

// Adds a trailing path separator when missing.
QString DodajZavrsnuKosuCrtu(const QString& path);

} // namespace fiskal
