/*
 * Changes PostgreSQL planner settings for the lifetime of one object and puts the former values
 * back when it goes. The constructor gathers the wanted settings, reads the present value of each
 * into prije_ and only then applies the new ones; the destructor hands prije_ to the same postavi.
 * The connection is held by reference and must outlive the object.
 */
#include "sales/analize/PostavkePlanera.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TParameters.h"

#include <QStringList>

namespace sales::analize {

PostavkePlanera::PostavkePlanera(ado::TADOConnection& conn, const QString& radnaMemorija,
                                 int paralelnihProcesa, bool bezPetlji)
    : conn_(conn) {
    std::vector<std::pair<QString, QString>> nove{{QStringLiteral("jit"), QStringLiteral("off")},
                                                  {QStringLiteral("work_mem"), radnaMemorija}};
    if (paralelnihProcesa >= 0) {
        nove.emplace_back(QStringLiteral("max_parallel_workers_per_gather"),
                          QString::number(paralelnihProcesa));
        if (paralelnihProcesa > 0) {
            // The workers' start and the rows they hand over are cheap beside the million lines
            // each of them sums: the planner's defaults would keep the run in one process.
            nove.emplace_back(QStringLiteral("parallel_setup_cost"), QStringLiteral("0"));
            nove.emplace_back(QStringLiteral("parallel_tuple_cost"), QStringLiteral("0"));
        }
    }
    if (bezPetlji)
        nove.emplace_back(QStringLiteral("enable_nestloop"), QStringLiteral("off"));
    // The old values are read before anything is set, so prije_ is complete by the time the
    // session changes.
    for (const auto& [ime, vrijednost] : nove) {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral("SELECT current_setting(:ime)"));
        q.Parameters.ParamByName(QStringLiteral("ime")).SetValue(ime);
        q.Open();
        prije_.emplace_back(ime, q.Fields(0).AsString());
    }
    postavi(nove);
}

// One SELECT sets the whole list: place 0 becomes set_config(:i0, :v0, false), where false makes
// the value last for the session and not just the transaction.
void PostavkePlanera::postavi(const std::vector<std::pair<QString, QString>>& postavke) {
    QStringList dijelovi;
    for (size_t i = 0; i < postavke.size(); ++i)
        dijelovi << QStringLiteral("set_config(:i%1, :v%1, false)").arg(i);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ") + dijelovi.join(QStringLiteral(", ")));
    for (size_t i = 0; i < postavke.size(); ++i) {
        q.Parameters.ParamByName(QStringLiteral("i%1").arg(i)).SetValue(postavke[i].first);
        q.Parameters.ParamByName(QStringLiteral("v%1").arg(i)).SetValue(postavke[i].second);
    }
    q.Open();
}

PostavkePlanera::~PostavkePlanera() {
    // An exception leaving a destructor would end the program.
    try {
        postavi(prije_);
    } catch (...) {
        // A broken connection takes its session settings with it.
    }
}

} // namespace sales::analize
