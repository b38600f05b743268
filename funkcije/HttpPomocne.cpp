/*
 * Wraps the HTTP exchange for callers that want only a text or a yes or no, tests for a network
 * route, and builds request bodies. The download lets exceptions through, while the request
 * function reports failure by its result and two texts. The route test reads the kernel's table
 * and leaves the parsing to a function that works on text alone. The JSON builder turns every
 * value into text in the user's number and date formats before it decides what to leave out.
 */
#include "funkcije/HttpPomocne.h"

#include "funkcije/HttpKlijent.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/TextClean.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace funkcije {

QString PreuzmiSadrzajURLa(const QString& url) {
    const HttpOdgovor odgovor = PreuzmiIliBaci(url);
    return rtl::UkloniDijakritike(TekstTijela(odgovor.tijelo, odgovor.contentType));
}

bool PosaljiHTTPZahtjev(const QString& url, const QString& metoda, const QString& contentType,
                        const QByteArray& tijelo, int vrijemeCitanjaMs, QString& status, QString& greska) {
    // Both texts are emptied first, so nothing from an earlier call remains in the caller's
    // variables.
    status.clear();
    greska.clear();
    HttpZahtjev zahtjev;
    zahtjev.url = url;
    zahtjev.tijelo = tijelo;
    zahtjev.vrijemeCitanjaMs = vrijemeCitanjaMs;
    zahtjev.kolacici = true;
    zahtjev.preusmjeravanja = true;
    zahtjev.zaglavlja << "Accept-Charset: utf-8";
    // The one type serves for the body sent and the answer wanted; when it is empty, neither
    // header is added.
    if (!contentType.isEmpty()) {
        zahtjev.zaglavlja << "Content-Type: " + contentType.toUtf8();
        zahtjev.zaglavlja << "Accept: " + contentType.toUtf8();
    }
    // The comparison is exact: "post" in small letters is not sent.
    if (metoda == QLatin1String("GET") || metoda == QLatin1String("POST")) {
        zahtjev.metoda = metoda;
    } else {
        // Nothing is sent; the answer is that of an exchange that raised nothing.
        status = QStringLiteral(" [Status: 0] \r\nOdgovor: ");
        return true;
    }
    const HttpOdgovor odgovor = PosaljiHttp(zahtjev);
    // Without an answer there is no status code, so status stays empty and only greska is filled.
    if (!odgovor.odgovoreno) {
        greska = QStringLiteral("\r\n\r\nServer je trenutno nedostupan: \r\n") + odgovor.greska;
        return false;
    }
    const QString kod = QString::number(odgovor.kod);
    status = " [Status: " + kod + "] \r\nOdgovor: " + odgovor.statusTekst;
    if (odgovor.kod >= 400 && odgovor.kod <= 505) {
        greska = "\r\n\r\nServer je trenutno nedostupan. \r\n [" + kod + "] " + odgovor.statusTekst;
        return false;
    }
    return true;
}

bool ImaZadanuRutu(const QString& tablicaRuta) {
    // Columns: Iface Destination Gateway Flags ...; a default route has destination 0 and the
    // flag RTF_UP (1).
    const QStringList retci = tablicaRuta.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& redak : retci) {
        const QStringList s = redak.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (s.size() < 4 || s[0] == QLatin1String("Iface") || s[0] == QLatin1String("lo"))
            continue;
        bool ok = false;
        // The flags are hexadecimal text: "0003" has bit 1 set and counts as up, "0002" does not.
        // A column that is not a number leaves ok false and the row is passed over.
        const uint zastavice = s[3].toUInt(&ok, 16);
        if (s[1] == QLatin1String("00000000") && ok && (zastavice & 1u))
            return true;
    }
    return false;
}

bool PostojiInternetVeza() {
    QFile f(QStringLiteral("/proc/net/route"));
    // Where the table cannot be opened, the answer is that there is no connection.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return ImaZadanuRutu(QString::fromLatin1(f.readAll()));
}

namespace {

QString tekstBroja(double v) {
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3, with the
    // user's decimal separator in place of the point.
    QString t = QString::number(v, 'g', 15);
    t.replace(QLatin1Char('.'), rtl::userFormatSettings().DecimalSeparator);
    return t;
}

QString tekstDatuma(const QDateTime& dt) {
    const rtl::FormatSettings& fs = rtl::userFormatSettings();
    QString t = rtl::FormatDateTime(fs.ShortDateFormat, dt);
    // Midnight counts as a date without a time, so the time is added only when it differs from
    // 00:00.
    if (dt.time() != QTime(0, 0))
        t += QLatin1Char(' ') + rtl::FormatDateTime(fs.LongTimeFormat, dt);
    return t;
}

} // namespace

QByteArray PretvoriObjektUJSON(const QList<PoljeObjekta>& polja) {
    nlohmann::ordered_json objekt = nlohmann::ordered_json::object();
    // Made by the same formatter as the values, so that an empty date can be recognised by
    // comparing texts whatever the user's date format is.
    const QString prazanDatum = tekstDatuma(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    for (const PoljeObjekta& p : polja) {
        const QVariant& v = p.vrijednost;
        QString tekst;
        bool izostavi = false;
        switch (v.typeId()) {
        case QMetaType::Int:
            tekst = QString::number(v.toInt());
            // Only the Int type drops its zero; a zero qlonglong or double is sent as "0".
            izostavi = tekst == QLatin1String("0");
            break;
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            tekst = v.toString();
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            tekst = tekstBroja(v.toDouble());
            break;
        case QMetaType::Bool:
            tekst = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            // An empty date is the zero date of the program, 30.12.1899.
            const QDateTime dt =
                v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
            // An invalid date takes the text of the empty one and is therefore left out by the
            // next line.
            tekst = dt.isValid() ? tekstDatuma(dt) : prazanDatum;
            izostavi = tekst == prazanDatum;
            break;
        }
        default:
            tekst = v.toString();
            break;
        }
        QString kljuc = p.naziv;
        // Just one capital F goes: "FIznos" becomes "Iznos", and a name that starts otherwise
        // stays whole.
        if (kljuc.startsWith(QLatin1Char('F')))
            kljuc.remove(0, 1);
        if (izostavi || p.naziv.isEmpty() || tekst.isEmpty())
            continue;
        // Members keep the order of the list. A repeated key overwrites the earlier value but
        // keeps its first place.
        objekt[kljuc.toStdString()] = tekst.toStdString();
    }
    return QByteArray::fromStdString(objekt.dump());
}

} // namespace funkcije
