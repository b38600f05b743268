// What a grid shows a bookkeeper: column captions from field names, amounts with two to
// four decimals and the decimal comma, no key columns, columns as wide as their values.
#include "framework/NatpisPolja.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/Currency.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace framework;

TEST(NatpisPolja, FieldNamesReadAsWords) {
    struct Case {
        const char* field;
        const char* caption;
    };
    // A capital starts a new word, while a run of capitals stays together as an abbreviation. An S
    // before PDV is split off as a preposition and changes the ending: CijenaSPDV gives "s
    // PDV-om", IznosPDV gives "PDV-a". A trailing ID is dropped unless it is the whole name. Some
    // names, such as InsertUser, are translated whole, and updateuser shows that letter case does
    // not matter there.
    const Case cases[] = {
        {"Naziv", "Naziv"},
        {"CijenaSPDV", "Cijena s PDV-om"},
        {"IznosPDV", "Iznos PDV-a"},
        {"CijenaBezPDV", "Cijena bez PDV-a"},
        {"PDV", "PDV"},
        {"KlasifikatorID", "Klasifikator"},
        {"ID", "ID"},
        {"RedniBroj", "Redni broj"},
        {"DatumDospijeca", "Datum dospijeća"},
        {"Kolicina", "Količina"},
        {"SifraArtikla", "Šifra artikla"},
        {"OIBPartnera", "OIB partnera"},
        {"PoslovnaJedinicaOznaka", "Poslovna jedinica oznaka"},
        {"Kategorija1", "Kategorija 1"},
        {"IznosEUR", "Iznos EUR"},
        {"eStatus", "Status eRačuna"},
        {"Naziv_2", "Naziv 2"},
        {"KataloskaOznaka", "Kataloška oznaka"},
        {"BarCode", "Bar kod"},
        {"CijenaSPDVEuro", "Cijena s PDV-om euro"},
        {"PoCijeniSaPDVom", "Po cijeni sa PDV-om"},
        {"OIBa", "OIB-a"},
        {"PorezNaPotrosnju", "Porez na potrošnju"},
        {"EracunOznaka", "eRačun oznaka"},
        {"InsertTime", "Vrijeme unosa"},
        {"InsertUser", "Unio"},
        {"UpdateTime", "Vrijeme izmjene"},
        {"updateuser", "Izmijenio"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NatpisPolja(QString::fromUtf8(c.field)), QString::fromUtf8(c.caption)) << c.field;
}

TEST(TekstIznosa, TwoToFourDecimalsWithTheDecimalComma) {
    struct Case {
        QVariant value;
        bool grouped;
        const char* text;
    };
    // The third and fourth decimals appear only when they are needed: 317.8 gives "317,80", but
    // 0.125 keeps all three. Grouping puts a point between thousands. A null value gives empty
    // text, not "0,00", so a missing amount differs from zero.
    const Case cases[] = {
        {QVariant::fromValue(rtl::Currency::fromDouble(0)), true, "0,00"},
        {QVariant::fromValue(rtl::Currency::fromDouble(317.8)), true, "317,80"},
        {QVariant::fromValue(rtl::Currency::fromDouble(1234.5)), true, "1.234,50"},
        {QVariant::fromValue(rtl::Currency::fromDouble(1234.5)), false, "1234,50"},
        {QVariant::fromValue(rtl::Currency::fromDouble(0.125)), true, "0,125"},
        {QVariant::fromValue(rtl::Currency::fromDouble(-25)), true, "-25,00"},
        {QVariant::fromValue(rtl::Currency::fromDouble(1234567.8912)), true, "1.234.567,8912"},
        {QVariant(2.5), false, "2,50"},
        {QVariant(), true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TekstIznosa(c.value, c.grouped), QString::fromUtf8(c.text)) << c.text;
}

class ColumnCaptions : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = testsupport::connMain();
        // The table may remain from an earlier test, so it is created only if absent and then
        // emptied; each test starts from exactly these two rows.
        testsupport::vlasnikVeze(c).Execute(
            "CREATE TABLE IF NOT EXISTS TestCijene (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
            "ArtiklID uuid, Naziv citext, CijenaSPDV numeric(19,4), Kolicina numeric(19,4), "
            "Stopa numeric(19,4));"
            "DELETE FROM TestCijene;"
            "INSERT INTO TestCijene (ArtiklID, Naziv, CijenaSPDV, Kolicina, Stopa) VALUES "
            "(gen_random_uuid(), 'Kruh polubijeli', 1234.5, 0.125, 25),"
            "(gen_random_uuid(), 'Mlijeko', 0, 2, 13)");
        q.SetConnection(&c);
        // The order by Naziv fixes the rows the tests rely on: row 0 is Kruh polubijeli and row 1
        // is Mlijeko.
        q.SQL.SetText(
            "SELECT ID, ArtiklID, Naziv, CijenaSPDV, Kolicina, Stopa FROM TestCijene ORDER BY Naziv");
        q.Open();
        // Label and format are set before the grid receives the data source, so the grid meets
        // them when it builds its columns and must not replace them with its own.
        q.FieldByName("Stopa").SetDisplayLabel("Stopa PDV-a (%)");
        q.FieldByName("Stopa").SetDisplayFormat("0");
        grid.SetDataSource(&ds);
        grid.resize(900, 200);
    }
    QString cell(int row, const char* field) {
        // The column is found by field name, because its position shifts when fields are made
        // invisible.
        for (int c = 0; c < grid.ColumnCount(); ++c)
            if (grid.ColumnField(c)->FieldName() == field)
                return grid.Model()->data(grid.Model()->index(row, c), Qt::DisplayRole).toString();
        // A missing column yields a text no cell holds, so the comparison fails readably instead
        // of using an invalid index.
        return "<none>";
    }
    // Members are destroyed in reverse order: the grid goes first, then the source it uses, then
    // the query beneath both.
    ado::TADOQuery q;
    ado::TDataSource ds{&q};
    TDBGrid grid;
};

