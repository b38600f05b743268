#pragma once

// "Stanje po profitnom centru / mjestu troška": per cost centre and account tracked by cost
// centre the period's debit and credit, the balances on either side and the signed balance,
// a subtotal per cost centre of two or more accounts and a grand total.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

// The accounts tracked by cost centre, as a condition on the account kind v.
QString UvjetKontaMjestaTroska();
// The same for the ledger of the filters.
QString UvjetKontaMjestaTroska(const Filteri& f);
// The cost-centre rows of the parameter block: a range, or one cost centre.
void ParametriMjestaTroska(const Filteri& f);
// The non-profit ledger's cost-centre reports print a centre by its name alone.
bool BezOznake(const Filteri& f);
int StupciOpisa(const Filteri& f);

class StanjePoMjestuTroska : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Stanje po profitnom centru / mjestu troška"); }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override { ParametriMjestaTroska(f); }
    // The non-profit ledger's balances name the entity first.
    void ParametriPrije(ado::TADOConnection& conn, const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    void ZatvoriGrupu(const Filteri& f);
    QString mjesto_;
    bool imaGrupu_ = false, bijela_ = true;
    int redova_ = 0;
    rtl::Currency g_[5], u_[5];
};

} // namespace ledger::izvjestaji
