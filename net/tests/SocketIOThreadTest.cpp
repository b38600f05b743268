/*
 * Checks URL building and packet parsing from tables, without a server, and runs the other tests
 * against a live python3-socketio server on loopback. There a Veza starts the connection and
 * appends what OnMessage delivers to one list, while the test waits in cekaj, which runs the event
 * loop until a condition holds. Connection state comes through the same callback as server events,
 * under the names connected and disconnected, so its order relative to data can be checked too.
 */
#include "net/SocketIOThread.h"

#include "SocketIOTestServer.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace net;
using nettest::cekaj;

namespace {

struct Dogadjaj {
    QString ime, podaci;
};

// A connection whose events are collected in order.
struct Veza {
    std::unique_ptr<TSocketIOThread> t;
    std::vector<Dogadjaj> dogadjaji;

    explicit Veza(const QString& host, const QString& path = "/eracuni/socket.io", qint64 najvise = 0) {
        t = std::make_unique<TSocketIOThread>(host, path);
        // The lambda keeps this object's address, so a Veza must stay where it was constructed;
        // the unique_ptr rules out copying, but a move would leave the callback pointing at the
        // old object.
        t->OnMessage = [this](const QString& e, const QString& d) { dogadjaji.push_back({e, d}); };
        if (najvise > 0)
            t->MaxMessageBytes = najvise;
        t->Start();
    }
    int broj(const QString& ime) const {
        return static_cast<int>(std::count_if(dogadjaji.begin(), dogadjaji.end(),
                                              [&](const Dogadjaj& d) { return d.ime == ime; }));
    }
    // koliko counts from the start of the connection, not from this call: once one echo_reply has
    // come, waiting for the next needs koliko = 2, since the default would return at once.
    bool cekajDogadjaj(const QString& ime, int ms, int koliko = 1) {
        return cekaj([&] { return broj(ime) >= koliko; }, ms);
    }
    // Gives the data of the first event with that name. The marker at the end tells an event that
    // did not come from one that came without data, such as prazno, which gives an empty string.
    QString podaci(const QString& ime) const {
        for (const auto& d : dogadjaji)
            if (d.ime == ime)
                return d.podaci;
        return "<none>";
    }
};

} // namespace

TEST(SocketIOThread, HostDecidesTransportAndPort) {
    struct Slucaj {
        const char* host;
        bool lokalni;
        int port;
        const char* url;
    };
    // A port after localhost is taken if it is a number, as 8081 is; abc and a missing port both
    // give 4000. The host outside localhost gets wss and 443, and its URL carries no port.
    const Slucaj slucajevi[] = {
        {"localhost:8081", true, 8081,
         "ws://localhost:8081/login/socket.io/?EIO=4&transport=websocket&src=Welmo"},
        {"localhost:abc", true, 4000,
         "ws://localhost:4000/login/socket.io/?EIO=4&transport=websocket&src=Welmo"},
        {"localhost", true, 4000, "ws://localhost:4000/login/socket.io/?EIO=4&transport=websocket&src=Welmo"},
        {"socket.primjer.hr", false, 443,
         "wss://socket.primjer.hr/login/socket.io/?EIO=4&transport=websocket&src=Welmo"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.host);
        TSocketIOThread t(s.host, "/login/socket.io/");
        EXPECT_EQ(t.Local(), s.lokalni);
        EXPECT_EQ(t.Port(), s.port);
        EXPECT_EQ(t.Url(), QString(s.url));
    }
}

TEST(SocketIOThread, EventPackets) {
    struct Slucaj {
        const char* paket;
        bool ok;
        const char* ime;
        const char* podaci;
    };
    // In the prefix 42 the 4 is an Engine.IO message and the 2 a Socket.IO event; 43 is an
    // acknowledgement, so it is refused although its JSON is valid. String data comes out without
    // quotes and escapes, the other values as compact JSON. Unclosed JSON, a name that is not a
    // string and an empty array fail.
    const Slucaj slucajevi[] = {
        {R"(42["samo"])", true, "samo", ""},
        {R"(42["tekst","a \"b\" č"])", true, "tekst", "a \"b\" č"},
        {R"(42["objekt",{"id":"7","n":[1,2]}])", true, "objekt", R"({"id":"7","n":[1,2]})"},
        {R"(42["niz",[{"oib":"1"}]])", true, "niz", R"([{"oib":"1"}])"},
        {R"(42["broj",5])", true, "broj", "5"},
        {R"(42[)", false, "", ""},
        {R"(42[5,"x"])", false, "", ""},
        {R"(42[])", false, "", ""},
        {R"(43["ack"])", false, "", ""},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.paket);
        QString ime, podaci;
        ASSERT_EQ(TSocketIOThread::ParseEvent(QString::fromUtf8(s.paket), ime, podaci), s.ok);
        if (s.ok) {
            EXPECT_EQ(ime, QString::fromUtf8(s.ime));
            EXPECT_EQ(podaci, QString::fromUtf8(s.podaci));
        }
    }
}

