// Backup and restore of a whole database: after backup, change and restore every table holds
// the rows of the backup, with owners, rights and database settings as they were; a restore
// that dies half-way leaves the database as it was.
#include "admin/SigurnosnaKopija.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace admin;

namespace {

QString ident(const QString& s) {
    return '"' + QString(s).replace('"', "\"\"") + '"';
}

// A database of its own for each test, made from the installation template and given some rows,
// a right to a role and a setting of the database.
class KopijaBaze : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        baza = "kwbaza_kopija_" + testsupport::suiteDatabaseName().right(12);
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        su.Execute("DROP DATABASE IF EXISTS " + ident(baza) + " WITH (FORCE)");
        su.Execute("CREATE DATABASE " + ident(baza) + " TEMPLATE kwbaza_template");
        su.Execute("DROP ROLE IF EXISTS kopija_citatelj");
        su.Execute("CREATE ROLE kopija_citatelj NOLOGIN");
        su.Execute("REVOKE ALL ON DATABASE " + ident(baza) + " FROM PUBLIC");
        su.Execute("GRANT CONNECT ON DATABASE " + ident(baza) + " TO kopija_citatelj");
        su.Execute("ALTER DATABASE " + ident(baza) + " SET search_path = public, pg_catalog");
        su.Execute("ALTER DATABASE " + ident(baza) + " SET statement_timeout = '5min'");
        baza_ = conn();
        testsupport::vlasnikVeze(*baza_).Execute(
            "CREATE TABLE Skladiste (ID serial PRIMARY KEY, Naziv citext, Iznos numeric(19,4))");
        baza_->Execute("INSERT INTO Skladiste (Naziv, Iznos) SELECT 'Artikl ' || g, g * 1.25 "
                       "FROM generate_series(1, 2000) g");
        baza_->Execute("GRANT SELECT ON Skladiste TO kopija_citatelj");
        baza_->Execute("INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) VALUES ('/mnt/usb/', 3, 1)");
        ASSERT_TRUE(mapa.isValid());
    }

    void TearDown() override {
        if (!testsupport::haveTestCluster())
            return;
        baza_.reset();
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        for (const QString& b : {baza, SigurnosnaKopija::NazivPrivremeneBaze(baza)})
            su.Execute("DROP DATABASE IF EXISTS " + ident(b) + " WITH (FORCE)");
        su.Execute("DROP ROLE IF EXISTS kopija_citatelj");
    }

    std::unique_ptr<ado::TADOConnection> conn() const {
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(testsupport::superuserParams(baza));
        return c;
    }

    // One checksum per table of the public schema over its rows in a fixed order, and one over
    // the owners and rights of the tables, the database's rights and settings.
    QString stanje() const {
        auto c = conn();
        QString r;
        const QStringList tablice =
            c->ExecuteScalar("SELECT string_agg(tablename, ',' ORDER BY tablename) FROM pg_tables "
                             "WHERE schemaname = 'public'")
                .toString()
                .split(',');
        for (const QString& t : tablice)
            r +=
                t + '=' +
                c->ExecuteScalar("SELECT md5(coalesce(string_agg(x::text, '|' ORDER BY x::text), '')) FROM " +
                                 ident(t) + " x")
                    .toString() +
                '\n';
        r += "prava=" +
             c->ExecuteScalar(
                  "SELECT md5(string_agg(format('%s %s %s', c.relname, pg_get_userbyid(c.relowner), "
                  "c.relacl), '|' ORDER BY c.relname)) FROM pg_class c "
                  "WHERE c.relnamespace = 'public'::regnamespace")
                 .toString() +
             '\n';
        r += "baza=" +
             c->ExecuteScalar(
                  "SELECT format('%s %s %s %s', pg_get_userbyid(d.datdba), d.datacl, d.daticulocale, "
                  "(SELECT setconfig FROM pg_db_role_setting WHERE setdatabase = d.oid)) "
                  "FROM pg_database d WHERE d.datname = current_database()")
                 .toString();
        return r;
    }

    QString datoteka(const QString& ime = "KWBaza_2026-12-16_00-05-42.bak") const {
        return mapa.filePath(ime);
    }

    // A folder of client tools whose pg_restore is replaced by a script.
    QString alatiSaSkriptom(const QString& tijelo) const {
        const QString alati = mapa.filePath("alati");
        QDir().mkpath(alati);
        for (const char* ime : {"pg_dump"})
            QFile::link(QDir(MapaAlataBaze()).filePath(ime), QDir(alati).filePath(ime));
        QFile f(QDir(alati).filePath("pg_restore"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\nreal=" + QDir(MapaAlataBaze()).filePath("pg_restore") + "\n" + tijelo).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return alati;
    }

    bool bazaPostoji(const QString& ime) const {
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        return su.ExecuteScalar("SELECT count(*) FROM pg_database WHERE datname = '" + ime + "'").toInt() ==
               1;
    }

    void promijeni() const {
        auto c = conn();
        c->Execute("UPDATE Skladiste SET Iznos = Iznos + 1 WHERE ID % 7 = 0");
        c->Execute("DELETE FROM Skladiste WHERE ID > 1900");
        c->Execute("INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) VALUES ('/srv/kopije/', 5, 0)");
        c->Execute("REVOKE SELECT ON Skladiste FROM kopija_citatelj");
        testsupport::vlasnikVeze(*c).Execute("CREATE TABLE NovaNakonKopije (ID integer)");
    }

    QString baza;
    QTemporaryDir mapa;
    std::unique_ptr<ado::TADOConnection> baza_;
};

} // namespace

