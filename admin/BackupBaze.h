#pragma once

// One backup run on request or on exit: the database is dumped once into a temporary file,
// then packed into every folder of PostavkeBackup (on exit only those marked Automatski),
// keeping the folder's number of copies. Questions, messages, the progress text and the
// failure report go through DijaloziBackupa (without one: the program's message boxes).

#include "admin/DijaloziBackupa.h"
#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace admin {

struct RezultatBackupa {
    bool uspjelo = false;
    QString poruka; // the final message; empty when none is to be shown
};

// conn: the program's connection (reads PostavkeBackup and the timeout); alati: server, user
// and password for the tools (ParametriOdrzavanja); baza: the logged-in database.
RezultatBackupa NapraviBackupBaze(ado::TADOConnection& conn, const ado::ConnectionParams& alati,
                                  const QString& baza, bool Automatski, DijaloziBackupa& ui,
                                  const QDateTime& trenutak = QDateTime::currentDateTime());
RezultatBackupa NapraviBackupBaze(ado::TADOConnection& conn, const ado::ConnectionParams& alati,
                                  const QString& baza, bool Automatski,
                                  const QDateTime& trenutak = QDateTime::currentDateTime());

} // namespace admin

namespace admin {

// The three folders of the backup after a till closing (PostavkeOpce), with their counts.
struct LokacijeZakljucka {
    QString lokacija1, lokacija2, zadnja;
    int brojKopija = 2; // copies kept in locations 1 and 2 (below 1 counts as 2)
    int brojDana = 0;   // days between two copies in the last-backup location
    int timeout = 300;  // seconds the dump may run (BackupTimeout, at least 300)
};

// Whether the logged-in user may change the settings (the owner, or the general right
// "Postavke"), as the database decides it; only such a user picks another folder for an
// unreachable one.
bool SmijeMijenjatiPostavke(ado::TADOConnection& conn);

LokacijeZakljucka ProcitajLokacijeZakljucka(ado::TADOConnection& conn);

// Before a till-closing run: each set folder gets its trailing separator; a folder that does
// not exist is offered to `izbor` (the location choice dialog), whose answer replaces it for
// this run (empty: the location is left out). False when no folder is left.
bool PripremiLokacijeZakljucka(LokacijeZakljucka& l, const std::function<QString(const QString&)>& izbor);

// The run after a till closing: one packed copy "<baza>_<stamp>.zip" into location 1, location 2
// (asked again while it is not reachable) and the last-backup location (at most every brojDana
// days, two copies kept), each after a check of its free space.
// The dump's time-out is BackupTimeout of the settings (at least 300 s).
RezultatBackupa NapraviBackupPoZakljuckuBlagajne(const ado::ConnectionParams& alati, const QString& baza,
                                                 const LokacijeZakljucka& lokacije, DijaloziBackupa& ui,
                                                 const QDateTime& trenutak = QDateTime::currentDateTime());
RezultatBackupa NapraviBackupPoZakljuckuBlagajne(const ado::ConnectionParams& alati, const QString& baza,
                                                 const LokacijeZakljucka& lokacije,
                                                 const QDateTime& trenutak = QDateTime::currentDateTime());

} // namespace admin
