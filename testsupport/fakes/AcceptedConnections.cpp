#include "testsupport/fakes/AcceptedConnections.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>

namespace testsupport {

namespace {

int localPort(int fd) {
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        return 0;
    if (a.ss_family == AF_INET)
        return ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port);
    if (a.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<sockaddr_in6*>(&a)->sin6_port);
    return 0;
}

} // namespace

void AcceptedConnections::shut(int port) {
    if (port <= 0)
        return;
    while (answering_ > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& name : fds) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        struct stat st {};
        if (!ok || fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        int listening = 1;
        socklen_t n = sizeof listening;
        // A connection the server accepted has the server's port as its own; a client's end of a
        // connection to it has a port of its own.
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &n) != 0 || listening ||
            localPort(fd) != port)
            continue;
        ::shutdown(fd, SHUT_RDWR);
    }
}

} // namespace testsupport
