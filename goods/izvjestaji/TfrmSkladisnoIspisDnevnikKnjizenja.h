#pragma once

// "Dnevnik knjiženja" of five modules: document kind and number range, period, unit, clerk,
// partner and the order of the print. The journal is DnevnikKnjizenja's.

#include "goods/izvjestaji/DnevnikKnjizenja.h"
#include "goods/izvjestaji/TfrmRobniIzvjestaj.h"

namespace goods::izvjestaji {

class TfrmSkladisnoIspisDnevnikKnjizenja : public TfrmRobniIzvjestaj {
    Q_OBJECT
public:
    TfrmSkladisnoIspisDnevnikKnjizenja(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    // The document-class condition of the kind list and the journal: every kind in every module.
    const QString FUvjet = QStringLiteral(" (1=1) ");
    GrupaFiltera* grpDjelatnik;
    QRadioButton *rbSortDatumInsertTime, *rbSortDatumPJDokBroj;
    // The statement display is only armed here, never disarmed by the panel.
    void pnlBottomDblClick() override;
    ParametriDnevnika Parametri() const;

protected:
    QString UvjetMaxBroja() const override;
    void PostaviZadano() override;
    void Izvrsi() override;
};

} // namespace goods::izvjestaji
