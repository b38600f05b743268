/*
 * Runs a two-page document screen: a filtered list of headers with an entry panel, and a grid in
 * which the lines of the current header are edited in place. The constructor builds the widgets
 * and binds the events, FormShow then fills the filter and opens the queries, and from there the
 * dataset events drive the work. The before-events check rights and may abort, the after-insert
 * events give keys and line numbers, and the after-post and after-delete events refresh the other
 * open forms. When lines are numbered, FormShow must have run before a line is posted, because it
 * sets the table name used for numbering.
 */
#include "framework/TfrmInheritZaglavljaStavkeGrid.h"

#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace framework {

namespace {
// Requires the keypad modifier as well as the character, so an asterisk typed on the main keyboard
// does not start an edit.
bool isMultiply(int key, Qt::KeyboardModifiers shift) {
    return key == Qt::Key_Asterisk && (shift & Qt::KeypadModifier);
}
} // namespace

// The pages must exist before their layouts are built, and the widgets before the events are
// bound, because the bound handlers reach the grids, buttons and panels through members that are
// set here.
TfrmInheritZaglavljaStavkeGrid::TfrmInheritZaglavljaStavkeGrid(QWidget* owner, const QString& modul,
                                                               const QString& vrijednostFiltera,
                                                               const QString& robaID)
    : TfrmInheritZaglavljaStavkeOsnova(owner, modul, vrijednostFiltera), FRobaID(robaID) {
    SetCaption(modul + QStringLiteral(" - Zaglavlja - stavke (grid)"));

    qRedniBrojevi = AddQuery(QStringLiteral("qRedniBrojevi"));
    // The header source supplies the :ID parameter of the numbering query, so a requery reads the
    // highest number of the header that is current at that moment.
    qRedniBrojevi->SetDataSource(dsZaglavlja);

    PostaviStranice();

    auto* z = new QVBoxLayout(tsZaglavlja);
    pnlZaglavljaFilter = new QWidget(tsZaglavlja);
    auto* zf = Redak(pnlZaglavljaFilter);
    lblFilter = new QLabel(QStringLiteral("Filter:"), pnlZaglavljaFilter);
    cmbFilter = new QComboBox(pnlZaglavljaFilter);
    cmbFilter->setMaxVisibleItems(15);
    zf->addWidget(lblFilter);
    zf->addWidget(cmbFilter, 1);
    z->addWidget(pnlZaglavljaFilter);
    NapraviGridZaglavlja(z);
    grdZaglavlja->setObjectName(QStringLiteral("grdZaglavlja"));
    pnlZaglavljaCommand = new QWidget(tsZaglavlja);
    auto* zc = Redak(pnlZaglavljaCommand);
    btnStavke = new QPushButton(QStringLiteral("&Stavke"), pnlZaglavljaCommand);
    btnZaglavljaTrazi = new QPushButton(QStringLiteral("&Traži"), pnlZaglavljaCommand);
    NapraviNavigatore(pnlZaglavljaCommand, dsZaglavlja, dbnZaglavljaCommand, dbnZaglavljaPC,
                      [this] { return PotvrdjenoBrisanje(false); });
    zc->addWidget(btnStavke);
    zc->addWidget(btnZaglavljaTrazi);
    zc->addStretch();
    zc->addWidget(dbnZaglavljaCommand);
    zc->addWidget(dbnZaglavljaPC);
    z->addWidget(pnlZaglavljaCommand);
    pnlZaglavljaUnos = new QWidget(tsZaglavlja);
    pnlZaglavljaUnos->setObjectName(QStringLiteral("pnlZaglavljaUnos"));
    // Stays hidden until a header is inserted or edited; the after-events of the header query show
    // and hide it.
    pnlZaglavljaUnos->hide();
    z->addWidget(pnlZaglavljaUnos);

    auto* s = new QVBoxLayout(tsStavke);
    pnlStavkeZaglavlje = new QWidget(tsStavke);
    s->addWidget(pnlStavkeZaglavlje);
    pnlStavkeGrid = new QWidget(tsStavke);
    grdStavke = new TKWDBGrid(pnlStavkeGrid);
    grdStavke->setObjectName(QStringLiteral("grdStavke"));
    grdStavke->SetDataSource(dsStavke);
    Redak(pnlStavkeGrid)->addWidget(grdStavke);
    s->addWidget(pnlStavkeGrid, 1);
    pnlSume = new QWidget(tsStavke);
    lblUkupno = new QLabel(QStringLiteral("Ukupno:"), pnlSume);
    Redak(pnlSume)->addWidget(lblUkupno);
    s->addWidget(pnlSume);
    pnlStavkeCommand = new QWidget(tsStavke);
    auto* sc = Redak(pnlStavkeCommand);
    btnZaglavlja = new QPushButton(QStringLiteral("&Zaglavlja"), pnlStavkeCommand);
    btnStavkeTrazi = new QPushButton(QStringLiteral("&Traži"), pnlStavkeCommand);
    NapraviNavigatore(pnlStavkeCommand, dsStavke, dbnStavkeCommand, dbnStavkePC,
                      [this] { return PotvrdjenoBrisanje(true); });
    sc->addWidget(btnZaglavlja);
    sc->addWidget(btnStavkeTrazi);
    sc->addStretch();
    sc->addWidget(dbnStavkeCommand);
    sc->addWidget(dbnStavkePC);
    s->addWidget(pnlStavkeCommand);
    // Without this, Enter pressed in a dialog could click one of these buttons instead of reaching
    // the control that has the focus.
    for (QPushButton* b : {btnStavke, btnZaglavljaTrazi, btnZaglavlja, btnStavkeTrazi})
        b->setAutoDefault(false);

    PoveziKontrole();
    grdStavke->OnDrawColumnCell = [this](TDBGridCell& c) { grdStavkeDrawColumnCell(c); };
    grdStavke->OnColExit = [this] { grdStavkeColExit(); };
    grdStavke->OnKeyPress = [this](QKeyEvent* e) { grdStavkeKeyPress(e); };
    PoveziPromjenuStranice({});
    PoveziFokusPanela(nullptr, {});

    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) { qZaglavljaAfterOpen(d); };
    PoveziUredjivanjeZaglavlja(true);
    PoveziOstaleDogadaje();
}

