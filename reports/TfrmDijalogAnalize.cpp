/*
 * Builds the shared dialog of the sales analyses and carries a run from the click to its end. A
 * descendant adds its controls through the page, period and group helpers; FormShow then sets the
 * period, the unit and the workstation's limits before the descendant's own defaults. A click on
 * the run button calls Izvrsi, whose checks end the run through Abort, so what must be undone
 * afterwards hangs on a destructor. Skip is the shared flag that tells the list handlers that the
 * form, not the user, is moving a selection.
 */
#include "reports/TfrmDijalogAnalize.h"

#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "reports/UslugeAnaliza.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reports {

namespace {

// The bottom panel's double click arms the statement display.
class DvostrukiKlik : public QObject {
public:
    // The filter is a child of the panel it watches, so the two are destroyed together.
    DvostrukiKlik(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // The event is only observed: the base result is returned, so the panel still gets its
        // double click.
        if (e->type() == QEvent::MouseButtonDblClick)
            f_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> f_;
};

// The letter is the button's caption, its key in gumbiDatuma and the argument DatumGumb passes on
// to DatumiGumba; the hint is UTF-8 and has to be read with fromUtf8.
struct Gumb {
    char slovo;
    const char* savjet;
};
// The order here is the order on screen, whatever the order of the letters given to the
// constructor: "MD" still shows D before M.
constexpr Gumb kGumbi[] = {{'D', "Današnji datum"},       {'J', "Jučerašnji datum"},
                           {'T', "Cijela tekuća godina"}, {'G', "Cijela godina knjiženja"},
                           {'P', "Prošla godina"},        {'M', "Prošli mjesec"}};

// Brings an ID to one comparable form, as IDs come with or without braces and in either case:
// "{AB12}" and "ab12" both become "ab12". Use it on both sides of a comparison.
QString bezZagrada(QString id) {
    return id.remove('{').remove('}').toLower();
}

} // namespace

TfrmDijalogAnalize::TfrmDijalogAnalize(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                                       const QString& naslov, const QString& gumbiDatuma,
                                       PraviloOdDatuma pravilo)
    : framework::TfrmInheritForm(owner), FModul(modul), conn_(conn), gumbi_(gumbiDatuma), pravilo_(pravilo) {
    SetCaption(modul.isEmpty() ? naslov : modul + QStringLiteral(" - ") + naslov);
    PageControl1 = new QTabWidget(this);
    // Needs PageControl1, which Stranica uses as the parent of the new page and as the place of
    // its tab.
    tsOsnovno = Stranica(QStringLiteral("&Osnovno"));
    pnlBottom = new QWidget(this);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), pnlBottom);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), pnlBottom);
    btnPrikazi->setDefault(true);
    auto* dolje = new QHBoxLayout(pnlBottom);
    dolje->addStretch();
    dolje->addWidget(btnPrikazi);
    dolje->addWidget(btnZatvori);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addWidget(pnlBottom);
    // The lambda calls the virtual method at the time of the click, so a descendant's override is
    // the one that runs.
    pnlBottom->installEventFilter(new DvostrukiKlik(pnlBottom, [this] { pnlBottomDblClick(); }));
    // The run goes through Guard because the checks in Izvrsi leave by Abort rather than by a
    // return value.
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

// Pages are kept by caption, so a second call with the same text, the "&" included, returns the
// existing page instead of adding a tab. Each page ends in a stretch that Grupa relies on.
QWidget* TfrmDijalogAnalize::Stranica(const QString& naziv) {
    if (QWidget* s = stranice_.value(naziv))
        return s;
    auto* s = new QWidget(PageControl1);
    auto* v = new QVBoxLayout(s);
    v->addStretch();
    PageControl1->addTab(s, naziv);
    stranice_.insert(naziv, s);
    return s;
}

// The page must come from Stranica: the cast counts on its vertical layout, and the insert
// position on its closing stretch. With two groups there the count is 3, so the new one goes in at
// index 2, below both groups and above the stretch.
QGridLayout* TfrmDijalogAnalize::Grupa(QWidget* stranica, const QString& naslov, QGroupBox** gb) {
    auto* g = new QGroupBox(naslov, stranica);
    auto* v = static_cast<QVBoxLayout*>(stranica->layout());
    v->insertWidget(v->count() - 1, g); // above the closing stretch
    if (gb)
        *gb = g;
    return new QGridLayout(g);
}

