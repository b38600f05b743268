/*
 * Builds the HTML print of a contract price list or a contract rebate list, and provides the form
 * on which the user sets that print up. One flag, rabati, selects the variant throughout: the
 * tables queried, the columns offered and the titles. Element names tie the two halves together:
 * the form lists them, hands back the checked ones in list order, and IspisiUgovorniCjenik turns
 * each name into an SQL expression and a table column. The HTML is not returned but sent piece by
 * piece through the shared report functions, so the order of writes is the order on the page. The
 * caller must open the report before printing and close it afterwards, as btnPrikaziClick does.
 */
#include "sales/ispis/IspisUgovornogCjenika.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/ispis/KontekstIspisa.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace sales::ispis {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// The returned reference points to a static list that lives until the program ends, so callers may
// keep it. All three lists are built on the first call, whichever variant is asked for.
const QVector<ElementIspisa>& ElementiUgovornogIspisa(bool rabati) {
    // An entry holds the element's name, its SQL expression and its column heading. The name is
    // also the key by which the form and the print find the element, so it must be unique within a
    // list. An expression may use just the tables that IspisiUgovorniCjenik joins. Headings go
    // into the page without HtmlTekst because some contain line break tags.
    static const QVector<ElementIspisa> zajednicki{
        {"Oznaka", "FakturiranjeRoba.Oznaka", "Oznaka"},
        {"Naziv", "FakturiranjeRoba.Naziv", "Naziv"},
        {"Opis 1", "FakturiranjeRoba.Opis1", "Opis 1"},
        {"Opis 2", "FakturiranjeRoba.Opis2", "Opis 2"},
        {"Bar kod", "FakturiranjeRoba.BarCode", "Bar kod"},
        {"Kataloška oznaka", "FakturiranjeRoba.KataloskaOznaka", "Kataloška<br>oznaka"},
        {"Jedinica mjere", "FakturiranjeJediniceMjere.Naziv", "Jedinica<br>mjere"},
        {"Proizvođač", "FakturiranjeRoba.ProizvodjacNaziv", "Proizvođač"},
        {"Zemlja porijekla", "FakturiranjeRoba.ZemljaPorijekla", "Zemlja<br>porijekla"},
        {"Jamstvo", "FakturiranjeRoba.Jamstvo", "Jamstvo"},
    };
    // The lambda copies the common elements and appends the price list ones, so the common list
    // must be defined above it. The last value of an entry picks the cell format and alignment in
    // the print.
    static const QVector<ElementIspisa> cjenik = [] {
        QVector<ElementIspisa> e = zajednicki;
        e += {{"Cijena bez PDV-a", "FakturiranjeUgovorniCjenikStavke.Cijena", "Cijena<br>bez PDV-a",
               VrstaElementa::Iznos},
              {"Cijena s PDV-om", "FakturiranjeUgovorniCjenikStavke.CijenaSPDV", "Cijena<br>s PDV-om",
               VrstaElementa::Iznos},
              {"Valuta", "FakturiranjeValute.Naziv", "Valuta"},
              {"Rabat", "FakturiranjeUgovorniCjenikStavke.Rabat", "Rabat %", VrstaElementa::Postotak},
              {"Akcija", "FakturiranjeUgovorniCjenikStavke.Akcija", "Akcija", VrstaElementa::DaNe},
              {"Best-buy", "FakturiranjeUgovorniCjenikStavke.BestBuy", "Best-buy", VrstaElementa::DaNe},
              {"Posebna ponuda", "FakturiranjeUgovorniCjenikStavke.PosebnaPonuda", "Posebna<br>ponuda",
               VrstaElementa::DaNe}};
        return e;
    }();
    // Rebate lists get a single extra column, read from their own item table. Price and currency
    // elements have no place here, because the query of this variant joins neither the price list
    // items nor the currencies.
    static const QVector<ElementIspisa> rabat = [] {
        QVector<ElementIspisa> e = zajednicki;
        e += {{"Rabat", "FakturiranjeUgovorniRabatiStavke.Rabat", "Rabat %", VrstaElementa::Postotak}};
        return e;
    }();
    return rabati ? rabat : cjenik;
}

