#include "sales/analize/UpitIzvjestaja.h"

#include "framework/report/ReportWriter.h"
#include "funkcije/SqlPomocne.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

namespace sales::analize {

using framework::RepAppend;
using framework::RepWrite;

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

SqlIzvjestaja& SqlIzvjestaja::operator<<(const QString& fragment) {
    tekst_ += QStringLiteral("  ") + fragment + QStringLiteral("\r\n");
    return *this;
}

SqlIzvjestaja& SqlIzvjestaja::Uvjet(const QString& stupac, const QString& kljuc) {
    if (!kljuc.isEmpty())
        *this << QStringLiteral("AND ") + stupac + QStringLiteral(" = ") + KljucSql(kljuc);
    return *this;
}

QString Iznos(rtl::Currency x, int decimala) {
    return shell::FormatirajIznos(shell::ZaokruziNa(decimala, x), decimala);
}

QString Iznos(long double x, int decimala) {
    return shell::FormatirajIznos(shell::ZaokruziNa(decimala, x), decimala);
}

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
    RepWrite(QStringLiteral("<title>") + framework::HtmlTekst(naslov) + QStringLiteral("</title>"));
    if (!stil.isEmpty()) {
        RepWrite(QStringLiteral("<style type=\"text/css\">"));
        RepWrite(stil);
        RepWrite(QStringLiteral("</style>"));
    }
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body>"));
    framework::RepClear();
    RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
}

void Parametar(const QString& oznaka, const QString& vrijednostHtml) {
    RepAppend(QStringLiteral(" <tr>"));
    RepAppend(QStringLiteral("  <td><b>") + framework::HtmlTekst(oznaka) + QStringLiteral("</b></td>"));
    RepAppend(QStringLiteral("  <td>") + vrijednostHtml + QStringLiteral("</td>"));
    RepAppend(QStringLiteral(" </tr>"));
}

void ParametarPreko(const QString& tekstHtml) {
    RepAppend(QStringLiteral(" <tr><td colspan=\"2\"><b>") + tekstHtml + QStringLiteral("</b></td></tr>"));
}

void KrajParametara(const QString& valuta) {
    RepAppend(QStringLiteral(" <tr><td><b>Valuta:</b></td><td>") + framework::HtmlTekst(valuta) +
              QStringLiteral("</td></tr>"));
    RepAppend(QStringLiteral("</table>"));
    RepAppend(QStringLiteral("<div>&nbsp;</div>"));
}

void KrajStranice() {
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
}

} // namespace sales::analize
