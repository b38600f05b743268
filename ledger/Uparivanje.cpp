/*
 * Turns the matching and unmatching of ledger items into calls of database functions whose names
 * come from the Knjiga passed in, so the same code serves whichever ledger the caller names. Keys
 * and amounts travel as text parameters that the SQL casts to uuid and numeric. Nothing is kept
 * between calls.
 */
#include "ledger/Uparivanje.h"

#include "framework/Upit.h"

#include <QUuid>

namespace ledger {

void ZatvoriStavku(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& stavka1ID,
                   const QString& stavka2ID, rtl::Currency iznosDug, rtl::Currency iznosPot) {
    framework::Skalar(
        conn,
        "SELECT " + QString::fromLatin1(knjiga.zatvori) +
            "(CAST(:S1 AS uuid), CAST(:S2 AS uuid), CAST(:D AS numeric), CAST(:P AS numeric))",
        {{"S1", stavka1ID}, {"S2", stavka2ID}, {"D", iznosDug.toSqlString()}, {"P", iznosPot.toSqlString()}});
}

int ZatvoriParove(ado::TADOConnection& conn, const Knjiga& knjiga, const std::vector<ParZatvaranja>& parovi) {
    // Must stay ahead of the literals: without a pair the helpers below would never write the
    // opening brace, and each text would end up as a lone }.
    if (parovi.empty())
        return 0;
    // Four array literals: the keys written anew from their parsed value, the amounts in SQL
    // notation; an empty or malformed key goes in as NULL, which the database refuses with its
    // message (so no text of a key can add or shift an element).
    QString s1, s2, dug, pot;
    const qsizetype n = static_cast<qsizetype>(parovi.size());
    // A key takes 36 characters plus its brace or comma, 37 in all, so 39 for each pair keeps the
    // text from being moved while it grows.
    s1.reserve(n * 39 + 2);
    s2.reserve(n * 39 + 2);
    // The still empty text marks the first element, which gets the brace; later ones get a comma,
    // so keys a and b give {a,b before the closing brace is added.
    const auto kljuc = [](QString& niz, const QString& id) {
        niz += niz.isEmpty() ? QLatin1Char('{') : QLatin1Char(',');
        const QUuid k = QUuid::fromString(id);
        niz += k.isNull() ? QStringLiteral("NULL") : k.toString(QUuid::WithoutBraces);
    };
    const auto iznos = [](QString& niz, rtl::Currency c) {
        niz += niz.isEmpty() ? QLatin1Char('{') : QLatin1Char(',');
        niz += c.toSqlString();
    };
    // Equal positions in the four arrays make up one pair, so every pass must add exactly one
    // element to each, NULL included.
    for (const ParZatvaranja& p : parovi) {
        kljuc(s1, p.stavka1ID);
        kljuc(s2, p.stavka2ID);
        iznos(dug, p.iznosDug);
        iznos(pot, p.iznosPot);
    }
    for (QString* niz : {&s1, &s2, &dug, &pot})
        *niz += QLatin1Char('}');
    return framework::Skalar(conn,
                             "SELECT " + QString::fromLatin1(knjiga.zatvoriSkupno) +
                                 "(CAST(:S1 AS uuid[]), CAST(:S2 AS uuid[]), CAST(:D AS numeric[]), "
                                 "CAST(:P AS numeric[]))",
                             {{"S1", s1}, {"S2", s2}, {"D", dug}, {"P", pot}})
        .toInt();
}

// A null answer reads as 0 and so counts as no link removed.
bool OtvoriVezu(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& vezaID) {
    return framework::Skalar(conn, "SELECT " + QString::fromLatin1(knjiga.otvoriVezu) + "(CAST(:V AS uuid))",
                             {{"V", vezaID}})
               .toInt() == 1;
}

int OtvoriStavku(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& stavkaID) {
    return framework::Skalar(conn, "SELECT " + QString::fromLatin1(knjiga.otvoriSve) + "(CAST(:S AS uuid))",
                             {{"S", stavkaID}})
        .toInt();
}

} // namespace ledger
