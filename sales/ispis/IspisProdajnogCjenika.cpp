/*
 * Reads one price list from the database and turns it into HTML parts or an .xlsx workbook. Both
 * writers start with procitaj, which returns the chosen columns, the goods rows and the list's
 * header data. They then walk the rows in the order the statement gave them and take the cell
 * texts from tekstCelije, which also computes the prices that the statement does not deliver. A
 * group begins where a row's classifier text differs from that of the row before, so the grouping
 * depends on the sort order. The column captions act as keys that tie the catalogue, the reading
 * and the formatting.
 */
#include "sales/ispis/IspisProdajnogCjenika.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/KontekstIspisa.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <xlsxwriter.h>

namespace sales::ispis {

namespace {

// The kind of a column decides its alignment and how its value becomes text: amounts and rates are
// numbers set to the right, flags print as DA or NE, and the rest is text.
enum class Vrsta { Tekst, Iznos, Decimalni, Logicki };

// The match is on the exact caption. A caption changed in the catalogue has to be changed here and
// in tekstCelije too, or the column falls through to Tekst and loses its number format and
// alignment.
Vrsta vrstaKolone(const QString& naziv) {
    static const QStringList iznosi{"Nabavna cijena", "Cijena bez PDV-a", "Cijena s PDV-om",
                                    "Cijena VP",      "Cijena EUR",       "Cijena HRK"};
    static const QStringList decimalni{"Rabat", "Rabat VP", "PDV"};
    static const QStringList logicki{"Akcija", "Best-buy", "Posebna ponuda"};
    if (iznosi.contains(naziv))
        return Vrsta::Iznos;
    if (decimalni.contains(naziv))
        return Vrsta::Decimalni;
    if (logicki.contains(naziv))
        return Vrsta::Logicki;
    return Vrsta::Tekst;
}

// One goods row of the statement, its cells as read.
struct RedCjenika {
    // Runs parallel to PodaciCjenika::kolone: entry i is the value of column i. The computed price
    // columns hold a zero here to keep the indexes in step.
    QVector<QVariant> vrijednosti;
    // Inputs of the computed prices, read whether or not the user chose those columns. A NULL in
    // the database arrives as 0.
    long double cijena = 0, rabatVP = 0, cijenaSPDV = 0;
    // Both the caption of the group and the key that the writers compare to find where a group
    // starts.
    QString klasifikator;
};

struct PodaciCjenika {
    QVector<KolonaCjenika> kolone;
    QVector<RedCjenika> redovi;
    // Stays invalid when the header query finds no row.
    QDate datum;
    QString naziv, oznaka, poslovnaJedinica;
    // The rate for the date of the list. tekstCelije divides by it for lists before 2023 and
    // multiplies by it from 2023 on.
    long double tecaj = 0;
    QString valuta;
};

PodaciCjenika procitaj(ado::TADOConnection& conn, const OpcijeIspisaCjenika& o) {
    PodaciCjenika p;
    // The outer loop runs over the user's captions, so the columns come out in the user's order
    // and not in that of the catalogue. A caption the catalogue does not know is dropped without
    // an error.
    for (const QString& naziv : o.Kolone)
        for (const KolonaCjenika& k : KatalogKolonaCjenika())
            if (k.naziv == naziv)
                p.kolone << k;
    QStringList stupci;
    // Columns are aliased by position, because captions hold spaces and accents and the read loop
    // below works by index. For example, "Naziv" followed by "Cijena VP" gives
    // "FakturiranjeRoba.Naziv AS k0, 0::numeric(19,4) AS k1".
    for (int i = 0; i < p.kolone.size(); ++i) {
        const QString& n = p.kolone[i].naziv;
        // tekstCelije works these three prices out itself and does not look at their cells, so a
        // constant zero takes their place in the statement.
        const bool racunska = n == QLatin1String("Cijena VP") || n == QLatin1String("Cijena EUR") ||
                              n == QLatin1String("Cijena HRK");
        stupci << (racunska ? QStringLiteral("0::numeric(19,4)") : p.kolone[i].izraz) + " AS k" +
                      QString::number(i);
    }
    // These four are selected whatever columns the user chose, since the computed prices and the
    // grouping need them. Joining with || gives NULL when either part of the classifier is NULL,
    // and such goods then fall under 'Bez klasifikatora'.
    stupci << QStringLiteral("coalesce(FakturiranjeProdajniCjenikStavke.Cijena, 0) AS fpcsCijena")
           << QStringLiteral("coalesce(FakturiranjeProdajniCjenikStavke.Rabat_VP, 0) AS fpcsRabat_VP")
           << QStringLiteral(
                  "coalesce(FakturiranjeKlasifikatori.Oznaka || ' ' || FakturiranjeKlasifikatori.Naziv,"
                  " 'Bez klasifikatora') AS Klasifikator")
           << QStringLiteral("coalesce(FakturiranjeProdajniCjenikStavke.CijenaSPDV, 0) AS fpcsCijenaSPDV");
    // The left joins keep goods that lack a currency, unit, classifier or tax. The lateral
    // subquery takes the newest tax rate already in force now, not on the date of the list. The
    // RedniBroj condition keeps the last entry of goods that occur more than once: with entries 3
    // and 17 for the same goods, 17 is printed. Goods print when PrikazUCjeniku is 0 or NULL.
    QString sql =
        "SELECT " + stupci.join(", ") +
        " FROM FakturiranjeProdajniCjenikZaglavlja"
        " JOIN FakturiranjeProdajniCjenikStavke ON FakturiranjeProdajniCjenikStavke.ZaglavljeID ="
        " FakturiranjeProdajniCjenikZaglavlja.ID"
        " LEFT JOIN FakturiranjeValute ON FakturiranjeValute.ID = FakturiranjeProdajniCjenikStavke.ValutaID"
        " JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeProdajniCjenikStavke.RobaID"
        " LEFT JOIN FakturiranjeJediniceMjere ON FakturiranjeJediniceMjere.ID = "
        "FakturiranjeRoba.JedinicaMjereID"
        " LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
        "FakturiranjeRoba.KlasifikatorID"
        " LEFT JOIN PoreziNaDodanuVrijednostZaglavlja ON PoreziNaDodanuVrijednostZaglavlja.ID ="
        " FakturiranjeRoba.PorezNaDodanuVrijednostID"
        " LEFT JOIN LATERAL (SELECT x.Stopa FROM PoreziNaDodanuVrijednostStavke x WHERE x.ZaglavljeID ="
        " PoreziNaDodanuVrijednostZaglavlja.ID AND x.OdDatuma <= now() ORDER BY x.OdDatuma DESC LIMIT 1)"
        " PoreziNaDodanuVrijednostStavke ON true"
        " WHERE FakturiranjeProdajniCjenikZaglavlja.ID = :ID"
        " AND FakturiranjeProdajniCjenikStavke.RedniBroj = (SELECT max(m.RedniBroj) FROM"
        " FakturiranjeProdajniCjenikStavke m WHERE m.ZaglavljeID = "
        "FakturiranjeProdajniCjenikStavke.ZaglavljeID"
        " AND m.RobaID = FakturiranjeProdajniCjenikStavke.RobaID)"
        " AND coalesce(FakturiranjeRoba.PrikazUCjeniku, 0) = 0";
    // A NULL status counts as 0, so goods without a status still pass this filter.
    if (o.SamoAktivni)
        sql += " AND coalesce(FakturiranjeRoba.StatusAktivnosti, 0) = 0";
    // Goods without a classifier have a NULL code, which BETWEEN does not accept, so a range
    // leaves them out.
    if (o.RasponKlasifikatora)
        sql += " AND FakturiranjeKlasifikatori.Oznaka BETWEEN :Od AND :Do";
    // The writers compare neighbouring rows only, so rows of one classifier must stand together.
    // Goods without a classifier come first, and names are in order within a group.
    sql += " ORDER BY FakturiranjeKlasifikatori.Oznaka NULLS FIRST, FakturiranjeRoba.Naziv";
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("ID").SetValue(o.CjenikID);
    // Od and Do exist in the statement under this same condition, so the two tests have to stay
    // alike.
    if (o.RasponKlasifikatora) {
        q.Parameters.ParamByName("Od").SetValue(o.OdKlasifikatora);
        q.Parameters.ParamByName("Do").SetValue(o.DoKlasifikatora);
    }
    q.Open();
    for (; !q.Eof(); q.Next()) {
        RedCjenika r;
        for (int i = 0; i < p.kolone.size(); ++i)
            r.vrijednosti << q.FieldByName("k" + QString::number(i)).Value();
        r.cijena = q.FieldByName("fpcsCijena").AsFloat();
        r.rabatVP = q.FieldByName("fpcsRabat_VP").AsFloat();
        r.cijenaSPDV = q.FieldByName("fpcsCijenaSPDV").AsFloat();
        r.klasifikator = q.FieldByName("Klasifikator").AsString();
        p.redovi << r;
    }

    // The header is read by its own statement, so the name, date and currency are there even when
    // no goods row passes the filters.
    ado::TADOQuery z;
    z.SetConnection(&conn);
    // The date travels as YYYY-MM-DD text because that is the form Qt::ISODate parses below.
    z.SQL.SetText(
        "SELECT z.Naziv, z.Oznaka, j.Naziv AS PoslovnaJedinicaNaziv, to_char(z.Datum, 'YYYY-MM-DD') AS"
        " Datum FROM FakturiranjeProdajniCjenikZaglavlja z LEFT JOIN FakturiranjePoslovneJedinice j ON"
        " j.ID = z.PoslovnaJedinicaID WHERE z.ID = :ID");
    z.Parameters.ParamByName("ID").SetValue(o.CjenikID);
    z.Open();
    if (!z.IsEmpty()) {
        p.naziv = z.FieldByName("Naziv").AsString();
        p.oznaka = z.FieldByName("Oznaka").AsString();
        p.poslovnaJedinica = z.FieldByName("PoslovnaJedinicaNaziv").AsString();
        p.datum = QDate::fromString(z.FieldByName("Datum").AsString(), Qt::ISODate);
    }
    // The rate and the currency mark are looked up for midnight of the list's own date, not for
    // the day of printing.
    const QDateTime d(p.datum, QTime(0, 0));
    p.tecaj = funkcije::TecajValuteIskaza(conn, true, d);
    p.valuta = funkcije::OznakaDomaceValute(conn, d);
    return p;
}

// The text of one cell, as the report and the workbook show it.
QString tekstCelije(const PodaciCjenika& p, const RedCjenika& r, int i, int decimala) {
    // The three computed prices are handled first by caption. The other columns are then formatted
    // by their kind from the value that was read.
    const QString& n = p.kolone[i].naziv;
    // Croatia changed from the kuna to the euro on this day. Stored prices of later lists are
    // taken as euro and those of earlier lists as kuna, judged by the date of the list.
    const bool od2023 = p.datum >= QDate(2023, 1, 1);
    // The discount is rounded to four decimals before it is subtracted. A price of 9.99 with 3.33
    // % gives 0.332667, rounded to 0.3327, which leaves 9.6573 for Iznos to format.
    if (n == QLatin1String("Cijena VP"))
        return Iznos(r.cijena - Zaokruzi(4, r.cijena * r.rabatVP / 100), decimala);
    // From 2023 the stored price is the euro price. Before that it is divided by the rate: 100 at
    // a rate of 7.5345 gives 13.27. A zero rate gives 0 and so avoids the division. The result is
    // already rounded to cents, so four decimals add only zeros.
    if (n == QLatin1String("Cijena EUR")) {
        const long double eur =
            od2023 ? Zaokruzi(2, r.cijenaSPDV) : (p.tecaj == 0 ? 0 : Zaokruzi(2, r.cijenaSPDV / p.tecaj));
        return Iznos(eur, decimala);
    }
    // The reverse of the euro column: from 2023 the price is multiplied by the rate, so 13.27 at
    // 7.5345 gives 99.98, and before that the stored price is used as it is.
    if (n == QLatin1String("Cijena HRK"))
        return Iznos(od2023 ? Zaokruzi(2, r.cijenaSPDV * p.tecaj) : Zaokruzi(2, r.cijenaSPDV), decimala);
    const QVariant& v = r.vrijednosti[i];
    switch (vrstaKolone(n)) {
    case Vrsta::Iznos:
        // A missing price stays empty and is not shown as zero. The four-decimal option reaches
        // "Cijena bez PDV-a" alone here; the other stored prices keep two decimals.
        return v.isNull() ? QString()
                          : Iznos(v.toDouble(), n == QLatin1String("Cijena bez PDV-a") ? decimala : 2);
    case Vrsta::Decimalni:
        return v.isNull() ? QString() : Stopa(v.toDouble());
    case Vrsta::Logicki:
        // A flag may come as a Boolean or as a number, where 1 alone means yes. NULL gives NE.
        return (v.typeId() == QMetaType::Bool ? v.toBool() : v.toInt() == 1) ? QStringLiteral("DA")
                                                                             : QStringLiteral("NE");
    case Vrsta::Tekst:
        break;
    }
    return v.toString();
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. naziv is the key that other functions compare with. izraz goes into the statement of
// procitaj and must use the table names joined there. zaglavlje is HTML and may hold <br>, which
// the workbook writer replaces with a space.
const QVector<KolonaCjenika>& KatalogKolonaCjenika() {
    static const QVector<KolonaCjenika> k{
        {"Oznaka", "FakturiranjeRoba.Oznaka", "Oznaka", true},
        {"Oznaka klasifikatora", "FakturiranjeKlasifikatori.Oznaka", "Klasifikator<br>oznaka", false},
        {"Naziv klasifikatora", "FakturiranjeKlasifikatori.Naziv", "Klasifikator<br>naziv", false},
        {"Naziv", "FakturiranjeRoba.Naziv", "Naziv", true},
        {"Opis 1", "FakturiranjeRoba.Opis1", "Opis 1", false},
        {"Opis 2", "FakturiranjeRoba.Opis2", "Opis 2", false},
        {"Bar kod", "FakturiranjeRoba.BarCode", "Bar kod", false},
        {"Kataloška oznaka", "FakturiranjeRoba.KataloskaOznaka", "Kataloška<br>oznaka", false},
        {"Jedinica mjere", "FakturiranjeJediniceMjere.Oznaka", "JM", true},
        {"Slika", "FakturiranjeRoba.Slika", "Slika", false},
        {"Proizvođač", "FakturiranjeRoba.ProizvodjacNaziv", "Proizvođač", false},
        {"Zemlja porijekla", "FakturiranjeRoba.ZemljaPorijekla", "Zemlja<br>porijekla", false},
        {"Jamstvo", "FakturiranjeRoba.Jamstvo", "Jamstvo", false},
        {"Nabavna cijena", "FakturiranjeProdajniCjenikStavke.NabavnaCijena", "Nabavna<br>cijena", false},
        {"Cijena bez PDV-a", "FakturiranjeProdajniCjenikStavke.Cijena", "Cijena<br>bez PDV-a", false},
        {"Cijena s PDV-om", "FakturiranjeProdajniCjenikStavke.CijenaSPDV", "Cijena<br>s PDV-om", true},
        {"Valuta", "FakturiranjeValute.Oznaka", "Valuta", false},
        {"Cijena EUR", "Cijena_EUR", "Cijena EUR", false},
        {"Cijena HRK", "Cijena_HRK", "Cijena HRK", false},
        {"Rabat", "FakturiranjeProdajniCjenikStavke.Rabat", "Rabat", false},
        {"Rabat VP", "FakturiranjeProdajniCjenikStavke.Rabat_VP", "Rabat VP", false},
        {"Cijena VP", "Cijena_VP", "Cijena VP", false},
        {"PDV", "PoreziNaDodanuVrijednostStavke.Stopa", "PDV", false},
        {"Akcija", "FakturiranjeProdajniCjenikStavke.Akcija", "Akcija", false},
        {"Best-buy", "FakturiranjeProdajniCjenikStavke.BestBuy", "Best-buy", false},
        {"Posebna ponuda", "FakturiranjeProdajniCjenikStavke.PosebnaPonuda", "Posebna<br>ponuda", false},
    };
    return k;
}

// The result follows the order of the catalogue, because it is filtered from it by zadano.
QStringList ZadaneKoloneCjenika() {
    QStringList l;
    for (const KolonaCjenika& k : KatalogKolonaCjenika())
        if (k.zadano)
            l << k.naziv;
    return l;
}

int SirinaSlikeCjenika(const QString& tekst) {
    bool ok = false;
    // The whole text must be a number that fits an int: " 45 " gives 45, while "12mm" and an empty
    // text fail and take the default.
    const int n = tekst.trimmed().toInt(&ok);
    if (!ok)
        return 30;
    return n < 0 ? 0 : n;
}

// Works in two stages on one buffer: first the head and the header block, which are moved to
// pocetak, then the title and the table, which stay in html. The header rows go to parametri
// instead when the caller's report header is to show them.
IspisCjenika FormirajProdajniCjenik(ado::TADOConnection& conn, const OpcijeIspisaCjenika& o) {
    const PodaciCjenika p = procitaj(conn, o);
    const int D = o.CetiriDecimale ? 4 : 2;
    const int N = static_cast<int>(p.kolone.size());
    IspisCjenika r;
    r.redova = static_cast<int>(p.redovi.size());
    // An alias of r.html, so text appended to h is already in the result.
    QString& h = r.html;

    // The company.
    ado::TADOQuery ro;
    ro.SetConnection(&conn);
    // The conditions on the account stand in the join and not in WHERE, so a company without a
    // main account still gives a row. LIMIT 1 keeps a single row if several accounts match.
    ro.SQL.SetText(
        "SELECT ro.Naziv, ro.Naziv1, ro.Naziv2, ro.Adresa, ro.Mjesto, ro.EMail, ro.MaticniBroj,"
        " rn.Broj AS Racun, b.Naziv AS Banka, ro.Telefon, ro.Telefax, ro.Logo, ro.LogoWidth,"
        " ro.LogoHeight FROM RadneOrganizacije ro LEFT JOIN Racuni rn ON rn.RadnaOrganizacijaID = ro.ID"
        " AND rn.Glavni = 1 AND rn.PoslovniPartnerID IS NULL LEFT JOIN Banke b ON b.ID = rn.BankaID"
        " WHERE ro.ID = :ID LIMIT 1");
    ro.Parameters.ParamByName("ID").SetValue(o.RadnaOrganizacijaID);
    ro.Open();
    // Reads the current row of ro on every call and gives an empty text when the company was not
    // found, so the page can still be built.
    const auto f = [&ro](const char* ime) {
        return ro.IsEmpty() ? QString() : ro.FieldByName(ime).AsString();
    };
    const QString naziv1 = f("Naziv1").isEmpty() ? f("Naziv") : f("Naziv1");
    // A second name equal to the first is blanked, so the header does not print it twice.
    const QString naziv2 = f("Naziv2") == naziv1 ? QString() : f("Naziv2");

    h += QStringLiteral(
             "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
             "<link rel=\"stylesheet\" href=\"print.css\" type=\"text/css\">\r\n"
             "<title>Fakturiranje - Prodajni cjenik</title>\r\n<script type=\"text/javascript\">\r\n") +
         funkcije::FormirajSkriptuZaLogotip(f("LogoWidth"), f("LogoHeight")) +
         QStringLiteral("</script>\r\n</head>\r\n<body onload=\"resizeAllLogo()\">\r\n");

    // A fixed text that does not depend on p.tecaj, which is used for calculating the prices.
    const QString tecajKonverzije = QStringLiteral("1 EUR = 7,53450 HRK");
    // The value is inserted as HTML. Texts from the database must pass through Html before they
    // are given to it.
    const auto red = [](const QString& oznaka, const QString& vrijednost) {
        return "<tr><td style=\"font-weight: bold\">" + oznaka + "</td><td>" + vrijednost + "</td></tr>\r\n";
    };
    // One set of rows for two places: the logo block shows the date of the list, the report
    // parameters show the date of printing.
    const auto redoviZaglavlja = [&](bool datumIspisa) {
        QString t = red("Naziv:", Html(p.naziv)) + red("Oznaka:", Html(p.oznaka)) +
                    red("Poslovna jedinica:", Html(p.poslovnaJedinica));
        t += datumIspisa ? red("Datum ispisa:", o.Danas.toString("dd.MM.yyyy."))
                         : red("Datum:", p.datum.toString("dd.MM.yyyy."));
        t += red("Valuta:", Html(p.valuta)) + red("Tečaj konverzije:", tecajKonverzije);
        if (o.SamoAktivni)
            t += red("Filter:", "SAMO AKTIVNI ARTIKLI");
        return t;
    };
    // The logo option wins over PodaciIzZaglavlja. With neither, a short block of business unit,
    // currency and conversion rate is written instead.
    if (o.Logotip) {
        h += "<table style=\"width: 100%\">\r\n<tr><td valign=\"top\"><table>\r\n";
        const QString logo = o.PutanjaPrograma + "Logo/" + f("Logo");
        if (!f("Logo").isEmpty() && DatotekaPostoji(logo))
            h += "<tr><td colspan=\"2\"><img id=\"logo1\" src=\"" + Html(logo) + "\" alt=\"\"></td></tr>\r\n";
        h += redoviZaglavlja(false) + "</table></td>\r\n<td align=\"right\" valign=\"top\"><table>\r\n";
        // Empty lines are skipped. The two composed lines contain fixed words, so they print even
        // when their fields are empty.
        for (const QString& t : {naziv1, naziv2, f("Adresa"), f("EMail"),
                                 "MB: " + f("MaticniBroj") + ", Žiro-račun: " + f("Racun"),
                                 "Tel.: " + f("Telefon") + ", Fax: " + f("Telefax")})
            if (!t.isEmpty())
                h += "<tr><td align=\"right\">" + Html(t) + "</td></tr>\r\n";
        h += "</table></td></tr>\r\n</table>\r\n";
    } else if (o.PodaciIzZaglavlja)
        r.parametri = "<table>\r\n" + redoviZaglavlja(true) + "</table>\r\n";
    else
        h += "<table>\r\n<tr><td style=\"font-weight: bold\">" + Html(p.poslovnaJedinica) +
             "</td></tr>\r\n<tr><td style=\"font-weight: bold\">Valuta: " + Html(p.valuta) +
             "</td></tr>\r\n<tr><td style=\"font-weight: bold\">" + tecajKonverzije +
             "</td></tr>\r\n</table>\r\n";
    // The text so far must be copied before the buffer is cleared, because h is r.html itself.
    // What follows starts the second part of the page.
    r.pocetak = h;
    h.clear();
    h += QStringLiteral("<div>&nbsp;</div>\r\n<div style=\"text-align: center; font-weight: bold; font-size: "
                        "2em\">PRODAJNI CJENIK</div>\r\n<div>&nbsp;</div>\r\n");

    // Frame lines.
    QString H1, H2, B1, B2, G;
    // H1 and B1 belong to the first column of the heading and body, H2 and B2 to the others, and G
    // to the group row. With full lines the first column alone draws a left edge, since each later
    // cell shares the right edge of its neighbour. Without lines all five stay empty.
    if (o.Linije == LinijeCjenika::Donja)
        B1 = B2 = QStringLiteral("border-bottom: 1px solid gray; ");
    else if (o.Linije == LinijeCjenika::Sve) {
        H1 = QStringLiteral(
            "border-left: 1px solid gray; border-top: 1px solid gray; border-right: 1px solid gray; ");
        H2 = QStringLiteral("border-top: 1px solid gray; border-right: 1px solid gray; ");
        B1 = QStringLiteral(
            "border-left: 1px solid gray; border-right: 1px solid gray; border-bottom: 1px solid gray; ");
        B2 = QStringLiteral("border-right: 1px solid gray; border-bottom: 1px solid gray; ");
        G = QStringLiteral("border-left: 1px solid gray; border-right: 1px solid gray; ");
    }
    const QString A =
        o.KlasifikatorNaSredini ? QStringLiteral("text-align: center;") : QStringLiteral("text-align: left;");

    // The table-header-group style lets the heading repeat at the top of each printed page.
    h += "<table style=\"width: 100%\" cellspacing=\"0\" cellpadding=\"0\">\r\n<thead style=\"display: "
         "table-header-group\">\r\n<tr>";
    for (int i = 0; i < N; ++i) {
        const bool desno = vrstaKolone(p.kolone[i].naziv) != Vrsta::Tekst &&
                           vrstaKolone(p.kolone[i].naziv) != Vrsta::Logicki;
        h += "<th style=\"" + (i == 0 ? H1 : H2) + (desno ? "text-align: right;" : "text-align: left;") +
             (i == N - 1 ? QStringLiteral(" border-bottom: 1px solid gray")
                         : QStringLiteral(" border-bottom: 1px solid gray; border-right: 1px solid gray")) +
             "\">" + p.kolone[i].zaglavlje + "</th>";
    }
    h += "</tr>\r\n</thead>\r\n<tbody>\r\n";
    for (int k = 0; k < p.redovi.size(); ++k) {
        const RedCjenika& rr = p.redovi[k];
        // Testing k == 0 first keeps the comparison from reaching before the first row.
        if (k == 0 || rr.klasifikator != p.redovi[k - 1].klasifikator)
            h += "<tr><th colspan=\"" + QString::number(N) + "\" style=\"" + G + A +
                 " border-bottom: 1px solid gray\">" + Html(rr.klasifikator) + "</th></tr>\r\n";
        // The stripes follow the row number in the whole list and do not restart with a group.
        const QString boja = k % 2 == 0 ? QStringLiteral("#FFFFFF") : QStringLiteral("#E0E0E0");
        h += QStringLiteral("<tr>");
        for (int i = 0; i < N; ++i) {
            const Vrsta v = vrstaKolone(p.kolone[i].naziv);
            const QString okvir = (i == 0 ? B1 : B2) + "background: " + boja + "; ";
            const QString tekst = tekstCelije(p, rr, i, D);
            if (v == Vrsta::Logicki)
                h += "<td style=\"" + okvir + "text-align: center\">" + tekst + "</td>";
            else if (v != Vrsta::Tekst)
                h += "<td class=\"cell\" style=\"" + okvir + "text-align: right; white-space: nowrap\">" +
                     (tekst.isEmpty() ? kNbsp : tekst) + "</td>";
            else if (p.kolone[i].naziv == QLatin1String("Slika")) {
                // The cell holds a file name relative to the Roba folder. When the name is empty
                // or the file does not exist, the cell gets a blank instead of a broken picture.
                const QString slika = o.PutanjaPrograma + "Roba/" + tekst;
                h += "<td class=\"cell\" style=\"" + okvir + "\">";
                if (!tekst.isEmpty() && DatotekaPostoji(slika))
                    h += QStringLiteral(
                             "<img id=\"slika%1\" src=\"%2\" alt=\"\"><script type=\"text/javascript\">"
                             "document.getElementById('slika%1').style.width = '%3mm';</script>")
                             .arg(k + 1)
                             .arg(Html(slika))
                             .arg(o.SlikaSirina);
                else
                    h += kNbsp;
                h += QStringLiteral("</td>");
            } else
                h += "<td class=\"cell\" style=\"" + okvir + "text-align: left\">" +
                     (tekst.isEmpty() ? kNbsp : Html(tekst)) + "</td>";
        }
        h += QStringLiteral("</tr>\r\n");
        // The spacer row stands between groups, so the last group has none after it.
        if (k + 1 < p.redovi.size() && p.redovi[k + 1].klasifikator != rr.klasifikator)
            h += "<tr><td colspan=\"" + QString::number(N) +
                 "\" style=\"text-align: left; border-bottom: 1px solid gray\">&nbsp;</td></tr>\r\n";
    }
    h += QStringLiteral("</tbody>\r\n</table>\r\n</body>\r\n</html>\r\n");
    return r;
}

// Reads the list anew and does not need the HTML to be built first. The formats belong to the
// workbook and are released with it.
bool ZapisiProdajniCjenikXlsx(ado::TADOConnection& conn, const OpcijeIspisaCjenika& o,
                              const QString& datoteka, QString* greska) {
    const PodaciCjenika p = procitaj(conn, o);
    const int D = o.CetiriDecimale ? 4 : 2;
    const QByteArray ime = QFile::encodeName(datoteka);
    lxw_workbook* wb = workbook_new(ime.constData());
    // Nothing has been allocated when this fails, so returning at once leaks nothing. greska may
    // be null, in which case the caller gets just the false.
    if (!wb) {
        if (greska)
            *greska =
                QStringLiteral("Nije moguće otvoriti knjigu [Prodajni cjenik]\r\nu datoteci ") + datoteka;
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Prodajni cjenik");
    lxw_format* zaglavlje = workbook_add_format(wb);
    format_set_bold(zaglavlje);
    format_set_top(zaglavlje, LXW_BORDER_THIN);
    format_set_bottom(zaglavlje, LXW_BORDER_THIN);
    format_set_bg_color(zaglavlje, 0xD7FAFF); // the sheet's pale header colour
    lxw_format* brojevi = workbook_add_format(wb);
    format_set_align(brojevi, LXW_ALIGN_RIGHT);
    format_set_align(brojevi, LXW_ALIGN_VERTICAL_TOP);
    format_set_text_wrap(brojevi);
    format_set_num_format(brojevi, "#,##0.00");
    lxw_format* tekst = workbook_add_format(wb);
    format_set_align(tekst, LXW_ALIGN_LEFT);
    format_set_align(tekst, LXW_ALIGN_VERTICAL_TOP);
    format_set_text_wrap(tekst);
    format_set_num_format(tekst, "@");
    lxw_format* grupa = workbook_add_format(wb);
    format_set_bold(grupa);
    format_set_top(grupa, LXW_BORDER_THIN);
    format_set_bottom(grupa, LXW_BORDER_THIN);
    lxw_format* crta = workbook_add_format(wb);
    format_set_top(crta, LXW_BORDER_THIN);
    format_set_bottom(crta, LXW_BORDER_THIN);

    const int N = static_cast<int>(p.kolone.size());
    for (int j = 0; j < N; ++j) {
        const Vrsta v = vrstaKolone(p.kolone[j].naziv);
        const bool broj = v == Vrsta::Iznos || v == Vrsta::Decimalni;
        // The format set on the column applies to the data cells below, which are written with a
        // null format of their own.
        worksheet_set_column(ws, static_cast<lxw_col_t>(j), static_cast<lxw_col_t>(j), 20,
                             broj ? brojevi : tekst);
        const QByteArray naslov =
            QString(p.kolone[j].zaglavlje)
                .replace(QRegularExpression("<br>", QRegularExpression::CaseInsensitiveOption), " ")
                .toUtf8();
        worksheet_write_string(ws, 0, static_cast<lxw_col_t>(j), naslov.constData(), zaglavlje);
    }
    // Row 0 is the heading, so the counter moves on before anything is written. With groups of two
    // and one goods rows, the sheet has group 1 in row 1, its goods in rows 2 and 3, a spacer in
    // row 4, group 2 in row 5 and its goods in row 6.
    lxw_row_t red = 0;
    for (int k = 0; k < p.redovi.size(); ++k) {
        const RedCjenika& rr = p.redovi[k];
        ++red;
        if (k == 0 || rr.klasifikator != p.redovi[k - 1].klasifikator) {
            // The blank cells carry the border of the group row across the other columns. They
            // need a format, since the library ignores a blank cell without one.
            for (int j = 1; j < N; ++j)
                worksheet_write_blank(ws, red, static_cast<lxw_col_t>(j), crta);
            const QByteArray g =
                (rr.klasifikator.isEmpty() ? QStringLiteral("Bez klasifikatora") : rr.klasifikator).toUtf8();
            worksheet_write_string(ws, red, 0, g.constData(), grupa);
            ++red;
        }
        for (int j = 0; j < N; ++j) {
            const Vrsta v = vrstaKolone(p.kolone[j].naziv);
            QString t = tekstCelije(p, rr, j, D);
            // Rates are formatted here with two decimals in place of the report's Stopa text. A
            // missing rate keeps its empty text.
            if (v == Vrsta::Decimalni && !rr.vrijednosti[j].isNull())
                t = Iznos(rr.vrijednosti[j].toDouble(), 2);
            // Pictures are not put into the workbook. Their cells and empty ones get a single
            // space.
            if (p.kolone[j].naziv == QLatin1String("Slika") || t.isEmpty())
                t = QStringLiteral(" ");
            const QByteArray b = t.toUtf8();
            // Amounts are written as text too, in the form tekstCelije or the step above gave
            // them.
            worksheet_write_string(ws, red, static_cast<lxw_col_t>(j), b.constData(), nullptr);
        }
        if (k + 1 < p.redovi.size() && p.redovi[k + 1].klasifikator != rr.klasifikator) {
            ++red;
            worksheet_write_string(ws, red, 0, " ", nullptr);
        }
    }
    // Without columns N - 1 would be negative and wrap round in the unsigned column type.
    if (N > 0)
        worksheet_set_selection(ws, 0, static_cast<lxw_col_t>(N - 1), 0, static_cast<lxw_col_t>(N - 1));
    // The file is written at this point, so a full disk or a locked file shows up here and not
    // earlier. The call also frees the workbook, even on failure, so wb must not be used
    // afterwards.
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) {
        if (greska)
            *greska = QStringLiteral("Nije moguće spremiti datoteku:\r\n") + datoteka + " (" +
                      QString::fromUtf8(lxw_strerror(e)) + ")";
        return false;
    }
    return true;
}

} // namespace sales::ispis
