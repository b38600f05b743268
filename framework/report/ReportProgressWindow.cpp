/*
 * Shows how far a report has got and lets the user ask for it to stop. Cancelling just sets a
 * flag, so the generating code has to poll aborted() and let events run for the click to arrive.
 */
#include "framework/report/ReportProgressWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace framework {

ReportProgressWindow::ReportProgressWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Generiranje izvještaja"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Obrada je u tijeku..."), this));
    bar_ = new QProgressBar(this);
    bar_->setMinimum(0);
    layout->addWidget(bar_);
    auto* cancel = new QPushButton(QStringLiteral("Odustani"), this);
    cancel->setObjectName(QStringLiteral("btnOdustani"));
    layout->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { FAbrt = true; });
}

// Starts a new count but leaves the abort flag as it is. A maximum of 0 turns the bar into Qt's
// busy indicator.
void ReportProgressWindow::setMaximum(int maximum) {
    bar_->setMaximum(maximum);
    position_ = 0;
    bar_->setValue(0);
}

int ReportProgressWindow::maximum() const {
    return bar_->maximum();
}

// With a maximum of 3, the fourth step gives position() 4 while the bar stays at 3.
void ReportProgressWindow::step() {
    ++position_;
    // The bar clips the display at its maximum; the count itself keeps going.
    bar_->setValue(std::min(position_, bar_->maximum()));
}

} // namespace framework
