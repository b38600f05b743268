#include "testsupport/TestDatabase.h"

#include "platform/ado/TADOQuery.h"
#include "schema/SchemaRunner.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

// The same names and passwords stand in testcluster.sh, which makes these roles.
const char* const kOwnerName = "welmo_vlasnik_testova";
const char* const kOwnerPassword = "Vlasnik-Testova-1";
const char* const kProgramUserName = "welmo_korisnik_testova";
const char* const kProgramUserPassword = "Korisnik-Testova-1";
const char* const kSecretsUserName = "welmo_tajnik_testova";
const char* const kSecretsUserPassword = "Tajnik-Testova-1";

namespace {

std::unique_ptr<ado::TADOConnection> suiteConn;
std::unique_ptr<ado::TADOConnection> ownerConn;
std::unique_ptr<ado::TADOConnection> cuvarConn;
std::unique_ptr<ado::TADOConnection> secretsConn;
std::unique_ptr<ado::TADOConnection> superConn;
bool suiteCreated = false;
QStringList suiteRoles;
// The module row made for the default users' rights in a database that had none of the program's
// modules yet (empty once the shipped modules are in).
QString zadaniModul;

QString sqlIdent(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}
QString sqlText(const QString& text) {
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

ado::ConnectionParams clusterLogin(const QString& user, const QString& password, const QString& database) {
    if (!haveTestCluster())
        throw std::runtime_error("WELMO_TEST_PGHOST is not set: run this suite through ctest");
    ado::ConnectionParams p;
    p.Server = qEnvironmentVariable("WELMO_TEST_PGHOST");
    p.Port = qEnvironmentVariableIntValue("WELMO_TEST_PGPORT");
    if (p.Port == 0)
        p.Port = 5432;
    p.User = user;
    p.Password = password;
    p.Database = database;
    p.ApplicationName = "welmo-test";
    return p;
}

// The tables a test makes for itself (through vlasnikVeze: the owner's, tables the program never
// makes) are read and written by the tests' program users, as the suite's own tables are. The
// database gives a table the owner makes nothing by default (UrediPravaKorisnika takes it away
// again on every run), so the suite's copy gives its fixtures these rights of its own.
void otvoriTabliceTestova(ado::TADOConnection& veza) {
    veza.Execute(
        QString("ALTER DEFAULT PRIVILEGES FOR ROLE %1 IN SCHEMA public GRANT SELECT, INSERT, UPDATE, "
                "DELETE ON TABLES TO welmo_program")
            .arg(sqlIdent(kOwnerName)));
}

// The default users were made for the template, so the rights routine of a suite's copy leaves
// them out of its modules' group roles (a login of another database): the server's superuser puts
// them in and takes them out as the routine does for a user of this database
// (UskladiUlogeKorisnika), from their rows of PravaModuli (the access right's role of the till's
// work among them) and Prava, so that the database holds
// their writes by their rights as it holds every user's.
void uskladiUlogeZadanihKorisnika(ado::TADOConnection& super) {
    super.Execute(
        "DO $$ DECLARE r record; BEGIN "
        "FOR r IN SELECT * FROM (WITH zadani AS ("
        "SELECT u.login::text AS login, public.UlogaPrava(m.ID, o.pravo) AS uloga, "
        "coalesce(CASE o.pravo WHEN 'dodavanje' THEN p.Dodavanje WHEN 'izmjena' THEN p.Izmjena "
        "WHEN 'pristup' THEN p.Pristup ELSE p.Brisanje END, 0) = 1 AS ima FROM public.sysusers u CROSS JOIN "
        "public.Moduli m CROSS JOIN (VALUES ('dodavanje'), ('izmjena'), ('brisanje'), ('pristup')) o(pravo) "
        "LEFT JOIN public.PravaModuli p ON p.ModulID = m.ID AND p.UserID = u.uid WHERE u.login IN (" +
        sqlText(QString::fromLatin1(kProgramUserName)) + ", " +
        sqlText(QString::fromLatin1(kSecretsUserName)) +
        ") UNION ALL SELECT u.login::text, public.UlogaPrava(NULL, NULL), coalesce((SELECT "
        "pr.VazniMaticniIFiskalniPodaci "
        "= 1 FROM public.Prava pr WHERE pr.UserID = u.uid LIMIT 1), false) FROM public.sysusers u WHERE "
        "u.login IN (" +
        sqlText(QString::fromLatin1(kProgramUserName)) + ", " +
        sqlText(QString::fromLatin1(kSecretsUserName)) +
        // The other general rights that write tables (ModuliTablice's OpcePravo).
        ") UNION ALL SELECT u.login::text, public.UlogaPrava(NULL, o.pravo), coalesce((SELECT "
        "(to_jsonb(pr) ->> o.pravo) = '1' FROM public.Prava pr WHERE pr.UserID = u.uid LIMIT 1), false) "
        "FROM public.sysusers u CROSS JOIN (SELECT DISTINCT lower(mt.OpcePravo::text) AS pravo FROM "
        "public.ModuliTablice mt WHERE coalesce(mt.OpcePravo, '') <> '' AND EXISTS (SELECT 1 FROM "
        "pg_catalog.pg_attribute a WHERE a.attrelid = 'public.prava'::regclass AND a.attname = "
        "lower(mt.OpcePravo::text) AND a.attnum > 0 AND NOT a.attisdropped)) o WHERE u.login IN (" +
        sqlText(QString::fromLatin1(kProgramUserName)) + ", " +
        sqlText(QString::fromLatin1(kSecretsUserName)) +
        // Only the roles that are missing or whose membership differs from the rights are touched.
        ")) SELECT z.login, z.uloga, z.ima, g.oid IS NOT NULL AS postoji, "
        "CASE WHEN g.oid IS NULL THEN false ELSE pg_has_role(z.login, g.oid, 'MEMBER') END AS clan "
        "FROM zadani z LEFT JOIN pg_catalog.pg_roles g ON g.rolname = z.uloga) p "
        "WHERE NOT p.postoji OR p.ima <> p.clan "
        "LOOP PERFORM welmo_uprava.ulogamodula(r.uloga, NULL, NULL); "
        "IF r.ima THEN EXECUTE format('GRANT %I TO %I', r.uloga, r.login); "
        "ELSIF r.clan THEN EXECUTE format('REVOKE %I FROM %I', r.uloga, r.login); "
        "END IF; END LOOP; END $$");
}

void uskladiUlogeZadanihKorisnika() {
    ado::TADOConnection super;
    super.Open(superuserParams(suiteDatabaseName()));
    uskladiUlogeZadanihKorisnika(super);
}

// A module's operation written into a program user's rights through the rights routine, over the
// owner's connection; the module's row made when the database has none. The default users' group
// roles are left to the caller (uskladiUlogeZadanihKorisnika): they follow the rows, however many
// a step writes.
void upisiPravoModula(ado::TADOConnection& vlasnik, const QString& login, const QString& modul,
                      const QString& operacija) {
    // A right the user holds already, in his row and by his group role, is not given again (as the
    // users screen writes only the switches it changed).
    if (vlasnik
            .ExecuteScalar(
                QString("SELECT EXISTS (SELECT 1 FROM PravaModuli p JOIN Moduli m ON m.ID = p.ModulID JOIN "
                        "sysusers u ON u.uid = p.UserID WHERE m.Naziv = %2 AND u.login = %1 AND "
                        "(to_jsonb(p) ->> lower(%3)) = '1' AND CASE WHEN lower(%3) = 'pregled' THEN true "
                        "WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = UlogaPrava(m.ID, %3)) "
                        "THEN false ELSE pg_has_role(u.login::text, UlogaPrava(m.ID, %3), 'MEMBER') END)")
                    .arg(sqlText(login), sqlText(modul), sqlText(operacija)))
            .toString() == QLatin1String("t"))
        return;
    vlasnik.Execute(QString("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT %1, %1 WHERE NOT EXISTS "
                            "(SELECT 1 FROM Moduli WHERE Naziv = %1)")
                        .arg(sqlText(modul)));
    vlasnik.Execute(QString("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = %1), "
                            "%2, %3, true)")
                        .arg(sqlText(login), sqlText(modul), sqlText(operacija)));
}

// The same with the default users' group roles following at once.
void pravoModula(ado::TADOConnection& vlasnik, const QString& login, const QString& modul,
                 const QString& operacija) {
    upisiPravoModula(vlasnik, login, modul, operacija);
    uskladiUlogeZadanihKorisnika();
}

const QStringList& zadanaPrava() {
    static const QStringList p{"Dodavanje", "Izmjena", "Brisanje"};
    return p;
}

// The sales clerk's rights of both default users in the rows (their group roles are the caller's).
void dajZadanaPrava(ado::TADOConnection& vlasnik) {
    if (vlasnik.ExecuteScalar("SELECT count(*) FROM Moduli").toInt() == 0)
        zadaniModul =
            vlasnik
                .ExecuteScalar(
                    "INSERT INTO Moduli (Naziv, KratkiNaziv) VALUES ('Prodaja', 'Prodaja') RETURNING ID")
                .toString();
    for (const char* korisnik : {kProgramUserName, kSecretsUserName})
        for (const QString& pravo : zadanaPrava())
            upisiPravoModula(vlasnik, QString::fromLatin1(korisnik), QStringLiteral("Prodaja"), pravo);
}

// The template of the suites that hold the module rights (pripremiPredlozakPravaModula).
const char* const kPredlozakPravaModula = "kwbaza_template_moduli";

// The first run's grants of the template went to the group roles its own database names; a copy
// keeps them as the template's catalogue has them, held by those roles. They are handed over to
// the roles of this database for the same module and operation, made here as the rights routine
// makes them (welmo_uprava.ulogamodula): each privilege on a table or a column that a role of the
// template holds becomes the same privilege of this database's role in its place, and the
// server's record of what depends on which role with it. The copy then holds what the first
// run's grants give a database of its own, and no role of the template holds anything in it.
void preuzmiPravaPredloska(ado::TADOConnection& super) {
    super.Execute(QString(R"(
DO $$
DECLARE
    predlozak text := (SELECT d.oid::text FROM pg_database d WHERE d.datname = %1);
    baza text := (SELECT d.oid::text FROM pg_database d WHERE d.datname = current_database());
    stare oid[];
    imena text[];
    nove oid[];
    ime text;
BEGIN
    SELECT array_agg(a.oid ORDER BY a.rolname), array_agg(a.rolname::text ORDER BY a.rolname)
      INTO stare, imena
      FROM pg_authid a
     WHERE a.rolname ~ ('^welmo_[mo]_' || predlozak || '_') OR a.rolname = 'welmo_v_' || predlozak;
    IF stare IS NULL THEN
        RETURN;
    END IF;
    FOREACH ime IN ARRAY imena LOOP
        PERFORM welmo_uprava.ulogamodula(regexp_replace(ime, '^(welmo_[mvo]_)' || predlozak, '\1' || baza),
                                         NULL, NULL);
    END LOOP;
    SELECT array_agg(n.oid ORDER BY u.i) INTO nove
      FROM unnest(imena) WITH ORDINALITY u(ime, i)
      JOIN pg_authid n ON n.rolname = regexp_replace(u.ime, '^(welmo_[mvo]_)' || predlozak, '\1' || baza);
    -- An entry of the list is "role=privileges/grantor": the role's name is exchanged, the rest
    -- and the order of the entries kept.
    UPDATE pg_class c SET relacl = z.acl
      FROM (SELECT k.oid,
                   array_agg(coalesce((regexp_replace(u.ime, '^(welmo_[mvo]_)' || predlozak, '\1' || baza)
                                       || substr(s.stavka::text, length(u.ime) + 1))::aclitem, s.stavka)
                             ORDER BY s.i) AS acl
              FROM pg_class k
             CROSS JOIN LATERAL unnest(k.relacl) WITH ORDINALITY s(stavka, i)
              LEFT JOIN unnest(imena) u(ime) ON u.ime = split_part(s.stavka::text, '=', 1)
             WHERE k.relacl IS NOT NULL
             GROUP BY k.oid HAVING bool_or(u.ime IS NOT NULL)) z
     WHERE c.oid = z.oid;
    UPDATE pg_attribute a SET attacl = z.acl
      FROM (SELECT t.attrelid, t.attnum,
                   array_agg(coalesce((regexp_replace(u.ime, '^(welmo_[mvo]_)' || predlozak, '\1' || baza)
                                       || substr(s.stavka::text, length(u.ime) + 1))::aclitem, s.stavka)
                             ORDER BY s.i) AS acl
              FROM pg_attribute t
             CROSS JOIN LATERAL unnest(t.attacl) WITH ORDINALITY s(stavka, i)
              LEFT JOIN unnest(imena) u(ime) ON u.ime = split_part(s.stavka::text, '=', 1)
             WHERE t.attacl IS NOT NULL
             GROUP BY t.attrelid, t.attnum HAVING bool_or(u.ime IS NOT NULL)) z
     WHERE a.attrelid = z.attrelid AND a.attnum = z.attnum;
    UPDATE pg_shdepend d SET refobjid = u.nova
      FROM unnest(stare, nove) u(stara, nova)
     WHERE d.dbid = baza::oid AND d.refclassid = 'pg_authid'::regclass AND d.refobjid = u.stara;
END
$$)")
                      .arg(sqlText(QString::fromLatin1(kPredlozakPravaModula))));
}

void createSuiteDatabase() {
    if (suiteCreated)
        return;
    ado::TADOConnection admin;
    admin.Open(superuserParams());
    admin.Execute("DROP DATABASE IF EXISTS " + sqlIdent(suiteDatabaseName()));
    admin.Execute(QString("CREATE DATABASE %1 TEMPLATE %2 OWNER %3")
                      .arg(sqlIdent(suiteDatabaseName()),
                           drziPravaModula() ? QString::fromLatin1(kPredlozakPravaModula)
                                             : QStringLiteral("kwbaza_template"),
                           sqlIdent(kOwnerName)));
    // A copy keeps the template's rights; its own user administration (the group of its users
    // above all) is made as the set-up makes it for every database.
    ado::TADOConnection uKopiju;
    uKopiju.Open(superuserParams(suiteDatabaseName()));
    schema::secureUserAdministration(uKopiju);
    const QString grupa =
        "welmo_baza_" +
        uKopiju.ExecuteScalar("SELECT oid FROM pg_database WHERE datname = current_database()").toString();
    suiteRoles.append(grupa);
    // The template's program users are this copy's users (a copy does not take the template's
    // rights to connect).
    uKopiju.Execute(QString("GRANT %1 TO %2, %3")
                        .arg(sqlIdent(grupa), sqlIdent(kProgramUserName), sqlIdent(kSecretsUserName)));
    suiteCreated = true;
    // The job the suites play by default is a sales clerk's, who writes the sales and stock
    // documents: the write rights of sales, as the users screen gives them (the rights routine;
    // it leaves the modules' group roles to the logins made for this database, and the default
    // users were made for the template). The database holds a login with no right
    // from those documents, as the screens do.
    if (drziPravaModula()) {
        // The template with the initial data holds the grants the first run gives once the
        // modules are in (frmMainStartup: the writes of each module's tables go to the group
        // roles of the database's module rights) and the clerk's rights in its rows: this
        // database's group roles take them over.
        preuzmiPravaPredloska(uKopiju);
        uskladiUlogeZadanihKorisnika(uKopiju);
        otvoriTabliceTestova(uKopiju);
        return;
    }
    // The owner's session ends here, so that a suite that never works as the owner has no
    // owner's login connected.
    {
        ado::TADOConnection vlasnik;
        vlasnik.Open(clusterLogin(kOwnerName, kOwnerPassword, suiteDatabaseName()));
        dajZadanaPrava(vlasnik);
    }
    uskladiUlogeZadanihKorisnika(uKopiju);
    otvoriTabliceTestova(uKopiju);
}

ado::TADOConnection& kept(std::unique_ptr<ado::TADOConnection>& conn, const ado::ConnectionParams& p) {
    if (!conn) {
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        conn = std::move(c);
    }
    return *conn;
}

} // namespace

void pripremiPredlozakPravaModula(ado::TADOConnection& vlasnik) {
    vlasnik.Execute("SELECT UrediPravaKorisnika()");
    dajZadanaPrava(vlasnik);
}

bool drziPravaModula() {
    return qEnvironmentVariable("WELMO_TEST_PRAVA_MODULA") == QLatin1String("1");
}

bool haveTestCluster() {
    return !qEnvironmentVariableIsEmpty("WELMO_TEST_PGHOST");
}

ado::ConnectionParams superuserParams(const QString& database) {
    // The cluster's superuser logs in over the socket as the system user running the tests.
    return clusterLogin("postgres", QString(), database);
}

QString suiteDatabaseName() {
    QString suite = qEnvironmentVariable("WELMO_TEST_SUITE", "suite").toLower();
    for (QChar& c : suite)
        if (!c.isLetterOrNumber())
            c = '_';
    return QString("kwbaza_%1_%2").arg(suite).arg(QCoreApplication::applicationPid());
}

ado::ConnectionParams suiteParams() {
    // A suite that plays the user whose work needs the credentials says so (welmo_test_role).
    const QString uloga = qEnvironmentVariable("WELMO_TEST_ULOGA");
    if (uloga == QLatin1String("tajne"))
        return secretsParams();
    if (uloga == QLatin1String("vlasnik"))
        return ownerParams();
    createSuiteDatabase();
    return clusterLogin(kProgramUserName, kProgramUserPassword, suiteDatabaseName());
}

ado::ConnectionParams ownerParams() {
    createSuiteDatabase();
    return clusterLogin(kOwnerName, kOwnerPassword, suiteDatabaseName());
}

ado::TADOConnection& connMain() {
    return kept(suiteConn, suiteParams());
}

std::unique_ptr<ado::TADOConnection> newConnection() {
    auto c = std::make_unique<ado::TADOConnection>();
    c->Open(suiteParams());
    return c;
}

ado::ConnectionParams secretsParams() {
    createSuiteDatabase();
    return clusterLogin(kSecretsUserName, kSecretsUserPassword, suiteDatabaseName());
}

ado::TADOConnection& connTajne() {
    return kept(secretsConn, secretsParams());
}

ado::TADOConnection& connOwner() {
    return kept(ownerConn, ownerParams());
}

ado::TADOConnection& vlasnikVeze(ado::TADOConnection& conn) {
    const ado::ConnectionParams& p = conn.Params();
    if (suiteCreated && (p.User == kProgramUserName || p.User == kSecretsUserName) &&
        p.Database == suiteDatabaseName())
        return connOwner();
    return conn;
}

void zatvoriVezuVlasnika() {
    if (!ownerConn)
        return;
    int pid = 0;
    try {
        pid = ownerConn->ExecuteScalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    } catch (const std::exception&) {
        // A connection the server already dropped has no session left to wait for.
    }
    ownerConn.reset();
    // The server ends a closed session's backend a moment after the client has gone; until then
    // it is still listed among the database's sessions, where the program's "who is logged in"
    // looks. Wait for it to leave, from the suite's own connection when it is open.
    if (!suiteConn || pid == 0)
        return;
    for (int pokusaj = 0; pokusaj < 500; ++pokusaj) {
        if (suiteConn
                ->ExecuteScalar(
                    QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid))
                .toInt() == 0)
            return;
        QThread::msleep(20);
    }
}

