/*
 * Holds the building blocks of the reports: SQL literals and a statement builder on one side,
 * amounts, dates and the HTML frame of a page on the other. A page is made in a fixed order:
 * GlavaStranice opens the document and the parameter table, Parametar and ParametarPreko add rows,
 * KrajParametara closes the table, and KrajStranice ends the document.
 */
#include "reports/UpitIzvjestaja.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/SqlPomocne.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

namespace reports {

using framework::izvjestaj::RepAppend;
using framework::izvjestaj::RepWrite;

// An empty key becomes a typed NULL, so the statement stays valid and a comparison with "="
// matches no row.
QString KljucSql(const QString& id) {
    const QString k = funkcije::KljucLiteral(id);
    return k.isEmpty() ? QStringLiteral("NULL::uuid") : k;
}

QString DatumSql(const QDate& d) {
    return funkcije::DatumLiteral(d);
}

QString TekstSql(const QString& t) {
    return rtl::QuotedStr(t);
}

// Codes that differ only in case share a rank and leave no gap: "a", "B", "b" get 1, 2, 2. A row
// without a code gets NULL. In PostgreSQL the OFFSET 0 keeps this subquery from being merged into
// the statement around it.
QString KlasifikatoriSPoretkom() {
    return QStringLiteral(
        "SELECT ID, Oznaka, Naziv, CASE WHEN Oznaka IS NOT NULL THEN dense_rank() OVER (ORDER "
        "BY lower((Oznaka)::text)) END AS OznakaPoretka FROM FakturiranjeKlasifikatori OFFSET 0");
}

// The line break after each fragment keeps neighbouring fragments from running together.
SqlIzvjestaja& SqlIzvjestaja::operator<<(const QString& fragment) {
    tekst_ += QStringLiteral("  ") + fragment + QStringLiteral("\r\n");
    return *this;
}

// An empty key means no filter here, not a NULL comparison. The text starts with AND, so the
// statement must already have its WHERE.
SqlIzvjestaja& SqlIzvjestaja::Uvjet(const QString& stupac, const QString& kljuc) {
    if (!kljuc.isEmpty())
        *this << QStringLiteral("AND ") + stupac + QStringLiteral(" = ") + KljucSql(kljuc);
    return *this;
}

QString Iznos(rtl::Currency x, int decimala) {
    if (decimala < 0 || decimala > 4)
        return shell::FormatirajIznos(shell::ZaokruziNa(decimala, x), decimala);
    // The amount mask with its Croatian separators written straight from the fixed-point digits:
    // a report prints such an amount in every cell of its many rows.
    const int64_t raw = x.roundedTo(decimala).raw();
    // Negated as unsigned, because the smallest int64_t has no positive counterpart.
    uint64_t a = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    char buf[40];
    char* const kraj = buf + sizeof buf;
    // Digits are written backwards from the end of the buffer. For 1234.5 at two decimals the
    // fraction 5000 is cut to 50, giving "50", then the comma, then 1234 with a dot after three
    // digits: "1.234,50".
    char* o = kraj;
    if (decimala > 0) {
        uint64_t dec = a % static_cast<uint64_t>(rtl::Currency::kScale);
        for (int k = decimala; k < 4; ++k)
            dec /= 10;
        for (int k = 0; k < decimala; ++k) {
            *--o = static_cast<char>('0' + dec % 10);
            dec /= 10;
        }
        *--o = ',';
    }
    uint64_t cijeli = a / static_cast<uint64_t>(rtl::Currency::kScale);
    int znamenki = 0;
    // A do loop, so that an amount below one still gets its leading zero.
    do {
        if (znamenki > 0 && znamenki % 3 == 0)
            *--o = '.';
        *--o = static_cast<char>('0' + cijeli % 10);
        cijeli /= 10;
        ++znamenki;
    } while (cijeli > 0);
    if (raw < 0)
        *--o = '-';
    return QString::fromLatin1(o, kraj - o);
}

QString Iznos(long double x, int decimala) {
    return shell::FormatirajIznos(shell::ZaokruziNa(decimala, x), decimala);
}

// The test is on the unrounded amount: 0.004 at two decimals is not blank but "0,00".
QString IznosNbsp(rtl::Currency x, int decimala) {
    return x == rtl::Currency() ? QStringLiteral("&nbsp;") : Iznos(x, decimala);
}

QString DatumTekst(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

void GlavaStranice(const QString& naslov, const QString& stil) {
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    RepWrite(QStringLiteral("<html>"));
    RepWrite(QStringLiteral("<head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>") + framework::izvjestaj::HtmlTekst(naslov) +
             QStringLiteral("</title>"));
    if (!stil.isEmpty()) {
        RepWrite(QStringLiteral("<style type=\"text/css\">"));
        RepWrite(stil);
        RepWrite(QStringLiteral("</style>"));
    }
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body>"));
    // The head goes out through RepWrite; RepClear comes before the first RepAppend, so the
    // parameter table starts from an empty state.
    framework::izvjestaj::RepClear();
    RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
}

// The label passes through HtmlTekst here, while the value is inserted as it stands and must
// already be HTML.
void Parametar(const QString& oznaka, const QString& vrijednostHtml) {
    RepAppend(QStringLiteral(" <tr>"));
    RepAppend(QStringLiteral("  <td><b>") + framework::izvjestaj::HtmlTekst(oznaka) +
              QStringLiteral("</b></td>"));
    RepAppend(QStringLiteral("  <td>") + vrijednostHtml + QStringLiteral("</td>"));
    RepAppend(QStringLiteral(" </tr>"));
}

void ParametarPreko(const QString& tekstHtml) {
    RepAppend(QStringLiteral(" <tr><td colspan=\"2\"><b>") + tekstHtml + QStringLiteral("</b></td></tr>"));
}

void KrajParametara(const QString& valuta) {
    RepAppend(QStringLiteral(" <tr><td><b>Valuta:</b></td><td>") + framework::izvjestaj::HtmlTekst(valuta) +
              QStringLiteral("</td></tr>"));
    RepAppend(QStringLiteral("</table>"));
    RepAppend(QStringLiteral("<div>&nbsp;</div>"));
}

void KrajStranice() {
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
}

} // namespace reports