TEST(SocketIOThread, ConnectsAndCarriesEventsBothWays) {
    nettest::SocketIOTestServer server("/eracuni/socket.io", 1, 1);
    ASSERT_TRUE(server.start());
    Veza v(server.host());
    EXPECT_THROW(v.t->Emit("echo", "{}"), std::runtime_error); // not connected yet
    ASSERT_TRUE(v.cekajDogadjaj("connected", 10000));
    EXPECT_EQ(v.t->PingInterval(), 1000);
    EXPECT_EQ(v.t->PingTimeout(), 1000);
    // The handshake: the origin and the query of the program.
    const QStringList linije = server.linije();
    const auto spoj =
        std::find_if(linije.begin(), linije.end(), [](const QString& l) { return l.startsWith("CONNECT"); });
    ASSERT_NE(spoj, linije.end());
    EXPECT_TRUE(spoj->contains("https://localhost:" + QString::number(server.port()))) << spoj->toStdString();
    EXPECT_TRUE(spoj->contains("src=Welmo")) << spoj->toStdString();

    // Client to server and back, with text outside ASCII and a payload past 126 bytes.
    const QString dugi = QString(200, QChar(0x0161));
    // Each š takes two bytes in UTF-8, so dugi alone is 400 bytes. The first length field of a
    // WebSocket frame reaches 125; this frame needs the 16-bit field after it.
    v.t->Emit("echo", R"({"a":"čć","b":")" + dugi + "\"}");
    ASSERT_TRUE(v.cekajDogadjaj("echo_reply", 5000));
    EXPECT_EQ(v.podaci("echo_reply"), R"({"a":"čć","b":")" + dugi + "\"}");
    ASSERT_EQ(server.primljeno("echo").size(), 1);
    // Server to client on its own: a string, an object, an event without data.
    ASSERT_TRUE(server.posalji("/emit", R"({"event":"obavijest","data":"nova poruka"})"));
    ASSERT_TRUE(server.posalji("/emit", R"({"event":"lista","data":[{"oib":"1"}]})"));
    ASSERT_TRUE(server.posalji("/emit", R"({"event":"prazno"})"));
    // Waiting for the last of the three is enough, because events of one connection arrive in the
    // order they were sent.
    ASSERT_TRUE(v.cekajDogadjaj("prazno", 5000));
    EXPECT_EQ(v.podaci("obavijest"), "nova poruka");
    EXPECT_EQ(v.podaci("lista"), R"([{"oib":"1"}])");
    EXPECT_EQ(v.podaci("prazno"), "");
    // In arrival order.
    std::vector<QString> redoslijed;
    for (const auto& d : v.dogadjaji)
        redoslijed.push_back(d.ime);
    EXPECT_EQ(redoslijed, (std::vector<QString>{"connected", "echo_reply", "obavijest", "lista", "prazno"}));

    // A stop asked for reports nothing and the server sees the client leave.
    v.t->CloseConnection();
    ASSERT_TRUE(cekaj([&] { return v.t->Finished(); }, 5000));
    EXPECT_EQ(v.broj("disconnected"), 0);
    EXPECT_THROW(v.t->Emit("echo", "{}"), std::runtime_error);
}

// With half a second each for interval and time-out, a client that did not answer would be dropped
// after about one second, while four pings take about two.
TEST(SocketIOThread, AnswersTheServersPing) {
    nettest::SocketIOTestServer server("/login/socket.io", 0.5, 0.5);
    ASSERT_TRUE(server.start());
    Veza v(server.host(), "/login/socket.io");
    ASSERT_TRUE(v.cekajDogadjaj("connected", 10000));
    // Several heartbeats pass; each is answered, so the connection outlives ping interval +
    // time-out many times over.
    ASSERT_TRUE(cekaj([&] { return v.t->PingsAnswered() >= 4; }, 10000));
    EXPECT_EQ(v.broj("disconnected"), 0);
    v.t->Emit("echo", R"("još tu")");
    ASSERT_TRUE(v.cekajDogadjaj("echo_reply", 5000));
    EXPECT_EQ(v.podaci("echo_reply"), "još tu");
}

// A thread serves one connection: when that is lost it reports disconnected and finishes, and
// reconnecting takes a new TSocketIOThread. The server comes back on its former port, so the host
// string stays the same.
TEST(SocketIOThread, ServerRestartEndsTheConnectionAndANewOneConnects) {
    nettest::SocketIOTestServer server("/eracuni/socket.io", 1, 1);
    ASSERT_TRUE(server.start());
    Veza prva(server.host());
    ASSERT_TRUE(prva.cekajDogadjaj("connected", 10000));
    ASSERT_TRUE(server.restart());
    ASSERT_TRUE(prva.cekajDogadjaj("disconnected", 5000));
    ASSERT_TRUE(cekaj([&] { return prva.t->Finished(); }, 5000));
    // Counted after Finished, so that a second report made while the thread was ending would be
    // seen.
    EXPECT_EQ(prva.broj("disconnected"), 1);

    Veza druga(server.host());
    ASSERT_TRUE(druga.cekajDogadjaj("connected", 10000));
    druga.t->Emit("echo", R"({"n":2})");
    ASSERT_TRUE(druga.cekajDogadjaj("echo_reply", 5000));

    // A refused connection: "disconnected" once, and the thread ends.
    server.stop();
    ASSERT_TRUE(druga.cekajDogadjaj("disconnected", 5000));
    // stop() leaves the last port in place, so host() still names it although the server no longer
    // listens there.
    Veza treca(server.host());
    ASSERT_TRUE(treca.cekajDogadjaj("disconnected", 5000));
    ASSERT_TRUE(cekaj([&] { return treca.t->Finished(); }, 5000));
    EXPECT_EQ(treca.broj("connected"), 0);
    EXPECT_EQ(treca.broj("disconnected"), 1);
}