ado::TADOConnection& connSuperuser() {
    createSuiteDatabase();
    return kept(superConn, superuserParams(suiteDatabaseName()));
}

namespace {

// A login an earlier suite of the same run made under this name goes first. A session of it
// that the test has just closed may still be on its way out of the server, its temporary
// tables not yet dropped, and the server refuses to drop a role that still owns something:
// the drop waits for such sessions to end, and ends those still there after a few seconds.
void dropLoginRole(ado::TADOConnection& admin, const QString& name) {
    for (int pokusaj = 0;; ++pokusaj) {
        try {
            admin.Execute(QString("DROP ROLE IF EXISTS %1").arg(sqlIdent(name)));
            return;
        } catch (const ado::EDatabaseError& e) {
            if (e.sqlState() != QLatin1String("2BP01") || pokusaj == 150)
                throw;
        }
        if (pokusaj == 50)
            admin.Execute(QString("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = %1")
                              .arg(sqlText(name)));
        QThread::msleep(100);
    }
}

} // namespace

void createLoginRole(const QString& name, const QString& password) {
    ado::TADOConnection admin;
    admin.Open(superuserParams());
    dropLoginRole(admin, name);
    admin.Execute(QString("CREATE ROLE %1 LOGIN PASSWORD %2").arg(sqlIdent(name), sqlText(password)));
    suiteRoles.append(name);
    // A login the server's administrator lets into the suite's database, outside the program's users.
    createSuiteDatabase();
    admin.Execute(
        QString("GRANT CONNECT ON DATABASE %1 TO %2").arg(sqlIdent(suiteDatabaseName()), sqlIdent(name)));
}