// Filters the variant's own elements by a fixed set of names, so a default that the variant lacks
// drops out by itself. For rebates, the seven names shrink to Oznaka, Naziv, Jedinica mjere and
// Rabat. The result follows the order of ElementiUgovornogIspisa, not that of the set.
QStringList ZadaniElementiUgovornogIspisa(bool rabati) {
    static const QStringList zadani{"Oznaka",          "Naziv",  "Jedinica mjere", "Cijena bez PDV-a",
                                    "Cijena s PDV-om", "Valuta", "Rabat"};
    QStringList r;
    for (const ElementIspisa& e : ElementiUgovornogIspisa(rabati))
        if (zadani.contains(e.naziv))
            r << e.naziv;
    return r;
}

namespace {

// Makes an SQL literal from an id that may come wrapped in braces: {ab12...} becomes
// 'ab12...'::uuid. The cast gives the comparison with the uuid key column a typed value.
QString uuidIspisa(const QString& id) {
    return rtl::QuotedStr(QString(id).remove('{').remove('}')) + QStringLiteral("::uuid");
}

// A rebate as the print shows it: its value as text (no trailing zeros) and "%".
QString postotak(double x) {
    // Formatting with six decimals guarantees a decimal point, so the pattern strips zeros after
    // it and never those of the whole part: 10 becomes 10.000000 and then 10%, while 12.5 becomes
    // 12.500000 and then 12,5%. The comma replaces the point last, since the pattern looks for a
    // point.
    return QString::number(x, 'f', 6)
               .remove(QRegularExpression(QStringLiteral("\\.?0+$")))
               .replace('.', ',') +
           QStringLiteral("%");
}

} // namespace

