#pragma once

#include <QString>
#include <QStringList>

namespace framework {

// The printers the print system (CUPS) knows. On failure *error holds the reason.
QStringList installedPrinters(QString* error = nullptr);
// The default printer, else the first one; empty when there is none.
QString defaultPrinterName();
// The message shown where a print needs a printer and the machine has none.
QString noPrinterMessage();
// Sends a file unchanged (raw) to the printer.
bool printFileRaw(const QString& fileName, const QString& printer, QString* error);

} // namespace framework
