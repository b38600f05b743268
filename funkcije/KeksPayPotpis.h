#pragma once

// The two ciphers of the KEKS Pay requests: the request signature (an MD5 digest sealed with
// Triple DES) and the AES encryption of the merchant's tax number in the payment QR address.

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// The signature's initial vector failed to load; the message says why, in Croatian.
class EKeksPayPostavke : public std::runtime_error {
public:
    explicit EKeksPayPostavke(const QString& poruka);
    QString message() const { return poruka_; }

private:
    QString poruka_;
};

// The 8-byte initial vector of the signature, given with the service contract: the column
// VektorPotpisa of the API settings row "KeksPay", stored scrambled as 16 hexadecimal
// characters. A missing row, an empty value or one that is not 16 hexadecimal characters
// throws EKeksPayPostavke; no request is signed with a vector nobody set.
QByteArray KeksPayVektorPotpisa(ado::TADOConnection& conn);

// The value as the settings store it (scrambled), for the settings form and set-up.
QString KeksPayVektorZaPostavke(const QString& hex);

// MD5 of the data as 32 upper-case hex characters, turned back into its 16 bytes, padded
// with eight bytes of 8 and enciphered with Triple DES in CBC mode under the key and the
// 8-byte initial vector: 48 upper-case hex characters. A 16-byte key is used as a two-key,
// 24 bytes as a three-key Triple DES key; other lengths are cut or filled with zero bytes to 24.
QString SifrirajMD5Sazetak(const QByteArray& podaci, const QByteArray& kljuc, const QByteArray& vektor);

// The request signature with the initial vector of the settings (throws as KeksPayVektorPotpisa).
QString SifrirajMD5Sazetak(ado::TADOConnection& conn, const QByteArray& podaci, const QByteArray& kljuc);

// AES-128 in CBC mode with PKCS #7 padding; the first 16 bytes of key and vector are used
// (shorter ones are filled with zero bytes). The cipher bytes in Base64.
QString SifrirajAES(const QByteArray& podaci, const QByteArray& kljuc, const QByteArray& vektor);

} // namespace funkcije
