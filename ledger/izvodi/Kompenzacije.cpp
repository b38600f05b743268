/*
 * Handles offsetting of open ledger items between an organisation and a partner, from candidate
 * items through the printed statement to the ledger entry. An item enters a compensation through
 * DodajStavku, which copies its amounts into one of two per-side tables, and the printout, the
 * totals and the posting then read those tables instead of the ledger amounts.
 * ProknjiziKompenzaciju checks the compensation, writes a new ledger header with one counter-item
 * for each stored item, and passes the nonzero pairs to ZatvoriParove. Adding and posting share
 * one lock key and both refuse a compensation whose Proknjizeno is 1, so that flag is what
 * separates an editable compensation from a finished one.
 */
#include "ledger/izvodi/Kompenzacije.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Numeracija.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <stdexcept>
#include <vector>

namespace ledger::izvodi {

using framework::Izvrsi;
using framework::Skalar;
using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Every per-side query gets its table name here and splices it into the SQL text with arg, because
// a bound parameter cannot stand for a table name. Any value other than Strana::Izlazi falls to
// the Ulazi table.
QString TablicaStrane(Strana s) {
    return s == Strana::Izlazi ? QStringLiteral("FinancijskoKompenzacijeStavkeIzlazi")
                               : QStringLiteral("FinancijskoKompenzacijeStavkeUlazi");
}

// Only builds the text; the caller binds :ro, :od, :do1 and :partner. The date range is half open:
// :od is included and :do1 is not, so for the whole of January the caller binds 1 January and 1
// February.
QString SqlKandidata(Strana s) {
    const bool izlazi = s == Strana::Izlazi;
    // %1 is a column prefix as well as a column: for Izlazi, st.%1 becomes st.Dugovni and
    // st.%1Otvoren becomes st.DugovniOtvoren. The test is <> 0 and not > 0, so items with a
    // negative open amount are offered too; PorukaIznosaZaKompenzaciju has its own branch for
    // them.
    return QStringLiteral(
               "SELECT '{' || upper(st.ID::text) || '}' AS ID, kp.Konto, kp.Naziv AS NazivKonta, st.Opis, "
               "st.%1 AS Iznos, st.%1Otvoren AS Otvoreno, z.Datum, z.Godina, z.Broj FROM FinancijskoStavke "
               "st "
               "JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d ON "
               "d.ID = z.DokumentKnjizenjaID JOIN KontniPlan kp ON kp.ID = st.KontoID JOIN OpisiKonta ok ON "
               "ok.ID = kp.OpisKontaID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Datum >= :od "
               "AND z.Datum < :do1 AND st.PoslovniPartnerID = CAST(NULLIF(:partner, '') AS uuid) AND "
               "st.%1Otvoren <> 0 "
               "AND ok.Naziv IN (%2) ORDER BY EXTRACT(YEAR FROM z.Datum), z.Broj, st.RedniBroj")
        .arg(izlazi ? QStringLiteral("Dugovni") : QStringLiteral("Potrazni"),
             izlazi ? QStringLiteral("'IRA', 'BLA'") : QStringLiteral("'URA'"));
}

// Numbers run separately for each organisation and calendar year of Datum: if the highest this
// year is 7 the result is 8, and a year without compensations starts at 1. The number is only read
// here, so it counts as taken once a header carrying it has been stored. Gaps below the maximum
// are not filled.
int SljedeciBrojKompenzacije(ado::TADOConnection& conn, const QString& ro, int godina) {
    return Skalar(
               conn,
               QStringLiteral("SELECT COALESCE(max(Broj), 0) + 1 FROM FinancijskoKompenzacijeZaglavlja WHERE "
                              "RadnaOrganizacijaID = CAST(:ro AS uuid) AND EXTRACT(YEAR FROM Datum) = :god"),
               {{QStringLiteral("ro"), ro}, {QStringLiteral("god"), godina}})
        .toInt();
}

// A NULL flag counts as not posted. DodajStavku and ProknjiziKompenzaciju call this after taking
// the lock, so that the answer still holds when they go on to write.
bool Proknjizena(ado::TADOConnection& conn, const QString& zaglavljeID) {
    return Skalar(conn,
                  QStringLiteral(
                      "SELECT COALESCE(Proknjizeno, 0) FROM FinancijskoKompenzacijeZaglavlja WHERE ID = "
                      "CAST(:z AS uuid)"),
                  {{QStringLiteral("z"), zaglavljeID}})
               .toInt() == 1;
}

// Returns the message to show, or an empty string when the amount is acceptable. Zero passes for
// every open amount, and so does exactly the full open amount.
QString PorukaIznosaZaKompenzaciju(rtl::Currency otvoreno, rtl::Currency kompenzirati) {
    const bool negativno = otvoreno < rtl::Currency();
    // The sign is checked first, so the size check below only sees amounts on the same side of
    // zero as the open amount. With -100.00 open, 50.00 is refused here.
    if (negativno ? kompenzirati > rtl::Currency() : kompenzirati < rtl::Currency())
        return QStringLiteral("Iznos za kompenzaciju mora imati predznak otvorenog iznosa.");
    // The comparison turns round for negative items because "larger" then means further below
    // zero. With 100.00 open, 120.00 is refused; with -100.00 open, -120.00 is refused and -80.00
    // passes.
    if (negativno ? kompenzirati < otvoreno : kompenzirati > otvoreno)
        return QStringLiteral("Iznos za kompenzaciju ne može biti veći od otvorenog iznosa.");
    return {};
}

// Returns true when a row was inserted. False means the SELECT found nothing to copy: the item
// does not exist, belongs to another partner or organisation than the compensation, or is already
// on this side of it. An already posted compensation is reported by an exception instead.
bool DodajStavku(ado::TADOConnection& conn, const QString& zaglavljeID, Strana s, const QString& stavkaID) {
    bool dodana = false;
    framework::UTransakciji(conn, [&] {
        // ProknjiziKompenzaciju builds the same key, so adding an item and posting the same
        // compensation compete for one lock. The ID is upper-cased because one uuid can be spelled
        // in either case, and two spellings would otherwise give two different keys.
        framework::Zakljucaj(conn, QStringLiteral("Kompenzacija|") + zaglavljeID.toUpper());
        if (Proknjizena(conn, zaglavljeID))
            throw std::runtime_error("Kompenzacija je već proknjižena.");
        const bool izlazi = s == Strana::Izlazi;
        // INSERT ... SELECT checks and copies in one statement. The next RedniBroj is the maximum
        // for this header and side plus one, so the first item gets 1. The open amount is stored
        // twice, as Otvoreno and as the initial Kompenzirati, which means a new item is proposed
        // for full compensation. Opis is cut to 50 characters. The join on k enforces the matching
        // partner and organisation, and NOT EXISTS turns a repeated add into zero rows.
        dodana =
            Izvrsi(
                conn,
                QStringLiteral(
                    "INSERT INTO %1 (ZaglavljeID, RedniBroj, StavkaID, KontoID, Opis, Iznos, "
                    "Otvoreno, Kompenzirati, Datum) SELECT CAST(:z AS uuid), (SELECT "
                    "COALESCE(max(RedniBroj), 0) + 1 FROM %1 WHERE ZaglavljeID = CAST(:z AS uuid)), "
                    "st.ID, st.KontoID, left(st.Opis, 50), st.%2, st.%2Otvoren, st.%2Otvoren, z.Datum "
                    "FROM FinancijskoStavke st JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID "
                    "JOIN FinancijskoKompenzacijeZaglavlja k ON k.ID = CAST(:z AS uuid) AND "
                    "k.RadnaOrganizacijaID = z.RadnaOrganizacijaID AND k.PoslovniPartnerID = "
                    "st.PoslovniPartnerID WHERE st.ID = CAST(:s AS uuid) AND NOT EXISTS (SELECT 1 FROM %1 "
                    "x WHERE x.ZaglavljeID = CAST(:z AS uuid) AND x.StavkaID = st.ID)")
                    .arg(TablicaStrane(s), izlazi ? QStringLiteral("Dugovni") : QStringLiteral("Potrazni")),
                {{QStringLiteral("z"), zaglavljeID}, {QStringLiteral("s"), stavkaID}}) > 0;
    });
    return dodana;
}

// Sums Kompenzirati, not the original or open amount, so partly compensated items count only with
// the part chosen. The sum travels as text and is parsed into Currency, which keeps it out of
// floating point: 100.50 and 20.25 arrive as "120.75". No items give zero, and so does text that
// cannot be parsed.
rtl::Currency Ukupno(ado::TADOConnection& conn, const QString& zaglavljeID, Strana s) {
    const QString t =
        Skalar(conn,
               QStringLiteral("SELECT COALESCE(sum(Kompenzirati), 0)::text FROM %1 WHERE ZaglavljeID = "
                              "CAST(:z AS uuid)")
                   .arg(TablicaStrane(s)),
               {{QStringLiteral("z"), zaglavljeID}})
            .toString();
    return rtl::Currency::parse(t).value_or(rtl::Currency());
}

namespace {

// Writes one party's address block from the current row of a query that is already open. The two
// queries in IspisiKompenzaciju alias their columns so that everything below the names can be read
// identically; a column renamed there must be renamed here too.
void podaciSubjekta(ado::TADOQuery& q, bool partner) {
    const QString b = QStringLiteral("<br>");
    const auto polje = [&q](const char* ime) {
        return HtmlTekst(q.FieldByName(QString::fromLatin1(ime)).AsString());
    };
    // Only the name columns differ: the organisation supplies Naziv and Naziv1, the partner Naziv1
    // and Naziv2. The flag must therefore match the query passed in.
    RepWrite(QStringLiteral("<span style=\"font-weight: bold; font-size: 3.5mm\">") +
             polje(partner ? "Naziv1" : "Naziv") + QStringLiteral("</span>") + b);
    RepWrite(QStringLiteral("<span style=\"font-weight: bold; font-size: 3.5mm\">") +
             polje(partner ? "Naziv2" : "Naziv1") + QStringLiteral("</span>") + b);
    RepWrite(polje("Mjesto") + b);
    RepWrite(polje("Adresa") + b);
    RepWrite(polje("BrojPoste") + QStringLiteral(" ") + polje("NazivPoste") + b);
    RepWrite(QStringLiteral("OIB: ") + polje("PorezniBroj") + b);
    RepWrite(QStringLiteral("Tel: ") + polje("Telefon") + b);
    RepWrite(QStringLiteral("Fax: ") + polje("Telefax") + b);
}

// Writes one complete table cell, including its own td tags, so the caller only has to open and
// close the row around the two calls.
void stavkeStrane(ado::TADOConnection& conn, const QString& zaglavljeID, Strana s) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral(
            "SELECT Datum, Opis, Kompenzirati FROM %1 WHERE ZaglavljeID = CAST(:z AS uuid) ORDER BY "
            "RedniBroj")
            .arg(TablicaStrane(s)));
    q.Parameters.ParamByName(QStringLiteral("z")).SetValue(zaglavljeID);
    q.Open();
    RepWrite(QStringLiteral("<td style=\"border: 1px solid black\" valign=\"top\"><table width=\"100%\" "
                            "cellpadding=\"0\" cellspacing=\"0\">"));
    // Fields are read by position, so the order Datum, Opis, Kompenzirati in the SELECT is
    // binding. A NULL date prints as blank while the description and amount still appear.
    for (; !q.Eof(); q.Next())
        RepWrite(QStringLiteral("<tr><td class=\"cell\">") +
                 HtmlTekst(q.Fields(0).IsNull()
                               ? QString()
                               : q.Fields(0).AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy."))) +
                 QStringLiteral(" ") + HtmlTekst(q.Fields(1).AsString()) +
                 QStringLiteral("</td><td class=\"cell\" align=\"right\">") +
                 shell::FormatirajIznos(q.Fields(2).AsCurrency(), 2) + QStringLiteral("</td></tr>"));
    RepWrite(QStringLiteral("</table></td>"));
}

} // namespace

