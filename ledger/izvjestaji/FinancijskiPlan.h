#pragma once

// "Financijski plan": for every account planned (non-zero) in the chosen budget of the entity
// and with items in the period, the period's debit and credit, the balance split into its
// debit or credit side, the planned amount and the balance as a percentage of the plan.
// "Simulacija dobiti/gubitka": revenues, expenses and their difference from the turnover of
// classes 7 and 4, marked "dobitak" or "gubitak".

#include "ledger/Knjige.h"
#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class FinancijskiPlan : public Izvjestaj {
public:
    // knjiga: the ledger whose plans, items and chart are read (the non-profit ledger's own
    // NeprofitnoPlanZaglavlja/Stavke, NeprofitnoStavke and NeprofitnoKontniPlan).
    explicit FinancijskiPlan(QString proracunID, const Knjiga& knjiga = Financijsko())
        : proracun_(std::move(proracunID)), knjiga_(knjiga) {}
    QString Naziv() const override { return QStringLiteral("Financijski plan"); }
    QString Modul() const override { return QString::fromLatin1(knjiga_.modul); }
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    QString proracun_;
    const Knjiga& knjiga_;
    int rbr_ = 0;
    rtl::Currency zbroj_[4];
};

// The budgets of the entity as the lookup lists them: ID and Naziv ("Godina: Proracun"),
// ordered by year and number.
QString UpitProracuna(const Knjiga& knjiga = Financijsko());

class SimulacijaDobitiGubitka : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Simulacija dobiti/gubitka"); }
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri&) override {}
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri&) override {}
};

} // namespace ledger::izvjestaji
