#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/Polja.h"
#include "masterdata/ProdajniCjenik.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace framework {
class TKWLookupEdit;
}

namespace masterdata {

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

    // The goods list of the item entry (see OtvoriRobuCjenika), read for the current header's
    // entity, unit and date, and again only when one of them changes.
    ado::TADOQuery* qRoba;
    ParametriRobeCjenika ParametriRobe;
    void OsvjeziRobu();
    // The seven ways to choose an item's article, each an edit over the goods list by one of
    // its columns (code, bar code, catalogue code, classifier, the three names), all bound to
    // the item's article; "..." opens the pick list by name.
    std::vector<framework::TKWLookupEdit*> RobaEditi;
    QPushButton* btnOdaberiRobu;
    QLabel* imgRobaSlika;
    // The classifier filter of the items: "Filtriraj" shows only the items whose article has
    // the chosen classifier, "Poništi filter" shows all again.
    framework::TKWLookupEdit* edtFilterKlasifikator;
    QPushButton* btnFiltriraj;
    QPushButton* btnPonistiFilter;
    QString FilterKlasifikatorID;
    void Filtriraj();
    void PonistiFilter();

    // A new list's defaults: tomorrow, "Prodajni cjenik " and "PC " with the date, the unit of
    // the list that was current, the home currency of the date, valid.
    void InicirajNoviCjenik();
    // Writes the entry's values into the header row (code and name trimmed, the entity).
    void qZaglavljaAzurirajInicijalno();
    // Leaving the date of an edited header: the home currency of the new date.
    void qZaglavljaInicirajValutu();

    void FormShow() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void pcUnosEnter() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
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
    // The read-only box beside a price ("Cijena" with 4 decimals, "CijenaSPDV",
    // "CijenaSPDVExtra", "CijenaSPDVParty" with 2) shows the item's price in the display
    // currency of the list date; refreshed when the price changes and when an item edit begins.
    void IskaziCijenu(const QString& stupac);
    // Commits or rolls back the transaction an item's save opened for its number.
    void zavrsiTransakcijuStavke(bool potvrdi);
    void robaStavkePromijenjena();
    void prikaziSlikuRobe();
    void fokusNoveStavke();
    Stranice stranice_;
    bool vlastitaTransakcijaStavke_ = false;
    // The key being released went to a control of the items page.
    bool tipkaStavke_ = false;
    // The unit of the list current before a new one is inserted.
    QString jedinicaPrijeUnosa_;
};

} // namespace masterdata
