#pragma once

// The sums of a ledger's VAT book that the VAT return fills take, as one set-based query per
// call: the book rows of the period (or the rows paid in the period, each scaled by its paid
// share), grouped by the VAT-return position of their item's account. For every position the
// query gives, rounded to cents in the database, the three amounts (booked base, base worked
// back from the VAT, VAT) of each column set below, and the section I columns of the issued-
// invoice book both exact and rounded. All arithmetic is numeric: nothing passes a double.

#include "tax/IznosiPDV.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace tax {

// The column sets of the nine rate columns (goods 5, 10, 13, 22, 23, 25 and services 5, 10,
// 25 per cent): G by rate group, goods and services together; R goods of a group; U services
// of a group; "R" all goods; "U" all services; "S" all nine.
enum class Skup { G5, G13, G25, R5, R13, R25, U5, U13, U25, R, S, U };

// The eleven section I columns of the issued-invoice book, in the order of lines I.1 to I.11.
const QStringList& StupciOdjeljkaI();

enum class KnjigaPDV { IRA, URA };

// How the rows count: in full by the booking date of their voucher, or by the part paid in
// the period (the general ledger's links marked Iks, or the craftsmen's links to items of
// their receipts-and-expenses book).
enum class NacinObracuna { PoKnjizenju, NaplacenoFinancijsko, NaplacenoObrtnici };

// Which rows: those whose account has one of the positions (grouped by position), or every
// row of the daily-turnover vouchers ("BLA" posting documents, general ledger) or books ("BLA"
// book kind, craftsmen), grouped under the key "BLA".
enum class OdabirRedova { Pozicije, DnevniPrometDokumenti, DnevniPrometKnjige };

struct UpitSuma {
    QString prefiks; // "Financijsko", "Neprofitno", "Obrtnici"
    KnjigaPDV knjiga = KnjigaPDV::IRA;
    NacinObracuna nacin = NacinObracuna::PoKnjizenju;
    OdabirRedova odabir = OdabirRedova::Pozicije;
    QStringList pozicije; // '101' ... for OdabirRedova::Pozicije
    QString radnaOrganizacijaID;
    QDate od, do_;                                // both days included
    QString nazivUpita = QStringLiteral("qTemp"); // the query's name (qTempKDP for the daily turnover)
    // The chart's column of the positions; the layouts before 2014 have their own and no 13 %.
    QString stupacPozicije = QStringLiteral("PDVPozicija_v201401");
    bool bezStope13 = false;
    // The daily-turnover books by the invoice's own date (DatumDokumenta) instead of the voucher's.
    bool poDatumuDokumenta = false;
};

struct SumePozicije {
    QMap<Skup, IznosRetka> skupovi;
    QMap<QString, rtl::Currency> tocno;      // section I column: exact sum (booked rows only)
    QMap<QString, rtl::Currency> zaokruzeno; // section I column: rounded to cents
    // NePodlijezeOporezivanju (of the layouts before 2014) is in both maps too.
    IznosRetka skup(Skup s) const { return skupovi.value(s); }
};

// The query text of a call (parameters :RO, :Od, :DoIskljucivo).
QString TekstUpitaSuma(const UpitSuma& upit);
// Runs it: position (or "BLA") -> sums. A database error reaches the caller as
// ado::EDatabaseError; the text of the failed query is TekstUpitaSuma(upit).
QMap<QString, SumePozicije> DohvatiSume(ado::TADOConnection& conn, const UpitSuma& upit);

} // namespace tax
