// A query's rows written in the binary persisted form by COPY straight from the server: the file
// is the one SaveToFile of the opened query writes, byte for byte (a file the earlier writer made
// is kept in golden/), whatever the cells hold; a listener hears every write into the file.

#include "AdoTestSupport.h"
#include "platform/ado/Copy.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

using namespace ado;

namespace {

// Every kind of column the packages carry, and texts with what COPY's text form escapes: a tab,
// line breaks, a backslash, the other control characters (the server reads "\v" as "v"), the text
// "\N" that is no null, an empty
// text beside a null, a padded fixed-length text, letters beyond ASCII.
const QString kRedovi = QStringLiteral(
    "SELECT p.ID, p.Konto, p.Naziv, p.Iznos, p.Tecaj, p.Datum, p.Dan, p.Aktivan, p.RedniBroj, p.Velik, "
    "p.Slika, t.Opis, t.Znak, t.Istina, t.Red FROM KopijaKonta p CROSS JOIN (VALUES (1, "
    "E'a\\tb\\nc\\rd\\\\e\\bf\\fg\\vh\\x01i', 'N'::char(3), true), (2, E'\\\\N', NULL, false), (3, '', "
    "'x'::char(3), NULL), (4, 'Čađa žuč ß €', 'ab'::char(3), true)) AS t(Red, Opis, Znak, Istina) "
    "ORDER BY t.Red, p.RedniBroj");

class SaveByCopy : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(adotest::conn())
            .Execute("DROP TABLE IF EXISTS KopijaKonta;"
                     "CREATE TABLE KopijaKonta (ID uuid PRIMARY KEY, Konto varchar(10) NOT NULL, Naziv "
                     "citext, Iznos numeric(19,4), Tecaj float, Datum timestamp, Dan date, Aktivan kwbit, "
                     "RedniBroj integer, Velik bigint, Slika bytea);"
                     "INSERT INTO KopijaKonta VALUES "
                     "('6f9619ff-8b86-d011-b42d-00c04fc964ff', '1000', 'Žiro-račun <glavni> & \"prvi\" "
                     "''a''', 1234.5, 7.5345, '2024-01-31 13:45:10.25', '2024-02-29', 1, 1, "
                     "9007199254740993, '\\x00ff10'),"
                     "('00000000-0000-0000-0000-000000000002', '2200', NULL, -0.0001, NULL, NULL, NULL, 0, "
                     "2, NULL, NULL)");
    }

    static QByteArray procitaj(const QString& put) {
        QFile f(put);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(put);
        return f.readAll();
    }

    // What SaveToFile writes for the opened query.
    static QByteArray spremljeno(const QString& sql, const QString& put) {
        auto q = adotest::query(sql);
        q->Open();
        q->SaveToFile(put, pfADTG);
        return procitaj(put);
    }

    QTemporaryDir dir;
};

TEST_F(SaveByCopy, TheFileIsTheOneTheEarlierWriterMadeByteForByte) {
    const QByteArray zlatna =
        procitaj(QString(qgetenv("WELMO_SOURCE_DIR")) + "/platform/ado/tests/golden/KopijaKonta.ADTG");
    ASSERT_FALSE(zlatna.isEmpty());
    EXPECT_EQ(spremljeno(kRedovi, dir.filePath("Spremljeno.ADTG")), zlatna);

    auto q = adotest::query(kRedovi);
    const QString put = dir.filePath("Kopija.ADTG");
    QStringList stupci;
    int redova = 0;
    EXPECT_EQ(q->SaveToBinaryFileByCopy(
                  put, [&](const QStringList& s) { stupci = s; }, [&](const auto&) { ++redova; }),
              8);
    EXPECT_FALSE(q->Active());
    const QByteArray kopija = procitaj(put);
    if (kopija != zlatna) {
        QFile out(QDir::temp().filePath("KopijaKonta.actual.ADTG"));
        if (out.open(QIODevice::WriteOnly))
            out.write(kopija);
        ADD_FAILURE() << "the file differs from the golden one; it is in " << qPrintable(out.fileName());
    }
    EXPECT_EQ(stupci, QStringList({"ID", "Konto", "Naziv", "Iznos", "Tecaj", "Datum", "Dan", "Aktivan",
                                   "RedniBroj", "Velik", "Slika", "Opis", "Znak", "Istina", "Red"}));
    EXPECT_EQ(redova, 8);
    // The file reads back as the rows it holds.
    TADODataSet ucitano;
    ucitano.LoadFromFile(put);
    ASSERT_EQ(ucitano.RecordCount(), 8);
    ucitano.First();
    EXPECT_EQ(ucitano.FieldByName("Opis").AsString(), QString::fromUtf8("a\tb\nc\rd\\e\bf\fgvh\x01i"));
    EXPECT_EQ(ucitano.FieldByName("Znak").AsString(), "N  ");
    ucitano.MoveBy(2);
    EXPECT_EQ(ucitano.FieldByName("Opis").AsString(), "\\N");
    EXPECT_FALSE(ucitano.FieldByName("Opis").IsNull());
    EXPECT_TRUE(ucitano.FieldByName("Znak").IsNull());
    ucitano.MoveBy(2);
    EXPECT_TRUE(ucitano.FieldByName("Opis").AsString().isEmpty());
    EXPECT_FALSE(ucitano.FieldByName("Opis").IsNull());
}

