/*
 * Writes balances per cost centre and account as an HTML table, and provides the cost-centre
 * conditions and parameter lines as free functions. Sastavi sums and sorts the items; Pocetak
 * resets the state and writes the head; Redak adds a row and calls ZatvoriGrupu when the centre
 * changes; Kraj ends the last group and writes the totals. The group sums g_, the totals u_, the
 * row count and the colour flag pass between these calls, so the order matters. BezOznake switches
 * the layout for the non-profit ledger, and StupciOpisa keeps the spans in step with it.
 */
#include "ledger/izvjestaji/StanjePoMjestuTroska.h"

#include "framework/Upit.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {
// The query's amount columns in the order of the table, of g_ and of u_.
const char* const kIzMjesta[5] = {"Dugovni", "Potrazni", "SaldoDugovni", "SaldoPotrazni", "Saldo"};
}

// Begins with AND and uses the alias v, so it fits a query that already has a condition and joins
// VrsteKonta under that name.
QString UvjetKontaMjestaTroska() {
    return QStringLiteral(" AND v.Naziv IN ('Mjesto troška', 'Analitički s mjestom troška')");
}

// The non-profit ledger's balances and overview take the cost-centre accounts alone (its card
// every account).
QString UvjetKontaMjestaTroska(const Filteri& f) {
    return BezOznake(f) ? QStringLiteral(" AND v.Naziv = 'Mjesto troška'") : UvjetKontaMjestaTroska();
}

bool BezOznake(const Filteri& f) {
    // Tells the book by its address, not by its content.
    return f.Knjiga_ == &Neprofitno();
}

// The text columns before the amounts: the mark (not in the non-profit ledger), the centre, the
// account (not for one single account).
int StupciOpisa(const Filteri& f) {
    // This gives 1 for the non-profit ledger with a single account and 3 for another book with
    // several. The subtotal and total rows span this many columns, so it must follow the head in
    // Pocetak and the cells in Redak.
    return (BezOznake(f) ? 1 : 2) + (f.JedanKonto() ? 0 : 1);
}

void ParametriMjestaTroska(const Filteri& f) {
    if (!f.RasponMjestaTroska)
        return;
    // A range with equal ends is one centre and gets one line instead of two.
    if (f.OdMjestaTroska == f.DoMjestaTroska)
        Parametar(QStringLiteral("Mjesto troška"),
                  Html(f.OdMjestaTroska + QStringLiteral(" ") + f.OdMjestaTroskaNaziv));
    else {
        Parametar(QStringLiteral("Od mjesta troška"),
                  Html(f.OdMjestaTroska + QStringLiteral(" ") + f.OdMjestaTroskaNaziv));
        Parametar(QStringLiteral("Do mjesta troška"),
                  Html(f.DoMjestaTroska + QStringLiteral(" ") + f.DoMjestaTroskaNaziv));
    }
}

