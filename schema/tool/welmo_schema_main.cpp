// welmo-schema: applies the bundled schema scripts to a database.
//   welmo-schema --host H [--port P] --user U --dbname D [--as-owner]
//   welmo-schema --host H [--port P] --user U --create-admin NAME
//   welmo-schema --host H [--port P] --user U --dbname D --tablice DIR
// The password, when one is needed, comes from the environment variable PGPASSWORD.
// --create-admin: a superuser creates the first administrator (a plain login role; its
// password comes from WELMO_ADMIN_PASSWORD) and stops.
// After the scripts the owner grants the program users their rights, and a superuser sets
// up user administration (the function that creates users runs as a role that may create
// roles; the administrator may not).
// --tablice: writes DIR/<Tablica>.sql, the shape of every table of the database, and removes
// the files of tables that are gone (scripts/tablice runs it on a new database).
// --as-owner: a superuser has the scripts applied by the database owner (over a temporary
// login of the owner's, never under the superuser's session), so the owner keeps owning
// every object.
#include "schema/OpisiTablica.h"
#include "schema/SchemaRunner.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ado::ConnectionParams p;
    p.ApplicationName = "welmo-schema";
    p.Password = qEnvironmentVariable("PGPASSWORD");
    QStringList args = app.arguments();
    const bool asOwner = args.removeAll("--as-owner") > 0;
    QString createAdmin, tablice;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& k = args[i];
        const QString& v = args[i + 1];
        if (k == "--host")
            p.Server = v;
        else if (k == "--port")
            p.Port = v.toInt();
        else if (k == "--user")
            p.User = v;
        else if (k == "--dbname")
            p.Database = v;
        else if (k == "--create-admin")
            createAdmin = v;
        else if (k == "--tablice")
            tablice = v;
        else {
            std::fprintf(stderr, "welmo-schema: unknown option %s\n", qPrintable(k));
            return 2;
        }
    }
    try {
        ado::TADOConnection conn;
        // Until it is known what this session runs, names resolve in the server's catalogue
        // only: a superuser must never call a function the database owner wrote. It acts as the
        // login itself, whatever role the owner had his database start its sessions with.
        conn.SessionSettings = {"SET search_path = pg_catalog, pg_temp", "SET ROLE NONE"};
        if (!createAdmin.isEmpty()) {
            if (p.Database.isEmpty())
                p.Database = "postgres";
            conn.Open(p);
            schema::createAdministrator(conn, createAdmin, qEnvironmentVariable("WELMO_ADMIN_PASSWORD"));
            return 0;
        }
        conn.Open(p);
        if (!tablice.isEmpty()) {
            const QList<schema::OpisTablice> opisi = schema::opisiTablica(conn);
            const QStringList zapisane = schema::zapisiOpiseTablica(opisi, tablice);
            std::printf("%lld tables, %lld files written\n", static_cast<long long>(opisi.size()),
                        static_cast<long long>(zapisane.size()));
            return 0;
        }
        const bool super =
            conn.ExecuteScalar("SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = session_user")
                .toString() == "t";
        QStringList applied;
        int version = 0;
        const auto progress = [](const QString& name) { std::printf("applying %s\n", qPrintable(name)); };
        if (asOwner && super) {
            applied = schema::applyAsOwner(conn, progress);
            // Every bundled script is in (the superuser reads none of the owner's tables).
            version = schema::bundledScripts().last().number;
        } else {
            // This session applies the scripts itself: their names live in public.
            conn.SessionSettings = {"SET ROLE NONE"};
            conn.Execute("SET search_path = \"$user\", public");
            applied = schema::applyBundled(conn, progress);
            // Owner code is run only by the owner itself (a superuser owner: the test cluster).
            const bool owner =
                conn.ExecuteScalar("SELECT pg_get_userbyid(datdba) = current_user FROM pg_database "
                                   "WHERE datname = current_database()")
                    .toString() == "t";
            if (super)
                schema::prepareRoles(conn);
            if (owner)
                schema::grantProgramUsers(conn);
            if (super)
                schema::secureUserAdministration(conn);
            version = schema::schemaVersion(conn);
        }
        std::printf("schema version %d (%lld scripts applied now)\n", version,
                    static_cast<long long>(applied.size()));
    } catch (const ado::EDatabaseError& e) {
        std::fprintf(stderr, "welmo-schema: %s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "welmo-schema: %s\n", e.what());
        return 1;
    }
    return 0;
}
