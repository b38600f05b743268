// The waiters' server's listener over loopback: routing and answer form, the device check,
// bounded bodies and connections, the error log and its message, the start's status.
#include "KonobariTestOkolina.h"

#include <QUuid>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using konobaritest::Json;

class PosluziteljKonobara : public konobaritest::Konobari {};

// A raw TCP connection to the server (for requests a client library would not send).
struct Uticnica {
    int fd = -1;
    // From the given loopback address (127.0.0.1 unless named): another device of the network.
    explicit Uticnica(int port, const char* izvor = nullptr) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (izvor) {
            sockaddr_in i{};
            i.sin_family = AF_INET;
            inet_pton(AF_INET, izvor, &i.sin_addr);
            EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&i), sizeof(i)), 0);
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~Uticnica() {
        if (fd >= 0)
            ::close(fd);
    }
    void posalji(const std::string& s) const {
        EXPECT_EQ(::send(fd, s.data(), s.size(), 0), ssize_t(s.size()));
    }
    // The server has shut the connection (whatever it wrote before is read and dropped).
    bool zatvorena() const {
        char b[256];
        for (;;) {
            const ssize_t n = ::recv(fd, b, sizeof b, MSG_DONTWAIT);
            if (n <= 0)
                return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        }
    }
};

TEST_F(PosluziteljKonobara, PathsMethodsAndTheAnswerForm) {
    struct Slucaj {
        const char* metoda;
        const char* putanja;
        int status;
        const char* tijelo; // exact body, or null for "any JSON object"
    };
    const Slucaj slucajevi[] = {
        {"GET", "/api/nepoznato", 200, "null"},
        {"GET", "/api/sendtable", 200, "null"}, // the POST group is not served for GET
        {"GET", "/api/getracuni", 200, "null"},
        {"GET", "/API/users", 200, "null"}, // paths compare exactly, case and all
        {"GET", "/api/users?id=11", 200, R"({"id":"1"})"},
        {"POST", "/api/users?id=22", 200, R"({"id":"0"})"},
        {"PUT", "/api/users?id=11", 200, "null"},
        {"DELETE", "/api/alltables", 200, "null"},
    };
    for (const Slucaj& s : slucajevi) {
        auto k = klijent();
        httplib::Request req;
        req.method = s.metoda;
        req.path = s.putanja;
        req.headers = {{"Authorization", "Bearer " + tajna}, {"X-Konobar", "11"}};
        httplib::Result r = k.send(req);
        ASSERT_TRUE(r) << s.metoda << " " << s.putanja;
        EXPECT_EQ(r->status, s.status) << s.metoda << " " << s.putanja;
        EXPECT_EQ(r->body, s.tijelo) << s.metoda << " " << s.putanja;
        EXPECT_EQ(r->get_header_value("Content-Type"), "application/json; charset=UTF-8");
        EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*");
    }
    // HEAD is served like GET, without a body.
    auto r = klijent().Head("/api/users?id=11");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_TRUE(prikazano.isEmpty()) << prikazano.join("|").toStdString();
}

TEST_F(PosluziteljKonobara, OnlyAPairedDeviceOfThisTillWithAKnownActiveWaiterIsServed) {
    pos::konobari::UgasiPOSHttpServer();
    pos::konobari::OpcijeKonobara o;
    o.neuspjelihPrijava = 100;
    pokreni(o);
    pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    QString opozvaniID;
    const std::string opozvani =
        pos::konobari::UpariUredjaj(c, "Stari", b.ro, b.pj, b.blagajna, &opozvaniID).toStdString();
    pos::konobari::OpozoviUredjaj(c, opozvaniID);
    const std::string tudji =
        pos::konobari::UpariUredjaj(c, "Druga blagajna", b.ro, b.pj, QUuid::createUuid().toString())
            .toStdString();
    struct Slucaj {
        const char* opis;
        std::string autorizacija, konobar, putanja;
        int status;
    };
    const std::string uredjaj = "Bearer " + tajna;
    const Slucaj slucajevi[] = {
        {"no header", "", "11", "/api/alltables", 401},
        {"another scheme", "Basic MTE6", "11", "/api/alltables", 401},
        {"the waiter's code as the login", "Bearer 11", "11", "/api/alltables", 401},
        {"the waiter's code as the login, sign-in check", "Bearer 11", "", "/api/users?id=11", 401},
        {"a secret nobody was given", "Bearer " + std::string(43, 'A'), "11", "/api/alltables", 401},
        {"a revoked device", "Bearer " + opozvani, "11", "/api/alltables", 401},
        {"another till's device", "Bearer " + tudji, "11", "/api/alltables", 401},
        {"no waiter signed in", uredjaj, "", "/api/alltables", 401},
        {"unknown waiter", uredjaj, "99", "/api/alltables", 401},
        {"waiter without a mark", uredjaj, "22", "/api/alltables", 401},
        {"inactive waiter", uredjaj, "33", "/api/alltables", 401},
        {"quote in the identifier", uredjaj, "11' OR '1'='1", "/api/alltables", 401},
        {"known active waiter", uredjaj, "11", "/api/alltables", 200},
        {"the sign-in check needs only the device", uredjaj, "", "/api/users?id=11", 200},
    };
    for (const Slucaj& s : slucajevi) {
        httplib::Client k("127.0.0.1", pos::konobari::POSHttpServerPort());
        httplib::Headers h;
        if (!s.autorizacija.empty())
            h.emplace("Authorization", s.autorizacija);
        if (!s.konobar.empty())
            h.emplace("X-Konobar", s.konobar);
        auto r = k.Get(s.putanja, h);
        ASSERT_TRUE(r) << s.opis;
        EXPECT_EQ(r->status, s.status) << s.opis;
        if (s.status != 200) {
            EXPECT_EQ(r->body, "") << s.opis; // an unknown device gets nothing
        }
    }
    // Only the secret's digest is kept.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM POSUredjajiKonobara WHERE SazetakTajne = '" +
                     QString::fromStdString(tajna) + "' OR length(SazetakTajne) <> 64")
                  .toInt(),
              0);
}

