#pragma once

// "Obračun" of other income: the runs of the income kind "Drugi dohodak" (year, month, number,
// dates, wage kind, payout identifier, lock) and their items, one person paid each, whose amounts
// follow from the gross or back from the amount paid as the user types them. A new run may be
// filled from groups of persons. A short descendant of the header/items grid base; the rules are
// DrugiDohodak's.

#include "framework/TfrmInheritZaglavljaStavkeGrid.h"
#include "payroll/drugidohodak/DrugiDohodak.h"

class QListWidget;
class QWidget;

namespace payroll::drugidohodak {

class TfrmDrugiDohociObracun : public framework::TfrmInheritZaglavljaStavkeGrid {
    Q_OBJECT
public:
    TfrmDrugiDohociObracun(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    DrugiDohodak Pravila;
    QPushButton *btnZakljucaj, *btnOtkljucaj, *btnZavrsi;
    QLabel* lblSume;
    QWidget* tsSkupine;
    QListWidget* grdSkupine;
    QPushButton *btnOznaciSve, *btnOdznaciSve, *btnPotvrdi, *btnOdustani;
    // A change of an item's gross or amount paid recalculates it (off while the form writes).
    bool PreracunajUOnChange = true;

    void FormCreate() override;
    void FormShow() override;
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    void qZaglavljaBeforeInsert(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforeEdit(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforeInsert(ado::TDataSet& d) override;
    void qStavkeBeforeEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;

    // F8 in an item being edited: the column "Djelatnik" picks from "Djelatnici", "NacinIsplate"
    // from "Načini isplate", each opened on the first row beginning with the text typed.
    void grdStavkeKeyUp(int key);
    void btnZakljucajClick() { zakljucaj(true); }
    void btnOtkljucajClick() { zakljucaj(false); }
    void btnZavrsiClick();
    void btnPotvrdiClick();
    void btnOdustaniClick();

    // The run totals as shown under the items.
    QString Sume() const { return sume_; }
    // The last message of saving an item (the municipality without its code).
    QString PorukaStavke;

private:
    QString run() const;
    void zakljucaj(bool zakljucano);
    bool promjenaDopustena();
    void osvjeziGumbe();
    void osvjeziSume();
    void osobaPromijenjena();
    void izracunaj(bool izNeta);
    void prikaziSkupine(bool prikazi);
    IznosiStavke iznosiStavke() const;
    ado::TADOQuery* qOsobe_ = nullptr;
    QString ro_, vrstaIzvjesca_, sume_;
    bool ucitavanje_ = false, vlastitoSpremanje_ = false;
};

} // namespace payroll::drugidohodak
