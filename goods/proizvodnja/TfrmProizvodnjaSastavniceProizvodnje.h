#pragma once

#include "framework/TfrmInheritZaglavljaStavkeGrid.h"
#include "goods/proizvodnja/KalkulacijaSastavnice.h"

#include <QHash>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace framework {
class TDBEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::proizvodnja {

// "Sastavnice proizvodnje": the bills of materials of the entity, a product's components and their
// quantities per base quantity from a valid-from date, typed into the items grid. A short
// descendant of the header/items grid base: a component is checked by PravilaSastavnice (not the
// product itself, no circle through the bills below it), the purchase prices and the totals come
// from KalkulacijaSastavnice (a semi-product costed by its own bill), "Kopiraj u novu sastavnicu"
// copies the components into the bill saved next, "Ispiši" opens the costing report on the bill.
class TfrmProizvodnjaSastavniceProizvodnje : public framework::TfrmInheritZaglavljaStavkeGrid {
    Q_OBJECT
public:
    // robaID: opened from the goods register for one product (its bill in the default production
    // unit, made empty and dated today when there is none).
    TfrmProizvodnjaSastavniceProizvodnje(QWidget* owner, const QString& modul, const QString& robaID = {});

    QString RadnaOrganizacijaID;
    QPushButton* btnKopiraj;
    QPushButton* btnIspisi;
    QPushButton* btnFiltriraj;
    // "Poslovna jedinica:": the bills of one production unit of the entity, or of all (the empty
    // first entry); a new bill takes the unit chosen.
    QComboBox* cmbPoslovnaJedinica;
    ado::TADOQuery* qRoba;
    // The goods that may be components (Repromaterijal, Poluproizvod or OsnovnaRoba): F8's pick list.
    ado::TADOQuery* qKomponente;
    // The header's product: its lookup edit over the products (qProizvodID), the search field beside
    // it (a code, bar code or catalogue code by number, a name or "#" catalogue code by a pick list)
    // and its "..." that clears it, the base quantity that follows a found product.
    framework::TKWLookupEdit* leProizvod;
    QLineEdit* edtProizvod;
    QPushButton* btnProizvodBrisi;
    framework::TDBEdit* dbeBaznaKolicina;
    // The costing of the current bill, as the totals show it.
    Kalkulacija kalkulacija;
    // The sum of the components' sales amounts ("Prodajni iznos") of the current bill.
    Currency UkupanProdajniIznos;

    void FormCreate() override;
    void FormShow() override;
    void btnKopirajClick();
    void btnIspisiClick();
    // "&Filtriraj": the list read again, then the product filter "Proizvodi - Filtriranje".
    void btnFiltrirajClick();
    // The unit chosen: the product filter off, the bills of that unit read again.
    void cmbPoslovnaJedinicaChange();
    // The current bill costed again: the items' purchase prices and the totals.
    void Preracunaj();
    // The search field left with a text: the product found or picked, else the message.
    void edtProizvodExit();
    // F8 in the component column of an item being edited: the goods pick list "Roba" on the first
    // name that begins with the text typed; the chosen goods become the component.
    void OdaberiKomponentu();

    void qZaglavljaBeforeInsert(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaAfterCancel(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qStavkeBeforeEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;

private:
    QString kopijaIzvor_;
    QHash<QString, Currency> cijene_; // the current bill's components' purchase prices
    QHash<QString, double> prodajne_; // and their sales prices with VAT
};

} // namespace goods::proizvodnja
