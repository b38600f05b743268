// Fiscal numbering of commercial documents and the number texts, on the test database.
#include "fiskal/FiskalnoBrojenje.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/IstodobneVeze.h"
#include "testsupport/TestDatabase.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <thread>

using namespace fiskal;

namespace {

// Fixture for the numbering rule. SetUp empties the headers and their items and adds a new entity,
// unit and two document types, so a counter in a test starts with no rows of its own. Several
// tests count FakturiranjeZaglavlja with no filter, which works only because the table starts
// empty.
class FiskalnoBrojenje : public ::testing::Test {
protected:
    // A reference to a connection that outlives the test object, so a test that begins a
    // transaction on it has to end it before it returns.
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, dok, dokF2;

    void SetUp() override {
        // Items go before the headers they name in ZaglavljeID. Entities, units and types from
        // earlier tests are not deleted here; the fresh IDs taken below keep the counters apart
        // from them.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja;");
        // The clerk enters the entity himself: the important master data's right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        ro = conn.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test') RETURNING ID")
                 .toString();
        // The mark PJ1 is the middle part of the texts checked in NumberTexts, as in 15-PJ1-1,
        // while the name PJ is what the generated document check prints.
        pj = conn.ExecuteScalar(
                     "INSERT INTO FakturiranjePoslovneJedinice (Naziv, FiskalnaOznakaPJ) VALUES ('PJ', 'PJ1')"
                     " RETURNING ID")
                 .toString();
        dok = conn.ExecuteScalar(
                      "INSERT INTO FakturiranjeDokumenti (Naziv, FiskalnaOznakaBlagajne, FiskalizacijaF2)"
                      " VALUES ('Račun', '1', 0) RETURNING ID")
                  .toString();
        // Differs from the first type in name, mark and the F2 flag, so a text ending in 2 instead
        // of 1 shows which type the mark was read from.
        dokF2 = conn.ExecuteScalar(
                        "INSERT INTO FakturiranjeDokumenti (Naziv, FiskalnaOznakaBlagajne, FiskalizacijaF2)"
                        " VALUES ('Račun F2', '2', 1) RETURNING ID")
                    .toString();
    }

    // Saves a header the way a save path does: the rule, then the row.
    QString save(TFiskalnoZaglavlje& z, const QDateTime& when, bool zakljucen = false,
                 const QString& id = {}) {
        // The rule changes z in place, and the row is then built from z. This helper begins no
        // transaction and has no retry, so it suits tests where a single connection numbers;
        // competing writers go through saveSafely.
        ZakljuciDokumentFiskalnimBrojem(conn, ro, &z, zakljucen, when);
        // A header without a fiscal number has to reach the table as NULL, since toInt would turn
        // it into 0. Godina comes from the moment of saving, not from the issue time in z.
        const QString values =
            "'" + ro + "', '" + z.PoslovnaJedinicaID + "', '" + z.DokumentFakturiranjaID + "', " +
            (z.FiskalniBroj.isNull() ? "NULL" : QString::number(z.FiskalniBroj.toInt())) + ", " +
            (z.Zakljucen ? "1" : "0") + ", '" + z.DatumIzdavanja.toString("yyyy-MM-dd HH:mm:ss") + "', " +
            QString::number(z.Broj.toInt()) + ", " + QString::number(when.date().year());
        // Without an ID the header is new and the ID of the inserted row is returned, so that the
        // caller can save the same header again.
        if (id.isEmpty())
            return conn
                .ExecuteScalar("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                               " DokumentFakturiranjaID, FiskalniBroj, Zakljucen, DatumIzdavanja, Broj, "
                               "Godina) VALUES (" +
                               values + ") RETURNING ID")
                .toString();
        // On a second save only the results of the rule are written: number, flag and issue time.
        // The keys, Broj and Godina stay as first inserted.
        conn.Execute(
            "UPDATE FakturiranjeZaglavlja SET FiskalniBroj = " + QString::number(z.FiskalniBroj.toInt()) +
            ", Zakljucen = " + (z.Zakljucen ? "1" : "0") + ", DatumIzdavanja = '" +
            z.DatumIzdavanja.toString("yyyy-MM-dd HH:mm:ss") + "' WHERE ID = '" + id + "'");
        return id;
    }

