#include "net/OgranicenoSlusanje.h"

#include <QDir>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace net {

namespace {

thread_local bool tlPrekoGranice = false;

// The listening socket of each server set up here, as its socket options saw it.
std::mutex gUticniceMutex;
std::map<const httplib::Server*, socket_t> gUticnice;

// The port each server set up here listens on, once bound.
std::map<const httplib::Server*, int> gPortovi;

using Sat = std::chrono::steady_clock;

// One connection a request thread serves: its socket and since when it has been waiting for
// (or reading) a request.
struct ZapisVeze {
    int fd = -1;
    ino_t inode = 0;
    std::atomic<bool> aktivan{false};  // a thread serves it
    std::atomic<bool> uObradi{false};  // a request of it is being handled
    std::atomic<Sat::rep> od{0};       // since when it waits for its next request
    std::atomic<bool> posluzen{false}; // a request of it has been answered
    std::atomic<bool> zadnji{false};   // its last answer is out: its thread is closing it
    bool prekinut = false;
    bool odbijen = false; // shut at once: above the cap of its address or of all
    std::string adresa;   // the client's
};

thread_local ZapisVeze* tlVeza = nullptr;

ino_t inodeUticnice(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode) ? st.st_ino : 0;
}

std::string adresaKlijenta(int fd) {
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        return {};
    char t[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&a)->sin6_addr, t, sizeof t);
    else
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&a)->sin_addr, t, sizeof t);
    return t;
}

int lokalniPort(int fd) {
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        return 0;
    return a.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&a)->sin6_port)
                                   : ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port);
}

class OgranicenaRedovnica : public httplib::TaskQueue {
public:
    OgranicenaRedovnica(const httplib::Server* server, int dretvi, int najvise, int rokZahtjeva, int rokPrvog,
                        int najviseSAdrese)
        : server_(server), najvise_(najvise), najviseSAdrese_(najviseSAdrese),
          rok_(std::chrono::seconds(rokZahtjeva)), rokPrvog_(std::chrono::seconds(rokPrvog)),
          radnici_(static_cast<size_t>(dretvi)), odbacivac_(1) {
        if (rokZahtjeva > 0)
            nadzor_ = std::thread([this] { nadziri(); });
    }
    ~OgranicenaRedovnica() override { zaustaviNadzor(); }

    void enqueue(std::function<void()> posao) override {
        // Called on the listening thread right after the accept: the one connection of the
        // port not yet known is this task's.
        std::shared_ptr<ZapisVeze> z = nadzor_.joinable() ? novaVeza() : nullptr;
        if (z && najviseSAdrese_ > 0 && preGraniceAdrese(*z)) {
            // Its address holds its share already: the connection is shut before anything of it
            // is read, and the refusing thread is free again at once.
            ::shutdown(z->fd, SHUT_RDWR);
            odbacivac_.enqueue([this, z, posao = std::move(posao)] {
                tlPrekoGranice = true;
                posao();
                tlPrekoGranice = false;
                ukloni(z);
            });
            return;
        }
        if (++veza_ > najvise_ && !pricekajMjesto()) {
            if (z) {
                std::lock_guard l(m_);
                z->odbijen = true;
            }
            odbacivac_.enqueue([this, z, posao = std::move(posao)] {
                tlPrekoGranice = true;
                posao();
                tlPrekoGranice = false;
                ukloni(z);
                zavrsena();
            });
            return;
        }
        radnici_.enqueue([this, z, posao = std::move(posao)] {
            if (z) {
                z->od = Sat::now().time_since_epoch().count();
                z->aktivan = true;
                tlVeza = z.get();
            }
            posao();
            tlVeza = nullptr;
            ukloni(z);
            zavrsena();
        });
    }
    void shutdown() override {
        radnici_.shutdown();
        odbacivac_.shutdown();
        zaustaviNadzor();
    }

private:
    // A kept connection the server closes (its idle time or its count of requests over) is
    // counted until its thread is done with it, a moment after the client has seen it close: the
    // client's next connection, come at once, would find the cap full and be refused although
    // it only takes the closed one's place. Such a connection waits on the listening thread for
    // that moment (at most kCekanjeMjesta) before it is taken as one above the cap.
    // While a connection whose last answer is out is still counted, its thread is only closing
    // it (a moment that a slow or busy machine stretches): then the new one waits for that place
    // up to kCekanjeZatvaranja instead.
    static constexpr std::chrono::milliseconds kCekanjeMjesta{20};
    static constexpr std::chrono::milliseconds kCekanjeZatvaranja{2000};
    bool pricekajMjesto() {
        std::unique_lock l(mjesto_);
        const auto ima = [this] { return veza_ <= najvise_; };
        if (slobodno_.wait_for(l, kCekanjeMjesta, ima))
            return true;
        return zatvaraSe() && slobodno_.wait_for(l, kCekanjeZatvaranja, ima);
    }
    bool zatvaraSe() {
        std::lock_guard l(m_);
        return std::any_of(veze_.begin(), veze_.end(), [](const auto& v) { return v->aktivan && v->zadnji; });
    }
    void zavrsena() {
        {
            std::lock_guard l(mjesto_);
            --veza_;
        }
        slobodno_.notify_one();
    }
    void ukloni(const std::shared_ptr<ZapisVeze>& z) {
        if (!z)
            return;
        std::lock_guard l(m_);
        veze_.remove(z);
    }
    // Whether the address of the new connection has more connections served or waiting than it
    // may (this one counted); such a connection is marked refused.
    bool preGraniceAdrese(ZapisVeze& z) {
        std::lock_guard l(m_);
        if (z.adresa.empty())
            return false;
        const auto n = std::count_if(veze_.begin(), veze_.end(),
                                     [&](const auto& v) { return !v->odbijen && v->adresa == z.adresa; });
        if (n <= najviseSAdrese_)
            return false;
        z.odbijen = true;
        return true;
    }