Upit StanjePoMjestuTroska::Sastavi(const Filteri& f) const {
    Upit u;
    const QString konto = Konto(f);
    QString raspon;
    // The range goes into the join's ON clause further down, where the leading AND continues the
    // condition; in an inner join this filters like a WHERE. COALESCE gives a null mark a
    // comparable value.
    if (f.RasponMjestaTroska)
        raspon = QStringLiteral(" AND COALESCE(m.Oznaka, '') >= ") + u.tekst(f.OdMjestaTroska) +
                 QStringLiteral(" AND COALESCE(m.Oznaka, '') <= ") + u.tekst(f.DoMjestaTroska);
    // The items are summed per centre and account before the names are joined. The inner join to
    // MjestaTroska drops items without a centre. A debit of 100 and a credit of 250 give the
    // balances 0 and 150 and the signed -150. A centre's rows must come out together, as Redak
    // starts a group whenever the name differs from the previous row's.
    u.sql =
        QStringLiteral("SELECT COALESCE(m.Oznaka, '') AS Oznaka, m.Naziv AS MjestoTroska, ") + konto +
        QStringLiteral(
            " AS Konto, b.Dugovni, b.Potrazni, GREATEST(b.Dugovni - b.Potrazni, 0) AS SaldoDugovni, "
            "GREATEST(b.Potrazni - b.Dugovni, 0) AS SaldoPotrazni, b.Dugovni - b.Potrazni AS Saldo "
            "FROM (SELECT s.MjestoTroskaID, s.KontoID, COALESCE(SUM(s.Dugovni), 0) AS Dugovni, "
            "COALESCE(SUM(s.Potrazni), 0) AS Potrazni FROM FinancijskoStavke s JOIN "
            "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID JOIN "
            "VrsteKonta v ON v.ID = k.VrstaKontaID WHERE true") +
        UvjetRadneOrganizacije(u, f) + UvjetKontaMjestaTroska(f) + UvjetPerioda(u, f.Od, f.Do) +
        UvjetKonta(u, f) +
        QStringLiteral(" GROUP BY s.MjestoTroskaID, s.KontoID) b JOIN KontniPlan k ON k.ID = b.KontoID JOIN "
                       "MjestaTroska m ON m.ID = b.MjestoTroskaID") +
        raspon +
        // The non-profit ledger's centres go by name (they print no mark).
        (BezOznake(f) ? QStringLiteral(" ORDER BY m.Naziv, ")
                      : QStringLiteral(" ORDER BY m.Oznaka NULLS FIRST, ")) +
        konto;
    return u;
}

void StanjePoMjestuTroska::ParametriPrije(ado::TADOConnection& conn, const Filteri& f) const {
    if (!BezOznake(f))
        return;
    // The entity's name is fetched by a separate query on the given connection. The cast requires
    // RadnaOrganizacijaID to be the text of a valid uuid.
    Parametar(
        QStringLiteral("Poslovni subjekt"),
        Html(framework::Skalar(
                 conn, QStringLiteral("SELECT Naziv FROM RadneOrganizacije WHERE ID = CAST(:RO AS uuid)"),
                 {{"RO", f.RadnaOrganizacijaID}})
                 .toString()));
}

void StanjePoMjestuTroska::Pocetak(const Filteri& f) {
    // Clears what an earlier run may have left, so the first centre starts white and the sums at
    // zero.
    mjesto_.clear();
    imaGrupu_ = false;
    bijela_ = true;
    redova_ = 0;
    for (int i = 0; i < 5; ++i)
        g_[i] = u_[i] = rtl::Currency();
    const QString c =
        QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; border-right: 1px "
                       "solid gray; text-align: ");
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    // The mark and account columns come and go under the same tests as in Redak. The two-column
    // "Saldo" is split by the second head row, while the last "Saldo" is the signed one.
    Red(QStringLiteral("<tr>") +
        (BezOznake(f) ? QString() : c + QStringLiteral("left\" rowspan=\"2\">Oznaka</th>")) + c +
        QStringLiteral("center\" rowspan=\"2\">Profitni centar / mjesto troška</th>") +
        (f.JedanKonto() ? QString() : c + QStringLiteral("center\" rowspan=\"2\">Konto</th>")) + c +
        QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
        QStringLiteral("right\" rowspan=\"2\">Potražni</th>") + c +
        QStringLiteral("center\" colspan=\"2\">Saldo</th><th class=\"cell\" style=\"border-bottom: 1px solid "
                       "gray; text-align: right\" rowspan=\"2\">Saldo</th></tr>"));
    Red(QStringLiteral("<tr>") + c + QStringLiteral("right\">Dugovni</th>") + c +
        QStringLiteral("right\">Potražni</th></tr>"));
    Red(QStringLiteral("</thead>"));
}

