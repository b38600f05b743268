#pragma once

#include <QString>
#include <stdexcept>

namespace netio {

// What went wrong with a network call, as far as the user needs to know.
enum class NetErrorKind {
    Timeout,      // no answer within the time-out
    Refused,      // nobody listens on the address and port
    HostNotFound, // the host name does not resolve
    Certificate,  // the server's certificate is not trusted or not for this host
    Tls,          // no TLS 1.2+ session could be agreed
    Dropped,      // the connection closed before the answer was complete
    NotJson,      // the answer was expected to be JSON and is not
    Login,        // the server refused the user name or password
    NotFound,     // the file asked for is not on the server
    Aborted,      // the caller stopped the transfer
    LocalFile,    // a local file could not be read or written
    Other,
};

// A failed network call: message() is a Croatian sentence for the user, detail() the
// library's own text for the log.
class ENetError : public std::runtime_error {
public:
    ENetError(NetErrorKind kind, const QString& message, const QString& detail = {});
    NetErrorKind kind() const { return kind_; }
    const QString& message() const { return message_; }
    const QString& detail() const { return detail_; }

    // The Croatian sentence of a kind; `host` names the server.
    static QString sentence(NetErrorKind kind, const QString& host);

private:
    NetErrorKind kind_;
    QString message_;
    QString detail_;
};

} // namespace netio
