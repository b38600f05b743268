/*
 * Builds the printable HTML of a work order in two forms: a service receipt laid out here, and a
 * preview whose body comes from ispis::FormirajDokumentFakturiranja. For the receipt, the document
 * kind gives the number of copies, two queries supply the data, and the same open queries are
 * rendered once for each copy. The functions that show a report check the module right first, form
 * the whole body, and only then go through RepBegin, RepWrite and RepEnd, in that order. Both end
 * in zavrsi, which writes the closing tags, so the text written before it must leave the body
 * open.
 */
#include "sales/servis/IspisServisnePrijemnice.h"

#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QFileInfo>
#include <stdexcept>

namespace sales::servis {

using framework::izvjestaj::HtmlTekst;

namespace {

// The receipt's header row: the order, the entity with its main account, the customer, the
// service unit, the employee who opened it and the subject.
const char* kSqlZaglavlje =
    R"(SELECT z.Broj, z.Datum, z.Godina, z.SerijskiBroj, z.DatumDopreme, ISNULL(z.PredmetUGaranciji, 0) AS PredmetUGaranciji,
 ISNULL(z.Opis, '') AS ZOpis, ISNULL(z.Napomena, '') AS ZNapomena,
 ro.Naziv AS RONaziv, ro.Naziv1 AS RONaziv1, ro.Naziv2 AS RONaziv2,
 ISNULL(ro.Adresa, '') || ISNULL(' ' || ro.Adresa_KucniBroj, '') || ISNULL(ro.Adresa_DodatakKucnomBroju, '') AS ROAdresa,
 ISNULL(rp.Broj, '') || ' ' || ISNULL(rp.Naziv, '') AS ROPosta,
 ro.Telefon AS ROTelefon, ro.Telefax AS ROTelefax, ro.EMail AS ROEMail, ro.Logo AS ROLogo,
 ro.PorezniBroj AS ROOIB, ro.MaticniBroj AS ROMaticniBroj, ro.DatumOsnutka AS RODatumOsnutka,
 ISNULL(ro.ClanoviUprave, '') AS ROClanoviUprave, ro.TemeljniKapital AS ROTemeljniKapital,
 ro.TemeljniKapitalEUR AS ROTemeljniKapitalEUR, ro.TemeljniKapitalNacinUplate AS RONacinUplateTemeljnogKapitala,
 rn.Broj AS RORacun, ISNULL(ro.ProdajaPrikazKupcaNaRacunuLijevo, 0) AS ProdajaPrikazKupcaNaRacunuLijevo,
 spn.Naziv AS PredmetNalogaNaziv,
 ISNULL(pp.Naziv1, '') AS PP1, ISNULL(pp.Naziv2, '') AS PP2, ISNULL(pp.Adresa, '') AS PPAdresa,
 ISNULL(pps.Broj, '') || ' ' || ISNULL(pps.Naziv, '') AS PPPosta,
 ISNULL(pp.PorezniBroj, '') AS PPOIB, ISNULL(pp.MaticniBroj, '') AS PPMaticniBroj, ISNULL(pp.EMail, '') AS PPEmail,
 CASE WHEN pp.Telefon IS NULL THEN ISNULL(pp.KontaktOsoba, '')
      ELSE ISNULL(pp.KontaktOsoba || ', ', '') || pp.Telefon END AS PPKontaktOsoba,
 pj.Oznaka AS PoslovnaJedinicaOznaka, pj.Naziv AS PoslovnaJedinicaNaziv, pj.Mjesto AS PoslovnaJedinicaMjesto,
 pj.UlicaIBroj AS PoslovnaJedinicaUlicaIBroj, pj.Telefon AS PoslovnaJedinicaTelefon,
 pj.KontaktOsoba AS PoslovnaJedinicaKontaktOsoba, fk.Ime AS Fakturirao
FROM FakturiranjeZaglavlja z
 LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID
 LEFT JOIN Poste rp ON rp.ID = ro.PostaID
 LEFT JOIN Racuni rn ON rn.ID = (SELECT r.ID FROM Racuni r WHERE r.RadnaOrganizacijaID = z.RadnaOrganizacijaID
   AND r.Glavni = 1 AND r.PoslovniPartnerID IS NULL ORDER BY r.Broj LIMIT 1)
 LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID
 LEFT JOIN Poste pps ON pps.ID = pp.PostaID
 LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID
 LEFT JOIN FakturiranjeDjelatnici fk ON fk.ID = z.FakturiraID
 LEFT JOIN ServisPredmetiRadnihNaloga spn ON spn.ID = z.PredmetRadnogNalogaID
WHERE z.ID = )";

// The work-kind lines of the order in their order, with the kind's name and picture.
const char* kSqlVrstaPosla =
    R"(SELECT z.ID AS FZ_ID, z.VrstaPoslaID, vp.Naziv AS NazivZaglavlja, vp.PutanjaDoSlike AS SlikaVrstaPosla,
 l.ID AS FZVP_ID, l.ZaglavljeID, l.RedniBroj, l.Naziv AS NazivKoloneStavke, l.Opis AS OpisKoloneStavke
FROM FakturiranjeZaglavljaVrstePosla l
 JOIN FakturiranjeZaglavlja z ON z.ID = l.ZaglavljeID
 LEFT JOIN FakturiranjeVrstePoslaZaglavlja vp ON vp.ID = z.VrstaPoslaID
WHERE l.ZaglavljeID = )";

