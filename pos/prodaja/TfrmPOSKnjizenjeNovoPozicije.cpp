// The touch sale screen's positions and serving courses, and its extra menu.
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "funkcije/JezikPredloska.h"
#include "pos/dijalozi/AzuriranjeStanjaZaliha.h"
#include "pos/prodaja/LadicaBlagajne.h"
#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"
#include "pos/prodaja/PozicijeProdaje.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/UslugeProdaje.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonPrint.h"

#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace pos::prodaja {

namespace {

// The extra menu's buttons, row by row: a command of the screen, or a window of another part
// of the program by its class (the button is off while that window is not in the program).
struct StavkaIzbornika {
    const char* ime;
    const char* natpis;
    // When set, this is what a click runs, even if forma is filled too; forma then just decides
    // whether the button is enabled. With forma null the button is enabled because naredba is set.
    void (TfrmPOSKnjizenjeNovo::*naredba)();
    const char* forma;
    // True closes the extra menu and hides the card panel before the command starts. False keeps
    // the menu open under it, as for the order check and the KEKS pay check.
    bool zatvaraIzbornik;
    const char* nacin = nullptr; // the window's mode word, when it has one
};

// A button's row and column here are its row and column in the grid. The empty entries pad the
// shorter rows and are recognised by their null ime. The click handlers keep references to these
// entries, so the table must outlive the screen, which its static storage ensures.
const StavkaIzbornika kDodatno[3][7] = {
    {{"mnuBtnIspisIzdanihRacuna", "Ispis izdanih računa (Alt+R)", &TfrmPOSKnjizenjeNovo::IspisIzdanihRacuna,
      "TfrmPOSIspisIzlaznihRacunaNovo", true},
     {"mnuBtnIspisNarudzbeniceKuhinjiISanku", "Ispis narudžbenice kuhinji i šanku (Alt+N)",
      &TfrmPOSKnjizenjeNovo::mnuBtnIspisNarudzbeniceKuhinjiISankuClick, nullptr, true},
     {"btnWelmoServiceProvjeraNarudzbi", "Provjera narudžbi", &TfrmPOSKnjizenjeNovo::imgNovaNarudzbaClick,
      nullptr, false},
     {"mnuBtnPromjenaNacinaPlacanja", "Promjena načina plaćanja", nullptr,
      "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", true},
     {"mnuBtnPromjenaPoslovnogPartnera", "Promjena poslovnog partnera", nullptr,
      "TfrmPOSPromjenaPoslovnogPartnera", true},
     {"mnuBtnStoniranjeIzdanogRacuna", "Storniranje izdanog računa", nullptr,
      "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", true, "SamoStorniraj"},
     {"mnuBtnNagrada", "Nagrada (napojnica)", &TfrmPOSKnjizenjeNovo::mnuBtnNagradaClick, nullptr, true}},
    {{"mnuBtnUnosPoslovnogPartneraZaR1R2racune", "Unos poslovnog partnera za R1/R2 račune",
      &TfrmPOSKnjizenjeNovo::mnuBtnUnosPoslovnogPartneraZaR1R2racuneClick, nullptr, true},
     {"mnuBtnUnosSerijskihBrojeva", "Unos serijskih brojeva (Ctrl+B)", nullptr, "TfrmPOSUnosSerijskihBrojeva",
      true},
     {"mnuBtnUnosAtributa", "Unos atributa (Ctrl+A)", &TfrmPOSKnjizenjeNovo::OtvoriUnosAtributaRobe, nullptr,
      true},
     {"mnuBtnRekapitulacijaSlijeda", "Rekapitulacija slijeda",
      &TfrmPOSKnjizenjeNovo::mnuBtnRekapitulacijaSlijedaClick, nullptr, true},
     {"btnKeksPayProvjeraPlacanja", "KEKS pay provjera plaćanja računa", nullptr,
      "TfrmPOSKeksPayProvjeraPlacanjaRacuna", false},
     {"btnRelapitulacijaRacuna", "Rekapitulacija računa", &TfrmPOSKnjizenjeNovo::btnRelapitulacijaRacunaClick,
      "TfrmPOSRekapitulacijaRacuna", true},
     {}},
    {{"mnuBtnProvjeriLimitNaDokumentZaKupca", "Provjeri limit na dokument za kupca", nullptr,
      "TfrmPOSProvjeraPoslovnogPartnera", true},
     {"mnuBtnAzurirajStanjeZaliha", "Ažuriraj stanje zaliha (Alt+S)",
      &TfrmPOSKnjizenjeNovo::AzurirajStanjeZaliha, "TfrmAzuriranjeStanjaZaliha", true},
     {"mnuBtnZakljuciRacunNaciniPlacanja", "Zaključi račun - načini plaćanja (F12)",
      &TfrmPOSKnjizenjeNovo::btnNacinPlacanja2Click, nullptr, true},
     {"mnuBtnRekapitulacijaPozicije", "Rekapitulacija pozicije",
      &TfrmPOSKnjizenjeNovo::mnuBtnRekapitulacijaPozicijeClick, nullptr, true},
     {"mnuBtnOtvoriLadicu", "Otvori ladicu (Alt+L)", &TfrmPOSKnjizenjeNovo::mnuBtnOtvoriLadicuClick, nullptr,
      true},
     {"btnIzradiRacunIzDokumenata", "Izradi račun iz dokumenata", nullptr, "TfrmPOSIzradiRacunIzDokumenata",
      true},
     {}},
};

// The menu panel of the till's reports: the report right is asked of the sales overview and the
// stock state, the module's access right of all three.
struct IzvjestajIzbornika {
    const char* ime;
    const char* natpis;
    const char* forma;
    bool pravoIzvjestaja;
    // Names the screen's member that izgradiIzbornik fills with the button it creates for this
    // entry.
    QPushButton* TfrmPOSKnjizenjeNovo::*gumb;
};

// The click handlers below pick their report by index 0, 1 or 2, so reordering these entries
// without changing the handlers would open the wrong report.
const IzvjestajIzbornika kIzbornik[] = {
    {"btnSaldozakljucakBlagajne", "Saldo / zaključak blagajne", "TfrmPOSIspisSaldoZakljucakBlagajne", false,
     &TfrmPOSKnjizenjeNovo::btnSaldozakljucakBlagajne},
    {"btnPregledProdaje", "Pregled / specifikacija prodaje", "TfrmFakturiranjeIspisPregledProdaje", true,
     &TfrmPOSKnjizenjeNovo::btnPregledProdaje},
    {"btnStanjeZaliha", "Stanje zaliha", "TfrmSkladisnoIspisStanjeZaliha", true,
     &TfrmPOSKnjizenjeNovo::btnStanjeZaliha},
};

const char kNemaTabliceZaglavlja[] =
    "Nije pronađena tablica zaglavlja. \r\nPonovo pokrenite POS - izdavanje računa. ";

} // namespace

