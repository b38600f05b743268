#include "payroll/putni/PutniNalozi.h"

#include "framework/Brojac.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>

namespace payroll::putni {

namespace {

framework::Brojac brojac(const QString& ro, int godina) {
    return framework::Brojac(
        QStringLiteral("PutniNaloziZaglavlja"), QStringLiteral("BrojNaloga"),
        {{QStringLiteral("RadnaOrganizacijaID"), ro}, {QStringLiteral("GodinaNaloga"), godina}});
}

QString porukaDuplog(int godina, int broj) {
    return QStringLiteral("Postoji zaglavlje sa istom godinom i brojem naloga. \r\n(godina: ") +
           QString::number(godina) + QStringLiteral(" broj: ") + QString::number(broj) + QStringLiteral(")");
}

} // namespace

int InicijalizirajBroj(ado::TADOConnection& conn, const QString& ro, int godina) {
    return brojac(ro, godina).Najveci(conn) + 1;
}

int SpremiNoviNalog(ado::TADOConnection& conn, const QString& ro, int godina, int predlozeniBroj,
                    const std::function<void(int broj)>& spremi) {
    int broj = 0;
    framework::UTransakciji(conn, [&] {
        const int slobodan = brojac(ro, godina).Sljedeci(conn);
        const bool zauzet =
            framework::Skalar(conn,
                              "SELECT 1 FROM PutniNaloziZaglavlja WHERE RadnaOrganizacijaID = :ro AND "
                              "GodinaNaloga = :g AND BrojNaloga = :b",
                              {{"ro", ro}, {"g", godina}, {"b", predlozeniBroj}})
                .isValid();
        broj = zauzet ? slobodan : predlozeniBroj;
        spremi(broj);
    });
    return broj;
}

QString ProvjeraDuplogBroja(ado::TADOConnection& conn, const QString& ro, const QString& zaglavljeID,
                            int godina, int broj) {
    const QVariant postoji = framework::Skalar(
        conn,
        "SELECT 1 FROM PutniNaloziZaglavlja WHERE RadnaOrganizacijaID = :ro AND GodinaNaloga = :g AND "
        "BrojNaloga = :b AND (CAST(:id AS uuid) IS NULL OR ID <> CAST(:id AS uuid))",
        {{"ro", ro},
         {"g", godina},
         {"b", broj},
         {"id", zaglavljeID.isEmpty() ? QVariant() : QVariant(zaglavljeID)}});
    return postoji.isValid() ? porukaDuplog(godina, broj) : QString();
}

QStringList DupliBrojevi(ado::TADOConnection& conn, const QString& ro) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT GodinaNaloga, BrojNaloga FROM PutniNaloziZaglavlja WHERE "
                       "RadnaOrganizacijaID = :ro GROUP BY GodinaNaloga, BrojNaloga HAVING count(*) > 1 "
                       "ORDER BY GodinaNaloga, BrojNaloga"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro, ado::ftGuid);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << QStringLiteral("Postoje zaglavlja sa istom godinom i brojem naloga. \r\n ( godina: ") +
                 q.FieldByName(QStringLiteral("GodinaNaloga")).AsString() + QStringLiteral(". ") +
                 QStringLiteral(" broj: ") + q.FieldByName(QStringLiteral("BrojNaloga")).AsString() +
                 QStringLiteral(" )");
    return r;
}

int PrenumerirajGodinu(ado::TADOConnection& conn, const QString& ro, int godina) {
    int n = 0;
    framework::UTransakciji(conn, [&] {
        brojac(ro, godina).Sljedeci(conn);
        framework::Izvrsi(conn, "SET CONSTRAINTS PutniNaloziZaglavlja_Broj DEFERRED");
        n = framework::Izvrsi(
            conn,
            "UPDATE PutniNaloziZaglavlja z SET BrojNaloga = r.Redni FROM (SELECT ID, "
            "row_number() OVER (ORDER BY BrojNaloga, DatumNaloga, InsertTime, ID) AS Redni FROM "
            "PutniNaloziZaglavlja WHERE RadnaOrganizacijaID = :ro AND GodinaNaloga = :g) r WHERE "
            "z.ID = r.ID AND z.BrojNaloga IS DISTINCT FROM r.Redni",
            {{"ro", ro}, {"g", godina}});
    });
    return n;
}

