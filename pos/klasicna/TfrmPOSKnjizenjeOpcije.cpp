// The classic sale screen's top bar (price list, search mode, buyer and cost centre with the
// receipt's description lines), the search box's keys, the item navigator's log rows, the start's
// progress window and the automatic position display.
#include "pos/klasicna/TfrmPOSKnjizenje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "pos/dijalozi/TfrmPOSPozicijeIzbor.h"
#include "pos/prodaja/PaneliProdaje.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace pos::klasicna {

namespace {

// Brings an ID to one form, so "{AB-12}" and "ab-12" both become "ab-12". The combo boxes store
// their keys this way, and findData compares text exactly, so every ID looked up in them must pass
// through here first.
QString kljucBezZagrada(const QString& id) {
    return QString(id).remove('{').remove('}').trimmed().toLower();
}

} // namespace

// An open modal dialog wins over the focused control. Without a focused control the active window
// is returned, which is null when the program has none.
QWidget* TfrmPOSKnjizenje::FokusiranaFormaSada() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* w = QApplication::focusWidget();
    // The climb stops at the first form, not only at a window, because a form placed inside the
    // main window is not a window itself; going on would return the main window instead.
    while (w && !qobject_cast<framework::TfrmInheritForm*>(w) && !w->isWindow())
        w = w->parentWidget();
    return w ? w : QApplication::activeWindow();
}

prodaja::KontekstZaslonaProdaje TfrmPOSKnjizenje::KontekstProdaje() const {
    prodaja::KontekstZaslonaProdaje k;
    k.RadnaOrganizacijaID = p_.RadnaOrganizacijaID;
    k.PoslovnaJedinicaID = pjID_;
    k.BlagajnaID = blagajnaID_;
    k.DokumentID = dokumentID_;
    k.FakturiraID = p_.DefaultFakturiraDjelatnikID;
    k.datum = datum_;
    k.tablice = t_;
    // The header and items of the classic receipt stand at the screen's position (0 without one).
    k.pozicija = tekucaPozicija;
    k.roUSustavuPDV = roUSustavuPDV;
    return k;
}

// A window opened beside the screen may have changed both the items and the buyer in the temporary
// tables. The buyer boxes are refilled under punjenjeKupca_, so this refresh writes nothing back
// to the header.
void TfrmPOSKnjizenje::OsvjeziNakonProzora() {
    OsvjeziStavke();
    prikaziKupca();
}

// The window is made at the first call and reused by the later ones. An empty text ends the
// progress, and `polozaj` is then ignored.
void TfrmPOSKnjizenje::napredak(int polozaj, const QString& tekst) {
    if (!napredak_) {
        auto* p = new framework::TfrmProgressMali(this);
        p->setWindowTitle(QStringLiteral("Inicijalizacija postavki"));
        p->Progress->setRange(0, 100);
        napredak_ = p;
    }
    auto* p = static_cast<framework::TfrmProgressMali*>(napredak_.data());
    if (tekst.isEmpty()) {
        p->close();
        p->deleteLater();
        // deleteLater leaves the object alive until the event loop runs, so the QPointer would not
        // be null yet. Clearing it by hand makes the next call build a new window instead of
        // reusing the closed one.
        napredak_ = nullptr;
        return;
    }
    p->Label1->setText(tekst);
    p->Progress->setValue(polozaj);
    p->show();
    // Paints at once. The caller goes on with its work without returning to the event loop, so an
    // ordinary update would appear late or not at all.
    p->repaint();
}

