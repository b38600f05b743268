#pragma once

// The progress window of the packages' exports and imports: the framework's progress window
// with the run's caption, the text of its step and the bar while steps are counted.

#include "razmjena/PaketPodataka.h"

#include <QPointer>

class QWidget;

namespace framework {
class TfrmProgress;
}

namespace razmjena {

// Repaints the progress windows between a run's steps. The user's input, the timers and the
// sockets wait for the run's end: their work would otherwise run on the run's connection inside
// its transaction.
void OsvjeziNapredak();

class ProzorNapretka {
public:
    ProzorNapretka(QWidget* owner, const QString& naslov);
    ~ProzorNapretka();
    ProzorNapretka(const ProzorNapretka&) = delete;
    ProzorNapretka& operator=(const ProzorNapretka&) = delete;

    // Shows the window at the first step; every step repaints it.
    Napredak napredak();
    void Zatvori();

private:
    QWidget* owner_;
    QString naslov_;
    QPointer<framework::TfrmProgress> p_;
};

} // namespace razmjena
