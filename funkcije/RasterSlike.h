#pragma once

// Pictures on receipts (the company logo, the bottom logo, the KEKS Pay picture) as ESC/POS
// 24-dot bit-image commands embedded in the receipt text: a BMP file turned into the command
// bytes, and the Windows-1250 character that carries each byte through the receipt's Unicode text.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <vector>

namespace funkcije {

class TssESCPosPrintBitmap {
public:
    struct TBitmapData {
        std::vector<bool> Dots; // row by row from the top, left to right; true prints
        int Height = 0;
        int Width = 0;
    };

    // A pixel prints when its luminance (0.3 R + 0.59 G + 0.11 B, whole part) is below this.
    int FLumThreshold = 127;

    // The complete bit-image sequence of the BMP file: line spacing 24 dots, one band of 24 rows
    // per "ESC * 33" command ending with CR LF, then the default spacing again. A file that is
    // not a readable BMP picture raises std::runtime_error with a Croatian message.
    QByteArray RenderBitmap(const QString& ABitmapFilename);
    // The same for a picture already in memory.
    QByteArray RenderImage(const class QImage& slika);
    // The character Windows-1250 writes as the byte; the five bytes it leaves unassigned (81, 83,
    // 88, 90, 98 hex) map to the code point of the same number.
    static QChar GetAnsi1250(unsigned char LSlice);

private:
    void ConvertToDots(const class QImage& slika);
    TBitmapData FBitmapData;
};

} // namespace funkcije