void TfrmPOSKnjizenje::izgradiOpcije() {
    labNacinObracuna = new QLabel(QStringLiteral("Cjenik:"), this);
    labNacinObracuna->setObjectName(QStringLiteral("labNacinObracuna"));
    cbNacinObracuna = new QComboBox(this);
    cbNacinObracuna->setObjectName(QStringLiteral("cbNacinObracuna"));
    // Index 0 must stay the sales price list: PodesiNacinObracuna colours every higher index and
    // falls back to 0 when nothing is chosen.
    cbNacinObracuna->addItem(QStringLiteral("Prodajna"));
    cbNacinPretrage = new QComboBox(this);
    cbNacinPretrage->setObjectName(QStringLiteral("cbNacinPretrage"));
    // The order is used by the code: index 0 is goods search and index 1 classifier search.
    cbNacinPretrage->addItems({QStringLiteral("Roba/usluga:"), QStringLiteral("Klasifikator:")});
    btnNacinPretrage = new QPushButton(QStringLiteral("[F3]"), this);
    btnNacinPretrage->setObjectName(QStringLiteral("btnNacinPretrage"));
    btnNacinPretrage->setToolTip(QStringLiteral("Promijeni način pretrage"));
    btnNacinPretrage->setAutoDefault(false);
    lePoslovniPartner = new QComboBox(this);
    lePoslovniPartner->setObjectName(QStringLiteral("lePoslovniPartner"));
    lePoslovniPartner->setMinimumWidth(220);
    leMjestoTroska = new QComboBox(this);
    leMjestoTroska->setObjectName(QStringLiteral("leMjestoTroska"));
    leMjestoTroska->setMinimumWidth(160);
    dbeTimerPozicije = new QLabel(this);
    dbeTimerPozicije->setObjectName(QStringLiteral("dbeTimerPozicije"));
    dbeTimerPozicije->setToolTip(QStringLiteral("Sekundi do prikaza pozicija"));
    dbeTimerPozicije->hide();
    timerPozicijeIzbor = new QTimer(this);
    timerPozicijeIzbor->setObjectName(QStringLiteral("timerPozicijeIzbor"));
    // One tick a second, as the countdown is shown in seconds. The timer is not started here;
    // PodesiTimerPozicije decides which screen's timer runs.
    timerPozicijeIzbor->setInterval(1000);

    // activated comes only from the user's choice, not from setCurrentIndex, so code that changes
    // the price list or the search mode must call the matching method itself.
    framework::On(cbNacinObracuna, &QComboBox::activated, this, [this] { cbNacinObracunaClick(); });
    framework::On(cbNacinPretrage, &QComboBox::activated, this, [this] { cbNacinPretrageClick(); });
    framework::On(btnNacinPretrage, &QPushButton::clicked, this, [this] { btnNacinPretrageClick(); });
    // currentIndexChanged also fires when code fills or sets the box. Without the punjenjeKupca_
    // test, merely showing a receipt's buyer would write the header again and clear its cost
    // centre.
    framework::On(lePoslovniPartner, &QComboBox::currentIndexChanged, this, [this] {
        if (!punjenjeKupca_)
            qTempZaglavljaPoslovniPartnerIDChange();
    });
    framework::On(leMjestoTroska, &QComboBox::currentIndexChanged, this, [this] {
        if (!punjenjeKupca_)
            qTempZaglavljaMjestoTroskaIDChange();
    });
    framework::On(timerPozicijeIzbor, &QTimer::timeout, this, [this] { timerPozicijeIzborTimer(); });
}

// activated also fires when the list already shown is picked again, so that too counts as a choice
// by hand and reloads the goods.
void TfrmPOSKnjizenje::cbNacinObracunaClick() {
    rucniOdabirCjenika = true;
    PodesiNacinObracuna(true, true);
}

// Applies the chosen price list to the screen. Without `qRobaRequery` the loaded goods stay and
// only the colours and the search box change.
void TfrmPOSKnjizenje::PodesiNacinObracuna(bool qRobaRequery, bool postavitiFokus) {
    // Goods buttons on show were offered from the goods loaded before, so they are removed before
    // roba_ is replaced.
    if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible())
        UkloniDugmadRobe();
    if (qRobaRequery)
        roba_ = prodaja::UcitajRobuProdaje(conn_, p_.RadnaOrganizacijaID, pjID_, datum_,
                                           std::max(0, cbNacinObracuna->currentIndex()));
    // Any price list but the sales one is shown in blue.
    const QString stil = cbNacinObracuna->currentIndex() > 0 ? QStringLiteral("color: blue;") : QString();
    labNacinObracuna->setStyleSheet(stil);
    cbNacinObracuna->setStyleSheet(stil);
    edtRoba->clear();
    if (postavitiFokus)
        edtRoba->setFocus();
}

void TfrmPOSKnjizenje::cbNacinPretrageClick() {
    PodesiNacinPretrage();
}

void TfrmPOSKnjizenje::btnNacinPretrageClick() {
    // Must come before the switch: PodesiNacinPretrage clears fokusNaDugmeRobe on the way to goods
    // search, and the test would then no longer remove the buttons.
    if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible())
        UkloniDugmadRobe();
    // Setting the index from code does not fire activated, hence the explicit call that follows.
    cbNacinPretrage->setCurrentIndex(cbNacinPretrage->currentIndex() == 0 ? 1 : 0);
    PodesiNacinPretrage();
}

