/*
 * Builds one parameter window for many ledger reports from a form description (Opis): its bit
 * flags decide which control groups are created, and later code tests the control pointers for
 * null to learn which groups exist. The constructor lays out the controls, while FormShow reads
 * the settings, look-up lists and default dates from the database, so it has to run before the
 * input is used. The show button passes the input through Provjeri, which turns it into a Filteri
 * or stops at the first entry it refuses; then the report is created and run by Pokreni. Look-ups
 * are Izbor pairs, an editable combo with an optional read-only name field, whose ID counts when
 * the typed text equals a loaded row. The change handlers share guard_, which tells them that a
 * text was changed by code and not by the user.
 */
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/izvjestaji/Izvjestaj.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonForms.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

namespace ledger::izvjestaji {

using framework::On;

namespace {

// Connects a signal with arguments to a handler through the framework's guard.
template <class Sender, class Signal, class Fn>
void Na(Sender* sender, Signal signal, const QObject* context, Fn handler) {
    // The arguments of the signal are passed on by value. The lambda is not mutable, so the stored
    // handler is called as const and must not change its own captures. The context object ends the
    // connection when it is destroyed, which keeps a handler that captures the form from running
    // after it.
    QObject::connect(sender, signal, context,
                     [handler = std::move(handler)](auto... a) { framework::Guard([&] { handler(a...); }); });
}

// The current business entity of the session (its braced ID).
QString TrenutnaRadnaOrganizacija() {
    return framework::izvjestaj::reportEnvironment().currentEntityId();
}

// The shell has to set connMain before the form is shown or a report is started, because the
// pointer is dereferenced without a test.
ado::TADOConnection& veza() {
    return *framework::shellHooks().connMain;
}

// The columns come in the order that Izbor::napuni reads by position: ID, the code to show, the
// name. A given book decides the chart alone and `stari` is then ignored. The old chart lists the
// same table by its old codes, leaving out accounts that have none.
QString sqlKonta(bool stari, const Knjiga* knjiga = nullptr) {
    if (knjiga)
        return QStringLiteral("SELECT ID, Konto, Naziv FROM %1 ORDER BY Konto")
            .arg(QString::fromLatin1(knjiga->kontniPlan));
    return stari ? QStringLiteral(
                       "SELECT ID, KontoStari AS Konto, Naziv FROM KontniPlan WHERE KontoStari IS NOT "
                       "NULL ORDER BY KontoStari")
                 : QStringLiteral("SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto");
}

// An empty date field yields an invalid QDate, so callers test isValid() instead of looking at the
// variant.
QDate Datum(const framework::TKWDateEdit* e) {
    const QVariant v = e->Date();
    return v.isNull() ? QDate() : v.toDateTime().date();
}

// The reverse of Datum: an invalid date empties the field, a valid one is stored as midnight of
// that day.
void PostaviDatum(framework::TKWDateEdit* e, const QDate& d) {
    e->SetDate(d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant());
}

} // namespace

// ---- Izbor

QString Izbor::id() const {
    // The ID is found from the visible text, not from the current index, because the user may type
    // in the combo without picking a row. The match is exact and case-sensitive: with a row
    // "1000", the texts "100" and "1000 " both give an empty ID. Empty text counts as no choice
    // even if a loaded row has an empty text.
    const int i = edit->findText(edit->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return i < 0 || edit->currentText().isEmpty() ? QString() : edit->itemData(i).toString();
}

QString Izbor::tekst() const {
    return edit->currentText();
}

// The third column of the chosen row, empty while the text matches no row or when the query had
// two columns. Which column that is depends on the query: for accounts it is the name, for the
// single cost centre it is the code.
QString Izbor::drugi() const {
    const int i = edit->findText(edit->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return i < 0 ? QString() : edit->itemData(i, Qt::UserRole + 1).toString();
}

// Blanks alone count as empty here, while id() compares the text untrimmed. A text can therefore
// be neither empty nor a valid choice, which is the state while the user is still typing.
bool Izbor::prazan() const {
    return edit->currentText().trimmed().isEmpty();
}

// Reloads the list and leaves nothing chosen. The query must return the ID first and the shown
// text second; a third column is optional and feeds drugi() and the name field.
void Izbor::napuni(ado::TADOConnection& conn, const QString& sql) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // Statements limited to the current business entity carry the :ro parameter. Without an entity
    // a null is bound, because an empty string cannot be cast to uuid; the comparison with null
    // then matches no row and the list stays empty.
    if (sql.contains(QStringLiteral(":ro"))) {
        const QString ro = TrenutnaRadnaOrganizacija();
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro.isEmpty() ? QVariant() : QVariant(ro));
    }
    // With its signals blocked, refilling the combo does not start the change handlers, which
    // would otherwise see the intermediate texts and could switch a radio button. The name field
    // gets no update for the same reason and is cleared by hand at the end.
    const QSignalBlocker b(edit);
    edit->clear();
    for (q.Open(); !q.Eof(); q.Next()) {
        // The ID goes into the default user role and the third column into the role after it.
        // id(), drugi() and the search by name in leOdOznakeMjestaTroskaChange all depend on these
        // two roles.
        edit->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
        edit->setItemData(edit->count() - 1, q.FieldCount() > 2 ? q.Fields(2).AsString() : QString(),
                          Qt::UserRole + 1);
    }
    // Adding the first item to an empty combo makes it current, so the selection has to be taken
    // back once the rows are in.
    edit->setCurrentIndex(-1);
    edit->setEditText(QString());
    if (par)
        par->clear();
}

// Unlike napuni this lets the combo's signals through, so the change handlers do run. Callers set
// guard_ around it when the handler must not treat the clearing as the user's input.
void Izbor::ocisti() {
    edit->setCurrentIndex(-1);
    edit->setEditText(QString());
    if (par)
        par->clear();
}

// Chooses the row whose text equals `tekst`. When there is none it returns false and leaves the
// present choice as it was, so a half-typed code does not wipe out the other bound of a range.
bool Izbor::postavi(const QString& tekst) {
    const int i = edit->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        return false;
    edit->setCurrentIndex(i);
    edit->setEditText(tekst);
    if (par)
        par->setText(edit->itemData(i, Qt::UserRole + 1).toString());
    return true;
}

// ---- the form

namespace {
// The bottom panel: a click or a double click on it switches the statement display, as the
// form's description says.
class DonjaPloca : public QWidget {
public:
    DonjaPloca(QWidget* parent, OpisForme::PrikazUpita prikaz, std::function<void(bool)> klik)
        : QWidget(parent), prikaz_(prikaz), klik_(std::move(klik)) {}

protected:
    // Qt reports a double click as press, release, double click, release. On a form that reacts to
    // single clicks a double click therefore calls klik_ twice, and the switch ends where it
    // began. The buttons on the panel handle their own clicks, so what counts is a click on the
    // free area.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (prikaz_ == OpisForme::PrikazUpita::Klik)
            klik_(false);
        QWidget::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (prikaz_ == OpisForme::PrikazUpita::DvostrukiKlik)
            klik_(true);
        QWidget::mouseDoubleClickEvent(e);
    }

private:
    OpisForme::PrikazUpita prikaz_;
    // Receives false for a single click and true for a double click. The caller's function brings
    // its own framework::Guard; none is applied here.
    std::function<void(bool)> klik_;
};
} // namespace

// Lays out the window without touching the database. The groups appear from top to bottom in the
// order of the tests below, and the tabs in the order in which Stranica is first asked for them,
// so moving a block changes what the user sees.
TfrmFinancijskoIspis::TfrmFinancijskoIspis(QWidget* owner, OpisForme opis)
    : TfrmInheritForm(owner), Opis(std::move(opis)) {
    // Drops the first four characters of the class name, so "TfrmFinancijskoIspis" becomes the
    // object name "frmFinancijskoIspis". The class name in the description has to begin with
    // "Tfrm" for this to work.
    setObjectName(QStringLiteral("frm") + Opis.klasa.mid(4));
    const QString predmetak =
        QString::fromLatin1(Opis.knjiga ? Opis.knjiga->modul : Financijsko().modul) + QStringLiteral(" - ");
    // Titles made by OpisZaKnjigu already begin with the module's name; the test keeps the prefix
    // from appearing twice.
    SetCaption(Opis.naslov.startsWith(predmetak) ? Opis.naslov : predmetak + Opis.naslov);
    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    glavni->addWidget(pcMain, 1);
    // The first page is created before the others and so becomes tab 0. FormShow and Provjeri
    // switch to index 0 and count on finding the period there.
    QWidget* osnovno = Stranica(Opis.prvaStranica);
    const unsigned g = Opis.grupe;
    if (g & gPeriod)
        IzgradiPeriod(osnovno);
    if (g & gKonta)
        IzgradiKonta(osnovno);
    if (g & gPartner)
        IzgradiPartnera(osnovno);
    if (g & gFond)
        IzgradiFond(osnovno);
    if (g & gKnjigaKPI)
        IzgradiKnjiguKPI(osnovno);
    // One builder serves three flags. The group with the display and order check boxes goes to the
    // additional page, the plain range or single centre to the first page.
    if (g & (gMjestoTroska | gRasponMjesta | gJednoMjesto))
        IzgradiMjestaTroska(g & gMjestoTroska ? Stranica(QStringLiteral("&Dodatno")) : osnovno);
    if (g & gStanje)
        IzgradiStanje(Stranica(QStringLiteral("&Dodatno")));
    // Documents share the additional page with the balance conditions when the form has them.
    // Stranica returns the existing page for a title already used, so no second tab appears.
    if (g & gDokument)
        IzgradiDokument(Stranica(g & gStanje ? QStringLiteral("&Dodatno") : QStringLiteral("&Osnovno")));
    IzgradiOpcije();
    if (g & gValuta)
        IzgradiValutu();
    if (g & gKontniPlan)
        IzgradiKontniPlan();
    if (g & gProjekt)
        IzgradiProjekt();
    // The stretch pushes the groups to the top of their page. It has to come after the last group
    // was added, since anything added later would end up below the empty space.
    for (QWidget* s : stranice_)
        if (auto* l = qobject_cast<QVBoxLayout*>(s->layout()))
            l->addStretch();

    // The panel calls back from a mouse event and not through On, so the guard that the button
    // handlers get from there is put around the call here.
    Panel1 = new DonjaPloca(this, Opis.prikazUpita, [this](bool dvostruki) {
        framework::Guard([this, dvostruki] { dvostruki ? Panel1DblClick() : Panel1Click(); });
    });
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* gumbi = new QHBoxLayout(Panel1);
    gumbi->setContentsMargins(0, 0, 0, 0);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), Panel1);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), Panel1);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addWidget(Panel1);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

