/*
 * Keeps a Socket.IO connection over a WebSocket on a thread of its own. TSocketIOThread is the
 * owner's side: Start creates the thread and its worker, Emit and CloseConnection queue work for
 * it, and deliver queues events back. The worker opens the socket, watches the heartbeat and sorts
 * the packets; an ending connection goes through prekini and zavrsi, which quits the thread. The
 * worker uses the owner's fields directly, so the destructor waits for the thread before the
 * object goes.
 */
#include "net/SocketIOThread.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <algorithm>
#include <stdexcept>

namespace net {

// The part of a connection that lives on its own thread: the WebSocket, the heartbeat check
// and the packet handling.
class SocketIORadnik : public QObject {
public:
    explicit SocketIORadnik(TSocketIOThread* v) : v_(v) {}

    // Called from the thread's started signal, so the socket and the timer are created on the
    // thread that uses them, as Qt requires.
    void pokreni() {
        ws_ = new QWebSocket(v_->FLocal ? "https://" + v_->FHost : "http://" + v_->FHost,
                             QWebSocketProtocol::VersionLatest, this);
        // A longer frame is refused by its header, before its bytes are read; a longer message
        // of several frames once the frames so far exceed it.
        const quint64 najvise = static_cast<quint64>(std::max<qint64>(v_->MaxMessageBytes, 1));
        ws_->setMaxAllowedIncomingFrameSize(najvise);
        ws_->setMaxAllowedIncomingMessageSize(najvise);
        provjera_ = new QTimer(this);
        provjera_->setInterval(100);
        connect(provjera_, &QTimer::timeout, this, [this] { provjeri(); });
        connect(ws_, &QWebSocket::connected, this, [this] {
            odSpajanja_.start();
            provjera_->start();
        });
        connect(ws_, &QWebSocket::textMessageReceived, this, [this](const QString& t) {
            try {
                obradi(t);
            } catch (const std::exception&) {
                // A malformed packet ends the connection; the exception itself must not escape
                // into Qt's event loop.
                prekini(true);
            }
        });
        connect(ws_, &QWebSocket::disconnected, this, [this] { prekini(true); });
        connect(ws_, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
                [this](QAbstractSocket::SocketError) { prekini(true); });
        connect(ws_, &QWebSocket::sslErrors, this, [this](const QList<QSslError>&) { prekini(true); });
        QNetworkRequest req{QUrl(v_->Url())};
        if (!v_->FLocal) {
            QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
            ssl.setProtocol(QSsl::TlsV1_2OrLater);
            // A certificate that fails the check raises sslErrors, and the handler above then ends
            // the connection.
            ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
            req.setSslConfiguration(ssl);
        }
        ws_->open(req);
    }

    // Runs on the socket's thread. Text that Emit queued before a stop but that is reached after
    // it is dropped silently.
    void posalji(const QString& tekst) {
        if (ws_ && !zaustavlja_)
            ws_->sendTextMessage(tekst);
    }

