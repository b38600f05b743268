/*
 * Turns a stored travel order into HTML by sending fragments to the report writer through
 * RepWrite. Ispis and IspisDokumenata open a report, write the page head, call PisiPutniNalog and
 * then close the document and the report. PisiPutniNalog loads the order's header row and settles
 * the currency sign, then passes both to pisiNalog for the order and pisiRacun for the account.
 * The report is state shared through the framework's Rep functions, so fragments come out in call
 * order, and a table opened by one helper must be closed by a later one.
 */
#include "payroll/putni/IspisPutnogNaloga.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/ValutaZaDatum.h"
#include "payroll/putni/PutniNalozi.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QDateTime>

namespace payroll::putni {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Gives the field's text without HtmlTekst, so that callers can join pieces first and convert the
// result once, as the route cell does. Column names go through Latin-1 and must stay plain ASCII.
QString polje(ado::TDataSet& q, const char* stupac) {
    return q.FieldByName(QString::fromLatin1(stupac)).AsString();
}

// A null amount becomes zero here, so a line without an amount still prints and leaves the running
// totals unchanged.
rtl::Currency iznosPolja(ado::TDataSet& q, const char* stupac) {
    const ado::TField& f = q.FieldByName(QString::fromLatin1(stupac));
    return f.IsNull() ? rtl::Currency() : f.AsCurrency();
}

// Null gives an empty string, which leaves the place on the paper blank.
QString datum(ado::TDataSet& q, const char* stupac) {
    const ado::TField& f = q.FieldByName(QString::fromLatin1(stupac));
    return f.IsNull() ? QString() : f.AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

QString datumIVrijeme(ado::TDataSet& q, const char* stupac) {
    const ado::TField& f = q.FieldByName(QString::fromLatin1(stupac));
    return f.IsNull() ? QString() : f.AsDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// A stored number as the user's format writes it plainly: "0,5", "171", "85,5".
QString brojPolja(ado::TDataSet& q, const char* stupac) {
    const ado::TField& f = q.FieldByName(QString::fromLatin1(stupac));
    if (f.IsNull())
        return {};
    // Four fixed decimals keep large values out of exponent notation. The loop then strips zeros
    // while a point is present: 85.5 goes "85.5000", "85.5", "85,5", and 170 goes "170.0000",
    // "170.", "170". Once the point is gone the loop stops, which is what saves the last zero of
    // 170.
    QString t = QString::number(f.AsFloat(), 'f', 4);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The shortest decimal form of an amount: "320,4", "1234", "0,00" for zero.
QString najkraci(rtl::Currency c) {
    // Zero is handled first because the stripping below would take away the two decimals it has to
    // show.
    if (c == rtl::Currency())
        return QStringLiteral("0,00");
    // Rounds to the cent before stripping, so no more than two decimals remain. An amount of
    // 320.40 loses its last zero to become "320.4", and the point then turns into a comma. The
    // second step removes a point left bare by whole amounts.
    QString t = c.roundedTo(2).toSqlString();
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Formats amounts for one order, with the sign and the style fixed at construction so that both
// parts print alike. It keeps a reference to the options, not a copy, so the OpcijeIspisa passed
// in must outlive it.
class Pisac {
public:
    Pisac(const OpcijeIspisa& o, QString oznaka) : o_(o), L_(std::move(oznaka)) {}

    // An amount cell's text: the amount and the sign, "0,00" and the sign for zero.
    QString suma(rtl::Currency c) const {
        if (c == rtl::Currency())
            return QStringLiteral("0,00&nbsp;") + HtmlTekst(L_);
        // The print by period uses the shortest form, the entry form's print two decimals from
        // FormatirajIznos. The non-breaking space keeps the sign on the same line as the amount.
        return (o_.poRazdoblju ? najkraci(c) : shell::FormatirajIznos(c, 2)) + QStringLiteral("&nbsp;") +
               HtmlTekst(L_);
    }
    // For places where the sign is missing on purpose or comes from the line's own currency and is
    // added by the caller.
    QString iznosBezOznake(rtl::Currency c) const {
        return o_.poRazdoblju ? najkraci(c) : shell::FormatirajIznos(c, 2);
    }
    const QString& oznaka() const { return L_; }

private:
    const OpcijeIspisa& o_;
    QString L_;
};

// One label and its value as a table of its own. The label cell asks for 5% but may not wrap, so
// it grows to the label's length and the value takes the rest. Both strings go into the markup as
// they are, so text from the database must pass through HtmlTekst before the call.
void redak(const QString& oznaka, const QString& vrijednost) {
    RepWrite(
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"okvir\" "
                       "width=\"5%\" nowrap>") +
        oznaka + QStringLiteral("</td><td class=\"okvirB\">") + vrijednost +
        QStringLiteral("</td></tr></table>"));
}

void naslovTablice(const QString& naslov) {
    RepWrite(QStringLiteral("<p align=\"center\"><b>") + naslov + QStringLiteral("</b></p>"));
}

// Opens a table and leaves it open: redakTablice adds the rows and ukupno writes the closing tag,
// so the three must be called in that order. Headings are read as UTF-8 for their Croatian letters
// and may hold markup such as "&nbsp;".
void glavaTablice(std::initializer_list<std::pair<const char*, const char*>> stupci) {
    QString t =
        QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\"><tr bgcolor=\"#F0F0F0\">");
    for (const auto& [naziv, sirina] : stupci)
        t += QStringLiteral("<td width=\"") + QString::fromLatin1(sirina) + QStringLiteral("\"><b>") +
             QString::fromUtf8(naziv) + QStringLiteral("</b></td>");
    RepWrite(t + QStringLiteral("</tr>"));
}

// Cells from index desnoOd on are aligned right. With 2 and six cells, the first two stay left and
// the other four go right. An empty cell gets a non-breaking space, since browsers may otherwise
// draw it without its border. Cells are inserted as markup, so callers convert their text first.
void redakTablice(const QStringList& celije, int desnoOd) {
    QString t = QStringLiteral("<tr>");
    for (int i = 0; i < celije.size(); ++i)
        t += (i >= desnoOd ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) +
             (celije[i].isEmpty() ? QStringLiteral("&nbsp;") : celije[i]) + QStringLiteral("</td>");
    RepWrite(t + QStringLiteral("</tr>"));
}

// The label spans all columns but the last, so stupaca must equal the number of headings given to
// glavaTablice: 6 gives a colspan of 5 and one cell for the sum. It also closes the table, and is
// therefore called after an empty list too.
void ukupno(int stupaca, const QString& iznosSume) {
    RepWrite(QStringLiteral("<tr><td colspan=\"") + QString::number(stupaca - 1) +
             QStringLiteral("\" align=\"right\"><b>UKUPNO:</b></td><td align=\"right\"><b>") + iznosSume +
             QStringLiteral("</b></td></tr></table>"));
}

// Prepares a query but does not open it. The SQL must contain the parameter :id, which is bound as
// a GUID to match the uuid key columns.
void upit(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& sql, const QString& id) {
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id, ado::ftGuid);
}

// The empty 65% cell pushes the signature to the right, and the top border of the second cell is
// the line to sign on.
void potpis(const char* ispod, const char* sirina = "35mm") {
    RepWrite(
        QStringLiteral("<table width=\"100%\"><tr><td width=\"65%\">&nbsp;</td><td style=\"border-top: 1px "
                       "solid black\" width=\"") +
        QString::fromLatin1(sirina) + QStringLiteral("\" align=\"center\">") + QString::fromUtf8(ispod) +
        QStringLiteral("</td></tr></table>"));
}

// Writes the order part from the header row on which z already stands. The approved advance is
// summed by the caller and printed without a sign, as the currency is named once in the parameters
// at the top.
void pisiNalog(ado::TDataSet& z, const Pisac& p, ado::TADOConnection& conn, const OpcijeIspisa& o,
               rtl::Currency odobreniPredujam) {
    const QDateTime datumNaloga = z.FieldByName(QStringLiteral("DatumNaloga")).AsDateTime();
    // The parameter table is collected with RepAppend between RepClear and RepHeader. Without the
    // clearing, pieces appended for an earlier page could carry over, which matters when many
    // orders go into one report.
    framework::izvjestaj::RepClear();
    framework::izvjestaj::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    auto param = [](const char* oznaka, const QString& v) {
        framework::izvjestaj::RepAppend(QStringLiteral("<tr><td><b>") + QString::fromUtf8(oznaka) +
                                        QStringLiteral("</b></td><td>") + v + QStringLiteral("</td></tr>"));
    };
    param("Broj: ",
          HtmlTekst(polje(z, "BrojNaloga")) + QStringLiteral("/") + HtmlTekst(polje(z, "GodinaNaloga")));
    param("Mjesto izdavanja: ", HtmlTekst(polje(z, "NazivMjestaIzdavanja")));
    param("Datum: ", datum(z, "DatumNaloga") + QStringLiteral(" god."));
    param("Valuta: ", HtmlTekst(funkcije::OznakaDomaceValute(conn, datumNaloga)));
    framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
    framework::izvjestaj::RepHeader(QStringLiteral("&nbsp;"), QStringLiteral("Putni nalog"));

    redak(QStringLiteral("Određujem da "), HtmlTekst(polje(z, "DjelatnikImePrezime")));
    redak(QStringLiteral("zanimanje "),
          HtmlTekst(polje(z, o.poRazdoblju ? "KadrovskaZanimanje" : "KadrovskaZvanje")));
    redak(QStringLiteral("na radnom mjestu "), HtmlTekst(polje(z, "RadnoMjesto")));
    RepWrite(
        QStringLiteral(
            "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"okvir\" "
            "width=\"5%\" nowrap>službeno otputuje dana </td><td class=\"okvirB\" width=\"45%\">") +
        datum(z, "DatumIzvrsenja") +
        QStringLiteral("</td><td class=\"okvir\" nowrap>god. u </td><td class=\"okvirB\" width=\"45%\">") +
        HtmlTekst(polje(z, "MjestoIzvrsenja")) + QStringLiteral("</td></tr></table>"));
    redak(QStringLiteral("svrha putovanja "), HtmlTekst(polje(z, "Zadatak")));
    RepWrite(QStringLiteral(
                 "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"okvir\" "
                 "width=\"5%\" nowrap>Putovanje može trajati </td><td class=\"okvirB\" width=\"25%\">") +
             HtmlTekst(polje(z, "PredvidenoVrijeme")) +
             QStringLiteral("</td><td class=\"okvir\">&nbsp;</td></tr></table>"));
    redak(QStringLiteral("odobravam upotrebu "), HtmlTekst(polje(z, "NazivVozila")));
    redak(QStringLiteral("odobravam isplatu predujma u IZNOSU od "), p.iznosBezOznake(odobreniPredujam));
    RepWrite(
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"okvir\" "
                       "width=\"5%\" nowrap>Upute: </td><td class=\"okvir\">") +
        HtmlTekst(polje(z, "Upute")) + QStringLiteral("</td></tr></table>"));
    RepWrite(QStringLiteral(
        "<table width=\"100%\"><tr><td>Nakon povratka u roku od 7 dana  treba izvršiti obračun "
        "ovog putovanja i podnijeti pismeno izvješće o izvršenju zadaće.</td></tr></table>"));
    potpis("(nalogodavac)");
    RepWrite(QStringLiteral(
        "<table><tr><td>&nbsp;</td></tr><tr><td>&nbsp;</td></tr><tr><td>&nbsp;</td></tr></table>"));
}

// Writes the account part. The tables for per diems, transport and other costs each leave a total
// behind, and the grand total and the closing settlement are built from those, so the sections
// cannot be moved below them. Every detail query is bound to the same order id.
void pisiRacun(ado::TADOConnection& conn, ado::TDataSet& z, const QString& id, const Pisac& p,
               const OpcijeIspisa& o) {
    framework::izvjestaj::RepClear();
    framework::izvjestaj::RepHeader(QStringLiteral("&nbsp;"), QStringLiteral("Putni račun"));
    // The traveller and the trip's span from the order's first route by departure.
    ado::TADOQuery qIspisStavke;
    // The ID as second sort key settles ties between routes with the same departure, so a reprint
    // picks the same row.
    upit(qIspisStavke, conn,
         QStringLiteral("SELECT DatumIVrijemeOdlaska, DatumIVrijemePovratka FROM "
                        "PutniNaloziStavkeRelacije WHERE ZaglavljeID = :id ORDER BY "
                        "DatumIVrijemeOdlaska, ID LIMIT 1"),
         id);
    qIspisStavke.Open();
    // An order without routes gives an empty result, and no field is read from it. The two places
    // then stay blank, to be filled in by hand as the captions below them ask.
    const QString od =
        qIspisStavke.IsEmpty() ? QString() : datumIVrijeme(qIspisStavke, "DatumIVrijemeOdlaska");
    const QString doV =
        qIspisStavke.IsEmpty() ? QString() : datumIVrijeme(qIspisStavke, "DatumIVrijemePovratka");
    redak(QStringLiteral("Za izvršeno službeno putovanje "), HtmlTekst(polje(z, "DjelatnikImePrezime")));
    redak(QStringLiteral("zanimanje "),
          HtmlTekst(polje(z, o.poRazdoblju ? "KadrovskaZanimanje" : "KadrovskaZvanje")));
    redak(QStringLiteral("na dužnosti "), HtmlTekst(polje(z, "RadnoMjesto")));
    RepWrite(
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"okvir\" "
                       "width=\"5%\">od </td><td class=\"okvirB\" width=\"45%\">") +
        od +
        QStringLiteral("</td><td class=\"okvir\" width=\"5%\">do </td><td class=\"okvirB\" width=\"45%\">") +
        doV +
        QStringLiteral(
            "</td></tr><tr><td></td><td align=\"center\">(upisati datum i vrijeme polaska)</td><td>"
            "</td><td align=\"center\">(upisati datum i vrijeme povratka)</td></tr></table>"));

