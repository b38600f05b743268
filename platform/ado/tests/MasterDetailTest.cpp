// Master-detail through a data source: the detail's parameters take the master's fields
// of the same name on open and on every move of the master; a pending change of the
// detail is settled first. Bound controls hear of changes through observers.

#include "AdoTestSupport.h"
#include "platform/ado/DataSetRegistry.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

// Each notification is written down as one word, so a single string compares both which
// notifications came and in what order.
class Recorder : public DataSetObserver {
public:
    void dataSetChanged() override { events << "data"; }
    void recordMoved() override { events << "moved"; }
    void stateChanged() override { events << "state"; }
    void layoutChanged() override { events << "layout"; }
    // A null field is accepted and gives "field:" with no name after it.
    void fieldChanged(TField* f) override { events << "field:" + (f ? f->FieldName() : QString()); }
    void updateRecord() override { events << "update"; }
    // Reading also empties the list, so each check covers what came since the previous take(). An
    // empty string means that nothing was heard.
    QString take() {
        const QString s = events.join(' ');
        events.clear();
        return s;
    }
    QStringList events;
};

// The tables are built anew before each test, because several tests post rows into them and the
// others count on the starting rows.
class MasterDetail : public ::testing::Test {
protected:
    void SetUp() override {
        // MdStavke is dropped first because it refers to MdZaglavlja. Headers 1 and 2 get three
        // rows each, "stavka 1.1" to "stavka 2.3", and header 3 gets none, which makes six details
        // and one master with an empty detail.
        testsupport::vlasnikVeze(adotest::conn())
            .Execute(
                "DROP TABLE IF EXISTS MdStavke; DROP TABLE IF EXISTS MdZaglavlja;"
                "CREATE TABLE MdZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Broj integer NOT "
                "NULL);"
                "CREATE TABLE MdStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                "ZaglavljeID uuid NOT NULL REFERENCES MdZaglavlja (ID), Opis citext, RedniBroj integer);"
                "INSERT INTO MdZaglavlja (Broj) VALUES (1), (2), (3);"
                "INSERT INTO MdStavke (ZaglavljeID, Opis, RedniBroj) "
                "SELECT z.ID, 'stavka ' || z.Broj || '.' || g, g FROM MdZaglavlja z, generate_series(1, 3) g "
                "WHERE z.Broj <= 2");
        master = adotest::query("SELECT ID, Broj FROM MdZaglavlja ORDER BY Broj");
        // The parameter is called ID after the master's field, not after the ZaglavljeID column it
        // is compared with; the link goes by that name.
        detail =
            adotest::query("SELECT ID, ZaglavljeID, Opis, RedniBroj FROM MdStavke WHERE ZaglavljeID = :ID "
                           "ORDER BY RedniBroj");
        dsMaster.SetDataSet(master.get());
        detail->SetDataSource(&dsMaster);
    }
    // Members are destroyed in reverse order, so dsMaster goes first, then detail, then master.
    // The source is gone before the data sets it joins.
    std::unique_ptr<TADOQuery> master, detail;
    TDataSource dsMaster;
};

