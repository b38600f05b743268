#pragma once

#include "goods/nabava/LanacNabavneCijene.h"
#include "goods/nabava/PravilaNabavnogDokumenta.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"

#include <functional>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QLineEdit;
class QToolButton;

namespace goods::nabava {

// "Knjiženje" of purchase documents: receipt notes from suppliers with their incoming-invoice
// data, internal and commission receipts, returns, inventory entry and the production receipts,
// on the stock form with the purchasing profile. It adds the invoice data and the dependent costs
// of the header, and on the item the whole price chain, the dependent costs, the margin and the
// selling price, the last prices and the price list written after a saved item. The figures
// come from LanacNabavneCijene, the checks and writes from PravilaNabavnogDokumenta.
class TfrmNabavaKnjizenje : public goods::skladiste::TfrmSkladisnoKnjizenje {
    Q_OBJECT
public:
    TfrmNabavaKnjizenje(QWidget* owner, const QString& modul, const QString& vrijednostFiltera = {});
    // The same form over another profile's classes, settings and units (the stock module's entry of
    // stock-taking documents; production's purchase-like documents).
    TfrmNabavaKnjizenje(QWidget* owner, const QString& modul, const QString& vrijednostFiltera,
                        const goods::skladiste::ProfilKnjizenja& profil);

    // The header's invoice data.
    framework::TDBEdit* dbeURBroj;
    framework::TKWDateEdit* meURDatum;
    framework::TDBEdit* dbeUROsnovica22;
    framework::TDBEdit* dbeURPretporez22;
    // The 13 % pair (older column names: 10 stands for 13 %).
    framework::TDBEdit* dbeUROsnovica10;
    framework::TDBEdit* dbeURPretporez10;
    framework::TDBEdit* dbeNabavniIznos;
    QPushButton* btZavisniTroskovi;
    QPushButton* btKnjigaURA;
    QToolButton* btnPregledVarijante; // its menu: the print variants
    // The item's chain beyond the stock line.
    framework::TDBEdit* dbeUlaznaCijena;
    framework::TDBEdit* dbeRUCPosto;
    framework::TDBEdit* dbeRUCCijena;
    framework::TDBEdit* dbeProdajnaCijenaBezPDVa;
    framework::TDBEdit* dbeProdajnaCijenaSPDVom;
    QPushButton* btnZavisniTroskovi;
    QPushButton* btnUnosProdajniRabat;
    QPushButton* btnKaloZita;
    // The input VAT rate of the supplier's invoice (no column holds it) and the return fee.
    QLineEdit* edtUlazniPDVPosto;
    framework::TDBEdit *dbePovratnaNaknadaCijena, *dbePovratnaNaknadaIznos, *dbePorezNaPotrosnjuPosto;
    QPushButton* btnTecaj;    // the item's exchange-rate dialog ("<", Ctrl+D)
    QPushButton* btnNovaRoba; // a new goods item ("+", F4)
    // "Dodatno" of the items and its three dialogs (Ctrl+S, Ctrl+P, Ctrl+A on the lines page).
    QPushButton* btnStavkeMenuUnosi;
    QMenu* pmStavkeUnosi;
    QAction *mnuUnosSerijskihBrojeva, *mnuUnosPozicija, *mnuUnosAtributaRobe;
    QPushButton* btnPregledPozicija;
    QAction *mnuUkljuciFaksimil, *mnuIskljuciFaksimil;
    QGroupBox* pnlZadnjaCijena;
    QLabel* lblZadnjaCijena;
    // The item's prices in the display currency, and the heading of the new prices in the home one.
    QGroupBox* pnlUDrugojValuti;
    QLineEdit *drValUlaznaCijena, *drValUlazniRabatCijena, *drValUlaznaCijenaBezPDVa,
        *drValUlaznaCijenaSPDVom, *drValTUkupnoCijena, *drValRUCCijena, *drValUlaznaNabavnaCijena,
        *drValProdajnaCijenaBezPDVa, *drValProdajniPDV, *drValProdajniPNP, *drValProdajnaCijenaSPDVom;
    QGroupBox* pnlNovaCijena;
    void PrikaziCijeneUDrugojValuti();
    void OcistiCijeneUDrugojValuti(bool onemoguci);
    // A selling price typed in the display currency, back in the home currency into the item.
    void drValProdajnaCijenaBezPDVaExit();
    void drValProdajnaCijenaSPDVomExit();

    // The seven selling fields (margin and selling prices) locked: raw material on a kind that gives it
    // no selling price, or goods in stock whose selling price the entity does not let a receipt change
    // (`ProizvodnjaNeDozvolitiIzmjenuProdajneCijene`) and that have a price in the valid list.
    void PodesiZakljucavanjeProdajneCijene();
    bool StatusReadOnly = false;

