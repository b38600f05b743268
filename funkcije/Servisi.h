#pragma once

// Support for a workstation where the database server or printing does not work, as Linux
// has it: the database server's state through the data layer and its start through pg_ctl (the
// program's own cluster) or systemctl (a shared server), the print system (CUPS) and its
// printers, and the desktop's settings pages.

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <QStringList>

class QListWidget;

namespace funkcije {

// The system service of the login's database server: "postgresql" for a bare server name,
// "postgresql@" followed by everything after the first backslash for "host\cluster" (the
// Debian cluster units, e.g. postgresql@15-main).
QString DohvatiNazivSQLServisa(const QString& nazivServera);

// The state of the database server the parameters name, in the service states the callers
// poll: 4 running (it accepts connections or refuses this login), 1 stopped (no answer), 0
// when it cannot be asked (the parameters are unusable).
int DohvatiStatusServisa(const ado::ConnectionParams& parametri);

// Starts the server without waiting: pg_ctl on the program's own cluster (its data folder),
// else the system service through pkexec (the user is asked for elevation). Always true;
// callers poll the state afterwards.
bool PokreniSQLServerServis(const QString& naredba, const QString& mapaKlastera, const QString& nazivServisa);
// The state of the print system's service (cups) in the same states: 0 no such service, 1
// stopped, 4 running, -1 any other (starting, stopping, unknown).
int DohvatiStatusSpoolera();
// The same from what systemd says of the unit (its LoadState and ActiveState).
int StatusSpoolera(const QString& ucitan, const QString& aktivan);
// Starts the print system (cups) through pkexec without waiting. Always true.
bool PokreniSpoolerServis();

// Fills the list with the installed printers and selects the default one; on a failure the
// explanation is shown and the answer is false.
bool UcitajListuPrintera(QListWidget& lista);
// The text UcitajListuPrintera shows for an error of the print system, empty for none.
QString TekstGreskePrintera(const QString& greskaPopisa, const QString& greskaZadanog);

// The program and its arguments that open a settings page: the desktop's settings for an
// empty keyword, the named page for "desktop", "color", "date/time", "international",
// "mouse", "keyboard", "printers", "fonts", "folders", "admintools", "schedtasks",
// "netconnections" and "userpasswords" (compared exactly); empty for any other keyword.
QStringList NaredbaUpravljackePloce(const QString& kljucnaRijec);
// Starts that program without waiting; true, or false after showing why it did not start.
bool OtvoriUpravljackuPlocu(const QString& kljucnaRijec);

} // namespace funkcije
