/*
 * Compares counted stock with book stock per item and prints the result as an HTML table.
 * SqlInventurneListe builds one statement that sums both quantities and finds the prices,
 * RedoviInventurneListe runs it and works out amounts and differences in Currency, and
 * IspisiInventurnuListu writes the rows grouped by classification with totals. The order of the
 * statement matters to the printing, which starts a new group whenever the classification label
 * changes. Rows that the chosen filter hides are still returned, marked through ispisan, because
 * they count in the numbering.
 */
#include "goods/inventura/InventurnaLista.h"

#include "framework/EAbort.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/inventura/Inventura.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

namespace goods::inventura {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using reports::DatumSql;
using reports::Iznos;
using reports::KljucSql;
using rtl::Currency;

namespace {

// The unit of a customers' consignment warehouse whose price list prices it; empty when none.
QString jedinicaKomisije(ado::TADOConnection& conn, const QString& pj) {
    // j is the unit asked about and g the candidate that lends its price list. If j is not a
    // consignment warehouse the join yields nothing. A main warehouse of the same entity sorts
    // first, since true precedes false in descending order; name and ID settle the rest.
    const QVariant v = conn.ExecuteScalar(
        QStringLiteral(
            "SELECT g.ID FROM FakturiranjePoslovneJedinice j, FakturiranjePoslovneJedinice g WHERE j.ID = ") +
        KljucSql(pj) +
        QStringLiteral(" AND coalesce(j.SkladisteKupciKomisija, 0) = 1 AND g.WebGlavnoSkladiste = 1 ORDER BY "
                       "g.RadnaOrganizacijaID = j.RadnaOrganizacijaID DESC, g.Naziv, g.ID LIMIT 1"));
    return v.isNull() ? QString() : v.toString();
}

// The fragment refers to r.ID, so the statement around it must name the goods table r. The keys
// are written into the text as literals because the list runs without parameters. An empty
// currency becomes NULL, which matches no price list, so the joined columns are NULL.
QString cjenik(const QString& pj, const QString& valuta, const QString& alias) {
    return QStringLiteral("LEFT JOIN LATERAL (SELECT coalesce(cs.CijenaSPDV, 0) AS CijenaSPDV, "
                          "coalesce(cs.Rabat_VP, 0) AS "
                          "Rabat_VP FROM FakturiranjeProdajniCjenikStavke cs JOIN "
                          "FakturiranjeProdajniCjenikZaglavlja cz ON "
                          "cz.ID = cs.ZaglavljeID WHERE cz.Vazeci = 1 AND cz.PoslovnaJedinicaID = %1 AND "
                          "cz.ValutaID = %2 AND "
                          "cs.RobaID = r.ID ORDER BY cz.ID, cs.RedniBroj DESC LIMIT 1) %3 ON true")
        .arg(KljucSql(pj), valuta.isEmpty() ? QStringLiteral("NULL") : KljucSql(valuta), alias);
}

} // namespace

QString SqlInventurneListe(ado::TADOConnection& conn, const UvjetiInventurneListe& u) {
    const izvjestaji::FiltriRobe& f = u.filtri;
    // Currency and price period follow the closing date of the list, not today's date, so an old
    // list keeps the currency of its time.
    const QString valuta = funkcije::IDDomaceValute(conn, Ponoc(f.do_));
    const bool euro = funkcije::OznakaDomaceValute(conn, Ponoc(f.do_)) == QLatin1String("EUR");
    const QString komisija = jedinicaKomisije(conn, f.poslovnaJedinicaID);
    const QString dan = DatumSql(f.do_), sljedeci = DatumSql(f.do_.addDays(1)), od = DatumSql(f.od);
    // Two conditions over the same lines: danas picks the stock-taking documents of the closing
    // day, knjiga everything in the period. With od 1 January and do_ 31 March, knjiga runs to
    // before 1 April and danas covers 31 March alone.
    const QString danas =
        QStringLiteral("(z.Datum >= %1 AND z.Datum < %2 AND d.Naziv = 'Inventura')").arg(dan, sljedeci);
    const QString knjiga = QStringLiteral("(z.Datum >= %1 AND z.Datum < %2)").arg(od, sljedeci);
    reports::SqlIzvjestaja s;
    s << QStringLiteral("WITH st AS (SELECT s.RobaID,");
    // Reads the incoming quantity directly, without the kind's flags; several stock-taking
    // documents on that day add up.
    s << QStringLiteral(
             "sum(CASE WHEN %1 THEN coalesce(s.UlaznaKolicina, 0) ELSE 0 END) AS InventurnoStanje,")
             .arg(danas);
    // Here the kind's flags decide whether a line adds or subtracts, so a stock-taking document
    // moves the book stock only as far as its own kind is flagged.
    s << QStringLiteral("sum(CASE WHEN %1 THEN %2 ELSE 0 END) AS KnjigovodstvenoStanje,")
             .arg(knjiga, KnjiznaKolicina());
    s << QStringLiteral("sum(CASE WHEN %1 THEN coalesce(s.UlaznaNabavnaCijenaIznos, 0) ELSE 0 END) AS NI,")
             .arg(knjiga);
    s << QStringLiteral("sum(CASE WHEN %1 THEN coalesce(s.UlaznaKolicina, 0) ELSE 0 END) AS NK").arg(knjiga);
    s << QStringLiteral(
        "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID");
    // An inner join, so documents whose kind has no class drop out.
    s << QStringLiteral("JOIN FakturiranjeKlaseDokumenata kl ON kl.ID = d.KlasaID");
    s << QStringLiteral("JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID");
    // Goods and classifications keep their full table names in this inner select. The filter texts
    // appended below can refer only to tables joined here, so check them before renaming or
    // dropping a join.
    s << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = s.RobaID");
    s << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                        "FakturiranjeRoba.KlasifikatorID");
    s << QStringLiteral("WHERE z.RadnaOrganizacijaID = ") + KljucSql(f.RadnaOrganizacijaID) +
             QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(f.poslovnaJedinicaID);
    // Without the period test, goods that moved only at other times would appear with zeros on
    // both sides.
    s << QStringLiteral("AND (%1 OR %2) AND coalesce(FakturiranjeRoba.Usluga, 0) = 0").arg(danas, knjiga);
    if (f.imaKlasifikatora())
        s << izvjestaji::UvjetKlasifikatora(f);
    if (f.imaVrsta())
        s << izvjestaji::UvjetVrsta(f);
    s << QStringLiteral("GROUP BY s.RobaID)");
    s << QStringLiteral(
        "SELECT coalesce(k.Oznaka, '***') AS KlasifikatorOznaka, coalesce(k.Naziv, 'Nedefiniran "
        "klasifikator') AS KlasifikatorNaziv, coalesce(r.Oznaka, ' ') AS Oznaka, coalesce(r.Naziv, ' ') "
        "AS Naziv, coalesce(r.BarCode, ' ') AS BarKod, coalesce(r.KataloskaOznaka, ' ') AS "
        "KataloskaOznaka, coalesce(jm.Oznaka, ' ') AS JM, st.InventurnoStanje, st.KnjigovodstvenoStanje,");
    // The average purchase price of the period, weighted by quantity: an amount of 500 over 40
    // pieces gives 12.50. The test for 0 avoids a division by zero when nothing came in.
    s << QStringLiteral("CASE WHEN st.NK = 0 THEN 0 ELSE st.NI / st.NK END AS KnjigovodstvenaCijena,");
    // P is the list's main price: the last purchase price up to the closing day or the selling
    // price with tax. Either one falls back to 0 when none is found.
    if (u.poNabavnoj)
        s << QStringLiteral("coalesce(") +
                 ZadnjaNabavnaCijena(QStringLiteral("r.ID"), KljucSql(f.poslovnaJedinicaID), dan, euro) +
                 QStringLiteral(", 0) AS P,");
    else
        s << QStringLiteral("coalesce(pl.CijenaSPDV, 0) AS P,");
    // The constant keeps the PK column in place, since the reader fetches it for every row. With a
    // consignment price list it is the price less its discount: 100 with 15 percent gives 85.
    if (komisija.isEmpty())
        s << QStringLiteral("0 AS PK");
    else
        s << QStringLiteral(
            "CASE WHEN coalesce(kp.CijenaSPDV, 0) <> 0 THEN kp.CijenaSPDV - kp.CijenaSPDV * kp.Rabat_VP / "
            "100 ELSE 0 END AS PK");
    s << QStringLiteral("FROM st JOIN FakturiranjeRoba r ON r.ID = st.RobaID");
    s << QStringLiteral("LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID");
    s << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID");
    s << cjenik(f.poslovnaJedinicaID, valuta, QStringLiteral("pl"));
    if (!komisija.isEmpty())
        s << cjenik(komisija, valuta, QStringLiteral("kp"));
    // Stands outside the grouped part because it tests the finished sum. Goods that were not
    // counted at all have the sum 0 too and are therefore listed.
    if (u.samoInventurnoNula)
        s << QStringLiteral("WHERE st.InventurnoStanje = 0");
    QString red;
    switch (u.poredak) {
    // Both choices give the same order, because the classification label leads the ORDER BY in any
    // case.
    case PoredakListe::KlasifikatorNaziv:
    case PoredakListe::Naziv:
        red = QStringLiteral("r.Naziv");
        break;
    case PoredakListe::Oznaka:
        red = QStringLiteral("r.Oznaka");
        break;
    case PoredakListe::KataloskaOznaka:
        red = QStringLiteral("r.KataloskaOznaka");
        break;
    }
    // Column 1 is the classification label with '***' for none. It must stay first, or the
    // printing would repeat group headings; r.ID fixes the order of goods that tie.
    s << QStringLiteral("ORDER BY 1, ") + red + QStringLiteral(", r.ID");
    return s.tekst();
}

