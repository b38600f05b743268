#pragma once

// JSON Web Tokens of the REST API server: compact JWS with HMAC-SHA256 (RFC 7519 / 7515).
// The signing key is drawn from OpenSSL's cryptographic random source at every start of the
// listener, so tokens never outlive the process that issued them.

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace net {

class TJwtSigner {
public:
    static constexpr int kTrajanjeMinuta = 60;

    // A signer with a fresh random 256-bit key.
    TJwtSigner();
    // A signer with the given key (tests, the benchmark).
    explicit TJwtSigner(QByteArray key);

    // A token for the user: header {"alg":"HS256","typ":"JWT"}; claims iss "Welmo", sub,
    // iat, exp (iat + 60 minutes), jti (random), LanguageId "HR", CurrencyId "HRK",
    // admin false.
    QString Issue(const QString& subject, const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    // The claims of a token that carries a valid HS256 signature under this key, names the
    // algorithm HS256 in its header, has not expired, was issued by "Welmo" and has a
    // token identifier; an empty object for every other text.
    QJsonObject Verify(const QString& token, const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    // base64url(header).base64url(claims) signed under the key (tests build foreign
    // tokens with it).
    static QString Sign(const QJsonObject& header, const QJsonObject& claims, const QByteArray& key);

private:
    QByteArray key_;
};

} // namespace net
