#include "goods/alati/AlatiArtikala.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/alati/OsnovaAlata.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QUuid>

namespace goods::alati {

int AzurirajInicijalneDobavljace(ado::TADOConnection& conn, const QString& ro, const QString& pj,
                                 const QDate& od, const QDate& doDatuma) {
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
    if (od.isValid())
        sql += QStringLiteral(" AND z.Datum >= :od AND z.Datum < :do");
    sql += QStringLiteral(
        " GROUP BY s.RobaID, z.PoslovniPartnerID), n AS (SELECT DISTINCT ON (RobaID) RobaID, "
        "PoslovniPartnerID FROM p ORDER BY RobaID, Datum DESC, PoslovniPartnerID) UPDATE "
        "FakturiranjeRoba r SET DobavljacID = n.PoslovniPartnerID FROM n WHERE r.ID = n.RobaID");
    int n = 0;
    framework::UTransakciji(conn, [&] {
        ado::TADOQuery q(nullptr, QStringLiteral("qDobavljaci"));
        q.SetConnection(&conn);
        q.CommandTimeout = 600;
        q.SQL.SetText(sql);
        q.Parameters.ParamByName("ro").SetValue(BezZagrada(ro), ado::ftGuid);
        if (!pj.isEmpty())
            q.Parameters.ParamByName("pj").SetValue(BezZagrada(pj), ado::ftGuid);
        if (od.isValid()) {
            q.Parameters.ParamByName("od").SetValue(QDateTime(od, QTime(0, 0)));
            q.Parameters.ParamByName("do").SetValue(QDateTime(doDatuma.addDays(1), QTime(0, 0)));
        }
        n = q.ExecSQL();
    });
    return n;
}

VezaCjenika AzurirajVezniDokumentCjenika(ado::TADOConnection& conn, const QString& pj, const QString& dok,
                                         const QDate& danas) {
    const QString valuta = funkcije::IDDomaceValute(conn, QDateTime(danas, QTime(0, 0)));
    const QString linije = QStringLiteral(
        "c AS (SELECT DISTINCT ON (cs.ZaglavljeID, cs.RobaID) cs.ID, cs.RobaID, cs.CijenaSPDV, "
        "cz.PoslovnaJedinicaID "
        "FROM FakturiranjeProdajniCjenikStavke cs JOIN FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = "
        "cs.ZaglavljeID JOIN FakturiranjeRoba r ON r.ID = cs.RobaID WHERE cz.Vazeci = 1 AND "
        "cz.PoslovnaJedinicaID = "
        ":pj AND cz.ValutaID = :valuta ORDER BY cs.ZaglavljeID, cs.RobaID, cs.RedniBroj DESC)");
    VezaCjenika r;
    if (valuta.isEmpty())
        return r;
    framework::UTransakciji(conn, [&] {
        ado::TADOQuery q(nullptr, QStringLiteral("qVeza"));
        q.SetConnection(&conn);
        q.CommandTimeout = 600;
        q.SQL.SetText(
            QStringLiteral("WITH ") + linije +
            QStringLiteral(
                ", m AS (SELECT c.ID, (SELECT s.ID FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z "
                "ON z.ID = s.ZaglavljeID WHERE z.DokumentFakturiranjaID = :dok AND z.PoslovnaJedinicaID = "
                "c.PoslovnaJedinicaID AND s.RobaID = c.RobaID AND CAST(s.ProdajnaCijenaSPDVom AS numeric) = "
                "CAST(c.CijenaSPDV AS numeric) ORDER BY z.Datum DESC, z.UpdateTime DESC NULLS LAST LIMIT 1) "
                "AS PrimkaID FROM c), u AS (UPDATE FakturiranjeProdajniCjenikStavke cs SET PrimkaID = "
                "m.PrimkaID FROM m WHERE cs.ID = m.ID AND m.PrimkaID IS NOT NULL RETURNING cs.ID) SELECT "
                "(SELECT count(*) FROM c) AS Stavki, (SELECT count(*) FROM u) AS Azurirano"));
        q.Parameters.ParamByName("pj").SetValue(BezZagrada(pj), ado::ftGuid);
        q.Parameters.ParamByName("valuta").SetValue(BezZagrada(valuta), ado::ftGuid);
        q.Parameters.ParamByName("dok").SetValue(BezZagrada(dok), ado::ftGuid);
        q.Open();
        r.Stavki = q.FieldByName("Stavki").AsInteger();
        r.Azurirano = q.FieldByName("Azurirano").AsInteger();
    });
    return r;
}

} // namespace goods::alati
