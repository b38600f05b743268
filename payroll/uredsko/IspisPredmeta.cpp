/*
 * Builds the SQL for a filtered list of cases and writes them out as an HTML report, one bordered
 * table per case. PisiPregledPredmeta runs the text from SqlIspisaPredmeta and, for each case row,
 * runs further queries for its items, work orders, attachments and linked cases. Those go through
 * ugnijezdena, which turns a query into a table nested in a row of the case table, so its calls
 * must fall between the opening and closing of that table. The small helpers format field values
 * into escaped cells, and raspon turns an optional date range into a condition that can be
 * appended to a WHERE clause.
 */
#include "payroll/uredsko/IspisPredmeta.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/SqlPomocne.h"
#include "payroll/uredsko/Uredsko.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>

namespace payroll::uredsko {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// The column name is converted as Latin-1, which is enough for the plain ASCII names and aliases
// used in these queries. The name must match a column or alias in the SELECT of the query passed
// in.
QString vrijednost(ado::TDataSet& q, const char* stupac) {
    return q.FieldByName(QString::fromLatin1(stupac)).AsString();
}

// A null date becomes an empty string, which celija then shows as a blank cell. The null test
// comes before AsDateTime so that no placeholder date can reach the report.
QString datum(ado::TDataSet& q, const char* stupac) {
    const ado::TField& f = q.FieldByName(QString::fromLatin1(stupac));
    return f.IsNull() ? QString() : f.AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

// A date with the time of its time column ("12.03.2026 10:30"), empty without the date.
QString datumIVrijeme(ado::TDataSet& q, const char* stupacDatuma, const char* stupacVremena) {
    const QString d = datum(q, stupacDatuma);
    // Without a date the time column is not read at all, so a stored time with no date prints
    // nothing.
    if (d.isEmpty())
        return {};
    const ado::TField& v = q.FieldByName(QString::fromLatin1(stupacVremena));
    // A date with a null time gets "0:00" and so looks the same as one set to midnight. The H:mm
    // format has no leading zero on the hour: five past eight prints as "8:05".
    return d + QStringLiteral(" ") +
           (v.IsNull() ? QStringLiteral("0:00") : v.AsDateTime().time().toString(QStringLiteral("H:mm")));
}

// Escapes the text and wraps it in a cell, so callers must pass plain text and not markup. Empty
// text becomes a non-breaking space, because some browsers draw no border around an empty cell in
// a bordered table.
QString celija(const QString& t) {
    return QStringLiteral("<td>") + (t.isEmpty() ? QStringLiteral("&nbsp;") : HtmlTekst(t)) +
           QStringLiteral("</td>");
}

// Returns a condition that starts with " AND ", so it can only follow an existing condition, or an
// empty string when the range is switched off, in which case its two dates are ignored. The column
// name goes into the SQL unchanged and must come from code, not from input. With iPrazni set, rows
// whose date is null also pass.
QString raspon(const char* stupac, const UvjetiIspisaPredmeta::Raspon& r, bool iPrazni) {
    if (!r.ukljucen)
        return {};
    const QString s = QString::fromLatin1(stupac);
    // The upper bound is exclusive and one day past the chosen end date, so the whole last day
    // counts even if the column holds a time. For 01.03.2026 to 31.03.2026 the test is >= 1 March
    // and < 1 April, so 31 March at 14:30 is included. The PostgreSQL cast to date makes "+ 1"
    // mean one day.
    const QString u = QStringLiteral("(") + s + QStringLiteral(" >= ") + funkcije::DatumLiteral(r.od) +
                      QStringLiteral(" AND ") + s + QStringLiteral(" < ") +
                      funkcije::DatumLiteral(r.doDatuma) + QStringLiteral("::date + 1");
    // The bracket opened in u is closed here in both branches. It has to enclose the OR: AND binds
    // tighter, so without it a row with a null date would pass regardless of the conditions before
    // it.
    return QStringLiteral(" AND ") + u +
           (iPrazni ? QStringLiteral(" OR ") + s + QStringLiteral(" IS NULL)") : QStringLiteral(")"));
}

// Runs a query that is prepared but not yet open and writes its rows as a table inside one row of
// the current case table. The callback receives the query on its current record and a row number
// starting at 1, and returns finished cells, one for each entry in glava and in the same order.
// The title and headings are written without escaping, so they must be valid HTML already.
void ugnijezdena(const QString& naslov, ado::TADOQuery& q, const QStringList& glava,
                 const std::function<QStringList(ado::TADOQuery&, int)>& redak) {
    // The span of 13 equals the number of columns in the case table, so it has to change together
    // with the heading list and the cells in PisiPregledPredmeta.
    RepWrite(QStringLiteral("<tr><td colspan=\"13\" align=\"right\">"));
    q.Open();
    // With no records the title and headings are left out, but the surrounding row is still
    // written, so the case table stays well formed.
    if (!q.IsEmpty()) {
        QString t = QStringLiteral("<table border=\"1\" cellspacing=\"0\" width=\"95%\"><tr><td colspan=\"") +
                    QString::number(glava.size()) + QStringLiteral("\"><b>") + naslov +
                    QStringLiteral("</b></td></tr><tr>");
        for (const QString& g : glava)
            t += QStringLiteral("<td bgcolor=\"#E0E0E0\"><b>") + g + QStringLiteral("</b></td>");
        RepWrite(t + QStringLiteral("</tr>"));
        int n = 0;
        for (; !q.Eof(); q.Next()) {
            QString r = QStringLiteral("<tr>");
            for (const QString& c : redak(q, ++n))
                r += c;
            RepWrite(r + QStringLiteral("</tr>"));
        }
        RepWrite(QStringLiteral("</table>"));
    }
    q.Close();
    RepWrite(QStringLiteral("</td></tr>"));
}

} // namespace

// Builds the case query as plain text without parameters, passing the keys through KljucSql. The
// lookup tables are joined with LEFT JOIN, so a case with no status, class or partner is still
// listed, with that name null. The organisation, the book and the level condition always apply,
// while the other filters are added only when set. The preuzimanje range is not used here because
// it concerns items, not cases.
QString SqlIspisaPredmeta(const QString& ro, const UvjetiIspisaPredmeta& u, int razina) {
    QString s = QStringLiteral(
        "SELECT P.ID, P.KnjigaID, P.Datum, P.Broj, P.KlasaGodina, P.Naziv, P.PodnositeljNaziv, P.DatumRoka, "
        "P.VrijemeRoka, P.DatumPodsjetnika, P.VrijemePodsjetnika, P.DatumZavrsetka, P.VrijemeZavrsetka, "
        "K.Naziv AS "
        "KlasaNaziv, KN.Naziv AS KnjigaNaziv, H.Naziv AS HitnostNaziv, PP.Naziv1 AS PoslovniPartnerNaziv, "
        "PI.Naziv AS "
        "PristupNaziv, S.Naziv AS StatusNaziv FROM UredskoPredmetiZaglavlja P LEFT JOIN UredskoKlase K ON "
        "K.ID = "
        "P.KlasaID LEFT JOIN UredskoKnjige KN ON KN.ID = P.KnjigaID LEFT JOIN UredskoHitnosti H ON H.ID = "
        "P.HitnostID "
        "LEFT JOIN PoslovniPartneri PP ON PP.ID = P.PoslovniPartnerID LEFT JOIN UredskoPristupiInformacijama "
        "PI ON "
        "PI.ID = P.PristupInformacijamaID LEFT JOIN UredskoStatusi S ON S.ID = P.StatusID WHERE "
        "P.RadnaOrganizacijaID = ");
    s += KljucSql(ro) + QStringLiteral(" AND P.KnjigaID = ") + KljucSql(u.KnjigaID) +
         QStringLiteral(" AND ") + UvjetRazine(QStringLiteral("P"), razina);
    if (!u.PoslovniPartnerID.isEmpty())
        s += QStringLiteral(" AND P.PoslovniPartnerID = ") + KljucSql(u.PoslovniPartnerID);
    if (!u.StatusID.isEmpty())
        s += QStringLiteral(" AND P.StatusID = ") + KljucSql(u.StatusID);
    if (!u.HitnostID.isEmpty())
        s += QStringLiteral(" AND P.HitnostID = ") + KljucSql(u.HitnostID);
    // Document and due date ranges also let through cases where that date is null. Reminder and
    // completion ranges drop them, so filtering by completion date leaves only cases that have
    // one.
    s += raspon("P.Datum", u.dokument, true) + raspon("P.DatumRoka", u.rok, true) +
         raspon("P.DatumPodsjetnika", u.podsjetnik, false) + raspon("P.DatumZavrsetka", u.zavrsetak, false);
    // P.ID closes every ordering, so cases with equal dates or numbers keep the same order from
    // one run to the next.
    switch (u.poredak) {
    case UvjetiIspisaPredmeta::Poredak::PoDatumuDokumenta:
        return s + QStringLiteral(" ORDER BY P.Datum, P.ID");
    case UvjetiIspisaPredmeta::Poredak::PoDatumuRoka:
        return s + QStringLiteral(" ORDER BY P.DatumRoka, P.ID");
    case UvjetiIspisaPredmeta::Poredak::PoDatumuZavrsetka:
        return s + QStringLiteral(" ORDER BY P.DatumZavrsetka, P.ID");
    // Ordering by number leaves the switch and uses the final return, which also catches a value
    // not listed above. The year comes before the number, so number 250 of 2025 precedes number 1
    // of 2026.
    case UvjetiIspisaPredmeta::Poredak::PoRednomBroju:
        break;
    }
    return s + QStringLiteral(" ORDER BY P.KlasaGodina, P.Broj, P.ID");
}

// Returns the number of cases written. When no case matches, it returns 0 before RepBegin, so no
// report is started and the caller can use the result to tell that there is nothing to show.
int PisiPregledPredmeta(ado::TADOConnection& conn, const QString& ro, const UvjetiIspisaPredmeta& u,
                        int razina) {
    ado::TADOQuery p;
    p.SetConnection(&conn);
    p.SQL.SetText(SqlIspisaPredmeta(ro, u, razina));
    p.Open();
    if (p.IsEmpty())
        return 0;
    // The record count gives the number of RepStep calls to follow, since the loop makes one call
    // per case.
    framework::izvjestaj::RepBegin(p.RecordCount(), false);
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    RepWrite(QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>Uredsko poslovanje - Ispis po statusu predmeta</title>"));
    RepWrite(QStringLiteral("<style type=\"text/css\">td { padding: 1mm }</style></head><body>"));
    RepWrite(QStringLiteral("<p>PREGLED PREDMETA</p>"));
    // Built once because it is the same for every case. It narrows only the items table: a case
    // with no item in the range is still printed, just without that table.
    const QString preuzimanje = raspon("A.DatumPreuzimanja", u.preuzimanje, false);
    int n = 0;
    for (; !p.Eof(); p.Next()) {
        framework::izvjestaj::RepStep();
        ++n;
        const QString id = vrijednost(p, "ID");
        RepWrite(
            QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\"><tr bgcolor=\"#C0C0C0\">"));
        QString glava;
        // These 13 labels must stay in step with the cells written below them. Some contain a line
        // break tag, so they are not passed through celija, which would escape it. They are read
        // as UTF-8 because of letters such as "š".
        for (const char* g : {"R.br.", "Datum<br>predmeta", "Uredska knjiga", "Naziv klase", "Naziv predmeta",
                              "Poslovni partner", "Kontakt osoba", "Hitnost", "Datum roka",
                              "Datum podsjetnika", "Datum završetka", "Pristup", "Status"})
            glava += QStringLiteral("<td><b>") + QString::fromUtf8(g) + QStringLiteral("</b></td>");
        RepWrite(glava + QStringLiteral("</tr>"));
        RepWrite(QStringLiteral("<tr>") + celija(vrijednost(p, "Broj") + QStringLiteral(".")) +
                 celija(datum(p, "Datum")) + celija(vrijednost(p, "KnjigaNaziv")) +
                 celija(vrijednost(p, "KlasaNaziv")) + celija(vrijednost(p, "Naziv")) +
                 celija(vrijednost(p, "PoslovniPartnerNaziv")) + celija(vrijednost(p, "PodnositeljNaziv")) +
                 celija(vrijednost(p, "HitnostNaziv")) +
                 celija(datumIVrijeme(p, "DatumRoka", "VrijemeRoka")) +
                 celija(datumIVrijeme(p, "DatumPodsjetnika", "VrijemePodsjetnika")) +
                 celija(datumIVrijeme(p, "DatumZavrsetka", "VrijemeZavrsetka")) +
                 celija(vrijednost(p, "PristupNaziv")) + celija(vrijednost(p, "StatusNaziv")) +
                 QStringLiteral("</tr>"));
        // The detail queries are created anew for each case and use the same connection while the
        // case query is still open and being stepped through.
        ado::TADOQuery a;
        a.SetConnection(&conn);
        a.SQL.SetText(
            QStringLiteral(
                "SELECT A.RedniBroj, A.DatumPrimitka, A.DatumNastanka, J.Naziv AS Jedinica, O.Naziv "
                "AS Odjel, M.Naziv AS Mjesto, concat_ws(' ', D.Ime, D.Prezime) AS Djelatnik, A.Opis, "
                "A.DatumPreuzimanja, A.VrijemePreuzimanja, PI.Naziv AS Pristup FROM "
                "UredskoPredmetiStavke A LEFT JOIN OrganizacijskeJedinice J ON J.ID = "
                "A.OrganizacijskaJedinicaID LEFT JOIN Odjeli O ON O.ID = A.OdjelID LEFT JOIN "
                "KadrovskaRadnaMjesta M ON M.ID = A.RadnoMjestoID LEFT JOIN KadrovskaDjelatniciPopis D "
                "ON D.ID = A.DjelatnikID LEFT JOIN UredskoPristupiInformacijama PI ON PI.ID = "
                "A.PristupInformacijamaID WHERE A.ZaglavljeID = ") +
            KljucSql(id) + QStringLiteral(" AND ") + UvjetRazine(QStringLiteral("A"), razina) + preuzimanje +
            QStringLiteral(" ORDER BY A.RedniBroj"));
        ugnijezdena(QStringLiteral("STAVKE:"), a,
                    {QStringLiteral("R.br."), QStringLiteral("Datum primitka"),
                     QStringLiteral("Datum nastanka"), QStringLiteral("Org. jedinica"),
                     QStringLiteral("Odjel"), QStringLiteral("Radno mjesto"), QStringLiteral("Djelatnik"),
                     QStringLiteral("Opis"), QStringLiteral("Datum preuzimanja"), QStringLiteral("Pristup")},
                    [](ado::TADOQuery& q, int) {
                        // The number is the stored RedniBroj, not a running count, so when the
                        // pickup range leaves items out the printed numbers can have gaps, such as
                        // 1, 3, 4.
                        return QStringList{celija(vrijednost(q, "RedniBroj") + QStringLiteral(".")),
                                           celija(datum(q, "DatumPrimitka")),
                                           celija(datum(q, "DatumNastanka")),
                                           celija(vrijednost(q, "Jedinica")),
                                           celija(vrijednost(q, "Odjel")),
                                           celija(vrijednost(q, "Mjesto")),
                                           celija(vrijednost(q, "Djelatnik")),
                                           celija(vrijednost(q, "Opis")),
                                           celija(datumIVrijeme(q, "DatumPreuzimanja", "VrijemePreuzimanja")),
                                           celija(vrijednost(q, "Pristup"))};
                    });
        ado::TADOQuery rn;
        rn.SetConnection(&conn);
        // Work orders point to an item and not to the case, so the case is reached through an
        // inner join on UredskoPredmetiStavke. That join also supplies the item description and
        // the employee shown in the last two columns.
        rn.SQL.SetText(
            QStringLiteral(
                "SELECT R.Datum, R.Kolicina, R.Cijena, R.PostoRabat, R.IznosPDV, R.Iznos, "
                "concat_ws(' ', D.Ime, D.Prezime) AS Djelatnik, A.Opis FROM UredskoRadniNalozi R "
                "JOIN UredskoPredmetiStavke A ON A.ID = R.StavkaID LEFT JOIN KadrovskaDjelatniciPopis D "
                "ON D.ID = A.DjelatnikID WHERE A.ZaglavljeID = ") +
            KljucSql(id) + QStringLiteral(" ORDER BY R.Datum, R.ID"));
        ugnijezdena(QStringLiteral("RADNI NALOZI:"), rn,
                    {QStringLiteral("R.br."), QStringLiteral("Datum"), QStringLiteral("Količina"),
                     QStringLiteral("Cijena"), QStringLiteral("Rabat %"), QStringLiteral("Iznos PDV"),
                     QStringLiteral("Iznos"), QStringLiteral("Djelatnik"), QStringLiteral("Opis stavke")},
                    [](ado::TADOQuery& q, int redni) {
                        // The query selects no number for work orders, so the running count from
                        // ugnijezdena is printed, starting again at 1 for each case.
                        return QStringList{celija(QString::number(redni) + QStringLiteral(".")),
                                           celija(datum(q, "Datum")),
                                           celija(vrijednost(q, "Kolicina")),
                                           celija(vrijednost(q, "Cijena")),
                                           celija(vrijednost(q, "PostoRabat")),
                                           celija(vrijednost(q, "IznosPDV")),
                                           celija(vrijednost(q, "Iznos")),
                                           celija(vrijednost(q, "Djelatnik")),
                                           celija(vrijednost(q, "Opis"))};
                    });
        ado::TADOQuery pr;
        pr.SetConnection(&conn);
        // In this query the alias P stands for attachments, not cases, and the alias given to
        // UvjetRazine must match it, so the level condition is tested on each attachment itself.
        pr.SQL.SetText(
            QStringLiteral("SELECT P.RedniBroj, P.Naziv, P.Adresa, PI.Naziv AS Pristup FROM UredskoPrilozi P "
                           "LEFT JOIN UredskoPristupiInformacijama PI ON PI.ID = P.PristupInformacijamaID "
                           "WHERE P.ZaglavljeID = ") +
            KljucSql(id) + QStringLiteral(" AND ") + UvjetRazine(QStringLiteral("P"), razina) +
            QStringLiteral(" ORDER BY P.RedniBroj"));
        ugnijezdena(QStringLiteral("PRILOZI:"), pr,
                    {QStringLiteral("R.br."), QStringLiteral("Naziv"), QStringLiteral("Adresa"),
                     QStringLiteral("Pristup")},
                    [](ado::TADOQuery& q, int) {
                        return QStringList{celija(vrijednost(q, "RedniBroj") + QStringLiteral(".")),
                                           celija(vrijednost(q, "Naziv")), celija(vrijednost(q, "Adresa")),
                                           celija(vrijednost(q, "Pristup"))};
                    });
        ado::TADOQuery v;
        v.SetConnection(&conn);
        v.SQL.SetText(QStringLiteral("SELECT VezniPredmet FROM UredskoVeze WHERE ZaglavljeID = ") +
                      KljucSql(id) + QStringLiteral(" ORDER BY VezniPredmet"));
        ugnijezdena(QStringLiteral("VEZNI PREDMETI:"), v,
                    {QStringLiteral("R.br."), QStringLiteral("Vezni predmet")},
                    [](ado::TADOQuery& q, int redni) {
                        return QStringList{celija(QString::number(redni) + QStringLiteral(".")),
                                           celija(vrijednost(q, "VezniPredmet"))};
                    });
        // Closes the case table only now, because the nested tables above were written as rows of
        // it.
        RepWrite(QStringLiteral("</table><br>"));
    }
    RepWrite(QStringLiteral("</body></html>"));
    return n;
}

} // namespace payroll::uredsko
