/*
 * Builds the widget tree of the sale screen and wires it to the handlers. izgradiZaslon calls one
 * builder per horizontal band, and each appends its band to the same vertical layout. The builders
 * leave their widgets in member pointers, which poveziAkcije and the handlers then use, so the
 * wiring has to come last. Three small helpers give panels, scroll areas and buttons their object
 * names and shared settings, and Qt's parent ownership frees them with the screen. Clicks reach
 * the screen's methods through lambdas, most of them run inside framework::Guard, while mouse
 * movement arrives through an event filter.
 */
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "framework/Guard.h"
#include "framework/TDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

// The layout of the touch sale screen: its panels, buttons and their connections.

namespace pos::prodaja {
namespace {

// The parent passed in owns the frame, so it is not deleted by hand. Callers pass the member's own
// name as the object name, by which findChild and style sheets can address the panel.
QFrame* panel(QWidget* roditelj, const char* naziv) {
    auto* p = new QFrame(roditelj);
    p->setObjectName(QString::fromLatin1(naziv));
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

// The content widget starts without a parent because setWidget hands it over to the scroll area.
// Its object name is the area's name plus a suffix, for example ScrollBoxRobaSadrzaj.
QScrollArea* scrollBox(QWidget* roditelj, const char* naziv) {
    auto* s = new QScrollArea(roditelj);
    s->setObjectName(QString::fromLatin1(naziv));
    // With automatic resizing off, the content keeps the size it is given and can be larger than
    // the viewport. Code that fills the area therefore has to size the content itself.
    s->setWidgetResizable(false);
    auto* sadrzaj = new QWidget;
    sadrzaj->setObjectName(QString::fromLatin1(naziv) + "Sadrzaj");
    s->setWidget(sadrzaj);
    return s;
}

// A tap on a button with NoFocus leaves the keyboard focus where it was, so typing in the goods
// field can go on. The height of 48 is a floor that callers lower where space is short: to 0 in
// the top bar and to 36 under the receipt grid.
QPushButton* gumb(QWidget* roditelj, const char* naziv, const QString& natpis) {
    auto* b = new QPushButton(natpis, roditelj);
    b->setObjectName(QString::fromLatin1(naziv));
    b->setMinimumHeight(48);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// The order of the calls matters. It sets the order of the bands from top to bottom, and
// izgradiKomande places a checkbox that izgradiGornjuTraku has created. poveziAkcije dereferences
// widgets from the bands, so it cannot run before they exist.
void TfrmPOSKnjizenjeNovo::izgradiZaslon() {
    resize(1024, 740);
    auto* glavni = new QVBoxLayout(this);
    glavni->setContentsMargins(2, 2, 2, 2);
    glavni->setSpacing(2);
    izgradiGornjuTraku(glavni);
    izgradiStavke(glavni);
    izgradiKomande(glavni);
    izgradiServise(glavni);

    izgradiDodatniIzbornik();
    izgradiIzbornik();

    // The card panel pops up above the card button.
    pnlIzborKartica = panel(this, "pnlIzborKartica");
    // The panel is in no layout, so it can lie over the other widgets; without a filled background
    // they would show through it. Being created after the bands, it is also stacked above them.
    pnlIzborKartica->setAutoFillBackground(true);
    pnlIzborKartica->hide();
    poveziAkcije();
}

void TfrmPOSKnjizenjeNovo::izgradiGornjuTraku(QVBoxLayout* glavni) {
    // Top bar: position, price list, search mode and the goods field.
    pnlGore = panel(this, "pnlGore");
    auto* gore = new QHBoxLayout(pnlGore);
    lbPozicija = new QLabel(pnlGore);
    lbPozicija->setObjectName(QStringLiteral("lbPozicija"));
    // The font is copied, changed and set back, and the order number's label gets the same one. A
    // default of 9 points becomes 13 points in bold.
    QFont f = lbPozicija->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    lbPozicija->setFont(f);
    lbBrojNarudzbe = new QLabel(pnlGore);
    lbBrojNarudzbe->setObjectName(QStringLiteral("lbBrojNarudzbe"));
    lbBrojNarudzbe->setFont(f);
    // An explicitly hidden widget stays hidden when the screen itself is shown, and the layout
    // keeps no room for it until it is shown by its own call. The same holds for the other widgets
    // hidden in this bar.
    lbBrojNarudzbe->hide();
    labNacinObracuna = new QLabel(QStringLiteral("Cjenik:"), pnlGore);
    labNacinObracuna->setObjectName(QStringLiteral("labNacinObracuna"));
    cbNacinObracuna = new QComboBox(pnlGore);
    cbNacinObracuna->setObjectName(QStringLiteral("cbNacinObracuna"));
    cbNacinPretrage = new QComboBox(pnlGore);
    cbNacinPretrage->setObjectName(QStringLiteral("cbNacinPretrage"));
    // The positions count: index 0 is the search by goods or service and index 1 the search by
    // classifier. The [F3] button's handler switches between these two numbers, so reordering the
    // entries would change what it selects.
    cbNacinPretrage->addItems({QStringLiteral("Roba/usluga:"), QStringLiteral("Klasifikator:")});
    btnNacinPretrage = gumb(pnlGore, "btnNacinPretrage", QStringLiteral("[F3]"));
    // Lifts the floor of 48 pixels set by gumb(), so that the button does not make the whole bar
    // taller.
    btnNacinPretrage->setMinimumHeight(0);
    btnNacinPretrage->setMaximumWidth(56);
    edIznosZadnjegRacuna = new QLineEdit(pnlGore);
    edIznosZadnjegRacuna->setObjectName(QStringLiteral("edIznosZadnjegRacuna"));
    edIznosZadnjegRacuna->setReadOnly(true);
    // Keeps Tab and mouse clicks from moving the focus into a field that accepts no typing.
    edIznosZadnjegRacuna->setFocusPolicy(Qt::NoFocus);
    edIznosZadnjegRacuna->setAlignment(Qt::AlignRight);
    edIznosZadnjegRacuna->setMaximumWidth(110);
    labNefiskaliziranih = new QLabel(pnlGore);
    labNefiskaliziranih->setObjectName(QStringLiteral("labNefiskaliziranih"));
    // The count of receipts waiting for fiscalization breaks into two lines where the bar is
    // narrow (a 1024-pixel screen), so that the position and receipt number stay whole.
    labNefiskaliziranih->setWordWrap(true);
    btnNaknadnaFiskalizacija = gumb(pnlGore, "btnNaknadnaFiskalizacija", QStringLiteral("&Fiskaliziraj"));
    btnNaknadnaFiskalizacija->setMinimumHeight(0);
    btnNaknadnaFiskalizacija->hide();
    btnPreskociFiskalizaciju = gumb(pnlGore, "btnPreskociFiskalizaciju", QStringLiteral("Fisk."));
    btnPreskociFiskalizaciju->setMinimumHeight(0);
    btnPreskociFiskalizaciju->setMaximumWidth(56);
    // A checkable button stays pressed until the next click, so the choice remains visible and can
    // be read with isChecked().
    btnPreskociFiskalizaciju->setCheckable(true);
    btnPreskociFiskalizaciju->setToolTip(QStringLiteral("Račune fiskaliziraj KASNIJE"));
    // The parent is the screen and not this bar, because izgradiKomande puts the checkbox into the
    // command bar; addWidget then moves it under that panel.
    cbUvijekIdentificirajDjelatnika = new QCheckBox(QStringLiteral("Identifikacija djelatnika"), this);
    cbUvijekIdentificirajDjelatnika->setObjectName(QStringLiteral("cbUvijekIdentificirajDjelatnika"));
    cbUvijekIdentificirajDjelatnika->setFocusPolicy(Qt::NoFocus);
    edtRoba = new QLineEdit(pnlGore);
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    edtRoba->setMinimumWidth(100);
    btnPonudiRobu = gumb(pnlGore, "btnPonudiRobu", QStringLiteral("..."));
    btnPonudiRobu->setMinimumHeight(0);
    btnPonudiRobu->setMaximumWidth(56);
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
    // The bar's buttons narrow to their captions (the style keeps a captioned button 80 wide).
    for (QPushButton* b :
         {btnNacinPretrage, btnPonudiRobu, btnNaknadnaFiskalizacija, btnPreskociFiskalizaciju})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) +
                           2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b));
    gore->addWidget(lbPozicija);
    gore->addWidget(lbBrojNarudzbe);
    gore->addSpacing(12);
    gore->addWidget(labNacinObracuna);
    gore->addWidget(cbNacinObracuna);
    gore->addWidget(cbNacinPretrage);
    gore->addWidget(btnNacinPretrage);
    // The only widget of the bar with a stretch factor: spare width goes to the goods field, while
    // its minimum of 100 pixels keeps it usable when the bar is crowded.
    gore->addWidget(edtRoba, 1);
    gore->addWidget(btnPonudiRobu);
    gore->addWidget(edIznosZadnjegRacuna);
    gore->addWidget(labNefiskaliziranih);
    gore->addWidget(btnNaknadnaFiskalizacija);
    gore->addWidget(btnPreskociFiskalizaciju);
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
    // Leaves only sideways scrolling for the favourites; a vertical scroll bar would take width
    // from a low strip.
    ScrollBoxFavoriteBar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fav->addWidget(ScrollBoxFavoriteBar);
    pnlFavoriteBar->hide();
    glavni->addWidget(pnlFavoriteBar);
}

void TfrmPOSKnjizenjeNovo::izgradiStavke(QVBoxLayout* glavni) {
    // Classifiers, goods and the receipt side by side.
    auto* sredina = new QHBoxLayout;
    sredina->setSpacing(2);
    pnlKlasifikatori = panel(this, "pnlKlasifikatori");
    (new QVBoxLayout(pnlKlasifikatori))->setContentsMargins(0, 0, 0, 0);
    ScrollBoxKlasifikatori = scrollBox(pnlKlasifikatori, "ScrollBoxKlasifikatori");
    // The panel's layout was created without a variable of its own. The panel owns it and returns
    // it through layout(), which would be null had no layout been installed before this line.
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
    // The grid takes its rows from dsTempStavke, so that data source has to be in place before
    // izgradiZaslon runs.
    grdRacun->SetDataSource(dsTempStavke);
    grdRacun->setFocusPolicy(Qt::NoFocus);
    dbeUkupanIznos = new QLabel(pnlStavke);
    dbeUkupanIznos->setObjectName(QStringLiteral("dbeUkupanIznos"));
    dbeUkupanIznos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont fu = dbeUkupanIznos->font();
    fu.setPointSize(fu.pointSize() + 10);
    fu.setBold(true);
    dbeUkupanIznos->setFont(fu);
    auto* dno = new QHBoxLayout;
    // A flat button that looks like plain text beside the stock figure. Unlike a QLabel it has a
    // clicked signal, which poveziAkcije connects to LabelStanjeClick.
    LabelStanje = new QPushButton(QStringLiteral("Stanje:"), pnlStavke);
    LabelStanje->setObjectName(QStringLiteral("LabelStanje"));
    LabelStanje->setFlat(true);
    LabelStanje->setFocusPolicy(Qt::NoFocus);
    LabelStanje->setToolTip(QStringLiteral("Stanje po poslovnim jedinicama"));
    dbeStanjeVeleprodaje = new QLabel(pnlStavke);
    dbeStanjeVeleprodaje->setObjectName(QStringLiteral("dbeStanjeVeleprodaje"));
    dno->addWidget(LabelStanje);
    dno->addWidget(dbeStanjeVeleprodaje);
    dno->addSpacing(12);
    dno->addWidget(new QLabel(QStringLiteral("Slijed:"), pnlStavke));
    dbeSlijed = new QLabel(QStringLiteral("1"), pnlStavke);
    dbeSlijed->setObjectName(QStringLiteral("dbeSlijed"));
    dbeSlijed->setMinimumWidth(24);
    dno->addWidget(dbeSlijed);
    // The course buttons: the current course down and up, the current item's course down and up.
    const struct {
        // A reference to the member pointer, not a copy of it. Assigning to it in the loop sets
        // btnSlijedPlus and the others, even though the table itself is const.
        QPushButton*& gumb;
        const char* ime;
        const char* natpis;
        const char* opis;
        const char* znak;
    } slijed[] = {
        {btnSlijedMinusPoredak, "btnSlijedMinusPoredak", "P-", "Smanji poredak slijeda", "P-"},
        {btnSlijedPlusPoredak, "btnSlijedPlusPoredak", "P+", "Povećaj poredak slijeda", "P+"},
        {btnSlijedMinus, "btnSlijedMinus", "-", "Smanji slijed stavke", "-"},
        {btnSlijedPlus, "btnSlijedPlus", "+", "Povećaj slijed stavke", "+"},
    };
    for (const auto& g : slijed) {
        g.gumb = gumb(pnlStavke, g.ime, QString::fromUtf8(g.natpis));
        g.gumb->setToolTip(QString::fromUtf8(g.opis));
        g.gumb->setMinimumHeight(36);
        g.gumb->setMaximumWidth(44);
        dno->addWidget(g.gumb);
        // The lambda keeps its own copy of the sign. The table row is local to this method and
        // gone by the time a click arrives, so capturing g by reference would dangle.
        const QString znak = QString::fromLatin1(g.znak);
        // The four buttons share one handler and differ only in the sign passed on. A click on
        // btnSlijedPlusPoredak calls UpravljanjeSlijedom with P+, one on btnSlijedPlus with a bare
        // +, and the focus is set again afterwards.
        connect(g.gumb, &QPushButton::clicked, this, [this, znak] {
            framework::Guard([&] {
                UpravljanjeSlijedom(znak);
                PostaviFokus();
            });
        });
    }
    btnFiltrirajSlijed = gumb(pnlStavke, "btnFiltrirajSlijed", QStringLiteral("Filtriraj prema slijedu"));
    // The button itself holds whether the filter is on. Qt switches the checked state before it
    // emits clicked, so FiltrirajStavkePremaSlijedu already finds the new state.
    btnFiltrirajSlijed->setCheckable(true);
    btnFiltrirajSlijed->setMinimumHeight(36);
    btnPrebaciNaNovuPoziciju =
        gumb(pnlStavke, "btnPrebaciNaNovuPoziciju", QStringLiteral("Prebaci na novu poziciju"));
    btnPrebaciNaNovuPoziciju->setMinimumHeight(36);
    dno->addStretch();
    // Below: the course filter, the move to another position and the total.
    auto* dno2 = new QHBoxLayout;
    dno2->addWidget(btnFiltrirajSlijed);
    dno2->addWidget(btnPrebaciNaNovuPoziciju);
    dno2->addStretch();
    dno2->addWidget(dbeUkupanIznos);
    // The grid takes the panel's spare height; the two rows below it keep the height that their
    // buttons need.
    stavke->addWidget(grdRacun, 1);
    stavke->addLayout(dno);
    stavke->addLayout(dno2);
    sredina->addWidget(pnlKlasifikatori);
    sredina->addWidget(pnlRoba);
    // The receipt has the only stretch factor in this row, so a wider screen gives the added width
    // to the items and not to the classifiers or the goods.
    sredina->addWidget(pnlStavke, 1);
    // This is also the only band with a stretch factor in the main layout: the bars above and
    // below keep their height and this row gets the rest.
    glavni->addLayout(sredina, 1);
}

void TfrmPOSKnjizenjeNovo::izgradiKomande(QVBoxLayout* glavni) {
    // The command bar.
    pnlStavkeCommand = panel(this, "pnlStavkeCommand");
    // Two rows, so the bar fits a 1024-pixel touch screen: the item commands and closing above,
    // the till's other commands below.
    auto* komande = new QVBoxLayout(pnlStavkeCommand);
    auto* komandeGore = new QHBoxLayout;
    auto* komandeDolje = new QHBoxLayout;
    komande->addLayout(komandeGore);
    komande->addLayout(komandeDolje);
    // Creating a button makes it a child of the panel but gives it no place. Its row and position
    // come from the two lists near the end of this method, and a button missing from both would
    // lie unplaced in the panel's corner. The keys named in brackets are caption text; they are
    // not bound here.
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
    btnIzborSmjene = gumb(pnlStavkeCommand, "btnIzborSmjene", QStringLiteral("Izbor smjene"));
    btnIzborDjelatnika = gumb(pnlStavkeCommand, "btnIzborDjelatnika", QStringLiteral("Izbor djelatnika"));
    btnIzborKartica = gumb(pnlStavkeCommand, "btnIzborKartica", QStringLiteral("Kartica"));
    btnNacinPlacanja2 = gumb(pnlStavkeCommand, "btnNacinPlacanja2", QStringLiteral("&Način plaćanja"));
    btnDodatno = gumb(pnlStavkeCommand, "btnDodatno", QStringLiteral("Dodatno"));
    btnIzbornik = gumb(pnlStavkeCommand, "btnIzbornik", QStringLiteral("Izbornik"));
    btnNagrada = gumb(pnlStavkeCommand, "btnNagrada", QStringLiteral("Nagrada"));
    btnNagrada->setToolTip(QStringLiteral("Unos nagrade"));
    btnNarudzbenicaKuhinji = gumb(pnlStavkeCommand, "btnNarudzbenicaKuhinji", QStringLiteral("&Narudžba"));
    // The ampersand is not drawn; it makes Alt+Z a shortcut for the button, besides the F12 that
    // the caption names.
    btnNacinPlacanja = gumb(pnlStavkeCommand, "btnNacinPlacanja", QStringLiteral("&Zaključi račun [F12]"));
    // The buttons hidden here and btnFis below are still listed in the rows, so showing one later
    // makes it appear at its own place between its neighbours.
    btnNacinPlacanja2->hide();
    btnIzborKartica->hide();
    btnFis = gumb(pnlStavkeCommand, "btnFis", QStringLiteral("FIS"));
    btnFis->hide();
    // The menu is not attached with setMenu, which would make the button open it by itself.
    // btnFisClick opens it and chooses the spot.
    mnuFis = new QMenu(this);
    mnuFis->setObjectName(QStringLiteral("mnuFis"));
    const struct {
        const char* ime;
        const char* natpis;
        void (TfrmPOSKnjizenjeNovo::*naredba)();
    } fis[] = {
        {"mnuValidacijaKupca", "Validacija kupca", &TfrmPOSKnjizenjeNovo::mnuValidacijaKupcaClick},
        {"mnuValidacijaProdavatelja", "Validacija prodavatelja",
         &TfrmPOSKnjizenjeNovo::mnuValidacijaProdavateljaClick},
        {"mnuVerifikacijaNarudzbe", "Verifikacija narudžbe",
         &TfrmPOSKnjizenjeNovo::mnuVerifikacijaNarudzbeClick},
        {"mnuPrijavaProdaje", "Prijava prodaje", nullptr},
    };
    for (const auto& m : fis) {
        QAction* a = mnuFis->addAction(QString::fromUtf8(m.natpis));
        a->setObjectName(QString::fromLatin1(m.ime));
        // An entry without a method is shown greyed out and gets no connection, so the call
        // through the member pointer below never meets a null.
        a->setEnabled(m.naredba != nullptr);
        // n is a copy of the method pointer, needed because the fis table is local and no longer
        // exists when the cashier opens the menu.
        if (m.naredba)
            connect(a, &QAction::triggered, this,
                    [this, n = m.naredba] { framework::Guard([&] { (this->*n)(); }); });
    }
    // The order in the list is the order on the screen from left to right, whatever the order in
    // which the buttons were created.
    for (QPushButton* b : {btnIzborPozicije, btnUnosKolicine, btnUnosCijene, btnUnosIznosa, btnUnosRabata,
                           btnObrisiStavku, btnNapomena, mnuBtnUnosPoslovnogPartneraZaR1R2racune,
                           btnPonistiSveStavke, btnNacinPlacanja2, btnNacinPlacanja})
        komandeGore->addWidget(b);
    for (QPushButton* b : {btnNarudzbenicaKuhinji, btnIzborSmjene, btnIzborDjelatnika, btnIzborKartica,
                           btnNagrada, btnFis, btnDodatno, btnIzbornik})
        komandeDolje->addWidget(b);
    komandeDolje->addWidget(cbUvijekIdentificirajDjelatnika);
    glavni->addWidget(pnlStavkeCommand);
}

void TfrmPOSKnjizenjeNovo::izgradiServise(QVBoxLayout* glavni) {
    // The services panel: which background checks run.
    pnlServisi = panel(this, "pnlServisi");
    auto* servisi = new QHBoxLayout(pnlServisi);
    // The boxes made one by one here stand at the end of the panel all the same, because the place
    // follows the addWidget calls: first the five from the table, then cbKwOrder,
    // cbProvjeraFisRacuna, cbPayPOSTerminal and cbProdajniUvjeti.
    cbPayPOSTerminal = new QCheckBox(QStringLiteral("PayPOS"), pnlServisi);
    cbPayPOSTerminal->setObjectName(QStringLiteral("cbPayPOSTerminal"));
    cbProdajniUvjeti = new QCheckBox(QStringLiteral("Prodajni uvjeti"), pnlServisi);
    cbProdajniUvjeti->setObjectName(QStringLiteral("cbProdajniUvjeti"));
    cbProvjeraFisRacuna = new QCheckBox(QStringLiteral("Fiskalizacija računa"), pnlServisi);
    cbProvjeraFisRacuna->setObjectName(QStringLiteral("cbProvjeraFisRacuna"));
    const struct {
        // Refers to the member pointer itself, as in the table of course buttons, so the loop
        // below can store the new box in the screen.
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
    // One pass creates, names and places a box, so a further row in the table is enough to add
    // another. Its tooltip comes from a separate table below.
    for (const auto& o : okviri) {
        o.box = new QCheckBox(QString::fromUtf8(o.tekst), pnlServisi);
        o.box->setObjectName(QString::fromLatin1(o.ime));
        servisi->addWidget(o.box);
    }
    cbKwOrder = new QCheckBox(QStringLiteral("KwOrder aktivan"), pnlServisi);
    cbKwOrder->setObjectName(QStringLiteral("cbKwOrder"));
    servisi->addWidget(cbKwOrder);
    servisi->addWidget(cbProvjeraFisRacuna);
    servisi->addWidget(cbPayPOSTerminal);
    servisi->addWidget(cbProdajniUvjeti);
    // This table copies the pointers instead of referring to them, so it can be built only after
    // all its boxes exist. Moved above the loop, it would hold the pointer values from before the
    // boxes were created, and setToolTip would be called on those.
    const std::pair<QCheckBox*, const char*> savjeti[] = {{cbKeksPay, "Keks Pay"},
                                                          {cbKwOrder, "KwOrder"},
                                                          {cbPosProvjera, "POS provjera"},
                                                          {cbWelmoServisi, "Welmo servisi"},
                                                          {cbProvjeraFisNapojnica, "Fis napojnica"},
                                                          {cbProvjeraFisRacuna, "Fis računa"},
                                                          {cbPayPOSTerminal, "PayPOS"}};
    for (const auto& [box, savjet] : savjeti)
        box->setToolTip(QString::fromUtf8(savjet));
    servisi->addStretch();
    // Hiding the panel does not change the boxes: their checked state can still be read and set
    // while none of them is visible.
    pnlServisi->hide();
    glavni->addWidget(pnlServisi);
}

void TfrmPOSKnjizenjeNovo::poveziAkcije() {
    // Shortens the usual case, a click that runs one method inside framework::Guard. It takes only
    // methods without parameters and without a result; anything else gets its own connect. m is
    // captured by value because the parameter is gone once klik returns, and this as the context
    // object ends the connection when the screen is destroyed.
    auto klik = [this](QPushButton* b, void (TfrmPOSKnjizenjeNovo::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, m] { framework::Guard([&] { (this->*m)(); }); });
    };
    // The position button does not call IzaberiPoziciju directly; the click goes to
    // NapustiPoziciju.
    klik(btnIzborPozicije, &TfrmPOSKnjizenjeNovo::NapustiPoziciju);
    klik(btnNarudzbenicaKuhinji, &TfrmPOSKnjizenjeNovo::btnNarudzbenicaKuhinjiClick);
    klik(btnFis, &TfrmPOSKnjizenjeNovo::btnFisClick);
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
    klik(btnIzborSmjene, &TfrmPOSKnjizenjeNovo::btnIzborSmjeneClick);
    connect(btnIzborDjelatnika, &QPushButton::clicked, this,
            [this] { framework::Guard([&] { IzaberiDjelatnika(); }); });
    klik(LabelStanje, &TfrmPOSKnjizenjeNovo::LabelStanjeClick);
    klik(btnDodatno, &TfrmPOSKnjizenjeNovo::btnDodatnoClick);
    klik(btnIzbornik, &TfrmPOSKnjizenjeNovo::btnIzbornikClick);
    klik(btnNagrada, &TfrmPOSKnjizenjeNovo::mnuBtnNagradaClick);
    klik(btnFiltrirajSlijed, &TfrmPOSKnjizenjeNovo::FiltrirajStavkePremaSlijedu);
    klik(btnPrebaciNaNovuPoziciju, &TfrmPOSKnjizenjeNovo::btnPrebaciNaNovuPozicijuClick);
    klik(btnNacinPlacanja, &TfrmPOSKnjizenjeNovo::btnNacinPlacanjaClick);
    klik(btnNacinPlacanja2, &TfrmPOSKnjizenjeNovo::btnNacinPlacanja2Click);
    klik(btnNaknadnaFiskalizacija, &TfrmPOSKnjizenjeNovo::btnNaknadnaFiskalizacijaClick);
    connect(btnNacinPretrage, &QPushButton::clicked, this, [this] {
        framework::Guard([&] {
            // Index 0 becomes 1 and any other value becomes 0, which also covers -1 for no
            // selection. Setting the index from code does not emit activated, so
            // PodesiNacinPretrage has to be called here as well.
            cbNacinPretrage->setCurrentIndex(cbNacinPretrage->currentIndex() == 0 ? 1 : 0);
            PodesiNacinPretrage();
        });
    });
    connect(btnPonudiRobu, &QPushButton::clicked, this, [this] {
        framework::Guard([&] {
            // Cleared first, so that a name filter left from an earlier search is no longer set
            // when PonudiRobu runs.
            filterNaziva.clear();
            PonudiRobu({});
        });
    });
    connect(edtRoba, &QLineEdit::returnPressed, this, [this] {
        framework::Guard([&] {
            // A copy is taken before the search, so a change to the field during PotraziRobu does
            // not alter the text being searched. Spaces alone do nothing, but trimming serves only
            // this test: the text is passed on as typed, with any spaces around it.
            const QString tekst = edtRoba->text();
            if (!tekst.trimmed().isEmpty())
                PotraziRobu(tekst);
        });
    });
    connect(cbNacinPretrage, &QComboBox::activated, this,
            [this] { framework::Guard([&] { PodesiNacinPretrage(); }); });
    // activated is emitted when the user picks an entry, even the one already selected, and not
    // when code sets the index. That is why IzaberiPoziciju sets rucniOdabirCjenika and calls
    // PodesiNacinObracuna itself after it changes the price list; it passes false as the second
    // argument where this handler passes true.
    connect(cbNacinObracuna, &QComboBox::activated, this, [this] {
        framework::Guard([&] {
            rucniOdabirCjenika = true;
            PodesiNacinObracuna(true, true);
        });
    });
    // Ticked again, the sales conditions may switch the price list once more.
    connect(cbProdajniUvjeti, &QCheckBox::clicked, this, [this] { cbProdajniUvjetiClick(); });
    // clicked, unlike toggled, is not emitted when code calls setChecked, so restoring the box
    // from settings would not run the handler.
    connect(cbUvijekIdentificirajDjelatnika, &QCheckBox::clicked, this,
            [this] { cbUvijekIdentificirajDjelatnikaClick(); });
    // The button is checkable, so its checked state has already changed when the handler runs.
    connect(btnPreskociFiskalizaciju, &QPushButton::clicked, this,
            [this] { framework::Guard([&] { btnPreskociFiskalizacijuClick(); }); });

    // Mouse movement over the screen's panels restarts the countdown to the position chooser.
    for (QWidget* w : {static_cast<QWidget*>(pnlGore), static_cast<QWidget*>(pnlKlasifikatori),
                       static_cast<QWidget*>(pnlRoba), static_cast<QWidget*>(pnlStavke),
                       static_cast<QWidget*>(pnlStavkeCommand), ScrollBoxRoba->viewport(),
                       ScrollBoxFavoriteBar->viewport(), grdRacun->viewport()}) {
        // Without tracking, Qt reports mouse movement only while a button is held down. For the
        // scroll areas and the grid the viewport is used, because it is the viewport and not the
        // surrounding frame that receives the mouse events.
        w->setMouseTracking(true);
        // Events of these widgets now pass through the screen's eventFilter before the widgets
        // handle them; returning true there would keep an event from its widget.
        w->installEventFilter(this);
    }
    // Here the area itself is watched and not its viewport, so the filter sees the events of the
    // frame, such as its resizing.
    ScrollBoxKlasifikatori->installEventFilter(this);
    // A QLabel has no clicked signal; the filter is what lets the screen notice mouse events on
    // this one.
    imgNovaNarudzba->installEventFilter(this);
    // The goods area is watched twice, through its viewport above and through its frame here, so
    // eventFilter has to tell the two objects apart by the pointer it receives.
    ScrollBoxRoba->installEventFilter(this);
}

} // namespace pos::prodaja
