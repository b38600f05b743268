#include "funkcije/TAES.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

QByteArray hex(const char* h) {
    return QByteArray::fromHex(h);
}

// Two blocks of the AES standard's mode examples (NIST SP 800-38A, F.1 to F.5); cipher texts
// checked with `openssl enc -aes-128-<mode> -nopad`.
const char* kKey128 = "2b7e151628aed2a6abf7158809cf4f3c";
const char* kIv = "000102030405060708090a0b0c0d0e0f";
const char* kPlain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51";

struct KnownAnswer {
    const char* name;
    TChainingMode mode;
    int keySize;
    const char* key;
    const char* iv;
    const char* cipher;
};

const KnownAnswer kKnownAnswers[] = {
    {"ECB", cmECB, 128, kKey128, kIv, "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"},
    {"CBC", cmCBC, 128, kKey128, kIv, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
    {"CFB8", cmCFB8bit, 128, kKey128, kIv,
     "3b79424c9c0dd436bace9e0ed4586a4f32b9ded50ae3ba69d472e88267fb5052"},
    {"CFB128", cmCFBblock, 128, kKey128, kIv,
     "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"},
    {"OFB", cmOFB, 128, kKey128, kIv, "3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"},
    {"CTR", cmCTR, 128, kKey128, "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff",
     "874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff"},
    // The counter carries across the 32-bit boundary into the next byte.
    {"CTR wrap", cmCTR, 128, kKey128, "000000000000000000000000ffffffff",
     "5800f09cbc987473b7dfa6c8f98d7218c9bc21c931ad4173d93a61d060ef9fff"},
    {"CBC-256", cmCBC, 256, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", kIv,
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
};

} // namespace

TEST(TAES, KnownAnswersEncryptAndDecrypt) {
    for (const auto& c : kKnownAnswers) {
        SCOPED_TRACE(c.name);
        // Whole blocks with zero padding add nothing, so the standard's vectors apply as
        // they stand to the block modes too.
        const QByteArray crypt =
            TAES::Encrypt(hex(kPlain), hex(c.key), c.keySize, hex(c.iv), c.mode, pmZeroPadding);
        EXPECT_EQ(crypt.toHex(), QByteArray(c.cipher));
        EXPECT_EQ(TAES::Decrypt(hex(c.cipher), hex(c.key), c.keySize, hex(c.iv), c.mode, pmZeroPadding),
                  hex(kPlain));
    }
}

TEST(TAES, Pkcs7MatchesOpenSslCommandLine) {
    // printf abc | openssl enc -aes-128-cbc -K <key> -iv <iv>; and the same for empty input.
    EXPECT_EQ(TAES::Encrypt("abc", hex(kKey128), 128, hex(kIv), cmCBC, pmPKCS7).toHex(),
              QByteArray("f327e7290b9b923d29d949db2c9f75cc"));
    EXPECT_EQ(TAES::Encrypt({}, hex(kKey128), 128, hex(kIv), cmCBC, pmPKCS7).toHex(),
              QByteArray("c84af0b613435d5d9182801a9bd9320b"));
    EXPECT_EQ(
        TAES::Decrypt(hex("f327e7290b9b923d29d949db2c9f75cc"), hex(kKey128), 128, hex(kIv), cmCBC, pmPKCS7),
        QByteArray("abc"));
}

TEST(TAES, OutputLengths) {
    struct Case {
        TChainingMode mode;
        TPaddingMode padding;
        int plain;
        int cipher;
    };
    const Case cases[] = {
        {cmCBC, pmPKCS7, 16, 32},       {cmCBC, pmPKCS7, 0, 16},          {cmCBC, pmZeroPadding, 16, 16},
        {cmCBC, pmZeroPadding, 17, 32}, {cmECB, pmRandomPadding, 16, 16}, {cmECB, pmISO7816, 16, 32},
        {cmCBC, pmANSIX923, 15, 16},    {cmCTR, pmPKCS7, 5, 5},           {cmOFB, pmPKCS7, 5, 5},
        {cmCFB8bit, pmPKCS7, 5, 5},     {cmCFBblock, pmPKCS7, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " padding " << c.padding << " length " << c.plain);
        EXPECT_EQ(
            TAES::Encrypt(QByteArray(c.plain, 'x'), hex(kKey128), 128, hex(kIv), c.mode, c.padding).size(),
            c.cipher);
    }
}

TEST(TAES, PaddingBytesAndRoundTrip) {
    // Hand-worked: "abc" needs 13 bytes to fill a block.
    const QByteArray abc("abc");
    EXPECT_EQ(TAES::AddPadding(abc, pmPKCS7), abc + QByteArray(13, '\x0d'));
    EXPECT_EQ(TAES::AddPadding(abc, pmANSIX923), abc + QByteArray(12, '\0') + '\x0d');
    EXPECT_EQ(TAES::AddPadding(abc, pmISO7816), abc + '\x80' + QByteArray(12, '\0'));
    EXPECT_EQ(TAES::AddPadding(abc, pmZeroPadding), abc + QByteArray(13, '\0'));
    const QByteArray iso10126 = TAES::AddPadding(abc, pmISO10126);
    EXPECT_EQ(iso10126.size(), 16);
    EXPECT_EQ(iso10126.back(), '\x0d');

    // Every padding that can be taken off again gives the data back, in both block modes,
    // also when the data ends in the byte the padding uses as its marker.
    const QByteArray data = QByteArray("Račun br. 12/1/1 \x80", -1);
    for (TChainingMode mode : {cmCBC, cmECB})
        for (TPaddingMode padding : {pmANSIX923, pmISO10126, pmPKCS7}) {
            SCOPED_TRACE(testing::Message() << mode << "/" << padding);
            EXPECT_EQ(TAES::Decrypt(TAES::Encrypt(data, "kljuc", 128, "vektor", mode, padding), "kljuc", 128,
                                    "vektor", mode, padding),
                      data);
        }
    // ISO 7816 cuts at the last 0x80 from the end; zero padding leaves the zeros on.
    EXPECT_EQ(TAES::RemovePadding(abc + '\x80' + QByteArray(12, '\0'), pmISO7816), abc);
    EXPECT_EQ(TAES::RemovePadding(abc, pmISO7816), abc);
    EXPECT_EQ(TAES::RemovePadding(abc + QByteArray(13, '\0'), pmZeroPadding).size(), 16);
}

TEST(TAES, EcbRepeatsEqualBlocksCbcDoesNot) {
    const QByteArray twoEqual = QByteArray(16, 'A') + QByteArray(16, 'A');
    const QByteArray ecb = TAES::Encrypt(twoEqual, hex(kKey128), 128, {}, cmECB, pmZeroPadding);
    EXPECT_EQ(ecb.left(16), ecb.mid(16, 16));
    const QByteArray cbc = TAES::Encrypt(twoEqual, hex(kKey128), 128, hex(kIv), cmCBC, pmZeroPadding);
    EXPECT_NE(cbc.left(16), cbc.mid(16, 16));
}

TEST(TAES, EncryptCbcHidesItsVector) {
    const QByteArray data("Zahtjev za odobrenje: korisnik ANA, modul Blagajna");
    const QByteArray a = TAES::EncryptCBC(data, hex(kKey128), 128, pmPKCS7);
    const QByteArray b = TAES::EncryptCBC(data, hex(kKey128), 128, pmPKCS7);
    EXPECT_NE(a, b) << "a fresh random first block each time";
    EXPECT_EQ(a.size(), 16 + 64);
    EXPECT_EQ(TAES::DecryptCBC(a, hex(kKey128), 128, pmPKCS7), data);
    EXPECT_EQ(TAES::DecryptCBC(b, hex(kKey128), 128, pmPKCS7), data);
}

TEST(TAES, Errors) {
    // A key size AES does not have, a cut cipher text, and a wrong key whose padding byte
    // counts more bytes than there are: errors, never garbage handed on as plain text.
    EXPECT_THROW(TAES::Encrypt("x", hex(kKey128), 64, hex(kIv), cmCBC, pmPKCS7), std::runtime_error);
    EXPECT_THROW(TAES::Decrypt(QByteArray(20, 'x'), hex(kKey128), 128, hex(kIv), cmCBC, pmPKCS7),
                 std::runtime_error);
    EXPECT_THROW(TAES::RemovePadding(QByteArray(3, '\x20'), pmPKCS7), std::runtime_error);
}
