#pragma once

// "Provjera narudžbi": the web service's open orders with their items and the options chosen
// with each item; an order accepted onto its table in the till, or rejected with a reason.

#include "framework/ModalResult.h"
#include "pos/uredaji/ProvjeraNarudzbi.h"

#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pos::uredaji {

class TfrmPOSWelmoServiceProvjeraNarudzbi : public framework::TModalDialog {
public:
    TfrmPOSWelmoServiceProvjeraNarudzbi(QWidget* owner, ado::TADOConnection& conn, PozivWebServisa servis);

    // Set by the opener before the window is shown.
    QString FNazivTabliceZaglavlja, FNazivTabliceStavke;
    QString FRadnaOrganizacijaID, FPoslovnaJedinicaID, FPOSBlagajnaID, FDefPoslJedID;
    QString FPozicija;
    // The table number of the accepted order; empty otherwise.
    QString FOutBrojStola;

    void FormShow();
    void OsvjeziPodatke();
    void OtvoriTempProvjeraNarudzbiTablicuZaglavlje();
    void OtvoriTempProvjeraNarudzbiTablicuStavke();
    void OtvoriTempProvjeraNarudzbiTablicuVezneGrupe();
    void grdNarudzbePodesiGrid();
    void qZaglavljaAfterScroll();
    void btnPotvrdiClick();
    void btnOdbijClick();
    void btnOdbijPotvrdiClick();
    void btnOdbijOdustaniClick();
    void done(int r) override;

    QLabel* lbPozicija;
    QCheckBox* cbAktivne;
    QCheckBox* cbPotvrdjene;
    QCheckBox* cbOdbijene;
    QCheckBox* cbSve;
    QTableWidget* grdNarudzbe;
    QTableWidget* grdStavke;
    QTableWidget* grdVezneGrupe;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdbij;
    QFrame* pnlOdbij;
    QLineEdit* edtRazlogOdbijanja;
    QPushButton* btnOdbijPotvrdi;
    QPushButton* btnOdbijOdustani;
    QPushButton* btnZatvori;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Loading; false when the review tables could not be made.
    bool Ucitaj();
    void filterClick(QCheckBox* kliknut);
    FilterNarudzbi filter() const;
    QString odabraniID(QTableWidget* g) const;
    ProvjeraNarudzbi& provjera();

    ado::TADOConnection& conn_;
    PozivWebServisa servis_;
    std::unique_ptr<ProvjeraNarudzbi> provjera_;
    bool otvoren_ = false;
};

} // namespace pos::uredaji
