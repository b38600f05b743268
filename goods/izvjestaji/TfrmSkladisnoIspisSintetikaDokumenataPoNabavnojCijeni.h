#pragma once

// "Sintetika dokumenata po nabavnoj cijeni": documents (or all input or output kinds), partner,
// unit, classifiers, period, number range and supplier; the goods kinds and the statuses. The
// report is SintetikaDokumenata's.

#include "goods/izvjestaji/SintetikaDokumenata.h"
#include "goods/izvjestaji/TfrmRobniIzvjestaj.h"

namespace goods::izvjestaji {

class TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni : public TfrmRobniIzvjestaj {
    Q_OBJECT
public:
    TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni(QWidget* owner, ado::TADOConnection& conn);

    GrupaFiltera* grpDobavljac;
    ParametriSintetike Parametri() const;

protected:
    QString UvjetMaxBroja() const override;
    void Izvrsi() override;
};

} // namespace goods::izvjestaji
