#pragma once

#include "framework/ModalResult.h"
#include "funkcije/PrijavaDjelatnika.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace funkcije {

// What a caller of the identification dialog changes: the tills keep the defaults, the cash
// invoices of sales pass their own.
struct OpcijeIzboraDjelatnika {
    // Shown (and the dialog cancelled) when no member may work at a till.
    QString porukaBezDjelatnika =
        QStringLiteral("Nisu definirani djelatnici za fakturiranje u matičnim podacima.");
    // With sign-in required by the settings: the signed-in list, sign-in and sign-out on the
    // spot, and only a signed-in member accepted. Off: the setting is not asked.
    bool prijavljeniDjelatnici = true;
    // Esc closes the dialog (Cancel); off, only its buttons do.
    bool escZatvara = false;
    // Of several members with one credential the entity's own comes first, then one of no
    // entity; off, the first by name.
    bool prednostRadneOrganizacije = true;
};

// "Identifikacija djelatnika" of the tills and the cash invoices: the member types his
// identifier or swipes his card. OK: DefaultFakturiraDjelatnikID holds him; a wrong or empty
// entry, or (when only signed-in staff may issue receipts) a member without an open sign-in,
// ends with mrAbort after its message; "Odustani" with Cancel. With sign-in required the dialog
// lists the signed-in staff and signs a member in or out on the spot.
class TfrmIzborPOSDjelatnika : public framework::TModalDialog {
    Q_OBJECT
public:
    static constexpr int mrAbort = 3;

    TfrmIzborPOSDjelatnika(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                           OpcijeIzboraDjelatnika opcije = {});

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
    OpcijeIzboraDjelatnika opcije_;
    bool samoPrijavljeni_ = false;
    int najduljiIdentifikator_ = 0;
};

} // namespace funkcije
