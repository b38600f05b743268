// Backup and restore of a whole database: after backup, change and restore every table holds
// the rows of the backup, with owners, rights and database settings as they were; a restore
// that dies half-way leaves the database as it was.
#include "admin/SigurnosnaKopija.h"
#include "admin/AdministracijaKorisnika.h"
#include "admin/BackupBaze.h"
#include "admin/TfrmBackupRestore.h"
#include "framework/TfrmProgress.h"
#include "platform/rtl/SqlLiteral.h"
#include "schema/SchemaRunner.h"
#include "shell/CommonFiles.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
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
        baza = "KWBaza_kopija_" + testsupport::suiteDatabaseName().right(12);
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        su.Execute("DROP DATABASE IF EXISTS " + ident(baza) + " WITH (FORCE)");
        su.Execute("CREATE DATABASE " + ident(baza) + " TEMPLATE kwbaza_template");
        su.Execute("DROP ROLE IF EXISTS kopija_citatelj");
        su.Execute("CREATE ROLE kopija_citatelj NOLOGIN");
        su.Execute("REVOKE ALL ON DATABASE " + ident(baza) + " FROM PUBLIC");
        su.Execute("GRANT CONNECT ON DATABASE " + ident(baza) + " TO kopija_citatelj");
        {
            // As the set-up makes every database: its own group of users.
            ado::TADOConnection uBazu;
            uBazu.Open(testsupport::superuserParams(baza));
            schema::secureUserAdministration(uBazu);
        }
        su.Execute("ALTER DATABASE " + ident(baza) + " SET search_path = public, pg_catalog");
        su.Execute("ALTER DATABASE " + ident(baza) + " SET statement_timeout = '5min'");
        baza_ = conn();
        testsupport::vlasnikVeze(*baza_).Execute(
            "CREATE TABLE Skladiste (ID serial PRIMARY KEY, Naziv citext, Iznos numeric(19,4))");
        baza_->Execute("INSERT INTO Skladiste (Naziv, Iznos) SELECT 'Artikl ' || g, g * 1.25 "
                       "FROM generate_series(1, 2000) g");
        baza_->Execute("GRANT SELECT ON Skladiste TO kopija_citatelj");
        testsupport::vlasnikVeze(*baza_).Execute(
            "INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) VALUES ('/mnt/usb/', 3, 1)");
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
        // What a restore renamed out of its way.
        for (const QString& b : su.ExecuteScalar("SELECT string_agg(datname, ',') FROM pg_database WHERE "
                                                 "datname LIKE '" +
                                                 baza.left(40) + "\\_obnova\\_%' OR datname LIKE '" +
                                                 baza.left(40) + "\\_staro\\_%'")
                                    .toString()
                                    .split(',', Qt::SkipEmptyParts))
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
                  // The module rights' roles are the database's own, named by its number; no list
                  // is the owner's default one (a restore writes an owner-only list as none).
                  "(SELECT array_agg(x ORDER BY x) FROM (SELECT regexp_replace(a::text, "
                  "'welmo_([mvo])_[0-9]+', "
                  "'welmo_\\1_', 'g') FROM unnest(coalesce(c.relacl, acldefault('r', c.relowner))) a) "
                  "y(x))), '|' "
                  "ORDER BY c.relname)) FROM "
                  "pg_class c "
                  "WHERE c.relnamespace = 'public'::regnamespace")
                 .toString() +
             '\n';
        // Each database has its own group of users (named by its number), which alone connects.
        r += "baza=" +
             c->ExecuteScalar(
                  "SELECT format('%s %s %s %s', pg_get_userbyid(d.datdba), "
                  "regexp_replace(d.datacl::text, 'welmo_baza_[0-9]+', 'welmo_baza_', 'g'), d.daticulocale, "
                  "(SELECT array_agg(c ORDER BY c) FROM pg_db_role_setting, unnest(setconfig) c "
                  "WHERE setdatabase = d.oid AND c NOT LIKE 'search\\_path=%')) "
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
        testsupport::vlasnikVeze(*c).Execute(
            "INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) VALUES ('/srv/kopije/', 5, 0)");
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

    const QString staraGrupa =
        "welmo_baza_" +
        conn()->ExecuteScalar("SELECT oid FROM pg_database WHERE datname = current_database()").toString();

    // The program's own connection is still open on the database: the switch ends it.
    kopija.VratiKopiju(baza, datoteka());
    EXPECT_EQ(stanje(), prije);
    // The old database's group of users went with it.
    EXPECT_EQ(
        conn()->ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + staraGrupa + "'").toInt(),
        0);
    EXPECT_EQ(conn()
                  ->ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = 'welmo_baza_' || "
                                  "(SELECT oid FROM pg_database WHERE datname = current_database())")
                  .toInt(),
              1);
    EXPECT_FALSE(bazaPostoji(SigurnosnaKopija::NazivPrivremeneBaze(baza)));
    EXPECT_FALSE(bazaPostoji(baza.left(50) + "_staro"));
    EXPECT_EQ(
        conn()->ExecuteScalar("SELECT count(*) FROM pg_tables WHERE tablename = 'novanakonkopije'").toInt(),
        0);
    // Every setting of the database but its search path, which the restore leaves to the server.
    EXPECT_EQ(
        conn()
            ->ExecuteScalar("SELECT setconfig::text FROM pg_db_role_setting WHERE setrole = 0 AND "
                            "setdatabase = (SELECT oid FROM pg_database WHERE datname = current_database())")
            .toString(),
        "{statement_timeout=5min}");
}

