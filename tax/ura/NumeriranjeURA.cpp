/*
 * Gives the unnumbered rows of a ledger's invoice book their next row numbers for the year.
 * AzurirajRbrKnjige checks the user's right first, then works in one transaction under a lock: it
 * refuses the period if earlier rows of the year have no number, reads the year's highest number
 * and numbers the period's rows in one update. The three statements share the FROM and WHERE text
 * that izvor builds, so they look at the same set of books. Refusals and database errors come back
 * in RezultatNumeriranja.
 */
#include "tax/ura/NumeriranjeURA.h"

#include "framework/Upit.h"
#include "platform/ado/EDatabaseError.h"
#include "tax/ura/OdabirURA.h"

#include <QLocale>

namespace tax::ura {

namespace {

// The participating rows of the entity: voucher, item, book row, book and document kind.
QString izvor(const QString& p, const QString& knjiga, bool bezKnjigaR2) {
    // The craftsmen's ledger picks its books by exclusion, the other two by the flag PK.ObrazacURA
    // or PK.ObrazacIRA. Through coalesce a null flag counts as 0, so a book with none of these
    // flags set is a regular one.
    const QString knjige =
        p == QLatin1String("Obrtnici")
            ? QStringLiteral("coalesce(PK.KnjigaEU, 0) = 0 AND coalesce(PK.KnjigaTPPO, 0) = 0") +
                  (bezKnjigaR2 ? QStringLiteral(" AND coalesce(PK.KnjigaR2, 0) = 0") : QString())
            : QStringLiteral("PK.Obrazac%1 = 1").arg(knjiga);
    // The text ends inside the WHERE clause, so a caller adds its conditions with a leading AND
    // and must bind :RO. With p "Financijsko" and knjiga "URA" the book rows come from the table
    // FinancijskoURA.
    return QStringLiteral(" FROM %1Zaglavlja Z JOIN %1Stavke S ON Z.ID = S.ZaglavljeID"
                          " JOIN %1%2 U ON S.ID = U.StavkaID JOIN PorezneKnjige PK ON U.KnjigaID = PK.ID"
                          " JOIN %1DokumentiKnjizenja DK ON Z.DokumentKnjizenjaID = DK.ID"
                          " WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND ")
               .arg(p, knjiga) +
           knjige;
}

QString odbijanje(const QString& prefiks, bool izlazni, const QDate& od) {
    const QString do_ = QString::number(od.year()) + QStringLiteral(". do ");
    if (izlazni)
        return QStringLiteral("Zbog ispravnog iniciranja Rbr. Knjige IRA\r\nprvo izaberite period od 1.1.") +
               do_ + od.toString("dd.MM.yyyy.");
    if (prefiks == QLatin1String("Neprofitno"))
        return QStringLiteral("Zbog ispravnog iniciranja Rbr. Knjige URA\r\nprvo izaberite period od 1.1.") +
               do_ + od.toString("dd.MM.yyyy.");
    // Reached only with od after 1 January, so the day before is still in the same year: od 1
    // April gives a range that ends on 31.03.
    return QStringLiteral(
               "Postoje ulazni računi iz prethodnog perioda\r\nza koje nije inicijaliziran broj za "
               "Obrazac URA.\r\nStoga je potrebno inicijalizirati Obrazac URA\r\ntako da prvo "
               "izaberite period od 1.1.") +
           do_ + od.addDays(-1).toString("dd.MM.yyyy.") +
           QStringLiteral(
               "\r\nNakon toga obavezno provjerite koji su podaci\r\nnaknadno knjiženi u Knjigu URA");
}

// The texts of each book's steps: the SQL-text switch's and the failure's.
// The unnumbered rows are read and numbered by one statement in the numbering's transaction, so a
// failure numbers none of them and is told as the failed read of those rows.
struct TekstoviNumeriranja {
    QString zadnjiSql, zadnjiGreska, bezSql, azuriranje;
};

TekstoviNumeriranja tekstovi(const QString& prefiks, bool izlazni) {
    if (!izlazni)
        return {QStringLiteral("SQL.Text je u Clipboardu (dohvat zadnjiRbrKnjigeURA)..."),
                QStringLiteral("Došlo je do greške u dohvatu podataka (qTemp - zadnjiRbrKnjigeURA): \r\n"),
                QStringLiteral("SQL.Text je u Clipboardu (računi bez RbrKnjigeUra)..."),
                QStringLiteral("Došlo je do greške u dohvatu podataka (qTemp - RbrKnjigeURA IS NULL): \r\n")};
    return {QStringLiteral("SQL.Text je u Clipboardu (dohvat zadnjiRbrKnjigeIRA)..."),
            QStringLiteral("Došlo je do greške u dohvatu podataka (qTemp - zadnjiRbrKnjigeIRA): \r\n"),
            prefiks == QLatin1String("Neprofitno") || prefiks == QLatin1String("Financijsko")
                ? QStringLiteral("SQL.Text je u Clipboardu (računi bez RbrKnjigeIra)...")
                : QStringLiteral("SQL.Text je u Clipboardu (računi bez RbrKnjigeIRA)..."),
            QStringLiteral("Došlo je do greške u dohvatu podataka (qTemp - RbrKnjigeIRA IS NULL): \r\n")};
}

// The rights module of a ledger.
QString modulKnjigovodstva(const QString& prefiks) {
    // The names must match Moduli.Naziv, since smijeNumerirati looks the right up by them. A
    // prefix that is neither of these two falls to the general ledger.
    if (prefiks == QLatin1String("Neprofitno"))
        return QStringLiteral("Neprofitno knjigovodstvo");
    if (prefiks == QLatin1String("Obrtnici"))
        return QStringLiteral("Knjigovodstvo obrtnika");
    return QStringLiteral("Financijsko knjigovodstvo");
}

// The numbering changes the book's rows: only a user with the ledger module's "Izmjena" may.
bool smijeNumerirati(ado::TADOConnection& conn, const QString& modul) {
    // EXISTS turns a missing module, user or right into false. session_user is the login that
    // opened the session, which SET ROLE does not change.
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT EXISTS (SELECT 1 FROM PravaModuli P JOIN Moduli M ON M.ID = "
                              "P.ModulID JOIN sysusers U ON U.uid = P.UserID WHERE U.login = "
                              "session_user AND M.Naziv = :Modul AND P.Izmjena = 1)"),
               {{"Modul", modul}})
        .toBool();
}

} // namespace

