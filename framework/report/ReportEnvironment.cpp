#include "framework/report/ReportEnvironment.h"

namespace framework {

ReportEnvironment& reportEnvironment() {
    static ReportEnvironment environment;
    return environment;
}

} // namespace framework