    // Per diems.
    naslovTablice(QStringLiteral("Obračun dnevnica"));
    glavaTablice({{o.poRazdoblju ? "&nbsp;" : "Djelatnik", "25%"},
                  {"Dnevnica", "15%"},
                  {"Broj sati", "15%"},
                  {"Broj dnevnica", "15%"},
                  {"Iznos dnevnice", "15%"},
                  {"Ukupan iznos", "15%"}});
    ado::TADOQuery qIspisDnevnice;
    // The left joins keep a per diem in the list and in the total even when its price list entry,
    // currency or employee is not found. NULLIF turns an empty OznakaDnevnica into NULL, because
    // casting an empty string to uuid would make the whole query fail. concat_ws skips a missing
    // name part without leaving a stray space.
    upit(qIspisDnevnice, conn,
         QStringLiteral(
             "SELECT C.Naziv AS NazivDnevnice, V.Oznaka AS OznakaValuteDnevnice, "
             "concat_ws(' ', K.Ime, K.Prezime) AS DjelatnikImePrezime, S.BrojSati, S.BrojDnevnica, "
             "S.IznosDnevnice, S.UkupanIznos FROM PutniNaloziStavkeDnevnice S LEFT JOIN "
             "PutniNaloziCjenikDnevnica C ON C.ID = CAST(NULLIF(S.OznakaDnevnica, '') AS uuid) LEFT JOIN "
             "FakturiranjeValute V ON V.ID = S.ValutaID LEFT JOIN KadrovskaDjelatniciPopis K ON K.ID = "
             "S.DjelatnikID WHERE S.ZaglavljeID = :id ORDER BY S.DatumIVrijemeOdlaska, S.InsertTime, S.ID"),
         id);
    qIspisDnevnice.Open();
    rtl::Currency dnevnice;
    for (; !qIspisDnevnice.Eof(); qIspisDnevnice.Next()) {
        const rtl::Currency u = iznosPolja(qIspisDnevnice, "UkupanIznos");
        // The sum is rounded after each addition, so fractions of a cent never build up: two
        // stored amounts of 10.004 give 20.00, where rounding once at the end would give 20.01.
        dnevnice = (dnevnice + u).roundedTo(2);
        QString dnevnica = p.iznosBezOznake(iznosPolja(qIspisDnevnice, "IznosDnevnice"));
        if (o.poRazdoblju)
            dnevnica += QStringLiteral(" ") + HtmlTekst(polje(qIspisDnevnice, "OznakaValuteDnevnice"));
        // In the print by period the employee cell is emptied, not removed, so the row still has
        // six cells to match the heading and the total below.
        redakTablice({o.poRazdoblju ? QString() : HtmlTekst(polje(qIspisDnevnice, "DjelatnikImePrezime")),
                      HtmlTekst(polje(qIspisDnevnice, "NazivDnevnice")), polje(qIspisDnevnice, "BrojSati"),
                      brojPolja(qIspisDnevnice, "BrojDnevnica"), dnevnica, p.suma(u)},
                     2);
    }
    ukupno(6, p.suma(dnevnice));

