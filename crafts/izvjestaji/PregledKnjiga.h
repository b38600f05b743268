#pragma once

// "Pregled knjiga izlaznih i ulaznih računa": per book of outgoing invoices (the EU books left
// out), then per book of incoming invoices, what the entries of the books of receipts and expenses
// dated in the period paid of their invoices (each invoice and amount of a link once), the invoice
// totals, the VAT in what was paid (5 %, 10 and 13 %, 22, 23 and 25 %) and the receipt without it;
// the outgoing section opens with the cash sales' books (paid whole, by document date); each
// section closes with its sums and its VAT. The page is begun before the sections' statements: a
// failed statement of paid invoices is reported and leaves its section without the books' lines, a
// failed one of the cash sales is reported with its text and ends the page.

#include "ledger/izvjestaji/Izvjestaj.h"

#include <array>

namespace crafts::izvjestaji {

class PregledKnjiga : public ledger::izvjestaji::Izvjestaj {
public:
    explicit PregledKnjiga(ado::TADOConnection& conn) : conn_(conn) {}
    QString Naziv() const override { return QStringLiteral("Pregled knjiga izlaznih i ulaznih računa"); }
    bool OpcihTablica() const override { return false; }
    ledger::izvjestaji::Upit Sastavi(const ledger::izvjestaji::Filteri& f) const override;
    void Pocetak(const ledger::izvjestaji::Filteri& f) override;
    void Redak(const ado::TDataSet& r, const ledger::izvjestaji::Filteri& f) override;
    void Kraj(const ledger::izvjestaji::Filteri& f) override;

    // Total, paid, VAT 5 %, 13 %, 25 %.
    using Iznosi = std::array<rtl::Currency, 5>;

private:
    void Linija(const QString& naziv, const Iznosi& a);
    void Zbroj();
    ado::TADOConnection& conn_;
    Iznosi zbroj_{};
};

} // namespace crafts::izvjestaji
