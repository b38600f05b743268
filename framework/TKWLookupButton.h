#pragma once

#include <QPushButton>

class QLineEdit;
namespace ado {
class TDataSet;
}

namespace framework {

// The small "..." button beside one or two edits: a click opens the pick list and puts the
// chosen row's fields into the edits; the form's own click handlers run after the dialog.
class TKWLookupButton : public QPushButton {
    Q_OBJECT
public:
    explicit TKWLookupButton(QWidget* owner = nullptr);

    ado::TDataSet* DataSet = nullptr;
    QString FieldName;
    ado::TDataSet* LookupDataSet = nullptr;
    QString LookupResultField;
    QString LookupResultField2;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QString ColumnWidths;

    void Click();

signals:
    // A row was taken from the list (also the row the edits already show); not sent when the
    // list is closed without a choice.
    void Odabrano();
};

} // namespace framework
