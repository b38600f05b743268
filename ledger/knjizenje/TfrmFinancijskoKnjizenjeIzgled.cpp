// The layout of the journal window: its pages, buttons, menus and grids and what they call.

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmTrazenje.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger::knjizenje {

using framework::On;

namespace {
// Makes a button as a child of the panel, so the panel deletes it with itself. The object name is
// stored apart from the caption, because several buttons here share a caption and an arrow says
// nothing about its button.
QPushButton* gumb(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    // Without this a button in a Qt dialog becomes the default one as soon as it has the focus,
    // and Enter would press it. The closing page relies on this: btnPotvrdi alone is made the
    // default there.
    b->setAutoDefault(false);
    // The button goes to the end of the panel's layout, so the order of the calls is the order on
    // screen. A panel must get its layout before its first button; without one the button exists
    // but nothing places it.
    if (panel->layout())
        panel->layout()->addWidget(b);
    return b;
}
} // namespace

// The voucher page: its fields, the close button with the status menu, the buttons, the bank
// statement's balance and the voucher grid's columns.
void TfrmFinancijskoKnjizenje::izgradiZaglavlja() {
    DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:")->setObjectName(QStringLiteral("deDatum"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj:")->setObjectName(QStringLiteral("dbeBroj"));

    btnZakljuci = gumb(pnlZaglavljaCommand, "btnZakljuci", QStringLiteral("Zaključi"));
    btnZakljuciMenu = gumb(pnlZaglavljaCommand, "btnZakljuciMenu", QStringLiteral("▾"));
    btnFiltriraj = gumb(pnlZaglavljaCommand, "btnFiltriraj", QStringLiteral("&Filtriraj"));
    btnZaglavljaIspisi = gumb(pnlZaglavljaCommand, "btnZaglavljaIspisi", QStringLiteral("Pregled"));
    On(btnZaglavljaIspisi, &QPushButton::clicked, this, [this] { Ispisi(); });
    btnOtvoriRacun = gumb(pnlZaglavljaCommand, "btnOtvoriRacun", QStringLiteral("&Otvori račun"));
    btnOtvoriRacun->setEnabled(false);
    On(btnOtvoriRacun, &QPushButton::clicked, this, [this] { btnOtvoriRacunClick(); });
    btnERacunMenu = gumb(pnlZaglavljaCommand, "btnERacunMenu", QStringLiteral("eRačun"));
    btnERacunMenu->setToolTip(QStringLiteral("eRačun"));
    mnuERacun = new QMenu(this);
    QAction* pretinac = mnuERacun->addAction(QStringLiteral("Ulazni pretinac"));
    pretinac->setToolTip(QStringLiteral("Dolazni dokumenti"));
    pretinac->setEnabled(false);
    // The menu opens upwards: a menu 60 pixels high is placed 60 pixels above the button's top
    // edge, with the left edges aligned. Its height is asked for at the click, so entries added
    // later are counted in.
    On(btnERacunMenu, &QPushButton::clicked, this,
       [this] { mnuERacun->popup(btnERacunMenu->mapToGlobal(QPoint(0, -mnuERacun->sizeHint().height()))); });
    On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    mnuZakljuci = new QMenu(this);
    mnuZakljuci->setObjectName(QStringLiteral("mnuZakljuci"));
    // Adds one entry to the status menu, below those already there. The key is shown beside the
    // entry, but with the widget context it does not act across the window, where Ctrl+C, Ctrl+X
    // and Ctrl+Z would meet the editing keys of the text fields.
    const auto stavka = [this](const char* ime, const QString& natpis, const QKeySequence& tipka,
                               auto posao) {
        QAction* a = mnuZakljuci->addAction(natpis);
        a->setObjectName(QString::fromLatin1(ime));
        a->setShortcut(tipka);
        a->setShortcutContext(Qt::WidgetShortcut); // the keys are the voucher page's (FormKeyUp)
        On(a, &QAction::triggered, this, posao);
    };
    stavka("mnuZakljuciTemeljnicu", QStringLiteral("Zaključi temeljnicu"), QKeySequence("Ctrl+Z"),
           [this] { mnuZakljuciTemeljnicuClick(); });
    stavka("mnuRezervirajTemeljnicu", QStringLiteral("Rezerviraj temeljnicu"), QKeySequence("Ctrl+R"),
           [this] { mnuRezervirajTemeljnicuClick(); });
    stavka("mnuStornirajTemeljnicu", QStringLiteral("Storniraj temeljnicu"), QKeySequence("Ctrl+S"),
           [this] { mnuStornirajTemeljnicuClick(); });
    stavka("mnuKopirajTemeljnicu", QStringLiteral("Kopiraj temeljnicu  u novu"), QKeySequence("Ctrl+C"),
           [this] { mnuKopirajTemeljnicuClick(); });
    stavka("mnuPonistiStatusTemeljnice", QStringLiteral("Poništi status temeljnice"), QKeySequence("Ctrl+X"),
           [this] { mnuPonistiStatusTemeljniceClick(false); });
    // An empty key sequence leaves this entry without a shortcut; it is reached through the menu.
    stavka("Unosnapomene1", QStringLiteral("Unos napomene"), QKeySequence(),
           [this] { Unosnapomene1Click(); });
    stavka("mnuOsvjeziTemeljnicu", QStringLiteral("Osvježi temeljnicu"), QKeySequence("Ctrl+O"),
           [this] { mnuOsvjeziTemeljnicuClick(); });
    // The button itself runs the first entry of the menu at once; the arrow beside it opens the
    // menu with the other actions.
    On(btnZakljuci, &QPushButton::clicked, this, [this] { mnuZakljuciTemeljnicuClick(); });
    // A right click in the voucher list pops the status menu up where the mouse is.
    grdZaglavlja->OnMouseUp = [this](QMouseEvent* e) {
        // The menu is tied to the button's visibility: where btnZakljuci is hidden, a right click
        // must not offer the same actions by another way.
        if (e->button() == Qt::RightButton && btnZakljuci->isVisible())
            mnuZakljuci->popup(e->globalPosition().toPoint());
    };
    On(btnZakljuciMenu, &QPushButton::clicked, this,
       [this] { mnuZakljuci->popup(btnZakljuciMenu->mapToGlobal(QPoint(btnZakljuciMenu->width() / 2, 0))); });

    // The balance starts hidden, and PostaviPnlSaldo, called on page changes below, decides about
    // it. The label is added straight to the panel's layout, so pnlZaglavljaCommand must already
    // have one here.
    pnlSaldo = new QLabel(pnlZaglavljaCommand);
    pnlSaldo->setObjectName(QStringLiteral("pnlSaldo"));
    pnlSaldo->setVisible(false);
    pnlZaglavljaCommand->layout()->addWidget(pnlSaldo);
    // Runs after the page has changed, so currentWidget() is the page arrived at. Arriving at the
    // review changes nothing; on any other page the review tab is put away, the voucher list is
    // reread if needed and the balance is set last, on the reread list.
    On(pcZaglavljaStavke, &QTabWidget::currentChanged, this, [this] {
        if (pcZaglavljaStavke->currentWidget() == tsPregled)
            return;
        // The review tab is visible while the review is in use and disappears however the user
        // leaves it. The index is -1 when tsPregled is not among the pages, and then there is no
        // tab to hide.
        const int pregled = pcZaglavljaStavke->indexOf(tsPregled);
        if (pregled >= 0 && pcZaglavljaStavke->isTabVisible(pregled))
            pcZaglavljaStavke->setTabVisible(pregled, false);
        // Items changed on the other page leave the voucher list with old values. It is reread on
        // the return to the voucher page and not after each item, so five items saved in a row
        // cost one reread.
        if (pcZaglavljaStavke->currentWidget() == tsZaglavlja && ZaglavljaRequery) {
            // Cleared before the reread, so that a page change set off by the reread does not
            // start a second one. The id of the current voucher is read before the list is touched
            // and handed over with the call.
            ZaglavljaRequery = false;
            osvjeziZaglavlja(idZaglavlja());
        }
        PostaviPnlSaldo();
    });
    // The voucher grid's columns in the journal's order.
    QList<framework::TColumn> stupciZaglavlja;
    // The order of this list is the order of the columns. Each name has to be a field of the
    // voucher query, and of each column just the field name is set; the rest stays as TColumn has
    // it by default.
    for (const char* polje :
         {"Status", "Broj", "Datum", "PoslovniPartner", "MjestoTroska", "Opis", "Napomena", "Dugovni",
          "Potrazni", "InsertTime", "InsertUser", "UpdateTime", "UpdateUser"}) {
        framework::TColumn k;
        k.FieldName = QString::fromLatin1(polje);
        stupciZaglavlja.append(k);
    }
    grdZaglavlja->SetColumns(stupciZaglavlja);
}