// Builds the panel once and leaves it hidden; btnDodatnoClick places and shows it. Whether a
// button is enabled is decided here, so a window class registered later does not enable its
// button.
void TfrmPOSKnjizenjeNovo::izgradiDodatniIzbornik() {
    mnuPnlDodatno = new QFrame(this);
    mnuPnlDodatno->setObjectName(QStringLiteral("mnuPnlDodatno"));
    mnuPnlDodatno->setFrameShape(QFrame::StyledPanel);
    mnuPnlDodatno->setAutoFillBackground(true);
    auto* mreza = new QGridLayout(mnuPnlDodatno);
    mreza->setContentsMargins(2, 2, 2, 2);
    mreza->setSpacing(2);
    for (int red = 0; red < 3; ++red)
        for (int stupac = 0; stupac < 7; ++stupac) {
            const StavkaIzbornika& s = kDodatno[red][stupac];
            if (!s.ime)
                continue;
            auto* b = new QPushButton(QString::fromUtf8(s.natpis), mnuPnlDodatno);
            b->setObjectName(QString::fromLatin1(s.ime));
            b->setFixedSize(85, 85);
            // Without a focus policy a tap leaves the keyboard focus where it was on the sale
            // screen.
            b->setFocusPolicy(Qt::NoFocus);
            b->setStyleSheet(QStringLiteral("text-align: center;"));
            // Captions wrap on the square button.
            auto* natpis = new QLabel(b->text(), b);
            natpis->setWordWrap(true);
            natpis->setAlignment(Qt::AlignCenter);
            // The label covers nearly the whole button, so it must let presses through or the
            // button would not get its click.
            natpis->setAttribute(Qt::WA_TransparentForMouseEvents);
            natpis->setGeometry(2, 2, 81, 81);
            // The label has already copied the caption from the button. Clearing it here avoids
            // drawing the same text twice, once unwrapped.
            b->setText({});
            // A command that opens a window of another part is there when that window is.
            const bool dostupno =
                s.forma ? framework::FormRegistry::instance().hasForm(QString::fromLatin1(s.forma))
                        : s.naredba != nullptr;
            b->setEnabled(dostupno);
            if (!dostupno)
                b->setToolTip(QStringLiteral("Još nije dostupno u ovoj verziji programa."));
            mreza->addWidget(b, red, stupac);
            // The entry is captured by reference, which works because s refers to the static table
            // and not to a copy local to the loop.
            connect(b, &QPushButton::clicked, this, [this, &s] {
                framework::Guard([&] {
                    // The menu goes before the command runs, since a command may open a modal
                    // window and would otherwise leave the menu standing behind it until that
                    // window closes.
                    if (s.zatvaraIzbornik) {
                        ZatvoriDodatniIzbornik();
                        pnlIzborKartica->hide();
                    }
                    // The command has priority over the window class. An entry with both, such as
                    // the stock update, opens its window through its own method and not through
                    // OtvoriFormuIzbornika.
                    if (s.naredba)
                        (this->*s.naredba)();
                    else
                        OtvoriFormuIzbornika(QString::fromLatin1(s.forma), s.nacin);
                    PostaviFokus();
                });
            });
        }
    // The panel needs its final size while still hidden, because btnDodatnoClick computes the
    // position from its width and height before showing it.
    mnuPnlDodatno->adjustSize();
    mnuPnlDodatno->hide();
}

