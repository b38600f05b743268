// Writing rows back: into the base table of each column, by key and original values,
// with the database's own values read back; conflicts with another connection.

#include "AdoTestSupport.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace ado;

namespace {

// These tests open a dataset on a query, change rows through Edit, Append or Delete, and then read
// the tables again with plain SQL to see what was stored. SetUp rebuilds both tables before each
// test, so each one starts with the partner 'Kupac' and two items: 'prva', quantity 2, linked to
// that partner, and 'druga', quantity 3, with no partner. Most of the work runs on the shared
// connection; a second one from newConnection plays the other user in the conflict tests. The
// expected names, quantities and row counts depend on these starting rows.
class Posting : public ::testing::Test {
protected:
    void SetUp() override {
        // PostStavke is dropped first because its foreign key refers to PostPartneri. Making the
        // table anew also restarts the identity column, so the two items take Broj 1 and 2.
        testsupport::vlasnikVeze(adotest::conn())
            .Execute(
                "DROP TABLE IF EXISTS PostStavke; DROP TABLE IF EXISTS PostPartneri;"
                "CREATE TABLE PostPartneri (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Naziv citext NOT "
                "NULL);"
                "CREATE TABLE PostStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                "PartnerID uuid REFERENCES PostPartneri (ID), Opis citext, Kolicina numeric(19,4) DEFAULT 1, "
                "Placeno kwbit NOT NULL DEFAULT 0, InsertTime timestamp DEFAULT now(), "
                "Broj integer GENERATED ALWAYS AS IDENTITY);"
                "INSERT INTO PostPartneri (ID, Naziv) VALUES ('6f9619ff-8b86-d011-b42d-00c04fc964ff', "
                "'Kupac');"
                "INSERT INTO PostStavke (PartnerID, Opis, Kolicina) "
                "VALUES ('6f9619ff-8b86-d011-b42d-00c04fc964ff', 'prva', 2), (NULL, 'druga', 3)");
    }
    static QVariant scalar(const QString& sql) { return adotest::conn().ExecuteScalar(sql); }
};

TEST_F(Posting, JoinedQueryWritesOnlyItsBaseTableAndReadsBackDatabaseValues) {
    // Ordering by quantity puts 'prva' first, the item that has a partner. The partner's ID is
    // left out of the column list on purpose: without it nothing in the result identifies the
    // PostPartneri row.
    auto q = adotest::query(
        "SELECT s.ID, s.Opis, s.Kolicina, s.Placeno, s.InsertTime, s.Broj, "
        "p.Naziv AS PartnerNaziv, s.Kolicina * 2 AS Dvostruko "
        "FROM PostStavke s LEFT JOIN PostPartneri p ON p.ID = s.PartnerID ORDER BY s.Kolicina");
    q->Open();
    EXPECT_EQ(q->FieldByName("PartnerNaziv").AsString(), "Kupac");
    EXPECT_FALSE(q->FieldByName("PartnerNaziv").CanModify()) << "a joined column without its key";
    EXPECT_FALSE(q->FieldByName("Dvostruko").CanModify()) << "a computed column";
    EXPECT_TRUE(q->FieldByName("Opis").CanModify());
    EXPECT_EQ(q->FieldByName("Placeno").DataType(), ftBoolean) << "the bit domain reads as Boolean";
    EXPECT_EQ(q->FieldByName("Kolicina").DataType(), ftBCD);

    q->Edit();
    q->FieldByName("Opis").SetAsString("prva izmijenjena");
    // A field that cannot be modified still accepts a value while editing. The value stays in the
    // dataset after Post, but the partner's row is not touched, as the checks below show.
    q->FieldByName("PartnerNaziv").SetAsString("samo na ekranu");
    q->FieldByName("Placeno").SetAsBoolean(true);
    q->Post();
    EXPECT_EQ(scalar("SELECT Opis || '/' || Placeno FROM PostStavke WHERE Kolicina = 2").toString(),
              "prva izmijenjena/1");
    EXPECT_EQ(scalar("SELECT Naziv FROM PostPartneri").toString(), "Kupac");
    EXPECT_EQ(q->FieldByName("PartnerNaziv").AsString(), "samo na ekranu");
    EXPECT_EQ(q->FieldByName("Placeno").AsString(), "True");

    // Only Opis is set, so the values checked after Post, from ID to Broj, can only have come from
    // the database.
    q->Append();
    q->FieldByName("Opis").SetAsString("treca");
    q->Post();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters. PostgreSQL accepts the
    // braces in a uuid literal, so the same text serves in the WHERE clause below.
    EXPECT_EQ(q->FieldByName("ID").AsString().size(), 38);
    EXPECT_EQ(q->FieldByName("Kolicina").AsString(), "1") << "a column default is read back";
    EXPECT_EQ(q->FieldByName("Placeno").AsBoolean(), false);
    EXPECT_FALSE(q->FieldByName("InsertTime").IsNull());
    EXPECT_EQ(q->FieldByName("Broj").AsInteger(), 3) << "an identity column is filled by the database";
    EXPECT_EQ(scalar("SELECT count(*) FROM PostStavke WHERE ID = '" + q->FieldByName("ID").AsString() + "'")
                  .toInt(),
              1);
}

TEST_F(Posting, ConcurrentChangeOfTheSameColumnIsAConflict) {
    // Both datasets sort by Opis and so stand on 'druga'. Both must be opened before either one
    // writes, so that each holds 'druga' as the original value.
    auto mine = adotest::query("SELECT ID, Opis, Kolicina FROM PostStavke ORDER BY Opis");
    auto other = testsupport::newConnection();
    auto theirs = adotest::query("SELECT ID, Opis, Kolicina FROM PostStavke ORDER BY Opis", *other);
    mine->Open();
    theirs->Open();

    theirs->Edit();
    theirs->FieldByName("Opis").SetAsString("njihova");
    theirs->Post();

    mine->Edit();
    mine->FieldByName("Opis").SetAsString("moja");
    try {
        // The update looks for the row by its key and the original Opis 'druga'. The row now holds
        // 'njihova', so nothing matches and Post throws.
        mine->Post();
        FAIL() << "a lost update went through";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::RowNotFound);
        // The exception carries two texts: a Croatian one for the user in message() and the
        // technical one in serverText(). The technical wording must not leak into the first.
        EXPECT_TRUE(e.message().startsWith("Zapis se ne može spremiti")) << qPrintable(e.message());
        EXPECT_FALSE(e.message().contains("Row cannot be located")) << qPrintable(e.message());
        EXPECT_TRUE(e.serverText().contains("Row cannot be located for updating"))
            << qPrintable(e.serverText());
    }
    // A failed Post leaves the dataset in edit state with the typed value. Cancel drops that
    // value, and RefreshRecord then fetches 'njihova' as the new original, without which the next
    // Post would conflict again.
    EXPECT_EQ(mine->State(), dsEdit);
    mine->Cancel();
    EXPECT_EQ(scalar("SELECT count(*) FROM PostStavke WHERE Opis = 'njihova'").toInt(), 1);
    mine->RefreshRecord();
    EXPECT_EQ(mine->FieldByName("Opis").AsString(), "njihova");

