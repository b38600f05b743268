#pragma once

#include "framework/NoviPoslovniPartner.h"
#include "masterdata/TfrmBrzoDodavanje.h"

#include <optional>

namespace masterdata {

// Quick-add of a business partner from a document window: one new row, numbered (the empty
// columns can be taken from the court register by the OIB typed), confirmed
// with "&Potvrdi" (or F12 or Page Down), logged; the new partner's key and first name line
// are handed back in ppID and ppNaziv1 (also as the properties "ppID" and "ppNaziv1", for
// callers that reach the dialog through the form registry).
class TfrmMaticniPoslovniPartneriDodaj : public TfrmBrzoDodavanje {
    Q_OBJECT
public:
    explicit TfrmMaticniPoslovniPartneriDodaj(QWidget* owner = nullptr);

    QPushButton* btnSudskiRegistar; // "Sudski registar >"
    QString ppID, ppNaziv1;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void btnPotvrdiClick() override;
    void qMainBeforePost(ado::TDataSet& d);
    void done(int r) override;

protected:
    // With the touch screen on, the on-screen keyboard stands beside the dialog and the
    // dialog keeps the focus.
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QString nazivDrzave() const;
    QString captionPozivneForme_;
};

// The partner a window's "+" adds through the quick-add dialog: none when the dialog is
// cancelled, or when it cannot open (the reason then shown to the user as a notice).
using NoviPoslovniPartner = framework::NoviPoslovniPartner;
std::optional<NoviPoslovniPartner> DodajPoslovnogPartnera(QWidget* vlasnik);

} // namespace masterdata
