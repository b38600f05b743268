#pragma once

#include "framework/TfrmInheritForm.h"

class QLabel;
class QPushButton;

namespace ado {
class TADOQuery;
class TDataSet;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
}

namespace sales::cjenik {

// "Unos vrste posla": the type-of-work lines of the caller's current document header, copied
// from the type's template when the document has none (VrstaPoslaDokumenta), then edited
// line by line; "&Umetni" inserts an empty line at the cursor.
class TfrmFakturiranjeUnosVrstePosla : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // zaglavlja: the caller's header data set (its current row's ID and VrstaPoslaID).
    TfrmFakturiranjeUnosVrstePosla(QWidget* owner, ado::TDataSet& zaglavlja);

    QString staraVrstaPosla;
    QLabel* edtNazivVrstePosla;
    ado::TADOQuery* qFakturiranjeVrstePoslaStavke;
    ado::TDataSource* dsStavke;
    framework::TDBGrid* grdUnos;
    QPushButton* btnInsert;
    QPushButton* btnZatvori;

    // Prepares the lines; false when the dialog has nothing to show (no header, no type of work).
    bool Pripremi();
    void btnInsertClick();
    void FormClose(framework::TCloseAction& action) override;

private:
    ado::TDataSet& zaglavlja_;
    QString zaglavljeID() const;
};

// The caller's part: the dialog over the header's current row, shown modally; the error text
// when it cannot be opened.
bool OtvoriUnosVrstePosla(QWidget* forma, ado::TDataSet& zaglavlja, const QString& staraVrstaPosla);

} // namespace sales::cjenik
