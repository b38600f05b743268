/*
 * Calculates the monthly form ID from the payroll tables and renders the result as a printed HTML
 * page in three layouts and as an e-filing XML file. Izracunaj fills PodaciID and Podnositelj the
 * filer's data; Html and Xml only format these, so paper and file agree when they are given the
 * same objects. The layout version in IzborID must be set before Izracunaj, since it changes the
 * SQL as well as the markup. ZapisiXml joins metadata, Xml, saving and the checks of Provjere into
 * one message for the user.
 */
#include "payroll/obrasci/ObrazacID.h"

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

QString HtmlID(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// The contributions of the selected rows whose basic contribution's code meets the condition.
QString DoprinosID(const char* skup, const char* uvjet) {
    // Builds a scalar subquery for use as one column of the big SELECT. skup is the name of a row
    // set defined there (ZI or ZO) and uvjet a whole comparison such as "LIKE 'izMIO1%'"; both go
    // in unquoted and must be constants of this file. Rows are rounded before they are added:
    // 10.004 twice gives 20.00, while rounding the sum would give 20.01. No matching rows give 0.
    return QStringLiteral("(SELECT coalesce(sum(round(coalesce(P.IznosDoprinosa, 0), 2)), 0) FROM "
                          "PlacaDoprinosiPrometna P "
                          "JOIN %1 ON %1.ID = P.ZaglavljeID JOIN PlacaOsnovniDoprinosiStavke S ON S.ID = "
                          "P.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi B ON B.ID = S.ZaglavljeID "
                          "WHERE B.Sifra %2)")
        .arg(QString::fromLatin1(skup), QString::fromLatin1(uvjet));
}

// The spelling matters. AtributiUmjestoStilova finds this tag by a pattern over its style and
// cellspacing, so a changed order or an added property would leave the 2003 page without its
// border and cellpadding attributes.
const QString kTablicaID = QStringLiteral("<table style=\"width: 90%; border: none;\" cellspacing=\"0\">");

// The label is escaped here, but iznos is inserted as markup because it usually ends with
// "&nbsp;". The widths of 5, 75 and 20 percent make up the full table.
QString RedID(const QString& broj, const QString& naziv, const QString& iznos) {
    return QStringLiteral(
               "<tr><td class=\"okvirLRB\" style=\"width: 5%\">&nbsp;&nbsp;%1</td><td class=\"okvirRB\" "
               "style=\"width: 75%\">&nbsp;%2</td><td class=\"okvirRB\" style=\"width: 20%; text-align: "
               "right\">%3</td></tr>\r\n")
        .arg(broj, HtmlID(naziv), iznos);
}

QString NaslovID(const QString& broj, const QString& naziv, const QString& desno,
                 const QString& sirina = "75%") {
    return QStringLiteral(
               "<tr><td class=\"okvirLTRB bojaSiva\" style=\"width: 5%\"><b>%1</b></td><td class=\"okvirTRB "
               "bojaSiva\" style=\"width: %4\"><b>%2</b></td><td class=\"okvirTRB bojaSiva\" "
               "style=\"text-align: center\"><b>%3</b></td></tr>\r\n")
        .arg(broj, HtmlID(naziv), desno, sirina);
}

// A row of the older layouts whose label carries its own markup.
QString RedStariID(const char* broj, const char* naziv, const QString& iznos) {
    // Same columns as RedID, but naziv is not escaped so that its <b> tags take effect. Pass
    // constant texts only, not data from the database.
    return QStringLiteral(
               "<tr><td class=\"okvirLRB\" style=\"width: 5%\">&nbsp;&nbsp;%1</td><td class=\"okvirRB\" "
               "style=\"width: 75%\">&nbsp;%2</td><td class=\"okvirRB\" style=\"width: 20%; text-align: "
               "right\">%3</td></tr>\r\n")
        .arg(QString::fromLatin1(broj), QString::fromUtf8(naziv), iznos);
}

// The second cell spans the label and amount columns, as a group heading has no amount of its own.
QString GrupaID(const QString& broj, const QString& naziv) {
    return QStringLiteral("<tr><td class=\"okvirLRB\">&nbsp;&nbsp;%1</td><td class=\"okvirRB bojaSiva\" "
                          "colspan=\"2\"><b>&nbsp;%2</b></td></tr>\r\n")
        .arg(broj, HtmlID(naziv));
}

// The position in the array is the identifier: Html numbers the entries from 1 while printing, so
// entries must not be reordered. The 13 entries match the range of 1 to 13 accepted by Provjere.
// Neighbouring literals join into one text, and only a comma starts the next entry. Html also
// searches the first entry for "od 2 do 13", so that wording has to stay.
const char* const kLegendaID[] = {
    "Poslodavci, za osobe osigurane su po osnovi radnog odnosa, osim za radnike za koje su izvješća "
    "obilježena "
    "indikatorima od 2 do 13",
    "Predstavnička tijela ili izvršna tijela državne vlasti, jedinice područne (regionalne) samouprave ili "
    "jedinice "
    "lokalne samouprave za članove tih tijela, za osobe osigurane po toj osnovi",
    "Poduzetnici koji od samostalne djelatnosti utvrđuju dobit i doprinose obračunavaju prema poduzetničkoj "
    "plaći, "
    "za svoje osobno osiguranje",
    "Isplatitelji mirovine, za korisnike mirovine",
    "Ministarstvo mjerodavno za branitelje, za osobe koje pružaju pomoć i njegu HRVI",
    "Poslodavci izaslanih radnika, za osobe osigurane po osnovi radnog odnosa a imaju status izaslanog "
    "radnika",
    "Poslodavci radnika za poslove u kućanstvu, za osobe osigurane po osnovi radnog odnosa za poslove u "
    "kućanstvu "
    "poslodavca",
    "Porezni obveznik koji je dužan obračunati predujam poreza na dohodak prema primicima po osnovi rada "
    "(plaća) za "
    "poslodavca diplomatsku misiju i konzularni ured stranih država i međunarodnih organizacija koji u RH "
    "uživaju "
    "diplomatski imunitet i primitku iz inozemstva",
    "Poslodavci sezonskih radnika, za osobe osigurane po osnovi produženog mirovinskog radnika stalnog "
    "sezonskog "
    "radnika",
    "Poslodavci diplomatske misije i konzularni uredi stranih država i međunarodnih organizacija koji u RH "
    "uživaju "
    "diplomatski imunitet – za doprinose obračunane za osiguranike po osnovi radnog odnosa",
    "Poslodavci volontera, za osobe osigurane po osnovi volonterskog ugovora",
    "Oiguranik po osnovi obavljanja samostalnih djelatnosti i druge djelatnosti, za obračunan posebni "
    "doprinos za "
    "korištenje zdravstvene zaštite u inozemstvu za vrijeme službenog puta ili vrijeme provedeno u "
    "inozemstvu u "
    "svojstvu osiguranika izaslanog na rad u inozemstvo",
    "Otali obveznici obračunavanja poreza na dohodak ili doprinosa koji nisu posebno obilježeni "
    "identifikatorima od "
    "1 do 12",
};

} // namespace

