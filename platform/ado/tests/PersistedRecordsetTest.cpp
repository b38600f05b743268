// Persisted recordsets: a result saved with its field definitions in the XML rowset form
// and loaded back read-only.

#include "AdoTestSupport.h"
#include "testsupport/TestDatabase.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace ado;

namespace {

class PersistedRecordset : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(adotest::conn())
            .Execute(
                "DROP TABLE IF EXISTS PersKonta;"
                "CREATE TABLE PersKonta (ID uuid PRIMARY KEY, Konto varchar(10) NOT NULL, Naziv citext, "
                "Iznos numeric(19,4), Tecaj float, Datum timestamp, Dan date, Aktivan kwbit, RedniBroj "
                "integer, "
                "Velik bigint, Slika bytea);"
                "INSERT INTO PersKonta VALUES "
                "('6f9619ff-8b86-d011-b42d-00c04fc964ff', '1000', 'Žiro-račun <glavni> & \"prvi\" ''a''', "
                "1234.5, "
                "7.5345, '2024-01-31 13:45:10', '2024-02-29', 1, 1, 9007199254740993, '\\x00ff10'),"
                "('00000000-0000-0000-0000-000000000002', '2200', NULL, -0.0001, NULL, NULL, NULL, 0, 2, "
                "NULL, "
                "NULL)");
    }
    void roundTrip(TPersistFormat format);
};

TEST_F(PersistedRecordset, SavedFileMatchesTheGoldenForm) {
    QTemporaryDir dir;
    auto q = adotest::query("SELECT * FROM PersKonta ORDER BY RedniBroj");
    q->Open();
    const QString file = dir.filePath("PersKonta.XML");
    q->SaveToFile(file);
    QFile saved(file),
        golden(QString(qgetenv("WELMO_SOURCE_DIR")) + "/platform/ado/tests/golden/PersKonta.xml");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray actual = saved.readAll();
    if (actual != golden.readAll()) {
        QFile out(QDir::temp().filePath("PersKonta.actual.xml"));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
        ADD_FAILURE() << "saved file differs from the golden one; it is in " << qPrintable(out.fileName());
    }
}

TEST_F(PersistedRecordset, RoundTripKeepsFieldsTypesAndValues) {
    for (const TPersistFormat format : {pfXML, pfADTG}) {
        SCOPED_TRACE(format == pfXML ? "XML" : "binary");
        roundTrip(format);
    }
}

