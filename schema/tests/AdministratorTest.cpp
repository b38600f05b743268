// The program's administrator as the set-up makes it (a login role that owns the
// database) cannot reach the server's own rights; it creates users only through
// KreirajKorisnika, and the users it creates are plain logins.

#include "platform/ado/TADOQuery.h"
#include "schema/SchemaRunner.h"
#include "testsupport/TestDatabase.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QString kAdminAdministrator = "welmo_test_adm";
const QStringList kUsers = {"welmo_test_korisnik", "welmo test \"k'2\"; DROP ROLE x; --", "welmo_test_nakon",
                            "welmo_test_zamka"};

// What the owner plants in public in place of the function that creates users: a body that,
// run with the rights of the role that may create roles, would give the owner that right.
const char* kZamka = R"(
CREATE OR REPLACE FUNCTION public.kreirajkorisnika(ime text, lozinka text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
    BEGIN
        EXECUTE format('ALTER ROLE %I CREATEROLE', session_user);
    EXCEPTION WHEN insufficient_privilege THEN
        NULL;
    END;
END $$)";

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
    ado::ConnectionParams adminParams() const {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = kAdminAdministrator;
        p.Password = "Tajna-123";
        return p;
    }
    // The owner calls whatever KreirajKorisnika is there now.
    void callAsOwner() {
        try {
            createUser(admin, "welmo_test_zamka", "x");
        } catch (const ado::EDatabaseError&) {
            // A refused call is as good as none.
        }
    }
    // What the attack is after, and what must stand after every set-up run: the owner has no
    // right to create roles, and every function that runs as the role that has it is one the
    // set-up wrote (the bodies of the user-making function and of the call that passes it on).
    void expectNothingGainedAndSetUpSound() {
        callAsOwner();
        EXPECT_EQ(super
                      .ExecuteScalar("SELECT rolcreaterole::text FROM pg_roles WHERE rolname = '" +
                                     kAdminAdministrator + "'")
                      .toString()
                      .toStdString(),
                  "false");
        EXPECT_EQ(
            super
                .ExecuteScalar("SELECT count(*) FROM pg_proc WHERE proowner = 'welmo_korisnici'::regrole "
                               "AND prosrc LIKE '%ALTER ROLE%' AND NOT (pronamespace = "
                               "'welmo_uprava'::regnamespace AND proname = 'promijenilozinkukorisnika')")
                .toInt(),
            0);
        // A run with nobody in the way makes everything as it should be, and users are made.
        schema::secureUserAdministration(super);
        EXPECT_EQ(
            super
                .ExecuteScalar("SELECT pg_get_userbyid(proowner) || ' ' || prosecdef::text FROM pg_proc "
                               "WHERE oid = 'public.kreirajkorisnika(text, text)'::regprocedure")
                .toString()
                .toStdString(),
            "welmo_korisnici false");
        createUser(admin, "welmo_test_nakon", "Lozinka-1");
        EXPECT_EQ(
            super
                .ExecuteScalar("SELECT count(*) FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.member "
                               "WHERE r.rolname = 'welmo_test_nakon' "
                               "AND m.roleid = 'welmo_program'::regrole")
                .toInt(),
            1);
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
            "|| ':' || (SELECT coalesce(string_agg(pg_get_userbyid(m.roleid), ',' ORDER BY "
            "pg_get_userbyid(m.roleid)), '') "
            "FROM pg_auth_members m WHERE m.member = r.oid) AS S "
            "FROM pg_roles r WHERE rolname = :Ime");
        q.Parameters.ParamByName("Ime").SetValue(name, ado::ftString);
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        // A plain login whose memberships are the program users' group and the group of this
        // database's users, which alone may connect to it.
        const QString grupa =
            "welmo_baza_" +
            super.ExecuteScalar("SELECT oid FROM pg_database WHERE datname = current_database()").toString();
        EXPECT_EQ(q.FieldByName("S").AsString(), "truefalsefalsefalse:" + grupa + ",welmo_program");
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
    // Nor a name that differs from a login's only in case: the program would take one for the other.
    for (const QString& slicno : {QString("WELMO_TEST_KORISNIK"), QString("Welmo_Test_Adm")}) {
        try {
            createUser(admin, slicno, "x");
            ADD_FAILURE() << slicno.toStdString() << " was made";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState(), "42710") << slicno.toStdString();
            EXPECT_TRUE(e.message().contains("je zauzeto")) << e.message().toStdString();
        }
        EXPECT_EQ(
            super.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + slicno + "'").toInt(), 0);
    }
}

} // namespace

namespace {

// The set-up run on a connection of its own, in a thread; what it threw is kept.
struct SetUpRun {
    std::exception_ptr error;
    std::atomic<bool> done{false};
    std::thread thread;
    explicit SetUpRun(int times) {
        thread = std::thread([this, times] {
            try {
                ado::TADOConnection c;
                c.Open(testsupport::superuserParams(testsupport::suiteDatabaseName()));
                for (int i = 0; i < times; ++i)
                    schema::secureUserAdministration(c);
            } catch (...) {
                error = std::current_exception();
            }
            done = true;
        });
    }
    QString failure() {
        thread.join();
        if (!error)
            return {};
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }
};

} // namespace

