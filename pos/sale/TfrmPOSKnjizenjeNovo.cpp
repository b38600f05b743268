/*
 * Runs the till's sale screen: builds its widgets, opens the till's data on first show, displays
 * the receipt of the current position and drives the countdown and the background checks. The
 * constructor only builds the screen; FormShow calls Pokreni once, which fills `blagajna`, `ini`,
 * the temporary tables and `timeri` that the other methods rely on. `pozicija` selects the rows in
 * the temporary tables, so a change of position goes through IzborPozicije, which reloads grid,
 * total and title. `dugmeRobeFokusirano` decides whether typed keys go to the goods buttons or to
 * the search field and shortcuts.
 */
#include "pos/sale/TfrmPOSKnjizenjeNovo.h"

#include "pos/sale/PostavkeZaslona.h"
#include "pos/sale/PozadinskeProvjere.h"
#include "pos/sale/SqlVrijednosti.h"
#include "pos/sale/UslugeProdaje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pos {

namespace {

// Brings a key to one form, upper case inside a single pair of braces, so that keys from different
// queries can be compared as strings: "ab-1" and "{AB-1}" both give "{AB-1}". An empty key stays
// empty, which lets callers use isEmpty() to find a missing reference instead of meeting "{}".
QString kljuc(const QString& v) {
    return v.isEmpty() ? v : "{" + v.toUpper().remove('{').remove('}') + "}";
}

QFrame* panel(QWidget* roditelj, const char* naziv) {
    auto* p = new QFrame(roditelj);
    p->setObjectName(QString::fromLatin1(naziv));
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

QScrollArea* scrollBox(QWidget* roditelj, const char* naziv) {
    auto* s = new QScrollArea(roditelj);
    s->setObjectName(QString::fromLatin1(naziv));
    // The scroll area will not stretch the content widget, so the code that fills it must also
    // give it its size.
    s->setWidgetResizable(false);
    auto* sadrzaj = new QWidget;
    sadrzaj->setObjectName(QString::fromLatin1(naziv) + "Sadrzaj");
    // The content is made without a parent because setWidget takes ownership of it.
    s->setWidget(sadrzaj);
    return s;
}

QPushButton* gumb(QWidget* roditelj, const char* naziv, const QString& natpis) {
    auto* b = new QPushButton(natpis, roditelj);
    b->setObjectName(QString::fromLatin1(naziv));
    b->setMinimumHeight(48);
    // A click then leaves the keyboard where it was, so typing goes on in edtRoba.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Sets up fields and widgets without reading the till, which waits for FormShow. `pokretanje` is
// moved into `p_`, so the body must read `p_` and not the parameter.
TfrmPOSKnjizenjeNovo::TfrmPOSKnjizenjeNovo(QWidget* owner, ado::TADOConnection& conn,
                                           PokretanjeProdaje pokretanje, int InicPozicija, bool UnosPozicije,
                                           const QString& NazivTabliceZaglavlja, bool NoviRacun)
    : TfrmInheritForm(owner), conn_(conn), p_(std::move(pokretanje)),
      t_(NaziviTempTablica::izZaglavlja(NazivTabliceZaglavlja)) {
    setObjectName(QStringLiteral("frmPOSKnjizenjeNovo"));
    SetCaption(QStringLiteral("POS Izdavanje računa"));
    // The favourites table shares the rest of its name with the header table: "x_Zaglavlja_7"
    // gives "x_TempPosBlagajnaFavorite_7". A name without "_Zaglavlja_" comes through unchanged.
    FNazivTempPosBlagajnaFavorite =
        QString(NazivTabliceZaglavlja)
            .replace(QStringLiteral("_Zaglavlja_"), QStringLiteral("_TempPosBlagajnaFavorite_"));
    FNoviRacun = NoviRacun;
    FUnosPozicije = UnosPozicije;
    FInicPozicija = InicPozicija;
    // The date asked for at opening, or today's when none was given. The goods, the tax status and
    // the new receipt headers are all taken for this date.
    datum = p_.DefaultPOSDatum.isValid() ? p_.DefaultPOSDatum : QDate::currentDate();
    qTempStavke = Own<ado::TADOQuery>();
    qTempStavke->SetConnection(&conn_);
    dsTempStavke = AddDataSource(qTempStavke);
    izgradiZaslon();
}

// Stops the timers while the members their handlers use still exist; the QTimer objects are
// children of the form and are deleted with it. `timeri` may be empty here, when Pokreni returned
// before making them.
TfrmPOSKnjizenjeNovo::~TfrmPOSKnjizenjeNovo() {
    for (QTimer* t : timeri)
        t->stop();
}

// Adds five entries to `glavni` in a fixed order: top bar 0, favourites 1, the row of classifiers,
// goods and receipt 2, command bar 3, services 4. Pokreni fetches that row as item 2 when it moves
// the receipt to the left, so an entry put in ahead of it would break the move.
void TfrmPOSKnjizenjeNovo::izgradiZaslon() {
    resize(1024, 740);
    auto* glavni = new QVBoxLayout(this);
    glavni->setContentsMargins(2, 2, 2, 2);
    glavni->setSpacing(2);

    // Top bar: position, price list, search mode and the goods field.
    pnlGore = panel(this, "pnlGore");
    auto* gore = new QHBoxLayout(pnlGore);
    lbPozicija = new QLabel(pnlGore);
    lbPozicija->setObjectName(QStringLiteral("lbPozicija"));
    QFont f = lbPozicija->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    lbPozicija->setFont(f);
    labNacinObracuna = new QLabel(QStringLiteral("Cjenik:"), pnlGore);
    labNacinObracuna->setObjectName(QStringLiteral("labNacinObracuna"));
    cbNacinObracuna = new QComboBox(pnlGore);
    cbNacinObracuna->setObjectName(QStringLiteral("cbNacinObracuna"));
    cbNacinPretrage = new QComboBox(pnlGore);
    cbNacinPretrage->setObjectName(QStringLiteral("cbNacinPretrage"));
    // Index 0 is the search by goods and index 1 the search by classifier. Pokreni and the F3
    // switch work with the index, so the order of the two texts matters.
    cbNacinPretrage->addItems({QStringLiteral("Roba/usluga:"), QStringLiteral("Klasifikator:")});
    btnNacinPretrage = gumb(pnlGore, "btnNacinPretrage", QStringLiteral("[F3]"));
    // Lifts the 48 pixel minimum that gumb() sets, so that the button does not make the top bar
    // taller.
    btnNacinPretrage->setMinimumHeight(0);
    labNefiskaliziranih = new QLabel(pnlGore);
    labNefiskaliziranih->setObjectName(QStringLiteral("labNefiskaliziranih"));
    btnNaknadnaFiskalizacija = gumb(pnlGore, "btnNaknadnaFiskalizacija", QStringLiteral("&Fiskaliziraj"));
    btnNaknadnaFiskalizacija->setMinimumHeight(0);
    btnNaknadnaFiskalizacija->hide();
    edtRoba = new QLineEdit(pnlGore);
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    edtRoba->setMinimumWidth(220);
    btnPonudiRobu = gumb(pnlGore, "btnPonudiRobu", QStringLiteral("..."));
    btnPonudiRobu->setMinimumHeight(0);
    dbeTimerPozicije = new QLabel(pnlGore);
    dbeTimerPozicije->setObjectName(QStringLiteral("dbeTimerPozicije"));
    dbeTimerPozicije->hide();
    imgPOSHttpServer = new QLabel(QStringLiteral("POS server"), pnlGore);
    imgPOSHttpServer->setObjectName(QStringLiteral("imgPOSHttpServer"));
    imgPOSHttpServer->setToolTip(QStringLiteral("POS Http server..."));
    imgPOSHttpServer->hide();
    imgFTPProvjeriUvozNaPos = new QLabel(QStringLiteral("FTP"), pnlGore);
    imgFTPProvjeriUvozNaPos->setObjectName(QStringLiteral("imgFTPProvjeriUvozNaPos"));
    imgFTPProvjeriUvozNaPos->setToolTip(QStringLiteral("Na FTP serveru dostupni novi podaci..."));
    imgFTPProvjeriUvozNaPos->hide();
    imgNovaNarudzba = new QLabel(QStringLiteral("Narudžbe"), pnlGore);
    imgNovaNarudzba->setObjectName(QStringLiteral("imgNovaNarudzba"));
    imgNovaNarudzba->setToolTip(QStringLiteral("Postoje nove narudžbe"));
    imgNovaNarudzba->hide();
    gore->addWidget(lbPozicija);
    gore->addSpacing(12);
    gore->addWidget(labNacinObracuna);
    gore->addWidget(cbNacinObracuna);
    gore->addWidget(cbNacinPretrage);
    gore->addWidget(btnNacinPretrage);
    gore->addWidget(edtRoba, 1);
    gore->addWidget(btnPonudiRobu);
    gore->addWidget(labNefiskaliziranih);
    gore->addWidget(btnNaknadnaFiskalizacija);
    gore->addWidget(dbeTimerPozicije);
    gore->addWidget(imgPOSHttpServer);
    gore->addWidget(imgFTPProvjeriUvozNaPos);
    gore->addWidget(imgNovaNarudzba);
    glavni->addWidget(pnlGore);

    // Favourites across the top.
    pnlFavoriteBar = panel(this, "pnlFavoriteBar");
    auto* fav = new QHBoxLayout(pnlFavoriteBar);
    fav->setContentsMargins(0, 0, 0, 0);
    ScrollBoxFavoriteBar = scrollBox(pnlFavoriteBar, "ScrollBoxFavoriteBar");
    ScrollBoxFavoriteBar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fav->addWidget(ScrollBoxFavoriteBar);
    pnlFavoriteBar->hide();
    glavni->addWidget(pnlFavoriteBar);

    // Classifiers, goods and the receipt side by side.
    auto* sredina = new QHBoxLayout;
    sredina->setSpacing(2);
    pnlKlasifikatori = panel(this, "pnlKlasifikatori");
    (new QVBoxLayout(pnlKlasifikatori))->setContentsMargins(0, 0, 0, 0);
    ScrollBoxKlasifikatori = scrollBox(pnlKlasifikatori, "ScrollBoxKlasifikatori");
    pnlKlasifikatori->layout()->addWidget(ScrollBoxKlasifikatori);
    pnlRoba = panel(this, "pnlRoba");
    (new QVBoxLayout(pnlRoba))->setContentsMargins(0, 0, 0, 0);
    ScrollBoxRoba = scrollBox(pnlRoba, "ScrollBoxRoba");
    pnlRoba->layout()->addWidget(ScrollBoxRoba);
    pnlStavke = panel(this, "pnlStavke");
    auto* stavke = new QVBoxLayout(pnlStavke);
    stavke->setContentsMargins(2, 2, 2, 2);
    grdRacun = new framework::TDBGrid(pnlStavke);
    grdRacun->setObjectName(QStringLiteral("grdRacun"));
    grdRacun->SetDataSource(dsTempStavke);
    // Like the buttons, the grid must not take the keyboard from the goods field.
    grdRacun->setFocusPolicy(Qt::NoFocus);
    dbeUkupanIznos = new QLabel(pnlStavke);
    dbeUkupanIznos->setObjectName(QStringLiteral("dbeUkupanIznos"));
    dbeUkupanIznos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont fu = dbeUkupanIznos->font();
    fu.setPointSize(fu.pointSize() + 10);
    fu.setBold(true);
    dbeUkupanIznos->setFont(fu);
    stavke->addWidget(grdRacun, 1);
    stavke->addWidget(dbeUkupanIznos);
    sredina->addWidget(pnlKlasifikatori);
    sredina->addWidget(pnlRoba);
    // The receipt alone has a stretch factor, so it takes the width that the two button panels
    // leave.
    sredina->addWidget(pnlStavke, 1);
    glavni->addLayout(sredina, 1);

    // The command bar.
    pnlStavkeCommand = panel(this, "pnlStavkeCommand");
    auto* komande = new QHBoxLayout(pnlStavkeCommand);
    btnIzborPozicije = gumb(pnlStavkeCommand, "btnIzborPozicije", QStringLiteral("Izbor pozicije [F4]"));
    btnUnosKolicine = gumb(pnlStavkeCommand, "btnUnosKolicine", QStringLiteral("Količina [*]"));
    btnUnosCijene = gumb(pnlStavkeCommand, "btnUnosCijene", QStringLiteral("Cijena [F7]"));
    btnUnosIznosa = gumb(pnlStavkeCommand, "btnUnosIznosa", QStringLiteral("Iznos [F8]"));
    btnUnosRabata = gumb(pnlStavkeCommand, "btnUnosRabata", QStringLiteral("Popust [F6]"));
    btnObrisiStavku = gumb(pnlStavkeCommand, "btnObrisiStavku", QStringLiteral("Obriši stavku [-]"));
    btnNapomena = gumb(pnlStavkeCommand, "btnNapomena", QStringLiteral("Napomena"));
    mnuBtnUnosPoslovnogPartneraZaR1R2racune =
        gumb(pnlStavkeCommand, "mnuBtnUnosPoslovnogPartneraZaR1R2racune", QStringLiteral("R1/R2 kupac"));
    btnPonistiSveStavke =
        gumb(pnlStavkeCommand, "btnPonistiSveStavke", QStringLiteral("Poništi račun [F10]"));
    btnIzborKartica = gumb(pnlStavkeCommand, "btnIzborKartica", QStringLiteral("Kartica"));
    btnNacinPlacanja2 = gumb(pnlStavkeCommand, "btnNacinPlacanja2", QStringLiteral("&Način plaćanja"));
    btnNacinPlacanja = gumb(pnlStavkeCommand, "btnNacinPlacanja", QStringLiteral("&Zaključi račun [F12]"));
    btnNacinPlacanja2->hide();
    // Pokreni shows this button again when there are cards or the till has a PaymentPosID.
    btnIzborKartica->hide();
    for (QPushButton* b : {btnIzborPozicije, btnUnosKolicine, btnUnosCijene, btnUnosIznosa, btnUnosRabata,
                           btnObrisiStavku, btnNapomena, mnuBtnUnosPoslovnogPartneraZaR1R2racune,
                           btnPonistiSveStavke, btnIzborKartica, btnNacinPlacanja2, btnNacinPlacanja})
        komande->addWidget(b);
    glavni->addWidget(pnlStavkeCommand);

    // The services panel: which background checks run.
    pnlServisi = panel(this, "pnlServisi");
    auto* servisi = new QHBoxLayout(pnlServisi);
    cbPayPOSTerminal = new QCheckBox(QStringLiteral("PayPOS"), pnlServisi);
    cbPayPOSTerminal->setObjectName(QStringLiteral("cbPayPOSTerminal"));
    cbProdajniUvjeti = new QCheckBox(QStringLiteral("Prodajni uvjeti"), pnlServisi);
    cbProdajniUvjeti->setObjectName(QStringLiteral("cbProdajniUvjeti"));
    cbProvjeraFisRacuna = new QCheckBox(QStringLiteral("Fiskalizacija računa"), pnlServisi);
    cbProvjeraFisRacuna->setObjectName(QStringLiteral("cbProvjeraFisRacuna"));
    // `box` is a reference to the member pointer, so the loop below creates each check box and
    // stores it in the class in one step. With a plain pointer the members would stay unset.
    const struct {
        QCheckBox*& box;
        const char* ime;
        const char* tekst;
    } okviri[] = {
        {cbPosProvjera, "cbPosProvjera", "Provjera FTP servera"},
        {cbKeksPay, "cbKeksPay", "Keks PAY aktivan"},
        {cbProvjeraFisNapojnica, "cbProvjeraFisNapojnica", "Fiskalizacija napojnica"},
        {cbWelmoServisi, "cbWelmoServisi", "POS web narudžbe"},
        {cbWelmoWebServisi, "cbWelmoWebServisi", "Welmo web servisi"},
    };
    for (const auto& o : okviri) {
        o.box = new QCheckBox(QString::fromUtf8(o.tekst), pnlServisi);
        o.box->setObjectName(QString::fromLatin1(o.ime));
        servisi->addWidget(o.box);
    }
    servisi->addWidget(cbProvjeraFisRacuna);
    servisi->addWidget(cbPayPOSTerminal);
    servisi->addWidget(cbProdajniUvjeti);
    servisi->addStretch();
    pnlServisi->hide();
    glavni->addWidget(pnlServisi);

    // The card panel pops up above the card button.
    pnlIzborKartica = panel(this, "pnlIzborKartica");
    // The panel is in no layout, so it floats over the others and has to be placed by the code
    // that shows it. The filled background keeps what lies beneath from showing through.
    pnlIzborKartica->setAutoFillBackground(true);
    pnlIzborKartica->hide();

    // Connects a button to a method of this class and runs it inside Guard. The slot holds the
    // member pointer by copy, because `klik` and its arguments are gone by the time of a click.
    auto klik = [this](QPushButton* b, void (TfrmPOSKnjizenjeNovo::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, m] { framework::Guard([&] { (this->*m)(); }); });
    };
    klik(btnIzborPozicije, &TfrmPOSKnjizenjeNovo::btnIzborPozicijeClick);
    klik(btnUnosKolicine, &TfrmPOSKnjizenjeNovo::btnUnosKolicineClick);
    klik(btnUnosCijene, &TfrmPOSKnjizenjeNovo::btnUnosCijeneClick);
    klik(btnUnosIznosa, &TfrmPOSKnjizenjeNovo::btnUnosIznosaClick);
    klik(btnUnosRabata, &TfrmPOSKnjizenjeNovo::btnUnosRabataClick);
    klik(btnObrisiStavku, &TfrmPOSKnjizenjeNovo::ObrisiStavku);
    klik(btnNapomena, &TfrmPOSKnjizenjeNovo::btnNapomenaClick);
    klik(mnuBtnUnosPoslovnogPartneraZaR1R2racune,
         &TfrmPOSKnjizenjeNovo::mnuBtnUnosPoslovnogPartneraZaR1R2racuneClick);
    klik(btnPonistiSveStavke, &TfrmPOSKnjizenjeNovo::btnPonistiSveStavkeClick);
    klik(btnIzborKartica, &TfrmPOSKnjizenjeNovo::btnIzborKarticaClick);
    klik(btnNacinPlacanja, &TfrmPOSKnjizenjeNovo::btnNacinPlacanjaClick);
    klik(btnNacinPlacanja2, &TfrmPOSKnjizenjeNovo::btnNacinPlacanjaClick);
    klik(btnNaknadnaFiskalizacija, &TfrmPOSKnjizenjeNovo::btnNaknadnaFiskalizacijaClick);
    connect(btnNacinPretrage, &QPushButton::clicked, this, [this] {
        framework::Guard([&] {
            // setCurrentIndex does not emit `activated`, so the connection made for the combo
            // below will not run and the new mode has to be applied by hand.
            cbNacinPretrage->setCurrentIndex(cbNacinPretrage->currentIndex() == 0 ? 1 : 0);
            PodesiNacinPretrage();
        });
    });
    connect(btnPonudiRobu, &QPushButton::clicked, this, [this] {
        framework::Guard([&] {
            filterNaziva.clear();
            PonudiRobu({});
        });
    });
    connect(edtRoba, &QLineEdit::returnPressed, this, [this] {
        framework::Guard([&] {
            // Enter on an empty or blank field does nothing; other text goes to the search as
            // typed, with its spaces.
            const QString tekst = edtRoba->text();
            if (!tekst.trimmed().isEmpty())
                PotraziRobu(tekst);
        });
    });
    connect(cbNacinPretrage, &QComboBox::activated, this,
            [this] { framework::Guard([&] { PodesiNacinPretrage(); }); });
    connect(cbNacinObracuna, &QComboBox::activated, this,
            [this] { framework::Guard([&] { PodesiNacinObracuna(true, true); }); });
    connect(cbProdajniUvjeti, &QCheckBox::clicked, this, [this] { PostaviFokus(); });

    // Mouse movement over the screen's panels restarts the countdown to the position chooser.
    for (QWidget* w : {static_cast<QWidget*>(pnlGore), static_cast<QWidget*>(pnlKlasifikatori),
                       static_cast<QWidget*>(pnlRoba), static_cast<QWidget*>(pnlStavke),
                       static_cast<QWidget*>(pnlStavkeCommand), ScrollBoxRoba->viewport(),
                       ScrollBoxFavoriteBar->viewport(), grdRacun->viewport()}) {
        // With tracking Qt sends move events while no button is pressed; without it only dragging
        // would restart the countdown. For the scroll areas and the grid the viewport is watched,
        // since that is the widget the mouse events reach.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The scroll areas themselves are watched too, because FocusIn goes to the area and not to its
    // viewport.
    ScrollBoxKlasifikatori->installEventFilter(this);
    ScrollBoxRoba->installEventFilter(this);
}

// Observes the watched widgets and hands each event on to the base class, so nothing is swallowed
// by the tests here. The tests are independent of each other: a press on pnlGore counts as mouse
// activity and also closes the card panel.
bool TfrmPOSKnjizenjeNovo::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress)
        btnMouseMove();
    if (e->type() == QEvent::MouseButtonPress && (watched == pnlGore || watched == pnlStavkeCommand))
        ZatvoriDodatniIzbornik();
    if (e->type() == QEvent::MouseButtonDblClick && watched == pnlGore)
        pnlGoreDblClick();
    // Goods buttons are told apart from other tool buttons by their dynamic property "Rbr". They
    // are not among the widgets given this filter in izgradiZaslon, so the code that makes them
    // must install it for the hover to be noticed.
    if (e->type() == QEvent::Enter)
        if (auto* g = qobject_cast<QToolButton*>(watched); g && g->property("Rbr").isValid())
            btnDugmeRobeEnter(g->property("Rbr").toInt());
    if (e->type() == QEvent::FocusIn && watched == ScrollBoxRoba)
        ScrollBoxRobaEnter();
    if (e->type() == QEvent::FocusIn && watched == ScrollBoxKlasifikatori)
        ScrollBoxKlasifikatoriEnter();
    return TfrmInheritForm::eventFilter(watched, e);
}

// Going to the classifiers while a goods button holds the screen gives up that choice: the goods
// buttons are removed, the classifier colouring is redone and the focus is set again. The early
// return keeps an ordinary focus change from clearing anything.
void TfrmPOSKnjizenjeNovo::ScrollBoxKlasifikatoriEnter() {
    if (!dugmeRobeFokusirano)
        return;
    UkloniDugmadRobe();
    PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::ScrollBoxRobaEnter() {
    ZatvoriDodatniIzbornik();
}

// Takes the window out of a maximized or full-screen state and moves it to the origin; a maximized
// window would not stay where it is moved.
void TfrmPOSKnjizenjeNovo::pnlGoreDblClick() {
    setWindowState(Qt::WindowNoState);
    move(0, 0);
}

// Closing the card panel restarts the countdown to the position chooser. A call with the panel
// already hidden has no effect, so callers need not test first.
void TfrmPOSKnjizenjeNovo::ZatvoriDodatniIzbornik() {
    if (pnlIzborKartica->isVisible()) {
        pnlIzborKartica->hide();
        RestartOdbrojavanja();
    }
}

// Disables the rest of the screen while a goods button holds the focus and enables it afterwards.
// It acts only in the `fokusNaDugmeRobe` mode that Pokreni decides on; otherwise the controls keep
// their state. edtRoba is not in the list and stays enabled.
void TfrmPOSKnjizenjeNovo::PodesiPristupObjektima(bool pristupOmogucen) {
    if (!fokusNaDugmeRobe)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{
             cbNacinObracuna, btnIzborPozicije, btnNaknadnaFiskalizacija, cbNacinPretrage, btnNacinPretrage,
             btnPonudiRobu, btnUnosKolicine, btnUnosRabata, btnUnosCijene, btnUnosIznosa, btnPonistiSveStavke,
             btnNacinPlacanja, dbeUkupanIznos, btnNacinPlacanja2, ScrollBoxKlasifikatori, grdRacun})
        w->setEnabled(pristupOmogucen);
}

// Counts the unfiscalized receipts of this till and unit, and shows the button only when there are
// some. Hiding the label switches the whole check off, the query included. isHidden() is asked and
// not isVisible(), as the latter is also false while the form itself is not on screen.
void TfrmPOSKnjizenjeNovo::PodesiLabNefiskalizirano() {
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
        // btnNaknadnaFiskalizacijaClick recognizes this state by the first eight letters,
        // "Nefiskal", so a change to the beginning of the text must be made there too. The other
        // text starts with "Računi" and does not match.
        labNefiskaliziranih->setText("Nefiskaliziranih računa: " + QString::number(broj));
        btnNaknadnaFiskalizacija->show();
    }
}