void PersistedRecordset::roundTrip(TPersistFormat format) {
    QTemporaryDir dir;
    auto q = adotest::query("SELECT * FROM PersKonta ORDER BY RedniBroj");
    q->Open();
    const QString file = dir.filePath("PersKonta.dat");
    q->SaveToFile(file, format);

    TADODataSet loaded(nullptr, "qUcitano");
    loaded.LoadFromFile(file);
    ASSERT_TRUE(loaded.Active());
    ASSERT_EQ(loaded.RecordCount(), 2);
    ASSERT_EQ(loaded.FieldCount(), q->FieldCount());
    for (int i = 0; i < q->FieldCount(); ++i) {
        SCOPED_TRACE(q->Fields(i).FieldName().toStdString());
        EXPECT_EQ(loaded.Fields(i).FieldName(), q->Fields(i).FieldName());
        EXPECT_EQ(loaded.Fields(i).DataType(), q->Fields(i).DataType());
    }
    for (q->First(); !q->Eof(); q->Next(), loaded.Next())
        for (int i = 0; i < q->FieldCount(); ++i) {
            SCOPED_TRACE(q->Fields(i).FieldName().toStdString());
            EXPECT_EQ(loaded.Fields(i).Value(), q->Fields(i).Value());
        }
    EXPECT_TRUE(loaded.Eof());
    loaded.First();
    EXPECT_EQ(loaded.FieldByName("ID").AsString(), "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    EXPECT_EQ(loaded.FieldByName("Iznos").AsCurrency(), rtl::Currency::parse("1234.5").value());
    EXPECT_EQ(loaded.FieldByName("Aktivan").AsString(), "True");
    EXPECT_EQ(loaded.FieldByName("Konto").Size(), 10);
    EXPECT_THROW(loaded.Edit(), EDatabaseError) << "a loaded recordset is read-only";
    EXPECT_TRUE(loaded.Locate("Konto", "2200"));
    EXPECT_TRUE(loaded.FieldByName("Naziv").IsNull());
}

TEST_F(PersistedRecordset, ForeignOrBrokenFilesAreRefused) {
    QTemporaryDir dir;
    const QString file = dir.filePath("los.XML");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<xml><s:Schema");
    f.close();
    TADODataSet ds;
    EXPECT_THROW(ds.LoadFromFile(file), EDatabaseError);
    EXPECT_THROW(ds.LoadFromFile(dir.filePath("nema.XML")), EDatabaseError);
    EXPECT_FALSE(ds.Active());
    // The user reads which file and why in Croatian; the system's words stay for the log.
    const auto greska = [](const std::function<void()>& radnja) {
        try {
            radnja();
        } catch (const EDatabaseError& e) {
            return e;
        }
        return EDatabaseError("<no error>");
    };
    const EDatabaseError nema = greska([&] { ds.LoadFromFile(dir.filePath("nema.XML")); });
    EXPECT_EQ(nema.message(),
              "Datoteka \"" + dir.filePath("nema.XML") + "\" ne može se otvoriti: datoteka ne postoji.");
    EXPECT_TRUE(nema.serverText().startsWith("Cannot open the file ")) << nema.serverText().toStdString();
    auto q = adotest::query("SELECT 1 AS Broj");
    q->Open();
    const QString uNepostojecoj = dir.filePath("nema/spremljeno.XML");
    const EDatabaseError zapis = greska([&] { q->SaveToFile(uNepostojecoj); });
    EXPECT_EQ(zapis.message(), "Datoteka \"" + uNepostojecoj + "\" ne može se zapisati: mapa ne postoji.");
    EXPECT_TRUE(zapis.serverText().startsWith("Cannot write the file ")) << zapis.serverText().toStdString();
}

// A number cell of a binary file must read as a finite number in the server's text form; every
// other cell refuses the file with SQLSTATE 22P02.
TEST_F(PersistedRecordset, BinaryNumberCellsAreCheckedOneByOne) {
    const struct {
        const char* cell;
        bool number;
    } cases[] = {{"12", true},     {"-0.5", true},      {"+7.", true},   {".25", true},   {"1e5", true},
                 {"2.5E-3", true}, {"", false},         {".", false},    {"-", false},    {"e5", false},
                 {"1e", false},    {"1e+", false},      {"1,5", false},  {" 1", false},   {"1 ", false},
                 {"NaN", false},   {"Infinity", false}, {"0x10", false}, {"1.2.3", false}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const QString file = dir.filePath("Broj.ADTG");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QDataStream out(&f);
        out.setVersion(QDataStream::Qt_6_0);
        out.writeRawData("WelmoTableGram1", 16);
        out << quint32(1) << QString("Iznos") << qint32(ftBCD) << qint32(0) << true;
        out << quint32(1) << true << QByteArray(c.cell);
        f.close();
        TADODataSet ds;
        if (c.number) {
            EXPECT_NO_THROW(ds.LoadFromFile(file));
        } else {
            try {
                ds.LoadFromFile(file);
                ADD_FAILURE() << "the file was read";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.sqlState(), "22P02");
            }
        }
    }
}

// A binary file cut short anywhere in its rows is refused whole; the same file whole reads.
TEST_F(PersistedRecordset, ATruncatedBinaryFileIsRefused) {
    QTemporaryDir dir;
    auto q = adotest::query("SELECT * FROM PersKonta ORDER BY RedniBroj");
    q->Open();
    const QString file = dir.filePath("PersKonta.ADTG");
    q->SaveToFile(file, pfADTG);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    {
        TADODataSet ds;
        ds.LoadFromFile(file);
        EXPECT_EQ(ds.RecordCount(), 2);
    }
    // Cut before the last byte, 40 bytes before the end, past the middle, in the column list.
    for (const qsizetype keep : {whole.size() - 1, whole.size() - 40, whole.size() / 2 + 30, qsizetype(20)}) {
        SCOPED_TRACE(keep);
        const QString kratka = dir.filePath("Kratka.ADTG");
        QFile k(kratka);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly | QIODevice::Truncate));
        k.write(whole.left(keep));
        k.close();
        TADODataSet ds;
        EXPECT_THROW(ds.LoadFromFile(kratka), EDatabaseError);
        EXPECT_FALSE(ds.Active());
    }
}

