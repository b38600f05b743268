/*
 * Prints goods documents one after another from a single result set, in which a row is an item
 * line that also carries its document's header. SqlIspisaDokumenata builds the statement with
 * three window columns: the line's place in its document, the number of lines there, and the
 * document's place in the run. IspisiSkladisneDokumente walks the rows once and uses these columns
 * to open a document, to close it and to give RepBegin its count, so the statement's ORDER BY has
 * to agree with the windows. Totals, remark and direction of the current document live in locals
 * that its first line sets and its last line prints.
 */
#include "goods/izvjestaji/IspisSkladisnihDokumenata.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QDateTime>

namespace goods::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using reports::DatumSql;
using reports::Iznos;
using reports::KljucSql;
using rtl::Currency;

namespace {

// Builds a column that keeps its value only when the named flag of the document kind is 1 and is 0
// otherwise. A null flag and a null value both count as 0, so the reader can add up the fields
// without testing for null. With Ulazni and UlaznaKolicina, a stored 5 gives 5 for an input kind
// and 0 for another.
QString zastavica(const char* zastava, const QString& stupac, bool zaokruzi) {
    // In PostgreSQL numeric without a precision keeps the decimals, so 2.345 stays 2.345 here;
    // only zaokruzi turns it into 2.35.
    const QString v =
        QStringLiteral("isnull(CAST(FakturiranjeStavke.") + stupac + QStringLiteral(" AS numeric), 0)");
    // One arg call fills all the markers in a single pass, so nothing inside the inserted
    // expression is taken for a marker. stupac is both the source column and the alias, which lets
    // the printing code read the field under the table's own column name.
    return QStringLiteral("CASE WHEN isnull(FakturiranjeDokumenti.%1, 0) = 1 THEN %2 ELSE 0 END AS %3")
        .arg(QLatin1String(zastava), zaokruzi ? QStringLiteral("ROUND(") + v + QStringLiteral(", 2)") : v,
             stupac);
}

} // namespace

