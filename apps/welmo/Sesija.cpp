#include "apps/welmo/Sesija.h"

#include "admin/BackupBaze.h"
#include "admin/Modul.h"
#include "admin/TfrmAdministratorskeInformacije.h"
#include "admin/TfrmPreuzimanjeNoveVerzije.h"
#include "assets/Modul.h"
#include "crafts/Modul.h"
#include "crafts/izvjestaji/Modul.h"
#include "documents/Modul.h"
#include "einvoice/Modul.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/FakturiranjeERacuni.h"
#include "einvoice/razmjena/RacunPosrednika.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "einvoice/registri/ERacuniRegistar.h"
#include "fiskal/TKWF.h"
#include "fiskalmodul/ERacuniPomocne.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "fiskalmodul/Modul.h"
#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "fiskalmodul/NarudzbeBackend.h"
#include "fiskalmodul/ObavijestiBlagajne.h"
#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "framework/Tipkovnice.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportHooks.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/Modul.h"
#include "funkcije/Okruzenje.h"
#include "funkcije/PonovniIspisRacuna.h"
#include "funkcije/PregledDokumenta.h"
#include "funkcije/SitneFunkcije.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "goods/Modul.h"
#include "goods/alati/Modul.h"
#include "goods/inventura/Modul.h"
#include "goods/izvjestaji/Modul.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmFakturiranjeUvozERacuniKnjizenje.h"
#include "goods/naljepnice/Modul.h"
#include "goods/planiranje/Modul.h"
#include "goods/proizvodnja/Modul.h"
#include "ledger/Modul.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/blagajna/Modul.h"
#include "ledger/gfipod/Modul.h"
#include "ledger/izvjestaji/Modul.h"
#include "ledger/izvodi/Modul.h"
#include "ledger/kamate/Modul.h"
#include "ledger/knjizenje/Modul.h"
#include "ledger/nalozi/Modul.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/pdv/Modul.h"
#include "ledger/planovi/Modul.h"
#include "ledger/zakljucak/Modul.h"
#include "masterdata/FisKatalog.h"
#include "masterdata/Modul.h"
#include "masterdata/UslugePartnera.h"
#include "net/ERacuniSocketIO.h"
#include "net/Modul.h"
#include "net/MrezneUsluge.h"
#include "payroll/Modul.h"
#include "platform/ado/TADOQuery.h"
#include "pos/Modul.h"
#include "pos/ispis/IspisPOSRacuna.h"
#include "pos/konobari/POSHttpServer.h"
#include "pos/konobari/UslugeKonobara.h"
#include "pos/postavke/IzborPrintera.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/zakljucak/TfrmPOSIspisSaldoZakljucakBlagajne.h"
#include "razmjena/Modul.h"
#include "reception/Modul.h"
#include "reports/UslugeAnaliza.h"
#include "sales/Modul.h"
#include "sales/analize/Modul.h"
#include "sales/cjenik/Modul.h"
#include "sales/cjenik/PregledStanjaRobe.h"
#include "sales/dokumenti/OpisPlacanja.h"
#include "sales/dokumenti/OtvaranjeDokumenta.h"
#include "sales/dokumenti/PrijavaPoslovnogProstora.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/UslugeBlagajne.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "sales/ispis/IspisDokumenata.h"
#include "sales/ispis/IspisDokumentaProdaje.h"
#include "sales/ispis/Modul.h"
#include "sales/izvjestaji/Modul.h"
#include "sales/pregled/Modul.h"
#include "sales/pregled/SlanjeERacunaUvida.h"
#include "sales/servis/Modul.h"
#include "shell/CommandLine.h"
#include "shell/CommonPrint.h"
#include "shell/CommonRights.h"
#include "shell/IkonaPrograma.h"
#include "shell/KWFunctions.h"
#include "shell/MdiRegistry.h"
#include "shell/Modul.h"
#include "shell/PostavkeIni.h"
#include "shell/PrijevodQta.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/RadnoMjesto.h"
#include "shell/RawPrint.h"
#include "shell/SettingsPassword.h"
#include "shell/TouchKeyboard.h"
#include "shell/UslugeMreze.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"
#include "shell/vrpca/RibbonRutine.h"
#include "shell/vrpca/RibbonRutineNazivi.h"
#include "tax/Modul.h"
#include "tax/izjave2013/Modul.h"
#include "tax/knjige2013/Modul.h"
#include "tax/popartneru/Modul.h"
#include "tax/stari/Modul.h"
#include "tax/ura/Modul.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMdiSubWindow>
#include <QProcess>
#include <QUrl>
#include <clocale>
#include <stdexcept>