// Optional for a report. Without this call both date edits stay null, which FormShow, OdDatuma and
// DoDatuma allow for, while DatumGumb, ProvjeriDatume and dtpOdDatumaExit require them.
void TfrmDijalogAnalize::DodajRazdoblje(const QString& naslov) {
    QGridLayout* g = Grupa(tsOsnovno, naslov);
    dtpOdDatuma = new framework::TKWDateEdit(this);
    dtpDoDatuma = new framework::TKWDateEdit(this);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    g->addWidget(new QLabel(QStringLiteral("Od datuma:"), this), 0, 0);
    g->addWidget(dtpOdDatuma, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Do datuma:"), this), 1, 0);
    g->addWidget(dtpDoDatuma, 1, 1);
    auto* gumbi = new QHBoxLayout;
    for (const Gumb& b : kGumbi) {
        if (!gumbi_.contains(QLatin1Char(b.slovo)))
            continue;
        auto* p = new QPushButton(QString(QLatin1Char(b.slovo)), this);
        p->setToolTip(QString::fromUtf8(b.savjet));
        p->setFixedWidth(28);
        // Keeps Enter with the default button: an auto-default button would take it over while it
        // has the focus.
        p->setAutoDefault(false);
        const QChar slovo = QLatin1Char(b.slovo);
        connect(p, &QPushButton::clicked, this,
                [this, slovo] { framework::Guard([=, this] { DatumGumb(slovo); }); });
        gumbi->addWidget(p);
        gumbiDatuma.insert(slovo, p);
    }
    gumbi->addStretch();
    g->addLayout(gumbi, 0, 2, 2, 1);
    connect(dtpOdDatuma, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the edit merely loses the focus, as it does to a window
        // opened by the run. Without this test the rule could change the to-date in the middle of
        // a run.
        if (uIzvodjenju_)
            return;
        framework::Guard([this] { dtpOdDatumaExit(); });
        emit OdDatumNapusten();
    });
}

// The group is owned by grupe_ through a unique_ptr, so the returned pointer, which the handlers
// below also capture, stays valid when the vector grows. The two radio buttons exclude each other
// because they share the group box as parent.
GrupaFiltera* TfrmDijalogAnalize::DodajGrupu(QWidget* stranica, const QString& naslov, const QString& sve,
                                             const QString& sql, const QString& poruka,
                                             const QStringList& imena) {
    auto grupa = std::make_unique<GrupaFiltera>();
    GrupaFiltera* g = grupa.get();
    QGridLayout* l = Grupa(stranica, naslov, &g->gb);
    g->rbSve = new QRadioButton(sve, g->gb);
    g->rbJedna = new QRadioButton(g->gb);
    g->le = new QComboBox(g->gb);
    g->le->setMinimumWidth(260);
    g->lb = new QPushButton(QStringLiteral("..."), g->gb);
    g->lb->setAutoDefault(false);
    g->lb->setFixedWidth(28);
    g->poruka = poruka;
    // The names are taken as a full set of five or not at all.
    if (imena.size() == 5) {
        g->rbSve->setObjectName(imena[0]);
        g->rbJedna->setObjectName(imena[1]);
        g->le->setObjectName(imena[2]);
        g->lb->setObjectName(imena[3]);
        g->le->setProperty("upit", imena[4]); // the list's own name
    }
    g->rbSve->setChecked(true);
    l->addWidget(g->rbSve, 0, 0);
    l->addWidget(g->rbJedna, 0, 1);
    l->addWidget(g->le, 0, 2);
    l->addWidget(g->lb, 0, 3);
    l->setColumnStretch(2, 1);
    // Filled before the handlers are connected, and with "all" already ticked, so a new group
    // starts with no item chosen.
    NapuniGrupu(*g, sql);
    // Choosing an item ticks "one" (not while the form itself positions the list); "all"
    // empties the choice.
    connect(g->le, &QComboBox::currentIndexChanged, this, [this, g](int i) {
        // The index -1 means the choice was emptied and must not tick "one".
        if (!Skip && i >= 0)
            g->rbJedna->setChecked(true);
    });
    // Reacts to clicked, not toggled, so ticking "all" from code leaves the list's choice as it
    // is.
    connect(g->rbSve, &QRadioButton::clicked, this, [this, g] {
        Skip = true;
        g->le->setCurrentIndex(-1);
        Skip = false;
        PodesiMaxBroj();
    });
    connect(g->rbJedna, &QRadioButton::clicked, g->le, [g] { g->le->setFocus(); });
    connect(g->lb, &QPushButton::clicked, g->le, [g] {
        g->le->setFocus();
        g->le->showPopup();
    });
    grupe_.push_back(std::move(grupa));
    return g;
}

