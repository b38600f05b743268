/*
 * Runs the touch sale screen of a till, from the checked start to the release of its position at
 * closing. FormShow calls Pokreni once, which loads the till, settles date and shift, prepares the
 * temporary receipt tables, takes a position and only then creates the timers. Afterwards keys,
 * mouse events and timeouts work on the same state: the till, the date and shift, the current
 * position and the lists of goods, classifiers, favourites and cards. After a change of items
 * OsvjeziStavke reads the position again and brings total, stock and grid into line. The flag
 * dugmeRobeFokusirano decides whether a key goes to a command or to the goods buttons, and
 * PostaviFokus must be used to change the focus so that the flag stays true to it.
 */
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "pos/prodaja/KeksPayZaslona.h"
#include "pos/prodaja/PostavkeZaslona.h"
#include "pos/prodaja/PozadinskeProvjere.h"
#include "pos/prodaja/PozicijeProdaje.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/StartProdaje.h"
#include "pos/prodaja/TfrmIzborPOSSmjeneIDatuma.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/prodaja/ZaliheIAtributiStavke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmProgress.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/KeksPayProvjera.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pos::prodaja {

namespace {
// The start's last step: its bar is full there.
constexpr int kZadnjiKorakStarta = 12;
} // namespace

namespace {

QString kljuc(const QString& v) {
    return KljucProdaje(v);
}

} // namespace

// The constructor makes no database check and takes no position; it only derives the table names,
// opens nothing and builds the widgets. The start itself waits for FormShow, because it opens
// dialogs and may end in closing the screen.
TfrmPOSKnjizenjeNovo::TfrmPOSKnjizenjeNovo(QWidget* owner, ado::TADOConnection& conn,
                                           PokretanjeProdaje pokretanje, int InicPozicija, bool UnosPozicije,
                                           const QString& NazivTabliceZaglavlja, bool NoviRacun)
    : TfrmInheritForm(owner), conn_(conn), p_(std::move(pokretanje)),
      t_(NaziviTempTablica::izZaglavlja(NazivTabliceZaglavlja)) {
    setObjectName(QStringLiteral("frmPOSKnjizenjeNovo"));
    SetCaption(QStringLiteral("POS Izdavanje računa"));
    // The favourites table gets its name from the same header table name as the set in t_, so the
    // temporary tables of one set belong together.
    FNazivTempPosBlagajnaFavorite =
        funkcije::NazivTempTabliceSeta(NazivTabliceZaglavlja, QStringLiteral("TempPosBlagajnaFavorite"));
    FNoviRacun = NoviRacun;
    FUnosPozicije = UnosPozicije;
    FInicPozicija = InicPozicija;
    datum = p_.DefaultPOSDatum.isValid() ? p_.DefaultPOSDatum : QDate::currentDate();
    qTempStavke = Own<ado::TADOQuery>();
    qTempStavke->SetConnection(&conn_);
    dsTempStavke = AddDataSource(qTempStavke);
    izgradiZaslon();
}

// Timers are stopped before the position goes, so that no timeout works on a position already
// released. The exception is kept inside because one leaving a destructor would end the program.
TfrmPOSKnjizenjeNovo::~TfrmPOSKnjizenjeNovo() {
    for (QTimer* t : timeri)
        t->stop();
    // A screen freed without closing lets its position go as well.
    try {
        OtpustiPoziciju();
    } catch (const std::exception&) {
        // The lock is left; the chooser offers to unlock it.
    }
}

// Only watches the events and passes each one on to the base class, so the buttons and panels
// still react as usual. An event can match several of the conditions: a press on pnlGore both
// reports mouse activity and closes the open menu.
bool TfrmPOSKnjizenjeNovo::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress)
        btnMouseMove();
    if (e->type() == QEvent::MouseButtonPress && (watched == pnlGore || watched == pnlStavkeCommand))
        ZatvoriDodatniIzbornik();
    if (e->type() == QEvent::MouseButtonDblClick && watched == pnlGore)
        pnlGoreDblClick();
    if (e->type() == QEvent::MouseButtonRelease && watched == imgNovaNarudzba)
        framework::Guard([&] { imgNovaNarudzbaClick(); });
    // The property "Rbr" marks the buttons that take part in the hover handling; a tool button
    // without it is ignored here.
    if (e->type() == QEvent::Enter)
        if (auto* g = qobject_cast<QToolButton*>(watched); g && g->property("Rbr").isValid())
            btnDugmeRobeEnter(g->property("Rbr").toInt());
    if (e->type() == QEvent::FocusIn && watched == ScrollBoxRoba)
        ScrollBoxRobaEnter();
    if (e->type() == QEvent::FocusIn && watched == ScrollBoxKlasifikatori)
        ScrollBoxKlasifikatoriEnter();
    return TfrmInheritForm::eventFilter(watched, e);
}

// Moving into the classifiers ends the choice of goods: the goods buttons go, the colour of the
// chosen classifier is reset and the focus returns to the search box. Without a goods button
// holding the screen there is nothing to undo.
void TfrmPOSKnjizenjeNovo::ScrollBoxKlasifikatoriEnter() {
    if (!dugmeRobeFokusirano)
        return;
    UkloniDugmadRobe();
    PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
    PostaviFokus();
}

namespace {
// One KEKS Pay or tip pass at a time over all open touch sale screens.
bool pozadinaNovogZaslonaZauzeta = false;
} // namespace

// keksPay_ is created only in PokreniTimereNaStartu, so a click during the start, or after a start
// that ended early, finds a null pointer and does nothing. The two timer handlers below rely on
// the same test.
void TfrmPOSKnjizenjeNovo::cbKeksPayClick() {
    if (keksPay_)
        keksPay_->Klik();
}

void TfrmPOSKnjizenjeNovo::timerKeksPayTimer() {
    if (keksPay_)
        keksPay_->KeksPayAutomatksaProvjera();
}

void TfrmPOSKnjizenjeNovo::timerKeksErrorCheckTimer() {
    if (keksPay_)
        keksPay_->PonovoNakonGreske();
}

void TfrmPOSKnjizenjeNovo::cbProdajniUvjetiClick() {
    // Ticked again, the sales conditions may switch the price list once more.
    rucniOdabirCjenika = false;
    PostaviFokus();
}

// The goods buttons are removed before the focus is set, because PostaviFokus clears
// dugmeRobeFokusirano and the test above would no longer find them.
void TfrmPOSKnjizenjeNovo::cbUvijekIdentificirajDjelatnikaClick() {
    if (dugmeRobeFokusirano) {
        UkloniDugmadRobe();
        PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
    }
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::imgNovaNarudzbaClick() {
    // The picture goes away; the online orders are checked in their own window.
    imgNovaNarudzba->hide();
    OtvoriFormuIzbornika(QStringLiteral("TfrmPOSWelmoServiceProvjeraNarudzbi"));
    // The order window may have changed the receipt, so the items are read again; the current
    // item's key is passed along to put the cursor back on the same row.
    OsvjeziStavke(TekucaStavka());
    // Hidden a second time because a timed check for web orders may have shown the picture again
    // during the call.
    imgNovaNarudzba->hide();
}

void TfrmPOSKnjizenjeNovo::ScrollBoxRobaEnter() {
    ZatvoriDodatniIzbornik();
}

void TfrmPOSKnjizenjeNovo::pnlGoreDblClick() {
    setWindowState(Qt::WindowNoState);
    move(0, 0);
}

// The countdown to the position plan restarts only when a menu was really open. Calls on ordinary
// key presses, with both panels hidden, therefore leave it running.
void TfrmPOSKnjizenjeNovo::ZatvoriDodatniIzbornik() {
    for (QFrame* izbornik : {pnlIzborKartica, mnuPnlDodatno})
        if (izbornik->isVisible()) {
            izbornik->hide();
            RestartOdbrojavanja();
        }
}

// Locks or frees the controls outside the goods buttons. It does nothing unless the screen works
// in the mode where a goods button holds the focus, so in the other modes no control is ever
// disabled here.
void TfrmPOSKnjizenjeNovo::PodesiPristupObjektima(bool pristupOmogucen) {
    if (!fokusNaDugmeRobe)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{
             cbNacinObracuna, btnIzborPozicije, btnNaknadnaFiskalizacija, cbNacinPretrage, btnNacinPretrage,
             btnPonudiRobu, btnUnosKolicine, btnUnosRabata, btnUnosCijene, btnUnosIznosa, btnPonistiSveStavke,
             btnNacinPlacanja, dbeUkupanIznos, btnNacinPlacanja2, ScrollBoxKlasifikatori, grdRacun})
        w->setEnabled(pristupOmogucen);
}

void TfrmPOSKnjizenjeNovo::PodesiLabNefiskalizirano() {
    // isHidden tells whether the label itself was hidden, unlike isVisible, which is also false
    // while a parent is not shown yet. A till whose label is hidden is not counted at all.
    if (labNefiskaliziranih->isHidden())
        return;
    const int broj = funkcije::BrojNefiskaliziranihRacuna(conn_, blagajna.RadnaOrganizacijaID,
                                                          QStringLiteral("POSBlagajna"),
                                                          blagajna.PoslovnaJedinicaID, blagajna.ID, {}, 0);
    if (broj < 1) {
        labNefiskaliziranih->setStyleSheet(QStringLiteral("color: green;"));
        labNefiskaliziranih->setText(QStringLiteral("Računi su fiskalizirani."));
        btnNaknadnaFiskalizacija->hide();
    } else {
        labNefiskaliziranih->setStyleSheet(QStringLiteral("color: maroon;"));
        // The beginning of this text is read back by btnNaknadnaFiskalizacijaClick, which compares
        // its first 8 characters with "Nefiskal". A change of the wording must be made in both
        // places.
        labNefiskaliziranih->setText("Nefiskaliziranih računa: " + QString::number(broj));
        btnNaknadnaFiskalizacija->show();
    }
}

