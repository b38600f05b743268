/*
 * Prepares the statements of the partner card, of the review of an item's links and of the
 * correction of open amounts. The functions that take a query set its text and then its
 * parameters, and leave opening it to the caller. The correction is the one part that writes: it
 * runs in its own transaction on the connection given. Its list and its update are built from one
 * shared condition, so a change to that condition reaches both.
 */
#include "ledger/knjizenje/KarticaPartnera.h"

#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

namespace ledger::knjizenje {

namespace {
// The end is compared as "before the next day", so vouchers with a time on the last day count.
// With do = 31 January, 31 January 15:30 is in and 1 February 00:00 is out. The text needs the
// voucher header under the alias z, and it must stay above kIspravak, which copies it during
// initialization.
const QString kPeriod = QStringLiteral("z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Datum >= CAST(:od AS "
                                       "timestamp) AND z.Datum < CAST(:do AS "
                                       "timestamp) + interval '1 day'");

// Begins at FROM so that each user puts its own SELECT before it. IS DISTINCT FROM also compares
// NULLs: an amount of 100 with a NULL open amount differs, two NULLs do not. A link on either
// side, as Stavka1ID or Stavka2ID, takes an item out. The list below cuts this text at its first "
// WHERE " and searches for its opening join, so both must keep their exact spelling.
const QString kIspravak =
    QStringLiteral("FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
                   "KontniPlan k ON k.ID = "
                   "s.KontoID JOIN VrsteKonta v ON v.ID = k.VrstaKontaID WHERE ") +
    kPeriod +
    QStringLiteral(" AND v.Naziv IN ('Analitički', 'Analitički s mjestom troška') AND s.PoslovniPartnerID IS "
                   "NOT NULL AND "
                   "(s.Dugovni IS DISTINCT FROM s.DugovniOtvoren OR s.Potrazni IS DISTINCT FROM "
                   "s.PotrazniOtvoren) AND NOT "
                   "EXISTS (SELECT 1 FROM FinancijskoVeze x WHERE x.Stavka1ID = s.ID OR x.Stavka2ID = s.ID)");

// Fills the three parameters that kPeriod names; every statement containing kPeriod needs this
// once its text is set.
void periodKartice(ado::TADOQuery& q, const QString& ro, const QDate& od, const QDate& do_) {
    q.Parameters.ParamByName("ro").SetValue(ro);
    q.Parameters.ParamByName("od").SetValue(od);
    q.Parameters.ParamByName("do").SetValue(do_);
}
} // namespace

// Without COALESCE an account with no name would give a NULL text and appear as an empty line in
// the choice list.
QString SqlKontaKartice(const Knjiga& knjiga) {
    return NaKnjigu(
        QStringLiteral("SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM KontniPlan ORDER BY Konto"),
        knjiga);
}

// Takes no ledger, unlike the accounts: the same partner table serves whichever ledger the card
// shows.
QString SqlPartneriKartice() {
    return QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1");
}

// The columns match those of the chosen item and of its links, so the three can be shown alike.
// RedniBroj settles the order of several items within one voucher.
void PostaviKarticuPartnera(ado::TADOQuery& q, const QString& ro, const QString& kontoID,
                            const QString& partnerID, const QDate& od, const QDate& do_,
                            const Knjiga& knjiga) {
    q.SQL.SetText(NaKnjigu(
        QStringLiteral(
            "SELECT s.ID, z.Datum, d.Naziv AS Dokument, z.Broj, s.Opis, s.Dugovni, s.Potrazni, "
            "s.DugovniOtvoren, s.PotrazniOtvoren FROM FinancijskoStavke s JOIN "
            "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d ON "
            "d.ID = z.DokumentKnjizenjaID WHERE ") +
            kPeriod +
            QStringLiteral(" AND s.KontoID = CAST(:konto AS uuid) AND s.PoslovniPartnerID = CAST(:partner AS "
                           "uuid) ORDER BY z.Datum, z.Broj, s.RedniBroj"),
        knjiga));
    periodKartice(q, ro, od, do_);
    // An empty key is passed as NULL, because casting an empty text to uuid is an error. A
    // comparison with NULL matches no row, so the list is simply empty until both an account and a
    // partner are chosen.
    q.Parameters.ParamByName("konto").SetValue(kontoID.isEmpty() ? QVariant() : QVariant(kontoID));
    q.Parameters.ParamByName("partner").SetValue(partnerID.isEmpty() ? QVariant() : QVariant(partnerID));
}

// A link does not say which end is being looked at, so the CASE takes the opposite one: for a link
// of A and B, asking for A gives B and asking for B gives A. The last condition drops a link of an
// item with itself. The optional inner join adds no column; it only filters out kinds without a
// type. Two links between the same items give two rows, told apart by VezaID.
void PostaviPregledZatvorenosti(ado::TADOQuery& q, const QString& stavkaID, bool samoSTipomDokumenta,
                                const Knjiga& knjiga) {
    q.SQL.SetText(NaKnjigu(
        QStringLiteral(
            "SELECT x.ID AS VezaID, s.ID, z.Datum, d.Naziv AS Dokument, z.Broj, s.Opis, s.Dugovni, "
            "s.Potrazni, "
            "s.DugovniOtvoren, s.PotrazniOtvoren FROM FinancijskoVeze x JOIN FinancijskoStavke s ON s.ID = "
            "CASE WHEN x.Stavka1ID = CAST(:id AS uuid) THEN x.Stavka2ID ELSE x.Stavka1ID END JOIN "
            "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
            "z.DokumentKnjizenjaID ") +
            (samoSTipomDokumenta
                 ? QStringLiteral("JOIN TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID ")
                 : QString()) +
            QStringLiteral(
                "WHERE (x.Stavka1ID = CAST(:id AS uuid) OR x.Stavka2ID = CAST(:id AS uuid)) AND s.ID <> "
                "CAST(:id AS uuid) ORDER BY z.Datum, z.Broj"),
        knjiga));
    q.Parameters.ParamByName("id").SetValue(stavkaID.isEmpty() ? QVariant() : QVariant(stavkaID));
}

// The item is found by its key alone, with no entity or period. An empty key becomes NULL and
// gives no row.
void PostaviOdabranuStavku(ado::TADOQuery& q, const QString& stavkaID, const Knjiga& knjiga) {
    q.SQL.SetText(NaKnjigu(
        QStringLiteral(
            "SELECT s.ID, z.DokumentKnjizenjaID, z.Datum, d.Naziv AS Dokument, z.Broj, s.Opis, s.Dugovni, "
            "s.Potrazni, s.DugovniOtvoren, s.PotrazniOtvoren FROM FinancijskoStavke s JOIN "
            "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
            "z.DokumentKnjizenjaID WHERE s.ID = CAST(:id AS uuid)"),
        knjiga));
    q.Parameters.ParamByName("id").SetValue(stavkaID.isEmpty() ? QVariant() : QVariant(stavkaID));
}

void PostaviIspravakOtvorenih(ado::TADOQuery& q, const QString& ro, const QDate& od, const QDate& do_,
                              const Knjiga& knjiga) {
    // The shared text is taken apart at its first " WHERE ", the joins for the displayed names are
    // slipped in behind the voucher join, and the rest is put back, including the WHERE of the
    // inner SELECT. If the text searched for no longer matched, replace would change nothing and
    // the aliases d, p and m would be unknown to the database. Partner and cost centre are joined
    // with LEFT JOIN, so an item without a cost centre is still listed.
    q.SQL.SetText(NaKnjigu(
        QStringLiteral(
            "SELECT s.ID, d.Naziv AS Dokument, z.Broj, z.Datum, k.Konto, k.Naziv AS \"Naziv konta\", "
            "p.Naziv1 AS \"Poslovni partner\", m.Naziv AS \"Mjesto troška\", s.Opis, s.Dugovni, "
            "s.DugovniOtvoren AS \"Dugovni otvoren\", s.Potrazni AS \"Potražni\", s.PotrazniOtvoren AS "
            "\"Potražni otvoren\" ") +
            kIspravak.section(QStringLiteral(" WHERE "), 0, 0)
                .replace(QStringLiteral("FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
                                        "s.ZaglavljeID"),
                         QStringLiteral(
                             "FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
                             "s.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
                             "z.DokumentKnjizenjaID LEFT JOIN PoslovniPartneri p ON p.ID = "
                             "s.PoslovniPartnerID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID")) +
            QStringLiteral(" WHERE ") + kIspravak.section(QStringLiteral(" WHERE "), 1, -1) +
            QStringLiteral(" ORDER BY z.Godina, z.Broj, s.RedniBroj"),
        knjiga));
    periodKartice(q, ro, od, do_);
}

int IspraviOtvoreneIznose(ado::TADOConnection& conn, const QString& ro, const QDate& od, const QDate& do_,
                          const Knjiga& knjiga) {
    // Stays 0 when there is nothing to correct; the lambda sets it through its reference.
    int n = 0;
    // PostgreSQL does not allow FOR UPDATE beside an aggregate, so the rows are locked in the
    // inner SELECT and their keys gathered outside it. OF s locks the items alone, not their
    // vouchers or accounts.
    framework::UTransakciji(conn, [&] {
        // The items found are locked first, in the order of their keys as the matching functions
        // lock theirs: a matching of one of them under way on another workstation ends before they
        // are read again, and no new one starts until this is done. The update then reads the
        // selection anew, so an item linked meanwhile is left as it is.
        const QString zakljucane =
            framework::Skalar(
                conn,
                NaKnjigu(QStringLiteral("SELECT array_agg(x.ID)::text FROM (SELECT s.ID ") + kIspravak +
                             QStringLiteral(" ORDER BY s.ID FOR UPDATE OF s) x"),
                         knjiga),
                {{QStringLiteral("ro"), ro}, {QStringLiteral("od"), od}, {QStringLiteral("do"), do_}})
                .toString();
        // array_agg over no rows gives NULL, which reads as an empty text, so the update is
        // skipped.
        if (zakljucane.isEmpty())
            return;
        // Both conditions are needed: the key list keeps the update to rows locked here, and the
        // repeated selection drops those that no longer qualify. If A and B were locked and B has
        // since got a link, only A is set back and n is 1. An item that began to qualify after the
        // locking is not touched.
        n = framework::Izvrsi(
            conn,
            NaKnjigu(QStringLiteral(
                         "UPDATE FinancijskoStavke SET DugovniOtvoren = Dugovni, PotrazniOtvoren = "
                         "Potrazni WHERE ID = ANY (CAST(:zakljucane AS uuid[])) AND ID IN (SELECT s.ID ") +
                         kIspravak + QStringLiteral(")"),
                     knjiga),
            {{QStringLiteral("zakljucane"), zakljucane},
             {QStringLiteral("ro"), ro},
             {QStringLiteral("od"), od},
             {QStringLiteral("do"), do_}});
    });
    return n;
}

} // namespace ledger::knjizenje
