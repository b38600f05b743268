/*
 * Builds the monthly statistical report on paid salaries: it finds the runs that have a payment
 * date, computes the form's fifteen amounts in the database, and lays them out as an HTML page or
 * as a list of spreadsheet cells. A run taken from Obracuni goes to Izracunaj, whose array then
 * feeds both Html and CelijeXLS. Position i of that array is AOP i+1 throughout, so the SQL column
 * names, the row texts and the cell addresses all depend on the same order. The employer's data
 * comes in from the caller, and GreskePoslodavca checks it separately: neither output method calls
 * it.
 */
#include "payroll/obrasci/ObrazacSPL.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/ObrasciPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <utility>

namespace payroll::obrasci {

namespace {

QString HtmlSPL(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// One printed row of the form. An empty redni marks a "- od toga" row, which has no ordinal of its
// own, and bezDonjegOkvira leaves out the bottom border so that the row and the one after it read
// as one box.
struct OpisSPL {
    const char* redni;
    const char* naziv;
    bool bezDonjegOkvira;
};

// The order is that of the AOP marks, not of the printed ordinals: index i belongs to AOP i+1 and
// to element i of PodaciSPL. The two rows without an ordinal shift the numbering, so the row
// printed as "10." is at index 10 and carries AOP 11, and "13." is at index 14 with AOP 15. Adding
// or moving a row means changing the queries in Izracunaj, the loop in Html and the cells in
// CelijeXLS as well.
const OpisSPL kAopSPL[] = {
    {"1.", "Broj radnika kojima se isplaćuje plaća u tekućem mjesecu", false},
    {"2.", "Isplaćeni dio mase plaća u tekućem mjesecu", false},
    {"3.", "Iznos mase plaća iz naloga za isplatu u tekućem mjesecu", false},
    {"4.", "Ukupno isplaćena masa plaća u tekućem mjesecu (AOP 04=02+03) (AOP 04=05+06)", false},
    {"5.", "Isplaćena masa plaća u tekućem mjesecu po odbitku doprinosa iz plaća, poreza i prireza", false},
    {"6.", "Uplaćeni doprinosi iz plaća, porez i prirez", false},
    {"7.", "Iznos najniže pojedinačne isplaćene plaće u tekućem mjesecu", false},
    {"8.",
     "Iznos najniže pojedinačne isplaćene plaće u tekućem mjesecu po odbitku doprinosa iz plaća, poreza i "
     "prireza",
     false},
    {"9.", "Iznos najviše pojedinačne isplate u tekućem mjesecu", true},
    {"", "- od toga iznos isplaćene plaće s osnove rada u tekućem mjesecu", false},
    {"10.",
     "Iznos najviše pojedinačne isplate u tekućem mjesecu po odbitku doprinosa iz plaća, poreza i prireza",
     true},
    {"",
     "- od toga iznos isplaćene plaće s osnove rada u tekućem mjesecu po odbitku doprinosa iz plaća, poreza "
     "i "
     "prireza",
     false},
    {"11.",
     "Broj radnika kojima je isplaćena najniža osnovna plaća u tekućem mjesecu prema potpisanom kolektivnom "
     "ugovoru",
     false},
    {"12.",
     "Broj radnika kojima je isplaćena plaća u tekućem mjesecu niža od najniže osnovne plaće dogovorene na "
     "razini države",
     false},
    {"13.",
     "Broj radnika kojima je isplaćena najniža osnovna plaća u tekućem mjesecu dogovorena na razini drfžave",
     false},
};

} // namespace

// The module name is turned into the income type's ID once, here; every query then filters by that
// ID together with the organisation.
ObrazacSPL::ObrazacSPL(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)), vrstaDohotkaID_(VrstaDohotkaModula(conn, modul)) {}

// Runs without a payment date are left out because Izracunaj derives its whole period from that
// date. DatumIsplate is read with its time of day, unlike DatumObracuna, since the time decides
// which of two runs paid on one day came first.
std::vector<ObracunSPL> ObrazacSPL::Obracuni() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qObracuni"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT ID::text AS ID, GodinaObracuna, MjesecObracuna, BrojObracunaUGodini, DatumObracuna, "
        "DatumIsplate FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(ro_) + " AND VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID_) +
        " AND DatumIsplate IS NOT NULL ORDER BY DatumIsplate DESC");
    q.Open();
    std::vector<ObracunSPL> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("ID").AsString(), q.FieldByName("GodinaObracuna").AsInteger(),
                     q.FieldByName("MjesecObracuna").AsInteger(),
                     q.FieldByName("BrojObracunaUGodini").AsInteger(),
                     q.FieldByName("DatumObracuna").AsDate(), q.FieldByName("DatumIsplate").AsDateTime()});
    return r;
}