// Can be called again to refill a group. The radio buttons are not touched: if "one" was ticked it
// stays ticked without an item, and ProvjeriGrupu then stops the run until one is chosen.
void TfrmDijalogAnalize::NapuniGrupu(GrupaFiltera& g, const QString& sql) {
    // The former value is put back at the end instead of false, so that a refill during FormShow
    // does not switch the handlers on too early.
    const bool bio = Skip;
    Skip = true;
    g.le->clear();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString oznaka = q.FieldByName(QStringLiteral("Oznaka")).AsString();
        const QString naziv = q.FieldByName(QStringLiteral("Naziv")).AsString();
        // A NULL code reads as empty text and the item shows the name alone; otherwise it reads
        // like "01 - Name".
        g.le->addItem(oznaka.isEmpty() ? naziv : oznaka + QStringLiteral(" - ") + naziv,
                      funkcije::KljucTekst(q.FieldByName(QStringLiteral("ID")).AsVariant()));
        g.le->setItemData(g.le->count() - 1, oznaka, kOznaka);
        g.le->setItemData(g.le->count() - 1, naziv, kNaziv);
    }
    // A combo box selects its first item by itself when items are added to an empty list; this
    // takes that choice back.
    g.le->setCurrentIndex(-1);
    Skip = bio;
}

// Setting grpPoslovnaJedinica is what makes FormShow apply the default unit and the workstation's
// limits. The list holds the units of the entity that is current at the time of this call.
GrupaFiltera* TfrmDijalogAnalize::DodajPoslovnuJedinicu(QWidget* stranica) {
    grpPoslovnaJedinica = DodajGrupu(
        stranica, QStringLiteral("Poslovna jedinica:"), QStringLiteral("Sve"),
        QStringLiteral(
            "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = ") +
            KljucSql(RadnaOrganizacijaID()) + QStringLiteral(" ORDER BY Naziv"),
        QStringLiteral("Nije izabrana poslovna jedinica."),
        {QStringLiteral("rbPoslovnaJedinicaSve"), QStringLiteral("rbPoslovnaJedinicaJedna"),
         QStringLiteral("lePoslovnaJedinicaNaziv"), QStringLiteral("lbPoslovnaJedinica"),
         QStringLiteral("qPoslovneJedinice")});
    return grpPoslovnaJedinica;
}

// A module not named here falls back to the sales column. The column name is joined into the
// statement as text, so it must stay one of these literals.
QString TfrmDijalogAnalize::ZadanaPoslovnaJedinica() const {
    if (FModul == QLatin1String("POS blagajna"))
        return uslugeAnaliza().DefaultPOSPoslovnaJedinicaID();
    QString stupac = QStringLiteral("ProdajaDefaultPoslovnaJedinicaID");
    // The warehouse module's name below is compared as a QStringLiteral because it holds a letter
    // outside Latin-1.
    if (FModul == QLatin1String("Nabava"))
        stupac = QStringLiteral("NabavaDefaultPoslovnaJedinicaID");
    else if (FModul == QLatin1String("Proizvodnja"))
        stupac = QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID");
    else if (FModul == QStringLiteral("Skladišno poslovanje"))
        stupac = QStringLiteral("SkladisnoDefaultPoslovnaJedinicaID");
    return funkcije::KljucTekst(conn_.ExecuteScalar(QStringLiteral("SELECT ") + stupac +
                                                    QStringLiteral(" FROM RadneOrganizacije WHERE ID = ") +
                                                    KljucSql(RadnaOrganizacijaID())));
}

