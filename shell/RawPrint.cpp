/*
 * Sends bytes unrendered to a network socket, a file or device, or a CUPS queue, all behind one
 * integer handle. StartRawPrintJob opens the target and stores a RawJob in a shared map; the page,
 * write and end calls find it there by its handle, and EndRawPrintJob takes it out and closes it.
 * The order is job, page, data, end: a CUPS job accepts data only after the page call has opened
 * its document. TWinRawPrinter keeps that order for one page and turns the -1 answers into
 * exceptions.
 */
#include "shell/RawPrint.h"

#include <QSettings>
#include <QUrl>
#include <cups/cups.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace shell {

namespace {

QList<RawPrinter>& rawConfigured() {
    static QList<RawPrinter> list;
    return list;
}

// One open job: a file descriptor (socket or device) or a CUPS job.
struct RawJob {
    QString printer;
    QString docName;
    // Stays -1 for a CUPS job, which has cupsJob above 0 instead; the later calls tell the two
    // kinds apart by this.
    int fd = -1;
    int cupsJob = 0;
    // Set once the page call has opened the document; it decides whether the end finishes the job
    // or cancels it.
    bool cupsDocument = false;
};

// Held only for the map and the handle counter, so a slow printer does not keep other jobs from
// being looked up.
std::mutex rawJobsMutex;
std::map<int, std::unique_ptr<RawJob>> rawJobs;
int rawNextHandle = 1;

RawJob* rawJob(int handle) {
    std::lock_guard lock(rawJobsMutex);
    const auto it = rawJobs.find(handle);
    return it == rawJobs.end() ? nullptr : it->second.get();
}

int rawConnect(const QString& hostPort) {
    const QUrl url(QStringLiteral("socket://") + hostPort);
    const QByteArray host = url.host().toUtf8();
    // "pos1:9101" gives port 9101, plain "pos1" gives 9100.
    const QByteArray port = QByteArray::number(url.port(9100));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (host.isEmpty() || getaddrinfo(host.constData(), port.constData(), &hints, &res) != 0)
        return -1;
    int fd = -1;
    // A name may resolve to several addresses; they are tried in turn until one connects, each
    // with its own time limit.
    for (addrinfo* a = res; a; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        // connect with a time limit of 5 seconds
        const int flags = fcntl(fd, F_GETFL);
        // Non-blocking mode makes connect return at once with EINPROGRESS, so that poll can do the
        // waiting.
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
        int rc = connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int err = 0;
            socklen_t len = sizeof err;
            // A refused connection also ends the poll, so SO_ERROR has to confirm that the
            // connection was really made.
            rc = (poll(&p, 1, 5000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0)
                     ? 0
                     : -1;
        }
        // Blocking mode is restored so that later sends wait for a busy printer and don't fail
        // with EAGAIN.
        fcntl(fd, F_SETFL, flags);
        if (rc == 0)
            break;
        close(fd);
        fd = -1;
    }
    freeaddrinfo(res);
    return fd;
}

bool rawWriteAll(int fd, const char* data, qsizetype length) {
    while (length > 0) {
        // MSG_NOSIGNAL turns a connection closed by the printer into an error return; without it
        // SIGPIPE could end the program.
        const ssize_t n = ::send(fd, data, static_cast<size_t>(length), MSG_NOSIGNAL);
        // A device or plain file is no socket, so send refuses it and the same bytes go out
        // through write.
        if (n < 0 && errno == ENOTSOCK) {
            const ssize_t w = ::write(fd, data, static_cast<size_t>(length));
            if (w <= 0)
                return false;
            data += w;
            length -= w;
            continue;
        }
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
        // A send may take only part: if 600 of 1000 bytes went, the next round sends the remaining
        // 400.
        data += n;
        length -= n;
    }
    return true;
}

} // namespace

QList<RawPrinter> PopisPrintera() {
    QList<RawPrinter> list = rawConfigured();
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < n; ++i)
        list.append({QString::fromUtf8(dests[i].name), QStringLiteral("cups")});
    cupsFreeDests(n, dests);
    return list;
}

QStringList NaziviPrintera() {
    QStringList nazivi;
    for (const RawPrinter& p : PopisPrintera())
        nazivi << p.name;
    return nazivi;
}

void PostaviRawPrintere(const QList<RawPrinter>& printeri) {
    rawConfigured() = printeri;
}

void UcitajRawPrintere(const QString& datotekaPostavki) {
    QSettings ini(datotekaPostavki, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("RawPrinteri"));
    QList<RawPrinter> list;
    for (const QString& key : ini.childKeys())
        list.append({key, ini.value(key).toString()});
    PostaviRawPrintere(list);
}

