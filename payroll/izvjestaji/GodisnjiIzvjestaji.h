#pragma once

// The reports of the annual tax reconciliation: "Godišnji obračun poreza i prireza" (one page per
// chosen employee of a payment year: the months, the reconciliation's figures and the tax by
// brackets) and "Godišnja rekapitulacija obračuna poreza i prireza" (one line per header of a run
// that carries the reconciliation, with the totals of the corrections).

#include "payroll/izvjestaji/TfrmPlaceIspis.h"

class QPushButton;

namespace payroll::izvjestaji {

class TfrmPlaceIspisGodisnjiObracunPoreza : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisGodisnjiObracunPoreza(QWidget* owner, const QString& modul,
                                        const QString& radnaOrganizacijaID);
    QPushButton* btnOznaciSveDjelatnike;
    QTableWidget* grdDjelatnici;
    void FormShow() override;
    void UcitajDjelatnike() override;
    void btnOznaciSveDjelatnikeClick();
    void btnPrikaziClick() override;

protected:
    void obracunPromijenjen() override {}

private:
    int godinaLjestvice_ = 0;
};

class TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza(QWidget* owner, const QString& modul,
                                                       const QString& radnaOrganizacijaID);
    void FormShow() override;
    void btnPrikaziClick() override;
};

} // namespace payroll::izvjestaji
