#pragma once

// The twin dialogs that ask for the parameters of an inbox or outbox download: from which
// date to ask, the business-unit mark of the FTP pickup, the additional exception check and
// the display of the exchange's steps. One class holds both; the twins only name the box.

#include "framework/ModalResult.h"

#include <QDateTime>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace einvoice::razmjena {

class TfrmIzborParametaraERacunPretinac : public framework::TModalDialog {
    Q_OBJECT
public:
    // ulazni: the inbox (received e-invoices), else the outbox; the register rows and the
    // business unit are those of the entity.
    TfrmIzborParametaraERacunPretinac(bool ulazni, ado::TADOConnection& veza,
                                      const QString& radnaOrganizacijaID, QWidget* owner = nullptr);

    QDateTime FOdDatuma;
    QString FOutERacunOznaka;
    bool FProvjeriDodatnoIzuzetak = false;
    bool FPrikaziJson = false;

    QGroupBox* GroupBox1;
    QRadioButton* rbZadaniDatumi;
    framework::TKWDateEdit* meOdDatumaZadnjegUvoza;
    QRadioButton* rbOdDatuma;
    framework::TKWDateEdit* meOdDatuma;
    QGroupBox* GroupBox2;
    QLabel* Label38;
    QLineEdit* edtERacunOznaka;
    QPushButton* btnInitEracunOznaka;
    QCheckBox* cbProvjeriDodatnoIzuzetak;
    QCheckBox* cbPrikazKorakaDohvataJSON;
    QPushButton* btnIzaberi;
    QPushButton* btnZatvori;

    void FormShow();
    void Label38Click();
    void meOdDatumaChange();
    void meOdDatumaClick();
    void edtERacunOznakaChange();
    void rbOdDatumaClick();
    void btnInitEracunOznakaClick();
    void PromjeniProvjeriDodatnoIzuzetak();
    void btnIzaberiClick();
    void btnZatvoriClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ulazni_;
    ado::TADOConnection& veza_;
    QString radnaOrganizacijaID_;
};

class TfrmIzborParametaraERacunUlazniPretinac : public TfrmIzborParametaraERacunPretinac {
    Q_OBJECT
public:
    TfrmIzborParametaraERacunUlazniPretinac(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                                            QWidget* owner = nullptr)
        : TfrmIzborParametaraERacunPretinac(true, veza, radnaOrganizacijaID, owner) {}
};

class TfrmIzborParametaraERacunIzlazniPretinac : public TfrmIzborParametaraERacunPretinac {
    Q_OBJECT
public:
    TfrmIzborParametaraERacunIzlazniPretinac(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                                             QWidget* owner = nullptr)
        : TfrmIzborParametaraERacunPretinac(false, veza, radnaOrganizacijaID, owner) {}
};

} // namespace einvoice::razmjena
