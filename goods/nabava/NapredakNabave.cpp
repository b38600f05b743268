/*
 * Shows a progress window from construction to destruction. The window is held by a QPointer,
 * which turns null if the window is deleted first, so later calls do nothing.
 */
#include "goods/nabava/NapredakNabave.h"

#include "framework/TfrmProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace goods::nabava {

NapredakNabave::NapredakNabave(const QString& naslov, const QString& tekst, int koraka)
    : w_(new framework::TfrmProgress(nullptr)) {
    w_->setWindowTitle(naslov);
    Traka(koraka);
    Tekst(tekst);
    w_->show();
}

NapredakNabave::~NapredakNabave() {
    if (w_)
        w_->close();
}

void NapredakNabave::Tekst(const QString& tekst) {
    if (!w_)
        return;
    w_->Label1->setText(tekst);
    // Lets the label repaint during a long run while holding back clicks and keys.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void NapredakNabave::Traka(int koraka) {
    if (!w_)
        return;
    w_->Progress->setVisible(koraka > 0);
    // Qt shows a range of 0 to 0 as a busy bar, hence 1.
    w_->Progress->setRange(0, koraka > 0 ? koraka : 1);
    w_->Progress->setValue(0);
}

void NapredakNabave::Korak() {
    if (w_)
        w_->Progress->setValue(w_->Progress->value() + 1);
}

} // namespace goods::nabava
