/*
 * Builds payroll certificates and forms as HTML: paid income by employee, the form DNR, the
 * breakdown by wage kinds, the certificate of pay and the form IPP. Each print function reads
 * stored amounts with SELECT statements, then appends lines to one QStringList, from GlavaStranice
 * down to the closing html tag. The first two gather the payouts of the whole selection in a hash
 * keyed "employee|run" and then walk the caller's lists, so those lists decide the printed order.
 * Caller's keys pass through GolKljuc before they are matched with keys read as ID::text. Nothing
 * is kept between calls.
 */
#include "payroll/izvjestaji/Potvrde.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QHash>
#include <QMap>

namespace payroll::izvjestaji {

namespace {

using framework::izvjestaj::HtmlTekst;

// Employee keys take the same form inside an IN clause as run keys, so the builder of the run list
// serves both. A change to PopisObracuna therefore changes the employee filters of this unit too.
QString PopisKljuceva(const QStringList& kljucevi) {
    return PopisObracuna(kljucevi);
}

// The payer as the parties' table prints it. Adresa already holds street, house number and suffix
// in one text, while Mjesto stays apart because the signature line of the form DNR needs it alone.
struct Platitelj {
    QString Naziv, Mjesto, Adresa, OIB;
};

// Reads one employer by key. The value bezOIB stands in for a tax number that is NULL in a found
// row; an empty but present number stays empty. In the address, nullif turns a missing house
// number and suffix into NULL, which concat_ws skips, so no blank trails the street: number 10
// with suffix a gives "street 10a", no number gives just "street".
Platitelj ProcitajPlatitelja(ado::TADOConnection& conn, const QString& ro, const QString& bezOIB = {}) {
    ado::TADOQuery q;
    Otvori(
        q, conn,
        "SELECT coalesce(Naziv, '') AS Naziv, coalesce(Mjesto, '') AS Mjesto, concat_ws(' ', Adresa, "
        "nullif(coalesce(Adresa_KucniBroj, '') || coalesce(Adresa_DodatakKucnomBroju, ''), '')) AS Adresa, "
        "PorezniBroj FROM RadneOrganizacije WHERE ID = " +
            Kljuc(ro));
    // An unknown employer gives a record with four empty texts, without the bezOIB substitute, and
    // the form is still printed with blank values.
    Platitelj p;
    if (q.Eof())
        return p;
    p.Naziv = q.FieldByName("Naziv").AsString();
    p.Mjesto = q.FieldByName("Mjesto").AsString();
    p.Adresa = q.FieldByName("Adresa").AsString();
    p.OIB = q.FieldByName("PorezniBroj").IsNull() ? bezOIB : q.FieldByName("PorezniBroj").AsString();
    return p;
}

// The order of the fields matters: ProcitajOsobe fills the record by position with a braced list,
// so a field moved or inserted here must be moved there as well, or texts land under the wrong
// label without any compile error.
struct Osoba {
    QString Ime, Prezime, OIB, Mjesto, Adresa;
};

// The persons with their latest residence.
QHash<QString, Osoba> ProcitajOsobe(ado::TADOConnection& conn, const QStringList& djelatnici) {
    // One statement serves all employees. The lateral subquery picks a single residence per
    // person, the one that sorts first by OdDatuma descending, so a person with three residences
    // still gives one row. LEFT JOIN with ON true keeps persons who have no residence at all;
    // their place and address come out empty.
    ado::TADOQuery q;
    Otvori(q, conn,
           "SELECT D.ID::text AS ID, coalesce(D.Ime, '') AS Ime, coalesce(D.Prezime, '') AS Prezime, "
           "coalesce(D.OIB, '') AS OIB, coalesce(P.Mjesto, '') AS Mjesto, coalesce(P.Adresa, '') AS Adresa "
           "FROM KadrovskaDjelatnici D LEFT JOIN LATERAL (SELECT Mjesto, Adresa FROM "
           "KadrovskaDjelatniciPrebivalista P WHERE P.DjelatnikID = D.ID ORDER BY P.OdDatuma DESC LIMIT 1) P "
           "ON true WHERE D.ID IN " +
               PopisKljuceva(djelatnici));
    // Keyed by the text form of the ID, which is why callers look persons up with GolKljuc of
    // their own key. A person not found comes back from value() as an empty record.
    QHash<QString, Osoba> h;
    for (; !q.Eof(); q.Next())
        h.insert(q.FieldByName("ID").AsString(),
                 {q.FieldByName("Ime").AsString(), q.FieldByName("Prezime").AsString(),
                  q.FieldByName("OIB").AsString(), q.FieldByName("Mjesto").AsString(),
                  q.FieldByName("Adresa").AsString()});
    return h;
}

// The parties' table of the certificate and the form DNR.
void Strane(QStringList& h, const Platitelj& p, const Osoba& o, const QString& lijevo, const QString& desno,
            const QString& zaglavlje) {
    // One numbered row for both parties, payer on the left and person on the right. The values go
    // through HtmlTekst because they come from the database; the labels are inserted as they are,
    // so they may carry markup but must be constants of the code.
    const auto red = [&](const QString& l1, const QString& v1, const QString& l2, const QString& v2) {
        h << "<tr>" + Td(l1, "width=\"15%\" class=\"okvirLB\"") +
                 Td("&nbsp;<b>" + HtmlTekst(v1) + "</b>", "width=\"35%\" class=\"okvirLB\"") +
                 Td(l2, "width=\"15%\" class=\"okvirLB\"") +
                 Td("&nbsp;<b>" + HtmlTekst(v2) + "</b>", "width=\"35%\" class=\"okvirLRB\"") + "</tr>";
    };
    // The two headings are also written without HtmlTekst: the form DNR passes one with a line
    // break and hard spaces in it.
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<tr>" + Td("<b>" + lijevo + "</b>", "colspan=\"2\" class=\"bojaSiva okvirLTB\"") +
             Td("<b>" + desno + "</b>", "colspan=\"2\" class=\"bojaSiva okvirLTRB\"") + "</tr>";
    red("1. Naziv:", p.Naziv, "1. Ime i prezime:", shell::VelikaSlova(o.Ime + " " + o.Prezime));
    red("2. Adresa:", p.Adresa + " - " + p.Mjesto, "2. Adresa:", o.Adresa + " - " + o.Mjesto);
    red("3. OIB:", p.OIB, "3. OIB:", o.OIB);
    // The closing heading introduces the table of amounts in the form DNR. The certificate of paid
    // income passes an empty text and gets no such row, since it prints its own title below.
    if (!zaglavlje.isEmpty())
        h << "<tr>" + Td("<b>" + zaglavlje + "</b>", "colspan=\"4\" class=\"bojaSiva okvirLRB\"") + "</tr>";
    h << "</table>";
}

// The page break stands before every page but the first (index 0), so the document opens without a
// blank sheet and ends without one.
QString Pocetak(int stranica) {
    return stranica > 0 ? QStringLiteral("<div style=\"page-break-before: always\"></div>") : QString();
}

} // namespace

// Narrows the chosen employees to those with a pay header in the chosen runs; with poStavkama the
// inner join also demands at least one item under a header. The result keeps the order and the
// spelling of the caller's keys, because the prints number and sort by that list.
QStringList DjelatniciSIsplatom(ado::TADOConnection& conn, const QStringList& obracuni,
                                const QStringList& djelatnici, bool poStavkama) {
    ado::TADOQuery q;
    Otvori(q, conn,
           QStringLiteral("SELECT DISTINCT Z.DjelatnikID::text AS ID FROM PlacaZaglavlja Z ") +
               (poStavkama ? "JOIN PlacaStavke S ON S.ZaglavljeID = Z.ID " : "") + "WHERE Z.ObracunID IN " +
               PopisObracuna(obracuni) + " AND Z.DjelatnikID IN " + PopisKljuceva(djelatnici));
    // The set only answers whether an employee occurs. The loop below runs over the caller's list
    // instead of the set, which has no defined order; a key given twice stays twice.
    QSet<QString> s;
    for (; !q.Eof(); q.Next())
        s.insert(q.FieldByName("ID").AsString());
    QStringList l;
    for (const QString& d : djelatnici)
        if (s.contains(GolKljuc(d)))
            l << d;
    return l;
}

// ---------------------------------------------------------------------------------------------
// Certificate of paid income

