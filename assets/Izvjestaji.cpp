/*
 * Builds the printouts of fixed assets as HTML and the DI register also as tax XML; the SQL here
 * only reads. Most reports compose a query from optional conditions, run it through a TADOQuery
 * and append markup to one string while walking the rows. The DI register goes in two steps:
 * PodaciDI runs UpitDI and derives the amounts of each row, then HtmlDI or XmlDI works from those
 * rows and the company data of UcitajTvrtku. Reports answering a StranicaIspisa split the page
 * into head, parameter block and body, which belong together in that order. No state passes from
 * one call to the next.
 */
#include "assets/Izvjestaji.h"

#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"
#include "tax/XmlEPorezne.h"

#include <QRegularExpression>

namespace assets {

namespace {

using rtl::Currency;

// Keys enter the SQL text of this code through this literal form and dates through D, because the
// queries are put together as text and not with bound parameters.
QString K(const QString& id) {
    return funkcije::KljucLiteral(id);
}

QString D(const QDate& d) {
    return funkcije::DatumLiteral(d);
}

// Escapes plain text for the markup. PocetakStranice, Parametar and RedZbroja escape what they are
// given, while Celija takes finished markup, so its callers escape names and descriptions first;
// escaping twice would print the entities themselves.
QString H(const QString& t) {
    return t.toHtmlEscaped();
}

// Amounts print with two decimals. The quantities of the inventory card need three and call the
// formatter directly.
QString Iznos(Currency c) {
    return shell::FormatirajIznos(c, 2);
}

// An invalid date prints as nothing, so a card that was not written off gets an empty cell.
QString Kratki(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// Reads a column of the current row as an exact decimal; the sums of the reports are added in this
// type, so no binary fractions creep into the cents.
Currency C(ado::TADOQuery& q, const char* polje) {
    return q.FieldByName(QString::fromLatin1(polje)).AsCurrency();
}

QString T(ado::TADOQuery& q, const char* polje) {
    return q.FieldByName(QString::fromLatin1(polje)).AsString();
}

// A database null becomes an invalid QDate, which Kratki prints as empty and the isValid tests of
// HtmlDI and XmlDI recognise. The time part of a timestamp is dropped.
QDate Dt(ado::TADOQuery& q, const char* polje) {
    const QVariant v = q.FieldByName(QString::fromLatin1(polje)).Value();
    return v.isNull() ? QDate() : v.toDateTime().date();
}

// "1234.50": the file's number form.
QString IznosXml(Currency c) {
    // Rounds to the cent first and then cuts the last two characters, which fits a text with four
    // decimals: 1234.5 is written as 1234.5000 and becomes 1234.50. Without the rounding the cut
    // would truncate, and 0.129 would end as 0.12 and not 0.13.
    return c.roundedTo(2).toSqlString().chopped(2);
}

QString PocetakStranice(const QString& naslov) {
    // Opens html and body and leaves them open; whoever starts a page here has to end it with the
    // closing tags. The head declares windows-1250, so the bytes of the saved page have to be in
    // that encoding for the Croatian letters to show.
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html><head>"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
                          "<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\"><title>") +
           H(naslov) +
           QStringLiteral("</title><style type=\"text/css\">td { padding: 1mm }</style></head><body>\n");
}

// One row of a parameter table, label in bold. It has no table tags of its own: BlokParametara and
// HtmlObracunaAmortizacije supply them.
QString Parametar(const QString& natpis, const QString& vrijednost) {
    return QStringLiteral("<tr><td><b>") + H(natpis) + QStringLiteral("</b></td><td>") + H(vrijednost) +
           QStringLiteral("</td></tr>\n");
}

// The parameter block of a print: one bold label and one value per row of a table without
// spacing, then an empty block.
class BlokParametara {
public:
    // Rows appear in the order of the calls. An empty value still prints its label, so callers
    // test the optional criteria before calling.
    void Red(const QString& natpis, const QString& vrijednost) { redovi_ += Parametar(natpis, vrijednost); }
    QString Html() const {
        return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">\n") + redovi_ +
               QStringLiteral("</table>\n<br>\n");
    }

private:
    QString redovi_;
};

// A row's name by its key (empty without a key).
QString NazivPoKljucu(ado::TADOConnection& conn, const QString& tablica, const QString& id) {
    // Leaves without a query when there is no key, so an optional criterion costs nothing. The
    // table name goes into the SQL as it stands and is meant to be a constant of the code.
    if (id.isEmpty())
        return {};
    return conn.ExecuteScalar(QStringLiteral("SELECT Naziv FROM %1 WHERE ID = ").arg(tablica) + K(id))
        .toString();
}

// The home currency's code on the date, as the currency periods keep it.
QString DomacaValuta(ado::TADOConnection& conn, const QDate& d) {
    // The period lookup takes a date with time, so the day is asked for at its midnight. Unlike
    // OznakaValute, which knows just the one changeover date, this reads the stored currency
    // periods.
    return funkcije::OznakaDomaceValute(conn, QDateTime(d, QTime(0, 0)));
}

// "Stavke:" of a print: the cards in use or written off; none for all cards.
QString NazivIzboraStavki(IzborStavki s) {
    // NR and IR differ in how UvjetStavki treats a card written off within the period, yet on
    // paper both are named alike.
    switch (s) {
    case IzborStavki::NR:
    case IzborStavki::IR:
        return QStringLiteral("Nerasknjižene");
    case IzborStavki::R:
        return QStringLiteral("Rasknjižene");
    case IzborStavki::S:
        break;
    }
    return {};
}

// The number range, or the dates with the currency of the to-date.
void KriterijIspisa(BlokParametara& b, ado::TADOConnection& conn, bool poBroju, int odBroja, int doBroja,
                    const QDate& od, const QDate& do_) {
    // Prints the criterion the query really used: the reports filter either by number or by date,
    // so the other pair of values would mislead. The currency is shown with the dates alone,
    // because it is looked up for the to-date.
    if (poBroju) {
        b.Red(QStringLiteral("Od broja:"), QString::number(odBroja));
        b.Red(QStringLiteral("Do broja:"), QString::number(doBroja));
    } else {
        b.Red(QStringLiteral("Od datuma:"), Kratki(od));
        b.Red(QStringLiteral("Do datuma:"), Kratki(do_));
        b.Red(QStringLiteral("Valuta:"), DomacaValuta(conn, do_));
    }
}

// Turns the choice of cards into a condition on the write-off date. For 1.1. to 31.12.2023, a card
// bought in 2020 and written off on 30.6.2023 is taken by NR (still in use at the start), by R
// (written off within the period) and by S, but not by IR, which wants it in use after the last
// day. A write-off on 31.12.2023 itself also fails IR, since its comparison is strict.
QString UvjetStavki(IzborStavki s, const QDate& od, const QDate& do_) {
    switch (s) {
    case IzborStavki::NR:
        return QStringLiteral(
                   " AND (z.DatumRasknjizenja IS NULL OR z.DatumRasknjizenja >= %1) AND z.DatumNabave <= %2")
            .arg(D(od), D(do_));
    case IzborStavki::IR:
        // The to-date stands twice in this text under the same placeholder, so one argument fills
        // both places.
        return QStringLiteral(
                   " AND (z.DatumRasknjizenja IS NULL OR z.DatumRasknjizenja > %1) AND z.DatumNabave <= %1")
            .arg(D(do_));
    case IzborStavki::R:
        return QStringLiteral(" AND z.DatumRasknjizenja >= %1 AND z.DatumRasknjizenja <= %2")
            .arg(D(od), D(do_));
    case IzborStavki::S:
        return QStringLiteral(" AND z.DatumNabave <= %1").arg(D(do_));
    }
    // Reached just for a value outside the enumeration; the query then runs without a condition on
    // the cards.
    return {};
}

// The short mark HtmlDI prints in the top left corner; it tells NR from IR, which
// NazivIzboraStavki does not.
QString Oznaka(IzborStavki s) {
    switch (s) {
    case IzborStavki::NR:
        return QStringLiteral("NR");
    case IzborStavki::IR:
        return QStringLiteral("IR");
    case IzborStavki::R:
        return QStringLiteral("R");
    case IzborStavki::S:
        return QStringLiteral("S");
    }
    return {};
}

} // namespace

// Croatia changed from the kuna to the euro on 1.1.2023, so 31.12.2022 still answers HRK and the
// next day EUR. No database is asked.
QString OznakaValute(const QDate& datum) {
    return datum < QDate(2023, 1, 1) ? QStringLiteral("HRK") : QStringLiteral("EUR");
}

// Answers 0 when the entity has no cards, because MAX over no rows is null and COALESCE replaces
// it. An empty book key means the highest number across all books of the entity.
int NajveciInventurniBroj(ado::TADOConnection& conn, const QString& ro, const QString& knjigaID) {
    return conn
        .ExecuteScalar(
            "SELECT COALESCE(MAX(InventurniBroj), 0) FROM OsnovnaZaglavlja WHERE RadnaOrganizacijaID = " +
            K(ro) + (knjigaID.isEmpty() ? QString() : " AND KnjigaID = " + K(knjigaID)))
        .toInt();
}

// Builds the one query behind the DI register: a row per card with its lines summed into what came
// before the period, what happened within it and what stands at its end. It merely returns text;
// PodaciDI runs it and reads the columns by the aliases given here, so an alias and its reader
// have to change together.
QString UpitDI(const QString& ro, const ParametriDI& p) {
    const QString od = D(p.odDatuma);
    const QString do_ = D(p.doDatuma);
    // Both ends count, and the earlier lines stop just before the from-date, so a line falls into
    // one of the two sums and not into both. With 1.1.2023 as the start, a line of 31.12.2022 is
    // carried forward and one of 1.1.2023 belongs to the period.
    const QString uPeriodu = QStringLiteral("s.Datum >= %1 AND s.Datum <= %2").arg(od, do_);
    const QString ranije = QStringLiteral("s.Datum < %1").arg(od);
    QString grupa;
    // An empty grupa later means no grouping. Otherwise it names the account column by which the
    // chart of accounts is joined once more as KP, for the headings and the sort order.
    if (p.grupiranje != Grupiranje::Bez)
        grupa = p.grupiranje == Grupiranje::KontoNabave ? QStringLiteral("z.KontoNabaveID")
                                                        : QStringLiteral("z.KontoIspravkaID");
    // The lines are joined without a date condition and sorted by the CASE expressions, so one
    // pass gives all sums. Stopa comes from the highest-numbered line within the period and is 0
    // when there is none. The AOP mark of the purchase account wins over that of the group if it
    // is not blank. The EXISTS keeps out cards whose first line is dated after the to-date. The
    // first arg call fills %1 to %9 at once; the chained one then takes %10.
    QString sql =
        QStringLiteral(
            "SELECT trim(z.Naziv) AS OZ_Naziv, COALESCE(z.InventurniBroj::text, '') AS OZ_InvBroj, "
            "z.DatumNabave AS "
            "OZ_DatumNabave, trim(z.Opis) AS OZ_Opis, z.VijekTrajanja AS OZ_VijekTrajanja, "
            "z.DatumRasknjizenja AS "
            "OZ_DatumRasknjizenja, COALESCE(trim(g.Naziv), '') AS OZ_AmortSkupinaNaziv, "
            "COALESCE(NULLIF(trim(kn.AopOznakaGfiPodBil), ''), trim(g.AOPOznaka)) AS OZ_AOPOznaka, "
            "%1 AS KontniPlanKonto, %2 AS KontniPlanNaziv, "
            "ROUND(COALESCE(SUM(CASE WHEN %3 THEN COALESCE(s.NabavniDugovniIznos, 0) %4 END), 0), 2) AS "
            "Donos, "
            "ROUND(COALESCE(SUM(CASE WHEN %3 THEN COALESCE(s.IspravakPotrazniIznos, 0) - "
            "COALESCE(s.IspravakDugovniIznos, 0) "
            "END), 0), 2) AS DonosIspravak, "
            "ROUND(COALESCE(SUM(CASE WHEN %5 THEN COALESCE(s.NabavniDugovniIznos, 0) END), 0), 2) AS NabDug, "
            "ROUND(COALESCE(SUM(CASE WHEN %5 THEN COALESCE(s.NabavniPotrazniIznos, 0) END), 0), 2) AS "
            "NabPot, "
            "ROUND(COALESCE(SUM(CASE WHEN %5 THEN COALESCE(s.IspravakDugovniIznos, 0) END), 0), 2) AS "
            "IspDug, "
            "ROUND(COALESCE(SUM(CASE WHEN %5 THEN COALESCE(s.IspravakPotrazniIznos, 0) END), 0), 2) AS "
            "Otpis, "
            "ROUND(COALESCE(SUM(CASE WHEN s.Datum <= %6 THEN (COALESCE(s.NabavniDugovniIznos, 0) - "
            "COALESCE(s.NabavniPotrazniIznos, 0)) - (COALESCE(s.IspravakPotrazniIznos, 0) - "
            "COALESCE(s.IspravakDugovniIznos, 0)) END), 0), 2) AS Zavrsna, "
            "COALESCE(SUM(CASE WHEN s.Datum <= %6 THEN COALESCE(s.Kolicina, 0) END), 0) AS Kolicina, "
            "COALESCE((SELECT x.PostotakAmortizacije FROM OsnovnaStavke x WHERE x.ZaglavljeID = z.ID AND "
            "x.Datum >= %7 AND "
            "x.Datum <= %6 ORDER BY x.RedniBroj DESC LIMIT 1), 0) AS Stopa "
            "FROM OsnovnaZaglavlja z LEFT JOIN OsnovnaStavke s ON s.ZaglavljeID = z.ID LEFT JOIN "
            "OsnovnaAmortizacijskeSkupine g ON g.ID = z.AmortizacijskaSkupinaID LEFT JOIN KontniPlan kn ON "
            "kn.ID = z.KontoNabaveID %8 "
            "WHERE z.RadnaOrganizacijaID = %9 AND z.KnjigaID = %10 AND EXISTS (SELECT 1 FROM OsnovnaStavke f "
            "WHERE "
            "f.ZaglavljeID = z.ID AND f.RedniBroj = 1 AND f.Datum <= %6)")
            .arg(grupa.isEmpty() ? QStringLiteral("''") : QStringLiteral("COALESCE(KP.Konto::text, '')"),
                 grupa.isEmpty() ? QStringLiteral("''")
                                 : QStringLiteral("COALESCE(KP.Naziv::text, '* Stavke bez konta')"),
                 ranije,
                 p.nabavnaSamoDugovno ? QString() : QStringLiteral("- COALESCE(s.NabavniPotrazniIznos, 0)"),
                 uPeriodu, do_, od,
                 grupa.isEmpty() ? QString() : QStringLiteral("LEFT JOIN KontniPlan KP ON KP.ID = ") + grupa,
                 K(ro))
            .arg(K(p.knjigaID));
    // Group and purchase account narrow the register when given; an empty key leaves the condition
    // out, since comparing with an empty key would not mean "all".
    if (!p.grupaID.isEmpty())
        sql += QStringLiteral(" AND z.AmortizacijskaSkupinaID = ") + K(p.grupaID);
    if (!p.kontoID.isEmpty())
        sql += QStringLiteral(" AND z.KontoNabaveID = ") + K(p.kontoID);
    // Comes after the fixed WHERE part because the text it returns begins with AND, and before
    // GROUP BY, which has to follow the last condition.
    sql += UvjetStavki(p.stavke, p.odDatuma, p.doDatuma);
    // Grouping by the card's key covers the other columns of z in PostgreSQL, as they depend on
    // the primary key. Columns of the joined tables that stand outside a sum have to be listed,
    // the KP ones just when that join exists.
    sql += QStringLiteral(" GROUP BY z.ID, g.Naziv, g.AOPOznaka, kn.AopOznakaGfiPodBil") +
           (grupa.isEmpty() ? QString() : QStringLiteral(", KP.Konto, KP.Naziv"));
    // With grouping the account leads the order, because HtmlDI starts a new group each time the
    // account changes between neighbouring rows. Cards without an account come first.
    sql += QStringLiteral(" ORDER BY ") +
           (grupa.isEmpty() ? QString() : QStringLiteral("KP.Konto NULLS FIRST, "));
    switch (p.poredak) {
    case PoredakDI::Skupina:
        sql += QStringLiteral("g.Naziv, z.Naziv");
        break;
    case PoredakDI::Naziv:
        sql += QStringLiteral("z.Naziv");
        break;
    case PoredakDI::InvOznaka:
        sql += QStringLiteral("z.InventurnaOznaka");
        break;
    case PoredakDI::InvBroj:
        sql += QStringLiteral("z.InventurniBroj");
        break;
    case PoredakDI::Datum:
        sql += QStringLiteral("z.DatumNabave");
        break;
    }
    // Number and key break ties, so cards of the same name or date keep the same order, and thus
    // the same ordinal number, from one run to the next.
    sql += QStringLiteral(", z.InventurniBroj, z.ID");
    return sql;
}

