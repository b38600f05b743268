#pragma once

#include "goods/proizvodnja/CijeneStavkePredatnice.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"

namespace goods::proizvodnja {

// "Predatnice": the delivery notes by which a production unit hands its products and semi-products
// over into stock (class "Primke proizvodnje"), valued at selling prices with VAT. The stock form
// with the production profile (the production units, the user's production period and settings);
// the items offer products and semi-products only, priced from the partner's contract list, the
// unit's valid sales list or the goods' own price, and follow CijeneStavkePredatnice whatever field
// is typed. Ctrl+G issues the raw material of a saved note from the bills of materials
// (IzdatniceIzSastavnica). Posting goes through the receipts' run "KnjiziPrimkeUFinancijsko"; the print is
// the production document print with the input columns.
class TfrmProizvodnjaPredatnice : public goods::skladiste::TfrmSkladisnoKnjizenje {
    Q_OBJECT
public:
    TfrmProizvodnjaPredatnice(QWidget* owner, const QString& modul, const QString& vrijednostFiltera = {});

    void Preracunaj(Promjena p) override;
    void mnuKnjiziUFinancijskoClick() override;
    void btnPregledClick() override;
    void PrilagodiFormuVrstiDokumenta() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    // "Generiraj izdatnice temeljem sastavnica" (Ctrl+G): the issue note of the saved delivery
    // note's raw material, when every product on it has a bill of materials.
    void mnuGenerirajIzdatnicuTemeljemSastavnicaClick();

    QAction* mnuGenerirajIzdatnicuTemeljemSastavnica;

protected:
    void vratiHandlereStavki() override;
    // An item entered or edited: the goods list's stock figures read again for the current header.
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeAfterEdit(ado::TDataSet& d) override;

private:
    void osvjeziStanjaRobe();
    // The goods chosen on an item: its VAT, quantity 1, the price and discount of the goods list.
    void promjenaRobe();
    StavkaPredatnice zadnja_; // the line as the last rule left it
    QString zadnjaStavka_;
};

} // namespace goods::proizvodnja