    // Numbers and writes a new header the safe way, on the given connection.
    static int saveSafely(ado::TADOConnection& c, const QString& entity, const QString& unit,
                          const QString& type, const QDateTime& when, bool zakljucen = false) {
        // The function is static and takes everything it needs as parameters, so it can number on
        // any connection and for any entity, not just the fixture's.
        TFiskalnoZaglavlje z;
        z.PoslovnaJedinicaID = unit;
        z.DokumentFakturiranjaID = type;
        z.Datum = when.date();
        // SpremiSFiskalnimBrojem chooses the number and calls the lambda to write the row. The
        // lambda can run more than once for one save, so it does nothing but the insert and takes
        // its values from n, the header as numbered for that attempt.
        SpremiSFiskalnimBrojem(
            c, entity, &z, zakljucen,
            [&](const TFiskalnoZaglavlje& n) {
                // The insert must go through c, the connection that did the numbering. On another
                // connection the row would be outside the transaction the number belongs to.
                c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                          " DokumentFakturiranjaID, FiskalniBroj, Zakljucen, DatumIzdavanja) VALUES ('" +
                          entity + "', '" + unit + "', '" + type + "', " +
                          QString::number(n.FiskalniBroj.toInt()) + ", " + (n.Zakljucen ? "1" : "0") + ", '" +
                          n.DatumIzdavanja.toString("yyyy-MM-dd HH:mm:ss") + "')");
            },
            when);
        // After the call z holds the number of the attempt that succeeded, so after a retry this
        // is the number in the table and not the refused one.
        return z.FiskalniBroj.toInt();
    }

    // The mark serves as name and fiscal mark alike, and the new unit has no headers, so its
    // counters start at 1.
    QString newUnit(const QString& mark) {
        return conn
            .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, FiskalnaOznakaPJ) VALUES ('" +
                           mark + "', '" + mark + "') RETURNING ID")
            .toString();
    }

    // Broj is 40, far from the small numbers the counters give in these tests, so a fiscal number
    // copied from Broj is told at once from a counted one.
    TFiskalnoZaglavlje header(const QString& type) const {
        TFiskalnoZaglavlje z;
        z.PoslovnaJedinicaID = pj;
        z.DokumentFakturiranjaID = type;
        z.Datum = QDate(2026, 3, 1);
        z.Broj = 40;
        return z;
    }
};

// Lies in 2026, where fiscal numbers come from the counters; for 2025 the rule copies the
// document's own number instead.
const QDateTime kMarch2026(QDate(2026, 3, 1), QTime(10, 0));

} // namespace

TEST_F(FiskalnoBrojenje, OpenAndClosedCountersRunPerTypeUnitAndYear) {
    // With no rows the highest number is 0, not null or an error, so highest plus one gives 1 for
    // the first document.
    EXPECT_EQ(DohvatiZadnjiFiskalniBroj(conn, ro, dok, pj, false, kMarch2026.date()), 0);
    TFiskalnoZaglavlje a = header(dok);
    save(a, kMarch2026);
    EXPECT_EQ(a.FiskalniBroj.toInt(), 1);
    EXPECT_FALSE(a.Zakljucen);
    EXPECT_EQ(a.DatumIzdavanja, kMarch2026);
    TFiskalnoZaglavlje b = header(dok);
    const QString idB = save(b, kMarch2026);
    EXPECT_EQ(b.FiskalniBroj.toInt(), 2);
    // Saving an open header again takes the next open number, its own included.
    save(b, kMarch2026, false, idB);
    // The highest open number is 2 and belongs to b itself; the rule does not leave it out, so 2 +
    // 1 = 3 and number 2 is left without a header.
    EXPECT_EQ(b.FiskalniBroj.toInt(), 3);
    TFiskalnoZaglavlje other = header(dokF2);
    save(other, kMarch2026);
    EXPECT_EQ(other.FiskalniBroj.toInt(), 1) << "another document type counts apart";
    TFiskalnoZaglavlje closed = header(dok);
    save(closed, kMarch2026, true);
    EXPECT_EQ(closed.FiskalniBroj.toInt(), 1) << "the closed counter is separate";
    EXPECT_TRUE(closed.Zakljucen);
    // A closed header keeps its number and issue time.
    const QDateTime later = kMarch2026.addDays(3);
    // The call asks for an open header and passes a time three days later, yet nothing may change:
    // the flag already set in the header wins over both arguments.
    ZakljuciDokumentFiskalnimBrojem(conn, ro, &closed, false, later);
    EXPECT_EQ(closed.FiskalniBroj.toInt(), 1);
    EXPECT_EQ(closed.DatumIzdavanja, kMarch2026);
    EXPECT_TRUE(closed.Zakljucen);
    EXPECT_EQ(DohvatiZadnjiFiskalniBroj(conn, ro, dok, pj, false, QDate(2027, 1, 5)), 0)
        << "a new year starts at 0";
}