// Sends the statement piece by piece through RepWrite, so the order of calls is the order on
// paper. The organisation comes from ro and the partner from the compensation header. Nothing here
// looks at Proknjizeno, so the statement prints both before and after posting.
void IspisiKompenzaciju(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& ro,
                        const QString& mjesto) {
    ado::TADOQuery subjekt;
    subjekt.SetConnection(&conn);
    // The post office is a LEFT JOIN here and in the partner query, so a party without one keeps
    // its row and the rest of its address.
    subjekt.SQL.SetText(QStringLiteral("SELECT r.Naziv, r.Naziv1, r.Mjesto, r.Adresa, p.Broj AS BrojPoste, "
                                       "p.Naziv AS NazivPoste, r.PorezniBroj, "
                                       "r.Telefon, r.Telefax FROM RadneOrganizacije r LEFT JOIN Poste p ON "
                                       "p.ID = r.PostaID WHERE r.ID = CAST(:ro AS "
                                       "uuid)"));
    subjekt.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
    subjekt.Open();
    ado::TADOQuery partner;
    partner.SetConnection(&conn);
    partner.SQL.SetText(QStringLiteral("SELECT pp.Naziv1, pp.Naziv2, pp.Mjesto, pp.Adresa, p.Broj AS "
                                       "BrojPoste, p.Naziv AS NazivPoste, pp.MaticniBroj, "
                                       "pp.PorezniBroj, pp.Telefon, pp.Telefax, k.Datum FROM "
                                       "FinancijskoKompenzacijeZaglavlja k JOIN PoslovniPartneri "
                                       "pp ON pp.ID = k.PoslovniPartnerID LEFT JOIN Poste p ON p.ID = "
                                       "pp.PostaID WHERE k.ID = CAST(:z AS uuid)"));
    partner.Parameters.ParamByName(QStringLiteral("z")).SetValue(zaglavljeID);
    partner.Open();
    const QString okvir = QStringLiteral("border: 1px solid black");
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));
    RepWrite(QStringLiteral("<html>"));
    RepWrite(QStringLiteral("<head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>Financijsko knjigovodstvo - Kompenzacija</title>"));
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body>"));
    RepWrite(QStringLiteral("<table width=\"100%\">"));
    RepWrite(
        QStringLiteral(
            "<tr><th colspan=\"2\" style=\"%1\" align=\"center\"><span style=\"font-size: 4mm\">Izjava o "
            "prijeboju (kompenzaciji)</span></th></tr>")
            .arg(okvir));
    // The left column is the organisation as debtor and the right one the partner as creditor. The
    // address blocks, item lists and totals below all rely on this order. In width="50%" the
    // percent sign is followed by a quote and not a digit, so arg leaves it alone and replaces
    // only %1.
    RepWrite(QStringLiteral("<tr><th style=\"%1\" align=\"center\" width=\"50%\">Dužnik</th><th style=\"%1\" "
                            "align=\"center\" width=\"50%\">Vjerovnik</th></tr>")
                 .arg(okvir));
    RepWrite(QStringLiteral("<tr><td style=\"%1\">").arg(okvir));
    podaciSubjekta(subjekt, false);
    RepWrite(QStringLiteral("</td><td style=\"%1\">").arg(okvir));
    podaciSubjekta(partner, true);
    RepWrite(QStringLiteral("</td></tr>"));
    RepWrite(
        QStringLiteral("<tr><td colspan=\"2\">Dajemo izjavu da obavljamo prijeboj (kompenzaciju) sljedećih "
                       "međusobno dospjelih novčanih potraživanja:</td></tr>"));
    RepWrite(
        QStringLiteral(
            "<tr><th style=\"%1\" align=\"center\" width=\"50%\">Dužnikove dospjele obveze prema "
            "vjerovniku</th><th style=\"%1\" align=\"center\" width=\"50%\">Vjerovnikove dospjele obveze "
            "prema dužniku</th></tr>")
            .arg(okvir));
    RepWrite(QStringLiteral("<tr>"));
    // Ulazi must come first: the heading above puts the debtor's obligations to the creditor on
    // the left and the creditor's obligations on the right.
    stavkeStrane(conn, zaglavljeID, Strana::Ulazi);
    stavkeStrane(conn, zaglavljeID, Strana::Izlazi);
    RepWrite(QStringLiteral("</tr>"));
    RepWrite(QStringLiteral("<tr>"));
    // Same side order as the item lists, so each total lands under its own column. Ukupno queries
    // the stored rows again, the same sum that ProknjiziKompenzaciju later compares.
    for (Strana s : {Strana::Ulazi, Strana::Izlazi})
        RepWrite(QStringLiteral(
                     "<td style=\"%1\"><table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><td><b>"
                     "Ukupno:</b></td><td align=\"right\"><b>%2</b></td></tr></table></td>")
                     .arg(okvir, shell::FormatirajIznos(Ukupno(conn, zaglavljeID, s), 2)));
    RepWrite(QStringLiteral("</tr>"));
    // The date printed beside the place is the compensation's own date from the header, not the
    // day of printing. A missing date leaves the text after the comma blank.
    const QString datum = partner.IsEmpty() || partner.FieldByName(QStringLiteral("Datum")).IsNull()
                              ? QString()
                              : partner.FieldByName(QStringLiteral("Datum"))
                                    .AsDateTime()
                                    .date()
                                    .toString(QStringLiteral("dd.MM.yyyy."));
    RepWrite(QStringLiteral("<tr><td colspan=\"2\">U ") + HtmlTekst(mjesto) + QStringLiteral(", ") + datum +
             QStringLiteral("</td></tr>"));
    RepWrite(QStringLiteral(
        "<tr><td colspan=\"2\" style=\"height: 30mm\" valign=\"top\"><table width=\"100%\"><tr><td "
        "align=\"center\">Dužnik</td><td align=\"center\">Vjerovnik</td></tr></table></td></tr>"));
    RepWrite(QStringLiteral(
        "<tr><td colspan=\"2\"><b>Poštovani, ako u roku 8 dana ne primimo potvrđenu i potpisanu "
        "kompenzaciju smatrat ćemo da je kompenzacija prihvaćena!</b></td></tr>"));
    RepWrite(QStringLiteral("</table>"));
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
}

