/*
 * Runs a long import on a worker thread with its own database connection. The job reports through
 * the TijekUvoza methods, which update the counters here and hand the drawing to the window's
 * thread; pause and stop come the other way, through state guarded by m_ that the job meets when
 * it calls Provjeri. How the run ended is settled in run(), which turns exceptions into closing
 * lines for the window.
 */
#include "goods/nabava/TImportThread.h"

#include "goods/nabava/TfrmNabavaUvozIzDBFa.h"

#include <QMetaObject>
#include <QMutexLocker>

namespace goods::nabava {

TImportThread::TImportThread(const ado::ConnectionParams& prijava, Posao posao,
                             TfrmNabavaUvozIzDBFaStatus* status)
    : StatusForm(status), prijava_(prijava), posao_(std::move(posao)) {}

TImportThread::~TImportThread() {
    // run() uses this object's members to its very end, so they may not go before it has finished.
    wait();
}

QString TImportThread::TekstVecDovrsen() {
    return QStringLiteral("Uvoz je već bio dovršen i upisan u bazu.");
}

void TImportThread::naGlavnojDretvi(const std::function<void(TfrmNabavaUvozIzDBFaStatus&)>& f) {
    TfrmNabavaUvozIzDBFaStatus* s = StatusForm.data();
    if (!s)
        return;
    // Blocking until f has run is what allows f to be captured by reference. Do not call this
    // while holding m_: the window's thread may itself be waiting for m_ in Pauziraj or Prekini,
    // and neither side would move.
    QMetaObject::invokeMethod(
        s, [s, &f] { f(*s); }, Qt::BlockingQueuedConnection);
}

void TImportThread::Redak(const QString& tekst) {
    FPoruka = tekst;
    naGlavnojDretvi([t = FPoruka](TfrmNabavaUvozIzDBFaStatus& s) { s.DodajRed(t); });
}

void TImportThread::NaKrajRetka(const QString& tekst) {
    FPoruka = tekst;
    naGlavnojDretvi([t = FPoruka](TfrmNabavaUvozIzDBFaStatus& s) { s.DodajNaKrajRetka(t); });
}

void TImportThread::Korak(const QString& naslov, int redova) {
    FPojedino = naslov;
    FPosition = 0;
    FMax = redova;
    naGlavnojDretvi([n = FPojedino, redova](TfrmNabavaUvozIzDBFaStatus& s) {
        s.PostaviPojedino(n);
        s.ResetPojedino(redova);
    });
}

void TImportThread::Ukupno(int redova) {
    FMaxSve = redova;
    FPositionSve = 0;
    naGlavnojDretvi([redova](TfrmNabavaUvozIzDBFaStatus& s) { s.ResetSveUkupno(redova); });
}

void TImportThread::Napredak(int redova) {
    if (FMax <= 0 || redova <= 0)
        return;
    // Both counters stop at their maxima: at 95 of 100, a report of 10 rows gives 100, while the
    // overall count still takes the full 10 if it has room.
    FPosition = qMin(FMax, FPosition + redova);
    FPositionSve = qMin(qMax(FMaxSve, 0), FPositionSve + redova);
    naGlavnojDretvi([p = FPosition, m = FMax, ps = FPositionSve,
                     ms = FMaxSve](TfrmNabavaUvozIzDBFaStatus& s) { s.Napreduj(p, m, ps, ms); });
}

void TImportThread::Provjeri() {
    QMutexLocker l(&m_);
    // The loop rechecks after each wake-up, as a wait condition may wake without cause; a stop
    // ends the pause too.
    while (pauza_ && !FPrekid.load())
        nastavak_.wait(&m_);
    if (FPrekid.load())
        throw PrekidUvoza();
}

void TImportThread::Pauziraj() {
    QMutexLocker l(&m_);
    pauza_ = true;
}

void TImportThread::Nastavi() {
    QMutexLocker l(&m_);
    pauza_ = false;
    nastavak_.wakeAll();
}

bool TImportThread::Prekini() {
    QMutexLocker l(&m_);
    if (dovrsen_)
        return false;
    FPrekid.store(true);
    pauza_ = false;
    nastavak_.wakeAll();
    // A long statement need not be waited for: it fails and the run ends as stopped.
    if (veza_)
        veza_->Cancel();
    return true;
}

void TImportThread::run() {
    bool ponisteno = false;
    try {
        ado::TADOConnection veza;
        veza.Open(prijava_);
        // An import of a large file runs as long as it must; the user can stop it.
        veza.CommandTimeout = 0;
        {
            QMutexLocker l(&m_);
            veza_ = &veza;
        }
        try {
            posao_(veza, *this);
        } catch (...) {
            // veza_ must be cleared before unwinding destroys the connection, otherwise Prekini
            // could cancel on a dead object.
            QMutexLocker l(&m_);
            veza_ = nullptr;
            throw;
        }
        QMutexLocker l(&m_);
        veza_ = nullptr;
        dovrsen_ = true;
        // Stopped too late: the run had already gone through and was written.
        if (FPrekid.load()) {
            // Released first, because Redak waits for the window's thread.
            l.unlock();
            Redak(TekstVecDovrsen());
        }
    } catch (const PrekidUvoza&) {
        ponisteno = true;
    } catch (const std::exception& e) {
        // A statement cancelled by the stop fails with its own text: the run was stopped.
        if (FPrekid.load())
            ponisteno = true;
        else
            Greska = QString::fromUtf8(e.what());
    }
    if (ponisteno)
        Redak(QStringLiteral("Uvoz je poništen: ništa od ovog uvoza nije upisano u bazu."));
    else if (!Greska.isEmpty()) {
        Redak(Greska);
        Redak(QStringLiteral("Uvoz je poništen: ništa od ovog uvoza nije upisano u bazu."));
        Redak(QStringLiteral("Uvoz podataka je prekinut."));
    }
}

} // namespace goods::nabava
