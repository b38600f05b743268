/*
 * Builds the SQL for nine personnel reports and writes each result as one HTML document through
 * the report writer. NapisiIzvjestaj takes its statement from SqlIzvjestaja, opens it, begins the
 * report and hands the open query to the matching Pisi function, which prints the document head,
 * walks the rows once and prints the closing tags. The column aliases in the SQL are the contract
 * between the two halves, because the writers read fields by name, and in one list by position.
 * The SQL fragments also depend on each other through fixed table aliases such as D, RM, P and OJ,
 * so a column list works only beside the joins that define its aliases. SqlDjelatnikaDijaloga is a
 * second entry point, which returns a statement listing employees under the conditions of a chosen
 * report.
 */
#include "payroll/hr/IzvjestajiKadrovske.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "payroll/hr/SqlKadrovske.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QLocale>
#include <array>
#include <functional>

namespace payroll::hr {

namespace {

using framework::izvjestaj::HtmlTekst;

// Ready markup, so it is appended after a value has gone through HtmlTekst, not before. It keeps a
// table cell from being empty when its value is.
const QString kNbsp = QStringLiteral("&nbsp;");

// The latest work place RM (greatest OdDatuma of all the employee's rows) and its lookups.
const QString kZadnjeRadnoMjesto =
    QStringLiteral(" JOIN (SELECT DjelatnikID, MAX(OdDatuma) AS OdDatuma FROM KadrovskaDjelatniciRadnaMjesta "
                   "GROUP BY DjelatnikID) "
                   "ZRM ON ZRM.DjelatnikID = D.ID JOIN KadrovskaDjelatniciRadnaMjesta RM ON RM.DjelatnikID = "
                   "D.ID AND RM.OdDatuma = "
                   "ZRM.OdDatuma");
// The latest residence P with its municipality and country.
const QString kZadnjePrebivaliste = QStringLiteral(
    " LEFT JOIN (SELECT DjelatnikID, MAX(OdDatuma) AS OdDatuma FROM KadrovskaDjelatniciPrebivalista GROUP BY "
    "DjelatnikID) ZP ON ZP.DjelatnikID = D.ID LEFT JOIN KadrovskaDjelatniciPrebivalista P ON P.DjelatnikID = "
    "D.ID AND "
    "P.OdDatuma = ZP.OdDatuma LEFT JOIN Opcine PO ON PO.ID = P.OpcinaID LEFT JOIN Drzave PD ON PD.ID = "
    "P.DrzavaID");
// The lookups of a work place `rm`.
QString LookupiRadnogMjesta(const QString& rm) {
    // The caller gives the alias of the work place to look up: RM yields OJ.ID =
    // RM.OrganizacijskaJedinicaID, while the general data record passes RMD. The joins are LEFT
    // joins, so a work place with an unset lookup still gives a row. SSR hangs on KRM and has to
    // stay after it. The other aliases are fixed, so this fragment can stand only once in a
    // statement.
    return " LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = " + rm +
           ".OrganizacijskaJedinicaID LEFT JOIN RadneOrganizacije RO ON RO.ID = " + rm +
           ".RadnaOrganizacijaID LEFT JOIN KadrovskaStatusiDjelatnika ST ON ST.ID = " + rm +
           ".StatusDjelatnikaID LEFT JOIN KadrovskaBenificiraniStaz BS ON BS.ID = " + rm +
           ".BenificiraniStazID LEFT JOIN KadrovskaRadnaVremena RV ON RV.ID = " + rm +
           ".RadnoVrijemeID LEFT JOIN Opcine ORA ON ORA.ID = " + rm +
           ".OpcinaRadaID LEFT JOIN Drzave DRA ON DRA.ID = " + rm +
           ".DrzavaRadaID LEFT JOIN KadrovskaRadnaMjesta KRM ON KRM.ID = " + rm +
           ".RadnoMjestoID LEFT JOIN KadrovskaStrucneSpreme SSR ON SSR.ID = KRM.StrucnaSpremaID";
}
// Lookups of the employee's own data, which need the employee table under the alias D. SS is the
// qualification the person holds, as opposed to SSR, the one that belongs to the job in
// LookupiRadnogMjesta. ORO and DRO are the municipality and country of birth.
const QString kOsobniLookupi = QStringLiteral(
    " LEFT JOIN Spolovi S ON S.ID = D.SpolID LEFT JOIN KadrovskaStrucneSpreme SS ON SS.ID = "
    "D.StrucnaSpremaID LEFT "
    "JOIN Opcine ORO ON ORO.ID = D.OpcinaRodenjaID LEFT JOIN Drzave DRO ON DRO.ID = D.DrzavaRodenjaID");
// Starts with a comma, so it has to follow at least one selected column, and it needs the joins of
// LookupiRadnogMjesta. The coalesce calls turn an unset status or working time into 0, which Da
// then reads as no: a work place without a status is therefore printed as one for an indefinite
// term.
const QString kStupciRadnogMjesta = QStringLiteral(
    ", OJ.Naziv AS OrganizacijskaJedinica, RO.Naziv AS Poslodavac, ST.Naziv AS Status, "
    "coalesce(ST.RadNaOdredjeno, 0) AS RadNaOdredjeno, BS.Sifra AS BenificiraniStazSifra, BS.Naziv AS "
    "BenificiraniStazNaziv, RV.Naziv AS TjednoRadnoVrijeme, coalesce(RV.SkracenoRadnoVrijeme, 0) AS "
    "SkracenoRadnoVrijeme, ORA.Naziv AS OpcinaRada, DRA.Naziv AS DrzavaRada, KRM.Naziv AS NazivRadnogMjesta, "
    "SSR.Naziv AS StrucnaSpremaRadnogMjesta");
// Needs the joins of kOsobniLookupi and also the residence aliases P, PO and PD. Those come from
// kZadnjePrebivaliste, or from joins written out under the same names where the residence is
// limited to a day.
const QString kStupciOsobni = QStringLiteral(
    ", S.Naziv AS Spol, SS.Naziv AS StrucnaSprema, SS.Oznaka AS OznakaStrucneSpreme, ORO.Naziv AS "
    "OpcinaRodenja, "
    "DRO.Naziv AS DrzavaRodenja, P.Adresa AS PrebivalisteAdresa, P.Mjesto AS PrebivalisteMjesto, PO.Naziv AS "
    "PrebivalisteOpcina, PD.Naziv AS PrebivalisteDrzava");

// The letter Z keeps work places without an end date, N those with one, and another value adds no
// condition. The test is on the presence of an end date and not against today, so a contract that
// ends next year already counts under N. The text begins with AND, so the statement must already
// have a WHERE condition before it.
QString UvjetZaposlenih(const QString& rm, const QString& z) {
    if (z == QStringLiteral("Z"))
        return " AND " + rm + ".DoDatuma IS NULL";
    if (z == QStringLiteral("N"))
        return " AND " + rm + ".DoDatuma IS NOT NULL";
    return {};
}

// The comparison is with the whole text, including case and the Croatian letters, so the parameter
// has to carry exactly one of these two values for the filter to take effect. For another value
// the statement stays unfiltered by kind of income.
QString UvjetVrste(const QString& rm, const QString& vrsta) {
    if (vrsta == QStringLiteral("Drugi dohodak"))
        return " AND " + rm + ".PrimaDrugiDohodak = 1";
    if (vrsta == QStringLiteral("Plaća"))
        return " AND " + rm + ".PrimaPlacu = 1";
    return {};
}

// An empty unit ID means all units and adds nothing. The alias decides which work place is tested,
// so the same parameter can filter on the first work place (FRM) in one report and on the latest
// (RM) in another.
QString UvjetJedinice(const QString& rm, const ParametriIzvjestaja& p) {
    return p.jedinicaID.isEmpty() ? QString()
                                  : " AND " + rm + ".OrganizacijskaJedinicaID = " + KljucSql(p.jedinicaID);
}

// Takes no alias, as the statements that use it name the employee table D. An empty ID leaves all
// employees in.
QString UvjetDjelatnika(const ParametriIzvjestaja& p) {
    return p.djelatnikID.isEmpty() ? QString() : " AND D.ID = " + KljucSql(p.djelatnikID);
}

// The work place completes n years within the period: its anniversary of n years lies between
// the period's first and last day, so a period across New Year (December to January) holds the
// anniversaries of both its years.
QString UvjetJubileja(int n, const QDate& od, const QDate& do_) {
    // The number goes in by its own call and the two dates together by the next one, so that %2
    // and %3 are filled in a single pass. OdDatuma has no alias and resolves inside the subselect
    // on work places. Both ends of BETWEEN belong to the period: a start on 15.3.2010 with n = 15
    // gives 15.3.2025 and is found by a period from 1.3.2025 to 31.3.2025. The last cast is needed
    // because adding an interval to a date gives a timestamp.
    return QStringLiteral("(CAST(OdDatuma AS date) + make_interval(years => %1))::date BETWEEN %2 AND %3")
        .arg(n)
        .arg(DatumSql(od), DatumSql(do_));
}

// The jubilee year a start date completes within the period: the latest multiple of five up to
// fifty whose anniversary lies in it (a period within one year has one), else the years from the
// start to the period's last day.
int JubilarnaGodina(const QDate& pocetak, const QDate& od, const QDate& do_) {
    // Counting down makes the first hit the greatest jubilee. For a start on 1.6.2000 and the year
    // 2025, the steps from 50 to 30 give dates after the period, and 25 gives 1.6.2025, which is
    // returned. A start on 29 February moves to 28 February in a common year, here as in the SQL
    // condition, so both sides agree on the day.
    for (int n = 50; n >= 5; n -= 5) {
        const QDate obljetnica = pocetak.addYears(n);
        if (obljetnica >= od && obljetnica <= do_)
            return n;
    }
    // Reached when no multiple of five falls in the period. The result is a plain difference of
    // calendar years, such as 2025 - 2003 = 22, so callers can't assume a multiple of five.
    return do_.year() - pocetak.year();
}

// ---- writing ----

void W(const QString& s) {
    // The writers' single way out to the report. Fragments appear in the document in the order of
    // the calls, and nothing is converted here, so the text has to be finished markup already.
    framework::izvjestaj::RepWrite(s);
}

// A column the query doesn't have gives an empty text instead of an error. This lets writers ask
// for fields freely, but a renamed alias in the SQL then shows up only as a blank or a dash on
// paper, so names must be changed in both places. The result is raw text and still has to pass
// through HtmlTekst before it is written.
QString Vrijednost(ado::TDataSet& q, const char* ime) {
    ado::TField* f = q.FindField(QString::fromLatin1(ime));
    return f ? f->AsString() : QString();
}

// Prints a date as day.month.year, for example 05.03.2024, and drops the time of day. A missing
// column, a null and an invalid date all come back as an empty text, which callers use to choose a
// dash. The result holds only digits and dots, so it goes into markup as it is.
QString DatumPolja(ado::TDataSet& q, const char* ime) {
    ado::TField* f = q.FindField(QString::fromLatin1(ime));
    if (!f || f->IsNull())
        return {};
    const QDateTime v = f->AsDateTime();
    return v.isValid() ? v.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// A missing column, a null and a value that can't be read as a number all give 0. An unset length
// of service is therefore printed as 0 years, 0 months and 0 days and not as a blank.
int Cijeli(ado::TDataSet& q, const char* ime) {
    ado::TField* f = q.FindField(QString::fromLatin1(ime));
    return f && !f->IsNull() ? f->AsVariant().toInt() : 0;
}

// Only the value 1 is a yes. Null, 0 and other numbers are a no, which makes no the answer for a
// flag that nobody has filled in.
bool Da(ado::TDataSet& q, const char* ime) {
    return Cijeli(q, ime) == 1;
}

// For a single column that goes straight into markup. Its result must not be passed on to Ili,
// SaRedovima or another HtmlTekst call, because the text would be converted twice; those take the
// raw result of Vrijednost.
QString H(ado::TDataSet& q, const char* ime) {
    return HtmlTekst(Vrijednost(q, ime));
}

// A value or " - " when empty.
QString Ili(const QString& v, const QString& zamjena = QStringLiteral(" - ")) {
    // Takes raw text and converts it here, while the substitute is returned unconverted and so has
    // to be valid markup. A value of blanks alone counts as empty, but a value that is printed
    // keeps its outer blanks.
    return v.trimmed().isEmpty() ? zamjena : HtmlTekst(v);
}

// The text is converted first and the line-break tags are put in afterwards, since tags added
// earlier would be treated as text. The pair of carriage return and line feed is replaced before
// the single line feed, so a Windows line end gives one break and leaves no stray carriage return
// behind.
QString SaRedovima(const QString& v) {
    QString s = HtmlTekst(v);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return s;
}

// Drops blank parts so that no doubled commas appear: the parts A, empty and C give A, C. If all
// parts are blank the result is empty, which lets Ili print its dash. The result is still raw
// text, and the callers convert it once as a whole.
QString Spoji(const QStringList& dijelovi) {
    QStringList s;
    for (const QString& d : dijelovi)
        if (!d.trimmed().isEmpty())
            s << d;
    return s.join(QStringLiteral(", "));
}

// Opens a document that the same writer has to finish with Kraj. The title is converted here, so
// callers pass it as plain text, whereas stil goes out unchanged as CSS.
void Pocetak(const QString& naslov, const QString& stil) {
    W(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));
    W(QStringLiteral("<html>"));
    W(QStringLiteral("<head>"));
    // The declared character set has to match the bytes the document is finally stored in. The
    // text is still a QString at this point, so a change here alone doesn't change the encoding.
    W(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    W(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    W("<title>" + HtmlTekst(naslov) + "</title>");
    // Stands after the link to print.css on purpose: among rules of equal weight the later one
    // wins, so a report's own padding overrides the shared style sheet.
    if (!stil.isEmpty())
        W("<style type=\"text/css\">" + stil + "</style>");
    W(QStringLiteral("</head>"));
    W(QStringLiteral("<body>"));
}

// Closes only what Pocetak opened. Writers close their tables before calling it, and they call it
// after the loop, so a report without rows is still a complete document.
void Kraj() {
    W(QStringLiteral("</body>"));
    W(QStringLiteral("</html>"));
}

// Padding in millimetres, as the pages are laid out for paper. The header cells and the cell class
// are named as well, so that they get the same padding as plain cells.
const QString kStil1mm = QStringLiteral("th, td, th.cell, td.cell { padding: 1mm; }");
const QString kStilEvidencije = QStringLiteral("td { padding: 2px 1mm 2px 2mm; }");

// The heading and the parameter table of the list reports.
void ZaglavljeListe(const QString& naslov, const ParametriIzvjestaja& p,
                    const QList<std::pair<QString, QString>>& datumi) {
    // Unlike the register and the records, the lists share this heading. The title arrives as
    // plain text and is converted here, after Pocetak has converted it separately for the document
    // title.
    W("<div class=\"naslov\">" + HtmlTekst(naslov) + "</div>");
    W(QStringLiteral("<br>"));
    W(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    W("<tr><td><b>Poslovni subjekt:</b></td><td><b>" + HtmlTekst(p.nazivRO) + "</b></td></tr>");
    // The unit is named only when the report was filtered by one, by the same test on the ID that
    // UvjetJedinice uses. The heading thus tells the reader whether the list covers the whole
    // organisation.
    if (!p.jedinicaID.isEmpty())
        W("<tr><td><b>Organizacijska jedinica:</b></td><td>" + HtmlTekst(p.nazivJedinice) + "</td></tr>");
    // Labels and dates are written without conversion. Callers pass literals and the output of
    // Kratki, and text typed by a user would need HtmlTekst first.
    for (const auto& [natpis, datum] : datumi)
        W("<tr><td><b>" + natpis + "</b></td><td>" + datum + "</td></tr>");
    W(QStringLiteral("</table>"));
    W(QStringLiteral("<br>"));
}

// An invalid date gives an empty text, so an unset bound of the period leaves its cell in the
// heading blank.
QString Kratki(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Upper-casing comes before the conversion to HTML, because done afterwards it would also change
// the letters of any entities in the text. The column names can be replaced, which the list of
// children uses to print the parent from rodPrezime and rodIme with the same code.
QString PrezimeIme(ado::TDataSet& q, const char* prezime = "Prezime", const char* ime = "Ime") {
    return HtmlTekst(Vrijednost(q, prezime).toUpper()) + ", " + HtmlTekst(Vrijednost(q, ime).toUpper());
}

// ---- the register book ----

void PisiMaticnuKnjigu(ado::TDataSet& q, const ParametriIzvjestaja& p) {
    // Each employee takes six table rows that mirror the six rows of the heading, eleven columns
    // wide. Cells with a row span reach into the following row, so that row has fewer cells of its
    // own. A cell added or removed in one of the rows needs the same change in the heading and in
    // the spans around it, or the columns shift.
    const QString naslov = QStringLiteral("KADROVSKA EVIDENCIJA - MATIČNA KNJIGA RADNIKA");
    Pocetak(naslov, kStil1mm);
    W("<div class=\"naslov\">" + naslov + "</div>");
    W(QStringLiteral("<br>"));
    W(QStringLiteral("<table border=\"0\">"));
    W("<tr><td>Poslovni subjekt:</td><td><b>" + HtmlTekst(p.nazivRO) + "</b></td></tr>");
    if (!p.jedinicaID.isEmpty())
        W("<tr><td>Organizacijska jedinica:</td><td><b>" + HtmlTekst(p.nazivJedinice) + "</b></td></tr>");
    W(QStringLiteral("</table>"));
    W(QStringLiteral("<br>"));
    W(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" style=\"border: 1px solid gray\">"));
    // Writes the six heading rows, and can be called again in the middle of the table. The flag
    // adds a page break to the style that the first four rows share, so the repeated heading
    // begins a new sheet.
    auto zaglavlje = [](bool prijelom) {
        const QString c = QStringLiteral(" style=\"border-right: 1px solid gray\"");
        const QString r14 = QStringLiteral(" style=\"background: #FFEADF") +
                            (prijelom ? "; page-break-before: always" : "") + "\"";
        const QString r56 = QStringLiteral(" style=\"background: rgb(244, 244, 244)\"");
        W("<tr" + r14 + "><th class=\"cell\" rowspan=\"2\"" + c + ">Redni<br>broj</th><th class=\"cell\"" +
          c + ">PREZIME I IME DJELATNIKA</th><th class=\"cell\" colspan=\"3\"" + c +
          ">ROĐENJE<br>- datum</th><th class=\"cell\"" + c +
          ">PREBIVALIŠTE<br>- ulica</th><th class=\"cell\"" + c +
          ">MJESTO RADA</th><th class=\"cell\" colspan=\"3\"" + c +
          ">RADNA<br>KNJIŽICA</th><th class=\"cell\"" + c + ">POSLODAVAC</th></tr>");
        W("<tr" + r14 + "><th class=\"cell\"" + c + ">Ime oca i majke</th><th class=\"cell\" colspan=\"3\"" +
          c + ">- mjesto</th><th class=\"cell\"" + c + ">- mjesto</th><th class=\"cell\"" + c +
          ">- mjesto</th><th class=\"cell\" colspan=\"3\"" + c + ">- serijski broj</th><th class=\"cell\"" +
          c + ">OPIS POSLOVA</th></tr>");
        W("<tr" + r14 + "><th class=\"cell\" rowspan=\"2\"" + c + ">Matični<br>broj</th><th class=\"cell\"" +
          c + ">Spol</th><th class=\"cell\" colspan=\"3\"" + c + ">- općina</th><th class=\"cell\"" + c +
          ">- općina </th><th class=\"cell\"" + c + ">- općina </th><th class=\"cell\" colspan=\"3\"" + c +
          ">- registarski broj</th><th class=\"cell\"" + c + ">STATUS</th></tr>");
        W("<tr" + r14 + "><th class=\"cell\"" + c + ">OIB</th><th class=\"cell\" colspan=\"3\"" + c +
          ">- država</th><th class=\"cell\"" + c + ">- država</th><th class=\"cell\"" + c +
          ">- država</th><th class=\"cell\" colspan=\"3\"" + c +
          ">- mjesto izdavanja</th><th class=\"cell\"" + c + ">RADNO VRIJEME</th></tr>");
        W("<tr><th class=\"cell\" rowspan=\"2\"" + c + "></th><th class=\"cell\" rowspan=\"2\"" + c + r56 +
          ">Stručna sprema / Zanimanje<br>Stručno obrazovanje<br>Stručna sprema / Naziv radnog "
          "mjesta</th><th "
          "class=\"cell\" colspan=\"3\"" +
          c + r56 + ">RADNI STAŽ<br>prije stupanja u<br>poduzeće</th><th class=\"cell\"" + c + r56 +
          ">DATUM ZASNIVANJA<br>radnog odnosa</th><th class=\"cell\"" + c + r56 +
          ">DATUM PRESTANKA<br>radnog odnosa</th><th class=\"cell\" colspan=\"3\"" + c + r56 +
          ">RADNI STAŽ</th><th class=\"cell\" rowspan=\"2\"" + c + r56 + ">DOPUNSKI RAD</th></tr>");
        W("<tr" + r56 + "><th class=\"cell\"" + c + ">God</th><th class=\"cell\"" + c +
          ">Mje</th><th class=\"cell\"" + c + ">Dan</th><th class=\"cell\"" + c +
          ">Određeno / Neodređeno</th><th class=\"cell\"" + c +
          ">RAZLOG PRESTANKA<br>radnog odnosa</th><th class=\"cell\"" + c + ">God</th><th class=\"cell\"" +
          c + ">Mje</th><th class=\"cell\"" + c + ">Dan</th></tr>");
    };
    // Written before the loop and without a page break, so the heading is there even when the
    // query returns no employee.
    zaglavlje(false);
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        ++n;
        // The counter has already been raised, so the heading is repeated before employees 3, 6, 9
        // and so on. The first sheet, which also carries the title and the parameter table, thus
        // holds two employees and the following ones three.
        if (p.triPoStranici && n % 3 == 0)
            zaglavlje(true);
        // Expects a finished piece of markup and attributes that begin with a blank. The space
        // added at the end keeps empty cells from collapsing, which is why many calls pass no
        // value at all.
        auto td = [](const QString& v, const QString& atributi = {}) {
            return "<td class=\"cell\"" + atributi + " style=\"border-right: 1px solid gray\">" + v + kNbsp +
                   "</td>";
        };
        const QString r14 = QStringLiteral(" style=\"background: #FFFFFA\"");
        const QString r56 = QStringLiteral(" style=\"background: #FCFFFF\"");
        // Without a father's name the mother's name stands alone, so the cell doesn't begin with a
        // comma.
        const QString imena =
            Vrijednost(q, "ImeOca").isEmpty() ? H(q, "ImeMajke") : H(q, "ImeOca") + ", " + H(q, "ImeMajke");
        // The first cell spans two rows, so the next row begins with the parents' names. The cell
        // for the place of work and the cell for the employment booklet stay empty here, since
        // their headings are titles for the values in the rows below.
        W("<tr" + r14 + ">" + td(QString::number(n) + ".", " rowspan=\"2\"") +
          td("<b>" + PrezimeIme(q) + "</b>") + td(DatumPolja(q, "DatumRodenja"), " colspan=\"3\"") +
          td(H(q, "PrebivalisteAdresa")) + td({}) + td({}, " colspan=\"3\"") + td(H(q, "Poslodavac")) +
          "</tr>");
        W("<tr" + r14 + ">" + td(imena) + td(H(q, "MjestoRodenja"), " colspan=\"3\"") +
          td(H(q, "PrebivalisteMjesto")) + td(H(q, "MjestoRada")) +
          td(H(q, "RKSerijskiBroj"), " colspan=\"3\"") + td(H(q, "NazivRadnogMjesta")) + "</tr>");
        W("<tr" + r14 + ">" + td(H(q, "OznakaRadnika"), " rowspan=\"2\"") + td(H(q, "Spol")) +
          td(H(q, "OpcinaRodenja"), " colspan=\"3\"") + td(H(q, "PrebivalisteOpcina")) +
          td(H(q, "OpcinaRada")) + td(H(q, "RKRegistarskiBroj"), " colspan=\"3\"") + td(H(q, "Status")) +
          "</tr>");
        // The weekly hours as the user writes a number (40, 37,5); none typed prints 0.
        const QString sati = QLocale().toString(q.FieldByName("BrojRadnihSati").AsFloat());
        W("<tr" + r14 + ">" + td(H(q, "OIB")) + td(H(q, "DrzavaRodenja"), " colspan=\"3\"") +
          td(H(q, "PrebivalisteDrzava")) + td(H(q, "DrzavaRada")) +
          td(H(q, "RKMjestoIzdavanja"), " colspan=\"3\"") + td(sati + kNbsp + "sati") + "</tr>");
        // The start date is that of the employee's first work place and the end date that of the
        // latest one, so the pair spans the whole employment. An open latest work place leaves the
        // end blank. The three length cells hold the service before joining the company, and the
        // three cells with a dash are left without a calculated value.
        W("<tr" + r56 + ">" + td({}, " rowspan=\"2\"") +
          td(H(q, "StrucnaSprema") + " / " + H(q, "Zanimanje") + "<br>" + H(q, "StrucnoObrazovanje") +
                 "<br>" + H(q, "StrucnaSpremaRadnogMjesta") + " / " + H(q, "NazivRadnogMjesta"),
             " rowspan=\"2\"") +
          td(QString::number(Cijeli(q, "StazGodina")), " rowspan=\"2\"") +
          td(QString::number(Cijeli(q, "StazMjeseci")), " rowspan=\"2\"") +
          td(QString::number(Cijeli(q, "StazDana")), " rowspan=\"2\"") + td(DatumPolja(q, "PrviPocetak")) +
          td(DatumPolja(q, "DoDatuma")) + td(" - ", " rowspan=\"2\"") + td(" - ", " rowspan=\"2\"") +
          td(" - ", " rowspan=\"2\"") +
          td(H(q, "DopunskiRad1") + "<br>" + H(q, "DopunskiRad2") + "<br>" + H(q, "DopunskiRad3"),
             " rowspan=\"2\"") +
          "</tr>");
        // Holds just the two cells that lie under the start and end dates, because all the other
        // cells of the previous row span both rows.
        W("<tr" + r56 + ">" +
          td(Da(q, "RadNaOdredjeno") ? QStringLiteral("Određeno vrijeme")
                                     : QStringLiteral("Neodređeno vrijeme")) +
          td(H(q, "RazlogPrestanka")) + "</tr>");
    }
    W(QStringLiteral("</table>"));
    Kraj();
}

// ---- the three lists ----

void PisiIstekUgovora(ado::TDataSet& q, const ParametriIzvjestaja& p) {
    // The rows are printed in the order of the query, latest expiry first. The head passes no
    // extra style, so the padding is whatever print.css gives.
    const QString naslov = QStringLiteral("KADROVSKA EVIDENCIJA - ISTEK UGOVORA O RADU");
    Pocetak(naslov, {});
    ZaglavljeListe(naslov, p, {{"Od datuma:", Kratki(p.odDatuma)}, {"Do datuma:", Kratki(p.doDatuma)}});
    W(QStringLiteral("<table width=\"100%\" cellspacing=\"0\">"));
    const QString th = QStringLiteral("<th class=\"cell\" style=\"text-align: center; border-bottom: 1px "
                                      "solid gray; border-right: 1px solid gray\">");
    // The heading is in a thead element, which browsers can repeat on each printed page of a long
    // table.
    W("<thead><tr>" + th + "Datum isteka</th>" + th + "Ime</th>" + th + "Prezime</th>" + th + "OIB</th>" +
      "<th class=\"cell\" style=\"text-align: center; border-bottom: 1px solid gray\">Organizacijska "
      "jedinica</th>" +
      th + "Datum zaposlenja</th></tr></thead>");
    // With no expiring contract one blank row is written, so that the table isn't just a heading.
    // Its six cells have to match the number of columns above.
    if (q.IsEmpty())
        W("<tr>" + QString("<td>&nbsp;</td>").repeated(6) + "</tr>");
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        W("<tr><td>" + DatumPolja(q, "DoDatuma") + "</td><td>" + H(q, "Ime") + "</td><td>" + H(q, "Prezime") +
          "</td><td>" + H(q, "OIB") + "</td><td>" + H(q, "OrgJedinica") + "</td><td>" +
          DatumPolja(q, "OdDatuma") + "</td></tr>");
    }
    W(QStringLiteral("</table>"));
    Kraj();
}

// Unlike the other writers, this one doesn't name its fields: it prints whatever columns the query
// selects, from left to right. The fixed headings therefore have to follow the order of the SELECT
// for Izvjestaj::Zaposlenja, which is date, first name, surname, OIB and unit, with the running
// number in front.
void PisiZaposlenja(ado::TDataSet& q, const ParametriIzvjestaja& p) {
    const QString naslov = QStringLiteral("KADROVSKA EVIDENCIJA - PODACI O ZAPOSLENJU");
    Pocetak(naslov, {});
    ZaglavljeListe(naslov, p, {{"Od datuma:", Kratki(p.odDatuma)}, {"Do datuma:", Kratki(p.doDatuma)}});
    W(QStringLiteral("<table width=\"100%\" cellspacing=\"0\">"));
    W(QStringLiteral(
        "<tr><th class=\"cell\" style=\"text-align: right; width: 15mm\">Rbr.</th>"
        "<th class=\"cell\" style=\"width: 35mm\">Datum zaposlenja</th><th class=\"cell\" style=\"width: "
        "35mm\">Ime</th><th class=\"cell\" style=\"width: 35mm\">Prezime</th><th class=\"cell\" "
        "style=\"width: 35mm\">OIB</th><th class=\"cell\" style=\"width: 35mm\">Org. jedinica</th></tr>"));
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        QString red = "<tr><td style=\"text-align: right\">" + QString::number(++n) + "</td>";
        for (int i = 0; i < q.FieldCount(); ++i) {
            ado::TField& f = q.Fields(i);
            const QVariant v = f.AsVariant();
            // The type of the value and not the column name picks the format, so a date column is
            // right-aligned and printed without its time. A null is checked separately, since a
            // value can have a date type and still be empty.
            if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
                red += "<td style=\"text-align: right\">" +
                       (f.IsNull() ? QString() : f.AsDateTime().date().toString("dd.MM.yyyy")) + "</td>";
            else
                red += "<td>" + (f.AsString().isEmpty() ? kNbsp : HtmlTekst(f.AsString())) + "</td>";
        }
        W(red + "</tr>");
    }
    W(QStringLiteral("</table>"));
    Kraj();
}

// The list is drawn up for one day, p.doDatuma, and only its year enters the age. The children's
// date column is spelled DatumRodjenja, unlike DatumRodenja in the employee's own data, and a
// mix-up would just print a blank.
void PisiPopisDjece(ado::TDataSet& q, const ParametriIzvjestaja& p) {
    const QString naslov = QStringLiteral("KADROVSKA EVIDENCIJA - POPIS DJECE");
    Pocetak(naslov, kStil1mm);
    ZaglavljeListe(naslov, p, {{"Na datum:", Kratki(p.doDatuma)}});
    W(QStringLiteral("<table width=\"100%\" cellspacing=\"0\">"));
    // The style attribute is left open so that each heading cell can add its own alignment. Each
    // use must close the quote and the tag itself. The strings named td in this list and in the
    // jubilee list work the same way.
    const QString th = QStringLiteral("<th class=\"cell\" style=\"background: #F0F0F0; border-bottom: 1px "
                                      "solid gray; border-right: 1px solid gray");
    W("<tr>" + th + "; text-align: right\"> Rbr. </th>" + th + "\"> Organizacijska <br> jedinica </th>" + th +
      "\"> PREZIME I IME </th>" + th + "\"> Srodstvo </th>" + th + "\"> Prezime i ime <br> roditelja </th>" +
      th + "; text-align: center\"> Datum rođenja </th>" + th +
      "; text-align: right\"> Godina <br> starosti </th></tr>");
    int n = 0;
    const QString td = QStringLiteral("<td style=\"border-bottom: 1px dashed gray");
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        // The age is the difference of calendar years, as in the SQL condition: for a child born
        // in December 2010 and a list for May 2024 it is 14. The two calculations have to stay
        // alike, or a child could be listed with an age outside the requested range. Children
        // without a date of birth don't get here, because the comparison with a null drops them
        // from the query.
        const QVariant rod = q.FieldByName("DatumRodjenja").AsVariant();
        const int starost = p.doDatuma.year() - rod.toDate().year();
        W("<tr>" + td + "; text-align: right\">" + QString::number(++n) + ". </td>" + td + "\">" +
          H(q, "OrganizacijskaJedinica") + "</td>" + td + "\"><b>" + PrezimeIme(q) + "</b></td>" + td +
          "\">" + H(q, "Srodstvo") + "</td>" + td + "\">" + PrezimeIme(q, "rodPrezime", "rodIme") + "</td>" +
          td + "; text-align: center\">" + DatumPolja(q, "DatumRodjenja") + "</td>" + td +
          "; text-align: right\">" + QString::number(starost) + "</td></tr>");
    }
    W(QStringLiteral("</table>"));
    Kraj();
}

// ---- jubilee awards ----

void PisiJubilarne(ado::TDataSet& q, const ParametriIzvjestaja& p) {
    // The query supplies only the start date, and the jubilee itself is worked out here for each
    // row. The totals below the list are gathered in the same pass.
    const QString naslov = QStringLiteral("KADROVSKA EVIDENCIJA - JUBILARNE NAGRADE");
    Pocetak(naslov, kStil1mm);
    ZaglavljeListe(naslov, p, {{"Od datuma:", Kratki(p.odDatuma)}, {"Do datuma:", Kratki(p.doDatuma)}});
    W(QStringLiteral("<table width=\"100%\" cellspacing=\"0\">"));
    const QString th = QStringLiteral("<th class=\"cell\" style=\"background: #F0F0F0; border-bottom: 1px "
                                      "solid gray; border-right: 1px solid gray");
    W("<tr>" + th + "; text-align: right\"> Rbr. </th>" + th + "\"> Organizacijska <br> jedinica </th>" + th +
      "\"> DJELATNIK </th>" + th + "\"> OIB </th>" + th + "\"> Datum <br> zaposlenja </th>" + th +
      "; text-align: right\"> Jubilarna <br> godina </th></tr>");
    // One counter for each jubilee from 5 to 50 years, in steps of five. The braces set all of
    // them to zero.
    std::array<int, 10> brojaci{};
    int n = 0;
    const QString td = QStringLiteral("<td style=\"border-bottom: 1px dashed gray");
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        const int godina =
            JubilarnaGodina(q.FieldByName("OdDatuma").AsDateTime().date(), p.odDatuma, p.doDatuma);
        // Keeps the index within the ten counters, as JubilarnaGodina can also return a number
        // such as 22. For 25 years the index is 25 / 5 - 1 = 4, for 5 it is 0 and for 50 it is 9.
        // A row that isn't counted is still printed in the list.
        if (godina % 5 == 0 && godina >= 5 && godina <= 50)
            ++brojaci[static_cast<size_t>(godina / 5 - 1)];
        W("<tr>" + td + "; text-align: center\">" + QString::number(++n) + ". </td>" + td + "\">" +
          H(q, "OrganizacijskaJedinica") + "</td>" + td + "\"><b>" + PrezimeIme(q) + "</b></td>" + td +
          "; text-align: center\">" + H(q, "OIB") + "</td>" + td + "; text-align: center\">" +
          DatumPolja(q, "OdDatuma") + "</td>" + td + "; text-align: center\">" + QString::number(godina) +
          "</td></tr>");
    }
    W(QStringLiteral("</table>"));
    // The totals are split by jubilee, so they are printed only when all jubilees were requested,
    // for which the parameter is 0.
    if (p.jubilej == 0) {
        W(QStringLiteral("<br>"));
        W(QStringLiteral("<table cellspacing=\"0\">"));
        QString r1 = QStringLiteral("<tr><td style=\"background: #F0F0F0\">Vrsta jubilarne nagrade:</td>");
        QString r2 = QStringLiteral("<tr><td style=\"background: #F0F0F0\">Ukupno nagrada:</td>");
        // The label (i + 1) * 5 is the reverse of the index above, so counter 4 stands under 25
        // years. Both rows are built in the same loop, which keeps each total under its label.
        for (size_t i = 0; i < 10; ++i) {
            r1 += "<td style=\"background: #F0F0F0; border-right: 1px solid gray; border-bottom: 1px solid "
                  "gray; "
                  "text-align: center\">" +
                  QString::number((i + 1) * 5) + " god.</td>";
            r2 += "<td style=\"border-right: 1px solid gray; text-align: center\">" +
                  QString::number(brojaci[i]) + "</td>";
        }
        W(r1 + "</tr>");
        W(r2 + "</tr>");
        W(QStringLiteral("</table>"));
    }
    Kraj();
}

