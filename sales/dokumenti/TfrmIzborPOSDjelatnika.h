#pragma once

#include "framework/ModalResult.h"
#include "platform/ado/TADOConnection.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sales {

// "Identifikacija djelatnika": the member of staff who issues receipts types his identifier or
// swipes his card. OK: DefaultFakturiraDjelatnikID holds him; an empty or unknown identifier ends
// with mrAbort after its message; "Odustani" with Cancel. Only staff who may work at a till
// count (identifier, OIB and mark set, active); the entry reaches the database only as a
// statement parameter and is never shown or logged.
class TfrmIzborPOSDjelatnika : public framework::TModalDialog {
    Q_OBJECT
public:
    static constexpr int mrAbort = 3;

    TfrmIzborPOSDjelatnika(ado::TADOConnection& conn, QWidget* owner = nullptr);

    bool FInicijalnoUkljuciMagnetniIdentifikator = false;
    QString FDefaultFakturiraDjelatnikID;

    QLineEdit* edtIdentifikator;
    QRadioButton* rbRucnaIdentifikacija;
    QRadioButton* rbMagnetnaIdentifikacija;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    void FormShow();
    void btnPotvrdiClick();
    void edtIdentifikatorChange();

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TADOConnection& conn_;
    int najduljiIdentifikator_ = 0;
};

} // namespace sales