QStringList IspisPotvrdeIsplacenogPrimitka(ado::TADOConnection& conn, const UvjetiGodisnjeg& u) {
    // The certificate of paid income: one page per chosen employee and one row per run in which
    // the employee was paid. Both reads below cover the whole selection at once, so the loop over
    // employees sends no further statements.
    const Platitelj p = ProcitajPlatitelja(conn, u.radnaOrganizacijaID);
    const QHash<QString, Osoba> osobe = ProcitajOsobe(conn, u.djelatnici);
    QString filter;
    // With both boxes ticked, or neither, no condition is added and all kinds count. The untaxed
    // branch uses coalesce, so an item without a wage kind or without the mark counts as untaxed,
    // while the taxed branch leaves it out.
    if (u.oporezive && !u.neoporezive)
        filter += QStringLiteral(" AND VZ.ObracunPoreza = 1");
    else if (u.neoporezive && !u.oporezive)
        filter += QStringLiteral(" AND coalesce(VZ.ObracunPoreza, 0) = 0");
    if (!u.vrstaZaradeID.isEmpty())
        filter += " AND S.VrstaZaradeID = " + Kljuc(u.vrstaZaradeID);
    // A header without wage items counts as one row with an empty name unless a filter asks for
    // an item.
    ado::TADOQuery q;
    // DISTINCT ON keeps the first row of each employee and run, and PostgreSQL demands that ORDER
    // BY begin with the same two columns; Z.ID and S.RedniBroj after them decide which header and
    // which item win. The name therefore comes from the first item that passes the filter, whereas
    // the amounts belong to the header: a filter chooses which payouts appear and does not split
    // their amounts. The contributions are summed in a subquery, so the join with the items cannot
    // multiply them.
    Otvori(
        q, conn,
        "SELECT DISTINCT ON (Z.DjelatnikID, Z.ObracunID) Z.DjelatnikID::text AS DjelatnikID, "
        "Z.ObracunID::text AS ObracunID, O.DatumIsplate, round(coalesce(Z.BrutoUkupno, 0), 2) AS B, "
        "round(coalesce(Z.PriznatiIzdatakPostotak, 0), 2) + round(coalesce(Z.DodatniIzdatakPostotak, 0), 2) "
        "AS IP, round(coalesce(Z.PriznatiIzdatakIznos, 0), 2) + round(coalesce(Z.DodatniIzdatakIznos, 0), 2) "
        "AS I, round(coalesce(Z.KrizniPorezIznos, 0), 2) AS K, round(coalesce(Z.PorezIznos, 0), 2) + "
        "round(coalesce(Z.PrirezIznos, 0), 2) AS P, (SELECT round(coalesce(sum(D.IznosDoprinosa), 0), 2) "
        "FROM "
        "PlacaDoprinosiPrometna D JOIN PlacaZaglavlja Z2 ON Z2.ID = D.ZaglavljeID JOIN "
        "PlacaOsnovniDoprinosiStavke V ON V.ID = D.OsnovniDoprinosiStavkeID WHERE Z2.ObracunID = Z.ObracunID "
        "AND Z2.DjelatnikID = Z.DjelatnikID AND V.DoprinosIzPlace = 1) AS D, coalesce(VZ.Naziv, '') AS "
        "NazivPrimitka FROM PlacaZaglavlja Z JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID " +
            QString(filter.isEmpty() ? "LEFT " : "") +
            "JOIN PlacaStavke S ON S.ZaglavljeID = Z.ID LEFT JOIN PlacaVrsteZarada VZ ON VZ.ID = "
            "S.VrstaZaradeID WHERE Z.ObracunID IN " +
            PopisObracuna(u.obracuni) + " AND Z.DjelatnikID IN " + PopisKljuceva(u.djelatnici) + filter +
            " ORDER BY Z.DjelatnikID, Z.ObracunID, Z.ID, S.RedniBroj");
    struct Isplata {
        QString datum, naziv;
        double B, IP, I, D, P, K;
    };
    // The bar keeps the two parts of the key apart. Lookups must build the key the same way,
    // employee first.
    QHash<QString, Isplata> isplate; // employee + run
    for (; !q.Eof(); q.Next())
        isplate.insert(q.FieldByName("DjelatnikID").AsString() + "|" + q.FieldByName("ObracunID").AsString(),
                       {DatumTekst(q.FieldByName("DatumIsplate").AsDateTime()),
                        q.FieldByName("NazivPrimitka").AsString(), q.FieldByName("B").AsFloat(),
                        q.FieldByName("IP").AsFloat(), q.FieldByName("I").AsFloat(),
                        q.FieldByName("D").AsFloat(), q.FieldByName("P").AsFloat(),
                        q.FieldByName("K").AsFloat()});
    // For years up to 2010 the table has a column of its own for the special tax, so it counts 12
    // columns, later ones 11. The flag has to be honoured in the headings, each row and the totals
    // alike, or the cells shift against each other.
    const bool stari = u.godinaOdabira <= 2010;
    QStringList h;
    GlavaStranice(h, u.modul + " - POTVRDA O ISPLAĆENOM PRIMITKU", QStringLiteral("td { padding: 1mm }"));
    const QString g = QStringLiteral("class=\"bojaSiva okvirLTB\" align=\"center\"");
    // Employees without a single matching payout still get their page, with a table that holds
    // only headings and zero totals. Calling DjelatniciSIsplatom first is the way to leave them
    // out.
    for (int s = 0; s < u.djelatnici.size(); ++s) {
        const QString djelatnik = GolKljuc(u.djelatnici[s]);
        h << Pocetak(s) << "<div>&nbsp;</div>";
        Strane(h, p, osobe.value(djelatnik), "PODACI O ISPLATITELJU", "PODACI O POREZNOM OBVEZNIKU", {});
        const int stupaca = stari ? 12 : 11;
        h << "<div>&nbsp;</div>"
          << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
          << "<tr>" +
                 Td("<b>POTVRDA O ISPLAĆENOM PRIMITKU, DOHOTKU, UPLAĆENOM DOPRINOSU, POREZU NA DOHODAK I "
                    "PRIREZU U " +
                        QString::number(u.godina) + ". GODINI</b>",
                    "colspan=\"" + QString::number(stupaca) + "\" align=\"center\" class=\"bojaSiva\"") +
                 "</tr>"
          << "<tr>" +
                 TdD("[iznosi u valuti plaćanja]",
                     "colspan=\"" + QString::number(stupaca) + "\" class=\"fontNajmanji\"") +
                 "</tr>";
        // Ten headings common to both layouts; the special tax, where it applies, and the net
        // payout are appended after them. The list brojevi must stay equally long, since one index
        // runs through both below.
        QStringList naslovi = {"R.<br>br.",
                               "Nadnevak<br>isplate",
                               "Primitak<br>po osnovi",
                               "Iznos<br>primitka",
                               "Izdatak u<br>postotku",
                               "Iznos<br>izdatka",
                               "Iznos<br>uplaćenog<br>doprinosa",
                               "Dohodak",
                               "Nadnevak<br>uplate<br>doprinosa<br>poreza i<br>prireza",
                               "Iznos<br>uplaćenog<br>poreza i<br>prireza"};
        QStringList brojevi = {"1", "2", "3", "4", "5", "6", "7", "8 (4-6-7)", "9", "10"};
        // The else branch covers just the statement right after it; the heading of the net payout
        // is added in both cases. The number texts also state the formula of the column, for
        // instance 8 (4-6-7).
        if (stari) {
            naslovi << "Iznos<br>uplaćenog<br>posebnog<br>poreza";
            brojevi << "11"
                    << "12 (4-7-10-11)";
        } else
            brojevi << "11 (4-7-10)";
        naslovi << "Neto<br>isplata";
        QString r1 = "<tr>", r2 = "<tr>";
        for (int k = 0; k < naslovi.size(); ++k) {
            r1 += Td(naslovi[k], g);
            r2 += Td(brojevi[k], "class=\"fontNajmanji okvirLTB\" align=\"center\"");
        }
        h << r1 + "</tr>" << r2 + "</tr>";
        double sB = 0, sIP = 0, sI = 0, sD = 0, sDoh = 0, sP = 0, sK = 0, sN = 0;
        int rb = 0;
        // The runs are walked from the last to the first, so a selection listed newest first
        // prints in the order of time. The row number rises only for payouts found: with three
        // runs chosen and the middle one missing, the rows are numbered 1 and 2.
        for (int k = static_cast<int>(u.obracuni.size()) - 1; k >= 0; --k) {
            const auto i = isplate.constFind(djelatnik + "|" + GolKljuc(u.obracuni[k]));
            if (i == isplate.constEnd())
                continue;
            const Isplata& x = *i;
            // The expense lowers the income but not the net payout, for it is no deduction from
            // what is paid. With gross 1000, expense 300, contributions 200, tax 80 and no special
            // tax, the income is 500 and the net 720. The inputs were rounded to cents in SQL, so
            // the printed columns add up to the printed totals.
            const double dohodak = x.B - x.I - x.D, neto = x.B - x.D - x.P - x.K;
            QString r = "<tr>" + Td(QString::number(++rb) + ".", "align=\"center\" class=\"okvirLB\"") +
                        Td(x.datum, "align=\"center\" class=\"okvirLB\"") +
                        Td(HtmlTekst(x.naziv), "class=\"okvirLB\"");
            for (double v : {x.B, x.IP, x.I, x.D, dohodak})
                r += TdD(Iznos(v), "class=\"okvirLB\"");
            // The date of payout fills both date columns, the second one standing for the day when
            // contributions and tax were paid.
            r += Td(x.datum, "align=\"center\" class=\"okvirLB\"") + TdD(Iznos(x.P), "class=\"okvirLB\"");
            if (stari)
                r += TdD(Iznos(x.K), "class=\"okvirLB\"");
            h << r + TdD(Iznos(neto), "class=\"okvirLRB\"") + "</tr>";
            sB += x.B;
            sIP += x.IP;
            sI += x.I;
            sD += x.D;
            sDoh += dohodak;
            sP += x.P;
            sK += x.K;
            sN += neto;
        }
        // The label spans number, date and name, and an empty cell stands under the second date,
        // so the totals keep the same column count as the rows in both layouts.
        const QString sv = QStringLiteral("class=\"bojaSiva okvirLB\"");
        QString t = "<tr>" + Td("<b>UKUPNO</b>", "colspan=\"3\" " + sv);
        for (double v : {sB, sIP, sI, sD, sDoh})
            t += TdD("<b>" + Iznos(v) + "</b>", sv);
        t += Td("&nbsp;", sv) + TdD("<b>" + Iznos(sP) + "</b>", sv);
        if (stari)
            t += TdD("<b>" + Iznos(sK) + "</b>", sv);
        h << t + TdD("<b>" + Iznos(sN) + "</b>", "class=\"bojaSiva okvirLRB\"") + "</tr>"
          << "</table>"
          << "<div>&nbsp;</div><div>&nbsp;</div>"
          << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
          << "<tr>" +
                 Td(u.ispisDatuma ? u.datumIspisa.toString(QStringLiteral("dd.MM.yyyy"))
                                  : QStringLiteral("&nbsp;"),
                    "width=\"30%\" align=\"center\" class=\"okvirB\"") +
                 Td("&nbsp;", "width=\"40%\"") + Td("&nbsp;", "width=\"30%\" class=\"okvirB\"") + "</tr>"
          << "<tr>" + Td("(datum sastavljanja)", "align=\"center\" class=\"fontNajmanji\"") +
                 Td("M.P.", "align=\"center\"") +
                 Td("(potpis ovlaštene osobe)", "align=\"center\" class=\"fontNajmanji\"") + "</tr>"
          << "</table>";
    }
    h << "</body>"
      << "</html>";
    return h;
}

