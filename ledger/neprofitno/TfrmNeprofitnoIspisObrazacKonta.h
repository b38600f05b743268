#pragma once

// The mapping dialog of a statement's position ("Neprofitno knjigovodstvo - Obrazac PR-RAS-NPF -
// Konta - AOP: 006"): the accounts mapped to it with their method, the free accounts with the
// entity's sums of the statement's period, "&Dodaj" with the method boxes, "&Ukloni" after the
// question. Each change is written to the chart at once.

#include "framework/TfrmInheritForm.h"
#include "ledger/neprofitno/MapiranjeObrasca.h"

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace ledger::neprofitno {

class TfrmNeprofitnoIspisObrazacKonta : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // od, doDatuma: the period of the free accounts' sums (the statement's year or period).
    TfrmNeprofitnoIspisObrazacKonta(QWidget* owner, const OpisObrasca& opis, const QString& aop,
                                    const QDate& od, const QDate& doDatuma);

    QString AOP;
    QTableWidget* grdKonta;
    QComboBox *leKonto, *leNazivKonta;
    QPushButton* lbKonto;
    QCheckBox *cbDugovni, *cbPotrazni, *cbSaldo;
    QPushButton *btnDodaj, *btnUkloni;

    void FormShow() override;
    void btnDodajClick();
    void btnUkloniClick();
    // The grid's keys: true for those it swallows (Ctrl+Delete).
    bool DBGrid1KeyDown(const QKeyEvent& e);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void osvjezi();
    MapiranjeObrasca mapiranje_;
    QDate od_, do_;
    std::vector<KontoMapiranja> dodijeljena_, slobodna_;
};

} // namespace ledger::neprofitno
