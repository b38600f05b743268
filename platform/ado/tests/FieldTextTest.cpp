// Field values and their text forms, display formats, and the ":name" parameter scanner
// with the literals it binds.

#include "AdoTestSupport.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

// One row is read through a table that pairs each column with its expected field type and text.
// The scale of a numeric decides its type: numeric(19,4) is an ftBCD field, numeric(19,6) an
// ftFloat one. The texts take a decimal comma, day-first dates and braces with capitals around a
// uuid.
TEST(FieldText, ValuesReadWithTheirTypesAndTextForms) {
    // The bit domain is known by the column of a table (an expression reads as a number).
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP TABLE IF EXISTS TextBit; CREATE TABLE TextBit (Aktivan kwbit); "
                 "INSERT INTO TextBit VALUES (1)");
    // The single row of TextBit makes the result a single row, so no Next is needed. In PostgreSQL
    // a sum() of numeric has no declared scale of its own, yet Zbroj is expected as ftBCD, like a
    // column with four decimals.
    auto q = adotest::query(
        "SELECT 'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11'::uuid AS ID, t.Aktivan, true AS Pravi, "
        "12.5::numeric(19,4) AS Iznos, (-0.125)::numeric(19,6) AS Tecaj, 1234.5::float8 AS Kolicina, "
        "DATE '2024-02-29' AS Dan, TIMESTAMP '2024-02-29 00:00:00' AS Ponoc, "
        "TIMESTAMP '2024-02-29 13:05:09.250' AS Vrijeme, 42::smallint AS Mali, 7::bigint AS Veliki, "
        "'tekst'::varchar(20) AS Opis, (SELECT sum(1.5::numeric(19,4))) AS Zbroj FROM TextBit t");
    q->Open();
    // The texts drop what adds nothing: 12.5000 reads "12,5", a timestamp at midnight shows no
    // time, and 13:05:09.250 shows no milliseconds.
    const struct {
        const char* field;
        TFieldType type;
        const char* text;
    } cases[] = {
        {"ID", ftGuid, "{A0EEBC99-9C0B-4EF8-BB6D-6BB9BD380A11}"},
        {"Aktivan", ftBoolean, "True"},
        {"Pravi", ftBoolean, "True"},
        {"Iznos", ftBCD, "12,5"},
        {"Tecaj", ftFloat, "-0,125"},
        {"Kolicina", ftFloat, "1234,5"},
        {"Dan", ftDate, "29.02.2024"},
        {"Ponoc", ftDateTime, "29.02.2024"},
        {"Vrijeme", ftDateTime, "29.02.2024 13:05:09"},
        {"Mali", ftSmallint, "42"},
        {"Veliki", ftLargeint, "7"},
        {"Opis", ftString, "tekst"},
        {"Zbroj", ftBCD, "1,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const TField& f = q->FieldByName(c.field);
        EXPECT_EQ(f.DataType(), c.type);
        EXPECT_EQ(f.AsString(), c.text);
        EXPECT_EQ(f.FieldName(), c.field) << "the spelling of the query text";
    }
    // Size is the declared length of varchar(20), not the five characters of 'tekst'.
    EXPECT_EQ(q->FieldByName("Opis").Size(), 20);

    // Each text keeps its own spellings: two statements alike but for a later name's spelling
    // (run again, as a form runs its statements) name their fields each as it writes them.
    const QString pocetak = "SELECT 1 AS Prvi, 2 AS " + QString(200, ' ');
    // The two names have the same eleven letters and differ only in case, and they stand after
    // more than 200 shared characters. The second round runs each text again after the other one
    // has run, so a description kept under a shortened or case-folded text would give back the
    // wrong spelling here.
    for (int i = 0; i < 2; ++i)
        for (const char* ime : {"DrugiStupac", "drugiSTUPAC"}) {
            // A new query object is made for each run, so nothing can carry over through the data
            // set itself.
            auto d = adotest::query(pocetak + ime);
            d->Open();
            EXPECT_EQ(d->Fields(1).FieldName(), ime);
        }

    // An expression under the name of a bit column is that flag; under another name a number.
    auto e =
        adotest::query("SELECT ISNULL(t.Aktivan, 0) AS Aktivan, ISNULL(t.Aktivan, 0) AS Broj FROM TextBit t");
    // Both columns are the same expression over the same bit column. Only the alias differs, so
    // only the alias can make one ftBoolean and the other ftInteger.
    e->Open();
    EXPECT_EQ(e->FieldByName("Aktivan").DataType(), ftBoolean);
    EXPECT_EQ(e->FieldByName("Aktivan").AsString(), "True");
    EXPECT_EQ(e->FieldByName("Broj").DataType(), ftInteger);
    // raw() counts ten-thousandths: 12.5 * 10000 = 125000. The lower-case "iznos" also shows that
    // the look-up by name ignores case.
    EXPECT_EQ(q->FieldByName("iznos").AsCurrency().raw(), 125000) << "numbers are fixed-point, never doubles";
    // The milliseconds that the text form leaves out are still in the value.
    EXPECT_EQ(q->FieldByName("Vrijeme").AsDateTime().time().msec(), 250);
}

