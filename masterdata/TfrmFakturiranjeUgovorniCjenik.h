#pragma once

#include "framework/TfrmInheritZaglavljaStavke.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace masterdata {

// "Ugovorni cjenik": the contract price lists of the company's customers, one list per customer,
// business unit and currency in force. A short descendant of the header/items base over the
// rules of UgovorniCjenik: the guarded price rules of an item, marking a list as in force, the
// copy into a new list, the initialisation from the list in force, the price change dialog
// ("PromjenaCijenaUgovornogCjenika") and the print ("IspisUgovornogCjenika").
class TfrmFakturiranjeUgovorniCjenik : public framework::TfrmInheritZaglavljaStavke {
    Q_OBJECT
public:
    // The company is the one in use when the window opens.
    TfrmFakturiranjeUgovorniCjenik(QWidget* owner, const QString& modul);

    QString RadnaOrganizacijaID;
    QPushButton* btnZaglavljaLansiraj;   // "&Označi kao važeći"
    QPushButton* btnZaglavljaKloniranje; // "Kopiraj u novi cjenik"
    QPushButton* btnZaglavljaIspisi;     // "Pregled" of the headers page
    QPushButton* btnStavkeInicijalizacija;
    QPushButton* btnStavkePromjenaCijena;
    QPushButton* btnStavkeIspisi;
    // "Stara cijena:" and "Stara cijena s PDV-om:": the goods' prices in the list in force.
    QLineEdit* edtStaraCijena;
    QLineEdit* edtStaraCijenaSPDV;
    // "Filtriraj" shows only the items whose goods have the classifier chosen; "Prikaži sve" and
    // every change of page show all.
    QComboBox* cmbKlasifikator;
    QPushButton* btnFiltriraj;
    QPushButton* btnPrikaziSve;
    // Copy mode: the list whose items the header being inserted receives.
    bool Kloniranje = false;
    QString KlonID;
    // The price rules run only while set (they clear it while they write).
    bool CijenaGuard = true;

    void OznaciCjenikVazecim();
    void btnZaglavljaLansirajClick() { OznaciCjenikVazecim(); }
    void PrikaziStareCijene();
    void Button1Click();
    void Button2Click();
    void FormShow() override;
    void btnZaglavljaKloniranjeClick();
    void btnStavkeInicijalizacijaClick();
    void btnStavkePromjenaCijenaClick();
    void btnStavkeIspisiClick();

    void FormCreate() override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaAfterCancel(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;

private:
    void cijenaStavke(const QString& stupac);
    void stavkeNisuUUnosu() const;
};

} // namespace masterdata
