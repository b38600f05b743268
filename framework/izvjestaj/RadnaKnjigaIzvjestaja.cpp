/*
 * Turns a report's HTML into an .xlsx workbook and looks for an office program able to show it.
 * Qt's text document parses the HTML; redoviOkvira walks its frames in reading order and collects
 * rows of cell texts. ZapisiRadnuKnjigu then writes these rows, with IznosCelije deciding for each
 * cell whether it becomes a number or stays text.
 */
#include "framework/izvjestaj/RadnaKnjigaIzvjestaja.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <xlsxwriter.h>

namespace framework::izvjestaj {

namespace {

QString tekstCelije(const QTextTableCell& celija) {
    QTextCursor c = celija.firstCursorPosition();
    c.setPosition(celija.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // The selected text marks paragraph and line breaks with special Unicode characters, and
    // embedded objects such as pictures with a placeholder. Breaks become spaces so that words do
    // not run together, and placeholders are dropped.
    QString t = c.selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
    t.remove(QChar::ObjectReplacementCharacter);
    return t.simplified();
}

void redoviOkvira(QTextFrame* okvir, QList<QStringList>& redovi) {
    for (QTextFrame::iterator it = okvir->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* dijete = it.currentFrame()) {
            // A table is itself a kind of frame. Any other frame is only a container, so its
            // content is collected recursively at the point where it stands.
            auto* tablica = qobject_cast<QTextTable*>(dijete);
            if (!tablica) {
                redoviOkvira(dijete, redovi);
                continue;
            }
            for (int r = 0; r < tablica->rows(); ++r) {
                QStringList red;
                bool imaTeksta = false;
                for (int s = 0; s < tablica->columns(); ++s) {
                    const QTextTableCell celija = tablica->cellAt(r, s);
                    // For a spanning cell, cellAt returns the same cell at every position it
                    // covers. Only its top left position takes the text, so a cell over three
                    // columns gives its text and two empty strings.
                    const bool svoja = celija.row() == r && celija.column() == s;
                    red << (svoja ? tekstCelije(celija) : QString());
                    imaTeksta = imaTeksta || !red.last().isEmpty();
                }
                // Only empty cells at the end are cut; those in between stay because they hold the
                // later cells in their columns. The row "a", "", "b", "" becomes "a", "", "b".
                while (!red.isEmpty() && red.last().isEmpty())
                    red.removeLast();
                if (imaTeksta)
                    redovi << red;
            }
        } else {
            const QString t = it.currentBlock().text().simplified();
            if (!t.isEmpty())
                redovi << QStringList{t};
        }
    }
}

} // namespace

QList<QStringList> RedoviIzvjestaja(const QString& html) {
    QTextDocument dokument;
    dokument.setHtml(html);
    QList<QStringList> redovi;
    redoviOkvira(dokument.rootFrame(), redovi);
    return redovi;
}

bool IznosCelije(const QString& tekst, double* iznos) {
    // Thousands dots must be either complete or absent: "1234,5" matches, "12.34,5" does not. The
    // decimal comma is required, so a plain "15" stays text.
    static const QRegularExpression oblik(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+),\\d+$"));
    const QString t = tekst.trimmed();
    if (!oblik.match(t).hasMatch())
        return false;
    bool ok = false;
    // The dots must go before the comma becomes one, or the decimal point would be removed too:
    // "1.234,56" turns into "1234,56" and then "1234.56".
    const double v =
        QString(t).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && iznos)
        *iznos = v;
    return ok;
}

QString ZapisiRadnuKnjigu(const QString& html, const QString& datoteka) {
    const QList<QStringList> redovi = RedoviIzvjestaja(html);
    const QByteArray put = QFile::encodeName(datoteka);
    lxw_workbook* knjiga = workbook_new(put.constData());
    if (!knjiga)
        return QStringLiteral("Radna knjiga se ne može napraviti: ") + QDir::toNativeSeparators(datoteka);
    lxw_worksheet* list = workbook_add_worksheet(knjiga, "Izvještaj");
    lxw_format* iznosi = workbook_add_format(knjiga);
    // The pattern is written in the file format's fixed notation; the spreadsheet shows the
    // separators of its own locale.
    format_set_num_format(iznosi, "#,##0.00");
    QList<int> sirine;
    lxw_error greska = LXW_NO_ERROR;
    for (int r = 0; r < redovi.size() && greska == LXW_NO_ERROR; ++r) {
        const QStringList& red = redovi[r];
        for (int s = 0; s < red.size() && greska == LXW_NO_ERROR; ++s) {
            // Columns are visited from 0 without gaps, so adding one entry is enough to make room
            // for the current column.
            if (sirine.size() <= s)
                sirine << 0;
            sirine[s] = std::max<int>(sirine[s], static_cast<int>(red[s].size()));
            if (red[s].isEmpty())
                continue;
            double v = 0;
            const auto rr = static_cast<lxw_row_t>(r);
            const auto ss = static_cast<lxw_col_t>(s);
            greska = IznosCelije(red[s], &v)
                         ? worksheet_write_number(list, rr, ss, v, iznosi)
                         : worksheet_write_string(list, rr, ss, red[s].toUtf8().constData(), nullptr);
        }
    }
    // The width is the longest text plus 2, kept between 8 and 60: 3 characters give 8, 20 give 22
    // and 100 give 60.
    for (int s = 0; s < sirine.size(); ++s)
        worksheet_set_column(list, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s),
                             std::clamp(sirine[s] + 2, 8, 60), nullptr);
    // Closing both writes the file and frees the workbook, so it has to happen even after a cell
    // failed. The cell's error, being the earlier one, is then reported as the cause.
    const lxw_error zatvaranje = workbook_close(knjiga);
    if (greska != LXW_NO_ERROR || zatvaranje != LXW_NO_ERROR) {
        QFile::remove(datoteka);
        const lxw_error uzrok = greska != LXW_NO_ERROR ? greska : zatvaranje;
        return QStringLiteral("Radna knjiga nije zapisana u datoteku ") + QDir::toNativeSeparators(datoteka) +
               QStringLiteral(":\r\n") +
               (uzrok == LXW_ERROR_CREATING_XLSX_FILE || uzrok == LXW_ERROR_CREATING_TMPFILE
                    ? QStringLiteral(
                          "datoteka se ne može stvoriti (mapa ne postoji ili u nju nema prava pisanja).")
                    : QStringLiteral("pogreška zapisivanja broj %1.").arg(static_cast<int>(uzrok)));
    }
    return {};
}

QString UredskiProgramSPrikazom() {
    for (const char* ime : {"soffice", "libreoffice"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(ime));
        if (program.isEmpty())
            continue;
        // The graphical interfaces are the plug-ins beside the program itself.
        const QDir mapa = QFileInfo(QFileInfo(program).canonicalFilePath()).dir();
        // The canonical path matters because the command found is often a link in a folder without
        // the plug-ins. A program without them does not end the search; the next name is still
        // tried.
        if (!mapa.entryList({QStringLiteral("libvclplug_*")}, QDir::Files).isEmpty())
            return program;
    }
    return {};
}

} // namespace framework::izvjestaj
