#pragma once

// "Izvod otvorenih stavki": per partner a statement for confirmation: the company's and the
// partner's data, an optional marking (reminder, warning), the open items of the period with
// sums per account and partner, the balance with the side it favours, and the reply part.

#include "ledger/izvjestaji/Izvjestaj.h"

#include <QStringList>

namespace ledger::izvjestaji {

class IzvodOtvorenihStavki : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Izvod otvorenih stavki"); }
    Upit Sastavi(const Filteri& f) const override;
    void PrviRed(const ado::TDataSet* r) override;
    void Parametri(const Filteri& f) const override;
    bool ZaglavljeIzvjestaja(const Filteri& f) const override;
    // The non-profit ledger's statement writes its whole parameter block: the partner's rows
    // stand before the accounts'.
    bool ParametriOkvira() const override { return !neprofitni_; }
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
    QString Primatelj() const override { return email_; }

private:
    struct Zbroj {
        rtl::Currency d, p, od, op;
    };
    // neprofitno: the total row alone, over 4 text columns (the non-profit ledger's statement).
    void Zbrojevi(const Zbroj& z, bool neprofitno = false);
    void GlavaNeprofitnog();
    void RedakNeprofitnog(const ado::TDataSet& r, const Filteri& f);
    void ZatvoriPartnera(const Filteri& f);
    QString partner_, konto_, email_;
    // The first row's partner: name, address, tax numbers and contacts, for the parameter block.
    QStringList prviPartner_, prviObrtnika_, prviNeprofitnog_;
    bool imaPartnera_ = false, imaKonto_ = false, viseKonta_ = false;
    mutable bool neprofitni_ = false; // the run's ledger, known from its heading on
    int napisanih_ = 0;
    Zbroj konta_, partnera_;
};

} // namespace ledger::izvjestaji
