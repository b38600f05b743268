#pragma once

// "Kontrolna lista po mjestu troška": the runs of the module's income kind, one cost centre or
// all, one employee of the run or all, the order of the employees and the print.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/KontrolnaListaMT.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}

namespace payroll::obrasci {

class TfrmPlaceIspisKontrolnaListaPoMjestuTroska : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceIspisKontrolnaListaPoMjestuTroska(QWidget* owner, const QString& modul,
                                               const QString& radnaOrganizacijaID);

    QString FModul;
    QTableWidget* grdObracun;
    QRadioButton *rbMjestaTroskaSva, *rbMjestaTroskaJedno, *rbDjelatniciSvi, *rbDjelatniciJedan,
        *rbSortPrezime, *rbSortIme, *rbSortOznaka;
    QComboBox *leMjestoTroska, *lePrezime;
    QCheckBox *cbIspisOznake, *cbIspisDatum;
    framework::TKWDateEdit* dtpDatumIspisa;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void qObracuniAfterScroll();
    // A cost centre chosen: the list is for it, and the employee chosen before is cleared (he may
    // belong to another centre); the list goes back to all employees.
    void qMjestaTroskaAfterScroll();
    void btnPrikaziClick();

    const std::vector<QString>& ObracuniID() const { return obracuni_; }

private:
    QString ro_, vrstaDohotkaID_;
    KontrolnaListaMT lista_;
    std::vector<QString> obracuni_, mjesta_, djelatnici_;
};

} // namespace payroll::obrasci
