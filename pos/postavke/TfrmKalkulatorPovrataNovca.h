#pragma once

// "Kalkulator povrata novca 1.1.2023 - 14.1.2023": the change calculator's window over
// KalkulatorPovrata. Leaving a field applies its rule; "x" clears an amount, "+" adds an
// amount to the bill and "=" ends the adding.

#include "pos/postavke/KalkulatorPovrata.h"

#include <QDate>
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pos::postavke {

class TfrmKalkulatorPovrataNovca : public QDialog {
public:
    // The bill the caller passes, the rate and today's date (for the period's notices).
    TfrmKalkulatorPovrataNovca(QWidget* owner, long double iznosRacunaEur, long double tecaj,
                               const QDate& danas = QDate::currentDate());

    KalkulatorPovrata& Kalkulator() { return *k_; }
    // The notice the period asks for; false when there is no rate to calculate with (the
    // window then closes).
    bool Pokreni();

    QLineEdit *edtIznosRacunaEUR, *edtDodatniIznosEUR, *edtPrimljenoHRK, *edtPrimljenoEUR,
        *edtUkupnoPovratEUR, *edtPovratEUR, *edtPovratHRK;
    QPushButton *btnDodaj, *btnJednako, *btnZatvori;
    QLabel* lblZbroj;
    // Closing returns the on-screen keyboard to the sale screen's layout (else to the payment
    // dialog's).
    bool ZatvoriKeybNumPad = true;

protected:
    void done(int r) override;

private:
    void prikazi();
    long double vrijednost(QLineEdit* e) const;
    std::unique_ptr<KalkulatorPovrata> k_;
    QDate danas_;
};

} // namespace pos::postavke
