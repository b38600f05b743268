// The connection: error texts by category, savepoints inside transactions, timeouts and
// cancelling, lost connections, login failures and use from several threads.

#include "AdoTestSupport.h"
#include "platform/ado/Copy.h"
#include "testsupport/TestDatabase.h"

#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using namespace ado;

namespace {

class Connection : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(adotest::conn())
            .Execute("DROP TABLE IF EXISTS ErrStavke; DROP TABLE IF EXISTS ErrZaglavlja;"
                     "CREATE TABLE ErrZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                     "Naziv citext NOT NULL CONSTRAINT ErrZaglavlja_Naziv UNIQUE, Oznaka varchar(3), "
                     "Kolicina integer CONSTRAINT ErrZaglavlja_Kolicina CHECK (Kolicina >= 0));"
                     "CREATE TABLE ErrStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                     "ZaglavljeID uuid CONSTRAINT ErrStavke_Zaglavlje REFERENCES ErrZaglavlja (ID));"
                     "INSERT INTO ErrZaglavlja (Naziv) VALUES ('postoji')");
    }
    static EDatabaseError errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const EDatabaseError& e) {
            return e;
        }
        return EDatabaseError("no error");
    }
    // Waits until the session `pid` is running a statement that contains `part`, as the server
    // sees it; the bound only guards against a hang.
    static bool runsStatement(const QString& pid, const QString& part) {
        auto watch = testsupport::newConnection();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            if (watch
                    ->ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid +
                                    " AND state = 'active' AND strpos(query, '" + part + "') > 0")
                    .toInt() > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

// Each kind of failure is told in Croatian with what to do next; the server's own words stay with
// the error for the log and never reach the user's message.
TEST_F(Connection, EveryErrorCategoryIsToldInCroatianWithTheNextStep) {
    const struct {
        const char* sql;
        ErrorCategory category;
        QStringList texts;  // in the message shown
        const char* server; // in the server's words kept for the log
    } cases[] = {
        {"INSERT INTO ErrZaglavlja (Naziv) VALUES ('POSTOJI')",
         ErrorCategory::UniqueViolation,
         {"Takav zapis već postoji u tablici 'ErrZaglavlja' (jedinstveni ključ 'ErrZaglavlja_Naziv', "
          "vrijednost (POSTOJI)): promijenite podatak koji mora biti jedinstven ili potražite postojeći "
          "zapis."},
         "duplicate key value violates unique constraint \"errzaglavlja_naziv\""},
        {"INSERT INTO ErrZaglavlja (Oznaka) VALUES ('a')",
         ErrorCategory::NotNullViolation,
         {"Nije upisan obavezan podatak: kolona 'Naziv' u tablici 'ErrZaglavlja' mora imati vrijednost; "
          "upišite je i spremite ponovno."},
         "null value in column \"naziv\""},
        {"INSERT INTO ErrZaglavlja (Naziv, Oznaka) VALUES ('n', 'predugo')",
         ErrorCategory::DataError,
         {"Neispravan podatak: vrijednost ne odgovara vrsti ili duljini polja; ispravite je."},
         "value too long for type character varying(3)"},
        {"SELECT 'x'::integer", ErrorCategory::DataError, {"Neispravan podatak: "}, "invalid input syntax"},
        {"SELECT 1 / 0", ErrorCategory::DataError, {"Neispravan podatak: "}, "division by zero"},
        {"INSERT INTO ErrZaglavlja (Naziv, Kolicina) VALUES ('k', -1)",
         ErrorCategory::CheckViolation,
         {"Podatak ne zadovoljava provjeru \"ErrZaglavlja_Kolicina\" tablice \"ErrZaglavlja\": ispravite "
          "upisanu vrijednost."},
         "new row for relation \"errzaglavlja\" violates check constraint"},
        {"INSERT INTO ErrStavke (ZaglavljeID) VALUES (gen_random_uuid())",
         ErrorCategory::ForeignKeyViolation,
         {"Nema zapisa na koji podatak upućuje: u tablici \"ErrZaglavlja\" nema traženog zapisa (veza "
          "\"ErrStavke_Zaglavlje\"); odaberite postojeći podatak ili ga najprije upišite."},
         "is not present in table"},
        {"SELECT (SELECT 1 UNION ALL SELECT 2)",
         ErrorCategory::Cardinality,
         {"Upit je za jednu vrijednost vratio više redaka: ispravite uvjet upita."},
         "Subquery returned more than 1 value"},
        {"CREATE TEMP TABLE ErrOsnova (A integer); CREATE TEMP VIEW ErrPogled AS SELECT A FROM ErrOsnova; "
         "DROP "
         "TABLE ErrOsnova",
         ErrorCategory::Unknown,
         {"Objekt se ne može obrisati jer o njemu ovise drugi objekti u bazi: najprije uklonite "
          "njih."},
         "cannot drop table errosnova because other objects depend on it"},
        {"SELECT pj.ID FROM ErrZaglavlja z",
         ErrorCategory::UndefinedObject,
         {"Upit koristi tablicu \"pj\" koja u njemu nije navedena."},
         "missing FROM-clause entry"},
        {"SELECT * FROM NemaTablice",
         ErrorCategory::UndefinedObject,
         {"Tablica 'nematablice' ne postoji u bazi: prenesite shemu SchemaLiftom ili nadogradite bazu "
          "ScriptLiftom."},
         "relation \"nematablice\" does not exist"},
        {"SELECT NemaKolone FROM ErrZaglavlja",
         ErrorCategory::UndefinedObject,
         {"Kolona 'nemakolone' ne postoji u bazi: prenesite shemu SchemaLiftom ili nadogradite bazu "
          "ScriptLiftom."},
         "column \"nemakolone\" does not exist"},
        {"CREATE TABLE nema_sheme.T (A integer)",
         ErrorCategory::UndefinedObject,
         {"Shema 'nema_sheme' ne postoji u bazi: prenesite shemu SchemaLiftom ili nadogradite bazu "
          "ScriptLiftom."},
         "schema \"nema_sheme\" does not exist"},
        {"CREATE DATABASE ado_nije_dopusteno",
         ErrorCategory::Syntax,
         {"Prijava nema pravo na tu radnju na poslužitelju baze podataka: pravo daje vlasnik baze ili "
          "administrator poslužitelja."},
         "permission denied to create database"},
        {"SELEC 1",
         ErrorCategory::Syntax,
         {"Naredba SQL-a nije ispravno napisana: ispravite je."},
         "syntax error"},
        {"CREATE TEMP TABLE ErrDvaput (A integer); CREATE TEMP TABLE ErrDvaput (A integer)",
         ErrorCategory::Syntax,
         {"Taj objekt već postoji u bazi: naredba je vjerojatno već izvršena (izostavite je) ili mu dajte "
          "drugo "
          "ime."},
         "relation \"errdvaput\" already exists"},
        {"CREATE TEMP TABLE ErrKolona (A integer); ALTER TABLE ErrKolona ADD COLUMN A text",
         ErrorCategory::Syntax,
         {"Taj objekt već postoji u bazi"},
         "column \"a\" of relation \"errkolona\" already exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const EDatabaseError e = errorOf([&] { adotest::conn().Execute(c.sql); });
        EXPECT_EQ(e.category(), c.category) << qPrintable(e.message());
        for (const QString& t : c.texts)
            EXPECT_TRUE(e.message().contains(t)) << qPrintable(e.message()) << " lacks " << qPrintable(t);
        EXPECT_TRUE(e.serverText().contains(QString::fromUtf8(c.server))) << qPrintable(e.serverText());
        for (const char* english : {"violates",          "permission denied",
                                    "duplicate key",     "ERROR:",
                                    "does not exist",    "syntax error",
                                    "division by zero",  "Violation of",
                                    "Cannot insert",     "OLE DB",
                                    "conflicted",        "Invalid object",
                                    "Invalid column",    "multi-part",
                                    "Subquery returned", "more than one row",
                                    "Row cannot be",     "DBNETLIB",
                                    "network error",     "is not open"})
            EXPECT_FALSE(e.message().contains(english)) << qPrintable(e.message());
    }
    // A data set that deletes a referenced row gets the reference wording.
    adotest::conn().Execute("INSERT INTO ErrStavke (ZaglavljeID) SELECT ID FROM ErrZaglavlja");
    auto q = adotest::query("SELECT ID, Naziv FROM ErrZaglavlja");
    q->Open();
    const EDatabaseError e = errorOf([&] { q->Delete(); });
    EXPECT_EQ(e.category(), ErrorCategory::ForeignKeyViolation);
    EXPECT_TRUE(
        e.message().startsWith("Zapis se ne može obrisati ni promijeniti jer ga koriste zapisi tablice "
                               "\"ErrStavke\" (veza \"ErrStavke_Zaglavlje\"): najprije obrišite ili "
                               "promijenite te zapise."))
        << qPrintable(e.message());
    EXPECT_TRUE(e.serverText().contains("is still referenced from table")) << qPrintable(e.serverText());
    adotest::conn().Execute("DELETE FROM ErrStavke");
}

TEST_F(Connection, LoginAndDatabaseFailures) {
    testsupport::createLoginRole("ado_login_test", "tajna");
    ConnectionParams p = testsupport::suiteParams();
    p.User = "ado_login_test";
    p.Password = "kriva";
    TADOConnection c;
    EDatabaseError e = errorOf([&] { c.Open(p); });
    EXPECT_EQ(e.category(), ErrorCategory::LoginFailed);
    EXPECT_TRUE(
        e.message().startsWith("Prijava korisnika \"ado_login_test\" nije uspjela: pogrešno korisničko "
                               "ime ili lozinka."))
        << qPrintable(e.message());
    p.Password = "tajna";
    EXPECT_NO_THROW(c.Open(p));
    c.Close();

    p = testsupport::suiteParams();
    p.Database = "nema_te_baze";
    e = errorOf([&] { c.Open(p); });
    EXPECT_EQ(e.category(), ErrorCategory::DatabaseMissing);
    EXPECT_TRUE(e.message().startsWith("Baza podataka \"nema_te_baze\" ne postoji na poslužitelju"))
        << qPrintable(e.message());

    // No server at the place named, and no server at the port: the reason in Croatian, the client
    // library's words and the network line kept for the log.
    const struct {
        QString server;
        int port;
        const char* razlog;
        const char* klijent;
    } nedostupni[] = {
        {"/tmp/welmo-nema-klastera", 5432, "Razlog: na tom mjestu nema pokrenutog poslužitelja",
         "No such file or directory"},
        {"127.0.0.1", 1, "Razlog: na toj adresi i vratima nijedan poslužitelj ne prima veze",
         "Connection refused"},
    };
    for (const auto& n : nedostupni) {
        SCOPED_TRACE(n.server.toStdString());
        p = testsupport::suiteParams();
        p.Server = n.server;
        p.Port = n.port;
        e = errorOf([&] { c.Open(p); });
        EXPECT_EQ(e.category(), ErrorCategory::Connection);
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(n.razlog))) << qPrintable(e.message());
        EXPECT_TRUE(e.serverText().contains(n.klijent)) << qPrintable(e.serverText());
        EXPECT_TRUE(e.serverText().startsWith("[DBNETLIB]")) << qPrintable(e.serverText());
        for (const char* english : {n.klijent, "DBNETLIB", "network", "connection", "failed"})
            EXPECT_FALSE(e.message().contains(english, Qt::CaseInsensitive)) << qPrintable(e.message());
    }

    // A statement on a connection that is not open.
    TADOConnection zatvorena;
    e = errorOf([&] { zatvorena.Execute("SELECT 1"); });
    EXPECT_EQ(e.category(), ErrorCategory::Connection);
    EXPECT_EQ(e.message().toStdString(),
              "Program nije spojen na bazu podataka: prijavite se ponovno pa ponovite radnju.");
    EXPECT_EQ(e.serverText().toStdString(), "Connection is not open.");
}

