/*
 * Turns stored payroll runs into HTML lines for two print-outs: a recapitulation with one page of
 * totals per unit or per choice, and a control list with a row per payroll header. For the
 * recapitulation, UvjetZaglavlja supplies one filter on the headers, and the totals, wage kinds
 * and contributions all use it, so the parts of a page cover the same people.
 * SumeRekapitulacijeObracuna works out the figures and IspisRekapitulacije lays them out.
 * IspisKontrolneListe builds its own query on a single run and adds up its columns while it writes
 * the rows. Nothing is kept between calls: each function opens its queries on the connection it is
 * given and appends to a list it returns.
 */
#include "payroll/izvjestaji/Rekapitulacije.h"

#include "payroll/izvjestaji/HtmlPlace.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

namespace payroll::izvjestaji {

namespace {

using framework::izvjestaj::HtmlTekst;

// The fragment expects the surrounding query to name PlacaZaglavlja as Z. An empty jedinica adds
// no unit condition, so headers of every unit and headers without a unit all match; with a unit
// set, headers whose unit is NULL drop out, because an equality with NULL is never true.
QString UvjetZaglavlja(const QStringList& obracuni, const QString& ro, const QString& jedinica) {
    return "Z.ObracunID IN " + PopisObracuna(obracuni) + " AND Z.RadnaOrganizacijaID = " + Kljuc(ro) +
           (jedinica.isEmpty() ? QString() : " AND Z.OrganizacijskaJedinicaID = " + Kljuc(jedinica));
}

// The contribution versions in force on the current run's day.
QString VerzijaNaDan(const QString& tekuci) {
    // Picks, for each contribution, the version with the latest VaziOdDatuma that is not after the
    // date of the run tekuci. With versions from 1 January and 1 July and a run of 15 June, only
    // the January one matches, and postings tied to the other are not summed. The outer query must
    // name the versions V. If tekuci matches no run, the date is NULL and no version qualifies.
    // The leading space matters, as the text is glued straight onto a condition.
    return " AND V.VaziOdDatuma = (SELECT max(V2.VaziOdDatuma) FROM PlacaOsnovniDoprinosiStavke V2 WHERE "
           "V2.ZaglavljeID = V.ZaglavljeID AND V2.VaziOdDatuma <= (SELECT DatumObracuna FROM "
           "PlacaObracunParametri "
           "WHERE ID = " +
           Kljuc(tekuci) + "))";
}

// One contribution summed over the chosen headers. The code is filled only for contributions out
// of pay and is empty for those on pay; posto is an average of the posted rates, not a rate looked
// up.
struct Doprinos {
    QString naziv, sifra;
    double osnovica = 0, posto = 0, iznos = 0;
};

// strana is the prefix that O.Sifra must start with, "na" or "iz" in the calls here. For "iz" the
// code is selected and grouped too, so equal names with different codes stay separate rows and the
// izMIO1 codes can be recognised later; for "na" rows are merged by name alone. The SELECT and
// GROUP BY tests on strana must stay in step, or the statement groups wrongly or fails.
QList<Doprinos> Doprinosi(ado::TADOConnection& conn, const QString& uvjet, const QString& tekuci,
                          const char* strana) {
    ado::TADOQuery q;
    // Each posting is rounded before the sum. The average rate is not weighted by the base: rates
    // 5 and 15 give 10 whatever their bases, and a posting without a rate counts as 0, so 15 and
    // NULL give 7.5.
    Otvori(
        q, conn,
        "SELECT O.Naziv, " + QString(strana[0] == 'i' ? "O.Sifra" : "''") +
            " AS Sifra, sum(round(coalesce(P.IznosOsnovice, 0), 2)) AS Osnovica, avg(coalesce(P.Postotak, "
            "0)) AS "
            "Posto, sum(round(coalesce(P.IznosDoprinosa, 0), 2)) AS Iznos FROM PlacaDoprinosiPrometna P JOIN "
            "PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN PlacaOsnovniDoprinosiStavke V ON V.ID = "
            "P.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi O ON O.ID = V.ZaglavljeID WHERE " +
            uvjet + " AND O.Sifra LIKE '" + QString::fromLatin1(strana) + "%'" + VerzijaNaDan(tekuci) +
            " GROUP BY O.Naziv" + (strana[0] == 'i' ? ", O.Sifra" : "") + " ORDER BY O.Naziv");
    QList<Doprinos> l;
    for (; !q.Eof(); q.Next())
        l << Doprinos{q.FieldByName("Naziv").AsString(), q.FieldByName("Sifra").AsString(),
                      q.FieldByName("Osnovica").AsFloat(), q.FieldByName("Posto").AsFloat(),
                      q.FieldByName("Iznos").AsFloat()};
    return l;
}

} // namespace

// The header totals come from one aggregate query and the contribution totals from the postings.
// tekuci affects only the latter, by choosing the contribution versions; the header sums depend on
// the run list, the entity and the unit.
SumeRekapitulacije SumeRekapitulacijeObracuna(ado::TADOConnection& conn, const QStringList& obracuni,
                                              const QString& ro, const QString& jedinica,
                                              const QString& tekuci) {
    const QString uvjet = UvjetZaglavlja(obracuni, ro, jedinica);
    SumeRekapitulacije s;
    ado::TADOQuery q;
    // Rounds each header before adding, so a total equals the sum of the rounded amounts per
    // person: 10.004 twice gives 20.00, whereas rounding at the end would give 20.01.
    const auto r = [](const char* stupac) { return "sum(round(" + QString::fromLatin1(stupac) + ", 2))"; };
    // The annual correction of the tax base moves from the base to the allowance: base 1000,
    // allowance 500 and correction 200 give PO 800 and OO 700, still 1500 together. The annual
    // corrections of tax and surtax are added to P and PZ and taken off R: 900 in hand with
    // corrections 30 and 3 gives R 867. A tax of 100 with a correction of -150 gives P -50, so P
    // and PZ can be negative.
    Otvori(
        q, conn,
        "SELECT count(*) AS Broj, sum(coalesce(Z.SatiUkupno, 0)) AS S, " + r("coalesce(Z.BrutoUkupno, 0)") +
            " AS B, " + r("coalesce(Z.PriznatiIzdatakIznos, 0)") + " AS PI, " +
            r("coalesce(Z.DodatniIzdatakIznos, 0)") + " AS DI, " + r("coalesce(Z.NetoUkupno, 0)") +
            " AS N, " + r("coalesce(Z.IskoristenePremijeIznos, 0)") + " AS PR, " +
            r("coalesce(Z.PoreznaOsnovicaIznos, 0) - coalesce(Z.GodisnjaKorekcijaPoreznaOsnovicaIznos, 0)") +
            " AS PO, " +
            r("coalesce(Z.IskoristenoOslobodjenjeIznos, 0) + "
              "coalesce(Z.GodisnjaKorekcijaPoreznaOsnovicaIznos, 0)") +
            " AS OO, " +
            r("coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
              "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0))") +
            " AS R, " + r("coalesce(Z.PorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, 0)") +
            " AS P, " + r("coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)") +
            " AS PZ, " + r("coalesce(Z.IznosNaknada, 0)") + " AS NK, " +
            r("coalesce(Z.KrizniPorezIznos, 0)") + " AS KP, " + r("coalesce(Z.IznosNemaIznosaZaIsplatu, 0)") +
            " AS NI, " + r("coalesce(Z.IznosObustava, 0)") + " AS OB FROM PlacaZaglavlja Z WHERE " + uvjet);
    // An aggregate without GROUP BY returns exactly one row, so the fields are read without an Eof
    // test. When no header matches, Broj is 0 and the sums are NULL.
    s.djelatnika = q.FieldByName("Broj").AsInteger();
    s.S = q.FieldByName("S").AsFloat();
    s.B = q.FieldByName("B").AsFloat();
    s.PI = q.FieldByName("PI").AsFloat();
    s.DI = q.FieldByName("DI").AsFloat();
    s.N = q.FieldByName("N").AsFloat();
    s.PR = q.FieldByName("PR").AsFloat();
    s.PO = q.FieldByName("PO").AsFloat();
    s.OO = q.FieldByName("OO").AsFloat();
    s.R = q.FieldByName("R").AsFloat();
    s.P = q.FieldByName("P").AsFloat();
    s.PZ = q.FieldByName("PZ").AsFloat();
    s.NK = q.FieldByName("NK").AsFloat();
    s.KP = q.FieldByName("KP").AsFloat();
    s.NI = q.FieldByName("NI").AsFloat();
    s.OB = q.FieldByName("OB").AsFloat();
    // TN and TI add up the same rounded rows that the page's contribution tables print, so the
    // summary block agrees with those tables as long as both use the same filter and tekuci.
    for (const Doprinos& d : Doprinosi(conn, uvjet, tekuci, "na"))
        s.TN += d.iznos;
    for (const Doprinos& d : Doprinosi(conn, uvjet, tekuci, "iz"))
        s.TI += d.iznos;
    return s;
}

// The unit is passed empty so that UvjetZaglavlja adds no equality, which would contradict the IS
// NULL test added here. There is one entry per header, so a person with such headers in two of the
// runs is listed twice.
QStringList DjelatniciBezJedinice(ado::TADOConnection& conn, const QStringList& obracuni, const QString& ro) {
    ado::TADOQuery q;
    Otvori(q, conn,
           "SELECT D.Ime, D.Prezime FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID "
           "WHERE " +
               UvjetZaglavlja(obracuni, ro, {}) +
               " AND Z.OrganizacijskaJedinicaID IS NULL ORDER BY D.Prezime, D.Ime");
    QStringList l;
    for (; !q.Eof(); q.Next())
        l << shell::VelikaSlova(q.FieldByName("Ime").AsString() + " " + q.FieldByName("Prezime").AsString());
    return l;
}

// First the entity and the current run are read, then the list of pages is fixed, then each page
// is written in full from its own queries. All pages share the heading data in ro, which stays on
// its single row throughout.
QStringList IspisRekapitulacije(ado::TADOConnection& conn, const UvjetiRekapitulacije& u) {
    QStringList h;
    GlavaStranice(h, u.modul + " - Rekapitulacija obračuna", QStringLiteral("td { padding: 1mm }"));
    // With several runs merged, a summed base and an averaged rate no longer describe one
    // calculation, so those cells are left blank, the premium and tax base rows are dropped and
    // the run number reads "spojeno".
    const bool spojeno = u.obracuni.size() > 1;
    // The current run supplies the printed dates, the JOPPD mark, the currency date and the
    // contribution versions, also for merged runs. value(0) yields an empty string for an empty
    // list, where indexing would be out of range.
    const QString tekuci = u.tekuciObracun.isEmpty() ? u.obracuni.value(0) : u.tekuciObracun;
    ado::TADOQuery ro;
    // The two tables have no join condition between them; each is narrowed by its own ID, which
    // pairs the entity with the current run in one row. If either ID is not found there is no row
    // at all.
    Otvori(ro, conn,
           "SELECT R.Naziv, R.FunkcijaOdgovorneOsobe, R.ImeOdgovorneOsobe, O.DatumObracuna, O.DatumIsplate, "
           "O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUMjesecu, coalesce(O.OznakaObrascaJOPPD, '') "
           "AS JOPPD "
           "FROM RadneOrganizacije R, PlacaObracunParametri O WHERE R.ID = " +
               Kljuc(u.radnaOrganizacijaID) + " AND O.ID = " + Kljuc(tekuci));
    // Pairs of unit ID and name, one per page. An empty ID stands for the whole entity, since
    // UvjetZaglavlja then adds no unit condition.
    QList<std::pair<QString, QString>> stranice;
    if (u.poJedinicama) {
        ado::TADOQuery j;
        // Every unit of the entity gets a page, also one without headers in the runs. Headers
        // without a unit fall on none of these pages; DjelatniciBezJedinice finds the people
        // concerned.
        Otvori(j, conn,
               "SELECT ID::text AS ID, Naziv FROM OrganizacijskeJedinice WHERE RadnaOrganizacijaID = " +
                   Kljuc(u.radnaOrganizacijaID) + " ORDER BY Naziv");
        for (; !j.Eof(); j.Next())
            stranice << std::pair{j.FieldByName("ID").AsString(), j.FieldByName("Naziv").AsString()};
    } else {
        stranice << std::pair{u.jedinicaID, u.nazivJedinice};
    }
    const auto datum = [&](const char* stupac) {
        return ro.FieldByName(stupac).AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    };
    // The amounts are in the home currency of the run's date.
    const QString valuta =
        HtmlTekst(funkcije::OznakaDomaceValute(conn, ro.FieldByName("DatumObracuna").AsDateTime()));
    for (int i = 0; i < stranice.size(); ++i) {
        const auto& [jedinica, nazivJedinice] = stranice[i];
        const QString uvjet = UvjetZaglavlja(u.obracuni, u.radnaOrganizacijaID, jedinica);
        const SumeRekapitulacije s =
            SumeRekapitulacijeObracuna(conn, u.obracuni, u.radnaOrganizacijaID, jedinica, tekuci);
        // The break goes before every page but the first, so the print-out neither starts nor ends
        // with a forced blank page.
        h << (i == 0 ? QStringLiteral("<p>&nbsp;</p>")
                     : QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>"));
        h << "<table width=\"95%\" border=\"0\">"
          << "<tr>" +
                 Td("<b>" + HtmlTekst(u.modul) + " - REKAPITULACIJA OBRAČUNA</b>",
                    "colspan=\"3\" class=\"fontVeliki bojaSiva\"") +
                 "</tr>"
          << "<tr>" + Td("Poslovni subjekt:") +
                 Td("<b>" + HtmlTekst(ro.FieldByName("Naziv").AsString()) + "</b>", "colspan=\"2\"") +
                 "</tr>";
        if (!jedinica.isEmpty())
            h << "<tr>" + Td("Organizacijska jedinica:") +
                     Td("<b>" + HtmlTekst(nazivJedinice) + "</b>", "colspan=\"2\"") + "</tr>";
        // Labels and values sit in two cells and line up only through their line breaks. The print
        // date must therefore be left out of both cells together, or the number of employees would
        // slip beside the wrong label.
        h << "<tr>" +
                 Td(QStringLiteral("Datum obračuna:<br>Datum isplate:<br>") +
                    (u.ispisDatuma ? QStringLiteral("Datum ispisa:<br>") : QString()) + "Broj djelatnika:") +
                 Td(datum("DatumObracuna") + "<br>" + datum("DatumIsplate") + "<br>" +
                    (u.ispisDatuma ? u.datumIspisa.toString(QStringLiteral("dd.MM.yyyy")) + "<br>"
                                   : QString()) +
                    QString::number(s.djelatnika)) +
                 TdD("<table width=\"30%\" cellspacing=\"0\"><tr><td class=\"okvirLT\">Godina</td><td "
                     "class=\"okvirLT\">Mjesec</td><td class=\"okvirLT\">Broj</td><td "
                     "class=\"okvirLTR\">JOPPD</td></tr>"
                     "<tr><td class=\"okvirLTB\">" +
                     ro.FieldByName("GodinaObracuna").AsString() + "</td><td class=\"okvirLTB\">" +
                     ro.FieldByName("MjesecObracuna").AsString() + "</td><td class=\"okvirLTB\">" +
                     (spojeno ? QStringLiteral("spojeno")
                              : ro.FieldByName("BrojObracunaUMjesecu").AsString()) +
                     "</td><td class=\"okvirLTRB\">" + HtmlTekst(ro.FieldByName("JOPPD").AsString()) +
                     "</td></tr></table>") +
                 "</tr>"
          << "</table>"
          << "<div>&nbsp;</div>";
        if (u.vrsteZarada) {
            ado::TADOQuery q;
            // The LEFT JOIN keeps wage items that have no wage kind; coalesce puts them in one
            // group with an empty name, so the hours and gross totals still include them. ORDER BY
            // 1 sorts by that name.
            Otvori(q, conn,
                   "SELECT coalesce(V.Naziv, '') AS Naziv, sum(coalesce(S.BrojSati, 0)) AS Sati, "
                   "sum(round(coalesce(S.BrutoPlaca, 0), 2)) AS Bruto, sum(round(coalesce(S.NetoPlaca, 0), "
                   "2)) AS Neto "
                   "FROM PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID LEFT JOIN "
                   "PlacaVrsteZarada V ON "
                   "V.ID = S.VrstaZaradeID WHERE " +
                       uvjet + " GROUP BY coalesce(V.Naziv, '') ORDER BY 1");
            if (!q.Eof()) {
                h << "<table width=\"95%\" cellspacing=\"0\">"
                  << "<tr>" + Td("VRSTE ZARADA", "width=\"70%\" class=\"okvirB bojaSiva\"") +
                         TdD("Ostvareno sati", "width=\"10%\" class=\"okvirB bojaSiva\"") +
                         TdD("BRUTO", "width=\"10%\" class=\"okvirB bojaSiva\"") +
                         TdD("NETO", "width=\"10%\" class=\"okvirB bojaSiva\"") + "</tr>";
                // Only hours and gross are totalled. The net column is printed per wage kind, and
                // its cell in the total row stays empty.
                double sati = 0, bruto = 0;
                for (; !q.Eof(); q.Next()) {
                    sati += q.FieldByName("Sati").AsFloat();
                    bruto += q.FieldByName("Bruto").AsFloat();
                    h << "<tr>" + Td(HtmlTekst(q.FieldByName("Naziv").AsString())) +
                             TdD(Iznos(q.FieldByName("Sati").AsFloat())) +
                             TdD(Iznos(q.FieldByName("Bruto").AsFloat())) +
                             TdD(Iznos(q.FieldByName("Neto").AsFloat())) + "</tr>";
                }
                h << "<tr>" + Td("UKUPNO:", "class=\"okvirT\"") + TdD(Iznos(sati), "class=\"okvirT\"") +
                         TdD(Iznos(bruto), "class=\"okvirT\"") + Td(QString(), "class=\"okvirT\"") + "</tr>"
                  << "</table>";
            }
            h << "<div>&nbsp;</div>";
        }
        // Writes one contribution table to h, or nothing at all for an empty list. When runs are
        // merged, the base and rate cells are blanked rather than removed, so the amount stays in
        // the fourth column.
        const auto tablica = [&](const QList<Doprinos>& l, const QString& naslov, const QString& ukupno,
                                 bool mio1) {
            // The literal must be 0.0: the lambda has no declared return type, so both of its
            // returns have to deduce double.
            if (l.isEmpty())
                return 0.0;
            h << "<table width=\"95%\" cellspacing=\"0\">"
              << "<tr>" + Td(naslov, "width=\"70%\" class=\"okvirB bojaSiva\"") +
                     TdD(spojeno ? QString() : QStringLiteral("OSNOVICA"),
                         "width=\"10%\" class=\"okvirB bojaSiva\"") +
                     TdD(spojeno ? QString() : QStringLiteral("POSTOTAK"),
                         "width=\"10%\" class=\"okvirB bojaSiva\"") +
                     TdD("IZNOS", "width=\"10%\" class=\"okvirB bojaSiva\"") + "</tr>";
            double ukupnoIznos = 0, mio = 0;
            int brojMio = 0;
            for (const Doprinos& d : l) {
                ukupnoIznos += d.iznos;
                // These amounts are already in ukupnoIznos; mio only gathers them again for the
                // extra line and does not change the table's total.
                if (d.sifra.startsWith(QLatin1String("izMIO1"))) {
                    ++brojMio;
                    mio += d.iznos;
                }
                h << "<tr>" + Td(HtmlTekst(d.naziv)) + TdD(spojeno ? QString() : Iznos(d.osnovica)) +
                         TdD(spojeno ? QString() : Iznos(d.posto)) + TdD(Iznos(d.iznos)) + "</tr>";
            }
            // The line appears only when at least two rows carry such a code, as with one row it
            // would repeat that row's amount. Rows of 150 and 50 give [200 and the currency]. It
            // has no amount in the last column, so the column is not read as containing it twice.
            if (mio1 && brojMio >= 2 && mio > 0)
                h << "<tr>" + Td("UKUPNO za MIO 1: [" + Iznos(mio) + " " + valuta + "]") + Td(QString()) +
                         Td(QString()) + Td(QString()) + "</tr>";
            h << "<tr>" + Td(ukupno, "colspan=\"3\" class=\"okvirT\"") +
                     TdD(Iznos(ukupnoIznos), "class=\"okvirT\"") + "</tr>"
              << "</table>"
              << "<div>&nbsp;</div>";
            return ukupnoIznos;
        };
        tablica(Doprinosi(conn, uvjet, tekuci, "na"), QStringLiteral("DOPRINOSI NA PLAĆU"),
                QStringLiteral("UKUPNI DOPRINOSI NA PLAĆU:"), false);
        // Only this side can show the MIO 1 line, because Doprinosi leaves the code empty for
        // contributions on pay.
        tablica(Doprinosi(conn, uvjet, tekuci, "iz"), QStringLiteral("DOPRINOSI IZ PLAĆE"),
                QStringLiteral("UKUPNI DOPRINOSI IZ PLAĆE:"), true);
        // Contributions out of pay are not added, since they are paid from the gross amount
        // already counted. Gross 10000, contributions on pay 1650 and reimbursements 300 give
        // 11950.
        const double M = s.B + s.TN + s.NK;
        const QString okvir = QStringLiteral("class=\"okvirB\"");
        // One row of the summary: components of a step go in the middle column, results in the
        // right one, and the unused cell is passed empty. The texts go into the cells as markup,
        // so any variable text has to be escaped by the caller.
        const auto red = [&](const QString& natpis, const QString& srednji, const QString& desni,
                             bool uokviren = true) {
            h << "<tr>" + Td(natpis, uokviren ? okvir : QString()) +
                     TdD(srednji, uokviren ? okvir : QString()) + TdD(desni, uokviren ? okvir : QString()) +
                     "</tr>";
        };
        h << "<table width=\"80%\" cellspacing=\"0\">"
          << "<tr><td width=\"50%\"></td><td width=\"20%\"></td><td width=\"30%\"></td></tr>"
          << "<tr>" + Td("MASA ZA ISPLATU (bruto + doprinosi na plaću + naknade)", "colspan=\"2\" " + okvir) +
                 TdD(Iznos(M), okvir) + "</tr>";
        // A negative sum means the annual settlement returns more tax than the runs withhold.
        // Subtracting it raises the mass: 11950 with tax and surtax of -120 gives 12070.
        if (s.P + s.PZ < 0)
            h << "<tr>" +
                     Td("MASA ZA ISPLATU (korekcija poreza po godišnjem obračunu)",
                        "colspan=\"2\" " + okvir) +
                     TdD(Iznos(M - (s.P + s.PZ)), okvir) + "</tr>";
        red(QStringLiteral("SATI"), {}, Iznos(s.S));
        red(QStringLiteral("BRUTO DOHODAK ZA ISPLATU"), {}, Iznos(s.B));
        // The expense rows appear for every module other than "Plaće"; the test compares the exact
        // module text, as the control list does.
        if (u.modul != QStringLiteral("Plaće")) {
            red(QStringLiteral("Iznos priznatog izdatka"), {}, Iznos(s.PI));
            red(QStringLiteral("Iznos dodatnog izdatka"), {}, Iznos(s.DI));
        }
        red(QStringLiteral("DOPRINOSI IZ PLAĆE"), {}, Iznos(s.TI));
        red(QStringLiteral("NETO DOHODAK"), {}, Iznos(s.N));
        if (!spojeno)
            red(QStringLiteral("- Premije osiguranja"), Iznos(s.PR), {});
        red(QStringLiteral("- Osobni odbici"), Iznos(s.OO), {});
        if (!spojeno)
            red(QStringLiteral("- Porezna osnovica"), Iznos(s.PO), {});
        red(QStringLiteral("- Porez"), Iznos(s.P), {});
        red(QStringLiteral("- Prirez"), Iznos(s.PZ), {});
        red(QStringLiteral("POREZ + PRIREZ"), {}, Iznos(s.P + s.PZ));
        // Worked out here from the net, tax and surtax sums, unlike the row with reimbursements
        // below, which starts from the stored amount in hand.
        red(QStringLiteral("NETO - POREZ - PRIREZ"), {}, Iznos(s.N - (s.P + s.PZ)));
        red(QStringLiteral("NAKNADE"), {}, Iznos(s.NK));
        // R comes from the stored payout less the annual corrections, and the special tax is added
        // back, so the row shows the amount before that tax. The control list forms its
        // IznosIsplataNaRuke column the same way.
        red(QStringLiteral("NETO - POREZ - PRIREZ + NAKNADE"), {}, Iznos(s.R + s.KP));
        red(QStringLiteral("OBUSTAVE I KREDITI"), {}, Iznos(s.OB));
        red(QStringLiteral("NEMA IZNOSA ZA ISPLATU"), {}, Iznos(s.NI));
        red(QStringLiteral("&nbsp;"), {}, {}, false);
        red(QStringLiteral("<b>ZA ISPLATU</b>"), {}, "<b>" + Iznos(s.ZaIsplatu()) + "</b>", false);
        h << "</table>"
          << "<br><br><br>";
        // The default title applies only when the field is NULL; an empty string in the database
        // is not replaced.
        const QString funkcija =
            ro.FieldByName("FunkcijaOdgovorneOsobe").IsNull()
                ? QStringLiteral("DIREKTOR")
                : shell::VelikaSlova(ro.FieldByName("FunkcijaOdgovorneOsobe").AsString());
        h << "<table width=\"95%\">"
          << "<tr>" + Td("OBRAČUNAO", "width=\"25%\"") + Td(QString(), "width=\"25%\"") +
                 Td(QString(), "width=\"25%\"") + Td(HtmlTekst(funkcija), "width=\"25%\"") + "</tr>"
          << "<tr>" + Td(QString()) + Td(QString()) + Td(QString()) +
                 Td(HtmlTekst(ro.FieldByName("ImeOdgovorneOsobe").AsString())) + "</tr>"
          << "<tr>" + Td("&nbsp;", "class=\"okvirB\"") + Td(QString()) + Td(QString()) +
                 Td("&nbsp;", "class=\"okvirB\"") + "</tr>"
          << "</table>";
    }
    // The closing tags are written once, after the last page, because all pages belong to one HTML
    // document.
    h << "</body>"
      << "</html>";
    return h;
}

// Lists one run, a row per header. When nothing matches, the result is an empty list without even
// a page head, and redova, which may be null, receives 0.
QStringList IspisKontrolneListe(ado::TADOConnection& conn, const UvjetiKontrolneListe& u, int* redova) {
    const bool place = u.modul == QStringLiteral("Plaće");
    // Amounts are rounded in the statement, so the totals added up later match the printed rows.
    // The in-hand column adds the special tax back, while the payout column leaves it out and
    // subtracts the deductions: 900 in hand, corrections 30 and 3, special tax 20 and deductions
    // 100 give 887 and 767. Headers with no positive hours, gross or net are skipped. The aliases
    // must match the names in stupci, by which the fields are read.
    QString sql =
        "SELECT D.Ime, D.Prezime, coalesce(D.OznakaRadnika, ' ') AS OznakaRadnika, OJ.Naziv AS OJNaziv, "
        "round(coalesce(Z.SatiUkupno, 0), 2) AS SatiUkupno, round(coalesce(Z.BrutoUkupno, 0), 2) AS "
        "BrutoUkupno, "
        "round(coalesce(Z.NetoUkupno, 0), 2) AS NetoUkupno, round(coalesce(Z.IznosNaknada, 0), 2) AS "
        "IznosNaknada, "
        "round(coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
        "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)), 2) + round(coalesce(Z.KrizniPorezIznos, 0), 2) AS "
        "IznosIsplataNaRuke, round(coalesce(Z.IznosIsplataNaRuke, 0) - "
        "(coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) "
        "+ coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)), 2) - round(coalesce(Z.IznosObustava, 0), 2) AS "
        "IznosZaIsplatu, round(coalesce(Z.PorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, 0), 2) AS "
        "PorezIznos, round(coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), 2) AS "
        "PrirezIznos, round(coalesce(Z.IznosObustava, 0), 2) AS IznosObustava, "
        "round(coalesce(Z.PriznatiIzdatakIznos, 0), 2) AS PriznatiIzdatakIznos, "
        "round(coalesce(Z.DodatniIzdatakIznos, 0), 2) AS DodatniIzdatakIznos, "
        "round(coalesce(Z.KrizniPorezIznos, 0), 2) AS KrizniPorezIznos FROM PlacaZaglavlja Z JOIN "
        "KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = "
        "Z.OrganizacijskaJedinicaID WHERE Z.ObracunID = " +
        Kljuc(u.obracunID) + " AND Z.RadnaOrganizacijaID = " + Kljuc(u.radnaOrganizacijaID) +
        " AND (coalesce(Z.BrutoUkupno, 0) > 0 OR coalesce(Z.NetoUkupno, 0) > 0 OR coalesce(Z.SatiUkupno, 0) "
        "> 0)";
    // An empty unit or employee ID means no restriction, so both conditions are added only when
    // set.
    if (!u.jedinicaID.isEmpty())
        sql += " AND Z.OrganizacijskaJedinicaID = " + Kljuc(u.jedinicaID);
    if (!u.djelatnikID.isEmpty())
        sql += " AND Z.DjelatnikID = " + Kljuc(u.djelatnikID);
    // With a split by units, the unit name must lead the order: the loop starts a new section
    // whenever the name changes, and unsorted rows would scatter one unit over several tables.
    // NULLS FIRST puts people without a unit in the first section.
    sql += QStringLiteral(" ORDER BY ") +
           (u.poJedinicama ? QStringLiteral("OJ.Naziv NULLS FIRST, ") : QString()) +
           (u.poredak == 1   ? QStringLiteral("D.Ime, D.Prezime")
            : u.poredak == 2 ? QStringLiteral("D.OznakaRadnika")
                             : QStringLiteral("D.Prezime, D.Ime"));
    ado::TADOQuery q;
    Otvori(q, conn, sql);
    QStringList h;
    // Reset before the early return, so the caller never reads an old count.
    if (redova)
        *redova = 0;
    if (q.Eof())
        return h;
    ado::TADOQuery ro;
    Otvori(ro, conn,
           "SELECT R.Naziv, O.DatumObracuna, O.DatumIsplate, O.GodinaObracuna, O.MjesecObracuna, "
           "O.BrojObracunaUGodini "
           "FROM RadneOrganizacije R, PlacaObracunParametri O WHERE R.ID = " +
               Kljuc(u.radnaOrganizacijaID) + " AND O.ID = " + Kljuc(u.obracunID));
    GlavaStranice(h, u.modul + " - Kontrolna lista", QStringLiteral("td { padding: 1mm }"));
    // stupci, naslovi and sume are tied by position: entry k is the field read, its heading and
    // its total. A column added or moved in one list needs the same change in the other, in both
    // variants (10 columns for "Plaće", 12 otherwise).
    const QStringList stupci =
        place ? QStringList{"SatiUkupno",    "BrutoUkupno",   "NetoUkupno",         "PorezIznos",
                            "PrirezIznos",   "IznosNaknada",  "IznosIsplataNaRuke", "KrizniPorezIznos",
                            "IznosObustava", "IznosZaIsplatu"}
              : QStringList{"SatiUkupno",          "BrutoUkupno",   "PriznatiIzdatakIznos",
                            "DodatniIzdatakIznos", "NetoUkupno",    "PorezIznos",
                            "PrirezIznos",         "IznosNaknada",  "IznosIsplataNaRuke",
                            "KrizniPorezIznos",    "IznosObustava", "IznosZaIsplatu"};
    const QStringList naslovi =
        place ? QStringList{"Sati",    "Bruto<br>dohodak", "Neto<br>dohodak",  "Porez",    "Prirez",
                            "Naknade", "Neto<br>plaća",    "Poseban<br>porez", "Obustave", "Isplata"}
              : QStringList{"Sati",
                            "Bruto<br>dohodak",
                            "Priznati<br>izdatak",
                            "Dodatni<br>izdatak",
                            "Neto<br>dohodak",
                            "Porez",
                            "Prirez",
                            "Naknade",
                            "Neto<br>plaća",
                            "Poseban<br>porez",
                            "Obustave",
                            "Isplata"};
    QList<double> sume(stupci.size(), 0.0);
    // Writes the totals row and closes the table of the current section, so it must run exactly
    // once per section. Its first three cells stand under the number, name and mark columns.
    const auto ukupno = [&]() {
        QString s = "<tr>" + Td(QString()) + Td(QString()) + Td("UKUPNO:", "class=\"okvirT\"");
        for (double v : sume)
            s += TdD(Iznos(v), "class=\"okvirT\"");
        h << s + "</tr>"
          << "</table>";
    };
    // n numbers the rows within a section, while sekcija counts the sections begun, to decide on
    // page breaks.
    int n = 0, sekcija = 0;
    QString prosla;
    bool prvi = true;
    for (; !q.Eof(); q.Next()) {
        const QString oj = q.FieldByName("OJNaziv").AsString();
        // prvi is needed because the first unit name may be empty and so equal to the initial
        // prosla; without it no table would be opened. For units A, A, B a section opens at the
        // first row, and at the third the totals of A are written and B starts on a new page with
        // number 1.
        if (prvi || (u.poJedinicama && oj != prosla)) {
            // The totals of the previous section have to be written before the sums are cleared
            // below.
            if (!prvi)
                ukupno();
            prvi = false;
            n = 1;
            sume.fill(0.0);
            h << QString("<table width=\"100%\" border=\"0\" cellspacing=\"0\"") +
                     (sekcija++ > 0 ? " style=\"page-break-before: always\"" : "") + ">"
              << "<tr>" +
                     Td("<b>" + HtmlTekst(shell::VelikaSlova(u.modul)) + " - KONTROLNA LISTA</b>",
                        "colspan=\"3\" class=\"fontVeliki bojaSiva\"") +
                     "</tr>"
              << "<tr>" + Td("Poslovni subjekt:") +
                     Td("<b>" + HtmlTekst(ro.FieldByName("Naziv").AsString()) + "</b>", "colspan=\"2\"") +
                     "</tr>";
            // When the list is limited to one unit but not split, all rows belong to that unit, so
            // the name in the first row serves for the heading.
            if (u.poJedinicama || !u.jedinicaID.isEmpty())
                h << "<tr>" + Td("Organizacijska jedinica:") +
                         Td("<b>" + HtmlTekst(oj) + "</b>", "colspan=\"2\"") + "</tr>";
            h << "<tr>" +
                     Td(QStringLiteral("Datum obračuna:<br>Datum isplate:") +
                        (u.ispisDatuma ? QStringLiteral("<br>Datum ispisa:") : QString())) +
                     Td(ro.FieldByName("DatumObracuna").AsDateTime().date().toString("dd.MM.yyyy") +
                        "&nbsp;<br>" +
                        ro.FieldByName("DatumIsplate").AsDateTime().date().toString("dd.MM.yyyy") + "&nbsp;" +
                        (u.ispisDatuma ? "<br>" + u.datumIspisa.toString("dd.MM.yyyy") : QString())) +
                     TdD("<table width=\"30%\" cellspacing=\"0\"><tr><td align=\"center\" "
                         "class=\"okvirLT\">Godina</td>"
                         "<td align=\"center\" class=\"okvirLT\">Mjesec</td><td align=\"center\" "
                         "class=\"okvirLTR\">Broj</td></tr><tr><td align=\"center\" class=\"okvirLTB\">" +
                         ro.FieldByName("GodinaObracuna").AsString() +
                         "</td><td align=\"center\" class=\"okvirLTB\">" +
                         ro.FieldByName("MjesecObracuna").AsString() +
                         "</td><td align=\"center\" class=\"okvirLTRB\">" +
                         ro.FieldByName("BrojObracunaUGodini").AsString() + "</td></tr></table>") +
                     "</tr>"
              << "</table>"
              << "<div>&nbsp;</div>"
              << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">";
            // As a table header group, the heading row can be repeated by the browser on each
            // printed page of a long section. Without marks the third column stays with an empty
            // heading, because the rows and the totals always write a cell for it.
            QString glava =
                "<thead style=\"display: table-header-group\"><tr>" +
                TdD("R.br.", "class=\"bojaSiva okvirRB\"") +
                Td(u.poredak == 1 ? "IME I PREZIME" : "PREZIME I IME", "class=\"bojaSiva okvirRB\"") +
                (u.ispisOznake ? Td("Oznaka", "class=\"bojaSiva okvirRB\"")
                               : Td(QString(), "class=\"bojaSiva okvirB\""));
            for (int k = 0; k < naslovi.size(); ++k)
                glava += TdD(naslovi[k], k == naslovi.size() - 1 ? "class=\"bojaSiva okvirB\""
                                                                 : "class=\"bojaSiva okvirRB\"");
            h << glava + "</tr></thead>";
        }
        const QString ime = q.FieldByName("Ime").AsString(), prezime = q.FieldByName("Prezime").AsString();
        // Name and surname follow the chosen order: order 1 prints the name first, any other
        // prints the surname, a comma and the name, also when sorting by mark. This matches the
        // column heading.
        QString red =
            "<tr>" + TdD(QString::number(n) + ".&nbsp;") +
            Td(HtmlTekst(shell::VelikaSlova(u.poredak == 1 ? ime + " " + prezime : prezime + ", " + ime))) +
            Td(u.ispisOznake ? HtmlTekst(q.FieldByName("OznakaRadnika").AsString())
                             : QStringLiteral("&nbsp;"));
        for (int k = 0; k < stupci.size(); ++k) {
            const double v = q.FieldByName(stupci[k]).AsFloat();
            sume[k] += v;
            red += TdD(Iznos(v));
        }
        h << red + "</tr>";
        ++n;
        // Counts rows over all sections, whereas n starts again in each.
        if (redova)
            ++*redova;
        prosla = oj;
    }
    // The loop closes a section only when the next one begins, so the last is closed here. At
    // least one row is certain at this point because of the early return, hence there is an open
    // table to close.
    ukupno();
    h << "</body>"
      << "</html>";
    return h;
}

} // namespace payroll::izvjestaji
