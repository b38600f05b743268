#pragma once

// "Uredsko poslovanje - Urudžbeni zapisnik - Filtriranje": the filter of the registry log's cases,
// shown on the filter in force so that confirming it unchanged keeps it.

#include "framework/TfrmInheritForm.h"
#include "payroll/uredsko/TfrmUredskoUrudzbeniZapisnik.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ado {
class TADOConnection;
}

namespace payroll::uredsko {

class TfrmUredskoUrudzbeniZapisnikFiltriranje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmUredskoUrudzbeniZapisnikFiltriranje(QWidget* owner, ado::TADOConnection& conn,
                                            const QString& radnaOrganizacijaID, const QString& knjigaID,
                                            std::optional<int> razina, const FilterPredmeta& trenutni);

    QComboBox *cbKlasa, *cbPredmet, *cbPodnositelj, *cbHitnost, *cbStatus, *cbOrganizacijskaJedinica,
        *cbOdjel, *cbRadnoMjesto, *cbDjelatnik;
    QLineEdit *edtOdDatuma, *edtDoDatuma, *edtDatumRoka;
    QCheckBox* chkNijePreuzet;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    // The filter the dialog shows.
    FilterPredmeta Filter() const { return filter_; }
    void btnPrikaziClick();

private:
    QComboBox* lista(const QString& natpis, const QString& sql, const QString& odabrani);
    FilterPredmeta filter_;
    ado::TADOConnection& conn_;
};

} // namespace payroll::uredsko
