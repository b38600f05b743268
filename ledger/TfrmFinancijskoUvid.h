#pragma once

// "Uvid": the general-ledger items of one business partner found by document kind, period,
// cost centre, account, description and exact amount (UvidKnjizenja), listed with their open
// amounts; "&Otvori dokument" opens the journal on the found item's document kind.

#include "framework/TfrmInheritForm.h"
#include "ledger/UvidKnjizenja.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace framework {
class TDBGrid;
}

namespace ledger {

class TfrmFinancijskoUvid : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoUvid(QWidget* owner, const QString& modul, ado::TADOConnection& conn,
                        const QString& radnaOrganizacijaID);

    QComboBox *cmbDokument, *cmbPoslovniPartner, *cmbMjestoTroska, *cmbKonto;
    QCheckBox *chkSviDokumenti, *chkSviDatumi, *chkSvaMjestaTroska, *chkSvaKonta;
    QLineEdit *edtOdDatuma, *edtDoDatuma, *edtOpis, *edtDuguje, *edtPotrazuje;
    QPushButton *btnPrikazi, *btnOtvoriDokument, *btnZatvori;
    framework::TDBGrid* grdUvid = nullptr;
    ado::TADOQuery* qUvid = nullptr;

    KriterijUvida Kriterij() const;
    void btnPrikaziClick();
    void btnOtvoriDokumentClick();
    // The dates of the ledger settings: from the posting period's start to today, or to its end
    // when today lies outside it.
    void PostaviPeriod();

private:
    QString FModul;
    ado::TADOConnection& conn_;
    QString ro_;
    bool Datumi = false;
};

} // namespace ledger
