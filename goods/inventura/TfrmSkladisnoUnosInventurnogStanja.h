#pragma once

#include "goods/inventura/PoljaRobe.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"

class QLabel;
class QPushButton;

namespace goods::inventura {

// "Unos inventurnog stanja": the stock-taking documents (kind "Inventura") on the stock document form
// with less of it: no kind to choose, no partner, incoming-document or delivery data, no typed price.
// A header is numbered within its date; a line takes its counted quantity, its prices come from the
// receipt behind the item's current row of the unit's valid price list and its values are the count
// at those prices. The goods are chosen by seven fields, with the item's picture and stock.
class TfrmSkladisnoUnosInventurnogStanja : public goods::skladiste::TfrmSkladisnoKnjizenje {
    Q_OBJECT
public:
    TfrmSkladisnoUnosInventurnogStanja(QWidget* owner, const QString& modul);

    void FormShow() override;
    // Moves the header list to the document; false when the form does not list it.
    bool PrikaziDokument(const QString& zaglavljeID);
    // "Ažuriraj nabavne cijene" of the current document (AzurirajNabavneCijene); false when
    // nothing was done (the header in edit, no lines).
    bool mnuAzurirajNabavneCijeneClick();
    // The prices of the line's goods item from its last receipt (qZadnjeCijene).
    void qStavkeRobaIDChange();
    // The line's values: the counted quantity at its prices.
    void IzracunajVrijednosti();

    QAction* mnuAzurirajNabavneCijene;
    PoljaRobe poljaRobe;
    QLabel* imgRobaSlika;
    // "..." beside the name: the goods list; the choice shows the item, empties the quick search and
    // hands the focus to "Pregled stanja".
    QPushButton* lbRoba;
    void lbRobaClick();
    QLabel* lblPoslovnaJedinica;

    void PrilagodiFormuVrstiDokumenta() override;
    // A count has no incoming document: its date is the count's, whatever year it is entered in.
    bool ImaPrateciDokument() const override { return false; }
    // Nor serial numbers or storage positions: the stock form's "Dodatno" is not added.
    bool ImaVlastiteDijalogeStavki() const override { return true; }
    // The user's setting names one of the seven goods fields, the quantity or (empty) the quick
    // search; any other value leaves the focus where it is (nullptr).
    QWidget* FokusirajKontroluStavke(const QString& akcija) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qStavkeAfterScroll(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;

protected:
    void vratiHandlereStavki() override;
    void vratiHandlereZaglavlja() override;

    // The caption "Roba/usluga:" of the quick search field (a click explains the search).
    QLabel* Label57 = nullptr;
    // The goods-search instructions in a message.
    void Label57Click();

protected:
    // F8 in the quick search field opens the code field's list; a click on its caption explains the search.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void prikaziRobu();
};

} // namespace goods::inventura
