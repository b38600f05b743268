/*
 * Converts between UTF-16 text and windows-1250 bytes, one byte for one UTF-16 unit, so the output
 * size is known before the loop. Decoding reads the kCp1250High table directly; encoding uses a
 * reverse table built from it on first use, so the two directions cannot drift apart. Decoding any
 * bytes and encoding the result gives the same bytes back, while text outside the code page
 * becomes '?'.
 */
#include "platform/rtl/CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rtl {

namespace {

// Unicode of the bytes 0x80-0xFF of windows-1250; 0 where the code page has no character. Those
// five bytes (81, 83, 88, 90, 98) travel as the code point of the same number, so that printer
// bytes held in a text come out unchanged.
constexpr char16_t kCp1250High[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Indexed by UTF-16 unit, giving the byte; 0 means no such character. The size 0x2200 covers the
// highest entry, U+2122. For example, entry 0x68 is U+010D, so map[0x010D] = 0xE8. The unassigned
// byte 0x81 is stored at map[0x81], which collides with nothing because the assigned characters
// start at U+00A0.
struct Cp1250Reverse {
    std::array<unsigned char, 0x2200> map{};
    Cp1250Reverse() {
        for (int i = 0; i < 128; ++i)
            if (kCp1250High[i] != 0 && kCp1250High[i] < map.size())
                map[kCp1250High[i]] = static_cast<unsigned char>(0x80 + i);
            else if (kCp1250High[i] == 0)
                map[0x80 + i] = static_cast<unsigned char>(0x80 + i);
    }
};

// Built at the first call; C++ guarantees that this happens once even when threads arrive
// together.
const Cp1250Reverse& reverse() {
    static const Cp1250Reverse r;
    return r;
}

} // namespace

void appendWindows1250(QByteArray& out, QStringView text) {
    // The old length is kept because the new bytes go behind what out already holds.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    const auto& r = reverse().map;
    char* o = out.data() + start;
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p < end) {
#if defined(__SSE2__)
        // Report text is nearly all ASCII: sixteen characters at a time while none is above 0x7F.
        if (end - p >= 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
            // Leaves a nonzero lane where either half has a unit above 0x7F: 'č', U+010D, gives
            // 0x0100.
            const __m128i visoki =
                _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(static_cast<short>(0xFF80)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(visoki, _mm_setzero_si128())) == 0xFFFF) {
                // The pack saturates, but units up to 0x7F fit a byte unchanged.
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(a, b));
                o += 16;
                p += 16;
                continue;
            }
        }
#endif
        // Four characters at a time while none is above 0x7F.
        if (end - p >= 4) {
            std::uint64_t w;
            // memcpy allows any alignment, and the mask is the same for each unit, so byte order
            // does not matter.
            std::memcpy(&w, p, sizeof w);
            if ((w & 0xFF80FF80FF80FF80ULL) == 0) {
                o[0] = static_cast<char>(p[0]);
                o[1] = static_cast<char>(p[1]);
                o[2] = static_cast<char>(p[2]);
                o[3] = static_cast<char>(p[3]);
                o += 4;
                p += 4;
                continue;
            }
        }
        const char16_t u = *p++;
        if (u < 0x80)
            *o++ = static_cast<char>(u);
        else if (u < r.size() && r[u] != 0)
            *o++ = static_cast<char>(r[u]);
        else
            *o++ = '?';
    }
}

QByteArray toWindows1250(QStringView text) {
    QByteArray out;
    appendWindows1250(out, text);
    return out;
}

QString fromWindows1250(QByteArrayView bytes) {
    QString out;
    out.resize(bytes.size());
    QChar* o = out.data();
    // Each byte fills one QChar: 0xE8 becomes U+010D, and an unassigned 0x81 becomes U+0081.
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u < 0x80)
            *o++ = QChar(u);
        else if (kCp1250High[u - 0x80] != 0)
            *o++ = QChar(kCp1250High[u - 0x80]);
        else
            *o++ = QChar(u);
    }
    return out;
}

} // namespace rtl
