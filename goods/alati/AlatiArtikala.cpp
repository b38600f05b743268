/*
 * Two bulk updates that let the database do the matching, each inside one transaction. Both build
 * a common WITH part once and put different endings to it: first a count of the rows concerned,
 * then the UPDATE itself, so both see the same selection. The parameters are bound again for each
 * ending. Database errors in the updates are rethrown with a message for the user in front.
 */
#include "goods/alati/AlatiArtikala.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/alati/OsnovaAlata.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QUuid>
#include <stdexcept>

namespace goods::alati {

int AzurirajInicijalneDobavljace(ado::TADOConnection& conn, const QString& ro, const QString& pj,
                                 const QDate& od, const QDate& doDatuma) {
    // p holds one row for each item and partner with the date of their latest incoming document.
    // Document kinds marked as not setting the supplier and headers without a partner are left
    // out.
    QString sql = QStringLiteral(
        "WITH p AS (SELECT s.RobaID, z.PoslovniPartnerID, max(z.Datum) AS Datum FROM FakturiranjeStavke s "
        "JOIN "
        "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE z.RadnaOrganizacijaID = "
        ":ro AND "
        "d.Ulazni = 1 AND coalesce(d.NabavaNeInicijalizirajDobavljacaURobi, 0) = 0 AND z.PoslovniPartnerID "
        "IS NOT "
        "NULL");
    if (!pj.isEmpty())
        sql += QStringLiteral(" AND z.PoslovnaJedinicaID = :pj");
    // The upper bound is the day after doDatuma, exclusive, so times within the last day count:
    // for 1 to 31 March the dates run from 1 March to before 1 April. Without a valid od, doDatuma
    // is not used at all.
    if (od.isValid())
        sql += QStringLiteral(" AND z.Datum >= :od AND z.Datum < :do");
    // DISTINCT ON keeps the first row of each item in this order, so the newest date wins. Two
    // partners with the same latest date are decided by the lower partner ID, which keeps repeated
    // runs equal.
    sql +=
        QStringLiteral(" GROUP BY s.RobaID, z.PoslovniPartnerID), n AS (SELECT DISTINCT ON (RobaID) RobaID, "
                       "PoslovniPartnerID FROM p ORDER BY RobaID, Datum DESC, PoslovniPartnerID) ");
    int n = 0, artikala = 0;
    framework::UTransakciji(conn, [&] {
        ado::TADOQuery q(nullptr, QStringLiteral("qDobavljaci"));
        q.SetConnection(&conn);
        q.CommandTimeout = 600;
        // The parameters belong to the statement text, so they are set anew after each change of
        // it. The conditions must match those that added :pj, :od and :do above, or a name would
        // be missing from the text.
        const auto pripremi = [&](const QString& kraj) {
            q.Close();
            q.SQL.SetText(sql + kraj);
            q.Parameters.ParamByName("ro").SetValue(BezZagrada(ro), ado::ftGuid);
            if (!pj.isEmpty())
                q.Parameters.ParamByName("pj").SetValue(BezZagrada(pj), ado::ftGuid);
            if (od.isValid()) {
                q.Parameters.ParamByName("od").SetValue(QDateTime(od, QTime(0, 0)));
                q.Parameters.ParamByName("do").SetValue(QDateTime(doDatuma.addDays(1), QTime(0, 0)));
            }
        };
        // Counted before the update because the error message needs the number of items, and after
        // a failure it could no longer be queried in this transaction.
        pripremi(QStringLiteral("SELECT count(*) AS Broj FROM n"));
        q.Open();
        artikala = q.FieldByName("Broj").AsInteger();
        q.Close();
        pripremi(QStringLiteral(
            "UPDATE FakturiranjeRoba r SET DobavljacID = n.PoslovniPartnerID FROM n WHERE r.ID = n.RobaID"));
        try {
            n = q.ExecSQL();
        } catch (const std::exception& e) {
            // One statement: a failure leaves every item as it was.
            throw std::runtime_error(
                QStringLiteral("Ažuriranje inicijalnih dobavljača nije uspjelo za %1 od %1 "
                               "artikala.\r\n\r\n%2")
                    .arg(artikala)
                    .arg(QString::fromUtf8(e.what()))
                    .toStdString());
        }
    });
    return n;
}

VezaCjenika AzurirajVezniDokumentCjenika(ado::TADOConnection& conn, const QString& pj, const QString& dok,
                                         const Javi& javi, const QDate& danas) {
    // The home currency is the one valid on the given day, so lists kept in another currency take
    // no part.
    const QString valuta = funkcije::IDDomaceValute(conn, QDateTime(danas, QTime(0, 0)));
    const QString linije = QStringLiteral(
        "c AS (SELECT DISTINCT ON (cs.ZaglavljeID, cs.RobaID) cs.ID, cs.RobaID, cs.CijenaSPDV, "
        "cz.PoslovnaJedinicaID "
        "FROM FakturiranjeProdajniCjenikStavke cs JOIN FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = "
        "cs.ZaglavljeID JOIN FakturiranjeRoba r ON r.ID = cs.RobaID WHERE cz.Vazeci = 1 AND "
        "cz.PoslovnaJedinicaID = "
        ":pj AND cz.ValutaID = :valuta ORDER BY cs.ZaglavljeID, cs.RobaID, cs.RedniBroj DESC)");
    VezaCjenika r;
    // Without a home currency no list can match, so both counts stay 0 and no transaction is
    // started.
    if (valuta.isEmpty())
        return r;
    framework::UTransakciji(conn, [&] {
        ado::TADOQuery q(nullptr, QStringLiteral("qVeza"));
        q.SetConnection(&conn);
        q.CommandTimeout = 600;
        const auto pripremi = [&](const QString& sql) {
            q.Close();
            q.SQL.SetText(QStringLiteral("WITH ") + linije + sql);
            q.Parameters.ParamByName("pj").SetValue(BezZagrada(pj), ado::ftGuid);
            q.Parameters.ParamByName("valuta").SetValue(BezZagrada(valuta), ado::ftGuid);
            // The count has no :dok in its text, so the parameter is bound only for the update.
            if (sql.contains(QLatin1String(":dok")))
                q.Parameters.ParamByName("dok").SetValue(BezZagrada(dok), ado::ftGuid);
        };
        try {
            pripremi(QStringLiteral(" SELECT count(*) AS Stavki FROM c"));
            q.Open();
            r.Stavki = q.FieldByName("Stavki").AsInteger();
        } catch (const std::exception& e) {
            throw std::runtime_error((QStringLiteral("Neuspjelo otvaranje prodajnog cjenika.\r\n\r\n") +
                                      QString::fromUtf8(e.what()))
                                         .toStdString());
        }
        // Leaves only the lambda; the function goes on to return r with both counts at 0.
        if (r.Stavki == 0)
            return;
        if (javi)
            javi(QStringLiteral("Ažuriranje stavki u tijeku..."));
        try {
            // For each current line the subquery looks for the newest receipt line with the same
            // item, unit and price; comparing as numeric makes 5.5 equal to 5.5000. A line without
            // a match is not touched, so a link it already has stays.
            pripremi(QStringLiteral(
                ", m AS (SELECT c.ID, (SELECT s.ID FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z "
                "ON z.ID = s.ZaglavljeID WHERE z.DokumentFakturiranjaID = :dok AND z.PoslovnaJedinicaID = "
                "c.PoslovnaJedinicaID AND s.RobaID = c.RobaID AND CAST(s.ProdajnaCijenaSPDVom AS numeric) = "
                "CAST(c.CijenaSPDV AS numeric) ORDER BY z.Datum DESC, z.UpdateTime DESC NULLS LAST LIMIT 1) "
                "AS PrimkaID FROM c) UPDATE FakturiranjeProdajniCjenikStavke cs SET PrimkaID = m.PrimkaID "
                "FROM m "
                "WHERE cs.ID = m.ID AND m.PrimkaID IS NOT NULL"));
            r.Azurirano = q.ExecSQL();
        } catch (const std::exception& e) {
            throw std::runtime_error((QStringLiteral("Neuspio dohvat zadnje cijene "
                                                     "(FakturiranjeStavke.ProdajnaCijenaSPDVom).\r\n\r\n") +
                                      QString::fromUtf8(e.what()))
                                         .toStdString());
        }
        if (javi)
            javi(QStringLiteral("Ažuriranje stavki u tijeku... (%1)").arg(r.Azurirano));
    });
    return r;
}

} // namespace goods::alati