// The binary form's rows are the stream's own layout, cell by cell: a null cell is a zero byte,
// any other a one byte, its big-endian length and the server's text (an empty text of length
// 0). A file of an older writer and one of today are the same bytes, also past the parts the
// writer gathers (the long texts here take some 1.4 MB).
TEST_F(PersistedRecordset, TheBinaryRowsAreTheStreamsLayoutCellByCell) {
    const QString redovi = "FROM PersKonta p CROSS JOIN generate_series(1, 2) g ORDER BY g, p.RedniBroj";
    auto q = adotest::query("SELECT p.*, ''::text AS Prazan, CASE WHEN p.RedniBroj = 1 THEN repeat('y', "
                            "700000) END AS Dugi " +
                            redovi);
    q->Open();
    ASSERT_EQ(q->RecordCount(), 4);
    QTemporaryDir dir;
    const QString file = dir.filePath("PersKonta.ADTG");
    q->SaveToFile(file, pfADTG);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();

    // The server's texts of the same cells, read apart, laid out as the stream writes them.
    auto tekstovi = adotest::query("SELECT p.ID::text, p.Konto::text, p.Naziv::text, p.Iznos::text, "
                                   "p.Tecaj::text, p.Datum::text, p.Dan::text, p.Aktivan::text, "
                                   "p.RedniBroj::text, p.Velik::text, p.Slika::text, ''::text, CASE WHEN "
                                   "p.RedniBroj = 1 THEN repeat('y', 700000) END " +
                                   redovi);
    tekstovi->Open();
    ASSERT_EQ(tekstovi->FieldCount(), q->FieldCount());
    QByteArray ocekivano;
    {
        QDataStream out(&ocekivano, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << quint32(4);
        for (; !tekstovi->Eof(); tekstovi->Next())
            for (int i = 0; i < tekstovi->FieldCount(); ++i) {
                const bool ima = !tekstovi->Fields(i).IsNull();
                out << ima;
                if (ima)
                    out << tekstovi->Fields(i).AsString().toUtf8();
            }
    }
    // The last row ends, as worked by hand: RedniBroj "2", Velik and Slika null, the empty text
    // (a length of 0), the long text null.
    EXPECT_TRUE(saved.endsWith(QByteArray("\x01\x00\x00\x00\x01"
                                          "2\x00\x00\x01\x00\x00\x00\x00\x00",
                                          14)));
    ASSERT_GT(saved.size(), ocekivano.size());
    EXPECT_TRUE(saved.endsWith(ocekivano)) << "the rows differ from the stream's layout";
}

// A binary file of one text column "Opis" (or of none) with the given cells, each written as
// the binary form holds it: a presence byte, then the length and the bytes.
void writeBinary(const QString& file, bool column, quint32 rows, const QList<QByteArray>& cells) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&f);
    out.setVersion(QDataStream::Qt_6_0);
    out.writeRawData("WelmoTableGram1", 16);
    out << quint32(column ? 1 : 0);
    if (column)
        out << QString("Opis") << qint32(ftString) << qint32(0) << true;
    out << rows;
    for (const QByteArray& c : cells)
        out << true << c;
}

// The count of rows of a file without columns is not backed by any byte of it: such a file is
// refused unless it counts none (a forged count would otherwise make the reader build that many
// rows out of a few bytes).
TEST_F(PersistedRecordset, ABinaryFileCountingRowsWithoutColumnsIsRefused) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Prazna.ADTG");
    writeBinary(file, false, 0, {});
    {
        TADODataSet ds;
        ds.LoadFromFile(file);
        EXPECT_EQ(ds.RecordCount(), 0);
    }
    for (const quint32 rows : {1u, 3u, 1000000u}) {
        SCOPED_TRACE(rows);
        writeBinary(file, false, rows, {});
        TADODataSet ds;
        EXPECT_THROW(ds.LoadFromFile(file), EDatabaseError);
        EXPECT_FALSE(ds.Active());
    }
}

