/*
 * Shows the shared progress window from construction to destruction of one guard object, so
 * leaving the scope by return or exception takes it down.
 */
#include "reception/ProzorDohvata.h"

#include "framework/TfrmProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace reception {

ProzorDohvata::ProzorDohvata(const QString& naslov, const QString& tekst)
    : prozor_(new framework::TfrmProgress()) {
    prozor_->setWindowTitle(naslov);
    prozor_->Label1->setText(tekst);
    prozor_->Progress->hide();
    prozor_->btnOdustani->hide();
    prozor_->tmrAnimacija->stop();
    prozor_->Animacija->hide();
    prozor_->show();
    // Paints the window before a blocking read starts; clicks and keys stay queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ProzorDohvata::~ProzorDohvata() {
    // The QPointer is null once the window was deleted elsewhere.
    if (prozor_)
        prozor_->close();
}

} // namespace reception
