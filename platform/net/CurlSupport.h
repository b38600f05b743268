#pragma once

// What the HTTP and FTP clients share of libcurl: one-time initialisation, the error
// classification and the progress watch that turns a silent connection into a time-out.

#include "platform/net/NetError.h"

#include <curl/curl.h>

#include <QElapsedTimer>
#include <QString>
#include <QUrl>
#include <functional>

namespace netio::detail {

void ensureCurl();

// True when both addresses have the same scheme, host and port (a scheme's own port when none
// is written): a redirect may be followed only so.
bool istoIshodiste(const QUrl& od, const QUrl& cilj);

// Maps a failed transfer to its kind and Croatian message; `errbuf` holds libcurl's text.
ENetError curlError(CURLcode code, const QString& host, const char* errbuf, bool idleTimedOut);

// Progress state of one transfer: the caller's callback and the idle time-out (no byte
// moved for readTimeoutMs ends the transfer).
struct ProgressWatch {
    std::function<bool(qint64 done, qint64 total)> callback;
    int readTimeoutMs = 0;
    qint64 offset = 0; // bytes already there when a resumed transfer starts
    qint64 lastMoved = -1;
    QElapsedTimer idle;
    bool idleTimedOut = false;

    void start();
    static int xferinfo(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                        curl_off_t ulnow);
    void install(CURL* c);
};

} // namespace netio::detail
