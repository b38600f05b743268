#pragma once

// "Filtriranje": the payment-date window of the runs list. It proposes 1 January of last year
// to 31 December of next year; "&Filtriraj" takes the two dates when both are valid (a field
// left empty means no limit on that side), "&Zatvori" leaves the list as it is.

#include <QDate>
#include <QDialog>

class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace payroll::obracun {

class TfrmPlaceFiltriraj : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPlaceFiltriraj(QWidget* owner);

    framework::TKWDateEdit* dtpOdDatuma = nullptr;
    framework::TKWDateEdit* dtpDoDatuma = nullptr;
    QPushButton* btnFiltriraj = nullptr;
    QPushButton* btnZatvori = nullptr;

    // The chosen window, set on "&Filtriraj" (null where the field was left empty).
    QDate fOdDatuma;
    QDate fDoDatuma;

private:
    void btnFiltrirajClick();
};

} // namespace payroll::obracun
