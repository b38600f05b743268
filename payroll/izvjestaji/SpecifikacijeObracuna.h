#pragma once

// Two lists of one run on the report dialog frame: "Specifikacija poreza i prireza" (tax and
// surtax per municipality and employee, the annual corrections applied, with a recapitulation
// by municipality) and "Specifikacija po vrsti zarade i djelatnicima" (the wage items summed per
// wage kind and employee, optionally per unit).

#include "payroll/izvjestaji/TfrmPlaceIspis.h"

namespace payroll::izvjestaji {

class TfrmPlaceIspisSpecifikacijaPoreza : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisSpecifikacijaPoreza(QWidget* owner, const QString& modul,
                                      const QString& radnaOrganizacijaID);
    QRadioButton *rbOpcinaSve, *rbOpcinaJedna, *rbSortPrezime, *rbSortIme;
    QComboBox* leOpcina;
    QCheckBox *cbIspisIznosNula, *cbIspisRekapitulacije, *cbNoviListOpcina;
    void FormShow() override;
    void obracunPromijenjen() override;
    void btnPrikaziClick() override;

private:
    // The zero-row choice names the current run's currency.
    void natpisNule();
};

class TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima(QWidget* owner, const QString& modul,
                                                          const QString& radnaOrganizacijaID);
    QRadioButton *rbSortPrezime, *rbSortIme, *rbPrezimeIme, *rbImePrezime, *rbVrsteZaradaSve,
        *rbVrsteZaradaJedna;
    QComboBox* leVrsteZarada;
    QCheckBox* cbRazdvojiOrgJedinice;
    void FormShow() override;
    void btnPrikaziClick() override;
};

} // namespace payroll::izvjestaji
