/*
 * Turns a picture into ESC/POS bytes in two steps: the pixels are first reduced to a map of
 * printing and blank dots kept in the object, then the map is read in bands of 24 rows, three
 * bytes per column. Loading a file is only a front end to the in-memory path. Each render
 * overwrites the map, so one object handles one picture at a time.
 */
#include "funkcije/RasterSlike.h"

#include "platform/rtl/CodePage.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <stdexcept>

namespace funkcije {

QChar TssESCPosPrintBitmap::GetAnsi1250(unsigned char b) {
    if (b < 0x80)
        return QChar(b);
    const QString c = rtl::fromWindows1250(QByteArray(1, static_cast<char>(b)));
    if (c.size() != 1 || c[0] == QChar::ReplacementCharacter)
        return QChar(b);
    return c[0];
}

void TssESCPosPrintBitmap::ConvertToDots(const QImage& slika) {
    // The fixed format gives three bytes per pixel in the order red, green, blue, which the step
    // of 3 * x below relies on.
    const QImage rgb = slika.convertToFormat(QImage::Format_RGB888);
    FBitmapData.Height = rgb.height();
    FBitmapData.Width = rgb.width();
    FBitmapData.Dots.assign(static_cast<size_t>(rgb.width()) * rgb.height(), false);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* red = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const uchar* p = red + 3 * x;
            const int lum = static_cast<int>(0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]);
            FBitmapData.Dots[static_cast<size_t>(y) * rgb.width() + x] = lum < FLumThreshold;
        }
    }
}

QByteArray TssESCPosPrintBitmap::RenderImage(const QImage& slika) {
    ConvertToDots(slika);
    const int w = FBitmapData.Width, h = FBitmapData.Height;
    QByteArray out("\x1B\x32\x1B\x33\x18", 5);
    // Rounds the band count up: 50 rows need (50 + 23) / 24 = 3 bands. The 7 is three command
    // bytes, two width bytes and CR LF.
    out.reserve(out.size() + ((h + 23) / 24) * (7 + 3 * w));
    for (int y = 0; y < h; y += 24) {
        out.append("\x1B\x2A\x21", 3);
        // The width goes low byte first: 300 columns are sent as 44, then 1.
        out.append(static_cast<char>(w % 256));
        out.append(static_cast<char>(w / 256));
        for (int c = 0; c < w; ++c)
            for (int k = 0; k < 3; ++k) {
                // Byte k covers rows y + 8k to y + 8k + 7 with the top row in the highest bit, so
                // row y + 9 sets 0x40 in the second byte.
                unsigned char b = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int row = y + 8 * k + bit;
                    const size_t i = static_cast<size_t>(row) * w + c;
                    // The last band may reach below the picture; those rows stay blank.
                    if (row < h && i < FBitmapData.Dots.size() && FBitmapData.Dots[i])
                        b |= static_cast<unsigned char>(0x80 >> bit);
                }
                out.append(static_cast<char>(b));
            }
        out.append("\x0D\x0A", 2);
    }
    out.append("\x1B\x32", 2);
    return out;
}

QByteArray TssESCPosPrintBitmap::RenderBitmap(const QString& datoteka) {
    QImageReader citac(datoteka, "bmp");
    QImage slika;
    if (!citac.read(&slika))
        throw std::runtime_error(QStringLiteral("Slika \"%1\" nije ispravna BMP datoteka: %2")
                                     .arg(datoteka, citac.errorString())
                                     .toStdString());
    return RenderImage(slika);
}

} // namespace funkcije