// Ends a line of the HTML source only; a break visible on paper needs its own "<br>".
QString nl(const QString& s) {
    return s + QStringLiteral("\r\n");
}

// A null date gives empty text, so the label in front of it is still printed with nothing after
// it.
QString datum(ado::TField& f) {
    return f.IsNull() ? QString() : f.AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

// Text read from the database, shown as written, its line breaks as "<br>".
QString odlomak(const QString& s) {
    // HtmlTekst has to run first: in the opposite order the inserted "<br>" tags would go through
    // it too and be treated as text.
    return shell::ZamijeniNoveRedoveSBr(HtmlTekst(s));
}

// Returns an open query that the caller owns; FormirajServisnuPrijemnicu puts it straight into a
// unique_ptr. If opening fails, the query is deleted here and the error is thrown again as a
// runtime_error, with the given message first, then an empty line and the database's own text.
ado::TADOQuery* otvori(ado::TADOConnection& conn, const QString& sql, const char* poruka) {
    auto* q = new ado::TADOQuery;
    q->SetConnection(&conn);
    q->SQL.SetText(sql);
    try {
        q->Open();
    } catch (const std::exception& e) {
        delete q;
        throw std::runtime_error(
            (QString::fromUtf8(poruka) + QStringLiteral("\r\n\r\n") + QString::fromUtf8(e.what()))
                .toStdString());
    }
    return q;
}

// Lays out one copy of the receipt as a self-contained block of HTML. It expects the header query
// to stand on its row and never moves it, while the work-kind query is rewound and read to its end
// on each call. The number in slika goes into the ids of the images, so it must differ between the
// copies on one page.
QString primjerak(ado::TADOQuery& h, ado::TADOQuery& vp, const QString& nazivDokumenta, int slika,
                  const QString& putanja, const QString& domacaValuta) {
    // The raw text from t serves for tests, comparisons and file names; e gives the same field
    // passed through HtmlTekst, ready to be put into the markup.
    auto t = [&h](const char* polje) { return h.FieldByName(QLatin1String(polje)).AsString(); };
    auto e = [&t](const char* polje) { return HtmlTekst(t(polje)); };
    // The entity's setting swaps the two halves of the header band. With 1 the customer box starts
    // at 0 mm and the document data at 105 mm, which is half of the 210 mm page width; otherwise
    // it is the other way round.
    const bool kupacLijevo = h.FieldByName("ProdajaPrikazKupcaNaRacunuLijevo").AsInteger() == 1;
    const int doc = kupacLijevo ? 105 : 0;
    const int cust = kupacLijevo ? 0 : 105;
    QString naziv1 = t("RONaziv1");
    // The fallback comes before the comparison below, so the second name is checked against the
    // name really printed. With RONaziv1 empty and both RONaziv and RONaziv2 equal to "Servis",
    // the name is printed once.
    if (naziv1.isEmpty())
        naziv1 = t("RONaziv");
    QString naziv2 = t("RONaziv2");
    if (naziv2 == naziv1)
        naziv2.clear();
    QString o;
    // The relative position makes this block the reference for what is placed inside it. Without
    // it, the absolute millimetre positions would count from the page, and a second copy would be
    // drawn over the first.
    o += nl(QStringLiteral("<div style=\"position: relative\">"));
    // Absolutely placed boxes take up no room in the flow, so this fixed height is what keeps the
    // body of the receipt below the header band.
    o += nl(QStringLiteral("<div style=\"position: relative; height: 85mm\">"));

    // Logo, or the company's name.
    o +=
        nl(QStringLiteral("<div style=\"font: 5mm Verdana; font-weight: bold; position: absolute; left: 0mm; "
                          "top: 0mm; width: 90mm; height: 30mm; overflow: hidden; white-space: nowrap\">"));
    // The folder name is appended directly, so putanja must already end with a separator.
    const QString logo = putanja + QStringLiteral("Logo/") + t("ROLogo");
    // The file itself is checked as well as the name, so a logo that is recorded but not on disk
    // falls back to the company's names instead of a broken image. The path is the last value
    // filled into the tag, so a percent sign in it is not taken for a placeholder.
    if (!t("ROLogo").isEmpty() && QFileInfo(logo).isFile())
        o += nl(QStringLiteral("<img id=\"logo%1\" src=\"%2\" alt=\"\">").arg(slika).arg(HtmlTekst(logo)));
    else
        o += nl(HtmlTekst(naziv1) + QStringLiteral("<br><span style=\"font-size: 4.5mm\">") +
                HtmlTekst(naziv2) + QStringLiteral("</span>"));
    o += nl(QStringLiteral("</div>"));

    // The company.
    o += nl(QStringLiteral("<div style=\"font: 3mm Arial; font-weight: bold; position: absolute; top: 0mm; "
                           "left: 90mm\">"));
    // These lines start at 90 mm and are cut at 44 mm, thus ending at 134 mm, just before the
    // registration column at 135 mm. A long name is clipped rather than running into that column.
    for (const QString& red : {HtmlTekst(naziv1), HtmlTekst(naziv2), e("ROAdresa"), e("ROPosta")})
        o += nl(QStringLiteral("<div style=\"width: 44mm; overflow: hidden; white-space: nowrap\">") + red +
                QStringLiteral("</div>"));
    o += nl(QStringLiteral("Telefon: ") + e("ROTelefon") + QStringLiteral("<br>"));
    o += nl(QStringLiteral("Telefax: ") + e("ROTelefax") + QStringLiteral("<br>"));
    o += nl(QStringLiteral("E-mail: ") + e("ROEMail") + QStringLiteral("<br>"));
    o += nl(QStringLiteral("Uprava: ") + odlomak(t("ROClanoviUprave")) + QStringLiteral("<br>"));
    o += nl(QStringLiteral("</div>"));

    // Registration data and the share capital in the home currency.
    o += nl(QStringLiteral("<div style=\"white-space: nowrap; font: 3mm Arial; font-weight: bold; position: "
                           "absolute; top: 0mm; left: 135mm\">"));
    o += nl(QStringLiteral("Žiro-račun: ") + e("RORacun") + QStringLiteral("<br>"));
    o += nl(QStringLiteral("OIB: ") + e("ROOIB") + QStringLiteral("<br>"));
    o += nl(QStringLiteral("Matični broj: ") + e("ROMaticniBroj") + QStringLiteral("<br>"));
    o += nl(QStringLiteral("Datum osnutka: ") + datum(h.FieldByName("RODatumOsnutka")) +
            QStringLiteral("<br>"));
    const bool hrk = domacaValuta == QLatin1String("HRK");
    const bool eur = domacaValuta == QLatin1String("EUR");
    // Exactly one capital column is read, chosen by the home currency on the order's date. For a
    // currency other than HRK the EUR column is read, but the condition below prints it only when
    // the currency really is EUR and the amount is not zero.
    const double kapital = h.FieldByName(hrk ? "ROTemeljniKapital" : "ROTemeljniKapitalEUR").AsFloat();
    if ((hrk || eur) && kapital != 0) {
        o += nl(QStringLiteral("Temeljni kapital: ") +
                shell::FormatirajIznos(static_cast<long double>(kapital), 2) +
                (hrk ? QStringLiteral(" HRK<br>") : QStringLiteral(" EUR<br>")));
        // The way of payment belongs to the capital and is left out together with it.
        o += nl(QStringLiteral("Uplata: ") + e("RONacinUplateTemeljnogKapitala"));
    }
    o += nl(QStringLiteral("</div>"));

    // Only this document name gets the title line; for others the rest of the receipt stays the
    // same. The title is shifted 25 mm into the document half, so it starts at 25 mm or at 130 mm.
    if (nazivDokumenta == QStringLiteral("Radni nalozi"))
        o += nl(
            QStringLiteral("<div style=\"font: 4mm Tahoma; font-weight: bold; position: absolute; top: 32mm; "
                           "left: %1mm\">Servisna prijemnica: ")
                .arg(doc + 25) +
            e("PoslovnaJedinicaOznaka") + QStringLiteral(" - ") + e("Broj") + QStringLiteral(" / ") +
            e("Godina") + QStringLiteral("</div>"));

    // Reception data.
    o += nl(QStringLiteral("<div style=\"padding: 1mm; background: #F0F0F0; position: absolute; left: %1mm; "
                           "top: 40mm; width: 90mm; height: 10mm\">")
                .arg(doc));
    o += nl(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\">"));
    // Adds one row to the table. The value goes in unchanged because it may hold markup, as the
    // business unit's does, so the caller must pass database text through HtmlTekst beforehand.
    // The last argument aligns the label to the top, which matters when the value takes several
    // lines.
    auto red = [&o](const QString& natpis, const QString& vrijednost, bool gore) {
        o += nl(QStringLiteral("<tr><td") + (gore ? QStringLiteral(" valign=\"top\"") : QString()) +
                QStringLiteral("><b>") + natpis + QStringLiteral("</b></td><td>") + vrijednost +
                QStringLiteral("</td></tr>"));
    };
    red(QStringLiteral("Datum prijema:"), datum(h.FieldByName("Datum")), false);
    red(QStringLiteral("Nalog otvorio:"), e("Fakturirao"), false);
    // The business unit is gathered into a single cell. The street is printed only when the place
    // is filled, and the contact person only when the telephone is.
    QString jedinica = e("PoslovnaJedinicaNaziv") + QStringLiteral("<br>");
    if (!t("PoslovnaJedinicaMjesto").isEmpty())
        jedinica += QStringLiteral("<br>") + e("PoslovnaJedinicaMjesto") + QStringLiteral(", ") +
                    e("PoslovnaJedinicaUlicaIBroj");
    if (!t("PoslovnaJedinicaTelefon").isEmpty())
        jedinica += QStringLiteral("<br>") + e("PoslovnaJedinicaTelefon") + QStringLiteral(", ") +
                    e("PoslovnaJedinicaKontaktOsoba");
    red(QStringLiteral("Poslovna jedinica:"), jedinica, true);
    o += nl(QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>"));
    if (!t("PredmetNalogaNaziv").isEmpty())
        red(QStringLiteral("Predmet naloga:"), e("PredmetNalogaNaziv"), true);
    if (!t("SerijskiBroj").isEmpty())
        red(QStringLiteral("Serijski broj:"), e("SerijskiBroj"), true);
    // The header query turns a null warranty flag into 0, so an order where it was never set is
    // printed as not under warranty.
    red(QStringLiteral("U garanciji:"),
        h.FieldByName("PredmetUGaranciji").AsInteger() == 1 ? QStringLiteral("Predmet je u garanciji!")
                                                            : QStringLiteral("Predmet nije u garanciji!"),
        true);
    // The row is dropped entirely for a null date, because a label without a date would say
    // nothing to the customer.
    if (!h.FieldByName("DatumDopreme").IsNull())
        red(QStringLiteral("Popravak do datuma:"), datum(h.FieldByName("DatumDopreme")), true);
    o += nl(QStringLiteral("</table>"));
    o += nl(QStringLiteral("</div>"));

    // The customer.
    const bool kontakt = !t("PPKontaktOsoba").isEmpty();
    const bool email = !t("PPEmail").isEmpty();
    // The box grows by 5 mm for each optional line: 40 mm with neither, 45 mm with a contact or an
    // e-mail, 50 mm with both. These conditions must stay the same as those that print the two
    // lines below, or the grey background will no longer match its content.
    const int visina = 40 + (kontakt ? 5 : 0) + (email ? 5 : 0);
    o +=
        nl(QStringLiteral("<div style=\"font-size: 3.3mm; padding: 1mm; padding-left: 5mm; padding-top: 5mm; "
                          "background: #F0F0F0; position: absolute; left: %1mm; top: 35mm; width: 90mm; "
                          "height: %2mm\">")
               .arg(cust)
               .arg(visina));
    // A thin spacer placed after each line of the customer box.
    const QString razmak = QStringLiteral("<div style=\"height: 1mm\">&nbsp;</div>");
    o += nl(QStringLiteral("<b>Kupac:</b><br><br>") + razmak);
    // From here to the MB line everything is printed even when the value is empty, so the fields
    // keep their places from one receipt to the next.
    o += nl(QStringLiteral("<b>") + e("PP1") + QStringLiteral("</b>&nbsp;<br>") + razmak);
    o += nl(e("PP2") + QStringLiteral("&nbsp;<br>") + razmak);
    o += nl(e("PPAdresa") + QStringLiteral("&nbsp;<br>") + razmak);
    o += nl(e("PPPosta") + QStringLiteral("&nbsp;<br>") + razmak);
    o += nl(QStringLiteral("OIB: ") + e("PPOIB") + QStringLiteral("<br>") + razmak);
    o += nl(QStringLiteral("MB: ") + e("PPMaticniBroj") + QStringLiteral("<br>") + razmak);
    if (kontakt)
        o += nl(QStringLiteral("Kontakt: ") + e("PPKontaktOsoba") + QStringLiteral("<br>") + razmak);
    if (email)
        o += nl(QStringLiteral("E-mail: ") + e("PPEmail") + QStringLiteral("<br>") + razmak);
    o += nl(QStringLiteral("</div>"));
    o += nl(QStringLiteral("</div>")); // header band

    // Body: the work kind with its lines and picture, the description, note and signatures.
    o += nl(QStringLiteral("<div style=\"left: 0mm; width: 210mm;\">"));
    // The kind of work is read from the line rows, so an order without such lines prints neither
    // the kind's name nor its picture.
    if (!vp.IsEmpty()) {
        // The previous copy left this query past its last row. Without going back to the start,
        // only the first copy would list the lines.
        vp.First();
        o += nl(QStringLiteral("<br><br>"));
        o += nl(QStringLiteral("<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr>"));
        o += nl(QStringLiteral("<td style=\"width: 50%; vertical-align: top;\">"));
        o += nl(QStringLiteral("<table width=\"100%\">"));
        if (!vp.FieldByName("VrstaPoslaID").IsNull())
            o +=
                nl(QStringLiteral("<tr><td style=\"white-space: nowrap\"><b>Vrsta posla: </b></td>"
                                  "<td style=\"padding-left: 3mm\"><b>") +
                   HtmlTekst(vp.FieldByName("NazivZaglavlja").AsString()) + QStringLiteral("</b></td></tr>"));
        // The picture is the same on every row, as it comes from the order's kind of work. It has
        // to be taken before the loop, which leaves the query with no current row.
        const QString slikaVrste = vp.FieldByName("SlikaVrstaPosla").AsString();
        for (; !vp.Eof(); vp.Next()) {
            const QString n = vp.FieldByName("NazivKoloneStavke").AsString();
            const QString op = vp.FieldByName("OpisKoloneStavke").AsString();
            // A line needs both a name and a description to be printed. The continue still passes
            // through Next in the loop header, so skipping a row cannot stall the loop.
            if (n.isEmpty() || op.isEmpty())
                continue;
            o += nl(QStringLiteral("<tr><td style=\"padding-top: 1mm\">") + HtmlTekst(n) +
                    QStringLiteral(": </td><td style=\"padding-top: 1mm; padding-left: 3mm\">") +
                    odlomak(op) + QStringLiteral("</td></tr>"));
        }
        o += nl(QStringLiteral("</table>"));
        o += nl(QStringLiteral("</td>"));
        o += nl(QStringLiteral("<td style=\"width: 50%; vertical-align: top;\">"));
        // As with the logo, putanja must end with a separator, and a picture missing on disk
        // leaves the right-hand cell empty while the table keeps its two halves.
        const QString datoteka = putanja + QStringLiteral("Roba/") + slikaVrste;
        if (!slikaVrste.isEmpty() && QFileInfo(datoteka).isFile())
            o += nl(QStringLiteral("<img id=\"vrstaposla%1\" src=\"%2\" alt=\"\">")
                        .arg(slika)
                        .arg(HtmlTekst(datoteka)));
        o += nl(QStringLiteral("</td>"));
        o += nl(QStringLiteral("</tr></table>"));
    }
    // The heading is printed even when the description is empty; the note further down appears
    // with its label only when it has text.
    o += nl(QStringLiteral("<br><br><b>Opis naloga:</b><br>"));
    if (!t("ZOpis").isEmpty())
        o +=
            nl(QStringLiteral("<div style=\"text-align: justify; border: 1px solid black; font-weight: bold; "
                              "padding: 3mm; \">") +
               odlomak(t("ZOpis")) + QStringLiteral("</div><br>"));
    o += nl(QStringLiteral("<br>"));
    if (!t("ZNapomena").isEmpty())
        o +=
            nl(QStringLiteral("<br><div style=\"text-align: justify; border: 1px solid black; padding: 3mm\">"
                              "<b>Napomena:</b> ") +
               odlomak(t("ZNapomena")) + QStringLiteral("</div>"));
    // Both rows of the signature table consist of seven cells, blank ones alternating with filled
    // ones. They must keep the same number so that each line to sign on stays under its caption;
    // the middle cell, for the stamp, has no line.
    const QString prazno = QStringLiteral("<td>&nbsp;</td>");
    const QString crta =
        QStringLiteral("<td style=\"width: 35mm; border-bottom: 1px solid black\">&nbsp;</td>");
    o += nl(QStringLiteral("<br><br><table style=\"width: 100%\">"));
    o += nl(QStringLiteral("<tr>") + prazno + QStringLiteral("<td align=\"center\">Predao na servis:</td>") +
            prazno + QStringLiteral("<td align=\"center\">M.P.</td>") + prazno +
            QStringLiteral("<td align=\"center\">Primio na servis:</td>") + prazno + QStringLiteral("</tr>"));
    o += nl(QStringLiteral("<tr>") + prazno + crta + prazno +
            QStringLiteral("<td style=\"width: 35mm\">&nbsp;</td>") + prazno + crta + prazno +
            QStringLiteral("</tr>"));
    o += nl(QStringLiteral("</table>"));
    o += nl(QStringLiteral("</div>")); // body
    // Closes the frame opened at the very start. The tags of a copy must balance, otherwise the
    // next copy would be nested inside this one and take its positions from it.
    o += nl(QStringLiteral("</div>")); // copy frame
    return o;
}

} // namespace

