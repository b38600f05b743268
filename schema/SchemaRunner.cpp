#include "schema/SchemaRunner.h"

#include "platform/ado/TADOQuery.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <optional>

namespace schema {

namespace {

const char* kRecordTable = R"(
CREATE TABLE ShemaSkripte (
    Broj integer PRIMARY KEY,
    Naziv text NOT NULL,
    Primijenjeno timestamp NOT NULL DEFAULT now()
))";

const char* kDefinitionsTable = R"(
CREATE TABLE ShemaDefinicije (
    Datoteka text PRIMARY KEY,
    Kontrolni text NOT NULL,
    Primijenjeno timestamp NOT NULL DEFAULT now()
))";

const char* const kAdministrationFolder = "uprava/";

const QRegularExpression& includeLine() {
    static const QRegularExpression re(R"(^\\i[ \t]+(\S+)[ \t]*$)", QRegularExpression::MultilineOption);
    return re;
}

QString readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QList<Definition> definitionFiles() {
    QList<Definition> out;
    QDirIterator it(":/schema", {"*.sql"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString path = file.mid(QString(":/schema/").size());
        if (path.contains('/'))
            out.append({path, readResource(file)});
    }
    std::sort(out.begin(), out.end(),
              [](const Definition& a, const Definition& b) { return a.path < b.path; });
    return out;
}

QString checksum(const QString& sql) {
    return QString::fromLatin1(QCryptographicHash::hash(sql.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void recordDefinition(ado::TADOConnection& conn, const Definition& d) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "INSERT INTO ShemaDefinicije (Datoteka, Kontrolni) VALUES (:Datoteka, :Kontrolni) "
        "ON CONFLICT (Datoteka) DO UPDATE SET Kontrolni = EXCLUDED.Kontrolni, Primijenjeno = now()");
    q.Parameters.ParamByName("Datoteka").SetValue(d.path);
    q.Parameters.ParamByName("Kontrolni").SetValue(checksum(d.sql));
    q.ExecSQL();
}

QHash<QString, QString> recordedDefinitions(ado::TADOConnection& conn) {
    QHash<QString, QString> out;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT Datoteka, Kontrolni FROM ShemaDefinicije");
    q.Open();
    for (; !q.Eof(); q.Next())
        out.insert(q.FieldByName("Datoteka").AsString(), q.FieldByName("Kontrolni").AsString());
    return out;
}

// A definition's file is written against the schema as it stands at the end of the scripts; a
// script that takes it in earlier (to hang a trigger on it, say) may stand before some of the
// tables its body names, so bodies are not checked when they are made (as a restore does).
const char* kDefinitionSettings = "SET LOCAL check_function_bodies = off";

// The superuser's set-up resolves names in the server's own catalogue only, while it runs:
// the owner may create functions in public, and an overload there that matches a call
// better (format with the exact argument types, say) would run with the superuser's rights.
class CatalogueOnly {
public:
    explicit CatalogueOnly(ado::TADOConnection& c)
        : c_(c), previous_(c.ExecuteScalar("SHOW search_path").toString()) {
        c_.Execute("SET search_path = pg_catalog, pg_temp");
    }
    ~CatalogueOnly() {
        try {
            ado::TADOQuery q;
            q.SetConnection(&c_);
            q.SQL.SetText("SELECT pg_catalog.set_config('search_path', :Putanja::text, false)");
            q.Parameters.ParamByName("Putanja").SetValue(previous_);
            q.Open();
        } catch (const ado::EDatabaseError&) {
            // A lost connection takes its settings with it.
        }
    }
    CatalogueOnly(const CatalogueOnly&) = delete;
    CatalogueOnly& operator=(const CatalogueOnly&) = delete;

private:
    ado::TADOConnection& c_;
    QString previous_;
};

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

QStringList includedDefinitions(const QString& scriptSql) {
    QStringList out;
    for (auto it = includeLine().globalMatch(scriptSql); it.hasNext();)
        out.append(it.next().captured(1));
    return out;
}

QList<Definition> bundledDefinitions() {
    QList<Definition> files;
    for (const Definition& d : definitionFiles())
        if (!d.path.startsWith(kAdministrationFolder))
            files.append(d);
    QStringList order;
    for (const Script& s : bundledScripts())
        for (const QString& path : includedDefinitions(s.sql))
            if (!order.contains(path))
                order.append(path);
    std::stable_sort(files.begin(), files.end(), [&](const Definition& a, const Definition& b) {
        const auto rank = [&](const Definition& d) {
            const auto i = order.indexOf(d.path);
            return i < 0 ? order.size() : i;
        };
        return rank(a) < rank(b);
    });
    return files;
}

QList<Definition> administrationDefinitions() {
    QList<Definition> out;
    for (const Definition& d : definitionFiles())
        if (d.path.startsWith(kAdministrationFolder))
            out.append(d);
    return out;
}

QString withDefinitions(const QString& scriptSql, const QList<Definition>& definitions,
                        QList<Definition>* taken) {
    QString sql;
    qsizetype from = 0;
    for (auto it = includeLine().globalMatch(scriptSql); it.hasNext();) {
        const auto m = it.next();
        const auto d = std::find_if(definitions.begin(), definitions.end(),
                                    [&](const Definition& x) { return x.path == m.captured(1); });
        if (d == definitions.end())
            throw ado::EDatabaseError(QString("nema datoteke definicije %1").arg(m.captured(1)));
        if (taken)
            taken->append(*d);
        sql += scriptSql.mid(from, m.capturedStart() - from) + d->sql;
        from = m.capturedEnd();
    }
    return sql + scriptSql.mid(from);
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
                         const QList<Definition>& definitions,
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
    if (conn.ExecuteScalar("SELECT to_regclass('shemadefinicije') IS NULL").toString() == "t")
        conn.Execute(kDefinitionsTable);
    const QList<int> applied = appliedScripts(conn);
    QStringList done;
    for (const Script& s : scripts) {
        if (applied.contains(s.number))
            continue;
        if (progress)
            progress(s.name);
        conn.BeginTrans();
        try {
            QList<Definition> taken;
            const QString sql = withDefinitions(s.sql, definitions, &taken);
            if (!taken.isEmpty())
                conn.Execute(kDefinitionSettings);
            conn.Execute(sql);
            for (const Definition& d : taken)
                recordDefinition(conn, d);
            conn.Execute(QString("INSERT INTO ShemaSkripte (Broj, Naziv) VALUES (%1, '%2')")
                             .arg(s.number)
                             .arg(QString(s.name).replace('\'', "''")));
            // A database that took a later script first (a branch's scripts met in another
            // order) keeps the highest number it has.
            conn.Execute(
                QString("UPDATE PostavkeOpce SET VerzijaSheme = GREATEST(coalesce(VerzijaSheme, 0), %1)")
                    .arg(s.number));
            conn.CommitTrans();
        } catch (const ado::EDatabaseError& e) {
            conn.RollbackTrans();
            throw ado::EDatabaseError(QString("%1: %2").arg(s.name, e.message()), e.sqlState(), e.category());
        }
        done.append(s.name);
    }
    // The live definitions: what changed since the database recorded it. One it never recorded
    // waits for the script that first takes it in, unless the database has that script already.
    QHash<QString, int> firstScript;
    for (const QList<Script>& list : {bundledScripts(), scripts})
        for (const Script& s : list)
            for (const QString& path : includedDefinitions(s.sql))
                if (!firstScript.contains(path) || firstScript.value(path) > s.number)
                    firstScript.insert(path, s.number);
    const QList<int> nowApplied = appliedScripts(conn);
    const QHash<QString, QString> recorded = recordedDefinitions(conn);
    for (const Definition& d : definitions) {
        if (recorded.contains(d.path)
                ? recorded.value(d.path) == checksum(d.sql)
                : firstScript.contains(d.path) && !nowApplied.contains(firstScript.value(d.path)))
            continue;
        if (progress)
            progress(d.path);
        conn.BeginTrans();
        try {
            conn.Execute(kDefinitionSettings);
            conn.Execute(d.sql);
            recordDefinition(conn, d);
            conn.CommitTrans();
        } catch (const ado::EDatabaseError& e) {
            conn.RollbackTrans();
            throw ado::EDatabaseError(QString("%1: %2").arg(d.path, e.message()), e.sqlState(), e.category());
        }
        done.append(d.path);
    }
    return done;
}

void prepareRoles(ado::TADOConnection& superuser) {
    const CatalogueOnly guard(superuser);
    superuser.Execute(R"(
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname OPERATOR(pg_catalog.=) 'welmo_korisnici') THEN
        CREATE ROLE welmo_korisnici NOLOGIN NOINHERIT CREATEROLE;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname OPERATOR(pg_catalog.=) 'welmo_program') THEN
        CREATE ROLE welmo_program NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname OPERATOR(pg_catalog.=) 'welmo_tajne') THEN
        CREATE ROLE welmo_tajne NOLOGIN;
    END IF;
END
$$)");
}