RezultatNumeriranja AzurirajRbrKnjigeURA(ado::TADOConnection& conn, const QString& prefiks, const QString& ro,
                                         const QDate& od, const QDate& do_,
                                         const std::function<void(const QString&, const QString&)>& prije,
                                         bool bezKnjigaR2) {
    return AzurirajRbrKnjige(conn, prefiks, false, ro, od, do_, prije, bezKnjigaR2);
}

RezultatNumeriranja AzurirajRbrKnjige(ado::TADOConnection& conn, const QString& prefiks, bool izlazni,
                                      const QString& ro, const QDate& od, const QDate& do_,
                                      const std::function<void(const QString&, const QString&)>& prije,
                                      bool bezKnjigaR2) {
    // The prefix becomes part of table names, where a bound parameter cannot stand, so it goes
    // through Identifikator before the SQL is built.
    framework::Identifikator(prefiks);
    RezultatNumeriranja r;
    const QDate pocetak(od.year(), 1, 1);
    const QString knjiga = izlazni ? QStringLiteral("IRA") : QStringLiteral("URA");
    const QString stupac = QStringLiteral("RbrKnjige") + knjiga;
    const QString iz = izvor(prefiks, knjiga, bezKnjigaR2);
    const TekstoviNumeriranja t = tekstovi(prefiks, izlazni);
    const QString modul = modulKnjigovodstva(prefiks);
    // The right is checked before the transaction, so a refused user takes no lock. No step label
    // exists yet, so an error here is returned bare.
    try {
        if (!smijeNumerirati(conn, modul)) {
            r.poruka =
                QStringLiteral("Redne brojeve Knjige %1 za Obrazac %1 može dodijeliti samo korisnik s "
                               "pravom izmjene modula %2.\r\nKnjigu s %3 može ispisati samo takav korisnik.")
                    .arg(knjiga, modul,
                         izlazni ? QStringLiteral("rednim brojevima") : QStringLiteral("XML datotekom"));
            return r;
        }
    } catch (const ado::EDatabaseError& e) {
        r.poruka = e.message();
        return r;
    }
    // Each step with its label for a failure.
    QString greska;
    // Prepares a step without running it: shows prije the statement with its values if a callback
    // was given, sets the label that the catch below puts before the error, and returns the SQL
    // for the query that follows.
    const auto korak = [&](const QString& sql, std::initializer_list<framework::Vrijednost> vrijednosti,
                           const QString& poruka, const QString& oznaka) {
        if (prije)
            prije(SqlSVrijednostima(sql, {vrijednosti.begin(), vrijednosti.end()}), poruka);
        greska = oznaka;
        return sql;
    };
    try {
        framework::UTransakciji(conn, [&] {
            // One numbering of an entity's ledger and year at a time: the second waits and then
            // continues from the numbers the first wrote.
            framework::Zakljucaj(conn, QStringLiteral("%1:%2:%3:%4").arg(stupac, prefiks, ro).arg(od.year()));
            // A period that starts on 1 January has nothing before it in its year, so the check is
            // skipped. For od 1 April it covers 1 January to 31 March, as the upper bound is
            // excluded.
            if (od > pocetak) {
                const std::initializer_list<framework::Vrijednost> v = {
                    {"RO", ro}, {"Pocetak", pocetak}, {"Od", od}};
                const QString sql = korak(
                    "SELECT count(*) AS uk" + iz + " AND Z.Datum >= :Pocetak AND Z.Datum < :Od AND U." +
                        stupac + " IS NULL",
                    v, QStringLiteral("SQL.Text je u Clipboardu (provjera od 1.1.gggg do dtpOdDatuma)..."),
                    QStringLiteral("Došlo je do greške u dohvatu podataka (qTemp - provjera od 1.1.gggg do "
                                   "dtpOdDatuma): \r\n"));
                if (framework::Skalar(conn, sql, v).toInt() > 0) {
                    r.odbijenPeriod = true;
                    r.poruka = odbijanje(prefiks, izlazni, od);
                    return;
                }
            }
            // The highest number is sought in the whole year of od, not just the period. If
            // numbers up to 40 are given through June and a row is then posted in March, numbering
            // March gives it 41. With no numbers yet, coalesce gives 0 and the first row gets 1.
            const std::initializer_list<framework::Vrijednost> vZadnji = {
                {"RO", ro}, {"Pocetak", pocetak}, {"SljedecaGodina", pocetak.addYears(1)}};
            const QString zadnjiSql = korak(
                "SELECT coalesce(max(U." + stupac + "), 0) AS Zadnji" + stupac + iz +
                    " AND Z.Datum >= :Pocetak AND Z.Datum < :SljedecaGodina AND U." + stupac + " IS NOT NULL",
                vZadnji, t.zadnjiSql, t.zadnjiGreska);
            const int zadnji = framework::Skalar(conn, zadnjiSql, vZadnji).toInt();
            // The unnumbered rows of the period get the next numbers in one statement.
            const std::initializer_list<framework::Vrijednost> vNovi = {
                {"RO", ro}, {"Od", od}, {"DoSljedeci", do_.addDays(1)}, {"Zadnji", zadnji}};
            // With zadnji 17, three unnumbered rows get 18, 19 and 20. U.ID settles equal days and
            // entry times, so the order is definite. The upper bound is the day after do_, which
            // keeps rows of the last day that carry a time.
            const QString sql =
                korak("WITH novi AS (SELECT U.ID, row_number() OVER (ORDER BY date_trunc('day', Z.Datum), "
                      "U.InsertTime,"
                      " U.ID) AS n" +
                          iz + " AND Z.Datum >= :Od AND Z.Datum < :DoSljedeci AND U." + stupac +
                          " IS NULL) UPDATE " + prefiks + knjiga + " SET " + stupac +
                          " = :Zadnji + novi.n FROM novi WHERE " + prefiks + knjiga + ".ID = novi.ID",
                      vNovi, t.bezSql, t.azuriranje);
            r.numerirano = framework::Izvrsi(conn, sql, vNovi);
            r.uspjeh = true;
        });
    } catch (const ado::EDatabaseError& e) {
        // The transaction can still fail after the lambda has set these two, for example at
        // commit, so both are put back.
        r.uspjeh = false;
        r.numerirano = 0;
        r.poruka = greska + e.message();
    }
    return r;
}

} // namespace tax::ura
