// The ascending key of the ledgers' rows as a program user makes it: a version-7 key whose first
// 48 bits are the milliseconds of its making, unique among many keys of one millisecond and
// among the keys that several workstations make at the same time.
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

const QString kSat = QStringLiteral("SELECT floor(extract(epoch FROM clock_timestamp()) * 1000)::bigint");

// The milliseconds of a key: its first twelve hexadecimal digits.
qint64 milisekunde(const QString& kljuc) {
    return QString(kljuc.left(8) + kljuc.mid(9, 4)).toLongLong(nullptr, 16);
}

} // namespace

// 200,000 keys of one statement, some hundred in each millisecond: all different, each of
// version 7 with the variant bits 10, its milliseconds inside the statement's time and never
// below those of the key made before it.
TEST(UzlazniKljuc, ManyKeysOfOneMillisecondAreDistinctAndCarryTheirTime) {
    ado::TADOConnection& c = testsupport::connMain();
    const qint64 prije = c.ExecuteScalar(kSat).toLongLong();
    const QString upit =
        "WITH k AS (SELECT n, NoviUzlazniID()::text AS id FROM generate_series(1, 200000) n), "
        "m AS (SELECT n, id, ('x' || lpad(replace(left(id, 13), '-', ''), 16, '0'))::bit(64)::bigint AS ms "
        "FROM k) "
        "SELECT concat_ws(' ', count(*), count(DISTINCT id), count(*) FILTER (WHERE substr(id, 15, 1) <> "
        "'7'), "
        "count(*) FILTER (WHERE substr(id, 20, 1) NOT IN ('8', '9', 'a', 'b')), min(ms), max(ms), "
        "(SELECT count(*) FROM (SELECT ms < lag(ms) OVER (ORDER BY n) AS pada FROM m) p WHERE pada), "
        "(SELECT max(c) FROM (SELECT count(*) AS c FROM m GROUP BY ms) g) > 1) FROM m";
    const QStringList r = c.ExecuteScalar(upit).toString().split(' ');
    const qint64 poslije = c.ExecuteScalar(kSat).toLongLong();
    ASSERT_EQ(r.size(), 8);
    EXPECT_EQ(r[0], "200000");
    EXPECT_EQ(r[1], "200000");
    EXPECT_EQ(r[2], "0") << "keys without version 7";
    EXPECT_EQ(r[3], "0") << "keys without the variant bits 10";
    EXPECT_GE(r[4].toLongLong(), prije);
    EXPECT_LE(r[5].toLongLong(), poslije);
    EXPECT_EQ(r[6], "0") << "keys whose milliseconds fall below the key before";
    EXPECT_EQ(r[7], "t") << "no two keys shared a millisecond";
}

// Four workstations making 25,000 keys each at the same time: 100,000 different keys.
TEST(UzlazniKljuc, WorkstationsMakingKeysAtOnceNeverMeet) {
    testsupport::connMain();
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    for (int i = 0; i < 4; ++i)
        veze.push_back(testsupport::newConnection());
    const qint64 prije = veze.front()->ExecuteScalar(kSat).toLongLong();
    std::vector<QString> kljucevi(veze.size());
    std::vector<std::thread> niti;
    for (size_t i = 0; i < veze.size(); ++i)
        niti.emplace_back([&, i] {
            kljucevi[i] = veze[i]
                              ->ExecuteScalar("SELECT string_agg(NoviUzlazniID()::text, ' ') FROM "
                                              "generate_series(1, 25000)")
                              .toString();
        });
    for (std::thread& n : niti)
        n.join();
    const qint64 poslije = veze.front()->ExecuteScalar(kSat).toLongLong();
    QSet<QString> svi;
    for (const QString& k : kljucevi)
        for (const QString& kljuc : k.split(' ', Qt::SkipEmptyParts)) {
            svi.insert(kljuc);
            ASSERT_EQ(kljuc[14], QChar('7')) << kljuc.toStdString();
            ASSERT_GE(milisekunde(kljuc), prije) << kljuc.toStdString();
            ASSERT_LE(milisekunde(kljuc), poslije) << kljuc.toStdString();
        }
    EXPECT_EQ(svi.size(), 100000);
}

// A session whose search path puts another schema before the server's own (one of the owner's,
// with a random key and a clock of its own that always give the same) still gets keys of the
// server's clock and randomness: two keys of one statement differ, and their milliseconds are now.
TEST(UzlazniKljuc, ASessionsSearchPathNeverReachesTheKey) {
    ado::TADOConnection& c = testsupport::connMain();
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(c);
    vlasnik.Execute("DROP SCHEMA IF EXISTS zamka_kljuca CASCADE; CREATE SCHEMA zamka_kljuca; "
                    "CREATE FUNCTION zamka_kljuca.gen_random_uuid() RETURNS uuid LANGUAGE sql AS "
                    "$$SELECT '00000000-0000-4000-8000-000000000000'::uuid$$; "
                    "CREATE FUNCTION zamka_kljuca.clock_timestamp() RETURNS timestamptz LANGUAGE sql AS "
                    "$$SELECT '2001-01-01 00:00:00+00'::timestamptz$$; "
                    "GRANT USAGE ON SCHEMA zamka_kljuca TO PUBLIC");
    const qint64 prije = c.ExecuteScalar(kSat).toLongLong();
    c.Execute("SET search_path = zamka_kljuca, pg_catalog, public");
    const QStringList kljucevi =
        c.ExecuteScalar("SELECT NoviUzlazniID()::text || ' ' || NoviUzlazniID()::text").toString().split(' ');
    c.Execute("RESET search_path");
    vlasnik.Execute("DROP SCHEMA zamka_kljuca CASCADE");
    const qint64 poslije = c.ExecuteScalar(kSat).toLongLong();
    ASSERT_EQ(kljucevi.size(), 2);
    EXPECT_NE(kljucevi[0], kljucevi[1]);
    for (const QString& kljuc : kljucevi) {
        EXPECT_GE(milisekunde(kljuc), prije) << kljuc.toStdString();
        EXPECT_LE(milisekunde(kljuc), poslije) << kljuc.toStdString();
    }
}