// Gives up a goods choice in progress, then fiscalizes if the label reports open receipts and the
// user has the right to the module. The label is tested first, so with nothing to send the right
// is not checked at all. The receipts are counted again afterwards, since some may remain.
void TfrmPOSKnjizenjeNovo::btnNaknadnaFiskalizacijaClick() {
    if (dugmeRobeFokusirano) {
        UkloniDugmadRobe();
        PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
    }
    if (labNefiskaliziranih->text().left(8) == QLatin1String("Nefiskal") &&
        framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"), true)) {
        uslugeProdaje().NaknadnaFiskalizacija(blagajna.PoslovnaJedinicaID, blagajna.ID, true);
        PodesiLabNefiskalizirano();
    }
    PostaviFokus();
}

// Offers to fiscalize the waiting receipts. The tests run from cheap to costly: a flag, then a
// count in the database, and only with a positive count is the service asked whether it is
// available. A refusal changes nothing, so the question can come back at a later tick.
void TfrmPOSKnjizenjeNovo::timerProvjeraFiskalizacijeRacunaTimer() {
    UslugeProdaje& u = uslugeProdaje();
    if (u.FiskalizacijaUTijeku)
        return;
    const int broj = funkcije::BrojNefiskaliziranihRacuna(conn_, blagajna.RadnaOrganizacijaID,
                                                          QStringLiteral("POSBlagajna"),
                                                          blagajna.PoslovnaJedinicaID, blagajna.ID, {}, 0);
    if (broj <= 0 || !u.FiskalizacijaDostupna())
        return;
    if (framework::AskYesNo(
            QStringLiteral("Server fiskalizacije je dostupan. Da li želite da se fiskaliziraju računi?")) !=
        QMessageBox::Yes)
        return;
    u.NaknadnaFiskalizacija(blagajna.PoslovnaJedinicaID, blagajna.ID, false);
    PodesiLabNefiskalizirano();
}