void TfrmPOSKnjizenjeNovo::izgradiIzbornik() {
    mnuPnlIzbornik = new QFrame(this);
    mnuPnlIzbornik->setObjectName(QStringLiteral("mnuPnlIzbornik"));
    mnuPnlIzbornik->setFrameShape(QFrame::StyledPanel);
    mnuPnlIzbornik->setAutoFillBackground(true);
    auto* stupac = new QVBoxLayout(mnuPnlIzbornik);
    stupac->setContentsMargins(2, 2, 2, 2);
    for (const IzvjestajIzbornika& i : kIzbornik) {
        auto* b = new QPushButton(QString::fromUtf8(i.natpis), mnuPnlIzbornik);
        b->setObjectName(QString::fromLatin1(i.ime));
        b->setMinimumHeight(48);
        b->setFocusPolicy(Qt::NoFocus);
        // Stores the button in the screen's own member through the table's member pointer. The
        // connects after the loop use those members, so they have to come after it.
        this->*i.gumb = b;
        stupac->addWidget(b);
    }
    connect(btnSaldozakljucakBlagajne, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnSaldozakljucakBlagajneClick(); }); });
    connect(btnPregledProdaje, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPregledProdajeClick(); }); });
    connect(btnStanjeZaliha, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnStanjeZalihaClick(); }); });
    mnuPnlIzbornik->adjustSize();
    mnuPnlIzbornik->hide();
}

