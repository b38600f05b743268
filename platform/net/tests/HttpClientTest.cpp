// The HTTP(S) client against a loopback server of the test: what it sends, what it
// trusts, and how each kind of failure reaches the user.
#include "platform/net/HttpClient.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <memory>
#include <thread>

using netio::ENetError;
using netio::HttpClient;
using netio::NetErrorKind;
using testsupport::FakeHttpsServer;

namespace {

// Makes this one client accept the certificates of the test authority. CaFile takes precedence
// over the process-wide file, so tests that call this do not depend on setDefaultCaFile.
void trustTestCa(HttpClient& c) {
    c.CaFile = testsupport::TestTlsPki::get().caPem;
}

} // namespace

// One round trip checks both directions: the fake records what arrived, and its reply carries a
// status, an extra header and non-ASCII JSON for the client to read back.
TEST(HttpClient, SendsTheRequestAsSetAndReadsTheAnswer) {
    FakeHttpsServer fake;
    fake.on("POST", "/api/v1/narudzbe", [](const FakeHttpsServer::Request& r) {
        auto reply = FakeHttpsServer::Reply::json(R"({"odgovor":"Šećer i čaj","broj":7})", 201);
        reply.headers.append(qMakePair(QByteArray("X-Oznaka"), QByteArray("abc")));
        return reply;
    });
    HttpClient c;
    trustTestCa(c);
    c.ContentType = "application/json";
    c.Accept = "application/json";
    c.AcceptCharset = "utf-8";
    c.UserAgent = "Welmo-test";
    c.setHeader("Authorization", "Bearer prvi");
    c.setHeader("authorization", "Bearer drugi"); // replaces, whatever the letter case
    // The letters outside ASCII make the later body comparison a check that the UTF-8 bytes travel
    // unchanged.
    const QByteArray body = QStringLiteral(R"({"naziv":"Žličarka đ"})").toUtf8();
    const auto r = c.Post(fake.url() + "/api/v1/narudzbe?x=1&y=%C5%A1", body);

    EXPECT_EQ(r.status, 201);
    // The reply named this header X-Oznaka; asking in lower case checks that the lookup ignores
    // letter case.
    EXPECT_EQ(r.header("x-oznaka"), "abc");
    EXPECT_EQ(r.mediaType(), "application/json");
    EXPECT_EQ(netio::JsonOdgovor(r)["odgovor"].get<std::string>(), "Šećer i čaj");

    const auto got = fake.received();
    // ASSERT rather than EXPECT, because the lines below index got[0] and must not run on an empty
    // list.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    // The fake keeps the query apart from the path: /api/v1/narudzbe is compared without
    // "?x=1&y=...", and param("y") gives %C5%A1 decoded to "š".
    EXPECT_EQ(got[0].path, "/api/v1/narudzbe");
    EXPECT_EQ(got[0].param("y"), QStringLiteral("š"));
    EXPECT_EQ(got[0].body, body);
    EXPECT_EQ(got[0].header("Content-Type"), "application/json");
    EXPECT_EQ(got[0].header("Accept"), "application/json");
    EXPECT_EQ(got[0].header("Accept-Charset"), "utf-8");
    EXPECT_EQ(got[0].header("User-Agent"), "Welmo-test");
    EXPECT_EQ(got[0].header("Authorization"), "Bearer drugi");
}

// Both names lead to the same loopback server, so only the announced name can tell the requests
// apart. One client sends both, which also shows that the second host gets a handshake of its own
// and not the connection kept for the first.
TEST(HttpClient, AnnouncesTheUrlsHostAsServerName) {
    FakeHttpsServer fake;
    HttpClient c;
    trustTestCa(c);
    // The names are mapped to the fake's address here, so the test needs no DNS entry for them.
    c.Resolve = {fake.resolveEntry("prvi.welmo.test"), fake.resolveEntry("drugi.welmo.test")};
    c.Get(fake.url("prvi.welmo.test") + "/a");
    c.Get(fake.url("drugi.welmo.test") + "/b");
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].sni, "prvi.welmo.test");
    EXPECT_EQ(got[1].sni, "drugi.welmo.test");
    // The Host header carries the port too, since the fake does not listen on the default HTTPS
    // port.
    EXPECT_EQ(got[1].header("Host"), QByteArray("drugi.welmo.test:") + QByteArray::number(fake.port()));
}

