#include "net/SealedFields.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace net;

// Expected values made with the openssl command line: the key and vector are the hex of the
// first 16 bytes of "Abcde1734567890123":
//   printf '{"a":"b"}' | openssl enc -aes-128-cbc -K 41626364653137333435363738393031
//       -iv 41626364653137333435363738393031 -base64 -A
TEST(SealedFields, MatchesOpenSslAndStaysOnOneLine) {
    EXPECT_EQ(SealField(R"({"a":"b"})", "1734567890123", "Abcde"), QString("HUdIe4MRw3MKQPehFB10lw=="));

    // 88 bytes of UTF-8 (40 times "š" in a JSON string): longer than one 76-character line
    // of Base64, still one line.
    const QByteArray longContent = (QString(R"({"t":")") + QString(40, QChar(0x0161)) + "\"}").toUtf8();
    ASSERT_EQ(longContent.size(), 88);
    const QString sealed = SealField(longContent, "1734567890123", "Abcde");
    EXPECT_EQ(sealed,
              QString("dFazZugs2/IPLU+Z2BLKKA2ivNVSUea3a+xAKX2zkpI99odhwudVQEldrTMv8KimdBAap73AHcUfAJqwitZ5+"
                      "QmxtRkE23sRUOr+zjvT9ri6Iw4bR9Z+6QtdOw4W+Qq+"));
    EXPECT_FALSE(sealed.contains('\n'));
    EXPECT_EQ(OpenSealedField(sealed, "1734567890123", "Abcde"), longContent);
}

TEST(SealedFields, TimestampIsLocalWallClockReadAsUtc) {
    // date -d '2024-12-19 00:24:50.123 UTC' +%s%3N gives 1734567890123; the local reading
    // of the same wall-clock time gives the same digits whatever the zone.
    const QDateTime local(QDate(2024, 12, 19), QTime(0, 24, 50, 123), Qt::LocalTime);
    EXPECT_EQ(SealTimestamp(local), QString("1734567890123"));
}

TEST(SealedFields, MessageUsesOneClockReadingForStampAndKey) {
    SetSealPrefix("Abcde");
    const QDateTime local(QDate(2024, 12, 19), QTime(0, 24, 50, 123), Qt::LocalTime);
    const QJsonObject o = QJsonDocument::fromJson(SealedMessage("data", R"({"a":"b"})", local)).object();
    EXPECT_EQ(o.value("x-timestamp").toString(), QString("1734567890123"));
    EXPECT_EQ(o.value("data").toString(), QString("HUdIe4MRw3MKQPehFB10lw=="));
    SetSealPrefix({});
}