void secureUserAdministration(ado::TADOConnection& superuser) {
    prepareRoles(superuser);
    const CatalogueOnly guard(superuser);
    // The function that makes users runs as a role that may create roles, so it lives in a
    // schema of the superuser's (welmo_uprava) that the database owner can neither write nor
    // lock: its body and its owner are set in one transaction nobody else can touch. A schema
    // of that name that someone else owns (a restored copy, say) goes first.
    superuser.BeginTrans();
    try {
        superuser.Execute(R"(
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_catalog.pg_namespace n JOIN pg_catalog.pg_roles r ON r.oid OPERATOR(pg_catalog.=) n.nspowner
               WHERE n.nspname OPERATOR(pg_catalog.=) 'welmo_uprava' AND NOT r.rolsuper) THEN
        DROP SCHEMA welmo_uprava CASCADE;
    END IF;
END
$$)");
        // Only this database's users connect to it: the right to connect is a group of its own,
        // which the set-up makes and kreirajkorisnika hands to every user it makes here; the
        // server's default, every login of the server connecting to every database, is taken
        // away (a login of another company's database would otherwise reach these tables as a
        // member of welmo_program).
        superuser.Execute(R"(
DO $$
DECLARE
    baza name := pg_catalog.current_database();
    grupa name := 'welmo_baza_' OPERATOR(pg_catalog.||)
                  (SELECT d.oid FROM pg_catalog.pg_database d
                   WHERE d.datname OPERATOR(pg_catalog.=) pg_catalog.current_database());
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname OPERATOR(pg_catalog.=) grupa) THEN
        EXECUTE pg_catalog.format('CREATE ROLE %I NOLOGIN', grupa);
    END IF;
    EXECUTE pg_catalog.format('GRANT %I TO welmo_korisnici WITH ADMIN OPTION', grupa);
    EXECUTE pg_catalog.format('REVOKE CONNECT ON DATABASE %I FROM PUBLIC', baza);
    EXECUTE pg_catalog.format('GRANT CONNECT ON DATABASE %I TO %I', baza, grupa);
END
$$)");
        superuser.Execute("CREATE SCHEMA IF NOT EXISTS welmo_uprava");
        superuser.Execute("REVOKE ALL ON SCHEMA welmo_uprava FROM PUBLIC");
        superuser.Execute("GRANT USAGE ON SCHEMA welmo_uprava TO PUBLIC");
        // The set-up's own functions, each from its file (uprava/), by file name.
        for (const Definition& d : administrationDefinitions())
            superuser.Execute(d.sql);
        superuser.Execute(R"(
DO $$
DECLARE
    vlasnik name := (SELECT pg_catalog.pg_get_userbyid(datdba) FROM pg_catalog.pg_database
                     WHERE datname OPERATOR(pg_catalog.=) pg_catalog.current_database());
    f text;
BEGIN
    ALTER FUNCTION welmo_uprava.kreirajkorisnika(text, text) OWNER TO welmo_korisnici;
    REVOKE ALL ON FUNCTION welmo_uprava.kreirajkorisnika(text, text) FROM PUBLIC;
    EXECUTE pg_catalog.format('GRANT EXECUTE ON FUNCTION welmo_uprava.kreirajkorisnika(text, text) TO %I',
                              vlasnik);
    FOREACH f IN ARRAY ARRAY['welmo_uprava.jekorisnikprograma(text)', 'welmo_uprava.obrisikorisnika(text)',
                             'welmo_uprava.odvojikorisnika(text)', 'welmo_uprava.prikljucikorisnika(text)',
                             'welmo_uprava.promijenilozinkukorisnika(text, text)',
                             'welmo_uprava.ulogamodula(text, text, boolean)'] LOOP
        EXECUTE pg_catalog.format('ALTER FUNCTION %s OWNER TO welmo_korisnici', f);
        EXECUTE pg_catalog.format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', f);
        EXECUTE pg_catalog.format('GRANT EXECUTE ON FUNCTION %s TO %I', f, vlasnik);
    END LOOP;
    IF NOT (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname OPERATOR(pg_catalog.=) vlasnik) THEN
        EXECUTE pg_catalog.format('GRANT welmo_tajne TO %I WITH ADMIN OPTION', vlasnik);
    END IF;
END
$$)");
        // Program users made before the mark, and this database's users from before its group.
        // Their rights rows are in the owner's public.prava, and whatever a superuser reads or
        // plans there may run the owner's code with the superuser's rights: a view he swaps in
        // (renaming the table, or public itself, which locks nothing), or a plain table whose
        // index expression folds an immutable function of his when the read is planned. So the
        // superuser reads none of it: a function of this transaction, invisible to everyone
        // else, given to the owner and run with his rights only (code under it can change no
        // role), returns the numbers, in a block that is then undone, so that no setting the
        // owner's code made stays for the session. Should the owner keep his table locked or
        // the read fail, the marks wait for the next run.
        //
        // A login of welmo_program without a mark that has its rights row here is this
        // database's user. Then every user of this database made before its group connects: a
        // login marked as its user that has its rights row here. One whose rights the users
        // screen took away while its login stays for another database (odvojikorisnika) has
        // none and stays out.
        superuser.Execute(R"(
DO $$
DECLARE
    grupa name := 'welmo_baza_' OPERATOR(pg_catalog.||)
                  (SELECT d.oid FROM pg_catalog.pg_database d
                   WHERE d.datname OPERATOR(pg_catalog.=) pg_catalog.current_database());
    vlasnik name := (SELECT pg_catalog.pg_get_userbyid(d.datdba) FROM pg_catalog.pg_database d
                     WHERE d.datname OPERATOR(pg_catalog.=) pg_catalog.current_database());
    korisnici pg_catalog.int4[];
    r record;
BEGIN
    BEGIN
        PERFORM pg_catalog.set_config('lock_timeout', '10s', true);
        CREATE FUNCTION pg_temp.welmo_prava_vlasnika() RETURNS pg_catalog.int4[] LANGUAGE plpgsql
            SECURITY DEFINER SET search_path = pg_catalog, pg_temp
            AS 'BEGIN RETURN ARRAY(SELECT p.userid::pg_catalog.int4 FROM public.prava p); END';
        EXECUTE pg_catalog.format('ALTER FUNCTION pg_temp.welmo_prava_vlasnika() OWNER TO %I', vlasnik);
        korisnici := pg_temp.welmo_prava_vlasnika();
        RAISE SQLSTATE 'WLM00';
    EXCEPTION WHEN OTHERS THEN
        NULL;
    END;
    -- The rights are a plain table of the program's: anything else in its place (a view the
    -- owner swapped in, before the set-up or while it waited for his lock) is refused, and the
    -- set-up with it, rather than reported done.
    IF EXISTS (SELECT 1 FROM pg_catalog.pg_class c
               WHERE c.relnamespace OPERATOR(pg_catalog.=) 'public'::pg_catalog.regnamespace
                 AND c.relname OPERATOR(pg_catalog.=) 'prava' AND c.relkind OPERATOR(pg_catalog.<>) 'r') THEN
        RAISE EXCEPTION 'Tablica prava korisnika (public.prava) nije obična tablica programa: postavljanje '
                        'korisnika je odbijeno. Vratite tablicu prava pa ponovite postavljanje.'
            USING ERRCODE = '42809';
    END IF;
    IF korisnici IS NULL THEN
        RETURN;
    END IF;
    FOR r IN EXECUTE
        'SELECT o.rolname FROM pg_catalog.pg_roles o '
        'WHERE o.rolcanlogin AND NOT o.rolsuper '
        '  AND pg_catalog.shobj_description(o.oid, ''pg_authid'') IS NULL '
        '  AND EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m '
        '              WHERE m.member OPERATOR(pg_catalog.=) o.oid '
        '                AND m.roleid OPERATOR(pg_catalog.=) ''welmo_program''::pg_catalog.regrole) '
        '  AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_database d WHERE d.datdba OPERATOR(pg_catalog.=) o.oid) '
        '  AND o.oid::pg_catalog.int4 OPERATOR(pg_catalog.=) ANY ($1)'
        USING korisnici
    LOOP
        EXECUTE pg_catalog.format('COMMENT ON ROLE %I IS %L', r.rolname,
                                  'welmo:' OPERATOR(pg_catalog.||) pg_catalog.current_database());
    END LOOP;
    FOR r IN EXECUTE
        'SELECT o.rolname FROM pg_catalog.pg_roles o '
        'WHERE o.rolcanlogin AND NOT (o.rolsuper OR o.rolcreaterole OR o.rolcreatedb OR o.rolreplication '
        '                             OR o.rolbypassrls) '
        '  AND pg_catalog.shobj_description(o.oid, ''pg_authid'') OPERATOR(pg_catalog.=) '
        '      (''welmo:'' OPERATOR(pg_catalog.||) pg_catalog.current_database()) '
        '  AND EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m '
        '              WHERE m.member OPERATOR(pg_catalog.=) o.oid '
        '                AND m.roleid OPERATOR(pg_catalog.=) ''welmo_program''::pg_catalog.regrole) '
        '  AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_database d WHERE d.datdba OPERATOR(pg_catalog.=) o.oid) '
        '  AND NOT pg_catalog.pg_has_role(o.oid, $1, ''MEMBER'') '
        '  AND o.oid::pg_catalog.int4 OPERATOR(pg_catalog.=) ANY ($2)'
        USING grupa, korisnici
    LOOP
        EXECUTE pg_catalog.format('GRANT %I TO %I', grupa, r.rolname);
    END LOOP;