QList<RedInventurneListe> RedoviInventurneListe(ado::TADOConnection& conn, const UvjetiInventurneListe& u) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Seconds, so the query may run for ten minutes.
    q.CommandTimeout = 600;
    q.SQL.SetText(SqlInventurneListe(conn, u));
    q.Open();
    QList<RedInventurneListe> redovi;
    for (q.First(); !q.Eof(); q.Next()) {
        RedInventurneListe r;
        r.klasifikatorOznaka = q.FieldByName("KlasifikatorOznaka").AsString();
        r.klasifikatorNaziv = q.FieldByName("KlasifikatorNaziv").AsString();
        r.oznaka = q.FieldByName("Oznaka").AsString();
        r.naziv = q.FieldByName("Naziv").AsString();
        r.barKod = q.FieldByName("BarKod").AsString();
        r.jm = q.FieldByName("JM").AsString();
        const Currency c = q.FieldByName("InventurnoStanje").AsCurrency(),
                       b = q.FieldByName("KnjigovodstvenoStanje").AsCurrency();
        Currency p = q.FieldByName("P").AsCurrency();
        r.kolicina = c;
        r.knjiznaKolicina = b;
        // Worked example without a consignment price: P 10, counted 8, book 12 give iznos 80,
        // knjizniIznos 120, razlika -4 and razlikaIznos -40.
        r.iznos = p * c;
        // With purchase prices the book side is valued at the period's average, while the counted
        // side uses the last price, so the two amounts can differ even when the quantities agree.
        r.knjiznaCijena = u.poNabavnoj ? q.FieldByName("KnjigovodstvenaCijena").AsCurrency() : p;
        r.knjizniIznos = r.knjiznaCijena * b;
        const Currency pk = q.FieldByName("PK").AsCurrency();
        // The consignment price replaces P from here on, so it reaches cijena and razlikaIznos but
        // not the amounts computed above. The order of these steps therefore decides which price
        // each figure uses.
        if (pk != Currency())
            p = pk;
        r.cijena = p;
        r.razlika = c - b;
        r.razlikaIznos = r.razlika * p;
        // samoRazlike comes first, and when it is set prikaz has no say in which rows print. If no
        // branch applies, ispisan keeps the value a new row starts with.
        if (u.samoRazlike)
            r.ispisan = r.razlika != Currency();
        else if (u.prikaz == PrikazRazlika::SamoVisak)
            r.ispisan = r.razlika > Currency();
        else if (u.prikaz == PrikazRazlika::SamoManjak)
            r.ispisan = r.razlika < Currency();
        redovi << r;
    }
    return redovi;
}

