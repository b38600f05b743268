#pragma once

// The statutory XML files of the tax administration's e-filing as this system writes them:
// one element per line, indented with blanks, CR LF after every line, no XML declaration,
// saved as UTF-8 with a byte-order mark, text values with &, < and > as entities. One
// element writer (XmlRedovi) and one writer of the metadata block that every such file
// carries (UpisiMetapodatke); the VAT return, the EU statement and the later forms (the
// received-invoice book's ObrazacURA among them) all write through these two.

#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace tax {

class XmlRedovi {
public:
    using Atributi = std::vector<std::pair<QString, QString>>;
    // <naziv atributi>
    void Otvori(int uvlaka, const QString& naziv, const Atributi& atributi = {});
    // </naziv>
    void Zatvori(int uvlaka, const QString& naziv);
    // <naziv>vrijednost</naziv>, the value escaped.
    void Element(int uvlaka, const QString& naziv, const QString& vrijednost, const Atributi& atributi = {});
    // <naziv/>
    void Prazan(int uvlaka, const QString& naziv);
    // A line as given, for a start tag that a form splits over two lines; the caller escapes.
    void Redak(const QString& redak);

    // The file's bytes: byte-order mark, the lines each ended by CR LF.
    QByteArray Sadrzaj() const;
    // Writes the file, overwriting, once its bytes are well-formed XML and valid against the
    // form's official schema when the program holds it (xml::SpremiProvjereno); false with
    // the reason (the element and what is wrong, or the system's error text when any of its bytes
    // did not reach the disk; no file of that name is then left, an invalid one is not written).
    bool Spremi(const QString& putanja, QString* greska) const;

    static QString Escape(const QString& tekst);

private:
    // The lines so far, each ended by CR LF, in one buffer: a book writes millions of them.
    QString tekst_;
    void kraj() { tekst_ += QLatin1String("\r\n"); }
    void uvuci(int uvlaka) { tekst_.resize(tekst_.size() + uvlaka, QLatin1Char(' ')); }
};

// The metadata block's nine values; Format, Jezik, Tip and Adresant are the same for every
// form.
struct Metapodaci {
    QString naslov;        // the form's title
    QString autor;         // the program maker as the form's writer names it
    QString uskladjenost;  // "Obrazac" + code + "-v" + version: ObrazacPDV-v11-0
    QDateTime datum;       // time of writing
    QString identifikator; // a new GUID, lower case, no braces
};

// What follows the message that a file was written when the program holds no official schema of
// its form (the namespace of its root element): the file was checked for well-formedness only,
// and nothing of it is recorded as filed. Empty when the program holds the schema; else two line
// ends and the notice, naming the form and its version ("ObrazacURA 1.0").
QString NapomenaBezSluzbeneSheme(const QString& imenskiProstor);

// The values of a new file: the time now and a new identifier.
Metapodaci NoviMetapodaci(const QString& naslov, const QString& autor, const QString& uskladjenost);

// The namespace of the metadata schema, version 2-0.
QString ImenskiProstorMetapodataka();

// Writes Metapodaci and its nine children (one indent step of two blanks deeper). With an
// empty prefix the block declares the metadata namespace as its default namespace; with a
// prefix every element carries it (the root then binds the prefix).
void UpisiMetapodatke(XmlRedovi& xml, const Metapodaci& m, int uvlaka, const QString& prefiks = {});

// Checks of the filer's data that the e-filing schemas hold: one line per failed check.
struct PodaciPodnositelja {
    QString naziv, oib, mjesto, ulica, kucniBroj, brojIspostave, ime, prezime, telefon, email;
    // The activity code, checked (four characters) only by the forms that file it.
    std::optional<QString> sifraDjelatnosti;
};
QString ProvjeriPodatkePodnositelja(const PodaciPodnositelja& p, bool telefonNormaliziran);

// A telephone as the e-filing forms want it: a text not beginning with "+" loses its first
// character and every "/" and "-" and gets "+385" in front; "+..." and an empty text stay.
QString NormalizirajTelefon(const QString& telefon);

} // namespace tax
