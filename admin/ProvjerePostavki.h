#pragma once

// Checks of the general settings before they are saved.

#include <QStringList>

namespace admin {

// The five backup folders of the settings row (SQL-server local and network folder, the two
// till-closing locations and the last-backup location) and the folders of the backup
// locations: every non-empty one of the five differs from the other four, and no location
// folder equals one of the five. Compared after upper-casing, as text (a trailing separator
// makes two folders different); the locations are not compared with each other.
bool ProvjeriPutanjeBackupa(const QStringList& mapeOpce, const QStringList& lokacije);

// A folder picked by a "..." button for a column of the settings row: the SQL server's local
// folder may not be a network path (beginning with two separators), its network folder must be
// one. Answers the refusal's message, empty when the folder is taken.
QString ProvjeriOdabranuMapu(const QString& stupac, const QString& mapa);

} // namespace admin