// The highest number of a counter, read alone and under the counter's lock, over headers that
// lie just outside it: no fiscal number, an open flag left empty, the year's edges, another unit
// or type, the other flag. From 2026 on it is read from the fiscal numbers' index, before as the
// greatest number of the year.
TEST_F(FiskalnoBrojenje, TheHighestNumberCountsOnlyItsOwnCounter) {
    const QString pj2 = newUnit("PJ2");
    // Number and flag are kept as SQL text so that a row can hold NULL as well as a value.
    const struct {
        QString unit, type;
        const char* issued;
        const char* number;
        const char* closed;
    } rows[] = {
        {pj, dok, "2026-03-01 08:00:00", "5", "NULL"}, {pj, dok, "2026-03-02 08:00:00", "3", "0"},
        {pj, dok, "2026-03-03 08:00:00", "NULL", "0"}, {pj, dok, "2026-04-01 08:00:00", "9", "1"},
        {pj, dok, "2025-12-31 23:59:59", "70", "0"},   {pj, dok, "2027-01-01 00:00:00", "2", "0"},
        {pj2, dok, "2026-05-01 08:00:00", "40", "0"},  {pj, dokF2, "2026-05-01 08:00:00", "30", "1"},
    };
    // Rows are inserted directly, past the rule, because the rule would choose its own numbers and
    // could not produce the empty flag or the exact seconds at the turn of the year.
    for (const auto& r : rows)
        conn.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                     " DokumentFakturiranjaID, DatumIzdavanja, FiskalniBroj, Zakljucen) VALUES ('" +
                     ro + "', '" + r.unit + "', '" + r.type + "', '" + r.issued + "', " + r.number + ", " +
                     r.closed + ")");
    // For the open counter of PJ1 in 2026 only 5, 3 and the row without a number qualify: 9 is
    // closed, 70 was issued in the last second of 2025 and 2 in the first second of 2027. The
    // answer is 5, although 3 was issued a day later, so the greatest number counts and not the
    // latest.
    const struct {
        const char* name;
        QString unit, type;
        bool closed;
        QDate day;
        int expected;
    } cases[] = {
        {"open in 2026, the empty flag counted as open", pj, dok, false, {2026, 6, 1}, 5},
        {"closed in 2026", pj, dok, true, {2026, 6, 1}, 9},
        {"open in 2025, before the index", pj, dok, false, {2025, 6, 1}, 70},
        {"closed in 2025, none", pj, dok, true, {2025, 6, 1}, 0},
        {"open in 2027 from its first second", pj, dok, false, {2027, 6, 1}, 2},
        {"an empty year", pj, dok, false, {2028, 6, 1}, 0},
        {"the other unit", pj2, dok, false, {2026, 6, 1}, 40},
        {"the other unit's closed", pj2, dok, true, {2026, 6, 1}, 0},
        {"the other type's closed", pj, dokF2, true, {2026, 6, 1}, 30},
        {"the other type's open", pj, dokF2, false, {2026, 6, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DohvatiZadnjiFiskalniBroj(conn, ro, c.type, c.unit, c.closed, c.day), c.expected);
        // The locking read is tried in a transaction of its own, and the rollback ends it before
        // the next case. Both reads must agree, or a number would depend on which of them a save
        // path used.
        conn.BeginTrans();
        EXPECT_EQ(ZakljucajIDohvatiZadnjiFiskalniBroj(conn, ro, c.type, c.unit, c.closed, c.day), c.expected);
        conn.RollbackTrans();
    }
}

