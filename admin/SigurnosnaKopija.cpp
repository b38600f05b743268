#include "admin/SigurnosnaKopija.h"

#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "schema/SchemaRunner.h"
#include "shell/CommonFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace admin {

namespace {

// An identifier as the server reads it: in double quotes, every quote doubled.
QString ident(const QString& ime) {
    QString s = ime;
    s.replace('"', "\"\"");
    return '"' + s + '"';
}

std::runtime_error greska(const QString& tekst) {
    return std::runtime_error(tekst.toStdString());
}

// Each statement that the catalogue builds for the new database (format() quotes names and
// values itself).
QStringList naredbe(ado::TADOConnection& conn, const QString& upit) {
    QStringList r;
    const QVariant v = conn.ExecuteScalar("SELECT string_agg(n, E'\\n' ORDER BY n) FROM (" + upit + ") x(n)");
    if (!v.isNull())
        r = v.toString().split('\n', Qt::SkipEmptyParts);
    return r;
}

// Every session of the maintenance login (a superuser's, as a rule) resolves names in the
// server's catalogue only, pinned as its first statement, before the data layer's own first
// query: the owner may have given his database a search path with public first and put there
// operators and functions that match a call better than the server's own. It acts as the login
// itself, whatever role the owner had his database start its sessions with.
void otvoriUKatalogu(ado::TADOConnection& c, const ado::ConnectionParams& p) {
    c.SessionSettings = {QStringLiteral("SET search_path = pg_catalog, pg_temp"),
                         QStringLiteral("SET ROLE NONE")};
    c.Open(p);
}

// The module rights' group roles (UlogaPrava) that a backup's privileges name: a copy made on
// another server names that server's, which the server restored on may not have.
QStringList ulogePravaIzKopije(const std::function<void(const QStringList&)>& pgRestore,
                               const QString& datoteka) {
    QTemporaryDir mapa;
    if (!mapa.isValid())
        return {};
    const QString popis = mapa.filePath("popis"), prava = mapa.filePath("prava"),
                  sql = mapa.filePath("prava.sql");
    pgRestore({"--list", "--file=" + popis, datoteka});
    QFile p(popis), a(prava);
    if (!p.open(QIODevice::ReadOnly) || !a.open(QIODevice::WriteOnly))
        return {};
    while (!p.atEnd()) {
        const QByteArray red = p.readLine();
        if (!red.startsWith(';') && red.contains(" ACL "))
            a.write(red);
    }
    a.close();
    pgRestore({"--use-list=" + prava, "--file=" + sql, datoteka});
    QFile f(sql);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString tekst = QString::fromUtf8(f.readAll());
    static const QRegularExpression uloga(
        "\\bwelmo_(?:m_[0-9]+_[0-9a-f]{32}_[dibp]|v_[0-9]+|o_[0-9]+_[a-z_]+)\\b");
    QStringList r;
    for (auto i = uloga.globalMatch(tekst); i.hasNext();)
        r << i.next().captured();
    r.removeDuplicates();
    return r;
}

bool jeSuperkorisnik(ado::TADOConnection& conn) {
    return conn.ExecuteScalar("SELECT rolsuper FROM pg_roles WHERE rolname = session_user").toString() ==
           QLatin1String("t");
}

// The marks a run gives what it makes and may leave behind (a comment on a role or database is
// the server's: no database owner writes another's), each with the number of the run's own
// maintenance session, which lasts as long as the run: its temporary login; the new database of
// a restore until the switch, the old one after it until it is dropped.
const char* const kOznakaPrijave = "welmo-kopija:";
const char* const kOznakaNove = "welmo-obnova:";
const char* const kOznakaStare = "welmo-staro:";

// A database as pg_dump and pg_restore are told it: a bare name that holds "=" would be read as
// a connection string (another host or port, where the password would go).
QString bazaZaAlat(const QString& baza) {
    QString b = baza;
    b.replace('\\', "\\\\").replace('\'', "\\'");
    return "--dbname=dbname='" + b + "'";
}

// Gives the role or database the mark with this session's number.
void oznaci(ado::TADOConnection& conn, const char* vrsta, const QString& ime, const char* oznaka) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT pg_catalog.format('COMMENT ON %1 %I IS %L', :Ime::text, "
                       ":Oznaka::text OPERATOR(pg_catalog.||) pg_catalog.pg_backend_pid()) AS Naredba")
            .arg(QString::fromLatin1(vrsta)));
    q.Parameters.ParamByName("Ime").SetValue(ime, ado::ftString);
    q.Parameters.ParamByName("Oznaka").SetValue(QString::fromLatin1(oznaka), ado::ftString);
    q.Open();
    conn.Execute(q.FieldByName("Naredba").AsString());
}

