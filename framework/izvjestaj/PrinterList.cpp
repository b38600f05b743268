/*
 * Lists printers and sends files to them through CUPS, unless the report environment supplies its
 * own functions for the list or the printing. Both print functions at the end check their hook
 * first, then turn the index into a queue name with printerByIndex and treat an empty name as no
 * printer. Raw files go out as they are, while HTML is first rendered to a temporary PDF.
 */
#include "framework/izvjestaj/PrinterList.h"

#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportMessage.h"

#include <QFile>
#include <QTemporaryDir>

#include <cups/cups.h>

namespace framework::izvjestaj {

QStringList installedPrinters(QString* error) {
    if (const ReportEnvironment& env = reportEnvironment(); env.popisPrintera)
        return env.popisPrintera();
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    // CUPS lists saved option sets of a queue as extra entries with an instance name; leaving them
    // out keeps each queue from appearing more than once.
    for (int i = 0; i < count; ++i)
        if (!dests[i].instance)
            names.append(QString::fromUtf8(dests[i].name));
    cupsFreeDests(count, dests);
    // Without a running print service the machine simply has no printers to offer.
    const ipp_status_t status = cupsLastError();
    // An error is reported only when the list is empty and the status lies beyond the successful
    // ones. In all other cases *error stays untouched, so the caller should pass it in empty.
    if (count == 0 && error && status > IPP_STATUS_OK_EVENTS_COMPLETE &&
        status != IPP_STATUS_ERROR_NOT_FOUND && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        *error = QString::fromUtf8(cupsLastErrorString());
    return names;
}

QString defaultPrinterName() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QString name;
    // With no name given, CUPS answers its default destination. The name is copied into a QString
    // before the list that owns it is freed.
    if (cups_dest_t* dest = cupsGetDest(nullptr, nullptr, count, dests))
        name = QString::fromUtf8(dest->name);
    else if (count > 0)
        name = QString::fromUtf8(dests[0].name);
    cupsFreeDests(count, dests);
    return name;
}

QString noPrinterMessage() {
    return QStringLiteral(
        "Na računalu nije instaliran nijedan pisač ili servis za ispis (CUPS) nije pokrenut.\r\n"
        "Dodajte pisač u postavkama pisača sustava pa ponovite ispis.");
}

QString printerByIndex(int index) {
    if (index < 0)
        return defaultPrinterName();
    // An index past the end gives an empty string, which the print functions report as a missing
    // printer.
    return installedPrinters().value(index);
}

bool printFileRaw(const QString& fileName, const QString& printer, QString* error) {
    if (printer.isEmpty()) {
        if (error)
            *error = noPrinterMessage();
        return false;
    }
    cups_option_t* options = nullptr;
    // The raw option tells CUPS to pass the data on without converting it, as a file already in
    // the printer's own language needs. The option array is allocated by CUPS and must be freed
    // here.
    const int count = cupsAddOption("raw", "true", 0, &options);
    const int job = cupsPrintFile(printer.toUtf8().constData(), QFile::encodeName(fileName).constData(),
                                  "Welmo", count, options);
    cupsFreeOptions(count, options);
    if (job == 0 && error)
        *error = QString::fromUtf8(cupsLastErrorString());
    // A job number other than zero means the queue accepted the file, not that it has been
    // printed.
    return job != 0;
}

void IspisiDatotekuNaPrinter(const QString& file, int printerIndex) {
    const ReportEnvironment& env = reportEnvironment();
    if (env.ispisiDatotekuNaPrinter) {
        env.ispisiDatotekuNaPrinter(file, printerIndex);
        return;
    }
    const QString printer = printerByIndex(printerIndex);
    QString error;
    if (printer.isEmpty())
        showReportMessage(MessageKind::Warning, noPrinterMessage());
    else if (!printFileRaw(file, printer, &error))
        showReportMessage(MessageKind::Error, QStringLiteral("Greška pri ispisu.\r\n\r\n") + error);
}

bool IspisiHTMLDatoteku(const QString& file, int printerIndex) {
    const ReportEnvironment& env = reportEnvironment();
    if (env.ispisiHTMLDatoteku) {
        // The hook returns nothing, so the answer is true whatever became of the print.
        env.ispisiHTMLDatoteku(file, printerIndex);
        return true;
    }
    const QString printer = printerByIndex(printerIndex);
    if (printer.isEmpty()) {
        showReportMessage(MessageKind::Warning, noPrinterMessage());
        return false;
    }
    // The page goes to the print system as a PDF, which it prints on any printer.
    QTemporaryDir dir;
    // The folder and the PDF in it are deleted when the function returns; by then cupsPrintFile
    // has handed the content to the print system.
    const QString pdf = dir.filePath(QStringLiteral("ispis.pdf"));
    QString error;
    if (!renderFileToPdf(file, pdf, false, 10.0, &error)) {
        showReportMessage(MessageKind::Error, QStringLiteral("Greška pri ispisu.\r\n\r\n") + error);
        return false;
    }
    const int job =
        cupsPrintFile(printer.toUtf8().constData(), QFile::encodeName(pdf).constData(), "Welmo", 0, nullptr);
    if (job == 0) {
        showReportMessage(MessageKind::Error, QStringLiteral("Greška pri ispisu.\r\n\r\n") +
                                                  QString::fromUtf8(cupsLastErrorString()));
        return false;
    }
    return true;
}

} // namespace framework::izvjestaj
