#pragma once

// "POS - promjena poslovnog partnera": the buyer of a receipt issued today set or replaced, with
// the buyer's data corrected on the way. The rule is PromjenaPartnera.

#include "pos/dijalozi/TPOSDijalog.h"

class QComboBox;
class QLineEdit;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado
namespace fiskal {
class TKWF;
}
namespace framework {
class TDBGrid;
}

namespace pos::nakon {

class TfrmPOSPromjenaPoslovnogPartnera : public dijalozi::TPOSDijalog {
    Q_OBJECT
public:
    TfrmPOSPromjenaPoslovnogPartnera(QWidget* owner, ado::TADOConnection& conn, fiskal::TKWF& kwf,
                                     const QString& RadnaOrganizacijaID);

    QComboBox* cmbPartner;
    QLineEdit* edtNaziv1;
    QLineEdit* edtNaziv2;
    QLineEdit* edtAdresa;
    QLineEdit* edtMjesto;
    QLineEdit* edtOIB;
    QLineEdit* edtOpis;
    framework::TDBGrid* grdRacuni;
    ado::TADOQuery* qRacuni;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void DohvatiRacune();
    void PodesiPrikazNacinaPlacanja();
    void btnPotvrdiClick();
    void done(int r) override;

private:
    void prikaziPartnera();
    ado::TADOConnection& conn_;
    fiskal::TKWF& kwf_;
    QString ro_;
    bool izmijenjeno_ = false;
};

} // namespace pos::nakon