    // Transport.
    naslovTablice(QStringLiteral("Obračun prijevoznih troškova"));
    glavaTablice({{"Relacija", "30%"},
                  {"Prijevozno sredstvo", "20%"},
                  {"Stanje brojila (od-do)", "20%"},
                  {"Razred (u km)", "15%"},
                  {"Iznos", "15%"}});
    ado::TADOQuery qIspisRelacije;
    // A route line whose RelacijaID matches nothing still comes back through the left join, so its
    // amount is not lost from the transport total.
    upit(qIspisRelacije, conn,
         QStringLiteral("SELECT R.OdMjesta, R.DoMjesta, S.PovratakNazad, S.PocetnoStanjeBrojila, "
                        "S.ZavrsnoStanjeBrojila, S.BrojKm, S.Ukupno FROM PutniNaloziStavkeRelacije "
                        "S LEFT JOIN PutniNaloziRelacije R ON R.ID = S.RelacijaID WHERE "
                        "S.ZaglavljeID = :id ORDER BY S.DatumIVrijemeOdlaska, S.InsertTime, S.ID"),
         id);
    qIspisRelacije.Open();
    rtl::Currency prijevoz;
    for (; !qIspisRelacije.Eof(); qIspisRelacije.Next()) {
        const rtl::Currency u = iznosPolja(qIspisRelacije, "Ukupno");
        prijevoz = (prijevoz + u).roundedTo(2);
        QString relacija =
            polje(qIspisRelacije, "OdMjesta") + QStringLiteral(" - ") + polje(qIspisRelacije, "DoMjesta");
        // A return trip repeats the starting place: from A to B and back prints as "A - B - A".
        if (qIspisRelacije.FieldByName(QStringLiteral("PovratakNazad")).AsBoolean())
            relacija += QStringLiteral(" - ") + polje(qIspisRelacije, "OdMjesta");
        // The vehicle comes from the order's header row z, so it is the same on every route line.
        // HtmlTekst is applied to the joined route text in one go.
        redakTablice({HtmlTekst(relacija), HtmlTekst(polje(z, "NazivVozila")),
                      polje(qIspisRelacije, "PocetnoStanjeBrojila") + QStringLiteral(" - ") +
                          polje(qIspisRelacije, "ZavrsnoStanjeBrojila"),
                      brojPolja(qIspisRelacije, "BrojKm"), p.suma(u)},
                     3);
    }
    ukupno(5, p.suma(prijevoz));