// ---- the records ----

void RedEvidencije(const QString& natpis, const QString& vrijednost, bool prvi) {
    // Label and value are written as finished markup; several labels contain line-break tags, so
    // they can't be converted here. Values have to be converted by the caller. Only the first row
    // takes the class variants with a T in the name, so callers pass true once and then false.
    W("<tr><td class=\"" + QString(prvi ? "okvirLTRB" : "okvirLRB") + "\" width=\"50%\">" + natpis +
      "</td><td class=\"" + QString(prvi ? "okvirTRB" : "okvirRB") + "\">" + vrijednost + kNbsp +
      "</td></tr>");
}

// The query has to stand on the person's row, since the unit and the start date are read from it.
// The start column is a parameter because the general data query calls it ZaposlenOdDatuma and the
// query for other persons OdDatuma. The titles are written unconverted, while the employer's name
// and address are joined first and converted as one text.
void ZaglavljePoslodavca(const ParametriIzvjestaja& p, const QString& naslov, const QString& podnaslov,
                         ado::TDataSet& q, const char* pocetak) {
    W(QStringLiteral("<table width=\"100%\" border=\"0\">"));
    W("<tr><td colspan=\"2\" class=\"fontVeliki\" style=\"text-align: center\"><b>" + naslov + "</b>" +
      podnaslov + "</td></tr>");
    W(QStringLiteral("<tr><td colspan=\"2\">&nbsp;</td></tr>"));
    W("<tr><td width=\"30%\">Poslodavac:</td><td width=\"70%\"><b>" +
      HtmlTekst(Spoji({p.nazivRO, p.adresaRO, p.mjestoRO})) + "</b></td></tr>");
    W("<tr><td>Organizacijska jedinica:</td><td><b>" + Ili(Vrijednost(q, "OrganizacijskaJedinica"), "-") +
      "</b></td></tr>");
    W("<tr><td>Datum početka vođenja evidencije:</td><td><b>" + Ili(DatumPolja(q, pocetak), "-") +
      "</b></td></tr>");
    W(QStringLiteral("<tr><td colspan=\"2\">&nbsp;</td></tr>"));
    W(QStringLiteral("</table>"));
}