// A 404 must come back as a normal response with its body intact, because callers read the
// server's own error code from it. An exception from Get would fail the test.
TEST(HttpClient, HttpErrorStatusIsAnAnswerNotAFailure) {
    FakeHttpsServer fake;
    fake.always(FakeHttpsServer::Reply::json(R"({"error_code":505})", 404));
    HttpClient c;
    trustTestCa(c);
    const auto r = c.Get(fake.url() + "/nema");
    EXPECT_EQ(r.status, 404);
    EXPECT_TRUE(r.isError());
    EXPECT_EQ(r.body, R"({"error_code":505})");
}

// Covers two different ways of not being JSON: a body that does not parse and a body with no bytes
// at all.
TEST(HttpClient, MalformedAnswerIsReportedAsNotJson) {
    FakeHttpsServer fake;
    fake.on("GET", "/html", [](const auto&) {
        FakeHttpsServer::Reply r;
        r.body = "<html>Održavanje</html>";
        r.contentType = "text/html";
        return r;
    });
    fake.on("GET", "/prazno", [](const auto&) { return FakeHttpsServer::Reply::json(""); });
    HttpClient c;
    trustTestCa(c);
    for (const char* path : {"/html", "/prazno"}) {
        // Get stays outside the try block, so a transport failure ends the test as an error and
        // cannot be mistaken for the expected ENetError of JsonOdgovor.
        const auto r = c.Get(fake.url() + path);
        try {
            netio::JsonOdgovor(r);
            ADD_FAILURE() << path << " parsed";
        } catch (const ENetError& e) {
            EXPECT_EQ(e.kind(), NetErrorKind::NotJson) << path;
            // The sentence names the host alone, without scheme, port or path.
            EXPECT_EQ(e.message(), QStringLiteral("Odgovor poslužitelja 127.0.0.1 nije u JSON obliku."))
                << path;
        }
    }
}

