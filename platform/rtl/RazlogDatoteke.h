#pragma once

#include <QString>

class QFileDevice;

namespace rtl {

// Why a file could not be opened, read or written, in the user's words ("datoteka ne postoji",
// "mapa ne postoji", "nemate prava pristupa ..."); the system's own English text (errorString())
// is for the log.
QString RazlogGreskeDatoteke(const QFileDevice& f);

} // namespace rtl
