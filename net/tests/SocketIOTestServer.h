#pragma once

// The python3-socketio server of socketio_test_server.py, started by a test on loopback.

#include "testsupport/PosluzivanjeDogadaja.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <httplib.h>
#include <signal.h>

namespace nettest {

// Runs the event loop until the condition holds or the time is up.
inline bool cekaj(const std::function<bool()>& uvjet, int ms) {
    return testsupport::posluzujDok(uvjet, ms);
}

class SocketIOTestServer {
public:
    SocketIOTestServer(QString path, double pingInterval, double pingTimeout)
        : path_(std::move(path)), interval_(pingInterval), timeout_(pingTimeout) {}
    ~SocketIOTestServer() { stop(); }

    bool start(int port = 0) {
        p_ = std::make_unique<QProcess>();
        p_->setProcessChannelMode(QProcess::SeparateChannels);
        const QString skripta =
            qEnvironmentVariable("WELMO_SOURCE_DIR") + "/net/tests/socketio_test_server.py";
        p_->start("/usr/bin/python3", {skripta, QString::number(port), path_, QString::number(interval_),
                                       QString::number(timeout_)});
        if (!p_->waitForStarted(5000))
            return false;
        return cekaj(
            [this] {
                citaj();
                return port_ > 0 && (port_ == zadaniPort_ || zadaniPort_ == 0);
            },
            15000);
    }

    bool restart() {
        const int port = port_;
        stop();
        port_ = 0;
        zadaniPort_ = port;
        return start(port);
    }

    void stop() {
        if (p_ && p_->state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(p_->processId()), SIGCONT);
            p_->kill();
            p_->waitForFinished(5000);
            citaj();
        }
    }

    // Freezes the server: its sockets stay open but nothing is sent any more.
    void zamrzni() { ::kill(static_cast<pid_t>(p_->processId()), SIGSTOP); }
    void odmrzni() { ::kill(static_cast<pid_t>(p_->processId()), SIGCONT); }

    int port() const { return port_; }
    QString host() const { return QString("localhost:%1").arg(port_); }

    // POSTs to one of the server's control routes.
    bool posalji(const std::string& ruta, const std::string& json) {
        httplib::Client c("127.0.0.1", port_);
        auto r = c.Post(ruta.c_str(), json, "application/json");
        return r && r->status == 200;
    }

    // Every line the server printed so far.
    QStringList linije() {
        citaj();
        return linije_;
    }
    // The data of the events of that name the server received, in order.
    QStringList primljeno(const QString& dogadjaj) {
        QStringList out;
        for (const QString& l : linije()) {
            const QString glava = "GOT " + dogadjaj + " ";
            if (l.startsWith(glava))
                out << l.mid(glava.size());
        }
        return out;
    }

private:
    void citaj() {
        if (!p_)
            return;
        // What the server has printed may still wait in the pipe if the event loop has not yet
        // served the process's notifier: take it without waiting for more.
        p_->waitForReadyRead(0);
        buf_ += p_->readAllStandardOutput();
        int nl;
        while ((nl = buf_.indexOf('\n')) >= 0) {
            const QString l = QString::fromUtf8(buf_.left(nl));
            buf_.remove(0, nl + 1);
            linije_ << l;
            if (l.startsWith("READY "))
                port_ = l.mid(6).toInt();
        }
    }

    QString path_;
    double interval_, timeout_;
    std::unique_ptr<QProcess> p_;
    QByteArray buf_;
    QStringList linije_;
    int port_ = 0;
    int zadaniPort_ = 0;
};

} // namespace nettest
