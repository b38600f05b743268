/*
 * Builds the printed goods-received note as one HTML string. IspisiPrijemniList reads the header
 * record, then the lines, then the serial numbers and attributes, and from these assembles every
 * requested copy: heading table, item table with totals, optional recapitulations and signatures.
 * Which columns appear depends on the variant passed in and on settings that come with the header
 * record. The small helpers at the top turn values into escaped text and table cells, so the main
 * function can join ready HTML. OkruzenjeIspisaIzSesije supplies the program folder and the
 * facsimile right from the running session.
 */
#include "goods/purchasing/IspisPrijemnogLista.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/report/ReportEnvironment.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/purchasing/LanacNabavneCijene.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"
#include "shell/dmMain.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

namespace purchasing {

namespace {

using rtl::Currency;

// Database text has to pass through here before it is joined to the markup. Double quotes are
// escaped too, so the result also fits inside a quoted attribute, as the picture path in slika
// needs.
QString html(const QString& s) {
    return s.toHtmlEscaped();
}

// Escaping comes first; in the other order the inserted <br> tags would themselves be escaped and
// printed as text. Just CR LF pairs become breaks, a lone line feed stays as it is.
QString uBr(const QString& s) {
    return html(s).replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

QString i2(Currency x) {
    return html(shell::FormatirajIznos(x, 2));
}

QString kol(Currency x) {
    return html(shell::FormatirajIznos2(x, 3));
}

// A null date gives empty text, so a label can stand with nothing after it.
QString datum(const QVariant& d) {
    return d.isNull() ? QString() : d.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
}

// The content goes in as it is, so the caller must have escaped it. It is joined after arg() has
// filled the opening tag, which keeps a percent sign in the content from being read as a
// placeholder.
QString cel(const QString& x, int span = 1) {
    return QStringLiteral("<td class=\"broj\"%1>")
               .arg(span > 1 ? QStringLiteral(" colspan=\"%1\"").arg(span) : QString()) +
           x + QStringLiteral("</td>");
}

// The same contract as cel, for the cells of the totals row: x is ready HTML, and a span of 1
// writes no colspan.
QString sum(const QString& x, int span = 1) {
    return QStringLiteral("<td class=\"sum okvirT\"%1>")
               .arg(span > 1 ? QStringLiteral(" colspan=\"%1\"").arg(span) : QString()) +
           x + QStringLiteral("</td>");
}

// A percent with no decimals when it is whole, else with one when that shows it exactly (when
// allowed), else with two.
QString posto(long double p, bool jednaDecimala) {
    // The cast drops the fraction, so equality means a whole number: 25 prints without decimals,
    // 12.5 goes on to the next test.
    if (p == static_cast<long long>(p))
        return shell::FormatirajIznos(p, 0) + "%";
    // Comparing with the value rounded to four decimals, rather than with p itself, tolerates
    // binary fractions. 12.5 is the same at one and at four decimals and gets one; 12.25 becomes
    // 12.3 against 12.25 and falls through to two.
    if (jednaDecimala && LanacNabavneCijene::ZaokruziNa(1, p) == LanacNabavneCijene::ZaokruziNa(4, p))
        return shell::FormatirajIznos(p, 1) + "%";
    return shell::FormatirajIznos(p, 2) + "%";
}

// The three values are filled in by a single arg() call, so a percent sign in the path cannot be
// taken for another placeholder. The id should differ for each picture in the document, which is
// why the caller adds the copy number.
QString slika(const QString& id, const QString& put, const QString& stil) {
    return QStringLiteral("<td style=\"%1\" align=\"center\"><img id=\"%2\" src=\"%3\" alt=\"\"></td>")
        .arg(stil, id, html(put));
}

} // namespace

// The facsimile stays off unless the session's rights query is open, has a record and holds "1" in
// Faksimil_Ukljuci. The tests run in that order because the field can be read only after the
// module and the query are known to be there.
OkruzenjeIspisaNabave OkruzenjeIspisaIzSesije() {
    OkruzenjeIspisaNabave o;
    o.putanjaPrograma = framework::reportEnvironment().programFolder;
    o.faksimilUkljuci =
        shell::dmMain && shell::dmMain->qPrava.Active() && !shell::dmMain->qPrava.IsEmpty() &&
        shell::dmMain->qPrava.FieldByName("Faksimil_Ukljuci").AsString() == QLatin1String("1");
    return o;
}

// Returns an empty string when the header is not found, and also when brojPrimjeraka is below 1.
// email may be null; if given, it is set once both queries have run, so after a missing header it
// still holds what the caller put there.
QString IspisiPrijemniList(ado::TADOConnection& conn, const QString& zaglavljeID,
                           const QString& nazivDokumenta, int brojPrimjeraka, const VarijantaIspisa& v,
                           const OkruzenjeIspisaNabave& o, QString* email) {
    // The margin columns need the selling columns as well: a variant with marza but without
    // prodajne prints no margin. These three flags decide the columns in the headings, rows and
    // totals alike, so a change to one place must be made in all of them.
    const bool P = v.nabavne, M = v.marza && v.prodajne, S = v.prodajne;
    const bool samoProdajne = S && !P;
    QStringList troskoviZaglavlja, troskoviStavke, cijeneTroskova;
    // Each cost kind contributes three column names built from its prefix: header amount, line
    // amount and line price. COALESCE around every term keeps one null cost from turning the whole
    // sum into null. They are put into the SQL text because column names cannot be passed as
    // parameters.
    for (int k = 0; k < kBrojTroskova; ++k) {
        const QString t = PrefiksTroska(static_cast<Trosak>(k));
        troskoviZaglavlja << QStringLiteral("COALESCE(z.%1Iznos, 0)").arg(t);
        troskoviStavke << QStringLiteral("COALESCE(s.%1Iznos, 0)").arg(t);
        cijeneTroskova << QStringLiteral("COALESCE(s.%1Cijena, 0)").arg(t);
    }
    ado::TADOQuery z(nullptr, QStringLiteral("qIspisZaglavlja"));
    z.SetConnection(&conn);
    // The related tables are joined with LEFT JOIN, so a header without a partner, a cost centre
    // or a facsimile clerk still prints, with those parts left out or blank. The %1 becomes the
    // sum of the header's cost columns.
    z.SQL.SetText(
        QStringLiteral(
            "SELECT z.RadnaOrganizacijaID, z.Broj, z.Datum, z.Napomena, z.Opis, pp.Naziv1 AS Partner, "
            "concat_ws(' ', pp.Mjesto, pp.Adresa) AS Adresa, concat_ws(' ', pp.KontaktOsoba, pp.Telefon) AS "
            "OsobaTelefon, pp.EMail AS PPEmail, pp.MIBPG AS PPMIBPG, pp.PorezniBroj AS OIB, (SELECT r.Broj "
            "FROM "
            "Racuni r WHERE r.PoslovniPartnerID = pp.ID AND ISNULL(r.Glavni, 0) = 1 ORDER BY r.Broj LIMIT 1) "
            "AS "
            "PPIBAN, COALESCE(pp.NijeUSustavuPDVa, 0) AS IzvanPDVa, pj.Oznaka AS JedinicaOznaka, pj.Naziv AS "
            "Jedinica, COALESCE(pj.PorezNaPotrosnju, 0) AS PNP, "
            "COALESCE(ro.NabavaIspisPrijemnogListaUTriReda, 0) AS IspisUTriReda, "
            "COALESCE(ro.NabavaNeIspisujPojedinacneIznoseNaPrijemnomListu, 0) AS NeIspisujPojedinacneIznose, "
            "ro.Faksimil_SlikaPecata, dj.Faksimil_SlikaPotpisa, COALESCE(z.Faksimil_Ispisi, 0) AS "
            "Faksimil_Ispisi, COALESCE(d.IspisRobaOznaka, 0) AS IspisRobaOznaka, "
            "COALESCE(d.IspisRobaBarCode, 0) "
            "AS IspisRobaBarCode, COALESCE(d.IspisRobaKataloskaOznaka, 0) AS IspisRobaKataloskaOznaka, "
            "COALESCE(d.UnoseSeKomadi, 0) AS UnoseSeKomadi, COALESCE(d.IspisValutaKonverzija, 0) AS "
            "IspisValutaKonverzija, mt.Naziv AS MjestoTroska, "
            "z.URBroj, z.URDatum, COALESCE(z.URUkupniIznos, 0) AS URUkupniIznos, COALESCE(z.URNeoporezivo, "
            "0) AS "
            "URNeoporezivo, COALESCE(z.UROsnovica0, 0) + COALESCE(z.UROsnovica22, 0) + "
            "COALESCE(z.UROsnovica23, 0) "
            "+ COALESCE(z.UROsnovica10, 0) AS UROsnovica, COALESCE(z.URPretporez22MSO, 0) + "
            "COALESCE(z.URPretporez22NMSO, 0) + COALESCE(z.URPretporez10MSO, 0) + "
            "COALESCE(z.URPretporez10NMSO, 0) "
            "+ COALESCE(z.URPretporez23MSO, 0) + COALESCE(z.URPretporez23NMSO, 0) AS URPretporez, (%1) AS "
            "ZavisniTroskoviZaglavljeIznos, COALESCE(z.TUslugeIznos, 0) AS TroskoviNaRacunu, "
            "z.UlazniDokumentBroj, z.UlazniDokumentDatum, u.Naziv AS UlazniDokumentNaziv "
            "FROM FakturiranjeZaglavlja z LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
            "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
            "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
            "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
            "LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.Faksimil_DjelatnikID "
            "LEFT JOIN MjestaTroska mt ON mt.ID = z.MjestoTroskaID "
            "LEFT JOIN FakturiranjeUlazniDokumenti u ON u.ID = z.UlazniDokumentID WHERE z.ID = :id")
            .arg(troskoviZaglavlja.join(QStringLiteral(" + "))));
    z.Parameters.ParamByName("id").SetValue(sales::GuidParametar(zaglavljeID), ado::ftGuid);
    z.Open();
    // Leaves before the lines are read and before email is touched.
    if (z.IsEmpty())
        return {};
    // These four read the single header record, on which z stays for the whole function: c as an
    // amount, t as escaped text, b as a flag that is true just for 1, ima as a test for non-empty
    // text. Free text that may hold line breaks goes through uBr instead of t.
    auto c = [&z](const char* n) { return z.FieldByName(QLatin1String(n)).AsCurrency(); };
    auto t = [&z](const char* n) { return html(z.FieldByName(QLatin1String(n)).AsString()); };
    auto b = [&z](const char* n) { return z.FieldByName(QLatin1String(n)).AsInteger() == 1; };
    auto ima = [&z](const char* n) { return !z.FieldByName(QLatin1String(n)).AsString().isEmpty(); };
    // The document's own date, not today's, selects the VAT status, the currency marks and the
    // exchange rate below, so a later reprint uses the values that applied on that day.
    const QDateTime dan = z.FieldByName("Datum").AsDateTime();
    const bool uPDVu =
        funkcije::USustavuPDVaNaDan(conn, z.FieldByName("RadnaOrganizacijaID").AsString(), dan);
    const bool pnp = b("PNP");
    const bool triReda = b("IspisUTriReda");
    const bool bezPojedinacnih = b("NeIspisujPojedinacneIznose");
    const bool oznaka = b("IspisRobaOznaka"), barKod = b("IspisRobaBarCode"),
               katalog = b("IspisRobaKataloskaOznaka");
    const bool komadi = b("UnoseSeKomadi");
    // Opens the invoice cells for date and amount, base and tax. A non-zero total or taxable base
    // is enough; a non-taxable amount on its own does not open them.
    const bool iznosiURA = c("URUkupniIznos") != Currency() || c("UROsnovica") != Currency();
    const QString kratica = html(funkcije::KraticaDomaceValute(conn, dan));
    // The span of a line's text, return-fee and LOT cells after the name column.
    const int raspon = P && S ? (M ? 12 : 10) : P ? 6 : S ? (M ? 7 : 5) : 0;

    // One result set serves all copies and is rewound for each. Goods are joined with an inner
    // join, so a line without a matching goods record is neither printed nor totalled.
    ado::TADOQuery s(nullptr, QStringLiteral("qIspisStavki"));
    s.SetConnection(&conn);
    // %1 is the sum of the costs per unit and %2 the sum of their amounts for the line. RUCIznos
    // is read under two names, MarzaIznos for the margin column and RUCIznos for the
    // recapitulation. The VAT amounts are calculated here from the price without VAT: 10 at 25
    // percent gives 10 / 100 * 25 = 2.5.
    s.SQL.SetText(
        QStringLiteral(
            "SELECT s.ID AS StavkaID, s.RobaNaziv, s.Opis AS OpisStavke, s.Napomena AS NapomenaStavke, "
            "s.DatumUsluge, r.Naziv2 AS NazivRobe2, r.InicijalnaPozicija AS Pozicija, r.Oznaka AS "
            "OznakaRobe, "
            "r.BarCode, r.KataloskaOznaka, COALESCE(r.Masa, 0) AS Masa, jm.Oznaka AS JedinicaMjere, "
            "jm2.Oznaka AS MedjuodnosJedinicaMjere, COALESCE(s.UlaznaKolicina, 0) AS UlaznaKolicina, "
            "COALESCE(s.UlaznaCijena, 0) AS UlaznaCijena, round(COALESCE(s.UlaznaKolicina, 0) * "
            "COALESCE(s.UlaznaCijena, 0), 4) AS UlazniIznos, COALESCE(s.UlazniRabatPosto, 0) AS "
            "UlazniRabatPosto, "
            "COALESCE(s.UlazniRabatCijena, 0) AS UlazniRabatCijena, COALESCE(s.UlazniRabatIznos, 0) AS "
            "UlazniRabatIznos, (%1) AS ZavisniTroskoviStavkaCijena, (%2) AS ZavisniTroskoviStavkaIznos, "
            "COALESCE(s.UlaznaNabavnaCijena, 0) AS UlaznaNabavnaCijena, COALESCE(s.UlaznaNabavnaCijenaIznos, "
            "0) AS "
            "UlaznaNabavnaCijenaIznos, COALESCE(s.RUCPosto, 0) AS MarzaPosto, COALESCE(s.RUCCijena, 0) AS "
            "MarzaCijena, COALESCE(s.RUCIznos, 0) AS MarzaIznos, COALESCE(s.RUCIznos, 0) AS RUCIznos, "
            "COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS PDVPosto, COALESCE(s.ProdajnaCijenaBezPDVa, 0) "
            "AS "
            "ProdajnaCijenaBezPDVa, COALESCE(s.ProdajniIznosBezPDVa, 0) AS ProdajniIznosBezPDVa, "
            "COALESCE(s.ProdajnaCijenaSPDVom, 0) AS ProdajnaCijenaSPDVom, COALESCE(s.ProdajniIznosSPDVom, 0) "
            "AS "
            "ProdajniIznosSPDVom, round(COALESCE(s.ProdajnaCijenaBezPDVa, 0) / 100 * "
            "COALESCE(s.PorezNaDodanuVrijednostPosto, 0), 4) AS ProdajnaPDVCijena, "
            "round(COALESCE(s.ProdajniIznosBezPDVa, 0) / 100 * COALESCE(s.PorezNaDodanuVrijednostPosto, 0), "
            "4) AS "
            "ProdajniPDVIznos, round(COALESCE(s.ProdajniIznosBezPDVa, 0) / 100 * "
            "COALESCE(s.PorezNaPotrosnjuPosto, "
            "0), 4) AS PorezNaPotrosnjuIznos, COALESCE(s.UlazniPDVIznos, 0) AS UlazniPDVIznos, "
            "COALESCE(s.UlazniIznosSPDVom, 0) AS UlazniIznosSPDVom, COALESCE(s.PovratnaNaknadaCijena, 0) AS "
            "PovratnaNaknadaCijena, COALESCE(s.PovratnaNaknadaIznos, 0) AS PovratnaNaknadaIznos, "
            "COALESCE(s.UlazKomada, 0) AS UlazKomada, s.LOTBroj, COALESCE(s.IzlaznaKolicina, 0) AS "
            "IzlaznaKolicina, "
            "COALESCE(s.IzlaznaKolicinaZita, 0) AS IzlaznaKolicinaZita, COALESCE(s.UlazniKaloPostotak, 0) AS "
            "UlazniKaloPostotak, COALESCE(s.UlaznaVlagaZitaPosto, 0) AS UlaznaVlagaZitaPosto "
            "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
            "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
            "LEFT JOIN FakturiranjeJediniceMjere jm2 ON jm2.ID = r.MedjuodnosJedinicaMjereID "
            "WHERE s.ZaglavljeID = :id ORDER BY s.RedniBroj")
            .arg(cijeneTroskova.join(QStringLiteral(" + ")), troskoviStavke.join(QStringLiteral(" + "))));
    s.Parameters.ParamByName("id").SetValue(sales::GuidParametar(zaglavljeID), ado::ftGuid);
    s.Open();
    // A document without lines reports an empty address even if the partner has one.
    if (email)
        *email = s.IsEmpty() ? QString() : z.FieldByName("PPEmail").AsString();

    // The serial numbers and attributes of the lines, by line.
    QMap<QString, QString> dodaci;
    {
        // Serial numbers are fetched for the whole document at once and sorted into the map by
        // line ID, which avoids a query per line. The key is the ID's text as AsString gives it,
        // and the item loop looks it up in the same form.
        ado::TADOQuery sb(nullptr, QStringLiteral("qSerijskiBrojevi"));
        sb.SetConnection(&conn);
        sb.SQL.SetText(QStringLiteral(
            "SELECT b.StavkaID, b.SerijskiBroj, COALESCE(b.Kolicina, 0) AS Kolicina FROM "
            "FakturiranjeStavkeSerijskiBrojevi b JOIN FakturiranjeStavke f ON f.ID = b.StavkaID WHERE "
            "f.ZaglavljeID = :id AND COALESCE(b.SerijskiBroj, '') <> '' ORDER BY b.StavkaID, "
            "b.SerijskiBroj"));
        sb.Parameters.ParamByName("id").SetValue(sales::GuidParametar(zaglavljeID), ado::ftGuid);
        sb.Open();
        // Every fragment starts with a line break because it is later appended to the goods' name
        // in the same cell. The text is escaped here, so it must not be escaped again there.
        for (sb.First(); !sb.Eof(); sb.Next())
            dodaci[sb.FieldByName("StavkaID").AsString()] +=
                "<br>- SN: " + html(sb.FieldByName("SerijskiBroj").AsString()) +
                ", Kol: " + kol(sb.FieldByName("Kolicina").AsCurrency());
        // Runs after the serial numbers and appends to the same entries, so a line that has both
        // lists its serial numbers first. The attribute tables are joined with LEFT JOIN, so a
        // record without a value still prints, with a blank in its place.
        ado::TADOQuery at(nullptr, QStringLiteral("qAtributi"));
        at.SetConnection(&conn);
        at.SQL.SetText(QStringLiteral(
            "SELECT s.StavkaID, a.Naziv, v.Vrijednost, COALESCE(s.Kolicina, 0) AS Kolicina, s.Opis FROM "
            "FakturiranjeStavkeAtributi s JOIN FakturiranjeStavke f ON f.ID = s.StavkaID LEFT JOIN "
            "FakturiranjeAtributiStavke v ON v.ID = s.AtributStavkaID LEFT JOIN FakturiranjeAtributi a ON "
            "a.ID = "
            "s.AtributID WHERE f.ZaglavljeID = :id ORDER BY s.StavkaID, a.Naziv, v.Vrijednost"));
        at.Parameters.ParamByName("id").SetValue(sales::GuidParametar(zaglavljeID), ado::ftGuid);
        at.Open();
        for (at.First(); !at.Eof(); at.Next()) {
            // The subscript creates an empty entry for a line that had no serial numbers, and the
            // reference lets the description below extend the same text.
            QString& d = dodaci[at.FieldByName("StavkaID").AsString()];
            d += "<br>- " + html(at.FieldByName("Naziv").AsString()) + ": " +
                 html(at.FieldByName("Vrijednost").AsString()) +
                 ", Kol: " + kol(at.FieldByName("Kolicina").AsCurrency());
            if (!at.FieldByName("Opis").AsString().isEmpty())
                d += "<br>&nbsp;&nbsp;" + html(at.FieldByName("Opis").AsString());
        }
    }

    // All copies are collected in this one string, one after another.
    QString h;
    // Everything that belongs to one copy, above all the totals and the line counter, is declared
    // inside this loop. Kept outside, the second copy would show doubled sums.
    for (int primjerak = 1; primjerak <= brojPrimjeraka; ++primjerak) {
        h += QStringLiteral("<h2>") + html(nazivDokumenta) + QStringLiteral(" br. ") + t("Broj") +
             QStringLiteral("</h2>\n<table width=\"100%\" border=\"0\" cellspacing=\"0\">\n");
        h += QStringLiteral("<tr><td><b>PJ:</b></td><td>") + t("JedinicaOznaka") + " " + t("Jedinica") +
             "</td>";
        // The supplier's cell spans three rows: this one, the date and the currency. Those two
        // rows therefore add just an empty label cell before the invoice cells, and the fourth row
        // fills all its columns again. A variant with selling prices alone shows no supplier,
        // invoice or cost data here.
        if (!samoProdajne) {
            h += QStringLiteral("<td><b>Dobavljač:</b></td><td rowspan=\"3\">") + t("Partner");
            if (ima("Adresa"))
                h += "<br>" + t("Adresa");
            if (ima("OsobaTelefon"))
                h += "<br>" + t("OsobaTelefon");
            // The two identifiers share one line, so the break is written once if either is
            // present.
            if (ima("OIB") || ima("PPMIBPG")) {
                h += "<br>";
                if (ima("OIB"))
                    h += QStringLiteral("OIB: ") + t("OIB");
                if (ima("PPMIBPG"))
                    h += QStringLiteral(" MIBPG:") + t("PPMIBPG");
            }
            if (ima("PPIBAN"))
                h += QStringLiteral("<br>IBAN: ") + t("PPIBAN");
            h += "</td>";
            if (ima("URBroj"))
                h += QStringLiteral("<td><b>URA broj:</b></td><td>") + t("URBroj") + "</td>";
        } else {
            h += "<td></td><td></td>";
        }
        h += "</tr>\n<tr><td><b>Datum:</b></td><td>" + html(datum(dan)) + "</td>";
        // The empty cell stands under the supplier label; the column after it is still taken by
        // the spanning supplier cell.
        if (!samoProdajne && iznosiURA)
            h += QStringLiteral("<td></td><td><b>Datum/Iznos:</b></td><td>") +
                 html(datum(z.FieldByName("URDatum").Value())) + " " + i2(c("URUkupniIznos")) + "</td>";
        h += QStringLiteral("</tr>\n<tr><td><b>Valuta:</b></td><td>") +
             html(funkcije::OznakaDomaceValute(conn, dan)) + "</td>";
        if (!samoProdajne && iznosiURA)
            h += QStringLiteral("<td></td><td><b>Osnovica/Neoporezivo:</b></td><td>") + i2(c("UROsnovica")) +
                 " / " + i2(c("URNeoporezivo")) + "</td>";
        h += QStringLiteral("</tr>\n<tr><td><b>Broj:</b></td><td>") + t("Broj") + "</td>";
        if (!samoProdajne) {
            // Without costs two empty cells hold the place, so the invoice tax after them stays in
            // the fifth column under the other invoice labels.
            if (c("ZavisniTroskoviZaglavljeIznos") != Currency())
                h += QStringLiteral("<td><b>Zav.trošak:</b></td><td>") +
                     i2(c("ZavisniTroskoviZaglavljeIznos")) + "</td>";
            else
                h += "<td></td><td></td>";
            if (iznosiURA)
                h += QStringLiteral("<td><b>Porez na URA:</b></td><td>") + i2(c("URPretporez")) + "</td>";
        }
        h += "</tr>\n";
        // The label is the name of the incoming document's kind from its own table, so it changes
        // with the data. This row does not depend on the price variant.
        if (ima("UlazniDokumentBroj"))
            h += QStringLiteral("<tr><td></td><td></td><td><b>Datum dok:</b></td><td>") +
                 html(datum(z.FieldByName("UlazniDokumentDatum").Value())) + "</td><td><b>" +
                 t("UlazniDokumentNaziv") + ": </b></td><td>" + t("UlazniDokumentBroj") + "</td></tr>\n";
        if (ima("MjestoTroska"))
            h +=
                QStringLiteral("<tr><td><b>Mjesto troška:</b></td><td>") + t("MjestoTroska") + "</td></tr>\n";
        h += "</table>\n<div><br><br></div>\n";
        // uBr keeps the line breaks entered in the description, which t would leave as plain white
        // space.
        if (ima("Opis"))
            h += QStringLiteral(
                     "<div style=\"text-align: justify; border: 1px solid black; padding: 3mm\"><b>Opis: ") +
                 uBr(z.FieldByName("Opis").AsString()) + "</b></div><div>&nbsp;</div>\n";

        // The headings.
        QString natpisSifre;
        // Names the codes that the amount row prints under the goods' name; the same three flags
        // are tested there in the same order.
        if (oznaka)
            natpisSifre += QStringLiteral("Oznaka ");
        if (barKod)
            natpisSifre += QStringLiteral("- Bar kod ");
        if (katalog)
            natpisSifre += QStringLiteral("- Kat.oznaka");
        // There are two heading rows because a line takes at least two: the first names the
        // per-unit values of the price row, the second the amounts below them.
        h += QStringLiteral("<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">\n<tr><th>Naziv "
                            "robe</th><th>Količina</th>");
        // In the two-row layout discount, margin and VAT each take two columns, percent and
        // amount. The three-row layout keeps one column for each and puts the per-unit amount in a
        // row of its own. The purchase block is thus five columns wide or four.
        if (P)
            h += QStringLiteral("<th>Ulaz.cijena</th>") +
                 (triReda ? QStringLiteral("<th>Rabat %</th>")
                          : QStringLiteral("<th colspan=\"2\">Rabat</th>")) +
                 QStringLiteral("<th>Zav.</th><th>Nab.cijena</th>");
        if (M)
            h +=
                triReda ? QStringLiteral("<th>Marža %</th>") : QStringLiteral("<th colspan=\"2\">Marža</th>");
        if (S)
            h += QStringLiteral("<th>Bez PDV-a</th>") +
                 (triReda ? QStringLiteral("<th>PDV %</th>") : QStringLiteral("<th colspan=\"2\">PDV</th>")) +
                 QStringLiteral("<th>Cijena</th>");
        h += QStringLiteral("</tr>\n<tr><th>") + html(natpisSifre) + QStringLiteral("</th><th>Mjera</th>");
        // Matches the width chosen in the first heading row: one cell under a single heading, two
        // under a heading with colspan 2.
        const QString dvaIznosa =
            triReda ? QStringLiteral("<th>Iznos</th>") : QStringLiteral("<th>%</th><th>Iznos</th>");
        if (P)
            h += QStringLiteral("<th>Iznos</th>") + dvaIznosa + QStringLiteral("<th>troš</th><th>Iznos</th>");
        if (M)
            h += dvaIznosa;
        if (S)
            h += QStringLiteral("<th>Iznos</th>") + dvaIznosa + QStringLiteral("<th>Iznos</th>");
        h += "</tr>\n";

        // Sums by column name. A name that was never added reads as zero through value(), so a
        // document without lines prints zero totals.
        QMap<QString, Currency> zbroj;
        // Each name must be a column of the line query, since the loop reads the field by this
        // name and adds it under the same one. All are summed whatever the variant shows, because
        // the recapitulation and the currency total take their figures from here too.
        const char* const zbrojeni[] = {"UlaznaKolicina",
                                        "UlazniIznos",
                                        "UlazniRabatIznos",
                                        "ZavisniTroskoviStavkaIznos",
                                        "UlaznaNabavnaCijenaIznos",
                                        "MarzaIznos",
                                        "ProdajniIznosBezPDVa",
                                        "ProdajniPDVIznos",
                                        "ProdajniIznosSPDVom",
                                        "RUCIznos",
                                        "UlazniPDVIznos",
                                        "UlazniIznosSPDVom",
                                        "PovratnaNaknadaIznos",
                                        "PorezNaPotrosnjuIznos",
                                        "Masa"};
        // The printed number is counted here and is not the stored RedniBroj, so gaps in the
        // stored order do not show. It also alternates the background.
        int n = 0;
        // First() rewinds the query, which the previous copy has left at its end.
        for (s.First(); !s.Eof(); s.Next()) {
            ++n;
            auto f = [&s](const char* ime) { return s.FieldByName(QLatin1String(ime)).AsCurrency(); };
            auto tx = [&s](const char* ime) { return s.FieldByName(QLatin1String(ime)).AsString(); };
            // Every row belonging to one line starts with this tag, so they share a shade: #FAFAFA
            // for odd lines, #F0F0F0 for even ones.
            const QString red = "<tr style=\"background-color: " +
                                (n % 2 ? QStringLiteral("#FAFAFA") : QStringLiteral("#F0F0F0")) + "\">";
            // Stays empty for goods without a mass; the amount row tests that before printing it.
            const QString masa = f("Masa") != Currency() ? html(shell::FormatirajIznos2(f("Masa"), 3)) + " " +
                                                               html(tx("MedjuodnosJedinicaMjere"))
                                                         : QString();
            // The price row.
            QString naziv = html(tx("RobaNaziv"));
            if (!tx("NazivRobe2").isEmpty())
                naziv += "<br>" + html(tx("NazivRobe2"));
            // A non-zero IzlaznaKolicinaZita marks a grain line, whose cell then also gives the
            // weighbridge quantity, the loss percentage, the received quantity and the moisture.
            // The same test decides below which lines enter the grain totals.
            if (f("IzlaznaKolicinaZita") != Currency())
                naziv += "<br>- Količina iz vagarinke: " + i2(f("IzlaznaKolicina")) +
                         "<br>- Ulazni kalo %: " + i2(f("UlazniKaloPostotak")) + " % " +
                         "<br>- Ulazna količina: " + i2(f("UlaznaKolicina")) +
                         "<br>- Ulazna vlaga: " + i2(f("UlaznaVlagaZitaPosto")) + " % ";
            // Already HTML, so it is appended without escaping; value() gives empty text for a
            // line with no serial numbers or attributes.
            naziv += dodaci.value(tx("StavkaID"));
            h += red + "<td>" + naziv + "</td>" + cel(kol(f("UlaznaKolicina")));
            if (P) {
                // The purchase price shows four decimals where the other prices show two. The
                // discount percent may take the one-decimal form, so 12.5 prints with one decimal.
                h += cel(html(shell::FormatirajIznos(f("UlaznaCijena"), 4))) +
                     cel(html(posto(s.FieldByName("UlazniRabatPosto").AsFloat(), true)));
                // The three-row layout has no column for this amount here; it goes to the second
                // row instead.
                if (!triReda)
                    h += cel(i2(f("UlazniRabatCijena")));
                h += cel(i2(f("ZavisniTroskoviStavkaCijena"))) + cel(i2(f("UlaznaNabavnaCijena")));
            }
            if (M) {
                // Without the one-decimal form a margin of 12.5 prints with two decimals, and a
                // whole one with none.
                h += cel(html(posto(s.FieldByName("MarzaPosto").AsFloat(), false)));
                if (!triReda)
                    h += cel(i2(f("MarzaCijena")));
            }
            if (S) {
                // The VAT rate is printed without decimals here, while the tax recapitulation
                // shows it with two.
                h += cel(i2(f("ProdajnaCijenaBezPDVa"))) +
                     cel(html(shell::FormatirajIznos(
                             static_cast<long double>(s.FieldByName("PDVPosto").AsFloat()), 0)) +
                         "%");
                if (!triReda)
                    h += cel(i2(f("ProdajnaPDVCijena")));
                h += cel(i2(f("ProdajnaCijenaSPDVom")));
            }
            h += "</tr>\n";
            // The second row of the three-row layout: the number, position and mass, the per-unit amounts.
            const bool drugiRed = triReda && !bezPojedinacnih;
            // When the organisation suppresses individual amounts, the three-row layout drops this
            // row, and the mass moves to the amount row.
            if (drugiRed) {
                h += red + "<td>" + QString::number(n) + ". &nbsp;";
                if (!tx("Pozicija").isEmpty())
                    h += "Pozicija: " + html(tx("Pozicija")) + " ";
                h += masa + "</td>";
                // The span of 3 covers quantity, purchase price and discount, which brings the
                // right-hand figure under the discount percent. The two empty cells stand under
                // the dependent costs and the purchase cost.
                if (P)
                    h += cel(i2(f("UlazniRabatCijena")), 3) + "<td></td><td></td>";
                else
                    h += QStringLiteral("<td></td>").repeated(M ? 1 : S ? 2 : 1);
                // The empty cell after the margin fills the column of the price without VAT, so
                // the VAT amount that follows lands under the VAT percent.
                if (M)
                    h += cel(i2(f("MarzaCijena"))) + "<td></td>";
                if (S)
                    h += cel(i2(f("ProdajnaPDVCijena"))) + "<td></td>";
                h += "</tr>\n";
            }
            // The pieces of the line.
            if (komadi && f("UlazKomada") != Currency())
                h += red + "<td>Komada: " + html(shell::FormatirajIznos2(f("UlazKomada"), 0)) +
                     " - Težina po komadu: " +
                     html(shell::FormatirajIznos2(LanacNabavneCijene::Broj(f("UlaznaKolicina")) /
                                                      LanacNabavneCijene::Broj(f("UlazKomada")),
                                                  3)) +
                     " " + html(tx("JedinicaMjere")) + "</td><td colspan=\"12\"></td></tr>\n";
            // The amount row.
            h += red + "<td>" + (triReda ? QStringLiteral("&nbsp;") : QString::number(n) + ". &nbsp;");
            // The codes follow the order announced in the second heading row.
            if (oznaka)
                h += "<b>Š" + html(tx("OznakaRobe")) + "</b>&nbsp;";
            if (barKod)
                h += html(tx("BarCode")) + "&nbsp;";
            if (katalog)
                h += html(tx("KataloskaOznaka")) + "&nbsp;";
            // The mass is printed once per line: here only if the second row has not already shown
            // it.
            if (!drugiRed && !masa.isEmpty())
                h += masa + "&nbsp;";
            h += "</td><td>" + html(tx("JedinicaMjere")) + "</td>";
            if (P) {
                h += cel(i2(f("UlazniIznos")));
                // Fills the percent column, which has no amount of its own; without it the later
                // amounts would slide one column to the left.
                if (!triReda)
                    h += "<td></td>";
                h += cel(i2(f("UlazniRabatIznos"))) + cel(i2(f("ZavisniTroskoviStavkaIznos"))) +
                     cel(i2(f("UlaznaNabavnaCijenaIznos")));
            }
            if (M) {
                // The same filler under the margin percent.
                if (!triReda)
                    h += "<td></td>";
                h += cel(i2(f("MarzaIznos")));
            }
            if (S) {
                h += cel(i2(f("ProdajniIznosBezPDVa")));
                // And under the VAT percent.
                if (!triReda)
                    h += "<td></td>";
                h += cel(i2(f("ProdajniPDVIznos"))) + cel(i2(f("ProdajniIznosSPDVom")));
            }
            h += "</tr>\n";
            // The texts start under the quantity column and run across the price columns. With
            // neither purchase nor selling prices the span is 0 and quantity is the last column,
            // so a plain cell is enough.
            const QString rasponCelije =
                raspon > 0 ? QStringLiteral("<td colspan=\"%1\">").arg(raspon) : QStringLiteral("<td>");
            // The line's texts, its return fee and its LOT.
            if (!tx("OpisStavke").isEmpty() || !tx("NapomenaStavke").isEmpty() ||
                !s.FieldByName("DatumUsluge").IsNull()) {
                // The empty first cell keeps the name column free. One row holds the description,
                // the note and the service date, whichever of them are present.
                h += red + "<td></td>" + rasponCelije;
                if (!tx("OpisStavke").isEmpty())
                    h += uBr(tx("OpisStavke")) + "<br>";
                if (!tx("NapomenaStavke").isEmpty())
                    h += uBr(tx("NapomenaStavke")) + "<br>";
                if (!s.FieldByName("DatumUsluge").IsNull())
                    h += "Datum: " + html(datum(s.FieldByName("DatumUsluge").Value()));
                h += "</td></tr>\n";
            }
            // Either a unit fee or a total above zero is enough to print the sentence; both
            // figures are then shown, even if one is zero.
            if (f("PovratnaNaknadaCijena") > Currency() || f("PovratnaNaknadaIznos") > Currency())
                h += red + "<td></td>" + rasponCelije + "U cijeni je uključena povratna naknada " +
                     i2(f("PovratnaNaknadaCijena")) + " " + kratica + ", iznos " +
                     i2(f("PovratnaNaknadaIznos")) + " " + kratica + ".</td></tr>\n";
            // This row begins in the name column. Without price columns it spans 2, the name and
            // the quantity.
            if (!tx("LOTBroj").isEmpty())
                h += red + QStringLiteral("<td align=\"left\" colspan=\"%1\">").arg(raspon > 0 ? raspon : 2) +
                     "Serija: " + html(tx("LOTBroj")) + "</td></tr>\n";
            // The first addition to a name starts from zero, since the map creates a missing entry
            // by default construction.
            for (const char* k : zbrojeni)
                zbroj[QLatin1String(k)] += f(k);
            // Kept apart from the overall quantity, so on a note that mixes grain with other goods
            // these two sums cover just the grain lines.
            if (f("IzlaznaKolicinaZita") != Currency()) {
                zbroj[QStringLiteral("ZitoIzlazna")] += f("IzlaznaKolicina");
                zbroj[QStringLiteral("ZitoUlazna")] += f("UlaznaKolicina");
            }
        }
        // A total over a percent and amount pair spans both columns in the two-row layout. With
        // purchase prices that makes 1 + 2 + 1 + 1 = 5 columns, the width of the purchase
        // headings; in the three-row layout it is 4.
        const int dva = triReda ? 1 : 2;
        // The order and widths here must follow the headings, as the cells are placed by position
        // alone.
        h += "<tr>" + sum(QStringLiteral("<b>UKUPNO:</b>")) + sum(kol(zbroj.value("UlaznaKolicina")));
        if (P)
            h += sum(i2(zbroj.value("UlazniIznos"))) + sum(i2(zbroj.value("UlazniRabatIznos")), dva) +
                 sum(i2(zbroj.value("ZavisniTroskoviStavkaIznos"))) +
                 sum(i2(zbroj.value("UlaznaNabavnaCijenaIznos")));
        if (M)
            h += sum(i2(zbroj.value("MarzaIznos")), dva);
        if (S)
            h += sum(i2(zbroj.value("ProdajniIznosBezPDVa"))) +
                 sum(i2(zbroj.value("ProdajniPDVIznos")), dva) + sum(i2(zbroj.value("ProdajniIznosSPDVom")));
        h += "</tr>\n</table>\n";
        // Both sums have to be non-zero, so a note without grain lines gets no such table.
        if (zbroj.value("ZitoIzlazna") != Currency() && zbroj.value("ZitoUlazna") != Currency())
            h += "<table>\n<tr><td><b>UKUPNA KOLIČINA IZ VAGARINKE:</b></td><td class=\"broj\">" +
                 i2(zbroj.value("ZitoIzlazna")) +
                 "</td></tr>\n<tr><td><b>UKUPNA KOLIČINA UMANJENA ZA ULAZNI KALO:</b></td><td "
                 "class=\"broj\">" +
                 i2(zbroj.value("ZitoUlazna")) + "</td></tr>\n</table>\n";
        if (ima("Napomena"))
            h += QStringLiteral("<div>&nbsp;</div><div style=\"text-align: justify; border: 1px solid black; "
                                "padding: 3mm\"><b>Napomena:</b> ") +
                 uBr(z.FieldByName("Napomena").AsString()) + "</div>\n";
        h += "<div><br><br></div>\n";

        // The recapitulation combines purchase, margin and selling figures, so it appears just in
        // the variant that shows all three.
        if (P && M && S) {
            // What the supplier is owed: the invoice's services and the purchase value, with VAT for a
            // supplier in the VAT system, the return fees unless the unit pays consumption tax.
            const Currency usluge = c("TroskoviNaRacunu");
            const bool izvanPDVa = b("IzvanPDVa");
            // With services of 100 and purchases of 500 including VAT, a supplier in the VAT
            // system is owed 100 * 1.25 + 500 = 625. For one outside it, services of 100 and a
            // purchase value of 400 give 500. The factor 1.25 and the 0.25 used for the input tax
            // below express the same rate and have to change together.
            Currency obaveze = izvanPDVa
                                   ? usluge + zbroj.value("UlaznaNabavnaCijenaIznos")
                                   : usluge * Currency::fromDouble(1.25) + zbroj.value("UlazniIznosSPDVom");
            if (!pnp)
                obaveze += zbroj.value("PovratnaNaknadaIznos");
            h += "<table width=\"100%\">\n<tr><td colspan=\"2\"><b>REKAPITULACIJA:</b></td></tr>\n";
            // The labels are narrow literals with Croatian letters, hence the decoding from UTF-8
            // before escaping. Amounts are printed with two decimals, and zero amounts are printed
            // too.
            const auto rek = [&h](const char* natpis, Currency x) {
                h += "<tr><td>" + html(QString::fromUtf8(natpis)) + "</td><td class=\"broj\">" + i2(x) +
                     "</td></tr>\n";
            };
            rek("Obaveze dobavljaču:", obaveze);
            rek("Razlika u cijeni:", zbroj.value("RUCIznos"));
            rek("Rabat dobavljača:", zbroj.value("UlazniRabatIznos"));
            // The organisation's VAT status on the document's date chooses the lines. Outside the
            // system the total charge is printed here; inside it the tax breakdown comes first and
            // the same total follows further down, so it appears once either way.
            if (uPDVu) {
                rek("Prodajna vrijednost bez poreza:", zbroj.value("ProdajniIznosBezPDVa"));
                // Services of 100 add 25 to the input VAT summed from the lines.
                rek("Pretporez:", usluge * Currency::fromDouble(0.25) + zbroj.value("UlazniPDVIznos"));
                rek("Porez na dodanu vrijednost:", zbroj.value("ProdajniPDVIznos"));
            } else {
                rek("Ukupno zaduženje:", zbroj.value("ProdajniIznosSPDVom"));
            }
            rek("Zavisni troškovi:", zbroj.value("ZavisniTroskoviStavkaIznos"));
            // A unit that pays consumption tax sees that tax here instead of the return fee, in
            // step with leaving the fee out of the debt above. The sixth column of the tax table
            // makes the same choice.
            if (pnp)
                rek("Iznos poreza na potrošnju:", zbroj.value("PorezNaPotrosnjuIznos"));
            else
                rek("Iznos povratne naknade:", zbroj.value("PovratnaNaknadaIznos"));
            if (uPDVu) {
                rek("Nabavna vrijednost:", zbroj.value("UlaznaNabavnaCijenaIznos"));
                rek("Ukupno zaduženje:", zbroj.value("ProdajniIznosSPDVom"));
            }
            if (zbroj.value("Masa") != Currency())
                h += "<tr><td>Ukupno masa:</td><td class=\"broj\">" +
                     html(shell::FormatirajIznos(zbroj.value("Masa"), 3)) + "</td></tr>\n";
            h += "</table>\n";
            if (uPDVu) {
                // Runs again for each copy, as the query lives inside the loop.
                ado::TADOQuery r(nullptr, QStringLiteral("qRekapitulacijaPoreza"));
                r.SetConnection(&conn);
                // The base is worked back from the selling amount: less the return fee, then
                // divided by 1 plus both rates. An amount of 130 with a fee of 5 at 25 percent
                // gives 125 / 1.25 = 100, and VAT of 25. Rounding follows the summing, so it
                // happens once per group. Grouping includes the consumption tax rate, which is not
                // printed, so two rows can show the same mark and VAT rate. Lines without a tax
                // record stay in, with blank names.
                r.SQL.SetText(QStringLiteral(
                    "SELECT p.Oznaka, p.Naziv, x.pdv AS PDVPosto, round(sum(x.osnovica), 4) AS Osnovica, "
                    "round(sum(x.osnovica * x.pdv / 100), 4) AS PDVIznos, round(sum(CASE WHEN x.pnp <> 0 "
                    "THEN "
                    "x.bez / 100 * x.pnp ELSE 0 END), 4) AS PNPIznos, round(sum(x.pn), 4) AS Povratna, "
                    "round(sum(x.sa), 4) AS Ukupno FROM (SELECT s.PorezNaDodanuVrijednostID AS porez, "
                    "CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) AS pdv, "
                    "CAST(COALESCE(s.PorezNaPotrosnjuPosto, 0) AS numeric) AS pnp, "
                    "COALESCE(s.ProdajniIznosBezPDVa, "
                    "0) AS bez, COALESCE(s.ProdajniIznosSPDVom, 0) AS sa, COALESCE(s.PovratnaNaknadaIznos, "
                    "0) AS pn, "
                    "(COALESCE(s.ProdajniIznosSPDVom, 0) - COALESCE(s.PovratnaNaknadaIznos, 0)) / (1 + "
                    "CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) / 100 + "
                    "CAST(COALESCE(s.PorezNaPotrosnjuPosto, 0) AS numeric) / 100) AS osnovica FROM "
                    "FakturiranjeStavke s JOIN FakturiranjeRoba g ON g.ID = s.RobaID WHERE s.ZaglavljeID = "
                    ":id) x "
                    "LEFT JOIN PoreziNaDodanuVrijednostZaglavlja p ON p.ID = x.porez GROUP BY p.Oznaka, "
                    "p.Naziv, "
                    "x.pdv, x.pnp ORDER BY x.pdv, p.Oznaka"));
                r.Parameters.ParamByName("id").SetValue(sales::GuidParametar(zaglavljeID), ado::ftGuid);
                r.Open();
                h += QStringLiteral(
                         "<div><br></div>\n<table width=\"100%\">\n<tr><td><b>REKAPITULACIJA "
                         "POREZA:</b></td></tr>\n<tr><th>Oznaka</th><th>Naziv</th><th>Osnovica</th><th>PDV "
                         "%</th><th>PDV iznos</th><th>") +
                     (pnp ? QStringLiteral("PNP iznos") : QStringLiteral("Povratna naknada")) +
                     "</th><th>Ukupno</th></tr>\n";
                // The sixth cell uses the same flag as its heading, so the figure and the title
                // stay matched.
                for (r.First(); !r.Eof(); r.Next()) {
                    auto g = [&r](const char* ime) { return r.FieldByName(QLatin1String(ime)).AsCurrency(); };
                    h += "<tr><td>" + html(r.FieldByName("Oznaka").AsString()) + "</td><td>" +
                         html(r.FieldByName("Naziv").AsString()) + "</td><td class=\"broj\">" +
                         i2(g("Osnovica")) + "</td><td class=\"broj\">" + i2(g("PDVPosto")) +
                         "</td><td class=\"broj\">" + i2(g("PDVIznos")) + "</td><td class=\"broj\">" +
                         i2(pnp ? g("PNPIznos") : g("Povratna")) + "</td><td class=\"broj\">" +
                         i2(g("Ukupno")) + "</td></tr>\n";
                }
                h += "</table>\n";
            }
        }

        // The total in the display currency.
        if (b("IspisValutaKonverzija") && funkcije::IskazUDrugojValuti(conn, true, dan)) {
            // The converted total follows the variant: the purchase value if purchase prices are
            // shown, otherwise the selling value with VAT.
            const Currency ukupno =
                P ? zbroj.value("UlaznaNabavnaCijenaIznos") : zbroj.value("ProdajniIznosSPDVom");
            // The conversion works in double, so the amount leaves the Currency type here; the
            // result is used for display alone, with two decimals.
            const double preracunato = funkcije::PretvoriIznosUValutuIskaza(
                conn, true, static_cast<double>(LanacNabavneCijene::Broj(ukupno)), dan);
            // The rate and the currency mark are requested with the same flag and date as the
            // conversion, so the printed rate belongs to the printed amount. The rate shows five
            // decimals.
            h += "<table>\n<tr><td colspan=\"2\">&nbsp;</td></tr>\n<tr><td><b>1 Euro = " +
                 html(shell::FormatirajIznos(
                     static_cast<long double>(funkcije::TecajValuteIskaza(conn, true, dan)), 5)) +
                 " Kuna</b></td><td><b> - UKUPNO " + html(funkcije::OznakaValuteIskaza(conn, true, dan)) +
                 ":</b></td><td class=\"broj\">" +
                 html(shell::FormatirajIznos(static_cast<long double>(preracunato), 2)) +
                 "</td></tr>\n</table>\n";
        }

        // The signatures, with the stamp and the signature pictures of the facsimile.
        const bool faksimil = o.faksimilUkljuci && b("Faksimil_Ispisi");
        // Gives a path only if the facsimile is enabled both for the user and on the document, a
        // file name is stored and the file exists; otherwise the text is empty and the signature
        // table leaves a blank place. "Logo/" is joined directly, so putanjaPrograma has to end
        // with a separator.
        const auto datoteka = [&](const char* stupac) {
            const QString ime = z.FieldByName(QLatin1String(stupac)).AsString();
            const QString put = o.putanjaPrograma + QStringLiteral("Logo/") + ime;
            return faksimil && !ime.isEmpty() && QFileInfo(put).isFile() ? put : QString();
        };
        // The stamp comes from the organisation's record, the signature from the clerk chosen on
        // the document.
        const QString pecat = datoteka("Faksimil_SlikaPecata"), potpis = datoteka("Faksimil_SlikaPotpisa");
        // Draws the line to sign on; the signature picture uses the same style, so the line stays
        // under it.
        const QString crta = QStringLiteral("width: 35mm; border-bottom: 1px solid black");
        // The picture ids carry the copy number, pecat1 and potpis1 in the first copy, because all
        // copies share one HTML document where an id must be unique.
        h += "<div><br><br><br><br></div>\n<table class=\"potpisi\"><tr><td>Robu "
             "zadužio:</td><td>M.P.</td><td>"
             "Odgovorna osoba:</td></tr>\n<tr><td style=\"" +
             crta + "\">&nbsp;</td>" +
             (pecat.isEmpty()
                  ? QStringLiteral("<td style=\"width: 35mm\">&nbsp;</td>")
                  : slika(QStringLiteral("pecat%1").arg(primjerak), pecat, QStringLiteral("width: 35mm"))) +
             (potpis.isEmpty() ? "<td style=\"" + crta + "\">&nbsp;<br>&nbsp;</td>"
                               : slika(QStringLiteral("potpis%1").arg(primjerak), potpis, crta)) +
             "</tr></table>\n";
    }
    return h;
}

} // namespace purchasing
