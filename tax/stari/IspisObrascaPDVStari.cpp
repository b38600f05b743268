#include "tax/stari/IspisObrascaPDVStari.h"

#include "framework/report/ReportWriter.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"
#include "tax/ObrazacPDVXml.h"

#include <QStringList>
#include <utility>

namespace tax::stari {

namespace {

using framework::RepWrite;

QString xmlIznos(const SadrzajObrasca& s, const QString& polje) {
    return funkcije::FormatirajIznosZaXML(s.polje(polje));
}

// The non-deductible input tax of rows III.5 to III.7: schemas 5.0 and 6.0 have it, 4.0 not.
bool jePorezNeOdb(const SadrzajObrasca& s, const RedObrasca& r) {
    const QString kod = QLatin1String(r.kod);
    return s.izgled != Izgled::v201001 &&
           (kod == QLatin1String("III5") || kod == QLatin1String("III6") || kod == QLatin1String("III7"));
}

const char* const kX = "X X X X X";

} // namespace

QString KucniBroj(const MaticniPodaciPDV& p) {
    const QString broj = p.adresaBroj + p.adresaDodatak.trimmed();
    return broj.isEmpty() ? QStringLiteral("bb") : broj;
}

QString ProvjeriObveznika(const MaticniPodaciPDV& p) {
    PodaciPodnositelja d;
    d.naziv = p.naziv;
    d.oib = p.oib;
    d.sifraDjelatnosti = p.sifraDjelatnosti;
    d.mjesto = p.mjesto;
    d.ulica = p.adresaUlica;
    d.kucniBroj = KucniBroj(p);
    d.brojIspostave = p.ispostavaBroj;
    d.ime = p.kontaktIme;
    d.prezime = p.kontaktPrezime;
    d.telefon = NormalizirajTelefon(p.kontaktTelefon);
    d.email = p.kontaktEmail;
    return ProvjeriPodatkePodnositelja(d, true);
}

Metapodaci MetapodaciObrasca(Izgled i) {
    QString v = VerzijaSheme(i);
    v.replace(QLatin1Char('.'), QLatin1Char('-'));
    return MetapodaciObrascaPDV(v);
}

XmlRedovi XmlObrasca(const SadrzajObrasca& s, const Metapodaci& m) {
    XmlRedovi x;
    const QString shema = VerzijaSheme(s.izgled);
    QString v = shema;
    v.replace(QLatin1Char('.'), QLatin1Char('-'));
    // Schema 6.0 names its namespace first; the earlier schemas their version.
    if (s.izgled == Izgled::v201301)
        x.Otvori(0, "ObrazacPDV", {{"xmlns", ImenskiProstorObrascaPDV(v)}, {"verzijaSheme", shema}});
    else
        x.Otvori(0, "ObrazacPDV", {{"verzijaSheme", shema}, {"xmlns", ImenskiProstorObrascaPDV(v)}});
    UpisiMetapodatke(x, m, 2);
    const MaticniPodaciPDV& o = s.obveznik;
    x.Otvori(2, "Zaglavlje");
    x.Otvori(4, "Razdoblje");
    x.Element(6, "DatumOd", s.od.toString("yyyy-MM-dd"));
    x.Element(6, "DatumDo", s.do_.toString("yyyy-MM-dd"));
    x.Zatvori(4, "Razdoblje");
    x.Otvori(4, "Obveznik");
    x.Element(6, "Naziv", o.naziv);
    x.Element(6, "OIB", o.oib);
    x.Element(6, "SifraDjelatnosti", o.sifraDjelatnosti);
    x.Otvori(6, "Adresa");
    x.Element(8, "Mjesto", o.mjesto);
    x.Element(8, "Ulica", o.adresaUlica);
    x.Element(8, "Broj", KucniBroj(o));
    x.Zatvori(6, "Adresa");
    x.Zatvori(4, "Obveznik");
    x.Otvori(4, "ObracunSastavio");
    x.Element(6, "Ime", o.kontaktIme);
    x.Element(6, "Prezime", o.kontaktPrezime);
    x.Element(6, "Telefon", NormalizirajTelefon(o.kontaktTelefon));
    x.Element(6, "Email", o.kontaktEmail);
    x.Zatvori(4, "ObracunSastavio");
    x.Element(4, "Ispostava", o.ispostavaBroj);
    x.Zatvori(2, "Zaglavlje");
    x.Otvori(2, "Tijelo");
    for (const RedObrasca& r : RedoviObrasca()) {
        const QString e = QLatin1String(r.xml);
        if (r.stupci != Stupci::Tri) {
            x.Element(4, e, xmlIznos(s, r.stupci == Stupci::Porez ? r.porez() : r.vrijednost()));
            continue;
        }
        x.Otvori(4, e);
        if (jePorezNeOdb(s, r))
            x.Element(6, "PorezNeOdb", QStringLiteral("0.00"));
        x.Element(6, "Vrijednost", xmlIznos(s, r.izPoreza()));
        x.Element(6, "Porez", xmlIznos(s, r.porez()));
        x.Zatvori(4, e);
    }
    x.Zatvori(2, "Tijelo");
    x.Zatvori(0, "ObrazacPDV");
    return x;
}

void UpisiHtmlObrasca(const SadrzajObrasca& s) {
    const bool v2010 = s.izgled == Izgled::v201001;
    // The user's texts as the page shows them, escaped.
    const auto t = [&s](const char* polje) { return framework::HtmlTekst(s.polje(QLatin1String(polje))); };
    const auto iznos = [&s](const QString& polje) { return shell::FormatirajTekstIznosa(s.polje(polje)); };
    RepWrite("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">");
    RepWrite("<html>");
    RepWrite("<head>");
    RepWrite("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">");
    RepWrite("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">");
    RepWrite("<title>" + NaslovStranice(s.knjigovodstvo) + "</title>");
    RepWrite("<style type=\"text/css\">");
    RepWrite("td.t { border-top: 1px solid black; white-space: nowrap }");
    RepWrite("td.b { border-bottom: 1px solid black }");
    RepWrite("td.r { border-right: 1px solid black; white-space: nowrap }");
    RepWrite("td.l { border-left: 1px solid black; white-space: nowrap }");
    RepWrite("td.br { border-bottom: 1px solid black; border-right: 1px solid black }");
    RepWrite("</style>");
    RepWrite("</head>");
    RepWrite("<body style=\"font: 2.5mm Arial\">");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: none;\">");
    RepWrite(QStringLiteral("<tr><td style=\"") +
             (v2010 ? "font-size: 4mm; font-weight: bold; text-align: right"
                    : "font-size: 3mm; font-weight: bold; text-align: right") +
             "\">Obrazac PDV</td></tr>");
    RepWrite("</table>");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: 3px double black\">");
    RepWrite(
        "<tr><td class=\"br\" colspan=\"2\" style=\"font-weight: bold; text-align: center\">POREZNI OBVEZNIK "
        "(NAZIV / IME I PREZIME I ADRESA)</td><td class=\"b\" style=\"font-weight: bold; text-align: "
        "center\">NADLEŽNA ISPOSTAVA POREZNE UPRAVE</td></tr>");
    RepWrite("<tr><td class=\"br\" colspan=\"2\" rowspan=\"2\">" +
             shell::ZamijeniNoveRedoveSBr(t("memoPorezniObveznik")) + "</td><td class=\"b\">" +
             shell::ZamijeniNoveRedoveSBr(t("memoPoreznaUprava")) + "<br></td></tr>");
    RepWrite("<tr><td colspan=\"3\"><br></td></tr>");
    RepWrite(
        QStringLiteral("<tr><td class=\"br\" style=\"font-weight: bold; text-align: center\">BROJČANA "
                       "OZNAKA (ŠIFRA) DJELATNOSTI<br>PREMA NACIONALNOJ KLASIFIKACIJI</td><td class=\"br\" "
                       "style=\"font-weight: bold; text-align: center\">OIB</td><td style=\"") +
        (v2010 ? "font-size: 5mm; font-weight: bold; text-align: center"
               : "font-size: 4mm; font-weight: bold; text-align: center") +
        "\">PRIJAVA POREZA NA DODANU<br>VRIJEDNOST ZA RAZDOBLJE</td></tr>");
    RepWrite(QString(v2010 ? "<tr><td class=\"r\">" : "<tr><td class=\"r\" style=\"text-align: center\">") +
             t("edtSifraDjelatnosti") + "&nbsp;</td><td class=\"r\" style=\"text-align: center\">" +
             t("edtOIB") + "&nbsp;</td><td style=\"text-align: center\">OD <b>" + t("edtOdDana") + "." +
             t("edtOdMjeseca") + ".</b> DO <b>" + t("edtDoDana") + "." + t("edtDoMjeseca") +
             ".</b> GOD. <b>" + t("edtGodina") + ".</b></td></tr>");
    RepWrite("</table>");

    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: 3px double black\">");
    if (v2010)
        RepWrite(
            "<tr><td class=\"br\" style=\"font-weight: bold; width: 50%; text-align: center\">OPIS</td><td "
            "class=\"br\" style=\"font-weight: bold; width: 25%; text-align: center\">VRIJEDNOST "
            "ISPORUKE<br>(iznos u valuti obračuna)</td><td class=\"b\" style=\"font-weight: bold; width: "
            "25%; "
            "text-align: center\">POREZ PO STOPI OD 10%, 22% I 23%<br>(iznos u valuti obračuna)</td></tr>");
    else
        RepWrite(
            "<tr><td class=\"br\" style=\"font-weight: bold; width: 50%; text-align: center; font-size: "
            "2.5mm\">"
            "OPIS</td><td class=\"br\" style=\"font-weight: bold; width: 25%; text-align: center; font-size: "
            "2.5mm\">VRIJEDNOST ISPORUKE<br>(iznos u valuti obračuna)</td><td class=\"b\" "
            "style=\"font-weight: "
            "bold; width: 25%; text-align: center; font-size: 2.5mm\">IZNOS POREZA<br>(u valuti "
            "obračuna)</td></tr>");
    for (const RedObrasca& r : RedoviObrasca()) {
        const bool zadnji = QLatin1String(r.kod) == QLatin1String("VI");
        const QString klasa = zadnji ? QStringLiteral("r") : QStringLiteral("br");
        const QString stil =
            r.vrsta == VrstaRetka::Ukupno   ? QStringLiteral("font-weight: bold; font-size: 2mm")
            : r.vrsta == VrstaRetka::Stavka ? QStringLiteral("font-size: 2mm; padding-left: 5mm")
                                            : QStringLiteral("font-size: 2mm; padding-left: 8mm");
        RepWrite("<tr>");
        const QStringList oznaka = OznakaIspisa(r, s.izgled).split(QLatin1Char('\n'));
        for (int n = 0; n < oznaka.size(); ++n)
            RepWrite((n == 0 ? "<td class=\"" + klasa + "\" style=\"" + stil + "\">" : QString()) +
                     oznaka[n] + (n == oznaka.size() - 1 ? QStringLiteral("</td>") : QString()));
        const QString iznosStil = QStringLiteral(" style=\"text-align: right; padding-right: 20mm\">");
        RepWrite("<td class=\"" + klasa + "\"" + iznosStil +
                 (r.stupci == Stupci::Porez ? QString::fromLatin1(kX) : iznos(r.celijaVrijednosti())) +
                 "</td>");
        RepWrite((zadnji ? QStringLiteral("<td") : QStringLiteral("<td class=\"b\"")) + iznosStil +
                 (r.stupci == Stupci::Vrijednost ? QString::fromLatin1(kX) : iznos(r.porez())) + "</td>");
        RepWrite("</tr>");
    }
    RepWrite("</table>");

    RepWrite("<div>&nbsp;</div>");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%\">");
    RepWrite("<tr>");
    for (const auto& [oznaka, iznosPolja] :
         {std::pair{"edtPovratA", "edtPovrat"}, std::pair{"edtPredujamA", "edtPredujam"},
          std::pair{"edtUstupA", "edtUstup"}}) {
        RepWrite("<td style=\"text-align: center\">");
        RepWrite("<span style=\"width: 5mm; border: 1px solid black\">" + t(oznaka) + "&nbsp;</span>");
        RepWrite("<span style=\"width: 20mm; border-bottom: 1px solid black\">" + t(iznosPolja) +
                 "&nbsp;kn</span>");
        RepWrite("</td>");
    }
    RepWrite("</tr>");
    RepWrite("<tr><td style=\"font-size: 2mm; text-align: center\">POVRAT</td><td style=\"font-size: 2mm; "
             "text-align: center\">PREDUJAM</td><td style=\"font-size: 2mm; text-align: center\">USTUP "
             "POVRATA</td></tr>");
    RepWrite("</table>");

