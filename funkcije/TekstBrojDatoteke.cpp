/*
 * Parses numbers and dates, escapes text for XML and handles plain files in a folder. The public
 * number functions rearrange "." and "," and then read through Procitaj, where unreadable text
 * becomes 0 without an error. Listing and deleting share SaKosomCrtom and Unosi, so the same
 * folder and mask give both the same entries. Nothing is kept between calls; a failed write or
 * deletion shows a message and also appears in the return value.
 */
#include "funkcije/TekstBrojDatoteke.h"

#include "funkcije/SqlPomocne.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace funkcije {

namespace {

double Procitaj(const QString& tekst) {
    long double v = 0;
    if (!rtl::TryStrToFloat(tekst, v))
        return 0;
    return static_cast<double>(v);
}

// An empty folder stays empty instead of turning into "/", so Unosi can still take it as the
// current directory.
QString SaKosomCrtom(const QString& mapa) {
    if (mapa.isEmpty() || mapa.endsWith('/') || mapa.endsWith('\\'))
        return mapa;
    return mapa + '/';
}

QStringList Unosi(const QString& mapa, const QString& maska) {
    QDir dir(mapa.isEmpty() ? QStringLiteral(".") : mapa);
    return dir.entryList(QStringList{maska.isEmpty() ? QStringLiteral("*") : maska},
                         QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDir::Name);
}

} // namespace

QString PripremiTekstZaXML(const QString& tekst) {
    QString t = tekst;
    t.replace('&', "&amp;");
    t.replace('\'', "&apos;");
    t.replace('"', "&quot;");
    t.replace(QChar(0x2018), "&apos;");
    t.replace(QChar(0x201D), "&quot;");
    t.replace('<', "&lt;");
    t.replace('>', "&gt;");
    return t;
}

QString FormatirajIznosZaXML(const QString& iznos) {
    rtl::FormatSettings fs = rtl::userFormatSettings();
    const double v = Procitaj(QString(iznos).remove('.'));
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    return rtl::FormatFloat(u"0.00", v, fs);
}

double PretvoriTekstUBroj(const QString& tekst) {
    return Procitaj(QString(tekst).replace('.', ','));
}

// With the separator "." the text 1,234.5 loses its comma and becomes 1234,5 before it is read.
double PretvoriTekstUBrojSeparator(const QString& tekst, const QString& separator) {
    QString t = tekst;
    if (separator == ",")
        t.remove('.');
    else
        t.remove(',').replace('.', ',');
    return Procitaj(t);
}

double PodijeliAkoNijeNula(double djeljenik, double djelitelj, double zamjena) {
    return djelitelj == 0 ? zamjena : djeljenik / djelitelj;
}

QDate PretvoriISODatum(const QString& tekst) {
    // The pattern is tied to the start alone, so 2024-03-05T10:00 gives 5 March 2024. A text such
    // as 2024-02-30 matches, but QDate makes an invalid date of it.
    static const QRegularExpression re("^(\\d{4})-(\\d{2})-(\\d{2})");
    const QRegularExpressionMatch m = re.match(tekst.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

bool FormirajDatoteku(const QString& mapa, const QString& naziv, const QString& tekst) {
    QString t = tekst;
    t.replace("\r\n", "\n").replace('\r', '\n');
    // A text ending in a line end splits into one empty part too many, removed below so that no
    // blank line is added. An empty text keeps its single part and writes one CR LF.
    QStringList redovi = t.split('\n');
    if (!t.isEmpty() && t.endsWith('\n'))
        redovi.removeLast();
    QByteArray podaci;
    for (const QString& red : redovi)
        podaci += red.toUtf8() + "\r\n";
    QString razlog;
    if (!rtl::writeWholeFile(mapa + naziv, podaci, &razlog)) {
        PorukaGreske("Greška u FormirajDatoteku:\r\n" + razlog);
        return false;
    }
    return true;
}

int ObrisiDatoteke(const QString& mapa, const QString& maska) {
    const QString m = SaKosomCrtom(mapa);
    const QStringList unosi = Unosi(m, maska);
    int greske = 0;
    for (const QString& n : unosi) {
        QFileInfo fi(m + n);
        if (fi.isDir())
            continue; // a folder cannot be deleted as a file: counted, no message
        QFile f(fi.filePath());
        // A file that no longer exists after the failed removal is not counted as a failure.
        if (!f.remove() && f.exists() && f.error() != QFileDevice::NoError) {
            PorukaGreske("Neuspjelo brisanje datoteke\r\n" + m + n + "\r\n\r\n" + f.errorString());
            ++greske;
        }
    }
    return greske > 0 ? -greske : static_cast<int>(unosi.size());
}

QStringList PopisDatoteka(const QString& mapa, const QString& maska, bool SamoNazivi) {
    const QString m = SaKosomCrtom(mapa);
    QStringList r = Unosi(m, maska);
    if (!SamoNazivi)
        for (QString& n : r)
            n = m + n;
    return r;
}

QString NoviGUIDBezCrtica() {
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

} // namespace funkcije
