#pragma once

// The eVisitor run on a worker thread (the overview's check-out of guests): the same protocol as
// `IzvrsiEVisitorOperaciju`, on a database connection of its own. While it runs the reception
// overview and the eVisitor test form are disabled; its termination handler, on the main thread,
// closes the progress form, enables and refreshes them and shows the gathered answer.

#include "platform/ado/TADOConnection.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

namespace framework {
class TfrmProgressKruzni;
}

namespace reception {

class TApiEVisitorThread : public QThread {
public:
    TApiEVisitorThread(ado::ConnectionParams prijava, QString operacija, QStringList kljucevi);

    // The run's gathered answer, read by the termination handler.
    QString xmlOdgovor;

    // On the main thread when the run has ended; the thread object then frees itself.
    void ThreadTerminated();

protected:
    void run() override;

private:
    friend TApiEVisitorThread* PokreniEVisitorThread(ado::TADOConnection&, const QString&, const QString&,
                                                     const QStringList&);
    ado::ConnectionParams prijava_;
    QString operacija_;
    QStringList kljucevi_;
    QPointer<framework::TfrmProgressKruzni> progres_;
};

// Starts one run on a worker thread and returns at once; none when it could not start.
TApiEVisitorThread* PokreniEVisitorThread(ado::TADOConnection& conn, const QString& operacija,
                                          const QString& poruka, const QStringList& kljucevi);

} // namespace reception
