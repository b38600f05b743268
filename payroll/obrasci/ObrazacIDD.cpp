/*
 * Computes and issues the monthly IDD form of other income. Izracunaj sums the pay headers of a
 * payout month into the columns 3 to 8, and PodaciIDD::ukupno derives column 9 from them. One
 * table of rows, kRedoviIDD, then drives both outputs: Html draws the cells of a row in the texts
 * of the chosen layout, and Xml writes the children listed for it. ZapisiXml saves the file and
 * adds the findings of Provjere to its message. Izracunaj and Html need the same layout, since it
 * decides both where the column number is read and how the page looks.
 */
#include "payroll/obrasci/ObrazacIDD.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/JoppdXml.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "tax/MaticniPodaciPDV.h"

#include <utility>

namespace payroll::obrasci {

namespace {

QString HtmlIDD(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// What a cell of a row shows: the column's figure, the total, a grey or a blank cell.
enum class Celija { Vrijednost, Siva, Prazna };

struct RedIDD {
    const char* broj;
    const char* naziv;
    // A pointer to a member lets one row definition read its figure from whichever column is
    // passed in. The rows without one are told apart in VrijednostIDD by their element name.
    Currency StupacIDD::*iznos; // null: the recipients
    // Index 0 is column 3 and index 6 is the total in column 9.
    Celija stupci[7];           // columns 3 to 9
    const char* xml;            // empty: none
    // A list shorter than seven ends by itself, because the elements not given in an aggregate are
    // zero. A full list holds no 0 and ends with the array.
    int xmlStupci[7];           // the Iznos children written, 0 ends
    bool nule = false;          // the children hold "0.00"
};

constexpr Celija V = Celija::Vrijednost, G = Celija::Siva, B = Celija::Prazna;

// The order here is the order of the printed rows and of the elements in the file. Printed cells
// and written children are listed apart because they differ: row 5.6. prints columns 4 to 6 grey,
// yet the file gets Iznos4 to Iznos6 for it, and row 5. is a heading without an element. Changing
// a row therefore means looking at both lists.
const RedIDD kRedoviIDD[] = {
    {"1.", "BROJ PRIMATELJA", nullptr, {V, V, V, V, V, V, V}, "Podatak010", {3, 4, 5, 6, 7, 8, 9}},
    {"2.",
     "ISPLAĆENI PRIMICI",
     &StupacIDD::isplaceno,
     {V, V, V, V, V, V, V},
     "Podatak020",
     {3, 4, 5, 6, 7, 8, 9}},
    {"3.", "IZDACI", &StupacIDD::izdaci, {G, G, V, V, V, G, V}, "Podatak030", {5, 6, 7, 9}},
    {"4.",
     "OSNOVICA ZA OBRAČUN DOPRINOSA",
     &StupacIDD::osnovicaMIO,
     {V, G, G, G, V, V, V},
     "Podatak040",
     {3, 7, 8, 9}},
    {"5.", "IZNOSI OBRAČUNANIH DOPRINOSA ZA:", nullptr, {G, G, G, G, G, G, G}, "", {}},
    {"5.1.",
     "- doprinos za mirovinsko osiguranje",
     &StupacIDD::mio1,
     {V, G, G, G, V, G, V},
     "Podatak051",
     {3, 7, 9}},
    {"5.2.",
     "- doprinos za mir. osiguranje u određenim okolnostima",
     nullptr,
     {G, G, G, G, G, B, B},
     "Podatak052",
     {8, 9},
     true},
    {"5.3.",
     "- doprinos za mir. osig. na temelju individ. kap. šted.",
     &StupacIDD::mio2,
     {V, G, G, G, V, G, V},
     "Podatak053",
     {3, 7, 9}},
    {"5.4.",
     "- doprinos za zdravstveno osiguranje",
     &StupacIDD::zdravstveno,
     {V, G, G, G, V, G, V},
     "Podatak054",
     {3, 7, 9}},
    {"5.5.",
     "- posebni dopr. za zdr. osig. zaštite zdr. na radu",
     nullptr,
     {G, G, G, G, G, B, B},
     "Podatak055",
     {8, 9},
     true},
    {"5.6.",
     "- posebni doprinos za korištenje zdr. zaštite u inoz.",
     &StupacIDD::zdravstvenoInozemstvo,
     {V, G, G, G, G, G, V},
     "Podatak056",
     {3, 4, 5, 6, 8, 9}},
    {"6.",
     "IZDACI ZA DOPRINOSE (čl. 32. st. 4. Zakona)",
     &StupacIDD::izPlace,
     {V, G, G, G, V, V, V},
     "Podatak060",
     {3, 7, 9}},
    {"7.",
     "OSNOVICA ZA OBRAČUN POREZA (2-3-6)",
     &StupacIDD::osnovica,
     {V, V, V, V, V, V, V},
     "Podatak070",
     {3, 4, 5, 6, 7, 8, 9}},
    {"8.",
     "Predujam poreza na dohodak",
     &StupacIDD::porez,
     {V, V, V, V, V, V, V},
     "Podatak080",
     {3, 4, 5, 6, 7, 8, 9}},
    {"9.",
     "Prirez porezu na dohodak",
     &StupacIDD::prirez,
     {V, V, V, V, V, V, V},
     "Podatak090",
     {3, 4, 5, 6, 7, 8, 9}},
    {"10.",
     "UPLAĆENI POREZ NA DOHODAK I PRIREZ",
     nullptr,
     {V, V, V, V, V, V, V},
     "Podatak100",
     {3, 4, 5, 6, 7, 8, 9}},
};

// The texts in which the two layouts differ; a row label not named keeps that of kRedoviIDD.
struct TekstoviIDD {
    // The section titles, group headings and footnotes enter the page as markup, some with
    // superscripts, so a plain ampersand in them has to be written as an entity. The label in
    // treciRedak and the row labels are escaped by Html and have to be plain text.
    const char *naslov, *odjeljakI, *treciRedak, *odjeljakII, *naslovB, *grupa1, *grupa2, *grupa3, *stupac3,
        *stupac4, *fusnote;
    // Pairs of row number and label. Those not given hold null pointers, which Html passes over.
    // The 2003 layout fills all eleven, so a twelfth label needs a larger bound.
    std::pair<const char*, const char*> redovi[11];
};

const TekstoviIDD kTekstovi2009 = {
    "DRUGI DOHOCI - OBRAZAC IDD (v.2009.02)",
    "I. PODACI O PODNOSITELJU IZVJEŠĆA",
    "Porezni broj",
    "II. OPIS PODATAKA TE VRSTE PRIMITAKA",
    "B) VRSTE PRIMITAKA OD KOJIH SE UTVRĐUJE DRUGI DOHODAK",
    "Primici iz čl. 32. st. 3. Zakona <sup>(1)</sup> i ostali",
    "Primici iz čl. 32. st. 5. Zakona",
    "Primici učenika i studenata",
    "Propisana obveza doprinosa",
    "Izuzeti od obveze doprinosa <sup>(2)</sup>",
    "<sup>(1)</sup> Zakon o porezu na dohodak<br><sup>(2)</sup> Prema članku 209. Zakona o doprinosima",
    {}};

// Rows 1., 4., 5., 6. and 7. are not named here and keep the labels of the table. A number has to
// equal the row's broj down to the last dot, otherwise its label is ignored without notice.
const TekstoviIDD kTekstovi2003 = {
    "DRUGI DOHOCI - OBRAZAC IDD (v.2003.02)",
    "I. PODACI O POSLODAVCU",
    "MB / MBG",
    "II. OPIS PODATAKA TE VRSTE PRIMITAKA I IZNOSI OSNOVICA, DOPRINOSA, POREZA NA DOHODAK I PRIREZA",
    "B) PRIMICI OD KOJIH SE UTVRĐUJE DRUGI DOHODAK",
    "Članak 32. st. 3. Zakona <sup>(1)</sup>",
    "Članak 32. st. 5. Zakona <sup>(1)</sup>",
    "Primitak učenika i studenata",
    "Točke 1., 3., 4., 5., 10. i 11.",
    "Točke 6., 8. i 9.",
    "<sup>(1)</sup> Zakon o porezu na dohodak (Narodne novine, broj 177/04)",
    {{"2.", "ISPLAĆENI PRIMICI (čl. 32. st. 3. i 5. Zakona)"},
     {"3.", "IZDACI (čl. 32. st. 5. Zakona)"},
     {"5.1.", "- mir. osiguranje na temelju generac. solidarnosti"},
     {"5.2.", "- mir. osiguranje u određenim okolnostima"},
     {"5.3.", "- mir. osiguranje na temelju individ. kapital. šted."},
     {"5.4.", "- osnovno zdravstveno osiguranje"},
     {"5.5.", "- poseban za osigur. u određenim okolnostima"},
     {"5.6.", "- poseban za korištenje zdr. zaštite u inozemstvu"},
     {"8.", "Obračunan predujam poreza na dohodak"},
     {"9.", "Obračunan prirez porezu na dohodak"},
     {"10.", "UPLAĆEN POREZ NA DOHODAK I PRIREZ"}}};

// The value of a row in a column; row 10 is tax and surtax.
QString VrijednostIDD(const RedIDD& r, const StupacIDD& s, bool xml) {
    // Without a member pointer the element name decides. Row 1. is a count without decimals, row
    // 10. adds two amounts, so tax 240.00 and surtax 28.80 show 268.80, and any other such row is
    // zero. Renaming Podatak010 or Podatak100 in the table alone would turn those rows into zeros.
    if (!r.iznos) {
        if (QByteArray(r.xml) == "Podatak010")
            return QString::number(s.primatelja);
        if (QByteArray(r.xml) == "Podatak100")
            return xml ? IznosXml(s.porez + s.prirez) : IznosIspisa(s.porez + s.prirez);
        return xml ? QStringLiteral("0.00") : IznosIspisa(Currency());
    }
    return xml ? IznosXml(s.*(r.iznos)) : IznosIspisa(s.*(r.iznos));
}

// Builds the SQL sum of one contribution amount over the items whose code matches a LIKE pattern.
// The percent sign in uzorak is the wildcard of SQL, whereas %1 and %2 are the markers of arg and
// take the column name first, then the pattern. When nothing matches, the filtered sum is null and
// the outer coalesce makes it 0. Both arguments enter the SQL as they stand, so they have to be
// literals of this code.
QString DoprinosIDD(const char* uzorak, const char* stupac) {
    return QStringLiteral("coalesce(sum(round(coalesce(P.%1, 0), 2)) FILTER (WHERE B.Sifra LIKE '%2'), 0)")
        .arg(QString::fromLatin1(stupac), QString::fromLatin1(uzorak));
}

} // namespace

// Adds the columns 3 to 8 into column 9. Izracunaj counts distinct persons within a column, so
// someone paid under columns 3 and 5 counts as two in the total.
StupacIDD PodaciIDD::ukupno() const {
    StupacIDD u;
    for (const StupacIDD& s : stupci) {
        u.primatelja += s.primatelja;
        // The amounts are summed by this list of member pointers. A new amount of StupacIDD that
        // is not added here would stay out of column 9 without any error.
        for (Currency StupacIDD::*c :
             {&StupacIDD::isplaceno, &StupacIDD::izdaci, &StupacIDD::osnovica, &StupacIDD::porez,
              &StupacIDD::prirez, &StupacIDD::osnovicaMIO, &StupacIDD::mio1, &StupacIDD::mio2,
              &StupacIDD::izPlace, &StupacIDD::zdravstveno, &StupacIDD::zdravstvenoInozemstvo})
            u.*c += s.*c;
    }
    return u;
}

QString ImenskiProstorIDD() {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacIDD/v1-0");
}

// The connection is held by reference and must outlive the object. The kind of income found here
// limits both the list of months and the figures.
ObrazacIDD::ObrazacIDD(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)), vrstaDohotkaID_(VrstaDohotkaModula(conn, modul)) {}

std::vector<QDate> ObrazacIDD::MjeseciIsplate(std::vector<int>* obracuna) const {
    // The full qualification is needed: inside the class the plain name finds this member, which
    // hides the function of the namespace.
    return payroll::obrasci::MjeseciIsplate(conn_, ro_, vrstaDohotkaID_, obracuna);
}

PodaciIDD ObrazacIDD::Izracunaj(const QDate& isplata, const QString& jedinicaID, VerzijaIDD verzija) const {
    // Any day of the month will do: 17 February 2010 gives the range 1 to 28 February, since going
    // one month on and one day back finds the last day of a month of any length. The cast to date
    // drops the time of day, so a payout at 15:00 on the last day still falls within BETWEEN.
    const QDate od(isplata.year(), isplata.month(), 1);
    QString uvjet = "Z.RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro_) +
                    " AND O.DatumIsplate::date BETWEEN " + DatumSql(od) + " AND " +
                    DatumSql(od.addMonths(1).addDays(-1)) +
                    " AND O.VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID_);
    if (!jedinicaID.isEmpty())
        uvjet += " AND Z.OrganizacijskaJedinicaID = " + funkcije::GuidLiteral(jedinicaID);
    // Rounds the amount of each header before summing, with null as zero: 5.556 twice gives 11.12,
    // where rounding the sum would give 11.11.
    const auto r = [](const char* s) {
        return QStringLiteral("coalesce(sum(round(coalesce(Z.%1, 0), 2)), 0)").arg(s);
    };
    ado::TADOQuery q(nullptr, QStringLiteral("qObracun"));
    q.SetConnection(&conn_);
    // Z picks the month's headers with their column number, taken from the header for layout
    // 2003.02 and from the run otherwise. D sums contributions per column on its own; joined
    // directly, a gross of 1000.00 with three contributions would count as 3000.00. D has one row
    // per column, so max merely satisfies GROUP BY and returns that value, and the LEFT JOIN keeps
    // columns without contributions at 0. The patterns overlap: iz% also matches izMIO1 and
    // izMIO2, so IzPlace already contains Mio1 and Mio2 and must not be added to them.
    q.SQL.SetText(
        "WITH Z AS (SELECT Z.*, trim(" + QString(verzija == VerzijaIDD::v200302 ? "Z" : "O") +
        ".KolonaZaObrazacIDD) AS Kolona FROM PlacaZaglavlja Z JOIN "
        "PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE " +
        uvjet + "), D AS (SELECT Z.Kolona, " + DoprinosIDD("izMIO1%", "IznosOsnovice") + " AS OsnovicaMIO, " +
        DoprinosIDD("izMIO1%", "IznosDoprinosa") + " AS Mio1, " + DoprinosIDD("izMIO2%", "IznosDoprinosa") +
        " AS Mio2, " + DoprinosIDD("iz%", "IznosDoprinosa") + " AS IzPlace, " +
        DoprinosIDD("naZDRAVSTVENO%", "IznosDoprinosa") + " AS Zdravstveno, " +
        DoprinosIDD("naZDRAVSTVENO_inozemstvo", "IznosDoprinosa") +
        " AS Inozemstvo FROM PlacaDoprinosiPrometna P JOIN Z ON Z.ID = P.ZaglavljeID JOIN "
        "PlacaOsnovniDoprinosiStavke S ON S.ID = P.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi B ON "
        "B.ID = S.ZaglavljeID GROUP BY Z.Kolona) SELECT Z.Kolona, count(DISTINCT Z.DjelatnikID) AS "
        "Primatelja, " +
        r("BrutoUkupno") + " AS Isplaceno, " + r("PriznatiIzdatakIznos") + " + " + r("DodatniIzdatakIznos") +
        " AS Izdaci, " + r("PoreznaOsnovicaIznos") + " AS Osnovica, " + r("PorezIznos") + " AS Porez, " +
        r("PrirezIznos") +
        " AS Prirez, coalesce(max(D.OsnovicaMIO), 0) AS OsnovicaMIO, coalesce(max(D.Mio1), 0) AS Mio1, "
        "coalesce(max(D.Mio2), 0) AS Mio2, coalesce(max(D.IzPlace), 0) AS IzPlace, "
        "coalesce(max(D.Zdravstveno), 0) AS Zdravstveno, coalesce(max(D.Inozemstvo), 0) AS Inozemstvo FROM Z "
        "LEFT JOIN D ON D.Kolona = Z.Kolona GROUP BY Z.Kolona");
    q.Open();
    PodaciIDD p;
    for (q.First(); !q.Eof(); q.Next()) {
        bool ok = false;
        const int k = q.FieldByName("Kolona").AsString().toInt(&ok);
        // Column 9 is refused because ukupno computes it. Headers whose column number is missing,
        // blank, not a number or outside 3 to 8 do not reach the form at all. Column 5 goes to
        // index 2, and a column without headers keeps its initial figures.
        if (!ok || k < 3 || k > 8)
            continue;
        StupacIDD& s = p.stupci[static_cast<size_t>(k - 3)];
        const auto c = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsCurrency(); };
        s.primatelja = q.FieldByName("Primatelja").AsInteger();
        s.isplaceno = c("Isplaceno");
        s.izdaci = c("Izdaci");
        s.osnovica = c("Osnovica");
        s.porez = c("Porez");
        s.prirez = c("Prirez");
        s.osnovicaMIO = c("OsnovicaMIO");
        s.mio1 = c("Mio1");
        s.mio2 = c("Mio2");
        s.izPlace = c("IzPlace");
        s.zdravstveno = c("Zdravstveno");
        s.zdravstvenoInozemstvo = c("Inozemstvo");
    }
    return p;
}