// Returns the copies without the page's head or closing tags. An unknown order gives empty text
// and a cleared e-mail, and a count of zero or less gives empty text too. A failed query throws
// before the e-mail is touched.
QString FormirajServisnuPrijemnicu(ado::TADOConnection& conn, const QString& zaglavljeID,
                                   const QString& nazivDokumenta, int brojPrimjeraka, int rbrLogo,
                                   const QString& putanjaPrograma, QString* email) {
    // Both query texts end in an open comparison, so this literal completes them; the work-kind
    // query gets its ordering appended only after it.
    const QString id = funkcije::GuidLiteral(zaglavljeID);
    std::unique_ptr<ado::TADOQuery> h(otvori(conn, QString::fromUtf8(kSqlZaglavlje) + id,
                                             "Neuspio dohvat zaglavlja u IspisServisnePrijemnice."));
    // The currency is the one valid on the order's date, not today's, so an old order reprinted
    // later keeps its currency. This needs the header row, hence the check for an empty result.
    const QString domacaValuta =
        h->IsEmpty() ? QString() : funkcije::OznakaDomaceValute(conn, h->FieldByName("Datum").AsDateTime());
    std::unique_ptr<ado::TADOQuery> vp(
        otvori(conn, QString::fromUtf8(kSqlVrstaPosla) + id + QStringLiteral(" ORDER BY l.RedniBroj"),
               "Neuspio dohvat vrste posla u IspisServisnePrijemnice."));
    // Cleared before the early return so that the caller never keeps an address from an earlier
    // order.
    if (email)
        email->clear();
    QString o;
    if (h->IsEmpty())
        return o;
    if (email)
        *email = h->FieldByName("PPEmail").AsString();
    // Image numbers start at rbrLogo + 1: with rbrLogo 1 and two copies, the logos get the ids
    // logo2 and logo3. The page break stands only between copies, so two copies have one break and
    // no blank sheet follows the last.
    for (int i = 1; i <= brojPrimjeraka; ++i) {
        o += primjerak(*h, *vp, nazivDokumenta, rbrLogo + i, putanjaPrograma, domacaValuta);
        if (i < brojPrimjeraka)
            o += nl(QStringLiteral("<div style=\"page-break-after: always\"><br></div>"));
    }
    return o;
}