TfrmFinancijskoIspis::~TfrmFinancijskoIspis() = default;

// Returns the page with this title and creates it on first use. The title, including its "&", is
// the key in stranice_, so two spellings of one title would make two tabs.
QWidget* TfrmFinancijskoIspis::Stranica(const QString& naslov) {
    if (QWidget* s = stranice_.value(naslov))
        return s;
    auto* s = new QWidget(pcMain);
    // Object names are fixed for the known titles; a title outside this list gets "tsProjekt", so
    // a new page needs its own entry here.
    const QString ime = naslov == QStringLiteral("&Osnovno")          ? QStringLiteral("tsOsnovno")
                        : naslov == QStringLiteral("&Dodatno")        ? QStringLiteral("tsDodatno")
                        : naslov == QStringLiteral("Valuta plaćanja") ? QStringLiteral("tsValuta")
                        : naslov == QStringLiteral("Kontni plan")     ? QStringLiteral("tsKontniPlan")
                        : naslov == QStringLiteral("&Kontakt osoba")  ? QStringLiteral("tsKontaktOsoba")
                        : naslov == QStringLiteral("&Period")         ? QStringLiteral("tsPeriod")
                                                                      : QStringLiteral("tsProjekt");
    s->setObjectName(ime);
    // The layout installs itself on the page. The builders add their groups through p->layout(),
    // so a page without a layout would make them dereference null.
    new QVBoxLayout(s);
    pcMain->addTab(s, naslov);
    stranice_.insert(naslov, s);
    return s;
}

namespace {
// These small buttons take no focus, so a click on one leaves the cursor in the field where the
// user was.
QPushButton* GumbPerioda(QWidget* p, const QString& ime, const QString& tekst, const QString& savjet) {
    auto* b = new QPushButton(tekst, p);
    b->setObjectName(ime);
    b->setFixedSize(21, 21);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(savjet);
    return b;
}

// The combo can be typed in, but NoInsert keeps typed text from becoming a row. The list therefore
// holds just what napuni loaded, and a match in Izbor::id() stands for a real record.
QComboBox* PoljeIzbora(QWidget* p, const QString& ime) {
    auto* c = new QComboBox(p);
    c->setObjectName(ime);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(120);
    return c;
}

// The read-only field beside a look-up that shows the name belonging to the code.
QLineEdit* Par(QWidget* p, const QString& ime) {
    auto* e = new QLineEdit(p);
    e->setObjectName(ime);
    e->setReadOnly(true);
    e->setMinimumWidth(220);
    return e;
}

// The lookup button of a pair ("..."): opens its list.
QPushButton* GumbIzbora(QWidget* p, const QString& ime, QComboBox* izbor) {
    auto* b = new QPushButton(QStringLiteral("..."), p);
    b->setObjectName(ime);
    b->setFixedWidth(24);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QPushButton::clicked, izbor, &QComboBox::showPopup);
    return b;
}
} // namespace

// Creates the two date fields and the shortcut buttons. The local table ties each button's member
// pointer to its object name, caption, hint and handler, so a new shortcut is a new row plus its
// handler.
void TfrmFinancijskoIspis::IzgradiPeriod(QWidget* p) {
    auto* grupa = new QGroupBox(QStringLiteral("&Period:"), p);
    auto* l = new QGridLayout(grupa);
    dtpOdDatuma = new framework::TKWDateEdit(grupa);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(grupa);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    l->addWidget(new QLabel(QStringLiteral("Od datuma:"), grupa), 0, 0);
    l->addWidget(dtpOdDatuma, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Do datuma:"), grupa), 1, 0);
    l->addWidget(dtpDoDatuma, 1, 1);
    auto* gumbi = new QHBoxLayout;
    struct G {
        QPushButton** b;
        const char *ime, *tekst, *savjet;
        void (TfrmFinancijskoIspis::*h)();
    } const gumbiPerioda[] = {
        {&btnDatumDanasnji, "btnDatumDanasnji", "D", "Današnji datum",
         &TfrmFinancijskoIspis::btnDatumDanasnjiClick},
        {&btnDatumJucerasnji, "btnDatumJucerasnji", "J", "Jučerašnji datum",
         &TfrmFinancijskoIspis::btnDatumJucerasnjiClick},
        {&btnDatumGodinaKnjizenja, "btnDatumGodinaKnjizenja", "G", "Cijela godina knjiženja",
         &TfrmFinancijskoIspis::btnDatumGodinaKnjizenjaClick},
        {&btnDatumGodinaTekuca, "btnDatumGodinaTekuca", "T", "Cijela tekuća godina",
         &TfrmFinancijskoIspis::btnDatumGodinaTekucaClick},
        {&btnDatumProslaGodina, "btnDatumProslaGodina", "P", "Prošla godina",
         &TfrmFinancijskoIspis::btnDatumProslaGodinaClick},
        {&btnDatumProsliMjesec, "btnDatumProsliMjesec", "M", "Prošli mjesec",
         &TfrmFinancijskoIspis::btnDatumProsliMjesecClick},
    };
    // The hints contain letters outside Latin-1 and are decoded as UTF-8; names and captions are
    // plain ASCII.
    for (const G& x : gumbiPerioda) {
        *x.b = GumbPerioda(grupa, QString::fromLatin1(x.ime), QString::fromLatin1(x.tekst),
                           QString::fromUtf8(x.savjet));
        gumbi->addWidget(*x.b);
        // The click comes long after the table has gone out of scope, so the lambda keeps its own
        // copy of the member function pointer.
        const auto rukovatelj = x.h;
        On(*x.b, &QPushButton::clicked, this, [this, rukovatelj] { (this->*rukovatelj)(); });
    }
    gumbi->addStretch();
    l->addLayout(gumbi, 0, 2, 2, 1);
    p->layout()->addWidget(grupa);
    // On forms with this flag, leaving the to-date picks the chart of accounts that was valid on
    // that day. On other forms the chart follows the date when the window opens and is then up to
    // the user.
    if (Opis.grupe & gIzlazDoDatuma)
        On(dtpDoDatuma, &framework::TKWDateEdit::exited, this, [this] { dtpDoDatumaExit(); });
}

// The range button has no caption of its own, as the labels beside it serve as one, and its object
// name comes from the description because it differs between forms.
void TfrmFinancijskoIspis::IzgradiKonta(QWidget* p) {
    auto* grupa = new QGroupBox(QStringLiteral("Konta:"), p);
    auto* l = new QGridLayout(grupa);
    rbSvaKonta = new QRadioButton(QStringLiteral("Sva"), grupa);
    rbSvaKonta->setObjectName(QStringLiteral("rbSvaKonta"));
    rbSvaKonta->setChecked(true);
    rbOdDo = new QRadioButton(grupa);
    rbOdDo->setObjectName(Opis.rbRaspon);
    OdKonta = {PoljeIzbora(grupa, QStringLiteral("leOdKonta")),
               Par(grupa, QStringLiteral("leOdNazivaKonta"))};
    DoKonta = {PoljeIzbora(grupa, QStringLiteral("leDoKonta")),
               Par(grupa, QStringLiteral("leDoNazivaKonta"))};
    l->addWidget(rbSvaKonta, 0, 0);
    l->addWidget(rbOdDo, 1, 0);
    l->addWidget(new QLabel(QStringLiteral("Od:"), grupa), 1, 1);
    l->addWidget(OdKonta.edit, 1, 2);
    l->addWidget(OdKonta.par, 1, 3);
    l->addWidget(GumbIzbora(grupa, QStringLiteral("lbOdKonta"), OdKonta.edit), 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Do:"), grupa), 2, 1);
    l->addWidget(DoKonta.edit, 2, 2);
    l->addWidget(DoKonta.par, 2, 3);
    l->addWidget(GumbIzbora(grupa, QStringLiteral("lbDoKonta"), DoKonta.edit), 2, 4);
    p->layout()->addWidget(grupa);
    // clicked is emitted for the user's action and not for setChecked, so the handlers may set the
    // buttons themselves without calling each other.
    On(rbSvaKonta, &QRadioButton::clicked, this, [this] { rbSvaKontaClick(); });
    On(rbOdDo, &QRadioButton::clicked, this, [this] { rbOdDoClick(); });
    // A from-account proposes itself as the to-account; the to-account selects the range.
    On(OdKonta.edit, &QComboBox::editTextChanged, this, [this] { leOdKontaChange(); });
    On(DoKonta.edit, &QComboBox::editTextChanged, this, [this] { leDoKontaChange(); });
}

// Offers the new and the old chart of accounts. The date in the first caption is a preset that
// FormShow replaces when the settings hold an activation date.
void TfrmFinancijskoIspis::IzgradiKontniPlan() {
    QWidget* s = Stranica(QStringLiteral("Kontni plan"));
    auto* grupa = new QGroupBox(QStringLiteral("Kontni plan:"), s);
    auto* l = new QVBoxLayout(grupa);
    rbKontniPlanNovi = new QRadioButton(QStringLiteral("Novi kontni plan (od 1.1.2016.)"), grupa);
    rbKontniPlanNovi->setObjectName(QStringLiteral("rbKontniPlanNovi"));
    // Checked before the signals are connected, so building the form does not start a reload of
    // the account lists.
    rbKontniPlanNovi->setChecked(true);
    rbKontniPlanStari = new QRadioButton(QStringLiteral("Stari kontni plan"), grupa);
    rbKontniPlanStari->setObjectName(QStringLiteral("rbKontniPlanStari"));
    l->addWidget(rbKontniPlanNovi);
    l->addWidget(rbKontniPlanStari);
    s->layout()->addWidget(grupa);
    // Here toggled is used and not clicked, because PostaviKontniPlanPoDatumu switches the buttons
    // from code and the account lists must follow. A switch emits toggled on both buttons; testing
    // `on` lets just the newly checked one reload.
    Na(rbKontniPlanNovi, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbKontniPlanNoviClick();
    });
    Na(rbKontniPlanStari, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbKontniPlanStariClick();
    });
}