// Writes the whole page, from doctype to closing tag, into the report that is currently open; it
// neither opens nor closes that report. All the data queries run before the first write, so an
// error in one of them leaves no half-written page behind.
int IspisiUgovorniCjenik(ado::TADOConnection& conn, const OpcijeUgovornogIspisa& o) {
    // These two table names are spliced into the SQL below as plain text. They must stay a
    // matching pair, because the items are joined to the header through ZaglavljeID.
    const QString stavke = o.rabati ? QStringLiteral("FakturiranjeUgovorniRabatiStavke")
                                    : QStringLiteral("FakturiranjeUgovorniCjenikStavke");
    const QString zaglavlja = o.rabati ? QStringLiteral("FakturiranjeUgovorniRabatiZaglavlja")
                                       : QStringLiteral("FakturiranjeUgovorniCjenikZaglavlja");
    // The header of the list.
    ado::TADOQuery z;
    z.SetConnection(&conn);
    z.SQL.SetText(
        QStringLiteral("SELECT z.Naziv, z.Oznaka, z.Datum, p.Naziv1 AS Partner, pj.Naziv AS Jedinica FROM ") +
        zaglavlja +
        QStringLiteral(" z LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID LEFT JOIN "
                       "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID WHERE z.ID = ") +
        uuidIspisa(o.zaglavljeID));
    z.Open();
    // A header that is not found gives empty texts instead of a read from an empty result, so the
    // page still prints, with blank values.
    const auto zf = [&z](const char* c) { return z.IsEmpty() ? QString() : z.FieldByName(c).AsString(); };
    const QDate datum = z.IsEmpty() ? QDate() : z.FieldByName("Datum").AsDateTime().date();

    // The goods of the list with the checked elements.
    QVector<ElementIspisa> elementi;
    // The outer loop runs over the chosen names, so columns follow the user's order rather than
    // the catalogue's. A name unknown to this variant is silently left out.
    for (const QString& n : o.elementi)
        for (const ElementIspisa& e : ElementiUgovornogIspisa(o.rabati))
            if (e.naziv == n)
                elementi << e;
    // Aliases are numbered because several expressions end in the same column name, such as Naziv
    // for goods, units and currencies. With Naziv and Oznaka chosen in that order, the goods name
    // is read back as E0 and the goods code as E1. The number is the index in elementi, so that
    // list must not change between here and the row loop.
    QStringList izrazi;
    for (int i = 0; i < elementi.size(); ++i)
        izrazi << elementi[i].izraz + QStringLiteral(" AS E%1").arg(i);
    // The comma after the chosen columns is added just when there are some, which keeps the
    // statement valid with nothing checked. Inner joins to the items and header limit the goods to
    // those on this list, while left joins keep goods that have no classifier or unit. Currencies
    // are joined for price lists alone, as their key sits in the price list items.
    QString sql =
        QStringLiteral("SELECT ") + izrazi.join(QStringLiteral(", ")) + (izrazi.isEmpty() ? "" : ", ") +
        QStringLiteral(
            "isnull(FakturiranjeKlasifikatori.Oznaka, '') || ' ' || "
            "isnull(FakturiranjeKlasifikatori.Naziv, '') AS Klasifikator FROM FakturiranjeRoba LEFT "
            "JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
            "FakturiranjeRoba.KlasifikatorID LEFT JOIN FakturiranjeJediniceMjere ON "
            "FakturiranjeJediniceMjere.ID = FakturiranjeRoba.JedinicaMjereID JOIN ") +
        stavke + QStringLiteral(" ON ") + stavke + QStringLiteral(".RobaID = FakturiranjeRoba.ID JOIN ") +
        zaglavlja + QStringLiteral(" ON ") + zaglavlja + QStringLiteral(".ID = ") + stavke +
        QStringLiteral(".ZaglavljeID") +
        (o.rabati ? QString()
                  : QStringLiteral(" LEFT JOIN FakturiranjeValute ON FakturiranjeValute.ID = "
                                   "FakturiranjeUgovorniCjenikStavke.ValutaID")) +
        QStringLiteral(" WHERE ") + zaglavlja + QStringLiteral(".ID = ") + uuidIspisa(o.zaglavljeID);
    // With no bound chosen the condition is left out entirely, so goods without a classifier are
    // printed too. Once it is added they disappear, because BETWEEN is not true for NULL. The
    // comparison is on the classifier code as text, with both ends included.
    if (!o.klasifikatorOd.isEmpty() || !o.klasifikatorDo.isEmpty())
        sql += QStringLiteral(" AND FakturiranjeKlasifikatori.Oznaka BETWEEN ") +
               rtl::QuotedStr(o.klasifikatorOd) + QStringLiteral(" AND ") + rtl::QuotedStr(o.klasifikatorDo);
    // The row loop starts a new group whenever the classifier text changes, so rows of one
    // classifier must arrive together. Without this order the same heading would appear several
    // times.
    sql += QStringLiteral(" ORDER BY FakturiranjeKlasifikatori.Oznaka, FakturiranjeRoba.Naziv");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    // Rebates given to a whole classifier rather than to single goods are read separately. This
    // query is opened for rebate lists alone, and later code must touch it under the same
    // condition.
    ado::TADOQuery k;
    if (o.rabati) {
        k.SetConnection(&conn);
        k.SQL.SetText(QStringLiteral(
                          "SELECT kl.Oznaka, kl.Naziv, s.Rabat FROM FakturiranjeUgovorniRabatiStavke s JOIN "
                          "FakturiranjeKlasifikatori kl ON kl.ID = s.KlasifikatorID WHERE s.ZaglavljeID = ") +
                      uuidIspisa(o.zaglavljeID) + QStringLiteral(" ORDER BY kl.Oznaka"));
        k.Open();
    }

    // Page head with the logo script.
    ado::TADOQuery ro;
    ro.SetConnection(&conn);
    // The conditions on the bank account stand in the join and not in WHERE, so an organisation
    // without a main account of its own still returns its name and address. LIMIT 1 keeps a single
    // row should several accounts match.
    ro.SQL.SetText(QStringLiteral("SELECT ro.Naziv, ro.Naziv1, ro.Naziv2, ro.Adresa, ro.Mjesto, ro.EMail, "
                                  "ro.MaticniBroj, rn.Broj AS Racun, "
                                  "b.Naziv AS Banka, ro.Telefon, ro.Telefax, ro.Logo, ro.LogoWidth, "
                                  "ro.LogoHeight FROM RadneOrganizacije ro "
                                  "LEFT JOIN Racuni rn ON rn.RadnaOrganizacijaID = ro.ID AND rn.Glavni = 1 "
                                  "AND rn.PoslovniPartnerID IS NULL "
                                  "LEFT JOIN Banke b ON b.ID = rn.BankaID WHERE ro.ID = CAST(NULLIF(") +
                   rtl::QuotedStr(QString(o.radnaOrganizacijaID).remove('{').remove('}')) +
                   QStringLiteral(", '') AS uuid) LIMIT 1"));
    ro.Open();
    const auto f = [&ro](const char* c) { return ro.IsEmpty() ? QString() : ro.FieldByName(c).AsString(); };
    framework::izvjestaj::RepTrebaSkripte();
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    RepWrite(QStringLiteral("<html>"));
    RepWrite(QStringLiteral("<head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>") +
             (o.rabati ? QStringLiteral("Fakturiranje - Ugovorni rabati")
                       : QStringLiteral("Fakturiranje - Ugovorni cjenik")) +
             QStringLiteral("</title>"));
    RepWrite(QStringLiteral("<script type=\"text/javascript\">") +
             funkcije::FormirajSkriptuZaLogotip(f("LogoWidth"), f("LogoHeight")) +
             QStringLiteral("</script>"));
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body onload=\"resizeAllLogo()\">"));
    // Builds one row of a label and its value. The value passes through HtmlTekst because it comes
    // from data; the label is inserted as it stands and must already be valid HTML.
    const auto red = [](const QString& oznaka, const QString& vrijednost) {
        return QStringLiteral("<tr><td><b>") + oznaka + QStringLiteral("</b></td><td>") +
               HtmlTekst(vrijednost) + QStringLiteral("</td></tr>");
    };
    // A missing header or an empty date leaves datum invalid, and the row then shows a blank
    // instead of a date.
    const QString datumTekst = datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    // The two page tops differ in content as well as layout: this one shows the business partner
    // and, for price lists, the domestic currency valid on the list's date. The variant with the
    // logo shows the organisation's own details instead.
    if (!o.logotip) {
        framework::izvjestaj::RepClear();
        framework::izvjestaj::RepAppend(
            QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">") +
            red(QStringLiteral("Poslovni partner:"), zf("Partner")) +
            red(QStringLiteral("Naziv:"), zf("Naziv")) + red(QStringLiteral("Oznaka:"), zf("Oznaka")) +
            red(QStringLiteral("Poslovna jedinica:"), zf("Jedinica")) +
            red(QStringLiteral("Datum:"), datumTekst) +
            (o.rabati ? QString()
                      : red(QStringLiteral("Valuta:"),
                            funkcije::OznakaDomaceValute(conn, QDateTime(datum, QTime(0, 0))))) +
            QStringLiteral("</table>"));
        framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"), o.rabati
                                                                       ? QStringLiteral("Ugovorni rabati")
                                                                       : QStringLiteral("Ugovorni cjenik"));
    } else {
        // The short name steps in when Naziv1 is blank, and the second name is dropped when it
        // would repeat the first. With Naziv and Naziv2 both "Alfa" and Naziv1 blank, "Alfa" is
        // printed once.
        const QString naziv1 = f("Naziv1").isEmpty() ? f("Naziv") : f("Naziv1");
        const QString naziv2 = f("Naziv2") == naziv1 ? QString() : f("Naziv2");
        QString h = QStringLiteral("<table style=\"width: 100%\"><tr><td valign=\"top\"><table>");
        // The folder is joined by plain concatenation, so putanjaPrograma must end with a
        // separator. The image is written if a file name is recorded and the file exists;
        // otherwise the row is left out and no broken picture shows.
        const QString logo = o.putanjaPrograma + QStringLiteral("Logo/") + f("Logo");
        if (!f("Logo").isEmpty() && DatotekaPostoji(logo))
            h += QStringLiteral("<tr><td colspan=\"2\"><img id=\"logo1\" src=\"") + HtmlTekst(logo) +
                 QStringLiteral("\" alt=\"\"></td></tr>");
        h += red(QStringLiteral("Naziv:"), zf("Naziv")) + red(QStringLiteral("Oznaka:"), zf("Oznaka")) +
             red(QStringLiteral("Poslovna jedinica:"), zf("Jedinica")) +
             red(QStringLiteral("Datum:"), datumTekst) +
             QStringLiteral("</table></td><td align=\"right\" valign=\"top\"><table>");
        // Blank entries are skipped so that they leave no gaps in the column. The last two entries
        // carry their own labels and are therefore never blank, so they print even when the
        // numbers are missing.
        for (const QString& t :
             {naziv1, naziv2, f("Adresa"), f("EMail"),
              QStringLiteral("MB: ") + f("MaticniBroj") + QStringLiteral(", Žiro-račun: ") + f("Racun"),
              QStringLiteral("Tel.: ") + f("Telefon") + QStringLiteral(", Fax: ") + f("Telefax")})
            if (!t.isEmpty())
                h += QStringLiteral("<tr><td align=\"right\">") + HtmlTekst(t) + QStringLiteral("</td></tr>");
        RepWrite(h + QStringLiteral("</table></td></tr></table>"));
    }
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    RepWrite(QStringLiteral("<div style=\"text-align: center; font-weight: bold; font-size: 2em\">") +
             (o.rabati ? QStringLiteral("UGOVORNI RABATI") : QStringLiteral("CJENIK")) +
             QStringLiteral("</div>"));
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));

    // Classifier rebates form a table of their own ahead of the goods, with fixed columns that the
    // user's choice of elements does not affect.
    if (o.rabati) {
        RepWrite(QStringLiteral(
            "<table cellspacing=\"0\" cellpadding=\"0\"><tr><th style=\"text-align: left; "
            "border-bottom: 1px solid gray; border-right: 1px solid gray\">Oznaka</th><th "
            "style=\"text-align: left; border-bottom: 1px solid gray; border-right: 1px solid "
            "gray\">Naziv</th><th style=\"text-align: right; border-bottom: 1px solid gray\">Rabat "
            "%</th></tr>"));
        for (k.First(); !k.Eof(); k.Next())
            RepWrite(
                QStringLiteral("<tr><td class=\"cell\" style=\"text-align: left; white-space: nowrap\">") +
                HtmlTekst(k.FieldByName("Oznaka").AsString()) +
                QStringLiteral("</td><td class=\"cell\" style=\"text-align: left; white-space: nowrap\">") +
                HtmlTekst(k.FieldByName("Naziv").AsString()) +
                QStringLiteral("</td><td class=\"cell\" style=\"text-align: right; white-space: nowrap\">") +
                postotak(k.FieldByName("Rabat").AsFloat()) + QStringLiteral("</td></tr>"));
        RepWrite(QStringLiteral("</table>"));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    }

    // The number of chosen columns also serves as the colspan of the group headings and spacer
    // rows, so these stretch across the whole table.
    const int n = static_cast<int>(elementi.size());
    // The table-header-group style lets the browser repeat the headings on each printed page.
    // Numeric columns are aligned right to match their cells, and the last column gets no right
    // border.
    QString glava = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" width=\"100%\"><thead "
                                   "style=\"display: table-header-group\"><tr>");
    for (int i = 0; i < n; ++i)
        glava += QStringLiteral("<th style=\"") +
                 (elementi[i].vrsta == VrstaElementa::Iznos || elementi[i].vrsta == VrstaElementa::Postotak
                      ? QStringLiteral("text-align: right")
                      : QStringLiteral("text-align: center")) +
                 QStringLiteral("; border-bottom: 1px solid gray") +
                 (i + 1 < n ? QStringLiteral("; border-right: 1px solid gray") : QString()) +
                 QStringLiteral("\">") + elementi[i].zaglavlje + QStringLiteral("</th>");
    RepWrite(glava + QStringLiteral("</tr></thead>"));
    QString klasifikator;
    // The first row needs its own flag: goods without a classifier give an empty text, which
    // equals the initial value of klasifikator, and their heading row would otherwise be missing.
    // The flag also prevents a spacer row above the first group.
    bool prvi = true;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString kl = q.FieldByName("Klasifikator").AsString().trimmed();
        // Rows with classifiers A, A, B give heading A, two goods rows, a spacer, heading B and
        // one goods row.
        if (prvi || kl != klasifikator) {
            if (!prvi)
                RepWrite(QStringLiteral(
                             "<tr><td colspan=\"%1\" style=\"text-align: center; border-bottom: 1px solid "
                             "gray\">&nbsp;</td></tr>")
                             .arg(n));
            prvi = false;
            klasifikator = kl;
            RepWrite(
                QStringLiteral("<tr><th colspan=\"%1\" style=\"text-align: center; border-bottom: 1px solid "
                               "gray\">")
                    .arg(n) +
                HtmlTekst(kl) + QStringLiteral("</th></tr>"));
        }
        QString r = QStringLiteral("<tr>");
        for (int i = 0; i < n; ++i) {
            // Fetched by the numbered alias from the query, so position i has the same meaning in
            // the heading, the format choice and the data.
            const ado::TField& fl = q.FieldByName(QStringLiteral("E%1").arg(i));
            // The element's kind decides the format: amounts get two decimals, percentages go
            // through postotak, and flags print DA for exactly 1 and NE for other values. A new
            // kind needs a case here, or its cell is skipped and the rest of the row shifts left.
            switch (elementi[i].vrsta) {
            case VrstaElementa::Iznos:
                r += QStringLiteral(
                         "<td class=\"cell\" style=\"background: #FFFFFF; text-align: right; white-space: "
                         "nowrap\">") +
                     shell::FormatirajIznos(static_cast<long double>(fl.AsFloat()), 2) +
                     QStringLiteral("</td>");
                break;
            case VrstaElementa::Postotak:
                r += QStringLiteral("<td class=\"cell\" style=\"background: #FFFFFF; text-align: right\">") +
                     postotak(fl.AsFloat()) + QStringLiteral("</td>");
                break;
            case VrstaElementa::DaNe:
                r += QStringLiteral("<td style=\"background: #FFFFFF; text-align: center\">") +
                     (fl.AsInteger() == 1 ? QStringLiteral("DA") : QStringLiteral("NE")) +
                     QStringLiteral("</td>");
                break;
            case VrstaElementa::Tekst:
                r += QStringLiteral("<td class=\"cell\" style=\"background: #FFFFFF\">") +
                     (fl.AsString().isEmpty() ? QStringLiteral("&nbsp;") : HtmlTekst(fl.AsString())) +
                     QStringLiteral("</td>");
                break;
            }
        }
        RepWrite(r + QStringLiteral("</tr>"));
        framework::izvjestaj::RepStep();
    }
    RepWrite(QStringLiteral("</table>"));
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
    return o.rabati ? k.RecordCount() : q.RecordCount();
}

