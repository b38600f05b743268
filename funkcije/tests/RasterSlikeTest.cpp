// Pictures rastered for the receipt printer: BMP files written here, their ESC/POS 24-dot bit
// images worked out by hand (line spacing 24, one "ESC * 33" band per 24 rows with its width in
// two bytes, three bytes per column with the top row in the high bit, CR LF, default spacing).
#include "funkcije/RasterSlike.h"

#include "platform/rtl/CodePage.h"

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using funkcije::TssESCPosPrintBitmap;

namespace {

QByteArray bajtovi(std::initializer_list<int> b) {
    QByteArray a;
    for (int x : b)
        a.append(static_cast<char>(x));
    return a;
}

const QByteArray kPocetak = bajtovi({0x1B, 0x32, 0x1B, 0x33, 0x18});
const QByteArray kKraj = bajtovi({0x1B, 0x32});

// A picture of w x h, each pixel the colour the function gives, saved as a BMP file.
QString slika(QTemporaryDir& dir, int w, int h, const std::function<QRgb(int x, int y)>& boja) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, boja(x, y));
    static int n = 0;
    const QString put = dir.filePath(QString("s%1.bmp").arg(++n));
    EXPECT_TRUE(img.save(put, "BMP"));
    return put;
}

} // namespace

TEST(RasterSlike, BandsColumnsAndThreshold) {
    QTemporaryDir dir;
    const QRgb bijela = qRgb(255, 255, 255), crna = qRgb(0, 0, 0);
    const struct {
        const char* opis;
        int w, h;
        std::function<QRgb(int, int)> boja;
        QByteArray ocekivano;
    } slucajevi[] = {
        {"white: zero bytes", 2, 1, [&](int, int) { return bijela; },
         kPocetak + bajtovi({0x1B, 0x2A, 0x21, 2, 0, 0, 0, 0, 0, 0, 0, 0x0D, 0x0A}) + kKraj},
        {"black 24 rows: FF in every byte", 1, 24, [&](int, int) { return crna; },
         kPocetak + bajtovi({0x1B, 0x2A, 0x21, 1, 0, 0xFF, 0xFF, 0xFF, 0x0D, 0x0A}) + kKraj},
        {"30 rows: a second band whose rows 30 to 47 are blank", 1, 30, [&](int, int) { return crna; },
         kPocetak + bajtovi({0x1B, 0x2A, 0x21, 1, 0, 0xFF, 0xFF, 0xFF, 0x0D, 0x0A}) +
             bajtovi({0x1B, 0x2A, 0x21, 1, 0, 0xFC, 0x00, 0x00, 0x0D, 0x0A}) + kKraj},
        {"rows 0 and 7 of the first column, row 8 of the second", 2, 9,
         [&](int x, int y) { return (x == 0 && (y == 0 || y == 7)) || (x == 1 && y == 8) ? crna : bijela; },
         kPocetak + bajtovi({0x1B, 0x2A, 0x21, 2, 0, 0x81, 0, 0, 0, 0x80, 0, 0x0D, 0x0A}) + kKraj},
        // luminance: grey 126 gives 125 (prints), 127 gives 127 and 128 gives 127 (do not print)
        {"threshold 127", 3, 1,
         [&](int x, int) {
             return x == 0 ? qRgb(126, 126, 126) : x == 1 ? qRgb(127, 127, 127) : qRgb(128, 128, 128);
         },
         kPocetak + bajtovi({0x1B, 0x2A, 0x21, 3, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0x0D, 0x0A}) + kKraj},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const QByteArray r = TssESCPosPrintBitmap().RenderBitmap(slika(dir, s.w, s.h, s.boja));
        EXPECT_EQ(r.toHex(' '), s.ocekivano.toHex(' '));
        // Held in the receipt text and written in windows-1250, the bytes reach the printer unchanged.
        EXPECT_EQ(rtl::toWindows1250(rtl::fromWindows1250(r)), r);
    }
    // The width in two bytes, low first: 384 = 80 01, 200 = C8 00.
    for (const auto& [w, lo, hi] : {std::tuple{384, 0x80, 0x01}, std::tuple{200, 0xC8, 0x00}}) {
        const QByteArray r =
            TssESCPosPrintBitmap().RenderBitmap(slika(dir, w, 1, [&](int, int) { return bijela; }));
        EXPECT_EQ(r.mid(5, 5), bajtovi({0x1B, 0x2A, 0x21, lo, hi})) << w;
        EXPECT_EQ(r.size(), 5 + 5 + 3 * w + 2 + 2) << w;
    }
    EXPECT_EQ(TssESCPosPrintBitmap::GetAnsi1250(0x41), QChar('A'));
    EXPECT_EQ(TssESCPosPrintBitmap::GetAnsi1250(0xC8), QChar(0x010C)); // "Č"
    EXPECT_EQ(TssESCPosPrintBitmap::GetAnsi1250(0x98), QChar(0x98));   // unassigned: itself
}

TEST(RasterSlike, FileThatIsNoBmpIsRefused) {
    QTemporaryDir dir;
    QFile f(dir.filePath("logo.bmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nije slika");
    f.close();
    try {
        TssESCPosPrintBitmap().RenderBitmap(f.fileName());
        ADD_FAILURE() << "no picture, no raster";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).startsWith("Slika \"" + f.fileName() + "\" nije ispravna BMP"));
    }
}
