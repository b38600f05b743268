// The type-of-work lines of a document: copied from the template, replaced only after a Yes,
// and an empty line inserted in the middle.
#include "sales/cjenik/VrstaPoslaDokumenta.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales::cjenik;

namespace {

class VrstaPosla : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString montaza, servis, dokument;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    void SetUp() override {
        conn.Execute(
            "DELETE FROM FakturiranjeVrstePoslaZaglavlja; DELETE FROM FakturiranjeZaglavljaVrstePosla");
        montaza = id("INSERT INTO FakturiranjeVrstePoslaZaglavlja (Naziv) VALUES ('Montaža')");
        servis = id("INSERT INTO FakturiranjeVrstePoslaZaglavlja (Naziv) VALUES ('Servis')");
        // Template lines inserted out of order: the copy keeps their numbers.
        conn.Execute("INSERT INTO FakturiranjeVrstePoslaStavke (ZaglavljeID, RedniBroj, Naziv, Opis) VALUES "
                     "('" +
                     montaza + "', 2, 'Spajanje', 'na mrežu'), ('" + montaza +
                     "', 1, 'Dolazak', NULL), "
                     "('" +
                     servis + "', 1, 'Dijagnostika', 'sat rada')");
        dokument = id("INSERT INTO FakturiranjeZaglavlja (Broj) VALUES (1)");
    }
    // "RedniBroj Naziv" of the document's lines in order.
    QStringList redovi() {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT RedniBroj, Naziv FROM FakturiranjeZaglavljaVrstePosla WHERE ZaglavljeID = :z "
                      "ORDER BY RedniBroj");
        q.Parameters.ParamByName("z").SetValue(dokument);
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next())
            l << q.Fields(0).AsString() + " " + q.Fields(1).AsString();
        return l;
    }
};

} // namespace

TEST_F(VrstaPosla, LinesFollowTheTypeOfWork) {
    QStringList pitanja;
    bool odgovor = false;
    const auto pitaj = [&](const QString& p) {
        pitanja << p;
        return odgovor;
    };
    EXPECT_EQ(PripremiVrstuPosla(conn, dokument, "", "", pitaj), PripremaVrstePosla::BezVrstePosla);
    EXPECT_EQ(PripremiVrstuPosla(conn, dokument, montaza, "", pitaj), PripremaVrstePosla::Kopirano);
    EXPECT_EQ(redovi(), (QStringList{"1 Dolazak", "2 Spajanje"}));
    // Lines exist and the caller knew no other type: kept without a question.
    EXPECT_EQ(PripremiVrstuPosla(conn, dokument, servis, "", pitaj), PripremaVrstePosla::Zadrzano);
    EXPECT_TRUE(pitanja.isEmpty());
    // The same type in another spelling of its ID is no change.
    EXPECT_EQ(PripremiVrstuPosla(conn, dokument, montaza, montaza.toLower().remove('{').remove('}'), pitaj),
              PripremaVrstePosla::Zadrzano);
    EXPECT_TRUE(pitanja.isEmpty());
    // The type changed: No keeps the old lines under the new type, Yes replaces them.
    EXPECT_EQ(PripremiVrstuPosla(conn, dokument, servis, montaza, pitaj), PripremaVrstePosla::Zadrzano);
    EXPECT_EQ(pitanja,
              QStringList{QString::fromUtf8(
                  "Postoje stavke za odabranu vrstu posla.\r\n\r\nObrisati postojeće vrijednosti?")});
    EXPECT_EQ(redovi(), (QStringList{"1 Dolazak", "2 Spajanje"}));
    odgovor = true;
    EXPECT_EQ(PripremiVrstuPosla(conn, dokument, servis, montaza, pitaj), PripremaVrstePosla::Zamijenjeno);
    EXPECT_EQ(redovi(), QStringList{"1 Dijagnostika"});
}

TEST_F(VrstaPosla, InsertMovesTheLinesBelow) {
    EXPECT_FALSE(UmetniRedakVrstePosla(conn, dokument, 1)); // no lines
    conn.Execute("INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv) VALUES ('" +
                 dokument + "', 1, 'A')");
    EXPECT_FALSE(UmetniRedakVrstePosla(conn, dokument, 1)); // one line
    EXPECT_EQ(redovi(), QStringList{"1 A"});
    conn.Execute("INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv) VALUES ('" +
                 dokument + "', 2, 'B'), ('" + dokument + "', 3, 'C'), ('" + dokument + "', 4, 'D'), ('" +
                 dokument + "', 5, 'E')");
    EXPECT_TRUE(UmetniRedakVrstePosla(conn, dokument, 3));
    EXPECT_EQ(redovi(), (QStringList{"1 A", "2 B", "3 ", "4 C", "5 D", "6 E"}));
}
