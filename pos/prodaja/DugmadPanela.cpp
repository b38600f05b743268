/*
 * Holds the default grids and works out the place, caption, picture file and panel colour of the
 * buttons. Mreza finds a grid's defaults, RasporedIzPostavki lays the settings over them, and
 * PolozajDugmeta turns the result and a running index into pixels. No widget is made here and
 * nothing is kept between calls.
 */
#include "pos/prodaja/DugmadPanela.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace pos::prodaja {

namespace {

// The four numbers are height, width, buttons per row and spacing, so {36, 86, 1, 3} is 36 high
// and 86 wide. The first row doubles as the fallback of Mreza.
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

// Red goes in the lowest byte and alpha is left out, so colours that differ only in alpha compare
// as equal. Pure red gives 255, black 0.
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
    if (m.fiksno)
        return m.zadano;
    // Only a missing value takes the default. A stored 0 is kept, and for Komada it leads to the
    // one-per-row case of PolozajDugmeta.
    return {visina.value_or(m.zadano.Visina), sirina.value_or(m.zadano.Sirina),
            komada.value_or(m.zadano.Komada), razmak.value_or(m.zadano.Razmak)};
}

QPoint PolozajDugmeta(const RasporedMreze& r, int n) {
    // Also keeps the division below from a zero divisor. With height 77 and spacing 6, button 0
    // lands at (6, 89).
    if (r.Komada < 1)
        return {r.Razmak, r.Razmak + (n + 1) * (r.Visina + r.Razmak)};
    // In the default goods grid button 8 is in column 2 of row 1: x = 6 + 2 * 83 = 172, y = 6 + 83
    // = 89.
    return {r.Razmak + (n % r.Komada) * (r.Sirina + r.Razmak),
            r.Razmak + (n / r.Komada) * (r.Visina + r.Razmak)};
}

QString NamjestiNaslovZaGumb(const QString& naziv, int sirinaGumba,
                             const std::function<int(const QString&)>& sirinaTeksta) {
    if (naziv.trimmed().size() <= 10)
        return naziv;
    QString naslov;
    bool prva = true;
    for (const QString& dio : naziv.split(' ', Qt::SkipEmptyParts)) {
        const QString rijec = dio.trimmed();
        if (prva) {
            naslov = rijec;
            prva = false;
            continue;
        }
        // The width is measured on the caption so far, its last line included.
        const QString kandidat = naslov + " " + rijec;
        // Without a line break lastIndexOf gives -1, so mid starts at 0 and the whole caption is
        // measured.
        const QString zadnjiRed = kandidat.mid(kandidat.lastIndexOf('\n') + 1);
        // On a button 85 wide a line may take 78 pixels. A single word wider than that is not
        // split.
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
    // Added after the cut to 20 characters, so a long name never pushes the key out of the
    // caption.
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

std::optional<QColor> BojaPanela(const QString& tekst, const QColor& bojaFonta) {
    if (tekst.isEmpty())
        return std::nullopt;
    const std::optional<QColor> b = BojaIzTeksta(tekst);
    // The empty result is tested first because the other two conditions dereference it.
    if (!b || uBGR(*b) == 0 || uBGR(*b) == uBGR(bojaFonta))
        return std::nullopt;
    return b;
}

} // namespace pos::prodaja
