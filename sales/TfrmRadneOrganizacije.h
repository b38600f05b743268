#pragma once

#include "framework/TfrmInheritAzuriranje.h"

#include <QHash>

namespace sales {

// Register of the business entities whose books the installation keeps: a list of the
// entity's fields by page, its lookups, and the save and delete rules of
// PravilaPoslovnogSubjekta. Opened from the ribbon and from the entity chooser.
class TfrmRadneOrganizacije : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    explicit TfrmRadneOrganizacije(QWidget* owner = nullptr);

    QWidget* tsKontaktOsobe;
    QWidget* tsFiskalizacija;
    QWidget* tsIBANRacuni;
    QWidget* tsPravnostIPDV;
    ado::TADOQuery* qRacuni;
    ado::TDataSource* dsRacuni;
    framework::TDBNavigator* dbnRacuni;
    ado::TADOQuery* qPeriodi;
    ado::TDataSource* dsPeriodi;
    framework::TDBNavigator* dbnPeriodi;

    // ID of the entity the user works in (positioned on show, never deleted).
    QString TrenutnaRadnaOrganizacijaID;

    void FormShow() override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void edtPorezniBrojExit();
    void qRacuniBeforePost(ado::TDataSet& dataSet);
    void qPeriodiBeforeEdit(ado::TDataSet& dataSet);
    void qPeriodiBeforePost(ado::TDataSet& dataSet);
    void btnIzjavaClick();

private:
    QWidget* stranica(const QString& naziv);
    QHash<QString, QWidget*> stranice_;
};

} // namespace sales
