/*
 * Works out how an open item can be closed: the amounts to propose, the check of the amounts
 * entered and the SQL condition that finds counter items. Proposal and check walk one table of
 * pairings, while the condition spells out the same pairings as text, so the two have to change
 * together. Nothing here keeps state or runs a query.
 */
#include "ledger/automatsko/ZatvaranjeOtvorenihStavaka.h"

#include <algorithm>

namespace ledger::automatsko {

namespace {

using rtl::Currency;

Currency Aps(Currency c) {
    return c < Currency() ? -c : c;
}

// The eight pairings: the item's side (debit or credit) and sign, the counter item's side and sign.
// The amount closes the counter item's side (A for its debit, B for its credit) and has its sign.
struct Par {
    bool xDug;
    bool xPoz;
    bool yDug;
    bool yPoz;
};
// Opposite sides pair with equal signs, the same side with opposite signs: a debit of 600 goes
// with a credit of 250 or a debit of -200.
const Par kParovi[] = {
    {true, true, false, true},   {true, true, true, false},   {true, false, false, false},
    {true, false, true, true},   {false, true, true, true},   {false, true, false, false},
    {false, false, true, false}, {false, false, false, true},
};

bool Vrijedi(const Par& p, const OtvoreniIznosi& o) {
    const Currency x = p.xDug ? o.Xd : o.Xc;
    const Currency y = p.yDug ? o.Yd : o.Yc;
    return (p.xPoz ? x > Currency() : x < Currency()) && (p.yPoz ? y > Currency() : y < Currency());
}
// The smaller of the two amounts without its sign: 600 against -200 gives 200.
Currency Granica(const Par& p, const OtvoreniIznosi& o) {
    return std::min(Aps(p.xDug ? o.Xd : o.Xc), Aps(p.yDug ? o.Yd : o.Yc));
}
// The shortest general form with the decimal comma: 600, 250,5, -200.
QString Broj(Currency c) {
    return QString::number(c.toDouble(), 'g', 15).replace('.', ',');
}
QString S(Currency c) {
    return c.roundedTo(2).toSqlString();
}

} // namespace

IznosiZatvaranja PredloziIznoseZatvaranja(const OtvoreniIznosi& o) {
    IznosiZatvaranja i;
    if (o.Xd == Currency() && o.Xc == Currency()) {
        i.A = o.Yc;
        i.B = o.Yd;
    }
    for (const Par& p : kParovi) {
        if (!Vrijedi(p, o))
            continue;
        // The limit takes the counter item's sign: debit 600 against credit 250 sets B to 250,
        // against debit -200 it sets A to -200.
        const Currency g = p.yPoz ? Granica(p, o) : -Granica(p, o);
        (p.yDug ? i.A : i.B) = g;
    }
    return i;
}

// An empty result means no objection; of several, the last message stays. For debit 600 against
// credit 250, B may be 0 to 250.
QString ProvjeriIznoseZatvaranja(const OtvoreniIznosi& o, const IznosiZatvaranja& i) {
    QString poruka;
    for (const Par& p : kParovi) {
        if (!Vrijedi(p, o))
            continue;
        const Currency g = Granica(p, o);
        const Currency iznos = p.yDug ? i.A : i.B;
        const QString strana = p.yDug ? QStringLiteral("dugovnu") : QStringLiteral("potražnu");
        const bool dobro = p.yPoz ? iznos >= Currency() && iznos <= g : iznos <= Currency() && iznos >= -g;
        if (!dobro)
            poruka = "Iznos s kojim zatvarate " + strana +
                     " stranu mora biti: " + (p.yPoz ? ">= 0 i <= " + Broj(g) : "<= 0 i >= " + Broj(-g));
    }
    return poruka;
}

// The result has bare column names and no outer brackets; the caller adds both alias and brackets.
QString UvjetZatvaranja(NacinZatvaranja nacin, Currency D, Currency P, Currency T) {
    const QString d = S(D), p = S(P), t = S(T), nd = S(-D), np = S(-P);
    const QString yd = QStringLiteral("DugovniOtvoren"), yc = QStringLiteral("PotrazniOtvoren");
    switch (nacin) {
    case NacinZatvaranja::Jednak:
        return QStringLiteral("(%1 <> 0 AND (%3 = %1 OR %4 = %5)) OR (%2 <> 0 AND (%4 = %2 OR %3 = %6))")
            .arg(d, p, yc, yd, nd, np);
    case NacinZatvaranja::Priblizan:
        // With 600 and a tolerance of 5, credits from 595 to 605 and debits from -605 to -595
        // match. The tests for <> 0 matter for small items: 3 lies within 5 of a side with nothing
        // open.
        return QStringLiteral(
                   "(%1 <> 0 AND (%3 <> 0 AND abs(%1 - %3) <= %7 OR %4 <> 0 AND abs(%5 - %4) <= %7)) OR "
                   "(%2 <> 0 AND (%4 <> 0 AND abs(%2 - %4) <= %7 OR %3 <> 0 AND abs(%6 - %3) <= %7))")
            .arg(d, p, yc, yd, nd, np, t);
    case NacinZatvaranja::Svi:
        return QStringLiteral(
                   "(%1 > 0 AND %3 > 0 OR %1 < 0 AND %3 < 0 OR %1 < 0 AND %4 > 0 OR %1 > 0 AND %4 < 0) OR "
                   "(%2 > 0 AND %4 > 0 OR %2 < 0 AND %4 < 0 OR %2 < 0 AND %3 > 0 OR %2 > 0 AND %3 < 0)")
            .arg(d, p, yc, yd);
    }
    return QStringLiteral("false");
}

} // namespace ledger::automatsko
