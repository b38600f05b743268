#pragma once

// A blocking call of an outside service on the main thread never leaves the screen frozen
// without a word: once the call has taken longer than a moment, a circular progress window
// shows what is awaited and keeps turning (and the program's windows keep being drawn)
// until the answer, a failure or the time-out. Keyboard and mouse input waits meanwhile,
// so nothing else starts in the middle of the call. On other threads it does nothing.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <functional>

namespace framework {
class TfrmProgressKruzni;
}
namespace netio {
class HttpClient;
}

namespace net {

class TCekanjePoziva {
public:
    // Watches the client's transfers while this object lives (the client's own progress
    // callback, when it has one, is still called).
    TCekanjePoziva(netio::HttpClient& http, QString poruka, QString naslov = {});
    ~TCekanjePoziva();
    TCekanjePoziva(const TCekanjePoziva&) = delete;
    TCekanjePoziva& operator=(const TCekanjePoziva&) = delete;

    // How long a call runs before the window appears.
    static inline int OdgodaMs = 300;

private:
    void korak();

    netio::HttpClient& http_;
    std::function<bool(qint64, qint64)> prethodni_;
    QString poruka_;
    QString naslov_;
    bool aktivno_ = false;
    QElapsedTimer trajanje_;
    QElapsedTimer crtanje_;
    QPointer<framework::TfrmProgressKruzni> prozor_;
    int pozicija_ = 0;
};

} // namespace net