// Every failure of the transport, with the sentence the user reads.
TEST(HttpClient, TransportFailuresHaveTheirKindAndSentence) {
    // One row describes the server's set-up and reply, how the client is to reach it, and the kind
    // and sentence expected. Rows that need no special server leave options at their defaults.
    struct Case {
        const char* name;
        FakeHttpsServer::Options options;
        FakeHttpsServer::Reply reply;
        bool nobodyListens;
        bool systemStoreOnly;
        NetErrorKind kind;
        const char* sentence;
    };
    FakeHttpsServer::Reply late = FakeHttpsServer::Reply::json("{}");
    // Far above the 600 ms read time-out that the loop sets for this row, so the client gives up
    // first.
    late.delayMs = 4000;
    FakeHttpsServer::Reply dropped =
        FakeHttpsServer::Reply::json(R"({"podaci":"dugi odgovor koji se prekine"})");
    dropped.drop = true;
    const FakeHttpsServer::Reply ok = FakeHttpsServer::Reply::json("{}");
    using Cert = FakeHttpsServer::Certificate;
    const Case cases[] = {
        {"time-out",
         {},
         late,
         false,
         false,
         NetErrorKind::Timeout,
         "Isteklo je vrijeme čekanja odgovora poslužitelja 127.0.0.1."},
        {"refused", {}, ok, true, false, NetErrorKind::Refused, "Poslužitelj 127.0.0.1 odbija vezu."},
        {"dropped",
         {},
         dropped,
         false,
         false,
         NetErrorKind::Dropped,
         "Veza s poslužiteljem 127.0.0.1 prekinuta je prije kraja odgovora."},
        {"untrusted issuer",
         {true, Cert::Untrusted, 0},
         ok,
         false,
         false,
         NetErrorKind::Certificate,
         "Certifikat poslužitelja 127.0.0.1 nije valjan ili mu se ne vjeruje."},
        {"other host's certificate",
         {true, Cert::WrongName, 0},
         ok,
         false,
         false,
         NetErrorKind::Certificate,
         "Certifikat poslužitelja 127.0.0.1 nije valjan ili mu se ne vjeruje."},
        {"expired",
         {true, Cert::Expired, 0},
         ok,
         false,
         false,
         NetErrorKind::Certificate,
         "Certifikat poslužitelja 127.0.0.1 nije valjan ili mu se ne vjeruje."},
        {"test authority unknown to the system store",
         {},
         ok,
         false,
         true,
         NetErrorKind::Certificate,
         "Certifikat poslužitelja 127.0.0.1 nije valjan ili mu se ne vjeruje."},
        {"server offers TLS 1.1 at most",
         {true, Cert::Valid, TLS1_1_VERSION},
         ok,
         false,
         false,
         NetErrorKind::Tls,
         "Sigurna veza (TLS 1.2 ili noviji) s poslužiteljem 127.0.0.1 nije uspostavljena."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FakeHttpsServer fake(k.options);
        fake.always(k.reply);
        HttpClient c;
        if (!k.systemStoreOnly)
            trustTestCa(c);
        // Only the silent server waits for the short read time-out; the other cases end on
        // their own, and loading the CA store or a handshake may be slow on a loaded machine.
        c.ReadTimeout = k.kind == NetErrorKind::Timeout ? 600 : 30000;
        // The fake is running in the "refused" row as well; the request just goes to a port where
        // nobody listens.
        const int port = k.nobodyListens ? testsupport::unusedLoopbackPort() : fake.port();
        try {
            c.Get(QStringLiteral("https://127.0.0.1:%1/x").arg(port));
            ADD_FAILURE() << "no failure";
        } catch (const ENetError& e) {
            EXPECT_EQ(e.kind(), k.kind) << e.what();
            EXPECT_EQ(e.message(), QString::fromUtf8(k.sentence));
            // The user's sentence is fixed per kind, so the detail is what tells the log the exact
            // cause, for example which certificate check failed.
            EXPECT_FALSE(e.detail().isEmpty());
        }
    }
}

// The same request succeeds with the process-wide file set and fails once it is cleared, so the
// success can only come from that file.
TEST(HttpClient, ProcessWideCaFileIsUsedWhenTheClientNamesNone) {
    FakeHttpsServer fake;
    HttpClient::setDefaultCaFile(testsupport::TestTlsPki::get().caPem);
    HttpClient c;
    // No route is registered for /x, so the fake answers 404. Any status at all proves that the
    // certificate was accepted.
    EXPECT_EQ(c.Get(fake.url() + "/x").status, 404);
    // The setting outlives this test; left in place, it would apply to later clients in the
    // process that name no CA file.
    HttpClient::setDefaultCaFile({});
    // A new client has no kept connection, so its request needs a handshake and a certificate
    // check of its own.
    HttpClient c2;
    EXPECT_THROW(c2.Get(fake.url() + "/x"), ENetError);
}

// Runs the same three requests with cookies on and off; the redirect must be followed both times,
// and only the Cookie header may differ.
TEST(HttpClient, CookiesOnlyWhenAllowedAndRedirectsFollowed) {
    FakeHttpsServer fake;
    fake.on("GET", "/prijava", [](const auto&) {
        auto r = FakeHttpsServer::Reply::json("{}");
        r.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("sesija=42; Path=/")));
        return r;
    });
    fake.on("GET", "/staro", [&](const auto&) {
        FakeHttpsServer::Reply r;
        r.status = 302;
        r.headers.append(qMakePair(QByteArray("Location"), (fake.url() + "/novo").toUtf8()));
        return r;
    });
    fake.on("GET", "/novo", [](const auto&) { return FakeHttpsServer::Reply::json(R"({"novo":true})"); });
    for (bool allow : {true, false}) {
        fake.clearReceived();
        // A client per round, so the cookie accepted in the first round cannot reach the second.
        HttpClient c;
        trustTestCa(c);
        c.AllowCookies = allow;
        c.Get(fake.url() + "/prijava");
        const auto r = c.Get(fake.url() + "/staro");
        EXPECT_EQ(r.status, 200);
        // url is the address that finally answered, not the one asked for.
        EXPECT_EQ(r.url, fake.url() + "/novo");
        const auto got = fake.received();
        // Two calls make three requests: /prijava, /staro and, through the redirect, /novo. The
        // received list was cleared at the start of the round, so the indexes below hold in both.
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[2].path, "/novo");
        EXPECT_EQ(got[1].header("Cookie"), allow ? QByteArray("sesija=42") : QByteArray()) << allow;
    }
}

