// The upgrade script files: their batches, the choice of files by the database version, the
// status table's success marks, and the run on a database that commits or leaves it as it was.
#include "admin/nadogradnja/SkripteNadogradnje.h"
#include "testsupport/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace admin::nadogradnja;

namespace {

// Checks the upgrade scripts' rules in two groups. The first tests call the parsing, choice and
// reading functions on literal cases or temporary files and need no server. The fixture tests run
// scripts on the suite's database through a connection that the upgrade opens and then look at the
// result through the owner's own connection, a second session that sees what was committed. The
// suite's database outlives a test, so a run that commits has to be undone by hand, while a failed
// run must leave nothing to undo.
struct SlucajBlokova {
    const char* naziv;
    QStringList linije;
    // The expected text ends in CR LF even for a batch closed by the end of the list and not by a
    // "GO".
    QList<Blok> blokovi;
};

} // namespace

// Dropped lines still count in the numbering: "-- opis", "", "SELECT 1", "   ", "GO" gives 1 to 5
// although two lines are sent. A batch starts on the line after the previous "GO", so of two
// adjacent "GO" lines the second is batch 3 to 3 with no text.
TEST(SkripteNadogradnje, LinesFallIntoBatches) {
    const QList<SlucajBlokova> slucajevi = {
        {"two batches",
         {"CREATE TABLE a (x int)", "GO", "INSERT INTO a VALUES (1)", "GO"},
         {{1, 2, "CREATE TABLE a (x int)\r\n"}, {3, 4, "INSERT INTO a VALUES (1)\r\n"}}},
        {"comments and empty lines dropped, blanks kept",
         {"-- opis", "", "SELECT 1", "   ", "GO"},
         {{1, 5, "SELECT 1\r\n   \r\n"}}},
        {"two GO lines send an empty batch", {"SELECT 1", "GO", "GO"}, {{1, 2, "SELECT 1\r\n"}, {3, 3, ""}}},
        {"blanks before GO and lower-case go are SQL; GOTO ends a batch",
         {" GO", "go", "GOTO x", "SELECT 2"},
         {{1, 3, " GO\r\ngo\r\n"}, {4, 4, "SELECT 2\r\n"}}},
        {"text after GO is ignored",
         {"SELECT 1", "GO -- kraj", "-- samo komentar"},
         {{1, 2, "SELECT 1\r\n"}}},
        {"nothing after the last GO", {"GO"}, {{1, 1, ""}}},
        {"a comment inside a line is the server's",
         {"SELECT 1 -- a", "  -- b"},
         {{1, 2, "SELECT 1 -- a\r\n  -- b\r\n"}}},
    };
    for (const SlucajBlokova& s : slucajevi)
        EXPECT_EQ(podijeliUBlokove(s.linije), s.blokovi) << s.naziv;
}