// The items page: the item grid's columns, matching, review, the VAT books, the e-invoice and
// the sums.
void TfrmFinancijskoKnjizenje::izgradiStavke() {
    // The item grid's columns in the journal's order.
    QList<framework::TColumn> stupci;
    // DugovniOtvoren and PotrazniOtvoren, the amounts of the item still open, stand beside the
    // full Dugovni and Potrazni, so a partly matched item can be told from an untouched one in the
    // grid.
    for (const char* polje : {"Konto", "NazivKonta", "PoslovniPartner", "MjestoTroska", "Projekt",
                              "VeznaOznaka", "Opis", "Dugovni", "Potrazni", "DugovniOtvoren",
                              "PotrazniOtvoren", "InsertTime", "InsertUser", "UpdateTime", "UpdateUser"}) {
        framework::TColumn k;
        k.FieldName = QString::fromLatin1(polje);
        stupci.append(k);
    }
    grdStavke->SetColumns(stupci);
    // Remembers the column by its field name, which stays right when columns are moved. With no
    // selected field the last name is kept.
    grdStavke->OnColEnter = [this] {
        if (ado::TField* f = grdStavke->SelectedField())
            stupac_ = f->FieldName();
    };

    btnZatvori = gumb(pnlStavkeCommand, "btnZatvori", QStringLiteral("Zatvori"));
    btnPregled = gumb(pnlStavkeCommand, "btnPregled", QStringLiteral("Pregled"));
    btnURA = gumb(pnlStavkeCommand, "btnURA", QStringLiteral("URA"));
    btnIRA = gumb(pnlStavkeCommand, "btnIRA", QStringLiteral("IRA"));
    // This "Pregled" prints the voucher through Ispisi, the same as the button on the voucher
    // page. The other "Pregled", btnPregled, opens the review of the item's matchings.
    btnStavkeIspisi = gumb(pnlStavkeCommand, "btnStavkeIspisi", QStringLiteral("Pregled"));
    On(btnStavkeIspisi, &QPushButton::clicked, this, [this] { Ispisi(); });
    btnVizualizacijaMnu =
        gumb(pnlStavkeCommand, "btnVizualizacijaMnu", QStringLiteral("Vizualizacija eRačuna"));
    mnuVizualizacija = new QMenu(this);
    // The inner handler takes nacin by value: it runs long after this helper has returned, when a
    // reference to the parameter would point to nothing.
    const auto eRacun = [this](const char* ime, const QString& natpis, NacinERacuna nacin) {
        QAction* a = mnuVizualizacija->addAction(natpis);
        a->setObjectName(QString::fromLatin1(ime));
        On(a, &QAction::triggered, this, [this, nacin] { PrikaziERacun(nacin); });
    };
    eRacun("VizualizacijaeRauna1", QStringLiteral("Vizualizacija eRačuna"), NacinERacuna::Vizualizacija);
    eRacun("PrikaiXMLeRauna1", QStringLiteral("Prikaži XML eRačuna"), NacinERacuna::XML);
    eRacun("PrikazPDFpriloga1", QStringLiteral("Prikaz PDF / priloga"), NacinERacuna::Prilog);
    // The menu opens above the button with the right edges aligned, so that it grows to the left.
    // With a button 120 pixels wide and a menu of 200 it starts at -80 and ends at 120.
    On(btnVizualizacijaMnu, &QPushButton::clicked, this, [this] {
        mnuVizualizacija->popup(btnVizualizacijaMnu->mapToGlobal(
            QPoint(btnVizualizacijaMnu->width() - mnuVizualizacija->sizeHint().width(),
                   -mnuVizualizacija->sizeHint().height())));
    });
    lblRazlika = new QLabel(pnlStavkeCommand);
    lblRazlika->setObjectName(QStringLiteral("lblRazlika"));
    // The sums stand right of the buttons: as wide as the longest sums of a voucher, so that a
    // saved item's new sums never move the buttons from under the bookkeeper's pointer (the next
    // click on "Dodaj" fell on "Obriši").
    lblRazlika->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRazlika->setMinimumWidth(lblRazlika->fontMetrics().horizontalAdvance(
        QStringLiteral("Ukupno: 999.999.999,99  999.999.999,99   Razlika: -999.999.999,99")));
    pnlStavkeCommand->layout()->addWidget(lblRazlika);
    On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    On(btnPregled, &QPushButton::clicked, this, [this] { btnPregledClick(); });
    On(btnURA, &QPushButton::clicked, this, [this] { btnURAClick(); });
    On(btnIRA, &QPushButton::clicked, this, [this] { btnIRAClick(); });
}