// Iznos is declared as numeric without a scale, so the server keeps the fifth decimal and the
// rounding to four happens on reading. The same two field references serve the whole test, first
// over the stored rows and then over an edit of the first one.
TEST(FieldText, AmountsAndTextsReadFromTheCellsAndFromAnEdit) {
    // A report reads amounts and texts row after row straight from the cells: the rounding of a
    // fifth decimal, the sign, nulls and the row being edited read as they always did.
    testsupport::vlasnikVeze(adotest::conn())
        .Execute(
            "DROP TABLE IF EXISTS TextIznosi; CREATE TABLE TextIznosi (ID int PRIMARY KEY, Iznos numeric, "
            "Naziv varchar(20)); INSERT INTO TextIznosi VALUES (1, 1.23455, 'Čvor'), (2, -1.23455, ''), "
            "(3, NULL, NULL), (4, 99999999.99995, 'a&b')");
    auto q = adotest::query("SELECT ID, Iznos, Naziv FROM TextIznosi ORDER BY ID");
    q->Open();
    // Raw amounts are in ten-thousandths. 1.23455 is 12345.5 of them and reads 12346; the negative
    // one reads -12346, so the half goes away from zero on both sides. 99999999.99995 carries
    // through all its nines to 1000000000000. An empty and a null QString compare equal, so
    // nazivNull is what tells row 2 (empty) from row 3 (NULL).
    const struct {
        qint64 raw;
        const char* naziv;
        bool nazivNull;
    } redovi[] = {
        {12346, "Čvor", false},
        {-12346, "", false},
        {0, "", true},
        {1000000000000, "a&b", false},
    };
    // The references are taken once, before the loop. A field object belongs to the data set and
    // not to a row, so it reads whatever row is current after each Next.
    TField& iznos = q->FieldByName("Iznos");
    TField& naziv = q->FieldByName("Naziv");
    for (const auto& r : redovi) {
        SCOPED_TRACE(q->FieldByName("ID").AsInteger());
        EXPECT_EQ(iznos.AsCurrency().raw(), r.raw);
        EXPECT_EQ(naziv.AsString(), QString::fromUtf8(r.naziv));
        EXPECT_EQ(naziv.AsString().isNull(), r.nazivNull);
        q->Next();
    }
    EXPECT_TRUE(q->Eof());
    // The loop ends past the last row. Without First the edit would not start on row 1, whose
    // stored values the checks after Cancel expect.
    q->First();
    q->Edit();
    // Raw 75000 is 7.5, far from the stored 1.23455, so a read that went past the edit to the cell
    // would show at once.
    iznos.SetAsCurrency(rtl::Currency::fromRaw(75000));
    naziv.SetAsString("Novi");
    EXPECT_EQ(iznos.AsCurrency().raw(), 75000) << "the edit's value, not the cell's";
    EXPECT_EQ(naziv.AsString(), "Novi");
    // Cancel drops both pending values together, and the same references read the row's own cells
    // again.
    q->Cancel();
    EXPECT_EQ(iznos.AsCurrency().raw(), 12346);
    EXPECT_EQ(naziv.AsString(), QString::fromUtf8("Čvor"));
}

