/*
 * Turns database field names into Croatian captions and amounts into text. A field without a label
 * of its own passes its name to the caching overload of NatpisPolja, which calls izracunajNatpis
 * for a name not yet in its thread's cache. That function tries the whole-name table, marks
 * abbreviations that carry a case ending, cuts the name with rastavi and rewrites the words one by
 * one. JeIznos and TekstIznosa stand apart from this path: one tests how a field is described, the
 * other formats a value.
 */
#include "framework/NatpisPolja.h"

#include "platform/ado/TField.h"
#include "platform/rtl/Currency.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace framework {

namespace {

// Whole names whose caption no word rule gives.
const QHash<QString, QString>& cijelaImena() {
    // The keys must be lower case, because the lookup lowers the field name first. Only the entire
    // name matches: "Email" gives "E-pošta", while "EmailKupca" goes on to the word rules.
    static const QHash<QString, QString> h = {
        {QStringLiteral("estatus"), QStringLiteral("Status eRačuna")},
        {QStringLiteral("eracun"), QStringLiteral("eRačun")},
        {QStringLiteral("email"), QStringLiteral("E-pošta")},
        {QStringLiteral("barcode"), QStringLiteral("Bar kod")},
        {QStringLiteral("www"), QStringLiteral("Web")},
        // Who wrote a row and when, as every list captions them.
        {QStringLiteral("inserttime"), QStringLiteral("Vrijeme unosa")},
        {QStringLiteral("insertuser"), QStringLiteral("Unio")},
        {QStringLiteral("updatetime"), QStringLiteral("Vrijeme izmjene")},
        {QStringLiteral("updateuser"), QStringLiteral("Izmijenio")},
    };
    return h;
}

// Words of the names written without the Croatian letters, by their lower-case spelling.
const QHash<QString, QString>& rijeci() {
    // The match is on the exact word, so each inflected form needs its own key, such as "racun"
    // and "racuna". The "eracuna" key serves names like "DatumERacuna", which rastavi cuts into
    // "Datum" and "ERacuna".
    static const QHash<QString, QString> h = {
        {QStringLiteral("ambalaza"), QStringLiteral("ambalaža")},
        {QStringLiteral("biljeska"), QStringLiteral("bilješka")},
        {QStringLiteral("dobavljac"), QStringLiteral("dobavljač")},
        {QStringLiteral("dobavljaca"), QStringLiteral("dobavljača")},
        {QStringLiteral("dospijeca"), QStringLiteral("dospijeća")},
        {QStringLiteral("drzava"), QStringLiteral("država")},
        {QStringLiteral("duzina"), QStringLiteral("dužina")},
        {QStringLiteral("iskljucen"), QStringLiteral("isključen")},
        {QStringLiteral("eracun"), QStringLiteral("eRačun")},
        {QStringLiteral("eracuna"), QStringLiteral("eRačuna")},
        {QStringLiteral("kataloska"), QStringLiteral("kataloška")},
        {QStringLiteral("knjizenja"), QStringLiteral("knjiženja")},
        {QStringLiteral("knjizenje"), QStringLiteral("knjiženje")},
        {QStringLiteral("kolicina"), QStringLiteral("količina")},
        {QStringLiteral("kolicine"), QStringLiteral("količine")},
        {QStringLiteral("kucni"), QStringLiteral("kućni")},
        {QStringLiteral("marza"), QStringLiteral("marža")},
        {QStringLiteral("marze"), QStringLiteral("marže")},
        {QStringLiteral("nacin"), QStringLiteral("način")},
        {QStringLiteral("naplaceno"), QStringLiteral("naplaćeno")},
        {QStringLiteral("narucitelj"), QStringLiteral("naručitelj")},
        {QStringLiteral("narudzba"), QStringLiteral("narudžba")},
        {QStringLiteral("narudzbe"), QStringLiteral("narudžbe")},
        {QStringLiteral("obracun"), QStringLiteral("obračun")},
        {QStringLiteral("obracuna"), QStringLiteral("obračuna")},
        {QStringLiteral("placanja"), QStringLiteral("plaćanja")},
        {QStringLiteral("placanje"), QStringLiteral("plaćanje")},
        {QStringLiteral("placeno"), QStringLiteral("plaćeno")},
        {QStringLiteral("pocetak"), QStringLiteral("početak")},
        {QStringLiteral("pocetna"), QStringLiteral("početna")},
        {QStringLiteral("posiljatelj"), QStringLiteral("pošiljatelj")},
        {QStringLiteral("postanski"), QStringLiteral("poštanski")},
        {QStringLiteral("potrazuje"), QStringLiteral("potražuje")},
        {QStringLiteral("potrosnja"), QStringLiteral("potrošnja")},
        {QStringLiteral("potrosnje"), QStringLiteral("potrošnje")},
        {QStringLiteral("potrosnju"), QStringLiteral("potrošnju")},
        {QStringLiteral("povrsina"), QStringLiteral("površina")},
        {QStringLiteral("proizvodac"), QStringLiteral("proizvođač")},
        {QStringLiteral("proizvodjac"), QStringLiteral("proizvođač")},
        {QStringLiteral("racun"), QStringLiteral("račun")},
        {QStringLiteral("racuna"), QStringLiteral("računa")},
        {QStringLiteral("sifra"), QStringLiteral("šifra")},
        {QStringLiteral("sirina"), QStringLiteral("širina")},
        {QStringLiteral("skladiste"), QStringLiteral("skladište")},
        {QStringLiteral("skladista"), QStringLiteral("skladišta")},
        {QStringLiteral("tecaj"), QStringLiteral("tečaj")},
        {QStringLiteral("tezina"), QStringLiteral("težina")},
        {QStringLiteral("trosak"), QStringLiteral("trošak")},
        {QStringLiteral("troskovi"), QStringLiteral("troškovi")},
        {QStringLiteral("ucesce"), QStringLiteral("učešće")},
        {QStringLiteral("ukljucen"), QStringLiteral("uključen")},
        {QStringLiteral("velicina"), QStringLiteral("veličina")},
        {QStringLiteral("zakljucen"), QStringLiteral("zaključen")},
        {QStringLiteral("zaduzenje"), QStringLiteral("zaduženje")},
        {QStringLiteral("zavrsetak"), QStringLiteral("završetak")},
        {QStringLiteral("ziro"), QStringLiteral("žiro")},
        {QStringLiteral("zupanija"), QStringLiteral("županija")},
    };
    return h;
}

// "CijenaSPDV2" -> "Cijena", "SPDV", "2": a capital starts a word, a run of capitals is one
// word (its last capital starts the next word when a small letter follows), digits are a word.
QStringList rastavi(const QString& ime) {
    QStringList out;
    QString w;
    // Empty words are dropped, so a doubled, leading or trailing underscore adds nothing and
    // izracunajNatpis may read r[0] of every word.
    auto zavrsi = [&] {
        if (!w.isEmpty())
            out << w;
        w.clear();
    };
    for (int i = 0; i < ime.size(); ++i) {
        const QChar c = ime[i];
        if (c == QLatin1Char('_') || c == QLatin1Char(' ')) {
            zavrsi();
            continue;
        }
        if (!w.isEmpty()) {
            const QChar p = w.back();
            // The third case cuts before the last capital of a run: in "PDVIznos" the "I" is
            // followed by "z", which gives "PDV" and "Iznos". Its size test keeps a single capital
            // joined to what follows, so "ERacun" stays whole and finds its key in rijeci.
            const bool novaRijec =
                (c.isUpper() && p.isLower()) || (c.isDigit() != p.isDigit()) ||
                (c.isUpper() && p.isUpper() && i + 1 < ime.size() && ime[i + 1].isLower() && w.size() > 1);
            if (novaRijec)
                zavrsi();
        }
        w += c;
    }
    zavrsi();
    return out;
}

// A single capital is no abbreviation and is lowered like an ordinary word; "PDV" and "25" pass
// and keep their spelling.
bool kratica(const QString& w) {
    if (w.size() < 2)
        return false;
    for (QChar c : w)
        if (!c.isUpper() && !c.isDigit())
            return false;
    return true;
}

} // namespace