    // The chain run for the link the user typed into the current item.
    void PromjenaStavke(Karika k, Trosak t = Trosak::Transport);
    // A header cost or the invoice total typed.
    void PromjenaTroskaZaglavlja(Trosak t, int polje);
    void PromjenaUkupnogIznosa();
    // The invoice's non-taxable amount, a base, the invoice date, the foreign amount, currency or rate typed.
    void PromjenaUlaznogRacuna(const QString& polje);
    // The VAT rules apply: the entity in the VAT system on the date and a book that enters the VAT return.
    bool UvjetPDVa() const;
    // The invoice total as the split gives it (the total itself outside the VAT rules).
    Currency UkupnoURA() const;
    // A header field written without its change rule.
    void PostaviBezHandlera(const QString& polje, const QVariant& vrijednost);
    void btKnjigaURAClick();

    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    // Leaving the document date: this year's date is also the invoice's and the delivery's; another
    // year's is warned about, as the invoice date then stays as it was.
    void meDatumExit() override;
    // The initial supplier is offered in this form's own after-save step, with the commission mark.
    bool NudiInicijalnogDobavljaca() const override { return false; }
    // The lines page has its own "Dodatno".
    bool ImaVlastiteDijalogeStavki() const override { return true; }
    // Leaving the invoice date: of the document's year it is also the delivery's and the accompanying
    // document's; of another year it is warned about.
    void meURDatumExit();
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeAfterEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterScroll(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    // The item lists of the open sales price-list windows read again.
    void OsvjeziOtvoreneCjenike();
    void mnuKnjiziUFinancijskoClick() override;
    // A receipt note's incoming-invoice split is taken anew from its lines before it is closed.
    void mnuZakljuciDokumentClick() override;
    void PrilagodiFormuVrstiDokumenta() override;
    void btnPregledClick() override;
    // The print of the current document with the column groups of the variant.
    void Ispisi(const VarijantaIspisa& v);
    void btZavisniTroskoviClick(bool zaglavlje);
    void btnUnosProdajniRabatClick();
    void btnKaloZitaClick();
    // The item's rate dialog; a line without a currency first takes the invoice's (izGumba: with its
    // rate as it is, else through the line's currency rule).
    void btnTecajClick(bool izGumba);
    // A currency chosen for the item's supplier price takes that currency's rate of the document date.
    void promjenaValuteStavke();
    void btnNovaRobaClick();
    // The facsimile on the current document switched on or off, under an authorised employee.
    void PostaviFaksimil(bool ukljuci);
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;

protected:
    // The caption of one of the form's dialogs (its purchasing caption as the dialog gives it).
    virtual QString NaslovDijaloga(const QString& naslov) const { return naslov; }
    // The goods choice of an item: VAT, last prices and the chain.
    virtual void promjenaRobe();
    void vratiHandlereStavki() override;
    void vratiHandlereZaglavlja() override;

private:
    // The form's sections, built in this order by the constructor.
    void izgradiUpite();
    void izgradiZaglavlje();
    void izgradiStavke();
    void izgradiDruguValutu();
    void izgradiUlazniPDV();
    void izgradiDodatnoStavki();
    // The purchase document model over the form's connection.
    PravilaNabavnogDokumenta dokument() const;
    UvjetiLanca uvjeti() const;
    // A return to the supplier (the class "Nabava"): its items go out of stock at their purchase
    // price and write no selling price.
    bool povratDobavljacu() const;
    // The last-price panel for the current item's goods: the valid list's current row (with the
    // receipt that wrote it), else, without a purchase price there, the last receipt line.
    void PrikaziZadnjuCijenu();
    // The header's dependent-cost totals (percent and per unit) on the costs button.
    void PrikaziTroskoveZaglavlja();
    void prikaziZadnju(const QString& naslov, const ZadnjaCijena& z);
    void upisiStavku(const CijeneStavke& c);
    void drValIzlaz(QLineEdit* e, const char* polje, int decimale);
    // The price-list step of a saved item (its questions, the rows, the price-change record).
    void zapisiCjenik(const QString& id, const QString& roba, const QString& naziv, Currency nova,
                      Currency novaBez);
    bool eventFilter(QObject* o, QEvent* e) override;
    // The header's unit keeps a return fee, and sells with consumption tax (read once per unit).
    SvojstvaJediniceNabave svojstvaJedinice() const;
    mutable QString jedinicaSvojstava_;
    mutable SvojstvaJediniceNabave svojstva_;
    // The weight rule of the current item's goods: their mass when the entity prices received goods
    // by mass (PrimkeInicijalizacijaProdajneCijene), else 0 (read once per goods item).
    long double masaPravila() const;
    mutable QString robaMase_;
    mutable long double masa_ = 0;
    // The input VAT rate of the current item: told from the stored item, shown, typed (with the
    // warning for an unusual rate).
    void ucitajUlazniPDV();
    void prikaziUlazniPDV();
    void edtUlazniPDVPostoExit();
    // The chain of the current item read, changed by the step given and written back, the
    // field handlers held off meanwhile.
    void preracunajStavku(const std::function<void(LanacNabavneCijene&)>& upis);
    // After a receipt of a base or raw-material goods item, the cost of the products made of it.
    void obradiCijeneProizvoda(const QString& roba);
    bool uPromjeni_ = false;
    bool repromaterijal_ = false; // the current item is raw material without a selling price
    // The current item's input VAT rate, which no column holds: the goods' rate from their choice,
    // told from the stored item when it is opened for editing.
    long double ulazniPDVPosto_ = 0;
    ZadnjaCijena zadnja_;  // what the last-price panel shows
    QString zadnjaStavka_; // the item the panel was filled for
};

} // namespace goods::nabava