// The server ends a session (pg_terminate_backend, as a restart or an administrator
// would). Outside a transaction the connection is made again; a statement cut off is
// reported once with the network error text; inside a transaction the loss is reported,
// the transaction counts as rolled back until the caller ends it.
TEST_F(Connection, LostConnectionIsReportedOnceAndMadeAgain) {
    auto victim = testsupport::newConnection();
    victim->SessionSettings = {"SET lock_timeout = '7s'"};
    victim->Open(victim->Params());
    testsupport::vlasnikVeze(*victim).Execute(
        "DROP TABLE IF EXISTS ErrIzgubljeno; CREATE TABLE ErrIzgubljeno (N integer)");
    const auto pidOf = [&] { return victim->ExecuteScalar("SELECT pg_backend_pid()").toString(); };
    const auto terminate = [](const QString& pid) {
        auto killer = testsupport::newConnection();
        ASSERT_EQ(killer->ExecuteScalar("SELECT pg_terminate_backend(" + pid + ", 10000)").toString(), "t");
    };
    const auto expectReported = [](const EDatabaseError& e, const char* what) {
        EXPECT_EQ(e.category(), ErrorCategory::Connection);
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(what))) << qPrintable(e.message());
        // The earlier platform's network line, which callers tell the loss by, once, kept with the
        // server's words; the user reads Croatian only.
        EXPECT_EQ(e.serverText().count("[DBNETLIB]"), 1) << qPrintable(e.serverText());
        EXPECT_EQ(e.serverText().toLower().count("general network error"), 1) << qPrintable(e.serverText());
        EXPECT_TRUE(e.serverText().toLower().contains("physical connection is not usable"));
        for (const char* english : {"DBNETLIB", "network", "connection", "server", "terminat"})
            EXPECT_FALSE(e.message().contains(english, Qt::CaseInsensitive)) << qPrintable(e.message());
    };

    // Ended while idle: the next statement runs on a new session with the same settings.
    QString pid = pidOf();
    terminate(pid);
    EXPECT_EQ(victim->ExecuteScalar("SHOW lock_timeout").toString(), "7s");
    EXPECT_NE(pidOf(), pid);
    EXPECT_TRUE(victim->Connected());

    // Ended while a statement runs: reported once, and the next statement works.
    pid = pidOf();
    std::thread killer([&] {
        if (runsStatement(pid, "pg_sleep(30)"))
            terminate(pid);
    });
    expectReported(errorOf([&] { victim->ExecuteScalar("SELECT pg_sleep(30)"); }),
                   ado::kVezaPrekinutaPonovljeno);
    killer.join();
    EXPECT_EQ(victim->ExecuteScalar("SELECT 41 + 1").toInt(), 42);

    // Ended inside a transaction: every statement is refused until the caller ends it; the
    // rollback is quiet and what the transaction wrote is gone.
    for (const bool commit : {false, true}) {
        victim->BeginTrans();
        victim->Execute("INSERT INTO ErrIzgubljeno VALUES (1)");
        terminate(pidOf());
        expectReported(errorOf([&] { victim->Execute("INSERT INTO ErrIzgubljeno VALUES (2)"); }),
                       ado::kVezaPrekinutaUTransakciji);
        expectReported(errorOf([&] { victim->ExecuteScalar("SELECT 1"); }), ado::kVezaPrekinutaUTransakciji);
        if (commit)
            expectReported(errorOf([&] { victim->CommitTrans(); }), ado::kVezaPrekinutaUTransakciji);
        else
            EXPECT_NO_THROW(victim->RollbackTrans());
        EXPECT_FALSE(victim->InTransaction());
        EXPECT_EQ(victim->ExecuteScalar("SELECT count(*) FROM ErrIzgubljeno").toInt(), 0);
    }
    // Ended after BeginTrans, before the transaction's first statement: the same.
    pid = pidOf();
    victim->BeginTrans();
    terminate(pid);
    expectReported(errorOf([&] { victim->Execute("INSERT INTO ErrIzgubljeno VALUES (4)"); }),
                   ado::kVezaPrekinutaUTransakciji);
    EXPECT_NO_THROW(victim->RollbackTrans());
    EXPECT_EQ(victim->ExecuteScalar("SELECT count(*) FROM ErrIzgubljeno").toInt(), 0);
    // A commit that finds the connection gone reports it the same way.
    victim->BeginTrans();
    victim->Execute("INSERT INTO ErrIzgubljeno VALUES (3)");
    terminate(pidOf());
    expectReported(errorOf([&] { victim->CommitTrans(); }), ado::kVezaPrekinutaUTransakciji);
    EXPECT_EQ(victim->ExecuteScalar("SELECT count(*) FROM ErrIzgubljeno").toInt(), 0);
}