// Runs UpitDI and works out the amounts the query does not give. The HTML and the XML take these
// same rows, so both show the same figures as long as they are given the same parameters.
std::vector<StavkaDI> PodaciDI(ado::TADOConnection& conn, const QString& ro, const ParametriDI& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitDI(ro, p));
    q.Open();
    std::vector<StavkaDI> r;
    for (int i = 1; !q.Eof(); q.Next(), ++i) {
        StavkaDI s;
        // Numbers the rows as the query gives them, before the filter below decides which are
        // shown. A filtered printout can therefore jump from 3 to 7, while a card keeps the number
        // it has in the XML.
        s.redniBroj = i;
        s.naziv = T(q, "OZ_Naziv");
        s.invBroj = T(q, "OZ_InvBroj");
        s.opis = T(q, "OZ_Opis");
        s.vijekTrajanja = T(q, "OZ_VijekTrajanja");
        s.skupina = T(q, "OZ_AmortSkupinaNaziv");
        s.aopOznaka = T(q, "OZ_AOPOznaka");
        s.konto = T(q, "KontniPlanKonto");
        s.nazivKonta = T(q, "KontniPlanNaziv");
        s.datumNabave = Dt(q, "OZ_DatumNabave");
        s.datumRasknjizenja = Dt(q, "OZ_DatumRasknjizenja");
        s.donos = C(q, "Donos");
        s.donosIspravak = C(q, "DonosIspravak");
        // The book value at the start: purchases carried forward less the adjustment carried
        // forward, for example 1000 - 400 = 600.
        s.pocetnaKV = s.donos - s.donosIspravak;
        s.nabavnaDugovna = C(q, "NabDug");
        s.nabavnaPotrazna = C(q, "NabPot");
        s.ispravakDugovni = C(q, "IspDug");
        s.otpis = C(q, "Otpis");
        // Either the debits of the period alone or the purchase value at its end. With 1000
        // carried forward, 200 bought and 50 taken off in the period this gives 200 or 1150. The
        // same switch decides in UpitDI whether the amount carried forward is reduced by earlier
        // credits.
        s.nabavna = p.nabavnaSamoDugovno ? s.nabavnaDugovna : s.donos + s.nabavnaDugovna - s.nabavnaPotrazna;
        // The book value before the write-off of the period: the starting value plus the
        // purchases, without subtracting the credits.
        s.knjigovodstvena = s.pocetnaKV + s.nabavnaDugovna;
        // Two ways to the closing value. Take a card with 1000 and 400 carried forward, then 100
        // depreciated, and on disposal 1000 credited and 500 of adjustment debited. The difference
        // gives 600 + 0 - 1000 - 100 = -500, as it leaves the adjustment debit out; the query's
        // sum over all lines to the end gives 0.
        s.zavrsna = p.knjigVrijednostRazlika ? s.pocetnaKV + s.nabavnaDugovna - s.nabavnaPotrazna - s.otpis
                                             : C(q, "Zavrsna");
        s.stopa = C(q, "Stopa").roundedTo(2);
        s.kolicina = C(q, "Kolicina");
        // What the shown columns leave unexplained. In an ordinary year, 600 + 0 - 100 - 500 = 0.
        // In the disposal above it is 600 + 0 - 100 - 0 = 500, which is the purchase credit of
        // 1000 less the adjustment debit of 500.
        s.ostatak = s.pocetnaKV + s.nabavnaDugovna - s.otpis - s.zavrsna;
        // Marks the rows a control printout shows; the first switch wins when both are set, and
        // without either the row keeps the default of the structure. The comparison is made in
        // whole units: 100.40 against 100.60 rounds to 100 and 101 and counts as a difference,
        // while 100.10 against 100.40 does not. Rows not shown stay in the result.
        if (p.samoNeuskladjene)
            s.prikazana = s.zavrsna.roundedTo(0) != (s.pocetnaKV + s.nabavnaDugovna - s.otpis).roundedTo(0);
        else if (p.samoKolicinaNulaSVrijednoscu)
            s.prikazana = s.kolicina == Currency() && s.zavrsna != Currency();
        // Hidden rows are handed on as well, because HtmlDI adds them to the grand total.
        r.push_back(s);
    }
    return r;
}

// Collects the entity's name, address, tax office and contacts for the head of the DI form and its
// XML. The post office and the tax office are outer joins, so an entity without them still gives
// its other data.
PodaciTvrtke UcitajTvrtku(ado::TADOConnection& conn, const QString& ro) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT trim(RO.Naziv) AS Naziv, trim(RO.NazivDjelatnosti) AS Djelatnost, trim(RO.Adresa) AS Ulica, "
        "trim(RO.Adresa_KucniBroj) AS Broj, trim(RO.Adresa_DodatakKucnomBroju) AS Dodatak, "
        "trim(RO.PorezniBroj) AS OIB, "
        "trim(RO.Mjesto) AS Mjesto, trim(RO.FunkcijaOdgovorneOsobe) AS Funkcija, trim(RO.ImeOdgovorneOsobe) "
        "AS Ime, "
        "trim(RO.TelefonKontaktOsobe) AS Telefon, trim(RO.EmailKontaktOsobe) AS Email, "
        "trim(RO.SifraDjelatnosti) AS "
        "SifraDjelatnosti, trim(PUI.Broj::text) AS Ispostava, trim(RO.ImeKontaktOsobeKnjigovodstvo) AS ImeK, "
        "trim(RO.PrezimeKontaktOsobeKnjigovodstvo) AS PrezimeK, trim(RO.EmailKontaktOsobeKnjigovodstvo) AS "
        "EmailK, "
        "trim(RO.TelefonKontaktOsobeKnjigovodstvo) AS TelefonK, RO.EPoreznaSufiksNazivaObrazaca AS Sufiks, "
        "RO.EPoreznaPutanjaDoObrazaca AS Putanja, P.Broj AS PostaBroj, P.Naziv AS PostaNaziv FROM "
        "RadneOrganizacije RO "
        "LEFT JOIN Poste P ON P.ID = RO.PostaID LEFT JOIN PorezneUpraveIspostave PUI ON PUI.ID = "
        "RO.PoreznaUpravaIspostavaID WHERE RO.ID = " +
        K(ro));
    q.Open();
    PodaciTvrtke t;
    // An unknown key answers an empty structure and no error. XmlDI then reports the missing name,
    // tax number and the like through its checks.
    if (q.IsEmpty())
        return t;
    t.naziv = T(q, "Naziv");
    t.djelatnost = T(q, "Djelatnost");
    t.ulica = T(q, "Ulica");
    const QString broj = T(q, "Broj");
    const QString dodatak = T(q, "Dodatak");
    // The addition to the house number follows it without a space: a street with number 12 and
    // addition a reads "street 12a". Without a number the space before it is dropped too.
    t.adresa = t.ulica + (broj.isEmpty() ? QString() : QStringLiteral(" ") + broj) + dodatak;
    // The XML has a field of its own for the house number, so it is kept apart from the street,
    // with inner spaces removed: "12 a" becomes "12a".
    t.kucniBroj = QString(broj + dodatak).remove(QLatin1Char(' '));
    // "bb" is the usual Croatian mark for an address without a house number; it keeps the field
    // from being empty.
    if (t.kucniBroj.isEmpty())
        t.kucniBroj = QStringLiteral("bb");
    t.oib = T(q, "OIB");
    t.mjesto = T(q, "Mjesto");
    t.funkcija = T(q, "Funkcija");
    t.ime = T(q, "Ime");
    t.telefon = T(q, "Telefon");
    t.email = T(q, "Email");
    // The file takes the four digits of the class of activity the register holds as "25.62".
    t.sifraDjelatnosti = T(q, "SifraDjelatnosti").remove(QRegularExpression(QStringLiteral("[^0-9]")));
    t.ispostava = T(q, "Ispostava");
    t.imeKnjigovodstvo = T(q, "ImeK");
    t.prezimeKnjigovodstvo = T(q, "PrezimeK");
    t.emailKnjigovodstvo = T(q, "EmailK");
    t.telefonKnjigovodstvo = T(q, "TelefonK");
    t.sufiksObrasca = T(q, "Sufiks");
    t.putanjaObrazaca = T(q, "Putanja");
    t.postaBroj = T(q, "PostaBroj");
    t.postaNaziv = T(q, "PostaNaziv");
    return t;
}

namespace {

// Running totals of the DI columns, used once for the whole register and once for the current
// account. Starting a new group means assigning a fresh object, as the decimals begin at zero. The
// rate, service life and marks are not summed.
struct ZbrojDI {
    Currency donos, nabDug, nabPot, nabavna, knjig, kolicina, ispDug, otpis, zavrsna, ostatak;
    void Dodaj(const StavkaDI& s) {
        donos += s.donos;
        nabDug += s.nabavnaDugovna;
        nabPot += s.nabavnaPotrazna;
        nabavna += s.nabavna;
        knjig += s.knjigovodstvena;
        kolicina += s.kolicina;
        ispDug += s.ispravakDugovni;
        otpis += s.otpis;
        zavrsna += s.zavrsna;
        ostatak += s.ostatak;
    }
};

// The trailing non-breaking space gives an empty cell content, so that its border is drawn. All
// three arguments go into one arg call, which replaces the placeholders in a single pass; a card
// named "50%1" is thus not taken for a template.
QString Celija(const QString& t, const char* klasa = "okvirLB", const char* poravnanje = "left") {
    return QStringLiteral("<td class=\"%1\" align=\"%2\">%3&nbsp;</td>")
        .arg(QLatin1String(klasa), QLatin1String(poravnanje), t);
}

// Builds a total row whose cells have to cover the same columns as the rows of HtmlDI. The short
// form takes 3 for the label, then 1 + 1 + 2 + 1 + 1 + 2 = 11; the extended one 4 + 3 + 1 + 1 + 2
// + 2 + 1 + 1 + 2 + 1 = 18. A column added to the table needs its cell or a wider colspan here.
QString RedZbroja(const QString& natpis, const ZbrojDI& z, bool prosireni) {
    // A template used again for each amount: arg returns a filled copy and leaves the placeholder
    // in the original.
    const QString siva =
        QStringLiteral("<td class=\"okvirLB\" align=\"right\" bgcolor=\"#F0F0F0\"><b>%1</b></td>");
    QString r = QStringLiteral("<tr><td class=\"okvirLB\" colspan=\"%1\" align=\"right\"><b>%2</b></td>")
                    .arg(prosireni ? 4 : 3)
                    .arg(H(natpis));
    if (prosireni)
        r += siva.arg(Iznos(z.donos)) + siva.arg(Iznos(z.nabDug)) + siva.arg(Iznos(z.nabPot));
    r += siva.arg(Iznos(z.nabavna));
    r += QStringLiteral("<td class=\"okvirLRB\" align=\"right\" bgcolor=\"#F0F0F0\"><b>%1</b></td>")
             .arg(Iznos(z.knjig));
    r += QStringLiteral("<td class=\"okvirLB\" colspan=\"2\">&nbsp;</td>");
    if (prosireni)
        r += siva.arg(Iznos(z.kolicina)) + siva.arg(Iznos(z.ispDug));
    r += siva.arg(Iznos(z.otpis));
    r += QStringLiteral("<td class=\"okvirLRB\" align=\"right\" bgcolor=\"#F0F0F0\"><b>%1</b></td>")
             .arg(Iznos(z.zavrsna));
    if (prosireni)
        r += QStringLiteral("<td class=\"okvirLB\" colspan=\"2\">&nbsp;</td>") + siva.arg(Iznos(z.ostatak));
    else
        r += QStringLiteral("<td class=\"okvirLRB\" colspan=\"2\">&nbsp;</td>");
    return r + QStringLiteral("</tr>\n");
}

// The short form prints a negative book value as zero, so -12.50 appears as 0.00, while the
// extended one shows it as it is. This touches just the printed cell; ZbrojDI adds the real
// amount.
Currency NulaAkoNegativno(Currency c, bool prosireni) {
    return !prosireni && c < Currency() ? Currency() : c;
}

} // namespace