TEST_F(MasterDetail, DetailFollowsEveryMoveOfTheMaster) {
    master->Open();
    detail->Open();
    struct Step {
        const char* name;
        std::function<void()> move;
        int details;
        const char* firstOpis;
    };
    // The steps share one master and run in sequence, each starting where the one before ended:
    // header 1, 2, 3, back to 1, located at 2, and at 1 again after the requery. Reordering them
    // changes the expected rows.
    const Step steps[] = {
        {"open", [] {}, 3, "stavka 1.1"},
        {"next", [&] { master->Next(); }, 3, "stavka 2.1"},
        {"next to a master without details", [&] { master->Next(); }, 0, nullptr},
        {"first", [&] { master->First(); }, 3, "stavka 1.1"},
        {"locate", [&] { master->Locate("Broj", 2); }, 3, "stavka 2.1"},
        {"requery", [&] { master->Requery(); }, 3, "stavka 1.1"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.move();
        EXPECT_EQ(detail->RecordCount(), s.details);
        EXPECT_TRUE(detail->Bof());
        // A null firstOpis marks a step that leaves the detail empty, where there is no value to
        // compare.
        if (s.firstOpis) {
            EXPECT_EQ(detail->FieldByName("Opis").AsString(), s.firstOpis);
        }
    }
}

TEST_F(MasterDetail, ModifiedDetailRowIsPostedWhenTheMasterMoves) {
    master->Open();
    detail->Open();
    QStringList events;
    // The handlers are set after both opens, so the list holds just what the master's move causes.
    detail->BeforePost = [&](TDataSet&) { events << "detail BeforePost"; };
    detail->AfterScroll = [&](TDataSet&) { events << "detail AfterScroll"; };
    detail->Edit();
    detail->FieldByName("Opis").SetAsString("promijenjeno");
    master->Next();
    EXPECT_EQ(events, QStringList({"detail BeforePost", "detail AfterScroll"}));
    // The count is asked of the server, not of the detail, which shows that the change reached the
    // table before the rows of header 2 replaced it.
    EXPECT_EQ(
        adotest::conn().ExecuteScalar("SELECT count(*) FROM MdStavke WHERE Opis = 'promijenjeno'").toInt(),
        1);
    EXPECT_EQ(detail->FieldByName("Opis").AsString(), "stavka 2.1");
}

TEST_F(MasterDetail, NewMasterRowGivesItsKeyToTheDetail) {
    master->Open();
    detail->Open();
    // The key is set here, before Post, so the detail can take it while the master row is still
    // being inserted. No MdStavke row carries that key yet, hence the empty detail.
    master->AfterInsert = [](TDataSet& ds) {
        ds.FieldByName("ID").SetAsString("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
        ds.FieldByName("Broj").SetAsInteger(10);
    };
    master->Append();
    EXPECT_TRUE(detail->IsEmpty());
    EXPECT_EQ(detail->Parameters.ParamByName("ID").Value().toString(),
              "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    // The master row has to be in the table before the detail's, or the foreign key on ZaglavljeID
    // would refuse the detail row.
    master->Post();
    detail->Append();
    detail->FieldByName("ZaglavljeID").SetValue(master->FieldByName("ID").Value());
    detail->FieldByName("Opis").SetAsString("prva");
    detail->Post();
    // Leaving the new header and coming back makes the detail run its query again, so the row
    // found below comes from the table. The new header is the last row.
    master->First();
    master->Last();
    ASSERT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldByName("Opis").AsString(), "prva");
}

TEST_F(MasterDetail, DisabledControlsHoldBackDetailAndObserversUntilEnabled) {
    master->Open();
    detail->Open();
    TDataSource dsDetail(detail.get());
    Recorder masterView, detailView;
    dsMaster.addObserver(&masterView);
    dsDetail.addObserver(&detailView);

    master->DisableControls();
    master->Next();
    master->Next();
    EXPECT_EQ(masterView.take(), "");
    EXPECT_EQ(detail->FieldByName("Opis").AsString(), "stavka 1.1")
        << "the detail waits while controls are off";
    master->EnableControls();
    // Two moves made while controls were off come out as one "state data", not as two "moved". The
    // detail is now read for header 3, which has no rows.
    EXPECT_EQ(masterView.take(), "state data");
    EXPECT_TRUE(detail->IsEmpty());

    master->First();
    EXPECT_EQ(masterView.take(), "moved");
    // detailView was not emptied after EnableControls, so its two words cover two reads: header 3,
    // then header 1.
    EXPECT_EQ(detailView.take(), "data data") << "rows of the enabled master, then of the first one";
    detail->Edit();
    detail->FieldByName("Opis").SetAsString("x");
    EXPECT_EQ(detailView.take(), "state field:Opis");
    detail->Post();
    EXPECT_EQ(detailView.take(), "update state data");
    // The recorders are locals that end before both data sources do, so they are taken off first.
    dsMaster.removeObserver(&masterView);
    dsDetail.removeObserver(&detailView);
}

TEST_F(MasterDetail, FieldLayoutChangesOfABatchReachTheObserversAsOneAtItsEnd) {
    master->Open();
    detail->Open();
    TDataSource dsDetail(detail.get());
    Recorder masterView, detailView;
    dsMaster.addObserver(&masterView);
    dsDetail.addObserver(&detailView);
    {
        const TFieldLayoutBatch vanjska(*master);
        master->FieldByName("ID").SetVisible(false);
        {
            const TFieldLayoutBatch unutarnja(*master);
            master->FieldByName("Broj").SetDisplayLabel("Broj dokumenta");
            master->FieldByName("Broj").SetDisplayWidth(8);
        }
        EXPECT_EQ(masterView.take(), "") << "held until the outer batch ends";
        // Only the layout is held: a move goes out at once and the detail follows it.
        master->Next();
        EXPECT_EQ(masterView.take(), "moved");
        EXPECT_EQ(detailView.take(), "data");
        EXPECT_EQ(detail->FieldByName("Opis").AsString(), "stavka 2.1");
    }
    // Three changes, one to ID and two to Broj, arrive as a single "layout", and the end of the
    // inner batch told nothing.
    EXPECT_EQ(masterView.take(), "layout");
    EXPECT_EQ(detailView.take(), "") << "the layout of the master does not requery the detail";
    EXPECT_FALSE(master->FieldByName("ID").Visible());
    EXPECT_EQ(master->FieldByName("Broj").DisplayLabel(), "Broj dokumenta");
    EXPECT_EQ(master->FieldByName("Broj").DisplayWidth(), 8);

    // A batch without a change tells nobody; outside a batch each change is told at once.
    { const TFieldLayoutBatch prazna(*master); }
    EXPECT_EQ(masterView.take(), "");
    master->FieldByName("ID").SetVisible(true);
    master->FieldByName("Broj").SetVisible(false);
    EXPECT_EQ(masterView.take(), "layout layout");
    dsMaster.removeObserver(&masterView);
    dsDetail.removeObserver(&detailView);
}

TEST_F(MasterDetail, OneRowParameterSetOfCalculatedFieldsDrivesItsDependants) {
    // A "SELECT 1" row whose calculated fields hold the form's choices feeds a query.
    int chosen = 2;
    TADOQuery params(nullptr, "qParametri");
    params.SetConnection(&adotest::conn());
    params.SQL.SetText("SELECT 1");
    params.AddCalculatedField("Broj", ftInteger);
    // chosen is captured by reference, so the Requery below calculates the row again with 3, and
    // headers follows without a call of its own.
    params.OnCalcFields = [&](TDataSet& ds) { ds.FieldByName("Broj").SetAsInteger(chosen); };
    TDataSource dsParams(&params);
    auto headers = adotest::query("SELECT ID, Broj FROM MdZaglavlja WHERE (:Broj IS NULL OR Broj = :Broj)");
    headers->SetDataSource(&dsParams);
    params.Open();
    headers->Open();
    ASSERT_EQ(headers->RecordCount(), 1);
    EXPECT_EQ(headers->FieldByName("Broj").AsInteger(), 2);
    chosen = 3;
    params.Requery();
    EXPECT_EQ(headers->FieldByName("Broj").AsInteger(), 3);
}

TEST_F(MasterDetail, TypedNullParameterMeansAll) {
    auto q = adotest::query("SELECT count(*) AS N FROM MdStavke WHERE (:ZaglavljeID IS NULL OR ZaglavljeID = "
                            ":ZaglavljeID) AND (:Opis IS NULL OR Opis LIKE :Opis)");
    // An empty QVariant carries no type, so the type is passed beside it.
    q->Parameters.ParamByName("ZaglavljeID").SetValue(QVariant(), ftGuid);
    q->Parameters.ParamByName("Opis").SetValue(QVariant(), ftString);
    q->Open();
    // With both parameters null each condition holds for every row: 2 headers times 3 details is
    // 6.
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 6);
    q->Close();
    q->Parameters.ParamByName("Opis").SetValue("STAVKA 1%");
    q->Open();
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 3) << "text compares without regard to case";
}

} // namespace

