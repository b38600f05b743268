/*
 * Text checks, text replacements and date conversions, together with three shared values that
 * describe the user's date format. NormalizirajFormatDatuma derives those values from the user's
 * regional settings, and textYearDate formats with them, so PocetakGodine and KrajGodine give the
 * user's own format only after it has run. Bad input is reported in different ways: the checks
 * return false, DatumIzYYYYMMDD returns nullopt, TekstUDatumVrijeme throws, and the year texts
 * show a message and come back empty.
 */
#include "shell/CommonText.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/CommonMessage.h"

namespace shell {

rtl::FormatSettings PostavkeFormataDatuma = rtl::croatianFormatSettings();
QString FormatDatuma = QStringLiteral("dd.MM.yyyy.");
// One blank stands for each digit of dd.MM.yyyy., so this has the length of a filled-in date. The
// three defaults hold until NormalizirajFormatDatuma replaces them.
QString PrazanDatumTekst = QStringLiteral("  .  .    .");

namespace {

bool textIsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The number of characters `from`..`from + 1` (1-based) of the text, 0 when not a number.
int textNumberAt(const QString& t, int from, int len) {
    // A position past the end gives an empty text, which does not read and so counts as 0; a time
    // without seconds needs no length check.
    bool ok = false;
    const int v = t.mid(from - 1, len).toInt(&ok);
    return ok ? v : 0;
}

QString textYearDate(int godina, int mjesec, int dan) {
    // EncodeDate throws for a year it cannot encode; the error ends here as a message, so callers
    // see just an empty text.
    try {
        const int g = godina == 0 ? QDate::currentDate().year() : godina;
        const QDate d = rtl::EncodeDate(g, mjesec, dan);
        return rtl::FormatDateTime(FormatDatuma, QDateTime(d, QTime(0, 0)), PostavkeFormataDatuma);
    } catch (const rtl::EConvertError& e) {
        shell::detail::greska(e.message());
        return {};
    }
}

} // namespace

QString VelikaSlova(const QString& tekst) {
    return tekst.toUpper();
}
QString MalaSlova(const QString& tekst) {
    return tekst.toLower();
}
QString NoviRed() {
    return QStringLiteral("\r\n");
}

QString ZamijeniNoveRedoveSBr(const QString& tekst) {
    QString out;
    out.reserve(tekst.size() + 16);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // The extra step skips the LF of a CR LF pair. An LF without a CR before it is copied
        // unchanged.
        if (tekst[i] == u'\r') {
            out += QStringLiteral("<br>");
            ++i;
        } else {
            out += tekst[i];
        }
    }
    return out;
}

QString ZamijeniNoveRedoveRazmakom(const QString& tekst) {
    // Whole CR LF pairs are replaced; a CR or LF standing alone stays in the text.
    return QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QString UkloniVodeceNule(const QString& tekst) {
    // A text of zeros alone becomes empty, not "0".
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] == u'0')
        ++i;
    return tekst.mid(i);
}

QString PonoviTekst(const QString& tekst, int n) {
    return n <= 0 ? QString() : tekst.repeated(n);
}

bool SadrziSamoZnakove(const QString& tekst, const QString& dopusteni) {
    // An empty text passes, here and in the two checks below.
    for (QChar c : tekst)
        if (!dopusteni.contains(c))
            return false;
    return true;
}