void kreirajKorisnikaPrograma(const QString& name, const QString& password) {
    ado::TADOConnection admin;
    admin.Open(superuserParams());
    dropLoginRole(admin, name);
    suiteRoles.append(name);
    connOwner().Execute(QString("SELECT KreirajKorisnika(%1, %2)").arg(sqlText(name), sqlText(password)));
}

std::unique_ptr<ado::TADOConnection> vezaNovogKorisnika(const QString& name, const QString& password) {
    kreirajKorisnikaPrograma(name, password);
    ado::ConnectionParams p = suiteParams();
    p.User = name;
    p.Password = password;
    auto c = std::make_unique<ado::TADOConnection>();
    c->Open(p);
    return c;
}

ado::TADOConnection& vezaCuvaraVaznihPodataka() {
    if (!cuvarConn) {
        const QString login = "cuvar_vaznih_" + QString::number(QCoreApplication::applicationPid());
        auto veza = vezaNovogKorisnika(login, QStringLiteral("Cuvar-1"));
        dajOpcePravoKorisniku(login, QStringLiteral("VazniMaticniIFiskalniPodaci"));
        cuvarConn = std::move(veza);
    }
    return *cuvarConn;
}

void dajPravoModula(const QString& modul, const QString& operacija) {
    dajPravoModulaKorisniku(suiteParams().User, modul, operacija);
}