END
$$)");
        superuser.CommitTrans();
    } catch (...) {
        superuser.RollbackTrans();
        throw;
    }
    // KreirajKorisnika in public, as the program and the administrator call it, only passes the
    // call on with the caller's rights. It is made in the protected schema, given away there and
    // only then moved into public and named, so no body the owner wrote is ever given to the
    // role that creates roles. The owner may drop it or keep a lock on it (public is his): then
    // this step gives up after a few tries and the next run puts it back; the function itself
    // stands above.
    superuser.Execute(R"(
DO $$
DECLARE
    tijelo constant text := '
BEGIN
    PERFORM welmo_uprava.kreirajkorisnika(ime, lozinka);
END
';
    f oid;
BEGIN
    PERFORM pg_catalog.set_config('lock_timeout', '2s', true);
    FOR pokusaj IN 1..5 LOOP
        BEGIN
            f := pg_catalog.to_regprocedure('public.kreirajkorisnika(text, text)');
            IF f IS NOT NULL AND EXISTS (SELECT 1 FROM pg_catalog.pg_proc p
                                         WHERE p.oid OPERATOR(pg_catalog.=) f
                                           AND p.proowner OPERATOR(pg_catalog.=) 'welmo_korisnici'::pg_catalog.regrole
                                           AND NOT p.prosecdef AND p.prosrc OPERATOR(pg_catalog.=) tijelo) THEN
                RETURN;
            END IF;
            DROP FUNCTION IF EXISTS welmo_uprava.poziv_kreirajkorisnika(text, text);
            EXECUTE 'CREATE FUNCTION welmo_uprava.poziv_kreirajkorisnika(ime text, lozinka text) RETURNS void '
                    'LANGUAGE plpgsql SECURITY INVOKER SET search_path = pg_catalog, pg_temp AS '
                    OPERATOR(pg_catalog.||) pg_catalog.quote_literal(tijelo);
            ALTER FUNCTION welmo_uprava.poziv_kreirajkorisnika(text, text) OWNER TO welmo_korisnici;
            DROP FUNCTION IF EXISTS public.kreirajkorisnika(text, text);
            DROP FUNCTION IF EXISTS public.poziv_kreirajkorisnika(text, text);
            ALTER FUNCTION welmo_uprava.poziv_kreirajkorisnika(text, text) SET SCHEMA public;
            ALTER FUNCTION public.poziv_kreirajkorisnika(text, text) RENAME TO kreirajkorisnika;
            RETURN;
        EXCEPTION WHEN OTHERS THEN
            PERFORM pg_catalog.pg_sleep(0.05 * pokusaj);
        END;
    END LOOP;
END
$$)");
}

