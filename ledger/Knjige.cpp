/*
 * Holds one shared description per ledger and picks one by module name. It also turns SQL written
 * for the general ledger into another ledger's by replacing whole table names or their prefixes.
 */
#include "ledger/Knjige.h"

#include <QRegularExpression>

namespace ledger {

const Knjiga& Financijsko() {
    // Filled by position, so the four function names must keep the struct's order: close, remove
    // one link, remove all links, close many.
    static const Knjiga k{"Financijsko",
                          "KontniPlan",
                          "Financijsko knjigovodstvo",
                          "sp_Zatvori_Stavku",
                          "sp_Otvori_Jednu_Stavku",
                          "sp_Otvori_Stavku",
                          "sp_Zatvori_Stavke",
                          false};
    return k;
}

const Knjiga& Neprofitno() {
    static const Knjiga k{"Neprofitno",
                          "NeprofitnoKontniPlan",
                          "Neprofitno knjigovodstvo",
                          "sp_Neprofitno_Zatvori_Stavku",
                          "sp_Neprofitno_Otvori_Jednu_Stavku",
                          "sp_Neprofitno_Otvori_Stavku",
                          "sp_Neprofitno_Zatvori_Stavke",
                          true};
    return k;
}

const Knjiga& Obrtnici() {
    static const Knjiga k{"Obrtnici",
                          "ObrtniciKontniPlan",
                          "Knjigovodstvo obrtnika",
                          "sp_Obrtnici_Zatvori_Stavku",
                          "sp_Obrtnici_Otvori_Jednu_Stavku",
                          "sp_Obrtnici_Otvori_Stavku",
                          "sp_Obrtnici_Zatvori_Stavke",
                          false};
    return k;
}

const Knjiga& KnjigaModula(const QString& modul) {
    // The match is exact, including case; an empty or unknown name falls through to the general
    // ledger.
    for (const Knjiga* k : {&Neprofitno(), &Obrtnici()})
        if (modul == QString::fromUtf8(k->modul))
            return *k;
    return Financijsko();
}

QString NaKnjigu(QString sql, const Knjiga& knjiga) {
    // Compares addresses, which works because each ledger is a single static object handed out by
    // reference.
    if (&knjiga == &Financijsko())
        return sql;
    static const QRegularExpression prodaja(QStringLiteral("\\bFakturiranjeFinancijsko\\b"));
    // Needs a capital right after the prefix: for the craftsmen FinancijskoStavke becomes
    // ObrtniciStavke, while "Financijsko knjigovodstvo" stays.
    static const QRegularExpression tablica(QStringLiteral("\\bFinancijsko(?=[A-Z])"));
    // The word boundaries spare longer names, so an already rewritten NeprofitnoKontniPlan is not
    // prefixed again.
    static const QRegularExpression kontniPlan(QStringLiteral("\\bKontniPlan\\b"));
    const QString p = QString::fromLatin1(knjiga.prefiks);
    sql.replace(prodaja, QStringLiteral("Fakturiranje") + p);
    sql.replace(tablica, p);
    sql.replace(kontniPlan, QString::fromLatin1(knjiga.kontniPlan));
    return sql;
}

} // namespace ledger