// "Za&tvaranje": the item, its counter items, the amount mode, the search and the amounts.
void TfrmFinancijskoKnjizenje::izgradiZatvaranje() {
    // The page is made without a parent, so nothing owns it until it is put into the window. The
    // queries must exist before this method runs: they are bound to the grids here, and
    // qOtvoreneStavke gets its handler at the end.
    tsZatvaranje = new QWidget;
    tsZatvaranje->setObjectName(QStringLiteral("tsZatvaranje"));
    auto* lz = new QVBoxLayout(tsZatvaranje);
    pnlZatvaranjeStavka = new framework::TDBGrid(tsZatvaranje);
    pnlZatvaranjeStavka->setObjectName(QStringLiteral("pnlZatvaranjeStavka"));
    pnlZatvaranjeStavka->SetDataSource(AddDataSource(qZatvaranjeStavka));
    pnlZatvaranjeStavka->SetEditing(false);
    // The upper grid shows the item being matched and is kept low; the stretch of 1 gives the
    // remaining height to the list of counter items.
    pnlZatvaranjeStavka->setMaximumHeight(60);
    lz->addWidget(pnlZatvaranjeStavka);
    auto* gz = new framework::TDBGrid(tsZatvaranje);
    grdOtvoreneStavke = gz;
    gz->setObjectName(QStringLiteral("grdOtvoreneStavke"));
    gz->SetDataSource(AddDataSource(qOtvoreneStavke));
    gz->SetEditing(false);
    lz->addWidget(gz, 1);
    auto* red = new QWidget(tsZatvaranje);
    auto* lr = new QHBoxLayout(red);
    pnlFilter = new QWidget(red);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    auto* lf = new QHBoxLayout(pnlFilter);
    lf->setContentsMargins(0, 0, 0, 0);
    rbJednako = new QRadioButton(QStringLiteral("Jednak"), pnlFilter);
    rbPriblizno = new QRadioButton(QStringLiteral("Približan"), pnlFilter);
    rbSve = new QRadioButton(QStringLiteral("Svi"), pnlFilter);
    // The three modes share pnlFilter as their parent, which is what makes them exclude one
    // another. The page starts with counter items of the equal amount.
    rbJednako->setChecked(true);
    lf->addWidget(new QLabel(QStringLiteral("Iznos:"), pnlFilter));
    for (QRadioButton* rb : {rbJednako, rbPriblizno, rbSve}) {
        lf->addWidget(rb);
        // The signal is clicked and not toggled: toggled would come twice for one choice, from the
        // button left and from the button chosen, and also when code sets a mode.
        On(rb, &QRadioButton::clicked, this, [this] {
            // The condition is set first, because the amounts are proposed for the counter item
            // that is current under the new mode.
            PostaviUvjetZatvaranja();
            PredloziIznoseZatvaranja();
        });
    }
    lr->addWidget(pnlFilter);
    lr->addWidget(new QLabel(QStringLiteral("Opis:"), red));
    edtOpis = new QLineEdit(red);
    edtOpis->setObjectName(QStringLiteral("edtOpis"));
    lr->addWidget(edtOpis);
    btnTrazi = gumb(red, "btnTrazi", QStringLiteral("T&raži"));
    btnTraziSlijedeceg = gumb(red, "btnTraziSlijedeceg", QStringLiteral("Traži &slijedećeg"));
    btnZatvaranjeTrazi = gumb(red, "btnZatvaranjeTrazi", QStringLiteral("&Traži"));
    On(btnTrazi, &QPushButton::clicked, this, [this] { btnTraziClick(); });
    // In the description field Enter searches; elsewhere on the page it confirms.
    edtOpis->installEventFilter(this);
    On(btnTraziSlijedeceg, &QPushButton::clicked, this, [this] { btnTraziSlijedecegClick(); });
    // Unlike btnTrazi, which works with the description field on this page, this opens the search
    // dialog over the counter items. The dialog needs its query before it is shown and ends with
    // this handler.
    On(btnZatvaranjeTrazi, &QPushButton::clicked, this, [this] {
        framework::TfrmTrazenje dlg(this, QStringLiteral("Opis"));
        dlg.AQuery = qOtvoreneStavke;
        framework::ShowModal(dlg);
    });
    // The amounts are text with a decimal comma, starting from zero, and are typed here because
    // both grids on the page are read-only.
    edtDugovni = new QLineEdit(QStringLiteral("0,00"), red);
    edtDugovni->setObjectName(QStringLiteral("edtDugovni"));
    edtPotrazni = new QLineEdit(QStringLiteral("0,00"), red);
    edtPotrazni->setObjectName(QStringLiteral("edtPotrazni"));
    for (QLineEdit* e : {edtDugovni, edtPotrazni})
        e->setAlignment(Qt::AlignRight);
    lr->addWidget(new QLabel(QStringLiteral("Dugovni:"), red));
    lr->addWidget(edtDugovni);
    lr->addWidget(new QLabel(QStringLiteral("Potražni:"), red));
    lr->addWidget(edtPotrazni);
    btnPotvrdi = gumb(red, "btnPotvrdi", QStringLiteral("&Potvrdi"));
    btnPotvrdi->setDefault(true);
    btnOdustani = gumb(red, "btnOdustani", QStringLiteral("&Odustani"));
    lz->addWidget(red);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
    // Moving to another counter item proposes the amounts anew, since they depend on what that
    // item has open. The handler is attached last, when the two amount fields it concerns already
    // exist.
    qOtvoreneStavke->AfterScroll = [this](ado::TDataSet&) { PredloziIznoseZatvaranja(); };
}

