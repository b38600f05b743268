#include "crafts/PredlosciObrtnika.h"

#include "crafts/Pomocne.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace crafts {

std::optional<ledger::knjizenje::Predlozak> NadjiPredlozak(ado::TADOConnection& conn, const QString& dok,
                                                           const QString& konto, const QString& partner) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPredlozak"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT z.ID::text AS ID, st.Naziv AS Strana, s.KontoID::text AS KontoID, s.Dugovni::text AS "
        "Dugovni, "
        "s.Potrazni::text AS Potrazni FROM ObrtniciPredlozakZaglavlja z LEFT JOIN Strane st ON st.ID = "
        "z.StranaID LEFT JOIN ObrtniciPredlozakStavke s ON s.ZaglavljeID = z.ID WHERE z.DokumentKnjizenjaID "
        "= "
        "CAST(:dok AS uuid) AND z.KontoID = CAST(:konto AS uuid) AND z.PoslovniPartnerID IS NOT DISTINCT "
        "FROM "
        "CAST(NULLIF(:pp, '') AS uuid) ORDER BY z.InsertTime DESC, z.ID, s.RedniBroj"));
    const QStringList partneri = partner.isEmpty() ? QStringList{QString()} : QStringList{partner, QString()};
    for (const QString& pp : partneri) {
        q.Close();
        q.Parameters.ParamByName("dok").SetValue(Kljuc(dok));
        q.Parameters.ParamByName("konto").SetValue(Kljuc(konto));
        q.Parameters.ParamByName("pp").SetValue(Kljuc(pp));
        q.Open();
        if (!q.IsEmpty())
            break;
    }
    if (!q.Active() || q.IsEmpty())
        return std::nullopt;
    ledger::knjizenje::Predlozak p;
    p.ID = q.FieldByName("ID").AsString();
    p.Dugovna = q.FieldByName("Strana").AsString() == QStringLiteral("Dugovna");
    for (; !q.Eof() && q.FieldByName("ID").AsString() == p.ID; q.Next())
        if (!q.FieldByName("KontoID").IsNull())
            p.Linije.append({q.FieldByName("KontoID").AsString(), q.FieldByName("Dugovni").AsString(),
                             q.FieldByName("Potrazni").AsString()});
    return p;
}

QString ZapamtiPredlozak(ado::TADOConnection& conn, const QString& zaglavljeID, bool sPartnerom) {
    QString id;
    framework::UTransakciji(conn, [&] {
        id =
            framework::Skalar(
                conn,
                QStringLiteral(
                    "INSERT INTO ObrtniciPredlozakZaglavlja (DokumentKnjizenjaID, KontoID, "
                    "PoslovniPartnerID, "
                    "StranaID) SELECT z.DokumentKnjizenjaID, s.KontoID, CASE WHEN CAST(:pp AS integer) = 1 "
                    "THEN s.PoslovniPartnerID END, (SELECT ID FROM Strane WHERE Naziv = CASE WHEN "
                    "COALESCE(s.Dugovni, 0) <> 0 THEN 'Dugovna' ELSE 'Potražna' END LIMIT 1) FROM "
                    "ObrtniciZaglavlja z JOIN ObrtniciStavke s ON s.ZaglavljeID = z.ID WHERE z.ID = CAST(:id "
                    "AS uuid) ORDER BY s.RedniBroj LIMIT 1 ON CONFLICT (DokumentKnjizenjaID, KontoID, "
                    "PoslovniPartnerID) DO UPDATE SET StranaID = EXCLUDED.StranaID RETURNING ID::text"),
                {{QStringLiteral("pp"), sPartnerom ? 1 : 0}, {QStringLiteral("id"), Kljuc(zaglavljeID)}})
                .toString();
        if (id.isEmpty())
            return;
        // A template of the same document, account and partner begun by hand without lines is the
        // one this voucher fills.
        framework::Izvrsi(
            conn, QStringLiteral("DELETE FROM ObrtniciPredlozakStavke WHERE ZaglavljeID = CAST(:p AS uuid)"),
            {{QStringLiteral("p"), id}});
        framework::Izvrsi(
            conn,
            QStringLiteral(
                "WITH prvi AS (SELECT CASE WHEN COALESCE(Dugovni, 0) <> 0 THEN Dugovni ELSE Potrazni "
                "END AS mjerilo, RedniBroj FROM ObrtniciStavke WHERE ZaglavljeID = CAST(:id AS uuid) "
                "ORDER BY RedniBroj LIMIT 1) INSERT INTO ObrtniciPredlozakStavke (ZaglavljeID, "
                "RedniBroj, KontoID, Dugovni, Potrazni) SELECT CAST(:p AS uuid), row_number() OVER "
                "(ORDER BY min(s.RedniBroj)), s.KontoID, round(sum(COALESCE(s.Dugovni, 0)) / "
                "prvi.mjerilo, 6), round(sum(COALESCE(s.Potrazni, 0)) / prvi.mjerilo, 6) FROM "
                "ObrtniciStavke s, prvi WHERE s.ZaglavljeID = CAST(:id AS uuid) AND s.RedniBroj > "
                "prvi.RedniBroj AND prvi.mjerilo <> 0 GROUP BY s.KontoID, prvi.mjerilo"),
            {{QStringLiteral("id"), Kljuc(zaglavljeID)}, {QStringLiteral("p"), id}});
    });
    return id;
}

} // namespace crafts