namespace {

QString izracunajNatpis(const QString& imePolja) {
    if (const auto it = cijelaImena().constFind(imePolja.toLower()); it != cijelaImena().constEnd())
        return *it;
    // An abbreviation with a case ending ("SaPDVom", "OIBa") stays one word: "PDV-om".
    static const QRegularExpression padez(
        QStringLiteral("(PDV|OIB|RUC|PNP|KPD|POS|PJ)(om|a|u|e)(?=[A-Z0-9_]|$)"));
    QString ime = imePolja;
    // Without the underscores and the hyphen rastavi would split "PDVom" into "PD" and "Vom". With
    // them "IznosSaPDVom" becomes "IznosSa_PDV-om_" and ends as "Iznos sa PDV-om".
    ime.replace(padez, QStringLiteral("_\\1-\\2_"));
    // The size test below keeps a field named just "ID" from losing its only word.
    QStringList w = rastavi(ime);
    // A key column is named after what it points to.
    if (w.size() > 1 && w.back() == QLatin1String("ID"))
        w.removeLast();
    QStringList out;
    for (int i = 0; i < w.size(); ++i) {
        const QString& r = w[i];
        // The order matters: "SPDV" and a later "PDV" are also all capitals and would pass kratica
        // unchanged. A leading "PDV" does reach kratica, so "PDVIznos" becomes "PDV iznos".
        if (r == QLatin1String("SPDV")) {
            out << QStringLiteral("s PDV-om");
        } else if (r == QLatin1String("PDV") && i > 0) {
            // "BezPDV" -> "bez PDV-a", "IznosPDV" -> "Iznos PDV-a".
            out << QStringLiteral("PDV-a");
        } else if (kratica(r) || r[0].isDigit() || r.contains(QLatin1Char('-'))) {
            out << r;
        } else {
            const QString mala = r.toLower();
            out << rijeci().value(mala, mala);
        }
    }
    // A name made only of separators gives an empty caption, and the size tests below keep the
    // index reads in range. "s PDV-om" has a space in second place, so it becomes "S PDV-om".
    QString natpis = out.join(QLatin1Char(' '));
    // "eRačun" keeps its small e.
    if (!natpis.isEmpty() && (natpis.size() < 2 || !natpis[1].isUpper()))
        natpis[0] = natpis[0].toUpper();
    return natpis;
}

} // namespace