void grantProgramUsers(ado::TADOConnection& owner) {
    owner.Execute("SELECT UrediPravaKorisnika()");
}

QStringList applyAsOwner(ado::TADOConnection& superuser,
                         const std::function<void(const QString&)>& progress) {
    prepareRoles(superuser);
    std::optional<CatalogueOnly> guard(std::in_place, superuser);
    const QString login = "welmo_shema_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
    QByteArray secret(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(secret.data()), secret.size() / 4);
    const QString password = QString::fromLatin1(secret.toHex());
    {
        ado::TADOQuery q;
        q.SetConnection(&superuser);
        q.SQL.SetText("SELECT pg_catalog.format('CREATE ROLE %I LOGIN NOINHERIT PASSWORD %L VALID UNTIL %L "
                      "IN ROLE %I', "
                      ":Ime::text, :Lozinka::text, (pg_catalog.now() + interval '1 day')::text, "
                      "pg_catalog.pg_get_userbyid(datdba)) "
                      "AS Naredba FROM pg_catalog.pg_database WHERE datname = pg_catalog.current_database()");
        q.Parameters.ParamByName("Ime").SetValue(login);
        q.Parameters.ParamByName("Lozinka").SetValue(password);
        q.Open();
        superuser.Execute(q.FieldByName("Naredba").AsString());
    }
    const QString ident = '"' + login + '"';
    // It inherits nothing, not even the owner's right to connect, which the set-up keeps from
    // other logins of the server.
    superuser.Execute("DO $$ BEGIN EXECUTE pg_catalog.format('GRANT CONNECT ON DATABASE %I TO " + ident +
                      "', pg_catalog.current_database()); END $$");
    QStringList applied;
    try {
        ado::ConnectionParams p = superuser.Params();
        p.User = login;
        p.Password = password;
        ado::TADOConnection owner;
        owner.Open(p);
        owner.Execute("SELECT set_config('role', pg_get_userbyid(datdba)::text, false) "
                      "FROM pg_database WHERE datname = current_database()");
        applied = applyBundled(owner, progress);
        // The set-up's routines first: the module rights' group roles are made by one of them.
        secureUserAdministration(superuser);
        grantProgramUsers(owner);
        owner.Close();
    } catch (...) {
        superuser.Execute("DROP OWNED BY " + ident + "; DROP ROLE " + ident);
        throw;
    }
    superuser.Execute("DROP OWNED BY " + ident + "; DROP ROLE " + ident);
    guard.reset();
    return applied;
}

void createAdministrator(ado::TADOConnection& superuser, const QString& name, const QString& password) {
    const CatalogueOnly guard(superuser);
    ado::TADOQuery q;
    q.SetConnection(&superuser);
    q.SQL.SetText(
        "SELECT pg_catalog.format('CREATE ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD %L', "
        ":Ime::text, :Lozinka::text) AS Naredba");
    q.Parameters.ParamByName("Ime").SetValue(name);
    q.Parameters.ParamByName("Lozinka").SetValue(password);
    q.Open();
    superuser.Execute(q.FieldByName("Naredba").AsString());
}

} // namespace schema