// The closing date is printed as the text in p.datumZakljucenja. It is separate from
// p.danZakljucenja, the real date used in the query and in comparisons, so the caller has to keep
// the two in step.
void Potpis(const ParametriIzvjestaja& p) {
    W("<p>Datum zaključenja evidencije: " + HtmlTekst(p.datumZakljucenja) + "</p>");
    W("<p>Voditelj evidencije: " + HtmlTekst(p.kontaktOsobaRO) + "</p>");
    W(QStringLiteral("<p>Potpis: ____________________________</p>"));
    W(QStringLiteral("<p style=\"text-align: center\">M.P.</p>"));
}

// Counts from 1. The page break stands before each person except the first, so the document
// neither begins with a blank sheet nor ends with one.
void NovaOsoba(int n) {
    W(n > 1 ? QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>")
            : QStringLiteral("<p>&nbsp;</p>"));
}

// Anything other than the exact text for other income reads as salary, so there is no third
// wording for an empty parameter.
QString TekstVrste(const ParametriIzvjestaja& p) {
    return p.vrstaDohotka == QStringLiteral("Drugi dohodak") ? QStringLiteral("koji prima drugi dohodak")
                                                             : QStringLiteral("koji prima plaću");
}

// Prints one page for each person, with one table that is opened before the company block and
// closed after the last data row. The title names the kind of income, which the query applies as a
// filter through the same parameter.
void PisiEvidencijuORadnicima(ado::TDataSet& q, const ParametriIzvjestaja& p) {
    Pocetak("KADROVSKA EVIDENCIJA - EVIDENCIJA O DJELATNICIMA (" + TekstVrste(p) + ")",
            QStringLiteral("td { padding: 3px 1mm 3px 2mm; }"));
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        NovaOsoba(++n);
        W(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\">"));
        W("<tr><td width=\"50%\"><table border=\"0\"><tr><td colspan=\"2\"><b>" + HtmlTekst(p.nazivRO) +
          "</b></td></tr><tr><td colspan=\"2\">" + HtmlTekst(p.adresaRO) + ", " + HtmlTekst(p.mjestoRO) +
          "</td></tr><tr><td width=\"20%\">OIB:</td><td width=\"80%\">" + HtmlTekst(p.oibRO) +
          "</td></tr><tr><td>Žiro-račun:</td><td>" + HtmlTekst(p.ziroRacunRO) +
          "</td></tr><tr><td>Telefon:</td><td>" + HtmlTekst(p.telefonRO) +
          "</td></tr></table></td><td width=\"50%\" class=\"fontVeliki\" style=\"text-align: "
          "right\"><b>EVIDENCIJA O DJELATNIKU</b><br>" +
          TekstVrste(p) + "</td></tr>");
        // Joined from raw values; the conversion to HTML happens when Ili receives the whole text.
        // If all four parts are missing, the row shows a dash and no stray commas.
        const QString rodjenje = Spoji({DatumPolja(q, "DatumRodenja"), Vrijednost(q, "MjestoRodenja"),
                                        Vrijednost(q, "OpcinaRodenja"), Vrijednost(q, "DrzavaRodenja")});
        // A percentage is printed only above 0. The number follows the format of the default
        // locale, so 37.5 appears as 37,5 under Croatian settings.
        const QString invalid =
            q.FieldByName("Invalid").AsFloat() > 0
                ? "Invalid, " + QLocale().toString(q.FieldByName("Invalid").AsFloat()) + " %"
                : QStringLiteral("Nema invalidnosti");
        // Built anew for each person, because the values are read from the current record at this
        // moment. The order of the pairs is the order on paper. The second part of each pair must
        // be converted already: by Ili for single lines, by SaRedovima for the long notes, whose
        // line ends are kept.
        const QList<std::pair<QString, QString>> redovi = {
            {"Ime i prezime:",
             "<b>" + HtmlTekst((Vrijednost(q, "Ime") + " " + Vrijednost(q, "Prezime")).toUpper()) + "</b>"},
            {"OIB:", Ili(Vrijednost(q, "OIB"))},
            {"Spol:", Ili(Vrijednost(q, "Spol"))},
            {"Datum i mjesto rođenja:", Ili(rodjenje)},
            {"Državljanstvo:", Ili(Vrijednost(q, "Drzavljanstvo"))},
            {"Radna dozvola:", Ili(Vrijednost(q, "RadnaDozvola"))},
            {"Prebivalište:",
             Ili(Spoji({Vrijednost(q, "PrebivalisteMjesto"), Vrijednost(q, "PrebivalisteAdresa"),
                        Vrijednost(q, "PrebivalisteOpcina"), Vrijednost(q, "PrebivalisteDrzava")}))},
            {"Stručna sprema, zvanje i obrazovanje:",
             Ili(Spoji({Vrijednost(q, "OznakaStrucneSpreme"), Vrijednost(q, "Zvanje"),
                        Vrijednost(q, "StrucnoObrazovanje")}))},
            {"Datum ugovora o radu:", Ili(DatumPolja(q, "DatumUgovoraORadu"))},
            {"Datum početka rada:", Ili(DatumPolja(q, "OdDatuma"))},
            {"Naziv radnog mjesta:", Ili(Vrijednost(q, "NazivRadnogMjesta"))},
            {"Opis posla:", Ili(Vrijednost(q, "OpisRadnogMjesta"))},
            {"Ugovor na određeno/neodređeno:", Ili(Vrijednost(q, "Status"))},
            {"Trajanje probnog roka:", Ili(Vrijednost(q, "DopunskiRad1"))},
            {"Trajanje pripravničkog, stručni ispit:", Ili(Vrijednost(q, "DopunskiRad2"))},
            {"Podaci o radu u inozemstvu:", Ili(Vrijednost(q, "DopunskiRad3"))},
            {"Staž s povećanim trajanjem:", Ili(Vrijednost(q, "BenificiraniStazNaziv"))},
            {"Posebno utvrđena radna sposobnost:", Ili(Vrijednost(q, "Specijalnost"))},
            {"Mjesto rada:", Ili(Vrijednost(q, "MjestoRada"))},
            {"Tjedno radno vrijeme:", Ili(Vrijednost(q, "TjednoRadnoVrijeme"))},
            {"Ukupni staž kod prethodnih poslodavaca:", QStringLiteral("%1 godina, %2 mjeseci, %3 dana")
                                                            .arg(Cijeli(q, "StazGodina"))
                                                            .arg(Cijeli(q, "StazMjeseci"))
                                                            .arg(Cijeli(q, "StazDana"))},
            {"Vrijeme mirovanja radnog odnosa:", Ili(Vrijednost(q, "MirovanjeRadnogOdnosaOdDo"))},
            {"Datum i razlog prestanka radnog odnosa:",
             (DatumPolja(q, "DoDatuma").isEmpty() ? QStringLiteral(" - ") : DatumPolja(q, "DoDatuma") + " ") +
                 Ili(Vrijednost(q, "RazlogPrestanka"))},
            {"Zabrana natjecanja i trajanje:", Ili(Vrijednost(q, "ZabranaNatjecanja"))},
            {"Uplate doprinosa za MIO za sezonske poslove:", Ili(Vrijednost(q, "MIOzaSezonce"))},
            {"Prethodni zdravstveni pregled:", Da(q, "PrethodniZdravstveniPregled") ? "DA" : "NE"},
            {"Opasnost od invaliditeta ili invaliditet:", invalid},
            {"Trudnoća, majčinstvo, očinstvo,<br>samohrani roditelj, posvajatelj,<br>profesionalna bolest, "
             "ozljeda, "
             "nesposobnost,<br>obveze uzdržavanja na teret radnika,<br>podaci o nepunom radnom vremenu",
             Vrijednost(q, "PosebnaPravaIzRadnogOdnosa").isEmpty()
                 ? " - "
                 : SaRedovima(Vrijednost(q, "PosebnaPravaIzRadnogOdnosa"))},
            {"Podaci o agenciji koja je ustupila radnika,<br>podaci o studentu, učeniku i praktikantu",
             Vrijednost(q, "PodaciOPovremenimRadnicima").isEmpty()
                 ? " - "
                 : SaRedovima(Vrijednost(q, "PodaciOPovremenimRadnicima"))},
        };
        // Marks the first data row for its different cell classes. It is declared inside the loop
        // over persons so that each new table starts with it again.
        bool prvi = true;
        for (const auto& [natpis, vrijednost] : redovi) {
            RedEvidencije(natpis, vrijednost, prvi);
            prvi = false;
        }
        W(QStringLiteral("</table>"));
    }
    Kraj();
}

