#pragma once

namespace framework::izvjestaj {

// Connects the framework's shell hooks to the report windows: the registry print dialog
// (Pregled) and the help window (F1). The shell calls it once at start-up.
void installReportHooks();

} // namespace framework::izvjestaj