// The ending v3-0 agrees with the schema version "3.0" written by Xml and with the name
// "ObrazacID-v3-0" in ZapisiXml.
QString ImenskiProstorID() {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacID/v3-0");
}

// The connection is kept by reference and must outlive the object. The income kind is looked up
// once here, so one object serves one module.
ObrazacID::ObrazacID(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)), vrstaDohotkaID_(VrstaDohotkaModula(conn, modul)) {}

PodaciID ObrazacID::Izracunaj(const IzborID& izbor) const {
    // The older layouts know one month, the payout's.
    const bool stari = izbor.verzija != VerzijaID::v201101;
    // The day within izbor.isplata does not matter: 15 February 2011 gives the range from 1 to 28
    // February.
    const QDate od(izbor.isplata.year(), izbor.isplata.month(), 1);
    const QDate doDana = od.addMonths(1).addDays(-1);
    // The condition on I.Identifikator also removes runs that have no identifier, even though that
    // table is joined with LEFT JOIN.
    QString uvjet = "Z.RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro_) +
                    " AND O.VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID_) +
                    " AND I.Identifikator = " + rtl::QuotedStr(izbor.identifikator);
    // An empty unit ID means the whole entity.
    if (!izbor.jedinicaID.isEmpty())
        uvjet += " AND Z.OrganizacijskaJedinicaID = " + funkcije::GuidLiteral(izbor.jedinicaID);
    // Both queries below start with this text, so they see the same rows. The cast of DatumIsplate
    // to a date drops the time of day; otherwise a payout in the afternoon of the last day would
    // fall outside BETWEEN.
    const QString izvor =
        "WITH Z AS (SELECT Z.*, O.DatumIsplate, O.GodinaObracuna, O.MjesecObracuna FROM PlacaZaglavlja Z "
        "JOIN "
        "PlacaObracunParametri O ON O.ID = Z.ObracunID LEFT JOIN PlacaIdentifikatoriObrazacId I ON I.ID = "
        "O.PlacaIdentifikatorObrazacIdID WHERE " +
        uvjet + "), ZI AS (SELECT * FROM Z WHERE DatumIsplate::date BETWEEN " + DatumSql(od) + " AND " +
        DatumSql(doDana) + "), ZO AS (" +
        (stari ? QStringLiteral("SELECT * FROM ZI")
               : "SELECT * FROM Z WHERE GodinaObracuna = " + QString::number(izbor.obracun.year()) +
                     " AND MjesecObracuna = " + QString::number(izbor.obracun.month())) +
        ") ";
    // One query object serves both statements, the totals first and the municipalities after them.
    ado::TADOQuery q(nullptr, QStringLiteral("qObracun"));
    q.SetConnection(&conn_);
    // People are counted once however many runs they have; from 2009 on only rows with gross above
    // net count as paid. The yearly correction moves between two figures: base 1000, allowance
    // 1800 and correction 100 give Osnovica 900 and Odbici 1900. Premiums are read for the older
    // layouts and are 0 in the 2011 one. The contributions named Isplate come from ZI, the others
    // from ZO. The 2009 layout matches the health code exactly, the others by its beginning.
    q.SQL.SetText(
        izvor + "SELECT (SELECT count(DISTINCT DjelatnikID) FROM ZI" +
        (izbor.verzija == VerzijaID::v200302
             ? QString()
             : QStringLiteral(" WHERE coalesce(BrutoUkupno, 0) - coalesce(NetoUkupno, 0) > 0")) +
        ") AS Isplaceni, (SELECT count(DISTINCT DjelatnikID) FROM ZO) AS Osigurani, "
        "(SELECT coalesce(sum(round(coalesce(BrutoUkupno, 0), 2)), 0) FROM ZI) AS Bruto, "
        "(SELECT coalesce(sum(round(coalesce(PoreznaOsnovicaIznos, 0) - "
        "coalesce(GodisnjaKorekcijaPoreznaOsnovicaIznos, 0), 2)), 0) FROM ZI) AS Osnovica, "
        "(SELECT coalesce(sum(round(coalesce(IskoristenoOslobodjenjeIznos, 0) + "
        "coalesce(GodisnjaKorekcijaPoreznaOsnovicaIznos, 0), 2)), 0) FROM ZI) AS Odbici, "
        "(SELECT coalesce(sum(round(coalesce(PorezIznos, 0) + "
        "coalesce(GodisnjaKorekcijaPorezIznos, 0), 2)), 0) "
        "FROM ZI) AS Porez, " +
        (stari ? QStringLiteral("(SELECT coalesce(sum(round(coalesce(IskoristenePremijeIznos, 0), 2)), "
                                "0) FROM ZI)")
               : QStringLiteral("0")) +
        " AS Premije, (SELECT coalesce(sum(round(coalesce(PrirezIznos, 0) + "
        "coalesce(GodisnjaKorekcijaPrirezIznos, 0), 2)), 0) FROM ZI) AS Prirez, " +
        DoprinosID("ZI", "LIKE 'izMIO1%'") + " AS Mio1Isplate, " + DoprinosID("ZI", "LIKE 'izMIO2%'") +
        " AS Mio2Isplate, " + DoprinosID("ZO", "LIKE 'izMIO1%'") + " AS Mio1, " +
        DoprinosID("ZO", "LIKE 'izMIO2%'") + " AS Mio2, " + DoprinosID("ZO", "LIKE 'naMIO1%'") +
        " AS NaMio1, " + DoprinosID("ZO", "LIKE 'naMIO2%'") + " AS NaMio2, " +
        DoprinosID("ZO",
                   izbor.verzija == VerzijaID::v200902 ? "= 'naZDRAVSTVENO'" : "LIKE 'naZDRAVSTVENO%'") +
        " AS Zdravstveno, " + DoprinosID("ZO", "= 'naZDRAVSTVENO_inozemstvo'") + " AS Inozemstvo, " +
        DoprinosID("ZO", "LIKE 'naZAPOSLJAVANJE%'") + " AS Zaposljavanje, " +
        DoprinosID("ZO", "= 'naZAPOSLJAVANJE_invalida'") + " AS Invalidi, " +
        DoprinosID("ZO", "= 'naOZLJEDE'") + " AS Ozljede");
    q.Open();
    // Reads a column of the current row by its alias, so the names below must match the AS names
    // in the SQL, and the calls must come before q.Close().
    const auto c = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsCurrency(); };
    PodaciID p;
    p.isplaceni = q.FieldByName("Isplaceni").AsInteger();
    p.osigurani = q.FieldByName("Osigurani").AsInteger();
    p.bruto = c("Bruto");
    p.osnovica = c("Osnovica");
    p.odbici = c("Odbici");
    p.porez = c("Porez");
    p.prirez = c("Prirez");
    p.premije = c("Premije");
    p.mio1Isplate = c("Mio1Isplate");
    p.mio2Isplate = c("Mio2Isplate");
    p.mio1 = c("Mio1");
    p.mio2 = c("Mio2");
    p.naMio1 = c("NaMio1");
    p.naMio2 = c("NaMio2");
    p.zdravstveno = c("Zdravstveno");
    p.zdravstvenoInozemstvo = c("Inozemstvo");
    p.zaposljavanje = c("Zaposljavanje");
    p.zaposljavanjeInvalida = c("Invalidi");
    p.ozljede = c("Ozljede");
    // The totals are already copied into p, so the result can be closed and the query given its
    // second text.
    q.Close();
    // Splits tax and surtax of the paid rows by municipality. Rounding is per row, exactly as in
    // the totals above, so the parts add up to p.porez and p.prirez. Rows without a municipality
    // are kept by the LEFT JOIN and form a group with blank code and name. sortSifra changes only
    // the order of the lines.
    q.SQL.SetText(
        izvor +
        "SELECT coalesce(Op.SifraOpcineREGOS, '    ') AS Sifra, coalesce(Op.Naziv, ' ') AS Naziv, "
        "coalesce(sum(round(coalesce(ZI.PorezIznos, 0) + coalesce(ZI.GodisnjaKorekcijaPorezIznos, 0), 2)), "
        "0) AS Porez, coalesce(sum(round(coalesce(ZI.PrirezIznos, 0) + "
        "coalesce(ZI.GodisnjaKorekcijaPrirezIznos, 0), 2)), 0) AS Prirez FROM ZI LEFT JOIN Opcine Op ON "
        "Op.ID = ZI.OpcinaID GROUP BY Op.Naziv, Op.SifraOpcineREGOS ORDER BY " +
        (izbor.sortSifra ? QStringLiteral("Op.SifraOpcineREGOS") : QStringLiteral("Op.Naziv")));
    q.Open();
    // The form takes the first three characters of the code: "0123" becomes "012". Without paid
    // rows the list stays empty.
    for (q.First(); !q.Eof(); q.Next())
        p.opcine.push_back({q.FieldByName("Sifra").AsString().left(3), q.FieldByName("Naziv").AsString(),
                            q.FieldByName("Porez").AsCurrency(), q.FieldByName("Prirez").AsCurrency()});
    return p;
}

