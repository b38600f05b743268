#pragma once

#include "framework/TfrmInheritZaglavljaStavkeGrid.h"

class QPushButton;

namespace masterdata {

// "Ugovorni rabati": the rebates agreed with a customer for a business unit from a date, by goods
// or by classifier, typed into the items grid. A short descendant of the header/items grid base:
// an item names goods or a classifier (ProvjeriStavkuRabata), a header needs its date, "Kopiraj u
// novi cjenik" copies the agreement's items into the new header, "Pregled"/"Ispiši" open the
// print ("IspisUgovornihRabata").
class TfrmFakturiranjeUgovorniRabati : public framework::TfrmInheritZaglavljaStavkeGrid {
    Q_OBJECT
public:
    // The company is the one in use when the window opens.
    TfrmFakturiranjeUgovorniRabati(QWidget* owner, const QString& modul);

    QString RadnaOrganizacijaID;
    QPushButton* btnZaglavljaIspisi;
    QPushButton* btnZaglavljaKloniranje;
    QPushButton* btnStavkeIspisi;
    ado::TADOQuery* qKlasifikatori;
    ado::TADOQuery* qRoba;
    bool Kloniranje = false;
    QString KlonID;

    void btnZaglavljaIspisiClick();
    void btnZaglavljaKloniranjeClick();

    void FormCreate() override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaAfterCancel(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
};

} // namespace masterdata
