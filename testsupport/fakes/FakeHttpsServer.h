#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// Throwaway certificates of one test process (made with OpenSSL in a temporary folder):
// a test authority that the clients are told to trust and server certificates for
// 127.0.0.1, localhost and *.welmo.test; plus the faulty ones a client must refuse.
struct TestTlsPki {
    QString dir;
    QString caPem;         // the trusted test authority
    QString serverCertPem; // issued by it for 127.0.0.1, localhost, *.welmo.test
    QString serverKeyPem;  // key of every server certificate below
    QString untrustedPem;  // the same names, issued by an authority nobody trusts
    QString wrongNamePem;  // issued by the test authority for another host only
    QString expiredPem;    // issued by the test authority, expired yesterday
    static const TestTlsPki& get();
};

// An HTTP(S) server on loopback that records what it receives and answers as the test
// tells it: per method and path a handler, else 404. It can answer late, drop the
// connection half-way through an answer, and offer only old TLS versions or a faulty
// certificate.
class FakeHttpsServer {
public:
    enum class Certificate { Valid, Untrusted, WrongName, Expired };
    struct Options {
        bool tls = true;
        Certificate certificate = Certificate::Valid;
        int maxTlsVersion = 0; // e.g. TLS1_1_VERSION; 0: the library's newest
    };

    struct Request {
        QByteArray method;
        QString path;  // without the query
        QString query; // the raw text after "?"
        QString sni;   // the server name the client announced
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
        QString param(const QString& name) const; // a decoded query parameter
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json; charset=utf-8";
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;   // wait before answering
        bool drop = false; // send the headers and half the body, then close
        static Reply json(const QByteArray& body, int status = 200);
    };

    using Handler = std::function<Reply(const Request&)>;

    FakeHttpsServer();
    explicit FakeHttpsServer(const Options& options);
    ~FakeHttpsServer();
    FakeHttpsServer(const FakeHttpsServer&) = delete;
    FakeHttpsServer& operator=(const FakeHttpsServer&) = delete;

    // Answers `method` on `path` (exact, or every path below it when it ends in "/*") with
    // the handler; a later call replaces it. An exact path wins over a "/*" one.
    void on(const QByteArray& method, const QString& path, Handler handler);
    // Answers every request with the same reply.
    void always(const Reply& reply);

    int port() const;
    // "https://127.0.0.1:port" (or http://), no trailing "/".
    QString url() const;
    // The same with a host name that the client must map to 127.0.0.1.
    QString url(const QString& host) const;
    // The client's address override for that host ("host:port:127.0.0.1").
    QString resolveEntry(const QString& host) const;
    QString caFile() const { return TestTlsPki::get().caPem; }

    std::vector<Request> received() const;
    void clearReceived();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A TCP port on loopback with nobody listening (found by binding and closing).
int unusedLoopbackPort();

} // namespace testsupport
