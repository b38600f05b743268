/*
 * Encrypts and decrypts byte arrays with AES, passing each buffer whole through OpenSSL's EVP
 * interface. Encrypt pads the data when the mode needs whole blocks and then calls run; Decrypt
 * calls run and then strips the padding, so both need the same key, key size, vector, chaining and
 * padding. EncryptCBC and DecryptCBC are a pair of their own on top of these, with one extra block
 * in front of the data. Failures surface as std::runtime_error.
 */
#include "funkcije/TAES.h"

#include <QUuid>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace funkcije {

namespace {

// The AES block in bytes, the same for all three key sizes; it is also the length of the vector.
constexpr int kBlok = 16;

// A key size other than these three, or a mode outside the enum, leaves the switches and reaches
// the throw at the end, so the result is never null.
const EVP_CIPHER* cipherFor(int keySize, TChainingMode mode) {
    switch (keySize) {
    case 128:
        switch (mode) {
        case cmCBC:
            return EVP_aes_128_cbc();
        case cmCFB8bit:
            return EVP_aes_128_cfb8();
        case cmCFBblock:
            return EVP_aes_128_cfb128();
        case cmOFB:
            return EVP_aes_128_ofb();
        case cmCTR:
            return EVP_aes_128_ctr();
        case cmECB:
            return EVP_aes_128_ecb();
        }
        break;
    case 192:
        switch (mode) {
        case cmCBC:
            return EVP_aes_192_cbc();
        case cmCFB8bit:
            return EVP_aes_192_cfb8();
        case cmCFBblock:
            return EVP_aes_192_cfb128();
        case cmOFB:
            return EVP_aes_192_ofb();
        case cmCTR:
            return EVP_aes_192_ctr();
        case cmECB:
            return EVP_aes_192_ecb();
        }
        break;
    case 256:
        switch (mode) {
        case cmCBC:
            return EVP_aes_256_cbc();
        case cmCFB8bit:
            return EVP_aes_256_cfb8();
        case cmCFBblock:
            return EVP_aes_256_cfb128();
        case cmOFB:
            return EVP_aes_256_ofb();
        case cmCTR:
            return EVP_aes_256_ctr();
        case cmECB:
            return EVP_aes_256_ecb();
        }
        break;
    }
    throw std::runtime_error("AES: nepodržana duljina ključa (dopuštene su 128, 192 i 256 bita).");
}

// EVP reads as many key and vector bytes as the cipher needs and is not told the buffer's length,
// so the buffer must be full. For 16 bytes, a 5-byte key gets 11 zero bytes and a 20-byte key
// loses its last 4.
QByteArray toLength(const QByteArray& b, int n) {
    QByteArray r = b.left(n);
    if (r.size() < n)
        r.append(QByteArray(n - r.size(), '\0'));
    return r;
}

// n is 0 when ISO 10126 padding needs only its count byte; the generator is then not called.
QByteArray randomBytes(int n) {
    QByteArray r(n, '\0');
    if (n > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(r.data()), n) != 1)
        throw std::runtime_error("AES: izvor slučajnih brojeva nije dostupan.");
    return r;
}

bool padsBlocks(TChainingMode mode) {
    return mode == cmCBC || mode == cmECB;
}

// One pass of the cipher over whole data, padding handled by the caller.
QByteArray run(bool encrypt, const QByteArray& data, const QByteArray& key, int keySize, const QByteArray& iv,
               TChainingMode mode) {
    const EVP_CIPHER* cipher = cipherFor(keySize, mode);
    // With EVP's padding off, a partial block would fail only in the final call; this gives the
    // clearer message first. Empty data passes.
    if (padsBlocks(mode) && data.size() % kBlok != 0)
        throw std::runtime_error("AES: duljina šifriranih podataka nije višekratnik bloka od 16 bajtova.");
    const QByteArray k = toLength(key, keySize / 8);
    const QByteArray v = toLength(iv, kBlok);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // These point into k and v, which must stay alive until the init call has taken them.
    const auto* kp = reinterpret_cast<const unsigned char*>(k.constData());
    // ECB has no vector, so InitVector is ignored there.
    const auto* vp = mode == cmECB ? nullptr : reinterpret_cast<const unsigned char*>(v.constData());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, kp, vp, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("AES: šifra se ne može pripremiti.");
    // Without this EVP would add a second padding when encrypting, and when decrypting would check
    // and strip PKCS7 itself, whatever PaddingMode says.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // One spare block is the room EVP may ask for beyond the input length; the truncate below cuts
    // to what was written.
    QByteArray out(data.size() + kBlok, '\0');
    int n1 = 0;
    int n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1)
        throw std::runtime_error("AES: šifriranje nije uspjelo.");
    out.truncate(n1 + n2);
    return out;
}

} // namespace