namespace welmo {

void BrojeviSTockom() {
    std::setlocale(LC_NUMERIC, "C");
}

namespace {

// Every module of the program, once.
const framework::Modul kModuli[] = {
    {"shell", &shell::registriraj},
    {"funkcije", &funkcije::registriraj},
    {"net", &net::registriraj},
    {"einvoice", &einvoice::registriraj},
    {"masterdata", &masterdata::registriraj},
    {"documents", &documents::registriraj},
    {"sales", &sales::registriraj},
    {"sales/ispis", &sales::ispis::registriraj},
    {"sales/servis", &sales::servis::registriraj},
    {"sales/pregled", &sales::pregled::registriraj},
    {"sales/cjenik", &sales::cjenik::registriraj},
    {"sales/izvjestaji", &sales::izvjestaji::registriraj},
    {"sales/analize", &sales::analize::registriraj},
    {"fiskal", &fiskalmodul::registriraj},
    {"admin", &admin::registriraj},
    {"pos", &pos::registriraj},
    {"goods", &goods::registriraj},
    {"goods/izvjestaji", &goods::izvjestaji::registriraj},
    {"goods/nabava", &goods::nabava::registriraj},
    {"goods/proizvodnja", &goods::proizvodnja::registriraj},
    {"goods/planiranje", &goods::planiranje::registriraj},
    {"goods/alati", &goods::alati::registriraj},
    {"goods/naljepnice", &goods::naljepnice::registriraj},
    {"goods/inventura", &goods::inventura::registriraj},
    {"ledger", &ledger::registriraj},
    {"ledger/knjizenje", &ledger::knjizenje::registriraj},
    {"ledger/pdv", &ledger::pdv::registriraj},
    {"tax", &tax::registriraj},
    {"tax/ura", &tax::ura::registriraj},
    {"tax/popartneru", &tax::popartneru::registriraj},
    {"tax/knjige2013", &tax::knjige2013::registriraj},
    {"tax/izjave2013", &tax::izjave2013::registriraj},
    {"tax/stari", &tax::stari::registriraj},
    {"ledger/blagajna", &ledger::blagajna::registriraj},
    {"ledger/nalozi", &ledger::nalozi::registriraj},
    {"ledger/kamate", &ledger::kamate::registriraj},
    {"ledger/automatsko", &ledger::automatsko::registriraj},
    {"ledger/zakljucak", &ledger::zakljucak::registriraj},
    {"ledger/neprofitno", &ledger::neprofitno::registriraj},
    {"crafts", &crafts::registriraj},
    {"crafts/izvjestaji", &crafts::izvjestaji::registriraj},
    {"ledger/izvodi", &ledger::izvodi::registriraj},
    {"ledger/izvjestaji", &ledger::izvjestaji::registriraj},
    {"ledger/gfipod", &ledger::gfipod::registriraj},
    {"ledger/planovi", &ledger::planovi::registriraj},
    {"payroll", &payroll::registriraj},
    {"assets", &assets::registriraj},
    {"reception", &reception::registriraj},
    {"razmjena", &razmjena::registriraj},
};

// The data module of the run (the hooks read its current rows when called).
shell::TdmMain& podaci() {
    return *shell::dmMain;
}

// A boolean column of the user's settings row.
bool postavka(const char* polje) {
    ado::TADOQuery& q = podaci().qPostavke;
    if (!q.Active() || q.IsEmpty())
        return false;
    ado::TField* f = q.FindField(polje);
    return f && !f->IsNull() && f->AsBoolean();
}

} // namespace

std::span<const framework::Modul> moduli() {
    return kModuli;
}

namespace {

// The cash invoice form: the clerk the opening command identified, and the receipt's fiscalization.
void postaviGotovinskeRacune(shell::TfrmMain& glavni) {
    sales::dokumenti::GotovinskiServisi& g = sales::dokumenti::gotovinskiServisi();
    g.IdentificiraniDjelatnik = [] { return shell::radnoMjesto().DefaultFakturiraDjelatnikID; };
    g.KontekstOtvaranja = [] {
        const shell::StanjeRadnogMjesta& r = shell::radnoMjesto();
        return shell::vrpca::GotovinskiKontekst{r.DefaultGOTPoslovnaJedinicaID,
                                                r.DefaultGOTDokumentFakturiranjaID,
                                                r.DefaultFakturiraDjelatnikID};
    };
    g.PostaviDjelatnika = [](const QString& id) { shell::radnoMjesto().DefaultFakturiraDjelatnikID = id; };
    g.Obavijest = [&glavni] { glavni.ShowGotovinskiRacuniMessage(); };
    // The unit's certificate first; a unit whose certificate cannot be loaded is not fiscalized.
    g.FiskalizirajRacun = [](const QString& poslovnaJedinicaID, const QString& zaglavljeID) {
        return funkcije::UcitajFiskalniCertifikatPJ(podaci().connMain, poslovnaJedinicaID,
                                                    *shell::FiskalniObjekt) &&
               funkcije::FiskalizirajRacun(podaci().connMain, *shell::FiskalniObjekt,
                                           QStringLiteral("Fakturiranje"), zaglavljeID, false, false);
    };
    g.FiskalizirajNagradu = [](const QString& poslovnaJedinicaID, const QString& zaglavljeID) {
        return funkcije::UcitajFiskalniCertifikatPJ(podaci().connMain, poslovnaJedinicaID,
                                                    *shell::FiskalniObjekt) &&
               funkcije::FiskalizirajNagradu(podaci().connMain, *shell::FiskalniObjekt,
                                             QStringLiteral("Fakturiranje"), zaglavljeID, false, false);
    };
    g.FiskalniTestniNacin = [] { return shell::FiskalniObjekt && shell::FiskalniObjekt->TESTmod(); };
    g.DohvatiRadnoVrijeme = [](const fiskalmodul::radnovrijeme::TDohvatAktivnihRadnihVremenaPPZahtjev& z) {
        return fiskalmodul::radnovrijeme::DohvatiRadnoVrijemePoslovnogProstora(shell::FiskalniObjekt, z);
    };
}

// The till's hooks that join it to other modules (the till's own ones are set by its entry point).
void postaviProdaju(QWidget& glavni) {
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    // An on-document receipt of an e-invoice kind: its invoice sent from the sales documents.
    u.PosaljiERacunDokumenta = [](const QString& id, const QString& pj, const QString& naziv) {
        sales::dokumenti::PosaljiERacunRacunaBlagajne(id, pj, naziv);
    };
    // The backup after a till's or a sales register's closing, on the closing's folders.
    pos::zakljucak::uslugeZakljucka().PokreniBackupPoZakljuckuBlagajne = [&glavni] {
        admin::PokreniBackupPoZakljuckuBlagajne(&glavni, podaci().connMain, true, true);
    };
    reports::uslugeAnaliza().PokreniBackupPoZakljuckuBlagajne = [&glavni] {
        admin::PokreniBackupPoZakljuckuBlagajne(&glavni, podaci().connMain, true, true);
    };
    u.NaknadnaFiskalizacija = [](const QString& pj, const QString& blagajna, bool bezProvjerePrava) {
        fiskalmodul::PokreniNaknadnuFiskalizaciju(bezProvjerePrava, true, pj, QStringLiteral("POS blagajna"),
                                                  {}, blagajna);
    };
    u.PreuzmiFisKatalog = [](QWidget* owner, const QDate& od, const QDate& doDatuma) {
        masterdata::PreuzmiFisKatalog(owner, podaci().connMain, od, doDatuma, nullptr,
                                      pos::prodaja::uslugeProdaje().PrikaziFisZahtjevOdgovor);
    };
    // The notifications of the till go out through the fiscal module's table and web service.
    u.ObavijestiNaCekanju = [] {
        return shell::radnoMjesto().InitWelmoWebServiceFlag &&
               fiskalmodul::PostojiTablicaObavijesti(podaci().connMain);
    };
    u.SpremiObavijest = [](const QString& radnaOrganizacijaID, const QString& naslov) {
        fiskalmodul::DodajObavijest(podaci().connMain, radnaOrganizacijaID, naslov);
    };
    u.PosaljiObavijesti = [] {
        return fiskalmodul::ProvjeriVezuWebAPI() && fiskalmodul::PosaljiObavijesti(podaci().connMain);
    };
    // The tip of an issued till receipt, printed with the receipt as the till prints it.
    u.OtvoriNagradu = &sales::dokumenti::OtvoriNagraduBlagajne;
    // The service's answer is kept for the "Radno vrijeme" dialog that may follow it.
    u.DohvatiRadnoVrijeme = &sales::dokumenti::DohvatiRadnoVrijemeBlagajne;
    u.PrikaziRadnoVrijeme = &sales::dokumenti::PrikaziRadnoVrijemeBlagajne;
    u.PregledStanja = [](QWidget* owner, const QString& ro, const QString& roba, int godina) {
        sales::cjenik::PrikaziPregledStanja(owner, podaci().connMain, ro, roba, godina);
    };
}

// "Zaštita podataka" of the sales, POS and reception tabs: the shell's question over the
// till-closing folders, then the administration module's backup.
void postaviZastituPodataka(QWidget& glavni) {
    framework::FormRegistry::instance().registerRoutine(
        "ZastitaPodataka", [&glavni](const framework::RoutineCall& poziv) {
            struct Okolina : shell::vrpca::IZastitaPodataka {
                QWidget& glavni;
                admin::LokacijeZakljucka l;
                Okolina(QWidget& g)
                    : glavni(g), l(admin::ProcitajLokacijeZakljucka(shell::dmMain->connMain)) {}
                QString lokacija1() override { return l.lokacija1; }
                QString lokacija2() override { return l.lokacija2; }
                void PokreniBackupPoZakljuckuBlagajne() override {
                    admin::PokreniBackupPoZakljuckuBlagajne(&glavni, shell::dmMain->connMain, true, true);
                }
            } okolina(glavni);
            shell::vrpca::zastitaPodataka(okolina, poziv.Modul);
        });
}

// "Dravik udaljena korisnička podrška": the shell's routine over the program folder, the update
// window of the administration module in its tool mode and the system's processes.
void postaviUdaljenuPodrsku(QWidget& glavni) {
    framework::FormRegistry::instance().registerRoutine(
        shell::vrpca::rutine::PomocTeamViewer, [&glavni](const framework::RoutineCall&) {
            struct Okolina : shell::vrpca::IUdaljenaPodrska {
                QWidget& glavni;
                explicit Okolina(QWidget& g) : glavni(g) {}
                QString PutanjaPrograma() override { return QCoreApplication::applicationDirPath() + "/"; }
                bool mapaPostoji(const QString& mapa) override { return QFileInfo(mapa).isDir(); }
                QDateTime vrijemeDatoteke(const QString& datoteka) override {
                    const QFileInfo f(datoteka);
                    return f.exists() ? f.lastModified() : QDateTime();
                }
                void preuzmiPodrsku() override {
                    admin::TfrmPreuzimanjeNoveVerzije f(&glavni, shell::dmMain->connMain,
                                                        admin::MjestaNadogradnje::izPostavki(), true);
                    framework::ShowModal(f);
                }
                bool UgasiProces(const QString& ime) override { return funkcije::UgasiProces(ime); }
                void UgasiProces2(const QString& ime) override { funkcije::UgasiProces2(ime); }
                void pokreni(const QString& datoteka) override { QProcess::startDetached(datoteka, {}); }
            } okolina(glavni);
            shell::vrpca::udaljenaPodrska(okolina);
        });
}

} // namespace

Sesija::Sesija(const QStringList& argumenti, bool pokreniSlijed) {
    shell::setCommandLine(shell::CommandLine(argumenti));
    shell::PostaviIkonuPrograma();
    // Dates, numbers and month names of Qt's own controls (date edits, spin boxes) in Croatian.
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    shell::UcitajPrijevodQta();
    dm_ = std::make_unique<shell::TdmMain>();
    shell::ZapisiDogadaj(
        QStringLiteral("POKRETANJE"),
        QStringLiteral("KW-ERP WELMO %1 je pokrenut").arg(QCoreApplication::applicationVersion()));
    main_ = std::make_unique<shell::TfrmMain>(pokreniSlijed);
    postaviOkvir();
    // Receipt printers on the network, named in the settings file beside the system's queues.
    shell::UcitajRawPrintere(shell::putanjaPostavki());
    // The ribbon looks at its actions once, after every module has registered its screens.
    registar().registerTogether([this] {
        postaviIzvjestaje();
        postaviDokumente();
        postaviFiskal();
        postaviGotovinskeRacune(*main_);
        postaviProdaju(*main_);
        for (const framework::Modul& m : kModuli)
            m.registriraj(registar());
        postaviZastituPodataka(*main_);
        postaviUdaljenuPodrsku(*main_);
    });
    admin::postaviPonovnoPokretanje([] { shell::PonovoPokreniProgram(); });
    admin::stanjeRadnogMjesta() = [] {
        const shell::StanjeRadnogMjesta& r = shell::radnoMjesto();
        admin::StanjeRadnogMjesta s;
        s.racuni = {r.IndexPosPrintera, r.NazivPosPrintera, r.OznakaPosPrintera};
        s.kuhinja = {r.IndexPosPrinteraKuhinje, r.NazivPosPrinteraKuhinje, r.OznakaPosPrinteraKuhinje};
        s.sank = {r.IndexPosPrinteraSanka, r.NazivPosPrinteraSanka, r.OznakaPosPrinteraSanka};
        s.a4 = {r.IndexA4Printera, r.NazivA4Printera, r.OznakaA4Printera};
        s.oznakaBlagajne = r.DefaultPOSBlagajna;
        s.poslovnaJedinicaBlagajneID = r.DefaultPOSPoslovnaJedinicaID;
        s.gotovinskaPoslovnaJedinicaID = r.DefaultGOTPoslovnaJedinicaID;
        s.gotovinskiDokumentID = r.DefaultGOTDokumentFakturiranjaID;
        s.djelatnikID = r.DefaultFakturiraDjelatnikID;
        s.dostava = r.DefaultDostava;
        s.kontrolaOdlaskaUMinus = r.KontrolaOdlaskaUMinus;
        return s;
    };
    main_->PostaviBackupPriIzlasku(
        [main = main_.get()] { admin::NapraviBackupPriIzlasku(main, shell::dmMain->connMain); });
    QObject::connect(main_.get(), &shell::TfrmMain::prijavaZavrsena, main_.get(),
                     [this] { osvjeziPrijavu(); });
}

Sesija::~Sesija() {
    // The waiters' server's threads end before the windows and connections they use.
    pos::konobari::UgasiPOSHttpServer();
    main_.reset();
    if (shell::FiskalniObjekt) // the main window frees it when it ran the start-up
        fiskal::TKWF::Zatvori(shell::FiskalniObjekt);
    dm_.reset();
}

fiskal::TKWF& Sesija::kwf() {
    return *shell::FiskalniObjekt;
}

framework::FormRegistry& Sesija::registar() {
    return framework::FormRegistry::instance();
}

int Sesija::izvrsi() {
    main_->showMaximized();
    return shell::ProgramSeZavrsava() ? 0 : QApplication::exec();
}

void Sesija::postaviOkvir() {
    framework::ShellHooks& h = framework::shellHooks();
    shell::TfrmMain* main = main_.get();
    h.ProvjeriPravoModula = [](const QString& modul, const QString& pravo, bool poruka) {
        return shell::ProvjeriPravoModula(modul, pravo, poruka);
    };
    h.UpisiAktivnost = [](const QString& ro, const QString& modul, const QString& forma,
                          const QString& akcija, const QString& podatak) {
        shell::UpisiAktivnost(ro, modul, forma, akcija, podatak);
    };
    h.NazivRadneOrganizacije = [] { return podaci().subjektText("Naziv"); };
    h.OpcePostavkeSpremljene = [main] { main->OsvjeziOpcePostavke(); };
    h.PostavkeModulaSpremljene = [main](const QString& tablica) {
        shell::ProcitajPostavkeModula(tablica);
        main->pcRibbonChange();
    };
    h.PrinterSpremljen = [main](bool a4, int oznaka, const QString& naziv) {
        main->PrinterSpremljen(a4, oznaka, naziv);
    };
    h.OtvoreneForme = [main] { return main->otvoreneForme(); };
    h.PodatkovniModul = dm_.get();
    h.connMain = &dm_->connMain;
    h.EnterKaoTab = [] { return postavka("EnterKaoTab"); };
    h.StandardniLookupEditGrida = [] { return postavka("StandardniLookupEditGrida"); };
    h.VelicinaFonta = [] { return shell::VelicinaSlova; };
    h.SkalaEkrana = [] { return shell::PostotakPrikaza; };
    h.VelicinaGlavnogProzora = [main] { return main->size(); };
    h.PrikaziTouchKeyBoard = [main] { return main->radnoMjesto().PrikaziTouchKeyBoard; };
    h.PostaviTipkovnicuNaEkranu = [main](QWidget* dijalog, const QString& mjesto) {
        main->PostaviTipkovnicuNaEkranu(dijalog, mjesto);
    };
    framework::TipkovniceHooks& tk = framework::tipkovnice();
    tk.PrikaziTipkovnicuQWERTZ = [main](QPoint polozaj, double zoom) {
        main->PrikaziTipkovnicuQWERTZ(polozaj, zoom);
    };
    tk.SakrijTipkovnicuQWERTZ = [main] { main->SakrijTipkovnicuQWERTZ(); };
    tk.VelicinaNumerickeTipkovnice = [main] { return main->VelicinaNumerickeTipkovnice(); };
    tk.SakrijNumerickuTipkovnicu = [main] { main->SakrijNumerickuTipkovnicu(); };
    h.GlavniProzor = [main]() -> QWidget* { return main; };
    h.FormaAktivirana = [main](QWidget* forma) { main->formaAktivirana(forma); };
    h.FormaZatvorena = [main](QWidget* forma) { main->ukloniKarticeForme(forma); };
    h.PrebaciProzor = [main](int smjer) { main->prebaciProzor(smjer); };
    h.NaslovPromijenjen = [main](QWidget* forma) { main->naslovPromijenjen(forma); };
    // Dodaj in the goods and partner lookups opens the registry module's window.
    framework::TfrmLookup::OtvoriRegistar = [](const QString& lookupModul, QWidget* owner) {
        const QString forma = QStringLiteral("Tfrm") + lookupModul;
        QWidget* w = framework::FormRegistry::instance().create(forma, owner, {});
        if (!w)
            throw std::runtime_error("registar " + forma.toStdString() + " nije ugrađen u program");
        if (auto* dlg = qobject_cast<QDialog*>(w)) {
            framework::ShowModal(*dlg);
            delete dlg;
        } else {
            shell::OtvoriMDIFormu(w);
        }
    };
}

void Sesija::postaviIzvjestaje() {
    framework::izvjestaj::installReportHooks(); // the registry print (Pregled) and F1 help
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = shell::PutanjaPrograma();
    env.connection = &dm_->connMain;
    env.mainWindow = main_.get();
    env.currentEntityId = [] { return podaci().subjektText("ID"); };
    env.openMdiForm = [](QWidget* forma) { shell::OtvoriMDIFormu(forma); };
    env.logEmailSent = [](const QString& primatelji, const QString& poruka, const QString& privitak) {
        shell::EvidentirajSlanjeEmaila(primatelji, poruka, privitak);
    };
    env.unscramble = shell::otkrijLozinkuIzPostavki; // the scrambled UTF-8 bytes back to text
    env.openFile = [](const QString& datoteka) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(datoteka));
    };
    env.openUrl = [](const QString& adresa) {
        return QDesktopServices::openUrl(QUrl(adresa, QUrl::StrictMode));
    };
    env.documentFolder =
        QDir(shell::MapaPodataka(shell::putanjaPostavki())).filePath(QStringLiteral("PDF")) + '/';
    env.dataFolder = QDir(shell::MapaPodataka(shell::putanjaPostavki())).absolutePath() + '/';
    // Files the user hands on (the e-filing XML, saved e-invoices) go to the data folder, not
    // beside the program.
    env.filingFolder =
        QDir(shell::MapaPodataka(shell::putanjaPostavki())).filePath(QStringLiteral("XML")) + '/';
    // The margins (kept in millimetres, handed to the viewer in inches) and the footer of the
    // configured receipt printer ("POS": POSPrinteri) or A4 printer ("A4": POSPrinteriA4).
    env.marginaPrintera = [](const QString& vrsta, const QString& margina, int oznaka) {
        return funkcije::DohvatiMarginuPOSPrintera(podaci().connMain, vrsta, margina, oznaka);
    };
    env.ponistiFooterPrintera = [](const QString& vrsta, int oznaka) {
        return funkcije::DajPonistiFooterPrintera(podaci().connMain, vrsta, oznaka);
    };
    env.debugLog = [](const QString& tekst) { shell::FiskalniObjekt->LogAdd(tekst); };
    // One printer list for every choice and print by index: the receipt printers on the network
    // named in the settings, then the system's queues; files go out raw to either.
    env.popisPrintera = shell::NaziviPrintera;
    env.ispisiDatotekuNaPrinter = [](const QString& datoteka, int indeks) {
        shell::IspisiDatotekuNaPrinter(datoteka, indeks);
    };
}