// Works as a toggle: a second press hides the panel. Choosing a report hides it as well, in
// OtvoriIzvjestajIzbornika.
void TfrmPOSKnjizenjeNovo::btnIzbornikClick() {
    if (mnuPnlIzbornik->isVisible()) {
        mnuPnlIzbornik->hide();
        return;
    }
    // The panel is a child of the screen, so the button's corner is converted to screen widget
    // coordinates. With a button at x 900, y 700 and 100 wide, and a panel of 260 by 150, the
    // panel goes to x 740, y 550: right edges meet at 1000 and its bottom touches the button's
    // top.
    const QPoint gumb = btnIzbornik->mapTo(this, QPoint(0, 0));
    mnuPnlIzbornik->move(gumb.x() + btnIzbornik->width() - mnuPnlIzbornik->width(),
                         gumb.y() - mnuPnlIzbornik->height());
    // Lifts the panel above its sibling widgets, which could otherwise cover it.
    mnuPnlIzbornik->raise();
    mnuPnlIzbornik->show();
}

void TfrmPOSKnjizenjeNovo::btnSaldozakljucakBlagajneClick() {
    OtvoriIzvjestajIzbornika(QString::fromLatin1(kIzbornik[0].forma), kIzbornik[0].pravoIzvjestaja);
}

void TfrmPOSKnjizenjeNovo::btnPregledProdajeClick() {
    OtvoriIzvjestajIzbornika(QString::fromLatin1(kIzbornik[1].forma), kIzbornik[1].pravoIzvjestaja);
}

void TfrmPOSKnjizenjeNovo::btnStanjeZalihaClick() {
    OtvoriIzvjestajIzbornika(QString::fromLatin1(kIzbornik[2].forma), kIzbornik[2].pravoIzvjestaja);
}

