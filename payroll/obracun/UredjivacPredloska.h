#pragma once

// The entity's earnings template as both its editors show it (the calculation window's tab
// "Predložak" and the dialog opened before employees are put into a run): the lines brought into
// the run's month, a line added from the wage kind and its inputs, the current line deleted, and
// the totals.

#include "payroll/obracun/PredlozakPlace.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace payroll::obracun {

class UredjivacPredloska : public QWidget {
    Q_OBJECT
public:
    UredjivacPredloska(QWidget* roditelj, const QString& radnaOrganizacijaID);

    // The run the lines are dated for (none: only the lines and totals are shown).
    void PostaviObracun(const QString& obracunID) { obracunID_ = obracunID; }
    // The lines brought into the run's month, shown with the totals.
    void Osvjezi();
    // A line of the chosen wage kind and inputs (the right "Dodavanje").
    void btnPredlozakDodajClick();
    // The current line deleted (the right "Brisanje").
    void btnPredlozakObrisiClick();

    QComboBox* cmbPredlozakVrstaZarade = nullptr;
    QLineEdit* edtPredlozakSati = nullptr;
    QLineEdit* edtPredlozakDani = nullptr;
    QLineEdit* edtPredlozakNaRuke = nullptr;
    QLineEdit* edtPredlozakNeto = nullptr;
    QLineEdit* edtPredlozakBruto = nullptr;
    QPushButton* btnPredlozakDodaj = nullptr;
    QPushButton* btnPredlozakObrisi = nullptr;
    QTableWidget* grdPredlozak = nullptr;
    QLabel* labPredlozakUkupno = nullptr;

private:
    QString ro_;
    QString obracunID_;
    PredlozakPlace predlozak_;
};

} // namespace payroll::obracun
