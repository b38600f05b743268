#pragma once

// "Izlazni eRačuni": the register of outgoing e-invoices.

#include "einvoice/registri/ERacuniRegistar.h"

namespace einvoice::registri {

class TfrmIzlazniERacuni : public TfrmERacuniRegistar {
    Q_OBJECT
public:
    TfrmIzlazniERacuni(QWidget* owner, const QString& modul)
        : TfrmERacuniRegistar(owner, modul, opisIzlaznogRegistra()) {}
};

} // namespace einvoice::registri
