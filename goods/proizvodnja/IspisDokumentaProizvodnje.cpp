/*
 * Writes the HTML body of a production goods document, in one or more copies, from a single query
 * that gives one row per item and repeats the header, partner, kind and delivery-period fields on
 * each row. Every copy rewinds that open query, builds the parameter table from the first row,
 * walks the rows for the item table while summing the totals, and rewinds again for the closing
 * texts. The direction flags and the flag that leaves out amounts choose the columns, so the
 * heading, the item rows and the total row have to follow the same flags. The partner's e-mail is
 * kept in a variable shared by all prints.
 */
#include "goods/proizvodnja/IspisDokumentaProizvodnje.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QDateTime>

namespace goods::proizvodnja {

using framework::izvjestaj::RepWrite;
using rtl::Currency;

namespace {

// Overwritten by each print as soon as its query is open, also with an empty text, so a caller has
// to fetch it before the next document is printed.
QString emailPartneraIspisa;

// A text of the database as HTML, its line breaks as <br>.
QString tekstIspisa(const QString& t) {
    // Escaping goes first: the break tags put in afterwards must stay markup, while angle brackets
    // typed into the text must not.
    QString h = framework::izvjestaj::HtmlTekst(t);
    // Both kinds of line end are brought to CR LF in two steps. Replacing the bare LF alone would
    // turn an existing CR LF into CR CR LF, and a text with only LF would otherwise reach the last
    // step in another form than one with CR LF.
    h.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return shell::ZamijeniNoveRedoveSBr(h);
}
QString kolicinaIspisa(const Currency& c) {
    return shell::FormatirajIznos2(c, 3);
}
QString iznosIspisa(const Currency& c, int n = 2) {
    return shell::FormatirajIznos(c, n);
}

// The items and their goods are inner joins, so a document without items returns no row at all and
// prints as an empty form. Partner, unit of measure and delivery period are outer joins and may be
// null. The item's ID settles the order of items that share an ordinal number, which keeps the
// copies alike.
const char* const kUpitIspisa =
    "SELECT z.Broj, z.Datum, z.Opis, z.Napomena, pj.Oznaka AS PJOznaka, pj.Naziv AS PJNaziv, "
    "pp.Naziv1, pp.EMail, pp.Adresa, pp.Mjesto, pp.Telefon, pp.KontaktOsoba, "
    "ISNULL(d.IspisRobaOznaka, 0) AS IspisOznaka, ISNULL(d.IspisRobaBarCode, 0) AS IspisBarCode, "
    "ISNULL(d.IspisRobaKataloskaOznaka, 0) AS IspisKataloska, d.TekstZaglavlja, d.TekstPodnozja, "
    "pd.ID AS PeriodID, pd.Oznaka AS PeriodOznaka, pd.Naziv AS PeriodNaziv, pd.KontrolnoVrijemeOd, "
    "pd.KontrolnoVrijemeDo, s.RobaNaziv, jm.Oznaka AS JM, s.UlaznaKolicina, s.UlazKomada, "
    "s.UlaznaNabavnaCijena, s.UlaznaNabavnaCijenaIznos, s.LOTBroj, s.ProdajnaCijenaSPDVom, "
    "s.ProdajniIznosSPDVom, s.PorezNaDodanuVrijednostPosto, s.IzlaznaNabavnaCijena, "
    "s.IzlaznaNabavnaCijenaIznos, s.IzlaznaKolicina, s.IzlazKomada, s.Opis AS StavkaOpis, "
    "s.Napomena AS StavkaNapomena, s.DatumUsluge, COALESCE(r.Oznaka, '') AS RobaOznaka, "
    "COALESCE(r.BarCode, '') AS RobaBarCode, COALESCE(r.KataloskaOznaka, '') AS RobaKataloska "
    "FROM FakturiranjeZaglavlja z "
    "JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
    "JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
    "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
    "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
    "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
    "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
    "LEFT JOIN ProizvodnjaPeriodiDostave pd ON pd.ID = z.PeriodDostaveID "
    "WHERE z.ID = CAST(:id AS uuid) ORDER BY s.RedniBroj, s.ID";

// A null date prints as nothing, which the item's service date and the document's date both rely
// on.
QString datumIspisa(const ado::TField& f) {
    return f.IsNull() ? QString() : f.AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString EmailPartneraDokumentaProizvodnje() {
    return emailPartneraIspisa;
}

// Runs the query once and prints BrojKopija copies from it; with 0 or less nothing is written,
// though the partner's e-mail is still updated. Ulazni and Izlazni pick the input or output
// quantity and price fields, and BezIznosa drops the price columns, the goods codes and the total
// row.
void IspisiDokumentProizvodnje(ado::TADOConnection& conn, const QString& ZaglavljeID,
                               const QString& NazivDokumenta, int BrojKopija, bool Ulazni, bool Izlazni,
                               bool BezIznosa) {
    ado::TADOQuery q(nullptr, QStringLiteral("qIspis"));
    q.SetConnection(&conn);
    q.SQL.SetText(QString::fromLatin1(kUpitIspisa));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(ZaglavljeID);
    q.Open();
    // Read here while the query stands on its first row; the item loop below moves it to the end.
    emailPartneraIspisa = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("EMail")).AsString();
    // These three shorthands read the row the query stands on at the moment of the call. Header
    // fields are the same on every row, item fields are not, so where a call stands in relation to
    // the loop matters.
    const auto polje = [&](const char* ime) -> ado::TField& {
        return q.FieldByName(QString::fromLatin1(ime));
    };
    const auto s = [&](const char* ime) { return polje(ime).AsString(); };
    const auto c = [&](const char* ime) { return polje(ime).AsCurrency(); };

    // A template made only of blanks counts as none. The answer holds for all copies and decides
    // whether the parameter block goes into the report header or straight into the page.
    const bool predlozak =
        !conn.ExecuteScalar(QStringLiteral("SELECT ISNULL(IzvjestajZaglavlje, '') FROM PostavkeOpce LIMIT 1"))
             .toString()
             .trimmed()
             .isEmpty();
    for (int kopija = 1; kopija <= BrojKopija; ++kopija) {
        q.First();
        // Every field read outside the item loop is guarded by this, since an empty result has no
        // row to read from.
        const bool ima = !q.IsEmpty();
        const QDateTime dan = ima ? polje("Datum").AsDateTime() : QDateTime();
        QString parametri;
        parametri += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
        parametri += QStringLiteral("<tr><td><b>Poslovna jedinica:</b></td><td>") +
                     (ima ? tekstIspisa(s("PJOznaka") + QStringLiteral(" ") + s("PJNaziv")) : QString()) +
                     QStringLiteral("</td></tr>");
        parametri += QStringLiteral("<tr><td><b>Datum:</b></td><td>") +
                     (ima ? datumIspisa(polje("Datum")) : QString()) + QStringLiteral("</td></tr>");
        // The home currency is looked up for the document's own date, so an old document keeps the
        // currency of its time when it is printed again.
        parametri += QStringLiteral("<tr><td><b>Valuta:</b></td><td>") +
                     (ima ? tekstIspisa(funkcije::OznakaDomaceValute(conn, dan)) : QString()) +
                     QStringLiteral("</td></tr>");
        parametri += QStringLiteral("<tr><td><b>Broj:</b></td><td>") +
                     (ima ? tekstIspisa(s("Broj")) : QString()) + QStringLiteral("</td></tr>");
        // Three lines in one cell: name, address with place, telephone with contact. The empty
        // form puts two line breaks there so that the cell keeps its height.
        parametri +=
            QStringLiteral("<tr><td style=\"vertical-align: top\"><b>Poslovni partner:</b></td><td "
                           "style=\"vertical-align: top\">") +
            (ima ? tekstIspisa(s("Naziv1")) + QStringLiteral("<br>") +
                       tekstIspisa(s("Adresa") + QStringLiteral(" ") + s("Mjesto")) + QStringLiteral("<br>") +
                       tekstIspisa(s("Telefon") + QStringLiteral(" ") + s("KontaktOsoba"))
                 : QStringLiteral("<br><br>")) +
            QStringLiteral("</td></tr>");
        if (ima && !polje("PeriodID").IsNull()) {
            QString period = QStringLiteral("<tr><td><b>Plan dostave:</b></td><td>") +
                             tekstIspisa(s("PeriodOznaka") + QStringLiteral(" ") + s("PeriodNaziv")) +
                             QStringLiteral(" ");
            // The control times count only when both are present and neither is midnight, because
            // 00:00 stands for a time not entered. With 08:00 and 12:00 the line ends in
            // (08:00-12:00); with 00:00 and 12:00 the brackets are left out.
            const QTime od = polje("KontrolnoVrijemeOd").AsDateTime().time();
            const QTime doV = polje("KontrolnoVrijemeDo").AsDateTime().time();
            if (!polje("KontrolnoVrijemeOd").IsNull() && !polje("KontrolnoVrijemeDo").IsNull() &&
                od != QTime(0, 0) && doV != QTime(0, 0))
                period += QStringLiteral("(") + od.toString(QStringLiteral("hh:mm")) + QStringLiteral("-") +
                          doV.toString(QStringLiteral("hh:mm")) + QStringLiteral(")");
            parametri += period + QStringLiteral("</td></tr>");
        }
        parametri += QStringLiteral("</table>");
        if (predlozak) {
            framework::izvjestaj::RepClear();
            framework::izvjestaj::RepAppend(parametri);
            framework::izvjestaj::RepHeader(QStringLiteral("Proizvodnja"),
                                            framework::izvjestaj::HtmlTekst(NazivDokumenta));
        } else {
            // An installation without a report header template would print none of the document's
            // data: the kind, the title and the parameter block stand at the top of the page instead.
            RepWrite(QStringLiteral("<h3>Proizvodnja</h3>\n<h2>") +
                     framework::izvjestaj::HtmlTekst(NazivDokumenta) + QStringLiteral("</h2>\n") + parametri);
        }
        RepWrite(QStringLiteral("<div><br><br></div>"));
        if (ima && !s("Opis").isEmpty()) {
            RepWrite(QStringLiteral(
                         "<div style=\"text-align: justify; border: 1px solid black; font-weight: bold; "
                         "padding: 3mm; \">Opis: ") +
                     tekstIspisa(s("Opis")) + QStringLiteral("</div>"));
            RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        }
        if (ima && !s("TekstZaglavlja").isEmpty()) {
            RepWrite(QStringLiteral(
                         "<div style=\"text-align: justify; border: 1px solid black; padding: 3mm; \">") +
                     tekstIspisa(s("TekstZaglavlja")) + QStringLiteral("</div>"));
            RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        }

        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        // Four columns are always there. Input adds five and output adds two, which gives 9 or 6
        // columns; the column spans of the total row are worked out from these numbers.
        QString glava =
            QStringLiteral("<tr><th style=\"text-align: right\">Rbr.</th><th style=\"text-align: "
                           "left\">Naziv artikla / usluge</th><th style=\"text-align: left\">JM</th>"
                           "<th style=\"text-align: right\">Količina</th>");
        if (!BezIznosa) {
            const auto th = [](const char* t) {
                return QStringLiteral("<th style=\"text-align: right\">") + QString::fromUtf8(t) +
                       QStringLiteral("</th>");
            };
            if (Ulazni)
                glava += th("Nabavna<br>cijena") + th("Nabavni<br>iznos") + th("PDV<br>%") +
                         th("Prodajna<br>cijena") + th("Prodajni<br>iznos");
            if (Izlazni)
                glava += th("Nabavna<br>cijena") + th("Nabavni<br>iznos");
        }
        RepWrite(glava + QStringLiteral("</tr>"));

        // Declared inside the copy loop so that each copy starts its totals and its item numbers
        // from zero. Kept outside, the second copy would show doubled totals.
        Currency ukKolicina, ukNabavni, ukProdajni;
        int j = 0;
        const auto desno = [](const QString& v) {
            return QStringLiteral("<td style=\"text-align: right; white-space: nowrap\">") + v +
                   QStringLiteral("</td>");
        };
        // The loop variable of the rows is the query itself, which ends past its last row;
        // whatever needs a row after this has to rewind first.
        for (; ima && !q.Eof(); q.Next()) {
            ++j;
            // The item's number picks the shade, odd rows the lighter one. The opening tag is kept
            // in tr because the extra lines under an item reuse it and so share the item's shade
            // instead of shifting the pattern.
            const QString pozadina = QStringLiteral(" style=\"background-color: ") +
                                     (j % 2 == 1 ? QStringLiteral("#FAFAFA") : QStringLiteral("#F0F0F0")) +
                                     QStringLiteral("\"");
            const QString tr = QStringLiteral("<tr") + pozadina + QStringLiteral(">");
            QString red = tr + desno(QString::number(j)) + QStringLiteral("<td>") +
                          tekstIspisa(s("RobaNaziv")) + QStringLiteral("</td><td>") + tekstIspisa(s("JM")) +
                          QStringLiteral("</td>");
            // The quantity is printed and summed whether or not amounts are shown, as it belongs
            // to the fixed columns.
            if (Ulazni) {
                red += desno(kolicinaIspisa(c("UlaznaKolicina")));
                ukKolicina += c("UlaznaKolicina");
            }
            if (Izlazni) {
                red += desno(kolicinaIspisa(c("IzlaznaKolicina")));
                ukKolicina += c("IzlaznaKolicina");
            }
            if (!BezIznosa) {
                if (Ulazni) {
                    red += desno(iznosIspisa(c("UlaznaNabavnaCijena"))) +
                           desno(iznosIspisa(c("UlaznaNabavnaCijenaIznos"))) +
                           desno(iznosIspisa(c("PorezNaDodanuVrijednostPosto"), 0)) +
                           desno(iznosIspisa(c("ProdajnaCijenaSPDVom"))) +
                           desno(iznosIspisa(c("ProdajniIznosSPDVom")));
                    // The totals add the stored amounts of the items, not price times quantity
                    // worked out again, so they agree with the amounts printed in the rows.
                    ukNabavni += c("UlaznaNabavnaCijenaIznos");
                    ukProdajni += c("ProdajniIznosSPDVom");
                }
                if (Izlazni) {
                    red += desno(iznosIspisa(c("IzlaznaNabavnaCijena"))) +
                           desno(iznosIspisa(c("IzlaznaNabavnaCijenaIznos")));
                    ukNabavni += c("IzlaznaNabavnaCijenaIznos");
                }
            }
            RepWrite(red + QStringLiteral("</tr>"));
            // The pieces and the weight of one piece.
            for (const auto& [ima, kol, kom] : {std::tuple{Ulazni, "UlaznaKolicina", "UlazKomada"},
                                                std::tuple{Izlazni, "IzlaznaKolicina", "IzlazKomada"}}) {
                // Inside this loop ima is the direction flag of the pair and hides the outer ima.
                // An item without pieces gets no line, which also keeps the division below from
                // dividing by zero.
                if (!ima || c(kom) == Currency())
                    continue;
                // Both raw values carry the same scale, so it cancels out in the quotient: a
                // quantity of 12.5 in 5 pieces gives 2.5 per piece. The division is done in long
                // double and rounded only by the formatting to three places.
                const long double tezina = static_cast<long double>(c(kol).raw()) / c(kom).raw();
                RepWrite(tr + QStringLiteral("<td></td><td colspan=\"3\">Komada: ") + kolicinaIspisa(c(kom)) +
                         QStringLiteral(" - Težina po komadu: ") + shell::FormatirajIznos2(tezina, 3) +
                         QStringLiteral(" ") + tekstIspisa(s("JM")) + QStringLiteral("</td></tr>"));
            }
            // The three switches belong to the document's kind, where the query turns null into 0,
            // so a kind that was never set up prints no codes.
            const bool ispisOznaka = polje("IspisOznaka").AsInteger() == 1;
            const bool ispisBarCode = polje("IspisBarCode").AsInteger() == 1;
            const bool ispisKataloske = polje("IspisKataloska").AsInteger() == 1;
            if (!BezIznosa && (ispisOznaka || ispisBarCode || ispisKataloske) &&
                (!s("RobaOznaka").isEmpty() || !s("RobaBarCode").isEmpty() ||
                 !s("RobaKataloska").isEmpty())) {
                QString oznake;
                if (ispisOznaka)
                    oznake += tekstIspisa(s("RobaOznaka")) + QStringLiteral("; ");
                if (ispisBarCode)
                    oznake += tekstIspisa(s("RobaBarCode")) + QStringLiteral("; ");
                if (ispisKataloske)
                    oznake += tekstIspisa(s("RobaKataloska")) + QStringLiteral("; ");
                RepWrite(tr + QStringLiteral("<td></td><td>") + oznake +
                         QStringLiteral("</td><td></td><td colspan=\"") +
                         (Ulazni ? QStringLiteral("6") : QStringLiteral("2")) +
                         QStringLiteral("\"></td></tr>"));
            }
            // One shared line takes the item's description, note and service date, each only when
            // present, and is left out when all three are missing.
            if (!s("StavkaOpis").isEmpty() || !s("StavkaNapomena").isEmpty() ||
                !polje("DatumUsluge").IsNull()) {
                QString t;
                if (!s("StavkaOpis").isEmpty())
                    t += tekstIspisa(s("StavkaOpis")) + QStringLiteral("<br>");
                if (!s("StavkaNapomena").isEmpty())
                    t += tekstIspisa(s("StavkaNapomena")) + QStringLiteral("<br>");
                if (!polje("DatumUsluge").IsNull())
                    t += QStringLiteral("Datum: ") + datumIspisa(polje("DatumUsluge"));
                RepWrite(tr + QStringLiteral("<td></td><td colspan=\"8\">") + t +
                         QStringLiteral("</td><td></td></tr>"));
            }
            if (!s("LOTBroj").isEmpty())
                RepWrite(tr + QStringLiteral("<td></td><td colspan=\"8\">Serija: ") +
                         tekstIspisa(s("LOTBroj")) + QStringLiteral("<br></td></tr>"));
        }
        if (!BezIznosa) {
            const auto sum = [](const QString& v) {
                return QStringLiteral("<td class=\"sum\" style=\"text-align: right\">") + v +
                       QStringLiteral("</td>");
            };
            // The spans add up to the heading's nine columns: 3 empty, quantity, 1 empty, purchase
            // amount, 2 empty, selling amount. A column added to the heading has to be added here
            // too.
            if (Ulazni)
                RepWrite(QStringLiteral("<tr><td class=\"sum\" colspan=\"3\"></td>") +
                         sum(kolicinaIspisa(ukKolicina)) + QStringLiteral("<td class=\"sum\"></td>") +
                         sum(iznosIspisa(ukNabavni)) +
                         QStringLiteral("<td class=\"sum\" colspan=\"2\"></td>") +
                         sum(iznosIspisa(ukProdajni)) + QStringLiteral("</tr>"));
            // Five spanned columns and the purchase amount make the six of the output heading; the
            // quantity total is not shown for output.
            if (Izlazni)
                RepWrite(QStringLiteral("<tr><td class=\"sum\" colspan=\"5\"></td>") +
                         sum(iznosIspisa(ukNabavni)) + QStringLiteral("</tr>"));
        }
        RepWrite(QStringLiteral("</table>"));
        // The note and the footer text are header fields, but the query now stands past its last
        // row, so it goes back to the first one to read them.
        q.First();
        if (ima && !s("Napomena").isEmpty()) {
            RepWrite(QStringLiteral("<div>&nbsp;</div>"));
            RepWrite(QStringLiteral("<div style=\"text-align: justify; border: 1px solid black; padding: "
                                    "3mm\"><b>Napomena:</b> ") +
                     tekstIspisa(s("Napomena")) + QStringLiteral("</div>"));
        }
        if (ima && !s("TekstPodnozja").isEmpty()) {
            RepWrite(QStringLiteral(
                         "<div style=\"text-align: justify; border: 1px solid black; padding: 3mm; \">") +
                     tekstIspisa(s("TekstPodnozja")) + QStringLiteral("</div>"));
            RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        }
        RepWrite(QStringLiteral("<div><br><br><br><br><br></div>"));
        RepWrite(QStringLiteral(
            "<table style=\"width: 100%\"><tr><td></td><td style=\"text-align: center\">Izdao:</td><td></td>"
            "<td style=\"text-align: center\">M.P.</td><td></td><td style=\"text-align: center\">Primio:</td>"
            "<td></td></tr><tr><td></td><td style=\"width: 35mm; border-bottom: 1px solid "
            "black\"></td><td></td>"
            "<td style=\"width: 35mm\"></td><td></td><td style=\"width: 35mm; border-bottom: 1px solid "
            "black\"></td><td></td></tr></table>"));
        // The break stands only between copies: three copies get two breaks, and the last one
        // leaves no blank page behind it.
        if (kopija < BrojKopija)
            RepWrite(QStringLiteral("<br style=\"page-break-after: always\">"));
    }
}

} // namespace goods::proizvodnja