void StanjePoMjestuTroska::ZatvoriGrupu(const Filteri& f) {
    // Before the first row no group is open, and the colour must not flip yet.
    if (!imaGrupu_)
        return;
    const QString boja = bijela_ ? QStringLiteral("#FFFFFF") : QStringLiteral("#E0E0E0");
    // One row is its own sum, so a subtotal appears from two rows on.
    if (redova_ >= 2) {
        QString red = QStringLiteral("<tr><td class=\"cell\" style=\"background: ") + boja +
                      QStringLiteral(";\" colspan=\"") + QString::number(StupciOpisa(f)) +
                      QStringLiteral("\">&nbsp;</td>");
        for (const rtl::Currency& x : g_)
            red += QStringLiteral("<td class=\"sum\" style=\"background: ") + boja + QStringLiteral(";\">") +
                   Iznos(x) + QStringLiteral("</td>");
        Red(red + QStringLiteral("</tr>"));
    }
    // Runs with or without a subtotal row, so that a one-row centre's amounts do not carry over
    // into the next group.
    for (rtl::Currency& x : g_)
        x = rtl::Currency();
    redova_ = 0;
    bijela_ = !bijela_;
}

void StanjePoMjestuTroska::Redak(const ado::TDataSet& r, const Filteri& f) {
    const QString mjesto = r.FieldByName(QStringLiteral("MjestoTroska")).AsString();
    // Taken before mjesto_ changes, because the cells below still need to know whether this row
    // continues the group.
    const bool dalje = imaGrupu_ && mjesto == mjesto_;
    if (!dalje) {
        // Closing comes first: it prints the old centre's sums in the old colour, then clears them
        // and flips the colour that this row is about to use.
        ZatvoriGrupu(f);
        imaGrupu_ = true;
        mjesto_ = mjesto;
    }
    ++redova_;
    const QString boja = bijela_ ? QStringLiteral("#FFFFFF") : QStringLiteral("#E0E0E0");
    auto tekst = [&](const QString& t) {
        return QStringLiteral("<td class=\"cell\" style=\"background: ") + boja + QStringLiteral(";\">") +
               (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) + QStringLiteral("</td>");
    };
    // The non-profit ledger names a centre on its first row only, the others by its mark there.
    QString red =
        QStringLiteral("<tr>") +
        (BezOznake(f)
             ? tekst(dalje ? QString() : mjesto)
             : tekst(dalje ? QString() : r.FieldByName(QStringLiteral("Oznaka")).AsString()) + tekst(mjesto));
    if (!f.JedanKonto())
        red += tekst(r.FieldByName(QStringLiteral("Konto")).AsString());
    for (int i = 0; i < 5; ++i) {
        // Each amount goes into both the group and the total. Balances are summed per account, so
        // a centre with 100 on the debit side of one account and 40 on the credit side of another
        // shows 100, 40 and a signed 60.
        const rtl::Currency x = Novac(r, QString::fromLatin1(kIzMjesta[i]));
        g_[i] += x;
        u_[i] += x;
        red += QStringLiteral("<td class=\"cell\" style=\"background: ") + boja +
               QStringLiteral("; text-align: right; white-space: nowrap\">") + Iznos(x) +
               QStringLiteral("</td>");
    }
    Red(red + QStringLiteral("</tr>"));
}

void StanjePoMjestuTroska::Kraj(const Filteri& f) {
    // The last centre is closed here, as no further row does it; its subtotal must stand above the
    // totals.
    ZatvoriGrupu(f);
    const QString rub = QStringLiteral("<td class=\"sum\" style=\"border-top: 3px solid black\"");
    QString red = QStringLiteral("<tr>") + rub + QStringLiteral(" colspan=\"") +
                  QString::number(StupciOpisa(f)) + QStringLiteral("\">&nbsp;</td>");
    // These sums were kept apart from g_, which has just been cleared. A report without rows still
    // ends with this line, showing zeros.
    for (const rtl::Currency& x : u_)
        red += rub + QStringLiteral(">") + Iznos(x) + QStringLiteral("</td>");
    Red(red + QStringLiteral("</tr>"));
}

} // namespace ledger::izvjestaji
