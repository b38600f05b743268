#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace framework::izvjestaj {

// Joins PDF documents into one whose pages are the parts' pages in order, each page with its
// own contents, fonts and pictures as the part had them; the first part's document
// information stays. The parts are files as the browser engine writes them (a cross-reference
// table, no compressed object streams); a part that is not such a file is refused: an empty
// result and the reason in *error.
QByteArray joinPdfs(const QList<QByteArray>& parts, QString* error = nullptr);

} // namespace framework::izvjestaj
