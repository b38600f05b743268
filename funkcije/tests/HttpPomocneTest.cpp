// HTTP helpers against a server on loopback, and the flat JSON of a request object.
#include "funkcije/HttpPomocne.h"
#include "funkcije/HttpKlijent.h"
#include "funkcije/Okruzenje.h"
#include "funkcije/Preuzimanje.h"

#include "platform/net/HttpClient.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QDateTime>

#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace {

using namespace funkcije;

// An HTTP server on loopback that lives as long as the object. The constructor registers the
// routes and returns once the server is running on its own thread, and the destructor shuts it
// down, so a test just declares one and asks url() for addresses.
class LokalniServer {
public:
    // The routes are registered before the listening thread starts, so no request can meet a
    // half-filled table and the handlers need no locking.
    LokalniServer() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("pozdrav", "text/plain");
        });
        server.Get("/nema", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nema", "text/plain");
        });
        server.Get("/greska", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
        server.Get("/utf8", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("Đuro đak: Čačak, Ćirić, šuma, Žito", "text/html; charset=utf-8");
        });
        // A hex escape swallows all hex digits that follow it. The letter u is not one, so both
        // escapes end where they should.
        server.Get("/cp1250", [](const httplib::Request&, httplib::Response& res) {
            // "Đuro šuma" in windows-1250 bytes.
            res.set_content(std::string("\xD0uro \x9Auma"), "text/plain; charset=windows-1250");
        });
        // A cookie is set on the way and asked for after the redirect.
        server.Get("/prijava", [](const httplib::Request&, httplib::Response& res) {
            // The cookie comes with the redirect answer itself, so a client that reads cookies
            // from the final answer alone would miss it.
            res.set_header("Set-Cookie", "sesija=42; Path=/");
            res.set_redirect("/zasticeno");
        });
        // Answers 401 without the cookie, so a 200 at the end of /prijava proves both that the
        // redirect was followed and that the cookie was sent.
        server.Get("/zasticeno", [](const httplib::Request& req, httplib::Response& res) {
            if (req.get_header_value("Cookie").find("sesija=42") == std::string::npos)
                res.status = 401;
            else
                res.set_content("unutra", "text/plain");
        });
        // Keeps what arrived for the test to inspect. The answer 201 instead of 200 lets the test
        // check that another success status also counts as success.
        server.Post("/primi", [this](const httplib::Request& req, httplib::Response& res) {
            tijelo = req.body;
            contentType = req.get_header_value("Content-Type");
            accept = req.get_header_value("Accept");
            acceptCharset = req.get_header_value("Accept-Charset");
            res.status = 201;
        });
        // The tests pass the address without /json, so the path shows that the function under test
        // appends it.
        server.Get("/ipinfo/json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ip":"93.184.216.34","city":"Zagreb"})", "application/json");
        });
        server.Get("/losinfo/json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("nije json", "text/plain");
        });
        // The delay of 1500 ms is well over the 300 ms limit used with this route, so the client
        // gives up first.
        server.Get("/sporo", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("kasno", "text/plain");
        });
        // The system picks a free port, so servers do not collide over a fixed number. Binding
        // before the thread starts means the port is known by the time url() is used.
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind() blocks until the server is stopped, hence the separate thread.
        nit = std::thread([this] { server.listen_after_bind(); });
        // Waiting here keeps a quickly finished test from reaching stop() before the listening
        // loop has begun.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The order matters: join() would wait forever without stop(), and destroying a thread that
    // was not joined ends the program.
    ~LokalniServer() {
        server.stop();
        nit.join();
    }
    QString url(const char* put) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(put); }

    httplib::Server server;
    int port = 0;
    std::thread nit;
    // Written on the server's thread by /primi, so a test reads them after its request has
    // returned.
    std::string tijelo, contentType, accept, acceptCharset;
};

// A port on loopback with nobody listening.
int slobodniPort() {
    httplib::Server s;
    return s.bind_to_any_port("127.0.0.1");
}