void IspisiInventurnuListu(ado::TADOConnection& conn, QWidget* forma, const UvjetiInventurneListe& u,
                           bool uPreglednik) {
    // The rows are read before the report begins because RepBegin is given their number.
    const QList<RedInventurneListe> redovi = RedoviInventurneListe(conn, u);
    const izvjestaji::FiltriRobe& f = u.filtri;
    const bool visak = u.prikaz == PrikazRazlika::Sve || u.prikaz == PrikazRazlika::SamoVisak;
    const bool manjak = u.prikaz == PrikazRazlika::Sve || u.prikaz == PrikazRazlika::SamoManjak;
    // Eleven fixed columns: five describing the item, three for the book side and three for the
    // count. Each visible difference block adds two, so the full list has 15. The group heading's
    // span depends on this number.
    const int kolona = 11 + (visak ? 2 : 0) + (manjak ? 2 : 0);
    framework::izvjestaj::RepBegin(static_cast<int>(redovi.size()), false);
    reports::GlavaStranice(QStringLiteral("SKLADIŠNO - INVENTURNA LISTA"),
                           QStringLiteral("td { padding: 1mm }"));
    reports::ParametarPreko(u.poNabavnoj ? QStringLiteral("Po zadnjoj nabavnoj cijeni")
                                         : QStringLiteral("Po prodajnoj cijeni s PDV-om"));
    izvjestaji::ParametarRed(QStringLiteral("Poslovna jedinica:"), HtmlTekst(f.poslovnaJedinicaNaziv));
    izvjestaji::ParametarKlasifikatora(f);
    izvjestaji::KrajParametaraRobe();
    framework::izvjestaj::RepHeader(QStringLiteral("Skladišno poslovanje"),
                                    QStringLiteral("Inventurna lista na dan ") +
                                        f.do_.toString(QStringLiteral("dd.MM.yyyy.")));
    RepWrite(QStringLiteral("<table style=\"width: 100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">"
                            "<thead style=\"display: table-header-group\"><tr>"));
    // The first cell of the header also draws the left border; the others rely on their
    // neighbour's right one.
    const auto glava = [](const QString& t, const QString& dodatno, bool prva = false) {
        return QStringLiteral("<td class=\"%1 bojaSiva\" %2><b>%3</b></td>")
            .arg(prva ? QStringLiteral("okvirLTRB") : QStringLiteral("okvirTRB"), dodatno, t);
    };
    // The five item columns span both header rows, so the second row holds cells just for the
    // grouped columns.
    QString h =
        glava(QStringLiteral("R.br."), QStringLiteral("rowspan=\"2\" style=\"text-align: right\""), true) +
        glava(QStringLiteral("Oznaka"), QStringLiteral("rowspan=\"2\"")) +
        glava(QStringLiteral("Naziv"), QStringLiteral("rowspan=\"2\"")) +
        glava(QStringLiteral("Bar kod"), QStringLiteral("rowspan=\"2\"")) +
        glava(QStringLiteral("JM"), QStringLiteral("rowspan=\"2\" style=\"text-align: center\"")) +
        glava(QStringLiteral("Knjigovodstveno"),
              QStringLiteral("colspan=\"3\" style=\"text-align: center\"")) +
        glava(QStringLiteral("Inventurno"), QStringLiteral("colspan=\"3\" style=\"text-align: center\""));
    if (visak)
        h += glava(QStringLiteral("Višak"), QStringLiteral("colspan=\"2\" style=\"text-align: center\""));
    if (manjak)
        h += glava(QStringLiteral("Manjak"), QStringLiteral("colspan=\"2\" style=\"text-align: center\""));
    h += QStringLiteral("</tr><tr>");
    const QString desnoG = QStringLiteral("style=\"text-align: right\"");
    // Runs once for the book block and once for the counted block, whose three subcolumns are the
    // same.
    for (int i = 0; i < 2; ++i)
        h += glava(QStringLiteral("Cijena"), desnoG) + glava(QStringLiteral("Količina"), desnoG) +
             glava(QStringLiteral("Iznos"), desnoG);
    for (int i = 0; i < (visak ? 1 : 0) + (manjak ? 1 : 0); ++i)
        h += glava(QStringLiteral("Količina"), desnoG) + glava(QStringLiteral("Iznos"), desnoG);
    RepWrite(h + QStringLiteral("</tr></thead>"));
    const QString desno =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    const QString lijevo = QStringLiteral("<td class=\"cell\">");
    const QString prazno = QStringLiteral("<td class=\"cell\">&nbsp;</td>");
    Currency knjizni, inventurni, visakUk, manjakUk;
    QString klasifikator;
    int rb = 0;
    bool prvi = true;
    for (const RedInventurneListe& r : redovi) {
        // When RepStep returns false the report is ended first and the run is then aborted, so the
        // totals are not written.
        if (!framework::izvjestaj::RepStep()) {
            framework::izvjestaj::RepEnd(forma, false);
            framework::Abort();
        }
        // prvi forces a heading for the first row even if its label equals the empty starting
        // value. The heading comes before the ispisan test, so a group whose rows are all hidden
        // still shows its heading.
        if (prvi || r.klasifikatorOznaka != klasifikator) {
            prvi = false;
            klasifikator = r.klasifikatorOznaka;
            rb = 0;
            RepWrite(
                QStringLiteral("<tr><td class=\"okvirT bojaZuta\" style=\"text-align: center\"><b>") +
                HtmlTekst(r.klasifikatorOznaka) +
                QStringLiteral("</b></td><td class=\"okvirT bojaZuta\" colspan=\"%1\"><b>").arg(kolona - 1) +
                HtmlTekst(r.klasifikatorNaziv) + QStringLiteral("</b></td></tr>"));
        }
        // Counted before hidden rows are skipped, so an item keeps its number under any filter:
        // with the second of three hidden, 1 and 3 are printed. Numbering restarts in each group.
        ++rb;
        if (!r.ispisan)
            continue;
        // The totals come after the skip and cover printed rows only.
        knjizni += r.knjizniIznos;
        inventurni += r.iznos;
        QString t = QStringLiteral("<tr>") + desno + QString::number(rb) + QStringLiteral(".</td>") + lijevo +
                    HtmlTekst(r.oznaka) + QStringLiteral("</td>") + lijevo + HtmlTekst(r.naziv) +
                    QStringLiteral("</td>") + lijevo + HtmlTekst(r.barKod) + QStringLiteral("</td>") +
                    QStringLiteral("<td class=\"cell\" style=\"text-align: center\">") + HtmlTekst(r.jm) +
                    QStringLiteral("</td>");
        // The sequence must match the header: price, quantity and amount of the book side, then
        // the same for the count.
        for (const Currency& x :
             {r.knjiznaCijena, r.knjiznaKolicina, r.knjizniIznos, r.cijena, r.kolicina, r.iznos})
            t += desno + Iznos(x, 2) + QStringLiteral("</td>");
        // A difference of exactly 0 is neither surplus nor shortage and leaves both blocks blank.
        const bool jeVisak = r.razlika > Currency(), jeManjak = r.razlika < Currency();
        if (jeVisak)
            visakUk += r.razlikaIznos;
        // Shortages are negative and stay so: -40 and -15 give a total of -55.
        if (jeManjak)
            manjakUk += r.razlikaIznos;
        const QString par = desno + Iznos(r.razlika, 2) + QStringLiteral("</td>") + desno +
                            Iznos(r.razlikaIznos, 2) + QStringLiteral("</td>");
        // Blank pairs hold the place of a block that does not apply, so the cells after it stay
        // under their headings.
        if (visak)
            t += jeVisak ? par : prazno + prazno;
        if (manjak)
            t += jeManjak ? par : prazno + prazno;
        RepWrite(t + QStringLiteral("</tr>"));
    }
    const QString zbroj =
        QStringLiteral("<td class=\"okvirT\" style=\"text-align: right; white-space: nowrap\"><b>");
    // Seven cells cover the item columns plus book price and quantity, so the sum lands under the
    // book amount; two more skip the counted price and quantity. With the two sums that makes the
    // eleven fixed columns.
    QString uk = QStringLiteral("<tr><td class=\"okvirT\" colspan=\"7\">&nbsp;</td>") + zbroj +
                 Iznos(knjizni, 2) +
                 QStringLiteral("</b></td><td class=\"okvirT\" colspan=\"2\">&nbsp;</td>") + zbroj +
                 Iznos(inventurni, 2) + QStringLiteral("</b></td>");
    // The empty cell stands under the quantity, as quantities are not totalled; the conditions
    // must match those of the header.
    if (visak)
        uk += QStringLiteral("<td class=\"okvirT\">&nbsp;</td>") + zbroj + Iznos(visakUk, 2) +
              QStringLiteral("</b></td>");
    if (manjak)
        uk += QStringLiteral("<td class=\"okvirT\">&nbsp;</td>") + zbroj + Iznos(manjakUk, 2) +
              QStringLiteral("</b></td>");
    RepWrite(uk + QStringLiteral("</tr></table>"));
    reports::KrajStranice();
    if (uPreglednik)
        framework::izvjestaj::RepEnd(forma, false);
    else
        framework::izvjestaj::RepClose(forma, false);
}

} // namespace goods::inventura
