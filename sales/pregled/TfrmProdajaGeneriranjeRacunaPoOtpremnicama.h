#pragma once

#include "framework/TfrmInheritForm.h"
#include "sales/pregled/RacuniPoOtpremnicama.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::pregled {

// "Generiranje računa po otpremnicama" of the sales and production ribbons: the choices of the
// run of RacuniPoOtpremnicama, the missing contract prices as a report, the outcome.
class TfrmProdajaGeneriranjeRacunaPoOtpremnicama : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmProdajaGeneriranjeRacunaPoOtpremnicama(QWidget* owner, const QString& modul);

    QString FModul;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma, *dtpDatumRacuna;
    QRadioButton *rbPoslovnaJedinicaOtpremniceSve, *rbPoslovnaJedinicaOtpremniceJedna;
    QComboBox* lePoslovnaJedinicaOtpremniceNaziv;
    QRadioButton *rbPoslovniPartnerSvi, *rbPoslovniPartnerJedan;
    QComboBox* lePoslovniPartner;
    QRadioButton *rbDokumentSvi, *rbDokumentJedan;
    QComboBox* leDokumentOtpremnice;
    QComboBox *lePoslovnaJedinicaRacunaNaziv, *leDokumentRacuna, *leDjelatnik, *leNacinPlacanja;
    QCheckBox *cbKontrolaUgovornogCjenika, *cbUpozorenje;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    // The run's choices; false (nothing) when a chosen single value or a date is missing.
    bool Parametri(PodaciOtpremnica& p) const;
    void btnPrikaziClick();

private:
    QString dokumentRacunaID_;
};

} // namespace sales::pregled
