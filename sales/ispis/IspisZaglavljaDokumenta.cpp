// The top of a printed sales document: company header, title, buyer and document data, base
// documents, work types and the free texts above the item table.
#include "fiskal/FiskalnoBrojenje.h"
#include "funkcije/Hub3.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/Upiti.h"
#include "sales/ispis/KontekstIspisa.h"

namespace sales::ispis {

namespace {

// Takes text that is already HTML and escapes nothing itself, so values from the data have to be
// prepared by the caller. An empty string still yields a line break, which is how a blank line is
// made.
QString red(const QString& tekst) {
    return tekst + QStringLiteral("<br>");
}

// HTML folds ordinary spaces into one, so indentation inside a line needs non-breaking ones. A
// count of zero or less gives an empty string.
QString nbsp(int n) {
    QString t;
    for (int i = 0; i < n; ++i)
        t += kNbsp;
    return t;
}

} // namespace

// Has three ways out: the receipt block, a blank band when the logo is switched off, and the full
// three-column header. The receipt goes into h alone; the two page forms are appended to
// zaglavljeStranice as well, with identical markup, so a change to one has to reach both.
void KontekstIspisa::ZaglavljeTvrtke() {
    QString z;
    // On a receipt this option drops the whole company block, name and OIB included, not just the
    // picture. On a page it replaces the header with empty space.
    const bool bezLogotipa = opcija("IspisNeIspisujLogotip");
    const QString logo = env.PutanjaPrograma + QStringLiteral("Logo/") + S("ROLogo");
    // The name is tested before the file because a blank ROLogo would leave the path pointing at
    // the Logo folder itself. If either test fails, the page header writes the company name in the
    // place of the picture.
    const bool imaLogo = !S("ROLogo").trimmed().isEmpty() && DatotekaPostoji(logo);
    // The path is filled in by the last arg call, so a percent sign followed by a digit inside it
    // is not taken for another placeholder.
    const QString slikaLoga =
        QStringLiteral("<img id=\"logo%1\" src=\"%2\" alt=\"\">").arg(n).arg(Html(logo));
    if (POS) {
        if (!bezLogotipa) {
            if (imaLogo)
                z += "<div>" + slikaLoga + "</div>\r\n";
            if (!S("PoslovnaJedinicaNaziv").isEmpty())
                z += "<div style=\"font: bold 3.5mm Arial\">" + Html(S("PoslovnaJedinicaNaziv")) +
                     "</div>\r\n";
            const QString ulica = S("PoslovnaJedinicaUlicaIBroj").trimmed();
            const QString mjesto = S("PoslovnaJedinicaMjesto").trimmed();
            if (!ulica.isEmpty() || !mjesto.isEmpty())
                z += "<div style=\"font: bold 2.5mm Arial; white-space: nowrap\">" +
                     Html(ulica + ", " + mjesto) + "</div>\r\n";
            if (!S("PoslovnaJedinicaTelefon").isEmpty())
                z += "<div style=\"font: 2.5mm Arial\">Telefon: " + Html(S("PoslovnaJedinicaTelefon")) +
                     "</div>\r\n";
            z += "<div style=\"font: bold 3mm Arial\">" + Html(nazivTvrtke) + "</div>\r\n";
            // The second name is printed when it adds something: an empty one, or one equal to the
            // name just written, is left out.
            if (!S("RONaziv2").isEmpty() && S("RONaziv2") != nazivTvrtke)
                z += "<div style=\"font: 2.5mm Arial\">" + Html(S("RONaziv2")) + "</div>\r\n";
            z += "<div style=\"font: 2.5mm Arial\">" + Html(S("ROAdresa") + ", " + S("ROPosta")) +
                 "</div>\r\n";
            z += "<div style=\"font: 2.5mm Arial\">OIB: " + Html(S("ROOIB")) +
                 "</div>\r\n<div>&nbsp;</div>\r\n";
        }
        // With the logo switched off z is still empty here, so the receipt simply starts with its
        // title.
        h += z;
        return;
    }
    if (bezLogotipa) {
        // The full header below is 30 mm high. This band holds about the same height, so the title
        // and the blocks under it keep their place on the page when the header is not printed.
        z = QStringLiteral("<div style=\"height: 31mm\"></div>\r\n");
        zaglavljeStranice += z;
        h += z;
        return;
    }
    // A second name equal to the first is turned into an empty string once, so both columns below
    // need no more than an isEmpty test.
    const QString naziv2 = S("RONaziv2") != nazivTvrtke ? S("RONaziv2") : QString();
    // The height is fixed and the overflow hidden: a long header is cut at 30 mm instead of
    // pushing the title down. Rows added to the columns therefore compete for that height.
    z += "<div style=\"height: 30mm; overflow: hidden\">\r\n<table style=\"width: 190mm\" align=\"center\" "
         "cellspacing=\"0\" cellpadding=\"0\">\r\n<tr>\r\n<td style=\"width: " +
         logoW + "mm\" valign=\"top\">";
    if (imaLogo)
        z += slikaLoga;
    else {
        // Stands in for the picture. The middle column repeats the name in smaller type whether or
        // not there is a logo.
        z += "<div style=\"font: bold 4mm Arial\">" + Html(nazivTvrtke) + "</div>";
        if (!naziv2.isEmpty())
            z += "<div style=\"font: 3.5mm Arial\">" + Html(naziv2) + "</div>";
    }
    z += "</td>\r\n<td style=\"width: 55mm; font: 3mm Arial\" valign=\"top\">";
    z += red("<b>" + Html(nazivTvrtke) + "</b>");
    if (!naziv2.isEmpty())
        z += red(Html(naziv2));
    z += red(Html(S("ROAdresa")));
    z += red(Html(S("ROPosta")));
    if (!S("ROTelefon").isEmpty())
        z += red("Telefon: " + Html(S("ROTelefon")));
    if (!S("ROTelefax").isEmpty())
        z += red("Telefax: " + Html(S("ROTelefax")));
    if (!S("ROEMail").isEmpty())
        z += red(Html(S("ROEMail")));
    if (!S("ROClanoviUprave").isEmpty())
        z += red((EN ? QStringLiteral("Managment: ") : QStringLiteral("Uprava: ")) +
                 HtmlRedovi(S("ROClanoviUprave")));
    z += "</td>\r\n<td style=\"width: 55mm; font: 3mm Arial\" valign=\"top\">";
    // The account held in the header data comes first in the third column; the accounts read by
    // the query below follow it.
    z += red("IBAN: " + Html(S("RORacun")));
    if (!S("RORacunSwift").isEmpty())
        z += red("- SWIFT: " + Html(S("RORacunSwift")));

    // Further accounts printed on documents.
    struct Racun {
        // One additional account of the company; an empty swift means that its SWIFT line is left
        // out.
        QString broj, swift;
    };
    // Read in full before any of it is written, because the number of accounts decides which of
    // the two column layouts follows.
    QVector<Racun> racuni;
    {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // Accounts marked Glavni are left out, and a null mark counts as not marked. Accounts that
        // belong to a business partner are left out too. The limit of three keeps the list within
        // the fixed header height: with the RORacun line above, the column shows four IBAN lines
        // at most.
        q.SQL.SetText(
            "SELECT Broj, Swift FROM Racuni WHERE RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro) +
            " AND IspisiNaDokumentima = 1 AND coalesce(Glavni, 0) = 0 AND PoslovniPartnerID IS NULL"
            " ORDER BY Broj LIMIT 3");
        q.Open();
        for (; !q.Eof(); q.Next())
            racuni.append({q.FieldByName("Broj").AsString(), q.FieldByName("Swift").AsString()});
    }
    const bool eur = domacaValuta == QLatin1String("EUR");
    // Serves as a test of whether there is any capital to print, taken in the domestic currency.
    // The amounts themselves are read again inside kapitalRedovi.
    const long double kapital = eur ? F("ROTemeljniKapitalEUR") : F("ROTemeljniKapital");
    // The kuna amount first and the euro amount under it; a company without a kuna amount
    // (founded in euros, or its kuna amount never entered) prints the euro amount alone
    // rather than "0,00 HRK" on a euro document.
    const auto kapitalRedovi = [&]() {
        const QString oznaka = EN ? QStringLiteral("Share capital: ") : QStringLiteral("Temeljni kapital: ");
        if (eur && F("ROTemeljniKapital") == 0)
            return red(oznaka + Iznos(F("ROTemeljniKapitalEUR")) + " EUR");
        QString t = red(oznaka + Iznos(F("ROTemeljniKapital")) + " HRK");
        // Places the euro amount roughly under the kuna amount. The counts are the length of the
        // label plus ten: "Share capital: " has 15 characters, which gives 25, and "Temeljni
        // kapital: " has 18, which gives 28. The surplus makes up for a space being narrower than
        // most letters.
        if (eur)
            t += red(nbsp(EN ? 25 : 28) + Iznos(F("ROTemeljniKapitalEUR")) + " EUR");
        // The result already ends in a line break, so callers append it without passing it through
        // red again.
        return t;
    };
    const QString glnOznaka = EN ? QStringLiteral("GLN number: ") : QStringLiteral("GLN broj: ");
    const QString osnutak = EN ? QStringLiteral("Date of foundation: ") : QStringLiteral("Datum osnutka: ");
    const QString uplata = EN ? QStringLiteral("Payment: ") : QStringLiteral("Uplata: ");
    // Two layouts of the same column: this one for no further account or a single one, the other
    // for two or three. They differ in some labels and in the conditions for the foundation date,
    // capital and payment lines, so a new company field has to be added to both.
    if (racuni.size() <= 1) {
        // With no further account an empty line separates the main account from the OIB.
        if (racuni.isEmpty())
            z += red(QString());
        else {
            z += red("IBAN: " + Html(racuni[0].broj));
            if (!racuni[0].swift.isEmpty())
                z += red("- SWIFT: " + Html(racuni[0].swift));
        }
        z += red("OIB: " + Html(S("ROOIB")));
        if (!S("ROVAT").isEmpty())
            z += red("VAT no.: " + Html(S("ROVAT")));
        if (!S("ROEORI").isEmpty())
            z += red("EORI broj: " + Html(S("ROEORI")));
        if (!S("ROGLN_broj").isEmpty())
            z += red(glnOznaka + Html(S("ROGLN_broj")));
        if (D("RODatumOsnutka").isValid())
            z += red(osnutak + datum("RODatumOsnutka"));
        // Capital and the way it was paid in belong together here: without an amount neither line
        // is printed.
        if (kapital != 0)
            z += kapitalRedovi() + red(uplata + Html(S("RONacinUplateTemeljnogKapitala")));
    } else {
        for (const Racun& r : racuni) {
            z += red("IBAN: " + Html(r.broj));
            if (!r.swift.isEmpty())
                z += red("- SWIFT: " + Html(r.swift));
        }
        z += red("OIB: " + Html(S("ROOIB")));
        if (!S("ROVAT").isEmpty())
            z += red("VAT: " + Html(S("ROVAT")));
        if (!S("ROEORI").isEmpty())
            z += red((EN ? QStringLiteral("EORI number: ") : QStringLiteral("EORI broj: ")) +
                     Html(S("ROEORI")));
        if (!S("ROGLN_broj").isEmpty())
            z += red(glnOznaka + Html(S("ROGLN_broj")));
        if (D("RODatumOsnutka").isValid() || kapital != 0) {
            z += red(osnutak + datum("RODatumOsnutka"));
            z += kapitalRedovi();
        }
        // In this layout the payment line depends on its own field being non-null and not on the
        // capital, unlike in the branch above.
        if (!qZaglavlje.FieldByName("RONacinUplateTemeljnogKapitala").IsNull())
            z += red(uplata + Html(S("RONacinUplateTemeljnogKapitala")));
    }
    z += "</td>\r\n</tr>\r\n</table>\r\n</div>\r\n";
    zaglavljeStranice += z;
    h += z;
}

// Works in three steps: picks the title from C, K and the state of the document, adds a second
// line when the document cancels another, then writes both in the receipt or the page form. The
// recurring rule is that an open document carries Broj and a draft mark, and a closed one carries
// BrojRacuni; the branches differ in the flags this depends on.
void KontekstIspisa::NaslovDokumenta() {
    const QString N = S("Broj"), FN = S("BrojRacuni"), PJ = S("PoslovnaJedinicaOznaka");
    const QString P = S("FisOznakaProstora"), Bl = S("FisOznakaBlagajne");
    // Joins a number with the premises and till marks of this document. The callers choose between
    // N and FN, while P and Bl stay the same.
    const auto xpb = [&](const QString& x) { return fiskal::OznakaBroja(x, P, Bl); };
    const bool zakljucen = B("Zakljucen");
    const bool fiskalno = FP || F2 || T;
    const QString racuni = QStringLiteral("Računi"), gotovinski = QStringLiteral("Gotovinski računi");
    QString naslov;
    // The order of this chain matters. Documents outside both invoice classes are settled first,
    // then "Računi-otpremnice", which the next branch would otherwise catch when C is "Računi".
    // What reaches the last two branches is a cash invoice.
    if (C != racuni && C != gotovinski) {
        // Documents that are not invoices are numbered by business unit: unit 01 and number 15
        // give "01 - 15", so an offer is titled "Ponuda: 01 - 15".
        const QString pjn = PJ + " - " + N;
        if (K == QStringLiteral("Predračuni")) {
            if (EN)
                naslov = fiskalno ? (zakljucen ? "Invoice advance: " + PJ + " - " + FN
                                               : "Invoice advance (DRAFT): " + pjn)
                                  : "Invoice advance: " + pjn;
            else
                naslov = fiskalno && D26 ? (zakljucen ? "Predračun: " + PJ + " - " + FN
                                                      : "Predračun (U PRIPREMI): " + pjn)
                                         : "Predračun: " + pjn;
        } else if (K == QStringLiteral("Ponude"))
            naslov = (EN ? QStringLiteral("Offer: ") : QStringLiteral("Ponuda: ")) + pjn;
        else if (K == QStringLiteral("Radni nalozi"))
            naslov = "Radni nalog: " + pjn;
        else if (K == QStringLiteral("Nalozi za fakturiranje"))
            naslov = "Nalog za fakturiranje: " + pjn;
        else if (K == QStringLiteral("Otpremnice"))
            naslov = (EN ? QStringLiteral("Delivery note: ") : QStringLiteral("Otpremnica: ")) + pjn;
        else if (K == QStringLiteral("Narudžbenica proizvodnji") || K == QStringLiteral("Narudžbenica kupca"))
            naslov = K + ": " + pjn;
        else if (EN)
            naslov = "Document " + pjn;
        else
            naslov = p.SamoKolicine ? K + " - Izdatnica " + pjn : K + " " + pjn;
    } else if (K == QStringLiteral("Računi-otpremnice")) {
        // A print of quantities alone is titled as a delivery note and keeps the internal number N
        // even after the document is closed, because this test comes before the ones on zakljucen.
        if (p.SamoKolicine)
            naslov = (EN ? QStringLiteral("Delivery note: ") : QStringLiteral("Otpremnica: ")) + xpb(N);
        else if (EN)
            naslov = fiskalno ? (zakljucen ? "Invoice: " + xpb(FN) : "Invoice (DRAFT): " + xpb(N))
                              : "Invoice: " + xpb(N);
        else
            naslov = fiskalno && D26 ? (zakljucen ? "Račun-otpremnica: " + xpb(FN)
                                                  : "Račun-otpremnica (U PRIPREMI): " + xpb(N))
                                     : "Račun-otpremnica: " + xpb(N);
    } else if (C == racuni && K != racuni) {
        // T is tested before EN, so these documents keep the name in K as their title even in an
        // English print.
        if (T)
            naslov =
                D26 ? (zakljucen ? K + ": " + xpb(FN) : K + " (U PRIPREMI): " + xpb(N)) : K + ": " + xpb(FN);
        else if (EN)
            naslov = F2 ? (zakljucen ? "Invoice: " + xpb(FN) : "Invoice (DRAFT): " + xpb(N))
                        : "Invoice: " + xpb(N);
        else
            naslov = F2 && D26 ? (zakljucen ? K + ": " + xpb(FN) : K + " (U PRIPREMI): " + xpb(N))
                               : K + ": " + xpb(N);
    } else if (C == racuni) {
        // An invoice not yet closed says so: its number is not the one it will be issued with.
        const bool nacrt = D26 && !zakljucen;
        naslov = EN ? (nacrt ? QStringLiteral("Invoice (DRAFT): ") : QStringLiteral("Invoice: "))
                    : (nacrt ? QStringLiteral("Račun (U PRIPREMI): ") : QStringLiteral("Račun: "));
        // Example with Broj 15 and BrojRacuni 7. Under D26 an open invoice shows 15; once closed
        // it shows 7 if F2 or T is set, and still 15 if neither is. Without D26 it shows 7 in any
        // state.
        naslov += D26 ? ((F2 || T) && zakljucen ? xpb(FN) : xpb(N)) : xpb(FN);
    } else if (!Bl.trimmed().isEmpty()) {
        // Reached by cash invoices that have a till mark. The draft form needs FP and D26
        // together; in the other cases the number is FN, closed or not. A blank till mark leads to
        // the recapitulation title instead, where FN 7 and premises P1 give "7-P1".
        const bool nacrt = FP && D26 && !zakljucen;
        if (EN)
            naslov = POS ? (nacrt ? QStringLiteral("Invoice number (U PRIPREMI): ")
                                  : QStringLiteral("Invoice number: "))
                         : (nacrt ? QStringLiteral("CASH Invoice (U PRIPREMI): ")
                                  : QStringLiteral("CASH Invoice: "));
        else
            naslov = nacrt ? QStringLiteral("Račun br. (U PRIPREMI): ") : QStringLiteral("Račun br.: ");
        naslov += nacrt ? xpb(N) : xpb(FN);
    } else
        naslov =
            (EN ? QStringLiteral("RECAP CASH INVOICE: ") : QStringLiteral("REKAPITULACIJA RAČUNA br.: ")) +
            FN + "-" + P;

    // A storno names the document it cancels.
    QString storno;
    {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // Reads the reference row that marks a cancellation, the lowest ID if there are several.
        // The left join keeps the row when the cancelled document is not in FakturiranjeZaglavlja,
        // since the reference carries the number and date of that document itself.
        q.SQL.SetText(
            QStringLiteral("SELECT r.IdentifikatorPrethodnogDokumenta AS Broj, "
                           "to_char(r.DatumPrethodnogDokumenta, 'DD.MM.YYYY.') "
                           "AS Datum, t.Broj AS Interni, t.Godina FROM FakturiranjeZaglavljaReference r "
                           "LEFT JOIN FakturiranjeZaglavlja t ON t.ID = r.TemeljniDokumentID "
                           "WHERE r.RacunID = :id AND coalesce(r.Storniranje, 0) = 1 ORDER BY r.ID LIMIT 1"));
        q.Parameters.ParamByName("id").SetValue(p.DokumentID, ado::ftGuid);
        q.Open();
        if (!q.IsEmpty()) {
            QString broj = q.FieldByName("Broj").AsString().trimmed();
            // Without a recorded identifier the internal number and year of the linked document
            // are used: 15 and 2025 give "15 / 2025".
            if (broj.isEmpty())
                broj = q.FieldByName("Interni").AsString() + " / " + q.FieldByName("Godina").AsString();
            storno =
                (EN ? QStringLiteral("CANCELLATION of invoice ") : QStringLiteral("STORNO računa ")) + broj;
            // A reference without a date gives an empty Datum, and then the "od" part is dropped
            // along with it.
            if (!q.FieldByName("Datum").AsString().isEmpty())
                storno += (EN ? QStringLiteral(" of ") : QStringLiteral(" od ")) +
                          q.FieldByName("Datum").AsString();
        }
    }
    // The receipt gets its date and buyer here too and returns before the page markup.
    // BlokoviKupcaIPodataka returns at once for a receipt, so this is the one place that prints
    // its buyer.
    if (POS) {
        h += "<div style=\"font: bold 3mm Tahoma\">" + Html(naslov) + "</div>\r\n";
        if (!storno.isEmpty())
            h += "<div style=\"font: bold 3mm Tahoma\">" + Html(storno) + "</div>\r\n";
        h += QStringLiteral("<div>&nbsp;</div>\r\n");
        // Under D26 an invoice of class "Računi" takes its date and time from the Racuni pair of
        // fields; other receipts use the plain issue date and time.
        const bool racun = D26 && C == racuni;
        h += "<div style=\"font: bold 2.5mm Arial\">Datum: " +
             Html(racun ? S("DatumIzdavanjaRacuni") + " u " + S("VrijemeIzdavanjaRacuni")
                        : S("DatumIzdavanja") + " u " + S("VrijemeIzdavanja")) +
             "</div>\r\n";
        // A sale without a named buyer gets no buyer block at all, not even the heading.
        if (!S("PPNaziv1").isEmpty()) {
            h += QStringLiteral("<div>&nbsp;</div>\r\n");
            // The compact buyer block of the receipt layout.
            const bool strani = !S("PPKodDrzave").isEmpty() && S("PPKodDrzave") != QLatin1String("HR");
            QString b = "<table style=\"width: 100%; font: bold 2.5mm Arial\">\r\n";
            // Adds one row to b, which it holds by reference. The text is inserted as HTML, so
            // each caller prepares its own values.
            const auto r = [&b](const QString& t) { b += "<tr><td>" + t + "</td></tr>\r\n"; };
            r(QStringLiteral("Kupac:"));
            r(Html(S("PPNaziv1")));
            if (!S("PPNaziv2").isEmpty())
                r(Html(S("PPNaziv2")));
            if (!S("PPAdresa").isEmpty())
                r(Html(S("PPAdresa")));
            // The town is skipped when it has the same name as the post office, ignoring case,
            // because the next row prints the post office anyway: "Zagreb" and "ZAGREB" give one
            // row, not two.
            if (!S("PPMjesto").isEmpty() && S("PPMjesto").toUpper() != S("PPPostaNaziv").toUpper())
                r(Html(S("PPMjesto")));
            if (!S("PPPostaBrojNaziv").isEmpty())
                r(Html(S("PPPostaBrojNaziv")));
            if (strani && !S("PPNazivDrzave").isEmpty())
                r(Html(S("PPNazivDrzave")));
            if (!S("PPPoslovnaJedinica").isEmpty()) {
                r(Html(S("PPPoslovnaJedinica")));
                if (!S("PPMjestoPrebivalista").isEmpty())
                    r(Html(S("PPMjestoPrebivalista")));
                if (!S("PPAdresaPrebivalista").isEmpty())
                    r(Html(S("PPAdresaPrebivalista")));
                QStringList odjel;
                // Collecting the parts first means the comma appears only when both the address
                // and the town are there.
                for (const char* c : {"PPKontaktAdresa", "PPKontaktMjesto"})
                    if (!S(c).isEmpty())
                        odjel << S(c);
                if (!odjel.isEmpty())
                    r(Html(odjel.join(", ")));
            }
            if (!S("PPDokument").isEmpty())
                r(Html(S("PPDokument")));
            // This row is printed even when the number is empty. A foreign buyer gets the country
            // code in front, so DE and 123456789 become DE123456789; a buyer without a country
            // code counts as domestic.
            r(strani ? "OIB/VAT No.: " + Html(S("PPKodDrzave") + S("PPOIB"))
                     : "OIB kupca: " + Html(S("PPOIB")));
            h += b + "</table>\r\n";
        }
        return;
    }
    // The title is moved 100 mm to the right when the buyer stands on the left, which puts it
    // above the document data in the right half. The storno row uses the same indent so that both
    // lines start together.
    const QString t =
        "<table style=\"width: 190mm\" cellspacing=\"0\" cellpadding=\"0\">\r\n<tr><td style=\"width: 95mm; "
        "padding-left: " +
        QString(naLijevo ? "100" : "0") +
        "mm; padding-top: 2mm; font: bold 4mm Tahoma; white-space: nowrap\">" + Html(naslov) +
        "</td></tr>\r\n" +
        (storno.isEmpty()
             ? QString()
             : "<tr><td style=\"padding-left: " + QString(naLijevo ? "100" : "0") +
                   "mm; font: bold 3.5mm Tahoma; white-space: nowrap\">" + Html(storno) + "</td></tr>\r\n") +
        "</table>\r\n";
    zaglavljeStranice += t;
    h += t;
}

// Builds the payment reference for the page data block. The class C is tested before the kind K,
// because several kinds share the invoice prefix and suffix. A document that matches no branch
// gets an empty result, for which the caller prints a blank value.
KontekstIspisa::Poziv KontekstIspisa::PozivNaBroj() const {
    // A closed document with F2 or T set is paid under its BrojRacuni, an open one under Broj. The
    // offers, work orders and invoicing orders below do not use this choice and take Broj
    // directly.
    const QString broj = (F2 || T) && B("Zakljucen") ? S("BrojRacuni") : S("Broj");
    const auto poziv = [](const QString& prefiks, const QString& b, const QString& sufiks) {
        // Two elements mean that the reference was split into model and number. For a list of any
        // other size the model stays empty and the three parts are joined as they are: "12-", "15"
        // and "-25" give "12-15-25".
        const QStringList mp = funkcije::ModelIPozivNaBroj(prefiks, b, sufiks);
        return mp.size() == 2 ? Poziv{mp[0], mp[1]} : Poziv{{}, prefiks + b + sufiks};
    };
    if (C == QStringLiteral("Računi"))
        return poziv(S("RacuniPozivNaBrojPrefiks"), broj, S("RacuniPozivNaBrojSufiks"));
    // Uses the same prefix and suffix as the invoices above but takes BrojRacuni whatever the
    // state of the document.
    if (C == QStringLiteral("Gotovinski računi"))
        return poziv(S("RacuniPozivNaBrojPrefiks"), S("BrojRacuni"), S("RacuniPozivNaBrojSufiks"));
    if (K == QStringLiteral("Predračuni"))
        return poziv(S("PredracuniPozivNaBrojPrefiks"), broj, S("PredracuniPozivNaBrojSufiks"));
    if (K.startsWith(QStringLiteral("Ponud"))) {
        // The till mark and the number; without a mark the number alone.
        const QString oznaka = S("FisOznakaBlagajne").trimmed();
        // With till mark 1 and number 15 the middle part is "1-15".
        return poziv(S("PonudePozivNaBrojPrefiks"), oznaka.isEmpty() ? S("Broj") : oznaka + "-" + S("Broj"),
                     S("PonudePozivNaBrojSufiks"));
    }
    if (K == QStringLiteral("Radni nalozi"))
        return poziv(S("RadniNaloziPozivNaBrojPrefiks"), S("Broj"), S("RadniNaloziPozivNaBrojSufiks"));
    if (K == QStringLiteral("Nalozi za fakturiranje"))
        return poziv(S("NaloziZaFakturiranjePozivNaBrojPrefiks"), S("Broj"),
                     S("NaloziZaFakturiranjePozivNaBrojSufiks"));
    return {};
}

// Prepares the buyer and the document data as two separate tables, places them side by side in the
// order set by naLijevo, and adds the base documents underneath. The whole goes to
// zaglavljeStranice and h alike. Receipts leave at once, since NaslovDokumenta has already printed
// their date and buyer.
void KontekstIspisa::BlokoviKupcaIPodataka() {
    if (POS)
        return;
    const QString racuni = QStringLiteral("Računi"), gotovinski = QStringLiteral("Gotovinski računi");
    const bool strani = !S("PPKodDrzave").isEmpty() && S("PPKodDrzave") != QLatin1String("HR");

    // The buyer.
    QString kupac;
    // The kinds starting with Kalo, Otpis or Rashod show no buyer even if one is recorded. The
    // table then stays empty, but its cell is still written below, so the data column keeps its
    // place.
    const bool prikaziKupca = !S("PPNaziv1").isEmpty() && !K.startsWith(QStringLiteral("Kalo")) &&
                              !K.startsWith(QStringLiteral("Otpis")) &&
                              !K.startsWith(QStringLiteral("Rashod"));
    if (prikaziKupca) {
        kupac = "<table style=\"font-size: 3.5mm\" cellspacing=\"0\">\r\n";
        // Both variants take 22 mm in padding, 12 + 10 or 17 + 5, so the buyer's text has the same
        // 73 mm of the 95 mm cell on either side.
        const QString stil = naLijevo ? QStringLiteral("padding-left: 12mm; padding-right: 10mm")
                                      : QStringLiteral("padding-left: 17mm; padding-right: 5mm");
        const auto r = [&](const QString& t) {
            kupac += "<tr><td style=\"" + stil + "\">" + t + "</td></tr>\r\n";
        };
        kupac += "<tr><td style=\"" + stil + "; font: bold 3mm Arial; padding-bottom: 3mm\">" +
                 (EN ? QStringLiteral("Customer:") : QStringLiteral("Kupac:")) + "</td></tr>\r\n";
        r("<b>" + Html(S("PPNaziv1")) + "</b>");
        if (!S("PPNaziv2").isEmpty())
            r(Html(S("PPNaziv2")));
        r(Html(S("PPAdresa")));
        if (!S("PPMjesto").isEmpty() && S("PPMjesto").toUpper() != S("PPPostaNaziv").toUpper())
            r(Html(S("PPMjesto")));
        if (!S("PPPostaBrojNaziv").isEmpty())
            r(Html(S("PPPostaBrojNaziv")));
        if (!S("PPGLN_broj").isEmpty())
            r("GLN broj: " + Html(S("PPGLN_broj")));
        if (!S("PPNazivDrzave").isEmpty() && strani)
            r(Html(S("PPNazivDrzave")));
        // The buyer's own number of blank rows under the address; zero adds none. A row needs a
        // non-breaking space in it, as an empty one would have no height of a line.
        for (int i = 0; i < qZaglavlje.FieldByName("BrojRedovaRazmakaIspodAdreseNaRacunu").AsInteger(); ++i)
            r(kNbsp);
        if (!S("PPPoslovnaJedinica").isEmpty()) {
            r("<b>" + Html(S("PPPoslovnaJedinica")) + "</b>");
            if (!S("PPMjestoPrebivalista").isEmpty())
                r(Html(S("PPMjestoPrebivalista")));
            if (!S("PPAdresaPrebivalista").isEmpty())
                r(Html(S("PPAdresaPrebivalista")));
            QStringList odjel;
            for (const char* c : {"PPKontaktAdresa", "PPKontaktMjesto"})
                if (!S(c).isEmpty())
                    odjel << S(c);
            if (!odjel.isEmpty())
                r(Html(odjel.join(", ")));
            if (!S("PPKontaktGLN_broj").isEmpty())
                r("GLN broj: " + Html(S("PPKontaktGLN_broj")));
        }
        if (!S("PPDokument").isEmpty())
            r(Html(S("PPDokument")));
        // Unlike on the receipt, a buyer without a number gets no row for it here.
        if (!S("PPOIB").isEmpty()) {
            if (strani)
                r("<b>OIB/VAT No.: </b>" + Html(S("PPKodDrzave") + S("PPOIB")));
            else
                r((EN ? QStringLiteral("<b>VAT number: </b>") : QStringLiteral("<b>OIB kupca: </b>")) +
                  Html(S("PPOIB")));
        }
        if (!S("PPMIBPG").isEmpty())
            r("MIBPG kupca: " + Html(S("PPMIBPG")));
        if (kontakt) {
            // Shared by the two branches below, so that the contact follows the buyer directly
            // when there is no delivery address and comes after that address when there is one.
            const auto kontaktRedovi = [&]() {
                // The contact person is left out when the second name already contains it,
                // otherwise it would appear twice in the block.
                if (!S("PPKontaktOsoba").isEmpty() && !S("PPNaziv2").contains(S("PPKontaktOsoba")))
                    r("Kontakt: " + Html(S("PPKontaktOsoba")));
                if (!S("PPKontaktTelefon").isEmpty())
                    r("Telefon: " + Html(S("PPKontaktTelefon")));
            };
            if (S("PPDostavaMjesto").isEmpty() && S("PPDostavaAdresa").isEmpty())
                kontaktRedovi();
            else {
                r(kNbsp);
                if (!S("PPDostavaAdresa").isEmpty()) {
                    r(EN ? QStringLiteral("<b>SHIP TO:</b>") : QStringLiteral("<b>ADRESA DOSTAVE:</b>"));
                    r(Html(S("PPDostavaAdresa")));
                }
                if (!S("PPDostavaMjesto").isEmpty())
                    r(Html(S("PPDostavaPostaBroj") + " " + S("PPDostavaMjesto")));
                if (!S("PPDostavaDrzava").isEmpty())
                    r(Html(S("PPDostavaDrzava")));
                kontaktRedovi();
            }
            if (!S("PPEmail").isEmpty())
                r("E-mail: " + Html(S("PPEmail")));
        }
        kupac += "</table>\r\n";
    }

    // The document data.
    QString podaci = "<table cellspacing=\"0\">\r\n";
    const QString lijevo = naLijevo ? QStringLiteral("; padding-left: 5mm") : QString();
    // Writes a label and a value. An empty English label means that the Croatian one is used in
    // English prints as well. The value is inserted as HTML, which lets some rows contain their
    // own bold text.
    const auto r = [&](const QString& hr, const QString& en, const QString& vrijednost) {
        podaci += "<tr><td style=\"font: bold 3mm Arial; white-space: nowrap" + lijevo +
                  "\" valign=\"top\">" + (EN && !en.isEmpty() ? en : hr) +
                  "</td><td style=\"font: 3mm Arial\">" + vrijednost + "</td></tr>\r\n";
    };
    const QDate dat = D("Datum");
    const bool racunskaKlasa = C == racuni || C == gotovinski;
    // The setting is asked for the document's own date at midnight, so a reprint shows what
    // applied on that day and not today. The lookup runs only when uPDV is set and the date is 1
    // January 2015 or later.
    if (uPDV && dat >= QDate(2015, 1, 1) &&
        funkcije::ObracunPremaNaplacenimNaknadamaNaDan(conn, ro, QDateTime(dat, QTime(0, 0))))
        r("Obračun PDV-a:", "VAT calculation:",
          EN ? QStringLiteral("calculation based on charge!")
             : QStringLiteral("obračun prema naplaćenim naknadama!"));
    {
        QString v;
        // Where D26 applies to an invoice, the issue date with its time is shown; the two invoice
        // classes keep it in different fields. Other documents show just the document date, and
        // the label below follows the same split.
        if (C == racuni && D26)
            v = S("DatumIzdavanjaRacuni") + " " + S("VrijemeIzdavanjaRacuni");
        else if (C == gotovinski && D26)
            v = S("DatumIzdavanja") + " " + S("VrijemeIzdavanja");
        else
            v = datum("Datum");
        r(D26 && racunskaKlasa ? QStringLiteral("Datum izdavanja:") : QStringLiteral("Datum dokumenta:"),
          QStringLiteral("Date of document:"), Html(v));
    }
    // A cash invoice gets a due date only if its Cekovi amount is above zero. Offers have their
    // own row further down.
    if ((C == racuni || (C == gotovinski && F("Cekovi") > 0)) && D("Valuta").isValid())
        r("Datum dospijeća:", "Due date:", datum("Valuta"));
    // The description is added to the payment method only when the two texts differ, so equal
    // texts are printed once. For a cash invoice a valid Valuta is required as well.
    if ((C == racuni || (C == gotovinski && D("Valuta").isValid())) &&
        (!S("NacinPlacanja").isEmpty() || !S("OpisPlacanja").isEmpty()))
        r("Način plaćanja:", "Payment terms:",
          Html(S("NacinPlacanja") != S("OpisPlacanja") ? S("NacinPlacanja") + " " + S("OpisPlacanja")
                                                       : S("NacinPlacanja")));
    const bool ponuda = K.startsWith(QStringLiteral("Ponud"));
    // Cash invoices skip this whole group, the payment reference included.
    if (C != gotovinski) {
        // DostavnicaBroj is printed under a label that depends on the kind of document: here it is
        // the validity of an offer, further down the calculation period of an invoice.
        if (ponuda && !S("DostavnicaBroj").isEmpty())
            r("Ponuda vrijedi:", {}, Html(S("DostavnicaBroj")));
        const QString poziv = PozivNaBroj().tekst();
        // The row is kept even without a reference, with a non-breaking space as its value.
        r("Poziv na broj:", "Reference number:", poziv.isEmpty() ? kNbsp : Html(poziv));
        if (!S("BrojNarudzbenice").isEmpty())
            r("Narudžbenica br.:", {}, Html(S("BrojNarudzbenice")));
        if (!S("NaTemelju").isEmpty())
            r("Na temelju:", "Based on:", Html(S("NaTemelju")));
        if (!S("BrojUgovora").isEmpty())
            r("Ugovor br.:", {}, Html(S("BrojUgovora")));
    }
    r("Oznaka operatera:", "Operator:", Html(S("OznakaOperatera")));
    // The blank label makes this name read as a continuation of the operator row above.
    if (!S("FakturiraoDokument").isEmpty())
        r(kNbsp, {}, Html(S("FakturiraoDokument")));
    r("Odgovorna osoba:", "Responsible person:", Html(ROStupac("ImeOdgovorneOsobe")));
    if (!S("MjestoTroska").isEmpty())
        r("Profitni centar:", {}, Html(S("MjestoTroska")));
    r("Poslovna jedinica:", "Business unit:", Html(S("PoslovnaJedinicaNaziv")));
    if (!S("PoslovnaJedinicaMjesto").isEmpty())
        r("Mjesto izdavanja:", "Location:",
          Html(S("PoslovnaJedinicaMjesto") + ", " + S("PoslovnaJedinicaUlicaIBroj")));
    if (!S("DatumIzdavanja").isEmpty()) {
        // Under D26 the invoice's issue date already stands at the top of the block, so this row
        // gives Datum as the delivery date together with the internal number, for example the
        // marked number 15 followed by " / 2025". Other documents get their issue date and time
        // here.
        if (D26 && racunskaKlasa)
            r("Datum isporuke:", {},
              Html(datum("Datum")) + " - <b>Interni broj:</b> " +
                  Html(fiskal::OznakaBroja(S("Broj"), S("FisOznakaProstora"), S("FisOznakaBlagajne")) +
                       " / " + S("Godina")));
        else
            r("Datum izdavanja:", "Issue date:", Html(S("DatumIzdavanja") + " " + S("VrijemeIzdavanja")));
    }
    if (!S("NacinDostave").isEmpty())
        r("Način dostave:", "Delivery method:", Html(S("NacinDostave")));
    if (!S("DostavnoVrijeme").isEmpty())
        r("Dostavno vrijeme:", "Delivery time:", Html(S("DostavnoVrijeme")));
    // For an offer the due date is worth a row only if it differs from the document date.
    if (ponuda && D("Valuta").isValid() && D("Valuta") != dat)
        r("Datum dospijeća:", "Due date:", datum("Valuta"));
    if (ponuda)
        r("Način plaćanja:", "Payment terms:", Html(S("NacinPlacanja") + " - " + S("OpisPlacanja")));
    if (C == racuni && !S("DostavnicaBroj").isEmpty())
        r("Period obračuna:", "Calculation period:", Html(S("DostavnicaBroj")));
    // Does not apply when D26 is set and DatumRacuni is valid. It also follows the option that
    // hides the base documents, because the decision rests on the first of them.
    if (C == racuni && D("DatumDopreme").isValid() && !opcija("IspisNeIspisujVezneDokumente") &&
        !(D("DatumRacuni").isValid() && D26)) {
        // Takes the kind of the base document with the lowest Broj. The coalesce turns a missing
        // kind name into empty text, so a null result is left to mean that there is no base
        // document. The date is printed in that case, or when the first one is an offer.
        const QVariant prvi = conn.ExecuteScalar(
            "SELECT coalesce(d.Naziv, '') FROM FakturiranjeVeze v JOIN FakturiranjeZaglavlja t ON t.ID = "
            "v.NaTemeljuID"
            " LEFT JOIN FakturiranjeDokumenti d ON d.ID = t.DokumentFakturiranjaID WHERE v.RacunID = " +
            funkcije::GuidLiteral(p.DokumentID) + " ORDER BY t.Broj LIMIT 1");
        if (prvi.isNull() || prvi.toString().startsWith(QStringLiteral("Ponud")))
            r("Datum isporuke:", "Delivery date:", datum("DatumDopreme"));
    }
    if (!S("OznakaPratecegDokumenta").isEmpty())
        r("Prateći dokument:", {}, Html(S("OznakaPratecegDokumenta")));
    if (K == QStringLiteral("Radni nalozi")) {
        if (!S("PredmetNalogaNaziv").isEmpty())
            r("Predmet naloga:", {}, Html(S("PredmetNalogaNaziv")));
        if (!S("SerijskiBroj").isEmpty())
            r("Serijski broj:", {}, Html(S("SerijskiBroj")));
        r("U garanciji:", {},
          B("PredmetUGaranciji") ? QStringLiteral("Predmet je u garanciji!")
                                 : QStringLiteral("Predmet nije u garanciji!"));
    }
    podaci += "</table>\r\n";

    // A minimum height, unlike the fixed one of the company header: short blocks still take 40 mm,
    // and longer ones push the rest down.
    QString b = "<div style=\"min-height: 40mm\">\r\n<table style=\"width: 190mm\" cellspacing=\"0\" "
                "cellpadding=\"0\">\r\n<tr>\r\n";
    if (naLijevo)
        b += "<td style=\"width: 95mm\" valign=\"top\">" + kupac +
             "</td>\r\n<td style=\"width: 95mm; padding-top: 2mm\" "
             "valign=\"top\">" +
             podaci + "</td>\r\n";
    else
        b += "<td style=\"width: 95mm; padding-top: 2mm\" valign=\"top\">" + podaci +
             "</td>\r\n<td style=\"width: 95mm\" valign=\"top\">" + kupac + "</td>\r\n";
    b += "</tr>\r\n</table>\r\n</div>\r\n";

    // The base documents.
    if (!opcija("IspisNeIspisujVezneDokumente")) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // The left joins keep a base document that lacks a unit or a kind. Opis5 comes from the
        // till document with the same date, number, kind and partner; its LIMIT 1 is needed
        // because a subquery used as a column fails when it returns more than one row.
        q.SQL.SetText("SELECT d.Naziv, d.Oznaka AS OznakaDok, t.DokumentFakturiranjaID, t.PoslovniPartnerID,"
                      " j.Naziv AS PoslovnaJedinica, t.Broj, t.Datum, coalesce(t.IznosUkupnoPotrazuje, 0) AS "
                      "IznosUkupnoPotrazuje,"
                      " t.NaTemelju, (SELECT b.Opis5 FROM POSBlagajnaZaglavlja b WHERE d.ID IS NOT NULL AND"
                      " t.PoslovniPartnerID IS NOT NULL AND b.Datum = t.Datum AND b.Broj = t.Broj"
                      " AND b.DokumentFakturiranjaID = t.DokumentFakturiranjaID AND b.PoslovniPartnerID = "
                      "t.PoslovniPartnerID"
                      " LIMIT 1) AS Opis5"
                      " FROM FakturiranjeVeze v JOIN FakturiranjeZaglavlja t ON t.ID = v.NaTemeljuID"
                      " LEFT JOIN FakturiranjePoslovneJedinice j ON j.ID = t.PoslovnaJedinicaID"
                      " LEFT JOIN FakturiranjeDokumenti d ON d.ID = t.DokumentFakturiranjaID"
                      " WHERE v.RacunID = :ID ORDER BY t.Broj");
        q.Parameters.ParamByName("ID").SetValue(p.DokumentID);
        q.Open();
        // The heading is written only if there are rows, so a document without base documents gets
        // no empty table.
        if (!q.IsEmpty()) {
            b += "<table style=\"width: 190mm\" border=\"0\" cellspacing=\"0\">\r\n<tr><td style=\"width: "
                 "10%; "
                 "font-weight: bold\" valign=\"top\">Na temelju:</td><td>\r\n<table border=\"0\" "
                 "cellspacing=\"0\">\r\n";
            for (; !q.Eof(); q.Next()) {
                const auto f = [&q](const char* ime) { return q.FieldByName(ime).AsString(); };
                // A null date becomes an invalid QDate, which toString renders as empty text.
                const QDate d = q.FieldByName("Datum").IsNull() ? QDate() : q.FieldByName("Datum").AsDate();
                b += "<tr><td>" + Html(f("PoslovnaJedinica")) + ":</td><td>" + Html(f("OznakaDok")) +
                     ".</td><td align=\"right\">" + Html(f("Broj")) + "</td><td> od " +
                     d.toString(QStringLiteral("dd.MM.yyyy.")) + ":</td><td align=\"right\">" +
                     Iznos(q.FieldByName("IznosUkupnoPotrazuje").AsFloat()) + "</td><td>" +
                     Html(f("NaTemelju")) + "</td><td>" + Html(f("Opis5")) + "</td></tr>\r\n";
            }
            b += "</table>\r\n</td></tr>\r\n</table>\r\n";
        }
    }
    zaglavljeStranice += b;
    h += b;
}

