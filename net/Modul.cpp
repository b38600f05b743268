/*
 * Connects the network code to the rest of the program by filling in registries and callback
 * tables. registriraj is the way in: it registers the dialogs by class name, sets the transfer
 * hooks of the framework, and then prepares the CA file, the web service client and the start-up
 * steps. The callbacks look up the shell's globals when they are called, so the data module, the
 * settings and the main window need not exist yet at registration. The CA file and the template
 * path are the exceptions, as both are worked out at once.
 */
#include "net/Modul.h"

#include "fiskal/TFiskalizacija.h"
#include "fiskal/TKWF.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Okruzenje.h"
#include "net/ApiWelmoWebConnectionThread.h"
#include "net/FTPPrijenos.h"
#include "net/FakturiranjeUparivanjeFisKataloga.h"
#include "net/FisValidacijaKupca.h"
#include "net/HttpCustom.h"
#include "net/MrezneUsluge.h"
#include "net/POSFitosanitarniSustavPrijavaProdaje.h"
#include "net/PostavkeApi.h"
#include "shell/CommonFiles.h"
#include "shell/CommonRights.h"
#include "shell/PostavkeIni.h"
#include "shell/UslugeMreze.h"
#include "shell/dmMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSysInfo>

namespace net {

namespace {

ado::TADOConnection& connMain() {
    // A call that comes before the data module exists ends in an exception here instead of a null
    // dereference.
    if (!shell::dmMain)
        throw std::logic_error("net: no data module");
    return shell::dmMain->connMain;
}

// The product web service client reads the running program through these.
void postaviWebApiServise() {
    // A reference to the shared table: the assignments below change what later callers of
    // webApiServisi() find there.
    WebApiServisi& s = webApiServisi();
    s.ServisUkljucen = [] { return shell::uslugeMreze().WebServisPonudjen(); };
    s.Veza = []() -> ado::TADOConnection& { return connMain(); };
    s.IniRootUrl = [] {
        fiskal::TKWPovezivanjeBazePostavke p;
        shell::FiskalniObjekt->UcitajKWPovezivanjeBazeParametre("DatabaseIpAdresa", p);
        return p.KWWelmoApiRootUrl;
    };
    // Without a data module the number is reported as empty text, unlike Veza, which throws.
    s.PorezniBroj = [] { return shell::dmMain ? shell::dmMain->subjektText("PorezniBroj") : QString(); };
    s.DbServer = [] {
        // The QString(...) copy matters because replace() works in place and would otherwise alter
        // the global parameter. A server "PC1\SQL " is reported as "PC1/SQL".
        return shell::GlobalniParametri
                   ? QString(shell::GlobalniParametri->SQLServer).replace('\\', '/').trimmed()
                   : QString();
    };
    s.DbName = [] {
        return shell::GlobalniParametri ? shell::GlobalniParametri->Database.trimmed() : QString();
    };
    s.VerzijaPrograma = [] { return shell::VerzijaDatoteke(QCoreApplication::applicationFilePath()); };
    s.NazivRacunala = [] { return QSysInfo::machineHostName(); };
    s.JavnaIPAdresa = [] {
        // The service address is read from the settings at each call, so a changed setting takes
        // effect without registering again.
        return funkcije::DohvatiJavnuIPAdresu(
            shell::citajPostavku("UpdateIpAdreseBaze/IPInfoServis").toString());
    };
    s.EmailJavneVeze = [] { return shell::citajPostavku("UpdateIpAdreseBaze/Email").toString(); };
    s.CertifikatVrijediDo = [](const QString& pfx, const QString& lozinka) {
        return fiskal::TFiskalizacija::VratiX509CertifikatIzPCKS12(pfx, lozinka).x509_notafter.date();
    };
    // Passwords in the legacy cipher of business units are not read by this program: such a
    // unit's certificate date is reported empty, as for a password that does not open it.
    s.KodirajLozinku = [](const QString&, const QString&) { return QString(); };
    s.Poruka = [](const QString& tekst) { framework::ShowMessage(tekst); };
}

// One file to or from the transfer server of [FTPPrijenos], for the modules that may not use
// the transfer window themselves (framework's hooks).
bool prenesiFTP(QWidget* owner, const QString& lokalna, const QString& naServeru, TTipPrijenosa tip,
                qint64 najvise) {
    // The window is a local object and is destroyed when this function returns, so nothing may
    // keep a pointer to it.
    TfrmFTPPrijenos ftp(owner);
    fiskal::TFTPParametri p;
    // Without the fiscal object p keeps its default values and the transfer is still attempted
    // with them.
    if (shell::FiskalniObjekt)
        shell::FiskalniObjekt->UcitajFTPParametre(QStringLiteral("FTPPrijenos"), p);
    ftp.IncijalizirajFTP(p);
    ftp.DodajLokalnuMapu(QFileInfo(lokalna).absolutePath());
    ftp.DodajUPrijenos(lokalna, naServeru, tip);
    // Has to be set before the modal run below. The upload hook passes 0, the download hook passes
    // its caller's limit.
    ftp.NajvecaDatoteka = najvise;
    try {
        ftp.PrenesiModalno();
    } catch (const std::exception&) {
        // The transfer window has shown what went wrong.
        return false;
    }
    // Returning without an exception is not enough for success: the server-side name must be in
    // the list of transferred files, and a download must also have left a regular file on the
    // disk.
    return ftp.Preneseno.contains(naServeru) &&
           (tip != TTipPrijenosa::Download || QFileInfo(lokalna).isFile());
}

// What the main window's start-up asks of this module.
void postaviKorakePokretanja() {
    shell::UslugeMreze& u = shell::uslugeMreze();
    u.PozoviWebApi = [](const QString& operacija, const QString& metoda,
                        const QMap<QString, QString>& parametri) -> std::optional<QJsonObject> {
        // The map is passed by address, so it has to stay alive until the call returns; the
        // caller's reference ensures that.
        const auto odgovor = PozoviWebApi(operacija, metoda, &parametri);
        if (!odgovor)
            return std::nullopt;
        // The answer changes JSON libraries by way of its text. If its top level is not an object,
        // for example an array, the result is an empty object, while nullopt means that there was
        // no answer.
        return QJsonDocument::fromJson(QByteArray::fromStdString(odgovor->dump())).object();
    };
    u.ProvjeriNaziveRobeUStavkama = [] { return ProvjeriNaziveRobeUStavkama(); };
    u.PokreniNaKrajuStarta = [] {
        // Looked up when start-up ends, because the main window may not exist when this callback
        // is stored.
        QWidget* glavni = framework::shellHooks().GlavniProzor();
        if (!glavni)
            throw std::logic_error("net: the start-up ends without a main window");
        PokreniNaKrajuStarta(*glavni);
    };
    u.PromjenaRadneOrganizacije = [] { PromjenaRadneOrganizacije(); };
}

// For forms that need nothing but an owner: the arguments are ignored. Forms that depend on
// args.Modul are registered through CreateForm instead.
template <typename Forma> void registrirajDijalog(framework::FormRegistry& registar, const char* klasa) {
    registar.registerForm(
        QString::fromLatin1(klasa),
        [](QWidget* owner, const framework::FormArgs&) -> QWidget* { return new Forma(owner); });
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmPostavkeApi", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
        return framework::CreateForm<TfrmPostavkeApi>(owner, args.Modul);
    });
    framework::shellHooks().PosaljiNaFTP = [](QWidget* owner, const QString& lokalna,
                                              const QString& naServeru) {
        return prenesiFTP(owner, lokalna, naServeru, TTipPrijenosa::Upload, 0);
    };
    framework::shellHooks().PreuzmiSFTP = [](QWidget* owner, const QString& lokalna, const QString& naServeru,
                                             qint64 najvise) {
        return prenesiFTP(owner, lokalna, naServeru, TTipPrijenosa::Download, najvise);
    };
    // Evaluated at each call, so it follows the current database user; without a data module the
    // answer is false.
    TfrmPostavkeApi::JeVlasnikBaze = [] { return shell::dmMain && shell::dmMain->korisnikBaze() == "dbo"; };
    // Joined without a separator, so this relies on PutanjaPrograma() ending in one.
    TfrmPostavkeApi::DatotekaPredlozaka = shell::PutanjaPrograma() + "api_predlosci.ini";

    // The FTP transfer form: callers (data exchange, web shops, e-invoice pickup) create it
    // by name, queue their transfers and show it.
    registrirajDijalog<TfrmFTPPrijenos>(registar, "TfrmFTPPrijenos");

    // The phytosanitary dialogs of the POS sale screens and the catalogue registry.
    registrirajDijalog<TfrmFisValidacijaKupca>(registar, "TfrmFisValidacijaKupca");
    registrirajDijalog<TfrmFakturiranjeUparivanjeFisKataloga>(registar,
                                                              "TfrmFakturiranjeUparivanjeFisKataloga");
    registar.registerForm("TfrmPOSFitosanitarniSustavPrijavaProdaje",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              return framework::CreateForm<TfrmPOSFitosanitarniSustavPrijavaProdaje>(
                                  owner, args.Modul);
                          });

    // The CA file is read and set right here, whereas the two calls after it just store callbacks
    // for later.
    PostaviCADatoteku();
    postaviWebApiServise();
    postaviKorakePokretanja();
}

} // namespace net
