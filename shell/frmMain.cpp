#include "shell/frmMain.h"
#include "shell/Otkucaj.h"
#include "shell/ProgramskiZapisnik.h"

#include "framework/FormRegistry.h"

#include "fiskal/TKWF.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "shell/CommonRights.h"
#include "shell/IzborAutorizacijaKorisnika.h"
#include "shell/MdiRegistry.h"
#include "shell/TouchKeyboard.h"
#include "shell/UslugeMreze.h"
#include "shell/UslugePoslovnogSubjekta.h"
#include "shell/dmMain.h"
#include "shell/vrpca/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace shell {

TfrmMain* frmMain = nullptr;
bool WebServisAktivan = true;
int VelicinaSlova = 8;
bool MaleIkone = true;
bool TipkovnicaPrikazana = false;

namespace {

bool programSeZavrsava = false;
bool programSePonovoPokrece = false;

QToolButton* gumbUKutu(QWidget* parent, const QString& name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setFixedSize(21, 21);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TfrmMain::TfrmMain(bool pokreniSlijed, QWidget* parent) : QMainWindow(parent), pokreniSlijed_(pokreniSlijed) {
    frmMain = this;
    postaviRadnoMjesto(this);
    programSeZavrsava = false;
    programSePonovoPokrece = false;
    MaleIkone = true; // the ribbon is built with its designed small icons
    setObjectName("frmMain");
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont f("Tahoma");
    f.setPointSize(8);
    setFont(f);
    izgradiProzor();
    // Creation: the login parameter objects, the first ribbon page and the geometry.
    if (!GlobalniParametri)
        GlobalniParametri = new TParametri;
    if (!GlobalniDatabaseIpAdresa)
        GlobalniDatabaseIpAdresa = new TDatabaseIpAdresaParametri;
    if (pcRibbon->count() > 1)
        pcRibbon->setCurrentIndex(1);
    PostaviDimenzijeProzora();
}

QList<QWidget*> TfrmMain::otvoreneForme() const {
    QList<QWidget*> forme;
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (sub->widget())
            forme.append(sub->widget());
    return forme;
}

void TfrmMain::formaAktivirana(QWidget* forma) {
    if (forma)
        odabranaForma(qobject_cast<QMdiSubWindow*>(forma->parentWidget()));
}

void TfrmMain::prebaciProzor(int smjer) {
    const int n = tsMain->count();
    if (n == 0)
        return;
    tsMain->setCurrentIndex((tsMain->currentIndex() + n + smjer) % n);
    tsMainChange();
}

void TfrmMain::naslovPromijenjen(QWidget* forma) {
    if (!forma)
        return;
    lblTitle->setText(forma->windowTitle());
    for (int i = 0; i < tsMain->count(); ++i)
        if (formaKartice(i) == forma)
            tsMain->setTabText(i, InicijaliNaslova(forma->windowTitle()));
}

TfrmMain::~TfrmMain() {
    // The windows and bars go with the main window; they must not call back into it.
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (sub->widget())
            sub->widget()->disconnect(this);
    mdiArea->disconnect(this);
    tsMain->disconnect(this);
    keybQWERTZ->disconnect(this);
    uslugeMreze().WebServisPonudjen = [] { return false; };
    // Destruction frees the fiscal object of the run, once no fiscal worker uses it.
    if (pokreniSlijed_)
        fiskal::TKWF::Zatvori(FiskalniObjekt);
    if (frmMain == this) {
        frmMain = nullptr;
        postaviRadnoMjesto(nullptr);
    }
}

void TfrmMain::izgradiProzor() {
    auto* central = new QWidget(this);
    auto* col = new QVBoxLayout(central);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    pnlRibbon = new QWidget(central);
    pnlRibbon->setObjectName("pnlRibbon");
    pnlRibbon->setFixedHeight(95);
    auto* ribbonLayout = new QVBoxLayout(pnlRibbon);
    ribbonLayout->setContentsMargins(4, 4, 4, 4);
    pcRibbon = new QTabWidget(pnlRibbon);
    pcRibbon->setObjectName("pcRibbon");
    ribbonLayout->addWidget(pcRibbon);
    izgradiRibbon();
    // The designed 95 pixels, or more when this platform's tab bar, menu bar and tool bar
    // need more: a squeezed tool bar would shrink its icons to dots.
    pnlRibbon->setFixedHeight(std::max(95, pcRibbon->minimumSizeHint().height() + 8));
    connect(pcRibbon, &QTabWidget::currentChanged, this,
            [this] { framework::Guard([this] { pcRibbonChange(); }); });
    col->addWidget(pnlRibbon);

    // Buttons at the top right over the ribbon.
    auto* corner = new QWidget(pcRibbon);
    auto* cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 0, 0, 0);
    cornerLayout->setSpacing(2);
    pnlSocket = new QWidget(corner);
    pnlSocket->setObjectName("pnlSocket");
    pnlSocket->setFixedSize(101, 27);
    auto* socketLayout = new QHBoxLayout(pnlSocket);
    socketLayout->setContentsMargins(0, 0, 0, 0);
    imgERacuniSocket = new QLabel(pnlSocket);
    imgERacuniSocket->setObjectName("imgERacuniSocket");
    imgERacuniSocket->setFixedSize(25, 25);
    imgERacuniSocket->hide();
    imgAdminSocket = new QLabel(pnlSocket);
    imgAdminSocket->setObjectName("imgAdminSocket");
    imgAdminSocket->setFixedSize(25, 25);
    imgAdminSocket->hide();
    socketLayout->addWidget(imgERacuniSocket);
    socketLayout->addWidget(imgAdminSocket);
    btnSlovaPovecaj = gumbUKutu(corner, "btnSlovaPovecaj", "A", "Povećaj tekst");
    QFont big = btnSlovaPovecaj->font();
    big.setPointSize(12);
    btnSlovaPovecaj->setFont(big);
    btnSlovaSmanji = gumbUKutu(corner, "btnSlovaSmanji", "A", "Smanji tekst");
    btnVirtualnaTipkovnica =
        gumbUKutu(corner, "btnVirtualnaTipkovnica", QString::fromUtf8("⌨"), "Virtualna tipkovnica");
    btnKalkulatorPovrataNovca = gumbUKutu(corner, "btnKalkulatorPovrataNovca", QString::fromUtf8("€"),
                                          "Kalkulator povrata novca 1.1.2023 - 14.1.2023");
    btnVelicinaIkona = gumbUKutu(corner, "btnVelicinaIkona", QString::fromUtf8("⇕"), "");
    for (QWidget* w :
         {static_cast<QWidget*>(pnlSocket), static_cast<QWidget*>(btnSlovaPovecaj),
          static_cast<QWidget*>(btnSlovaSmanji), static_cast<QWidget*>(btnVirtualnaTipkovnica),
          static_cast<QWidget*>(btnKalkulatorPovrataNovca), static_cast<QWidget*>(btnVelicinaIkona)})
        cornerLayout->addWidget(w);
    pcRibbon->setCornerWidget(corner, Qt::TopRightCorner);
    framework::On(btnVelicinaIkona, &QToolButton::clicked, this, [this] { btnVelicinaIkonaClick(); });
    framework::On(btnSlovaPovecaj, &QToolButton::clicked, this, [this] { btnSlovaPovecajClick(); });
    framework::On(btnSlovaSmanji, &QToolButton::clicked, this, [this] { btnSlovaSmanjiClick(); });
    framework::On(btnVirtualnaTipkovnica, &QToolButton::clicked, this,
                  [this] { btnVirtualnaTipkovnicaClick(); });
    framework::On(btnKalkulatorPovrataNovca, &QToolButton::clicked, this,
                  [this] { btnKalkulatorPovrataNovcaClick(); });

    pnlTitleBar = new QFrame(central);
    pnlTitleBar->setObjectName("pnlTitleBar");
    pnlTitleBar->setFixedHeight(26);
    pnlTitleBar->setAutoFillBackground(true);
    QPalette tip = pnlTitleBar->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    pnlTitleBar->setPalette(tip);
    auto* titleLayout = new QHBoxLayout(pnlTitleBar);
    titleLayout->setContentsMargins(6, 0, 6, 0);
    lblTitle = new QLabel("Naslov", pnlTitleBar);
    lblTitle->setObjectName("lblTitle");
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    titleLayout->addWidget(lblTitle, 1);
    // Minimise, restore or maximise, and close the child window in front.
    ammbMinMaxClose = new QWidget(pnlTitleBar);
    ammbMinMaxClose->setObjectName("ammbMinMaxClose");
    auto* gumbiLayout = new QHBoxLayout(ammbMinMaxClose);
    gumbiLayout->setContentsMargins(0, 0, 0, 0);
    gumbiLayout->setSpacing(1);
    auto gumbProzora = [&](const char* ime, QStyle::StandardPixmap slika, const char* hint, auto radnja) {
        auto* b = new QToolButton(ammbMinMaxClose);
        b->setObjectName(ime);
        b->setIcon(style()->standardIcon(slika));
        b->setToolTip(QString::fromUtf8(hint));
        b->setAutoRaise(true);
        b->setFixedSize(22, 20);
        gumbiLayout->addWidget(b);
        framework::On(b, &QToolButton::clicked, this, [this, radnja] {
            if (QMdiSubWindow* sub = mdiArea->activeSubWindow())
                radnja(sub);
        });
    };
    gumbProzora("btnProzorMinimiziraj", QStyle::SP_TitleBarMinButton, "Minimiziraj",
                [](QMdiSubWindow* sub) { sub->showMinimized(); });
    gumbProzora("btnProzorVrati", QStyle::SP_TitleBarNormalButton, "Vrati / maksimiziraj",
                [](QMdiSubWindow* sub) { sub->isMaximized() ? sub->showNormal() : sub->showMaximized(); });
    gumbProzora("btnProzorZatvori", QStyle::SP_TitleBarCloseButton, "Zatvori",
                [](QMdiSubWindow* sub) { sub->close(); });
    titleLayout->addWidget(ammbMinMaxClose, 0, Qt::AlignRight);
    pnlTitleBar->hide();
    col->addWidget(pnlTitleBar);

    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName("mdiArea");
    mdiArea->setViewMode(QMdiArea::SubWindowView);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) { odabranaForma(sub); });
    col->addWidget(mdiArea, 1);

    tsMain = new QTabBar(central);
    tsMain->setObjectName("tsMain");
    tsMain->setShape(QTabBar::RoundedSouth);
    tsMain->setFixedHeight(22);
    tsMain->setExpanding(false);
    tsMain->setDrawBase(false);
    connect(tsMain, &QTabBar::tabBarClicked, this, [this](int index) {
        framework::Guard([this, index] {
            tsMain->setCurrentIndex(index);
            tsMainChange();
        });
    });
    col->addWidget(tsMain);
    setCentralWidget(central);

    auto* sbMain = new QStatusBar(this);
    sbMain->setObjectName("sbMain");
    const int widths[6] = {150, 300, 130, 130, 150, 50};
    for (int i = 0; i < 6; ++i) {
        sbPanel[i] = new QLabel(sbMain);
        sbPanel[i]->setObjectName(QString("sbMainPanel%1").arg(i));
        sbPanel[i]->setMinimumWidth(widths[i]);
        sbMain->addWidget(sbPanel[i]);
    }
    sbPanel[0]->setText("Korisnik:");
    sbPanel[1]->setText("Poslovni subjekt:");
    sbMain->installEventFilter(this);
    setStatusBar(sbMain);

    keybNumPad = new TTouchKeyboard(TTouchKeyboard::Raspored::Numericki, this);
    keybNumPad->setObjectName("keybNumPad");
    keybQWERTZ = new TTouchKeyboard(TTouchKeyboard::Raspored::QWERTZ, this);
    keybQWERTZ->setObjectName("keybQWERTZ");
    keybQWERTZ->skrivaSeNakonKoristenja = true;
    // Numeric keyboard: key 0 is backspace, key 14 the enter key.
    {
        auto& k = keybNumPad->tipke();
        QFont kf = keybNumPad->font();
        kf.setPointSize(12);
        keybNumPad->setFont(kf);
        k[0].natpis = "<--";
        k[0].vrijednost = 8;
        k[0].gumb->setFixedSize(40, 40);
        k[0].gumb->setStyleSheet("background-color: rgb(160, 160, 160);");
        k[14].natpis = "ENTER";
        keybNumPad->osvjeziNatpise();
    }
    // QWERTZ keyboard: "+" / "*" and the Croatian letters, which type as the other letters
    // do (lower case, upper case with Shift or caps lock).
    {
        auto& k = keybQWERTZ->tipke();
        k[12].natpis = "+";
        k[12].natpisShift = "*";
        k[12].natpisAltGr.clear();
        const std::pair<int, const char*> slova[] = {{25, "š"}, {26, "đ"}, {38, "č"}, {39, "ć"}, {40, "ž"}};
        for (const auto& [index, slovo] : slova) {
            k[index].natpis = QString::fromUtf8(slovo);
            k[index].natpisShift = k[index].natpis.toUpper();
            k[index].natpisAltGr.clear();
        }
        keybQWERTZ->osvjeziNatpise();
    }
    keybNumPad->hide();
    keybQWERTZ->hide();
    connect(keybQWERTZ, &TTouchKeyboard::zatvorena, this, [this] { keybQWERTZClose(); });

    actTouchScreen = new QAction("Touch Screen", this);
    actTouchScreen->setObjectName("actTouchScreen");
    actTouchScreen->setCheckable(true);
    actTouchScreen->setToolTip("Touchscreen isključen");

    auto timer = [this](const char* name, int ms) {
        auto* t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(ms);
        return t;
    };
    tmrVrijeme = timer("tmrVrijeme", 60000);
    timerWebApiImportNaWeb = timer("timerWebApiImportNaWeb", 3600000);
    timerWebApiExportSaWeba = timer("timerWebApiExportSaWeba", 3600000);
    timerApiWelmoWebConnection = timer("timerApiWelmoWebConnection", 3600000);
    uslugeMreze().WebServisPonudjen = [this] { return radnoMjesto_.InitWelmoWebServiceFlag; };
    // A tick while another window's entry is unsaved is skipped (NaOtkucaj).
    auto otkucaj = [this](QTimer* t, std::function<void()> posao) { NaOtkucaj(t, this, std::move(posao)); };
    // The public address under which this installation's database is reached.
    otkucaj(timerApiWelmoWebConnection, [] {
        if (WebServisAktivan)
            uslugeMreze().PozoviWebApi("welmokwpublicconnection", "POST", {});
    });
    otkucaj(timerWebApiImportNaWeb, [this] {
        if (WebApiAutoImportRobeUkljucen)
            uslugePoslovnogSubjekta().AutomatskiImportRobeNaWeb();
    });
    otkucaj(timerWebApiExportSaWeba, [this] {
        if (!WebApiAutoExportNarudzbeUkljucen)
            return;
        // The timer keeps running until the settings are saved.
        if (uslugePoslovnogSubjekta().PostavkeWebAPIUUredjivanju()) {
            framework::ShowMessage(QStringLiteral("Prvo spremite podatke na formi \"Postavke za web API\""));
            return;
        }
        timerWebApiExportSaWeba->stop();
        framework::ShowMessage(QString::fromUtf8("Web API autoexport narudžbi s weba je u fazi izrade..."));
    });

    // Alt+F1 and Alt+F2 select the previous and the next window tab.
    auto* prev = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F1), this);
    connect(prev, &QShortcut::activated, this, [this] { prebaciProzor(-1); });
    auto* next = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F2), this);
    connect(next, &QShortcut::activated, this, [this] { prebaciProzor(+1); });
    resize(1008, 729 + 60);
}

