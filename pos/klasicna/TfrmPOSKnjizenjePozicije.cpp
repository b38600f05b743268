// The classic sale screen's day float, table positions, serving courses, order numbers,
// kitchen and bar slips and its extra menu, over the till's shared rules.
#include "pos/klasicna/TfrmPOSKnjizenje.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/PologBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "pos/dijalozi/AzuriranjeStanjaZaliha.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2.h"
#include "pos/dijalozi/TfrmPOSPozicijeIzbor.h"
#include "pos/prodaja/BrojNarudzbe.h"
#include "pos/prodaja/LadicaBlagajne.h"
#include "pos/prodaja/NarudzbeKuhinjiISanku.h"
#include "pos/prodaja/PozicijeProdaje.h"
#include "pos/prodaja/StartProdaje.h"
#include "pos/prodaja/TfrmIzborPOSSmjeneIDatuma.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/radninalozi/TfrmPOSUnosSerijskihBrojeva.h"
#include "shell/CommonPrint.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTableWidget>

using namespace pos::prodaja;

namespace pos::klasicna {

namespace {

// A plain function so both slip printers and the position recapitulation can take it as their
// print callback; the sale services are looked up at each call, not bound beforehand.
void ispisiNarudzbenicu(const Narudzbenica& n) {
    uslugeProdaje().IspisiNarudzbenicu(n);
}

// Goes as Modul into the arguments of every window that OtvoriFormuIzbornika creates.
const char kModulPOS[] = "POS blagajna";

} // namespace

// Returns true when the float step ends with an empty text. Any text, whether returned by
// UpisPologaBlagajne or taken from an exception, is handed to prekini and gives false, so the
// caller must stop opening the screen.
bool TfrmPOSKnjizenje::upisPologa() {
    DijaloziPologa d;
    // The float's rules ask their questions through these two callbacks, so the windows stay on
    // the screen's side. This one captures the screen to make it the parent of the amount window.
    d.unos = [this](const QString& naslov, rtl::Currency inicijalni, const QDate& dan) {
        return uslugeProdaje().UnosPologaBlagajne(this, naslov, inicijalni, dan);
    };
    d.pitaj = [](const QString& pitanje) { return framework::AskedYes(pitanje); };
    QString greska;
    try {
        greska = StartProdaje(conn_, p_.RadnaOrganizacijaID, pjID_)
                     .UpisPologaBlagajne(blagajnaID_, QString::number(p_.DefaultPOSBlagajna), dokumentID_,
                                         datum_, d);
    } catch (const std::exception& e) {
        greska = QString::fromUtf8(e.what());
    }
    if (greska.isEmpty())
        return true;
    prekini(greska);
    return false;
}

// Decides which position the screen starts on; false means prekini was already called with the
// reason. Without position entry the screen stays on position 0 and may open at once.
bool TfrmPOSKnjizenje::izaberiPocetnuPoziciju() {
    // Cleared first, so that a refusal further down leaves this screen holding no position that
    // ZaslonPozicije could find.
    tekucaPozicija = 0;
    if (!FUnosPozicije)
        return true;
    if (!racun().ImaPozicijaBlagajne()) {
        prekini(QStringLiteral("Nisu definirane pozicije u POS blagajni.\r\n"));
        return false;
    }
    // A preset position of 1 or more skips the choice window. With FInicPozicija 4 the screen goes
    // straight to the check for another holder, with 0 or -1 the user is asked.
    int pozicija = FInicPozicija;
    if (pozicija < 1) {
        dijalozi::TfrmPOSPozicijeIzbor d(this, conn_, blagajnaID_, p_.RadnaOrganizacijaID);
        if (framework::ShowModal(d) != framework::mrOk) {
            prekini(QStringLiteral("Nije izabrana pozicija.\r\n"));
            return false;
        }
        pozicija = d.edtPozicija->text().trimmed().toInt();
    }
    // A position is worked on by one classic screen: the one holding it comes forward.
    if (TfrmPOSKnjizenje* drugi = ZaslonPozicije(pozicija)) {
        drugi->raise();
        drugi->activateWindow();
        prekini(QStringLiteral("Pozicija otvorena."));
        return false;
    }
    // Taken only after no other screen was found on it; from here on ZaslonPozicije, called from
    // another classic screen, finds this one.
    tekucaPozicija = pozicija;
    return true;
}

// Finds another classic screen that holds the position, or null. The calling screen and screens
// already broken off are skipped, so neither blocks a position.
TfrmPOSKnjizenje* TfrmPOSKnjizenje::ZaslonPozicije(int pozicija) const {
    // Position 0 means no position, and several screens may be on it at once, so it must not count
    // as held.
    if (pozicija <= 0)
        return nullptr;
    for (QWidget* w : framework::OtvoreneForme())
        if (auto* z = qobject_cast<TfrmPOSKnjizenje*>(w))
            if (z != this && !z->formaPrekinuta && z->tekucaPozicija == pozicija)
                return z;
    return nullptr;
}

// Gives the first other classic screen that is not broken off and already has a shift, or null. A
// screen whose smjenaID_ is still empty is passed over, since it has no shift to read.
const TfrmPOSKnjizenje* TfrmPOSKnjizenje::OtvoreniKlasicniZaslon() const {
    for (QWidget* w : framework::OtvoreneForme())
        if (auto* z = qobject_cast<TfrmPOSKnjizenje*>(w))
            if (z != this && !z->formaPrekinuta && z->smjenaID_.size() > 0)
                return z;
    return nullptr;
}

// Lets the user pick another table position. The current screen does not change its own position:
// a position already open comes forward, any other one is opened through the classic sale
// services.
void TfrmPOSKnjizenje::IzborPozicije() {
    rucniOdabirCjenika = false;
    // Read before the choice window opens, because that window takes the focus.
    fokusiranaForma = FokusiranaFormaSada();
    if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible())
        UkloniDugmadRobe();
    if (!FUnosPozicije) {
        edtRoba->setFocus();
        return;
    }
    if (!racun().ImaPozicijaBlagajne()) {
        framework::WarningBox(QStringLiteral("Nisu definirane pozicije u POS blagajni."));
        return;
    }
    dijalozi::TfrmPOSPozicijeIzbor d(this, conn_, blagajnaID_, p_.RadnaOrganizacijaID);
    // Must be set before ShowModal, which returns only once the window is closed.
    d.TekucaPozicija = tekucaPozicija;
    if (framework::ShowModal(d) != framework::mrOk)
        return;
    const int pozicija = d.edtPozicija->text().trimmed().toInt();
    // Text that is not a number converts to 0 and ends here, as does the position already on this
    // screen. On position 5, both "abc" and "5" change nothing.
    if (pozicija <= 0 || pozicija == tekucaPozicija)
        return;
    if (TfrmPOSKnjizenje* drugi = ZaslonPozicije(pozicija)) {
        drugi->raise();
        drugi->activateWindow();
        return;
    }
    // This screen keeps its own receipt; the position gets a screen of its own.
    uslugeKlasicneProdaje().OtvoriPoziciju(pozicija);
}

