/*
 * Connects the till's screens to the running program: registriraj fills the service hooks and then
 * registers the forms and routines that open the screens. The hooks look up the shell's
 * workstation state, data module, main window and fiscal object at the moment of the call. The
 * till context travels by copy: a snapshot is taken from the shell, an opener works on it in
 * otvoriProdaju, and the result is written back. The hooks are set first because the registered
 * forms and routines rely on them when opened.
 */
#include "pos/Modul.h"

#include "fiskal/TFiskalizacija.h"
#include "fiskal/TKWF.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/FTPUvoz.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "net/ApiFitosanitarniInfSustavThread.h"
#include "net/POSFitosanitarniSustavPrijavaProdaje.h"
#include "pos/dijalozi/Dijalozi.h"
#include "pos/dijalozi/UslugeDijaloga.h"
#include "pos/dokumenti/Registracija.h"
#include "pos/izdokumenata/Registracija.h"
#include "pos/izvjestaji/Registracija.h"
#include "pos/klasicna/RegistracijaKlasicne.h"
#include "pos/klasicna/TfrmPOSKnjizenje.h"
#include "pos/konobari/Registracija.h"
#include "pos/nakon/Registracija.h"
#include "pos/naplata/Registracija.h"
#include "pos/osoblje/RegistracijaOsoblja.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/prodaja/IspisNarudzbenica.h"
#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"
#include "pos/prodaja/TfrmIzborPOSBojaZaInicijalizaciju.h"
#include "pos/prodaja/TfrmPOSIspisIzlaznihRacuna.h"
#include "pos/prodaja/TfrmPOSIspisIzlaznihRacunaNovo.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/radninalozi/Registracija.h"
#include "pos/registar/Registracija.h"
#include "pos/rekapitulacija/Registracija.h"
#include "pos/uredaji/Registracija.h"
#include "pos/uvoz/RegistracijaUvoza.h"
#include "pos/zakljucak/Registracija.h"
#include "shell/RadnoMjesto.h"
#include "shell/UslugeMreze.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <functional>
#include <stdexcept>

using namespace pos::prodaja;