// A copy the server refuses (a text that is no UTF-8) fails with the server's error inside the
// transaction; the transaction rolls back whole and the connection serves the next statements,
// a good copy among them.
TEST_F(PersistedRecordset, ACopyTheServerRefusesFailsAndTheConnectionGoesOn) {
    TADOConnection& c = testsupport::vlasnikVeze(adotest::conn());
    c.Execute("DROP TABLE IF EXISTS PersOpisi; CREATE TABLE PersOpisi (Opis text)");
    QTemporaryDir dir;
    const QString los = dir.filePath("Los.ADTG");
    writeBinary(los, true, 3, {"prvi", QByteArray("dru\xffgi"), "treci"});
    TADODataSet loseUcitano;
    loseUcitano.LoadFromFile(los);
    c.BeginTrans();
    c.Execute("INSERT INTO PersOpisi VALUES ('prije')");
    EXPECT_THROW(loseUcitano.CopyInto(c, "COPY PersOpisi (Opis) FROM STDIN", {"Opis"}), EDatabaseError);
    c.RollbackTrans();
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PersOpisi").toInt(), 0);
    const QString dobar = dir.filePath("Dobar.ADTG");
    writeBinary(dobar, true, 2, {"jedan", "dva"});
    TADODataSet ucitano;
    ucitano.LoadFromFile(dobar);
    c.BeginTrans();
    ucitano.CopyInto(c, "COPY PersOpisi (Opis) FROM STDIN", {"Opis"});
    c.CommitTrans();
    EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(Opis, ',' ORDER BY Opis) FROM PersOpisi").toString(),
              "dva,jedan");
}

// The rows of a loaded file go to a table by COPY as they were: tabs, line breaks, backslashes
// and nulls kept, a column the file lacks null, and rows of more than one part of the copy
// (some 1.6 MB here) all arrive, in one transaction with the statements around them.
TEST_F(PersistedRecordset, LoadedRowsAreCopiedIntoATable) {
    TADOConnection& c = testsupport::vlasnikVeze(adotest::conn());
    c.Execute(
        "DROP TABLE IF EXISTS PersIzvor, PersCilj; CREATE TABLE PersIzvor (RedniBroj integer, Opis "
        "text, Iznos numeric(19,4)); CREATE TABLE PersCilj (RedniBroj text, Opis text, Nema text, Iznos "
        "text);"
        "INSERT INTO PersIzvor VALUES (1, E'a\\tb\\nc\\\\d\\re', 12.5), (2, NULL, NULL);"
        "INSERT INTO PersIzvor SELECT i, repeat('x', 600), i FROM generate_series(3, 2700) i");
    QTemporaryDir dir;
    for (const TPersistFormat format : {pfXML, pfADTG}) {
        SCOPED_TRACE(format == pfXML ? "XML" : "binary");
        auto q = adotest::query("SELECT * FROM PersIzvor ORDER BY RedniBroj");
        q->Open();
        const QString file = dir.filePath("PersIzvor.dat");
        q->SaveToFile(file, format);
        TADODataSet loaded;
        loaded.LoadFromFile(file);
        c.Execute("TRUNCATE PersCilj");
        c.BeginTrans();
        loaded.CopyInto(c, "COPY PersCilj (RedniBroj, Opis, Nema, Iznos) FROM STDIN",
                        {"RedniBroj", "opis", "Nema", "Iznos"});
        c.Execute("DELETE FROM PersCilj WHERE RedniBroj = '2700'");
        c.CommitTrans();
        EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PersCilj").toInt(), 2699);
        EXPECT_EQ(c.ExecuteScalar("SELECT Opis FROM PersCilj WHERE RedniBroj = '1'").toString(),
                  "a\tb\nc\\d\re");
        EXPECT_TRUE(
            c.ExecuteScalar("SELECT Iznos::numeric = 12.5 FROM PersCilj WHERE RedniBroj = '1'").toBool());
        EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PersCilj WHERE Nema IS NULL").toInt(), 2699);
        EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PersCilj WHERE RedniBroj = '2' AND Opis IS NULL "
                                  "AND Iznos IS NULL")
                      .toInt(),
                  1);
        // Rows 3 to 2699: 2697 texts of 600 characters, amounts 3 + 4 + ... + 2699.
        EXPECT_EQ(c.ExecuteScalar("SELECT sum(length(Opis)) FROM PersCilj WHERE RedniBroj::integer > 2")
                      .toLongLong(),
                  2697LL * 600);
        EXPECT_EQ(
            c.ExecuteScalar("SELECT sum(Iznos::numeric)::bigint FROM PersCilj WHERE RedniBroj::integer > 2")
                .toLongLong(),
            (3LL + 2699) * 2697 / 2);
    }
}

