#pragma once

#include <QString>

namespace rtl {

// Croatian letters (č ć đ š ž and their capitals) replaced by plain Latin letters.
QString UkloniDijakritike(const QString& tekst);
// The characters file names forbid (\ / : * ? " < > |) removed.
QString UkloniZnakoveNazivaDatoteke(const QString& tekst);

} // namespace rtl