void TfrmMain::izgradiRibbon() {
    ribbon_ = std::make_unique<shell::vrpca::Ribbon>(*this);
    ribbon_->izgradi(pcRibbon);
    // The third band of the Program tab: the thin icon-size button.
    if (QWidget* program = pcRibbon->findChild<QWidget*>("tsProgram")) {
        Button2 = new QToolButton(program);
        Button2->setObjectName("Button2");
        Button2->setText(QString::fromUtf8("Veličina ikona"));
        Button2->setToolTip(QString::fromUtf8("Male ili velike ikone"));
        Button2->setAutoRaise(true);
        Button2->setFixedHeight(16);
        QFont f = Button2->font();
        f.setPointSize(7);
        Button2->setFont(f);
        if (auto* layout = qobject_cast<QVBoxLayout*>(program->layout()))
            layout->insertWidget(2, Button2, 0, Qt::AlignLeft);
        framework::On(Button2, &QToolButton::clicked, this, [this] { btnVelicinaIkonaClick(); });
    }
}

// ---------------------------------------------------------------- registry hooks

void TfrmMain::registrirajFormu(QWidget* forma, const QString& tekstKartice) {
    QMdiSubWindow* sub = nullptr;
    for (QWidget* w = forma->parentWidget(); w; w = w->parentWidget())
        if ((sub = qobject_cast<QMdiSubWindow*>(w)))
            break;
    if (!sub) {
        // Maximised before it is first shown: maximising a shown sub-window hides and shows it
        // again, and the form would run its show handler twice. A frame maximised before it is
        // shown keeps the size it had, so it takes the area's size first.
        sub = new QMdiSubWindow;
        sub->setWidget(forma);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->resize(mdiArea->viewport()->size());
        sub->setWindowState(Qt::WindowMaximized);
        mdiArea->addSubWindow(sub);
        forma->setAttribute(Qt::WA_DeleteOnClose);
        connect(forma, &QObject::destroyed, this, [this, forma] { ukloniKarticeForme(forma); });
        // A form that closes itself (a refused opening) takes its frame along; queued, so that a
        // frame closed by its own button, which frees the form, is gone before it would run.
        connect(
            forma, &QObject::destroyed, sub, [sub] { sub->close(); }, Qt::QueuedConnection);
        connect(forma, &QWidget::windowTitleChanged, this, [this, forma] { naslovPromijenjen(forma); });
    }
    pnlTitleBar->show();
    lblTitle->setText(forma->windowTitle());
    const int index = tsMain->addTab(tekstKartice);
    tsMain->setTabData(index, QVariant::fromValue(static_cast<QObject*>(forma)));
    tsMain->setCurrentIndex(index);
    sub->showMaximized();
    mdiArea->setActiveSubWindow(sub);
    tsMain->update();
    if (ribbon_)
        ribbon_->osvjeziOmogucenost(); // the window menu has a window to work on
}