// Offers the subsequent fiscalization only while the label reports open receipts. The conditions
// are tested from left to right: with the user's own right present, nobody else is asked to
// authorise, and with the green text neither right is looked up.
void TfrmPOSKnjizenjeNovo::btnNaknadnaFiskalizacijaClick() {
    if (dugmeRobeFokusirano) {
        UkloniDugmadRobe();
        PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
    }
    // Without the module's access another user may authorise the subsequent fiscalization.
    if (labNefiskaliziranih->text().left(8) == QLatin1String("Nefiskal") &&
        (framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"), true) ||
         uslugeProdaje().AutorizirajKorisnika(
             {}, "Modul=" + rtl::QuotedStr(QStringLiteral("POS blagajna")) + " AND Pristup=1",
             QStringLiteral("Autorizacija korisnika"), QStringLiteral("Pravo pristupa POS blagajni")))) {
        uslugeProdaje().NaknadnaFiskalizacija(blagajna.PoslovnaJedinicaID, blagajna.ID, true);
        // The count is read again, since the run may have left some receipts unfiscalized; the
        // label and the button follow what is still open.
        PodesiLabNefiskalizirano();
    }
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::timerProvjeraFiskalizacijeRacunaTimer() {
    if (PonudiNaknadnuFiskalizaciju(conn_, blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID,
                                    blagajna.ID))
        PodesiLabNefiskalizirano();
}

void TfrmPOSKnjizenjeNovo::timerFTPProvjeriUvozNaPosTimer() {
    // With the box unticked the picture keeps its last state; the server is not asked.
    if (!cbPosProvjera->isChecked())
        return;
    imgFTPProvjeriUvozNaPos->setVisible(
        uslugeProdaje().NoviPodaciNaFTPu(blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID));
}

void TfrmPOSKnjizenjeNovo::timerProvjeraFiskalizacijeNagradaTimer() {
    // A timeout that meets a running pass, of this or another open touch screen, is dropped and
    // not queued; the next timeout tries again. The flag is needed because events can be handled
    // while a service call is under way.
    if (pozadinaNovogZaslonaZauzeta || !cbProvjeraFisNapojnica->isChecked())
        return;
    pozadinaNovogZaslonaZauzeta = true;
    const QStringList blokovi = FiskalizirajNagradeNaCekanju(conn_, [this](const QString& id) {
        return uslugeProdaje().FiskalizirajNagradu(blagajna.PoslovnaJedinicaID, id);
    });
    pozadinaNovogZaslonaZauzeta = false;
    if (!blokovi.isEmpty())
        framework::ShowMessage(PorukaFiskaliziranihNagrada(blokovi));
}

// Both boxes must be ticked: one for the orders, one for the web services they come through. The
// start ticks the second together with the first when this timer runs.
void TfrmPOSKnjizenjeNovo::timerProvjeraWelmoServiceNarudzbiTimer() {
    if (!cbWelmoServisi->isChecked() || !cbWelmoWebServisi->isChecked())
        return;
    const std::optional<QJsonObject> odgovor =
        uslugeProdaje().PozoviWebApi(QStringLiteral("getorders"), QStringLiteral("POST"),
                                     ParametriWebNarudzbi(QDateTime::currentDateTime()));
    // No answer and an answer without orders are treated alike: the picture stays as it was and no
    // message disturbs the cashier.
    if (!odgovor || BrojWebNarudzbi(*odgovor) == 0)
        return;
    imgNovaNarudzba->hide();
    imgNovaNarudzba->show();
}

// Repeats until the sending reports success, then stops its own timer. A false result leaves the
// timer running, so the notices are tried again at the next timeout.
void TfrmPOSKnjizenjeNovo::timerPonistavanjePozicijeTimer() {
    if (uslugeProdaje().PosaljiObavijesti())
        timeri[TimerProdaje::PonistavanjePozicije]->stop();
}

void TfrmPOSKnjizenjeNovo::FormShow() {
    TfrmInheritForm::FormShow();
    // A dialog can be shown again after being hidden, and each show comes through here. The start
    // must run once, otherwise it would ask for the shift again and take the position anew.
    if (pokrenuto_)
        return;
    // Set before Pokreni and not after it, because the start opens dialogs whose event loops could
    // bring another show event while it is still running.
    pokrenuto_ = true;
    const bool pokrenut = Pokreni();
    // The progress window is put away whatever the outcome; deleteLater leaves its deletion to the
    // event loop, after events already under way.
    if (napredak_) {
        napredak_->close();
        napredak_->deleteLater();
    }
    if (!pokrenut) {
        formaPrekinuta = true;
        // The closing waits for the next pass of the event loop, so the screen is not closed from
        // within its own show handler.
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

// Collects the till's conditions anew at each call, so a VAT status or tax setting that changed
// since the start is taken over. The result is a copy; changing it has no effect on the screen.
UvjetiBlagajne TfrmPOSKnjizenjeNovo::uvjeti() const {
    UvjetiBlagajne u;
    u.RadnaOrganizacijaID = blagajna.RadnaOrganizacijaID;
    u.PoslovnaJedinicaID = blagajna.PoslovnaJedinicaID;
    u.roUSustavuPDV = roUSustavuPDV;
    u.obracunajPorezNaPotrosnju = obracunajPorezNaPotrosnju;
    u.obracunajPovratnuNaknadu = obracunajPovratnuNaknadu;
    u.KontrolaOdlaskaUMinus = kontrolaMinusa_;
    u.RobnoNeUpozoriNaMinus = neUpozoriNaMinus_;
    return u;
}

// The steps build on each other: the till gives the unit, the shift dialog gives the date, the
// date decides the settings, and the clerk must be known before a header is written. A false
// result ends the start, and the screen then closes. Reasons are shown by the step that found
// them, so nothing is reported here a second time.
bool TfrmPOSKnjizenjeNovo::Pokreni() {
    if (!ProvjeriSatNaStartu())
        return false;
    btnIzbornik->hide();
    mnuPnlIzbornik->hide();
    rucniOdabirCjenika = false;
    edIznosZadnjegRacuna->setText(rtl::FormatFloat(u"###,###,##0.00", 0.0L));
    Napredak(0, QStringLiteral("Otvaranje konekcije..."));
    Napredak(1, QStringLiteral("Inicijalizacija blagajne..."));
    if (!UcitajBlagajnuNaStartu())
        return false;

    // The start position: the one asked for; with position entry on a till that has a floor plan
    // the cashier chooses it on the plan at the end of the start, else position 1.
    pozicija = FInicPozicija;
    // With InicPozicija 0, position entry on and a floor plan, pozicija stays 0 and the plan opens
    // later. With the same 0 but no plan it becomes 1, and an InicPozicija of 4 is kept as 4 in
    // either case.
    izborNaStartu_ = pozicija <= 0 && FUnosPozicije && racun().ImaPlanPozicija();
    if (pozicija <= 0 && !izborNaStartu_)
        pozicija = 1;
    // Resuming needs both: no new receipt asked for and a header table that still exists. The
    // value is fixed here for the whole start, even if FNoviRacun is changed later by
    // PreuzmiPrekinuteRacune.
    const bool nastavak = !FNoviRacun && funkcije::TablicaPostoji(conn_, t_.Zaglavlja);
    if (!PripremiNastavak(nastavak))
        return false;

    // The entity's settings follow the day: VAT status, previous-year stock, the valid price list.
    const StartProdaje start(conn_, blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID);
    if (!UskladiPostavkeDana(start))
        return false;

    // The day's float, asked once per till and day for new receipts.
    Napredak(2, QStringLiteral("Provjera statusa blagajne..."));
    if (!UpisiPologNaStartu(start, nastavak))
        return false;
    // The premises and their working hours registered with the tax administration.
    if (!uslugeProdaje().FiskalniTestniNacin() && !ProvjeraPrijavePoslovnogProstora()) {
        formaPrekinuta = true;
        return false;
    }
    Napredak(3, QStringLiteral("Inicijalizacija računa..."));
    if (!PreuzmiPrekinuteRacune(nastavak))
        return false;

    // Filled by the check of the clerk inside the next call and used there as the operator of a
    // newly added header.
    QString identifikator;
    if (!PripremiTabliceIPoziciju(identifikator))
        return false;
    PostavkeTimera pt;
    QString keksPayTid;
    if (!UcitajPodatkeJedinice(pt, keksPayTid))
        return false;
    if (!ZauzmiPocetnuPoziciju(start))
        return false;

    // Receipts not yet charged by their bills of materials are charged now.
    Napredak(5, QStringLiteral("Provjera normativa..."));
    start.ObradiRacunePoSastavnicama(
        [this] { Napredak(6, QStringLiteral("Obrada računa po sastavnicama...")); });

    // The order matters: this call sets the search mode and fokusNaDugmeRobe, which the panels
    // depend on, and the timers must exist before the countdown is set up.
    PodesiZaslonNaStartu();
    PokreniTimereNaStartu(pt, keksPayTid);
    PodesiPaneleNaStartu();

    // The waiters' server last; its failure leaves the screen usable.
    if (p_.posHttpServerAktivan) {
        // The text returned in status becomes the tooltip, and the picture is shown only when the
        // server really runs. An exception is reported and the start still succeeds.
        try {
            QString status;
            const bool aktivan = uslugeProdaje().PokreniPosHttpServer(*this, status);
            imgPOSHttpServer->setToolTip(status);
            imgPOSHttpServer->setVisible(aktivan);
        } catch (const std::exception& e) {
            framework::ErrorBox("Nije uspijelo pokretanje POS servera: " + QString::fromUtf8(e.what()));
        }
    }
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("POS knjiženje novo"),
                              QStringLiteral("Pristup"), Caption());
    return true;
}

// The unit is left empty because the till, which names it, has not been loaded at this point. A
// message may also be a mere warning: the start then goes on after it.
bool TfrmPOSKnjizenjeNovo::ProvjeriSatNaStartu() {
    // A workstation clock behind the newest receipt change ends the program unless allowed.
    const StartProdaje::Sat sat = StartProdaje(conn_, p_.RadnaOrganizacijaID, {})
                                      .ProvjeraSistemskogVremena(QDateTime::currentDateTime());
    if (!sat.poruka.isEmpty()) {
        framework::ErrorBox(sat.poruka);
        if (sat.prekiniProgram) {
            // exit only asks the event loop to end and returns at once, therefore false must still
            // stop the remaining steps.
            QCoreApplication::exit(1);
            return false;
        }
    }
    return true;
}

// Fills blagajna, on which nearly all later steps depend, so it comes before them. The screen
// settings in ini need it too, because the till's columns are their second source.
bool TfrmPOSKnjizenjeNovo::UcitajBlagajnuNaStartu() {
    // The till named at opening, with its unit and default document.
    const framework::Odbijanje o =
        racun().UcitajBlagajnu(p_.DefaultPOSBlagajna, p_.RadnaOrganizacijaID, blagajna);
    if (o) {
        framework::ErrorBox(o.poruka);
        return false;
    }
    cbKwOrder->setChecked(blagajna.KwOrderAktivan);
    // The screen settings: the "SCREEN" keys, else the till's columns.
    ini = UcitajPostavkeIni(p_.ekran, blagajna.stupciZaslona, p_.TouchScreen);
    return true;
}

bool TfrmPOSKnjizenjeNovo::PripremiNastavak(bool nastavak) {
    if (nastavak) {
        try {
            // A returned text is only information and the start continues after it. An exception,
            // by contrast, ends the start, as the state of the interrupted receipt is then
            // unknown.
            const QString d =
                StartProdaje::ProvjeraDatumaPrekinutogRacuna(conn_, t_, pozicija, QDate::currentDate());
            if (!d.isEmpty())
                framework::ShowMessage(d);
        } catch (const std::exception& e) {
            framework::ErrorBox("Nije moguća provjera zaključene blagajne za prekinuti račun. \r\n" +
                                QString::fromUtf8(e.what()));
            return false;
        }
    }

    // Date and shift: the cashier's choice, kept by the main window for the next opening.
    try {
        // Today is proposed, not the date of the interrupted receipt. Giving the dialog up ends
        // the start without a message.
        if (!IzaberiSmjenu(QDate::currentDate()))
            return false;
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće otvoriti formu za unos datuma i smjene!\r\n" +
                            QString::fromUtf8(e.what()));
        return false;
    }

    // Open positions of another shift take the chosen one (all of them, or only the start one).
    if (nastavak && FUnosPozicije) {
        try {
            // The question appears only if some open position carries another shift. Yes passes
            // -1, which stands for all positions; any other answer passes the number of the start
            // position.
            if (StartProdaje::BrojPozicijaDrugeSmjene(conn_, t_, smjenaID) > 0)
                StartProdaje::PromijeniSmjenu(
                    conn_, t_, smjenaID, smjenaOznaka,
                    framework::AskYesNo(QStringLiteral(
                        "Da li želite promijeniti smjenu na svim otvorenim pozicijama?")) == QMessageBox::Yes
                        ? -1
                        : pozicija);
        } catch (const std::exception& e) {
            framework::ErrorBox("Nije moguće promjeniti smjene na otvorenim pozicijama. \r\n" +
                                QString::fromUtf8(e.what()));
            return false;
        }
    }
    return true;
}

// The three checks run in this order before the first result is looked at, because the list is
// built completely before the loop starts. Warnings let the loop go on; the first error ends it
// and the start.
bool TfrmPOSKnjizenjeNovo::UskladiPostavkeDana(const StartProdaje& start) {
    for (const IshodProvjere& i :
         {start.UskladiPDVStatus(datum, roUSustavuPDV), start.UskladiStanjePrethodneGodine(datum),
          start.ProvjeraNovogCjenika(datum)}) {
        if (!i.upozorenje.isEmpty())
            framework::WarningBox(i.upozorenje);
        // The settings are loaded again before a possible error is shown, so the rest of the
        // program sees the change even when the start is then given up.
        if (i.promijenjenePostavke)
            uslugeProdaje().OsvjeziRadnuOrganizaciju();
        if (!i.greska.isEmpty()) {
            framework::ErrorBox(i.greska);
            return false;
        }
    }
    return true;
}

bool TfrmPOSKnjizenjeNovo::UpisiPologNaStartu(const StartProdaje& start, bool nastavak) {
    if (nastavak)
        return true;
    // The dialogs are handed over as functions, so the rule for the float stays in StartProdaje
    // while the questions are asked by this screen.
    DijaloziPologa d;
    d.unos = [this](const QString& naslov, rtl::Currency inicijalni, const QDate& dan) {
        return uslugeProdaje().UnosPologaBlagajne(this, naslov, inicijalni, dan);
    };
    d.pitaj = [](const QString& pitanje) { return framework::AskedYes(pitanje); };
    // This question has No as its default answer, so a hurried Enter does not confirm it; the
    // plain question above goes through AskedYes.
    d.potvrdi = [](const QString& pitanje) {
        return framework::AskYesNoDefaultNo(pitanje) == QMessageBox::Yes;
    };
    QString greska;
    try {
        // An exception is reported and the start goes on, since greska is then still empty. Only a
        // text returned by the call ends the start.
        greska = start.UpisPologaBlagajne(blagajna.ID, QString::number(blagajna.Oznaka),
                                          blagajna.DefDokumentFakturiranjaID, datum, d);
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška pri izlasku iz frmPologBlagajneDodatno.\r\n" +
                            QString::fromUtf8(e.what()));
    }
    if (!greska.isEmpty()) {
        framework::ErrorBox(greska);
        return false;
    }
    return true;
}

