// Rows read on demand by a fetch key: the same rows and values as a whole read, with only
// the keys read on open, pages read when touched and whole columns read by scans.

#include "AdoTestSupport.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/TestDatabase.h"

#include "platform/ado/TDataSource.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace ado;

namespace {

constexpr int kRows = 1000;

class OnDemandRows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Names repeat (every 300th row), so only the key can tell rows apart.
        testsupport::vlasnikVeze(adotest::conn())
            .Execute(QString("DROP TABLE IF EXISTS OdRoba; DROP TABLE IF EXISTS OdGrupe;"
                             "CREATE TABLE OdRoba (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                             "RedniBroj integer, Naziv citext, Aktivan kwbit, Iznos numeric(19,4), "
                             "Oznaka citext);"
                             "INSERT INTO OdRoba (RedniBroj, Naziv, Aktivan, Iznos, Oznaka) SELECT i, "
                             "'Artikl ' || (i % 300), (i % 3 = 0)::int, i * 1.25, "
                             "CASE WHEN i % 7 = 0 THEN NULL ELSE 'O' || i END "
                             "FROM generate_series(1, %1) i;"
                             "CREATE TABLE OdGrupe (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                             "RobaRedniBroj integer, Grupa citext);"
                             "INSERT INTO OdGrupe (RobaRedniBroj, Grupa) VALUES (1, 'A'), (1, 'B'), "
                             "(2, 'C')")
                         .arg(kRows));
    }
    void SetUp() override {
        adotest::conn().OnWillExecute = [this](const QString& sql) { statements << sql; };
    }
    void TearDown() override { adotest::conn().OnWillExecute = nullptr; }

    static std::unique_ptr<TADOQuery> open(const QString& sql, bool onDemand) {
        auto q = adotest::query(sql);
        if (onDemand)
            q->FetchKey = "ID";
        q->Open();
        return q;
    }
    // Every value of every visible row, in order, as text.
    static QStringList rows(TDataSet& q) {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList row;
            for (int c = 0; c < q.FieldCount(); ++c)
                row << (q.Fields(c).IsNull() ? QStringLiteral("<null>") : q.Fields(c).AsString());
            out << row.join('|');
        }
        return out;
    }
    int reads(const char* what) {
        int n = 0;
        for (const QString& s : statements)
            n += s.contains(QLatin1String(what));
        return n;
    }
    QStringList statements;
};

const char* const kSql = "SELECT * FROM OdRoba ORDER BY Naziv, RedniBroj";

TEST_F(OnDemandRows, OpenReadsKeysAndOnePageThenPagesWhereTouched) {
    auto q = open(kSql, true);
    EXPECT_EQ(q->RecordCount(), kRows);
    // The first page (in order, limited) and the keys; no row beyond it.
    EXPECT_EQ(statements.size(), 2) << statements.join("\n").toStdString();
    EXPECT_EQ(reads("SELECT ado_rows.id FROM"), 1);
    EXPECT_EQ(reads(" LIMIT 100"), 1);
    EXPECT_EQ(q->FieldByName("Naziv").AsString(), "Artikl 0");
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 300);

    // The last row: one more page, around it.
    statements.clear();
    q->Last();
    EXPECT_EQ(q->FieldByName("Naziv").AsString(), "Artikl 99");
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 999);
    EXPECT_EQ(q->RecNo(), kRows);
    q->Prior();
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 699);
    EXPECT_EQ(statements.size(), 1);

    // Walking every row reads growing pages, far fewer than one per hundred rows.
    statements.clear();
    const QStringList lazy = rows(*q);
    EXPECT_LE(statements.size(), 4);
    EXPECT_EQ(lazy, rows(*open(kSql, false)));
}