// Needs the connection besides the open query, because the periods of fixed-term work are read by
// a second query for each person concerned. The values describe the state on the closing day,
// which the main query takes care of for the work place and the residence and this function for
// the end of employment.
void PisiOpcePodatke(ado::TADOConnection& conn, ado::TDataSet& q, const ParametriIzvjestaja& p) {
    // The same choice as in TekstVrste, worded in capitals for the titles of this record.
    const QString vrsta = p.vrstaDohotka == QStringLiteral("Drugi dohodak")
                              ? QStringLiteral("KOJI PRIMA DRUGI DOHODAK")
                              : QStringLiteral("KOJI PRIMA PLAĆU");
    Pocetak("KADROVSKA EVIDENCIJA - EVIDENCIJA O RADNIKU - OPĆI PODACI (" + vrsta + ")", kStilEvidencije);
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        NovaOsoba(++n);
        ZaglavljePoslodavca(p, "EVIDENCIJA O RADNIKU " + vrsta, QStringLiteral(" (OPĆI PODACI)"), q,
                            "ZaposlenOdDatuma");
        W(QStringLiteral("<table width=\"100%\" cellspacing=\"0\">"));
        if (p.dopunskiNaNovojStranici)
            W(QStringLiteral("<tr><td colspan=\"2\" class=\"FontNajmanji\" style=\"text-align: "
                             "right\">Stranica 1/2</td></tr>"));
        W(QStringLiteral(
            "<tr><td colspan=\"2\" class=\"okvirLTRB bojaSiva\"><b>EVIDENCIJA PODATAKA O RADNIKU</b> (opći "
            "podaci) <sup>(1)</sup></td></tr>"));
        // Decides three rows below: the yes for a fixed term, the opposite answer for an
        // indefinite term and the list of periods.
        const bool odredjeno = Da(q, "RadNaOdredjeno");
        QString periodi = QStringLiteral("-");
        // Uses a query object of its own, since q is in the middle of the loop over persons and
        // must keep its place. The four newest fixed-term work places are read, newest first. The
        // employee's key comes from the column DjelatnikID, which the main query adds for D.ID.
        if (odredjeno) {
            ado::TADOQuery t;
            t.SetConnection(&conn);
            t.SQL.SetText(
                "SELECT RM.OdDatuma, RM.DoDatuma FROM KadrovskaDjelatniciRadnaMjesta RM JOIN "
                "KadrovskaStatusiDjelatnika S ON S.ID = RM.StatusDjelatnikaID WHERE S.RadNaOdredjeno = 1 AND "
                "RM.DjelatnikID = " +
                KljucSql(Vrijednost(q, "DjelatnikID")) + " ORDER BY RM.OdDatuma DESC LIMIT 4");
            t.Open();
            // The dash is removed only once a row is known to exist, so a person without a
            // recorded period still gets one. Each period ends with a line-break tag, and an open
            // one has nothing after its hyphen.
            if (!t.Eof())
                periodi.clear();
            for (; !t.Eof(); t.Next())
                periodi += DatumPolja(t, "OdDatuma") + " - " + DatumPolja(t, "DoDatuma") + "<br>";
        }
        // Three sources for the date of registration: by default the date of the contract, with
        // option 1 a dash, and with option 2 the text typed by the user. Only the typed text needs
        // conversion.
        QString prijava = DatumPolja(q, "DatumUgovoraORadu");
        if (p.danPrijave == 1)
            prijava = QStringLiteral(" - ");
        else if (p.danPrijave == 2)
            prijava = HtmlTekst(p.datumPrijave);
        // The null is tested before the value is read as a date, and an open work place leaves an
        // invalid QDate, which the next condition checks for.
        const QDate kraj =
            q.FieldByName("DoDatuma").IsNull() ? QDate() : q.FieldByName("DoDatuma").AsDateTime().date();
        // An end after the closing day is treated as not yet known, and both the date and the
        // reason are replaced by a dash. With an end on 31.8.2024 and a closing day of 30.6.2024
        // they are hidden, while an end on 30.6.2024 itself is shown. Without a valid closing day
        // nothing is hidden.
        const bool kasnije = kraj.isValid() && p.danZakljucenja.isValid() && kraj > p.danZakljucenja;
        // Stays empty when no hours were entered, so the weekly hours row then shows just the name
        // of the working time. The register prints the number in any case.
        const QString sati = Vrijednost(q, "BrojRadnihSati").isEmpty()
                                 ? QString()
                                 : QLocale().toString(q.FieldByName("BrojRadnihSati").AsFloat()) + " sati";
        // Like Ili with a plain dash, but it keeps the line ends of longer notes. It takes raw
        // text and converts it through SaRedovima.
        auto crtica = [](const QString& v) {
            return v.trimmed().isEmpty() ? QStringLiteral("-") : SaRedovima(v);
        };
        // The pairs are in the order of the printed form. The place of birth has a dash for each
        // missing part, so that place, municipality and country keep their positions; with only
        // the country known it reads -, -, country. The residence goes through Spoji, which skips
        // missing parts, and has a dash only for the country.
        const QList<std::pair<QString, QString>> redovi = {
            {"Ime i prezime radnika",
             "<b>" + HtmlTekst((Vrijednost(q, "Ime") + " " + Vrijednost(q, "Prezime")).toUpper()) + "</b>"},
            {"OIB", crtica(Vrijednost(q, "OIB"))},
            {"Spol", crtica(Vrijednost(q, "Spol"))},
            {"Dan, mjesec i godina rođenja", Ili(DatumPolja(q, "DatumRodenja"), "-")},
            {"Mjesto i država rođenja",
             HtmlTekst(
                 QStringList{Vrijednost(q, "MjestoRodenja").isEmpty() ? "-" : Vrijednost(q, "MjestoRodenja"),
                             Vrijednost(q, "OpcinaRodenja").isEmpty() ? "-" : Vrijednost(q, "OpcinaRodenja"),
                             Vrijednost(q, "DrzavaRodenja").isEmpty() ? "-" : Vrijednost(q, "DrzavaRodenja")}
                     .join(", "))},
            {"Državljanstvo", crtica(Vrijednost(q, "Drzavljanstvo"))},
            {"Radna dozvola (posjedovanje i trajanje) ako je radnik stranac i ako je posjedovanje iste "
             "obavezno",
             crtica(Vrijednost(q, "RadnaDozvola"))},
            {"Prebivalište ili uobičajeno boravište",
             HtmlTekst(Spoji({Vrijednost(q, "PrebivalisteMjesto"), Vrijednost(q, "PrebivalisteAdresa"),
                              Vrijednost(q, "PrebivalisteOpcina"),
                              Vrijednost(q, "PrebivalisteDrzava").isEmpty()
                                  ? "-"
                                  : Vrijednost(q, "PrebivalisteDrzava")}))},
            {"Podatak o završenom obrazovanju i drugim oblicima stručnog osposobljavanja i usavršavanja za "
             "rad (stečena "
             "školska ili stručna sprema te određena razina visokog obrazovanja sukladno propisima o visokom "
             "obrazovanju",
             HtmlTekst(Spoji(
                 {Vrijednost(q, "StrucnoObrazovanje"), Vrijednost(q, "Zvanje"), Vrijednost(q, "Specijalnost"),
                  Vrijednost(q, "OznakaStrucneSpreme").isEmpty() ? "-"
                                                                 : Vrijednost(q, "OznakaStrucneSpreme")}))},
            {"Dan sklapanja ugovora o radu", Ili(DatumPolja(q, "DatumUgovoraORadu"), "-")},
            {"Datum podnošenja prijave / promjene", prijava},
            {"Dan početka rada", Ili(DatumPolja(q, "ZaposlenOdDatuma"), "-")},
            {"Naziv posla, odnosno narav i vrsta rada koji radnik obavlja",
             (Vrijednost(q, "NazivRadnogMjesta").isEmpty() ? QString() : H(q, "NazivRadnogMjesta") + ", ") +
                 crtica(Vrijednost(q, "OpisRadnogMjesta"))},
            {"Ugovor o radu na određeno vrijeme", odredjeno ? "DA" : "NE"},
            {"Trajanje rada na određeno vrijeme", periodi},
            {"Ugovor o radu na neodređeno vrijeme", odredjeno ? "NE" : "DA"},
            {"Ugovor iz čl. 61. st. 3. i čl. 62. st. 3. Zakona o radu / Broj radnih sati / Suglasnost "
             "poslodavca kod kojeg "
             "radnik radi u punom radnom vremenu ili nepunom radnom vremenu od 40 sati tjedno",
             crtica(Vrijednost(q, "UgovorSDrugimPoslodavcemDo8SatiTjedno"))},
            {"Vrijeme trajanja probnog rada", crtica(Vrijednost(q, "DopunskiRad1"))},
            {"Trajanje pripravničkog staža, ako je ugovoreno", crtica(Vrijednost(q, "DopunskiRad2"))},
            {"Vrijeme i rezultat polaganja stručnog ispita, ako je isti predviđen i obavljen",
             crtica(Vrijednost(q, "PodaciOStrucnomIspitu"))},
            {"Trajanje rada u inozemstvu", crtica(Vrijednost(q, "DopunskiRad3"))},
            {"Država i mjesto rada u inozemstvu", crtica(Vrijednost(q, "DrzavaIMjestoRadaUInozemstvu"))},
            {"Trajanje privremenog ustupanja radnika u povezano društvo",
             crtica(Vrijednost(q, "TrajanjePrivremenogUstupanjaRadnika"))},
            {"Sjedište i mjesto rada ustupljenog radnika",
             crtica(Vrijednost(q, "MjestoRadaUstupljenogRadnika"))},
            {"Država poslovnog nastana povezanog društva u slučaju ustupanja u inozemstvo",
             crtica(Vrijednost(q, "DrzavaRadaUstupljenogRadnika"))},
            {"Poslovi na kojima se staž osiguranja računa s povećanim trajanjem",
             Vrijednost(q, "BenificiraniStazSifra").isEmpty() || Vrijednost(q, "BenificiraniStazSifra") == "0"
                 ? "NE"
                 : "DA"},
            {"Način računanja povećanog trajanja staža", crtica(Vrijednost(q, "BenificiraniStazNaziv"))},
            {"Radi li se o poslovima na kojima radnik može raditi samo nakon prethodnog i redovitog "
             "utvrđivanja radne "
             "sposobnosti",
             Da(q, "PrethodniZdravstveniPregled") ? "DA" : "NE"},
            {"Mjesto rada (stalno ili glavno)",
             (Vrijednost(q, "MjestoRada").isEmpty() ? QString() : H(q, "MjestoRada") + ", ") +
                 (Vrijednost(q, "OpcinaRada").isEmpty() ? QString() : H(q, "OpcinaRada") + ", ") +
                 crtica(Vrijednost(q, "DrzavaRada"))},
            {"Rad se obavlja na različitim mjestima", Da(q, "RadNaRazlicitimMjestima") ? "DA" : "NE"},
            {"Tjedno radno vrijeme (puno ili nepuno) u satima",
             crtica(Vrijednost(q, "TjednoRadnoVrijeme")) + " " + sati},
            {"Propisano skraćeno radno vrijeme u satima",
             Da(q, "SkracenoRadnoVrijeme") ? sati : QStringLiteral("-")},
            {"Ukupni mirovinski staž do početka rada kod poslodavca",
             QStringLiteral("%1 godina, %2 mjeseci, %3 dana")
                 .arg(Cijeli(q, "StazGodina"))
                 .arg(Cijeli(q, "StazMjeseci"))
                 .arg(Cijeli(q, "StazDana"))},
            {"Vrijeme mirovanja radnog odnosa", crtica(Vrijednost(q, "MirovanjeRadnogOdnosaOdDo"))},
            {"Vrijeme rodiljnog odnosno roditeljskog dopusta ili korištenja drugih prava sukladno posebnom "
             "propisu",
             crtica(Vrijednost(q, "DopustiOdDo"))},
            {"Dan prestanka radnog odnosa",
             kasnije ? QStringLiteral(" - ") : Ili(DatumPolja(q, "DoDatuma"), "-")},
            {"Razlog prestanka radnog odnosa",
             kasnije ? QStringLiteral(" - ") : crtica(Vrijednost(q, "RazlogPrestanka"))},
            {"Vrijeme za koje će se uplaćivati doprinos za produženo mirovinsko osiguranje za radnike koji "
             "su sklopili "
             "ugovor o radu na određeno vrijeme za stalne sezonske poslove",
             crtica(Vrijednost(q, "MIOzaSezonce"))},
        };
        bool prvi = true;
        for (const auto& [natpis, vrijednost] : redovi) {
            RedEvidencije(natpis, vrijednost, prvi);
            prvi = false;
        }
        // The second page begins within the same table, by a page break on a row. That row repeats
        // the person's name so that the two sheets can be matched after printing, and it belongs
        // with the 1/2 mark written above under the same condition.
        if (p.dopunskiNaNovojStranici)
            W("<tr style=\"page-break-before: always\"><td class=\"FontNajmanji\">" + H(q, "Ime") + " " +
              H(q, "Prezime") +
              "</td><td class=\"FontNajmanji\" style=\"text-align: right\">Stranica 2/2</td></tr><tr><td "
              "colspan=\"2\">&nbsp;</td></tr>");
        W(QStringLiteral(
            "<tr><td colspan=\"2\" class=\"okvirLTRB bojaSiva\"><b>PODACI IZ ČL. 3. ST. 2. PRAVILNIKA O "
            "EVIDENCIJAMA RADNIKA</b> <sup>(2)</sup></td></tr>"));
        // Pairs of a printed label and the column that fills it. The labels contain Croatian
        // letters and are decoded as UTF-8, while Vrijednost reads the column names as Latin-1, so
        // those have to stay plain ASCII. A misspelt column isn't reported but prints a dash.
        const QList<std::pair<const char*, const char*>> dodatni = {
            {"Obavijest ili potvrda o trudnoći", "OpisTrudnoce"},
            {"Roditeljstvo / majčinstvo", "OpisRoditeljstva"},
            {"Dojenje djeteta", "DojenjeDjeteta"},
            {"Status samohranog roditelja", "StatusSamohranogRoditelja"},
            {"Status posvojitelja", "OpisPosvojiteljstva"},
            {"Profesionalna bolest", "OpisProfesionalneBolesti"},
            {"Ozljeda na radu", "OpisOzljedaNaRadu"},
            {"Profesionalna nesposobnost za rad", "OpisProfesionalneNesposobnosti"},
            {"Smanjenje radne sposobnosti uz preostalu radnu sposobnost",
             "SmanjenjeRadneSposobnostiUzPreostaluSposobnost"},
            {"Smanjenje radne sposobnosti uz djelomični gubitak radne sposobnosti",
             "SmanjenjeRadneSposobnostiUzDjelomicniGubitakSposobnosti"},
            {"Neposredna opasnost od nastanka smanjenja radne sposobnosti",
             "OpasnostOdNastankaSmanjenjaRadneSposobnosti"},
            {"Neposredna opasnost od nastanka invalidnosti", "OpisOpasnostiOdNastankaInvalidnosti"},
            {"Invalidnost", "OpisInvalidnosti"},
            {"Invalidska mirovina zbog djelomičnog gubitka radne sposobnosti",
             "InvalidskaMirovinaZbogDjelomicnogGubitkaSposobnosti"},
            {"Za radnike koji rade u nepunom radnom vremenu podatak o drugim poslodavcima kod kojih radnik "
             "radi u nepunom "
             "radnom vremenu",
             "DrugiPoslodavciZaNepunoRadnoVrijeme"},
        };
        for (const auto& [natpis, stupac] : dodatni)
            RedEvidencije(QString::fromUtf8(natpis), crtica(Vrijednost(q, stupac)), false);
        W(QStringLiteral("</table>"));
        // Stands inside the loop, so each person's record gets its own closing date and signature
        // lines.
        Potpis(p);
    }
    Kraj();
}

