// The dated tax position of a business entity.
#include "funkcije/PostavkeSubjektaNaDan.h"

#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// Checks what a business entity's tax settings answer for a chosen date, using rows written to the
// test database. The fixture adds two entities through the owner's connection, one with four dated
// periods and one with none, and the tests then ask the functions through the main connection. A
// date that falls in a period is answered from that period, and one outside them from the entity's
// own row. The setter test goes the other way: it writes through the functions and reads the row
// back, also when the write fails in the database.
QDateTime dtPostavkeSubjekta(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

class PostavkeSubjekta : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, drugi;

    // The key comes back in upper case and in braces, 38 characters long, which is the form the
    // tested functions are given. SQL in this fixture takes mid(1, 36) of it, which drops the
    // brace at index 0 and the one at index 37.
    QString noviSubjekt(const QString& naziv, int pdv, int naknade, int f2) {
        return '{' +
               testsupport::connOwner()
                   .ExecuteScalar(
                       "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa, ObracunPremaNaplacenimNaknadama,"
                       " FiskalizacijaF2) VALUES ('" +
                       naziv + "', " + QString::number(pdv) + ", " + QString::number(naknade) + ", " +
                       QString::number(f2) + ") RETURNING upper(ID::text)")
                   .toString() +
               '}';
    }

    // An empty doD is written as NULL, which makes the period open-ended; a filled one is put in
    // quotes as a date.
    void razdoblje(const QString& id, const QString& od, const QString& doD, int pdv, const QString& izjava,
                   int naknade, int f2) {
        testsupport::connOwner().Execute(
            "INSERT INTO RadneOrganizacijePravnostIPDV (RadnaOrganizacijaID, OdDatuma, DoDatuma,"
            " USustavuPDVa, IzjavaOPDVu, ObracunPremaNaplacenimNaknadama, FiskalizacijaF2) VALUES ('" +
            id.mid(1, 36) + "', '" + od + "', " + (doD.isEmpty() ? "NULL" : "'" + doD + "'") + ", " +
            QString::number(pdv) + ", '" + izjava + "', " + QString::number(naknade) + ", " +
            QString::number(f2) + ")");
    }

    // The entity: outside VAT until 30.6.2021, in VAT from 1.7.2021 to 31.12.2022 by collected
    // fees, then two open-ended periods from 1.1.2023 and 1.7.2023 (the earlier one decides).
    // Its own row says: in VAT, not by collected fees, e-invoice fiscalization on.
    void SetUp() override {
        // Periods are cleared for all entities, so no row from an earlier test can decide. The
        // entities need no clearing, because each test works with the keys of the two it has just
        // inserted.
        testsupport::connOwner().Execute("DELETE FROM RadneOrganizacijePravnostIPDV");
        ro = noviSubjekt("Subjekt", 1, 0, 1);
        drugi = noviSubjekt("Drugi", 1, 1, 0);
        razdoblje(ro, "2020-01-01", "2021-06-30", 0, "Nije u sustavu PDV-a.", 0, 0);
        razdoblje(ro, "2021-07-01", "2022-12-31", 1, "PDV po naplaćenoj naknadi.", 1, 0);
        razdoblje(ro, "2023-01-01", "", 1, "", 0, 1);
        // Each flag here is the opposite of the one in the period from 1.1.2023, and the statement
        // is not empty. If this row decided on 15.8.2023, all four expectations of that case would
        // fail.
        razdoblje(ro, "2023-07-01", "", 0, "Kasnije razdoblje.", 1, 0);
    }
};

TEST_F(PostavkeSubjekta, PeriodValidOnTheDate) {
    struct Case {
        // The time of day must not push a date out of its period. 30.6.2021 15:30 is later than
        // midnight of the last day, so a comparison that kept the time would miss the period and
        // answer from the entity's row, which says in VAT.
        QDateTime datum;
        bool pdv, naknade, f2;
        const char* izjava;
    } cases[] = {
        {dtPostavkeSubjekta(2020, 1, 1), false, false, false, "Nije u sustavu PDV-a."}, // first day inclusive
        {dtPostavkeSubjekta(2021, 6, 30, 15, 30), false, false, false,
         "Nije u sustavu PDV-a."}, // last day with a time
        {dtPostavkeSubjekta(2021, 7, 1), true, true, false, "PDV po naplaćenoj naknadi."},
        {dtPostavkeSubjekta(2022, 12, 31, 23, 59), true, true, false, "PDV po naplaćenoj naknadi."},
        {dtPostavkeSubjekta(2023, 1, 1), true, false, true, ""},
        {dtPostavkeSubjekta(2023, 8, 15), true, false, true, ""},  // overlap: 1.1.2023 decides
        {dtPostavkeSubjekta(2019, 12, 31), true, false, true, ""}, // no period: entity's flags
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(USustavuPDVaNaDan(conn, ro, c.datum), c.pdv);
        EXPECT_EQ(ObracunPremaNaplacenimNaknadamaNaDan(conn, ro, c.datum), c.naknade);
        EXPECT_EQ(FiskalizacijaF2NaDan(conn, ro, c.datum), c.f2);
        // The entity's own row supplies no statement in this test, so a date without a period
        // expects an empty text.
        EXPECT_EQ(DohvatiIzjavuOPDVu(conn, ro, c.datum), QString::fromUtf8(c.izjava));
    }
}