TEST_F(PosluziteljKonobara, TheListenerTakesOnlyTheAddressOfTheSettings) {
    const auto spaja = [](const char* adresa) {
        httplib::Client k(adresa, pos::konobari::POSHttpServerPort());
        k.set_connection_timeout(2);
        return static_cast<bool>(k.Get("/api/users?id=11"));
    };
    // Without an address in the settings: the computer itself, not every interface.
    EXPECT_TRUE(spaja("127.0.0.1"));
    EXPECT_FALSE(spaja("127.0.0.2"));
    pos::konobari::UgasiPOSHttpServer();
    pos::konobari::TPOSHttpServer([](fiskal::TPOSHttpServerParametri& p) {
        p.Port = 0;
        p.Adresa = "127.0.0.2";
    });
    ASSERT_TRUE(pos::konobari::POSHttpServerAktivan()) << pos::konobari::POSHttpServerGreske().toStdString();
    pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    EXPECT_TRUE(spaja("127.0.0.2"));
    EXPECT_FALSE(spaja("127.0.0.1"));
}

TEST_F(PosluziteljKonobara, AnAddressThatKeepsFailingIsRefusedEvenWithTheRightIdentifier) {
    pos::konobari::UgasiPOSHttpServer();
    pos::konobari::OpcijeKonobara o;
    o.neuspjelihPrijava = 3;
    pokreni(o);
    pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(klijent("98").Get("/api/alltables")->status, 401);
    EXPECT_EQ(klijent("11").Get("/api/alltables")->status, 429);
}

// A paired device that tries waiters' codes at the sign-in check: each code no waiter has counts
// as a failed identification, and the address is refused before it has tried many.
TEST_F(PosluziteljKonobara, TheSignInCheckCannotBeAskedCodeAfterCode) {
    pos::konobari::UgasiPOSHttpServer();
    pos::konobari::OpcijeKonobara o;
    o.neuspjelihPrijava = 3;
    pokreni(o);
    pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    EXPECT_EQ(get("/api/users?id=11"), (Json{{"id", "1"}}));
    for (const char* sifra : {"12", "13", "14"}) {
        auto r = klijent().Get(std::string("/api/users?id=") + sifra);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->body, R"({"id":"0"})");
    }
    auto r = klijent().Get("/api/users?id=11");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 429);
}

TEST_F(PosluziteljKonobara, OversizeBodyIsRefusedAndNothingIsWritten) {
    pos::konobari::UgasiPOSHttpServer();
    pos::konobari::OpcijeKonobara o;
    o.najviseTijelo = 1024;
    pokreni(o);
    pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    Json n{{"Stol", "1"}, {"Operater", "11"}, {"Stavke", Json::array()}};
    for (int i = 0; i < 40; ++i)
        n["Stavke"].push_back(
            {{"ArtSifra", "101"}, {"Kolicina", 1}, {"Cijena", 1.8}, {"Status", "New"}, {"Slijed", 1}});
    ASSERT_GT(n.dump().size(), 1024U);
    auto r = klijent().Post("/api/sendtable", n.dump(), "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413);
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Stavke).toInt(), 0);
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja).toInt(), 0);
}

