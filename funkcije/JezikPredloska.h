#pragma once

// The receipt template language: placeholders between two "#" (optionally followed by a
// range "[width]" or "[first,width]"), their filling and removal, the company and
// business-unit placeholders every template may hold, the currency mark, the printer tags
// that become escape sequences, and the syntax check the template editor runs before a
// template is saved. Plain functions over texts; the database is read only by the two
// readers of the company's and the unit's values.
//
// `PredlozakRacuna` is the interpreter every receipt text is printed through (till receipts,
// sales documents printed as receipts): a template is read once into pieces of text,
// placeholders and printer tags, then filled from a table of values. A filled value is never
// read again as a template, so a goods or buyer name that looks like a printer tag prints as
// written, and its control characters (a printer's command bytes) are left out; a value of a
// column (a width or a range, as goods and buyer names are filled) keeps to one line, its line
// ends printed as blanks. A template
// that fills beyond NajvecaDuljinaIspisa stops with an error. A template that cannot be read (unknown or
// unclosed token, unclosed range, a width beyond any receipt, a template value that holds itself) raises
// `GreskaPredloskaIznimka` naming the line and the token, and the caller prints nothing.

#include "funkcije/POSRacuniKonstante.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// What the company placeholders print (NULLs as empty texts).
struct PodaciFirme {
    QString Naziv, Naziv1, Naziv2, Adresa, Mjesto, Telefon, Telefax, EMail, OIB, MaticniBroj, Logo, Racun,
        Banka;
};

// What the business-unit placeholders print.
struct PodaciPoslovneJedinice {
    QString Naziv, Adresa, Mjesto, Telefon, Kontakt;
};

// One syntax error of a template: its line (1-based), the token and what is wrong.
struct GreskaPredloska {
    int red = 0;
    QString oznaka;
    QString opis;
};

class JezikPredloska {
public:
    // Every occurrence of the parsed token replaced by the value's range, trimmed and
    // aligned left to the width (a width of 0 leaves it as it is).
    static QString PopuniRaspon(const QString& predlozak, const QString& p, const QString& vrijednost, int w);
    // Every occurrence of `p` replaced by the value aligned to the fixed width (right for
    // amounts).
    static QString PopuniFiksno(const QString& predlozak, const QString& p, const QString& vrijednost, int w,
                                bool desno = false);
    // An unfilled placeholder removed: first with its line end (the whole line goes when it
    // stood alone), then bare.
    static QString Ukloni(const QString& predlozak, const QString& p);
    // "(Kn)" becomes " EUR" from the euro changeover on, " HRK" before.
    static QString OznakaValute(const QString& tekst, bool euro);
    // The company placeholders. With a transfer payment the tax number carries the account
    // as "IBAN:" on lines of its own and #RO_Racun# stays. No logo is rendered here: the
    // logo placeholder is removed with its line end.
    static QString PopuniFirmu(const QString& predlozak, const PodaciFirme& f,
                               bool transakcijskiRacun = false);
    static QString PopuniPoslovnuJedinicu(const QString& predlozak, const PodaciPoslovneJedinice& j);
    // Every printer tag replaced by its escape sequence (bytes of 128 and above held as the
    // characters Windows-1250 maps to them); the cutter tags become cuts only with `rezanje`.
    static QString ZamijeniOznakePisaca(const QString& tekst, bool rezanje);
    // The printer tags in their order of replacement with their bytes.
    static const std::vector<std::pair<QString, QByteArray>>& OznakePisaca();
    // The syntax errors of a template: a "#" without its pair on the line, a name that is not
    // letters, digits and "_" (a closing tag starts with "/"), a range that is not "[n]" or
    // "[n,m]".
    static std::vector<GreskaPredloska> Provjeri(const QString& predlozak);
    // The same and, for a template of a known column, what would stop its print: a placeholder
    // its kind does not have, an unclosed range, a range wider than any receipt.
    static std::vector<GreskaPredloska> Provjeri(const QString& predlozak, const QString& stupac);
    // The errors as lines for the user.
    static QString OpisGresaka(const std::vector<GreskaPredloska>& greske);
};

// A template that cannot be printed: its line, the token and what is wrong, in the message as
// "Predložak \"<naziv>\", red <n>, \"<token>\": <opis>."
class GreskaPredloskaIznimka : public std::runtime_error {
public:
    GreskaPredloskaIznimka(const QString& predlozak, const GreskaPredloska& g);
    QString predlozak;
    GreskaPredloska greska;
};