TEST_F(FiskalnoBrojenje, EmptyOrForeignKeysCountNothing) {
    TFiskalnoZaglavlje noUnit = header(dok);
    // A blank unit matches no header, so the highest number is 0 and the rule still gives 1
    // instead of failing.
    noUnit.PoslovnaJedinicaID = "  ";
    ZakljuciDokumentFiskalnimBrojem(conn, ro, &noUnit, false, kMarch2026);
    EXPECT_EQ(noUnit.FiskalniBroj.toInt(), 1);
    // Text that is no ID must count as a key without headers and give 0, and must not run as SQL;
    // the row count at the end of the test shows that the table is still there.
    EXPECT_EQ(DohvatiZadnjiFiskalniBroj(conn, ro, "'; DROP TABLE FakturiranjeZaglavlja; --", pj, false), 0);
    // The casts choose between the data set and the header overload, as a bare nullptr would fit
    // both. With nothing to number, both return true.
    EXPECT_TRUE(ZakljuciDokumentFiskalnimBrojem(conn, ro, static_cast<ado::TDataSet*>(nullptr), false));
    EXPECT_TRUE(ZakljuciDokumentFiskalnimBrojem(conn, ro, static_cast<TFiskalnoZaglavlje*>(nullptr), false));
    // Inside a transaction too, where the counter's lock comes with the read.
    saveSafely(conn, ro, pj, dok, kMarch2026);
    conn.BeginTrans();
    TFiskalnoZaglavlje noUnitInTransaction = header(dok);
    noUnitInTransaction.PoslovnaJedinicaID = "  ";
    ZakljuciDokumentFiskalnimBrojem(conn, ro, &noUnitInTransaction, false, kMarch2026);
    EXPECT_EQ(noUnitInTransaction.FiskalniBroj.toInt(), 1);
    EXPECT_EQ(ZakljucajIDohvatiZadnjiFiskalniBroj(conn, ro, "'; DROP TABLE FakturiranjeZaglavlja; --", pj,
                                                  false, kMarch2026.date()),
              0);
    // A valid key is read in the same transaction, after the bad ones. PostgreSQL refuses further
    // statements in a transaction once one has failed, so getting 1 here proves that the bad keys
    // caused no database error.
    EXPECT_EQ(ZakljucajIDohvatiZadnjiFiskalniBroj(conn, ro, dok, pj, false, kMarch2026.date()), 1);
    conn.RollbackTrans();
    // The one row is from saveSafely; the headers with a blank unit were numbered but not
    // inserted.
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja").toInt(), 1);
}

// A workstation that waits for the counter's lock numbers after the number its holder committed
// meanwhile: a read whose snapshot was taken before the wait would hand out that number again.
TEST_F(FiskalnoBrojenje, TheNumberReadAfterTheLockCountsWhatItsHolderCommitted) {
    saveSafely(conn, ro, pj, dok, kMarch2026);
    // Holder and waiter need connections of their own, since the lock is held by a transaction and
    // one session does not wait for itself.
    auto holder = testsupport::newConnection();
    auto waiter = testsupport::newConnection();
    holder->BeginTrans();
    TFiskalnoZaglavlje held = header(dok);
    ZakljuciDokumentFiskalnimBrojem(*holder, ro, &held, false, kMarch2026);
    ASSERT_EQ(held.FiskalniBroj.toInt(), 2);
    // The row with number 2 is not committed yet, so other sessions cannot see it and still find 1
    // as the highest number.
    holder->Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                    " DokumentFakturiranjaID, FiskalniBroj, Zakljucen, DatumIzdavanja) VALUES ('" +
                    ro + "', '" + pj + "', '" + dok + "', 2, 0, '2026-03-01 10:00:00')");
    // Read before the thread starts, because from then on the waiter's connection belongs to the
    // thread and may be blocked.
    const QString pid = waiter->ExecuteScalar("SELECT pg_backend_pid()").toString();
    int waited = 0;
    std::thread t([&] {
        waiter->BeginTrans();
        TFiskalnoZaglavlje z = header(dok);
        ZakljuciDokumentFiskalnimBrojem(*waiter, ro, &z, false, kMarch2026);
        waited = z.FiskalniBroj.toInt();
        waiter->RollbackTrans();
    });
    bool waits = false;
    QElapsedTimer clock;
    clock.start();
    // The holder may commit only once the server shows the waiter's session waiting for a lock; an
    // earlier commit would let the test pass without any wait. Waits for extending a table are
    // left out, as they have nothing to do with the counter. The limit of 30 seconds keeps a
    // missing wait from hanging the test.
    while (!waits && clock.elapsed() < 30000)
        waits = conn.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid +
                                   " AND wait_event_type = 'Lock' AND wait_event <> 'extend'")
                    .toInt() == 1;
    // The commit makes number 2 visible and releases the lock, so the waiter reads 2 and takes 3.
    // With a view of the data from before the wait it would read 1 and take 2 again.
    holder->CommitTrans();
    t.join();
    // Checked only after the join: leaving the test while the thread is still joinable would
    // terminate the whole test program.
    EXPECT_TRUE(waits);
    EXPECT_EQ(waited, 3);
}

