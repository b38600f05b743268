#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "goods/skladiste/PravilaKnjizenjaVrste.h"
#include "masterdata/Polja.h"

#include <memory>

namespace goods::skladiste {

// "Dokumenti - dodatno": the posting rules of the module's document kinds. Every rule row is
// an account chosen from the chart of accounts and its side; the rules are data
// (PravilaKnjizenja); the statements and the save checks are the registry's model
// (RegistarPravilaKnjizenja). A kind's class chooses the page the rules open on.
class TfrmSkladisnoDokumentiDodatno : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmSkladisnoDokumentiDodatno(QWidget* owner, const QString& modul);

    void FormShow() override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainBeforeEdit(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;

    // The name of an account's kind (VrsteKonta.Naziv), from the chart of accounts.
    QString VrstaKonta(const QString& kontoID) const;

private:
    masterdata::Stranice stranice_;
    QStringList stupci_;
    std::unique_ptr<RegistarPravilaKnjizenja> model_;
};

} // namespace goods::skladiste