TEST_F(OnDemandRows, FilterLocateAndLookupReadWholeColumnsNotEveryPage) {
    auto q = open(kSql, true);
    auto whole = open(kSql, false);
    statements.clear();
    for (TDataSet* d : {static_cast<TDataSet*>(q.get()), static_cast<TDataSet*>(whole.get())}) {
        d->SetFilter("Aktivan = 1 AND Naziv LIKE 'artikl 1%'");
        d->SetFiltered(true);
    }
    // Two columns for all rows and the page shown; no page by page pass.
    EXPECT_EQ(reads("ado_rows.aktivan FROM"), 1);
    EXPECT_EQ(reads("ado_rows.naziv FROM"), 1);
    EXPECT_LE(reads("= ANY("), 1);
    EXPECT_EQ(q->RecordCount(), whole->RecordCount());
    EXPECT_GT(q->RecordCount(), 0);
    EXPECT_EQ(rows(*q), rows(*whole));

    q->SetFiltered(false);
    statements.clear();
    ASSERT_TRUE(q->Locate("Oznaka", "o76", loCaseInsensitive));
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 76);
    EXPECT_EQ(reads("ado_rows.oznaka FROM"), 1);
    EXPECT_FALSE(q->Locate("Oznaka", "O7", 0)); // every 7th Oznaka is NULL: no "O7"
    const QString id = q->FieldByName("ID").AsString();
    q->First();
    statements.clear();
    ASSERT_TRUE(q->Locate("ID", id, 0));
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 76);
    EXPECT_EQ(reads("FROM"), 0) << "the keys answer a search by key";
    EXPECT_EQ(q->Lookup("RedniBroj", 400, "Naziv").toString(), "Artikl 100");
}

// A filter of number and Boolean comparisons and null tests, joined by AND and OR, is
// evaluated by the server (one read of the matching keys, no column read); anything else
// (texts, decimals, NOT) reads its columns here. Either way the rows are those of a whole read.
TEST_F(OnDemandRows, FiltersTheServerCanEvaluateAreEvaluatedThere) {
    const struct {
        const char* filter;
        bool naPosluzitelju;
    } slucajevi[] = {
        {"Aktivan = 1", true},
        {"Aktivan = True", true},
        {"RedniBroj > 990 OR RedniBroj <= 3", true},
        {"(RedniBroj = 5 OR RedniBroj = 6) AND Aktivan = 0", true},
        {"500 < RedniBroj AND Iznos = NULL", true},
        {"Iznos <> NULL AND RedniBroj >= 998", true},
        {"Oznaka = NULL", false},
        {"Iznos > 1.5", false},
        {"NOT Aktivan = 1", false},
        {"Aktivan = 1 AND Naziv LIKE 'artikl 1%'", false},
    };
    auto whole = open(kSql, false);
    std::unique_ptr<TADOQuery> q;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.filter);
        // Anew each time: the rows read for the last comparison would serve a filter here.
        q = open(kSql, true);
        whole->SetFiltered(false);
        statements.clear();
        for (TDataSet* d : {static_cast<TDataSet*>(q.get()), static_cast<TDataSet*>(whole.get())}) {
            d->SetFilter(s.filter);
            d->SetFiltered(true);
        }
        EXPECT_EQ(reads("\n) AS ado_rows WHERE ("), s.naPosluzitelju ? 1 : 0)
            << statements.join("\n").toStdString();
        EXPECT_EQ(reads(" FROM (") - reads("= ANY(") - reads("\n) AS ado_rows WHERE (") > 0,
                  !s.naPosluzitelju)
            << "a column is read here exactly when the server cannot evaluate the filter";
        EXPECT_EQ(rows(*q), rows(*whole));
    }
    q->SetFilter("RedniBroj > 995");
    EXPECT_EQ(q->RecordCount(), 5);
}

