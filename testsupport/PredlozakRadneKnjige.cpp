/*
 * Builds small .xlsx workbooks with libxlsxwriter and reads them back as raw zip parts, so a test
 * can compare the XML of single cells before and after a form is filled. Writing goes from
 * A1-style addresses to cells with one of three shared formats. Reading goes from a part's text to
 * a cell's element and then to one of its attributes. Conversion to another format is left to a
 * separate headless soffice process.
 */
#include "testsupport/PredlozakRadneKnjige.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>
#include <xlsxwriter.h>
#include <zip.h>

namespace testsupport {

namespace {

// Both numbers count from zero: "J71" gives row 70 and column 9.
std::pair<lxw_row_t, lxw_col_t> adresa(const QString& a) {
    const QByteArray t = a.toLatin1();
    return {static_cast<lxw_row_t>(lxw_name_to_row(t.constData())),
            static_cast<lxw_col_t>(lxw_name_to_col(t.constData()))};
}

} // namespace

void napraviPredlozak(const QString& putanja, const std::vector<ListPredloska>& listovi) {
    const QByteArray ime = QFile::encodeName(putanja);
    lxw_workbook* wb = workbook_new(ime.constData());
    if (!wb)
        throw std::runtime_error("predložak se ne može napraviti");
    // The formats belong to the workbook, so one of each serves all sheets and workbook_close
    // frees them.
    lxw_format* natpis = workbook_add_format(wb);
    format_set_bold(natpis);
    format_set_bg_color(natpis, 0xD9D9D9);
    lxw_format* iznos = workbook_add_format(wb);
    format_set_num_format(iznos, "#,##0");
    format_set_border(iznos, LXW_BORDER_THIN);
    lxw_format* zbroj = workbook_add_format(wb);
    format_set_num_format(zbroj, "#,##0");
    format_set_bold(zbroj);
    format_set_border(zbroj, LXW_BORDER_DOUBLE);
    for (const ListPredloska& l : listovi) {
        const QByteArray n = l.naziv.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb, n.constData());
        worksheet_set_column(ws, 0, 2, 30, nullptr);
        for (const auto& [a, t] : l.natpisi) {
            const auto [r, c] = adresa(a);
            worksheet_write_string(ws, r, c, t.toUtf8().constData(), natpis);
        }
        for (const QString& a : l.polja) {
            const auto [r, c] = adresa(a);
            // The format is what makes an empty cell exist: libxlsxwriter skips a blank written
            // without one, and the sheet's XML would have no element to find.
            worksheet_write_blank(ws, r, c, iznos);
        }
        for (const auto& [a, f] : l.formule) {
            const auto [r, c] = adresa(a);
            worksheet_write_formula(ws, r, c, f.toUtf8().constData(), zbroj);
        }
    }
    // Nothing reaches the disk before this call, so a path that cannot be written shows up here
    // and not in workbook_new.
    if (workbook_close(wb) != LXW_NO_ERROR)
        throw std::runtime_error("predložak se ne može spremiti");
}

QString dioRadneKnjige(const QString& putanja, const QString& dio) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(putanja).constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray data;
    if (zip_file_t* f = zip_fopen(z, dio.toUtf8().constData(), 0)) {
        char buf[65536];
        zip_int64_t n = 0;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            data.append(buf, static_cast<qsizetype>(n));
        zip_fclose(f);
    }
    zip_close(z);
    return QString::fromUtf8(data);
}

QString celijaXml(const QString& xmlLista, const QString& adresa) {
    // The quote after the address keeps J7 from matching J71. The self-closing form is tried
    // first, since an empty cell has no closing tag of its own and the match would otherwise run
    // on into the next cell.
    const QRegularExpression c("<c r=\"" + QRegularExpression::escape(adresa) + "\"[^>]*?(/>|>.*?</c>)");
    return c.match(xmlLista).captured(0);
}

QString atributCelije(const QString& xmlLista, const QString& adresa, const QString& atribut) {
    const QString c = celijaXml(xmlLista, adresa);
    // Stays inside the opening tag; in <c r="J71" s="3"> the attribute s gives 3.
    const QRegularExpression a("^<c [^>]*?\\b" + QRegularExpression::escape(atribut) + "=\"([^\"]*)\"");
    return a.match(c).captured(1);
}

QString pretvoriRadnuKnjigu(const QString& putanja, const QString& oblik, const QString& mapa) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return {};
    // A profile of its own keeps the run apart from a LibreOffice already open, which would
    // otherwise take over the command.
    QTemporaryDir profil;
    QProcess p;
    p.start(soffice, {"-env:UserInstallation=file://" + profil.filePath("profil"), "--headless",
                      "--convert-to", oblik, "--outdir", mapa, putanja});
    if (!p.waitForFinished(120000))
        return {};
    // Only the last suffix is replaced: "a.b.xlsx" converted to "xls" is looked for as "a.b.xls".
    const QString izlaz = QDir(mapa).filePath(QFileInfo(putanja).completeBaseName() + "." + oblik);
    return QFile::exists(izlaz) ? izlaz : QString();
}

} // namespace testsupport
