#pragma once

// Switching database triggers off and on, the table of a trigger, the test that triggers
// still fire (the program stops when they do not), and the general-settings flag that an
// import of till data is running.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Mode "ENABLE" or "DISABLE" (exact case); trigger name or "ALL"; table name or "ALL". "ALL"
// triggers are the triggers the schema defines (ALTER TABLE ... TRIGGER USER), never the
// internal ones that enforce foreign keys. A wrong mode or an empty argument ends in a
// silent abort (ado::EAbort); true when the command ran.
bool UkljuciIskljuciTrigere(ado::TADOConnection& conn, const QString& Mod, const QString& Triger,
                            const QString& Tablica);
// The table that owns the trigger; empty when there is none.
QString DajTablicuTrigera(ado::TADOConnection& conn, const QString& Triger);
// True when an update of PostavkeOpce changed its UpdateTime.
bool TrigeriOkidaju(ado::TADOConnection& conn);
// Runs the trigger test when PostavkeOpce.ProvjeravajTrigere is set or forced. When the test
// fails: the warning, the application is told to quit, and a silent abort (ado::EAbort)
// ends the caller's work. True when the test passed or was not due.
bool ProvjeriOkidanjeTrigera(ado::TADOConnection& conn, bool Prisilno);
// True when PostavkeOpce.POSUvozTrenutnoAktivan is set (with the message when asked).
bool POSUvozAktivan(ado::TADOConnection& conn, bool PrikaziPoruku);
// Clears the import flag and writes the activity log; errors are swallowed.
void PonistiOznakuPOSUvoza(ado::TADOConnection& conn, const QString& RadnaOrganizacija);

} // namespace funkcije
