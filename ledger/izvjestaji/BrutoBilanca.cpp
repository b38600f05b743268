/*
 * Builds the trial balance statement and turns its rows, sorted by account, into HTML table rows
 * with subtotals. Pocetak must clear the sums before the first Redak, and Kraj closes what the
 * last row left open. Redak adds amounts only to the three-digit group; Zbroj writes a level's
 * sum, hands it to the next level and empties it, so the grand total is filled only through the
 * chain of group, two digits and class. The breaks are found by comparing with the previous
 * account, which relies on the statement's order.
 */
#include "ledger/izvjestaji/BrutoBilanca.h"

#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {

// The order is that of the slots in Iznosi and of the heading cells in Redak, debit in the even
// slots and credit in the odd ones; the names are the aliases the statement gives its columns.
const char* const kStupciBilance[] = {"PocetnoDugovni", "PocetnoPotrazni", "PrometDugovni", "PrometPotrazni",
                                      "UkupnoDugovni",  "UkupnoPotrazni",  "SaldoDugovni",  "SaldoPotrazni"};

// An amount's cell: right-aligned on one line, kept apart from its left neighbour so that the
// widest totals do not run into each other in the PDF.
QString celijaIznosa(rtl::Currency x, const QString& stil = {}) {
    // stil is joined on inside the style attribute, straight after the last property, so a text
    // that is not empty has to begin with a semicolon.
    return QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap; "
                          "padding-left: 0.8em") +
           stil + QStringLiteral("\">") + Iznos(x) + QStringLiteral("</td>");
}

} // namespace

Upit BrutoBilanca::Sastavi(const Filteri& f) const {
    return SastaviZaKnjigu(f, Neprofitno());
}

// Items of a document described 'PST' are opening, all others turnover. IS DISTINCT FROM also
// counts items whose document has no description as turnover; a plain <> would drop them from
// both. Opening debit 100, turnover debit 50 and turnover credit 30 give totals of 150 and 30, a
// debit balance of GREATEST(120, 0) = 120 and a credit balance of GREATEST(-120, 0) = 0.
Upit BrutoBilanca::SastaviZaKnjigu(const Filteri& f, const Knjiga& knjiga) {
    Upit u;
    // Compares addresses, not contents: a copy of the non-profit ledger's Knjiga would lose the
    // fund condition and the option.
    const bool neprofitno = &knjiga == &Neprofitno();
    const bool profitni = neprofitno && f.Opcija(QStringLiteral("cbPrikazProfitnogKonta"));
    const QString konto = profitni ? QStringLiteral("kp.Konto") : QStringLiteral("k.Konto");
    // The period's items summed by account once, opening and turnover side by side.
    QString sql =
        QStringLiteral("SELECT ") +
        (profitni ? QStringLiteral("kp.Konto || ' (' || k.Konto || ')' AS Konto, kp.Naziv AS NazivKonta")
                  : QStringLiteral("k.Konto AS Konto, k.Naziv AS NazivKonta")) +
        QStringLiteral(
            ", b.PD AS PocetnoDugovni, b.PP AS PocetnoPotrazni, b.TD AS PrometDugovni, b.TP AS "
            "PrometPotrazni, "
            "b.PD + b.TD AS UkupnoDugovni, b.PP + b.TP AS UkupnoPotrazni, GREATEST(b.PD + b.TD - b.PP - "
            "b.TP, 0) "
            "AS SaldoDugovni, GREATEST(b.PP + b.TP - b.PD - b.TD, 0) AS SaldoPotrazni, k.Konto AS "
            "NeprofitniKonto "
            "FROM (SELECT s.KontoID, COALESCE(SUM(s.Dugovni) FILTER (WHERE o.Naziv = 'PST'), 0) AS PD, "
            "COALESCE(SUM(s.Potrazni) FILTER (WHERE o.Naziv = 'PST'), 0) AS PP, COALESCE(SUM(s.Dugovni) "
            "FILTER "
            "(WHERE o.Naziv IS DISTINCT FROM 'PST'), 0) AS TD, COALESCE(SUM(s.Potrazni) FILTER (WHERE "
            "o.Naziv "
            "IS DISTINCT FROM 'PST'), 0) AS TP FROM ") +
        knjiga.Tablica("Zaglavlja") + QStringLiteral(" z JOIN ") + knjiga.Tablica("Stavke") +
        QStringLiteral(" s ON s.ZaglavljeID = z.ID JOIN ") + knjiga.Tablica("DokumentiKnjizenja") +
        QStringLiteral(" d ON d.ID = z.DokumentKnjizenjaID LEFT JOIN OpisiDokumenataKnjizenja o ON o.ID = "
                       "d.OpisDokumentaKnjizenjaID WHERE true") +
        UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) +
        (neprofitno ? UvjetFonda(u, f) : QString()) + QStringLiteral(" GROUP BY s.KontoID) b JOIN ") +
        QString::fromLatin1(knjiga.kontniPlan) + QStringLiteral(" k ON k.ID = b.KontoID") +
        (profitni ? QStringLiteral(" JOIN KontniPlan kp ON kp.ID = k.FinancijskoKontoID") : QString()) +
        QStringLiteral(" WHERE true");
    if (f.RasponKonta)
        sql += QStringLiteral(" AND ") + konto + QStringLiteral(" >= ") + u.tekst(f.OdKonta) +
               QStringLiteral(" AND ") + konto + QStringLiteral(" <= ") + u.tekst(f.DoKonta);
    u.sql = sql + QStringLiteral(" ORDER BY ") + konto + QStringLiteral(", k.Konto");
    return u;
}

