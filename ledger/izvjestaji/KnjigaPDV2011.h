#pragma once

// The non-profit ledger's VAT books in the layout of 2011: the book of issued invoices ("Knjiga
// izlaznih računa": total, not subject to tax, exempt export / domestic / other, 0 % supply, base
// and VAT of 10, 5, 23 and 25 %) and the book of received invoices ("Knjiga ulaznih računa":
// non-taxable, the bases of 0, 10, 5, 23 and 25 %, the total, the whole input VAT, and per rate
// the deductible and the non-deductible input VAT). The rows of one book of the period in the
// order of their vouchers (kind, number, item), numbered, with the partner; "DONOS" carries the
// book's sums from the start of the user's posting period to the day before the from-date; with
// "Za prijenos" every page of so many rows closes with the running sums; the book ends with the
// period's sums ("U periodu:") and the totals ("Ukupno:").

#include "ledger/izvjestaji/Izvjestaj.h"

#include <QList>
#include <QPair>
#include <vector>

namespace ledger::izvjestaji {

class KnjigaPDV2011 : public Izvjestaj {
public:
    struct Postavke {
        QString knjigaID, nazivKnjige;
        QDate knjizenjeOd;         // the start of the user's posting period
        bool zaPrijenos = true;    // "Ispis iznosa ZA PRIJENOS na kraju svake stranice"
        int redovaPoStranici = 30; // rows per A4 page
    };
    // ulazna: the book of received invoices, else of issued ones.
    KnjigaPDV2011(ado::TADOConnection& conn, bool ulazna, Postavke postavke);

    QString Naziv() const override { return postavke_.nazivKnjige; }
    QString Modul() const override { return QStringLiteral("Neprofitno knjigovodstvo"); }
    bool OpcihTablica() const override { return false; }
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

    // A book's amount columns: the expression over its row "i" and the heading.
    using Stupci = QList<QPair<QString, QString>>;

private:
    void Zbroj(const QString& oznaka, const std::vector<rtl::Currency>& iznosi, const QString& klasa);
    ado::TADOConnection& conn_;
    bool ulazna_;
    Postavke postavke_;
    const Stupci& stupci_;
    int rb_ = 0, naStranici_ = 0;
    std::vector<rtl::Currency> donos_, ukupno_, period_;
};

} // namespace ledger::izvjestaji