// The cells a watcher sees are the rows' own texts (a vertical tab too), a null as no value; rows of several
// parts of the file (some 1.2 MB here) arrive whole and in their order; an empty result is a file of no rows.
TEST_F(SaveByCopy, TheWatcherSeesEveryRowsCellsAndLongRowsSpanTheFilesParts) {
    const QString sql =
        QStringLiteral("SELECT g AS Red, CASE WHEN g % 2 = 0 THEN repeat(E'ž\\t', 200000 + g) END AS Dugi, "
                       "CASE WHEN g % 3 = 0 THEN '' ELSE 'R' || g || E'\\x0b' END AS Kratki FROM "
                       "generate_series(1, 5) g ORDER BY g "
                       "DESC");
    auto q = adotest::query(sql);
    const QString put = dir.filePath("Dugi.ADTG");
    QStringList vidjeno;
    EXPECT_EQ(q->SaveToBinaryFileByCopy(
                  put, {},
                  [&](const TCustomADODataSet::CopiedCells& c) {
                      QStringList r;
                      for (const auto& x : c)
                          r << (!x ? QString("null")
                                : x->size() > 20
                                    ? QString::number(x->size())
                                    : QString::fromUtf8(x->data(), static_cast<qsizetype>(x->size())));
                      vidjeno << r.join('|');
                  }),
              5);
    // A row of g has 2 * (200000 + g) characters of three bytes each pair ("ž" two, the tab one).
    EXPECT_EQ(vidjeno,
              QStringList({"5|null|R5\v", "4|600012|R4\v", "3|null|", "2|600006|R2\v", "1|null|R1\v"}));
    EXPECT_EQ(procitaj(put), spremljeno(sql, dir.filePath("DugiSpremljeno.ADTG")));

    const QString prazan = QStringLiteral("SELECT Konto, Iznos FROM KopijaKonta WHERE false");
    auto p = adotest::query(prazan);
    EXPECT_EQ(p->SaveToBinaryFileByCopy(dir.filePath("Prazan.ADTG")), 0);
    EXPECT_EQ(procitaj(dir.filePath("Prazan.ADTG")),
              spremljeno(prazan, dir.filePath("PrazanSpremljeno.ADTG")));
}

