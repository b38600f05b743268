/*
 * Builds one SQL statement for the invoicing recap and turns its rows into an HTML report. The
 * statement returns a row per document and tax rate; each row repeats the document's own figures
 * and carries the subtotals of its document type and the grand totals, so the printing code adds
 * nothing up. The result is read twice: first to learn the rate columns and count the documents,
 * then to write one table row per document. Both passes rely on the ORDER BY, which keeps the
 * documents of a type and the rows of a document together, with the rates in the same order
 * throughout.
 */
#include "sales/analize/RekapitulacijaFakturiranja.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"

#include <QDateTime>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// A line's base of one rate: (amount - return fee) / (1 + (VAT + consumption tax) / 100).
const QString kOsnovicaStavke =
    QStringLiteral("(st.Iznos - st.Naknada) / (1 + (isnull(st.P, 0) + st.Q) / 100)");

// Gives the sort keys inside a document type; the caller puts r.Dokument before them and
// r.ZaglavljeID after them. Each list opens with a year, so in a period across two years number 5
// of the first year comes before number 1 of the second. The prefix r is the alias in the outer
// SELECT and has to change together with it.
QString kljuceviPoretka(PoredakFakturiranja p) {
    switch (p) {
    case PoredakFakturiranja::RedniBroj:
        return QStringLiteral("r.Godina, r.Broj");
    case PoredakFakturiranja::DatumDokumenta:
        return QStringLiteral("r.Godina, r.Datum, r.Broj");
    case PoredakFakturiranja::DatumValute:
        return QStringLiteral("r.Godina, r.Valuta, r.Broj");
    case PoredakFakturiranja::PoslovniPartner:
        return QStringLiteral("r.Godina, r.PoslovniPartner_Naziv, r.Broj");
    case PoredakFakturiranja::FiskalniBroj:
        break;
    }
    // Reached for FiskalniBroj and for a value outside the listed ones. FiskalniBrojSort is the
    // raw column, while FiskalniBroj in the statement is its text for display; as text, 10 would
    // sort before 9.
    return QStringLiteral("r.GodinaIzdavanja, r.FiskalniBrojSort");
}

// A rate as its plain text; a null rate as none.
QString stopaTekst(const ado::TField& f) {
    // At most six significant digits and no trailing zeros: 25.0 gives 25, 12.5 gives 12.5. The
    // empty text of a null rate leaves a column heading with just the percent sign.
    return f.IsNull() ? QString() : QString::number(f.AsFloat());
}

} // namespace

