/*
 * Fills and prints the TMP report for one payout month. Izracunaj turns the month of a payout date
 * into eleven lines and a head count, and PoslodavacStatistike reads the employer's row. Html
 * joins the two results into one page without touching the database, so a caller runs the queries
 * first and passes their results in. The number of a line ties the parts together: it is the end
 * of the wage kind's code, the place in the array of lines and the row on the page.
 */
#include "payroll/obrasci/ObrazacTMP.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/ObrasciPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <utility>

namespace payroll::obrasci {

namespace {

QString HtmlTMP(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// The name is UTF-8 text and has to go through fromUtf8 before it is printed. Where radnici is
// false, the worker count is still read from the database but its two columns stay blank on the
// page.
struct OpisTMP {
    const char* naziv;
    bool radnici; // workers and per worker shown
};

const OpisTMP kLinijeTMP[] = {{"Prijevoz na posao i s posla", true},
                              {"Otpremnine radi mirovine", true},
                              {"Pomoći", true},
                              {"Dnevnice u zemlji", false},
                              {"Terenski dodatak", false},
                              {"Odvojeni život", false},
                              {"Upotreba privatnog automobila u službene svrhe", false},
                              {"Nagrade učenicima i studentima i stipendije", false},
                              {"Jubilarne nagrade", true},
                              {"Regres za godišnji odmor", true},
                              {"Pokloni djeci, božićnice i slično", false}};

} // namespace

// Integer division of the raw value, which holds four decimals: 100.00 for 3 workers is 1000000 /
// 3 = 333333, that is 33.3333. A line without workers gives zero instead of dividing by zero.
Currency LinijaTMP::poRadniku() const {
    // Divided in the currency's own units: the print cuts the fraction, so nothing may round up.
    return radnika > 0 ? Currency::fromRaw(iznos.raw() / radnika) : Currency();
}

// Adds the full amounts, decimals included, so the printed total can be larger than the sum of the
// printed whole numbers. Two lines of 10.60 add up to 21.20.
Currency PodaciTMP::ukupno() const {
    Currency u;
    for (const LinijaTMP& l : linije)
        u += l.iznos;
    return u;
}

// The connection is kept by reference and must outlive this object. The income kind is looked up
// once here, so later calls work with the one found for this module.
ObrazacTMP::ObrazacTMP(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)), vrstaDohotkaID_(VrstaDohotkaModula(conn, modul)) {}

// The namespace must be spelled out: inside the class the plain name finds this method, which
// hides the free function of the same name.
std::vector<QDate> ObrazacTMP::MjeseciIsplate(std::vector<int>* obracuna) const {
    return payroll::obrasci::MjeseciIsplate(conn_, ro_, vrstaDohotkaID_, obracuna);
}

// Just the year and month of the date count; a payout on 17 February 2024 gives the period from 1
// to 29 February. Lines for which the query returns no row keep the zeros they were created with.
PodaciTMP ObrazacTMP::Izracunaj(const QDate& isplata) const {
    const QDate od(isplata.year(), isplata.month(), 1);
    // Both queries below share this condition, so the lines and the head count cover the same
    // payroll runs. Each of them must therefore name PlacaObracunParametri as O. The cast to date
    // drops the time of day; without it a payout in the afternoon of the last day would fall after
    // the upper bound.
    const QString uvjet = "O.RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro_) +
                          " AND O.VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID_) +
                          " AND O.DatumIsplate::date BETWEEN " + DatumSql(od) + " AND " +
                          DatumSql(od.addMonths(1).addDays(-1));
    ado::TADOQuery q(nullptr, QStringLiteral("qObracun"));
    q.SetConnection(&conn_);
    // The two underscores in the LIKE pattern stand for exactly two characters of any kind, so the
    // pattern alone does not ensure a number from 01 to 11. Grouping by the code gives one row for
    // each code found.
    q.SQL.SetText(
        "SELECT V.Sifra, count(S.NetoPlaca) AS BrojRadnika, coalesce(sum(S.NetoPlaca), 0) AS NetoPlaca FROM "
        "PlacaObracunParametri O JOIN PlacaZaglavlja Z ON O.ID = Z.ObracunID JOIN PlacaStavke S ON Z.ID = "
        "S.ZaglavljeID JOIN PlacaVrsteZarada V ON S.VrstaZaradeID = V.ID WHERE " +
        uvjet + " AND V.Sifra LIKE 'obrazacTmpAOP__' GROUP BY V.Sifra");
    q.Open();
    PodaciTMP p;
    for (q.First(); !q.Eof(); q.Next()) {
        bool ok = false;
        // The last two characters give the line: "07" becomes 7 and fills element 6. An ending
        // that is not a number, or one outside 1 to 11, is passed over, which keeps the index
        // inside the array.
        const int n = q.FieldByName("Sifra").AsString().right(2).toInt(&ok);
        if (!ok || n < 1 || n > 11)
            continue;
        p.linije[static_cast<size_t>(n - 1)] = {q.FieldByName("BrojRadnika").AsInteger(),
                                                q.FieldByName("NetoPlaca").AsCurrency()};
    }
    // Counts persons, not payslips: a worker with three runs in the month counts once. The wage
    // items are not joined, so workers without a TMP payment are included too.
    p.radnikaUMjesecu =
        conn_
            .ExecuteScalar("SELECT count(DISTINCT Z.DjelatnikID) FROM PlacaObracunParametri O JOIN "
                           "PlacaZaglavlja Z ON O.ID = Z.ObracunID WHERE " +
                           uvjet)
            .toInt();
    return p;
}

PoslodavacTMP ObrazacTMP::Poslodavac() const {
    return PoslodavacStatistike(conn_, ro_);
}

// The left joins keep the employer's row when the post office, ownership mark, municipality or
// county is not set, and coalesce turns the gaps into empty text.
PoslodavacTMP PoslodavacStatistike(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    ado::TADOQuery q(nullptr, QStringLiteral("qRadnaOrganizacija"));
    q.SetConnection(&conn);
    // The street number brings its own leading space, so a missing number leaves no gap, while the
    // addition follows directly: "Ulica", "5" and "a" give "Ulica 5a". Of the municipality code
    // the last three characters are taken.
    q.SQL.SetText(
        "SELECT coalesce(R.Naziv, '') AS Naziv, coalesce(R.PorezniBroj, '') AS OIB, "
        "coalesce(R.SifraDjelatnosti, '') AS "
        "SifraDjelatnosti, coalesce(R.Adresa, '') || coalesce(' ' || R.Adresa_KucniBroj, '') || "
        "coalesce(R.Adresa_DodatakKucnomBroju, '') AS Adresa, coalesce(R.Mjesto, '') AS Mjesto, "
        "coalesce(P.Broj::text, "
        "'') AS BrojPoste, coalesce(P.Naziv, '') AS NazivPoste, coalesce(R.ImeOdgovorneOsobe, '') AS "
        "ImeOdgovorneOsobe, "
        "coalesce(R.ImeKontaktOsobePlace, '') || ' ' || coalesce(R.PrezimeKontaktOsobePlace, '') AS "
        "ImeKontaktOsobe, "
        "coalesce(R.TelefonKontaktOsobePlace, '') AS Telefon, coalesce(R.EmailKontaktOsobePlace, '') AS "
        "Email, "
        "coalesce(R.Telefax, '') AS Telefax, coalesce(V.Sifra, '') AS OznakaVlasnistva, "
        "coalesce(right(Op.SifraOpcineREGOS, 3), '') AS SifraOpcine, coalesce(Zu.Sifra, '') AS SifraZupanije "
        "FROM "
        "RadneOrganizacije R LEFT JOIN Poste P ON P.ID = R.PostaID LEFT JOIN OznakeVlasnistva V ON V.ID = "
        "R.OznakaVlasnistvaID LEFT JOIN Opcine Op ON Op.ID = R.OpcinaID LEFT JOIN Zupanije Zu ON Zu.ID = "
        "R.ZupanijaID "
        "WHERE R.ID = " +
        funkcije::GuidLiteral(radnaOrganizacijaID));
    q.Open();
    const auto t = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
    // The values are matched to the fields of PoslodavacTMP by position. They are all QString, so
    // a changed order here or in the struct would still compile and would print data under the
    // wrong label.
    return {
        t("Naziv"),     t("OIB"),        t("SifraDjelatnosti"),  t("Adresa"),          t("Mjesto"),
        t("BrojPoste"), t("NazivPoste"), t("ImeOdgovorneOsobe"), t("ImeKontaktOsobe"), t("Telefon"),
        t("Email"),     t("Telefax"),    t("OznakaVlasnistva"),  t("SifraOpcine"),     t("SifraZupanije")};
}

// Works from its arguments alone. The date selects no data here, it just supplies the month and
// year shown; it should be the one given to Izracunaj. An empty datum leaves out the place and
// date at the foot.
QString ObrazacTMP::Html(const QString& modul, const QDate& isplata, const PodaciTMP& p,
                         const PoslodavacTMP& r, bool osjencaj, const QString& datum) {
    // Starts with a space because it is appended straight to a class name, as in "okvirLTR
    // bojaSiva".
    const QString sjena = osjencaj ? QStringLiteral(" bojaSiva") : QString();
    const QString mjesec = QStringLiteral("%1").arg(isplata.month(), 2, 10, QLatin1Char('0'));
    QString h = HtmlGlava(modul + QStringLiteral(" - OBRAZAC TMP"));
    h += QStringLiteral(
             "<table style=\"width: 90%; border: none\" cellspacing=\"0\">\r\n<tr><td style=\"width: "
             "15%\">&nbsp;</td><td style=\"width: 70%\">&nbsp;</td><td class=\"okvirLTRB fontSrednji\" "
             "style=\"width: 15%; text-align: center\"><b>Obrazac TMP</b></td></tr>\r\n<tr><td colspan=\"3\" "
             "class=\"fontVeliki\" style=\"text-align: center\"><b>STATISTIČKI IZVJEŠTAJ O "
             "ISPLATAMA<br>NAKNADA MATERIJALNIH PRAVA RADNIKA</b></td></tr>\r\n<tr><td colspan=\"3\" "
             "class=\"fontVeliki\" style=\"text-align: center\"><b>u mjesecu &nbsp;%1.&nbsp;%2. "
             "godine</b></td></tr>\r\n</table>\r\n<div><br><br></div>\r\n")
             .arg(mjesec)
             .arg(isplata.year());
    // The values go into one arg call, which replaces the markers in a single pass, so a "%1"
    // typed in an employer's name stays as text. The trailing space entity keeps an empty cell
    // from collapsing.
    const auto celija = [&sjena](const QString& v, const char* okvir, const char* sirina, int stupaca = 1) {
        return QStringLiteral("<td class=\"%1%2\" style=\"width: %3\"%4>%5&nbsp;</td>")
            .arg(QString::fromLatin1(okvir), sjena, QString::fromLatin1(sirina),
                 stupaca > 1 ? QStringLiteral(" colspan=\"%1\"").arg(stupaca) : QString(), HtmlTMP(v));
    };
    const auto oznaka = [](const char* t) {
        return QStringLiteral("<td style=\"width: 20%; text-align: right\">%1</td>")
            .arg(HtmlTMP(QString::fromUtf8(t)));
    };
    const QString prazna = QStringLiteral("<td style=\"width: 25%\">&nbsp;</td>"),
                  razmak = QStringLiteral("<td style=\"width: 5%\">&nbsp;</td>");
    h += QStringLiteral("<table style=\"width: 90%; border: none\" cellspacing=\"0\">\r\n");
    // The widths of each row add up to 100: 20 + 20 + 25 + 5 + 20 + 10 here. A cell spanning two
    // columns takes 45, the value and the blank column together.
    h += "<tr>" + oznaka("Matični broj:") + celija(r.OIB, "okvirLTR", "20%") + prazna + razmak +
         oznaka("Razdoblje:") + celija(mjesec + "-" + QString::number(isplata.year()), "okvirLTRB", "10%") +
         "</tr>\r\n";
    h += "<tr>" + oznaka("Naziv obveznika:") + celija(r.Naziv, "okvirLTRB", "45%", 2) + razmak +
         oznaka("Djelatnost:") + celija(r.SifraDjelatnosti, "okvirLRB", "10%") + "</tr>\r\n";
    h += "<tr>" + oznaka("Poštanski broj:") + celija(r.BrojPoste, "okvirLR", "20%") + prazna + razmak +
         oznaka("Županija:") + celija(r.SifraZupanije, "okvirLRB", "10%") + "</tr>\r\n";
    h += "<tr>" + oznaka("Mjesto:") + celija(r.NazivPoste, "okvirLTRB", "45%", 2) + razmak +
         oznaka("Općina:") + celija(r.SifraOpcine, "okvirLRB", "10%") + "</tr>\r\n";
    h += "<tr>" + oznaka("Ulica i kbr:") + celija(r.Adresa, "okvirLRB", "45%", 2) + razmak +
         oznaka("Ozn.vlasništva:") + celija(r.OznakaVlasnistva, "okvirLRB", "10%") + "</tr>\r\n</table>\r\n";
    h += QStringLiteral(
        "<div>&nbsp;</div>\r\n<table style=\"width: 90%; border: none\" cellspacing=\"0\">\r\n<tr><td "
        "class=\"fontNajmanji\" colspan=\"6; text-align: right\">[Iznosi bez decimala, broj radnika u "
        "cijelom "
        "broju]</td></tr>\r\n<tr><td class=\"okvirLTRB bojaSiva\" colspan=\"2\" style=\"width: 50%\">REDNI "
        "BROJ I "
        "OPIS</td><td class=\"okvirTRB bojaSiva\" style=\"width: 5%\">AOP<br>oznaka</td><td class=\"okvirTRB "
        "bojaSiva\" style=\"width: 15%\">Broj radnika kojima<br>se isplaćuje naknada</td><td "
        "class=\"okvirTRB "
        "bojaSiva\" style=\"width: 15%\">Iznos isplaćen u<br>tekućem mjesecu</td><td class=\"okvirTRB "
        "bojaSiva\" "
        "style=\"width: 15%\">Isplaćeno po radniku</td></tr>\r\n<tr><td class=\"okvirLRB fontNajmanji\" "
        "colspan=\"2\">1</td><td class=\"okvirRB fontNajmanji\">2</td><td class=\"okvirRB "
        "fontNajmanji\">3</td><td "
        "class=\"okvirRB fontNajmanji\">4</td><td class=\"okvirRB fontNajmanji\">5</td></tr>\r\n");
    // Empty text means the column does not apply to the row, and such a cell is left unshaded. The
    // value goes into the markup as it is, so callers should pass formatted numbers and no free
    // text.
    const auto broj = [&sjena](const QString& v) {
        return v.isEmpty()
                   ? QStringLiteral(
                         "<td class=\"okvirRB\" style=\"width: 15%; text-align: right\">&nbsp;</td>")
                   : QStringLiteral("<td class=\"okvirRB%1\" style=\"width: 15%; text-align: right\">%2</td>")
                         .arg(sjena, v);
    };
    // The number appears twice, as "3." and as the AOP mark "03". The arg calls are chained, so a
    // name holding a marker such as "%3" would be filled by the later call; the names used here
    // have none.
    const auto redak = [&](int n, const QString& naziv, const QString& a, const QString& b,
                           const QString& c) {
        return QStringLiteral(
                   "<tr><td class=\"okvirLB\" style=\"width: 5%\">%1.</td><td class=\"okvirRB\" "
                   "style=\"width: 45%\">%2</td><td class=\"okvirRB\" style=\"width: 5%; text-align: "
                   "center\">%3</td>")
                   .arg(n)
                   .arg(HtmlTMP(naziv))
                   .arg(n, 2, 10, QLatin1Char('0')) +
               broj(a) + broj(b) + broj(c) + QStringLiteral("</tr>\r\n");
    };
    for (int i = 0; i < 11; ++i) {
        const LinijaTMP& l = p.linije[static_cast<size_t>(i)];
        const bool rad = kLinijeTMP[i].radnici;
        // The worker count is turned into Currency so that it gets the same whole-number
        // formatting as the amounts.
        h += redak(i + 1, QString::fromUtf8(kLinijeTMP[i].naziv),
                   rad ? CijeliIspisa(Currency::fromInt(l.radnika)) : QString(), CijeliIspisa(l.iznos),
                   rad ? CijeliIspisa(l.poRadniku()) : QString());
    }
    h += redak(12, QStringLiteral("UKUPNO (AOP 01 do 11)"), QString(), CijeliIspisa(p.ukupno()), QString());
    h += redak(13, QStringLiteral("Broj radnika prema stvarnom stanju"),
               CijeliIspisa(Currency::fromInt(p.radnikaUMjesecu)), QString(), QString());
    h += QStringLiteral("</table>\r\n<div>&nbsp;</div>\r\n<table style=\"width: 90%; border: none\" "
                        "cellspacing=\"0\">\r\n");
    const std::pair<const char*, QString> potpis[] = {{"Osoba za zastupanje:", r.ImeOdgovorneOsobe},
                                                      {"Osoba za kontakt:", r.ImeKontaktOsobe},
                                                      {"Telefon za kontakt:", r.Telefon},
                                                      {"Telefax:", r.Telefax}};
    // Only the first row draws its top edge; the later ones use the bottom edge of the row above,
    // which avoids a double line.
    bool prvi = true;
    for (const auto& [naziv, vrijednost] : potpis) {
        h +=
            QStringLiteral("<tr><td style=\"width: 50%\">&nbsp;</td><td style=\"width: 25%; text-align: "
                           "right\">%1</td><td class=\"%2\" style=\"width: 25%\">%3&nbsp;</td></tr>\r\n")
                .arg(HtmlTMP(QString::fromUtf8(naziv)), prvi ? "okvirLTRB" : "okvirLRB", HtmlTMP(vrijednost));
        prvi = false;
    }
    // The e-mail row stands outside the loop because its left cell also carries the place and
    // date. The closing body and html tags end the page begun by HtmlGlava, so nothing may be
    // appended after this.
    h += QStringLiteral(
             "<tr><td style=\"width: 50%\">%1</td><td style=\"width: 25%; text-align: right\">Adresa "
             "e-pošte:</td><td class=\"okvirLRB\" style=\"width: 25%\">%2&nbsp;</td></tr>\r\n</table>\r\n"
             "</body>\r\n</html>\r\n")
             .arg(datum.isEmpty() ? QStringLiteral("&nbsp;") : HtmlTMP(r.Mjesto + " - " + datum),
                  HtmlTMP(r.Email));
    return h;
}

} // namespace payroll::obrasci