// Builds the choice between all projects and one. Typing a code selects the second button, as in
// the other look-up groups.
void TfrmFinancijskoIspis::IzgradiProjekt() {
    QWidget* s = Stranica(QStringLiteral("Projekt"));
    auto* grupa = new QGroupBox(QStringLiteral("Projekti:"), s);
    auto* l = new QHBoxLayout(grupa);
    rbProjektSvi = new QRadioButton(QStringLiteral("Svi"), grupa);
    rbProjektSvi->setObjectName(QStringLiteral("rbProjektSvi"));
    rbProjektSvi->setChecked(true);
    rbProjektJedan = new QRadioButton(grupa);
    rbProjektJedan->setObjectName(QStringLiteral("rbProjektJedan"));
    Projekt = {PoljeIzbora(grupa, QStringLiteral("leProjektOznaka")),
               Par(grupa, QStringLiteral("leProjektNaziv"))};
    l->addWidget(rbProjektSvi);
    l->addWidget(rbProjektJedan);
    l->addWidget(Projekt.edit);
    l->addWidget(Projekt.par, 1);
    s->layout()->addWidget(grupa);
    On(rbProjektSvi, &QRadioButton::clicked, this, [this] { rbProjektSviClick(); });
    On(rbProjektJedan, &QRadioButton::clicked, this, [this] { rbProjektJedanClick(); });
    On(Projekt.edit, &QComboBox::editTextChanged, this, [this] { leProjektOznakaChange(); });
}

// Builds one of two shapes. With gRasponMjesta it is a from-to range in the manner of the accounts
// and the method returns early; otherwise it is a single centre, to which gMjestoTroska adds the
// check boxes for display and order.
void TfrmFinancijskoIspis::IzgradiMjestaTroska(QWidget* p) {
    auto* grupa =
        new QGroupBox(Opis.grupe & gRasponMjesta ? QStringLiteral("Mjesta troška:")
                                                 : QStringLiteral("Profitni centri / mjesta troška:"),
                      p);
    auto* l = new QGridLayout(grupa);
    p->layout()->addWidget(grupa);
    if (Opis.grupe & gRasponMjesta) {
        rbSvaMjestaTroska = new QRadioButton(QStringLiteral("Sva"), grupa);
        rbSvaMjestaTroska->setObjectName(QStringLiteral("rbSvaMjestaTroska"));
        rbSvaMjestaTroska->setChecked(true);
        rbOdDoMjestaTroska = new QRadioButton(grupa);
        rbOdDoMjestaTroska->setObjectName(QStringLiteral("rbOdDoMjestaTroska"));
        OdMjestaTroska = {PoljeIzbora(grupa, QStringLiteral("leOdOznakeMjestaTroska")),
                          Par(grupa, QStringLiteral("leOdNazivaMjestaTroska"))};
        DoMjestaTroska = {PoljeIzbora(grupa, QStringLiteral("leDoOznakeMjestaTroska")),
                          Par(grupa, QStringLiteral("leDoNazivaMjestaTroska"))};
        l->addWidget(rbSvaMjestaTroska, 0, 0);
        l->addWidget(rbOdDoMjestaTroska, 1, 0);
        l->addWidget(new QLabel(QStringLiteral("Od:"), grupa), 1, 1);
        l->addWidget(OdMjestaTroska.edit, 1, 2);
        l->addWidget(OdMjestaTroska.par, 1, 3);
        l->addWidget(new QLabel(QStringLiteral("Do:"), grupa), 2, 1);
        l->addWidget(DoMjestaTroska.edit, 2, 2);
        l->addWidget(DoMjestaTroska.par, 2, 3);
        On(rbSvaMjestaTroska, &QRadioButton::clicked, this, [this] { rbSvaMjestaTroskaClick(); });
        On(rbOdDoMjestaTroska, &QRadioButton::clicked, this, [this] { rbOdDoMjestaTroskaClick(); });
        On(OdMjestaTroska.edit, &QComboBox::editTextChanged, this,
           [this] { leOdOznakeMjestaTroskaChange(); });
        On(DoMjestaTroska.edit, &QComboBox::editTextChanged, this,
           [this] { leDoOznakeMjestaTroskaChange(); });
        return;
    }
    if (Opis.grupe & gMjestoTroska) {
        cbPrikazProfitnogCentraMjestaTroska =
            new QCheckBox(QStringLiteral("Prikaz profitnog centra / mjesta troška"), grupa);
        cbPrikazProfitnogCentraMjestaTroska->setObjectName(
            QStringLiteral("cbPrikazProfitnogCentraMjestaTroska"));
        l->addWidget(cbPrikazProfitnogCentraMjestaTroska, 0, 0, 1, 3);
    }
    rbMjestaTroskaSvi = new QRadioButton(QStringLiteral("Sva"), grupa);
    rbMjestaTroskaSvi->setObjectName(QStringLiteral("rbMjestaTroskaSvi"));
    rbMjestaTroskaSvi->setChecked(true);
    rbMjestaTroskaJedan = new QRadioButton(grupa);
    rbMjestaTroskaJedan->setObjectName(QStringLiteral("rbMjestaTroskaJedan"));
    // No name field goes with this look-up; the null is allowed for in Izbor, and the centre's
    // code is still available through drugi().
    MjestoTroska = {PoljeIzbora(grupa, QStringLiteral("leMjestoTroska")), nullptr};
    l->addWidget(rbMjestaTroskaSvi, 1, 0);
    l->addWidget(rbMjestaTroskaJedan, 1, 1);
    l->addWidget(MjestoTroska.edit, 1, 2);
    if (Opis.grupe & gMjestoTroska) {
        cbPoredakPoMjestuTroska =
            new QCheckBox(QStringLiteral("Poredak po profitnom centru / mjestu troška"), grupa);
        cbPoredakPoMjestuTroska->setObjectName(QStringLiteral("cbPoredakPoMjestuTroska"));
        cbPoredakPoMjestuTroska->setChecked(true);
        l->addWidget(cbPoredakPoMjestuTroska, 2, 0, 1, 3);
        On(cbPrikazProfitnogCentraMjestaTroska, &QCheckBox::clicked, this,
           [this] { cbPrikazProfitnogCentraMjestaTroskaClick(); });
        // Called once by hand to bring the group in line with the unticked display box, which
        // leaves the choice and the order box disabled. It has to come after both are created,
        // because the handler dereferences them.
        cbPrikazProfitnogCentraMjestaTroskaClick();
    }
    On(rbMjestaTroskaSvi, &QRadioButton::clicked, this, [this] { rbMjestaTroskaSviClick(); });
    On(rbMjestaTroskaJedan, &QRadioButton::clicked, this, [this] { rbMjestaTroskaJedanClick(); });
    On(MjestoTroska.edit, &QComboBox::editTextChanged, this, [this] { leMjestoTroskaChange(); });
}