    // A change of another column of the row does not conflict.
    theirs->Edit();
    theirs->FieldByName("Kolicina").SetAsString("7");
    theirs->Post();
    // This dataset still holds quantity 3 while the table has 7. Only the changed column's
    // original value is compared, so the stale quantity neither blocks the write nor overwrites
    // the 7.
    mine->Edit();
    mine->FieldByName("Opis").SetAsString("moja");
    EXPECT_NO_THROW(mine->Post());
    EXPECT_EQ(scalar("SELECT Opis || ' ' || Kolicina FROM PostStavke WHERE Opis = 'moja'").toString(),
              "moja 7.0000");

    // The row deleted elsewhere cannot be deleted or re-read.
    other->Execute("DELETE FROM PostStavke WHERE Opis = 'moja'");
    EXPECT_THROW(mine->RefreshRecord(), EDatabaseError);
    EXPECT_THROW(mine->Delete(), EDatabaseError);
    // The refused Delete must not take the row out of the dataset either, so both records remain.
    EXPECT_EQ(mine->RecordCount(), 2);
}

TEST_F(Posting, ColumnAddedLaterIsWritten) {
    auto q = adotest::query("SELECT * FROM PostStavke ORDER BY Opis");
    q->Open();
    testsupport::vlasnikVeze(adotest::conn()).Execute("ALTER TABLE PostStavke ADD COLUMN Napomena citext");
    // The new column enters the result of SELECT * only when the query runs again. Opening once
    // before the ALTER makes sure that what was learned about the table then does not hide the
    // column.
    q->Close();
    q->Open();
    ASSERT_TRUE(q->FieldByName("Napomena").CanModify());
    q->Edit();
    q->FieldByName("Napomena").SetAsString("dodano");
    q->Post();
    EXPECT_EQ(scalar("SELECT count(*) FROM PostStavke WHERE Napomena = 'dodano'").toInt(), 1);
}

