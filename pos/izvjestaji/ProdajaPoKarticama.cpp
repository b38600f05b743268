/*
 * One query returns a row per receipt, already sorted by card, and the page is written in a single
 * pass over it. The rounding of the commission and the net amount are done in SQL, so the code
 * here only adds and prints. A change of card name between neighbouring rows closes one group and
 * opens the next, which makes the query's sort order a condition for correct totals. Two sets of
 * sums run side by side, one per card and one for the whole report.
 */
#include "pos/izvjestaji/ProdajaPoKarticama.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// The joins are inner, so a receipt without a card is left out, while one with a card but no card
// amount is listed with zeros. The class of documents is matched by its name, which must equal the
// text in the table.
QString UpitProdajePoKarticama(const ParametriPOS& p) {
    QString w = QStringLiteral(" WHERE z.RadnaOrganizacijaID = ") + KljucSql(p.radnaOrganizacijaID) +
                QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(p.od) + QStringLiteral(" AND z.Datum <= ") +
                DatumSqlPOS(p.do_) + QStringLiteral(" AND kl.Naziv = 'Gotovinski računi'");
    // Each choice narrows the receipts independently, and one left empty adds no condition.
    if (p.jedinica.jedan())
        w += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(p.jedinica.id);
    if (p.blagajna.jedan())
        w += QStringLiteral(" AND z.POSBlagajnaBlagajnaID = ") + KljucSql(p.blagajna.id);
    if (p.kartica.jedan())
        w += QStringLiteral(" AND z.KarticaID = ") + KljucSql(p.kartica.id);
    // The commission is rounded per receipt, as the card house charges it.
    return QStringLiteral(
               "SELECT isnull(k.Naziv, '') AS NazivKartice, pj.Naziv AS PoslovnaJedinica, b.Oznaka AS "
               "Blagajna, "
               "z.Datum, z.Broj, isnull(z.Kartice, 0) AS KarticaIznos, isnull(k.Provizija, 0) AS "
               "ProvizijaPosto, "
               "round(isnull(z.Kartice, 0) / 100 * isnull(k.Provizija, 0), 2) AS ProvizijaIznos, "
               "isnull(z.Kartice, 0) - round(isnull(z.Kartice, 0) / 100 * isnull(k.Provizija, 0), 2) AS "
               "KarticaNeto "
               "FROM POSBlagajnaZaglavlja z JOIN POSBlagajnaBlagajne b ON b.ID = z.POSBlagajnaBlagajnaID "
               "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID JOIN "
               "FakturiranjeKartice k ON "
               "k.ID = z.KarticaID JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN "
               "FakturiranjeKlaseDokumenata kl ON kl.ID = d.KlasaID"
               // The names are sorted once per card kind, unit and till (case-insensitive texts
               // compare slowly), every receipt by its ranks.
               " JOIN (SELECT ID, dense_rank() OVER (ORDER BY isnull(Naziv, '')) AS rb FROM "
               "FakturiranjeKartice) kr ON kr.ID = k.ID JOIN (SELECT ID, dense_rank() OVER (ORDER BY "
               "Naziv) AS rb FROM FakturiranjePoslovneJedinice) pr ON pr.ID = pj.ID JOIN (SELECT ID, "
               "dense_rank() OVER (ORDER BY Oznaka) AS rb FROM POSBlagajnaBlagajne) br ON br.ID = b.ID") +
           w + QStringLiteral(" ORDER BY kr.rb, pr.rb, br.rb, z.Datum, z.Broj");
}

namespace {

// Writes one total row of eight columns: the label spans unit, till, date and number, then come
// the amount, a blank under the percentage, the commission and the net. The label goes in as html,
// so callers escape the card name themselves.
void zbrojKarticePOS(const QString& klasa, const QString& natpis, rtl::Currency iznos,
                     rtl::Currency provizija, rtl::Currency neto) {
    const auto b = [](const QString& t) { return QStringLiteral("<b>") + t + QStringLiteral("</b>"); };
    RepWrite(QStringLiteral("<tr>") + CelijaPOS(klasa, "right", b(natpis), QStringLiteral("colspan=\"4\"")) +
             CelijaPOS(klasa, "right", b(IznosPOS(iznos))) +
             CelijaPOS(klasa, "right", QStringLiteral("&nbsp;")) +
             CelijaPOS(klasa, "right", b(IznosPOS(provizija))) +
             CelijaPOS(klasa, "right", b(IznosPOS(neto))) + QStringLiteral("</tr>"));
}

} // namespace

