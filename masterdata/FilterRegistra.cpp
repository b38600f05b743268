/*
 * Writes list filter expressions from typed criteria and turns such an expression back into a
 * sentence. OpisFiltera cuts the text into conditions with uvjeti, looks each one up among the
 * known conditions and then tries the patterns in turn. Both directions depend on the same
 * spelling: a condition written in another form is shown to the user as raw text.
 */
#include "masterdata/FilterRegistra.h"

#include "framework/NatpisPolja.h"
#include "platform/ado/TDataSet.h"

#include <QHash>
#include <QRegularExpression>

namespace masterdata {

// Each piece starts with "AND" and ends with a space, so a non-empty base must end with a space
// too: "Naziv1 <> '' " with the text "kruh" gives "Naziv1 <> '' AND Naziv1 LIKE '%kruh%' ". Only
// the texts are quoted; column names go in as given.
QString DodajKriterije(QString izraz, const QList<TekstKriterij>& tekstovi, const QStringList& zastavice) {
    for (const TekstKriterij& k : tekstovi) {
        if (k.tekst.isEmpty())
            continue;
        if (k.cijeliIzraz)
            izraz += "AND " + k.stupac + " = " + ado::QuotedFilterStr(k.tekst) + " ";
        else
            izraz += "AND " + k.stupac + " LIKE " + ado::QuotedFilterStr("%" + k.tekst + "%") + " ";
    }
    for (const QString& z : zastavice)
        izraz += "AND " + z + " = 1 ";
    return izraz;
}

QString FilterPartnera(const QList<TekstKriterij>& tekstovi, const QStringList& statusi, bool samoNeaktivni) {
    QString izraz = DodajKriterije(kOsnovaPartnera, tekstovi, statusi);
    // The inactive choice counts as a criterion, so it is tested first. Once any criterion is
    // given, the active-only condition is not added and inactive partners can appear too.
    if (samoNeaktivni)
        izraz += "AND StatusNeaktivno = 1";
    else if (izraz == kOsnovaPartnera)
        izraz = kAktivniPartneri;
    return izraz;
}

namespace {

// The conditions whose words no rule gives, as the filters write them.
const QHash<QString, QString>& poznatiUvjeti() {
    // Keys must match a condition character for character, spaces included. An empty value marks a
    // base condition, which is recognised and left out of the sentence.
    static const QHash<QString, QString> h = {
        {QStringLiteral("(StatusNeaktivno = 0 OR StatusNeaktivno = NULL)"),
         QStringLiteral("samo aktivni partneri")},
        {QStringLiteral("StatusNeaktivno = 1"), QStringLiteral("samo neaktivni partneri")},
        {QStringLiteral("StatusAktivnosti = 0"), QStringLiteral("samo aktivni artikli")},
        {QStringLiteral("KpdID = NULL"), QStringLiteral("bez KPD oznake")},
        {QStringLiteral("AmbalazaIznosPovratneNaknadeEUR > 0"), QStringLiteral("s povratnom naknadom")},
        {QStringLiteral("Naziv <> ''"), QString()},
        {QStringLiteral("Naziv1 <> ''"), QString()},
    };
    return h;
}

// The conditions joined by AND outside quotes and parentheses.
QStringList uvjeti(const QString& izraz) {
    QStringList out;
    QString tekuci;
    bool navodnik = false;
    int zagrade = 0;
    for (int i = 0; i < izraz.size(); ++i) {
        const QChar c = izraz[i];
        if (c == QLatin1Char('\'')) {
            // A doubled quote inside a text flips the flag twice and so leaves it unchanged.
            navodnik = !navodnik;
        } else if (!navodnik && c == QLatin1Char('(')) {
            ++zagrade;
        } else if (!navodnik && c == QLatin1Char(')')) {
            --zagrade;
        } else if (!navodnik && zagrade == 0 &&
                   izraz.mid(i, 5).compare(QLatin1String(" AND "), Qt::CaseInsensitive) == 0) {
            out << tekuci.trimmed();
            tekuci.clear();
            // With the loop's own step this passes the five characters of " AND ".
            i += 4;
            continue;
        }
        tekuci += c;
    }
    out << tekuci.trimmed();
    // An expression built on an empty base begins with "AND " and no space before it, so the split
    // above does not catch it.
    for (QString& u : out)
        if (u.startsWith(QLatin1String("AND "), Qt::CaseInsensitive))
            u = u.mid(4).trimmed();
    out.removeAll(QString());
    return out;
}

QString natpis(const QString& stupac) {
    QString n = framework::NatpisPolja(stupac);
    // Inside a sentence a caption starts small unless it is an abbreviation ("KPD oznaka").
    if (n.size() > 1 && n[0].isUpper() && !n[1].isUpper())
        n[0] = n[0].toLower();
    return n;
}

QString tekstNavodnika(QString t) {
    t.replace(QLatin1String("''"), QLatin1String("'"));
    return t;
}

} // namespace

QString OpisFiltera(const QString& izraz,
                    const std::function<QString(const QString&, const QString&)>& nazivVrijednosti) {
    // The middle group is lazy so that a closing % falls into the last group: '%kruh%' yields
    // "kruh", not "kruh%".
    static const QRegularExpression slicno(QStringLiteral(R"(^(\w+) LIKE '(%?)((?:[^']|'')*?)(%?)'$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression jednako(QStringLiteral(R"(^(\w+) = '((?:[^']|'')*)'$)"));
    static const QRegularExpression zastavica(QStringLiteral(R"(^(\w+) = 1$)"));
    static const QRegularExpression broj(QStringLiteral(R"(^(\w+) (=|<>|<|>|<=|>=) (-?\d+(?:\.\d+)?)$)"));
    QStringList dijelovi;
    for (const QString& u : uvjeti(izraz)) {
        // Looked up before the patterns, since "StatusNeaktivno = 1" would also pass as a plain
        // flag.
        if (const auto it = poznatiUvjeti().constFind(u); it != poznatiUvjeti().constEnd()) {
            if (!it->isEmpty())
                dijelovi << *it;
            continue;
        }
        QRegularExpressionMatch m;
        if ((m = slicno.match(u)).hasMatch()) {
            const QString t = tekstNavodnika(m.captured(3));
            const bool sadrzi = !m.captured(2).isEmpty();
            dijelovi << natpis(m.captured(1)) +
                            (sadrzi ? QStringLiteral(" sadrži „") : QStringLiteral(" počinje s „")) + t +
                            QStringLiteral("“");
        } else if ((m = jednako.match(u)).hasMatch()) {
            const QString v = tekstNavodnika(m.captured(2));
            // A key without a name is shown by its value.
            const QString naziv = nazivVrijednosti ? nazivVrijednosti(m.captured(1), v) : QString();
            dijelovi << natpis(m.captured(1)) + QStringLiteral(": ") + (naziv.isEmpty() ? v : naziv);
        } else if ((m = zastavica.match(u)).hasMatch()) {
            dijelovi << natpis(m.captured(1));
        } else if ((m = broj.match(u)).hasMatch()) {
            QString b = m.captured(3);
            b.replace(QLatin1Char('.'), QLatin1Char(','));
            const QString op = m.captured(2) == QLatin1String("<>") ? QStringLiteral("≠") : m.captured(2);
            dijelovi << natpis(m.captured(1)) + u' ' + op + u' ' + b;
        } else {
            dijelovi << u;
        }
    }
    QString opis = dijelovi.join(QStringLiteral(", "));
    if (!opis.isEmpty())
        opis[0] = opis[0].toUpper();
    return opis;
}

} // namespace masterdata