// ---------------------------------------------------------------------------------------------
// Form DNR

QStringList IspisObrascaDNR(ado::TADOConnection& conn, const UvjetiGodisnjeg& u) {
    // The form DNR: one section per employee with a row per run. A tax number that is NULL is
    // printed as "0" here, unlike in the certificate of paid income, where it stays blank.
    const Platitelj p = ProcitajPlatitelja(conn, u.radnaOrganizacijaID, QStringLiteral("0"));
    const QHash<QString, Osoba> osobe = ProcitajOsobe(conn, u.djelatnici);
    // Builds a subquery that sums the employee's contributions from pay in the run for those whose
    // code begins with the given text; LIKE with the trailing percent sign also takes in longer
    // codes with the same beginning. The text goes into the SQL unescaped, so it may only be a
    // constant of the code, as in both calls below.
    const auto mio = [](const char* sifra) {
        return QStringLiteral(
                   "(SELECT coalesce(sum(D.IznosDoprinosa), 0) FROM PlacaDoprinosiPrometna D JOIN "
                   "PlacaZaglavlja Z2 ON Z2.ID = D.ZaglavljeID JOIN PlacaOsnovniDoprinosiStavke V ON "
                   "V.ID = D.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi OD ON OD.ID = "
                   "V.ZaglavljeID WHERE Z2.ObracunID = Z.ObracunID AND Z2.DjelatnikID = "
                   "Z.DjelatnikID AND V.DoprinosIzPlace = 1 AND OD.Sifra LIKE '") +
               sifra + "%')";
    };
    ado::TADOQuery q;
    // The annual correction is moved from one column to another, not added twice: allowance 500,
    // base 300 and correction 50 print as 550 and 250, still 800 together. The tax takes in its
    // own corrections and the net gives them back: with a tax of 60, a correction of -10 and a
    // payout of 700, the tax reads 50 and the net 710, less IznosNaknada. As in the certificate,
    // DISTINCT ON leaves one header per employee and run.
    Otvori(
        q, conn,
        "SELECT DISTINCT ON (Z.DjelatnikID, Z.ObracunID) Z.DjelatnikID::text AS DjelatnikID, "
        "Z.ObracunID::text AS ObracunID, O.DatumIsplate, coalesce(Z.BrutoUkupno, 0) AS BrutoUkupno, " +
            mio("izMIO1") + " AS DopIzMio1, " + mio("izMIO2") +
            " AS DopIzMio2, coalesce(Z.IskoristenoOslobodjenjeIznos, 0) + "
            "coalesce(Z.GodisnjaKorekcijaPoreznaOsnovicaIznos, 0) AS IskoristenoOslobodjenjeIznos, "
            "coalesce(Z.PoreznaOsnovicaIznos, 0) - coalesce(Z.GodisnjaKorekcijaPoreznaOsnovicaIznos, 0) AS "
            "PoreznaOsnovicaIznos, coalesce(Z.PorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
            "coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0) AS PorezPrirez, "
            "coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
            "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)) - coalesce(Z.IznosNaknada, 0) AS NetoIsplata FROM "
            "PlacaZaglavlja Z JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE Z.ObracunID IN " +
            PopisObracuna(u.obracuni) + " AND Z.DjelatnikID IN " + PopisKljuceva(u.djelatnici) +
            " ORDER BY Z.DjelatnikID, Z.ObracunID, Z.ID");
    // The date stays a QDateTime rather than a text because its validity decides below whether the
    // payment columns are filled.
    struct Isplata {
        QDateTime datum;
        double v[7];
    };
    // The index in this list is the index in v: 0 gross, 1 and 2 the two pension contributions, 3
    // allowance, 4 tax base, 5 tax with surtax, 6 net. The row and the sums use these bare
    // numbers, so a column inserted in the middle means changing all of them.
    static const char* const kStupci[] = {
        "BrutoUkupno",          "DopIzMio1",   "DopIzMio2",  "IskoristenoOslobodjenjeIznos",
        "PoreznaOsnovicaIznos", "PorezPrirez", "NetoIsplata"};
    QHash<QString, Isplata> isplate;
    for (; !q.Eof(); q.Next()) {
        Isplata x{q.FieldByName("DatumIsplate").AsDateTime(), {}};
        // Rounding comes before summing, so each total equals the sum of the figures printed above
        // it: two amounts of 10.004 print as 10.00 each and total 20.00, not 20.01.
        for (int k = 0; k < 7; ++k)
            x.v[k] = shell::ZaokruziNa(2, static_cast<long double>(q.FieldByName(kStupci[k]).AsFloat()));
        isplate.insert(q.FieldByName("DjelatnikID").AsString() + "|" + q.FieldByName("ObracunID").AsString(),
                       x);
    }
    QStringList h;
    GlavaStranice(h, u.modul + " - OBRAZAC DNR", QStringLiteral("td { padding: 1mm }"));
    const QString g = QStringLiteral("class=\"bojaSiva okvirLTB\" align=\"center\"");
    for (int s = 0; s < u.djelatnici.size(); ++s) {
        const QString djelatnik = GolKljuc(u.djelatnici[s]);
        // Pocetak opens a new page from the second employee on; the parties' table follows with
        // the year in its closing heading, which leads over to the table of payouts.
        h << Pocetak(s) << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
          << "<tr>" + Td("&nbsp;", "width=\"15%\"") + Td("&nbsp;", "width=\"70%\"") +
                 Td("<b>Obrazac DNR</b>", "width=\"15%\" align=\"center\" class=\"okvirLTRB\"") + "</tr>"
          << "<tr>" +
                 Td("<b>EVIDENCIJA O DOHOTKU OD NESAMOSTALNOG RADA</b>",
                    "colspan=\"3\" align=\"center\" class=\"fontVeliki\"") +
                 "</tr>"
          << "<tr>" + Td("&nbsp;", "colspan=\"3\"") + "</tr>"
          << "</table>";
        Strane(h, p, osobe.value(djelatnik), "I. PODACI O POSLODAVCU - ISPLATITELJU PLAĆE/MIROVINE",
               "II. PODACI O RADNIKU, UMIROVLJENIKU,<br>&nbsp;&nbsp;&nbsp;&nbsp; OSOBI KOJA OSTVARUJE PLAĆU",
               "III. PODACI O PRIMICIMA OD NESAMOSTALNOG RADA, DOPRINOSIMA, POREZU I PRIREZU ZA " +
                   QString::number(u.godina) + ". GODINU");
        const QString stednja = QStringLiteral("Na temelju<br>individualne<br>kapitalizirane<br>štednje"),
                      solidarnost = QStringLiteral("Na temelju<br>generacijske<br>solidarnosti");
        // Three heading rows make up twelve columns. The cells with rowspan 3 reach down to the
        // row of numbers, the calculated pension contributions span two columns and the paid part
        // four, which the second and third rows divide. Any change of a colspan or rowspan must
        // keep the sum of twelve. The thead group lets the browser repeat the headings on each
        // printed page of a long list.
        h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
          << "<thead style=\"display: table-header-group\">"
          << "<tr>" + Td("Nadnevak<br>isplate", "rowspan=\"3\" " + g) +
                 Td("Iznos<br>primitaka", "rowspan=\"3\" " + g) +
                 Td("Doprinosi za mirovinsko osiguranje", "colspan=\"2\" rowspan=\"2\" " + g) +
                 Td("Osobni<br>odbitak", "rowspan=\"3\" " + g) +
                 Td("Porezna<br>osnovica", "rowspan=\"3\" " + g) +
                 Td("Obračunani<br>porez i prirez", "rowspan=\"3\" " + g) +
                 Td("U P L A Ć E N O", "colspan=\"4\" " + g) +
                 Td("Neto<br>isplata", "rowspan=\"3\" class=\"bojaSiva okvirLTRB\" align=\"center\"") +
                 "</tr>"
          << "<tr>" + Td("Nadnevak<br>uplate", "rowspan=\"2\" " + g) +
                 Td("Iznos doprinosa za<br>mirovinsko osiguranje", "colspan=\"2\" " + g) +
                 Td("Iznos<br>poreza<br>i prireza", "rowspan=\"2\" " + g) + "</tr>"
          << "<tr>" + Td(solidarnost, g) + Td(stednja, g) + Td(solidarnost, g) + Td(stednja, g) + "</tr>";
        QString brojevi = "<tr>";
        for (const char* b : {"1", "2", "3", "4", "5", "6 (2-3-4-5)", "7", "8", "9", "10", "11", "12"})
            brojevi += Td(QString::fromLatin1(b), "class=\"fontNajmanji okvirLTB\" align=\"center\" nowrap");
        h << brojevi + "</tr>"
          << "</thead>";
        // Places 0 to 5 add up the calculated values under the same index as v, places 6 to 8 the
        // paid first and second pension contribution and the paid tax, place 9 the net payout.
        double sum[12] = {};
        for (int k = static_cast<int>(u.obracuni.size()) - 1; k >= 0; --k) {
            const auto i = isplate.constFind(djelatnik + "|" + GolKljuc(u.obracuni[k]));
            if (i == isplate.constEnd())
                continue;
            const Isplata& x = *i;
            // A payout without a date counts as calculated but not yet paid: its calculated
            // columns and its net are filled, while the date and the amounts under the paid
            // heading stay empty.
            const bool placeno = x.datum.isValid();
            const QString c = QStringLiteral("class=\"okvirLB\"");
            QString r = "<tr>" + Td("&nbsp;" + DatumTekst(x.datum), "align=\"center\" " + c);
            for (int v = 0; v < 6; ++v)
                r += TdD(Iznos(x.v[v]), c);
            r += Td(placeno ? DatumTekst(x.datum) : QString(), "align=\"center\" " + c);
            // The paid amounts are the calculated ones shown again: indexes 1, 2 and 5 are the two
            // pension contributions and the tax with surtax.
            for (int v : {1, 2, 5})
                r += TdD(placeno ? Iznos(x.v[v]) : QString(), c);
            h << r + TdD(Iznos(x.v[6]), "class=\"okvirLRB\"") + "</tr>";
            for (int v = 0; v < 6; ++v)
                sum[v] += x.v[v];
            // The sums follow the cells: an amount left blank in the row must not enter the total
            // of its column. With tax 50 on a dated payout and 30 on an undated one, the
            // calculated total is 80 and the paid total 50.
            if (placeno) {
                sum[6] += x.v[1];
                sum[7] += x.v[2];
                sum[8] += x.v[5];
            }
            sum[9] += x.v[6];
        }
        const QString sv = QStringLiteral("class=\"bojaSiva okvirLB\"");
        // The tax base has no total, so its cell holds a blank, and so does the cell under the
        // date of payment. The blanks keep the totals under their own columns.
        h << "<tr>" + Td("<b>UKUPNO:</b>", sv) + TdD(Iznos(sum[0]), sv) + TdD(Iznos(sum[1]), sv) +
                 TdD(Iznos(sum[2]), sv) + TdD(Iznos(sum[3]), sv) + Td("&nbsp;", sv) + TdD(Iznos(sum[5]), sv) +
                 Td("&nbsp;", sv) + TdD(Iznos(sum[6]), sv) + TdD(Iznos(sum[7]), sv) + TdD(Iznos(sum[8]), sv) +
                 TdD(Iznos(sum[9]), "class=\"bojaSiva okvirLRB\"") + "</tr>"
          << "</table>"
          << "<div>&nbsp;</div><div>&nbsp;</div><div>&nbsp;</div>"
          << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
          << "<tr>" +
                 Td(HtmlTekst(p.Mjesto) + ", " + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                        ".",
                    "width=\"25%\" nowrap") +
                 Td("&nbsp;", "width=\"50%\"") + Td("&nbsp;", "width=\"20%\" class=\"okvirB\"") +
                 Td("&nbsp;", "width=\"5%\"") + "</tr>"
          << "<tr>" + Td("&nbsp;") + Td("M.P.", "align=\"center\"") +
                 Td("(potpis ovlaštene osobe)", "align=\"center\" class=\"fontNajmanji\"") + Td("&nbsp;") +
                 "</tr>"
          << "</table>";
    }
    h << "</body>"
      << "</html>";
    return h;
}