TEST_F(FiskalnoBrojenje, Before2026NumbersMirrorTheDocument) {
    TFiskalnoZaglavlje z = header(dok);
    z.Datum = QDate(2025, 11, 30);
    z.Zakljucen = true;
    // For 2025 the fiscal number is Broj, 40, and the issue date is the document's date, 30
    // November, not the moment of saving on 1 December. The closed flag set beforehand does not
    // hold the header as it does from 2026 on; it takes the value passed in.
    ZakljuciDokumentFiskalnimBrojem(conn, ro, &z, false, QDateTime(QDate(2025, 12, 1), QTime(9, 0)));
    EXPECT_EQ(z.FiskalniBroj.toInt(), 40);
    EXPECT_EQ(z.DatumIzdavanja.date(), QDate(2025, 11, 30));
    EXPECT_FALSE(z.Zakljucen);
}

TEST_F(FiskalnoBrojenje, NumberTexts) {
    TFiskalnoZaglavlje z = header(dok);
    const QString id = save(z, kMarch2026);
    // Fiscal number 15 and ordinary number 9 differ so that each text shows which of them it was
    // built from. The issue time stays in March 2026.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET FiskalniBroj = 15, Godina = 2025, eRacunEkstenzije = 'E',"
                 " Broj = 9 WHERE ID = '" +
                 id + "'");
    EXPECT_EQ(DohvatiBrojRacunaZaIspis(conn, id, QDate(2026, 3, 1)), "15-PJ1-1");
    // The same row gives a longer text for a date in 2025: the date passed in decides whether year
    // and extension are added, since the row's issue time is in 2026 in both calls.
    EXPECT_EQ(DohvatiBrojRacunaZaIspis(conn, id, QDate(2025, 3, 1)), "15-PJ1-1/2025-E");
    EXPECT_EQ(DohvatiBrojRacunaZaIspis(conn, " ", QDate(2026, 3, 1)), "");
    // The same order from its parts; no dashes around marks not yet entered.
    const struct {
        const char *broj, *prostor, *uredjaj, *tekst;
    } oznake[] = {{"15", "PJ1", "1", "15-PJ1-1"},
                  {"15", " PJ1 ", " 1", "15-PJ1-1"},
                  {"1", "", "", "1"},
                  {"1", "PJ1", "", "1"},
                  {"1", "", "1", "1"}};
    // Marks are trimmed before use, and both must be present: with only one of them entered the
    // text is the bare number, not a half-finished 1-PJ1.
    for (const auto& o : oznake)
        EXPECT_EQ(OznakaBroja(o.broj, o.prostor, o.uredjaj), o.tekst)
            << o.broj << "|" << o.prostor << "|" << o.uredjaj;
    EXPECT_EQ(DohvatiOznakuFiskalnogRacuna(conn, id), "9-PJ1-1") << "open document: its ordinary number";
    // Closing switches the number from 9 to 15, and the new type changes the last mark from 1 to
    // 2.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET Zakljucen = 1, DokumentFakturiranjaID = '" + dokF2 +
                 "' WHERE ID = '" + id + "'");
    EXPECT_EQ(DohvatiOznakuFiskalnogRacuna(conn, id), "15-PJ1-2");
    conn.Execute("UPDATE FakturiranjeZaglavlja SET DatumIzdavanja = '2025-06-01' WHERE ID = '" + id + "'");
    // Issued in 2025, the document goes back to its ordinary number even though it is closed, and
    // the year is added.
    EXPECT_EQ(DohvatiOznakuFiskalnogRacuna(conn, id), "9-PJ1-2/2025");
    EXPECT_EQ(DohvatiIznosDokumenta(conn, id), 0);
    // The empty amount must not turn the total into null: 12.5 + 7.25 = 19.75. With no items at
    // all the total above is 0.
    testsupport::vlasnikVeze(conn).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, IzlazniIznos) VALUES ('" + id + "', 12.5), ('" + id +
        "', NULL), ('" + id + "', 7.25)");
    EXPECT_DOUBLE_EQ(DohvatiIznosDokumenta(conn, id), 19.75);
}

