#pragma once

#include "framework/ModalResult.h"

class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::dokumenti {

class TfrmFakturiranjeKnjizenje;

// "Uključi faksimil na više dokumenata": the facsimile switched on for every document of the
// owner's kind (and unit) dated within the range typed here, under the employee the owner
// authorised (its FTekuciDjelatnikID). The range must lie in the owner's working period. The
// owner's headers are read again afterwards.
class TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata(TfrmFakturiranjeKnjizenje& owner);

    QString prefiksTablice = QStringLiteral("Fakturiranje");
    framework::TKWDateEdit* meOdDatuma;
    framework::TKWDateEdit* meDoDatuma;
    QPushButton* btnDanasnjiDatum;
    QPushButton* btnJucerasnjiDatum;
    QPushButton* btnCijelaGodinaKnjizenja;
    QPushButton* btnCijelaTekucaGodina;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void btnPotvrdiClick();

private:
    void postaviDatume(const QDate& od, const QDate& doDatuma);
    TfrmFakturiranjeKnjizenje& owner_;
};

// Opens the dialog over a sales document form (the registered document dialog).
bool OtvoriFaksimilNaViseDokumenata(QWidget& forma);

} // namespace sales::dokumenti
