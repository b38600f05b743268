/*
 * Holds a label sheet layout as text fields and carries it to and from a line-based CP1250 file.
 * ZapisIzgleda turns a layout into an ordered list of lines and CitajIzgled rebuilds it purely by
 * line position, so the two must change together. SpremiIzgled runs that pair in memory before it
 * writes, and OtvoriIzgled decodes a file and hands its lines to the same reader. Normaliziraj
 * gives numeric fields one textual form on both routes. DatotekaIzgleda and
 * PostojecaDatotekaIzgleda confine names to the layouts folder; saving and opening take a finished
 * path.
 */
#include "goods/naljepnice/IzgledNaljepnice.h"

#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "goods/naljepnice/PoljaNaljepnice.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace goods::naljepnice {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Reformats a number to one decimal; text that does not parse is replaced by zadano, so the
// caller's fallback ends up in the layout as if it had been typed.
QString jednaDecimala(const QString& tekst, double zadano) {
    long double v = 0;
    if (!rtl::TryStrToFloat(tekst, v))
        v = zadano;
    return rtl::FormatFloat(u"#0.0", v);
}

// Accepts whole numbers only: " 3 " becomes "3", while "3.5" or empty text yields zadano.
QString cijeliBroj(const QString& tekst, int zadano) {
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    return QString::number(ok ? v : zadano);
}

// A placeholder of the sheet's form "#Name#" or "#Name;from;count#" in a line's text.
const QRegularExpression& uzorakPolja() {
    // Capture 1 is the bare name. The two semicolon parts come together or not at all: "#A#" and
    // "#A;1;5#" match, "#A;1#" does not. The pattern is built once, on the first call.
    static const QRegularExpression r(QStringLiteral("#([A-Za-z][A-Za-z0-9_]*)(;[^#;]*;[^#;]*)?#"));
    return r;
}

} // namespace

// Returns a reference to a single process-wide value, so an assignment through it is seen by every
// later caller.
QString& IzvorTeksta() {
    static QString izvor = kJedna;
    return izvor;
}

// These starting values differ from the fallbacks in Normaliziraj: a new layout has 3 by 7 labels
// and paper margins of 10, whereas unparsable text falls back to 1 by 1 and 5.
Izgled PocetniIzgled() {
    Izgled i;
    i.BrojNaljepnicaX = QStringLiteral("3");
    i.BrojNaljepnicaY = QStringLiteral("7");
    i.SirinaNaljepnice = QStringLiteral("50");
    i.VisinaNaljepnice = QStringLiteral("30");
    for (QString& m : i.MarginePapira)
        m = QStringLiteral("10");
    for (QString& m : i.MargineNaljepnice)
        m = QStringLiteral("2");
    i.RazmakX = QStringLiteral("5");
    i.RazmakY = QStringLiteral("5");
    i.FontVisina = QStringLiteral("3");
    i.Font = QStringLiteral("Arial");
    for (int k = 0; k < 4; ++k)
        i.Redovi.append(RedTeksta{});
    return i;
}

// Works in place on the numeric fields only; the font name, row texts and style flags stay as they
// are.
void Normaliziraj(Izgled& i) {
    for (QString& m : i.MarginePapira)
        m = jednaDecimala(m, 5);
    i.SirinaNaljepnice = jednaDecimala(i.SirinaNaljepnice, 50);
    i.VisinaNaljepnice = jednaDecimala(i.VisinaNaljepnice, 30);
    for (QString& m : i.MargineNaljepnice)
        m = jednaDecimala(m, 0);
    i.BrojNaljepnicaX = cijeliBroj(i.BrojNaljepnicaX, 1);
    i.BrojNaljepnicaY = cijeliBroj(i.BrojNaljepnicaY, 1);
    i.RazmakX = jednaDecimala(i.RazmakX, 5);
    i.RazmakY = jednaDecimala(i.RazmakY, 5);
    i.FontVisina = jednaDecimala(i.FontVisina, 3);
    for (RedTeksta& r : i.Redovi)
        r.Visina = jednaDecimala(r.Visina, 3);
}

// An empty result means the counts fit. The check runs on a normalised copy, so an unparsable
// count is judged as 1 and the caller's layout is not altered.
QString PrevelikBrojNaljepnica(const Izgled& izgled) {
    Izgled i = izgled;
    Normaliziraj(i);
    if (i.BrojNaljepnicaX.toInt() <= kNajviseNaljepnicaVodoravno &&
        i.BrojNaljepnicaY.toInt() <= kNajviseNaljepnicaOkomito)
        return {};
    return QStringLiteral(
               "Broj naljepnica na stranici A4 je prevelik: vodoravno najviše %1, okomito najviše %2.")
        .arg(kNajviseNaljepnicaVodoravno)
        .arg(kNajviseNaljepnicaOkomito);
}

// Only the decimal comma and outer spaces change, for example "12,5 " gives "12.5"; the text is
// not checked for being a number.
QString BrojZaHTML(const QString& podatak) {
    QString t = podatak;
    return t.replace(',', '.').trimmed();
}