    RepWrite("<div>&nbsp;</div>");
    const QString natpis = QStringLiteral("<td style=\"font-size: 2mm\">%1</td>");
    const QString crta =
        QStringLiteral("<td style=\"width: 45mm; border-bottom: 1px solid black\">%1&nbsp;</td>");
    const QString crtaSredina = QStringLiteral(
        "<td style=\"border-bottom: 1px solid black; width: 45mm; text-align: center\">%1&nbsp;</td>");
    const QString razmak = QStringLiteral("<td style=\"width: 15mm\">&nbsp;</td>");
    const QString prazanRed = QStringLiteral(
        "<tr><td colspan=\"5\" style=\"font-size: 1mm; padding-top: 0; padding-bottom: 0\">&nbsp;</td></tr>");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\">");
    RepWrite("<tr>" + natpis.arg("OBRAČUN SASTAVIO<br>(IME, PREZIME I POTPIS)") + crta.arg(t("edtSastavio")) +
             razmak + natpis.arg("POREZNI ZASTUPNIK<br>(NAZIV/IME I PREZIME, OIB)") +
             crta.arg(t("edtPorezniZastupnik")) + "</tr>");
    RepWrite(prazanRed);
    RepWrite("<tr>" + natpis.arg("KONTAKT<br>(TEL/FAKS/MAIL)") + crta.arg(t("edtTelefon")) + razmak +
             natpis.arg("POTPIS I PEČAT<br>POREZNOG ZASTUPNIKA") + crtaSredina.arg(QString()) + "</tr>");
    RepWrite(prazanRed);
    RepWrite("<tr>" + natpis.arg("POTPIS I PEČAT<br>POREZNOG OBVEZNIKA") + crta.arg(QString()) + razmak +
             natpis.arg("DATUM PRIMITKA") + crtaSredina.arg(t("edtNadnevak")) + "</tr>");
    RepWrite(prazanRed);
    RepWrite("<tr><td colspan=\"3\">&nbsp;</td>" + natpis.arg("POTPIS SLUŽBENIKA<br>POREZNE UPRAVE") +
             crta.arg(QString()) + "</tr>");
    RepWrite("</table>");
    RepWrite("</body>");
    RepWrite("</html>");
}

} // namespace tax::stari
