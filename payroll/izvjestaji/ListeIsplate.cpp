/*
 * Prints four lists of one payroll run as HTML pages: the payout list, the signature list, the
 * gross base breakdown and the crisis tax breakdown. A list opens its main statement, reads the
 * run's head with ProcitajObracun and writes the page in one pass over the rows. Where a list is
 * split by unit, a change of unit is seen by comparing a row with the one before, so the statement
 * must sort by the unit's name first. The payout list also runs several statements for each
 * employee. With no rows, the first three return an empty list and a message through poruka, while
 * the tax breakdown returns a page and a row count.
 */
#include "payroll/izvjestaji/ListeIsplate.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/PlaceDatumi.h"
#include "funkcije/SqlPomocne.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonText.h"

namespace payroll::izvjestaji {

namespace {

using framework::izvjestaj::HtmlTekst;

// Handed to the caller through poruka, not shown here, by the three lists that return nothing when
// no row is found.
const QString kNemaIsplata = QStringLiteral("Ne postoje isplate za tražene uvjete.");

// Joins the names with a space when the first name leads, and with a comma when the surname leads,
// so the reader can tell which is which.
QString Ime(const QString& ime, const QString& prezime, bool imePrezime) {
    return imePrezime ? ime + " " + prezime : prezime + ", " + ime;
}

// The run's head as the lists print it. Dates and numbers are already texts; only Dan remains a
// date, because the payout list counts years of service from it. A run that is not found leaves
// empty texts, zeros and an invalid Dan.
struct Obracun {
    QString Naziv, DatumObracuna, DatumIsplate, Godina, Mjesec, Broj, JOPPD, VrstaDohotka;
    double MjesecnaSatnica = 0, VrijednostBoda = 0, PostotakMinulogRada = 0;
    QDate Dan;
};

// The entity and the run are joined without a condition between them, but each is held to one key,
// so at most one row comes back. If either is missing there is no row and the default Obracun is
// returned. The LEFT JOIN keeps a run that has no income kind.
Obracun ProcitajObracun(ado::TADOConnection& conn, const UvjetiListe& u) {
    ado::TADOQuery q;
    Otvori(
        q, conn,
        "SELECT coalesce(R.Naziv, '') AS Naziv, coalesce(R.PostotakMinulogRada, 0) AS PostotakMinulogRada, "
        "O.DatumObracuna, O.DatumIsplate, O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUGodini, "
        "coalesce(O.OznakaObrascaJOPPD, '') AS JOPPD, coalesce(O.MjesecnaSatnica, 0) AS MjesecnaSatnica, "
        "coalesce(O.VrijednostBoda, 0) AS VrijednostBoda, coalesce(V.Naziv, '') AS VrstaDohotka FROM "
        "RadneOrganizacije R, PlacaObracunParametri O LEFT JOIN PlacaVrsteDohotka V ON V.ID = "
        "O.VrstaDohotkaID "
        "WHERE R.ID = " +
            Kljuc(u.radnaOrganizacijaID) + " AND O.ID = " + Kljuc(u.obracunID));
    Obracun o;
    if (q.Eof())
        return o;
    o.Naziv = q.FieldByName("Naziv").AsString();
    o.DatumObracuna = DatumTekst(q.FieldByName("DatumObracuna").AsDateTime());
    o.DatumIsplate = DatumTekst(q.FieldByName("DatumIsplate").AsDateTime());
    o.Godina = q.FieldByName("GodinaObracuna").AsString();
    o.Mjesec = q.FieldByName("MjesecObracuna").AsString();
    o.Broj = q.FieldByName("BrojObracunaUGodini").AsString();
    o.JOPPD = q.FieldByName("JOPPD").AsString();
    o.VrstaDohotka = q.FieldByName("VrstaDohotka").AsString();
    o.MjesecnaSatnica = q.FieldByName("MjesecnaSatnica").AsFloat();
    o.VrijednostBoda = q.FieldByName("VrijednostBoda").AsFloat();
    o.PostotakMinulogRada = q.FieldByName("PostotakMinulogRada").AsFloat();
    o.Dan = q.FieldByName("DatumObracuna").AsDateTime().date();
    return o;
}

// The sort columns without ORDER BY, so that a caller can put the unit's name in front. 1 sorts by
// first name, 2 by the employee's mark, anything else by surname. The statement must use the alias
// D for the employees.
QString Redoslijed(int poredak) {
    return poredak == 1   ? QStringLiteral("D.Ime, D.Prezime")
           : poredak == 2 ? QStringLiteral("D.OznakaRadnika")
                          : QStringLiteral("D.Prezime, D.Ime");
}

// The head of the signature list and of the gross base breakdown: title, entity, unit,
// dates and the run's numbers.
void GlavaListe(QStringList& h, const UvjetiListe& u, const Obracun& o, const QString& naslov,
                const QString& sirina, bool prvi, bool jedinica, const QString& oj, bool neisplata) {
    // The first heading carries no page break, otherwise the print would begin with an empty page;
    // later ones start a new page. The title is put in as given, without escaping, and both
    // callers pass fixed text that begins with a space to part it from the module's name.
    h << "<table width=\"" + sirina + "\" border=\"0\" cellspacing=\"0\"" +
             (prvi ? QString() : QStringLiteral(" style=\"page-break-before: always\"")) + ">"
      << "<tr>" +
             Td("<b>" + HtmlTekst(shell::VelikaSlova(u.modul)) + naslov + "</b>",
                "colspan=\"3\" class=\"fontVeliki bojaSiva\"") +
             "</tr>"
      << "<tr>" + Td("Poslovni subjekt:") + Td("<b>" + HtmlTekst(o.Naziv) + "</b>", "colspan=\"2\"") +
             "</tr>";
    if (jedinica)
        h << "<tr>" + Td("Organizacijska jedinica:") + Td("<b>" + HtmlTekst(oj) + "</b>", "colspan=\"2\"") +
                 "</tr>";
    // Labels and values are two cells whose lines are matched by their breaks, so the print date
    // has to be added to both or to neither. For a list of unpaid wages the second label changes
    // to the due date, while the value stays the run's payment date.
    h << "<tr>" +
             Td(QStringLiteral("  Datum obračuna:") +
                (neisplata ? QStringLiteral("  <br>Datum dospjeća:")
                           : QStringLiteral("  <br>Datum isplate:")) +
                (u.ispisDatuma ? QStringLiteral("<br>Datum ispisa:") : QString())) +
             Td(o.DatumObracuna + "&nbsp;<br>" + o.DatumIsplate + "&nbsp;" +
                (u.ispisDatuma ? "<br>" + u.datumIspisa.toString(QStringLiteral("dd.MM.yyyy")) : QString())) +
             TdD("<table width=\"30%\" cellspacing=\"0\"><tr><td align=\"center\" "
                 "class=\"okvirLT\">Godina</td>"
                 "<td align=\"center\" class=\"okvirLT\">Mjesec</td><td align=\"center\" "
                 "class=\"okvirLTR\">Broj</td></tr><tr><td align=\"center\" class=\"okvirLTB\">" +
                 o.Godina + "</td><td align=\"center\" class=\"okvirLTB\">" + o.Mjesec +
                 "</td><td align=\"center\" class=\"okvirLTRB\">" + o.Broj + "</td></tr></table>") +
             "</tr>"
      << "</table>"
      << "<div>&nbsp;</div>";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Payout list of personal income

QStringList IspisIsplatneListe(ado::TADOConnection& conn, const UvjetiListe& u, QString* poruka) {
    // Leaves out headers where gross, net and hours are all zero or NULL. One of them above zero
    // is enough: a header with 168 hours and no amounts is still listed.
    const QString zaglavlja =
        "Z.ObracunID = " + Kljuc(u.obracunID) +
        (u.jedinicaID.isEmpty() ? QString() : " AND Z.OrganizacijskaJedinicaID = " + Kljuc(u.jedinicaID)) +
        " AND (coalesce(Z.BrutoUkupno, 0) > 0 OR coalesce(Z.NetoUkupno, 0) > 0 OR "
        "coalesce(Z.SatiUkupno, 0) > 0)";
    // Sorts by the unit's own name, not by the replaced text, so employees without a unit come
    // first and together, under the "Nedefinirana org. jedinica" heading.
    const QString poUnit = u.poJedinicama ? QStringLiteral("OJ.Naziv NULLS FIRST, ") : QString();
    ado::TADOQuery q;
    try {
        // Tax and surtax include their annual corrections, and the amount in hand is reduced by
        // the same corrections. With 1000 in hand and corrections of -20 and -2 the amount becomes
        // 1022. The sort by unit must come before the chosen order, or one unit would open several
        // groups below.
        Otvori(
            q, conn,
            "SELECT Z.ID::text AS ZaglavljeID, D.ID::text AS ID, coalesce(D.Ime, '') AS Ime, "
            "coalesce(D.Prezime, "
            "'') "
            "AS Prezime, coalesce(D.OIB, '') AS OIB, coalesce(Z.BrojBodova, 0) AS BrojBodova, "
            "coalesce(OJ.Naziv, "
            "'Nedefinirana org. jedinica') AS NazivOJ, round(coalesce(Z.IznosIsplataNaRuke, 0) - "
            "(coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)), 2) "
            "AS "
            "IznosIsplataNaRuke, round(coalesce(Z.PorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, "
            "0), "
            "2) AS "
            "PorezIznos, round(coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), 2) "
            "AS "
            "PrirezIznos, round(coalesce(Z.MinuliBruto, 0), 2) AS MinuliBruto, round(coalesce(Z.BrutoUkupno, "
            "0), "
            "2) "
            "AS BrutoUkupno, coalesce(Z.SatiUkupno, 0) AS SatiUkupno, "
            "round(coalesce(Z.IskoristenoOslobodjenjeIznos, "
            "0), 2) AS IskoristenoOslobodjenjeIznos, round(coalesce(Z.PoreznaOsnovicaIznos, 0), 2) AS "
            "PoreznaOsnovicaIznos, round(coalesce(Z.IznosNaknada, 0), 2) AS IznosNaknada, "
            "round(coalesce(Z.IznosObustava, 0), 2) AS IznosObustava, round(coalesce(Z.KrizniPorezIznos, 0), "
            "2) "
            "AS "
            "KrizniPorezIznos "
            "FROM PlacaObracunParametri O JOIN PlacaZaglavlja Z ON "
            "Z.ObracunID = "
            "O.ID LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = Z.OrganizacijskaJedinicaID JOIN "
            "KadrovskaDjelatnici "
            "D ON D.ID = Z.DjelatnikID WHERE O.ID = " +
                Kljuc(u.obracunID) + " AND " + zaglavlja + " ORDER BY " + poUnit + Redoslijed(u.poredak));
    } catch (const std::exception& e) {
        // A failed main statement is told to the user here and ends the list; poruka is left as it
        // was, so a caller can tell this from a run without payments.
        framework::ShowMessage("Nije uspio dohvat djelatnika.\r\n\r\n" + funkcije::TekstGreske(e));
        return {};
    }
    if (q.Eof()) {
        if (poruka)
            *poruka = kNemaIsplata;
        return {};
    }
    const Obracun o = ProcitajObracun(conn, u);
    // Four parallel columns of an employee's wage kinds. Each item must add one entry to every
    // list, since they are joined with line breaks and read across.
    struct Stavke {
        QStringList naziv, sati, bruto, neto;
    };
    QStringList h;
    GlavaStranice(
        h, u.modul + " - Isplatna lista osobnog dohotka",
        QStringLiteral("td {padding-left: 2mm; padding-top: 1px; padding-right: 1mm; padding-bottom: 1px;}"));
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<tr>" + Td(HtmlTekst(o.Naziv)) +
             Td("<b>" + HtmlTekst(o.VrstaDohotka) + " za " + o.Mjesec + " / " + o.Godina +
                    " (JOPPD: " + HtmlTekst(o.JOPPD) + ")</b>",
                "colspan=\"2\" class=\"okvirLTRB\"") +
             "</tr>"
      << "<tr>" + Td(u.jedinicaID.isEmpty() ? QString() : HtmlTekst(u.nazivJedinice)) +
             Td("Datum obračuna:") + Td(o.DatumObracuna) + "</tr>"
      << "<tr>" + Td("<b>ISPLATNA LISTA OSOBNOG DOHOTKA</b>", "class=\"fontVeliki\"") + Td("Datum isplate:") +
             Td(o.DatumIsplate) + "</tr>"
      << "<tr>" + Td("Vrijednost boda: " + Iznos(o.VrijednostBoda, 3)) + Td(QString()) + Td(QString()) +
             "</tr>"
      << "<tr>" + Td("Mjesečna satnica: " + Iznos(o.MjesecnaSatnica)) + Td(QString()) + Td(QString()) +
             "</tr>"
      << "</table>"
      << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<thead style=\"display: table-header-group\">"
      << "<tr>" + Td("Rbr", "rowspan=\"2\" class=\"bojaSiva okvirLTB\"") +
             Td("DJELATNIK", "colspan=\"12\" class=\"bojaSiva okvirLTRB\"") + "</tr>";
    QString glava = "<tr>";
    // Twelve titles, one for each column under the employee's heading with its colspan of 12; with
    // the number column the table is 13 wide, and the rows below are built to fill that. A title
    // with a break stands over two figures, one above the other.
    const QStringList naslovi = {"Vrste zarada",
                                 "Sati",
                                 "Bruto",
                                 "Neto",
                                 "Dopr. NA<br>Dopr. IZ",
                                 "Osob. odb.<br>Por. osnov.",
                                 "Porez<br>Prirez",
                                 "Naknade",
                                 "Neto plaća",
                                 "Pos. porez",
                                 "Obustave<br>Krediti",
                                 "Isplata"};
    // The first title is aligned left over the names and the rest right over the figures; the last
    // one closes the frame with a right border.
    for (int k = 0; k < naslovi.size(); ++k)
        glava += (k == 0 ? Td(naslovi[k], "class=\"bojaSiva okvirLB\"")
                         : TdD(naslovi[k], k == naslovi.size() - 1 ? "class=\"bojaSiva okvirLRB\""
                                                                   : "class=\"bojaSiva okvirLB\""));
    h << glava + "</tr>"
      << "</thead>";
    // The sums: hours, gross, contributions on, from, tax, surtax, compensations, net pay,
    // special tax, deductions, loans, payout.
    enum {
        sSati,
        sBruto,
        sNa,
        sIz,
        sPorez,
        sPrirez,
        sNaknade,
        sNeto,
        sPoseban,
        sObustave,
        sKrediti,
        sIsplata,
        sBroj
    };
    // grupa is cleared at each new unit and ukupno runs through the whole list. Both are indexed
    // by the enumeration above, with sBroj as their size.
    double grupa[sBroj] = {}, ukupno[sBroj] = {};
    // Writes one line of sums. The net column of wage kinds and the column of relief and tax base
    // have no sum, so they get empty cells to hold the 13 columns. The description goes in as
    // markup; a unit's name must be escaped by the caller.
    const auto zbroj = [&](const QString& opis, const double* v) {
        h << "<tr>" + Td("<br><b>" + opis + "</b>", "colspan=\"2\" class=\"okvirT\"") +
                 TdD("<br>" + Iznos(v[sSati]), "class=\"okvirT\"") +
                 TdD("<br>" + Iznos(v[sBruto]), "class=\"okvirT\"") + Td(QString(), "class=\"okvirT\"") +
                 TdD(Iznos(v[sNa]) + "<br>" + Iznos(v[sIz]), "class=\"okvirT\"") +
                 Td(QString(), "class=\"okvirT\"") +
                 TdD(Iznos(v[sPorez]) + "<br>" + Iznos(v[sPrirez]), "class=\"okvirT\"") +
                 TdD(Iznos(v[sNaknade]), "class=\"okvirT\"") + TdD(Iznos(v[sNeto]), "class=\"okvirT\"") +
                 TdD(Iznos(v[sPoseban]), "class=\"okvirT\"") +
                 TdD(Iznos(v[sObustave]) + "<br>" + Iznos(v[sKrediti]), "class=\"okvirT\"") +
                 TdD(Iznos(v[sIsplata]), "class=\"okvirT\"") + "</tr>";
    };
    // A list held to one unit has nothing to group, so it gets neither unit headings nor unit
    // sums, even when sorting by units is asked for.
    const bool grupiraj = u.jedinicaID.isEmpty() && u.poJedinicama;
    // Stands for "no unit yet": it differs from the first unit, so that one gets its heading, and
    // the check below keeps a sum from being printed before it.
    QString tekuca = QStringLiteral("_*_");
    int rb = 0;
    for (; !q.Eof(); q.Next()) {
        const QString oj = q.FieldByName("NazivOJ").AsString();
        if (grupiraj && oj != tekuca) {
            // The sum belongs to the unit just finished, so it is written under the old name,
            // before the new heading and before grupa is cleared.
            if (u.ispisUkupno && tekuca != QStringLiteral("_*_"))
                zbroj("Ukupno za " + HtmlTekst(tekuca) + ":", grupa);
            h << "<tr>" + Td("<b>" + HtmlTekst(oj) + "</b>", "colspan=\"13\" class=\"fontVeliki\"") + "</tr>";
            // Numbering starts again at 1 within each unit.
            rb = 0;
            std::fill(std::begin(grupa), std::end(grupa), 0.0);
        }
        const QString ime = q.FieldByName("Ime").AsString(), prezime = q.FieldByName("Prezime").AsString();
        // Years of service are counted to the first day of the month of the calculation date: a
        // run dated 31.01.2026 uses 01.01.2026. When the calculation fails, the user is told and
        // the employee is listed with 0 years.
        int staz = 0;
        try {
            staz = funkcije::IzracunajGodineRadnogStaza(conn, q.FieldByName("ID").AsString(),
                                                        QDate(o.Dan.year(), o.Dan.month(), 1));
        } catch (const std::exception& e) {
            framework::ShowMessage("Nije uspio dohvat radnog staža za djelatnika " + ime + " " + prezime +
                                   ".\r\n\r\n" + funkcije::TekstGreske(e));
        }
        const QString zaglavlje = Kljuc(q.FieldByName("ZaglavljeID").AsString());
        // Each of the employee's reads that fails is told and the list goes on without it.
        const auto procitaj = [&](const QString& tekst, const QString& sql, const auto& obradi) {
            // Opens a query of its own, so the main one keeps its place. A failure ends just this
            // read: a figure that was to be filled keeps its starting value, and the employee's
            // row is still written.
            try {
                ado::TADOQuery r;
                Otvori(r, conn, sql);
                obradi(r);
            } catch (const std::exception& e) {
                framework::ShowMessage(tekst + ime + " " + prezime + ".\r\n\r\n" + funkcije::TekstGreske(e));
            }
        };
        // Makes a handler that stores the first column of the first row, or 0 when there is no
        // row. It holds a reference to its target, so the target must live as long as the handler;
        // here it is used at once within the same pass.
        const auto zbrojIznosa = [](double& cilj) {
            return [&cilj](ado::TADOQuery& r) { cilj = r.Eof() ? 0 : r.Fields(0).AsFloat(); };
        };
        Stavke st;
        // The seniority part is taken out of an item's gross because it has a line of its own
        // further down: gross 1000 with 50 for seniority shows 950. The net of an item is marked
        // as visible just for compensations and sick leave.
        procitaj(QStringLiteral("Nije uspio dohvat vrsta zarada za djelatnika "),
                 "SELECT coalesce(VZ.Naziv, '') AS Naziv, coalesce(S.StimulacijaPostotak, 0) AS "
                 "StimulacijaPostotak, coalesce(S.BrojSati, 0) AS BrojSati, coalesce(S.BrutoPlaca, 0) - "
                 "coalesce(S.MinuliRadBruto, 0) AS Bruto, coalesce(S.NetoPlaca, 0) AS Neto, "
                 "(coalesce(VZ.Naknada, 0) = 1 OR coalesce(VZ.Bolovanje, 0) = 1) AS NetoVidljiv FROM "
                 "PlacaStavke S JOIN PlacaVrsteZarada VZ ON VZ.ID = S.VrstaZaradeID WHERE S.ZaglavljeID = " +
                     zaglavlje + " ORDER BY S.RedniBroj",
                 [&](ado::TADOQuery& r) {
                     for (; !r.Eof(); r.Next()) {
                         const double stim = r.FieldByName("StimulacijaPostotak").AsFloat();
                         // The incentive is put after the name when it is not zero, for example "
                         // (10,00%)".
                         st.naziv << HtmlTekst(r.FieldByName("Naziv").AsString()) +
                                         (stim != 0 ? " (" + Iznos(stim) + "%)" : QString());
                         st.sati << Iznos(r.FieldByName("BrojSati").AsFloat());
                         st.bruto << Iznos(r.FieldByName("Bruto").AsFloat());
                         // A hidden net still adds an entry with a blank, otherwise the nets of
                         // later items would move up beside the wrong kinds.
                         st.neto << (r.FieldByName("NetoVidljiv").AsBoolean()
                                         ? Iznos(r.FieldByName("Neto").AsFloat())
                                         : QStringLiteral("&nbsp;"));
                     }
                 });
        // Contributions of the version in force on the run's day, by the pattern of their code.
        const auto doprinosi = [&](const QString& uzorak) {
            // Sums the run's contributions whose code matches the pattern, passed in already
            // quoted. The inner SELECT finds, for each contribution, the latest version that
            // starts no later than the calculation date: with versions from 1 January and 1 July,
            // a run dated 30 June takes the January one. Entries tied to another version are not
            // counted. The outer coalesce gives 0 when nothing matches.
            return "SELECT coalesce(sum(round(P.IznosDoprinosa, 2)), 0) FROM PlacaDoprinosiPrometna P JOIN "
                   "PlacaOsnovniDoprinosiStavke V ON V.ID = P.OsnovniDoprinosiStavkeID JOIN "
                   "PlacaOsnovniDoprinosi OD ON OD.ID = V.ZaglavljeID WHERE P.ZaglavljeID = " +
                   zaglavlje + " AND OD.Sifra LIKE " + uzorak +
                   " AND V.VaziOdDatuma = (SELECT max(V2.VaziOdDatuma) FROM PlacaOsnovniDoprinosiStavke V2 "
                   "WHERE V2.ZaglavljeID = V.ZaglavljeID AND V2.VaziOdDatuma <= (SELECT O.DatumObracuna FROM "
                   "PlacaObracunParametri O WHERE O.ID = " +
                   Kljuc(u.obracunID) + "))";
        };
        // They start at zero because a read that fails leaves its figure untouched, and the row is
        // still computed with it.
        double doprinosiIz = 0, doprinosiNa = 0, obustave = 0, krediti = 0, brojKredita = 0;
        procitaj(QStringLiteral("Nije uspio dohvat doprinosa iz plaće za djelatnika "),
                 doprinosi(QStringLiteral("'iz%'")), zbrojIznosa(doprinosiIz));
        procitaj(QStringLiteral("Nije uspio dohvat doprinosa na plaću za djelatnika "),
                 doprinosi(QStringLiteral("'na%'")), zbrojIznosa(doprinosiNa));
        // Deductions are summed from the run's own entries for this header; the joins keep those
        // whose employee record and deduction kind both exist.
        procitaj(
            QStringLiteral("Nije uspio dohvat obustava za djelatnika "),
            "SELECT coalesce(sum(coalesce(P.Iznos, 0)), 0) FROM PlacaObustavePrometna P JOIN "
            "PlacaDjelatnikObustave DO1 ON DO1.ID = P.DjelatnikObustaveID JOIN PlacaObustave OB ON OB.ID "
            "= DO1.ZaglavljeID WHERE P.ZaglavljeID = " +
                zaglavlje,
            zbrojIznosa(obustave));
        procitaj(QStringLiteral("Nije uspio dohvat broja kredita za djelatnika "),
                 "SELECT count(*) FROM PlacaKreditiPrometna P WHERE P.ZaglavljeID = " + zaglavlje +
                     " AND P.IznosKredita > 0",
                 zbrojIznosa(brojKredita));
        // The sum of loans is asked for when the count found at least one loan above zero, which
        // saves a statement for employees without loans. The count is read by the same handler as
        // the amounts, hence its type double. The sum takes just loans that name a creditor.
        if (brojKredita > 0)
            procitaj(
                QStringLiteral("Nije uspio dohvat kredita za djelatnika "),
                "SELECT coalesce(sum(P.IznosKredita), 0) FROM PlacaKreditiPrometna P JOIN PlacaKrediti K "
                "ON K.ID = P.KreditID WHERE P.ZaglavljeID = " +
                    zaglavlje + " AND P.IznosKredita > 0 AND K.KreditorID IS NOT NULL",
                zbrojIznosa(krediti));
        // A negative sum is taken as zero, in print as well as in the payout of the totals, so -30
        // does not raise the amount.
        obustave = std::max(0.0, obustave);
        krediti = std::max(0.0, krediti);
        const double naRuke = q.FieldByName("IznosIsplataNaRuke").AsFloat(),
                     poseban = q.FieldByName("KrizniPorezIznos").AsFloat();
        // A tax base below zero is printed as 0,00.
        const double osnovica = std::max(0.0, q.FieldByName("PoreznaOsnovicaIznos").AsFloat());
        // Filled by position, so the order must be that of the enumeration above; a value inserted
        // in one place alone would put the sums under the wrong titles. Net pay is the amount in
        // hand with the special tax added back: 950 in hand and 50 of tax give 1000. With
        // deductions of 100 and loans of 200 the last value is 950 - 300 = 650.
        const double v[sBroj] = {q.FieldByName("SatiUkupno").AsFloat(),
                                 q.FieldByName("BrutoUkupno").AsFloat(),
                                 doprinosiNa,
                                 doprinosiIz,
                                 q.FieldByName("PorezIznos").AsFloat(),
                                 q.FieldByName("PrirezIznos").AsFloat(),
                                 q.FieldByName("IznosNaknada").AsFloat(),
                                 naRuke + poseban,
                                 poseban,
                                 obustave,
                                 krediti,
                                 naRuke - (obustave + krediti)};
        const QString mala = QStringLiteral("class=\"fontNajmanji\"");
        // An employee takes two table rows joined by the number cell, which spans both: the first
        // has 1 + 4 + 8 columns, the second the remaining 12. The bracket shows how seniority is
        // reckoned: 10 years at 0,5 percent print as "[10 * 0,500% = 0,050]".
        h << "<tr>" + Td(QString::number(++rb) + ".", "rowspan=\"2\" valign=\"top\" class=\"okvirT\"") +
                 Td("<b>" + HtmlTekst(Ime(ime, prezime, u.imePrezime)) + "</b>",
                    "colspan=\"4\" class=\"okvirT\"") +
                 Td("&nbsp;&nbsp;&nbsp; OIB: " + HtmlTekst(q.FieldByName("OIB").AsString()) +
                        "&nbsp;&nbsp;&nbsp; Broj bodova: " + Iznos(q.FieldByName("BrojBodova").AsFloat(), 3) +
                        "&nbsp;&nbsp;&nbsp; Godina staža: " + QString::number(staz) + "&nbsp;&nbsp;&nbsp; [" +
                        QString::number(staz) + " * " + Iznos(o.PostotakMinulogRada, 3) +
                        "% = " + Iznos(staz * o.PostotakMinulogRada / 100, 3) + "]",
                    "colspan=\"8\" class=\"okvirT fontNajmanji\"") +
                 "</tr>"
          << "<tr>" + Td(st.naziv.join("<br>"), mala) + TdD(st.sati.join("<br>")) +
                 TdD(st.bruto.join("<br>")) + TdD(st.neto.join("<br>")) +
                 TdD(Iznos(v[sNa]) + "<br>" + Iznos(v[sIz])) +
                 TdD(Iznos(q.FieldByName("IskoristenoOslobodjenjeIznos").AsFloat()) + "<br>" +
                     Iznos(osnovica)) +
                 TdD(Iznos(v[sPorez]) + "<br>" + Iznos(v[sPrirez])) + TdD(Iznos(v[sNaknade])) +
                 TdD(Iznos(v[sNeto])) + TdD(Iznos(poseban)) + TdD(Iznos(obustave) + "<br>" + Iznos(krediti)) +
                 TdD(Iznos(naRuke - q.FieldByName("IznosObustava").AsFloat())) + "</tr>";
        // Seniority gross from the header, shown apart because the item lines above are printed
        // without it. The row is left out when the amount is zero. The number cell's span has
        // ended, so the row opens with an empty cell.
        if (q.FieldByName("MinuliBruto").AsFloat() != 0)
            h << "<tr>" + Td(QString()) + Td("Minuli rad:") + Td(QString()) +
                     TdD(Iznos(q.FieldByName("MinuliBruto").AsFloat())) + Td(QString(), "colspan=\"9\"") +
                     "</tr>";
        // Hours and gross come from the header and are not added up from the item lines above.
        h << "<tr>" + Td(QString()) + Td("Ukupno:") + TdD(Iznos(v[sSati])) + TdD(Iznos(v[sBruto])) +
                 Td(QString(), "colspan=\"9\"") + "</tr>";
        // Adds the employee to the unit and to the whole list. This has to follow the change of
        // unit at the top of the loop, which clears grupa.
        for (int k = 0; k < sBroj; ++k) {
            grupa[k] += v[k];
            ukupno[k] += v[k];
        }
        // Remembered after the row is finished, so that at the next change of unit the sum can
        // still be written under this name.
        tekuca = oj;
    }
    // The last unit has no following row to set off its sum, so it is written here, ahead of the
    // sum of the whole list.
    if (u.ispisUkupno) {
        if (grupiraj)
            zbroj("Ukupno za " + HtmlTekst(tekuca) + ":", grupa);
        zbroj(QStringLiteral("UKUPNO:"), ukupno);
    }
    h << "</table>"
      << "</body>"
      << "</html>";
    return h;
}

// ---------------------------------------------------------------------------------------------
// Signature list

QStringList IspisPotpisneListe(ado::TADOConnection& conn, const UvjetiListe& u, QString* poruka) {
    // One row for each header of the run, optionally held to one unit or one employee. Unlike the
    // payout list it also keeps headers whose amounts are zero, and an error of the statement is
    // not caught here but goes on to the caller.
    ado::TADOQuery q;
    Otvori(q, conn,
           "SELECT round(coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
           "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)), 2) AS IznosIsplataNaRuke, "
           "round(coalesce(Z.IznosObustava, "
           "0), 2) AS IznosObustava, coalesce(D.Ime, '') AS Ime, coalesce(D.Prezime, '') AS Prezime, "
           "coalesce(D.OznakaRadnika, '') AS OznakaRadnika, coalesce(D.Zvanje, '') AS Zvanje, "
           "coalesce(OJ.Naziv, '') "
           "AS OJNaziv FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID LEFT JOIN "
           "OrganizacijskeJedinice OJ ON OJ.ID = Z.OrganizacijskaJedinicaID WHERE Z.ObracunID = " +
               Kljuc(u.obracunID) + " AND Z.RadnaOrganizacijaID = " + Kljuc(u.radnaOrganizacijaID) +
               (u.jedinicaID.isEmpty() ? QString()
                                       : " AND Z.OrganizacijskaJedinicaID = " + Kljuc(u.jedinicaID)) +
               (u.djelatnikID.isEmpty() ? QString() : " AND Z.DjelatnikID = " + Kljuc(u.djelatnikID)) +
               " ORDER BY " + (u.poJedinicama ? QStringLiteral("OJ.Naziv NULLS FIRST, ") : QString()) +
               Redoslijed(u.poredak));
    // Leaves before anything is written, so the loop below has at least one row and opens at least
    // one table.
    if (q.Eof()) {
        if (poruka)
            *poruka = kNemaIsplata;
        return {};
    }
    const Obracun o = ProcitajObracun(conn, u);
    QStringList h;
    GlavaStranice(h, u.modul + " - Potpisna lista", QStringLiteral("td { padding: 1mm }"));
    // The attribute begins with a space and is trimmed where a cell is made; without lines it is
    // empty and the cells get no class.
    const QString sv = QStringLiteral("class=\"bojaSiva\""),
                  crta = u.linija ? QStringLiteral(" class=\"okvirB\"") : QString();
    QString prosla = QStringLiteral("___");
    int rb = 1;
    bool prvi = true;
    for (; !q.Eof(); q.Next()) {
        const QString oj = q.FieldByName("OJNaziv").AsString();
        // The first row opens a table in any case. Later ones do so at a change of unit, and only
        // when the list is split by units; otherwise the whole list is one table under one
        // heading.
        if (prvi || (u.poJedinicama && oj != prosla)) {
            // The previous unit's table must be closed before the next heading, which is a table
            // of its own on a new page.
            if (!prvi)
                h << "</table>";
            rb = 1;
            // The unit's row in the heading is printed when the list is split by units or held to
            // one; the name comes from the current row.
            GlavaListe(h, u, o, QStringLiteral(" - POTPISNA LISTA"), QStringLiteral("90%"), prvi,
                       u.poJedinicama || !u.jedinicaID.isEmpty(), oj, u.neisplata);
            prvi = false;
            // The notice of non-payment is repeated under each heading, as every unit's sheet
            // stands by itself. The text is escaped first and its line ends turned into breaks
            // afterwards; the other way round the breaks would be printed as text.
            if (u.neisplata && !u.neisplataTekst.trimmed().isEmpty())
                h << "<table width=\"90%\" cellspacing=\"0\" style=\"border: 1px solid black\"><tr>" +
                         Td(shell::ZamijeniNoveRedoveSBr(HtmlTekst(u.neisplataTekst)),
                            "class=\"fontSrednji\"") +
                         "</tr></table>"
                  << "<div>&nbsp;</div>";
            // Columns that are switched off keep their place with an empty title, so the table has
            // six columns whatever is chosen. The name leads for order 1 alone; the order by mark
            // prints the surname first, as the rows do.
            h << "<table width=\"90%\" border=\"0\" cellspacing=\"0\">"
              << "<thead style=\"display: table-header-group\"><tr>" + TdD("R.br.", sv) +
                     Td(u.poredak == 1 ? "IME I PREZIME" : "PREZIME I IME", sv) +
                     Td(u.ispisZvanja ? "ZVANJE" : "", sv) + Td(u.ispisOznake ? "OZNAKA" : "", sv) +
                     TdD(u.ispisIznosa ? "ISPLATA" : "", sv) + Td("POTPIS", sv) + "</tr></thead>";
        }
        const QString ime = q.FieldByName("Ime").AsString(), prezime = q.FieldByName("Prezime").AsString();
        // An empty cell for a column that is switched off; otherwise the escaped text with a
        // trailing blank that keeps the cell from collapsing when the value is empty.
        const auto polje = [&](bool ima, const QString& v) {
            return ima ? HtmlTekst(v) + "&nbsp;" : QString();
        };
        // The amount to sign for is the amount in hand less the header's deductions: 1000 less 150
        // prints 850,00. The name is put in capitals before it is escaped, since capitals would
        // spoil the escape sequences. The signature cell has its bottom line whether or not the
        // other cells do, and is made two lines high when more room is asked for.
        h << "<tr>" + TdD(QString::number(rb) + ".&nbsp;", crta.trimmed()) +
                 Td(HtmlTekst(shell::VelikaSlova(Ime(ime, prezime, u.poredak == 1))) + "&nbsp;",
                    crta.trimmed()) +
                 Td(polje(u.ispisZvanja, q.FieldByName("Zvanje").AsString()), crta.trimmed()) +
                 Td(polje(u.ispisOznake, q.FieldByName("OznakaRadnika").AsString()), crta.trimmed()) +
                 TdD(u.ispisIznosa ? Iznos(q.FieldByName("IznosIsplataNaRuke").AsFloat() -
                                           q.FieldByName("IznosObustava").AsFloat()) +
                                         "&nbsp;"
                                   : QString(),
                     crta.trimmed()) +
                 Td(u.razmak ? QStringLiteral("&nbsp;<br>&nbsp;") : QStringLiteral("&nbsp;"),
                    "class=\"okvirB\"") +
                 "</tr>";
        ++rb;
        // Kept for the next row's comparison; it has an effect just when the list is split by
        // units.
        prosla = oj;
    }
    // Closes the table of the last unit, which no change of unit has closed.
    h << "</table>"
      << "</body>"
      << "</html>";
    return h;
}

// ---------------------------------------------------------------------------------------------
// Gross base breakdown

QStringList IspisSpecifikacijeBrutoOsnovice(ado::TADOConnection& conn, const UvjetiListe& u,
                                            QString* poruka) {
    // Sums the gross base of the items into one row for a surname, first name and unit, rounding
    // each item before it is added. Headers without items do not appear. The order is written out
    // here and not taken from Redoslijed, whose second choice sorts by D.OznakaRadnika, a column
    // that is not in this GROUP BY.
    ado::TADOQuery q;
    Otvori(
        q, conn,
        "SELECT coalesce(D.Prezime, '') AS Prezime, coalesce(D.Ime, '') AS Ime, "
        "sum(round(coalesce(S.BrutoOsnovica, "
        "0), 2)) AS BrutoOsnovica, coalesce(OJ.Naziv, '* nedefinirana') AS OJNaziv FROM PlacaStavke S JOIN "
        "PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID JOIN "
        "KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = "
        "Z.OrganizacijskaJedinicaID WHERE Z.ObracunID = " +
            Kljuc(u.obracunID) + " AND Z.RadnaOrganizacijaID = " + Kljuc(u.radnaOrganizacijaID) +
            (u.jedinicaID.isEmpty() ? QString()
                                    : " AND Z.OrganizacijskaJedinicaID = " + Kljuc(u.jedinicaID)) +
            " GROUP BY O.ID, D.Prezime, D.Ime, OJ.Naziv ORDER BY " +
            (u.poJedinicama ? QStringLiteral("OJ.Naziv NULLS FIRST, ") : QString()) +
            (u.poredak == 1 ? QStringLiteral("D.Ime, D.Prezime") : QStringLiteral("D.Prezime, D.Ime")));
    if (q.Eof()) {
        if (poruka)
            *poruka = kNemaIsplata;
        return {};
    }
    const Obracun o = ProcitajObracun(conn, u);
    QStringList h;
    GlavaStranice(h, u.modul + " - Specifikacija bruto osnovice", QStringLiteral("td { padding: 1mm }"));
    const QString sv = QStringLiteral("class=\"bojaSiva okvirLTB\""),
                  crta = u.linija ? QStringLiteral("class=\"okvirB\"") : QString();
    // Holds the unit of the previous row; the first row does not depend on it, because prvi opens
    // its table.
    QString prosla = QStringLiteral("___");
    int rb = 1;
    // The total of the table now open, not of the whole list; zatvori clears it.
    double ukupno = 0;
    bool prvi = true;
    // Writes the total row, closes the table and sets the total to zero for the next unit. It is
    // called at each change of unit and once after the loop. There is no sum over the units
    // together.
    const auto zatvori = [&] {
        h << "<tr>" + Td("<b>UKUPNO</b>", "colspan=\"2\" class=\"bojaSiva okvirT\"") +
                 TdD("<b>" + Iznos(ukupno) + "</b>", "class=\"bojaSiva okvirT\"") + "</tr>"
          << "</table>";
        ukupno = 0;
    };
    for (; !q.Eof(); q.Next()) {
        const QString oj = q.FieldByName("OJNaziv").AsString();
        // Same rule as in the signature list: a new table for the first row and, when split by
        // units, at each change of unit. The old table is closed with its total before the
        // numbering and the heading start anew.
        if (prvi || (u.poJedinicama && oj != prosla)) {
            if (!prvi)
                zatvori();
            rb = 1;
            // The last argument is fixed to false, so the heading of this list shows the payment
            // date label whatever the conditions say about non-payment.
            GlavaListe(h, u, o, QStringLiteral(" - SPECIFIKACIJA BRUTO OSNOVICE"), QStringLiteral("95%"),
                       prvi, u.poJedinicama || !u.jedinicaID.isEmpty(), oj, false);
            prvi = false;
            h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
              << "<thead style=\"display: table-header-group\"><tr>" + TdD("R.br.", sv) +
                     Td(u.poredak == 1 ? "IME I PREZIME" : "PREZIME I IME", sv) +
                     TdD("BRUTO OSNOVICA", "class=\"bojaSiva okvirLTRB\"") + "</tr></thead>";
        }
        const double b = q.FieldByName("BrutoOsnovica").AsFloat();
        h << "<tr>" + TdD(QString::number(rb) + ".&nbsp;", crta) +
                 Td(HtmlTekst(shell::VelikaSlova(Ime(q.FieldByName("Ime").AsString(),
                                                     q.FieldByName("Prezime").AsString(), u.poredak == 1))) +
                        "&nbsp;",
                    crta) +
                 TdD(Iznos(b), crta) + "</tr>";
        // Added after a possible change of unit above, so the amount counts towards the unit it is
        // printed under.
        ukupno += b;
        ++rb;
        prosla = oj;
    }
    // The last table is still open here. The early return on an empty result makes sure there is
    // one to close.
    zatvori();
    h << "</body>"
      << "</html>";
    return h;
}

// ---------------------------------------------------------------------------------------------
// Crisis tax breakdown

QStringList IspisSpecifikacijeKriznogPoreza(ado::TADOConnection& conn, const UvjetiListe& u, int* redova) {
    // The employees are joined with LEFT JOIN, so a header without a matching employee still
    // counts and is listed with an empty name. There is no return on an empty result: the page is
    // then printed with its headings and zero totals, and the caller can judge by redova.
    ado::TADOQuery q;
    Otvori(q, conn,
           "SELECT coalesce(D.Prezime, '') AS Prezime, coalesce(D.Ime, '') AS Ime, "
           "coalesce(Z.KrizniPorezOsnovica, 0) "
           "AS KrizniPorezOsnovica, coalesce(Z.KrizniPorezStopa, 0) AS KrizniPorezStopa, "
           "coalesce(Z.KrizniPorezIznos, 0) AS KrizniPorezIznos FROM PlacaZaglavlja Z LEFT JOIN "
           "KadrovskaDjelatnici "
           "D ON D.ID = Z.DjelatnikID WHERE Z.ObracunID = " +
               Kljuc(u.obracunID) + " AND Z.RadnaOrganizacijaID = " + Kljuc(u.radnaOrganizacijaID) +
               (u.jedinicaID.isEmpty() ? QString()
                                       : " AND Z.OrganizacijskaJedinicaID = " + Kljuc(u.jedinicaID)) +
               " ORDER BY " +
               (u.poredak == 1 ? QStringLiteral("D.Ime, D.Prezime") : QStringLiteral("D.Prezime, D.Ime")));
    const Obracun o = ProcitajObracun(conn, u);
    QStringList h;
    GlavaStranice(h, u.modul + " - SPECIFIKACIJA POSEBNOG POREZA", QStringLiteral("td { padding: 1mm }"));
    // The heading carries the run's dates and is laid out here and not by GlavaListe, as this list
    // is not split by units and shows no year, month and number of the run.
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<tr>" + Td("<b>" + HtmlTekst(o.Naziv) + "</b>&nbsp;", "width=\"70%\"") +
             Td("Vrsta dohotka:", "width=\"15%\"") + Td(HtmlTekst(u.modul), "width=\"15%\"") + "</tr>"
      << "<tr>" + Td(u.jedinicaID.isEmpty() ? QString() : HtmlTekst(u.nazivJedinice)) +
             Td("Datum obračuna:") + Td(o.DatumObracuna) + "</tr>"
      << "<tr>" + Td(QString()) + Td("Datum isplate:") + Td(o.DatumIsplate) + "</tr>"
      << "<tr>" + Td("&nbsp;", "colspan=\"3\"") + "</tr>"
      << "<tr>" + Td("<b>SPECIFIKACIJA POSEBNOG POREZA</b>", "colspan=\"3\" class=\"fontSrednji bojaSiva\"") +
             "</tr>"
      << "</table>"
      << "<div>&nbsp;</div>"
      << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<thead style=\"display: table-header-group\"><tr>" +
             TdD("R.br.", "width=\"10%\" class=\"bojaSiva\"") +
             Td("DJELATNIK", "width=\"45%\" class=\"bojaSiva\"") +
             TdD("OSNOVICA", "width=\"15%\" class=\"bojaSiva\"") +
             TdD("STOPA", "width=\"15%\" class=\"bojaSiva\"") +
             TdD("IZNOS", "width=\"15%\" class=\"bojaSiva\"") + "</tr></thead>";
    int rb = 0;
    double osnovice = 0, iznosi = 0;
    // The count is optional and is set to zero at once, so it is valid even when no row follows.
    if (redova)
        *redova = 0;
    for (; !q.Eof(); q.Next()) {
        // Counted before the filter on the amount, so it tells how many headers were read and not
        // how many were printed: with 10 headers of which 3 have tax, redova is 10 and the lines
        // are numbered 1 to 3.
        if (redova)
            ++*redova;
        const double iznos = q.FieldByName("KrizniPorezIznos").AsFloat();
        // Rows without tax are skipped unless asked for, and their base then stays out of the
        // total as well. When they are asked for, rows below zero are printed and summed too.
        if (!u.ispisIznosNula && iznos <= 0)
            continue;
        const double osnovica = q.FieldByName("KrizniPorezOsnovica").AsFloat();
        // The number rises only for printed rows, so skipped ones leave no gaps.
        h << "<tr>" + TdD(QString::number(++rb) + ".&nbsp;") +
                 Td(HtmlTekst(Ime(q.FieldByName("Ime").AsString(), q.FieldByName("Prezime").AsString(),
                                  u.poredak == 1)) +
                    "&nbsp;") +
                 TdD(Iznos(osnovica) + "&nbsp;") +
                 TdD(Iznos(q.FieldByName("KrizniPorezStopa").AsFloat()) + "&nbsp;") +
                 TdD(Iznos(iznos) + "&nbsp;") + "</tr>";
        // The sums take the amounts as read; here they are not rounded in the statement, unlike in
        // the other lists, and Iznos brings them to two decimals in print.
        osnovice += osnovica;
        iznosi += iznos;
    }
    // Base and tax are summed; the rate column stays empty, because rates do not add up.
    h << "<tr>" + Td("<b>U K U P N O :</b>", "colspan=\"2\" class=\"okvirT\"") +
             TdD("<b>" + Iznos(osnovice) + "</b>", "class=\"okvirT\"") + Td(QString(), "class=\"okvirT\"") +
             TdD("<b>" + Iznos(iznosi) + "</b>", "class=\"okvirT\"") + "</tr>"
      << "</table>"
      << "</body>"
      << "</html>";
    return h;
}

} // namespace payroll::izvjestaji