void dajPravoModulaKorisniku(const QString& login, const QString& modul, const QString& operacija) {
    pravoModula(connOwner(), login, modul, operacija);
}

void postaviPravoModula(const QString& modul, const QString& operacija, bool da) {
    if (da) {
        dajPravoModula(modul, operacija);
        return;
    }
    connOwner().Execute(
        QString("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = %1), "
                "%2, %3, false)")
            .arg(sqlText(suiteParams().User), sqlText(modul), sqlText(operacija)));
    uskladiUlogeZadanihKorisnika();
}

void dajOpcePravo(const QString& stupac) {
    dajOpcePravoKorisniku(suiteParams().User, stupac);
}

void dajOpcePravoKorisniku(const QString& login, const QString& stupac) {
    ado::TADOConnection& vlasnik = connOwner();
    const QString uid =
        vlasnik.ExecuteScalar(QString("SELECT uid FROM sysusers WHERE login = %1").arg(sqlText(login)))
            .toString();
    vlasnik.Execute(
        QString("INSERT INTO Prava (ID, UserID, UserNAME) SELECT gen_random_uuid(), %1, %2 WHERE NOT "
                "EXISTS (SELECT 1 FROM Prava WHERE UserID = %1)")
            .arg(uid, sqlText(login)));
    // A right the user holds already, in his row and by the group role of a right that writes
    // tables, is not given again.
    const bool ima =
        vlasnik
            .ExecuteScalar(
                QString("SELECT EXISTS (SELECT 1 FROM Prava p WHERE p.UserID = %1 AND (to_jsonb(p) ->> "
                        "lower(%2)) = '1') AND (SELECT CASE WHEN u.uloga IS NULL THEN true WHEN NOT "
                        "EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u.uloga) THEN false ELSE "
                        "pg_has_role(%3, u.uloga, 'MEMBER') END FROM (SELECT CASE WHEN lower(%2) = "
                        "'vaznimaticniifiskalnipodaci' THEN UlogaPrava(NULL, NULL) WHEN EXISTS (SELECT 1 "
                        "FROM ModuliTablice mt WHERE lower(mt.OpcePravo::text) = lower(%2)) THEN "
                        "UlogaPrava(NULL, %2) END AS uloga) u)")
                    .arg(uid, sqlText(stupac), sqlText(login)))
            .toString() == QLatin1String("t");
    if (!ima)
        vlasnik.Execute(QString("SELECT PostaviPravoKorisnika(%1, %2, true)").arg(uid, sqlText(stupac)));
    uskladiUlogeZadanihKorisnika();
}

