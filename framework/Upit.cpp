/*
 * Runs SQL on the caller's connection through short-lived queries that postavi fills with text and
 * values. UidKorisnika builds on Skalar, and Zakljucaj on Izvrsi. Zakljucaj belongs inside
 * UTransakciji or another open transaction, since its lock lasts only as long as the transaction.
 */
#include "framework/Upit.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QRegularExpression>
#include <stdexcept>

namespace framework {

namespace {
void postavi(ado::TADOQuery& q, const QString& sql, std::initializer_list<Vrijednost> vrijednosti) {
    q.SQL.SetText(sql);
    for (const Vrijednost& v : vrijednosti)
        q.Parameters.ParamByName(v.first).SetValue(v.second);
}
} // namespace

QVariant Skalar(ado::TADOConnection& conn, const QString& sql,
                std::initializer_list<Vrijednost> vrijednosti) {
    ado::TADOQuery q(nullptr, QStringLiteral("qSkalar"));
    q.SetConnection(&conn);
    postavi(q, sql, vrijednosti);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

int UidKorisnika(ado::TADOConnection& conn) {
    const QVariant uid =
        Skalar(conn, QStringLiteral("SELECT uid FROM sysusers WHERE login = session_user LIMIT 1"));
    return uid.isNull() ? -1 : uid.toInt();
}

int Izvrsi(ado::TADOConnection& conn, const QString& sql, std::initializer_list<Vrijednost> vrijednosti) {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvrsi"));
    q.SetConnection(&conn);
    postavi(q, sql, vrijednosti);
    conn.CheckHolder();
    return q.ExecSQL();
}

void UTransakciji(ado::TADOConnection& conn, const std::function<void()>& posao) {
    // Another window's unsaved entry keeps the transaction open: joined to it, this work would be
    // reported done and lost if that entry is dropped.
    conn.CheckHolder();
    // A nested call finds a transaction open and neither commits nor rolls back; its exception
    // travels on to the code that began it.
    const bool vlastita = !conn.InTransaction();
    if (vlastita)
        conn.BeginTrans();
    try {
        posao();
        if (vlastita)
            conn.CommitTrans();
    } catch (...) {
        // Checked again because a failed commit may already have ended the transaction.
        if (vlastita && conn.InTransaction())
            conn.RollbackTrans();
        throw;
    }
}

void Zakljucaj(ado::TADOConnection& conn, const QString& kljuc) {
    // The key text is hashed to a 64-bit lock number; two texts with equal hashes would merely
    // wait for each other.
    Izvrsi(conn, QStringLiteral("SELECT pg_advisory_xact_lock(hashtextextended(:k, 0))"),
           {{QStringLiteral("k"), kljuc}});
}

// Returns the argument itself, so don't keep the reference when passing a temporary. For example,
// stavke_2 passes, while 2stavke, dbo.stavke and an empty text throw.
const QString& Identifikator(const QString& ime) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(ime).hasMatch())
        throw std::invalid_argument("Not a plain SQL identifier: " + ime.toStdString());
    return ime;
}

} // namespace framework
