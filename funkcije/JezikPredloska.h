#pragma once

// The receipt template language: placeholders between two "#" (optionally followed by a
// range "[width]" or "[first,width]"), their filling and removal, the company and
// business-unit placeholders every template may hold, the currency mark, the printer tags
// that become escape sequences, and the syntax check the template editor runs before a
// template is saved. Plain functions over texts; the database is read only by the two
// readers of the company's and the unit's values.

#include "funkcije/POSRacuniKonstante.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace pos {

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
    // The errors as lines for the user.
    static QString OpisGresaka(const std::vector<GreskaPredloska>& greske);
};

// The current company's values, with its main account and that account's bank.
PodaciFirme ProcitajPodatkeFirme(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
PodaciPoslovneJedinice ProcitajPodatkePoslovneJedinice(ado::TADOConnection& conn, const QString& jedinicaID);

} // namespace pos
