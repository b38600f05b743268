#pragma once

// "Cjenik": the accommodation price lists of the current business entity, each of one unit and
// one period, with a price per room and service, on the code-list window with its lines; the
// period and item checks of the price list and the copy of a list into a new one.

#include "masterdata/Sifarnici.h"

class QPushButton;

namespace reception {

const sales::Sifarnik& OpisCjenika();

class TfrmFakturiranjeCjenik : public sales::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmFakturiranjeCjenik(QWidget* owner, const QString& modul, ado::TADOConnection& conn,
                           const QString& radnaOrganizacijaID);

    QPushButton* btnZaglavljaKloniranje;

    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    // "Kopiraj u novi cjenik": a new list the user completes; its prices are copied when it is saved.
    void btnZaglavljaKloniranjeClick();

private:
    ado::TADOConnection& conn_;
    QString ro_;
    QString kopijaIz_;
    bool preracun_ = false;
};

} // namespace reception
