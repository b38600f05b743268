#include "testsupport/fakes/AcceptedConnections.h"

#include <httplib.h>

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

// Whether the request this worker thread handles was counted: a request the server refuses
// before routing (a malformed one) is logged without having been counted.
thread_local bool countedHere = false;

} // namespace

void AcceptedConnections::follow(httplib::Server& server) {
    server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        if (!countedHere) {
            countedHere = true;
            ++answering_;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_logger([this](const httplib::Request&, const httplib::Response&) {
        if (countedHere) {
            countedHere = false;
            --answering_;
        }
    });
}

void AcceptedConnections::shut(int port) {
    if (port <= 0)
        return;
    // The wait is bounded: a count left behind must not hang the test, only slow its end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answering_ > 0 && std::chrono::steady_clock::now() < deadline)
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