// Partners are looked up by name, so there is no separate name field and the combo is wider than
// usual.
void TfrmFinancijskoIspis::IzgradiPartnera(QWidget* p) {
    auto* grupa = new QGroupBox(QStringLiteral("Poslovni partner:"), p);
    auto* l = new QHBoxLayout(grupa);
    rbPoslovniPartnerSvi = new QRadioButton(QStringLiteral("Svi"), grupa);
    rbPoslovniPartnerSvi->setObjectName(QStringLiteral("rbPoslovniPartnerSvi"));
    rbPoslovniPartnerSvi->setChecked(true);
    rbPoslovniPartnerJedan = new QRadioButton(grupa);
    rbPoslovniPartnerJedan->setObjectName(QStringLiteral("rbPoslovniPartnerJedan"));
    PoslovniPartner = {PoljeIzbora(grupa, QStringLiteral("lePoslovniPartner")), nullptr};
    PoslovniPartner.edit->setMinimumWidth(300);
    l->addWidget(rbPoslovniPartnerSvi);
    l->addWidget(rbPoslovniPartnerJedan);
    l->addWidget(PoslovniPartner.edit, 1);
    p->layout()->addWidget(grupa);
    On(rbPoslovniPartnerSvi, &QRadioButton::clicked, this, [this] { rbPoslovniPartnerSviClick(); });
    On(rbPoslovniPartnerJedan, &QRadioButton::clicked, this, [this] { rbPoslovniPartnerJedanClick(); });
    On(PoslovniPartner.edit, &QComboBox::editTextChanged, this, [this] { lePoslovniPartnerChange(); });
}

