#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

namespace testsupport {

// An SMTP server on loopback that records what it receives. It speaks plain SMTP, implicit
// TLS (TLS from the first byte) or STARTTLS with a self-signed certificate of its own
// (see caFile()), and offers AUTH PLAIN and LOGIN; a login other than the configured one is
// refused with rejectReply and nothing is accepted on that connection.
class FakeSmtpServer {
public:
    enum class Tls { None, Implicit, StartTls };
    struct Options {
        Tls tls = Tls::None;
        QString user; // login accepted (with TLS); empty: no AUTH offered
        QString password;
        QByteArray rejectReply = "535 5.7.8 Username and Password not accepted.";
        int port = 0; // 0: any free port
    };
    struct Message {
        QString mailFrom;
        QStringList rcptTo;
        QString authUser;
        QString authMechanism;
        QByteArray data; // the message as sent, dot-unstuffed, CR LF line ends
    };

    // Throws std::runtime_error when the port cannot be had.
    explicit FakeSmtpServer(const Options& options);
    ~FakeSmtpServer();
    FakeSmtpServer(const FakeSmtpServer&) = delete;
    FakeSmtpServer& operator=(const FakeSmtpServer&) = delete;

    int port() const;
    // PEM file of the server's certificate, to be trusted by the client.
    QString caFile() const;
    QList<Message> messages() const;
    int refusedLogins() const;
    // Every command line received, in order (AUTH payloads included).
    QStringList commands() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A minimal MIME reader for assertions on recorded messages.
struct MimePart {
    QMap<QByteArray, QByteArray> headers; // lower-case names, unfolded values
    QByteArray body;                      // decoded (base64 or quoted-printable)
    QList<MimePart> parts;                // of a multipart body
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    // Parameter of a header value, e.g. param("content-type", "charset").
    QByteArray param(const QByteArray& headerName, const QByteArray& name) const;
};
MimePart parseMime(const QByteArray& message);
// The bytes of an RFC 2047 encoded word (B or Q encoding) and its charset; a value that is
// no encoded word comes back as it is.
QByteArray decodeHeaderWord(const QByteArray& value, QByteArray* charset = nullptr);

} // namespace testsupport
