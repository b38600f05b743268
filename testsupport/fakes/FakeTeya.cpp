/*
 * Registers one handler for three POST paths and keeps what each request carried, so a test can
 * inspect it afterwards. The handler first unwraps a proxied body, so the later checks read direct
 * and proxied requests alike. Wrong credentials, device code or token are answered with an HTTP
 * error, while a malformed envelope or missing payment fields go to the list of errors and the
 * request is still processed.
 */
#include "testsupport/fakes/FakeTeya.h"

#include <QJsonDocument>
#include <openssl/evp.h>

namespace testsupport {

namespace {

// The same 16 bytes serve as key and vector, so kljuc must hold at least 16. A failed decryption
// gives an empty array, which the caller sees as an empty JSON object.
QByteArray desifriraj(const QByteArray& base64, const QByteArray& kljuc) {
    const QByteArray ulaz = QByteArray::fromBase64(base64);
    // One spare block, since the update step may write up to a block more than its input. For 32
    // bytes of input holding 20 of text, d1 is 16 and d2 is 4, and the result is cut to 20.
    QByteArray izlaz(ulaz.size() + 16, '\0');
    int d1 = 0, d2 = 0;
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(c, EVP_aes_128_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(kljuc.constData()),
                       reinterpret_cast<const unsigned char*>(kljuc.constData()));
    const bool ok = EVP_DecryptUpdate(c, reinterpret_cast<unsigned char*>(izlaz.data()), &d1,
                                      reinterpret_cast<const unsigned char*>(ulaz.constData()),
                                      static_cast<int>(ulaz.size())) == 1 &&
                    EVP_DecryptFinal_ex(c, reinterpret_cast<unsigned char*>(izlaz.data()) + d1, &d2) == 1;
    EVP_CIPHER_CTX_free(c);
    return ok ? izlaz.left(d1 + d2) : QByteArray();
}

} // namespace

FakeTeya::FakeTeya(QString clientId, QString clientSecret, QString proxyPrefiks)
    : clientId_(std::move(clientId)), clientSecret_(std::move(clientSecret)),
      prefiks_(std::move(proxyPrefiks)) {
    for (const char* p : {"/oauth/v2/device", "/oauth/v2/oauth-token", "/poslink/v3/payment-requests"}) {
        const QString putanja = QString::fromLatin1(p);
        // The path is captured by value because the loop's variable ends with each pass; the
        // captured this ties the routes to this object's address.
        server.on("POST", putanja,
                  [this, putanja](const FakeHttpsServer::Request& r) { return odgovori(putanja, r); });
    }
}

FakeHttpsServer::Reply FakeTeya::odgovori(const QString& putanja, const FakeHttpsServer::Request& r) {
    // Stored before any check, as is the request below, so refused requests count too and one call
    // adds one entry to each list.
    kljucevi_ << r.header("Idempotency-Key");
    QJsonObject o = QJsonDocument::fromJson(r.body).object();
    if (o.contains(QLatin1String("x-timestamp"))) {
        if (o.size() != 2 || !o.contains(QLatin1String("data")))
            greske_ << putanja + ": tijelo proxyja nije {data, x-timestamp}";
        // With prefix "abcdefghij" and timestamp "1700000000" the key is "abcdefghij170000".
        const QByteArray kljuc =
            (prefiks_ + o.value(QLatin1String("x-timestamp")).toString()).left(16).toUtf8();
        o = QJsonDocument::fromJson(desifriraj(o.value(QLatin1String("data")).toString().toLatin1(), kljuc))
                .object();
        if (o.isEmpty())
            greske_ << putanja + ": podaci se ne dešifriraju";
    }
    zahtjevi_ << qMakePair(putanja, o);
    // A missing field or one that is not a string reads as empty, so a numeric store_id counts as
    // missing.
    const auto t = [&](const char* m) { return o.value(QLatin1String(m)).toString(); };
    if (putanja.startsWith(QLatin1String("/oauth/"))) {
        if (t("autorizacija") != QLatin1String("device") || t("client_id") != clientId_ ||
            t("client_secret") != clientSecret_)
            return FakeHttpsServer::Reply::json(
                R"({"code":"invalid_client","description":"Neispravan klijent"})", 401);
        if (putanja.endsWith(QLatin1String("device")))
            return FakeHttpsServer::Reply::json(
                QJsonDocument(
                    QJsonObject{{"action", "autorizacija"},
                                {"data", QJsonObject{{"device_code", uredjajKod},
                                                     {"verification_url_complete", adresaPrijave}}}})
                    .toJson(QJsonDocument::Compact));
        if (t("device_code") != uredjajKod)
            return FakeHttpsServer::Reply::json(R"({"code":"invalid_grant","description":"Nepoznat uređaj"})",
                                                400);
        return FakeHttpsServer::Reply::json(
            QJsonDocument(QJsonObject{{"action", "getToken"}, {"data", QJsonObject{{"access_token", token}}}})
                .toJson(QJsonDocument::Compact));
    }
    if (r.header("Authorization") != "Bearer " + token.toUtf8())
        return FakeHttpsServer::Reply::json(R"({"code":"unauthorized","description":"Token nije valjan"})",
                                            401);
    if (t("transaction_type") != QLatin1String("SALE") || t("store_id").isEmpty())
        greske_ << putanja + ": nedostaju transaction_type ili store_id";
    // The replacement comes after the token check, so a bad token still gets 401.
    if (zamijeni)
        return zamjena;
    return FakeHttpsServer::Reply::json(
        R"({"action":"payment","code":"PENDING","description":"Poslano na terminal"})");
}

} // namespace testsupport