// Status 307 and 308 tell a client to repeat the method and body at the new address, so following
// them blindly would hand the password in the body to another server. Such a redirect must come
// back as the answer itself, while one within the same server is followed.
TEST(HttpClient, ABodyIsNeverPostedOnToAnotherServerOrOverHttp) {
    FakeHttpsServer fake, drugi;
    const QByteArray tijelo = R"({"password":"Tajna-1","apiKey":"K-9"})";
    const auto preusmjeri = [&](const char* putanja, int status, const QString& kamo) {
        // status and kamo are captured by value because the handler runs after this helper has
        // returned.
        fake.on("POST", putanja, [status, kamo](const auto&) {
            FakeHttpsServer::Reply r;
            r.status = status;
            r.headers.append(qMakePair(QByteArray("Location"), kamo.toUtf8()));
            return r;
        });
    };
    fake.on("POST", "/novo", [](const auto&) { return FakeHttpsServer::Reply::json(R"({"ok":1})"); });
    // Answers whatever it is asked, so a redirect followed by mistake would show up as a wrong
    // status and also in its received list.
    drugi.always(FakeHttpsServer::Reply::json(R"({"ukradeno":1})"));
    // Both servers are on the loopback address and differ in port, so comparing host names alone
    // would not tell them apart.
    preusmjeri("/drugi", 307, drugi.url() + "/prijava");
    preusmjeri("/drugi308", 308, drugi.url() + "/prijava");
    // Host and port are those of the first server; only the scheme changes, which is enough to
    // stop the body from being sent on.
    preusmjeri("/http", 307, "http://127.0.0.1:" + QString::number(fake.port()) + "/novo");
    preusmjeri("/ovdje", 307, fake.url() + "/novo");
    const struct {
        const char* putanja;
        long status;
        const char* kraj; // where the answer came from
    } slucajevi[] = {
        {"/drugi", 307, "/drugi"},
        {"/drugi308", 308, "/drugi308"},
        {"/http", 307, "/http"},
        {"/ovdje", 200, "/novo"}, // the same server: followed, the body posted again
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.putanja);
        fake.clearReceived();
        HttpClient c;
        trustTestCa(c);
        c.ContentType = "application/json";
        const auto r = c.Post(fake.url() + s.putanja, tijelo);
        EXPECT_EQ(r.status, s.status);
        EXPECT_TRUE(r.url.endsWith(s.kraj)) << r.url.toStdString();
        if (s.status == 200) {
            // Two requests: the redirected one and its repeat at /novo, which must carry the same
            // body.
            ASSERT_EQ(fake.received().size(), 2u);
            EXPECT_EQ(fake.received()[1].body, tijelo);
        }
    }
    // Checked once after the loop: this list is not cleared between rounds, so it covers all the
    // cases.
    EXPECT_TRUE(drugi.received().empty());
}

