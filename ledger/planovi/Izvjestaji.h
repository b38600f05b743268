#pragma once

// The pages of contracts and credits: the contract sheet ("Pregled ugovora", one contract, or
// every contract of the period with a page each) and the recaps of credits by customer and by
// month, detailed or summed ("Rekapitulacija kredita po kupcima", "... po mjesecima").

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::planovi {

using izvjestaji::Filteri;
using izvjestaji::Upit;

// The contract sheet: the account, name and code in the parameter block, the customer, dates,
// total, count, class, registry number and period, then the instalments. With no contract ID
// every contract of the entity dated in the period, each on a page of its own.
class PregledUgovora : public izvjestaji::Izvjestaj {
public:
    explicit PregledUgovora(QString ugovorID = {}) : ugovor_(std::move(ugovorID)) {}
    QString Naziv() const override { return QStringLiteral("Pregled ugovora"); }
    bool ZaglavljeIzvjestaja(const Filteri&) const override { return false; }
    Upit Sastavi(const Filteri& f) const override;
    // The overview of no contract: "Ne postoje ugovori za tražene uvjete." and no page.
    void PrviRed(const ado::TDataSet* r) override;
    void Pocetak(const Filteri&) override { prethodni_.clear(); }
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri&) override;
    QString PorukaNeuspjeleIzrade() const override { return QStringLiteral("Izrada izvješća nije uspjela!"); }
    // The overview prints without the viewer's header, with a blank footer; one contract's
    // sheet keeps the viewer's own.
    void Preglednik(framework::izvjestaj::TfrmIzvjestaj& v) const override;
    // The overview's bar steps once per contract (by name); one contract's sheet once per row.
    int BrojKoraka(const ado::TDataSet& q) const override;
    QString KljucKoraka(const ado::TDataSet& r) const override;

private:
    QString ugovor_, prethodni_;
};

// The recaps of credits: by customer ("Analiza po dužnicima" detailed) or by month ("Analiza po
// kupcima i dužnicima" detailed), of the credits dated in the period, the filters' customer
// (PartnerID) and debtor (MjestoTroskaID).
class RekapitulacijaKredita : public izvjestaji::Izvjestaj {
public:
    RekapitulacijaKredita(bool poMjesecima, bool detaljno) : mjeseci_(poMjesecima), detaljno_(detaljno) {}
    QString Naziv() const override;
    bool ParametriOkvira() const override { return false; }
    bool ZaglavljeIzvjestaja(const Filteri&) const override;
    Upit Sastavi(const Filteri& f) const override;
    // No credit: "Ne postoje krediti za tražene uvjete." and no page.
    void PrviRed(const ado::TDataSet* r) override;
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri&) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
    QString PorukaNeuspjeleIzrade() const override { return QStringLiteral("Izrada izvješća nije uspjela!"); }
    // The recap by customers prints without the viewer's header, with a blank footer; the
    // recap by months keeps the viewer's own.
    void Preglednik(framework::izvjestaj::TfrmIzvjestaj& v) const override;
    // The detailed recaps' bar steps once per credit (by customer) or once per month; the sums
    // once per row.
    int BrojKoraka(const ado::TDataSet& q) const override;
    QString KljucKoraka(const ado::TDataSet& r) const override;

private:
    void ZatvoriOdjeljak();
    bool mjeseci_, detaljno_;
    QString odjeljak_, kredit_;
    bool prvi_ = true;
    rtl::Currency zbroj_, ukupno_;
};

} // namespace ledger::planovi