// A number that is not finite is refused when it is set, on a numeric and on a floating
// column alike, and the row keeps its value.
TEST_F(Posting, NumbersThatAreNotFiniteNeverReachARow) {
    // The default fills the existing rows too, so 'prva' starts with Cijena 5, the value expected
    // at the end.
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("ALTER TABLE PostStavke ADD COLUMN Cijena double precision DEFAULT 5");
    auto q = adotest::query("SELECT * FROM PostStavke WHERE Opis = 'prva'");
    q->Open();
    const double losi[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
    for (const char* polje : {"Kolicina", "Cijena"})
        for (double x : losi) {
            SCOPED_TRACE(std::string(polje) + " " + std::to_string(x));
            q->Edit();
            try {
                q->FieldByName(polje).SetAsFloat(x);
                ADD_FAILURE() << "accepted";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.sqlState(), "22003");
                EXPECT_EQ(e.message(), QString("Vrijednost polja '%1' nije konačan broj.").arg(polje));
            }
            // The refused value must leave nothing behind in the edit buffer: this Post would
            // write it if it did. It also ends the edit before the next of the six combinations
            // begins.
            q->Post();
        }
    EXPECT_EQ(scalar("SELECT Kolicina || '/' || Cijena FROM PostStavke WHERE Opis = 'prva'").toString(),
              "2.0000/5");
}

TEST_F(Posting, RefreshRecordReReadsTheCurrentRow) {
    auto q = adotest::query("SELECT ID, Opis, Kolicina FROM PostStavke WHERE Opis = :Opis");
    q->Parameters.ParamByName("Opis").SetValue("druga");
    q->Open();
    // The change bypasses the dataset, which goes on showing 3 until RefreshRecord reads the row
    // again.
    adotest::conn().Execute("UPDATE PostStavke SET Kolicina = 9 WHERE Opis = 'druga'");
    EXPECT_EQ(q->FieldByName("Kolicina").AsString(), "3");
    q->RefreshRecord();
    EXPECT_EQ(q->FieldByName("Kolicina").AsString(), "9");
}

TEST_F(Posting, DeleteRemovesTheRowByItsKey) {
    auto q = adotest::query("SELECT ID, Opis FROM PostStavke ORDER BY Opis");
    q->Open();
    // 'druga' sorts before 'prva', so Next moves to 'prva', the last row, and that is the one
    // deleted.
    q->Next();
    q->Delete();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("Opis").AsString(), "druga") << "the cursor falls back to the last row";
    EXPECT_EQ(scalar("SELECT string_agg(Opis, ',') FROM PostStavke").toString(), "druga");
}

TEST_F(Posting, ConnectionLocalTemporaryTableIsEditable) {
    // A temporary table is visible only to the session that made it, so the dataset must use this
    // same connection. The DROP clears one left from an earlier run in the session.
    adotest::conn().Execute(
        "DROP TABLE IF EXISTS xTempPopis; "
        "CREATE TEMP TABLE xTempPopis (ID uuid PRIMARY KEY, NazivVezneTablice citext NOT NULL, "
        "RedniBroj integer)");
    auto q = adotest::query("SELECT * FROM xTempPopis ORDER BY RedniBroj");
    q->Open();
    q->Append();
    q->FieldByName("ID").SetAsString("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    q->FieldByName("NazivVezneTablice").SetAsString("KontniPlan");
    q->FieldByName("RedniBroj").SetAsInteger(1);
    q->Post();
    q->Requery();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("NazivVezneTablice").AsString(), "KontniPlan");
    // PostgreSQL folds unquoted names to lower case, so SELECT * alone would give
    // nazivveznetablice. The field must still carry the spelling with capitals.
    EXPECT_EQ(q->FieldByName("NazivVezneTablice").FieldName(), "NazivVezneTablice");
}

TEST_F(Posting, ExecSqlReportsRowsAffected) {
    auto q = adotest::query("UPDATE PostStavke SET Kolicina = Kolicina + :Dodaj WHERE Opis LIKE :Uzorak");
    q->Parameters.ParamByName("Dodaj").SetValue(QVariant::fromValue(rtl::Currency::parse("0.5").value()));
    // Opis is citext, so LIKE ignores case and '%A' matches both 'prva' and 'druga'. The
    // quantities become 2.5 and 3.5, hence the sum 6.0000.
    q->Parameters.ParamByName("Uzorak").SetValue("%A");
    EXPECT_EQ(q->ExecSQL(), 2);
    EXPECT_EQ(q->RowsAffected(), 2);
    EXPECT_EQ(scalar("SELECT sum(Kolicina) FROM PostStavke").toString(), "6.0000");
}

} // namespace