TEST_F(OnDemandRows, EditsInsertsAndDeletesGoToTheTable) {
    auto q = open("SELECT * FROM OdRoba WHERE RedniBroj <= 500 ORDER BY RedniBroj", true);
    q->MoveBy(449);
    ASSERT_EQ(q->FieldByName("RedniBroj").AsInteger(), 450);
    q->Edit();
    q->FieldByName("Naziv").SetAsString("Promijenjen");
    q->Post();
    EXPECT_EQ(q->FieldByName("Naziv").AsString(), "Promijenjen");
    q->Append();
    q->FieldByName("ID").SetAsString("{00000000-0000-0000-0000-0000000000AA}");
    q->FieldByName("RedniBroj").SetAsInteger(5000);
    q->FieldByName("Naziv").SetAsString("Novi");
    q->Post();
    EXPECT_EQ(q->RecordCount(), 501);
    q->First();
    q->Delete();
    EXPECT_EQ(q->RecordCount(), 500);
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 2);

    ado::TADOConnection& c = adotest::conn();
    EXPECT_EQ(c.ExecuteScalar("SELECT Naziv FROM OdRoba WHERE RedniBroj = 450").toString(), "Promijenjen");
    EXPECT_EQ(c.ExecuteScalar("SELECT Naziv FROM OdRoba WHERE RedniBroj = 5000").toString(), "Novi");
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM OdRoba WHERE RedniBroj = 1").toInt(), 0);
    q->Requery();
    EXPECT_EQ(q->RecordCount(), 499);
    c.Execute(
        "INSERT INTO OdRoba (RedniBroj, Naziv, Aktivan, Iznos, Oznaka) VALUES (1, 'Artikl 1', 0, 1.25, 'O1');"
        "DELETE FROM OdRoba WHERE RedniBroj = 5000; UPDATE OdRoba SET Naziv = 'Artikl 150' "
        "WHERE RedniBroj = 450");
}

TEST_F(OnDemandRows, ARowDeletedSinceTheOpenReadsEmpty) {
    auto q = open(kSql, true);
    ASSERT_EQ(q->RecordCount(), kRows); // the key list is in
    ado::TADOConnection& c = adotest::conn();
    const QString gone = c.ExecuteScalar("SELECT ID FROM OdRoba WHERE RedniBroj = 999").toString();
    c.Execute("DELETE FROM OdRoba WHERE RedniBroj = 999");
    q->Last();
    EXPECT_EQ(q->FieldByName("ID").AsString(), "{" + gone.toUpper() + "}");
    EXPECT_TRUE(q->FieldByName("Naziv").IsNull());
    q->Prior();
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 699);
    c.Execute("INSERT INTO OdRoba (ID, RedniBroj, Naziv, Aktivan, Iznos, Oznaka) VALUES ('" + gone +
              "', 999, 'Artikl 99', 1, 1248.75, 'O999')");
}

