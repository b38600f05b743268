/*
 * Makes a small certificate authority for tests and runs a cpp-httplib server on its own thread
 * with one of the resulting certificates. The library gets one catch-all handler, which passes a
 * request to Impl::handle; that records it, picks a reply from the test's own routes and sends it,
 * late or cut off if asked. Test thread and server threads share the routes, the fixed reply and
 * the record, all under one mutex. The constructor returns only when the server is running, and
 * the destructor wakes delayed replies before it joins the thread.
 */
#include "testsupport/fakes/FakeHttpsServer.h"
#include "testsupport/fakes/AcceptedConnections.h"
#include "testsupport/fakes/TestPki.h"

#include <httplib.h>

#include <QTemporaryDir>
#include <QUrlQuery>
#include <algorithm>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {

using pki::addExt;
using pki::writePem;

// A certificate for `key` named `cn`, signed by issuer (self-signed when null), valid
// from notBefore to notAfter seconds from now.
X509* makeCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, bool ca, const char* san,
               long notBefore = -3600, long notAfter = 3600L * 24 * 30) {
    // Certificates of one issuer must differ in their serial number, so the counter is shared by
    // all calls. It is incremented before use: the first certificate gets 0x4E8.
    static std::atomic<long> serial{0x4E7};
    X509* c = X509_new();
    // The encoded value 2 means X.509 version 3, the version that allows the extensions added
    // below.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), ++serial);
    X509_gmtime_adj(X509_getm_notBefore(c), notBefore);
    X509_gmtime_adj(X509_getm_notAfter(c), notAfter);
    X509_NAME* n = X509_NAME_new();
    X509_NAME_add_entry_by_txt(n, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Welmo test"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    X509_set_subject_name(c, n);
    // Without an issuer the certificate names itself as issuer, which is what makes it a root.
    X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : n);
    X509_NAME_free(n);
    X509_set_pubkey(c, key);
    X509* signer = issuer ? issuer : c;
    addExt(c, signer, NID_basic_constraints, ca ? "critical,CA:TRUE" : "CA:FALSE");
    addExt(c, signer, NID_key_usage,
           ca ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment");
    if (!ca)
        addExt(c, signer, NID_ext_key_usage, "serverAuth");
    addExt(c, signer, NID_subject_key_identifier, "hash");
    if (san)
        addExt(c, signer, NID_subject_alt_name, san);
    // Signing comes last because the signature covers the names, the key, the validity and the
    // extensions; a change after it would make the signature invalid.
    X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256());
    return c;
}

constexpr const char* kServerNames = "IP:127.0.0.1,DNS:localhost,DNS:*.welmo.test";

} // namespace

// Makes the keys and certificates on the first call and returns the same object afterwards; the
// initialisation of a local static is thread-safe, so servers may be created from several threads.
const TestTlsPki& TestTlsPki::get() {
    static const TestTlsPki pki = [] {
        // Static, because the folder is deleted with this object and the PEM paths must stay good
        // until the process ends.
        static QTemporaryDir tmp;
        TestTlsPki p;
        p.dir = tmp.path();
        EVP_PKEY* caKey = EVP_EC_gen("P-256");
        EVP_PKEY* otherKey = EVP_EC_gen("P-256");
        EVP_PKEY* serverKey = EVP_EC_gen("P-256");
        X509* ca = makeCert(caKey, "Welmo test CA", nullptr, nullptr, true, nullptr);
        X509* other = makeCert(otherKey, "Nepoznati CA", nullptr, nullptr, true, nullptr);
        X509* server = makeCert(serverKey, "127.0.0.1", ca, caKey, false, kServerNames);
        // The faulty certificates use the same server key as the good one, so a single key file
        // fits whichever certificate is chosen. Each has one fault only: here the issuer, below
        // the name, then the dates.
        X509* untrusted = makeCert(serverKey, "127.0.0.1", other, otherKey, false, kServerNames);
        X509* wrongName = makeCert(serverKey, "drugi.example", ca, caKey, false, "DNS:drugi.example");
        // Valid from 48 hours ago until 24 hours ago, so it has expired whatever the time of day
        // or the time zone.
        X509* expired =
            makeCert(serverKey, "127.0.0.1", ca, caKey, false, kServerNames, -3600L * 48, -3600L * 24);
        p.caPem = p.dir + "/ca.pem";
        p.serverCertPem = p.dir + "/server.pem";
        p.serverKeyPem = p.dir + "/server.key";
        p.untrustedPem = p.dir + "/untrusted.pem";
        p.wrongNamePem = p.dir + "/wrongname.pem";
        p.expiredPem = p.dir + "/expired.pem";
        writePem(p.caPem, ca, nullptr);
        writePem(p.serverCertPem, server, nullptr);
        writePem(p.serverKeyPem, nullptr, serverKey);
        writePem(p.untrustedPem, untrusted, nullptr);
        writePem(p.wrongNamePem, wrongName, nullptr);
        writePem(p.expiredPem, expired, nullptr);
        // The files now hold what the servers need, so the objects in memory can go.
        for (X509* c : {ca, other, server, untrusted, wrongName, expired})
            X509_free(c);
        for (EVP_PKEY* k : {caKey, otherKey, serverKey})
            EVP_PKEY_free(k);
        return p;
    }();
    return pki;
}

