#pragma once

#include "framework/TfrmInheritForm.h"

#include <QDialog>
#include <QMap>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace framework {
class TKWDateEdit;
}

namespace goods::nabava {

class TImportThread;
class TijekUvoza;

// "Uvoz iz DBF-a - Status": the lines of a run of an import and its two bars (the step's rows and
// the whole run's), each with its percentage, position and count. While the run goes on the button
// reads "&Odustani" and asks whether to stop it; when the run has ended it reads "&Zatvori" and
// closes the window, which only the button (or Esc) closes.
class TfrmNabavaUvozIzDBFaStatus : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNabavaUvozIzDBFaStatus(QWidget* owner);
    QPlainTextEdit* memoMain;
    QLabel* lblPojedino;
    QProgressBar* pbPojedino;
    QLabel* lblPojedinoPosto;
    QLabel* lblPojedinoPozicija;
    QLabel* lblPojedinoMax;
    QProgressBar* pbSveUkupno;
    QLabel* lblSveUkupnoPosto;
    QLabel* lblSveUkupnoPozicija;
    QLabel* lblSveUkupnoMax;
    QPushButton* btnZatvori;
    // The running worker; none before the start and after the end.
    TImportThread* Thread = nullptr;

    // The worker's reports, on the main thread.
    void DodajRed(const QString& tekst);
    void DodajNaKrajRetka(const QString& tekst);
    void PostaviPojedino(const QString& naslov);
    void ResetPojedino(int max);
    void ResetSveUkupno(int max);
    void Napreduj(int pozicija, int max, int pozicijaSve, int maxSve);
    // The worker has ended.
    void ThreadTerminated();
    void btnZatvoriClick();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    // "&Zatvori" was pressed after a stop while the worker was still rolling the run back.
    bool zatvoriNaKraju_ = false;
};

// Runs an import on its worker with the status window shown over the import window, and comes back
// when the worker has ended (the status window stays open until its "&Zatvori"). The worker's
// connection logs in as the program's connection does. Answers the failure's text (empty when the
// run went through or was stopped).
QString PokreniUvozUDretvi(TfrmNabavaUvozIzDBFaStatus& status,
                           const std::function<void(ado::TADOConnection&, TijekUvoza&)>& posao);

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

} // namespace goods::nabava
