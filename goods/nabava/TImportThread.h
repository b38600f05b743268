#pragma once

#include "goods/nabava/TijekUvoza.h"
#include "platform/ado/TADOConnection.h"

#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>

namespace goods::nabava {

class TfrmNabavaUvozIzDBFaStatus;

// The worker of an import (dBASE or CSV): runs the import on a connection of its own, opened with
// the login of the program's connection, and reports to the status window; every report is made by
// the main thread while the worker waits for it. The status window pauses the worker while it asks
// whether to stop, and stops it: the worker ends at its next check (a statement running then is
// cancelled) and the import's transaction is rolled back, so nothing of the run stays written.
class TImportThread : public QThread, public TijekUvoza {
public:
    using Posao = std::function<void(ado::TADOConnection&, TijekUvoza&)>;

    TImportThread(const ado::ConnectionParams& prijava, Posao posao, TfrmNabavaUvozIzDBFaStatus* status);
    ~TImportThread() override;

    // From the status window (main thread).
    void Pauziraj();
    void Nastavi();
    // False when the run had already gone through and been written: there is nothing to stop.
    bool Prekini();
    bool Prekinut() const { return FPrekid.load(); }
    // The line told when a stop came after the run had been written.
    static QString TekstVecDovrsen();

    // After the end: the failure's text (empty when the run went through or was stopped).
    QString Greska;

    // The current step's rows and those done, the whole run's rows and those done.
    int FMax = 0, FPosition = 0, FMaxSve = 0, FPositionSve = 0;
    // The next memo text and the current step's title.
    QString FPoruka, FPojedino;
    QPointer<TfrmNabavaUvozIzDBFaStatus> StatusForm;

    void Redak(const QString& tekst) override;
    void NaKrajRetka(const QString& tekst) override;
    void Korak(const QString& naslov, int redova) override;
    void Ukupno(int redova) override;
    void Napredak(int redova) override;
    void Provjeri() override;

protected:
    void run() override;

private:
    void naGlavnojDretvi(const std::function<void(TfrmNabavaUvozIzDBFaStatus&)>& f);

    ado::ConnectionParams prijava_;
    Posao posao_;
    QMutex m_;
    QWaitCondition nastavak_;
    bool pauza_ = false;
    // The run went through (its transaction committed); a stop after this changes nothing.
    bool dovrsen_ = false;
    std::atomic<bool> FPrekid{false};
    ado::TADOConnection* veza_ = nullptr;
};

} // namespace goods::nabava
