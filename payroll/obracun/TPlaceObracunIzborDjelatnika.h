#pragma once

// "Izbor djelatnika": the employees the current run may pay, those already in it shown, the ones
// not in it marked; filtered by organisational unit; "&Potvrdi" checks the marked employees'
// master data (missing ones keep the dialog open, missing contributions or residence only warn),
// names the employees left out for want of their contribution setting and what each lacks, shows
// their notices of the calculation day and returns their keys.

#include "payroll/obracun/IzborDjelatnika.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace payroll::obracun {

class TPlaceObracunIzborDjelatnika : public QDialog {
    Q_OBJECT
public:
    TPlaceObracunIzborDjelatnika(QWidget* owner, const QString& obracunID, bool koristiPredlozak);

    // Loads the list (of the chosen unit) and warns of employees listed more than once.
    void Djelatnici();
    // Marks the rows "NijeUObracunu", "UObracunu" or "Svi".
    void OznaciUGridu(const QString& akcija);
    void btnIzborDjelatnikaPotvrdiClick();

    // The result: the keys of the confirmed employees, and whether they start from the template.
    QStringList FIzabraniDjelatnici;
    bool cb_KoristiPredlozak = false;

    QLabel* labObracun = nullptr;
    QComboBox* cmbFilterOrganizacijskeJedinice = nullptr;
    QPushButton* btnPokaziSveDjelatnike = nullptr;
    QTableWidget* grdDjelatnici = nullptr;
    QPushButton* btnSvi = nullptr;
    QPushButton* btnKojiNisuUObracunu = nullptr;
    QPushButton* btnKojiJesuUObracunu = nullptr;
    QCheckBox* cbKoristiPredlozak = nullptr;
    QPushButton* btnIzborDjelatnikaPotvrdi = nullptr;
    QPushButton* btnIzborDjelatnikaOdustani = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cmbFilterOrganizacijskeJediniceChange();
    void btnPokaziSveDjelatnikeClick();
    void btnSviClick();
    void btnKojiNisuUObracunuClick();
    void btnKojiJesuUObracunuClick();
    QString obracun_;
    QDate dan_;
    IzborDjelatnika izbor_;
    QList<DjelatnikZaIzbor> lista_;
    bool prikazan_ = false;
};

} // namespace payroll::obracun
