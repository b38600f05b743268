#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Debian's pyftpdlib on a free loopback port (ftp_test_server.py), serving a temporary root
// folder to one user. With `prekidNakon` above 0 the first transfer of a file whose name
// begins with "prekid" breaks off after that many bytes. With `bezVelicine` the server does not
// know SIZE and never tells a file's size. With `ftps` it offers explicit TLS (AUTH TLS) on the
// control connection with the test authority's server certificate and takes no login without it
// (its data connections stay plain).
class FakeFtpServer {
public:
    FakeFtpServer(const QString& korisnik, const QString& lozinka, int prekidNakon = 0,
                  bool bezVelicine = false, bool ftps = false);
    ~FakeFtpServer();
    FakeFtpServer(const FakeFtpServer&) = delete;
    FakeFtpServer& operator=(const FakeFtpServer&) = delete;

    int port() const { return port_; }
    QTemporaryDir root;

private:
    QProcess p_;
    int port_ = 0;
};

} // namespace testsupport