// What a run killed half-way (the program ended, the computer went off) left behind: its
// temporary logins, members of a database's owner valid for a day, and the databases its
// restore had marked as its own. They go at the start of the next backup or restore once the
// session of the run that marked them has ended and nobody uses them (a run of another
// workstation keeps its own); a login of an older version, without a mark, once it is an hour
// old.
void ukloniOstatke(ado::TADOConnection& conn) {
    if (!jeSuperkorisnik(conn))
        return;
    conn.Execute(R"(
DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT o.rolname FROM pg_catalog.pg_roles o
             CROSS JOIN LATERAL (SELECT pg_catalog.shobj_description(o.oid, 'pg_authid') AS oznaka) k
             WHERE o.rolname LIKE 'welmo\_kopija\_%' AND o.rolcanlogin AND NOT o.rolsuper
               AND CASE WHEN k.oznaka ~ '^welmo-kopija:[0-9]+$'
                        THEN NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity a
                                         WHERE a.pid = pg_catalog.substr(k.oznaka, 14)::integer)
                        ELSE k.oznaka IS NULL AND o.rolvaliduntil < pg_catalog.now() + interval '23 hours' END
               AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity a WHERE a.usesysid = o.oid) LOOP
        BEGIN
            EXECUTE pg_catalog.format('DROP ROLE %I', r.rolname);
        EXCEPTION WHEN OTHERS THEN
            NULL;
        END;
    END LOOP;
END
$$)");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT d.datname AS Ime FROM pg_catalog.pg_database d CROSS JOIN LATERAL (SELECT "
        "pg_catalog.shobj_description(d.oid, 'pg_database') AS oznaka) k WHERE "
        "k.oznaka ~ '^welmo-(obnova|staro):[0-9]+$' AND NOT EXISTS (SELECT 1 FROM "
        "pg_catalog.pg_stat_activity a WHERE a.pid = pg_catalog.split_part(k.oznaka, ':', 2)::integer "
        "OR a.datid = d.oid)");
    q.Open();
    QStringList baze;
    for (; !q.Eof(); q.Next())
        baze << q.FieldByName("Ime").AsString();
    q.Close();
    for (const QString& b : baze)
        conn.Execute("DROP DATABASE IF EXISTS " + ident(b) + " WITH (FORCE)");
}

} // namespace

// The tools read and write a database as its owner, never as the cluster's superuser: pg_restore
// evaluates the owner's CHECK constraints, index expressions and defaults for every row it
// restores, and those would otherwise run with a superuser's rights.
PrijavaVlasnika::PrijavaVlasnika(const ado::ConnectionParams& posluzitelj, const QString& baza)
    : p_(posluzitelj), baza_(baza) {
    ado::ConnectionParams postgres = posluzitelj;
    postgres.Database = QStringLiteral("postgres");
    otvoriUKatalogu(conn_, postgres);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT pg_get_userbyid(d.datdba) AS Vlasnik, r.rolsuper AS Super FROM pg_database d "
                  "JOIN pg_roles r ON r.oid = d.datdba WHERE d.datname = :Baza");
    q.Parameters.ParamByName("Baza").SetValue(baza, ado::ftString);
    q.Open();
    if (q.Eof())
        return;
    vlasnik_ = q.FieldByName("Vlasnik").AsString();
    if (q.FieldByName("Super").AsBoolean() || !jeSuperkorisnik(conn_))
        return;
    prijava_ = "welmo_kopija_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
    QByteArray tajna(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(tajna.data()), tajna.size() / 4);
    lozinka_ = QString::fromLatin1(tajna.toHex());
    ado::TADOQuery n;
    n.SetConnection(&conn_);
    n.SQL.SetText("SELECT format('CREATE ROLE %I LOGIN INHERIT PASSWORD %L VALID UNTIL %L IN ROLE %I', "
                  ":Ime::text, :Lozinka::text, (now() + interval '1 day')::text, :Vlasnik::text) AS Naredba");
    n.Parameters.ParamByName("Ime").SetValue(prijava_, ado::ftString);
    n.Parameters.ParamByName("Lozinka").SetValue(lozinka_, ado::ftString);
    n.Parameters.ParamByName("Vlasnik").SetValue(vlasnik_, ado::ftString);
    n.Open();
    conn_.Execute(n.FieldByName("Naredba").AsString());
    oznaci(conn_, "ROLE", prijava_, kOznakaPrijave);
}

PrijavaVlasnika::~PrijavaVlasnika() {
    if (prijava_.isEmpty())
        return;
    try {
        ado::ConnectionParams uBazu = p_;
        uBazu.Database = baza_;
        ado::TADOConnection baza;
        otvoriUKatalogu(baza, uBazu);
        baza.Execute("REASSIGN OWNED BY " + ident(prijava_) + " TO " + ident(vlasnik_));
        baza.Execute("DROP OWNED BY " + ident(prijava_));
        baza.Close();
        conn_.Execute("DROP ROLE IF EXISTS " + ident(prijava_));
    } catch (const ado::EDatabaseError&) {
        // It expires within a day and has no rights of its own.
    }
}