void Sesija::postaviDokumente() {
    framework::DokumentServisi& s = framework::dokumentServisi();
    s.PravoKorisnika = [](const QString& kolona) { return shell::TekstPolja(podaci().qPrava, kolona); };
    s.PodatakRadneOrganizacije = [](const QString& kolona) {
        return shell::TekstPolja(podaci().qRadneOrganizacije, kolona);
    };
    s.Korisnik = [] { return shell::GlobalniParametri ? shell::GlobalniParametri->User : QString(); };
    // The dialogs over a document are the sales module's; it registers them by name.
    s.OtvoriDijalog = [](framework::TfrmInheritZaglavljaStavke& forma, const QString& dijalog, double iznos) {
        return framework::FormRegistry::instance().runDocumentDialog(dijalog, forma, iznos);
    };
    s.NeProvjeravajRobnoUpdate = shell::commandLine().contains("/NeProvjeravajRobnoUpdate");
    // The advance payments already invoiced on a document, as the storno of an advance counts them.
    s.DohvatiIznosPredujmova = [](const QString& id) {
        return funkcije::DohvatiIznosPredujmova(podaci().connMain, id);
    };
}

void Sesija::postaviFiskal() {
    kwf().OIBRadneOrganizacije = [] { return podaci().subjektText("PorezniBroj"); };
    // The fiscal module sends receipts and tips through the request builders of the shared
    // functions, on the program's connection and fiscal object.
    fiskalmodul::FiskalneUsluge& u = fiskalmodul::fiskalneUsluge();
    u.FiskalizirajRacun = [](const QString& prefiks, const QString& id, bool ignorirajGreske, bool preskoci) {
        return funkcije::FiskalizirajRacun(podaci().connMain, *shell::FiskalniObjekt, prefiks, id,
                                           ignorirajGreske, preskoci);
    };
    u.FiskalizirajNagradu = [](const QString& prefiks, const QString& id) {
        return funkcije::FiskalizirajNagradu(podaci().connMain, *shell::FiskalniObjekt, prefiks, id, true,
                                             false);
    };
    // The shared document preview prints the body with the sales print (HTML, its other
    // options at their defaults) and takes the partner's address the print found.
    funkcije::pregledDokumentaUsluge().IspisiDokumentFakturiranja =
        [](const QString& id, const QString& naziv, int primjeraka, const QString& valuta) {
            sales::ispis::OsvjeziOkruzenjeIspisa();
            sales::ispis::IspisiDokumentFakturiranja(id, naziv, primjeraka, false, false, false, false, 1,
                                                     valuta, false, QStringLiteral("HTML"), 0, 1);
            return sales::ispis::emailZadano().Email;
        };
    // A reprint of a till receipt writes it with the till document print: one copy, paper cut
    // for the text, quantities only where the kind says so and the receipt is not fiscalized.
    funkcije::ponovniIspisRacunaUsluge().IspisiPOSRacun = [](const QString& id, const QString& naziv,
                                                             const QString& format, const QString& valuta,
                                                             bool slike, bool ladica) {
        pos::ispis::ParametriIspisaPOSRacuna p;
        p.Format = format;
        p.RezanjePapira = format == QLatin1String("TXT");
        p.Valuta = valuta;
        p.posZaglavljeID = id;
        p.NazivDokumenta = naziv;
        p.BezIznosa = pos::ispis::BezIznosaZaPonovniIspis(podaci().connMain, id);
        p.IspisSlika = slike;
        p.OtvoriLadicu = ladica;
        pos::ispis::IspisiPOSRacun(podaci().connMain, p);
    };
    // The upload of e-invoice payments reports through the e-invoice module's client of the
    // Dravik service, for the current entity and the program's database.
    fiskalmodul::eRacunUsluge().OznaciPlaceneERacuneKodPosrednika =
        [](const QVector<fiskalmodul::PlaceniERacun>& racuni, const QString&) {
            QList<einvoice::posrednici::PlaceniERacunPosrednika> l;
            for (const fiskalmodul::PlaceniERacun& r : racuni)
                l.append({r.eRacunDravikElectronicId, r.BrojRacuna, r.Otvoren, r.Knjizen});
            return einvoice::posrednici::OznaciPlaceneERacuneKodPosrednika(
                l, podaci().connMain.Params().Database);
        };
    // The registers of e-invoices report the ledger state of their book through the fiscal
    // module's upload and filter by the conversations the notification socket knows.
    einvoice::registri::uslugeRegistara().OsvjeziPlacanjaERacuna = [](const QString& prefiks,
                                                                      const QString& knjiga) {
        return fiskalmodul::OsvjeziPlacanjaERacuna(
            podaci().connMain, einvoice::posrednici::radnaOrganizacijaPosrednika(), prefiks, knjiga, false);
    };
    einvoice::registri::uslugeRegistara().KnjiziPrimkeIzERacuna = [](QWidget* owner, const QString& ro,
                                                                     const QStringList& ids) {
        goods::nabava::TfrmFakturiranjeUvozERacuniKnjizenje d(owner, podaci().connMain, ro, ids);
        framework::ShowModal(d);
    };
    einvoice::registri::uslugeRegistara().OtvoriChat = [](const QString& knjiga, const QString& broj,
                                                          const QString& id) {
        net::mrezneUsluge().GlobalniERacuniChatManager.OtvoriChat(knjiga, broj, id);
    };
    einvoice::registri::uslugeRegistara().OtvoreneKomunikacije = [](const QString& oib,
                                                                    const QString& knjiga) {
        const auto& socket = net::mrezneUsluge().GlobalniERacuniSocketIO;
        return socket ? socket->GetERacuni(oib, knjiga) : QStringList();
    };
    // The storno of an advance invoice made before an e-invoice is sent carries the sales
    // module's payment description.
    einvoice::razmjena::uslugeSlanjaERacuna().OpisiPlacanjePoDokumentima = [](const QString& id,
                                                                              bool storno) {
        return sales::dokumenti::OpisiPlacanjePoDokumentima(podaci().connMain, id, storno);
    };
    // The sending dialog mentions the partner's advance invoices.
    einvoice::razmjena::uslugeSlanjaERacuna().UkupniPredujam = [](const QString& ro, const QString& partner) {
        return fiskalmodul::DohvatiUkupniPredujam(podaci().connMain, ro, partner);
    };
    // The sales overview's "Slanje eRačuna" sends each picked document through the e-invoice road.
    sales::pregled::uslugeERacunaUvida().NazivPosrednika = [] {
        return einvoice::posrednici::DohvatiNazivPosrednika();
    };
    sales::pregled::uslugeERacunaUvida().NapraviIPosaljiERacun =
        [](const sales::pregled::ZahtjevERacunaUvida& z) {
            einvoice::razmjena::UlazSlanjaERacuna u;
            u.norma = z.nacin.norma;
            u.validacija = z.nacin.validacija;
            u.nazivVrsteDokumenta = z.nazivVrsteDokumenta;
            u.grupiraniIspis = z.grupiraniIspis;
            u.pdfKopija = z.pdfPrilog;
            u.slanje = z.slanje;
            u.zaglavlje = z.zaglavlje;
            return einvoice::razmjena::NapraviIPosaljiERacun(u);
        };
    // The partners register's "<< Poslovne jedinice " asks ePoslovanje for the partner's units.
    masterdata::uslugePartnera().PoslovneJediniceERacuna = [](const QString& oib) {
        return einvoice::razmjena::DohvatiPoslovneJedinicePartnera(
            einvoice::razmjena::postavkeEPoslovanja().root, oib);
    };
    // The batch print's "Formiranje xml datoteke za e-Računi" opens the e-invoice batch export
    // on the print's selection.
    sales::ispis::uslugeIspisaDokumenata().OtvoriIzvozERacuna = [](const sales::ispis::OdabirZaERacune& o) {
        einvoice::razmjena::OdabirIzvozaERacuna e;
        e.odDatuma = o.OdDatuma;
        e.doDatuma = o.DoDatuma;
        e.odBroja = o.OdBroja;
        e.doBroja = o.DoBroja;
        e.poslovnaJedinicaID = o.PoslovnaJedinicaID;
        e.dokumentFakturiranjaID = o.DokumentID;
        einvoice::razmjena::OtvoriFakturiranjeERacuni(QStringLiteral("Fakturiranje knjizenje"), e);
    };
    // The waiters' server stores card transactions, checks the posting date and tips receipts
    // through the ordering back end (receipts it issues through the payment dialog's classes).
    pos::konobari::UslugeKonobara& konobari = pos::konobari::uslugeKonobara();
    konobari.UpisiKarticnuTransakcijuPOS = [](const QByteArray& tijelo) {
        return fiskalmodul::NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(&tijelo);
    };
    konobari.ProvjeriDatumPozicijeZaNarudzbe = [](int pozicija) {
        return fiskalmodul::NarudzbeBackend::instance().ProvjeriDatumPozicijeZaNarudzbe(pozicija);
    };
    konobari.UpisiNagraduDjelatniku = [](const QString& racun, const QString& iznos, const QString& vrsta) {
        return fiskalmodul::NarudzbeBackend::instance().UpisiNagraduDjelatniku(racun, iznos, vrsta);
    };
    konobari.ZatvoriOtvoreneDijaloge = [] {
        fiskalmodul::NarudzbeBackend::instance().ZatvoriOtvoreneDijaloge();
    };
}

void Sesija::osvjeziPrijavu() {
    // The session's printers are chosen once, after the first sign-in.
    if (!printeriOdabrani_) {
        printeriOdabrani_ = true;
        pos::postavke::PostaviPrintereSesije(dm_->connMain, shell::commandLine(), *main_);
    }
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.userName = shell::GlobalniParametri ? shell::GlobalniParametri->User : QString();
    env.userId = podaci().qUsers.Active() && !podaci().qUsers.IsEmpty()
                     ? podaci().qUsers.FieldByName("uid").AsInteger()
                     : 0;
    const shell::StanjeRadnogMjesta& r = main_->radnoMjesto();
    env.defaultBrowserZoom = r.DefaultBrowserZoom;
    env.ispisNaPosKaoHTML = r.IspisNaPosKaoHTML;
    env.oznakaPosPrintera = r.OznakaPosPrintera;
    env.indexPosPrintera = r.IndexPosPrintera;
    env.oznakaA4Printera = r.OznakaA4Printera;
    env.indexA4Printera = r.IndexA4Printera;
    env.debugMode = kwf().DebugMode();
}

} // namespace welmo
