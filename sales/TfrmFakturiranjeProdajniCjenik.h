#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "sales/Polja.h"

class QLineEdit;
class QPushButton;

namespace sales {

// The sales price lists of the entity in use: the lists (headers) with their rules (a date
// and a currency, euro from 1.1.2023 and kuna before), the valid-list toggle, and the items
// (the prices, each article's current one by default) with the guarded price rules of an
// item. "&Promjena cijena" corrects the shown list for a new VAT rate or a price rise or
// cut (database owner only).
class TfrmFakturiranjeProdajniCjenik : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmFakturiranjeProdajniCjenik(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString RadnaOrganizacijaID;
    ado::TADOQuery* qStavke;
    ado::TDataSource* dsStavke;
    QPushButton* btnOznaciVazecim;
    QPushButton* btnPromjenaCijena;
    QPushButton* btnKopiraj;
    QPushButton* btnOtvoriDokument; // "&Otvori dokument": the receipt or record an item came from
    // The price-list print over this window's lists: "Ispiši" on the headers page, "Pregled"
    // on the items page.
    QPushButton* btnIspisiCjenik;
    QPushButton* btnPregledCjenika;
    // The switch that puts the next copy's statement on the clipboard (a click on the empty
    // part of the bottom panel toggles it).
    bool PrikaziSQL = false;
    // "Roba/usluga:": finds the item of an article (see UvjetPretrageRobe).
    QLineEdit* edtTraziRobu;
    bool InicijalnoTraziPoKataloskojOznaci = false;
    // The list being copied into the header that is inserted ("Kopiraj u novi cjenik").
    QString KopijaIzvorID;
    bool CijenaGuard = true;
    // Every item of the list (the price history) instead of each article's current price.
    bool SveCijene = false;
    QPushButton* btnSveCijene = nullptr;
    void PrikaziSveCijene(bool sve);
    static QString UpitStavki(bool sve);
    // The user's Prava row bars the purchase prices (NeUvidNabavneCijene).
    bool BezNabavnihCijena = false;

    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void btnKopirajClick();
    void edtTraziRobuExit();
    void OznaciCjenikVazecim();
    void btnPromjenaCijenaClick();
    void btnOtvoriDokumentClick();
    // Opens the print window that another module registers as "IspisProdajnogCjenika".
    void IspisCjenika();
    void PrekidacSQL();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void cijenaStavke(const QString& stupac);
    // Commits or rolls back the transaction an item's save opened for its number.
    void zavrsiTransakcijuStavke(bool potvrdi);
    Stranice stranice_;
    bool vlastitaTransakcijaStavke_ = false;
};

} // namespace sales
