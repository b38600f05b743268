#pragma once

#include "framework/TfrmInheritAzuriranje.h"

namespace framework {
class TKWLookupEdit;
}

namespace ledger::pdv {

// The registry of the VAT books of one kind ("IRA" output, "URA" input), shared by the
// general and the non-profit ledger and by all business entities: the name, the two
// carry-over books of the same kind and the book's flags. A new book is of the registry's
// kind without the user choosing it.
class TfrmFinancijskoKnjige : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmFinancijskoKnjige(QWidget* owner, const QString& modul, const QString& vrsta);

    void FormCreate() override;
    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterDelete(ado::TDataSet& dataSet) override;
    // A book that holds invoices of any ledger stays: its rows would drop out of the books
    // and the returns.
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;

    const QString& Vrsta() const { return vrsta_; }
    framework::TKWLookupEdit* edtDonosID = nullptr;
    framework::TKWLookupEdit* edtDonosPremaNaplacenojNaknadiID = nullptr;
    // Input registry: the EU output books an input book may be linked to.
    ado::TADOQuery* qEUKnjigeIRA = nullptr;

private:
    void osvjeziPopise();
    QString vrsta_;
};

// The two registries by the ribbon's names.
class TfrmFinancijskoKnjigeIRA : public TfrmFinancijskoKnjige {
public:
    TfrmFinancijskoKnjigeIRA(QWidget* owner, const QString& modul)
        : TfrmFinancijskoKnjige(owner, modul, "IRA") {}
};
class TfrmFinancijskoKnjigeURA : public TfrmFinancijskoKnjige {
public:
    TfrmFinancijskoKnjigeURA(QWidget* owner, const QString& modul)
        : TfrmFinancijskoKnjige(owner, modul, "URA") {}
};

} // namespace ledger::pdv
