#pragma once

#include <mutex>

namespace fiskal {

// The one lock of the fiscalization engine: it serializes the RSA signing of protective
// codes, XML signing, signature checks and writes into the daily ZIP archives. Re-entrant.
std::recursive_mutex& FiskalnaKriticnaSekcija();

// Start and stop of the XML, signature and transfer libraries for the whole process,
// counted: every successful start is matched by one stop, the last stop shuts them down.
namespace KriptoBiblioteke {

// Starts the libraries (or counts one more user); false, with the reason in the program
// log, when they cannot be started.
bool pokreni();
// One user fewer; the last one releases what the engine keeps of them and shuts them down.
void zaustavi();
// Called, under FiskalnaKriticnaSekcija, before the libraries shut down, so that keys
// kept by the engine are released while the libraries still run. Registered once.
void priZaustavljanju(void (*oslobodi)());

} // namespace KriptoBiblioteke

} // namespace fiskal