QWidget* TfrmMain::formaKartice(int index) const {
    return qobject_cast<QWidget*>(tsMain->tabData(index).value<QObject*>());
}

void TfrmMain::ukloniKarticeForme(QObject* forma) {
    for (int i = tsMain->count() - 1; i >= 0; --i)
        if (tsMain->tabData(i).value<QObject*>() == forma)
            tsMain->removeTab(i);
    if (tsMain->count() == 0)
        pnlTitleBar->hide();
    // The closing sub-window leaves the area after this; the window menu looks again then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (ribbon_)
                ribbon_->osvjeziOmogucenost();
        },
        Qt::QueuedConnection);
}

void TfrmMain::odabranaForma(QMdiSubWindow* sub) {
    if (!sub || !sub->widget())
        return;
    QWidget* forma = sub->widget();
    lblTitle->setText(forma->windowTitle());
    for (int i = 0; i < tsMain->count(); ++i)
        if (formaKartice(i) == forma) {
            if (tsMain->currentIndex() != i)
                tsMain->setCurrentIndex(i);
            break;
        }
}

void TfrmMain::tsMainChange() {
    const int i = tsMain->currentIndex();
    if (i >= 0)
        AktivirajFormu(formaKartice(i));
}

void TfrmMain::OtvoriMDIFormu(QWidget* forma) {
    shell::OtvoriMDIFormu(forma);
}