TEST(SocketIOThread, SilentServerIsDetectedWithinPingIntervalAndTimeout) {
    nettest::SocketIOTestServer server("/eracuni/socket.io", 1, 1);
    ASSERT_TRUE(server.start());
    Veza v(server.host());
    ASSERT_TRUE(v.cekajDogadjaj("connected", 10000));
    ASSERT_TRUE(cekaj([&] { return v.t->PingsAnswered() >= 1; }, 5000));
    // The server stops sending but its socket stays open: no close frame, no reset.
    server.zamrzni();
    // Interval 1 s + time-out 1 s after the last ping, checked every 100 ms.
    ASSERT_TRUE(v.cekajDogadjaj("disconnected", 2000 + 1000));
    EXPECT_EQ(v.broj("disconnected"), 1);
    server.odmrzni();
}

TEST(SocketIOThread, FreesItselfWhenAskedTo) {
    nettest::SocketIOTestServer server("/eracuni/socket.io", 1, 1);
    ASSERT_TRUE(server.start());
    // No owner keeps this pointer: with FreeOnTerminate the thread deletes itself, and the
    // QPointer turns null when that has happened, which is the condition waited for below.
    QPointer<TSocketIOThread> t = new TSocketIOThread(server.host(), "/eracuni/socket.io");
    int povezan = 0;
    t->OnMessage = [&](const QString& e, const QString&) { povezan += e == "connected"; };
    t->FreeOnTerminate = true;
    t->Start();
    ASSERT_TRUE(cekaj([&] { return povezan == 1; }, 10000));
    t->CloseConnection();
    ASSERT_TRUE(cekaj(
        [&] {
            // Qt can hold back a deferred deletion while events are processed by hand, so it is
            // delivered explicitly on each check of the condition.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return t.isNull();
        },
        5000));
}

// A server's message above the bound is not read: the connection ends, "disconnected" carries the
// reason, and nothing of the message reaches the owner. The bound is that of every HTTP client
// unless the owner sets one of its own.
TEST(SocketIOThread, AMessageAboveTheBoundEndsTheConnection) {
    EXPECT_EQ(TSocketIOThread("localhost", "/eracuni/socket.io").MaxMessageBytes, 64 * 1024 * 1024);
    nettest::SocketIOTestServer server("/eracuni/socket.io", 5, 5);
    ASSERT_TRUE(server.start());
    const struct {
        qint64 granica;  // 0: the default
        // In the second case the letters of veca alone equal the bound exactly; the event name and
        // JSON around them take the message over it. In the first, 3000 stays below 4096 and 5000
        // exceeds it.
        int manja, veca; // data letters of a message below the bound and of one above it
        const char* opisGranice;
    } slucajevi[] = {
        {4096, 3000, 5000, "4096"},
        {0, 1000, 64 * 1024 * 1024, "67108864"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opisGranice);
        Veza v(server.host(), "/eracuni/socket.io", s.granica);
        ASSERT_TRUE(v.cekajDogadjaj("connected", 10000));
        ASSERT_TRUE(
            server.posalji("/emit_big", "{\"event\":\"manja\",\"size\":" + std::to_string(s.manja) + "}"));
        ASSERT_TRUE(v.cekajDogadjaj("manja", 5000));
        EXPECT_EQ(v.podaci("manja"), QString(s.manja, QLatin1Char('x')));
        EXPECT_EQ(v.t->Greska(), QString());
        ASSERT_TRUE(
            server.posalji("/emit_big", "{\"event\":\"veca\",\"size\":" + std::to_string(s.veca) + "}"));
        ASSERT_TRUE(v.cekajDogadjaj("disconnected", 20000));
        ASSERT_TRUE(cekaj([&] { return v.t->Finished(); }, 5000));
        const QString razlog = QString::fromUtf8("Poruka Socket.IO poslužitelja ") + server.host() +
                               QString::fromUtf8(" veća je od dopuštenih ") +
                               QString::fromLatin1(s.opisGranice) +
                               QString::fromUtf8(" bajtova: veza je prekinuta.");
        EXPECT_EQ(v.podaci("disconnected"), razlog);
        EXPECT_EQ(v.t->Greska(), razlog);
        EXPECT_EQ(v.broj("veca"), 0);
        EXPECT_EQ(v.broj("disconnected"), 1);
        EXPECT_THROW(v.t->Emit("echo", "{}"), std::runtime_error);
    }
}
