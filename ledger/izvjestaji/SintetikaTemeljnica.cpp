/*
 * Writes the period's vouchers as an HTML table, one row per voucher with a subtotal row after
 * each document kind. Sastavi builds the query, Pocetak clears the running state and writes the
 * head, Redak turns one record into one row, and Kraj writes the last subtotal. The open group
 * lives in grupa_, prvi_ and zbroj_ between calls, so Pocetak has to come before the rows and Kraj
 * after them. A group ends when DokumentID changes from one row to the next, which relies on the
 * query's order.
 */
#include "ledger/izvjestaji/SintetikaTemeljnica.h"

#include "ledger/izvjestaji/StanjePoMjestuTroska.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {

// Each text is both a heading in Pocetak and the field name read in Redak, so it must match the
// column aliases in Sastavi. The order is also that of zbroj_.
const char* const kIznosiSintetike[] = {"Dugovni", "Potražni", "Otv. dug.", "Otv. pot."};

} // namespace

Upit SintetikaTemeljnica::Sastavi(const Filteri& f) const {
    Upit u;
    // The account and cost-centre filters apply here, to the items, before they are summed per
    // voucher. The LEFT JOIN keeps items that have no cost centre.
    const QString sume =
        QStringLiteral(
            "SELECT s.ZaglavljeID, SUM(s.Dugovni) AS Dugovni, SUM(s.Potrazni) AS Potrazni, "
            "SUM(s.DugovniOtvoren) AS DugovniOtvoren, SUM(s.PotrazniOtvoren) AS PotrazniOtvoren FROM "
            "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
            "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN KontniPlan k ON k.ID = "
            "s.KontoID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE true") +
        UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) + UvjetDokumenta(u, f) + UvjetKonta(u, f) +
        UvjetMjestaTroska(u, f) + QStringLiteral(" GROUP BY s.ZaglavljeID");
    // Joining the sums back drops a voucher with no passing item. Opis is the voucher's first
    // non-empty item description by RedniBroj, taken from its items whether or not they pass the
    // filters. The aliases z and d recur at both levels, so the same condition builders fit both.
    u.sql = QStringLiteral(
                "SELECT z.DokumentKnjizenjaID AS DokumentID, z.Datum, d.Naziv AS Dokument, z.Broj, "
                "(SELECT o.Opis FROM FinancijskoStavke o WHERE o.ZaglavljeID = z.ID AND COALESCE(o.Opis, "
                "'') <> '' ORDER BY o.RedniBroj LIMIT 1) AS Opis, t.Dugovni, t.Potrazni AS \"Potražni\", "
                "t.DugovniOtvoren AS "
                "\"Otv. dug.\", t.PotrazniOtvoren AS \"Otv. pot.\" FROM FinancijskoZaglavlja z JOIN "
                "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN (") +
            sume + QStringLiteral(") t ON t.ZaglavljeID = z.ID WHERE true") + UvjetRadneOrganizacije(u, f) +
            UvjetDokumenta(u, f) + UvjetPerioda(u, f.Od, f.Do) +
            // Two kinds of one name are two groups, each with its own subtotal.
            QStringLiteral(" ORDER BY d.Naziv, d.ID, z.Broj");
    return u;
}

void SintetikaTemeljnica::Parametri(const Filteri& f) const {
    if (!f.DokumentID.isEmpty())
        Parametar(QStringLiteral("Dokument"), Html(f.DokumentNaziv));
    ParametriMjestaTroska(f);
}

