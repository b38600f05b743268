#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace testsupport {

// A receipt printer on a raw TCP port (as port 9100 of a network printer), listening on
// loopback at a free port. Every connection is one print job; the bytes of each job are
// recorded when the sender closes the connection.
class FakeRawPrinter {
public:
    FakeRawPrinter();
    ~FakeRawPrinter();
    FakeRawPrinter(const FakeRawPrinter&) = delete;
    FakeRawPrinter& operator=(const FakeRawPrinter&) = delete;

    int port() const;
    // The printer's address as the raw printing routines name it: socket://127.0.0.1:<port>.
    QString uri() const;
    // Waits until `count` jobs have ended (or the time is up) and returns all jobs so far.
    QList<QByteArray> waitForJobs(int count, int timeoutMs = 5000);
    // Jobs ended so far, without waiting.
    QList<QByteArray> jobs() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace testsupport