// The select fragments end in a comma up to RedDokumenta, the last column, so a new column goes
// before it. Values are written into the text: keys through KljucSql, dates through DatumSql,
// numbers as integers.
QString SqlIspisaDokumenata(const ParametriIspisaDokumenata& p) {
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT FakturiranjeZaglavlja.ID AS ZaglavljeID, FakturiranjeZaglavlja.Broj, "
                        "FakturiranjeZaglavlja.Datum, isnull(FakturiranjeZaglavlja.Opis, '') AS Opis, "
                        "isnull(FakturiranjeZaglavlja.Napomena, '') AS Napomena,");
    s << QStringLiteral(
        "FakturiranjeDokumenti.Naziv AS Dokument, isnull(FakturiranjeDokumenti.Ulazni, 0) AS Ulazni, "
        "isnull(FakturiranjeDokumenti.Izlazni, 0) AS Izlazni, FakturiranjePoslovneJedinice.Naziv AS "
        "PJNaziv, PoslovniPartneri.Naziv1 AS PPNaziv,");
    s << QStringLiteral(
        "FakturiranjeStavke.RobaNaziv, FakturiranjeJediniceMjere.Oznaka AS JedinicaMjere, "
        "isnull(FakturiranjeStavke.Opis, '') AS SOpis, isnull(FakturiranjeStavke.Napomena, '') AS "
        "SNapomena, FakturiranjeStavke.DatumUsluge,");
    // Prices and amounts hang on the debit or credit flag, quantities on the direction flag. An
    // input kind that is not Dugovni therefore gets its quantity with prices of 0.
    for (const char* stupac : {"UlaznaCijena", "UlazniRabatPosto", "UlaznaCijenaSPDVom",
                               "UlaznaNabavnaCijena", "UlaznaNabavnaCijenaIznos"})
        s << zastavica("Dugovni", QString::fromLatin1(stupac), true) + QStringLiteral(",");
    // Quantities are not rounded in the statement; the page shows them with three decimals.
    s << zastavica("Ulazni", QStringLiteral("UlaznaKolicina"), false) + QStringLiteral(",");
    s << zastavica("Izlazni", QStringLiteral("IzlaznaKolicina"), false) + QStringLiteral(",");
    s << zastavica("Potrazni", QStringLiteral("IzlaznaNabavnaCijena"), true) + QStringLiteral(",");
    s << zastavica("Potrazni", QStringLiteral("IzlaznaNabavnaCijenaIznos"), true) + QStringLiteral(",");
    // The line's ID settles equal RedniBroj values the same way the final ORDER BY does, so the
    // line numbered 1 is read first and the one numbered UkupnoStavki last.
    s << QStringLiteral("ROW_NUMBER() OVER (PARTITION BY FakturiranjeZaglavlja.ID ORDER BY "
                        "FakturiranjeStavke.RedniBroj, FakturiranjeStavke.ID) AS RedStavke,");
    s << QStringLiteral("COUNT(*) OVER (PARTITION BY FakturiranjeZaglavlja.ID) AS UkupnoStavki,");
    // The header's ID is part of the rank because two documents can share a Broj: numbers 5, 5 and
    // 6 on three documents give 1, 2 and 3. All lines of a document have the same rank, so the
    // highest one equals the number of documents.
    s << QStringLiteral(
        "DENSE_RANK() OVER (ORDER BY FakturiranjeZaglavlja.Broj, FakturiranjeZaglavlja.ID) AS "
        "RedDokumenta");
    s << QStringLiteral("FROM FakturiranjeZaglavlja");
    // The inner join leaves out documents without items; if the conditions match only such
    // documents, the result is empty.
    s << QStringLiteral(
        "INNER JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID");
    s << QStringLiteral("INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID");
    // No column of the class table is read here; the join only demands that the kind has a class.
    s << QStringLiteral("INNER JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
                        "FakturiranjeDokumenti.KlasaID");
    s << QStringLiteral("INNER JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                        "FakturiranjeZaglavlja.PoslovnaJedinicaID");
    // The outer joins from here on keep a document without a partner, and a line whose goods item
    // or unit of measure is missing. Such a line still prints under the RobaNaziv stored on it.
    s << QStringLiteral(
        "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID");
    s << QStringLiteral("LEFT JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID");
    s << QStringLiteral("LEFT JOIN FakturiranjeJediniceMjere ON FakturiranjeJediniceMjere.ID = "
                        "FakturiranjeRoba.JedinicaMjereID");
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             KljucSql(p.RadnaOrganizacijaID);
    // One flag of the four is enough; a kind with all four at 0 or null stays out.
    s << QStringLiteral(
        "AND 1 IN (isnull(FakturiranjeDokumenti.Ulazni, 0), isnull(FakturiranjeDokumenti.Izlazni, 0), "
        "isnull(FakturiranjeDokumenti.Dugovni, 0), isnull(FakturiranjeDokumenti.Potrazni, 0))");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.poslovnaJedinicaID);
    // The upper bound is the start of the day after do_, so a document with a time on the last day
    // still counts: for 31 March the condition is before 1 April.
    s << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + DatumSql(p.do_.addDays(1));
    // The number range, both ends included, applies only together with a chosen kind. Without one,
    // odBroja and doBroja are not looked at.
    if (!p.dokumentID.isEmpty()) {
        s << QStringLiteral("AND FakturiranjeZaglavlja.Broj BETWEEN %1 AND %2").arg(p.odBroja).arg(p.doBroja);
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.dokumentID);
    }
    // The two direction conditions are joined by AND, so with both flags set only kinds that are
    // input and output at once remain.
    if (p.samoUlazni)
        s << QStringLiteral("AND FakturiranjeDokumenti.Ulazni = 1");
    if (p.samoIzlazni)
        s << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    // Keeps a document's lines together and in window order. The printing loop depends on it: in
    // another order one document would be opened before the previous one is closed.
    s << QStringLiteral(
        "ORDER BY FakturiranjeZaglavlja.Broj, FakturiranjeZaglavlja.ID, FakturiranjeStavke.RedniBroj, "
        "FakturiranjeStavke.ID");
    return s.tekst();
}

