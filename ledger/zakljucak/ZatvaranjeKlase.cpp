/*
 * Closes one class of a ledger for a year by posting a voucher that reverses the turnover of the
 * class and carries its net to a result account. UcitajPravilaZatvaranja reads the user's document
 * and accounts, and Definirana decides whether they suffice. ZatvoriKlasu then works inside one
 * transaction: it locks, looks for an earlier closing, takes a number, writes the header, sums the
 * turnover into the temporary table zk_promet, posts the items from it and records the closing.
 * The later steps build on the header's ID and on zk_promet, so their order is fixed.
 */
#include "ledger/zakljucak/ZatvaranjeKlase.h"

#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "ledger/Podaci.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <stdexcept>

namespace ledger::zakljucak {

using framework::Izvrsi;
using framework::Skalar;

namespace {

QDateTime ponocZatvaranja(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// Turns NULL into an empty string, the form in which Definirana recognises a setting that was not
// made.
QString tekstKljuca(const ado::TField& f) {
    return f.IsNull() ? QString() : f.AsString();
}

} // namespace

namespace {

// Compares addresses, so a copy of the non-profit ledger would be treated as one of the others.
bool neprofitno(const Knjiga& knjiga) {
    return &knjiga == &Neprofitno();
}

} // namespace

// The document and the result account are required in all cases. The allocation account may be
// empty just for class 7 outside the non-profit ledger, where one item goes straight to the result
// account; for class 4 an empty one makes the rules undefined.
bool PravilaZatvaranja::Definirana(const Knjiga& knjiga, int klasa) const {
    if (DokumentID.isEmpty() || KontoRezultataID.isEmpty())
        return false;
    return (klasa == 7 && !neprofitno(knjiga)) || !KontoRasporedaID.isEmpty();
}

// The column lists keep one order, document, allocation account, result account, because the
// fields are read by position below. NULL::uuid holds the middle place for class 7, which has no
// allocation account. Any class other than 3 in the non-profit ledger, or other than 7 elsewhere,
// gets the settings of class 4.
PravilaZatvaranja UcitajPravilaZatvaranja(ado::TADOConnection& conn, const Knjiga& knjiga, int klasa) {
    // The three settings of the class: its document, allocation account and result account.
    QString stupci;
    if (neprofitno(knjiga))
        stupci = klasa == 3
                     ? QStringLiteral("Zatvaranje3DokumentID, Zatvaranje3RasporedPrihodaKlasa3KontoID, "
                                      "Zatvaranje3ObracunKlasa5KontoID")
                     : QStringLiteral("Zatvaranje4DokumentID, Zatvaranje4RasporedTroskovaKlasa4KontoID, "
                                      "Zatvaranje4ObracunKlasa5KontoID");
    else
        stupci = klasa == 7
                     ? QStringLiteral("Zatvaranje7DokumentID, NULL::uuid, "
                                      "Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID")
                     : QStringLiteral("Zatvaranje4DokumentID, Zatvaranje4RasporedTroskovaKlasa4KontoID, "
                                      "Zatvaranje4TroskoviKlasa7KontoID");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT %1 FROM %2 WHERE UserID = :uid ORDER BY ID LIMIT 1")
                      .arg(stupci, knjiga.Tablica("Postavke")));
    q.Parameters.ParamByName(QStringLiteral("uid")).SetValue(UidKorisnika(conn));
    q.Open();
    PravilaZatvaranja p;
    // A user without a settings row gets empty rules, which Definirana rejects, so ZatvoriKlasu
    // stops with the message about undefined rules.
    if (q.IsEmpty())
        return p;
    p.DokumentID = tekstKljuca(q.Fields(0));
    p.KontoRasporedaID = tekstKljuca(q.Fields(1));
    p.KontoRezultataID = tekstKljuca(q.Fields(2));
    return p;
}

QString PorukaNedefiniranihPravila(int klasa) {
    return QStringLiteral("Pravila zatvaranja klase %1 nisu definirana.\r\nMatični podaci > Postavke")
        .arg(klasa);
}

// Throws std::runtime_error with a text for the user when the rules are undefined, the class is
// already closed for the year or no voucher number is obtained. On success the result carries the
// voucher's number, its ID and the count of items written.
RezultatZatvaranja ZatvoriKlasu(ado::TADOConnection& conn, int klasa, const QString& ro, const QDate& od,
                                const QDate& do_, const QDate& naDan, const Knjiga& knjiga) {
    const PravilaZatvaranja pravila = UcitajPravilaZatvaranja(conn, knjiga, klasa);
    if (!pravila.Definirana(knjiga, klasa))
        throw std::runtime_error(PorukaNedefiniranihPravila(klasa).toStdString());
    // The year comes from the end of the period: 1 July 2023 to 30 June 2024 counts as 2024.
    const int godina = do_.year();
    RezultatZatvaranja r;
    framework::UTransakciji(conn, [&] {
        // The lock comes before the search for an earlier closing; otherwise two simultaneous runs
        // could both find none and both post. Its key holds ledger, organisation, class and year,
        // so closings of different classes do not wait for each other. Upper case gives one key
        // for an ID however its letters are written.
        framework::Zakljucaj(conn, QStringLiteral("ZatvaranjeKlase|%1|%2|%3|%4")
                                       .arg(QString::fromLatin1(knjiga.prefiks), ro.toUpper())
                                       .arg(klasa)
                                       .arg(godina));
        const QString zaglavlja = knjiga.Tablica("Zaglavlja"), stavke = knjiga.Tablica("Stavke"),
                      zatvaranja = knjiga.Tablica("ZatvaranjaKlasa"),
                      kontniPlan = QString::fromLatin1(knjiga.kontniPlan);
        // A class of expenses is credited by its balance; a class of revenues (class 3 of the
        // non-profit ledger) is debited by its balance, the closing items' sides swapped.
        const bool prihodi = neprofitno(knjiga) && klasa == 3;
        // The inner join with the headers means that a closing counts only while its voucher
        // exists. That is why deleting the voucher, as the message advises, clears the way for
        // another closing.
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("SELECT z.Broj, to_char(z.Datum, 'DD.MM.YYYY.') FROM "
                                     "%1 k JOIN %2 "
                                     "z ON z.ID = k.ZaglavljeID WHERE k.RadnaOrganizacijaID = CAST(:ro AS "
                                     "uuid) AND k.Klasa = :klasa AND "
                                     "k.Godina = :god")
                          .arg(zatvaranja, zaglavlja));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
        q.Parameters.ParamByName(QStringLiteral("klasa")).SetValue(klasa);
        q.Parameters.ParamByName(QStringLiteral("god")).SetValue(godina);
        q.Open();
        if (!q.IsEmpty())
            throw std::runtime_error(
                QStringLiteral("Klasa %1 je već zatvorena za %2. godinu (temeljnica broj %3 od "
                               "%4).\r\nZa ponovno zatvaranje najprije obrišite tu temeljnicu.")
                    .arg(klasa)
                    .arg(godina)
                    .arg(q.Fields(0).AsInteger())
                    .arg(q.Fields(1).AsString())
                    .toStdString());
        q.Close();
        r.Broj = funkcije::DajSljedeciBrojDokumenta(conn, ro, pravila.DokumentID,
                                                    QString::fromLatin1(knjiga.prefiks), QString(),
                                                    ponocZatvaranja(naDan), QString());
        if (r.Broj <= 0)
            throw std::runtime_error("Nije moguće dohvatiti broj temeljnice.");
        // The database generates the ID and returns it as text in braces, which PostgreSQL accepts
        // again in the CAST(:z AS uuid) of the statements below.
        r.ZaglavljeID =
            Skalar(conn,
                   QStringLiteral("INSERT INTO %1 (ID, RadnaOrganizacijaID, "
                                  "DokumentKnjizenjaID, Datum, Broj) VALUES (gen_random_uuid(), CAST(:ro "
                                  "AS uuid), CAST(:dok AS uuid), :datum, :broj) RETURNING '{' || "
                                  "upper(ID::text) || '}'")
                       .arg(zaglavlja),
                   {{QStringLiteral("ro"), ro},
                    {QStringLiteral("dok"), pravila.DokumentID},
                    {QStringLiteral("datum"), ponocZatvaranja(naDan)},
                    {QStringLiteral("broj"), r.Broj}})
                .toString();
        // The turnover of the period per account of the class, written as the account's item.
        Izvrsi(
            conn,
            QStringLiteral(
                "CREATE TEMP TABLE zk_promet ON COMMIT DROP AS SELECT st.KontoID, min(kp.Konto::text) AS "
                "Konto, "
                "COALESCE(sum(st.Dugovni), 0) AS Dugovni, COALESCE(sum(st.Potrazni), 0) AS Potrazni FROM "
                "%1 st JOIN %2 z ON z.ID = st.ZaglavljeID JOIN %3 "
                "kp ON "
                "kp.ID = st.KontoID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Datum >= :od AND "
                "z.Datum < :do1 AND kp.Konto LIKE :klasa GROUP BY st.KontoID")
                .arg(stavke, zaglavlja, kontniPlan),
            {{QStringLiteral("ro"), ro},
             {QStringLiteral("od"), ponocZatvaranja(od)},
             {QStringLiteral("do1"), ponocZatvaranja(do_.addDays(1))},
             {QStringLiteral("klasa"), QString::number(klasa) + QLatin1Char('%')}});
        // The open amounts repeat the debit and credit, so each SELECT appended to this text ends
        // in the same pair twice. The amounts come from zk_promet, filled before any item of this
        // voucher exists; the voucher may be dated within the period without altering its own
        // totals. The table takes accounts whose number starts with the class digit and dates
        // before the day after do_, so the whole last day is included.
        const QString stavka = QStringLiteral("INSERT INTO %1 (ID, ZaglavljeID, RedniBroj, "
                                              "KontoID, Dugovni, Potrazni, DugovniOtvoren, "
                                              "PotrazniOtvoren) ")
                                   .arg(stavke);
        // Class 7 swaps the sides; class 4 credits the balance (a negative balance is debited), and
        // so does class 3 with its credit balance debited.
        const bool zamjena = klasa == 7 && !neprofitno(knjiga);
        // An account with debit 100 and credit 900 gets debit 900 and credit 100 when the sides
        // are swapped. Otherwise just the balance is posted: debit 500 and credit 120 give credit
        // 380, debit 100 and credit 150 give debit 50. Items are numbered from 1 by account
        // number.
        r.Stavke = Izvrsi(
            conn,
            stavka + (zamjena
                          ? QStringLiteral("SELECT gen_random_uuid(), CAST(:z AS uuid), row_number() OVER "
                                           "(ORDER BY Konto), KontoID, Potrazni, Dugovni, Potrazni, "
                                           "Dugovni FROM zk_promet")
                          : QStringLiteral("SELECT gen_random_uuid(), CAST(:z AS uuid), row_number() OVER "
                                           "(ORDER BY Konto), KontoID, d, p, d, p FROM (SELECT KontoID, "
                                           "Konto, GREATEST(Potrazni - Dugovni, 0) AS d, "
                                           "GREATEST(Dugovni - Potrazni, 0) AS p FROM zk_promet) x")),
            {{QStringLiteral("z"), r.ZaglavljeID}});
        // Kept apart because r.Stavke grows below, while the remaining items are numbered from the
        // last account item.
        const int n = r.Stavke;
        // Take balances of 380 credited and 50 debited in a class of expenses: X is 330, and the
        // three items are allocation debit 330, allocation credit 330 and result debit 330, so
        // both sides of the voucher total 710. For revenues the three sides are reversed. Without
        // turnover the sums fall back to 0 and these items are still written, with zero amounts.
        if (zamjena) {
            // One item balances the voucher. Here D and P are the totals of the swapped items: a
            // turnover of debit 700 and credit 1000 gives D 1000 and P 700, hence credit 300 on
            // the result account.
            r.Stavke +=
                Izvrsi(conn,
                       stavka + QStringLiteral("SELECT gen_random_uuid(), CAST(:z AS uuid), :rb, CAST(:k AS "
                                               "uuid), d, p, d, p FROM (SELECT CASE WHEN D <= P THEN P - D "
                                               "ELSE 0 END AS d, CASE WHEN D > P THEN D - P ELSE 0 END AS p "
                                               "FROM (SELECT COALESCE(sum(Potrazni), 0) AS D, "
                                               "COALESCE(sum(Dugovni), 0) AS P FROM zk_promet) s) x"),
                       {{QStringLiteral("z"), r.ZaglavljeID},
                        {QStringLiteral("rb"), n + 1},
                        {QStringLiteral("k"), pravila.KontoRezultataID}});
        } else {
            // The class's total through the allocation account into the result account; a total of
            // the opposite sign (a class of expenses with a credit net) goes on the other sides.
            r.Stavke += Izvrsi(
                conn,
                stavka +
                    QStringLiteral(
                        "SELECT gen_random_uuid(), CAST(:z AS uuid), :rb + v.n, CASE v.n WHEN 3 THEN "
                        "CAST(:k7 AS uuid) ELSE CAST(:k4 AS uuid) END, y.d, y.p, y.d, y.p FROM (SELECT "
                        "COALESCE(CASE WHEN :prihodi = 1 THEN sum(Potrazni) - sum(Dugovni) ELSE sum(Dugovni) "
                        "- "
                        "sum(Potrazni) END, 0) AS X FROM zk_promet) x CROSS JOIN (VALUES (1), (2), (3)) v(n) "
                        "CROSS JOIN LATERAL (SELECT CASE WHEN (v.n = 2) = (:prihodi = 1) THEN GREATEST(x.X, "
                        "0) "
                        "ELSE GREATEST(-x.X, 0) END AS d, CASE WHEN (v.n = 2) = (:prihodi = 1) THEN "
                        "GREATEST(-x.X, 0) ELSE GREATEST(x.X, 0) END AS p) y"),
                {{QStringLiteral("z"), r.ZaglavljeID},
                 {QStringLiteral("rb"), n},
                 {QStringLiteral("prihodi"), prihodi ? 1 : 0},
                 {QStringLiteral("k4"), pravila.KontoRasporedaID},
                 {QStringLiteral("k7"), pravila.KontoRezultataID}});
        }
        // This row is what the search at the start of the transaction finds next time. It needs
        // the header's ID and stores do_ itself, not the following day used as the limit of the
        // turnover.
        Izvrsi(conn,
               QStringLiteral(
                   "INSERT INTO %1 (RadnaOrganizacijaID, Klasa, Godina, ZaglavljeID, "
                   "OdDatuma, DoDatuma) VALUES (CAST(:ro AS uuid), :klasa, :god, CAST(:z AS uuid), :od, :do)")
                   .arg(zatvaranja),
               {{QStringLiteral("ro"), ro},
                {QStringLiteral("klasa"), klasa},
                {QStringLiteral("god"), godina},
                {QStringLiteral("z"), r.ZaglavljeID},
                {QStringLiteral("od"), ponocZatvaranja(od)},
                {QStringLiteral("do"), ponocZatvaranja(do_)}});
    });
    // r was filled through the lambda's reference capture. Stavke is now the number of account
    // items plus 1 for the swapped closing, or plus 3 for the one through the allocation account.
    return r;
}

} // namespace ledger::zakljucak