// Gives everything up to and including the opening body tag; whoever uses it must add the closing
// tags. The body's onload calls resizeAllLogo(), so the script block in the head has to stay. For
// the work-order preview an extra style rule keeps a table row from being split between two pages.
QString PocetakStranicePrijemnice(bool radniNalog) {
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                          "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                          "<link rel=\"stylesheet\" href=\"print.css\" type=\"text/css\">\r\n"
                          "<title>Servis</title>\r\n"
                          "<style type=\"text/css\">\r\nth { padding: 0.5mm; background: #E4E4E4; }\r\n"
                          "td { padding: 0.5mm; }\r\ntd.sum { padding: 0.5mm; }\r\n") +
           (radniNalog ? QStringLiteral("tr {page-break-inside: avoid; page-break-after: auto; }\r\n")
                       : QString()) +
           QStringLiteral("</style>\r\n<script type=\"text/javascript\">\r\n") +
           funkcije::FormirajSkriptuZaLogotip() +
           QStringLiteral("</script>\r\n</head>\r\n<body onload=\"resizeAllLogo()\">\r\n");
}

// The number of copies comes from the current user's settings, and the document decides which
// column is read. A class or name with no column of its own gives 1 without a query, and so does a
// null setting; a stored 0 is returned as 0, and the receipt is then formed with no copies.
int BrojPrimjeraka(ado::TADOConnection& conn, const QString& klasa, const QString& nazivDokumenta,
                   bool radniNalog) {
    QString stupac;
    if (klasa == QStringLiteral("Računi"))
        stupac = QStringLiteral("BrojPrimjerakaRacuna");
    // Runs second so that it overrides the class: with radniNalog set, a document of this name
    // uses its own column even when its class is "Računi".
    if (radniNalog && nazivDokumenta == QStringLiteral("Računi krajnja potrošnja"))
        stupac = QStringLiteral("BrojPrimjerakaGotovinskihRacuna");
    if (stupac.isEmpty())
        return 1;
    // A column name cannot be bound as a parameter, so it is built into the text through
    // Identifikator; the user's id is bound as usual.
    const QVariant n =
        framework::Skalar(conn,
                          QStringLiteral("SELECT p.") + framework::Identifikator(stupac) +
                              QStringLiteral(" FROM FakturiranjePostavke p WHERE p.UserID = :k LIMIT 1"),
                          {{"k", framework::UidKorisnika(conn)}});
    return n.isNull() ? 1 : n.toInt();
}

