/*
 * Builds a grouped statement for the documents of a period, runs it and writes the result as an
 * HTML report in one pass over the rows. Two helpers supply the customer joins and the filters,
 * and UpitAnalizePoKupcima puts both into its inner sum as well as its outer select.
 * IspisiAnalizuPoKupcima reads those rows in the order the statement sorts them, so its subtotals
 * depend on that ORDER BY. Six running totals of seven amounts each are filled row by row, and
 * each is printed before it is cleared. UpitZadnjihBrojevaPoKupcima stands apart and shares just
 * the header joins.
 */
#include "sales/analize/AnalizaPoKupcima.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/VrijednostiStavaka.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <array>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using rtl::Currency;

namespace {

// Returns the joins that uvjetiKupaca refers to, so the two belong together in any statement that
// uses them. PoslovniPartneri must already be joined before this text, because the group join
// compares with its ID.
QString spojeviKupaca(const ParametriAnalizePoKupcima& p) {
    reports::SqlIzvjestaja s;
    // With an analysis by customer units the inner join drops documents that have no contact.
    // Otherwise the left join keeps them, and the select shows them under 'Neupisana PJ'.
    s << (p.poJedinicamaKupca ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN")) +
             QStringLiteral(" PoslovniPartneriKontakti ON FakturiranjeZaglavlja.PoslovniPartnerKontaktID = "
                            "PoslovniPartneriKontakti.ID");
    // The membership table is joined just when a group is chosen. Joined without the group filter,
    // a partner in three groups would bring each of its documents in three times and triple the
    // sums.
    if (!p.GrupaID.isEmpty())
        s << QStringLiteral("LEFT JOIN GrupePoslovnihPartneraStavke ON PoslovniPartneri.ID = "
                            "GrupePoslovnihPartneraStavke.PoslovniPartnerID");
    return s.tekst();
}

// Gives the complete WHERE clause, starting with the organisation so that every later condition
// can begin with AND. It names columns of the document kind, document class, contact and group
// tables, so the statement around it needs kZaglavlja and spojeviKupaca.
QString uvjetiKupaca(const ParametriAnalizePoKupcima& p) {
    reports::SqlIzvjestaja s;
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    // One chosen kind comes first, then the output flag, then the flag for all documents, which
    // adds no condition. With none of them set, the two invoice classes are taken by name; the
    // same names are compared again when the rows are printed, so a renamed class has to be
    // changed in both places.
    if (!p.DokumentID.isEmpty())
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    else if (p.sviIzlazni)
        s << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    else if (!p.sviDokumenti)
        s << QStringLiteral(
            "AND (FakturiranjeKlaseDokumenata.Naziv = 'Računi' OR FakturiranjeKlaseDokumenata.Naziv = "
            "'Gotovinski računi')");
    // The number range counts just together with a chosen kind. Without one, odBroja and doBroja
    // are ignored, so their default zeros do not empty the report.
    if (!p.DokumentID.isEmpty())
        s << QStringLiteral("AND FakturiranjeZaglavlja.Broj >= %1 AND FakturiranjeZaglavlja.Broj <= %2")
                 .arg(p.odBroja)
                 .arg(p.doBroja);
    // The upper bound is the day after do_, exclusive, so a document with a time of day on the
    // last day still falls in. For a period ending on the 31st, one stamped 31st 15:30 passes and
    // one stamped the 1st at 00:00 does not.
    s << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.PoslovniPartnerID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerKontaktID"), p.KontaktID);
    // Called with an empty GrupaID too, when the group table is not joined, so this relies on
    // Uvjet adding nothing for an empty key.
    s.Uvjet(QStringLiteral("GrupePoslovnihPartneraStavke.ZaglavljeID"), p.GrupaID);
    return s.tekst();
}

// The common FROM part. Its line break at the end is trimmed by the callers, which add the
// following joins as separate pieces.
const QString kZaglavlja = QStringLiteral(
    "FROM FakturiranjeZaglavlja\r\n  JOIN FakturiranjeDokumenti ON "
    "FakturiranjeZaglavlja.DokumentFakturiranjaID = "
    "FakturiranjeDokumenti.ID\r\n  JOIN FakturiranjeKlaseDokumenata ON FakturiranjeDokumenti.KlasaID = "
    "FakturiranjeKlaseDokumenata.ID\r\n");

} // namespace

// The inner select sums the lines to one row per document header, and the outer select adds the
// texts of the partner, contact and kind. Summing first keeps the header's columns out of the
// grouping and leaves one row per document to print.
QString UpitAnalizePoKupcima(const ParametriAnalizePoKupcima& p) {
    const VrijednostiStavaka v(QStringLiteral("FakturiranjeStavke"),
                               FaktorPopustaSql(QStringLiteral("FakturiranjeZaglavlja")));
    // Decides whether the column UgovorniCjenikCijena exists in the result. The printing code
    // reads that field under the same two conditions, so a change here must be repeated there.
    const bool planska = p.nabavnaCijena && p.osnova == reports::OsnovaNabavneCijene::Planska;
    reports::SqlIzvjestaja s;
    s << QStringLiteral(
             "SELECT COALESCE(PoslovniPartneri.Naziv1, 'Neupisan poslovni partner') AS PoslovniPartner, "
             "PoslovniPartneri.PorezniBroj AS PPOIB, COALESCE(PoslovniPartneri.Mjesto || ', ', '') || "
             "COALESCE(PoslovniPartneri.Adresa, '') AS PPAdresa, "
             "COALESCE(PoslovniPartneriKontakti.OrganizacijskaJedinica, "
             "'Neupisana PJ') AS PPOrgJedinica, COALESCE(FakturiranjeDokumenti.Naziv, 'Nedefinirani "
             "dokument') AS "
             "Dokument, COALESCE(FakturiranjeDokumenti.Izlazni, 0) AS DokumentIzlazni, "
             "COALESCE(FakturiranjeKlaseDokumenata.Naziv, '') AS KlasaDokumenta, FakturiranjeZaglavlja.Broj, "
             "FakturiranjeZaglavlja.Datum, FakturiranjeZaglavlja.Valuta, FakturiranjeZaglavlja.Opis, "
             "FakturiranjeZaglavlja.PoslovnaJedinicaID, Sume.*")
      << (planska ? QStringLiteral(", ") +
                        reports::PlanskaCijenaSql(
                            p.PlanskiCjenikID.isEmpty()
                                ? QStringLiteral("FakturiranjePoslovneJedinice.RobnoPlanskiCjenikID")
                                : reports::KljucSql(p.PlanskiCjenikID),
                            QStringLiteral("Sume.RobaID")) +
                        QStringLiteral(" AS UgovorniCjenikCijena")
                  : QString())
      << kZaglavlja.trimmed()
      << QStringLiteral(
             "JOIN PoslovniPartneri ON FakturiranjeZaglavlja.PoslovniPartnerID = PoslovniPartneri.ID")
      << spojeviKupaca(p).trimmed();
    // Without an explicit price list the planned price comes from the list of the document's own
    // business unit, which needs this table. The left join keeps documents whose unit has no row
    // in it.
    if (planska && p.PlanskiCjenikID.isEmpty())
        s << QStringLiteral(
            "LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjeZaglavlja.PoslovnaJedinicaID = "
            "FakturiranjePoslovneJedinice.ID");
    // The joins to goods and purpose are inner, so a line lacking either is left out of the sums,
    // and a document left with no lines disappears from the report. The filters are applied inside
    // so that just the wanted documents are summed, and again outside, where the group join would
    // otherwise repeat a document for each group of its partner. The sort order is customer,
    // customer unit, kind and number, which is the nesting the printed subtotals expect.
    s << QStringLiteral("JOIN (SELECT FakturiranjeZaglavlja.ID AS ZaglavljeID, "
                        "MAX(FakturiranjeStavke.RobaID::text)::uuid AS "
                        "RobaID, ") +
             v.iznosBruto() + QStringLiteral(" AS Iznos, ") + v.popust() + QStringLiteral(" AS Popust, ") +
             v.osnovicaPoNamjeni() + QStringLiteral(" AS Osnovica, ") + v.pdv() +
             QStringLiteral(" AS PDV, ") + v.ukupno() +
             QStringLiteral(" AS Ukupno, SUM(COALESCE(FakturiranjeStavke.IzlaznaNabavnaCijenaIznos, 0)) AS "
                            "NabavniIznos, "
                            "SUM(COALESCE(FakturiranjeStavke.IzlaznaKolicina, 0)::numeric) AS Kolicina")
      << kZaglavlja.trimmed()
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeStavke.RobaID = FakturiranjeRoba.ID")
      << QStringLiteral("JOIN FakturiranjeNamjene ON FakturiranjeStavke.NamjenaID = FakturiranjeNamjene.ID")
      << QStringLiteral(
             "JOIN PoslovniPartneri ON FakturiranjeZaglavlja.PoslovniPartnerID = PoslovniPartneri.ID")
      << spojeviKupaca(p).trimmed() << uvjetiKupaca(p).trimmed()
      << QStringLiteral(
             "GROUP BY FakturiranjeZaglavlja.ID) AS Sume ON FakturiranjeZaglavlja.ID = Sume.ZaglavljeID")
      << uvjetiKupaca(p).trimmed()
      << QStringLiteral("ORDER BY PoslovniPartneri.Naziv1, PoslovniPartneriKontakti.OrganizacijskaJedinica, "
                        "FakturiranjeDokumenti.Naziv, FakturiranjeZaglavlja.Broj");
    return s.tekst();
}

// Needs no partner or contact join, since its filters are all columns of the header. It applies
// neither the customer group nor the document class, so kinds outside the invoice classes are
// listed too. Grouping is by the kind's name, so kinds with equal names share one row holding the
// higher number.
QString UpitZadnjihBrojevaPoKupcima(const ParametriAnalizePoKupcima& p) {
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT FakturiranjeDokumenti.Naziv, MAX(FakturiranjeZaglavlja.Broj) AS Broj")
      << kZaglavlja.trimmed()
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.PoslovniPartnerID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerKontaktID"), p.KontaktID);
    s << QStringLiteral("GROUP BY FakturiranjeDokumenti.Naziv");
    return s.tekst();
}

// Prints in a fixed order: parameters, table, rows with their subtotals, grand totals. The report
// is opened after the query has succeeded, and from then on every way out must close it, through
// RepEnd or RepClose.
void IspisiAnalizuPoKupcima(ado::TADOConnection& conn, QWidget* forma, const ParametriAnalizePoKupcima& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitAnalizePoKupcima(p));
    try {
        q.Open();
    } catch (const ado::EDatabaseError& e) {
        // A database error ends here with a message that includes the statement, before any report
        // has been begun, so there is nothing to close. Other exceptions go on to the caller.
        framework::ShowMessage(
            QStringLiteral("Greška u dohvatu podataka za analizu prodaje po kupcima.\r\n\r\n") + e.message() +
            QStringLiteral("\r\n\r\n") + q.SQL.Text());
        return;
    }
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(QStringLiteral("Prodaja - Analiza po kupcima"));
        if (!p.PoslovnaJedinicaID.isEmpty())
            reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
        reports::Parametar(QStringLiteral("Dokument:"),
                           !p.DokumentID.isEmpty() ? HtmlTekst(p.Dokument)
                           : p.sviDokumenti        ? QStringLiteral("Svi dokumenti")
                           : p.sviIzlazni          ? QStringLiteral("Svi izlazni dokumenti")
                                                   : QStringLiteral("Klase Računi i Gotovinski računi"));
        if (!p.DokumentID.isEmpty()) {
            reports::Parametar(QStringLiteral("Od broja:"), QString::number(p.odBroja));
            reports::Parametar(QStringLiteral("Do broja:"), QString::number(p.doBroja));
        }
        reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
        reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
        // The currency label is the one valid on the last day of the period. It is just a caption:
        // no amount is converted.
        reports::Parametar(QStringLiteral("Valuta:"),
                           HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)))));
        if (!p.GrupaID.isEmpty())
            reports::Parametar(QStringLiteral("Grupa poslovnih partnera:"), HtmlTekst(p.Grupa));
        if (!p.PoslovniPartnerID.isEmpty())
            reports::Parametar(QStringLiteral("Kupac:"), HtmlTekst(p.PoslovniPartner));
        if (!p.KontaktID.isEmpty())
            reports::Parametar(QStringLiteral("Poslovna jedinica kupca:"), HtmlTekst(p.Kontakt));
        // Ends the table that holds the parameter rows, so further Parametar calls have to come
        // before this point.
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<div>&nbsp;</div>"));
        framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"),
                                        p.poJedinicamaKupca
                                            ? QStringLiteral("Analiza po poslovnim jedinicama kupaca")
                                            : QStringLiteral("Analiza po kupcima"));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        const bool nc = p.nabavnaCijena;
        // Four text columns plus seven amounts make 11. Without purchase value and margin five
        // amounts remain, which makes 9. The full-width cells use this number, so a new column
        // must change it along with nasl and iznosi.
        const int N = nc ? 11 : 9;
        // Iznos, Popust, purchase, margin, Osnovica, PDV, Ukupno.
        using Zbroj = std::array<Currency, 7>;
        // The first four start again at their own group's break, while the last two run through
        // the whole report.
        Zbroj vrsta{}, jedinica{}, kupacRacuni{}, kupacIzlazni{}, sviRacuni{}, sviIzlazni{};
        // Writes the amount cells for document rows and totals alike, so the columns stay aligned.
        // Indexes 2 and 3, purchase value and margin, are skipped when they are not asked for,
        // although they are still calculated.
        const auto iznosi = [&](const Zbroj& z, const QString& klasa, bool bold) {
            QString r;
            for (int i = 0; i < 7; ++i) {
                if (!nc && (i == 2 || i == 3))
                    continue;
                r += QStringLiteral("<td class=\"%1\" style=\"text-align: right\">").arg(klasa) +
                     (bold ? QStringLiteral("<b>") : QString()) + reports::Iznos(z[i]) +
                     (bold ? QStringLiteral("</b>") : QString()) + QStringLiteral("</td>");
            }
            return r;
        };
        // The label spans the four text columns, and iznosi fills the rest. The label is bold in
        // each total, the amounts just in the totals per kind, which use the class okvirT.
        const auto redZbroja = [&](const QString& oznaka, const Zbroj& z, const QString& klasa) {
            RepWrite(QStringLiteral("  <tr><td class=\"%1\" colspan=\"4\" style=\"text-align: right\"><b>")
                         .arg(klasa) +
                     HtmlTekst(oznaka) + QStringLiteral("</b></td>") +
                     iznosi(z, klasa, klasa == QLatin1String("okvirT")) + QStringLiteral("</tr>"));
        };
        const QString prazno = QStringLiteral("  <tr><td colspan=\"%1\">&nbsp;</td></tr>").arg(N);
        // Captures the totals by reference and prints what they hold at the moment of the call, so
        // it has to run before the next customer clears them.
        const auto krajKupca = [&] {
            // The invoice total is printed just when it says something different from the output
            // total. A customer with invoices of 1000.00 and another output document of 200.00
            // gets both lines, 1000.00 and 1200.00; with the invoices alone, one line is enough.
            // Just Ukupno is compared, rounded to two decimals so that smaller remainders do not
            // bring out the extra line.
            if (shell::ZaokruziNa(2, kupacRacuni[6]) != shell::ZaokruziNa(2, kupacIzlazni[6])) {
                RepWrite(prazno);
                redZbroja(QStringLiteral("UKUPNO RAČUNI ZA POSLOVNOG PARTNERA ***:"), kupacRacuni,
                          QStringLiteral("sum"));
                RepWrite(prazno);
            }
            redZbroja(QStringLiteral("UKUPNO IZLAZNI DOKUMENTI ZA PARTNERA:"), kupacIzlazni,
                      QStringLiteral("sum"));
            RepWrite(prazno);
        };
        const QString siva = QStringLiteral("border-bottom: 1px solid gray");
        // The order must match the cells of a document row: four texts, then the amounts in the
        // order of Zbroj. These captions are written as raw HTML because two of them contain a
        // line break tag, unlike the texts from the database, which go through HtmlTekst.
        QStringList nasl{QStringLiteral("Broj"), QStringLiteral("Datum"), QStringLiteral("Datum dospijeća"),
                         QStringLiteral("Opis"), QStringLiteral("Iznos"), QStringLiteral("Popust")};
        if (nc)
            nasl << QStringLiteral("Nabavni<br>iznos") << QStringLiteral("Razlika<br>u cijeni");
        nasl << QStringLiteral("Osnovica") << QStringLiteral("PDV") << QStringLiteral("Ukupno");
        reports::NabavneCijene cijene(conn, p.RadnaOrganizacijaID);
        // Reads from the record the query stands on, so the values change with each step of the
        // loop.
        const auto f = [&](const char* ime) -> ado::TField& {
            return q.FieldByName(QString::fromLatin1(ime));
        };
        QString kupac, pjKupca, dokument;
        bool prvi = true;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString k = f("PoslovniPartner").AsString(), j = f("PPOrgJedinica").AsString(),
                          d = f("Dokument").AsString();
            // A break at an outer level forces the inner ones. If two customers follow each other
            // with the same kind of document, the kind's name does not change, yet its subtotal
            // must still close. The flag prvi makes the first row open all three levels even if
            // its name is empty and so equals the initial value.
            const bool noviK = prvi || k != kupac, noviJ = noviK || j != pjKupca,
                       noviD = noviJ || d != dokument;
            // Totals of the finished groups are printed from the innermost outwards, before any
            // heading of the new row. The variables dokument, kupac and pjKupca still hold the
            // previous row here, which is why they are assigned further down.
            if (!prvi && noviD)
                redZbroja(QStringLiteral("Ukupno za ") + dokument + ':', vrsta, QStringLiteral("okvirT"));
            // In the plain customer view a change of unit prints no unit total, but it still ends
            // the kind, since the rows are sorted by unit before kind. A kind used by two units of
            // one customer therefore gets two subtotals.
            if (!prvi && noviJ && p.poJedinicamaKupca)
                redZbroja(QStringLiteral("Ukupno za poslovnu jedinicu kupca:"), jedinica,
                          QStringLiteral("sum"));
            if (!prvi && noviK)
                krajKupca();
            if (noviK) {
                framework::izvjestaj::RepStep();
                QString z = QStringLiteral("Kupac: ") + HtmlTekst(k);
                if (p.ispisiOIBiAdresu) {
                    if (!f("PPOIB").AsString().isEmpty())
                        z += QStringLiteral("<br>OIB: ") + HtmlTekst(f("PPOIB").AsString());
                    if (!f("PPAdresa").AsString().isEmpty())
                        z += QStringLiteral("<br>") + HtmlTekst(f("PPAdresa").AsString());
                }
                RepWrite(
                    QStringLiteral("  <tr><th class=\"cell\" colspan=\"%1\" style=\"text-align: left; %2\">")
                        .arg(N)
                        .arg(siva) +
                    z + QStringLiteral("</th></tr>"));
                QString h = QStringLiteral("  <tr>");
                // Date, due date and description are aligned left, the number and the amounts
                // right, as in the rows below. The last heading gets no right border.
                for (int i = 0; i < nasl.size(); ++i)
                    h += QStringLiteral("<th class=\"cell\" style=\"text-align: %1; %2%3\">")
                             .arg(i >= 1 && i <= 3 ? QStringLiteral("left") : QStringLiteral("right"), siva,
                                  i + 1 < nasl.size() ? QStringLiteral("; border-right: 1px solid gray")
                                                      : QString()) +
                         nasl[i] + QStringLiteral("</th>");
                RepWrite(h + QStringLiteral("</tr>"));
                kupacRacuni = {};
                kupacIzlazni = {};
            }
            if (noviJ) {
                // The select replaces just a missing unit name, so an empty one can arrive here;
                // it gets no heading, but its total is still printed.
                if (p.poJedinicamaKupca && !j.isEmpty()) {
                    RepWrite(prazno);
                    RepWrite(QStringLiteral(
                                 "  <tr><td class=\"bojaSiva\" colspan=\"%1\" style=\"text-align: left\">"
                                 "Poslovna jedinica kupca: <b>")
                                 .arg(N) +
                             HtmlTekst(j) + QStringLiteral("</b></td></tr>"));
                }
                jedinica = {};
            }
            if (noviD) {
                // The kind is announced above its rows just in the view of all documents. In the
                // other views its name appears in the subtotal alone.
                if (p.sviDokumenti)
                    RepWrite(QStringLiteral(
                                 "  <tr><td class=\"okvirB\" colspan=\"%1\" style=\"text-align: left\"><b>")
                                 .arg(N) +
                             HtmlTekst(d) + QStringLiteral(":</b></td></tr>"));
                vrsta = {};
            }
            // From here on the row counts as the current group, and the next pass compares with
            // these values.
            prvi = false;
            kupac = k;
            pjKupca = j;
            dokument = d;
            const Currency osnovica = f("Osnovica").AsCurrency();
            Currency nabavni = f("NabavniIznos").AsCurrency();
            // The basis Nabavna keeps the amount summed from the lines; any other basis replaces
            // it. The planned price is read for Planska alone, because for the other bases the
            // statement does not select that column.
            if (nc && p.osnova != reports::OsnovaNabavneCijene::Nabavna) {
                const double plan = p.osnova == reports::OsnovaNabavneCijene::Planska
                                        ? f("UgovorniCjenikCijena").AsFloat()
                                        : 0;
                nabavni = f("Kolicina").AsCurrency() *
                          Currency::fromDouble(cijene.cijena(p.osnova, f("RobaID").AsString(),
                                                             f("PoslovnaJedinicaID").AsString(), QDate(),
                                                             p.do_, f("Datum").AsDate(), plan));
            }
            // Follows the order of Zbroj. The margin is the net base less the purchase value, so a
            // base of 800.00 with a purchase value of 600.00 gives 200.00.
            const Zbroj red{
                f("Iznos").AsCurrency(), f("Popust").AsCurrency(), nabavni, osnovica - nabavni, osnovica,
                f("PDV").AsCurrency(),   f("Ukupno").AsCurrency()};
            RepWrite(QStringLiteral("  <tr><td class=\"cell\" style=\"text-align: right\">") +
                     f("Broj").AsString() +
                     QStringLiteral("</td><td class=\"cell\" style=\"text-align: left\">") +
                     reports::DatumTekst(f("Datum").AsDate()) +
                     QStringLiteral("</td><td class=\"cell\" style=\"text-align: left\">") +
                     reports::DatumTekst(f("Valuta").AsDate()) +
                     QStringLiteral("</td><td class=\"cell\" style=\"text-align: left\">") +
                     HtmlTekst(f("Opis").AsString()) + QStringLiteral("</td>") +
                     iznosi(red, QStringLiteral("cell"), false) + QStringLiteral("</tr>"));
            const QString klasa = f("KlasaDokumenta").AsString();
            // The class and the output flag are tested separately, so one document can count in
            // both totals, in one or in neither. With all documents shown, an input document of
            // 50.00 outside the invoice classes enters the totals of its kind and unit, but no
            // total per customer or over all.
            const bool racun =
                klasa == QStringLiteral("Računi") || klasa == QStringLiteral("Gotovinski računi");
            const bool izlazni = f("DokumentIzlazni").AsInteger() == 1;
            for (int i = 0; i < 7; ++i) {
                vrsta[i] += red[i];
                jedinica[i] += red[i];
                if (racun) {
                    kupacRacuni[i] += red[i];
                    sviRacuni[i] += red[i];
                }
                if (izlazni) {
                    kupacIzlazni[i] += red[i];
                    sviIzlazni[i] += red[i];
                }
            }
        }
        // No further row follows to close the last groups, so their totals are printed here in the
        // same order as in the loop. With an empty result prvi is still true and this is skipped,
        // while the grand totals below, if asked for, show zeros.
        if (!prvi) {
            redZbroja(QStringLiteral("Ukupno za ") + dokument + ':', vrsta, QStringLiteral("okvirT"));
            if (p.poJedinicamaKupca)
                redZbroja(QStringLiteral("Ukupno za poslovnu jedinicu kupca:"), jedinica,
                          QStringLiteral("sum"));
            krajKupca();
        }
        if (p.ukupnoSviPartneri) {
            redZbroja(QStringLiteral("UKUPNO KLASA RAČUNI:"), sviRacuni, QStringLiteral("sum"));
            RepWrite(prazno);
            redZbroja(QStringLiteral("UKUPNO IZLAZNI DOKUMENTI:"), sviIzlazni, QStringLiteral("sum"));
            RepWrite(prazno);
        }
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // Closes the report that was begun before the try, then passes the exception on, so the
        // caller learns of the failure.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    // Stands outside the try, so an exception from RepEnd itself does not lead to a second closing
    // through RepClose.
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