// The writes a thread's listener hears, made in their order, give the file byte for byte: the
// head and the parts at the end of what came before, then the row count over its place in the
// head. A listener made within another hears alone until it ends; none hears after the last ends.
TEST_F(SaveByCopy, TheListenerHearsEveryWriteOfTheFile) {
    const QString sql = QStringLiteral(
        "SELECT g AS Red, repeat(E'ž\\t', 150000 + g) AS Dugi FROM generate_series(1, 7) g ORDER BY g");
    QByteArray slozeno;
    QList<qint64> pomaci;
    const auto slozi = [&](qint64 at, const char* bytes, qsizetype size) {
        pomaci << at;
        if (at + size > slozeno.size())
            slozeno.resize(at + size);
        memcpy(slozeno.data() + at, bytes, size_t(size));
    };
    int vanjskih = 0;
    {
        const CopyFileWrites vanjski([&](qint64, const char*, qsizetype) { ++vanjskih; });
        {
            const CopyFileWrites slusa(slozi);
            auto q = adotest::query(sql);
            EXPECT_EQ(q->SaveToBinaryFileByCopy(dir.filePath("Slozeno.ADTG")), 7);
        }
        EXPECT_EQ(vanjskih, 0);
        auto q = adotest::query("SELECT Konto FROM KopijaKonta ORDER BY Konto");
        EXPECT_EQ(q->SaveToBinaryFileByCopy(dir.filePath("Vanjski.ADTG")), 2);
    }
    EXPECT_GT(vanjskih, 2);
    const QByteArray datoteka = procitaj(dir.filePath("Slozeno.ADTG"));
    EXPECT_TRUE(slozeno == datoteka);
    EXPECT_EQ(datoteka, spremljeno(sql, dir.filePath("SlozenoSpremljeno.ADTG")));
    // 7 rows of about 450 KB: several parts after the head, each at the end of the ones before.
    ASSERT_GT(pomaci.size(), 4);
    for (qsizetype i = 1; i + 1 < pomaci.size(); ++i)
        EXPECT_GT(pomaci[i], pomaci[i - 1]);
    const qint64 broj = pomaci.last();
    EXPECT_LT(broj, 1024);
    EXPECT_EQ(datoteka.mid(broj, 4), QByteArray("\0\0\0\x07", 4));
    const qsizetype sada = slozeno.size();
    auto q = adotest::query(sql);
    q->SaveToBinaryFileByCopy(dir.filePath("Bez.ADTG"));
    EXPECT_EQ(slozeno.size(), sada);
}

// A query the server refuses, or a file that cannot be written, throws; no file is left and the
// connection goes on.
TEST_F(SaveByCopy, AFailureLeavesNoFileAndTheConnectionGoesOn) {
    auto q = adotest::query("SELECT 1 / (3 - g) AS X FROM generate_series(1, 5) g");
    const QString put = dir.filePath("Los.ADTG");
    EXPECT_THROW(q->SaveToBinaryFileByCopy(put), EDatabaseError);
    EXPECT_FALSE(QFile::exists(put));
    auto n = adotest::query("SELECT Konto FROM KopijaKonta ORDER BY Konto");
    try {
        n->SaveToBinaryFileByCopy(dir.filePath("nema/mape/Konta.ADTG"));
        ADD_FAILURE() << "a file in a missing folder was written";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::DataSet);
    }
    EXPECT_EQ(adotest::conn().ExecuteScalar("SELECT 41 + 1").toInt(), 42);
}

// The rows streamed without their joins and the small tables' values put in their columns make the
// file of the joined query byte for byte: a key the left join does not find and a null key give nulls,
// a row whose required key is missing or null is passed over as the inner join drops it, values and
// keys with what COPY's text form escapes arrive as written, and the watcher sees the joined cells.
TEST_F(SaveByCopy, RowsJoinedFromSmallTablesMakeTheFileOfTheJoinedQuery) {
    testsupport::vlasnikVeze(adotest::conn())
        .Execute(
            "DROP TABLE IF EXISTS KopijaStavke, KopijaOznake;"
            "CREATE TABLE KopijaOznake (Oznaka text PRIMARY KEY, Opis text);"
            "INSERT INTO KopijaOznake VALUES ('a', E'prvi\\tred\\\\'), (E'x\\ty', 'tab');"
            "CREATE TABLE KopijaStavke (Red integer, KontoID uuid, Oznaka text);"
            "INSERT INTO KopijaStavke VALUES (1, '6f9619ff-8b86-d011-b42d-00c04fc964ff', 'a'), "
            "(2, '00000000-0000-0000-0000-000000000002', NULL), (3, "
            "'6f9619ff-8b86-d011-b42d-00c04fc964ff', 'nema'), (4, '00000000-0000-0000-0000-000000000002', "
            "E'x\\ty'), (5, '00000000-0000-0000-0000-000000000009', 'a'), (6, NULL, 'a'), (7, "
            "'6f9619ff-8b86-d011-b42d-00c04fc964ff', 'a')");
    const QString spojeni = QStringLiteral(
        "SELECT s.Red, k.Konto, s.Oznaka, o.Opis, k.Naziv FROM KopijaStavke s JOIN KopijaKonta k ON k.ID = "
        "s.KontoID LEFT JOIN KopijaOznake o ON o.Oznaka = s.Oznaka ORDER BY s.Red");
    auto q = adotest::query(spojeni);
    const QString put = dir.filePath("Spojeni.ADTG");
    QStringList vidjeno;
    EXPECT_EQ(q->SaveToBinaryFileByCopyJoined(
                  put, QStringLiteral("SELECT s.Red, s.Oznaka, s.KontoID FROM KopijaStavke s ORDER BY s.Red"),
                  {0, 2, -1},
                  {{QStringLiteral("SELECT ID, Konto, Naziv FROM KopijaKonta"), 2, {1, 4}, true},
                   {QStringLiteral("SELECT Oznaka, Opis FROM KopijaOznake"), 1, {3}}},
                  {},
                  [&](const TCustomADODataSet::CopiedCells& c) {
                      QStringList r;
                      for (const auto& x : c)
                          r << (x ? QString::fromUtf8(x->data(), static_cast<qsizetype>(x->size()))
                                  : QString("null"));
                      vidjeno << r.join('|');
                  }),
              5);
    EXPECT_EQ(vidjeno,
              QStringList({QString::fromUtf8("1|1000|a|prvi\tred\\|Žiro-račun <glavni> & \"prvi\" 'a'"),
                           "2|2200|null|null|null",
                           QString::fromUtf8("3|1000|nema|null|Žiro-račun <glavni> & \"prvi\" 'a'"),
                           "4|2200|x\ty|tab|null",
                           QString::fromUtf8("7|1000|a|prvi\tred\\|Žiro-račun <glavni> & \"prvi\" 'a'")}));
    EXPECT_EQ(procitaj(put), spremljeno(spojeni, dir.filePath("SpojeniSpremljeno.ADTG")));
}

