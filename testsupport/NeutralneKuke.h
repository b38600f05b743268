#pragma once

namespace testsupport {

// Sets every hook of the form framework and the report output to a neutral answer, as a
// program without rights limits, log, main window or sales screens would give: all rights
// granted (document rights none), nothing logged or opened, no main window, font size 8;
// the report environment's values go back to their defaults.
// Every test binary starts with it; a test overrides the hooks it examines, and a fixture
// that changed them calls it again to restore them.
void postaviNeutralneKuke();

// Deletes the windows the neutral report hook showed (the report viewers a test left open, as the
// program's main window would hold them until it closes); the test binary's end calls it.
void zatvoriPrikazaneProzore();

} // namespace testsupport
