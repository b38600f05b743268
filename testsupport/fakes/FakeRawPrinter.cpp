#include "testsupport/fakes/FakeRawPrinter.h"

#include <arpa/inet.h>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

struct FakeRawPrinter::Impl {
    int listenFd = -1;
    int wakePipe[2] = {-1, -1};
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable changed;
    QList<QByteArray> jobs;

    void run() {
        for (;;) {
            pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0)
                continue;
            if (fds[1].revents)
                return;
            const int c = accept(listenFd, nullptr, nullptr);
            if (c < 0)
                continue;
            QByteArray job;
            char buf[4096];
            for (;;) {
                pollfd cf[2] = {{c, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
                if (poll(cf, 2, -1) < 0)
                    continue;
                if (cf[1].revents) {
                    close(c);
                    return;
                }
                const ssize_t n = read(c, buf, sizeof buf);
                if (n <= 0)
                    break;
                job.append(buf, n);
            }
            close(c);
            std::lock_guard lock(mutex);
            jobs.append(job);
            changed.notify_all();
        }
    }
};

FakeRawPrinter::FakeRawPrinter() : d(std::make_unique<Impl>()) {
    d->listenFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (d->listenFd < 0 || bind(d->listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(d->listenFd, 8) != 0 || pipe(d->wakePipe) != 0)
        throw std::runtime_error("FakeRawPrinter: cannot listen on loopback");
    socklen_t len = sizeof addr;
    getsockname(d->listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    d->port = ntohs(addr.sin_port);
    d->thread = std::thread([this] { d->run(); });
}

FakeRawPrinter::~FakeRawPrinter() {
    const char x = 1;
    [[maybe_unused]] const ssize_t written = write(d->wakePipe[1], &x, 1);
    d->thread.join();
    close(d->listenFd);
    close(d->wakePipe[0]);
    close(d->wakePipe[1]);
}

int FakeRawPrinter::port() const {
    return d->port;
}

QString FakeRawPrinter::uri() const {
    return QString("socket://127.0.0.1:%1").arg(d->port);
}

QList<QByteArray> FakeRawPrinter::waitForJobs(int count, int timeoutMs) {
    std::unique_lock lock(d->mutex);
    d->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return d->jobs.size() >= count; });
    return d->jobs;
}

QList<QByteArray> FakeRawPrinter::jobs() const {
    std::lock_guard lock(d->mutex);
    return d->jobs;
}

} // namespace testsupport