void oduzmiOpcePravo(const QString& stupac) {
    ado::TADOConnection& vlasnik = connOwner();
    const QString uid =
        vlasnik
            .ExecuteScalar(
                QString("SELECT uid FROM sysusers WHERE login = %1").arg(sqlText(suiteParams().User)))
            .toString();
    vlasnik.Execute(QString("SELECT PostaviPravoKorisnika(%1, %2, false)").arg(uid, sqlText(stupac)));
    uskladiUlogeZadanihKorisnika();
}

void vratiPisanjeProgramskimKorisnicima() {
    // A database that holds the module rights gets them as its first run gave them.
    if (drziPravaModula()) {
        connOwner().Execute("SELECT UrediPravaKorisnika()");
        uskladiUlogeZadanihKorisnika();
        otvoriTabliceTestova(connOwner());
        return;
    }
    otvoriPisanjeProgramskimKorisnicima();
}

void otvoriPisanjeProgramskimKorisnicima() {
    connOwner().Execute(
        "DO $$ DECLARE t record; javni text; otvoreni text; tajni boolean; BEGIN FOR t IN SELECT c.oid, "
        "c.relname FROM pg_class c WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', "
        "'v') AND c.relname NOT IN ('prava', 'pravamoduli', 'modulitablice', 'modulitablicestupci', "
        "'tajnistupci', 'stupciuztajne', 'stupciadministratora', 'shemaskripte', 'shemadefinicije', "
        "'financijskogodisnjiprijenosi', 'neprofitnogodisnjiprijenosi', 'pdvpredaniobrasci', "
        "'pregledaktivnosti', 'evidencijaslanjamailova') AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE "
        "d.classid = 'pg_class'::regclass AND d.objid = c.oid AND d.deptype = 'e') LOOP SELECT "
        "string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FILTER (WHERE s.Stupac IS NULL AND "
        "z.Stupac IS NULL), bool_or(s.Stupac IS NOT NULL OR z.Stupac IS NOT NULL) INTO javni, tajni FROM "
        "pg_attribute a LEFT JOIN TajniStupci s ON s.Tablica = t.relname AND s.Stupac = a.attname LEFT "
        "JOIN StupciUzTajne z ON z.Tablica = t.relname AND z.Stupac = a.attname WHERE a.attrelid = t.oid "
        "AND a.attnum > 0 AND NOT a.attisdropped; SELECT string_agg(quote_ident(a.attname), ', ') INTO "
        "otvoreni FROM pg_attribute a JOIN ModuliTabliceStupci o ON lower(o.Tablica::text) = t.relname "
        "AND lower(o.Stupac::text) = a.attname WHERE a.attrelid = t.oid AND a.attnum > 0 AND NOT "
        "a.attisdropped; IF otvoreni IS NOT NULL THEN EXECUTE format('REVOKE UPDATE (%s) ON TABLE %I "
        "FROM welmo_program', otvoreni, t.relname); END IF; IF tajni THEN EXECUTE format('GRANT SELECT "
        "(%1$s), INSERT (%1$s), UPDATE (%1$s) ON TABLE %2$I TO welmo_program', javni, t.relname); EXECUTE "
        "format('GRANT DELETE ON TABLE %I TO welmo_program', t.relname); ELSE EXECUTE format('GRANT "
        "SELECT, INSERT, UPDATE, DELETE ON TABLE %I TO welmo_program', t.relname); END IF; END LOOP; END $$");
}

