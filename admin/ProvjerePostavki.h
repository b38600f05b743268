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

} // namespace admin