ado::ConnectionParams PrijavaVlasnika::parametri() const {
    ado::ConnectionParams p = p_;
    if (kaoVlasnik()) {
        p.User = prijava_;
        p.Password = lozinka_;
    }
    return p;
}

QStringList PrijavaVlasnika::argumenti() const {
    return kaoVlasnik() ? QStringList{"--role=" + vlasnik_} : QStringList{};
}

void PrijavaVlasnika::otvoriKaoVlasnik(ado::TADOConnection& c) const {
    ado::ConnectionParams p = parametri();
    p.Database = baza_;
    otvoriUKatalogu(c, p);
    if (kaoVlasnik())
        c.Execute("SET ROLE " + ident(vlasnik_));
}

QString MapaAlataBaze() {
    const QString mapa = QStringLiteral("/usr/lib/postgresql/15/bin");
    return QFileInfo::exists(mapa + "/pg_dump") ? mapa : QString();
}

ado::ConnectionParams ParametriOdrzavanja(const ado::ConnectionParams& prijava) {
    ado::ConnectionParams p = prijava;
    if (prijava.Server.startsWith('/')) {
        p.User = QStringLiteral("postgres");
        p.Password.clear();
    }
    p.ApplicationName = QStringLiteral("Welmo backup");
    return p;
}

bool JeDatotekaSigurnosneKopije(const QString& putanja) {
    const QString ime = QFileInfo(putanja).fileName();
    return ime.startsWith(QLatin1String("KWBaza")) &&
           (ime.endsWith(QLatin1String(".bak")) || ime.endsWith(QLatin1String(".zip")));
}

QString VremenskaOznaka(const QDateTime& trenutak) {
    return trenutak.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

QStringList KopijeBaze(const QString& mapa, const QString& baza, const QStringList& nastavci) {
    const QRegularExpression ime("^" + QRegularExpression::escape(baza) +
                                 "_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(_auto)?\\.");
    QStringList r;
    for (const QString& i : QDir(mapa).entryList(QDir::Files, QDir::Name))
        if (ime.match(i).hasMatch() &&
            std::any_of(nastavci.begin(), nastavci.end(), [&i](const QString& n) { return i.endsWith(n); }))
            r << i;
    return r;
}

void UkloniStareKopije(const QString& mapa, const QString& baza, const QStringList& nastavci, int broj,
                       const QString& nova) {
    QDir dir(mapa);
    QStringList imena = KopijeBaze(mapa, baza, nastavci);
    imena.removeAll(nova);
    while (!imena.isEmpty() && imena.size() + 1 > std::max(broj, 1))
        dir.remove(imena.takeFirst());
}

SigurnosnaKopija::SigurnosnaKopija(ado::ConnectionParams posluzitelj, QString mapaAlata)
    : p_(std::move(posluzitelj)), mapaAlata_(std::move(mapaAlata)) {}

QString SigurnosnaKopija::NazivPrivremeneBaze(const QString& baza) {
    return baza.left(50) + QStringLiteral("_obnova");
}

QString SigurnosnaKopija::alat(const QString& ime) const {
    return mapaAlata_.isEmpty() ? ime : QDir(mapaAlata_).filePath(ime);
}

void SigurnosnaKopija::pokreni(const QString& program, const QStringList& argumenti, const QString& opis,
                               const ado::ConnectionParams* kao) const {
    const ado::ConnectionParams& p = kao ? *kao : p_;
    QProcess proces;
    // The password goes through the environment, never on the command line.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PGHOST", p.Server);
    env.insert("PGPORT", QString::number(p.Port));
    env.insert("PGUSER", p.User);
    env.insert("PGAPPNAME", p.ApplicationName);
    if (p.Password.isEmpty())
        env.remove("PGPASSWORD");
    else
        env.insert("PGPASSWORD", p.Password);
    proces.setProcessEnvironment(env);
    proces.start(alat(program), argumenti);
    if (!proces.waitForStarted())
        throw greska(opis + QStringLiteral(": program ") + alat(program) +
                     QStringLiteral(" se ne može pokrenuti."));
    const int ms = TimeoutSekundi > 0 ? TimeoutSekundi * 1000 : -1;
    if (!proces.waitForFinished(ms)) {
        proces.kill();
        proces.waitForFinished();
        throw greska(opis + QStringLiteral(": isteklo je vrijeme (") + QString::number(TimeoutSekundi) +
                     QStringLiteral(" s)."));
    }
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0) {
        const QString poruka = QString::fromUtf8(proces.readAllStandardError()).trimmed();
        throw greska(opis + QStringLiteral(" nije uspjelo.") +
                     (poruka.isEmpty() ? QString() : "\r\n" + poruka));
    }
}

