#pragma once

// A backup run in a thread of its own, so that the main window keeps painting while the dump
// and the copies are made: the window is disabled and the circular "SIGURNOSNA KOPIJA" form
// shows the progress; every message and question of the run is shown by the main thread
// while the thread waits. The thread works on a connection of its own.

#include "admin/BackupBaze.h"
#include "admin/DijaloziBackupa.h"
#include "platform/ado/TADOConnection.h"

#include <QPointer>
#include <QThread>
#include <memory>

class QTimer;

namespace framework {
class TfrmProgressKruzni;
}

namespace admin {

class TObaviBackupDBThread : public QThread {
public:
    // prijava: the login's parameters (the thread's connection and the tools).
    TObaviBackupDBThread(QWidget* glavni, ado::ConnectionParams prijava, bool Automatski,
                         bool PoZakljuckuBlagajne, LokacijeZakljucka lokacije = {});

    const bool Automatski;
    const bool PoZakljuckuBlagajne;
    // The final message, read by ThreadTerminated after the thread has finished.
    QString poruka;

    // On the main thread when the run has ended: the progress form closes, the main window
    // is enabled again, and the final message is shown unless the run was automatic and not
    // after a till closing. The thread object then frees itself.
    void ThreadTerminated();

    // Shows the circular form and starts the thread (the main window already disabled).
    void pokreni();

protected:
    void run() override;

private:
    // A run that broke off: the final message names the failure, which is reported.
    void neuspjelo(const QString& razlog, DijaloziBackupa& ui);

    QPointer<QWidget> glavni_;
    ado::ConnectionParams prijava_;
    LokacijeZakljucka lokacije_;
    DijaloziNaGlavnojDretvi dijalozi_;
    QPointer<framework::TfrmProgressKruzni> progres_;
    QTimer* vrtnja_ = nullptr;
    std::unique_ptr<SeamIzDretve> seam_;
};

// Starts a threaded run: on request (false, false) over the folders of PostavkeBackup, or
// after a till closing (true, true) over its three folders; a folder of those that does not
// exist is offered to the location choice dialog first, and with none left no run starts.
// Answers the running thread, or none.
// conn: the program's connection (settings, the login's parameters).
TObaviBackupDBThread* PokreniBackupPoZakljuckuBlagajne(QWidget* glavni, ado::TADOConnection& conn,
                                                       bool Automatski, bool PoZakljuckuBlagajne);

// The run on exit, on the main thread with its own progress window: the folders marked
// Automatski, no question and no final message.
void NapraviBackupPriIzlasku(QWidget* glavni, ado::TADOConnection& conn);

} // namespace admin
