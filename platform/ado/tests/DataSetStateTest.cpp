// The state machine of a data set: transitions, event order, implicit post or cancel when
// the row is left, vetoes and failed posts.

#include "AdoTestSupport.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace ado;
using adotest::EventLog;

namespace {

// Runs a data set against a three-row scratch table and checks its state, row number, event order
// and stored rows after each kind of action. The fixture rebuilds the table and makes a fresh,
// unopened query; tests open it themselves, because some need handlers, calculated fields or a log
// attached first. One table-driven test covers the ordinary transitions, and the tests after it
// cover vetoes, failed posts, calculated fields, new rows, bookmarks, handlers that close the set,
// and misuse. Stored results are counted by a separate SQL query, so they don't depend on what the
// data set holds in memory.
class DataSetState : public ::testing::Test {
protected:
    // Besides running before each test, this is called by the transition test for every case, so
    // it must work repeatedly: the table is dropped if present, and assigning q destroys the
    // previous query. RedniBroj is both the sort key and the expected position, so 'a', 'b' and
    // 'c' stand at RecNo 1, 2 and 3.
    void SetUp() override {
        testsupport::vlasnikVeze(adotest::conn())
            .Execute("DROP TABLE IF EXISTS StanjeTest; "
                     "CREATE TABLE StanjeTest (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                     "Naziv citext NOT NULL, RedniBroj integer, Iznos numeric(19,4));"
                     "INSERT INTO StanjeTest (Naziv, RedniBroj) VALUES ('a', 1), ('b', 2), ('c', 3)");
        q = adotest::query("SELECT ID, Naziv, RedniBroj, Iznos FROM StanjeTest ORDER BY RedniBroj");
    }
    // The condition is pasted into the SQL as it stands, so it must be a complete boolean
    // expression; the default "true" counts the whole table.
    int rows(const QString& where = "true") {
        return adotest::conn().ExecuteScalar("SELECT count(*) FROM StanjeTest WHERE " + where).toInt();
    }
    std::unique_ptr<TADOQuery> q;
};

struct TransitionCase {
    const char* name;
    std::function<void(TADOQuery&)> action;
    // Event names in firing order, separated by single spaces and compared as one string, so an
    // extra, absent or swapped event fails the case. An empty string means that nothing may fire.
    const char* events;
    TDataSetState state;
    // Counted from 1 among the visible rows; 0 is expected once the set is closed.
    int recNo;
    const char* dbCheck; // a condition that exactly one row must meet afterwards (or null)
};