// Builds the widgets and connections without touching the database; the classifier lists are
// filled in FormShow. PozvanIz may be null at this point, since btnPrikaziClick tests it before
// use. The widgets have this form as parent, so Qt deletes them with it.
TfrmFakturiranjeIspisUgovorniCjenik::TfrmFakturiranjeIspisUgovorniCjenik(
    QWidget* owner, framework::TfrmInheritZaglavljaStavkeOsnova* pozvanIz, bool rabati)
    : TfrmInheritForm(owner), PozvanIz(pozvanIz), Rabati(rabati) {
    setObjectName(rabati ? QStringLiteral("frmFakturiranjeIspisUgovorniRabati")
                         : QStringLiteral("frmFakturiranjeIspisUgovorniCjenik"));
    SetCaption(rabati ? QStringLiteral("Prodaja - Ugovorni rabati")
                      : QStringLiteral("Prodaja - Ugovorni cjenik"));
    auto* glavni = new QVBoxLayout(this);
    auto* sredina = new QHBoxLayout;
    glavni->addLayout(sredina);
    auto* lijevo = new QVBoxLayout;
    lijevo->addWidget(new QLabel(QStringLiteral("&Elementi za ispis:"), this));
    clbZaIspis = new QListWidget(this);
    clbZaIspis->setObjectName(QStringLiteral("clbZaIspis"));
    // The item text is the element name itself and is later matched by exact text, so it cannot be
    // reworded here alone. Items are created once, which means that an order set with the arrows
    // survives hiding and showing the same form.
    for (const ElementIspisa& e : ElementiUgovornogIspisa(rabati)) {
        auto* item = new QListWidgetItem(e.naziv, clbZaIspis);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws the check box once a check state has been set, so the flag alone would not be
        // enough.
        item->setCheckState(Qt::Unchecked);
    }
    lijevo->addWidget(clbZaIspis);
    sredina->addLayout(lijevo);
    auto* gumbi = new QVBoxLayout;
    // Creates a button in the side column. Auto-default is switched off because in a dialog Enter
    // could otherwise press one of these buttons.
    const auto gumb = [&](const char* natpis) {
        auto* b = new QPushButton(QString::fromUtf8(natpis), this);
        b->setAutoDefault(false);
        gumbi->addWidget(b);
        return b;
    };
    btnGore = gumb("&Gore");
    btnDolje = gumb("&Dolje");
    btnOznaciSve = gumb("Označi sve");
    btnOdznaciSve = gumb("Odznači sve");
    btnOznaciPretp = gumb("Označi pretp.");
    gumbi->addStretch();
    sredina->addLayout(gumbi);
    auto* forma = new QFormLayout;
    cmbKlasifikatorOd = new QComboBox(this);
    cmbKlasifikatorDo = new QComboBox(this);
    forma->addRow(QStringLiteral("Klasifikatori: Od:"), cmbKlasifikatorOd);
    forma->addRow(QStringLiteral("Do:"), cmbKlasifikatorDo);
    cbIspisLogotipa = new QCheckBox(QStringLiteral("Ispis logotipa"), this);
    forma->addRow(QStringLiteral("Mogućnosti:"), cbIspisLogotipa);
    glavni->addLayout(forma);
    auto* dolje = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dolje->addWidget(btnPrikazi);
    dolje->addWidget(btnZatvori);
    glavni->addLayout(dolje);
    using framework::On;
    On(btnGore, &QPushButton::clicked, this, [this] { Pomakni(-1); });
    On(btnDolje, &QPushButton::clicked, this, [this] { Pomakni(1); });
    // The connections below copy this lambda instead of referring to it, because it is a local
    // that is gone by the time a button is clicked. The copy holds just the form pointer.
    const auto sve = [this](Qt::CheckState s) {
        for (int i = 0; i < clbZaIspis->count(); ++i)
            clbZaIspis->item(i)->setCheckState(s);
    };
    On(btnOznaciSve, &QPushButton::clicked, this, [sve] { sve(Qt::Checked); });
    On(btnOdznaciSve, &QPushButton::clicked, this, [sve] { sve(Qt::Unchecked); });
    On(btnOznaciPretp, &QPushButton::clicked, this, [this] { OznaciPretp(); });
    // Choosing "Od:" sets "Do:" to the same classifier.
    On(cmbKlasifikatorOd, &QComboBox::activated, this,
       [this] { cmbKlasifikatorDo->setCurrentIndex(cmbKlasifikatorOd->currentIndex()); });
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Runs the base class part first, then refills both classifier lists and restores the default
// check marks, so choices from an earlier showing are not kept.
void TfrmFakturiranjeIspisUgovorniCjenik::FormShow() {
    TfrmInheritForm::FormShow();
    // Both boxes are filled by the same query in the same order. The handler that copies the index
    // from "Od:" to "Do:" relies on this.
    for (QComboBox* c : {cmbKlasifikatorOd, cmbKlasifikatorDo}) {
        c->clear();
        // Becomes the current entry, being the first added to an emptied box. It carries an empty
        // code, and with it chosen in both boxes the print applies no classifier condition. The
        // other entries show code and name but carry the code alone, which is what the range
        // compares.
        c->addItem(QStringLiteral("Svi"), QString());
        ado::TADOQuery q;
        q.SetConnection(framework::shellHooks().connMain);
        q.SQL.SetText(QStringLiteral("SELECT Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Naziv"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            c->addItem(q.FieldByName("Oznaka").AsString() + QStringLiteral(" ") +
                           q.FieldByName("Naziv").AsString(),
                       q.FieldByName("Oznaka").AsString());
    }
    OznaciPretp();
}

// Moves the current element by one place, where smjer is -1 for up and 1 for down; list order is
// column order in the print. With no current row, or at either end of the list, nothing happens.
void TfrmFakturiranjeIspisUgovorniCjenik::Pomakni(int smjer) {
    const int i = clbZaIspis->currentRow(), j = i + smjer;
    if (i < 0 || j < 0 || j >= clbZaIspis->count())
        return;
    // takeItem hands the item over to this code and insertItem gives it back to the list, so no
    // return may come between them. Index j needs no correction after the removal: moving row 0
    // down takes it out and inserts it at 1, its final place.
    QListWidgetItem* item = clbZaIspis->takeItem(i);
    clbZaIspis->insertItem(j, item);
    // Taking the item out shifts the current row, so it is set again to let repeated clicks carry
    // the same element further.
    clbZaIspis->setCurrentRow(j);
}

// Sets the state of every item, clearing extra marks as well as adding the default ones. The order
// of the items is left alone.
void TfrmFakturiranjeIspisUgovorniCjenik::OznaciPretp() {
    const QStringList zadani = ZadaniElementiUgovornogIspisa(Rabati);
    for (int i = 0; i < clbZaIspis->count(); ++i)
        clbZaIspis->item(i)->setCheckState(zadani.contains(clbZaIspis->item(i)->text()) ? Qt::Checked
                                                                                        : Qt::Unchecked);
}

// Reads from top to bottom, so the names come back in the order arranged with Pomakni, and
// IspisiUgovorniCjenik keeps it.
QStringList TfrmFakturiranjeIspisUgovorniCjenik::OznaceniElementi() const {
    QStringList r;
    for (int i = 0; i < clbZaIspis->count(); ++i)
        if (clbZaIspis->item(i)->checkState() == Qt::Checked)
            r << clbZaIspis->item(i)->text();
    return r;
}

void TfrmFakturiranjeIspisUgovorniCjenik::btnPrikaziClick() {
    // The list to print is the current record of the calling form's header query, so that query
    // must be open and have a row. The tests go from left to right, which keeps a null form from
    // being dereferenced.
    if (!PozvanIz || !PozvanIz->qZaglavlja->Active() || PozvanIz->qZaglavlja->IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije izabran cjenik."));
        return;
    }
    OpcijeUgovornogIspisa o;
    o.rabati = Rabati;
    o.zaglavljeID = PozvanIz->qZaglavlja->FieldByName("ID").AsString();
    o.elementi = OznaceniElementi();
    o.klasifikatorOd = cmbKlasifikatorOd->currentData().toString();
    o.klasifikatorDo = cmbKlasifikatorDo->currentData().toString();
    o.logotip = cbIspisLogotipa->isChecked();
    o.putanjaPrograma = framework::izvjestaj::reportEnvironment().programFolder;
    o.radnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // A disabled button cannot start a second print while this one runs. The guard enables it
    // again on each way out, including an exception.
    btnPrikazi->setEnabled(false);
    const auto kraj = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    // The print reads through the same connection as the calling form's header query.
    ado::TADOConnection& conn = *PozvanIz->qZaglavlja->Connection();
    framework::izvjestaj::RepBegin(100, false);
    // Once RepBegin has run, the report must be ended on both paths: RepEnd after success,
    // RepClose after an exception. The exception is then passed on, so the error still reaches the
    // code that handles it.
    try {
        IspisiUgovorniCjenik(conn, o);
    } catch (...) {
        framework::izvjestaj::RepClose(this, false);
        throw;
    }
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace sales::ispis
