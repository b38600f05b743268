/*
 * Seals a message's content with AES-128 in CBC mode and puts it into compact JSON beside the time
 * stamp its key is made from. The prefix is shared by the whole program and read and set under a
 * mutex. SealedMessage takes one stamp for both the key and the JSON, so a receiver with the same
 * prefix can derive the key again.
 */
#include "net/SealedFields.h"

#include "funkcije/TAES.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

namespace net {

namespace {

QMutex prefixLock;
QString prefixValue;

QByteArray keyOf(const QString& timestamp, const QString& prefix) {
    // Key and vector both come from the same text; the key is its first 16 characters,
    // the vector its first 16 bytes, which for these ASCII digits are the same bytes.
    return (prefix + timestamp).left(16).toUtf8();
}

QByteArray vectorOf(const QString& timestamp, const QString& prefix) {
    return (prefix + timestamp).toUtf8().left(16);
}

} // namespace

QString SealPrefix() {
    QMutexLocker l(&prefixLock);
    return prefixValue;
}

void SetSealPrefix(const QString& prefix) {
    QMutexLocker l(&prefixLock);
    prefixValue = prefix;
}

QString SealTimestamp(const QDateTime& local) {
    // Relabels the wall-clock time as UTC without shifting it: 01:00 on 1.1.1970 gives 3600000 in
    // every time zone.
    const QDateTime asUtc(local.date(), local.time(), Qt::UTC);
    return QString::number(asUtc.toMSecsSinceEpoch());
}

QString SealField(const QByteArray& contentUtf8, const QString& timestamp, const QString& prefix) {
    const QByteArray sealed =
        funkcije::TAES::Encrypt(contentUtf8, keyOf(timestamp, prefix), 128, vectorOf(timestamp, prefix),
                                funkcije::cmCBC, funkcije::pmPKCS7);
    return QString::fromLatin1(sealed.toBase64());
}

// Needs the stamp that came with the message; another one generally gives another key.
QByteArray OpenSealedField(const QString& base64, const QString& timestamp, const QString& prefix) {
    return funkcije::TAES::Decrypt(QByteArray::fromBase64(base64.toLatin1()), keyOf(timestamp, prefix), 128,
                                   vectorOf(timestamp, prefix), funkcije::cmCBC, funkcije::pmPKCS7);
}

QByteArray SealedMessage(const QString& field, const QByteArray& contentUtf8, const QDateTime& now) {
    const QString ts = SealTimestamp(now);
    QJsonObject o;
    o.insert("x-timestamp", ts);
    o.insert(field, SealField(contentUtf8, ts, SealPrefix()));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace net
