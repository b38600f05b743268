#pragma once

// "Obračun - Nova forma": the payroll runs of the current entity, the employees of a run with
// their amounts and the run's sums, and the earnings lines of one employee. Putting employees
// into a run, adding a line and "Izračunaj" go through the calculation (ObracunPlace); a closed
// run is not changed.

#include "payroll/obracun/ObracunPlace.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace payroll::obracun {

class TfrmPlaceObracunNovaForma : public QWidget {
    Q_OBJECT
public:
    TfrmPlaceObracunNovaForma(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    // The runs of the entity and income kind "Plaća", newest payment first.
    void OtvoriObracune();
    // The employees of the current run with their amounts, and the run's sums.
    void DjelatniciPrikaz();
    // The lines of the current employee.
    void Unos();

    // Puts into the current run every employee of the entity who receives a salary on its
    // payment day and is not in it yet, and calculates them.
    void btnDodajDjelatnikeClick();
    // The recalculation of every employee of the current run.
    bool PreracunPlaceZaSveDjelatnike();
    void btnZakljucajClick();
    void btnOtkljucajClick();
    // Adds the line of the chosen wage kind and amount to the current employee and calculates him.
    void btnDodajStavkuClick();

    QString AktivniObracunID() const;
    QString AktivnoZaglavljeID() const;

    QTabWidget* pcMain = nullptr;
    QTableWidget* grdObracuni = nullptr;
    QTableWidget* grdPregled = nullptr;
    QTableWidget* grdUnos = nullptr;
    QLabel* labSume = nullptr;
    QComboBox* cmbVrstaZarade = nullptr;
    QLineEdit* edtIznos = nullptr;
    QPushButton* btnDodajDjelatnike = nullptr;
    QPushButton* btnIzracunaj = nullptr;
    QPushButton* btnZakljucaj = nullptr;
    QPushButton* btnOtkljucaj = nullptr;
    QPushButton* btnDodajStavku = nullptr;

private:
    // The module's right and the run's lock; the message when either refuses.
    bool ProvjeraObracunZakljucen(const char* pravo);
    void Obracunata(int vrijednost);

    QString ro_;
    QString vrstaDohotka_;
    ObracunPlace calc_;
};

} // namespace payroll::obracun
