#pragma once

// "Kartica otvorenih stavki": per partner and account the items of the period not closed by
// links made within the period, with their open debit and credit (the database's one
// definition of an item's open amount), the account's sums and balances and the open total of
// all partners; optionally in a payment currency. The non-profit and the craftsmen's go partner by
// partner with each partner's total and balance, by the open parts the matching keeps.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

// The statement both open-item reports read: one row per item of a partner with its open
// amounts (only the items left open when samoOtvorene), with the entity's data.
Upit UpitOtvorenihStavki(const Filteri& f, bool samoOtvorene = true);
// The partner's text block of a row: names, address with the post office, tax and registry
// numbers (the craftsmen's reports leave them out: brojevi false), contacts (each value escaped,
// lines joined by "<br>").
QString TekstPartnera(const ado::TDataSet& r, bool brojevi = true);
// In a payment currency with "Ispiši iznos u kunama i tečaj": the row under an item with its
// home debit (or credit) and the rate, when the rate is above 0.
void RedTecaja(const ado::TDataSet& r, const Filteri& f);

class OtvoreneStavke : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Kartica otvorenih stavki"); }
    Upit Sastavi(const Filteri& f) const override { return UpitOtvorenihStavki(f, true); }
    void PrviRed(const ado::TDataSet* r) override;
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
    QString Primatelj() const override { return email_; }

private:
    void ZatvoriKonto(const Filteri& f);
    // The non-profit and the craftsmen's open items: partner by partner with their totals and
    // balance.
    void RedakPoPartnerima(const ado::TDataSet& r, const Filteri& f);
    void ZatvoriPartnera(const Filteri& f);
    QString partner_, konto_, email_;
    // The first row's partner block, for the parameter block of one partner.
    QString prviPartner_, prviPartnerObrtnika_;
    bool imaKonto_ = false, imaPartnera_ = false, viseKonta_ = false;
    rtl::Currency d_, p_, od_, op_, ukupnoOd_, ukupnoOp_;
    // The partner's sums: debit, credit, open debit, open credit.
    rtl::Currency pd_, pp_, pod_, pop_;
};

} // namespace ledger::izvjestaji