// RadioButton1 is the "all funds" choice. FormShow also uses this pointer to tell whether the form
// has a fund group at all.
void TfrmFinancijskoIspis::IzgradiFond(QWidget* p) {
    auto* grupa = new QGroupBox(QStringLiteral("Fond:"), p);
    auto* l = new QHBoxLayout(grupa);
    RadioButton1 = new QRadioButton(QStringLiteral("Svi"), grupa);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    rbJedanFond = new QRadioButton(grupa);
    rbJedanFond->setObjectName(QStringLiteral("rbJedanFond"));
    Fond = {PoljeIzbora(grupa, QStringLiteral("leFondOznaka")), Par(grupa, QStringLiteral("leFondNaziv"))};
    l->addWidget(RadioButton1);
    l->addWidget(rbJedanFond);
    l->addWidget(Fond.edit);
    l->addWidget(Fond.par, 1);
    l->addWidget(GumbIzbora(grupa, QStringLiteral("lbFond"), Fond.edit));
    p->layout()->addWidget(grupa);
    On(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    On(rbJedanFond, &QRadioButton::clicked, this, [this] { rbJedanFondClick(); });
    On(Fond.edit, &QComboBox::editTextChanged, this, [this] { leFondOznakaChange(); });
}

void TfrmFinancijskoIspis::IzgradiKnjiguKPI(QWidget* p) {
    auto* grupa = new QGroupBox(QStringLiteral("Knjiga:"), p);
    auto* l = new QHBoxLayout(grupa);
    rbKnjigaSve = new QRadioButton(QStringLiteral("Sve knjige"), grupa);
    rbKnjigaSve->setObjectName(QStringLiteral("rbKnjigaSve"));
    rbKnjigaSve->setChecked(true);
    rbKnjigaJedna = new QRadioButton(grupa);
    rbKnjigaJedna->setObjectName(QStringLiteral("rbKnjigaJedna"));
    KnjigaKPI = {PoljeIzbora(grupa, QStringLiteral("edtKnjigaKPI")), nullptr};
    QPushButton* gumb = GumbIzbora(grupa, QStringLiteral("btnLookupKnjigaKPI"), KnjigaKPI.edit);
    l->addWidget(rbKnjigaSve);
    l->addWidget(rbKnjigaJedna);
    l->addWidget(KnjigaKPI.edit, 1);
    l->addWidget(gumb);
    p->layout()->addWidget(grupa);
    // "Sve knjige" empties the book; the "..." button picks one; typing leaves the choice.
    On(rbKnjigaSve, &QRadioButton::clicked, this, [this] {
        guard_ = true;
        KnjigaKPI.ocisti();
        guard_ = false;
    });
    // GumbIzbora has already connected this button to open the list; the second connection adds
    // the switch to the single-book choice.
    On(gumb, &QPushButton::clicked, this, [this] { rbKnjigaJedna->setChecked(true); });
}

void TfrmFinancijskoIspis::RadioButton1Click() {
    guard_ = true;
    Fond.ocisti();
    guard_ = false;
}

void TfrmFinancijskoIspis::rbJedanFondClick() {
    Fond.edit->setFocus();
}

// A typed or picked code selects the one-fund choice. Emptying the field does not switch back,
// that is left to the "Svi" button.
void TfrmFinancijskoIspis::leFondOznakaChange() {
    if (!guard_ && !Fond.prazan())
        rbJedanFond->setChecked(true);
}

// The description supplies three object names in a fixed order: the "all" button, the "one" button
// and the combo. A missing entry gives an empty name, and the third one also decides between the
// singular and plural group title.
void TfrmFinancijskoIspis::IzgradiDokument(QWidget* p) {
    auto* grupa = new QGroupBox(Opis.imenaDokumenta.value(2) == QStringLiteral("leNazivDokumenta")
                                    ? QStringLiteral("Dokument:")
                                    : QStringLiteral("Dokumenti:"),
                                p);
    auto* l = new QHBoxLayout(grupa);
    rbSviDokumenti = new QRadioButton(QStringLiteral("Svi"), grupa);
    rbSviDokumenti->setObjectName(Opis.imenaDokumenta.value(0));
    rbSviDokumenti->setChecked(true);
    rbJedanDokument = new QRadioButton(grupa);
    rbJedanDokument->setObjectName(Opis.imenaDokumenta.value(1));
    Dokument = {PoljeIzbora(grupa, Opis.imenaDokumenta.value(2)), nullptr};
    l->addWidget(rbSviDokumenti);
    l->addWidget(rbJedanDokument);
    l->addWidget(Dokument.edit, 1);
    p->layout()->addWidget(grupa);
    On(rbSviDokumenti, &QRadioButton::clicked, this, [this] { rbSviDokumentiClick(); });
    On(rbJedanDokument, &QRadioButton::clicked, this, [this] { rbJedanDokumentClick(); });
    On(Dokument.edit, &QComboBox::editTextChanged, this, [this] { leDokumentiChange(); });
}

// The currency page: a main check box that releases the currency look-up and the option for the
// exchange rate. Everything below it stays disabled while it is off.
void TfrmFinancijskoIspis::IzgradiValutu() {
    QWidget* s = Stranica(QStringLiteral("Valuta plaćanja"));
    auto* grupa = new QGroupBox(Opis.naslovValute, s);
    auto* l = new QGridLayout(grupa);
    cbIspisiValutu = new QCheckBox(QStringLiteral("Ispiši karticu u valuti plaćanja"), grupa);
    cbIspisiValutu->setObjectName(QStringLiteral("cbIspisiValutu"));
    lblIzborValute = new QLabel(QStringLiteral("Valuta:"), grupa);
    lblIzborValute->setObjectName(QStringLiteral("lblIzborValute"));
    Valuta = {PoljeIzbora(grupa, QStringLiteral("leValutaOznaka")),
              Par(grupa, QStringLiteral("leValutaNaziv"))};
    cbIspisTecaja = new QCheckBox(QStringLiteral("Ispiši iznos u kunama i tečaj"), grupa);
    cbIspisTecaja->setObjectName(QStringLiteral("cbIspisTecaja"));
    l->addWidget(cbIspisiValutu, 0, 0, 1, 3);
    l->addWidget(lblIzborValute, 1, 0);
    l->addWidget(Valuta.edit, 1, 1);
    l->addWidget(Valuta.par, 1, 2);
    l->addWidget(cbIspisTecaja, 2, 0, 1, 3);
    s->layout()->addWidget(grupa);
    On(cbIspisiValutu, &QCheckBox::toggled, this, [this] { cbIspisiValutuClick(); });
    // The name follows the text with every change. While the code is incomplete drugi() is empty
    // and so is the name, which Provjeri relies on when it checks the currency.
    Na(Valuta.edit, &QComboBox::editTextChanged, this,
       [this](const QString&) { Valuta.par->setText(Valuta.drugi()); });
    // Puts the dependent controls into the state for an unticked box. All of them must exist by
    // now, since the handler reaches every one.
    cbIspisiValutuClick();
}

// Two conditions on the balance, debit and credit, each made of a check box, a comparison operator
// and a whole amount. The helper receives the member pointers by reference and fills them in.
void TfrmFinancijskoIspis::IzgradiStanje(QWidget* p) {
    auto* grupa = new QGroupBox(QStringLiteral("Stanje:"), p);
    auto* l = new QGridLayout(grupa);
    auto red = [&](int i, const QString& natpis, const QString& ime, QCheckBox*& cb, QComboBox*& op,
                   QLineEdit*& e) {
        cb = new QCheckBox(natpis, grupa);
        cb->setObjectName(QStringLiteral("cb") + ime);
        op = new QComboBox(grupa);
        op->setObjectName(QStringLiteral("cb") + ime + QStringLiteral("Operator"));
        op->addItems({"<", ">", "=", "<=", ">=", "<>"});
        e = new QLineEdit(QStringLiteral("0"), grupa);
        e->setObjectName(QStringLiteral("edt") + ime);
        e->setAlignment(Qt::AlignRight);
        // Whole amounts only: digits and the minus sign.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), e));
        // The operator and the amount are released when their box is ticked, in cbDugovniClick and
        // cbPotrazniClick.
        op->setEnabled(false);
        e->setEnabled(false);
        l->addWidget(cb, i, 0);
        l->addWidget(op, i, 1);
        l->addWidget(e, i, 2);
    };
    red(0, QStringLiteral("Dugovni"), QStringLiteral("Dugovni"), cbDugovni, cbDugovniOperator, edtDugovni);
    red(1, QStringLiteral("Potražni"), QStringLiteral("Potrazni"), cbPotrazni, cbPotrazniOperator,
        edtPotrazni);
    // The signals are connected after both rows are filled, so the preselected first operator does
    // not call a handler during construction.
    On(cbDugovni, &QCheckBox::toggled, this, [this] { cbDugovniClick(); });
    On(cbPotrazni, &QCheckBox::toggled, this, [this] { cbPotrazniClick(); });
    On(cbDugovniOperator, &QComboBox::currentIndexChanged, this, [this] { cbDugovniOperatorChange(); });
    On(cbPotrazniOperator, &QComboBox::currentIndexChanged, this, [this] { cbPotrazniOperatorChange(); });
    p->layout()->addWidget(grupa);
}

// Creates the controls that exist as data in the description: one group of radio buttons and any
// number of check boxes, some with a date. They are kept in maps under their object names, which
// is how Provjeri reads them, so each name may occur once per form.
void TfrmFinancijskoIspis::IzgradiOpcije() {
    if (!Opis.oznake.isEmpty()) {
        QWidget* s = Stranica(QStringLiteral("&Osnovno"));
        auto* g = new QGroupBox(Opis.naslovOznaka, s);
        auto* l = new QHBoxLayout(g);
        for (const auto& [ime, natpis] : Opis.oznake) {
            auto* rb = new QRadioButton(natpis, g);
            rb->setObjectName(ime);
            // The map is empty for the first button alone, so the first mark of the description is
            // preselected. The shared parent box makes the buttons exclude each other.
            rb->setChecked(oznake.isEmpty());
            l->addWidget(rb);
            oznake.insert(ime, rb);
        }
        s->layout()->addWidget(g);
    }
    // Options with the same page and the same group title share one box, even if other options
    // stand between them in the description. The reference to the map entry lets the first of them
    // create the box for the rest.
    QMap<QPair<QString, QString>, QWidget*> grupe;
    for (const Opcija& o : Opis.opcije) {
        QWidget* s = Stranica(o.stranica);
        QWidget*& g = grupe[{o.stranica, o.grupa}];
        if (!g) {
            // Options without a group title go into a plain widget without frame or margins, so
            // they line up with the boxes around them.
            if (o.grupa.isEmpty())
                g = new QWidget(s);
            else
                g = new QGroupBox(o.grupa, s);
            auto* gl = new QGridLayout(g);
            if (o.grupa.isEmpty())
                gl->setContentsMargins(0, 0, 0, 0);
            s->layout()->addWidget(g);
        }
        auto* l = static_cast<QGridLayout*>(g->layout());
        auto* cb = new QCheckBox(o.natpis, g);
        cb->setObjectName(o.ime);
        cb->setChecked(o.zadano);
        // Each option takes a row of its own, so the row count is the next free row; a date field
        // joins its check box in the same row.
        const int red = l->rowCount();
        l->addWidget(cb, red, 0);
        opcije.insert(o.ime, cb);
        if (!o.datum.isEmpty()) {
            auto* d = new framework::TKWDateEdit(g);
            d->setObjectName(o.datum);
            l->addWidget(d, red, 1);
            datumi.insert(o.datum, d);
        }
    }
}

// Sets both dates for a shortcut button. DatumiGumba gets the posting period loaded by FormShow,
// so this works on real values after the window was shown. For 'D' pressed on 14 May 2024 the
// from-date is replaced by 1 January 2024, while the to-date stays as DatumiGumba gave it.
void TfrmFinancijskoIspis::PostaviRazdoblje(char gumb, const QDate& danas) {
    // The ledger's "D" and "J" run from the first day of the year; the rest are the shared
    // shortcuts of the report windows.
    auto [od, do_] = funkcije::DatumiGumba(gumb, danas, {knjizenjeOd_, knjizenjeDo_});
    if (gumb == 'D' || gumb == 'J')
        od = QDate(danas.year(), 1, 1);
    PostaviDatum(dtpOdDatuma, od);
    PostaviDatum(dtpDoDatuma, do_);
}

// Chooses the chart by the to-date. If the new chart is active from 1.1.2016, a period ending on
// 31.12.2015 gets the old one and a period ending on 1.1.2016 the new one, since the comparison is
// strict. Without an activation date or a valid to-date the new chart applies.
void TfrmFinancijskoIspis::PostaviKontniPlanPoDatumu() {
    if (!rbKontniPlanNovi || !dtpDoDatuma)
        return;
    const QDate d = Datum(dtpDoDatuma);
    const bool stari = noviKontniPlan_.isValid() && d.isValid() && d < noviKontniPlan_;
    QRadioButton* rb = stari ? rbKontniPlanStari : rbKontniPlanNovi;
    // This emits toggled, which reloads both account lists and drops the accounts chosen so far.
    // It happens just when the chart really changes.
    if (!rb->isChecked())
        rb->setChecked(true);
}

void TfrmFinancijskoIspis::dtpDoDatumaExit() {
    PostaviKontniPlanPoDatumu();
}

// Loads both account look-ups with the codes of the given chart. A book with its own chart passes
// through sqlKonta, where the argument has no effect.
void TfrmFinancijskoIspis::PodesiQueryOdDoKonta(bool kontoStari) {
    if (!rbSvaKonta)
        return;
    guard_ = true;
    OdKonta.napuni(veza(), sqlKonta(kontoStari, Opis.knjiga));
    DoKonta.napuni(veza(), sqlKonta(kontoStari, Opis.knjiga));
    // The reload emptied both bounds. With the range still selected Provjeri would refuse the
    // input for want of an account, so the choice goes back to all accounts.
    rbSvaKonta->setChecked(true);
    guard_ = false;
}

// Loads what the form needs from the database every time it is shown. The order matters: settings
// first, then the period worked out from them, then the account lists and the chart chosen by the
// to-date, and at the end the option dates, which also start from the to-date.
void TfrmFinancijskoIspis::FormShow() {
    TfrmInheritForm::FormShow();
    pcMain->setCurrentIndex(0);
    ado::TADOConnection& conn = veza();
    const knjizenje::PostavkeKnjizenja p =
        knjizenje::UcitajPostavke(conn, Opis.knjiga ? *Opis.knjiga : Financijsko());
    knjizenjeOd_ = p.KnjizenjeOdDatuma;
    knjizenjeDo_ = p.KnjizenjeDoDatuma;
    prikazOd_ = p.PrikazOdDatuma;
    prikazDo_ = p.PrikazDoDatuma;
    // The craftsmen's books and the non-profit ledger keep no display period of their own: their
    // reports open on the user's posting period and carry the opening balances from its start.
    if (Opis.knjiga == &Obrtnici() || Opis.knjiga == &Neprofitno()) {
        prikazOd_ = knjizenjeOd_;
        prikazDo_ = knjizenjeDo_;
    }
    // A missing value becomes an invalid date, which later code reads as "no change of chart" and
    // so keeps the new one.
    noviKontniPlan_ =
        conn.ExecuteScalar(
                QStringLiteral("SELECT DatumAktiviranjaNovogKontnogPlana FROM PostavkeOpce LIMIT 1"))
            .toDate();
    const QDate danas = QDate::currentDate();
    if (dtpOdDatuma) {
        // The display period wins; without it the range runs from 1 January of this year to today.
        const QDate od = prikazOd_.isValid() ? prikazOd_ : QDate(danas.year(), 1, 1);
        QDate do_ = prikazDo_.isValid() ? prikazDo_ : danas;
        // A period still running ends today. With 1.1.2024 to 31.12.2024 the to-date shown on
        // 14.5.2024 is 14.5.2024, while on 3.2.2025 it remains 31.12.2024, because today then lies
        // outside the period.
        if (danas >= od && danas < do_)
            do_ = danas;
        // Some forms start from the beginning of the year in which the to-date falls, whatever the
        // display period says.
        PostaviDatum(dtpOdDatuma, Opis.odPocetkaGodine ? QDate(do_.year(), 1, 1) : od);
        PostaviDatum(dtpDoDatuma, do_);
    }
    if (rbSvaKonta) {
        guard_ = true;
        OdKonta.napuni(conn, sqlKonta(false, Opis.knjiga));
        DoKonta.napuni(conn, sqlKonta(false, Opis.knjiga));
        guard_ = false;
    }
    if (rbKontniPlanNovi) {
        if (noviKontniPlan_.isValid())
            rbKontniPlanNovi->setText(QStringLiteral("Novi kontni plan (od ") +
                                      noviKontniPlan_.toString(QStringLiteral("d.M.yyyy.")) +
                                      QStringLiteral(")"));
        // Must follow both the dates and the account lists. The lists were just filled with new
        // codes, and a switch to the old chart here reloads them; filled afterwards, they would
        // hold new codes beside a checked old chart.
        PostaviKontniPlanPoDatumu();
    }
    if (rbProjektSvi)
        Projekt.napuni(conn,
                       QStringLiteral("SELECT ID, Oznaka, Naziv FROM FinancijskoProjekti ORDER BY Oznaka"));
    // The name comes before the code here, so the user searches by name, and tekst() returns the
    // name. In the range below it is the other way round, because there the bounds are codes.
    if (rbMjestaTroskaSvi)
        MjestoTroska.napuni(conn, QStringLiteral("SELECT ID, Naziv, Oznaka FROM MjestaTroska WHERE "
                                                 "RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Naziv"));
    if (rbSvaMjestaTroska)
        for (Izbor* x : {&OdMjestaTroska, &DoMjestaTroska})
            x->napuni(conn,
                      QStringLiteral("SELECT ID, Oznaka, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = "
                                     "CAST(:ro AS uuid) AND Oznaka IS NOT NULL ORDER BY Oznaka"));
    if (RadioButton1)
        Fond.napuni(conn, QStringLiteral("SELECT ID, Oznaka, Naziv FROM NeprofitnoFondovi ORDER BY Oznaka"));
    // Offers just the books whose kind is KPI or TEM; the kind is the third column and is
    // available through drugi().
    if (rbKnjigaSve)
        KnjigaKPI.napuni(conn, QStringLiteral("SELECT k.ID, k.Naziv, o.Naziv FROM PorezneKnjige k JOIN "
                                              "OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID WHERE "
                                              "o.Naziv IN ('KPI', 'TEM') ORDER BY k.Naziv"));
    if (rbPoslovniPartnerSvi)
        PoslovniPartner.napuni(
            conn, QStringLiteral("SELECT ID, Naziv1, Mjesto FROM PoslovniPartneri ORDER BY Naziv1"));
    if (rbSviDokumenti)
        Dokument.napuni(conn, NaKnjigu(QStringLiteral("SELECT ID, Naziv, KratkiNaziv FROM "
                                                      "FinancijskoDokumentiKnjizenja ORDER BY Naziv"),
                                       Opis.knjiga ? *Opis.knjiga : Financijsko()));
    if (cbIspisiValutu)
        Valuta.napuni(conn,
                      QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeValute WHERE Oznaka IS NOT "
                                     "NULL ORDER BY Oznaka"));
    // Fills the date of an option when it is still empty, so a date entered earlier survives when
    // the window is shown again. With a to-date of 30.6.2024 a negative godinaPrije gives
    // 30.6.2024, 0 gives 1.1.2024 and 1 gives 1.1.2023. Options without a date find no field in
    // the map and are skipped.
    for (const Opcija& o : Opis.opcije) {
        framework::TKWDateEdit* d = datumi.value(o.datum);
        if (!d || Datum(d).isValid() || !dtpDoDatuma)
            continue;
        const QDate doDatuma = Datum(dtpDoDatuma);
        PostaviDatum(d, o.godinaPrije < 0 || !doDatuma.isValid()
                            ? doDatuma
                            : QDate(doDatuma.year() - o.godinaPrije, 1, 1));
    }
    // From here on the change handlers treat a changed text as the user's.
    guard_ = false;
    if (dtpOdDatuma)
        dtpOdDatuma->setFocus();
}

