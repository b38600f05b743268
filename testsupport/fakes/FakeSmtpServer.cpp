#include "testsupport/fakes/FakeSmtpServer.h"

#include <QDir>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testsupport {
namespace fake_smtp {

// A self-signed certificate for 127.0.0.1 and localhost, with its key.
struct Certificate {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    Certificate() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_set_version(cert, 2);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        const std::pair<int, const char*> extensions[] = {
            {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
            {NID_basic_constraints, "critical,CA:TRUE"}};
        for (const auto& [nid, value] : extensions) {
            X509_EXTENSION* ext = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert, key, EVP_sha256());
    }
    ~Certificate() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

// One client connection, plain or over TLS.
class Connection {
public:
    Connection(int fd, SSL_CTX* ctx) : fd_(fd), ctx_(ctx) {}
    ~Connection() {
        if (ssl_) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        ::close(fd_);
    }
    bool startTls() {
        ssl_ = SSL_new(ctx_);
        SSL_set_fd(ssl_, fd_);
        return SSL_accept(ssl_) == 1;
    }
    bool send(const QByteArray& line) {
        const QByteArray bytes = line + "\r\n";
        const int n = ssl_ ? SSL_write(ssl_, bytes.constData(), static_cast<int>(bytes.size()))
                           : static_cast<int>(::send(fd_, bytes.constData(), bytes.size(), MSG_NOSIGNAL));
        return n == bytes.size();
    }
    // Next line without its CR LF; false when the peer is gone or the time is up.
    bool readLine(QByteArray& line) {
        for (;;) {
            const qsizetype eol = buffer_.indexOf("\r\n");
            if (eol >= 0) {
                line = buffer_.left(eol);
                buffer_.remove(0, eol + 2);
                return true;
            }
            if (!ssl_ || SSL_pending(ssl_) == 0) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 20000) <= 0)
                    return false;
            }
            char chunk[16384];
            const int n = ssl_ ? SSL_read(ssl_, chunk, sizeof chunk)
                               : static_cast<int>(::recv(fd_, chunk, sizeof chunk, 0));
            if (n <= 0)
                return false;
            buffer_.append(chunk, n);
        }
    }
    bool tls() const { return ssl_ != nullptr; }

private:
    int fd_;
    SSL_CTX* ctx_;
    SSL* ssl_ = nullptr;
    QByteArray buffer_;
};

} // namespace fake_smtp
using fake_smtp::Certificate;
using fake_smtp::Connection;

struct FakeSmtpServer::Impl {
    Options options;
    int listenFd = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;
    Certificate certificate;
    SSL_CTX* ctx = nullptr;
    QTemporaryDir dir;
    QString caFile;
    mutable std::mutex mutex;
    QList<Message> messages;
    QStringList commands;
    int refused = 0;

    void run();
    void serve(int fd);
    void record(const QByteArray& command) {
        std::lock_guard lock(mutex);
        commands.append(QString::fromUtf8(command));
    }
};