// The rows and the small tables are read in one read-only snapshot of their own, ended after the
// copy; within a transaction the caller holds, in his; a join
// whose key is not a field of the streamed row is refused before anything is read.
TEST_F(SaveByCopy, AJoinedCopyReadsItsRowsAndTablesInOneSnapshot) {
    const QString stanje = QStringLiteral("SELECT s.Red, current_setting('transaction_isolation') || '/' || "
                                          "current_setting('transaction_read_only') "
                                          "FROM generate_series(1, 2) AS s(Red) ORDER BY s.Red");
    const auto kopija = [&](const QString& ime, const std::vector<TCustomADODataSet::CopyJoin>& veze) {
        QStringList vidjeno;
        auto q = adotest::query("SELECT s.Red, k.Konto, s.Stanje FROM (" + stanje +
                                ") AS s(Red, Stanje) JOIN (SELECT 1 AS Red, '1000' AS Konto UNION ALL "
                                "SELECT 2, '2200') k ON k.Red = s.Red ORDER BY s.Red");
        q->SaveToBinaryFileByCopyJoined(
            dir.filePath(ime), stanje, {0, 2}, veze, {}, [&](const TCustomADODataSet::CopiedCells& c) {
                vidjeno << QString::fromUtf8(c[2]->data(), static_cast<qsizetype>(c[2]->size()));
            });
        return vidjeno;
    };
    const std::vector<TCustomADODataSet::CopyJoin> konta = {
        {QStringLiteral("SELECT 1, '1000' UNION ALL SELECT 2, '2200'"), 0, {1}, true}};
    EXPECT_EQ(kopija("Snimka.ADTG", konta), QStringList({"repeatable read/on", "repeatable read/on"}));
    const auto izolacija = [] {
        return adotest::conn().ExecuteScalar("SELECT current_setting('transaction_isolation')").toString();
    };
    EXPECT_EQ(izolacija(), "read committed");
    adotest::conn().BeginTrans();
    EXPECT_EQ(kopija("UTransakciji.ADTG", konta), QStringList({"read committed/off", "read committed/off"}));
    EXPECT_TRUE(adotest::conn().InTransaction());
    adotest::conn().RollbackTrans();
    try {
        kopija("BezKljuca.ADTG", {{QStringLiteral("SELECT 1, '1000'"), 5, {1}, true}});
        ADD_FAILURE() << "a join without its key in the row was copied";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::DataSet);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("BezKljuca.ADTG")));
    EXPECT_EQ(izolacija(), "read committed");
}

} // namespace

