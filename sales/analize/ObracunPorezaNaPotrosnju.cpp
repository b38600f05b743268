/*
 * Prints a consumption-tax return for an entity and a period as an HTML report, in one of two
 * layouts picked by noviObrazac. One grouped SQL statement works out base, tax and their grand
 * totals, and the printing code mainly formats its rows. IspisiObracunPorezaNaPotrosnju reads the
 * entity's head data, opens the statement from UpitPorezaNaPotrosnju under a reading window, then
 * writes head, chosen filters, table and signature block between RepBegin and RepEnd. The flag is
 * tested both where the statement is built and where its rows are printed, and the two must agree,
 * since the layouts select different columns.
 */
#include "sales/analize/ObracunPorezaNaPotrosnju.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "shell/CommonText.h"

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// The cast to numeric keeps the decimals of the divisions by 100 built on this text; on an integer
// column 3 / 100 would be 0. A null rate counts as 0, so it leaves the divisor of the base alone
// instead of turning the whole amount into null.
const QString kStopaPDV =
    QStringLiteral("CAST(isnull(FakturiranjeStavke.PorezNaDodanuVrijednostPosto, 0) AS numeric)");
// This text is a column, a factor and a grouping key. PostgreSQL accepts it outside an aggregate
// only when GROUP BY holds the same expression, so the SELECT list, GROUP BY and ORDER BY all take
// it from here.
const QString kStopaPNP =
    QStringLiteral("CAST(isnull(FakturiranjeStavke.PorezNaPotrosnjuPosto, 0) AS numeric)");
// A line without an amount counts as 0, so a group made up of such lines sums to 0 and not to
// null.
const QString kIznosStavke = QStringLiteral("CAST(isnull(FakturiranjeStavke.IzlazniIznos, 0) AS numeric)");

// Takes both taxes out of the line's gross amount in one division, because both are reckoned on
// the same base and neither on top of the other. A line of 128 with 25 % value-added tax and 3 %
// consumption tax gives 128 / (1 + 0.25 + 0.03) = 100. The text has no outer brackets: a caller
// may append further divisions and multiplications, but must not put it to the right of a
// division.
QString osnovica() {
    return kIznosStavke + QStringLiteral(" / (1 + ") + kStopaPDV + QStringLiteral(" / 100 + ") + kStopaPNP +
           QStringLiteral(" / 100)");
}

// The entity's data of the return's head, read once.
struct PodaciObveznika {
    // The order of these fields is the order in which obveznik lists its values. All of them are
    // strings, so a swap would still compile and print data under the wrong caption.
    QString Naziv, Adresa, Mjesto, OIB, ZiroRacun, PoreznaUpravaNaziv, PoreznaUpravaBrojIspostave,
        PoreznaUpravaNazivIspostave, NazivOpcine;
};

// The joins are outer ones: from the entity to its tax branch, from the branch to the
// administration above it, and from the entity to its municipality. An entity with none of these
// set still gives its row.
PodaciObveznika obveznik(ado::TADOConnection& conn, const QString& ro) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The account is the first one after sorting by the main mark, so an entity with no account
    // marked still gets one of its accounts. The isnull matters: PostgreSQL puts nulls first in a
    // descending sort, and an account with a null mark would otherwise come ahead of the main one.
    q.SQL.SetText(
        QStringLiteral(
            "SELECT RO.Naziv, RO.Adresa, RO.Mjesto, RO.PorezniBroj AS OIB, (SELECT r.Broj FROM Racuni r "
            "WHERE "
            "r.RadnaOrganizacijaID = RO.ID ORDER BY isnull(r.Glavni, 0) DESC LIMIT 1) AS ZiroRacun, PU.Naziv "
            "AS "
            "PoreznaUpravaNaziv, I.Broj AS PoreznaUpravaBrojIspostave, I.Naziv AS "
            "PoreznaUpravaNazivIspostave, "
            "O.Naziv AS NazivOpcine FROM RadneOrganizacije RO LEFT JOIN PorezneUpraveIspostave I ON I.ID = "
            "RO.PoreznaUpravaIspostavaID LEFT JOIN PorezneUprave PU ON PU.ID = I.PoreznaUpravaID LEFT JOIN "
            "Opcine O ON O.ID = RO.OpcinaID WHERE RO.ID = ") +
        reports::KljucSql(ro));
    q.Open();
    // The names looked up here are the aliases of the statement above, so an alias renamed there
    // has to be renamed here too.
    const auto s = [&](const char* f) { return q.FieldByName(QLatin1String(f)).AsString(); };
    return {s("Naziv"),
            s("Adresa"),
            s("Mjesto"),
            s("OIB"),
            s("ZiroRacun"),
            s("PoreznaUpravaNaziv"),
            s("PoreznaUpravaBrojIspostave"),
            s("PoreznaUpravaNazivIspostave"),
            s("NazivOpcine")};
}