// With the box cleared the check is skipped and the icon keeps its last state; otherwise the icon
// follows each answer, on or off.
void TfrmPOSKnjizenjeNovo::timerFTPProvjeriUvozNaPosTimer() {
    if (!cbPosProvjera->isChecked())
        return;
    imgFTPProvjeriUvozNaPos->setVisible(
        uslugeProdaje().NoviPodaciNaFTPu(blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID));
}

namespace {
// One tip pass at a time over all open sale screens.
bool pozadinaSlobodna = true;
} // namespace

// Fiscalizes the tips that have an amount but no fiscalization time yet, and reports those that
// went through in a single message. `pozadinaSlobodna` is shared by all sale screens, so a tick
// that arrives during another pass returns at once and leaves the work to that pass.
void TfrmPOSKnjizenjeNovo::timerProvjeraFiskalizacijeNagradaTimer() {
    if (!pozadinaSlobodna || !cbProvjeraFisNapojnica->isChecked())
        return;
    pozadinaSlobodna = false;
    // Declared outside the try, so that tips fiscalized before a failure are still reported.
    QStringList blokovi;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            "SELECT ID, FisDatumVrijemeIzdavanja, Broj, ISNULL(NagradaGotovina, 0) AS NagradaGotovina, "
            "ISNULL(NagradaKartice, 0) AS NagradaKartice, ISNULL(NagradaCek, 0) AS NagradaCek, "
            "ISNULL(NagradaOstalo, 0) AS NagradaOstalo FROM POSBlagajnaZaglavlja "
            "WHERE Datum >= '20240101' AND FisNagradaDatumVrijemeIzdavanja IS NULL AND "
            "(ISNULL(NagradaGotovina, 0) > 0 OR ISNULL(NagradaKartice, 0) > 0 OR ISNULL(NagradaCek, 0) > 0 "
            "OR ISNULL(NagradaOstalo, 0) > 0) ORDER BY Datum, Broj");
        q.Open();
        struct Redak {
            QString id;
            NagradaRacuna n;
        };
        // The rows are copied out and the query is closed before the first tip is sent, so no
        // result set stays open during the service calls, which may show dialogs of their own.
        QList<Redak> redci;
        for (; !q.Eof(); q.Next()) {
            Redak r;
            r.id = q.FieldByName(QStringLiteral("ID")).AsString();
            r.n.broj = q.FieldByName(QStringLiteral("Broj")).AsString();
            r.n.fisDatumVrijeme = q.FieldByName(QStringLiteral("FisDatumVrijemeIzdavanja")).AsString();
            r.n.gotovina = q.FieldByName(QStringLiteral("NagradaGotovina")).AsFloat();
            r.n.kartice = q.FieldByName(QStringLiteral("NagradaKartice")).AsFloat();
            r.n.cek = q.FieldByName(QStringLiteral("NagradaCek")).AsFloat();
            r.n.ostalo = q.FieldByName(QStringLiteral("NagradaOstalo")).AsFloat();
            redci.append(r);
        }
        q.Close();
        for (const Redak& r : redci)
            if (uslugeProdaje().FiskalizirajNagradu(blagajna.PoslovnaJedinicaID, r.id))
                blokovi.append(BlokNagrade(r.n));
    } catch (const std::exception&) {
        // A failed pass is tried again at the next tick; the fiscal dialogs report their own errors.
    }
    // Released before the message is shown, so that a message box left open does not hold back the
    // passes of other screens.
    pozadinaSlobodna = true;
    if (!blokovi.isEmpty())
        framework::ShowMessage(QStringLiteral("Fiskalizirane su nagrade: \r\n\r\n") +
                               blokovi.join(QStringLiteral("\r\n\r\n")));
}