FakeSmtpServer::FakeSmtpServer(const Options& options) : d(std::make_unique<Impl>()) {
    d->options = options;
    d->ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(d->ctx, d->certificate.cert);
    SSL_CTX_use_PrivateKey(d->ctx, d->certificate.key);
    d->caFile = QDir(d->dir.path()).filePath(QStringLiteral("fake-smtp.pem"));
    if (FILE* f = std::fopen(d->caFile.toLocal8Bit().constData(), "w")) {
        PEM_write_X509(f, d->certificate.cert);
        std::fclose(f);
    }
    d->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(options.port));
    const int reuse = 1;
    ::setsockopt(d->listenFd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    socklen_t length = sizeof address;
    if (::bind(d->listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(d->listenFd, 8) != 0 ||
        ::getsockname(d->listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(d->listenFd);
        SSL_CTX_free(d->ctx);
        throw std::runtime_error("FakeSmtpServer: cannot listen on loopback");
    }
    d->port = ntohs(address.sin_port);
    d->thread = std::thread([this] { d->run(); });
}

FakeSmtpServer::~FakeSmtpServer() {
    d->stopping = true;
    ::shutdown(d->listenFd, SHUT_RDWR);
    d->thread.join();
    ::close(d->listenFd);
    SSL_CTX_free(d->ctx);
}

int FakeSmtpServer::port() const {
    return d->port;
}
QString FakeSmtpServer::caFile() const {
    return d->caFile;
}

QList<FakeSmtpServer::Message> FakeSmtpServer::messages() const {
    std::lock_guard lock(d->mutex);
    return d->messages;
}

int FakeSmtpServer::refusedLogins() const {
    std::lock_guard lock(d->mutex);
    return d->refused;
}

QStringList FakeSmtpServer::commands() const {
    std::lock_guard lock(d->mutex);
    return d->commands;
}

void FakeSmtpServer::Impl::run() {
    while (!stopping) {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0)
            continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        serve(fd);
    }
}

void FakeSmtpServer::Impl::serve(int fd) {
    Connection c(fd, ctx);
    if (options.tls == Tls::Implicit && !c.startTls())
        return;
    c.send("220 fake.smtp.local ESMTP ready");
    const bool authOffered = !options.user.isEmpty();
    bool authenticated = false;
    Message current;
    QByteArray line;
    while (c.readLine(line)) {
        record(line);
        const qsizetype space = line.indexOf(' ');
        const QByteArray verb = (space >= 0 ? line.left(space) : line).toUpper();
        const QByteArray argument = space >= 0 ? line.mid(space + 1) : QByteArray();
        if (verb == "EHLO" || verb == "HELO") {
            c.send("250-fake.smtp.local");
            if (options.tls == Tls::StartTls && !c.tls())
                c.send("250-STARTTLS");
            if (authOffered && c.tls())
                c.send("250-AUTH PLAIN LOGIN");
            c.send("250 8BITMIME");
        } else if (verb == "STARTTLS" && options.tls == Tls::StartTls && !c.tls()) {
            c.send("220 Ready to start TLS");
            if (!c.startTls())
                return;
        } else if (verb == "AUTH" && authOffered && c.tls()) {
            const QList<QByteArray> words = argument.split(' ');
            const QByteArray mechanism = words.value(0).toUpper();
            QByteArray user, password;
            if (mechanism == "PLAIN") {
                QByteArray payload = words.value(1);
                if (payload.isEmpty()) {
                    c.send("334 ");
                    if (!c.readLine(payload))
                        return;
                    record(payload);
                }
                const QList<QByteArray> fields = QByteArray::fromBase64(payload).split('\0');
                user = fields.value(1);
                password = fields.value(2);
            } else if (mechanism == "LOGIN") {
                QByteArray answer = words.value(1);
                if (answer.isEmpty()) {
                    c.send("334 VXNlcm5hbWU6");
                    if (!c.readLine(answer))
                        return;
                    record(answer);
                }
                user = QByteArray::fromBase64(answer);
                c.send("334 UGFzc3dvcmQ6");
                if (!c.readLine(answer))
                    return;
                record(answer);
                password = QByteArray::fromBase64(answer);
            } else {
                c.send("504 5.5.4 Unrecognized authentication type");
                continue;
            }
            if (QString::fromUtf8(user) == options.user && QString::fromUtf8(password) == options.password) {
                authenticated = true;
                current.authUser = QString::fromUtf8(user);
                current.authMechanism = QString::fromLatin1(mechanism);
                c.send("235 2.7.0 Authentication successful");
            } else {
                {
                    std::lock_guard lock(mutex);
                    ++refused;
                }
                c.send(options.rejectReply);
            }
        } else if (verb == "MAIL") {
            if (authOffered && !authenticated) {
                c.send("530 5.7.0 Authentication required");
                continue;
            }
            const qsizetype open = argument.indexOf('<');
            current.mailFrom = QString::fromUtf8(argument.mid(open + 1, argument.indexOf('>') - open - 1));
            current.rcptTo.clear();
            c.send("250 2.1.0 OK");
        } else if (verb == "RCPT") {
            const qsizetype open = argument.indexOf('<');
            current.rcptTo.append(
                QString::fromUtf8(argument.mid(open + 1, argument.indexOf('>') - open - 1)));
            c.send("250 2.1.5 OK");
        } else if (verb == "DATA") {
            if (current.rcptTo.isEmpty()) {
                c.send("503 5.5.1 No recipients");
                continue;
            }
            c.send("354 End data with <CR><LF>.<CR><LF>");
            QByteArray data;
            QByteArray dataLine;
            while (true) {
                if (!c.readLine(dataLine))
                    return;
                if (dataLine == ".")
                    break;
                if (dataLine.startsWith('.'))
                    dataLine.remove(0, 1);
                data += dataLine + "\r\n";
            }
            current.data = data;
            {
                std::lock_guard lock(mutex);
                messages.append(current);
            }
            c.send("250 2.0.0 Queued");
        } else if (verb == "RSET") {
            current.rcptTo.clear();
            c.send("250 2.0.0 OK");
        } else if (verb == "NOOP") {
            c.send("250 2.0.0 OK");
        } else if (verb == "QUIT") {
            c.send("221 2.0.0 Bye");
            return;
        } else {
            c.send("502 5.5.2 Command not recognized");
        }
    }
}

// ---------------------------------------------------------------- MIME reading

namespace {

QByteArray decodeQuotedPrintable(const QByteArray& in) {
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 1 < in.size()) {
            if (in[i + 1] == '\r' && i + 2 < in.size() && in[i + 2] == '\n') {
                i += 2;
                continue;
            }
            if (in[i + 1] == '\n') {
                i += 1;
                continue;
            }
            if (i + 2 < in.size()) {
                out += QByteArray::fromHex(in.mid(i + 1, 2));
                i += 2;
                continue;
            }
        }
        out += in[i];
    }
    return out;
}

} // namespace

