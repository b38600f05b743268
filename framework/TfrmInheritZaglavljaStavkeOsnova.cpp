/*
 * Drives a two-page form of headers and their lines: dataset, button and navigator events reach
 * virtual handlers through lambdas, so a descendant's override is what runs. The constructor makes
 * the queries, PostaviStranice the pages and the descendant the remaining controls; the Povezi
 * methods and FormCreate come after the controls they touch. Page changes and focus moves are both
 * checked against the header's state, so a header being written is saved before its lines are
 * entered. Numbering a line opens a transaction that outlives the call, and
 * transakcijaNumeriranja_ remembers that this form must end it.
 */
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"

#include "framework/Brojac.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmTrazenje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace framework {

// Makes queries and data sources only. The control pointers have no initial value, so nothing that
// touches a control may run until the pages and panels are built.
TfrmInheritZaglavljaStavkeOsnova::TfrmInheritZaglavljaStavkeOsnova(QWidget* owner, const QString& modul,
                                                                   const QString& vrijednostFiltera)
    : TfrmInheritForm(owner), FModul(modul), FVrijednostFiltera(vrijednostFiltera) {
    qZaglavlja = AddQuery(QStringLiteral("qZaglavlja"));
    dsZaglavlja = AddDataSource(qZaglavlja);
    qStavke = AddQuery(QStringLiteral("qStavke"));
    // The lines hang on the header query's current row, which is why PrimijeniOdabraniFilter opens
    // the headers before the lines.
    qStavke->SetDataSource(dsZaglavlja);
    dsStavke = AddDataSource(qStavke);
    qParametri = AddQuery(QStringLiteral("qParametri"));
    // A statement that needs no table lets PrimijeniOdabraniFilter open this query even when a
    // descendant sets no text of its own.
    qParametri->SQL.SetText(QStringLiteral("SELECT 1"));
    dsParametri = AddDataSource(qParametri);
    qFilter = AddQuery(QStringLiteral("qFilter"));
}

void TfrmInheritZaglavljaStavkeOsnova::FormCreate() {
    TfrmInheritForm::FormCreate();
    HourglassCursor();
    // All four navigators must exist by now, so a descendant builds its controls before calling
    // this method.
    for (TDBNavigator* n : {dbnZaglavljaCommand, dbnZaglavljaPC, dbnStavkeCommand, dbnStavkePC})
        n->SetCaptions(NavigatorCaptions());
    // Agrees with currentPage_, which starts at 0; the page-change handler returns at once for
    // that index.
    pcZaglavljaStavke->setCurrentIndex(0);
    RedniBrojeviStavaka = true;
    Filter = true;
}

void TfrmInheritZaglavljaStavkeOsnova::PostaviStranice() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    pcZaglavljaStavke = new QTabWidget(this);
    root->addWidget(pcZaglavljaStavke);
    tsZaglavlja = new QWidget;
    tsStavke = new QWidget;
    pcZaglavljaStavke->addTab(tsZaglavlja, QStringLiteral("&Zaglavlja"));
    pcZaglavljaStavke->addTab(tsStavke, QStringLiteral("&Stavke"));
}

void TfrmInheritZaglavljaStavkeOsnova::PrimijeniOdabraniFilter() {
    // The combo item's data is a value of the filter query's first column. An item without data
    // leaves the filter query on the row it already has.
    const QString id = cmbFilter->currentData().toString();
    if (!id.isEmpty())
        qFilter->Locate(qFilter->Fields(0).FieldName(), id);
    // Reads the filter query's current row, so it has to follow Locate.
    SrediCaptione();
    // Closed from the dependent query up and reopened the other way round, so the headers open on
    // fresh parameters and the lines on fresh headers.
    qStavke->Close();
    qZaglavlja->Close();
    qParametri->Close();
    qParametri->Open();
    qZaglavlja->Open();
    qStavke->Open();
    qZaglavlja->Last();
}

bool TfrmInheritZaglavljaStavkeOsnova::JePlus(int key, Qt::KeyboardModifiers shift) {
    return key == Qt::Key_Plus || (key == Qt::Key_Equal && !(shift & Qt::KeypadModifier));
}