// Unparsable text gives 0, which the caller cannot tell from a typed zero.
double Broj(const QString& tekst) {
    long double v = 0;
    return rtl::TryStrToFloat(tekst, v) ? static_cast<double>(v) : 0.0;
}

QStringList ZapisIzgleda(const Izgled& i, const QString& izvor) {
    QStringList l;
    l << izvor << i.BrojNaljepnicaX << i.BrojNaljepnicaY << i.SirinaNaljepnice << i.VisinaNaljepnice;
    for (const QString& m : i.MarginePapira)
        l << m;
    for (const QString& m : i.MargineNaljepnice)
        l << m;
    l << i.RazmakX << i.RazmakY << QString::number(i.Redovi.size()) << i.FontVisina << i.Font;
    // A style that is off still writes an empty line. Dropping it would shift everything after it,
    // because the reader counts six lines per row.
    for (const RedTeksta& r : i.Redovi)
        l << r.Tekst << (r.Desno ? QStringLiteral("right") : QString())
          << (r.Podebljano ? QStringLiteral("bold") : QString())
          << (r.Kurziv ? QStringLiteral("italic") : QString())
          << (r.Podcrtano ? QStringLiteral("underline") : QString()) << r.Visina;
    l << (i.IspisOkvira ? QStringLiteral("1") : QStringLiteral("0"))
      << (i.PrijelomTeksta ? QStringLiteral("1") : QStringLiteral("0"));
    return l;
}

bool CitajIzgled(const QStringList& linije, Izgled& izgled, QString& izvor, QString* greska) {
    int n = 0;
    // Line numbers are 1-based, as in the error messages. A line past the end reads as empty, so a
    // short file gets fallback numbers and cleared flags instead of failing here.
    const auto linija = [&](int broj) { return broj <= linije.size() ? linije.at(broj - 1) : QString(); };
    const auto odbij = [&](int broj, const QString& razlog) {
        if (greska)
            *greska = QStringLiteral("Redak %1: %2").arg(broj).arg(razlog);
        return false;
    };
    const QString mod = linija(1);
    if (mod != kJedna && mod != kIzBaze)
        return odbij(1, QStringLiteral("izvor teksta \"%1\" nije \"jedna\" ni \"iz baze\"").arg(mod));
    // Everything is gathered in a local layout, so a refusal leaves the caller's izgled and izvor
    // untouched.
    Izgled i;
    i.BrojNaljepnicaX = linija(2);
    i.BrojNaljepnicaY = linija(3);
    i.SirinaNaljepnice = linija(4);
    i.VisinaNaljepnice = linija(5);
    for (int k = 0; k < 4; ++k) {
        i.MarginePapira[k] = linija(6 + k);
        i.MargineNaljepnice[k] = linija(10 + k);
    }
    i.RazmakX = linija(14);
    i.RazmakY = linija(15);
    bool ok = false;
    n = linija(16).trimmed().toInt(&ok);
    // A count that is not a number is taken as 1, but a number outside the range is refused below.
    if (!ok)
        n = 1;
    // This bound also limits the loop below, which would otherwise append a blank row for every
    // count beyond the lines present.
    if (n < 1 || n > kNajviseRedova)
        return odbij(
            16,
            QStringLiteral("broj redova teksta %1 nije između 1 i %2").arg(linija(16)).arg(kNajviseRedova));
    i.FontVisina = linija(17);
    i.Font = linija(18);
    for (int k = 0; k < n; ++k) {
        const int prvi = 19 + 6 * k;
        RedTeksta r;
        r.Tekst = linija(prvi);
        // Placeholders mean something only to a sheet from the data; on a sheet of one text
        // "#AKCIJA#" is text.
        for (auto it = uzorakPolja().globalMatch(mod == kIzBaze ? r.Tekst : QString()); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Only the name is looked up; the from and count parts are not examined here.
            if (!PoznatoPolje(m.captured(1)))
                return odbij(prvi, QStringLiteral("nepoznato polje %1").arg(m.captured(0)));
        }
        r.Desno = linija(prvi + 1) == QLatin1String("right");
        r.Podebljano = linija(prvi + 2) == QLatin1String("bold");
        r.Kurziv = linija(prvi + 3) == QLatin1String("italic");
        r.Podcrtano = linija(prvi + 4) == QLatin1String("underline");
        r.Visina = linija(prvi + 5);
        i.Redovi.append(r);
    }
    i.IspisOkvira = linija(19 + 6 * n) == QLatin1String("1");
    i.PrijelomTeksta = linija(20 + 6 * n) == QLatin1String("1");
    Normaliziraj(i);
    izgled = i;
    izvor = mod;
    return true;
}

QString MapaIzgleda() {
    return framework::izvjestaj::reportEnvironment().reportFolder();
}

