// Client-side filters, Locate, FindFirst/FindNext and lookup fields.

#include "AdoTestSupport.h"
#include "platform/ado/detail/Filter.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/TestDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>

using namespace ado;

namespace {

// The keys are written in braces and capitals, the form in which a uuid field gives its text, so
// one constant serves both to fill the tables and to compare with AsString.
const char* kP1 = "{11111111-2222-3333-4444-AAAAAAAAAAAA}";
const char* kP2 = "{11111111-2222-3333-4444-BBBBBBBBBBBB}";

// The tables are created once for the whole suite, while the query is opened anew for each test.
// The tests must therefore leave the stored rows as they found them; filters, handlers and the
// cursor go away with the query.
class FilterLocate : public ::testing::Test {
protected:
    // RedniBroj numbers the rows 1 to 4, and the tests name rows by it. Row 3 has NULL in its
    // amount, quantity, date and partner, so it shows how conditions and look-ups treat missing
    // values; its name is in lower case, unlike the others.
    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(adotest::conn())
            .Execute(
                QString(
                    "DROP TABLE IF EXISTS FiltPartneri; DROP TABLE IF EXISTS FiltStavke;"
                    "CREATE TABLE FiltPartneri (ID uuid PRIMARY KEY, Naziv citext);"
                    "INSERT INTO FiltPartneri VALUES ('%1', 'Prvi partner'), ('%2', 'Drugi partner');"
                    "CREATE TABLE FiltStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Naziv citext, "
                    "Iznos numeric(19,4), Kolicina float, Datum timestamp, Aktivan kwbit, PartnerID uuid, "
                    "eVisitorID citext, RedniBroj integer);"
                    "INSERT INTO FiltStavke (Naziv, Iznos, Kolicina, Datum, Aktivan, PartnerID, eVisitorID, "
                    "RedniBroj) "
                    "VALUES ('Abeceda', 10.5, 1.5, '2024-01-15', 1, '%1', NULL, 1),"
                    "       ('Brod', 100, 2, '2024-02-01 10:30', 0, '%2', 'E1', 2),"
                    "       ('cabina', NULL, NULL, NULL, 1, NULL, NULL, 3),"
                    "       ('Dabar', 20, 0.25, '2023-12-31', 0, '%1', 'E2', 4)")
                    .arg(kP1, kP2));
    }
    void SetUp() override {
        q = adotest::query("SELECT * FROM FiltStavke ORDER BY RedniBroj");
        q->Open();
    }
    // Collects RedniBroj of the rows the data set lets through, in order. It moves the cursor and
    // leaves it past the last row, so a test that cares about the position must set it again
    // afterwards.
    QList<int> visible() {
        QList<int> out;
        for (q->First(); !q->Eof(); q->Next())
            out << q->FieldByName("RedniBroj").AsInteger();
        return out;
    }
    std::unique_ptr<TADOQuery> q;
};

