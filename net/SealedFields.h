#pragma once

// Sealed fields of the Socket.IO messages: a message carries "x-timestamp" (milliseconds
// from 1970 to the local wall-clock time, read as if it were UTC) and one field whose value
// is the content enciphered with AES-128-CBC / PKCS #7 under a key made from a short
// installation text followed by that time stamp, in Base64 on one line.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace net {

// The five-character text that enters the key; it must be the one the servers use, so it
// is a setting of the installation (empty until the start-up sets it).
QString SealPrefix();
void SetSealPrefix(const QString& prefix);

// Milliseconds from 1.1.1970 00:00 to the given local date and time, with no time-zone
// conversion, as plain decimal digits.
QString SealTimestamp(const QDateTime& local);

// The Base64 text of the content (UTF-8 bytes) sealed under prefix + time stamp.
QString SealField(const QByteArray& contentUtf8, const QString& timestamp, const QString& prefix);

// Reads a sealed field back (the receiving side; used where a server answers in kind).
QByteArray OpenSealedField(const QString& base64, const QString& timestamp, const QString& prefix);

// A whole message: {"x-timestamp": now, <field>: sealed content}, one reading of the clock
// for both, under SealPrefix().
QByteArray SealedMessage(const QString& field, const QByteArray& contentUtf8,
                         const QDateTime& now = QDateTime::currentDateTime());

} // namespace net