// Runs the statement, writes the pages through RepWrite and finishes with RepEnd. An empty result
// returns false before RepBegin, so no report has been started by then.
bool IspisiSkladisneDokumente(ado::TADOConnection& conn, QWidget* forma, const ParametriIspisaDokumenata& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 300;
    q.SQL.SetText(SqlIspisaDokumenata(p));
    q.Open();
    if (q.IsEmpty())
        return false;
    // The company's row is fetched once, and ro stays open through the run because r reads its
    // fields again for the head of each document.
    ado::TADOQuery ro;
    ro.SetConnection(&conn);
    ro.SQL.SetText(
        QStringLiteral("SELECT Naziv, isnull(Adresa, '') AS Adresa, isnull(EMail, '') AS EMail, "
                       "isnull(MaticniBroj, '') AS MaticniBroj, isnull(ZiroRacun, '') AS ZiroRacun, "
                       "isnull(Telefon, '') AS Telefon, isnull(Telefax, '') AS Telefax FROM "
                       "RadneOrganizacije WHERE ID = ") +
        KljucSql(p.RadnaOrganizacijaID));
    ro.Open();
    const auto r = [&](const char* ime) {
        return HtmlTekst(ro.FieldByName(QString::fromLatin1(ime)).AsString());
    };
    // The last row holds the highest RedDokumenta, so RepBegin gets the number of documents and
    // not of lines. RepStep in the loop is likewise called once per document. First then takes the
    // reading back to the start.
    q.Last();
    framework::izvjestaj::RepBegin(q.FieldByName(QStringLiteral("RedDokumenta")).AsInteger(), false);
    reports::GlavaStranice(QStringLiteral("SKLADIŠNO - Dokumenti"), QStringLiteral("td { padding: 1mm }"));
    // The conditions get a page of their own: the break written at the end moves the first
    // document to the next page, whatever zasebnaStranica says.
    if (p.ispisUvjeta) {
        ParametarRed(QStringLiteral("Poslovna jedinica:"), p.poslovnaJedinicaID.isEmpty()
                                                               ? QStringLiteral("SVE")
                                                               : HtmlTekst(p.poslovnaJedinicaNaziv));
        ParametarRazdoblja(p);
        ParametarValute(conn, p);
        // A chosen kind wins over the direction flags in the caption, and samoUlazni over
        // samoIzlazni; SVI is left for when none of them is set.
        ParametarRed(QStringLiteral("Dokument:"), !p.dokumentID.isEmpty() ? HtmlTekst(p.dokumentNaziv)
                                                  : p.samoUlazni          ? QStringLiteral("SVI ULAZNI")
                                                  : p.samoIzlazni         ? QStringLiteral("SVI IZLAZNI")
                                                                          : QStringLiteral("SVI"));
        if (!p.dokumentID.isEmpty()) {
            ParametarRed(QStringLiteral("Od broja:"), QString::number(p.odBroja));
            ParametarRed(QStringLiteral("Do broja:"), QString::number(p.doBroja));
        }
        KrajParametaraRobe();
        framework::izvjestaj::RepHeader(QStringLiteral("Skladišno poslovanje"),
                                        QStringLiteral("Uvjeti ispisa dokumenata"));
        RepWrite(QStringLiteral("<div style=\"page-break-before: always\"></div>"));
    }
    const QString desno = QStringLiteral("<td style=\"text-align: right; white-space: nowrap\">");
    // State of the document being printed, shared between the loop and kraj, which captures it by
    // reference.
    bool ulazni = false, izlazni = false;
    int stupaca = 0, redak = 0;
    Currency kolicina, iznos;
    QString napomena;
    // Closes the current document: the total row, the remark if there is one, and the places for
    // signatures. It reads the shared locals, so it must run before the next document's first line
    // overwrites them.
    const auto kraj = [&] {
        QString t = QStringLiteral("<tr><td></td><td></td><td></td>") + desno + Iznos(kolicina, 3) +
                    QStringLiteral("</td>");
        // Fills the columns between quantity and amount so that the amount lands under the last
        // heading. Three empty cells, the quantity, four empty cells and the amount make nine for
        // an input kind; with one empty cell in place of four they make six.
        t += ulazni ? QStringLiteral("<td></td><td></td><td></td><td></td>") : QStringLiteral("<td></td>");
        RepWrite(t + desno + Iznos(iznos, 2) + QStringLiteral("</td></tr></table>"));
        // The line breaks are replaced after HtmlTekst; put in before it, the tags would be
        // escaped and show as text.
        if (!napomena.isEmpty())
            RepWrite(QStringLiteral("<br><div style=\"border: 1px solid black\"><b>Napomena:</b> ") +
                     HtmlTekst(napomena).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                     QStringLiteral("</div>"));
        RepWrite(QStringLiteral(
            "<br><br><br><br><br><table style=\"width: 100%\"><tr><td style=\"text-align: "
            "center\">Primio:</td><td style=\"text-align: center\">M.P.</td><td style=\"text-align: "
            "center\">Izdao:</td></tr><tr><td style=\"text-align: center\"><div style=\"width: "
            "35mm; margin: auto; border-bottom: 1px solid black\">&nbsp;</div></td><td></td><td "
            "style=\"text-align: center\"><div style=\"width: 35mm; margin: auto; border-bottom: "
            "1px solid black\">&nbsp;</div></td></tr></table>"));
    };
    for (q.First(); !q.Eof(); q.Next()) {
        const auto f = [&](const char* ime) -> ado::TField& {
            return q.FieldByName(QString::fromLatin1(ime));
        };
        // A new document starts where the line number is 1 again. Direction, totals, remark and
        // column count are set here, before the first line is written, because the code below
        // needs them on each row.
        if (f("RedStavke").AsInteger() == 1) {
            framework::izvjestaj::RepStep();
            // The first document gets no break, so the run does not begin with an empty page.
            if (f("RedDokumenta").AsInteger() > 1 && p.zasebnaStranica)
                RepWrite(QStringLiteral("<div style=\"page-break-before: always\"></div>"));
            ulazni = f("Ulazni").AsInteger() == 1;
            izlazni = f("Izlazni").AsInteger() == 1;
            napomena = f("Napomena").AsString();
            kolicina = iznos = Currency();
            redak = 0;
            const QDate datum = f("Datum").AsDateTime().date();
            RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\">"));
            RepWrite(QStringLiteral("<tr><td colspan=\"4\" style=\"font-size: large\"><b>") +
                     HtmlTekst(f("Dokument").AsString()) + QStringLiteral("</b></td></tr>"));
            RepWrite(QStringLiteral("<tr><td colspan=\"2\"><b>Skladišno poslovanje</b></td><td colspan=\"2\" "
                                    "style=\"text-align: right\">") +
                     r("Naziv") + QStringLiteral("</td></tr>"));
            RepWrite(
                QStringLiteral("<tr><td colspan=\"2\"></td><td colspan=\"2\" style=\"text-align: right\">") +
                r("Adresa") + QStringLiteral("</td></tr>"));
            // A head row of caption, value and company text. The texts are written as given, so
            // the caller passes markup and has to run data through HtmlTekst itself.
            const auto red = [&](const QString& oznaka, const QString& vrijednost,
                                 const QString& desnoTekst) {
                RepWrite(QStringLiteral("<tr><td>") + oznaka + QStringLiteral("</td><td>") + vrijednost +
                         QStringLiteral("</td><td colspan=\"2\" style=\"text-align: right\">") + desnoTekst +
                         QStringLiteral("</td></tr>"));
            };
            red(QStringLiteral("Poslovna jedinica:"),
                QStringLiteral("<b>") + HtmlTekst(f("PJNaziv").AsString()) + QStringLiteral("</b>"),
                QStringLiteral("E-mail: ") + r("EMail"));
            red(QStringLiteral("Datum:"), reports::DatumTekst(datum),
                QStringLiteral("Matični broj: ") + r("MaticniBroj"));
            // The currency is looked up for the document's own date, not for the period, so
            // documents of one run may show different ones.
            red(QStringLiteral("Valuta:"),
                HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(datum, QTime(0, 0)))), QString());
            red(QStringLiteral("Broj:"), f("Broj").AsString(),
                QStringLiteral("Žiro-račun: ") + r("ZiroRacun"));
            red(QStringLiteral("Poslovni partner:"), HtmlTekst(f("PPNaziv").AsString()),
                QStringLiteral("Tel.: ") + r("Telefon") + QStringLiteral(", Fax: ") + r("Telefax"));
            RepWrite(QStringLiteral("</table><br><br>"));
            if (!f("Opis").AsString().isEmpty())
                RepWrite(
                    QStringLiteral("<div style=\"border: 1px solid black; text-align: justify\"><b>Opis: ") +
                    HtmlTekst(f("Opis").AsString()).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                    QStringLiteral("</b></div><br>"));
            // The table has six columns, or nine with the three price columns of an input kind.
            // The line cells, the added text row and the total row are laid out for the same
            // numbers.
            QStringList naslovi{QStringLiteral("Rbr."), QStringLiteral("Naziv artikla / usluge"),
                                QStringLiteral("Mjera"), QStringLiteral("Količina")};
            if (ulazni)
                naslovi << QStringLiteral("Cijena") << QStringLiteral("Rabat %")
                        << QStringLiteral("Cijena s PDV-om");
            naslovi << QStringLiteral("Nabavna cijena") << QStringLiteral("Nabavni iznos");
            stupaca = static_cast<int>(naslovi.size());
            RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\"><tr>"));
            for (const QString& n : naslovi)
                RepWrite(QStringLiteral("<td class=\"okvirB\"><b>") + n + QStringLiteral("</b></td>"));
            RepWrite(QStringLiteral("</tr>"));
        }
        // Counted here and not taken from the stored RedniBroj, so the printed numbers run from 1
        // without gaps. Odd rows get the lighter shade.
        ++redak;
        const QString boja = QStringLiteral("<tr style=\"background-color: %1\">")
                                 .arg(redak % 2 == 1 ? QStringLiteral("#FAFAFA") : QStringLiteral("#F0F0F0"));
        QString t = boja + QStringLiteral("<td>") + QString::number(redak) + QStringLiteral("</td><td>") +
                    HtmlTekst(f("RobaNaziv").AsString()) + QStringLiteral("</td><td>") +
                    HtmlTekst(f("JedinicaMjere").AsString()) + QStringLiteral("</td>");
        // A kind that is both input and output is printed and summed by its input values alone:
        // the branch below then adds zero to the totals and writes no cells, which keeps the row
        // at nine columns.
        if (ulazni) {
            const Currency k = f("UlaznaKolicina").AsCurrency();
            kolicina += k;
            iznos += f("UlaznaNabavnaCijenaIznos").AsCurrency();
            t += desno + Iznos(k, 3) + QStringLiteral("</td>");
            for (const char* stupac : {"UlaznaCijena", "UlazniRabatPosto", "UlaznaCijenaSPDVom",
                                       "UlaznaNabavnaCijena", "UlaznaNabavnaCijenaIznos"})
                t += desno + Iznos(f(stupac).AsCurrency(), 2) + QStringLiteral("</td>");
        }
        if (izlazni) {
            // A kind of both directions shows the output set after the input one.
            const Currency k = f("IzlaznaKolicina").AsCurrency();
            kolicina += ulazni ? Currency() : k;
            iznos += ulazni ? Currency() : f("IzlaznaNabavnaCijenaIznos").AsCurrency();
            if (!ulazni)
                t += desno + Iznos(k, 3) + QStringLiteral("</td>") + desno +
                     Iznos(f("IzlaznaNabavnaCijena").AsCurrency(), 2) + QStringLiteral("</td>") + desno +
                     Iznos(f("IzlaznaNabavnaCijenaIznos").AsCurrency(), 2) + QStringLiteral("</td>");
        }
        RepWrite(t + QStringLiteral("</tr>"));
        // Collects the line's text, remark and date for one extra row in the same shade as the
        // line. Without any of them no row is written.
        QString dodatak;
        if (!f("SOpis").AsString().isEmpty())
            dodatak += HtmlTekst(f("SOpis").AsString()) + QStringLiteral("<br>");
        if (!f("SNapomena").AsString().isEmpty())
            dodatak += HtmlTekst(f("SNapomena").AsString()) + QStringLiteral("<br>");
        if (!f("DatumUsluge").IsNull())
            dodatak += QStringLiteral("Datum: ") + reports::DatumTekst(f("DatumUsluge").AsDateTime().date());
        // An empty cell on either side and stupaca - 2 columns between them fill the table: 7 of 9
        // for an input kind, 4 of 6 for an output one.
        if (!dodatak.isEmpty())
            RepWrite(boja + QStringLiteral("<td></td><td colspan=\"%1\">").arg(stupaca - 2) + dodatak +
                     QStringLiteral("</td><td></td></tr>"));
        // Has to come after the line and its extra row, since kraj closes the table. In a document
        // with one line the opening and the closing happen on the same row.
        if (f("RedStavke").AsInteger() == f("UkupnoStavki").AsInteger())
            kraj();
    }
    reports::KrajStranice();
    q.Close();
    // RepEnd may return a null pointer, so the header and footer texts are set only when there is
    // a form to set them on.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(forma, false)) {
        v->FHeader.clear();
        v->FFooter = QStringLiteral(" ");
    }
    return true;
}

} // namespace goods::izvjestaji
