/*
 * Provides the page frame, table cells, value formats and query opening that the POS reports
 * share. A page with parameters is built in a fixed order: GlavaPOSStranice opens the parameter
 * table, ParametarPOS adds its rows, ZaglavljePOS closes it and writes the heading, and
 * KrajPOSStranice ends the document. Cells and table headings take finished HTML, while
 * ParametarPOS passes its texts through HtmlTekst itself.
 */
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

void GlavaPOSStranice(const QString& naslov) {
    framework::izvjestaj::RepPocetakHTML(naslov);
    framework::izvjestaj::RepClear();
    framework::izvjestaj::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
}

void ParametarPOS(const QString& oznaka, const QString& vrijednost, bool gore) {
    framework::izvjestaj::RepAppend(
        QStringLiteral("<tr><td") + (gore ? QStringLiteral(" valign=\"top\"") : QString()) +
        QStringLiteral(" nowrap><b>") + HtmlTekst(oznaka) + QStringLiteral("</b></td><td>") +
        HtmlTekst(vrijednost) + QStringLiteral("</td></tr>"));
}

void ZaglavljePOS(const QString& vrsta, const QString& naziv) {
    framework::izvjestaj::RepAppend(QStringLiteral("</table><div>&nbsp;</div>"));
    framework::izvjestaj::RepHeader(vrsta, naziv);
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
}

void KrajPOSStranice() {
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
}

// Rounds to n decimals first and then formats with the same n, so both steps must keep using one
// value.
QString IznosPOS(rtl::Currency iznos, int n) {
    return shell::FormatirajIznos(shell::ZaokruziNa(n, iznos), n);
}

QString CelijaPOS(const QString& klasa, const char* poravnanje, const QString& html, const QString& dodatno) {
    QString c;
    DodajCelijuPOS(c, klasa, poravnanje, html, dodatno);
    return c;
}

// Appends to the row in place, which spares a temporary string per cell. The content and the extra
// attributes go in unchanged, so the caller has to pass plain text through HtmlTekst first.
void DodajCelijuPOS(QString& red, const QString& klasa, const char* poravnanje, const QString& html,
                    const QString& dodatno) {
    red.append(QLatin1String("<td class=\""))
        .append(klasa)
        .append(QLatin1String("\" align=\""))
        .append(QLatin1String(poravnanje))
        .append(QLatin1Char('"'));
    if (!dodatno.isEmpty())
        red.append(QLatin1Char(' ')).append(dodatno);
    red.append(QLatin1Char('>')).append(html).append(QLatin1String("</td>"));
}

// Leaves the table open for the rows; the caller writes the closing tag.
void GlavaTablicePOS(const QString& celije) {
    RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\" cellpadding=\"0\">"));
    RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">") + celije +
             QStringLiteral("</thead>"));
}

QString DatumPOS(const QDate& d) {
    if (!d.isValid())
        return {};
    int godina = 0, mjesec = 0, dan = 0;
    d.getDate(&godina, &mjesec, &dan);
    // The code below has room for exactly four year digits, so other years take the general
    // format.
    if (godina < 1 || godina > 9999)
        return d.toString(QStringLiteral("dd.MM.yyyy"));
    // Written by hand: the reports write one date per line and a format text is parsed per call.
    QString t(10, Qt::Uninitialized);
    // The buffer starts uninitialized, so all ten characters must be written: 5 March 2024 gives
    // 05, a dot, 03, a dot, 20 and 24.
    QChar* o = t.data();
    const auto dvije = [&o](int n) {
        *o++ = QLatin1Char(static_cast<char>('0' + n / 10));
        *o++ = QLatin1Char(static_cast<char>('0' + n % 10));
    };
    dvije(dan);
    *o++ = QLatin1Char('.');
    dvije(mjesec);
    *o++ = QLatin1Char('.');
    dvije(godina / 100);
    dvije(godina % 100);
    return t;
}

// Accepts a key with or without braces and returns a quoted uuid literal. The id must be a chosen
// one, since an empty text is no uuid.
QString KljucSql(const QString& id) {
    QString s = id;
    s.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return rtl::QuotedStr(s) + QStringLiteral("::uuid");
}

// The ISO text has no time part, so the literal means midnight at the start of that day. The date
// must be valid, because an invalid one gives an empty text.
QString DatumSqlPOS(const QDate& d) {
    return rtl::QuotedStr(d.toString(Qt::ISODate)) + QStringLiteral("::timestamp");
}

// Returns an open query owned by the caller. The connection is only pointed to, so it must outlive
// the query.
std::unique_ptr<ado::TADOQuery> OtvoriPOSUpit(ado::TADOConnection& conn, const QString& sql,
                                              const QString& poruka) {
    auto q = std::make_unique<ado::TADOQuery>();
    q->SetConnection(&conn);
    q->SQL.SetText(sql);
    try {
        q->Open();
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(poruka + QStringLiteral("\r\n\r\n") + e.message());
        framework::Abort();
    }
    return q;
}

} // namespace pos::izvjestaji
