#pragma once

#include <QString>

class QImage;

namespace framework {

// Writes the picture whole in the format (a QImageWriter name such as "BMP" or "PNG"): a disk
// that refuses its last bytes says so only when they are flushed, and what it took of the file is
// no picture, so such a file is not left. False, with the system's reason where asked, when the
// picture could not be encoded or written.
bool SpremiSlikuCijelu(const QImage& slika, const QString& datoteka, const char* format,
                       QString* razlog = nullptr);

} // namespace framework
