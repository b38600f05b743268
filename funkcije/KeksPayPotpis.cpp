#include "funkcije/KeksPayPotpis.h"

#include "funkcije/TAES.h"

#include <QCryptographicHash>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace funkcije {

namespace {

QByteArray& vektorPotpisa() {
    static QByteArray v(8, '\0');
    return v;
}

QByteArray naDuljinu(QByteArray b, int n) {
    b.resize(n, '\0');
    return b;
}

// One pass of an EVP cipher without its own padding.
QByteArray sifriraj(const EVP_CIPHER* cipher, const QByteArray& podaci, const QByteArray& kljuc,
                    const QByteArray& vektor) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), cipher, nullptr,
                                   reinterpret_cast<const unsigned char*>(kljuc.constData()),
                                   reinterpret_cast<const unsigned char*>(vektor.constData())) != 1)
        throw std::runtime_error("cipher init");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    QByteArray out(podaci.size() + 32, '\0');
    int n1 = 0;
    int n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(podaci.constData()),
                          static_cast<int>(podaci.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), o + n1, &n2) != 1)
        throw std::runtime_error("cipher");
    out.resize(n1 + n2);
    return out;
}

} // namespace

QByteArray KeksPayVektorPotpisa() {
    return vektorPotpisa();
}

void PostaviKeksPayVektorPotpisa(const QByteArray& vektor) {
    vektorPotpisa() = naDuljinu(vektor, 8);
}

QString SifrirajMD5Sazetak(const QByteArray& podaci, const QByteArray& kljuc) {
    const QByteArray hex = QCryptographicHash::hash(podaci, QCryptographicHash::Md5).toHex().toUpper();
    QByteArray blok = QByteArray::fromHex(hex);
    blok.append(8, '\x08');
    const bool dvaKljuca = kljuc.size() == 16;
    const QByteArray k = dvaKljuca ? kljuc : naDuljinu(kljuc, 24);
    const QByteArray sifra =
        sifriraj(dvaKljuca ? EVP_des_ede_cbc() : EVP_des_ede3_cbc(), blok, k, vektorPotpisa());
    return QString::fromLatin1(sifra.toHex().toUpper());
}

QString SifrirajAES(const QByteArray& podaci, const QByteArray& kljuc, const QByteArray& vektor) {
    return QString::fromLatin1(TAES::Encrypt(podaci, kljuc, 128, vektor, cmCBC, pmPKCS7).toBase64());
}

} // namespace funkcije
