// The touch sale screen's positions and serving courses, and its extra menu.
#include "pos/sale/TfrmPOSKnjizenjeNovo.h"

#include "pos/sale/OkruzenjeOtvaranjaProdaje.h"
#include "pos/sale/PozicijeProdaje.h"
#include "pos/sale/SqlVrijednosti.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace pos {

namespace {

// The extra menu's buttons, row by row: a command of the screen, or a window of another part
// of the program by its class (the button is off while that window is not in the program).
struct StavkaIzbornika {
    // Doubles as the Qt object name; a null value marks an empty cell of the grid, which the
    // builder skips.
    const char* ime;
    const char* natpis;
    // Wins over forma when both are set; rows that open a window leave it null.
    void (TfrmPOSKnjizenjeNovo::*naredba)();
    const char* forma;
    // True closes the menu before the action runs; with false the menu stays up, so the clerk can
    // press another button afterwards.
    bool zatvaraIzbornik;
};

// The array position is the grid position: first index the row, second the column. A trailing {}
// zero-fills a cell and so leaves a gap. Both dimensions are repeated as loop limits in
// izgradiDodatniIzbornik, so a larger table needs those changed too.
const StavkaIzbornika kDodatno[3][7] = {
    {{"mnuBtnIspisIzdanihRacuna", "Ispis izdanih računa (Alt+R)", nullptr, "TfrmPOSIspisIzlaznihRacunaNovo",
      true},
     {"mnuBtnIspisNarudzbeniceKuhinjiISanku", "Ispis narudžbenice kuhinji i šanku (Alt+N)", nullptr,
      "TfrmPOSNarudzbeniceKuhinji", true},
     {"btnWelmoServiceProvjeraNarudzbi", "Provjera narudžbi", &TfrmPOSKnjizenjeNovo::imgNovaNarudzbaClick,
      nullptr, false},
     {"mnuBtnPromjenaNacinaPlacanja", "Promjena načina plaćanja", nullptr,
      "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", true},
     {"mnuBtnPromjenaPoslovnogPartnera", "Promjena poslovnog partnera", nullptr,
      "TfrmPOSPromjenaPoslovnogPartnera", true},
     {"mnuBtnStoniranjeIzdanogRacuna", "Storniranje izdanog računa", nullptr,
      "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", true},
     {"mnuBtnNagrada", "Nagrada (napojnica)", &TfrmPOSKnjizenjeNovo::mnuBtnNagradaClick, nullptr, true}},
    {{"mnuBtnUnosPoslovnogPartneraZaR1R2racune", "Unos poslovnog partnera za R1/R2 račune", nullptr,
      "TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2", true},
     {"mnuBtnUnosSerijskihBrojeva", "Unos serijskih brojeva (Ctrl+B)", nullptr, "TfrmPOSUnosSerijskihBrojeva",
      true},
     {"mnuBtnUnosAtributa", "Unos atributa (Ctrl+A)", &TfrmPOSKnjizenjeNovo::mnuBtnUnosAtributaClick, nullptr,
      true},
     {"mnuBtnRekapitulacijaSlijeda", "Rekapitulacija slijeda",
      &TfrmPOSKnjizenjeNovo::mnuBtnRekapitulacijaSlijedaClick, nullptr, true},
     {"btnKeksPayProvjeraPlacanja", "KEKS pay provjera plaćanja računa", nullptr,
      "TfrmPOSKeksPayProvjeraPlacanjaRacuna", false},
     {"btnRelapitulacijaRacuna", "Rekapitulacija računa", nullptr, "TfrmPOSRekapitulacijaRacuna", true},
     {}},
    {{"mnuBtnProvjeriLimitNaDokumentZaKupca", "Provjeri limit na dokument za kupca", nullptr,
      "TfrmPOSProvjeraPoslovnogPartnera", true},
     {"mnuBtnAzurirajStanjeZaliha", "Ažuriraj stanje zaliha (Alt+S)", nullptr, "TfrmAzuriranjeStanjaZaliha",
      true},
     {"mnuBtnZakljuciRacunNaciniPlacanja", "Zaključi račun - načini plaćanja (F12)",
      &TfrmPOSKnjizenjeNovo::btnNacinPlacanjaClick, nullptr, true},
     {"mnuBtnRekapitulacijaPozicije", "Rekapitulacija pozicije", nullptr, "TfrmPOSRekapitulacijaPozicije",
      true},
     {"mnuBtnOtvoriLadicu", "Otvori ladicu (Alt+L)", nullptr, "TfrmPOSOtvoriLadicu", true},
     {"btnIzradiRacunIzDokumenata", "Izradi račun iz dokumenata", nullptr, "TfrmPOSIzradiRacunIzDokumenata",
      true},
     {}},
};

const char kNemaTabliceZaglavlja[] =
    "Nije pronađena tablica zaglavlja. \r\nPonovo pokrenite POS - izdavanje računa. ";

} // namespace