    // Other costs.
    naslovTablice(QStringLiteral("Obračun ostalih troškova"));
    glavaTablice({{"&nbsp;", "65%"}, {"Opis troška", "20%"}, {"Iznos", "15%"}});
    ado::TADOQuery qIspisTroskovi;
    upit(qIspisTroskovi, conn,
         QStringLiteral("SELECT S.Opis, S.Iznos, V.Oznaka AS OznakaValute FROM "
                        "PutniNaloziStavkeTroskovi S LEFT JOIN FakturiranjeValute V ON V.ID = "
                        "S.ValutaID WHERE S.ZaglavljeID = :id ORDER BY S.InsertTime, S.ID"),
         id);
    qIspisTroskovi.Open();
    rtl::Currency ostali;
    for (; !qIspisTroskovi.Eof(); qIspisTroskovi.Next()) {
        const rtl::Currency u = iznosPolja(qIspisTroskovi, "Iznos");
        ostali = (ostali + u).roundedTo(2);
        // The sign printed here is the one of the line's own currency, found through ValutaID,
        // which is why the amount is taken without the sign held by p.
        redakTablice(
            {QString(), HtmlTekst(polje(qIspisTroskovi, "Opis")),
             p.iznosBezOznake(u) + QStringLiteral(" ") + HtmlTekst(polje(qIspisTroskovi, "OznakaValute"))},
            2);
    }
    ukupno(3, p.suma(ostali));