namespace {

// What the printing functions need to know about the order's document: its name and class to
// choose the number of copies, the date for the currency, and whether items are grouped.
struct Vrsta {
    QString naziv, klasa;
    QDateTime datum;
    bool grupiraj = false;
};

// The document and its class are joined from the left, so an order without them still returns its
// date. If the order itself does not exist, the result is a default Vrsta with empty names, an
// invalid date and no grouping, and no error is raised.
Vrsta vrstaNaloga(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT d.Naziv, k.Naziv AS Klasa, ISNULL(d.IspisGrupiranjePoStavkamaICijeni, 0) AS Grupiraj, "
        "z.Datum FROM FakturiranjeZaglavlja z "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE z.ID = " +
        funkcije::GuidLiteral(zaglavljeID));
    q.Open();
    Vrsta v;
    if (q.IsEmpty())
        return v;
    v.naziv = q.FieldByName("Naziv").AsString();
    v.klasa = q.FieldByName("Klasa").AsString();
    v.grupiraj = q.FieldByName("Grupiraj").AsInteger() == 1;
    v.datum = q.FieldByName("Datum").AsDateTime();
    return v;
}

// The shared end of both reports: it closes the page, ends the report and sets up the returned
// window. The window may be null, in which case the settings are skipped and the null is passed on
// to the caller.
framework::izvjestaj::TfrmIzvjestaj* zavrsi(QWidget* forma, const QString& email) {
    framework::izvjestaj::RepWrite(QStringLiteral("</body>\r\n</html>\r\n"), false);
    framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(forma, false);
    if (v) {
        v->FFooter = QStringLiteral("&b&b&p");
        v->FMarginTop = QStringLiteral("0.39370");
        v->FMarginBottom = QStringLiteral("0.39370");
        v->FDefaultEmail = email;
    }
    return v;
}

} // namespace