namespace {

// Rows of ten groups (their names in a small table) and rows of no group, read in parts cut at
// the groups; each row's connection, snapshot and read-only state in its last column.
class SaveByCopyInParts : public SaveByCopy {
protected:
    static void SetUpTestSuite() {
        SaveByCopy::SetUpTestSuite();
        testsupport::vlasnikVeze(adotest::conn())
            .Execute(
                "DROP TABLE IF EXISTS KopijaDijelova, KopijaGrupa;"
                "CREATE TABLE KopijaGrupa (ID integer PRIMARY KEY, Naziv text);"
                "INSERT INTO KopijaGrupa SELECT g, 'Grupa ' || g FROM generate_series(1, 10) g;"
                "CREATE TABLE KopijaDijelova (Red integer, GrupaID integer, Opis text);"
                "INSERT INTO KopijaDijelova SELECT r, CASE WHEN r % 11 = 0 THEN NULL ELSE 1 + r % 10 END, "
                "E'red\\t' || r FROM generate_series(1, 60) r");
    }

    // The rows cut at their groups into `dijelova` parts (no cut with fewer than `najmanje` groups).
    static TCustomADODataSet::CopySplit podjela(int dijelova, int najmanje = 1) {
        TCustomADODataSet::CopySplit p;
        p.column = QStringLiteral("s.GrupaID");
        p.marker = QStringLiteral("/* dio */ TRUE");
        p.parts = dijelova;
        p.minimumKeys = najmanje;
        return p;
    }

    struct Procitano {
        int redova = 0;
        QByteArray datoteka;
        // Of each part, its rows' numbers and their last column, in the order heard.
        std::map<int, QStringList> redovi, veze;
    };

    // Rows of the joined query copied in `dijelova` parts cut at the groups.
    // `prijeRedova` runs when the columns are known, after the small tables were read, before the rows.
    Procitano kopiraj(const QString& ime, int dijelova, int najmanjeKljuceva = 1,
                      const std::function<void()>& prijeRedova = {}) {
        auto q = adotest::query("SELECT s.Red, g.Naziv, s.Opis, ''::text AS Veza FROM KopijaDijelova s LEFT "
                                "JOIN KopijaGrupa g ON "
                                "g.ID = s.GrupaID ORDER BY s.GrupaID, s.Red");
        TCustomADODataSet::CopySplit podjela = SaveByCopyInParts::podjela(dijelova, najmanjeKljuceva);
        Procitano p;
        std::mutex m;
        podjela.row = [&](int dio, const TCustomADODataSet::CopiedCells& c) {
            const std::lock_guard l(m);
            p.redovi[dio] << QString::fromUtf8(c[0]->data(), static_cast<qsizetype>(c[0]->size()));
            p.veze[dio] << QString::fromUtf8(c[3]->data(), static_cast<qsizetype>(c[3]->size()));
        };
        p.redova = q->SaveToBinaryFileByCopyJoined(
            dir.filePath(ime),
            QStringLiteral(
                "SELECT s.Red, s.GrupaID, s.Opis, pg_backend_pid() || ' ' || pg_current_snapshot() || ' ' "
                "|| current_setting('transaction_read_only') FROM KopijaDijelova s WHERE /* dio */ "
                "TRUE ORDER BY s.GrupaID, s.Red"),
            {0, -1, 2, 3}, {{QStringLiteral("SELECT ID, Naziv FROM KopijaGrupa"), 1, {1}}},
            [&](const QStringList&) {
                if (prijeRedova)
                    prijeRedova();
            },
            {}, &podjela);
        p.datoteka = procitaj(dir.filePath(ime));
        return p;
    }

    // The rows' numbers in the joined query's order.
    static QStringList uRedu() {
        QStringList r;
        auto q = adotest::query("SELECT Red FROM KopijaDijelova ORDER BY GrupaID, Red");
        for (q->Open(); !q->Eof(); q->Next())
            r << q->Fields(0).AsString();
        return r;
    }

    // Every row heard once, in the query's order, every one read on this connection.
    static void procitanoOvdje(const Procitano& p) {
        QStringList svi;
        QSet<QString> veze;
        for (const auto& [dio, redovi] : p.redovi) {
            svi << redovi;
            for (const QString& v : p.veze.at(dio))
                veze.insert(v.section(' ', 0, 0));
        }
        EXPECT_EQ(svi, uRedu());
        EXPECT_EQ(veze, QSet<QString>({adotest::conn().ExecuteScalar("SELECT pg_backend_pid()").toString()}));
    }