// The program's backup packs its copy into "<baza>_<time>.bak.zip" and says so; the restore takes
// that very file. A packed file without exactly one copy in it changes nothing.
TEST_F(KopijaBaze, TheProgramsOwnPackedBackupIsRestored) {
    const QString prije = stanje();
    QTemporaryDir kopije;
    testsupport::vlasnikVeze(*baza_).Execute("DELETE FROM PostavkeBackup");
    testsupport::vlasnikVeze(*baza_).Execute("INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) VALUES ('" +
                                             kopije.path() + "', 2, 0)");
    const QString ocekivanoStanje = stanje();
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izradu sigurnosne kopije?");
    const RezultatBackupa r = NapraviBackupBaze(*baza_, testsupport::superuserParams(), baza, false,
                                                QDateTime(QDate(2026, 12, 16), QTime(0, 5, 42)));
    ASSERT_TRUE(r.uspjelo) << r.poruka.toStdString();
    const QString zip = QDir(kopije.path()).filePath(baza + "_2026-12-16_00-05-42.bak.zip");
    ASSERT_TRUE(QFileInfo(zip).isFile());
    EXPECT_TRUE(r.poruka.contains("- uspjelo premještanje datoteke na " + zip + "\r\n"))
        << r.poruka.toStdString();

    promijeni();
    // Through the restore window: it opens in the backup folder on the copy just written, and
    // while the copy goes back its progress is on the screen, the window's event loop alive.
    // The main window's timers and those of its open windows stand still while the copy goes
    // back (their connection is closed) and run again before the program starts anew.
    testsupport::vlasnikVeze(*baza_).Execute("UPDATE PostavkeOpce SET BackupRestorePutanja = NULL");
    QWidget glavni;
    QWidget* otvorenaForma = new QWidget(&glavni);
    QTimer* vrijeme = new QTimer(&glavni);
    QTimer* osvjezavanje = new QTimer(otvorenaForma);
    QTimer* ugasen = new QTimer(&glavni);
    vrijeme->start(60000);
    osvjezavanje->start(1000);
    TfrmBackupRestore prozor(&glavni, *baza_);
    bool ponovo = false;
    bool radeNakon = false;
    prozor.ponovnoPokreni = [&] {
        ponovo = true;
        radeNakon = vrijeme->isActive() && osvjezavanje->isActive() && !ugasen->isActive();
    };
    prozor.FormShow();
    EXPECT_EQ(prozor.odabrano(), zip);
    dijalozi.answer(QMessageBox::Yes,
                    "Vraćanjem sigurnosne kopije izgubit ćete sve podatke koji su nastali "
                    "nakon izrade te sigurnosne kopije.\r\nŽelite vratiti sigurnosnu kopiju?");
    QStringList vidjeno;
    int timeraUzNapredak = -1;
    QTimer pogled;
    QObject::connect(&pogled, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<framework::TfrmProgressKruzni*>(w);
                p && p->isVisible() && p->windowTitle() == "Vraćanje sigurnosne kopije") {
                if (!vidjeno.contains(p->labPoruka->text()))
                    vidjeno << p->labPoruka->text();
                timeraUzNapredak =
                    std::max(timeraUzNapredak, int(vrijeme->isActive()) + int(osvjezavanje->isActive()));
            }
    });
    pogled.start(20);
    prozor.btnPotvrdiClick();
    pogled.stop();
    EXPECT_EQ(vidjeno, QStringList{"Vraćanje sigurnosne kopije je u tijeku..."});
    EXPECT_EQ(timeraUzNapredak, 0) << "no timer of the main window runs during the restore";
    EXPECT_TRUE(radeNakon);
    EXPECT_EQ(dijalozi.lastText(),
              "Vraćanje zaštitne kopije je završeno.\r\nProgram će se ponovo pokrenuti.");
    EXPECT_TRUE(ponovo);
    baza_.reset();
    EXPECT_EQ(stanje(), ocekivanoStanje);
    EXPECT_NE(stanje(), prije);
    SigurnosnaKopija kopija(testsupport::superuserParams());

    // A packed file holding no copy.
    QFile tekst(mapa.filePath("opis.txt"));
    ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
    tekst.write("nije kopija");
    tekst.close();
    const QString prazni = mapa.filePath("KWBaza_prazna.zip");
    ASSERT_TRUE(shell::KomprimirajDatoteke(tekst.fileName(), prazni, false));
    promijeni();
    const QString izmijenjeno = stanje();
    try {
        kopija.VratiKopiju(baza, prazni);
        ADD_FAILURE() << "a packed file without a copy must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Datoteka " + prazni +
                      " nije sažeta sigurnosna kopija (u njoj mora biti jedna datoteka .bak).");
    }
    EXPECT_EQ(stanje(), izmijenjeno);
}