TEST_F(FilterLocate, FilterGrammar) {
    // Text compares without regard to case. "= NULL" and "<> NULL" act as IS NULL and IS NOT NULL.
    // Otherwise a missing value satisfies no comparison: row 3 stays out of "Kolicina < 1", so
    // NULL is not taken for 0. Dates may stand bare or in quotes, also with a closing point, and a
    // GUID matches with or without braces.
    const struct {
        const char* filter;
        QList<int> rows;
    } cases[] = {
        {"Naziv = 'brod'", {2}},
        {"Naziv LIKE 'ab%'", {1}},
        {"Naziv LIKE '%ab%'", {1, 3, 4}},
        {"Naziv LIKE '%a'", {1, 3}},
        {"Naziv NOT LIKE '%ab%'", {2}},
        {"Naziv LIKE 'c_bina'", {3}},
        {"eVisitorID = NULL", {1, 3}},
        {"eVisitorID <> NULL", {2, 4}},
        {"Iznos IS NULL", {3}},
        {"Iznos IS NOT NULL AND Iznos < 50", {1, 4}},
        {"Iznos >= 20", {2, 4}},
        {"Iznos = 10.5", {1}},
        {"Kolicina < 1", {4}},
        {"Datum >= 01.01.2024", {1, 2}},
        {"Datum >= 01.01.2024 AND Datum <= 31.01.2024", {1}},
        {"Datum < '1.1.2024.'", {4}},
        {"Datum = '15.01.2024'", {1}},
        {"Aktivan = 1", {1, 3}},
        {"Aktivan = True", {1, 3}},
        {"PartnerID = '{11111111-2222-3333-4444-AAAAAAAAAAAA}'", {1, 4}},
        {"PartnerID = '11111111-2222-3333-4444-aaaaaaaaaaaa'", {1, 4}},
        {"(Naziv LIKE 'a%' OR Naziv LIKE 'b%') AND Iznos > 50", {2}},
        {"Naziv = 'Brod' OR Iznos = 20 AND Aktivan = 0", {2, 4}},
        {"NOT (Aktivan = 1)", {2, 4}},
        {"RedniBroj <> 2", {1, 3, 4}},
        {"[RedniBroj] <= 2", {1, 2}},
        {"Naziv = 'nema'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        q->SetFilter(c.filter);
        q->SetFiltered(true);
        EXPECT_EQ(visible(), c.rows);
        // The count and the empty flag must agree with the filtered rows and not with the four
        // that were loaded.
        EXPECT_EQ(q->RecordCount(), c.rows.size());
        EXPECT_EQ(q->IsEmpty(), c.rows.isEmpty());
        // Filtering goes off before the next text is set, so every text is tried by switching on,
        // as the first one was.
        q->SetFiltered(false);
    }
    EXPECT_EQ(visible(), QList<int>({1, 2, 3, 4}));
}

TEST_F(FilterLocate, InvalidFilterIsReportedAndLeavesFilteringOff) {
    for (const char* bad :
         {"Naziv = ", "Nepostoji = 1", "Datum = 'abc'", "Naziv = 'a' AND", "(Iznos > 1", "Iznos > NULL"}) {
        SCOPED_TRACE(bad);
        // While filtering is off a bad text is accepted as it is; it is read, and refused, only
        // when filtering is switched on.
        q->SetFilter(bad);
        EXPECT_THROW(q->SetFiltered(true), EDatabaseError);
        // The user reads the condition in Croatian; the reason in the earlier platform's words is for the
        // log.
        try {
            // EXPECT_THROW has already shown that the call throws. It is made a second time only
            // to read the two texts of the error.
            q->SetFiltered(true);
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8("Uvjet izdvajanja podataka nije ispravan: ") + bad);
            EXPECT_TRUE(e.serverText().startsWith("Filter cannot be applied: "))
                << e.serverText().toStdString();
        }
        EXPECT_FALSE(q->Filtered());
        EXPECT_EQ(q->RecordCount(), 4);
    }
    // Changing the text of an active filter to a bad one switches filtering off as well.
    q->SetFilter("Aktivan = 1");
    q->SetFiltered(true);
    // Here the filter is active, so SetFilter itself reads the new text and throws. The old
    // condition does not stay in force: all four rows are back.
    EXPECT_THROW(q->SetFilter("Aktivan = "), EDatabaseError);
    EXPECT_FALSE(q->Filtered());
    EXPECT_EQ(q->RecordCount(), 4);
}