TEST_F(DataSetState, TransitionsFireTheirEventsInOrder) {
    const TransitionCase cases[] = {
        {"edit", [](TADOQuery& d) { d.Edit(); }, "BeforeEdit AfterEdit", dsEdit, 1, nullptr},
        {"edit and post",
         [](TADOQuery& d) {
             d.Edit();
             d.FieldByName("Naziv").SetAsString("x");
             d.Post();
         },
         "BeforeEdit AfterEdit BeforePost AfterPost", dsBrowse, 1, "Naziv = 'x'"},
        {"edit and cancel",
         [](TADOQuery& d) {
             d.Edit();
             d.FieldByName("Naziv").SetAsString("x");
             d.Cancel();
         },
         "BeforeEdit AfterEdit BeforeCancel AfterCancel", dsBrowse, 1, "Naziv = 'a'"},
        {"insert", [](TADOQuery& d) { d.Insert(); },
         "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll", dsInsert, 1, nullptr},
        {"modified row left by Next is posted",
         [](TADOQuery& d) {
             // The write is what makes leaving the row a post; the same Edit and Next without it,
             // in the next case, end in a cancel. Either way the row is settled before
             // BeforeScroll, so a failed post can still keep the cursor in place.
             d.Edit();
             d.FieldByName("Naziv").SetAsString("x");
             d.Next();
         },
         "BeforeEdit AfterEdit BeforePost AfterPost BeforeScroll AfterScroll", dsBrowse, 2, "Naziv = 'x'"},
        {"unmodified row left by Next is cancelled",
         [](TADOQuery& d) {
             d.Edit();
             d.Next();
         },
         "BeforeEdit AfterEdit BeforeCancel AfterCancel BeforeScroll AfterScroll", dsBrowse, 2,
         "Naziv = 'a'"},
        {"new row left unmodified disappears",
         [](TADOQuery& d) {
             // The new row takes position 1 and pushes 'a' to 2. Next first cancels it, which puts
             // 'a' back at 1, and then moves on, so the cursor ends on 'b' at RecNo 2.
             d.Insert();
             d.Next();
         },
         "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll BeforeCancel AfterCancel "
         "BeforeScroll "
         "AfterScroll",
         dsBrowse, 2, nullptr},
        {"new row left modified by Locate is posted",
         [](TADOQuery& d) {
             d.Append();
             d.FieldByName("Naziv").SetAsString("d");
             d.FieldByName("RedniBroj").SetAsInteger(4);
             d.Locate("Naziv", "a");
         },
         "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll BeforePost AfterPost BeforeScroll "
         "AfterScroll",
         dsBrowse, 1, "Naziv = 'd' AND RedniBroj = 4"},
        {"modified row is posted on close",
         [](TADOQuery& d) {
             // The implicit post comes before BeforeClose, while the set is still open.
             d.Edit();
             d.FieldByName("Naziv").SetAsString("x");
             d.Close();
         },
         "BeforeEdit AfterEdit BeforePost AfterPost BeforeClose AfterClose", dsInactive, 0, "Naziv = 'x'"},
        {"modified row is posted on requery",
         [](TADOQuery& d) {
             // Starting from the second row shows that Requery returns to the first one: RecNo
             // goes 1, 2, 1. It reports this as a scroll, with no open, close or refresh events,
             // whereas Refresh further down keeps the row and fires its own pair.
             d.Next();
             d.Edit();
             d.FieldByName("Naziv").SetAsString("x");
             d.Requery();
         },
         "BeforeScroll AfterScroll BeforeEdit AfterEdit BeforePost AfterPost BeforeScroll AfterScroll",
         dsBrowse, 1, "Naziv = 'x' AND RedniBroj = 2"},
        {"delete", [](TADOQuery& d) { d.Delete(); }, "BeforeDelete BeforeScroll AfterDelete AfterScroll",
         dsBrowse, 1, nullptr},
        {"delete of a new row cancels it",
         [](TADOQuery& d) {
             // Nothing is stored yet, so Delete takes the cancel path even though the row was
             // modified: no delete events fire and no scroll follows.
             d.Insert();
             d.FieldByName("Naziv").SetAsString("n");
             d.Delete();
         },
         "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll BeforeCancel AfterCancel", dsBrowse,
         1, nullptr},
        {"next past the end moves no further",
         [](TADOQuery& d) {
             // Four calls give three scroll pairs: 1 to 2, 2 to 3, then one that only reaches the
             // end with RecNo still 3. The fourth call finds the set already at its end and fires
             // nothing.
             for (int i = 0; i < 4; ++i)
                 d.Next();
         },
         "BeforeScroll AfterScroll BeforeScroll AfterScroll BeforeScroll AfterScroll", dsBrowse, 3, nullptr},
        {"prior at the start moves nowhere", [](TADOQuery& d) { d.Prior(); }, "", dsBrowse, 1, nullptr},
        {"last then first",
         [](TADOQuery& d) {
             d.Last();
             d.First();
         },
         "BeforeScroll AfterScroll BeforeScroll AfterScroll", dsBrowse, 1, nullptr},
        {"insert while a modified row is open posts it first",
         [](TADOQuery& d) {
             d.Edit();
             d.FieldByName("Naziv").SetAsString("x");
             d.Insert();
         },
         "BeforeEdit AfterEdit BeforePost AfterPost BeforeInsert BeforeScroll OnNewRecord AfterInsert "
         "AfterScroll",
         dsInsert, 1, "Naziv = 'x'"},
        {"switching a filter on goes to the first visible row",
         [](TADOQuery& d) {
             // Setting the filter text alone fires nothing; the second scroll pair comes from
             // switching it on. RecNo then counts only the rows that pass, so 1 is 'b'.
             d.Last();
             d.SetFilter("RedniBroj >= 2");
             d.SetFiltered(true);
         },
         "BeforeScroll AfterScroll BeforeScroll AfterScroll", dsBrowse, 1, nullptr},
        {"find first",
         [](TADOQuery& d) {
             // The filter is never switched on here. FindFirst only uses its text as a search
             // condition, so 'c' keeps its unfiltered position 3.
             d.SetFilter("Naziv = 'c'");
             d.FindFirst();
         },
         "BeforeScroll AfterScroll", dsBrowse, 3, nullptr},
        {"modified row is posted before a requery of the rows",
         [](TADOQuery& d) {
             d.Edit();
             d.FieldByName("Naziv").SetAsString("x");
             d.Refresh();
         },
         "BeforeEdit AfterEdit BeforePost AfterPost BeforeRefresh AfterRefresh", dsBrowse, 1, "Naziv = 'x'"},
        {"refresh keeps the row",
         [](TADOQuery& d) {
             d.Next();
             d.Refresh();
         },
         "BeforeScroll AfterScroll BeforeRefresh AfterRefresh", dsBrowse, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases change the stored rows, so each one needs a new table and query; otherwise an 'x'
        // left by one case would upset the counts of the next.
        SetUp();
        q->Open();
        // Attached after Open, so the opening events stay out of the expected strings.
        EventLog log(*q);
        c.action(*q);
        EXPECT_EQ(log.take(), c.events);
        EXPECT_EQ(q->State(), c.state);
        EXPECT_EQ(q->RecNo(), c.recNo);
        if (c.dbCheck) {
            EXPECT_EQ(rows(c.dbCheck), 1);
        }
    }
}

TEST_F(DataSetState, OpenStandsOnTheFirstRowWithBofSet) {
    EventLog log(*q);
    q->Open();
    // Opening a set with rows reports an AfterScroll without a BeforeScroll, since no row is being
    // left. The empty set below gets neither.
    EXPECT_EQ(log.take(), "BeforeOpen AfterOpen AfterScroll");
    EXPECT_TRUE(q->Bof());
    EXPECT_FALSE(q->Eof());
    EXPECT_EQ(q->RecordCount(), 3);
    QStringList seen;
    while (!q->Eof()) {
        // The lower-case name finds the column Naziv, so field lookup ignores case.
        seen << q->FieldByName("naziv").AsString();
        q->Next();
    }
    EXPECT_EQ(seen, QStringList({"a", "b", "c"}));
    EXPECT_FALSE(q->Bof());

    auto empty = adotest::query("SELECT * FROM StanjeTest WHERE false");
    EventLog emptyLog(*empty);
    empty->Open();
    EXPECT_EQ(emptyLog.take(), "BeforeOpen AfterOpen");
    EXPECT_TRUE(empty->Bof() && empty->Eof());
    EXPECT_TRUE(empty->IsEmpty());
}

TEST_F(DataSetState, EditOfAnEmptySetBeginsANewRow) {
    auto empty = adotest::query("SELECT ID, Naziv FROM StanjeTest WHERE false");
    empty->Open();
    EventLog log(*empty);
    empty->Edit();
    // With no row to edit, Edit goes the way of an insert: BeforeEdit and AfterEdit don't fire.
    EXPECT_EQ(empty->State(), dsInsert);
    EXPECT_EQ(log.take(), "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll");
}

TEST_F(DataSetState, BeforeHandlerVetoIsASilentAbortThatChangesNothing) {
    q->Open();
    q->BeforeEdit = [](TDataSet&) { Abort(); };
    EXPECT_THROW(q->Edit(), EAbort);
    EXPECT_EQ(q->State(), dsBrowse);

    q->BeforeEdit = nullptr;
    q->BeforePost = [](TDataSet&) { Abort(); };
    q->Edit();
    q->FieldByName("Naziv").SetAsString("x");
    EXPECT_THROW(q->Post(), EAbort);
    // The veto stops the post before anything is written, and the pending 'x' stays in the row
    // being edited.
    EXPECT_EQ(q->State(), dsEdit);
    EXPECT_EQ(rows("Naziv = 'x'"), 0);

    q->BeforePost = nullptr;
    q->BeforeDelete = [](TDataSet&) { Abort(); };
    // Back to browsing first, so that the vetoed Delete below is aimed at a stored row that isn't
    // being edited.
    q->Cancel();
    EXPECT_THROW(q->Delete(), EAbort);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(q->RecordCount(), 3);
}

TEST_F(DataSetState, FailedPostLeavesTheRowInItsStateAndPostErrorDecides) {
    q->Open();
    q->Append();
    // Naziv is left null on purpose, so the NOT NULL constraint refuses the row.
    q->FieldByName("RedniBroj").SetAsInteger(9);
    try {
        q->Post();
        FAIL() << "post of a row without Naziv succeeded";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith("Nije upisan obavezan podatak: kolona 'Naziv'"))
            << qPrintable(e.message());
        EXPECT_EQ(e.category(), ErrorCategory::NotNullViolation);
    }
    EXPECT_EQ(q->State(), dsInsert);
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 9);

    QStringList seen;
    q->OnPostError = [&](TDataSet&, EDatabaseError& e, TDataAction& action) {
        // Takes the text between the first two quotes of the message, here the column name Naziv.
        seen << e.message().section('\'', 1, 1);
        // daAbort replaces the database error with a silent EAbort, so the caller sees a different
        // exception type than in the first attempt.
        action = daAbort;
    };
    EXPECT_THROW(q->Post(), EAbort);
    EXPECT_EQ(seen, QStringList({"Naziv"}));

    // The handler repairs the row and asks for another try.
    q->OnPostError = [](TDataSet& ds, EDatabaseError&, TDataAction& action) {
        // The write is accepted because the failed post left the row in dsInsert.
        ds.FieldByName("Naziv").SetAsString("popravljeno");
        action = daRetry;
    };
    q->Post();
    EXPECT_EQ(q->State(), dsBrowse);
    EXPECT_EQ(rows("Naziv = 'popravljeno' AND RedniBroj = 9"), 1);
}

