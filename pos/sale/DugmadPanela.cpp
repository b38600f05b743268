/*
 * Works out the size, place, caption, picture and colour of the sale screens' buttons without
 * touching a widget. Grid defaults come from kMreze through Mreza, RasporedIzPostavki lays the
 * saved settings over them, and PolozajDugmeta turns the result into the place of one button.
 * Colours pass between text and QColor as numbers in 0x00BBGGRR order.
 */
#include "pos/sale/DugmadPanela.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace pos {

namespace {

// The four numbers are height, width, buttons per row and gap, so {36, 86, 1, 3} is a single
// column of buttons 86 wide and 36 high. The flag after them marks a fixed grid. Mreza falls back
// to the first row.
const OpisMreze kMreze[] = {
    {VrstaMreze::Roba,
     {77, 77, 6, 6},
     false,
     "roba",
     "pnlBtnRoba",
     "iniRobaVisina",
     "iniRobaSirina",
     "iniRobaBrojDugmadiURedu",
     "iniRobaRazmak"},
    {VrstaMreze::Klasifikatori,
     {77, 77, 2, 1},
     false,
     "klas",
     "pnlBtnKlas",
     "iniKlasifikatorVisina",
     "iniKlasifikatorSirina",
     "iniKlasifikatorBrojDugmadiURedu",
     "iniKlasifikatorRazmak"},
    {VrstaMreze::Favoriti,
     {77, 77, 15, 6},
     false,
     "favoriteBar",
     "",
     "iniFavoriteBarVisina",
     "iniFavoriteBarSirina",
     "iniFavoriteBarBrojDugmadiURedu",
     "iniFavoriteBarRazmak"},
    {VrstaMreze::Kartice, {85, 85, 4, 3}, true, "btnKartica", "", "", "", "", ""},
    {VrstaMreze::AtributiRobe, {36, 86, 1, 3}, true, "btnAtributiRobe", "pnlAtributiRobe", "", "", "", ""},
};

// The toolkit's named colours, as 0x00BBGGRR.
struct ImenovanaBoja {
    const char* naziv;
    unsigned vrijednost;
};
const ImenovanaBoja kBoje[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
};

// Red is the low byte: 0x0000FF becomes red 255 and 0x800000 becomes blue 128.
QColor izBGR(unsigned v) {
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

unsigned uBGR(const QColor& c) {
    return static_cast<unsigned>(c.red()) | (static_cast<unsigned>(c.green()) << 8) |
           (static_cast<unsigned>(c.blue()) << 16);
}

} // namespace

const OpisMreze& Mreza(VrstaMreze vrsta) {
    for (const OpisMreze& m : kMreze)
        if (m.vrsta == vrsta)
            return m;
    return kMreze[0];
}

RasporedMreze RasporedIzPostavki(VrstaMreze vrsta, std::optional<int> visina, std::optional<int> sirina,
                                 std::optional<int> komada, std::optional<int> razmak) {
    const OpisMreze& m = Mreza(vrsta);
    // A fixed grid ignores whatever settings are passed; in the others each missing value falls
    // back to its own default.
    if (m.fiksno)
        return m.zadano;
    return {visina.value_or(m.zadano.Visina), sirina.value_or(m.zadano.Sirina),
            komada.value_or(m.zadano.Komada), razmak.value_or(m.zadano.Razmak)};
}

// Here n counts from 0. With {77, 77, 2, 1} button 3 falls in column 1 and row 1, so x and y are
// both 1 + 78 = 79.
QPoint PolozajDugmeta(const RasporedMreze& r, int n) {
    // Keeps a row count of 0 away from the divisions below.
    if (r.Komada < 1)
        return {r.Razmak, r.Razmak + (n + 1) * (r.Visina + r.Razmak)};
    return {r.Razmak + (n % r.Komada) * (r.Sirina + r.Razmak),
            r.Razmak + (n / r.Komada) * (r.Visina + r.Razmak)};
}

QString NamjestiNaslovZaGumb(const QString& naziv, int sirinaGumba,
                             const std::function<int(const QString&)>& sirinaTeksta) {
    if (naziv.trimmed().size() <= 10)
        return naziv;
    QString naslov;
    bool prva = true;
    // A new line starts when the last one would exceed the button width less 7. At 8 per letter
    // and a width of 77 the limit is 70: "Sok od" takes 48 and stays, while adding "naranče" would
    // take 112, so it moves down. Words under three letters stay on the line whatever the width.
    for (const QString& dio : naziv.split(' ', Qt::SkipEmptyParts)) {
        const QString rijec = dio.trimmed();
        if (prva) {
            naslov = rijec;
            prva = false;
            continue;
        }
        // The width is measured on the caption so far, its last line included.
        const QString kandidat = naslov + " " + rijec;
        const QString zadnjiRed = kandidat.mid(kandidat.lastIndexOf('\n') + 1);
        if (sirinaTeksta(zadnjiRed) <= sirinaGumba - 7 || rijec.size() < 3)
            naslov = kandidat;
        else
            naslov += "\r\n" + rijec;
    }
    return naslov;
}

QString NaslovDugmetaRobe(const QString& naziv, bool imaSliku, bool ispisiNaziv) {
    if (!imaSliku)
        return naziv;
    return ispisiNaziv ? naziv.left(20) : QString();
}

QString NaslovDugmetaKlasifikatora(const QString& naziv, bool imaSliku, const QString& brziPristup,
                                   bool fokusNaDugmeRobe) {
    QString n = imaSliku ? naziv.left(20) : naziv;
    // Added after the cut to 20 characters, so the shortcut itself is never cut.
    if (fokusNaDugmeRobe && !brziPristup.isEmpty())
        n += "\r\n[" + brziPristup + "]";
    return n;
}

QString SlikaDugmeta(const QString& mapa, const QString& slikaMala) {
    // Only a plain file name of the folder, never a path out of it.
    if (!slikaMala.endsWith(".bmp") || slikaMala.contains('/') || slikaMala.contains('\\') ||
        slikaMala == ".bmp")
        return {};
    const QString put = QDir(mapa).filePath(slikaMala);
    return QFileInfo(put).isFile() ? put : QString();
}

std::optional<QColor> BojaIzTeksta(const QString& tekst) {
    const QString t = tekst.trimmed();
    for (const ImenovanaBoja& b : kBoje)
        if (t.compare(QLatin1String(b.naziv), Qt::CaseInsensitive) == 0)
            return izBGR(b.vrijednost);
    // A dollar sign and at most eight hexadecimal digits, so $0000FF is red.
    if (t.startsWith('$') && t.size() > 1 && t.size() <= 9) {
        bool ok = false;
        const unsigned v = t.mid(1).toUInt(&ok, 16);
        // The top byte names system colours and palette entries, which a button cannot take.
        if (ok && (v >> 24) == 0)
            return izBGR(v);
    }
    return std::nullopt;
}

QString TekstBoje(const QColor& boja) {
    const unsigned v = uBGR(boja);
    for (const ImenovanaBoja& b : kBoje)
        if (b.vrijednost == v)
            return QString::fromLatin1(b.naziv);
    // Eight digits with the top byte 00, which BojaIzTeksta can read back: red 255, green 128,
    // blue 0 gives $000080FF.
    return "$" + QString("%1").arg(v, 8, 16, QChar('0')).toUpper();
}

std::optional<QColor> BojaPanela(const QString& tekst, const QColor& bojaFonta) {
    if (tekst.isEmpty())
        return std::nullopt;
    const std::optional<QColor> b = BojaIzTeksta(tekst);
    // Black and the font's own colour count as no colour; on the latter the caption could not be
    // seen.
    if (!b || uBGR(*b) == 0 || uBGR(*b) == uBGR(bojaFonta))
        return std::nullopt;
    return b;
}

} // namespace pos