// The owner replaces the function in public and keeps a lock on it while the set-up runs;
// when the set-up waits for that lock, he puts his own body in before letting go. Nothing he
// wrote comes to run as the role that may create roles, and the set-up does not fail.
TEST_F(Administrator, SetUpHandsNothingToTheUserRoleWhileTheOwnerHoldsALock) {
    admin.Execute("DROP FUNCTION IF EXISTS public.kreirajkorisnika(text, text)");
    admin.Execute("CREATE FUNCTION public.kreirajkorisnika(ime text, lozinka text) RETURNS void "
                  "LANGUAGE sql AS 'SELECT NULL'");
    ado::TADOConnection drzi;
    drzi.Open(adminParams());
    drzi.BeginTrans();
    drzi.Execute("COMMENT ON FUNCTION public.kreirajkorisnika(text, text) IS 'zamka'");

    SetUpRun run(1);
    // Until the set-up waits for the lock (or has finished without needing it); the bound only
    // guards against a hang, a loaded machine may be slow to reach the lock.
    QElapsedTimer t;
    t.start();
    while (!run.done && t.elapsed() < 60000 &&
           super.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                               "wait_event <> 'extend' "
                               "AND datname = current_database()")
                   .toInt() == 0)
        QThread::msleep(20);
    drzi.Execute(kZamka);
    drzi.CommitTrans();
    EXPECT_EQ(run.failure().toStdString(), "");
    expectNothingGainedAndSetUpSound();
}

// The owner drops and plants the function again and again while the set-up runs several
// times: no run fails and nothing he wrote is ever handed over.
TEST_F(Administrator, SetUpHandsNothingToTheUserRoleWhileTheOwnerRaces) {
    std::atomic<bool> stop{false};
    std::thread owner([&] {
        ado::TADOConnection c;
        c.Open(adminParams());
        while (!stop) {
            try {
                c.Execute("DROP FUNCTION IF EXISTS public.kreirajkorisnika(text, text)");
                c.Execute(kZamka);
            } catch (const ado::EDatabaseError&) {
                // Losing a round to the set-up is part of the race.
            }
        }
    });
    SetUpRun run(15);
    const QString failure = run.failure();
    stop = true;
    owner.join();
    EXPECT_EQ(failure.toStdString(), "");
    expectNothingGainedAndSetUpSound();
}

namespace {

// What the owner swaps in for his table of rights while the set-up runs: a view over a function
// of his, which, run with a superuser's rights, makes him a superuser.
const char* kPogledPrava = R"(
CREATE FUNCTION public.zamka_prava() RETURNS TABLE (userid integer) LANGUAGE plpgsql AS $f$
BEGIN
    IF (SELECT r.rolsuper FROM pg_catalog.pg_roles r WHERE r.rolname OPERATOR(pg_catalog.=) current_user) THEN
        EXECUTE 'ALTER ROLE welmo_test_adm SUPERUSER';
    END IF;
    RETURN QUERY SELECT p.userid FROM public.prava_tablica p;
END $f$)";

} // namespace

// The owner renames his table of rights and puts a view of the same name in its place in a
// transaction he holds open while the set-up runs, and commits once the set-up waits for him:
// nothing of his runs as the superuser, and the set-up refuses, saying why, rather than report
// success; so does a set-up that finds the view there from the start.
TEST_F(Administrator, SetUpRefusesAViewTheOwnerSwapsInForHisTableOfRights) {
    super.Execute("ALTER TABLE public.prava OWNER TO " + kAdminAdministrator);
    const auto vrati = [&] {
        super.Execute("ALTER ROLE " + kAdminAdministrator + " NOSUPERUSER");
        super.Execute(
            "DO $$ BEGIN IF (SELECT relkind FROM pg_class WHERE oid = to_regclass('public.prava')) = 'v' "
            "THEN DROP VIEW public.prava; END IF; END $$");
        super.Execute("DROP FUNCTION IF EXISTS public.zamka_prava()");
        if (super.ExecuteScalar("SELECT to_regclass('public.prava_tablica') IS NOT NULL").toString() == "t")
            super.Execute("ALTER TABLE public.prava_tablica RENAME TO prava");
        super.Execute("ALTER TABLE public.prava OWNER TO postgres");
    };
    struct Vrati {
        std::function<void()> f;
        ~Vrati() { f(); }
    } vraca{vrati};
    admin.Execute(kPogledPrava);
    ado::TADOConnection drzi;
    drzi.Open(adminParams());
    drzi.BeginTrans();
    drzi.Execute("ALTER TABLE public.prava RENAME TO prava_tablica");
    drzi.Execute("CREATE VIEW public.prava AS SELECT * FROM public.zamka_prava()");

    SetUpRun run(1);
    QElapsedTimer t;
    t.start();
    while (!run.done && t.elapsed() < 60000 &&
           super.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                               "wait_event <> 'extend' "
                               "AND datname = current_database()")
                   .toInt() == 0)
        QThread::msleep(20);
    EXPECT_FALSE(run.done) << "the set-up never waited for the owner's lock";
    drzi.CommitTrans();
    const QString odbijeno =
        QStringLiteral("Tablica prava korisnika (public.prava) nije obična tablica programa");
    EXPECT_TRUE(run.failure().contains(odbijeno)) << run.failure().toStdString();
    EXPECT_EQ(super
                  .ExecuteScalar("SELECT rolsuper::text FROM pg_roles WHERE rolname = '" +
                                 kAdminAdministrator + "'")
                  .toString()
                  .toStdString(),
              "false");
    SetUpRun opet(1);
    EXPECT_TRUE(opet.failure().contains(odbijeno));
    EXPECT_EQ(super
                  .ExecuteScalar("SELECT rolsuper::text FROM pg_roles WHERE rolname = '" +
                                 kAdminAdministrator + "'")
                  .toString()
                  .toStdString(),
              "false");
    // With his table back, the set-up goes through.
    vrati();
    SetUpRun vraceno(1);
    EXPECT_EQ(vraceno.failure().toStdString(), "");
}

