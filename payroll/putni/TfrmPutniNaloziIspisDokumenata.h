#pragma once

// "Putni nalozi - Ispis dokumenata": every travel order of the current entity dated in a period,
// each as the order and its account, with an optional conditions page and page breaks between
// the documents. The quick period buttons beside the dates (D, G, T, J, P, M) are the module's
// own: each starts the period on 1 January of its year.

#include "framework/TfrmInheritForm.h"

#include <QDate>
#include <QPair>

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace payroll::putni {

// The period a quick button gives on the day: 'D' 1.1. to today, 'J' 1.1. to yesterday, 'T' the
// current year, 'P' last year, 'M' last month, 'G' the years of the settings' posting period (the
// current year without settings).
QPair<QDate, QDate> PeriodGumba(char gumb, const QDate& danas, const QDate& knjizenjeOd,
                                const QDate& knjizenjeDo);

class TfrmPutniNaloziIspisDokumenata : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPutniNaloziIspisDokumenata(QWidget* owner, const QString& radnaOrganizacijaID);

    QDateEdit* dtpOdDatuma;
    QDateEdit* dtpDoDatuma;
    QCheckBox* cbUvjeti;
    QCheckBox* cbZasebnaStranica;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    void Gumb(char gumb);
    void btnPrikaziClick();

private:
    QString ro_;
};

} // namespace payroll::putni