// Passes up to two gates before the window is created: the report right, which another user's
// authorisation can replace, and then the module's access right, which is checked even after such
// an authorisation.
void TfrmPOSKnjizenjeNovo::OtvoriIzvjestajIzbornika(const QString& forma, bool pravoIzvjestaja) {
    mnuPnlIzbornik->hide();
    const QString modul = QStringLiteral("POS blagajna");
    // The conditions short-circuit: the authorisation is requested just when the report needs the
    // right and the current user lacks it. If it is not given, the method ends and no report
    // opens.
    if (pravoIzvjestaja && !framework::ProvjeriPravoModula(modul, QStringLiteral("Pregled"), false) &&
        !uslugeProdaje().AutorizirajKorisnika(
            {}, "Modul=" + rtl::QuotedStr(modul) + " AND Pristup=1",
            QString::fromUtf8("Autorizacija korisnika za pristup izvješćima"),
            QString::fromUtf8("Pravo pristupa izvješćima u POS blagajni")))
        return;
    if (!framework::ProvjeriPravoModula(modul, QStringLiteral("Pristup"), true))
        return;
    framework::FormArgs args;
    args.Modul = modul;
    // The reports are windows of the main window: the till's closing closes this screen (and
    // would take a window of its own along) while its report is still to be shown.
    QWidget* w = framework::FormRegistry::instance().create(forma, window(), args);
    if (!w) {
        framework::WarningBox(QStringLiteral("Još nije dostupno u ovoj verziji programa."));
        return;
    }
    // Reports may fill the screen, over the sale screen, which comes to the front after them.
    if (racun().PrikazNaCijeliEkran()) {
        // The flags are set before the window is shown, because changing them on a visible Qt
        // widget hides it.
        w->setWindowFlags(w->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        if (const QScreen* ekran = screen())
            w->setGeometry(ekran->geometry());
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
        // Both pointers are guarded because the modal call runs its own event loop, in which this
        // screen or the dialog may be destroyed. They turn null then, so the code after the call
        // can tell.
        const QPointer<TfrmPOSKnjizenjeNovo> zaslon(this);
        const QPointer<QDialog> dijalog(d);
        framework::ShowModal(*d);
        // If the dialog is already gone the guarded pointer is null, and deleting null does
        // nothing. This must precede the check of zaslon, so that the dialog is freed even when
        // the screen no longer exists.
        delete dijalog.data();
        // The closing of the till day has closed this screen.
        if (!zaslon)
            return;
        // A storno, a reissue or a payment change may have issued a receipt and moved the
        // position's receipt number on: the items, the title and the number follow the header.
        OsvjeziNakonPlacanja();
    } else {
        // A window that is not a dialog does not block, so there is no result to wait for and the
        // items are not refreshed here.
        w->show();
        w->raise();
    }
    raise();
}

// Opens a window as a child of this screen, unlike the reports, which belong to the main window. A
// dialog runs modally, is deleted here and is followed by a refresh of the receipt; another kind
// of window is just shown.
void TfrmPOSKnjizenjeNovo::OtvoriFormuIzbornika(const QString& forma, const char* nacin) {
    framework::FormArgs args;
    args.Modul = QStringLiteral("POS blagajna");
    // The mode word travels as a name with the value "1". The storno button sends SamoStorniraj =
    // 1, while the payment change button opens the same window class without a mode.
    if (nacin) {
        args.nazivNacina = QString::fromLatin1(nacin);
        args.vrijednostNacina = QStringLiteral("1");
    }
    QWidget* w = framework::FormRegistry::instance().create(forma, this, args);
    if (!w) {
        framework::WarningBox(QStringLiteral("Još nije dostupno u ovoj verziji programa."));
        return;
    }
    // The timers are paused after the window has been created, so the early return above leaves
    // them untouched. For a window that is not a dialog they resume as soon as it is shown.
    PodesiTimerPozicije(true);
    if (auto* d = qobject_cast<QDialog*>(w)) {
        framework::ShowModal(*d);
        delete d;
        // A storno, a reissue or a payment change may have issued a receipt and moved the
        // position's receipt number on: the items, the title and the number follow the header.
        OsvjeziNakonPlacanja();
    } else {
        w->show();
    }
    PodesiTimerPozicije(false);
}

void TfrmPOSKnjizenjeNovo::btnDodatnoClick() {
    if (!funkcije::TablicaPostoji(conn_, t_.Zaglavlja)) {
        framework::ErrorBox(QString::fromUtf8(kNemaTabliceZaglavlja));
        close();
        return;
    }
    UkloniAtributeRobe();
    pnlIzborKartica->hide();
    // Goods buttons that hold the focus are taken away and the classifier's highlight is cleared
    // before the menu is switched.
    if (dugmeRobeFokusirano) {
        UkloniDugmadRobe();
        PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
    }
    if (mnuPnlDodatno->isVisible()) {
        ZatvoriDodatniIzbornik();
    } else {
        PodesiTimerPozicije(true);
        // Right-aligned with the button, directly above it.
        const QPoint gumb = btnDodatno->mapTo(this, QPoint(0, 0));
        mnuPnlDodatno->move(gumb.x() + btnDodatno->width() - mnuPnlDodatno->width(),
                            gumb.y() - mnuPnlDodatno->height());
        mnuPnlDodatno->raise();
        mnuPnlDodatno->show();
    }
    PostaviFokus();
}

// The screen is disabled while the window is open, so taps on it cannot start another command. The
// focus is set first, because a disabled widget cannot take it.
void TfrmPOSKnjizenjeNovo::IspisIzdanihRacuna() {
    PostaviFokus();
    setEnabled(false);
    OtvoriFormuIzbornika(QStringLiteral("TfrmPOSIspisIzlaznihRacunaNovo"));
    setEnabled(true);
}

void TfrmPOSKnjizenjeNovo::btnRelapitulacijaRacunaClick() {
    PostaviFokus();
    setEnabled(false);
    OtvoriFormuIzbornika(QStringLiteral("TfrmPOSRekapitulacijaRacuna"));
    setEnabled(true);
}

void TfrmPOSKnjizenjeNovo::AzurirajStanjeZaliha() {
    // The rebuild of the till unit's stock (of the current line's goods when the position has
    // lines); after a run the goods and items are read again.
    const QString stavka = TekucaStavka();
    // The goods are read just when there is a current line; otherwise the empty ID makes the
    // update cover the whole till unit.
    const QString roba = stavka.isEmpty() ? QString() : qTempStavke->FieldByName("RobaID").AsString();
    PodesiTimerPozicije(true);
    const bool ok = dijalozi::AzurirajStanjeZalihaBlagajne(this, blagajna.PoslovnaJedinicaID, roba);
    PodesiTimerPozicije(false);
    if (!ok) {
        PostaviFokus();
        return;
    }
    // The goods are reloaded before the items. The line's ID was saved before the update, so the
    // same line can be made current again after the reload.
    ucitajPodatke();
    OsvjeziStavke(stavka);
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::IspisNarudzbeniceTipkom() {
    UkloniAtributeRobe();
    PosaljiNarudzbe(true);
}

void TfrmPOSKnjizenjeNovo::mnuBtnOtvoriLadicuClick() {
    PostaviFokus();
    OtvoriLadicuBlagajne(conn_, uslugeProdaje().DajPrintereRadnogMjesta());
}

void TfrmPOSKnjizenjeNovo::mnuBtnRekapitulacijaSlijedaClick() {
    IspisiRekapitulacijuSlijeda(pozicija);
}

// Unlocks the position number held in pozicija, so it has to run before that member changes. The
// flag is cleared in either case, which makes a second call leave the database alone.
void TfrmPOSKnjizenjeNovo::OtpustiPoziciju() {
    if (drziPoziciju_ && pozicija > 0 && !t_.Zaglavlja.isEmpty())
        funkcije::ZakljucajPoziciju(conn_, t_.Zaglavlja, pozicija, false);
    drziPoziciju_ = false;
}

bool TfrmPOSKnjizenjeNovo::OtvorenePozicije(int TrPozicija) {
    try {
        return PozicijeProdaje(conn_, t_).OtvorenaPozicija(TrPozicija);
    } catch (const std::exception&) {
        // A failed query gives the same answer as a position that is not open; a caller cannot
        // tell the two apart.
        return false;
    }
}

// Makes a position the current one: creates its header if missing, takes its lock, settles its
// clerk and reloads the screen. A failed header or a refused lock returns before pozicija changes.
// Choosing the current number again is valid and reloads it, as is done after a cancelled receipt.
void TfrmPOSKnjizenjeNovo::IzborPozicije(int novaPozicija) {
    if (novaPozicija <= 0)
        return;
    if (!funkcije::TablicaPostoji(conn_, t_.Zaglavlja)) {
        framework::ErrorBox(QString::fromUtf8(kNemaTabliceZaglavlja));
        // The closing is queued and not done at once, because callers such as
        // btnIzborPozicijeClick go on using the screen after this method returns.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    try {
        PozicijeProdaje p(conn_, t_);
        if (!p.OtvorenaPozicija(novaPozicija)) {
            // A new position: its header with the chosen clerk, the shift and the working day.
            QString djelatnik = izbrDjelatnikID.isEmpty() ? p_.DefaultFakturiraDjelatnikID : izbrDjelatnikID;
            // The signed-in clerk opens the position; with none signed in, the default one from
            // the settings does.
            const QString operater = racun().IdentifikatorDjelatnika(djelatnik, true);
            if (!DodajZaglavljePozicije(operater, novaPozicija))
                return;
        }
        // The position is worked on by one screen at a time: another screen's or a waiter's
        // device's lock refuses it, and the screen stays on the position it holds.
        if (!drziPoziciju_ || novaPozicija != pozicija) {
            // The new lock is taken before the old one is given up. Holding 5 and choosing 7, a
            // refusal for 7 leaves 5 locked and shown; on success 7 is locked first and then 5 is
            // released, as pozicija is still 5 at that moment.
            if (!p.ZauzmiPoziciju(novaPozicija)) {
                framework::WarningBox(QString::fromUtf8(PozicijeProdaje::PorukaZauzetePozicije));
                return;
            }
            OtpustiPoziciju();
            // OtpustiPoziciju has just cleared the flag, so it is set again for the new lock.
            drziPoziciju_ = true;
        }
        if (!izbrDjelatnikID.isEmpty()) {
            // Another clerk's position: taken over silently while empty, else when the clerk says so.
            const PozicijeProdaje::Vlasnik v = p.VlasnikPozicije(novaPozicija);
            // The IDs are compared without regard to case. Answering no leaves the owner as it
            // was, but the position still opens.
            if (v.FakturiraID.compare(izbrDjelatnikID, Qt::CaseInsensitive) != 0 &&
                (v.stavki == 0 || framework::AskYesNo(PozicijeProdaje::PitanjePreuzimanja(
                                      novaPozicija, v.FakturiraIME)) == QMessageBox::Yes))
                p.PreuzmiPoziciju(novaPozicija, izbrDjelatnikID);
        }
        pozicija = novaPozicija;
        // The course filter belongs to the position being left, so it is switched off before the
        // new position's items are read.
        filtriranSlijed = false;
        btnFiltrirajSlijed->setChecked(false);
        OsvjeziStavke();
        AutomatskaInicijalizacijaSljedecegPoredkaSlijeda(pozicija);
        OsvjeziZaglavlje();
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška - proc IzborPozicije:\r\n" + QString::fromUtf8(e.what()));
    }
}

void TfrmPOSKnjizenjeNovo::AutomatskaInicijalizacijaSljedecegPoredkaSlijeda(int PozicijaZaInicijalizaciju) {
    try {
        // The first course is the starting value and stays when SljedeciSlijed returns no number.
        // A returned 3 makes new items start in course 3 and the field show 3.
        trenutniSlijed = 1;
        if (const std::optional<int> s = PozicijeProdaje(conn_, t_).SljedeciSlijed(
                PozicijaZaInicijalizaciju, blagajna.BrMinutaInicijalizacijeSlijeda,
                QDateTime::currentDateTime()))
            trenutniSlijed = *s;
        dbeSlijed->setText(QString::number(trenutniSlijed));
    } catch (const std::exception& e) {
        PodesiTimerPozicije(true);
        framework::ErrorBox("Nije moguće automatski inicijalizirati sljedeći poredak slijeda.\r\n" +
                            QString::fromUtf8(e.what()));
        PodesiTimerPozicije(false);
    }
}

// Applies a course command to the current item. True means it was carried out or there was no item
// to apply it to; false covers both a refusal and an exception, neither of which shows a message
// here.
bool TfrmPOSKnjizenjeNovo::UpravljanjeSlijedom(const QString& znak) {
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty()) {
        // Without an item the course goes back to 1, except under an active filter, where the
        // filtered course must stay the current one.
        if (!filtriranSlijed)
            trenutniSlijed = 1;
        dbeSlijed->setText(QString::number(trenutniSlijed));
        return true;
    }
    try {
        if (!PozicijeProdaje(conn_, t_).UpravljanjeSlijedom(znak, stavka, trenutniSlijed))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    OsvjeziStavke(stavka);
    // Commands beginning with P also bring the course field up to date; after others the field
    // keeps its text.
    if (znak.startsWith('P'))
        dbeSlijed->setText(QString::number(trenutniSlijed));
    return true;
}

void TfrmPOSKnjizenjeNovo::FiltrirajStavkePremaSlijedu() {
    // Switching on needs a course in the field, while switching off is always possible. With 2 in
    // the field, presses turn the filter on and then off; with an empty field it stays off.
    filtriranSlijed = !filtriranSlijed && !dbeSlijed->text().trimmed().isEmpty();
    // Sets the button from the resulting state, so that it does not look pressed when an empty
    // field kept the filter off.
    btnFiltrirajSlijed->setChecked(filtriranSlijed);
    OsvjeziStavke();
}

void TfrmPOSKnjizenjeNovo::IspisiRekapitulacijuSlijeda(int pozicijaRekapitulacijeSlijeda) {
    PodesiTimerPozicije(true);
    try {
        framework::ShowMessage(
            PozicijeProdaje(conn_, t_).RekapitulacijaSlijeda(pozicijaRekapitulacijeSlijeda));
    } catch (const std::exception&) {
        // A failed recap shows nothing.
    }
    // The exception handler does not return, so the timers resume after a failed recap too.
    PodesiTimerPozicije(false);
}

// Repeats the sign-in until a clerk is identified or leaving is confirmed. True means
// izbrDjelatnikID holds the clerk; false means the screen is about to close.
bool TfrmPOSKnjizenjeNovo::IzaberiDjelatnika() {
    const QVariant ime = racun().ImeAktivnogDjelatnika(izbrDjelatnikID);
    if (!izbrDjelatnikID.isEmpty() && ime.isNull())
        framework::WarningBox(
            "Nije moguće locirati djelatnika koji je bio prijavljen.\r\nProvjerite da li je "
            "djelatnik " +
            izbrDjelatnikID + " " + "aktivan.");
    const bool magnetni = MagnetniIdentifikatorBlagajne(conn_, blagajna.ID);
    for (;;) {
        const shell::vrpca::PrijavaDjelatnika p =
            PrijavaDjelatnikaIdentifikatorom(this, conn_, blagajna.RadnaOrganizacijaID, magnetni);
        // Result 0 asks again at once and 1 is a sign-in. Other results lead to the question about
        // leaving, and answering no there returns to the sign-in.
        if (p.rezultat == 0)
            continue;
        if (p.rezultat == 1) {
            PozicijeProdaje pozicije(conn_, t_);
            const PozicijeProdaje::Vlasnik v = pozicije.VlasnikPozicije(pozicija);
            // The same takeover rule as in IzborPozicije: an empty position changes hands
            // silently, one with items after a yes. After a no the clerk is still signed in below,
            // while the position keeps its owner.
            if (v.FakturiraID.compare(p.djelatnikID, Qt::CaseInsensitive) != 0) {
                PodesiTimerPozicije(true);
                const QString poz = QString::number(pozicija);
                if (v.stavki == 0 || framework::AskYesNo("Pozicija " + poz + " je " + v.FakturiraIME + ". " +
                                                         "\r\n" + "Da li želite nastaviti rad na poziciji " +
                                                         poz + "? ") == QMessageBox::Yes)
                    pozicije.PreuzmiPoziciju(pozicija, p.djelatnikID);
                PodesiTimerPozicije(false);
            }
            izbrDjelatnikID = p.djelatnikID;
            PostaviNaslovRacuna();
            PostaviFokus();
            return true;
        }
        PodesiTimerPozicije(true);
        const bool izlaz = framework::AskYesNo(QStringLiteral("Da li želite izaći iz izdavanja računa ?")) ==
                           QMessageBox::Yes;
        PodesiTimerPozicije(false);
        if (izlaz) {
            // Queued so that the caller receives false before the screen closes.
            QTimer::singleShot(0, this, [this] { close(); });
            return false;
        }
    }
}

// Moves the listed items to a position the user chooses. The IDs are collected first, because the
// chooser changes pozicija and reloads the item list with the target's items.
void TfrmPOSKnjizenjeNovo::btnPrebaciNaNovuPozicijuClick() {
    if (!qTempStavke->Active() || qTempStavke->IsEmpty())
        return;
    QStringList stavke;
    for (qTempStavke->First(); !qTempStavke->Eof(); qTempStavke->Next())
        stavke << qTempStavke->FieldByName("ID").AsString();
    UkloniAtributeRobe();
    // On return pozicija is the target. When the choice is cancelled it is the former number,
    // since the chooser then goes back to that position.
    btnIzborPozicijeClick();
    try {
        PozicijeProdaje(conn_, t_).PrebaciNaPoziciju(stavke, pozicija);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
    // The chooser loaded the target's items before the move, so they are read again to include the
    // moved ones; after an error this shows what the position really holds.
    OsvjeziStavke();
}

} // namespace pos::prodaja