    std::shared_ptr<ZapisVeze> novaVeza() {
        int port = 0;
        {
            std::lock_guard l(gUticniceMutex);
            const auto it = gPortovi.find(server_);
            port = it == gPortovi.end() ? 0 : it->second;
        }
        if (port <= 0)
            return nullptr;
        std::lock_guard l(m_);
        for (const QString& ime :
             QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System)) {
            bool ok = false;
            const int fd = ime.toInt(&ok);
            if (!ok)
                continue;
            const ino_t inode = inodeUticnice(fd);
            int slusa = 1;
            socklen_t n = sizeof slusa;
            if (!inode || getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &slusa, &n) != 0 || slusa ||
                lokalniPort(fd) != port)
                continue;
            if (std::any_of(veze_.begin(), veze_.end(), [&](const auto& v) { return v->inode == inode; }))
                continue;
            auto z = std::make_shared<ZapisVeze>();
            z->fd = fd;
            z->inode = inode;
            z->adresa = adresaKlijenta(fd);
            veze_.push_back(z);
            return z;
        }
        return nullptr;
    }

    // A connection that has waited longer than the deadline for the whole of its next request
    // (trickling its bytes, each of which would restart a read's time-out) is shut, and its
    // thread is free again. A new connection's first request has the read time alone: a client
    // that connects sends its request at once, only a kept one idles first.
    void nadziri() {
        std::unique_lock l(m_);
        while (!kraj_) {
            uvjet_.wait_for(l, std::chrono::milliseconds(200));
            const Sat::rep sada = Sat::now().time_since_epoch().count();
            for (const auto& z : veze_)
                if (z->aktivan && !z->uObradi && !z->prekinut &&
                    sada - z->od >
                        std::chrono::duration_cast<Sat::duration>(z->posluzen ? rok_ : rokPrvog_).count() &&
                    inodeUticnice(z->fd) == z->inode) {
                    ::shutdown(z->fd, SHUT_RDWR);
                    z->prekinut = true;
                }
        }
    }
    void zaustaviNadzor() {
        {
            std::lock_guard l(m_);
            kraj_ = true;
        }
        uvjet_.notify_all();
        if (nadzor_.joinable() && nadzor_.get_id() != std::this_thread::get_id())
            nadzor_.join();
    }

    const httplib::Server* server_;
    const int najvise_;
    const int najviseSAdrese_;
    const std::chrono::seconds rok_;
    const std::chrono::seconds rokPrvog_;
    std::atomic<int> veza_{0};
    std::mutex mjesto_;
    std::condition_variable slobodno_;
    httplib::ThreadPool radnici_;
    httplib::ThreadPool odbacivac_;
    std::mutex m_;
    std::condition_variable uvjet_;
    std::list<std::shared_ptr<ZapisVeze>> veze_;
    bool kraj_ = false;
    std::thread nadzor_;
};

} // namespace

void PostaviSlusanje(httplib::Server& server, const PostavkeSlusanja& p) {
    const int dretvi = std::max(1, p.dretve);
    const int najvise = std::max(p.najviseVeza, dretvi);
    // The whole of a request must come within the deadline after the connection began to wait
    // for it: a kept connection's idle time, the read time and the answer's write.
    const int rok = p.rokZahtjeva > 0 ? p.rokZahtjeva : p.rokMirovanja + p.rokCitanja + 10;
    const int rokPrvog = std::min(rok, std::max(1, p.rokCitanja));
    const int sAdrese = std::max(0, p.najviseSAdrese);
    const httplib::Server* s = &server;
    server.new_task_queue = [s, dretvi, najvise, rok, rokPrvog, sAdrese] {
        return new OgranicenaRedovnica(s, dretvi, najvise, rok, rokPrvog, sAdrese);
    };
    // A request handled is no request waited for; its answer written, the wait starts anew. An
    // answer the library gives a request that never came whole (a 400 after the read time) is
    // none: that connection keeps the deadline it had.
    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        if (tlVeza)
            tlVeza->uObradi = true;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_post_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        if (tlVeza && tlVeza->uObradi) {
            tlVeza->od = Sat::now().time_since_epoch().count();
            tlVeza->posluzen = true;
            tlVeza->uObradi = false;
            // The answer closes the connection (the client asked so, or its count is over).
            if (res.get_header_value("Connection") == "close" ||
                req.get_header_value("Connection") == "close")
                tlVeza->zadnji = true;
        }
    });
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
    if (port > 0) {
        std::lock_guard l(gUticniceMutex);
        gPortovi[&server] = port;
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
