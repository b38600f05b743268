#pragma once

// Unit RawPrint: raw print jobs to receipt printers, bypassing any driver rendering.
// A printer of the printer list is reached by its port:
//   socket://host[:port]   a network printer's raw TCP port (9100 when not given)
//   /path or file:/path    a device file (/dev/usb/lp0) or a plain file
//   anything else          a CUPS queue of that printer name, sent as raw data

#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>

namespace shell {

class ERawPrinterException : public std::runtime_error {
public:
    explicit ERawPrinterException(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// One entry of the printer list: the name the settings use and the port it prints to.
struct RawPrinter {
    QString name;
    QString port;
};

// The printer list: the raw printers of the installation's settings first, then the CUPS
// queues (port "cups").
QList<RawPrinter> PopisPrintera();
// The names of that list, in its order: what every printer choice offers.
QStringList NaziviPrintera();
// The raw printers of the settings ([RawPrinteri] name=port of the settings file).
void PostaviRawPrintere(const QList<RawPrinter>& printeri);
void UcitajRawPrintere(const QString& datotekaPostavki);

// The job calls: each answers 1 (StartRawPrintJob: a handle above 0) or -1.
int StartRawPrintJob(const QString& printerName, const QString& outputFile, const QString& docName);
int StartRawPrintPage(int handle);
int WriteRawPrintData(int handle, const char* data, qsizetype length);
int EndRawPrintPage(int handle);
int EndRawPrintJob(int handle);

// One print job with one page: the constructor starts both, Zavrsi or the destructor ends both.
// A write or an end that fails raises ERawPrinterException (the destructor stays silent).
class TWinRawPrinter {
public:
    TWinRawPrinter(const QString& printerName, const QString& portName);
    ~TWinRawPrinter();
    TWinRawPrinter(const TWinRawPrinter&) = delete;
    TWinRawPrinter& operator=(const TWinRawPrinter&) = delete;

    int PrnHandle() const { return FPrnHandle; }
    void LineFeed();
    void FormFeed();
    void WriteBuf(const char* data, qsizetype length);
    void Write(const QByteArray& tekst);
    void WriteLn(const QByteArray& tekst);
    // Ends the page and the job: the bytes are with the printer (or its queue) when it returns.
    void Zavrsi();

private:
    int FPrnHandle = -1;
};

} // namespace shell
