/*
 * Turns the rows of one VAT book into an HTML table whose fourteen amounts stay in one fixed
 * column order from the SQL to the page. Sastavi builds the row query, while Pocetak runs a
 * second, summing query for the opening amounts and writes the head. Redak then adds each row to
 * two sets of sums, period_ from zero and ukupno_ from the opening amounts, and Kraj prints both.
 * Pocetak must therefore run before the first Redak, and Kraj after the last.
 */
#include "ledger/izvjestaji/KnjigaIRA2011.h"

#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"

#include <utility>

namespace ledger::izvjestaji {

namespace {

// The book's amount columns in the order of the page.
const char* const kStupciIRA[] = {"UkupanIznos",       "NePodlijezeOporezivanju",
                                  "OslobodjenoIzvoz",  "OslobodjenoTuzemstvo",
                                  "OslobodjenoOstalo", "VrijednostIsporuke0",
                                  "Osnovica10",        "Porez10",
                                  "Osnovica5",         "Porez5",
                                  "Osnovica23",        "Porez23",
                                  "Osnovica25",        "Porez25"};

// Each column contributes a piece beginning with a comma and a space, and mid(2) drops the first
// such pair so the list can follow SELECT directly. COALESCE is needed because SUM over no rows
// gives NULL. The alias repeats the column's own name, so Novac can read a sum by the name in
// kStupciIRA.
QString sumeIRA() {
    QString s;
    for (const char* c : kStupciIRA)
        s += QStringLiteral(", COALESCE(SUM(i.%1), 0) AS %1").arg(QString::fromLatin1(c));
    return s.mid(2);
}

// Ends inside an open WHERE, so a caller can append further AND conditions. It leaves :ro and
// :knjiga to be bound.
const QString kIzvorIRA = QStringLiteral(
    " FROM NeprofitnoZaglavlja z JOIN NeprofitnoStavke s ON s.ZaglavljeID = z.ID JOIN NeprofitnoIRA i ON "
    "i.StavkaID = s.ID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND i.KnjigaID = CAST(:knjiga AS "
    "uuid)");

QString iznosIRA(rtl::Currency x, const QString& klasa = QStringLiteral("cell")) {
    return QStringLiteral("<td class=\"") + klasa +
           QStringLiteral("\" style=\"text-align: right; white-space: nowrap\">") + Iznos(x) +
           QStringLiteral("</td>");
}

} // namespace

// The connection is held by reference and must outlive the report; the settings are moved into the
// object.
KnjigaIRA2011::KnjigaIRA2011(ado::TADOConnection& conn, Postavke postavke)
    : conn_(conn), postavke_(std::move(postavke)) {}

// The partner is joined with LEFT JOIN so that an item without one still appears and counts in the
// sums; an inner join would drop it from the rows but not from DONOS.
Upit KnjigaIRA2011::Sastavi(const Filteri& f) const {
    Upit u;
    QString stupci;
    for (const char* c : kStupciIRA)
        stupci += QStringLiteral(", i.") + QString::fromLatin1(c);
    u.sql =
        QStringLiteral("SELECT i.DatumDokumenta, i.DatumValute, i.BrojIzlaznogRacuna, d.KratkiNaziv, z.Broj, "
                       "p.Naziv1 AS Kupac, p.PorezniBroj") +
        stupci +
        QStringLiteral(
            " FROM NeprofitnoZaglavlja z JOIN NeprofitnoStavke s ON s.ZaglavljeID = z.ID JOIN "
            "NeprofitnoIRA i ON i.StavkaID = s.ID JOIN NeprofitnoDokumentiKnjizenja d ON d.ID = "
            "z.DokumentKnjizenjaID LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID WHERE "
            "i.KnjigaID = ") +
        u.kljuc(postavke_.knjigaID) + UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) +
        QStringLiteral(" ORDER BY d.Naziv, z.Broj, s.RedniBroj");
    return u;
}