namespace {

// The path inside the layouts folder, or empty when it would lie outside it.
QString unutarMape(const QString& naziv, QString* greska) {
    // Both paths are made absolute and cleaned before comparing, so ".." is resolved first. The
    // added slash keeps a sibling whose name merely begins like the folder's from matching, and
    // the last test refuses subfolders. An absolute name passes only if it lies directly in the
    // folder.
    const QString mapa = QDir::cleanPath(QFileInfo(MapaIzgleda()).absoluteFilePath());
    const QString putanja = QDir::cleanPath(QDir(mapa).absoluteFilePath(naziv));
    if (naziv.trimmed().isEmpty() || !putanja.startsWith(mapa + '/') ||
        putanja.mid(mapa.size() + 1).contains('/')) {
        if (greska)
            *greska = QStringLiteral("Etikete se spremaju i otvaraju samo u mapi ") + mapa + ": " + naziv;
        return {};
    }
    return putanja;
}

} // namespace

QString DatotekaIzgleda(const QString& naziv, const QString& ekstenzija, QString* greska) {
    QString ime = naziv;
    // Typed extensions are removed in any letter case before the requested one is added: "A.ETN"
    // with ".dek" becomes "A.dek". Trimming comes afterwards, so a bare ".etn" counts as no name.
    ime.remove(QStringLiteral(".etn"), Qt::CaseInsensitive);
    ime.remove(QStringLiteral(".dek"), Qt::CaseInsensitive);
    ime = ime.trimmed();
    if (ime.isEmpty()) {
        if (greska)
            *greska = QStringLiteral("Naziv etikete nije upisan.");
        return {};
    }
    return unutarMape(ime + ekstenzija, greska);
}

// Unlike DatotekaIzgleda, this uses the name exactly as given, extension included. A folder of
// that name is reported as not existing.
QString PostojecaDatotekaIzgleda(const QString& naziv, QString* greska) {
    const QString putanja = unutarMape(naziv, greska);
    if (putanja.isEmpty())
        return {};
    if (!QFileInfo(putanja).isFile()) {
        if (greska)
            *greska = QStringLiteral("Datoteka ne postoji ili pristup nije omogućen: ") + kCRLF + naziv;
        return {};
    }
    return putanja;
}

// The layout is taken by value, so normalising it does not change the caller's copy.
bool SpremiIzgled(const QString& datoteka, Izgled izgled, const QString& izvor, QString* greska) {
    Normaliziraj(izgled);
    // A layout is written only as it would read back: a file that could not be opened again is
    // not made.
    {
        // The trial result is discarded; only the verdict matters. It catches an unknown text
        // source, a row count out of range and unknown placeholders before the file is touched.
        Izgled procitan;
        QString mod, razlog;
        if (!CitajIzgled(ZapisIzgleda(izgled, izvor), procitan, mod, &razlog)) {
            if (greska)
                *greska = QStringLiteral("Nije moguće spremiti etiketu: ") + kCRLF + razlog;
            return false;
        }
    }
    // CitajIzgled accepts a blank font, so the trial read cannot catch this and saving tests it
    // separately.
    if (izgled.Font.trimmed().isEmpty()) {
        if (greska)
            *greska = QStringLiteral("Nije moguće spremiti etiketu: ") + kCRLF +
                      QStringLiteral("Font nije izabran.");
        return false;
    }
    QByteArray sadrzaj;
    for (const QString& l : ZapisIzgleda(izgled, izvor))
        sadrzaj += framework::izvjestaj::toCp1250(l) + "\r\n";
    QString razlog;
    if (!rtl::writeWholeFile(datoteka, sadrzaj, &razlog)) {
        if (greska)
            *greska = QStringLiteral("Nije moguće spremiti etiketu: ") + kCRLF + razlog;
        return false;
    }
    return true;
}

bool OtvoriIzgled(const QString& datoteka, Izgled& izgled, QString& izvor, QString* greska) {
    QFile f(datoteka);
    if (!QFileInfo(datoteka).isFile()) {
        if (greska)
            *greska = QStringLiteral("Datoteka ne postoji ili pristup nije omogućen: ") + kCRLF + datoteka;
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        if (greska)
            *greska = QStringLiteral("Nije moguće otvoriti etiketu: ") + kCRLF + '[' + datoteka + ']' +
                      kCRLF + f.errorString();
        return false;
    }
    QString tekst = framework::izvjestaj::fromCp1250(f.readAll());
    // Folding CRLF to LF lets files with either line ending split the same way.
    tekst.replace(kCRLF, QStringLiteral("\n"));
    QStringList linije = tekst.split('\n');
    // The writer ends every line with CRLF, so splitting leaves one empty piece at the end. Only
    // that one is dropped.
    if (!linije.isEmpty() && linije.last().isEmpty())
        linije.removeLast();
    QString razlog;
    if (!CitajIzgled(linije, izgled, izvor, &razlog)) {
        if (greska)
            *greska = QStringLiteral("Nije moguće otvoriti etiketu: ") + kCRLF + '[' + datoteka + ']' +
                      kCRLF + razlog;
        return false;
    }
    return true;
}

} // namespace goods::naljepnice