    // The file with its last column (the rows' connections) left empty, as the joined query writes it.
    QByteArray spojeni(const QString& ime) {
        return spremljeno("SELECT s.Red, g.Naziv, s.Opis, ''::text AS Veza FROM KopijaDijelova s LEFT JOIN "
                          "KopijaGrupa g ON g.ID = s.GrupaID ORDER BY s.GrupaID, s.Red",
                          dir.filePath(ime));
    }
};

// Three parts read on three connections in the snapshot of the small tables, read-only (a row
// written meanwhile is in none), each part's rows heard in their order from its own thread; the
// parts follow each other in the rows' order, the rows of no group last, and the file holds every
// row once, in order, as the query gives them.
TEST_F(SaveByCopyInParts, ThePartsAreReadSideBySideInOneSnapshotAndWrittenInTheRowsOrder) {
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(adotest::conn());
    QByteArray slozeno;
    qint64 kraj = 0;
    bool redom = true;
    Procitano p;
    {
        // The listener hears the parts' bytes as writes at the file's end, in the file's order.
        const CopyFileWrites slusa([&](qint64 at, const char* bytes, qsizetype size) {
            redom = redom && (at == kraj || at + size <= kraj);
            kraj = std::max(kraj, at + size);
            if (at + size > slozeno.size())
                slozeno.resize(at + size);
            memcpy(slozeno.data() + at, bytes, size_t(size));
        });
        p = kopiraj("Dijelovi.ADTG", 3, 1, [&] {
            vlasnik.Execute("INSERT INTO KopijaDijelova VALUES (61, 10, 'kasni'), (62, 1, 'kasni')");
        });
    }
    vlasnik.Execute("DELETE FROM KopijaDijelova WHERE Red > 60");
    EXPECT_TRUE(redom);
    EXPECT_TRUE(slozeno == p.datoteka);
    EXPECT_EQ(p.redova, 60);
    ASSERT_EQ(p.redovi.size(), 3u);
    QStringList svi;
    for (const auto& [dio, redovi] : p.redovi)
        svi << redovi;
    EXPECT_EQ(svi, uRedu());
    EXPECT_TRUE(p.redovi.at(2).endsWith("55"));
    QSet<QString> veze, snimke;
    for (const auto& [dio, v] : p.veze) {
        ASSERT_FALSE(v.isEmpty());
        // Each part's rows come from one connection.
        EXPECT_EQ(QSet<QString>(v.begin(), v.end()).size(), 1) << dio;
        const QStringList dijelovi = v.first().split(' ');
        ASSERT_EQ(dijelovi.size(), 3);
        veze.insert(dijelovi[0]);
        snimke.insert(dijelovi[1]);
        EXPECT_EQ(dijelovi[2], "on");
    }
    EXPECT_EQ(veze.size(), 3);
    EXPECT_EQ(snimke.size(), 1);
    EXPECT_EQ(p.veze.at(0).first().section(' ', 0, 0),
              adotest::conn().ExecuteScalar("SELECT pg_backend_pid()").toString());
    EXPECT_EQ(adotest::conn().ExecuteScalar("SELECT current_setting('transaction_isolation')").toString(),
              "read committed");
    // The file reads back as the joined query's rows in its order.
    TADODataSet ucitano;
    ucitano.LoadFromFile(dir.filePath("Dijelovi.ADTG"));
    ASSERT_EQ(ucitano.RecordCount(), 60);
    QStringList ucitani;
    for (ucitano.First(); !ucitano.Eof(); ucitano.Next()) {
        ucitani << ucitano.FieldByName("Red").AsString();
        if (ucitano.FieldByName("Red").AsInteger() == 7) {
            EXPECT_EQ(ucitano.FieldByName("Naziv").AsString(), "Grupa 8");
            EXPECT_EQ(ucitano.FieldByName("Opis").AsString(), "red\t7");
        }
    }
    EXPECT_EQ(ucitani, uRedu());
}

// Read whole (one part asked, fewer keys than the split needs, or within the caller's transaction) or
// in parts, the file is the joined query's byte for byte once the rows' connections are left out.
TEST_F(SaveByCopyInParts, WholeOrInPartsTheFileIsTheJoinedQuerys) {
    struct Slucaj {
        const char* sto;
        int dijelova, najmanje;
        bool uTransakciji;
        size_t dijelovaProcitano;
    };
    // 24 cuts over ten keys fall on each key (the key of cut i of 25 is the first whose share of the
    // keys reaches i / 25): eleven parts, the first below the first key empty.
    for (const Slucaj& s :
         {Slucaj{"four parts", 4, 1, false, 4}, Slucaj{"one part", 1, 1, false, 1},
          Slucaj{"more parts than keys", 25, 1, false, 10}, Slucaj{"too few keys", 3, 11, false, 1},
          Slucaj{"the caller's transaction", 3, 1, true, 1}}) {
        SCOPED_TRACE(s.sto);
        if (s.uTransakciji)
            adotest::conn().BeginTrans();
        const Procitano p = kopiraj("Slucaj.ADTG", s.dijelova, s.najmanje);
        if (s.uTransakciji) {
            EXPECT_TRUE(adotest::conn().InTransaction());
            adotest::conn().RollbackTrans();
        }
        EXPECT_EQ(p.redovi.size(), s.dijelovaProcitano);
        // The rows' connections written as empty texts give the joined query's file.
        auto q =
            adotest::query("SELECT s.Red, g.Naziv, s.Opis, ''::text AS Veza FROM KopijaDijelova s LEFT JOIN "
                           "KopijaGrupa g ON g.ID = s.GrupaID ORDER BY s.GrupaID, s.Red");
        const TCustomADODataSet::CopySplit dijelovi = podjela(s.dijelova, s.najmanje);
        if (s.uTransakciji)
            adotest::conn().BeginTrans();
        EXPECT_EQ(q->SaveToBinaryFileByCopyJoined(
                      dir.filePath("Prazne.ADTG"),
                      QStringLiteral(
                          "SELECT s.Red, s.GrupaID, s.Opis, '' FROM KopijaDijelova s WHERE /* dio */ TRUE "
                          "ORDER BY s.GrupaID, s.Red"),
                      {0, -1, 2, 3}, {{QStringLiteral("SELECT ID, Naziv FROM KopijaGrupa"), 1, {1}}}, {}, {},
                      &dijelovi),
                  60);
        if (s.uTransakciji)
            adotest::conn().RollbackTrans();
        EXPECT_TRUE(procitaj(dir.filePath("Prazne.ADTG")) == spojeni("Spojeni.ADTG"));
    }
}

// When the database takes no further connection, this one reads every part in its turn: the same
// rows in the same order, all on this connection; a split without its marker is refused.
TEST_F(SaveByCopyInParts, WithoutFurtherConnectionsThisOneReadsEveryPart) {
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(adotest::conn());
    const QString baza = '"' + testsupport::suiteDatabaseName() + '"';
    struct Vrati {
        ado::TADOConnection& v;
        QString baza;
        ~Vrati() { v.Execute("ALTER DATABASE " + baza + " CONNECTION LIMIT -1"); }
    } vrati{vlasnik, baza};
    // No new session of a user who is not the server's superuser gets in.
    vlasnik.Execute("ALTER DATABASE " + baza + " CONNECTION LIMIT 0");
    try {
        TADOConnection proba;
        proba.Open(adotest::conn().Params());
        FAIL() << "the database still takes connections";
    } catch (const EDatabaseError&) {
    }
    const Procitano p = kopiraj("BezVeza.ADTG", 3);
    EXPECT_EQ(p.redova, 60);
    ASSERT_EQ(p.redovi.size(), 3u);
    procitanoOvdje(p);

    auto q = adotest::query("SELECT s.Red FROM KopijaDijelova s ORDER BY s.GrupaID, s.Red");
    TCustomADODataSet::CopySplit bezOznake = podjela(2);
    bezOznake.marker = QStringLiteral("/* nema */");
    try {
        q->SaveToBinaryFileByCopyJoined(
            dir.filePath("BezOznake.ADTG"),
            QStringLiteral("SELECT s.Red, s.GrupaID FROM KopijaDijelova s ORDER BY "
                           "s.GrupaID, s.Red"),
            {0, -1}, {{QStringLiteral("SELECT ID, Naziv FROM KopijaGrupa"), 1, {}}}, {}, {}, &bezOznake);
        ADD_FAILURE() << "a split without its marker was copied";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::DataSet);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("BezOznake.ADTG")));
}