namespace {

TEST_F(Posting, ColumnsOfTwoKeyedTablesAreWrittenTogether) {
    // Selecting p.ID as PID is what makes Naziv writable here, even though the key appears under
    // another name. The inner join leaves only 'prva'.
    auto q = adotest::query("SELECT s.ID, s.Opis, p.ID AS PID, p.Naziv FROM PostStavke s "
                            "JOIN PostPartneri p ON p.ID = s.PartnerID");
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_TRUE(q->FieldByName("Naziv").CanModify()) << "the partner's key is in the result";
    q->Edit();
    q->FieldByName("Opis").SetAsString("stavka");
    q->FieldByName("Naziv").SetAsString("Novi kupac");
    q->Post();
    EXPECT_EQ(scalar("SELECT Naziv FROM PostPartneri").toString(), "Novi kupac");
    EXPECT_EQ(scalar("SELECT count(*) FROM PostStavke WHERE Opis = 'stavka'").toInt(), 1);

    // When the second table's write fails, the first one is undone with it.
    auto other = testsupport::newConnection();
    // The dataset still holds 'Novi kupac' as the original value, so its write to PostPartneri
    // will find no matching row while the one to PostStavke could succeed.
    other->Execute("UPDATE PostPartneri SET Naziv = 'Tuđi kupac'");
    q->Edit();
    q->FieldByName("Opis").SetAsString("ne smije ostati");
    q->FieldByName("Naziv").SetAsString("moj kupac");
    EXPECT_THROW(q->Post(), EDatabaseError);
    EXPECT_EQ(scalar("SELECT count(*) FROM PostStavke WHERE Opis = 'ne smije ostati'").toInt(), 0);
    // The transaction that joins the two writes must also be closed after the failure, or later
    // work on the shared connection would run inside it.
    EXPECT_FALSE(adotest::conn().InTransaction());
}

} // namespace

namespace {

TEST_F(Posting, DeleteErrorHandlerDecidesAndTheRowStays) {
    auto q = adotest::query("SELECT ID, Naziv FROM PostPartneri");
    q->Open();
    QStringList seen;
    q->OnDeleteError = [&](TDataSet&, EDatabaseError& e, TDataAction& action) {
        seen << QString::number(int(e.category()));
        // With daAbort the caller gets EAbort in place of the database error, so the handler is
        // where the category can be seen. The comparison of the whole list below also proves that
        // it ran exactly once.
        action = daAbort;
    };
    EXPECT_THROW(q->Delete(), EAbort) << "the partner is still referenced by an item";
    EXPECT_EQ(seen, QStringList({QString::number(int(ErrorCategory::ForeignKeyViolation))}));
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->State(), dsBrowse);
    EXPECT_EQ(scalar("SELECT count(*) FROM PostPartneri").toInt(), 1);
}

} // namespace

// A view stays read-only, unless the database writes it through its own triggers: such a view is
// written by its ID column, and only the row of that ID changes.
TEST_F(Posting, AViewIsWrittenByItsIDOnlyWhenItsTriggersWriteIt) {
    // PostgreSQL could update the plain view PostPogled by itself, yet the dataset treats it as
    // read-only; only the INSTEAD OF trigger makes the difference. The trigger function returns
    // NEW because a null result would tell the server that no row was changed.
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("CREATE OR REPLACE VIEW PostPogled AS SELECT ID, Opis, Kolicina FROM PostStavke;"
                 "CREATE OR REPLACE VIEW PostPogledUpis AS SELECT ID, Opis, Kolicina FROM PostStavke;"
                 "CREATE OR REPLACE FUNCTION PostPogledUpis_upis() RETURNS trigger LANGUAGE plpgsql AS $$ "
                 "BEGIN UPDATE PostStavke SET Opis = NEW.Opis WHERE ID = OLD.ID; RETURN NEW; END $$;"
                 "DROP TRIGGER IF EXISTS PostPogledUpis_upis ON PostPogledUpis;"
                 "CREATE TRIGGER PostPogledUpis_upis INSTEAD OF UPDATE ON PostPogledUpis "
                 "FOR EACH ROW EXECUTE FUNCTION PostPogledUpis_upis()");
    auto obican = adotest::query("SELECT ID, Opis FROM PostPogled ORDER BY Kolicina");
    obican->Open();
    EXPECT_FALSE(obican->FieldByName("Opis").CanModify()) << "a view without triggers has no key";
    auto q = adotest::query("SELECT ID, Opis FROM PostPogledUpis ORDER BY Kolicina");
    q->Open();
    ASSERT_TRUE(q->FieldByName("Opis").CanModify());
    // Moving to the second row shows that the ID picks the row: a write that ignored it would
    // change 'prva' as well.
    q->Next();
    q->Edit();
    q->FieldByName("Opis").SetAsString("druga kroz pogled");
    q->Post();
    EXPECT_EQ(scalar("SELECT string_agg(Opis, ', ' ORDER BY Kolicina) FROM PostStavke").toString(),
              "prva, druga kroz pogled");
}