// Writes the DI form from its arguments alone, without a connection; even today's date comes from
// the caller. The rows have to be in the order UpitDI gives for the same parameters, because the
// group headings depend on neighbouring rows.
QString HtmlDI(const std::vector<StavkaDI>& stavke, const PodaciTvrtke& t, const ParametriDI& p,
               const QString& nazivKonta, const QString& nazivSkupine, const QDate& danas) {
    const bool x = p.prosireni;
    // The extended form adds seven columns to the eleven: inventory number, three amounts of
    // purchase value, quantity, adjustment debit and remainder. The same flag has to switch the
    // heading, the row and the total alike, or the cells slide under the wrong titles.
    const int stupaca = x ? 18 : 11;
    QString h = PocetakStranice(QStringLiteral("OSNOVNA SREDSTVA - POPIS DUGOTRAJNE IMOVINE"));
    h += QStringLiteral(
             "<table width=\"100%\" border=\"0\"><tr><td width=\"10%\" style=\"font-size: "
             "14px\"><b>%1</b></td>"
             "<td width=\"80%\" align=\"center\" style=\"font-size: 14px\"><b>POPIS DUGOTRAJNE "
             "IMOVINE</b></td>"
             "<td width=\"10%\" align=\"right\" style=\"font-size: 14px\"><b>Obrazac DI</b></td></tr>\n")
             .arg(Oznaka(p.stavke));
    if (!nazivKonta.isEmpty())
        h += QStringLiteral("<tr><td colspan=\"3\" align=\"center\" style=\"font-size: 12px\"><b>ZA KONTO "
                            "NABAVE: %1</b></td></tr>\n")
                 .arg(H(nazivKonta));
    if (!nazivSkupine.isEmpty())
        h += QStringLiteral("<tr><td colspan=\"3\" align=\"center\" style=\"font-size: 12px\"><b>ZA "
                            "AMORTIZACIJSKU SKUPINU: "
                            "%1</b></td></tr>\n")
                 .arg(H(nazivSkupine));
    h += QStringLiteral("</table>\n<table width=\"100%\" cellspacing=\"0\">\n");
    h += QStringLiteral(
        "<tr><td class=\"okvirLTRB\" colspan=\"2\" bgcolor=\"#FFE2D5\"><b>I. OPĆI PODACI O POREZNOM "
        "OBVEZNIKU</b></td></tr>\n");
    // Appends directly to the page held in h, so the calls below have to stay in the printed
    // order. Label and value are escaped here.
    const auto red = [&](const QString& natpis, const QString& vrijednost) {
        h += QStringLiteral("<tr><td class=\"okvirLB\" width=\"50%\" bgcolor=\"#F0F0F0\">") + H(natpis) +
             QStringLiteral("</td><td class=\"okvirLRB\" width=\"50%\">") + H(vrijednost) +
             QStringLiteral("&nbsp;</td></tr>\n");
    };
    red(QStringLiteral("1. Naziv djelatnosti"), t.djelatnost);
    red(QStringLiteral("2. Ime i prezime poduzetnika/nositelja zajed. djelat."), t.naziv);
    red(QStringLiteral("3. Adresa prebivališta/uobičajena boravišta"),
        t.adresa + QStringLiteral(", ") + t.postaBroj + QStringLiteral(" ") + t.postaNaziv);
    red(QStringLiteral("4. OIB poduzetnika/nositelja zajedničke djelatnosti"), t.oib);
    h += QStringLiteral("</table><br>\n<table width=\"100%\" cellspacing=\"0\">\n<thead>");
    // The numbers are filled in by separate calls, the dates together in the last one.
    h += QStringLiteral(
             "<tr><td class=\"okvirLTRB\" colspan=\"%1\" bgcolor=\"#FFE2D5\"><b>II. PODACI O DUGOTRAJNOJ "
             "IMOVINI</b> [%2 - %3]</td></tr>\n")
             .arg(stupaca)
             .arg(Kratki(p.odDatuma), Kratki(p.doDatuma));
    // The titles are markup with line breaks and are therefore not escaped below. Their order has
    // to match the cells written per card further down.
    QStringList naslovi = {QStringLiteral("Red.<br>br.")};
    if (x)
        naslovi << QStringLiteral("Inv.<br>broj");
    naslovi << QStringLiteral("Naziv stvari ili prava") << QStringLiteral("Isprava<br>broj /<br>nadnevak");
    if (x)
        naslovi << QStringLiteral("Donos<br>nabavna<br>vrijednost")
                << QStringLiteral("Nabavna<br>vrijednost<br>dugovna")
                << QStringLiteral("Nabavna<br>vrijednost<br>potražna");
    naslovi << QStringLiteral("Nabavna<br>vrijednost") << QStringLiteral("Knjig.<br>vrijednost")
            << QStringLiteral("Vijek<br>traj.") << QStringLiteral("Stopa<br>otpisa");
    if (x)
        naslovi << QStringLiteral("Količina") << QStringLiteral("Ispravak<br>dugovni");
    naslovi << QStringLiteral("Iznos<br>otpisa")
            << QStringLiteral("Knjigovod.<br>vrijednost<br>na kraju godine")
            << QStringLiteral("AOP<br>oznaka<br>dug. im.")
            << QStringLiteral("Datum<br>otuđenja<br>dugotrajne<br>imovine");
    if (x)
        naslovi << QStringLiteral("Ostatak<br>vrijednosti");
    h += QStringLiteral("<tr>");
    for (const QString& n : naslovi)
        h += QStringLiteral("<td class=\"okvirLB\" align=\"center\" bgcolor=\"#F0F0F0\">") + n +
             QStringLiteral("</td>");
    h += QStringLiteral("</tr>\n<tr>");
    // The row with the column numbers repeats on each printed page, being part of the thead. In
    // the extended form columns 12 and 13, quantity and adjustment debit, go without a left
    // border.
    for (int i = 1; i <= stupaca; ++i)
        h += QStringLiteral("<td class=\"%1\" align=\"center\" style=\"font-size: 10px\">%2</td>")
                 .arg(x && (i == 12 || i == 13) ? QStringLiteral("okvirB") : QStringLiteral("okvirLB"))
                 .arg(i);
    h += QStringLiteral("</tr></thead>\n");
    ZbrojDI ukupno, grupa;
    QString tekucaGrupa, tekuciKonto;
    bool imaGrupu = false;
    const QString rijecGrupe = p.grupiranje == Grupiranje::KontoNabave ? QStringLiteral("Konto nabave: ")
                                                                       : QStringLiteral("Konto ispravka: ");
    for (const StavkaDI& s : stavke) {
        // Added before the filter, so the grand total covers the whole register even when a
        // control printout shows just a few cards. The account totals below take the shown rows
        // alone.
        ukupno.Dodaj(s);
        if (!s.prikazana)
            continue;
        // The first shown row opens a group, and a different account name closes the previous one
        // with its total and opens the next. The flag is needed because a name may itself be empty
        // and would then equal the initial value.
        if (p.grupiranje != Grupiranje::Bez && (!imaGrupu || s.nazivKonta != tekucaGrupa)) {
            if (imaGrupu)
                h += RedZbroja(QStringLiteral("Ukupno za konto ") + tekuciKonto + QStringLiteral(":"), grupa,
                               x);
            // The sums are reset after the total of the previous account was written; the other
            // way round that total would print zeros.
            grupa = ZbrojDI();
            imaGrupu = true;
            tekucaGrupa = s.nazivKonta;
            tekuciKonto = s.konto;
            // The column count goes in first and the texts last, in one call, so that a percent
            // sign within an account name is not searched for placeholders.
            h += QStringLiteral("<tr><td class=\"okvirLRB\" colspan=\"%1\" style=\"font-size: 125%\"><b>%2%3 "
                                "- %4</b></td></tr>\n")
                     .arg(stupaca)
                     .arg(rijecGrupe, H(s.konto), H(s.nazivKonta));
        }
        grupa.Dodaj(s);
        h += QStringLiteral("<tr>") +
             Celija(QString::number(s.redniBroj) + QStringLiteral("."), "okvirLB", "center");
        if (x)
            h += Celija(H(s.invBroj) + QStringLiteral("."));
        h += Celija(H(s.naziv)) + Celija(H(s.opis) + QStringLiteral(" ") + Kratki(s.datumNabave));
        if (x)
            h += Celija(Iznos(s.donos), "okvirLB", "right") +
                 Celija(Iznos(s.nabavnaDugovna), "okvirLB", "right") +
                 Celija(Iznos(s.nabavnaPotrazna), "okvirLB", "right");
        // Book values pass through NulaAkoNegativno, the purchase value does not, so a negative
        // purchase value shows in both forms.
        h += Celija(Iznos(s.nabavna), "okvirLB", "right") +
             Celija(Iznos(NulaAkoNegativno(s.knjigovodstvena, x)), "okvirLB", "right") +
             Celija(H(s.vijekTrajanja)) + Celija(Iznos(s.stopa), "okvirLB", "center");
        if (x)
            h += Celija(Iznos(s.kolicina), "okvirLB", "right") +
                 Celija(Iznos(s.ispravakDugovni), "okvirLB", "right");
        h += Celija(Iznos(s.otpis), "okvirLB", "right") +
             Celija(Iznos(NulaAkoNegativno(s.zavrsna, x)), "okvirLB", "right") +
             Celija(H(s.aopOznaka), "okvirLB", "center");
        // A write-off after the end of the period is not yet a fact of this register. With the
        // period ending on 31.12.2022, a card written off on 15.2.2023 prints an empty cell.
        const QString otudjenje = s.datumRasknjizenja.isValid() && s.datumRasknjizenja <= p.doDatuma
                                      ? Kratki(s.datumRasknjizenja)
                                      : QString();
        if (x)
            h += Celija(otudjenje) + Celija(Iznos(s.ostatak), "okvirLRB", "right");
        else
            h += Celija(otudjenje, "okvirLRB");
        h += QStringLiteral("</tr>\n");
    }
    // The loop closes a group when the next one begins, so the last is closed here. Without any
    // shown row or without grouping there is nothing to close.
    if (imaGrupu)
        h += RedZbroja(QStringLiteral("Ukupno za konto ") + tekuciKonto + QStringLiteral(":"), grupa, x);
    h += RedZbroja(QStringLiteral("U K U P N O :"), ukupno, x);
    h += QStringLiteral(
        "</table><br><br>\n<table width=\"100%\"><tr><td width=\"33%\" align=\"center\">Mjesto i datum</td>"
        "<td width=\"33%\" align=\"center\">Potpis osobe koja je popis sastavila</td><td width=\"33%\" "
        "align=\"center\">Potpis poduzetnika</td></tr>\n<tr><td align=\"center\">");
    // The place and date, and the signatory below, print just when asked for; otherwise the cells
    // stay empty for filling in by hand.
    if (p.mjestoDatum)
        h += H(t.mjesto) + QStringLiteral(", ") + Kratki(danas);
    h += QStringLiteral("</td><td>&nbsp;</td><td align=\"center\">");
    if (p.direktor)
        h += H(shell::VelikaSlova(t.funkcija)) + QStringLiteral("<br>") + H(t.ime);
    h += QStringLiteral("</td></tr></table>\n</body></html>\n");
    return h;
}