TEST(PosaljiHTTPZahtjev, StatusAndErrorTextsByAnswer) {
    LokalniServer srv;
    // A refused request has two texts: status holds the code with the reason phrase, and greska
    // wraps the same pair in a message for the user. The body of the answer, such as the one of
    // /nema, appears in neither.
    struct Case {
        const char* put;
        bool ok;
        const char* status;
        const char* greska;
    } cases[] = {
        {"/ok", true, " [Status: 200] \r\nOdgovor: OK", ""},
        {"/nema", false, " [Status: 404] \r\nOdgovor: Not Found",
         "\r\n\r\nServer je trenutno nedostupan. \r\n [404] Not Found"},
        {"/greska", false, " [Status: 503] \r\nOdgovor: Service Unavailable",
         "\r\n\r\nServer je trenutno nedostupan. \r\n [503] Service Unavailable"},
        // The redirect is followed and the cookie set on the way is sent back.
        {"/prijava", true, " [Status: 200] \r\nOdgovor: OK", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.put);
        // Both start as "x" so that the empty error text expected on success proves the function
        // overwrites them.
        QString status = "x", greska = "x";
        EXPECT_EQ(PosaljiHTTPZahtjev(srv.url(c.put), "GET", {}, {}, 5000, status, greska), c.ok);
        EXPECT_EQ(status, QString::fromUtf8(c.status));
        EXPECT_EQ(greska, QString::fromUtf8(c.greska));
    }
}

TEST(PosaljiHTTPZahtjev, PostSendsBodyAndContentType) {
    LokalniServer srv;
    QString status, greska;
    EXPECT_TRUE(PosaljiHTTPZahtjev(srv.url("/primi"), "POST", "application/json", R"({"a":"b"})", 5000,
                                   status, greska));
    EXPECT_EQ(status, " [Status: 201] \r\nOdgovor: Created");
    EXPECT_EQ(srv.tijelo, R"({"a":"b"})");
    EXPECT_EQ(srv.contentType, "application/json");
    // The call passes just the content type. The function repeats it as Accept and adds
    // Accept-Charset by itself.
    EXPECT_EQ(srv.accept, "application/json");
    EXPECT_EQ(srv.acceptCharset, "utf-8");
}

TEST(PosaljiHTTPZahtjev, UnreachableAndTimedOut) {
    QString status = "x", greska;
    EXPECT_FALSE(PosaljiHTTPZahtjev(QStringLiteral("http://127.0.0.1:%1/").arg(slobodniPort()), "GET", {}, {},
                                    2000, status, greska));
    EXPECT_TRUE(greska.startsWith("\r\n\r\nServer je trenutno nedostupan: \r\n")) << greska.toStdString();
    // The fixed opening is 37 characters long, so more than 40 means that some description of the
    // cause follows it.
    EXPECT_GT(greska.size(), 40);
    // Without an answer there is no status to show, and the earlier "x" must be cleared.
    EXPECT_EQ(status, "");

    LokalniServer srv;
    EXPECT_FALSE(PosaljiHTTPZahtjev(srv.url("/sporo"), "GET", {}, {}, 300, status, greska));
    EXPECT_TRUE(greska.startsWith("\r\n\r\nServer je trenutno nedostupan: \r\n"));
}