// Reports a refused entry and always returns false, so a check can end with `return Stop(...)`. It
// climbs from the control through its parents until it meets a widget that is a tab page.
bool TfrmFinancijskoIspis::Stop(QWidget* kontrola, const QString& poruka) {
    for (QWidget* w = kontrola; w; w = w->parentWidget())
        if (const int i = pcMain->indexOf(w); i >= 0) {
            // The page has to be in front before the focus is set, or the cursor would go to a
            // control on a hidden tab.
            pcMain->setCurrentIndex(i);
            break;
        }
    framework::ShowMessage(poruka);
    // Set after the message is closed, since the message window takes the focus while it is open.
    kontrola->setFocus();
    return false;
}

// Builds the filters from scratch out of the controls that exist on the form. The checks run in a
// fixed order and the first failure ends the method, so after a false result `f` may be filled in
// part and must not be used. With bezPerioda the dates, the currency check and the domestic
// currency are left out.
bool TfrmFinancijskoIspis::Provjeri(Filteri& f, bool bezPerioda) {
    ado::TADOConnection& conn = veza();
    f = Filteri();
    f.Knjiga_ = Opis.knjiga;
    f.RadnaOrganizacijaID = TrenutnaRadnaOrganizacija();
    f.StariKontniPlan = rbKontniPlanStari && rbKontniPlanStari->isChecked();
    f.DatumNovogKontnogPlana = noviKontniPlan_;
    f.PrikazOdDatuma = prikazOd_;
    if (dtpOdDatuma && !bezPerioda) {
        pcMain->setCurrentIndex(0);
        const bool valjani = shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma) &&
                             Datum(dtpOdDatuma).isValid() && Datum(dtpDoDatuma).isValid();
        // On these forms the window ends the attempt without adding its own message about the
        // period.
        if (!valjani && Opis.periodBezPoruke)
            return false;
        // Equal dates are a valid period of one day. A from-date after the to-date is refused
        // unless the description allows reversed periods.
        if (!valjani || (Datum(dtpOdDatuma) > Datum(dtpDoDatuma) && !Opis.obrnutiPeriod))
            return Stop(dtpOdDatuma, QStringLiteral("Period nije ispravno upisan."));
        f.Od = Datum(dtpOdDatuma);
        f.Do = Datum(dtpDoDatuma);
        // The check of the period's currency can stop the report as well, and no further message
        // is added here. Forms with gBezProvjereValute skip it.
        if (!(Opis.grupe & gBezProvjereValute) &&
            !funkcije::RazdobljeUKunama(conn, QDateTime(f.Od, QTime(0, 0)), QDateTime(f.Do, QTime(0, 0))))
            return false;
        // The domestic currency is the one valid on the last day of the period, so a period across
        // a change of currency is labelled with the later one.
        f.DomacaValuta = funkcije::OznakaDomaceValute(conn, QDateTime(f.Do, QTime(0, 0)));
    }
    // The radio marks go into the same map as the check boxes, under their object names; a report
    // asks for both in the same way.
    for (auto it = oznake.begin(); it != oznake.end(); ++it)
        f.Opcije.insert(it.key(), it.value()->isChecked());
    for (const Opcija& o : Opis.opcije) {
        f.Opcije.insert(o.ime, opcije.value(o.ime)->isChecked());
        if (o.datum.isEmpty())
            continue;
        framework::TKWDateEdit* d = datumi.value(o.datum);
        // A date is checked just when its option is ticked. It is handed on in either case, so for
        // an unticked option it may be invalid and the report has to look at the option first.
        if (f.Opcije.value(o.ime) && (!shell::ProvjeriDatumKontrole(d) || !Datum(d).isValid()))
            return Stop(d, o.porukaDatuma);
        f.Datumi.insert(o.datum, Datum(d));
    }
    if (rbOdDo && rbOdDo->isChecked()) {
        // An empty ID means that the typed text is not a listed account, so a half-typed code is
        // refused as well as an empty field. The cursor goes to the from-account whichever bound
        // is missing.
        if (OdKonta.id().isEmpty() || DoKonta.id().isEmpty())
            return Stop(OdKonta.edit, QStringLiteral("Niste odabrali konto."));
        f.RasponKonta = true;
        // The bounds are passed on as codes with their names and not as IDs, since a range needs
        // values that can be compared.
        f.OdKonta = OdKonta.tekst();
        f.OdKontaNaziv = OdKonta.drugi();
        f.DoKonta = DoKonta.tekst();
        f.DoKontaNaziv = DoKonta.drugi();
    }
    if (rbKnjigaJedna && rbKnjigaJedna->isChecked()) {
        if (KnjigaKPI.id().isEmpty())
            return Stop(KnjigaKPI.edit, QStringLiteral("Niste odabrali Knjigu."));
        f.KnjigaKPIID = KnjigaKPI.id();
    }
    if (rbJedanFond && rbJedanFond->isChecked()) {
        if (Fond.id().isEmpty())
            return Stop(Fond.edit, QStringLiteral("Niste odabrali fond."));
        f.FondID = Fond.id();
        f.FondNaziv = Fond.drugi();
    }
    if (rbPoslovniPartnerJedan && rbPoslovniPartnerJedan->isChecked()) {
        if (PoslovniPartner.id().isEmpty())
            return Stop(PoslovniPartner.edit, QStringLiteral("Niste odabrali poslovnog partnera."));
        f.PartnerID = PoslovniPartner.id();
        f.PartnerNaziv = PoslovniPartner.tekst();
    }
    if (cbPrikazProfitnogCentraMjestaTroska)
        f.PrikazMjestaTroska = cbPrikazProfitnogCentraMjestaTroska->isChecked();
    // Order by cost centre counts only together with its display, even though the box itself is
    // ticked from the start.
    if (cbPoredakPoMjestuTroska)
        f.PoredakPoMjestuTroska = f.PrikazMjestaTroska && cbPoredakPoMjestuTroska->isChecked();
    // The choice of a centre is disabled while the display box is off; a disabled choice is
    // ignored instead of being checked.
    if (rbMjestaTroskaJedan && rbMjestaTroskaJedan->isChecked() && rbMjestaTroskaJedan->isEnabled()) {
        if (MjestoTroska.id().isEmpty())
            return Stop(MjestoTroska.edit, Opis.porukaMjesta);
        f.MjestoTroskaID = MjestoTroska.id();
        f.MjestoTroskaNaziv = MjestoTroska.tekst();
    }
    if (rbOdDoMjestaTroska && rbOdDoMjestaTroska->isChecked()) {
        if (OdMjestaTroska.id().isEmpty() || DoMjestaTroska.id().isEmpty())
            return Stop(OdMjestaTroska.edit, Opis.porukaMjesta);
        f.RasponMjestaTroska = true;
        f.OdMjestaTroska = OdMjestaTroska.tekst();
        f.DoMjestaTroska = DoMjestaTroska.tekst();
        f.OdMjestaTroskaNaziv = OdMjestaTroska.drugi();
        f.DoMjestaTroskaNaziv = DoMjestaTroska.drugi();
    }
    if (cbIspisiValutu && cbIspisiValutu->isChecked()) {
        // The name is required besides the ID, so a currency stored without a name is refused too.
        if (Valuta.id().isEmpty() || Valuta.par->text().isEmpty())
            return Stop(Valuta.edit, QStringLiteral("Niste odabrali valutu."));
        f.ValutaID = Valuta.id();
        f.ValutaOznaka = Valuta.tekst();
        f.ValutaNaziv = Valuta.drugi();
        f.IspisTecaja = cbIspisTecaja->isChecked();
    }
    if (rbProjektJedan && rbProjektJedan->isChecked()) {
        if (Projekt.id().isEmpty())
            return Stop(Projekt.edit, QStringLiteral("Niste odabrali projekt."));
        f.ProjektID = Projekt.id();
        f.ProjektOznaka = Projekt.tekst();
        f.ProjektNaziv = Projekt.drugi();
    }
    if (rbJedanDokument && rbJedanDokument->isChecked()) {
        if (Dokument.id().isEmpty())
            return Stop(Dokument.edit, Opis.porukaDokumenta);
        f.DokumentID = Dokument.id();
        f.DokumentNaziv = Dokument.tekst();
    }
    // Both conditions are handed on with their on-off state, ticked or not. The input mask lets
    // through an empty text and a lone minus, and toLongLong turns both into 0; "-250" arrives as
    // -250.
    if (cbDugovni) {
        f.Dugovni = {cbDugovni->isChecked(), cbDugovniOperator->currentText(),
                     edtDugovni->text().toLongLong()};
        f.Potrazni = {cbPotrazni->isChecked(), cbPotrazniOperator->currentText(),
                      edtPotrazni->text().toLongLong()};
    }
    return true;
}

