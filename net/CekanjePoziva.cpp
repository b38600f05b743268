/*
 * Hooks a progress window into an HTTP client's OnProgress callback: each report runs korak, which
 * decides whether to draw, then goes on to the callback that was there before, whose answer is
 * returned to the client.
 */
#include "net/CekanjePoziva.h"

#include "framework/TfrmProgress.h"
#include "platform/net/HttpClient.h"

#include <QApplication>
#include <QLabel>
#include <QThread>

namespace net {

TCekanjePoziva::TCekanjePoziva(netio::HttpClient& http, QString poruka, QString naslov)
    : http_(http), prethodni_(http.OnProgress), poruka_(std::move(poruka)), naslov_(std::move(naslov)) {
    // Without a QApplication the first test fails, so the thread comparison, which needs an
    // instance, is skipped.
    aktivno_ = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
               QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!aktivno_)
        return;
    trajanje_.start();
    crtanje_.start();
    http_.OnProgress = [this](qint64 gotovo, qint64 ukupno) {
        korak();
        return prethodni_ ? prethodni_(gotovo, ukupno) : true;
    };
}

TCekanjePoziva::~TCekanjePoziva() {
    if (!aktivno_)
        return;
    // The installed lambda captures this object, so it must not stay in the client.
    http_.OnProgress = prethodni_;
    if (prozor_) {
        prozor_->close();
        delete prozor_.data();
    }
}

void TCekanjePoziva::korak() {
    // With the delay at 300 ms, reports at 250, 320, 380 and 430 ms draw at 320 and 430 only.
    if (trajanje_.elapsed() < OdgodaMs || crtanje_.elapsed() < 100)
        return;
    crtanje_.restart();
    if (!prozor_) {
        prozor_ = new framework::TfrmProgressKruzni(QApplication::activeWindow());
        prozor_->labPoruka->setText(poruka_);
        if (!naslov_.isEmpty())
            prozor_->setWindowTitle(naslov_);
    }
    prozor_->Indikator->setPosition(++pozicija_);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace net
