#pragma once

#include "framework/TfrmInheritForm.h"

class QPushButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace masterdata {

// What the quick-add dialogs share: one new row of a table in qMain (on the main connection, its
// columns given by `sql`), the "Oznaka:" edit with the numbering buttons "S" (the first free mark)
// and "+" (the next one) above the dialog's own fields in `polja`, and "&Potvrdi" (also F12 and
// Page Down) and "&Odustani" (the row cancelled) below them. A row still being inserted is
// cancelled when the dialog closes.
class TfrmBrzoDodavanje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    ado::TADOQuery* qMain;
    ado::TDataSource* dsMain;
    QPushButton* btnPrvaSlobodna; // "S"
    QPushButton* btnSljedeca;     // "+"
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void FormClose(framework::TCloseAction& action) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    virtual void btnPotvrdiClick() = 0;

protected:
    TfrmBrzoDodavanje(QWidget* owner, const QString& tablica, const QString& sql);
    // The mark of a new row: 1 the first free one, 2 the one after the highest.
    QString Oznaka(int nacin) const;

    QWidget* polja;

private:
    QString tablica_;
};

} // namespace masterdata