// Builds the caption from the till, the position and the receipt number. Till 2, position 7 and
// number 15 give "POS Izdavanje računa - POS: 2 Poz: 7 Rač: 15"; without a position only the
// general title stands.
void TfrmPOSKnjizenje::PostaviNaslovRacuna() {
    const QString broj = racun().BrojRacuna();
    if (tekucaPozicija > 0)
        SetCaption(QStringLiteral("POS Izdavanje računa - POS: ") + QString::number(p_.DefaultPOSBlagajna) +
                   QStringLiteral(" Poz: ") + QString::number(tekucaPozicija) + QStringLiteral(" Rač: ") +
                   broj);
    else
        SetCaption(QStringLiteral("POS Izdavanje računa"));
}

// Takes "+", "-", "P+" or "P-" and applies it to the current line through PozicijeProdaje. True
// means the command was carried out or there was no line to apply it to; a refusal or an exception
// gives false without a message and without reloading the items.
bool TfrmPOSKnjizenje::UpravljanjeSlijedom(const QString& znak) {
    const QString stavka = tekucaStavka();
    if (stavka.isEmpty()) {
        // With no current line the course falls back to 1, unless the filter is on, when the
        // filtered course must stay. With trenutniSlijed at 3 the field shows 1 unfiltered and 3
        // filtered.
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
    OsvjeziStavke();
    // Only the "P" commands put trenutniSlijed in the course field. It is written after the
    // reload, so the reload cannot overwrite it.
    if (znak.startsWith('P'))
        dbeSlijed->setText(QString::number(trenutniSlijed));
    return true;
}

void TfrmPOSKnjizenje::btnSlijedPlusClick() {
    UpravljanjeSlijedom(QStringLiteral("+"));
}

void TfrmPOSKnjizenje::btnSlijedMinusClick() {
    UpravljanjeSlijedom(QStringLiteral("-"));
}

void TfrmPOSKnjizenje::btnSlijedPlusPoredakClick() {
    UpravljanjeSlijedom(QStringLiteral("P+"));
}

void TfrmPOSKnjizenje::btnSlijedMinusPoredakClick() {
    UpravljanjeSlijedom(QStringLiteral("P-"));
}

void TfrmPOSKnjizenje::btnFiltrirajSlijedClick() {
    FiltrirajStavkePremaSlijedu();
}

void TfrmPOSKnjizenje::FiltrirajStavkePremaSlijedu() {
    // The filter goes on only when it was off and the course field holds text. With "2" in the
    // field the first press filters and the second shows everything again; with an empty field it
    // stays off.
    filtriranSlijed = !filtriranSlijed && !dbeSlijed->text().trimmed().isEmpty();
    // The button follows the flag and not the press, so a press refused for an empty course field
    // does not leave it looking pressed.
    btnFiltrirajSlijed->setChecked(filtriranSlijed);
    // New items are not added to a list that shows one course only.
    edtRoba->setEnabled(!filtriranSlijed);
    // The reload must come after the flag is changed, otherwise the list would still be built for
    // the previous state.
    OsvjeziStavke();
}

void TfrmPOSKnjizenje::btnRekapitulacijaSlijedaClick() {
    if (grdRacun->rowCount() == 0)
        return;
    try {
        framework::ShowMessage(PozicijeProdaje(conn_, t_).RekapitulacijaSlijeda(tekucaPozicija));
    } catch (const std::exception&) {
        // A failed recap shows nothing.
    }
}

// Loads the order number state for today's date, not for the screen's datum_. PovecajBrojNarudzbe
// later passes the same brojeviNarudzbe on, so this has to run first.
void TfrmPOSKnjizenje::InicBrojNarudzbe() {
    // The namespace is spelled out because the method of the same name hides the free function
    // here.
    brojeviNarudzbe = pos::prodaja::InicBrojNarudzbe(conn_, pjID_, QDate::currentDate());
    lbBrojNarudzbe->setText(QStringLiteral("Narudžba: ") + QString::number(brojeviNarudzbe.broj));
    lbBrojNarudzbe->setVisible(brojeviNarudzbe.aktivni);
}

// Advances the number in brojeviNarudzbe and shows it again. The visibility is set anew too, since
// the call receives the whole state and not just the number.
void TfrmPOSKnjizenje::PovecajBrojNarudzbe() {
    pos::prodaja::PovecajBrojNarudzbe(conn_, pjID_, brojeviNarudzbe, QDate::currentDate());
    lbBrojNarudzbe->setText(QStringLiteral("Narudžba: ") + QString::number(brojeviNarudzbe.broj));
    lbBrojNarudzbe->setVisible(brojeviNarudzbe.aktivni);
}

// Kitchen first, then bar. Each of the two reports its own exceptions, so a failed kitchen slip
// does not keep the bar slip from printing, and the items are reloaded in either case.
void TfrmPOSKnjizenje::btnNarudzbenicaKuhinjiClick() {
    IspisNarudzbeniceKuhinji();
    IspisNarudzbeniceSanku();
    OsvjeziStavke();
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::IspisNarudzbeniceKuhinji() {
    try {
        NarudzbeKuhinjiISanku(conn_, t_, blagajnaID_, true)
            .IspisNarudzbeniceKuhinji(
                tekucaPozicija, uslugeProdaje().DajPrintereRadnogMjesta(),
                [](const QString& naziv) {
                    // Turns a printer's name into its index for the kitchen slip; the bar slip is
                    // called without such a lookup.
                    return shell::DohvatiIndeksPOSPrintera(naziv, QStringLiteral("kuhinje"), false);
                },
                ispisiNarudzbenicu);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
}

void TfrmPOSKnjizenje::IspisNarudzbeniceSanku() {
    // Sounds before the printing is tried, so it is heard even when the slip then fails.
    QApplication::beep();
    try {
        NarudzbeKuhinjiISanku(conn_, t_, blagajnaID_, true)
            .IspisNarudzbeniceSanku(QStringLiteral("POSKnjizenje"), tekucaPozicija,
                                    uslugeProdaje().DajPrintereRadnogMjesta(), ispisiNarudzbenicu);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
}

// The text is formed and shown first; printing follows only on an explicit Yes. An empty text
// means there is nothing to show, so no question is asked.
void TfrmPOSKnjizenje::mnuBtnRekapitulacijaPozicijeClick() {
    const QString tekst = funkcije::FormirajRekapitulacijuPozicije(conn_, t_.Stavke, tekucaPozicija);
    if (tekst.isEmpty())
        return;
    // The recapitulation's columns line up in a font of fixed width; Enter does not print.
    if (framework::AskYesNoDefaultNo(tekst + "\r\n\r\nŽelite ispisati rekapitulaciju pozicije?",
                                     QStringLiteral("Courier New"), 9, 500) != QMessageBox::Yes)
        return;
    try {
        NarudzbeKuhinjiISanku(conn_, t_, blagajnaID_, true)
            .IspisRekapitulacijePozicije(tekucaPozicija, uslugeProdaje().DajPrintereRadnogMjesta(),
                                         ispisiNarudzbenicu);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
}

void TfrmPOSKnjizenje::mnuBtnUnosPoslovnogPartneraZaR1R2racuneClick() {
    // The buyer's stored key is remembered, not the shown name, and it is read before the dialog
    // because ucitajKupce reloads the buyers.
    const QString prije = lePoslovniPartner->currentData().toString();
    dijalozi::UnosKupcaR1R2(this, conn_, t_.Zaglavlja, tekucaPozicija);
    // The dialog may have added the partner; a new buyer writes the description lines.
    ucitajKupce();
    prikaziKupca();
    // Runs only when the key differs, so closing the dialog with the same buyer leaves the
    // description lines alone.
    if (lePoslovniPartner->currentData().toString() != prije)
        qTempZaglavljaPoslovniPartnerIDChange();
}

// With bezuvjetno true the entry opens for any line whose goods are found; with false only for
// goods marked unosSerijskogBroja. The first suits a direct command, the second a call made for
// every line.
void TfrmPOSKnjizenje::OtvoriUnosSerijskihBrojeva(bool bezuvjetno) {
    const QString stavka = tekucaStavka();
    if (stavka.isEmpty())
        return;
    const SerijskaRobaStavke roba = racun().RobaStavke(stavka);
    if (!roba.nadena || (!bezuvjetno && !roba.unosSerijskogBroja))
        return;
    // The extra menu and the card panel are put away first so they do not stay open around the
    // serial number window.
    mnuDodatno->hide();
    pnlIzborKartica->hide();
    radninalozi::TfrmPOSUnosSerijskihBrojeva d(this, conn_, false, t_.StavkeSerijskiBrojevi, stavka,
                                               roba.naziv, roba.kolicina);
    framework::ShowModal(d);
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::mnuBtnOtvoriLadicuClick() {
    OtvoriLadicuBlagajne(conn_, uslugeProdaje().DajPrintereRadnogMjesta());
}

// Changes the shift of the receipt and of this screen. Cancelling the choice leaves both as they
// were, and the goods field gets the focus back after a choice, a cancel or an error alike.
void TfrmPOSKnjizenje::btnIzborSmjeneClick() {
    if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible())
        UkloniDugmadRobe();
    try {
        IzabranaSmjena izbor;
        if (IzaberiSmjenuIDatum(this, conn_, p_.RadnaOrganizacijaID, pjID_, blagajnaID_, datum_, izbor)) {
            // The receipt keeps its date; the shift is the receipt's and the next ones', the main
            // window takes both.
            racun().PostaviSmjenu(tekucaPozicija, izbor.smjenaID, izbor.smjenaOznaka);
            // Set after the receipt has taken the shift: if PostaviSmjenu throws, the screen keeps
            // its old shift and the main window is told nothing, so the three do not drift apart.
            smjenaID_ = izbor.smjenaID;
            smjenaOznaka_ = izbor.smjenaOznaka;
            uslugeProdaje().SpremiSmjenuIDatum(izbor.smjenaOznaka, izbor.datum);
        }
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška u dohvatu smjene!\r\n" + QString::fromUtf8(e.what()) + "\r\n");
    }
    edtRoba->setFocus();
}

// Builds the menu from one table, so a new command needs only a row there. Each row becomes an
// action whose trigger runs the row's method.
void TfrmPOSKnjizenje::izgradiDodatniIzbornik() {
    // The extra menu: a command of the screen, or a window of another part of the program by
    // its class (off while that window is not in the program).
    struct StavkaIzbornika {
        // Becomes the action's object name, by which it can be found in the menu.
        const char* ime;
        // Holds letters outside Latin-1, so it is read as UTF-8. The shortcut in brackets is only
        // text here; no key is bound to the action.
        const char* natpis;
        // A method of this screen. When it is null the action opens the window named in forma
        // directly.
        void (TfrmPOSKnjizenje::*naredba)();
        // Decides whether the item is enabled, even when the row also has a method. Null means
        // that the command depends on no window and is always on.
        const char* forma;
    };
    // Must stay static: the trigger handlers below keep references to these rows and use them long
    // after this function has returned.
    static const StavkaIzbornika kDodatno[] = {
        {"mnuBtnIspisIzdanihRacuna", "Ispis izdanih računa (Alt+R)",
         &TfrmPOSKnjizenje::mnuBtnIspisIzdanihRacunaClick, "TfrmPOSIspisIzlaznihRacunaNovo"},
        {"mnuBtnIspisNarudzbeniceKuhinjiISanku", "Ispis narudžbenice kuhinji i šanku (Alt+N)",
         &TfrmPOSKnjizenje::btnNarudzbenicaKuhinjiClick, nullptr},
        {"mnuBtnStoniranjeIzdanogRacuna", "Storniranje izdanog računa",
         &TfrmPOSKnjizenje::mnuBtnStoniranjeIzdanogRacunaClick,
         "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja"},
        {"mnuBtnPromjenaNacinaPlacanja", "Promjena načina plaćanja",
         &TfrmPOSKnjizenje::mnuBtnPromjenaNacinaPlacanjaClick,
         "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja"},
        {"mnuBtnPromjenaPoslovnogPartnera", "Promjena poslovnog partnera",
         &TfrmPOSKnjizenje::mnuBtnPromjenaPoslovnogPartneraClick, "TfrmPOSPromjenaPoslovnogPartnera"},
        {"mnuBtnNagrada", "Nagrada (napojnica)", &TfrmPOSKnjizenje::mnuBtnNagradaClick, nullptr},
        {"mnuBtnUnosPoslovnogPartneraZaR1R2racune", "Unos poslovnog partnera za R1/R2 račune",
         &TfrmPOSKnjizenje::mnuBtnUnosPoslovnogPartneraZaR1R2racuneClick, nullptr},
        {"mnuBtnUnosSerijskihBrojeva", "Unos serijskih brojeva (Ctrl+B)",
         &TfrmPOSKnjizenje::mnuBtnUnosSerijskihBrojevaClick, nullptr},
        {"mnuBtnOtvoriLadicu", "Otvori ladicu (Alt+L)", &TfrmPOSKnjizenje::mnuBtnOtvoriLadicuClick, nullptr},
        {"mnuBtnProvjeriLimitNaDokumentZaKupca", "Provjeri limit na dokument za kupca",
         &TfrmPOSKnjizenje::mnuBtnProvjeriLimitNaDokumentZaKupcaClick, "TfrmPOSProvjeraPoslovnogPartnera"},
        {"mnuBtnAzurirajStanjeZaliha", "Ažuriraj stanje zaliha (Alt+S)",
         &TfrmPOSKnjizenje::mnuBtnAzurirajStanjeZalihaClick, "TfrmAzuriranjeStanjaZaliha"},
        {"btnRekapitulacijaRacuna", "Rekapitulacija računa", &TfrmPOSKnjizenje::btnRekapitulacijaRacunaClick,
         "TfrmPOSRekapitulacijaRacuna"},
        {"mnuBtnRekapitulacijaPozicije", "Rekapitulacija pozicije",
         &TfrmPOSKnjizenje::mnuBtnRekapitulacijaPozicijeClick, nullptr},
        {"mnuBtnRekapitulacijaSlijeda", "Rekapitulacija slijeda",
         &TfrmPOSKnjizenje::btnRekapitulacijaSlijedaClick, nullptr},
        {"btnKeksPayProvjeraPlacanja", "KEKS pay provjera plaćanja računa",
         &TfrmPOSKnjizenje::btnKeksPayProvjeraPlacanjaClick, "TfrmPOSKeksPayProvjeraPlacanjaRacuna"},
        {"btnIzradiRacunIzDokumenata", "Izradi račun iz dokumenata",
         &TfrmPOSKnjizenje::btnIzradiRacunIzDokumenataClick, "TfrmPOSIzradiRacunIzDokumenata"},
        {"btnInicijalizirajBojeGumbova", "Inicijaliziraj boje gumbova",
         &TfrmPOSKnjizenje::btnInicijalizirajBojeGumbovaClick, "TfrmIzborPOSBojaZaInicijalizaciju"},
        {"mnuBtnZakljuciRacunNaciniPlacanja", "Zaključi račun - načini plaćanja (F12)",
         &TfrmPOSKnjizenje::mnuBtnZakljuciRacunNaciniPlacanjaClick, nullptr},
    };
    mnuDodatno = new QMenu(this);
    mnuDodatno->setObjectName(QStringLiteral("mnuDodatno"));
    for (const StavkaIzbornika& s : kDodatno) {
        QAction* a = mnuDodatno->addAction(QString::fromUtf8(s.natpis));
        a->setObjectName(QString::fromLatin1(s.ime));
        // Asked once, while the menu is built, so a window's class has to be registered before
        // this runs for its item to be enabled.
        const bool dostupno =
            !s.forma || framework::FormRegistry::instance().hasForm(QString::fromLatin1(s.forma));
        a->setEnabled(dostupno);
        if (!dostupno)
            a->setToolTip(QStringLiteral("Još nije dostupno u ovoj verziji programa."));
        // The screen is the connection's context object, so the handler is dropped when the screen
        // is destroyed.
        connect(a, &QAction::triggered, this, [this, &s] {
            framework::Guard([&] {
                if (s.naredba)
                    (this->*s.naredba)();
                else
                    OtvoriFormuIzbornika(QString::fromLatin1(s.forma));
                // Follows every command, so one that changed the receipt need not reload the items
                // itself. If the command throws, this and the focus change are skipped.
                OsvjeziStavke();
                edtRoba->setFocus();
            });
        });
    }
}

// Creates a registered window with this screen as parent. A given nacin is passed as a named mode
// with the value "1": "SamoStorniraj" arrives as nazivNacina "SamoStorniraj" and vrijednostNacina
// "1". Without it both stay at their defaults.
void TfrmPOSKnjizenje::OtvoriFormuIzbornika(const QString& forma, const char* nacin) {
    framework::FormArgs args;
    args.Modul = QString::fromLatin1(kModulPOS);
    if (nacin) {
        args.nazivNacina = QString::fromLatin1(nacin);
        args.vrijednostNacina = QStringLiteral("1");
    }
    QWidget* w = framework::FormRegistry::instance().create(forma, this, args);
    // Checked here as well as in the menu, because this method is also reached from calls that do
    // not go through the menu's enabled state.
    if (!w) {
        framework::WarningBox(QStringLiteral("Još nije dostupno u ovoj verziji programa."));
        return;
    }
    // A dialog holds the caller until it is closed, so code after the call sees its effects. Any
    // other window is only shown and the call returns at once.
    if (auto* d = qobject_cast<QDialog*>(w)) {
        framework::ShowModal(*d);
        // Deleted here because closing a dialog does not by itself free it, and it would otherwise
        // live on as a child of the screen.
        delete d;
    } else {
        w->show();
    }
}

void TfrmPOSKnjizenje::IspisIzdanihRacuna() {
    OtvoriFormuIzbornika(QStringLiteral("TfrmPOSIspisIzlaznihRacunaNovo"));
}

void TfrmPOSKnjizenje::mnuBtnProvjeriLimitNaDokumentZaKupcaClick() {
    // The limit of the receipt's buyer (the window reads it from this screen's header).
    OtvoriFormuIzbornika(QStringLiteral("TfrmPOSProvjeraPoslovnogPartnera"));
}

void TfrmPOSKnjizenje::mnuBtnAzurirajStanjeZalihaClick() {
    AzurirajStanjeZaliha();
}

void TfrmPOSKnjizenje::AzurirajStanjeZaliha() {
    // The rebuild of the till unit's stock (of the current line's goods when the receipt has
    // lines); after a run the goods and items are read again.
    const QString stavka = tekucaStavka();
    // Filled receipts limit the rebuild to the current line's goods; an empty text stands for the
    // whole till unit. When the call returns false nothing is read again.
    if (!dijalozi::AzurirajStanjeZalihaBlagajne(this, pjID_,
                                                grdRacun->rowCount() > 0 ? tekucaRobaStavke() : QString()))
        return;
    // An index of -1, when no accounting mode is selected, is raised to 0 before it is passed on.
    roba_ = UcitajRobuProdaje(conn_, p_.RadnaOrganizacijaID, pjID_, datum_,
                              std::max(0, cbNacinObracuna->currentIndex()));
    OsvjeziStavke();
    // The reload rebuilds the list, so the line that was current is found again by the key in
    // column 0. If it is gone, the selection stays as the reload left it.
    for (int red = 0; red < grdRacun->rowCount(); ++red)
        if (grdRacun->item(red, 0)->data(Qt::UserRole).toString() == stavka)
            grdRacun->setCurrentCell(red, 0);
}

void TfrmPOSKnjizenje::btnRekapitulacijaRacunaClick() {
    // The screen waits disabled while the recapitulation is shown.
    setEnabled(false);
    // Enables the screen on every way out, including an exception from the window, which would
    // otherwise leave the till locked.
    const auto omoguci = qScopeGuard([this] { setEnabled(true); });
    OtvoriFormuIzbornika(QStringLiteral("TfrmPOSRekapitulacijaRacuna"));
}

void TfrmPOSKnjizenje::btnKeksPayProvjeraPlacanjaClick() {
    OtvoriFormuIzbornika(QStringLiteral("TfrmPOSKeksPayProvjeraPlacanjaRacuna"));
}

void TfrmPOSKnjizenje::btnIzradiRacunIzDokumenataClick() {
    IzradiRacunIzDokumenata();
}

void TfrmPOSKnjizenje::IzradiRacunIzDokumenata() {
    // The window appends the documents' items to this receipt and has the screen read them.
    setEnabled(false);
    // Stands outside the try block, so the screen is enabled again both after a normal close and
    // after a swallowed exception.
    const auto omoguci = qScopeGuard([this] { setEnabled(true); });
    try {
        OtvoriFormuIzbornika(QStringLiteral("TfrmPOSIzradiRacunIzDokumenata"));
    } catch (const std::exception&) {
        // A failed window leaves the receipt as it was.
    }
}

// The window's result is not passed back, so the colours are reloaded even after a cancel. An
// exception while opening it skips the whole reload.
void TfrmPOSKnjizenje::btnInicijalizirajBojeGumbovaClick() {
    try {
        OtvoriFormuIzbornika(QStringLiteral("TfrmIzborPOSBojaZaInicijalizaciju"));
        // The colours are the classifiers' and goods' own: both are read again.
        UcitajKlasifikatore();
        PodesiNacinObracuna(true, false);
        PodesiNacinPretrage();
    } catch (const std::exception&) {
        // A failed colour choice changes nothing on the screen.
    }
}

// More than a test: when the receipt has items it also warns the user, so callers only need to
// stop on false.
bool TfrmPOSKnjizenje::prazanRacun() {
    // The storno and the payment change are built beside this screen's receipt: it must be
    // empty. Their rights are asked by their window.
    if (!racun().ImaStavki())
        return true;
    framework::WarningBox(QStringLiteral("Prvo završite ili poništite započeti račun."));
    return false;
}

// Opens the same window as the payment change; only the "SamoStorniraj" mode sets the two apart.
void TfrmPOSKnjizenje::mnuBtnStoniranjeIzdanogRacunaClick() {
    if (prazanRacun())
        OtvoriFormuIzbornika(QStringLiteral("TfrmPOSStornirajDokumentPromjenaNacinaPlacanja"),
                             "SamoStorniraj");
}

void TfrmPOSKnjizenje::mnuBtnPromjenaNacinaPlacanjaClick() {
    if (prazanRacun())
        OtvoriFormuIzbornika(QStringLiteral("TfrmPOSStornirajDokumentPromjenaNacinaPlacanja"));
}

void TfrmPOSKnjizenje::mnuBtnNagradaClick() {
    const QDate d = racun().DatumPozicije(tekucaPozicija);
    // The position's own date decides, and the screen's date stands in when that one is not valid.
    // 31.12.2023 is refused, 1.1.2024 passes.
    if ((d.isValid() ? d : datum_) < QDate(2024, 1, 1)) {
        framework::WarningBox(QStringLiteral("Ova opcija dostupna je od 1.1.2024"));
        return;
    }
    uslugeProdaje().OtvoriNagradu(this, blagajnaID_, pjID_, dokumentID_, p_.RadnaOrganizacijaID);
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::mnuBtnPromjenaPoslovnogPartneraClick() {
    // The buyer of an issued receipt; the window asks its right.
    OtvoriFormuIzbornika(QStringLiteral("TfrmPOSPromjenaPoslovnogPartnera"));
}

// Opens the payment for a position and returns true when its receipt was issued. The result is
// read from the position itself: once issued, it is no longer among the till's positions.
bool TfrmPOSKnjizenje::PlatiPoziciju(const OtvaranjePlacanja& o) {
    uslugeKlasicneProdaje().OtvoriNacinPlacanja(*this, o);
    // Must be read before the deletion below, since a deleted position would look like an issued
    // one.
    const bool izdan = !racun().ImaPoziciju(o.pozicija);
    // An unpaid receipt stays only if it is on this screen's own position. From position 3, giving
    // up the payment of 3 keeps its items, while giving up the payment of 8 deletes position 8.
    if (!izdan && o.pozicija != tekucaPozicija)
        racun().ObrisiPoziciju(o.pozicija);
    OsvjeziStavke();
    return izdan;
}

} // namespace pos::klasicna