// The query is opened before the page head, so a failed read aborts with nothing of the report
// written.
void IspisiProdajuPoKarticama(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta) {
    auto q = OtvoriPOSUpit(conn, UpitProdajePoKarticama(p));
    GlavaPOSStranice(QStringLiteral("POS blagajna - Analiza prodaje preko kartica"));
    // Unit, till and card are stated even when nothing was chosen, with a text saying that all are
    // included.
    ParametarPOS(QStringLiteral("Poslovna jedinica:"),
                 p.jedinica.jedan() ? p.jedinica.naziv : QStringLiteral("Sve poslovne jedinice"));
    ParametarPOS(QStringLiteral("POS blagajna:"),
                 p.blagajna.jedan() ? p.blagajna.naziv : QStringLiteral("Sve POS blagajne"));
    ParametarPOS(QStringLiteral("Kartica:"),
                 p.kartica.jedan() ? p.kartica.naziv : QStringLiteral("Sve kartice"));
    ParametarPOS(QStringLiteral("Od datuma:"), DatumPOS(p.od));
    ParametarPOS(QStringLiteral("Do datuma:"), DatumPOS(p.do_));
    ParametarPOS(QStringLiteral("Valuta:"), valuta);
    ZaglavljePOS(QStringLiteral("POS blagajna"),
                 QStringLiteral("Analiza prodaje preko kartica (po datumu knjiženja)"));
    const QString tb = QStringLiteral("okvirTB");
    // Eight columns. The card heading spans all of them and the total label the first four, so a
    // column added here means changing both spans and the cells of the total row.
    GlavaTablicePOS(QStringLiteral("<tr>") +
                    CelijaPOS(tb, "left", QStringLiteral("<b>Poslovna jedinica</b>")) +
                    CelijaPOS(tb, "left", QStringLiteral("<b>Blagajna</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Datum</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Broj</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Iznos</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Provizija<br>posto</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Provizija<br>iznos</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Neto iznos</b>")) + QStringLiteral("</tr>"));
    // The first three sums restart with every card, the other three run through to the end.
    rtl::Currency iznos, provizija, neto, sveIznos, sveProvizija, sveNeto;
    QString kartica;
    // Tells "no row read yet" apart from a card whose name equals the initial value of kartica.
    // Comparing names alone would give such a first card no heading.
    bool prvi = true;
    const QString c = QStringLiteral("cell");
    // The fields looked up once for the rows of the period.
    const ado::TField& fBlagajna = q->FieldByName(QStringLiteral("Blagajna"));
    const ado::TField& fBroj = q->FieldByName(QStringLiteral("Broj"));
    const ado::TField& fDatum = q->FieldByName(QStringLiteral("Datum"));
    const ado::TField& fKarticaIznos = q->FieldByName(QStringLiteral("KarticaIznos"));
    const ado::TField& fKarticaNeto = q->FieldByName(QStringLiteral("KarticaNeto"));
    const ado::TField& fNazivKartice = q->FieldByName(QStringLiteral("NazivKartice"));
    const ado::TField& fPoslovnaJedinica = q->FieldByName(QStringLiteral("PoslovnaJedinica"));
    const ado::TField& fProvizijaIznos = q->FieldByName(QStringLiteral("ProvizijaIznos"));
    const ado::TField& fProvizijaPosto = q->FieldByName(QStringLiteral("ProvizijaPosto"));
    for (q->First(); !q->Eof(); q->Next()) {
        const QString naziv = fNazivKartice.AsString();
        // Cards with equal names get the same rank in the query, so their receipts come together
        // and form one group here.
        if (prvi || naziv != kartica) {
            // The finished group is closed while kartica and the sums still belong to it, so this
            // has to run before they are replaced below. For the first card there is nothing to
            // close.
            if (!prvi)
                zbrojKarticePOS(QStringLiteral("okvirT"),
                                QStringLiteral("UKUPNO ZA ") + HtmlTekst(kartica) + QStringLiteral(":"),
                                iznos, provizija, neto);
            prvi = false;
            kartica = naziv;
            // Without this reset the next card's total would include the amounts of the card
            // before it.
            iznos = provizija = neto = {};
            framework::izvjestaj::RepStep();
            RepWrite(QStringLiteral("<tr>") +
                     CelijaPOS(QStringLiteral("okvirB"), "left",
                               QStringLiteral("<b>") + HtmlTekst(naziv) + QStringLiteral("</b>"),
                               QStringLiteral("colspan=\"8\"")) +
                     QStringLiteral("</tr>"));
        }
        const rtl::Currency i = fKarticaIznos.AsCurrency();
        // Already rounded to two decimals by the query: 123.45 at 2.5 percent is 3.08625, so 3.09
        // is charged and 120.36 is left. Adding the rounded figures keeps each total equal to the
        // sum of the printed column; taking the percentage of a total could differ by cents.
        const rtl::Currency pr = fProvizijaIznos.AsCurrency();
        const rtl::Currency n = fKarticaNeto.AsCurrency();
        iznos = iznos + i;
        provizija = provizija + pr;
        neto = neto + n;
        // The overall sums are fed from the rows, not from the card totals, so they do not depend
        // on when a group closes.
        sveIznos = sveIznos + i;
        sveProvizija = sveProvizija + pr;
        sveNeto = sveNeto + n;
        RepWrite(QStringLiteral("<tr>") + CelijaPOS(c, "left", HtmlTekst(fPoslovnaJedinica.AsString())) +
                 CelijaPOS(c, "left", fBlagajna.AsString()) +
                 CelijaPOS(c, "right", DatumPOS(fDatum.AsDate())) + CelijaPOS(c, "right", fBroj.AsString()) +
                 CelijaPOS(c, "right", IznosPOS(i)) +
                 CelijaPOS(c, "right", IznosPOS(fProvizijaPosto.AsCurrency())) +
                 CelijaPOS(c, "right", IznosPOS(pr)) + CelijaPOS(c, "right", IznosPOS(n)) +
                 QStringLiteral("</tr>"));
    }
    // No further row follows the last card to trigger its total, so it is written here. An empty
    // result skips it.
    if (!prvi)
        zbrojKarticePOS(QStringLiteral("okvirT"),
                        QStringLiteral("UKUPNO ZA ") + HtmlTekst(kartica) + QStringLiteral(":"), iznos,
                        provizija, neto);
    // With one card chosen this row would only repeat the card's own total, so it is kept for
    // reports over all cards, and only when there were rows.
    if (!p.kartica.jedan() && !prvi)
        zbrojKarticePOS(QStringLiteral("okvirTB"), QStringLiteral("U K U P N O:"), sveIznos, sveProvizija,
                        sveNeto);
    RepWrite(QStringLiteral("</table>"));
    KrajPOSStranice();
}

} // namespace pos::izvjestaji
