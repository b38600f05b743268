#pragma once

// "Izlazni eRačuni": the register of outgoing e-invoices.

#include "einvoice/registers/ERacuniRegistar.h"

namespace einvoice {

class TfrmIzlazniERacuni : public TfrmERacuniRegistar {
    Q_OBJECT
public:
    TfrmIzlazniERacuni(QWidget* owner, const QString& modul)
        : TfrmERacuniRegistar(owner, modul, opisIzlaznogRegistra()) {}
};

} // namespace einvoice
