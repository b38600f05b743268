/*
 * Finds the posting template that fits a document, account and partner, and makes a template out
 * of an existing voucher. A template is a header taken from the voucher's first item plus lines
 * that hold the other accounts as shares of that item's amount, so it can be applied to any
 * amount. Both directions run the same SQL over either ledger, SqlKnjige adapting the text to the
 * ledger given.
 */
#include "ledger/neprofitno/Predlosci.h"

#include "framework/Upit.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace ledger::neprofitno {

namespace {

// Takes off the braces a GUID text may carry; an empty text stays empty, which the partner
// condition relies on.
QString kljucPredloska(const QString& id) {
    return QString(id).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

} // namespace

// IS NOT DISTINCT FROM lets an empty partner, turned into NULL, match templates without a partner;
// a plain "=" would never match them.
std::optional<knjizenje::Predlozak> NadjiPredlozak(ado::TADOConnection& conn, const Knjiga& knjiga,
                                                   const QString& dok, const QString& konto,
                                                   const QString& partner) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPredlozak"));
    q.SetConnection(&conn);
    // The lines of every template that fits, each with its own template's side; a template
    // without lines fits nothing.
    q.SQL.SetText(SqlKnjige(
        QStringLiteral(
            "SELECT z.ID::text AS ID, st.Naziv AS Strana, s.KontoID::text AS KontoID, s.Dugovni::text AS "
            "Dugovni, s.Potrazni::text AS Potrazni FROM {P}PredlozakZaglavlja z LEFT JOIN Strane st ON "
            "st.ID = z.StranaID JOIN {P}PredlozakStavke s ON s.ZaglavljeID = z.ID WHERE "
            "z.DokumentKnjizenjaID = CAST(:dok AS uuid) AND z.KontoID = CAST(:konto AS uuid) AND "
            "z.PoslovniPartnerID IS NOT DISTINCT FROM CAST(NULLIF(:pp, '') AS uuid) AND s.KontoID IS NOT "
            "NULL ORDER BY z.InsertTime, z.ID, s.RedniBroj"),
        knjiga));
    // The partner's own templates come first and the general ones serve only when those give no
    // line, so the two kinds are never mixed.
    const QStringList partneri = partner.isEmpty() ? QStringList{QString()} : QStringList{partner, QString()};
    for (const QString& pp : partneri) {
        q.Close();
        q.Parameters.ParamByName("dok").SetValue(kljucPredloska(dok));
        q.Parameters.ParamByName("konto").SetValue(kljucPredloska(konto));
        q.Parameters.ParamByName("pp").SetValue(kljucPredloska(pp));
        q.Open();
        if (!q.IsEmpty())
            break;
    }
    if (!q.Active() || q.IsEmpty())
        return std::nullopt;
    knjizenje::Predlozak p;
    // Taken from the first row, the earliest template that fits. The lines of later templates are
    // appended as well, which is why each line carries its own side.
    p.ID = q.FieldByName("ID").AsString();
    p.Dugovna = q.FieldByName("Strana").AsString() == QStringLiteral("Dugovna");
    for (; !q.Eof(); q.Next())
        p.Linije.append({q.FieldByName("KontoID").AsString(), q.FieldByName("Dugovni").AsString(),
                         q.FieldByName("Potrazni").AsString(),
                         q.FieldByName("Strana").AsString() == QStringLiteral("Dugovna")});
    return p;
}

// Returns the template's ID, or an empty text when the voucher has no items and nothing was
// written.
QString ZapamtiPredlozak(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& zaglavljeID,
                         bool sPartnerom) {
    QString id;
    framework::UTransakciji(conn, [&] {
        // The first item by RedniBroj gives the account, the side and, if asked for, the partner.
        // On a conflict DO UPDATE also makes RETURNING give the existing template's ID, which DO
        // NOTHING would not. The ledger is recognised by its address, so a copy of Obrtnici()
        // would miss the clause.
        id = framework::Skalar(
                 conn,
                 SqlKnjige(
                     QStringLiteral(
                         "INSERT INTO {P}PredlozakZaglavlja (DokumentKnjizenjaID, KontoID, "
                         "PoslovniPartnerID, StranaID) SELECT z.DokumentKnjizenjaID, s.KontoID, CASE WHEN "
                         "CAST(:pp AS integer) = 1 THEN s.PoslovniPartnerID END, (SELECT ID FROM Strane "
                         "WHERE Naziv = CASE WHEN COALESCE(s.Dugovni, 0) <> 0 THEN 'Dugovna' ELSE "
                         "'Potražna' END LIMIT 1) FROM {P}Zaglavlja z JOIN {P}Stavke s ON s.ZaglavljeID "
                         "= z.ID WHERE z.ID = CAST(:id AS uuid) ORDER BY s.RedniBroj LIMIT 1") +
                         // The craftsmen's templates are one per document, account and partner: a
                         // template of the same three begun by hand without lines is the one this
                         // voucher fills.
                         (&knjiga == &Obrtnici()
                              ? QStringLiteral(
                                    " ON CONFLICT (DokumentKnjizenjaID, KontoID, PoslovniPartnerID) "
                                    "DO UPDATE SET StranaID = EXCLUDED.StranaID")
                              : QString()) +
                         QStringLiteral(" RETURNING ID::text"),
                     knjiga),
                 {{QStringLiteral("pp"), sPartnerom ? 1 : 0},
                  {QStringLiteral("id"), kljucPredloska(zaglavljeID)}})
                 .toString();
        if (id.isEmpty())
            return;
        // Matters when the conflict clause returned an existing template: its old lines must go
        // before the new ones are numbered from 1.
        framework::Izvrsi(
            conn,
            SqlKnjige(QStringLiteral("DELETE FROM {P}PredlozakStavke WHERE ZaglavljeID = CAST(:p AS uuid)"),
                      knjiga),
            {{QStringLiteral("p"), id}});
        // The first item is the measure and gets no line. A debit of 125 followed by credits of
        // 100 and 25 on two accounts gives Potrazni 0.8 and 0.2; several items of one account
        // merge into one line, placed where the account first appears. A negative voucher gives
        // the same shares, since -100 / -125 is 0.8. A first item with no amount gives no lines,
        // as mjerilo <> 0 keeps the division from running, though its header remains.
        framework::Izvrsi(
            conn,
            SqlKnjige(
                QStringLiteral(
                    "WITH prvi AS (SELECT CASE WHEN COALESCE(Dugovni, 0) <> 0 THEN Dugovni ELSE Potrazni "
                    "END AS mjerilo, RedniBroj FROM {P}Stavke WHERE ZaglavljeID = CAST(:id AS uuid) ORDER "
                    "BY RedniBroj LIMIT 1) INSERT INTO {P}PredlozakStavke (ZaglavljeID, RedniBroj, "
                    "KontoID, Dugovni, Potrazni) SELECT CAST(:p AS uuid), row_number() OVER (ORDER BY "
                    "min(s.RedniBroj)), s.KontoID, round(sum(COALESCE(s.Dugovni, 0)) / prvi.mjerilo, 6), "
                    "round(sum(COALESCE(s.Potrazni, 0)) / prvi.mjerilo, 6) FROM {P}Stavke s, prvi WHERE "
                    "s.ZaglavljeID = CAST(:id AS uuid) AND s.RedniBroj > prvi.RedniBroj AND prvi.mjerilo "
                    "<> 0 GROUP BY s.KontoID, prvi.mjerilo"),
                knjiga),
            {{QStringLiteral("id"), kljucPredloska(zaglavljeID)}, {QStringLiteral("p"), id}});
    });
    return id;
}

} // namespace ledger::neprofitno
