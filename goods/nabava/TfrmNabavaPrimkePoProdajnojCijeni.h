#pragma once

#include "goods/nabava/ObracunPrimkePoProdajnojCijeni.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"

class QAction;
class QMenu;

namespace goods::nabava {

// "Primke po prodajnoj cijeni" (and "Primke za vlastite proizvode"): goods taken into a retail unit
// at the price the unit sells them, on the stock form with the purchasing profile kept to that
// class. The item takes the quantity and the selling price (with or without VAT, as the unit keeps
// its prices); ObracunPrimkePoProdajnojCijeni derives the rest. A saved item writes its prices into
// the unit's sales price list (CjenikIzPrimkePoProdajnojCijeni, with the price-change record),
// sets the goods' initial supplier and may ask for its attributes; "Pregled" prints the receipt
// (IspisiPrimkuPoProdajnojCijeni).
class TfrmNabavaPrimkePoProdajnojCijeni : public goods::skladiste::TfrmSkladisnoKnjizenje {
    Q_OBJECT
public:
    TfrmNabavaPrimkePoProdajnojCijeni(QWidget* owner, const QString& modul,
                                      const QString& vrijednostFiltera = {});

    framework::TDBEdit* dbeUlaznaCijena;
    framework::TDBEdit* dbeProdajnaCijenaBezPDVa;
    framework::TDBEdit* dbeProdajniIznosBezPDVa;
    framework::TDBEdit* dbeProdajnaCijenaSPDVom;
    framework::TDBEdit* dbeProdajniIznosSPDVom;
    framework::TDBEdit* dbePovratnaNaknadaCijena;
    framework::TDBEdit* dbePovratnaNaknadaIznos;
    framework::TDBEdit* dbePorezNaPotrosnjuPosto;
    QLabel* lblProdajniPDV;
    QLabel* lblProdajniPNP;
    QWidget* pnlProdajneCijene;
    QPushButton* btnStavkeMenuUnosi;
    QMenu* pmStavkeUnosi;
    QAction* mnuUnosAtributaRobe;
    QAction* mnuUnosSerijskihBrojeva;
    QAction* mnuUnosPozicija;
    QAction* mnuGenerirajIzdatniceTemeljemSastavnica;
    // "Pregled pozicija": where the item's goods was put on the entity's input documents.
    QPushButton* btnPregledPozicija;

    // The three item flags: the item just saved was new, got another goods item, another quantity.
    bool qStavkeLastStateInsert = false;
    bool qStavkeRobaIDPromijenjen = false;
    bool qStavkeKolicinaPromijenjena = false;

    void FormShow() override;
    void cmbFilterChange() override;
    void PrilagodiFormuVrstiDokumenta() override;
    // The initial supplier is offered in this form's own after-save step, by its header's flag.
    bool NudiInicijalnogDobavljaca() const override { return false; }
    // The lines page has its own "Dodatno".
    bool ImaVlastiteDijalogeStavki() const override { return true; }
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeAfterEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    void qStavkeAfterScroll(ado::TDataSet& d) override;
    void btnPregledClick() override;
    void btnKnjiziClick() override;

    // The price rule of the field the user changed.
    enum class Polje {
        UlaznaCijena,
        KolicinaIliRabat,
        RabatCijena,
        RabatIznos,
        CijenaBezPDVa,
        CijenaSPDVom,
        IznosBezPDVa,
        IznosSPDVom,
        StopaPNP
    };
    // The stock form's recalculation by kind of change stays reachable beside this one.
    using goods::skladiste::TfrmSkladisnoKnjizenje::Preracunaj;
    void Preracunaj(Polje p);
    // The receiving unit's way of keeping prices (read when an item is inserted or edited).
    NacinCijenaJedinice Nacin;
    // "Unos atributa robe" for the current item (after a save, the flags decide whether the old
    // attribute rows go first).
    void OtvoriAtributeRobe();
    void mnuUnosAtributaRobeClick();
    void mnuGenerirajIzdatniceTemeljemSastavnicaClick();
    // The open sales price-list windows read their items again.
    void OsvjeziOtvoreneCjenike();

protected:
    void vratiHandlereStavki() override;

private:
    void promjenaRobe();
    void postaviNacin();
    void prikaziPoreze();
    StavkaPoProdajnojCijeni izSloga() const;
    void uSlog(const StavkaPoProdajnojCijeni& s);
    void otvoriDijalogStavke(const QString& dijalog);
};

} // namespace goods::nabava
