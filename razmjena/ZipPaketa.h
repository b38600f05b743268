#pragma once

// The ZIP archive of a data package written with its entries compressed on several threads: each
// file's deflate stream is made of blocks of a megabyte compressed at once (each block primed with
// the 32 KB before it, as one stream would see them) and joined in order, so that any reader takes
// it as an entry compressed in one pass. A year of the ledger is some hundred megabytes of rows.

#include <QString>
#include <QStringList>

namespace razmjena {

// Writes the files into a new archive (one that stands there is replaced) under their bare names,
// in the list's order, compressed by deflate at `razina` (1 the fastest to 9). False with the
// reason when a file cannot be read, the archive cannot be written, or an entry or the archive
// would need the large-archive extension (4 GB and more); no archive is then left.
bool ZapisiZip(const QStringList& datoteke, const QString& zip, int razina, QString* razlog = nullptr);

} // namespace razmjena