// Writes the whole DI file even when data fail the checks: a failing value is mostly replaced by
// an empty text or zero and its name is added to greske. The caller has to look at greske after
// the call to learn whether the file is complete. The text is appended to and not cleared here.
void XmlDI(tax::XmlRedovi& xml, const std::vector<StavkaDI>& stavke, const PodaciTvrtke& t,
           const ParametriDI& p, const tax::Metapodaci& m, QString& greske) {
    // One line per failed check, ended the Windows way, ready to be shown as a list.
    const auto provjera = [&](bool u_redu, const QString& redak) {
        if (!u_redu)
            greske += redak + QStringLiteral("\r\n");
    };
    const auto duljina = [](const QString& s, int od, int do_) { return s.size() >= od && s.size() <= do_; };
    // The number is brought to its normal form first and stripped of spaces after that, so the
    // check below counts the characters that go into the file.
    const QString telefon = tax::NormalizirajTelefon(t.telefon).remove(QLatin1Char(' '));
    const QString telefonK = tax::NormalizirajTelefon(t.telefonKnjigovodstvo).remove(QLatin1Char(' '));
    // From 9 to 14 characters, or longer when the number begins with a plus. A number of 8
    // characters fails even with the plus.
    const auto dobarTelefon = [](const QString& s) {
        return s.size() >= 9 && (s.size() <= 14 || s.startsWith(QLatin1Char('+')));
    };
    provjera(duljina(t.naziv, 2, 128), QStringLiteral("- Naziv podnositelja obrasca"));
    provjera(t.oib.size() == 11, QStringLiteral("- OIB podnositelja obrasca"));
    provjera(duljina(t.mjesto, 2, 128), QStringLiteral("- Mjesto podnositelja obrasca"));
    provjera(duljina(t.ulica, 2, 128), QStringLiteral("- Ulica podnositelja obrasca"));
    // Just the upper limit is checked, because UcitajTvrtku puts "bb" in place of an empty house
    // number.
    provjera(t.kucniBroj.size() <= 10, QStringLiteral("- Kućni  broj podnositelja obrasca"));
    provjera(dobarTelefon(telefon), QStringLiteral("- Telefon kontakt podnositelja"));
    // A rough test of the form: both signs have to occur somewhere and the length has to be 10 to
    // 128. The accountant's address below is checked for length alone.
    provjera(t.email.contains(QLatin1Char('@')) && t.email.contains(QLatin1Char('.')) &&
                 duljina(t.email, 10, 128),
             QStringLiteral("- E-mail kontakt podnositelja"));
    provjera(t.sifraDjelatnosti.size() == 4, QStringLiteral("- Šifra djelatnosti"));
    provjera(t.ispostava.size() == 4, QStringLiteral("- Broj ispostave područnog ureda"));
    provjera(duljina(t.imeKnjigovodstvo, 2, 128), QStringLiteral("- Ime kontakt osobe za knjigovodstvo"));
    provjera(duljina(t.prezimeKnjigovodstvo, 2, 128),
             QStringLiteral("- Prezime kontakt osobe za knjigovodstvo"));
    provjera(dobarTelefon(telefonK), QStringLiteral("- Telefon kontakt osobe za knjigovodstvo"));
    provjera(duljina(t.emailKnjigovodstvo, 10, 128),
             QStringLiteral("- E-mail kontakt osobe za knjigovodstvo"));

    // The elements follow the order of the form's schema, and XML schemas of this kind are strict
    // about sequence. The number in front grows by two with each level, and each Otvori needs its
    // Zatvori with the same number and name.
    xml.Otvori(0, QStringLiteral("ObrazacDI"),
               {{QStringLiteral("xmlns"),
                 QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacDI/v2-0")},
                {QStringLiteral("verzijaSheme"), QStringLiteral("2.0")}});
    tax::UpisiMetapodatke(xml, m, 2);
    xml.Otvori(2, QStringLiteral("Zaglavlje"));
    xml.Otvori(4, QStringLiteral("Razdoblje"));
    xml.Element(6, QStringLiteral("DatumOd"), p.odDatuma.toString(Qt::ISODate));
    xml.Element(6, QStringLiteral("DatumDo"), p.doDatuma.toString(Qt::ISODate));
    xml.Zatvori(4, QStringLiteral("Razdoblje"));
    xml.Otvori(4, QStringLiteral("Obveznik"));
    xml.Element(6, QStringLiteral("Naziv"), t.naziv);
    xml.Element(6, QStringLiteral("OIB"), t.oib);
    xml.Otvori(6, QStringLiteral("Adresa"));
    xml.Element(8, QStringLiteral("Mjesto"), t.mjesto);
    xml.Element(8, QStringLiteral("Ulica"), t.ulica);
    xml.Element(8, QStringLiteral("Broj"), t.kucniBroj);
    xml.Zatvori(6, QStringLiteral("Adresa"));
    xml.Element(6, QStringLiteral("Telefon"), telefon);
    xml.Element(6, QStringLiteral("Email"), t.email);
    xml.Element(6, QStringLiteral("SifraDjelatnosti"), t.sifraDjelatnosti);
    xml.Zatvori(4, QStringLiteral("Obveznik"));
    xml.Otvori(4, QStringLiteral("ObracunSastavio"));
    xml.Element(6, QStringLiteral("Ime"), t.imeKnjigovodstvo);
    xml.Element(6, QStringLiteral("Prezime"), t.prezimeKnjigovodstvo);
    xml.Element(6, QStringLiteral("Telefon"), telefonK);
    xml.Element(6, QStringLiteral("Email"), t.emailKnjigovodstvo);
    xml.Zatvori(4, QStringLiteral("ObracunSastavio"));
    xml.Element(4, QStringLiteral("Ispostava"), t.ispostava);
    xml.Zatvori(2, QStringLiteral("Zaglavlje"));
    xml.Otvori(2, QStringLiteral("Tijelo"));
    xml.Otvori(4, QStringLiteral("Stavke"));
    Currency ukNabavna, ukKnjig, ukOtpis, ukZavrsna;
    // The limit counts all characters, with the point and a minus sign: 999999999999.99 has 15 and
    // passes, 1000000000000.00 has 16 and does not.
    const auto kratko = [](Currency c) { return IznosXml(c).size() <= 15; };
    // Takes all rows, including those PodaciDI marked as not shown, so the control filters of the
    // printout do not thin out the file.
    for (const StavkaDI& s : stavke) {
        // The totals add the row's own amounts and not the zeros written in place of refused ones.
        ukNabavna += s.nabavna;
        ukKnjig += s.knjigovodstvena;
        ukOtpis += s.otpis;
        ukZavrsna += s.zavrsna;
        // A name of unfit length is written as empty. The messages of the same card carry this
        // name in brackets to tell which card is meant; for an unfit name the brackets stay empty.
        const bool dobarNaziv = duljina(s.naziv, 2, 128);
        const QString ime = dobarNaziv ? s.naziv : QString();
        const QString uz = QStringLiteral("  (") + ime + QStringLiteral(")");
        provjera(dobarNaziv, QStringLiteral("- Naziv stvari ili prava"));
        provjera(!s.opis.isEmpty(), QStringLiteral("- Isprava broj") + uz);
        provjera(s.datumNabave.isValid(), QStringLiteral("- Isprava nadnevak") + uz);
        const bool nabavnaU = kratko(s.nabavna);
        provjera(nabavnaU, QStringLiteral("- Nabavna vrijednost") + uz);
        // The amount has to fit and must not be negative. The message adds the value itself, for
        // example "= -12.50", since the file will show 0.00 there.
        const bool knjigU = kratko(s.knjigovodstvena) && s.knjigovodstvena >= Currency();
        provjera(knjigU, QStringLiteral("- Knjigovodstvena vrijednost") + uz + QStringLiteral(" = ") +
                             IznosXml(s.knjigovodstvena));
        bool cijeli = false;
        const int vijek = s.vijekTrajanja.toInt(&cijeli);
        // The service life is text and may hold words: "10" and "5 god" pass, the latter because
        // it is no whole number at all, while "-1" and an empty text fail and are written as 0.
        const bool vijekU = !s.vijekTrajanja.isEmpty() && !(cijeli && vijek < 0);
        provjera(vijekU, QStringLiteral("- Vijek trajanja") + uz);
        const bool stopaU = s.stopa >= Currency();
        provjera(stopaU, QStringLiteral("- Stopa otpisa") + uz);
        const bool zavrsnaU = kratko(s.zavrsna) && s.zavrsna >= Currency();
        provjera(zavrsnaU, QStringLiteral("- Knjigovodstvena vrijednost na kraju godine") + uz +
                               QStringLiteral(" = ") + IznosXml(s.zavrsna));
        // The mark is judged by its length of three characters alone; any other is written as
        // empty.
        const bool aopU = s.aopOznaka.size() == 3;
        provjera(aopU, QStringLiteral("- Šifra AOP oznake dugotrajne imovine") + uz);
        xml.Otvori(6, QStringLiteral("Stavka"));
        xml.Element(8, QStringLiteral("RedniBroj"), QString::number(s.redniBroj));
        xml.Element(8, QStringLiteral("NazivStvariIliPrava"), ime);
        xml.Element(8, QStringLiteral("IspravaBroj"), s.opis);
        xml.Element(8, QStringLiteral("IspravaNadnevak"),
                    s.datumNabave.isValid() ? s.datumNabave.toString(Qt::ISODate) : QString());
        xml.Element(8, QStringLiteral("NabavnaVrijednost"),
                    nabavnaU ? IznosXml(s.nabavna) : QStringLiteral("0.00"));
        xml.Element(8, QStringLiteral("KnjigVrijednost"),
                    knjigU ? IznosXml(s.knjigovodstvena) : QStringLiteral("0.00"));
        xml.Element(8, QStringLiteral("VijekTrajanja"), vijekU ? s.vijekTrajanja : QStringLiteral("0"));
        xml.Element(8, QStringLiteral("StopaOtpisa"), stopaU ? IznosXml(s.stopa) : QStringLiteral("0"));
        // The write-off goes in without a check of its own for the row; its total is tested for
        // sign below.
        xml.Element(8, QStringLiteral("SvotaOtpisa"), IznosXml(s.otpis));
        xml.Element(8, QStringLiteral("KnjigVrijedNaKrajuGodine"),
                    zavrsnaU ? IznosXml(s.zavrsna) : QStringLiteral("0.00"));
        xml.Element(8, QStringLiteral("SifraAopOznakeDugIm"), aopU ? s.aopOznaka : QString());
        // Written whenever the card has a write-off date, without the comparison with the to-date
        // that HtmlDI makes.
        xml.Element(8, QStringLiteral("DatumOtudenjaDugIm"),
                    s.datumRasknjizenja.isValid() ? s.datumRasknjizenja.toString(Qt::ISODate) : QString());
        xml.Zatvori(6, QStringLiteral("Stavka"));
    }
    xml.Zatvori(4, QStringLiteral("Stavke"));
    // A negative total is written as 0.00 and reported; the length counts just where the flag asks
    // for it, which is for the two book values.
    const auto ukupno = [&](const QString& ime, Currency c, bool duzina, const QString& redak) {
        const bool u = c >= Currency() && (!duzina || kratko(c));
        provjera(u, redak);
        xml.Element(4, ime, u ? IznosXml(c) : QStringLiteral("0.00"));
    };
    ukupno(QStringLiteral("UkNabavnaVrijednost"), ukNabavna, false,
           QStringLiteral("- Ukupno: nabavna vrijednost"));
    ukupno(QStringLiteral("UkKnjigVrijednost"), ukKnjig, true,
           QStringLiteral("- Ukupno: knjigovodstvena vrijednost"));
    ukupno(QStringLiteral("UkSvotaOtpisa"), ukOtpis, false, QStringLiteral("- Ukupno: svota otpisa"));
    ukupno(QStringLiteral("UkKnjigVrijedNaKrajuGodine"), ukZavrsna, true,
           QStringLiteral("- Ukupno: knjigovodstvena vrijednost na kraju godine"));
    xml.Zatvori(2, QStringLiteral("Tijelo"));
    xml.Zatvori(0, QStringLiteral("ObrazacDI"));
}

// The columns a user may choose for the inventory list, one set per kind of list. The first text
// is the key that HtmlInventara matches, both in the parameters and in its chain of conditions, so
// a new column needs a branch there or its cells stay empty. That is intended for "Stanje", which
// prints a blank field. The name column is missing here because HtmlInventara inserts it by
// itself.
const std::vector<StupacInventara>& StupciInventara(bool poNosiocu) {
    static const std::vector<StupacInventara> prvi = {
        {"RedniBroj", "cbKolonaRedniBroj", "Redni broj", "Rbr.", true},
        {"AmortSkupina", "cbKolonaAmortSkupina", "Amortizac. skupina", "Amortizac.<br>skupina", false},
        {"InvBroj", "cbKolonaInvBroj", "Inventarni broj", "Inv.<br>broj", true},
        {"InvOznaka", "cbKolonaInvOznaka", "Inventarna oznaka", "Inv.<br>oznaka", true},
        {"Datum", "cbKolonaDatum", "Datum nabavke", "Datum<br>nabavke", true},
        {"Opis", "cbKolonaOpis", "Opis", "Opis<br>knjiženja", false},
        {"NabavnaDuguje", "cbKolonaNabavnaDuguje", "Nabavna duguje", "Nabavna<br>duguje", false},
        {"NabavnaPotrazuje", "cbKolonaNabavnaPotrazuje", "Nabavna potražuje", "Nabavna<br>potražuje", false},
        {"NabavnaVrijednost", "cbKolonaNabavnaVrijednost", "Nabavna vrijednost", "Nabavna<br>vrijednost",
         true},
        {"Kolicina", "cbKolonaKolicina", "Trenutna količina", "Količina", true},
        {"Amort", "cbKolonaAmort", "Prosječni % amortiz.", "Pros.%<br>amort.", false},
        {"Vijek", "cbKolonaVijek", "Vijek trajanja", "Vijek<br>traj.", false},
        {"DatumRasknjizenja", "cbKolonaDatumRasknjizenja", "Datum rasknjiženja", "Datum<br>rasknjiž.", false},
        {"MjestoTroska", "cbKolonaMjestoTroska", "Mjesto troška", "Profitni centar / mjesto troška", false},
        {"Stanje", "cbKolonaStanje", "Linija za stanje", "Stanje", true},
    };
    // The set by cost bearer leaves out the description and adds the two adjustment amounts. In
    // both sets the amount columns stand next to each other, and the total row of HtmlInventara
    // counts on that.
    static const std::vector<StupacInventara> drugi = {
        {"RedniBroj", "cbKolonaRedniBroj", "Redni broj", "Rbr.", true},
        {"AmortSkupina", "cbKolonaAmortSkupina", "Amortizac. skupina", "Amortizac.<br>skupina", false},
        {"InvBroj", "cbKolonaInvBroj", "Inventarni broj", "Inv.<br>broj", true},
        {"InvOznaka", "cbKolonaInvOznaka", "Inventarna oznaka", "Inv.<br>oznaka", true},
        {"Datum", "cbKolonaDatum", "Datum nabavke", "Datum<br>nabavke", true},
        {"NabavnaDuguje", "cbKolonaNabavnaDuguje", "Nabavna duguje", "Nabavna<br>duguje", false},
        {"NabavnaPotrazuje", "cbKolonaNabavnaPotrazuje", "Nabavna potražuje", "Nabavna<br>potražuje", false},
        {"NabavnaVrijednost", "cbKolonaNabavnaVrijednost", "Nabavna vrijednost", "Nabavna<br>vrijednost",
         true},
        {"IspravakDuguje", "cbKolonaIspravakDuguje", "Ispravak duguje", "Ispravak<br>duguje", false},
        {"IspravakPotrazuje", "cbKolonaIspravakPotrazuje", "Ispravak potražuje", "Ispravak<br>potražuje",
         false},
        {"Kolicina", "cbKolonaKolicina", "Trenutna količina", "Količina", true},
        {"Amort", "cbKolonaAmort", "Prosječni % amortiz.", "Pros.%<br>amort.", false},
        {"Vijek", "cbKolonaVijek", "Vijek trajanja", "Vijek<br>traj.", false},
        {"DatumRasknjizenja", "cbKolonaDatumRasknjizenja", "Datum rasknjiženja", "Datum<br>rasknjiž.", false},
        {"NosiocTroska", "cbKolonaNosiocTroska", "Nosioc troška", "Nosioc troška", false},
        {"Stanje", "cbKolonaStanje", "Linija za stanje", "Stanje", true},
    };
    // Both lists live as long as the program, so the returned reference stays valid and may be
    // kept.
    return poNosiocu ? drugi : prvi;
}

// The inventory list in two kinds: by cost bearer, restricted to the lines of a posting period, or
// by place of cost over all lines of the cards. The kind decides the join, the conditions, the
// columns and the parameter block together. The number of rows found goes to redaka when the
// caller passes a pointer.
StranicaIspisa HtmlInventara(ado::TADOConnection& conn, const QString& ro, const ParametriInventara& p,
                             int* redaka) {
    const bool n = p.poNosiocu;
    // Lines without a bearer or place get a worded group, so they print under a heading and are
    // not lost.
    const QString mjesto =
        n ? QStringLiteral("COALESCE(nt.Naziv::text, 'Nedefiniran nosioc troška')")
          : QStringLiteral("COALESCE(mt.Naziv::text, 'Nedefiniran profitni centar / mjesto troška')");
    // This condition goes into the join and not into WHERE, since it limits which lines are
    // summed.
    const QString sDat =
        n ? QStringLiteral(" AND s.Datum >= %1 AND s.Datum <= %2").arg(D(p.odKnjizenja), D(p.doKnjizenja))
          : QString();
    // The quantity adds lines with a purchase debit and subtracts those with a credit and no
    // debit: 10 bought and 3 disposed of give 7, and a depreciation line changes nothing. The
    // average rate runs over all joined lines, those without a rate counting as 0. Without
    // grouping the group column is an empty text and its table is not joined, which keeps the
    // position of the columns the same.
    QString sql =
        QStringLiteral(
            "SELECT z.Naziv, z.InventurniBroj, z.InventurnaOznaka, z.VijekTrajanja, z.Opis, z.DatumNabave, "
            "z.DatumRasknjizenja, g.Naziv AS AmortSkupina, %1 AS Grupa, "
            "COALESCE(SUM(COALESCE(s.NabavniDugovniIznos, 0) - COALESCE(s.NabavniPotrazniIznos, 0)), 0) AS "
            "NabavnaVrijednost, COALESCE(SUM(s.NabavniDugovniIznos), 0) AS NabavniDugovniIznos, "
            "COALESCE(SUM(s.NabavniPotrazniIznos), 0) AS NabavniPotrazniIznos, "
            "COALESCE(SUM(s.IspravakDugovniIznos), 0) AS IspravakDugovniIznos, "
            "COALESCE(SUM(s.IspravakPotrazniIznos), 0) AS IspravakPotrazniIznos, "
            "COALESCE(AVG(COALESCE(s.PostotakAmortizacije, 0)), 0) AS PostotakAmortizacije, "
            "COALESCE(SUM(CASE WHEN s.NabavniDugovniIznos > 0 THEN s.Kolicina END), 0) - "
            "COALESCE(SUM(CASE WHEN s.NabavniPotrazniIznos > 0 AND COALESCE(s.NabavniDugovniIznos, 0) = 0 "
            "THEN "
            "s.Kolicina END), 0) AS Kolicina "
            "FROM OsnovnaZaglavlja z LEFT JOIN OsnovnaAmortizacijskeSkupine g ON g.ID = "
            "z.AmortizacijskaSkupinaID %2 JOIN OsnovnaStavke s ON s.ZaglavljeID = z.ID%3 %4 "
            "WHERE z.RadnaOrganizacijaID = %5 AND z.KnjigaID = %6")
            .arg(p.grupiranje ? mjesto : QStringLiteral("''"), QString(), sDat,
                 p.grupiranje
                     ? (n ? QStringLiteral("LEFT JOIN OsnovnaNosiociTroska nt ON nt.ID = s.NosiocTroskaID")
                          : QStringLiteral("LEFT JOIN MjestaTroska mt ON mt.ID = s.MjestoTroskaID"))
                     : QString(),
                 K(ro), K(p.knjigaID));
    // Turns the inner join into an outer one for the list by place, so cards without lines stay in
    // with zero amounts; the list by bearer drops cards without a line in the period. It works by
    // finding this exact piece of the SQL, so rewording the join above would quietly disable it.
    if (!n)
        sql.replace(QStringLiteral(" JOIN OsnovnaStavke s ON"),
                    QStringLiteral(" LEFT JOIN OsnovnaStavke s ON"));
    if (!p.grupaID.isEmpty())
        sql += QStringLiteral(" AND z.AmortizacijskaSkupinaID = ") + K(p.grupaID);
    if (p.poBroju)
        sql += QStringLiteral(" AND z.InventurniBroj >= %1 AND z.InventurniBroj <= %2")
                   .arg(p.odBroja)
                   .arg(p.doBroja);
    else
        sql += QStringLiteral(" AND z.DatumNabave >= %1 AND z.DatumNabave <= %2")
                   .arg(D(p.odDatuma), D(p.doDatuma));
    // A range of write-off dates replaces the choice of cards, as it already implies written-off
    // ones. Of the choices just R and NR add a condition; the others let all cards through.
    if (!n && p.poDatumuRasknjizenja)
        sql += QStringLiteral(" AND z.DatumRasknjizenja >= %1 AND z.DatumRasknjizenja <= %2")
                   .arg(D(p.odRasknjizenja), D(p.doRasknjizenja));
    else if (p.stavke == IzborStavki::R)
        sql += QStringLiteral(" AND z.DatumRasknjizenja IS NOT NULL");
    else if (p.stavke == IzborStavki::NR)
        sql += QStringLiteral(" AND z.DatumRasknjizenja IS NULL");
    if (!n && !p.namjenaID.isEmpty())
        sql += QStringLiteral(" AND z.NamjenaID = ") + K(p.namjenaID);
    // The filter looks at the lines, so the sums then cover the chosen place alone, and a card
    // without such a line drops out despite the outer join.
    if (p.grupiranje && !p.mjestoID.isEmpty())
        sql += (n ? QStringLiteral(" AND s.NosiocTroskaID = ") : QStringLiteral(" AND s.MjestoTroskaID = ")) +
               K(p.mjestoID);
    // The 9 is the position of Grupa in the select list, so a column inserted before it would
    // shift the grouping. A card with lines at two places gives two rows, each with its own
    // amounts. The group has to lead the order for the headings to come out once.
    sql += QStringLiteral(" GROUP BY z.ID, g.Naziv%1 ORDER BY %2")
               .arg(p.grupiranje ? QStringLiteral(", 9") : QString(),
                    p.grupiranje ? QStringLiteral("9, ") : QString());
    // Indexed by the number of the chosen order, so the sequence is fixed by the caller's choices.
    // NabavnaVrijednost and Kolicina are names of summed columns in the query above.
    static const char* const poredci[] = {
        "g.Naziv, z.Naziv", "z.Naziv",           "z.InventurniBroj", "z.InventurnaOznaka",
        "z.DatumNabave",    "NabavnaVrijednost", "Kolicina",         "z.DatumRasknjizenja"};
    // A number out of range is pulled to the nearest end: -1 sorts like 0 and 9 like 7. The
    // inventory number settles ties.
    sql += QString::fromLatin1(poredci[qBound(0, p.poredak, 7)]) + QStringLiteral(", z.InventurniBroj");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    if (redaka)
        *redaka = q.RecordCount();

    // Walks the full list and picks the chosen ones, so the columns print in the order of
    // StupciInventara however the choice was made.
    QStringList stupci;
    for (const StupacInventara& s : StupciInventara(n))
        if (p.stupci.contains(QString::fromLatin1(s.ime)) || QLatin1String(s.ime) == QLatin1String("Naziv"))
            stupci << QString::fromLatin1(s.ime);
    // The name column stands after the group column and before the number.
    const int iza = stupci.contains(QStringLiteral("AmortSkupina"))
                        ? stupci.indexOf(QStringLiteral("AmortSkupina")) + 1
                        : (stupci.contains(QStringLiteral("RedniBroj")) ? 1 : 0);
    // With RedniBroj, AmortSkupina and InvBroj chosen the name goes to position 2. Without the
    // group it goes to 1, behind the ordinal number, and without both it comes first.
    stupci.insert(iza, QStringLiteral("Naziv"));
    // The position here is also the index into the sums and into the values read per row; the
    // first three are common to both kinds, and the two adjustments follow at the end.
    const QStringList iznosi =
        n ? QStringList{QStringLiteral("NabavnaDuguje"), QStringLiteral("NabavnaPotrazuje"),
                        QStringLiteral("NabavnaVrijednost"), QStringLiteral("IspravakDuguje"),
                        QStringLiteral("IspravakPotrazuje")}
          : QStringList{QStringLiteral("NabavnaDuguje"), QStringLiteral("NabavnaPotrazuje"),
                        QStringLiteral("NabavnaVrijednost")};
    // The name has a title of its own because it is not in the column lists.
    const auto naslov = [&](const QString& ime) -> QString {
        if (ime == QLatin1String("Naziv"))
            return QStringLiteral("NAZIV");
        for (const StupacInventara& s : StupciInventara(n))
            if (QLatin1String(s.ime) == ime)
                return QString::fromUtf8(s.naslov);
        return {};
    };
    StranicaIspisa stranica;
    stranica.glava = PocetakStranice(QStringLiteral("OSNOVNA SREDSTVA - POPIS INVENTARA"));
    BlokParametara b;
    KriterijIspisa(b, conn, p.poBroju, p.odBroja, p.doBroja, p.odDatuma, p.doDatuma);
    // The parameter block repeats the conditions of the query under the same tests, so what is
    // printed at the top agrees with what was filtered.
    if (!n && p.poDatumuRasknjizenja) {
        b.Red(QStringLiteral("Od datuma rasknjiženja:"), Kratki(p.odRasknjizenja));
        b.Red(QStringLiteral("Do datuma rasknjiženja:"), Kratki(p.doRasknjizenja));
    }
    b.Red(QStringLiteral("Inventarna knjiga:"),
          NazivPoKljucu(conn, QStringLiteral("OsnovnaKnjige"), p.knjigaID));
    if (!p.grupaID.isEmpty())
        b.Red(QStringLiteral("Amortizacijska skupina:"),
              NazivPoKljucu(conn, QStringLiteral("OsnovnaAmortizacijskeSkupine"), p.grupaID));
    if (p.grupiranje && !p.mjestoID.isEmpty())
        b.Red(n ? QStringLiteral("Nosioc troška:") : QStringLiteral("Profitni centar / mjesto troška:"),
              NazivPoKljucu(conn, n ? QStringLiteral("OsnovnaNosiociTroska") : QStringLiteral("MjestaTroska"),
                            p.mjestoID));
    if (!n && p.poDatumuRasknjizenja)
        b.Red(QStringLiteral("Stavke:"), QString());
    else if (p.stavke != IzborStavki::S)
        b.Red(QStringLiteral("Stavke:"), NazivIzboraStavki(p.stavke));
    if (!n && !p.namjenaID.isEmpty())
        b.Red(QStringLiteral("Namjena:"), NazivPoKljucu(conn, QStringLiteral("OsnovnaNamjene"), p.namjenaID));
    b.Red(QStringLiteral("Datum ispisa:"), Kratki(QDate::currentDate()));
    stranica.parametri = b.Html();
    stranica.vrsta = QStringLiteral("Osnovna sredstva");
    stranica.naziv = QStringLiteral("Popis inventara");
    QString h = QStringLiteral("<table width=\"100%\" cellspacing=\"0\"><thead><tr>");
    for (const QString& s : stupci)
        h += QStringLiteral("<td class=\"okvirLTRB bojaSiva\" align=\"center\">") + naslov(s) +
             QStringLiteral("</td>");
    h += QStringLiteral("</tr></thead>\n");
    std::vector<Currency> zbroj(iznosi.size());
    // Position of the first amount column, which sets how far the label of the total row reaches;
    // -1 means that no amount was chosen and no totals are printed.
    int prviIznos = -1;
    for (int i = 0; i < stupci.size(); ++i)
        if (iznosi.contains(stupci[i]) && prviIznos < 0)
            prviIznos = i;
    // Writes the totals of the group just ended and clears them for the next, so this list has
    // totals per group and no grand total over groups. Without grouping the single call at the end
    // sums the whole list.
    const auto zatvori = [&] {
        if (prviIznos < 0)
            return;
        h += QStringLiteral("<tr>");
        if (prviIznos > 0)
            h += QStringLiteral("<td class=\"okvirT\" colspan=\"%1\" align=\"right\"><b>Ukupno:</b></td>")
                     .arg(prviIznos);
        // Amounts get their cells first and the remaining columns one joint empty cell behind
        // them. That matches the headings because no other column stands between the amounts or,
        // by the label cell, before them.
        int ostalo = 0;
        for (int i = prviIznos; i < stupci.size(); ++i) {
            const int k = static_cast<int>(iznosi.indexOf(stupci[i]));
            if (k >= 0)
                h += QStringLiteral("<td class=\"okvirT\" align=\"right\"><b>%1</b></td>")
                         .arg(Iznos(zbroj[k]));
            else
                ++ostalo;
        }
        if (ostalo > 0)
            h += QStringLiteral("<td class=\"okvirT\" colspan=\"%1\">&nbsp;</td>").arg(ostalo);
        h += QStringLiteral("</tr>\n");
        std::fill(zbroj.begin(), zbroj.end(), Currency());
    };
    QString grupa;
    int rbr = 0;
    for (; !q.Eof(); q.Next()) {
        const QString g = T(q, "Grupa");
        // Without grouping no heading is written. With it, the first row opens a group even if its
        // name is empty, hence the test of the counter.
        if (p.grupiranje && (rbr == 0 || g != grupa)) {
            if (rbr > 0)
                zatvori();
            // The page break is set on the heading of the second and later groups; on the first it
            // would produce a blank first page. The group's name is filled in last, so its own
            // percent signs are left alone.
            h += QStringLiteral("<tr%1><td class=\"okvirB\" colspan=\"%2\"><b>%3</b></td></tr>\n")
                     .arg(p.noviList && rbr > 0 ? QStringLiteral(" style=\"page-break-before: always\"")
                                                : QString())
                     .arg(stupci.size())
                     .arg(H(g));
            grupa = g;
        }
        // The counter runs on through the groups. It also serves as the sign that a row was
        // already printed, so it is raised after the heading was decided.
        ++rbr;
        // Always five values, in the order of the longer list of amounts. The list by place keeps
        // three sums and thus uses the first three.
        const std::vector<Currency> vrijednosti = {C(q, "NabavniDugovniIznos"), C(q, "NabavniPotrazniIznos"),
                                                   C(q, "NabavnaVrijednost"), C(q, "IspravakDugovniIznos"),
                                                   C(q, "IspravakPotrazniIznos")};
        for (int k = 0; k < static_cast<int>(zbroj.size()); ++k)
            zbroj[k] += vrijednosti[n ? k : k];
        h += QStringLiteral("<tr>");
        for (const QString& s : stupci) {
            QString v;
            QString poravnanje = QStringLiteral("left");
            // Each column key has its branch for value and alignment. A key without a branch
            // prints an empty, bordered cell.
            if (s == QLatin1String("RedniBroj")) {
                v = QString::number(rbr) + QStringLiteral(". ");
                poravnanje = QStringLiteral("center");
            } else if (s == QLatin1String("AmortSkupina"))
                v = H(T(q, "AmortSkupina"));
            else if (s == QLatin1String("Naziv"))
                v = H(T(q, "Naziv"));
            else if (s == QLatin1String("InvBroj")) {
                v = T(q, "InventurniBroj");
                poravnanje = QStringLiteral("center");
            } else if (s == QLatin1String("InvOznaka"))
                v = H(T(q, "InventurnaOznaka"));
            else if (s == QLatin1String("Datum")) {
                v = Kratki(Dt(q, "DatumNabave"));
                poravnanje = QStringLiteral("right");
            } else if (s == QLatin1String("Opis"))
                v = H(T(q, "Opis"));
            else if (iznosi.contains(s)) {
                v = Iznos(vrijednosti[static_cast<size_t>(
                    QStringList{QStringLiteral("NabavnaDuguje"), QStringLiteral("NabavnaPotrazuje"),
                                QStringLiteral("NabavnaVrijednost"), QStringLiteral("IspravakDuguje"),
                                QStringLiteral("IspravakPotrazuje")}
                        .indexOf(s))]);
                poravnanje = QStringLiteral("right");
            } else if (s == QLatin1String("Kolicina")) {
                v = Iznos(C(q, "Kolicina"));
                poravnanje = QStringLiteral("right");
            } else if (s == QLatin1String("Amort")) {
                // The average can have more decimals than are printed and is rounded to two before
                // formatting.
                v = Iznos(C(q, "PostotakAmortizacije").roundedTo(2));
                poravnanje = QStringLiteral("right");
            } else if (s == QLatin1String("Vijek")) {
                v = H(T(q, "VijekTrajanja"));
                poravnanje = QStringLiteral("right");
            } else if (s == QLatin1String("DatumRasknjizenja")) {
                v = Kratki(Dt(q, "DatumRasknjizenja"));
                poravnanje = QStringLiteral("right");
            } else if (s == QLatin1String("MjestoTroska") || s == QLatin1String("NosiocTroska"))
                v = H(T(q, "Grupa"));
            h += QStringLiteral("<td class=\"okvirLB\" align=\"%1\">%2&nbsp;</td>").arg(poravnanje, v);
        }
        h += QStringLiteral("</tr>\n");
    }
    // An empty list gets headings and no total row.
    if (rbr > 0)
        zatvori();
    h += QStringLiteral("</table>\n");
    if (p.potpis)
        h += QStringLiteral(
            "<br><br><br><br><table width=\"100%\"><tr><td width=\"70%\">&nbsp;</td><td width=\"30%\" "
            "align=\"center\">___________________________<br>(potpis odgovorne osobe)</td></tr></table>\n");
    stranica.tijelo = h + QStringLiteral("</body></html>\n");
    return stranica;
}

// The inventory book: two printed rows per card, the purchase above and the disposal below. The
// sums come from the joined lines, whereas description, place, document, bearer and supplier each
// come from a subquery of their own.
StranicaIspisa HtmlKnjigeInventara(ado::TADOConnection& conn, const QString& ro, const ParametriKnjige& p,
                                   int* redaka) {
    QString sql =
        QStringLiteral(
            "SELECT COALESCE(z.InventurniBroj, 0) AS ozInventurniBroj, COALESCE(z.InventurnaOznaka, '') AS "
            "ozInventurnaOznaka, COALESCE(z.Naziv, '') AS ozNaziv, z.DatumNabave AS ozDatumNabave, "
            "z.DatumRasknjizenja AS ozDatumRasknjizenja, "
            "COALESCE((SELECT x.Opis FROM OsnovnaStavke x WHERE x.ZaglavljeID = z.ID ORDER BY x.RedniBroj "
            "LIMIT 1), '') AS osOpis, "
            "COALESCE((SELECT m.Naziv FROM OsnovnaStavke x JOIN MjestaTroska m ON m.ID = x.MjestoTroskaID "
            "WHERE "
            "x.ZaglavljeID = z.ID ORDER BY x.RedniBroj LIMIT 1), '') AS mtNaziv, "
            "COALESCE((SELECT d.Naziv FROM OsnovnaStavke x JOIN OsnovnaDokumenti d ON d.ID = x.DokumentID "
            "WHERE "
            "x.ZaglavljeID = z.ID ORDER BY x.RedniBroj LIMIT 1), '') AS odNaziv, "
            "COALESCE((SELECT n.Naziv FROM OsnovnaStavke x JOIN OsnovnaNosiociTroska n ON n.ID = "
            "x.NosiocTroskaID "
            "WHERE x.ZaglavljeID = z.ID ORDER BY x.RedniBroj LIMIT 1), '') AS ontNaziv, "
            "COALESCE((SELECT pp.Naziv1 FROM OsnovnaStavke x JOIN PoslovniPartneri pp ON pp.ID = "
            "x.PoslovniPartnerID "
            "WHERE x.ZaglavljeID = z.ID ORDER BY x.RedniBroj LIMIT 1), '') AS ppNaziv, "
            "COALESCE(SUM(s.NabavniDugovniIznos), 0) AS osNabavniDugovniIznos, "
            "COALESCE(SUM(s.NabavniPotrazniIznos), 0) AS osNabavniPotrazniIznos "
            "FROM OsnovnaZaglavlja z LEFT JOIN OsnovnaStavke s ON s.ZaglavljeID = z.ID "
            "WHERE z.RadnaOrganizacijaID = %1 AND z.KnjigaID = %2")
            .arg(K(ro), K(p.knjigaID));
    // A condition on the lines undoes the outer join: cards without a line at this place
    // disappear, and the purchase amounts add the lines of this place alone.
    if (!p.mjestoID.isEmpty())
        sql += QStringLiteral(" AND s.MjestoTroskaID = ") + K(p.mjestoID);
    // By number a card keeps all its lines and cards without lines stay in. By date just the lines
    // dated in the range are summed, so the same card can show different amounts in the two modes.
    if (p.poBroju)
        sql += QStringLiteral(" AND z.InventurniBroj >= %1 AND z.InventurniBroj <= %2")
                   .arg(p.odBroja)
                   .arg(p.doBroja);
    else
        sql += QStringLiteral(" AND s.Datum >= %1 AND s.Datum <= %2").arg(D(p.odDatuma), D(p.doDatuma));
    if (p.stavke == IzborStavki::R)
        sql += QStringLiteral(" AND z.DatumRasknjizenja IS NOT NULL");
    else if (p.stavke == IzborStavki::NR)
        sql += QStringLiteral(" AND z.DatumRasknjizenja IS NULL");
    // The card's key suffices for grouping, since the rest is either a sum, a column of the card
    // or a subquery tied to it. The book is ordered by number, with the key for equal numbers.
    sql += QStringLiteral(" GROUP BY z.ID ORDER BY z.InventurniBroj, z.ID");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    if (redaka)
        *redaka = q.RecordCount();
    StranicaIspisa stranica;
    stranica.glava = PocetakStranice(QStringLiteral("OSNOVNA SREDSTVA - KNJIGA INVENTARA"));
    BlokParametara b;
    KriterijIspisa(b, conn, p.poBroju, p.odBroja, p.doBroja, p.odDatuma, p.doDatuma);
    b.Red(QStringLiteral("Inventarna knjiga:"),
          NazivPoKljucu(conn, QStringLiteral("OsnovnaKnjige"), p.knjigaID));
    if (!p.mjestoID.isEmpty())
        b.Red(QStringLiteral("Profitni centar / mjesto troška:"),
              NazivPoKljucu(conn, QStringLiteral("MjestaTroska"), p.mjestoID));
    if (p.stavke != IzborStavki::S)
        b.Red(QStringLiteral("Stavke:"), NazivIzboraStavki(p.stavke));
    b.Red(QStringLiteral("Datum ispisa:"), Kratki(QDate::currentDate()));
    stranica.parametri = b.Html();
    stranica.vrsta = QStringLiteral("Osnovna sredstva");
    stranica.naziv = QStringLiteral("Knjiga inventara");
    QString h;
    // A heading cell; the second argument carries further attributes and starts with a space
    // because it follows the class directly. The texts are markup of this code and so are not
    // escaped.
    const auto n = [](const char* t, const char* dodatak = "") {
        return QStringLiteral("<td class=\"okvirLTRB bojaSiva\"%1> %2 </td>")
            .arg(QString::fromLatin1(dodatak), QString::fromUtf8(t));
    };
    // The headings take two rows, as the cards do: the number spans both, leaving five columns
    // whose upper title belongs to the first row of a card and whose lower title to the second.
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\"><thead><tr>") +
         n("Inven-<br>tarni<br>broj", " rowspan=\"2\" align=\"center\"") + n("NAZIV OSNOVNOG SREDSTVA") +
         n("Inventarna oznaka") + n("Datum / dokument nabave") + n("Nabavni iznos", " align=\"right\"") +
         n("Profitni centar / mjesto troška") + QStringLiteral("</tr>\n<tr>") + n("Opis") + n("Dobavljač") +
         n("Datum likvidacije") + n("Likvidacija", " align=\"right\"") + n("Nositelj troška") +
         QStringLiteral("</tr></thead>\n");
    for (; !q.Eof(); q.Next()) {
        // The first row ends without a bottom border, apart from the number cell that spans both,
        // so the two rows read as one entry.
        h += QStringLiteral(
                 "<tr><td class=\"okvirLB\" rowspan=\"2\" align=\"center\">%1.&nbsp;</td>"
                 "<td class=\"okvirL\"><b>%2</b>&nbsp;</td><td class=\"okvirL\">%3&nbsp;</td>"
                 "<td class=\"okvirL\">%4 - %5&nbsp;</td><td class=\"okvirL\" align=\"right\">%6&nbsp;</td>"
                 "<td class=\"okvirLR\">%7&nbsp;</td></tr>\n")
                 .arg(T(q, "ozInventurniBroj"), H(shell::VelikaSlova(T(q, "ozNaziv"))),
                      H(T(q, "ozInventurnaOznaka")), Kratki(Dt(q, "ozDatumNabave")), H(T(q, "odNaziv")),
                      Iznos(C(q, "osNabavniDugovniIznos")), H(T(q, "mtNaziv")));
        // Holds one cell fewer than the row above, because the number cell reaches down into it.
        h += QStringLiteral(
                 "<tr><td class=\"okvirLB\">%1&nbsp;</td><td class=\"okvirLB\">%2&nbsp;</td>"
                 "<td class=\"okvirLB\">%3&nbsp;</td><td class=\"okvirLB\" align=\"right\">%4&nbsp;</td>"
                 "<td class=\"okvirLRB\">%5&nbsp;</td></tr>\n")
                 .arg(H(T(q, "osOpis")), H(T(q, "ppNaziv")), Kratki(Dt(q, "ozDatumRasknjizenja")),
                      Iznos(C(q, "osNabavniPotrazniIznos")), H(T(q, "ontNaziv")));
    }
    stranica.tijelo = h + QStringLiteral("</table>\n</body></html>\n");
    return stranica;
}