// Both boxes must be ticked for the request to be sent. A failed call, seen as an empty optional,
// and an answer without orders are treated alike: the icon stays as it was.
void TfrmPOSKnjizenjeNovo::timerProvjeraWelmoServiceNarudzbiTimer() {
    if (!cbWelmoServisi->isChecked() || !cbWelmoWebServisi->isChecked())
        return;
    const std::optional<QJsonObject> odgovor =
        uslugeProdaje().PozoviWebApi(QStringLiteral("getorders"), QStringLiteral("POST"),
                                     ParametriWebNarudzbi(QDateTime::currentDateTime()));
    if (!odgovor || BrojWebNarudzbi(*odgovor) == 0)
        return;
    imgNovaNarudzba->hide();
    imgNovaNarudzba->show();
}

// Tries to send the waiting notices at each tick until PosaljiObavijesti returns true, and then
// stops its own timer.
void TfrmPOSKnjizenjeNovo::timerPonistavanjePozicijeTimer() {
    if (uslugeProdaje().PosaljiObavijesti())
        timeri[TimerProdaje::PonistavanjePozicije]->stop();
}

// Starts the till once per form, even if the form is hidden and shown again. `pokrenuto_` is set
// before Pokreni runs, because Pokreni can open message boxes and a further show during one of
// them must not start it a second time.
void TfrmPOSKnjizenjeNovo::FormShow() {
    TfrmInheritForm::FormShow();
    if (pokrenuto_)
        return;
    pokrenuto_ = true;
    if (!Pokreni()) {
        formaPrekinuta = true;
        // The close is put off to the event loop, as the form is still in the middle of being
        // shown here.
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

// A snapshot of the till, its unit and the tax settings. The values mean something only after
// Pokreni has read them from the database.
UvjetiBlagajne TfrmPOSKnjizenjeNovo::uvjeti() const {
    UvjetiBlagajne u;
    u.RadnaOrganizacijaID = blagajna.RadnaOrganizacijaID;
    u.PoslovnaJedinicaID = blagajna.PoslovnaJedinicaID;
    u.roUSustavuPDV = roUSustavuPDV;
    u.obracunajPorezNaPotrosnju = obracunajPorezNaPotrosnju;
    u.obracunajPovratnuNaknadu = obracunajPovratnuNaknadu;
    return u;
}

// Opens the till in steps that build on each other: till row and settings, shift, tax status,
// clerk, temporary tables, start position, unit settings, goods, timers and layout. Until the
// start position has its header, a problem shows a message and returns false, on which FormShow
// closes the form; the steps after that have no such return. One `q` serves several steps, so each
// must copy what it needs before the query is closed.
bool TfrmPOSKnjizenjeNovo::Pokreni() {
    QString greska;
    // The till named at opening, with its unit and default document.
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The LEFT JOIN keeps a till whose unit row is missing, so the checks below can name that
    // problem instead of reporting that there is no till. If several rows carry the same mark, the
    // one with the lowest ID is taken.
    q.SQL.SetText(
        "SELECT b.*, pj.Naziv AS PJNaziv FROM POSBlagajnaBlagajne b LEFT JOIN FakturiranjePoslovneJedinice "
        "pj ON pj.ID = b.PoslovnaJedinicaID WHERE b.Oznaka = " +
        rtl::QuotedStr(QString::number(p_.DefaultPOSBlagajna)) +
        " AND b.RadnaOrganizacijaID = " + KljucIliNull(p_.RadnaOrganizacijaID) + " ORDER BY b.ID LIMIT 1");
    try {
        q.Open();
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće otvoriti qFilter!\r\n" + QString::fromUtf8(e.what()));
        return false;
    }
    if (q.IsEmpty()) {
        // With no row found, the message depends on the number asked for: 0 means that none was
        // given, a negative one is invalid, and another, say 7, is reported as not defined in the
        // master data.
        if (p_.DefaultPOSBlagajna == 0)
            greska = QStringLiteral("U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n");
        else if (p_.DefaultPOSBlagajna < 0)
            greska = "U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = " +
                     QString::number(p_.DefaultPOSBlagajna) + "\r\n";
        else
            greska = "U matičnim podacima nije definirana POS blagajna s oznakom " +
                     QString::number(p_.DefaultPOSBlagajna) + "." + "\r\n";
    } else {
        auto t = [&q](const char* k) { return q.FieldByName(k).AsString(); };
        blagajna.ID = kljuc(t("ID"));
        // The mark goes through text, so spaces around it are dropped and one that is not a number
        // becomes 0.
        blagajna.Oznaka = q.FieldByName("Oznaka").AsString().trimmed().toInt();
        blagajna.RadnaOrganizacijaID = kljuc(t("RadnaOrganizacijaID"));
        blagajna.PoslovnaJedinicaID = kljuc(t("PoslovnaJedinicaID"));
        blagajna.PoslovnaJedinicaNaziv = t("PJNaziv");
        blagajna.DefDokumentFakturiranjaID = kljuc(t("DefDokumentFakturiranjaID"));
        blagajna.PaymentPosID = kljuc(t("PaymentPosID"));
        blagajna.InicijalniKlasifikatorID = kljuc(t("InicijalniKlasifikatorID"));
        blagajna.OdmahIspisiRacun = q.FieldByName("OdmahIspisiRacun").AsInteger() != 0;
        blagajna.ProdajniUvjeti = q.FieldByName("ProdajniUvjeti").AsInteger() != 0;
        if (blagajna.PoslovnaJedinicaID.isEmpty())
            greska = QStringLiteral(
                "U matičnim podacima POS blagajne nije definirana inicijalna poslovna jedinica.\r\n");
        if (blagajna.DefDokumentFakturiranjaID.isEmpty())
            greska =
                QStringLiteral("U matičnim podacima POS blagajne nije definiran inicijalni dokument.\r\n");
        // A credit document that is not set cannot clash, so it is tested for emptiness before the
        // comparison; two unset documents would otherwise count as equal.
        const QString kredit = kljuc(t("DefDokumentNaKreditID"));
        if (!kredit.isEmpty() && kredit == blagajna.DefDokumentFakturiranjaID)
            greska += "U matičnim podacima POS blagajne [sekcija Općenito] inicijalne vrijednosti Knjiži na "
                      "dokument "
                      "i Na kredit ne mogu biti iste." +
                      QStringLiteral("\r\n");
        // The screen settings: the "SCREEN" keys, else the till's columns.
        QMap<QString, QVariant> stupci;
        // This has to run while `q` still stands on the till's row. A setting without a column, or
        // with one that the table lacks, is left out of `stupci`, and UcitajPostavkeIni has to
        // settle its value.
        for (const PostavkaZaslona& s : PostavkeZaslona()) {
            const QString stupac = QString::fromLatin1(s.stupac);
            if (!stupac.isEmpty() && q.FindField(stupac))
                stupci.insert(stupac, q.FieldByName(stupac).Value());
        }
        ini = UcitajPostavkeIni(p_.ekran, stupci, p_.TouchScreen);
    }
    q.Close();
    if (!greska.isEmpty()) {
        framework::ErrorBox(greska);
        return false;
    }

    // Shift: the first of the entity's shifts (the shift dialog chooses it where there is one).
    q.SQL.SetText("SELECT ID, Oznaka FROM POSBlagajnaSmjene WHERE RadnaOrganizacijaID = " +
                  KljucIliNull(blagajna.RadnaOrganizacijaID) + " ORDER BY Oznaka LIMIT 1");
    q.Open();
    if (!q.IsEmpty()) {
        smjenaID = kljuc(q.FieldByName("ID").AsString());
        smjenaOznaka = q.FieldByName("Oznaka").AsString().toInt();
    }
    q.Close();
    // An entity without shifts, or a shift mark that is not a positive number, gives shift 1, so
    // the receipt headers get a usable number.
    if (smjenaOznaka <= 0)
        smjenaOznaka = 1;

    roUSustavuPDV = funkcije::USustavuPDVaNaDan(conn_, blagajna.RadnaOrganizacijaID, datum.startOfDay());

    // The clerk must exist and be active.
    const QString djelatnik = funkcije::KljucLiteral(p_.DefaultFakturiraDjelatnikID);
    // Without a clerk key the query is skipped, as its condition would have nothing after "ID =".
    // An unknown clerk, an inactive one and one without an Identifikator all end as an empty text
    // and share the message below.
    const QString identifikator =
        djelatnik.isEmpty()
            ? QString()
            : conn_
                  .ExecuteScalar("SELECT Identifikator FROM FakturiranjeDjelatnici WHERE ID = " + djelatnik +
                                 " AND ISNULL(NijeAktivan, 0) = 0")
                  .toString();
    if (identifikator.isEmpty()) {
        framework::ErrorBox(
            "Nije moguće locirati djelatnika za izdavanje novog računa.\r\nProvjerite da li je "
            "djelatnik " +
            p_.DefaultFakturiraDjelatnikID + " " + "aktivan i s upisanim potrebnim podacima.");
        return false;
    }
    // Receipt headers are given the clerk's Identifikator and not the ID, so two active clerks
    // with the same one could not be told apart later.
    if (conn_
            .ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeDjelatnici WHERE Identifikator = " +
                           rtl::QuotedStr(identifikator) + " AND ISNULL(NijeAktivan, 0) = 0")
            .toInt() > 1) {
        framework::ErrorBox("Postoji više djelatnika s istim identifikatorom. " + QStringLiteral("\r\n") +
                            "Provjerite identifikatore i ponovo pokrenite POS. " + QStringLiteral("\r\n"));
        return false;
    }

    // The tables: made for new receipts, missing ones made again when resuming.
    QStringList greske;
    const bool atributi =
        conn_
            .ExecuteScalar("SELECT ISNULL(POSUnosiStavkeAtributi, 0) FROM RadneOrganizacije "
                           "WHERE ID = " +
                           KljucIliNull(blagajna.RadnaOrganizacijaID))
            .toInt() != 0;
    // The tables must exist before DodajZaglavljePozicije is called, because it works on them. The
    // messages gathered in `greske` are shown together in one box.
    if (!FormirajTempTablice(conn_, t_, VrstaEkrana::Novi, atributi, greske)) {
        framework::ErrorBox(greske.join(QStringLiteral("\r\n")));
        return false;
    }

    // The start position: the one asked for, else the first of the floor plan, else 1.
    pozicija = FInicPozicija;
    // With FInicPozicija 0 and a floor plan of positions 4, 7 and 12 the screen starts at 4. MIN
    // over an empty plan is NULL, which toInt() turns into 0, and the next test then gives 1.
    if (pozicija <= 0)
        pozicija =
            conn_.ExecuteScalar("SELECT MIN(stOznaka) FROM POSBlagajnaPozicije WHERE stOznaka > 0").toInt();
    if (pozicija <= 0)
        pozicija = 1;
    if (!DodajZaglavljePozicije(identifikator, pozicija))
        return false;

    // Price lists: "Prodajna" and the unit's own names of the other seven.
    q.SQL.SetText("SELECT * FROM FakturiranjePoslovneJedinice WHERE ID = " +
                  KljucIliNull(blagajna.PoslovnaJedinicaID));
    q.Open();
    // The order of the names is fixed, because the combo index serves as the number of the price
    // list in UcitajRobuProdaje and is compared with IzabranaCijena. "PrikaziCjenik3Kao" is
    // element 2 here and lands at index 3, after "Prodajna" at 0; if its value is blank, "Cjenik
    // 3" is shown.
    const char* stupciCjenika[] = {"PrikaziAkcijskiCjenikKao", "PrikaziEkstraCjenikKao", "PrikaziCjenik3Kao",
                                   "PrikaziCjenik4Kao",        "PrikaziCjenik5Kao",      "PrikaziCjenik6Kao",
                                   "PrikaziCjenik7Kao"};
    const char* zadaniCjenici[] = {"Akcijska", "Ekstra",   "Cjenik 3", "Cjenik 4",
                                   "Cjenik 5", "Cjenik 6", "Cjenik 7"};
    cbNacinObracuna->clear();
    cbNacinObracuna->addItem(QStringLiteral("Prodajna"));
    for (int i = 0; i < 7; ++i) {
        // A missing unit row and a column that the table lacks both give a null field here, which
        // then counts as a blank name.
        ado::TField* f = q.IsEmpty() ? nullptr : q.FindField(QString::fromLatin1(stupciCjenika[i]));
        const QString naziv = f ? f->AsString().trimmed() : QString();
        cbNacinObracuna->addItem(naziv.isEmpty() ? QString::fromUtf8(zadaniCjenici[i]) : naziv);
    }
    cbNacinObracuna->setCurrentIndex(0);
    // Reads a yes/no column of the unit; a missing row, a missing column and NULL all count as no.
    // Like `interval` below, the lambda refers to the open `q`, so it can be used only before
    // q.Close().
    auto zastavica = [&q](const char* k) {
        ado::TField* f = q.IsEmpty() ? nullptr : q.FindField(QString::fromLatin1(k));
        return f && !f->IsNull() && f->AsInteger() != 0;
    };
    obracunajPorezNaPotrosnju = zastavica("PorezNaPotrosnju");
    obracunajPovratnuNaknadu = zastavica("PovratnaNaknada");
    PostavkeTimera pt;
    // Keeps NULL apart from 0: an interval that was not set goes on as an empty optional, and
    // IntervalTimera decides what follows from either.
    auto interval = [&q](const char* k) -> std::optional<int> {
        ado::TField* f = q.IsEmpty() ? nullptr : q.FindField(QString::fromLatin1(k));
        if (!f || f->IsNull())
            return std::nullopt;
        return f->AsInteger();
    };
    pt.FTPProvjeriUvozNaPos_IntervalMinuta = interval("FTPProvjeriUvozNaPos_IntervalMinuta");
    pt.FTPProvjeriKeksPayUpit_IntervalMinuta = interval("FTPProvjeriKeksPayUpit_IntervalMinuta");
    pt.ProvjeraFiskalizacijeNapojnice_IntervalMinuta =
        interval("ProvjeraFiskalizacijeNapojnice_IntervalMinuta");
    pt.ProvjeraFiskalizacijeRacuna_IntervalMinuta = interval("ProvjeraFiskalizacijeRacuna_IntervalMinuta");
    pt.ProvjeraWelmoServiceNarudzbi_IntervalMinuta = interval("ProvjeraWelmoServiceNarudzbi_IntervalMinuta");
    q.Close();
    pt.ProdajniUvjeti = blagajna.ProdajniUvjeti;
    pt.welmoApiRootURL =
        conn_.ExecuteScalar("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = 'welmoapi' LIMIT 1").toString();
    pt.obavijestiNaCekanju = uslugeProdaje().ObavijestiNaCekanju();
    pt.iniZaslonPozicijeAutoPrikazSekundi =
        ini.value(QStringLiteral("iniZaslonPozicijeAutoPrikazSekundi")).toInt();

    // Needs the combo filled above, since the goods are read for its current price list. It also
    // fills `kartice`, which is tested further down to decide on the card button.
    ucitajPodatke();
    IzborPozicije(pozicija);
    PodesiLabNefiskalizirano();

    // Search mode: classifiers where the unit charges consumption tax.
    cbNacinPretrage->setCurrentIndex(obracunajPorezNaPotrosnju ? 1 : 0);
    const bool touch = ini.value(QStringLiteral("iniPodrskaZaTouchScreen")).toBool();
    // Reads the index set just above, so the search mode has to be chosen first. All three
    // conditions must hold: search by classifier, a touch screen and the setting that hides the
    // goods buttons after a choice. The result governs PostaviFokus and PodesiPristupObjektima.
    fokusNaDugmeRobe = cbNacinPretrage->currentIndex() == 1 && touch &&
                       ini.value(QStringLiteral("iniSakriDugmadRobePoIzboruRobe")).toBool();

    // Timers, favourites, cards and the touch layout.
    for (const TimerProdaje tp :
         {TimerProdaje::FTPProvjeriUvozNaPos, TimerProdaje::KeksPay, TimerProdaje::KeksErrorCheck,
          TimerProdaje::ProvjeraFiskalizacijeNagrada, TimerProdaje::ProvjeraFiskalizacijeRacuna,
          TimerProdaje::ProvjeraWelmoServiceNarudzbi, TimerProdaje::ProdajniUvjeti,
          TimerProdaje::PonistavanjePozicije, TimerProdaje::PozicijeIzbor, TimerProdaje::PozicijeVrijeme}) {
        // Each listed timer is made even when its check is off, so that the lookups with
        // `timeri[...]` find an object and not a null pointer.
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(Timer(tp).naziv));
        timeri.insert(tp, timer);
        // An interval that is not positive is not set, and starting is left to the steps below,
        // each with its own condition.
        const int ms = IntervalTimera(tp, pt, VrstaEkrana::Novi);
        if (ms > 0)
            timer->setInterval(ms);
    }
    connect(timeri[TimerProdaje::PozicijeVrijeme], &QTimer::timeout, this,
            [this] { framework::Guard([&] { timerPozicijeVrijemeTimer(); }); });
    connect(timeri[TimerProdaje::ProdajniUvjeti], &QTimer::timeout, this,
            [this] { framework::Guard([&] { timerProdajniUvjetiTimer(); }); });
    QTimer* racuni = timeri[TimerProdaje::ProvjeraFiskalizacijeRacuna];
    connect(racuni, &QTimer::timeout, this,
            [this] { framework::Guard([&] { timerProvjeraFiskalizacijeRacunaTimer(); }); });
    cbProvjeraFisRacuna->setChecked(
        IntervalTimera(TimerProdaje::ProvjeraFiskalizacijeRacuna, pt, VrstaEkrana::Novi) > 0);
    if (cbProvjeraFisRacuna->isChecked())
        racuni->start();
    // The other background checks: each box ticked and its timer started when its setting
    // switches it on.
    const struct {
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
    // Each handler is connected whether or not its check is on; the interval decides only about
    // the tick in the box and the start. `obrada` is copied into the lambda, because `p` and the
    // table are gone by the first tick.
    for (const auto& p : provjere) {
        QTimer* t = timeri[p.timer];
        connect(t, &QTimer::timeout, this,
                [this, obrada = p.obrada] { framework::Guard([&] { (this->*obrada)(); }); });
        const bool radi = IntervalTimera(p.timer, pt, VrstaEkrana::Novi) > 0;
        if (radi) {
            p.box->setChecked(true);
            t->start();
        }
    }
    // The order check also looks at cbWelmoWebServisi, which the table above ticks only for the
    // cancellation timer. Without this line an order check switched on alone would return at every
    // tick.
    if (timeri[TimerProdaje::ProvjeraWelmoServiceNarudzbi]->isActive())
        cbWelmoWebServisi->setChecked(true);
    // KEKS Pay is checked through its API client, which the till does not have yet: the box
    // stays off and its timers are never started.
    cbKeksPay->setEnabled(false);
    if (pt.FTPProvjeriKeksPayUpit_IntervalMinuta.value_or(0) >= 1)
        ZapisiProvjeruBezUsluge(QStringLiteral("KEKS Pay"), QString::fromUtf8(kKeksPayBezKlijenta));
    // Comes after the timers are made, because it may start the two that belong to the position
    // countdown.
    PodesiTimere();
    // The box can be used only on a till that has sale conditions. Clearing it later does not stop
    // the timer; the handler then returns at once, so ticking it again resumes the check at the
    // next tick.
    cbProdajniUvjeti->setChecked(blagajna.ProdajniUvjeti);
    cbProdajniUvjeti->setEnabled(blagajna.ProdajniUvjeti);
    if (blagajna.ProdajniUvjeti)
        timeri[TimerProdaje::ProdajniUvjeti]->start();

    if (touch && ini.value(QStringLiteral("iniPrikazFavoriteBar")).toBool()) {
        pnlFavoriteBar->show();
        UcitajFavoriteBar();
    }
    btnIzborKartica->hide();
    // A till with a PaymentPosID gets the card button even when the list of active cards is empty.
    if (!kartice.isEmpty() || !blagajna.PaymentPosID.isEmpty()) {
        btnIzborKartica->show();
        UcitajPanelIzboraKartica();
    }
    if (!touch) {
        pnlKlasifikatori->hide();
        pnlRoba->hide();
    }
    if (ini.value(QStringLiteral("iniIzbornikKlasifikatoraNaDesnojStrani")).toBool()) {
        // The receipt on the left, the button panels on the right edge.
        if (auto* l = qobject_cast<QBoxLayout*>(pnlStavke->parentWidget()->layout()->itemAt(2)->layout())) {
            // The receipt is taken out and put back at place 0 with the stretch it had before,
            // which moves the classifiers to place 1 and the goods to place 2.
            l->removeWidget(pnlStavke);
            l->insertWidget(0, pnlStavke, 1);
        }
    }
    PodesiNacinPretrage();
    PodesiPaneleZaTouchScreen();

    // The waiters' server last; its failure leaves the screen usable.
    if (p_.posHttpServerAktivan) {
        try {
            QString status;
            // The status text goes into the tooltip in either case, but the icon that carries it
            // is shown only when the server reports itself active.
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

// Reads goods, classifiers, favourites and cards anew. Each list is replaced or cleared before it
// is filled, so a repeated call makes no duplicates, but pointers returned earlier by RobaPoID no
// longer hold.
void TfrmPOSKnjizenjeNovo::ucitajPodatke() {
    roba = UcitajRobuProdaje(conn_, blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID, datum,
                             cbNacinObracuna->currentIndex() < 0 ? 0 : cbNacinObracuna->currentIndex());
    klasifikatori.clear();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The rows come in the order of BrziPristup, while Rbr counts them by name. With "Voda" under
    // mark 1 and "Kava" under mark 2 the list is Voda, Kava, and their Rbr values are 2 and 1.
    // Classifiers with a blank mark are left out and not counted.
    q.SQL.SetText(
        "SELECT ID, BrziPristup, Naziv, SlikaMala, BojaPozadineKlasifikatora, ROW_NUMBER() OVER (ORDER BY "
        "Naziv, ID) AS Rbr FROM FakturiranjeKlasifikatori WHERE ISNULL(BrziPristup, '') <> '' ORDER BY "
        "BrziPristup, Naziv");
    q.Open();
    for (; !q.Eof(); q.Next())
        klasifikatori << Klasifikator{kljuc(q.FieldByName("ID").AsString()),
                                      q.FieldByName("BrziPristup").AsString(),
                                      q.FieldByName("Naziv").AsString(),
                                      q.FieldByName("SlikaMala").AsString(),
                                      q.FieldByName("BojaPozadineKlasifikatora").AsString(),
                                      q.FieldByName("Rbr").AsInteger()};
    q.Close();
    favoriti.clear();
    // Because of the LEFT JOIN, a favourite whose goods row no longer exists still comes back,
    // without a name or picture, and keeps its RedniBroj.
    q.SQL.SetText(
        "SELECT f.RedniBroj, f.RobaID, r.Naziv AS RobaNaziv, r.SlikaMala, "
        "ISNULL(r.POSIspisiNazivRobeNaDugmetu, 0) AS POSIspisNazivRobeNaDugmetu FROM POSBlagajnaFavorite "
        "f LEFT JOIN FakturiranjeRoba r ON r.ID = f.RobaID ORDER BY f.RedniBroj");
    q.Open();
    for (; !q.Eof(); q.Next())
        favoriti << Favorit{q.FieldByName("RedniBroj").AsInteger(), kljuc(q.FieldByName("RobaID").AsString()),
                            q.FieldByName("RobaNaziv").AsString(), q.FieldByName("SlikaMala").AsString(),
                            q.FieldByName("POSIspisNazivRobeNaDugmetu").AsInteger() != 0};
    q.Close();
    kartice.clear();
    // Cards marked as inactive are left out; a NULL mark counts as active. No picture is read for
    // a card, so its text for the picture is left empty.
    q.SQL.SetText("SELECT ID, Naziv, NULL AS SlikaMala FROM FakturiranjeKartice WHERE "
                  "ISNULL(KarticaNijeAktivna, 0) = 0 "
                  "ORDER BY Naziv");
    q.Open();
    for (; !q.Eof(); q.Next())
        kartice << Kartica{kljuc(q.FieldByName("ID").AsString()), q.FieldByName("Naziv").AsString(),
                           QString()};
}

// Finds goods by key, in any spelling that kljuc() brings to the common form, and returns nullptr
// when the loaded list has none. The pointer refers into `roba`, so it must not be kept across a
// call of ucitajPodatke.
const RobaProdaje* TfrmPOSKnjizenjeNovo::RobaPoID(const QString& id) const {
    const QString k = kljuc(id);
    for (const RobaProdaje& r : roba)
        if (r.ID == k)
            return &r;
    return nullptr;
}

// The key of the line the grid stands on. It is empty when the query is closed or has no lines, so
// callers can ask without testing the query first.
QString TfrmPOSKnjizenjeNovo::TekucaStavka() const {
    if (!qTempStavke->Active() || qTempStavke->IsEmpty())
        return {};
    return kljuc(qTempStavke->FieldByName("ID").AsString());
}

// Reads the lines of the current position again, then renews the total, the selected line and the
// grid's columns. Call it after each change to the lines or to `pozicija`. With a `stavkaID` the
// cursor looks for that line; with an empty one it goes to the last, which has the highest
// RedniBroj.
void TfrmPOSKnjizenjeNovo::OsvjeziStavke(const QString& stavkaID) {
    if (qTempStavke->Active())
        qTempStavke->Close();
    qTempStavke->SQL.SetText(
        "SELECT s.ID, s.RedniBroj, r.Naziv AS RobaNaziv, r.Oznaka AS RobaOznaka, jm.Oznaka AS "
        "JedinicaMjere, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniRabatPosto, "
        "s.PorezNaDodanuVrijednostPosto, s.IzlazniIznos, ISNULL(s.NarudzbaKuhinji, 0) AS "
        "NarudzbaKuhinji, s.Slijed, s.Pozicija, s.RobaID, s.Napomena FROM " +
        t_.Stavke +
        " s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeJediniceMjere "
        "jm ON jm.ID = r.JedinicaMjereID WHERE s.Pozicija = " +
        QString::number(pozicija) + " ORDER BY s.RedniBroj");
    qTempStavke->Open();
    // The database adds up the amounts, so the total does not depend on where the grid's cursor
    // stands. SUM over no lines is NULL, which becomes 0 for an empty receipt.
    ukupno_ = conn_
                  .ExecuteScalar("SELECT ISNULL(SUM(IzlazniIznos), 0) FROM " + t_.Stavke +
                                 " WHERE Pozicija = " + QString::number(pozicija))
                  .toDouble();
    dbeUkupanIznos->setText(shell::FormatirajIznos(static_cast<long double>(ukupno_), 2));
    // A GUID in the form given by kljuc() has 38 characters, of which mid(1, 36) takes the 36
    // between the braces for the search.
    if (!stavkaID.isEmpty())
        qTempStavke->Locate(QStringLiteral("ID"), kljuc(stavkaID).mid(1, 36));
    else
        qTempStavke->Last();
    // The columns follow the panels now visible beside the receipt. The four names must match
    // those in kRasporedi, since PodesiGridRacuna ignores a name it does not know.
    PodesiGridRacuna(pnlKlasifikatori->isVisible() && pnlRoba->isVisible() ? "KlasRobaRacun"
                     : pnlRoba->isVisible()                                ? "RobaRacun"
                     : pnlKlasifikatori->isVisible()                       ? "KlasRacun"
                                                                           : "Racun");
}

// Takes the receipt number from the header row of the current position, so that row must exist and
// `pozicija` must be set before the call.
void TfrmPOSKnjizenjeNovo::PostaviNaslovRacuna() {
    const QString broj = conn_
                             .ExecuteScalar("SELECT Broj FROM " + t_.Zaglavlja +
                                            " WHERE Pozicija = " + QString::number(pozicija))
                             .toString();
    lbPozicija->setText("Pozicija: " + QString::number(pozicija) + "   Račun: " + broj);
    SetCaption("POS Izdavanje računa - POS: " + QString::number(blagajna.Oznaka) +
               " Poz: " + QString::number(pozicija) + " Rač: " + broj);
}

// Prepares the header of position `poz` from the till, shift, document and date fixed at the
// start. DodajTempZaglavlje answers with an error text that is empty on success; the text is shown
// here, so a caller has only to stop on false.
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

// Moves the screen to another position; numbers below 1 are ignored. `pozicija` changes only after
// the header is in place, so on a failure the previous receipt stays on screen and still matches
// the field.
void TfrmPOSKnjizenjeNovo::IzborPozicije(int novaPozicija) {
    if (novaPozicija <= 0)
        return;
    const QString operater =
        conn_
            .ExecuteScalar("SELECT Identifikator FROM FakturiranjeDjelatnici WHERE ID = " +
                           KljucIliNull(p_.DefaultFakturiraDjelatnikID))
            .toString();
    if (!DodajZaglavljePozicije(operater, novaPozicija))
        return;
    pozicija = novaPozicija;
    filtriranSlijed = false;
    OsvjeziStavke();
    PostaviNaslovRacuna();
}

// Picks the columns of the receipt grid by layout name; an unknown name leaves the grid as it is.
// For "RobaRacun" the flags leave the name, quantity, amount, N, S and P, with the name 240 wide.
void TfrmPOSKnjizenjeNovo::PodesiGridRacuna(const QString& vrsta) {
    // One row for each layout: which optional columns it shows and how wide the goods name is.
    // `popust` governs the tax column as well as the discount, and `osnovni` the number, mark and
    // unit of measure together.
    struct Raspored {
        const char* vrsta;
        bool osnovni, cijena, popust, narudzba;
        int sirinaNaziva;
    };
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
    if (!r)
        return;
    // A positive setting replaces the name width in whichever layout is chosen; 0 or a missing
    // value keeps the layout's own.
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
}

// Decides where the keyboard goes. An empty name puts the focus on the search field and releases
// the controls. A name, whatever its text, has an effect only in the `fokusNaDugmeRobe` mode: the
// goods area takes the focus and the rest of the screen is disabled. Outside that mode a name
// moves no focus, but the flag is still cleared.
void TfrmPOSKnjizenjeNovo::PostaviFokus(const QString& nazivObjekta) {
    dugmeRobeFokusirano = false;
    if (nazivObjekta.isEmpty()) {
        edtRoba->setFocus();
    } else if (fokusNaDugmeRobe) {
        ScrollBoxRoba->setFocus();
        dugmeRobeFokusirano = true;
    }
    PodesiPristupObjektima(!dugmeRobeFokusirano);
}

// Starts the countdown to the position chooser when its number of seconds is positive. Otherwise
// the label is hidden, and the cleared flag makes PodesiTimerPozicije and RestartOdbrojavanja
// return at once. `ini` must be read and the timers made before the call.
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

// Halts the countdown or sets it going again from the full number of seconds. Both timers are
// stopped together; on the way back RestartOdbrojavanja already starts PozicijeIzbor, so only
// PozicijeVrijeme is left to start here.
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

// Puts the count back to its full value, as after mouse activity or the closing of the card panel.
// Calling start() on a timer that is already running begins its interval anew.
void TfrmPOSKnjizenjeNovo::RestartOdbrojavanja() {
    if (!timerPrikazaPozicijeAktivan)
        return;
    sekundiDoPrikazaPozicija = ini.value(QStringLiteral("iniZaslonPozicijeAutoPrikazSekundi")).toInt();
    dbeTimerPozicije->setText(QString::number(sekundiDoPrikazaPozicija));
    // value() returns null for a timer that has not been made, where operator[] would add an empty
    // entry to the map.
    if (QTimer* t = timeri.value(TimerProdaje::PozicijeIzbor))
        t->start();
}

// One tick of the visible countdown. With 3 seconds set, the label goes 3, 2, 1, and the third
// tick opens the chooser and puts 3 back. While another window is active each tick returns the
// count to the full value, so the chooser does not open over other work.
void TfrmPOSKnjizenjeNovo::timerPozicijeVrijemeTimer() {
    const int s = ini.value(QStringLiteral("iniZaslonPozicijeAutoPrikazSekundi")).toInt();
    const bool fokusiran = isActiveWindow();
    if (sekundiDoPrikazaPozicija > 1) {
        sekundiDoPrikazaPozicija = fokusiran ? sekundiDoPrikazaPozicija - 1 : s;
        dbeTimerPozicije->setText(QString::number(sekundiDoPrikazaPozicija));
        return;
    }
    // The count is reset before the chooser opens, so that a tick arriving meanwhile starts from
    // the full value and does not open it again at once.
    sekundiDoPrikazaPozicija = s;
    dbeTimerPozicije->setText(QString::number(sekundiDoPrikazaPozicija));
    if (fokusiran) {
        UkloniAtributeRobe();
        btnIzborPozicijeClick();
    }
}

// Switches the price list to the sale condition valid at this moment. Of a condition that lasts a
// month and one that lasts two hours the shorter wins, and with equal periods the lower ID. When
// no condition applies, the current price list is kept, not set back to "Prodajna".
void TfrmPOSKnjizenjeNovo::timerProdajniUvjetiTimer() {
    if (!cbProdajniUvjeti->isChecked())
        return;
    // Among the active conditions valid now and today, the one of the shortest period.
    const QVariant izabrana = conn_.ExecuteScalar(
        "SELECT IzabranaCijena FROM POSBlagajnaProdajniUvjeti WHERE ISNULL(Aktivan, 0) <> 0 AND getdate() "
        "BETWEEN "
        "OdDatumVrijeme AND DoDatumVrijeme AND ISNULL(CASE EXTRACT(ISODOW FROM getdate())::int WHEN 1 THEN "
        "Ponedeljak WHEN 2 THEN Utorak WHEN 3 THEN Srijeda WHEN 4 THEN Cetvrtak WHEN 5 THEN Petak WHEN 6 "
        "THEN "
        "Subota ELSE Nedelja END, 0) <> 0 ORDER BY DoDatumVrijeme - OdDatumVrijeme, ID LIMIT 1");
    if (izabrana.isNull())
        return;
    const int indeks = izabrana.toInt();
    // An index outside the combo's entries, 0 to 7 after Pokreni, is ignored. An index that is
    // already chosen returns here too, so the message below appears on a change and not at every
    // tick.
    if (indeks < 0 || indeks >= cbNacinObracuna->count() || indeks == cbNacinObracuna->currentIndex())
        return;
    // Setting the index from code does not emit `activated`, so the new price list takes effect
    // only through the call that follows.
    cbNacinObracuna->setCurrentIndex(indeks);
    PodesiNacinObracuna(true, true);
    const QString naziv = indeks == 0 ? QStringLiteral("prodajni") : cbNacinObracuna->itemText(indeks);
    framework::ShowMessage("Aktivan je " + naziv + " cjenik.");
}

// A key press hides the card panel once the base class has dealt with the key. Unlike
// ZatvoriDodatniIzbornik, this does not restart the countdown.
void TfrmPOSKnjizenjeNovo::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyDown(key, shift);
    pnlIzborKartica->hide();
}

void TfrmPOSKnjizenjeNovo::FormKeyPress(QChar& key) {
    TfrmInheritForm::FormKeyPress(key);
    // A letter typed while a goods button holds the screen looks for a goods button instead.
    if (!dugmeRobeFokusirano || !key.isPrint())
        return;
    PotraziDugmeRobe(QString(key));
    // `key` is a reference, so emptying it tells the caller that the letter has been used for the
    // button search and is not text to enter.
    key = QChar();
}

// The screen's shortcuts, acted on when the key is released. They are off while a goods button
// holds the screen, because FormKeyPress then uses printable keys to look for a goods button.
void TfrmPOSKnjizenjeNovo::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    if (dugmeRobeFokusirano)
        return;
    const bool ctrl = shift & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_F3:
        cbNacinPretrage->setCurrentIndex(cbNacinPretrage->currentIndex() == 0 ? 1 : 0);
        PodesiNacinPretrage();
        break;
    case Qt::Key_F4:
        UkloniAtributeRobe();
        btnIzborPozicijeClick();
        break;
    case Qt::Key_F5:
        PodesiNacinObracuna(true, true);
        break;
    case Qt::Key_F6:
        btnUnosRabataClick();
        break;
    case Qt::Key_F7:
        btnUnosCijeneClick();
        break;
    case Qt::Key_F8:
        btnUnosIznosaClick();
        break;
    case Qt::Key_F10:
        // Cleared before the cancellation runs, so the caller sees the key as used however that
        // ends.
        key = 0;
        btnPonistiSveStavkeClick();
        PostaviFokus();
        break;
    case Qt::Key_F12:
        btnNacinPlacanjaClick();
        break;
    case Qt::Key_Asterisk:
        // By the time of the release the sign has already been typed into the field. The keys *, +
        // and - therefore each clear it first, or the sign would stay there as search text.
        edtRoba->clear();
        btnUnosKolicineClick();
        break;
    case Qt::Key_Plus:
        edtRoba->clear();
        // With the classifier panel on screen, + only clears the field; without it the key offers
        // the goods with no name filter, as the "..." button does.
        if (!pnlKlasifikatori->isVisible()) {
            filterNaziva.clear();
            PonudiRobu({});
        }
        break;
    case Qt::Key_Minus:
        edtRoba->clear();
        ObrisiStavku();
        PostaviFokus();
        break;
    default:
        // Ctrl+A passes on the goods key of the current line, or an empty key when the query is
        // closed or the receipt has no lines.
        if (ctrl && key == Qt::Key_A)
            KreirajAtributiRobe(qTempStavke->Active() && !qTempStavke->IsEmpty()
                                    ? kljuc(qTempStavke->FieldByName("RobaID").AsString())
                                    : QString());
        break;
    }
}

// Stops the timers before the base class handles the closing, so that no check starts and no
// message appears on a form that is going away. The destructor does the same for a form destroyed
// without being closed.
void TfrmPOSKnjizenjeNovo::FormClose(framework::TCloseAction& action) {
    for (QTimer* t : timeri)
        t->stop();
    TfrmInheritForm::FormClose(action);
}

} // namespace pos