// The order matters: the default unit is chosen first, the workstation's limits may then override
// it, and PostaviZadano comes last and sees the final list. Skip stays on throughout, so code that
// positions a list here has to tick "one" itself, as Izaberi does.
void TfrmDijalogAnalize::FormShow() {
    TfrmInheritForm::FormShow();
    PageControl1->setCurrentIndex(0);
    Skip = true;
    if (dtpOdDatuma) {
        const QPair<QDate, QDate> k = funkcije::RazdobljeKnjizenja(conn_, PostavkeRazdoblja());
        const int godina = QDate::currentDate().year();
        // Each end falls back by itself: with only the start known, the period runs from that
        // start to 31 December of the current year.
        dtpOdDatuma->SetDate(k.first.isValid() ? k.first : QDate(godina, 1, 1));
        dtpDoDatuma->SetDate(k.second.isValid() ? k.second : QDate(godina, 12, 31));
    }
    if (GrupaFiltera* pj = grpPoslovnaJedinica) {
        const QString zadana = ZadanaPoslovnaJedinica();
        if (!zadana.isEmpty())
            Izaberi(*pj, zadana);
        // A remote workstation bound to its unit without the right to see the others.
        const funkcije::PravilaRadneStanice p =
            funkcije::PravilaOveRadneStanice(conn_, RadnaOrganizacijaID());
        // Both conditions are needed: a station without a unit of its own, or one allowed to see
        // the others, keeps the full list and the "all" button.
        if (!p.IUDPoslovnaJedinicaID.isEmpty() && !p.UvidUOstalePoslovneJedinice) {
            // Runs from the end because removeItem moves the later items down; going forward would
            // skip the item after each removed one.
            for (int i = pj->le->count() - 1; i >= 0; --i)
                if (bezZagrada(pj->le->itemData(i).toString()) != bezZagrada(p.IUDPoslovnaJedinicaID))
                    pj->le->removeItem(i);
            pj->rbSve->setEnabled(false);
            pj->rbJedna->setChecked(true);
            // If the station's unit is not in the list, the list is now empty: "one" stays ticked
            // with no item and "all" is disabled, so ProvjeriGrupu refuses the run.
            pj->le->setCurrentIndex(pj->le->count() > 0 ? 0 : -1);
        }
    }
    PostaviZadano();
    if (dtpOdDatuma)
        dtpOdDatuma->setFocus();
    Skip = false;
}

// On false the group is left as it was, both the button and the item.
bool TfrmDijalogAnalize::Izaberi(GrupaFiltera& g, const QString& id) {
    for (int i = 0; i < g.le->count(); ++i)
        if (bezZagrada(g.le->itemData(i).toString()) == bezZagrada(id)) {
            g.le->setCurrentIndex(i);
            g.rbJedna->setChecked(true);
            return true;
        }
    return false;
}

// The posting period is read anew at each press, from the settings of PostavkeGodineKnjizenja,
// which may differ from those the window opened on. The hooks run after both dates are set, so
// they can read the new period.
void TfrmDijalogAnalize::DatumGumb(QChar gumb) {
    const QPair<QDate, QDate> k = funkcije::RazdobljeKnjizenja(conn_, PostavkeGodineKnjizenja());
    const QPair<QDate, QDate> d = funkcije::DatumiGumba(gumb.toLatin1(), QDate::currentDate(), k);
    dtpOdDatuma->SetDate(d.first);
    dtpDoDatuma->SetDate(d.second);
    PodesiMaxBroj();
    NakonGumbaDatuma();
}

void TfrmDijalogAnalize::dtpOdDatumaExit() {
    if (pravilo_ == PraviloOdDatuma::Nista)
        return;
    const QVariant od = dtpOdDatuma->Date();
    if (pravilo_ == PraviloOdDatuma::Kopiraj) {
        dtpDoDatuma->SetDate(od);
        return;
    }
    if (od.isNull()) {
        dtpDoDatuma->SetDate(QVariant());
        return;
    }
    // Leaving 1 January keeps the to-date, so a whole-year period survives; leaving 15 March makes
    // the period that single day. The year is that of the system date, not of the posting period.
    if (od.toDate() != QDate(QDate::currentDate().year(), 1, 1))
        dtpDoDatuma->SetDate(od);
}

