/*
 * Builds the two queries of the turnover book and prints it as a table whose columns depend on the
 * data. A first query finds which kinds of payment occur in the period, and its sums become flags
 * that choose from a fixed list of columns. The second query gives the rows, and each chosen
 * column holds a function that reads its value from the current row. Headings, cells and totals
 * all walk the same chosen list, so they stay aligned. The names given to the sums in the SQL are
 * the ones the column list and the flags look up, so they have to be changed together.
 */
#include "sales/analize/KnjigaPrometa.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"

#include <QDateTime>
#include <functional>
#include <vector>

namespace sales::analize {

using framework::izvjestaj::RepWrite;
using rtl::Currency;

namespace {

// A document's value, null as 0.
QString v(const QString& z, const char* stupac) {
    // Without the replacement one null would make a whole sum of payment kinds null, and the
    // comparisons in suma would drop the document.
    return QStringLiteral("isnull(") + z + QStringLiteral(".") + QString::fromLatin1(stupac) +
           QStringLiteral(", 0)");
}

// The condition is appended straight after the expression, so it brings its own leading space.
// Amounts of 100, 50 and -30 give 150 under " >= 0" and -30 under " < 0", which is how payments
// and their reversals reach separate columns.
QString suma(const QString& izraz, const char* uvjet, const QString& kao) {
    return QStringLiteral("SUM(CASE WHEN ") + izraz + QString::fromLatin1(uvjet) + QStringLiteral(" THEN ") +
           izraz + QStringLiteral(" ELSE 0 END) AS ") + kao;
}

// The filters of the run on a header alias and a document-kind alias.
void filteri(reports::SqlIzvjestaja& s, const ParametriKnjigePrometa& p, const QString& z, const QString& d) {
    // The aliases are parameters because the same filters go into the main query and into the
    // services subquery nested in it; sharing them keeps both on the same set of documents. The
    // day after the last date is the open upper bound, so the whole last day counts.
    s << QStringLiteral("WHERE ") + z + QStringLiteral(".RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND ") + z + QStringLiteral(".Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND ") + z + QStringLiteral(".Datum < ") + reports::DatumSql(p.do_.addDays(1));
    s.Uvjet(z + QStringLiteral(".PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    // With no kind of document chosen, only outgoing kinds are taken; a chosen kind is used as it
    // is, without the test on Izlazni.
    if (p.DokumentID.isEmpty())
        s << QStringLiteral("AND ") + d + QStringLiteral(".Izlazni = 1");
    else
        s.Uvjet(z + QStringLiteral(".DokumentFakturiranjaID"), p.DokumentID);
    s.Uvjet(d + QStringLiteral(".KlasaID"), p.KlasaID);
    // Till and shift narrow the result only when pos() holds.
    if (p.pos()) {
        s.Uvjet(z + QStringLiteral(".PosBlagajnaBlagajnaID"), p.BlagajnaID);
        s.Uvjet(z + QStringLiteral(".PosBlagajnaSmjenaID"), p.SmjenaID);
    }
    s.Uvjet(z + QStringLiteral(".FakturiraID"), p.DjelatnikID);
}

// The values index the array of flags in the printing function. BiloKojaNagrada has to remain
// last, since the array's size is taken from it.
enum Zastavica {
    Uvijek,
    Pos,
    NagradaGotovina,
    NagradaCek,
    NagradaKartice,
    NagradaOstalo,
    Cekovi,
    Kartice,
    Ostalo,
    Kredit,
    StornoKartice,
    StornoOstalo,
    StornoKredit,
    BiloKojaNagrada
};

// One possible column. The title is written as HTML, so it may hold a line break tag and must not
// carry unescaped data. The function reads the row on which the query stands when it is called.
struct Kolona {
    const char* naslov;
    Zastavica prikaz;
    std::function<Currency(ado::TADOQuery&)> vrijednost;
    bool desniRub = true;
};

Currency polje(ado::TADOQuery& q, const char* ime) {
    return q.FieldByName(QString::fromLatin1(ime)).AsCurrency();
}

// The returned function keeps the pointer, not a copy of the text, so the name must outlive it;
// string literals do.
std::function<Currency(ado::TADOQuery&)> iz(const char* ime) {
    return [ime](ado::TADOQuery& q) { return polje(q, ime); };
}

// Adds all four kinds of reward whether or not their own columns are shown; the main query selects
// them in every run.
Currency nagrade(ado::TADOQuery& q) {
    return polje(q, "IznosNagradaGotovina") + polje(q, "IznosNagradaCekovi") +
           polje(q, "IznosNagradaKartice") + polje(q, "IznosNagradaOstalo");
}

} // namespace

// One row of sums over the whole period. Positive and negative amounts of cards, other payments
// and credit are summed apart, because 50 and -50 added together would give 0 and hide both
// columns. Only the organisation and the dates filter it, so a column can appear with zeros
// throughout when the report is narrowed to one unit or employee.
QString UpitPrisutnostiKolona(const ParametriKnjigePrometa& p) {
    const QString z = QStringLiteral("z");
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT ") + suma(v(z, "Kartice"), " > 0", QStringLiteral("SumaKartice")) +
             QStringLiteral(", ") + suma(v(z, "Kartice"), " < 0", QStringLiteral("SumaStornoKartice"))
      << QStringLiteral(", ") + suma(v(z, "Ostalo"), " > 0", QStringLiteral("SumaOstalo")) +
             QStringLiteral(", ") + suma(v(z, "Ostalo"), " < 0", QStringLiteral("SumaStornoOstalo"))
      << QStringLiteral(", ") + suma(v(z, "Kredit"), " > 0", QStringLiteral("SumaKredit")) +
             QStringLiteral(", ") + suma(v(z, "Kredit"), " < 0", QStringLiteral("SumaStornoKredit"))
      << QStringLiteral(", ") + suma(v(z, "Cekovi"), " <> 0", QStringLiteral("SumaCekovi")) +
             QStringLiteral(", ") +
             suma(v(z, "NagradaGotovina"), " <> 0", QStringLiteral("SumaNagradaGotovina"))
      << QStringLiteral(", ") + suma(v(z, "NagradaCek"), " <> 0", QStringLiteral("SumaNagradaCekovi")) +
             QStringLiteral(", ") +
             suma(v(z, "NagradaKartice"), " <> 0", QStringLiteral("SumaNagradaKartice")) +
             QStringLiteral(", ") + suma(v(z, "NagradaOstalo"), " <> 0", QStringLiteral("SumaNagradaOstalo"))
      << QStringLiteral("FROM ") + p.prefiksTablice + QStringLiteral("Zaglavlja z")
      << QStringLiteral("WHERE z.RadnaOrganizacijaID = ") + reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND z.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND z.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    return s.tekst();
}

QString UpitKnjigePrometa(const ParametriKnjigePrometa& p) {
    const QString z = QStringLiteral("z");
    // When pos() holds, credit and deferred payment are tested and summed as one amount: 100 and
    // -30 on a document count as 70 among the payments, with nothing in the reversals.
    const QString kredit = p.pos() ? QStringLiteral("(") + v(z, "Kredit") + QStringLiteral(" + ") +
                                         v(z, "Odgoda") + QStringLiteral(")")
                                   : v(z, "Kredit");
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT z.Datum")
      << QStringLiteral(", ") + suma(v(z, "Gotovina"), " >= 0", QStringLiteral("IznosGotovina"));
    // This field and its reversal below exist only when pos() holds. The columns reading them
    // carry the Pos flag for the same condition, so they are not asked for otherwise.
    if (p.pos())
        s << QStringLiteral(", ") + suma(v(z, "IznosNaDokument"), " >= 0", QStringLiteral("IznosNaDokument"));
    s << QStringLiteral(", ") + suma(v(z, "Cekovi"), " <> 0", QStringLiteral("IznosCekovi"))
      << QStringLiteral(", ") + suma(v(z, "Kartice"), " >= 0", QStringLiteral("IznosKartice"))
      << QStringLiteral(", ") + suma(kredit, " >= 0", QStringLiteral("IznosKredit"))
      << QStringLiteral(", ") + suma(v(z, "Ostalo"), " >= 0", QStringLiteral("IznosOstalo"))
      << QStringLiteral(", ") + suma(v(z, "NagradaGotovina"), " <> 0", QStringLiteral("IznosNagradaGotovina"))
      << QStringLiteral(", ") + suma(v(z, "NagradaCek"), " <> 0", QStringLiteral("IznosNagradaCekovi"))
      << QStringLiteral(", ") + suma(v(z, "NagradaKartice"), " <> 0", QStringLiteral("IznosNagradaKartice"))
      << QStringLiteral(", ") + suma(v(z, "NagradaOstalo"), " <> 0", QStringLiteral("IznosNagradaOstalo"))
      << QStringLiteral(", ") + suma(v(z, "Gotovina"), " < 0", QStringLiteral("StornoGotovina"));
    if (p.pos())
        s << QStringLiteral(", ") + suma(v(z, "IznosNaDokument"), " < 0", QStringLiteral("StornoNaDokument"));
    s << QStringLiteral(", ") + suma(v(z, "Kartice"), " < 0", QStringLiteral("StornoKartice"))
      << QStringLiteral(", ") + suma(kredit, " < 0", QStringLiteral("StornoKredit"))
      << QStringLiteral(", ") + suma(v(z, "Ostalo"), " < 0", QStringLiteral("StornoOstalo"))
      << QStringLiteral(", pj.FisNacinPlacanjaZaOstalo, isnull(pj.PrikaziNacinPlacanjaOstaloKao, '') AS "
                        "PrikaziNacinPlacanjaOstaloKao");
    // The services of the row: its day and the units of its way of naming other payments (a day has a
    // row for each), through the same filters.
    reports::SqlIzvjestaja u;
    // Correlated subquery: it takes the amounts from the lines, while the rest of the row comes
    // from the headers. Joining the lines to the outer query instead would repeat each header's
    // payments once per line.
    u << QStringLiteral("(SELECT SUM(fs.IzlazniIznos) FROM ") + p.prefiksTablice +
             QStringLiteral("Stavke fs JOIN ") + p.prefiksTablice +
             QStringLiteral("Zaglavlja fz ON fz.ID = fs.ZaglavljeID JOIN FakturiranjeDokumenti fd ON fd.ID = "
                            "fz.DokumentFakturiranjaID JOIN FakturiranjeRoba fr ON fr.ID = fs.RobaID JOIN "
                            "FakturiranjePoslovneJedinice fpj ON fpj.ID = fz.PoslovnaJedinicaID");
    filteri(u, p, QStringLiteral("fz"), QStringLiteral("fd"));
    // The date and the two naming fields are those the outer query groups by, so each row gets the
    // services of its own group. IS NOT DISTINCT FROM also matches null with null; an equals sign
    // would leave units without a setting with 0 services.
    u << QStringLiteral("AND isnull(fr.Usluga, 0) = 1 AND fz.Datum = z.Datum")
      << QStringLiteral("AND fpj.FisNacinPlacanjaZaOstalo IS NOT DISTINCT FROM pj.FisNacinPlacanjaZaOstalo")
      << QStringLiteral(
             "AND fpj.PrikaziNacinPlacanjaOstaloKao IS NOT DISTINCT FROM pj.PrikaziNacinPlacanjaOstaloKao)");
    // A group without services makes the subquery null, shown as 0.
    s << QStringLiteral(", isnull(") + u.tekst() + QStringLiteral(", 0) AS UkupnoUsluge");
    // Signed amounts are added without a condition, so reversals lower the turnover: 200 and -50
    // give 150. Credit stands here alone because the deferred amount is added just below; using
    // the combined expression would count it twice. Rewards are not part of it.
    QString promet = v(z, "Gotovina") + QStringLiteral(" + ") + v(z, "Cekovi") + QStringLiteral(" + ") +
                     v(z, "Kartice") + QStringLiteral(" + ") + v(z, "Kredit") + QStringLiteral(" + ") +
                     v(z, "Ostalo");
    if (p.pos())
        promet += QStringLiteral(" + ") + v(z, "IznosNaDokument") + QStringLiteral(" + ") + v(z, "Odgoda");
    s << QStringLiteral(", SUM(") + promet + QStringLiteral(") AS UkupnoPromet")
      << QStringLiteral("FROM ") + p.prefiksTablice + QStringLiteral("Zaglavlja z")
      << QStringLiteral("JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID")
      << QStringLiteral("JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID");
    filteri(s, p, z, QStringLiteral("d"));
    // One date gives several rows when its units differ in how they name other payments. Fields
    // selected outside a sum, and those the subquery refers to, must be in this list.
    s << QStringLiteral("GROUP BY pj.FisNacinPlacanjaZaOstalo, pj.PrikaziNacinPlacanjaOstaloKao, z.Datum")
      << QStringLiteral("ORDER BY z.Datum");
    return s.tekst();
}

void IspisiKnjiguPrometa(ado::TADOConnection& conn, QWidget* forma, const ParametriKnjigePrometa& p) {
    // A failing statement goes on to the program's error box; the window closes on the way out.
    ProzorDohvata prozor(forma, QStringLiteral("Knjiga prometa"),
                         QStringLiteral("Inicijalizacija podataka..."));
    ado::TADOQuery prisutnost;
    prisutnost.SetConnection(&conn);
    prisutnost.CommandTimeout = 120;
    prisutnost.SQL.SetText(UpitPrisutnostiKolona(p));
    prozor.Otvori(prisutnost);
    // The sign tells which test applies: above zero for payments, below zero for reversals,
    // different from zero where the sum is not split.
    const auto ima = [&](const char* ime, int predznak) {
        const Currency c = polje(prisutnost, ime);
        return predznak > 0 ? c > Currency() : predznak < 0 ? c < Currency() : c != Currency();
    };
    // All flags start as false, so a flag that is not set below hides its columns.
    bool z[BiloKojaNagrada + 1] = {};
    z[Uvijek] = true;
    z[Pos] = p.pos();
    z[NagradaGotovina] = ima("SumaNagradaGotovina", 0);
    z[NagradaCek] = ima("SumaNagradaCekovi", 0);
    z[NagradaKartice] = ima("SumaNagradaKartice", 0);
    z[NagradaOstalo] = ima("SumaNagradaOstalo", 0);
    z[Cekovi] = ima("SumaCekovi", 0);
    z[Kartice] = ima("SumaKartice", 1);
    z[Ostalo] = ima("SumaOstalo", 1);
    z[Kredit] = ima("SumaKredit", 1);
    z[StornoKartice] = ima("SumaStornoKartice", -1);
    z[StornoOstalo] = ima("SumaStornoOstalo", -1);
    z[StornoKredit] = ima("SumaStornoKredit", -1);
    // Depends on the four reward flags, so it is worked out after them.
    z[BiloKojaNagrada] = z[NagradaGotovina] || z[NagradaCek] || z[NagradaKartice] || z[NagradaOstalo];

    prozor.Tekst(QStringLiteral("Dohvat podataka..."));
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 120;
    q.SQL.SetText(UpitKnjigePrometa(p));
    prozor.Otvori(q);
    // Closed by hand here because the object lives until the end of the function, while the report
    // is written after this point.
    prozor.Zatvori();
    // The order of this list is the order on the page. A false at the end leaves out the right
    // border of the heading. The two totals of rewards share one flag, so they appear together as
    // soon as a single kind of reward occurs.
    const std::vector<Kolona> kolone = {
        {"Iznos<br>gotovine", Uvijek, iz("IznosGotovina")},
        {"Iznos<br>na dokument", Pos, iz("IznosNaDokument")},
        {"Iznos<br>kartica", Kartice, iz("IznosKartice")},
        {"Iznos kredit<br>+ odgoda", Kredit, iz("IznosKredit")},
        {"Iznos<br>ostalo", Ostalo, iz("IznosOstalo")},
        {"Storno<br>gotovine", Uvijek, iz("StornoGotovina")},
        {"Storno<br>na dok.", Pos, iz("StornoNaDokument")},
        {"Storno<br>kartica", StornoKartice, iz("StornoKartice")},
        {"Storno kredit<br>+ odgoda", StornoKredit, iz("StornoKredit")},
        {"Storno<br>ostalo", StornoOstalo, iz("StornoOstalo")},
        {"Ukupno<br>gotovine", Uvijek,
         [](ado::TADOQuery& r) { return polje(r, "IznosGotovina") + polje(r, "StornoGotovina"); }},
        {"Ukupno<br>usluge", Uvijek, iz("UkupnoUsluge")},
        {"Iznos<br>transakcijski", Cekovi, iz("IznosCekovi")},
        {"Ukupan<br>promet", Uvijek, iz("UkupnoPromet"), false},
        {"Nagrada<br>gotovina", NagradaGotovina, iz("IznosNagradaGotovina")},
        {"Nagrada<br>trans", NagradaCek, iz("IznosNagradaCekovi")},
        {"Nagrada<br>kartice", NagradaKartice, iz("IznosNagradaKartice")},
        {"Nagrada<br>ostalo", NagradaOstalo, iz("IznosNagradaOstalo")},
        {"Ukupno<br>nagrada", BiloKojaNagrada, nagrade, false},
        {"Promet +<br>nagrada", BiloKojaNagrada,
         [](ado::TADOQuery& r) { return polje(r, "UkupnoPromet") + nagrade(r); }, false}};
    // Holds pointers into kolone, which therefore has to stay alive and unchanged until the page
    // is written.
    std::vector<const Kolona*> prikazane;
    for (const Kolona& k : kolone)
        if (z[k.prikaz])
            prikazane.push_back(&k);

    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(QStringLiteral("Prodaja - Knjiga prometa"));
        // A filter is named on the page only when its key is set; the name shown comes from the
        // parameters and is escaped.
        if (!p.PoslovnaJedinicaID.isEmpty())
            reports::Parametar(QStringLiteral("Poslovna jedinica:"),
                               framework::izvjestaj::HtmlTekst(p.PoslovnaJedinica));
        if (!p.KlasaID.isEmpty())
            reports::Parametar(QStringLiteral("Klasa dokumenta:"), framework::izvjestaj::HtmlTekst(p.Klasa));
        if (!p.DokumentID.isEmpty())
            reports::Parametar(QStringLiteral("Dokument:"), framework::izvjestaj::HtmlTekst(p.Dokument));
        if (!p.BlagajnaID.isEmpty())
            reports::Parametar(QStringLiteral("Blagajna:"), framework::izvjestaj::HtmlTekst(p.Blagajna));
        if (!p.SmjenaID.isEmpty())
            reports::Parametar(QStringLiteral("Smjena:"), framework::izvjestaj::HtmlTekst(p.Smjena));
        if (!p.DjelatnikID.isEmpty())
            reports::Parametar(QStringLiteral("Djelatnik:"), framework::izvjestaj::HtmlTekst(p.Djelatnik));
        reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
        reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
        // The label is the currency valid on the last day of the period, for the whole table.
        reports::Parametar(QStringLiteral("Valuta:"),
                           framework::izvjestaj::HtmlTekst(
                               funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)))));
        if (p.vrijemeIzrade)
            reports::Parametar(QStringLiteral("Dokument izrađen:"),
                               QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<br>"));
        framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"), QStringLiteral("Knjiga prometa"));
        RepWrite(QStringLiteral("<div><br><br></div>"));
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        RepWrite(QStringLiteral(" <thead style=\"display: table-header-group\">"));
        RepWrite(QStringLiteral("  <tr>"));
        const QString th =
            QStringLiteral("  <th class=\"cell\" style=\"text-align: right; border-right: 1px solid; "
                           "border-bottom: 1px solid\">");
        const QString thBezDesnog =
            QStringLiteral("  <th class=\"cell\" style=\"text-align: right; border-bottom: 1px solid\">");
        RepWrite(th + QStringLiteral("Redni<br>broj</th>"));
        RepWrite(th + QStringLiteral("Datum<br>prodaje</th>"));
        for (const Kolona* k : prikazane) {
            QString naslov = QString::fromUtf8(k->naslov);
            // The units' own name for other payments replaces the title, taken from the first row
            // only even when later rows carry another. It is data and so is escaped, unlike the
            // fixed titles. A blank name keeps the fixed title, and the reversal column, which has
            // a different flag, is not renamed.
            if (p.pos() && k->prikaz == Ostalo && !q.IsEmpty()) {
                q.First();
                const QString kao = q.FieldByName(QStringLiteral("PrikaziNacinPlacanjaOstaloKao")).AsString();
                if (!kao.trimmed().isEmpty())
                    naslov = framework::izvjestaj::HtmlTekst(kao);
            }
            RepWrite((k->desniRub ? th : thBezDesnog) + naslov + QStringLiteral("</th>"));
        }
        RepWrite(QStringLiteral("  </tr>"));
        RepWrite(QStringLiteral(" </thead>"));
        // The totals run parallel to prikazane by index and start at zero.
        std::vector<Currency> zbroj(prikazane.size());
        int rb = 0;
        const QString td = QStringLiteral("  <td class=\"cell\" style=\"text-align: right\">");
        // Goes back to the first row, whether or not the heading above has moved the query. The
        // number counts rows, not days.
        for (q.First(); !q.Eof(); q.Next()) {
            RepWrite(QStringLiteral("  <tr>"));
            RepWrite(td + QString::number(++rb) + QStringLiteral("</td>"));
            RepWrite(td + reports::DatumTekst(q.FieldByName(QStringLiteral("Datum")).AsDate()) +
                     QStringLiteral("</td>"));
            for (size_t i = 0; i < prikazane.size(); ++i) {
                // Computed once, so the cell and the total use the same value.
                const Currency c = prikazane[i]->vrijednost(q);
                zbroj[i] += c;
                RepWrite(td + reports::Iznos(c) + QStringLiteral("</td>"));
            }
            RepWrite(QStringLiteral("  </tr>"));
            framework::izvjestaj::RepStep();
        }
        RepWrite(QStringLiteral("  <tr>"));
        RepWrite(
            QStringLiteral("  <td class=\"sum\" style=\"text-align: right\" colspan=\"2\">UKUPNO:</td>"));
        // Written even when the query gave no rows; the totals are then zeros. The label before it
        // spans the number and date columns, which have no total.
        for (const Currency& c : zbroj)
            RepWrite(QStringLiteral("  <td class=\"sum\" style=\"text-align: right\">") + reports::Iznos(c) +
                     QStringLiteral("</td>"));
        RepWrite(QStringLiteral("  </tr>"));
        RepWrite(QStringLiteral("</table>"));
        // The note depends only on a matching name in the table of cards, not on the period or on
        // whether such a payment was made. The query runs inside the try, so its failure also
        // closes the report.
        if (conn.ExecuteScalar(
                    QStringLiteral("SELECT COUNT(*) FROM FakturiranjeKartice WHERE Naziv LIKE '%KEKS%Pay%'"))
                .toInt() > 0) {
            RepWrite(QStringLiteral(
                "<table><tr><td>&nbsp;</td></tr><tr><td><b>Zbog interne organizacije i knjiženja "
                "podaci o plaćanju KEKS Pay app se prikazuju u koloni Kartice</b></td></tr></table>"));
        }
        reports::KrajStranice();
    } catch (...) {
        // The report begun above is closed before the exception is passed on, so RepEnd is not
        // reached with a partial page.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