void KnjigaIRA2011::Pocetak(const Filteri& f) {
    rb_ = naStranici_ = 0;
    // Cleared on every run, so donos_ stays zero when the posting start is not a valid date or the
    // period begins on or before it.
    donos_ = period_ = Iznosi{};
    // What the book holds from the start of the posting period to the day before the period.
    if (postavke_.knjizenjeOd.isValid() && f.Od > postavke_.knjizenjeOd) {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        // The upper bound is exclusive: with a posting start of 1 January and a from-date of 1
        // March, vouchers through the end of February are summed, and those of 1 March are left to
        // the rows.
        q.SQL.SetText(
            QStringLiteral("SELECT ") + sumeIRA() + kIzvorIRA +
            QStringLiteral(" AND z.Datum >= CAST(:od AS timestamp) AND z.Datum < CAST(:do AS timestamp)"));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(f.RadnaOrganizacijaID);
        q.Parameters.ParamByName(QStringLiteral("knjiga")).SetValue(postavke_.knjigaID);
        q.Parameters.ParamByName(QStringLiteral("od")).SetValue(postavke_.knjizenjeOd);
        q.Parameters.ParamByName(QStringLiteral("do")).SetValue(f.Od);
        q.Open();
        // An aggregate without GROUP BY returns exactly one row, so no end-of-data check is needed
        // even for an empty book.
        for (size_t i = 0; i < donos_.size(); ++i)
            donos_[i] = Novac(q, QString::fromLatin1(kStupciIRA[i]));
    }
    // Starting from the opening sums keeps ukupno_ equal to donos_ plus period_ after every row.
    ukupno_ = donos_;
    const QString th =
        QStringLiteral("<th class=\"cell\" style=\"text-align: center; border-right: 1px solid gray; "
                       "border-bottom: 1px solid gray\"");
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    // The spans must add up to the cells of a data row: 1+2+2+1+1+3+1+8 = 19, that is five
    // descriptive cells and fourteen amounts.
    Red(QStringLiteral("<tr>") + th + QStringLiteral(" rowspan=\"2\">Red. broj</th>") + th +
        QStringLiteral(" colspan=\"2\">RAČUN</th>") + th +
        QStringLiteral(" colspan=\"2\">KUPAC (PRIM. DOBRA ILI USLUGE)</th>") + th +
        QStringLiteral(" rowspan=\"2\">UKUPNI IZNOS RAČUNA S PDV-om</th>") + th +
        QStringLiteral(" rowspan=\"2\">NE PODLIJEŽE OPOREZIVANJU</th>") + th +
        QStringLiteral(" colspan=\"3\">OSLOBOĐENO POREZA</th>") + th +
        QStringLiteral(" rowspan=\"2\">VRIJEDNOST ISPORUKE 0%</th>") + th +
        QStringLiteral(" colspan=\"8\">OPOREZIVO</th></tr>"));
    QString drugi = QStringLiteral("<tr>");
    // Fifteen captions fill the spanned groups, 2+2+3+8; the other four heads reach down through
    // rowspan. The rates run 10, 5, 23, 25 as in kStupciIRA, so reordering one list means
    // reordering the other.
    for (const char* t :
         {"Broj", "Datum", "Naziv", "OIB", "Izvoz", "Tuzemstvo", "Ostalo", "Osnovica 10%", "Porez 10%",
          "Osnovica 5%", "Porez 5%", "Osnovica 23%", "Porez 23%", "Osnovica 25%", "Porez 25%"})
        drugi += th + QStringLiteral(">") + QString::fromUtf8(t) + QStringLiteral("</th>");
    Red(drugi + QStringLiteral("</tr>"));
    Red(QStringLiteral("</thead>"));
    Zbroj(QStringLiteral("DONOS"), donos_, QStringLiteral("cell"));
}

// The label spans the five descriptive columns, which puts the first amount under the invoice
// total. The amounts must come in the order of kStupciIRA.
void KnjigaIRA2011::Zbroj(const QString& oznaka, const Iznosi& iznosi, const QString& klasa) {
    QString red = QStringLiteral("<tr><td class=\"") + klasa + QStringLiteral("\" colspan=\"5\">") + oznaka +
                  QStringLiteral("</td>");
    for (const rtl::Currency& x : iznosi)
        red += iznosIRA(x, klasa);
    Red(red + QStringLiteral("</tr>"));
}

void KnjigaIRA2011::Redak(const ado::TDataSet& r, const Filteri&) {
    auto tekst = [&r](const char* polje) {
        const QString t = r.FieldByName(QString::fromLatin1(polje)).AsString().trimmed();
        return QStringLiteral("<td class=\"cell\">") + (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) +
               QStringLiteral("</td>");
    };
    QString red = QStringLiteral("<tr><td class=\"cell\">") + QString::number(++rb_) +
                  QStringLiteral("</td>") + tekst("BrojIzlaznogRacuna") +
                  QStringLiteral("<td class=\"cell\">") +
                  DatumTekst(r.FieldByName(QStringLiteral("DatumDokumenta")).AsDateTime().date()) +
                  QStringLiteral("</td>") + tekst("Kupac") + tekst("PorezniBroj");
    for (size_t i = 0; i < ukupno_.size(); ++i) {
        const rtl::Currency x = Novac(r, QString::fromLatin1(kStupciIRA[i]));
        period_[i] += x;
        ukupno_[i] += x;
        red += iznosIRA(x);
    }
    Red(red + QStringLiteral("</tr>"));
    // A full page closes with what it carries over.
    if (postavke_.zaPrijenos && postavke_.redovaPoStranici > 0 &&
        ++naStranici_ == postavke_.redovaPoStranici) {
        // The counter moves only when carry-over is on and the page size is positive. With 30 rows
        // a page, 65 invoices give carry-over lines after the 30th and the 60th; DONOS and the
        // carry-over lines themselves are not counted.
        naStranici_ = 0;
        QString prijenos =
            QStringLiteral("<tr style=\"page-break-after: always\"><td class=\"sum\" colspan=\"5\" "
                           "style=\"text-align: left\">Za prijenos:</td>");
        // Carries ukupno_, not the page's own sum, so the opening amounts are included.
        for (const rtl::Currency& x : ukupno_)
            prijenos += iznosIRA(x, QStringLiteral("sum"));
        Red(prijenos + QStringLiteral("</tr>"));
    }
}

void KnjigaIRA2011::Kraj(const Filteri&) {
    Zbroj(QStringLiteral("U periodu:"), period_, QStringLiteral("sum"));
    Zbroj(QStringLiteral("Ukupno:"), ukupno_, QStringLiteral("sum"));
}

} // namespace ledger::izvjestaji
