#pragma once

#include "framework/TfrmPorukaInput.h"

namespace framework {

// A number, optionally bounded by MaxStornoIznosPredujma: "&Potvrdi" (OK after the bound
// check) and "&Odustani" (Cancel).
class TfrmPorukaInputBroj : public TfrmPorukaInput {
    Q_OBJECT
public:
    explicit TfrmPorukaInputBroj(QWidget* owner = nullptr);

    double MaxStornoIznosPredujma = 0; // 0 = no bound

protected:
    void btnPrihvatiClick() override;
};

} // namespace framework