// Rows of many parts of the copy (some 9 MB: more parts than are formed ahead of the one being
// sent) arrive whole and in the file's order; a row the server refuses in a late part fails the
// copy and the connection serves the next statement.
TEST_F(PersistedRecordset, ManyPartsArriveInTheirOrder) {
    TADOConnection& c = testsupport::vlasnikVeze(adotest::conn());
    c.Execute(
        "DROP TABLE IF EXISTS PersVelika, PersRedom; CREATE TABLE PersVelika (RedniBroj integer, Opis "
        "text); CREATE TABLE PersRedom (Red bigint GENERATED ALWAYS AS IDENTITY, RedniBroj text, Opis "
        "text);"
        "INSERT INTO PersVelika SELECT i, repeat(chr(97 + i % 26), 1000) FROM generate_series(1, 9000) i");
    QTemporaryDir dir;
    auto q = adotest::query("SELECT * FROM PersVelika ORDER BY RedniBroj");
    q->Open();
    const QString file = dir.filePath("PersVelika.ADTG");
    q->SaveToFile(file, pfADTG);
    TADODataSet loaded;
    loaded.LoadFromFile(file);
    c.BeginTrans();
    loaded.CopyInto(c, "COPY PersRedom (RedniBroj, Opis) FROM STDIN", {"RedniBroj", "Opis"});
    c.CommitTrans();
    // Row i is the i-th to arrive; 9000 texts of 1000 characters; 1 + 2 + ... + 9000 = 40,504,500.
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PersRedom").toInt(), 9000);
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PersRedom WHERE RedniBroj::bigint <> Red").toInt(), 0);
    EXPECT_EQ(c.ExecuteScalar("SELECT sum(RedniBroj::bigint) FROM PersRedom").toLongLong(), 40504500LL);
    EXPECT_EQ(c.ExecuteScalar("SELECT sum(length(Opis)) FROM PersRedom").toLongLong(), 9000LL * 1000);
    EXPECT_EQ(c.ExecuteScalar("SELECT Opis FROM PersRedom WHERE RedniBroj = '27'").toString(),
              QString(1000, 'b'));
    // Row 8500's text is not UTF-8: the whole copy is refused, nothing of it stays.
    QList<QByteArray> cells(9000, QByteArray(1000, 'x'));
    cells[8499] = QByteArray(999, 'x') + '\xff';
    const QString losFile = dir.filePath("PersLosa.ADTG");
    writeBinary(losFile, true, 9000, cells);
    TADODataSet losUcitano;
    losUcitano.LoadFromFile(losFile);
    c.Execute("TRUNCATE PersRedom");
    c.BeginTrans();
    EXPECT_THROW(losUcitano.CopyInto(c, "COPY PersRedom (Opis) FROM STDIN", {"Opis"}), EDatabaseError);
    c.RollbackTrans();
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PersRedom").toInt(), 0);
    EXPECT_EQ(c.ExecuteScalar("SELECT 1").toInt(), 1);
}

