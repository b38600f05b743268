#pragma once

// The layout of a label sheet as values: paper and label sizes and margins in millimetres, the
// labels across and down, the gaps, the font, up to 50 text lines with a style each and two
// switches; its normalisation and its layout file (".etn" labels, ".dek" declarations), one
// value a line in windows-1250 with CR LF. Layout files live only in the layouts folder (the
// report folder, the data folder's "izvjestaji/"): a name from the user never leads out of it.

#include <QList>
#include <QString>
#include <QStringList>

namespace goods::naljepnice {

// The text-source mode shared by every label form of the run: "jedna" (every label the typed
// text) or "iz baze" (a label a data row, placeholders replaced). "jedna" when the program starts.
inline const QString kJedna = QStringLiteral("jedna");
inline const QString kIzBaze = QStringLiteral("iz baze");
QString& IzvorTeksta();

constexpr int kNajviseRedova = 50;
// The sheet is A4: more labels than millimetres across (210) or down (297) cannot be printed.
constexpr int kNajviseNaljepnicaVodoravno = 210;
constexpr int kNajviseNaljepnicaOkomito = 297;

struct RedTeksta {
    QString Tekst;
    bool Desno = false;
    bool Podebljano = false;
    bool Kurziv = false;
    bool Podcrtano = false;
    QString Visina = QStringLiteral("3");
};

// Every value as the frame's edit shows it.
struct Izgled {
    QString BrojNaljepnicaX = QStringLiteral("0"), BrojNaljepnicaY = QStringLiteral("0");
    QString SirinaNaljepnice = QStringLiteral("0"), VisinaNaljepnice = QStringLiteral("0");
    // left, right, top, bottom
    QString MarginePapira[4] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                QStringLiteral("0")};
    QString MargineNaljepnice[4] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0")};
    QString RazmakX = QStringLiteral("0"), RazmakY = QStringLiteral("0");
    QString FontVisina = QStringLiteral("0");
    QString Font;
    QList<RedTeksta> Redovi;
    bool IspisOkvira = false;
    bool PrijelomTeksta = false;
};

// The opening layout of the printing forms: 3 x 7 labels of 50 x 30 mm, paper margins 10,
// label margins 2, gaps 5, text height 3, four empty lines in Arial.
Izgled PocetniIzgled();

// Every value parsed in the user's number format and written back: lengths with one decimal
// ("#0.0", default when not a number), counts as whole numbers, line heights default 3.
void Normaliziraj(Izgled& izgled);

// Empty when the labels across and down fit the sheet, else the message that says why not.
QString PrevelikBrojNaljepnica(const Izgled& izgled);

// A number text for CSS: commas to points, blanks around removed.
QString BrojZaHTML(const QString& podatak);
// A normalised length read back as a number (in the user's format; 0 when it is none).
double Broj(const QString& tekst);

// The layout file's lines (20 + 6 N), the mode first.
QStringList ZapisIzgleda(const Izgled& izgled, const QString& izvor);

// Reads a layout file's lines into izgled and izvor only when the whole file reads: a mode
// other than the two, a line count outside 1-50 or, in mode "iz baze", a text line naming a
// placeholder the sheet does not know is refused with the line's number and what it holds (in *greska), and
// nothing is changed. Numbers that do not read and a file that ends early take the defaults.
bool CitajIzgled(const QStringList& linije, Izgled& izgled, QString& izvor, QString* greska);

// The layouts folder: the report folder, the data folder's "izvjestaji/" (made when missing).
QString MapaIzgleda();
// The file of a chosen name in the layouts folder: ".etn" and ".dek" (any case) taken out of
// the name, blanks trimmed, the extension (".etn" or ".dek") appended. A name that would lead
// outside the folder (another folder, "..", an absolute path elsewhere) is refused: empty,
// with the reason in *greska.
QString DatotekaIzgleda(const QString& naziv, const QString& ekstenzija, QString* greska = nullptr);
// An existing file named by the user or a setting, inside the layouts folder; empty (reason in
// *greska) otherwise.
QString PostojecaDatotekaIzgleda(const QString& naziv, QString* greska = nullptr);

// The file written and read, with the frame's messages as texts; a layout that would not read
// back is not written.
bool SpremiIzgled(const QString& datoteka, Izgled izgled, const QString& izvor, QString* greska);
bool OtvoriIzgled(const QString& datoteka, Izgled& izgled, QString& izvor, QString* greska);

} // namespace goods::naljepnice
