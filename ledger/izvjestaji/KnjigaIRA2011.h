#pragma once

// The non-profit ledger's book of issued invoices in the layout of 2011 ("Knjiga izlaznih
// računa"): the rows of one VAT book of the period in the order of their vouchers (kind, number,
// item), numbered, with the buyer and the fourteen amount columns (total, not subject to tax,
// exempt export / domestic / other, 0 % supply, base and VAT of 10, 5, 23 and 25 %). "DONOS"
// carries the book's sums from the start of the user's posting period to the day before the
// from-date; with "Za prijenos" every page of so many rows closes with the running sums; the
// book ends with the period's sums ("U periodu:") and the totals ("Ukupno:").

#include "ledger/izvjestaji/Izvjestaj.h"

#include <array>

namespace ledger::izvjestaji {

class KnjigaIRA2011 : public Izvjestaj {
public:
    struct Postavke {
        QString knjigaID, nazivKnjige;
        QDate knjizenjeOd;         // the start of the user's posting period
        bool zaPrijenos = true;    // "Ispis iznosa ZA PRIJENOS na kraju svake stranice"
        int redovaPoStranici = 30; // rows per A4 page
    };
    KnjigaIRA2011(ado::TADOConnection& conn, Postavke postavke);

    QString Naziv() const override { return postavke_.nazivKnjige; }
    QString Modul() const override { return QStringLiteral("Neprofitno knjigovodstvo"); }
    bool OpcihTablica() const override { return false; }
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

    using Iznosi = std::array<rtl::Currency, 14>;

private:
    void Zbroj(const QString& oznaka, const Iznosi& iznosi, const QString& stil);
    ado::TADOConnection& conn_;
    Postavke postavke_;
    int rb_ = 0, naStranici_ = 0;
    Iznosi donos_{}, ukupno_{}, period_{};
};

} // namespace ledger::izvjestaji