// Gathers the filer's data from the tax master data and, for the full name and the registration
// number, directly from RadneOrganizacije. It prepares the address twice: in separate parts for
// Xml and as one line for Html.
PodnositeljID ObrazacID::Podnositelj() const {
    const tax::MaticniPodaciPDV m = tax::DohvatiMaticnePodatkePDV(conn_, ro_);
    PodnositeljID s;
    s.naziv = m.naziv;
    // Trimming removes the joining blank when one of the two names is missing. When both are
    // missing the text is empty and the short name takes its place below.
    s.puniNaziv = funkcije::TekstIliPrazno(conn_, "SELECT trim(coalesce(Naziv1, '') || ' ' || "
                                                  "coalesce(Naziv2, '')) FROM RadneOrganizacije WHERE ID = " +
                                                      funkcije::GuidLiteral(ro_));
    if (s.puniNaziv.isEmpty())
        s.puniNaziv = s.naziv;
    s.mjesto = m.mjesto;
    s.ulica = m.adresaUlica;
    // Number and addition are written together for the XML: "12" and " a" give "12a". When both
    // are empty, "bb", the usual mark for an address without a number, fills the field.
    s.broj = (m.adresaBroj + m.adresaDodatak.trimmed());
    if (s.broj.isEmpty())
        s.broj = QStringLiteral("bb");
    // The printed line keeps the addition as stored: "12" and " a" give "12 a" after the street.
    // The blank before the number is added only when there is a number.
    QString adresa = m.adresaUlica;
    if (!m.adresaBroj.isEmpty())
        adresa += QLatin1Char(' ') + m.adresaBroj;
    adresa += m.adresaDodatak;
    s.adresa = adresa;
    s.oib = m.oib;
    // Printed in the 2003 layout only; the later ones show the OIB in that row.
    s.maticniBroj = funkcije::TekstIliPrazno(
        conn_, "SELECT trim(coalesce(MaticniBroj, '')) FROM RadneOrganizacije WHERE ID = " +
                   funkcije::GuidLiteral(ro_));
    // The office and its branch are used by Xml and Provjere; the printed page does not show them.
    s.ured = m.poreznaUprava;
    s.ispostava = m.ispostavaBroj;
    return s;
}

