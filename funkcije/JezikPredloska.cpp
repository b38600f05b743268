/*
 * Turns receipt templates, text with #Name# placeholders and printer tags, into the characters for
 * a printer. There are two ways: the Popuni functions replace one placeholder at a time in a
 * string, while PredlozakRacuna parses a template into pieces once and then fills them from a map
 * of values. In the parsed way a "#" inside a value stays plain text unless the value is itself a
 * template. Both take the printer tags from one table. The Provjeri functions report template
 * errors without printing, and two queries supply the company and unit data.
 */
#include "funkcije/JezikPredloska.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonPrint.h"

#include <QRegularExpression>
#include <QStringList>

namespace funkcije {

namespace {

// A text cut to the width and filled with blanks on the right (left alignment) or on the
// left; a width of 0 leaves it unchanged.
// A value's text without the control characters a printer takes as the start of a command
// (ESC, GS, NUL ..., DEL and the C1 range); line ends and tabs stay.
QString bezKontrolnih(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\r' && u != u'\n' && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            continue;
        r += c;
    }
    return r;
}

// A value (with or without a width, or a range): its line ends become blanks, so that a goods
// or buyer name or a clerk's note cannot start a receipt line of its own (a forged total, say).
QString uJednomRedu(QString t) {
    // The pair goes first, so that one CRLF becomes one blank and not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// At width 4, "abcdef" gives "abcd", and "ab" gets two blanks after it or, right-aligned, before
// it. Cutting keeps the left end in both alignments. A negative width counts as 0.
QString poravnaj(const QString& t, int w, bool desno) {
    if (w <= 0)
        return t;
    const QString c = t.left(w);
    return desno ? c.rightJustified(w, ' ') : c.leftJustified(w, ' ');
}

// The characters of bytes as the receipt text holds them: 128 and above as Windows-1250
// maps them (only those the tags use).
QString znakovi(const QByteArray& b) {
    QString s;
    for (const char c : b) {
        // Plain char may be signed; without the cast 0xFA would be negative and match none of the
        // cases below.
        const auto u = static_cast<unsigned char>(c);
        s += u == 0xDB ? QChar(0x0170) : u == 0xFA ? QChar(0x00FA) : u == 0xAC ? QChar(0x012C) : QChar(u);
    }
    return s;
}

// The optional "/" admits closing tags such as "#/B#". A name starting with a digit passes here,
// though procitajDijelove reads it as plain text.
const QRegularExpression& ispravnoIme() {
    static const QRegularExpression r(QStringLiteral("^/?[A-Za-z0-9_]+$"));
    return r;
}

// Takes "[20]" and "[ 5 , 20 ]", but not "[]", "[,20]" or "[-1]".
const QRegularExpression& ispravanRaspon() {
    static const QRegularExpression r(QStringLiteral("^\\[\\s*\\d+\\s*(,\\s*\\d+\\s*)?\\]$"));
    return r;
}

} // namespace

QString JezikPredloska::PopuniRaspon(const QString& predlozak, const QString& p, const QString& vrijednost,
                                     int w) {
    const recPOSRacuniParsirajKonstantu k = POSRacuniParsirajKonstantu(predlozak, p, w);
    // Pocetak counts from 1 and mid from 0. Start 8 and length 4 of "Zagreb Centar" give "Cent"; a
    // length of 0 or less takes the rest. Trimming comes before the padding, so blanks at the cut
    // do not shift the text.
    const QString dio = vrijednost.mid(qMax(0, k.Pocetak - 1), k.Duljina > 0 ? k.Duljina : -1).trimmed();
    return QString(predlozak).replace(k.Naziv, poravnaj(dio, k.Duljina, false));
}

// Only the text p itself is replaced, at each place it occurs; a range written after it is not
// read and stays in the text.
QString JezikPredloska::PopuniFiksno(const QString& predlozak, const QString& p, const QString& vrijednost,
                                     int w, bool desno) {
    return QString(predlozak).replace(p, poravnaj(vrijednost, w, desno));
}

// The form with a line end is removed first, so a placeholder alone on its line takes the line
// with it. Elsewhere just the placeholder goes: "A#x#B" becomes "AB".
QString JezikPredloska::Ukloni(const QString& predlozak, const QString& p) {
    return QString(predlozak).replace(p + QStringLiteral("\r\n"), QString()).replace(p, QString());
}

// The blank is part of the replacement: "Iznos(Kn)" becomes "Iznos EUR".
QString JezikPredloska::OznakaValute(const QString& tekst, bool euro) {
    return QString(tekst).replace(QStringLiteral("(Kn)"),
                                  euro ? QStringLiteral(" EUR") : QStringLiteral(" HRK"));
}

QString JezikPredloska::PopuniFirmu(const QString& predlozak, const PodaciFirme& f, bool transakcijskiRacun) {
    // Names and address go through PopuniRaspon, where the template may give a range and 35 is the
    // default. The values passed to PopuniFiksno have a set width.
    QString t = predlozak;
    t = PopuniRaspon(t, QStringLiteral("#RO_Naziv#"), f.Naziv, 35);
    t = PopuniRaspon(t, QStringLiteral("#RO_Naziv1#"), f.Naziv1, 35);
    t = PopuniRaspon(t, QStringLiteral("#RO_Naziv2#"), f.Naziv2, 35);
    t = PopuniRaspon(t, QStringLiteral("#RO_Adresa#"), f.Adresa, 35);
    t = PopuniRaspon(t, QStringLiteral("#RO_Mjesto#"), f.Mjesto, 35);
    t = PopuniFiksno(t, QStringLiteral("#RO_Telefon#"), f.Telefon, 15);
    t = PopuniFiksno(t, QStringLiteral("#RO_Telefax#"), f.Telefax, 15);
    t = PopuniFiksno(t, QStringLiteral("#RO_Email#"), f.EMail, 40);
    t = PopuniFiksno(t, QStringLiteral("#RO_MB#"), f.MaticniBroj, 13);
    t = PopuniFiksno(t, QStringLiteral("#RO_Banka#"), f.Banka, 15);
    // Here the OIB placeholder also brings the account, on an IBAN line of its own, and #RO_Racun#
    // is not filled in this branch.
    if (transakcijskiRacun)
        t = QString(t).replace(QStringLiteral("#RO_OIB#"),
                               poravnaj(f.OIB, 11, false) + QStringLiteral("\r\nIBAN: ") +
                                   poravnaj(f.Racun, 30, false) + QStringLiteral("\r\n"));
    else {
        t = PopuniFiksno(t, QStringLiteral("#RO_Racun#"), f.Racun, 20);
        t = PopuniFiksno(t, QStringLiteral("#RO_OIB#"), f.OIB, 11);
    }
    // No logo goes into the text, so its placeholder is dropped.
    return Ukloni(t, QStringLiteral("#RO_Logo#"));
}

QString JezikPredloska::PopuniPoslovnuJedinicu(const QString& predlozak, const PodaciPoslovneJedinice& j) {
    QString t = predlozak;
    t = PopuniRaspon(t, QStringLiteral("#PJ_Naziv#"), j.Naziv, 35);
    t = PopuniRaspon(t, QStringLiteral("#PJ_Adresa#"), j.Adresa, 35);
    t = PopuniRaspon(t, QStringLiteral("#PJ_Mjesto#"), j.Mjesto, 35);
    t = PopuniFiksno(t, QStringLiteral("#PJ_Telefon#"), j.Telefon, 15);
    return PopuniFiksno(t, QStringLiteral("#PJ_Kontakt#"), j.Kontakt, 20);
}

// Each length must equal the bytes of its literal. Several sequences hold a zero byte, at which a
// QByteArray made from the bare literal would end, leaving the printer to take the following text
// as the missing parameter. The table is built on first use and lives to the end of the program,
// so the reference may be kept.
const std::vector<std::pair<QString, QByteArray>>& JezikPredloska::OznakePisaca() {
    static const std::vector<std::pair<QString, QByteArray>> oznake = {
        {"#EpsonF1#", QByteArray("\x1B\x21\x00", 3)},
        {"#EpsonF2#", QByteArray("\x1B\x21\x01", 3)},
        {"#EpsonE#", QByteArray("\x1B\x21\x08", 3)},
        {"#/EpsonE#", QByteArray("\x1B\x21\x00", 3)},
        {"#EpsonDH#", QByteArray("\x1B\x21\x10", 3)},
        {"#/EpsonDH#", QByteArray("\x1B\x21\x00", 3)},
        {"#EpsonDW#", QByteArray("\x1B\x21\x20", 3)},
        {"#/EpsonDW#", QByteArray("\x1B\x21\x00", 3)},
        {"#EpsonSP#", QByteArray("\x1B\x32\x1B\x33\x18", 5)},
        {"#/EpsonSP#", QByteArray("\x1B\x32", 2)},
        {"#B#", QByteArray("\x1B\x45", 2)},
        {"#/B#", QByteArray("\x1B\x46", 2)},
        {"#C#", QByteArray("\x1B\x0F", 2)},
        {"#/C#", QByteArray("\x12", 1)},
        {"#DW#", QByteArray("\x1B\x57\x31", 3)},
        {"#/DW#", QByteArray("\x1B\x57\x30", 3)},
        {"#DH#", QByteArray("\x1B\x77\x31", 3)},
        {"#/DH#", QByteArray("\x1B\x77\x30", 3)},
        {"#RezacEpson#", QByteArray("\x1B\x69", 2)},
        {"#RezacStar#", QByteArray("\x1B\x64\x30", 3)},
        {"#RezacStarSP#", QByteArray("\x1B\x64\x31", 3)},
        {"#RezacMicroPOS#", QByteArray("\x1B\x6D", 2)},
        // A pulse on the drawer port is ESC p m t1 t2 (on and off time in 2 ms); where the tag
        // names one time only, the off time equals it, so that no byte of the text that
        // follows is taken for the missing one.
        {"#LadicaEpson#", QByteArray("\x1B\x70\xDB\x19\x64", 5)},
        {"#LadicaStar#", QByteArray("\x1C", 1)},
        {"#LadicaPosiflex1#", QByteArray("\x1B\x70\x01\x32\x64", 5)},
        {"#LadicaPosiflex2#", QByteArray("\x1B\x70\x00\x7F\x7F", 5)},
        {"#LadicaPoslink1#", QByteArray("\x1B\x70\x00\x64\xFA", 5)},
        {"#LadicaPoslink2#", QByteArray("\x07", 1)},
        {"#LadicaCitizen1#", QByteArray("\x1B\x70\x00\x32\xFA", 5)},
        {"#LadicaCitizen2#", QByteArray("\x1B\x70\x01\x32\xFA", 5)},
        {"#Zvono1#", QByteArray("\x1B\x70\x01\x19\x32", 5)},
        {"#Zvono2#", QByteArray("\x1B\x70\x00\x14\x14", 5)},
        {"#Zvono25#", QByteArray("\x1B\x70\x00\x19\x19", 5)},
        {"#Zvono30#", QByteArray("\x1B\x70\x00\x1E\x1E", 5)},
        {"#Zvono35#", QByteArray("\x1B\x70\x00\x23\x23", 5)},
        {"#Zvono40#", QByteArray("\x1B\x70\x00\x28\x28", 5)},
        {"#Zvono45#", QByteArray("\x1B\x70\x00\x2D\x2D", 5)},
        {"#Zvono50#", QByteArray("\x1B\x70\x00\x32\x32", 5)},
        {"#PosBeep1#", QByteArray("\x1B\x28\x41", 3)},
        {"#PosBeep2#", QByteArray("\x1B\x07", 2)},
        // The last character (U+012C) has no Windows-1250 byte; it stands as 0xAC here.
        {"#PosBeep3#", QByteArray("\x1B\x28\x41\x03\x00\x61\x02\xAC", 8)},
        {"#PosBeep4#", QByteArray("\x1B\x28\x41\x03\x00\x30\x32\x30\x0A", 9)},
    };
    return oznake;
}

QString JezikPredloska::ZamijeniOznakePisaca(const QString& tekst, bool rezanje) {
    QString t = tekst;
    // The closing "#" keeps similar names apart: "#Zvono2#" is not found inside "#Zvono25#", so
    // the order of the table does not matter for them. Since the finished string is searched, a
    // tag inside an already filled value is replaced too.
    for (const auto& [oznaka, bajtovi] : OznakePisaca()) {
        const bool rezac = oznaka.startsWith(QLatin1String("#Rezac"));
        t.replace(oznaka, rezac && !rezanje ? QString() : znakovi(bajtovi));
    }
    return t;
}

std::vector<GreskaPredloska> JezikPredloska::Provjeri(const QString& predlozak) {
    std::vector<GreskaPredloska> greske;
    const QStringList redovi =
        QString(predlozak).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n');
    // Lines are checked one by one, so a tag cannot reach over a line end. Errors are collected
    // over the whole template, with lines counted from 1, whereas procitajDijelove stops at the
    // first.
    for (int r = 0; r < redovi.size(); ++r) {
        const QString& red = redovi[r];
        int i = red.indexOf('#');
        while (i >= 0) {
            const int kraj = red.indexOf('#', i + 1);
            // With an unpaired "#" the rest of the line cannot be split into tags, so its check
            // ends here and the next line follows.
            if (kraj < 0) {
                greske.push_back({r + 1, red.mid(i).trimmed(), QStringLiteral("nema zatvarajućeg znaka #")});
                break;
            }
            const QString ime = red.mid(i + 1, kraj - i - 1);
            const QString oznaka = red.mid(i, kraj - i + 1);
            if (!ispravnoIme().match(ime).hasMatch())
                greske.push_back({r + 1, oznaka, QStringLiteral("naziv smije imati samo slova, brojke i _")});
            int dalje = kraj + 1;
            // In "#Roba#[5,20] #Rbr#" the first tag ends at 5, the range takes 6 to 11 and the
            // search goes on at 12. Without a "]" the rest of the line counts as the range, fails
            // the pattern and is reported once.
            if (dalje < red.size() && red[dalje] == '[') {
                const int zatvori = red.indexOf(']', dalje);
                const QString raspon = zatvori < 0 ? red.mid(dalje) : red.mid(dalje, zatvori - dalje + 1);
                if (!ispravanRaspon().match(raspon).hasMatch())
                    greske.push_back({r + 1, oznaka + raspon,
                                      QStringLiteral("raspon mora biti [duljina] ili [početak,duljina]")});
                dalje += static_cast<int>(raspon.size());
            }
            i = red.indexOf('#', dalje);
        }
    }
    return greske;
}

QString JezikPredloska::OpisGresaka(const std::vector<GreskaPredloska>& greske) {
    QStringList redovi;
    // Tag and description go in by one arg call, so a "%1" inside the tag is not taken for a place
    // to fill. No errors give an empty string.
    for (const GreskaPredloska& g : greske)
        redovi << QStringLiteral("- red %1, \"%2\": %3.").arg(g.red).arg(g.oznaka, g.opis);
    return redovi.join(QStringLiteral("\r\n"));
}

// --- the interpreter --------------------------------------------------------------------

namespace {

// ASCII letters only; QChar's own letter test would also admit letters such as "č", which no known
// name uses.
bool pocetakImena(QChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool znakImena(QChar c) {
    return pocetakImena(c) || (c >= '0' && c <= '9');
}

// The tag's characters, from the one table of printer tags.
const std::map<QString, QString>& tagovi() {
    // Keys lose the two "#" but keep a leading "/", the form in which procitajDijelove looks names
    // up: "EpsonF1", "/B".
    static const std::map<QString, QString> t = [] {
        std::map<QString, QString> m;
        for (const auto& [oznaka, bajtovi] : JezikPredloska::OznakePisaca())
            m[oznaka.mid(1, oznaka.size() - 2)] = znakovi(bajtovi);
        return m;
    }();
    return t;
}

// Decided by prefix, so a cutter tag added to the table is held back by the rezanje setting only
// if its name starts with "Rezac".
bool jeRezac(const QString& ime) {
    return ime.startsWith(QLatin1String("Rezac"));
}

// The drawer tags and the bell tags: both are the drawer port's pulse (ESC p), so a printed copy
// sends neither.
bool jeLadica(const QString& ime) {
    return ime.startsWith(QLatin1String("Ladica")) || ime.startsWith(QLatin1String("Zvono"));
}

GreskaPredloska greska(int red, const QString& token, const char* opis) {
    return {red, token, QString::fromUtf8(opis)};
}

// A number of a range: its digits, or -1 when it is not a whole number (the default applies).
int brojRaspona(const QString& t) {
    // A negative number passes through unchanged; the code that uses a length treats any value
    // below 0 like -1.
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// The template read into pieces, or the first error.
std::vector<PredlozakRacuna::Dio> procitajDijelove(const QString& tekst, const QStringList& poznata,
                                                   GreskaPredloska* prva) {
    // One pass: plain characters gather in doslovno and are flushed before each tag or
    // placeholder, which keeps the pieces in template order. An error fills *prva and returns an
    // empty list. Callers must test the error's line number and not the list, because an empty
    // template also gives no pieces.
    std::vector<PredlozakRacuna::Dio> dijelovi;
    QString doslovno;
    int red = 1;
    const auto zavrsiTekst = [&] {
        if (!doslovno.isEmpty()) {
            PredlozakRacuna::Dio d;
            d.tekst = doslovno;
            // The piece gets the line on which its text ends, since red has already moved past the
            // line ends in it.
            d.red = red;
            dijelovi.push_back(d);
            doslovno.clear();
        }
    };
    const int n = static_cast<int>(tekst.size());
    for (int i = 0; i < n;) {
        const QChar c = tekst[i];
        if (c != '#') {
            // Only "\n" counts, so a CRLF moves the line number by one.
            if (c == '\n')
                ++red;
            doslovno += c;
            ++i;
            continue;
        }
        // "#", an optional "/", a name of letters, digits and "_" starting with a letter.
        int j = i + 1;
        if (j < n && tekst[j] == '/')
            ++j;
        const int pocetakImenaZnak = j;
        if (j < n && pocetakImena(tekst[j]))
            while (j < n && znakImena(tekst[j]))
                ++j;
        const QString ime = tekst.mid(i + 1, j - i - 1);
        const bool imaIme = j > pocetakImenaZnak;
        // Only this "#" is consumed and the next character is read afresh, so in "##Roba#" the
        // first is text and the second opens the placeholder.
        if (!imaIme) { // "##", "# ", "#3": plain text
            doslovno += c;
            ++i;
            continue;
        }
        const bool poznatoIme = tagovi().count(ime) > 0 || poznata.contains(ime);
        // An unclosed "#" before a known name is taken as a mistake and ends the reading. Before
        // an unknown name it may be ordinary text, so it prints as written, and reading resumes at
        // the character after the name.
        if (j >= n || tekst[j] != '#') {
            if (poznatoIme) {
                *prva = greska(red, tekst.mid(i, j - i), "oznaka nije zatvorena znakom #");
                return {};
            }
            doslovno += tekst.mid(i, j - i);
            i = j;
            continue;
        }
        const QString token = tekst.mid(i, j - i + 1);
        // Printer tags are looked up first, so a placeholder of the same name would never be
        // reached. A "[" after a printer tag is ordinary text.
        if (tagovi().count(ime)) {
            zavrsiTekst();
            PredlozakRacuna::Dio d;
            d.vrsta = PredlozakRacuna::Dio::Vrsta::Oznaka;
            d.tekst = ime;
            d.token = token;
            d.red = red;
            dijelovi.push_back(d);
            i = j + 1;
            continue;
        }
        // A name closed on both sides counts as meant for a placeholder, so here an unknown one is
        // an error and not text.
        if (!poznata.contains(ime)) {
            *prva = greska(red, token, "nepoznata oznaka");
            return {};
        }
        PredlozakRacuna::Dio d;
        d.vrsta = PredlozakRacuna::Dio::Vrsta::Konstanta;
        d.tekst = ime;
        d.token = token;
        d.red = red;
        i = j + 1;
        if (i < n && tekst[i] == '[') {
            int k = i + 1;
            // The search stops at the line end, so a forgotten "]" cannot swallow the lines below.
            while (k < n && tekst[k] != ']' && tekst[k] != '\r' && tekst[k] != '\n')
                ++k;
            if (k >= n || tekst[k] != ']') {
                *prva = greska(red, d.token + tekst.mid(i, k - i), "raspon nije zatvoren znakom ]");
                return {};
            }
            const QString unutra = tekst.mid(i + 1, k - i - 1);
            d.token += tekst.mid(i, k - i + 1);
            d.imaRaspon = true;
            const int zarez = static_cast<int>(unutra.indexOf(','));
            // "[20]" sets only the length and "[5,20]" start 5 and length 20. "[0,20]" and "[,20]"
            // start at 1. "[5,]" leaves the length at -1, so the value's own width applies.
            if (zarez >= 0) {
                const int p = brojRaspona(unutra.left(zarez));
                d.pocetak = p > 0 ? p : 1;
                d.duljina = brojRaspona(unutra.mid(zarez + 1));
            } else
                d.duljina = brojRaspona(unutra);
            // Checked before the numbers are used, which bounds the padding one range can ask for.
            if (d.pocetak > PredlozakRacuna::NajvecaSirina || d.duljina > PredlozakRacuna::NajvecaSirina) {
                *prva = greska(red, d.token, "raspon je veći od 500 znakova");
                return {};
            }
            i = k + 1;
        }
        zavrsiTekst();
        dijelovi.push_back(d);
    }
    // Text after the last tag has nothing behind it to flush it.
    zavrsiTekst();
    return dijelovi;
}

} // namespace

// The message is one full sentence in UTF-8. The template name and the error are kept as fields
// too, so that vrijednost can rebuild an error from a nested template.
GreskaPredloskaIznimka::GreskaPredloskaIznimka(const QString& p, const GreskaPredloska& g)
    : std::runtime_error(QStringLiteral("Predložak \"%1\", red %2, \"%3\": %4.")
                             .arg(p)
                             .arg(g.red)
                             .arg(g.oznaka, g.opis)
                             .toStdString()),
      predlozak(p), greska(g) {}

// The braces fill the fields by position, here and in the factories below, so changing the field
// order would change what they set.
VrijednostPredloska VrijednostPredloska::Lijevo(const QString& t, int sirina) {
    return {Vrsta::Tekst, t, sirina, false, {}, false};
}
VrijednostPredloska VrijednostPredloska::Desno(const QString& t, int sirina) {
    return {Vrsta::Tekst, t, sirina, true, {}, false};
}
// The line ends survive only while the width is 0 or less; given a width, the value is put on one
// line first.
VrijednostPredloska VrijednostPredloska::Redovi(const QString& t) {
    VrijednostPredloska v = Lijevo(t);
    v.sRedovima = true;
    return v;
}
// The width is just a default; a length written in the template takes its place.
VrijednostPredloska VrijednostPredloska::Rasponom(const QString& t, int pretpostavljenaSirina) {
    return {Vrsta::Raspon, t, pretpostavljenaSirina, false, {}, false};
}
// Goes out exactly as given, without the control-character filter, the line-end change or the
// code-page conversion. Text entered by users belongs in Lijevo, Desno, Redovi or Rasponom, which
// filter it.
VrijednostPredloska VrijednostPredloska::Bajtovi(const QString& t) {
    return {Vrsta::Sirovo, t, 0, false, {}, false};
}
// The text is parsed when printed, with the same known names and values as the outer template, so
// a "#" in it counts.
VrijednostPredloska VrijednostPredloska::KaoPredlozak(const QString& t) {
    return {Vrsta::Predlozak, t, 0, false, {}, false};
}
VrijednostPredloska VrijednostPredloska::Niz(std::vector<VrijednostPredloska> dijelovi) {
    VrijednostPredloska v{Vrsta::Niz, QString(), 0, false, {}, false};
    v.dijelovi = std::move(dijelovi);
    return v;
}
// Parts are printed only for a value made by Niz; the other kinds ignore them.
VrijednostPredloska& VrijednostPredloska::operator<<(VrijednostPredloska d) {
    dijelovi.push_back(std::move(d));
    return *this;
}
// A bare string joins as Redovi, so its line ends print while other control characters except tabs
// are still removed.
VrijednostPredloska& VrijednostPredloska::operator<<(const QString& t) {
    return *this << Redovi(t);
}

PredlozakRacuna PredlozakRacuna::Procitaj(const QString& naziv, const QString& tekst,
                                          const QStringList& poznata) {
    GreskaPredloska g;
    PredlozakRacuna p;
    p.naziv_ = naziv;
    // Kept for printing, because vrijednost parses template values against the same names.
    p.poznata_ = poznata;
    p.dijelovi_ = procitajDijelove(tekst, poznata, &g);
    // Lines start at 1, so a number above 0 means an error was recorded. The caller gets a
    // complete template or an exception, never a partial one.
    if (g.red > 0)
        throw GreskaPredloskaIznimka(naziv, g);
    return p;
}

// Looks only at this template's own placeholders: printer tags and names inside a template value
// are not found.
bool PredlozakRacuna::Sadrzi(const QString& ime) const {
    for (const Dio& d : dijelovi_)
        if (d.vrsta == Dio::Vrsta::Konstanta && d.tekst == ime)
            return true;
    return false;
}

// The stack of names being expanded is local to the call and the parsed pieces do not change, so
// one template can be filled repeatedly with different values.
QString PredlozakRacuna::Ispuni(const VrijednostiPredloska& v, const IzlazPisaca& izlaz) const {
    QStringList stog;
    return ispuni(v, izlaz, stog);
}

QString PredlozakRacuna::ispuni(const VrijednostiPredloska& v, const IzlazPisaca& izlaz,
                                QStringList& stog) const {
    // A ranged placeholder fills the token found first (the first one with a range when any has
    // one); another spelling of it prints as written.
    std::map<QString, QString> odabrani;
    // With "#Roba#", "#Roba#[20]" and "#Roba#[5,10]" in this order, the second replaces the first
    // as the chosen token and the third does not replace it. Repeats of the chosen token are all
    // filled. Only values of the kind Raspon consult this map.
    for (const Dio& d : dijelovi_)
        if (d.vrsta == Dio::Vrsta::Konstanta) {
            auto it = odabrani.find(d.tekst);
            if (it == odabrani.end())
                odabrani[d.tekst] = d.token;
            else if (d.imaRaspon && it->second == QLatin1Char('#') + d.tekst + QLatin1Char('#'))
                it->second = d.token;
        }
    // Applied to template text and filtered values. Printer tags bypass it, since a conversion
    // could alter their command bytes.
    const auto tekst = [&izlaz](const QString& t) {
        return shell::PretvoriZaKodnuStranicu(t, izlaz.kodnaStranica);
    };
    QString out;
    bool preskociKrajReda = false;
    for (const Dio& d : dijelovi_) {
        QString doslovno = d.tekst;
        // The line end is dropped only when it follows the empty placeholder directly, so a
        // placeholder alone on its line leaves no blank line.
        if (d.vrsta == Dio::Vrsta::Tekst && preskociKrajReda && doslovno.startsWith(QLatin1String("\r\n")))
            doslovno.remove(0, 2);
        // Cleared at each piece, so a printer tag between the placeholder and the line end keeps
        // that line end.
        preskociKrajReda = false;
        switch (d.vrsta) {
        case Dio::Vrsta::Tekst:
            out += tekst(doslovno);
            break;
        case Dio::Vrsta::Oznaka:
            // A tag that is held back writes nothing, but a line end after it still prints.
            if (!(jeRezac(d.tekst) && !izlaz.rezanje) && !(jeLadica(d.tekst) && !izlaz.ladica))
                out += tagovi().at(d.tekst);
            break;
        case Dio::Vrsta::Konstanta: {
            const auto it = v.find(d.tekst);
            // A known name without a value is no error: it prints nothing, like a placeholder
            // removed by Ukloni.
            if (it == v.end()) {
                preskociKrajReda = true;
                break;
            }
            out += vrijednost(d, it->second, odabrani, v, izlaz, stog);
            break;
        }
        }
        // Checked after each piece, and in nested templates as well, so values that multiply each
        // other stop soon after the limit and not only at the end.
        if (out.size() > NajvecaDuljinaIspisa)
            throw GreskaPredloskaIznimka(
                naziv_, {d.red, d.vrsta == Dio::Vrsta::Tekst ? d.tekst.left(20) : d.token,
                         QStringLiteral("ispis je veći od %1 znakova").arg(NajvecaDuljinaIspisa)});
    }
    return out;
}

QString PredlozakRacuna::vrijednost(const Dio& d, const VrijednostPredloska& x,
                                    const std::map<QString, QString>& odabrani, const VrijednostiPredloska& v,
                                    const IzlazPisaca& izlaz, QStringList& stog) const {
    const auto tekst = [&izlaz](const QString& t) {
        return shell::PretvoriZaKodnuStranicu(t, izlaz.kodnaStranica);
    };
    switch (x.vrsta) {
    case VrijednostPredloska::Vrsta::Tekst:
        // Filtering comes before poravnaj, so that removed characters take up no width. A range in
        // the template has no effect on this kind of value.
        return tekst(poravnaj(x.sRedovima && x.sirina <= 0 ? bezKontrolnih(x.tekst)
                                                           : uJednomRedu(bezKontrolnih(x.tekst)),
                              x.sirina, x.desno));
    case VrijednostPredloska::Vrsta::Raspon: {
        // A spelling that was not chosen prints its own token as plain text.
        if (odabrani.at(d.tekst) != d.token)
            return tekst(d.token);
        // For "#Roba#[5,3]" and "Kruh bijeli", mid(4, 3) gives a blank and "bi"; trimmed and
        // padded to 3 this prints "bi" and one blank. A length of 0 takes the rest of the text
        // without padding.
        const int w = d.duljina >= 0 ? d.duljina : x.sirina;
        return tekst(poravnaj(
            uJednomRedu(bezKontrolnih(x.tekst)).mid(d.pocetak - 1, w > 0 ? w : -1).trimmed(), w, false));
    }
    case VrijednostPredloska::Vrsta::Sirovo:
        return x.tekst;
    case VrijednostPredloska::Vrsta::Niz: {
        QString out;
        // Each part is printed under the same placeholder, so a range is applied to each Raspon
        // part separately and not to the joined text.
        for (const VrijednostPredloska& dio : x.dijelovi)
            out += vrijednost(d, dio, odabrani, v, izlaz, stog);
        return out;
    }
    case VrijednostPredloska::Vrsta::Predlozak:
        break;
    }
    // A name already on the stack would expand without end, as when A holds #B# and B holds #A#.
    // The depth limit also stops long chains of different names.
    if (stog.contains(d.tekst) || stog.size() >= NajvecaDubina)
        throw GreskaPredloskaIznimka(naziv_, {d.red, d.token, QStringLiteral("vrijednost sadrži samu sebe")});
    // An error inside the value is told at the placeholder of the printed template.
    const bool vrh = stog.isEmpty();
    try {
        // The name goes on the stack only after the text has parsed. If the filling throws, the
        // name stays there, which does no harm: the exception leaves the outermost Ispuni and the
        // stack goes with it.
        const PredlozakRacuna unutra = Procitaj(naziv_, x.tekst, poznata_);
        stog << d.tekst;
        QString out = unutra.ispuni(v, izlaz, stog);
        stog.removeLast();
        return out;
    } catch (const GreskaPredloskaIznimka& e) {
        // Inner levels pass the exception on unchanged. Only the outermost one rewrites it, since
        // a line number inside a value means nothing in the printed template.
        if (!vrh)
            throw;
        QString opis = e.greska.opis;
        // The inner token is added when it differs from the outer one, for example "nepoznata
        // oznaka (#abc#)".
        if (e.greska.oznaka != d.token)
            opis += QStringLiteral(" (%1)").arg(e.greska.oznaka);
        throw GreskaPredloskaIznimka(naziv_, {d.red, d.token, opis});
    }
}

std::vector<GreskaPredloska> JezikPredloska::Provjeri(const QString& predlozak, const QString& stupac) {
    std::vector<GreskaPredloska> g = Provjeri(predlozak);
    const QStringList poznata = KonstantePredloska(stupac);
    // The parser runs only when the syntax check found nothing, so an error is not reported twice.
    // It stops at its first error, so at most one unknown name is told at a time. A column without
    // a list gets the syntax check alone.
    if (!g.empty() || poznata.isEmpty())
        return g;
    GreskaPredloska prva;
    procitajDijelove(predlozak, poznata, &prva);
    if (prva.red > 0)
        g.push_back(prva);
    return g;
}

QStringList KonstantePredloska(const QString& stupac) {
    // These names and those of the unit below match what PopuniFirmu and PopuniPoslovnuJedinicu
    // handle, so a name added in one place needs its counterpart in the other.
    static const QStringList firma = {"RO_Naziv",   "RO_Naziv1",  "RO_Naziv2", "RO_Adresa", "RO_Mjesto",
                                      "RO_Telefon", "RO_Telefax", "RO_Email",  "RO_MB",     "RO_Banka",
                                      "RO_Racun",   "RO_OIB",     "RO_Logo"};
    static const QStringList jedinica = {"PJ_Naziv", "PJ_Adresa", "PJ_Mjesto", "PJ_Telefon", "PJ_Kontakt"};
    // Keyed by template column. A placeholder missing from its column's list is reported as
    // unknown, even if a value for it exists.
    static const std::map<QString, QStringList> vrste = {
        {"POSRacunZaglavlje",
         firma + jedinica +
             QStringList{"Dokument", "Broj", "Datum", "Vrijeme", "BrojNarudzbe", "NazivRacuna", "Opis",
                         "Napomena", "Pozicija", "VrstaRacuna", "Kupac"}},
        {"POSRacunStavke",
         {"Roba", "Roba2", "Rbr", "Mjera", "Oznaka", "PDVPosto", "POPUST", "POVRATNA_NAKNADA", "Masa",
          "IzlaznaOsnovnaCijena", "IzlaznaKolicina", "IzlaznaCijena", "IzlazniIznos", "IzlaznaCijenaDV",
          "IzlazniIznosDV", "SerijskiBrojevi", "AtributiRobe", "stOpis"}},
        {"POSRacunPodnozje",
         firma + jedinica + QStringList{"ukPlaGotovina",    "ukPlaCekovi",   "ukPlaKartice",
                                        "ukPlaKredit",      "ukPlaOdgoda",   "ukPlaOstalo",
                                        "ukPlaUplata",      "ukPlaVratiti",  "ukIzlazniIznos",
                                        "ukIzlazniIznosDV", "TecajDV",       "ukIzlazniIznosBezPopusta",
                                        "ukPOPUST",         "Opis",          "Napomena",
                                        "Pozicija",         "PozicijaNaziv", "PDV_rekapitulacija",
                                        "KeksPay",          "Logo_DnoPOS"}},
        {"POSSaldoZakljucakZaglavlje", firma},
        {"POSSaldoZakljucakPodnozje", firma},
        {"POSNarudzbenicaKuhinjiZaglavlje", firma + QStringList{"Broj", "Datum", "Vrijeme", "Operater",
                                                                "Pozicija", "PozicijaNaziv", "BrojNarudzbe"}},
        {"POSNarudzbenicaSankuZaglavlje",
         {"Broj", "Datum", "Vrijeme", "Operater", "Pozicija", "PozicijaNaziv", "BrojNarudzbe"}},
        {"POSNarudzbenicaKuhinjiStavke",
         {"Slijed", "Klasifikator", "Rbr", "Roba", "Roba2", "Mjera", "Oznaka", "IzlaznaKolicina",
          "stNapomena"}},
        {"POSNarudzbenicaSankuStavke",
         {"Slijed", "Klasifikator", "Rbr", "Roba", "Roba2", "Mjera", "Oznaka", "IzlaznaKolicina",
          "stNapomena"}},
        {"POSNarudzbenicaKuhinjiPodnozje", firma + QStringList{"ukIzlazniIznos"}},
        {"POSNarudzbenicaSankuPodnozje", {"ukIzlazniIznos"}},
    };
    const auto it = vrste.find(stupac);
    return it == vrste.end() ? QStringList() : it->second;
}

PodaciFirme ProcitajPodatkeFirme(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The left joins keep the company's row when it has no main account or bank, which then come
    // back empty. LIMIT 1 leaves a single row if several accounts are marked as main.
    q.SQL.SetText("SELECT RO.Naziv, RO.Naziv1, RO.Naziv2, RO.Adresa, RO.Adresa_KucniBroj, "
                  "RO.Adresa_DodatakKucnomBroju, "
                  "RO.Mjesto, RO.Telefon, RO.Telefax, RO.EMail, RO.PorezniBroj, RO.MaticniBroj, RO.Logo, "
                  "R.Broj AS Racun, "
                  "B.Naziv AS Banka FROM RadneOrganizacije RO "
                  "LEFT JOIN Racuni R ON R.RadnaOrganizacijaID = RO.ID AND R.Glavni = 1 "
                  "LEFT JOIN Banke B ON B.ID = R.BankaID WHERE RO.ID = " +
                  GuidLiteral(radnaOrganizacijaID) + " LIMIT 1");
    q.Open();
    PodaciFirme f;
    // An unknown company gives empty fields and no error.
    if (q.IsEmpty())
        return f;
    auto v = [&q](const char* s) {
        return q.FieldByName(s).IsNull() ? QString() : q.FieldByName(s).AsString();
    };
    // The house number is set off by a blank and its suffix joined directly: "Ulica", "5" and "a"
    // give "Ulica 5a". Without a number no blank is added.
    QString adresa = v("Adresa");
    if (!v("Adresa_KucniBroj").isEmpty())
        adresa += QLatin1Char(' ') + v("Adresa_KucniBroj");
    adresa += v("Adresa_DodatakKucnomBroju");
    // Filled by position, so the order must follow the fields of PodaciFirme; the values are all
    // strings, and a swap would still compile.
    f = {v("Naziv"), v("Naziv1"),      v("Naziv2"),      adresa,    v("Mjesto"), v("Telefon"), v("Telefax"),
         v("EMail"), v("PorezniBroj"), v("MaticniBroj"), v("Logo"), v("Racun"),  v("Banka")};
    return f;
}

PodaciPoslovneJedinice ProcitajPodatkePoslovneJedinice(ado::TADOConnection& conn, const QString& jedinicaID) {
    PodaciPoslovneJedinice j;
    // A blank id means no unit was chosen: the empty record comes back without a query, the same
    // answer as for an unknown one.
    if (jedinicaID.trimmed().isEmpty())
        return j;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT Naziv, UlicaIBroj, Mjesto, Telefon, KontaktOsoba FROM FakturiranjePoslovneJedinice "
                  "WHERE ID = " +
                  GuidLiteral(jedinicaID));
    q.Open();
    if (q.IsEmpty())
        return j;
    auto v = [&q](const char* s) {
        return q.FieldByName(s).IsNull() ? QString() : q.FieldByName(s).AsString();
    };
    // Also by position: the fields of PodaciPoslovneJedinice set the order.
    return {v("Naziv"), v("UlicaIBroj"), v("Mjesto"), v("Telefon"), v("KontaktOsoba")};
}

} // namespace funkcije