bool SamoSlovaIBrojke(const QString& tekst) {
    for (QChar c : tekst)
        if (!(textIsAsciiDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    return true;
}

bool SamoSlovaIBrojke2(const QString& tekst) {
    for (QChar c : tekst)
        if (!textIsAsciiDigit(c))
            return false;
    return true;
}

bool JeBroj(const QString& tekst) {
    // The separators are set here so that the answer does not depend on the user's regional
    // settings.
    rtl::FormatSettings fs = rtl::croatianFormatSettings();
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    long double v = 0;
    return rtl::TryStrToFloat(tekst, v, fs);
}

bool SadrziDijakritike(const QString& tekst) {
    static const QString slova = QStringLiteral("šđčćžŠĐČĆŽ");
    for (QChar c : tekst)
        if (slova.contains(c))
            return true;
    return false;
}

QString TekstIzmedjuOznaka(const QString& tekst, const QString& pocetak, const QString& kraj) {
    if (pocetak.isEmpty())
        return {};
    const qsizetype p = tekst.indexOf(pocetak);
    if (p < 0)
        return {};
    const qsizetype od = p + pocetak.size();
    // With an empty or missing end mark the rest of the text is taken: "a[b" between "[" and "]"
    // gives "b". The search starts after the opening mark, so both marks may be the same text.
    const qsizetype k = kraj.isEmpty() ? -1 : tekst.indexOf(kraj, od);
    return (k < 0 ? tekst.mid(od) : tekst.mid(od, k - od)).trimmed();
}

QString LogickaUTekst(bool vrijednost) {
    return vrijednost ? QStringLiteral("True") : QStringLiteral("False");
}

void DodajUNizTekstova(QStringList& niz, const QString& tekst) {
    niz.append(tekst);
}

double TezinaIzBarkoda(const QString& pet) {
    // The first two digits go before the comma and the other three after it; 12050 is read as
    // "12,050".
    const QString tekst = UkloniVodeceNule(pet.left(2)) + ',' + pet.mid(2, 3);
    long double v = 0;
    if (!rtl::TryStrToFloat(tekst, v))
        return 0;
    return static_cast<double>(v);
}

bool JeDatum(const QString& tekst) {
    QDate d;
    return rtl::TryStrToDate(tekst, d);
}

bool JeVrijeme(const QString& tekst) {
    QTime t;
    return rtl::TryStrToTime(tekst, t);
}

QDate PrviDanMjeseca(int mjesec, int godina) {
    return rtl::EncodeDate(godina, mjesec, 1);
}

QDate ZadnjiDanMjeseca(int mjesec, int godina) {
    // Checked first because DaysInAMonth is evaluated before EncodeDate could reject the month.
    if (mjesec < 1 || mjesec > 12)
        throw rtl::EConvertError(QStringLiteral("Invalid argument to date encode"));
    return rtl::EncodeDate(godina, mjesec, rtl::DaysInAMonth(godina, mjesec));
}

int PrethodniMjesec(const QDate& datum) {
    // Gives the month alone; for January the caller has to step the year back itself.
    return datum.month() == 1 ? 12 : datum.month() - 1;
}
int SljedeciMjesec(const QDate& datum) {
    return datum.month() == 12 ? 1 : datum.month() + 1;
}

QString PocetakGodine(int godina) {
    return textYearDate(godina, 1, 1);
}
QString KrajGodine(int godina) {
    return textYearDate(godina, 12, 31);
}

QDateTime PrethodnaNedjelja(const QDateTime& datum) {
    // A Sunday is returned as it is, and the time of day is kept. SljedeciPonedjeljak treats a
    // Monday the same way.
    QDateTime d = datum;
    while (d.date().dayOfWeek() != Qt::Sunday)
        d = d.addDays(-1);
    return d;
}

QDateTime SljedeciPonedjeljak(const QDateTime& datum) {
    QDateTime d = datum;
    while (d.date().dayOfWeek() != Qt::Monday)
        d = d.addDays(1);
    return d;
}

std::optional<QDate> DatumIzYYYYMMDD(const QString& tekst) {
    const QString t = tekst.trimmed();
    // The digit check keeps signs and blanks away from toInt. A date that does not exist, such as
    // 20230230, passes here and is refused by isValid.
    if (t.size() != 8 || !SamoSlovaIBrojke2(t))
        return std::nullopt;
    const QDate d(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDateTime TekstUDatumVrijeme(const QString& tekst) {
    QDate d;
    QTime t;
    // 19 is 10 characters of date, one between and 8 of time; the character between is not
    // examined.
    if (tekst.size() < 19 || !rtl::TryStrToDate(tekst.left(10), d) || !rtl::TryStrToTime(tekst.right(8), t))
        throw rtl::EConvertError(tekst +
                                 QStringLiteral(" po formatu dd.mm.yyyyThh:nn:ss nije valjan datum/vrijeme"));
    return QDateTime(d, t);
}

QDateTime TekstECRUDatumVrijeme(const QString& format, const QString& datum, const QString& vrijeme) {
    const QString d = datum.trimmed();
    if (d.isEmpty())
        return {};
    int y = 0, m = 0, dan = 0;
    // Another format leaves the three parts at 0, which ends in the invalid result below. Parts
    // are taken by position: "24/03/15" gives 24, 3 and 15, hence 15 March 2024.
    if (format.trimmed() == u"yy/mm/dd") {
        y = textNumberAt(d, 1, 2);
        m = textNumberAt(d, 4, 2);
        dan = textNumberAt(d, 7, 2);
    }
    // An empty time leaves these at 0, so the date comes back at midnight.
    int h = 0, n = 0, s = 0, z = 0;
    const QString v = vrijeme.trimmed();
    if (!v.isEmpty()) {
        h = textNumberAt(v, 1, 2);
        n = textNumberAt(v, 4, 2);
        s = textNumberAt(v, 7, 2);
        z = textNumberAt(v, 10, 2);
    }
    if (y == 0 || m == 0 || dan == 0)
        return {};
    return QDateTime(rtl::EncodeDate(2000 + y, m, dan), rtl::EncodeTime(h, n, s, z));
}

QStringList DatumVrijemeUNiz(const QDateTime& datum) {
    const QDate d = datum.date();
    const QTime t = datum.time();
    return {QString::number(d.year()), QString::number(d.month()),  QString::number(d.day()),
            QString::number(t.hour()), QString::number(t.minute()), QString::number(t.second())};
}

QString DatumVrijemeIzNiza(QStringList& niz) {
    // A short list is filled up first so that the indexes below exist. The order is that of
    // DatumVrijemeUNiz, year first: 2024, 3, 5, 9, 7, 0 gives "05. 03. 2024. 09:07:00".
    while (niz.size() < 6)
        niz.append(QString());
    for (int i = 1; i < 6; ++i)
        if (niz[i].size() == 1)
            niz[i] = '0' + niz[i];
    return niz[2] + ". " + niz[1] + ". " + niz[0] + ". " + niz[3] + ':' + niz[4] + ':' + niz[5];
}

void NormalizirajFormatDatuma() {
    // A reference to the shared settings, so removing blanks below changes the format for
    // everything that reads them, which is why the user is told.
    rtl::FormatSettings& korisnik = rtl::userFormatSettings();
    PostavkeFormataDatuma = korisnik;
    FormatDatuma = QString(korisnik.ShortDateFormat).replace('/', korisnik.DateSeparator);
    if (FormatDatuma.contains(' ')) {
        const QString stari = korisnik.ShortDateFormat;
        korisnik.ShortDateFormat = QString(FormatDatuma).remove(' ');
        shell::detail::informacija(
            QStringLiteral("Pozor!\nLokalne postavke datuma su promijenjene\niz formata ") + stari +
            QStringLiteral(" u format ") + korisnik.ShortDateFormat);
        FormatDatuma = korisnik.ShortDateFormat;
        PostavkeFormataDatuma = korisnik;
    }
    PostavkeFormataDatuma.ShortDateFormat = FormatDatuma;
    // The blank text follows the format: "d.M.yyyy." becomes "99.99.9999." and then the same with
    // blanks for digits. DD is replaced before D, otherwise "dd" would give four places instead of
    // two.
    QString maska = FormatDatuma.toUpper();
    maska.replace(QStringLiteral("DD"), QStringLiteral("99"))
        .replace(QStringLiteral("D"), QStringLiteral("99"));
    maska.replace(QStringLiteral("MM"), QStringLiteral("99"))
        .replace(QStringLiteral("M"), QStringLiteral("99"));
    maska.replace('Y', '9');
    PrazanDatumTekst = maska.replace('0', ' ').replace('9', ' ');
}

} // namespace shell