// The steps build on each other: Post leaves "Novi" as the name of row 1, and the later checks of
// that row rely on it. A new step that writes to the table has to keep this in mind.
TEST(FieldText, AmountsAndTextsInEveryStateOfTheRow) {
    // Amounts and texts read the same whichever way the row is reached: sorted by the server,
    // filtered, in a calculated and a lookup field, in an edit and a new row with a changed and an
    // unchanged field, after Post and Cancel; a numeric read as text and a text read as an amount
    // take their own forms.
    testsupport::vlasnikVeze(adotest::conn())
        .Execute(
            "DROP TABLE IF EXISTS TextStanja; CREATE TABLE TextStanja (ID int PRIMARY KEY, Iznos numeric, "
            "Naziv varchar(20), Oznaka varchar(10)); INSERT INTO TextStanja VALUES "
            "(1, 1.23455, 'Čvor', '12,5'), (2, -2.5, '', 'abc'), (3, NULL, NULL, NULL)");
    // This data set feeds the look-up field below, which is given a plain pointer to it. It is
    // declared before q, so q is destroyed first and the pointer does not outlive its target.
    auto nazivi = adotest::query("SELECT ID, Naziv FROM TextStanja");
    nazivi->Open();
    auto q = adotest::query("SELECT ID, Iznos, Naziv, Oznaka FROM TextStanja ORDER BY ID DESC");
    // The calculated and the look-up field are added before Open, and their references are used
    // through every later state of the row.
    TField& dvostruko = q->AddCalculatedField("Dvostruko", ftBCD);
    TField& izLookupa = q->AddLookupField("IzLookupa", ftString, "ID", nazivi.get(), "ID", "Naziv");
    // Dvostruko is computed from Iznos as the row shows it at that moment, so it must follow an
    // edit too. A NULL amount reads as 0 and doubles to 0.
    q->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName("Dvostruko")
            .SetAsCurrency(ds.FieldByName("Iznos").AsCurrency() * rtl::Currency::fromInt(2));
    };
    q->Open();
    TField& iznos = q->FieldByName("Iznos");
    TField& naziv = q->FieldByName("Naziv");
    TField& oznaka = q->FieldByName("Oznaka");
    // Checks the current row in one go. A null nazivTekst means the name must be NULL, and an
    // empty string means it must be empty but not NULL. The doubled amount is derived from raw:
    // -25000 expects -50000 in Dvostruko.
    const auto red = [&](int id, qint64 raw, const char* iznosTekst, const char* nazivTekst) {
        SCOPED_TRACE(id);
        EXPECT_EQ(q->FieldByName("ID").AsInteger(), id);
        EXPECT_EQ(iznos.AsCurrency().raw(), raw);
        EXPECT_EQ(iznos.AsString(), QString::fromUtf8(iznosTekst));
        EXPECT_EQ(dvostruko.AsCurrency().raw(), 2 * raw);
        if (nazivTekst)
            EXPECT_EQ(naziv.AsString(), QString::fromUtf8(nazivTekst));
        EXPECT_EQ(naziv.AsString().isNull(), nazivTekst == nullptr);
    };

    // The rows come in descending order of ID, so the walk starts at 3, the row of NULLs: amount
    // 0, amount text empty, name null.
    red(3, 0, "", nullptr);
    EXPECT_EQ(oznaka.AsCurrency().raw(), 0);
    // nazivi does hold a record with ID 3, but its name is NULL, and the look-up passes that on as
    // a null text.
    EXPECT_TRUE(izLookupa.AsString().isNull());
    q->Next();
    red(2, -25000, "-2,5", "");
    // The failed read leaves the cursor alone: the Next that follows goes on from row 2 to row 1.
    EXPECT_THROW(oznaka.AsCurrency(), EDatabaseError) << "'abc' is no amount";
    q->Next();
    // The stored 1.23455 has five decimals, but its text shows the rounded amount, "1,2346", in
    // step with raw 12346.
    red(1, 12346, "1,2346", "Čvor");
    EXPECT_EQ(oznaka.AsCurrency().raw(), 125000) << "the text '12,5' read as an amount";
    EXPECT_EQ(izLookupa.AsString(), QString::fromUtf8("Čvor"));

    // The filter hides the middle row, so one Next from row 3 must land on row 1, with the
    // calculated field in step.
    q->SetFilter("ID <> 2");
    q->SetFiltered(true);
    q->First();
    red(3, 0, "", nullptr);
    q->Next();
    red(1, 12346, "1,2346", "Čvor");
    q->SetFiltered(false);

    // An edit of the name: the amount, not changed, still reads the row's; Post keeps both.
    ASSERT_TRUE(q->Locate("ID", 1));
    // Only the name is set in this edit. The amount and its double must still come from the row,
    // before Post and after it.
    q->Edit();
    naziv.SetAsString("Novi");
    red(1, 12346, "1,2346", "Novi");
    q->Post();
    red(1, 12346, "1,2346", "Novi");
    q->Edit();
    // Now the other way round: the amount changes and the name does not. The name must read
    // "Novi", as posted a moment ago, and not the 'Čvor' first loaded. The calculated field
    // follows the pending amount to -150000.
    iznos.SetAsCurrency(rtl::Currency::fromRaw(-75000));
    red(1, -75000, "-7,5", "Novi");
    q->Cancel();
    red(1, 12346, "1,2346", "Novi");

    // A new row: the amount set, the name not; after Cancel the row it stood on, after Post the
    // new row as written.
    q->Append();
    q->FieldByName("ID").SetAsInteger(4);
    // Raw 1 is the smallest step an amount can take, 0.0001; its text needs the leading zero and
    // all four decimals.
    iznos.SetAsCurrency(rtl::Currency::fromRaw(1));
    red(4, 1, "0,0001", nullptr);
    // Cancel discards the new row and puts the cursor back on row 1, where Append was called.
    // Nothing was written, so ID 4 can be used again below without breaking the primary key.
    q->Cancel();
    red(1, 12346, "1,2346", "Novi");
    q->Append();
    q->FieldByName("ID").SetAsInteger(4);
    iznos.SetAsCurrency(rtl::Currency::fromRaw(1));
    q->Post();
    red(4, 1, "0,0001", nullptr);
    // Asks the server instead of the data set. The name that was never set must have been stored
    // as NULL and not as an empty text, which the data set's own reading could not prove.
    EXPECT_EQ(adotest::conn()
                  .ExecuteScalar("SELECT Iznos::text || '/' || (Naziv IS NULL) FROM TextStanja WHERE ID = 4")
                  .toString(),
              "0.0001/true");
}

