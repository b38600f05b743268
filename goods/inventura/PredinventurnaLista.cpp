/*
 * Turns the chosen conditions into one SQL query and prints its rows as an HTML table to be filled
 * in by hand. The query does the filtering, summing and sorting; the printing walks the rows once
 * and relies on that sort order to place the classifier headings. A report is begun, written to
 * and ended in that order, so the test for no rows comes before it is begun. The same flags choose
 * the columns twice, for the header and for the rows, and must be tested in the same order in
 * both.
 */
#include "goods/inventura/PredinventurnaLista.h"

#include "framework/EAbort.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/inventura/Inventura.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QDateTime>

namespace goods::inventura {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using reports::DatumSql;
using reports::Iznos;
using reports::KljucSql;

QString SqlPredinventurneListe(ado::TADOConnection& conn, const UvjetiPredinventurneListe& u) {
    const izvjestaji::FiltriRobe& f = u.filtri;
    // The home currency is the one for the period's end. When none is found, NULL goes into the
    // price subquery, whose comparison then matches nothing: prices become 0, and with saCijenom
    // the list comes out empty.
    const QString valuta = funkcije::IDDomaceValute(conn, Ponoc(f.do_));
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT coalesce(k.Oznaka, '***') AS KlasifikatorOznaka, coalesce(k.Naziv, "
                        "'Nedefiniran klasifikator') AS "
                        "KlasifikatorNaziv, coalesce(FakturiranjeRoba.Oznaka, ' ') AS Oznaka, "
                        "coalesce(FakturiranjeRoba.Naziv, ' ') AS "
                        "Naziv, coalesce(FakturiranjeRoba.BarCode, ' ') AS BarKod, "
                        "coalesce(FakturiranjeRoba.KataloskaOznaka, ' ') AS "
                        "KataloskaOznaka, coalesce(jm1.Oznaka, ' ') AS JedinicaMjere, coalesce(jm2.Oznaka, ' "
                        "') AS JedinicaMjereMO, "
                        "coalesce(FakturiranjeRoba.InicijalnaPozicija, ' ') AS Pozicija, "
                        "coalesce(CAST(FakturiranjeRoba.Masa AS "
                        "text), ' ') AS Masa,");
    // Sums lines of the period alone; stock from before f.od counts only if a document inside the
    // period carries it.
    s << QStringLiteral("sum(") + KnjiznaKolicina() +
             QStringLiteral(") AS Stanje, coalesce(pl.CijenaSPDV, 0) AS CijenaIzCjenika");
    // These are inner joins, so an item reaches the list only through a line of one of the unit's
    // documents in the period.
    s << QStringLiteral("FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID");
    s << QStringLiteral("JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN "
                        "FakturiranjeKlaseDokumenata kl ON kl.ID = d.KlasaID");
    s << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = s.RobaID");
    s << QStringLiteral(
        "LEFT JOIN FakturiranjeJediniceMjere jm1 ON jm1.ID = FakturiranjeRoba.JedinicaMjereID");
    s << QStringLiteral(
        "LEFT JOIN FakturiranjeJediniceMjere jm2 ON jm2.ID = FakturiranjeRoba.MedjuodnosJedinicaMjereID");
    s << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = FakturiranjeRoba.KlasifikatorID");
    s << QStringLiteral(
             "LEFT JOIN LATERAL (SELECT cs.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke cs JOIN "
             "FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID WHERE cz.Vazeci = 1 AND "
             "cz.PoslovnaJedinicaID = %1 AND cz.ValutaID = %2 AND cs.RobaID = FakturiranjeRoba.ID ORDER BY "
             "cz.ID, "
             "cs.RedniBroj DESC LIMIT 1) pl ON true")
             .arg(KljucSql(f.poslovnaJedinicaID),
                  valuta.isEmpty() ? QStringLiteral("NULL") : KljucSql(valuta));
    // The upper bound is the day after f.do_, itself excluded, so a document of the last day at
    // 14:30 is still taken.
    s << QStringLiteral("WHERE z.PoslovnaJedinicaID = ") + KljucSql(f.poslovnaJedinicaID) +
             QStringLiteral(" AND z.Datum >= ") + DatumSql(f.od) + QStringLiteral(" AND z.Datum < ") +
             DatumSql(f.do_.addDays(1));
    // A null Usluga counts as 0, so such items stay on the list.
    s << QStringLiteral("AND coalesce(FakturiranjeRoba.Usluga, 0) = 0");
    if (f.imaKlasifikatora())
        s << izvjestaji::UvjetKlasifikatora(f, QStringLiteral("k"));
    if (u.saCijenom)
        s << QStringLiteral("AND coalesce(pl.CijenaSPDV, 0) > 0");
    // Works on single lines before the sum: a line stays when its quantity is not zero on a side
    // that its document kind counts. An item with no such line disappears from the list.
    if (u.samoSPrometom)
        s << QStringLiteral("AND ((coalesce(d.Ulazni, 0) = 1 AND coalesce(s.UlaznaKolicina, 0) <> 0) OR "
                            "(coalesce(d.Izlazni, 0) = 1 AND coalesce(s.IzlaznaKolicina, 0) <> 0))");
    if (!u.porezID.isEmpty())
        s << QStringLiteral("AND FakturiranjeRoba.PorezNaDodanuVrijednostID = ") + KljucSql(u.porezID);
    if (f.imaVrsta())
        s << izvjestaji::UvjetVrsta(f);
    // Every result column outside the sum must be grouped. The price is the same on all lines of
    // an item, so it splits nothing. The item's ID is not in the list, so items alike in all these
    // columns come out as one row.
    s << QStringLiteral(
        "GROUP BY k.Oznaka, k.Naziv, FakturiranjeRoba.Oznaka, FakturiranjeRoba.Naziv, "
        "FakturiranjeRoba.KataloskaOznaka, FakturiranjeRoba.BarCode, FakturiranjeRoba.InicijalnaPozicija, "
        "FakturiranjeRoba.Masa, jm1.Oznaka, jm2.Oznaka, pl.CijenaSPDV");
    // The numbers are positions in the SELECT list: 1 classifier code, 3 item code, 4 name, 6
    // catalogue code, 9 position. A column inserted among them shifts the sorting. All orders but
    // Naziv lead with 1, which keeps the rows of a classifier code together for the headings.
    switch (u.poredak) {
    case PoredakPredinventure::KlasifikatorNaziv:
        s << QStringLiteral("ORDER BY 1, 4");
        break;
    case PoredakPredinventure::Naziv:
        s << QStringLiteral("ORDER BY 4");
        break;
    case PoredakPredinventure::Oznaka:
        s << QStringLiteral("ORDER BY 1, 3");
        break;
    case PoredakPredinventure::KataloskaOznaka:
        s << QStringLiteral("ORDER BY 1, 6");
        break;
    case PoredakPredinventure::Pozicija:
        s << QStringLiteral("ORDER BY 1, 9, 4");
        break;
    }
    return s.tekst();
}

// The flag uPreglednik picks RepEnd or RepClose for the finished report. A run stopped through
// RepStep gives neither true nor false but leaves through Abort.
bool IspisiPredinventurnuListu(ado::TADOConnection& conn, QWidget* forma, const UvjetiPredinventurneListe& u,
                               bool uPreglednik) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 600;
    q.SQL.SetText(SqlPredinventurneListe(conn, u));
    q.Open();
    if (q.IsEmpty())
        return false;
    const izvjestaji::FiltriRobe& f = u.filtri;
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    reports::GlavaStranice(u.modul + QStringLiteral(" - PREDINVENTURNA LISTA"),
                           QStringLiteral("td { padding: 1mm }"));
    izvjestaji::ParametarRed(QStringLiteral("Poslovna jedinica:"), HtmlTekst(f.poslovnaJedinicaNaziv));
    if (f.vrijemeIzrade)
        izvjestaji::ParametarRed(
            QStringLiteral("Dokument izrađen:"),
            QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss")));
    if (u.saCijenom)
        izvjestaji::ParametarRed(QStringLiteral("Prikaz robe:"), QStringLiteral("Samo sa cijenom"));
    if (u.samoSPrometom)
        izvjestaji::ParametarRed(QStringLiteral("Stanje zaliha:"),
                                 QStringLiteral("Prikaz robe - samo s prometom"));
    izvjestaji::ParametarKlasifikatora(f);
    if (!u.porezID.isEmpty())
        izvjestaji::ParametarRed(
            QStringLiteral("Za poreznu skupinu:"),
            HtmlTekst(u.porezNaziv + QStringLiteral(" (") + u.porezOznaka + QStringLiteral(")")));
    izvjestaji::KrajParametaraRobe();
    framework::izvjestaj::RepHeader(
        u.modul, QStringLiteral("Predinventurna lista: ") + f.od.toString(QStringLiteral("dd.MM.yyyy.")) +
                     QStringLiteral(" - ") + f.do_.toString(QStringLiteral("dd.MM.yyyy.")));
    // The style table-header-group lets the column titles repeat on each printed page.
    RepWrite(QStringLiteral("<div>&nbsp;</div><table style=\"width: 100%\" border=\"0\" cellpadding=\"0\" "
                            "cellspacing=\"0\"><thead style=\"display: table-header-group\"><tr>"));
    int kolona = 0;
    // Each call also counts a column, so after the header kolona holds the table's width. With the
    // default flags that is 7: a classifier row is one cell plus a colspan of 6, and the closing
    // row has a colspan of 7. A title written without glava would leave those rows too narrow.
    const auto glava = [&](const QString& t, const QString& stil) {
        const QString c = kolona == 0 ? QStringLiteral("okvirLTRB") : QStringLiteral("okvirTRB");
        ++kolona;
        return QStringLiteral("<td class=\"%1 bojaSiva\" style=\"%2\"><b>%3</b></td>").arg(c, stil, t);
    };
    const QString d = QStringLiteral("text-align: right"), l = QStringLiteral("text-align: left"),
                  c = QStringLiteral("text-align: center");
    QString h = glava(QStringLiteral("R.br."), d + QStringLiteral("; width: 5%")) +
                glava(QStringLiteral("Oznaka"), l + QStringLiteral("; width: 10%")) +
                glava(QStringLiteral("Naziv"), l + QStringLiteral("; width: 40%"));
    // Mass takes two columns, the figure and its own unit from JedinicaMjereMO, which is separate
    // from the item's unit of measure shown further on.
    if (u.masa)
        h += glava(QStringLiteral("Masa"), d) + glava(QStringLiteral("JM"), c);
    if (u.barKod)
        h += glava(QStringLiteral("Bar kod"), l);
    if (u.kataloskaOznaka)
        h += glava(QStringLiteral("Kataloška oznaka"), l);
    if (u.jedinicaMjere)
        h += glava(QStringLiteral("JM"), c);
    if (u.cijena)
        h += glava(QStringLiteral("Cijena"), d);
    if (u.stanje)
        h += glava(QStringLiteral("Stanje"), d);
    if (u.pozicija)
        h += glava(QStringLiteral("Pozicija"), d);
    h += glava(QStringLiteral("Količina"), d);
    for (int i = 0; i < u.kolonaZaStanje; ++i)
        h += glava(QStringLiteral("Stanje"), d);
    RepWrite(h + QStringLiteral("</tr></thead>"));
    // The text is inserted as markup, because the blanks to be filled in contain non-breaking
    // spaces; text from the database therefore goes through HtmlTekst first. One arg call replaces
    // both places at once, so an item name that contains %1 is left as it is.
    const auto celija = [](const QString& stil, const QString& t) {
        return QStringLiteral("<td class=\"cell\" style=\"%1\">%2</td>").arg(stil, t);
    };
    QString klasifikator;
    bool prvi = true;
    int rb = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // The report is ended before Abort, since the normal ending after the loop is then not
        // reached.
        if (!framework::izvjestaj::RepStep()) {
            framework::izvjestaj::RepEnd(forma, false);
            framework::Abort();
        }
        const QString ko = q.FieldByName("KlasifikatorOznaka").AsString();
        // A heading is written when the code changes, and the numbering starts again from 1
        // beneath it. The flag prvi covers a first row whose code is empty and so equals the
        // initial klasifikator. Sorted by name alone, the classifiers are mixed, hence no headings
        // and one running number.
        if (u.poredak != PoredakPredinventure::Naziv && (prvi || ko != klasifikator)) {
            rb = 0;
            RepWrite(
                QStringLiteral("<tr><td class=\"okvirT bojaZuta\" style=\"text-align: center\"><b>") +
                HtmlTekst(ko) +
                QStringLiteral("</b></td><td class=\"okvirT bojaZuta\" colspan=\"%1\"><b>").arg(kolona - 1) +
                HtmlTekst(q.FieldByName("KlasifikatorNaziv").AsString()) + QStringLiteral("</b></td></tr>"));
        }
        prvi = false;
        klasifikator = ko;
        QString t = QStringLiteral("<tr>") + celija(d, QString::number(++rb) + QStringLiteral(".")) +
                    celija(l, HtmlTekst(q.FieldByName("Oznaka").AsString())) +
                    celija(l, HtmlTekst(q.FieldByName("Naziv").AsString()));
        if (u.masa)
            t += celija(d, HtmlTekst(q.FieldByName("Masa").AsString())) +
                 celija(c, HtmlTekst(q.FieldByName("JedinicaMjereMO").AsString()));
        if (u.barKod)
            t += celija(l, HtmlTekst(q.FieldByName("BarKod").AsString()));
        if (u.kataloskaOznaka)
            t += celija(l, HtmlTekst(q.FieldByName("KataloskaOznaka").AsString()));
        if (u.jedinicaMjere)
            t += celija(c, HtmlTekst(q.FieldByName("JedinicaMjere").AsString()));
        if (u.cijena)
            t += celija(d, Iznos(q.FieldByName("CijenaIzCjenika").AsCurrency(), 2));
        if (u.stanje)
            t += celija(d, Iznos(q.FieldByName("Stanje").AsCurrency(), 2));
        if (u.pozicija)
            t += celija(d, HtmlTekst(q.FieldByName("Pozicija").AsString()));
        // The blank for the counted quantity, followed by the extra stock blanks; a kolonaZaStanje
        // of zero or less adds none.
        t += celija(d, QStringLiteral("&nbsp;_____________&nbsp;"));
        for (int i = 0; i < u.kolonaZaStanje; ++i)
            t += celija(d, QStringLiteral("&nbsp;______&nbsp;"));
        RepWrite(t + QStringLiteral("</tr>"));
    }
    RepWrite(QStringLiteral("<tr><td class=\"okvirT\" colspan=\"%1\">&nbsp;</td></tr></table>").arg(kolona));
    reports::KrajStranice();
    if (uPreglednik)
        framework::izvjestaj::RepEnd(forma, false);
    else
        framework::izvjestaj::RepClose(forma, false);
    return true;
}

} // namespace goods::inventura
