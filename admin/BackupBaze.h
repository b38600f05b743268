#pragma once

// One backup run on request or on exit: the database is dumped once into a temporary file,
// then packed into every folder of PostavkeBackup (on exit only those marked Automatski),
// keeping the folder's number of copies. Questions and messages go through the dialog seam.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QString>

namespace admin {

struct RezultatBackupa {
    bool uspjelo = false;
    QString poruka; // the final message; empty when none is to be shown
};

// conn: the program's connection (reads PostavkeBackup and the timeout); alati: server, user
// and password for the tools (ParametriOdrzavanja); baza: the logged-in database.
RezultatBackupa NapraviBackupBaze(ado::TADOConnection& conn, const ado::ConnectionParams& alati,
                                  const QString& baza, bool Automatski,
                                  const QDateTime& trenutak = QDateTime::currentDateTime());

} // namespace admin