// Brings the controls in line with the index of cbNacinPretrage. With no classifiers loaded,
// neither the grid nor the button box is shown, even in classifier search.
void TfrmPOSKnjizenje::PodesiNacinPretrage() {
    if (cbNacinPretrage->currentIndex() == 1) {
        // Classifier search: the classifiers' grid beside the items; in touch mode a chosen
        // item takes the goods buttons away when the register says so.
        fokusNaDugmeRobe = p_.TouchScreen && SakrijDugmadRobePoIzboruRobe;
        // A touch till shows the classifiers as buttons (their captions show the quick keys in
        // keyboard mode), others as the grid.
        grdKlasifikatori->setVisible(!p_.TouchScreen && !klasifikatori_.isEmpty());
        // Called after fokusNaDugmeRobe is set, since the captions depend on keyboard mode, and
        // before the box is shown.
        UcitajDugmadKlasifikatora();
        ScrollBoxKlasifikatori->setVisible(p_.TouchScreen && !klasifikatori_.isEmpty());
        if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible())
            UkloniDugmadRobe();
    } else {
        fokusNaDugmeRobe = false;
        grdKlasifikatori->hide();
        ScrollBoxKlasifikatori->hide();
    }
    edtRoba->clear();
    edtRoba->setFocus();
}

bool TfrmPOSKnjizenje::edtRobaKeyDown(int key) {
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int n = grdRacun->rowCount();
        // The key counts as used even with an empty list, so it does not travel on to another
        // control.
        if (n == 0)
            return true;
        // The target row is held within the list: with 5 items, Down on row 4 gives 5 and stays at
        // 4. With no current row (-1), Down gives 0 and Up gives -2, which also becomes 0.
        const int red = grdRacun->currentRow() + (key == Qt::Key_Down ? 1 : -1);
        grdRacun->setCurrentCell(std::clamp(red, 0, n - 1), 0);
        return true;
    }
    case Qt::Key_Escape:
        edtRoba->clear();
        return true;
    default:
        return false;
    }
}

// False lets the character reach the search box; true swallows it. In classifier search a letter
// that belongs to no classifier is swallowed too, so the box never receives it.
bool TfrmPOSKnjizenje::edtRobaKeyPress(QChar key) {
    // Goods search types everything; classifier search types digits and edits the box, any
    // other character picks the classifier of that quick key.
    if (cbNacinPretrage->currentIndex() != 1 || key.isDigit() || !key.isPrint())
        return false;
    const prodaja::KlasifikatorProdaje* k =
        prodaja::KlasifikatorPoBrzomPristupu(klasifikatori_, QString(key));
    if (k) {
        // Moves the grid to the classifier picked, so the grid and the goods offered agree. The ID
        // is kept in the user data of column 0, while the current cell is set in column 1.
        for (int red = 0; red < grdKlasifikatori->rowCount(); ++red)
            if (grdKlasifikatori->item(red, 0) && grdKlasifikatori->item(red, 0)->data(Qt::UserRole) == k->ID)
                grdKlasifikatori->setCurrentCell(red, 1);
        PonudiRobu(k->ID);
    }
    return true;
}

// Refills the list and keeps the chosen buyer by its key, as row numbers may change. A buyer no
// longer listed falls back to row 0, the blank one, and the header is not touched because
// punjenjeKupca_ is set.
void TfrmPOSKnjizenje::ucitajKupce() {
    const QString tekuci = lePoslovniPartner->currentData().toString();
    punjenjeKupca_ = true;
    lePoslovniPartner->clear();
    lePoslovniPartner->addItem(QString(), QString());
    for (const StavkaPopisa& k : racun().Kupci())
        lePoslovniPartner->addItem(k.naziv, kljucBezZagrada(k.ID));
    lePoslovniPartner->setCurrentIndex(std::max(0, lePoslovniPartner->findData(tekuci)));
    punjenjeKupca_ = false;
}

// Reads the buyer from the box, not from the header, so lePoslovniPartner must be set first.
// Without a buyer only the blank row remains.
void TfrmPOSKnjizenje::ucitajMjestaTroska() {
    // The cost centres of the receipt's buyer in the current business entity.
    punjenjeKupca_ = true;
    leMjestoTroska->clear();
    leMjestoTroska->addItem(QString(), QString());
    const QString partner = lePoslovniPartner->currentData().toString();
    if (!partner.isEmpty())
        for (const StavkaPopisa& m : racun().MjestaTroska(partner, p_.RadnaOrganizacijaID))
            leMjestoTroska->addItem(m.naziv, kljucBezZagrada(m.ID));
    punjenjeKupca_ = false;
}

