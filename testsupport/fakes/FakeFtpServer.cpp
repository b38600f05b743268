/*
 * Runs a Python FTP server as a child process; the constructor returns once the child has printed
 * its port or ten seconds have passed, and the destructor kills the child.
 */
#include "testsupport/fakes/FakeFtpServer.h"

#include "testsupport/fakes/FakeHttpsServer.h"

#include <QElapsedTimer>

namespace testsupport {

FakeFtpServer::FakeFtpServer(const QString& korisnik, const QString& lozinka, int prekidNakon,
                             bool bezVelicine, bool ftps) {
    const QString skripta =
        qEnvironmentVariable("WELMO_SOURCE_DIR") + "/testsupport/fakes/ftp_test_server.py";
    QStringList argumenti = {skripta, root.path(), korisnik, lozinka, QString::number(prekidNakon)};
    if (bezVelicine)
        argumenti << QStringLiteral("bez-velicine");
    if (ftps)
        argumenti << "ftps=" + TestTlsPki::get().serverCertPem + ":" + TestTlsPki::get().serverKeyPem;
    p_.start("/usr/bin/python3", argumenti);
    p_.waitForStarted();
    QElapsedTimer t;
    t.start();
    // A line "READY 2121" sets port_ to 2121 and other lines are skipped. When none comes in time,
    // port_ stays 0.
    while (port_ == 0 && t.elapsed() < 10000) {
        p_.waitForReadyRead(200);
        const QByteArray line = p_.readLine();
        if (line.startsWith("READY "))
            port_ = line.mid(6).trimmed().toInt();
    }
}

FakeFtpServer::~FakeFtpServer() {
    p_.kill();
    p_.waitForFinished();
}

} // namespace testsupport
