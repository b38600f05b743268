/*
 * Sends HTTP requests over one libcurl handle per client and returns the answer as an
 * HttpResponse. Get and Post lead to Request, which saves the cookies, resets the handle, sets all
 * options anew and then performs the request, following redirects itself in a loop. While a
 * transfer runs, collect fills the body up to a limit and collectHeader rebuilds the status line
 * and headers. The handle and saved cookies last between requests, so one client serves one
 * request at a time; only the default CA path is shared between clients, under a mutex.
 * JsonOdgovor turns a finished response into JSON.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/CurlSupport.h"

#include <QList>
#include <QMutex>
#include <QUrl>
#include <utility>

namespace netio {

namespace http_detail {

// Guards gDefaultCaFile, which clients on different threads may read while another sets it;
// readers take a copy under the lock.
QMutex gCaMutex;
QString gDefaultCaFile;

// The body as it arrives; past the limit (when there is one) the transfer stops.
struct BodySink {
    QByteArray* body = nullptr;
    qint64 limit = 0;
    bool tooBig = false;
};

size_t collect(char* data, size_t size, size_t n, void* out) {
    auto* sink = static_cast<BodySink*>(out);
    // Tested before appending, so the body does not grow past the limit. The returned 0 makes
    // libcurl fail the transfer, and tooBig tells Request why.
    if (sink->limit > 0 && sink->body->size() + static_cast<qint64>(size * n) > sink->limit) {
        sink->tooBig = true;
        return 0;
    }
    sink->body->append(data, static_cast<qsizetype>(size * n));
    return size * n;
}

size_t collectHeader(char* data, size_t size, size_t n, void* out) {
    auto* r = static_cast<HttpResponse*>(out);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * n)).trimmed();
    if (line.startsWith("HTTP/")) {
        r->headers.clear(); // a new answer after a redirect or 100 Continue
        r->statusLine = line;
        const QList<QByteArray> parts = line.split(' ');
        // The reason may contain spaces, so it is cut by position: in "HTTP/1.1 404 Not Found" the
        // first parts have 8 and 3 characters, plus 2 spaces, so the text from 13 on is "Not
        // Found". A line without a reason, such as "HTTP/2 200", gives an empty one.
        r->reason = parts.size() > 2 ? line.mid(parts[0].size() + parts[1].size() + 2) : QByteArray();
    } else {
        const qsizetype colon = line.indexOf(':');
        // The blank line that ends the headers has no colon and is skipped.
        if (colon > 0)
            r->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * n;
}

} // namespace http_detail

using namespace http_detail;

QByteArray HttpResponse::header(const QByteArray& name) const {
    // Searched from the end, so when a header is repeated the last one counts.
    for (qsizetype i = headers.size() - 1; i >= 0; --i)
        if (headers[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return headers[i].second;
    return {};
}

QByteArray HttpResponse::mediaType() const {
    QByteArray t = contentType();
    // Parameters are cut off and case is levelled: "Text/HTML; charset=utf-8" becomes "text/html".
    const qsizetype semi = t.indexOf(';');
    if (semi >= 0)
        t.truncate(semi);
    return t.trimmed().toLower();
}

struct HttpClient::Impl {
    CURL* curl = nullptr;
    // The cookies of earlier requests while the handle is reset between requests, as
    // Netscape cookie-file lines; cookiesOn: the last request had the cookie engine on.
    QList<QByteArray> cookies;
    bool cookiesOn = false;
    ~Impl() {
        if (curl)
            curl_easy_cleanup(curl);
    }
};

HttpClient::HttpClient() : d(std::make_unique<Impl>()) {
    detail::ensureCurl();
    d->curl = curl_easy_init();
}

HttpClient::~HttpClient() = default;

void HttpClient::setHeader(const QByteArray& name, const QByteArray& value) {
    // Removing first, without regard to case, keeps one entry per name: setting "x-id" replaces an
    // earlier "X-Id".
    removeHeader(name);
    headers_.append({name, value});
}

void HttpClient::removeHeader(const QByteArray& name) {
    headers_.removeIf([&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
}

void HttpClient::setDefaultCaFile(const QString& path) {
    QMutexLocker lock(&gCaMutex);
    gDefaultCaFile = path;
}

QString HttpClient::defaultCaFile() {
    QMutexLocker lock(&gCaMutex);
    return gDefaultCaFile;
}

HttpResponse HttpClient::Get(const QString& url) {
    return Request("GET", url);
}

HttpResponse HttpClient::Post(const QString& url, const QByteArray& body) {
    return Request("POST", url, body);
}

HttpResponse HttpClient::Request(const QByteArray& method, const QString& url, const QByteArray& body) {
    const QString host = QUrl(url).host();
    CURL* c = d->curl;
    if (!c)
        throw ENetError(NetErrorKind::Other, ENetError::sentence(NetErrorKind::Other, host),
                        QStringLiteral("curl"));
    // Keep the connection and the cookies of earlier requests, forget their options. libcurl
    // loses (and leaks) the cookie-file list on reset, so the cookies are taken out first, the
    // list dropped (which empties the engine), and the cookies put back below.
    if (d->cookiesOn) {
        curl_slist* held = nullptr;
        curl_easy_getinfo(c, CURLINFO_COOKIELIST, &held);
        d->cookies.clear();
        for (const curl_slist* i = held; i; i = i->next)
            d->cookies.append(QByteArray(i->data));
        curl_slist_free_all(held);
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, nullptr);
        d->cookiesOn = false;
    }
    // The connection stays open across the reset. The reset also drops the pointers to the
    // previous call's local variables, such as its error buffer and sink.
    curl_easy_reset(c);

    HttpResponse r;
    char errbuf[CURL_ERROR_SIZE] = {0};
    const QByteArray u = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    // The handle holds pointers to sink and r until the loop below ends, so both must stay in this
    // scope and in place.
    BodySink sink{&r.body, MaxResponseBytes};
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &r);

    // TLS: 1.2 or newer, the peer and its name always checked.
    curl_easy_setopt(c, CURLOPT_SSLVERSION,
                     static_cast<long>(CURL_SSLVERSION_TLSv1_2) |
                         static_cast<long>(CURL_SSLVERSION_MAX_DEFAULT));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = (CaFile.isEmpty() ? defaultCaFile() : CaFile).toLocal8Bit();
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());

    if (ConnectTimeout > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ConnectTimeout));
    // Redirects are followed below, one at a time, and only within the same scheme, host and
    // port: a body (a password, an API key) is never posted on to another server or over http.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // With cookies off for one request, the saved lines stay in d->cookies unsent and return to
    // the engine when a later request allows cookies.
    if (AllowCookies) {
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, ""); // the in-memory cookie store of this client
        for (const QByteArray& line : std::as_const(d->cookies))
            curl_easy_setopt(c, CURLOPT_COOKIELIST, line.constData());
        d->cookiesOn = true;
    }
    const QByteArray ua = UserAgent;
    if (!ua.isEmpty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, ua.constData());

    curl_slist* list = nullptr;
    // curl_slist_append copies the text, so the temporary line may go away after the call.
    auto add = [&](const QByteArray& line) { list = curl_slist_append(list, line.constData()); };
    // A null body means no body at all, so no type is sent; an empty but non-null one still gets
    // its Content-Type.
    if (!ContentType.isEmpty() && !body.isNull())
        add("Content-Type: " + ContentType);
    if (!Accept.isEmpty())
        add("Accept: " + Accept);
    if (!AcceptCharset.isEmpty())
        add("Accept-Charset: " + AcceptCharset);
    for (const auto& h : headers_)
        add(h.first + ": " + h.second);
    // An empty value removes the header. libcurl would otherwise add "Expect: 100-continue" to
    // larger bodies and wait for the server's go-ahead before sending them.
    add("Expect:");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);

    curl_slist* resolve = nullptr;
    for (const QString& entry : Resolve)
        resolve = curl_slist_append(resolve, entry.toUtf8().constData());
    if (resolve)
        curl_easy_setopt(c, CURLOPT_RESOLVE, resolve);

    if (method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else {
        // Other methods, such as PUT, are sent as a POST under another name, so the body goes out
        // the same way.
        if (method != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl keeps only the pointer, so body must live until the last perform; the size is
        // given separately because the data may contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }

    detail::ProgressWatch watch;
    watch.callback = OnProgress;
    watch.readTimeoutMs = ReadTimeout;
    watch.install(c);
    watch.start();

    CURLcode rc = CURLE_OK;
    // Each round is one request. With RedirectMaximum at 5, up to six are sent, and if the sixth
    // answer is again a redirect the caller receives it as it is.
    for (int skok = 0;; ++skok) {
        rc = curl_easy_perform(c);
        // Exceeding the limit also gives a write error in rc; both cases leave here and are told
        // apart after the loop.
        if (rc != CURLE_OK || sink.tooBig)
            break;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
        char* dalje = nullptr;
        curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &dalje);
        const bool preusmjerenje =
            r.status == 301 || r.status == 302 || r.status == 303 || r.status == 307 || r.status == 308;
        if (!HandleRedirects || !preusmjerenje || !dalje || skok >= RedirectMaximum)
            break;
        char* sada = nullptr;
        curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &sada);
        const QUrl od(QString::fromUtf8(sada ? sada : u.constData())), cilj(QString::fromUtf8(dalje));
        if (!detail::istoIshodiste(od, cilj))
            break; // the caller gets the redirect itself
        // dalje points into memory owned by the handle, so the address is copied before the handle
        // is changed.
        const QByteArray sljedeci(dalje);
        curl_easy_setopt(c, CURLOPT_URL, sljedeci.constData());
        // 303, and 301/302 after a POST, go on as a GET without the body (as browsers do).
        if (r.status == 303 || ((r.status == 301 || r.status == 302) && method == "POST")) {
            // Clears a method name such as PUT, which would otherwise still be sent in place of
            // GET. On 307 and 308 this block is skipped, so method and body are repeated.
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, nullptr);
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        }
        // Drops the redirect's own answer, so the next body starts empty and the limit applies to
        // each answer separately.
        r.body.clear();
        r.headers.clear();
        r.reason.clear();
        r.statusLine.clear();
        r.status = 0;
    }
    // libcurl uses both lists without copying them, so they are freed only after the last perform,
    // and before the throws below so that errors do not leak them.
    curl_slist_free_all(list);
    curl_slist_free_all(resolve);
    // Tested before rc, because curlError would turn the write error into a local file problem.
    if (sink.tooBig)
        throw ENetError(NetErrorKind::Aborted,
                        QStringLiteral("Odgovor poslužitelja %1 veći je od dopuštenih %2 bajtova.")
                            .arg(host)
                            .arg(MaxResponseBytes),
                        QStringLiteral("answer above MaxResponseBytes"));
    if (rc != CURLE_OK)
        throw detail::curlError(rc, host, errbuf, watch.idleTimedOut);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    char* effective = nullptr;
    curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective);
    // After redirects this is the address that really answered; JsonOdgovor takes the host for its
    // message from it.
    r.url = effective ? QString::fromUtf8(effective) : url;
    return r;
}

nlohmann::json JsonOdgovor(const HttpResponse& response) {
    const QString host = QUrl(response.url).host();
    const QByteArray text = response.body.trimmed();
    // The last argument turns parser exceptions off, so bad input comes back as a discarded value
    // and is reported as NotJson, like an empty body, with the first 200 bytes as detail.
    nlohmann::json j =
        nlohmann::json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (text.isEmpty() || j.is_discarded())
        throw ENetError(NetErrorKind::NotJson, ENetError::sentence(NetErrorKind::NotJson, host),
                        QString::fromUtf8(text.left(200)));
    return j;
}

} // namespace netio
