#pragma once

// The two ciphers of the KEKS Pay requests: the request signature (an MD5 digest sealed with
// Triple DES) and the AES encryption of the merchant's tax number in the payment QR address.

#include <QByteArray>
#include <QString>

namespace funkcije {

// The 8-byte initial vector of the signature belongs to the service contract; it is a
// setting of the installation (eight zero bytes until set).
QByteArray KeksPayVektorPotpisa();
void PostaviKeksPayVektorPotpisa(const QByteArray& vektor);

// MD5 of the data as 32 upper-case hex characters, turned back into its 16 bytes, padded
// with eight bytes of 8 and enciphered with Triple DES in CBC mode under the key: 48
// upper-case hex characters. A 16-byte key is used as a two-key, 24 bytes as a three-key
// Triple DES key; other lengths are cut or filled with zero bytes to 24.
QString SifrirajMD5Sazetak(const QByteArray& podaci, const QByteArray& kljuc);

// AES-128 in CBC mode with PKCS #7 padding; the first 16 bytes of key and vector are used
// (shorter ones are filled with zero bytes). The cipher bytes in Base64.
QString SifrirajAES(const QByteArray& podaci, const QByteArray& kljuc, const QByteArray& vektor);

} // namespace funkcije