// Queries read on demand give the rows a whole read gives; those the keys cannot serve are
// read whole.
TEST_F(OnDemandRows, QueriesTheKeysCannotServeAreReadWhole) {
    const struct {
        const char* name;
        const char* sql;
        bool onDemand;
    } cases[] = {
        {"parameterised", "SELECT * FROM OdRoba WHERE RedniBroj > :Od ORDER BY RedniBroj", true},
        // The reads by key leave out a final sort, never one that a limit or a text needs.
        {"sorted and limited", "SELECT * FROM OdRoba ORDER BY Naziv DESC, RedniBroj LIMIT 7", true},
        {"sort words in a text and a comment",
         "SELECT * FROM OdRoba WHERE Naziv <> 'x ORDER BY y' -- ORDER BY\n AND RedniBroj < 9 ORDER BY Oznaka",
         true},
        {"sorted by a computed column",
         "SELECT r.*, (SELECT count(*) FROM OdGrupe g WHERE g.RobaRedniBroj = r.RedniBroj) AS Grupe FROM "
         "OdRoba r "
         "WHERE r.RedniBroj <= 250 ORDER BY Grupe DESC, r.Naziv, r.RedniBroj",
         true},
        {"key repeated by a join",
         "SELECT r.ID, r.RedniBroj, g.Grupa FROM OdRoba r JOIN OdGrupe g ON g.RobaRedniBroj = r.RedniBroj "
         "ORDER BY g.Grupa",
         false},
        {"no key column", "SELECT RedniBroj, Naziv FROM OdRoba WHERE RedniBroj < 5 ORDER BY RedniBroj",
         false},
        {"key of text", "SELECT Oznaka AS ID, Naziv FROM OdRoba WHERE RedniBroj < 5 ORDER BY RedniBroj",
         false},
        {"unnamed column", "SELECT ID, RedniBroj + 1 FROM OdRoba WHERE RedniBroj < 5 ORDER BY RedniBroj",
         false},
        {"several statements", "SELECT 1; SELECT * FROM OdRoba WHERE RedniBroj < 5 ORDER BY RedniBroj",
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto lazy = adotest::query(k.sql);
        auto whole = adotest::query(k.sql);
        lazy->FetchKey = "ID";
        statements.clear();
        for (auto* q : {lazy.get(), whole.get()}) {
            if (q->Parameters.FindParam("Od"))
                q->Parameters.ParamByName("Od").SetValue(990);
            q->Open();
            if (q == lazy.get()) {
                ASSERT_FALSE(statements.isEmpty());
                EXPECT_EQ(statements.last().contains("ado_rows"), k.onDemand)
                    << "the last read of the open: " << statements.last().toStdString();
            }
        }
        EXPECT_GT(lazy->RecordCount(), 0);
        EXPECT_EQ(rows(*lazy), rows(*whole));
    }
}

// The key list after the first rows: the open reads the first page in order and nothing
// else; the key list goes out on the event loop's next turn and comes in without being
// waited for. Whatever needs more than the first rows waits for it (or reads it then).

// Counts the rows-changed notifications of a data set.
struct ChangeCounter : DataSetObserver {
    int changes = 0;
    void dataSetChanged() override { ++changes; }
};

// Runs the event loop until the data set has every row or the time is up.
bool waitForKeyList(TDataSet& q, int rows) {
    return testsupport::posluzujDok([&q, rows] { return q.LoadedRecordCount() == rows; }, 20000);
}

TEST_F(OnDemandRows, FirstRowsComeBeforeTheKeyListWhichArrivesByItself) {
    auto whole = open(kSql, false);
    const QStringList all = rows(*whole);
    statements.clear();
    auto q = open(kSql, true);
    TDataSource source;
    ChangeCounter counter;
    source.SetDataSet(q.get());
    source.addObserver(&counter);
    // One statement: the first hundred rows in order.
    ASSERT_EQ(statements.size(), 1) << statements.join("\n").toStdString();
    EXPECT_TRUE(statements[0].contains(" LIMIT 100"));
    EXPECT_EQ(q->LoadedRecordCount(), 100);
    // As a grid shows them: the texts of the whole data set's rows.
    const auto shown = [](TDataSet& d, int r) {
        QStringList row;
        for (int c = 0; c < d.FieldCount(); ++c)
            row << (d.ValueAt(r, c).isNull() ? QStringLiteral("<null>") : d.DisplayTextAt(r, c));
        return row.join('|');
    };
    for (int r = 0; r < 100; r += 33)
        EXPECT_EQ(shown(*q, r), shown(*whole, r)) << r;
    q->MoveBy(5); // within the first rows: nothing waits
    EXPECT_EQ(q->FieldByName("RedniBroj").AsString(), all[5].section('|', 1, 1));
    EXPECT_EQ(statements.size(), 1);

    ASSERT_TRUE(waitForKeyList(*q, kRows));
    EXPECT_EQ(reads("SELECT ado_rows.id FROM"), 1);
    EXPECT_GE(counter.changes, 1) << "the grid hears of the rows that came";
    EXPECT_EQ(q->RecNo(), 6);
    EXPECT_EQ(q->FieldByName("RedniBroj").AsString(), all[5].section('|', 1, 1));
    EXPECT_EQ(rows(*q), all);
    source.removeObserver(&counter);
}

// Asked for before the key list is in, each of these waits for it and answers as a data set
// that had every row from the start.
TEST_F(OnDemandRows, WhatNeedsMoreThanTheFirstRowsWaitsForTheKeyList) {
    auto whole = open(kSql, false);
    const QStringList all = rows(*whole);
    const auto current = [](TDataSet& d) { return d.FieldByName("RedniBroj").AsInteger(); };
    const struct {
        const char* name;
        std::function<QString(TADOQuery&)> act;
        QString expected;
    } cases[] = {
        {"RecordCount", [](TADOQuery& d) { return QString::number(d.RecordCount()); },
         QString::number(kRows)},
        {"Last",
         [&](TADOQuery& d) {
             d.Last();
             return QString::number(current(d));
         },
         "999"},
        {"MoveBy past the first rows",
         [&](TADOQuery& d) {
             d.MoveBy(150);
             return QString::number(current(d));
         },
         all[150].section('|', 1, 1)},
        {"Locate beyond the first rows",
         [&](TADOQuery& d) { return d.Locate("Oznaka", "O950", 0) ? QString::number(d.RecNo()) : "-"; },
         QString::number(all.indexOf(QRegularExpression("[^|]*\\|950\\|.*")) + 1)},
        {"Locate of a first row",
         [&](TADOQuery& d) { return d.Locate("RedniBroj", 600, 0) ? QString::number(d.RecNo()) : "-"; },
         QString::number(all.indexOf(QRegularExpression("[^|]*\\|600\\|.*")) + 1)},
        {"Lookup", [](TADOQuery& d) { return d.Lookup("RedniBroj", 777, "Naziv").toString(); }, "Artikl 177"},
        {"a grid row past the first rows",
         [](TADOQuery& d) { return d.DisplayTextAt(500, d.FieldByName("RedniBroj").Index()); },
         all[500].section('|', 1, 1)},
        {"a bookmark",
         [&](TADOQuery& d) {
             d.MoveBy(3);
             const TBookmark b = d.GetBookmark();
             d.Last();
             d.GotoBookmark(b);
             return QString::number(current(d));
         },
         all[3].section('|', 1, 1)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto q = open(kSql, true);
        statements.clear();
        EXPECT_EQ(k.act(*q), k.expected);
        EXPECT_EQ(reads("SELECT ado_rows.id FROM"), 1) << "the key list is read once, when needed";
        EXPECT_EQ(q->LoadedRecordCount(), kRows);
        EXPECT_EQ(rows(*q), all);
    }
}

// A filter the server evaluates, set before the key list goes out, reads the first page again
// under it; the key list, when it comes, gives the same rows as a whole read under the filter.
TEST_F(OnDemandRows, AFilterSetBeforeTheKeyListReadsTheFirstRowsThatPass) {
    auto whole = open(kSql, false);
    whole->SetFilter("Aktivan = 1");
    whole->SetFiltered(true);
    const QStringList passing = rows(*whole);
    ASSERT_GT(passing.size(), 100);
    auto q = open(kSql, true);
    statements.clear();
    q->SetFilter("Aktivan = 1");
    q->SetFiltered(true);
    ASSERT_EQ(statements.size(), 1) << statements.join("\n").toStdString();
    EXPECT_TRUE(statements[0].contains("WHERE (") && statements[0].contains(" LIMIT 100"));
    EXPECT_EQ(q->LoadedRecordCount(), 100);
    EXPECT_EQ(q->DisplayTextAt(99, q->FieldByName("RedniBroj").Index()), passing[99].section('|', 1, 1));
    q->MoveBy(40);
    const QString at40 = q->FieldByName("ID").AsString();
    ASSERT_TRUE(waitForKeyList(*q, static_cast<int>(passing.size())));
    EXPECT_EQ(reads("SELECT ado_rows.id FROM"), 2) << "the key list and the filter's keys, once each";
    EXPECT_EQ(q->FieldByName("ID").AsString(), at40) << "the current row stays the current row";
    EXPECT_EQ(q->RecNo(), 41);
    EXPECT_EQ(rows(*q), passing);
    // The filter off again: every row, in order.
    q->SetFiltered(false);
    EXPECT_EQ(q->RecordCount(), kRows);

    // Turned off before the key list is in: the whole list is read then.
    auto early = open(kSql, true);
    early->SetFilter("Aktivan = 1");
    early->SetFiltered(true);
    early->SetFiltered(false);
    EXPECT_EQ(early->LoadedRecordCount(), kRows);
    EXPECT_EQ(rows(*early), rows(*open(kSql, false)));
}

// An edit while the key read is on its way (the server takes its time over it): the edit waits
// for the list, goes to the table, and the rows stay those of a fresh read; a statement of
// its own on the connection meanwhile gets its own answer.
TEST_F(OnDemandRows, AnEditWhileTheKeyListIsOnItsWay) {
    const QString sql = "SELECT * FROM OdRoba WHERE RedniBroj <= 400 AND (RedniBroj <> 1 OR "
                        "(SELECT count(*) FROM pg_sleep(0.4)) = 1) ORDER BY Naziv, RedniBroj";
    auto q = open(sql, true);
    ASSERT_EQ(q->LoadedRecordCount(), 100);
    statements.clear();
    QCoreApplication::processEvents(); // the key read goes out
    ASSERT_EQ(reads("SELECT ado_rows.id FROM"), 1) << statements.join("\n").toStdString();
    ado::TADOConnection& c = adotest::conn();
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM OdRoba WHERE RedniBroj <= 400").toInt(), 400);
    EXPECT_EQ(q->LoadedRecordCount(), 100) << "the list waits for the data set to take it";
    q->MoveBy(2);
    const int redni = q->FieldByName("RedniBroj").AsInteger();
    q->Edit();
    EXPECT_EQ(q->LoadedRecordCount(), 400);
    EXPECT_EQ(q->RecNo(), 3);
    q->FieldByName("Oznaka").SetAsString("Uredjen");
    q->Post();
    EXPECT_EQ(reads("SELECT ado_rows.id FROM"), 1) << "the list that was on its way served";
    EXPECT_EQ(
        c.ExecuteScalar("SELECT Oznaka FROM OdRoba WHERE RedniBroj = " + QString::number(redni)).toString(),
        "Uredjen");
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), redni);
    const QStringList edited = rows(*q);
    EXPECT_EQ(edited, rows(*open(sql, false)));
    c.Execute("UPDATE OdRoba SET Oznaka = CASE WHEN RedniBroj % 7 = 0 THEN NULL ELSE 'O' || RedniBroj END "
              "WHERE RedniBroj = " +
              QString::number(redni));
}