void TfrmMain::ZatvoriOtvoreneForme(const QString& prefiks, bool naKarticuProgram) {
    shell::ZatvoriOtvoreneForme(prefiks, naKarticuProgram);
}

// ---------------------------------------------------------------- rights for the ribbon

bool TfrmMain::ProvjeriPravoModula(const QString& modul, const QString& operacija, bool prikaziPoruku) {
    return shell::ProvjeriPravoModula(modul, operacija, prikaziPoruku);
}

bool TfrmMain::posebnoPravo(const QString& stupac) {
    return dmMain && dmMain->posebnoPravo(stupac);
}

bool TfrmMain::jeVlasnikBaze() {
    return dmMain && dmMain->jeVlasnikBaze();
}

bool TfrmMain::AutorizirajKorisnika(const QString& filterKorisnika, const QString& filterPravaModula,
                                    const QString& naslov, const QString& opis, bool samoVlasnikBaze) {
    TfrmIzborAutorizacijaKorisnika dlg(this);
    if (!naslov.isEmpty())
        dlg.setWindowTitle(naslov);
    dlg.filterKorisnici = filterKorisnika;
    dlg.filterPravaModuli = filterPravaModula;
    dlg.filterKorisniciSamoDBO = samoVlasnikBaze;
    dlg.opisPrava = opis;
    return framework::ShowModal(dlg) == QDialog::Accepted;
}

