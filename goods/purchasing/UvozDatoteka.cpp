/*
 * Moves a parsed file table into a temporary table and runs parameterised statements that can read
 * it. UcitajUPrivremenu rebuilds the table and fills it with one JSON insert; IzvrsiSParametrima
 * executes a single statement with the values it needs. Both must share one open transaction,
 * because ON COMMIT DROP removes the table at its end.
 */
#include "goods/purchasing/UvozDatoteka.h"

#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace purchasing {

void UcitajUPrivremenu(ado::TADOConnection& conn, const QString& ime, const TablicaDatoteke& t) {
    framework::Identifikator(ime);
    QStringList stupci{QStringLiteral("zapis int")};
    for (const QString& s : t.Stupci)
        stupci << framework::Identifikator(s.toLower()) + QStringLiteral(" text");
    framework::Izvrsi(conn, QStringLiteral("DROP TABLE IF EXISTS %1").arg(ime));
    framework::Izvrsi(conn,
                      QStringLiteral("CREATE TEMP TABLE %1 (%2) ON COMMIT DROP").arg(ime, stupci.join(", ")));
    QJsonArray redovi;
    for (int r = 0; r < t.Redovi.size(); ++r) {
        QJsonObject o;
        o.insert(QStringLiteral("zapis"), t.Zapisi[r]);
        for (int i = 0; i < t.Stupci.size(); ++i)
            o.insert(t.Stupci[i].toLower(), t.Redovi[r][i]);
        redovi.append(o);
    }
    // JSON keys are matched to columns by name, which is why both sides are lowercased; an empty
    // array inserts nothing.
    framework::Izvrsi(
        conn,
        QStringLiteral("INSERT INTO %1 SELECT * FROM json_populate_recordset(NULL::%1, CAST(:j AS json))")
            .arg(ime),
        {{QStringLiteral("j"), QString::fromUtf8(QJsonDocument(redovi).toJson(QJsonDocument::Compact))}});
}

int IzvrsiSParametrima(ado::TADOConnection& conn, const QString& sql, const QVariantMap& vrijednosti) {
    ado::TADOQuery q(nullptr, QStringLiteral("qUvoz"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // Names the statement does not use are skipped, so one map can serve many statements.
    for (auto i = vrijednosti.begin(); i != vrijednosti.end(); ++i)
        if (ado::TParameter* p = q.Parameters.FindParam(i.key()))
            p->SetValue(i.value());
    return q.ExecSQL();
}

} // namespace purchasing
