#pragma once

// AES with a choice of chaining and padding, over OpenSSL's EVP ciphers. Stateless: each
// call makes and frees its own cipher context.

#include <QByteArray>

namespace funkcije {

enum TChainingMode { cmCBC, cmCFB8bit, cmCFBblock, cmOFB, cmCTR, cmECB };
enum TPaddingMode { pmZeroPadding, pmANSIX923, pmISO10126, pmISO7816, pmPKCS7, pmRandomPadding };

class TAES {
public:
    // KeySize in bits (128, 192 or 256); the key is taken from the start of Key, a short key
    // is filled with zero bytes. The first 16 bytes of InitVector are used (zero-filled when
    // shorter). Only CBC and ECB pad; the stream modes give output as long as the input.
    // Throws std::runtime_error with a Croatian message on a bad key size, a cipher text of
    // CBC/ECB that is not whole blocks, or padding that does not fit the data.
    static QByteArray Encrypt(const QByteArray& Data, const QByteArray& Key, int KeySize,
                              const QByteArray& InitVector, TChainingMode ChainingMode,
                              TPaddingMode PaddingMode);
    static QByteArray Decrypt(const QByteArray& Crypt, const QByteArray& Key, int KeySize,
                              const QByteArray& InitVector, TChainingMode ChainingMode,
                              TPaddingMode PaddingMode);

    // CBC with a random first block in front of the data: the output carries no separate
    // vector, and DecryptCBC drops the first block again, whatever vector it uses.
    static QByteArray EncryptCBC(const QByteArray& AData, const QByteArray& AKey, int AKeySize,
                                 TPaddingMode APaddingMode);
    static QByteArray DecryptCBC(const QByteArray& ACrypt, const QByteArray& AKey, int AKeySize,
                                 TPaddingMode APaddingMode);

    // The padding steps, public for the callers that frame blocks themselves.
    static QByteArray AddPadding(const QByteArray& Data, TPaddingMode PaddingMode);
    static QByteArray RemovePadding(const QByteArray& Data, TPaddingMode PaddingMode);
};

} // namespace funkcije