    // Adds the three section totals, which are already rounded. The same value is used again in
    // the settlement at the end, so both places show the same figure.
    const rtl::Currency troskovi = (dnevnice + prijevoz + ostali).roundedTo(2);
    RepWrite(
        QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\"><tr bgcolor=\"#F0F0F0\"><td "
                       "width=\"85%\" align=\"right\"><b>SVEUKUPNI TROŠKOVI:</b></td><td align=\"right\" "
                       "width=\"15%\"><b>") +
        p.suma(troskovi) + QStringLiteral("</b></td></tr></table>"));

    // Advances paid.
    naslovTablice(QStringLiteral("Isplaćeni predujmovi"));
    glavaTablice({{"&nbsp;", "65%"}, {"Opis", "20%"}, {"Iznos", "15%"}});
    ado::TADOQuery qIspisPredujmovi;
    // This reads IsplaceniPredujam, the advance actually paid, while the order part prints the sum
    // of IznosPredujma from the same table. The two can differ, and the settlement below uses the
    // paid one.
    upit(qIspisPredujmovi, conn,
         QStringLiteral("SELECT S.IsplaceniPredujam, V.Oznaka AS OznakaValuteIsplacenogPredujma FROM "
                        "PutniNaloziStavkePredujmovi S LEFT JOIN FakturiranjeValute V ON V.ID = "
                        "S.IsplaceniPredujamValutaID WHERE S.ZaglavljeID = :id ORDER BY "
                        "S.InsertTime, S.ID"),
         id);
    qIspisPredujmovi.Open();
    rtl::Currency predujmovi;
    for (; !qIspisPredujmovi.Eof(); qIspisPredujmovi.Next()) {
        const rtl::Currency u = iznosPolja(qIspisPredujmovi, "IsplaceniPredujam");
        predujmovi = (predujmovi + u).roundedTo(2);
        redakTablice({QString(), QString(),
                      p.iznosBezOznake(u) + QStringLiteral(" ") +
                          HtmlTekst(polje(qIspisPredujmovi, "OznakaValuteIsplacenogPredujma"))},
                     2);
    }
    ukupno(3, p.suma(predujmovi));

    // The print by period takes the date from the options, which are created once per run, so all
    // its accounts carry the same day even if printing passes midnight.
    const QString datumMjesta =
        o.poRazdoblju ? o.danas.toString(QStringLiteral("dd.MM.yyyy")) : datum(z, "DatumNaloga");
    // With no place of issue the date stands alone, without the comma that follows a place.
    const QString mjestoIzdavanja = polje(z, "NazivMjestaIzdavanja").trimmed();
    RepWrite(QStringLiteral("<br><table width=\"100%\"><tr><td class=\"okvirB\" width=\"55%\">") +
             (mjestoIzdavanja.isEmpty() ? QString() : HtmlTekst(mjestoIzdavanja) + QStringLiteral(", ")) +
             datumMjesta +
             QStringLiteral(
                 "</td><td width=\"15%\" align=\"center\">&nbsp;   Prilog   &nbsp;</td><td class=\"okvirB\" "
                 "width=\"30%\">&nbsp;</td></tr><tr><td></td><td></td><td align=\"center\">(podnositelj "
                 "računa)</td></tr></table>"));
    RepWrite(
        QStringLiteral("<table width=\"100%\"><tr><td>Potvrđujem da je službeno putovanje prema ovom nalogu "
                       "izvršeno i isplata se može izvršiti.  &nbsp;</td><td class=\"okvirB\" "
                       "width=\"30%\">&nbsp;</td></tr><tr><td></td><td "
                       "align=\"center\">(naredbodavac)</td></tr></table>"));
    // Writes a bare table row, so it may be called only between the opening and closing table tags
    // written below.
    auto obracun = [&p](const char* oznaka, rtl::Currency c) {
        RepWrite(
            QStringLiteral("<tr><td width=\"20%\">") + QString::fromUtf8(oznaka) +
            QStringLiteral(
                "</td><td width=\"10%\">IZNOS:</td><td width=\"15%\" class=\"okvirB\" align=\"right\">") +
            p.suma(c) + QStringLiteral("</td><td></td></tr>"));
    };
    RepWrite(QStringLiteral("<table width=\"100%\">"));
    obracun("Po ovom obračunu priznato", troskovi);
    obracun("Isplaćen predujam", predujmovi);
    // Costs less advances: 320.40 spent against 200.00 paid leaves 120.40 to pay out, while 150.00
    // against 200.00 gives minus 50.00, to be returned. The sign of the number tells which of the
    // two applies.
    obracun("Razlika - isplatiti - vratiti", (troskovi - predujmovi).roundedTo(2));
    RepWrite(QStringLiteral("</table>"));
    RepWrite(QStringLiteral(
        "<table width=\"100%\"><tr><td width=\"22%\">Priznajem</td><td width=\"4%\"></td><td "
        "width=\"22%\"></td><td "
        "width=\"4%\"></td><td width=\"22%\"></td><td width=\"4%\"></td><td width=\"22%\">Isplatiti "
        "nalogodavac</td></tr><tr><td class=\"okvirB\">&nbsp;</td><td></td><td "
        "class=\"okvirB\">&nbsp;</td><td></td><td "
        "class=\"okvirB\">&nbsp;</td><td></td><td class=\"okvirB\">&nbsp;</td></tr><tr><td>podnositelj "
        "računa</td><td></td><td>Isplatio blagajnik</td><td></td><td>Pregledao "
        "likvidator</td><td></td><td>blagajni</td>"
        "</tr></table>"));
    // Line breaks in the report text become <br> only after HtmlTekst has run, so that the
    // inserted tags do not pass through the conversion themselves.
    RepWrite(
        QStringLiteral("<table width=\"100%\"><tr><td>Napomena:</td></tr><tr><td>&nbsp;</td></tr><tr><td>"
                       "Izvješće:</td></tr><tr><td>") +
        HtmlTekst(polje(z, "OpisIzvrsenja")).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
        QStringLiteral("</td></tr></table>"));
}

