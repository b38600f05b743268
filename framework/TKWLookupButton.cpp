/*
 * A click runs the pick list modally and copies the chosen row's fields from the lookup data set
 * into the edits. With a DataSet the target comes from ResolveLookup and the row is put into
 * editing before the list opens; without one, only the button's own lookup properties are used.
 */
#include "framework/TKWLookupButton.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookupForm.h"
#include "platform/ado/TDataSet.h"

#include <QLineEdit>

namespace framework {

TKWLookupButton::TKWLookupButton(QWidget* owner) : QPushButton(QStringLiteral("..."), owner) {
    setFixedSize(21, 21);
    // Taking no focus leaves it in the edit the user was in, and with auto default off, Enter in a
    // dialog does not press this button.
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    On(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TKWLookupButton::Click() {
    TfrmLookupForm dlg;
    LookupTarget t;
    if (!DataSet) {
        dlg.setWindowTitle(QStringLiteral("Naziv"));
        t.lookupDataSet = LookupDataSet;
        t.resultField = LookupResultField;
        t.resultField2 = LookupResultField2;
        dlg.LookupResultField = LookupResultField;
    } else {
        t = ResolveLookup(DataSet, FieldName, LookupDataSet, LookupResultField, LookupResultField2);
        dlg.ColumnWidths = ColumnWidths;
        dlg.setWindowTitle(DataSet->FieldByName(FieldName).DisplayLabel());
        dlg.Field = DataSet->FindField(t.keyField);
        dlg.LookupKeyField = t.lookupKeyField;
        dlg.LookupResultField = t.resultField;
        try {
            if (!ado::InEditModes(DataSet->State()))
                DataSet->Edit();
        } catch (...) {
        }
    }
    dlg.SetLookupDataSet(t.lookupDataSet);
    if (ShowModal(dlg) == mrOk) {
        if (Edit1)
            Edit1->setText(t.lookupDataSet->FieldByName(t.resultField).AsString());
        if (Edit2 && !t.resultField2.isEmpty())
            Edit2->setText(t.lookupDataSet->FieldByName(t.resultField2).AsString());
        // Sent after the edits are filled and before the Tab, so handlers can read the new texts.
        emit Odabrano();
        PosaljiTipku(Qt::Key_Tab);
    } else if (Edit1) {
        Edit1->setFocus();
    }
}

} // namespace framework