TEST_F(Connection, FailingStatementInsideATransactionLeavesItUsable) {
    TADOConnection& c = adotest::conn();
    c.BeginTrans();
    EXPECT_TRUE(c.InTransaction());
    // A second transaction on the session (another window's entry still open) is told in Croatian;
    // the earlier platform's line stays for the log.
    try {
        c.BeginTrans();
        ADD_FAILURE() << "a second transaction began";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("U drugom prozoru je u tijeku nespremljen unos")))
            << e.message().toStdString();
        EXPECT_FALSE(e.message().contains("transactions")) << e.message().toStdString();
        EXPECT_EQ(e.serverText(), "Cannot start more transactions on this session.");
    }
    EXPECT_TRUE(c.InTransaction());
    c.Execute("INSERT INTO ErrZaglavlja (Naziv) VALUES ('prvi u transakciji')");
    EXPECT_THROW(c.Execute("INSERT INTO ErrZaglavlja (Naziv) VALUES ('postoji')"), EDatabaseError);
    // A data set's failed post inside the transaction, then a good one.
    auto q = adotest::query("SELECT ID, Naziv FROM ErrZaglavlja ORDER BY Naziv");
    q->Open();
    q->Append();
    q->FieldByName("Naziv").SetAsString("postoji");
    EXPECT_THROW(q->Post(), EDatabaseError);
    q->FieldByName("Naziv").SetAsString("drugi u transakciji");
    q->Post();
    c.CommitTrans();
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM ErrZaglavlja WHERE Naziv LIKE '%u transakciji'").toInt(),
              2);
    // The data set stays open through commit and rollback.
    c.BeginTrans();
    q->Edit();
    q->FieldByName("Naziv").SetAsString("vraceno");
    q->Post();
    c.RollbackTrans();
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM ErrZaglavlja WHERE Naziv = 'vraceno'").toInt(), 0);
    q->Requery();
    EXPECT_EQ(q->RecordCount(), 3);
}