// Covers the persons whose latest work place is marked as having no income, as selected by the
// query. The start date in the heading and in the table is that of this latest work place and not
// of the first one.
void PisiOstaleOsobe(ado::TDataSet& q, const ParametriIzvjestaja& p) {
    Pocetak(QStringLiteral("KADROVSKA EVIDENCIJA - EVIDENCIJA PODATAKA O OSTALIM OSOBAMA"), kStilEvidencije);
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        NovaOsoba(++n);
        ZaglavljePoslodavca(p, QStringLiteral("EVIDENCIJA PODATAKA O OSTALIM OSOBAMA"), QString(), q,
                            "OdDatuma");
        W(QStringLiteral("<table width=\"100%\" cellspacing=\"0\">"));
        W(QStringLiteral(
            "<tr><td colspan=\"2\" class=\"okvirLTRB bojaSiva\"><b>EVIDENCIJA PODATAKA O OSTALIM "
            "OSOBAMA</b> (iz čl. 41. Pravilnika o sadržaju i načinu vođenja evidencije o "
            "radnicima)</td></tr>"));
        // Name of the job and places of work are put in only when present, each with its own
        // comma, and the last part always prints a value or a dash. A missing name therefore gives
        // a lone dash and not a leading comma.
        const QList<std::pair<QString, QString>> redovi = {
            {"Ime i prezime",
             "<b>" + HtmlTekst((Vrijednost(q, "Ime") + " " + Vrijednost(q, "Prezime")).toUpper()) + "</b>"},
            {"OIB", Ili(Vrijednost(q, "OIB"), "-")},
            {"Spol", Ili(Vrijednost(q, "Spol"), "-")},
            {"Dan, mjesec i godina rođenja", Ili(DatumPolja(q, "DatumRodenja"), "-")},
            {"Prebivalište ili uobičajeno boravište",
             Ili(Spoji({Vrijednost(q, "PrebivalisteMjesto"), Vrijednost(q, "PrebivalisteAdresa"),
                        Vrijednost(q, "PrebivalisteOpcina"), Vrijednost(q, "PrebivalisteDrzava")}),
                 "-")},
            {"Akt temeljem kojeg radnik / osoba radi kod poslodavca",
             Ili(Vrijednost(q, "DokumentUgovoraORadu"), "-")},
            {"Naziv posla",
             (Vrijednost(q, "NazivRadnogMjesta").isEmpty() ? QString() : H(q, "NazivRadnogMjesta") + ", ") +
                 Ili(Vrijednost(q, "OpisRadnogMjesta"), "-")},
            {"Mjesto rada",
             (Vrijednost(q, "MjestoRada").isEmpty() ? QString() : H(q, "MjestoRada") + ", ") +
                 (Vrijednost(q, "OpcinaRada").isEmpty() ? QString() : H(q, "OpcinaRada") + ", ") +
                 Ili(Vrijednost(q, "DrzavaRada"), "-")},
            {"Dan početka rada", Ili(DatumPolja(q, "OdDatuma"), "-")},
            {"Dan prestanka rada", Ili(DatumPolja(q, "DoDatuma"), "-")},
        };
        bool prvi = true;
        for (const auto& [natpis, vrijednost] : redovi) {
            RedEvidencije(natpis, vrijednost, prvi);
            prvi = false;
        }
        W(QStringLiteral("</table>"));
        Potpis(p);
    }
    Kraj();
}