void TfrmDijalogAnalize::btnPrikaziClick() {
    btnPrikazi->setEnabled(false);
    uIzvodjenju_ = true;
    // The destructor restores the button and the flag however Izvrsi ends, including by Abort; as
    // plain statements after the call they would be skipped then and the button would stay
    // disabled.
    struct Omoguci {
        QPushButton* b;
        bool& izvodi;
        ~Omoguci() {
            izvodi = false;
            b->setEnabled(true);
        }
    } omoguci{btnPrikazi, uIzvodjenju_};
    Izvrsi();
}

void TfrmDijalogAnalize::pnlBottomDblClick() {
    prikaziSqlText = !prikaziSqlText;
}

// Empty both for "all" and for "one" without an item. Call ProvjeriGrupu first where the two must
// differ, or a missing choice reads as no filter.
QString TfrmDijalogAnalize::Izabrani(const GrupaFiltera& g) {
    return g.rbJedna->isChecked() && g.le->currentIndex() >= 0 ? g.le->currentData().toString() : QString();
}

// Goes by the list's position alone and does not look at the radio buttons, unlike Izabrani. A
// click on "all" empties that position, which brings the two into line.
QString TfrmDijalogAnalize::NazivIzabranog(const GrupaFiltera& g) {
    return g.le->currentIndex() >= 0 ? g.le->currentData(kNaziv).toString() : QString();
}

QString TfrmDijalogAnalize::OznakaIzabranog(const GrupaFiltera& g) {
    return g.le->currentIndex() >= 0 ? g.le->currentData(kOznaka).toString() : QString();
}

QString TfrmDijalogAnalize::RadnaOrganizacijaID() const {
    return framework::izvjestaj::reportEntityId();
}

QDate TfrmDijalogAnalize::OdDatuma() const {
    return dtpOdDatuma ? dtpOdDatuma->Date().toDate() : QDate();
}

QDate TfrmDijalogAnalize::DoDatuma() const {
    return dtpDoDatuma ? dtpDoDatuma->Date().toDate() : QDate();
}

void TfrmDijalogAnalize::Odbij(const QString& poruka, QWidget* fokus) {
    if (!poruka.isEmpty())
        framework::ShowMessage(poruka);
    if (fokus) {
        // Climbs from the control to the page that holds it and brings that page forward first,
        // since a control on a hidden page cannot show the focus.
        for (QWidget* w = fokus->parentWidget(); w; w = w->parentWidget())
            if (PageControl1->indexOf(w) >= 0)
                PageControl1->setCurrentWidget(w);
        fokus->setFocus();
    }
    framework::Abort();
}

// Odbij does not return, so the to-date is looked at only once the from-date has passed. An
// unreadable date and an empty one are refused alike.
void TfrmDijalogAnalize::ProvjeriDatume(const QString& poruka, bool naOdDatum) {
    if (!dtpOdDatuma->DateValid() || dtpOdDatuma->Date().isNull())
        Odbij(poruka, dtpOdDatuma);
    if (!dtpDoDatuma->DateValid() || dtpDoDatuma->Date().isNull())
        Odbij(poruka, naOdDatum ? dtpOdDatuma : dtpDoDatuma);
}

// Run it after ProvjeriDatume, as it builds its limits from both dates, each taken at midnight.
void TfrmDijalogAnalize::ProvjeriValutuRazdoblja() {
    if (!funkcije::RazdobljeUKunama(conn_, QDateTime(OdDatuma(), QTime(0, 0)),
                                    QDateTime(DoDatuma(), QTime(0, 0))))
        framework::Abort();
}

void TfrmDijalogAnalize::ProvjeriGrupu(const GrupaFiltera& g) {
    if (g.rbJedna->isChecked() && g.le->currentIndex() < 0)
        Odbij(g.poruka, g.le);
}

// Disarms itself after one use: when a run passes several statements, the first one goes to the
// clipboard. The run then goes on as usual.
void TfrmDijalogAnalize::PrikaziSql(const QString& sql) {
    if (!prikaziSqlText)
        return;
    QApplication::clipboard()->setText(sql);
    framework::ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
    prikaziSqlText = false;
}

} // namespace reports