// Builds the menu hidden; btnDodatnoClick later positions and shows it. Whether a button is
// enabled is decided here once, so a window class registered after this call would leave its
// button off.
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
            // Captions hold Croatian letters and are decoded as UTF-8; object names and class
            // names are plain ASCII, so Latin-1 is enough for them.
            auto* b = new QPushButton(QString::fromUtf8(s.natpis), mnuPnlDodatno);
            b->setObjectName(QString::fromLatin1(s.ime));
            b->setFixedSize(85, 85);
            // Pressing a menu button does not take the keyboard focus away from the control that
            // has it.
            b->setFocusPolicy(Qt::NoFocus);
            b->setStyleSheet(QStringLiteral("text-align: center;"));
            // Captions wrap on the square button.
            auto* natpis = new QLabel(b->text(), b);
            natpis->setWordWrap(true);
            natpis->setAlignment(Qt::AlignCenter);
            // The label covers nearly the whole button, so without this it would receive the
            // clicks itself and the button would not fire.
            natpis->setAttribute(Qt::WA_TransparentForMouseEvents);
            // A margin of 2 on each side of the 85 pixel button leaves 85 - 2 * 2 = 81 for the
            // label.
            natpis->setGeometry(2, 2, 81, 81);
            // Cleared only now because the label took its text from the button; left in place, the
            // caption would be drawn twice.
            b->setText({});
            // A command is available without further checks; a window only if FormRegistry knows
            // its class.
            const bool dostupno =
                s.naredba ||
                (s.forma && framework::FormRegistry::instance().hasForm(QString::fromLatin1(s.forma)));
            b->setEnabled(dostupno);
            if (!dostupno)
                b->setToolTip(QStringLiteral("Još nije dostupno u ovoj verziji programa."));
            mreza->addWidget(b, red, stupac);
            // Capturing s by reference is sound because it refers to an element of the static
            // table kDodatno, which outlives the buttons. A table built locally would leave the
            // reference dangling.
            connect(b, &QPushButton::clicked, this, [this, &s] {
                framework::Guard([&] {
                    // The menu goes away before the action, so it does not stay on screen behind a
                    // modal window that the action opens.
                    if (s.zatvaraIzbornik) {
                        ZatvoriDodatniIzbornik();
                        pnlIzborKartica->hide();
                    }
                    if (s.naredba)
                        (this->*s.naredba)();
                    else
                        OtvoriFormuIzbornika(QString::fromLatin1(s.forma));
                    PostaviFokus();
                });
            });
        }
    // The size must be settled while the menu is still hidden, since btnDodatnoClick computes its
    // place from width() and height() before showing it.
    mnuPnlDodatno->adjustSize();
    mnuPnlDodatno->hide();
}

// Creates the window through the registry and shows it, modally if it is a QDialog. An unknown or
// failed form comes back as null and is ignored without a message.
void TfrmPOSKnjizenjeNovo::OtvoriFormuIzbornika(const QString& forma) {
    framework::FormArgs args;
    args.Modul = QStringLiteral("POS blagajna");
    QWidget* w = framework::FormRegistry::instance().create(forma, this, args);
    if (!w)
        return;
    // Comes after the null check, so the early return cannot leave a call with true that has no
    // matching call with false.
    PodesiTimerPozicije(true);
    if (auto* d = qobject_cast<QDialog*>(w)) {
        framework::ShowModal(*d);
        // The dialog was created for this one showing and belongs to this method once ShowModal
        // returns; the parent would otherwise keep it until the sale screen is destroyed.
        delete d;
    } else {
        w->show();
    }
    PodesiTimerPozicije(false);
}

// Toggles the extra menu. Item attributes, the card panel and, if in use, the item buttons are
// cleared first, whether the menu is about to open or close.
void TfrmPOSKnjizenjeNovo::btnDodatnoClick() {
    if (!funkcije::TablicaPostoji(conn_, t_.Zaglavlja)) {
        framework::ErrorBox(QString::fromUtf8(kNemaTabliceZaglavlja));
        close();
        return;
    }
    UkloniAtributeRobe();
    pnlIzborKartica->hide();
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
        // With the button at x 900 and 100 wide, and a menu 600 wide, the left edge is 900 + 100 -
        // 600 = 400, so both right edges meet at 1000. Coordinates are relative to this screen,
        // the menu's parent, hence mapTo(this).
        mnuPnlDodatno->move(gumb.x() + btnDodatno->width() - mnuPnlDodatno->width(),
                            gumb.y() - mnuPnlDodatno->height());
        // Siblings created later are stacked above the menu, so it is brought to the front each
        // time.
        mnuPnlDodatno->raise();
        mnuPnlDodatno->show();
    }
    PostaviFokus();
}