// HTTPS goes through the program's client: the server's certificate is checked against the
// authorities of [TLS] CAFile (the process-wide file that start-up sets), else the system store.
TEST(PosaljiHTTPZahtjev, HttpsTrustsTheConfiguredAuthorityFile) {
    using Server = testsupport::FakeHttpsServer;
    const QString ca = testsupport::TestTlsPki::get().caPem;
    // The same valid certificate is used with and without the authority file, so the difference
    // between the first two cases comes from the configuration alone.
    struct Case {
        const char* naziv;
        Server::Certificate certifikat;
        QString caDatoteka;
        bool ok;
    } cases[] = {
        {"issued by the configured authority", Server::Certificate::Valid, ca, true},
        {"no authority configured: the system store does not know it", Server::Certificate::Valid, {}, false},
        {"issued by another authority", Server::Certificate::Untrusted, ca, false},
        {"issued for another host", Server::Certificate::WrongName, ca, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        Server::Options o;
        o.certificate = c.certifikat;
        Server server(o);
        Server::Reply r;
        r.body = "Đuro";
        r.contentType = "text/plain; charset=utf-8";
        server.always(r);
        // The setting is process-wide, so it must be reset before the next case or test. The try
        // block below catches the download's EHttpGreska, which would otherwise skip the reset.
        netio::HttpClient::setDefaultCaFile(c.caDatoteka);
        QString status, greska;
        const bool ok = PosaljiHTTPZahtjev(server.url() + "/ping", "GET", {}, {}, 5000, status, greska);
        QString tekst;
        try {
            tekst = PreuzmiSadrzajURLa(server.url() + "/tekst");
        } catch (const EHttpGreska& e) {
            // A connection that fails before any HTTP answer must carry a value in vrsta.
            EXPECT_TRUE(e.vrsta().has_value());
            tekst = e.poruka();
        }
        netio::HttpClient::setDefaultCaFile({});
        EXPECT_EQ(ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(status, " [Status: 200] \r\nOdgovor: OK");
            EXPECT_EQ(greska, "");
            EXPECT_EQ(tekst, "Duro");
            // One request for each of the two calls, so neither function repeats a successful
            // request.
            EXPECT_EQ(server.received().size(), 2u);
        } else {
            EXPECT_EQ(status, "");
            // The three refusals share one text that names the host but not the precise reason.
            // PreuzmiSadrzajURLa gives the same sentence without the opening about the server
            // being unavailable.
            EXPECT_EQ(greska, QString::fromUtf8("\r\n\r\nServer je trenutno nedostupan: \r\nCertifikat "
                                                "poslužitelja 127.0.0.1 nije valjan ili mu se ne vjeruje."));
            EXPECT_EQ(tekst, QString::fromUtf8("Certifikat poslužitelja 127.0.0.1 nije valjan ili mu se ne "
                                               "vjeruje."));
            // The certificate is checked during the handshake, so a refused server never gets to
            // see the request.
            EXPECT_TRUE(server.received().empty());
        }
    }
}

TEST(PreuzmiSadrzajURLa, PlainLettersWhateverTheCharset) {
    LokalniServer srv;
    // The text is decoded by the declared charset and then reduced to plain letters, each Croatian
    // letter becoming a single one: Đ gives D, and both Č and Ć give C.
    EXPECT_EQ(PreuzmiSadrzajURLa(srv.url("/utf8")), "Duro dak: Cacak, Ciric, suma, Zito");
    EXPECT_EQ(PreuzmiSadrzajURLa(srv.url("/cp1250")), "Duro suma");
    try {
        PreuzmiSadrzajURLa(srv.url("/nema"));
        // Reached when no exception was raised, which would otherwise let the test pass without
        // checking anything.
        FAIL() << "404 must raise";
    } catch (const EHttpGreska& e) {
        EXPECT_EQ(e.httpKod(), 404);
        EXPECT_EQ(e.poruka(), "HTTP/1.1 404 Not Found");
    }
}

TEST(URLDownloadToString, BodyOrTheReportedError) {
    LokalniServer srv;
    testsupport::ScriptedDialogs dialogs;
    EXPECT_EQ(URLDownloadToString(srv.url("/ok"), true), "pozdrav");
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The failure is not raised to the caller: the result is an empty string, and the message box
    // carries the details, ending with the address.
    EXPECT_EQ(URLDownloadToString(srv.url("/nema"), true), "");
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "Datoteka ne postoji.\r\n\r\nHTTP/1.1 404 Not Found\r\n"
                                  "Greška pri preuzimanju [URLDownloadToString]\r\n" +
                                      srv.url("/nema"));
    // Without the switch the error goes to the small window, not to a message box.
    EXPECT_EQ(URLDownloadToString(srv.url("/nema"), false, 10), "");
    // The count is still 1 from the previous call, so the second failure opened no further message
    // box.
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST(DohvatiJavnuIPAdresu, ValueIpOfTheJsonAnswer) {
    LokalniServer srv;
    EXPECT_EQ(DohvatiJavnuIPAdresu(srv.url("/ipinfo")), "93.184.216.34");
    // Failures of every kind tried here end in an empty string without an exception: an answer
    // that is not JSON, an error status and an address where nothing answers.
    EXPECT_EQ(DohvatiJavnuIPAdresu(srv.url("/losinfo")), "");
    // With /json appended this path has no route, so the server's own 404 is what comes back.
    EXPECT_EQ(DohvatiJavnuIPAdresu(srv.url("/nema")), "");
    EXPECT_EQ(DohvatiJavnuIPAdresu(QStringLiteral("http://127.0.0.1:%1").arg(slobodniPort())), "");
}

TEST(PostojiInternetVeza, DefaultRouteOverAnInterfaceThatIsUp) {
    // The column header of the Linux routing table. The table is passed in as text, so the result
    // does not depend on the network of the machine running the test.
    const QString glava =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // A default route has destination 00000000, and the lowest bit of Flags says that the route is
    // up. Flags 0003 has that bit and 0002 does not. The local network row is up as well, but its
    // destination is not zero, so it must not count.
    struct Case {
        const char* naziv;
        QString tablica;
        bool veza;
    } cases[] = {
        {"default route up",
         glava + "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                 "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
         true},
        {"only a local network", glava + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
         false},
        {"default route down", glava + "eth0\t00000000\t0100A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n",
         false},
        {"empty table", glava, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        EXPECT_EQ(ImaZadanuRutu(c.tablica), c.veza);
    }
}

TEST(PretvoriObjektUJSON, FieldsAsStringMembers) {
    struct Case {
        const char* naziv;
        // The value's type decides, not just its content: an int 0 is left out, while a qlonglong
        // 0, a 0.0 and false are written. The date 30.12.1899 at midnight counts as empty. One
        // leading capital F is removed without regard to the word, so Fiskalni becomes iskalni,
        // while fmalo stays whole.
        QList<PoljeObjekta> polja;
        // In the Croatian case the literal is split after \x8C, because the a of akovec is a hex
        // digit and would otherwise be read as part of the escape.
        const char* json;
    } cases[] = {
        {"zero integer, empty date and empty text are left out",
         {{"FBroj", 0},
          {"FDatum", QDateTime()},
          {"FOpis", QString()},
          {"FNula", QDateTime(QDate(1899, 12, 30), QTime(0, 0))}},
         "{}"},
        {"text and float with a decimal comma",
         {{"FNaziv", QString("Ana")}, {"FKolicina", 2.5}},
         R"({"Naziv":"Ana","Kolicina":"2,5"})"},
        {"other zeros and false stay; only a capital F is dropped",
         {{"FIznos", 0.0},
          {"FVelikiBroj", qlonglong(0)},
          {"FPlaceno", false},
          {"Fiskalni", QString("x")},
          {"fmalo", QString("y")},
          {"Oznaka", 7}},
         R"({"Iznos":"0","VelikiBroj":"0","Placeno":"False","iskalni":"x","fmalo":"y","Oznaka":"7"})"},
        {"dates in the short form, the time when there is one",
         {{"FOd", QDate(2024, 3, 5)},
          {"FDo", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
          {"FAktivan", true}},
         R"({"Od":"05.03.2024.","Do":"05.03.2024. 14:07:09","Aktivan":"True"})"},
        {"Croatian letters in UTF-8",
         {{"FGrad", QString("Čakovec")}},
         "{\"Grad\":\"\xC4\x8C"
         "akovec\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        // The comparison is byte for byte, so the order of the members, the lack of spaces and the
        // quotes around numbers and booleans are all part of the expected format.
        EXPECT_EQ(PretvoriObjektUJSON(c.polja), QByteArray(c.json));
    }
}

} // namespace
