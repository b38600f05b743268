// Users of the database: other connections, users and logins, and the export of the logins,
// on the test cluster.
#include "funkcije/Korisnici.h"

#include "platform/ado/TADOConnection.h"
#include "schema/SchemaRunner.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace funkcije;

namespace {

QString ime(const char* osnova) {
    return QString("%1_%2").arg(osnova).arg(QCoreApplication::applicationPid());
}

class Korisnici : public ::testing::Test {
protected:
    // The logins of the server and their passwords are the superuser's to see.
    ado::TADOConnection& conn = testsupport::connSuperuser();
    testsupport::ScriptedDialogs dialogs;
    QString baza() { return conn.ExecuteScalar("SELECT current_database()").toString(); }
    std::unique_ptr<ado::TADOConnection> spojiKao(const QString& korisnik) {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = korisnik;
        p.Password = "tajna1";
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    }
};

} // namespace

TEST_F(Korisnici, OtherConnectionsAreListedButNotThisLoginFromThisComputer) {
    // The sessions that made the suite's database close as it starts; a closed session's server
    // process may still be listed for a moment after its client has gone.
    for (int i = 0; i < 100 && !PopisPrijavljenihKorisnika(conn).isEmpty(); ++i)
        QThread::msleep(50);
    EXPECT_EQ(PopisPrijavljenihKorisnika(conn), "");
    auto isti = std::make_unique<ado::TADOConnection>(); // the same login from the same computer
    isti->Open(testsupport::superuserParams(testsupport::suiteDatabaseName()));
    EXPECT_EQ(PopisPrijavljenihKorisnika(conn), "");

    const QString a = ime("funk_kor_a"), b = ime("funk_kor_b");
    testsupport::createLoginRole(b, "tajna1");
    testsupport::createLoginRole(a, "tajna1");
    auto ca = spojiKao(a), cb = spojiKao(b), cb2 = spojiKao(b);
    // Over the test cluster's socket a session has no address.
    EXPECT_EQ(PopisPrijavljenihKorisnika(conn),
              QString::fromUtf8("Na bazu %1 su logirani ovi korisnici:\r\n\r\n"
                                "- Korisnik: %2 (na računalu: lokalno)\r\n"
                                "- Korisnik: %3 (na računalu: lokalno)\r\n")
                  .arg(baza(), a, b));
    // Seen from a's session, the superuser's two sessions are another login's.
    EXPECT_TRUE(PopisPrijavljenihKorisnika(*ca).contains("- Korisnik: postgres (na"));
    EXPECT_FALSE(PopisPrijavljenihKorisnika(*ca).contains("- Korisnik: " + a + " "));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Korisnici, UsersAndLogins) {
    const QString k = ime("funk_kor_k");
    testsupport::createLoginRole(k, "tajna1");
    const QString nologin = ime("funk_kor_grupa");
    conn.Execute("DROP ROLE IF EXISTS " + nologin + "; CREATE ROLE " + nologin + " NOLOGIN");

    EXPECT_TRUE(LoginPostoji(conn, k));
    EXPECT_FALSE(LoginPostoji(conn, nologin));
    EXPECT_FALSE(LoginPostoji(conn, k + "x"));
    EXPECT_FALSE(LoginPostoji(conn, "x'; DROP TABLE POSIzvozLogini; --"));
    EXPECT_TRUE(KorisnikBazePostoji(conn, k));
    EXPECT_TRUE(KorisnikBazePostoji(conn, "dbo")); // the database owner
    EXPECT_FALSE(KorisnikBazePostoji(conn, nologin));
    // A role this database refuses is no user of it (the set-up lets no login in through PUBLIC).
    conn.Execute("REVOKE CONNECT ON DATABASE " + baza() + " FROM " + k);
    EXPECT_FALSE(KorisnikBazePostoji(conn, k));
    conn.Execute("GRANT CONNECT ON DATABASE " + baza() + " TO " + k);
    EXPECT_TRUE(KorisnikBazePostoji(conn, k));
    EXPECT_TRUE(conn.ExecuteScalar("SELECT 1 FROM POSIzvozLogini LIMIT 0").isNull()); // still there

    // Users in other databases: an owner or a grantee by name; PUBLIC's access does not count.
    ado::TADOConnection admin;
    admin.Open(testsupport::superuserParams());
    const QString druga = ime("funk_kor_db");
    admin.Execute("DROP DATABASE IF EXISTS " + druga);
    admin.Execute("CREATE DATABASE " + druga + " TEMPLATE template0");
    EXPECT_FALSE(LoginImaKorisnikeUBazama(conn, k));
    admin.Execute("GRANT CONNECT ON DATABASE " + druga + " TO " + k);
    EXPECT_TRUE(LoginImaKorisnikeUBazama(conn, k));
    admin.Execute("REVOKE CONNECT ON DATABASE " + druga + " FROM " + k + "; ALTER DATABASE " + druga +
                  " OWNER TO " + k);
    EXPECT_TRUE(LoginImaKorisnikeUBazama(conn, k));
    admin.Execute("ALTER DATABASE " + druga + " OWNER TO postgres");
    EXPECT_FALSE(LoginImaKorisnikeUBazama(conn, k));
    // This database does not count.
    conn.Execute("GRANT CONNECT ON DATABASE " + baza() + " TO " + k);
    EXPECT_FALSE(LoginImaKorisnikeUBazama(conn, k));
    conn.Execute("REVOKE CONNECT ON DATABASE " + baza() + " FROM " + k + "; DROP ROLE " + nologin);
    admin.Execute("DROP DATABASE " + druga);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Korisnici, ExportedScriptRecreatesTheLoginsWithTheirPasswords) {
    const QString b = ime("funk_izv_b"), a = ime("funk_izv_a"), skriven = "#" + ime("funk_izv");
    testsupport::createLoginRole(b, "lozinka-b");
    testsupport::createLoginRole(a, "lozinka-a'\\");
    testsupport::createLoginRole(skriven, "x");
    QTemporaryDir dir;
    const QString datoteka = dir.filePath("logini.sql");
    ASSERT_TRUE(IzveziLogine(conn, datoteka));
    QFile f(datoteka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString skripta = QString::fromUtf8(f.readAll());
    const QStringList redci = skripta.split("\r\n");

    // Users in uid order: b was made first, so its number is lower.
    const int ib = redci.indexOf(QRegularExpression("-- uid: \\d+ user: " + b)),
              ia = redci.indexOf(QRegularExpression("-- uid: \\d+ user: " + a));
    ASSERT_GE(ib, 1);
    ASSERT_GT(ia, ib);
    EXPECT_FALSE(skripta.contains("user: postgres"));
    EXPECT_FALSE(skripta.contains(skriven));
    EXPECT_FALSE(skripta.contains("sysadmin"));
    EXPECT_FALSE(skripta.contains("lozinka-a")); // never a clear password
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM POSIzvozLogini WHERE name IN ('" + a + "', '" + b + "')")
            .toInt(),
        2);

    // Running a's statement after dropping a gives the same stored verifier.
    const QString verifier =
        conn.ExecuteScalar("SELECT rolpassword FROM pg_authid WHERE rolname = '" + a + "'").toString();
    ASSERT_TRUE(verifier.startsWith("SCRAM-SHA-256$") || verifier.startsWith("md5"));
    const QString naredba = redci.value(ia + 1);
    ASSERT_TRUE(naredba.startsWith("SELECT KreirajKorisnika(")) << naredba.toStdString();
    conn.Execute("REVOKE CONNECT ON DATABASE " + baza() + " FROM " + a + "; DROP ROLE " + a);
    conn.Execute(naredba);
    EXPECT_EQ(conn.ExecuteScalar("SELECT rolpassword FROM pg_authid WHERE rolname = '" + a + "'").toString(),
              verifier);
    EXPECT_EQ(conn.ExecuteScalar("SELECT (rolsuper OR rolcreaterole)::int FROM pg_roles WHERE rolname = '" +
                                 a + "'")
                  .toInt(),
              0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// A login's name may hold a line break (the server allows it in a quoted name): its comment lines
// in the script stay comments, so the text after the break is never a statement the other
// server's owner runs. Inside a statement's literal the name's quotes are doubled.
TEST_F(Korisnici, ALineBreakInALoginsNameStartsNoStatementOfTheScript) {
    const QString k = ime("funk_izv_nl") + "\nSELECT 'podmetnuto';--";
    testsupport::kreirajKorisnikaPrograma(k, "Prelom-Retka-1");
    QTemporaryDir dir;
    const QString datoteka = dir.filePath("logini.sql");
    ASSERT_TRUE(IzveziLogine(conn, datoteka)) << dialogs.lastText().toStdString();
    QFile f(datoteka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList redci = QString::fromUtf8(f.readAll()).split(QRegularExpression("\r\n|\r|\n"));
    int komentari = 0;
    for (const QString& r : redci)
        if (r.contains("SELECT 'podmetnuto'")) {
            EXPECT_TRUE(r.startsWith("-- ")) << r.toStdString();
            ++komentari;
        }
    // At least his own comment line holds it.
    EXPECT_GE(komentari, 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// A program user moved to another server by the script keeps exactly his rights there: the login
// gets a new number on the other server, and the rights rows restored with the database still
// carry the old one (with a right he no longer has here). Run by the other database's owner,
// the script leaves him this database's general right, his identification, sales opened and
// looked at, the ledger opened and changed (its tables written through the module's group role,
// sales' not), his access to the outside services' passwords, his ledger settings row of 2026
// under his new number, and nothing under the old number; he logs in with his own password.
TEST_F(Korisnici, ExportedScriptCarriesEachUsersRightsByHisName) {
    const QString k = ime("funk_izv_prava");
    const QString lozinka = "Prenesen-Korisnik-1";
    testsupport::kreirajKorisnikaPrograma(k, lozinka);
    const QStringList moduli{"Prodaja", "Financijsko knjigovodstvo"};
    const auto moduliUBazi = [&](ado::TADOConnection& vlasnik) {
        for (const QString& m : moduli)
            vlasnik.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT '" + m + "', '" + m.left(10) +
                            "' WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = '" + m + "')");
    };
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    moduliUBazi(vlasnik);
    const QString stari =
        vlasnik.ExecuteScalar("SELECT uid FROM sysusers WHERE login = '" + k + "'").toString();
    ASSERT_FALSE(stari.isEmpty());
    const QString sazetak = SazetakIdentifikacije("abc");
    vlasnik.Execute("SELECT UpisiPravaNovogKorisnika(" + stari + ", '" + k +
                    "'); SELECT PostaviPravoKorisnika(" + stari +
                    ", 'Postavke', true); SELECT PostaviIdentifikacijuStatusaKorisnika(" + stari + ", '" +
                    sazetak + "')");
    for (const auto& [modul, operacija] :
         QList<QPair<QString, QString>>{{"Prodaja", "Pristup"},
                                        {"Prodaja", "Pregled"},
                                        {"Financijsko knjigovodstvo", "Pristup"},
                                        {"Financijsko knjigovodstvo", "Izmjena"}})
        vlasnik.Execute("SELECT PostaviPravoModulaKorisnika(" + stari + ", '" + modul + "', '" + operacija +
                        "', true)");
    // The users screen's grant of the stored passwords, and his ledger settings row.
    vlasnik.Execute("GRANT welmo_tajne TO " + k);
    vlasnik.Execute("INSERT INTO FinancijskoPostavke (UserID, KnjizenjeGodina) VALUES (" + stari + ", 2026)");
    QTemporaryDir dir;
    const QString datoteka = dir.filePath("logini.sql");
    ASSERT_TRUE(IzveziLogine(conn, datoteka)) << dialogs.lastText().toStdString();
    QFile f(datoteka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList redci = QString::fromUtf8(f.readAll()).split("\r\n");

    // The other server: the login is gone, the database is made anew with its own users' group.
    conn.Execute("DROP OWNED BY " + k + "; DROP ROLE " + k);
    const QString druga = "kwbaza_prijenos_" + QString::number(QCoreApplication::applicationPid());
    conn.Execute("DROP DATABASE IF EXISTS " + druga);
    conn.Execute("CREATE DATABASE " + druga + " TEMPLATE kwbaza_template OWNER " +
                 QString::fromLatin1(testsupport::kOwnerName));
    QString grupa;
    {
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams(druga));
        schema::secureUserAdministration(su);
        grupa = "welmo_baza_" +
                su.ExecuteScalar("SELECT oid FROM pg_database WHERE datname = current_database()").toString();
    }
    const auto pocisti = qScopeGuard([&] {
        conn.Execute("DROP DATABASE IF EXISTS " + druga + " WITH (FORCE)");
        conn.Execute("DROP ROLE IF EXISTS " + grupa);
    });
    {
        ado::ConnectionParams p = testsupport::ownerParams();
        p.Database = druga;
        ado::TADOConnection drugiVlasnik;
        drugiVlasnik.Open(p);
        // Its modules, and the grants the owner renews after every run of the scripts.
        moduliUBazi(drugiVlasnik);
        drugiVlasnik.Execute("SELECT UrediPravaKorisnika()");
        // The restored rows under the old number, with a right he does not have here.
        drugiVlasnik.Execute("SELECT UpisiPravaNovogKorisnika(" + stari + ", '" + k +
                             "'); SELECT PostaviPravoModulaKorisnika(" + stari +
                             ", 'Prodaja', 'Izmjena', true)");
        drugiVlasnik.Execute("INSERT INTO FinancijskoPostavke (UserID, KnjizenjeGodina) VALUES (" + stari +
                             ", 2026)");
        // His lines of the script (the other users of this database are not moved here).
        for (const QString& r : redci)
            if (!r.startsWith("--") && (r.contains("'" + k + "'") || r == "GRANT welmo_tajne TO " + k + ";"))
                drugiVlasnik.Execute(r);
        const QString novi =
            drugiVlasnik.ExecuteScalar("SELECT uid FROM sysusers WHERE login = '" + k + "'").toString();
        ASSERT_FALSE(novi.isEmpty());
        EXPECT_NE(novi, stari);
        const auto tekst = [&](const QString& sql) { return drugiVlasnik.ExecuteScalar(sql).toString(); };
        EXPECT_EQ(
            tekst("SELECT string_agg(s.key, ' ' ORDER BY s.key) FROM Prava p, jsonb_each(to_jsonb(p)) s "
                  "WHERE p.UserID = " +
                  novi + " AND s.value = '1'::jsonb"),
            "postavke");
        EXPECT_EQ(tekst("SELECT IdentifikacijaKodPromjeneStatusaDokumenta FROM Prava WHERE UserID = " + novi),
                  sazetak);
        EXPECT_EQ(tekst("SELECT string_agg(m.Naziv || '/' || o.op, ', ' ORDER BY m.Naziv, o.op) FROM "
                        "PravaModuli pm JOIN Moduli m ON m.ID = pm.ModulID CROSS JOIN LATERAL (VALUES "
                        "('Pristup', pm.Pristup), ('Dodavanje', pm.Dodavanje), ('Izmjena', pm.Izmjena), "
                        "('Brisanje', pm.Brisanje), ('Pregled', pm.Pregled)) o(op, ima) WHERE o.ima = 1 AND "
                        "pm.UserID = " +
                        novi),
                  "Financijsko knjigovodstvo/Izmjena, Financijsko knjigovodstvo/Pristup, Prodaja/Pregled, "
                  "Prodaja/Pristup");
        EXPECT_EQ(tekst("SELECT string_agg(UserID || ' ' || KnjizenjeGodina, ', ') FROM FinancijskoPostavke "
                        "WHERE UserID IN (" +
                        stari + ", " + novi + ")"),
                  novi + " 2026");
        EXPECT_EQ(tekst("SELECT count(*) FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.roleid JOIN "
                        "pg_roles u ON u.oid = m.member WHERE r.rolname = 'welmo_tajne' AND u.rolname = '" +
                        k + "'"),
                  "1");
        EXPECT_EQ(tekst("SELECT (SELECT count(*) FROM Prava WHERE UserID = " + stari +
                        ") + (SELECT count(*) FROM PravaModuli WHERE UserID = " + stari + ")"),
                  "0");
        EXPECT_EQ(
            tekst("SELECT string_agg(t.Modul || '=' || t.pise, ' ' ORDER BY t.Modul) FROM (SELECT Modul, "
                  "bool_and(has_any_column_privilege('" +
                  k +
                  "', Tablica, 'UPDATE'))::text AS pise FROM ModuliTablice WHERE NOT VazniPodaci AND "
                  "Modul IN ('Prodaja', 'Financijsko knjigovodstvo') AND to_regclass(Tablica) IS NOT NULL "
                  "GROUP BY Modul) t"),
            QString("Financijsko knjigovodstvo=true Prodaja=false"));
    }
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = k;
    p.Password = lozinka;
    p.Database = druga;
    ado::TADOConnection on;
    on.Open(p);
    EXPECT_EQ(
        on.ExecuteScalar("SELECT count(*) FROM Prava p JOIN sysusers u ON u.uid = p.UserID WHERE u.login = "
                         "current_user")
            .toInt(),
        1);
    on.Close();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
}

// A login without the superuser's right exports the logins without their verifiers, which only
// a superuser may read, and says so in the script.
TEST_F(Korisnici, ExportByALoginThatIsNoSuperuserLeavesThePasswordsOut) {
    const QString izvoznik = ime("funk_izv_obican");
    testsupport::createLoginRole(izvoznik, "tajna1");
    conn.Execute("GRANT CONNECT ON DATABASE " + baza() + " TO " + izvoznik +
                 "; GRANT ALL ON POSIzvozLogini TO " + izvoznik + "; GRANT SELECT ON sysusers TO " +
                 izvoznik);
    auto obican = spojiKao(izvoznik);
    ASSERT_EQ(obican->ExecuteScalar("SELECT rolsuper FROM pg_roles WHERE rolname = current_user").toString(),
              "f");
    QTemporaryDir dir;
    const QString datoteka = dir.filePath("logini.sql");
    ASSERT_TRUE(IzveziLogine(*obican, datoteka)) << dialogs.lastText().toStdString();
    QFile f(datoteka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString skripta = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(skripta.contains("-- lozinka nije dostupna (izvoz bez prava superkorisnika): "));
    EXPECT_FALSE(skripta.contains("SCRAM-SHA-256$"));
    obican.reset();
    conn.Execute("REVOKE ALL ON POSIzvozLogini FROM " + izvoznik + "; REVOKE SELECT ON sysusers FROM " +
                 izvoznik + "; REVOKE CONNECT ON DATABASE " + baza() + " FROM " + izvoznik + "; DROP ROLE " +
                 izvoznik);
}

// The program's administrator, the database's owner and no superuser, exports a user without his
// password: the user's rights lines stay comments, so the script run as it is sets no right for a
// login not yet made; each is his statement as the superuser's export writes it.
TEST_F(Korisnici, WithoutThePasswordTheUsersRightsLinesAreComments) {
    const QString k = ime("funk_izv_bez");
    testsupport::kreirajKorisnikaPrograma(k, "Bez-Lozinke-1");
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    ASSERT_EQ(vlasnik.ExecuteScalar("SELECT rolsuper FROM pg_roles WHERE rolname = current_user").toString(),
              "f");
    vlasnik.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Prodaja', 'Prodaja' WHERE NOT EXISTS "
                    "(SELECT 1 FROM Moduli WHERE Naziv = 'Prodaja')");
    const QString uid =
        vlasnik.ExecuteScalar("SELECT uid FROM sysusers WHERE login = '" + k + "'").toString();
    vlasnik.Execute("SELECT UpisiPravaNovogKorisnika(" + uid + ", '" + k +
                    "'); SELECT PostaviPravoModulaKorisnika(" + uid + ", 'Prodaja', 'Pristup', true)");
    vlasnik.Execute("GRANT welmo_tajne TO " + k);
    const auto njegovi = [&](ado::TADOConnection& c) {
        QTemporaryDir dir;
        const QString datoteka = dir.filePath("logini.sql");
        EXPECT_TRUE(IzveziLogine(c, datoteka)) << dialogs.lastText().toStdString();
        QFile f(datoteka);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList redci = QString::fromUtf8(f.readAll()).split("\r\n");
        // His block: from his uid's line to the next user's.
        QStringList blok;
        bool unutra = false;
        for (const QString& r : redci) {
            if (r.startsWith("-- uid: "))
                unutra = r.endsWith(" user: " + k);
            else if (unutra && !r.isEmpty())
                blok << r;
        }
        return blok;
    };
    const QStringList vlasnikov = njegovi(vlasnik);
    const QStringList superkorisnikov = njegovi(conn);
    ASSERT_GE(superkorisnikov.size(), 5);
    EXPECT_TRUE(superkorisnikov.first().startsWith("SELECT KreirajKorisnika('" + k + "', 'SCRAM-SHA-256$"))
        << superkorisnikov.first().toStdString();
    EXPECT_TRUE(superkorisnikov.contains("GRANT welmo_tajne TO " + k + ";"));
    // Lozinka, a note, then each of the superuser's rights lines as a comment.
    QStringList ocekivano{
        "-- lozinka nije dostupna (izvoz bez prava superkorisnika): SELECT KreirajKorisnika('" + k +
            "', '<nova lozinka>');",
        "-- prava korisnika: pokrenuti nakon gornje naredbe s novom lozinkom"};
    for (const QString& r : superkorisnikov.mid(1))
        ocekivano << "-- " + r;
    EXPECT_EQ(vlasnikov, ocekivano);
    conn.Execute("REVOKE welmo_tajne FROM " + k);
}

// A login whose name holds quotes and a line break, with rights, access to the stored passwords
// and a settings row: the owner's script (no passwords) holds his rights as comments, and run
// whole it runs nothing of his name, not the statement hidden in it.
TEST_F(Korisnici, AHostileNameWithRightsRunsNothingFromTheOwnersScript) {
    const QString k = ime("funk_izv_zlo") + "'\"\nSELECT 1/0;--";
    testsupport::kreirajKorisnikaPrograma(k, "Zlo-Ime-1");
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    vlasnik.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Prodaja', 'Prodaja' WHERE NOT EXISTS "
                    "(SELECT 1 FROM Moduli WHERE Naziv = 'Prodaja')");
    const QString ime = "$ime$" + k + "$ime$";
    const QString uid = vlasnik.ExecuteScalar("SELECT uid FROM sysusers WHERE login = " + ime).toString();
    ASSERT_FALSE(uid.isEmpty());
    vlasnik.Execute("SELECT UpisiPravaNovogKorisnika(" + uid + ", " + ime +
                    "); SELECT PostaviPravoModulaKorisnika(" + uid + ", 'Prodaja', 'Pristup', true)");
    vlasnik.Execute("INSERT INTO FinancijskoPostavke (UserID, KnjizenjeGodina) VALUES (" + uid + ", 2026)");
    conn.Execute("DO $d$ BEGIN EXECUTE format('GRANT welmo_tajne TO %I', " + ime + "); END $d$");
    QTemporaryDir dir;
    const QString datoteka = dir.filePath("logini.sql");
    ASSERT_TRUE(IzveziLogine(vlasnik, datoteka)) << dialogs.lastText().toStdString();
    QFile f(datoteka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString skripta = QString::fromUtf8(f.readAll());
    // His rights lines are there, as comments: the module's right, the passwords' grant, the row.
    EXPECT_TRUE(skripta.contains("-- SELECT PostaviPravoModulaKorisnika(")) << skripta.toStdString();
    EXPECT_TRUE(skripta.contains("-- GRANT welmo_tajne TO ")) << skripta.toStdString();
    EXPECT_TRUE(skripta.contains("-- UPDATE public.financijskopostavke ")) << skripta.toStdString();
    EXPECT_NO_THROW(vlasnik.Execute(skripta));
    EXPECT_EQ(
        vlasnik.ExecuteScalar("SELECT count(*) FROM FinancijskoPostavke WHERE UserID = " + uid).toString(),
        "1");
    vlasnik.Execute("DELETE FROM FinancijskoPostavke WHERE UserID = " + uid);
    conn.Execute("DO $d$ BEGIN EXECUTE format('REVOKE welmo_tajne FROM %I', " + ime + "); END $d$");
}

TEST_F(Korisnici, ExportIntoAPlaceThatCannotBeWritten) {
    QTemporaryDir dir;
    QFile obicna(dir.filePath("datoteka"));
    ASSERT_TRUE(obicna.open(QIODevice::WriteOnly));
    obicna.close();
    dialogs.answer(QMessageBox::Ok, QString::fromUtf8("Datoteka ili mapa su zaštićene od prepisivanja."));
    EXPECT_FALSE(IzveziLogine(conn, dir.filePath("datoteka/logini.sql")));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// The verifier needs an open connection and a user's name and password; each failure says its own
// cause, and a verifier is the server's SCRAM form, never the password.
TEST_F(Korisnici, PasswordVerifierNamesWhyItCannotBeMade) {
    const auto razlog = [](ado::TADOConnection& veza, const char* korisnik, const char* lozinka) {
        try {
            VerifikatorLozinke(veza, QString::fromUtf8(korisnik), QString::fromUtf8(lozinka));
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    ado::TADOConnection zatvorena;
    EXPECT_EQ(razlog(zatvorena, "ana", "tajna1"),
              "Veza s bazom nije otvorena: lozinka se ne može pripremiti.");
    EXPECT_EQ(razlog(conn, "ana", ""), "Neispravno korisničko ime ili lozinka.");
    EXPECT_EQ(razlog(conn, " ", "tajna1"), "Neispravno korisničko ime ili lozinka.");
    const QString v = VerifikatorLozinke(conn, "ana", "tajna1");
    EXPECT_TRUE(v.startsWith("SCRAM-SHA-256$4096:")) << v.toStdString();
    EXPECT_FALSE(v.contains("tajna1"));
}
