/*
 * Builds a supplier order as HTML and hands it to the open report. One query returns the
 * document's header repeated on each of its item rows, so the header blocks read whichever row is
 * current and the item table walks the rows to the end. A second query brings the ordering
 * company, and the presence of its logo file picks one of two page tops. The text gathers in one
 * string, which is written at the end and, in the layout without a logo, also before each copy's
 * report header. The query has to stand on its first row whenever header fields are read.
 */
#include "goods/nabava/NarudzbenicaDobavljacu.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace goods::nabava {

namespace {

QString h(const QString& s) {
    return framework::izvjestaj::HtmlTekst(s);
}

// Line ends of a memo as line breaks, the text escaped.
QString sBr(const QString& s) {
    // Escaping comes first, since a `<br>` put in before it would be escaped as text. The pair
    // "\r\n" is replaced before the lone "\n", so that "a\r\nb" becomes "a<br>b" with one break
    // and no carriage return left behind.
    QString t = h(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return t;
}

} // namespace

void IspisiNarudzbenicuDobavljacu(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                  const QString& NazivDokumenta, int BrojPrimjeraka, QString& email,
                                  const QString& mapaLogotipa) {
    ado::TADOQuery q(nullptr, QStringLiteral("qIspis"));
    q.SetConnection(&conn);
    // The items are joined from the left, so a document without items still gives one row and its
    // header can be printed. The business unit is an inner join: a document without one gives no
    // row and nothing is printed.
    q.SQL.SetText(QStringLiteral(
        "SELECT pj.Oznaka AS PJOznaka, pj.Naziv AS PJNaziv, pj.Mjesto AS PJMjesto, pj.UlicaIBroj AS "
        "PJUlicaIBroj, ISNULL(pj.Telefon, '') AS PJTelefon, pj.KontaktOsoba AS PJKontaktOsoba, z.Broj, "
        "z.Datum, "
        "z.Godina, z.Opis, z.Napomena, z.RadnaOrganizacijaID, pp.Naziv1, pp.Adresa, "
        "CASE WHEN po.ID IS NULL THEN '' ELSE concat_ws(' ', po.Broj, po.Naziv) END AS Posta, pp.Mjesto, "
        "pp.Telefon, pp.Telefax, pp.EMail, pp.KontaktOsoba, s.RobaNaziv, r.Naziv2, r.Oznaka AS RobaOznaka, "
        "ISNULL(r.BarCode, '') AS BarCode, ISNULL(r.KataloskaOznaka, '') AS KataloskaOznaka, jm.Oznaka AS "
        "JM, "
        "ISNULL(s.UlaznaKolicina, 0) AS UlaznaKolicina, s.Opis AS StavkaOpis "
        "FROM FakturiranjeZaglavlja z "
        "INNER JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "LEFT JOIN Poste po ON po.ID = pp.PostaID "
        "WHERE z.ID = :id ORDER BY s.RedniBroj"));
    // QUuid reads the id with or without braces, and the parameter gets the form without them.
    q.Parameters.ParamByName("id").SetValue(QUuid(ZaglavljeID).toString(QUuid::WithoutBraces), ado::ftGuid);
    q.Open();
    // Set before the early return, so the caller's variable is overwritten even when the document
    // isn't found and holds no address from an earlier call.
    email = q.IsEmpty() ? QString() : q.FieldByName("EMail").AsString();
    if (q.IsEmpty())
        return;
    // Reads a field of the current row, already escaped. What it returns goes into the HTML as it
    // is; a second pass through h() would show the entities as text.
    auto t = [&q](const char* f) { return h(q.FieldByName(QLatin1String(f)).AsString()); };
    const QDateTime datum = q.FieldByName("Datum").AsDateTime();
    // The currency shown is the home currency on the document's date, not on the day of printing.
    const QString valuta = h(funkcije::OznakaDomaceValute(conn, datum));
    const QString datumTxt = h(datum.date().toString(QStringLiteral("dd.MM.yyyy")));

    ado::TADOQuery ro(nullptr, QStringLiteral("qRadnaOrganizacija"));
    ro.SetConnection(&conn);
    ro.SQL.SetText(QStringLiteral(
        "SELECT ro.Naziv, ro.Adresa, ro.Mjesto, ro.PorezniBroj, ro.MaticniBroj, ro.EMail, ro.Telefon, ro."
        "Telefax, ro.Logo, (SELECT r.Broj FROM Racuni r WHERE r.RadnaOrganizacijaID = ro.ID AND r.Glavni = 1 "
        "LIMIT 1) AS Racun FROM RadneOrganizacije ro WHERE ro.ID = :id"));
    ro.Parameters.ParamByName("id").SetValue(q.FieldByName("RadnaOrganizacijaID").AsString(), ado::ftGuid);
    ro.Open();
    // Works like `t` for the company's row, but gives an empty text when the company isn't found,
    // so the page is still laid out with blank places.
    auto r = [&ro](const char* f) {
        return ro.IsEmpty() ? QString() : h(ro.FieldByName(QLatin1String(f)).AsString());
    };
    const QString logo = ro.IsEmpty() ? QString() : ro.FieldByName("Logo").AsString();
    const QString putLogotipa = QDir(mapaLogotipa).filePath(logo);
    // Both a name in the company's row and an existing file are needed. A name whose file is
    // missing from the folder leads to the layout without a logo instead of a broken image.
    const bool imaLogo = !logo.isEmpty() && QFileInfo(putLogotipa).isFile();

    // The unit's lines: code and name, place and street, telephone and contact.
    QString jedinica = t("PJOznaka") + " " + t("PJNaziv");
    // These rows are made once and reused in each copy. Their parts come from `t`, so they are
    // added below without further escaping. The place decides for the street and the telephone for
    // the contact: when the first is empty, the whole row is left out.
    QStringList jedinicaRedovi;
    if (!q.FieldByName("PJMjesto").AsString().isEmpty())
        jedinicaRedovi << t("PJMjesto") + ", " + t("PJUlicaIBroj");
    if (!q.FieldByName("PJTelefon").AsString().isEmpty())
        jedinicaRedovi << t("PJTelefon") + ", " + t("PJKontaktOsoba");

    QString out;
    // With zero or fewer copies the body doesn't run and an empty text is written.
    for (int kopija = 1; kopija <= BrojPrimjeraka; ++kopija) {
        q.First();
        if (imaLogo) {
            // The copy's number goes into the image's id, giving logo1, logo2 and so on, because
            // an id has to be unique within one HTML page.
            out +=
                QStringLiteral("<table width=\"100%\" border=\"0\"><tr><td class=\"okvirB\" valign=\"top\">"
                               "<img id=\"logo%1\" src=\"%2\" alt=\"\"></td>")
                    .arg(kopija)
                    .arg(h(putLogotipa));
            out += QStringLiteral("<td class=\"okvirB\" valign=\"top\" align=\"right\"><b>") + r("Naziv") +
                   "</b><br>" + r("Adresa") + ", " + r("Mjesto") + "<br>OIB: " + r("PorezniBroj") +
                   ", MB: " + r("MaticniBroj") + QStringLiteral("<br>Žiro-račun: ") + r("Racun") +
                   "<br>E-mail: " + r("EMail") + "<br>Tel: " + r("Telefon") + ", Fax: " + r("Telefax") +
                   "<br><br><div style=\"font-size: 4mm; font-weight: bold\">" + h(NazivDokumenta) +
                   "</div></td></tr></table>\n";
            out +=
                QStringLiteral("<table width=\"90%\" border=\"0\"><tr><td valign=\"top\" nowrap><b>Poslovna "
                               "jedinica:</b></td><td>") +
                jedinica;
            for (const QString& red : jedinicaRedovi)
                out += "<br>" + red;
            out += QStringLiteral(
                       "</td><td rowspan=\"3\" valign=\"top\"><b>Dobavljač:</b></td><td rowspan=\"3\" "
                       "valign=\"top\">") +
                   t("Naziv1") + "<br>" + t("Adresa") + " " + t("Mjesto") + "<br>Telefon: " + t("Telefon") +
                   " " + t("KontaktOsoba") + "<br>Telefax: " + t("Telefax") + " E-mail: " + t("EMail") +
                   "</td></tr>\n";
            out += "<tr><td><b>Datum:</b></td><td>" + datumTxt + "</td></tr><tr><td><b>Valuta:</b></td><td>" +
                   valuta + "</td></tr><tr><td><b>Broj:</b></td><td>" + t("Broj") + "</td></tr></table>\n";
        } else {
            // Without a logo the document's block goes to the report's own header through
            // RepAppend, so what an earlier copy left there is cleared first.
            framework::izvjestaj::RepClear();
            QString p = QStringLiteral("<table border=\"0\"><tr><td><b>Poslovna jedinica:</b></td><td>") +
                        jedinica + "</td></tr>";
            for (const QString& red : jedinicaRedovi)
                p += "<tr><td></td><td>" + red + "</td></tr>";
            p += "<tr><td><b>Datum:</b></td><td>" + datumTxt + "</td></tr><tr><td><b>Valuta:</b></td><td>" +
                 valuta + "</td></tr><tr><td><b>Broj:</b></td><td>" + t("Broj") + "</td></tr>";
            p += QStringLiteral("<tr><td valign=\"top\"><b>Poslovni partner:</b></td><td>") + t("Naziv1") +
                 "<br>" + t("Adresa") + " " + t("Mjesto") + "<br>Telefon: " + t("Telefon") + " " +
                 t("KontaktOsoba") + "<br>Telefax: " + t("Telefax") + " " + t("EMail") + "</td></tr></table>";
            framework::izvjestaj::RepAppend(p);
            // The text gathered so far, which from the second copy on is the previous copy's body
            // and page break, has to go out before this copy's header. Emptying `out` afterwards
            // keeps the last RepWrite from writing it again.
            framework::izvjestaj::RepWrite(out);
            out.clear();
            framework::izvjestaj::RepHeader(QStringLiteral("Nabava"), NazivDokumenta);
        }
        out += QStringLiteral("<br><br>\n");
        if (!q.FieldByName("Opis").AsString().isEmpty())
            out += QStringLiteral(
                       "<div style=\"text-align: justify; border: 1px solid black; font-weight: bold; "
                       "padding: 3mm\">Opis:<br>") +
                   sBr(q.FieldByName("Opis").AsString()) + "</div><div>&nbsp;</div>\n";
        out += QStringLiteral(
            "<table width=\"100%\" border=\"0\"><tr><th width=\"3%\" align=\"right\">Rbr.</th><th "
            "align=\"left\">Naziv artikla / usluge</th><th width=\"3%\">Oznaka</th><th "
            "width=\"5%\">Kat.oznaka</th>"
            "<th width=\"5%\">Bar kod</th><th>JM</th><th align=\"right\">Količina</th></tr>\n");
        int rb = 0;
        for (; !q.Eof(); q.Next()) {
            // The printed number is counted here and not taken from the stored RedniBroj, so it
            // runs 1, 2, 3 without gaps. It also picks the shade: odd rows get #FAFAFA, even ones
            // #F0F0F0.
            ++rb;
            const QString boja = rb % 2 ? QStringLiteral("#FAFAFA") : QStringLiteral("#F0F0F0");
            QString naziv = t("RobaNaziv");
            if (!q.FieldByName("Naziv2").AsString().isEmpty())
                naziv += "<br>" + t("Naziv2");
            // The texts are filled in by one arg() call with several values, which doesn't search
            // the inserted text again. A goods name holding "%5" therefore stays as it is; chained
            // calls would replace it with a later value.
            out +=
                QStringLiteral("<tr bgcolor=\"%1\"><td align=\"right\">%2.</td><td>%3</td><td><b>%4</b></td>"
                               "<td>%5</td><td>%6</td><td>%7</td><td align=\"right\" nowrap>%8</td></tr>\n")
                    .arg(boja)
                    .arg(rb)
                    .arg(naziv, t("RobaOznaka"), t("KataloskaOznaka"), t("BarCode"), t("JM"),
                         h(shell::FormatirajIznos2(q.FieldByName("UlaznaKolicina").AsCurrency(), 3)));
            // The item's description gets a row of its own in the item's shade. One empty cell,
            // five joined ones and another empty cell match the seven columns of the table.
            if (!q.FieldByName("StavkaOpis").AsString().isEmpty())
                out += QStringLiteral(
                           "<tr bgcolor=\"%1\"><td></td><td colspan=\"5\">%2<br></td><td></td></tr>\n")
                           .arg(boja, sBr(q.FieldByName("StavkaOpis").AsString()));
        }
        out += QStringLiteral("</table>\n");
        // The loop above ended past the last row, so the query goes back to the first one before
        // the header's note is read.
        q.First();
        if (!q.FieldByName("Napomena").AsString().isEmpty())
            out +=
                QStringLiteral("<div>&nbsp;</div><div style=\"text-align: justify; border: 1px solid black; "
                               "padding: 3mm\">") +
                sBr(q.FieldByName("Napomena").AsString()) + "</div>\n";
        out += QStringLiteral(
            "<br><br><br><br><br>\n<table width=\"100%\" border=\"0\"><tr><td></td><td></td><td></td>"
            "<td align=\"center\">M.P.</td><td></td><td align=\"center\">Djelatnik:</td><td></td></tr>"
            "<tr><td></td><td style=\"width: 35mm; border-bottom: 1px solid black\">&nbsp;</td><td></td>"
            "<td style=\"width: 35mm\"></td><td></td><td style=\"width: 35mm; border-bottom: 1px solid "
            "black\">&nbsp;</td><td></td></tr></table>\n");
        // The break stands between copies only: three copies get it after the first and the
        // second, so no blank page follows the last.
        if (kopija < BrojPrimjeraka)
            out += QStringLiteral("<div style=\"page-break-after: always\"><br></div>\n");
    }
    // With a logo this holds all the copies; without one it holds just the last copy's body, the
    // earlier ones having been written inside the loop.
    framework::izvjestaj::RepWrite(out);
}

// The class name is decoded as UTF-8 because it contains "ž". A document kind whose class is
// missing drops out through the join and isn't counted.
qlonglong BrojVrstaNarudzbenica(ado::TADOConnection& conn) {
    return framework::Skalar(
               conn,
               "SELECT count(*) FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
               "k.ID = d.KlasaID WHERE k.Naziv = :k",
               {{"k", QString::fromUtf8(kKlasaNarudzbenica)}})
        .toLongLong();
}

} // namespace goods::nabava
