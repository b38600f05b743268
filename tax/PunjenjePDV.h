#pragma once

// The fills of the VAT return's amount store from a ledger's VAT books: by invoices (every
// ledger), by collected fees in the general ledger and in the craftsmen's books. Each resets
// the store first and then sets or adds the rounded sums of SumeKnjigaPDV line by line. The
// two layouts differ in the fills by collected fees only: from 2026.01 on exports (line I.9)
// count in full by the booking date. A database error ends the fill with GreskaDohvataPDV,
// whose text ("Greška u dohvatu podataka.", the error and the query text) the caller shows
// once its progress window is closed, before it aborts silently; the store keeps what the
// queries before it gave.

#include "tax/IznosiPDV.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace tax {

// A fill's query the database refused; poruka is the message the user is shown.
class GreskaDohvataPDV : public std::runtime_error {
public:
    explicit GreskaDohvataPDV(const QString& tekst)
        : std::runtime_error(tekst.toStdString()), poruka(tekst) {}
    QString poruka;
};

enum class IzgledPDV { v202301, v202601 };

struct RazdobljePDV {
    QString radnaOrganizacijaID; // braced ID of the business entity
    QDate od, do_;               // both days included
};

// Told the text of each stage of a fill before its query runs (the progress window's line).
using NapredakPunjenja = std::function<void(const QString& tekst)>;

// By invoices: the rows of vouchers booked in the period, in full.
void DohvatiIznoseZa(ado::TADOConnection& conn, const QString& prefiksTablice, const RazdobljePDV& r,
                     IznosiObrascaPDV& iznosi, const NapredakPunjenja& napredak = {});
// The craftsmen's books by collected fees.
void DohvatiIznoseZaObrtnike(ado::TADOConnection& conn, IzgledPDV izgled, const RazdobljePDV& r,
                             IznosiObrascaPDV& iznosi, const NapredakPunjenja& napredak = {});
// The general ledger by collected fees.
void DohvatiIznoseZaFinancijsko_ObracunPremaNaplacenimNaknadama(ado::TADOConnection& conn, IzgledPDV izgled,
                                                                const RazdobljePDV& r,
                                                                IznosiObrascaPDV& iznosi,
                                                                const NapredakPunjenja& napredak = {});

// The book rows of the period (issued and received invoices of the books that enter the
// return, outside the daily turnover where the fill counts it apart: the craftsmen's daily
// turnover books, the general ledger's cash vouchers by collected fees) whose item's account has
// no VAT-return position: a position-keyed fill leaves them out of every field. One line per row
// ("IRA 1-PJ1-1, konto 1200, temeljnica 3"; a row without an invoice number "IRA, konto 7600,
// temeljnica 1"), by book, voucher and row; empty when every row has its position.
QStringList RedoviBezPozicije(ado::TADOConnection& conn, const QString& prefiksTablice, const RazdobljePDV& r,
                              bool poNaplacenimNaknadama = false);
// The message that names such rows (empty for none): the return is not filled from them and
// its file is not written. It names the chart window of the ledger (prefiksTablice) where the
// positions are typed.
QString PorukaRedovaBezPozicije(const QStringList& redovi, const QString& prefiksTablice);

// The warning text of the bank-statement check: statements of the period's year dated before
// the statement numbered one lower in their series; empty when none is.
QString ProvjeriBankovneIzvode(ado::TADOConnection& conn, const QString& prefiksTablice,
                               const QString& radnaOrganizacijaID, int godina);

} // namespace tax