void TfrmPOSKnjizenje::prikaziKupca() {
    // Without the temporary header table there is no receipt to read, and the boxes stay as they
    // are.
    if (!funkcije::TablicaPostoji(conn_, t_.Zaglavlja))
        return;
    // The order below matters: the buyer is selected first, the cost centres are then loaded for
    // that buyer, and only then can the receipt's cost centre be found among them. A value not in
    // its list is shown as the blank row.
    const auto [partnerID, mjestoID] = racun().KupacIMjestoPozicije(tekucaPozicija);
    const QString partner = kljucBezZagrada(partnerID);
    const QString mjesto = kljucBezZagrada(mjestoID);
    punjenjeKupca_ = true;
    lePoslovniPartner->setCurrentIndex(std::max(0, lePoslovniPartner->findData(partner)));
    punjenjeKupca_ = false;
    ucitajMjestaTroska();
    // Set again because the flag is a plain bool, not a counter, and ucitajMjestaTroska has just
    // left it false. Otherwise selecting the cost centre would start another write.
    punjenjeKupca_ = true;
    leMjestoTroska->setCurrentIndex(std::max(0, leMjestoTroska->findData(mjesto)));
    punjenjeKupca_ = false;
}

// Both change handlers save through here, so the description lines, the buyer and the cost centre
// are handed over in one call for the current position.
void TfrmPOSKnjizenje::spremiOpise(const dijalozi::KupacR1R2& k, const QString& mjestoTroskaID) {
    racun().SpremiKupcaPozicije(tekucaPozicija, k, mjestoTroskaID);
}

void TfrmPOSKnjizenje::qTempZaglavljaPoslovniPartnerIDChange() {
    const QString partner = lePoslovniPartner->currentData().toString();
    try {
        // A cost centre belongs to its buyer: a new buyer starts without one.
        spremiOpise(dijalozi::OpisiZaPartnera(conn_, t_.Zaglavlja, tekucaPozicija, partner), QString());
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
    // Runs after success and failure alike. After a failed save it puts the box back to what the
    // header holds; after a good one it loads the new buyer's cost centres.
    prikaziKupca();
}

// Choosing the blank row passes an empty ID, which is saved like any other choice. The description
// lines are built from the header row at the current position.
void TfrmPOSKnjizenje::qTempZaglavljaMjestoTroskaIDChange() {
    const QString mjesto = leMjestoTroska->currentData().toString();
    try {
        spremiOpise(dijalozi::OpisiZaMjestoTroska(
                        conn_, dijalozi::RedKupca::Pozicija(t_.Zaglavlja, tekucaPozicija), mjesto),
                    mjesto);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
    prikaziKupca();
}

QString TfrmPOSKnjizenje::tekstAktivnosti(StavkeAktivnosti stavke) const {
    const bool sveStavke = stavke == StavkeAktivnosti::Sve;
    const BrojIDatumRacuna racunPozicije = racun().BrojIDatum(tekucaPozicija);
    // A header that was not found leaves the date blank, but the line is still written with its
    // other parts.
    QString tekst =
        QStringLiteral("Račun: ") + racunPozicije.broj + QStringLiteral(" od ") +
        (racunPozicije.nadeno ? racunPozicije.datum.toString(QStringLiteral("dd.MM.yyyy.")) : QString()) +
        QStringLiteral(" POS: ") + QString::number(p_.DefaultPOSBlagajna);
    const QString stavka = tekucaStavka();
    // An empty item ID means all items to OpisiStavki below, so a missing current item has to end
    // here; otherwise the log row for one item would list the whole receipt.
    if (stavke == StavkeAktivnosti::Bez || (!sveStavke && stavka.isEmpty()))
        return tekst;
    for (const OpisStavkeRacuna& o : racun().OpisiStavki(sveStavke ? QString() : stavka)) {
        // Only the full list puts "- " before each item. The quantity has two decimals in Croatian
        // notation, so 1.5 is logged as "1,50".
        tekst += QStringLiteral("\r\n") + (sveStavke ? QStringLiteral("- ") : QString()) + o.naziv + ' ' +
                 o.jedinicaMjere + ' ' + QLocale(QLocale::Croatian).toString(o.kolicina, 'f', 2) + ' ';
        if (FUnosPozicije)
            tekst += QStringLiteral("(pozicija: ") + o.pozicija + QStringLiteral(") ");
        if (o.poslanoKuhinji)
            tekst += QStringLiteral("dostavljena narudžba kuhinji");
    }
    return tekst;
}

// The text is composed before ObrisiStavku runs, because the deleted item's name and quantity
// could not be read from the tables afterwards.
void TfrmPOSKnjizenje::dbnCommandBeforeAction(AkcijaNavigatora akcija) {
    // Adding only opens the offer of goods; the item itself is not known yet, so the log row
    // carries just the receipt's line.
    if (akcija == AkcijaNavigatora::Dodaj) {
        framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("POS knjiženje"),
                                  QStringLiteral("Dodavanje stavke"), tekstAktivnosti(StavkeAktivnosti::Bez));
        edtRoba->clear();
        btnPonudiRobuClick();
        return;
    }
    // The row is written even when the deletion is then refused or not confirmed.
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("POS knjiženje"),
                              QStringLiteral("Odustajanje od stavke"),
                              tekstAktivnosti(StavkeAktivnosti::Tekuca));
    edtRoba->clear();
    ObrisiStavku();
}