// Work that waits for the transaction's end runs once it has ended, by commit or rollback (told
// which), outside it, in the order given, once; one that fails does not stop the next; with no
// transaction open it runs at once.
TEST_F(Connection, WorkAfterTheTransactionRunsOnceItHasEnded) {
    auto c = testsupport::newConnection();
    auto other = testsupport::newConnection();
    const auto vidi = [&other](const char* naziv) {
        return other
            ->ExecuteScalar(QString("SELECT count(*) FROM ErrZaglavlja WHERE Naziv = '%1'").arg(naziv))
            .toInt();
    };
    for (const bool potvrdi : {true, false}) {
        SCOPED_TRACE(potvrdi ? "commit" : "rollback");
        QStringList redom;
        c->BeginTrans();
        c->Execute("INSERT INTO ErrZaglavlja (Naziv) VALUES ('u transakciji')");
        c->AfterTransaction([&](bool potvrdjena) {
            redom << QString("prvi %1 %2").arg(potvrdjena).arg(c->InTransaction());
            c->Execute("INSERT INTO ErrZaglavlja (Naziv) VALUES ('nakon transakcije')");
        });
        c->AfterTransaction([&](bool) {
            redom << "drugi";
            throw std::runtime_error("drugi ne uspijeva");
        });
        c->AfterTransaction([&](bool) { redom << "treci"; });
        EXPECT_TRUE(redom.isEmpty());
        EXPECT_EQ(vidi("nakon transakcije"), 0);
        if (potvrdi)
            c->CommitTrans();
        else
            c->RollbackTrans();
        EXPECT_EQ(redom, (QStringList{potvrdi ? "prvi 1 0" : "prvi 0 0", "drugi", "treci"}));
        EXPECT_EQ(vidi("nakon transakcije"), 1);
        EXPECT_EQ(vidi("u transakciji"), potvrdi ? 1 : 0);
        c->BeginTrans();
        c->Execute("DELETE FROM ErrZaglavlja WHERE Naziv IN ('u transakciji', 'nakon transakcije')");
        c->CommitTrans();
        EXPECT_EQ(redom.size(), 3) << "the work ran again";
    }
    bool odmah = false;
    c->AfterTransaction([&](bool potvrdjena) { odmah = potvrdjena; });
    EXPECT_TRUE(odmah);
}