// Ends before the WHERE clause, with a trailing space, so that the condition can be appended
// directly. The aliases are the field names pisiNalog and pisiRacun read, so renaming one means
// changing both. Left joins let an order print even without a place of issue, employee or vehicle.
const char* const kZaglavlje =
    "SELECT Z.ID, Z.DatumNaloga, Z.GodinaNaloga, Z.BrojNaloga, Z.RadnoMjesto, Z.DatumIzvrsenja, "
    "Z.MjestoIzvrsenja, "
    "Z.Zadatak, Z.Upute, Z.PredvidenoVrijeme, Z.OpisIzvrsenja, M.Naziv AS NazivMjestaIzdavanja, "
    "concat_ws(' ', K.Ime, K.Prezime) AS DjelatnikImePrezime, K.Zvanje AS KadrovskaZvanje, "
    "K.Zanimanje AS KadrovskaZanimanje, V.Naziv AS NazivVozila FROM PutniNaloziZaglavlja Z LEFT JOIN "
    "PutniNaloziMjestaIzdavanja M ON M.ID = Z.MjestoIzdavanjaID LEFT JOIN KadrovskaDjelatniciPopis K ON K.ID "
    "= "
    "Z.DjelatnikID LEFT JOIN PutniNaloziVozila V ON V.ID = Z.VoziloID ";

} // namespace