// Passes on the item of the current row, or an empty string when the row set is closed or has no
// rows.
void TfrmPOSKnjizenjeNovo::mnuBtnUnosAtributaClick() {
    KreirajAtributiRobe(qTempStavke->Active() && !qTempStavke->IsEmpty()
                            ? qTempStavke->FieldByName("RobaID").AsString()
                            : QString());
}

void TfrmPOSKnjizenjeNovo::mnuBtnRekapitulacijaSlijedaClick() {
    IspisiRekapitulacijuSlijeda(pozicija);
}

// A database error is reported as false, so false means either that the position is not open or
// that it could not be read.
bool TfrmPOSKnjizenjeNovo::OtvorenePozicije(int TrPozicija) {
    try {
        return PozicijeProdaje(conn_, t_).OtvorenaPozicija(TrPozicija);
    } catch (const std::exception&) {
        return false;
    }
}

// Switches the screen to another position: the old one is unlocked, the new one gets a header or
// perhaps a new clerk, then its rows are loaded and it is locked. Zero and negative numbers are
// ignored.
void TfrmPOSKnjizenjeNovo::IzborPozicije(int novaPozicija) {
    if (novaPozicija <= 0)
        return;
    if (!funkcije::TablicaPostoji(conn_, t_.Zaglavlja)) {
        framework::ErrorBox(QString::fromUtf8(kNemaTabliceZaglavlja));
        // Closing waits for the event loop, so the caller finishes its own work on this screen
        // before close() runs.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    try {
        if (pozicija > 0)
            funkcije::ZakljucajPoziciju(conn_, t_.Zaglavlja, pozicija, false);
        PozicijeProdaje p(conn_, t_);
        if (!p.OtvorenaPozicija(novaPozicija)) {
            // A new position: its header with the chosen clerk, the shift and the working day.
            QString djelatnik = izbrDjelatnikID.isEmpty() ? p_.DefaultFakturiraDjelatnikID : izbrDjelatnikID;
            // Only an active clerk yields an identifier; a NULL in NijeAktivan counts as active.
            // Without a matching row, operater is an empty string.
            const QString operater =
                conn_
                    .ExecuteScalar("SELECT Identifikator FROM FakturiranjeDjelatnici WHERE ID = " +
                                   KljucIliNull(djelatnik) + " AND ISNULL(NijeAktivan, 0) = 0")
                    .toString();
            if (!DodajZaglavljePozicije(operater, novaPozicija))
                return;
        } else if (!izbrDjelatnikID.isEmpty()) {
            // Another clerk's position: taken over silently while empty, else when the clerk says so.
            const PozicijeProdaje::Vlasnik v = p.VlasnikPozicije(novaPozicija);
            // The IDs are compared without regard to letter case, so the same key written
            // differently is not taken for another clerk. With no items the question is skipped;
            // answering No keeps the owner, yet the position is still opened below.
            if (v.FakturiraID.compare(izbrDjelatnikID, Qt::CaseInsensitive) != 0 &&
                (v.stavki == 0 || framework::AskYesNo(PozicijeProdaje::PitanjePreuzimanja(
                                      novaPozicija, v.FakturiraIME)) == QMessageBox::Yes))
                p.PreuzmiPoziciju(novaPozicija, izbrDjelatnikID);
        }
        // Set only once the header exists, so a refused header leaves the earlier number in place.
        // It has to precede the calls below, which work on the new position.
        pozicija = novaPozicija;
        // The course filter belongs to the previous position and is switched off before the rows
        // are reloaded.
        filtriranSlijed = false;
        btnFiltrirajSlijed->setChecked(false);
        OsvjeziStavke();
        funkcije::ZakljucajPoziciju(conn_, t_.Zaglavlja, pozicija, true);
        AutomatskaInicijalizacijaSljedecegPoredkaSlijeda(pozicija);
        PostaviNaslovRacuna();
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška - proc IzborPozicije:\r\n" + QString::fromUtf8(e.what()));
    }
}