void BrutoBilanca::Pocetak(const Filteri&) {
    prethodni_ = QStringLiteral("*");
    prvi_ = true;
    grupa_ = dvije_ = klasa_ = ukupno_ = Iznosi{};
}

// The sum is added to dalje before it is emptied, so the caller must close the lower level first.
// With a null dalje it is written and emptied without being passed on.
void BrutoBilanca::Zbroj(const QString& oznaka, Iznosi& zbroj, Iznosi* dalje, const QString& rub) {
    QString red = QStringLiteral("<tr><td colspan=\"2\" style=\"border-top: ") + rub +
                  QStringLiteral("\"><b>") + oznaka + QStringLiteral("</b></td>");
    for (size_t i = 0; i < zbroj.size(); ++i) {
        red += QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap; "
                              "padding-left: 0.8em; border-top: ") +
               rub + QStringLiteral("\"><b>") + Iznos(zbroj[i]) + QStringLiteral("</b></td>");
        if (dalje)
            (*dalje)[i] += zbroj[i];
    }
    Red(red + QStringLiteral("</tr>"));
    zbroj = Iznosi{};
}

void BrutoBilanca::Redak(const ado::TDataSet& r, const Filteri&) {
    const QString konto = r.FieldByName(QStringLiteral("Konto")).AsString();
    // The levels the previous account closes before this one: its group, two digits, class.
    if (!prvi_ && !prethodni_.isEmpty()) {
        // After 4244, account 4311 closes 424 and 42 but leaves class 4 open; account 5111 closes
        // 424, 42 and class 4, in that order, since each feeds the next.
        const bool klasa = konto.left(1) != prethodni_.left(1);
        const bool dvije = klasa || konto.left(2) != prethodni_.left(2);
        if (dvije || konto.left(3) != prethodni_.left(3))
            Zbroj(Html(prethodni_.left(3)), grupa_, &dvije_, QStringLiteral("1px solid black"));
        if (dvije)
            Zbroj(Html(prethodni_.left(2)), dvije_, &klasa_, QStringLiteral("1px solid black"));
        if (klasa)
            Zbroj(QStringLiteral("Ukupno Klasa: ") + Html(prethodni_.left(1)), klasa_, &ukupno_,
                  QStringLiteral("3px double black"));
    }
    if (prvi_ || konto.left(3) != prethodni_.left(3)) {
        const QString th = QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid black; "
                                          "border-right: 1px solid black; text-align: ");
        Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
        Red(QStringLiteral("<tr><td colspan=\"10\" style=\"border-bottom: 1px solid black\">Grupa: <b>") +
            Html(konto.left(3)) + QStringLiteral("</b>&nbsp;&nbsp;Klasa: <b>") + Html(konto.left(1)) +
            QStringLiteral("</b></td></tr>"));
        Red(QStringLiteral("<tr>") + th + QStringLiteral("center\" rowspan=\"2\">Konto</th>") + th +
            QStringLiteral("left\" rowspan=\"2\">Naziv konta</th>") + th +
            QStringLiteral("center\" colspan=\"2\">Početno</th>") + th +
            QStringLiteral("center\" colspan=\"2\">Promet</th>") + th +
            QStringLiteral("center\" colspan=\"2\">Ukupno</th><th class=\"cell\" style=\"border-bottom: 1px "
                           "solid black; text-align: center\" colspan=\"2\">Saldo</th></tr>"));
        QString strane = QStringLiteral("<tr>");
        for (int i = 0; i < 8; ++i)
            strane += (i < 7 ? th
                             : QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid black; "
                                              "text-align: ")) +
                      QStringLiteral("right\">") +
                      (i % 2 == 0 ? QStringLiteral("Duguje") : QStringLiteral("Potražuje")) +
                      QStringLiteral("</th>");
        Red(strane + QStringLiteral("</tr>"));
    }
    // The cut to 20 characters comes before Html, so it counts the characters of the text, not of
    // its markup.
    auto tekst = [](const QString& t) {
        return QStringLiteral("<td class=\"cell\">") +
               (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t.left(20))) + QStringLiteral("</td>");
    };
    QString red =
        QStringLiteral("<tr>") + tekst(konto) + tekst(r.FieldByName(QStringLiteral("NazivKonta")).AsString());
    for (size_t i = 0; i < grupa_.size(); ++i) {
        // Balances are netted per account and then summed by side: accounts with a debit balance
        // of 120 and a credit balance of 50 give their group 120 and 50, not 70 and 0.
        const rtl::Currency x = Novac(r, QString::fromLatin1(kStupciBilance[i]));
        grupa_[i] += x;
        red += celijaIznosa(x);
    }
    Red(red + QStringLiteral("</tr>"));
    // Set last, since the tests for closing levels and for a new heading both need the account of
    // the row before.
    prethodni_ = konto;
    prvi_ = false;
}

void BrutoBilanca::Kraj(const Filteri&) {
    // No later row closes the last account's levels, so all three are closed here, which also
    // brings ukupno_ up to date. Without rows there are no subtotals and the grand total is zero.
    if (!prvi_) {
        Zbroj(Html(prethodni_.left(3)), grupa_, &dvije_, QStringLiteral("1px solid black"));
        Zbroj(Html(prethodni_.left(2)), dvije_, &klasa_, QStringLiteral("1px solid black"));
        Zbroj(QStringLiteral("Ukupno Klasa: ") + Html(prethodni_.left(1)), klasa_, &ukupno_,
              QStringLiteral("3px double black"));
    }
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
    QString red =
        QStringLiteral("<tr><td colspan=\"2\" style=\"border-top: 1px solid black; border-bottom: 3px "
                       "double black\"><b>Sveukupno:</b></td>");
    for (const rtl::Currency& x : ukupno_)
        red +=
            QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap; padding-left: "
                           "0.8em; border-top: 1px solid black; border-bottom: 3px double black\"><b>") +
            Iznos(x) + QStringLiteral("</b></td>");
    Red(red + QStringLiteral("</tr>"));
}

} // namespace ledger::izvjestaji