TEST_F(FilterLocate, OnFilterRecordJoinsTheFilterText) {
    q->SetFilter("Aktivan = 1");
    // A row must pass both: the text keeps 1 and 3, the handler keeps 2, 3 and 4, so only 3
    // remains.
    q->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        accept = ds.FieldByName("RedniBroj").AsInteger() > 1;
    };
    q->SetFiltered(true);
    EXPECT_EQ(visible(), QList<int>({3}));
    // Saved and restored as the find dialog does.
    const QString savedText = q->Filter();
    auto savedHandler = q->OnFilterRecord;
    q->SetFiltered(false);
    q->OnFilterRecord = nullptr;
    q->SetFilter("");
    EXPECT_EQ(q->RecordCount(), 4);
    // Text and handler are both put back before filtering is switched on, so the first pass over
    // the rows already sees the two together.
    q->SetFilter(savedText);
    q->OnFilterRecord = savedHandler;
    q->SetFiltered(true);
    EXPECT_EQ(visible(), QList<int>({3}));
}

TEST_F(FilterLocate, LocateVariants) {
    // Without options a text must match exactly, so "brod" finds nothing, although a filter on the
    // same citext column ignores case. Several fields are joined by semicolons, with the values as
    // a list in the same order. A null value finds the row whose field is NULL. Where several rows
    // match, the first wins: false gives row 2 and not 4.
    const struct {
        const char* name;
        const char* fields;
        QVariant values;
        TLocateOptions options;
        int row; // 0: not found
    } cases[] = {
        {"integer", "RedniBroj", 3, 0, 3},
        {"exact text is case-sensitive", "Naziv", "brod", 0, 0},
        {"case-insensitive", "Naziv", "brod", loCaseInsensitive, 2},
        {"prefix", "Naziv", "Ab", loPartialKey, 1},
        {"prefix with other case", "Naziv", "ab", loPartialKey, 0},
        {"case-insensitive prefix", "Naziv", "DA", loCaseInsensitive | loPartialKey, 4},
        {"GUID in any spelling", "PartnerID", "11111111-2222-3333-4444-bbbbbbbbbbbb", 0, 2},
        {"two fields", "Naziv;RedniBroj", QVariantList{"Dabar", 4}, 0, 4},
        {"money from text", "Iznos", "20", 0, 4},
        {"money with a decimal comma", "Iznos", "10,5", 0, 1},
        {"null", "Iznos", QVariant(), 0, 3},
        {"date", "Datum", QDate(2023, 12, 31), 0, 4},
        {"Boolean", "Aktivan", false, 0, 2},
        {"nothing", "RedniBroj", 42, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts on row 2. The prefix "Ab" must then be found in row 1, so the search
        // covers the rows before the cursor too.
        q->SetRecNo(2);
        const bool found = q->Locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.row != 0);
        EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), c.row ? c.row : 2) << "no match leaves the cursor";
    }
    // The first case found row 3 by the same call; only the filter makes the difference.
    q->SetFilter("Aktivan = 0");
    q->SetFiltered(true);
    EXPECT_FALSE(q->Locate("RedniBroj", 3)) << "hidden rows are not found";
}

TEST_F(FilterLocate, FindFirstAndFindNextUseTheFilterTextWithoutFiltering) {
    // The text is set but never switched on. It matches rows 1, 3 and 4, and the Find methods step
    // over row 2 while the data set still counts all four.
    q->SetFilter("Naziv LIKE '%ab%'");
    ASSERT_TRUE(q->FindFirst());
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 1);
    ASSERT_TRUE(q->FindNext());
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 3);
    ASSERT_TRUE(q->FindNext());
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 4);
    EXPECT_FALSE(q->FindNext());
    // A search that finds nothing leaves the cursor where it was, so FindPrior can start from row
    // 4.
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 4);
    ASSERT_TRUE(q->FindPrior());
    EXPECT_EQ(q->FieldByName("RedniBroj").AsInteger(), 3);
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_FALSE(q->Filtered());
}