TEST_F(DataSetState, CalculatedFieldsFollowEveryWriteBeforeOnChange) {
    TField& ukupno = q->AddCalculatedField("Ukupno", ftInteger);
    QStringList order;
    q->OnCalcFields = [&](TDataSet& ds) {
        order << "calc";
        ds.FieldByName("Ukupno").SetValue(ds.FieldByName("RedniBroj").AsInteger() * 10);
    };
    q->Open();
    EXPECT_EQ(ukupno.AsInteger(), 10);
    q->FieldByName("RedniBroj").OnChange = [&](TField&) { order << "change:" + ukupno.AsString(); };
    q->Edit();
    // Drops the calculations made by opening and editing, so that only those caused by the write
    // below are compared.
    order.clear();
    q->FieldByName("RedniBroj").SetAsInteger(7);
    // The order matters: an OnChange handler that reads Ukupno must already see 7 * 10 = 70, not
    // the old 10.
    EXPECT_EQ(order, QStringList({"calc", "change:70"}));
    q->Cancel();
    EXPECT_EQ(ukupno.AsInteger(), 10);
    q->Next();
    EXPECT_EQ(ukupno.AsInteger(), 20);
    // Other rows are calculated for a grid without moving the cursor.
    EXPECT_EQ(q->ValueAt(2, ukupno.Index()).toInt(), 30);
    EXPECT_EQ(q->RecNo(), 2);
}