// Leaves the body element open. The caller must have begun the report before this and must write
// the closing body and html tags after the last order.
void PisiPocetakIspisa() {
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    RepWrite(QStringLiteral("<html>"));
    RepWrite(QStringLiteral("<head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>Putni nalozi - Dokumenti</title>"));
    RepWrite(QStringLiteral("<style type=\"text/css\">"));
    RepWrite(QStringLiteral("td { padding: 1mm }"));
    RepWrite(QStringLiteral("</style>"));
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body>"));
}

void PisiPutniNalog(ado::TADOConnection& conn, const QString& zaglavljeID, const OpcijeIspisa& o) {
    ado::TADOQuery z;
    upit(z, conn, QString::fromLatin1(kZaglavlje) + QStringLiteral("WHERE Z.ID = :id"), zaglavljeID);
    z.Open();
    // An id that finds no order writes nothing and reports nothing; the surrounding document stays
    // well formed.
    if (z.IsEmpty())
        return;
    // A sign set in the options wins; otherwise it is chosen by the order's year.
    const QString L = o.oznaka.isEmpty()
                          ? OznakaIznosa(z.FieldByName(QStringLiteral("GodinaNaloga")).AsInteger())
                          : o.oznaka;
    const Pisac p(o, L);
    if (o.nalog) {
        // Each advance is rounded before summing, and COALESCE supplies zero because a sum over no
        // rows is NULL. The result travels as text so that it is parsed straight into Currency
        // without passing through a floating-point number. Text that cannot be parsed counts as
        // zero.
        const QVariant odobreno = framework::Skalar(
            conn,
            "SELECT COALESCE(sum(round(IznosPredujma, 2)), 0)::text FROM PutniNaloziStavkePredujmovi WHERE "
            "ZaglavljeID = CAST(:id AS uuid)",
            {{"id", zaglavljeID}});
        pisiNalog(z, p, conn, o, rtl::Currency::parse(odobreno.toString()).value_or(rtl::Currency()));
    }
    // The break belongs between the two parts, so it is written only when both are requested in
    // one call.
    if (o.nalog && o.racun)
        RepWrite(QStringLiteral("<p style=\"page-break-before: always\"></p>"));
    if (o.racun)
        pisiRacun(conn, z, zaglavljeID, p, o);
}

void Ispis(QWidget* forma, ado::TADOConnection& conn, const QString& ro, const QString& zaglavljeID,
           bool nalog, bool racun) {
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(kModul), QStringLiteral("Pregled"), true))
        return;
    // Asks only whether the entity has any order at all; LIMIT 1 stops at the first. An empty
    // zaglavljeID, meaning no order is selected, leads to the same message. Both are checked
    // before RepBegin, so no report is left open on the way out.
    const QVariant ima = framework::Skalar(
        conn, "SELECT 1 FROM PutniNaloziZaglavlja WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) LIMIT 1",
        {{"ro", ro}});
    if (!ima.isValid() || zaglavljeID.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje stavke za tražene uvjete."));
        return;
    }
    framework::izvjestaj::RepBegin(1, false);
    PisiPocetakIspisa();
    framework::izvjestaj::RepStep();
    // The fields left at their defaults select the entry form's style: poRazdoblju is false and
    // oznaka is empty, so the sign follows the order's year.
    OpcijeIspisa o;
    o.nalog = nalog;
    o.racun = racun;
    PisiPutniNalog(conn, zaglavljeID, o);
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
    // RepEnd may give back no window, so the pointer is tested before the header and footer texts
    // are set.
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(forma, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
    }
}

