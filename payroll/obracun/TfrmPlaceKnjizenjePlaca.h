#pragma once

// "Plaće - Knjiženje plaća": the salary runs of the current entity, newest first, and the
// posting date; "&Potvrdi" posts the chosen run to the general ledger by the user's posting
// rules (KnjizenjePlaca) and closes the window.

#include "payroll/obracun/KnjizenjePlaca.h"

#include <QWidget>

class QDateEdit;
class QPushButton;
class QTableWidget;

namespace payroll::obracun {

class TfrmPlaceKnjizenjePlaca : public QWidget {
    Q_OBJECT
public:
    TfrmPlaceKnjizenjePlaca(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    void FormShow();
    // The posting date of the chosen run: the last day of its calculation's month.
    void qObracuniAfterScroll();
    // Posts the chosen run; true when the voucher was written.
    bool btnPotvrdiClick();

    QString AktivniObracunID() const;
    // The voucher the last posting wrote.
    const QString& Temeljnica() const { return temeljnica_; }

    QTableWidget* grdObracuni = nullptr;
    QDateEdit* edtDatumKnjizenja = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnZatvori = nullptr;

private:
    QString ro_;
    KnjizenjePlaca knjizenje_;
    QString temeljnica_;
};

} // namespace payroll::obracun