// Prints an empty monthly form for each employee, to be filled in by hand. The query supplies just
// the name and the OIB, and no hours are read or calculated.
void PisiRadnoVrijeme(ado::TDataSet& q, const ParametriIzvjestaja& p) {
    Pocetak(QStringLiteral("KADROVSKA EVIDENCIJA - EVIDENCIJA O RADNOM VREMENU"), kStilEvidencije);
    // The numbers are part of the texts and aren't consecutive, so they can't be derived from the
    // position in the array. The order here is the order of the rows on the form.
    static const char* const vrste[] = {"1. Početak rada hh:mm",
                                        "2. Završetak rada hh:mm",
                                        "3. Ukupno sati",
                                        "3.1. Redovni rad",
                                        "3.4. Noćni rad",
                                        "3.5. Prekovremeni",
                                        "3.6.1. Rad nedjeljom",
                                        "3.6.2. Rad blagdanom i praznikom",
                                        "3.7. Zastoj krivnjom poslodavca",
                                        "3.8. Blagdan i neradni dan plaćeni",
                                        "9. Terenski rad",
                                        "10. Pripravnost",
                                        "11. Dnevni odmor",
                                        "12. Tjedni odmor",
                                        "13. Godišnji odmor",
                                        "14. Bolovanje",
                                        "14.1. Povreda na radu",
                                        "14.2. Izolacija kliconoše",
                                        "14.3. Rad na pola njega djeteta HZZO",
                                        "14.4. Komplikacije u trudnoći",
                                        "14.5. Porodiljni do 6 mjeseci",
                                        "14.6. Porodiljni poslije 6 mjeseci",
                                        "14.7. Njega djeteta do 3 mjeseca",
                                        "14.8. Njega djeteta nakon 3 mjeseca",
                                        "15. Plaćeni dopust ",
                                        "16. Očinski dopust",
                                        "17. Neplaćeni dopust osobna skrb",
                                        "18. Neplaćeni dopust izbori",
                                        "19. Nenazočnost po zahtjevu radnika",
                                        "20. Nenazočnost ne obavlja posao",
                                        "21. Nenazočnost vojna obaveza",
                                        "22. Štrajk",
                                        "23. Isključenost s rada"};
    QString naslov = QStringLiteral("EVIDENCIJA PODATAKA O RADNOM VREMENU");
    // Month and year are optional texts and are added independently, so the title works with both,
    // with one of them or with neither.
    if (!p.mjesec.isEmpty() || !p.godina.isEmpty())
        naslov += QStringLiteral(" ZA ");
    if (!p.mjesec.isEmpty())
        naslov += " MJESEC " + HtmlTekst(p.mjesec) + ". / ";
    if (!p.godina.isEmpty())
        naslov += HtmlTekst(p.godina) + ". ";
    // Read before the loop, so that the last form can be recognised by its number.
    const int ukupno = q.RecordCount();
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        ++n;
        W("<table width=\"100%\"><tr><td class=\"fontVeliki\" style=\"text-align: center\"><b>" + naslov +
          "</b></td></tr></table>");
        W("<table width=\"100%\"><tr><td width=\"65%\" valign=\"top\">Radnik: <b>" +
          HtmlTekst((Vrijednost(q, "Ime") + " " + Vrijednost(q, "Prezime")).toUpper() +
                    ", OIB: " + Vrijednost(q, "OIB")) +
          "</b></td><td width=\"5%\"></td><td width=\"30%\" valign=\"top\"><b>" + HtmlTekst(p.nazivRO) +
          "</b></td></tr></table>");
        W(QStringLiteral("<table width=\"100%\" cellspacing=\"0\">"));
        QString dani = QStringLiteral("<tr><td class=\"fontNajmanji okvirLTRB\">DAN</td>");
        // The form always has 31 day columns, whatever the month. Single digits are padded with
        // spaces to make the columns more even in width.
        for (int d = 1; d <= 31; ++d)
            dani += "<td class=\"fontNajmanji okvirTRB\">" + QString(d < 10 ? "&nbsp;&nbsp;" : "") +
                    QString::number(d) + ".</td>";
        W(dani + "<td class=\"fontNajmanji okvirTRB\">Zbroj</td></tr>");
        // The 32 blank cells are the 31 days and the column for the sum. The number has to change
        // together with the heading row above.
        for (const char* v : vrste)
            W("<tr><td class=\"fontNajmanji okvirLTRB\">" + QString::fromUtf8(v) + "</td>" +
              QString("<td class=\"okvirTRB\">&nbsp;</td>").repeated(32) + "</tr>");
        W(QStringLiteral("</table>"));
        W(QStringLiteral("<div>&nbsp;</div>"));
        W(QStringLiteral("<table width=\"100%\"><tr><td>Datum zaključivanja evidencije: "
                         "_______________________<br>&nbsp;</td>"
                         "<td>Voditelj evidencije: _________________________________</td><td>Potpis: "
                         "______________________________</td></tr></table>"));
        // Here the break follows a form and doesn't precede one, so the last form is left out to
        // avoid a blank sheet at the end.
        if (n < ukupno)
            W(QStringLiteral("<div style=\"page-break-after: always\"></div>"));
    }
    Kraj();
}

} // namespace