// On 1.1.2021 the first entity has a period that says outside VAT and not by collected fees. A
// lookup that forgot to restrict by entity would answer false to the first two questions and
// return that period's statement.
TEST_F(PostavkeSubjekta, AnotherEntityWithoutPeriodsAnswersItsOwnRow) {
    EXPECT_TRUE(USustavuPDVaNaDan(conn, drugi, dtPostavkeSubjekta(2021, 1, 1)));
    EXPECT_TRUE(ObracunPremaNaplacenimNaknadamaNaDan(conn, drugi, dtPostavkeSubjekta(2021, 1, 1)));
    EXPECT_FALSE(FiskalizacijaF2NaDan(conn, drugi, dtPostavkeSubjekta(2021, 1, 1)));
    EXPECT_EQ(DohvatiIzjavuOPDVu(conn, drugi, dtPostavkeSubjekta(2021, 1, 1)), "");
}

TEST_F(PostavkeSubjekta, FiscalizationAppliesFromItsDateTime) {
    // Just the first entity gets a date. The limit counts to the minute and is inclusive: on the
    // same day 9:59 is still false and 10:00 is true.
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET DatumPrimjeneFiskalizacije = '2024-04-01 10:00' WHERE ID = '" +
        ro.mid(1, 36) + "'");
    EXPECT_FALSE(FiskalizacijaPrimijenjenaNaDan(conn, ro, dtPostavkeSubjekta(2024, 4, 1, 9, 0)));
    EXPECT_FALSE(FiskalizacijaPrimijenjenaNaDan(conn, ro, dtPostavkeSubjekta(2024, 4, 1, 9, 59)));
    EXPECT_TRUE(FiskalizacijaPrimijenjenaNaDan(conn, ro, dtPostavkeSubjekta(2024, 4, 1, 10, 0)));
    EXPECT_TRUE(FiskalizacijaPrimijenjenaNaDan(conn, ro, dtPostavkeSubjekta(2025, 1, 1)));
    // Without a date fiscalization counts as applied.
    EXPECT_TRUE(FiskalizacijaPrimijenjenaNaDan(conn, drugi, dtPostavkeSubjekta(1990, 1, 1)));
}

TEST_F(PostavkeSubjekta, SettersWriteTheEntityRowOrAnswerFalse) {
    // The entity's settings are written by a user who may write the important master data.
    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    EXPECT_TRUE(PostaviUSustavuPDVa(conn, drugi, false));
    EXPECT_TRUE(PostaviRobnoStanjeZaPrethodnuGodinu(conn, drugi, true));
    // Both columns are joined into one text, so a single query proves both writes: false was
    // stored as 0 and true as 1.
    EXPECT_EQ(conn.ExecuteScalar(
                      "SELECT USustavuPDVa || '|' || RobnoStanjeIZaPrethodnuGodinu FROM RadneOrganizacije"
                      " WHERE ID = '" +
                      drugi.mid(1, 36) + "'")
                  .toString(),
              "0|1");
    EXPECT_FALSE(USustavuPDVaNaDan(conn, drugi, dtPostavkeSubjekta(2021, 1, 1)));

    // With the column renamed, the setter's statement fails in the database, and the setter has to
    // answer false. The answer is kept in a variable and checked after the column has its name
    // back, since the last query needs that column too.
    testsupport::vlasnikVeze(conn).Execute(
        "ALTER TABLE RadneOrganizacije RENAME COLUMN USustavuPDVa TO USustavuPDVaPrivremeno");
    const bool zapisano = PostaviUSustavuPDVa(conn, drugi, true);
    testsupport::vlasnikVeze(conn).Execute(
        "ALTER TABLE RadneOrganizacije RENAME COLUMN USustavuPDVaPrivremeno TO USustavuPDVa");
    EXPECT_FALSE(zapisano);
    // Still the 0 from the successful call above: the failed attempt to write true changed
    // nothing.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT USustavuPDVa FROM RadneOrganizacije WHERE ID = '" + drugi.mid(1, 36) + "'")
            .toString(),
        "0");
}

} // namespace