TEST_F(KopijaBaze, RestoreBringsBackEveryTableRightAndSetting) {
    const QString prije = stanje();
    SigurnosnaKopija kopija(testsupport::superuserParams());
    kopija.IzradiKopiju(baza, datoteka());
    ASSERT_TRUE(QFileInfo(datoteka()).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(datoteka() + ".dio"));

    promijeni();
    ASSERT_NE(stanje(), prije);

    // The program's own connection is still open on the database: the switch ends it.
    kopija.VratiKopiju(baza, datoteka());
    EXPECT_EQ(stanje(), prije);
    EXPECT_FALSE(bazaPostoji(SigurnosnaKopija::NazivPrivremeneBaze(baza)));
    EXPECT_FALSE(bazaPostoji(baza.left(50) + "_staro"));
    EXPECT_EQ(
        conn()->ExecuteScalar("SELECT count(*) FROM pg_tables WHERE tablename = 'novanakonkopije'").toInt(),
        0);
}

TEST_F(KopijaBaze, RestoreKilledHalfWayLeavesTheOldDatabase) {
    SigurnosnaKopija(testsupport::superuserParams()).IzradiKopiju(baza, datoteka());
    promijeni();
    baza_.reset();
    const QString promijenjeno = stanje();

    // The tables are made, then the tool is killed before any row arrives.
    const QString alati = alatiSaSkriptom("case \"$1\" in --list) exec \"$real\" \"$@\";; esac\n"
                                          "\"$real\" --section=pre-data \"$@\"\nkill -9 $$\n");
    SigurnosnaKopija ubijena(testsupport::superuserParams(), alati);
    EXPECT_THROW(ubijena.VratiKopiju(baza, datoteka()), std::runtime_error);
    EXPECT_EQ(stanje(), promijenjeno);
    EXPECT_FALSE(bazaPostoji(SigurnosnaKopija::NazivPrivremeneBaze(baza)));
    conn()->Execute("INSERT INTO Skladiste (Naziv) VALUES ('radi')");

    // A half-made database left by a killed program does not stop the next restore.
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("CREATE DATABASE " + ident(SigurnosnaKopija::NazivPrivremeneBaze(baza)));
    SigurnosnaKopija(testsupport::superuserParams()).VratiKopiju(baza, datoteka());
    EXPECT_EQ(conn()->ExecuteScalar("SELECT count(*) FROM Skladiste").toInt(), 2000);
}

TEST_F(KopijaBaze, FileThatIsNoBackupIsRefusedBeforeAnythingChanges) {
    const QString prije = stanje();
    QFile f(datoteka());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ovo nije sigurnosna kopija");
    f.close();
    SigurnosnaKopija kopija(testsupport::superuserParams());
    EXPECT_THROW(kopija.VratiKopiju(baza, datoteka()), std::runtime_error);
    EXPECT_THROW(kopija.VratiKopiju(baza, datoteka("KWBaza_nema.bak")), std::runtime_error);
    EXPECT_EQ(stanje(), prije);
    EXPECT_FALSE(bazaPostoji(SigurnosnaKopija::NazivPrivremeneBaze(baza)));
}

TEST_F(KopijaBaze, FailedBackupLeavesNoFile) {
    SigurnosnaKopija kopija(testsupport::superuserParams());
    EXPECT_THROW(kopija.IzradiKopiju(baza + "_nepostojeca", datoteka()), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(datoteka()));
    EXPECT_FALSE(QFileInfo::exists(datoteka() + ".dio"));
}

TEST(SigurnosnaKopijaDatoteke, WhichFilesTheRestoreAccepts) {
    const struct {
        const char* put;
        bool prihvaca;
    } slucajevi[] = {
        {"/mnt/usb/KWBaza_2026-12-16_00-05-42.bak", true},
        {"KWBaza.bak", true},
        {"/mnt/usb/KWBaza_2026-12-16_00-05-42.bak.zip", false},
        {"/mnt/usb/kwbaza_2026.bak", false},
        {"/mnt/usb/KWBaza_2026.BAK", false},
        {"/KWBaza/Druga.bak", false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(JeDatotekaSigurnosneKopije(s.put), s.prihvaca) << s.put;
    EXPECT_EQ(VremenskaOznaka(QDateTime(QDate(2026, 12, 16), QTime(0, 5, 42))), "2026-12-16_00-05-42");
}

TEST(SigurnosnaKopijaDatoteke, RetentionKeepsRoomForTheNewCopy) {
    const struct {
        int broj;
        QStringList ostaju;
    } slucajevi[] = {
        {3, {"KWBaza_2026-12-03.bak.zip", "KWBaza_2026-12-04.bak.zip"}},
        {5,
         {"KWBaza_2026-12-01.bak", "KWBaza_2026-12-02.bak.zip", "KWBaza_2026-12-03.bak.zip",
          "KWBaza_2026-12-04.bak.zip"}},
        {1, {}},
        {0, {}},
        {-2, {}},
    };
    for (const auto& s : slucajevi) {
        QTemporaryDir d;
        for (const char* ime :
             {"KWBaza_2026-12-01.bak", "KWBaza_2026-12-02.bak.zip", "KWBaza_2026-12-03.bak.zip",
              "KWBaza_2026-12-04.bak.zip", "Druga_2026-12-01.bak.zip", "KWBaza.txt"}) {
            QFile f(d.filePath(ime));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        UkloniStareKopije(d.path(), {"KWBaza*.bak", "KWBaza*.zip"}, s.broj);
        QStringList ostaje =
            QDir(d.path()).entryList({"KWBaza*.bak", "KWBaza*.zip"}, QDir::Files, QDir::Name);
        EXPECT_EQ(ostaje, s.ostaju) << s.broj;
        EXPECT_TRUE(QFileInfo::exists(d.filePath("Druga_2026-12-01.bak.zip")));
        EXPECT_TRUE(QFileInfo::exists(d.filePath("KWBaza.txt")));
    }
}
