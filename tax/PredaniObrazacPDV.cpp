/*
 * Calls the database function ZapisiObrazacPDV through a SELECT, so the rule that a repeated
 * period records nothing new is applied there; the values travel as text that the SQL casts, the
 * dates in ISO form, which reads the same under any locale.
 */
#include "tax/PredaniObrazacPDV.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace tax {

void ZapisiPredaniObrazacPDV(ado::TADOConnection& conn, const QString& prefiksTablice,
                             const QString& radnaOrganizacijaID, const QDate& od, const QDate& do_) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPredaniObrazacPDV"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT ZapisiObrazacPDV(:knjigovodstvo, CAST(:ro AS uuid), CAST(:od AS date), "
                       "CAST(:do AS date))"));
    q.Parameters.ParamByName("knjigovodstvo").SetValue(prefiksTablice);
    q.Parameters.ParamByName("ro").SetValue(radnaOrganizacijaID);
    q.Parameters.ParamByName("od").SetValue(od.toString(Qt::ISODate));
    q.Parameters.ParamByName("do").SetValue(do_.toString(Qt::ISODate));
    q.Open();
}

} // namespace tax
