#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace rtl {

// windows-1250, the 8-bit code page of Croatian texts ("the system's ANSI code page").
// Characters the code page cannot hold become "?".
QByteArray toWindows1250(QStringView text);
// The same, appended to out without a temporary copy (the report writer's hot path).
void appendWindows1250(QByteArray& out, QStringView text);
QString fromWindows1250(QByteArrayView bytes);

} // namespace rtl