// Header names are compared without regard to case, as HTTP demands. With a repeated header the
// first one counts, and a missing header gives an empty array just as an empty one does.
QByteArray FakeHttpsServer::Request::header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

// Percent codes are decoded but "+" is not turned into a space: "a%20b" gives "a b" and "a+b"
// stays "a+b". A missing parameter gives an empty string.
QString FakeHttpsServer::Request::param(const QString& name) const {
    return QUrlQuery(query).queryItemValue(name, QUrl::FullyDecoded);
}

FakeHttpsServer::Reply FakeHttpsServer::Reply::json(const QByteArray& body, int status) {
    Reply r;
    r.body = body;
    r.status = status;
    return r;
}

// The mutex guards stopping, routes, fixed and received. options and port are set before the
// listening thread starts and do not change afterwards, so they are read without it.
struct FakeHttpsServer::Impl {
    Options options;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    mutable std::mutex m;
    std::condition_variable stopCv;
    bool stopping = false;
    std::map<std::pair<QByteArray, QString>, Handler> routes;
    std::unique_ptr<Reply> fixed;
    std::vector<Request> received;
    AcceptedConnections connections;

    // Runs on a worker thread of the library, possibly for several requests at once. The request
    // is copied into the Qt types first, so the record does not depend on the library's objects.
    void handle(const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.method = QByteArray::fromStdString(req.method);
        r.path = QString::fromStdString(req.path);
        // The target "/a?x=1&y=2" leaves "x=1&y=2" in query; without a "?" the query stays empty.
        const auto q = req.target.find('?');
        if (q != std::string::npos)
            r.query = QString::fromStdString(req.target.substr(q + 1));
        for (const auto& [k, v] : req.headers)
            r.headers.append({QByteArray::fromStdString(k), QByteArray::fromStdString(v)});
        r.body = QByteArray::fromStdString(req.body);
        // ssl is null on a plain HTTP server. The name is null when the client announced none, as
        // is usual when it connects to a bare IP address.
        if (req.ssl) {
            const char* name = SSL_get_servername(req.ssl, TLSEXT_NAMETYPE_host_name);
            r.sni = name ? QString::fromUtf8(name) : QString();
        }
        Handler h;
        Reply reply;
        {
            // The request is recorded before its handler runs, so a handler or a test that looks
            // at received() finds it there. The handler is copied out and called after the lock is
            // released; called under it, a handler that uses on() or received() would deadlock.
            std::lock_guard lock(m);
            received.push_back(r);
            auto it = routes.find({r.method, r.path});
            if (it == routes.end())
                it = std::find_if(routes.begin(), routes.end(), [&](const auto& route) {
                    const QString& p = route.first.second;
                    return route.first.first == r.method && p.endsWith(QLatin1String("/*")) &&
                           r.path.startsWith(p.chopped(1));
                });
            // A matching route comes first, then the reply set with always(), then 404.
            if (it != routes.end())
                h = it->second;
            else if (fixed)
                reply = *fixed;
            else
                reply = Reply::json(R"({"error":"not found"})", 404);
        }
        if (h)
            reply = h(r);
        if (reply.delayMs > 0) {
            std::unique_lock lock(m);
            // Waits on the condition variable instead of sleeping, so the destructor can end a
            // long delay at once. The predicate also covers a stop that was signalled before the
            // wait began.
            stopCv.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopping; });
        }
        res.status = reply.status;
        for (const auto& [k, v] : reply.headers)
            res.set_header(k.toStdString(), v.toStdString());
        const std::string body = reply.body.toStdString();
        const std::string type = reply.contentType.toStdString();
        if (reply.drop) {
            // The full size is announced but only half is written, and returning false makes the
            // library give up the connection. A body of 10 bytes promises 10 and sends 5; a body
            // of one byte sends none of it. The body is captured by value because the provider
            // runs after this method has returned.
            res.set_content_provider(body.size(), type,
                                     [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset == 0 && body.size() > 1)
                                             sink.write(body.data(), body.size() / 2);
                                         return false;
                                     });
        } else {
            res.set_content(body, type);
        }
    }
};

FakeHttpsServer::FakeHttpsServer() : FakeHttpsServer(Options{}) {}

