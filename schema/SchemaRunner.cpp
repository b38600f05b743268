#include "schema/SchemaRunner.h"

#include "platform/ado/TADOQuery.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace schema {

namespace {

const char* kRecordTable = R"(
CREATE TABLE ShemaSkripte (
    Broj integer PRIMARY KEY,
    Naziv text NOT NULL,
    Primijenjeno timestamp NOT NULL DEFAULT now()
))";

} // namespace

QList<Script> bundledScripts() {
    QList<Script> out;
    static const QRegularExpression nameRe("^(\\d{4})_[A-Za-z0-9_]+\\.sql$");
    const QDir dir(":/schema");
    for (const QString& file : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        const auto m = nameRe.match(file);
        if (!m.hasMatch())
            continue;
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        out.append({m.captured(1).toInt(), file, QString::fromUtf8(f.readAll())});
    }
    std::sort(out.begin(), out.end(), [](const Script& a, const Script& b) { return a.number < b.number; });
    return out;
}

QList<int> appliedScripts(ado::TADOConnection& conn) {
    QList<int> out;
    if (conn.ExecuteScalar("SELECT to_regclass('shemaskripte') IS NOT NULL").toString() != "t")
        return out;
    const QString list =
        conn.ExecuteScalar("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM ShemaSkripte").toString();
    for (const QString& n : list.split(',', Qt::SkipEmptyParts))
        out.append(n.toInt());
    return out;
}

int schemaVersion(ado::TADOConnection& conn) {
    const QList<int> applied = appliedScripts(conn);
    return applied.isEmpty() ? 0 : applied.last();
}

QStringList applyScripts(ado::TADOConnection& conn, const QList<Script>& scripts,
                         const std::function<void(const QString&)>& progress) {
    // An upgrade of a large database may take long: no statement time-out while it runs.
    const int timeout = conn.CommandTimeout;
    conn.CommandTimeout = 0;
    struct RestoreTimeout {
        ado::TADOConnection& c;
        int t;
        ~RestoreTimeout() { c.CommandTimeout = t; }
    } restore{conn, timeout};
    if (conn.ExecuteScalar("SELECT to_regclass('shemaskripte') IS NULL").toString() == "t")
        conn.Execute(kRecordTable);
    const QList<int> applied = appliedScripts(conn);
    QStringList done;
    for (const Script& s : scripts) {
        if (applied.contains(s.number))
            continue;
        if (progress)
            progress(s.name);
        conn.BeginTrans();
        try {
            conn.Execute(s.sql);
            conn.Execute(QString("INSERT INTO ShemaSkripte (Broj, Naziv) VALUES (%1, '%2')")
                             .arg(s.number)
                             .arg(QString(s.name).replace('\'', "''")));
            conn.Execute(QString("UPDATE PostavkeOpce SET VerzijaSheme = %1").arg(s.number));
            conn.CommitTrans();
        } catch (const ado::EDatabaseError& e) {
            conn.RollbackTrans();
            throw ado::EDatabaseError(QString("%1: %2").arg(s.name, e.message()), e.sqlState(), e.category());
        }
        done.append(s.name);
    }
    return done;
}

void secureUserAdministration(ado::TADOConnection& superuser) {
    superuser.Execute(R"(
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'welmo_korisnici') THEN
        CREATE ROLE welmo_korisnici NOLOGIN NOINHERIT CREATEROLE;
    END IF;
    IF to_regprocedure('kreirajkorisnika(text, text)') IS NOT NULL THEN
        ALTER FUNCTION kreirajkorisnika(text, text) OWNER TO welmo_korisnici;
        REVOKE ALL ON FUNCTION kreirajkorisnika(text, text) FROM PUBLIC;
        EXECUTE format('GRANT EXECUTE ON FUNCTION kreirajkorisnika(text, text) TO %I',
                       (SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = current_database()));
    END IF;
END
$$)");
}

void createAdministrator(ado::TADOConnection& superuser, const QString& name, const QString& password) {
    ado::TADOQuery q;
    q.SetConnection(&superuser);
    q.SQL.SetText("SELECT format('CREATE ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD %L', "
                  ":Ime::text, :Lozinka::text) AS Naredba");
    q.Parameters.ParamByName("Ime").SetValue(name);
    q.Parameters.ParamByName("Lozinka").SetValue(password);
    q.Open();
    superuser.Execute(q.FieldByName("Naredba").AsString());
}

} // namespace schema