TEST_F(ColumnCaptions, KeysHiddenCaptionsReadAndAmountsFormatted) {
    QStringList shown;
    // ColumnCount includes hidden columns, so they have to be filtered out here.
    for (int c = 0; c < grid.ColumnCount(); ++c)
        if (!grid.isColumnHidden(c))
            shown << grid.ColumnTitle(c);
    EXPECT_EQ(shown, (QStringList{"Naziv", "Cijena s PDV-om", "Količina", "Stopa PDV-a (%)"}))
        << "the keys are hidden; a screen's own label stands";
    EXPECT_EQ(cell(0, "CijenaSPDV"), "1.234,50");
    EXPECT_EQ(cell(0, "Kolicina"), "0,125");
    EXPECT_EQ(cell(1, "CijenaSPDV"), "0,00");
    EXPECT_EQ(cell(1, "Kolicina"), "2,00");
    // Without its own format "0" the rate would read "25,00" like the other amounts.
    EXPECT_EQ(cell(0, "Stopa"), "25") << "a display format of the screen's own stands";

    // Every shown column is as wide as its longest value.
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        for (int r = 0; r < grid.Model()->rowCount(); ++r) {
            const QString text = grid.Model()->data(grid.Model()->index(r, c), Qt::DisplayRole).toString();
            // Strictly greater, since a width equal to the text would leave no room for the cell's
            // margins.
            EXPECT_GT(grid.ColumnWidth(c), grid.fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
    }
}

// A screen that hides fields after the grid shows its data set: the positions the keys held
// now hold other fields, which are shown, while a key that moved is hidden again.
TEST_F(ColumnCaptions, HidingFieldsLaterShowsTheFieldsThatTookTheKeysPlaces) {
    // Lists field names rather than titles and reads the grid anew at each call, so it can be
    // compared before and after a change.
    auto shown = [&] {
        QStringList out;
        for (int c = 0; c < grid.ColumnCount(); ++c)
            if (!grid.isColumnHidden(c))
                out << grid.ColumnField(c)->FieldName();
        return out;
    };
    ASSERT_EQ(shown(), (QStringList{"Naziv", "CijenaSPDV", "Kolicina", "Stopa"}));
    // ID was already hidden as a key. Making the field invisible removes its column and moves the
    // others one place left, so Naziv now stands where the hidden ArtiklID was and must still
    // show.
    q.FieldByName("ID").SetVisible(false);
    EXPECT_EQ(shown(), (QStringList{"Naziv", "CijenaSPDV", "Kolicina", "Stopa"}));
    q.FieldByName("Naziv").SetVisible(false);
    q.FieldByName("CijenaSPDV").SetVisible(false);
    EXPECT_EQ(shown(), (QStringList{"Kolicina", "Stopa"}));
    // ArtiklID, Kolicina and Stopa are the columns left, so hiding has to follow the field and not
    // the old position.
    EXPECT_EQ(grid.ColumnField(0)->FieldName(), "ArtiklID");
    EXPECT_TRUE(grid.isColumnHidden(0)) << "the key that moved to the front is hidden there";
}

TEST_F(ColumnCaptions, AnEditShowsTheAmountWithTwoDecimalsAndReadsItBack) {
    TDBEdit edit;
    edit.SetDataSource(&ds);
    edit.SetDataField("CijenaSPDV");
    // An edit shows the amount without the thousands point, unlike the grid's "1.234,50".
    EXPECT_EQ(edit.text(), "1234,50");
    q.Next();
    EXPECT_EQ(edit.text(), "0,00");
    q.Edit();
    edit.setText("12,3");
    // setText does not emit textEdited, which Qt reserves for changes by the user, so the signal
    // is sent by hand to mimic typing.
    emit edit.textEdited(edit.text());
    // Moves the typed text into the field; it must happen before Post, which stores the record.
    edit.UpdateRecord();
    q.Post();
    EXPECT_EQ(edit.text(), "12,30");
    // Asks the database itself, which proves that "12,3" was read as 12.3 and stored, not merely
    // displayed.
    EXPECT_EQ(
        testsupport::connMain()
            .ExecuteScalar("SELECT count(*) FROM TestCijene WHERE Naziv = 'Mlijeko' AND CijenaSPDV = 12.3")
            .toInt(),
        1);
}
