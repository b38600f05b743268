/*
 * Dialogs that collect the user's choice of runs or months, employees and print options into a
 * conditions struct and pass it to a report function, whose HTML goes to Prikazi. The certificate
 * of paid income, the DNR form and the specification by kinds of earnings share
 * TfrmPlaceIspisGodisnjiOdabir, with its two multi-row grids and its Provjeri, which must succeed
 * before the conditions are used. The other dialogs build straight on the frame, and two of them
 * refill its run grid with months. The choices live in the widgets alone: each click on the show
 * button reads them afresh, and several cells are read back as text, so column order and date
 * format matter.
 */
#include "payroll/izvjestaji/TfrmPlaceIspisPotvrde.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "payroll/izvjestaji/ListeIsplate.h"
#include "payroll/izvjestaji/Potvrde.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::izvjestaji {

namespace {

// The marked rows as ascending row numbers. selectedRows lists a row only when all its columns are
// selected, which is why the code that marks rows passes the Rows flag instead of selecting one
// cell.
QList<int> OznaceniRedovi(const QTableWidget* g) {
    QList<int> l;
    for (const QModelIndex& i : g->selectionModel()->selectedRows())
        l << i.row();
    // Qt gives the selected rows in no promised order. Callers take front() as the topmost row and
    // back() as the lowest, so rows clicked as 7, 2, 4 must come back as 2, 4, 7.
    std::sort(l.begin(), l.end());
    return l;
}

// Adds an empty page and returns it for the caller to fill. addTab hands the page to the tab
// widget, which then owns it, and the vertical layout is there for the groups placed on the page
// later. Pages appear in the order of the calls.
QWidget* Kartica(QTabWidget* t, const QString& naslov) {
    auto* w = new QWidget;
    w->setLayout(new QVBoxLayout);
    t->addTab(w, naslov);
    return w;
}

// Eleven years, the current one first, so an index is the number of years back: in 2024 index 0 is
// 2024, index 1 is 2023 and index 10 is 2014. Clearing and adding change the combo's text, so
// callers block its signals around the call.
void Godine(QComboBox* c) {
    c->clear();
    const int g = QDate::currentDate().year();
    for (int i = 0; i <= 10; ++i)
        c->addItem(QString::number(g - i));
}

} // namespace

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisGodisnjiOdabir::TfrmPlaceIspisGodisnjiOdabir(QWidget* owner, const QString& modul,
                                                           const QString& naslov, const QString& ro,
                                                           bool godinaNaPrethodnu)
    : TfrmPlaceIspisDijalog(owner, modul, naslov, ro, {true, true, false, false}),
      godinaNaPrethodnu_(godinaNaPrethodnu) {
    // The grid's parent must be its group box, as the cast is unchecked; the year row built below
    // goes into that same group.
    auto* gObracun = static_cast<QGroupBox*>(grdObracun->parentWidget());
    auto* godina = new QHBoxLayout;
    btnOznaciSveIsplate = new QPushButton(QStringLiteral("Označi sve isplate u godini:"), gObracun);
    btnOznaciSveIsplate->setObjectName(QStringLiteral("btnOznaciSveIsplate"));
    btnOznaciSveIsplate->setCheckable(true);
    cbGodina = new QComboBox(gObracun);
    cbGodina->setObjectName(QStringLiteral("cbGodina"));
    cbGodina->setEditable(true);
    godina->addWidget(btnOznaciSveIsplate);
    godina->addWidget(cbGodina);
    godina->addStretch();
    // Position 0 puts the button and the year above what the group already holds.
    static_cast<QVBoxLayout*>(gObracun->layout())->insertLayout(0, godina);
    // In this mode a plain click switches one row on or off and leaves the others marked, so
    // payouts can be gathered without holding a key.
    grdObracun->setSelectionMode(QAbstractItemView::MultiSelection);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    glavni_->addWidget(PageControl1);
    // osnovno_ is pointed at the new page before grupa is called without a parent; a dialog that
    // wants a group on another page passes that page explicitly.
    osnovno_ = Kartica(PageControl1, QStringLiteral("&Osnovno"));
    QGroupBox* d = grupa(QStringLiteral("Djelatnici:"));
    edtTrazi = new QLineEdit(d);
    edtTrazi->setObjectName(QStringLiteral("edtTrazi"));
    btnTrazi = new QPushButton(QStringLiteral("Traži"), d);
    btnTrazi->setObjectName(QStringLiteral("btnTrazi"));
    btnOznaciSveDjelatnike = new QPushButton(QStringLiteral("Označi sve djelatnike"), d);
    btnOznaciSveDjelatnike->setObjectName(QStringLiteral("btnOznaciSveDjelatnike"));
    btnOznaciSveDjelatnike->setCheckable(true);
    grdDjelatnici = MrezaDjelatnika(d);
    auto* f = static_cast<QFormLayout*>(d->layout());
    auto* trazi = new QHBoxLayout;
    trazi->addWidget(edtTrazi);
    trazi->addWidget(btnTrazi);
    trazi->addWidget(btnOznaciSveDjelatnike);
    f->addRow(trazi);
    f->addRow(grdDjelatnici);
    // clicked comes from the user and not from setChecked, so the code can release these two
    // buttons elsewhere without running their handlers.
    framework::On(btnOznaciSveIsplate, &QPushButton::clicked, this, [this] { btnOznaciSveIsplateClick(); });
    framework::On(btnOznaciSveDjelatnike, &QPushButton::clicked, this,
                  [this] { btnOznaciSveDjelatnikeClick(); });
    framework::On(btnTrazi, &QPushButton::clicked, this, [this] { btnTraziClick(); });
    // Each edit of the search text starts the search over from the first row.
    framework::On(edtTrazi, &QLineEdit::textChanged, this, [this] { Reset(); });
    // Another year releases the button, because its pressed state spoke for the previous year. The
    // rows already marked stay marked until the next press, which clears them before marking the
    // new year's.
    framework::On(cbGodina, &QComboBox::currentTextChanged, this, [this] {
        btnOznaciSveIsplate->setChecked(false);
        btnOznaciSveIsplate->setText(QStringLiteral("Označi sve isplate u godini:"));
    });
}

// The years are set first, then the frame's own FormShow runs, and only after it is the grid's
// selection cleared, so whatever that call marks does not survive. The dialog opens with no payout
// marked and the user has to choose.
void TfrmPlaceIspisGodisnjiOdabir::FormShow() {
    {
        // Without the blocker, refilling the list would run the year handler for each change of
        // text.
        const QSignalBlocker b(cbGodina);
        Godine(cbGodina);
        // The dialog opens on last year, whatever godinaNaPrethodnu_ says; that flag counts only
        // when a typed year can't be read.
        cbGodina->setCurrentIndex(1);
    }
    TfrmPlaceIspisDijalog::FormShow();
    grdObracun->clearSelection();
    PageControl1->setCurrentIndex(0);
    prvaPretraga_ = true;
}