// Reads a looked-up name for the current row and for rows at a distance, then goes the other way,
// from a chosen name to the key.
TEST_F(FilterLocate, LookupFieldsShowTheLookedUpValue) {
    auto partners = adotest::query("SELECT ID, Naziv FROM FiltPartneri");
    partners->Open();
    auto items = adotest::query("SELECT ID, PartnerID, RedniBroj FROM FiltStavke ORDER BY RedniBroj");
    // PartnerID of the item is matched with ID of partners, and Naziv is shown. partners is
    // declared before items and so outlives the data set that points to it.
    TField& name =
        items->AddLookupField("PartnerNaziv", ftString, "PartnerID", partners.get(), "ID", "Naziv");
    items->Open();
    EXPECT_EQ(name.AsString(), "Prvi partner");
    // Rows are counted from zero here: 1 is 'Brod' with the second partner, and 2 is 'cabina',
    // which has no partner and so a null value. The cursor stays on the first row.
    EXPECT_EQ(items->DisplayTextAt(1, name.Index()), "Drugi partner");
    EXPECT_TRUE(items->ValueAt(2, name.Index()).isNull());
    EXPECT_EQ(partners->Lookup("ID", kP2, "Naziv").toString(), "Drugi partner");
    // Choosing by the looked-up name sets the key.
    items->Edit();
    // Row 1 belongs to the first partner. Writing a name into the look-up field finds the record
    // with that name and puts its key into PartnerID.
    name.SetAsString("Drugi partner");
    EXPECT_EQ(items->FieldByName("PartnerID").AsString(), kP2);
    // The edit must not be posted: the tables are shared by the whole suite, and other tests
    // expect row 1 with the first partner.
    items->Cancel();
}

} // namespace

