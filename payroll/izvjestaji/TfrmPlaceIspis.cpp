/*
 * Lets the clerk pick a payroll run, or a year, plus filters and options, and opens a payslip,
 * recapitulation, control list or company card in the report viewer. The base dialog owns the
 * grid, the unit and employee choices and the button row; a derived constructor points osnovno_ at
 * a page if it has tabs, calls dodajGumbe() and then adds its own options. FormShow fills the grid
 * with signals blocked and then loads the employees itself, while later moves in the grid arrive
 * through obracunPromijenjen(). A derived btnPrikaziClick checks the choices, copies the widgets
 * into a conditions struct, lets a report function build the HTML lines and writes them between
 * RepBegin and RepEnd. Skip is the shared flag that marks a change of a list made by code, so that
 * it does not tick the "one" radio button.
 */
#include "payroll/izvjestaji/TfrmPlaceIspis.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "payroll/izvjestaji/KarticaPoduzeca.h"
#include "payroll/izvjestaji/Rekapitulacije.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::izvjestaji {

namespace {

// Today as dd.MM.yyyy text. The date fields are plain line edits, so this is also the form in
// which FormShow presets them.
QString Danas() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// An amount as the clerk types it into the unpaid-wage list: as the list shows it ("1200.50") or
// as the program writes amounts ("1.200,50", "1200,5").
double UpisaniIznos(QString t) {
    // A comma decides how dots are read. "1.200,50" has one, so the dot goes as a thousands
    // separator and the comma becomes the decimal point, giving 1200.5. "1200.50" has none, so its
    // dot stays the decimal point.
    t = t.trimmed();
    if (t.contains(','))
        t.remove('.').replace(',', '.');
    // Text that is not a number gives 0, without a message.
    return t.toDouble();
}

// Appends to the report that is open, so it belongs after RepBegin and before Zavrsi.
void Napisi(const QStringList& h) {
    for (const QString& red : h)
        framework::izvjestaj::RepWrite(red);
}

// The viewer of a payroll report prints without the page header and with one blank as footer.
framework::izvjestaj::TfrmIzvjestaj* Zavrsi(QWidget* dijalog, const QString& email = {}) {
    // RepEnd may return no viewer, hence the test before the header, footer and address are set.
    // Callers that use the result need the same test.
    framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(dijalog, false);
    if (v) {
        v->FHeader.clear();
        v->FFooter = QStringLiteral(" ");
        // A blank address leaves the viewer's default recipient as it was.
        if (!email.trimmed().isEmpty())
            v->FDefaultEmail = email.trimmed();
    }
    return v;
}

} // namespace

// Builds just the run grid. The remaining groups and the buttons wait for dodajGumbe(), which the
// derived constructor calls once it has decided where they go; e is kept for that call and is used
// here for the selection mode alone.
TfrmPlaceIspisDijalog::TfrmPlaceIspisDijalog(QWidget* owner, const QString& modul, const QString& naslov,
                                             const QString& ro, Elementi e)
    : TfrmInheritForm(owner), FModul(modul), RadnaOrganizacijaID(ro), naslov_(naslov), e_(e) {
    SetCaption(naslov);
    // The module "Plaće" reads the income kind "Plaća"; a different module name falls to "Drugi
    // dohodak". The ID found here limits the runs listed in FormShow.
    const QString vrsta =
        modul == QStringLiteral("Plaće") ? QStringLiteral("Plaća") : QStringLiteral("Drugi dohodak");
    FVrstaDohotkaID =
        Veza()
            .ExecuteScalar("SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = " + rtl::QuotedStr(vrsta) +
                           " LIMIT 1")
            .toString();
    glavni_ = new QVBoxLayout(this);
    // The parent grupa() uses when none is given. Dialogs with tabs replace it with their first
    // page before they call dodajGumbe().
    osnovno_ = this;
    auto* g = new QGroupBox(QStringLiteral("Obračun:"), this);
    auto* l = new QVBoxLayout(g);
    // The column order is shared by these headings, the constants such as cID and cJOPPD, and the
    // row lists built in FormShow. Move a column in one place and the others must follow.
    grdObracun = new QTableWidget(0, cBrojStupaca, g);
    grdObracun->setObjectName(QStringLiteral("grdObracun"));
    grdObracun->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("Godina"), QStringLiteral("Mjesec"), QStringLiteral("Broj"),
         QStringLiteral("JOPPD"), QStringLiteral("Datum"), QStringLiteral("Isplata")});
    // The ID is hidden but must stay in the grid: TekuciObracun() and OdabraniObracuni() read the
    // key of a run from this cell.
    grdObracun->setColumnHidden(cID, true);
    grdObracun->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdObracun->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection allows several runs with Ctrl or Shift. The dialogs that print a single
    // run or year get single selection, so the current row is their whole choice.
    grdObracun->setSelectionMode(e.viseObracuna ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
    grdObracun->verticalHeader()->hide();
    l->addWidget(grdObracun);
    glavni_->addWidget(g);
    // The signal also comes when the cursor moves sideways within a row, so the employee list may
    // be reloaded for the same run.
    framework::On(grdObracun, &QTableWidget::currentCellChanged, this, [this] { obracunPromijenjen(); });
}

// Makes a titled group and puts it at the end of its parent. Without a parent it goes to osnovno_,
// so the same call lands on the dialog or on a tab page, depending on what the constructor has set
// by then.
QGroupBox* TfrmPlaceIspisDijalog::grupa(const QString& naslov, QWidget* roditelj) {
    QWidget* r = roditelj ? roditelj : osnovno_;
    auto* g = new QGroupBox(naslov, r);
    // kvacica(), radio() and the direct addRow calls cast the group's layout to QFormLayout
    // without a check, so a group passed to them must have this layout.
    g->setLayout(new QFormLayout);
    // The dialog's own layout is glavni_; a page is reached through the layout it was given. A
    // parent without a layout still owns the group, but nothing positions it.
    if (r == this)
        glavni_->addWidget(g);
    else if (r->layout())
        r->layout()->addWidget(g);
    return g;
}

// ime becomes the object name of the box and natpis its visible text. The group must come from
// grupa(), because of the cast to its form layout.
QCheckBox* TfrmPlaceIspisDijalog::kvacica(QGroupBox* g, const QString& ime, const QString& natpis,
                                          bool oznaceno) {
    auto* c = new QCheckBox(natpis, g);
    c->setObjectName(ime);
    c->setChecked(oznaceno);
    static_cast<QFormLayout*>(g->layout())->addRow(c);
    return c;
}

// Qt makes radio buttons with the same parent exclude each other, so putting them into one group
// box is what ties them together; no QButtonGroup is needed.
QRadioButton* TfrmPlaceIspisDijalog::radio(QGroupBox* g, const QString& ime, const QString& natpis) {
    auto* r = new QRadioButton(natpis, g);
    r->setObjectName(ime);
    static_cast<QFormLayout*>(g->layout())->addRow(r);
    return r;
}

// Builds an "all or one of the list" choice and returns its three widgets. With povezi false
// nothing is connected, and the caller has to keep the radio buttons and the list in step itself.
TfrmPlaceIspisDijalog::Izbor TfrmPlaceIspisDijalog::grupaIzbora(const QString& naslov, const QString& imeSve,
                                                                const QString& natpisSve,
                                                                const QString& imeJedna,
                                                                const QString& imePopisa, bool povezi) {
    QGroupBox* g = grupa(naslov);
    // The "one" button has no text of its own, as the list placed under it shows what is chosen.
    Izbor i{radio(g, imeSve, natpisSve), radio(g, imeJedna, QString()), new QComboBox(g)};
    i.sve->setChecked(true);
    i.popis->setObjectName(imePopisa);
    static_cast<QFormLayout*>(g->layout())->addRow(i.popis);
    if (!povezi)
        return i;
    // The lambda copies i, which holds just pointers, so it stays usable after this method
    // returns. Picking an entry ticks the "one" button; the index test ignores the change to -1
    // when the list is cleared.
    framework::On(i.popis, &QComboBox::currentIndexChanged, this, [this, i] {
        if (!Skip && i.popis->currentIndex() >= 0)
            i.jedna->setChecked(true);
    });
    // clicked comes from the user and not from setChecked(), so code that ticks "all" must clear
    // the list itself. Skip is raised around the clearing because setCurrentIndex(-1) emits
    // currentIndexChanged.
    framework::On(i.sve, &QRadioButton::clicked, this, [this, i] {
        Skip = true;
        i.popis->setCurrentIndex(-1);
        Skip = false;
    });
    framework::On(i.jedna, &QRadioButton::clicked, this, [i] { i.popis->setFocus(); });
    return i;
}