PodnositeljIDD ObrazacIDD::Podnositelj() const {
    const tax::MaticniPodaciPDV m = tax::DohvatiMaticnePodatkePDV(conn_, ro_);
    PodnositeljIDD s;
    s.naziv = m.naziv;
    s.oib = m.oib;
    s.mjesto = s.sjediste = m.mjesto;
    s.ulica = m.adresaUlica;
    // The number and its addition are joined without a space between them, so 12 and an addition
    // of " a " become 12a. When both are empty, bb is written instead.
    s.broj = m.adresaBroj + m.adresaDodatak.trimmed();
    if (s.broj.isEmpty())
        s.broj = QStringLiteral("bb");
    // Read by a query of its own and printed by Html in the 2003 layout, where it takes the place
    // of the OIB.
    s.maticniBroj = conn_
                        .ExecuteScalar("SELECT coalesce(MaticniBroj, '') FROM RadneOrganizacije WHERE ID = " +
                                       funkcije::GuidLiteral(ro_))
                        .toString()
                        .trimmed();
    return s;
}

QString ObrazacIDD::Html(const PodaciIDD& p, const PodnositeljIDD& s, const QDate& isplata,
                         const QString& datum, VerzijaIDD verzija) {
    const bool v2003 = verzija == VerzijaIDD::v200302;
    // Any layout other than 2003.02 gets the texts of 2009.02.
    const TekstoviIDD& t = v2003 ? kTekstovi2003 : kTekstovi2009;
    const StupacIDD u = p.ukupno();
    QString h = HtmlGlava(QString::fromUtf8(t.naslov));
    const QString tablica =
        QStringLiteral("<table style=\"width: 100%; border: none\" cellspacing=\"0\">\r\n");
    // Pads the month to two digits, so March prints as 03. with its dot.
    const QString mjesec = QStringLiteral("%1.").arg(isplata.month(), 2, 10, QLatin1Char('0'));
    const QString godina = QStringLiteral("%1.").arg(isplata.year());
    h +=
        tablica +
        QStringLiteral("<tr><td style=\"width: 15%\">&nbsp;</td><td class=\"fontVeliki\" style=\"width: 70%; "
                       "text-align: center\"><b>I Z V J E Š Ć E</b></td><td class=\"okvirLTRB\" "
                       "style=\"width: 15%; text-align: center\"><b>Obrazac IDD</b></td></tr>\r\n<tr><td "
                       "colspan=\"3\" style=\"text-align: center\"><b>O DRUGOM DOHOTKU, OBRAČUNANOM I "
                       "UPLAĆENOM POREZU, PRIREZU<br>I DOPRINOSIMA ZA OBVEZNA OSIGURANJA U MJESECU "
                       "&nbsp;&nbsp;%1&nbsp;&nbsp; GODINE &nbsp;&nbsp;%2&nbsp;&nbsp;</b></td></tr>\r\n"
                       "</table>\r\n")
            .arg(v2003 ? "<u>" + mjesec + "</u>" : mjesec, v2003 ? "<u>" + godina + "</u>" : godina);
    h += tablica +
         QStringLiteral("<tr><td class=\"fontNajmanji\" colspan=\"3\" style=\"text-align: right\">(iznosi u "
                        "valuti plaćanja)</td></tr>\r\n<tr><td class=\"okvirLTRB bojaSiva\" "
                        "colspan=\"3\"><b>%1</b></td></tr>\r\n")
             .arg(QString::fromUtf8(t.odjeljakI));
    // The label and the value of the third line depend on the layout and have to switch together,
    // or a number would stand under the name of another.
    const std::pair<const char*, QString> prvi[] = {{"Naziv / Ime i prezime", s.naziv},
                                                    {"Sjedište / prebivalište / boravište", s.sjediste},
                                                    {t.treciRedak, v2003 ? s.maticniBroj : s.oib}};
    int n = 0;
    for (const auto& [naziv, v] : prvi)
        h +=
            QStringLiteral(
                "<tr><td class=\"okvirLRB\" style=\"width: 5%\">%1.</td><td class=\"okvirRB\" style=\"width: "
                "32%\">%2</td><td class=\"okvirRB\" style=\"width: 63%\">%3</td></tr>\r\n")
                .arg(++n)
                .arg(HtmlIDD(QString::fromUtf8(naziv)), HtmlIDD(v));
    h += QStringLiteral("</table>\r\n") + tablica;
    // The percent signs of the widths survive arg, which replaces only a percent sign followed by
    // a digit. The widths 5, 32 and 63 make 100, the 63 being seven columns of 9, and the nine
    // columns agree with the span of the title and the row of numbers below.
    h += QStringLiteral(
             "<tr><td class=\"okvirLTRB bojaSiva\" colspan=\"9\"><b>%1</b></td></tr>\r\n"
             "<tr><td class=\"okvirLRB\" rowspan=\"3\" style=\"width: 5%\">A)</td><td class=\"okvirRB\" "
             "rowspan=\"3\" style=\"width: 32%; text-align: center\">O P I S</td><td class=\"okvirRB\" "
             "colspan=\"7\" style=\"width: 63%; text-align: center\">%2</td></tr>\r\n<tr><td "
             "class=\"okvirRB\" colspan=\"2\">%3</td><td class=\"okvirRB\" colspan=\"3\">%4</td><td "
             "class=\"okvirRB\" rowspan=\"2\" style=\"width: 9%\">%5</td><td class=\"okvirRB\" rowspan=\"2\" "
             "style=\"width: 9%\">UKUPNO<br>(3+4+5+6+7+8)</td></tr>\r\n<tr><td class=\"okvirRB\" "
             "style=\"width: 9%\">%6</td><td class=\"okvirRB\" style=\"width: 9%\">%7</td><td "
             "class=\"okvirRB\" style=\"width: 9%\">Autorsko i umjetničko djelo</td><td class=\"okvirRB\" "
             "style=\"width: 9%\">Športaši, umjetnici i novinari</td><td class=\"okvirRB\" style=\"width: "
             "9%\">Nerezidenti</td></tr>\r\n<tr>")
             .arg(QString::fromUtf8(t.odjeljakII), QString::fromUtf8(t.naslovB), QString::fromUtf8(t.grupa1),
                  QString::fromUtf8(t.grupa2), QString::fromUtf8(t.grupa3), QString::fromUtf8(t.stupac3),
                  QString::fromUtf8(t.stupac4));
    for (int i = 1; i <= 9; ++i)
        h += QStringLiteral("<td class=\"okvirRB bojaSiva\" style=\"text-align: center\">%1</td>").arg(i);
    h += QStringLiteral("</tr>\r\n");
    for (const RedIDD& r : kRedoviIDD) {
        // Rows 5. to 5.5. share a frame class of their own, while 5.6. ends the group and is
        // framed like the remaining rows. The test works on the text of the number, so an added
        // row 5.7. would take the class of the group after 5.6. had closed it.
        const bool okvirB = QByteArray(r.broj).startsWith("5.") && QByteArray(r.broj) != "5.6.";
        const QString b = QString::fromLatin1(v2003 ? "okvirBdas" : "okvirB");
        const char* naziv = r.naziv;
        // Looks for another label by the exact row number. The null test has to come first,
        // because unused pairs hold no text to compare.
        for (const auto& [broj, drugi] : t.redovi)
            if (broj && QByteArray(broj) == r.broj)
                naziv = drugi;
        h += QStringLiteral("<tr><td class=\"%1\" style=\"text-align: center\">%2</td><td class=\"%3\" "
                            "style=\"white-space: nowrap\">%4</td>")
                 .arg(okvirB ? b : QStringLiteral("okvirLRB"), QString::fromLatin1(r.broj),
                      okvirB ? b : QStringLiteral("okvirRB"), HtmlIDD(QString::fromUtf8(naziv)));
        // k is an index, so the printed column is k + 3, and index 6 takes the total instead of a
        // stored column. VrijednostIDD is asked only for cells marked Vrijednost; what was
        // computed for a grey or blank cell is not shown there.
        for (int k = 0; k < 7; ++k) {
            const QString klasa = okvirB ? b : QStringLiteral("okvirRB");
            if (r.stupci[k] == Celija::Siva)
                h += QStringLiteral("<td class=\"%1\" style=\"background-color: #F0F0F0\">&nbsp;</td>")
                         .arg(klasa);
            else if (r.stupci[k] == Celija::Prazna)
                h += QStringLiteral("<td class=\"%1\">&nbsp;</td>").arg(klasa);
            else
                h += QStringLiteral("<td class=\"%1\" style=\"text-align: right\">%2&nbsp;</td>")
                         .arg(klasa, VrijednostIDD(r, k == 6 ? u : p.stupci[static_cast<size_t>(k)], false));
        }
        h += QStringLiteral("</tr>\r\n");
    }
    h += QStringLiteral("</table>\r\n") +
         (v2003 ? QStringLiteral("<p>&nbsp;</p>\r\n") : QStringLiteral("<br><br><br>\r\n")) + tablica +
         QStringLiteral(
             "<tr><td style=\"width: 5%\">&nbsp;</td><td class=\"okvirB\" style=\"width: 30%; text-align: "
             "center\">%1</td><td style=\"width: 30%\">&nbsp;</td><td class=\"okvirB\" style=\"width: "
             "30%\">&nbsp;</td><td style=\"width: 5%\">&nbsp;</td></tr>\r\n<tr><td>&nbsp;</td><td "
             "class=\"fontNajmanji\" style=\"text-align: center\">(datum sastavljanja)</td><td "
             "style=\"text-align: center\">M.P.</td><td class=\"fontNajmanji\" style=\"text-align: "
             "center\">(potpis ovlaštene osobe)</td><td>&nbsp;</td></tr>\r\n<tr><td>&nbsp;</td><td "
             "class=\"fontNajmanji\"><br>Potvrda primitka:</td><td colspan=\"3\">&nbsp;</td></tr>\r\n"
             "</table>\r\n<p class=\"fontNajmanji\">%2</p>\r\n</body>\r\n</html>\r\n")
             .arg(datum.isEmpty() ? QStringLiteral("&nbsp;") : HtmlIDD(datum), QString::fromUtf8(t.fusnote));
    // The 2003 page passes through AtributiUmjestoStilova as finished text, so markup appended
    // after this call would miss that step.
    return v2003 ? AtributiUmjestoStilova(h) : h;
}

