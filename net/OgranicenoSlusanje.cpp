#include "net/OgranicenoSlusanje.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>

namespace net {

namespace {

thread_local bool tlPrekoGranice = false;

// The listening socket of each server set up here, as its socket options saw it.
std::mutex gUticniceMutex;
std::map<const httplib::Server*, socket_t> gUticnice;

class OgranicenaRedovnica : public httplib::TaskQueue {
public:
    OgranicenaRedovnica(int dretvi, int najvise)
        : najvise_(najvise), radnici_(static_cast<size_t>(dretvi)), odbacivac_(1) {}

    void enqueue(std::function<void()> posao) override {
        if (++veza_ > najvise_) {
            odbacivac_.enqueue([this, posao = std::move(posao)] {
                tlPrekoGranice = true;
                posao();
                tlPrekoGranice = false;
                --veza_;
            });
            return;
        }
        radnici_.enqueue([this, posao = std::move(posao)] {
            posao();
            --veza_;
        });
    }
    void shutdown() override {
        radnici_.shutdown();
        odbacivac_.shutdown();
    }

private:
    const int najvise_;
    std::atomic<int> veza_{0};
    httplib::ThreadPool radnici_;
    httplib::ThreadPool odbacivac_;
};

} // namespace

void PostaviSlusanje(httplib::Server& server, const PostavkeSlusanja& p) {
    const int dretvi = std::max(1, p.dretve);
    const int najvise = std::max(p.najviseVeza, dretvi);
    server.new_task_queue = [dretvi, najvise] { return new OgranicenaRedovnica(dretvi, najvise); };
    // Headers and body go out in separate writes; without this every answer on a kept
    // connection waits for the client's delayed acknowledgement (about 40 ms).
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1000);
    server.set_keep_alive_timeout(p.rokMirovanja);
    server.set_read_timeout(p.rokCitanja);
    server.set_write_timeout(10);
    server.set_payload_max_length(p.najviseTijelo);
    // Only SO_REUSEADDR (a restart binds at once past the old connections' TIME_WAIT), never
    // SO_REUSEPORT: with it a second program on the same port would be let in and the kernel
    // would share the requests between the two.
    server.set_socket_options([&server](socket_t sock) {
        int da = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &da, sizeof(da));
        std::lock_guard l(gUticniceMutex);
        gUticnice[&server] = sock;
    });
}

void ProsiriRedPrihvata(httplib::Server& server, int port) {
    socket_t sock = INVALID_SOCKET;
    {
        std::lock_guard l(gUticniceMutex);
        const auto it = gUticnice.find(&server);
        if (it == gUticnice.end())
            return;
        sock = it->second;
        gUticnice.erase(it);
    }
    if (port <= 0 || sock == INVALID_SOCKET)
        return;
    // Only the socket that listens on the port bound (a failed bind's socket is closed and its
    // number may belong to another by now).
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    int slusa = 0;
    socklen_t m = sizeof slusa;
    if (getsockname(sock, reinterpret_cast<sockaddr*>(&a), &n) != 0 ||
        getsockopt(sock, SOL_SOCKET, SO_ACCEPTCONN, &slusa, &m) != 0 || !slusa)
        return;
    const int vezan = a.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&a)->sin6_port)
                                              : ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port);
    // listen() again on a listening socket only sets its queue's length.
    if (vezan == port)
        ::listen(sock, SOMAXCONN);
}

bool VezaPrekoGranice() {
    return tlPrekoGranice;
}

} // namespace net
