/*
 * Builds two ledger reports as HTML table rows: planned against actual turnover by account, and a
 * profit-or-loss summary read from one aggregate row. Sastavi composes the statement with its
 * bound values; the runner then calls Pocetak, Redak for the fetched rows, and Kraj. The column
 * aliases written in Sastavi are the names Redak reads by, so the two have to change together. The
 * plan report carries its row number and column totals in members between those calls, which is
 * why Pocetak must run first.
 */
#include "ledger/izvjestaji/FinancijskiPlan.h"

#include "platform/ado/TDataSet.h"

#include <stdexcept>

namespace ledger::izvjestaji {

namespace {

// Only the opening tag: whoever uses it appends the amount and closes the cell.
const QString kIznosPlana =
    QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");

// x as a percentage of the plan, rounded once to hundredths (halves away from zero): rounding
// the quotient to four decimals first would carry 11,21495 up to 11,22.
rtl::Currency Postotak(rtl::Currency x, rtl::Currency plan) {
    // Raw values count ten-thousandths, and the scale cancels in the quotient, so n / d is the
    // percentage in hundredths: 2.242,99 of a plan of 20.000 gives 1121,495. The product can
    // exceed 64 bits, hence Int128.
    const rtl::Int128 n = static_cast<rtl::Int128>(x.raw()) * 10000;
    const rtl::Int128 d = plan.raw();
    const bool negativan = (n < 0) != (d < 0);
    // The division runs on magnitudes so that the remainder test rounds negative results away from
    // zero as well. The plan must not be 0. For 1121,495 the doubled remainder stays below the
    // divisor and q remains 1121.
    const rtl::Int128 un = n < 0 ? -n : n, ud = d < 0 ? -d : d;
    rtl::Int128 q = un / ud;
    if ((un % ud) * 2 >= ud)
        ++q;
    // Hundredths become raw ten-thousandths again: 1121 turns into 112100, which is 11,21. A tiny
    // plan against a huge balance can leave the 64-bit range, and that throws instead of wrapping.
    const rtl::Int128 r = (negativan ? -q : q) * 100;
    if (r > INT64_MAX || r < INT64_MIN)
        throw std::overflow_error("Currency overflow");
    return rtl::Currency::fromRaw(static_cast<int64_t>(r));
}

} // namespace

// Whoever opens this statement must bind :ro to the entity's ID. COALESCE matters because joining
// text with NULL yields NULL in SQL: a budget without a number would otherwise lose its whole
// name, year included.
QString UpitProracuna(const Knjiga& knjiga) {
    return QStringLiteral("SELECT ID, Godina || ': ' || COALESCE(Proracun::text, '') AS Naziv FROM ") +
           knjiga.Tablica("PlanZaglavlja") +
           QStringLiteral(" WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Godina, Proracun");
}

// Two subqueries are joined by account: the budget's non-zero lines and the period's turnover
// summed per account. Both joins are inner, so a planned account without items and an account with
// items but no plan are left out.
Upit FinancijskiPlan::Sastavi(const Filteri& f) const {
    Upit u;
    // Bound once and used in both subqueries. The other values are bound while the text is being
    // joined, in whatever order the compiler evaluates it; this does no harm because each gets its
    // own name.
    const QString ro = u.kljuc(f.RadnaOrganizacijaID);
    // Adding the absolute difference and halving keeps a positive balance and turns a negative one
    // into 0: debit 100 and credit 30 give (70 + 70) / 2 = 70 on the debit side and (-70 + 70) / 2
    // = 0 on the credit side. The condition Iznos <> 0 drops zero and NULL plans, by which
    // Postotak could not divide.
    u.sql =
        QStringLiteral("SELECT ") + Konto(f) +
        QStringLiteral(
            " AS Konto, k.Naziv AS \"Naziv konta\", Stavke.Dugovni, Stavke.Potrazni AS \"Potražni\", "
            "(Stavke.Dugovni - Stavke.Potrazni + abs(Stavke.Dugovni - Stavke.Potrazni)) / 2 AS \"Saldo "
            "Dugovni\", "
            "(Stavke.Potrazni - Stavke.Dugovni + abs(Stavke.Potrazni - Stavke.Dugovni)) / 2 AS \"Saldo "
            "Potražni\", "
            "TPlan.Iznos AS Plan, 0 AS P FROM (SELECT ps.KontoID, ps.Iznos FROM ") +
        knjiga_.Tablica("PlanStavke") + QStringLiteral(" ps JOIN ") + knjiga_.Tablica("PlanZaglavlja") +
        QStringLiteral(" pz ON pz.ID = ps.ZaglavljeID WHERE pz.ID = ") + u.kljuc(proracun_) +
        QStringLiteral(" AND pz.RadnaOrganizacijaID = ") + ro +
        QStringLiteral(
            " AND ps.Iznos <> 0) TPlan JOIN (SELECT s.KontoID, SUM(s.Dugovni) AS Dugovni, SUM(s.Potrazni) "
            "AS Potrazni FROM ") +
        knjiga_.Tablica("Stavke") + QStringLiteral(" s JOIN ") + knjiga_.Tablica("Zaglavlja") +
        QStringLiteral(" z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = ") + ro +
        UvjetPerioda(u, f.Od, f.Do) +
        QStringLiteral(" GROUP BY s.KontoID) Stavke ON Stavke.KontoID = TPlan.KontoID JOIN ") +
        QString::fromLatin1(knjiga_.kontniPlan) + QStringLiteral(" k ON k.ID = TPlan.KontoID ORDER BY ") +
        Konto(f);
    return u;
}

void FinancijskiPlan::Pocetak(const Filteri&) {
    // Cleared here so that a second run of the same object does not continue the numbering and
    // totals of the first.
    rbr_ = 0;
    for (rtl::Currency& z : zbroj_)
        z = rtl::Currency();
    // Both heading rows span nine columns (5 + 2 + 2 above, 3 + 6 below), which puts "Saldo" over
    // the sixth and seventh. Redak and Kraj fill the same nine, so a new column has to be added in
    // all three methods.
    Red(QStringLiteral("<tr>"));
    Red(QStringLiteral("<th class=\"cell\" style=\"border: none\" colspan=\"5\">&nbsp;</th>"));
    Red(QStringLiteral(
        "<th class=\"cell\" style=\"text-align: center; border: none\" colspan=\"2\">Saldo</th>"));
    Red(QStringLiteral(
        "<th class=\"cell\" style=\"text-align: center; border: none\" colspan=\"2\">&nbsp;</th>"));
    Red(QStringLiteral("</tr>"));
    Red(QStringLiteral("<tr>"));
    Red(QStringLiteral("<th class=\"cell\">Rbr.</th>"));
    Red(QStringLiteral("<th class=\"cell\">Konto</th>"));
    Red(QStringLiteral("<th class=\"cell\">Naziv konta</th>"));
    for (const char* n : {"Dugovni", "Potražni", "Dugovni", "Potražni", "Plan", "%"})
        Red(QStringLiteral("<th class=\"cell\" style=\"text-align: right\">") + QString::fromUtf8(n) +
            QStringLiteral("</th>"));
    Red(QStringLiteral("</tr>"));
}

void FinancijskiPlan::Redak(const ado::TDataSet& r, const Filteri&) {
    QString red = QStringLiteral("<tr><td class=\"cell\" style=\"text-align: right\">") +
                  QString::number(++rbr_) + QStringLiteral("</td>");
    // The names are UTF-8 literals that must match the statement's aliases; account texts are
    // escaped, since they go into markup.
    for (const char* t : {"Konto", "Naziv konta"}) {
        const QString v = r.FieldByName(QString::fromUtf8(t)).AsString();
        red += QStringLiteral("<td class=\"cell\">") + (v.isEmpty() ? QStringLiteral("&nbsp;") : Html(v)) +
               QStringLiteral("</td>");
    }
    // The order here fixes both the cell order and the index in zbroj_, and Kraj prints the totals
    // in that same order.
    const char* const iznosi[] = {"Dugovni", "Potražni", "Saldo Dugovni", "Saldo Potražni"};
    for (int i = 0; i < 4; ++i) {
        const rtl::Currency x = Novac(r, QString::fromUtf8(iznosi[i]));
        zbroj_[i] += x;
        red += kIznosPlana + Iznos(x) + QStringLiteral("</td>");
    }
    const rtl::Currency plan = Novac(r, QStringLiteral("Plan"));
    red += kIznosPlana + Iznos(plan) + QStringLiteral("</td>");
    // The balance (whichever side) as a percentage of the plan; the plan is never 0 here.
    const rtl::Currency saldo =
        Novac(r, QStringLiteral("Saldo Dugovni")) + Novac(r, QStringLiteral("Saldo Potražni"));
    // One of the two sides is 0, so their sum is the size of the balance: 70 against a plan of 200
    // shows 35,00 whether it is debit or credit. A negative plan gives a negative percentage.
    red += kIznosPlana + Iznos(Postotak(saldo, plan)) + QStringLiteral("</td></tr>");
    Red(red);
}

void FinancijskiPlan::Kraj(const Filteri&) {
    // Three blank cells, four totals and two blank cells: plan and percentage are not summed. The
    // balance totals add up the sides account by account and are not netted against each other.
    QString r = QStringLiteral("<tr><td class=\"sum\" colspan=\"3\">&nbsp;</td>");
    for (const rtl::Currency& z : zbroj_)
        r += QStringLiteral("<td class=\"sum\">") + Iznos(z) + QStringLiteral("</td>");
    Red(r + QStringLiteral("<td class=\"sum\" colspan=\"2\">&nbsp;</td></tr>"));
}

// An aggregate without GROUP BY returns one row even when no item matches, so Redak runs once and
// COALESCE gives it zeros. "WHERE true" lets the shared conditions, which begin with " AND",
// follow directly. The class is the first character of the account in the chosen chart.
Upit SimulacijaDobitiGubitka::Sastavi(const Filteri& f) const {
    Upit u;
    const QString klasa = QStringLiteral("LEFT(") + Konto(f) + QStringLiteral(", 1) = ");
    // The general ledger's table names are written out here; Pokreni may redirect them to another
    // ledger through NaKnjigu.
    u.sql =
        QStringLiteral("SELECT COALESCE(SUM(s.Potrazni) FILTER (WHERE ") + klasa +
        QStringLiteral("'7'), 0) AS Klasa7Potrazni, COALESCE(SUM(s.Dugovni) FILTER (WHERE ") + klasa +
        QStringLiteral("'7'), 0) AS Klasa7Dugovni, COALESCE(SUM(s.Dugovni) FILTER (WHERE ") + klasa +
        QStringLiteral("'4'), 0) AS Klasa4 FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
                       "s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID WHERE true") +
        UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do);
    return u;
}