TEST_F(PosluziteljKonobara, MalformedBodyIs400AndEachLoggedErrorIsShownOnce) {
    for (const char* tijelo : {"{\"Stol\": \"1\", ", "[1, 2]", "\"tekst\""}) {
        auto r = klijent().Post("/api/sendracun", tijelo, "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << tijelo;
        EXPECT_EQ(r->body, "") << tijelo;
    }
    const QString log = pos::konobari::POSHttpServerGreske();
    EXPECT_EQ(log.count("- [POS_HTTPServer "), 3);
    EXPECT_EQ(log.count("] Greška prilikom slanja podataka: "), 3);
    EXPECT_TRUE(log.startsWith("\r\n- [POS_HTTPServer ")) << log.toStdString();
    // One box per error, with the request that made it; good requests after them show nothing.
    ASSERT_EQ(prikazano.size(), 3);
    QString spojeno;
    for (const QString& p : prikazano) {
        EXPECT_TRUE(p.startsWith("Greška: \r\n- [POS_HTTPServer ")) << p.toStdString();
        EXPECT_EQ(p.count("- [POS_HTTPServer "), 1) << p.toStdString();
        spojeno += p.mid(QString("Greška: ").size());
    }
    EXPECT_EQ(spojeno, log);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(get("/api/users?id=11"), (Json{{"id", "1"}}));
    EXPECT_EQ(prikazano.size(), 3);
    // A log of many errors keeps its last part only.
    for (int i = 0; i < 2000; ++i)
        pos::konobari::ZapisiGreskuPOSHttpServera("Test: ", QString(100, QLatin1Char('x')));
    EXPECT_LE(pos::konobari::POSHttpServerGreske().size(), 64 * 1024);
    EXPECT_TRUE(pos::konobari::POSHttpServerGreske().startsWith("\r\n- [POS_HTTPServer "));
    // A new start clears it.
    pos::konobari::TPOSHttpServer([](fiskal::TPOSHttpServerParametri&) {});
    EXPECT_EQ(pos::konobari::POSHttpServerGreske(), "");
    get("/api/users?id=11");
    EXPECT_EQ(prikazano.size(), 3);
}

TEST_F(PosluziteljKonobara, ConnectionsAboveTheCapAreRefusedAtOnce) {
    pos::konobari::UgasiPOSHttpServer();
    pos::konobari::OpcijeKonobara o;
    o.dretve = 2;
    o.najviseVeza = 2;
    o.rokCitanja = 3;
    pokreni(o);
    pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    // Two idle connections take both places.
    Uticnica a(pos::konobari::POSHttpServerPort()), b2(pos::konobari::POSHttpServerPort());
    ASSERT_GE(a.fd, 0);
    ASSERT_GE(b2.fd, 0);
    usleep(200 * 1000);
    auto r = klijent().Get("/api/users?id=11");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 503);
    EXPECT_EQ(r->body, "");
}

