#pragma once

#include "framework/TfrmInheritZaglavljaStavke.h"
#include "sales/cjenik/ObracunZapisnika.h"

#include <QDate>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace framework {
class TDBEdit;
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace sales::cjenik {

// "Knjiženje" of price-change records: per business unit and date, the new selling prices of
// goods next to the old ones for the stock they apply to. A short descendant of the
// header/items base; the item prices follow ObracunZapisnika, the stock and last price
// PodaciZapisnika, and a saved item updates the unit's selling price list (AzuriranjeCjenika).
class TfrmFakturiranjeZapisnikOPromjeniCijena : public framework::TfrmInheritZaglavljaStavke {
    Q_OBJECT
public:
    TfrmFakturiranjeZapisnikOPromjeniCijena(QWidget* owner, const QString& modul,
                                            const QString& vrijednostFiltera);

    // The user's posting period.
    QDate KnjizenjeOdDatuma, KnjizenjeDoDatuma;

    QComboBox* cmbPoslovnaJedinica;
    ado::TADOQuery* qFilterPoslovneJedinice;
    ado::TADOQuery* qRoba;
    framework::TKWLookupEdit* lePoslovnaJedinicaOznaka;
    framework::TKWDateEdit* meDatum;
    framework::TDBEdit* dbeBroj;
    framework::TKWLookupEdit* leDjelatnik;
    framework::TDBEdit* dbeNaTemelju;
    QPushButton* btnZaglavljaIspisi;
    QPushButton* btnStavkeIspisi;
    QLineEdit* edtRoba;
    framework::TKWLookupEdit* leRobaNaziv;
    framework::TKWLookupEdit* leRobaOznaka;
    framework::TKWLookupEdit* leRobaBarKod;
    QLabel* lbStanjeUJedinici;
    QLabel* lbStanjeUkupno;
    QPushButton* btnPregledStanja;
    framework::TDBEdit* dbeKolicina;
    QWidget* pnlEditi1; // purchase prices and margins of both groups
    framework::TDBEdit* dbeUlaznaNabavnaCijena;
    framework::TDBEdit* dbeRUCPosto;
    framework::TDBEdit* dbeRUCCijena;
    framework::TDBEdit* dbeStaraNabavnaCijena;
    framework::TDBEdit* dbeStariRUCPosto;
    framework::TDBEdit* dbeStaraRUCCijena;
    framework::TDBEdit* dbeProdajnaCijenaBezPDVa;
    framework::TDBEdit* dbeStaraProdajnaCijenaBezPDVa;
    framework::TDBEdit* dbePovratnaNaknadaCijena;
    framework::TDBEdit* dbeStaraPovratnaNaknadaCijena;
    framework::TDBEdit* dbeProdajnaCijenaSPDVom;
    framework::TDBEdit* dbeStaraProdajnaCijenaSPDVom;
    framework::TDBEdit* dbePDV;
    QLabel* lbNovaCijena; // the captions over the two price columns
    QLabel* lbStaraCijena;
    QLabel* lbPDV;
    QGridLayout* glCijene; // the rows from the price without VAT down
    QLineEdit* eProdajniPDV;
    QLineEdit* eStariProdajniPDV;
    QLineEdit* eRazlikaUCijeni;
    QLineEdit* eRazlikaUCijeniIznos;

    // The last price of the line's goods; none while the data is cleared.
    std::optional<ZadnjaCijena> qZadnjeCijene;

    void FormShow() override;
    void cmbFilterChange() override;
    virtual void cmbPoslovnaJedinicaChange();
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeAfterEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    void qStavkeAfterScroll(ado::TDataSet& d) override;
    virtual void qZaglavljaDatumChange();
    virtual void qZaglavljaPoslovnaJedinicaIDChange();
    virtual void qStavkeRobaIDChange();
    // The handler of one of the eleven linked price fields.
    virtual void qStavkeCijenaChange(PoljeZapisnika polje);
    virtual void qStavkeCalcFields(ado::TDataSet& d);
    virtual void btnZaglavljaIspisiClick();
    virtual void btnPregledStanjaClick();
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;

    void DodijeliSljedeciBroj();
    void PostaviIzgledPremaVrstiDokumenta();
    void DohvatiZadnjuCijenuZaRobu(bool dohvatIzCjenika, const QString& robaID);
    void StavkeMakniEventHandlere();
    void StavkeVratiEventHandlere();
    // Requeries the items of every open selling price list window.
    static void OsvjeziOtvoreneCjenike();

    QString NazivDokumenta() const;

protected:
    // The item fields whose change recalculates the prices.
    virtual const QStringList& povezanaPolja() const;
    QString radnaOrganizacija() const;
    void osvjeziRobu();
    void pravoNaknade();
    void prikaziStanje();
    void prikaziIzracun();
    void prikaziRobu();
    CijeneZapisnika procitajCijene() const;
    void upisiCijene(const CijeneZapisnika& c);

private:
    // The number DodijeliSljedeciBroj last proposed; a new header keeps it only while free.
    int predlozeniBroj_ = 0;
};

} // namespace sales::cjenik