// Sets the server up in a fixed order: TLS context, handlers, port, thread. A failure before the
// thread starts throws, and there is then nothing to join.
FakeHttpsServer::FakeHttpsServer(const Options& options) : d(std::make_unique<Impl>()) {
    d->options = options;
    if (options.tls) {
        const TestTlsPki& pki = TestTlsPki::get();
        QString cert = pki.serverCertPem;
        switch (options.certificate) {
        case Certificate::Valid:
            break;
        case Certificate::Untrusted:
            cert = pki.untrustedPem;
            break;
        case Certificate::WrongName:
            cert = pki.wrongNamePem;
            break;
        case Certificate::Expired:
            cert = pki.expiredPem;
            break;
        }
        const std::string certPath = cert.toStdString();
        const std::string keyPath = pki.serverKeyPem.toStdString();
        const int maxVersion = options.maxTlsVersion;
        // The result tells the library whether the context is usable; false, for example on an
        // unreadable PEM file, makes is_valid() false below. Paths and version are captured as
        // copies.
        d->server = std::make_unique<httplib::SSLServer>([=](SSL_CTX& ctx) {
            SSL_CTX_set_options(&ctx, SSL_OP_NO_COMPRESSION);
            if (maxVersion) {
                // OpenSSL 3 refuses TLS 1.0 and 1.1 above security level 0. The minimum is lowered
                // too, since a system-wide minimum above maxVersion would leave no version to
                // agree on. With maxTlsVersion 0 the library's defaults stay.
                SSL_CTX_set_security_level(&ctx, 0);
                SSL_CTX_set_min_proto_version(&ctx, TLS1_VERSION);
                SSL_CTX_set_max_proto_version(&ctx, maxVersion);
            }
            return SSL_CTX_use_certificate_chain_file(&ctx, certPath.c_str()) == 1 &&
                   SSL_CTX_use_PrivateKey_file(&ctx, keyPath.c_str(), SSL_FILETYPE_PEM) == 1;
        });
    } else {
        d->server = std::make_unique<httplib::Server>();
    }
    if (!d->server->is_valid())
        throw std::runtime_error("fake HTTPS server: TLS set-up failed");
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { d->handle(req, res); };
    // The catch-all pattern leaves the choice of route to handle(), so on() can add or replace
    // routes while the server is running.
    d->server->Get(".*", handler);
    d->server->Post(".*", handler);
    d->server->Put(".*", handler);
    d->server->Delete(".*", handler);
    d->server->Patch(".*", handler);
    d->server->set_tcp_nodelay(true);
    d->server->set_read_timeout(5, 0);
    d->connections.follow(*d->server);
    // Binding is separate from listening so that the port is known before the thread starts;
    // port() and url() need no lock for that reason.
    d->port = d->server->bind_to_any_port("127.0.0.1");
    if (d->port <= 0)
        throw std::runtime_error("fake HTTPS server: no port");
    d->thread = std::thread([this] { d->server->listen_after_bind(); });
    // Stopping a server that is not yet running would have no effect, so the constructor waits
    // here; the test can also connect as soon as it returns.
    while (!d->server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag is set under the mutex so that a delayed reply cannot miss it between its check and its
// wait. The join comes last, because the thread works on d->server, which is destroyed with d
// after this body.
FakeHttpsServer::~FakeHttpsServer() {
    {
        std::lock_guard lock(d->m);
        d->stopping = true;
    }
    d->stopCv.notify_all();
    d->server->stop();
    d->connections.shut(d->port);
    if (d->thread.joinable())
        d->thread.join();
}

// A request already being answered keeps its own copy of the old handler; the new one serves the
// requests after it.
void FakeHttpsServer::on(const QByteArray& method, const QString& path, Handler handler) {
    std::lock_guard lock(d->m);
    d->routes[{method, path}] = std::move(handler);
}

void FakeHttpsServer::always(const Reply& reply) {
    std::lock_guard lock(d->m);
    d->fixed = std::make_unique<Reply>(reply);
}

int FakeHttpsServer::port() const {
    return d->port;
}

QString FakeHttpsServer::url() const {
    return url(QStringLiteral("127.0.0.1"));
}

QString FakeHttpsServer::url(const QString& host) const {
    return QStringLiteral("%1://%2:%3").arg(d->options.tls ? "https" : "http", host).arg(d->port);
}

QString FakeHttpsServer::resolveEntry(const QString& host) const {
    return QStringLiteral("%1:%2:127.0.0.1").arg(host).arg(d->port);
}

// Returns a copy made under the lock, so the caller can walk through it while further requests
// arrive.
std::vector<FakeHttpsServer::Request> FakeHttpsServer::received() const {
    std::lock_guard lock(d->m);
    return d->received;
}

// Forgets the requests only; routes and the fixed reply stay in force.
void FakeHttpsServer::clearReceived() {
    std::lock_guard lock(d->m);
    d->received.clear();
}

// Port 0 lets the kernel choose a free port and getsockname reads the choice back in network byte
// order. After the close a connection is refused until some other socket takes the port.
int unusedLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

} // namespace testsupport
