/*
 * Writes the cost centre card as HTML rows in one pass over a result sorted by cost centre and
 * account. Redak opens a section when either text changes and adds each item to one pair of
 * running sums; Medjuzbroj writes that pair and clears it for the next section. Pocetak has to run
 * before the first row, and Kraj closes the section that is still open.
 */
#include "ledger/izvjestaji/KarticaMjestaTroska.h"

#include "ledger/izvjestaji/StanjePoMjestuTroska.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

// The inner join to MjestaTroska leaves out items without a cost centre. No opening balance is
// selected, so the card's totals cover the period alone.
Upit KarticaMjestaTroska::Sastavi(const Filteri& f) const {
    Upit u;
    // The non-profit ledger's card cuts the account's whole text (number, blank, name) to 20
    // letters.
    const QString konto =
        BezOznake(f)
            ? QStringLiteral("left(") + Konto(f) + QStringLiteral(" || ' ' || COALESCE(k.Naziv, ''), 20)")
            : QStringLiteral("left(") + Konto(f) + QStringLiteral(", 20) || ' ' || COALESCE(k.Naziv, '')");
    // In ORDER BY a bare name means the output column first, so Konto sorts by the text built
    // above and not by the table's own column. Redak compares the same text, so equal texts stand
    // together. Cut as a whole, account 1200 named \"Potraživanja od kupaca\" becomes \"1200
    // Potraživanja od\"; in the other form the cut touches the number and the name stays whole.
    u.sql = QStringLiteral("SELECT m.Naziv AS MT, z.Datum, d.KratkiNaziv AS Dokument, z.Broj, ") + konto +
            QStringLiteral(
                " AS Konto, s.Opis, s.Dugovni, s.Potrazni FROM "
                "FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID "
                "JOIN FinancijskoStavke "
                "s ON s.ZaglavljeID = z.ID JOIN KontniPlan k ON k.ID = s.KontoID JOIN MjestaTroska m ON m.ID "
                "= s.MjestoTroskaID WHERE true") +
            UvjetRadneOrganizacije(u, f) + UvjetMjestaTroska(u, f) + UvjetKonta(u, f) +
            UvjetPerioda(u, f.Od, f.Do) +
            QStringLiteral(" ORDER BY m.Naziv, Konto, z.Datum, z.Broj, s.RedniBroj");
    return u;
}

void KarticaMjestaTroska::Parametri(const Filteri& f) const {
    if (!f.MjestoTroskaID.isEmpty())
        Parametar(QStringLiteral("Profitni centar / mjesto troška"), Html(f.MjestoTroskaNaziv));
}

void KarticaMjestaTroska::Pocetak(const Filteri&) {
    mjesto_.clear();
    konto_.clear();
    imaMjesto_ = imaKonto_ = false;
    d_ = p_ = rtl::Currency();
}

// The sums stand under the item's amounts, and the cells span 4 + 1 + 1 + 2 + 1 = 9 columns like
// the heading. Clearing the pair here makes the next account or cost centre start from zero.
void KarticaMjestaTroska::Medjuzbroj() {
    Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"4\">&nbsp;</td><td class=\"sum\">") + Iznos(d_) +
        QStringLiteral("</td><td class=\"sum\">") + Iznos(p_) +
        QStringLiteral(
            "</td><td class=\"sum\" colspan=\"2\">&nbsp;</td><td class=\"sum\" style=\"text-align: "
            "right\">") +
        Iznos(d_ - p_) + QStringLiteral("</td></tr>"));
    d_ = p_ = rtl::Currency();
}