void oslobodiJedinstvenePodatke(ado::TADOConnection& conn) {
    conn.Execute(
        // A name that ends in its own key is free already (an earlier test's row released
        // before): only the rows named since are renamed, so that the work stays that of one
        // test's rows however many tests ran before.
        "UPDATE PoslovniPartneri SET Naziv1 = Naziv1 || ' ' || ID::text WHERE Naziv1 IS NOT NULL AND "
        "right(Naziv1, length(ID::text) + 1) <> ' ' || ID::text;"
        "UPDATE FakturiranjeRoba SET Oznaka = NULL, KataloskaOznaka = NULL, BarCode = NULL WHERE Oznaka "
        "IS NOT NULL OR KataloskaOznaka IS NOT NULL OR BarCode IS NOT NULL");
}

void dropSuiteObjects(KrajSuite kraj) {
    suiteConn.reset();
    cuvarConn.reset();
    ownerConn.reset();
    secretsConn.reset();
    superConn.reset();
    if (!suiteCreated && suiteRoles.isEmpty())
        return;
    try {
        // The statements in their order: the database, then the group roles of its module rights
        // and the suite's own logins (which may hold rights in it until it is gone).
        QStringList naredbe;
        ado::TADOConnection admin;
        admin.Open(superuserParams());
        if (suiteCreated) {
            const QString oid = admin
                                    .ExecuteScalar("SELECT oid FROM pg_database WHERE datname = " +
                                                   sqlText(suiteDatabaseName()))
                                    .toString();
            naredbe << "DROP DATABASE IF EXISTS " + sqlIdent(suiteDatabaseName()) + " WITH (FORCE)";
            if (!oid.isEmpty())
                naredbe << "DO $$ DECLARE r text; BEGIN FOR r IN SELECT rolname FROM pg_roles WHERE rolname "
                           "LIKE 'welmo\\_m\\_" +
                               oid + "\\_%' OR rolname = 'welmo_v_" + oid +
                               "' LOOP EXECUTE format('DROP ROLE %I', r); END LOOP; END $$";
        }
        for (const QString& role : suiteRoles)
            naredbe << "DROP ROLE IF EXISTS " + sqlIdent(role);
        // A dropped database makes every backend of the cluster release its files before the
        // drop returns, which waits on the suites running beside this one: after the last test
        // the drop goes on in psql of its own while this process ends (the cluster is thrown
        // away at the end of the run anyway). Without psql the suite waits for it.
        const QString psql = QStandardPaths::findExecutable("psql");
        if (kraj == KrajSuite::BezCekanja && !psql.isEmpty()) {
            const ado::ConnectionParams p = superuserParams();
            QStringList argumenti{"-X", "-q",   "-h", p.Server,  "-p", QString::number(p.Port),
                                  "-U", p.User, "-d", p.Database};
            for (const QString& n : std::as_const(naredbe))
                argumenti << "-c" << n;
            // Its output goes nowhere: CTest reads the suite's output until the last process
            // holding it is gone.
            QProcess pokretac;
            pokretac.setProgram(psql);
            pokretac.setArguments(argumenti);
            pokretac.setStandardInputFile(QProcess::nullDevice());
            pokretac.setStandardOutputFile(QProcess::nullDevice());
            pokretac.setStandardErrorFile(QProcess::nullDevice());
            if (pokretac.startDetached())
                naredbe.clear();
        }
        for (const QString& n : std::as_const(naredbe))
            admin.Execute(n);
    } catch (const ado::EDatabaseError&) {
        // The cluster is thrown away at the end of the run anyway.
    }
    suiteCreated = false;
    suiteRoles.clear();
}

