// The classic screen's classifier grid, goods buttons, favourites bar, the goods offer and the
// services panel. What they offer comes from the till's rules (PaneliProdaje, DugmadPanela);
// an item chosen is written by DodajStavku through the shared item writing.
#include "pos/klasicna/TfrmPOSKnjizenje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "pos/prodaja/DugmadKartica.h"
#include "pos/prodaja/DugmadPanela.h"
#include "pos/prodaja/PaneliProdaje.h"
#include "pos/prodaja/PozadinskeProvjere.h"
#include "pos/prodaja/TimeriProdaje.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/CommonText.h"
#include "shell/UslugeMreze.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

using namespace pos::prodaja;

namespace pos::klasicna {

namespace {

QToolButton* gumb(QWidget* roditelj, const QString& naziv, const QString& natpis, const RasporedMreze& r,
                  int n) {
    auto* g = new QToolButton(roditelj);
    g->setObjectName(naziv);
    g->setGeometry(QRect(PolozajDugmeta(r, n), QSize(r.Sirina, r.Visina)));
    g->setFocusPolicy(Qt::NoFocus);
    const QFontMetrics fm(g->font());
    g->setText(
        NamjestiNaslovZaGumb(natpis, r.Sirina, [&fm](const QString& s) { return fm.horizontalAdvance(s); }));
    g->show();
    return g;
}

// The pictures of goods and classifier buttons.
QString mapaSlikaRobe() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Roba/Ikone"));
}

// A goods or classifier button: a plain button in the grid (the till's "hide the goods after a
// choice" variant), else a flat button on a holder panel coloured by the goods' or classifier's
// colour. A usable picture goes above the caption.
QToolButton* gumbSlikom(QWidget* roditelj, bool naDrzacu, const QString& naziv, const QString& panel,
                        const QString& natpis, const QString& slika, const QString& boja,
                        const RasporedMreze& r, int n) {
    QWidget* mjesto = roditelj;
    if (naDrzacu) {
        auto* drzac = new QFrame(roditelj);
        drzac->setObjectName(panel);
        drzac->setGeometry(QRect(PolozajDugmeta(r, n), QSize(r.Sirina, r.Visina)));
        drzac->setFrameShape(QFrame::Panel);
        drzac->setFrameShadow(QFrame::Raised);
        if (const std::optional<QColor> b = BojaPanela(boja, drzac->palette().color(QPalette::ButtonText))) {
            drzac->setAutoFillBackground(true);
            QPalette pal = drzac->palette();
            pal.setColor(QPalette::Window, *b);
            pal.setColor(QPalette::Button, *b);
            drzac->setPalette(pal);
        }
        drzac->show();
        mjesto = drzac;
    }
    QToolButton* g = gumb(mjesto, naziv, natpis, r, naDrzacu ? 0 : n);
    if (naDrzacu) {
        g->move(0, 0);
        g->setAutoRaise(true);
    }
    if (!slika.isEmpty()) {
        const QIcon ikona(slika);
        if (!ikona.isNull()) {
            g->setIcon(ikona);
            g->setIconSize(QSize(r.Sirina - 8, r.Visina - 28));
            g->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
    }
    return g;
}

QSize velicina(const RasporedMreze& r, int n) {
    if (n == 0)
        return {0, 0};
    const QPoint zadnji = PolozajDugmeta(r, n - 1);
    const int uRedu = std::max(1, std::min(n, r.Komada));
    return {uRedu * (r.Sirina + r.Razmak) + r.Razmak, zadnji.y() + r.Visina + r.Razmak};
}

// The keys a control handles itself before its own handling.
class TipkeKontrole : public QObject {
public:
    TipkeKontrole(QObject* roditelj, std::function<bool(const QKeyEvent&)> tipka)
        : QObject(roditelj), tipka_(std::move(tipka)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            bool uzeta = false;
            framework::Guard([&] { uzeta = tipka_(*static_cast<QKeyEvent*>(e)); });
            if (uzeta)
                return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<bool(const QKeyEvent&)> tipka_;
};

// What a panel does on a press and a double click.
class MisPanela : public QObject {
public:
    MisPanela(QObject* roditelj, std::function<void()> klik, std::function<void()> dvoklik)
        : QObject(roditelj), klik_(std::move(klik)), dvoklik_(std::move(dvoklik)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && klik_)
            framework::Guard([&] { klik_(); });
        if (e->type() == QEvent::MouseButtonDblClick && dvoklik_)
            framework::Guard([&] { dvoklik_(); });
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> klik_, dvoklik_;
};

// What a control does when it takes the focus.
class UlazKontrole : public QObject {
public:
    UlazKontrole(QObject* roditelj, std::function<void()> ulaz) : QObject(roditelj), ulaz_(std::move(ulaz)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn)
            framework::Guard([&] { ulaz_(); });
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> ulaz_;
};

} // namespace

void TfrmPOSKnjizenje::izgradiPanele() {
    btnPonudiRobu = new QPushButton(QStringLiteral("..."), this);
    btnPonudiRobu->setObjectName(QStringLiteral("btnPonudiRobu"));
    btnPonudiRobu->setToolTip(QStringLiteral("Ponudi robu"));
    btnPovratak = new QPushButton(QStringLiteral("Povratak"), this);
    btnPovratak->setObjectName(QStringLiteral("btnPovratak"));
    btnPovratak->hide();
    btnServisi = new QPushButton(QStringLiteral("Servisi"), this);
    btnServisi->setObjectName(QStringLiteral("btnServisi"));
    for (QPushButton* b : {btnPonudiRobu, btnPovratak, btnServisi})
        b->setAutoDefault(false);
    // The services panel: which background services the screen runs (the fiscalization of tips
    // and receipts where the unit switches them on; the others stay off) and whether card
    // payments go to the till's terminal.
    pnlServisi = new QFrame(this);
    pnlServisi->setObjectName(QStringLiteral("pnlServisi"));
    pnlServisi->setFrameShape(QFrame::StyledPanel);
    pnlServisi->setAutoFillBackground(true);
    auto* servisi = new QVBoxLayout(pnlServisi);
    for (const auto& [naziv, natpis] :
         {std::pair{"cbKeksPay", "Keks PAY aktivan"}, std::pair{"cbWelmoServisi", "POS web narudžbe"},
          std::pair{"cbProvjeraFisNapojnica", "Fiskalizacija napojnica"},
          std::pair{"cbProvjeraFisRacuna", "Fiskalizacija računa"},
          std::pair{"cbProdajniUvjeti", "Prodajni uvjeti"},
          std::pair{"cbWelmoWebServisi", "Welmo Web Servisi"}}) {
        auto* cb = new QCheckBox(QString::fromUtf8(natpis), pnlServisi);
        cb->setObjectName(QString::fromLatin1(naziv));
        cb->setToolTip(QString::fromUtf8(natpis));
        cb->setChecked(false);
        cb->setEnabled(false);
        servisi->addWidget(cb);
    }
    // The till's card terminal: ticked and enabled at the start when the till has one.
    cbPayPOSTerminal = new QCheckBox(QStringLiteral("PayPOS"), pnlServisi);
    cbPayPOSTerminal->setObjectName(QStringLiteral("cbPayPOSTerminal"));
    cbPayPOSTerminal->setToolTip(QStringLiteral("PayPOS"));
    cbPayPOSTerminal->setChecked(false);
    cbPayPOSTerminal->setEnabled(false);
    servisi->addWidget(cbPayPOSTerminal);
    // Ticked again by the cashier, the sales conditions may switch the price list once more.
    framework::On(pnlServisi->findChild<QCheckBox*>(QStringLiteral("cbProdajniUvjeti")), &QCheckBox::clicked,
                  this, [] { rucniOdabirCjenika = false; });
    pnlServisi->adjustSize();
    imgFTPProvjeriUvozNaPos = new QLabel(QStringLiteral("FTP"), this);
    imgFTPProvjeriUvozNaPos->setObjectName(QStringLiteral("imgFTPProvjeriUvozNaPos"));
    imgFTPProvjeriUvozNaPos->setToolTip(QStringLiteral("Na FTP serveru dostupni novi podaci..."));
    imgFTPProvjeriUvozNaPos->setStyleSheet(
        QStringLiteral("color: white; background: #c0392b; padding: 2px;"));
    imgFTPProvjeriUvozNaPos->hide();
    imgNovaNarudzba = new QLabel(QStringLiteral("Narudžbe"), this);
    imgNovaNarudzba->setObjectName(QStringLiteral("imgNovaNarudzba"));
    imgNovaNarudzba->setToolTip(QStringLiteral("Postoje nove narudžbe"));
    imgNovaNarudzba->setStyleSheet(QStringLiteral("color: white; background: #27ae60; padding: 2px;"));
    imgNovaNarudzba->hide();
    pnlServisi->hide();

    grdKlasifikatori = new QTableWidget(0, 2, this);
    grdKlasifikatori->setObjectName(QStringLiteral("grdKlasifikatori"));
    grdKlasifikatori->setHorizontalHeaderLabels(
        {QStringLiteral("Brzi pristup"), QStringLiteral("Klasifikator")});
    grdKlasifikatori->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdKlasifikatori->verticalHeader()->hide();
    grdKlasifikatori->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKlasifikatori->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdKlasifikatori->setSelectionMode(QAbstractItemView::SingleSelection);
    grdKlasifikatori->setFixedWidth(240);
    grdKlasifikatori->hide();

    ScrollBoxKlasifikatori = new QScrollArea(this);
    ScrollBoxKlasifikatori->setObjectName(QStringLiteral("ScrollBoxKlasifikatori"));
    ScrollBoxKlasifikatori->setWidget(new QWidget);
    ScrollBoxKlasifikatori->hide();

    ScrollBoxRoba = new QScrollArea(this);
    ScrollBoxRoba->setObjectName(QStringLiteral("ScrollBoxRoba"));
    ScrollBoxRoba->setWidget(new QWidget);
    ScrollBoxRoba->hide();

    pnlFavoriteBar = new QFrame(this);
    pnlFavoriteBar->setObjectName(QStringLiteral("pnlFavoriteBar"));
    pnlFavoriteBar->hide();

    framework::On(btnPonudiRobu, &QPushButton::clicked, this, [this] { btnPonudiRobuClick(); });
    framework::On(btnPovratak, &QPushButton::clicked, this, [this] { btnPovratakClick(); });
    framework::On(btnServisi, &QPushButton::clicked, this, [this] { btnServisiClick(); });
    framework::On(grdKlasifikatori, &QTableWidget::cellDoubleClicked, this,
                  [this] { grdKlasifikatoriDblClick(); });
    grdKlasifikatori->installEventFilter(new TipkeKontrole(
        grdKlasifikatori, [this](const QKeyEvent& e) { return grdKlasifikatoriKeyPress(e.key()); }));
    framework::On(grdKlasifikatori, &QTableWidget::itemSelectionChanged, this, [this] {
        if (grdKlasifikatori->hasFocus())
            grdKlasifikatoriEnter();
    });
}

void TfrmPOSKnjizenje::poveziTipke() {
    // The search box's own keys come before its typing.
    edtRoba->installEventFilter(new TipkeKontrole(edtRoba, [this](const QKeyEvent& e) {
        return edtRobaKeyDown(e.key()) || (!e.text().isEmpty() && edtRobaKeyPress(e.text().at(0)));
    }));
    // The item list is looked at, not typed in: a key sends the keyboard back to the search box.
    grdRacun->installEventFilter(new UlazKontrole(grdRacun, [this] { grdRacunEnter(); }));
    dbeUkupanIznos->installEventFilter(new UlazKontrole(dbeUkupanIznos, [this] { dbeUkupanIznosEnter(); }));
    // The classifiers and the goods are entered when the keyboard comes into them from elsewhere:
    // the box itself or a button in it (a goods button of the keyboard mode).
    QObject::connect(qApp, &QApplication::focusChanged, &ulaziOkvira_, [this](QWidget* prije, QWidget* sada) {
        const auto unutra = [](const QWidget* okvir, const QWidget* w) {
            return w && (w == okvir || okvir->isAncestorOf(w));
        };
        const auto ulazi = [&](const QWidget* okvir) { return unutra(okvir, sada) && !unutra(okvir, prije); };
        framework::Guard([&] {
            if (ulazi(ScrollBoxKlasifikatori))
                ScrollBoxKlasifikatoriEnter();
            if (ulazi(ScrollBoxRoba))
                ScrollBoxRobaEnter();
        });
    });
    pnlGore->installEventFilter(new MisPanela(
        pnlGore, [this] { pnlGoreClick(); }, [this] { pnlGoreDblClick(); }));
    pnlStavkeCommand->installEventFilter(
        new MisPanela(pnlStavkeCommand, [this] { pnlStavkeCommandClick(); }, {}));
    grdRacun->installEventFilter(new TipkeKontrole(grdRacun, [this](const QKeyEvent&) {
        grdRacunKeyDown();
        return false;
    }));
}

void TfrmPOSKnjizenje::grdRacunEnter() {
    mnuDodatno->hide();
    pnlServisi->hide();
    if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible())
        UkloniDugmadRobe();
}

void TfrmPOSKnjizenje::dbeUkupanIznosEnter() {
    if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible())
        UkloniDugmadRobe();
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::ScrollBoxKlasifikatoriEnter() {
    if (!dugmeRobeFokusirano)
        return;
    UkloniDugmadRobe();
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::ZatvoriDodatniIzbornik() {
    mnuDodatno->hide();
    pnlIzborKartica->hide();
}

void TfrmPOSKnjizenje::ScrollBoxRobaEnter() {
    ZatvoriDodatniIzbornik();
}

void TfrmPOSKnjizenje::pnlGoreClick() {
    ZatvoriDodatniIzbornik();
}

void TfrmPOSKnjizenje::pnlStavkeCommandClick() {
    ZatvoriDodatniIzbornik();
}

void TfrmPOSKnjizenje::pnlGoreDblClick() {
    setWindowState(Qt::WindowNoState);
    move(0, 0);
}

void TfrmPOSKnjizenje::grdRacunKeyDown() {
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::UcitajKlasifikatore() {
    klasifikatori_ = UcitajKlasifikatoreProdaje(conn_);
    grdKlasifikatori->setRowCount(0);
    for (const KlasifikatorProdaje& k : std::as_const(klasifikatori_)) {
        const int red = grdKlasifikatori->rowCount();
        grdKlasifikatori->insertRow(red);
        auto* kljuc = new QTableWidgetItem(k.BrziPristup);
        kljuc->setData(Qt::UserRole, k.ID);
        grdKlasifikatori->setItem(red, 0, kljuc);
        grdKlasifikatori->setItem(red, 1, new QTableWidgetItem(k.Naziv));
    }
    grdKlasifikatori->setVisible(!p_.TouchScreen && !klasifikatori_.isEmpty());
    UcitajDugmadKlasifikatora();
}

void TfrmPOSKnjizenje::UcitajDugmadKlasifikatora() {
    QWidget* sadrzaj = ScrollBoxKlasifikatori->widget();
    for (QWidget* g : sadrzaj->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete g;
    // On a touch till the classifiers are buttons; elsewhere the grid stays.
    if (!p_.TouchScreen)
        return;
    const RasporedMreze& r = rasporedKlasifikatora_;
    const QString slike = mapaSlikaRobe();
    int n = 0;
    for (const KlasifikatorProdaje& k : std::as_const(klasifikatori_)) {
        const QString slika = SlikaDugmeta(slike, k.SlikaMala);
        QToolButton* g = gumbSlikom(
            sadrzaj, !SakrijDugmadRobePoIzboruRobe, QStringLiteral("klas") + QString::number(k.Rbr),
            QStringLiteral("pnlBtnKlas") + QString::number(k.Rbr),
            NaslovDugmetaKlasifikatora(k.Naziv, !slika.isEmpty(), k.BrziPristup, fokusNaDugmeRobe), slika,
            k.Boja, r, n++);
        // On its holder panel a classifier with a loaded picture shows the picture alone.
        if (!SakrijDugmadRobePoIzboruRobe && !g->icon().isNull()) {
            g->setText(QString());
            g->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        const int rbr = k.Rbr;
        framework::On(g, &QToolButton::clicked, this, [this, rbr] { btnDugmeKlasifikatoraClick(rbr); });
    }
    sadrzaj->resize(velicina(r, n));
    ScrollBoxKlasifikatori->setFixedWidth(std::max(velicina(r, n).width() + 20, 60));
}

void TfrmPOSKnjizenje::btnDugmeKlasifikatoraClick(int rbr) {
    for (const KlasifikatorProdaje& k : std::as_const(klasifikatori_))
        if (k.Rbr == rbr) {
            for (int red = 0; red < grdKlasifikatori->rowCount(); ++red)
                if (grdKlasifikatori->item(red, 0) &&
                    grdKlasifikatori->item(red, 0)->data(Qt::UserRole) == k.ID)
                    grdKlasifikatori->setCurrentCell(red, 1);
            PonudiRobu(k.ID);
            break;
        }
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::UcitajFavoriteBar() {
    for (QToolButton* g : pnlFavoriteBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        delete g;
    favoriti_ = PrikazFavoriteBar ? UcitajFavoriteProdaje(conn_) : QList<FavoritProdaje>();
    if (favoriti_.isEmpty()) {
        pnlFavoriteBar->hide();
        return;
    }
    const RasporedMreze& r = rasporedFavorita_;
    const QString slike = mapaSlikaRobe();
    int n = 0;
    for (const FavoritProdaje& f : std::as_const(favoriti_)) {
        const QString slika = SlikaDugmeta(slike, f.SlikaMala);
        QToolButton* g =
            gumbSlikom(pnlFavoriteBar, false, QStringLiteral("favoriteBar") + QString::number(f.RedniBroj),
                       QString(), NaslovDugmetaRobe(f.RobaNaziv, !slika.isEmpty(), f.ispisiNaziv).trimmed(),
                       slika, QString(), r, n++);
        const QString robaID = f.RobaID;
        framework::On(g, &QToolButton::clicked, this, [this, robaID] { btnDugmeFavoriteBaraClick(robaID); });
    }
    pnlFavoriteBar->setFixedHeight(velicina(r, n).height());
    pnlFavoriteBar->show();
}

namespace {
// The goods bitmap buttons in their parent's order.
QList<QToolButton*> dugmadRobeRedom(QScrollArea* ScrollBoxRoba) {
    QList<QToolButton*> dugmad;
    for (QWidget* w : ScrollBoxRoba->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* g = qobject_cast<QToolButton*>(w);
            g && g->property("Rbr").toInt() > 0 && g->objectName().startsWith(QLatin1String("roba")))
            dugmad << g;
    return dugmad;
}
} // namespace

void TfrmPOSKnjizenje::UkloniDugmadRobe() {
    QWidget* sadrzaj = ScrollBoxRoba->widget();
    for (QWidget* g : sadrzaj->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete g;
    sadrzaj->resize(0, 0);
    ScrollBoxRoba->hide();
    btnPovratak->hide();
    dugmeRobeFokusirano = false;
}

void TfrmPOSKnjizenje::PonudiRobu(const QString& klasifikatorID, const QString& filterNaziva) {
    UkloniDugmadRobe();
    const QList<int> indeksi = RobaZaDugmad(roba_, klasifikatorID, filterNaziva);
    if (indeksi.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nema robe za prikaz."));
        edtRoba->setFocus();
        return;
    }
    const RasporedMreze& r = rasporedRobe_;
    const QString slike = mapaSlikaRobe();
    QWidget* sadrzaj = ScrollBoxRoba->widget();
    int n = 0;
    for (const int i : indeksi) {
        const RobaProdaje& roba = roba_[i];
        const QString slika = SlikaDugmeta(slike, roba.SlikaMala);
        QToolButton* g = gumbSlikom(
            sadrzaj, !SakrijDugmadRobePoIzboruRobe, QStringLiteral("roba") + QString::number(roba.Rbr),
            QStringLiteral("pnlBtnRoba") + QString::number(roba.Rbr),
            NaslovDugmetaRobe(roba.Naziv, !slika.isEmpty(), roba.POSIspisiNazivRobeNaDugmetu), slika,
            roba.BojaPozadineArtikla, r, n++);
        const int rbr = roba.Rbr;
        framework::On(g, &QToolButton::clicked, this, [this, rbr] { btnDugmeRobeClick(rbr); });
        // The plain buttons take the keyboard: entering one and its keys are the keyboard mode's.
        if (SakrijDugmadRobePoIzboruRobe) {
            g->setFocusPolicy(Qt::StrongFocus);
            g->setProperty("Rbr", rbr);
            g->installEventFilter(new UlazKontrole(g, [this, rbr] { btnDugmeRobeEnter(rbr); }));
            g->installEventFilter(new TipkeKontrole(g, [this, g](const QKeyEvent& e) {
                // Enter takes the focused goods as Space does; after the key, since taking the
                // goods removes the buttons.
                if (dugmeRobeFokusirano && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)) {
                    QMetaObject::invokeMethod(g, &QAbstractButton::click, Qt::QueuedConnection);
                    return true;
                }
                if (btDugmeRobeKeyDown(e.key()))
                    return true;
                const QString t = e.text();
                return t.size() == 1 && t.at(0).isLetterOrNumber() && btnDugmeRobeKeyPress(t.at(0));
            }));
        }
    }
    sadrzaj->resize(velicina(r, n));
    ScrollBoxRoba->setMinimumWidth(std::min(velicina(r, n).width() + 20, 560));
    ScrollBoxRoba->show();
    btnPovratak->setVisible(SakrijDugmadRobePoIzboruRobe);
    // In keyboard mode the first goods button takes the keyboard.
    if (fokusNaDugmeRobe && SakrijDugmadRobePoIzboruRobe)
        if (const QList<QToolButton*> dugmad = dugmadRobeRedom(ScrollBoxRoba); !dugmad.isEmpty())
            dugmad.first()->setFocus();
}

void TfrmPOSKnjizenje::btnDugmeRobeEnter(int rbr) {
    if (!fokusNaDugmeRobe)
        return;
    PodesiBojuFokusiranogDugmetaRobe(rbr, true);
    dugmeRobeFokusirano = true;
}

bool TfrmPOSKnjizenje::btnDugmeRobeKeyPress(const QChar& znak) {
    if (!dugmeRobeFokusirano)
        return false;
    PotraziDugmeRobe(QString(znak));
    return true;
}

int TfrmPOSKnjizenje::IndexInParent(const QWidget* kontrola) {
    if (!kontrola || !kontrola->parentWidget())
        return -1;
    return kontrola->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).indexOf(kontrola);
}

bool TfrmPOSKnjizenje::btDugmeRobeKeyDown(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int uRedu = rasporedRobe_.Komada > 0 ? rasporedRobe_.Komada : 6;
    const int cilj = IndexInParent(QApplication::focusWidget()) + (key == Qt::Key_Up ? -uRedu : uRedu);
    if (!dugmeRobeFokusirano)
        return false;
    const QList<QToolButton*> dugmad = dugmadRobeRedom(ScrollBoxRoba);
    for (QToolButton* g : dugmad)
        if (cilj >= 0 && cilj < dugmad.size() && IndexInParent(g) == cilj) {
            PodesiBojuFokusiranogDugmetaRobe(g->property("Rbr").toInt(), true);
            g->setFocus();
            break;
        }
    return true;
}

int TfrmPOSKnjizenje::PotraziDugmeRobe(const QString& prvoSlovo) {
    if (!dugmeRobeFokusirano || prvoSlovo.isEmpty())
        return 0;
    const QString trazeno = shell::VelikaSlova(prvoSlovo.left(1));
    for (QToolButton* g : dugmadRobeRedom(ScrollBoxRoba))
        if (shell::VelikaSlova(g->text().left(1)) == trazeno) {
            const int rbr = g->property("Rbr").toInt();
            PodesiBojuFokusiranogDugmetaRobe(rbr, true);
            g->setFocus();
            return rbr;
        }
    return 0;
}

void TfrmPOSKnjizenje::PodesiBojuFokusiranogDugmetaRobe(int rbr, bool naglasi) {
    if (!fokusNaDugmeRobe)
        return;
    for (QToolButton* g : dugmadRobeRedom(ScrollBoxRoba)) {
        QFont f = g->font();
        f.setBold(naglasi && g->property("Rbr").toInt() == rbr);
        g->setFont(f);
    }
}

void TfrmPOSKnjizenje::dodajRobu(int indeks) {
    tekucaRoba_ = indeks;
    DodajStavku(1);
}

void TfrmPOSKnjizenje::btnDugmeRobeClick(int rbr) {
    for (int i = 0; i < roba_.size(); ++i)
        if (roba_[i].Rbr == rbr) {
            dodajRobu(i);
            break;
        }
    if (SakrijDugmadRobePoIzboruRobe)
        UkloniDugmadRobe();
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::btnDugmeFavoriteBaraClick(const QString& robaID) {
    // Found among all goods on sale, whichever classifier the buttons show.
    const int i = IndeksRobe(roba_, robaID);
    if (i < 0) {
        framework::ShowMessage(QStringLiteral("Roba nije pronađena (fb)."));
        return;
    }
    dodajRobu(i);
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::btnPonudiRobuClick() {
    pnlServisi->hide();
    PonudiRobu(QString(), edtRoba->text().trimmed());
}

void TfrmPOSKnjizenje::btnServisiClick() {
    if (pnlServisi->isVisible()) {
        pnlServisi->hide();
        return;
    }
    // Opened with its top-left corner at the button's bottom-right corner; the button ends the
    // top bar at the screen's right edge, so the panel is moved left as far as it takes to stay
    // on the screen (else the card terminal's box on it could never be reached).
    QPoint kut = btnServisi->mapTo(this, QPoint(btnServisi->width(), btnServisi->height()));
    kut.setX(std::max(0, std::min(kut.x(), width() - pnlServisi->width())));
    pnlServisi->move(kut);
    pnlServisi->raise();
    pnlServisi->show();
}

void TfrmPOSKnjizenje::btnPovratakClick() {
    if (!SakrijDugmadRobePoIzboruRobe)
        return;
    QWidget* cilj = QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())
                        ? QApplication::focusWidget()
                        : edtRoba;
    QKeyEvent pritisak(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent otpustanje(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(cilj, &pritisak);
    QApplication::sendEvent(cilj, &otpustanje);
}

void TfrmPOSKnjizenje::grdKlasifikatoriEnter() {
    pnlServisi->hide();
}

void TfrmPOSKnjizenje::grdKlasifikatoriDblClick() {
    const int red = grdKlasifikatori->currentRow();
    if (red < 0 || !grdKlasifikatori->item(red, 0))
        return;
    // Only a classifier with a quick key offers its goods.
    if (const KlasifikatorProdaje* k =
            KlasifikatorPoBrzomPristupu(klasifikatori_, grdKlasifikatori->item(red, 0)->text()))
        PonudiRobu(k->ID);
}

bool TfrmPOSKnjizenje::grdKlasifikatoriKeyPress(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        grdKlasifikatoriDblClick();
        return true;
    case Qt::Key_Escape:
        edtRoba->setFocus();
        return true;
    default:
        return false;
    }
}

void TfrmPOSKnjizenje::UcitajPanelIzboraKartica() {
    pnlIzborKartica->hide();
    for (QToolButton* g : pnlIzborKartica->findChildren<QToolButton*>())
        delete g;
    kartice_ = UcitajKarticeProdaje(conn_);
    // The button shows while there are cards to choose or a terminal to charge.
    btnIzborKartica->setVisible(!kartice_.isEmpty() || !paymentPosID_.isEmpty());
    if (kartice_.isEmpty())
        return;
    const RasporedMreze r = Mreza(VrstaMreze::Kartice).zadano;
    const int n =
        DodajDugmadKartica(pnlIzborKartica, kartice_,
                           QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Ikone")),
                           [this](const QString& id) { btnDugmeIzboraKarticaClick(id); });
    const QPoint zadnji = PolozajDugmeta(r, n - 1);
    pnlIzborKartica->resize(std::min(n, r.Komada) * (r.Sirina + r.Razmak) + r.Razmak,
                            zadnji.y() + r.Visina + r.Razmak);
}

void TfrmPOSKnjizenje::btnIzborKarticaClick() {
    if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible())
        UkloniDugmadRobe();
    if (pnlIzborKartica->isVisible()) {
        pnlIzborKartica->hide();
        return;
    }
    // The till's terminal charges the card: the receipt closes on cards at once.
    if (cbPayPOSTerminal->isChecked() && !paymentPosID_.isEmpty()) {
        zakljuciRacun(true, {});
        return;
    }
    if (kartice_.isEmpty())
        return;
    // Right-aligned with the button, directly above it.
    const QPoint gumb = btnIzborKartica->mapTo(this, QPoint(0, 0));
    pnlIzborKartica->move(std::max(0, gumb.x() + btnIzborKartica->width() - pnlIzborKartica->width()),
                          std::max(0, gumb.y() - pnlIzborKartica->height()));
    pnlIzborKartica->show();
    pnlIzborKartica->raise();
}

void TfrmPOSKnjizenje::btnDugmeIzboraKarticaClick(const QString& karticaID) {
    pnlIzborKartica->hide();
    zakljuciRacun(true, karticaID);
}

void TfrmPOSKnjizenje::PokreniPozadinskeProvjere() {
    const ProvjereKlasicneBlagajne provjera = racun().PostavkeProvjera(pjID_, blagajnaID_);
    const PostavkeTimera& pt = provjera.timeri;
    const QString& keksPayTid = provjera.keksPayTid;
    const struct {
        TimerProdaje vrsta;
        QTimer* TfrmPOSKnjizenje::*timer;
        void (TfrmPOSKnjizenje::*obrada)();
        const char* box;
    } provjere[] = {
        {TimerProdaje::ProvjeraFiskalizacijeNagrada, &TfrmPOSKnjizenje::timerProvjeraFiskalizacijeNagrada,
         &TfrmPOSKnjizenje::timerProvjeraFiskalizacijeNagradaTimer, "cbProvjeraFisNapojnica"},
        {TimerProdaje::ProvjeraFiskalizacijeRacuna, &TfrmPOSKnjizenje::timerProvjeraFiskalizacijeRacuna,
         &TfrmPOSKnjizenje::timerProvjeraFiskalizacijeRacunaTimer, "cbProvjeraFisRacuna"},
        {TimerProdaje::ProdajniUvjeti, &TfrmPOSKnjizenje::timerProdajniUvjeti,
         &TfrmPOSKnjizenje::timerProdajniUvjetiTimer, "cbProdajniUvjeti"},
        {TimerProdaje::FTPProvjeriUvozNaPos, &TfrmPOSKnjizenje::timerFTPProvjeriUvozNaPos,
         &TfrmPOSKnjizenje::timerFTPProvjeriUvozNaPosTimer, nullptr},
        {TimerProdaje::ProvjeraWelmoServiceNarudzbi, &TfrmPOSKnjizenje::timerProvjeraWelmoServiceNarudzbi,
         &TfrmPOSKnjizenje::timerProvjeraWelmoServiceNarudzbiTimer, "cbWelmoServisi"},
    };
    for (const auto& p : provjere) {
        QTimer*& t = this->*p.timer;
        if (!t) {
            t = new QTimer(this);
            t->setObjectName(QString::fromLatin1(Timer(p.vrsta).naziv));
            framework::On(t, &QTimer::timeout, this, [this, obrada = p.obrada] { (this->*obrada)(); });
        }
        const int ms = IntervalTimera(p.vrsta, pt, VrstaEkrana::Klasicni);
        // The transfer server has no box here: it is always checked.
        if (p.box) {
            auto* box = pnlServisi->findChild<QCheckBox*>(QString::fromLatin1(p.box));
            box->setEnabled(ms > 0);
            box->setChecked(ms > 0);
        }
        if (ms > 0) {
            t->setInterval(ms);
            t->start();
        } else {
            t->stop();
        }
    }
    // With the product's web service set up at the start, a cancelled receipt is told to it at
    // once; notices kept earlier go out through the notification timer from the opening on.
    auto* web = pnlServisi->findChild<QCheckBox*>(QStringLiteral("cbWelmoWebServisi"));
    const bool servis = shell::uslugeMreze().WebServisPonudjen();
    web->setEnabled(servis);
    web->setChecked(servis);
    if (uslugeProdaje().ObavijestiNaCekanju())
        pokreniTimerObavijesti();
    // KEKS Pay for a unit with its terminal, unless the settings file keeps it passive.
    if (!keksPay)
        keksPay = std::make_unique<KeksPayZaslona>(
            this, conn_, pnlServisi->findChild<QCheckBox*>(QStringLiteral("cbKeksPay")), pozadinaZauzeta_);
    keksPay->Pokreni(p_.RadnaOrganizacijaID, pjID_, blagajnaID_, datum_, !keksPayTid.isEmpty(),
                     keksPayTid.isEmpty() || uslugeProdaje().KeksPayPasivan());
}

void TfrmPOSKnjizenje::timerProvjeraWelmoServiceNarudzbiTimer() {
    const auto ticked = [this](const char* box) {
        return pnlServisi->findChild<QCheckBox*>(QString::fromLatin1(box))->isChecked();
    };
    if (!ticked("cbWelmoServisi") || !ticked("cbWelmoWebServisi"))
        return;
    const std::optional<QJsonObject> odgovor =
        uslugeProdaje().PozoviWebApi(QStringLiteral("getorders"), QStringLiteral("POST"),
                                     ParametriWebNarudzbi(QDateTime::currentDateTime()));
    if (odgovor && BrojWebNarudzbi(*odgovor) > 0)
        PrikaziPnlWelmoServiceInfo();
}

void TfrmPOSKnjizenje::PrikaziPnlWelmoServiceInfo() {
    imgNovaNarudzba->hide();
    imgNovaNarudzba->show();
}

void TfrmPOSKnjizenje::timerProvjeraFiskalizacijeNagradaTimer() {
    // Tips wait, as the receipts do, while the cashier fiscalizes later.
    auto* box = pnlServisi->findChild<QCheckBox*>(QStringLiteral("cbProvjeraFisNapojnica"));
    if (!box->isChecked() || pozadinaZauzeta_ || btnPreskociFiskalizaciju->isChecked())
        return;
    pozadinaZauzeta_ = true;
    const QStringList blokovi = FiskalizirajNagradeNaCekanju(
        conn_, [this](const QString& id) { return uslugeProdaje().FiskalizirajNagradu(pjID_, id); });
    pozadinaZauzeta_ = false;
    if (!blokovi.isEmpty())
        framework::ShowMessage(PorukaFiskaliziranihNagrada(blokovi));
}

void TfrmPOSKnjizenje::timerProvjeraFiskalizacijeRacunaTimer() {
    if (pozadinaZauzeta_)
        return;
    pozadinaZauzeta_ = true;
    const auto slobodno = qScopeGuard([] { pozadinaZauzeta_ = false; });
    PonudiNaknadnuFiskalizaciju(conn_, p_.RadnaOrganizacijaID, pjID_, blagajnaID_);
}

void TfrmPOSKnjizenje::timerProdajniUvjetiTimer() {
    auto* box = pnlServisi->findChild<QCheckBox*>(QStringLiteral("cbProdajniUvjeti"));
    if (!box->isChecked() || rucniOdabirCjenika)
        return;
    const std::optional<int> indeks = CijenaProdajnihUvjeta(conn_);
    if (!indeks || *indeks < 0 || *indeks >= cbNacinObracuna->count() ||
        *indeks == cbNacinObracuna->currentIndex())
        return;
    cbNacinObracuna->setCurrentIndex(*indeks);
    PodesiNacinObracuna(false, false);
    framework::ShowMessage(PorukaAktivnogCjenika(*indeks, cbNacinObracuna->itemText(*indeks)));
}

void TfrmPOSKnjizenje::ObavijestiPonistenje() {
    const bool webServisi =
        pnlServisi->findChild<QCheckBox*>(QStringLiteral("cbWelmoWebServisi"))->isChecked();
    if (ObavijestiPonistenjaRacuna(conn_, p_.RadnaOrganizacijaID, webServisi))
        pokreniTimerObavijesti();
}

void TfrmPOSKnjizenje::pokreniTimerObavijesti() {
    if (!timerPonistavanjePozicije) {
        timerPonistavanjePozicije = new QTimer(this);
        timerPonistavanjePozicije->setObjectName(
            QString::fromLatin1(Timer(TimerProdaje::PonistavanjePozicije).naziv));
        framework::On(timerPonistavanjePozicije, &QTimer::timeout, this,
                      [this] { timerPonistavanjePozicijeTimer(); });
    }
    timerPonistavanjePozicije->setInterval(Timer(TimerProdaje::PonistavanjePozicije).mnozitelj);
    timerPonistavanjePozicije->start();
}

void TfrmPOSKnjizenje::timerPonistavanjePozicijeTimer() {
    if (uslugeProdaje().PosaljiObavijesti())
        timerPonistavanjePozicije->stop();
}

void TfrmPOSKnjizenje::timerFTPProvjeriUvozNaPosTimer() {
    imgFTPProvjeriUvozNaPos->setVisible(uslugeProdaje().NoviPodaciNaFTPu(p_.RadnaOrganizacijaID, pjID_));
}

} // namespace pos::klasicna
