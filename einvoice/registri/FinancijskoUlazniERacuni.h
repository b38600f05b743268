#pragma once

// "Ulazni eRačuni": the register of incoming e-invoices.

#include "einvoice/registri/ERacuniRegistar.h"

namespace einvoice::registri {

class TfrmUlazniERacuni : public TfrmERacuniRegistar {
    Q_OBJECT
public:
    TfrmUlazniERacuni(QWidget* owner, const QString& modul)
        : TfrmERacuniRegistar(owner, modul, opisUlaznogRegistra()) {}
};

} // namespace einvoice::registri
