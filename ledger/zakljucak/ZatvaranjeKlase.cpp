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

QString tekstKljuca(const ado::TField& f) {
    return f.IsNull() ? QString() : f.AsString();
}

} // namespace

bool PravilaZatvaranja::Definirana(int klasa) const {
    if (Dokument(klasa).isEmpty())
        return false;
    if (klasa == 7)
        return !KontoRazlikeID.isEmpty();
    return !KontoRasporedaTroskovaID.isEmpty() && !KontoTroskovaID.isEmpty();
}

PravilaZatvaranja UcitajPravilaZatvaranja(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT Zatvaranje7DokumentID, Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID, "
        "Zatvaranje4DokumentID, "
        "Zatvaranje4RasporedTroskovaKlasa4KontoID, Zatvaranje4TroskoviKlasa7KontoID FROM FinancijskoPostavke "
        "WHERE UserID = :uid ORDER BY ID LIMIT 1"));
    q.Parameters.ParamByName(QStringLiteral("uid")).SetValue(UidKorisnika(conn));
    q.Open();
    PravilaZatvaranja p;
    if (q.IsEmpty())
        return p;
    p.Dokument7ID = tekstKljuca(q.Fields(0));
    p.Dokument4ID = tekstKljuca(q.Fields(2));
    p.KontoRazlikeID = tekstKljuca(q.Fields(1));
    p.KontoRasporedaTroskovaID = tekstKljuca(q.Fields(3));
    p.KontoTroskovaID = tekstKljuca(q.Fields(4));
    return p;
}

QString PorukaNedefiniranihPravila(int klasa) {
    return klasa == 7
               ? QStringLiteral("Pravila zatvaranja klase 7 nisu definirana.\r\nMatični podaci > Postavke")
               : QStringLiteral("Pravila zatvaranja klase 4 nisu definirana.\r\nMatični podaci > Postavke");
}

