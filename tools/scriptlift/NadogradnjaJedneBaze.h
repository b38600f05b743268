#pragma once

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <QStringList>

// ScriptLift's run of the upgrade script text on one chosen database, its service commands
// and its checks of the users' module settings.
namespace scriptlift {

struct IshodNadogradnje {
    bool uspjelo = false;
    QString poruka; // what the window shows at the end
};

// Runs the lines batch by batch in one transaction, each batch written to the log before it
// goes out, between a line that names the database with the start's time and one with the end's
// time and how the run ended; the first failing batch stops the run and rolls it back, so the database stays
// as it was. The rows the script leaves in its status table are shown (and the table dropped).
IshodNadogradnje PokreniNadogradnju(const ado::ConnectionParams& prijava, const QStringList& linije,
                                    int timeout, const QString& putanjaDnevnika);

// The service command of a task on the database (`tablica` for the table tasks).
enum class Servis { Sazimanje, ReindeksBaze, ReindeksTablice, StatistikaBaze, StatistikaTablice };
QString NaredbaServisa(Servis servis, const QString& baza, const QString& tablica);
// Runs it on a connection of its own; empty on success, else the message.
QString ServisirajBazu(const ado::ConnectionParams& prijava, const QString& naredba, int timeout);

// The module identifiers of a Postavke.Moduli text ("{A}{B}" or separated by commas).
QStringList ModuliPostavki(const QString& moduli);

} // namespace scriptlift