void SimulacijaDobitiGubitka::Redak(const ado::TDataSet& r, const Filteri&) {
    // Revenue is the credit of class 7, expense the debit of classes 7 and 4. Credit 1000 with
    // debits of 600 and 250 gives expenses of 850 and a difference of 150, marked "dobitak".
    const rtl::Currency prihodi = Novac(r, QStringLiteral("Klasa7Potrazni"));
    const rtl::Currency rashodi =
        Novac(r, QStringLiteral("Klasa7Dugovni")) + Novac(r, QStringLiteral("Klasa4"));
    const rtl::Currency razlika = prihodi - rashodi;
    const QString stil = QStringLiteral("border: 1px solid black; width: 30%; height: 20mm");
    // The third cell arrives as finished markup and is written unescaped; the first two rows pass
    // an empty one to keep three columns.
    auto red = [&](const char* oznaka, const rtl::Currency& iznos, const QString& treca) {
        Red(QStringLiteral("<tr><th style=\"") + stil + QStringLiteral("\">") + QString::fromUtf8(oznaka) +
            QStringLiteral("</th><td style=\"") + stil + QStringLiteral("; text-align: right\">") +
            Iznos(iznos) + QStringLiteral("</td>") + treca + QStringLiteral("</tr>"));
    };
    red("Ukupni prihodi:", prihodi, QStringLiteral("<td></td>"));
    red("Ukupni rashodi:", rashodi, QStringLiteral("<td></td>"));
    // Only a difference below zero is a loss, so exactly 0 reads "dobitak".
    red("Razlika prihoda i rashoda:", razlika,
        QStringLiteral("<td style=\"") + stil + QStringLiteral("; text-align: center\">") +
            (razlika < rtl::Currency() ? QStringLiteral("gubitak") : QStringLiteral("dobitak")) +
            QStringLiteral("</td>"));
}

} // namespace ledger::izvjestaji
