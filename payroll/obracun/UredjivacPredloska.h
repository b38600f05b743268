#pragma once

// The entity's earnings template as both its editors show it (the calculation window's tab
// "Predložak" and the dialog opened before employees are put into a run): the lines brought into
// the run's month, a line added from the wage kind and its inputs, the current line deleted, and
// the totals.

#include "payroll/obracun/PredlozakPlace.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <utility>

class QComboBox;
class QKeyEvent;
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
    // The lines and totals as saved.
    void Prikazi();
    // A cell of a line changed (the right "Izmjena"): the column saved (PredlozakPlace::
    // PromijeniPolje), the lines and totals shown again, a refusal with its message.
    void grdPredlozakPoljeChange(int red, int stupac, const QString& vrijednost);
    // Called with the line's key before a cell's change is checked and saved.
    std::function<void(const QString& stavkaID)> PrijeIzmjene;
    // The dialog's grid: F8 on a line's wage kind or JOPPD mark opens its list ("Vrste zarada",
    // "Oznake mjeseca u osiguranju", "Načini isplate"), and a line given a wage kind whose month
    // (the payment month or the run's) its dates are not in is offered to be brought into it.
    bool PopisiIMjesecVrste = false;
    // The older window's tab: a line's value cells open only where its wage kind lets them be
    // typed on an earnings line.
    void PoljaPoVrstiZarade(bool da) { predlozak_.PoljaPoVrstiZarade(da); }
    void grdPredlozakKeyUp(int key);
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

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QString ro_;
    QString obracunID_;
    PredlozakPlace predlozak_;
    QList<std::pair<QString, QString>> oznakeMjeseca_;
    QList<std::pair<QString, QString>> naciniIsplate_;
};

} // namespace payroll::obracun