TEST_F(DataSetState, NewRowValuesAndModifiedFlag) {
    q->OnNewRecord = [](TDataSet& ds) { ds.FieldByName("RedniBroj").SetAsInteger(99); };
    q->Open();
    q->Last();
    q->Insert();
    EXPECT_EQ(q->RecNo(), 3) << "Insert puts the new row before the current one";
    EXPECT_FALSE(q->Modified()) << "values of OnNewRecord are no modification";
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 99);
    EXPECT_TRUE(q->FieldByName("ID").IsNull());
    EXPECT_TRUE(q->FieldByName("Naziv").OldValue().isNull());
    q->Cancel();
    EXPECT_EQ(q->RecordCount(), 3);

    q->Append();
    EXPECT_EQ(q->RecNo(), 4);
    q->FieldByName("Naziv").SetAsString("z");
    q->Post();
    EXPECT_EQ(q->RecNo(), 4) << "a posted row stays where it was added";
    // A uuid in text form has 36 characters; the expected 38 include two enclosing ones.
    EXPECT_EQ(q->FieldByName("ID").AsString().size(), 38) << "the key filled by the database is read back";
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 99);
}

TEST_F(DataSetState, OldValueAndBookmarksAcrossAPost) {
    q->Open();
    q->Next();
    const TBookmark b = q->GetBookmark();
    q->Edit();
    q->FieldByName("Naziv").SetAsString("nova");
    EXPECT_EQ(q->FieldByName("Naziv").OldValue().toString(), "b");
    q->Post();
    q->First();
    ASSERT_TRUE(q->BookmarkValid(b));
    q->GotoBookmark(b);
    EXPECT_EQ(q->FieldByName("Naziv").AsString(), "nova");
    // Posting makes the new value the old one, so OldValue no longer returns 'b'.
    EXPECT_EQ(q->FieldByName("Naziv").OldValue().toString(), "nova");
    q->Requery();
    EXPECT_FALSE(q->BookmarkValid(b)) << "bookmarks belong to one read of the rows";
    EXPECT_THROW(q->GotoBookmark(b), EDatabaseError);
}