// Answers the keys of the cards to print, for HtmlInventarneKartice, in the order of their
// numbers. An empty book key takes all books of the entity, and an invalid to-date lifts the limit
// on the lines.
QStringList KarticeZaIspis(ado::TADOConnection& conn, const QString& ro, const QString& knjigaID, int odBroja,
                           int doBroja, IzborStavki stavke, const QDate& doDatuma) {
    // A card counts only if it has a line, and with a to-date a line up to that day, so a card
    // whose first line is dated later is not listed for printing.
    QString sql =
        QStringLiteral(
            "SELECT z.ID FROM OsnovnaZaglavlja z WHERE z.RadnaOrganizacijaID = %1 AND z.InventurniBroj >= "
            "%2 AND z.InventurniBroj <= %3 AND EXISTS (SELECT 1 FROM OsnovnaStavke s WHERE "
            "s.ZaglavljeID = z.ID%4)")
            .arg(K(ro))
            .arg(odBroja)
            .arg(doBroja)
            .arg(doDatuma.isValid() ? QStringLiteral(" AND s.Datum <= ") + D(doDatuma) : QString());
    if (!knjigaID.isEmpty())
        sql += QStringLiteral(" AND z.KnjigaID = ") + K(knjigaID);
    // Here the choice asks whether a write-off date is entered at all, not how it lies to the
    // to-date. Choices other than R and NR bring both kinds.
    if (stavke == IzborStavki::R)
        sql += QStringLiteral(" AND (z.DatumRasknjizenja IS NOT NULL)");
    else if (stavke == IzborStavki::NR)
        sql += QStringLiteral(" AND (z.DatumRasknjizenja IS NULL)");
    sql += QStringLiteral(" ORDER BY z.InventurniBroj, z.ID");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << T(q, "ID");
    return r;
}