bool TfrmPOSKnjizenjeNovo::PreuzmiPrekinuteRacune(bool nastavak) {
    // Resuming: the interrupted receipt's clerk takes the position again; when that clerk is
    // gone, the interrupted receipts may be dropped and new ones started.
    if (!nastavak)
        return true;
    try {
        const StartProdaje::PrekinutiRacun pr =
            StartProdaje::DjelatnikPrekinutogRacuna(conn_, t_, pozicija, smjenaID, smjenaOznaka);
        if (pr.stanje == StartProdaje::DjelatnikPrekinutog::Nepostojeci) {
            if (framework::AskYesNo(StartProdaje::PitanjeBrisanjaPrekinutih(pr.ime)) != QMessageBox::Yes)
                return false;
            // The tables are shared by the positions of the whole set, so they may not be dropped
            // while any position is in use; another screen would lose the receipt it is working
            // on.
            if (funkcije::BrojAktivnihPozicija(conn_, t_.Zaglavlja, {}) > 0) {
                framework::ErrorBox(QStringLiteral(
                    "Postoje aktivne pozicije. \r\nNije moguće obrisati sve prekinute račune. "));
                return false;
            }
            // The tables depending on the items go first, then the items and the headers last, so
            // no detail is left without its parent if a step fails midway.
            for (const QString& tablica :
                 {t_.StavkeSerijskiBrojevi, t_.StavkeAtributi, t_.Stavke, t_.Zaglavlja})
                funkcije::ObrisiTablicu(conn_, tablica);
            // From here on the screen counts as opened for new receipts. The dropped tables are
            // made again by PripremiTabliceIPoziciju, which follows this step.
            FNoviRacun = true;
        }
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće dohvatiti djelatnika za izdavanje prekinutog računa. \r\n" +
                            QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// First the clerk, then the tables, then the header: the header stores the clerk's identifier and
// needs an existing table. With pozicija 0 no header is added, because the position is still to be
// chosen on the plan.
bool TfrmPOSKnjizenjeNovo::PripremiTabliceIPoziciju(QString& identifikator) {
    // The clerk must exist and be active.
    const POSRacun r = racun();
    if (const framework::Odbijanje o = r.ProvjeraDjelatnika(p_.DefaultFakturiraDjelatnikID, identifikator)) {
        framework::ErrorBox(o.poruka);
        return false;
    }

    // The tables: made for new receipts, missing ones made again when resuming.
    QStringList greske;
    // Whether the tables for item attributes are wanted depends on the entity. The errors are
    // collected in a list and shown together in one box.
    if (!FormirajTempTablice(conn_, t_, VrstaEkrana::Novi,
                             r.UnosiAtributeStavki(blagajna.RadnaOrganizacijaID), greske)) {
        framework::ErrorBox(greske.join(QStringLiteral("\r\n")));
        return false;
    }

    // The start position's header, unless another screen works on it (it is then refused below).
    if (pozicija > 0 && funkcije::BrojAktivnihPozicija(conn_, t_.Zaglavlja, QString::number(pozicija)) <= 0 &&
        !DodajZaglavljePozicije(identifikator, pozicija))
        return false;
    // The receipt's posting date against the till's rule; its answer does not stop the start.
    try {
        // Null means that the position has no date to check, for instance when no position has
        // been chosen yet.
        const QVariant d = r.DatumPozicije(pozicija);
        if (!d.isNull())
            funkcije::ProvjeriDatumKnjizenjaBlagajne(conn_, true, d.toDate());
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguća provjera knjiženja za prethodni dan. \r\n" +
                            QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool TfrmPOSKnjizenjeNovo::UcitajPodatkeJedinice(PostavkeTimera& pt, QString& keksPayTid) {
    try {
        InicBrojNarudzbe();
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguća dohvatiti podatke. \r\n" + QString::fromUtf8(e.what()));
        return false;
    }
    // Price lists: "Prodajna" and the unit's own names of the other seven.
    const PostavkeJediniceRacuna j = racun().UcitajPostavkeJedinice(blagajna.PoslovnaJedinicaID);
    cbNacinObracuna->clear();
    cbNacinObracuna->addItems(NaziviNacinaObracuna(conn_, blagajna.PoslovnaJedinicaID));
    // The price list is set before ucitajPodatke runs, since the goods are read with the prices of
    // the current index; 0 is the selling price list.
    cbNacinObracuna->setCurrentIndex(0);
    obracunajPorezNaPotrosnju = j.porezNaPotrosnju;
    obracunajPovratnuNaknadu = j.povratnaNaknada;
    // These two values are kept for uvjeti, which passes them on with each set of conditions, so
    // the stock rule is not read from the database again for every item.
    kontrolaMinusa_ = pos::prodaja::KontrolaOdlaskaUMinus(conn_, blagajna.RadnaOrganizacijaID);
    neUpozoriNaMinus_ = NeUpozoriNaMinus(conn_);
    // The unit's intervals come first and replace the whole structure; the fields set after this
    // line would be lost if the order were turned round.
    pt = j.timeri;
    keksPayTid = j.keksPayTid;
    pt.ProdajniUvjeti = blagajna.ProdajniUvjeti;
    pt.obavijestiNaCekanju = uslugeProdaje().ObavijestiNaCekanju();
    pt.iniZaslonPozicijeAutoPrikazSekundi =
        ini.value(QStringLiteral("iniZaslonPozicijeAutoPrikazSekundi")).toInt();

    try {
        ucitajPodatke();
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguća dohvatiti podatke. \r\n" + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Ends with a position held by this screen or with false. Example: start position 3 is kept in
// pocetna, pozicija becomes 0 and IzborPozicije(3) is tried; if another screen holds 3,
// drziPoziciju_ stays false and the floor plan opens until a free one is taken.
bool TfrmPOSKnjizenjeNovo::ZauzmiPocetnuPoziciju(const StartProdaje& start) {
    izbrDjelatnikID = p_.DefaultFakturiraDjelatnikID;
    const int pocetna = pozicija;
    // Zero says that no position is held yet, so the choice below starts from none and does not
    // treat the wanted position as one already taken.
    pozicija = 0;
    if (!izborNaStartu_)
        IzborPozicije(pocetna);
    // The position chosen on the floor plan; one held elsewhere is refused and chosen again.
    // Giving the choice up ends the start without a message.
    while (!drziPoziciju_) {
        const int izabrana = IzaberiPoziciju();
        if (izabrana <= 0)
            return false;
        IzborPozicije(izabrana);
    }
    try {
        PodesiLabNefiskalizirano();
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće provjeriti da li je fiskalizacija obavezna. \r\n" +
                            QString::fromUtf8(e.what()));
        return false;
    }

    Napredak(4, QStringLiteral("Provjera ispravnosti..."));
    try {
        // Unconfirmed receipts bring only a warning; the start stops only if they cannot be
        // checked.
        const QString nepotvrdeni = start.ProvjeraNepotvrdenihRacuna();
        if (!nepotvrdeni.isEmpty())
            framework::WarningBox(nepotvrdeni);
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće provjeriti zapise računa u POSBlagajnaZaglavlja. \r\n" +
                            QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Problems found in this step are shown but do not stop the start: the position is already taken
// and the screen can be used.
void TfrmPOSKnjizenjeNovo::PodesiZaslonNaStartu() {
    // The staff identification follows the main window unless the user may not change it.
    Napredak(7, QStringLiteral("Inicijalizacija postavki..."));
    cbUvijekIdentificirajDjelatnika->setChecked(p_.UvijekIdentificirajDjelatnika);
    cbUvijekIdentificirajDjelatnika->setEnabled(PromjenaIdentifikacijeDozvoljena());
    // The till can hide stock from the cashier; label and field are then both hidden, although the
    // stock is still written into the field.
    const bool bezStanja = StanjeZalihaSkriveno(conn_, blagajna.ID);
    // The checks of plant-protection sales, for an entity that sells them.
    btnFis->setVisible(racun().ProdajeOpasneKemikalije(blagajna.RadnaOrganizacijaID));
    LabelStanje->setVisible(!bezStanja);
    dbeStanjeVeleprodaje->setVisible(!bezStanja);
    PrikaziStanje();

    Napredak(8, QStringLiteral("Inicijalizacija naslova..."));
    try {
        if (!funkcije::PoslovniProstorPrijavljen(conn_, blagajna.PoslovnaJedinicaID))
            funkcije::PorukaNeprijavljenPoslovniProstor("- " + blagajna.PoslovnaJedinicaNaziv + ".");
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće provjeriti da li je prijavljen poslovni prostor.\r\n" +
                            QString::fromUtf8(e.what()));
    }
    Napredak(9, QStringLiteral("Zapis aktivnosti..."));
    Napredak(10, QStringLiteral("Inicijalizacija fokusa..."));

    // Search mode: classifiers where the unit charges consumption tax.
    cbNacinPretrage->setCurrentIndex(obracunajPorezNaPotrosnju ? 1 : 0);
    // Goods buttons take the focus only if three things hold: the search goes by classifiers, the
    // touch support is on and the buttons are to be hidden after a choice. PostaviFokus and
    // PodesiPristupObjektima both depend on this flag.
    fokusNaDugmeRobe = cbNacinPretrage->currentIndex() == 1 &&
                       ini.value(QStringLiteral("iniPodrskaZaTouchScreen")).toBool() &&
                       ini.value(QStringLiteral("iniSakriDugmadRobePoIzboruRobe")).toBool();
}

void TfrmPOSKnjizenjeNovo::PokreniTimereNaStartu(const PostavkeTimera& pt, const QString& keksPayTid) {
    // Timers.
    Napredak(11, QStringLiteral("Inicijalizacija timera..."));
    // The shared flag is handed over, so that KEKS Pay and the fiscalization of tips keep out of
    // each other's way on all open touch screens.
    keksPay_ = std::make_unique<KeksPayZaslona>(this, conn_, cbKeksPay, pozadinaNovogZaslonaZauzeta);
    // Both timers are entered in timeri as well, because closing the screen and the destructor
    // stop whatever that map holds.
    timeri.insert(TimerProdaje::KeksPay, keksPay_->timerKeksPay());
    timeri.insert(TimerProdaje::KeksErrorCheck, keksPay_->timerKeksErrorCheck());
    for (const TimerProdaje tp :
         {TimerProdaje::FTPProvjeriUvozNaPos, TimerProdaje::ProvjeraFiskalizacijeNagrada,
          TimerProdaje::ProvjeraFiskalizacijeRacuna, TimerProdaje::ProvjeraWelmoServiceNarudzbi,
          TimerProdaje::ProdajniUvjeti, TimerProdaje::PonistavanjePozicije, TimerProdaje::PozicijeIzbor,
          TimerProdaje::PozicijeVrijeme}) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(Timer(tp).naziv));
        timeri.insert(tp, timer);
        // An interval of 0 or less means switched off: the timer exists with its name, but the
        // code below does not start it. Creating it anyway keeps later look-ups in timeri from
        // finding null.
        const int ms = IntervalTimera(tp, pt, VrstaEkrana::Novi);
        if (ms > 0)
            timer->setInterval(ms);
    }
    // Handlers run inside Guard because Qt does not support exceptions that leave a slot and pass
    // through the event loop.
    connect(timeri[TimerProdaje::PozicijeVrijeme], &QTimer::timeout, this,
            [this] { framework::Guard([&] { timerPozicijeVrijemeTimer(); }); });
    connect(timeri[TimerProdaje::ProdajniUvjeti], &QTimer::timeout, this,
            [this] { framework::Guard([&] { timerProdajniUvjetiTimer(); }); });
    QTimer* racuni = timeri[TimerProdaje::ProvjeraFiskalizacijeRacuna];
    connect(racuni, &QTimer::timeout, this,
            [this] { framework::Guard([&] { timerProvjeraFiskalizacijeRacunaTimer(); }); });
    // The box mirrors the setting: ticked with an interval above 0, and the timer starts only
    // then.
    cbProvjeraFisRacuna->setChecked(
        IntervalTimera(TimerProdaje::ProvjeraFiskalizacijeRacuna, pt, VrstaEkrana::Novi) > 0);
    if (cbProvjeraFisRacuna->isChecked())
        racuni->start();
    // The other background checks: each box ticked and its timer started when its setting
    // switches it on.
    const struct {
        // One row ties a timer to its handler and to the box that shows it. The handler is a
        // member function pointer, so the loop below connects all rows the same way.
        TimerProdaje timer;
        void (TfrmPOSKnjizenjeNovo::*obrada)();
        QCheckBox* box;
    } provjere[] = {
        {TimerProdaje::FTPProvjeriUvozNaPos, &TfrmPOSKnjizenjeNovo::timerFTPProvjeriUvozNaPosTimer,
         cbPosProvjera},
        {TimerProdaje::ProvjeraFiskalizacijeNagrada,
         &TfrmPOSKnjizenjeNovo::timerProvjeraFiskalizacijeNagradaTimer, cbProvjeraFisNapojnica},
        {TimerProdaje::ProvjeraWelmoServiceNarudzbi,
         &TfrmPOSKnjizenjeNovo::timerProvjeraWelmoServiceNarudzbiTimer, cbWelmoServisi},
        {TimerProdaje::PonistavanjePozicije, &TfrmPOSKnjizenjeNovo::timerPonistavanjePozicijeTimer,
         cbWelmoWebServisi},
    };
    for (const auto& p : provjere) {
        QTimer* t = timeri[p.timer];
        // The handler is captured by value; p refers to a row of a local array that no longer
        // exists when the timer fires.
        connect(t, &QTimer::timeout, this,
                [this, obrada = p.obrada] { framework::Guard([&] { (this->*obrada)(); }); });
        const bool radi = IntervalTimera(p.timer, pt, VrstaEkrana::Novi) > 0;
        if (radi) {
            p.box->setChecked(true);
            t->start();
        }
    }
    // The handler of the web orders also asks for this box, whose own row may have left it
    // unticked because its timer is off. Without this line the order check would run and return at
    // once each time.
    if (timeri[TimerProdaje::ProvjeraWelmoServiceNarudzbi]->isActive())
        cbWelmoWebServisi->setChecked(true);
    // KEKS Pay for a unit with its terminal, unless the settings file keeps it passive.
    keksPay_->Pokreni(blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID, blagajna.ID, datum,
                      !keksPayTid.isEmpty(), keksPayTid.isEmpty() || uslugeProdaje().KeksPayPasivan());
    // Must come after the loop that fills timeri, since it starts two of those timers.
    PodesiTimere();
    // The card terminal of the till takes the card payments.
    cbPayPOSTerminal->setChecked(!blagajna.PaymentPosID.isEmpty());
    cbPayPOSTerminal->setEnabled(!blagajna.PaymentPosID.isEmpty());
    cbProdajniUvjeti->setChecked(blagajna.ProdajniUvjeti);
    cbProdajniUvjeti->setEnabled(blagajna.ProdajniUvjeti);
    // The price list check runs only for a till with sales conditions; elsewhere the box is also
    // disabled and the cashier cannot switch it on.
    if (blagajna.ProdajniUvjeti)
        timeri[TimerProdaje::ProdajniUvjeti]->start();
}

void TfrmPOSKnjizenjeNovo::PodesiPaneleNaStartu() {
    const bool touch = ini.value(QStringLiteral("iniPodrskaZaTouchScreen")).toBool();
    if (touch && ini.value(QStringLiteral("iniPrikazFavoriteBar")).toBool()) {
        pnlFavoriteBar->show();
        UcitajFavoriteBar();
    }
    Napredak(kZadnjiKorakStarta, QStringLiteral("Inicijalizacija panela..."));
    btnIzborKartica->hide();
    // The card choice makes sense with at least one card loaded or a card terminal on the till;
    // with neither the button stays hidden.
    if (!kartice.isEmpty() || !blagajna.PaymentPosID.isEmpty()) {
        btnIzborKartica->show();
        UcitajPanelIzboraKartica();
    }
    if (!touch) {
        pnlKlasifikatori->hide();
        pnlRoba->hide();
    }
    // The receipt is taken out of its row and put back as the first item with stretch 1, so the
    // button panels end up to its right. If the third item of the layout is no box layout, the
    // arrangement is left as it is.
    if (ini.value(QStringLiteral("iniIzbornikKlasifikatoraNaDesnojStrani")).toBool()) {
        // The receipt on the left, the button panels on the right edge.
        if (auto* l = qobject_cast<QBoxLayout*>(pnlStavke->parentWidget()->layout()->itemAt(2)->layout())) {
            l->removeWidget(pnlStavke);
            l->insertWidget(0, pnlStavke, 1);
        }
    }
    // Called after the panels were hidden for a screen without touch, so that the search mode
    // finds them in their final state.
    PodesiNacinPretrage();
    PodesiPaneleZaTouchScreen();
}

void TfrmPOSKnjizenjeNovo::InicBrojNarudzbe() {
    // The namespace must be written out: inside this method the plain name finds the member
    // function of the same name, which takes no arguments.
    brojeviNarudzbe =
        pos::prodaja::InicBrojNarudzbe(conn_, blagajna.PoslovnaJedinicaID, QDate::currentDate());
    lbBrojNarudzbe->setText(QString::number(brojeviNarudzbe.broj));
    lbBrojNarudzbe->setVisible(brojeviNarudzbe.aktivni);
}

void TfrmPOSKnjizenjeNovo::PovecajBrojNarudzbe() {
    // The counter object is passed with today's date and shown again afterwards, because both the
    // number and its visibility can change with the increase.
    pos::prodaja::PovecajBrojNarudzbe(conn_, blagajna.PoslovnaJedinicaID, brojeviNarudzbe,
                                      QDate::currentDate());
    lbBrojNarudzbe->setText(QString::number(brojeviNarudzbe.broj));
    lbBrojNarudzbe->setVisible(brojeviNarudzbe.aktivni);
}

namespace {

// Steps the start's progress window out of the way of every dialog the start opens (the shift,
// the float, the floor plan, a warning): the next step shows it again.
class NapredakUstupaDijalozima : public QObject {
public:
    // The progress window is the parent as well as the target, so the filter is deleted together
    // with it and never holds a pointer to a window already gone.
    explicit NapredakUstupaDijalozima(QWidget* napredak) : QObject(napredak), napredak_(napredak) {
        // Installed on the application, because the dialogs are opened by many different steps and
        // services and are not known beforehand.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // The progress window is left out, otherwise its own show event would hide it again at
        // once. Dialogs embedded in another widget do not count either, only those that are
        // windows of their own.
        if (e->type() == QEvent::Show && o != napredak_ && napredak_->isVisible())
            if (auto* d = qobject_cast<QDialog*>(o); d && d->isWindow())
                napredak_->hide();
        // False lets every event reach its receiver; the filter only looks on.
        return false;
    }

private:
    QWidget* napredak_;
};

} // namespace

// The window is made at the first step and reused by the later ones, and each text is also kept in
// tekstoviNapretka. Step 12 equals the upper end of the range and fills the bar.
void TfrmPOSKnjizenjeNovo::Napredak(int korak, const QString& tekst) {
    if (!napredak_) {
        napredak_ = new framework::TfrmProgressMali(this);
        napredak_->setWindowTitle(QStringLiteral("Inicijalizacija postavki"));
        napredak_->Progress->setRange(0, kZadnjiKorakStarta);
        new NapredakUstupaDijalozima(napredak_);
    }
    napredak_->Label1->setText(tekst);
    napredak_->Progress->setValue(korak);
    napredak_->show();
    // The start runs on without returning to the event loop, so a normal update would not be
    // painted in time; repaint draws the text at once.
    napredak_->repaint();
    tekstoviNapretka << tekst;
}

// Answers whether receipts may be issued. The notice and the working hours are passed on even when
// issuing is allowed, while the registration error is shown only after a refusal. Also callable
// without this class, with the last argument naming the kind of screen.
bool ProvjeraPrijavePoslovnogProstora(QWidget* zaslon, ado::TADOConnection& conn,
                                      const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                      bool welmoWebServisi, bool noviZaslon) {
    const QString oib = POSRacun::OIBRadneOrganizacije(conn, radnaOrganizacijaID);
    UslugeProdaje& u = uslugeProdaje();
    PrijavaPoslovnogProstora p;
    try {
        p = ZakljucakProdaje::ProvjeraPrijavePoslovnogProstora(
            conn, poslovnaJedinicaID, oib, QDateTime::currentDateTime(), welmoWebServisi,
            [&u](const ZahtjevRadnogVremena& z) { return u.DohvatiRadnoVrijeme(z); }, noviZaslon);
    } catch (const std::exception&) {
        // A service that cannot be reached counts as a refusal; the text set here is later added
        // to the general message about the missing registration.
        p.greska = QStringLiteral("\r\n[Provjera prijave poslovnog prostora] \r\n Nije moguće dohvatiti "
                                  "podatke sa servisa.");
        p.dopusteno = false;
    }
    // The notice is sent and its answer is not looked at, so a failed sending has no influence on
    // the result.
    if (!p.obavijest.isEmpty())
        u.PozoviWebApi(QStringLiteral("welmoobavjesti"), QStringLiteral("POST"),
                       {{QStringLiteral("Obavjest"), p.obavijest}});
    if (!p.porukaRadnogVremena.isEmpty())
        u.PrikaziRadnoVrijeme(zaslon, p.porukaRadnogVremena);
    if (!p.zabrana.isEmpty())
        framework::ErrorBox(p.zabrana);
    if (p.dopusteno)
        return true;
    // A refusal without an error text stays silent here, so a prohibition already shown above is
    // not followed by an empty second message.
    if (!p.greska.trimmed().isEmpty())
        framework::ErrorBox("Poslovni prostor i radno vrijeme nisu prijavljeni u sustav ePorezne. Ne mogu se "
                            "izdavati računi dok se ne izvrši prijava: \r\n" +
                            p.greska);
    return false;
}

bool TfrmPOSKnjizenjeNovo::ProvjeraPrijavePoslovnogProstora() {
    return pos::prodaja::ProvjeraPrijavePoslovnogProstora(this, conn_, blagajna.RadnaOrganizacijaID,
                                                          blagajna.PoslovnaJedinicaID,
                                                          cbWelmoWebServisi->isChecked(), true);
}

// Copies the present state for the windows and services that work on this receipt. FakturiraID is
// the clerk currently chosen, who may differ from the default one of the start, so the context
// should be taken fresh for each use.
KontekstZaslonaProdaje TfrmPOSKnjizenjeNovo::KontekstProdaje() const {
    KontekstZaslonaProdaje k;
    k.RadnaOrganizacijaID = blagajna.RadnaOrganizacijaID;
    k.PoslovnaJedinicaID = blagajna.PoslovnaJedinicaID;
    k.BlagajnaID = blagajna.ID;
    k.DokumentID = blagajna.DefDokumentFakturiranjaID;
    k.FakturiraID = izbrDjelatnikID;
    k.datum = datum;
    k.tablice = t_;
    k.pozicija = pozicija;
    k.roUSustavuPDV = roUSustavuPDV;
    return k;
}

// True means paid. Example: the cashier stands on position 2 and a storno was built on position 5;
// if it is not paid, position 5 is cleared and 2 is untouched. A storno built on position 2 itself
// is not cleared here.
bool TfrmPOSKnjizenjeNovo::PlatiPoziciju(const OtvaranjePlacanja& o) {
    if (OtvoriNacinPlacanja(o))
        return true;
    // A storno or replacement not paid leaves no receipt behind on the position it was built
    // on; the cashier's own position stays as it is.
    if (o.storno && o.pozicija > 0 && o.pozicija != pozicija) {
        // The same clean-up as after an issued receipt, but with the last two arguments empty, as
        // no receipt came of it.
        ZakljucakProdaje(conn_, t_, o.pozicija)
            .NakonIzdavanja(blagajna.Oznaka, blagajna.DefDokumentFakturiranjaID, {}, {});
        OsvjeziStavke();
        OsvjeziZaglavlje();
    }
    return false;
}

// Shows the stock of the item under the cursor from the goods already in memory, without a query.
// No open query, an empty receipt or goods missing from the list all lead to a null pointer, for
// which TekstStanjaRobe supplies the text.
void TfrmPOSKnjizenjeNovo::PrikaziStanje() {
    const QString robaID = qTempStavke->Active() && !qTempStavke->IsEmpty()
                               ? qTempStavke->FieldByName("RobaID").AsString()
                               : QString();
    const RobaProdaje* r = robaID.isEmpty() ? nullptr : RobaPoID(robaID);
    dbeStanjeVeleprodaje->setText(TekstStanjaRobe(r));
}

void TfrmPOSKnjizenjeNovo::LabelStanjeClick() {
    const QString robaID = qTempStavke->Active() && !qTempStavke->IsEmpty()
                               ? kljuc(qTempStavke->FieldByName("RobaID").AsString())
                               : QString();
    if (robaID.isEmpty())
        return;
    PodesiTimerPozicije(true);
    // The goods are read again first, so the field and the window that opens next both start from
    // the present stock. Earlier pointers from RobaPoID must not be used after this call.
    ucitajPodatke();
    PrikaziStanje();
    uslugeProdaje().PregledStanja(this, blagajna.RadnaOrganizacijaID, robaID, datum.year());
    PodesiTimerPozicije(false);
    PostaviFokus();
}

// Answering anything but Yes releases the button again. The tooltip names what the next click will
// do: while later fiscalization is on, it offers to fiscalize at once.
void TfrmPOSKnjizenjeNovo::btnPreskociFiskalizacijuClick() {
    PodesiTimerPozicije(true);
    if (btnPreskociFiskalizaciju->isChecked() &&
        framework::AskYesNo(QStringLiteral(
            "Opciju da se računi fiskaliziraju kasnije\r\nkoristite samo u slučaju "
            "problema s internetom\r\nili nedostupnosti servera Porezne "
            "uprave.\r\n\r\nŽelite uključiti naknadno fiskaliziranje računa?")) != QMessageBox::Yes)
        btnPreskociFiskalizaciju->setChecked(false);
    btnPreskociFiskalizaciju->setToolTip(btnPreskociFiskalizaciju->isChecked()
                                             ? QStringLiteral("Račune fiskaliziraj ODMAH")
                                             : QStringLiteral("Račune fiskaliziraj KASNIJE"));
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Izbor načina fiskalizacije"),
                              QStringLiteral("Obavljen izbor načina fiskalizacije"),
                              btnPreskociFiskalizaciju->toolTip());
    PodesiTimerPozicije(false);
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::mnuBtnNagradaClick() {
    ZatvoriDodatniIzbornik();
    const QDate d = racun().DatumPozicije(pozicija).toDate();
    // The position's own date counts, and the screen's date only when the position has none. A
    // receipt of 31.12.2023 is refused with the warning, one of 1.1.2024 goes through.
    if ((d.isValid() ? d : datum) < QDate(2024, 1, 1)) {
        framework::WarningBox(QStringLiteral("Ova opcija dostupna je od 1.1.2024"));
        return;
    }
    PodesiTimerPozicije(true);
    uslugeProdaje().OtvoriNagradu(this, blagajna.ID, blagajna.PoslovnaJedinicaID,
                                  blagajna.DefDokumentFakturiranjaID, blagajna.RadnaOrganizacijaID);
    PodesiTimerPozicije(false);
    PostaviFokus();
}

// The choice is collected in a local variable and taken over as a whole, so giving up leaves date
// and shift unchanged. After a confirmation the choice is also stored for the next opening.
bool TfrmPOSKnjizenjeNovo::IzaberiSmjenu(const QDate& prijedlog) {
    IzabranaSmjena izbor;
    if (!IzaberiSmjenuIDatum(this, conn_, blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID,
                             blagajna.ID, prijedlog, izbor))
        return false;
    datum = izbor.datum;
    smjenaID = izbor.smjenaID;
    smjenaOznaka = izbor.smjenaOznaka;
    uslugeProdaje().SpremiSmjenuIDatum(smjenaOznaka, datum);
    return true;
}

void TfrmPOSKnjizenjeNovo::btnIzborSmjeneClick() {
    if (dugmeRobeFokusirano) {
        UkloniDugmadRobe();
        PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
    }
    try {
        // The dialog proposes the date of the receipt on this position and falls back on the
        // screen's date if there is none.
        const QDate datumRacuna = racun().DatumPozicije(pozicija).toDate();
        if (!IzaberiSmjenu(datumRacuna.isValid() ? datumRacuna : datum))
            return;
        // The members already hold the new shift at this point; this writes it into the position's
        // header as well, so the receipt and the screen agree.
        racun().PostaviSmjenu(pozicija, smjenaID, smjenaOznaka);
    } catch (const std::exception& e) {
        // The countdown stands still while the message is open, otherwise the screen could leave
        // the position behind it.
        PodesiTimerPozicije(true);
        framework::ErrorBox("Greška u dohvatu smjene!\r\n" + QString::fromUtf8(e.what()) + "\r\n");
        PodesiTimerPozicije(false);
    }
    PostaviFokus();
}

// Replaces the four lists in memory, the goods with the stock and prices for the screen's date and
// price list. A combo box without a selection has index -1, which is read as price list 0. Must be
// called again after a change of date or price list.
void TfrmPOSKnjizenjeNovo::ucitajPodatke() {
    roba = UcitajRobuProdaje(conn_, blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID, datum,
                             cbNacinObracuna->currentIndex() < 0 ? 0 : cbNacinObracuna->currentIndex());
    klasifikatori = UcitajKlasifikatoreProdaje(conn_);
    favoriti = UcitajFavoriteProdaje(conn_);
    kartice = UcitajKarticeProdaje(conn_);
}

// The pointer leads into the list roba and is valid only until the list is loaded again; null
// means that the goods are not in it.
const RobaProdaje* TfrmPOSKnjizenjeNovo::RobaPoID(const QString& id) const {
    const int i = IndeksRobe(roba, id);
    return i < 0 ? nullptr : &roba[i];
}

// Returns an empty string when no item is open, which OsvjeziStavke understands as "go to the last
// item".
QString TfrmPOSKnjizenjeNovo::TekucaStavka() const {
    if (!qTempStavke->Active() || qTempStavke->IsEmpty())
        return {};
    return kljuc(qTempStavke->FieldByName("ID").AsString());
}

// Reopens the items and then updates everything derived from them: formats, total, cursor, stock
// and columns. Without a key the cursor goes to the last item, normally the one just added. If the
// opening fails, the method ends and the old total stays on screen.
void TfrmPOSKnjizenjeNovo::OsvjeziStavke(const QString& stavkaID) {
    if (qTempStavke->Active())
        qTempStavke->Close();
    // The position's items, of the current course only while they are filtered by it.
    const QString filter = filtriranSlijed ? PozicijeProdaje::FilterSlijeda(pozicija, trenutniSlijed)
                                           : PozicijeProdaje::FilterPozicije(pozicija);
    try {
        racun().OtvoriStavke(*qTempStavke, filter);
    } catch (const std::exception& e) {
        framework::ErrorBox("Neuspjelo otvaranje qTempStavke.\r\n" + QString::fromUtf8(e.what()));
        return;
    }
    // Quantities with 4 decimals; prices, amounts and percentages (the rebate's "Popust %"
    // among them, kept with 4 decimals) to the cent.
    qTempStavke->FieldByName("IzlaznaKolicina").SetDisplayFormat(QStringLiteral("###,###,###,##0.0000"));
    for (const char* polje :
         {"IzlaznaCijena", "IzlazniRabatPosto", "PorezNaDodanuVrijednostPosto", "IzlazniIznos"})
        qTempStavke->FieldByName(QString::fromLatin1(polje))
            .SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    // Uses the same filter as the list, so while the items are filtered by course the amount shown
    // is that of the course and not of the whole position.
    ukupno_ = racun().UkupnoStavki(filter);
    dbeUkupanIznos->setText(shell::FormatirajIznos(ukupno_, 2));
    if (!stavkaID.isEmpty())
        qTempStavke->Locate(QStringLiteral("ID"), kljuc(stavkaID).mid(1, 36));
    else
        qTempStavke->Last();
    // Comes after the cursor has been placed, because the stock shown is that of the current row.
    PrikaziStanje();
    PodesiGridRacuna(pnlKlasifikatori->isVisible() && pnlRoba->isVisible() ? "KlasRobaRacun"
                     : pnlRoba->isVisible()                                ? "RobaRacun"
                     : pnlKlasifikatori->isVisible()                       ? "KlasRacun"
                                                                           : "Racun");
}

void TfrmPOSKnjizenjeNovo::PostaviNaslovRacuna() {
    const QString broj = racun().BrojRacuna(pozicija);
    lbPozicija->setText("Pozicija: " + QString::number(pozicija) + "   Račun: " + broj);
    SetCaption("POS Izdavanje računa - POS: " + QString::number(blagajna.Oznaka) +
               " Poz: " + QString::number(pozicija) + " Rač: " + broj);
}

// A failed count of unfiscalized receipts is reported here and goes no further, so callers can
// refresh the title without handling exceptions.
void TfrmPOSKnjizenjeNovo::OsvjeziZaglavlje() {
    PostaviNaslovRacuna();
    try {
        PodesiLabNefiskalizirano();
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće provjeriti da li je fiskalizacija obavezna. \r\n" +
                            QString::fromUtf8(e.what()));
    }
}

// An empty text from DodajTempZaglavlje means success; any other text is the reason for the
// failure and is shown here, so the caller needs only the result.
bool TfrmPOSKnjizenjeNovo::DodajZaglavljePozicije(const QString& operater, int poz) {
    const QString z =
        DodajTempZaglavlje(conn_, blagajna.Oznaka,
                           PostaviPodatkeTempZaglavlja(
                               operater, QString::number(poz), datum, smjenaOznaka, smjenaID, blagajna.ID,
                               blagajna.DefDokumentFakturiranjaID, blagajna.PoslovnaJedinicaID,
                               blagajna.RadnaOrganizacijaID, t_.Stavke, t_.Zaglavlja));
    if (z.isEmpty())
        return true;
    framework::ErrorBox(z);
    return false;
}

void TfrmPOSKnjizenjeNovo::PodesiGridRacuna(const QString& vrsta) {
    struct Raspored {
        const char* vrsta;
        bool osnovni, cijena, popust, narudzba;
        int sirinaNaziva;
    };
    // The more panels stand beside the receipt, the fewer columns are shown: "Racun" has them all,
    // "KlasRobaRacun" drops number, code, unit, rebate, VAT and the kitchen mark but keeps the
    // price.
    static const Raspored kRasporedi[] = {
        {"Racun", true, true, true, true, 320},
        {"KlasRacun", true, true, false, true, 270},
        {"RobaRacun", false, false, false, true, 240},
        {"KlasRobaRacun", false, true, false, false, 170},
    };
    const Raspored* r = nullptr;
    for (const Raspored& x : kRasporedi)
        if (vrsta == QLatin1String(x.vrsta))
            r = &x;
    // An unknown kind leaves the present columns in place.
    if (!r)
        return;
    const int sirina = ini.value(QStringLiteral("iniSirinaKoloneNazivaRobe")).toInt();
    QList<framework::TColumn> stupci;
    auto dodaj = [&stupci](const char* polje, const QString& naslov, int w, bool prikazi) {
        if (prikazi)
            stupci << framework::TColumn{QString::fromLatin1(polje), naslov, false, Qt::black, w};
    };
    dodaj("RedniBroj", QStringLiteral("Rbr"), 33, r->osnovni);
    dodaj("RobaNaziv", QStringLiteral("Naziv"), sirina > 0 ? sirina : r->sirinaNaziva, true);
    dodaj("RobaOznaka", QStringLiteral("Oznaka"), 60, r->osnovni);
    dodaj("JedinicaMjere", QStringLiteral("JM"), 40, r->osnovni);
    dodaj("IzlaznaKolicina", QStringLiteral("Količina"), 90, true);
    dodaj("IzlaznaCijena", QStringLiteral("Cijena"), 90, r->cijena);
    dodaj("IzlazniRabatPosto", QStringLiteral("Popust %"), 80, r->popust);
    dodaj("PorezNaDodanuVrijednostPosto", QStringLiteral("PDV %"), 80, r->popust);
    dodaj("IzlazniIznos", QStringLiteral("Iznos"), 90, true);
    dodaj("NarudzbaKuhinji", QStringLiteral("N"), 20, r->narudzba);
    dodaj("Slijed", QStringLiteral("S"), 20, true);
    dodaj("Pozicija", QStringLiteral("P"), 20, true);
    grdRacun->SetColumns(stupci);
    // The name takes what the other columns leave: on a narrow touch screen every column stays
    // in sight without a sideways scroll, on a wide one the list has no empty strip.
    QHeaderView* zaglavlje = grdRacun->horizontalHeader();
    for (int i = 0; i < stupci.size(); ++i)
        zaglavlje->setSectionResizeMode(i, stupci[i].FieldName == QLatin1String("RobaNaziv")
                                               ? QHeaderView::Stretch
                                               : QHeaderView::Interactive);
}

// An empty name puts the focus into the search box. Any other name, whatever it says, gives it to
// the goods buttons, provided fokusNaDugmeRobe allows that; otherwise the focus stays where it is.
void TfrmPOSKnjizenjeNovo::PostaviFokus(const QString& nazivObjekta) {
    dugmeRobeFokusirano = false;
    if (nazivObjekta.isEmpty()) {
        edtRoba->setFocus();
    } else if (fokusNaDugmeRobe) {
        ScrollBoxRoba->setFocus();
        dugmeRobeFokusirano = true;
    }
    // The other controls are locked exactly while a goods button holds the focus, and freed in
    // every other case.
    PodesiPristupObjektima(!dugmeRobeFokusirano);
}

// A setting of 0 or less switches the automatic return to the floor plan off and hides its
// counter; the other countdown methods then return at once.
void TfrmPOSKnjizenjeNovo::PodesiTimere() {
    const int s = ini.value(QStringLiteral("iniZaslonPozicijeAutoPrikazSekundi")).toInt();
    timerPrikazaPozicijeAktivan = s > 0;
    dbeTimerPozicije->setVisible(timerPrikazaPozicijeAktivan);
    if (!timerPrikazaPozicijeAktivan)
        return;
    sekundiDoPrikazaPozicija = s;
    dbeTimerPozicije->setText(QString::number(sekundiDoPrikazaPozicija));
    timeri[TimerProdaje::PozicijeIzbor]->start();
    timeri[TimerProdaje::PozicijeVrijeme]->start();
}

// Called in pairs around a dialog: true stops the countdown, false starts it again from the full
// number of seconds, so time spent in the dialog does not count.
void TfrmPOSKnjizenjeNovo::PodesiTimerPozicije(bool zaustavi) {
    if (!timerPrikazaPozicijeAktivan)
        return;
    if (zaustavi) {
        timeri[TimerProdaje::PozicijeIzbor]->stop();
        timeri[TimerProdaje::PozicijeVrijeme]->stop();
        return;
    }
    RestartOdbrojavanja();
    timeri[TimerProdaje::PozicijeVrijeme]->start();
}

void TfrmPOSKnjizenjeNovo::RestartOdbrojavanja() {
    if (!timerPrikazaPozicijeAktivan)
        return;
    sekundiDoPrikazaPozicija = ini.value(QStringLiteral("iniZaslonPozicijeAutoPrikazSekundi")).toInt();
    dbeTimerPozicije->setText(QString::number(sekundiDoPrikazaPozicija));
    // Read with value, which gives null for a missing timer instead of adding an empty entry.
    // Calling start on a running timer begins its interval anew.
    if (QTimer* t = timeri.value(TimerProdaje::PozicijeIzbor))
        t->start();
}

// Example with a setting of 30: each tick with the window active lowers the counter, 30, 29 and so
// on to 1, and the next tick sets it back to 30 and leaves the position. A tick without focus puts
// the counter back to 30, so a screen behind another window does not leave its position.
void TfrmPOSKnjizenjeNovo::timerPozicijeVrijemeTimer() {
    const int s = ini.value(QStringLiteral("iniZaslonPozicijeAutoPrikazSekundi")).toInt();
    const bool fokusiran = isActiveWindow();
    if (sekundiDoPrikazaPozicija > 1) {
        sekundiDoPrikazaPozicija = fokusiran ? sekundiDoPrikazaPozicija - 1 : s;
        dbeTimerPozicije->setText(QString::number(sekundiDoPrikazaPozicija));
        return;
    }
    sekundiDoPrikazaPozicija = s;
    dbeTimerPozicije->setText(QString::number(sekundiDoPrikazaPozicija));
    if (fokusiran)
        NapustiPoziciju();
}

void TfrmPOSKnjizenjeNovo::timerProdajniUvjetiTimer() {
    // A price list chosen by hand has priority until the box for the sales conditions is clicked
    // again, which clears rucniOdabirCjenika.
    if (!cbProdajniUvjeti->isChecked() || rucniOdabirCjenika)
        return;
    // Among the active conditions valid now and today, the one of the shortest period.
    const std::optional<int> izabrana = CijenaProdajnihUvjeta(conn_);
    if (!izabrana)
        return;
    const int indeks = *izabrana;
    // An index outside the list is ignored, and so is the one already in use; without the last
    // test the goods would be loaded and the message shown at every timeout.
    if (indeks < 0 || indeks >= cbNacinObracuna->count() || indeks == cbNacinObracuna->currentIndex())
        return;
    cbNacinObracuna->setCurrentIndex(indeks);
    PodesiNacinObracuna(true, true);
    framework::ShowMessage(PorukaAktivnogCjenika(indeks, cbNacinObracuna->itemText(indeks)));
}

namespace {

using Naredba = void (TfrmPOSKnjizenjeNovo::*)();

// Key-down with exactly Alt held, while no goods button holds the screen.
const struct {
    int tipka;
    Naredba naredba;
} kTipkeAlt[] = {
    {Qt::Key_L, &TfrmPOSKnjizenjeNovo::mnuBtnOtvoriLadicuClick},
    {Qt::Key_S, &TfrmPOSKnjizenjeNovo::AzurirajStanjeZaliha},
    {Qt::Key_R, &TfrmPOSKnjizenjeNovo::IspisIzdanihRacuna},
    {Qt::Key_N, &TfrmPOSKnjizenjeNovo::IspisNarudzbeniceTipkom},
};

// Key-up, while no goods button holds the screen: the key (the keypad's and the main
// keyboard's plus and minus alike), whether Ctrl is held, whether the key is consumed.
const struct {
    int tipka;
    bool ctrl;
    bool potrosi;
    Naredba naredba;
} kTipke[] = {
    {Qt::Key_F3, false, false, &TfrmPOSKnjizenjeNovo::PromijeniNacinPretrage},
    {Qt::Key_F4, false, false, &TfrmPOSKnjizenjeNovo::NapustiPoziciju},
    {Qt::Key_F5, false, false, &TfrmPOSKnjizenjeNovo::OsvjeziRobu},
    {Qt::Key_F6, false, false, &TfrmPOSKnjizenjeNovo::btnUnosRabataClick},
    {Qt::Key_F7, false, false, &TfrmPOSKnjizenjeNovo::btnUnosCijeneClick},
    {Qt::Key_F8, false, false, &TfrmPOSKnjizenjeNovo::btnUnosIznosaClick},
    {Qt::Key_F10, false, true, &TfrmPOSKnjizenjeNovo::PonistiRacunTipkom},
    {Qt::Key_F12, false, false, &TfrmPOSKnjizenjeNovo::btnNacinPlacanjaClick},
    {Qt::Key_Asterisk, false, false, &TfrmPOSKnjizenjeNovo::UnosKolicineTipkom},
    {Qt::Key_Plus, false, false, &TfrmPOSKnjizenjeNovo::PonudiSvuRobuTipkom},
    {Qt::Key_Minus, false, false, &TfrmPOSKnjizenjeNovo::ObrisiStavkuTipkom},
    {Qt::Key_A, true, false, &TfrmPOSKnjizenjeNovo::OtvoriUnosAtributaRobe},
    {Qt::Key_U, true, false, &TfrmPOSKnjizenjeNovo::btnRelapitulacijaRacunaClick},
};

// Qt adds KeypadModifier to keys of the number pad. Without removing it, Ctrl with a keypad key
// would not equal plain ControlModifier and the comparisons below would fail.
Qt::KeyboardModifiers bezTipkovnice(Qt::KeyboardModifiers m) {
    return m & ~Qt::KeypadModifier;
}

} // namespace

void TfrmPOSKnjizenjeNovo::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyDown(key, shift);
    ZatvoriDodatniIzbornik();
    pnlIzborKartica->hide();
    // The comparison asks for Alt alone, so Alt with Ctrl or Shift starts no command and
    // characters typed that way reach the search box.
    if (dugmeRobeFokusirano || bezTipkovnice(shift) != Qt::AltModifier)
        return;
    // The key is used up: its letter is not typed into the search box.
    for (const auto& t : kTipkeAlt)
        if (t.tipka == key) {
            key = 0;
            (this->*t.naredba)();
            return;
        }
}

void TfrmPOSKnjizenjeNovo::FormKeyPress(QChar& key) {
    TfrmInheritForm::FormKeyPress(key);
    // A letter typed while a goods button holds the screen looks for a goods button instead.
    if (!dugmeRobeFokusirano || !key.isPrint())
        return;
    PotraziDugmeRobe(QString(key));
    // A null character marks the key as used, so the letter goes to the search for a button and
    // not into a text field as well. Keys that print nothing, such as Enter, pass through
    // unchanged.
    key = QChar();
}

// Only Ctrl is told apart, so Shift does not matter: an asterisk typed with Shift matches its row,
// and so does Shift+F6. Ctrl+F6 finds no row, and A works only together with Ctrl.
void TfrmPOSKnjizenjeNovo::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    if (dugmeRobeFokusirano)
        return;
    const bool ctrl = bezTipkovnice(shift) == Qt::ControlModifier;
    for (const auto& t : kTipke)
        if (t.tipka == key && t.ctrl == ctrl) {
            // The key is cleared before the command runs, since the command may open a dialog and
            // return much later.
            if (t.potrosi)
                key = 0;
            (this->*t.naredba)();
            return;
        }
}

void TfrmPOSKnjizenjeNovo::PromijeniNacinPretrage() {
    cbNacinPretrage->setCurrentIndex(cbNacinPretrage->currentIndex() == 0 ? 1 : 0);
    PodesiNacinPretrage();
}

void TfrmPOSKnjizenjeNovo::OsvjeziRobu() {
    PodesiNacinObracuna(true, true);
}

void TfrmPOSKnjizenjeNovo::PonistiRacunTipkom() {
    btnPonistiSveStavkeClick();
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::UnosKolicineTipkom() {
    // Commands run when the key is released, so the asterisk has already been typed into the
    // search box; it is removed before the quantity is asked for. The plus and minus commands
    // clear the box for the same reason.
    edtRoba->clear();
    btnUnosKolicineClick();
}

void TfrmPOSKnjizenjeNovo::PonudiSvuRobuTipkom() {
    edtRoba->clear();
    // While the classifiers are shown, the goods come from the chosen classifier, so plus only
    // clears the box. Otherwise the old name filter must go, or the list would be narrowed by the
    // last search.
    if (!pnlKlasifikatori->isVisible()) {
        filterNaziva.clear();
        PonudiRobu({});
    }
}

void TfrmPOSKnjizenjeNovo::ObrisiStavkuTipkom() {
    edtRoba->clear();
    ObrisiStavku();
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::FormClose(framework::TCloseAction& action) {
    // No timer may fire from here on, for instance the countdown that leaves the position, while
    // the position is being released.
    for (QTimer* t : timeri)
        t->stop();
    // The position is free again for other screens and the waiters' devices.
    OtpustiPoziciju();
    // The number pad beside the screen leaves with it, unless another sale screen stays.
    SakrijTipkovnicuAkoJeZadnjiZaslon(this);
    // Written before the base class closes the form, while the title still names the till, the
    // position and the receipt. The destructor releases the position once more, so OtpustiPoziciju
    // is called twice on this path.
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("POS knjiženje novo"),
                              QStringLiteral("Izlaz iz POS knjiženja"), Caption());
    TfrmInheritForm::FormClose(action);
}

} // namespace pos::prodaja