// A request for an exclusive lock on the rows' table made after the small tables were read waits
// behind this snapshot, and the parts' connections queue behind it: each gives its part up after its
// wait for the lock and this connection, which holds the table already, reads every part; the request
// gets the lock once the copy has ended.
TEST_F(SaveByCopyInParts, PartsLockedAwayBehindAnExclusiveRequestAreReadHere) {
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(adotest::conn());
    TADOConnection zakljucava;
    zakljucava.Open(vlasnik.Params());
    zakljucava.CommandTimeout = 0;
    std::thread zahtjev;
    std::atomic<bool> dobio = false;
    bool ceka = false;
    const Procitano p = kopiraj("Zakljucano.ADTG", 3, 1, [&] {
        zahtjev = std::thread([&] {
            zakljucava.Execute("BEGIN; SET LOCAL lock_timeout = '30s'; LOCK TABLE KopijaDijelova IN ACCESS "
                               "EXCLUSIVE MODE");
            dobio = true;
            zakljucava.Execute("ROLLBACK");
        });
        // The request is queued before the parts start.
        for (int i = 0; i < 3000 && !ceka; ++i) {
            ceka = vlasnik
                       .ExecuteScalar(
                           "SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation WHERE "
                           "c.relname = 'kopijadijelova' AND NOT l.granted")
                       .toInt() > 0;
            if (!ceka)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    zahtjev.join();
    EXPECT_TRUE(ceka);
    EXPECT_TRUE(dobio);
    EXPECT_EQ(p.redova, 60);
    procitanoOvdje(p);
    EXPECT_TRUE(p.datoteka == procitaj(dir.filePath("Zakljucano.ADTG")));
}

// The parts' connections are the copy's login with its session settings; a part the server fails
// (the last, of row 55) stops the copy with its error: no file, no part's file, this connection
// back outside any transaction and usable.
TEST_F(SaveByCopyInParts, ThePartsHaveTheLoginAndSettingsAndAFailingPartStopsTheCopy) {
    TADOConnection vlastita;
    vlastita.SessionSettings = {QStringLiteral("SET welmo.proba_dijelova = 'dijelovi'")};
    vlastita.Open(adotest::conn().Params());
    const auto kopija = [&](const QString& ime, const QString& zadnji, QStringList& vidjeno) {
        auto q = adotest::query(
            "SELECT s.Red, ''::text AS Veza FROM KopijaDijelova s ORDER BY s.GrupaID, s.Red", vlastita);
        TCustomADODataSet::CopySplit podjela = SaveByCopyInParts::podjela(3);
        std::mutex m;
        podjela.row = [&](int, const TCustomADODataSet::CopiedCells& c) {
            const std::lock_guard l(m);
            vidjeno << QString::fromUtf8(c[1]->data(), static_cast<qsizetype>(c[1]->size()));
        };
        return q->SaveToBinaryFileByCopyJoined(
            dir.filePath(ime),
            "SELECT s.Red, s.GrupaID, " + zadnji +
                " FROM KopijaDijelova s WHERE /* dio */ TRUE ORDER BY s.GrupaID, s.Red",
            {0, -1, 1}, {{QStringLiteral("SELECT ID FROM KopijaGrupa"), 1, {}}}, {}, {}, &podjela);
    };
    QStringList vidjeno;
    EXPECT_EQ(kopija("Postavke.ADTG",
                     QStringLiteral("current_setting('welmo.proba_dijelova', true) || ' ' || current_user"),
                     vidjeno),
              60);
    EXPECT_EQ(QSet<QString>(vidjeno.begin(), vidjeno.end()),
              QSet<QString>({"dijelovi " + adotest::conn().Params().User}));

    vidjeno.clear();
    try {
        kopija("Pada.ADTG", QStringLiteral("(1 / (s.Red - 55))::text"), vidjeno);
        ADD_FAILURE() << "a copy whose part failed was written";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "22012");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("Pada.ADTG")));
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.dio*"}, QDir::Files).isEmpty());
    EXPECT_FALSE(vlastita.InTransaction());
    EXPECT_EQ(vlastita.ExecuteScalar("SELECT current_setting('transaction_isolation')").toString(),
              "read committed");
    EXPECT_EQ(vlastita.ExecuteScalar("SELECT 41 + 1").toInt(), 42);
}

} // namespace
