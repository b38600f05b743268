/*
 * Builds a two-section HTML table of invoice books from its own SQL statements, run on conn_,
 * instead of from the rows of the report's main query. Sastavi gives a query without rows, so
 * Pocetak prints the head and the outgoing section, Redak has nothing to do and Kraj prints the
 * incoming section. Both get their paid invoices through placeniKnjiga, which builds the SQL in
 * placeni and reads it with procitaj. Linija adds its amounts to zbroj_, and Zbroj prints and
 * clears those sums, so it must close a section before the next one's first line.
 */
#include "crafts/izvjestaji/PregledKnjiga.h"

#include "framework/Poruke.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"

#include <vector>

namespace crafts::izvjestaji {

using namespace ledger::izvjestaji;

namespace {

// Column aliases in the order of PregledKnjiga::Iznosi. iznosiRetka pairs them by index, so both
// statements must select these names, and the list must keep the array's length and order.
const char* const kStupciPregleda[] = {"UkupanIznos", "IznosPlacenog", "Porez5", "Porez13", "Porez25"};

// The paid invoices of a book kind per book: ulazna the incoming invoices' (deductible input
// VAT), else the outgoing ones'.
Upit placeni(const Filteri& f, bool ulazna) {
    Upit u;
    const QString a = ulazna ? QStringLiteral("ObrtniciURA") : QStringLiteral("ObrtniciIRA");
    const QString ukupno = ulazna ? QStringLiteral("UkupniIznos") : QStringLiteral("UkupanIznos");
    // The %1 takes a rate: 25 gives Pretporez25MSO for incoming and Porez25 for outgoing invoices.
    const QString p = ulazna ? QStringLiteral("Pretporez%1MSO") : QStringLiteral("Porez%1");
    // Joins several rate columns into one SQL sum, a null counting as 0: {10, 13} on the outgoing
    // side gives COALESCE(i.Porez10, 0) + COALESCE(i.Porez13, 0).
    auto porez = [&p](std::initializer_list<int> stope) {
        QStringList d;
        for (int s : stope)
            d << QStringLiteral("COALESCE(i.") + p.arg(s) + QStringLiteral(", 0)");
        return d.join(QStringLiteral(" + "));
    };
    // A link in ObrtniciVeze can hold the invoice's item on either side, so the CASE takes the
    // opposite item as the payment, which must stand in a book described KPI. The period tests the
    // payment's voucher date, not the invoice's, and ends before the day after f.Do, which keeps
    // entries with a time on the last day. VAT counts by the paid share: 50,00 of VAT on 250,00
    // with 125,00 paid gives 50 * 125 / 250 = 25,00. NULLIF makes a zero total null, so the
    // division cannot fail and the row adds no VAT.
    u.sql =
        QStringLiteral(
            "SELECT b.Naziv, COALESCE(SUM(x.Ukupno), 0) AS UkupanIznos, COALESCE(SUM(x.Iznos), 0) AS "
            "IznosPlacenog, COALESCE(SUM(x.P5 * x.Iznos / NULLIF(x.Ukupno, 0)), 0) AS Porez5, "
            "COALESCE(SUM(x.P13 * x.Iznos / NULLIF(x.Ukupno, 0)), 0) AS Porez13, COALESCE(SUM(x.P25 * "
            "x.Iznos / NULLIF(x.Ukupno, 0)), 0) AS Porez25 FROM (SELECT DISTINCT i.StavkaID, i.KnjigaID, "
            "COALESCE(i.") +
        ukupno + QStringLiteral(", 0) AS Ukupno, ") + porez({5}) + QStringLiteral(" AS P5, ") +
        porez({10, 13}) + QStringLiteral(" AS P13, ") + porez({22, 23, 25}) +
        QStringLiteral(" AS P25, COALESCE(v.Iznos1, 0) + COALESCE(v.Iznos2, 0) AS Iznos FROM ") + a +
        QStringLiteral(
            " i JOIN ObrtniciStavke s ON s.ID = i.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID "
            "JOIN ObrtniciVeze v ON i.StavkaID IN (v.Stavka1ID, v.Stavka2ID) JOIN ObrtniciKPI k ON "
            "k.StavkaID = "
            "CASE WHEN v.Stavka1ID = i.StavkaID THEN v.Stavka2ID ELSE v.Stavka1ID END JOIN PorezneKnjige kb "
            "ON "
            "kb.ID = k.KnjigaID JOIN OpisiPoreznihKnjiga ko ON ko.ID = kb.OpisPorezneKnjigeID AND ko.Naziv = "
            "'KPI' JOIN ObrtniciStavke ps ON ps.ID = k.StavkaID JOIN ObrtniciZaglavlja pz ON pz.ID = "
            "ps.ZaglavljeID WHERE pz.Datum >= ") +
        u.datum(f.Od) + QStringLiteral(" AND pz.Datum < ") + u.datum(f.Do.addDays(1)) +
        UvjetRadneOrganizacije(u, f) +
        QStringLiteral(
            ") x JOIN PorezneKnjige b ON b.ID = x.KnjigaID WHERE COALESCE(b.KnjigaEU, 0) = 0 GROUP BY "
            "b.Naziv ORDER BY b.Naziv");
    return u;
}

PregledKnjiga::Iznosi iznosiRetka(const ado::TDataSet& r) {
    PregledKnjiga::Iznosi a;
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = Novac(r, QLatin1String(kStupciPregleda[i]));
    return a;
}

// The statement's rows: a book's name (none for the cash sales' one row) and its amounts.
std::vector<std::pair<QString, PregledKnjiga::Iznosi>> procitaj(ado::TADOConnection& conn, const Upit& u,
                                                                bool naziv) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPregled"));
    q.SetConnection(&conn);
    q.SQL.SetText(u.sql);
    u.postavi(q);
    q.Open();
    std::vector<std::pair<QString, PregledKnjiga::Iznosi>> redovi;
    // Naziv is read only on request, because the cash sales' statement selects no such column.
    for (; !q.Eof(); q.Next())
        redovi.emplace_back(naziv ? q.FieldByName(QStringLiteral("Naziv")).AsString() : QString(),
                            iznosiRetka(q));
    return redovi;
}

// The paid invoices of a section; a statement that fails is reported by its section and leaves it
// without the books' lines.
std::vector<std::pair<QString, PregledKnjiga::Iznosi>> placeniKnjiga(ado::TADOConnection& conn,
                                                                     const Filteri& f, bool ulazna) {
    // Only database errors end here; other exceptions pass to the caller. After an empty result
    // the section still prints its sums.
    try {
        return procitaj(conn, placeni(f, ulazna), true);
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage((ulazna
                                    ? QStringLiteral("Dohvat podataka URA (plaćeni) nije uspio:\r\n\r\n")
                                    : QStringLiteral("Dohvat podataka IRA (plaćeni) nije uspio:\r\n\r\n")) +
                               QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace

Upit PregledKnjiga::Sastavi(const Filteri&) const {
    // The page is begun before the sections' own statements run: each reports its failure there.
    Upit u;
    // The condition is never true, so no row reaches Redak.
    u.sql = QStringLiteral("SELECT 1 WHERE false");
    return u;
}

void PregledKnjiga::Linija(const QString& naziv, const Iznosi& a) {
    QString h = QStringLiteral("<tr><td class=\"cell\" style=\"text-align: left\">") + Html(naziv) +
                QStringLiteral("</td>");
    for (size_t i = 0; i < a.size(); ++i) {
        h += QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") + Iznos(a[i]) +
             QStringLiteral("</td>");
        // Only the five amounts are summed; Zbroj derives the receipt column again from these
        // sums.
        zbroj_[i] += a[i];
    }
    // The receipt is the paid amount less the three VAT amounts: 125,00 - 0,00 - 0,00 - 25,00 =
    // 100,00.
    Red(h + QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") +
        Iznos(a[1] - a[2] - a[3] - a[4]) + QStringLiteral("</td></tr>"));
}

void PregledKnjiga::Zbroj() {
    QString h = QStringLiteral("<tr><td class=\"sum\" style=\"text-align: left\">Ukupno:</td>");
    for (const rtl::Currency& x : zbroj_)
        h += QStringLiteral("<td class=\"sum\" style=\"text-align: right\">") + Iznos(x) +
             QStringLiteral("</td>");
    const rtl::Currency pdv = zbroj_[2] + zbroj_[3] + zbroj_[4];
    Red(h + QStringLiteral("<td class=\"sum\" style=\"text-align: right\">") + Iznos(zbroj_[1] - pdv) +
        QStringLiteral("</td></tr>"));
    // The label spans the name and the first four amounts, so the section's VAT stands under the
    // 25 % column; 5 + 1 + 1 makes the table's seven columns.
    Red(QStringLiteral("<tr><td class=\"sum\" style=\"text-align: left\" colspan=\"5\">Ukupno PDV:</td><td "
                       "class=\"sum\" "
                       "style=\"text-align: right\">") +
        Iznos(pdv) + QStringLiteral("</td><td class=\"sum\" style=\"text-align: right\"> </td></tr>"));
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
    // Without this the incoming section's sums would include the outgoing ones.
    zbroj_ = Iznosi{};
}

void PregledKnjiga::Pocetak(const Filteri& f) {
    zbroj_ = Iznosi{};
    const QString rub = QStringLiteral("border-bottom: 1px solid gray");
    QString h = QStringLiteral("<thead style=\"display: table-header-group\"><tr>");
    const char* const naslovi[] = {"Knjiga",  "Ukupan iznos", "Iznos plaćenog", "PDV 5%",
                                   "PDV 13%", "PDV 25%",      "Ukupni primitak"};
    // The seven headings match the cells Linija writes: name, five amounts, receipt. A column
    // added there needs a heading and a higher bound here.
    for (int i = 0; i < 7; ++i)
        h += QStringLiteral("<td class=\"cell\" style=\"") + rub +
             (i < 6 ? QStringLiteral("; border-right: 1px solid gray") : QString()) +
             (i == 0 ? QStringLiteral("; text-align: left\">") : QStringLiteral("; text-align: right\">")) +
             QString::fromUtf8(naslovi[i]) + QStringLiteral("</td>");
    Red(h + QStringLiteral("</tr></thead>"));
    // Read before the cash sales although printed after them, so a failure here is reported first
    // and the page goes on with an empty list.
    const auto izlazne = placeniKnjiga(conn_, f, false);
    // The cash sales: their books' rows dated in the period, paid whole. Without them the page
    // ends here.
    Upit u;
    // The invoice total is selected under two aliases, which makes the paid amount equal to it.
    // With sums and no GROUP BY the statement returns one row even when nothing matches, so a
    // period without cash sales prints a line of zeros. Books with NeUlaziUPDVObrazac set are left
    // out.
    u.sql = QStringLiteral(
                "SELECT COALESCE(SUM(i.UkupanIznos), 0) AS UkupanIznos, COALESCE(SUM(i.UkupanIznos), 0) AS "
                "IznosPlacenog, COALESCE(SUM(i.Porez5), 0) AS Porez5, COALESCE(SUM(i.Porez13), 0) AS "
                "Porez13, COALESCE(SUM(i.Porez25), 0) AS Porez25 FROM ObrtniciIRA i JOIN ObrtniciStavke s ON "
                "s.ID = i.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID JOIN PorezneKnjige b ON "
                "b.ID = i.KnjigaID JOIN OpisiPoreznihKnjiga o ON o.ID = b.OpisPorezneKnjigeID AND o.Naziv = "
                "'BLA' WHERE COALESCE(b.NeUlaziUPDVObrazac, 0) = 0 AND i.DatumDokumenta >= ") +
            u.datum(f.Od) + QStringLiteral(" AND i.DatumDokumenta < ") + u.datum(f.Do.addDays(1)) +
            UvjetRadneOrganizacije(u, f);
    std::vector<std::pair<QString, Iznosi>> gotovinski;
    try {
        gotovinski = procitaj(conn_, u, false);
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Greška u dohvatu podataka.\r\n\r\n") +
                               QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + u.sql);
        // Abort raises an exception, so the rows already held in izlazne and the section's sums
        // are not printed.
        ado::Abort();
    }
    Linija(QStringLiteral("Knjiga izlaznih gotovinskih računa"),
           gotovinski.empty() ? Iznosi{} : gotovinski.front().second);
    for (const auto& [naziv, iznosi] : izlazne)
        Linija(naziv, iznosi);
    Zbroj();
}

void PregledKnjiga::Redak(const ado::TDataSet&, const Filteri&) {}

void PregledKnjiga::Kraj(const Filteri& f) {
    // Relies on the Zbroj at the end of Pocetak having cleared the sums. With no incoming book
    // paid, only the closing sums appear, all 0,00.
    for (const auto& [naziv, iznosi] : placeniKnjiga(conn_, f, true))
        Linija(naziv, iznosi);
    Zbroj();
}

} // namespace crafts::izvjestaji