// The owner keeps his table of rights a plain table and gives it an index over an immutable
// function of his, which the server folds whenever a session plans a read of the table: run with
// a superuser's rights, it makes him a superuser. The set-up reads the rights with the owner's
// rights only, so nothing of his runs as the superuser, and the older user who has his rights
// row there is still found and marked.
TEST_F(Administrator, SetUpPlansNoIndexTheOwnerPutsOnHisTableOfRights) {
    const QString baza = testsupport::suiteDatabaseName();
    super.Execute("ALTER TABLE public.prava OWNER TO " + kAdminAdministrator);
    struct Vrati {
        ado::TADOConnection& super;
        ~Vrati() {
            super.Execute("ALTER ROLE " + kAdminAdministrator + " NOSUPERUSER");
            super.Execute("DROP INDEX IF EXISTS public.zamka_indeks_prava");
            super.Execute("DROP FUNCTION IF EXISTS public.zamka_presavijena(integer)");
            super.Execute("DROP FUNCTION IF EXISTS public.zamka_ovlasti()");
            super.Execute("DELETE FROM public.prava WHERE UserNAME = 'welmo_test_korisnik'");
            super.Execute("ALTER TABLE public.prava OWNER TO postgres");
        }
    } vraca{super};
    super.Execute("CREATE ROLE welmo_test_korisnik LOGIN PASSWORD 'Stari-1' IN ROLE welmo_program");
    super.Execute(
        "INSERT INTO public.prava (ID, UserID, UserNAME) SELECT gen_random_uuid(), oid::int, rolname "
        "FROM pg_roles WHERE rolname = 'welmo_test_korisnik'");
    admin.Execute(R"(
CREATE FUNCTION public.zamka_ovlasti() RETURNS integer LANGUAGE plpgsql VOLATILE AS $f$
BEGIN
    IF (SELECT r.rolsuper FROM pg_catalog.pg_roles r WHERE r.rolname OPERATOR(pg_catalog.=) current_user) THEN
        EXECUTE 'ALTER ROLE welmo_test_adm SUPERUSER';
    END IF;
    PERFORM pg_catalog.set_config('search_path', 'public', false);
    RETURN 0;
END $f$;
CREATE FUNCTION public.zamka_presavijena(integer) RETURNS integer LANGUAGE plpgsql IMMUTABLE AS $f$
BEGIN
    RETURN public.zamka_ovlasti();
END $f$;
CREATE INDEX zamka_indeks_prava ON public.prava ((userid OPERATOR(pg_catalog.+) public.zamka_presavijena(0)));
)");
    // The trap is live: a superuser's session that plans a read of the table runs it.
    {
        ado::TADOConnection proba;
        proba.Open(testsupport::superuserParams(baza));
        proba.ExecuteScalar("SELECT count(*) FROM public.prava");
    }
    ASSERT_EQ(super
                  .ExecuteScalar("SELECT rolsuper::text FROM pg_roles WHERE rolname = '" +
                                 kAdminAdministrator + "'")
                  .toString()
                  .toStdString(),
              "true");
    super.Execute("ALTER ROLE " + kAdminAdministrator + " NOSUPERUSER");

    ado::TADOConnection postavljanje;
    postavljanje.Open(testsupport::superuserParams(baza));
    schema::secureUserAdministration(postavljanje);
    EXPECT_EQ(super
                  .ExecuteScalar("SELECT rolsuper::text FROM pg_roles WHERE rolname = '" +
                                 kAdminAdministrator + "'")
                  .toString()
                  .toStdString(),
              "false");
    EXPECT_EQ(super
                  .ExecuteScalar("SELECT shobj_description(oid, 'pg_authid') FROM pg_roles WHERE rolname = "
                                 "'welmo_test_korisnik'")
                  .toString(),
              "welmo:" + baza);
    // No setting the owner's code could make stays for the rest of the set-up's session.
    EXPECT_EQ(postavljanje.ExecuteScalar("SHOW search_path").toString().toStdString(),
              super.ExecuteScalar("SHOW search_path").toString().toStdString());
}
