#pragma once

// A fiscal progress dialog served until it is done with: closed by itself, or its run ended and
// the dialog waiting for the user's "Zatvori" (an answer with errors), so that a test goes on as
// soon as the worker has written everything instead of at a time limit.
#include "fiskal/dijalozi/KWFProgress.h"
#include "testsupport/PosluzivanjeDogadaja.h"

#include <QDialog>

namespace fiskaltest {

// True when the dialog closed or waits for the user within limitMs.
inline bool doKrajaObrade(QDialog& d, int limitMs = 20000) {
    const auto* f = dynamic_cast<const fiskal::dijalozi::TKWFProgressOsnova*>(&d);
    return testsupport::posluzujDok([&d, f] { return !d.isVisible() || (f && f->cekaZatvaranje()); },
                                    limitMs);
}

} // namespace fiskaltest