// The result has two rows with different days in every column, and one field object reads both, so
// a value kept from the first row would be caught in the second.
TEST(FieldText, AsDateOfDatesTimestampsAndTexts) {
    // The date of a timestamp is its calendar day whatever the time, a local time that does not
    // exist (the spring change in Zagreb) included; a text takes the general date reader.
    auto q = adotest::query(
        "SELECT DATE '2024-02-29' AS Dan, TIMESTAMP '2024-02-29 23:59:59.999' AS Kasno, "
        "TIMESTAMP '2024-03-31 02:30:00' AS Prelaz, NULL::timestamp AS Prazno, NULL::date AS PrazanDan, "
        "'05.06.2024' AS Tekst UNION ALL SELECT DATE '2025-01-01', TIMESTAMP '2025-12-31 00:00:00', "
        "TIMESTAMP '1899-12-30 10:00:00', TIMESTAMP '2025-07-01 12:00:00', DATE '2025-07-02', '01.01.2000'");
    q->Open();
    // prvi and drugi are the days expected in the first and second row; QDate() stands for NULL.
    // Prazno and PrazanDan go from NULL to a day, so emptiness must not stick either. The text
    // '05.06.2024' is read day first, as 5 June. 1899-12-30 is an ordinary day here, not a blank.
    const struct {
        const char* field;
        QDate prvi, drugi;
    } cases[] = {
        {"Dan", QDate(2024, 2, 29), QDate(2025, 1, 1)},
        {"Kasno", QDate(2024, 2, 29), QDate(2025, 12, 31)},
        {"Prelaz", QDate(2024, 3, 31), QDate(1899, 12, 30)},
        {"Prazno", QDate(), QDate(2025, 7, 1)},
        {"PrazanDan", QDate(), QDate(2025, 7, 2)},
        {"Tekst", QDate(2024, 6, 5), QDate(2000, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const TField& f = q->FieldByName(c.field);
        // Each case starts again from the first row, because the case before it left the cursor on
        // the second.
        q->First();
        EXPECT_EQ(f.AsDate(), c.prvi);
        q->Next();
        EXPECT_EQ(f.AsDate(), c.drugi) << "the current row's value, not the first row's";
    }
}

// Covers the three layers of a displayed text: the format of the field, the words for yes/no
// values without a format, and the OnGetText handler. AsString stays outside all three.
TEST(FieldText, DisplayFormatsAndOnGetText) {
    auto q =
        adotest::query("SELECT 1234567.891::numeric(19,4) AS Iznos, -5.5::float8 AS Kolicina, "
                       "TIMESTAMP '2024-03-07 08:09:00' AS Datum, 0::numeric(19,4) AS Nula, 1::kwbit AS Da, "
                       "true AS Jest, false AS Ne");
    q->Open();
    // In a format the comma asks for grouping and the point marks the decimals, while the output
    // uses a point for thousands and a comma for decimals: "#,##0.00" turns 1234567.891 into
    // "1.234.567,89". Sections are split by semicolons: the second is for negative numbers, so
    // -5.5 becomes "(5,50)" without a minus, and the third is for zero, where '' gives an empty
    // text.
    const struct {
        const char* field;
        const char* format;
        const char* display;
    } cases[] = {
        {"Iznos", "#,##0.00", "1.234.567,89"},
        {"Iznos", "0.0000", "1234567,8910"},
        {"Iznos", "#,##0.## kn", "1.234.567,89 kn"},
        {"Kolicina", "#,##0.00", "-5,50"},
        {"Kolicina", "#,##0.00;(#,##0.00)", "(5,50)"},
        {"Nula", "#,##0.00;-#,##0.00;''", ""},
        {"Nula", "#,##0.00", "0,00"},
        {"Datum", "dd.mm.yyyy", "07.03.2024"},
        {"Datum", "dd.mm.yyyy hh:nn", "07.03.2024 08:09"},
        {"Datum", "d.m.yy", "7.3.24"},
        {"Da", "Da;Ne", "Da"},
        // Without a format a yes/no value still reads as the user's word, never True/False.
        {"Jest", "", "Da"},
        {"Ne", "", "Ne"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.format);
        TField& f = q->FieldByName(c.field);
        // Several cases share a field, so each format replaces the one before it; the empty format
        // of Jest and Ne leaves the yes/no words to the field itself.
        f.SetDisplayFormat(c.format);
        EXPECT_EQ(f.DisplayText(), c.display);
    }
    TField& iznos = q->FieldByName("Iznos");
    // The handler calls AsString on the very field it serves. That works because AsString does not
    // go through OnGetText: it still gives the text without brackets. Iznos also keeps its last
    // format, " kn" included, and AsString pays no heed to it, showing all three decimals.
    iznos.OnGetText = [](TField& f, QString& text, bool display) {
        if (display)
            text = "[" + f.AsString() + "]";
    };
    EXPECT_EQ(iznos.DisplayText(), "[1234567,891]");
    EXPECT_EQ(iznos.AsString(), "1234567,891");
    EXPECT_EQ(q->FieldByName("Jest").AsString(), "True") << "the code's own comparisons keep their text";
}

// All writes go into one appended row, in the order of the table. A later accepted write replaces
// the earlier one and a refused write leaves the field as it was, so the checks after Post depend
// on the last accepted input per field.
TEST(FieldText, WritesConvertTextAndRefuseWhatDoesNotFit) {
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP TABLE IF EXISTS TextPolja; CREATE TABLE TextPolja (ID uuid PRIMARY KEY "
                 "DEFAULT gen_random_uuid(), Iznos numeric(19,4), Datum timestamp, Broj integer, "
                 "Aktivan kwbit, PartnerID uuid, Oznaka varchar(3))");
    auto q = adotest::query("SELECT * FROM TextPolja");
    q->Open();
    q->Append();
    // Input is read the local way: "1.234,56" has a point for thousands, and "0,00005" is half of
    // the smallest step and rounds up to "0,0001". An empty text clears the field, and so does the
    // date 30.12.1899. The 31st of February, a fraction for an integer and a fourth letter for
    // varchar(3) are refused.
    const struct {
        const char* field;
        const char* input;
        const char* stored; // null: the write is refused
    } cases[] = {
        {"Iznos", "1.234,56", "1234,56"},
        {"Iznos", "0,00005", "0,0001"},
        {"Iznos", "", ""},
        {"Iznos", "abc", nullptr},
        {"Datum", "31.1.2024", "31.01.2024"},
        {"Datum", "30.12.1899", ""},
        {"Datum", "31.02.2024", nullptr},
        {"Broj", "12", "12"},
        {"Broj", "1,5", nullptr},
        {"Aktivan", "True", "True"},
        {"Aktivan", "0", "False"},
        {"PartnerID", "a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11", "{A0EEBC99-9C0B-4EF8-BB6D-6BB9BD380A11}"},
        {"PartnerID", "nije guid", nullptr},
        {"Oznaka", "abc", "abc"},
        {"Oznaka", "abcd", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.input);
        TField& f = q->FieldByName(c.field);
        if (c.stored) {
            f.SetAsString(c.input);
            EXPECT_EQ(f.AsString(), c.stored);
        } else {
            // The refusal comes at the assignment, before anything is sent to the server, so Post
            // below meets only values that fit.
            EXPECT_THROW(f.SetAsString(c.input), EDatabaseError);
        }
    }
    q->Post();
    // Requery reads the row back from the server; what follows checks the stored values and no
    // longer the edit. The table was created anew, so this is its only row.
    q->Requery();
    EXPECT_EQ(q->FieldByName("Oznaka").AsString(), "abc");
    EXPECT_EQ(q->FieldByName("PartnerID").AsString(), "{A0EEBC99-9C0B-4EF8-BB6D-6BB9BD380A11}");
    // The last accepted date was 30.12.1899, which blanks the field; the refused 31.02.2024 after
    // it changed nothing. The column therefore holds NULL.
    EXPECT_TRUE(q->FieldByName("Datum").IsNull());
    EXPECT_TRUE(q->FieldByName("Aktivan").Value() == QVariant(false));
}

// Works on parseParameters directly, with no query or server involved.
TEST(Parameters, ScannerSkipsLiteralsCommentsAndCasts) {
    // Names come out once per occurrence, in the order and case of the text: ":A OR :A" gives A
    // twice. A doubled quote keeps its literal open, so ":x" in 'it''s :x' is no parameter. A "--"
    // comment ends with its line, so :W on the next line counts. A colon right after a letter, as
    // in a:b, starts nothing.
    const struct {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"SELECT * FROM T WHERE A = :A AND B = :b", {"A", "b"}},
        {"SELECT ':Nije' AS T, \":Ni ovo\" FROM X WHERE Y = :Da", {"Da"}},
        {"SELECT 'it''s :x' WHERE a = :a", {"a"}},
        {"SELECT x::text, y FROM t WHERE z = :Z -- :komentar\n AND w = :W", {"Z", "W"}},
        {"SELECT /* :ne */ 1 WHERE a = :A OR :A IS NULL", {"A", "A"}},
        {"SELECT [kolona:x] FROM T", {}},
        {"SELECT '10:30' AS Vrijeme, a:b", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(parseParameters(c.sql).names, c.names);
    }
}

// Checks the text that sqlLiteral makes of a value and a declared type, then the errors for values
// that do not fit, and last the same path through a real query.
TEST(Parameters, ValuesGoInAsLiteralsNeverAsSqlText) {
    // The declared type adds the cast: NULL becomes NULL::uuid for ftGuid. With ftUnknown the
    // value's own kind decides, and a date still gets its cast. Negative numbers stand in
    // parentheses, because a minus written right before a bare -5 would make "--", the start of an
    // SQL comment. Amounts are written with a point and four decimals, also when the text had a
    // comma: "12,5" gives 12.5000.
    const struct {
        QVariant value;
        TFieldType type;
        const char* literal;
    } cases[] = {
        {"O'Brien'; DROP TABLE x; --", ftUnknown, "'O''Brien''; DROP TABLE x; --'"},
        {QVariant(), ftUnknown, "NULL"},
        {QVariant(), ftGuid, "NULL::uuid"},
        {QVariant(), ftString, "NULL::text"},
        {"{A0EEBC99-9C0B-4EF8-BB6D-6BB9BD380A11}", ftGuid, "'{A0EEBC99-9C0B-4EF8-BB6D-6BB9BD380A11}'::uuid"},
        {-5, ftUnknown, "(-5)"},
        {42, ftInteger, "42::integer"},
        {QVariant::fromValue(rtl::Currency::parse("-1.5").value()), ftUnknown, "(-1.5000)"},
        {QVariant::fromValue(rtl::Currency::parse("2").value()), ftBCD, "2.0000::numeric"},
        {QDate(2024, 1, 31), ftUnknown, "'2024-01-31'::date"},
        {QDateTime(QDate(2024, 1, 31), QTime(8, 0)), ftDateTime, "'2024-01-31 08:00:00.000'::timestamp"},
        {true, ftBoolean, "1::smallint"},
        {"12,5", ftBCD, "12.5000::numeric"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(sqlLiteral(c.value, c.type), c.literal);
    }
    EXPECT_THROW(sqlLiteral("x", ftInteger), EDatabaseError);
    EXPECT_THROW(sqlLiteral("nije guid", ftGuid), EDatabaseError);
    // A value of the wrong kind is told to the user in Croatian; the earlier platform's line stays
    // with the error for the log.
    const struct {
        const char* value;
        TFieldType type;
        const char* poruka;
        const char* engleski;
    } odbijeni[] = {
        {"x", ftInteger, "Vrijednost 'x' nije cijeli broj.", "'x' is not a valid integer value"},
        {"abc", ftFloat, "Vrijednost 'abc' nije broj.", "'abc' is not a valid floating point value"},
        {"nije guid", ftGuid, "Vrijednost 'nije guid' nije ispravan ključ zapisa (GUID).",
         "'nije guid' is not a valid GUID value"},
    };
    for (const auto& o : odbijeni) {
        SCOPED_TRACE(o.value);
        // The exception is caught by hand because three of its texts are compared. ADD_FAILURE is
        // reached only when sqlLiteral returns without throwing.
        try {
            sqlLiteral(QString::fromUtf8(o.value), o.type);
            ADD_FAILURE() << "accepted";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(o.poruka));
            EXPECT_EQ(e.serverText(), QString::fromUtf8(o.engleski));
            // what() must not carry the English line either; that line is available only through
            // serverText().
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains("is not a valid")) << e.what();
        }
    }

    // A hostile value stays a value.
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP TABLE IF EXISTS ParamZrtva; CREATE TABLE ParamZrtva (Naziv citext)");
    auto q = adotest::query("SELECT count(*) AS N FROM ParamZrtva WHERE Naziv = :Naziv");
    // The quote and the semicolon would end the literal and start a DROP if the value went in
    // unquoted. As a literal it is just a name that no row has, so the count is 0.
    q->Parameters.ParamByName("Naziv").SetValue("x'; DROP TABLE ParamZrtva; --");
    q->Open();
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 0);
    // This count can only succeed while the table still exists, which is the actual proof that the
    // DROP was not run.
    EXPECT_EQ(adotest::conn().ExecuteScalar("SELECT count(*) FROM ParamZrtva").toInt(), 0);
}

