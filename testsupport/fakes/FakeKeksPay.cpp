/*
 * Answers three payment operations after checking the signature of the request body. Every
 * operation is routed to odgovori(), which records the request, rebuilds the signed text from the
 * members, compares its potpis() with the sent hash and picks the answer from the fields the test
 * has set.
 */
#include "testsupport/fakes/FakeKeksPay.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <openssl/evp.h>

namespace testsupport {

FakeKeksPay::FakeKeksPay(QByteArray kljuc, QByteArray vektor)
    : kljuc_(std::move(kljuc)), vektor_(std::move(vektor)) {
    for (const char* op : {"adviceinfo", "kekstrxqry", "tipssum"}) {
        const QString o = QString::fromLatin1(op);
        server.on("POST", "/api/" + o,
                  [this, o](const FakeHttpsServer::Request& r) { return odgovori(o, r); });
    }
}

// The digest of 16 bytes and 8 bytes of padding make three cipher blocks, 24 bytes, which give the
// 48 hex digits.
QString FakeKeksPay::potpis(const QByteArray& tekst) const {
    unsigned char md5[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(tekst.constData(), static_cast<size_t>(tekst.size()), md5, &n, EVP_md5(), nullptr);
    QByteArray blok(reinterpret_cast<const char*>(md5), static_cast<int>(n));
    // Eight bytes of value 8 are the PKCS#7 padding of a text that already fills its blocks. It is
    // added by hand, so the cipher's own padding is switched off below; with both, the result
    // would grow to 64 digits.
    blok += QByteArray(8, 8);
    // Three-key Triple DES reads exactly 24 key bytes: a longer key is cut, a key of 16 gets 8
    // zero bytes.
    QByteArray kljuc = kljuc_.left(24);
    kljuc += QByteArray(24 - kljuc.size(), '\0');
    QByteArray izlaz(blok.size() + 8, '\0');
    int d1 = 0, d2 = 0;
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(c, EVP_des_ede3_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(kljuc.constData()),
                       reinterpret_cast<const unsigned char*>(vektor_.constData()));
    EVP_CIPHER_CTX_set_padding(c, 0);
    EVP_EncryptUpdate(c, reinterpret_cast<unsigned char*>(izlaz.data()), &d1,
                      reinterpret_cast<const unsigned char*>(blok.constData()),
                      static_cast<int>(blok.size()));
    EVP_EncryptFinal_ex(c, reinterpret_cast<unsigned char*>(izlaz.data()) + d1, &d2);
    EVP_CIPHER_CTX_free(c);
    return QString::fromLatin1(izlaz.left(d1 + d2).toHex().toUpper());
}

FakeHttpsServer::Reply FakeKeksPay::odgovori(const QString& operacija, const FakeHttpsServer::Request& r) {
    zahtjevi_ << qMakePair(operacija, r.body);
    // A replacement answer skips the checks, so such a request is recorded but adds nothing to
    // greske().
    if (zamijeni)
        return zamjena;
    const QJsonObject o = QJsonDocument::fromJson(r.body).object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!it.value().isString())
            greske_ << operacija + ": " + it.key() + " nije tekst";
    // A missing member, or one that is not text, counts as empty, so it adds nothing to the signed
    // text.
    const auto t = [&](const char* m) { return o.value(QLatin1String(m)).toString().toUtf8(); };
    // The order is part of the signature: epochtime "1700", tid "T1", amount "5.00" and bill_id
    // "B7" sign "1700T15.00B7".
    const QByteArray potpisano = operacija == QLatin1String("tipssum")
                                     ? t("epochtime_from") + t("epochtime_to") + t("cid") + t("tid")
                                     : t("epochtime") + t("tid") + t("amount") + t("bill_id");
    if (t("hash") != potpis(potpisano).toLatin1()) {
        greske_ << operacija + ": pogrešan potpis";
        return FakeHttpsServer::Reply::json(R"({"status_code":"-13","message":"wrong hash"})");
    }
    if (operacija == QLatin1String("adviceinfo")) {
        const QString bill = QString::fromUtf8(t("bill_id"));
        const QString status = statusRacuna.value(bill, QStringLiteral("-23"));
        return FakeHttpsServer::Reply::json(
            QJsonDocument(
                QJsonObject{{"status_code", status}, {"bill_id", bill}, {"tid", QString::fromUtf8(t("tid"))}})
                .toJson(QJsonDocument::Compact));
    }
    return FakeHttpsServer::Reply::json(operacija == QLatin1String("tipssum") ? napojnice : transakcije);
}

} // namespace testsupport