void SigurnosnaKopija::IzradiKopiju(const QString& baza, const QString& datoteka) const {
    const QString privremena = datoteka + QStringLiteral(".dio");
    QFile::remove(privremena);
    try {
        {
            ado::ConnectionParams postgres = p_;
            postgres.Database = QStringLiteral("postgres");
            ado::TADOConnection conn;
            otvoriUKatalogu(conn, postgres);
            ukloniOstatke(conn);
        }
        // The set-up's own schema is made anew by the set-up after a restore (see VratiKopiju).
        const PrijavaVlasnika vlasnik(p_, baza);
        const ado::ConnectionParams kao = vlasnik.parametri();
        pokreni("pg_dump",
                QStringList{"--format=custom", "--file=" + privremena, "--exclude-schema=welmo_uprava"} +
                    vlasnik.argumenti() + QStringList{bazaZaAlat(baza)},
                QStringLiteral("Izrada sigurnosne kopije baze ") + baza, &kao);
    } catch (...) {
        QFile::remove(privremena);
        throw;
    }
    QFile::remove(datoteka);
    if (!QFile::rename(privremena, datoteka)) {
        QFile::remove(privremena);
        throw greska(QStringLiteral("Sigurnosnu kopiju nije moguće spremiti u datoteku ") + datoteka + '.');
    }
}