// A text read as one statement goes as one: when the server finds a second one in it (a value
// pasted in with a quoting mistake), the text fails and is not run again as a batch.
TEST(Parameters, AFailedStatementIsNeverRerunAsABatch) {
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP TABLE IF EXISTS BatchZrtva; CREATE TABLE BatchZrtva (Naziv text)");
    // Both texts begin with a SELECT and hide an INSERT behind it. The second ends in another
    // SELECT, so even a text whose last statement returns rows must be refused.
    const char* tekstovi[] = {
        "SELECT 1 AS N; INSERT INTO BatchZrtva VALUES ('open')",
        "SELECT 1 AS N; INSERT INTO BatchZrtva VALUES ('open'); SELECT 2 AS N",
    };
    for (const char* t : tekstovi) {
        SCOPED_TRACE(t);
        auto q = adotest::query("");
        // The query is made with an empty text so that the switch is set before the real text
        // arrives.
        q->SetParamCheck(false);
        q->SQL.SetText(t);
        EXPECT_THROW(q->Open(), EDatabaseError);
    }
    // Open throwing is not enough: the empty table shows that the INSERT did not run before or
    // after the error.
    EXPECT_EQ(adotest::conn().ExecuteScalar("SELECT count(*) FROM BatchZrtva").toInt(), 0);
    // A text written as several statements still goes as a batch.
    auto q = adotest::query("INSERT INTO BatchZrtva VALUES ('batch'); SELECT count(*) AS N FROM BatchZrtva");
    // The data set opens on the rows of the SELECT that follows the INSERT. N is 1 because the
    // refused texts above left nothing in the table.
    q->Open();
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 1);
}