QString PreklapanjeNaloga(ado::TADOConnection& conn, const QString& ro, const QString& zaglavljeID,
                          const QString& djelatnikID, const QDateTime& od, const QDateTime& doV) {
    if (djelatnikID.isEmpty() || !od.isValid() || !doV.isValid())
        return {};
    const QVariant nalog =
        framework::Skalar(conn,
                          "SELECT Z.BrojNaloga || '/' || Z.GodinaNaloga FROM PutniNaloziStavkeDnevnice S "
                          "JOIN PutniNaloziZaglavlja Z ON "
                          "Z.ID = S.ZaglavljeID WHERE Z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
                          "S.DjelatnikID = CAST(:d AS uuid) "
                          "AND Z.ID <> CAST(:z AS uuid) AND S.DatumIVrijemeOdlaska < :do AND "
                          "S.DatumIVrijemePovratka > :od ORDER BY "
                          "Z.DatumNaloga LIMIT 1",
                          {{"ro", ro}, {"d", djelatnikID}, {"z", zaglavljeID}, {"od", od}, {"do", doV}});
    return nalog.isValid() ? QStringLiteral("Djelatnik već ima putni nalog za to razdoblje (nalog broj: ") +
                                 nalog.toString() + QStringLiteral(").")
                           : QString();
}

QString ZabranaBrisanja(ado::TADOConnection& conn, const QString& zaglavljeID) {
    const QVariant ima = framework::Skalar(
        conn,
        "SELECT 1 WHERE EXISTS (SELECT 1 FROM PutniNaloziStavkeRelacije WHERE ZaglavljeID = CAST(:id AS "
        "uuid)) "
        "OR EXISTS (SELECT 1 FROM PutniNaloziStavkeDnevnice WHERE ZaglavljeID = CAST(:id AS uuid)) "
        "OR EXISTS (SELECT 1 FROM PutniNaloziStavkeTroskovi WHERE ZaglavljeID = CAST(:id AS uuid))",
        {{"id", zaglavljeID}});
    return ima.isValid() ? QStringLiteral("Brisanje nije dozvoljeno dok postoje stavke.") : QString();
}

std::optional<rtl::Currency> CijenaPoKm(ado::TADOConnection& conn, const QDate& dan) {
    const QVariant c = framework::Skalar(conn,
                                         "SELECT CijenaPoKm::text FROM PutniNaloziCjenikKm WHERE OdDatuma < "
                                         "CAST(:d AS date) + 1 ORDER BY OdDatuma DESC LIMIT 1",
                                         {{"d", dan}});
    if (!c.isValid() || c.isNull())
        return std::nullopt;
    return rtl::Currency::parse(c.toString());
}

Postavke VazecePostavke(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT ValutaID, MjestoIzdavanjaID, NalogIzdaoDjelatnikID, VoziloID, "
                       "OznakaDnevnicaID, KnjizenjeOdDatuma, KnjizenjeDoDatuma, KnjizenjeGodina FROM "
                       "PutniNaloziPostavke ORDER BY InsertTime DESC, ID LIMIT 1"));
    q.Open();
    Postavke p;
    if (q.IsEmpty())
        return p;
    auto t = [&q](const char* s) { return q.FieldByName(QString::fromLatin1(s)).AsString(); };
    p.ValutaID = t("ValutaID");
    p.MjestoIzdavanjaID = t("MjestoIzdavanjaID");
    p.NalogIzdaoDjelatnikID = t("NalogIzdaoDjelatnikID");
    p.VoziloID = t("VoziloID");
    p.OznakaDnevnicaID = t("OznakaDnevnicaID");
    if (!q.FieldByName(QStringLiteral("KnjizenjeOdDatuma")).IsNull())
        p.KnjizenjeOdDatuma = q.FieldByName(QStringLiteral("KnjizenjeOdDatuma")).AsDateTime().date();
    if (!q.FieldByName(QStringLiteral("KnjizenjeDoDatuma")).IsNull())
        p.KnjizenjeDoDatuma = q.FieldByName(QStringLiteral("KnjizenjeDoDatuma")).AsDateTime().date();
    if (!q.FieldByName(QStringLiteral("KnjizenjeGodina")).IsNull())
        p.KnjizenjeGodina = q.FieldByName(QStringLiteral("KnjizenjeGodina")).AsInteger();
    return p;
}

std::optional<double> NajnovijiTecaj(ado::TADOConnection& conn, const QString& valutaID) {
    if (valutaID.isEmpty())
        return std::nullopt;
    const QVariant t =
        framework::Skalar(conn,
                          "SELECT Tecaj FROM FakturiranjeTecajevi WHERE ValutaID = CAST(:v AS uuid) "
                          "ORDER BY Datum DESC LIMIT 1",
                          {{"v", valutaID}});
    if (!t.isValid() || t.isNull())
        return std::nullopt;
    return t.toDouble();
}

bool DomacaValuta(ado::TADOConnection& conn, const QString& valutaID, const QDate& dan) {
    if (valutaID.isEmpty() || !dan.isValid())
        return false;
    const QString iso = framework::Skalar(conn,
                                          "SELECT upper(TroslovnaOznaka) FROM FakturiranjeValute WHERE ID = "
                                          "CAST(:v AS uuid)",
                                          {{"v", valutaID}})
                            .toString();
    return iso == (dan.year() >= 2023 ? QLatin1String("EUR") : QLatin1String("HRK"));
}

QString OznakaIznosa(int godina) {
    return godina > 2022 ? QStringLiteral("€") : QStringLiteral("Kn");
}

} // namespace payroll::putni
