#pragma once

#include "framework/TfrmInheritForm.h"
#include "sales/dokumenti/PreracunZbogKorekcije.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace framework {
class PrikazUpita;
class TKWDateEdit;
} // namespace framework

namespace sales::izvjestaji {

// "Prodaja - Preračun dokumenata zbog korekcije/promjene prodajnih cijena": the selection of the
// open documents whose items are recalculated from the price lists (PreracunZbogKorekcije: one
// statement in one transaction), its checks, the confirmation and the outcome.
class TfrmFakturiranjePreracunZbogKorekcije : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmFakturiranjePreracunZbogKorekcije(QWidget* owner);

    QRadioButton *rbPoslovnaJedinicaSve, *rbPoslovnaJedinicaJedna, *rbPoslovnaJedinicaSvaKomisionaSkladista;
    QComboBox* lePoslovnaJedinicaNaziv;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QRadioButton *rbDokumentSvi, *rbDokumentJedan, *rbDokumentUlazni, *rbDokumentIzlazni,
        *rbDokumentNabavnaCijenaDokumentaJePlanskaCijena;
    QComboBox* leDokument;
    QRadioButton *rbRacunSvi, *rbRacunJedan;
    QLineEdit *edtOdBrojaRacuna, *edtDoBrojaRacuna;
    QRadioButton *rbPoslovniPartnerSvi, *rbPoslovniPartnerJedan;
    QComboBox* lePoslovniPartner;
    QRadioButton *rbKlasaSve, *rbKlasaJedna;
    QComboBox* leKlasa;
    QCheckBox *cbCijenaIzCjenika, *cbKontrolaUgovornogCjenika, *cbKontrolaPlanskogCjenika,
        *cbKontrolaProdajnogCjenika;
    QWidget* pnlBottom;
    QPushButton *btnPotvrdi, *btnOdustani;
    framework::PrikazUpita* prikazUpita;

    void FormShow() override;
    void DatumGumb(char gumb);
    // The arguments of the recalculation as the form's choices give them; false (nothing) when
    // a chosen single value is empty.
    bool Parametri(dokumenti::ParametriPreracuna& p) const;
    void btnPotvrdiClick();

private:
    void napuniDokumente();
};

} // namespace sales::izvjestaji