TEST(Parameters, SwitchedOffTheColonStaysInTheText) {
    auto q = adotest::query("");
    // Parameter checking has to be off before the text is set, so that no parameter is made from
    // it.
    q->SetParamCheck(false);
    q->SQL.SetText("SELECT ':a' || :b::text AS T");
    EXPECT_EQ(q->Parameters.Count(), 0);
    EXPECT_THROW(q->Open(), EDatabaseError) << "\":b\" reaches the server as written";
    // Switching the check on scans the text already there, with no new SetText. Only :b is found:
    // ':a' is inside a literal, and the "::text" after it is a cast.
    q->SetParamCheck(true);
    EXPECT_EQ(q->Parameters.Count(), 1);
    q->Parameters.ParamByName("b").SetValue("x");
    q->Open();
    // The literal ':a' keeps its colon and the bound "x" is appended to it, which gives ":ax".
    EXPECT_EQ(q->FieldByName("T").AsString(), ":ax");
}

} // namespace

namespace {

TEST(FieldText, RepeatedNamesAndBatchesOfStatements) {
    // The batch drops, creates, fills and reads a temporary table, which lives as long as the
    // session; the leading DROP lets the text run again on the same connection. Of the IDs 1 and
    // 2, the join on b.ID = a.ID + 1 pairs only 1 with 2, so there is one row.
    auto q = adotest::query("DROP TABLE IF EXISTS xTempBatch; CREATE TEMP TABLE xTempBatch (ID integer);"
                            "INSERT INTO xTempBatch VALUES (1), (2);"
                            "SELECT a.ID, b.ID FROM xTempBatch a JOIN xTempBatch b ON b.ID = a.ID + 1");
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->GetFieldNames(), QStringList({"ID", "ID_1"}));
    // a.ID is 1 and b.ID is 2, so the value 2 proves that the numbered name reads the second
    // column and not the first one again.
    EXPECT_EQ(q->FieldByName("ID_1").AsInteger(), 2);
}

} // namespace

