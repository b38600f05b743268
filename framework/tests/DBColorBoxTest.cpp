// Colours kept as text ("clRed" or "$00BBGGRR") and the colour picker bound to such a column:
// what it shows, when it may be used and what it writes.
#include "framework/TDBColorBox.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using framework::BojaIzTeksta;
using framework::TDBColorBox;
using framework::TekstBoje;

namespace {

TEST(BojeTeksta, NamesAndHexadecimalValuesReadBackToTheirCanonicalText) {
    // Expected colours worked out by hand from the byte order 00, blue, green, red.
    const struct {
        const char* tekst;
        QColor boja;
        const char* kanonski;
    } slucajevi[] = {
        {"clRed", QColor(255, 0, 0), "clRed"},
        {"clwhite", QColor(255, 255, 255), "clWhite"},
        {"$000000FF", QColor(255, 0, 0), "clRed"},
        {"$00C0DCC0", QColor(0xC0, 0xDC, 0xC0), "clMoneyGreen"},
        {"$00123456", QColor(0x56, 0x34, 0x12), "$00123456"},
        {" $FF ", QColor(0xFF, 0, 0), "clRed"},
    };
    for (const auto& c : slucajevi) {
        const std::optional<QColor> b = BojaIzTeksta(c.tekst);
        ASSERT_TRUE(b) << c.tekst;
        EXPECT_EQ(*b, c.boja) << c.tekst;
        EXPECT_EQ(TekstBoje(*b), c.kanonski) << c.tekst;
    }
    // Rejected are empty text, a sign without digits, names without a colour here, a top byte
    // other than 00, more than eight digits and characters that are not hexadecimal.
    for (const char* nije : {"", "$", "clBtnFace", "$FF000000", "$0012345678", "crvena", "$00GG0000"})
        EXPECT_FALSE(BojaIzTeksta(nije)) << nije;
}

class DBColorBox : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::vlasnikVeze(db()).Execute(
            "CREATE TABLE IF NOT EXISTS TestBoje (Redak integer PRIMARY KEY, Boja citext);"
            "DELETE FROM TestBoje;"
            "INSERT INTO TestBoje VALUES (1, 'clYellow'), (2, '$00123456'), (3, NULL), (4, 'clBtnFace')");
        q.SetConnection(&db());
        q.SQL.SetText("SELECT Redak, Boja FROM TestBoje ORDER BY Redak");
        q.Open();
        ds.SetDataSet(&q);
        box.SetDataSource(&ds);
        box.SetDataField("Boja");
    }
    static ado::TADOConnection& db() { return testsupport::connMain(); }
    // Reads the table past the query's own record, so a pending edit that has not been posted does
    // not count.
    static QString stored(int redak) {
        return db()
            .ExecuteScalar("SELECT Boja FROM TestBoje WHERE Redak = " + QString::number(redak))
            .toString();
    }
    void odaberi(const QString& tekst) {
        // Items are looked up by the colour text they carry as data, not by their caption.
        const int i = box.findData(tekst);
        ASSERT_GE(i, 0) << tekst.toStdString();
        box.setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends for a choice by the user, so the
        // test sends it to mimic one.
        emit box.activated(i);
    }

    ado::TADOQuery q;
    ado::TDataSource ds;
    TDBColorBox box;
};

TEST_F(DBColorBox, ShowsEachRowsColourAndWhiteForNoneAndIsOffWhileBrowsing) {
    // The third row holds NULL and the fourth a name that cannot be turned into a colour; both
    // show white.
    const char* prikaz[] = {"clYellow", "$00123456", "clWhite", "clWhite"};
    for (const char* p : prikaz) {
        EXPECT_EQ(box.Tekst(), p) << q.FieldByName("Redak").AsInteger();
        EXPECT_FALSE(box.isEnabled());
        q.Next();
    }
}

TEST_F(DBColorBox, AChoiceIsWrittenAtOnceAndAnUntouchedRowIsPostedWithTheColourShown) {
    q.First();
    q.Edit();
    // The box follows the state of the query: enabled by Edit and disabled again by Post.
    EXPECT_TRUE(box.isEnabled());
    odaberi("clLime");
    // The field already holds the choice before Post, without a separate call to update the
    // record.
    EXPECT_EQ(q.FieldByName("Boja").AsString(), "clLime");
    q.Post();
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(stored(1), "clLime");
    // No colour stored: the white shown is what the row keeps.
    q.Locate("Redak", 3, {});
    q.Edit();
    q.Post();
    EXPECT_EQ(stored(3), "clWhite");
    // A cancelled choice shows the stored colour again.
    q.Locate("Redak", 2, {});
    q.Edit();
    odaberi("clNavy");
    q.Cancel();
    EXPECT_EQ(box.Tekst(), "$00123456");
    // The cancelled choice reached the field but never the table.
    EXPECT_EQ(stored(2), "$00123456");
}

} // namespace