// ---------------------------------------------------------------------------------------------
// Breakdown by wage kinds

QStringList IspisSpecifikacijePoVrstamaZarada(ado::TADOConnection& conn, const UvjetiGodisnjeg& u) {
    // Both parts of the print share this source and filter, which keeps the detail by employee and
    // the recapitulation on the same items. The wage kinds are joined with LEFT JOIN, so items
    // without a kind are kept and gather under an empty name.
    const QString izvor =
        "FROM PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID JOIN KadrovskaDjelatnici D ON D.ID "
        "= "
        "Z.DjelatnikID LEFT JOIN PlacaVrsteZarada VZ ON VZ.ID = S.VrstaZaradeID WHERE Z.ObracunID IN " +
        PopisObracuna(u.obracuni) + " AND Z.DjelatnikID IN " + PopisKljuceva(u.djelatnici);
    ado::TADOQuery ro;
    Otvori(ro, conn,
           "SELECT coalesce(Naziv, '') AS Naziv FROM RadneOrganizacije WHERE ID = " +
               Kljuc(u.radnaOrganizacijaID));
    // The date of calculation is named only when a single run is chosen; for several runs the text
    // stays empty, as no one date would describe them.
    QString datum;
    if (u.obracuni.size() == 1) {
        ado::TADOQuery o;
        Otvori(o, conn,
               "SELECT DatumObracuna FROM PlacaObracunParametri WHERE ID = " + Kljuc(u.obracuni.front()));
        datum = "za datum obračuna " + DatumTekst(o.FieldByName("DatumObracuna").AsDateTime());
    }
    QStringList h;
    GlavaStranice(h, u.modul + " - Specifikacija po vrstama zarada", QStringLiteral("td { padding: 1mm }"));
    // Writes the title block for either part. It takes h, ro and datum by reference, so ro must
    // stay open on its row until the second call, and the name of the unit appears only when one
    // was chosen.
    const auto glava = [&](const QString& naslov) {
        h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
          << "<tr>" +
                 Td("<b>" + HtmlTekst(shell::VelikaSlova(u.modul)) + naslov + "</b> " + datum,
                    "colspan=\"2\" class=\"fontVeliki bojaSiva\"") +
                 "</tr>"
          << "<tr>" + Td("Poslovni subjekt:") +
                 Td("<b>" + HtmlTekst(ro.FieldByName("Naziv").AsString()) + "</b>") + "</tr>";
        if (!u.nazivJedinice.isEmpty())
            h << "<tr>" + Td("Organizacijska jedinica:") + Td("<b>" + HtmlTekst(u.nazivJedinice) + "</b>") +
                     "</tr>";
        h << "</table>"
          << "<div>&nbsp;</div>";
    };
    const QString sv = QStringLiteral("class=\"bojaSiva okvirLTB\""),
                  svD = QStringLiteral("class=\"bojaSiva okvirLTB\" align=\"right\"");
    // The mark ties the column of hours to the note under the table: the rows show all hours of a
    // kind, the totals only those of kinds with UlaziUSatnicu = 1. With 160 hours of regular work
    // and 10 of a kind that does not count, the rows show 160 and 10 and the total 160.
    const QString sati = QStringLiteral("<sup>(*)</sup>&nbsp;BROJ SATI");
    const QString napomena = QStringLiteral(
        "Ukupan broj sati nije zbroj svih sati po zaradama već samo onih sati koji ulaze u satnicu.");
    glava(QStringLiteral(" - SPECIFIKACIJA PO VRSTAMA ZARADA"));
    if (u.specifikacija) {
        ado::TADOQuery q;
        // Grouping goes by the name of the wage kind and not by its key, so two kinds of the same
        // name merge into one row. SatiSatnice carries the hours that count towards the totals
        // beside the full BrojSati of the row.
        Otvori(q, conn,
               "SELECT Z.DjelatnikID::text AS DjelatnikID, coalesce(D.Prezime, '') AS Prezime, "
               "coalesce(D.Ime, '') "
               "AS Ime, coalesce(VZ.Naziv, '') AS VrstaZarade, round(sum(coalesce(S.Koeficijent, 0)), 3) AS "
               "Koeficijent, sum(coalesce(S.BrojSati, 0)) AS BrojSati, sum(coalesce(S.NetoPlaca, 0)) AS "
               "NetoPlaca, "
               "sum(coalesce(S.BrutoOsnovica, 0)) AS BrutoOsnovica, sum(coalesce(S.BrutoPlaca, 0)) AS "
               "BrutoPlaca, "
               "sum(CASE WHEN VZ.UlaziUSatnicu = 1 THEN coalesce(S.BrojSati, 0) ELSE 0 END) AS SatiSatnice " +
                   izvor +
                   " GROUP BY Z.DjelatnikID, D.Prezime, D.Ime, coalesce(VZ.Naziv, '') ORDER BY D.Prezime, "
                   "D.Ime, coalesce(VZ.Naziv, '')");
        // v holds the five printed figures in the order of the columns: coefficient, hours, net,
        // gross base, gross. The member satnica is not printed in the row; it feeds the totals of
        // hours.
        struct Red {
            QString prezime, ime, vrsta;
            double v[5], satnica;
        };
        // The rows are grouped by employee key, and within a group they keep the query's order by
        // kind. The order of the map's keys does not matter, since the printing loop looks the
        // employees up one by one.
        QMap<QString, QList<Red>> po;
        for (; !q.Eof(); q.Next()) {
            Red r{q.FieldByName("Prezime").AsString(),
                  q.FieldByName("Ime").AsString(),
                  q.FieldByName("VrstaZarade").AsString(),
                  {},
                  q.FieldByName("SatiSatnice").AsFloat()};
            int k = 0;
            // The names must stand in the order of the members of v described above, because the
            // totals later read net as v[2] and gross as v[4].
            for (const char* c : {"Koeficijent", "BrojSati", "NetoPlaca", "BrutoOsnovica", "BrutoPlaca"})
                r.v[k++] = q.FieldByName(c).AsFloat();
            po[q.FieldByName("DjelatnikID").AsString()] << r;
        }
        h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
          << "<thead style=\"display: table-header-group\"><tr>" + TdD("R.br.", sv) +
                 Td("PREZIME I IME", sv) + Td("VRSTA ZARADE", sv) + TdD("KOEFICIJENT", svD) + TdD(sati, svD) +
                 TdD("NETO PLAĆA", svD) + TdD("BRUTO OSNOVICA", svD) +
                 TdD("BRUTO PLAĆA", "class=\"bojaSiva okvirLTRB\"") + "</tr></thead>";
        double uSati = 0, uNeto = 0, uBruto = 0;
        int rb = 0;
        // The caller's list sets the order of the employees, not the surname order of the query.
        // Those without items are passed over before the number rises, so the numbering has no
        // gaps.
        for (const QString& d : u.djelatnici) {
            const QList<Red> redovi = po.value(GolKljuc(d));
            if (redovi.isEmpty())
                continue;
            ++rb;
            double sati = 0, neto = 0, bruto = 0;
            for (int i = 0; i < redovi.size(); ++i) {
                const Red& r = redovi[i];
                // Number and name stand in the first row of an employee; the further rows fill
                // both places with one cell across two columns.
                QString t = "<tr>" +
                            (i == 0 ? TdD(QString::number(rb) + ".") +
                                          Td(HtmlTekst(shell::VelikaSlova(r.prezime + ", " + r.ime)))
                                    : Td(QString(), "colspan=\"2\"")) +
                            Td(HtmlTekst(r.vrsta));
                for (double v : r.v)
                    t += TdD(Iznos(v));
                h << t + "</tr>";
                // Hours are added from satnica, not from the printed v[1]. Coefficient and gross
                // base are left out of the sums, hence the empty cell between net and gross in the
                // total row.
                sati += r.satnica;
                neto += r.v[2];
                bruto += r.v[4];
            }
            h << "<tr>" + Td(QString(), "colspan=\"3\"") + TdD("UKUPNO:", "class=\"okvirT\"") +
                     TdD(Iznos(sati), "class=\"okvirT\"") + TdD(Iznos(neto), "class=\"okvirT\"") +
                     Td(QString(), "class=\"okvirT\"") + TdD(Iznos(bruto), "class=\"okvirT\"") + "</tr>";
            uSati += sati;
            uNeto += neto;
            uBruto += bruto;
        }
        h << "<tr>" + Td(QString(), "colspan=\"2\"") + Td("<b>UKUPNO:</b>", "class=\"okvirT\"") +
                 Td(QString(), "class=\"okvirT\"") + TdD("<b>" + Iznos(uSati) + "</b>", "class=\"okvirT\"") +
                 TdD("<b>" + Iznos(uNeto) + "</b>", "class=\"okvirT\"") + Td(QString(), "class=\"okvirT\"") +
                 TdD("<b>" + Iznos(uBruto) + "</b>", "class=\"okvirT\"") + "</tr>"
          << "<tr>" + Td("&nbsp;", "colspan=\"8\"") + "</tr>"
          << "<tr>" + Td("<sup>(*)</sup>") + Td(napomena, "colspan=\"7\"") + "</tr>"
          << "</table>";
    }
    // The recapitulation starts on a new sheet with its own title and adds the same items by wage
    // kind over all chosen employees. Its grand totals match those of the detail part when
    // u.djelatnici names each employee once.
    if (u.rekapitulacija) {
        h << "<div style=\"page-break-before: always\"></div>";
        glava(QStringLiteral(" - REKAPITULACIJA PO VRSTAMA ZARADA"));
        ado::TADOQuery q;
        Otvori(q, conn,
               "SELECT coalesce(VZ.Naziv, '') AS VrstaZarade, sum(coalesce(S.BrojSati, 0)) AS BrojSati, "
               "sum(coalesce(S.NetoPlaca, 0)) AS NetoPlaca, sum(coalesce(S.BrutoPlaca, 0)) AS BrutoPlaca, "
               "sum(CASE WHEN VZ.UlaziUSatnicu = 1 THEN coalesce(S.BrojSati, 0) ELSE 0 END) AS SatiSatnice " +
                   izvor + " GROUP BY coalesce(VZ.Naziv, '') ORDER BY coalesce(VZ.Naziv, '')");
        h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
          << "<tr>" + Td("VRSTA ZARADE", sv) + TdD(sati, svD) + TdD("NETO PLAĆA", svD) +
                 TdD("BRUTO PLAĆA", "class=\"bojaSiva okvirLTRB\"") + "</tr>";
        double uSati = 0, uNeto = 0, uBruto = 0;
        // The same split of hours as in the detail: the cell shows BrojSati, the total collects
        // SatiSatnice.
        for (; !q.Eof(); q.Next()) {
            h << "<tr>" + Td(HtmlTekst(q.FieldByName("VrstaZarade").AsString())) +
                     TdD(Iznos(q.FieldByName("BrojSati").AsFloat())) +
                     TdD(Iznos(q.FieldByName("NetoPlaca").AsFloat())) +
                     TdD(Iznos(q.FieldByName("BrutoPlaca").AsFloat())) + "</tr>";
            uSati += q.FieldByName("SatiSatnice").AsFloat();
            uNeto += q.FieldByName("NetoPlaca").AsFloat();
            uBruto += q.FieldByName("BrutoPlaca").AsFloat();
        }
        h << "<tr>" + Td("<b>UKUPNO:</b>", "class=\"okvirT\"") +
                 TdD("<b>" + Iznos(uSati) + "</b>", "class=\"okvirT\"") +
                 TdD("<b>" + Iznos(uNeto) + "</b>", "class=\"okvirT\"") +
                 TdD("<b>" + Iznos(uBruto) + "</b>", "class=\"okvirT\"") + "</tr>"
          << "<tr>" + Td("&nbsp;", "colspan=\"4\"") + "</tr>"
          << "<tr>" + Td("<sup> (*) </sup>" + napomena, "colspan=\"4\"") + "</tr>"
          << "</table>";
    }
    h << "</body>"
      << "</html>";
    return h;
}