QString SigurnosnaKopija::ZaprekaVracanju(const QString& baza) const {
    ado::ConnectionParams posluzitelj = p_;
    posluzitelj.Database = QStringLiteral("postgres");
    ado::TADOConnection conn;
    otvoriUKatalogu(conn, posluzitelj);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT r.rolsuper OR (r.rolcreatedb AND EXISTS (SELECT 1 FROM pg_database d "
                  "WHERE d.datname = :Baza AND pg_has_role(r.oid, d.datdba, 'MEMBER'))) AS Smije "
                  "FROM pg_roles r WHERE r.rolname = current_user");
    q.Parameters.ParamByName("Baza").SetValue(baza, ado::ftString);
    q.Open();
    if (!q.Eof() && q.FieldByName("Smije").AsBoolean())
        return {};
    return QStringLiteral("Sigurnosnu kopiju baze ") + baza +
           QStringLiteral(" vraća administrator baze (vlasnik baze kojemu je dopušteno stvaranje baza na "
                          "poslužitelju) ili administrator poslužitelja. Prijava ") +
           p_.User + QStringLiteral(" to ne smije; zatražite od administratora da vrati sigurnosnu kopiju.");
}

namespace {

// What a restore killed earlier may have left, or a database someone gave such a name, is
// kept under a name of its own and the user is told; nothing is dropped unseen.
QStringList preimenujOstatke(ado::TADOConnection& conn, const QString& nova, const QString& staraPrivremena) {
    QStringList poruke;
    for (const QString& ostatak : {nova, staraPrivremena}) {
        if (conn.ExecuteScalar("SELECT count(*) FROM pg_database WHERE datname = " + rtl::QuotedStr(ostatak))
                .toInt() == 0)
            continue;
        const QString novoIme = ostatak.left(40) +
                                (ostatak == nova ? QStringLiteral("_obnova_") : QStringLiteral("_staro_")) +
                                QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
        try {
            conn.Execute("ALTER DATABASE " + ident(ostatak) + " RENAME TO " + ident(novoIme));
        } catch (const ado::EDatabaseError& e) {
            throw greska(QStringLiteral("Baza ") + ostatak +
                         QStringLiteral(" već postoji i nije je moguće preimenovati; vraćanje sigurnosne "
                                        "kopije nije pokrenuto.\r\n") +
                         e.message());
        }
        poruke << QStringLiteral("Postojeća baza ") + ostatak + QStringLiteral(" preimenovana je u ") +
                      novoIme + QStringLiteral(" (ostatak ranijeg vraćanja: pregledajte je i uklonite).");
    }
    return poruke;
}

// The old database's rights and settings on the new one.
void prenesiPravaIPostavke(ado::TADOConnection& conn, const QString& nova, const QString& staraLit,
                           const QString& novaLit, const QString& izBaze) {
    QStringList prava = naredbe(
        conn,
        "SELECT format('GRANT %s ON DATABASE %I TO %s', a.privilege_type, " + novaLit +
            ", CASE WHEN a.grantee = 0 THEN 'PUBLIC' ELSE quote_ident(pg_get_userbyid(a.grantee)) END)" +
            " FROM pg_database d, aclexplode(d.datacl) a WHERE d.datname = " + staraLit);
    // A boolean comes back as its text, "t" or "f"; without an ACL the database keeps the
    // defaults, PUBLIC's connect among them.
    if (conn.ExecuteScalar("SELECT d.datacl IS NOT NULL" + izBaze).toString() == QLatin1String("t"))
        prava.prepend("REVOKE ALL ON DATABASE " + ident(nova) + " FROM PUBLIC");
    // Settings of the database, and of a role in it, but for the search path and the role:
    // a path the owner set (public first, say) would have every later session of the
    // superuser's on the new database find the owner's operators before the server's, and
    // a role would start them as the owner; the program names its own path in every session.
    const QStringList postavke = naredbe(
        conn, "SELECT CASE WHEN s.setrole = 0 THEN format('ALTER DATABASE %I SET %s', " + novaLit +
                  ", v.izraz) ELSE format('ALTER ROLE %I IN DATABASE %I SET %s', "
                  "pg_get_userbyid(s.setrole), " +
                  novaLit +
                  ", v.izraz) END FROM pg_db_role_setting s JOIN pg_database d ON d.oid = s.setdatabase "
                  "CROSS JOIN LATERAL unnest(s.setconfig) c(postavka) "
                  "CROSS JOIN LATERAL (SELECT split_part(c.postavka, '=', 1) AS ime, "
                  "substr(c.postavka, strpos(c.postavka, '=') + 1) AS vrijednost) kv "
                  "CROSS JOIN LATERAL (SELECT format('%I = %s', kv.ime, quote_literal(kv.vrijednost)) "
                  "AS izraz) v WHERE kv.ime NOT IN ('search_path', 'role') AND d.datname = " +
                  staraLit);
    for (const QString& n : prava + postavke)
        conn.Execute(n);
}

// The user administration as the set-up makes it in the new database, the old group's users let in.
void uskladiKorisnikeNove(ado::TADOConnection& conn, const ado::ConnectionParams& posluzitelj,
                          const QString& nova, const QString& staraLit, const QString& novaLit) {
    ado::ConnectionParams uNovu = posluzitelj;
    uNovu.Database = nova;
    ado::TADOConnection novaBaza;
    otvoriUKatalogu(novaBaza, uNovu);
    // The set-up marks this database's older users with the name it runs under, here the
    // temporary one: those it marks now (not any marked so before) are the database's.
    const QString vecOznaceni =
        conn.ExecuteScalar("SELECT coalesce(string_agg(oid::text, ','), '') FROM pg_roles WHERE "
                           "shobj_description(oid, 'pg_authid') = 'welmo:' || " +
                           novaLit)
            .toString();
    schema::secureUserAdministration(novaBaza);
    // The restored database has a group of users of its own. The old group's users join
    // it and the old group, copied with the rights above, goes; where the old database had
    // no group yet, its users connected by the server's default, which the set-up took
    // away, and every login marked as its user joins.
    conn.Execute("DO $$ DECLARE stara name := 'welmo_baza_' || (SELECT oid FROM pg_database WHERE "
                 "datname = " +
                 staraLit +
                 "); grupa name := 'welmo_baza_' || (SELECT oid FROM pg_database WHERE datname = " + novaLit +
                 "); r record; BEGIN "
                 "FOR r IN SELECT o.rolname FROM pg_roles o WHERE shobj_description(o.oid, 'pg_authid') = "
                 "'welmo:' || " +
                 novaLit + " AND NOT o.oid = ANY ('{" + vecOznaceni +
                 "}'::oid[]) LOOP "
                 "EXECUTE format('COMMENT ON ROLE %I IS %L', r.rolname, 'welmo:' || " +
                 staraLit +
                 "); END LOOP; "
                 "IF to_regrole(stara) IS NULL THEN "
                 "FOR r IN SELECT o.rolname FROM pg_roles o WHERE o.rolcanlogin AND NOT (o.rolsuper OR "
                 "o.rolcreaterole OR o.rolcreatedb OR o.rolreplication OR o.rolbypassrls) "
                 "AND shobj_description(o.oid, 'pg_authid') = 'welmo:' || " +
                 staraLit +
                 " AND EXISTS (SELECT 1 FROM pg_auth_members m WHERE m.member = o.oid "
                 "AND m.roleid = 'welmo_program'::regrole) "
                 "AND NOT EXISTS (SELECT 1 FROM pg_database d WHERE d.datdba = o.oid) "
                 "AND NOT pg_has_role(o.oid, grupa, 'MEMBER') LOOP "
                 "EXECUTE format('GRANT %I TO %I', grupa, r.rolname); END LOOP; RETURN; END IF; "
                 "FOR r IN SELECT pg_get_userbyid(m.member) AS ime FROM pg_auth_members m "
                 "WHERE m.roleid = to_regrole(stara) AND m.member <> 'welmo_korisnici'::regrole LOOP "
                 "EXECUTE format('GRANT %I TO %I', grupa, r.ime); END LOOP; "
                 "EXECUTE format('REVOKE CONNECT ON DATABASE %I FROM %I', " +
                 novaLit + ", stara); END $$");
}

// The switch: both renames commit together, in a moment when nobody else is connected
// (the server refuses to rename a database in use). The old database is never closed to
// connections, so a run killed here leaves it as it was, open to its users.
void zamijeniBaze(ado::TADOConnection& conn, const QString& baza, const QString& nova,
                  const QString& staraPrivremena, const QString& staraLit) {
    for (int pokusaj = 0;; ++pokusaj) {
        conn.Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = " + staraLit +
                     " AND pid <> pg_backend_pid()");
        conn.BeginTrans();
        try {
            const bool oznake = jeSuperkorisnik(conn);
            if (oznake)
                oznaci(conn, "DATABASE", baza, kOznakaStare);
            conn.Execute("ALTER DATABASE " + ident(baza) + " RENAME TO " + ident(staraPrivremena));
            conn.Execute("ALTER DATABASE " + ident(nova) + " RENAME TO " + ident(baza));
            if (oznake)
                conn.Execute("COMMENT ON DATABASE " + ident(baza) + " IS NULL");
            conn.CommitTrans();
            break;
        } catch (const ado::EDatabaseError& e) {
            conn.RollbackTrans();
            // 55006: another session is connected; anything else ends the restore.
            if (e.sqlState() != QLatin1String("55006")) {
                conn.Execute("DROP DATABASE IF EXISTS " + ident(nova) + " WITH (FORCE)");
                throw;
            }
            if (pokusaj >= 100) {
                conn.Execute("DROP DATABASE IF EXISTS " + ident(nova) + " WITH (FORCE)");
                throw greska(
                    QStringLiteral("Baza ") + baza +
                    QStringLiteral(" je u upotrebi; vraćanje sigurnosne kopije nije obavljeno.\r\n") +
                    e.message());
            }
            conn.Execute("SELECT pg_sleep(0.05)");
        }
    }
}

} // namespace

