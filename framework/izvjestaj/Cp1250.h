#pragma once

#include "platform/rtl/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace framework::izvjestaj {

// The 8-bit code page of the report files (windows-1250), written and read by the rtl
// routines. Characters the code page lacks are written as "?".
inline void appendCp1250(QByteArray& out, QStringView text) {
    rtl::appendWindows1250(out, text);
}
inline QByteArray toCp1250(QStringView text) {
    return rtl::toWindows1250(text);
}
inline QString fromCp1250(const QByteArray& bytes) {
    return rtl::fromWindows1250(bytes);
}

} // namespace framework::izvjestaj
