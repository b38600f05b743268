#include "sales/izvjestaji/OkvirIzvjestaja.h"

#include "framework/Upit.h"
#include "framework/report/ReportWriter.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

namespace sales::izvjestaji {

using framework::HtmlTekst;
using framework::RepWrite;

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
    framework::RepClear();
    framework::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
}

void Parametar(const QString& oznaka, const QString& vrijednost) {
    framework::RepAppend(QStringLiteral("<tr><td><b>") + HtmlTekst(oznaka) + QStringLiteral("</b></td><td>") +
                         HtmlTekst(vrijednost) + QStringLiteral("</td></tr>"));
}

void ParametarPreko(const QString& tekst) {
    framework::RepAppend(QStringLiteral("<tr><td colspan=\"2\"><b>") + HtmlTekst(tekst) +
                         QStringLiteral("</b></td></tr>"));
}

void KrajStranice() {
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
}

QString Iznos(double x, int decimala) {
    return shell::FormatirajIznos(shell::ZaokruziNa(decimala, static_cast<long double>(x)), decimala);
}

QString Datum(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString DatumSql(const QDate& d) {
    return rtl::QuotedStr(d.toString(Qt::ISODate)) + QStringLiteral("::timestamp");
}

QPair<QDate, QDate> RazdobljeKnjizenja(ado::TADOConnection& conn, const QString& korisnik) {
    const auto datum = [&](const char* stupac) {
        return framework::Skalar(
                   conn,
                   QStringLiteral("SELECT p.%1 FROM FakturiranjePostavke p JOIN sysusers u ON u.uid = "
                                  "p.UserID WHERE :k IN (u.name, u.login)")
                       .arg(QString::fromLatin1(stupac)),
                   {{QStringLiteral("k"), korisnik}})
            .toDate();
    };
    return {datum("KnjizenjeOdDatuma"), datum("KnjizenjeDoDatuma")};
}

QPair<QDate, QDate> DatumiGumba(char gumb, const QDate& danas, const QPair<QDate, QDate>& knjizenje) {
    switch (gumb) {
    case 'D':
        return {danas, danas};
    case 'J':
        return {danas.addDays(-1), danas.addDays(-1)};
    case 'G': {
        const int od = knjizenje.first.isValid() ? knjizenje.first.year() : danas.year();
        const int do_ = knjizenje.second.isValid() ? knjizenje.second.year() : danas.year();
        return {QDate(od, 1, 1), QDate(do_, 12, 31)};
    }
    case 'T':
        return {QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)};
    case 'P':
        return {QDate(danas.year() - 1, 1, 1), QDate(danas.year() - 1, 12, 31)};
    case 'M': {
        const QDate prvi = QDate(danas.year(), danas.month(), 1).addMonths(-1);
        return {prvi, prvi.addMonths(1).addDays(-1)};
    }
    default:
        return {danas, danas};
    }
}

} // namespace sales::izvjestaji