namespace {

QString zadaniKorisniciSql() {
    return sqlText(QString::fromLatin1(kProgramUserName)) + ", " +
           sqlText(QString::fromLatin1(kSecretsUserName));
}

// Each module operation the default users hold: login, module, operation.
std::vector<std::array<QString, 3>> pravaZadanihKorisnika(ado::TADOConnection& vlasnik) {
    ado::TADOQuery q;
    q.SetConnection(&vlasnik);
    q.SQL.SetText(
        "SELECT u.login::text AS login, m.Naziv::text AS modul, o.operacija FROM PravaModuli pm "
        "JOIN sysusers u ON u.uid = pm.UserID JOIN Moduli m ON m.ID = pm.ModulID "
        "CROSS JOIN LATERAL (VALUES ('Pristup', pm.Pristup), ('Dodavanje', pm.Dodavanje), "
        "('Izmjena', pm.Izmjena), ('Brisanje', pm.Brisanje), ('Pregled', pm.Pregled)) o(operacija, ima) "
        "WHERE o.ima = 1 AND u.login IN (" +
        zadaniKorisniciSql() + ") ORDER BY 1, 2, 3");
    q.Open();
    std::vector<std::array<QString, 3>> prava;
    for (; !q.Eof(); q.Next())
        prava.push_back({q.FieldByName("login").AsString(), q.FieldByName("modul").AsString(),
                         q.FieldByName("operacija").AsString()});
    return prava;
}

} // namespace