// ---------------------------------------------------------------- status bar and caption

void TfrmMain::postaviPanel(int i, const QString& tekst) {
    sbPanel[i]->setText(tekst);
}
QString TfrmMain::panel(int i) const {
    return sbPanel[i]->text();
}

QString NaslovPrograma(const QString& server, const QString& baza) {
    return "KW-ERP WELMO [" + server + ", " + baza + "]";
}

void TfrmMain::PostaviCaption() {
    QString c = NaslovPrograma(GlobalniParametri->SQLServer, GlobalniParametri->Database);
    if (FiskalniObjekt && FiskalniObjekt->TESTmod())
        c += " | Fiskalizacija: TEST MOD";
    setWindowTitle(c);
}

void TfrmMain::pcRibbonChange() {
    QWidget* page = pcRibbon->currentWidget();
    const QString list = page ? page->objectName() : QString();
    static const QStringList periodni = {"tsFinancijsko", "tsObrtnici",    "tsNeprofitno",   "tsSkladisno",
                                         "tsNabava",      "tsProizvodnja", "tsFakturiranje", "tsKamate"};
    if (dmMain && periodni.contains(list)) {
        // A module without its settings row has no period: the panels stay empty.
        const TdmMain::Razdoblje r = dmMain->razdobljeModula(list);
        postaviPanel(2, r.od.isEmpty() ? QString() : "Od datuma: " + r.od);
        postaviPanel(3, r.doDatuma.isEmpty() ? QString() : "Do datuma: " + r.doDatuma);
    } else if (dmMain && list == "tsGlavnaBlagajna") {
        postaviPanel(2, "Godina: " + dmMain->razdobljeModula(list).godina);
        postaviPanel(3, QString());
    } else {
        postaviPanel(2, QString());
        postaviPanel(3, QString());
    }
}

