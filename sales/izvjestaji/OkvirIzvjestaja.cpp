/*
 * Supplies the common frame of the report pages: head, parameter rows, closing elements, amount
 * and date texts, and the begin-to-show cycle. Page HTML is written at once with RepWrite, while
 * parameter rows are collected with RepAppend. GlavaStranice therefore comes first, then the
 * Parametar calls, and the page's own code closes the parameter table before it calls RepHeader.
 */
#include "sales/izvjestaji/OkvirIzvjestaja.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

namespace sales::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

void GlavaStranice(const QString& naslov, const QString& extraStil) {
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    RepWrite(QStringLiteral("<html>"));
    RepWrite(QStringLiteral("<head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>") + HtmlTekst(naslov) + QStringLiteral("</title>"));
    if (!extraStil.isEmpty())
        RepWrite(QStringLiteral("<style type=\"text/css\">") + extraStil + QStringLiteral("</style>"));
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body>"));
    // Drops header text collected earlier, so rows of a previous report cannot reach this one. The
    // table opened next stays open for the parameter rows.
    framework::izvjestaj::RepClear();
    framework::izvjestaj::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
}

void Parametar(const QString& oznaka, const QString& vrijednost) {
    framework::izvjestaj::RepAppend(QStringLiteral("<tr><td><b>") + HtmlTekst(oznaka) +
                                    QStringLiteral("</b></td><td>") + HtmlTekst(vrijednost) +
                                    QStringLiteral("</td></tr>"));
}

void ParametarPreko(const QString& tekst) {
    framework::izvjestaj::RepAppend(QStringLiteral("<tr><td colspan=\"2\"><b>") + HtmlTekst(tekst) +
                                    QStringLiteral("</b></td></tr>"));
}

void KrajStranice() {
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
}

bool PrikaziStranicu(QWidget* forma, int koraka, const std::function<void()>& pisi) {
    framework::izvjestaj::RepBegin(koraka, false);
    try {
        pisi();
    } catch (...) {
        // The report is closed before rethrowing, so a failed writer does not leave it open; the
        // caller still receives the original exception.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    return framework::izvjestaj::RepEnd(forma, false) != nullptr;
}

QString Iznos(rtl::Currency x, int decimala) {
    // Rounded first, then formatted with the same number of places, so formatting has nothing left
    // to round.
    return shell::FormatirajIznos(shell::ZaokruziNa(decimala, x), decimala);
}

QString Datum(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString DatumSql(const QDate& d) {
    // 5 March 2024 becomes '2024-03-05'::timestamp, which is midnight at the start of the day. An
    // invalid date would give an empty literal, so dates need checking beforehand.
    return rtl::QuotedStr(d.toString(Qt::ISODate)) + QStringLiteral("::timestamp");
}

} // namespace sales::izvjestaji
