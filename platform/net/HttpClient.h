#pragma once

#include "platform/net/NetError.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

namespace netio {

struct HttpResponse {
    long status = 0;
    QByteArray reason;     // the status line's text ("Not Found")
    QByteArray statusLine; // the whole last status line ("HTTP/1.1 404 Not Found")
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // as received, in order
    QString url;                                  // where the answer came from, after redirects

    // The last header of that name (case-insensitive), empty when there is none.
    QByteArray header(const QByteArray& name) const;
    QByteArray contentType() const { return header("Content-Type"); }
    // The content type without its parameters, in lower case ("application/json").
    QByteArray mediaType() const;
    bool isError() const { return status >= 400; }
};

// An HTTP(S) client on libcurl. One instance sends one request at a time and keeps its
// connection and (when accepted) its cookies between requests; instances are not shared
// between threads. TLS is 1.2 or newer, the server certificate and host name are always
// checked: against the CA file of the instance, else the process-wide CA file, else the
// system store. The server name (SNI) is the URL's host. Transport failures raise
// ENetError; an HTTP error status is an answer like any other (isError()).
class HttpClient {
public:
    HttpClient();
    virtual ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    int ConnectTimeout = 15000; // ms
    int ReadTimeout = 30000;    // ms without a byte moving; 0: no limit
    bool HandleRedirects = true;
    int RedirectMaximum = 5;
    bool AllowCookies = false;
    QByteArray ContentType; // of request bodies
    QByteArray Accept;
    QByteArray AcceptCharset;
    QByteArray UserAgent;
    // The longest answer body accepted; a longer one stops the transfer (ENetError Aborted).
    // Every client is bounded unless it sets a limit of its own; 0: no limit.
    static constexpr qint64 kDefaultMaxResponseBytes = 64 * 1024 * 1024;
    qint64 MaxResponseBytes = kDefaultMaxResponseBytes;
    QString CaFile; // PEM bundle of trusted authorities; empty: the process-wide one
    // Address overrides "host:port:address", as for a host that the resolver must not ask.
    QStringList Resolve;
    // Called while bytes move; returning false stops the transfer (ENetError Aborted).
    std::function<bool(qint64 done, qint64 total)> OnProgress;

    // Extra request header lines; setting a name again replaces its value.
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(const QByteArray& name);
    QList<QPair<QByteArray, QByteArray>> requestHeaders() const { return headers_; }

    HttpResponse Get(const QString& url);
    HttpResponse Post(const QString& url, const QByteArray& body);
    HttpResponse Request(const QByteArray& method, const QString& url, const QByteArray& body = {});

    // The process-wide trusted-authority file (empty: the system store).
    static void setDefaultCaFile(const QString& path);
    static QString defaultCaFile();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    QList<QPair<QByteArray, QByteArray>> headers_;
};

// The answer body as JSON; ENetError NotJson when it is empty or is not JSON.
nlohmann::json JsonOdgovor(const HttpResponse& response);

} // namespace netio
