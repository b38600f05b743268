/*
 * Signs and encrypts KEKS Pay request data with OpenSSL and TAES. The signature path reads the
 * stored vector from the settings row, unscrambles and checks it, then hashes the data and runs
 * the padded digest through one Triple DES pass. Nothing is kept between calls, and a vector that
 * cannot be used stops the signature with an exception before anything is enciphered.
 */
#include "funkcije/KeksPayPotpis.h"

#include "funkcije/TAES.h"
#include "platform/ado/TADOConnection.h"
#include "shell/SettingsPassword.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QVariant>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace funkcije {

namespace {

// OpenSSL reads the key and the vector through bare pointers at the cipher's fixed lengths, so a
// shorter array has to be filled up first or bytes past its end would be read.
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
    // With padding off the input must be a whole number of 8-byte blocks, otherwise
    // EVP_EncryptFinal_ex fails; the caller pads the data itself.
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

EKeksPayPostavke::EKeksPayPostavke(const QString& poruka)
    : std::runtime_error(poruka.toStdString()), poruka_(poruka) {}

QByteArray KeksPayVektorPotpisa(ado::TADOConnection& conn) {
    const QVariant v = conn.ExecuteScalar(
        "SELECT coalesce(VektorPotpisa, '') FROM PostavkeAPI WHERE Naziv = 'KeksPay' LIMIT 1");
    const QString pohranjeno = v.isNull() ? QString() : v.toString();
    // A missing row and an empty column both end here, because a NULL result was turned into an
    // empty text.
    if (pohranjeno.isEmpty())
        throw EKeksPayPostavke(QString::fromUtf8(
            "Nije upisan inicijalni vektor potpisa KEKS Pay zahtjeva (Postavke API servera, KeksPay); "
            "zahtjev nije potpisan."));
    const QString hex = shell::otkrijLozinkuIzPostavki(pohranjeno).trimmed();
    static const QRegularExpression uzorak(QStringLiteral("^[0-9A-Fa-f]{16}$"));
    if (!uzorak.match(hex).hasMatch())
        throw EKeksPayPostavke(QString::fromUtf8(
            "Inicijalni vektor potpisa KEKS Pay zahtjeva mora imati točno 16 heksadecimalnih znakova; "
            "zahtjev nije potpisan."));
    return QByteArray::fromHex(hex.toLatin1());
}

QString KeksPayVektorZaPostavke(const QString& hex) {
    // An empty entry stays empty, so that KeksPayVektorPotpisa reports it as not entered.
    return hex.isEmpty() ? QString() : shell::sakrijLozinkuZaPostavke(hex);
}

QString SifrirajMD5Sazetak(const QByteArray& podaci, const QByteArray& kljuc, const QByteArray& vektor) {
    const QByteArray hex = QCryptographicHash::hash(podaci, QCryptographicHash::Md5).toHex().toUpper();
    QByteArray blok = QByteArray::fromHex(hex);
    // The 16 digest bytes already fill two blocks, so the padding is a whole third one: 24 bytes
    // in, 24 bytes out, 48 hex characters.
    blok.append(8, '\x08');
    const bool dvaKljuca = kljuc.size() == 16;
    const QByteArray k = dvaKljuca ? kljuc : naDuljinu(kljuc, 24);
    const QByteArray sifra =
        sifriraj(dvaKljuca ? EVP_des_ede_cbc() : EVP_des_ede3_cbc(), blok, k, naDuljinu(vektor, 8));
    return QString::fromLatin1(sifra.toHex().toUpper());
}

QString SifrirajMD5Sazetak(ado::TADOConnection& conn, const QByteArray& podaci, const QByteArray& kljuc) {
    return SifrirajMD5Sazetak(podaci, kljuc, KeksPayVektorPotpisa(conn));
}

QString SifrirajAES(const QByteArray& podaci, const QByteArray& kljuc, const QByteArray& vektor) {
    return QString::fromLatin1(TAES::Encrypt(podaci, kljuc, 128, vektor, cmCBC, pmPKCS7).toBase64());
}

} // namespace funkcije