// Hostile filter texts: search values with quotes and backslashes, patterns that would
// make a backtracking LIKE run for hours, nesting that would exhaust the stack.
namespace hostile {

// The RB numbers of the rows the filter keeps, in order.
QList<int> brojeviRedova(TADOQuery& q, const QString& filter) {
    // Filtering stays on when this returns. From the second call on, SetFilter therefore works on
    // an active filter and applies the new text at once.
    q.SetFilter(filter);
    q.SetFiltered(true);
    QList<int> out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldByName("RB").AsInteger();
    return out;
}

// The LIKE of the filters as a regular expression: the oracle the matcher is held to.
bool likeByRegex(const QString& value, const QString& pattern) {
    // Translates character by character: "a%b" becomes "a.*b", and whatever is no wildcard is
    // escaped. The star and the question mark count as wildcards beside % and _.
    QString re;
    for (QChar c : pattern)
        re += c == '%' || c == '*'   ? QString(".*")
              : c == '_' || c == '?' ? QString(".")
                                     : QRegularExpression::escape(c);
    // The pattern is anchored because LIKE must cover the whole value, while a plain match would
    // be content with a part. The dot has to match line breaks too, as % does.
    return QRegularExpression(QRegularExpression::anchoredPattern(re),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption)
        .match(value)
        .hasMatch();
}

TEST(FilterHostile, LikeAgreesWithARegularExpressionOnRandomPatterns) {
    // The fixed seed makes the generator give the same numbers on every run, so a failing pair can
    // be reproduced.
    std::mt19937 rng(28u);
    // Four of the seven characters are wildcards, so runs of them and patterns made of nothing
    // else come up often. Values have only letters, and both lengths start at 0, which brings in
    // the empty value and the empty pattern.
    const QString alphabet = "aAb%_*?";
    std::uniform_int_distribution<int> len(0, 9), pick(0, 3);
    std::uniform_int_distribution<int> pickPattern(0, static_cast<int>(alphabet.size()) - 1);
    for (int n = 0; n < 20000; ++n) {
        QString v, p;
        for (int i = len(rng); i > 0; --i)
            v += QString("aAbB")[pick(rng)];
        for (int i = len(rng); i > 0; --i)
            p += alphabet[pickPattern(rng)];
        // ASSERT ends the test at the first disagreement and prints that pair.
        ASSERT_EQ(detail::likeMatch(v, p), likeByRegex(v, p))
            << v.toStdString() << " LIKE " << p.toStdString();
    }
}

// Letters beyond ASCII compare without regard to case as well: Croatian letters, a letter
// whose folded form is another letter (DŽ, the Kelvin sign), a letter outside the basic plane
// (Deseret, two UTF-16 units), and ß, which folds to itself and never to "ss". The expected
// answers are worked by hand from the Unicode case-folding table; the pattern is a literal and,
// in the same rows, a field.
TEST(FilterHostile, LikeFoldsLettersBeyondAscii) {
    // Folding changes case only: "šecer" does not match "Šećer", because c and ć are different
    // letters. U+10400 and U+10401 share their first UTF-16 unit and differ in the second, so a
    // comparison of the first unit alone would wrongly accept them.
    const struct {
        QString naziv, uzorak;
        bool ocekivano;
    } slucajevi[] = {
        {QString::fromUtf8("ČOKOLADA"), QString::fromUtf8("%čok%"), true},
        {QString::fromUtf8("mlijeko čokoladno"), QString::fromUtf8("%MLIJ%ČOK%"), true},
        {QString::fromUtf8("Šećer"), QString::fromUtf8("š_ćer"), true},
        {QString::fromUtf8("Šećer"), QString::fromUtf8("šecer"), false},
        {QString::fromUtf8("ĐAK"), QString::fromUtf8("đak"), true},
        {QString::fromUtf8("\u01C4EP"), QString::fromUtf8("\u01C6ep"), true},
        {QString::fromUtf8("\u01C5ep"), QString::fromUtf8("\u01C4EP"), true},
        {QString::fromUtf8("\u212A"), "k", true},
        {QString::fromUtf8("Straße"), "STRASSE", false},
        {QString::fromUtf8("STRAẞE"), QString::fromUtf8("straße"), true},
        {QString::fromUtf8("\U00010400\U00010401x"), QString::fromUtf8("\U00010428%X"), true},
        {QString::fromUtf8("\U00010400"), QString::fromUtf8("\U00010401"), false},
        {"Abc", "aBC", true},
        {"Abd", "abc", false},
    };
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP TABLE IF EXISTS FiltSlova; CREATE TABLE FiltSlova (RB integer, Naziv text, "
                 "Uzorak text)");
    QList<int> ocekivani;
    int rb = 0;
    for (const auto& s : slucajevi) {
        ++rb;
        EXPECT_EQ(detail::likeMatch(s.naziv, s.uzorak), s.ocekivano)
            << s.naziv.toStdString() << " LIKE " << s.uzorak.toStdString();
        // The number goes in first, and the two texts then go in by one call, which fills both
        // places in a single pass. The percent signs in the patterns are thus not taken for places
        // to fill.
        adotest::conn().Execute(QString("INSERT INTO FiltSlova VALUES (%1, %2, %3)")
                                    .arg(rb)
                                    .arg(rtl::QuotedStr(s.naziv), rtl::QuotedStr(s.uzorak)));
        if (s.ocekivano)
            ocekivani << rb;
    }
    auto q = adotest::query("SELECT * FROM FiltSlova ORDER BY RB");
    q->Open();
    const auto rows = [&](const QString& filter) { return brojeviRedova(*q, filter); };
    EXPECT_EQ(rows("Naziv LIKE Uzorak"), ocekivani);
    // rb still holds the number of all rows. With 14 cases, 10 of them matching, NOT must give the
    // other 4.
    EXPECT_EQ(rows("NOT (Naziv LIKE Uzorak)").size(), rb - ocekivani.size());
    rb = 0;
    for (const auto& s : slucajevi) {
        ++rb;
        // The same pairs again, now with the pattern quoted into the filter text. The condition on
        // RB narrows the result to the pair's own row, so the size is 1 or 0.
        EXPECT_EQ(rows(QString("RB = %1 AND Naziv LIKE %2").arg(rb).arg(QuotedFilterStr(s.uzorak))).size(),
                  s.ocekivano ? 1 : 0)
            << s.naziv.toStdString() << " LIKE " << s.uzorak.toStdString();
    }
}

TEST(FilterHostile, QuotingNestingAndWildcards) {
    // Rows 1 to 2000 hold 32 times the letter a. Row 0 holds C:\put\O'Brien, whose backslashes are
    // doubled once for C++ and once for the E'' literal. Row -1 holds a lone E.
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP TABLE IF EXISTS FiltZlo; CREATE TABLE FiltZlo (RB integer, Naziv citext);"
                 "INSERT INTO FiltZlo SELECT g, repeat('a', 32) FROM generate_series(1, 2000) g;"
                 "INSERT INTO FiltZlo VALUES (0, E'C:\\\\put\\\\O''Brien'), (-1, 'E')");
    auto q = adotest::query("SELECT * FROM FiltZlo ORDER BY RB");
    q->Open();
    const auto rows = [&](const QString& filter) { return brojeviRedova(*q, filter); };
    // A value with a backslash and a quote, as the find dialog quotes it.
    EXPECT_EQ(rows("Naziv = " + QuotedFilterStr("C:\\put\\O'Brien")), QList<int>{0});
    // In a filter the backslash is an ordinary character, in LIKE too. The quoting therefore
    // doubles the quote and leaves the backslash alone.
    EXPECT_EQ(rows("Naziv LIKE " + QuotedFilterStr("%\\put\\%")), QList<int>{0});
    EXPECT_EQ(QuotedFilterStr("a\\'b"), "'a\\''b'");
    // Nine run wildcards against 2000 rows of 32 characters with no match: a backtracking
    // matcher tries every split of every row; this one walks each row a few times.
    EXPECT_TRUE(rows("Naziv LIKE '%a%a%a%a%a%a%a%a%ab'").isEmpty());
    EXPECT_EQ(rows("Naziv LIKE '%a%a%a%a%a%a%a%a%a' AND RB < 3"), (QList<int>{1, 2}));
    // Nesting: deep enough for any real filter, refused in Croatian beyond the limit.
    const auto nested = [](int depth) { return QString(depth, '(') + "RB = 1" + QString(depth, ')'); };
    // A depth of exactly kFilterMaxDepth is still accepted; the limit itself is allowed.
    EXPECT_EQ(rows(nested(kFilterMaxDepth)), QList<int>{1});
    for (const QString& deep :
         {nested(100000), QString("NOT ").repeated(100000) + "RB = 1", QString(100000, '(')}) {
        // rows() left filtering on. It is switched off first so that the deep text is refused when
        // filtering is switched on. The third text never closes its parentheses, yet the error
        // must be about depth, so the limit strikes before the missing ends are noticed.
        q->SetFiltered(false);
        try {
            q->SetFilter(deep);
            q->SetFiltered(true);
            ADD_FAILURE() << "a filter nested " << deep.size() << " characters deep was accepted";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains("preduboko ugniježđen")) << e.message().toStdString();
        }
        EXPECT_FALSE(q->Filtered());
    }
    // A long flat chain is no nesting: it is read and evaluated without deep recursion.
    q = adotest::query("SELECT * FROM FiltZlo WHERE RB < 10 ORDER BY RB");
    // The lambda rows holds q by reference, so it now works on this new query. Only the rows from
    // -1 to 9 are loaded, which keeps 100000 conditions per row affordable.
    q->Open();
    QStringList terms;
    for (int i = 0; i < 100000; ++i)
        terms << "RB <> -5";
    // Every term is true for every row, so only RB < 2 decides: -1, 0 and 1 remain.
    EXPECT_EQ(rows(terms.join(" AND ") + " AND RB < 2").size(), 3);
    // With "=" in place of "<>" every term asks for RB = -5, which no row has, so the whole chain
    // is read and only row 7 passes.
    EXPECT_EQ(rows("RB = 7 OR " + terms.join(" OR ").replace("<>", "=")), QList<int>{7});
}

} // namespace hostile