QByteArray MimePart::param(const QByteArray& headerName, const QByteArray& name) const {
    for (QByteArray item : header(headerName).split(';')) {
        item = item.trimmed();
        const qsizetype eq = item.indexOf('=');
        if (eq > 0 && item.left(eq).trimmed().toLower() == name.toLower()) {
            QByteArray value = item.mid(eq + 1).trimmed();
            if (value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

MimePart parseMime(const QByteArray& message) {
    MimePart part;
    qsizetype split = message.indexOf("\r\n\r\n");
    const QByteArray head = split >= 0 ? message.left(split) : message;
    const QByteArray body = split >= 0 ? message.mid(split + 4) : QByteArray();
    QByteArray name, value;
    auto flush = [&] {
        if (!name.isEmpty())
            part.headers.insert(name.toLower(), value.trimmed());
        name.clear();
        value.clear();
    };
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.left(line.size() - 1) : line;
        if (!l.isEmpty() && (l[0] == ' ' || l[0] == '\t')) {
            value += ' ' + l.trimmed();
            continue;
        }
        flush();
        const qsizetype colon = l.indexOf(':');
        if (colon > 0) {
            name = l.left(colon);
            value = l.mid(colon + 1);
        }
    }
    flush();
    const QByteArray type = part.header("content-type").toLower();
    if (type.startsWith("multipart/")) {
        const QByteArray boundary = "--" + part.param("content-type", "boundary");
        qsizetype pos = body.indexOf(boundary);
        while (pos >= 0) {
            pos += boundary.size();
            if (body.mid(pos, 2) == "--")
                break;
            pos = body.indexOf("\r\n", pos) + 2;
            qsizetype next = body.indexOf("\r\n" + boundary, pos);
            if (next < 0)
                break;
            part.parts.append(parseMime(body.mid(pos, next - pos)));
            pos = next + 2;
        }
        return part;
    }
    const QByteArray encoding = part.header("content-transfer-encoding").toLower();
    if (encoding == "base64")
        part.body = QByteArray::fromBase64(body);
    else if (encoding == "quoted-printable")
        part.body = decodeQuotedPrintable(body);
    else
        part.body = body;
    return part;
}

QByteArray decodeHeaderWord(const QByteArray& value, QByteArray* charset) {
    const QByteArray v = value.trimmed();
    if (!v.startsWith("=?") || !v.endsWith("?="))
        return value;
    const QList<QByteArray> fields = v.mid(2, v.size() - 4).split('?');
    if (fields.size() != 3)
        return value;
    if (charset)
        *charset = fields[0];
    if (fields[1].toUpper() == "B")
        return QByteArray::fromBase64(fields[2]);
    QByteArray q = fields[2];
    q.replace('_', ' ');
    return decodeQuotedPrintable(q);
}

} // namespace testsupport
