/*
 * Builds and checks compact three-part tokens with one symmetric key that the signer holds. Issue
 * assembles the claims and gives them to Sign, which encodes both JSON parts and appends their
 * HMAC. Verify goes the other way: it splits the text, decodes it, recomputes the HMAC over the
 * received characters and then judges the claims. A rejected token gives an empty object, while a
 * failure inside OpenSSL throws. The key is set by the constructor, and the two const methods just
 * read it.
 */
#include "net/Jwt.h"

#include <QJsonDocument>
#include <QUuid>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace net {

namespace {

// Shared by encoder and decoder, so both use the URL alphabet without trailing "=".
constexpr auto kB64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray hmacSha256(const QByteArray& key, const QByteArray& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.constData(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()), out,
              &len))
        throw std::runtime_error("HMAC-SHA256 nije uspio");
    // len holds the bytes really written, 32 for SHA-256; the rest of the larger buffer is left
    // out.
    return QByteArray(reinterpret_cast<const char*>(out), static_cast<int>(len));
}

bool decodePart(const QByteArray& part, QByteArray& out) {
    // Without the abort flag Qt skips characters outside the alphabet, and several texts would
    // decode to the same bytes.
    const auto r = QByteArray::fromBase64Encoding(part, kB64Url | QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return false;
    out = *r;
    return true;
}

bool jsonObject(const QByteArray& text, QJsonObject& out) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    out = doc.object();
    return true;
}

} // namespace

TJwtSigner::TJwtSigner() : key_(32, '\0') {
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key_.data()), static_cast<int>(key_.size())) != 1)
        throw std::runtime_error("Slučajni ključ za potpis tokena nije dobiven");
}

TJwtSigner::TJwtSigner(QByteArray key) : key_(std::move(key)) {}

QString TJwtSigner::Sign(const QJsonObject& header, const QJsonObject& claims, const QByteArray& key) {
    const QByteArray input = QJsonDocument(header).toJson(QJsonDocument::Compact).toBase64(kB64Url) + '.' +
                             QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(kB64Url);
    return QString::fromLatin1(input + '.' + hmacSha256(key, input).toBase64(kB64Url));
}

QString TJwtSigner::Issue(const QString& subject, const QDateTime& now) const {
    const qint64 iat = now.toSecsSinceEpoch();
    QJsonObject claims;
    claims.insert("iss", "Welmo");
    claims.insert("sub", subject);
    claims.insert("iat", iat);
    claims.insert("exp", iat + kTrajanjeMinuta * 60);
    claims.insert("jti", QUuid::createUuid().toString(QUuid::WithoutBraces));
    claims.insert("LanguageId", "HR");
    claims.insert("CurrencyId", "HRK");
    claims.insert("admin", false);
    return Sign(QJsonObject{{"alg", "HS256"}, {"typ", "JWT"}}, claims, key_);
}

QJsonObject TJwtSigner::Verify(const QString& token, const QDateTime& now) const {
    const QByteArray text = token.toLatin1();
    // Checked before any decoding: the length bounds the work, and exactly two dots guarantee that
    // both searches below succeed.
    if (text.size() > 8192 || text.count('.') != 2)
        return {};
    const int d1 = text.indexOf('.');
    const int d2 = text.indexOf('.', d1 + 1);
    // For "aa.bbb.cc" d1 is 2 and d2 is 6, which gives "aa", mid(3, 3) = "bbb" and mid(7) = "cc".
    const QByteArray h = text.left(d1), c = text.mid(d1 + 1, d2 - d1 - 1), s = text.mid(d2 + 1);
    QByteArray headerJson, claimsJson, signature;
    if (!decodePart(h, headerJson) || !decodePart(c, claimsJson) || !decodePart(s, signature))
        return {};
    QJsonObject header, claims;
    if (!jsonObject(headerJson, header) || !jsonObject(claimsJson, claims))
        return {};
    // The algorithm is fixed by the server, never chosen by the token: "none", other HMAC
    // widths and public-key algorithms all fail here.
    if (header.value("alg").toString() != "HS256")
        return {};
    // The signed input is the text before the second dot as received; JSON written out again could
    // differ in its bytes.
    const QByteArray expected = hmacSha256(key_, text.left(d2));
    // The sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both
    // buffers. Its running time does not depend on where they differ.
    if (signature.size() != expected.size() ||
        CRYPTO_memcmp(signature.constData(), expected.constData(), static_cast<size_t>(expected.size())) != 0)
        return {};
    const QJsonValue exp = claims.value("exp"), iat = claims.value("iat");
    if (!exp.isDouble() || !iat.isDouble() || !claims.value("sub").isString())
        return {};
    // The expiry second itself is already too late: a token issued at 1000 has exp 4600, passes at
    // 4599 and fails at 4600.
    if (static_cast<qint64>(exp.toDouble()) <= now.toSecsSinceEpoch())
        return {};
    if (claims.value("iss").toString() != "Welmo" || claims.value("jti").toString().isEmpty())
        return {};
    return claims;
}

} // namespace net
