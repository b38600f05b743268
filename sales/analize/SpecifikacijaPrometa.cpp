/*
 * Builds the turnover statement and writes its result as an HTML page in one pass over the sorted
 * rows. UpitSpecifikacijePrometa turns the parameters into SQL text; IspisiSpecifikacijuPrometa
 * runs it, compares the customer, unit and goods names of a row with those of the row before, and
 * prints subtotals and headings where they change. The two are tied by the ORDER BY: the page
 * sorts nothing itself, so a change of the sort order must be matched in the group breaks. The
 * page is written between RepBegin and RepEnd, and RepClose takes the place of RepEnd when an
 * exception leaves that stretch.
 */
#include "sales/analize/SpecifikacijaPrometa.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/VrijednostiStavaka.h"

#include <array>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using rtl::Currency;

QString UpitSpecifikacijePrometa(const ParametriSpecifikacije& p) {
    reports::SqlIzvjestaja s;
    // Ukupno is rounded per line before the page adds it, so subtotals are sums of rounded
    // figures: three lines of 1.004 count as 3.00, not 3.01. The end date is moved on by a day and
    // compared with less-than, which keeps a Datum with a time of day on the last day: 1 to 31
    // March becomes from 1 March and before 1 April. With poJedinicamaKupca the contact is joined
    // by an inner join and documents without one drop out; otherwise they stay, under the
    // placeholder unit name.
    s << QStringLiteral(
             "SELECT COALESCE(PoslovniPartneri.Naziv1, '') AS PPNaziv, PoslovniPartneri.PorezniBroj AS "
             "PPOIB, "
             "COALESCE(PoslovniPartneri.Mjesto || ', ', '') || COALESCE(PoslovniPartneri.Adresa, '') AS "
             "PPAdresa, "
             "COALESCE(PoslovniPartneriKontakti.OrganizacijskaJedinica, 'Neupisan kontakt PJ') AS "
             "PPOrgJedinica, "
             "COALESCE(FakturiranjeKlasifikatori.Oznaka, '') AS KlasifikatorOznaka, FakturiranjeRoba.Naziv "
             "AS "
             "RobaNaziv, FakturiranjeRoba.KataloskaOznaka, COALESCE(ProizvodnjaPeriodiDostave.Oznaka, '') AS "
             "PeriodDostave, COALESCE(FakturiranjeDokumenti.Oznaka, '') AS DokumentOznaka, "
             "FakturiranjeZaglavlja.Broj AS "
             "DokumentBroj, FakturiranjeZaglavlja.Datum AS DokumentDatum, "
             "COALESCE(FakturiranjeStavke.IzlaznaKolicina, "
             "0) AS IzlaznaKolicina, COALESCE(FakturiranjeStavke.IzlaznaCijena, 0) AS IzlaznaCijena, "
             "COALESCE(FakturiranjeStavke.IzlaznaKolicina, 0)::numeric * "
             "COALESCE(FakturiranjeStavke.IzlaznaCijena, 0) "
             "AS Iznos, COALESCE(FakturiranjeStavke.IzlazniRabatPosto, 0) AS IzlazniRabatPosto, "
             "COALESCE(FakturiranjeStavke.IzlazniRabatIznos, 0) AS IzlazniRabatIznos, CASE WHEN "
             "FakturiranjeDokumenti.Potrazni = 1 THEN ROUND(COALESCE(FakturiranjeStavke.IzlazniIznos, 0) "
             "* ") +
             FaktorPopustaSql(QStringLiteral("FakturiranjeZaglavlja")) +
             QStringLiteral(", 2) ELSE 0 END AS Ukupno")
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "LEFT JOIN FakturiranjeStavke ON FakturiranjeZaglavlja.ID = FakturiranjeStavke.ZaglavljeID")
      << QStringLiteral("LEFT JOIN FakturiranjeDokumenti ON FakturiranjeZaglavlja.DokumentFakturiranjaID = "
                        "FakturiranjeDokumenti.ID")
      << QStringLiteral("LEFT JOIN FakturiranjeRoba ON FakturiranjeStavke.RobaID = FakturiranjeRoba.ID")
      << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeRoba.KlasifikatorID = "
                        "FakturiranjeKlasifikatori.ID")
      << QStringLiteral("LEFT JOIN ProizvodnjaPeriodiDostave ON FakturiranjeZaglavlja.PeriodDostaveID = "
                        "ProizvodnjaPeriodiDostave.ID")
      << QStringLiteral(
             "LEFT JOIN PoslovniPartneri ON FakturiranjeZaglavlja.PoslovniPartnerID = PoslovniPartneri.ID")
      << (p.poJedinicamaKupca ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN")) +
             QStringLiteral(" PoslovniPartneriKontakti ON FakturiranjeZaglavlja.PoslovniPartnerKontaktID = "
                            "PoslovniPartneriKontakti.ID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    // The test for external customers needs its IS NULL branch, because comparing NULL with <> is
    // not true in SQL; without it customers with an unset flag, and documents without a customer,
    // would be lost. A vrstaPartnera other than 1 or 2 adds no condition.
    if (p.vrstaPartnera == 1)
        s << QStringLiteral("AND PoslovniPartneri.InternaOrganizacijskaJedinica = 1");
    else if (p.vrstaPartnera == 2)
        s << QStringLiteral("AND (PoslovniPartneri.InternaOrganizacijskaJedinica <> 1 OR "
                            "PoslovniPartneri.InternaOrganizacijskaJedinica IS NULL)");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.PoslovniPartnerID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerKontaktID"), p.KontaktID);
    // The lower bound alone decides whether the range is applied, so a caller that sets it must
    // set the upper one too. Both ends are included and compared as text. Goods without a
    // classifier fail the comparison and drop out while a range is set.
    if (!p.odKlasifikatora.isEmpty())
        s << QStringLiteral("AND FakturiranjeKlasifikatori.Oznaka >= ") +
                 reports::TekstSql(p.odKlasifikatora) +
                 QStringLiteral(" AND FakturiranjeKlasifikatori.Oznaka <= ") +
                 reports::TekstSql(p.doKlasifikatora);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    if (!p.DokumentID.isEmpty()) {
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    } else {
        // With the default parameters and no kind chosen, both conditions are added: Izlazni = 1
        // and GeneriranjeRacunaPoOtpremnicama = 1. The second narrows either direction, so input
        // documents are filtered by it as well unless the caller switches it off.
        s << (p.ulazni ? QStringLiteral("AND FakturiranjeDokumenti.Ulazni = 1")
                       : QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1"));
        if (p.sudjelujuUFakturiranju)
            s << QStringLiteral("AND FakturiranjeDokumenti.GeneriranjeRacunaPoOtpremnicama = 1");
    }
    // Customer, unit and goods come first, in the order of the page's group levels; a group that
    // was not contiguous would be printed in pieces, each with its own subtotal. Date and number
    // only order the lines inside a goods group.
    s << QStringLiteral("ORDER BY PoslovniPartneri.Naziv1, PoslovniPartneriKontakti.OrganizacijskaJedinica, "
                        "FakturiranjeRoba.Naziv, FakturiranjeZaglavlja.Datum, FakturiranjeZaglavlja.Broj");
    return s.tekst();
}

void IspisiSpecifikacijuPrometa(ado::TADOConnection& conn, QWidget* forma, const ParametriSpecifikacije& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitSpecifikacijePrometa(p));
    // The query is opened before RepBegin, so a failing statement throws while no report has been
    // begun and there is nothing to close.
    q.Open();
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(QStringLiteral("Prodaja - Specifikacija prometa po kupcima i robi"),
                               QStringLiteral("td { padding: 0.3mm; }"));
        reports::Parametar(QStringLiteral("Period:"),
                           reports::DatumTekst(p.od) + QStringLiteral(" - ") + reports::DatumTekst(p.do_));
        if (!p.DokumentID.isEmpty())
            reports::Parametar(QStringLiteral("Dokument:"), HtmlTekst(p.Dokument));
        if (!p.PoslovniPartnerID.isEmpty())
            reports::Parametar(QStringLiteral("Kupac:"), HtmlTekst(p.PoslovniPartner));
        if (!p.KontaktID.isEmpty())
            reports::Parametar(QStringLiteral("Poslovna jedinica kupca:"), HtmlTekst(p.Kontakt));
        // Ends the table of the parameter rows, so further calls of Parametar belong above this
        // line.
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepHeader(
            QStringLiteral("Prodaja"),
            p.poJedinicamaKupca
                ? QStringLiteral("Specifikacija prometa po poslovnim jedinicama kupaca i robi")
                : QStringLiteral("Specifikacija prometa po kupcima i robi"));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        RepWrite(QStringLiteral("<table style=\"width: 100%; border: none;\" cellspacing=\"0\">"));
        // Quantity, amount, rebate amount, total.
        using Zbroj = std::array<Currency, 4>;
        // One running sum per group level. Each row is added to all three, and each sum is cleared
        // only when a group of its own level begins.
        Zbroj roba{}, jedinica{}, kupac{};
        const QString prazno = QStringLiteral("  <tr><td colspan=\"10\">&nbsp;</td></tr>");
        // The label spans four columns and six cells follow, which fills the ten columns of the
        // table; the cells under price and rebate percentage stay empty because those values
        // cannot be added up. The label is escaped here, so callers pass the plain name.
        const auto zbroj = [&](const QString& oznaka, const Zbroj& z) {
            const QString c = QStringLiteral("<td class=\"okvirT\" style=\"text-align: right\">");
            RepWrite(QStringLiteral("  <tr><td class=\"okvirT\" colspan=\"4\" style=\"text-align: right\">") +
                     HtmlTekst(oznaka) + QStringLiteral("</td>") + c + reports::Iznos(z[0]) +
                     QStringLiteral("</td>") + c + QStringLiteral("</td>") + c + reports::Iznos(z[1]) +
                     QStringLiteral("</td>") + c + QStringLiteral("</td>") + c + reports::Iznos(z[2]) +
                     QStringLiteral("</td>") + c + reports::Iznos(z[3]) + QStringLiteral("</td></tr>"));
            RepWrite(prazno);
        };
        const auto f = [&](const char* ime) -> ado::TField& {
            return q.FieldByName(QString::fromLatin1(ime));
        };
        QString kNaziv, jNaziv, rNaziv;
        bool prvi = true;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString k = f("PPNaziv").AsString(), j = f("PPOrgJedinica").AsString(),
                          r = f("RobaNaziv").AsString();
            // A change on an outer level forces a change on the inner ones. If customer A ends
            // with goods X and customer B starts with goods X, the name r is unchanged, yet noviR
            // is true through noviK and noviJ, so the quantities of the two customers are not
            // merged.
            const bool noviK = prvi || k != kNaziv;
            const bool noviJ = noviK || j != jNaziv;
            const bool noviR = noviJ || r != rNaziv;
            // Totals are printed from the innermost level outwards and before any heading of the
            // new group. The query already stands on the new row, so the labels use the saved
            // names and not the current fields.
            if (!prvi && noviR)
                zbroj(QStringLiteral("Ukupno za ") + rNaziv + ':', roba);
            if (!prvi && noviJ && p.poJedinicamaKupca)
                zbroj(QStringLiteral("UKUPNO ZA ") + jNaziv + ':', jedinica);
            if (!prvi && noviK)
                zbroj(QStringLiteral("UKUPNO ZA ") + kNaziv + ':', kupac);
            if (noviK) {
                framework::izvjestaj::RepStep();
                QString zaglavlje = QStringLiteral("<b>KUPAC: ") + HtmlTekst(k) + QStringLiteral("</b>");
                if (p.ispisiOIBiAdresu) {
                    if (!f("PPOIB").AsString().isEmpty())
                        zaglavlje += QStringLiteral("<br>OIB: ") + HtmlTekst(f("PPOIB").AsString());
                    if (!f("PPAdresa").AsString().isEmpty())
                        zaglavlje += QStringLiteral("<br>") + HtmlTekst(f("PPAdresa").AsString());
                }
                RepWrite(
                    QStringLiteral("  <tr><td colspan=\"10\" style=\"text-align: left; font-size: 4mm\">") +
                    zaglavlje + QStringLiteral("</td></tr>"));
                QString h = QStringLiteral("  <tr>");
                int i = 0;
                // The first two headings are aligned left and the other eight right, as the cells
                // of the rows below are. The texts carry line-break tags and so are written
                // without HtmlTekst.
                for (const char* n : {"Per.<br>dost.", "Ozn.<br>dok.", "Broj<br>dok.", "Datum", "Količina",
                                      "Cijena", "Iznos", "Rabat<br>(%)", "Rabat<br>iznos", "Ukupno"})
                    h += QStringLiteral("<th class=\"okvirTB bojaSiva\" style=\"text-align: %1\">")
                             .arg(i++ < 2 ? QStringLiteral("left") : QStringLiteral("right")) +
                         QString::fromUtf8(n) + QStringLiteral("</th>");
                RepWrite(h + QStringLiteral("</tr>"));
                // Cleared only now, after the total of the previous customer has been printed from
                // it.
                kupac = {};
            }
            if (noviJ) {
                // The heading needs both the option and a name, but the sum after this block is
                // cleared at every change of unit, whether or not a heading was printed.
                if (p.poJedinicamaKupca && !j.isEmpty()) {
                    RepWrite(prazno);
                    RepWrite(QStringLiteral("  <tr><td class=\"bojaSiva\" colspan=\"10\" style=\"text-align: "
                                            "left\">Poslovna jedinica kupca: <b>") +
                             HtmlTekst(j) + QStringLiteral("</b></td></tr>"));
                    RepWrite(prazno);
                }
                jedinica = {};
            }
            if (noviR) {
                RepWrite(QStringLiteral("  <tr><td colspan=\"10\" style=\"text-align: left\"><b>") +
                         HtmlTekst(f("KataloskaOznaka").AsString() + QStringLiteral(" - ") + r) +
                         QStringLiteral("</b></td></tr>"));
                roba = {};
            }
            // The keys are saved only after all comparisons and totals of this row; moved further
            // up, they would make every row look like a continuation of its own group.
            prvi = false;
            kNaziv = k;
            jNaziv = j;
            rNaziv = r;
            // The order must be that of Zbroj, since the sums and the total row go by index. Iznos
            // is quantity times price before rebate, whereas Ukupno comes from the stored line
            // amount and the header's discount factor.
            const Zbroj red{f("IzlaznaKolicina").AsCurrency(), f("Iznos").AsCurrency(),
                            f("IzlazniRabatIznos").AsCurrency(), f("Ukupno").AsCurrency()};
            QString l = QStringLiteral("  <tr><td style=\"text-align: left\">") +
                        HtmlTekst(f("PeriodDostave").AsString()) +
                        QStringLiteral("</td><td style=\"text-align: left\">") +
                        HtmlTekst(f("DokumentOznaka").AsString()) + QStringLiteral("</td>");
            for (const QString& t :
                 {f("DokumentBroj").AsString(), reports::DatumTekst(f("DokumentDatum").AsDate()),
                  reports::Iznos(red[0]), reports::Iznos(f("IzlaznaCijena").AsCurrency()),
                  reports::Iznos(red[1]), reports::Iznos(f("IzlazniRabatPosto").AsCurrency()),
                  reports::Iznos(red[2]), reports::Iznos(red[3])})
                l += QStringLiteral("<td style=\"text-align: right\">") + t + QStringLiteral("</td>");
            RepWrite(l + QStringLiteral("</tr>"));
            for (int i = 0; i < 4; ++i) {
                roba[i] += red[i];
                jedinica[i] += red[i];
                kupac[i] += red[i];
            }
        }
        // The loop prints a total only on meeting the next group, so the last groups are closed
        // here. With no rows prvi is still true, and the page keeps its title and parameters over
        // an empty table.
        if (!prvi) {
            zbroj(QStringLiteral("Ukupno za ") + rNaziv + ':', roba);
            if (p.poJedinicamaKupca)
                zbroj(QStringLiteral("UKUPNO ZA ") + jNaziv + ':', jedinica);
            zbroj(QStringLiteral("UKUPNO ZA ") + kNaziv + ':', kupac);
        }
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // Closes the begun report and passes the exception on, so the caller still learns of the
        // failure.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    // RepEnd can return null; the footer and margins are set only when there is a viewer to take
    // them.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(forma, false)) {
        v->FFooter = QStringLiteral("&b&bStranica &p / &P");
        v->FMarginTop = QStringLiteral("0.19685");
        v->FMarginBottom = QStringLiteral("0.19685");
    }
}

} // namespace sales::analize
