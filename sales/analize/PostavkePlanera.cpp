#include "sales/analize/PostavkePlanera.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TParameters.h"

namespace sales::analize {

PostavkePlanera::PostavkePlanera(ado::TADOConnection& conn) : conn_(conn) {
    jit_ = conn_.ExecuteScalar(QStringLiteral("SELECT current_setting('jit')")).toString();
    workMem_ = conn_.ExecuteScalar(QStringLiteral("SELECT current_setting('work_mem')")).toString();
    conn_.Execute(QStringLiteral("SET jit = off; SET work_mem = '64MB'"));
}

PostavkePlanera::~PostavkePlanera() {
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            QStringLiteral("SELECT set_config('jit', :jit, false), set_config('work_mem', :mem, false)"));
        q.Parameters.ParamByName(QStringLiteral("jit")).SetValue(jit_);
        q.Parameters.ParamByName(QStringLiteral("mem")).SetValue(workMem_);
        q.Open();
    } catch (...) {
        // A broken connection takes its session settings with it.
    }
}

} // namespace sales::analize
