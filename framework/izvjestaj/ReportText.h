#pragma once

#include "platform/rtl/TextClean.h"

#include <QByteArray>
#include <QString>

namespace framework::izvjestaj {

using rtl::UkloniDijakritike;
using rtl::UkloniZnakoveNazivaDatoteke;

QByteArray readFileBytes(const QString& fileName, QString* error);
// The report page with the style sheet inlined: after every line that contains "<head>"
// a "<style>" line, the lines of the style sheet and a "</style>" line (CR LF line ends).
QByteArray inlineStyleSheet(const QByteArray& html, const QByteArray& css);

// Name of the e-mail attachment: from the document (name, number, year of its date) or,
// without one, from the report title after its last dash; cleaned for a file name.
QString reportAttachmentName(const QString& dokumentNaziv, const QString& dokumentBroj,
                             const QString& dokumentDatum, const QString& naslov, const QString& izvjestajExt,
                             const QString& privitakType);

} // namespace framework::izvjestaj