// Lists employees by their newest workplace row alone: the lateral join takes the one with the
// latest OdDatuma, and the organisation, the income kind and the unit are all tested on it.
// Someone who moved from unit A to unit B is listed under B even for payouts made while in A, and
// an employee without a workplace row is not listed.
void TfrmPlaceIspisGodisnjiOdabir::UcitajDjelatnike() {
    const QString jedinica = Jedinica();
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText(
        "SELECT D.ID::text AS ID, coalesce(D.Prezime, '') || ', ' || coalesce(D.Ime, '') AS PrezimeIme, "
        "coalesce(D.OznakaRadnika, '') AS OznakaRadnika FROM KadrovskaDjelatnici D JOIN LATERAL (SELECT * "
        "FROM "
        "KadrovskaDjelatniciRadnaMjesta M WHERE M.DjelatnikID = D.ID ORDER BY M.OdDatuma DESC LIMIT 1) M ON "
        "true "
        "WHERE M.RadnaOrganizacijaID = " +
        Kljuc(RadnaOrganizacijaID) +
        (FModul == QStringLiteral("Plaće") ? " AND M.PrimaPlacu = 1" : " AND M.PrimaDrugiDohodak = 1") +
        (jedinica.isEmpty() ? QString() : " AND M.OrganizacijskaJedinicaID = " + Kljuc(jedinica)) +
        " ORDER BY D.Prezime, D.Ime");
    q.Open();
    // The old marks go together with the old rows, so changing the unit means marking employees
    // again.
    grdDjelatnici->clearSelection();
    grdDjelatnici->setRowCount(0);
    for (; !q.Eof(); q.Next()) {
        const int r = grdDjelatnici->rowCount();
        grdDjelatnici->insertRow(r);
        grdDjelatnici->setItem(r, 0, new QTableWidgetItem(q.FieldByName("ID").AsString()));
        grdDjelatnici->setItem(r, 1, new QTableWidgetItem(q.FieldByName("PrezimeIme").AsString()));
        grdDjelatnici->setItem(r, 2, new QTableWidgetItem(q.FieldByName("OznakaRadnika").AsString()));
    }
    // The new rows are unmarked, so the button and its caption return to the "mark all" state;
    // setChecked does not run the click handler.
    btnOznaciSveDjelatnike->setChecked(false);
    btnOznaciSveDjelatnike->setText(QStringLiteral("Označi sve djelatnike"));
    // An empty list is reported only while the dialog is on screen, not when the list is loaded
    // before it is shown.
    if (grdDjelatnici->rowCount() == 0 && isVisible())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirani djelatnici."));
}

// The payout year is read from the cell's text: "14.02.2023" gives 2023. A missing cell, an empty
// one or text in another form gives 0, so rows without a payout date count as one year of their
// own when years are compared.
int TfrmPlaceIspisGodisnjiOdabir::godinaIsplate(int red) const {
    const QTableWidgetItem* i = grdObracun->item(red, cIsplata);
    const QDate d = i ? QDate::fromString(i->text(), QStringLiteral("dd.MM.yyyy")) : QDate();
    return d.isValid() ? d.year() : 0;
}