namespace pos {

namespace {

// The data module and the main window of the run; a hook called without them raises.
shell::TdmMain& podaci() {
    if (!shell::dmMain)
        throw std::logic_error("pos: the till's hooks need the program's data module");
    return *shell::dmMain;
}

shell::TfrmMain& glavniProzor() {
    if (!shell::frmMain)
        throw std::logic_error("pos: the till's hooks need the program's main window");
    return *shell::frmMain;
}

// Asked anew at each use, so a hook set at registration works with the data module present when it
// is called. The openers below take their connection from shellHooks().connMain instead.
ado::TADOConnection& veza() {
    return podaci().connMain;
}

QString radnaOrganizacijaID() {
    return shell::TekstPolja(podaci().qRadneOrganizacije, QStringLiteral("ID"));
}

// The sale screens' view of the workstation: the till context the POS tab's opener reads from
// and writes back to it, its printers and slip printers, the user's rights, and the services
// of the fiscal object and the product's web service the till calls.
void PostaviUslugeRadnogMjesta() {
    // u refers to the shared service object. The lambdas set here capture nothing, so they stay
    // valid after the function returns and see the workstation as it is when called.
    UslugeProdaje& u = uslugeProdaje();
    // Returns a copy: a change a screen makes to it stays local until kontekst is handed to
    // SpremiKontekstBlagajne. The members outside kontekst, such as DefaultPOSDatum, take no part
    // in that return.
    u.DajStanjeGlavnogProzora = [] {
        const shell::StanjeRadnogMjesta& r = shell::radnoMjesto();
        StanjeGlavnogProzora s;
        shell::vrpca::POSKontekst& k = s.kontekst;
        k.DefaultPOSBlagajna = r.DefaultPOSBlagajna;
        k.DefaultPOSBlagajnaID = r.DefaultPOSBlagajnaID;
        k.OznakaPosPrintera = r.OznakaPosPrintera;
        k.NazivPosPrintera = r.NazivPosPrintera;
        k.IndexPosPrintera = r.IndexPosPrintera;
        k.UvijekIdentificirajDjelatnika = r.UvijekIdentificirajDjelatnika;
        k.DefaultPOSBlagajna_UkljuciTouchScreen = r.DefaultPOSBlagajna_UkljuciTouchScreen;
        k.DefaultPOSBlagajna_KeybNumPad_zoom = r.DefaultPOSBlagajna_KeybNumPad_zoom;
        k.DefaultFakturiraDjelatnikID = r.DefaultFakturiraDjelatnikID;
        k.PostojePrekinutiPOSRacuni = r.PostojePrekinutiPOSRacuni;
        k.PostojePrekinutiPOSNalozi = r.PostojePrekinutiPOSNalozi;
        k.PrikaziTouchKeyBoard = r.PrikaziTouchKeyBoard;
        s.TouchScreen = r.TouchScreen;
        s.DefaultPOSDatum = r.DefaultPOSDatum;
        s.DefaultDostava = r.DefaultDostava;
        s.RadnaOrganizacijaID = radnaOrganizacijaID();
        s.korisnik = podaci().korisnikBaze();
        return s;
    };
    // Counterpart of the snapshot above: a context field that an opener may change has to be
    // copied in both hooks, or its new value is lost with the local copy.
    u.SpremiKontekstBlagajne = [](const shell::vrpca::POSKontekst& k) {
        shell::StanjeRadnogMjesta& r = shell::radnoMjesto();
        r.DefaultPOSBlagajna = k.DefaultPOSBlagajna;
        r.DefaultPOSBlagajnaID = k.DefaultPOSBlagajnaID;
        r.OznakaPosPrintera = k.OznakaPosPrintera;
        r.NazivPosPrintera = k.NazivPosPrintera;
        r.IndexPosPrintera = k.IndexPosPrintera;
        // The receipt prints read the workstation's receipt printer from the report environment.
        framework::izvjestaj::reportEnvironment().oznakaPosPrintera = k.OznakaPosPrintera;
        // Both printer fields must change together with the workstation's, or receipts would go on
        // to the printer of the earlier till.
        framework::izvjestaj::reportEnvironment().indexPosPrintera = k.IndexPosPrintera;
        r.UvijekIdentificirajDjelatnika = k.UvijekIdentificirajDjelatnika;
        r.DefaultPOSBlagajna_UkljuciTouchScreen = k.DefaultPOSBlagajna_UkljuciTouchScreen;
        r.DefaultPOSBlagajna_KeybNumPad_zoom = k.DefaultPOSBlagajna_KeybNumPad_zoom;
        r.DefaultFakturiraDjelatnikID = k.DefaultFakturiraDjelatnikID;
        r.PostojePrekinutiPOSRacuni = k.PostojePrekinutiPOSRacuni;
        r.PostojePrekinutiPOSNalozi = k.PostojePrekinutiPOSNalozi;
    };
    // Saved apart from the context: the date comes back in the next snapshot, while the shift is
    // no part of it.
    u.SpremiSmjenuIDatum = [](int smjena, const QDate& datum) {
        shell::StanjeRadnogMjesta& r = shell::radnoMjesto();
        r.DefaultPOSSmjena = smjena;
        r.DefaultPOSDatum = datum;
    };
    u.DajPrintereRadnogMjesta = [] {
        const shell::StanjeRadnogMjesta& r = shell::radnoMjesto();
        PrinteriRadnogMjesta p;
        p.IndexPosPrintera = r.IndexPosPrintera;
        p.OznakaPosPrintera = r.OznakaPosPrintera;
        p.IndexPosPrinteraKuhinje = r.IndexPosPrinteraKuhinje;
        p.OznakaPosPrinteraKuhinje = r.OznakaPosPrinteraKuhinje;
        p.IndexPosPrinteraSanka = r.IndexPosPrinteraSanka;
        p.OznakaPosPrinteraSanka = r.OznakaPosPrinteraSanka;
        return p;
    };
    // Kitchen and bar slips print on the workstation's slip printers through the raw printing.
    u.IspisiNarudzbenicu = [](const Narudzbenica& n) {
        // Read for each slip, so a changed slip printer applies from the next one. The printers
        // are passed here by oznaka alone, without their index.
        const shell::StanjeRadnogMjesta& r = shell::radnoMjesto();
        ispis::OkruzenjeNarudzbenica o;
        o.OznakaPosPrinteraKuhinje = r.OznakaPosPrinteraKuhinje;
        o.OznakaPosPrinteraSanka = r.OznakaPosPrinteraSanka;
        o.RadnaOrganizacijaID = radnaOrganizacijaID();
        o.PutanjaPrograma = framework::izvjestaj::reportEnvironment().programFolder;
        IspisiNarudzbenicuNaPrinter(veza(), n, o);
    };
    u.OsvjeziRadnuOrganizaciju = [] {
        ado::TADOQuery& ro = podaci().qRadneOrganizacije;
        // The ID must be read before Requery, which reloads the records and loses the position;
        // Locate then returns to the same one. With an empty ID the query stays where Requery
        // leaves it.
        const QString id = radnaOrganizacijaID();
        ro.Requery();
        if (!id.isEmpty())
            ro.Locate(QStringLiteral("ID"), id);
    };
    u.PravoKorisnika = [](const QString& stupac) {
        // The comparison is exact and case-sensitive, so an empty text counts as not having the
        // right, just as "False" does.
        return shell::TekstPolja(podaci().qPrava, stupac) == QLatin1String("True");
    };
    u.AutorizirajKorisnika = [](const QString& filter, const QString& filterModula, const QString& naslov,
                                const QString& opis) {
        return glavniProzor().AutorizirajKorisnika(filter, filterModula, naslov, opis, false);
    };
    // The fiscal object of the run: its echo, its test mode, KEKS Pay (without the fiscal
    // settings it stays passive), the FTP import and the tip's fiscalization.
    u.FiskalizacijaDostupna = [] {
        // Without the fiscal object && stops at the first test, and the till gets false without a
        // call to Echo.
        return shell::FiskalniObjekt && fiskal::TFiskalizacija::Echo(shell::FiskalniObjekt);
    };
    u.FiskalniTestniNacin = [] { return shell::FiskalniObjekt && shell::FiskalniObjekt->TESTmod(); };
    u.KeksPayPasivan = [] {
        // A missing object counts as passive; otherwise the answer is what loading the parameters
        // returns, so each call loads them again.
        return !shell::FiskalniObjekt ||
               shell::FiskalniObjekt->UcitajKeksPayParametre(QStringLiteral("KeksPay"));
    };
    u.NoviPodaciNaFTPu = [](const QString& radnaOrganizacija, const QString& poslovnaJedinicaID) {
        // Without the fiscal object there are no FTP parameters to check with, and the till is
        // told there is no new data.
        if (!shell::FiskalniObjekt)
            return false;
        fiskal::TFTPParametri ftp;
        shell::FiskalniObjekt->UcitajFTPParametre(QStringLiteral("FTPPrijenos"), ftp);
        return funkcije::ProvjeriFTPUvozNaPOS(veza(), ftp, radnaOrganizacija, poslovnaJedinicaID);
    };
    u.FiskalizirajNagradu = [](const QString& poslovnaJedinicaID, const QString& zaglavljeID) {
        // The order matters: the certificate for poslovnaJedinicaID is loaded into the shared
        // fiscal object before the tip is fiscalized with it. If the object is missing or the
        // loading fails, the chain ends with false and FiskalizirajNagradu is not called.
        return shell::FiskalniObjekt &&
               funkcije::UcitajFiskalniCertifikatPJ(veza(), poslovnaJedinicaID, *shell::FiskalniObjekt) &&
               funkcije::FiskalizirajNagradu(veza(), *shell::FiskalniObjekt, QStringLiteral("POSBlagajna"),
                                             zaglavljeID, false, false);
    };
    // The phytosanitary system's API and the sale's report to it.
    u.PozoviFisApi = [](const QString& operacija, const net::TParametriFis& parametri,
                        net::TOdgovorList& odgovori, QString& poruka) {
        // PrikaziFisZahtjevOdgovor is looked up at each call and not at setup, so a value assigned
        // to it later is the one used.
        net::PozoviFisApi(veza(), operacija, &parametri, odgovori, poruka,
                          uslugeProdaje().PrikaziFisZahtjevOdgovor);
    };
    u.PrijaviProdajuFis = [](const QString& zaglavljeID) {
        net::PrijaviProdajuFitosanitarnomSustavu(veza(), zaglavljeID, net::VrstaPrijaveProdaje::NaBlagajni,
                                                 uslugeProdaje().PrikaziFisZahtjevOdgovor);
    };
    // The web orders of the sale screen and of the position chooser go through the product's
    // web service.
    u.PozoviWebApi = [](const QString& operacija, const QString& metoda, const QMap<QString, QString>& p) {
        return shell::uslugeMreze().PozoviWebApi(operacija, metoda, p);
    };
    // The dialogs have a service object of their own, so the same call is set there too; the one
    // in u does not reach them.
    dijalozi::uslugeDijaloga().PozoviWebApi = [](const QString& operacija, const QString& metoda,
                                                 const QMap<QString, QString>& p) {
        return shell::uslugeMreze().PozoviWebApi(operacija, metoda, p);
    };
}

// One run of the POS tab's opener over the main window's till context, which it reads
// before and writes back after (also when it fails).
void otvoriProdaju(framework::IRibbonHost& host,
                   const std::function<void(shell::vrpca::POSOtvaranjeProdaje&)>& korak) {
    // Tested before anything is read, so an attempt without a connection leaves the workstation's
    // context as it was.
    ado::TADOConnection* conn = framework::shellHooks().connMain;
    if (!conn)
        throw std::logic_error("POSKnjizenjeIzdavanjeNovihRacuna: no main connection");
    UslugeProdaje& u = uslugeProdaje();
    // Declared before okruzenje and otvaranje so that it outlives both; they are built on it, and
    // the write-back reads the same kontekst.
    StanjeGlavnogProzora stanje = u.DajStanjeGlavnogProzora();
    OkruzenjeOtvaranjaProdaje okruzenje(*conn, host, stanje);
    shell::vrpca::POSOtvaranjeProdaje otvaranje(okruzenje, stanje.kontekst);
    // If the opener fails after a till or clerk was chosen, saving in the handler keeps that
    // choice; the bare throw then passes the original exception on.
    try {
        korak(otvaranje);
    } catch (...) {
        u.SpremiKontekstBlagajne(stanje.kontekst);
        throw;
    }
    u.SpremiKontekstBlagajne(stanje.kontekst);
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    PostaviUslugeRadnogMjesta();
    postavke::RegistrirajRegistrePOS(registar);
    dijalozi::RegistrirajDijalogePOS(registar);
    nakon::RegistrirajIspravke(registar);
    uredaji::RegistrirajUredaje(registar);
    uvoz::RegistrirajUvozPodataka(registar);
    osoblje::RegistrirajPrijavuDjelatnika(registar);
    PostaviIdentifikacijuNaPozicijama();
    zakljucak::RegistrirajZakljucak(registar);
    registar::RegistrirajEvidenciju(registar);
    rekapitulacija::RegistrirajRekapitulaciju(registar);
    izdokumenata::RegistrirajRacunIzDokumenata(registar);
    radninalozi::RegistrirajRadneNaloge(registar);
    izvjestaji::RegistrirajIzvjestajePOS(registar);
    dokumenti::RegistrirajDokumenteIzProdaje(registar);
    registar.registerForm("TfrmIzborPOSBojaZaInicijalizaciju", [](QWidget* owner,
                                                                  const framework::FormArgs&) {
        // The factory runs when the form is opened, so the test is made then and not at
        // registration; a data module created in between is enough.
        if (!shell::dmMain)
            throw std::logic_error("TfrmIzborPOSBojaZaInicijalizaciju: no data module");
        return static_cast<QWidget*>(new TfrmIzborPOSBojaZaInicijalizaciju(owner, shell::dmMain->connMain));
    });
    // The reprint of issued receipts of the sale screens works on the workstation's till.
    registar.registerForm("TfrmPOSIspisIzlaznihRacunaNovo", [](QWidget* owner, const framework::FormArgs&) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSIspisIzlaznihRacunaNovo: no main connection");
        // Taken at each opening, so the form gets the till chosen by then; a till chosen later
        // does not reach a form already open.
        const StanjeGlavnogProzora s = uslugeProdaje().DajStanjeGlavnogProzora();
        return static_cast<QWidget*>(new TfrmPOSIspisIzlaznihRacunaNovo(
            owner, *conn, s.kontekst.DefaultPOSBlagajnaID, s.RadnaOrganizacijaID));
    });
    // The print of issued receipts of the main window ("ZaRacun=0": no receipt given): not
    // without a till, and for a user who may not print copies only with another's approval.
    registar.registerForm(
        "TfrmPOSIspisIzlaznihRacuna", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            ado::TADOConnection* conn = framework::shellHooks().connMain;
            if (!conn)
                throw std::logic_error("TfrmPOSIspisIzlaznihRacuna: no main connection");
            UslugeProdaje& u = uslugeProdaje();
            const StanjeGlavnogProzora s = u.DajStanjeGlavnogProzora();
            // The value counts only under the mode name "ZaRacun"; an opening with another name,
            // or with none, gives 0, the same as "ZaRacun=0".
            const int zaRacun = a.nazivNacina == QLatin1String("ZaRacun") ? a.vrijednostNacina.toInt() : 0;
            // Built before the tests because praznaLista is read from the form itself. From here
            // on each early return has to delete f, as the caller receives nullptr and could not.
            auto* f = new TfrmPOSIspisIzlaznihRacuna(owner, *conn, QStringLiteral("POS blagajna"), zaRacun,
                                                     s.RadnaOrganizacijaID, s.kontekst.DefaultPOSBlagajnaID,
                                                     s.kontekst.IndexPosPrintera);
            // Tested ahead of the right, so that nobody is asked to approve a print when no till
            // is defined.
            if (f->praznaLista) {
                delete f;
                framework::ShowMessage(
                    QString::fromUtf8("U matičnim podacima nisu definirane POS blagajne."));
                // The lambda states its return type because nullptr and f would otherwise deduce
                // to different types.
                return nullptr;
            }
            // This right is a prohibition: True bars the user from printing copies. Only then does
            // && go on to the authorization, whose filter "= 0" asks for a user without the bar; a
            // refusal ends the opening.
            if (u.PravoKorisnika(QStringLiteral("POSOnemoguciIspisKopijeRacuna")) &&
                !u.AutorizirajKorisnika(QStringLiteral("POSOnemoguciIspisKopijeRacuna = 0"),
                                        QStringLiteral("Modul = 'POS blagajna'"),
                                        QString::fromUtf8("Autorizacija korisnika za ispis kopije računa"),
                                        QString::fromUtf8("Pravo ispisa kopije računa u POS blagajni"))) {
                delete f;
                return nullptr;
            }
            return f;
        });
    // The POS tab's openers: the main window's till context in, the chosen till and clerk out.
    // A classic screen opens the position chosen on it through the same opener, on the host
    // that opened the screen (the main window, which lives for the whole run).
    static framework::IRibbonHost* domacinProdaje = nullptr;
    registar.registerRoutine("POSKnjizenjeIzdavanjeNovihRacuna", [](const framework::RoutineCall& poziv) {
        // Set before the opening, so that a classic screen can ask for a position while the
        // opening still runs; it stays set if the opening fails. Being static, the variable
        // outlives registriraj and both lambdas reach it without a capture.
        domacinProdaje = &poziv.host;
        // Capturing poziv by reference is enough, because otvoriProdaju runs the step before it
        // returns.
        otvoriProdaju(poziv.host,
                      [&poziv](shell::vrpca::POSOtvaranjeProdaje& o) { o.izvrsi(poziv.argument); });
    });
    klasicna::uslugeKlasicneProdaje().OtvoriPoziciju = [](int pozicija) {
        // The pointer is null until the routine above has run once, so a position asked for
        // earlier has no host to open on.
        if (!domacinProdaje)
            throw std::logic_error("OtvoriPoziciju: no sale screen was opened");
        // A full run with its own snapshot and write-back, so a till or clerk saved since the
        // screen was opened is taken into account.
        otvoriProdaju(*domacinProdaje, [pozicija](shell::vrpca::POSOtvaranjeProdaje& o) {
            // Calls the opener's method with the position itself, where the routine above hands
            // its argument to izvrsi.
            o.POSKnjizenjeIzdavanjeNovihRacuna(true, pozicija);
        });
    };
    naplata::RegistrirajNaplatu();
    klasicna::PostaviUslugeKlasicneProdaje();
    konobari::RegistrirajPOSHttpServer();
}

} // namespace pos