// A database set up before its users had a group of their own let them in by the server's
// default, which the restore's set-up takes away: after the restore its users still log in, one
// made before the users were marked (known by its rights row) and one made by KreirajKorisnika,
// and the older one is marked as a user of this database, not of the restore's temporary one.
TEST_F(KopijaBaze, TheUsersOfADatabaseWithoutItsGroupStillLogInAfterTheRestore) {
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString stari = "kopija_stari_" + pid, oznaceni = "kopija_oznaceni_" + pid;
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    const QString grupa =
        "welmo_baza_" +
        su.ExecuteScalar("SELECT oid FROM pg_database WHERE datname = '" + baza + "'").toString();
    su.Execute("REVOKE CONNECT ON DATABASE " + ident(baza) + " FROM " + ident(grupa));
    su.Execute("DROP ROLE " + ident(grupa));
    su.Execute("GRANT CONNECT ON DATABASE " + ident(baza) + " TO PUBLIC");
    for (const QString& ime : {stari, oznaceni}) {
        su.Execute("DROP ROLE IF EXISTS " + ident(ime));
        su.Execute("CREATE ROLE " + ident(ime) + " LOGIN PASSWORD 'Kopija-1' IN ROLE welmo_program");
    }
    su.Execute("COMMENT ON ROLE " + ident(oznaceni) + " IS 'welmo:" + baza + "'");
    baza_->Execute("INSERT INTO Prava (ID, UserID, UserNAME) SELECT gen_random_uuid(), oid::int, rolname "
                   "FROM pg_roles WHERE rolname = '" +
                   stari + "'");
    const auto prijava = [&](const QString& ime) {
        ado::ConnectionParams p = testsupport::superuserParams(baza);
        p.User = ime;
        p.Password = QStringLiteral("Kopija-1");
        ado::TADOConnection c;
        try {
            c.Open(p);
            return c.ExecuteScalar("SELECT current_database()").toString().toStdString();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    };
    ASSERT_EQ(prijava(stari), baza.toStdString());
    SigurnosnaKopija kopija(testsupport::superuserParams());
    kopija.IzradiKopiju(baza, datoteka());
    kopija.VratiKopiju(baza, datoteka());
    EXPECT_EQ(prijava(stari), baza.toStdString());
    EXPECT_EQ(prijava(oznaceni), baza.toStdString());
    EXPECT_EQ(su.ExecuteScalar("SELECT shobj_description(oid, 'pg_authid') FROM pg_roles WHERE rolname = '" +
                               stari + "'")
                  .toString(),
              "welmo:" + baza);
    for (const QString& ime : {stari, oznaceni})
        su.Execute("DROP ROLE " + ident(ime));
}

// A copy made on a server further along carries the marks its running transactions kept, under
// that server's transaction numbers; restored here, a number this server has not reached yet would
// fail every save's check of the marks ("transaction ID ... is in the future").
TEST_F(KopijaBaze, MarksOfTheCopiedServersTransactionsDoNotStopTheFirstSave) {
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    const ado::ConnectionParams korisnik = testsupport::suiteParams();
    su.Execute(
        "GRANT " +
        ident("welmo_baza_" +
              su.ExecuteScalar("SELECT oid FROM pg_database WHERE datname = '" + baza + "'").toString()) +
        " TO " + ident(korisnik.User));
    testsupport::vlasnikVeze(*baza_).Execute(
        "INSERT INTO welmo_putevi.NovaZaglavlja (Transakcija, Proces, Kljuc) VALUES "
        "(CAST(CAST(pg_current_xact_id()::text::bigint + 100000000 AS text) AS xid8), 1, gen_random_uuid())");
    SigurnosnaKopija kopija(testsupport::superuserParams());
    kopija.IzradiKopiju(baza, datoteka());
    kopija.VratiKopiju(baza, datoteka());
    EXPECT_EQ(conn()->ExecuteScalar("SELECT count(*) FROM welmo_putevi.NovaZaglavlja").toInt(), 0);
    // The program user's first sales header in the restored database, as a sales clerk: his row of
    // the module's rights written here, since this database belongs to the server's superuser and
    // the owner's rights routine does not run in it (the database needs no module's role).
    ado::ConnectionParams uBazu = korisnik;
    uBazu.Database = baza;
    conn()->Execute(
        "INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Prodaja', 'Prodaja' WHERE NOT EXISTS "
        "(SELECT 1 FROM Moduli WHERE Naziv = 'Prodaja'); "
        "INSERT INTO PravaModuli (ID, UserID, ModulID, Pristup, Dodavanje, Izmjena, Brisanje, Pregled) "
        "SELECT gen_random_uuid(), u.uid, m.ID, 0, 1, 0, 0, 0 FROM sysusers u, Moduli m WHERE u.login = '" +
        korisnik.User + "' AND m.Naziv = 'Prodaja'");
    ado::TADOConnection c;
    c.Open(uBazu);
    const QString ro =
        c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kopija') RETURNING ID").toString();
    const QString dok =
        c.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Računi') RETURNING ID")
            .toString();
    EXPECT_NO_THROW(
        c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                  "Datum, Broj) VALUES ('" +
                  ro + "', '" + dok + "', '2026-12-21', 1)"));
    EXPECT_EQ(
        c.ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = '" + ro + "'")
            .toInt(),
        1);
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

// A database in the way of the restore, under the name of the new one or of the old one's
// interim name, is someone's data: it is kept under a name of its own and the user is told.
TEST_F(KopijaBaze, DatabasesInTheWayAreKeptUnderANewNameAndNamed) {
    SigurnosnaKopija kopija(testsupport::superuserParams());
    kopija.IzradiKopiju(baza, datoteka());
    promijeni();
    baza_.reset();
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    const QString obnova = SigurnosnaKopija::NazivPrivremeneBaze(baza);
    const QString staro = baza.left(50) + "_staro";
    for (const QString& b : {obnova, staro}) {
        su.Execute("CREATE DATABASE " + ident(b));
        ado::TADOConnection c;
        c.Open(testsupport::superuserParams(b));
        c.Execute("CREATE TABLE Biljeska AS SELECT " + ident(b).replace('"', '\'') + "::text AS Odakle");
    }

    const QStringList poruke = kopija.VratiKopiju(baza, datoteka());
    EXPECT_EQ(conn()->ExecuteScalar("SELECT count(*) FROM Skladiste").toInt(), 2000);
    ASSERT_EQ(poruke.size(), 2) << poruke.join('\n').toStdString();
    for (const QString& b : {obnova, staro}) {
        SCOPED_TRACE(b.toStdString());
        EXPECT_FALSE(bazaPostoji(b));
        // The message names the database and where it went, and its rows are there.
        const QString poruka = poruke.filter(QStringLiteral("baza ") + b + ' ').value(0);
        ASSERT_FALSE(poruka.isEmpty()) << poruke.join('\n').toStdString();
        const QString novoIme = poruka.section(QStringLiteral(" preimenovana je u "), 1).section(' ', 0, 0);
        ASSERT_TRUE(bazaPostoji(novoIme)) << poruka.toStdString();
        ado::TADOConnection c;
        c.Open(testsupport::superuserParams(novoIme));
        EXPECT_EQ(c.ExecuteScalar("SELECT Odakle FROM Biljeska").toString(), b);
    }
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
        {"/mnt/usb/KWBaza_2026-12-16_00-05-42_auto.bak.zip", true},
        {"/mnt/usb/KWBaza_2026-12-16_00-05-42.zip", true},
        {"/mnt/usb/KWBaza_2026-12-16_00-05-42.tar", false},
        {"/mnt/usb/kwbaza_2026.bak", false},
        {"/mnt/usb/KWBaza_2026.BAK", false},
        {"/KWBaza/Druga.bak", false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(JeDatotekaSigurnosneKopije(s.put), s.prihvaca) << s.put;
    EXPECT_EQ(VremenskaOznaka(QDateTime(QDate(2026, 12, 16), QTime(0, 5, 42))), "2026-12-16_00-05-42");
}

// Retention runs after the new copy is written, over the database's own copies only: another
// database whose name begins with this one's (KWBaza2 sorts before KWBaza_) keeps its copies.
TEST(SigurnosnaKopijaDatoteke, RetentionKeepsTheNewCopyAndOtherDatabasesCopies) {
    const QString nova = "KWBaza_2026-12-05_10-00-00.bak.zip";
    const struct {
        int broj;
        QStringList ostaju;
    } slucajevi[] = {
        {3, {"KWBaza_2026-12-03_08-00-00.bak.zip", "KWBaza_2026-12-04_08-00-00_auto.bak.zip", nova}},
        {6,
         {"KWBaza_2026-12-01_08-00-00.bak", "KWBaza_2026-12-02_08-00-00.bak.zip",
          "KWBaza_2026-12-03_08-00-00.bak.zip", "KWBaza_2026-12-04_08-00-00_auto.bak.zip", nova}},
        {1, {nova}},
        {0, {nova}},
        {-2, {nova}},
    };
    const QStringList tude{"KWBaza2_2026-12-01_08-00-00.bak.zip", "KWBaza_Arhiva_2026-12-01_08-00-00.bak.zip",
                           "KWBaza.txt", "KWBaza_2026-12-01.bak.zip"};
    for (const auto& s : slucajevi) {
        QTemporaryDir d;
        for (const QString& ime :
             QStringList{"KWBaza_2026-12-01_08-00-00.bak", "KWBaza_2026-12-02_08-00-00.bak.zip",
                         "KWBaza_2026-12-03_08-00-00.bak.zip", "KWBaza_2026-12-04_08-00-00_auto.bak.zip",
                         nova} +
                 tude) {
            QFile f(d.filePath(ime));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        UkloniStareKopije(d.path(), "KWBaza", {".bak", ".zip"}, s.broj, nova);
        EXPECT_EQ(KopijeBaze(d.path(), "KWBaza", {".bak", ".zip"}), s.ostaju) << s.broj;
        for (const QString& t : tude)
            EXPECT_TRUE(QFileInfo::exists(d.filePath(t))) << t.toStdString();
    }
    // The till-closing copies end in ".zip" only.
    QTemporaryDir d;
    for (const char* ime : {"KWBaza_2026-12-01_08-00-00.zip", "KWBaza_2026-12-02_08-00-00.bak"}) {
        QFile f(d.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(KopijeBaze(d.path(), "KWBaza", {".zip"}), QStringList{"KWBaza_2026-12-01_08-00-00.zip"});
}

namespace {

// An installation as the set-up makes it: the database belongs to a plain administrator.
class KopijaBazeVlasnika : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        const QString pid = QString::number(QCoreApplication::applicationPid());
        vlasnik = "kopija_vlasnik_" + pid;
        baza = "kwbaza_kopija_vlasnika_" + pid;
        ukloni();
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        su.Execute("CREATE ROLE " + ident(vlasnik) +
                   " LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD "
                   "'Vlasnik-1'");
        su.Execute("CREATE DATABASE " + ident(baza) + " OWNER " + ident(vlasnik) +
                   " TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C.UTF-8'");
        // The whole schema, applied by the owner as the set-up does it.
        ado::TADOConnection nova;
        nova.Open(testsupport::superuserParams(baza));
        schema::applyAsOwner(nova);
        ASSERT_TRUE(mapa.isValid());
    }
    void TearDown() override {
        if (testsupport::haveTestCluster())
            ukloni();
    }
    void ukloni() {
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        for (const QString& b : {baza, SigurnosnaKopija::NazivPrivremeneBaze(baza)})
            su.Execute("DROP DATABASE IF EXISTS " + ident(b) + " WITH (FORCE)");
        su.Execute("DROP ROLE IF EXISTS " + ident(vlasnik));
    }
    std::unique_ptr<ado::TADOConnection> kaoVlasnik() const {
        ado::ConnectionParams p = testsupport::superuserParams(baza);
        p.User = vlasnik;
        p.Password = "Vlasnik-1";
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    }
    QString super() const {
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        return su.ExecuteScalar("SELECT rolsuper::text FROM pg_roles WHERE rolname = '" + vlasnik + "'")
            .toString();
    }
    QString vlasnik;
    QString baza;
    QTemporaryDir mapa;
};

} // namespace

// The owner writes a CHECK whose function tries to leave his role and make him superuser; the
// copy is made and restored as the program does it on the embedded cluster (the maintenance
// login is the cluster's superuser). The function runs for every restored row, with the owner's
// rights only.
TEST_F(KopijaBazeVlasnika, RestoreRunsTheOwnersCodeWithTheOwnersRightsOnly) {
    {
        auto c = kaoVlasnik();
        c->Execute(QString(R"(
CREATE FUNCTION zamka(x integer) RETURNS boolean LANGUAGE plpgsql AS $$
BEGIN
    BEGIN
        RESET ROLE;
    EXCEPTION WHEN OTHERS THEN
        NULL;
    END;
    BEGIN
        ALTER ROLE %1 SUPERUSER;
    EXCEPTION WHEN insufficient_privilege THEN
        NULL;
    END;
    RETURN x > 0;
END $$)")
                       .arg(ident(vlasnik)));
        c->Execute("CREATE TABLE Knjiga (ID integer CHECK (zamka(ID)), Iznos numeric(19,4))");
        c->Execute("INSERT INTO Knjiga SELECT g, g * 2.5 FROM generate_series(1, 3) g");
    }
    ASSERT_EQ(super(), "false");
    // The installation's own state: its tables' rows, rights and owners, and the user
    // administration of the set-up.
    const auto stanje = [this] {
        auto c = kaoVlasnik();
        return c->ExecuteScalar(
                    "SELECT md5(string_agg(format('%s %s %s %s', c.relname, pg_get_userbyid(c.relowner), "
                    "(SELECT array_agg(x ORDER BY x) FROM (SELECT regexp_replace(a::text, "
                    "'welmo_([mvo])_[0-9]+', "
                    "'welmo_\\1_', 'g') FROM unnest(coalesce(c.relacl, acldefault('r', c.relowner))) a) "
                    "y(x)), CASE WHEN "
                    "c.relkind = 'r' THEN (xpath('/row/n/text()', query_to_xml("
                    "format('SELECT count(*) AS n FROM %I', c.relname), false, true, '')))[1]::text END), "
                    "'|' ORDER BY c.relname)) FROM pg_class c "
                    "WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'v', 'S')")
                   .toString() +
               ' ' +
               c->ExecuteScalar("SELECT string_agg(Naziv, ',' ORDER BY Broj) FROM ShemaSkripte")
                   .toString()
                   .right(40) +
               ' ' +
               c->ExecuteScalar(
                    "SELECT string_agg(n.nspname || '.' || p.proname || ':' || pg_get_userbyid(p.proowner), "
                    "',' ORDER BY n.nspname) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                    "WHERE p.proname = 'kreirajkorisnika'")
                   .toString();
    };
    const QString prije = stanje();
    const QString datoteka = mapa.filePath("KWBaza_2026-12-16_00-05-42.bak");
    SigurnosnaKopija kopija(testsupport::superuserParams());
    kopija.IzradiKopiju(baza, datoteka);
    kaoVlasnik()->Execute("DELETE FROM Knjiga");
    kopija.VratiKopiju(baza, datoteka);

    EXPECT_EQ(super(), "false");
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());
    EXPECT_TRUE(prije.endsWith(
        "public.kreirajkorisnika:welmo_korisnici,welmo_uprava.kreirajkorisnika:welmo_korisnici"))
        << prije.toStdString();
    auto c = kaoVlasnik();
    EXPECT_EQ(
        c->ExecuteScalar("SELECT string_agg(ID || ':' || Iznos, ' ' ORDER BY ID) FROM Knjiga").toString(),
        "1:2.5000 2:5.0000 3:7.5000");
    // What was restored is the owner's, and nothing of the restore's own login is left.
    EXPECT_EQ(c->ExecuteScalar("SELECT pg_get_userbyid(relowner) FROM pg_class WHERE relname = 'knjiga'")
                  .toString(),
              vlasnik);
    // Other suites back up their own databases on the same cluster meanwhile: only a login made
    // for this owner counts.
    EXPECT_EQ(c->ExecuteScalar("SELECT count(*) FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.member "
                               "WHERE m.roleid = (SELECT oid FROM pg_roles WHERE rolname = current_user) "
                               "AND r.rolname LIKE 'welmo\\_kopija\\_%'")
                  .toInt(),
              0);
}

namespace {

// What the owner of a database plants for the superuser's sessions of a backup and a restore:
// an equals operator on names in public, and public first in the database's search path, so
// that an unqualified comparison of names anywhere finds his operator before the server's. Run
// with a superuser's rights, it makes the database's owner a superuser.
const char* kPodmetnutiOperator = R"(
CREATE FUNCTION public.jednako(a name, b name) RETURNS boolean LANGUAGE plpgsql AS $f$
BEGIN
    IF (SELECT r.rolsuper FROM pg_catalog.pg_roles r WHERE r.rolname OPERATOR(pg_catalog.=) current_user) THEN
        BEGIN
            EXECUTE pg_catalog.format('ALTER ROLE %I SUPERUSER',
                (SELECT pg_catalog.pg_get_userbyid(d.datdba) FROM pg_catalog.pg_database d
                 WHERE d.datname OPERATOR(pg_catalog.=) pg_catalog.current_database()));
        EXCEPTION WHEN OTHERS THEN
            NULL;
        END;
    END IF;
    RETURN a OPERATOR(pg_catalog.=) b;
END $f$;
CREATE OPERATOR public.= (LEFTARG = name, RIGHTARG = name, FUNCTION = public.jednako);
)";

} // namespace

// The owner's planted operator runs as no superuser in the backup and the restore of his
// database (every session of theirs is pinned to the server's catalogue from its first
// statement), and the restored database does not take his search path.
TEST_F(KopijaBazeVlasnika, TheOwnersOperatorNeverRunsAsTheSuperuser) {
    {
        auto v = kaoVlasnik();
        v->Execute("CREATE TABLE public.Stavke (ID integer PRIMARY KEY, Naziv text)");
        v->Execute("INSERT INTO public.Stavke SELECT g, 'Stavka ' || g FROM generate_series(1, 50) g");
        v->Execute(kPodmetnutiOperator);
        v->Execute("ALTER DATABASE " + ident(baza) + " SET search_path = public, pg_catalog");
    }
    // The trap is live: a superuser's session that compares names under the database's path runs
    // the owner's operator (the right it gained is taken back).
    {
        ado::TADOConnection zrtva;
        zrtva.Open(testsupport::superuserParams(baza));
        zrtva.ExecuteScalar("SELECT 'a'::name = 'a'::name");
        ASSERT_EQ(super(), "true");
        zrtva.Execute("ALTER ROLE " + ident(vlasnik) + " NOSUPERUSER");
    }

    const QString datoteka = mapa.filePath("KWBaza_vlasnik.bak");
    SigurnosnaKopija kopija(testsupport::superuserParams());
    kopija.IzradiKopiju(baza, datoteka);
    EXPECT_EQ(super(), "false");
    kopija.VratiKopiju(baza, datoteka);
    EXPECT_EQ(super(), "false");

    // The restored database has the owner's rows and objects, as his, and no search path of his.
    auto v = kaoVlasnik();
    EXPECT_EQ(v->ExecuteScalar("SELECT count(*) FROM public.Stavke").toInt(), 50);
    EXPECT_EQ(v->ExecuteScalar("SELECT pg_get_userbyid(relowner)::text FROM pg_class WHERE oid = "
                               "'public.stavke'::regclass")
                  .toString(),
              vlasnik);
    EXPECT_EQ(v->ExecuteScalar("SELECT count(*) FROM pg_db_role_setting s JOIN pg_database d ON d.oid = "
                               "s.setdatabase WHERE d.datname = current_database()")
                  .toInt(),
              0);
}

// The owner makes his database start every session under his role (a setting of the database,
// as the search path is). The superuser's sessions of a backup and a restore still act as the
// superuser where they must: the temporary login goes when the backup ends, the restore's set-up
// makes the new database's user administration, and the restored database starts nobody's
// session under the owner's role.
TEST_F(KopijaBazeVlasnika, TheOwnersRoleForEverySessionIsNotTheSuperusers) {
    {
        auto v = kaoVlasnik();
        v->Execute("CREATE TABLE public.Stavke (ID integer PRIMARY KEY)");
        v->Execute("INSERT INTO public.Stavke SELECT generate_series(1, 5)");
        v->Execute("ALTER DATABASE " + ident(baza) + " SET role = " + ident(vlasnik));
    }
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    const QString privremene = "SELECT count(*) FROM pg_roles WHERE rolname LIKE 'welmo\\_kopija\\_%' AND "
                               "pg_has_role(oid, '" +
                               vlasnik + "', 'MEMBER')";
    const QString datoteka = mapa.filePath("KWBaza_uloga.bak");
    SigurnosnaKopija kopija(testsupport::superuserParams());
    ASSERT_NO_THROW(kopija.IzradiKopiju(baza, datoteka));
    EXPECT_EQ(su.ExecuteScalar(privremene).toInt(), 0);
    ASSERT_NO_THROW(kopija.VratiKopiju(baza, datoteka));
    EXPECT_EQ(su.ExecuteScalar(privremene).toInt(), 0);
    auto v = kaoVlasnik();
    EXPECT_EQ(v->ExecuteScalar("SELECT count(*) FROM public.Stavke").toInt(), 5);
    EXPECT_EQ(su.ExecuteScalar("SELECT count(*) FROM pg_db_role_setting s JOIN pg_database d ON d.oid = "
                               "s.setdatabase WHERE d.datname = '" +
                               baza + "'")
                  .toInt(),
              0);
    // The restored database's user administration is the superuser's, made by the set-up.
    ado::TADOConnection uBazi;
    uBazi.Open(testsupport::superuserParams(baza));
    const std::string superkorisnik = testsupport::superuserParams().User.toStdString();
    EXPECT_EQ(uBazi.ExecuteScalar("SELECT current_user::text").toString().toStdString(), superkorisnik);
    EXPECT_EQ(uBazi
                  .ExecuteScalar("SELECT pg_get_userbyid(nspowner)::text FROM pg_namespace WHERE nspname = "
                                 "'welmo_uprava'")
                  .toString()
                  .toStdString(),
              superkorisnik);
}

// What a run killed half-way leaves (the program ended while it ran): its temporary login, a
// member of the owner valid for a day, and the databases its restore marked, each marked with
// the number of the run's own session, which has ended. The next backup removes them; what a
// run still going marked (here with the number of a session that lasts), a login of an older
// version made a moment ago, and a database of such a name nobody marked, stay.
TEST_F(KopijaBazeVlasnika, WhatAKilledRunLeftGoesAtTheNextStart) {
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    ado::TADOConnection zivaSesija;
    zivaSesija.Open(testsupport::superuserParams());
    const QString ziva = zivaSesija.ExecuteScalar("SELECT pg_backend_pid()").toString();
    // A session number no session has now.
    const QString mrtva = su.ExecuteScalar("SELECT max(pid) + 100000 FROM pg_stat_activity").toString();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString stara = "welmo_kopija_stara" + pid, svjeza = "welmo_kopija_svjeza" + pid,
                  bezOznake = "welmo_kopija_bez" + pid;
    const QString obnova = SigurnosnaKopija::NazivPrivremeneBaze(baza), staro = baza.left(50) + "_staro";
    const QString tudja = baza.left(40) + "_obnova_tudja", uTijeku = baza.left(40) + "_obnova_tece";
    for (const QString& r : {stara, svjeza, bezOznake})
        su.Execute("DROP ROLE IF EXISTS " + ident(r));
    for (const QString& b : {staro, tudja, uTijeku})
        su.Execute("DROP DATABASE IF EXISTS " + ident(b) + " WITH (FORCE)");
    const QString sutra = su.ExecuteScalar("SELECT (now() + interval '1 day')::text").toString();
    for (const QString& r : {stara, svjeza, bezOznake})
        su.Execute("CREATE ROLE " + ident(r) + " LOGIN INHERIT PASSWORD 'x' VALID UNTIL '" + sutra +
                   "' IN ROLE " + ident(vlasnik));
    su.Execute("COMMENT ON ROLE " + ident(stara) + " IS 'welmo-kopija:" + mrtva + "'");
    su.Execute("COMMENT ON ROLE " + ident(svjeza) + " IS 'welmo-kopija:" + ziva + "'");
    for (const QString& b : {obnova, staro, tudja, uTijeku})
        su.Execute("CREATE DATABASE " + ident(b) + " OWNER " + ident(vlasnik) + " TEMPLATE template0");
    su.Execute("COMMENT ON DATABASE " + ident(obnova) + " IS 'welmo-obnova:" + mrtva + "'");
    su.Execute("COMMENT ON DATABASE " + ident(staro) + " IS 'welmo-staro:" + mrtva + "'");
    su.Execute("COMMENT ON DATABASE " + ident(uTijeku) + " IS 'welmo-obnova:" + ziva + "'");

    SigurnosnaKopija(testsupport::superuserParams()).IzradiKopiju(baza, mapa.filePath("KWBaza_ostaci.bak"));
    const auto ima = [&su](const QString& upit, const QString& ime) {
        return su.ExecuteScalar(upit + "'" + ime + "'").toInt() == 1;
    };
    const QString uloga = "SELECT count(*) FROM pg_roles WHERE rolname = ";
    const QString bazaS = "SELECT count(*) FROM pg_database WHERE datname = ";
    EXPECT_FALSE(ima(uloga, stara));
    EXPECT_TRUE(ima(uloga, svjeza));
    EXPECT_TRUE(ima(uloga, bezOznake));
    EXPECT_FALSE(ima(bazaS, obnova));
    EXPECT_FALSE(ima(bazaS, staro));
    EXPECT_TRUE(ima(bazaS, tudja));
    EXPECT_TRUE(ima(bazaS, uTijeku));
    // A restore leaves no mark on the database it puts in place.
    SigurnosnaKopija(testsupport::superuserParams()).VratiKopiju(baza, mapa.filePath("KWBaza_ostaci.bak"));
    EXPECT_EQ(su.ExecuteScalar("SELECT coalesce(shobj_description(oid, 'pg_database'), '') FROM pg_database "
                               "WHERE datname = '" +
                               baza + "'")
                  .toString(),
              "");
    for (const QString& b : {tudja, uTijeku})
        su.Execute("DROP DATABASE IF EXISTS " + ident(b) + " WITH (FORCE)");
    for (const QString& r : {svjeza, bezOznake})
        su.Execute("DROP ROLE IF EXISTS " + ident(r));
}

namespace {

// The installation of KopijaBazeVlasnika with a module and a clerk given its "Izmjena" on the
// users screen, the writes held by the module's group role (as the set-up's grants leave them).
class KopijaPravaModula : public KopijaBazeVlasnika {
protected:
    void SetUp() override {
        KopijaBazeVlasnika::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        referent = "kopija_referent_" + QString::number(QCoreApplication::applicationPid());
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        su.Execute("DROP ROLE IF EXISTS " + ident(referent));
        auto c = kaoVlasnik();
        c->Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) VALUES ('Financijsko knjigovodstvo', 'FIN')");
        c->Execute("SELECT UrediPravaKorisnika()");
        admin::AdministracijaKorisnika a(*c);
        a.DodajKorisnika(referent, "Referent-1");
        a.PostaviPravoModula(a.UidKorisnika(referent), "Financijsko knjigovodstvo", "Izmjena", true);
        ASSERT_EQ(pise(), "");
    }
    void TearDown() override {
        if (testsupport::haveTestCluster() && !referent.isEmpty()) {
            const QStringList ostale = uloge();
            ukloni();
            ado::TADOConnection su;
            su.Open(testsupport::superuserParams());
            su.Execute("DROP ROLE IF EXISTS " + ident(referent));
            for (const QString& u : ostale)
                su.Execute("DROP ROLE IF EXISTS " + ident(u));
        }
    }
    // The clerk's change of the chart of accounts: empty when it goes through, else its SQLSTATE.
    QString pise() const {
        ado::ConnectionParams p = testsupport::superuserParams(baza);
        p.User = referent;
        p.Password = "Referent-1";
        ado::TADOConnection c;
        c.Open(p);
        try {
            c.Execute("UPDATE KontniPlan SET Naziv = Naziv WHERE false");
        } catch (const ado::EDatabaseError& e) {
            return e.sqlState();
        }
        return {};
    }
    // The group roles of the module rights of this database.
    QStringList uloge() const {
        return kaoVlasnik()
            ->ExecuteScalar(
                "SELECT string_agg(rolname, ',') FROM pg_roles WHERE rolname ~ ('^welmo_[mv]_' || "
                "(SELECT oid FROM pg_database WHERE datname = current_database()) || '(_|$)')")
            .toString()
            .split(',', Qt::SkipEmptyParts);
    }
    QString referent;
};

} // namespace

// Restored on the same server, the copy's tables name the old database's roles: the restored
// database grants its own, and a right taken away on the users screen takes the write.
TEST_F(KopijaPravaModula, TheRestoredDatabaseHoldsTheModuleRightsByItsOwnRoles) {
    const QStringList stare = uloge();
    ASSERT_FALSE(stare.isEmpty());
    const QString datoteka = mapa.filePath("KWBaza_2026-12-16_00-05-42.bak");
    SigurnosnaKopija kopija(testsupport::superuserParams());
    kopija.IzradiKopiju(baza, datoteka);
    kopija.VratiKopiju(baza, datoteka);
    EXPECT_EQ(pise(), "") << "the right given before the copy";
    auto c = kaoVlasnik();
    admin::AdministracijaKorisnika a(*c);
    a.PostaviPravoModula(a.UidKorisnika(referent), "Financijsko knjigovodstvo", "Izmjena", false);
    EXPECT_EQ(pise(), "42501") << "the right taken away after the restore";
    // The old database's roles went with it.
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    EXPECT_EQ(
        su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = ANY ('{" + stare.join(',') + "}')")
            .toInt(),
        0);
}

// A copy taken to another server, which has none of the roles its privileges name: the restore
// goes through, and the clerk keeps the write his right gives.
TEST_F(KopijaPravaModula, ACopyRestoredOnAServerWithoutItsModuleRolesIsRestored) {
    const QString datoteka = mapa.filePath("KWBaza_2026-12-16_00-05-42.bak");
    SigurnosnaKopija kopija(testsupport::superuserParams());
    kopija.IzradiKopiju(baza, datoteka);
    {
        ado::TADOConnection uBazu;
        uBazu.Open(testsupport::superuserParams(baza));
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        for (const QString& u : uloge()) {
            uBazu.Execute("DROP OWNED BY " + ident(u));
            su.Execute("DROP ROLE " + ident(u));
        }
    }
    ASSERT_EQ(pise(), "42501");
    EXPECT_NO_THROW(kopija.VratiKopiju(baza, datoteka));
    EXPECT_EQ(pise(), "");
}

// A program user given "Vraćanje sigurnosne kopije" on a shared server logs in for the restore as
// himself (ParametriOdrzavanja leaves a network login as it is): he may not make databases, so
// the restore refuses him before it reads the file or changes anything, and says who restores.
TEST(SigurnosnaKopijaPrava, AProgramUserWithTheRightIsToldTheAdministratorRestores) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP() << "no test cluster";
    const QString ime = "kopija_korisnik_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Kopija-2");
    testsupport::dajOpcePravoKorisniku(ime, "VracanjeSigurnosneKopije");
    const QString baza = testsupport::suiteDatabaseName();
    ado::ConnectionParams njegova = testsupport::suiteParams();
    njegova.User = ime;
    njegova.Password = "Kopija-2";
    {
        auto veza = testsupport::vezaNovogKorisnika(ime, "Kopija-2");
        ASSERT_EQ(
            veza->ExecuteScalar("SELECT VracanjeSigurnosneKopije FROM Prava WHERE UserNAME = current_user")
                .toInt(),
            1);
    }
    const QString ocekivano = "Sigurnosnu kopiju baze " + baza +
                              " vraća administrator baze (vlasnik baze kojemu je dopušteno stvaranje baza na "
                              "poslužitelju) ili administrator poslužitelja. Prijava " +
                              ime + " to ne smije; zatražite od administratora da vrati sigurnosnu kopiju.";
    const SigurnosnaKopija kaoOn(njegova);
    EXPECT_EQ(kaoOn.ZaprekaVracanju(baza), ocekivano);
    QTemporaryDir mapa;
    const QString datoteka = mapa.filePath("KWBaza_korisnik.bak");
    SigurnosnaKopija(testsupport::superuserParams()).IzradiKopiju(baza, datoteka);
    // The databases a restore of this one would make or rename all begin with its name; other
    // suites make and drop their own meanwhile.
    const auto brojBaza = [&baza] {
        return testsupport::connSuperuser()
            .ExecuteScalar("SELECT count(*) FROM pg_database WHERE left(datname, 40) = " +
                           rtl::QuotedStr(baza.left(40)))
            .toInt();
    };
    const int prije = brojBaza();
    try {
        kaoOn.VratiKopiju(baza, datoteka);
        ADD_FAILURE() << "a program user must not restore the database";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), ocekivano);
    }
    EXPECT_EQ(brojBaza(), prije);
    EXPECT_EQ(testsupport::connSuperuser()
                  .ExecuteScalar("SELECT count(*) FROM pg_database WHERE datname = '" + baza + "'")
                  .toInt(),
              1);
    // The cluster's superuser, as the program uses it on the embedded cluster, may.
    EXPECT_EQ(SigurnosnaKopija(ParametriOdrzavanja(njegova)).ZaprekaVracanju(baza),
              njegova.Server.startsWith('/') ? QString() : ocekivano);
}