bool IspisDokumenata(QWidget* forma, ado::TADOConnection& conn, const QString& ro, const QDate& od,
                     const QDate& doDatuma, bool uvjeti, bool zasebnaStranica) {
    ado::TADOQuery z;
    z.SetConnection(&conn);
    // The upper bound is the day after doDatuma, exclusive, so orders with a time of day on the
    // last day are included. For 31.03. an order at 31.03. 15:30 is in and one at 01.04. 00:00 is
    // out.
    z.SQL.SetText(
        QStringLiteral("SELECT ID, GodinaNaloga FROM PutniNaloziZaglavlja WHERE RadnaOrganizacijaID = :ro "
                       "AND DatumNaloga >= :od AND DatumNaloga < CAST(:do AS date) + 1 ORDER BY BrojNaloga, "
                       "DatumNaloga"));
    z.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro, ado::ftGuid);
    z.Parameters.ParamByName(QStringLiteral("od")).SetValue(od);
    z.Parameters.ParamByName(QStringLiteral("do")).SetValue(doDatuma);
    z.Open();
    if (z.IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje stavke za tražene uvjete."));
        return false;
    }
    // The report is announced with the number of orders, and the loop below calls RepStep once for
    // each of them, so the two must stay in step.
    framework::izvjestaj::RepBegin(z.RecordCount(), false);
    PisiPocetakIspisa();
    if (uvjeti) {
        framework::izvjestaj::RepClear();
        // The currency shown is the one valid at the end of the period. A QDateTime built from a
        // valid date and an empty QTime stands at midnight of that day.
        framework::izvjestaj::RepAppend(
            QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>Od datuma:</b></td><td>") +
            od.toString(QStringLiteral("dd.MM.yyyy")) +
            QStringLiteral("</td></tr><tr><td><b>Do datuma:</b></td><td>") +
            doDatuma.toString(QStringLiteral("dd.MM.yyyy")) +
            QStringLiteral("</td></tr><tr><td><b>Valuta:</b></td><td>") +
            HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(doDatuma, QTime()))) +
            QStringLiteral("</td></tr><tr><td><b>Dokument:</b></td><td>SVI</td></tr></table>"));
        framework::izvjestaj::RepHeader(QStringLiteral("Putni nalozi"),
                                        QStringLiteral("Uvjeti ispisa dokumenata"));
        // The conditions always get a page of their own, whatever zasebnaStranica says.
        RepWrite(QStringLiteral("<p style=\"page-break-before: always\"></p>"));
    }
    OpcijeIspisa o;
    o.poRazdoblju = true;
    // Taken from the first row, the one with the lowest BrojNaloga, before the loop moves on. As
    // long as it is not empty, it overrides the choice by year in PisiPutniNalog for the entire
    // run.
    o.oznaka = OznakaIznosa(z.FieldByName(QStringLiteral("GodinaNaloga")).AsInteger());
    bool prvi = true;
    for (; !z.Eof(); z.Next()) {
        framework::izvjestaj::RepStep();
        // No break goes before the first order, since the report is then at its start or just
        // after the conditions page's own break, and another would produce an empty page.
        if (!prvi && zasebnaStranica)
            RepWrite(QStringLiteral("<p style=\"page-break-before: always\"></p>"));
        prvi = false;
        // The parts are written by two calls with one flag each. A single call with both flags
        // would always put a page break between them, whereas here zasebnaStranica decides. With
        // it set, two orders give order, break, account, break, order, break, account.
        o.nalog = true;
        o.racun = false;
        PisiPutniNalog(conn, z.FieldByName(QStringLiteral("ID")).AsString(), o);
        if (zasebnaStranica)
            RepWrite(QStringLiteral("<p style=\"page-break-before: always\"></p>"));
        o.nalog = false;
        o.racun = true;
        PisiPutniNalog(conn, z.FieldByName(QStringLiteral("ID")).AsString(), o);
    }
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(forma, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
    }
    // True means that orders were found and written, whether or not RepEnd returned a viewer
    // window.
    return true;
}

} // namespace payroll::putni
