/*
 * Turns the callbacks of a Napredak into a progress window, built at the first text or bar step
 * and repainted after each of them. The callbacks hold the address of their ProzorNapretka, so
 * they may be called only while it lives; its destructor closes the window.
 */
#include "razmjena/ProzorNapretka.h"

#include "framework/TfrmProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace razmjena {

void OsvjeziNapredak() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

ProzorNapretka::ProzorNapretka(QWidget* owner, const QString& naslov) : owner_(owner), naslov_(naslov) {}

ProzorNapretka::~ProzorNapretka() {
    Zatvori();
}

void ProzorNapretka::Zatvori() {
    if (p_)
        p_->close();
}

Napredak ProzorNapretka::napredak() {
    // p_ is a QPointer and turns null when the window is destroyed, so a later step builds a new
    // one.
    const auto prozor = [this]() -> framework::TfrmProgress& {
        if (!p_) {
            p_ = new framework::TfrmProgress(owner_);
            p_->setWindowTitle(naslov_);
            p_->Label1->clear();
            // The run is not stopped half-way: a package is written or taken in whole.
            p_->btnOdustani->hide();
            p_->Progress->hide();
            p_->show();
        }
        return *p_;
    };
    const auto osvjezi = [] { OsvjeziNapredak(); };
    Napredak n;
    n.tekst = [prozor, osvjezi](const QString& t) {
        prozor().Label1->setText(t);
        osvjezi();
    };
    n.traka = [prozor, osvjezi](int pozicija, int najvise) {
        framework::TfrmProgress& p = prozor();
        p.Progress->setVisible(najvise > 0);
        // The range is left alone for a maximum of 0, which QProgressBar would show as a busy
        // indicator.
        if (najvise > 0) {
            p.Progress->setRange(0, najvise);
            p.Progress->setValue(pozicija);
        }
        osvjezi();
    };
    n.kraj = [this] { Zatvori(); };
    return n;
}

} // namespace razmjena