// Switches the statement display silently. It works as a request for the next run, because
// PrikaziUpit switches it off again.
void TfrmFinancijskoIspis::Panel1Click() {
    prikaziSqlText = !prikaziSqlText;
}

void TfrmFinancijskoIspis::Panel1DblClick() {
    prikaziSqlText = !prikaziSqlText;
    framework::ShowMessage(prikaziSqlText ? QStringLiteral("Prikaz upita aktiviran.")
                                          : QStringLiteral("Prikaz upita deaktiviran."));
}

// The statement's text with the names of its bound values, for the one run asked for.
void TfrmFinancijskoIspis::PrikaziUpit(const QString& sql) {
    prikaziSqlText = false;
    // Forms switched by double click copy the text to the clipboard and merely announce it; the
    // others show the whole statement in the message.
    if (Opis.prikazUpita == OpisForme::PrikazUpita::DvostrukiKlik) {
        QGuiApplication::clipboard()->setText(sql);
        framework::ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
    } else
        framework::ShowMessage(QStringLiteral("Query:\r\n\r\n") + sql + QStringLiteral("\r\n\r\n"));
}

// Checks the input, creates a new report object for this run and hands it to Pokreni. A report
// gathers totals while it runs, so a fresh object keeps one run's sums out of the next.
void TfrmFinancijskoIspis::btnPrikaziClick() {
    Filteri f;
    if (!Provjeri(f))
        return;
    std::unique_ptr<Izvjestaj> izvjestaj = Opis.izvjestaj();
    // The statement is composed here for showing alone; the report still runs afterwards.
    if (prikaziSqlText)
        PrikaziUpit(izvjestaj->Sastavi(f).sql);
    // The button is locked during the run so that a second click cannot start another. Every way
    // out below has to restore both the cursor and the button, before a message is shown or the
    // exception goes on.
    btnPrikazi->setEnabled(false);
    framework::HourglassCursor();
    try {
        // An interrupted run gets a message when the form has one; otherwise it ends through the
        // normal path without a word.
        if (Pokreni(veza(), *izvjestaj, f, this) == Ishod::Prekinut && !Opis.porukaPrekida.isEmpty()) {
            framework::NormalCursor();
            btnPrikazi->setEnabled(true);
            framework::ErrorBox(Opis.porukaPrekida);
            return;
        }
    } catch (const std::exception& e) {
        framework::NormalCursor();
        btnPrikazi->setEnabled(true);
        // Without a message of its own the form leaves the error to the guard around the click. An
        // EAbort goes the same way on forms with tihiPrekid, so a deliberate stop does not appear
        // as a report error.
        if (Opis.porukaGreske.isEmpty() || (Opis.tihiPrekid && dynamic_cast<const ado::EAbort*>(&e)))
            throw;
        framework::ErrorBox(Opis.porukaGreske + QStringLiteral("\r\n\r\n") + QString::fromUtf8(e.what()));
        return;
    } catch (...) {
        // Exceptions not derived from std::exception carry no text to show, so the window is
        // restored and they are passed on unchanged.
        framework::NormalCursor();
        btnPrikazi->setEnabled(true);
        throw;
    }
    framework::NormalCursor();
    btnPrikazi->setEnabled(true);
}

// ---- the handlers of the control groups

void TfrmFinancijskoIspis::rbSvaMjestaTroskaClick() {
    if (guard_)
        return;
    // Clearing the from-field calls its change handler, which ends right after updating the name
    // while guard_ is set and so leaves the upper bound to the next line.
    guard_ = true;
    OdMjestaTroska.ocisti();
    DoMjestaTroska.ocisti();
    rbSvaMjestaTroska->setChecked(true);
    guard_ = false;
}

void TfrmFinancijskoIspis::rbOdDoMjestaTroskaClick() {
    if (!guard_)
        OdMjestaTroska.edit->setFocus();
}

// A from cost centre proposes itself as the upper bound (found by its name).
void TfrmFinancijskoIspis::leOdOznakeMjestaTroskaChange() {
    OdMjestaTroska.par->setText(OdMjestaTroska.drugi());
    if (guard_)
        return;
    guard_ = true;
    if (!OdMjestaTroska.prazan()) {
        // The upper bound is searched by the name of the lower one in the third-column role, then
        // chosen by its code through postavi. If nothing matches it keeps its value, yet the range
        // is selected either way.
        const int i =
            DoMjestaTroska.edit->findData(OdMjestaTroska.drugi(), Qt::UserRole + 1, Qt::MatchExactly);
        if (i >= 0)
            DoMjestaTroska.postavi(DoMjestaTroska.edit->itemText(i));
        rbOdDoMjestaTroska->setChecked(true);
    } else
        DoMjestaTroska.ocisti();
    guard_ = false;
}

void TfrmFinancijskoIspis::leDoOznakeMjestaTroskaChange() {
    DoMjestaTroska.par->setText(DoMjestaTroska.drugi());
    // The old value is put back instead of false, because this handler also runs inside
    // leOdOznakeMjestaTroskaChange, which must still be guarded when it continues.
    const bool bio = guard_;
    guard_ = true;
    if (!DoMjestaTroska.prazan())
        rbOdDoMjestaTroska->setChecked(true);
    guard_ = bio;
}