// A value of a placeholder. `Tekst` is converted for the printer's code page and aligned to
// `sirina` (0: as it is; `desno` pads on the left), its line ends printed as blanks, so that no
// data (a goods name, a clerk's note) starts a receipt line of its own; only the program's own
// lines (`Redovi`, every piece of data in them already kept to its line) keep theirs; `Raspon` takes the part
// the token's range names ("[n]" or "[first,n]", the default width `sirina` without one), trimmed and aligned
// left; `Sirovo` holds printer bytes (rasters, QR commands) as Windows-1250 characters and is
// neither converted nor aligned; `Predlozak` is text of the administrator that may itself
// hold placeholders and printer tags and is filled with the same values.
struct VrijednostPredloska {
    enum class Vrsta { Tekst, Raspon, Sirovo, Predlozak, Niz };
    Vrsta vrsta = Vrsta::Tekst;
    QString tekst;
    int sirina = 0;
    bool desno = false;
    std::vector<VrijednostPredloska> dijelovi; // of a `Niz`: its pieces in order
    bool sRedovima = false;                    // a `Tekst` of the program's own lines

    static VrijednostPredloska Lijevo(const QString& t, int sirina = 0);
    static VrijednostPredloska Desno(const QString& t, int sirina);
    // Lines the program composed, their line ends kept (no width).
    static VrijednostPredloska Redovi(const QString& t);
    static VrijednostPredloska Rasponom(const QString& t, int pretpostavljenaSirina);
    static VrijednostPredloska Bajtovi(const QString& t);
    static VrijednostPredloska KaoPredlozak(const QString& t);
    // A value made of pieces of the kinds above (a block of data, printer bytes and the
    // administrator's texts).
    static VrijednostPredloska Niz(std::vector<VrijednostPredloska> dijelovi);
    // Appends a piece to a `Niz`; a text is the program's own lines (`Redovi`).
    VrijednostPredloska& operator<<(VrijednostPredloska d);
    VrijednostPredloska& operator<<(const QString& tekst);
};

// Placeholder name (without the "#" signs) -> its value. A placeholder of the template without
// a value is removed, with the line end that follows it (a line that held only it goes).
using VrijednostiPredloska = std::map<QString, VrijednostPredloska>;

// How the filled text is prepared for the printer: the code page of its letters ("437", "852",
// "UTF8", "1250" or anything else, as the printer row names it), whether the cutter tags cut
// and whether the drawer tags open the drawer.
struct IzlazPisaca {
    QString kodnaStranica;
    bool rezanje = true;
    bool ladica = true; // the drawer and bell tags pulse the drawer port (not on a printed copy)
};

class PredlozakRacuna {
public:
    // The largest range a token may name: no receipt line is wider.
    static constexpr int NajvecaSirina = 500;
    // How deep template values may hold other template values.
    static constexpr int NajvecaDubina = 4;
    // The longest text a template may fill into (characters): no receipt comes near it.
    static constexpr int NajvecaDuljinaIspisa = 4 * 1024 * 1024;

    // Reads the template; `poznata` are the placeholder names its kind may hold (printer tags
    // are always known). `naziv` names the template in errors. Throws GreskaPredloskaIznimka.
    static PredlozakRacuna Procitaj(const QString& naziv, const QString& tekst, const QStringList& poznata);

    // The template filled, converted and with its tags as bytes. Throws GreskaPredloskaIznimka
    // for a template value that cannot be read or holds itself.
    QString Ispuni(const VrijednostiPredloska& vrijednosti, const IzlazPisaca& izlaz) const;
    // The template holds the placeholder.
    bool Sadrzi(const QString& ime) const;

    struct Dio {
        enum class Vrsta { Tekst, Konstanta, Oznaka } vrsta = Vrsta::Tekst;
        QString tekst; // literal text, the placeholder's name or the tag as written
        QString token; // the placeholder as written, range included
        bool imaRaspon = false;
        int pocetak = 1;  // from the range
        int duljina = -1; // from the range; -1 when it names none (or not a number)
        int red = 1;
    };

private:
    QString ispuni(const VrijednostiPredloska& v, const IzlazPisaca& izlaz, QStringList& stog) const;
    QString vrijednost(const Dio& d, const VrijednostPredloska& x, const std::map<QString, QString>& odabrani,
                       const VrijednostiPredloska& v, const IzlazPisaca& izlaz, QStringList& stog) const;
    QString naziv_;
    QStringList poznata_;
    std::vector<Dio> dijelovi_;
};

// The placeholders each receipt template may hold, by its column in POSPrinteri
// ("POSRacunZaglavlje", "POSRacunStavke", "POSRacunPodnozje", the slip templates ...); an
// unknown column gives an empty list.
QStringList KonstantePredloska(const QString& stupac);

// The current company's values, with its main account and that account's bank.
PodaciFirme ProcitajPodatkeFirme(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
PodaciPoslovneJedinice ProcitajPodatkePoslovneJedinice(ado::TADOConnection& conn, const QString& jedinicaID);

} // namespace funkcije