framework::izvjestaj::TfrmIzvjestaj* IspisiServisnuPrijemnicu(QWidget* forma, ado::TADOConnection& conn,
                                                              const QString& zaglavljeID) {
    // The right is checked before the id, so a user without it is refused even when no order is
    // selected.
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true) ||
        zaglavljeID.isEmpty())
        return nullptr;
    const Vrsta v = vrstaNaloga(conn, zaglavljeID);
    // The receipt passes false here, so only the class "Računi" can change the number of copies
    // from 1.
    const int kopije = BrojPrimjeraka(conn, v.klasa, v.naziv, false);
    QString email;
    // The body is formed before the report is opened, so a failed query leaves no report.
    const QString tijelo =
        FormirajServisnuPrijemnicu(conn, zaglavljeID, v.naziv, kopije, 1,
                                   framework::izvjestaj::reportEnvironment().programFolder, &email);
    framework::izvjestaj::RepBegin(0, false);
    framework::izvjestaj::RepTrebaSkripte();
    framework::izvjestaj::RepWrite(PocetakStranicePrijemnice(false), false);
    framework::izvjestaj::RepWrite(tijelo, false);
    return zavrsi(forma, email);
}

// Returns a complete page that can be used without opening a report. If the document comes out
// empty, the result is empty too, rather than a page with only a head, and PregledRadnogNaloga
// relies on that to stop.
QString FormirajPregledRadnogNaloga(ado::TADOConnection& conn, const QString& zaglavljeID, bool cijeneSPDV,
                                    bool uValuti) {
    const Vrsta v = vrstaNaloga(conn, zaglavljeID);
    ispis::ParametriIspisa p;
    p.DokumentID = zaglavljeID;
    p.NazivDokumenta = v.naziv;
    // Unlike the receipt, the preview passes true, which lets the separate number of copies for
    // "Računi krajnja potrošnja" take effect.
    p.BrojPrimjeraka = BrojPrimjeraka(conn, v.klasa, v.naziv, true);
    p.GrupirajStavke = v.grupiraj ? 1 : 0;
    p.VrstaIspisa = QStringLiteral("HTML");
    p.CijeneSPDV = cijeneSPDV;
    p.Tecaj = 1.0;
    p.PocetniIDSlike = 1;
    // The home currency is set only when the document is not wanted in its own currency; otherwise
    // the field keeps its default value.
    if (!uValuti)
        p.OznakaValute = funkcije::OznakaDomaceValute(conn, v.datum);
    const QString html = ispis::FormirajDokumentFakturiranja(conn, p);
    if (html.isEmpty())
        return {};
    return PocetakStranicePrijemnice(true) + html + QStringLiteral("</body>\r\n</html>\r\n");
}

