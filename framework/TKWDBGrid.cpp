/*
 * Adds type-ahead to the lookup columns of a data grid. KeyDown sends typed characters to
 * KeyPress, which collects them in FGridSearch, filters the lookup data set by that prefix and
 * writes the first match's key into the current row. The text typed so far replaces the column
 * title. Leaving the column or row lifts the filter again. With KoristiStandardniLookupEdit on, a
 * drop-down editor is opened instead and nothing is filtered.
 */
#include "framework/TKWDBGrid.h"

#include "framework/FormHelpers.h"
#include "platform/ado/TDataSource.h"

#include <QComboBox>
#include <QKeyEvent>

namespace framework {

TKWDBGrid::TKWDBGrid(QWidget* parent) : TDBGrid(parent) {
    // The flag is read at each call, so a form may switch it after construction.
    Model()->LookupEditing = [this] { return KoristiStandardniLookupEdit; };
    // The typed search narrows the column's list while the row is typed into; on another row
    // the list is whole again, so that every row shows the record it stores.
    connect(Model(), &DataSetModel::currentRowChanged, this, [this] {
        odbijeniRed_ = -1;
        if (suzenoPolje_.isEmpty())
            return;
        ado::TDataSet* ds = DataSet();
        ado::TField* f = ds ? ds->FindField(suzenoPolje_) : nullptr;
        // Cleared before the filter is lifted, so a row change set off by that finds nothing left
        // to do.
        suzenoPolje_.clear();
        if (f && f->LookupDataSet)
            f->LookupDataSet->SetFiltered(false);
    });
}

void TKWDBGrid::resetTitle(int column) {
    SetColumnTitle(column, QString(), false, Qt::black);
}

// Sets only the text and the title; the lookup filter and the row's key stay as they are.
void TKWDBGrid::SetGridSearch(const QString& value) {
    FGridSearch = value;
    if (value.isEmpty())
        resetTitle(SelectedIndex());
    else
        SetColumnTitle(SelectedIndex(), value, true, Maroon());
}

// Null unless the selected column is a lookup that may be written; the type-ahead and the
// drop-down both depend on it.
ado::TField* TKWDBGrid::editableLookupField() const {
    ado::TField* f = SelectedField();
    return f && f->Lookup() && !f->ReadOnly() ? f : nullptr;
}

void TKWDBGrid::ColExit() {
    TDBGrid::ColExit();
    odbijeniRed_ = -1;
    if (!Editing())
        return;
    // Works on LeftColumn, since the selection may already stand on the new column.
    ado::TField* f = ColumnField(LeftColumn());
    resetTitle(LeftColumn());
    FGridSearch.clear();
    if (f && f->Lookup() && f->LookupDataSet)
        f->LookupDataSet->SetFiltered(false);
}

void TKWDBGrid::ColEnter() {
    TDBGrid::ColEnter();
    odbijeniRed_ = -1;
    ado::TDataSet* ds = DataSet();
    // F2 comes back through KeyDown, which opens the list. This happens only when the row is
    // already being edited, so moving through columns while browsing starts no edit.
    if (KoristiStandardniLookupEdit && ds && ado::InEditModes(ds->State()) && editableLookupField())
        PosaljiTipku(Qt::Key_F2);
}

void TKWDBGrid::otvoriListu() {
    if (DataSet()->State() == ado::dsBrowse)
        DataSource()->Edit();
    // The editor has to be open first, as the combo box searched for next is created by it.
    edit(currentIndex());
    if (auto* list = findChild<QComboBox*>())
        list->showPopup();
}

bool TKWDBGrid::KeyDown(QKeyEvent* e) {
    try {
        ado::TField* f = SelectedField();
        if (e->key() == Qt::Key_Space && f && f->DataType() == ado::ftBoolean && Editing() &&
            !f->ReadOnly()) {
            ado::TDataSet* ds = DataSet();
            if (ds->State() == ado::dsBrowse)
                ds->Edit();
            f->SetAsBoolean(!f->AsBoolean());
            return true;
        }
        FShiftDown = e->modifiers() & Qt::ShiftModifier;
        if (DisableKeyboardDelete && e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier))
            return true;
        // The search ends here but the key is not swallowed, so it still moves the row.
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
            resetTitle(SelectedIndex());
            FGridSearch.clear();
        }
        // While an editor is open these keys are left to it.
        if (KoristiStandardniLookupEdit && editableLookupField() && state() != EditingState &&
            (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_F2)) {
            otvoriListu();
            return true;
        }
        // Typed characters in a lookup column choose by type-ahead, they open no editor.
        if (!KoristiStandardniLookupEdit && editableLookupField() && !e->text().isEmpty() &&
            (e->text()[0].unicode() >= 32 || e->key() == Qt::Key_Backspace)) {
            KeyPress(e);
            return true;
        }
    } catch (const std::exception&) {
    }
    return false;
}