// The statement is a chain: st holds the items, dok sums them per document, stopa per document and
// rate, red derives the discount and the total, ukupno adds the window sums, and the outer SELECT
// spreads each document over the rates. The printing function reads the columns by name, so a
// renamed alias must be changed there too. Example: gross 100, item discount 10, Popust1 10 and
// Popust2 5 give F = 0.9 * 0.95 = 0.855 and UkupniPopust = 10 + 90 * 0.145 = 23.05.
QString UpitRekapitulacijeFakturiranja(const ParametriRekapitulacijeFakturiranja& p) {
    reports::SqlIzvjestaja s;
    // One row per item, with the document's fields repeated. The inner join to the items drops a
    // document that has none, while a missing partner, contact or purpose keeps its row; an item
    // without a purpose later counts as not taxable. P stays null when no rate is entered, so that
    // it remains distinct from rate 0. P and Q are both contained in Iznos: 128 without a return
    // fee, at P = 25 and Q = 3, has the base 128 / 1.28 = 100, VAT 25 and consumption tax 3.
    s << QStringLiteral("WITH st AS (SELECT FakturiranjeZaglavlja.ID AS ZaglavljeID,")
      << QStringLiteral("  isnull(FakturiranjeDokumenti.Naziv, 'Nedefinirani dokument') AS Dokument,")
      << QStringLiteral(
             "  FakturiranjeZaglavlja.Broj, FakturiranjeZaglavlja.Datum, FakturiranjeZaglavlja.FiskalniBroj "
             "AS FiskalniBrojSort, isnull(CAST(FakturiranjeZaglavlja.FiskalniBroj AS text), '') AS "
             "FiskalniBroj,")
      << QStringLiteral(
             "  FakturiranjeZaglavlja.DatumIzdavanja, FakturiranjeZaglavlja.GodinaIzdavanja, "
             "isnull(FakturiranjeZaglavlja.Zakljucen, 0) AS Zakljucen, FakturiranjeZaglavlja.Godina,")
      << QStringLiteral(
             "  isnull(PoslovniPartneri.Naziv1, 'Neupisan poslovni partner') AS PoslovniPartner_Naziv,")
      << QStringLiteral("  isnull(PoslovniPartneriKontakti.OrganizacijskaJedinica, '') AS "
                        "PoslovniPartnerKontakt_OrganizacijskaJedinica,")
      << QStringLiteral("  FakturiranjeZaglavlja.Valuta, left(FakturiranjeZaglavlja.Opis, 50) AS Opis,")
      << QStringLiteral("  (1 - CAST(isnull(FakturiranjeZaglavlja.Popust1, 0) AS numeric) / 100) * (1 - "
                        "CAST(isnull(FakturiranjeZaglavlja.Popust2, 0) AS numeric) / 100) * (1 - "
                        "CAST(isnull(FakturiranjeZaglavlja.Provizija, 0) AS numeric) / 100) AS F,")
      << QStringLiteral("  isnull(RadneOrganizacije.USustavuPDVa, 0) AS USustavuPDVa, "
                        "FakturiranjeNamjene.Oporezivo,")
      << QStringLiteral("  CAST(isnull(FakturiranjeStavke.IzlaznaKolicina, 0) AS numeric) * "
                        "isnull(FakturiranjeStavke.IzlaznaCijena, 0) AS Bruto,")
      << QStringLiteral("  isnull(FakturiranjeStavke.IzlazniRabatIznos, 0) AS Rabat,")
      << QStringLiteral("  isnull(FakturiranjeStavke.IzlazniIznos, 0) AS Iznos,")
      << QStringLiteral("  isnull(FakturiranjeStavke.PovratnaNaknadaIznos, 0) AS Naknada,")
      << QStringLiteral("  CAST(FakturiranjeStavke.PorezNaDodanuVrijednostPosto AS numeric) AS P,")
      << QStringLiteral("  CAST(isnull(FakturiranjeStavke.PorezNaPotrosnjuPosto, 0) AS numeric) AS Q")
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "JOIN RadneOrganizacije ON RadneOrganizacije.ID = FakturiranjeZaglavlja.RadnaOrganizacijaID")
      << QStringLiteral(
             "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID")
      << QStringLiteral("LEFT JOIN PoslovniPartneriKontakti ON PoslovniPartneriKontakti.ID = "
                        "FakturiranjeZaglavlja.PoslovniPartnerKontaktID")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral(
             "LEFT JOIN FakturiranjeNamjene ON FakturiranjeNamjene.ID = FakturiranjeStavke.NamjenaID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID")
      << QStringLiteral("JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
                        "FakturiranjeDokumenti.KlasaID");
    // Joined only when a group is chosen. Without the filter on one group, a partner belonging to
    // several would repeat each item row, and every sum in dok would grow with the number of
    // groups.
    if (!p.GrupaID.isEmpty())
        s << QStringLiteral(
            "LEFT JOIN GrupePoslovnihPartneraStavke ON GrupePoslovnihPartneraStavke.PoslovniPartnerID "
            "= FakturiranjeZaglavlja.PoslovniPartnerID");
    // The upper bound is the day after the to-date with a strict comparison, so a time of day on
    // the last day still falls inside: for 31 January the test is Datum < 1 February.
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    const std::pair<bool, const char*> placanja[] = {{p.transakcijski, "Cekovi"},
                                                     {p.gotovina, "Gotovina"},
                                                     {p.kartice, "Kartice"},
                                                     {p.kredit, "Kredit"},
                                                     {p.ostalo, "Ostalo"}};
    // Each chosen kind adds its own AND: with Gotovina and Kartice both set, only documents where
    // both columns are nonzero remain. With none chosen, payment does not restrict the rows.
    for (const auto& [da, stupac] : placanja)
        if (da)
            s << QStringLiteral("AND FakturiranjeZaglavlja.%1 <> 0").arg(QLatin1String(stupac));
    // This table is in the statement only when GrupaID is set, so the condition and the join above
    // depend on the same parameter.
    s.Uvjet(QStringLiteral("GrupePoslovnihPartneraStavke.ZaglavljeID"), p.GrupaID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.PoslovniPartnerID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerKontaktID"), p.KontaktID);
    // Both ends belong to the range, so equal bounds select a single number, which may still occur
    // in more than one document type or year.
    if (p.brojevi)
        s << QStringLiteral("AND FakturiranjeZaglavlja.Broj >= %1 AND FakturiranjeZaglavlja.Broj <= %2")
                 .arg(p.odBroja)
                 .arg(p.doBroja);
    // A single document type is selected by its ID alone, for both single choices. All invoices
    // are recognised by the names of their classes, so renaming those classes in the data changes
    // what is selected; the remaining choice takes every type marked as outgoing.
    if (p.dokumenti == DokumentiFakturiranja::JedanRacun ||
        p.dokumenti == DokumentiFakturiranja::JedanIzlazni)
        s << QStringLiteral("AND FakturiranjeZaglavlja.DokumentFakturiranjaID = ") +
                 reports::KljucSql(p.DokumentID);
    else if (p.dokumenti == DokumentiFakturiranja::SviRacuni)
        s << QStringLiteral("AND FakturiranjeKlaseDokumenata.Naziv IN ('Računi', 'Gotovinski računi')");
    else
        s << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    // F is one value per document, so grouping by it splits nothing and lets red use it beside the
    // sums. The Dok and Uk totals are taken in ukupno, before the CROSS JOIN; after it, three
    // rates would count each document three times. The CROSS JOIN gives every document a row for
    // every rate, with zeros where it has no such items, which keeps the table cells under their
    // headings. Ending the sort with ZaglavljeID and the rate stops two documents with equal keys
    // from mixing their rows.
    s << QStringLiteral("),")
      // The document: its sums over the items.
      << QStringLiteral("dok AS (SELECT ZaglavljeID, Dokument, Broj, Datum, FiskalniBrojSort, FiskalniBroj, "
                        "DatumIzdavanja, GodinaIzdavanja, Zakljucen, Godina, PoslovniPartner_Naziv, "
                        "PoslovniPartnerKontakt_OrganizacijskaJedinica, Valuta, Opis, F,")
      << QStringLiteral("  SUM(Bruto) AS IznosBezPDVa, SUM(Rabat) AS Popust,")
      << QStringLiteral(
             "  SUM(CASE WHEN isnull(Oporezivo, 0) = 0 THEN Iznos ELSE 0 END) AS OsnovicaNeoporezivo,")
      << QStringLiteral("  SUM(Naknada) AS PovratnaNaknadaIznos,")
      << QStringLiteral("  SUM(") + kOsnovicaStavke +
             QStringLiteral(" * st.Q / 100) AS PorezNaPotrosnjuIznos")
      << QStringLiteral(
             "FROM st GROUP BY ZaglavljeID, Dokument, Broj, Datum, FiskalniBrojSort, FiskalniBroj, "
             "DatumIzdavanja, GodinaIzdavanja, Zakljucen, Godina, PoslovniPartner_Naziv, "
             "PoslovniPartnerKontakt_OrganizacijskaJedinica, Valuta, Opis, F),")
      // The document's base and VAT per rate of its taxable items, while the entity is in the VAT system.
      << QStringLiteral("stopa AS (SELECT ZaglavljeID, P AS Stopa, SUM(") + kOsnovicaStavke +
             QStringLiteral(") AS Osnovica, SUM(") + kOsnovicaStavke + QStringLiteral(" * st.P / 100) AS PDV")
      << QStringLiteral("  FROM st WHERE Oporezivo = 1 AND P IS NOT NULL AND USustavuPDVa = 1 GROUP BY "
                        "ZaglavljeID, P),")
      // The rates of the period fix the columns; a null rate has its own, with the values of rate 0.
      << QStringLiteral("stope AS (SELECT DISTINCT P AS Stopa FROM st),")
      << QStringLiteral("red AS (SELECT dok.*,")
      << QStringLiteral("  Popust + (IznosBezPDVa - Popust) * (1 - F) AS UkupniPopust,")
      << QStringLiteral("  PovratnaNaknadaIznos + PorezNaPotrosnjuIznos AS NaknadaIPNP,")
      << QStringLiteral(
             "  PovratnaNaknadaIznos + PorezNaPotrosnjuIznos + OsnovicaNeoporezivo * F + F * "
             "isnull((SELECT SUM(Osnovica + PDV) FROM stopa WHERE stopa.ZaglavljeID = dok.ZaglavljeID), "
             "0) AS UkupanIznos")
      << QStringLiteral("  FROM dok),") << QStringLiteral("ukupno AS (SELECT red.*,")
      << QStringLiteral("  SUM(IznosBezPDVa) OVER (PARTITION BY Dokument) AS DokIznosBezPDVa,")
      << QStringLiteral("  SUM(UkupniPopust) OVER (PARTITION BY Dokument) AS DokUkupniPopust,")
      << QStringLiteral("  SUM(NaknadaIPNP) OVER (PARTITION BY Dokument) AS DokNaknadaIPNP,")
      << QStringLiteral("  SUM(UkupanIznos) OVER (PARTITION BY Dokument) AS DokUkupanIznos,")
      << QStringLiteral(
             "  SUM(IznosBezPDVa) OVER () AS UkIznosBezPDVa, SUM(UkupniPopust) OVER () AS UkUkupniPopust,")
      << QStringLiteral(
             "  SUM(NaknadaIPNP) OVER () AS UkNaknadaIPNP, SUM(UkupanIznos) OVER () AS UkUkupanIznos")
      << QStringLiteral("  FROM red)") << QStringLiteral("SELECT r.*, stope.Stopa,")
      << QStringLiteral(
             "  isnull(stopa.Osnovica, 0) * r.F AS tekOsnovica, isnull(stopa.PDV, 0) * r.F AS tekIznos,")
      << QStringLiteral(
             "  SUM(isnull(stopa.Osnovica, 0) * r.F) OVER (PARTITION BY r.Dokument, stope.Stopa) AS "
             "tekDokOsnovica,")
      << QStringLiteral(
             "  SUM(isnull(stopa.PDV, 0) * r.F) OVER (PARTITION BY r.Dokument, stope.Stopa) AS tekDokIznos,")
      << QStringLiteral(
             "  SUM(isnull(stopa.Osnovica, 0) * r.F) OVER (PARTITION BY stope.Stopa) AS ukOsnovica,")
      << QStringLiteral("  SUM(isnull(stopa.PDV, 0) * r.F) OVER (PARTITION BY stope.Stopa) AS ukIznos")
      << QStringLiteral("FROM ukupno r CROSS JOIN stope")
      << QStringLiteral(
             "LEFT JOIN stopa ON stopa.ZaglavljeID = r.ZaglavljeID AND stopa.Stopa = isnull(stope.Stopa, 0)")
      << QStringLiteral("ORDER BY r.Dokument, ") + kljuceviPoretka(p.poredak) +
             QStringLiteral(", r.ZaglavljeID, stope.Stopa NULLS FIRST");
    return s.tekst();
}