// The statement that opens a transaction's work, whichever way it is run, belongs to the
// transaction: another session does not see it before the commit, a rollback undoes it, and a
// failing first statement leaves the transaction usable for the next one.
TEST_F(Connection, TheFirstStatementOfATransactionBelongsToIt) {
    auto c = testsupport::newConnection();
    auto other = testsupport::newConnection();
    const auto insertQuery = [&c](const QString& naziv) {
        auto q = adotest::query("INSERT INTO ErrZaglavlja (Naziv) VALUES (:naziv)", *c);
        q->Parameters.ParamByName("naziv").SetValue(naziv);
        q->ExecSQL();
    };
    // Run twice before: the connection keeps it prepared, so inside the transaction only its
    // values go out (with the Parse when the statement is new to the server).
    const auto keptInsert = [&c](const QString& naziv) {
        auto q = adotest::query("INSERT INTO ErrZaglavlja (Naziv) SELECT :naziv WHERE :naziv <> ''", *c);
        q->Parameters.ParamByName("naziv").SetValue(naziv);
        q->ExecSQL();
    };
    keptInsert("");
    keptInsert("");
    keptInsert("");
    const struct {
        const char* kind;
        std::function<void(const QString&)> insert;
    } cases[] = {
        {"statement text",
         [&c](const QString& n) { c->Execute("INSERT INTO ErrZaglavlja (Naziv) VALUES ('" + n + "')"); }},
        {"two statements in one text",
         [&c](const QString& n) {
             c->Execute("SELECT 1; INSERT INTO ErrZaglavlja (Naziv) VALUES ('" + n + "')");
         }},
        {"scalar",
         [&c](const QString& n) {
             c->ExecuteScalar("INSERT INTO ErrZaglavlja (Naziv) VALUES ('" + n + "') RETURNING ID");
         }},
        {"query with a parameter", insertQuery},
        {"kept statement", keptInsert},
        {"data set",
         [&c](const QString& n) {
             auto q = adotest::query("SELECT ID, Naziv FROM ErrZaglavlja ORDER BY Naziv", *c);
             q->Open();
             q->Append();
             q->FieldByName("Naziv").SetAsString(n);
             q->Post();
         }},
    };
    const auto count = [](TADOConnection& conn, const QString& naziv) {
        return conn.ExecuteScalar("SELECT count(*) FROM ErrZaglavlja WHERE Naziv = '" + naziv + "'").toInt();
    };
    for (const auto& k : cases) {
        const QString naziv = QString("prvi: %1").arg(k.kind);
        c->BeginTrans();
        k.insert(naziv);
        EXPECT_EQ(count(*c, naziv), 1) << k.kind;
        EXPECT_EQ(count(*other, naziv), 0) << k.kind;
        c->RollbackTrans();
        EXPECT_EQ(count(*c, naziv), 0) << k.kind;

        // The first statement fails (a name that exists): the second one is kept by the commit.
        c->BeginTrans();
        EXPECT_THROW(k.insert("postoji"), EDatabaseError) << k.kind;
        EXPECT_TRUE(c->InTransaction()) << k.kind;
        k.insert(naziv);
        EXPECT_EQ(count(*other, naziv), 0) << k.kind;
        c->CommitTrans();
        EXPECT_EQ(count(*other, naziv), 1) << k.kind;
        c->Execute("DELETE FROM ErrZaglavlja WHERE Naziv = '" + naziv + "'");
    }
    // A transaction that ran nothing ends either way, and what follows runs on its own.
    c->BeginTrans();
    c->CommitTrans();
    c->BeginTrans();
    c->RollbackTrans();
    EXPECT_FALSE(c->InTransaction());
    insertQuery("poslije prazne transakcije");
    EXPECT_EQ(count(*other, "poslije prazne transakcije"), 1);
    c->Execute("DELETE FROM ErrZaglavlja WHERE Naziv = 'poslije prazne transakcije'");
}

