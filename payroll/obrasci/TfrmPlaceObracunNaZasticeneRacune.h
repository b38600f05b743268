#pragma once

// "Obračun na zaštićene račune": the salary runs, and for the chosen one the rows of the
// employees whose protected account is active, the share of the net pay to that account typed
// as a percentage or an amount, or calculated for the whole run from the master data.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/ZasticeniRacuni.h"

class QPushButton;
class QTableWidget;

namespace payroll::obrasci {

class TfrmPlaceObracunNaZasticeneRacune : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceObracunNaZasticeneRacune(QWidget* owner, const QString& radnaOrganizacijaID);

    QTableWidget *grdObracun, *grdMain;
    QPushButton *btnObracun, *btnZatvori;

    void FormShow() override;
    void btnObracunClick();
    void qObracuniAfterScroll();
    // A cell of "Postotak" or "Iznos zaštićenog računa" typed on a row.
    void grdMainCellChanged(int redak, int stupac);

    ZasticeniRacuni& Racuni() { return racuni_; }

protected:
    // Tab released in a column the clerk cannot type into moves on by one more Tab, so that the
    // cursor comes to the percentage.
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    const std::vector<RedZasticenogRacuna>& Redovi() const { return redovi_; }

private:
    QString Obracun() const;
    void PrikaziRedove();

    ZasticeniRacuni racuni_;
    std::vector<ObracunZasticeni> obracuni_;
    std::vector<RedZasticenogRacuna> redovi_;
    bool puni_ = false;
};

} // namespace payroll::obrasci