// Finds the cards that share the number of the given one across all books of the entity and are in
// the same state, written off or in use. The given card is itself in the answer if it belongs to
// the entity and has a line.
QStringList KarticeIstogBroja(ado::TADOConnection& conn, const QString& ro, const QString& karticaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT InventurniBroj, DatumRasknjizenja FROM OsnovnaZaglavlja WHERE ID = " +
                  K(karticaID));
    q.Open();
    // A key without a card answers an empty list, and a printout from it has no card pages.
    if (q.IsEmpty())
        return {};
    const int broj = q.FieldByName(QStringLiteral("InventurniBroj")).AsInteger();
    const bool rasknjizena = !q.FieldByName(QStringLiteral("DatumRasknjizenja")).Value().isNull();
    // The number serves as both ends of the range, and the empty book and invalid date switch
    // those two conditions off.
    return KarticeZaIspis(conn, ro, QString(), broj, broj, rasknjizena ? IzborStavki::R : IzborStavki::NR,
                          QDate());
}

// Prints one page per card with all its lines and running balances. The to-date limits the lines,
// whereas naDatum is merely printed in the corner. The book's name changes the title and filters
// nothing.
QString HtmlInventarneKartice(ado::TADOConnection& conn, const QString& ro, const QStringList& kartice,
                              const QDate& naDatum, const QDate& doDatuma, const QString& knjiga) {
    const QString roNaziv =
        conn.ExecuteScalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = " + K(ro)).toString();
    QString h = PocetakStranice(QStringLiteral("OSNOVNA SREDSTVA - INVENTARNA KARTICA"));
    bool prva = true;
    for (const QString& id : kartice) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // The date limit stands in the join, so a card without lines up to that day still comes
        // back with one row of nulls and prints its head. In WHERE it would remove the card. Lines
        // are ordered by identifier first and by date within it, which matters for the months
        // computed below.
        q.SQL.SetText(
            "SELECT z.Naziv, z.InventurniBroj, z.InventurnaOznaka, z.DatumNabave, z.VijekTrajanja, "
            "COALESCE(g.Stopa, 0) AS "
            "OZ_Amortizacija, k.Konto AS OZ_KontoNabave, s.VeznaOznaka, s.Datum, d.Naziv AS Dokument, "
            "s.OpisKnjizenja, "
            "s.Kolicina, s.NabavniDugovniIznos, s.NabavniPotrazniIznos, s.IspravakDugovniIznos, "
            "s.IspravakPotrazniIznos, "
            "s.PostotakAmortizacije, n.Naziv AS Nosioc, m.Naziv AS Mjesto FROM OsnovnaZaglavlja z LEFT JOIN "
            "OsnovnaStavke s "
            "ON s.ZaglavljeID = z.ID" +
            (doDatuma.isValid() ? QStringLiteral(" AND s.Datum <= ") + D(doDatuma) : QString()) +
            " LEFT JOIN OsnovnaDokumenti d ON d.ID = s.DokumentID LEFT JOIN OsnovnaNosiociTroska n ON n.ID = "
            "s.NosiocTroskaID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID LEFT JOIN KontniPlan k ON "
            "k.ID = "
            "z.KontoNabaveID LEFT JOIN OsnovnaAmortizacijskeSkupine g ON g.ID = z.AmortizacijskaSkupinaID "
            "WHERE "
            "z.RadnaOrganizacijaID = " +
            K(ro) + " AND z.ID = " + K(id) +
            " ORDER BY z.InventurniBroj, s.VeznaOznaka, s.Datum, s.RedniBroj");
        q.Open();
        // No row means an unknown key or a card of another entity; it is passed over without
        // leaving a blank page.
        if (q.IsEmpty())
            continue;
        // The break goes before each card but the first printed one. The flag falls just after a
        // card was found, so a skipped card at the start does not cause an empty first page.
        h += prva ? QStringLiteral("<p>&nbsp;</p>\n")
                  : QStringLiteral("<p style=\"page-break-before: always\"></p>\n");
        prva = false;
        // The card's own printout is titled "INVENTARNA KARTICA  ", the report's with its book.
        const QString naslov = knjiga.isEmpty() ? QStringLiteral("INVENTARNA KARTICA  ")
                                                : QStringLiteral("INVENTARNA KARTICA - ") + H(knjiga);
        h +=
            QStringLiteral(
                "<table width=\"100%\"><tr><td style=\"font-size: 70%; color: grey\"><big><big>%1</big></big>"
                "</td><td align=\"right\">Na datum:&nbsp; %2</td></tr></table>\n")
                .arg(naslov, Kratki(naDatum));
        h += QStringLiteral("<p>Poslovni subjekt: ") + H(roNaziv) + QStringLiteral("</p>\n");
        h += QStringLiteral(
                 "<table width=\"100%\" cellspacing=\"0\"><tr><td class=\"okvirLTRB\"><b>%1</b></td><td "
                 "class=\"okvirLTRB\">%2</td><td class=\"okvirLTRB\">%3</td><td "
                 "class=\"okvirLTRB\">%4</td><td "
                 "class=\"okvirLTRB\">%5</td></tr>\n<tr><td>Naziv osnovnog sredstva</td><td>Datum nabave</td>"
                 "<td>Inventarna oznaka</td><td>Konto broj</td><td>Inventarni broj</td></tr>\n")
                 .arg(H(T(q, "Naziv")), Kratki(Dt(q, "DatumNabave")), H(T(q, "InventurnaOznaka")),
                      H(T(q, "OZ_KontoNabave")), T(q, "InventurniBroj"));
        // Filled from the first row of the query, before the loop moves on: the base for
        // depreciation is the purchase debit of the first line, and the percentage is the rate of
        // the card's group, not that of a line. The values stand above their labels.
        h += QStringLiteral(
                 "<tr><td colspan=\"5\">&nbsp;</td></tr>\n<tr><td colspan=\"5\"><table width=\"100%\" "
                 "cellspacing=\"0\"><tr><td class=\"okvirLTRB\" rowspan=\"2\">Smje-<br>štaj</td><td "
                 "class=\"okvirLTRB\">Odjel</td><td class=\"okvirLTRB\">Zgrada</td><td "
                 "class=\"okvirLTRB\">Godina"
                 "</td><td class=\"okvirLTRB\">%1</td><td class=\"okvirLTRB\">&nbsp;</td><td "
                 "class=\"okvirLTRB\">%2</td><td class=\"okvirLTRB\">%3</td></tr>\n<tr><td "
                 "class=\"okvirLB\">%4"
                 "&nbsp;</td><td class=\"okvirLB\">%5&nbsp;</td><td "
                 "class=\"okvirLB\">&nbsp;</td><td>Osnovica za "
                 "amortizaciju</td><td>Ostatak vrijednosti</td><td>Vijek trajanja</td><td>% otpisa</td></tr>"
                 "</table></td></tr></table>\n")
                 .arg(Iznos(C(q, "NabavniDugovniIznos")), H(T(q, "VijekTrajanja")),
                      Iznos(C(q, "OZ_Amortizacija")), H(T(q, "Nosioc")), H(T(q, "Mjesto")));
        h += QStringLiteral(
            "<table width=\"100%\" cellspacing=\"0\"><tr><td class=\"okvirLTRB\" rowspan=\"2\">Datum</td><td "
            "class=\"okvirLTRB\" rowspan=\"2\">Ident</td><td class=\"okvirLTRB\" "
            "rowspan=\"2\">Temeljnica<br>broj</td><td "
            "class=\"okvirLTRB\" rowspan=\"2\">Opis knjiženja</td><td class=\"okvirLTRB\" "
            "colspan=\"3\">Količina</td><td "
            "class=\"okvirLTRB\" colspan=\"3\">Nabavna vrijednost</td><td class=\"okvirLTRB\" "
            "colspan=\"5\">Ispravci "
            "vrijednosti</td><td class=\"okvirLTRB\" "
            "rowspan=\"2\">Knjigo-<br>vodstvena<br>vrijednost</td></tr>\n<tr><td "
            "class=\"okvirLB\">Ulaz</td><td class=\"okvirLB\">Izlaz</td><td class=\"okvirLB\">Stanje</td><td "
            "class=\"okvirLB\">Povećanje<br>Duguje</td><td class=\"okvirLB\">Smanjenje<br>Potražuje</td><td "
            "class=\"okvirLB\">SALDO</td><td class=\"okvirLB\">% <br> amo.</td><td class=\"okvirLB\">Kfc. "
            "<br> amo.</td><td "
            "class=\"okvirLB\">Smanjenje<br>Duguje</td><td class=\"okvirLB\">Povećanje<br>Potražuje</td><td "
            "class=\"okvirLB\">SALDO</td></tr>\n<tr>");
        // Sixteen columns: four for date, identifier, voucher and description, three each for
        // quantity and purchase value, five for the adjustment and one for the book value. Each
        // row below has to fill all of them, with empty cells where nothing applies.
        for (int i = 1; i <= 16; ++i)
            h += QStringLiteral("<td class=\"okvirLB\" align=\"center\">%1</td>").arg(i);
        h += QStringLiteral("</tr>\n");
        // Declared within the loop over the cards, so each card starts from zero. The balances run
        // through all identifiers of the card.
        Currency ulaz, izlaz, saldoNabavne, saldoIspravka, knjig, sND, sNP, sID, sIP;
        qint64 mjeseci = 0;
        QDate prethodni;
        const auto c = [](const QString& t) {
            return QStringLiteral("<td class=\"okvirLB\" align=\"right\">") + t +
                   QStringLiteral("&nbsp;</td>");
        };
        for (; !q.Eof(); q.Next()) {
            // Passes over the row of nulls that the outer join gives for a card without lines; the
            // table then shows just its totals of zero.
            if (q.FieldByName(QStringLiteral("Datum")).Value().isNull())
                continue;
            const QDate datum = Dt(q, "Datum");
            const Currency kol = C(q, "Kolicina"), nd = C(q, "NabavniDugovniIznos"),
                           np = C(q, "NabavniPotrazniIznos"), idu = C(q, "IspravakDugovniIznos"),
                           ip = C(q, "IspravakPotrazniIznos");
            sND += nd;
            sNP += np;
            sID += idu;
            sIP += ip;
            h += QStringLiteral("<tr><td class=\"okvirLB\">%1</td><td class=\"okvirLB\">%2</td><td "
                                "class=\"okvirLB\">%3&nbsp;"
                                "</td><td class=\"okvirLB\">%4&nbsp;</td>")
                     .arg(Kratki(datum), T(q, "VeznaOznaka"), H(T(q, "Dokument")), H(T(q, "OpisKnjizenja")));
            // The amounts decide the direction of the quantity: a purchase debit makes it an
            // entry, a credit without a debit an exit. A line with neither, such as depreciation,
            // leaves the stock as it is and its quantity unprinted.
            if (nd != Currency()) {
                ulaz += kol;
                h += c(shell::FormatirajIznos(kol, 3)) + c(QString()) +
                     c(shell::FormatirajIznos(ulaz - izlaz, 3));
            } else if (np != Currency()) {
                izlaz += kol;
                h += c(QString()) + c(shell::FormatirajIznos(kol, 3)) +
                     c(shell::FormatirajIznos(ulaz - izlaz, 3));
            } else
                h += c(QString()) + c(QString()) + c(QString());
            if (nd != Currency() || np != Currency()) {
                // The book value follows both sides: it rises with purchases and falls with the
                // adjustment further down. After 1000 bought and 100 depreciated it stands at 900.
                saldoNabavne += nd - np;
                knjig += nd - np;
                h += c(Iznos(nd)) + c(Iznos(np)) + c(Iznos(saldoNabavne));
            } else
                h += c(QString()) + c(QString()) + c(QString());
            if (idu != Currency() || ip != Currency()) {
                // Whole months since the line printed before, at 30.4375 days each, computed in
                // integers so that the remainder is dropped: from 1.7. to 31.12. there are 183
                // days, 1830000 / 304375 gives 6. The absolute value is needed because the date
                // can go back where a new identifier begins. The first line has no predecessor and
                // keeps 0.
                if (prethodni.isValid())
                    mjeseci = std::abs(prethodni.daysTo(datum)) * 10000 / 304375;
                const Currency stopa = C(q, "PostotakAmortizacije");
                // The yearly rate scaled to those months: 20 percent over 6 months gives 10.00. It
                // is shown for information and takes no part in the balances.
                const Currency koef = stopa * Currency::fromInt(mjeseci) / Currency::fromInt(12);
                saldoIspravka += ip - idu;
                knjig -= ip - idu;
                h += c(T(q, "PostotakAmortizacije")) + c(stopa == Currency() ? QString() : Iznos(koef)) +
                     c(Iznos(idu)) + c(Iznos(ip)) + c(Iznos(saldoIspravka));
            } else
                h += c(QString()) + c(QString()) + c(QString()) + c(QString()) + c(QString());
            h += c(Iznos(knjig)) + QStringLiteral("</tr>\n");
            // Remembered for each dated line, also one that has no adjustment, so the months count
            // from the purchase to the first depreciation.
            prethodni = datum;
        }
        // The totals repeat the column layout: entries and exits with the stock, debits and
        // credits with their balance. The adjustment balance is credit less debit, as in the
        // running column; rate, coefficient and book value stay empty.
        h += QStringLiteral("<tr><td colspan=\"4\">&nbsp;</td>") + c(shell::FormatirajIznos(ulaz, 3)) +
             c(shell::FormatirajIznos(izlaz, 3)) + c(shell::FormatirajIznos(ulaz - izlaz, 3)) +
             c(Iznos(sND)) + c(Iznos(sNP)) + c(Iznos(sND - sNP)) + c(QString()) + c(QString()) +
             c(Iznos(sID)) + c(Iznos(sIP)) + c(Iznos(sIP - sID)) + c(QString()) +
             QStringLiteral("</tr>\n</table>\n");
    }
    return h + QStringLiteral("</body></html>\n");
}