// The layout is installed on the panel, which then owns it; the panel must not have a layout yet.
QHBoxLayout* TfrmInheritZaglavljaStavkeOsnova::Redak(QWidget* w) {
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

// Needs tsZaglavlja, so PostaviStranice comes first.
void TfrmInheritZaglavljaStavkeOsnova::NapraviGridZaglavlja(QBoxLayout* stranica) {
    pnlZaglavljaGrid = new QWidget(tsZaglavlja);
    grdZaglavlja = new TDBGrid(pnlZaglavljaGrid);
    grdZaglavlja->SetEditing(false);
    grdZaglavlja->SetDataSource(dsZaglavlja);
    Redak(pnlZaglavljaGrid)->addWidget(grdZaglavlja);
    stranica->addWidget(pnlZaglavljaGrid, 1);
}

// Returns both navigators through the pointer references, so the same code fills the header
// members and the lines members. They are not placed in a layout here; that is left to the caller.
void TfrmInheritZaglavljaStavkeOsnova::NapraviNavigatore(QWidget* panel, ado::TDataSource* ds,
                                                         TDBNavigator*& command, TDBNavigator*& pc,
                                                         std::function<bool()> potvrdaBrisanja) {
    command = new TDBNavigator({nbInsert, nbDelete, nbEdit}, panel);
    command->PotvrdaBrisanja = std::move(potvrdaBrisanja);
    pc = new TDBNavigator({nbPost, nbCancel}, panel);
    command->SetDataSource(ds);
    pc->SetDataSource(ds);
}

// For delete and edit the caller gets the text back and does the logging. For insert the call ends
// in Abort, so the caller's code after it does not run.
QString TfrmInheritZaglavljaStavkeOsnova::AkcijaNaredbe(ado::TADOQuery* q, TNavigateBtn button,
                                                        const QString& what) {
    QString akcija;
    switch (button) {
    case nbInsert:
        akcija = QStringLiteral("Dodavanje ") + what;
        break;
    case nbDelete:
        akcija = QStringLiteral("Brisanje ") + what;
        break;
    case nbEdit:
        akcija = QStringLiteral("Ažuriranje ") + what;
        break;
    default:
        return {};
    }
    if (button == nbInsert) {
        // Comes before the logging because the ID is read from the new row, after the insert
        // handlers have run; an Append that fails leaves no log entry.
        q->Append();
        ZapisiAktivnost(akcija, QStringLiteral("ID: ") + q->FieldByName(QStringLiteral("ID")).AsString());
        Abort();
    }
    return akcija;
}

void TfrmInheritZaglavljaStavkeOsnova::PoveziKontrole() {
    On(btnStavke, &QPushButton::clicked, this, [this] { btnStavkeClick(); });
    On(btnZaglavlja, &QPushButton::clicked, this, [this] { btnZaglavljaClick(); });
    On(btnStavkeTrazi, &QPushButton::clicked, this, [this] { btnStavkeTraziClick(); });
    On(btnZaglavljaTrazi, &QPushButton::clicked, this, [this] { btnZaglavljaTraziClick(); });
    // Qt emits activated only for a choice made by the user, so filling the combo or setting its
    // index from code does not reopen the queries.
    On(cmbFilter, &QComboBox::activated, this, [this] { cmbFilterChange(); });
    dbnZaglavljaCommand->BeforeAction = [this](TNavigateBtn b) { dbnZaglavljaCommandBeforeAction(b); };
    dbnStavkeCommand->BeforeAction = [this](TNavigateBtn b) { dbnStavkeCommandBeforeAction(b); };
    grdZaglavlja->OnDrawColumnCell = [this](TDBGridCell& c) { grdZaglavljaDrawColumnCell(c); };
}

// Qt reports the change after it has happened, so a refusal means moving back: going from page 0
// to 1, index is 1 while currentPage_ is still 0, and a refused check sets page 0 again.
void TfrmInheritZaglavljaStavkeOsnova::PoveziPromjenuStranice(std::function<void()> poPromjeni) {
    connect(pcZaglavljaStavke, &QTabWidget::currentChanged, this, [this, poPromjeni](int index) {
        if (index == currentPage_)
            return;
        // Starts as false so that a check that ends in an exception counts as a refusal.
        bool allowed = false;
        Guard([&] { allowed = pcZaglavljaStavkeChanging(); });
        if (!allowed) {
            // Keeps the move back from being announced as another page change.
            const QSignalBlocker block(pcZaglavljaStavke);
            pcZaglavljaStavke->setCurrentIndex(currentPage_);
            return;
        }
        // Updated before poPromjeni runs, so a page change made in there is compared with the
        // right page.
        currentPage_ = index;
        if (poPromjeni)
            Guard(poPromjeni);
    });
}

void TfrmInheritZaglavljaStavkeOsnova::PoveziFokusPanela(QWidget* stavkeUnos,
                                                         std::function<void()> stavkeUnosEnter) {
    // Enter and exit mean crossing a panel's border: moving between two fields of one panel has
    // both old and now inside and runs nothing. When the application itself loses the focus now is
    // null, so no exit runs; on return old is null, which counts as an enter.
    connect(qApp, &QApplication::focusChanged, this,
            [this, stavkeUnos, stavkeUnosEnter](QWidget* old, QWidget* now) {
                // isAncestorOf is false for the panel itself, so only focus on a child widget
                // counts as inside.
                auto inside = [](QWidget* panel, QWidget* w) { return w && panel->isAncestorOf(w); };
                if (inside(pnlZaglavljaUnos, now) && !inside(pnlZaglavljaUnos, old))
                    Guard([this] { pnlZaglavljaUnosEnter(); });
                // Focus taken by another window (a dialog opened from the panel, or the header's
                // checks asking while it is saved) does not leave it, nor does a click that gives
                // the focus to the form's own frame (as a click on the header's save or cancel
                // button does: that button saves or drops the header itself), nor does the move to
                // the items page, which asks itself before it opens.
                if (inside(pnlZaglavljaUnos, old) && now && !inside(pnlZaglavljaUnos, now) &&
                    now->window() == pnlZaglavljaUnos->window() && !now->isAncestorOf(pnlZaglavljaUnos) &&
                    !inside(dbnZaglavljaPC, now) && now != pcZaglavljaStavke->tabBar() &&
                    !inside(tsStavke, now))
                    Guard([this] { pnlZaglavljaUnosExit(); });
                if (stavkeUnos && inside(stavkeUnos, now) && !inside(stavkeUnos, old))
                    Guard(stavkeUnosEnter);
                if (inside(pnlStavkeZaglavlje, now) && !inside(pnlStavkeZaglavlje, old))
                    Guard([this] { pnlStavkeZaglavljeEnter(); });
            });
}

// Detaching lets code edit and save the header without these four handlers. The remaining events,
// such as AfterScroll and OnPostError, stay attached, and a call with true is needed to bring the
// four back.
void TfrmInheritZaglavljaStavkeOsnova::PoveziUredjivanjeZaglavlja(bool attach) {
    if (!attach) {
        qZaglavlja->BeforeEdit = nullptr;
        qZaglavlja->AfterEdit = nullptr;
        qZaglavlja->BeforePost = nullptr;
        qZaglavlja->AfterPost = nullptr;
        return;
    }
    qZaglavlja->BeforeEdit = [this](ado::TDataSet& d) { qZaglavljaBeforeEdit(d); };
    qZaglavlja->AfterEdit = [this](ado::TDataSet& d) { qZaglavljaAfterEdit(d); };
    qZaglavlja->BeforePost = [this](ado::TDataSet& d) { qZaglavljaBeforePost(d); };
    qZaglavlja->AfterPost = [this](ado::TDataSet& d) { qZaglavljaAfterPost(d); };
}

// The header's edit and save events are left out because PoveziUredjivanjeZaglavlja switches them
// on and off; a form needs both calls.
void TfrmInheritZaglavljaStavkeOsnova::PoveziOstaleDogadaje() {
    qZaglavlja->BeforeInsert = [this](ado::TDataSet& d) { qZaglavljaBeforeInsert(d); };
    qZaglavlja->AfterInsert = [this](ado::TDataSet& d) { qZaglavljaAfterInsert(d); };
    qZaglavlja->AfterCancel = [this](ado::TDataSet& d) { qZaglavljaAfterCancel(d); };
    qZaglavlja->BeforeDelete = [this](ado::TDataSet& d) { qZaglavljaBeforeDelete(d); };
    qZaglavlja->AfterDelete = [this](ado::TDataSet& d) { qZaglavljaAfterDelete(d); };
    qZaglavlja->AfterScroll = [this](ado::TDataSet& d) { qZaglavljaAfterScroll(d); };
    // The action is passed on by reference, so the handler's choice gets back to the dataset.
    qZaglavlja->OnDeleteError = [this](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        qZaglavljaDeleteError(d, e, a);
    };
    qZaglavlja->OnPostError = [this](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        qZaglavljaPostError(d, e, a);
    };
    qStavke->BeforeInsert = [this](ado::TDataSet& d) { qStavkeBeforeInsert(d); };
    qStavke->AfterInsert = [this](ado::TDataSet& d) { qStavkeAfterInsert(d); };
    qStavke->BeforeEdit = [this](ado::TDataSet& d) { qStavkeBeforeEdit(d); };
    qStavke->AfterEdit = [this](ado::TDataSet& d) { qStavkeAfterEdit(d); };
    qStavke->BeforePost = [this](ado::TDataSet& d) { qStavkeBeforePost(d); };
    qStavke->AfterPost = [this](ado::TDataSet& d) { qStavkeAfterPost(d); };
    qStavke->AfterCancel = [this](ado::TDataSet& d) { qStavkeAfterCancel(d); };
    qStavke->BeforeDelete = [this](ado::TDataSet& d) { qStavkeBeforeDelete(d); };
    qStavke->AfterDelete = [this](ado::TDataSet& d) { qStavkeAfterDelete(d); };
    qStavke->AfterScroll = [this](ado::TDataSet& d) { qStavkeAfterScroll(d); };
    qStavke->OnDeleteError = [this](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        qStavkeDeleteError(d, e, a);
    };
    qStavke->OnPostError = [this](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        qStavkePostError(d, e, a);
    };
}

void TfrmInheritZaglavljaStavkeOsnova::SrediCaptione() {
    // A closed filter query or one without a Naziv column gives an empty kind, not an error.
    ado::TField* naziv = qFilter->Active() ? qFilter->FindField(QStringLiteral("Naziv")) : nullptr;
    SetCaption(NaslovSVrstom(Caption(), naziv ? naziv->AsString() : QString()));
    shellHooks().NaslovPromijenjen(this);
}

void TfrmInheritZaglavljaStavkeOsnova::FormKeyPress(QChar& key) {
    TfrmInheritForm::FormKeyPress(key);
    // The base sees the key first and may change it. Enter then moves to the next control,
    // Shift+Enter to the previous one, and the key is cleared so that nothing else acts on it.
    if (key == QChar('\r') && EnterKaoTab()) {
        focusNextPrevChild(!(KeyShift() & Qt::ShiftModifier));
        key = QChar();
    }
}

void TfrmInheritZaglavljaStavkeOsnova::btnStavkeTraziClick() {
    TfrmTrazenje dlg(this);
    dlg.AQuery = qStavke;
    ShowModal(dlg);
}

void TfrmInheritZaglavljaStavkeOsnova::btnZaglavljaTraziClick() {
    TfrmTrazenje dlg(this);
    dlg.AQuery = qZaglavlja;
    dlg.AQueryStavke = qStavke;
    ShowModal(dlg);
}

// Called after the tab has switched, so currentWidget() is the page being entered, not the one
// being left.
bool TfrmInheritZaglavljaStavkeOsnova::pcZaglavljaStavkeChanging() {
    // The items of a header being written belong to the saved header: entering their page asks to
    // save it first, as leaving the header's fields does (a click on the page's tab asks here
    // only); "Ne" or a refused save keeps the header's page.
    if (pcZaglavljaStavke->currentWidget() == tsStavke && ado::InEditModes(qZaglavlja->State())) {
        if (AskYesNo(QStringLiteral("Želite prijeći na unos stavaka?")) != QMessageBox::Yes) {
            // Back on the header's page (once it is shown again) in its first field.
            QTimer::singleShot(0, this, [this] { FokusirajPrvuKontrolu(pnlZaglavljaUnos); });
            return false;
        }
        // A save can fail by exception or leave the header in edit; the state is checked for the
        // second case.
        qZaglavlja->Post();
        return !ado::InEditModes(qZaglavlja->State());
    }
    // Applies in both directions: a line being inserted or edited blocks the change, and so does a
    // lines query that is not open.
    return qStavke->State() == ado::dsBrowse;
}

// With no edit under way the focus goes back to the grid, so the fields are entered only while a
// header is being written.
void TfrmInheritZaglavljaStavkeOsnova::pnlZaglavljaUnosEnter() {
    if (qZaglavlja->State() == ado::dsBrowse)
        grdZaglavlja->setFocus();
}

// Neither answer drops the edit: yes saves it, no returns to the panel's first field.
void TfrmInheritZaglavljaStavkeOsnova::pnlZaglavljaUnosExit() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    if (AskYesNo(QStringLiteral("Želite prijeći na unos stavaka?")) == QMessageBox::Yes)
        qZaglavlja->Post();
    else
        FokusirajPrvuKontrolu(pnlZaglavljaUnos);
}