// Every save path applies the rule to its header data set just before it posts.
TEST_F(FiskalnoBrojenje, RuleOnTheHeaderDataSet) {
    TFiskalnoZaglavlje first = header(dok);
    save(first, kMarch2026);
    // The row starts without fiscal number, flag or issue time, so the values read back later can
    // only come from the rule.
    const QString id =
        conn.ExecuteScalar("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                           " DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
                           ro + "', '" + pj + "', '" + dok + "', '2026-03-01', 41) RETURNING ID")
            .toString();
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT * FROM FakturiranjeZaglavlja WHERE ID = '" + id + "'");
    q.Open();
    EXPECT_TRUE(ZakljuciDokumentFiskalnimBrojem(conn, ro, &q, false, kMarch2026));
    // The rule puts the data set into edit state itself and leaves posting to the caller; until
    // Post the table still has the old values.
    EXPECT_EQ(q.State(), ado::dsEdit);
    q.Post();
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = '" + id + "'").toInt(),
        2);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT Zakljucen FROM FakturiranjeZaglavlja WHERE ID = '" + id + "'").toInt(), 0);
    // This time the caller has already begun the edit, and the rule must work on that state too.
    // Closing takes the number from the closed counter, which is empty, so the header goes from
    // open number 2 to closed number 1.
    q.Edit();
    ZakljuciDokumentFiskalnimBrojem(conn, ro, &q, true, kMarch2026);
    q.Post();
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT FiskalniBroj::text || '/' || Zakljucen FROM FakturiranjeZaglavlja WHERE ID = '" + id +
                "'")
            .toString(),
        "1/1");
}

TEST_F(FiskalnoBrojenje, GeneratedDocumentCheckNamesTheLaterDocument) {
    // The day is derived from the number so that each document has its own date: 6 % 9 + 1 = 7
    // gives 07.03.2026, and 7 gives 08.03.2026.
    auto make = [&](const QString& type, int broj) {
        return conn
            .ExecuteScalar("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                           " DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
                           ro + "', '" + pj + "', '" + type + "', '2026-03-0" +
                           QString::number(broj % 9 + 1) + "', " + QString::number(broj) + ") RETURNING ID")
            .toString();
    };
    const QString otpremnica = make(dok, 5);
    // An empty text means that no document has been made from this one.
    EXPECT_EQ(ProvjeriGeneriraniDokument(conn, otpremnica), "");
    const QString racun = make(dok, 6);
    conn.Execute("INSERT INTO FakturiranjeRacuniOtpremnice (RacunID, OtpremnicaID) VALUES ('" + racun +
                 "', '" + otpremnica + "')");
    EXPECT_EQ(ProvjeriGeneriraniDokument(conn, otpremnica),
              "Za taj dokument napravljen je Račun br. 6 u posl. jed. PJ s datumom 07.03.2026.");
    // The second link is kept in another table, FakturiranjeVeze, and the first stays in place.
    // With both present the message names one document only, number 7.
    const QString drugi = make(dokF2, 7);
    conn.Execute("INSERT INTO FakturiranjeVeze (RacunID, NaTemeljuID) VALUES ('" + drugi + "', '" +
                 otpremnica + "')");
    EXPECT_EQ(ProvjeriGeneriraniDokument(conn, otpremnica),
              "Za taj dokument napravljen je Račun F2 br. 7 u posl. jed. PJ s datumom 08.03.2026.");
}