void TfrmMain::sbMainDblClick() {
    setWindowState(Qt::WindowNoState);
    resize(1024, 738);
}

void TfrmMain::ShowRacuniMessage() {
    if (QDate::currentDate() < QDate(2026, 1, 1) || !dmMain || !dmMain->subjektBool("FiskalizacijaF2"))
        return;
    framework::ShowMessage(QString::fromUtf8("F2 - Fiskalizacija prema poreznim obveznicima\r\n\r\nOd "
                                             "1.1.2026 ovdje se izdaju eRačuni ISKLJUČIVO prema "
                                             "poreznim obveznicima: B2B i B2G. \r\n\r\nRačuni u krajnjoj "
                                             "potrošnji - prema građanima izdaju se kroz "
                                             "fiskalnu blagajnu F1 neovisno o načinu plaćanja"));
}

void TfrmMain::ShowGotovinskiRacuniMessage() {
    if (QDate::currentDate() < QDate(2026, 1, 1))
        return;
    framework::ShowMessage(QString::fromUtf8("F1 - Fiskalizacija prema krajnjoj potrošnji - "
                                             "GRAĐANIMA\r\n\r\nOd 1.1.2026 ovdje se izdaju računi u krajnjoj "
                                             "potrošnji - prema GRAĐANIMA: B2C neovisno o načinu plaćanja"));
}