void oduzmiZadanaPrava() {
    ado::TADOConnection& vlasnik = connOwner();
    // Every write right through the rights routine, so that the modules' group roles go with the
    // rows; then the rows themselves.
    vlasnik.Execute(
        "SELECT PostaviPravoModulaKorisnika(pm.UserID, m.Naziv::text, o.operacija, false) "
        "FROM PravaModuli pm JOIN sysusers u ON u.uid = pm.UserID JOIN Moduli m ON m.ID = pm.ModulID "
        "CROSS JOIN LATERAL (VALUES ('Dodavanje', pm.Dodavanje), ('Izmjena', pm.Izmjena), "
        "('Brisanje', pm.Brisanje)) o(operacija, ima) WHERE o.ima = 1 AND u.login IN (" +
        zadaniKorisniciSql() + ")");
    vlasnik.Execute("DELETE FROM PravaModuli WHERE UserID IN (SELECT uid FROM sysusers WHERE login IN (" +
                    zadaniKorisniciSql() + "))");
    if (!zadaniModul.isEmpty())
        vlasnik.Execute(QString("DELETE FROM Moduli WHERE ID = %1 AND NOT EXISTS (SELECT 1 FROM PravaModuli "
                                "WHERE ModulID = %1)")
                            .arg(sqlText(zadaniModul)));
    zadaniModul.clear();
    uskladiUlogeZadanihKorisnika();
}

namespace {

// The rights each guard took, innermost last; it gives them all again as it ends.
std::vector<std::vector<std::array<QString, 3>>> odnesenaPrava;

void vratiPrava() noexcept {
    try {
        const std::vector<std::array<QString, 3>> prava = odnesenaPrava.back();
        odnesenaPrava.pop_back();
        ado::TADOConnection& vlasnik = connOwner();
        dajZadanaPrava(vlasnik);
        for (const auto& [login, modul, operacija] : prava)
            upisiPravoModula(vlasnik, login, modul, operacija);
        uskladiUlogeZadanihKorisnika();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the default users' rights were not given again: " << e.what();
    }
}

} // namespace

BezZadanihPrava::BezZadanihPrava() {
    odnesenaPrava.push_back(pravaZadanihKorisnika(connOwner()));
    try {
        oduzmiZadanaPrava();
    } catch (...) {
        vratiPrava();
        throw;
    }
}

BezZadanihPrava::~BezZadanihPrava() {
    vratiPrava();
}

} // namespace testsupport
