#pragma once

// Small routines of the registries and the till: the regional settings of the program's
// locale shown at start-up and in the administrator information, the help text about the
// fiscalization settings, the script that sizes logos in HTML reports, names normalised before
// they are saved, the letter test of tax-number fields, the on-screen keyboard beside a till
// form and the line count of a text file.

#include <QString>

class QWidget;

namespace funkcije {

// Locale items of the program's system locale, by their numbers: 5 country calling code,
// 4097 language (English name), 4098 country (English name), 14 decimal separator, 31 short
// date format. Empty for any other item.
QString DohvatiRegionalnuPostavku(int stavka);

struct recRegionalnePostavke {
    QString Jezik, Drzava, KodDrzave, DecimalniZnak, FormatDatuma;
};
recRegionalnePostavke DohvatiRegionalnePostavke();
// Right when the country code is "385" and the decimal separator ",".
bool RegionalnePostavkeIspravne(const recRegionalnePostavke& r);
// The text of the information box (right) or of the warning (wrong).
QString TekstRegionalnihPostavki(const recRegionalnePostavke& r);
// Shows the settings: a warning when they are wrong (the program goes on), the information
// box when they are right unless silent.
void ProvjeriRegionalnePostavke(bool tihoAkoIspravno);

// The help text about the fiscalization settings.
QString DohvatiPomocZaFiskalizaciju();

// The script resizeAllLogo that HTML reports run on load: images whose id begins with "logo"
// fit a box of W x H millimetres (the setting texts as they are; 80 x 25 unless both are above
// 0), images whose id begins with "vrstaposla" a box of 400 x 250 pixels.
QString FormirajSkriptuZaLogotip(const QString& LogoWidth, const QString& LogoHeight);
// The same with the current entity's LogoWidth and LogoHeight.
QString FormirajSkriptuZaLogotip();

// A blank on each side of each "&" (the name's own blanks stay), trimmed, cut to the length.
QString NormalizirajNaziv(const QString& naziv, int maksimalnaDuljina);
// a-z and A-Z except w and W, and š đ č ć ž with their capitals.
bool JeSlovo(QChar znak);
// Places the main window's numeric keyboard beside a till form ("POSKnjizenje",
// "POSNacinPlacanja", "POSDijalog").
void PostaviTipkovnicuNaEkranu(QWidget* forma, const QString& vrsta);
// Shows the main window's letter keyboard, zoomed 1.3, at the form's left + the horizontal
// offset and its top + the vertical offset (an offset of 0: the form's left, its bottom);
// only while on-screen keyboards are in use.
void PrikaziTipkovnicuUzFormu(QWidget* forma, int pomakX = 0, int pomakY = 0);
// The lines of the file; -1 when it does not exist.
int BrojRedakaDatoteke(const QString& putanja);

} // namespace funkcije
