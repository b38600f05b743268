#include "ledger/zakljucak/OtvaranjeKartice.h"

#include "fiskalmodul/OdvezePrijavljenihVeza.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <QStringList>

namespace ledger::zakljucak {

bool CijelaGodina(const QDate& od, const QDate& do_) {
    return od.day() == 1 && od.month() == 1 && do_.day() == 31 && do_.month() == 12;
}

int OtvoriKarticu(ado::TADOConnection& conn, const OdabirKartice& o, QString* zadnjaStavka) {
    int broj = 0;
    framework::UTransakciji(conn, [&] {
        QString uvjet;
        if (!o.PoslovniPartnerID.isEmpty())
            uvjet += QStringLiteral(" AND st.PoslovniPartnerID = CAST(:pp AS uuid)");
        if (!o.OdKonta.isEmpty() || !o.DoKonta.isEmpty())
            uvjet += QStringLiteral(
                " AND kp.Konto::text COLLATE \"C\" >= :odk AND kp.Konto::text COLLATE \"C\" <= :dok");
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            NaKnjigu(QStringLiteral(
                         "CREATE TEMP TABLE ok_stavke ON COMMIT DROP AS SELECT st.ID FROM FinancijskoStavke "
                         "st JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID JOIN KontniPlan kp ON "
                         "kp.ID = st.KontoID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Datum "
                         ">= :od AND z.Datum < :do1 AND st.PoslovniPartnerID IS NOT NULL") +
                         uvjet,
                     *o.Knjiga_));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(o.RadnaOrganizacijaID);
        q.Parameters.ParamByName(QStringLiteral("od")).SetValue(QDateTime(o.OdDatuma, QTime(0, 0)));
        q.Parameters.ParamByName(QStringLiteral("do1"))
            .SetValue(QDateTime(o.DoDatuma.addDays(1), QTime(0, 0)));
        if (auto* p = q.Parameters.FindParam(QStringLiteral("pp")))
            p->SetValue(o.PoslovniPartnerID);
        if (auto* p = q.Parameters.FindParam(QStringLiteral("odk")))
            p->SetValue(o.OdKonta);
        if (auto* p = q.Parameters.FindParam(QStringLiteral("dok")))
            p->SetValue(o.DoKonta);
        q.ExecSQL();
        broj = framework::Skalar(conn, QStringLiteral("SELECT count(*) FROM ok_stavke")).toInt();
        // The items with links: their reported payments recorded, then the links dissolved.
        q.SQL.SetText(NaKnjigu(
            QStringLiteral("SELECT '{' || upper(s.ID::text) || '}' FROM ok_stavke s WHERE EXISTS (SELECT 1 "
                           "FROM FinancijskoVeze v WHERE v.Stavka1ID = s.ID OR v.Stavka2ID = s.ID) ORDER BY "
                           "s.ID"),
            *o.Knjiga_));
        q.Open();
        QStringList povezane;
        for (; !q.Eof(); q.Next())
            povezane << q.Fields(0).AsString();
        q.Close();
        for (const QString& id : povezane)
            fiskalmodul::ProvjeriPrijavuVezaStavki(conn, o.RadnaOrganizacijaID,
                                                   QString::fromLatin1(o.Knjiga_->prefiks), id);
        if (zadnjaStavka)
            *zadnjaStavka =
                framework::Skalar(conn, QStringLiteral("SELECT '{' || upper(ID::text) || '}' FROM "
                                                       "ok_stavke ORDER BY ID DESC LIMIT 1"))
                    .toString();
        if (o.ObrisiVeze) {
            framework::Izvrsi(conn,
                              NaKnjigu(QStringLiteral("DELETE FROM FinancijskoVeze v USING ok_stavke s WHERE "
                                                      "v.Stavka1ID = s.ID OR v.Stavka2ID = s.ID"),
                                       *o.Knjiga_));
            framework::Izvrsi(
                conn, NaKnjigu(QStringLiteral("UPDATE FinancijskoStavke st SET DugovniOtvoren = "
                                              "COALESCE(st.Dugovni, 0), PotrazniOtvoren = "
                                              "COALESCE(st.Potrazni, 0) FROM ok_stavke s WHERE st.ID = "
                                              "s.ID"),
                               *o.Knjiga_));
            return;
        }
        framework::Skalar(conn,
                          NaKnjigu(QStringLiteral("SELECT sum(%1(s.ID)) FROM (SELECT ID FROM ok_stavke s "
                                                  "WHERE EXISTS (SELECT 1 FROM FinancijskoVeze v WHERE "
                                                  "v.Stavka1ID = s.ID OR v.Stavka2ID = s.ID) ORDER BY ID) s")
                                       .arg(QString::fromLatin1(o.Knjiga_->otvoriSve)),
                                   *o.Knjiga_));
        if (CijelaGodina(o.OdDatuma, o.DoDatuma))
            framework::Izvrsi(
                conn,
                NaKnjigu(QStringLiteral("UPDATE FinancijskoStavke st SET DugovniOtvoren = "
                                        "COALESCE(st.Dugovni, 0), PotrazniOtvoren = COALESCE(st.Potrazni, 0) "
                                        "FROM ok_stavke s WHERE st.ID = s.ID AND (st.DugovniOtvoren IS "
                                        "DISTINCT FROM COALESCE(st.Dugovni, 0) OR st.PotrazniOtvoren IS "
                                        "DISTINCT FROM COALESCE(st.Potrazni, 0))"),
                         *o.Knjiga_));
    });
    return broj;
}

} // namespace ledger::zakljucak