// With 13 bytes n is 3, and the tail is 03 03 03 for PKCS7, 00 00 03 for ANSI X9.23, 80 00 00 for
// ISO 7816. Except for zero and random filling, 16 bytes grow to 32, so that removal finds a
// marker.
QByteArray TAES::AddPadding(const QByteArray& Data, TPaddingMode PaddingMode) {
    const int rest = static_cast<int>(Data.size() % kBlok);
    if ((PaddingMode == pmZeroPadding || PaddingMode == pmRandomPadding) && rest == 0)
        return Data;
    const int n = kBlok - rest;
    QByteArray out = Data;
    switch (PaddingMode) {
    case pmZeroPadding:
        out.append(QByteArray(n, '\0'));
        break;
    case pmANSIX923:
        out.append(QByteArray(n - 1, '\0'));
        out.append(static_cast<char>(n));
        break;
    case pmISO10126:
        out.append(randomBytes(n - 1));
        out.append(static_cast<char>(n));
        break;
    case pmISO7816:
        out.append(static_cast<char>(0x80));
        out.append(QByteArray(n - 1, '\0'));
        break;
    case pmPKCS7:
        out.append(QByteArray(n, static_cast<char>(n)));
        break;
    case pmRandomPadding:
        out.append(randomBytes(n));
        break;
    }
    return out;
}

QByteArray TAES::RemovePadding(const QByteArray& Data, TPaddingMode PaddingMode) {
    switch (PaddingMode) {
    case pmPKCS7:
    case pmANSIX923:
    case pmISO10126: {
        if (Data.isEmpty())
            return Data;
        // Read as unsigned, so that a byte of 128 or more becomes a large count and not a negative
        // one.
        const int n = static_cast<unsigned char>(Data.back());
        // A count longer than the data cannot come from our padding: a wrong key or damaged
        // data, reported rather than answered with garbage.
        if (n > Data.size())
            throw std::runtime_error(
                "AES: dopuna ne odgovara podacima (pogrešan ključ ili oštećeni podaci).");
        return Data.left(Data.size() - n);
    }
    case pmISO7816: {
        // Searched from the end, since the data may hold 0x80 bytes of its own.
        const qsizetype at = Data.lastIndexOf(static_cast<char>(0x80));
        return at < 0 ? Data : Data.left(at);
    }
    // This filling carries no count, so it stays: 13 bytes come back as 16, and the caller must
    // know the length.
    case pmZeroPadding:
    case pmRandomPadding:
        break;
    }
    return Data;
}

QByteArray TAES::Encrypt(const QByteArray& Data, const QByteArray& Key, int KeySize,
                         const QByteArray& InitVector, TChainingMode ChainingMode, TPaddingMode PaddingMode) {
    const QByteArray plain = padsBlocks(ChainingMode) ? AddPadding(Data, PaddingMode) : Data;
    return run(true, plain, Key, KeySize, InitVector, ChainingMode);
}

QByteArray TAES::Decrypt(const QByteArray& Crypt, const QByteArray& Key, int KeySize,
                         const QByteArray& InitVector, TChainingMode ChainingMode, TPaddingMode PaddingMode) {
    const QByteArray plain = run(false, Crypt, Key, KeySize, InitVector, ChainingMode);
    return padsBlocks(ChainingMode) ? RemovePadding(plain, PaddingMode) : plain;
}

QByteArray TAES::EncryptCBC(const QByteArray& AData, const QByteArray& AKey, int AKeySize,
                            TPaddingMode APaddingMode) {
    // The random first block and the vector must differ: with the block as its own vector the
    // first cipher block would be the cipher of sixteen zero bytes, the same every time, and
    // equal data would give equal output.
    const QByteArray prviBlok = QUuid::createUuid().toRfc4122();
    const QByteArray vektor = QUuid::createUuid().toRfc4122();
    return Encrypt(prviBlok + AData, AKey, AKeySize, vektor, cmCBC, APaddingMode);
}

QByteArray TAES::DecryptCBC(const QByteArray& ACrypt, const QByteArray& AKey, int AKeySize,
                            TPaddingMode APaddingMode) {
    // CBC mixes the vector only into the first plain block, and later blocks depend on the cipher
    // block before them. A wrong vector thus spoils just the block that mid drops.
    const QByteArray vektor = QUuid::createUuid().toRfc4122();
    return Decrypt(ACrypt, AKey, AKeySize, vektor, cmCBC, APaddingMode).mid(kBlok);
}

} // namespace funkcije