// ---------------------------------------------------------------------------------------------
// Certificate of pay

QStringList IspisPotvrdeOPlaci(ado::TADOConnection& conn, const UvjetiPotvrdeOPlaci& u) {
    // The certificate of pay for one employee. Each month becomes a pair for the row comparison in
    // SQL, for instance (2022, 11). A comparison of pairs picks exactly the listed months even
    // across a change of year, which separate conditions on year and month would not.
    QStringList mjeseci;
    for (const QDate& m : u.mjeseci)
        mjeseci << QStringLiteral("(%1, %2)").arg(m.year()).arg(m.month());
    // Without months the IN list would be empty, which is a syntax error in PostgreSQL, so the
    // function ends here with an empty list and no document.
    if (mjeseci.isEmpty())
        return {};
    const QString uvjet = "Z.RadnaOrganizacijaID = " + Kljuc(u.radnaOrganizacijaID) +
                          " AND Z.DjelatnikID = " + Kljuc(u.djelatnikID) +
                          " AND O.VrstaDohotkaID = " + Kljuc(u.vrstaDohotkaID) +
                          " AND (O.GodinaObracuna, O.MjesecObracuna) IN (" + mjeseci.join(',') + ")";
    // Only items whose wage kind enters the average count in gross, net and hours. The coalesce
    // turns a missing kind or mark into a plain no, so the condition gives true or false and not
    // NULL, as the bool_or in HAVING needs.
    const QString prosjek = QStringLiteral("coalesce(VZ.UlaziUProsjek, 0) = 1");
    // Sums hours of items that enter both the average and the hourly rate and also meet the given
    // condition. If that condition gives NULL, the CASE falls to 0, so unmarked kinds add nothing.
    const auto sati = [&](const QString& uz) {
        return "sum(CASE WHEN " + prosjek + " AND coalesce(VZ.UlaziUSatnicu, 0) = 1 AND " + uz +
               " THEN coalesce(S.BrojSati, 0) ELSE 0 END)";
    };
    // The months with their gross and net, hours by kind and the calendar's hours; the tax of
    // each month (with the annual corrections) from its headers.
    ado::TADOQuery q;
    // Groups the items by month, so several runs of one month make one row. The calendar hours in
    // H9 are taken with max because they repeat on each item and each run; a sum would multiply
    // them: two runs of 168 hours must give 168. The tax stands in a subquery over the headers for
    // the same reason, since a header with five items would otherwise count its tax five times.
    // HAVING drops months without any item that enters the average.
    Otvori(
        q, conn,
        "SELECT O.GodinaObracuna AS Godina, O.MjesecObracuna AS Mjesec, sum(CASE WHEN " + prosjek +
            " THEN coalesce(S.BrutoPlaca, 0) ELSE 0 END) AS BrutoPlaca, sum(CASE WHEN " + prosjek +
            " THEN coalesce(S.NetoPlaca, 0) ELSE 0 END) AS NetoPlaca, " + sati("VZ.RedovanRad = 1") +
            " AS H4, " + sati("VZ.PrekovremeniRad = 1") + " AS H5, " +
            sati("(VZ.Bolovanje = 1 OR VZ.GodisnjiOdmor = 1) AND coalesce(VZ.Naknada, 0) = 0") + " AS H6, " +
            sati("VZ.Bolovanje = 1 AND VZ.Naknada = 1") + " AS H8, coalesce(max(CASE WHEN " + prosjek +
            " AND coalesce(VZ.UlaziUSatnicu, 0) = 1 THEN O.MjesecnaSatnica END), 0) AS H9, bool_or(" +
            prosjek +
            ") AS Ima, (SELECT coalesce(sum(coalesce(Z3.PorezIznos, 0) + "
            "coalesce(Z3.GodisnjaKorekcijaPorezIznos, "
            "0) + coalesce(Z3.PrirezIznos, 0) + coalesce(Z3.GodisnjaKorekcijaPrirezIznos, 0)), 0) FROM "
            "PlacaZaglavlja Z3 JOIN PlacaObracunParametri O3 ON O3.ID = Z3.ObracunID WHERE "
            "Z3.RadnaOrganizacijaID = " +
            Kljuc(u.radnaOrganizacijaID) + " AND Z3.DjelatnikID = " + Kljuc(u.djelatnikID) +
            " AND O3.VrstaDohotkaID = " + Kljuc(u.vrstaDohotkaID) +
            " AND O3.GodinaObracuna = O.GodinaObracuna AND O3.MjesecObracuna = O.MjesecObracuna) AS T FROM "
            "PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID JOIN PlacaObracunParametri O ON "
            "O.ID = "
            "Z.ObracunID LEFT JOIN PlacaVrsteZarada VZ ON VZ.ID = S.VrstaZaradeID WHERE " +
            uvjet + " GROUP BY O.GodinaObracuna, O.MjesecObracuna HAVING bool_or(" + prosjek +
            ") ORDER BY O.GodinaObracuna, O.MjesecObracuna");
    // No month with usable items means no certificate; the caller receives an empty list, just as
    // for an empty choice of months.
    if (q.Eof())
        return {};
    // Croatia changed to the euro on 1 January 2023, so the year of datumValute decides between
    // EUR and HRK for the whole certificate. It also decides whether older months are converted in
    // the rows or a euro line is added below them.
    const bool euro = u.datumValute.year() >= 2023;
    const QString valuta = euro ? QStringLiteral("EUR") : QStringLiteral("HRK");
    // The day handed to the conversion of amounts, both in the rows and in the euro line. The time
    // is left unset, which Qt takes as midnight for a valid date.
    const QDateTime dan2022(QDate(2022, 1, 1), QTime());
    ado::TADOQuery e;
    Otvori(
        e, conn,
        "SELECT coalesce(Naziv1, '') AS Naziv1, coalesce(Naziv, '') AS Naziv, coalesce(Naziv2, '') AS "
        "Naziv2, "
        "coalesce(BrojRacunaHZZO, '') AS BrojRacunaHZZO, coalesce(Mjesto, '') AS Mjesto, "
        "coalesce(FunkcijaOdgovorneOsobe, '') AS FunkcijaOdgovorneOsobe, coalesce(ImeOdgovorneOsobe, '') AS "
        "ImeOdgovorneOsobe FROM RadneOrganizacije WHERE ID = " +
            Kljuc(u.radnaOrganizacijaID));
    // PrviStup counts the employee's contribution groups that are insured in the first pension
    // pillar alone; one such group is enough to settle the question about the second pillar below.
    ado::TADOQuery d;
    Otvori(
        d, conn,
        "SELECT coalesce(D.Prezime, '') AS Prezime, coalesce(D.Ime, '') AS Ime, D.DatumRodenja, "
        "coalesce(D.JMBG, "
        "'') AS JMBG, coalesce(D.OIB, '') AS OIB, coalesce(D.BrojRacunaHZZO, '') AS BrojRacunaHZZO, (SELECT "
        "count(*) FROM PlacaDjelatnikDoprinos DD JOIN PlacaGrupaDoprinosa G ON G.ID = DD.GrupaDoprinosaID "
        "WHERE DD.DjelatnikID = D.ID AND G.OsiguranSamoUPrvomStupuMIO = 1) AS PrviStup FROM "
        "KadrovskaDjelatnici "
        "D WHERE D.ID = " +
            Kljuc(u.djelatnikID));
    // The first name line prefers Naziv1 and falls back to Naziv when it is empty. The second line
    // is printed only if it says something else, so equal names do not appear twice.
    const QString n1 = e.FieldByName("Naziv1").AsString().isEmpty() ? e.FieldByName("Naziv").AsString()
                                                                    : e.FieldByName("Naziv1").AsString();
    const QString n2 = e.FieldByName("Naziv2").AsString();
    // The number is printed in two parts, the first three characters and then eight from the fifth
    // on; the fourth, at index 3, is skipped as a separator. So 123-45678901 gives 123 and
    // 45678901.
    const QString hzzo = e.FieldByName("BrojRacunaHZZO").AsString();
    // Counts the months asked for, not those found. The sentences of the form therefore name the
    // chosen period, even if the table has fewer rows.
    const QString brojMjeseci = QString::number(u.mjeseci.size());
    QStringList h;
    GlavaStranice(h, u.modul + " - POTVRDA O PLAĆI", QStringLiteral("td { padding: 1mm }"));
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<tr>" + Td("NAZIV OBVEZNIKA UPLATE DOPRINOSA", "width=\"50%\" class=\"okvirLTRB\"") +
             Td("<b>POTVRDA O PLAĆI</b>", "rowspan=\"3\" align=\"center\" class=\"fontVeliki\"") + "</tr>"
      << "<tr>" +
             Td(HtmlTekst(n1) + (n2.isEmpty() || n2 == n1 ? QString() : "<br>" + HtmlTekst(n2)),
                "align=\"center\" class=\"okvirLRB\"") +
             "</tr>"
      << "<tr>" +
             Td("Broj obveze: " + HtmlTekst(hzzo.left(3)) + "&nbsp;&nbsp;&nbsp;" + HtmlTekst(hzzo.mid(4, 8)),
                "class=\"okvirLRB\"") +
             "</tr>"
      << "</table>"
      << "<div>&nbsp;</div>";
    // The older personal number is used when the OIB is empty; the label of the cell allows for
    // either.
    const QString oib = d.FieldByName("OIB").AsString().isEmpty() ? d.FieldByName("JMBG").AsString()
                                                                  : d.FieldByName("OIB").AsString();
    // Insurance in the first pillar alone means the answer to the question about the second pillar
    // is no. The flag thus marks NE, and its absence marks DA.
    const bool prviStup = d.FieldByName("PrviStup").AsInteger() >= 1;
    const QString da = QStringLiteral("DA*"), ne = QStringLiteral("NE*");
    // Replaces circling by hand: the valid answer gets a border, the other is printed plain.
    // Exactly one of the two passes through here for each certificate.
    const auto zaokruzi = [](const QString& s) {
        return "<span style=\"border: 1px solid black\">" + s + "</span>";
    };
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<tr>" + Td("<b>1. PODACI O OSIGURANIKU</b>", "colspan=\"2\" class=\"bojaSiva okvirLTRB\"") + "</tr>"
      << "<tr>" +
             Td("Prezime: <b>" + HtmlTekst(d.FieldByName("Prezime").AsString()) + "</b>",
                "class=\"okvirLB\"") +
             Td("Ime: <b>" + HtmlTekst(d.FieldByName("Ime").AsString()) + "</b>", "class=\"okvirLRB\"") +
             "</tr>"
      << "<tr>" +
             Td("Dan, mjesec, godina rođenja: <b>" + DatumTekst(d.FieldByName("DatumRodenja").AsDateTime()) +
                    ".</b>",
                "class=\"okvirLB\"") +
             Td("&nbsp;", "class=\"okvirLRB\"") + "</tr>"
      << "<tr>" +
             Td("Broj osigurane osobe u HZZO: " + HtmlTekst(d.FieldByName("BrojRacunaHZZO").AsString()),
                "class=\"okvirLB\"") +
             Td("MBG / OIB** ili MB<br>osigurane osobe: " + HtmlTekst(oib), "class=\"okvirLRB\"") + "</tr>"
      << "<tr>" +
             Td("Osiguranik individualne kapitalizirane štednje - II. stup mirovinskog osiguranja",
                "class=\"okvirLB\"") +
             Td((prviStup ? da : zaokruzi(da)) + " - " + (prviStup ? zaokruzi(ne) : ne),
                "class=\"okvirLRB\"") +
             "</tr>"
      << "</table>"
      << "<div>&nbsp;</div>"
      << "<div><b>2. PODACI O IZNOSIMA PLAĆE KOJA JE OSIGURANIKU ISPLAĆENA U POSLJEDNJIH " + brojMjeseci +
             " MJESECI<br>PRIJE MJESECA U KOJEM JE NASTUPIO SLUČAJ NA OSNOVU KOJEG SE STJEČE PRAVO NA "
             "NAKNADU</b></div>"
      << "<div align=\"center\">tj. u razdoblju od " + HtmlTekst(u.razdobljeOd) + ". do " +
             HtmlTekst(u.razdobljeDo) + ". za mjesece:</div>";
    const QString g = QStringLiteral("class=\"bojaSiva okvirLTB\" align=\"center\"");
    // Three heading rows over nine columns: three that reach down all rows, then six under the
    // common heading of hours. The first two of those are parted once more in the last row.
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<tr>" + Td("Isplata<br>izvršena<br>za<br>mj./god.", "rowspan=\"3\" " + g) +
             Td("Plaća", "rowspan=\"3\" " + g) + Td("Isplaćena<br>plaća", "rowspan=\"3\" " + g) +
             Td("Broj sati", "colspan=\"6\" class=\"bojaSiva okvirLTRB\" align=\"center\"") + "</tr>"
      << "<tr>" + Td("Provedenih na radu u", "colspan=\"2\" " + g) +
             Td("Odsutnost<br>s rada s<br>pravom na<br>nakn. plaće<br>po ZOR-u", "rowspan=\"2\" " + g) +
             Td("Ukupno<br>sati", "rowspan=\"2\" " + g) +
             Td("Sati<br>bolovanja<br>na teret<br>HZZO", "rowspan=\"2\" " + g) +
             Td("Sati prema<br>kalendaru<br>radnog<br>vremena<br>poslodavca",
                "rowspan=\"2\" class=\"bojaSiva okvirLTRB\" align=\"center\"") +
             "</tr>"
      << "<tr>" + Td("punom<br>radnom<br>vremenu", g) + Td("dužem od<br>punog rad.<br>vremena", g) + "</tr>";
    QString brojevi = "<tr>";
    for (int b = 1; b <= 9; ++b)
        brojevi += Td(QString::number(b), "class=\"fontNajmanji okvirLTB\" align=\"center\"");
    h << brojevi + "</tr>";
    // One sum per amount column, in the order of the array v filled in each row; the first column
    // of the form, the month, has none.
    double sum[8] = {};
    for (; !q.Eof(); q.Next()) {
        const int godina = q.FieldByName("Godina").AsInteger(), mjesec = q.FieldByName("Mjesec").AsInteger();
        double G = q.FieldByName("BrutoPlaca").AsFloat();
        // NetoPlaca of the items is still before tax, so the tax and surtax of the whole month
        // come off here: 800 less 60 gives 740.
        double N = q.FieldByName("NetoPlaca").AsFloat() - q.FieldByName("T").AsFloat();
        // On a euro certificate the months January to November 2022 are converted; December 2022
        // and all other months are taken as stored. Both amounts are converted before they are
        // added, so the totals and the hourly average stay in one currency.
        if (euro && godina == 2022 && mjesec < 12) {
            G = shell::ZaokruziNa(
                4, static_cast<long double>(funkcije::PretvoriIznosUValutuIskaza(conn, true, G, dan2022)));
            N = shell::ZaokruziNa(
                4, static_cast<long double>(funkcije::PretvoriIznosUValutuIskaza(conn, true, N, dan2022)));
        }
        const double h4 = q.FieldByName("H4").AsFloat(), h5 = q.FieldByName("H5").AsFloat(),
                     h6 = q.FieldByName("H6").AsFloat();
        // The sixth value is the total of worked, overtime and paid leave hours, for instance 150
        // + 10 + 16 = 176. Sick leave charged to HZZO (H8) has its own column and stays out of the
        // total, and so it does not lower the hourly average.
        const double v[8] = {
            G, N, h4, h5, h6, h4 + h5 + h6, q.FieldByName("H8").AsFloat(), q.FieldByName("H9").AsFloat()};
        QString r = "<tr>" + Td(QStringLiteral("%1./%2.").arg(mjesec).arg(godina),
                                "align=\"center\" class=\"okvirLB\"");
        // Places 0 and 1 are money and stand to the right, the others are hours and stand in the
        // middle; the last column closes the frame on the right. The total row below repeats the
        // same rule and has to change with it.
        for (int k = 0; k < 8; ++k) {
            r += k < 2 ? TdD(Iznos(v[k]), "class=\"okvirLB\"")
                       : Td(Iznos(v[k]), k == 7 ? "align=\"center\" class=\"okvirLRB\""
                                                : "align=\"center\" class=\"okvirLB\"");
            sum[k] += v[k];
        }
        h << r + "</tr>";
    }
    QString t = "<tr>" + Td("Ukupno:", "class=\"okvirLB\"");
    for (int k = 0; k < 8; ++k)
        t += Td("<b>" + Iznos(sum[k]) + "</b>", QString(k < 2 ? "align=\"right\"" : "align=\"center\"") +
                                                    (k == 7 ? " class=\"okvirLRB\"" : " class=\"okvirLB\""));
    h << t + "</tr>"
      << "</table>";
    // The average per hour is a quotient of the totals and not a mean of the monthly averages:
    // gross 6000 over 480 hours gives 12.50. If no hours were recorded, both averages are 0
    // instead of a division by zero.
    const double brutoSat = sum[5] > 0 ? sum[0] / sum[5] : 0, netoSat = sum[5] > 0 ? sum[1] / sum[5] : 0;
    h << "<div>&nbsp;</div>"
      << "<div>3. Osnovicu čini prosječni iznos plaće isplaćene u posljednjih " + brojMjeseci +
             " mjeseci,<br>" + "  &nbsp;&nbsp;&nbsp; a koja iznosi <b>" + Iznos(brutoSat) + " " + valuta +
             "</b> po satu - bruto, odnosno <b>" + Iznos(netoSat) + " " + valuta +
             "</b> po satu - neto.</div>";
    // A certificate in kuna adds the same averages in euro together with the rate. The rate shown
    // is asked for as of 1 January 2023, the first day of the euro, and is printed with five
    // decimals.
    if (!euro) {
        const auto uEure = [&](double v) {
            return Iznos(static_cast<double>(shell::ZaokruziNa(
                4, static_cast<long double>(funkcije::PretvoriIznosUValutuIskaza(conn, true, v, dan2022)))));
        };
        const double tecaj = funkcije::TecajValuteIskaza(conn, true, QDateTime(QDate(2023, 1, 1), QTime()));
        h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr>" +
                 Td(" koja iznosi <b>" + uEure(brutoSat) + " " + "EUR" + "</b> po satu - bruto, odnosno <b>" +
                    uEure(netoSat) + " " + "EUR" + "</b> po satu - neto.") +
                 Td("<b> 1 Euro = " + Iznos(tecaj, 5) + " Kuna </b> ") + "</tr></table>";
    }
    h << "<div>&nbsp;</div>"
      << "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr>" +
             Td(HtmlTekst(e.FieldByName("Mjesto").AsString()) + ", " +
                    (u.ispisDatuma ? u.datumIspisa.toString(QStringLiteral("dd.MM.yyyy")) + " godine."
                                   : QStringLiteral("___________________________")),
                "width=\"40%\"") +
             Td("M.P.", "width=\"20%\" align=\"center\"") +
             Td(HtmlTekst(shell::VelikaSlova(e.FieldByName("FunkcijaOdgovorneOsobe").AsString())) + "<br>" +
                    HtmlTekst(e.FieldByName("ImeOdgovorneOsobe").AsString()) +
                    "<br><br><br>__________________________________<br>(potpis odgovorne osobe)",
                "width=\"40%\" align=\"center\"") +
             "</tr></table>"
      << "<br><br>"
      << "<div>NAPOMENA: Za štetu koja bi nastala zbog davanja netočnih podataka odgovara obveznik uplate "
         "doprinosa<br>" +
             QString("&nbsp;").repeated(22) + "u skladu sa Zakonom u obveznom zdravstvenom osiguranju.</div>"
      << "<hr>"
      << "<div class=\"fontNajmanji\">* - potrebno zaokružiti<br>** - obvezan podatak od 01.01.2011.</div>"
      << "</body>"
      << "</html>";
    return h;
}

