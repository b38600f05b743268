// The program's administrator as the set-up makes it (a login role that owns the
// database) cannot reach the server's own rights; it creates users only through
// KreirajKorisnika, and the users it creates are plain logins.

#include "platform/ado/TADOQuery.h"
#include "schema/SchemaRunner.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

const QString kAdminAdministrator = "welmo_test_adm";
const QStringList kUsers = {"welmo_test_korisnik", "welmo test \"k'2\"; DROP ROLE x; --"};

class Administrator : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::connMain(); // the suite's database exists from here on
        super.Open(testsupport::superuserParams(testsupport::suiteDatabaseName()));
        dropRoles();
        schema::createAdministrator(super, kAdminAdministrator, "Tajna-123");
        super.Execute(QString("ALTER DATABASE %1 OWNER TO %2")
                          .arg(testsupport::suiteDatabaseName(), kAdminAdministrator));
        schema::secureUserAdministration(super);
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = kAdminAdministrator;
        p.Password = "Tajna-123";
        admin.Open(p);
    }
    void TearDown() override {
        admin.Close();
        super.Execute(QString("ALTER DATABASE %1 OWNER TO postgres").arg(testsupport::suiteDatabaseName()));
        dropRoles();
    }
    void dropRoles() {
        for (const QString& r : kUsers + QStringList{kAdminAdministrator}) {
            const QString ident = "\"" + QString(r).replace("\"", "\"\"") + "\"";
            ado::TADOQuery q;
            q.SetConnection(&super);
            q.SQL.SetText("SELECT 1 FROM pg_roles WHERE rolname = :Ime");
            q.Parameters.ParamByName("Ime").SetValue(r, ado::ftString);
            q.Open();
            if (!q.IsEmpty())
                super.Execute("DROP OWNED BY " + ident + "; DROP ROLE " + ident);
        }
    }
    // Runs a statement as the administrator and gives its SQLSTATE ("" when it succeeded).
    QString stateOf(const QString& sql) {
        try {
            admin.Execute(sql);
            return {};
        } catch (const ado::EDatabaseError& e) {
            return e.sqlState();
        }
    }
    void createUser(ado::TADOConnection& c, const QString& name, const QString& password) {
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText("SELECT KreirajKorisnika(:Ime, :Lozinka)");
        q.Parameters.ParamByName("Ime").SetValue(name, ado::ftString);
        q.Parameters.ParamByName("Lozinka").SetValue(password, ado::ftString);
        q.Open();
    }
    ado::TADOConnection super;
    ado::TADOConnection admin;
};

TEST_F(Administrator, CannotReachServerPrograms) {
    EXPECT_EQ(admin
                  .ExecuteScalar("SELECT rolsuper::text || rolcreaterole::text FROM pg_roles "
                                 "WHERE rolname = current_user")
                  .toString(),
              "falsefalse");
    const struct {
        const char* sql;
        const char* state;
    } attempts[] = {
        {"COPY (SELECT 1) TO PROGRAM 'id'", "42501"},
        {"GRANT pg_execute_server_program TO welmo_test_adm", "42501"},
        {"GRANT pg_read_server_files TO welmo_test_adm", "42501"},
        {"GRANT welmo_korisnici TO welmo_test_adm", "42501"},
        {"CREATE ROLE welmo_test_korisnik LOGIN", "42501"},
        {"ALTER ROLE welmo_test_adm CREATEROLE", "42501"},
        {"SELECT pg_read_file('/etc/passwd')", "42501"},
        {"CREATE OR REPLACE FUNCTION KreirajKorisnika(ime text, lozinka text) RETURNS void "
         "LANGUAGE sql AS 'SELECT NULL'",
         "42501"},
        {"ALTER FUNCTION KreirajKorisnika(text, text) SECURITY INVOKER", "42501"},
    };
    for (const auto& a : attempts)
        EXPECT_EQ(stateOf(a.sql), a.state) << a.sql;
}

TEST_F(Administrator, CreatesPlainLoginsThroughTheFunctionOnly) {
    for (const QString& name : kUsers) {
        SCOPED_TRACE(name.toStdString());
        createUser(admin, name, "Lozinka'; --");
        ado::TADOQuery q;
        q.SetConnection(&super);
        q.SQL.SetText(
            "SELECT rolcanlogin::text || rolsuper::text || rolcreaterole::text || rolcreatedb::text "
            "|| ':' || (SELECT coalesce(string_agg(pg_get_userbyid(m.roleid), ','), '') "
            "FROM pg_auth_members m WHERE m.member = r.oid) AS S "
            "FROM pg_roles r WHERE rolname = :Ime");
        q.Parameters.ParamByName("Ime").SetValue(name, ado::ftString);
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        // A plain login whose one membership is the program users' group.
        EXPECT_EQ(q.FieldByName("S").AsString(), "truefalsefalsefalse:welmo_program");
        // The new user logs in with its password and may not create users in turn.
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = name;
        p.Password = "Lozinka'; --";
        ado::TADOConnection user;
        user.Open(p);
        EXPECT_THROW(createUser(user, "welmo_test_treci", "x"), ado::EDatabaseError);
    }
    // A name that exists (a built-in role, the function's owner) is refused.
    for (const QString& taken : {QString("pg_execute_server_program"), QString("welmo_korisnici"),
                                 QString("welmo_program"), QString("welmo_tajne")})
        EXPECT_THROW(createUser(admin, taken, "x"), ado::EDatabaseError) << taken.toStdString();
    EXPECT_THROW(createUser(admin, "", "x"), ado::EDatabaseError);
}

} // namespace