// An empty result means that all lengths are within their bounds, and ZapisiXml relies on that to
// decide whether to add anything. The two numbers are the smallest and largest length.
QString ObrazacIDD::Provjere(const PodnositeljIDD& s) {
    QString t;
    ProvjeriDuljinu(t, s.naziv, 2, 128, "- Naziv podnositelja obrasca");
    ProvjeriDuljinu(t, s.oib, 11, 11, "- OIB podnositelja obrasca");
    ProvjeriDuljinu(t, s.mjesto, 2, 128, "- Mjesto podnositelja obrasca");
    ProvjeriDuljinu(t, s.ulica, 2, 128, "- Ulica podnositelja obrasca");
    // A minimum of 0 lets an empty house number pass. Podnositelj fills in bb, but s need not come
    // from there.
    ProvjeriDuljinu(t, s.broj, 0, 10, "- Kućni  broj podnositelja obrasca");
    // The heading is put in front only after a finding exists. Set at the start, it would make the
    // result non-empty for correct data too.
    if (!t.isEmpty())
        t = QStringLiteral("Pronađeni su neispravni podaci u xml datoteci za e-poreznu:\r\n\r\n") + t;
    return t;
}

// Takes no layout, as the texts that differ between layouts are not written. The metadata come
// first, then the heading with filer and period, then one element per row of the table. Lengths
// are not tested here; that is left to Provjere.
tax::XmlRedovi ObrazacIDD::Xml(const PodaciIDD& p, const PodnositeljIDD& s, const QDate& isplata,
                               const tax::Metapodaci& m) {
    const StupacIDD u = p.ukupno();
    tax::XmlRedovi x;
    x.Otvori(0, QStringLiteral("ObrazacIDD"),
             {{QStringLiteral("verzijaSheme"), QStringLiteral("1.0")},
              {QStringLiteral("xmlns"), ImenskiProstorIDD()}});
    tax::UpisiMetapodatke(x, m, 2);
    x.Otvori(2, QStringLiteral("Zaglavlje"));
    UpisiPodnositeljaZahtjeva(x, s.naziv, s.oib, s.mjesto, s.ulica, s.broj);
    UpisiRazdoblje(x, isplata);
    x.Zatvori(2, QStringLiteral("Zaglavlje"));
    x.Otvori(2, QStringLiteral("Tijelo"));
    for (const RedIDD& r : kRedoviIDD) {
        // Row 5. only introduces the contributions and has an empty element name, so it is passed
        // over. Its parts 5.1. to 5.6. follow as elements of their own at the same depth.
        if (!*r.xml)
            continue;
        const QString naziv = QString::fromLatin1(r.xml);
        x.Otvori(4, naziv);
        // k is the column number of the form and not an index: 3 to 8 read stupci[0] to stupci[5],
        // 9 reads the total and 0 ends the list. For row 3. this writes Iznos5, Iznos6, Iznos7 and
        // Iznos9. Only numbers from 3 to 9 may stand in the table, as others would index outside
        // the columns.
        for (int k : r.xmlStupci) {
            if (k == 0)
                break;
            const StupacIDD& s9 = k == 9 ? u : p.stupci[static_cast<size_t>(k - 3)];
            // Special health abroad: only column 3 and the total carry an amount.
            const bool nula = r.nule || (naziv == "Podatak056" && k != 3 && k != 9);
            // Rows 5.2. and 5.5. have nule set and write 0.00 in columns 8 and 9 without asking
            // VrijednostIDD.
            x.Element(6, QStringLiteral("Iznos%1").arg(k),
                      nula ? QStringLiteral("0.00") : VrijednostIDD(r, s9, true));
        }
        x.Zatvori(4, naziv);
    }
    x.Zatvori(2, QStringLiteral("Tijelo"));
    x.Zatvori(0, QStringLiteral("ObrazacIDD"));
    return x;
}

// Saves first and tests afterwards, so a finding does not keep the file from being written. The
// message holds the outcome, then any findings, and last the path, which is named even when saving
// failed.
QString ObrazacIDD::ZapisiXml(const PodaciIDD& p, const PodnositeljIDD& s, const QDate& isplata,
                              const QString& putanja) const {
    // The last text carries the same schema version as the namespace and the verzijaSheme
    // attribute in Xml, so a new schema means changing all three.
    const tax::Metapodaci m =
        tax::NoviMetapodaci(QStringLiteral("IDD obrazac"), QStringLiteral("Dravik d.o.o. Zagreb"),
                            QStringLiteral("ObrazacIDD-v1-0"));
    QString greska;
    // The condition is evaluated before either branch, so greska is read only after Spremi has had
    // the chance to fill it.
    QString poruka = Xml(p, s, isplata, m).Spremi(putanja, &greska)
                         ? QStringLiteral("XML datoteka je formirana.")
                         : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
    const QString provjere = Provjere(s);
    if (!provjere.isEmpty())
        poruka += QStringLiteral("\r\n") + provjere;
    return poruka + QStringLiteral("\r\nLokacija: ") + putanja;
}

} // namespace payroll::obrasci
