#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace framework {

// The 8-bit code page of the report files (windows-1250). Characters the code page lacks
// are written as "?".
void appendCp1250(QByteArray& out, QStringView text);
QByteArray toCp1250(QStringView text);
QString fromCp1250(const QByteArray& bytes);

} // namespace framework
