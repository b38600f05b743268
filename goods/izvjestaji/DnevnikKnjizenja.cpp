/*
 * Builds one SQL statement that lists document items with their amounts, then runs it and writes
 * the result as an HTML table. SqlDnevnika does the arithmetic in SQL, including the per-document
 * and grand totals, which window sums attach to the item rows. IspisiDnevnik walks the rows once
 * and detects a new date or document by comparing with the previous row, so it depends on the
 * ORDER BY keeping a document's items together. The two functions are also tied by the column
 * aliases, which the printing loop looks up by name.
 */
#include "goods/izvjestaji/DnevnikKnjizenja.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

namespace goods::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using reports::DatumSql;
using reports::Iznos;
using reports::KljucSql;
using rtl::Currency;

// Prepares SQL fragments as strings first, then pastes them into the SELECT list, several of them
// more than once. The fragments refer to full table names, so the joins further down must keep
// those names and not introduce aliases.
QString SqlDnevnika(const ParametriDnevnika& p) {
    // Yields the value when the document kind has the given flag set, otherwise 0; a NULL flag
    // counts as not set. Both arguments go into one arg() call, so a percent sign followed by a
    // digit inside the value would not be taken for a placeholder.
    const auto po = [](const char* zastava, const QString& vrijednost) {
        return QStringLiteral("CASE WHEN isnull(FakturiranjeDokumenti.%1, 0) = 1 THEN %2 ELSE 0 END")
            .arg(QLatin1String(zastava), vrijednost);
    };
    // The output item's amount after the header's discounts and commission (VAT included); an
    // item whose purpose is not taxable is all without VAT, any other is split by its own rate.
    const QString a =
        QStringLiteral("(isnull(FakturiranjeStavke.IzlazniIznos, 0) * (1 - "
                       "isnull(CAST(FakturiranjeZaglavlja.Popust1 AS numeric), 0) / 100.0) * (1 - "
                       "isnull(CAST(FakturiranjeZaglavlja.Popust2 AS numeric), 0) / 100.0) * (1 - "
                       "isnull(CAST(FakturiranjeZaglavlja.Provizija AS numeric), 0) / 100.0))");
    // The purpose is joined with LEFT JOIN, so an item without one gives NULL here, which isnull
    // turns into 1: such an item is treated as taxable.
    const QString neoporezivo = QStringLiteral("isnull(FakturiranjeNamjene.Oporezivo, 1) = 0");
    // Takes the VAT out of a gross amount by dividing. For 125 with a first discount of 10 and the
    // other two at 0, the gross is 112.5; at a rate of 25 the base is 112.5 / 1.25 = 90.
    const QString osnovica =
        QStringLiteral("(") + a +
        QStringLiteral(
            " / (1 + isnull(CAST(FakturiranjeStavke.PorezNaDodanuVrijednostPosto AS numeric), 0) / 100.0))");
    const QString bez = QStringLiteral("CASE WHEN ") + neoporezivo + QStringLiteral(" THEN ") + a +
                        QStringLiteral(" ELSE ") + osnovica + QStringLiteral(" END");
    // VAT is the gross less the base, not the base times the rate, so the two parts add up to the
    // gross: 112.5 - 90 = 22.5. For a non-taxable purpose the base is the whole 112.5 and the VAT
    // is 0.
    const QString pdv = QStringLiteral("CASE WHEN ") + neoporezivo + QStringLiteral(" THEN 0 ELSE ") + a +
                        QStringLiteral(" - ") + osnovica + QStringLiteral(" END");
    const QString ulazni = QStringLiteral("isnull(FakturiranjeDokumenti.Ulazni, 0) = 1");
    const QString izlazni = QStringLiteral("isnull(FakturiranjeDokumenti.Izlazni, 0) = 1");
    // Chooses between an incoming and an outgoing expression by the document kind. The incoming
    // flag is tested first and wins if both are set; with neither set the amount is 0.
    const auto iznos = [&](const QString& ulaz, const QString& izlaz) {
        return QStringLiteral("CASE WHEN ") + ulazni + QStringLiteral(" THEN ") + ulaz +
               QStringLiteral(" WHEN ") + izlazni + QStringLiteral(" THEN ") + izlaz +
               QStringLiteral(" ELSE 0 END");
    };
    // Purchase values follow the Dugovni and Potrazni flags, not Ulazni and Izlazni. The two CASE
    // terms are added, so a kind with one flag set contributes one column and 0 for the other,
    // while a kind with both set contributes the sum.
    const QString nabavni =
        po("Dugovni", QStringLiteral("isnull(FakturiranjeStavke.UlaznaNabavnaCijenaIznos, 0)")) +
        QStringLiteral(" + ") +
        po("Potrazni", QStringLiteral("isnull(FakturiranjeStavke.IzlaznaNabavnaCijenaIznos, 0)"));
    // Incoming documents use the stored gross amount, so the header's discounts and commission
    // affect outgoing documents only. The string is kept because the item column and both window
    // sums must use the same expression for the totals to match the rows.
    const QString sPdv = iznos(QStringLiteral("isnull(FakturiranjeStavke.UlazniIznosSPDVom, 0)"), a);
    reports::SqlIzvjestaja s;
    // IspisiDnevnik reads its values through these aliases, so renaming one here means changing
    // the lookup there too; the compiler will not notice a mismatch.
    s << QStringLiteral(
        "SELECT FakturiranjeZaglavlja.ID AS ZaglavljeID, FakturiranjeZaglavlja.Broj, "
        "FakturiranjeZaglavlja.Datum, FakturiranjeZaglavlja.InsertTime AS fzInsertTime, "
        "FakturiranjeDokumenti.Naziv AS Dokument, PoslovniPartneri.Naziv1 AS PoslovniPartner, "
        "FakturiranjePoslovneJedinice.Naziv AS PoslovnaJedinica, FakturiranjeDjelatnici.Ime AS "
        "Djelatnik, FakturiranjeStavke.RobaNaziv, FakturiranjeJediniceMjere.Oznaka AS JedinicaMjere, "
        "CAST(FakturiranjeStavke.PorezNaDodanuVrijednostPosto AS numeric) AS PDV,");
    s << po("Dugovni", QStringLiteral("isnull(CAST(FakturiranjeStavke.UlaznaKolicina AS numeric), 0)")) +
             QStringLiteral(" + ") +
             po("Potrazni",
                QStringLiteral("isnull(CAST(FakturiranjeStavke.IzlaznaKolicina AS numeric), 0)")) +
             QStringLiteral(" AS Kolicina,");
    s << po("Dugovni", QStringLiteral("isnull(FakturiranjeStavke.UlaznaNabavnaCijena, 0)")) +
             QStringLiteral(" + ") +
             po("Potrazni", QStringLiteral("isnull(FakturiranjeStavke.IzlaznaNabavnaCijena, 0)")) +
             QStringLiteral(" AS NabavnaCijena,");
    s << nabavni + QStringLiteral(" AS NabavniIznos,");
    // For an incoming item the amount without VAT is price times quantity, while its VAT and gross
    // come from their own stored columns. For an outgoing item the three amounts are derived from
    // the same discounted gross.
    s << iznos(QStringLiteral("isnull(FakturiranjeStavke.UlaznaCijena, 0) * "
                              "isnull(CAST(FakturiranjeStavke.UlaznaKolicina AS numeric), 0)"),
               bez) +
             QStringLiteral(" AS IznosBezPDVa,");
    s << iznos(QStringLiteral("isnull(FakturiranjeStavke.UlazniPDVIznos, 0)"), pdv) +
             QStringLiteral(" AS IznosPDVa,");
    s << sPdv + QStringLiteral(" AS IznosSPDVom,");
    // The document's and the journal's totals beside each item.
    s << QStringLiteral("SUM(") + nabavni +
             QStringLiteral(") OVER (PARTITION BY FakturiranjeZaglavlja.ID) AS DokumentNabavni, SUM(") +
             sPdv + QStringLiteral(") OVER (PARTITION BY FakturiranjeZaglavlja.ID) AS DokumentSPDVom,");
    s << QStringLiteral("SUM(") + nabavni + QStringLiteral(") OVER () AS UkupnoNabavni, SUM(") + sPdv +
             QStringLiteral(") OVER () AS UkupnoSPDVom");
    // An INNER JOIN removes items whose partner row is missing, from the list and from the totals
    // alike. Business partner, employee, unit of measure and purpose are therefore joined with
    // LEFT JOIN, so that an item lacking them still appears.
    s << QStringLiteral("FROM FakturiranjeZaglavlja");
    s << QStringLiteral(
        "INNER JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID");
    s << QStringLiteral("INNER JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID");
    s << QStringLiteral("LEFT JOIN FakturiranjeJediniceMjere ON FakturiranjeJediniceMjere.ID = "
                        "FakturiranjeRoba.JedinicaMjereID");
    s << QStringLiteral("INNER JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                        "FakturiranjeZaglavlja.PoslovnaJedinicaID");
    s << QStringLiteral("INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID");
    // No column is selected from this table; the join lets the condition in p.uvjet refer to the
    // document class.
    s << QStringLiteral("INNER JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
                        "FakturiranjeDokumenti.KlasaID");
    s << QStringLiteral(
        "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID");
    s << QStringLiteral(
        "LEFT JOIN FakturiranjeDjelatnici ON FakturiranjeDjelatnici.ID = FakturiranjeZaglavlja.FakturiraID");
    s << QStringLiteral(
        "LEFT JOIN FakturiranjeNamjene ON FakturiranjeNamjene.ID = FakturiranjeStavke.NamjenaID");
    // Every module's journal covers every document kind.
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             KljucSql(p.RadnaOrganizacijaID) + QStringLiteral(" AND") + p.uvjet;
    // The upper bound is the day after the last date, exclusive, so entries with a time of day on
    // the last date are kept. A period from 1 to 31 March becomes from 1 March up to, but not
    // including, 1 April.
    s << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + DatumSql(p.do_.addDays(1));
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.dokumentID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.poslovnaJedinicaID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.FakturiraID"), p.djelatnikID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.partnerID);
    // The number range applies only together with a chosen document kind and when both bounds are
    // above 0; with a single bound filled in it is ignored. Both ends are included, and a range
    // given backwards, such as 10 to 5, matches nothing.
    if (!p.dokumentID.isEmpty() && p.odBroja > 0 && p.doBroja > 0)
        s << QStringLiteral("AND FakturiranjeZaglavlja.Broj BETWEEN %1 AND %2").arg(p.odBroja).arg(p.doBroja);
    // Both orders start with the date and place the header ID before the item number. The ID
    // separates documents that tie on the earlier columns; without it their items could
    // interleave, and the printing loop would repeat headings and totals.
    s << (p.poInsertTime
              ? QStringLiteral(
                    "ORDER BY FakturiranjeZaglavlja.Datum, FakturiranjeZaglavlja.InsertTime, "
                    "FakturiranjeZaglavlja.ID, FakturiranjeStavke.RedniBroj, FakturiranjeStavke.ID")
              : QStringLiteral(
                    "ORDER BY FakturiranjeZaglavlja.Datum, FakturiranjePoslovneJedinice.Naziv, "
                    "FakturiranjeDokumenti.Naziv, FakturiranjeZaglavlja.Broj, "
                    "FakturiranjeZaglavlja.ID, FakturiranjeStavke.RedniBroj, FakturiranjeStavke.ID"));
    return s.tekst();
}

// The report is written strictly in sequence: parameters, table head, rows, totals, end of page.
// The query is opened first because RepBegin takes the number of rows.
void IspisiDnevnik(ado::TADOConnection& conn, QWidget* forma, const ParametriDnevnika& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // ADO counts this timeout in seconds, so the statement may run for five minutes.
    q.CommandTimeout = 300;
    q.SQL.SetText(SqlDnevnika(p));
    q.Open();
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    reports::GlavaStranice(p.modul + QStringLiteral(" - Dnevnik knjiženja"));
    ParametarRed(QStringLiteral("Poslovna jedinica:"),
                 p.poslovnaJedinicaID.isEmpty() ? QStringLiteral("Sve") : HtmlTekst(p.poslovnaJedinicaNaziv));
    // Prints the last date as chosen; the extra day exists only inside the SQL condition.
    ParametarRed(QStringLiteral("Datum knjiženja:"), QStringLiteral("od ") + reports::DatumTekst(p.od) +
                                                         QStringLiteral(" do ") + reports::DatumTekst(p.do_));
    ParametarRed(QStringLiteral("Dokument knjiženja:"),
                 p.dokumentID.isEmpty() ? QStringLiteral("Svi") : HtmlTekst(p.dokumentNaziv));
    if (!p.djelatnikID.isEmpty())
        ParametarRed(QStringLiteral("Djelatnik:"), HtmlTekst(p.djelatnikNaziv));
    if (!p.partnerID.isEmpty())
        ParametarRed(QStringLiteral("Poslovni partner:"), HtmlTekst(p.partnerNaziv));
    // Closes the parameter table, so further ParametarRed calls have to come before this one.
    KrajParametaraRobe();
    framework::izvjestaj::RepHeader(p.modul, QStringLiteral("Dnevnik knjiženja"));
    RepWrite(QStringLiteral("<br><table style=\"width: 100%\" cellspacing=\"0\">"));
    RepWrite(QStringLiteral("<thead style=\"display: table-header-group\"><tr>"));
    // Ten captions match the ten cells of an item row and the colspan of 10 used for headings.
    // They contain markup and are written unescaped; a new column also needs changes in both total
    // rows.
    const char* naslovi[] = {"Redni<br>broj",    "Naziv",           "Jedinica<br>mjere",
                             "Količina",         "PDV<br>(%)",      "Nabavna<br>cijena",
                             "Nabavni<br>iznos", "Iznos bez PDV-a", "Iznos PDV-a",
                             "Iznos s PDV-om"};
    for (const char* n : naslovi)
        RepWrite(QStringLiteral("<td class=\"okvirB\"><b>") + QString::fromUtf8(n) +
                 QStringLiteral("</b></td>"));
    RepWrite(QStringLiteral("</tr></thead>"));
    // With no rows the loop below is skipped and no document total is printed, but the grand total
    // row still follows this message.
    if (q.IsEmpty())
        RepWrite(QStringLiteral("<tr><td class=\"cell\" colspan=\"10\">") + NemaPodataka() +
                 QStringLiteral("</td></tr>"));
    const QString desno =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    const QString lijevo = QStringLiteral("<td class=\"cell\">");
    const QString zbroj =
        QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">");
    const QString uvlaka = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    QDate datum;
    QString zaglavlje;
    int redak = 0;
    Currency ukNabavni, ukSPDVom, dokNabavni, dokSPDVom;
    // Captures the totals by reference and prints what they hold at the time of the call. It must
    // therefore run before the loop loads the values of the next document.
    const auto ukupnoDokumenta = [&] {
        RepWrite(
            QStringLiteral(
                "<tr><td></td><td class=\"sum\" colspan=\"4\"><b>Ukupno za dokument:</b></td><td></td>") +
            zbroj + Iznos(dokNabavni, 2) + QStringLiteral("</td><td></td><td></td>") + zbroj +
            Iznos(dokSPDVom, 2) + QStringLiteral("</td></tr>"));
    };
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        const auto f = [&](const char* ime) -> ado::TField& {
            return q.FieldByName(QString::fromLatin1(ime));
        };
        // An empty zaglavlje means that no document has been started, so the first row closes
        // nothing. At a change of document, the total of the previous one goes out before the new
        // date or document heading.
        const QString z = f("ZaglavljeID").AsString();
        if (z != zaglavlje && !zaglavlje.isEmpty())
            ukupnoDokumenta();
        const QDate d = f("Datum").AsDateTime().date();
        // The second test forces a heading on the first row even if its date is null and so equals
        // the initial datum.
        if (d != datum || zaglavlje.isEmpty())
            RepWrite(QStringLiteral("<tr><td class=\"cell\" colspan=\"10\"><b>") + reports::DatumTekst(d) +
                     QStringLiteral("</b></td></tr>"));
        datum = d;
        // Item numbering restarts at 1 within a document.
        if (z != zaglavlje) {
            redak = 0;
            RepWrite(QStringLiteral("<tr><td class=\"cell\" colspan=\"10\">") + uvlaka +
                     QStringLiteral("<b>") + HtmlTekst(f("PoslovnaJedinica").AsString()) +
                     QStringLiteral("<br>") + uvlaka + HtmlTekst(f("Dokument").AsString()) +
                     QStringLiteral(" br. ") + f("Broj").AsString() + QStringLiteral(".</b><br>") + uvlaka +
                     QStringLiteral("[insert: ") +
                     f("fzInsertTime").AsDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                     QStringLiteral("]</td></tr>"));
        }
        zaglavlje = z;
        // These are assigned, not added up, because the window sums repeat the full total on the
        // rows. A document with items of 100 and 50 carries 150 on both rows; adding them would
        // print 300.
        dokNabavni = f("DokumentNabavni").AsCurrency();
        dokSPDVom = f("DokumentSPDVom").AsCurrency();
        ukNabavni = f("UkupnoNabavni").AsCurrency();
        ukSPDVom = f("UkupnoSPDVom").AsCurrency();
        RepWrite(QStringLiteral("<tr>") + desno + QString::number(++redak) + QStringLiteral(". </td>") +
                 lijevo + HtmlTekst(f("RobaNaziv").AsString()) + QStringLiteral("</td>") + lijevo +
                 HtmlTekst(f("JedinicaMjere").AsString()) + QStringLiteral("</td>") + desno +
                 Iznos(f("Kolicina").AsCurrency(), 2) + QStringLiteral("</td>") + desno +
                 Iznos(f("PDV").AsCurrency(), 2) + QStringLiteral("</td>") + desno +
                 Iznos(f("NabavnaCijena").AsCurrency(), 2) + QStringLiteral("</td>") + desno +
                 Iznos(f("NabavniIznos").AsCurrency(), 2) + QStringLiteral("</td>") + desno +
                 Iznos(f("IznosBezPDVa").AsCurrency(), 2) + QStringLiteral("</td>") + desno +
                 Iznos(f("IznosPDVa").AsCurrency(), 2) + QStringLiteral("</td>") + desno +
                 Iznos(f("IznosSPDVom").AsCurrency(), 2) + QStringLiteral("</td></tr>"));
    }
    // The loop closes a document when the next one begins, so the last one has to be closed here.
    if (!zaglavlje.isEmpty())
        ukupnoDokumenta();
    // The grand totals are those read from the last row. The cells span 5 + 1 + 1 + 2 + 1 = 10
    // columns, which keeps the sums under the purchase amount and the amount with VAT.
    RepWrite(QStringLiteral("<tr><td class=\"sum\" colspan=\"5\"><b>Ukupno:</b></td><td></td>") + zbroj +
             Iznos(ukNabavni, 2) + QStringLiteral("</td><td></td><td></td>") + zbroj + Iznos(ukSPDVom, 2) +
             QStringLiteral("</td></tr>"));
    RepWrite(QStringLiteral("</table>"));
    reports::KrajStranice();
    q.Close();
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace goods::izvjestaji