// ---------------------------------------------------------------------------------------------
// Form IPP

QStringList IspisObrascaIPP(ado::TADOConnection& conn, const UvjetiIPP& u) {
    // The form IPP sums one month of payouts for one employer and, if chosen, one unit. Going a
    // month forward and a day back finds the last day for any length of month and across the end
    // of the year.
    const QDate od(u.godina, u.mjesec, 1);
    const QDate doDana = od.addMonths(1).addDays(-1);
    // The number, base and amount of the special tax for one kind of income; the default values
    // make an empty record a row of zeros.
    struct Zbroj {
        int broj = 0;
        double osnovica = 0, porez = 0;
    };
    // Sums the headers of one kind of income paid in the month that carry a positive
    // KrizniPorezIznos. The upper limit is the day after the last and is itself excluded, so a
    // payout stored with a time on the last day still counts: for February the range ends before 1
    // March. An aggregate without GROUP BY gives exactly one row, so the fields can be read
    // without testing Eof.
    const auto zbroj = [&](const char* vrsta) {
        ado::TADOQuery q;
        Otvori(q, conn,
               "SELECT count(*) AS UkupnoDjelatnika, coalesce(sum(Z.KrizniPorezOsnovica), 0) AS "
               "UkupnoKrizniPorezOsnovica, "
               "coalesce(sum(Z.KrizniPorezIznos), 0) AS UkupnoKrizniPorezIznos FROM PlacaZaglavlja Z JOIN "
               "PlacaObracunParametri O "
               "ON O.ID = Z.ObracunID JOIN PlacaVrsteDohotka V ON V.ID = O.VrstaDohotkaID WHERE V.Naziv = '" +
                   QString::fromUtf8(vrsta) +
                   "' AND Z.RadnaOrganizacijaID = " + Kljuc(u.radnaOrganizacijaID) +
                   " AND O.DatumIsplate >= " + shell::SQLDatum(od) + " AND O.DatumIsplate < " +
                   shell::SQLDatum(doDana.addDays(1)) + " AND coalesce(Z.KrizniPorezIznos, 0) > 0" +
                   (u.jedinicaID.isEmpty() ? QString()
                                           : " AND Z.OrganizacijskaJedinicaID = " + Kljuc(u.jedinicaID)));
        return Zbroj{q.FieldByName("UkupnoDjelatnika").AsInteger(),
                     q.FieldByName("UkupnoKrizniPorezOsnovica").AsFloat(),
                     q.FieldByName("UkupnoKrizniPorezIznos").AsFloat()};
    };
    // The kinds are found by the exact text of their name. A kind stored under another name would
    // not be matched, and its row would stay blank.
    const Zbroj P = zbroj("Plaća"), O = zbroj("Drugi dohodak");
    ado::TADOQuery ro;
    Otvori(ro, conn,
           "SELECT coalesce(Naziv, '') AS Naziv, coalesce(Adresa, '') AS Adresa, coalesce(Mjesto, '') AS "
           "Mjesto, "
           "coalesce(PorezniBroj, '') AS PorezniBroj FROM RadneOrganizacije WHERE ID = " +
               Kljuc(u.radnaOrganizacijaID));
    QStringList h;
    GlavaStranice(h, u.modul + " - OBRAZAC IPP", QStringLiteral("td { padding: 1mm }"));
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<tr>" + TdD("<b>Obrazac IPP</b>") + "</tr>"
      << "<tr>" +
             Td("<b>IZVJEŠĆE O POSEBNOM POREZU NA PLAĆE, MIROVINE I DRUGE PRIMITKE</b>",
                "align=\"center\" class=\"bojaSiva\"") +
             "</tr>"
      << "<tr>" +
             Td(QStringLiteral("<b>U %1. MJESECU %2. GODINE</b>").arg(u.mjesec).arg(u.godina),
                "align=\"center\" class=\"bojaSiva\"") +
             "</tr>";
    if (!u.jedinicaID.isEmpty())
        h << "<tr>" + Td("za organizacijsku jedinicu " + HtmlTekst(u.nazivJedinice), "align=\"center\"") +
                 "</tr>";
    h << "</table>"
      << "<div>&nbsp;</div><div>&nbsp;</div>";
    const QString c = QStringLiteral("class=\"okvirLTB\""), cz = QStringLiteral("class=\"okvirLTRB\"");
    const QString sv = QStringLiteral("class=\"bojaSiva okvirLTB\""),
                  svz = QStringLiteral("class=\"bojaSiva okvirLTRB\"");
    // One row of the payer's data, the value spanning the last three of five columns. The
    // description is decoded as UTF-8 because such literals hold Croatian letters, while the
    // number is plain ASCII.
    const auto podatak = [&](const char* rb, const char* opis, const QString& v) {
        h << "<tr>" + Td(QString::fromLatin1(rb), c) + Td(QString::fromUtf8(opis), c) +
                 Td(HtmlTekst(v), "colspan=\"3\" " + cz) + "</tr>";
    };
    // Gives the three cells of figures, or three blank ones when there is nothing to report, so
    // the form shows an empty field and not zeros. Both branches must return the same number of
    // cells.
    const auto brojke = [&](const Zbroj& z, bool ima) {
        if (!ima)
            return Td("&nbsp;", c) + Td("&nbsp;", c) + Td("&nbsp;", cz);
        return Td(shell::FormatirajCijeliBroj(z.broj), "align=\"center\" " + c) + TdD(Iznos(z.osnovica), c) +
               TdD(Iznos(z.porez), cz);
    };
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
      << "<tr>" + Td("I.", sv) + Td("PODACI O ISPLATITELJU", "colspan=\"4\" " + svz) + "</tr>";
    podatak("1.", "Naziv / Ime i prezime", ro.FieldByName("Naziv").AsString());
    podatak("2.", "Adresa", ro.FieldByName("Adresa").AsString() + ", " + ro.FieldByName("Mjesto").AsString());
    podatak("3.", "Porezni broj", ro.FieldByName("PorezniBroj").AsString());
    h << "<tr>" + Td("II.", sv) +
             Td("PODACI O ISPLAĆENIM PRIMICIMA I OBRAČUNANOM I UPLAĆENOM POSEBNOM POREZU",
                "colspan=\"4\" " + svz) +
             "</tr>"
      << "<tr>" + Td("R.br.", c) + Td("Vrsta primitka", c) + Td("Broj stjecatelja", c) +
             Td("Porezna osnovica <br> (u valuti obračuna)", c) +
             Td("Iznos posebnog poreza <br> (u valuti obračuna)", cz) + "</tr>";
    QString brojevi = "<tr>";
    for (int b = 1; b <= 5; ++b)
        brojevi +=
            Td(QString::number(b),
               "class=\"fontNajmanji " + QString(b == 5 ? "okvirLTRB" : "okvirLTB") + "\" align=\"center\"");
    // The kinds of income and their numbers are fixed by the form. Pensions and dividends have no
    // source in this function, so they are passed as empty records and come out blank, and they
    // take no part in the total.
    h << brojevi + "</tr>"
      << "<tr>" + Td("1.", c) + Td("Plaća", c) + brojke(P, P.broj >= 1) + "</tr>"
      << "<tr>" + Td("2.", c) + Td("Mirovina", c) + brojke({}, false) + "</tr>"
      << "<tr>" + Td("3.", c) + Td("Drugi dohodak", c) + brojke(O, O.broj >= 1) + "</tr>"
      << "<tr>" + Td("4.", c) + Td("Dividende i udjeli u dobiti", c) + brojke({}, false) + "</tr>"
      << "<tr>" + Td("&nbsp;", c) + Td("&nbsp;", c) + Td("&nbsp;", c) + Td("&nbsp;", c) + Td("&nbsp;", cz) +
             "</tr>"
      << "<tr>" + Td("&nbsp;", "class=\"okvirLTB\"") + Td("<b>U K U P N O</b>", c) +
             brojke({P.broj + O.broj, P.osnovica + O.osnovica, P.porez + O.porez}, P.broj > 0 || O.broj > 0) +
             "</tr>"
      << "</table>";
    // Empty lines that leave room above the signature and the stamp.
    for (int i = 0; i < 5; ++i)
        h << "<div>&nbsp;</div>";
    // With the print date switched off, both place and date are left as lines to fill in by hand;
    // the certificate of pay leaves out only the date.
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr>" +
             Td(u.ispisDatuma ? HtmlTekst(ro.FieldByName("Mjesto").AsString()) + ", " +
                                    u.datumIspisa.toString(QStringLiteral("dd.MM.yyyy"))
                              : QStringLiteral("U _______________________, ________________ godine"),
                "width=\"50%\"") +
             Td("M.P.", "width=\"20%\" align=\"center\"") +
             Td("__________________________________ <br> (potpis ovlaštene osobe)", "align=\"center\"") +
             "</tr></table>"
      << "</body>"
      << "</html>";
    return h;
}

} // namespace payroll::izvjestaji