// The copy restored into the new database as its owner; the copied server's transaction marks emptied.
void SigurnosnaKopija::vratiUNovu(const QString& nova, const QString& datoteka) const {
    const PrijavaVlasnika vlasnik(p_, nova);
    const ado::ConnectionParams kao = vlasnik.parametri();
    QStringList argumenti{"--exit-on-error", "--exclude-schema=welmo_uprava"};
    // Everything the owner restores is his; the set-up gives away what is not (below).
    if (vlasnik.kaoVlasnik())
        argumenti << "--no-owner";
    pokreni("pg_restore", argumenti + vlasnik.argumenti() + QStringList{bazaZaAlat(nova), datoteka},
            QStringLiteral("Vraćanje sigurnosne kopije"), &kao);
    // The marks that transactions running on the copied server kept (a new header, an
    // open path, a closed till day) name them by that server's transaction numbers: here
    // the numbers mean nothing, and one this server has not reached yet fails the status
    // check of every later save. None of those transactions runs here, so the tables of
    // such marks (those with a transaction number column) are emptied.
    ado::TADOConnection novaKaoVlasnik;
    vlasnik.otvoriKaoVlasnik(novaKaoVlasnik);
    novaKaoVlasnik.Execute(
        "DO $$ DECLARE t regclass; BEGIN FOR t IN SELECT DISTINCT c.oid::regclass FROM pg_class c "
        "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
        "WHERE a.atttypid = 'pg_catalog.xid8'::regtype AND c.relkind IN ('r', 'p') "
        "AND c.relnamespace NOT IN ('pg_catalog'::regnamespace, 'information_schema'::regnamespace) "
        "LOOP EXECUTE format('TRUNCATE %s', t); END LOOP; END $$");
}