TEST_F(Connection, TimeoutCancelsTheStatementAndKeepsTheConnection) {
    // The statements sleep far longer than their limit, so that a limit kept ends them well before.
    auto q = adotest::query("SELECT pg_sleep(30) AS S");
    q->CommandTimeout = 1;
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "alone");
        if (inTransaction)
            adotest::conn().BeginTrans();
        QElapsedTimer t;
        t.start();
        const EDatabaseError e = errorOf([&] { q->Open(); });
        EXPECT_LT(t.elapsed(), 15000) << "the statement ran to its end";
        EXPECT_EQ(e.category(), ErrorCategory::Timeout);
        EXPECT_EQ(e.message(),
                  "Vrijeme izvršavanja upita je isteklo, poslužitelj baze podataka nije stigao odgovoriti.");
        EXPECT_FALSE(q->Active());
        EXPECT_EQ(adotest::conn().ExecuteScalar("SELECT 41 + 1").toInt(), 42);
        if (inTransaction) {
            EXPECT_TRUE(adotest::conn().InTransaction());
            adotest::conn().CommitTrans();
        }
    }
    q->CommandTimeout = 30;
    q->SQL.SetText("SELECT pg_sleep(0.1) AS S");
    EXPECT_NO_THROW(q->Open());

    // Statements of ExecSQL and of the connection keep their own limits.
    auto exec = adotest::query("SELECT pg_sleep(30)");
    exec->CommandTimeout = 1;
    EXPECT_EQ(errorOf([&] { exec->ExecSQL(); }).category(), ErrorCategory::Timeout);
    auto c = testsupport::newConnection();
    c->CommandTimeout = 1;
    EXPECT_EQ(errorOf([&] { c->Execute("SELECT pg_sleep(30)"); }).message(),
              "Vrijeme izvršavanja upita je isteklo, poslužitelj baze podataka nije stigao odgovoriti.");
    c->CommandTimeout = 0;
    EXPECT_NO_THROW(c->Execute("SELECT pg_sleep(1.2)")) << "0 is no limit";
}

