#pragma once

#include "framework/TfrmInheritForm.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace purchasing {

// "Uvoz iz DBF-a - Status": the lines of a run of the dBASE import and its bars.
class TfrmNabavaUvozIzDBFaStatus : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNabavaUvozIzDBFaStatus(QWidget* owner);
    QPlainTextEdit* memoMain;
    QLabel* lblPojedino;
    QProgressBar* pbPojedino;
    QProgressBar* pbSveUkupno;
    QPushButton* btnZatvori;
};

// The catering variant's status window.
class TfrmNabavaUvozIzDBFaUgostiteljiStatus : public TfrmNabavaUvozIzDBFaStatus {
    Q_OBJECT
public:
    using TfrmNabavaUvozIzDBFaStatus::TfrmNabavaUvozIzDBFaStatus;
};

// "Uvoz iz DBF-a za robno knjigovodstvo": the period, the business unit, the folders of the older
// program's tables and the options of the dBASE import (UvozIzDBFa); "&Pokreni" runs it.
class TfrmNabavaUvozIzDBFa : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaUvozIzDBFa(QWidget* owner, const QString& modul, bool ugostitelji = false);

    QString FModul;
    bool FUgostitelji;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QRadioButton* rbSve;
    QRadioButton* rbJedna;
    QLineEdit* lePoslovnaJedinicaOznaka;
    QLineEdit* edtPutanja;
    QLineEdit* edtPutanjaMaticni;
    QPushButton* stvIzvoriste;
    QPushButton* stvIzvoristeMaticni;
    QMap<QString, QCheckBox*> Podaci; // by the option's flag name
    QPushButton* btnPokreni;
    QPushButton* btnZatvori;
    TfrmNabavaUvozIzDBFaStatus* StatusForm = nullptr;

    void FormShow() override;
    void stvIzvoristeClick();
    void stvIzvoristeMaticniClick();
    void btnPokreniClick();
};

// "Uvoz iz DBF-a za ugostiteljstvo": the catering edition's import.
class TfrmNabavaUvozIzDBFaUgostitelji : public TfrmNabavaUvozIzDBFa {
    Q_OBJECT
public:
    TfrmNabavaUvozIzDBFaUgostitelji(QWidget* owner, const QString& modul)
        : TfrmNabavaUvozIzDBFa(owner, modul, true) {}
};

} // namespace purchasing
