/*
 * Holds the libcurl handling that the HTTP and FTP clients have in common. A client calls
 * ensureCurl before it creates its handle, then for each call installs a ProgressWatch on that
 * handle and starts it just before performing. If the transfer fails, the result code and the
 * watch's idleTimedOut go to curlError, which builds the exception the client throws.
 */
#include "platform/net/CurlSupport.h"

#include <mutex>

namespace netio::detail {

void ensureCurl() {
    // Clients may be created on several threads at once; call_once makes the others wait until the
    // first has finished the global set-up.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool istoIshodiste(const QUrl& od, const QUrl& cilj) {
    const auto port = [](const QUrl& a) {
        // A missing port counts as the scheme's own, so https without a port equals https with
        // 443.
        return a.port(a.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return od.isValid() && cilj.isValid() && od.scheme().compare(cilj.scheme(), Qt::CaseInsensitive) == 0 &&
           od.host().compare(cilj.host(), Qt::CaseInsensitive) == 0 && port(od) == port(cilj);
}

ENetError curlError(CURLcode code, const QString& host, const char* errbuf, bool idleTimedOut) {
    const QString detail = QString::fromUtf8(errbuf && errbuf[0] ? errbuf : curl_easy_strerror(code));
    NetErrorKind kind = NetErrorKind::Other;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        kind = NetErrorKind::Timeout;
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        // xferinfo ends a transfer both for silence and for a callback that returned false, and
        // libcurl reports one code for both; only the flag tells them apart.
        kind = idleTimedOut ? NetErrorKind::Timeout : NetErrorKind::Aborted;
        break;
    case CURLE_COULDNT_CONNECT:
        kind = NetErrorKind::Refused;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        kind = NetErrorKind::HostNotFound;
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        kind = NetErrorKind::Certificate;
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
        kind = NetErrorKind::Tls;
        break;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_CANT_GET_HOST:
        kind = NetErrorKind::Dropped;
        break;
    case CURLE_LOGIN_DENIED:
        kind = NetErrorKind::Login;
        break;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        kind = NetErrorKind::NotFound;
        break;
    case CURLE_READ_ERROR:
    case CURLE_WRITE_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE:
        kind = NetErrorKind::LocalFile;
        break;
    default:
        break;
    }
    return ENetError(kind, ENetError::sentence(kind, host), detail);
}

void ProgressWatch::start() {
    idle.start();
    // No byte count equals -1, so the first call of xferinfo restarts the clock even at 0 bytes.
    lastMoved = -1;
    idleTimedOut = false;
}

int ProgressWatch::xferinfo(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                            curl_off_t ulnow) {
    auto* w = static_cast<ProgressWatch*>(self);
    const qint64 moved = static_cast<qint64>(dlnow + ulnow);
    if (moved != w->lastMoved) {
        w->lastMoved = moved;
        w->idle.restart();
    } else if (w->readTimeoutMs > 0 && w->idle.elapsed() > w->readTimeoutMs) {
        w->idleTimedOut = true;
        return 1;
    }
    if (w->callback) {
        // An upload of known size is reported by its sent bytes. If Put resumes at 300 of 1000
        // bytes, offset is 300 and ultotal 700, so after 50 more the callback gets 350 of 1000.
        const qint64 total = static_cast<qint64>(ultotal > 0 ? ultotal : dltotal);
        const qint64 done = static_cast<qint64>(ultotal > 0 ? ulnow : dlnow);
        if (!w->callback(w->offset + done, total > 0 ? w->offset + total : 0))
            return 1;
    }
    return 0;
}

void ProgressWatch::install(CURL* c) {
    // libcurl may wait on a silent socket without calling back; its own stall check (no byte
    // for the whole seconds of the time-out) wakes it, and the callback then ends the wait.
    if (readTimeoutMs > 0) {
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Rounded up to whole seconds: 1500 ms gives 2, and 1 ms gives 1, not 0, which would turn
        // the check off.
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>((readTimeoutMs + 999) / 1000));
    }
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ProgressWatch::xferinfo);
    // The handle keeps this pointer, so the watch must stay in place until the transfer ends.
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
}

} // namespace netio::detail