// Writes into h alone, so these texts are not part of zaglavljeStranice. The work types come first
// and are left out on receipts; the free texts that follow are printed in both layouts.
void KontekstIspisa::VrstePoslaISlobodniTekstovi() {
    // Active is asked first, so an unopened query is passed over without being examined. First
    // then rewinds it, because the query belongs to the object and its cursor may have been left
    // elsewhere.
    if (!POS && qVrstePosla.Active() && !qVrstePosla.IsEmpty()) {
        qVrstePosla.First();
        // The picture and the heading name are taken from the first row and apply to the whole
        // list, so they have to be read before the loop moves on.
        const QString slika = qVrstePosla.FieldByName("SlikaVrstaPosla").AsString();
        const QString naziv = qVrstePosla.FieldByName("NazivZaglavlja").AsString();
        // Without a picture the list gets the full 190 mm; with one it gets 95 mm and the picture
        // cell the other 95 mm.
        h += "<br><br>\r\n<table style=\"width: 190mm\" cellspacing=\"0\">\r\n<tr><td style=\"width: " +
             QString(slika.isEmpty() ? "190" : "95") +
             "mm\" valign=\"top\">\r\n<table cellspacing=\"0\">\r\n";
        if (!naziv.isEmpty())
            h += "<tr><td style=\"font-weight: bold\">Vrsta posla:</td><td style=\"font-weight: bold; "
                 "padding-left: 3mm\">" +
                 Html(naziv) + "</td></tr>\r\n";
        for (; !qVrstePosla.Eof(); qVrstePosla.Next()) {
            const ado::TField& ime = qVrstePosla.FieldByName("NazivVrstePoslaStavke");
            const ado::TField& opis = qVrstePosla.FieldByName("OpisVrstePoslaStavke");
            // A row needs both a name and a description that are not null. A name that is merely
            // empty keeps its row and shows a blank label.
            if (ime.IsNull() || opis.IsNull())
                continue;
            h += "<tr><td style=\"padding-top: 1mm\" valign=\"top\">" +
                 (ime.AsString().isEmpty() ? kNbsp : Html(ime.AsString()) + ": ") +
                 "</td><td style=\"padding-left: 3mm; padding-top: 1mm\">" + HtmlRedovi(opis.AsString()) +
                 "</td></tr>\r\n";
        }
        h += "</table>\r\n</td>";
        // The cell is written whenever a picture is named, since the list has already been
        // narrowed to make room. The image itself appears only on work orders, and only if its
        // file exists in the Roba folder.
        if (!slika.isEmpty()) {
            h += "<td style=\"width: 95mm\" valign=\"top\">";
            const QString datoteka = env.PutanjaPrograma + QStringLiteral("Roba/") + slika;
            if (K == QStringLiteral("Radni nalozi") && DatotekaPostoji(datoteka))
                h += QStringLiteral("<img id=\"vrstaposla%1\" src=\"%2\" alt=\"\">")
                         .arg(n)
                         .arg(Html(datoteka));
            h += "</td>";
        }
        h += "</tr>\r\n</table>\r\n<br><br>\r\n";
    }
    // Width and type size shared by the three text boxes below: relative on a receipt, fixed to
    // the 190 mm of the page otherwise.
    const QString sirina = POS ? QStringLiteral("width: 100%; font-size: 2.5mm")
                               : QStringLiteral("width: 190mm; font-size: 3mm");
    // Style of the second and third box, with a grey bar on the left of the page form. The first
    // box has a full black border there instead.
    const QString okvir =
        POS ? QStringLiteral("padding: 3mm")
            : QStringLiteral("padding: 3mm; text-align: justify; border-left: 2px solid #404040");
    // The first of three independent texts. They are printed in this order, and any of them can be
    // missing without affecting the others.
    if (!qZaglavlje.FieldByName("TekstNaRacunu").IsNull())
        h += "<table style=\"" + sirina + "\" cellspacing=\"0\"><tr><td style=\"" +
             (POS ? QStringLiteral("padding: 3mm")
                  : QStringLiteral("padding: 3mm; text-align: justify; border: 1px solid black")) +
             "\">" + HtmlRedovi(S("TekstNaRacunu")) + "</td></tr></table>\r\n";
    if (!S("ZOpis").isEmpty())
        h += "<table style=\"" + sirina + "\" cellspacing=\"0\"><tr><td style=\"" + okvir + "\">" +
             HtmlRedovi(S("ZOpis")) + "</td></tr></table>\r\n";
    if (!opcijaTekst("TekstZaglavlja").isEmpty())
        h += "<table style=\"" + sirina + "\" cellspacing=\"0\"><tr><td style=\"" + okvir + "\">" +
             HtmlRedovi(EN ? opcijaTekst("TekstZaglavljaEngleski") : opcijaTekst("TekstZaglavlja")) +
             "</td></tr></table>\r\n";
}

} // namespace sales::ispis