void TfrmFinancijskoIspis::rbSvaKontaClick() {
    if (guard_)
        return;
    guard_ = true;
    OdKonta.ocisti();
    DoKonta.ocisti();
    rbSvaKonta->setChecked(true);
    guard_ = false;
}

void TfrmFinancijskoIspis::rbOdDoClick() {
    if (!guard_)
        OdKonta.edit->setFocus();
}

// While a code is being typed, the name shows just when the text matches a listed account. At that
// moment the to-account takes the same code and the range is selected: if "1000" is listed and
// "100" is not, the first three digits change nothing. Emptying the from-account empties the
// to-account too, but leaves the radio buttons alone.
void TfrmFinancijskoIspis::leOdKontaChange() {
    OdKonta.par->setText(OdKonta.drugi());
    if (guard_)
        return;
    guard_ = true;
    if (!OdKonta.prazan()) {
        if (DoKonta.postavi(OdKonta.tekst()))
            rbOdDo->setChecked(true);
    } else
        DoKonta.ocisti();
    guard_ = false;
}

// Does not stop on guard_, so the range is also selected when the to-account is filled in by
// leOdKontaChange. A user who changes just this field keeps the from-account as it is.
void TfrmFinancijskoIspis::leDoKontaChange() {
    DoKonta.par->setText(DoKonta.drugi());
    // Restored at the end, since in the nested call the outer handler still relies on guard_ being
    // set.
    const bool bio = guard_;
    guard_ = true;
    if (!DoKonta.prazan())
        rbOdDo->setChecked(true);
    guard_ = bio;
}

void TfrmFinancijskoIspis::rbKontniPlanNoviClick() {
    PodesiQueryOdDoKonta(false);
}

void TfrmFinancijskoIspis::rbKontniPlanStariClick() {
    PodesiQueryOdDoKonta(true);
}

void TfrmFinancijskoIspis::rbProjektSviClick() {
    if (guard_)
        return;
    guard_ = true;
    Projekt.ocisti();
    rbProjektSvi->setChecked(true);
    guard_ = false;
}

void TfrmFinancijskoIspis::rbProjektJedanClick() {
    if (!guard_)
        Projekt.edit->setFocus();
}

void TfrmFinancijskoIspis::leProjektOznakaChange() {
    // The name is updated before the guard is tested, so it is also emptied when rbProjektSviClick
    // clears the code.
    Projekt.par->setText(Projekt.drugi());
    if (guard_ || Projekt.prazan())
        return;
    guard_ = true;
    rbProjektJedan->setChecked(true);
    guard_ = false;
}

void TfrmFinancijskoIspis::rbMjestaTroskaSviClick() {
    // The cost-centre card's "Sva" (and every non-profit one) leaves the chosen centre in its
    // look-up: one click on the one-centre choice takes it again.
    if ((Opis.grupe & gJednoMjesto) || Opis.knjiga == &Neprofitno())
        return;
    // Reached by the forms that do clear the centre.
    guard_ = true;
    MjestoTroska.ocisti();
    guard_ = false;
}

void TfrmFinancijskoIspis::rbMjestaTroskaJedanClick() {
    MjestoTroska.edit->setFocus();
}

// Typing or picking a centre selects the single-centre choice; clearing done under guard_ does
// not.
void TfrmFinancijskoIspis::leMjestoTroskaChange() {
    if (!guard_ && !MjestoTroska.prazan())
        rbMjestaTroskaJedan->setChecked(true);
}

// Goes back to all partners and drops the chosen one, so returning to the single choice starts
// with an empty field.
void TfrmFinancijskoIspis::rbPoslovniPartnerSviClick() {
    guard_ = true;
    PoslovniPartner.ocisti();
    rbPoslovniPartnerSvi->setChecked(true);
    guard_ = false;
}

void TfrmFinancijskoIspis::rbPoslovniPartnerJedanClick() {
    PoslovniPartner.edit->setFocus();
}

void TfrmFinancijskoIspis::lePoslovniPartnerChange() {
    if (!guard_ && !PoslovniPartner.prazan())
        rbPoslovniPartnerJedan->setChecked(true);
}

void TfrmFinancijskoIspis::rbSviDokumentiClick() {
    guard_ = true;
    Dokument.ocisti();
    rbSviDokumenti->setChecked(true);
    guard_ = false;
}

void TfrmFinancijskoIspis::rbJedanDokumentClick() {
    Dokument.edit->setFocus();
}

void TfrmFinancijskoIspis::leDokumentiChange() {
    if (!guard_ && !Dokument.prazan())
        rbJedanDokument->setChecked(true);
}

// Runs on every change of the box and once from IzgradiValutu. Switching it off also forgets the
// currency and the rate option, so nothing hidden reaches a later report.
void TfrmFinancijskoIspis::cbIspisiValutuClick() {
    const bool on = cbIspisiValutu->isChecked();
    if (!on) {
        Valuta.ocisti();
        cbIspisTecaja->setChecked(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cbIspisTecaja, Valuta.edit, Valuta.par, lblIzborValute})
        w->setEnabled(on);
    // The focus comes last, because a disabled field cannot take it.
    if (on)
        Valuta.edit->setFocus();
}

// Each change of the display box, on as well as off, returns the choice to all centres and clears
// the look-up. An earlier centre therefore cannot come back unnoticed when the display is switched
// on again.
void TfrmFinancijskoIspis::cbPrikazProfitnogCentraMjestaTroskaClick() {
    const bool on = cbPrikazProfitnogCentraMjestaTroska->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{rbMjestaTroskaSvi, rbMjestaTroskaJedan,
                                                      MjestoTroska.edit, cbPoredakPoMjestuTroska})
        w->setEnabled(on);
    rbMjestaTroskaSvi->setChecked(true);
    guard_ = true;
    MjestoTroska.ocisti();
    guard_ = false;
}

// The letter is the key by which PostaviRazdoblje and DatumiGumba tell the shortcuts apart.
// Today's date is read at the click, so a window left open past midnight uses the new day.
void TfrmFinancijskoIspis::btnDatumDanasnjiClick() {
    PostaviRazdoblje('D', QDate::currentDate());
}

void TfrmFinancijskoIspis::btnDatumJucerasnjiClick() {
    PostaviRazdoblje('J', QDate::currentDate());
}

void TfrmFinancijskoIspis::btnDatumGodinaKnjizenjaClick() {
    PostaviRazdoblje('G', QDate::currentDate());
}

void TfrmFinancijskoIspis::btnDatumGodinaTekucaClick() {
    PostaviRazdoblje('T', QDate::currentDate());
}

void TfrmFinancijskoIspis::btnDatumProslaGodinaClick() {
    PostaviRazdoblje('P', QDate::currentDate());
}

void TfrmFinancijskoIspis::btnDatumProsliMjesecClick() {
    PostaviRazdoblje('M', QDate::currentDate());
}

// Releases the operator and amount of the debit condition and moves on to the amount. Switching
// off leaves both values in place, and Provjeri hands them on marked as inactive.
void TfrmFinancijskoIspis::cbDugovniClick() {
    const bool on = cbDugovni->isChecked();
    cbDugovniOperator->setEnabled(on);
    edtDugovni->setEnabled(on);
    if (on)
        edtDugovni->setFocus();
}

void TfrmFinancijskoIspis::cbPotrazniClick() {
    const bool on = cbPotrazni->isChecked();
    cbPotrazniOperator->setEnabled(on);
    edtPotrazni->setEnabled(on);
    if (on)
        edtPotrazni->setFocus();
}

// After choosing an operator the user goes on with the amount. The test keeps the focus where it
// is when the operator changes while its condition is off.
void TfrmFinancijskoIspis::cbDugovniOperatorChange() {
    if (cbDugovniOperator->isEnabled())
        edtDugovni->setFocus();
}

void TfrmFinancijskoIspis::cbPotrazniOperatorChange() {
    if (cbPotrazniOperator->isEnabled())
        edtPotrazni->setFocus();
}

// Derives the form of another book from that of the general ledger. The report factory, options
// and messages are copied unchanged; class, title, book and groups are replaced. The address of
// `knjiga` is stored, so the book has to outlive the description and the forms made from it.
OpisForme OpisZaKnjigu(const OpisForme& opcaForma, const QString& klasa, const QString& naziv,
                       const Knjiga& knjiga) {
    OpisForme o = opcaForma;
    o.klasa = klasa;
    // The title starts with the module's name followed by " - ", exactly the prefix that the
    // constructor looks for and then does not add again.
    o.naslov = QString::fromLatin1(knjiga.modul) + QStringLiteral(" - ") + naziv;
    // The derived forms have no choice of chart, project or payment currency. Their controls are
    // not built, so Provjeri leaves those filters at their defaults, and the accounts come from
    // the book's own chart.
    o.grupe &= ~(gKontniPlan | gProjekt | gValuta);
    o.knjiga = &knjiga;
    return o;
}

} // namespace ledger::izvjestaji
