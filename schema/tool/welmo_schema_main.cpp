// welmo-schema: applies the bundled schema scripts to a database.
//   welmo-schema --host H [--port P] --user U --dbname D [--as-owner]
// The password, when one is needed, comes from the environment variable PGPASSWORD.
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
        else {
            std::fprintf(stderr, "welmo-schema: unknown option %s\n", qPrintable(k));
            return 2;
        }
    }
    try {
        ado::TADOConnection conn;
        conn.Open(p);
        if (asOwner)
            conn.Execute("SELECT set_config('role', pg_get_userbyid(datdba)::text, false) "
                         "FROM pg_database WHERE datname = current_database()");
        const QStringList applied = schema::applyBundled(
            conn, [](const QString& name) { std::printf("applying %s\n", qPrintable(name)); });
        std::printf("schema version %d (%lld scripts applied now)\n", schema::schemaVersion(conn),
                    static_cast<long long>(applied.size()));
    } catch (const ado::EDatabaseError& e) {
        std::fprintf(stderr, "welmo-schema: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