// Both arguments go into the page as they are. A caption may therefore carry markup, such as bold
// tags or a line break, while a value that comes from data must already have passed through
// HtmlTekst.
QString red(const QString& oznaka, const QString& vrijednost) {
    return QStringLiteral("  <tr><td style=\"white-space: nowrap\">") + oznaka + QStringLiteral("</td><td>") +
           vrijednost + QStringLiteral("</td></tr>");
}

// The block of the unit, class, document and kinds chosen; none of them: left out.
void IspisiParametre(const ParametriPorezaNaPotrosnju& p) {
    const bool vrsta = !NistaOznaceno(p.vrste);
    // The test goes by the keys, not the names, so a name without its key prints nothing. Marked
    // kinds alone are enough to open the block; with only the default kinds marked it holds just
    // its spacing, because the row of kinds is then left out further down.
    if (p.PoslovnaJedinicaID.isEmpty() && p.KlasaID.isEmpty() && p.DokumentID.isEmpty() && !vrsta)
        return;
    RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\">"));
    RepWrite(QStringLiteral("  <tr><td colspan=\"2\">&nbsp;</td></tr>"));
    if (!p.PoslovnaJedinicaID.isEmpty())
        RepWrite(red(QStringLiteral("<b>Poslovna jedinica:</b>"), HtmlTekst(p.PoslovnaJedinica)));
    if (!p.KlasaID.isEmpty())
        RepWrite(red(QStringLiteral("<b>Klasa dokumenta:</b>"), HtmlTekst(p.Klasa)));
    // The change of case comes before the escaping, so it cannot touch the entities that the
    // escaping puts into the text.
    if (!p.DokumentID.isEmpty())
        RepWrite(red(QStringLiteral("<b>Dokument:</b>"), HtmlTekst(shell::VelikaSlova(p.Dokument))));
    // The default is every kind but services: whatever "Usluga" says, no row for the other eleven.
    bool ostaleSve = true;
    // Counting starts at 1 because place 0 is the services. With places 1 to kVrstaRobe - 1 all
    // marked, ostaleSve stays true and the row is dropped; one unmarked place turns it false, and
    // the row then lists the marked kinds.
    for (int i = 1; i < kVrstaRobe; ++i)
        ostaleSve = ostaleSve && p.vrste[i];
    if (vrsta && !ostaleSve)
        RepWrite(QStringLiteral("  <tr><td style=\"vertical-align: top\"><b>Vrsta robe:</b></td><td>") +
                 PopisVrstaRobe(p.vrste) + QStringLiteral("</td></tr>"));
    RepWrite(QStringLiteral("</table>"));
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
}

// Needs the main table closed before it, as it opens one of its own. Place and date, the stamp and
// the signature share three cells, and the rows that stand alone span all three. The date is the
// text from the parameters, not today's date.
void IspisiPodnozje(const PodaciObveznika& o, const ParametriPorezaNaPotrosnju& p) {
    RepWrite(QStringLiteral("<table style=\"width: 100%\">"));
    RepWrite(QStringLiteral("  <tr><td colspan=\"3\">&nbsp;</td></tr>"));
    RepWrite(QStringLiteral("  <tr><td>") + HtmlTekst(o.Mjesto) + QStringLiteral(", ") +
             HtmlTekst(p.datumSastavljanja) +
             QStringLiteral("</td><td style=\"text-align: center\">M.P.</td><td style=\"text-align: "
                            "right\">______________________________<br>Potpis poreznog "
                            "obveznika&nbsp;&nbsp;&nbsp;&nbsp;<br>ili ovlaštene "
                            "osobe&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td></tr>"));
    if (p.noviObrazac)
        RepWrite(QStringLiteral(
            "  <tr><td colspan=\"3\">POTVRDA PRIMITKA: _______________________________</td></tr>"));
    RepWrite(QStringLiteral("</table>"));
}

} // namespace