RezultatZatvaranja ZatvoriKlasu(ado::TADOConnection& conn, int klasa, const QString& ro, const QDate& od,
                                const QDate& do_, const QDate& naDan) {
    const PravilaZatvaranja pravila = UcitajPravilaZatvaranja(conn);
    if (!pravila.Definirana(klasa))
        throw std::runtime_error(PorukaNedefiniranihPravila(klasa).toStdString());
    const int godina = do_.year();
    RezultatZatvaranja r;
    framework::UTransakciji(conn, [&] {
        framework::Zakljucaj(
            conn, QStringLiteral("ZatvaranjeKlase|%1|%2|%3").arg(ro.toUpper()).arg(klasa).arg(godina));
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("SELECT z.Broj, to_char(z.Datum, 'DD.MM.YYYY.') FROM "
                                     "FinancijskoZatvaranjaKlasa k JOIN FinancijskoZaglavlja "
                                     "z ON z.ID = k.ZaglavljeID WHERE k.RadnaOrganizacijaID = CAST(:ro AS "
                                     "uuid) AND k.Klasa = :klasa AND "
                                     "k.Godina = :god"));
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
        r.Broj = funkcije::DajSljedeciBrojDokumenta(conn, ro, pravila.Dokument(klasa),
                                                    QStringLiteral("Financijsko"), QString(),
                                                    ponocZatvaranja(naDan), QString());
        if (r.Broj <= 0)
            throw std::runtime_error("Nije moguće dohvatiti broj temeljnice.");
        r.ZaglavljeID =
            Skalar(conn,
                   QStringLiteral("INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, "
                                  "DokumentKnjizenjaID, Datum, Broj) VALUES (gen_random_uuid(), CAST(:ro "
                                  "AS uuid), CAST(:dok AS uuid), :datum, :broj) RETURNING '{' || "
                                  "upper(ID::text) || '}'"),
                   {{QStringLiteral("ro"), ro},
                    {QStringLiteral("dok"), pravila.Dokument(klasa)},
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
                "FinancijskoStavke st JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID JOIN KontniPlan "
                "kp ON "
                "kp.ID = st.KontoID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Datum >= :od AND "
                "z.Datum < :do1 AND kp.Konto LIKE :klasa GROUP BY st.KontoID"),
            {{QStringLiteral("ro"), ro},
             {QStringLiteral("od"), ponocZatvaranja(od)},
             {QStringLiteral("do1"), ponocZatvaranja(do_.addDays(1))},
             {QStringLiteral("klasa"), QString::number(klasa) + QLatin1Char('%')}});
        const QString stavka = QStringLiteral("INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, "
                                              "KontoID, Dugovni, Potrazni, DugovniOtvoren, "
                                              "PotrazniOtvoren) ");
        // Class 7 swaps the sides; class 4 credits the balance (a negative balance is debited).
        r.Stavke = Izvrsi(
            conn,
            stavka + (klasa == 7
                          ? QStringLiteral("SELECT gen_random_uuid(), CAST(:z AS uuid), row_number() OVER "
                                           "(ORDER BY Konto), KontoID, Potrazni, Dugovni, Potrazni, "
                                           "Dugovni FROM zk_promet")
                          : QStringLiteral("SELECT gen_random_uuid(), CAST(:z AS uuid), row_number() OVER "
                                           "(ORDER BY Konto), KontoID, d, p, d, p FROM (SELECT KontoID, "
                                           "Konto, GREATEST(Potrazni - Dugovni, 0) AS d, "
                                           "GREATEST(Dugovni - Potrazni, 0) AS p FROM zk_promet) x")),
            {{QStringLiteral("z"), r.ZaglavljeID}});
        const int n = r.Stavke;
        if (klasa == 7) {
            r.Stavke +=
                Izvrsi(conn,
                       stavka + QStringLiteral("SELECT gen_random_uuid(), CAST(:z AS uuid), :rb, CAST(:k AS "
                                               "uuid), d, p, d, p FROM (SELECT CASE WHEN D <= P THEN P - D "
                                               "ELSE 0 END AS d, CASE WHEN D > P THEN D - P ELSE 0 END AS p "
                                               "FROM (SELECT COALESCE(sum(Potrazni), 0) AS D, "
                                               "COALESCE(sum(Dugovni), 0) AS P FROM zk_promet) s) x"),
                       {{QStringLiteral("z"), r.ZaglavljeID},
                        {QStringLiteral("rb"), n + 1},
                        {QStringLiteral("k"), pravila.KontoRazlikeID}});
        } else {
            r.Stavke += Izvrsi(
                conn,
                stavka +
                    QStringLiteral(
                        "SELECT gen_random_uuid(), CAST(:z AS uuid), :rb + v.n, CASE v.n WHEN 3 THEN "
                        "CAST(:k7 AS "
                        "uuid) ELSE CAST(:k4 AS uuid) END, CASE v.n WHEN 2 THEN 0 ELSE x.X END, CASE v.n "
                        "WHEN 2 "
                        "THEN x.X ELSE 0 END, CASE v.n WHEN 2 THEN 0 ELSE x.X END, CASE v.n WHEN 2 THEN x.X "
                        "ELSE "
                        "0 END FROM (SELECT COALESCE(sum(Dugovni) - sum(Potrazni), 0) AS X FROM zk_promet) x "
                        "CROSS JOIN (VALUES (1), (2), (3)) v(n)"),
                {{QStringLiteral("z"), r.ZaglavljeID},
                 {QStringLiteral("rb"), n},
                 {QStringLiteral("k4"), pravila.KontoRasporedaTroskovaID},
                 {QStringLiteral("k7"), pravila.KontoTroskovaID}});
        }
        Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FinancijskoZatvaranjaKlasa (RadnaOrganizacijaID, Klasa, Godina, ZaglavljeID, "
                "OdDatuma, DoDatuma) VALUES (CAST(:ro AS uuid), :klasa, :god, CAST(:z AS uuid), :od, :do)"),
            {{QStringLiteral("ro"), ro},
             {QStringLiteral("klasa"), klasa},
             {QStringLiteral("god"), godina},
             {QStringLiteral("z"), r.ZaglavljeID},
             {QStringLiteral("od"), ponocZatvaranja(od)},
             {QStringLiteral("do"), ponocZatvaranja(do_)}});
    });
    return r;
}

} // namespace ledger::zakljucak
