#pragma once

// "Izbor lokacije za backup": another folder for a till-closing backup location that is not
// reachable (a USB stick not plugged in). OK leaves the chosen folder in FDefaultLokacijaUSB.

#include <QDialog>

class QLineEdit;

namespace admin {

class TfrmIzborBackupLokacije : public QDialog {
public:
    TfrmIzborBackupLokacije(QWidget* owner, const QString& lokacija);

    void btnIzaberiClick();
    void btnUcitajUSBClick();
    void btnMjestoUSBClick();
    void btnZatvoriClick();

    QString FDefaultLokacijaUSB;
    QLineEdit* edtLokacija = nullptr;
};

// The dialog over the folder; the chosen folder, or empty when the user gave up.
QString IzaberiBackupLokaciju(QWidget* owner, const QString& lokacija);

} // namespace admin