    // DisconnectSocket (prijavi) or a stop asked for: "disconnected" at most once, "41" when
    // the client had connected, then the socket closes and the thread ends.
    void prekini(bool prijavi) {
        // Closing the socket below signals its end again; the first cause counts.
        if (zaustavlja_)
            return;
        zaustavlja_ = true;
        // Qt WebSockets closes a connection whose message is above the bound it was given with
        // "too much data", before the socket reports its end.
        if (ws_ && ws_->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
            v_->postaviGresku(
                QStringLiteral("Poruka Socket.IO poslužitelja %1 veća je od dopuštenih %2 bajtova: "
                               "veza je prekinuta.")
                    .arg(v_->FHost)
                    .arg(v_->MaxMessageBytes));
        if (prijavi) {
            // Cleared before the event is queued, so a handler of "disconnected" already finds
            // Emit refusing.
            v_->connected_ = false;
            v_->deliver("disconnected", v_->Greska());
        }
        v_->connected_ = false;
        if (provjera_)
            provjera_->stop();
        // A socket that is already unconnected will not signal its end again, so there is nothing
        // to wait for.
        if (!ws_ || ws_->state() == QAbstractSocket::UnconnectedState) {
            zavrsi();
            return;
        }
        if (fConnected_ && ws_->state() == QAbstractSocket::ConnectedState)
            ws_->sendTextMessage("41");
        // The socket's end or one second, whichever comes first, finishes the work; zavrseno_
        // makes the later call do nothing.
        connect(ws_, &QWebSocket::disconnected, this, [this] { zavrsi(); });
        QTimer::singleShot(1000, this, [this] { zavrsi(); });
        ws_->close();
    }

private:
    // The socket is never deleted inside one of its own signals: the end runs from the event
    // loop.
    void zavrsi() {
        if (zavrseno_)
            return;
        zavrseno_ = true;
        QMetaObject::invokeMethod(
            this, [this] { zavrsiSada(); }, Qt::QueuedConnection);
    }

    void zavrsiSada() {
        if (ws_) {
            // Detached first, so that abort cannot signal back into this object while the socket
            // is being taken down.
            ws_->disconnect(this);
            ws_->abort();
            delete ws_;
            ws_ = nullptr;
        }
        delete provjera_;
        provjera_ = nullptr;
        thread()->quit();
    }

    void provjeri() {
        if (zaustavlja_)
            return;
        if (!otvoren_) {
            // The open packet comes right after the handshake; without it there is no
            // heartbeat to wait for.
            if (odSpajanja_.elapsed() > 1000)
                prekini(true);
            return;
        }
        const qint64 proteklo = zadnjiPing_.elapsed();
        // Heartbeat packets restart the clock. With an interval of 25000 and a time-out of 20000,
        // the connection is given up after more than 45 seconds without one. The sum is taken in
        // 64 bits so that large values cannot overflow an int.
        if (proteklo > qint64(v_->pingInterval_) + v_->pingTimeout_)
            prekini(true);
        else if (proteklo > v_->pingInterval_ && serverOdgovara_)
            ws_->sendTextMessage("2");
    }

    // The first digit is the Engine.IO type: 0 opens, 2 is a ping, 3 a pong, and 4 carries a
    // Socket.IO packet whose own type comes next.
    void obradi(const QString& t) {
        if (t.isEmpty())
            return;
        if (t.startsWith('0')) {
            const int od = t.indexOf('{');
            QJsonParseError e{};
            // Parsing starts at the first brace; without one the text left is empty, the parse
            // fails and the packet is refused.
            const QJsonDocument d = QJsonDocument::fromJson(t.mid(od < 0 ? t.size() : od).toUtf8(), &e);
            if (e.error != QJsonParseError::NoError || !d.isObject())
                throw std::runtime_error("Neispravan Engine.IO paket otvaranja");
            const QJsonObject o = d.object();
            sid_ = o.value("sid").toString();
            v_->pingInterval_ = o.value("pingInterval").toInt();
            v_->pingTimeout_ = o.value("pingTimeout").toInt();
            ws_->sendTextMessage("40");
            // Means that "40" was sent, not that the server confirmed it. That is enough for
            // prekini to say goodbye with "41".
            fConnected_ = true;
            otvoren_ = true;
            zadnjiPing_.start();
        } else if (t == "2") {
            ws_->sendTextMessage("3");
            ++v_->pingsAnswered_;
            zadnjiPing_.start();
        } else if (t == "3") {
            serverOdgovara_ = true;
            zadnjiPing_.start();
        } else if (t.startsWith("40")) {
            // Emit throws until this confirmation has come, even though the socket has been open
            // for a while.
            v_->connected_ = true;
            v_->deliver("connected", {});
        } else if (t.startsWith("41")) {
            prekini(true);
        } else if (t.startsWith("42")) {
            QString ime, podaci;
            if (!TSocketIOThread::ParseEvent(t, ime, podaci))
                throw std::runtime_error("Neispravan Socket.IO događaj");
            v_->deliver(ime, podaci);
        }
        // Acknowledgements, errors, binary packets and the other Engine.IO packets change
        // nothing.
    }

    TSocketIOThread* v_;
    QWebSocket* ws_ = nullptr;
    QTimer* provjera_ = nullptr;
    QElapsedTimer odSpajanja_;
    QElapsedTimer zadnjiPing_;
    QString sid_;
    bool otvoren_ = false;
    bool fConnected_ = false;
    bool serverOdgovara_ = false;
    bool zaustavlja_ = false;
    bool zavrseno_ = false;
};

TSocketIOThread::TSocketIOThread(const QString& Host, const QString& Path) : FHost(Host), FPath(Path) {
    if (Host.contains("localhost")) {
        FLocal = true;
        bool ok = false;
        // "localhost:3010" gives 3010. Without a colon the whole host is tried as a number, which
        // fails, and the port becomes 4000.
        const int p = Host.mid(Host.lastIndexOf(':') + 1).toInt(&ok);
        FPort = ok && Host.contains(':') ? p : 4000;
    }
    // Url begins its query with a slash of its own, so "/a/" would otherwise lead to "/a//?EIO=4".
    while (FPath.endsWith('/'))
        FPath.chop(1);
}

TSocketIOThread::~TSocketIOThread() {
    if (thread_) {
        if (thread_->isRunning()) {
            auto* r = static_cast<SocketIORadnik*>(radnik_);
            QMetaObject::invokeMethod(
                r, [r] { r->prekini(false); }, Qt::QueuedConnection);
            // Three seconds leave room for the one-second limit in prekini; after that the event
            // loop is told to quit and the wait has no limit.
            thread_->wait(3000);
            if (thread_->isRunning()) {
                thread_->quit();
                thread_->wait();
            }
        }
        // The worker may be deleted from here only because its thread has ended.
        delete radnik_;
        delete thread_;
    }
}

QString TSocketIOThread::Greska() const {
    std::lock_guard<std::mutex> z(greskaMutex_);
    return greska_;
}

void TSocketIOThread::postaviGresku(const QString& greska) {
    std::lock_guard<std::mutex> z(greskaMutex_);
    greska_ = greska;
}

QString TSocketIOThread::Url() const {
    const QString upit = "/?EIO=4&transport=websocket&src=Welmo";
    if (FLocal)
        return QString("ws://localhost:%1%2%3").arg(FPort).arg(FPath, upit);
    return "wss://" + FHost + FPath + upit;
}

void TSocketIOThread::Start() {
    // thread_ stays set after the thread ends, so a second Start does nothing: a new connection
    // needs a new object.
    if (thread_)
        return;
    thread_ = new QThread;
    thread_->setObjectName("Socket.IO " + FPath);
    auto* r = new SocketIORadnik(this);
    radnik_ = r;
    r->moveToThread(thread_);
    connect(thread_, &QThread::started, r, [r] { r->pokreni(); });
    // With this as the context, the handler runs on the owner's thread and needs an event loop
    // there.
    connect(thread_, &QThread::finished, this, [this] {
        finished_ = true;
        emit finished();
        if (FreeOnTerminate)
            deleteLater();
    });
    thread_->start();
}

void TSocketIOThread::deliver(const QString& event, const QString& data) {
    // Handed to the owner's thread in arrival order; the socket thread never waits for it,
    // so closing a connection from a handler cannot deadlock.
    QMetaObject::invokeMethod(
        this,
        [this, event, data] {
            // Read when the call runs, not when it was queued, so a handler cleared in between is
            // respected.
            if (!OnMessage)
                return;
            try {
                OnMessage(event, data);
            } catch (...) {
                // A handler that fails ends the connection, as a failure of the socket would.
                if (event != "disconnected" && radnik_) {
                    auto* r = static_cast<SocketIORadnik*>(radnik_);
                    QMetaObject::invokeMethod(
                        r, [r] { r->prekini(true); }, Qt::QueuedConnection);
                }
            }
        },
        Qt::QueuedConnection);
}

void TSocketIOThread::Emit(const QString& EventName, const QString& JsonData) {
    if (!connected_ || !radnik_)
        throw std::runtime_error("Socket.IO veza nije otvorena");
    // Both parts go in unchanged: JsonData must already be valid JSON and the name must need no
    // escaping. "a" and {"x":1} give 42["a",{"x":1}].
    const QString paket = "42[\"" + EventName + "\"," + JsonData + "]";
    auto* r = static_cast<SocketIORadnik*>(radnik_);
    QMetaObject::invokeMethod(
        r, [r, paket] { r->posalji(paket); }, Qt::QueuedConnection);
}

// Returns at once; the closing happens later on the socket's thread and sends no "disconnected"
// event of its own.
void TSocketIOThread::CloseConnection() {
    if (!radnik_ || finished_)
        return;
    auto* r = static_cast<SocketIORadnik*>(radnik_);
    QMetaObject::invokeMethod(
        r, [r] { r->prekini(false); }, Qt::QueuedConnection);
}

// Takes the name and the first argument and ignores further ones: 42["a",{"x":1},5] gives "a" and
// {"x":1}.
bool TSocketIOThread::ParseEvent(const QString& packet, QString& name, QString& data) {
    if (!packet.startsWith("42"))
        return false;
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(packet.mid(2).toUtf8(), &e);
    if (e.error != QJsonParseError::NoError || !d.isArray() || d.array().isEmpty() ||
        !d.array().at(0).isString())
        return false;
    const QJsonArray a = d.array();
    name = a.at(0).toString();
    // Stays empty when the event has no argument, which differs from a JSON null, passed on as
    // "null".
    data.clear();
    if (a.size() > 1) {
        const QJsonValue v = a.at(1);
        if (v.isString())
            data = v.toString();
        else if (v.isObject())
            data = QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        else if (v.isArray())
            data = QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
        else if (v.isBool())
            data = v.toBool() ? "true" : "false";
        else if (v.isDouble())
            data = QString::number(v.toDouble(), 'g', 17);
        else if (v.isNull())
            data = "null";
    }
    return true;
}

} // namespace net