void SigurnosnaKopija::uskladiPravaModula(const QString& baza, QStringList& poruke) const {
    try {
        const PrijavaVlasnika vlasnik(p_, baza);
        ado::TADOConnection kaoVlasnik;
        vlasnik.otvoriKaoVlasnik(kaoVlasnik);
        // Like the restore itself, the grants of every table are waited for: cut off by the
        // statement time-out on a busy server they would leave the rights unmatched.
        kaoVlasnik.CommandTimeout = 0;
        kaoVlasnik.Execute(
            "DO $$ DECLARE r record; ova text := (SELECT d.oid::text FROM pg_catalog.pg_database d "
            "WHERE d.datname OPERATOR(pg_catalog.=) pg_catalog.current_database()); BEGIN "
            "IF pg_catalog.to_regprocedure('public.uredipravamodula(uuid, boolean)') IS NULL THEN "
            "RETURN; END IF; "
            "FOR r IN SELECT DISTINCT c.oid::pg_catalog.regclass AS t, g.rolname FROM "
            "pg_catalog.pg_class c "
            "CROSS JOIN LATERAL (SELECT (pg_catalog.aclexplode(c.relacl)).grantee UNION "
            "SELECT (pg_catalog.aclexplode(a.attacl)).grantee FROM pg_catalog.pg_attribute a "
            "WHERE a.attrelid OPERATOR(pg_catalog.=) c.oid) x(grantee) "
            "JOIN pg_catalog.pg_roles g ON g.oid OPERATOR(pg_catalog.=) x.grantee "
            "WHERE c.relnamespace OPERATOR(pg_catalog.=) 'public'::pg_catalog.regnamespace "
            "AND g.rolname OPERATOR(pg_catalog.~) '^welmo_(m_[0-9]+_|v_[0-9]+$|o_[0-9]+_)' "
            "AND NOT g.rolname OPERATOR(pg_catalog.~) ('^welmo_(m_' OPERATOR(pg_catalog.||) ova "
            "OPERATOR(pg_catalog.||) '_|v_' OPERATOR(pg_catalog.||) ova OPERATOR(pg_catalog.||) '$|o_' "
            "OPERATOR(pg_catalog.||) ova OPERATOR(pg_catalog.||) '_)') "
            "LOOP "
            "EXECUTE pg_catalog.format('REVOKE ALL ON TABLE %s FROM %I', r.t, r.rolname); END LOOP; "
            "PERFORM public.UrediPravaModula(NULL, false); "
            "PERFORM public.UskladiUlogeKorisnika(p.UserID, NULL) FROM (SELECT DISTINCT UserID FROM "
            "public.Prava) p; END $$");
        kaoVlasnik.Close();
    } catch (const ado::EDatabaseError& e) {
        poruke << QStringLiteral("Prava modula vraćene baze nisu usklađena s pravima korisnika: ") +
                      e.message();
    }
}

