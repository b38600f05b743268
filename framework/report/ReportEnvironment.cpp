#include "framework/report/ReportEnvironment.h"

#include "framework/ShellHooks.h"
#include "framework/report/ReportText.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TDataSet.h"

namespace framework {

ReportEnvironment& reportEnvironment() {
    static ReportEnvironment environment;
    return environment;
}

QString ReportEnvironment::reportFile(bool txt) const {
    return reportFolder() + UkloniZnakoveNazivaDatoteke(userName) +
           (txt ? QStringLiteral(".txt") : QStringLiteral(".html"));
}

ado::TADOConnection* reportConnection() {
    const ReportEnvironment& env = reportEnvironment();
    return env.connection ? env.connection : shellHooks().connMain;
}

QString reportEntityId() {
    const ReportEnvironment& env = reportEnvironment();
    if (env.currentEntityId)
        return env.currentEntityId();
    const void* module = shellHooks().PodatkovniModul;
    if (!module)
        return {};
    for (ado::TDataSet* dataSet : ado::registry::dataSetsOf(module))
        if (dataSet->Name().compare(QLatin1String("qRadneOrganizacije"), Qt::CaseInsensitive) == 0 &&
            dataSet->Active() && !dataSet->IsEmpty())
            return dataSet->FieldByName(QStringLiteral("ID")).AsString();
    return {};
}

} // namespace framework