// A calculated field can number the rows by their place in the list shown: the row a grid
// reads by position, the current row, before and after the key list, and under a filter.
TEST_F(OnDemandRows, CalculatedFieldsKnowThePlaceOfTheirRow) {
    auto q = adotest::query(kSql);
    q->FetchKey = "ID";
    TField& mjesto = q->AddCalculatedField("Mjesto", ftInteger);
    q->OnCalcFields = [](TDataSet& ds) { ds.FieldByName("Mjesto").SetAsInteger(ds.RowRecNo()); };
    q->Open();
    ASSERT_EQ(q->LoadedRecordCount(), 100);
    for (int r : {0, 1, 57, 99})
        EXPECT_EQ(q->ValueAt(r, mjesto.Index()).toInt(), r + 1) << r;
    q->MoveBy(4);
    EXPECT_EQ(mjesto.AsInteger(), 5);
    EXPECT_EQ(q->RowRecNo(), 5);
    ASSERT_TRUE(waitForKeyList(*q, kRows));
    for (int r : {100, 500, kRows - 1})
        EXPECT_EQ(q->ValueAt(r, mjesto.Index()).toInt(), r + 1) << r;
    q->Last();
    EXPECT_EQ(mjesto.AsInteger(), kRows);

    // Every third row is active: the 10th row shown is the 30th of the table's order.
    q->SetFilter("Aktivan = 1");
    q->SetFiltered(true);
    ASSERT_EQ(q->RecordCount(), kRows / 3);
    EXPECT_EQ(q->ValueAt(9, mjesto.Index()).toInt(), 10);
    EXPECT_EQ(q->ValueAt(kRows / 3 - 1, mjesto.Index()).toInt(), kRows / 3);
    q->Close();
    EXPECT_EQ(q->RowRecNo(), 0);
}

} // namespace