// Text order works here because the parts have fixed widths: "24.09.30.9999" is already below the
// threshold at the fourth character, '0' against '1', whatever its last part. The threshold itself
// belongs to the second script alone. Without trimming, the leading blank of " 24.11.30.1499 "
// would sort below '2' and bring back both files. An empty version sorts first, so an unknown one
// gets both.
TEST(SkripteNadogradnje, DatabaseVersionChoosesTheFiles) {
    const QStringList obje{"ScriptLift.sql", "ScriptLift_N2.sql"};
    const QStringList druga{"ScriptLift_N2.sql"};
    const struct {
        const char* verzija;
        QStringList datoteke;
    } slucajevi[] = {
        {"24.11.30.1499", druga},
        {" 24.11.30.1499 ", druga},
        {"25.01.02.0001", druga},
        {"24.11.30.1500", druga},
        {"24.11.30.1498", obje},
        {"24.09.30.9999", obje},
        {"", obje},
        {"   ", obje},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(datotekeZaVerziju(s.verzija), s.datoteke) << s.verzija;
}

// Surrounding blanks are forgiven in the "DRUGA NADOGRADNJA" marks but not in the two older-style
// ones, which must match to the character.
TEST(SkripteNadogradnje, SuccessMarks) {
    const struct {
        const char* vrijednost;
        bool uspjeh;
    } slucajevi[] = {
        {"NADOGRADNJA PRIMARNE SEKCIJE USPJEŠNO OBAVLJENA", true},
        {"NADOGRADNJA SEKUNDARNE SEKCIJE USPJEŠNO OBAVLJENA", true},
        {" NADOGRADNJA PRIMARNE SEKCIJE USPJEŠNO OBAVLJENA", false},
        {"NADOGRADNJA SEKUNDARNE SEKCIJE USPJEŠNO OBAVLJENA ", false},
        {"  DRUGA NADOGRADNJA - SEKCIJE 1 USPJEŠNO OBAVLJENA ", true},
        {"DRUGA NADOGRADNJA - SEKCIJE 2 USPJEŠNO OBAVLJENA", true},
        {"DRUGA NADOGRADNJA - SEKCIJE 3 USPJEŠNO OBAVLJENA", false},
        {"Greška: nema stupca", false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(jeOznakaUspjeha(QString::fromUtf8(s.vrijednost)), s.uspjeh) << s.vrijednost;
}

TEST(SkripteNadogradnje, FilesReadIntoOneListRegardlessOfCase) {
    QTemporaryDir dir;
    // A failed ASSERT leaves just this lambda, not the test. The file is closed, and so flushed,
    // when the lambda ends, before the scripts are read.
    const auto pisi = [&](const char* ime, const QByteArray& sadrzaj) {
        QFile f(dir.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
    };
    // The \xBF escape ends because 'S' is no hexadecimal digit; text starting with A to F would be
    // swallowed into it. This file ends without a line break, and its last line must still not be
    // glued to the second file's first line, which is empty.
    pisi("SCRIPTLIFT.SQL", "\xEF\xBB\xBFSELECT 1\r\nGO\r\nSELECT 'č'");
    pisi("scriptlift_n2.sql", "\r\n, 2\r\nGO\r\n");
    const UcitaneSkripte u = ucitajSkripte(dir.path(), {kPrvaSkripta, kDrugaSkripta});
    ASSERT_TRUE(u.uspjelo()) << u.greska.toStdString();
    // The byte-order mark is no mark here: it begins the first line.
    EXPECT_EQ(u.linije, (QStringList{QChar(0xFEFF) + QString("SELECT 1"), "GO",
                                     QString::fromUtf8("SELECT 'č'"), "", ", 2", "GO"}));
    // The first file's open batch continues into the second.
    EXPECT_EQ(podijeliUBlokove(u.linije).last(), (Blok{3, 6, QString::fromUtf8("SELECT 'č'\r\n, 2\r\n")}));

    // One missing file empties the whole list, though the first file is still readable, so half a
    // script set cannot be run. The message names the file as the constant spells it, not as it
    // was on disk.
    QFile::remove(dir.filePath("scriptlift_n2.sql"));
    const UcitaneSkripte bez = ucitajSkripte(dir.path(), {kPrvaSkripta, kDrugaSkripta});
    EXPECT_TRUE(bez.linije.isEmpty());
    EXPECT_TRUE(bez.greska.startsWith("Ne postoji datoteka ")) << bez.greska.toStdString();
    EXPECT_TRUE(bez.greska.contains(" ScriptLift_N2.sql\r\n")) << bez.greska.toStdString();
    EXPECT_TRUE(bez.greska.endsWith("[errSekcija: Rewrite(f2)]")) << bez.greska.toStdString();
}

namespace {

class NadogradnjaBaze : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
    }
    // The update runs as the installation's administrator, the database's owner.
    RezultatBaze pokreni(const QStringList& linije) {
        // Cleared per run, so that a test with several runs judges each by its own log.
        dnevnik.clear();
        return nadogradiBazuPrijave(testsupport::ownerParams(), testsupport::suiteDatabaseName(), linije,
                                    [this](const QString& r) { dnevnik += r + "\n"; });
    }
    // to_regclass gives NULL for a missing table instead of an error, and folds an unquoted name
    // to lower case as CREATE TABLE does.
    static bool postoji(const QString& tablica) {
        return testsupport::connOwner()
                   .ExecuteScalar("SELECT (to_regclass('" + tablica + "') IS NOT NULL)::int")
                   .toInt() == 1;
    }
    QString dnevnik;
};

} // namespace

TEST_F(NadogradnjaBaze, SuccessMarkCommitsAndAFailingBatchDoesNotStopTheRun) {
    // The installation as its set-up leaves it: the grants run, so that a table the owner makes
    // afterwards is his alone until the next run. The update makes a table of sales, as an
    // upgrade script lists a new table with its module.
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
    // The adjacent literals join into one line, so the list has nine lines and the batches are
    // 1-2, 3-4, 5-6, 7-8 and 9-9; the log checks below rely on these numbers.
    const RezultatBaze r = pokreni({
        "CREATE TABLE NadogradnjaProba (Broj int); INSERT INTO ModuliTablice (Tablica, Modul) VALUES "
        "('NadogradnjaProba', 'Prodaja')",
        "GO",
        "INSERT INTO NepostojecaTablica VALUES (1)",
        "GO",
        "INSERT INTO NadogradnjaProba VALUES (7)",
        "GO",
        "CREATE TABLE _tempInfoTablica (Opis varchar(200))",
        "GO",
        "INSERT INTO _tempInfoTablica VALUES ('NADOGRADNJA PRIMARNE SEKCIJE USPJEŠNO OBAVLJENA')",
    });
    // PostgreSQL refuses further statements in a transaction after an error until a rollback to a
    // savepoint. The 7 inserted by the batch after the failing one shows that the failure was
    // undone alone, and the outcome follows the status table, not the failed batch.
    EXPECT_EQ(r.ishod, IshodBaze::Obavljena) << r.greska.toStdString();
    EXPECT_EQ(testsupport::connOwner().ExecuteScalar("SELECT sum(Broj) FROM NadogradnjaProba").toInt(), 7);
    EXPECT_FALSE(postoji("_tempinfotablica"));
    EXPECT_TRUE(dnevnik.contains(
        " -- IZVRSENJE SQL-a OD LINIJE 3. DO LINIJE 4.\r\n\r\nINSERT INTO NepostojecaTablica"));
    EXPECT_TRUE(dnevnik.contains(" GREŠKA U IZVRŠENJU SQL-a: \r\n\r\n"));
    EXPECT_TRUE(dnevnik.contains(" -- IZVRSENJE SQL-a OD LINIJE 9. DO LINIJE 9."));
    EXPECT_TRUE(dnevnik.contains(" Nadogradnja baze " + testsupport::suiteDatabaseName() + " je obavljena."));
    // The table the update made has the program users' rights the grants give it, in the same
    // run: the sales clerk writes it.
    EXPECT_EQ(
        testsupport::connOwner()
            .ExecuteScalar(QString("SELECT has_table_privilege('%1', 'nadogradnjaproba', 'INSERT')::text")
                               .arg(QString::fromLatin1(testsupport::kProgramUserName)))
            .toString(),
        "true");
    // The run committed, so its table and module row would otherwise stay and make the same CREATE
    // TABLE fail next time.
    testsupport::connOwner().Execute(
        "DELETE FROM ModuliTablice WHERE Tablica = 'NadogradnjaProba'; DROP TABLE NadogradnjaProba");
}

// Both cases first run two batches that succeed, a new table and a new column. PostgreSQL rolls
// back such definitions with the transaction, so neither may remain. An error row's text becomes
// the reported error; with no status table the reading step's own message is reported.
TEST_F(NadogradnjaBaze, ScriptFailingHalfWayLeavesTheDatabaseAsItWas) {
    const struct {
        const char* naziv;
        QStringList status;
        const char* greska;
    } slucajevi[] = {
        {"error row",
         {"CREATE TABLE _tempInfoTablica (Opis text)", "GO",
          "INSERT INTO _tempInfoTablica VALUES ('Nije dodan stupac Iznos')"},
         "Nije dodan stupac Iznos"},
        {"no status table", {}, "NEUSPIO UPIS (tekLinijaTekst): "},
    };
    for (const auto& s : slucajevi) {
        const RezultatBaze r =
            pokreni(QStringList{"CREATE TABLE NadogradnjaPola (Broj int)", "GO",
                                "ALTER TABLE PostavkeOpce ADD COLUMN NovaPostavka int", "GO"} +
                    s.status);
        EXPECT_EQ(r.ishod, IshodBaze::Neuspjela) << s.naziv;
        EXPECT_TRUE(r.greska.contains(s.greska)) << s.naziv << ": " << r.greska.toStdString();
        EXPECT_FALSE(postoji("nadogradnjapola")) << s.naziv;
        EXPECT_FALSE(postoji("_tempinfotablica")) << s.naziv;
        // The catalogue stores unquoted names in lower case, so the literals compared with it must
        // be lower case too.
        EXPECT_EQ(testsupport::connOwner()
                      .ExecuteScalar("SELECT count(*) FROM information_schema.columns "
                                     "WHERE table_name = 'postavkeopce' AND column_name = 'novapostavka'")
                      .toInt(),
                  0)
            << s.naziv;
        EXPECT_TRUE(dnevnik.contains(" nije uspjela:")) << s.naziv;
    }
}

TEST_F(NadogradnjaBaze, ConnectionRefusedFailsTheDatabase) {
    ado::ConnectionParams p = testsupport::ownerParams();
    p.Password = "pogresna";
    QString d;
    // Called directly because pokreni takes the owner's valid parameters. The refusal must come
    // back as a result and a log entry, not as an exception.
    const RezultatBaze r = nadogradiBazuPrijave(p, testsupport::suiteDatabaseName(), {"SELECT 1"},
                                                [&](const QString& s) { d += s; });
    EXPECT_EQ(r.ishod, IshodBaze::Neuspjela);
    EXPECT_TRUE(r.greska.startsWith("NEUSPJELO OTVARANJE KONEKCIJE\r\n\r\n"));
    EXPECT_TRUE(d.contains(" -- NEUSPJELO OTVARANJE KONEKCIJE"));
}

TEST_F(NadogradnjaBaze, VersionReadFromTheDatabase) {
    auto& c = testsupport::connOwner();
    c.Execute("UPDATE PostavkeOpce SET VerzijaBaze = ' 24.11.30.1499 '");
    EXPECT_EQ(datotekeZaBazu(c), QStringList{kDrugaSkripta});
    // NULL counts as no version, which is the empty text and so selects both files.
    c.Execute("UPDATE PostavkeOpce SET VerzijaBaze = NULL");
    EXPECT_EQ(datotekeZaBazu(c), (QStringList{kPrvaSkripta, kDrugaSkripta}));
    EXPECT_EQ(bazeInstalacije(c).first(), testsupport::suiteDatabaseName());
}

// The installation's databases are the administrator's: a database of that name another owner
// keeps on the server, open to every login, is not upgraded with them.
TEST_F(NadogradnjaBaze, AnotherOwnersDatabaseIsNotTheInstallations) {
    // The name carries the installation's prefix, so the prefix alone would let it in. The double
    // quotes below keep its capitals; unquoted, the server would fold it to "kwbaza..." and the
    // check would look for a name that does not exist.
    const QString tudja = "KWBaza_tudja_" + testsupport::suiteDatabaseName().right(12);
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP DATABASE IF EXISTS \"" + tudja + "\"");
    // Created by the superuser, who thereby owns it. PostgreSQL allows neither CREATE DATABASE nor
    // DROP DATABASE inside a transaction block, so they are sent one by one.
    su.Execute("CREATE DATABASE \"" + tudja + "\"");
    su.Execute("GRANT CONNECT ON DATABASE \"" + tudja + "\" TO PUBLIC");
    const QStringList baze = bazeInstalacije(testsupport::connOwner());
    // Dropped before the checks, which need just the list already read.
    su.Execute("DROP DATABASE \"" + tudja + "\"");
    EXPECT_FALSE(baze.contains(tudja)) << baze.join(", ").toStdString();
    EXPECT_EQ(baze.first(), testsupport::suiteDatabaseName());
}