// ---------------------------------------------------------------- events

void TfrmMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (pokreniSlijed_ && !slijedPokrenut_) {
        slijedPokrenut_ = true;
        QTimer::singleShot(0, this, [this] { framework::Guard([this] { FormShow(); }); });
    }
}

void TfrmMain::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* e) {
    if (watched == statusBar() && e->type() == QEvent::MouseButtonDblClick)
        framework::Guard([this] { sbMainDblClick(); });
    return QMainWindow::eventFilter(watched, e);
}

void TfrmMain::FormActivate() {
    // Once per run, after login: the fiscal module's routine offers subsequent fiscalization
    // for each module that has unfiscalized receipts.
    if (prijavljen_ && !naknadnaPonudena_) {
        naknadnaPonudena_ = true;
        for (const char* modul : {"POS blagajna", "Prodaja"})
            framework::FormRegistry::instance().run(QStringLiteral("PokreniNaknadnuFiskalizaciju"),
                                                    {*this, QStringLiteral("FormActivate"),
                                                     QString::fromUtf8(modul),
                                                     QStringLiteral("PriAktivaciji")});
    }
    ukupnoNefiskaliziranihRacunaPOS = 0;
    ukupnoNefiskaliziranihRacunaGOT = 0;
}

void TfrmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (TipkovnicaPrikazana)
        PrikazVirtualneTipkovnice();
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    if (zatvaranjeBezPitanja || !prijavljen_) {
        e->accept();
        return;
    }
    if (dmMain)
        dmMain->obrisiPrivremeneTablice();
    if (framework::AskYesNo(QString::fromUtf8("Želite izaći iz programa?")) != QMessageBox::Yes) {
        e->ignore();
        return;
    }
    if (dmMain)
        UpisiAktivnost(dmMain->subjektText("Naziv"), "WELMO", QString(), "ODJAVA", QString());
    ZapisiDogadaj(QStringLiteral("ODJAVA"), QStringLiteral("Izlaz iz programa, korisnik ") +
                                                (GlobalniParametri ? GlobalniParametri->User : QString()));
    framework::Guard([this] { BackupPriIzlasku(); });
    e->accept();
}

void ZavrsiProgram() {
    programSeZavrsava = true;
    if (frmMain)
        frmMain->zatvaranjeBezPitanja = true;
    QCoreApplication::exit(0);
}

bool ProgramSeZavrsava() {
    return programSeZavrsava;
}

void PonovoPokreniProgram() {
    programSePonovoPokrece = true;
    ZavrsiProgram();
}

bool ProgramSePonovoPokrece() {
    return programSePonovoPokrece;
}

void TfrmMain::zavrsiProgram() {
    ZavrsiProgram();
}

} // namespace shell
