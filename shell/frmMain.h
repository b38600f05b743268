#pragma once

#include "framework/RibbonHost.h"
#include "platform/rtl/Hook.h"
#include "shell/RadnoMjesto.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QTabWidget;
class QTimer;
class QToolButton;

namespace shell::vrpca {
class Ribbon;
}

namespace shell {

class TTouchKeyboard;

// Globals of the main window's unit.
extern bool WebServisAktivan;    // the product web service is used in this run
extern int VelicinaSlova;        // base font size of the program
extern int PostotakPrikaza;      // display scale in percent, 0 = none
extern bool MaleIkone;           // the ribbon shows small icons
extern bool TipkovnicaPrikazana; // the QWERTZ on-screen keyboard is on screen

// The program's main window: the ribbon of 21 tabs, the title bar of the window in front,
// the MDI area, the tab set of open windows and the status bar. Its first show runs the
// start-up sequence; it keeps the workstation's state for the run (radnoMjesto()).
class TfrmMain : public QMainWindow, public framework::IRibbonHost, public RadnoMjesto {
    Q_OBJECT
public:
    // With pokreniSlijed the first show runs the start-up sequence (the program does; tests
    // that only need the frame pass false).
    explicit TfrmMain(bool pokreniSlijed = true, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Components.
    QWidget* pnlRibbon = nullptr;
    QTabWidget* pcRibbon = nullptr;
    QFrame* pnlTitleBar = nullptr;
    QLabel* lblTitle = nullptr;
    QWidget* ammbMinMaxClose = nullptr; // the window buttons of the child window in front
    QMdiArea* mdiArea = nullptr;
    QTabBar* tsMain = nullptr;
    QLabel* sbPanel[6] = {};
    QToolButton* btnVelicinaIkona = nullptr;
    QToolButton* Button2 = nullptr; // the thin icon-size button on the Program tab
    QToolButton* btnSlovaPovecaj = nullptr;
    QToolButton* btnSlovaSmanji = nullptr;
    QToolButton* btnVirtualnaTipkovnica = nullptr;
    QToolButton* btnKalkulatorPovrataNovca = nullptr;
    QWidget* pnlSocket = nullptr;
    QLabel* imgERacuniSocket = nullptr;
    QLabel* imgAdminSocket = nullptr;
    QAction* actTouchScreen = nullptr;
    QTimer* tmrVrijeme = nullptr;
    QTimer* timerWebApiImportNaWeb = nullptr;
    QTimer* timerWebApiExportSaWeba = nullptr;
    QTimer* timerApiWelmoWebConnection = nullptr;
    shell::vrpca::Ribbon* ribbonTabs() const { return ribbon_.get(); }

    // The workstation's state for the run (printers, till defaults, clerk, touch mode).
    StanjeRadnogMjesta& radnoMjesto() override { return radnoMjesto_; }
    const StanjeRadnogMjesta& radnoMjesto() const { return radnoMjesto_; }
    // The rest of the run's state of the window.
    bool PrikazLogPolja = false;
    bool IskljuciPrikazIzuzetaka = false;
    bool NeProvjeravajRobnoUpdate = false;
    int QRKodSirinaA4 = 0;
    int QRKodSirinaPOS = 0;
    QString DUCPath;
    int NumPadX = 0;
    int NumPadY = 0;
    bool loginKeyboard = false;
    double loginKeyboardZoom = 1.0;
    bool WebApi_ini_Aktivan = false;
    bool WebApiAutoImportRobeUkljucen = false;
    bool WebApiAutoExportNarudzbeUkljucen = false;
    QObject* ERacuniSocket = nullptr;
    QObject* AdministracijaSocket = nullptr;

    // Start-up (the sequence runs at the first show).
    void FormShow();
    // True when the sequence reached its end with a logged-in user and a business entity.
    bool prijavljen() const { return prijavljen_; }
    // What the start-up sequence skipped because its service is not part of this build.
    const QStringList& preskoceniKoraci() const;

    void PostaviDimenzijeProzora();
    // The user's background picture (SlikaUPozadini of qPostavke) behind the MDI children.
    void UcitajPozadinu();
    void PostaviVelicinuSlova();
    void PostaviCaption();
    // The settings file's web API switch and the web-shop timers of the current entity.
    void UcitajWebApiParametre();
    // The general settings saved a moment ago: read again into the session (the shared
    // settings query, the QR code widths, the fiscalization service's settings).
    void OsvjeziOpcePostavke();
    void ucitajSirineQRKoda();
    // A printer row saved a moment ago: when the session prints on that number it takes the
    // new name and its place in the printer list; a POS printer that is not installed here is
    // chosen at once.
    void PrinterSpremljen(bool a4, int oznaka, const QString& nazivPrintera);

    // Run time.
    void pcRibbonChange();
    void tsMainChange();
    void sbMainDblClick();
    void ShowRacuniMessage();
    void ShowGotovinskiRacuniMessage();

    // Display settings.
    bool podesiAlatnuTraku(QWidget* traka, const QString& nacin);
    void PovecajIkone();
    void SmanjiIkone();
    // Small (true) or large icons, whichever the ribbon does not show yet.
    void PostaviVelicinuIkona(bool male);
    void btnVelicinaIkonaClick();
    void btnSlovaPovecajClick();
    void btnSlovaSmanjiClick();
    void btnVirtualnaTipkovnicaClick();
    // The change calculator of the euro changeover, modal, with a bill of 0.
    void btnKalkulatorPovrataNovcaClick();
    void PrikazVirtualneTipkovnice();
    void keybQWERTZClose();
    void PodesiTouchScreen();
    // Places the numeric on-screen keyboard beside a dialog ("POSDijalog") or back at its
    // place of the sale screen; only while on-screen keyboards are in use.
    void PostaviTipkovnicuNaEkranu(QWidget* dijalog, const QString& mjesto);

    // Status bar panel text (0 "Korisnik:", 1 "Poslovni subjekt:", 2 and 3 the period).
    void postaviPanel(int panel, const QString& tekst);
    QString panel(int panel) const;

    // Registry hook: adds the window as a maximised MDI child with its tab.
    void registrirajFormu(QWidget* forma, const QString& tekstKartice);
    QWidget* formaKartice(int index) const;
    // The open MDI windows, in order; the title bar and tab of a window brought to the
    // front, closed, or retitled; Alt+F1 / Alt+F2 (smjer -1 / +1).
    QList<QWidget*> otvoreneForme() const;
    void formaAktivirana(QWidget* forma);
    void ukloniKarticeForme(QObject* forma);
    void naslovPromijenjen(QWidget* forma);
    void prebaciProzor(int smjer);

    // framework::IRibbonHost
    QWidget* ownerWidget() override { return this; }
    bool ProvjeriPravoModula(const QString& modul, const QString& operacija, bool prikaziPoruku) override;
    bool posebnoPravo(const QString& stupac) override;
    bool jeVlasnikBaze() override;
    bool AutorizirajKorisnika(const QString& filterKorisnika, const QString& filterPravaModula,
                              const QString& naslov, const QString& opis, bool samoVlasnikBaze) override;
    void OtvoriMDIFormu(QWidget* forma) override;
    void ZatvoriOtvoreneForme(const QString& prefiks, bool naKarticuProgram) override;

    // Closing asks "Želite izaći iz programa?" unless the start-up ended the program.
    bool zatvaranjeBezPitanja = false;
    // After the user confirmed the exit: the backup into the folders marked for it (the
    // administration module's run, set by the composition root).
    void PostaviBackupPriIzlasku(std::function<void()> backup) { BackupPriIzlasku = std::move(backup); }

    // The touch keyboards of the window, as the dialogs of the modules show and hide them.
    void PrikaziTipkovnicuQWERTZ(QPoint polozaj, double zoom);
    void SakrijTipkovnicuQWERTZ();
    QSize VelicinaNumerickeTipkovnice() const;
    void SakrijNumerickuTipkovnicu();

signals:
    // A user has logged in and chosen a business entity (start-up or after Odjavi se).
    void prijavaZavrsena();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    rtl::Hook<void()> BackupPriIzlasku{"TfrmMain::BackupPriIzlasku"};
    // The touch keyboards; the sign-in dialog places the typing one under itself.
    friend class TfrmPrijava;
    TTouchKeyboard* keybNumPad = nullptr;
    TTouchKeyboard* keybQWERTZ = nullptr;
    void izgradiProzor();
    void izgradiRibbon();
    void zavrsiProgram();
    void FormActivate();
    bool slijedPrijave();
    void odabranaForma(QMdiSubWindow* sub);

    struct Startup;
    StanjeRadnogMjesta radnoMjesto_;
    std::unique_ptr<shell::vrpca::Ribbon> ribbon_;
    bool pokreniSlijed_;
    bool slijedPokrenut_ = false;
    bool prijavljen_ = false;
    bool naknadnaPonudena_ = false; // subsequent fiscalization offered in this run
    int ukupnoNefiskaliziranihRacunaPOS = 0;
    int ukupnoNefiskaliziranihRacunaGOT = 0;
    int ukupnoNezakljucenihRacunaGOT = 0;
    int ukupnoUPripremiRacunaGOT = 0;
    int ukupnoNefiskaliziranihRacunaF2 = 0;
    int ukupnoNefiskaliziranihRacunaF2_5d = 0;
    QStringList preskoceni_;
};

// The main window of the run.
extern TfrmMain* frmMain;

// The main window's caption for a login: the program's name once, then the server (a host
// or a socket folder) and the database.
QString NaslovPrograma(const QString& server, const QString& baza);

// Asks the program to end (the event loop quits); the start-up sequence stops at once.
void ZavrsiProgram();
bool ProgramSeZavrsava();
// Ends the program as ZavrsiProgram does and asks the composition root to start it again
// with the same command line (after the initial data of a new database).
void PonovoPokreniProgram();
bool ProgramSePonovoPokrece();

} // namespace shell