void SintetikaTemeljnica::Pocetak(const Filteri& f) {
    grupa_.clear();
    prvi_ = true;
    for (rtl::Currency& z : zbroj_)
        z = rtl::Currency();
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    Red(QStringLiteral("<tr>"));
    QStringList naslovi{QStringLiteral("Datum")};
    // With one kind chosen its name stands among the parameters instead, and the table has one
    // column less. Redak and Kraj test the same field to stay aligned with this head.
    if (f.DokumentID.isEmpty())
        naslovi << QStringLiteral("Dokument");
    naslovi << QStringLiteral("Broj") << QStringLiteral("Opis");
    for (const char* i : kIznosiSintetike)
        naslovi << QString::fromUtf8(i);
    for (const QString& n : naslovi) {
        const bool lijevo =
            n == QLatin1String("Datum") || n == QLatin1String("Dokument") || n == QLatin1String("Opis");
        Red(QStringLiteral("<th class=\"cell\" style=\"text-align: ") +
            (lijevo ? QStringLiteral("left") : QStringLiteral("right")) +
            QStringLiteral("; border-bottom: 1px solid gray; border-right: 1px solid gray\">") + n +
            QStringLiteral("</th>"));
    }
    // The untitled last column takes the asterisk from Redak.
    Red(QStringLiteral("<th style=\"border-bottom: 1px solid gray\">&nbsp;</th>"));
    Red(QStringLiteral("</tr>"));
    Red(QStringLiteral("</thead>"));
}

void SintetikaTemeljnica::Zbroj(int stupaca) {
    QString r = QStringLiteral("<tr><td class=\"sum\" colspan=\"") + QString::number(stupaca) +
                QStringLiteral("\">&nbsp;</td>");
    // Written and cleared in one pass, so the next group starts from zero.
    for (rtl::Currency& z : zbroj_) {
        r += QStringLiteral("<td class=\"sum\" style=\"text-align: right\">") + Iznos(z) +
             QStringLiteral("</td>");
        z = rtl::Currency();
    }
    Red(r + QStringLiteral("</tr>"));
}

void SintetikaTemeljnica::Redak(const ado::TDataSet& r, const Filteri& f) {
    const QString grupa = r.FieldByName(QStringLiteral("DokumentID")).AsString();
    // The subtotal belongs to the group just ended, so it is written before this row's amounts are
    // added. prvi_ keeps it from appearing above the first row.
    if (!prvi_ && grupa != grupa_)
        Zbroj(4);
    prvi_ = false;
    grupa_ = grupa;
    const QDateTime datum = r.FieldByName(QStringLiteral("Datum")).AsDateTime();
    // The time is shown only when it is not midnight.
    QString red =
        QStringLiteral("<tr><td class=\"cell\" style=\"text-align: right\">") + DatumTekst(datum.date()) +
        (datum.time() != QTime(0, 0) ? QStringLiteral(" ") + datum.time().toString(QStringLiteral("HH:mm:ss"))
                                     : QString()) +
        QStringLiteral("</td>");
    if (f.DokumentID.isEmpty())
        red += QStringLiteral("<td class=\"cell\">") +
               Html(r.FieldByName(QStringLiteral("Dokument")).AsString()) + QStringLiteral("</td>");
    red += QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") +
           r.FieldByName(QStringLiteral("Broj")).AsString() + QStringLiteral("</td>");
    const QString opis = r.FieldByName(QStringLiteral("Opis")).AsString();
    red += QStringLiteral("<td class=\"cell\">") + (opis.isEmpty() ? QStringLiteral("&nbsp;") : Html(opis)) +
           QStringLiteral("</td>");
    rtl::Currency iznosi[4];
    for (int i = 0; i < 4; ++i) {
        iznosi[i] = Novac(r, QString::fromUtf8(kIznosiSintetike[i]));
        zbroj_[i] += iznosi[i];
        red += QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">") +
               Iznos(iznosi[i]) + QStringLiteral("</td>");
    }
    // The asterisk marks a voucher whose debit and credit differ among the items that passed. A
    // voucher of 100 debit on one account and 100 credit on another, filtered to the first
    // account, shows 100 against 0 and gets the mark.
    red += QStringLiteral("<td>") + (iznosi[0] != iznosi[1] ? QStringLiteral("*") : QString()) +
           QStringLiteral("</td></tr>");
    Red(red);
}

// No later row closes the last group, so it is closed here. The span is four columns (date, kind,
// number, description) or three without the kind. A report with no rows still gets this line, with
// zero sums.
void SintetikaTemeljnica::Kraj(const Filteri& f) {
    Zbroj(f.DokumentID.isEmpty() ? 4 : 3);
}

} // namespace ledger::izvjestaji