// Returns the whole statement with the parameters written into it, keys through KljucSql and dates
// through DatumSql. The latest work place is an inner join, so an employee without one doesn't
// appear in the reports that use it. It is matched by its start date, which relies on one work
// place for each employee and start date: two rows with the same latest date would list the person
// twice.
QString SqlIzvjestaja(Izvjestaj i, const ParametriIzvjestaja& p) {
    const QString ro = KljucSql(p.radnaOrganizacijaID);
    switch (i) {
    // Two work places take part. Organisation and unit are tested on the first one (FRM), so an
    // employee is entered in the register where the employment began, while the printed job,
    // status and hours are those of the latest one (RM). The condition on FRM also drops employees
    // whose first work place doesn't match, although the join itself is a LEFT join.
    case Izvjestaj::MaticnaKnjiga: {
        // The parameter picks a whole ORDER BY list from this array. It is bounded to 0 to 3 where
        // it is used, so a value out of range falls back to the first or last order and can't read
        // past the end.
        static const char* const poredak[] = {"PRVI.OdDatuma, D.Prezime, D.Ime",
                                              "D.OznakaRadnika, D.Prezime, D.Ime", "D.Prezime, D.Ime",
                                              "OJ.Naziv, D.Prezime, D.Ime"};
        return "SELECT D.*" + kStupciOsobni + kStupciRadnogMjesta +
               ", PRVI.OdDatuma AS PrviPocetak, RM.DoDatuma, RM.RazlogPrestanka, RM.MjestoRada, "
               "RM.BrojRadnihSati, "
               "RM.OpisRadnogMjesta FROM KadrovskaDjelatnici D" +
               kOsobniLookupi +
               " LEFT JOIN (SELECT DjelatnikID, MIN(OdDatuma) AS OdDatuma FROM "
               "KadrovskaDjelatniciRadnaMjesta GROUP BY "
               "DjelatnikID) PRVI ON PRVI.DjelatnikID = D.ID LEFT JOIN KadrovskaDjelatniciRadnaMjesta FRM ON "
               "FRM.DjelatnikID = D.ID AND FRM.OdDatuma = PRVI.OdDatuma" +
               kZadnjePrebivaliste + kZadnjeRadnoMjesto + LookupiRadnogMjesta("RM") +
               " WHERE FRM.RadnaOrganizacijaID = " + ro + UvjetJedinice("FRM", p) + " ORDER BY " +
               poredak[qBound(0, p.poredak, 3)];
    }
    // Both ends of the period count. A contract without an end date doesn't satisfy the
    // comparisons with a null and so isn't listed. Only the latest work place is examined, so an
    // older contract that was followed by a new one doesn't appear as expiring.
    case Izvjestaj::IstekUgovora:
        return "SELECT D.Ime, D.Prezime, D.OIB, OJ.Naziv AS OrgJedinica, RM.OdDatuma, RM.DoDatuma FROM "
               "KadrovskaDjelatnici D" +
               kZadnjeRadnoMjesto +
               " LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = RM.OrganizacijskaJedinicaID WHERE "
               "RM.RadnaOrganizacijaID = " +
               ro + " AND RM.DoDatuma >= " + DatumSql(p.odDatuma) +
               " AND RM.DoDatuma <= " + DatumSql(p.doDatuma) + UvjetJedinice("RM", p) +
               " ORDER BY RM.DoDatuma DESC, D.Prezime, D.Ime";
    // Searches all work places and not just the latest, so a person with two matching ones gets
    // two rows. The kind of income and the employment filter have to stay inside the subselect,
    // because Zap passes on only the key, the start date, the unit and the organisation. The order
    // of the selected columns is the order in which PisiZaposlenja prints them.
    case Izvjestaj::Zaposlenja:
        return "SELECT Zap.DatumZasnivanja AS \"Datum zaposlenja\", D.Ime, D.Prezime, D.OIB, OJ.Naziv AS "
               "\"Org. "
               "jedinica\" FROM KadrovskaDjelatnici D JOIN (SELECT DjelatnikID, OdDatuma AS DatumZasnivanja, "
               "OrganizacijskaJedinicaID, RadnaOrganizacijaID FROM KadrovskaDjelatniciRadnaMjesta Z WHERE "
               "Z.OdDatuma >= " +
               DatumSql(p.odDatuma) + " AND (Z.DoDatuma <= " + DatumSql(p.doDatuma) +
               " OR Z.DoDatuma IS NULL)" + UvjetVrste("Z", p.vrstaDohotka) +
               UvjetZaposlenih("Z", p.zaposleni) +
               ") Zap ON Zap.DjelatnikID = D.ID LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = "
               "Zap.OrganizacijskaJedinicaID WHERE Zap.RadnaOrganizacijaID = " +
               ro + UvjetJedinice("Zap", p) + " ORDER BY Zap.DatumZasnivanja";
    case Izvjestaj::PopisDjece: {
        static const char* const poredak[] = {"C.DatumRodjenja", "C.Prezime, C.Ime",
                                              "C.SrodstvoID, C.Prezime", "OJ.Naziv, C.Prezime"};
        // One expression serves as the selected age and as both limits, for instance 2024 -
        // EXTRACT(YEAR FROM C.DatumRodjenja). In the conditions it needs no brackets, as
        // subtraction binds more tightly than a comparison, but the cast to integer does need
        // them.
        const QString starost = QString::number(p.doDatuma.year()) + " - EXTRACT(YEAR FROM C.DatumRodjenja)";
        // The unit and the organisation are those of the parent's latest work place. Both age
        // limits are inclusive, so limits of 0 and 15 in 2024 take children born from 2009 to
        // 2024.
        return "SELECT C.Ime, C.Prezime, C.DatumRodjenja, SR.Naziv AS Srodstvo, D.Ime AS rodIme, D.Prezime "
               "AS "
               "rodPrezime, OJ.Naziv AS OrganizacijskaJedinica, (" +
               starost +
               ")::integer AS Starost FROM KadrovskaDjelatniciClanoviObitelji C JOIN KadrovskaDjelatnici D "
               "ON D.ID = "
               "C.DjelatnikID JOIN KadrovskaSrodstva SR ON SR.ID = C.SrodstvoID" +
               kZadnjeRadnoMjesto +
               " LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = RM.OrganizacijskaJedinicaID WHERE C.Dijete = "
               "1 AND " +
               starost + " >= " + QString::number(p.starostOd) + " AND " + starost +
               " <= " + QString::number(p.starostDo) + " AND RM.RadnaOrganizacijaID = " + ro +
               UvjetJedinice("RM", p) + " ORDER BY " + poredak[qBound(0, p.poredak, 3)];
    }
    case Izvjestaj::JubilarneNagrade: {
        // Collects one condition for each jubilee asked for: ten when the parameter is 0,
        // otherwise the matching one. The parameter has to be 0 or a multiple of five from 5 to
        // 50, as the subselect below needs at least one condition after its WHERE.
        QStringList uvjeti;
        for (int n = 5; n <= 50; n += 5)
            if (p.jubilej == 0 || p.jubilej == n)
                uvjeti << UvjetJubileja(n, p.odDatuma, p.doDatuma);
        // The conditions are applied before the grouping, so the minimum is taken among the work
        // places with an anniversary in the period, and each employee is listed once for it. The
        // unit and the organisation still come from the latest work place. The writer works out
        // the jubilee again from the date returned here.
        return "SELECT D.Prezime, D.Ime, D.JMBG, D.OIB, OJ.Naziv AS OrganizacijskaJedinica, ZAP.OdDatuma AS "
               "OdDatuma "
               "FROM KadrovskaDjelatnici D" +
               kZadnjeRadnoMjesto +
               " LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = RM.OrganizacijskaJedinicaID JOIN (SELECT "
               "DjelatnikID, "
               "MIN(OdDatuma) AS OdDatuma FROM KadrovskaDjelatniciRadnaMjesta WHERE " +
               uvjeti.join(" OR ") +
               " GROUP BY DjelatnikID) ZAP ON ZAP.DjelatnikID = D.ID WHERE RM.RadnaOrganizacijaID = " + ro +
               UvjetJedinice("RM", p) + " ORDER BY " +
               (p.poredak == 1 ? "OrganizacijskaJedinica, ZAP.OdDatuma"
                               : "ZAP.OdDatuma, OrganizacijskaJedinica");
    }
    // The filters and the printed data all refer to the latest work place, without regard to a
    // closing day. This is the main difference from the general data record that follows.
    case Izvjestaj::EvidencijaORadnicima:
        return "SELECT D.*" + kStupciOsobni + kStupciRadnogMjesta +
               ", RM.OdDatuma, RM.DoDatuma, RM.RazlogPrestanka, RM.MjestoRada, RM.OpisRadnogMjesta, "
               "RM.DatumUgovoraORadu, "
               "RM.Invalid FROM KadrovskaDjelatnici D" +
               kOsobniLookupi + kZadnjePrebivaliste + kZadnjeRadnoMjesto + LookupiRadnogMjesta("RM") +
               " WHERE RM.RadnaOrganizacijaID = " + ro + UvjetVrste("RM", p.vrstaDohotka) +
               UvjetZaposlenih("RM", p.zaposleni) + UvjetDjelatnika(p) + UvjetJedinice("RM", p) +
               " ORDER BY D.Prezime, D.Ime";
    // RM is the latest work place of all and RMD the latest one that had begun by the closing day.
    // With starts on 1.1.2020 and 1.9.2024 and a closing day of 30.6.2024, RM is the second and
    // RMD the first. The printed data and the kind of income come from RMD, the organisation, unit
    // and employment filter from RM. An employee whose first work place begins after the closing
    // day is left out by the inner join.
    case Izvjestaj::EvidencijaOpciPodaci: {
        const QString dan = DatumSql(p.danZakljucenja);
        // The residence joins are written out here because they too stop at the closing day, which
        // kZadnjePrebivaliste doesn't do. They must keep the aliases P, PO and PD, which
        // kStupciOsobni refers to. D.ID is also selected as DjelatnikID, the name under which the
        // writer looks for the key.
        return "SELECT D.*, D.ID AS DjelatnikID" + kStupciOsobni + kStupciRadnogMjesta +
               ", RMD.OdDatuma AS ZaposlenOdDatuma, RMD.DoDatuma, RMD.DatumUgovoraORadu, "
               "RMD.DokumentUgovoraORadu, "
               "RMD.OpisRadnogMjesta, RMD.RazlogPrestanka, RMD.MjestoRada, RMD.RadNaRazlicitimMjestima, "
               "RMD.BrojRadnihSati FROM KadrovskaDjelatnici D" +
               kOsobniLookupi +
               " LEFT JOIN (SELECT DjelatnikID, MAX(OdDatuma) AS OdDatuma FROM "
               "KadrovskaDjelatniciPrebivalista WHERE "
               "OdDatuma <= " +
               dan +
               " GROUP BY DjelatnikID) ZP ON ZP.DjelatnikID = D.ID LEFT JOIN KadrovskaDjelatniciPrebivalista "
               "P ON "
               "P.DjelatnikID = D.ID AND P.OdDatuma = ZP.OdDatuma LEFT JOIN Opcine PO ON PO.ID = P.OpcinaID "
               "LEFT JOIN "
               "Drzave PD ON PD.ID = P.DrzavaID" +
               kZadnjeRadnoMjesto +
               " JOIN (SELECT DjelatnikID, MAX(OdDatuma) AS OdDatuma FROM KadrovskaDjelatniciRadnaMjesta "
               "WHERE OdDatuma "
               "<= " +
               dan +
               " GROUP BY DjelatnikID) ZRMD ON ZRMD.DjelatnikID = D.ID JOIN KadrovskaDjelatniciRadnaMjesta "
               "RMD ON "
               "RMD.DjelatnikID = D.ID AND RMD.OdDatuma = ZRMD.OdDatuma" +
               LookupiRadnogMjesta("RMD") + " WHERE RM.RadnaOrganizacijaID = " + ro +
               UvjetVrste("RMD", p.vrstaDohotka) + UvjetZaposlenih("RM", p.zaposleni) + UvjetDjelatnika(p) +
               UvjetJedinice("RM", p) + " ORDER BY D.Prezime, D.Ime";
    }
    // The flag NemaPrimanja takes the place of the kind of income, so p.vrstaDohotka has no effect
    // on this report.
    case Izvjestaj::OstaleOsobe:
        return "SELECT D.*" + kStupciOsobni + kStupciRadnogMjesta +
               ", RM.OdDatuma, RM.DoDatuma, RM.DokumentUgovoraORadu, RM.OpisRadnogMjesta, RM.MjestoRada FROM "
               "KadrovskaDjelatnici D" +
               kOsobniLookupi + kZadnjePrebivaliste + kZadnjeRadnoMjesto + LookupiRadnogMjesta("RM") +
               " WHERE RM.RadnaOrganizacijaID = " + ro + " AND RM.NemaPrimanja = 1" +
               UvjetZaposlenih("RM", p.zaposleni) + UvjetDjelatnika(p) + UvjetJedinice("RM", p) +
               " ORDER BY D.Prezime, D.Ime";
    // Takes salaried employees who are employed on the last day of the period. With 30.6.2024 an
    // end on that day is still included, while an end on 29.6.2024 isn't. The start of the period
    // plays no part.
    case Izvjestaj::RadnoVrijeme:
        return "SELECT D.ID, D.Ime, D.Prezime, D.OIB, OJ.Naziv AS OrganizacijskaJedinica FROM "
               "KadrovskaDjelatnici D" +
               kZadnjeRadnoMjesto +
               " LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = RM.OrganizacijskaJedinicaID WHERE "
               "RM.RadnaOrganizacijaID = " +
               ro + " AND RM.PrimaPlacu = 1 AND RM.OdDatuma <= " + DatumSql(p.doDatuma) +
               " AND (RM.DoDatuma IS NULL OR "
               "RM.DoDatuma >= " +
               DatumSql(p.doDatuma) + ")" + UvjetJedinice("RM", p) + UvjetDjelatnika(p) +
               " ORDER BY D.Prezime, D.Ime";
    }
    // Reached only by a value without a case above. The result is then an empty statement.
    return {};
}

