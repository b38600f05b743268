#pragma once

// "Cjenik": the accommodation price lists of the current business entity, each of one unit and
// one period, with a price per room and service, on the code-list window with its lines; the
// period and item checks of the price list and the copy of a list into a new one.

#include "masterdata/Sifarnici.h"

#include <vector>

class QLineEdit;
class QPushButton;

namespace framework {
class TKWLookupEdit;
}
namespace reception {
class OdabirOznakeINaziva;
}

namespace reception {

const masterdata::Sifarnik& OpisCjenika();

class TfrmFakturiranjeCjenik : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmFakturiranjeCjenik(QWidget* owner, const QString& modul, ado::TADOConnection& conn,
                           const QString& radnaOrganizacijaID);

    QPushButton* btnZaglavljaKloniranje;
    ado::TADOQuery* qPoslovneJedinice; // the entity's units behind the headers grid's unit columns
    // The rooms, services and currencies the items grid names.
    ado::TADOQuery* qPoslovniPartneri;
    ado::TADOQuery* qRobaStavki;
    ado::TADOQuery* qValute;
    // The item's service by its code, bar code, catalogue code, classifier or one of its names, and "..."
    // over the names.
    ado::TADOQuery* qRoba;
    std::vector<framework::TKWLookupEdit*> robaEditi;
    QPushButton* lbRoba = nullptr;
    // "Pregled stanja": the stock of the item's service per business unit and in total, in the year
    // the list begins.
    QPushButton* btnPregledStanja = nullptr;
    void btnPregledStanjaClick();
    // Read only beside the item: "Jedinica mjere:", "Stara cijena:", "Stara cijena s PDV-om:".
    QLineEdit* edtJedinicaMjere = nullptr;
    QLineEdit* edtStaraCijena = nullptr;
    QLineEdit* edtStaraCijenaSPDV = nullptr;
    // Shows the current item's unit of measure and its service's price in the unit's previous list.
    void PrikaziStaruCijenu();

    // The items page's classifier filter: "Klasifikator:" (code and name over qKlasifikatoriFilter),
    // "Filtriraj" and "Prikaži sve".
    ado::TADOQuery* qKlasifikatoriFilter;
    OdabirOznakeINaziva* klasifikatorFilter;
    QPushButton* btnFiltriraj;
    QPushButton* btnPrikaziSve;

    void FormShow() override;
    // With a classifier code entered, only the items whose service has the chosen classifier;
    // with none nothing changes.
    void btnFiltrirajClick();
    // Every item again, both classifier edits emptied.
    void btnPrikaziSveClick();

    // A copy's new list and its prices are saved in one transaction, begun here once the list
    // passes its checks and ended when its prices are copied (or its saving fails).
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action) override;
    // A new list given up drops the copy it was made for.
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    // "Kopiraj u novi cjenik": a new list the user completes; its prices are copied when it is saved.
    void btnZaglavljaKloniranjeClick();

private:
    ado::TADOConnection& conn_;
    QString ro_;
    QString kopijaIz_;
    bool transakcijaKopije_ = false; // the copy's transaction is this form's, open
    bool preracun_ = false;
    bool filtrirano_ = false;
    QString klasifikator_; // the classifier the filter keeps (empty: none, so no item)
};

} // namespace reception