// False while a modal dialog is open, even one opened from this screen, because the dialog then
// counts as the focused form.
bool TfrmPOSKnjizenje::fokusiranZaslon() const {
    return FokusiranaFormaSada() == this;
}

void TfrmPOSKnjizenje::FormActivate() {
    framework::TfrmInheritForm::FormActivate();
    fokusiranaForma = FokusiranaFormaSada();
    // A screen whose start was broken off changes neither the timers nor the course shared by the
    // screens.
    if (formaPrekinuta)
        return;
    // The position comes from the caption, and PodesiTimerPozicije compares it with each screen's
    // tekucaPozicija. A caption without a position gives 0, which matches screens that hold none.
    if (fokusiranaForma == this)
        PodesiTimerPozicije(PozicijaIzNaslova(windowTitle()));
    // trenutniSlijed is shared by all the classic screens, so the screen being activated sets it
    // to the course it shows. Text that is not a number gives 0.
    trenutniSlijed = dbeSlijed->text().trimmed().toInt();
}

// Starts the list with this screen, which therefore takes part even when it is not among the open
// forms, and skips it there so that it is not handled twice.
void TfrmPOSKnjizenje::PodesiTimerPozicije(int pozicijaZaTimer) {
    QList<TfrmPOSKnjizenje*> zasloni{this};
    for (QWidget* w : framework::OtvoreneForme())
        if (auto* z = qobject_cast<TfrmPOSKnjizenje*>(w); z && z != this)
            zasloni << z;
    for (TfrmPOSKnjizenje* z : std::as_const(zasloni)) {
        // Every timer is stopped first, which also restarts the interval of the one that goes on.
        // With screens at positions 3 and 7 and a call for 7, the first stays stopped and the
        // second runs, provided its register sets the seconds.
        z->timerPozicijeIzbor->stop();
        if (!z->formaPrekinuta && z->prikazPozicija.sekundi && z->tekucaPozicija == pozicijaZaTimer)
            z->timerPozicijeIzbor->start();
    }
}

// Each tick tells the counter whether this screen has the focus, whether the position dialog has
// it, and where the pointer is. The counter decides; this method only carries out its answer.
void TfrmPOSKnjizenje::timerPozicijeIzborTimer() {
    fokusiranaForma = FokusiranaFormaSada();
    const bool dijalog = qobject_cast<dijalozi::TfrmPOSPozicijeIzbor*>(fokusiranaForma.data()) != nullptr;
    const AutomatskiPrikazPozicija::Ishod r =
        prikazPozicija.Otkucaj(fokusiranaForma == this, dijalog, QCursor::pos());
    // An empty value means no new number, and the label keeps its text.
    if (r.prikaz)
        dbeTimerPozicije->setText(QString::number(*r.prikaz));
    if (r.otvoriPozicije) {
        // The kitchen order goes first, while the screen still holds this receipt's position; the
        // position choice that follows may change it.
        btnNarudzbenicaKuhinjiClick();
        IzborPozicije();
    }
}

} // namespace pos::klasicna