namespace {

TEST(DataSetLinks, DataSourceMayGoBeforeItsDetail) {
    auto master = adotest::query("SELECT 1 AS ID");
    auto detail = adotest::query("SELECT :ID AS X");
    {
        TDataSource ds(master.get());
        detail->SetDataSource(&ds);
        master->Open();
        detail->Open();
    }
    // The source ended with the block above, and its end cleared the detail's link to it. The
    // detail can still be requeried with its master closed.
    EXPECT_EQ(detail->DataSource(), nullptr);
    master->Close();
    detail->Requery();
    EXPECT_TRUE(detail->Active());
}

TEST(DataSetLinks, RegistryListsDataSetsPerOwnerWithTheirSql) {
    // The two integers serve just as distinct addresses for owners. qMain exists under both, so
    // the lists must be kept apart by owner and not by name.
    int formA = 0, formB = 0;
    TADOQuery q1(&formA, "qMain"), q2(&formA, "qStavke"), q3(&formB, "qMain");
    TADOReportQry r(&formB, "qIzvjestaj");
    q1.SQL.SetText("SELECT * FROM Partneri");
    r.SQL.SetText("SELECT * FROM Partneri p JOIN Mjesta m ON m.ID = p.MjestoID");
    EXPECT_EQ(registry::dataSetsOf(&formA), (QList<TDataSet*>{&q1, &q2}));
    EXPECT_EQ(registry::dataSetsOf(&formB), (QList<TDataSet*>{&q3, &r}));
    EXPECT_TRUE(registry::owners().contains(&formA));
    EXPECT_EQ(registry::sqlTextOf(&q1), "SELECT * FROM Partneri");
    EXPECT_EQ(r.ClassName(), "TADOReportQry");
    EXPECT_EQ(q3.ClassName(), "TADOQuery");
    {
        // A data set is listed from its construction until its destruction, without being opened:
        // the count goes from 2 to 3 and back.
        TADOQuery temporary(&formA, "qPrivremeni");
        EXPECT_EQ(registry::dataSetsOf(&formA).size(), 3);
    }
    EXPECT_EQ(registry::dataSetsOf(&formA).size(), 2);
}

TEST(DataSetLinks, ReportCursorGoesForwardOnlyAndReadsWhileOthersRun) {
    auto& c = adotest::conn();
    TADOReportQry r(nullptr, "qIzvjestaj");
    r.SetConnection(&c);
    r.SQL.SetText("SELECT g AS Broj FROM generate_series(1, 3) g");
    r.Open();
    int sum = 0;
    while (!r.Eof()) {
        // Another statement runs on the same connection between two rows of the open cursor: 10 +
        // 20 + 30 gives 60.
        sum += c.ExecuteScalar(QString("SELECT %1 * 10").arg(r.FieldByName("Broj").AsInteger())).toInt();
        r.Next();
    }
    EXPECT_EQ(sum, 60);
    // Going back and editing raise an error on this cursor instead of being ignored.
    EXPECT_THROW(r.Prior(), EDatabaseError);
    EXPECT_THROW(r.Edit(), EDatabaseError);
}

} // namespace
