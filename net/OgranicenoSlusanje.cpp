#include "net/OgranicenoSlusanje.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <sys/socket.h>

namespace net {

namespace {

thread_local bool tlPrekoGranice = false;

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
    server.set_socket_options([](socket_t sock) {
        int da = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &da, sizeof(da));
    });
}

bool VezaPrekoGranice() {
    return tlPrekoGranice;
}

} // namespace net