namespace {

// Follows one field object through a reopen and a change of the query text. Settings belong to the
// field and a field stays as long as its column does, so code may keep a pointer only for columns
// that remain in the result.
TEST(FieldText, FieldSettingsSurviveReopenAndChangesOfTheSql) {
    auto q = adotest::query("SELECT 1 AS Broj, 'a' AS Naziv, 2 AS Visak");
    q->Open();
    TField* naziv = &q->FieldByName("Naziv");
    naziv->SetDisplayLabel("Naziv artikla");
    naziv->SetVisible(false);
    int changes = 0;
    naziv->OnChange = [&](TField&) { ++changes; };
    // Moves Naziv from the second place to the first; the other fields keep their order behind it.
    naziv->SetIndex(0);
    EXPECT_EQ(q->GetFieldNames(), QStringList({"Naziv", "Broj", "Visak"}));
    q->Close();
    q->Open();
    EXPECT_EQ(&q->FieldByName("Naziv"), naziv) << "the same field object after a reopen";
    EXPECT_EQ(q->GetFieldNames(), QStringList({"Naziv", "Broj", "Visak"})) << "and the order the program set";
    // The text is replaced with no explicit Close before the next Open. Reading "b" at the end
    // shows that the new statement really ran.
    q->SQL.SetText("SELECT 'b' AS Naziv, 3 AS Broj");
    q->Open();
    EXPECT_EQ(&q->FieldByName("Naziv"), naziv);
    EXPECT_EQ(naziv->DisplayLabel(), "Naziv artikla");
    EXPECT_FALSE(naziv->Visible());
    EXPECT_EQ(q->FindField("Visak"), nullptr) << "a column that is gone takes its field along";
    // Broj was never given a label, so its label is the field name.
    EXPECT_EQ(q->FieldByName("Broj").DisplayLabel(), "Broj");
    EXPECT_EQ(naziv->AsString(), "b");
    ASSERT_TRUE(naziv->OnChange);
    // The handler is called directly to show that it is still attached. A count of exactly 1 also
    // shows that neither reopening nor the new text fired OnChange.
    naziv->OnChange(*naziv);
    EXPECT_EQ(changes, 1);
}

} // namespace