void TfrmInheritZaglavljaStavkeOsnova::prikaziPanelZaglavlja(bool show) {
    // Hiding the panel while one of its fields has the focus makes Qt move the focus, which can
    // run pnlZaglavljaUnosExit; that one asks its question if the header is still in edit.
    pnlZaglavljaUnos->setVisible(show);
    btnStavke->setEnabled(!show);
    btnZaglavljaTrazi->setEnabled(!show);
}

void TfrmInheritZaglavljaStavkeOsnova::qZaglavljaPostError(ado::TDataSet& d, ado::EDatabaseError& e,
                                                           ado::TDataAction& action) {
    // When the error is not handled here the action stays as the dataset passed it.
    if (ObradiGreskuSpremanja(pnlZaglavljaUnos, &d, e.message()))
        action = ado::daAbort;
}

void TfrmInheritZaglavljaStavkeOsnova::qStavkeDeleteError(ado::TDataSet&, ado::EDatabaseError& e,
                                                          ado::TDataAction& action) {
    ShowMessage(QStringLiteral("Ne može se obrisati.\r\n\r\n") + e.message());
    // The message has been shown above, so the dataset is told to abort instead of reporting the
    // error itself.
    action = ado::daAbort;
}

// Without a table name, a current header with an ID or a connection it returns quietly: no
// transaction is opened and the line keeps the number it has.
void TfrmInheritZaglavljaStavkeOsnova::NumerirajStavku(ado::TDataSet& d, const QString& tablica,
                                                       const QString& veza) {
    ado::TField* id = qZaglavlja->Active() ? qZaglavlja->FindField(QStringLiteral("ID")) : nullptr;
    const QString header = id && !qZaglavlja->IsEmpty() ? id->AsString() : QString();
    ado::TADOConnection* conn = qStavke->Connection();
    if (tablica.isEmpty() || header.isEmpty() || !conn)
        return;
    // Has to precede the counter, whose lock must last until the line is saved or given up.
    OtvoriTransakcijuStavke();
    try {
        // Counts per header: the same table starts its own sequence for each value of the linking
        // column.
        const Brojac brojac(tablica, QStringLiteral("RedniBroj"), {{veza, header}});
        // Asked for even if the shown number will stay, so that the check below runs under the
        // counter's lock.
        const int sljedeci = brojac.Sljedeci(*conn);
        ado::TField& f = d.FieldByName(QStringLiteral("RedniBroj"));
        // The number shown since the insert stays unless another user has meanwhile saved
        // a line with it.
        const bool zauzet =
            !f.IsNull() &&
            !Skalar(*conn,
                    QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :Z AND RedniBroj = :B").arg(tablica, veza),
                    {{QStringLiteral("Z"), header}, {QStringLiteral("B"), f.AsInteger()}})
                 .isNull();
        // Say the line has shown 5 since its insert. If no saved line of this header has 5, it
        // stays; if one does, the line takes sljedeci, for example 6. An empty number always takes
        // sljedeci.
        if (f.IsNull() || zauzet)
            f.SetAsInteger(sljedeci);
    } catch (...) {
        // Rolls back before passing the error on, so a failed numbering does not leave its
        // transaction open.
        ZavrsiNumeriranje(false);
        throw;
    }
}

