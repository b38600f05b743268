#pragma once

#include "framework/ModalResult.h"
#include "pos/osoblje/PrijavaDjelatnika.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace pos {

// "Identifikacija djelatnika" of the tills: the member types his identifier or swipes his
// card. OK: DefaultFakturiraDjelatnikID holds him; a wrong or empty entry, or (when only
// signed-in staff may issue receipts) a member without an open sign-in, ends with mrAbort
// after its message; "Odustani" with Cancel. With sign-in required the dialog lists the
// signed-in staff and signs a member in or out on the spot.
class TfrmIzborPOSDjelatnika : public framework::TModalDialog {
    Q_OBJECT
public:
    static constexpr int mrAbort = 3;

    TfrmIzborPOSDjelatnika(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

    bool InicijalnoUkljuciMagnetniIdentifikator = false;
    QString DefaultFakturiraDjelatnikID;
    bool flagESC = false;

    void FormShow();
    void btnPotvrdiClick();
    void edtIdentifikatorChange();
    bool PrijavaOdjavaDjelatnika(bool prijava);
    void btnPrijavaDjelatnikaClick();
    void btnOdjavaDjelatnikaClick();
    void rbRucnaIdentifikacijaClick();
    void rbMagnetnaIdentifikacijaClick();

    QLineEdit* edtIdentifikator;
    QRadioButton* rbRucnaIdentifikacija;
    QRadioButton* rbMagnetnaIdentifikacija;
    QGroupBox* gbPrijavljeni;
    QTableWidget* grdPrijavljeniDjelatnici;
    QPushButton* btnPrijavaDjelatnika;
    QPushButton* btnOdjavaDjelatnika;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void osvjeziPrijavljene();
    ado::TADOConnection& conn_;
    PrijavaDjelatnika prijava_;
    QString roID_;
    bool samoPrijavljeni_ = false;
    int najduljiIdentifikator_ = 0;
};

} // namespace pos