QStringList SigurnosnaKopija::VratiKopiju(const QString& baza, const QString& datoteka) const {
    if (const QString zapreka = ZaprekaVracanju(baza); !zapreka.isEmpty())
        throw greska(zapreka);
    if (!QFileInfo(datoteka).isFile())
        throw greska(QStringLiteral("Datoteka ") + datoteka + QStringLiteral(" ne postoji."));
    if (datoteka.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        // The dump inside is already compressed: the ratio guard stays, the size is that of a
        // whole database.
        constexpr qint64 najviseBajtova = 1024LL * 1024 * 1024 * 1024;
        QStringList imena;
        QStringList kopije;
        if (shell::PopisZipDatoteka(datoteka, imena))
            for (const QString& i : imena)
                if (i.endsWith(QLatin1String(".bak"), Qt::CaseInsensitive))
                    kopije << QFileInfo(i).fileName();
        if (kopije.size() != 1)
            throw greska(
                QStringLiteral("Datoteka ") + datoteka +
                QStringLiteral(" nije sažeta sigurnosna kopija (u njoj mora biti jedna datoteka .bak)."));
        QTemporaryDir privremena;
        if (!privremena.isValid() || !shell::RaspakirajZip(datoteka, privremena.path(), kopije[0], false,
                                                           najviseBajtova, shell::kNajveciOmjerSazimanja))
            throw greska(QStringLiteral("Sigurnosnu kopiju nije moguće raspakirati iz datoteke ") + datoteka +
                         '.');
        return VratiKopiju(baza, QDir(privremena.path()).filePath(kopije[0]));
    }
    // A file that is not a backup is refused before anything changes.
    pokreni("pg_restore", {"--list", datoteka}, QStringLiteral("Čitanje sigurnosne kopije"));

    ado::ConnectionParams posluzitelj = p_;
    posluzitelj.Database = QStringLiteral("postgres");
    ado::TADOConnection conn;
    otvoriUKatalogu(conn, posluzitelj);
    ukloniOstatke(conn);
    const QString nova = NazivPrivremeneBaze(baza);
    const QString staraPrivremena = baza.left(50) + QStringLiteral("_staro");
    const QString staraLit = rtl::QuotedStr(baza);
    const QString novaLit = rtl::QuotedStr(nova);

    if (conn.ExecuteScalar("SELECT count(*) FROM pg_database WHERE datname = " + staraLit).toInt() != 1)
        throw greska(QStringLiteral("Baza ") + baza + QStringLiteral(" ne postoji."));
    QStringList poruke = preimenujOstatke(conn, nova, staraPrivremena);

    // The new database like the old one: owner, encoding and locale, its rights and settings.
    const QString izBaze = " FROM pg_database d WHERE d.datname = " + staraLit;
    conn.Execute(
        conn.ExecuteScalar(
                "SELECT format('CREATE DATABASE %I OWNER %I TEMPLATE template0 ENCODING %L LOCALE %L "
                "LOCALE_PROVIDER %s%s', " +
                novaLit +
                ", pg_get_userbyid(d.datdba), pg_encoding_to_char(d.encoding), d.datcollate, "
                "CASE d.datlocprovider WHEN 'i' THEN 'icu' ELSE 'libc' END, "
                "CASE WHEN d.datlocprovider = 'i' THEN format(' ICU_LOCALE %L', d.daticulocale) "
                "ELSE '' END)" +
                izBaze)
            .toString());
    QStringList privremeneUloge;
    const auto ukloniPrivremeneUloge = [&conn, &privremeneUloge] {
        for (const QString& u : privremeneUloge)
            try {
                conn.Execute("DROP ROLE IF EXISTS " + ident(u));
            } catch (const ado::EDatabaseError&) {
                // Still named by a privilege somewhere: it has no members and no login.
            }
        privremeneUloge.clear();
    };
    try {
        if (jeSuperkorisnik(conn))
            oznaci(conn, "DATABASE", nova, kOznakaNove);
        prenesiPravaIPostavke(conn, nova, staraLit, novaLit, izBaze);

        // The module rights' roles the copy's privileges name, made for the restore where this
        // server lacks them (a copy from another server); the restored database then grants its
        // own roles (below) and these go again.
        if (jeSuperkorisnik(conn))
            for (const QString& u : ulogePravaIzKopije(
                     [this](const QStringList& a) {
                         pokreni("pg_restore", a, QStringLiteral("Čitanje sigurnosne kopije"));
                     },
                     datoteka))
                if (conn.ExecuteScalar(
                            "SELECT count(*) FROM pg_catalog.pg_roles WHERE rolname OPERATOR(pg_catalog.=) " +
                            rtl::QuotedStr(u))
                        .toInt() == 0) {
                    conn.Execute("CREATE ROLE " + ident(u) + " NOLOGIN");
                    privremeneUloge << u;
                }
        vratiUNovu(nova, datoteka);
        // The user administration as the set-up makes it, when this login may make it.
        if (jeSuperkorisnik(conn))
            uskladiKorisnikeNove(conn, posluzitelj, nova, staraLit, novaLit);
    } catch (...) {
        conn.Execute("DROP DATABASE IF EXISTS " + ident(nova) + " WITH (FORCE)");
        ukloniPrivremeneUloge();
        throw;
    }

    // The old database's group of users, named by its number, which a later database could get.
    const QString staraGrupa =
        "welmo_baza_" +
        conn.ExecuteScalar("SELECT oid FROM pg_database WHERE datname = " + staraLit).toString();
    zamijeniBaze(conn, baza, nova, staraPrivremena, staraLit);
    // The old database, which this restore itself renamed.
    conn.Execute("DROP DATABASE IF EXISTS " + ident(staraPrivremena) + " WITH (FORCE)");
    // Its group goes with it: its users are the new group's now, and a database made later
    // under the same number must not find them already let in. A group someone gave rights
    // elsewhere stays.
    if (jeSuperkorisnik(conn))
        conn.Execute("DO $$ BEGIN IF to_regrole(" + rtl::QuotedStr(staraGrupa) +
                     ") IS NOT NULL THEN "
                     "EXECUTE format('DROP ROLE %I', " +
                     rtl::QuotedStr(staraGrupa) +
                     "); END IF; EXCEPTION WHEN dependent_objects_still_exist THEN NULL; END $$");
    // The module rights' roles are named by the database's number: the restored tables lose the
    // grants to another database's roles (the copied one's, whose members would keep a right
    // taken away here), the owner grants this database's own and puts every user in those his
    // rights give (UrediPravaModula, UskladiUlogeKorisnika: once the database has its name, which
    // marks its users).
    if (jeSuperkorisnik(conn))
        uskladiPravaModula(baza, poruke);
    if (jeSuperkorisnik(conn)) {
        // The old database's module rights' roles, named by its number, go too.
        const QString broj = staraGrupa.mid(QStringLiteral("welmo_baza_").size());
        conn.Execute("DO $$ DECLARE r record; BEGIN FOR r IN SELECT rolname FROM pg_catalog.pg_roles WHERE "
                     "rolname OPERATOR(pg_catalog.~) " +
                     rtl::QuotedStr("^welmo_(m_" + broj + "_[0-9a-f]{32}_[dibp]|v_" + broj + "|o_" + broj +
                                    "_[a-z_]+)$") +
                     " LOOP BEGIN EXECUTE pg_catalog.format('DROP ROLE %I', r.rolname); "
                     "EXCEPTION WHEN dependent_objects_still_exist THEN NULL; END; END LOOP; END $$");
    }
    ukloniPrivremeneUloge();
    return poruke;
}

} // namespace admin