// Computes all amounts with one statement over the month's runs up to and including the chosen
// one. For a run paid on 15 May at 10:00 the period is 1 May to 15 May 10:00, so a run paid on 20
// May does not change the result. The flag alternativni affects AOP 01 alone. The date in o must
// be valid, as it is for runs from Obracuni.
PodaciSPL ObrazacSPL::Izracunaj(const ObracunSPL& o, bool alternativni) const {
    const QDate od(o.DatumIsplate.date().year(), o.DatumIsplate.date().month(), 1);
    // The exact moment of payment serves twice: as the inclusive end of the period and, with a
    // strict comparison, as the border between earlier payments (AOP 02) and the chosen run (AOP
    // 03).
    const QString t = rtl::QuotedStr(o.DatumIsplate.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) +
                      QStringLiteral("::timestamp");
    // The test for regular work or annual leave. It refers to the alias V, so each query that
    // embeds it has to join PlacaVrsteZarada under that name.
    const QString redovan =
        QStringLiteral("(coalesce(V.RedovanRad, 0) = 1 OR coalesce(V.GodisnjiOdmor, 0) = 1)");
    // The shared sources: Z holds the payroll headers of the period, ZR adds rounded gross B, net
    // N and the regular-work flag, and P sums both per employee, so someone paid in two runs
    // counts once. X and Y name the employees with the highest gross and highest net, who may
    // differ. W is the collective agreement's lowest salary from the run with the latest
    // DatumObracuna, or 0. N takes tax and surtax off NetoUkupno, each joined with its yearly
    // correction before rounding: 800.00 with tax 50.00 - 10.00 and surtax 5.00 - 1.00 gives
    // 756.00.
    const QString izvor =
        "WITH Z AS (SELECT Z.*, O.DatumIsplate, O.DatumObracuna AS DatumRuna FROM PlacaZaglavlja Z JOIN "
        "PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE O.RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(ro_) + " AND O.VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID_) +
        " AND O.DatumIsplate >= " + DatumSql(od) + " AND O.DatumIsplate <= " + t +
        "), ZR AS (SELECT Z.*, EXISTS (SELECT 1 FROM PlacaStavke S JOIN PlacaVrsteZarada V ON V.ID = "
        "S.VrstaZaradeID "
        "WHERE S.ZaglavljeID = Z.ID AND " +
        redovan +
        ") AS Redovan, round(coalesce(Z.BrutoUkupno, 0), 2) AS B, round(coalesce(Z.NetoUkupno, 0), 2) - "
        "round(coalesce(Z.PorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, 0), 2) - "
        "round(coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), 2) AS N FROM Z), "
        "P AS (SELECT DjelatnikID, sum(B) AS B, sum(N) AS N FROM ZR GROUP BY DjelatnikID), "
        "X AS (SELECT DjelatnikID FROM P ORDER BY B DESC LIMIT 1), Y AS (SELECT DjelatnikID FROM P ORDER BY "
        "N DESC "
        "LIMIT 1), W AS (SELECT coalesce((SELECT round(coalesce(O.NajnizaPlacaKolektivni, 0), 2) FROM "
        "PlacaObracunParametri O WHERE O.ID IN (SELECT ObracunID FROM Z) ORDER BY O.DatumObracuna DESC LIMIT "
        "1), 0) "
        "AS W) ";
    // The number of employees, in one of two ways. The alternative counts the different people who
    // have a regular-work item. The default divides the hours worked by the monthly hours and
    // truncates: 1700 hours at 168 a month give 10. Advance runs are kept out of the divisor,
    // otherwise the same month would enter it twice, and 1700 / 336 would give 5. A divisor of 0
    // yields 0 instead of a division error.
    const QString aop01 =
        alternativni
            ? "(SELECT count(DISTINCT Z.DjelatnikID) FROM Z JOIN PlacaStavke S ON S.ZaglavljeID = Z.ID JOIN "
              "PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID WHERE " +
                  redovan + ")"
            : "(SELECT CASE WHEN M > 0 THEN trunc(H / M) ELSE 0 END FROM (SELECT (SELECT "
              "coalesce(sum(coalesce(S.BrojSati, 0)), 0) FROM Z JOIN PlacaStavke S ON S.ZaglavljeID = Z.ID "
              "JOIN "
              "PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID WHERE " +
                  redovan +
                  " AND coalesce(V.UlaziUSatnicu, 0) = 1) AS H, (SELECT "
                  "coalesce(sum(coalesce(O.MjesecnaSatnica, 0)), "
                  "0) FROM PlacaObracunParametri O WHERE O.ID IN (SELECT ObracunID FROM Z) AND "
                  "coalesce(O.IsplataAkontacije, 0) = 0) AS M) HM)";
    ado::TADOQuery q(nullptr, QStringLiteral("qAOP"));
    q.SetConnection(&conn_);
    // The outer SELECT has no FROM, so exactly one row comes back even when the period has no
    // headers, and the sums are then 0. AOP 06 rounds tax and surtax the same way as N does and
    // adds the contributions whose code begins with "iz". AOP 07 and 08 leave out headers without
    // a positive amount, so an empty payroll does not become the lowest salary. AOP 10 and 12 take
    // the regular-work headers of the employees found by X and Y. With no agreed lowest salary AOP
    // 15 is 0.
    q.SQL.SetText(
        izvor + "SELECT " + aop01 + " AS A01, (SELECT coalesce(sum(B), 0) FROM ZR WHERE DatumIsplate < " + t +
        ") AS A02, (SELECT coalesce(sum(B), 0) FROM ZR WHERE ObracunID = " + funkcije::GuidLiteral(o.ID) +
        ") AS A03, (SELECT coalesce(sum(round(coalesce(PorezIznos, 0) + "
        "coalesce(GodisnjaKorekcijaPorezIznos, 0), 2) + "
        "round(coalesce(PrirezIznos, 0) + coalesce(GodisnjaKorekcijaPrirezIznos, 0), 2)), 0) FROM Z) + "
        "(SELECT "
        "coalesce(sum(round(coalesce(D.IznosDoprinosa, 0), 2)), 0) FROM PlacaDoprinosiPrometna D JOIN Z ON "
        "Z.ID = "
        "D.ZaglavljeID JOIN PlacaOsnovniDoprinosiStavke S ON S.ID = D.OsnovniDoprinosiStavkeID JOIN "
        "PlacaOsnovniDoprinosi B ON B.ID = S.ZaglavljeID WHERE B.Sifra LIKE 'iz%') AS A06, (SELECT "
        "coalesce(min(B), 0) "
        "FROM (SELECT sum(B) AS B FROM ZR WHERE B > 0 GROUP BY DjelatnikID) M) AS A07, (SELECT "
        "coalesce(min(N), 0) FROM "
        "(SELECT sum(N) AS N FROM ZR WHERE coalesce(NetoUkupno, 0) > 0 GROUP BY DjelatnikID) M) AS A08, "
        "(SELECT "
        "coalesce(max(B), 0) FROM P) AS A09, (SELECT coalesce(sum(B), 0) FROM ZR WHERE Redovan AND "
        "DjelatnikID = "
        "(SELECT DjelatnikID FROM X)) AS A10, (SELECT coalesce(max(N), 0) FROM P) AS A11, (SELECT "
        "coalesce(sum(N), 0) "
        "FROM ZR WHERE Redovan AND DjelatnikID = (SELECT DjelatnikID FROM Y)) AS A12, (SELECT count(*) FROM "
        "P WHERE B "
        "= (SELECT min(B) FROM P)) AS A13, (SELECT count(*) FROM P, W WHERE P.B < W.W) AS A14, (SELECT CASE "
        "WHEN W.W > "
        "0 THEN (SELECT count(*) FROM P WHERE P.B = W.W) ELSE 0 END FROM W) AS A15");
    q.Open();
    PodaciSPL p{};
    // Indexes 3 and 4 are missing because the statement has no columns A04 and A05; they are
    // calculated below. The index is raised by one and padded to two digits, so 5 reads column
    // A06.
    for (int i : {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        p[static_cast<size_t>(i)] =
            q.FieldByName(QStringLiteral("A%1").arg(i + 1, 2, 10, QLatin1Char('0'))).AsCurrency();
    // These two lines keep both equations printed in row 4, 04=02+03 and 04=05+06, exact to the
    // cent. The order matters, as AOP 05 is taken from the finished AOP 04: 1000.00 + 500.00 =
    // 1500.00, less 400.00 in AOP 06, leaves 1100.00.
    p[3] = p[1] + p[2];
    p[4] = p[3] - p[5];
    return p;
}

// Works from its arguments alone and prints the employer's data as given, whether or not
// GreskePoslodavca has complaints about it. An empty datum leaves out the place and date beside
// the signature fields.
QString ObrazacSPL::Html(const QString& modul, const QDate& isplata, const PodaciSPL& p,
                         const PoslodavacTMP& r, bool osjencaj, const QString& datum) {
    // The leading space belongs to the value: it is appended directly to a class name in the
    // markup and has to separate the two classes.
    const QString sjena = osjencaj ? QStringLiteral(" bojaSiva") : QString();
    const QString mjesec = QStringLiteral("%1").arg(isplata.month(), 2, 10, QLatin1Char('0'));
    QString h = HtmlGlava(modul + QStringLiteral(" - OBRAZAC SPL"));
    h += QStringLiteral(
             "<table style=\"width: 90%; border: none\" cellspacing=\"0\">\r\n<tr><td style=\"width: "
             "15%\">&nbsp;</td><td style=\"width: 70%\">&nbsp;</td><td class=\"okvirLTRB fontSrednji\" "
             "style=\"width: 15%; text-align: center\"><b>Obrazac SPL</b></td></tr>\r\n<tr><td "
             "colspan=\"3\" class=\"fontVeliki\" style=\"text-align: center\"><b>STATISTIČKI IZVJEŠTAJ O "
             "ISPLATAMA PLAĆA</b></td></tr>\r\n<tr><td colspan=\"3\" style=\"text-align: center\"><b>u "
             "mjesecu &nbsp;%1.&nbsp;%2. godine</b></td></tr>\r\n</table>\r\n<div><br></div>\r\n")
             .arg(mjesec)
             .arg(isplata.year());
    // The left and right lists are printed side by side by index, so both must keep the five
    // entries that the loop below expects.
    const std::pair<const char*, QString> lijevo[] = {{"OIB:", r.OIB},
                                                      {"Naziv obveznika:", r.Naziv},
                                                      {"Poštanski broj:", r.BrojPoste},
                                                      {"Mjesto:", r.NazivPoste},
                                                      {"Ulica i kbr:", r.Adresa}};
    const std::pair<const char*, QString> desno[] = {
        {"Razdoblje:", mjesec + "-" + QString::number(isplata.year())},
        {"Djelatnost:", r.SifraDjelatnosti},
        {"Županija:", r.SifraZupanije},
        {"Općina:", r.SifraOpcine},
        {"Ozn.vlasništva:", r.OznakaVlasnistva}};
    h += QStringLiteral("<table style=\"width: 90%; border: none\" cellspacing=\"0\">\r\n");
    // All five values go into one arg call, which replaces them in a single pass. With chained
    // calls a name containing something like "%3" would be taken for a placeholder and filled with
    // the next value.
    for (int i = 0; i < 5; ++i)
        h += QStringLiteral(
                 "<tr><td style=\"width: 20%; text-align: right\">%1</td><td class=\"okvirLTRB%5\" "
                 "style=\"width: 45%\">%2&nbsp;</td><td style=\"width: 5%\">&nbsp;</td><td style=\"width: "
                 "20%; text-align: right\">%3</td><td class=\"okvirLTRB%5\" style=\"width: "
                 "10%\">%4&nbsp;</td></tr>\r\n")
                 .arg(HtmlSPL(QString::fromUtf8(lijevo[i].first)), HtmlSPL(lijevo[i].second),
                      HtmlSPL(QString::fromUtf8(desno[i].first)), HtmlSPL(desno[i].second), sjena);
    h += QStringLiteral(
        "</table>\r\n<div>&nbsp;</div>\r\n<table style=\"width: 90%; border: none\" "
        "cellspacing=\"0\">\r\n<tr><td class=\"fontNajmanji\" colspan=\"4\" style=\"text-align: "
        "right\">[Iznosi bez decimala, broj radnika u cijelom broju]</td></tr>\r\n<tr><td "
        "class=\"okvirLTRB bojaSiva\" colspan=\"2\">REDNI BROJ I OPIS</td><td class=\"okvirTRB "
        "bojaSiva\">AOP<br>oznaka</td><td class=\"okvirTRB bojaSiva\">Broj / Iznos</td></tr>\r\n<tr><td "
        "class=\"okvirLRB fontNajmanji\" colspan=\"2\">1</td><td class=\"okvirRB "
        "fontNajmanji\">2</td><td class=\"okvirRB fontNajmanji\">3</td></tr>\r\n");
    for (int i = 0; i < 15; ++i) {
        const OpisSPL& o = kAopSPL[i];
        const char* okvir = o.bezDonjegOkvira ? "okvirLR" : "okvirLRB";
        // Here the calls are chained, because the AOP number needs its own padding to two digits.
        // The first call fills %1 to %4, the next fills %5 and the last %6 and %7. This works as
        // long as the row texts in kAopSPL contain no percent sign followed by a digit.
        h += QStringLiteral(
                 "<tr><td class=\"%1\" style=\"width: 5%\">%2</td><td class=\"%3\" style=\"width: "
                 "65%\">%4</td><td class=\"%3\" style=\"width: 10%; text-align: center\">%5</td><td "
                 "class=\"%3%6\" style=\"width: 20%; text-align: right\">%7</td></tr>\r\n")
                 .arg(QString::fromLatin1(okvir),
                      *o.redni ? QString::fromLatin1(o.redni) : QStringLiteral("&nbsp;"),
                      QString::fromLatin1(o.bezDonjegOkvira ? "okvirR" : "okvirRB"),
                      HtmlSPL(QString::fromUtf8(o.naziv)))
                 .arg(i + 1, 2, 10, QLatin1Char('0'))
                 .arg(sjena, CijeliIspisa(p[static_cast<size_t>(i)]));
    }
    h += QStringLiteral("</table>\r\n<div>&nbsp;</div>\r\n<table style=\"width: 90%; border: none\" "
                        "cellspacing=\"0\">\r\n");
    const std::pair<const char*, QString> potpis[] = {{"Osoba za zastupanje:", r.ImeOdgovorneOsobe},
                                                      {"Osoba za kontakt:", r.ImeKontaktOsobe},
                                                      {"Telefon za kontakt:", r.Telefon},
                                                      {"Telefax:", r.Telefax},
                                                      {"Adresa e-pošte:", r.Email}};
    // The left column stays blank except in the last row, which carries the place and date when a
    // date was given.
    for (int i = 0; i < 5; ++i)
        h += QStringLiteral(
                 "<tr><td style=\"width: 50%\">%1</td><td style=\"width: 25%; text-align: right\">%2</td><td "
                 "class=\"okvirLTRB\" style=\"width: 25%\">%3&nbsp;</td></tr>\r\n")
                 .arg(i == 4 && !datum.isEmpty() ? HtmlSPL(r.Mjesto + " - " + datum)
                                                 : QStringLiteral("&nbsp;"),
                      HtmlSPL(QString::fromUtf8(potpis[i].first)), HtmlSPL(potpis[i].second));
    h += QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
    return h;
}

// Returns one line per field that fails, each ended by CR LF, and an empty text when nothing was
// found. The checks do not stop at the first failure, so the user sees the whole list at once.
// Within a field the tests are chained, so an empty value is reported as missing and not also as
// having the wrong length.
QString ObrazacSPL::GreskePoslodavca(const PoslodavacTMP& r) {
    QString g;
    const auto redak = [&g](const char* t) { g += QString::fromUtf8(t) + QStringLiteral("\r\n"); };
    const auto broj = [](const QString& s) {
        bool ok = false;
        const int n = s.toInt(&ok);
        return ok ? n : 0;
    };
    // Both limits are included, so a name of exactly 6 or exactly 40 characters passes. Length is
    // counted in QString characters, not in UTF-8 bytes, so a letter such as "Š" counts as one.
    const auto izmedu = [](const QString& s, int od, int doZnakova) {
        return s.length() >= od && s.length() <= doZnakova;
    };
    if (r.OIB.length() != 11)
        redak("- OIB treba imati 11 znamenki");
    if (r.Naziv.isEmpty())
        redak("- Naziv podućeza nije upisan");
    if (r.BrojPoste.length() != 5)
        redak("- Broj pošte treba imati 5 znamenki");
    if (r.NazivPoste.isEmpty())
        redak("- Naziv mjesta nije upisan");
    else if (r.NazivPoste.length() > 25)
        redak("- Naziv mjesta može imati najviše 25 znakova");
    if (r.Adresa.isEmpty())
        redak("- Adresa nije upisana");
    else if (r.Adresa.length() > 40)
        redak("- Adresa može imati najviše 40 znakova");
    if (r.SifraDjelatnosti.isEmpty())
        redak("- Šifra djelatnosti nije upisana");
    else if (r.SifraDjelatnosti.length() != 5)
        redak("- Šifra djelatnosti mora imati 5 znakova");
    if (r.SifraOpcine.isEmpty())
        redak("- Šifra općine nije upisana");
    else if (broj(r.SifraOpcine) > 999)
        redak("- Šifra općine nije ispravna");
    if (r.OznakaVlasnistva.isEmpty())
        redak("- Oznaka vlasništva nije upisana");
    else if (broj(r.OznakaVlasnistva) > 7)
        redak("- Oznaka vlasništva mora biti broj između 1 i 7");
    if (r.ImeOdgovorneOsobe.isEmpty())
        redak("- Osoba za zastupanje nije upisana");
    else if (!izmedu(r.ImeOdgovorneOsobe, 6, 40))
        redak("- Osoba za zastupanje mora imati između 6 i 40 znakova");
    if (r.ImeKontaktOsobe.isEmpty())
        redak("- Kontakt osoba nije upisana");
    else if (!izmedu(r.ImeKontaktOsobe, 6, 40))
        redak("- Kontakt osoba mora imati između 6 i 40 znakova");
    if (r.Telefon.isEmpty())
        redak("- Kontakt telefon nije upisan");
    else if (!izmedu(r.Telefon, 7, 10))
        redak("- Kontakt telefon mora imati između 7 i 10 znamenki");
    if (r.Telefax.isEmpty())
        redak("- Fax nije upisan");
    else if (!izmedu(r.Telefax, 7, 10))
        redak("- Fax mora imati između 7 i 10 znamenki");
    if (r.Email.isEmpty())
        redak("- E-mail adresa nije upisana");
    else if (!izmedu(r.Email, 6, 100))
        redak("- E-mail adresa mora imati između 6 i 100 znakova");
    else if (!r.Email.contains(QLatin1Char('@')))
        redak("- E-mail adresa mora imati oznaku @");
    return g;
}

// Pairs each value with the address of its cell in the form's worksheet; the addresses are fixed,
// so a change of the sheet's layout has to be followed here. The number of employees comes in as
// aop01 and p[0] is not used, so the caller decides which count is delivered.
std::vector<excel::CellText> ObrazacSPL::CelijeXLS(const QDate& isplata, const PodaciSPL& p,
                                                   const Currency& aop01, const PoslodavacTMP& r) {
    // The decimals are cut off, not rounded: 1234.99 is delivered as 1234. Each amount is cut by
    // itself, so the whole numbers need not add up: 100.60 + 200.60 = 301.20 becomes 100, 200 and
    // 301.
    const auto cijeli = [](const Currency& c) { return QString::number(c.truncated()); };
    // The period in J7 is written year first, such as 2024-05, while the HTML page shows the same
    // month as 05-2024.
    std::vector<excel::CellText> c = {{"B5", r.OIB},
                                      {"B7", r.Naziv},
                                      {"B9", r.BrojPoste},
                                      {"D9", r.NazivPoste},
                                      {"B11", r.Adresa},
                                      {"J7", QStringLiteral("%1-%2")
                                                 .arg(isplata.year(), 4, 10, QLatin1Char('0'))
                                                 .arg(isplata.month(), 2, 10, QLatin1Char('0'))},
                                      {"J9", r.SifraDjelatnosti},
                                      {"J13", r.SifraOpcine},
                                      {"J15", r.OznakaVlasnistva},
                                      {"I23", cijeli(aop01)},
                                      {"I24", cijeli(p[1])},
                                      {"I25", cijeli(p[2])}};
    // The row is the AOP number plus 22 and the array index is the AOP number less 1, so AOP 05
    // goes from p[4] to I27 and AOP 15 from p[14] to I37. The loop begins at 5: no value is
    // supplied for I26, the place of AOP 04, which is the sum of the two cells above it.
    for (int aop = 5; aop <= 15; ++aop)
        c.push_back({QStringLiteral("I%1").arg(aop + 22), cijeli(p[static_cast<size_t>(aop - 1)])});
    c.insert(c.end(), {{"G39", r.ImeOdgovorneOsobe},
                       {"G41", r.ImeKontaktOsobe},
                       {"G43", r.Telefon},
                       {"G45", r.Telefax},
                       {"G47", r.Email}});
    return c;
}

} // namespace payroll::obrasci