// Rows read on demand (by a fetch key, only the first page read on open) go to a table whole and
// in the query's order, nulls kept: the rows not read yet are read before the copy takes the
// connection. 3000 rows of up to 1000 characters are three parts of the copy.
TEST_F(PersistedRecordset, RowsReadOnDemandAreCopiedInTheirOrder) {
    TADOConnection& c = testsupport::vlasnikVeze(adotest::conn());
    c.Execute("DROP TABLE IF EXISTS PersKljuc, PersKljucCilj; CREATE TABLE PersKljuc (ID uuid PRIMARY KEY "
              "DEFAULT gen_random_uuid(), RedniBroj integer, Opis text);"
              "INSERT INTO PersKljuc (RedniBroj, Opis) SELECT i, CASE WHEN i % 10 = 0 THEN NULL ELSE "
              "repeat(chr(97 + i % 26), 1000) END FROM generate_series(1, 3000) i;"
              "CREATE TABLE PersKljucCilj (Red bigint GENERATED ALWAYS AS IDENTITY, RedniBroj text, Opis "
              "text)");
    auto q = adotest::query("SELECT * FROM PersKljuc ORDER BY RedniBroj DESC", c);
    q->FetchKey = "ID";
    q->Open();
    c.BeginTrans();
    q->CopyInto(c, "COPY PersKljucCilj (RedniBroj, Opis) FROM STDIN", {"RedniBroj", "Opis"});
    c.CommitTrans();
    // The k-th row to arrive is number 3001 - k; every tenth (300) is null, the other 2700 hold
    // 1000 characters; row 27 is all 'b' (27 % 26 = 1).
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PersKljucCilj").toInt(), 3000);
    EXPECT_EQ(
        c.ExecuteScalar("SELECT count(*) FROM PersKljucCilj WHERE RedniBroj::bigint + Red <> 3001").toInt(),
        0);
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PersKljucCilj WHERE Opis IS NULL").toInt(), 300);
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT count(*) FROM PersKljucCilj WHERE Opis IS NULL AND RedniBroj::integer % 10 <> 0")
                  .toInt(),
              0);
    EXPECT_EQ(c.ExecuteScalar("SELECT sum(length(Opis)) FROM PersKljucCilj").toLongLong(), 2700LL * 1000);
    EXPECT_EQ(c.ExecuteScalar("SELECT Opis FROM PersKljucCilj WHERE RedniBroj = '27'").toString(),
              QString(1000, 'b'));
    // The data set is as it was: the copy moved no cursor.
    EXPECT_EQ(q->RecordCount(), 3000);
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 3000);
}

// The server's session ends while the server is busy with the first row, the parts sent fill
// the socket and those formed ahead fill the queue: the copy fails with the loss and comes back
// (no thread left waiting), nothing of it stays and the next statement runs on a new session.
TEST_F(PersistedRecordset, ACopyCutOffByALostSessionFailsAndTheConnectionGoesOn) {
    TADOConnection& owner = testsupport::vlasnikVeze(adotest::conn());
    owner.Execute("DROP TABLE IF EXISTS PersPrekid; CREATE TABLE PersPrekid (Opis text);"
                  "CREATE OR REPLACE FUNCTION PersPrekidCeka() RETURNS trigger LANGUAGE plpgsql AS $$ "
                  "BEGIN PERFORM pg_sleep(120); RETURN NEW; END $$;"
                  "CREATE TRIGGER PersPrekidCeka BEFORE INSERT ON PersPrekid FOR EACH ROW EXECUTE FUNCTION "
                  "PersPrekidCeka()");
    auto victim = testsupport::newConnection();
    owner.Execute("GRANT INSERT, SELECT ON PersPrekid TO \"" + victim->Params().User + "\"");
    QTemporaryDir dir;
    const QString file = dir.filePath("PersPrekid.ADTG");
    writeBinary(file, true, 40000, QList<QByteArray>(40000, QByteArray(1000, 'x')));
    TADODataSet loaded;
    loaded.LoadFromFile(file);
    const QString pid = victim->ExecuteScalar("SELECT pg_backend_pid()").toString();
    bool killed = false;
    std::thread killer([&] {
        auto watch = testsupport::newConnection();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            if (watch
                    ->ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid +
                                    " AND wait_event = 'PgSleep'")
                    .toInt() > 0) {
                // Time for the sender to block on the full socket and the queue to fill.
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                killed = watch->ExecuteScalar("SELECT pg_terminate_backend(" + pid + ", 10000)").toBool();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(loaded.CopyInto(*victim, "COPY PersPrekid (Opis) FROM STDIN", {"Opis"}), EDatabaseError);
    killer.join();
    EXPECT_TRUE(killed);
    EXPECT_EQ(owner.ExecuteScalar("SELECT count(*) FROM PersPrekid").toInt(), 0);
    EXPECT_EQ(victim->ExecuteScalar("SELECT 41 + 1").toInt(), 42);
    EXPECT_NE(victim->ExecuteScalar("SELECT pg_backend_pid()").toString(), pid);
}

} // namespace