// Figures come from the row under the cursor, so subtotals must be copied out while their group is
// still current. An empty result still gives a report: headings without rate columns, and total
// lines of zeros.
void IspisiRekapitulacijuFakturiranja(ado::TADOConnection& conn, QWidget* forma,
                                      const ParametriRekapitulacijeFakturiranja& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 600;
    q.SQL.SetText(UpitRekapitulacijeFakturiranja(p));
    {
        // The block ends the progress window's life before the report is built. Fetching comes
        // before RepBegin and outside the try, so an exception here leaves no started report
        // behind.
        ProzorDohvata prozor(forma, QStringLiteral("Rekapitulacija fakturiranja"),
                             QStringLiteral("Dohvat podataka..."));
        prozor.Otvori(q, QStringLiteral("Dohvat podataka nije uspio!"));
    }
    // Returns the field for the current row; the value read through it changes with every
    // q.Next().
    const auto polje = [&](const char* f) -> ado::TField& { return q.FieldByName(QLatin1String(f)); };
    // The rates of the period: the rows of the first document.
    QStringList stope;
    int dokumenata = 0;
    QString prethodni;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString z = polje("ZaglavljeID").AsString();
        // True only for the rows of the first document: the counter is 0 on the first row and
        // stays 1 until the ID changes. With three documents and two rates, the six rows give two
        // entries in stope and a count of 3. The rate is taken as text, so a null rate also gets
        // its entry.
        if (dokumenata <= 1 && (dokumenata == 0 || z == prethodni)) {
            if (z != prethodni)
                ++dokumenata;
            stope << stopaTekst(polje("Stopa"));
        } else if (z != prethodni) {
            ++dokumenata;
        }
        prethodni = z;
    }
    // The count matches the RepStep calls below, one for each document.
    framework::izvjestaj::RepBegin(dokumenata, false);
    try {
        reports::GlavaStranice(QStringLiteral("Prodaja - Rekapitulacija fakturiranja"));
        if (!p.PoslovnaJedinicaID.isEmpty())
            reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
        // Also decides below whether document types get a heading row: with a single type its name
        // already stands among the parameters.
        const bool jedan = p.dokumenti == DokumentiFakturiranja::JedanRacun ||
                           p.dokumenti == DokumentiFakturiranja::JedanIzlazni;
        reports::Parametar(QStringLiteral("Dokument:"),
                           jedan ? HtmlTekst(p.Dokument)
                                 : (p.dokumenti == DokumentiFakturiranja::SviRacuni
                                        ? QStringLiteral("Svi računi")
                                        : QStringLiteral("Svi izlazni dokumenti")));
        if (p.brojevi) {
            reports::Parametar(QStringLiteral("Od broja:"), QString::number(p.odBroja));
            reports::Parametar(QStringLiteral("Do broja:"), QString::number(p.doBroja));
        }
        reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
        reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
        // The currency is looked up for the last day of the period, so a period that spans a
        // change of currency carries the label of its end.
        reports::Parametar(QStringLiteral("Valuta:"),
                           HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)))));
        if (!p.GrupaID.isEmpty())
            reports::Parametar(QStringLiteral("Grupa poslovnih partnera:"), HtmlTekst(p.Grupa));
        if (!p.KontaktID.isEmpty())
            reports::Parametar(QStringLiteral("Kontakt poslovnog partnera:"), HtmlTekst(p.Kontakt));
        // Ends the table of parameters, so further Parametar calls belong above this line.
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<div>&nbsp;</div>"));
        framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"),
                                        QStringLiteral("Rekapitulacija fakturiranja"));

        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        // The table-header-group display lets the heading repeat on each printed page.
        QString glava = QStringLiteral(" <thead style=\"display: table-header-group\"><tr>");
        // The caption goes in as markup because it contains line breaks; text from the data would
        // need HtmlTekst first.
        const auto naslov = [&](const QString& t, bool desno, bool zadnji = false) {
            glava += QStringLiteral("<td class=\"%1\" style=\"text-align: %2\">")
                         .arg(zadnji ? QStringLiteral("okvirB") : QStringLiteral("okvirRB"),
                              desno ? QStringLiteral("right") : QStringLiteral("left")) +
                     t + QStringLiteral("</td>");
        };
        naslov(QStringLiteral("Fisk.br<br>Broj"), true);
        naslov(QStringLiteral("Datum izd.<br>Datum isp."), true);
        naslov(QStringLiteral("Poslovni partner"), false);
        naslov(QStringLiteral("Rok<br>plaćanja"), true);
        naslov(QStringLiteral("Opis"), false);
        naslov(QStringLiteral("Iznos"), true);
        naslov(QStringLiteral("Ukupni<br>popust"), true);
        // Two columns per rate, in the order of the first document's rows. Together with the seven
        // before and the two after, three rates make 15 columns.
        for (const QString& st : stope) {
            naslov(QStringLiteral("Osnovica<br>") + st + '%', true);
            naslov(QStringLiteral("PDV<br>") + st + '%', true);
        }
        naslov(QStringLiteral("PNP/Povr<br>naknada"), true);
        naslov(QStringLiteral("Ukupan<br>iznos"), true, true);
        RepWrite(glava + QStringLiteral("</tr></thead>"));

        const auto iznos = [&](const char* f) { return reports::Iznos(polje(f).AsCurrency()); };
        const auto celija = [](const QString& klasa, const QString& v) {
            return QStringLiteral("<td class=\"") + klasa +
                   QStringLiteral("\" style=\"text-align: right; vertical-align: top\">") + v +
                   QStringLiteral("</td>");
        };
        // A subtotal or the total: the rate pairs gathered while its last document was read.
        const auto zbroj = [&](const QString& oznaka, const QStringList& vrijednosti) {
            // The label spans the five descriptive columns, and the values fill the rest: two
            // amounts, a pair per rate, two closing amounts. With three rates that is 5 + 10 = 15
            // cells, so a new column in the heading also needs a change here or in the lists
            // passed in.
            QString r =
                QStringLiteral("  <tr><td class=\"okvirT\" colspan=\"5\" style=\"text-align: right\">") +
                HtmlTekst(oznaka) + QStringLiteral("</td>");
            for (const QString& v : vrijednosti)
                r += QStringLiteral("<td class=\"okvirT\" style=\"text-align: right\">") + v +
                     QStringLiteral("</td>");
            RepWrite(r + QStringLiteral("</tr>"));
        };
        // Both branches add exactly two entries; the size test in the loop below relies on that to
        // recognise a document's last rate.
        const auto par = [&](const char* osnovica, const char* pdv, QStringList& u) {
            if (polje(pdv).AsCurrency() != rtl::Currency())
                u << iznos(osnovica) << iznos(pdv);
            else
                u << QStringLiteral("0.00") << QStringLiteral("0.00");
        };
        const bool naslovGrupe = !jedan;
        // Marks that no document type has been met yet, so that no subtotal is written before the
        // first one.
        QString kljuc = QStringLiteral("*");
        QStringList grupa, ukupno;
        // Zeros in the layout of a total line, 4 + 2 per rate, so that the lines keep their width
        // when no row replaces them.
        const QStringList nule = [&] {
            QStringList n{reports::Iznos(rtl::Currency()), reports::Iznos(rtl::Currency())};
            for (int i = 0; i < stope.size(); ++i)
                n << QStringLiteral("0.00") << QStringLiteral("0.00");
            return n << reports::Iznos(rtl::Currency()) << reports::Iznos(rtl::Currency());
        }();
        grupa = nule;
        ukupno = nule;
        QString red, zaglavlje;
        QStringList grupaStope, ukupnoStope;
        // A document's cells gather in red over its rate rows, and the finished row is written
        // only when the next document begins or the loop ends.
        for (q.First(); !q.Eof(); q.Next()) {
            const QString z = polje("ZaglavljeID").AsString();
            if (z != zaglavlje) {
                // Must come before the subtotal: the previous document is still held in red and
                // belongs above the line that closes its type.
                if (!red.isEmpty())
                    RepWrite(red + QStringLiteral("</tr>"));
                const QString vrsta = polje("Dokument").AsString();
                if (vrsta != kljuc) {
                    // The cursor already stands on the new type here, so the subtotal uses the
                    // values kept in grupa and the old name in kljuc, which is replaced only
                    // afterwards.
                    if (kljuc != QLatin1String("*"))
                        zbroj(QStringLiteral("Ukupno za ") + kljuc + ':', grupa);
                    kljuc = vrsta;
                    if (naslovGrupe)
                        RepWrite(
                            QStringLiteral("  <tr><td class=\"okvirB\" colspan=\"16\" style=\"text-align: "
                                           "left\"><b>") +
                            HtmlTekst(kljuc) + QStringLiteral(":</b></td></tr>"));
                }
                zaglavlje = z;
                // The lists are refilled for each document. Left uncleared, they would outgrow the
                // size test from the second document on, and its closing cells would be missing.
                grupaStope.clear();
                ukupnoStope.clear();
                // A closed document shows its fiscal number above its own number and the time of
                // issue above the date; an open one shows just the number and the date.
                const bool zakljucen = polje("Zakljucen").AsInteger() == 1;
                const QString broj = polje("Broj").AsString();
                const QString datum = reports::DatumTekst(polje("Datum").AsDate());
                QString partner = HtmlTekst(polje("PoslovniPartner_Naziv").AsString());
                const QString jedinica = polje("PoslovniPartnerKontakt_OrganizacijskaJedinica").AsString();
                if (!jedinica.isEmpty())
                    partner += QStringLiteral("<br>- ") + HtmlTekst(jedinica);
                const auto lijevo = [](const QString& v) {
                    return QStringLiteral("<td class=\"cell\" style=\"vertical-align: top\">") + v +
                           QStringLiteral("</td>");
                };
                red = QStringLiteral("  <tr>") +
                      celija(QStringLiteral("cell"), zakljucen ? HtmlTekst(polje("FiskalniBroj").AsString()) +
                                                                     QStringLiteral("<br>") + broj
                                                               : broj) +
                      celija(QStringLiteral("cell"),
                             zakljucen ? polje("DatumIzdavanja")
                                                 .AsDateTime()
                                                 .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                                             QStringLiteral("<br>") + datum
                                       : datum) +
                      lijevo(partner) +
                      celija(QStringLiteral("cell"), reports::DatumTekst(polje("Valuta").AsDate())) +
                      lijevo(HtmlTekst(polje("Opis").AsString())) +
                      celija(QStringLiteral("okvirR"), iznos("IznosBezPDVa")) +
                      celija(QStringLiteral("okvirR"), iznos("UkupniPopust"));
                framework::izvjestaj::RepStep();
            }
            // Runs for every row, the document's first included, and adds the pair for that row's
            // rate.
            red += celija(QStringLiteral("okvirR"), iznos("tekOsnovica")) +
                   celija(QStringLiteral("okvirR"), iznos("tekIznos"));
            par("tekDokOsnovica", "tekDokIznos", grupaStope);
            par("ukOsnovica", "ukIznos", ukupnoStope);
            // True on the document's last rate row: with three rates the lists grow to 2, 4 and 6
            // entries, and 6 = 2 * 3 adds the two closing cells.
            if (grupaStope.size() == 2 * stope.size()) {
                red += celija(QStringLiteral("okvirR"), iznos("NaknadaIPNP")) +
                       celija(QStringLiteral("cell"), iznos("UkupanIznos"));
                // The type's totals are the same on each of its documents, so overwriting them
                // every time is harmless, and the last document leaves them ready for the
                // subtotal. They have to be taken now, since these fields change with the next
                // type.
                grupa = QStringList{iznos("DokIznosBezPDVa"), iznos("DokUkupniPopust")} + grupaStope +
                        QStringList{iznos("DokNaknadaIPNP"), iznos("DokUkupanIznos")};
                ukupno = QStringList{iznos("UkIznosBezPDVa"), iznos("UkUkupniPopust")} + ukupnoStope +
                         QStringList{iznos("UkNaknadaIPNP"), iznos("UkUkupanIznos")};
            }
        }
        // The last document has no successor to trigger its writing; red is empty only when the
        // query gave no rows.
        if (!red.isEmpty())
            RepWrite(red + QStringLiteral("</tr>"));
        // The last type's subtotal is likewise due here, because inside the loop a subtotal is
        // written only when the type changes.
        zbroj(QStringLiteral("Ukupno za ") + kljuc + ':', grupa);
        zbroj(QStringLiteral("UKUPNO:"), ukupno);
        RepWrite(QStringLiteral("</table>"));
    } catch (const ado::EDatabaseError& e) {
        // After the message, control continues to the closing calls below, so the report is still
        // ended with what was written so far.
        framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") + e.message());
    } catch (...) {
        // Any other exception closes the report here and goes on to the caller, skipping
        // KrajStranice and RepEnd.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    reports::KrajStranice();
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
