/*
 * Builds the text of an e-filing XML file line by line in one string buffer and turns it into
 * bytes only when Sadrzaj or Spremi asks for them. Nothing here tracks nesting, so the caller must
 * pair each Otvori with a Zatvori of the same name and choose the indents. Values pass through
 * Escape on their way into the buffer, while element names and the lines given to Redak go in as
 * they are. The free functions supply what surrounds a form's body: the metadata block, the notice
 * about a schema that is not held, and the filer's data, normalised and checked by length.
 */
#include "tax/XmlEPorezne.h"

#include "platform/xml/ProvjeraSheme.h"

#include <QStringList>
#include <QUuid>

namespace tax {

namespace {

// Each attribute brings its own leading blank, so the result can follow the element name directly.
// Quotes are replaced after Escape has run; before it, the ampersand of the new entity would
// itself be escaped.
QString atributi(const XmlRedovi::Atributi& a) {
    QString t;
    for (const auto& [ime, vrijednost] : a)
        t += QStringLiteral(" %1=\"%2\"").arg(ime, XmlRedovi::Escape(vrijednost).replace('"', "&quot;"));
    return t;
}

} // namespace

QString XmlRedovi::Escape(const QString& tekst) {
    // One pass to see whether anything needs escaping (most values need nothing).
    bool treba = false;
    for (const QChar c : tekst)
        if (c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            treba = true;
            break;
        }
    if (!treba)
        return tekst;
    QString t = tekst;
    // The ampersand must go first. Done last, it would hit the entities just made, and "a<b" would
    // end up as "a&amp;lt;b".
    t.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    t.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    t.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return t;
}

void XmlRedovi::Otvori(int uvlaka, const QString& naziv, const Atributi& a) {
    uvuci(uvlaka);
    tekst_ += QLatin1Char('<');
    tekst_ += naziv;
    if (!a.empty())
        tekst_ += atributi(a);
    tekst_ += QLatin1Char('>');
    kraj();
}

void XmlRedovi::Zatvori(int uvlaka, const QString& naziv) {
    uvuci(uvlaka);
    tekst_ += QLatin1String("</");
    tekst_ += naziv;
    tekst_ += QLatin1Char('>');
    kraj();
}

void XmlRedovi::Element(int uvlaka, const QString& naziv, const QString& vrijednost, const Atributi& a) {
    uvuci(uvlaka);
    tekst_ += QLatin1Char('<');
    tekst_ += naziv;
    if (!a.empty())
        tekst_ += atributi(a);
    tekst_ += QLatin1Char('>');
    tekst_ += Escape(vrijednost);
    tekst_ += QLatin1String("</");
    tekst_ += naziv;
    tekst_ += QLatin1Char('>');
    kraj();
}

void XmlRedovi::Prazan(int uvlaka, const QString& naziv) {
    uvuci(uvlaka);
    tekst_ += QLatin1Char('<');
    tekst_ += naziv;
    tekst_ += QLatin1String("/>");
    kraj();
}

void XmlRedovi::Redak(const QString& redak) {
    tekst_ += redak;
    kraj();
}

QByteArray XmlRedovi::Sadrzaj() const {
    // toUtf8 writes no byte-order mark, so the three bytes are put in front here. The buffer
    // itself never holds them.
    return QByteArray("\xEF\xBB\xBF") + tekst_.toUtf8();
}

bool XmlRedovi::Spremi(const QString& putanja, QString* greska) const {
    return xml::SpremiProvjereno(putanja, Sadrzaj(), greska);
}

QString NapomenaBezSluzbeneSheme(const QString& imenskiProstor) {
    if (xml::ImaSluzbenuShemu(imenskiProstor))
        return {};
    // ".../zahtjevi/ObrazacURA/v1-0": the form, then its version with a point.
    const QStringList dijelovi = imenskiProstor.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // value() gives an empty text for an index out of range, so an empty namespace leaves the
    // form's name empty instead of failing.
    QString obrazac = dijelovi.value(dijelovi.size() - 1);
    // Only a last part beginning with "v" that has a part before it counts as a version: "v1-0"
    // loses its "v" and becomes "1.0". Otherwise the last part alone stands as the name.
    if (dijelovi.size() >= 2 && obrazac.startsWith(QLatin1Char('v')))
        obrazac = dijelovi.value(dijelovi.size() - 2) + QLatin1Char(' ') +
                  obrazac.mid(1).replace(QLatin1Char('-'), QLatin1Char('.'));
    return QStringLiteral("\r\n\r\nDatoteka je provjerena samo na ispravnost oblika XML-a: program nema "
                          "službenu XML shemu obrasca %1 pa datoteka nije provjerena prema njoj.\r\n"
                          "Obrazac zato NIJE zapisan kao predan.")
        .arg(obrazac);
}

// Time and identifier are fixed by this call, not by the later writing: two files written from one
// Metapodaci share both.
Metapodaci NoviMetapodaci(const QString& naslov, const QString& autor, const QString& uskladjenost) {
    Metapodaci m;
    m.naslov = naslov;
    m.autor = autor;
    m.uskladjenost = uskladjenost;
    m.datum = QDateTime::currentDateTime();
    m.identifikator = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    return m;
}

QString ImenskiProstorMetapodataka() {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/Metapodaci/v2-0");
}

void UpisiMetapodatke(XmlRedovi& xml, const Metapodaci& m, int uvlaka, const QString& prefiks) {
    const QString p = prefiks.isEmpty() ? QString() : prefiks + ":";
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    // The default namespace declared here holds only inside the block, so the elements after it
    // fall back to the root's namespace.
    if (prefiks.isEmpty())
        xml.Otvori(uvlaka, "Metapodaci", {{"xmlns", ImenskiProstorMetapodataka()}});
    else
        xml.Otvori(uvlaka, p + "Metapodaci");
    const int u = uvlaka + 2;
    xml.Element(u, p + "Naslov", m.naslov, {{"dc", dc + "title"}});
    xml.Element(u, p + "Autor", m.autor, {{"dc", dc + "creator"}});
    xml.Element(u, p + "Datum", m.datum.toString("yyyy-MM-dd'T'HH:mm:ss"), {{"dc", dc + "date"}});
    xml.Element(u, p + "Format", "text/xml", {{"dc", dc + "format"}});
    xml.Element(u, p + "Jezik", "hr-HR", {{"dc", dc + "language"}});
    xml.Element(u, p + "Identifikator", m.identifikator, {{"dc", dc + "identifier"}});
    xml.Element(u, p + "Uskladjenost", m.uskladjenost, {{"dc", "http://purl.org/dc/terms/conformsTo"}});
    xml.Element(u, p + "Tip", QStringLiteral("Elektronički obrazac"), {{"dc", dc + "type"}});
    xml.Element(u, p + "Adresant", QStringLiteral("Ministarstvo financija, Porezna uprava, Zagreb"));
    xml.Zatvori(uvlaka, p + "Metapodaci");
}

QString NormalizirajTelefon(const QString& telefon) {
    // The first character is dropped whatever it is, on the expectation of a leading zero:
    // "01/234-567" becomes "+3851234567". Blanks inside the number stay.
    if (telefon.isEmpty() || telefon.startsWith(QLatin1Char('+')))
        return telefon;
    QString t = telefon.mid(1);
    t.remove(QLatin1Char('/'));
    t.remove(QLatin1Char('-'));
    return QStringLiteral("+385") + t;
}

// Collects every failed check instead of stopping at the first, so an empty result means that all
// passed. Both length limits are inclusive, and the OIB is tested for its length only, not for
// digits.
QString ProvjeriPodatkePodnositelja(const PodaciPodnositelja& p, bool telefonNormaliziran) {
    QString r;
    const auto duljina = [&](const QString& t, int min, int max, const char* redak) {
        if (t.size() < min || t.size() > max)
            r += QString::fromUtf8(redak) + "\r\n";
    };
    duljina(p.naziv, 2, 128, "- Naziv podnositelja obrasca");
    duljina(p.oib, 11, 11, "- OIB podnositelja obrasca");
    // An unset code skips the check, whereas one that is set but empty fails it.
    if (p.sifraDjelatnosti)
        duljina(*p.sifraDjelatnosti, 4, 4, "- Šifra djelatnosti podnositelja obrasca");
    duljina(p.mjesto, 2, 128, "- Mjesto podnositelja obrasca");
    duljina(p.ulica, 2, 128, "- Ulica podnositelja obrasca");
    // The minimum of 0 lets an empty house number pass.
    duljina(p.kucniBroj, 0, 10, "- Kućni  broj podnositelja obrasca");
    duljina(p.brojIspostave, 4, 4, "- Broj ispostave područnog ureda");
    duljina(p.ime, 2, 128, "- Ime kontakt osobe za knjigovodstvo");
    duljina(p.prezime, 2, 128, "- Prezime kontakt osobe za knjigovodstvo");
    // A normalised number has only the lower limit of 9 characters. A raw one is also limited to
    // 14, unless it begins with "+". An empty number fails in both cases.
    if (telefonNormaliziran ? p.telefon.size() < 9
                            : p.telefon.size() < 9 || (p.telefon.size() > 14 && !p.telefon.startsWith('+')))
        r += QStringLiteral("- Telefon kontakt osobe za knjigovodstvo\r\n");
    duljina(p.email, 10, 128, "- E-mail kontakt osobe za knjigovodstvo");
    return r;
}

} // namespace tax