void KarticaMjestaTroska::Redak(const ado::TDataSet& r, const Filteri& f) {
    const QString mjesto = r.FieldByName(QStringLiteral("MT")).AsString();
    const QString konto = r.FieldByName(QStringLiteral("Konto")).AsString();
    // Accounts get sections of their own unless a range of several is chosen; then the running
    // totals go on through all accounts of the cost centre.
    const bool poKontima = !f.RasponKonta || f.JedanKonto();
    if (!imaMjesto_ || mjesto != mjesto_) {
        if (imaMjesto_)
            Medjuzbroj();
        imaMjesto_ = true;
        // The new cost centre may begin with the account the last one ended with. Forgetting the
        // account makes its caption appear again, and keeps the account test below from writing a
        // second subtotal right after this one.
        imaKonto_ = false;
        mjesto_ = mjesto;
        if (f.MjestoTroskaID.isEmpty())
            Red(QStringLiteral(
                    "<tr><td colspan=\"6\" style=\"padding-top: 10mm\"><b>Profitni centar / mjesto "
                    "troška:</b> ") +
                Html(mjesto) + QStringLiteral("</td></tr>"));
        // Ends inside the style attribute: each use adds the alignment, the closing quote and the
        // rest of the tag.
        const QString c =
            QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; border-right: 1px "
                           "solid gray; text-align: ");
        Red(QStringLiteral("<tr>") + c + QStringLiteral("center\" rowspan=\"2\">Datum</th>") + c +
            QStringLiteral("center\" rowspan=\"2\">Dokument</th>") + c +
            QStringLiteral("center\" rowspan=\"2\">Broj</th>") + c +
            QStringLiteral("center\" rowspan=\"2\">Opis</th>") + c +
            QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
            QStringLiteral("right\" rowspan=\"2\">Potražni</th>") + c +
            QStringLiteral("center\" colspan=\"2\">Ukupno</th>") + c +
            QStringLiteral("right\" rowspan=\"2\">Saldo</th></tr>"));
        Red(QStringLiteral("<tr>") + c + QStringLiteral("right\">Dugovni</th>") + c +
            QStringLiteral("right\">Potražni</th></tr>"));
        d_ = p_ = rtl::Currency();
    }
    if (poKontima && (!imaKonto_ || konto != konto_)) {
        if (imaKonto_)
            Medjuzbroj();
        imaKonto_ = true;
        konto_ = konto;
        Red(QStringLiteral("<tr><td class=\"cell\" colspan=\"4\">Konto: ") + Html(konto) +
            QStringLiteral("</td></tr>"));
    }
    // Added after the section tests, so that a row which opens a section does not count in the
    // subtotal of the one before. Items of 100 debit and 30 credit show totals of 100 and 0, then
    // 100 and 30 with a balance of 70.
    const rtl::Currency d = Novac(r, QStringLiteral("Dugovni")), p = Novac(r, QStringLiteral("Potrazni"));
    d_ += d;
    p_ += p;
    const QString iznos =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    const QString opis = r.FieldByName(QStringLiteral("Opis")).AsString();
    Red(QStringLiteral("<tr><td class=\"cell\" style=\"text-align: right\">") +
        DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
        QStringLiteral("</td><td class=\"cell\">") +
        Html(r.FieldByName(QStringLiteral("Dokument")).AsString()) +
        QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") +
        Html(r.FieldByName(QStringLiteral("Broj")).AsString()) + QStringLiteral("</td><td class=\"cell\">") +
        (opis.isEmpty() ? QStringLiteral("&nbsp;") : Html(opis)) + QStringLiteral("</td>") + iznos +
        Iznos(d) + QStringLiteral("</td>") + iznos + Iznos(p) + QStringLiteral("</td>") + iznos + Iznos(d_) +
        QStringLiteral("</td>") + iznos + Iznos(p_) + QStringLiteral("</td>") + iznos + Iznos(d_ - p_) +
        QStringLiteral("</td></tr>"));
}

// Closes the last section, which no later row would do. Without rows there is no subtotal, but the
// blank row is still written.
void KarticaMjestaTroska::Kraj(const Filteri&) {
    if (imaMjesto_)
        Medjuzbroj();
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
}

} // namespace ledger::izvjestaji
