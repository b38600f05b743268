// welmo-schema: applies the bundled schema scripts to a database.
//   welmo-schema --host H [--port P] --user U --dbname D [--as-owner]
//   welmo-schema --host H [--port P] --user U --create-admin NAME
// The password, when one is needed, comes from the environment variable PGPASSWORD.
// --create-admin: a superuser creates the first administrator (a plain login role; its
// password comes from WELMO_ADMIN_PASSWORD) and stops.
// After the scripts a superuser also sets up user administration (the function that
// creates users runs as a role that may create roles; the administrator may not).
// --as-owner: a superuser applies the scripts under the database owner's role, so the
// owner keeps owning every object.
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
    QString createAdmin;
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
        else {
            std::fprintf(stderr, "welmo-schema: unknown option %s\n", qPrintable(k));
            return 2;
        }
    }
    try {
        ado::TADOConnection conn;
        if (!createAdmin.isEmpty()) {
            if (p.Database.isEmpty())
                p.Database = "postgres";
            conn.Open(p);
            schema::createAdministrator(conn, createAdmin, qEnvironmentVariable("WELMO_ADMIN_PASSWORD"));
            return 0;
        }
        conn.Open(p);
        if (asOwner)
            conn.Execute("SELECT set_config('role', pg_get_userbyid(datdba)::text, false) "
                         "FROM pg_database WHERE datname = current_database()");
        const QStringList applied = schema::applyBundled(
            conn, [](const QString& name) { std::printf("applying %s\n", qPrintable(name)); });
        if (conn.ExecuteScalar("SELECT rolsuper FROM pg_roles WHERE rolname = session_user").toString() ==
            "t") {
            conn.Execute("RESET ROLE");
            schema::secureUserAdministration(conn);
        }
        std::printf("schema version %d (%lld scripts applied now)\n", schema::schemaVersion(conn),
                    static_cast<long long>(applied.size()));
    } catch (const ado::EDatabaseError& e) {
        std::fprintf(stderr, "welmo-schema: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
