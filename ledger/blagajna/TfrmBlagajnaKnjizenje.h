#pragma once

#include "framework/TfrmInheritZaglavljaStavkeGrid.h"

class QLabel;
class QPushButton;

namespace ado {
class TField;
}

namespace ledger::blagajna {

// "Knjiženje": the cash vouchers of the chosen cash desk in the user's posting year, a short
// descendant of the header/items grid base. A voucher takes its number from its cash desk's
// and document's sequence when its date or document changes; its items take the service's
// price and VAT rate of the voucher date; the panel shows the year's receipts, payments and
// balance; "Pregled" prints the current voucher.
class TfrmBlagajnaKnjizenje : public framework::TfrmInheritZaglavljaStavkeGrid {
    Q_OBJECT
public:
    TfrmBlagajnaKnjizenje(QWidget* owner, const QString& modul, const QString& vrijednostFiltera);

    QString RadnaOrganizacijaID;
    int Godina = 0; // posting year of the user's settings; 0: none
    QLabel* lblPrimici;
    QLabel* lblIzdaci;
    QLabel* lblSaldo;
    QPushButton* btnZaglavljaPregled;
    QPushButton* btnStavkePregled;
    ado::TADOQuery* qUsluge;
    ado::TADOQuery* qPartneri;

    void FormCreate() override;
    void FormShow() override;
    void btnZaglavljaClick() override;
    void btnPregledClick();
    void qZaglavljaBeforeInsert(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaAfterDelete(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qZaglavljaBeforeEdit(ado::TDataSet& d) override;
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qStavkeBeforeInsert(ado::TDataSet& d) override;
    void qStavkeBeforeEdit(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    // Refuses, with its message, the change of the current voucher when it is posted.
    void odbijIzmjenuProknjizene(const ado::TDataSet& d);
    void odbijProknjizenu(bool brisanje);
    // An amount typed into an item, brought to the cent.
    void PodesiqStavkeIznos(ado::TField& f);
    // The three sums of the panel, read anew.
    void OsvjeziSume();

private:
    void predloziBroj();
    void uslugaPromijenjena();
    QString blagajnaID() const;
    QString zadnjiOpis_;
    bool stavkePromijenjene_ = false;
    bool neOkidajqStavkeIznosChange = false;
};

} // namespace ledger::blagajna