void TKWDBGrid::KeyPress(QKeyEvent* e) {
    TDBGrid::KeyPress(e);
    const QChar c = e->text().isEmpty() ? QChar() : e->text()[0];
    const bool backspace = e->key() == Qt::Key_Backspace;
    ado::TField* f = editableLookupField();
    const bool typeAhead = f && (backspace || (c.unicode() >= 32 && c.unicode() <= 729));
    if (!typeAhead) {
        odbijeniRed_ = -1;
        if (!FGridSearch.isEmpty() || SelectedIndex() >= 0) {
            resetTitle(SelectedIndex());
            FGridSearch.clear();
        }
        return;
    }
    ado::TDataSet* ds = DataSet();
    // The data set has already refused to edit this row, so further typing does not try again
    // until the row or column changes or another kind of key resets the mark.
    if (!KoristiStandardniLookupEdit && ds->State() == ado::dsBrowse && odbijeniRed_ == ds->RecNo())
        return;
    ado::TDataSet* lookup = f->LookupDataSet;
    if (lookup)
        lookup->SetFiltered(false);
    if (backspace)
        FGridSearch.chop(1);
    else
        FGridSearch += c;
    if (KoristiStandardniLookupEdit)
        return;
    if (!FGridSearch.isEmpty() && lookup) {
        if (ds->State() == ado::dsBrowse) {
            // The typed text is held across Edit, so it survives whatever Edit sets off.
            const QString keep = FGridSearch;
            try {
                ds->Edit();
            } catch (...) {
                // The row is remembered before the exception goes on; KeyDown catches standard
                // exceptions and reports the key as not swallowed.
                odbijeniRed_ = ds->RecNo();
                FGridSearch.clear();
                throw;
            }
            FGridSearch = keep;
        }
        QString escaped = FGridSearch;
        // Doubled quotes keep the text inside the literal: typing O'B gives LIKE 'O''B%'.
        escaped.replace('\'', QLatin1String("''"));
        lookup->SetFilter(f->LookupResultField + QStringLiteral(" LIKE '") + escaped + QStringLiteral("%'"));
        lookup->SetFiltered(true);
        suzenoPolje_ = f->FieldName();
        lookup->First();
        // With no match a null key is written, which empties the lookup in the row. When Backspace
        // removes the last character this block is skipped: the list is whole again and the row
        // keeps its last key.
        const QVariant key = lookup->IsEmpty() ? QVariant() : lookup->FieldByName(f->LookupKeyFields).Value();
        ds->FieldByName(f->KeyFields).SetValue(key);
    }
    SetColumnTitle(SelectedIndex(), FGridSearch, !FGridSearch.isEmpty(),
                   FGridSearch.isEmpty() ? Qt::black : Maroon());
}

void TKWDBGrid::KeyUp(QKeyEvent* e) {
    TDBGrid::KeyUp(e);
    FShiftDown = false;
}

} // namespace framework
