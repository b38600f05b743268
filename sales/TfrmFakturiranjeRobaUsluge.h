#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "sales/CijeneRobe.h"
#include "sales/Polja.h"

class QLabel;
class QPushButton;

namespace sales {

// Register of the goods and services of the whole database: a table of the article's fields
// on its pages, the save rules of PravilaRobe, the fiscal flags that keep each other apart,
// the four prices kept consistent (guarded so that one edit never starts a chain) and, after
// a save, the price carried into the valid sales price list. Opens on active articles.
class TfrmFakturiranjeRobaUsluge : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmFakturiranjeRobaUsluge(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString RadnaOrganizacijaID;
    QLabel* lblFilter;
    QPushButton* btnFiltriraj;
    // The guards of the four price rules: set while no rule runs.
    bool CijenaGuard = true, CijenaSPDVGuard = true, CijenaEuroGuard = true, CijenaSPDVEuroGuard = true;
    PretvorbeValuta Pretvorbe;
    // Answers the price-list questions after a save (the dialog seam by default).
    Pitanje Pitaj;

    void FormShow() override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    bool IzracunajCijenu(const QString& stupac, const QString& valuta);
    void ZastavicaKliknuta(const QString& stupac);
    void PostaviFilter(const QString& izraz);
    void btnFiltrirajClick();

private:
    void postaviGuard(bool v);
    Stranice stranice_;
    bool bioUnos_ = false;
};

} // namespace sales
