/*
 * Numbers rows by reading the highest stored value of a column and adding one. The constructor
 * checks the names, upit builds the query from them, and citaj binds the key values and runs it.
 * Najveci only reads, while Sljedeci locks first and Dodijeli wraps that in a transaction.
 */
#include "framework/Brojac.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <stdexcept>

namespace framework {

Brojac::Brojac(QString tablica, QString kolona, QList<Vrijednost> kljuc)
    : tablica_(std::move(tablica)), kolona_(std::move(kolona)), kljuc_(std::move(kljuc)) {
    Identifikator(tablica_);
    Identifikator(kolona_);
    for (const Vrijednost& k : kljuc_)
        Identifikator(k.first);
}

QString Brojac::upit() const {
    QString sql = QStringLiteral("SELECT ISNULL(MAX(%1), 0) FROM %2").arg(kolona_, tablica_);
    // Keys A and B give WHERE A = :k0 AND B = :k1; an empty key covers the whole table.
    for (int i = 0; i < kljuc_.size(); ++i)
        sql += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + kljuc_[i].first +
               QStringLiteral(" = :k%1").arg(i);
    return sql;
}

QString Brojac::kljucZakljucavanja() const {
    // Letter case is folded so that differently typed keys share one lock, but the order of the
    // pairs still matters.
    QString k = tablica_.toLower() + '.' + kolona_.toLower();
    for (const Vrijednost& v : kljuc_)
        k += '|' + v.first.toLower() + '=' + v.second.toString().toUpper();
    return k;
}

int Brojac::citaj(ado::TADOConnection& conn) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qBrojac"));
    q.SetConnection(&conn);
    q.SQL.SetText(upit());
    for (int i = 0; i < kljuc_.size(); ++i)
        q.Parameters.ParamByName(QStringLiteral("k%1").arg(i)).SetValue(kljuc_[i].second);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

int Brojac::Najveci(ado::TADOConnection& conn) const {
    return citaj(conn);
}

int Brojac::Sljedeci(ado::TADOConnection& conn) const {
    if (!conn.InTransaction())
        throw std::logic_error("A counter's next number is taken inside a transaction");
    // Lock before reading: otherwise two connections could both read 7 and both take 8.
    Zakljucaj(conn, kljucZakljucavanja());
    return citaj(conn) + 1;
}

int Brojac::Dodijeli(ado::TADOConnection& conn, const std::function<void(int)>& upisi) const {
    int broj = 0;
    UTransakciji(conn, [&] {
        broj = Sljedeci(conn);
        upisi(broj);
    });
    return broj;
}

} // namespace framework