// Builds the page from top to bottom: heading, filer, receipts and tax, contributions, signature,
// then on request the municipalities and the legend. The layouts share this one path and differ in
// wording and in a few rows. Nothing is calculated from the database here, so the version in izbor
// should be the one Izracunaj was run with.
QString ObrazacID::Html(const PodaciID& p, const PodnositeljID& s, const IzborID& izbor,
                        const OpcijeIspisaID& o) const {
    // A hidden amount becomes a blank that still fills its cell. The result is markup and must not
    // be escaped again.
    const auto iznos = [](const Currency& c, bool skriveno) {
        return skriveno ? QStringLiteral("&nbsp;") : IznosIspisa(c) + QStringLiteral("&nbsp;");
    };
    const VerzijaID v = izbor.verzija;
    // stari covers both older layouts, v2003 just the first of them, so a test of stari alone also
    // applies to 2009.
    const bool v2003 = v == VerzijaID::v200302, stari = v != VerzijaID::v201101;
    // The older layouts know no hiding of amounts.
    const bool si = o.skrijIsplate && !stari, so = o.skrijObracune && !stari;
    QString h = HtmlGlava(v2003   ? QStringLiteral("PLAĆE - OBRAZAC ID (v.2003.02)")
                          : stari ? QStringLiteral("PLAĆE - OBRAZAC ID (v.2009.02)")
                                  : QStringLiteral("PLAĆE - OBRAZAC ID (v.2011.01)"),
                          v2003 ? QStringLiteral("1mm") : QStringLiteral("0.9mm"));
    h += kTablicaID +
         QStringLiteral(
             "\r\n<tr><td style=\"width: 15%\">&nbsp;</td><td class=\"fontVeliki\" style=\"width: "
             "70%; text-align: center\"><b>I Z V J E Š Ć E</b></td><td class=\"okvirLTRB "
             "fontSrednji\" style=\"width: 15%; text-align: center\"><b>Obrazac ID</b></td></tr>\r\n");
    // The month is padded to two digits, so March prints as "03".
    const QString mjesec = QStringLiteral("%1").arg(izbor.isplata.month(), 2, 10, QLatin1Char('0'));
    const QString godina = QString::number(izbor.isplata.year());
    QString naslov;
    if (v2003)
        naslov =
            QStringLiteral("O PRIMICIMA OD NESAMOSTALNOG RADA, OBRAČUNANOM<br>POREZU, PRIREZU I DOPRINOSIMA "
                           "U MJESECU <u>&nbsp;&nbsp;") +
            mjesec + QStringLiteral(".&nbsp;&nbsp;</u> GODINE <u>&nbsp;&nbsp;") + godina +
            QStringLiteral(".&nbsp;&nbsp;</u>");
    else
        naslov =
            (stari ? QStringLiteral("O PRIMICIMA OD NESAMOSTALNOG RADA, OBRAČUNANOM<br>POREZU, PRIREZU I "
                                    "DOPRINOSIMA U MJESECU &nbsp;&nbsp;")
                   : QStringLiteral("O PRIMICIMA OD NESAMOSTALNOG RADA (PLAĆI I MIROVINI), POREZU NA "
                                    "DOHODAK I PRIREZU<br>TE DOPRINOSIMA ZA OBVEZNA OSIGURANJA U MJESECU "
                                    "&nbsp;&nbsp;")) +
            mjesec + QStringLiteral(".&nbsp;&nbsp; GODINE &nbsp;&nbsp;") + godina +
            QStringLiteral(".&nbsp;&nbsp;");
    h += QStringLiteral(
             "<tr><td class=\"fontSrednji\" colspan=\"3\" style=\"text-align: center\"><b>%1</b></td>"
             "</tr>\r\n</table>\r\n")
             .arg(naslov);
    h += kTablicaID + QStringLiteral("\r\n<tr><td class=\"fontNajmanji\" colspan=\"3\" style=\"text-align: "
                                     "right\">%1</td></tr>\r\n")
                          .arg(v == VerzijaID::v200902 ? QStringLiteral("(iznosi u valuti obračuna)")
                                                       : QStringLiteral("(iznosi u valuti plaćanja)"));
    // The section heading sets the narrower middle column of 45% for the four rows that follow.
    h += NaslovID(QStringLiteral("I."),
                  v2003 ? QStringLiteral("PODACI O POSLODAVCU")
                        : QStringLiteral("PODACI O PODNOSITELJU IZVJEŠĆA"),
                  QStringLiteral("&nbsp;"), QStringLiteral("45%"));
    // The labels stand in the same order as the values in the next array and are paired with them
    // by index. The last one may carry a <sup> tag.
    const QString prvi[][2] = {{"1.", "Naziv / Ime i prezime"},
                               {"2.", v2003 ? "Sjedište / prebivalište / boravište" : "Adresa"},
                               {"3.", v2003   ? "MB / MBG (porezni broj)"
                                      : stari ? "Porezni broj"
                                              : "OIB"},
                               {"4.", v2003 ? "Identifikator <sup>(1)</sup>" : "Identifikator"}};
    // The full name is used only when asked for and not in the 2003 layout. That layout also shows
    // just the town and the registration number, where the later ones show the whole address and
    // the OIB.
    const QString vrijednosti[] = {o.puniNaziv && !v2003 ? s.puniNaziv : s.naziv,
                                   v2003 ? s.mjesto : s.adresa + ", " + s.mjesto,
                                   v2003 ? s.maticniBroj : s.oib, izbor.identifikator};
    // Row 3, counted from 0, keeps its label unescaped because of the footnote mark; escaping
    // would print the tag as text. The values come from data and are escaped in all four rows.
    for (int i = 0; i < 4; ++i)
        h += QStringLiteral(
                 "<tr><td class=\"okvirLRB\">&nbsp;&nbsp;%1</td><td class=\"okvirRB\">&nbsp;%2</td><td "
                 "class=\"okvirRB\">&nbsp;%3</td></tr>\r\n")
                 .arg(prvi[i][0], i == 3 ? prvi[i][1] : HtmlID(prvi[i][1]), HtmlID(vrijednosti[i]));
    h += QStringLiteral("</table>\r\n") + kTablicaID + QStringLiteral("\r\n");
    h += NaslovID(QStringLiteral("II."),
                  v2003 ? QStringLiteral("PODACI O POSLOPRIMCIMA I PRIMICIMA")
                        : QStringLiteral("PODACI O ISPLAĆENIM PRIMICIMA I OBRAČUNU POREZA"),
                  QStringLiteral("IZNOSI"));
    h += RedID("1.", QStringLiteral("ISPLAĆENI PRIMICI (članak 14. Zakona)"), iznos(p.bruto, si));
    if (stari) {
        // The expenses of the older layouts: the pension contributions and the premiums.
        const QString nula = IznosIspisa(Currency()) + QStringLiteral("&nbsp;");
        h += RedStariID("2.", "IZDACI (2.1. + 2.2. / članak 16. Zakona)", iznos(p.izdaci(), si));
        // The sum leaves out row 2.1.3, which is printed as zero below, so 2.1 still equals its
        // three parts.
        h += RedStariID("2.1.",
                        "<b>Uplaćeni doprinosi iz osnovice za obvezna osiguranja</b> (2.1.1. do 2.1.3.)",
                        iznos(p.mio1Isplate + p.mio2Isplate, si));
        h +=
            RedID("2.1.1.", QStringLiteral("- za mirovinsko osiguranje na temelju generacijske solidarnosti"),
                  iznos(p.mio1Isplate, si));
        h +=
            RedID("2.1.2.",
                  QStringLiteral("- za mirovinsko osiguranje na temelju individualne kapitalizirane štednje"),
                  iznos(p.mio2Isplate, si));
        // The calculation has no figure for this row, so it shows a zero amount under either
        // wording.
        h += RedID(
            "2.1.3.",
            v2003 ? QStringLiteral("- prema plaći koja se odnosi na razdoblje do 31. prosinca 2002. godine")
                  : QStringLiteral("- ostali doprinosi obračunani i obustavljeni od primitaka"),
            nula);
        // The whole premium amount is assigned to 2.2.1 just below; 2.2.2 and 2.2.3 print zero,
        // and so the sum row repeats the same figure.
        h +=
            RedStariID("2.2.", "<b>Uplaćene premije osiguranja</b> (2.2.1. do 2.2.3.)", iznos(p.premije, si));
        h += RedID("2.2.1.", QStringLiteral("- životnog osiguranja s obilježjem štednje"),
                   iznos(p.premije, si));
        h += RedID("2.2.2.", QStringLiteral("- dopunskog i privatnog zdravstvenog osiguranja"), nula);
        h += RedID("2.2.3.", QStringLiteral("- dobrovoljnog mirovinskog osiguranja"), nula);
    } else {
        // The 2011 layout has no premium rows, which fits the 0 that Izracunaj returns for
        // premiums in that version.
        h += RedID("2.",
                   QStringLiteral("IZDACI - doprinosi iz osnovice za obvezna osiguranja (članak 16. Zakona)"),
                   iznos(p.izdaci(), si));
        h += RedID("2.1.", QStringLiteral("- za mirovinsko osiguranje na temelju generacijske solidarnosti"),
                   iznos(p.mio1Isplate, si));
        h +=
            RedID("2.2.",
                  QStringLiteral("- za mirovinsko osiguranje na temelju individualne kapitalizirane štednje"),
                  iznos(p.mio2Isplate, si));
        // The empty text leaves the amount cell blank, while Xml writes a zero amount for the
        // matching Podatak230.
        h += RedID("2.3.", QStringLiteral("- ostali doprinosi obračunani i obustavljeni od primitaka"),
                   QString());
    }
    h += RedID("3.", QStringLiteral("DOHODAK (1. - 2. / članak 13. Zakona)"), iznos(p.dohodak(), si));
    h += RedID("4.", QStringLiteral("OSOBNI ODBICI (članak 36. stavci 1. i 2. Zakona"), iznos(p.odbici, si));
    h += RedID("5.", QStringLiteral("POREZNA OSNOVICA (3. - 4. / članak 45. stavak 4. Zakona)"),
               iznos(p.osnovica, si));
    // Rows 6.1 and 6.2 below are the two parts of this sum; all three take the yearly corrections
    // already included by Izracunaj.
    h += RedID("6.", QStringLiteral("OBRAČUNAN POREZ NA DOHODAK I PRIREZ (6.1. + 6.2.)"),
               iznos(p.porez + p.prirez, si));
    h += RedID("6.1.", QStringLiteral("- porez na dohodak"), iznos(p.porez, si));
    h += RedID("6.2.", QStringLiteral("- prirez porezu na dohodak"), iznos(p.prirez, si));
    // There is no separate figure for tax paid: the row repeats the calculated amount of row 6.
    h += RedID("7.", QStringLiteral("UPLAĆEN POREZ NA DOHODAK I PRIREZ"), iznos(p.porez + p.prirez, si));
    // A count of people, not an amount, so it bypasses iznos and has to test the hiding itself.
    h += RedID("8.", QStringLiteral("Broj radnika i ostalih primatelja, odnosno umirovljenika"),
               si ? QStringLiteral("&nbsp;") : QString::number(p.isplaceni) + QStringLiteral("&nbsp;"));
    // Chooses between the 2003 wording and the later one. The source texts are UTF-8 and need
    // fromUtf8 for the Croatian letters.
    const auto tekst = [v2003](const char* stari2003, const char* novi) {
        return QString::fromUtf8(v2003 ? stari2003 : novi);
    };
    // From here on the amounts come from ZO and are hidden by so instead of si, so the two halves
    // of the form can be blanked separately.
    h += NaslovID(QStringLiteral("III."),
                  tekst("OBRAČUNANI DOPRINOSI ZA OBVEZNA OSIGURANJA", "OBRAČUNANI DOPRINOSI UKUPNO"),
                  QStringLiteral("&nbsp;"));
    h += GrupaID("1.", tekst("Mirovinsko osiguranje na temelju generacijske solidarnosti",
                             "Doprinosi za mirovinsko osiguranje na temelju generacijske solidarnosti"));
    // Row 1.1 takes the contributions with codes beginning with izMIO1, row 1.2 those beginning
    // with naMIO1. Rows 2.1 and 2.2 split the izMIO2 and naMIO2 codes in the same way.
    h += RedID("1.1.",
               tekst("- doprinos za mirovinsko osiguranje na temelju generacijske solidarnosti",
                     "- doprinos za mirovinsko osiguranje"),
               iznos(p.mio1, so));
    h += RedID("1.2.",
               QStringLiteral("- dodatni doprinos za staž osiguranja koji se računa s povećanim trajanjem"),
               iznos(p.naMio1, so));
    h += GrupaID("2.",
                 tekst("Mirovinsko osiguranje na temelju individualne kapitalizirane štednje",
                       "Doprinosi za mirovinsko osiguranje na temelju individualne kapitalizirane štednje"));
    h += RedID("2.1.",
               QStringLiteral("- doprinos za mirov. osig. na temelju individualne kapitalizirane štednje"),
               iznos(p.mio2, so));
    h += RedID("2.2.",
               QStringLiteral("- dodatni doprinos za staž osiguranja koji se računa s povećanim trajanjem"),
               iznos(p.naMio2, so));
    h += GrupaID("3.", tekst("Zdravstveno osiguranje", "Doprinosi za obvezna zdravstvena osiguranja"));
    h += RedID("3.1.",
               tekst("- doprinos za osnovno zdravstveno osiguranje", "- doprinos za zdravstveno osiguranje"),
               iznos(p.zdravstveno, so));
    h += RedID("3.2.",
               tekst("- poseban doprinos za prava u slučaju ozljede na radu u prof. bolesti",
                     "- doprinos za zdravstveno osiguranje zaštite zdravlja na radu"),
               iznos(p.ozljede, so));
    h += RedID("3.3.",
               tekst("- poseban doprinos za korištenje zdravstvene zaštite u inozemstvu",
                     "- posebni doprinos za korištenje zdravstvene zaštite u inozemstvu"),
               iznos(p.zdravstvenoInozemstvo, so));
    h += GrupaID("4.", tekst("Osiguranje za slučaj nezaposlenosti", "Doprinos za slučaj nezaposlenosti"));
    h += RedID("4.1.", QStringLiteral("- doprinos za zapošljavanje"), iznos(p.zaposljavanje, so));
    h += RedID("4.2.",
               tekst("- poseban doprinos za zapošljavanje osoba s invaliditetom",
                     "- posebni doprinos za poticanje zapošljavanja osoba s invaliditetom"),
               iznos(p.zaposljavanjeInvalida, so));
    // Counts the people in ZO, so it can differ from row 8 of part II, which counts those paid in
    // ZI.
    h += RedID(
        "5.", tekst("Broj osiguranih osoba po osnovi rada za podnositelja izvješća", "Broj osiguranih osoba"),
        so ? QStringLiteral("&nbsp;") : QString::number(p.osigurani) + QStringLiteral("&nbsp;"));
    // Without a date the cell above the line holds a blank, leaving room to write it by hand.
    h +=
        QStringLiteral("</table>\r\n") +
        (v2003 ? QStringLiteral("<div>&nbsp;</div>\r\n") : QStringLiteral("<div><br><br></div>\r\n")) +
        kTablicaID +
        QStringLiteral(
            "\r\n<tr><td style=\"width: 5%\">&nbsp;</td><td class=\"okvirB\" style=\"width: 30%; text-align: "
            "center\">%1</td><td style=\"width: 30%\">&nbsp;</td><td class=\"okvirB\" style=\"width: "
            "30%\">&nbsp;</td><td style=\"width: 5%\">&nbsp;</td></tr>\r\n<tr><td>&nbsp;</td><td "
            "class=\"fontNajmanji\" style=\"text-align: center\">(datum sastavljanja)</td><td "
            "style=\"text-align: center\">M.P.</td><td class=\"fontNajmanji\" style=\"text-align: "
            "center\">(potpis ovlaštene osobe)</td><td>&nbsp;</td></tr>\r\n<tr><td>&nbsp;</td><td "
            "class=\"fontNajmanji\"><br>Potvrda primitka:</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td>"
            "</tr>\r\n</table>\r\n")
            .arg(o.datum.isEmpty() ? QStringLiteral("&nbsp;") : HtmlID(o.datum));
    if (v2003)
        // The legend of the identifier right after the signature, in one row.
        h += QStringLiteral(
            "<div>&nbsp;</div>\r\n<table style=\"width: 90%; border: none;\" cellspacing=\"0\">\r\n<tr><td "
            "class=\"okvirT\" style=\"width: 20%; white-space: nowrap\"><b><sup>(1)</sup></b></td><td "
            "class=\"okvirT fontNajmanji\" style=\"width: 20%; white-space: nowrap\"><b>1</b> - za radnike u "
            "radnom odnosu<br><b>2</b> - za članove predstav. tijela</td><td class=\"okvirT fontNajmanji\" "
            "style=\"width: 20%; white-space: nowrap\"><b>3</b> - za poduzetničku plaću<br><b>4</b> - za "
            "umirovljenike</td><td class=\"okvirT fontNajmanji\" style=\"width: 20%; white-space: "
            "nowrap\"><b>5</b> - za primatelje naknade plaće<br><b>6</b> - za izaslanog radnika</td><td "
            "class=\"okvirT fontNajmanji\" style=\"width: 20%; white-space: nowrap\"><b>7</b> - za radnika u "
            "kućanstvu<br>&nbsp;</td></tr>\r\n</table>\r\n");
    // The municipalities start on a new printed page. The break is written as a style, the one
    // property that the conversion for 2003 keeps as a style.
    if (o.opcine) {
        h += QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>\r\n");
        // The later layouts repeat the OIB on the continuation page. In the markup %2 comes before
        // %1: the first argument is the number, the second its label.
        if (!v2003)
            h +=
                kTablicaID +
                QStringLiteral(
                    "\r\n<tr><td style=\"width: 25%\">&nbsp;</td><td style=\"width: 50%\">&nbsp;</td><td "
                    "class=\"okvirLTRB\" style=\"width: 25%; text-align: center\"><b>Obrazac ID / "
                    "NASTAVAK</b></td></tr>\r\n<tr><td colspan=\"3\">&nbsp;</td></tr>\r\n<tr><td "
                    "class=\"okvirLTRB\">%2</td><td>&nbsp;</td><td style=\"text-align: "
                    "center\">%1</td></tr>"
                    "\r\n</table>\r\n<div><br></div>\r\n")
                    .arg(HtmlID(s.oib), stari ? QStringLiteral("3. POREZNI BROJ") : QStringLiteral("3. OIB"));
        h += kTablicaID +
             QStringLiteral(
                 "\r\n<tr><td class=\"okvirLTRB bojaSiva\" colspan=\"6\"><b>%1</b></td></tr>\r\n<tr><td "
                 "class=\"okvirLRB\" colspan=\"3\" style=\"width: 55%\">OPĆINA / GRAD</td><td "
                 "class=\"okvirRB\" colspan=\"3\" style=\"width: 45%\">%2</td></tr>\r\n<tr><td "
                 "class=\"okvirLRB bojaSiva\" style=\"width: 5%\">%3</td><td class=\"okvirRB "
                 "bojaSiva\" style=\"width: 10%\">Šifra</td><td class=\"okvirRB bojaSiva\" "
                 "style=\"width: 40%\">NAZIV OPĆINE / GRADA</td><td class=\"okvirRB bojaSiva\" "
                 "style=\"width: 15%\">%4</td><td class=\"okvirRB bojaSiva\" style=\"width: "
                 "15%\">%5</td><td class=\"okvirRB bojaSiva\" style=\"width: "
                 "15%\">UKUPNO</td></tr>\r\n")
                 .arg(tekst("VI. PODACI O UKUPNIM IZNOSIMA POREZA I PRIREZA PREMA OPĆINI / GRADU",
                            "VI. PODACI O OBRAČUNANOM POREZU I PRIREZU PREMA OPĆINI / GRADU"),
                      tekst("I Z N O S", "OBRAČUNANI IZNOS"), tekst("Rbr", "R.br."), tekst("POREZ", "POREZA"),
                      tekst("PRIREZ", "PRIREZA"));
        // The totals are added up from the lines printed here, so the bottom row fits the table
        // even without looking at p.porez and p.prirez.
        Currency up, upr;
        int n = 0;
        for (const OpcinaID& op : p.opcine) {
            up += op.porez;
            upr += op.prirez;
            // Six values for six columns. The running number has a full stop in the older layouts
            // ("1.") and none in the 2011 one ("1").
            const QString v[] = {QString::number(++n) + (stari ? QStringLiteral(".") : QString()),
                                 HtmlID(op.sifra),
                                 HtmlID(op.naziv),
                                 IznosIspisa(op.porez),
                                 IznosIspisa(op.prirez),
                                 IznosIspisa(op.porez + op.prirez)};
            h += QStringLiteral("<tr>");
            // Hiding blanks the code, the name and the amounts but keeps the running number in
            // column 0. Columns 3 to 5 are the amounts and are aligned to the right.
            for (int i = 0; i < 6; ++i)
                h += QStringLiteral("<td class=\"%1\"%2>%3&nbsp;</td>")
                         .arg(i == 0 ? "okvirLRB" : "okvirRB", i >= 3 ? " style=\"text-align: right\"" : "",
                              si && i > 0 ? QString() : v[i]);
            h += QStringLiteral("</tr>\r\n");
        }
        // The last cell adds the two totals, which equals the sum of the UKUPNO column above.
        const QString t[] = {IznosIspisa(up), IznosIspisa(upr), IznosIspisa(up + upr)};
        h += QStringLiteral(
            "<tr><td class=\"okvirLRB\" colspan=\"3\" style=\"text-align: right\">U K U P N O : </td>");
        for (const QString& v : t)
            h += QStringLiteral("<td class=\"okvirRB bojaSiva\" style=\"text-align: right\">%1&nbsp;</td>")
                     .arg(si ? QString() : v);
        h += QStringLiteral("</tr>\r\n</table>\r\n");
        // The 2003 layout signs the municipality page as well, with the same date as on the first
        // page.
        if (v2003)
            h +=
                QStringLiteral(
                    "<p>&nbsp;</p>\r\n<table style=\"width: 90%; border: none;\" "
                    "cellspacing=\"0\">\r\n<tr><td "
                    "style=\"width: 5%\">&nbsp;</td><td class=\"okvirB\" style=\"width: 20%; text-align: "
                    "center\">%1</td><td style=\"width: 50%\">&nbsp;</td><td class=\"okvirB\" style=\"width: "
                    "20%\">&nbsp;</td><td style=\"width: 5%\">&nbsp;</td></tr>\r\n<tr><td>&nbsp;</td><td "
                    "class=\"fontNajmanji\" style=\"text-align: center\">(datum sastavljanja)</td><td "
                    "style=\"text-align: center\">M.P.</td><td class=\"fontNajmanji\" style=\"text-align: "
                    "center\">(potpis ovlaštene osobe)</td><td>&nbsp;</td></tr>\r\n</table>\r\n")
                    .arg(o.datum.isEmpty() ? QStringLiteral("&nbsp;") : HtmlID(o.datum));
    }
    // The long legend is optional and belongs to the layouts after 2003, since the 2003 page
    // already has its own short one.
    if (o.legenda && !v2003) {
        h +=
            QStringLiteral("<div><br><br></div>\r\n") + kTablicaID +
            QStringLiteral("\r\n<tr><td class=\"okvirLTRB bojaSiva\" style=\"width: 20%; text-align: "
                           "center\"><b>IDENTIFIKATOR</b></td><td class=\"okvirTRB bojaSiva\" style=\"width: "
                           "80%\"><b>PODNOSITELJ ZA OSIGURANIKA</b></td></tr>\r\n");
        int n = 0;
        for (const char* l : kLegendaID) {
            QString t = QString::fromUtf8(l);
            // n is still 0 only for the first entry, because it is raised further down when the
            // row is written. The older layouts name 12 as the last identifier in that text.
            if (stari && n == 0)
                t.replace(QStringLiteral("od 2 do 13"), QStringLiteral("od 2 do 12"));
            h += QStringLiteral(
                     "<tr><td class=\"okvirLRB fontNajmanji\" style=\"text-align: center\">%1</td><td "
                     "class=\"okvirRB fontNajmanji\">%2</td></tr>\r\n")
                     .arg(++n)
                     .arg(HtmlID(t));
        }
        h += QStringLiteral("</table>\r\n");
    }
    h += QStringLiteral("</body>\r\n</html>\r\n");
    // The conversion runs once over the finished page, so the row builders above can write the
    // same inline styles for the three layouts.
    return v2003 ? AtributiUmjestoStilova(h) : h;
}