// The statement is put together in the order SELECT, FROM, WHERE, GROUP BY, ORDER BY, and the
// layout is asked for at the columns, the joins, the condition on the mark and the grouping. A
// plain column added for one layout needs its join and its place in GROUP BY as well. Keys and
// dates become part of the text through KljucSql and DatumSql, so no parameters have to be set
// afterwards.
QString UpitPorezaNaPotrosnju(const ParametriPorezaNaPotrosnju& p) {
    reports::SqlIzvjestaja s;
    // The municipality is the unit's when it has one and the entity's otherwise, and name and code
    // follow the same rule. COUNT(DISTINCT) counts a unit once per line, however many documents it
    // issued.
    if (p.noviObrazac)
        s << QStringLiteral(
                 "SELECT ISNULL(LTRIM(RTRIM(Opcine.Naziv)), LTRIM(RTRIM(OP.Naziv))) AS NazivOpcine,")
          << QStringLiteral("  ISNULL(Opcine.Sifra_5, OP.Sifra_5) AS SifraOpcine_5,")
          << QStringLiteral("  COUNT(DISTINCT FakturiranjeZaglavlja.PoslovnaJedinicaID) AS BrojObjekata,");
    else
        s << QStringLiteral(
            "SELECT PoreziNaPotrosnjuAOPOznake.Naziv AS AOPNaziv, PoreziNaPotrosnjuAOPOznake.Oznaka "
            "AS AOPOznaka,");
    // The tax text works from left to right: 128 / 1.28 / 100 * 3 = 3. SUM(SUM(...)) OVER () runs
    // after the grouping and puts the grand total on every row, so lines with bases of 100 and 50
    // both carry 150. The printed totals thus come from the amounts in the database and not from
    // adding up figures already formatted.
    s << kStopaPNP + QStringLiteral(" AS PNPStopa,")
      << QStringLiteral("  SUM(") + osnovica() + QStringLiteral(") AS PNPOsnovica,")
      << QStringLiteral("  SUM(") + osnovica() + QStringLiteral(" / 100 * ") + kStopaPNP +
             QStringLiteral(") AS PNPIznos,")
      << QStringLiteral("  SUM(SUM(") + osnovica() + QStringLiteral(")) OVER () AS UkPNPOsnovica,")
      << QStringLiteral("  SUM(SUM(") + osnovica() + QStringLiteral(" / 100 * ") + kStopaPNP +
             QStringLiteral(")) OVER () AS UkPNPIznos")
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID")
      << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                        "FakturiranjeRoba.KlasifikatorID");
    // The municipality table is joined twice, as Opcine through the unit and as OP through the
    // entity, which gives the SELECT list its fallback. In the old layout the mark hangs on the
    // goods' classifier, so FakturiranjeKlasifikatori has to be joined before it.
    if (p.noviObrazac)
        s << QStringLiteral("LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                            "FakturiranjeZaglavlja.PoslovnaJedinicaID")
          << QStringLiteral("LEFT JOIN Opcine ON Opcine.ID = FakturiranjePoslovneJedinice.OpcinaID")
          << QStringLiteral(
                 "LEFT JOIN RadneOrganizacije RO ON RO.ID = FakturiranjeZaglavlja.RadnaOrganizacijaID")
          << QStringLiteral("LEFT JOIN Opcine OP ON OP.ID = RO.OpcinaID");
    else
        s << QStringLiteral("LEFT JOIN PoreziNaPotrosnjuAOPOznake ON PoreziNaPotrosnjuAOPOznake.ID = "
                            "FakturiranjeKlasifikatori.PorezNaPotrosnjuAOPOznakaID");
    // The end of the period is written as before the following day, so documents with a time of
    // day on the last date still count: for 31 January the condition is Datum < 1 February, and 31
    // January at 18:00 is in. Lines with a null or zero consumption tax drop out, while a document
    // type whose exclusion mark is null takes part.
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1))
      << QStringLiteral("AND ISNULL(FakturiranjeStavke.PorezNaPotrosnjuPosto, 0) <> 0")
      << QStringLiteral("AND ISNULL(FakturiranjeDokumenti.ProdajaNeUlaziUAnalizuProdaje, 0) = 0");
    // Goods whose classifier leads to no mark drop out of the old return, lines and totals alike,
    // although the joins are outer ones. The new layout keeps them.
    if (!p.noviObrazac)
        s << QStringLiteral("AND PoreziNaPotrosnjuAOPOznake.Oznaka IS NOT NULL");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    // A chosen document replaces the condition on output documents rather than adding to it, so a
    // document not marked as output is still reported when it is picked.
    if (!p.DokumentID.isEmpty())
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    else
        s << QStringLiteral("AND ISNULL(FakturiranjeDokumenti.Izlazni, 0) = 1");
    s.Uvjet(QStringLiteral("FakturiranjeDokumenti.KlasaID"), p.KlasaID);
    // The text of this condition has to bring its own AND, as nothing is put in front of it here.
    const QString vrste = UvjetVrsteRobe(p.vrste);
    if (!vrste.isEmpty())
        s << vrste.trimmed();
    // The columns of both municipality tables are grouped, because the SELECT list falls back from
    // one to the other outside any aggregate. Ordering by the same list keeps the rates of a
    // municipality together. The old layout sorts by mark and rate, and its name column is there
    // only for the grouping.
    if (p.noviObrazac)
        s << QStringLiteral("GROUP BY Opcine.Naziv, Opcine.Sifra_5, OP.Naziv, OP.Sifra_5, ") + kStopaPNP
          << QStringLiteral("ORDER BY Opcine.Naziv, Opcine.Sifra_5, OP.Naziv, OP.Sifra_5, ") + kStopaPNP;
    else
        s << QStringLiteral(
                 "GROUP BY PoreziNaPotrosnjuAOPOznake.Naziv, PoreziNaPotrosnjuAOPOznake.Oznaka, ") +
                 kStopaPNP
          << QStringLiteral("ORDER BY PoreziNaPotrosnjuAOPOznake.Oznaka, ") + kStopaPNP;
    return s.tekst();
}

