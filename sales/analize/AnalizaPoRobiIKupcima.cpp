/*
 * Sums sales lines by goods item and customer in one SQL statement and prints a block per item,
 * with its customers as rows, a total under it and a grand total at the end. The filters and the
 * parameter rows are shared with the analysis by customers and goods, but the statement has just
 * one level of summing and reads the sales tables directly. While printing, an item's block ends
 * when the name in the row changes, so the ORDER BY and the loop depend on each other. Purchase
 * amounts come from the stored sums or, on other bases, from a price lookup per row.
 */
#include "sales/analize/AnalizaPoRobiIKupcima.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "sales/analize/VrijednostiStavaka.h"
#include "shell/CommonSql.h"

#include <vector>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using rtl::Currency;

namespace {

// True when the purchase amount is priced by lookup. It decides both that the unit joins the
// grouping keys and that the unit's table is joined, so the two cannot drift apart.
bool jedinicaURedu(const ParametriKupacRoba& p) {
    return p.nabavnaCijena && p.osnova != reports::OsnovaNabavneCijene::Nabavna;
}

} // namespace

// The inner select sums by keys alone, and the outer one adds names to the finished sums, which
// keeps the long text columns out of the GROUP BY.
QString UpitAnalizePoRobiIKupcima(const ParametriKupacRoba& p) {
    const QString z = QStringLiteral("FakturiranjeZaglavlja");
    const QString s = QStringLiteral("FakturiranjeStavke");
    // The discounts and commission are the header's: every line of a document takes its factor.
    const VrijednostiStavaka v(s, FaktorPopustaSql(z));
    // Used as select list and as GROUP BY. With the unit among the keys a customer who bought an
    // item from two units gets two rows under that item. No date is kept here for any basis.
    const QString kljucevi =
        QStringLiteral("FakturiranjeStavke.RobaID, FakturiranjeZaglavlja.PoslovniPartnerID") +
        (jedinicaURedu(p) ? QStringLiteral(", FakturiranjeZaglavlja.PoslovnaJedinicaID") : QString());
    reports::SqlIzvjestaja q;
    q << QStringLiteral(
        "SELECT Sume.*, FakturiranjeRoba.Naziv AS Roba, FakturiranjeRoba.Oznaka AS RobaOznaka, "
        "FakturiranjeRoba.KataloskaOznaka AS RobaKataloskaOznaka, FakturiranjeRoba.BarCode AS BarCodeRobe, "
        "FakturiranjeKlasifikatori.Oznaka AS KlasifikatorOznaka, PoslovniPartneri.Naziv1 AS "
        "PoslovniPartner, PoslovniPartneri.Mjesto AS PoslovniPartnerMjesto, PoslovniPartneri.Adresa AS "
        "PoslovniPartnerAdresa");
    // Without a chosen price list the planned price comes from the list of the row's unit, which
    // relies on the join of FakturiranjePoslovneJedinice below; jedinicaURedu is true for this
    // basis, so the join is there.
    if (p.nabavnaCijena && p.osnova == reports::OsnovaNabavneCijene::Planska)
        q << QStringLiteral(", ") +
                 reports::PlanskaCijenaSql(
                     p.PlanskiCjenikID.isEmpty()
                         ? QStringLiteral("FakturiranjePoslovneJedinice.RobnoPlanskiCjenikID")
                         : reports::KljucSql(p.PlanskiCjenikID),
                     QStringLiteral("Sume.RobaID")) +
                 QStringLiteral(" AS UgovorniCjenikCijena");
    q << QStringLiteral("FROM (SELECT ") + kljucevi;
    // Iznos is the amount before discounts and Popust is a sum of its own, so the report reads the
    // discount from the row instead of deriving it from two other amounts.
    q << QStringLiteral(", ") + v.iznosBruto() + QStringLiteral(" AS Iznos, ") + v.popust() +
             QStringLiteral(" AS Popust, ") + v.osnovicaPoNamjeni() + QStringLiteral(" AS Osnovica, ") +
             v.pdv() + QStringLiteral(" AS PDV, ") + v.ukupno() + QStringLiteral(" AS Ukupno");
    // A line with no stored purchase amount or quantity counts as 0, so a group made of such lines
    // gives 0 and not NULL.
    q << QStringLiteral(", SUM(COALESCE(FakturiranjeStavke.IzlaznaNabavnaCijenaIznos, 0)) AS NabavniIznos, "
                        "SUM(COALESCE(FakturiranjeStavke.IzlaznaKolicina, 0)::numeric) AS Kolicina");
    q << QStringLiteral("FROM FakturiranjeZaglavlja JOIN FakturiranjeStavke ON FakturiranjeZaglavlja.ID = "
                        "FakturiranjeStavke.ZaglavljeID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeStavke.RobaID = FakturiranjeRoba.ID")
      << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeRoba.KlasifikatorID = "
                        "FakturiranjeKlasifikatori.ID")
      << QStringLiteral("JOIN FakturiranjeNamjene ON FakturiranjeStavke.NamjenaID = FakturiranjeNamjene.ID")
      << QStringLiteral(
             "LEFT JOIN PoslovniPartneri ON FakturiranjeZaglavlja.PoslovniPartnerID = PoslovniPartneri.ID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeZaglavlja.DokumentFakturiranjaID = "
                        "FakturiranjeDokumenti.ID")
      << QStringLiteral("JOIN FakturiranjeKlaseDokumenata ON FakturiranjeDokumenti.KlasaID = "
                        "FakturiranjeKlaseDokumenata.ID");
    // The whole set of filters fits at this level, because the tables they name are joined just
    // above.
    q << UvjetiKupacRoba(p, z, s).trimmed();
    // The joins of goods and classifiers are inner ones, so an item needs a classifier to appear,
    // while a row whose customer is not found is kept with empty names.
    q << QStringLiteral("GROUP BY ") + kljucevi + QStringLiteral(") AS Sume")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = Sume.RobaID")
      << QStringLiteral("JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                        "FakturiranjeRoba.KlasifikatorID")
      << QStringLiteral("LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = Sume.PoslovniPartnerID");
    if (jedinicaURedu(p))
        q << QStringLiteral("LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                            "Sume.PoslovnaJedinicaID");
    // Rows of one item have to be adjacent for the report's blocks. The IDs after the names give a
    // fixed order to items or customers that share a name.
    q << QStringLiteral("ORDER BY FakturiranjeKlasifikatori.Oznaka, FakturiranjeRoba.Naziv, Sume.RobaID, "
                        "PoslovniPartneri.Naziv1, Sume.PoslovniPartnerID") +
             (jedinicaURedu(p) ? QStringLiteral(", Sume.PoslovnaJedinicaID") : QString());
    return q.tekst();
}

// The query is opened before the report is begun, so an error in it leaves nothing to close. After
// RepBegin each way out passes through RepEnd or RepClose.
void IspisiAnalizuPoRobiIKupcima(ado::TADOConnection& conn, QWidget* forma, const ParametriKupacRoba& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitAnalizePoRobiIKupcima(p));
    q.Open();
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(QStringLiteral("Prodaja - Analiza po robi/uslugama i kupcima"));
        ParametriKupacRobaZaglavlje(conn, p);
        // The supplier is printed here since the shared parameter rows do not include it, and
        // before the closing tag that ends their table.
        if (!p.DobavljacID.isEmpty())
            reports::Parametar(QStringLiteral("Dobavljač:"), HtmlTekst(p.Dobavljac));
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<div>&nbsp;</div>"));
        framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"),
                                        QStringLiteral("Analiza po robi/uslugama i kupcima"));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        const bool nc = p.nabavnaCijena;
        // Three text columns plus the amounts: 3 + 8 = 11 with purchase and margin, 3 + 6 = 9
        // without. It must follow any change of n below.
        const int C = nc ? 11 : 9;
        // Quantity, Iznos, Popust, [purchase, margin,] Osnovica, PDV, Ukupno.
        const int n = nc ? 8 : 6;
        // Both vectors start as n zero amounts, so an empty result can still print its totals.
        std::vector<Currency> roba(n), sve(n);
        // Builds the amount cells for item rows and totals alike, which keeps them aligned. It
        // reads n elements from `z`, so a shorter vector must not be passed. The first is the
        // quantity, with four decimals; the rest have two.
        const auto iznosi = [&](const std::vector<Currency>& z, const QString& klasa) {
            QString r;
            for (int i = 0; i < n; ++i)
                r += QStringLiteral("<td class=\"%1\" style=\"text-align: right\">").arg(klasa) +
                     reports::Iznos(z[i], i == 0 ? 4 : 2) + QStringLiteral("</td>");
            return r;
        };
        // Prints what roba holds at the moment of the call, so it has to run before roba is reset
        // for the next item.
        const auto zbrojRobe = [&] {
            RepWrite(
                QStringLiteral("  <tr><td class=\"sum\" style=\"text-align: right\"></td><td class=\"sum\" "
                               "style=\"text-align: right\"></td><td class=\"sum\" style=\"text-align: "
                               "right\"></td>") +
                iznosi(roba, QStringLiteral("sum")) + QStringLiteral("</tr>"));
        };
        reports::NabavneCijene cijene(conn, p.RadnaOrganizacijaID);
        const auto f = [&](const char* ime) -> ado::TField& {
            return q.FieldByName(QString::fromLatin1(ime));
        };
        QString robaNaziv;
        // Keeps the first row from printing a total for an item that does not exist, and makes
        // sure it gets a heading even when its name is empty.
        bool prvi = true;
        for (q.First(); !q.Eof(); q.Next()) {
            // Cancelled: the page ends with what it holds so far.
            if (!KorakSOdustajanjem()) {
                RepWrite(QStringLiteral("</table>"));
                reports::KrajStranice();
                framework::izvjestaj::RepEnd(forma, false);
                return;
            }
            const QString r = f("Roba").AsString();
            // A change of item is seen by comparing the name with the previous row's. The old
            // total is written first, then the sums are cleared, then the new heading follows.
            if (prvi || r != robaNaziv) {
                if (!prvi) {
                    zbrojRobe();
                    RepWrite(QStringLiteral("  <tr><td>&nbsp;</td></tr>"));
                }
                roba.assign(n, Currency());
                RepWrite(QStringLiteral(
                             "  <tr><th class=\"cell\" colspan=\"%1\" style=\"text-align: left; font-size: "
                             "4mm; border-bottom: 1px solid gray\">")
                             .arg(C) +
                         HtmlTekst(r + QStringLiteral(" (") + f("RobaOznaka").AsString() +
                                   QStringLiteral(" ) ") + f("RobaKataloskaOznaka").AsString() + ' ' +
                                   f("BarCodeRobe").AsString()) +
                         QStringLiteral("</th></tr>"));
                // The order must match that of the cells: three texts, then the amounts as they
                // are put into red. The purchase pair goes in after Popust in both places.
                QStringList nasl{
                    QStringLiteral("Poslovni partner"), QStringLiteral("Mjesto"), QStringLiteral("Adresa"),
                    QStringLiteral("Količina"),         QStringLiteral("Iznos"),  QStringLiteral("Popust")};
                if (nc)
                    nasl << QStringLiteral("Nabavni<br>iznos") << QStringLiteral("Razlika<br>u cijeni");
                nasl << QStringLiteral("Osnovica") << QStringLiteral("PDV") << QStringLiteral("Ukupno");
                QString h = QStringLiteral("  <tr>");
                for (int i = 0; i < nasl.size(); ++i)
                    h += QStringLiteral(
                             "<th class=\"cell\" style=\"text-align: %1; border-bottom: 1px solid gray%2\">")
                             .arg(i < 3 ? QStringLiteral("left") : QStringLiteral("right"),
                                  i + 1 < nasl.size() ? QStringLiteral("; border-right: 1px solid gray")
                                                      : QString()) +
                         nasl[i] + QStringLiteral("</th>");
                RepWrite(h + QStringLiteral("</tr>"));
            }
            prvi = false;
            robaNaziv = r;
            const Currency kol = f("Kolicina").AsCurrency();
            const Currency osnovica = f("Osnovica").AsCurrency();
            // Has to end up with exactly n elements, as the printing and the adding both run to n:
            // 3 + 2 + 3 = 8 with purchase amounts, 3 + 3 = 6 without.
            std::vector<Currency> red{kol, f("Iznos").AsCurrency(), f("Popust").AsCurrency()};
            if (nc) {
                Currency nabavni = f("NabavniIznos").AsCurrency();
                // These bases override the stored sum. The columns read here are in the statement
                // just for them: the unit for any lookup, the planned price for the planned basis.
                if (p.osnova != reports::OsnovaNabavneCijene::Nabavna) {
                    const double planska = p.osnova == reports::OsnovaNabavneCijene::Planska
                                               ? f("UgovorniCjenikCijena").AsFloat()
                                               : 0;
                    // Unit price times quantity, so 2 pieces at 7.50 give 15. The rows carry no
                    // date, so an empty one is passed, with the end of the period for both other
                    // dates.
                    nabavni = kol * Currency::fromDouble(cijene.cijena(p.osnova, f("RobaID").AsString(),
                                                                       f("PoslovnaJedinicaID").AsString(),
                                                                       QDate(), p.do_, p.do_, planska));
                }
                red.push_back(nabavni);
                // The margin is taken from the amount after discounts: a base of 100 with a
                // purchase amount of 60 leaves 40.
                red.push_back(osnovica - nabavni);
            }
            red.push_back(osnovica);
            red.push_back(f("PDV").AsCurrency());
            red.push_back(f("Ukupno").AsCurrency());
            RepWrite(QStringLiteral("  <tr><td class=\"cell\" style=\"text-align: left\">") +
                     HtmlTekst(f("PoslovniPartner").AsString()) +
                     QStringLiteral("</td><td class=\"cell\" style=\"text-align: left\">") +
                     HtmlTekst(f("PoslovniPartnerMjesto").AsString()) +
                     QStringLiteral("</td><td class=\"cell\" style=\"text-align: left\">") +
                     HtmlTekst(f("PoslovniPartnerAdresa").AsString()) + QStringLiteral("</td>") +
                     iznosi(red, QStringLiteral("cell")) + QStringLiteral("</tr>"));
            // The amounts are added as read, without rounding to the printed decimals first: two
            // amounts of 1.004 add up to 2.008. Item and grand totals grow together, so the grand
            // total is not built from printed item totals.
            for (int i = 0; i < n; ++i) {
                roba[i] += red[i];
                sve[i] += red[i];
            }
        }
        // The last goods run's totals, zeros for an empty result.
        zbrojRobe();
        RepWrite(QStringLiteral("  <tr><td colspan=\"%1\">&nbsp;</td></tr>").arg(C));
        RepWrite(
            QStringLiteral("  <tr><td class=\"sum\" colspan=\"3\" style=\"text-align: right\"><b>Ukupno za "
                           "sve:</b></td>") +
            iznosi(sve, QStringLiteral("sum")) + QStringLiteral("</tr>"));
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // Closes the begun report and passes the error on, so the caller still learns of it.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