// Gathers the failed checks instead of stopping at the first, so the user sees them together. An
// empty result means that nothing was found, and ZapisiXml relies on that.
QString ObrazacID::Provjere(const PodnositeljID& s, const QString& identifikator) {
    QString t;
    ProvjeriDuljinu(t, s.ured, 2, 128, "- Porezna uprava - područni ured");
    // Equal bounds demand an exact length, here four characters.
    ProvjeriDuljinu(t, s.ispostava, 4, 4, "- Broj ispostave područnog ureda");
    ProvjeriDuljinu(t, s.naziv, 2, 128, "- Naziv podnositelja obrasca");
    // Checks the length of 11 alone, not whether the characters are digits or the check digit
    // fits.
    ProvjeriDuljinu(t, s.oib, 11, 11, "- OIB podnositelja obrasca");
    ProvjeriDuljinu(t, s.mjesto, 2, 128, "- Mjesto podnositelja obrasca");
    ProvjeriDuljinu(t, s.ulica, 2, 128, "- Ulica podnositelja obrasca");
    ProvjeriDuljinu(t, s.broj, 0, 10, "- Kućni  broj podnositelja obrasca");
    bool ok = false;
    // An empty or non-numeric text leaves ok false and is reported like a number out of range.
    // Blanks around the number are accepted, so " 7 " passes.
    const int id = identifikator.trimmed().toInt(&ok);
    if (!ok || id < 1 || id > 13)
        t += QStringLiteral("- Identifikator obrasca\r\n");
    // The heading is put in front only when there are lines, as otherwise the text would no longer
    // be empty for a filer without findings.
    if (!t.isEmpty())
        t = QStringLiteral("Pronađeni su neispravni podaci za obrazac e-porezne:\r\n\r\n") + t;
    return t;
}