// Returns the earliest and latest ledger date touched by a posting: the dates of the items on both
// sides, widened to include datum. Items dated 5.12.2022 and 10.1.2023 with datum 1.2.2023 give
// 5.12.2022 to 1.2.2023.
std::pair<QDate, QDate> RasponKnjizenjaKompenzacije(ado::TADOConnection& conn, const QString& zaglavljeID,
                                                    const QDate& datum) {
    // Both ends come back in one scalar such as "2022-12-05|2023-02-01". In PostgreSQL, LEAST and
    // GREATEST skip NULL arguments, so when min and max have no rows to work on, the posting date
    // remains as both ends.
    const QString raspon =
        Skalar(
            conn,
            QStringLiteral(
                "SELECT to_char(LEAST(min(z.Datum), :datum), 'YYYY-MM-DD') || '|' || "
                "to_char(GREATEST(max(z.Datum), :datum), 'YYYY-MM-DD') FROM (SELECT StavkaID FROM "
                "FinancijskoKompenzacijeStavkeUlazi WHERE ZaglavljeID = CAST(:z AS uuid) UNION ALL SELECT "
                "StavkaID FROM FinancijskoKompenzacijeStavkeIzlazi WHERE ZaglavljeID = CAST(:z AS uuid)) x "
                "JOIN FinancijskoStavke st ON st.ID = x.StavkaID JOIN FinancijskoZaglavlja z ON z.ID = "
                "st.ZaglavljeID"),
            {{QStringLiteral("z"), zaglavljeID}, {QStringLiteral("datum"), QDateTime(datum, QTime(0, 0))}})
            .toString();
    // The fixed YYYY-MM-DD form is what Qt::ISODate parses, so the result does not depend on the
    // database's date style.
    const QDate od = QDate::fromString(raspon.section(QLatin1Char('|'), 0, 0), Qt::ISODate);
    const QDate do_ = QDate::fromString(raspon.section(QLatin1Char('|'), 1, 1), Qt::ISODate);
    // Without items the range is the posting date alone.
    return {od.isValid() ? od : datum, do_.isValid() ? do_ : datum};
}