// Both statements run before RepBegin, so a failure in either leaves no report open. Once the
// writing has begun, an exception leads to RepClose and the normal end to RepEnd.
void IspisiObracunPorezaNaPotrosnju(ado::TADOConnection& conn, QWidget* forma,
                                    const ParametriPorezaNaPotrosnju& p) {
    const PodaciObveznika o = obveznik(conn, p.RadnaOrganizacijaID);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // ADO counts this in seconds; the statement has to sum all the matching lines of the period
    // before it returns.
    q.CommandTimeout = 120;
    q.SQL.SetText(UpitPorezaNaPotrosnju(p));
    const QString obrazac = QStringLiteral("Obrazac PP-MI-PO");
    {
        // The block ends the window's life before RepBegin, so the reading window is gone when the
        // writer starts its own progress. Otvori gets no message here, so a database error leaves
        // this function as an exception.
        ProzorDohvata prozor(forma,
                             p.noviObrazac ? QStringLiteral("Obračun poreza na potrošnju (") + obrazac + ')'
                                           : QStringLiteral("Obračun poreza na potrošnju"),
                             QStringLiteral("Dohvat podataka..."));
        prozor.Otvori(q);
    }
    // The row count is also the number of RepStep calls below, one for each row.
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.noviObrazac
                                   ? QStringLiteral("Prodaja - Obračun poreza na potrošnju (") + obrazac + ')'
                                   : QStringLiteral("Prodaja - Obračun poreza na potrošnju"));
        // The title shows the period as typed, while the statement filters by od and do_, so the
        // caller has to keep texts and dates in step.
        const QString razdoblje = QStringLiteral("za razdoblje od ") + HtmlTekst(p.odTekst) +
                                  QStringLiteral(" do ") + HtmlTekst(p.doTekst);
        const QString naslovStil = QStringLiteral("text-align: center; font: bold 4mm Tahoma");
        // Both branches build the same frame: the entity's data on the left and the form's box on
        // the right, then the filters, the title and the head of the main table, which stays open
        // for the rows. Each head has seven columns, and the rows and totals below must match it
        // cell for cell.
        if (p.noviObrazac) {
            RepWrite(QStringLiteral("<table style=\"width: 100%\"><tr><td><table>"));
            RepWrite(red(QStringLiteral("Nadležna ispostava<br>Porezne uprave:"),
                         HtmlTekst(o.PoreznaUpravaBrojIspostave + QStringLiteral(" - ") +
                                   o.PoreznaUpravaNazivIspostave)));
            RepWrite(
                red(QStringLiteral("Naziv/ime i prezime:"), QStringLiteral("<b style=\"font-size: 4mm\">") +
                                                                HtmlTekst(o.Naziv) + QStringLiteral("</b>")));
            RepWrite(red(QStringLiteral("Adresa:"), HtmlTekst(o.Adresa + QStringLiteral(", ") + o.Mjesto)));
            RepWrite(red(QStringLiteral("OIB:"), HtmlTekst(o.OIB)));
            RepWrite(
                QStringLiteral("</table></td><td>&nbsp;</td><td style=\"vertical-align: top; text-align: "
                               "right\">") +
                obrazac + QStringLiteral("</td></tr></table>"));
            IspisiParametre(p);
            RepWrite(
                QStringLiteral("<table style=\"width: 100%\"><tr><td style=\"") + naslovStil +
                QStringLiteral("\">IZVJEŠĆE O OBRAČUNU POREZA NA POTROŠNJU<br>") + razdoblje +
                QStringLiteral("</td></tr><tr><td>&nbsp;</td></tr><tr><td class=\"fontNajmanji\" "
                               "style=\"text-align: right\">[iznosi u valuti obračuna]</td></tr></table>"));
            RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
            // The table-header-group style lets the head repeat on each printed page. OPĆINA/GRAD
            // spans two columns that the second row splits into code and name, hence the rowspan
            // of 2 on the other headings. The third row numbers the columns.
            RepWrite(QStringLiteral(
                " <thead style=\"display: table-header-group\">"
                "<tr><td class=\"okvirLTRB\" rowspan=\"2\" style=\"text-align: center\">Red.<br>broj</td>"
                "<td class=\"okvirTRB\" colspan=\"2\" style=\"text-align: center\">OPĆINA/GRAD</td>"
                "<td class=\"okvirTRB\" rowspan=\"2\" style=\"text-align: center\">BROJ<br>OBJEKATA</td>"
                "<td class=\"okvirTRB\" rowspan=\"2\" style=\"text-align: center\">OSNOVICA</td>"
                "<td class=\"okvirTRB\" rowspan=\"2\" style=\"text-align: center\">STOPA</td>"
                "<td class=\"okvirTRB\" rowspan=\"2\" style=\"text-align: center\">POREZ "
                "NA<br>POTROŠNJU</td></tr>"
                "<tr><td class=\"okvirRB\" style=\"text-align: center\">ŠIFRA</td>"
                "<td class=\"okvirRB\" style=\"text-align: center\">NAZIV</td></tr>"
                "<tr><td class=\"fontNajmanji okvirLRB\" style=\"text-align: center\">1</td>"
                "<td class=\"fontNajmanji okvirRB\" style=\"text-align: center\">2</td>"
                "<td class=\"fontNajmanji okvirRB\" style=\"text-align: center\">3</td>"
                "<td class=\"fontNajmanji okvirRB\" style=\"text-align: center\">4</td>"
                "<td class=\"fontNajmanji okvirRB\" style=\"text-align: center\">5</td>"
                "<td class=\"fontNajmanji okvirRB\" style=\"text-align: center\">6</td>"
                "<td class=\"fontNajmanji okvirRB\" style=\"text-align: center\">7 (5x6)</td></tr></thead>"));
        } else {
            RepWrite(QStringLiteral("<table style=\"width: 100%\"><tr><td><table>"));
            RepWrite(QStringLiteral("  <tr><td colspan=\"2\"><b style=\"font-size: 4mm\">") +
                     HtmlTekst(o.Naziv) + QStringLiteral("</b></td></tr>"));
            RepWrite(red(QStringLiteral("Adresa:"), HtmlTekst(o.Adresa + QStringLiteral(", ") + o.Mjesto)));
            RepWrite(red(QStringLiteral("OIB:"), HtmlTekst(o.OIB)));
            RepWrite(red(QStringLiteral("Broj žiro-računa:"), HtmlTekst(o.ZiroRacun)));
            RepWrite(red(QStringLiteral("Područni ured:"), HtmlTekst(o.PoreznaUpravaNaziv)));
            RepWrite(red(QStringLiteral("Ispostava:"),
                         HtmlTekst(o.PoreznaUpravaBrojIspostave + QStringLiteral(" - ") +
                                   o.PoreznaUpravaNazivIspostave)));
            RepWrite(red(QStringLiteral("Grad - općina:"), HtmlTekst(o.NazivOpcine)));
            // Only the filing date is filled in here; the boxes marked with an asterisk stay blank
            // for the tax office.
            RepWrite(
                QStringLiteral(
                    "</table></td><td>&nbsp;</td><td style=\"text-align: right\">Datum prijave: ") +
                HtmlTekst(p.datumSastavljanja) +
                QStringLiteral("<br>&nbsp;<table style=\"border: 1px solid black\"><tr><td>&nbsp;</td></tr>"
                               "<tr><td>Datum prijema (*): _______________</td></tr><tr><td>&nbsp;</td></tr>"
                               "<tr><td>Ime referenta (*): _______________</td></tr><tr><td>&nbsp;</td></tr>"
                               "</table><table><tr><td class=\"fontNajmanji\" style=\"text-align: center\">* "
                               "Popunjava Porezna uprava</td></tr></table></td></tr></table>"));
            IspisiParametre(p);
            RepWrite(QStringLiteral("<table style=\"width: 100%\"><tr><td>&nbsp;</td></tr><tr><td style=\"") +
                     naslovStil +
                     QStringLiteral("\">MJESEČNO IZVJEŠĆE O OBRAČUNU I UPLATI POREZA NA POTROŠNJU<br>") +
                     razdoblje + QStringLiteral("</td></tr><tr><td>&nbsp;</td></tr></table>"));
            RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
            // No heading is split in this layout, so one row of captions and one of numbers are
            // enough for the seven columns.
            RepWrite(QStringLiteral(
                " <thead style=\"display: table-header-group\">"
                "<tr><td class=\"okvirLTRB\" style=\"text-align: right\">Red.<br>broj</td>"
                "<td class=\"okvirTRB\" style=\"text-align: left\">POREZ NA POTROŠNJU</td>"
                "<td class=\"okvirTRB\" style=\"text-align: center\">OZNAKA<br>ZA AOP</td>"
                "<td class=\"okvirTRB\" style=\"text-align: right\">OSNOVICA ZA<br>OBRAČUN POREZA</td>"
                "<td class=\"okvirTRB\" style=\"text-align: right\">STOPA</td>"
                "<td class=\"okvirTRB\" style=\"text-align: right\">OBRAČUNATI<br>IZNOS POREZA</td>"
                "<td class=\"okvirTRB\" style=\"text-align: right\">UPLAĆENI<br>IZNOS POREZA</td></tr>"
                "<tr><td class=\"okvirLRB\" style=\"text-align: center\">1</td>"
                "<td class=\"okvirRB\" style=\"text-align: center\">2</td>"
                "<td class=\"okvirRB\" style=\"text-align: center\">3</td>"
                "<td class=\"okvirRB\" style=\"text-align: center\">4</td>"
                "<td class=\"okvirRB\" style=\"text-align: center\">5</td>"
                "<td class=\"okvirRB\" style=\"text-align: center\">6</td>"
                "<td class=\"okvirRB\" style=\"text-align: center\">7</td></tr></thead>"));
        }
        // The rate goes through this lambda as well, so it is printed in the same format as the
        // amounts.
        const auto iznos = [&](const char* f) {
            return reports::Iznos(q.FieldByName(QLatin1String(f)).AsCurrency());
        };
        int rbr = 0, objekata = 0;
        // With no rows the loop never runs, and these starting values are what the totals row
        // prints.
        QString ukOsnovica = reports::Iznos(rtl::Currency()), ukIznos = ukOsnovica;
        for (q.First(); !q.Eof(); q.Next()) {
            ++rbr;
            // Every row carries the same grand totals, so the first row already sets them and the
            // later ones change nothing.
            ukOsnovica = iznos("UkPNPOsnovica");
            ukIznos = iznos("UkPNPIznos");
            if (p.noviObrazac) {
                const int broj = q.FieldByName(QStringLiteral("BrojObjekata")).AsInteger();
                // The statement gives no grand total for the premises, unlike base and tax, so the
                // counts of the lines are added up here.
                objekata += broj;
                // The arg call applies to this first literal alone, before any data is joined to
                // it, so a percent sign followed by a digit in a municipality's name stays as it
                // is.
                RepWrite(QStringLiteral("  <tr><td class=\"okvirLRB\" style=\"text-align: center\">%1. </td>")
                             .arg(rbr) +
                         QStringLiteral("<td class=\"okvirRB\" style=\"text-align: center\">") +
                         HtmlTekst(q.FieldByName(QStringLiteral("SifraOpcine_5")).AsString()) +
                         QStringLiteral("&nbsp;</td><td class=\"okvirRB\" style=\"text-align: center\">") +
                         HtmlTekst(q.FieldByName(QStringLiteral("NazivOpcine")).AsString()) +
                         QStringLiteral("&nbsp;</td><td class=\"okvirRB\" style=\"text-align: center\">") +
                         QString::number(broj) +
                         QStringLiteral("</td><td class=\"okvirRB\" style=\"text-align: right\">") +
                         iznos("PNPOsnovica") +
                         QStringLiteral("</td><td class=\"okvirRB\" style=\"text-align: right\">") +
                         iznos("PNPStopa") +
                         QStringLiteral("</td><td class=\"okvirRB\" style=\"text-align: right\">") +
                         iznos("PNPIznos") + QStringLiteral("</td></tr>"));
            } else {
                // The computed and the paid tax, columns 6 and 7, both take PNPIznos; the
                // statement has no separate figure for payments.
                RepWrite(QStringLiteral("  <tr><td class=\"okvirLRB\" style=\"text-align: right\">%1. </td>")
                             .arg(rbr) +
                         QStringLiteral("<td class=\"okvirRB\" style=\"text-align: left\">") +
                         HtmlTekst(q.FieldByName(QStringLiteral("AOPNaziv")).AsString()) +
                         QStringLiteral("</td><td class=\"okvirRB\" style=\"text-align: center\">") +
                         HtmlTekst(q.FieldByName(QStringLiteral("AOPOznaka")).AsString()) +
                         QStringLiteral("</td><td class=\"okvirRB\" style=\"text-align: right\">") +
                         iznos("PNPOsnovica") +
                         QStringLiteral("</td><td class=\"okvirRB\" style=\"text-align: right\">") +
                         iznos("PNPStopa") +
                         QStringLiteral("</td><td class=\"okvirRB\" style=\"text-align: right\">") +
                         iznos("PNPIznos") +
                         QStringLiteral("</td><td class=\"okvirRB\" style=\"text-align: right\">") +
                         iznos("PNPIznos") + QStringLiteral("</td></tr>"));
            }
            framework::izvjestaj::RepStep();
        }
        // The caption spans the first three columns in both layouts. The other four are premises,
        // base, an empty rate and tax in the new form, and base, an empty rate, computed tax and
        // paid tax in the old one.
        if (p.noviObrazac)
            RepWrite(
                QStringLiteral("  <tr><td colspan=\"3\" style=\"text-align: right\">UKUPNO:</td><td "
                               "style=\"text-align: center\">") +
                QString::number(objekata) + QStringLiteral("</td><td style=\"text-align: right\">") +
                ukOsnovica +
                QStringLiteral("</td><td style=\"text-align: right\"> &nbsp; </td><td style=\"text-align: "
                               "right\">") +
                ukIznos + QStringLiteral("</td></tr>"));
        else
            RepWrite(QStringLiteral("  <tr><td colspan=\"3\" style=\"text-align: right\">UKUPNO:</td><td "
                                    "style=\"text-align: right\">") +
                     ukOsnovica + QStringLiteral("</td><td>&nbsp;</td><td style=\"text-align: right\">") +
                     ukIznos + QStringLiteral("</td><td style=\"text-align: right\">") + ukIznos +
                     QStringLiteral("</td></tr>"));
        RepWrite(QStringLiteral("</table>"));
        IspisiPodnozje(o, p);
        reports::KrajStranice();
    } catch (...) {
        // RepEnd is not reached on this path, so the writer is closed here before the exception
        // goes on to the caller.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