TEST_F(PosluziteljKonobara, ClientsThatTrickleTheirRequestsDoNotHoldTheThreads) {
    pos::konobari::UgasiPOSHttpServer();
    pos::konobari::OpcijeKonobara o;
    o.dretve = 2;
    o.rokCitanja = 1;
    o.rokZahtjeva = 2;
    pokreni(o);
    pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    // Two clients take both threads and send their request a byte every 400 ms for 12 s: each
    // byte comes within the read time-out, the request never ends.
    std::atomic<bool> kraj{false};
    std::vector<std::thread> kapanje;
    for (int i = 0; i < 2; ++i)
        kapanje.emplace_back([&kraj] {
            Uticnica u(pos::konobari::POSHttpServerPort());
            const std::string zahtjev =
                "GET /api/users?id=11 HTTP/1.1\r\nHost: x\r\nX-Dugo: " + std::string(100, 'a');
            for (size_t k = 0; k < 30 && !kraj && k < zahtjev.size(); ++k) {
                if (::send(u.fd, zahtjev.data() + k, 1, MSG_NOSIGNAL) != 1)
                    return; // shut by the server
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A device's request is answered once the deadline has shut them, long before they end.
    auto k = klijent();
    k.set_read_timeout(8);
    const auto pocetak = std::chrono::steady_clock::now();
    auto r = k.Get("/api/users?id=11");
    const auto trajanje = std::chrono::steady_clock::now() - pocetak;
    kraj = true;
    for (auto& t : kapanje)
        t.join();
    ASSERT_TRUE(r) << "no answer while two clients trickle";
    EXPECT_EQ(r->status, 200);
    EXPECT_LT(trajanje, std::chrono::seconds(8));
}

// One address opens many connections and leaves each request unfinished (the headers never
// end): the connections above its share are shut at once, those within it when the read time
// for a first request is over, and a device of another address is answered all the while.
TEST_F(PosluziteljKonobara, OneAddressHoldsOnlyItsShareAndUnfinishedHeadersAreShut) {
    pos::konobari::UgasiPOSHttpServer();
    pos::konobari::OpcijeKonobara o;
    o.dretve = 4;
    o.najviseVeza = 48;
    // Read time and idle far apart, and far from the checks' bounds: a loaded machine tells the
    // shares, the read time and the idle apart by what is shut, not by how soon.
    o.rokCitanja = 6;
    o.rokMirovanja = 60;
    o.najviseSAdrese = 3;
    pokreni(o);
    pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    const int port = pos::konobari::POSHttpServerPort();
    std::vector<std::unique_ptr<Uticnica>> napadac;
    for (int i = 0; i < 12; ++i) {
        napadac.push_back(std::make_unique<Uticnica>(port, "127.0.0.2"));
        ASSERT_GE(napadac.back()->fd, 0);
        napadac.back()->posalji("GET /api/users?id=11 HTTP/1.1\r\nHost: x\r\nX-Dugo: a");
    }
    const auto zatvorenih = [&] {
        return std::count_if(napadac.begin(), napadac.end(), [](const auto& u) { return u->zatvorena(); });
    };
    const auto pocetak = std::chrono::steady_clock::now();
    while (zatvorenih() < 9 && std::chrono::steady_clock::now() - pocetak < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(zatvorenih(), 9) << "the connections above the address's share";
    // The device (127.0.0.1) finds a free thread at once.
    auto k = klijent();
    k.set_read_timeout(5);
    auto r = k.Get("/api/users?id=11");
    ASSERT_TRUE(r) << "no answer while one address holds its share";
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(zatvorenih(), 9) << "answered only once the address's share was shut";
    // The headers that never end: shut after the read time, not after the kept connections' idle.
    while (zatvorenih() < 12 && std::chrono::steady_clock::now() - pocetak < std::chrono::seconds(45))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(zatvorenih(), 12);
    EXPECT_LT(std::chrono::steady_clock::now() - pocetak, std::chrono::seconds(45));
    // The address is served again within its share.
    Uticnica opet(port, "127.0.0.2");
    timeval rok{3, 0};
    setsockopt(opet.fd, SOL_SOCKET, SO_RCVTIMEO, &rok, sizeof rok);
    opet.posalji("GET /api/users?id=11 HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + tajna +
                 "\r\nConnection: close\r\n\r\n");
    std::string odgovor;
    char b[512];
    for (ssize_t n; (n = ::recv(opet.fd, b, sizeof b, 0)) > 0;)
        odgovor.append(b, size_t(n));
    EXPECT_EQ(odgovor.rfind("HTTP/1.1 200", 0), 0U) << odgovor;
}

TEST_F(PosluziteljKonobara, ASecondStartKeepsTheListenerAndATakenPortLeavesItInactive) {
    const int port = pos::konobari::POSHttpServerPort();
    EXPECT_EQ(pos::konobari::POSHttpServerPoruka(),
              QString("POS HTTP server je pokrenut na portu %1.").arg(port));
    pos::konobari::TPOSHttpServer([](fiskal::TPOSHttpServerParametri& p) { p.Port = 1; });
    EXPECT_EQ(pos::konobari::POSHttpServerPort(), port);
    EXPECT_EQ(pos::konobari::POSHttpServerPoruka(), "");
    EXPECT_EQ(get("/api/users?id=11"), (Json{{"id", "1"}}));

    // The first start of a run on a port that another listener holds.
    pos::konobari::UgasiPOSHttpServer();
    httplib::Server drugi;
    const int zauzet = drugi.bind_to_any_port("0.0.0.0");
    ASSERT_GT(zauzet, 0);
    pos::konobari::OpcijeKonobara o;
    pos::konobari::TPOSHttpServer([zauzet](fiskal::TPOSHttpServerParametri& p) { p.Port = zauzet + 0x10000; },
                                  o);
    EXPECT_FALSE(pos::konobari::POSHttpServerAktivan());
    EXPECT_EQ(pos::konobari::POSHttpServerPoruka(), "");
    EXPECT_TRUE(pos::konobari::POSHttpServerGreske().contains(
        QString("] Greška prilikom pokretanja POS HTTP servera: Port %1 je zauzet.").arg(zauzet)))
        << pos::konobari::POSHttpServerGreske().toStdString();
}

} // namespace