// Returns the ID of the new ledger header. All checks come before the document number is fetched
// and the first row is written. Each refusal is an exception thrown inside the transaction
// callback, so the steps after it do not run.
QString ProknjiziKompenzaciju(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& ro,
                              const QDate& datum, const QString& dokumentID) {
    QString temeljnica;
    framework::UTransakciji(conn, [&] {
        framework::Zakljucaj(conn, QStringLiteral("Kompenzacija|") + zaglavljeID.toUpper());
        if (Proknjizena(conn, zaglavljeID))
            throw std::runtime_error("Kompenzacija je već proknjižena.");
        // Incoming items are posted as debit and outgoing ones as credit, so equal totals here are
        // what makes the new entry balance. With 300.00 incoming against 250.00 outgoing, the
        // posting stops.
        if (Ukupno(conn, zaglavljeID, Strana::Ulazi) != Ukupno(conn, zaglavljeID, Strana::Izlazi))
            throw std::runtime_error("Iznosi za kompenzaciju nisu jednaki.");
        // Kuna items posted in the euro period (or the other way round) would carry their
        // amounts into books of the other currency.
        {
            // The range covers the old items as well as the new entry, so a compensation dated
            // after a currency change is refused if even one of its items was booked before it.
            const auto [od, do_] = RasponKnjizenjaKompenzacije(conn, zaglavljeID, datum);
            if (!funkcije::JednaDomacaValuta(conn, QDateTime(od, QTime(0, 0)), QDateTime(do_, QTime(0, 0))))
                throw std::runtime_error("U traženom periodu datuma valuta nije ista.");
        }
        // Every item still an item of the compensation's partner and entity: the header's
        // partner may have been changed after the items were added.
        {
            ado::TADOQuery tudja;
            tudja.SetConnection(&conn);
            // The LEFT JOINs keep rows whose ledger item no longer exists; their partner and
            // organisation are then NULL, and IS DISTINCT FROM treats NULL against a real value as
            // a difference, where <> would let the row slip through. One offender is enough to
            // stop, so LIMIT 1 returns the first, incoming side before outgoing, to be named in
            // the message.
            tudja.SQL.SetText(QStringLiteral(
                "SELECT COALESCE(x.Opis, '') FROM FinancijskoKompenzacijeZaglavlja k JOIN (SELECT "
                "ZaglavljeID, "
                "StavkaID, Opis, RedniBroj, 0 AS s FROM FinancijskoKompenzacijeStavkeUlazi UNION ALL SELECT "
                "ZaglavljeID, StavkaID, Opis, RedniBroj, 1 FROM FinancijskoKompenzacijeStavkeIzlazi) x ON "
                "x.ZaglavljeID = k.ID LEFT JOIN FinancijskoStavke st ON st.ID = x.StavkaID LEFT JOIN "
                "FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID WHERE k.ID = CAST(:z AS uuid) AND "
                "(st.PoslovniPartnerID IS DISTINCT FROM k.PoslovniPartnerID OR z.RadnaOrganizacijaID IS "
                "DISTINCT FROM k.RadnaOrganizacijaID) ORDER BY x.s, x.RedniBroj LIMIT 1"));
            tudja.Parameters.ParamByName(QStringLiteral("z")).SetValue(zaglavljeID);
            tudja.Open();
            if (!tudja.IsEmpty())
                throw std::runtime_error(
                    QStringLiteral(
                        "Stavka \"%1\" nije stavka poslovnog partnera kompenzacije.\r\nUklonite je "
                        "s kompenzacije ili vratite poslovnog partnera.")
                        .arg(tudja.Fields(0).AsString())
                        .toStdString());
        }
        // The same midnight value goes to the numbering and into the new header, so the number is
        // drawn for exactly the date that is stored.
        const QDateTime dan(datum, QTime(0, 0));
        const int broj = funkcije::DajSljedeciBrojDokumenta(
            conn, ro, dokumentID, QStringLiteral("Financijsko"), QString(), dan, QString());
        // A number of zero or less means none could be obtained, and stopping here keeps a header
        // without a valid number out of the ledger.
        if (broj <= 0)
            throw std::runtime_error("Nije moguće dohvatiti broj temeljnice.");
        // RETURNING hands back the generated key in the braced upper-case form that the other IDs
        // read in this code also have. It links the new items and the compensation header to this
        // entry and becomes the return value.
        temeljnica = Skalar(conn,
                            QStringLiteral(
                                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, "
                                "DokumentKnjizenjaID, Broj, Datum) VALUES (gen_random_uuid(), CAST(:ro AS "
                                "uuid), CAST(:dok AS uuid), :broj, :datum) RETURNING '{' || upper(ID::text) "
                                "|| '}'"),
                            {{QStringLiteral("ro"), ro},
                             {QStringLiteral("dok"), dokumentID},
                             {QStringLiteral("broj"), broj},
                             {QStringLiteral("datum"), dan}})
                         .toString();
        // Incoming items first (debit), then outgoing ones (credit), numbered on through both;
        // the new items are closed against their open items below, so they start closed.
        Izvrsi(conn,
               QStringLiteral("CREATE TEMP TABLE kp_stavke ON COMMIT DROP AS SELECT gen_random_uuid() AS "
                              "NoviID, x.StavkaID, "
                              "x.KontoID, x.Opis, x.Kompenzirati, x.Ulaz, row_number() OVER (ORDER BY x.Ulaz "
                              "DESC, x.RedniBroj) "
                              "AS RedniBroj FROM (SELECT StavkaID, KontoID, Opis, Kompenzirati, RedniBroj, "
                              "true AS Ulaz FROM "
                              "FinancijskoKompenzacijeStavkeUlazi WHERE ZaglavljeID = CAST(:z AS uuid) UNION "
                              "ALL SELECT StavkaID, "
                              "KontoID, Opis, Kompenzirati, RedniBroj, false FROM "
                              "FinancijskoKompenzacijeStavkeIzlazi WHERE "
                              "ZaglavljeID = CAST(:z AS uuid)) x"),
               {{QStringLiteral("z"), zaglavljeID}});
        // The temporary table fixes each NoviID once, so this INSERT and the pairing query below
        // use the same keys; generating them again would break the link between old and new items.
        // An incoming item of 75.00 becomes Dugovni 75.00 and Potrazni 0, an outgoing one the
        // reverse, and the matching open column receives the same amount. The cross join adds the
        // partner from the single header row selected by :z.
        Izvrsi(conn,
               QStringLiteral(
                   "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                   "Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) SELECT s.NoviID, CAST(:t AS "
                   "uuid), s.RedniBroj, s.KontoID, k.PoslovniPartnerID, s.Opis, CASE WHEN s.Ulaz THEN "
                   "s.Kompenzirati ELSE 0 END, CASE WHEN s.Ulaz THEN 0 ELSE s.Kompenzirati END, CASE WHEN "
                   "s.Ulaz THEN s.Kompenzirati ELSE 0 END, CASE WHEN s.Ulaz THEN 0 ELSE s.Kompenzirati END "
                   "FROM kp_stavke s CROSS JOIN FinancijskoKompenzacijeZaglavlja k WHERE k.ID = CAST(:z AS "
                   "uuid) ORDER BY s.RedniBroj"),
               {{QStringLiteral("t"), temeljnica}, {QStringLiteral("z"), zaglavljeID}});
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // Items with a zero amount have been posted above but have nothing to close, so they are
        // left out of the pairs.
        q.SQL.SetText(
            QStringLiteral("SELECT '{' || upper(StavkaID::text) || '}', '{' || upper(NoviID::text) || '}', "
                           "Kompenzirati::text, Ulaz FROM kp_stavke WHERE Kompenzirati <> 0 ORDER BY "
                           "RedniBroj"));
        q.Open();
        std::vector<ParZatvaranja> parovi;
        for (; !q.Eof(); q.Next()) {
            const rtl::Currency iznos =
                rtl::Currency::parse(q.Fields(2).AsString()).value_or(rtl::Currency());
            const bool ulaz = q.Fields(3).AsBoolean();
            // Each pair holds the original item, its new counter-item, and the amount in the debit
            // or credit place, with zero in the other. An incoming 75.00 gives 75.00 and 0, an
            // outgoing 75.00 gives 0 and 75.00.
            parovi.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), ulaz ? iznos : rtl::Currency(),
                              ulaz ? rtl::Currency() : iznos});
        }
        q.Close();
        // The list is empty when the compensation has no items or only zero amounts, and then
        // there is nothing to close.
        if (!parovi.empty())
            ZatvoriParove(conn, Financijsko(), parovi);
        // Set last, within the same transaction and while the lock is requested under the shared
        // key. From here on Proknjizena returns true, so adding an item or posting again throws.
        Izvrsi(conn,
               QStringLiteral(
                   "UPDATE FinancijskoKompenzacijeZaglavlja SET Proknjizeno = 1, TemeljnicaID = CAST(:t AS "
                   "uuid) WHERE ID = CAST(:z AS uuid)"),
               {{QStringLiteral("t"), temeljnica}, {QStringLiteral("z"), zaglavljeID}});
    });
    return temeljnica;
}

// Flips only the posted flag: 1 becomes 0, while 0, NULL or any other value becomes 1. It neither
// creates nor removes ledger items, and it does not run the checks that ProknjiziKompenzaciju
// makes. After a flip to 0, DodajStavku accepts items again.
void PromijeniStatusKompenzacije(ado::TADOConnection& conn, const QString& zaglavljeID) {
    Izvrsi(
        conn,
        QStringLiteral(
            "UPDATE FinancijskoKompenzacijeZaglavlja SET Proknjizeno = CASE WHEN COALESCE(Proknjizeno, 0) = "
            "1 THEN 0 ELSE 1 END, TemeljnicaID = ID WHERE ID = CAST(:z AS uuid)"),
        {{QStringLiteral("z"), zaglavljeID}});
}

} // namespace ledger::izvodi