// Picks the course that new items start on. Errors are handled here, so IzborPozicije still goes
// on to set the title.
void TfrmPOSKnjizenjeNovo::AutomatskaInicijalizacijaSljedecegPoredkaSlijeda(int PozicijaZaInicijalizaciju) {
    try {
        // Course 1 is the default and stays when SljedeciSlijed returns no value.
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

// Applies a course command to the current item. False means it was refused or failed, and then the
// rows are not reloaded.
bool TfrmPOSKnjizenjeNovo::UpravljanjeSlijedom(const QString& znak) {
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty()) {
        // With no item to act on, the course starts again at 1, unless a filter is on, in which
        // case the filtered course is kept. This counts as success.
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
    // Passing the item's ID asks for the reload to return to the same row.
    OsvjeziStavke(stavka);
    if (znak.startsWith('P'))
        dbeSlijed->setText(QString::number(trenutniSlijed));
    return true;
}

void TfrmPOSKnjizenjeNovo::FiltrirajStavkePremaSlijedu() {
    // Switches on only when the course field has text, and always switches off. With "2" entered,
    // the first press filters and the second shows everything; with a blank field the filter stays
    // off.
    filtriranSlijed = !filtriranSlijed && !dbeSlijed->text().trimmed().isEmpty();
    // Written back because a checkable button flips by itself on a click, even when the filter
    // stayed off.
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
    // Reached after a failure too, since the handler swallows the error.
    PodesiTimerPozicije(false);
}

// Repeats the login until a clerk is accepted (true) or the user agrees to leave the screen
// (false).
bool TfrmPOSKnjizenjeNovo::IzaberiDjelatnika() {
    const QVariant ime = conn_.ExecuteScalar(
        "SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = " + KljucIliNull(izbrDjelatnikID) +
        " AND ISNULL(NijeAktivan, 0) = 0");
    // An empty ID means nobody was logged in before, so only a clerk who was set but has no active
    // row causes the warning. The login follows either way.
    if (!izbrDjelatnikID.isEmpty() && ime.isNull())
        framework::WarningBox(
            "Nije moguće locirati djelatnika koji je bio prijavljen.\r\nProvjerite da li je "
            "djelatnik " +
            izbrDjelatnikID + " " + "aktivan.");
    for (;;) {
        const ribbon::PrijavaDjelatnika p =
            PrijavaDjelatnikaIdentifikatorom(this, conn_, blagajna.RadnaOrganizacijaID);
        // Result 0 asks again at once, 1 is a successful login, and any other value leads to the
        // question about leaving; answering No returns to the login.
        if (p.rezultat == 0)
            continue;
        if (p.rezultat == 1) {
            PozicijeProdaje pozicije(conn_, t_);
            const PozicijeProdaje::Vlasnik v = pozicije.VlasnikPozicije(pozicija);
            // Same takeover rule as in IzborPozicije, applied here to the position already on
            // screen.
            if (v.FakturiraID.compare(p.djelatnikID, Qt::CaseInsensitive) != 0) {
                PodesiTimerPozicije(true);
                const QString poz = QString::number(pozicija);
                if (v.stavki == 0 || framework::AskYesNo("Pozicija " + poz + " je " + v.FakturiraIME + ". " +
                                                         "\r\n" + "Da li želite nastaviti rad na poziciji " +
                                                         poz + "? ") == QMessageBox::Yes)
                    pozicije.PreuzmiPoziciju(pozicija, p.djelatnikID);
                PodesiTimerPozicije(false);
            }
            // The new clerk becomes current even if he declined to take the position over.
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
            // Deferred so that the caller gets false before the screen closes.
            QTimer::singleShot(0, this, [this] { close(); });
            return false;
        }
    }
}

// Moves all listed items to a position the clerk picks, then reloads the rows.
void TfrmPOSKnjizenjeNovo::btnPrebaciNaNovuPozicijuClick() {
    if (!qTempStavke->Active() || qTempStavke->IsEmpty())
        return;
    // The IDs are gathered before the position is chosen, because IzborPozicije reloads the rows
    // and the old list would be lost.
    QStringList stavke;
    for (qTempStavke->First(); !qTempStavke->Eof(); qTempStavke->Next())
        stavke << qTempStavke->FieldByName("ID").AsString();
    UkloniAtributeRobe();
    btnIzborPozicijeClick();
    try {
        // Here pozicija is the destination: btnIzborPozicijeClick has to finish the choice before
        // it returns, as the value is read right afterwards.
        PozicijeProdaje(conn_, t_).PrebaciNaPoziciju(stavke, pozicija);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
    OsvjeziStavke();
}

} // namespace pos