// "&Pregled zatvorenosti": the item, its links and the reopening.
void TfrmFinancijskoKnjizenje::izgradiPregled() {
    tsPregled = new QWidget;
    tsPregled->setObjectName(QStringLiteral("tsPregled"));
    auto* lp = new QVBoxLayout(tsPregled);
    auto* gps = new framework::TDBGrid(tsPregled);
    gps->setObjectName(QStringLiteral("grdPregledStavka"));
    gps->SetDataSource(AddDataSource(qPregledStavka));
    gps->SetEditing(false);
    gps->setMaximumHeight(60);
    lp->addWidget(gps);
    auto* gp = new framework::TDBGrid(tsPregled);
    gp->setObjectName(QStringLiteral("grdPregled"));
    gp->SetDataSource(AddDataSource(qPregled));
    gp->SetEditing(false);
    lp->addWidget(gp, 1);
    auto* redP = new QWidget(tsPregled);
    // The layout needs no variable: given redP as its parent it installs itself there, and gumb
    // finds it through panel->layout().
    new QHBoxLayout(redP);
    btnOtvoriJednuStavku = gumb(redP, "btnOtvoriJednuStavku", QStringLiteral("&Otvori jednu stavku"));
    btnOtvoriSveStavke = gumb(redP, "btnOtvoriSveStavke", QStringLiteral("&Otvori sve stavke"));
    // "Zatvori" here leaves the review and touches no matching, while btnZatvori on the items page
    // starts one.
    btnPregledZatvori = gumb(redP, "btnPregledZatvori", QStringLiteral("&Zatvori"));
    lp->addWidget(redP);
    On(btnOtvoriJednuStavku, &QPushButton::clicked, this, [this] { btnOtvoriJednuStavkuClick(); });
    On(btnOtvoriSveStavke, &QPushButton::clicked, this, [this] { btnOtvoriSveStavkeClick(); });
    On(btnPregledZatvori, &QPushButton::clicked, this, [this] {
        // The page is changed before the tab is hidden. Hiding the tab of the current page would
        // make Qt choose the next page itself. Where the page-change handler has already hidden
        // the tab, the second call changes nothing.
        idiNaStranicu(tsStavke);
        pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsPregled), false);
    });
}

} // namespace ledger::knjizenje