QString NatpisPolja(const QString& imePolja) {
    // A grid asks for its columns' captions on every reset and every header paint: each name's
    // caption is worked out once per thread.
    thread_local QHash<QString, QString> izracunati;
    // The key is the name with its case, so two spellings of one name take two entries. Entries
    // are not removed while the thread runs.
    if (const auto it = izracunati.constFind(imePolja); it != izracunati.constEnd())
        return *it;
    const QString natpis = izracunajNatpis(imePolja);
    izracunati.insert(imePolja, natpis);
    return natpis;
}

QString NatpisPolja(const ado::TField& f) {
    // A label equal to the name is taken to mean that none was set. An empty label on a named
    // field differs from the name and is returned empty.
    const QString label = f.DisplayLabel();
    return label == f.FieldName() ? NatpisPolja(label) : label;
}

QString TekstIznosa(const QVariant& vrijednost, bool grupiranje) {
    if (vrijednost.isNull() || !vrijednost.isValid())
        return {};
    const QString maska = grupiranje ? QStringLiteral("#,##0.00##") : QStringLiteral("0.00##");
    // Currency is formatted from its own type and does not pass through a double.
    if (vrijednost.metaType() == QMetaType::fromType<rtl::Currency>())
        return ado::text::formatCurrencyMask(maska, vrijednost.value<rtl::Currency>());
    bool ok = false;
    // A failed conversion yields 0, so ok decides: text that is no number comes back as it stands,
    // not as a zero amount.
    const double d = vrijednost.toDouble(&ok);
    return ok ? ado::text::formatFloatMask(maska, d) : vrijednost.toString();
}

bool JeIznos(const ado::TField& f) {
    // A field of another numeric type gives false even when TekstIznosa could format its value.
    return (f.DataType() == ado::ftBCD || f.DataType() == ado::ftCurrency) && f.DisplayFormat().isEmpty() &&
           !f.OnGetText;
}

} // namespace framework