// An employee grid for use in dialogs: the key sits in hidden column 0, and the rows are left for
// the caller to fill.
QTableWidget* MrezaDjelatnika(QWidget* roditelj) {
    auto* g = new QTableWidget(0, 3, roditelj);
    g->setObjectName(QStringLiteral("grdDjelatnici"));
    g->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("Prezime i ime"), QStringLiteral("Oznaka")});
    g->setColumnHidden(0, true);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a plain click toggles a row and keeps the others selected, so no Ctrl is needed
    // to pick several employees.
    g->setSelectionMode(QAbstractItemView::MultiSelection);
    g->verticalHeader()->hide();
    return g;
}

// Adds the groups that e_ asks for, then the button row. Call it after osnovno_ is set and before
// code that uses rbDjelatniciSvi, lePrezime or the unit widgets. Where a group is left out its
// widgets do not exist, which is why Jedinica(), Djelatnik(), FormShow and UcitajDjelatnike() test
// the pointers.
void TfrmPlaceIspisDijalog::dodajGumbe() {
    if (e_.jedinica) {
        QGroupBox* j = grupa(QStringLiteral("Organizacijska jedinica:"));
        rbOrganizacijskeJediniceSve =
            radio(j, QStringLiteral("rbOrganizacijskeJediniceSve"), QStringLiteral("Sve"));
        rbOrganizacijskeJediniceSve->setChecked(true);
        rbOrganizacijskeJediniceJedna = radio(j, QStringLiteral("rbOrganizacijskeJediniceJedna"), QString());
        leOrganizacijskaJedinica = new QComboBox(j);
        leOrganizacijskaJedinica->setObjectName(QStringLiteral("leOrganizacijskaJedinica"));
        static_cast<QFormLayout*>(j->layout())->addRow(leOrganizacijskaJedinica);
        // Goes through a method of its own and not the simple lambda used for employees, because a
        // changed unit also reloads the employee list.
        framework::On(leOrganizacijskaJedinica, &QComboBox::currentIndexChanged, this,
                      [this] { leOrganizacijskaJedinicaChange(); });
        framework::On(rbOrganizacijskeJediniceSve, &QRadioButton::clicked, this,
                      [this] { rbOrganizacijskeJediniceSveClick(); });
        framework::On(rbOrganizacijskeJediniceJedna, &QRadioButton::clicked, this,
                      [this] { rbOrganizacijskeJediniceJednaClick(); });
    }
    if (e_.djelatnik) {
        QGroupBox* d = grupa(QStringLiteral("Djelatnik:"));
        rbDjelatniciSvi = radio(d, QStringLiteral("rbDjelatniciSvi"), QStringLiteral("Svi"));
        rbDjelatniciSvi->setChecked(true);
        rbDjelatniciJedan = radio(d, QStringLiteral("rbDjelatniciJedan"), QString());
        lePrezime = new QComboBox(d);
        lePrezime->setObjectName(QStringLiteral("lePrezime"));
        static_cast<QFormLayout*>(d->layout())->addRow(lePrezime);
        // Reacts to a pick and not to clearing: an index of -1 leaves the radio buttons alone.
        // UcitajDjelatnike() blocks this signal while it refills the list.
        framework::On(lePrezime, &QComboBox::currentIndexChanged, this, [this] {
            if (!Skip && lePrezime->currentIndex() >= 0)
                rbDjelatniciJedan->setChecked(true);
        });
        framework::On(rbDjelatniciSvi, &QRadioButton::clicked, this, [this] { rbDjelatniciSviClick(); });
        framework::On(rbDjelatniciJedan, &QRadioButton::clicked, this, [this] { rbDjelatniciJedanClick(); });
    }
    if (e_.datumIspisa) {
        QGroupBox* m = grupa(QStringLiteral("Datum:"));
        cbIspisDatum = kvacica(m, QStringLiteral("cbIspisDatum"),
                               QStringLiteral("Ispis datuma sastavljanja izvješća:"), false);
        dtpDatumIspisa = new QLineEdit(m);
        dtpDatumIspisa->setObjectName(QStringLiteral("dtpDatumIspisa"));
        static_cast<QFormLayout*>(m->layout())->addRow(dtpDatumIspisa);
    }
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The panel is a plain QWidget without a click signal, so its mouse events are caught in
    // eventFilter().
    Panel1->installEventFilter(this);
    auto* gumbi = new QHBoxLayout(Panel1);
    auto* btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    auto* btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    // The buttons go into the dialog's own layout and not into osnovno_, so in the tabbed dialogs
    // they stay visible whichever page is open.
    glavni_->addWidget(Panel1);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmPlaceIspisDijalog::leOrganizacijskaJedinicaChange() {
    // Skip guards the ticking alone. The reload below runs for a clearing made by code too.
    if (!Skip && leOrganizacijskaJedinica->currentIndex() >= 0)
        rbOrganizacijskeJediniceJedna->setChecked(true);
    // The employee query does not filter by unit. What the reload changes is the pick: the list
    // comes back with no employee chosen.
    UcitajDjelatnike();
}

// Clears the list so that no unit stays visible beside "Sve". The change still reaches
// leOrganizacijskaJedinicaChange(), where Skip stops it from ticking the "one" button again.
void TfrmPlaceIspisDijalog::rbOrganizacijskeJediniceSveClick() {
    Skip = true;
    leOrganizacijskaJedinica->setCurrentIndex(-1);
    Skip = false;
}

void TfrmPlaceIspisDijalog::rbOrganizacijskeJediniceJednaClick() {
    leOrganizacijskaJedinica->setFocus();
}

// The employee list is emptied of its pick under Skip, so Djelatnik() returns an empty key and the
// reports cover the run's employees together.
void TfrmPlaceIspisDijalog::rbDjelatniciSviClick() {
    Skip = true;
    lePrezime->setCurrentIndex(-1);
    Skip = false;
}

void TfrmPlaceIspisDijalog::rbDjelatniciJedanClick() {
    lePrezime->setFocus();
}

bool TfrmPlaceIspisDijalog::eventFilter(QObject* o, QEvent* e) {
    // prikazNaKlik_ chooses which mouse event counts. In Klik mode a double click toggles once, as
    // Qt delivers the second press as MouseButtonDblClick. Returning true consumes the event;
    // everything else goes on to the base filter.
    if (o == Panel1 && prikazNaKlik_ != PrikazNaKlik::Nema &&
        e->type() ==
            (prikazNaKlik_ == PrikazNaKlik::Klik ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick)) {
        Panel1Click();
        return true;
    }
    return TfrmInheritForm::eventFilter(o, e);
}

// Flips the flag that btnPrikaziClick hands to PrikazUpita. It acts on the next print and shows
// nothing of a report already made.
void TfrmPlaceIspisDijalog::Panel1Click() {
    prikaziSqlText = !prikaziSqlText;
    framework::ShowMessage(prikaziSqlText ? QStringLiteral("Prikaz upita aktiviran.")
                                          : QStringLiteral("Prikaz upita deaktiviran."));
}

// Fills the dialog in a fixed order: runs, units, then employees, which depend on the current run.
// The signals of the grid and the unit list are blocked during the filling, so the employees are
// loaded once and by an explicit call.
void TfrmPlaceIspisDijalog::FormShow() {
    TfrmInheritForm::FormShow();
    framework::HourglassCursor();
    SetCaption(FModul + " - " + naslov_);
    // Dialogs without the print date group have no such field.
    if (dtpDatumIspisa)
        dtpDatumIspisa->setText(Danas());
    // Newest payment first; a run not yet paid has no payment date and comes after the paid ones.
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    // The dates are read as values and turned into text below; the mark is coalesced so that a
    // missing JOPPD mark becomes an empty string, which grdObracunCellClick() tests for.
    q.SQL.SetText("SELECT ID::text AS ID, GodinaObracuna, MjesecObracuna, BrojObracunaUMjesecu, "
                  "coalesce(OznakaObrascaJOPPD, '') AS OznakaObrascaJOPPD, DatumObracuna, DatumIsplate FROM "
                  "PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
                  Kljuc(RadnaOrganizacijaID) + " AND VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
                  " ORDER BY DatumIsplate DESC NULLS LAST, BrojObracunaUMjesecu DESC");
    q.Open();
    QList<QStringList> redovi;
    for (; !q.Eof(); q.Next())
        redovi << QStringList{q.FieldByName("ID").AsString(),
                              q.FieldByName("GodinaObracuna").AsString(),
                              q.FieldByName("MjesecObracuna").AsString(),
                              q.FieldByName("BrojObracunaUMjesecu").AsString(),
                              q.FieldByName("OznakaObrascaJOPPD").AsString(),
                              DatumTekst(q.FieldByName("DatumObracuna").AsDateTime()),
                              DatumTekst(q.FieldByName("DatumIsplate").AsDateTime())};
    // The first row, the one with the newest payment, becomes the current run.
    PopuniObracune(redovi, true);
    if (leOrganizacijskaJedinica) {
        // Qt selects entry 0 when the first item is added to an empty combo box. Unblocked, that
        // would tick the single unit and reload the employees while the list is still being
        // filled.
        const QSignalBlocker b(leOrganizacijskaJedinica);
        ado::TADOQuery j;
        j.SetConnection(&Veza());
        j.SQL.SetText(
            "SELECT ID::text AS ID, Naziv FROM OrganizacijskeJedinice WHERE RadnaOrganizacijaID = " +
            Kljuc(RadnaOrganizacijaID) + " ORDER BY Naziv");
        j.Open();
        leOrganizacijskaJedinica->clear();
        for (; !j.Eof(); j.Next())
            leOrganizacijskaJedinica->addItem(j.FieldByName("Naziv").AsString(),
                                              j.FieldByName("ID").AsString());
        // Undoes the automatic selection of the first unit, so the dialog opens with "Sve" and an
        // empty list.
        leOrganizacijskaJedinica->setCurrentIndex(-1);
    }
    // Needed because PopuniObracune() set the current row with the grid's signals blocked, so
    // obracunPromijenjen() has not run.
    UcitajDjelatnike();
    // The normal cursor comes back before the message, so the clerk does not answer it under an
    // hourglass.
    framework::NormalCursor();
    if (grdObracun->rowCount() == 0)
        framework::ShowMessage("Ne postoje evidentirane isplate [" + FModul + "] za izvješće.");
    grdObracun->setFocus();
    Skip = false;
}

// Replaces the rows without emitting the grid's signals. A caller that needs the employees of the
// new current run has to load them afterwards, as FormShow does.
void TfrmPlaceIspisDijalog::PopuniObracune(const QList<QStringList>& redovi, bool prviTekuci) {
    const QSignalBlocker b(grdObracun);
    grdObracun->clearSelection();
    grdObracun->setRowCount(0);
    for (const QStringList& v : redovi) {
        const int r = grdObracun->rowCount();
        grdObracun->insertRow(r);
        // (A dialog listing something else than runs has fewer columns.)
        for (int c = 0; c < v.size() && c < grdObracun->columnCount(); ++c)
            grdObracun->setItem(r, c, new QTableWidgetItem(v[c]));
    }
    // The cursor is put on cGodina because cID is hidden. With prviTekuci false, or with no rows,
    // this step is left out.
    if (prviTekuci && grdObracun->rowCount() > 0)
        grdObracun->setCurrentCell(0, cGodina);
}

// The key of the row under the cursor, which need not be selected. Empty when there is no current
// row or its first cell has no item.
QString TfrmPlaceIspisDijalog::TekuciObracun() const {
    const int r = grdObracun->currentRow();
    return r >= 0 && grdObracun->item(r, cID) ? grdObracun->item(r, cID)->text() : QString();
}

// The domestic currency's code on the run's calculation date, with a space in front so it can be
// appended to an amount: the code "EUR" comes back as " EUR". Without a current run or a code the
// result is empty, so no stray space appears.
QString TfrmPlaceIspisDijalog::ValutaTekucegObracuna() const {
    const QString t = TekuciObracun();
    if (t.isEmpty())
        return {};
    const QDateTime datum =
        Veza()
            .ExecuteScalar("SELECT DatumObracuna FROM PlacaObracunParametri WHERE ID = " + Kljuc(t))
            .toDateTime();
    const QString oznaka = funkcije::OznakaDomaceValute(Veza(), datum);
    return oznaka.isEmpty() ? QString() : " " + oznaka;
}

// The runs to print. With two or more selected rows these are their keys; otherwise it is the
// current run, and the list is empty if there is none.
QStringList TfrmPlaceIspisDijalog::OdabraniObracuni() const {
    QStringList l;
    const QModelIndexList redovi = grdObracun->selectionModel()->selectedRows();
    if (redovi.size() > 1) {
        QList<int> brojevi;
        for (const QModelIndex& i : redovi)
            brojevi << i.row();
        // Qt does not promise selected rows in grid order. After Ctrl clicks on row 4 and then row
        // 1 the sorted numbers are 1, 4, so the runs are passed on as the grid shows them, newest
        // payment first.
        std::sort(brojevi.begin(), brojevi.end());
        for (int r : brojevi)
            l << grdObracun->item(r, cID)->text();
        return l;
    }
    // One selected row or none: the cursor decides. This is also what remains after
    // grdObracunCellClick() has deselected everything.
    if (const QString t = TekuciObracun(); !t.isEmpty())
        l << t;
    return l;
}

// An empty result means no limit by unit. It is also empty when "one" is ticked with nothing
// picked, so the print methods test that case first and stop; otherwise it would count as a
// request for all units.
QString TfrmPlaceIspisDijalog::Jedinica() const {
    return rbOrganizacijskeJediniceJedna && rbOrganizacijskeJediniceJedna->isChecked() &&
                   leOrganizacijskaJedinica->currentIndex() >= 0
               ? leOrganizacijskaJedinica->currentData().toString()
               : QString();
}

// Follows the rule of Jedinica(): empty stands for no single employee, and a ticked "one" without
// a pick must be caught by the caller.
QString TfrmPlaceIspisDijalog::Djelatnik() const {
    return rbDjelatniciJedan && rbDjelatniciJedan->isChecked() && lePrezime->currentIndex() >= 0
               ? lePrezime->currentData().toString()
               : QString();
}

// Loads the employees who have a header record in the current run. DISTINCT keeps an employee with
// several records to one entry, and the key travels as item data because two people can share a
// name.
void TfrmPlaceIspisDijalog::UcitajDjelatnike() {
    if (!lePrezime)
        return;
    // As with the units, the first addItem would otherwise select an entry and tick the "one"
    // button.
    const QSignalBlocker b(lePrezime);
    lePrezime->clear();
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText(
        "SELECT DISTINCT D.ID::text AS ID, D.Prezime, D.Ime, D.OznakaRadnika FROM PlacaZaglavlja Z JOIN "
        "KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE Z.ObracunID = " +
        Kljuc(TekuciObracun()) + " ORDER BY D.Prezime, D.Ime");
    q.Open();
    for (; !q.Eof(); q.Next())
        lePrezime->addItem(q.FieldByName("Prezime").AsString() + ", " + q.FieldByName("Ime").AsString(),
                           q.FieldByName("ID").AsString());
    lePrezime->setCurrentIndex(-1);
}

// Writes a finished report in one go. koraka goes to RepBegin as its step count; the HTML is
// complete before this call, so a failure while building it leaves no report begun.
void TfrmPlaceIspisDijalog::Prikazi(const QStringList& html, int koraka) {
    framework::izvjestaj::RepBegin(koraka, false);
    Napisi(html);
    Zavrsi(this);
}

// Tells whether the chosen runs may share one report. A single run passes without a query. For
// several, the earliest and latest payment dates go to RazdobljeUKunama(), so two runs paid in
// December and January are judged by that span. Callers stop without a message of their own on
// false.
bool TfrmPlaceIspisDijalog::JednaValuta(const QStringList& obracuni) const {
    if (obracuni.size() <= 1)
        return true;
    ado::TADOQuery d;
    d.SetConnection(&Veza());
    // min and max skip NULL, so a run not yet paid does not affect the span. An aggregate without
    // GROUP BY returns exactly one row, hence no Eof test before the fields are read.
    d.SQL.SetText("SELECT min(DatumIsplate) AS Od, max(DatumIsplate) AS Do FROM PlacaObracunParametri "
                  "WHERE ID IN " +
                  PopisObracuna(obracuni));
    d.Open();
    return funkcije::RazdobljeUKunama(Veza(), d.FieldByName("Od").AsDateTime(),
                                      d.FieldByName("Do").AsDateTime());
}

// After the reload no employee is picked, so the choice goes back to "Svi"; leaving "one" ticked
// would make the print methods return without printing. setChecked() does not emit clicked, so
// handlers attached to a click do not run here.
void TfrmPlaceIspisDijalog::obracunPromijenjen() {
    UcitajDjelatnike();
    if (rbDjelatniciSvi)
        rbDjelatniciSvi->setChecked(true);
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisPlatniListici::TfrmPlaceIspisPlatniListici(QWidget* owner, const QString& modul,
                                                         const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Obrazac IP1 / NP1"), ro,
                            {true, true, true, false}) {
    setObjectName(QStringLiteral("frmPlaceIspisPlatniListici"));
    // The SQL display is toggled by a double click on the button panel in this dialog, so a stray
    // single click does nothing.
    prikazNaKlik_ = PrikazNaKlik::DvostrukiKlik;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    glavni_->addWidget(PageControl1);
    auto* osnovno = new QWidget;
    osnovno->setLayout(new QVBoxLayout);
    PageControl1->addTab(osnovno, QStringLiteral("&Osnovno"));
    // Must come before dodajGumbe(): from here on groups without a parent of their own land on
    // this page.
    osnovno_ = osnovno;
    auto* neisplata = new QWidget;
    neisplata->setObjectName(QStringLiteral("tsNeisplataPlace"));
    neisplata->setLayout(new QVBoxLayout);
    PageControl1->addTab(neisplata, QStringLiteral("&Neisplata plaće"));
    auto* dodatno = new QWidget;
    dodatno->setLayout(new QVBoxLayout);
    PageControl1->addTab(dodatno, QStringLiteral("Dodatno"));
    dodajGumbe();
    // dodajGumbe() does not return the employee group, so it is reached through a radio button,
    // whose parent it is. The box belongs there because it is valid for one employee.
    QGroupBox* djelatnik = static_cast<QGroupBox*>(rbDjelatniciSvi->parent());
    cbNeisplataPlace = kvacica(djelatnik, QStringLiteral("cbNeisplataPlace"),
                               QStringLiteral("Neisplata plaće (samo za pojedinog djelatnika)"), false);
    // A second handler on this click; the one from dodajGumbe(), which clears the employee list,
    // stays attached.
    framework::On(rbDjelatniciSvi, &QRadioButton::clicked, this,
                  [this] { cbNeisplataPlace->setChecked(false); });
    // Another employee's list is built anew when the page is entered.
    framework::On(lePrezime, &QComboBox::currentIndexChanged, this, [this] {
        // The rows in the grid belong to the previous employee. They are dropped at once, so they
        // cannot be printed under another name.
        if (cbNeisplataPlace->isChecked())
            ZatvoriNeisplatu();
    });
    // Each dialog of the session its own work table.
    static int dijalogaNeisplate = 0;
    ++dijalogaNeisplate;
    // The first dialog gets _TempNeisplata, the second _TempNeisplata2. The counter is static and
    // is not lowered on closing, so a name is not given out twice while the program runs.
    nazivTempTablice = QStringLiteral("_TempNeisplata") +
                       (dijalogaNeisplate == 1 ? QString() : QString::number(dijalogaNeisplate));
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    cbIspisOznake =
        kvacica(m, QStringLiteral("cbIspisOznake"), QStringLiteral("Ispis oznake djelatnika"), false);
    cbIspisZvanja =
        kvacica(m, QStringLiteral("cbIspisZvanja"), QStringLiteral("Ispis zvanja djelatnika"), true);
    cbIspisOIB = kvacica(m, QStringLiteral("cbIspisOIB"), QStringLiteral("Ispis OIB/JMBG djelatnika"), true);
    cbBanka = kvacica(m, QStringLiteral("cbBanka"), QStringLiteral("Ispis banke i tekućeg računa"), true);
    cbIspisDetaljiKredita = kvacica(m, QStringLiteral("cbIspisDetaljiKredita"),
                                    QStringLiteral("Ispis detalja o kreditima"), true);
    cbIspisDatumaUrucenja = kvacica(m, QStringLiteral("cbIspisDatumaUrucenja"),
                                    QStringLiteral("Ispis datuma uručenja izvješća djelatniku:"), true);
    dtpDatumUrucenja = new QLineEdit(m);
    dtpDatumUrucenja->setObjectName(QStringLiteral("dtpDatumUrucenja"));
    static_cast<QFormLayout*>(m->layout())->addRow(dtpDatumUrucenja);
    // Kept as a member because FormShow hides the whole group outside the module "Plaće".
    gbNoviIP1 = grupa(QStringLiteral("Novi IP1/NP1"));
    gbNoviIP1->setObjectName(QStringLiteral("gbNoviIP1"));
    cbIspisiNoviIP1NP1 = kvacica(gbNoviIP1, QStringLiteral("cbIspisiNoviIP1NP1"),
                                 QStringLiteral("Ispiši novi Obrazac IP1 / NP1"), false);
    cbIspisiOpcePodatke = kvacica(gbNoviIP1, QStringLiteral("cbIspisiOpcePodatke"),
                                  QStringLiteral("Ispiši opće podatke"), false);
    cbIspisiRazraduOsobnogOdbitka = kvacica(gbNoviIP1, QStringLiteral("cbIspisiRazraduOsobnogOdbitka"),
                                            QStringLiteral("Ispiši razradu osobnog odbitka"), false);

    // This group and the next two name their page, since osnovno_ still points to the first one.
    gbNeisplataTekst = grupa(QStringLiteral("Popratni tekst uz neisplatu plaće:"), neisplata);
    MemoNeisplataTekst = new QPlainTextEdit(QStringLiteral("Plaća nije isplaćena."), gbNeisplataTekst);
    MemoNeisplataTekst->setObjectName(QStringLiteral("MemoNeisplataTekst"));
    static_cast<QFormLayout*>(gbNeisplataTekst->layout())->addRow(MemoNeisplataTekst);
    QGroupBox* izdavanje = grupa(QStringLiteral("Mjesto i datum izdavanja:"), neisplata);
    edtMjestoIzdavanja = new QLineEdit(izdavanje);
    edtMjestoIzdavanja->setObjectName(QStringLiteral("edtMjestoIzdavanja"));
    dtpDatumIzdavanja = new QLineEdit(izdavanje);
    dtpDatumIzdavanja->setObjectName(QStringLiteral("dtpDatumIzdavanja"));
    static_cast<QFormLayout*>(izdavanje->layout())->addRow(QStringLiteral("Mjesto:"), edtMjestoIzdavanja);
    static_cast<QFormLayout*>(izdavanje->layout())->addRow(QStringLiteral("Datum:"), dtpDatumIzdavanja);
    QGroupBox* obveze =
        grupa(QStringLiteral("Označite neisplaćene doprinose, poreze, kredite i obustave:"), neisplata);
    // Six visible columns; a few values of an item have no column and ride along in the tick cell,
    // see PodesiGridNeisplata().
    grdNeisplata = new QTableWidget(0, 6, obveze);
    grdNeisplata->setObjectName(QStringLiteral("grdNeisplata"));
    grdNeisplata->setHorizontalHeaderLabels({QStringLiteral("Označi"), QStringLiteral("Naziv"),
                                             QStringLiteral("Iznos"), QStringLiteral("Račun primatelja"),
                                             QStringLiteral("Model"), QStringLiteral("Poziv na broj")});
    for (int c = 0; c < 6; ++c)
        grdNeisplata->setColumnWidth(c, std::array{60, 250, 80, 200, 50, 200}[static_cast<size_t>(c)]);
    // The name takes the width the grid has beyond the other columns, so the long names of the
    // contributions read on one line.
    grdNeisplata->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    static_cast<QFormLayout*>(obveze->layout())->addRow(grdNeisplata);
    // The list is built when the page is opened and not when the box is ticked, because the
    // employee and the run may still change before that.
    framework::On(PageControl1, &QTabWidget::currentChanged, this, [this, neisplata] {
        if (PageControl1->currentWidget() == neisplata)
            tsNeisplataPlaceEnter();
    });

    QGroupBox* poredak = grupa(QStringLiteral("Poredak:"), dodatno);
    // The position in this list is the value passed as the sort order: surname 0, first name 1,
    // mark 2, organisational unit 3. Reordering the buttons changes what ProcitajListice()
    // receives.
    rbPoredak = {
        radio(poredak, QStringLiteral("rbSortPrezime"), QStringLiteral("Prezime, ime")),
        radio(poredak, QStringLiteral("rbSortIme"), QStringLiteral("Ime, prezime")),
        radio(poredak, QStringLiteral("rbSortOznaka"), QStringLiteral("Oznaka")),
        radio(poredak, QStringLiteral("rbSortOrgJedinica"), QStringLiteral("Organizacijska jedinica"))};
    rbPoredak.first()->setChecked(true);
    QGroupBox* ime = grupa(QStringLiteral("Način ispisa imena i prezimena:"), dodatno);
    // These two sit in a group of their own, so the way a name is printed is chosen apart from the
    // sort order.
    rbImePrezime = radio(ime, QStringLiteral("rbImePrezime"), QStringLiteral("Ime Prezime"));
    rbPrezimeIme = radio(ime, QStringLiteral("rbPrezimeIme"), QStringLiteral("Prezime, ime"));
    rbImePrezime->setChecked(true);
}

void TfrmPlaceIspisPlatniListici::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    // A dialog shown again starts on the basic page. Opening the unpaid-wage page is what fills
    // its grid, so the clerk has to enter it anew.
    PageControl1->setCurrentIndex(0);
    dtpDatumUrucenja->setText(Danas());
    dtpDatumIzdavanja->setText(Danas());
    // The organisation's town is a proposal for the place of issue; the field can be edited before
    // printing.
    edtMjestoIzdavanja->setText(
        Veza()
            .ExecuteScalar("SELECT Mjesto FROM RadneOrganizacije WHERE ID = " + Kljuc(RadnaOrganizacijaID))
            .toString());
    // The new form exists for wages alone. Unticking comes with the hiding because btnPrikaziClick
    // reads the box whether or not it is visible, and would otherwise print the new form in
    // another module.
    if (FModul != QStringLiteral("Plaće")) {
        cbIspisiNoviIP1NP1->setChecked(false);
        gbNoviIP1->hide();
    }
}

void TfrmPlaceIspisPlatniListici::obracunPromijenjen() {
    TfrmPlaceIspisDijalog::obracunPromijenjen();
    // The base has ticked "Svi" by setChecked(), which does not emit clicked, so the handler that
    // clears this box has not run and it is cleared here.
    if (cbNeisplataPlace)
        cbNeisplataPlace->setChecked(false);
    ZatvoriNeisplatu();
}

void TfrmPlaceIspisPlatniListici::FormClose(framework::TCloseAction& action) {
    TfrmPlaceIspisDijalog::FormClose(action);
    // caNone means the closing was refused. The dialog stays open, so its work table must stay
    // too.
    if (action == framework::caNone)
        return;
    // The table is removed in the database before the object that knows its name is released. If
    // the dialog is used again, tsNeisplataPlaceEnter() makes a new object.
    if (qTempNeisplata)
        qTempNeisplata->ObrisiTablicu();
    qTempNeisplata.reset();
}

// Closes the data and empties the grid but keeps the qTempNeisplata object, which the next entry
// to the page fills again. Calling it with nothing open does no harm, as both pointers are tested.
void TfrmPlaceIspisPlatniListici::ZatvoriNeisplatu() {
    if (qTempNeisplata)
        qTempNeisplata->Zatvori();
    if (grdNeisplata)
        grdNeisplata->setRowCount(0);
}

// Rebuilds the list on entering the page, so ticks and typed amounts from an earlier visit are
// lost once the clerk leaves it and comes back.
void TfrmPlaceIspisPlatniListici::tsNeisplataPlaceEnter() {
    const QString djelatnik = Djelatnik();
    ZatvoriNeisplatu();
    gbNeisplataTekst->setTitle(QStringLiteral("Popratni tekst uz neisplatu plaće:"));
    // The list is about one employee in the current run. With "Svi" or an unticked box the page
    // stays empty under its plain title.
    if (djelatnik.isEmpty() || !cbNeisplataPlace->isChecked())
        return;
    // Made on the first real need, so a dialog that prints ordinary payslips does not create it.
    if (!qTempNeisplata)
        qTempNeisplata = std::make_unique<TempNeisplata>(Veza(), nazivTempTablice);
    // On failure the grid stays empty and the title carries no name.
    if (!qTempNeisplata->PopuniqTempNeisplata(djelatnik, TekuciObracun(), FModul == QStringLiteral("Plaće")))
        return;
    PodesiGridNeisplata();
    // The name in brackets shows whose obligations the grid lists, as the employee is chosen on
    // another page.
    gbNeisplataTekst->setTitle("Popratni tekst uz neisplatu plaće [" +
                               Veza()
                                   .ExecuteScalar("SELECT coalesce(Ime, '') || ' ' || coalesce(Prezime, '') "
                                                  "FROM KadrovskaDjelatnici WHERE ID = " +
                                                  Kljuc(djelatnik))
                                   .toString() +
                               "]:");
}

// Shows the work table's items in the grid. Neisplata() reads the same cells and roles back, so a
// field added here must be added there as well.
void TfrmPlaceIspisPlatniListici::PodesiGridNeisplata() {
    grdNeisplata->setRowCount(0);
    if (!qTempNeisplata || !qTempNeisplata->Otvoren())
        return;
    for (const StavkaNeisplate& s : qTempNeisplata->Stavke()) {
        const int r = grdNeisplata->rowCount();
        grdNeisplata->insertRow(r);
        auto* oznaka = new QTableWidgetItem;
        // Without the editable flag the cell can be ticked but not typed into. The text cells keep
        // Qt's default flags and stay editable.
        oznaka->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        oznaka->setCheckState(s.Oznaci ? Qt::Checked : Qt::Unchecked);
        // Placa, the recipient's name and the ID are not shown but are needed when the rows are
        // read back. They hang on the tick cell under UserRole, +1 and +2.
        oznaka->setData(Qt::UserRole, s.Placa);
        oznaka->setData(Qt::UserRole + 1, s.VirmanPrimateljNaziv1Red);
        oznaka->setData(Qt::UserRole + 2, s.ID);
        grdNeisplata->setItem(r, 0, oznaka);
        grdNeisplata->setItem(r, 1, new QTableWidgetItem(s.Naziv));
        auto* iznos = new QTableWidgetItem(shell::FormatirajIznos(s.Iznos, 2));
        iznos->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdNeisplata->setItem(r, 2, iznos);
        grdNeisplata->setItem(r, 3, new QTableWidgetItem(s.VirmanBrojRacunaPrimatelja));
        grdNeisplata->setItem(r, 4, new QTableWidgetItem(s.VirmanModel));
        grdNeisplata->setItem(r, 5, new QTableWidgetItem(s.VirmanPozivNaBroj));
    }
}

// Turns the grid back into items, so what the clerk typed counts and not what the work table
// holds. Unticked rows are returned too, with Oznaci false; removing them is left to the caller.
QList<StavkaNeisplate> TfrmPlaceIspisPlatniListici::Neisplata() const {
    QList<StavkaNeisplate> l;
    for (int r = 0; r < grdNeisplata->rowCount(); ++r) {
        StavkaNeisplate s;
        s.Oznaci = grdNeisplata->item(r, 0)->checkState() == Qt::Checked;
        s.Placa = grdNeisplata->item(r, 0)->data(Qt::UserRole).toBool();
        s.VirmanPrimateljNaziv1Red = grdNeisplata->item(r, 0)->data(Qt::UserRole + 1).toString();
        s.ID = grdNeisplata->item(r, 0)->data(Qt::UserRole + 2).toString();
        s.Naziv = grdNeisplata->item(r, 1)->text();
        // The amount comes from the cell's text, so it has the two decimals shown in the grid or
        // whatever was typed over them.
        s.Iznos = UpisaniIznos(grdNeisplata->item(r, 2)->text());
        s.VirmanBrojRacunaPrimatelja = grdNeisplata->item(r, 3)->text();
        s.VirmanModel = grdNeisplata->item(r, 4)->text();
        s.VirmanPozivNaBroj = grdNeisplata->item(r, 5)->text();
        l << s;
    }
    return l;
}

// Checks the choices first, then trims the unpaid-wage list, reads the payslips and writes the
// report. The order matters: the grid must be trimmed and redrawn before the options take the
// obligations from it.
void TfrmPlaceIspisPlatniListici::btnPrikaziClick() {
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    if (rbDjelatniciJedan->isChecked() && lePrezime->currentIndex() < 0)
        return;
    // A ticked "one" without a pick has already returned above, so this message reaches the clerk
    // who left "Svi" on and ticked the unpaid wage.
    if (cbNeisplataPlace->isChecked() && lePrezime->currentIndex() < 0) {
        framework::ShowMessage(
            QStringLiteral("Ako ste označili neisplatu plaće, morate izabrati i djelatnika!"));
        PageControl1->setCurrentIndex(0);
        lePrezime->setFocus();
        return;
    }
    // A member and not a local, as it also marks the state of the dialog for this print. Both
    // conditions count: the box alone does not make it an unpaid-wage print.
    IspisNeisplate = rbDjelatniciJedan->isChecked() && cbNeisplataPlace->isChecked();
    if (IspisNeisplate && !NeisplataPripremljena()) {
        framework::ShowMessage(
            QStringLiteral("Ako ste označili neisplatu plaće, u sekciji Neisplata plaće označite "
                           "obveze koje uključujete u popis!"));
        PageControl1->setCurrentIndex(1);
        grdNeisplata->setFocus();
        return;
    }
    if (IspisNeisplate) {
        // The unticked obligations leave the work table; what stays is what the print lists.
        switch (qTempNeisplata->UkloniNeoznaceneStavkeIzqTempNeisplata(Neisplata(), tempNeisplataIznos)) {
        case TempNeisplata::Ishod::Uspjeh:
            break;
        // After a failed write nothing is printed, and the dialog stays open with its grid as it
        // was.
        case TempNeisplata::Ishod::NeuspjehUpisa:
            return;
        // A failed removal ends the dialog. Closing goes through FormClose, which drops the work
        // table unless the closing is refused.
        case TempNeisplata::Ishod::NeuspjehBrisanja:
            close();
            return;
        }
        // The work table now holds just the ticked items. The grid is redrawn from it, because
        // Neisplata() further down reads the grid for the obligations to print.
        PodesiGridNeisplata();
    }
    const QStringList obracuni = OdabraniObracuni();
    if (obracuni.isEmpty() || grdObracun->rowCount() == 0)
        return;
    // Payslips of one request carry one currency's code and rate.
    if (!JednaValuta(obracuni))
        return;
    UvjetiListica u;
    u.radnaOrganizacijaID = RadnaOrganizacijaID;
    u.vrstaDohotkaID = FVrstaDohotkaID;
    u.place = FModul == QStringLiteral("Plaće");
    u.obracuni = obracuni;
    u.tekuciObracun = TekuciObracun();
    u.jedinicaID = Jedinica();
    u.djelatnikID = Djelatnik();
    // The index of the ticked button is the sort order, as laid down where rbPoredak is filled.
    for (int i = 0; i < rbPoredak.size(); ++i)
        if (rbPoredak[i]->isChecked())
            u.poredak = i;
    u.poAopOznaci = cbIspisiNoviIP1NP1->isChecked();
    framework::HourglassCursor();
    QString upozorenja;
    // Lives to the end of the method, so the queries from here on, including those for the
    // currency, run while it exists.
    const PrikazUpita prikaz(prikaziSqlText);
    // When the unpaid-wage box is ticked a null pointer is passed, so no warnings are collected
    // and upozorenja stays empty.
    Lista = ProcitajListice(Veza(), u, cbNeisplataPlace->isChecked() ? nullptr : &upozorenja);
    framework::NormalCursor();
    if (Lista.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje isplate za tražene uvjete."));
        return;
    }
    // The address is taken for a single chosen employee. With several payslips in one report it
    // stays empty, so the viewer does not offer one person's address for everybody's slips.
    EMailZaSlanje = u.djelatnikID.isEmpty() ? QString() : Lista.first().t("EMailOsobni");
    OpcijeIspisa o;
    o.modul = FModul;
    o.ispisOznake = cbIspisOznake->isChecked();
    o.ispisZvanja = cbIspisZvanja->isChecked();
    o.ispisOIB = cbIspisOIB->isChecked();
    o.banka = cbBanka->isChecked();
    o.detaljiKredita = cbIspisDetaljiKredita->isChecked();
    o.ispisDatumaUrucenja = cbIspisDatumaUrucenja->isChecked();
    o.datumUrucenja = dtpDatumUrucenja->text();
    o.imePrezime = rbImePrezime->isChecked();
    o.opcePodaci = cbIspisiOpcePodatke->isChecked();
    o.razradaOdbitka = cbIspisiRazraduOsobnogOdbitka->isChecked();
    o.neisplata = IspisNeisplate;
    if (IspisNeisplate)
        o.obvezeNeisplate = Neisplata();
    o.tekstNeisplate = MemoNeisplataTekst->toPlainText();
    o.mjestoIzdavanja = edtMjestoIzdavanja->text();
    o.datumIzdavanja = dtpDatumIzdavanja->text();
    // The payment date of the first payslip sets the currency for the whole report. This holds
    // because JednaValuta() has stopped runs that may not share one.
    const QDateTime isplata = Lista.first().polja.value("datumisplate").toDateTime();
    o.oznakaValute = funkcije::OznakaDomaceValute(Veza(), isplata);
    o.drugaValuta = funkcije::IskazUDrugojValuti(Veza(), false, isplata);
    // The rate and the code of the second currency are asked for just when the payment date calls
    // for amounts in both.
    if (o.drugaValuta) {
        o.tecaj = funkcije::TecajValuteIskaza(Veza(), false, isplata);
        o.oznakaDrugeValute = funkcije::OznakaValuteIskaza(Veza(), false, isplata);
    }
    framework::izvjestaj::RepBegin(static_cast<int>(Lista.size()), false);
    // Warnings gathered while reading do not stop the print; the clerk sees them and the report
    // follows.
    if (!upozorenja.trimmed().isEmpty())
        framework::ShowMessage(upozorenja.trimmed());
    // The new form has two versions, NP1 for an unpaid wage and IP1 otherwise. The older one is a
    // single function that gets the difference through o.neisplata.
    if (cbIspisiNoviIP1NP1->isChecked())
        Napisi(IspisNeisplate ? IspisiObrazacNP1(Lista, o) : IspisiObrazacIP1(Lista, o));
    else
        Napisi(IspisiIzvjesce(Lista, o));
    Zavrsi(this, EMailZaSlanje);
    // The trimmed list served this print. It is closed and the first page shown, so a further
    // unpaid-wage print must enter the page again and get a full list.
    if (IspisNeisplate) {
        ZatvoriNeisplatu();
        PageControl1->setCurrentIndex(0);
        cbNeisplataPlace->setFocus();
        tempNeisplataIznos = 0;
    }
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisRekapitulacijaObracuna::TfrmPlaceIspisRekapitulacijaObracuna(QWidget* owner,
                                                                           const QString& modul,
                                                                           const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Rekapitulacija obračuna"), ro,
                            {true, true, false, true}) {
    setObjectName(QStringLiteral("frmPlaceIspisRekapitulacijaObracuna"));
    // Here a single click on the button panel toggles the SQL display.
    prikazNaKlik_ = PrikazNaKlik::Klik;
    // Hides the calculation date; the payment date stays visible beside the JOPPD mark by which
    // runs may be merged.
    grdObracun->setColumnHidden(5, true);
    auto* btnHelp = new QPushButton(QStringLiteral("?"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    glavni_->addWidget(btnHelp);
    framework::On(btnHelp, &QPushButton::clicked, this, [] {
        framework::ShowMessage(
            "SPAJANJE OBRAČUNA\n" + QString(78, '-') +
            "\nSpajanje obračuna možete obaviti samo za istu oznaku JOPPD obrasca.\n\nZa izbor više "
            "obračuna držite tipku [Ctrl] i kliknite na željene obračune.\n");
    });
    dodajGumbe();
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    cbOrgJedinica = kvacica(m, QStringLiteral("cbOrgJedinica"),
                            QStringLiteral("Razdvoji po organizacijskim jedinicama"), false);
    cbIspisRekapitulacijeVrsteDohotka = kvacica(m, QStringLiteral("cbIspisRekapitulacijeVrsteDohotka"),
                                                QStringLiteral("Ispis rekapitulacije vrste dohotka"), false);
    // Runs after the grid has updated its selection, so the handler sees the clicked row as
    // current and already selected.
    framework::On(grdObracun, &QTableWidget::cellClicked, this, [this] { grdObracunCellClick(); });
}

// Keeps merged runs to one JOPPD mark, that of the row just clicked. With marks A, A and B
// selected and the cursor on an A, the B row is deselected. If the current row has no mark, all
// rows are deselected and OdabraniObracuni() falls back to that run alone.
void TfrmPlaceIspisRekapitulacijaObracuna::grdObracunCellClick() {
    const QModelIndexList redovi = grdObracun->selectionModel()->selectedRows();
    if (redovi.size() <= 1)
        return;
    const int tekuci = grdObracun->currentRow();
    const QString oznaka = grdObracun->item(tekuci, cJOPPD)->text();
    for (const QModelIndex& i : redovi)
        if (oznaka.isEmpty() || grdObracun->item(i.row(), cJOPPD)->text() != oznaka)
            grdObracun->selectionModel()->select(i,
                                                 QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

void TfrmPlaceIspisRekapitulacijaObracuna::btnPrikaziClick() {
    if (grdObracun->rowCount() == 0)
        return;
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    // Splitting by unit and limiting to one unit exclude each other, so nothing is printed.
    if (cbOrgJedinica->isChecked() && rbOrganizacijskeJediniceJedna->isChecked())
        return;
    if (cbOrgJedinica->isChecked() && leOrganizacijskaJedinica->count() == 0) {
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane organizacijske jedinice."));
        return;
    }
    UvjetiRekapitulacije u;
    u.modul = FModul;
    u.radnaOrganizacijaID = RadnaOrganizacijaID;
    u.obracuni = OdabraniObracuni();
    if (u.obracuni.isEmpty())
        return;
    u.tekuciObracun = TekuciObracun();
    // Merged runs are summed in one currency only.
    if (!JednaValuta(u.obracuni))
        return;
    // An employee without a unit would have no section in a report split by units. Their names are
    // listed and the clerk decides whether to go on; a "No" leaves the dialog open.
    if (cbOrgJedinica->isChecked()) {
        const QStringList bez = DjelatniciBezJedinice(Veza(), u.obracuni, RadnaOrganizacijaID);
        if (!bez.isEmpty()) {
            QString t = QStringLiteral(
                "Za pregled po organizacijskim jedinicama svi djelatnici\nu obračunu moraju imati "
                "evidentiranu organizacijsku\njedinicu, što nije slučaj sa:\n\n");
            for (int i = 0; i < bez.size(); ++i)
                t += QString::number(i + 1) + ". " + bez[i] + "\n";
            t += QStringLiteral("\nŽelite nastaviti generiranje izvješća?");
            if (framework::AskYesNo(t, framework::MessageKind::Information) != QMessageBox::Yes)
                return;
        }
    }
    u.poJedinicama = cbOrgJedinica->isChecked();
    u.jedinicaID = Jedinica();
    // The name is taken from the list only when a unit limits the report, so it cannot disagree
    // with jedinicaID.
    u.nazivJedinice = u.jedinicaID.isEmpty() ? QString() : leOrganizacijskaJedinica->currentText();
    u.vrsteZarada = cbIspisRekapitulacijeVrsteDohotka->isChecked();
    u.ispisDatuma = cbIspisDatum->isChecked();
    u.datumIspisa = DatumPolja(dtpDatumIspisa);
    framework::HourglassCursor();
    const PrikazUpita prikaz(prikaziSqlText);
    // The report is built in full before RepBegin, so the hourglass covers the queries and the
    // viewer starts with finished lines.
    const QStringList h = IspisRekapitulacije(Veza(), u);
    framework::NormalCursor();
    framework::izvjestaj::RepBegin(5, false);
    Napisi(h);
    Zavrsi(this);
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisKontrolnaLista::TfrmPlaceIspisKontrolnaLista(QWidget* owner, const QString& modul,
                                                           const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Kontrolna lista"), ro, {false, true, true, true}) {
    setObjectName(QStringLiteral("frmPlaceIspisKontrolnaLista"));
    // This list covers one run, so the mark used for merging is of no use here.
    grdObracun->setColumnHidden(cJOPPD, true);
    dodajGumbe();
    QGroupBox* p = grupa(QStringLiteral("Poredak:"));
    // As in the payslip dialog, the position gives the sort order, here 0 to 2, with no sorting by
    // unit.
    rbPoredak = {radio(p, QStringLiteral("rbSortPrezime"), QStringLiteral("Prezime, ime")),
                 radio(p, QStringLiteral("rbSortIme"), QStringLiteral("Ime, prezime")),
                 radio(p, QStringLiteral("rbSortOznaka"), QStringLiteral("Oznaka"))};
    rbPoredak.first()->setChecked(true);
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    cbIspisOznake =
        kvacica(m, QStringLiteral("cbIspisOznake"), QStringLiteral("Ispis oznake djelatnika"), false);
    cbOrgJedinica = kvacica(m, QStringLiteral("cbOrgJedinica"),
                            QStringLiteral("Razdvoji po organizacijskim jedinicama"), false);
}

void TfrmPlaceIspisKontrolnaLista::btnPrikaziClick() {
    if (cbOrgJedinica->isChecked() && rbOrganizacijskeJediniceJedna->isChecked())
        return;
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    if (rbDjelatniciJedan->isChecked() && lePrezime->currentIndex() < 0)
        return;
    if (grdObracun->rowCount() == 0)
        return;
    UvjetiKontrolneListe u;
    u.modul = FModul;
    u.radnaOrganizacijaID = RadnaOrganizacijaID;
    // Single selection is set for this dialog, so the run under the cursor is taken directly,
    // without OdabraniObracuni() or a currency check.
    u.obracunID = TekuciObracun();
    u.jedinicaID = Jedinica();
    u.djelatnikID = Djelatnik();
    u.poJedinicama = cbOrgJedinica->isChecked();
    for (int i = 0; i < rbPoredak.size(); ++i)
        if (rbPoredak[i]->isChecked())
            u.poredak = i;
    u.ispisOznake = cbIspisOznake->isChecked();
    u.ispisDatuma = cbIspisDatum->isChecked();
    u.datumIspisa = DatumPolja(dtpDatumIspisa);
    // Filled by IspisKontrolneListe() and then used as the step count, so the lines must be built
    // before RepBegin.
    int redova = 0;
    const QStringList h = IspisKontrolneListe(Veza(), u, &redova);
    // No lines means that no payment fits the conditions; the viewer is not opened.
    if (h.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje isplate za tražene uvjete."));
        return;
    }
    framework::izvjestaj::RepBegin(redova, false);
    Napisi(h);
    Zavrsi(this);
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisRekapitulacijaPoduzeca::TfrmPlaceIspisRekapitulacijaPoduzeca(QWidget* owner,
                                                                           const QString& modul,
                                                                           const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Kartica poduzeća"), ro,
                            {false, true, true, false}) {
    setObjectName(QStringLiteral("frmPlaceIspisRekapitulacijaPoduzeca"));
    prikazNaKlik_ = PrikazNaKlik::DvostrukiKlik;
    auto* stranice = new QTabWidget(this);
    glavni_->addWidget(stranice);
    auto* osnovno = new QWidget;
    osnovno->setLayout(new QVBoxLayout);
    stranice->addTab(osnovno, QStringLiteral("&Osnovno"));
    osnovno_ = osnovno;
    dodajGumbe();
    // cbIspisiKarticeDjelatnikaClick() enables and disables this group as a whole, so it is
    // remembered here.
    gbDjelatnik = static_cast<QGroupBox*>(rbDjelatniciSvi->parent());
    QGroupBox* vrsta = grupa(QStringLiteral("Vrsta izvješća:"));
    rbPoGodiniObracuna =
        radio(vrsta, QStringLiteral("rbPoGodiniObracuna"), QStringLiteral("Prema godini obračuna"));
    rbPoGodiniObracuna->setChecked(true);
    cbFormirajIzvjescePrijelazno =
        kvacica(vrsta, QStringLiteral("cbFormirajIzvjescePrijelazno"),
                QStringLiteral("Preračunaj eure u kune za obračun u 2022. i isplatu u 2023."), true);
    cbFormirajIzvjescePrijelazno->setStyleSheet(QStringLiteral("color: maroon; text-decoration: underline"));
    rbPoGodiniIsplate =
        radio(vrsta, QStringLiteral("rbPoGodiniIsplate"), QStringLiteral("Prema godini isplate"));
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    cbOsjencajPolja =
        kvacica(m, QStringLiteral("cbOsjencajPolja"), QStringLiteral("Osjenčaj polja s podacima"), false);
    cbNePrikazujPoduzetnickuPlacu = kvacica(m, QStringLiteral("cbNePrikazujPoduzetnickuPlacu"),
                                            QStringLiteral("Ne prikazuj poduzetničku plaću"), false);
    cbIspisiKarticeDjelatnika = kvacica(m, QStringLiteral("cbIspisiKarticeDjelatnika"),
                                        QStringLiteral("Ispiši kartice djelatnika"), false);
    // The inherited run grid becomes a list of years. Column 0, which held the hidden run ID, now
    // shows the year, so TekuciObracun() would return a year in this dialog; its own code uses
    // Godina().
    grdObracun->setColumnCount(2);
    grdObracun->setColumnHidden(0, false);
    grdObracun->setHorizontalHeaderLabels({QStringLiteral("Godina"), QStringLiteral("Ukupno obračuna")});
    for (QRadioButton* r : {rbPoGodiniObracuna, rbPoGodiniIsplate})
        framework::On(r, &QRadioButton::clicked, this, [this] { PodesiVrstuIzvjesca(); });
    framework::On(cbNePrikazujPoduzetnickuPlacu, &QCheckBox::clicked, this,
                  [this] { PodesiVrstuIzvjesca(); });
    framework::On(cbIspisiKarticeDjelatnika, &QCheckBox::clicked, this,
                  [this] { cbIspisiKarticeDjelatnikaClick(); });
    // The explanation appears on ticking and on unticking alike. It is read from the tooltip,
    // which FormShow sets.
    framework::On(cbFormirajIzvjescePrijelazno, &QCheckBox::clicked, this,
                  [this] { framework::ShowMessage(cbFormirajIzvjescePrijelazno->toolTip()); });
}

QString TfrmPlaceIspisRekapitulacijaPoduzeca::HintPrijelazno() {
    return QStringList{QStringLiteral("PAZITE"), QString(57, '-'),
                       QStringLiteral("Ako je isključena ova opcija može doći do zbroja netočnih podataka"),
                       QStringLiteral("Ova opcija se koristi za testiranje kako bi se mogao provjeriti"),
                       QStringLiteral("obračun u različitim periodima važenja valute (kuna/euro)")}
        .join(QStringLiteral("\r\n"));
}

void TfrmPlaceIspisRekapitulacijaPoduzeca::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    // The base has just put runs into the two columns left in the grid. This call replaces them
    // with years and reloads the employees, so it has to follow the base FormShow.
    PodesiVrstuIzvjesca();
    cbFormirajIzvjescePrijelazno->setToolTip(HintPrijelazno());
}

// The year under the cursor, or 0 when there is no row or its text is not a number.
// btnPrikaziClick treats 0 as nothing to print.
int TfrmPlaceIspisRekapitulacijaPoduzeca::Godina() const {
    const int r = grdObracun->currentRow();
    return r >= 0 && grdObracun->item(r, 0) ? grdObracun->item(r, 0)->text().toInt() : 0;
}

// Rebuilds the list of years after a change of the report kind or of the entrepreneur's wage
// filter, then the employees and the caption. The cursor goes back to the newest year, so an
// earlier choice of year is lost.
void TfrmPlaceIspisRekapitulacijaPoduzeca::PodesiVrstuIzvjesca() {
    const QString godina = rbPoGodiniIsplate->isChecked()
                               ? QStringLiteral("extract(year FROM DatumIsplate)::int")
                               : QStringLiteral("GodinaObracuna");
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    // The year expression stands in the select list and in the NULL test. By year of payment the
    // test drops runs not yet paid, which have no year to be grouped under.
    q.SQL.SetText("SELECT " + godina +
                  " AS Godina, count(*) AS Broj FROM PlacaObracunParametri WHERE "
                  "RadnaOrganizacijaID = " +
                  Kljuc(RadnaOrganizacijaID) + " AND VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
                  (cbNePrikazujPoduzetnickuPlacu->isChecked() ? " AND coalesce(Poduzetnicka, 0) = 0" : "") +
                  " AND " + godina + " IS NOT NULL GROUP BY 1 ORDER BY 1 DESC");
    q.Open();
    {
        // The inner block ends the blocking before obracunPromijenjen() is called, so the
        // employees are loaded once for the final current row and not during the filling.
        const QSignalBlocker b(grdObracun);
        grdObracun->setRowCount(0);
        for (; !q.Eof(); q.Next()) {
            const int r = grdObracun->rowCount();
            grdObracun->insertRow(r);
            grdObracun->setItem(r, 0, new QTableWidgetItem(q.FieldByName("Godina").AsString()));
            grdObracun->setItem(r, 1, new QTableWidgetItem(q.FieldByName("Broj").AsString()));
        }
        if (grdObracun->rowCount() > 0)
            grdObracun->setCurrentCell(0, 0);
    }
    obracunPromijenjen();
    // Called even though nothing was clicked: the caption names the report kind and the wage
    // filter, which may have just changed.
    cbIspisiKarticeDjelatnikaClick();
}

// Replaces the base version, which looks employees up by run; here the current row is a year. It
// also fills imena_, so the list and the names printed on the cards come from one query.
void TfrmPlaceIspisRekapitulacijaPoduzeca::UcitajDjelatnike() {
    // The constructor makes the employee list before the filter box, and the query below needs
    // both.
    if (!lePrezime || !cbNePrikazujPoduzetnickuPlacu)
        return;
    const QSignalBlocker b(lePrezime);
    lePrezime->clear();
    imena_.clear();
    // The employees of the year's runs by calculation year, also for the year of payment.
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText("SELECT DISTINCT D.ID::text AS ID, D.Prezime, D.Ime, D.OznakaRadnika AS Oznaka FROM "
                  "PlacaZaglavlja Z JOIN "
                  "PlacaObracunParametri O ON O.ID = Z.ObracunID JOIN KadrovskaDjelatnici D ON D.ID = "
                  "Z.DjelatnikID WHERE "
                  "Z.RadnaOrganizacijaID = " +
                  Kljuc(RadnaOrganizacijaID) + " AND O.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
                  " AND O.GodinaObracuna = " + QString::number(Godina()) +
                  (cbNePrikazujPoduzetnickuPlacu->isChecked() ? " AND coalesce(O.Poduzetnicka, 0) = 0" : "") +
                  " ORDER BY D.Prezime, D.Ime");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString id = q.FieldByName("ID").AsString();
        lePrezime->addItem(q.FieldByName("Prezime").AsString() + ", " + q.FieldByName("Ime").AsString(), id);
        // The list shows "Surname, Name" while the cards get "Name Surname", so the second form is
        // kept by ID.
        imena_.insert(id, q.FieldByName("Ime").AsString() + " " + q.FieldByName("Prezime").AsString());
    }
    lePrezime->setCurrentIndex(-1);
}

// Switches between the company card and the employees' cards. The employee choice has meaning for
// the latter, so without it the group is disabled and reset to "Svi".
void TfrmPlaceIspisRekapitulacijaPoduzeca::cbIspisiKarticeDjelatnikaClick() {
    const bool kartice = cbIspisiKarticeDjelatnika->isChecked();
    gbDjelatnik->setEnabled(kartice);
    QString naslov;
    if (kartice) {
        naslov = FModul + " - Kartica djelatnika";
    } else {
        rbDjelatniciSvi->setChecked(true);
        // setChecked() above does not run the click handler that clears the list, so it is cleared
        // here, under Skip to keep the "one" button unticked.
        Skip = true;
        lePrezime->setCurrentIndex(-1);
        Skip = false;
        naslov = FModul + " - Kartica poduzeća" +
                 (cbNePrikazujPoduzetnickuPlacu->isChecked() ? " (bez poduzetničke plaće)"
                                                             : " (s poduzetničkom plaćom)");
    }
    naslov += rbPoGodiniIsplate->isChecked() ? QStringLiteral(" prema godini isplate")
                                             : QStringLiteral(" prema godini obračuna");
    SetCaption(naslov);
    // The title changes while the dialog is open, so the shell is told in order to follow it.
    framework::shellHooks().NaslovPromijenjen(this);
}

void TfrmPlaceIspisRekapitulacijaPoduzeca::btnPrikaziClick() {
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    if (rbDjelatniciJedan->isChecked() && lePrezime->currentIndex() < 0)
        return;
    if (grdObracun->rowCount() == 0 || Godina() == 0)
        return;
    UvjetiKartice u;
    u.modul = FModul;
    u.radnaOrganizacijaID = RadnaOrganizacijaID;
    u.vrstaDohotkaID = FVrstaDohotkaID;
    u.godina = Godina();
    u.poGodiniIsplate = rbPoGodiniIsplate->isChecked();
    u.pretvorba = cbFormirajIzvjescePrijelazno->isChecked();
    u.bezPoduzetnicke = cbNePrikazujPoduzetnickuPlacu->isChecked();
    u.osjencaj = cbOsjencajPolja->isChecked();
    u.jedinicaID = Jedinica();
    u.nazivJedinice = u.jedinicaID.isEmpty() ? QString() : leOrganizacijskaJedinica->currentText();
    u.kartice = cbIspisiKarticeDjelatnika->isChecked();
    // One chosen employee gives one card, an empty key gives a card for each entry of the list, in
    // its order by surname and name. Without cards the list of employees stays empty.
    if (u.kartice) {
        const QString jedan = Djelatnik();
        for (int i = 0; i < lePrezime->count(); ++i) {
            const QString id = lePrezime->itemData(i).toString();
            if (jedan.isEmpty() || id == jedan)
                u.djelatnici << std::pair{id, imena_.value(id)};
        }
    }
    framework::HourglassCursor();
    const PrikazUpita prikaz(prikaziSqlText);
    const QStringList h = IspisKarticePoduzeca(Veza(), u);
    framework::NormalCursor();
    // The step count follows the content: 12 employees' cards make 12 steps, the company card
    // makes 1.
    Prikazi(h, u.kartice ? static_cast<int>(u.djelatnici.size()) : 1);
}

} // namespace payroll::izvjestaji
