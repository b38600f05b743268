/*
 * Helpers without shared state for report files: one reads a file's bytes, one rebuilds a page
 * with its style sheet inside it, and one composes an attachment's file name.
 */
#include "framework/izvjestaj/ReportText.h"

#include <QDate>
#include <QFile>
#include <QList>

namespace framework::izvjestaj {

// An error already in *error is kept, so the first of several reads reports; the empty result
// alone does not tell a failure from an empty file.
QByteArray readFileBytes(const QString& fileName, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error && error->isEmpty())
            *error = fileName + QStringLiteral(": ") + file.errorString();
        return {};
    }
    return file.readAll();
}

static QList<QByteArray> textLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    // The empty item after a final line feed is no line; empty input gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QByteArray inlineStyleSheet(const QByteArray& html, const QByteArray& css) {
    const QList<QByteArray> cssLines = textLines(css);
    QByteArray out;
    out.reserve(html.size() + css.size() + 64);
    for (const QByteArray& line : textLines(html)) {
        out += line + "\r\n";
        if (line.contains("<head>")) {
            out += "<style>\r\n";
            for (const QByteArray& cssLine : cssLines)
                out += cssLine + "\r\n";
            out += "</style>\r\n";
        }
    }
    return out;
}

QString reportAttachmentName(const QString& dokumentNaziv, const QString& dokumentBroj,
                             const QString& dokumentDatum, const QString& naslov, const QString& izvjestajExt,
                             const QString& privitakType) {
    QString name;
    if (!dokumentNaziv.trimmed().isEmpty()) {
        const QDate date = QDate::fromString(dokumentDatum.trimmed(), QStringLiteral("d.M.yyyy"));
        // An unreadable date such as "05/03/2024" gives its last four characters, 2024.
        const QString year = date.isValid() ? QString::number(date.year()) : dokumentDatum.right(4);
        name = dokumentNaziv + QLatin1Char(' ') + dokumentBroj + QLatin1Char(' ') + year;
    } else {
        // Without a dash lastIndexOf gives -1 and the whole title is taken.
        name = naslov.mid(naslov.lastIndexOf(QLatin1Char('-')) + 1);
    }
    name = name.trimmed();
    name.remove(QLatin1Char('-'));
    // Removing the dash of "A - B" leaves two spaces; one pass only halves longer runs, hence the
    // loop.
    while (name.contains(QStringLiteral("  ")))
        name.replace(QStringLiteral("  "), QStringLiteral(" "));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name = UkloniZnakoveNazivaDatoteke(UkloniDijakritike(name));
    return name + QLatin1Char('.') +
           (izvjestajExt == QLatin1String("TXT") ? QStringLiteral("TXT") : privitakType);
}

} // namespace framework::izvjestaj