int StartRawPrintJob(const QString& printerName, const QString& outputFile, const QString& docName) {
    auto job = std::make_unique<RawJob>();
    job->printer = printerName;
    job->docName = docName;
    if (outputFile.startsWith(QStringLiteral("socket://"))) {
        job->fd = rawConnect(outputFile.mid(9));
        if (job->fd < 0)
            return -1;
    } else if (outputFile.startsWith('/') || outputFile.startsWith(QStringLiteral("file:"))) {
        const QString path = outputFile.startsWith('/') ? outputFile : QUrl(outputFile).toLocalFile();
        // An existing plain file is kept and the new job is added at its end.
        job->fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (job->fd < 0)
            return -1;
    } else {
        job->cupsJob = cupsCreateJob(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(),
                                     docName.toUtf8().constData(), 0, nullptr);
        if (job->cupsJob <= 0)
            return -1;
    }
    std::lock_guard lock(rawJobsMutex);
    const int handle = rawNextHandle++;
    rawJobs[handle] = std::move(job);
    return handle;
}

int StartRawPrintPage(int handle) {
    RawJob* job = rawJob(handle);
    if (!job)
        return -1;
    // Only CUPS has something to open here, and only once per job; a further page call just
    // answers 1.
    if (job->cupsJob > 0 && !job->cupsDocument) {
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, job->printer.toUtf8().constData(), job->cupsJob,
                              job->docName.toUtf8().constData(), CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
            return -1;
        job->cupsDocument = true;
    }
    return 1;
}

int WriteRawPrintData(int handle, const char* data, qsizetype length) {
    RawJob* job = rawJob(handle);
    if (!job)
        return -1;
    // An empty write succeeds before the job's state is looked at, so empty text never fails a
    // print.
    if (length == 0)
        return 1;
    if (job->fd >= 0)
        return rawWriteAll(job->fd, data, length) ? 1 : -1;
    if (job->cupsDocument)
        return cupsWriteRequestData(CUPS_HTTP_DEFAULT, data, static_cast<size_t>(length)) ==
                       HTTP_STATUS_CONTINUE
                   ? 1
                   : -1;
    return -1;
}

int EndRawPrintPage(int handle) {
    // Nothing is sent at a page's end; the answer only tells whether the job is still open.
    return rawJob(handle) ? 1 : -1;
}

int EndRawPrintJob(int handle) {
    std::unique_ptr<RawJob> job;
    {
        std::lock_guard lock(rawJobsMutex);
        const auto it = rawJobs.find(handle);
        if (it == rawJobs.end())
            return -1;
        // The job leaves the map under the lock and is closed after it, so a second end of the
        // same handle gets -1.
        job = std::move(it->second);
        rawJobs.erase(it);
    }
    // A CUPS job whose document was never opened is cancelled below, so no empty job stays in the
    // queue, and the answer is still 1.
    bool ok = true;
    if (job->fd >= 0)
        ok = ::close(job->fd) == 0;
    // Every "successful" answer (0x0000-0x00ff) took the job, e.g. one that left out an attribute.
    if (job->cupsDocument)
        ok = cupsFinishDocument(CUPS_HTTP_DEFAULT, job->printer.toUtf8().constData()) <= 0x00ff && ok;
    else if (job->cupsJob > 0)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, job->printer.toUtf8().constData(), job->cupsJob, 0);
    return ok ? 1 : -1;
}

TWinRawPrinter::TWinRawPrinter(const QString& printerName, const QString& portName) {
    FPrnHandle = StartRawPrintJob(printerName, portName, QStringLiteral("TWinRawPrinter Document"));
    if (FPrnHandle == -1)
        throw ERawPrinterException(
            QStringLiteral("[StartRawPrintJob]: Nije moguć dohvat izabranog printera."));
    if (StartRawPrintPage(FPrnHandle) == -1) {
        // The destructor does not run for an object whose constructor throws, so the job has to be
        // ended here.
        EndRawPrintJob(FPrnHandle);
        throw ERawPrinterException(
            QStringLiteral("[StartRawPrintPage]: Ispis na izabrani printer nije moguć"));
    }
}

TWinRawPrinter::~TWinRawPrinter() {
    if (FPrnHandle == -1)
        return;
    EndRawPrintPage(FPrnHandle);
    EndRawPrintJob(FPrnHandle);
}

void TWinRawPrinter::Zavrsi() {
    // The handle is given up before anything can fail, so the destructor won't end the job again;
    // a second call finds no job and throws.
    const int handle = std::exchange(FPrnHandle, -1);
    const bool stranica = EndRawPrintPage(handle) != -1;
    if (EndRawPrintJob(handle) == -1 || !stranica)
        throw ERawPrinterException(
            QStringLiteral("[EndRawPrintJob]: Ispis na izabrani printer nije dovršen."));
}

void TWinRawPrinter::LineFeed() {
    WriteBuf("\r\n", 2);
}
void TWinRawPrinter::FormFeed() {
    WriteBuf("\f", 1);
}
void TWinRawPrinter::WriteBuf(const char* data, qsizetype length) {
    // A printer that takes nothing more (a closed connection, a full device) fails the print.
    if (WriteRawPrintData(FPrnHandle, data, length) == -1)
        throw ERawPrinterException(
            QStringLiteral("[WriteRawPrintData]: Ispis na izabrani printer nije uspio."));
}
void TWinRawPrinter::Write(const QByteArray& tekst) {
    WriteBuf(tekst.constData(), tekst.size());
}

void TWinRawPrinter::WriteLn(const QByteArray& tekst) {
    Write(tekst);
    LineFeed();
}

} // namespace shell
