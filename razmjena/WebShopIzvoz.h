#pragma once

// The goods export run: one background thread per run, on a database connection of its own.
// For the Nivago kind it sends the reference tables first, then the goods changed since the
// moment in batches, and hands its report to the main thread. Only one run goes at a time; the
// program waits for a running one before it ends.

#include "razmjena/WebShop.h"

#include "platform/ado/TADOConnection.h"

#include <QThread>
#include <functional>

namespace razmjena {

struct OpcijeImportaNaWeb {
    QString akcija = QStringLiteral("merge"); // "merge" or "delete"
    bool tiho = false;                        // the timer's run: no message at the end
    bool zaB2C = true;
    QDateTime moment;
    QString radnaOrganizacijaID;
    ado::ConnectionParams veza; // the login of the shared connection
    // On the main thread after the run, with its report (the form shows it unless silent).
    std::function<void(const QString& izvjestaj)> kraj;
    // On the main thread: batch i of n goes.
    std::function<void(int korak, int ukupno)> napredak;
    // On the main thread after a fully successful send (the shared settings row is re-read).
    std::function<void(const QDateTime&)> uspjeh;
};

class TObaviImportNaWebThread : public QThread {
public:
    explicit TObaviImportNaWebThread(OpcijeImportaNaWeb opcije);
    QString xmlOdgovor;
    // Sets the goods query's SQL for the moment and opens it: empty, or the error text.
    QString OtvoriRobu(const QDateTime& moment);

protected:
    void run() override;

private:
    void ThreadTerminated();
    OpcijeImportaNaWeb opcije_;
    ado::TADOConnection veza_;
    WebApiPostavke postavke_;
    std::unique_ptr<ado::TADOQuery> qRoba;
};

// Starts a run; null (and nothing started) while another run is still going.
TObaviImportNaWebThread* PokreniImportNaWeb(OpcijeImportaNaWeb opcije);
bool ImportNaWebUTijeku();
// Waits for a running export (the program's end).
void PricekajImportNaWeb();

} // namespace razmjena
