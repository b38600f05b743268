#pragma once

#include <QString>
#include <QStringList>

namespace framework::izvjestaj {

// The printers the print system (CUPS) knows, or the environment's printer list when the
// program gives one. On failure *error holds the reason.
QStringList installedPrinters(QString* error = nullptr);
// The default printer, else the first one; empty when there is none.
QString defaultPrinterName();
// The message shown where a print needs a printer and the machine has none.
QString noPrinterMessage();
// The printer at an index of the printer list; a negative index means the default printer.
QString printerByIndex(int index);
// Sends a file unchanged (raw) to the printer.
bool printFileRaw(const QString& fileName, const QString& printer, QString* error);

// Prints a report file raw, or an HTML file rendered, on the printer at an index of the
// printer list (through the environment's hooks when set); failures are shown. The HTML print
// answers whether the page went to the print system.
void IspisiDatotekuNaPrinter(const QString& file, int printerIndex);
bool IspisiHTMLDatoteku(const QString& file, int printerIndex);

} // namespace framework::izvjestaj
