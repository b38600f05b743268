/*
 * Helpers for tools that work on PostgreSQL databases: they turn what the user typed or a folder's
 * settings into connection parameters, log in, list databases and server facts, and bring one
 * side's rows into the other side's session. Server text goes through ParametriVeze both for
 * logging in and for describing a side, so messages name the host and port really tried. Most
 * database calls here catch exceptions and hand back false or an empty list, usually after a
 * warning box; Veza::Open lets them through to its caller. Table and column names put into SQL as
 * identifiers go through Ime.
 */
#include "tools/pomocnici/Funkcije.h"

#include "admin/SigurnosnaKopija.h"
#include "framework/Poruke.h"
#include "platform/ado/Copy.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"
#include "tools/pomocnici/Tablica.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSysInfo>

namespace alati {

namespace {

QString tekstGreske(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// Why a login of a side failed, in Croatian with what to do, the server's words below.
QString razlogPrijave(const std::exception& e, const QString& server, const QString& baza) {
    // The cast gives null for an exception that is not a database error; its text then goes to the
    // user unchanged, since there is no category or SQLSTATE to choose by.
    const auto* db = dynamic_cast<const ado::EDatabaseError*>(&e);
    const QString t = tekstGreske(e);
    if (!db)
        return t;
    switch (db->category()) {
    case ado::ErrorCategory::LoginFailed:
        // 28000: the login is right but may not connect to this database.
        if (db->sqlState() == QLatin1String("28000"))
            return t.section('\n', 0, 0);
        return "Pogrešno korisničko ime ili lozinka.";
    case ado::ErrorCategory::DatabaseMissing:
        return "Baza " + baza.trimmed() +
               " ne postoji na poslužitelju: izaberite je s popisa (\"...\") ili je napravite SchemaLiftom.";
    case ado::ErrorCategory::Connection: {
        // The reason the client library gave, in Croatian where the program knows it.
        const QString razlog = ado::connectionFailureReason(db->serverText());
        // OpisStrane is called without a database and cut at ", baza:", so "db1,5433" appears as
        // "Server: db1, port: 5433" and the message does not add that no database is chosen.
        return "Poslužitelj baze podataka ne odgovara (" + OpisStrane(server, {}).section(", baza:", 0, 0) +
               "): provjerite upisani server i je li poslužitelj pokrenut." +
               (razlog.isEmpty() ? QString() : "\nRazlog: " + razlog + ".");
    }
    default:
        return t;
    }
}

} // namespace

Veza::Veza() = default;

// Closing here, while the members still exist, keeps the order set in Close: first the session,
// then the owner login it may have been opened through.
Veza::~Veza() {
    Close();
}

// The session ends before vlasnik_ is released, because the connection may have been opened
// through that object. Calling it on a connection with no owner login is fine: resetting an empty
// pointer does nothing.
void Veza::Close() {
    ado::TADOConnection::Close();
    vlasnik_.reset();
}

// Logs in and, when a superuser opens a database owned by a role that is not one, replaces that
// session with one opened through the owner's login. Anything thrown on the way reaches the
// caller, and the connection may by then be closed or half set up.
void Veza::Open(const ado::ConnectionParams& p) {
    Close();
    // Set before connecting, so that the owner query below already runs with them. Naming pg_temp
    // last matters: left out, PostgreSQL would search temporary tables before the catalog. SET
    // ROLE NONE drops a role that the login's own defaults may have switched to.
    SessionSettings = {QStringLiteral("SET search_path = pg_catalog, pg_temp"),
                       QStringLiteral("SET ROLE NONE")};
    ado::TADOConnection::Open(p);
    // A superuser's session on a database whose owner is none.
    const bool kaoVlasnik =
        ExecuteScalar("SELECT (s.rolsuper AND NOT r.rolsuper)::int FROM pg_catalog.pg_database d "
                      "JOIN pg_catalog.pg_roles r ON r.oid = d.datdba JOIN pg_catalog.pg_roles s "
                      "ON s.rolname = session_user WHERE d.datname = pg_catalog.current_database()")
            .toInt() == 1;
    // A superuser on a database owned by a plain role gives 1 and reconnects; a superuser owner,
    // or a login that is no superuser, gives 0 and keeps the first session.
    if (kaoVlasnik) {
        // The base Close is enough, as vlasnik_ is still empty at this point. The new object must
        // be stored in the member, not a local, so that it lives as long as the session opened
        // through it.
        ado::TADOConnection::Close();
        vlasnik_ = std::make_unique<admin::PrijavaVlasnika>(p, p.Database);
        vlasnik_->otvoriKaoVlasnik(*this);
    }
    // The narrow path served only the set-up. From here unqualified table names resolve by the
    // session's default path again, which callers' own SQL relies on.
    Execute("RESET search_path");
}

// At most 15 characters are kept: "racunovodstvo-02" becomes "racunovodstvo-0".
QString DohvatiNazivRacunala() {
    return QSysInfo::machineHostName().left(15);
}

// The list comes from PGHOST alone, with no search of the network: "db1, db2" gives two entries,
// and an unset variable leaves the list empty.
void DohvatiPopisSQLServera(QStringList& lista) {
    lista.clear();
    for (const QString& s : qEnvironmentVariable("PGHOST").split(',', Qt::SkipEmptyParts))
        lista << s.trimmed();
}

ado::ConnectionParams ParametriVeze(const QString& server, const QString& baza, const QString& login,
                                    const QString& lozinka) {
    ado::ConnectionParams p;
    QString s = server.trimmed();
    // A host that starts with a slash is taken by the PostgreSQL client library as the directory
    // of a Unix socket, so "(local)" connects without TCP.
    if (s.compare("(local)", Qt::CaseInsensitive) == 0)
        s = "/var/run/postgresql";
    const int zarez = s.lastIndexOf(',');
    // "db1,5433" is split into host db1 and port 5433. Without a comma the port keeps the default
    // of ConnectionParams.
    if (zarez > 0) {
        p.Port = s.mid(zarez + 1).toInt();
        s = s.left(zarez);
    }
    p.Server = s;
    p.Database = baza.trimmed();
    p.User = login.trimmed();
    // Unlike the other fields the password is not trimmed, since spaces at its ends may belong to
    // it.
    p.Password = lozinka;
    p.ApplicationName = "Welmo alati";
    return p;
}

PostavkeMape ProcitajPostavkeMape(const QString& mapa) {
    const QDir d(mapa.isEmpty() ? QDir::currentPath() : mapa);
    // A missing file is no error for QSettings: the values read as empty, and the login then falls
    // through to the sources below. The first one that is not blank wins.
    const QSettings ini(d.filePath("postavke.ini"), QSettings::IniFormat);
    PostavkeMape p;
    p.server = ini.value("Database/SQLServer").toString().trimmed();
    p.baza = ini.value("Database/Name").toString().trimmed();
    p.login = ini.value("User/Name").toString().trimmed();
    // The installation's first administrator, as the set-up wrote him when it made the database.
    if (p.login.isEmpty())
        p.login = ini.value("Database/Administrator").toString().trimmed();
    if (p.login.isEmpty())
        p.login = qEnvironmentVariable("PGUSER").trimmed();
    if (p.login.isEmpty())
        p.login = qEnvironmentVariable("USER").trimmed();
    return p;
}

QString OpisStrane(const QString& server, const QString& baza) {
    const ado::ConnectionParams p = ParametriVeze(server, baza, {}, {});
    return QString("Server: %1, port: %2, baza: %3")
        .arg(p.Server.isEmpty() ? QString("nije upisan") : p.Server, QString::number(p.Port),
             p.Database.isEmpty() ? QString("nije izabrana") : p.Database);
}

// Gathers all missing entries into one message and tries the login only when there are none. An
// empty password is not among them; the server decides on it. A connection already open is closed
// before the attempt, so a failed login does not leave the earlier one in use.
bool SpojiNaSQLServer(Veza& veza, int timeout, const QString& server, const QString& lozinka,
                      const QString& login, const QString& baza) {
    QStringList razlozi;
    if (server.trimmed().isEmpty())
        razlozi << "- Nije izabran SQL server.";
    if (baza.trimmed().isEmpty())
        razlozi << "- Nije izabrana baza.";
    if (login.trimmed().isEmpty())
        razlozi << "- Nije upisan korisnik.";
    if (razlozi.isEmpty()) {
        try {
            if (veza.Connected())
                veza.Close();
            veza.ConnectionTimeout = 15;
            // The caller's timeout limits commands only; the limit for connecting is fixed one
            // line above. Both are set before Open, which itself runs queries.
            veza.CommandTimeout = timeout;
            veza.Open(ParametriVeze(server, baza, login, lozinka));
        } catch (const std::exception& e) {
            razlozi << "- " + razlogPrijave(e, server, baza);
        }
    }
    if (!razlozi.isEmpty()) {
        framework::WarningBox("Logiranje nije moguće iz ovih razloga:\n" + razlozi.join('\n'));
        return false;
    }
    return veza.Connected();
}

// Logs in to the "postgres" database, because the user has not chosen one yet. Templates and
// databases that refuse connections are left out in either mode; bezSistemskih also drops
// "postgres" itself. An empty result can mean a failed login as well as no databases, and only the
// warning box tells them apart.
QStringList NapuniPopisBaza(const QString& server, const QString& login, const QString& lozinka,
                            bool bezSistemskih, bool sTekstomGreske) {
    try {
        Veza veza;
        veza.Open(ParametriVeze(server, "postgres", login, lozinka));
        const Redovi r =
            Procitaj(veza,
                     QString("SELECT datname AS name FROM pg_catalog.pg_database WHERE datallowconn "
                             "AND NOT datistemplate %1 ORDER BY name")
                         .arg(bezSistemskih ? "AND datname <> 'postgres'" : ""),
                     bezSistemskih ? 10 : 15);
        QStringList baze;
        for (const QStringList& red : r.redovi)
            baze << red[0];
        return baze;
    } catch (const std::exception& e) {
        framework::WarningBox(sTekstomGreske
                                  ? "Logiranje neuspjelo!\n\n" + razlogPrijave(e, server, "postgres")
                                  : QString("Logiranje neuspjelo!"));
        return {};
    }
}

// Purely informative, so a failed login or query is swallowed and the caller gets an empty list
// without a message.
QStringList PrikaziVerzijuServera(const QString& server, const QString& lozinka, const QString& login) {
    QStringList linije;
    if (server.trimmed().isEmpty() || login.trimmed().isEmpty())
        return linije;
    try {
        Veza veza;
        veza.Open(ParametriVeze(server, "postgres", login, lozinka));
        const Redovi r = Procitaj(
            veza,
            "SELECT pg_catalog.current_setting('server_version') AS \"Version \", "
            "'' AS \"Level   \", pg_catalog.split_part(pg_catalog.version(), ',', 1) AS \"Edition \", "
            "'PostgreSQL License' AS \"License \", "
            "pg_catalog.current_setting('max_connections') AS \"NumLic  \", "
            "COALESCE(pg_catalog.host(pg_catalog.inet_server_addr()), 'localhost') AS \"Machine \", "
            "pg_catalog.current_setting('listen_addresses') || ':' || pg_catalog.current_setting('port') AS "
            "\"Server  \", "
            "COALESCE(NULLIF(pg_catalog.current_setting('cluster_name'), ''), 'Default') AS \"Instance\"");
        // The column aliases serve as labels, padded or cut to 8 characters so that the colons
        // line up. Over a Unix socket the server address is null, which gives "Machine :
        // localhost".
        for (int i = 0; i < r.kolone.size() && !r.redovi.isEmpty(); ++i)
            linije << r.kolone[i].leftJustified(8, ' ', true) + ": " + r.redovi[0][i];
    } catch (const std::exception&) {
    }
    return linije;
}

bool DohvatiRelacijskeTablice(ado::TADOConnection& veza, const QString& tablica,
                              QList<RelacijskaTablica>& redovi) {
    // Emptied before the query, so a failure leaves no rows of an earlier call behind.
    redovi.clear();
    try {
        const Redovi r = Procitaj(
            veza, "SELECT n.nspname AS schema_name, rt.relname AS ref_table, ra.attname AS ref_column, "
                  "c.conname AS ref_FK_NAME, t.relname AS rel_table, a.attname AS rel_column "
                  "FROM pg_catalog.pg_constraint c "
                  "CROSS JOIN LATERAL pg_catalog.unnest(c.conkey, c.confkey) AS k(stupac, referentni) "
                  "JOIN pg_catalog.pg_class t ON t.oid = c.conrelid "
                  "JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace "
                  "JOIN pg_catalog.pg_class rt ON rt.oid = c.confrelid "
                  "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.stupac "
                  "JOIN pg_catalog.pg_attribute ra ON ra.attrelid = c.confrelid AND ra.attnum = k.referentni "
                  "WHERE c.contype = 'f' AND rt.relname = pg_catalog.lower(" +
                      rtl::QuotedStr(tablica) + ") ORDER BY rel_table, rel_column");
        for (const QStringList& red : r.redovi)
            redovi << RelacijskaTablica{red[0], red[1], red[2], red[3], red[4], red[5]};
        return true;
    } catch (const std::exception& e) {
        framework::WarningBox("Nije uspio dohvat relacijskih tablica.\n" + tekstGreske(e));
        return false;
    }
}

// The "linked server" is a temporary table in the session of veza. A closed connection returns
// false without a message; a table that does not exist counts as success.
bool UkloniLinkedServer(ado::TADOConnection& veza, const QString& naziv) {
    if (!veza.Connected())
        return false;
    try {
        // The pg_temp prefix limits the drop to this session's temporary table; a permanent table
        // of the same name stays.
        veza.Execute("DROP TABLE IF EXISTS pg_temp." + Ime(naziv));
        return true;
    } catch (const std::exception& e) {
        framework::WarningBox("Uklanjanje linked servera nije uspjelo!\n" + tekstGreske(e));
        return false;
    }
}

// Copies the destination's table into a temporary table of the reference session, which PostgreSQL
// drops when that session ends. An earlier copy under the same name is removed first, so a
// repeated call refreshes the data.
bool DodajLinkedServer(ado::TADOConnection& referentna, ado::TADOConnection& odrediste, const QString& naziv,
                       const QString& tablica) {
    if (!referentna.Connected() || !odrediste.Connected())
        return false;
    if (!UkloniLinkedServer(referentna, naziv))
        return false;
    QString strana = "referentnoj";
    try {
        // The destination's rows in the columns of the reference table, in the reference
        // session, so that each view is one statement there.
        referentna.Execute("CREATE TEMP TABLE " + Ime(naziv) + " (LIKE " + Ime(tablica) + ")");
        const Redovi kolone =
            Procitaj(referentna, "SELECT a.attname FROM pg_catalog.pg_attribute a WHERE a.attrelid = " +
                                     rtl::QuotedStr("pg_temp." + Ime(naziv)) +
                                     "::pg_catalog.regclass "
                                     "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum");
        // Both COPY statements use this one list, so the two tables may order their columns
        // differently. Extra columns of the destination are ignored; one it lacks makes the copy
        // fail.
        QStringList imena;
        for (const QStringList& red : kolone.redovi)
            imena << Ime(red[0]);
        strana = "odredišnoj";
        // All the rows are held in memory between the two copies, so a large table costs its full
        // text size.
        const QByteArray redovi = ado::CopyOut(odrediste, "COPY (SELECT " + imena.join(", ") + " FROM " +
                                                              Ime(tablica) + ") TO STDOUT");
        ado::CopyIn(referentna, "COPY pg_temp." + Ime(naziv) + " (" + imena.join(", ") + ") FROM STDIN",
                    redovi);
        return true;
    } catch (const std::exception& e) {
        framework::WarningBox("Formiranje linked servera nije uspjelo!\nGreška u " + strana +
                              " bazi: " + tekstGreske(e));
        return false;
    }
}

QString Ime(const QString& naziv) {
    // As PostgreSQL's quote_ident: bare only a lower-case plain name that is no keyword the
    // parser reserves (quoting more of them than it must changes nothing).
    static const QRegularExpression obicno("^[a-z_][a-z0-9_$]*$");
    static const QSet<QString> rezervirane = [] {
        const QStringList l =
            QStringLiteral(
                "all analyse analyze and any array as asc asymmetric authorization between bigint "
                "binary bit boolean both case cast char character check coalesce collate collation "
                "column concurrently constraint create cross current_catalog current_date "
                "current_role current_schema current_time current_timestamp current_user dec decimal "
                "default deferrable desc distinct do else end except exists extract false fetch float "
                "for foreign freeze from full grant greatest group grouping having ilike in initially "
                "inner inout int integer intersect interval into is isnull join json lateral leading "
                "least left like limit localtime localtimestamp national natural nchar none normalize "
                "not notnull null nullif numeric offset on only or order out outer overlaps overlay "
                "placing position precision primary real references returning right row select "
                "session_user setof similar smallint some substring symmetric system_user table "
                "tablesample then time timestamp to trailing treat trim true union unique user using "
                "values varchar variadic verbose when where window with xmlattributes xmlconcat "
                "xmlelement xmlexists xmlforest xmlnamespaces xmlparse xmlpi xmlroot xmlserialize "
                "xmltable")
                .split(' ');
        return QSet<QString>(l.begin(), l.end());
    }();
    if (obicno.match(naziv).hasMatch() && !rezervirane.contains(naziv))
        return naziv;
    // Quoting keeps the case and doubles inner quotes: Racuni becomes "Racuni", order becomes
    // "order" and a"b becomes "a""b", while racuni stays bare. A name given in the wrong case is
    // therefore not found.
    return '"' + QString(naziv).replace('"', "\"\"") + '"';
}

} // namespace alati