// Builds the document in memory; saving is left to the caller. It does not look at izbor.verzija:
// the Podatak numbers follow the rows of the 2011 layout. The first argument of Otvori, Element
// and Zatvori is the indentation, and a closing call has to repeat the level and name of its
// opening one.
tax::XmlRedovi ObrazacID::Xml(const PodaciID& p, const PodnositeljID& s, const IzborID& izbor,
                              bool skrijIsplate, const tax::Metapodaci& m) {
    // Hidden payout amounts are written as zero, not left out, so the file keeps the same elements
    // either way.
    const auto i = [skrijIsplate](const Currency& c) { return IznosXml(skrijIsplate ? Currency() : c); };
    tax::XmlRedovi x;
    x.Otvori(0, QStringLiteral("ObrazacID"),
             {{QStringLiteral("verzijaSheme"), QStringLiteral("3.0")},
              {QStringLiteral("xmlns"), ImenskiProstorID()}});
    tax::UpisiMetapodatke(x, m, 2);
    x.Otvori(2, QStringLiteral("Zaglavlje"));
    x.Element(4, QStringLiteral("PodrucniUred"), s.ured);
    x.Element(4, QStringLiteral("Ispostava"), s.ispostava);
    // The period is the whole payout month; the calculation month izbor.obracun does not appear in
    // the file.
    UpisiRazdoblje(x, izbor.isplata);
    UpisiPodnositeljaZahtjeva(x, s.naziv, s.oib, s.mjesto, s.ulica, s.broj);
    x.Element(4, QStringLiteral("Identifikator"), izbor.identifikator);
    x.Zatvori(2, QStringLiteral("Zaglavlje"));
    x.Otvori(2, QStringLiteral("Tijelo"));
    x.Otvori(4, QStringLiteral("IsplaceniPrimiciIObracunPoreza"));
    // The names mirror the printed row numbers: Podatak210 is row 2.1 and Podatak620 row 6.2.
    // Podatak230 has no source and is written as zero, and Podatak700 repeats Podatak600 just as
    // row 7 repeats row 6.
    const std::pair<const char*, QString> ii[] = {
        {"Podatak100", i(p.bruto)},
        {"Podatak200", i(p.izdaci())},
        {"Podatak210", i(p.mio1Isplate)},
        {"Podatak220", i(p.mio2Isplate)},
        {"Podatak230", i(Currency())},
        {"Podatak300", i(p.dohodak())},
        {"Podatak400", i(p.odbici)},
        {"Podatak500", i(p.osnovica)},
        {"Podatak600", i(p.porez + p.prirez)},
        {"Podatak610", i(p.porez)},
        {"Podatak620", i(p.prirez)},
        {"Podatak700", i(p.porez + p.prirez)},
        {"Podatak800", skrijIsplate ? QStringLiteral("0.00") : QString::number(p.isplaceni)}};
    for (const auto& [n, v] : ii)
        x.Element(6, QString::fromLatin1(n), v);
    x.Zatvori(4, QStringLiteral("IsplaceniPrimiciIObracunPoreza"));
    x.Otvori(4, QStringLiteral("DoprinosiUkupno"));
    // The same names occur here with another meaning, told apart by the enclosing element:
    // Podatak210 is now row 2.1 of part III. These amounts go through IznosXml directly, so
    // skrijIsplate does not affect them.
    const std::pair<const char*, QString> dd[] = {{"Podatak110", IznosXml(p.mio1)},
                                                  {"Podatak120", IznosXml(p.naMio1)},
                                                  {"Podatak210", IznosXml(p.mio2)},
                                                  {"Podatak220", IznosXml(p.naMio2)},
                                                  {"Podatak310", IznosXml(p.zdravstveno)},
                                                  {"Podatak320", IznosXml(p.ozljede)},
                                                  {"Podatak330", IznosXml(p.zdravstvenoInozemstvo)},
                                                  {"Podatak410", IznosXml(p.zaposljavanje)},
                                                  {"Podatak420", IznosXml(p.zaposljavanjeInvalida)},
                                                  {"Podatak500", QString::number(p.osigurani)}};
    for (const auto& [n, v] : dd)
        x.Element(6, QString::fromLatin1(n), v);
    x.Zatvori(4, QStringLiteral("DoprinosiUkupno"));
    x.Otvori(4, QStringLiteral("ObracunatiPorezi"));
    // The real amounts are added and the hiding is applied on writing, so hidden lines come with
    // hidden totals. Without municipalities the list element stays empty and the totals are zero.
    Currency up, upr;
    for (const OpcinaID& op : p.opcine) {
        up += op.porez;
        upr += op.prirez;
        x.Otvori(6, QStringLiteral("ObracunatiPorez"));
        x.Element(8, QStringLiteral("Sifra"), op.sifra);
        x.Element(8, QStringLiteral("Poreza"), i(op.porez));
        x.Element(8, QStringLiteral("Prireza"), i(op.prirez));
        x.Element(8, QStringLiteral("Ukupno"), i(op.porez + op.prirez));
        x.Zatvori(6, QStringLiteral("ObracunatiPorez"));
    }
    x.Zatvori(4, QStringLiteral("ObracunatiPorezi"));
    x.Otvori(4, QStringLiteral("Ukupno"));
    x.Element(6, QStringLiteral("Poreza"), i(up));
    x.Element(6, QStringLiteral("Prireza"), i(upr));
    x.Element(6, QStringLiteral("Ukupno"), i(up + upr));
    x.Zatvori(4, QStringLiteral("Ukupno"));
    x.Zatvori(2, QStringLiteral("Tijelo"));
    x.Zatvori(0, QStringLiteral("ObrazacID"));
    return x;
}

// Writes the file and returns the text to show to the user; a failed save is reported in that text
// too. The checks do not hold the file back: they add their lines to the message, whatever the
// outcome of saving.
QString ObrazacID::ZapisiXml(const PodaciID& p, const PodnositeljID& s, const IzborID& izbor,
                             bool skrijIsplate, const QString& putanja) const {
    const tax::Metapodaci m =
        tax::NoviMetapodaci(QStringLiteral("ID obrazac"), QStringLiteral("Dravik d.o.o. Zagreb"),
                            QStringLiteral("ObrazacID-v3-0"));
    // Passed to Spremi for the reason of a failure and shown only when it returns false.
    QString greska;
    const bool ok = Xml(p, s, izbor, skrijIsplate, m).Spremi(putanja, &greska);
    QString poruka = ok ? QStringLiteral("XML datoteka je formirana.")
                        : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
    const QString provjere = Provjere(s, izbor.identifikator);
    if (!provjere.isEmpty())
        poruka += QStringLiteral("\r\n") + provjere;
    // The path closes the message after success and failure alike, so the user can see which
    // target was meant.
    return poruka + QStringLiteral("\r\nLokacija: ") + putanja;
}

} // namespace payroll::obrasci