// Prints the calculation that stands in the work table for the current database user. The caller
// supplies the groups with their names, rates and order; rows whose group is not in that list are
// not printed.
QString HtmlObracunaAmortizacije(ado::TADOConnection& conn, const QString& ro, int odMjeseca, int doMjeseca,
                                 int godina, const std::vector<GrupaObracuna>& grupe) {
    const QString roNaziv =
        conn.ExecuteScalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = " + K(ro)).toString();
    // The first day of the to-month, which is enough to find the month's length: for February 2023
    // the printed end is 28.2.2023, for 2024 it is 29.2.2024. The currency is also taken from it,
    // which works because the changeover fell on the first of a month.
    const QDate kraj = QDate(godina, doMjeseca, 1);
    QString h = PocetakStranice(QStringLiteral("Osnovna sredstva - Obračun amortizacije"));
    h += QStringLiteral("<div class=\"naslov\">OSNOVNA SREDSTVA - OBRAČUN AMORTIZACIJE</div><br>\n<table>") +
         Parametar(QStringLiteral("Poslovni subjekt:"), roNaziv) +
         Parametar(QStringLiteral("Od datuma:"), QStringLiteral("1.%1.%2").arg(odMjeseca).arg(godina)) +
         Parametar(QStringLiteral("Do datuma:"),
                   QStringLiteral("%1.%2.%3").arg(kraj.daysInMonth()).arg(doMjeseca).arg(godina)) +
         Parametar(QStringLiteral("Valuta:"), OznakaValute(kraj)) +
         QStringLiteral("</table>\n<table width=\"100%\">\n");
    Currency sveN, sveKV, sveA;
    for (const GrupaObracuna& g : grupe) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // The work table is shared by the users, and the session's user keeps each to his own
        // rows. The cast to citext makes the comparison ignore the case of the name. Nothing here
        // checks the months: the rows are those of the last calculation.
        q.SQL.SetText(
            "SELECT InventurniBroj, Naziv, InventurnaOznaka, OdDatuma, DoDatuma, NabavniIznos, "
            "KnjigovodstvenaVrijednost, KoeficijentAmortizacije, Stopa, IznosAmortizacije FROM "
            "OsnovnaObracunAmortizacije WHERE Korisnik = session_user::citext AND RadnaOrganizacijaID = " +
            K(ro) + " AND AmortizacijskaSkupinaID = " + K(g.id) + " ORDER BY OdDatuma, Naziv, ID");
        q.Open();
        // A group without calculated rows leaves neither a heading nor a total of zeros.
        if (q.IsEmpty())
            continue;
        // The rate in the heading is the text the caller gave for the group. The rows print their
        // own rate, which may differ after a change to a single row.
        h += QStringLiteral(
                 "<tr><td colspan=\"9\"><b>Amortizacijska skupina:</b> %1<span style=\"margin-left: 50px\">"
                 "</span><b>Stopa:</b> %2%3<br><br></td></tr>\n")
                 .arg(H(g.naziv), H(g.stopa),
                      g.ubrzana
                          ? QStringLiteral("<span style=\"margin-left: 50px\"></span><b>Ubrzana stopa</b>")
                          : QString());
        h += QStringLiteral(
            "<tr><td>Inv.<br>broj</td><td>Naziv</td><td>Oznaka</td><td align=\"right\">Od<br>datuma</td><td "
            "align=\"right\">Do<br>datuma</td><td align=\"right\">Nabavni<br>iznos</td><td "
            "align=\"right\">Knjigovodstvena<br>vrijednost</td><td align=\"right\">Koef.<br>amort.</td><td "
            "align=\"right\">Postotak<br>amort.</td><td align=\"right\">Iznos<br>amortizacije</td></tr>\n");
        Currency n, kv, a;
        for (; !q.Eof(); q.Next()) {
            n += C(q, "NabavniIznos");
            kv += C(q, "KnjigovodstvenaVrijednost");
            a += C(q, "IznosAmortizacije");
            // The row has ten cells, one more than a single arg call with several texts can fill,
            // so the amount follows as a piece of its own that also closes the row.
            h += QStringLiteral(
                     "<tr><td align=\"right\">%1</td><td>%2</td><td>%3</td><td align=\"right\">%4</td><td "
                     "align=\"right\">%5</td><td align=\"right\">%6</td><td align=\"right\">%7</td><td "
                     "align=\"right\">%8</td><td align=\"right\">%9</td>")
                     .arg(T(q, "InventurniBroj"), H(T(q, "Naziv")), H(T(q, "InventurnaOznaka")),
                          Kratki(Dt(q, "OdDatuma")), Kratki(Dt(q, "DoDatuma")), Iznos(C(q, "NabavniIznos")),
                          Iznos(C(q, "KnjigovodstvenaVrijednost")),
                          Iznos(C(q, "KoeficijentAmortizacije").roundedTo(2)), Iznos(C(q, "Stopa")));
            h += QStringLiteral("<td align=\"right\">%1</td></tr>\n").arg(Iznos(C(q, "IznosAmortizacije")));
        }
        // Five cells of label, two sums, two empty ones for coefficient and rate, and the amount
        // make up the ten columns.
        h += QStringLiteral("<tr><td colspan=\"5\"><b>Ukupno:</b></td><td align=\"right\"><b>%1</b></td><td "
                            "align=\"right\"><b>%2</b></td><td colspan=\"2\">&nbsp;</td><td "
                            "align=\"right\"><b>%3</b></td>"
                            "</tr>\n<tr><td colspan=\"10\">&nbsp;</td></tr>\n")
                 .arg(Iznos(n), Iznos(kv), Iznos(a));
        // The grand totals are built from the group totals and so cover exactly what was printed.
        sveN += n;
        sveKV += kv;
        sveA += a;
    }
    h += QStringLiteral("<tr><td colspan=\"5\"><b>UKUPNO:</b></td><td align=\"right\"><b>%1</b></td><td "
                        "align=\"right\"><b>%2"
                        "</b></td><td colspan=\"2\">&nbsp;</td><td "
                        "align=\"right\"><b>%3</b></td><td></td><td></td></tr>\n"
                        "</table>\n</body></html>\n")
             .arg(Iznos(sveN), Iznos(sveKV), Iznos(sveA));
    return h;
}

// Builds the query of the posting overview: one row per card with the four sums of its lines
// within the dates. HtmlPregledaKnjizenja runs it and reads the aliases.
QString UpitPregledaKnjizenja(const QString& ro, const ParametriPregleda& p) {
    const bool g = p.grupiranje != Grupiranje::Bez;
    // With no grouping this falls to the adjustment account, but the value is then unused, as the
    // join is left out.
    const QString konto = p.grupiranje == Grupiranje::KontoNabave ? QStringLiteral("z.KontoNabaveID")
                                                                  : QStringLiteral("z.KontoIspravkaID");
    // Unlike the DI register this one filters the lines in WHERE, so a card without a line in the
    // period does not appear at all, and nothing is carried forward. The first arg call fills %1
    // to %5 together, and the later ones take the lowest placeholder left, so their order has to
    // follow the numbers.
    QString sql =
        QStringLiteral(
            "SELECT z.Naziv AS ozNaziv, z.InventurniBroj AS ozInventurniBroj, z.InventurnaOznaka AS "
            "ozInventurnaOznaka, %1 AS KontniPlanKonto, %2 AS KontniPlanNaziv, "
            "COALESCE(SUM(s.NabavniDugovniIznos), 0) AS osNabavniDugovniIznos, "
            "COALESCE(SUM(s.NabavniPotrazniIznos), 0) AS osNabavniPotrazniIznos, "
            "COALESCE(SUM(s.NabavniDugovniIznos), 0) - COALESCE(SUM(s.NabavniPotrazniIznos), 0) AS "
            "osSaldoNabavni, "
            "COALESCE(SUM(s.IspravakDugovniIznos), 0) AS osIspravakDugovniIznos, "
            "COALESCE(SUM(s.IspravakPotrazniIznos), 0) AS osIspravakPotrazniIznos "
            "FROM OsnovnaZaglavlja z LEFT JOIN OsnovnaAmortizacijskeSkupine g ON g.ID = "
            "z.AmortizacijskaSkupinaID "
            "LEFT JOIN OsnovnaStavke s ON s.ZaglavljeID = z.ID %3 WHERE z.RadnaOrganizacijaID = %4 AND "
            "z.KnjigaID = "
            "%5 AND z.InventurniBroj >= %6 AND z.InventurniBroj <= %7 AND s.Datum >= %8 AND s.Datum <= %9")
            .arg(g ? QStringLiteral("COALESCE(k.Konto::text, '')") : QStringLiteral("''"),
                 g ? QStringLiteral("COALESCE(k.Naziv::text, '* Stavke bez konta')") : QStringLiteral("''"),
                 g ? QStringLiteral("LEFT JOIN KontniPlan k ON k.ID = ") + konto : QString(), K(ro),
                 K(p.knjigaID))
            .arg(p.odBroja)
            .arg(p.doBroja)
            .arg(D(p.odDatuma), D(p.doDatuma));
    if (!p.grupaID.isEmpty())
        sql += QStringLiteral(" AND z.AmortizacijskaSkupinaID = ") + K(p.grupaID);
    // Restricts the sums to lines of this document; cards that have none drop out.
    if (!p.dokumentID.isEmpty())
        sql += QStringLiteral(" AND s.DokumentID = ") + K(p.dokumentID);
    if (p.stavke == IzborStavki::R)
        sql += QStringLiteral(" AND (z.DatumRasknjizenja IS NOT NULL) ");
    else if (p.stavke == IzborStavki::NR)
        sql += QStringLiteral(" AND (z.DatumRasknjizenja IS NULL) ");
    // Positions 4 and 5 are the account and its name, so the select list has to keep its order.
    // The account leads the sort because the printout opens a group at each change. The grouping
    // by the card's key covers its own columns.
    sql += g ? QStringLiteral(" GROUP BY 4, 5, z.ID ORDER BY 4, z.InventurniBroj")
             : QStringLiteral(" GROUP BY z.ID ORDER BY z.InventurniBroj");
    return sql;
}