void TfrmInheritZaglavljaStavkeOsnova::OtvoriTransakcijuStavke() {
    ado::TADOConnection* conn = qStavke->Connection();
    // A second call does nothing, and a transaction already open on the connection is joined
    // without setting the flag, so whoever began it also ends it.
    if (conn && !transakcijaNumeriranja_ && !conn->InTransaction()) {
        conn->BeginTrans();
        DrziTransakciju(*conn);
        // Set only after BeginTrans has succeeded; otherwise ZavrsiNumeriranje would try to end a
        // transaction that never began.
        transakcijaNumeriranja_ = true;
    }
}

// May be called after any save or cancel: without a transaction of this form's own it does
// nothing.
void TfrmInheritZaglavljaStavkeOsnova::ZavrsiNumeriranje(bool spremi) {
    if (!transakcijaNumeriranja_)
        return;
    // Cleared before the commit, so if that throws, a later call does not take another transaction
    // for this one.
    transakcijaNumeriranja_ = false;
    ado::TADOConnection* conn = qStavke->Connection();
    // The transaction may have ended elsewhere meanwhile; then clearing the flag is all that is
    // left to do.
    if (!conn->InTransaction())
        return;
    if (spremi)
        conn->CommitTrans();
    else
        conn->RollbackTrans();
}

} // namespace framework