framework::izvjestaj::TfrmIzvjestaj* PregledRadnogNaloga(QWidget* forma, ado::TADOConnection& conn,
                                                         const QString& zaglavljeID, bool cijeneSPDV,
                                                         bool uValuti) {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true) ||
        zaglavljeID.isEmpty())
        return nullptr;
    const QString html = FormirajPregledRadnogNaloga(conn, zaglavljeID, cijeneSPDV, uValuti);
    // Leaves before RepBegin, so an empty document does not start a report that would never be
    // ended.
    if (html.isEmpty())
        return nullptr;
    framework::izvjestaj::RepBegin(0, false);
    framework::izvjestaj::RepTrebaSkripte();
    // The formed page already ends with the closing tags and zavrsi writes them again, so they are
    // cut off here. Their text is 18 characters long, counting both line ends, and must stay
    // identical to the ending added in FormirajPregledRadnogNaloga; otherwise the cut would remove
    // content or leave part of a tag.
    framework::izvjestaj::RepWrite(html.left(html.size() - QStringLiteral("</body>\r\n</html>\r\n").size()),
                                   false);
    // The address is read after the document has been formed and comes from the ispis module,
    // whereas the receipt takes it from its own header query.
    return zavrsi(forma, ispis::emailZadano().Email);
}

} // namespace sales::servis
