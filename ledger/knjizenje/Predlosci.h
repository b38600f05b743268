#pragma once

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace ledger::knjizenje {

// A voucher template: the further items of a voucher as factors of its first item's amount
// (of its debit for the side "Dugovna", of its credit otherwise).
struct LinijaPredloska {
    QString KontoID;
    QString Dugovni, Potrazni; // factors as the table holds them (decimal text)
    // The side of the line's own template: the lines of several fitting templates come as one
    // list, each taken of the first item's debit ("Dugovna") or credit.
    bool Dugovna = true;
};
struct Predlozak {
    QString ID;
    QDate Datum;
    bool Dugovna = true;
    QList<LinijaPredloska> Linije;
};

// The template of a first item: the document kind's templates for its account and partner,
// else those for the account without partner. nullopt when there is none.
std::optional<Predlozak> NadjiPredlozak(ado::TADOConnection& conn, const QString& dokumentID,
                                        const QString& kontoID, const QString& partnerID);

// Whether a template dated so is out of date for a voucher of that date (the standard VAT
// rate changed on 1 March 2012): deleted and replaced when the voucher is dated on or after
// that day and the template before it or undated; ignored when the voucher is earlier and the
// template not.
enum class StanjePredloska { Vrijedi, Zamijeni, Zanemari };
StanjePredloska StanjeZaDatum(const std::optional<QDate>& datumPredloska, const QDate& datumTemeljnice);

// One line's amount for the first item's amount: factor × amount, to the cent, halves to even.
rtl::Currency IznosLinije(const QString& faktor, rtl::Currency prvi);

// Stores the voucher as a template: the header with the kind, the first item's account (and
// partner when asked), the side and scale of the first item; one line per further item with its
// account and amounts divided by the scale. One transaction. The template's key.
QString ZapamtiPredlozak(ado::TADOConnection& conn, const QString& zaglavljeID, bool sPartnerom);
void ObrisiPredlozak(ado::TADOConnection& conn, const QString& predlozakID);

} // namespace ledger::knjizenje
