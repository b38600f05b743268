#pragma once

// The accounts of one position of GFI-POD 2017 ("Financijsko knjigovodstvo - Obrazac GFI-POD -
// Konta (v.2017.01) - AOP: 012"): the accounts assigned to it with their method, "&Ukloni" to
// take one off, and a free account of the page with its method to "&Dodaj". Every change is
// written at once; the statement's amounts are not recomputed here. The other statements'
// mapping dialogs are this one over their own caption, column and ledger.

#include "framework/TfrmInheritForm.h"
#include "ledger/gfipod/Mapiranje.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace ledger::gfipod {

class TfrmFinancijskoIspisObrazacGFIPODKonta_v201701 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoIspisObrazacGFIPODKonta_v201701(QWidget* owner, const QString& aopOznaka,
                                                   const QString& godinaObrasca);

    QString AopOznaka;
    QTableWidget* grdKonta;
    QPushButton *btnUkloni, *btnDodaj;
    QComboBox *leKonto, *leNazivKonta; // the free account by its number or by its name
    QPushButton* lbKonto;              // "...": the list of the free accounts
    QCheckBox *cbDugovni, *cbPotrazni, *cbSaldo;

    void FormShow() override;
    void btnDodajClick();
    void btnUkloniClick();

protected:
    // The dialog of another statement: its caption (" - AOP: " and the code are added), its
    // mapping and the ledger whose posting period stands in for a year that is no number.
    TfrmFinancijskoIspisObrazacGFIPODKonta_v201701(QWidget* owner, const QString& aopOznaka,
                                                   const QString& godinaObrasca, const QString& naslov,
                                                   const MapiranjeAop& mapiranje,
                                                   const Knjiga& knjiga = Financijsko());

private:
    void izgradi(const QString& naslov);
    void osvjezi();
    MapiranjeAop mapiranje_;
    QString godina_;
    const Knjiga& knjiga_;
    std::vector<KontoMapiranja> dodijeljena_, slobodna_;
};

} // namespace ledger::gfipod