TEST_F(DataSetState, HandlerThatClosesTheSetEndsTheOperationCleanly) {
    q->Open();
    // Each move below first posts the modified row, and this handler then closes the set in the
    // middle of the move. The move must notice that and throw instead of going on with rows that
    // are gone.
    q->AfterPost = [](TDataSet& ds) { ds.Close(); };
    for (const auto& move : std::vector<std::function<void(TADOQuery&)>>{
             [](TADOQuery& d) { d.First(); }, [](TADOQuery& d) { d.Next(); },
             [](TADOQuery& d) { d.Requery(); }, [](TADOQuery& d) { d.Locate("RedniBroj", 2); }}) {
        q->Open();
        q->Edit();
        // The table isn't rebuilt between passes, so from the second pass on the row already holds
        // 'x'. Writing an equal value must still count as a modification, or no post would run and
        // the set would stay open.
        q->FieldByName("Naziv").SetAsString("x");
        EXPECT_THROW(move(*q), EDatabaseError);
        EXPECT_FALSE(q->Active());
    }
    q->BeforeEdit = [](TDataSet& ds) { ds.Close(); };
    q->Open();
    EXPECT_THROW(q->Edit(), EDatabaseError);
}

TEST_F(DataSetState, MisuseIsReportedAsADataSetError) {
    q->Open();
    try {
        // Finding the field works while browsing; it is the write that is refused until Edit or
        // Insert.
        q->FieldByName("Naziv").SetAsString("x");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), "q: Dataset not in edit or insert mode");
    }
    EXPECT_THROW(q->FieldByName("NemaGa"), EDatabaseError);
    q->Close();
    EXPECT_THROW(q->Next(), EDatabaseError);
    auto ro = adotest::query("SELECT ID, Naziv FROM StanjeTest");
    ro->SetReadOnly(true);
    ro->Open();
    EXPECT_THROW(ro->Edit(), EDatabaseError);
}

} // namespace
