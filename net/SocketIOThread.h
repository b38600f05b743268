#pragma once

// The client of a Socket.IO 5 server over Engine.IO 4, WebSocket transport only. One object
// is one connection: its own thread opens the WebSocket (TLS 1.2 or newer to a remote server,
// plain to one on this machine), answers the server's heartbeat, declares the connection
// lost when no heartbeat arrives within ping interval + ping timeout, and hands every event
// to the owner on the main thread, in arrival order. A message of the server longer than the
// bound (that of every HTTP client unless set otherwise) is not read: the connection ends with
// the reason. The framing is Qt WebSockets'; the Engine.IO and Socket.IO packets are ours.

#include "platform/net/HttpClient.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace net {

// EventName and Data of an event; besides the server's own names the thread reports
// "connected" (the server confirmed the Socket.IO connection) and "disconnected" (the
// connection was lost or refused, once per thread; its Data the reason when the client ended
// it for one, as Greska gives it, else empty).
using TSocketIOMessageEvent = std::function<void(const QString& EventName, const QString& Data)>;

class TSocketIOThread : public QObject {
    Q_OBJECT
public:
    // A Host containing "localhost" is a server on this machine: plain TCP to the port after
    // the last ":" (4000 when that is no number). Any other host: TLS to port 443.
    TSocketIOThread(const QString& Host, const QString& Path);
    ~TSocketIOThread() override;

    // Must be set before Start; called on the thread that created the object.
    TSocketIOMessageEvent OnMessage;
    // The object deletes itself (deleteLater) once its connection has ended.
    bool FreeOnTerminate = false;
    // The longest message of the server read, in bytes (frame or whole message); a longer one
    // ends the connection. Must be set before Start.
    qint64 MaxMessageBytes = netio::HttpClient::kDefaultMaxResponseBytes;

    void Start();
    // Sends 42["EventName",JsonData]; JsonData must already be JSON text. Raises
    // std::runtime_error when the Socket.IO connection is not open.
    void Emit(const QString& EventName, const QString& JsonData);
    // Asks the thread to stop: "41" when connected, then the socket closes; no
    // "disconnected" is reported for a stop asked for.
    void CloseConnection();

    bool Local() const { return FLocal; }
    int Port() const { return FPort; }
    QString HostText() const { return FHost; }
    // The WebSocket address of the handshake.
    QString Url() const;
    // True while the Socket.IO connection is open (the server confirmed it).
    bool Connected() const { return connected_; }
    // Engine.IO values of the open packet (0 until it came).
    int PingInterval() const { return pingInterval_; }
    int PingTimeout() const { return pingTimeout_; }
    // Heartbeats answered so far.
    int PingsAnswered() const { return pingsAnswered_; }
    // True when the thread has ended.
    bool Finished() const { return finished_; }
    // Why the client ended the connection, in Croatian (a message above MaxMessageBytes); empty
    // while it goes on and when it ended otherwise. Read once Finished() holds.
    QString Greska() const;

    // A received "42" packet: the event name and its data (a JSON string's value, the JSON
    // text of an object or array, empty when there is none). False for a malformed packet.
    static bool ParseEvent(const QString& packet, QString& name, QString& data);

signals:
    void finished();

private:
    friend class SocketIORadnik;
    void deliver(const QString& event, const QString& data);
    void postaviGresku(const QString& greska);

    QString FHost;
    QString FPath;
    bool FLocal = false;
    int FPort = 443;
    std::atomic<int> pingInterval_{0};
    std::atomic<int> pingTimeout_{0};
    std::atomic<int> pingsAnswered_{0};
    std::atomic<bool> connected_{false};
    std::atomic<bool> finished_{false};
    mutable std::mutex greskaMutex_;
    QString greska_;
    QThread* thread_ = nullptr;
    QObject* radnik_ = nullptr;
};

} // namespace net
