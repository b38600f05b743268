#pragma once

// "Postavke za web API": the web-shop settings row of the current business entity (one at most):
// the shop's kind, API or FTP transfer, the API's codes and addresses, the automatic runs and the
// two bookkeeping values. A save re-arms the main window's web-shop timers at once.

#include "framework/TfrmInheritAzuriranje.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace razmjena {

class TfrmPostavkeWebAPI : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmPostavkeWebAPI(QWidget* owner, const QString& radnaOrganizacijaID);

    QRadioButton *rbMarker, *rbNivago, *rbDravik;
    QRadioButton *rbNacinPrijenosaAPI, *rbNacinPrijenosaFTP;
    QGroupBox *gbFTP, *gbB2C, *gbB2B;
    QLineEdit* edtFtpUpload_Pass;
    QPushButton* btnPrikaziLozinku;
    QDateEdit* dtpZadnjiPostDatum;
    QTimeEdit* dtpZadnjiPostVrijeme;
    QLabel* lblInfoZaAPI;
    QWidget *edtAccessCode, *edtUserCode;

    // "API" enables the codes and the B2C addresses and disables the FTP server; "FTP" the reverse.
    void PodesiObjekte(const QString& Vrsta);
    // Whether the running program's settings file switches the automatic runs on.
    static bool WebApiIniAktivan;
    // Whether the user may read and change the stored FTP password.
    bool ImaTajne = false;

    void FormShow() override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString radnaOrganizacijaID_;
};

} // namespace razmjena
