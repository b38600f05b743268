#pragma once

// The payout list by current account: its pages per bank, the recapitulation and the banks'
// aggregate-order files of the list's model (IsplataPoTekucimRacunima).

#include "payroll/izvjestaji/TfrmPlaceIspis.h"
#include "payroll/nalozi/ZbrojniNalog.h"

#include <memory>

namespace ado {
class TADOQuery;
}
namespace framework {
class TKWLookupButton;
class TKWLookupEdit;
} // namespace framework

namespace payroll::nalozi {

// "Specifikacija isplate po tekućim računima": the pages per bank and, on request, the banks'
// aggregate-order files.
class TfrmPlaceIspisPoTekRacunima : public izvjestaji::TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisPoTekRacunima(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    IsplataPoTekucimRacunima Isplata;
    QCheckBox *cbIspisIznosNula = nullptr, *cbIspisRekapitulacije, *cbDatoteka, *cbUpisiModeleIPoziveNaBroj;
    QRadioButton *rbSortPrezime, *rbSortIme, *rbSortBrojTR;
    QComboBox* leBanke; // "Sve" or one bank
    QLineEdit *dtp300DatumSlanja, *dtp301DatumIzvrsenja, *edt300VrstaNaloga, *edt301ValutaPlacanja,
        *edt301IBANPlatitelja, *edt300NacinIzvrsenja, *edt300OibPlatitelja, *edt300MaticniBrojPlatitelja,
        *edt309OibStvarnogUplatiteljaUstege, *edtDatotekaNaziv, *edtDatotekaExt, *edtOznakaOsobnihPrimanja;
    // The purpose code, the deduction kind and the personal-receipt kind, each a code and its name
    // picked from its code list.
    std::shared_ptr<ado::TADOQuery> qNaloziOpisiPlacanja, qNaloziVrsteUstega, qNaloziVrsteOsobnihPrimanja;
    framework::TKWLookupEdit *leNaloziOpisiPlacanjaSifra, *leNaloziOpisiPlacanjaOpis,
        *leNaloziVrsteUstegaOznaka, *leNaloziVrsteUstegaNaziv, *leNaloziVrsteOsobnihPrimanjaOznaka,
        *leNaloziVrsteOsobnihPrimanjaNaziv;
    framework::TKWLookupButton *lbNaloziOpisiPlacanja, *lbNaloziVrsteUstega, *lbNaloziVrsteOsobnihPrimanja;

    void FormShow() override;
    void btnPrikaziClick() override;

    QStringList Datoteke; // the files of the last print

protected:
    void obracunPromijenjen() override;

private:
    // The choice of employees without a payout names the home currency of the current run.
    void natpisNule();
    // The aggregate-order file's data and options are open only while the file is asked for.
    void cbDatotekaClick();
    void btnOtvoriMapuDatotekaClick();
    QWidget* gbZbrojniNalog_ = nullptr;
};

} // namespace payroll::nalozi