TEST_F(Connection, CancelFromAnotherThreadStopsTheStatement) {
    auto c = testsupport::newConnection();
    const QString pid = c->ExecuteScalar("SELECT pg_backend_pid()").toString();
    // Cancelled once the server runs the statement: a cancel sent before it would find nothing.
    std::thread canceller([&] {
        if (runsStatement(pid, "pg_sleep(30)"))
            c->Cancel();
    });
    QElapsedTimer t;
    t.start();
    const EDatabaseError e = errorOf([&] { c->Execute("SELECT pg_sleep(30)"); });
    canceller.join();
    EXPECT_LT(t.elapsed(), 15000) << "the statement ran to its end";
    EXPECT_EQ(e.sqlState(), "57014");
    EXPECT_EQ(c->ExecuteScalar("SELECT 1").toInt(), 1);
}

TEST_F(Connection, ThreadsSharingAConnectionAreSerialized) {
    auto c = testsupport::newConnection();
    std::atomic<int> failures{0};
    const auto work = [&](int base) {
        for (int i = 0; i < 50; ++i)
            if (c->ExecuteScalar(QString("SELECT %1").arg(base + i)).toInt() != base + i)
                ++failures;
    };
    std::thread a(work, 1000), b(work, 2000);
    a.join();
    b.join();
    EXPECT_EQ(failures.load(), 0);
}