// Twenty connections numbering one counter at once, half of them inside a transaction of
// their own: every header gets its own number, 1 to 200.
TEST_F(FiskalnoBrojenje, TwentyConnectionsNumberingOneCounterGetNoDuplicate) {
    constexpr int kVeza = 20;
    constexpr int kPoVezi = 10;
    // The lambda has to number on the connection it is given; on the fixture's conn the saves
    // would not compete from separate sessions.
    const QList<int> brojevi = testsupport::istodobnoNaVezama(
        kVeza, kPoVezi, [&](ado::TADOConnection& c) { return saveSafely(c, ro, pj, dok, kMarch2026); });
    // The size is asserted before the loop. The comparison by position then needs the numbers in
    // ascending order and proves two things at once: no number twice and none skipped.
    ASSERT_EQ(brojevi.size(), kVeza * kPoVezi);
    for (int i = 0; i < brojevi.size(); ++i)
        ASSERT_EQ(brojevi[i], i + 1);
    // Looks at the rows as well, since the list holds only what the saves returned.
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(DISTINCT FiskalniBroj) FROM FakturiranjeZaglavlja").toInt(),
              kVeza * kPoVezi);
}

// The counters run per entity, document type, business unit, year and open/closed flag:
// two units and two entities each count from 1.
TEST_F(FiskalnoBrojenje, UnitsAndEntitiesCountApart) {
    const QString ro2 =
        conn.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga') RETURNING ID").toString();
    const QString pj2 = newUnit("PJ2");
    // The steps build on each other and must run in this order: the third document of entity 1,
    // unit 1 gets 3 although four documents of other counters were saved after its second.
    const struct {
        const char* name;
        QString entity, unit, type;
        QDateTime when;
        bool closed;
        int expected;
    } steps[] = {
        {"first of entity 1, unit 1", ro, pj, dok, kMarch2026, false, 1},
        {"second of entity 1, unit 1", ro, pj, dok, kMarch2026, false, 2},
        {"first of entity 1, unit 2", ro, pj2, dok, kMarch2026, false, 1},
        {"first of entity 2, unit 1", ro2, pj, dok, kMarch2026, false, 1},
        {"first of entity 2, unit 2", ro2, pj2, dok, kMarch2026, false, 1},
        {"second of entity 2, unit 2", ro2, pj2, dok, kMarch2026, false, 2},
        {"third of entity 1, unit 1", ro, pj, dok, kMarch2026, false, 3},
        {"first closed of entity 1, unit 1", ro, pj, dok, kMarch2026, true, 1},
        {"first of the other type", ro, pj, dokF2, kMarch2026, false, 1},
        {"first of the next year", ro, pj, dok, QDateTime(QDate(2027, 1, 2), QTime(8, 0)), false, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(saveSafely(conn, s.entity, s.unit, s.type, s.when, s.closed), s.expected);
    }
}

// A writer that numbers without the lock takes the next number first: the unique index
// refuses the duplicate and the save is retried with the number after it.
TEST_F(FiskalnoBrojenje, DuplicateFromAWriterWithoutTheLockIsRetried) {
    saveSafely(conn, ro, pj, dok, kMarch2026);
    auto other = testsupport::newConnection();
    int attempts = 0;
    TFiskalnoZaglavlje z = header(dok);
    // On the first attempt the number is 2, the other connection stores its own 2, and the insert
    // is refused. The second attempt reads 2 as the highest and succeeds with 3.
    SpremiSFiskalnimBrojem(
        conn, ro, &z, false,
        [&](const TFiskalnoZaglavlje& n) {
            // The other writer steps in on the first attempt only; a second insert of number 2
            // would itself be refused. It has no transaction open, so its row counts at once.
            if (++attempts == 1)
                other->Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                               " DokumentFakturiranjaID, FiskalniBroj, Zakljucen, DatumIzdavanja) VALUES ('" +
                               ro + "', '" + pj + "', '" + dok + "', 2, 0, '2026-03-01 09:00:00')");
            // The refusal has to leave the lambda: an error caught here would make the attempt
            // look successful and there would be no retry.
            conn.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                         " DokumentFakturiranjaID, FiskalniBroj, Zakljucen, DatumIzdavanja) VALUES ('" +
                         ro + "', '" + pj + "', '" + dok + "', " + QString::number(n.FiskalniBroj.toInt()) +
                         ", 0, '" + n.DatumIzdavanja.toString("yyyy-MM-dd HH:mm:ss") + "')");
        },
        kMarch2026);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(z.FiskalniBroj.toInt(), 3);
    // Number 1 is from the first save, 2 from the other connection and 3 from the retry, so the
    // refused attempt left no row behind.
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(FiskalniBroj::text, ',' ORDER BY FiskalniBroj)"
                                 " FROM FakturiranjeZaglavlja")
                  .toString(),
              "1,2,3");
}
