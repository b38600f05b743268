#pragma once

// "Plaće - Obračun - Akontacije": the advance runs of the current entity (income kind "Plaća"),
// newest first, from which the older calculation window's run paid after an advance takes its
// storno lines. "&Potvrdi" gives the chosen run's key, "&Odustani" none.

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace payroll::obracun {

class TfrmPlaceObracunAkontacije : public QDialog {
    Q_OBJECT
public:
    TfrmPlaceObracunAkontacije(QWidget* owner, const QString& radnaOrganizacijaID);

    void btnPrikaziClick();
    void btnZatvoriClick();

    QWidget* OwnerForm = nullptr;
    QString AkontacijaID;
    QTableWidget* grdObracuni = nullptr;
    QPushButton* btnPrikazi = nullptr;
    QPushButton* btnZatvori = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace payroll::obracun