TEST_F(Connection, PreExecuteHookSeesEveryStatement) {
    auto c = testsupport::newConnection();
    QStringList seen;
    c->OnWillExecute = [&](const QString& sql) { seen << sql; };
    auto q = adotest::query("SELECT Naziv FROM ErrZaglavlja WHERE Naziv = :N", *c);
    q->Parameters.ParamByName("N").SetValue("it's");
    q->Open();
    c->Execute("SELECT 1");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], "SELECT Naziv FROM ErrZaglavlja WHERE Naziv = 'it''s'");
}

} // namespace

namespace {

TEST(ConnectionBlock, TransactionBegunByStatementTextAlsoSurvivesFailures) {
    auto c = testsupport::newConnection();
    c->Execute("BEGIN");
    c->Execute("CREATE TEMP TABLE xTempBlok (Broj integer PRIMARY KEY)");
    c->Execute("INSERT INTO xTempBlok VALUES (1)");
    EXPECT_THROW(c->Execute("INSERT INTO xTempBlok VALUES (1)"), EDatabaseError);
    c->Execute("INSERT INTO xTempBlok VALUES (2)");
    c->Execute("COMMIT");
    EXPECT_EQ(c->ExecuteScalar("SELECT sum(Broj) FROM xTempBlok").toInt(), 3);
}

} // namespace

namespace {

TEST(ConnectionSettings, SessionSettingsRunOnConnect) {
    TADOConnection c;
    c.SessionSettings << "SET search_path = pg_catalog, public"
                      << "SET lock_timeout = '2s'";
    c.Open(testsupport::suiteParams());
    EXPECT_EQ(c.ExecuteScalar("SHOW lock_timeout").toString(), "2s");
    c.Close();
    c.SessionSettings << "SET nema_takve_postavke = 1";
    EXPECT_THROW(c.Open(testsupport::suiteParams()), EDatabaseError);
    EXPECT_FALSE(c.Connected());
}

} // namespace

// Rows moved by COPY keep tabs, line breaks, backslashes and NULLs; inside a transaction the
// copy belongs to it, and a copy that breaks a key fails whole.
TEST_F(Connection, CopyMovesRowsWithinTheTransaction) {
    TADOConnection& c = testsupport::vlasnikVeze(adotest::conn());
    c.Execute(
        "DROP TABLE IF EXISTS KopijaRedova; CREATE TABLE KopijaRedova (ID integer PRIMARY KEY, Tekst text)");
    c.Execute("INSERT INTO KopijaRedova VALUES (1, E'a\\tb\\nc\\\\d'), (2, NULL)");
    const QByteArray redovi =
        CopyOut(c, "COPY (SELECT ID + 10, Tekst FROM KopijaRedova ORDER BY ID) TO STDOUT");
    EXPECT_EQ(redovi, QByteArray("11\ta\\tb\\nc\\\\d\n12\t\\N\n"));
    c.BeginTrans();
    CopyIn(c, "COPY KopijaRedova (ID, Tekst) FROM STDIN", redovi);
    c.RollbackTrans();
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM KopijaRedova").toInt(), 2);
    CopyIn(c, "COPY KopijaRedova (ID, Tekst) FROM STDIN", redovi);
    EXPECT_EQ(c.ExecuteScalar("SELECT Tekst FROM KopijaRedova WHERE ID = 11").toString(), "a\tb\nc\\d");
    EXPECT_TRUE(c.ExecuteScalar("SELECT Tekst FROM KopijaRedova WHERE ID = 12").isNull());
    EXPECT_THROW(CopyIn(c, "COPY KopijaRedova (ID, Tekst) FROM STDIN", "13\tx\n11\ty\n"), EDatabaseError);
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM KopijaRedova").toInt(), 4);
}