// Two printed rows per card, the four sums above and the two balances below, with totals per
// account when grouping is on and a grand total at the end.
StranicaIspisa HtmlPregledaKnjizenja(ado::TADOConnection& conn, const QString& ro, const ParametriPregleda& p,
                                     int* redaka) {
    const bool g = p.grupiranje != Grupiranje::Bez;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitPregledaKnjizenja(ro, p));
    q.Open();
    if (redaka)
        *redaka = q.RecordCount();
    StranicaIspisa stranica;
    stranica.glava = PocetakStranice(QStringLiteral("OSNOVNA SREDSTVA - PREGLED KNJIŽENJA INVENTARA"));
    BlokParametara b;
    b.Red(QStringLiteral("Od broja:"), QString::number(p.odBroja));
    b.Red(QStringLiteral("Do broja:"), QString::number(p.doBroja));
    b.Red(QStringLiteral("Od datuma:"), Kratki(p.odDatuma));
    b.Red(QStringLiteral("Do datuma:"), Kratki(p.doDatuma));
    b.Red(QStringLiteral("Valuta:"), DomacaValuta(conn, p.doDatuma));
    // The way of grouping is told beside the book's name, and nothing is added when there is none.
    b.Red(QStringLiteral("Inventarna knjiga:"),
          NazivPoKljucu(conn, QStringLiteral("OsnovnaKnjige"), p.knjigaID) +
              (p.grupiranje == Grupiranje::KontoNabave     ? QStringLiteral(" - grupirano po kontu nabave")
               : p.grupiranje == Grupiranje::KontoIspravka ? QStringLiteral(" - grupirano po kontu ispravka")
                                                           : QString()));
    if (!p.dokumentID.isEmpty())
        b.Red(QStringLiteral("Dokument nabave:"),
              NazivPoKljucu(conn, QStringLiteral("OsnovnaDokumenti"), p.dokumentID));
    if (p.stavke != IzborStavki::S)
        b.Red(QStringLiteral("Stavke:"), NazivIzboraStavki(p.stavke));
    b.Red(QStringLiteral("Datum ispisa:"), Kratki(QDate::currentDate()));
    stranica.parametri = b.Html();
    stranica.vrsta = QStringLiteral("Osnovna sredstva");
    stranica.naziv = QStringLiteral("Pregled knjiženja inventara");
    QString h = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\"><thead><tr><td class=\"okvirLTRB\" "
        "rowspan=\"2\">Inven-<br>tarni"
        "<br>broj</td><td class=\"okvirLTRB\" rowspan=\"2\">NAZIV OSNOVNOG SREDSTVA</td><td "
        "class=\"okvirLTRB\" "
        "rowspan=\"2\">Inventarna<br>oznaka</td><td class=\"okvirLTRB\">Nabavna dugovna</td><td "
        "class=\"okvirLTRB\">Nabavna potražna</td><td class=\"okvirLTRB\">Ispravak dugovna</td><td "
        "class=\"okvirLTRB\">Ispravak potražna</td></tr>\n<tr><td class=\"okvirLTRB\" colspan=\"2\">SALDO "
        "NABAVNA</td><td class=\"okvirLTRB\" colspan=\"2\">SALDO ISPRAVAK</td></tr></thead>\n");
    // The four sums of a block of rows. One object runs through the whole report, the other is
    // replaced at each new account.
    struct Zbroj {
        Currency nd, np, idu, ip;
    } ukupno, grupa;
    const auto zbrojRed = [&](const QString& natpis, const Zbroj& z) {
        return QStringLiteral(
                   "<tr><td colspan=\"3\"><b>%1</b></td><td align=\"right\"><b>%2</b></td><td "
                   "align=\"right\"><b>%3"
                   "</b></td><td align=\"right\"><b>%4</b></td><td align=\"right\"><b>%5</b></td></tr>\n")
            .arg(H(natpis), Iznos(z.nd), Iznos(z.np), Iznos(z.idu), Iznos(z.ip));
    };
    QString tekuci, tekuciKonto;
    bool prvi = true;
    for (; !q.Eof(); q.Next()) {
        // A new group begins where the account's name differs from the row before; the flag takes
        // care of the first row, when there is no earlier group to total.
        if (g && (prvi || T(q, "KontniPlanNaziv") != tekuci)) {
            if (!prvi)
                h += zbrojRed(QStringLiteral("Ukupno za konto ") + tekuciKonto + QStringLiteral(":"), grupa) +
                     QStringLiteral("<tr><td colspan=\"7\">&nbsp;</td></tr>\n");
            // Emptied after the previous total was written and before the current row is added, so
            // this row counts for its own account.
            grupa = Zbroj();
            tekuci = T(q, "KontniPlanNaziv");
            tekuciKonto = T(q, "KontniPlanKonto");
            h +=
                QStringLiteral("<tr><td colspan=\"7\" style=\"font-size: 125%\"><b>%1%2 - %3</b></td></tr>\n")
                    .arg(p.grupiranje == Grupiranje::KontoNabave ? QStringLiteral("Konto nabave: ")
                                                                 : QStringLiteral("Konto ispravka: "),
                         H(tekuciKonto), H(tekuci));
        }
        prvi = false;
        const Currency nd = C(q, "osNabavniDugovniIznos"), np = C(q, "osNabavniPotrazniIznos"),
                       idu = C(q, "osIspravakDugovniIznos"), ip = C(q, "osIspravakPotrazniIznos");
        // Each row goes into both sums in one place, so the account totals add up to the grand
        // total.
        for (Zbroj* z : {&ukupno, &grupa}) {
            z->nd += nd;
            z->np += np;
            z->idu += idu;
            z->ip += ip;
        }
        // The first three cells span both rows, and each balance spans its two amounts. The
        // adjustment balance is debit less credit here, so 100 of depreciation shows as -100, the
        // opposite sign to the inventory card.
        h += QStringLiteral(
                 "<tr><td class=\"okvirLB\" rowspan=\"2\">%1.</td><td class=\"okvirLB\" "
                 "rowspan=\"2\"><b>%2</b></td><td "
                 "class=\"okvirLB\" rowspan=\"2\">%3&nbsp;</td><td class=\"okvirLB\" "
                 "align=\"right\">%4</td><td "
                 "class=\"okvirLB\" align=\"right\">%5</td><td class=\"okvirLB\" align=\"right\">%6</td><td "
                 "class=\"okvirLRB\" align=\"right\">%7</td></tr>\n<tr><td class=\"okvirLB\" colspan=\"2\" "
                 "align=\"right\">%8</td><td class=\"okvirLRB\" colspan=\"2\" align=\"right\">%9</td></tr>\n")
                 .arg(T(q, "ozInventurniBroj"), H(shell::VelikaSlova(T(q, "ozNaziv"))),
                      H(T(q, "ozInventurnaOznaka")), Iznos(nd), Iznos(np), Iznos(idu), Iznos(ip),
                      Iznos(C(q, "osSaldoNabavni")), Iznos(idu - ip));
    }
    // Closes the last account, which no later row would do. An empty result has no group to close
    // and shows just the totals of zero.
    if (g && !prvi)
        h += zbrojRed(QStringLiteral("Ukupno za konto ") + tekuciKonto + QStringLiteral(":"), grupa) +
             QStringLiteral("<tr><td colspan=\"7\">&nbsp;</td></tr>\n");
    h += zbrojRed(QStringLiteral("Ukupno:"), ukupno);
    // The balances under the grand total are taken from the summed amounts with the same signs as
    // in the rows, and the page is closed with them.
    h += QStringLiteral("<tr><td colspan=\"3\">&nbsp;</td><td colspan=\"2\" "
                        "align=\"right\"><b>%1</b></td><td colspan=\"2\" "
                        "align=\"right\"><b>%2</b></td></tr>\n</table>\n</body></html>\n")
             .arg(Iznos(ukupno.nd - ukupno.np), Iznos(ukupno.idu - ukupno.ip));
    stranica.tijelo = h;
    return stranica;
}

// The slip for a single line of a card, with the business partner, the asset and places for the
// signatures of the one who takes and the one who hands over.
QString HtmlListaStavke(ado::TADOConnection& conn, const QString& stavkaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The card has to exist, the document, partner and post office need not, hence the outer joins
    // for those; without them a line with no partner would give no slip at all.
    q.SQL.SetText(
        "SELECT d.Naziv AS Dokument, s.Datum, s.Kolicina, s.Opis, s.IspravakPotrazniIznos, z.Naziv, "
        "z.InventurnaOznaka, z.InventurniBroj, p.Naziv1, p.Naziv2, p.Adresa, po.Broj AS PostaBroj, po.Naziv "
        "AS "
        "PostaNaziv, p.PorezniBroj AS OIB, p.MaticniBroj, p.EMail, p.Telefon, p.Telefax AS Fax, "
        "s.PoslovniPartnerID FROM "
        "OsnovnaStavke s JOIN OsnovnaZaglavlja z ON z.ID = s.ZaglavljeID LEFT JOIN OsnovnaDokumenti d ON "
        "d.ID = "
        "s.DokumentID LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN Poste po ON po.ID "
        "= "
        "p.PostaID WHERE s.ID = " +
        K(stavkaID));
    q.Open();
    QString h = PocetakStranice(QStringLiteral("OSNOVNA SREDSTVA - INVENTARNA KARTICA"));
    // A key without a line still answers a complete page, with a title and an empty body, so the
    // caller can show it like any other.
    if (q.IsEmpty())
        return h + QStringLiteral("</body></html>\n");
    h +=
        QStringLiteral("<table width=\"100%\"><tr><td style=\"color: grey\"><big><big>%1</big></big></td><td "
                       "align=\"right\">%2</td></tr></table>\n")
            .arg(T(q, "Dokument").isEmpty() ? QStringLiteral("&nbsp;") : H(T(q, "Dokument")),
                 Dt(q, "Datum").isValid() ? Kratki(Dt(q, "Datum")) : QStringLiteral("&nbsp;"));
    // The whole block depends on the partner's key. Within it each row is written just when its
    // data exist, so the slip has no labels without values.
    if (!T(q, "PoslovniPartnerID").isEmpty()) {
        h += QStringLiteral("<table><tr><td>Poslovni partner: </td></tr><tr><td><b>%1</b></td></tr>\n")
                 .arg(H(T(q, "Naziv1") +
                        (T(q, "Naziv2").isEmpty() ? QString() : QStringLiteral(" ") + T(q, "Naziv2"))));
        // The post office hangs on the street address: without an address the row is left out,
        // even if a post office is entered.
        if (!T(q, "Adresa").isEmpty())
            h += QStringLiteral("<tr><td>%1</td></tr>\n")
                     .arg(H(T(q, "Adresa") + QStringLiteral(", ") + T(q, "PostaBroj") + QStringLiteral(" ") +
                            T(q, "PostaNaziv")));
        // Gathered in a list and joined afterwards, so the comma appears just between two numbers
        // that are both there.
        QStringList id;
        if (!T(q, "OIB").isEmpty())
            id << QStringLiteral("OIB: ") + T(q, "OIB");
        if (!T(q, "MaticniBroj").isEmpty())
            id << QStringLiteral("MB: ") + T(q, "MaticniBroj");
        if (!id.isEmpty())
            h += QStringLiteral("<tr><td>%1</td></tr>\n").arg(H(id.join(QStringLiteral(", "))));
        if (!T(q, "EMail").isEmpty())
            h += QStringLiteral("<tr><td>E-mail: %1</td></tr>\n").arg(H(T(q, "EMail")));
        QStringList tel;
        if (!T(q, "Telefon").isEmpty())
            tel << QStringLiteral("Tel.: ") + T(q, "Telefon");
        if (!T(q, "Fax").isEmpty())
            tel << QStringLiteral("Fax: ") + T(q, "Fax");
        if (!tel.isEmpty())
            h += QStringLiteral("<tr><td>%1</td></tr>\n").arg(H(tel.join(QStringLiteral(", "))));
        h += QStringLiteral("</table><br>\n");
    }
    h += QStringLiteral(
             "<table width=\"100%\" cellspacing=\"0\"><tr><td class=\"okvirLTRB\"><b>%1</b></td><td "
             "class=\"okvirLTRB\">%2</td><td class=\"okvirLTRB\">%3</td></tr>\n<tr><td>Naziv osnovnog "
             "sredstva</td><td>Inventarna oznaka</td><td>Inventarni broj</td></tr></table><br>\n")
             .arg(H(T(q, "Naziv")), H(T(q, "InventurnaOznaka")), T(q, "InventurniBroj"));
    // Decided once, before the table begins, because the heading and the value row both ask it. If
    // the two rows decided differently, the cells would not stand under their titles.
    const bool opis = !T(q, "Opis").isEmpty();
    const Currency iznos = C(q, "IspravakPotrazniIznos");
    const Currency kolicina = C(q, "Kolicina");
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\"><tr><td class=\"okvirLTRB\">Datum</td><td "
                        "class=\"okvirLTRB\">Količina</td>");
    if (opis)
        h += QStringLiteral("<td class=\"okvirLTRB\" colspan=\"3\">Opis</td>");
    if (iznos != Currency())
        h += QStringLiteral("<td class=\"okvirLTRB\">Iznos</td>");
    // A quantity of zero prints as an empty cell; the non-breaking space behind it keeps the
    // border.
    h += QStringLiteral("</tr>\n<tr><td class=\"okvirLB\">%1</td><td class=\"okvirLB\">%2&nbsp;</td>")
             .arg(Kratki(Dt(q, "Datum")),
                  kolicina == Currency() ? QString() : shell::FormatirajKolicinu(kolicina, 2));
    if (opis)
        h += QStringLiteral("<td class=\"okvirLB\" colspan=\"3\">%1</td>").arg(H(T(q, "Opis")));
    if (iznos != Currency())
        h += QStringLiteral("<td class=\"okvirLRB\" align=\"right\">%1</td>").arg(Iznos(iznos));
    // Ends the value row opened above, then the table and the page. The empty cells with a bottom
    // border are the lines to sign on.
    h += QStringLiteral(
        "</tr></table>\n<br><br><br><br><br><br>\n<table width=\"100%\"><tr><td>Preuzeo: </td><td>Izdao: "
        "</td></tr>\n<tr><td style=\"border-bottom: 1px solid black\">&nbsp;</td><td style=\"border-bottom: "
        "1px solid black\">&nbsp;</td></tr></table>\n</body></html>\n");
    return h;
}

} // namespace assets