namespace {

// Fields are found by name in any case and spelling of the letters, also after the fields
// changed: a field added, a reopen over other columns, a field moved; a name repeated in any
// case numbers the later column.
TEST(FieldText, FieldsFoundByNameAfterTheFieldsChange) {
    // The quoted column name holds Č and Š, so the look-ups below must ignore case beyond ASCII as
    // well.
    auto q = adotest::query("SELECT 1 AS Broj, 'a' AS \"ČvorŠifra\"");
    q->Open();
    TField* broj = &q->FieldByName("Broj");
    for (const char* ime : {"Broj", "broj", "BROJ", "bRoJ"})
        EXPECT_EQ(q->FindField(QString::fromLatin1(ime)), broj) << ime;
    EXPECT_EQ(q->FieldByName(QStringLiteral("čvoršifra")).AsString(), "a");
    EXPECT_EQ(q->FieldByName(QStringLiteral("ČVORŠIFRA")).AsString(), "a");
    // This miss is part of the test: a column named Naziv appears after the reopen below and must
    // then be found, so a failed look-up must not be remembered.
    EXPECT_EQ(q->FindField("Naziv"), nullptr);
    q->Close();
    TField& ukupno = q->AddCalculatedField("Ukupno", ftInteger);
    EXPECT_EQ(q->FindField("UKUPNO"), &ukupno) << "a field added after a look-up";
    // The names broj and BROJ are equal without regard to case, so the later one becomes BROJ_1.
    // The first takes over the existing Broj field although its spelling changed.
    q->SQL.SetText("SELECT 'b' AS Naziv, 3 AS broj, 4 AS BROJ");
    q->Open();
    EXPECT_EQ(q->FindField("Broj"), broj) << "the field of a name that stays";
    EXPECT_EQ(q->FieldByName("naziv").AsString(), "b") << "a column new on reopen";
    EXPECT_EQ(q->FieldByName("Broj").AsInteger(), 3) << "the first of a repeated name";
    EXPECT_EQ(q->FieldByName("BROJ_1").AsInteger(), 4);
    EXPECT_EQ(q->FindField("ČvorŠifra"), nullptr) << "a column that is gone";
    // Moving a field shifts the positions of others, so a look-up that remembered positions would
    // now hit the wrong field. The calculated Ukupno, which no query text names, must also still
    // be found.
    q->FieldByName("Naziv").SetIndex(2);
    EXPECT_EQ(q->FieldByName("NAZIV").AsString(), "b") << "a field moved";
    EXPECT_EQ(q->FindField("Ukupno"), &ukupno);
}

} // namespace
