#pragma once

// "Kartica poslovnih partnera": partner by partner the items of the period with the document
// and due dates of the VAT books, running totals and balance, subtotals per account and per
// partner and a grand total; in the home currency or converted into a payment currency. The
// non-profit ledger's card has its own columns and sections and no grand total; the craftsmen's
// has its own columns, keeps a partner's running totals through all his accounts and has no
// grand total either.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class KarticaPartnera : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Kartica poslovnih partnera"); }
    QString NaslovStranice() const override { return QStringLiteral("Kartica poslovnih partera"); }
    Upit Sastavi(const Filteri& f) const override;
    void PrviRed(const ado::TDataSet* r) override;
    bool ZaglavljeIzvjestaja(const Filteri& f) const override;
    // The non-profit and the craftsmen's cards write their whole parameter block: the partner's
    // row stands between the dates (and the fund) and the accounts'.
    bool ParametriOkvira() const override { return !neprofitna_ && !obrtnicka_; }
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
    QString Primatelj() const override { return email_; }

private:
    void Medjuzbroj(const Filteri& f);
    void Zaglavlje(const Filteri& f);
    QString partner_, konto_, email_;
    QString prviPartner_;         // the first row's partner block, for the parameter block
    QString prviPartnerObrtnika_; // the same without the tax and registry numbers
    bool imaPartnera_ = false, imaKonto_ = false;
    mutable bool neprofitna_ = false; // the run's ledger, known from its heading on
    mutable bool obrtnicka_ = false;
    rtl::Currency d_, p_, ukupnoD_, ukupnoP_;
};

} // namespace ledger::izvjestaji