// A checkable button has already switched when clicked arrives, so isChecked tells what is wanted
// now. Pressing replaces the whole selection with the payouts of the typed year; releasing clears
// it, rows marked by hand included.
void TfrmPlaceIspisGodisnjiOdabir::btnOznaciSveIsplateClick() {
    bool ok = false;
    const int godina = cbGodina->currentText().trimmed().toInt(&ok);
    // The year box is editable and can hold any text. An unreadable entry is replaced by last year
    // or this year, as the dialog chose at construction, and the grid keeps its marks.
    if (!ok) {
        {
            const QSignalBlocker b(cbGodina);
            cbGodina->setCurrentIndex(godinaNaPrethodnu_ ? 1 : 0);
            // The text of an editable combo can differ from its current entry, so the entry's text
            // is also written back explicitly.
            cbGodina->setEditText(cbGodina->itemText(godinaNaPrethodnu_ ? 1 : 0));
        }
        // The click had already pressed the button although nothing was marked, and the year
        // handler that would release it is blocked above.
        btnOznaciSveIsplate->setChecked(false);
        cbGodina->setFocus();
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina."));
        return;
    }
    const bool dolje = btnOznaciSveIsplate->isChecked();
    // Painting is held back while rows are cleared and marked one by one, and resumes once after
    // the loop.
    grdObracun->setUpdatesEnabled(false);
    grdObracun->clearSelection();
    // Select adds to the current selection and Rows widens cell 0 to the full row. With 2023 typed
    // and payouts of 2024, 2023 and 2023 from the top, rows 1 and 2 get marked.
    for (int r = 0; r < grdObracun->rowCount(); ++r)
        if (dolje && godinaIsplate(r) == godina)
            grdObracun->selectionModel()->select(grdObracun->model()->index(r, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grdObracun->setUpdatesEnabled(true);
    grdObracun->scrollToTop();
    btnOznaciSveIsplate->setText(dolje ? QStringLiteral("Odznači sve isplate u godini:")
                                       : QStringLiteral("Označi sve isplate u godini:"));
}

// Works on all listed employees and drops marks set by hand in both directions. As with the
// payouts, the button's state is already the new one when this runs.
void TfrmPlaceIspisGodisnjiOdabir::btnOznaciSveDjelatnikeClick() {
    const bool dolje = btnOznaciSveDjelatnike->isChecked();
    grdDjelatnici->setUpdatesEnabled(false);
    if (dolje)
        grdDjelatnici->selectAll();
    else
        grdDjelatnici->clearSelection();
    grdDjelatnici->setUpdatesEnabled(true);
    btnOznaciSveDjelatnike->setText(dolje ? QStringLiteral("Odznači sve djelatnike")
                                          : QStringLiteral("Označi sve djelatnike"));
}

// Finds the next employee whose "surname, name" contains the text and moves the mark to him.
// prvaPretraga_ tells a fresh search from a continued one, and the grid's current row remembers
// the last hit. With hits in rows 3 and 8, the first click marks 3, the second unmarks 3 and marks
// 8, the third unmarks 8 and rewinds, and the fourth finds 3 again.
void TfrmPlaceIspisGodisnjiOdabir::btnTraziClick() {
    auto* sel = grdDjelatnici->selectionModel();
    // Marks or unmarks one full row and leaves the others alone. A negative row is ignored because
    // currentRow is -1 while the grid has no current cell.
    const auto oznaci = [&](int r, bool da) {
        if (r >= 0)
            sel->select(grdDjelatnici->model()->index(r, 0),
                        (da ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                            QItemSelectionModel::Rows);
    };
    // The previous hit loses its mark before the text is looked at, so a click with an empty
    // search box only unmarks the current row. A current row the user marked by hand is unmarked
    // in the same way.
    oznaci(grdDjelatnici->currentRow(), false);
    const QString tekst = edtTrazi->text().trimmed();
    if (tekst.isEmpty())
        return;
    // A continued search starts below the last hit, otherwise it would find the same row forever.
    const int od = prvaPretraga_ ? 0 : grdDjelatnici->currentRow() + 1;
    // The comparison ignores case and runs over the joined text, so a search may span the comma
    // between surname and name.
    for (int r = od; r < grdDjelatnici->rowCount(); ++r)
        if (grdDjelatnici->item(r, 1)->text().contains(tekst, Qt::CaseInsensitive)) {
            if (prvaPretraga_) {
                btnTrazi->setText(QStringLiteral("Traži dalje"));
                prvaPretraga_ = false;
            }
            // NoUpdate moves the current cell without touching the selection, so employees marked
            // earlier stay marked. The next search takes its start from this row.
            grdDjelatnici->setCurrentCell(r, 1, QItemSelectionModel::NoUpdate);
            oznaci(r, true);
            grdDjelatnici->setFocus();
            return;
        }
    // No hits are left below: the search rewinds, and the next click starts at row 0. A first
    // search that finds nothing changes neither caption nor state.
    if (!prvaPretraga_) {
        btnTrazi->setText(QStringLiteral("Traži"));
        prvaPretraga_ = true;
        oznaci(grdDjelatnici->currentRow(), false);
    }
}

// Rewinds the search only; the row of the last hit keeps its mark and stays current until the next
// search unmarks it.
void TfrmPlaceIspisGodisnjiOdabir::Reset() {
    btnTrazi->setText(QStringLiteral("Traži"));
    prvaPretraga_ = true;
}

// Run keys of the marked rows, from the top of the grid down. The key cell is read without a
// check, so each row must have one.
QStringList TfrmPlaceIspisGodisnjiOdabir::OznaceneIsplate() const {
    QStringList l;
    for (int r : OznaceniRedovi(grdObracun))
        l << grdObracun->item(r, cID)->text();
    return l;
}

// Employee keys from column 0, which UcitajDjelatnike fills, in the grid's order of surname and
// name.
QStringList TfrmPlaceIspisGodisnjiOdabir::OznaceniDjelatnici() const {
    QStringList l;
    for (int r : OznaceniRedovi(grdDjelatnici))
        l << grdDjelatnici->item(r, 0)->text();
    return l;
}

// Common gate of the yearly reports: checks the choices, fills the shared part of u and leaves the
// report's own options to the caller. On false u may be half filled and must not be used.
// provjeraGodine asks about payouts from different years; poStavkama is passed on to the employee
// filter.
bool TfrmPlaceIspisGodisnjiOdabir::Provjeri(UvjetiGodisnjeg& u, bool provjeraGodine, bool poStavkama) {
    // "One unit" without a chosen unit stops the report with no message.
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return false;
    if (OznaceniRedovi(grdDjelatnici).isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednog djelatnika za izvješće."));
        return false;
    }
    const QList<int> isplate = OznaceniRedovi(grdObracun);
    if (isplate.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednu isplatu za izvješće."));
        return false;
    }
    // The report year is that of the topmost marked payout. It is 0 when that row has no readable
    // payout date.
    u.godina = godinaIsplate(isplate.front());
    // The first payout of a different year raises the question, and the break keeps it to one
    // question however many rows differ. With 2024, 2023 and 2022 marked, going on prints with
    // 2024 as the year.
    if (provjeraGodine) {
        for (int r : isplate)
            if (godinaIsplate(r) != u.godina) {
                if (framework::AskYesNo(
                        QStringLiteral("Izabrane godine isplate nisu sve iste!\n\rNije moguće "
                                       "generirati ispravno izvješće.\n\r\n\rŽelite nastaviti "
                                       "generiranje izvješća?"),
                        framework::MessageKind::Information) != QMessageBox::Yes)
                    return false;
                break;
            }
    }
    u.modul = FModul;
    u.radnaOrganizacijaID = RadnaOrganizacijaID;
    u.obracuni = OznaceneIsplate();
    // The marked employees are cut down to those the filter returns for the chosen payouts. The
    // grid is then brought into line with the result, so after the report it shows who was really
    // included.
    const QStringList ostaju = DjelatniciSIsplatom(Veza(), u.obracuni, OznaceniDjelatnici(), poStavkama);
    // Persons without a payout in the chosen ones are unmarked in the grid.
    for (int r : OznaceniRedovi(grdDjelatnici))
        if (!ostaju.contains(grdDjelatnici->item(r, 0)->text()))
            grdDjelatnici->selectionModel()->select(grdDjelatnici->model()->index(r, 0),
                                                    QItemSelectionModel::Deselect |
                                                        QItemSelectionModel::Rows);
    // By now all employees have been unmarked in the grid, so they must be marked again before the
    // next try.
    if (ostaju.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Za izabranog djelatnika nema isplata za izabrani mjesec!"));
        return false;
    }
    // The list is never empty here, and callers use its size as the number of steps for Prikazi.
    u.djelatnici = ostaju;
    // The unit's name goes along only when the unit filter is in force; otherwise it stays empty,
    // whatever the combo shows.
    u.nazivJedinice = Jedinica().isEmpty() ? QString() : leOrganizacijskaJedinica->currentText();
    return true;
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisPotvrdaIsplacenogPrimitka::TfrmPlaceIspisPotvrdaIsplacenogPrimitka(QWidget* owner,
                                                                                 const QString& modul,
                                                                                 const QString& ro)
    : TfrmPlaceIspisGodisnjiOdabir(owner, modul, QStringLiteral("Potvrda isplaćenog primitka"), ro, true) {
    // This dialog passes true for godinaNaPrethodnu, so an unreadable year falls back to last
    // year.
    setObjectName(QStringLiteral("frmPlaceIspisPotvrdaIsplacenogPrimitka"));
    dodajGumbe();
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    // The shared base asks the frame for no print date, so the tick box and the field are made
    // here and kept in the frame's own members.
    cbIspisDatum = kvacica(m, QStringLiteral("cbIspisDatum"),
                           QStringLiteral("Ispis datuma sastavljanja izvješća:"), true);
    dtpDatumIspisa = new QLineEdit(m);
    dtpDatumIspisa->setObjectName(QStringLiteral("dtpDatumIspisa"));
    static_cast<QFormLayout*>(m->layout())->addRow(dtpDatumIspisa);
    QWidget* dodatno = Kartica(PageControl1, QStringLiteral("Dodatno"));
    QGroupBox* o = grupa(QStringLiteral("Ispis oporezivih/neoporezivih isplata:"), dodatno);
    cbIspisOporezivihIsplata =
        kvacica(o, QStringLiteral("cbIspisOporezivihIsplata"), QStringLiteral("Oporezive isplate"), true);
    cbIspisNeoporezivihIsplata = kvacica(o, QStringLiteral("cbIspisNeoporezivihIsplata"),
                                         QStringLiteral("Neoporezive isplate"), false);
    QGroupBox* v = grupa(QStringLiteral("Vrsta zarade:"), dodatno);
    rbVrsteZaradaSve = radio(v, QStringLiteral("rbVrsteZaradaSve"), QStringLiteral("Sve"));
    rbVrsteZaradaSve->setChecked(true);
    // The caption is empty because the list placed under the button says what is chosen.
    rbVrsteZaradaJedna = radio(v, QStringLiteral("rbVrsteZaradaJedna"), QString());
    leVrsteZarada = new QComboBox(v);
    leVrsteZarada->setObjectName(QStringLiteral("leVrsteZarada"));
    static_cast<QFormLayout*>(v->layout())->addRow(leVrsteZarada);
    // Back to "all" the list must show nothing. Skip marks the change as the program's own, so the
    // handler below does not take it for a choice.
    framework::On(rbVrsteZaradaSve, &QRadioButton::clicked, this, [this] {
        Skip = true;
        leVrsteZarada->setCurrentIndex(-1);
        Skip = false;
    });
    framework::On(rbVrsteZaradaJedna, &QRadioButton::clicked, this, [this] { leVrsteZarada->setFocus(); });
    // Picking an entry implies "one". setChecked does not emit clicked, so the focus handler above
    // does not run.
    framework::On(leVrsteZarada, &QComboBox::currentIndexChanged, this, [this] {
        if (!Skip && leVrsteZarada->currentIndex() >= 0)
            rbVrsteZaradaJedna->setChecked(true);
    });
}

// Puts the date, the two kinds of payouts and the list of earnings back to their defaults at each
// opening, after the shared part has prepared the grids.
void TfrmPlaceIspisPotvrdaIsplacenogPrimitka::FormShow() {
    TfrmPlaceIspisGodisnjiOdabir::FormShow();
    dtpDatumIspisa->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    cbIspisOporezivihIsplata->setChecked(true);
    cbIspisNeoporezivihIsplata->setChecked(false);
    // Filling an empty combo makes its first entry current, and Skip is not set here. Only this
    // blocker, which lasts to the end of the method, keeps the handler from switching to "one".
    const QSignalBlocker b(leVrsteZarada);
    leVrsteZarada->clear();
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText("SELECT ID::text AS ID, Naziv FROM PlacaVrsteZarada ORDER BY Naziv");
    q.Open();
    for (; !q.Eof(); q.Next())
        leVrsteZarada->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    // Undoes the automatic choice of the first entry.
    leVrsteZarada->setCurrentIndex(-1);
}

void TfrmPlaceIspisPotvrdaIsplacenogPrimitka::btnPrikaziClick() {
    UvjetiGodisnjeg u;
    bool ok = false;
    // The year in the box is kept apart from u.godina, which Provjeri takes from the marked
    // payouts. It is parsed first, but a bad one is reported only after Provjeri, so missing
    // employees or payouts are complained of before it.
    u.godinaOdabira = cbGodina->currentText().trimmed().toInt(&ok);
    if (!Provjeri(u, true, false))
        return;
    if (!ok) {
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina."));
        return;
    }
    u.ispisDatuma = cbIspisDatum->isChecked();
    u.datumIspisa = DatumPolja(dtpDatumIspisa);
    u.oporezive = cbIspisOporezivihIsplata->isChecked();
    u.neoporezive = cbIspisNeoporezivihIsplata->isChecked();
    // Without a chosen entry vrstaZaradeID is left as the struct sets it, even when "one" is
    // checked.
    if (rbVrsteZaradaJedna->isChecked() && leVrsteZarada->currentIndex() >= 0)
        u.vrstaZaradeID = leVrsteZarada->currentData().toString();
    Prikazi(IspisPotvrdeIsplacenogPrimitka(Veza(), u), static_cast<int>(u.djelatnici.size()));
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisObrazacDNR::TfrmPlaceIspisObrazacDNR(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmPlaceIspisGodisnjiOdabir(owner, modul, QStringLiteral("Obrazac DNR"), ro, false) {
    // False for godinaNaPrethodnu makes an unreadable year fall back to the current one.
    setObjectName(QStringLiteral("frmPlaceIspisObrazacDNR"));
    grdObracun->setHorizontalHeaderItem(cDatum, new QTableWidgetItem(QStringLiteral("Datum")));
    dodajGumbe();
}

void TfrmPlaceIspisObrazacDNR::btnPrikaziClick() {
    UvjetiGodisnjeg u;
    // Payouts from different years raise the question first, because this form is made for a
    // single year, u.godina.
    if (!Provjeri(u, true, false))
        return;
    Prikazi(IspisObrascaDNR(Veza(), u), static_cast<int>(u.djelatnici.size()));
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisSpecifikacijaPoVrstamaZarada::TfrmPlaceIspisSpecifikacijaPoVrstamaZarada(QWidget* owner,
                                                                                       const QString& modul,
                                                                                       const QString& ro)
    : TfrmPlaceIspisGodisnjiOdabir(owner, modul, QStringLiteral("Specifikacija po vrstama zarada"), ro,
                                   false) {
    setObjectName(QStringLiteral("frmPlaceIspisSpecifikacijaPoVrstamaZarada"));
    dodajGumbe();
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    // The two ticks choose the parts of the report. Both start on, and at least one must stay on
    // for anything to be printed.
    cbIspisRekapitulacije = kvacica(m, QStringLiteral("cbIspisRekapitulacije"),
                                    QStringLiteral("Ispis rekapitulacije po vrstama zarada na kraju"), true);
    cbIspisSpecifikacije =
        kvacica(m, QStringLiteral("cbIspisSpecifikacije"), QStringLiteral("Ispis specifikacije"), true);
}

// The first checks repeat those of Provjeri on purpose of order: the user hears about missing
// employees or payouts before the test of the two parts, and that test still comes before Provjeri
// runs its query and unmarks employees.
void TfrmPlaceIspisSpecifikacijaPoVrstamaZarada::btnPrikaziClick() {
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    if (OznaceniRedovi(grdDjelatnici).isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednog djelatnika za izvješće."));
        return;
    }
    if (OznaceniRedovi(grdObracun).isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednu isplatu za izvješće."));
        return;
    }
    // With neither part ticked there is nothing to print, and the click ends without a message.
    if (!cbIspisRekapitulacije->isChecked() && !cbIspisSpecifikacije->isChecked())
        return;
    UvjetiGodisnjeg u;
    // Payouts of several years may be mixed here, so no question about the year is asked.
    if (!Provjeri(u, false, true))
        return;
    u.specifikacija = cbIspisSpecifikacije->isChecked();
    u.rekapitulacija = cbIspisRekapitulacije->isChecked();
    Prikazi(IspisSpecifikacijePoVrstamaZarada(Veza(), u), static_cast<int>(u.djelatnici.size()));
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisPotvrdaOPlaci::TfrmPlaceIspisPotvrdaOPlaci(QWidget* owner, const QString& modul,
                                                         const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Potvrda o plaći"), ro, {true, false, true, false}) {
    // The frame is asked for the employee choice but for no unit choice and no print date.
    setObjectName(QStringLiteral("frmPlaceIspisPotvrdaOPlaci"));
    grdObracun->setSelectionMode(QAbstractItemView::MultiSelection);
    // The grid holds months of one employee here, in the same columns as runs: cBroj carries the
    // number of runs in the month, cJOPPD the earliest payout and cIsplata the latest.
    grdObracun->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("Godina"), QStringLiteral("Mjesec"), QStringLiteral("Uk. obr."),
         QStringLiteral("Od"), QStringLiteral("Datum obračuna"), QStringLiteral("Do")});
    // Both payout columns are hidden but still filled: grdObracunExit and the print read their
    // dates from them.
    grdObracun->setColumnHidden(cJOPPD, true);
    grdObracun->setColumnHidden(cIsplata, true);
    auto* gObracun = static_cast<QGroupBox*>(grdObracun->parentWidget());
    gObracun->setTitle(QStringLiteral("Obračuni:"));
    auto* godina = new QHBoxLayout;
    btnOznaciIsplate = new QPushButton(QStringLiteral("Označi zadnjih 6 mjeseci u godini:"), gObracun);
    btnOznaciIsplate->setObjectName(QStringLiteral("btnOznaciIsplate"));
    btnOznaciIsplate->setCheckable(true);
    cbGodina = new QComboBox(gObracun);
    cbGodina->setObjectName(QStringLiteral("cbGodina"));
    cbGodina->setEditable(true);
    godina->addWidget(btnOznaciIsplate);
    godina->addWidget(cbGodina);
    godina->addStretch();
    static_cast<QVBoxLayout*>(gObracun->layout())->insertLayout(0, godina);
    dodajGumbe();
    // The certificate is for one person, so "all" is hidden and "one" stays checked for good.
    rbDjelatniciSvi->hide();
    rbDjelatniciJedan->setChecked(true);
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    cbIspisiDatumIsplateOdDo = kvacica(m, QStringLiteral("cbIspisiDatumIsplateOdDo"),
                                       QStringLiteral("Ispiši ovaj datum isplate:   od"), false);
    dtpDatumIsplateOd = new QLineEdit(m);
    dtpDatumIsplateOd->setObjectName(QStringLiteral("dtpDatumIsplateOd"));
    dtpDatumIsplateDo = new QLineEdit(m);
    dtpDatumIsplateDo->setObjectName(QStringLiteral("dtpDatumIsplateDo"));
    static_cast<QFormLayout*>(m->layout())->addRow(dtpDatumIsplateOd);
    static_cast<QFormLayout*>(m->layout())->addRow(QStringLiteral("do"), dtpDatumIsplateDo);
    cbIspisDatum = kvacica(m, QStringLiteral("cbIspisDatum"),
                           QStringLiteral("Ispiši datum sastavljanja izvješća na kraju:"), true);
    dtpDatumIspisa = new QLineEdit(m);
    dtpDatumIspisa->setObjectName(QStringLiteral("dtpDatumIspisa"));
    static_cast<QFormLayout*>(m->layout())->addRow(dtpDatumIspisa);
    framework::On(lePrezime, &QComboBox::currentIndexChanged, this, [this] { lePrezimeChange(); });
    framework::On(btnOznaciIsplate, &QPushButton::clicked, this, [this] { btnOznaciIsplateClick(); });
    // Each change of the marked months recalculates the two payout dates; despite its name the
    // handler does not wait for the grid to lose focus.
    framework::On(grdObracun, &QTableWidget::itemSelectionChanged, this, [this] { grdObracunExit(); });
    // As in the yearly dialogs, another year only releases the button and leaves the marked months
    // alone.
    framework::On(cbGodina, &QComboBox::currentTextChanged, this, [this] {
        btnOznaciIsplate->setChecked(false);
        btnOznaciIsplate->setText(QStringLiteral("Označi zadnjih 6 mjeseci u godini:"));
    });
}

// Calls the general form's FormShow and passes over the frame's, since this grid lists an
// employee's months and not runs. The caption is therefore set here too.
void TfrmPlaceIspisPotvrdaOPlaci::FormShow() {
    framework::TfrmInheritForm::FormShow();
    SetCaption(FModul + " - " + naslov_);
    // While the lists are filled, Skip tells the frame's handlers that the changes are not the
    // user's.
    Skip = true;
    {
        const QSignalBlocker b(cbGodina);
        Godine(cbGodina);
        cbGodina->setCurrentIndex(1);
    }
    const QDate danas = QDate::currentDate();
    dtpDatumIsplateOd->setText(QDate(danas.year(), 1, 1).toString(QStringLiteral("dd.MM.yyyy")));
    // The default end is the last day of the month that lies 150 days ahead: on 10.01.2023 that is
    // 09.06.2023, which gives 30.06.2023. Marking months replaces both defaults.
    const QDate za150 = danas.addDays(150);
    dtpDatumIsplateDo->setText(
        QDate(za150.year(), za150.month(), za150.daysInMonth()).toString(QStringLiteral("dd.MM.yyyy")));
    dtpDatumIspisa->setText(danas.toString(QStringLiteral("dd.MM.yyyy")));
    UcitajDjelatnike();
    // UcitajDjelatnike blocks the combo's signals, so the month grid has to be emptied by an
    // explicit call.
    lePrezimeChange();
    Skip = false;
    lePrezime->setFocus();
}

// Offers only people who have a payroll in this organisation and income kind. The join yields a
// row for each run, so DISTINCT reduces twelve runs of one person to one entry.
void TfrmPlaceIspisPotvrdaOPlaci::UcitajDjelatnike() {
    const QSignalBlocker b(lePrezime);
    lePrezime->clear();
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText(
        "SELECT DISTINCT D.ID::text AS ID, D.Prezime, D.Ime FROM KadrovskaDjelatnici D JOIN PlacaZaglavlja Z "
        "ON Z.DjelatnikID = D.ID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE "
        "Z.RadnaOrganizacijaID = " +
        Kljuc(RadnaOrganizacijaID) + " AND O.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
        " ORDER BY D.Prezime, D.Ime");
    q.Open();
    for (; !q.Eof(); q.Next())
        lePrezime->addItem(q.FieldByName("Prezime").AsString() + ", " + q.FieldByName("Ime").AsString(),
                           q.FieldByName("ID").AsString());
    // Adding to an empty combo selects the first person; this puts it back to none, so the user
    // has to choose.
    lePrezime->setCurrentIndex(-1);
}

// Rebuilds the month grid for the chosen employee, or empties it when none is chosen. The newest
// month comes first, and other methods depend on that: the button marks "the last six" from the
// top, and grdObracunExit takes the top row as the latest and the bottom one as the earliest.
void TfrmPlaceIspisPotvrdaOPlaci::lePrezimeChange() {
    QList<QStringList> redovi;
    const QString djelatnik =
        lePrezime->currentIndex() >= 0 ? lePrezime->currentData().toString() : QString();
    if (!djelatnik.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&Veza());
        // Runs of one calculation month are merged into a row. Two runs for March paid on 05.04.
        // and 20.04. show as 2 runs, from 05.04. to 20.04., with the later of their calculation
        // dates.
        q.SQL.SetText(
            "SELECT O.GodinaObracuna, O.MjesecObracuna, count(Z.ID) AS UkupnoObracuna, max(O.DatumObracuna) "
            "AS DatumObracuna, min(O.DatumIsplate) AS DatumIsplateOd, max(O.DatumIsplate) AS DatumIsplateDo "
            "FROM PlacaZaglavlja Z JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE "
            "Z.RadnaOrganizacijaID = " +
            Kljuc(RadnaOrganizacijaID) + " AND O.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
            " AND Z.DjelatnikID = " + Kljuc(djelatnik) +
            " GROUP BY O.GodinaObracuna, O.MjesecObracuna ORDER BY O.GodinaObracuna DESC, "
            "O.MjesecObracuna DESC");
        q.Open();
        // The cells must follow the order of StupacObracuna. The key is left empty because a month
        // has no single run.
        for (; !q.Eof(); q.Next())
            redovi << QStringList{QString(),
                                  q.FieldByName("GodinaObracuna").AsString(),
                                  q.FieldByName("MjesecObracuna").AsString(),
                                  q.FieldByName("UkupnoObracuna").AsString(),
                                  DatumTekst(q.FieldByName("DatumIsplateOd").AsDateTime()),
                                  DatumTekst(q.FieldByName("DatumObracuna").AsDateTime()),
                                  DatumTekst(q.FieldByName("DatumIsplateDo").AsDateTime())};
    }
    // No month is made current, so the user starts with nothing marked.
    PopuniObracune(redovi, false);
    btnOznaciIsplate->setChecked(false);
    btnOznaciIsplate->setText(QStringLiteral("Označi zadnjih 6 mjeseci u godini:"));
}

// Marks up to six of the newest listed months of the typed year. Rows are counted, not calendar
// months: with payrolls for 12, 11, 9, 8, 5, 4 and 3, the marks run from 12 down to 4.
void TfrmPlaceIspisPotvrdaOPlaci::btnOznaciIsplateClick() {
    bool ok = false;
    const int godina = cbGodina->currentText().trimmed().toInt(&ok);
    if (!ok) {
        {
            const QSignalBlocker b(cbGodina);
            cbGodina->setCurrentIndex(1);
            cbGodina->setEditText(cbGodina->itemText(1));
        }
        btnOznaciIsplate->setChecked(false);
        cbGodina->setFocus();
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina."));
        return;
    }
    const bool dolje = btnOznaciIsplate->isChecked();
    {
        // Each marked row would otherwise fire itemSelectionChanged and recalculate the dates for
        // a half-made selection; grdObracunExit is called once afterwards instead.
        const QSignalBlocker b(grdObracun);
        grdObracun->clearSelection();
        // Starts at 1 and grows with each marked row, so the loop stops after the sixth. When the
        // button was released, the loop does not run and the selection stays empty.
        int n = 1;
        for (int r = 0; r < grdObracun->rowCount() && dolje && n <= 6; ++r)
            if (grdObracun->item(r, cGodina)->text().toInt() == godina) {
                grdObracun->selectionModel()->select(grdObracun->model()->index(r, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
                ++n;
            }
    }
    // The newest marked month becomes the current row, which the print uses for its currency date
    // when the user types the payout dates himself. On release the dates keep their last values.
    if (dolje) {
        const QList<int> oznaceni = OznaceniRedovi(grdObracun);
        if (!oznaceni.isEmpty())
            grdObracun->setCurrentCell(oznaceni.front(), cGodina, QItemSelectionModel::NoUpdate);
        btnOznaciIsplate->setText(QStringLiteral("Odznači sve mjesece u godini:"));
        grdObracunExit();
    } else
        btnOznaciIsplate->setText(QStringLiteral("Označi zadnjih 6 mjeseci u godini:"));
}

// Derives the payout period from the marked months: from the first day of the month of the oldest
// row's earliest payout, to the last day of the month of the newest row's latest payout. With
// 14.10.2023 and 12.01.2024 that is 01.10.2023 to 31.01.2024. With nothing marked, the fields keep
// what they hold.
void TfrmPlaceIspisPotvrdaOPlaci::grdObracunExit() {
    const QList<int> oznaceni = OznaceniRedovi(grdObracun);
    if (oznaceni.isEmpty())
        return;
    const QDate od =
        QDate::fromString(grdObracun->item(oznaceni.back(), cJOPPD)->text(), QStringLiteral("dd.MM.yyyy"));
    const QDate doD =
        QDate::fromString(grdObracun->item(oznaceni.front(), cIsplata)->text(), QStringLiteral("dd.MM.yyyy"));
    dtpDatumIsplateOd->setText(QStringLiteral("01.%1.%2").arg(od.month()).arg(od.year()));
    dtpDatumIsplateDo->setText(
        QDate(doD.year(), doD.month(), doD.daysInMonth()).toString(QStringLiteral("dd.MM.yyyy")));
}

// The period comes from one of two sources: the user's own dates when the box is ticked, otherwise
// the marked months. In both cases it is then read from the two date fields.
void TfrmPlaceIspisPotvrdaOPlaci::btnPrikaziClick() {
    if (lePrezime->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Niste izabrali djelatnika za izvješće."));
        return;
    }
    const QList<int> oznaceni = OznaceniRedovi(grdObracun);
    if (oznaceni.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednu isplatu za izvješće."));
        return;
    }
    UvjetiPotvrdeOPlaci u;
    // The row whose latest payout sets the currency date: the newest marked month, unless the user
    // gives his own dates and the grid has a current row.
    int tekuci = oznaceni.front();
    if (cbIspisiDatumIsplateOdDo->isChecked()) {
        const QDate od = DatumPolja(dtpDatumIsplateOd), doD = DatumPolja(dtpDatumIsplateDo);
        // A bad period stops the print without a message and moves the focus to the field to
        // correct. When both dates are readable but in the wrong order, that is the end date.
        if (!od.isValid() || !doD.isValid() || od > doD) {
            (od.isValid() ? dtpDatumIsplateDo : dtpDatumIsplateOd)->setFocus();
            return;
        }
        if (grdObracun->currentRow() >= 0)
            tekuci = grdObracun->currentRow();
    } else
        grdObracunExit();
    // Read only after the branch above, because grdObracunExit may just have rewritten both
    // fields.
    u.razdobljeOd = dtpDatumIsplateOd->text().trimmed();
    u.razdobljeDo = dtpDatumIsplateDo->text().trimmed();
    u.datumValute =
        QDate::fromString(grdObracun->item(tekuci, cIsplata)->text(), QStringLiteral("dd.MM.yyyy"));
    u.modul = FModul;
    u.radnaOrganizacijaID = RadnaOrganizacijaID;
    u.vrstaDohotkaID = FVrstaDohotkaID;
    u.djelatnikID = lePrezime->currentData().toString();
    // A month is passed as its first day, so a row of 2023 and 11 becomes 1 November 2023. The
    // list runs from the newest to the oldest.
    for (int r : oznaceni)
        u.mjeseci << QDate(grdObracun->item(r, cGodina)->text().toInt(),
                           grdObracun->item(r, cMjesec)->text().toInt(), 1);
    u.ispisDatuma = cbIspisDatum->isChecked();
    u.datumIspisa = DatumPolja(dtpDatumIspisa);
    const QStringList h = IspisPotvrdeOPlaci(Veza(), u);
    if (h.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Pod zadanim uvjetima nema stavki za ispis."));
        return;
    }
    Prikazi(h, 1);
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisObrazacIPP::TfrmPlaceIspisObrazacIPP(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Obrazac IPP"), ro, {false, true, false, true}) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacIPP"));
    grdObracun->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Godina"),
                                           QStringLiteral("Mjesec"), QStringLiteral("Ukupno"), QString(),
                                           QString(), QStringLiteral("Isplata")});
    // The payout date is hidden but still filled, and the print takes its year and month from it.
    for (int c : {cID, cJOPPD, cDatum, cIsplata})
        grdObracun->setColumnHidden(c, true);
    dodajGumbe();
    // The frame made the print date controls because the last flag is true, so the parent group is
    // there to be renamed.
    static_cast<QGroupBox*>(cbIspisDatum->parentWidget())->setTitle(QStringLiteral("Mogućnosti:"));
}

// The frame's FormShow must run first: it prepares the lists, and the rows it puts in the grid are
// then replaced with months.
void TfrmPlaceIspisObrazacIPP::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    // The grid lists the months of payment instead of the runs.
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    // Runs without a payout date belong to no month and are left out. Three runs paid on 05., 10.
    // and 28.03.2024 give one row with the number 3 and the date 28.03.2024, which stands for the
    // month.
    q.SQL.SetText(
        "SELECT extract(year FROM DatumIsplate)::int AS GodinaIsplate, extract(month FROM "
        "DatumIsplate)::int AS MjesecIsplate, count(*) AS UkupnoObracuna, max(DatumIsplate) AS DatumIsplate "
        "FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
        Kljuc(RadnaOrganizacijaID) + " AND VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
        " AND DatumIsplate IS NOT NULL GROUP BY 1, 2 ORDER BY 1 DESC, 2 DESC");
    q.Open();
    QList<QStringList> redovi;
    for (; !q.Eof(); q.Next())
        redovi << QStringList{QString(),
                              q.FieldByName("GodinaIsplate").AsString(),
                              q.FieldByName("MjesecIsplate").AsString(),
                              q.FieldByName("UkupnoObracuna").AsString(),
                              QString(),
                              QString(),
                              DatumTekst(q.FieldByName("DatumIsplate").AsDateTime())};
    // The newest month becomes current, since this dialog prints the current row and does not look
    // at marks.
    PopuniObracune(redovi, true);
    cbIspisDatum->setChecked(true);
}

void TfrmPlaceIspisObrazacIPP::btnPrikaziClick() {
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    const int r = grdObracun->currentRow();
    if (grdObracun->rowCount() == 0 || r < 0)
        return;
    UvjetiIPP u;
    u.modul = FModul;
    u.radnaOrganizacijaID = RadnaOrganizacijaID;
    // Year and month both come from the hidden date of the row. It lies in the month the row
    // shows, because rows are grouped by payout month.
    const QDate d = QDate::fromString(grdObracun->item(r, cIsplata)->text(), QStringLiteral("dd.MM.yyyy"));
    u.godina = d.year();
    u.mjesec = d.month();
    u.jedinicaID = Jedinica();
    u.nazivJedinice = u.jedinicaID.isEmpty() ? QString() : leOrganizacijskaJedinica->currentText();
    u.ispisDatuma = cbIspisDatum->isChecked();
    u.datumIspisa = DatumPolja(dtpDatumIspisa);
    Prikazi(IspisObrascaIPP(Veza(), u), 1);
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisListaObracuna::TfrmPlaceIspisListaObracuna(QWidget* owner, const QString& modul,
                                                         const QString& ro, Vrsta v)
    : TfrmPlaceIspisDijalog(
          owner, modul,
          v == Vrsta::IsplatnaLista   ? QStringLiteral("Isplatna lista osobnog dohotka")
          : v == Vrsta::PotpisnaLista ? QStringLiteral("Potpisna lista")
          : v == Vrsta::BrutoOsnovica ? QStringLiteral("Specifikacija bruto osnovice")
                                      : QStringLiteral("Specifikacija kriznog poreza"),
          ro,
          {false, true, v == Vrsta::PotpisnaLista, v == Vrsta::PotpisnaLista || v == Vrsta::BrutoOsnovica}),
      vrsta_(v) {
    // The payout list shows the run's JOPPD mark; the other lists do not.
    if (v == Vrsta::IsplatnaLista) {
        grdObracun->setHorizontalHeaderItem(cDatum, new QTableWidgetItem(QStringLiteral("Dat. obračuna")));
        grdObracun->setHorizontalHeaderItem(cIsplata, new QTableWidgetItem(QStringLiteral("Dat. isplate")));
    } else
        grdObracun->setColumnHidden(cJOPPD, true);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    glavni_->addWidget(PageControl1);
    osnovno_ = Kartica(PageControl1, QStringLiteral("&Osnovno"));
    // Only the signature list has this second page; for the other lists the pointer stays null and
    // the last block of the constructor is skipped.
    QWidget* neisplata =
        v == Vrsta::PotpisnaLista ? Kartica(PageControl1, QStringLiteral("&Neisplata plaće")) : nullptr;
    dodajGumbe();
    // The print date exists only for the signature list and the gross base list, as asked of the
    // frame above.
    if (cbIspisDatum)
        static_cast<QGroupBox*>(cbIspisDatum->parentWidget())->setTitle(QStringLiteral("Mogućnosti:"));
    QGroupBox* p = grupa(QStringLiteral("Poredak:"));
    rbSortPrezime = radio(p, QStringLiteral("rbSortPrezime"), QStringLiteral("Prezime, ime"));
    rbSortIme = radio(p, QStringLiteral("rbSortIme"), QStringLiteral("Ime, prezime"));
    if (v == Vrsta::PotpisnaLista)
        rbSortOznaka = radio(p, QStringLiteral("rbSortOznaka"), QStringLiteral("Oznaka"));
    rbSortPrezime->setChecked(true);
    // Null for the payout list and the crisis tax list, so their cases below make an options group
    // of their own.
    QGroupBox* m = cbIspisDatum ? static_cast<QGroupBox*>(cbIspisDatum->parentWidget()) : nullptr;
    // One class serves four lists, and each case creates just the options its list offers. The
    // controls of the other lists are absent, which is why btnPrikaziClick tests a pointer before
    // reading it.
    switch (v) {
    case Vrsta::IsplatnaLista: {
        QGroupBox* n = grupa(QStringLiteral("Način ispisa imena i prezimena:"));
        rbPrezimeIme = radio(n, QStringLiteral("rbPrezimeIme"), QStringLiteral("Prezime, ime"));
        rbImePrezime = radio(n, QStringLiteral("rbImePrezime"), QStringLiteral("Ime Prezime"));
        rbImePrezime->setChecked(true);
        QGroupBox* i = grupa(QStringLiteral("Mogućnosti ispisa:"));
        cbOrgJedinica = kvacica(i, QStringLiteral("cbRazdvojiOrgJedinice"),
                                QStringLiteral("Razdvoji po organizacijskim jedinicama"), false);
        cbIspisUkupno =
            kvacica(i, QStringLiteral("cbIspisUkupno"), QStringLiteral("Ispiši ukupno na kraju"), true);
        break;
    }
    case Vrsta::PotpisnaLista:
        cbIspisOznake =
            kvacica(m, QStringLiteral("cbIspisOznake"), QStringLiteral("Ispis oznake djelatnika"), false);
        cbIspisZvanja =
            kvacica(m, QStringLiteral("cbIspisZvanja"), QStringLiteral("Ispis zvanja djelatnika"), false);
        cbIspisIznosa = kvacica(m, QStringLiteral("cbIspisIznosa"),
                                QStringLiteral("Uključi ispis iznosa isplate na ruke"), false);
        // The signature list also gets the options of the gross base list, in the same group and
        // below its own.
        [[fallthrough]];
    case Vrsta::BrutoOsnovica:
        cbOrgJedinica = kvacica(m, QStringLiteral("cbOrgJedinica"),
                                QStringLiteral("Razdvoji po organizacijskim jedinicama"), false);
        cbLinija = kvacica(m, QStringLiteral("cbLinija"),
                           QStringLiteral("Iscrtaj liniju ispod svakog djelatnika"), false);
        if (v == Vrsta::PotpisnaLista)
            cbRazmak =
                kvacica(m, QStringLiteral("cbRazmak"), QStringLiteral("Dupli razmak između redova"), false);
        break;
    case Vrsta::KrizniPorez: {
        QGroupBox* i = grupa(QStringLiteral("Mogućnosti:"));
        cbIspisIznosNula = kvacica(i, QStringLiteral("cbIspisIznosNula"),
                                   QStringLiteral("Ispis djelatnika s 0,00 posebnog poreza"), false);
        break;
    }
    }
    if (neisplata) {
        QGroupBox* g = grupa(QStringLiteral("Neisplata plaće:"), neisplata);
        cbNeisplataPlace = kvacica(g, QStringLiteral("cbNeisplataPlace"),
                                   QStringLiteral("Uključi ovaj tekst za neisplatu plaće:"), false);
        MemoNeisplataTekst = new QPlainTextEdit(QStringLiteral("Plaća nije isplaćena."), g);
        MemoNeisplataTekst->setObjectName(QStringLiteral("MemoNeisplataTekst"));
        static_cast<QFormLayout*>(g->layout())->addRow(MemoNeisplataTekst);
    }
}

void TfrmPlaceIspisListaObracuna::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    PageControl1->setCurrentIndex(0);
    // The caption names the currency of the current run, so it is set after the frame has filled
    // the grid.
    natpisNule();
    if (vrsta_ != Vrsta::KrizniPorez)
        return;
    // The crisis tax list numbers each run in its year, not in its month.
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText("SELECT ID::text AS ID, coalesce(BrojObracunaUGodini::text, '') AS Broj FROM "
                  "PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
                  Kljuc(RadnaOrganizacijaID) + " AND VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID));
    q.Open();
    // One query collects the numbers of all runs by key, and the loop then rewrites the cells
    // without asking the database for each row.
    QHash<QString, QString> brojevi;
    for (; !q.Eof(); q.Next())
        brojevi.insert(q.FieldByName("ID").AsString(), q.FieldByName("Broj").AsString());
    const QSignalBlocker b(grdObracun);
    // A run the query did not return gets an empty number, not its number within the month.
    for (int r = 0; r < grdObracun->rowCount(); ++r)
        if (QTableWidgetItem* i = grdObracun->item(r, cBroj))
            i->setText(brojevi.value(GolKljuc(grdObracun->item(r, cID)->text())));
}

// A different current run may have another currency, so the caption follows it.
void TfrmPlaceIspisListaObracuna::obracunPromijenjen() {
    TfrmPlaceIspisDijalog::obracunPromijenjen();
    natpisNule();
}

// With " EUR" the caption reads "Ispis djelatnika s 0,00 EUR posebnog poreza"; without a run the
// mark is empty and the amount stands alone. Lists that lack this option do nothing here.
void TfrmPlaceIspisListaObracuna::natpisNule() {
    if (cbIspisIznosNula)
        cbIspisIznosNula->setText("Ispis djelatnika s 0,00" + ValutaTekucegObracuna() + " posebnog poreza");
}

// Reads the options of whichever list this is and calls its report function. Incomplete choices
// end the click without a message.
void TfrmPlaceIspisListaObracuna::btnPrikaziClick() {
    const bool jedna = rbOrganizacijskeJediniceJedna->isChecked();
    // Splitting by units makes no sense for a single unit, so the combination is refused, except
    // in the payout list.
    if (cbOrgJedinica && jedna && vrsta_ != Vrsta::IsplatnaLista && cbOrgJedinica->isChecked())
        return;
    if (jedna && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    if (rbDjelatniciJedan && rbDjelatniciJedan->isChecked() && lePrezime->currentIndex() < 0)
        return;
    if (grdObracun->rowCount() == 0 || TekuciObracun().isEmpty())
        return;
    UvjetiListe u;
    u.modul = FModul;
    u.radnaOrganizacijaID = RadnaOrganizacijaID;
    u.obracunID = TekuciObracun();
    u.jedinicaID = Jedinica();
    u.nazivJedinice = u.jedinicaID.isEmpty() ? QString() : leOrganizacijskaJedinica->currentText();
    u.djelatnikID = Djelatnik();
    // The sort codes are 0 for surname, 1 for first name and 2 for the mark; the third button
    // exists only in the signature list.
    u.poredak = rbSortIme->isChecked() ? 1 : rbSortOznaka && rbSortOznaka->isChecked() ? 2 : 0;
    // Here and below, an option the list does not have counts as switched off.
    u.poJedinicama = cbOrgJedinica && cbOrgJedinica->isChecked();
    u.ispisDatuma = cbIspisDatum && cbIspisDatum->isChecked();
    if (dtpDatumIspisa)
        u.datumIspisa = DatumPolja(dtpDatumIspisa);
    // Only the payout list offers the order of names; elsewhere the struct's own default holds.
    if (rbImePrezime)
        u.imePrezime = rbImePrezime->isChecked();
    // The opposite of the other options: a list without this tick box asks for the total.
    u.ispisUkupno = !cbIspisUkupno || cbIspisUkupno->isChecked();
    u.ispisOznake = cbIspisOznake && cbIspisOznake->isChecked();
    u.ispisZvanja = cbIspisZvanja && cbIspisZvanja->isChecked();
    u.ispisIznosa = cbIspisIznosa && cbIspisIznosa->isChecked();
    u.linija = cbLinija && cbLinija->isChecked();
    u.razmak = cbRazmak && cbRazmak->isChecked();
    u.neisplata = cbNeisplataPlace && cbNeisplataPlace->isChecked();
    if (MemoNeisplataTekst)
        // The memo's line ends as the page's line breaks expect them.
        u.neisplataTekst = MemoNeisplataTekst->toPlainText().replace('\n', QStringLiteral("\r\n"));
    u.ispisIznosNula = cbIspisIznosNula && cbIspisIznosNula->isChecked();
    // Three of the report functions can explain an empty result through poruka. The crisis tax
    // list returns its number of rows in redova instead, so its empty result closes without a
    // message.
    QString poruka;
    QStringList h;
    int redova = 0;
    switch (vrsta_) {
    case Vrsta::IsplatnaLista:
        h = IspisIsplatneListe(Veza(), u, &poruka);
        break;
    case Vrsta::PotpisnaLista:
        h = IspisPotpisneListe(Veza(), u, &poruka);
        break;
    case Vrsta::BrutoOsnovica:
        h = IspisSpecifikacijeBrutoOsnovice(Veza(), u, &poruka);
        break;
    case Vrsta::KrizniPorez:
        h = IspisSpecifikacijeKriznogPoreza(Veza(), u, &redova);
        break;
    }
    if (h.isEmpty()) {
        if (!poruka.isEmpty())
            framework::ShowMessage(poruka);
        return;
    }
    // redova stays 0 for the other three lists, and the lower bound of 1 gives Prikazi at least
    // one step.
    Prikazi(h, std::max(redova, 1));
}

} // namespace payroll::izvjestaji