// The lower edge of the accepted versions: a server with TLS 1.2 at most works, while the table
// above expects a failure at 1.1. The 404 is the fake's answer to a path without a route.
TEST(HttpClient, ServerLimitedToTls12IsAccepted) {
    FakeHttpsServer fake({true, FakeHttpsServer::Certificate::Valid, TLS1_2_VERSION});
    HttpClient c;
    trustTestCa(c);
    EXPECT_EQ(c.Get(fake.url() + "/x").status, 404);
}

// Tests both sides of the limit. The body is 307200 letters and two quotes, 307202 bytes: a limit
// of 307201 stops the transfer, a limit of 307202 lets it through, so the limit itself is still
// allowed.
TEST(HttpClient, AnAnswerAboveTheSizeLimitIsRefused) {
    FakeHttpsServer fake;
    fake.always(FakeHttpsServer::Reply::json("\"" + QByteArray(300 * 1024, 'x') + "\""));
    HttpClient c;
    trustTestCa(c);
    c.MaxResponseBytes = 300 * 1024 + 1; // the body is two bytes longer
    try {
        c.Post(fake.url() + "/veliko", "{}");
        ADD_FAILURE() << "an answer above the limit was read";
    } catch (const netio::ENetError& e) {
        EXPECT_EQ(e.kind(), netio::NetErrorKind::Aborted);
        // The message states the limit in force, 300 * 1024 + 1 = 307201, and not the size of the
        // body.
        EXPECT_TRUE(e.message().contains("veći je od dopuštenih 307201 bajtova"))
            << e.message().toStdString();
    }
    // The same client is used again, which also shows that a stopped transfer leaves it usable.
    c.MaxResponseBytes = 300 * 1024 + 2;
    EXPECT_EQ(c.Get(fake.url() + "/veliko").body.size(), 300 * 1024 + 2);
}

// A server that stops while an answer is under way still sends that answer whole: the client
// that was waiting for it on its kept connection reads every byte of it.
TEST(HttpClient, AnAnswerUnderWayWhenTheServerStopsArrivesWhole) {
    auto fake = std::make_unique<FakeHttpsServer>();
    QByteArray big(8 * 1024 * 1024, 'a');
    // Marks the start of each 4096-byte block with a letter from 'b' to 'u', repeating after 20
    // blocks. A lost or shifted block then changes the content, which a body of equal letters
    // would hide.
    for (qsizetype i = 0; i < big.size(); i += 4096)
        big[i] = char('b' + (i / 4096) % 20);
    fake->on("GET", "/brzo",
             [](const FakeHttpsServer::Request&) { return FakeHttpsServer::Reply::json("{}"); });
    fake->on("GET", "/kasno", [&big](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply r;
        r.body = big;
        r.contentType = "application/octet-stream";
        // Longer than the client's default read time-out of 30000 ms, so an answer can arrive only
        // if the stop cuts the delay short.
        r.delayMs = 60000; // ended by the server's stop
        return r;
    });
    HttpClient c;
    trustTestCa(c);
    // Opens the connection that the client keeps for the slow request.
    ASSERT_EQ(c.Get(fake->url() + "/brzo").status, 200);
    const QString url = fake->url() + "/kasno";
    // The client thread writes late and failure, and this thread reads them only after join(), so
    // they need no lock.
    netio::HttpResponse late;
    QString failure;
    std::thread client([&] {
        // An exception leaving a thread function would end the whole process, so the message is
        // carried out in a string.
        try {
            late = c.Get(url);
        } catch (const ENetError& e) {
            failure = e.message();
        }
    });
    // The server may be stopped only once it has the second request; stopped earlier, there would
    // be no answer under way to test.
    while (fake->received().size() < 2)
        std::this_thread::yield();
    // Destroys the server while the /kasno answer is still being delayed.
    fake.reset();
    client.join();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(late.status, 200);
    EXPECT_EQ(late.body.size(), big.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of 8 MiB; the size
    // check above gives the readable figure.
    EXPECT_TRUE(late.body == big);
}
