#pragma once

// "Traži": a modal list with a search box that keeps only the rows whose searched column begins
// with the typed text (any case); "&Potvrdi" ends it with the current row, "&Odustani" with none.

#include "framework/ModalResult.h"

#include <QStringList>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace reception {

class TfrmFilterGrid : public framework::TModalDialog {
    Q_OBJECT
public:
    // The rows' texts by column under their headings; the first column is searched.
    TfrmFilterGrid(QWidget* owner, const QStringList& naslovi, const QList<QStringList>& redovi);

    QLineEdit* edtPretrazivanje;
    QTableWidget* grdMain;
    QPushButton *btnPotvrdi, *btnOdustani;

    // The index of the chosen row among the given ones; -1 when none is current.
    int OdabraniRed() const;
    void Filtriraj(const QString& tekst);
};

} // namespace reception