// Lists employees by key and name under the organisation and unit of their latest work place,
// narrowed by conditions that depend on the report. The single-employee filter p.djelatnikID isn't
// applied, so the list doesn't shrink to a person already chosen.
QString SqlDjelatnikaDijaloga(Izvjestaj i, const ParametriIzvjestaja& p) {
    QString uvjet;
    switch (i) {
    case Izvjestaj::EvidencijaORadnicima:
        uvjet = UvjetZaposlenih("RM", p.zaposleni);
        break;
    case Izvjestaj::EvidencijaOpciPodaci:
        uvjet = UvjetVrste("RM", p.vrstaDohotka) + UvjetZaposlenih("RM", p.zaposleni);
        break;
    case Izvjestaj::OstaleOsobe:
        uvjet = " AND RM.NemaPrimanja = 1" + UvjetZaposlenih("RM", p.zaposleni);
        break;
    // The same condition as in SqlIzvjestaja for this report. If one of them changes, the other
    // has to follow, or the list would offer employees for whom no form is printed.
    case Izvjestaj::RadnoVrijeme:
        uvjet = " AND RM.PrimaPlacu = 1 AND RM.OdDatuma <= " + DatumSql(p.doDatuma) +
                " AND (RM.DoDatuma IS NULL OR RM.DoDatuma >= " + DatumSql(p.doDatuma) + ")";
        break;
    // The other reports add no condition of their own, so the list holds all employees whose
    // latest work place is in the organisation and unit.
    default:
        break;
    }
    return "SELECT D.ID, D.Prezime, D.Ime FROM KadrovskaDjelatnici D" + kZadnjeRadnoMjesto +
           " WHERE RM.RadnaOrganizacijaID = " + KljucSql(p.radnaOrganizacijaID) + uvjet +
           UvjetJedinice("RM", p) + " ORDER BY D.Prezime, D.Ime";
}

// Runs one report from the query to the closing tags and returns the number of records. A result
// of 0 doesn't mean that nothing was written: the document with its head and end is produced all
// the same.
int NapisiIzvjestaj(ado::TADOConnection& conn, Izvjestaj i, const ParametriIzvjestaja& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(SqlIzvjestaja(i, p));
    q.Open();
    // Has to come after Open, because the number of records is known only then, and before the
    // first write. Each writer calls RepStep once for each row, so the steps add up to the number
    // announced here.
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        switch (i) {
        case Izvjestaj::MaticnaKnjiga:
            PisiMaticnuKnjigu(q, p);
            break;
        case Izvjestaj::IstekUgovora:
            PisiIstekUgovora(q, p);
            break;
        case Izvjestaj::Zaposlenja:
            PisiZaposlenja(q, p);
            break;
        case Izvjestaj::PopisDjece:
            PisiPopisDjece(q, p);
            break;
        case Izvjestaj::JubilarneNagrade:
            PisiJubilarne(q, p);
            break;
        case Izvjestaj::EvidencijaORadnicima:
            PisiEvidencijuORadnicima(q, p);
            break;
        case Izvjestaj::EvidencijaOpciPodaci:
            // The only writer that gets the connection too, for its additional query on fixed-term
            // periods.
            PisiOpcePodatke(conn, q, p);
            break;
        case Izvjestaj::OstaleOsobe:
            PisiOstaleOsobe(q, p);
            break;
        case Izvjestaj::RadnoVrijeme:
            PisiRadnoVrijeme(q, p);
            break;
        }
    } catch (...) {
        // Closes the query before the error goes on. The bare throw passes the original exception
        // to the caller with its type unchanged, so a failure in a writer isn't hidden.
        q.Close();
        throw;
    }
    // Read while the query is still open, since the count belongs to the open result.
    const int n = q.RecordCount();
    q.Close();
    return n;
}

} // namespace payroll::hr