// The flag is set after the base has run, so the value here stands whatever the base assigned.
// With it false, the filter list gets no blank entry.
void TfrmInheritZaglavljaStavkeGrid::FormCreate() {
    TfrmInheritZaglavljaStavkeOsnova::FormCreate();
    FilterWithAll = false;
}

void TfrmInheritZaglavljaStavkeGrid::FormShow() {
    TfrmInheritForm::FormShow();
    grdStavke->KoristiStandardniLookupEdit = shellHooks().StandardniLookupEditGrida();
    // Code that changes a header without the usual screen reactions raises these flags; every
    // showing of the form starts with all of them down.
    PreskociBeforeEdit = PreskociAfterEdit = PreskociBeforePost = PreskociAfterPost = false;
    if (RedniBrojeviStavaka) {
        // The table name is taken from the SQL text of the lines query and kept, because
        // qStavkeBeforePost needs the same name when it numbers a new line.
        tablicaStavki_ = TablicaStavkeIzSQL(qStavke->SQL.Text());
        const QString& table = tablicaStavki_;
        const QString polje = RedniBrojeviPolje.isEmpty() ? QStringLiteral("ZaglavljeID") : RedniBrojeviPolje;
        // Because of GROUP BY, a header without lines yields no row at all rather than a row with
        // 0, so a reader of this query must test for an empty result first. ISNULL covers only the
        // case where lines exist but none has a number.
        qRedniBrojevi->SQL.SetText(QStringLiteral("SELECT ISNULL(MAX(RedniBroj), 0) AS RedniBroj FROM ") +
                                   table + QStringLiteral(" WHERE ") + polje +
                                   QStringLiteral(" = :ID GROUP BY ") + polje);
    }
    if (Filter) {
        qFilter->Open();
        cmbFilter->clear();
        if (FilterWithAll)
            cmbFilter->addItem(QString(), QString());
        for (const QString& id : NapuniListuIzSkupa(qFilter, false)) {
            // The first column of the filter query is the key and the second is the text shown.
            // The key goes into the item's data, which is how a preset value is found again below.
            const QVariant naziv =
                qFilter->Lookup(qFilter->Fields(0).FieldName(), id, qFilter->Fields(1).FieldName());
            cmbFilter->addItem(naziv.toString(), id);
        }
        if (!FVrijednostFiltera.isEmpty()) {
            // The preset value is matched against Naziv, not against the key. Locate also moves
            // the filter query to that row, so the key read next belongs to the found name.
            if (qFilter->Locate(QStringLiteral("Naziv"), FVrijednostFiltera))
                cmbFilter->setCurrentIndex(cmbFilter->findData(qFilter->Fields(0).AsString()));
        } else if (cmbFilter->count() > 0) {
            cmbFilter->setCurrentIndex(0);
            qFilter->First();
        }
        SrediCaptione();
    }
    // The header query opens before the numbering query, whose parameter comes from the current
    // header row.
    qParametri->Open();
    qZaglavlja->Open();
    if (RedniBrojeviStavaka)
        qRedniBrojevi->Open();
    // Allows the lines query up to 300 seconds before it times out; it must be set before Open to
    // cover the first read.
    qStavke->CommandTimeout = 300;
    qStavke->Open();
    grdZaglavlja->setFocus();
    ZapisiAktivnost(QStringLiteral("Pristup"), QString());
    NormalCursor();
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterOpen(ado::TDataSet& d) {
    if (!d.Bof() && !d.Eof())
        d.Last();
}

void TfrmInheritZaglavljaStavkeGrid::cmbFilterChange() {
    PrimijeniOdabraniFilter();
}

void TfrmInheritZaglavljaStavkeGrid::btnStavkeClick() {
    pcZaglavljaStavke->setCurrentWidget(tsStavke);
    grdStavke->setFocus();
}

void TfrmInheritZaglavljaStavkeGrid::btnZaglavljaClick() {
    // A line that is being inserted or edited keeps the user on the lines page; it must be saved
    // or cancelled first.
    if (qStavke->State() == ado::dsBrowse)
        pcZaglavljaStavke->setCurrentWidget(tsZaglavlja);
}

void TfrmInheritZaglavljaStavkeGrid::pnlStavkeZaglavljeEnter() {
    grdStavke->setFocus();
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeInsert(ado::TDataSet&) {
    // Abort raises a silent exception, which stops the insert before the dataset changes state.
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Dodavanje"), true))
        Abort();
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeEdit(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Izmjena"), true))
        Abort();
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(ado::TDataSet& d) {
    // The key is made here and not by the database, so it is known before the header is saved; new
    // lines copy it into ZaglavljeID.
    d.FieldByName(QStringLiteral("ID")).SetAsString(NoviGUID());
    prikaziPanelZaglavlja(true);
    FokusirajPrvuKontrolu(pnlZaglavljaUnos);
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterEdit(ado::TDataSet&) {
    // Lets code put the header into edit state without opening the entry panel or moving the
    // focus.
    if (PreskociAfterEdit)
        return;
    prikaziPanelZaglavlja(true);
    FokusirajPrvuKontrolu(pnlZaglavljaUnos);
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforePost(ado::TDataSet& d) {
    // The state must be kept before the save, since afterwards the dataset is back in browse and
    // an insert can no longer be told from an edit.
    if (!PreskociBeforePost)
        qZaglavljaState = d.State();
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterPost(ado::TDataSet&) {
    if (PreskociAfterPost)
        return;
    // After a saved header the user goes straight on to its lines. Raising PreskociAfterPost
    // suppresses the page change, the line edit and the refresh of other forms together.
    prikaziPanelZaglavlja(false);
    pcZaglavljaStavke->setCurrentWidget(tsStavke);
    grdStavke->setFocus();
    qStavke->Edit();
    OsvjeziFormeZaglavlja();
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterCancel(ado::TDataSet&) {
    prikaziPanelZaglavlja(false);
    grdZaglavlja->setFocus();
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeDelete(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true))
        Abort();
    // A header with lines is refused unless Ctrl+Shift was held at the last key press, as recorded
    // by FormKeyDown. The right to delete is checked first and applies in both cases.
    if (!ShiftCtrl && qStavke->Active() && !qStavke->IsEmpty()) {
        ShowMessage(QStringLiteral("Brisanje nije dozvoljeno dok postoje stavke."));
        Abort();
    }
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterDelete(ado::TDataSet&) {
    pnlZaglavljaUnos->hide();
    OsvjeziFormeZaglavlja();
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterScroll(ado::TDataSet& d) {
    PrikaziTekstovePolja(this, d);
}

void TfrmInheritZaglavljaStavkeGrid::qZaglavljaDeleteError(ado::TDataSet&, ado::EDatabaseError& e,
                                                           ado::TDataAction& action) {
    // A row that the database no longer finds points to a change made elsewhere since loading, so
    // it gets its own message; other errors show the database's text.
    if (e.category() == ado::ErrorCategory::RowNotFound)
        ShowMessage(QStringLiteral("Možda su neke vrijednosti promijenjene od zadnjeg učitavanja."));
    else
        ShowMessage(QStringLiteral("Ne može se obrisati.\r\n\r\n") + e.message());
    // The list is read again so that it shows the current rows. A failure of this second read is
    // swallowed, so that it does not replace the delete error already reported.
    try {
        qZaglavlja->Requery();
    } catch (...) {
    }
    // daAbort ends the delete without a further error message, as the user has already been told.
    action = ado::daAbort;
}

void TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeInsert(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Dodavanje"), true))
        Abort();
    // A line needs a header to belong to, so with no header row the insert stops here without a
    // message of its own.
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        Abort();
}

void TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeEdit(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Izmjena"), true))
        Abort();
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        Abort();
}

void TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeDelete(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true))
        Abort();
}

// Fills the key, the link to the header and a first line number. With lines numbered 1, 2 and 3
// the query gives 3 and the new line gets 4; with no lines the result is empty, 0 is taken and the
// line gets 1.
void TfrmInheritZaglavljaStavkeGrid::qStavkeAfterInsert(ado::TDataSet& d) {
    d.FieldByName(QStringLiteral("ID")).SetAsString(NoviGUID());
    d.FieldByName(QStringLiteral("ZaglavljeID"))
        .SetValue(qZaglavlja->FieldByName(QStringLiteral("ID")).Value());
    if (RedniBrojeviStavaka) {
        // The query still holds the result of its last read, so without this requery a second new
        // line would get the same number as the first.
        qRedniBrojevi->Requery();
        const int zadnji = qRedniBrojevi->IsEmpty()
                               ? 0
                               : qRedniBrojevi->FieldByName(QStringLiteral("RedniBroj")).AsInteger();
        d.FieldByName(QStringLiteral("RedniBroj")).SetAsInteger(zadnji + 1);
    }
    // Focus and column are touched only when the lines page is in front, so an insert made by code
    // does not pull the focus away from the headers.
    if (pcZaglavljaStavke->currentWidget() == tsStavke) {
        grdStavke->setFocus();
        grdStavke->SetSelectedIndex(0);
        btnStavkeTrazi->setEnabled(false);
        ado::TField* f = grdStavke->SelectedField();
        // F2 is sent only for a writable lookup field and only with the standard lookup editor, so
        // other first columns simply wait for typing.
        if (grdStavke->KoristiStandardniLookupEdit && f && f->Lookup() && !f->ReadOnly())
            PosaljiTipku(Qt::Key_F2);
    }
}

void TfrmInheritZaglavljaStavkeGrid::qStavkeAfterEdit(ado::TDataSet&) {
    btnStavkeTrazi->setEnabled(false);
    grdStavke->setFocus();
}

void TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(ado::TDataSet& d) {
    qStavkeState = d.State();
    // A true answer discards the line being entered, not just the save. The check runs before
    // numbering, so a rejected line never reaches NumerirajStavku.
    if (ProvjeriObaveznaPoljaGrida(grdStavke)) {
        d.Cancel();
        Abort();
    }
    // Only new lines are numbered at the save; an edited line keeps the number it has.
    if (d.State() == ado::dsInsert && RedniBrojeviStavaka)
        NumerirajStavku(d, tablicaStavki_,
                        RedniBrojeviPolje.isEmpty() ? QStringLiteral("ZaglavljeID") : RedniBrojeviPolje);
}

void TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(ado::TDataSet&) {
    // Numbering started in qStavkeBeforePost is closed on each way out: with true here, and with
    // false after a cancel or a failed save. A new way of ending a save must do the same.
    ZavrsiNumeriranje(true);
    btnStavkeTrazi->setEnabled(true);
    OsvjeziFormeStavaka();
}

void TfrmInheritZaglavljaStavkeGrid::qStavkeAfterDelete(ado::TDataSet&) {
    OsvjeziFormeStavaka();
}

void TfrmInheritZaglavljaStavkeGrid::qStavkeAfterCancel(ado::TDataSet&) {
    ZavrsiNumeriranje(false);
    btnStavkeTrazi->setEnabled(true);
}

void TfrmInheritZaglavljaStavkeGrid::qStavkeAfterScroll(ado::TDataSet&) {
    // Resets the title of the selected column and empties the search text, so that a search begun
    // on one row does not carry over to the next.
    const int c = grdStavke->SelectedIndex();
    grdStavke->SetColumnTitle(c, QString(), false, Qt::black);
    grdStavke->SetGridSearch(QString());
}

void TfrmInheritZaglavljaStavkeGrid::qStavkePostError(ado::TDataSet&, ado::EDatabaseError& e,
                                                      ado::TDataAction& action) {
    // Numbering is closed before the error is handled. If the handler answers false, the action is
    // left as the caller set it.
    ZavrsiNumeriranje(false);
    if (ObradiGreskuSpremanjaGrida(grdStavke, e.message()))
        action = ado::daAbort;
}

// The lines grid events bound in the constructor end in these empty bodies, so they add nothing to
// the drawing or the key handling here.
void TfrmInheritZaglavljaStavkeGrid::grdZaglavljaDrawColumnCell(TDBGridCell&) {}
void TfrmInheritZaglavljaStavkeGrid::grdStavkeColExit() {}
void TfrmInheritZaglavljaStavkeGrid::grdStavkeDrawColumnCell(TDBGridCell&) {}
void TfrmInheritZaglavljaStavkeGrid::grdStavkeKeyPress(QKeyEvent*) {}

void TfrmInheritZaglavljaStavkeGrid::logCommand(ado::TADOQuery* q, TNavigateBtn button, const QString& what) {
    const QString akcija = AkcijaNaredbe(q, button, what);
    // An empty action text means the button is not one to record. A query without an ID field is
    // still logged, with nothing after "ID: ".
    if (akcija.isEmpty())
        return;
    ado::TField* id = q->FindField(QStringLiteral("ID"));
    ZapisiAktivnost(akcija, QStringLiteral("ID: ") + (id ? id->AsString() : QString()));
}

void TfrmInheritZaglavljaStavkeGrid::dbnZaglavljaCommandBeforeAction(TNavigateBtn button) {
    logCommand(qZaglavlja, button, QStringLiteral("zaglavlja"));
}

void TfrmInheritZaglavljaStavkeGrid::dbnStavkeCommandBeforeAction(TNavigateBtn button) {
    // Moves off column 0 before the insert; qStavkeAfterInsert then selects column 0 again, so the
    // selection really changes during the insert.
    if (button == nbInsert && grdStavke->KoristiStandardniLookupEdit && grdStavke->SelectedIndex() == 0)
        grdStavke->SetSelectedIndex(1);
    logCommand(qStavke, button, QStringLiteral("stavke"));
}

void TfrmInheritZaglavljaStavkeGrid::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyDown(key, shift);
    // Masking drops extra flags such as the keypad one, and the exact comparison then accepts
    // Ctrl+Shift alone: Ctrl+Shift on the keypad counts, Ctrl+Shift+Alt does not.
    const Qt::KeyboardModifiers mods =
        shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    ShiftCtrl = mods == (Qt::ShiftModifier | Qt::ControlModifier);
}

bool TfrmInheritZaglavljaStavkeGrid::PotvrdjenoBrisanje(bool stavka) {
    return AskYesNo(stavka ? QStringLiteral("Želite obrisati stavku?") : PitanjeBrisanjaZaglavlja) ==
           QMessageBox::Yes;
}

void TfrmInheritZaglavljaStavkeGrid::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    // The visible page decides which query the keys act on. The state is read once, before any
    // action, so one key press cannot both start an edit and save it.
    const bool lines = pcZaglavljaStavke->currentWidget() == tsStavke;
    ado::TADOQuery* q = lines ? qStavke : qZaglavlja;
    const ado::TDataSetState state = q->State();
    if (state == ado::dsBrowse) {
        if (JePlus(key, shift)) {
            if (lines && grdStavke->KoristiStandardniLookupEdit)
                dbnStavkeCommandBeforeAction(nbInsert);
            else
                q->Insert();
        } else if (isMultiply(key, shift)) {
            q->Edit();
        } else if (key == Qt::Key_Minus) {
            // Deleting by key asks the same question as the navigator buttons, which get this
            // method as their confirmation.
            if (PotvrdjenoBrisanje(lines))
                q->Delete();
        } else if (key == Qt::Key_F5) {
            q->Requery();
        }
    } else if (ado::InEditModes(state) && key == Qt::Key_F12) {
        q->Post();
    }
}

void TfrmInheritZaglavljaStavkeGrid::OsvjeziFormeZaglavlja() {
    osvjeziForme(qZaglavlja);
}

void TfrmInheritZaglavljaStavkeGrid::OsvjeziFormeStavaka() {
    osvjeziForme(qStavke);
}

void TfrmInheritZaglavljaStavkeGrid::osvjeziForme(ado::TDataSet* query) {
    for (QWidget* form : OtvoreneForme()) {
        // The form that made the change is skipped, so a line edit just started by
        // qZaglavljaAfterPost is not disturbed.
        if (form == this)
            continue;
        const QList<ado::TDataSet*> upiti = ado::registry::dataSetsOf(static_cast<const void*>(form));
        // A form with a row in entry keeps what it shows: read again, its lists would move and
        // the row being entered would go to another document.
        const bool unos = std::any_of(upiti.begin(), upiti.end(), [](ado::TDataSet* ds) {
            return ds->ClassName() == QLatin1String("TADOQuery") && ado::InEditModes(ds->State());
        });
        // One query in entry is enough to leave out the whole form, including its queries that are
        // only browsing.
        if (unos)
            continue;
        for (ado::TDataSet* ds : upiti)
            if (ds->ClassName() == QLatin1String("TADOQuery")) {
                ado::TField* id = ds->Active() ? ds->FindField(QStringLiteral("ID")) : nullptr;
                // The key is read before the refresh, which may lose the position, and is then
                // used to return to the same row. If that row is gone, Locate finds nothing and
                // the query stays where the refresh left it.
                const QString kljuc = id ? id->AsString() : QString();
                OsvjeziUpitZaTablicu(query, ds, false);
                if (!kljuc.isEmpty() && ds->Active())
                    ds->Locate(QStringLiteral("ID"), kljuc);
            }
    }
    // The shared data module is not among the open forms, so its queries are refreshed separately;
    // a null pointer skips this step.
    if (const void* dm = shellHooks().PodatkovniModul)
        for (ado::TDataSet* ds : ado::registry::dataSetsOf(dm))
            if (ds->ClassName() == QLatin1String("TADOQuery"))
                OsvjeziUpitZaTablicu(query, ds, false);
}

} // namespace framework
