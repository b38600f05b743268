// The tables' snapshots in schema/tablice agree with a new database: each table of the schema
// scripts has its file, as scripts/tablice writes it, and a table changed without its file
// written again is named.
#include "platform/ado/TADOConnection.h"
#include "schema/OpisiTablica.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString mapaTablica() {
    return QDir(qEnvironmentVariable("WELMO_SOURCE_DIR")).filePath("schema/tablice");
}

QString procitaj(const QString& putanja) {
    QFile f(putanja);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The files of the source tree are those of the database the scripts make: none missing,
// changed or left over. The snapshot is read as the program users of the office read the
// catalogue (no right beyond the login is needed).
TEST(Tablice, TheSnapshotsAgreeWithANewDatabase) {
    const QList<schema::OpisTablice> opisi = schema::opisiTablica(testsupport::connMain());
    ASSERT_GT(opisi.size(), 300);
    const QStringList razlike = schema::razlikeOpisaTablica(opisi, mapaTablica());
    EXPECT_TRUE(razlike.isEmpty())
        << "schema/tablice does not match the schema scripts; run scripts/tablice:\n"
        << razlike.join('\n').toStdString();
}

// A known table's file, read as a reader would: its columns with their types and defaults in
// the order the scripts made them, its key, a foreign key and a trigger; the names spelled as the
// scripts write them; the same text from the owner's session as from a program user's.
TEST(Tablice, AFileShowsColumnsKeysAndTriggersAsTheScriptsSpellThem) {
    const QList<schema::OpisTablice> opisi = schema::opisiTablica(testsupport::connMain());
    const auto it = std::find_if(opisi.cbegin(), opisi.cend(), [](const schema::OpisTablice& o) {
        return o.naziv == "FakturiranjeStavke";
    });
    ASSERT_NE(it, opisi.cend());
    const QString& t = it->tekst;
    EXPECT_TRUE(t.contains("CREATE TABLE FakturiranjeStavke (\n    ID uuid NOT NULL")) << t.toStdString();
    EXPECT_TRUE(t.contains("    ZaglavljeID uuid")) << t.toStdString();
    EXPECT_TRUE(t.contains("ADD CONSTRAINT") && t.contains("PRIMARY KEY (id)")) << t.toStdString();
    EXPECT_TRUE(t.contains("FOREIGN KEY (zaglavljeid) REFERENCES fakturiranjezaglavlja(id)"))
        << t.toStdString();
    EXPECT_TRUE(t.contains("CREATE TRIGGER ")) << t.toStdString();
    EXPECT_LT(t.indexOf("    ID uuid"), t.indexOf("    ZaglavljeID uuid"));
    const QList<schema::OpisTablice> vlasnikovi = schema::opisiTablica(testsupport::connOwner());
    ASSERT_EQ(vlasnikovi.size(), opisi.size());
    for (int i = 0; i < opisi.size(); ++i)
        EXPECT_EQ(vlasnikovi[i].tekst, opisi[i].tekst) << opisi[i].naziv.toStdString();
}

// Writing into a folder: every table's file, a file of a table that is gone removed, and a
// written folder agrees with the database until a table changes; the change names that table
// alone.
TEST(Tablice, WritingReplacesStaleFilesAndAChangedTableIsNamed) {
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    {
        QFile stara(QDir(mapa.path()).filePath("NemaTeTablice.sql"));
        ASSERT_TRUE(stara.open(QIODevice::WriteOnly));
        stara.write("CREATE TABLE NemaTeTablice (ID uuid);\n");
    }
    ado::TADOConnection& conn = testsupport::connMain();
    QList<schema::OpisTablice> opisi = schema::opisiTablica(conn);
    EXPECT_EQ(
        schema::razlikeOpisaTablica(opisi, mapa.path()).filter("NemaTeTablice.sql: no such table").size(), 1);
    EXPECT_EQ(schema::zapisiOpiseTablica(opisi, mapa.path()).size(), opisi.size());
    EXPECT_FALSE(QFile::exists(QDir(mapa.path()).filePath("NemaTeTablice.sql")));
    EXPECT_TRUE(schema::razlikeOpisaTablica(opisi, mapa.path()).isEmpty());
    EXPECT_TRUE(schema::zapisiOpiseTablica(opisi, mapa.path()).isEmpty());
    EXPECT_EQ(procitaj(QDir(mapa.path()).filePath("FakturiranjeStavke.sql")),
              std::find_if(opisi.cbegin(), opisi.cend(), [](const schema::OpisTablice& o) {
                  return o.naziv == "FakturiranjeStavke";
              })->tekst);

    // A column the scripts never made, added by the owner (the developer's change without its
    // file written again).
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    vlasnik.Execute("ALTER TABLE KontniPlan ADD COLUMN ProbniStupac integer");
    {
        // The column goes again however the reading ends, so that the suite's other tests see
        // the scripts' table.
        struct Vrati {
            ado::TADOConnection& vlasnik;
            ~Vrati() {
                try {
                    vlasnik.Execute("ALTER TABLE KontniPlan DROP COLUMN IF EXISTS ProbniStupac");
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "the probe column stayed: " << e.what();
                }
            }
        } vrati{vlasnik};
        opisi = schema::opisiTablica(conn);
    }
    EXPECT_EQ(schema::razlikeOpisaTablica(opisi, mapa.path()),
              QStringList{"KontniPlan.sql: differs from the table"});
}
