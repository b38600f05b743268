#pragma once

// "Traži": a modal list with a search box that keeps only the rows whose searched column begins
// with the typed text (any case) and completes the text to the first of them; the arrow, page
// and end keys of the box move in the list, a character typed in the list searches from the box
// again; "&Potvrdi" or a double click ends it with the current row, "&Odustani" with none.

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

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The searched text of the current row into the box.
    void PrepisiRed();
    void Upisano(const QString& tekst);
    void Odaberi(int red);
    QString prije_;
};

} // namespace reception
