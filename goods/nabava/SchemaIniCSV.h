#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace goods::nabava {

// The schema.ini beside the CSV files of an import, which tells how every file of the folder is
// read: the first row the column names, fields separated by ";", the columns' kinds from all the
// rows. A missing file is reported and made; each CSV file of the folder gets its section
// ("[Artikli.csv]") with "ColNameHeader=True", "Format=Delimited(;)" and "MaxScanRows=0", each value
// that said otherwise reported with its "promjena" line; other sections and keys are kept as they
// were. `mapa` ends with its separator; `memo` gets the report's lines. Throws std::runtime_error
// when the file cannot be written.
void UskladiSchemaIni(const QString& mapa, const QStringList& datoteke,
                      const std::function<void(const QString&)>& memo);

} // namespace goods::nabava
