/*
 * Takes one fiscal request from its records to the service's answer: the steps run on a kept
 * worker thread, the handlers and reports on the main thread. Once begun, run() goes through
 * input, protection code, XML, signature, sending and reading, leaves out the rest after a step
 * that fails, and still passes through ObradiIzlaz, which hands the answer over. The steps tell
 * each other their outcome through fStatus, fTijekStatusa, GreskaKod and GreskaOpis. Reports cross
 * threads in a numbered queue, and the worker waits just for the answer's handler and the end
 * status. After its run the processor lets go of fKWF and is deleted on the main thread.
 */
#include "fiskal/TFiskalProcesor.h"

#include "fiskal/FiskalnePoruke.h"
#include "fiskal/TFiskalizacija.h"
#include "fiskal/TKWF.h"
#include "platform/rtl/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <thread>
#include <vector>

namespace fiskal {

namespace {

using TS = Tstatus;
using TT = Ttijekstatusa;
using TD = TTipFiskalnogDokumeta;

// What differs between the request kinds.
struct Vrsta {
    // Goes to PotpisiXML together with requestElement.
    const char* idValue;
    const char* requestElement;
    // Used twice in ObradiOdgovor: with the prefix "tns:" to read the answer, and bare to check
    // its signature.
    const char* answerElement;
    // Start of the error text; the exception's text is put right behind it, hence the space at the
    // end. It holds Croatian letters, so it has to be read with fromUtf8, while the element names
    // above go through fromLatin1.
    const char* gradnjaGreska;
    const char* citanjeGreska;
    // Becomes GreskaKod when the XML cannot be built; citanjeKod does the same when the answer is
    // refused. dodajGresku shows 311 as "i311" for a receipt, but 321 as plain "321" for a
    // business unit.
    int gradnjaKod;
    int citanjeKod;
};

// The tables are made once, on the first call, and the reference stays good for the whole process,
// so workers may call this at the same time. A kind without a case of its own gets the receipt's
// values.
const Vrsta& vrsta(TD kind) {
    static const Vrsta racun{
        "racunId", "RacunZahtjev", "RacunOdgovor", "Račun zahtjev XML ", "Račun odgovor ", 311, 611};
    static const Vrsta nagrada{"racunNapojnicaId",
                               "NapojnicaZahtjev",
                               "NapojnicaOdgovor",
                               "Račun zahtjev XML ",
                               "Račun odgovor ",
                               311,
                               611};
    static const Vrsta pnp{"promijeniNacPlac",
                           "PromijeniNacPlacZahtjev",
                           "PromijeniNacPlacOdgovor",
                           "Promjena načina plaćanja zahtjev XML ",
                           "Promjena načina plaćanja odgovor ",
                           311,
                           611};
    static const Vrsta ppr{"promijeniPodatkeRac",
                           "PromijeniPodatkeRacunaZahtjev",
                           "PromijeniPodatkeRacunaOdgovor",
                           "Promjena načina plaćanja zahtjev XML ",
                           "Promjena podataka fiskaliziranom računu odgovor ",
                           311,
                           611};
    static const Vrsta pd{"prateciDokumentiId",
                          "PrateciDokumentiZahtjev",
                          "PrateciDokumentiOdgovor",
                          "Prateći dokumenti zahtjev XML ",
                          "Prateći dokument odgovor ",
                          311,
                          611};
    static const Vrsta pp{"ProstorId",
                          "PoslovniProstorZahtjev",
                          "PoslovniProstorOdgovor",
                          "PP zahtjev xml ",
                          "[kwf] Poslovni prostor odgovor: ",
                          321,
                          621};
    switch (kind) {
    case TD::fdNagrada:
        return nagrada;
    case TD::fdRacunPNP:
        return pnp;
    case TD::fdRacunPPR:
        return ppr;
    case TD::fdPrateciDokument:
        return pd;
    case TD::fdPProstor:
        return pp;
    default:
        return racun;
    }
}

// Writes a file of the run whole (the signed request, the service's answer) or not at all, with
// the system's reason; its folder is made only when the file cannot be made without it.
bool zapisiDatoteku(const QString& put, const QString& mapa, const QByteArray& sadrzaj, QString& razlog) {
    if (rtl::writeWholeFile(put, sadrzaj, &razlog))
        return true;
    // When the folder is there, the write failed for another reason and a second try would not
    // help. In both cases of this return, razlog still holds the reason of the first write.
    if (QFileInfo(mapa).isDir() || !QDir().mkpath(mapa))
        return false;
    return rtl::writeWholeFile(put, sadrzaj, &razlog);
}

// An EFiskalizacija gives its own message; the text of other exceptions is taken as UTF-8, so that
// Croatian letters survive in GreskaOpis.
QString poruka(const std::exception& e) {
    if (const auto* f = dynamic_cast<const EFiskalizacija*>(&e))
        return f->message();
    return QString::fromUtf8(e.what());
}

} // namespace

// ---- construction ----

TFiskalProcesor::TFiskalProcesor(TKWF* k, const TRacunZahtjev& z, bool skip) {
    // The run works on its own copy of the request: the message ID, the header time and the
    // protection code are written there, not into the caller's record.
    fRacunZahtjev = z;
    init(k, TD::fdRacun, skip, z.Racun.BrRac.OznPosPr, z.Racun.BrRac.OznNapUr, z.Racun.BrRac.BrOznRac);
}
TFiskalProcesor::TFiskalProcesor(TKWF* k, const TNagradaZahtjev& z, bool skip) {
    fNagradaZahtjev = z;
    init(k, TD::fdNagrada, skip, z.Racun.BrRac.OznPosPr, z.Racun.BrRac.OznNapUr, z.Racun.BrRac.BrOznRac);
}
TFiskalProcesor::TFiskalProcesor(TKWF* k, const TRacunZahtjevPNP& z, bool skip) {
    fRacunZahtjevPNP = z;
    const auto& b = z.RacunPNP.BrRac;
    init(k, TD::fdRacunPNP, skip, b.OznPosPr, b.OznNapUr, b.BrOznRac);
}
TFiskalProcesor::TFiskalProcesor(TKWF* k, const TRacunZahtjevPPR& z, bool skip) {
    fRacunZahtjevPPR = z;
    const auto& b = z.RacunPPR.BrRac;
    init(k, TD::fdRacunPPR, skip, b.OznPosPr, b.OznNapUr, b.BrOznRac);
}
TFiskalProcesor::TFiskalProcesor(TKWF* k, const TPrateciDokumentiZahtjev& z, bool skip) {
    fPrateciDokumentiZahtjev = z;
    const auto& b = z.PrateciDokument.BrPratecegDokumenta;
    init(k, TD::fdPrateciDokument, skip, b.OznPosPr, b.OznNapUr, b.BrOznPD);
}
TFiskalProcesor::TFiskalProcesor(TKWF* k, const TPoslovniProstorZahtjev& z) {
    fPoslovniProstorZahtjev = z;
    // A business unit has no receipt number, so its mark alone names the transaction, and its
    // request cannot be skipped.
    init(k, TD::fdPProstor, false, z.PoslovniProstor.OznPoslProstora, {}, {});
}

// The common part of the constructors, called after the request has been copied. Receipt 15 of
// unit PP1 on device 2 becomes the transaction "rnPP1-2-15", or "TEST-rnPP1-2-15" in test mode.
void TFiskalProcesor::init(TKWF* aKWF, TTipFiskalnogDokumeta kind, bool skip, const QString& oznPosPr,
                           const QString& oznNapUr, const QString& broj) {
    fKWF = aKWF;
    fTipDokumenta = kind;
    // Skipping leaves out the sending alone: run() still builds, signs and saves the request. A
    // skipped receipt therefore has no JIR and ends with the error i612.
    fPreskociFiskalizaciju = kind != TD::fdPProstor && skip;
    const bool test = fKWF->TESTmod();
    if (kind == TD::fdPProstor) {
        fTransakcija =
            (test ? "TEST-pp" : "pp") + (oznPosPr.isEmpty() ? TFiskalizacija::NewGuidAsString() : oznPosPr);
    } else {
        // Without a number a new GUID takes its place, so that two such documents still get
        // different transaction and file names.
        const QString prefix = test ? QStringLiteral("TEST-rn") : QStringLiteral("rn");
        fTransakcija = broj.isEmpty() ? prefix + TFiskalizacija::NewGuidAsString()
                                      : prefix + oznPosPr + "-" + oznNapUr + "-" + broj;
    }
    const QString vrstaPromjene = kind == TD::fdRacunPNP   ? QStringLiteral("PNP_")
                                  : kind == TD::fdRacunPPR ? QStringLiteral("PPR_")
                                                           : QString();
    // The entity's tax number is read here, on the calling thread, once for the request.
    fOIB = fKWF->OIBRadneOrganizacije();
    // The same name serves twice: for the signed request in MapaZahtjeva and for the answer in
    // MapaOdgovora, so the two can be paired. A change of payment method has "PNP_" before the
    // time, a change of receipt data "PPR_".
    fXMLFileName = fOIB + "-" + vrstaPromjene +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")) + "-" +
                   fTransakcija + ".XML";
    // The processor counts as a process and as a user of the settings from its construction, not
    // from start(). Both must be given back exactly once, by run() or by the destructor;
    // fBrojProcesaSmanjen and fKorisnikOdjavljen record which has been done.
    fKWF->PovecajBrojProcesa();
    fKWF->PrijaviKorisnika();
}

// Gives back what a processor that never ran still holds. After a run fKWF is null, so nothing is
// given back a second time and settings that may already be freed are not touched.
TFiskalProcesor::~TFiskalProcesor() {
    if (fKWF && !fBrojProcesaSmanjen)
        fKWF->SmanjiBrojProcesa();
    if (fKWF && !fKorisnikOdjavljen)
        fKWF->OdjaviKorisnika();
    PromjenaStatusa = nullptr;
    RacunOdgovor = nullptr;
    fKWF = nullptr;
}

// ---- reports ----

namespace {

// Without an application object there is no event loop to deliver a queued report, so the calling
// thread counts as the main one and reports are delivered in place.
bool naGlavnojNiti() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

// The worker waits for the call: it may read and change the run's records, and the
// reports queued before it are delivered ahead of it.
void TFiskalProcesor::naGlavnoj(const std::function<void()>& f) {
    Izvjesce iz;
    // A pointer is enough, because f outlives the wait below. On the main thread the call is made
    // directly: waiting there for a delivery that the same thread has to make would never end.
    iz.poziv = &f;
    if (naGlavnojNiti())
        javi(iz);
    else
        cekajIsporuku(predaj(std::move(iz), Slijedi::kasnije));
}

// A status goes to the main thread without the worker waiting for it: each wait would cost a
// thread switch on the way of every receipt. The values are taken now, so the report shows
// the status as it was. The end of the transaction is the one status the worker waits for:
// the reports before it are delivered in order ahead of it, so none is left behind a run
// that has ended.
void TFiskalProcesor::JaviPromjenuStatusa(Slijedi slijedi) {
    Izvjesce iz;
    iz.status = fStatus;
    iz.tijek = fTijekStatusa;
    // The text is used up by the first report after it was set, so a step's message is logged once
    // and does not turn up again with the next status. Outside debug mode it stays where it is and
    // is not shown.
    if (fKWF->DebugMode()) {
        iz.poruka = fPorukaStatusa;
        fPorukaStatusa.clear();
    }
    if (naGlavnojNiti()) {
        javi(iz);
        return;
    }
    const bool kraj = iz.status == TS::stKrajTransakcije;
    // The end is queued with kasnije whatever the caller asked for: with odmah no event might be
    // posted, and the wait below would have nothing to end it.
    const quint64 redni = predaj(std::move(iz), kraj ? Slijedi::kasnije : slijedi);
    if (kraj)
        cekajIsporuku(redni);
}

// Queues a report and answers its running number, counted from 1, which cekajIsporuku compares
// with the number delivered. Slijedi::odmah promises that another report follows shortly, so no
// event is posted for this one. Three reports given as odmah, odmah, kasnije cost one event, which
// delivers all three in order. An odmah with nothing after it could stay in the queue.
quint64 TFiskalProcesor::predaj(Izvjesce iz, Slijedi slijedi) {
    bool posalji = false;
    quint64 redni = 0;
    {
        std::lock_guard lock(fRedMutex);
        fRed.push_back(std::move(iz));
        redni = ++fPredano;
        // At most one event is under way. The flag is set here and cleared in isporuci when the
        // queue is found empty, both under the mutex, so a new report is either taken by the
        // running loop or gets an event of its own.
        posalji = slijedi == Slijedi::kasnije && !fDogadajPoslan;
        fDogadajPoslan = fDogadajPoslan || posalji;
    }
    // The processor lives on the main thread; a processor deleted there takes its events along.
    if (posalji)
        QCoreApplication::postEvent(this, new QEvent(TKWF::DogadajIzvjescaProcesa()));
    return redni;
}

// Not for the main thread, which has to make the delivery. There is room for one waiter, as
// fCekaDo holds a single number, with 0 for none. It is set under the lock before the condition is
// tested: either the delivery has already been counted, or isporuci sees the number and wakes the
// worker.
void TFiskalProcesor::cekajIsporuku(quint64 redni) {
    std::unique_lock lock(fRedMutex);
    fCekaDo = redni;
    fIsporuceno.wait(lock, [this, redni] { return fIsporucenoDo >= redni; });
    fCekaDo = 0;
}

// Other events must go on to QObject, which among them handles the deferred deletion that ends the
// processor's life.
bool TFiskalProcesor::event(QEvent* e) {
    if (e->type() != TKWF::DogadajIzvjescaProcesa())
        return QObject::event(e);
    isporuci();
    return true;
}

// Runs on the main thread and empties the queue, including reports that arrive meanwhile. The
// mutex is held just to take a report and to count it, not during the handler, so the worker can
// go on queuing while a handler is slow.
void TFiskalProcesor::isporuci() {
    for (;;) {
        Izvjesce iz;
        {
            std::lock_guard lock(fRedMutex);
            if (fRed.empty()) {
                fDogadajPoslan = false;
                return;
            }
            iz = std::move(fRed.front());
            fRed.pop_front();
        }
        javi(iz);
        bool probudi = false;
        {
            std::lock_guard lock(fRedMutex);
            // Counted after javi has returned, since the number means finished: the worker waiting
            // in naGlavnoj goes on to use the records the handler was given.
            ++fIsporucenoDo;
            // Only the report the worker waits for wakes it.
            probudi = fCekaDo != 0 && fIsporucenoDo >= fCekaDo;
        }
        // The worker may already have seen the count and finished its run, but the deletion it
        // asks for is queued to this same thread, so the condition variable still exists here.
        if (probudi)
            fIsporuceno.notify_one();
    }
}

// Delivers one report on the main thread; a handler's error goes to the log.
void TFiskalProcesor::javi(const Izvjesce& iz) {
    TKWF* kwf = fKWF;
    try {
        // The function from naGlavnoj; it is no status, so nothing else is reported with it. An
        // exception from it ends in the log below and does not reach the worker, which goes on as
        // after a normal delivery.
        if (iz.poziv) {
            (*iz.poziv)();
            return;
        }
        if (PromjenaStatusa)
            PromjenaStatusa(this, fTransakcija, iz.status, iz.tijek);
        // Columns as ProgramLog::expand counts them: the time stamp takes 23 characters, so {@15}
        // adds one space and the transaction starts in column 25. "rnPP1-2-15" ends in column 34
        // and is padded up to 42; a name too long for its column is followed by one space.
        if (kwf->DebugMode())
            kwf->LogAdd("{now}{@15}" + fTransakcija + "{@42}" + TekstStatusa(iz.status) + "{@70}" +
                        TekstTijekaStatusa(iz.tijek) + "{@82}" + iz.poruka);
        kwf->PromjenaStatusa(this, fTransakcija, iz.status, iz.tijek);
    } catch (const std::exception& e) {
        kwf->LogAddException(e);
    }
}

// Sets the step and its progress together, while tijek() changes the progress and keeps the step.
// Both fields stay set after the report, and run() and PosaljiSOAP decide by them how to go on.
void TFiskalProcesor::status(Tstatus s, Ttijekstatusa t, Slijedi slijedi) {
    fStatus = s;
    fTijekStatusa = t;
    JaviPromjenuStatusa(slijedi);
}

void TFiskalProcesor::tijek(Ttijekstatusa t, Slijedi slijedi) {
    fTijekStatusa = t;
    JaviPromjenuStatusa(slijedi);
}

// The reference leads into the processor's own request, so a message ID or time written through it
// goes out with the XML, provided it is written before GenerirajXML.
TZaglavlje& TFiskalProcesor::zaglavljeZahtjeva() {
    switch (fTipDokumenta) {
    case TD::fdNagrada:
        return fNagradaZahtjev.Zaglavlje;
    case TD::fdRacunPNP:
        return fRacunZahtjevPNP.Zaglavlje;
    case TD::fdRacunPPR:
        return fRacunZahtjevPPR.Zaglavlje;
    case TD::fdPrateciDokument:
        return fPrateciDokumentiZahtjev.Zaglavlje;
    case TD::fdPProstor:
        return fPoslovniProstorZahtjev.Zaglavlje;
    default:
        return fRacunZahtjev.Zaglavlje;
    }
}

// Points to the error list of the answer that belongs to this kind and is never null, so callers
// use it without a test.
std::vector<TGreska>* TFiskalProcesor::greskeOdgovora() {
    switch (fTipDokumenta) {
    case TD::fdNagrada:
        return &fNagradaOdgovor.Greske;
    case TD::fdRacunPNP:
        return &fRacunOdgovorPNP.Greske;
    case TD::fdRacunPPR:
        return &fRacunOdgovorPPR.Greske;
    case TD::fdPrateciDokument:
        return &fPrateciDokumentiOdgovor.Greske;
    case TD::fdPProstor:
        return &fPoslovniProstorOdgovor.Greske;
    default:
        return &fRacunOdgovor.Greske;
    }
}

// ---- the kept worker threads ----

namespace {

// Requests wait here for a worker thread; a thread that has run one waits for the next instead
// of ending, so a till's receipts one after another all run on one thread. A request that finds
// every kept thread busy (with a request that may wait for the service for its whole time-out)
// gets a thread of its own, which is kept too. A request's last step (`nakon`, which lets its
// caller go on) runs once its thread counts as idle again, so that the caller's next request
// finds it so.
class KeptThreads {
public:
    // Joins threads still kept when the process ends, for example when there was no application
    // object to register with; a std::thread destroyed while joinable would terminate the program.
    ~KeptThreads() { stop(); }

    void hand(std::function<void()> job, std::function<void()> nakon) {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(job), std::move(nakon)});
        // Idle threads are compared with the requests waiting, not with zero, because a woken
        // thread stays counted until it has the mutex. With one idle thread and two requests
        // handed over quickly, the first finds 1 >= 1 and wakes it, the second finds 1 < 2 and
        // gets a new thread.
        if (idle_ >= jobs_.size()) {
            work_.notify_one();
            return;
        }
        // The list is empty for the first request and again after stop(), which also forgets the
        // registration, so threads started later are stopped at the application's end too.
        if (threads_.empty())
            stopAtApplicationEnd();
        threads_.emplace_back([this] { serve(); });
    }

    // Asks every thread to end once the requests handed to it have ended; the main thread serves
    // their reports while it waits, since a request waits for the delivery of its answer.
    void stop() {
        // The threads are moved out under the mutex and joined without it, since each needs the
        // mutex to leave serve().
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            // Requests already queued are not dropped: serve() leaves its loop only when it finds
            // no job waiting.
            stopping_ = true;
            work_.notify_all();
            threads.swap(threads_);
        }
        const QCoreApplication* app = QCoreApplication::instance();
        const bool onMain = app && QThread::currentThread() == app->thread();
        // Looks every millisecond instead of joining at once. A join would block the main thread,
        // and a worker waiting for a report to be delivered there could not end.
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (running_ == 0)
                    break;
            }
            if (onMain)
                QCoreApplication::sendPostedEvents(nullptr, TKWF::DogadajIzvjescaProcesa());
            QThread::msleep(1);
        }
        for (std::thread& t : threads)
            t.join();
        std::lock_guard lock(mutex_);
        // Lets the pool be used again: the next request handed over starts a new thread.
        stopping_ = false;
        registered_ = false;
    }

    int count() {
        std::lock_guard lock(mutex_);
        return int(threads_.size());
    }

private:
    // Called with the mutex held.
    void stopAtApplicationEnd() {
        // Registered once for each life of the pool. Without an application object nothing is
        // registered, and the destructor of the static pool does the stopping.
        if (registered_ || !QCoreApplication::instance())
            return;
        registered_ = true;
        // Qt takes a plain function pointer here, so the lambda may capture nothing and goes
        // through the static method.
        qAddPostRoutine([] { TFiskalProcesor::ZaustaviNiti(); });
    }

    // The life of one kept thread. The mutex is held throughout except while a job or its last
    // step runs, so idle_, running_ and jobs_ change together as seen from hand() and stop().
    void serve() {
        std::unique_lock lock(mutex_);
        ++running_;
        std::function<void()> nakon;
        for (;;) {
            ++idle_;
            if (nakon) {
                // The last step runs without the mutex: it is the request's own code, and a call
                // from it to hand() would otherwise block for ever on a mutex this thread already
                // holds.
                lock.unlock();
                nakon();
                // Frees what the step captured now, not when the next request comes.
                nakon = nullptr;
                lock.lock();
            }
            // A request handed over while nakon was running counted this thread as idle, and its
            // wake-up found nobody waiting. The condition looks at the queue before sleeping, so
            // that request is taken at once.
            work_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
            --idle_;
            if (jobs_.empty())
                break;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            // A job has to keep its exceptions to itself, as one that leaves a thread's function
            // ends the program. During the job the thread is not counted as idle, so a request
            // arriving now may get another thread.
            job.posao();
            lock.lock();
            nakon = std::move(job.nakon);
        }
        --running_;
    }

    // posao is the request's work; nakon is kept by serve() until the thread is idle again.
    struct Job {
        std::function<void()> posao;
        std::function<void()> nakon;
    };

    std::mutex mutex_;
    std::condition_variable work_;
    std::deque<Job> jobs_;
    std::vector<std::thread> threads_;
    // Includes a thread that is still in its last step, so it can be higher than the number of
    // threads asleep in work_.
    std::size_t idle_ = 0;
    // Threads inside serve(), busy or idle; stop() waits for it to reach zero before it joins.
    int running_ = 0;
    bool stopping_ = false;
    bool registered_ = false;
};

KeptThreads& keptThreads() {
    static KeptThreads threads;
    return threads;
}

} // namespace

// The second and later calls do nothing, even when they come from several threads at once, because
// exchange lets one caller through. After the run the processor is deleted on the main thread, so
// a caller must not use its pointer once events have been processed there after the end.
void TFiskalProcesor::start() {
    if (fPokrenut.exchange(true))
        return;
    keptThreads().hand([this] { run(); },
                       [this] {
                           {
                               // Set under the mutex, although the flag is atomic: otherwise a
                               // caller in wait() could test it, miss the notification that
                               // follows and sleep until its limit.
                               std::lock_guard lock(fKrajMutex);
                               fZavrsen = true;
                           }
                           fKraj.notify_all();
                           // The last use of the processor on the worker: it is deleted on the
                           // main thread.
                           QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
                       });
}

// True when the run has ended or was never started, false when the limit passed first. On the main
// thread a run that waits for a delivery cannot end during this call, so wait in short portions
// there and let the events through between them.
bool TFiskalProcesor::wait(int limitMs) {
    if (!fPokrenut)
        return true;
    std::unique_lock lock(fKrajMutex);
    return fKraj.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return fZavrsen.load(); });
}

void TFiskalProcesor::ZaustaviNiti() {
    keptThreads().stop();
}

// Busy and idle threads together; zero once ZaustaviNiti has returned, until the next request is
// started.
int TFiskalProcesor::BrojNiti() {
    return keptThreads().count();
}

// ---- body ----

void TFiskalProcesor::run() {
    // A run ended before it began reports no status and calls no handler; it just gives back its
    // place in the process count and its hold on the settings.
    if (fTerminated || fStatus == TS::stKrajTransakcije) {
        if (!fBrojProcesaSmanjen) {
            fBrojProcesaSmanjen = true;
            fKWF->SmanjiBrojProcesa();
        }
        odjavi();
        return;
    }
    try {
        status(TS::stPocetakTransakcije, TT::tsZapoceto, Slijedi::odmah);
        tijek(TT::tsUtijeku, Slijedi::odmah);
        ObradiUlaz();
        // ObradiUlaz catches its own errors, so its outcome is read from the two status fields
        // instead of from an exception.
        const bool ulazOk = fStatus == TS::stObradaZahtjeva && fTijekStatusa != TT::tsGreska;
        if (ulazOk) {
            switch (fTipDokumenta) {
            case TD::fdRacun:
                // The code and the header time are settled before GenerirajXML, which writes both
                // from the records; a change after that would not reach the envelope.
                IzracunajZKI();
                ProvjeriVrijemeZaglavlja(
                    fRacunZahtjev.Racun.DatVrijeme,
                    "UPOZORENJE: Datum izdavanja računa je veći od datuma slanja zahtjeva!");
                break;
            case TD::fdNagrada:
                IzracunajZKI();
                ProvjeriVrijemeZaglavlja(
                    fNagradaZahtjev.Racun.DatVrijeme,
                    "UPOZORENJE: Datum izdavanja nagrade je veći od datuma slanja zahtjeva!");
                break;
            case TD::fdPrateciDokument:
                IzracunajZKI();
                ProvjeriVrijemeZaglavlja(
                    fPrateciDokumentiZahtjev.PrateciDokument.DatVrijeme,
                    "UPOZORENJE: Datum izdavanja računa je veći od datuma slanja zahtjeva!");
                break;
            case TD::fdRacunPNP:
                // A change to an existing receipt gets no protection code here, and its header
                // keeps the time set in ObradiUlaz unless the receipt's own time is later.
                if (fRacunZahtjevPNP.RacunPNP.DatVrijeme > zaglavljeZahtjeva().DatumVrijeme)
                    ProvjeriVrijemeZaglavlja(
                        fRacunZahtjevPNP.RacunPNP.DatVrijeme,
                        "UPOZORENJE: Datum izdavanja računa je veći od datuma slanja zahtjeva!");
                break;
            case TD::fdRacunPPR:
                if (fRacunZahtjevPPR.RacunPPR.DatVrijeme > zaglavljeZahtjeva().DatumVrijeme)
                    ProvjeriVrijemeZaglavlja(
                        fRacunZahtjevPPR.RacunPPR.DatVrijeme,
                        "UPOZORENJE: Datum izdavanja računa je veći od datuma slanja zahtjeva!");
                break;
            default:
                break;
            }
            // The order matters: each step needs the result of the one before it, and a step that
            // answers false has already set GreskaKod and GreskaOpis. The skip is tested after
            // signing, so a skipped request is still signed and saved.
            if (GenerirajXML() && PotpisiZahtjev() && !fPreskociFiskalizaciju && PosaljiSOAP() &&
                !fOdgovor.isEmpty())
                ObradiOdgovor();
        }
    } catch (const std::exception& e) {
        // Catches what the steps do not catch themselves, such as a failure in the protection
        // code. ObradiIzlaz still follows, so the caller gets an answer that carries the error
        // 200.
        fStatus = TS::stGreska;
        fTijekStatusa = TT::tsGreska;
        GreskaKod = 200;
        GreskaOpis = "Obrada transakcije " + poruka(e);
        fKWF->LogAddException(e);
        JaviPromjenuStatusa();
    }
    ObradiIzlaz();
    // The process is counted off before the end is reported, so a handler of the end status
    // already sees the lower number. The flag goes first, so that the destructor does not count it
    // off again.
    fBrojProcesaSmanjen = true;
    fKWF->SmanjiBrojProcesa();
    status(TS::stKrajTransakcije, TT::tsZavrseno);
    // Possible only after the end status: status() has waited for its delivery, and with it for
    // the reports before it, so the main thread no longer needs fKWF for this run.
    odjavi();
}

// The last use of fKWF in a run: after it the settings object may be freed at any moment.
void TFiskalProcesor::odjavi() {
    TKWF* k = fKWF;
    // The flag and the pointer are settled before the call. Once the user is signed off the
    // settings may be gone, and the destructor has to find nothing left to do.
    fKorisnikOdjavljen = true;
    fKWF = nullptr;
    k->OdjaviKorisnika();
}

void TFiskalProcesor::ObradiUlaz() {
    fStatus = TS::stObradaZahtjeva;
    fTijekStatusa = TT::tsZapoceto;
    fPorukaStatusa = "Transakcija :" + fTransakcija;
    JaviPromjenuStatusa(Slijedi::odmah);
    // Only a business unit's request may read the test certificate before its next report.
    tijek(TT::tsUtijeku, fTipDokumenta == TD::fdPProstor ? Slijedi::kasnije : Slijedi::odmah);
    try {
        TZaglavlje& z = zaglavljeZahtjeva();
        // A new ID for each run; ObradiOdgovor accepts just an answer that repeats it.
        z.IdPoruke = TFiskalizacija::NewGuidAsString();
        // A first value: receipts, fdNagrada and accompanying documents get a fresh time in
        // ProvjeriVrijemeZaglavlja, while a business unit's request goes out with this one.
        z.DatumVrijeme = QDateTime::currentDateTime();
        if (fTipDokumenta == TD::fdPProstor && fPoslovniProstorZahtjev.PoslovniProstor.SpecNamj.isEmpty()) {
            fPoslovniProstorZahtjev.PoslovniProstor.SpecNamj = fKWF->TestniOIB();
            // The element is required: without a test OIB or a readable test certificate
            // the request would go out empty and be refused by the service.
            if (fPoslovniProstorZahtjev.PoslovniProstor.SpecNamj.trimmed().isEmpty())
                throw EFiskalizacija("Posebna namjena (SpecNamj) je prazna: nije zadan OIB testnog "
                                     "certifikata niti se može pročitati iz certifikata " +
                                     fKWF->TestCertifikat.cert_file);
        }
        fPorukaStatusa = "Tip dokumenta :" + TekstTipaDokumenta(fTipDokumenta);
        tijek(TT::tsZavrseno);
    } catch (const std::exception& e) {
        // The progress tsGreska is what makes run() leave out the remaining steps; the error
        // itself reaches the caller through GreskaKod in ObradiIzlaz.
        fTijekStatusa = TT::tsGreska;
        fLogPoruka = poruka(e);
        fKWF->LogAddException(e);
        GreskaKod = 200;
        GreskaOpis = "Obrada ulaza " + fLogPoruka;
        JaviPromjenuStatusa();
    }
}

// Puts the protection code into the request, for the XML, and into the answer, so that the caller
// has it even when sending fails. The shared lambda does the bookkeeping, and each kind passes in
// how its code is obtained.
void TFiskalProcesor::IzracunajZKI() {
    auto racunaj = [this](auto& doc, FixedText<32>& zastKodOdgovora, bool& bezDsigOdgovora, auto get) {
        const bool trazenoBez = doc.ZastKodBezDsig;
        const TGenZastitniKodResult r = get(doc, trazenoBez);
        // The code was wanted with a signature but came back without one. The document is marked
        // so, a warning is logged and the run goes on. When the caller asked for a code without a
        // signature, nothing is reported.
        if (!trazenoBez && r.IzracunBezPotpisa) {
            doc.ZastKodBezDsig = true;
            status(TS::stPotpisivanje, TT::tsOdbaceno);
            fKWF->LogAdd("{now}{@15}<ZAŠTITNI KOD> ZK izrađen bez potpisa! Transakcija " + fTransakcija +
                         "{/}");
        }
        zastKodOdgovora = r.ZastitniKod;
        bezDsigOdgovora = doc.ZastKodBezDsig;
        return r.ZastitniKod;
    };
    switch (fTipDokumenta) {
    case TD::fdRacun:
        fRacunZahtjev.Racun.ZastKod =
            racunaj(fRacunZahtjev.Racun, fRacunOdgovor.ZastKod, fRacunOdgovor.ZastKodBezDsig,
                    [this](const TRacun& d, bool b) {
                        // A code the document already has is taken over together with how it was
                        // made, so the request carries the same code the caller holds and no
                        // second signature is needed.
                        return d.ZastKodIzracunat
                                   ? TGenZastitniKodResult{d.ZastKod, d.ZastKodIzracunatBezPotpisa}
                                   : TFiskalizacija::GetZastitniKodRacuna(*fKWF, d, b);
                    });
        break;
    case TD::fdNagrada:
        fNagradaZahtjev.Racun.ZastKod =
            racunaj(fNagradaZahtjev.Racun, fNagradaOdgovor.ZastKod, fNagradaOdgovor.ZastKodBezDsig,
                    [this](const TNagradaDokument& d, bool b) {
                        return TFiskalizacija::GetZastitniKodNagrade(*fKWF, d, b);
                    });
        break;
    case TD::fdPrateciDokument:
        fPrateciDokumentiZahtjev.PrateciDokument.ZastKodPD =
            racunaj(fPrateciDokumentiZahtjev.PrateciDokument, fPrateciDokumentiOdgovor.ZastKodPD,
                    fPrateciDokumentiOdgovor.ZastKodBezDsig, [this](const TPrateciDokument& d, bool b) {
                        return d.ZastKodIzracunat
                                   ? TGenZastitniKodResult{d.ZastKodPD, d.ZastKodIzracunatBezPotpisa}
                                   : TFiskalizacija::GetZastitniKodPratecegDokumenta(*fKWF, d, b);
                    });
        break;
    default:
        break;
    }
}

// Settles the header time just before the XML is built. With the clock at 10:00:09, a receipt of
// 10:00:05 gets the header time 10:00:09; a receipt of 10:00:20 gets 10:00:20 and a warning in the
// log, but is still sent.
void TFiskalProcesor::ProvjeriVrijemeZaglavlja(const QDateTime& datVrijeme, const char* upozorenje) {
    const QDateTime now = QDateTime::currentDateTime();
    TZaglavlje& z = zaglavljeZahtjeva();
    if (fTipDokumenta == TD::fdRacun || fTipDokumenta == TD::fdNagrada ||
        fTipDokumenta == TD::fdPrateciDokument) {
        // The time is read anew, since the protection code may have taken a while. The answer's
        // header gets it too, so that it holds a time even when no answer comes; a header read
        // from the service later replaces it.
        z.DatumVrijeme = now;
        if (fTipDokumenta == TD::fdRacun)
            fRacunOdgovor.Zaglavlje.DatumVrijeme = now;
        else if (fTipDokumenta == TD::fdNagrada)
            fNagradaOdgovor.Zaglavlje.DatumVrijeme = now;
        else
            fPrateciDokumentiOdgovor.Zaglavlje.DatumVrijeme = now;
    }
    if (datVrijeme > now) {
        z.DatumVrijeme = datVrijeme;
        fKWF->LogAdd("{now}{@15}" + QString::fromUtf8(upozorenje));
    }
}

bool TFiskalProcesor::GenerirajXML() {
    status(TS::stGeneriranjeXML, TT::tsZapoceto, Slijedi::odmah);
    // The envelope is written from the records in memory: its end follows at once.
    tijek(TT::tsUtijeku, Slijedi::odmah);
    const Vrsta& v = vrsta(fTipDokumenta);
    try {
        const QDate danas = QDate::currentDate();
        switch (fTipDokumenta) {
        case TD::fdRacun:
            fEnvelope = FiskalnePoruke::RacunZahtjevXML(*fKWF, fRacunZahtjev, danas);
            break;
        case TD::fdNagrada:
            fEnvelope = FiskalnePoruke::NagradaZahtjevXML(*fKWF, fNagradaZahtjev, danas);
            break;
        case TD::fdRacunPNP:
            fEnvelope = FiskalnePoruke::RacunPNPZahtjevXML(*fKWF, fRacunZahtjevPNP, danas);
            break;
        case TD::fdRacunPPR:
            fEnvelope = FiskalnePoruke::RacunPPRZahtjevXML(*fKWF, fRacunZahtjevPPR, danas);
            break;
        case TD::fdPrateciDokument:
            fEnvelope = FiskalnePoruke::PrateciDokumentiZahtjevXML(*fKWF, fPrateciDokumentiZahtjev);
            break;
        case TD::fdPProstor:
            fEnvelope = FiskalnePoruke::PoslovniProstorZahtjevXML(*fKWF, fPoslovniProstorZahtjev);
            break;
        default:
            break;
        }
        tijek(TT::tsZavrseno, Slijedi::odmah);
        return true;
    } catch (const std::exception& e) {
        // Nothing half built is left behind; the false below stops the run before the signature.
        fEnvelope.clear();
        fKWF->LogAddException(e);
        GreskaKod = v.gradnjaKod;
        GreskaOpis = QString::fromUtf8(v.gradnjaGreska) + poruka(e);
        tijek(TT::tsGreska);
        return false;
    }
}

bool TFiskalProcesor::PotpisiZahtjev() {
    status(TS::stPotpisivanje, TT::tsZapoceto, Slijedi::odmah);
    const Vrsta& v = vrsta(fTipDokumenta);
    // Read outside the try: an exception from these calls goes to run() and is reported with code
    // 200, not 400.
    const QString certPath = fKWF->PutanjaCertifikata();
    const QString mapa = fKWF->MapaZahtjeva();
    const QString savePath = mapa + fXMLFileName;
    // Reported before the lock is taken: the signature may have to wait for another worker's.
    tijek(TT::tsUtijeku);
    try {
        // One lock for all processors, held to the end of the try block, so signing, writing the
        // file and moving it into the archive are done by one worker at a time. When the catch
        // block runs it has already been released.
        std::lock_guard lock(FiskalnaKriticnaSekcija());
        fPotpisani =
            TFiskalizacija::PotpisiXML(*fKWF, fEnvelope, QString::fromLatin1(v.idValue), certPath,
                                       fKWF->LozinkaCertifikata(), QString::fromLatin1(v.requestElement));
        QString razlog;
        // A request that could not be saved is not sent: the exception ends the run here with code
        // 400, so whatever reaches the service has first been written to disk.
        if (!zapisiDatoteku(savePath, mapa, fPotpisani, razlog))
            throw EFiskalizacija("Digitalni potpis: " + savePath + ": " + razlog);
        if (fKWF->DebugMode())
            fPorukaStatusa = "Transakcija: " + fTransakcija + " Potpisani zahtjev: " + savePath;
        // One archive for each tax number and day, named from fOIB and the date.
        if (fKWF->ZIPArhiviranjeXML)
            TFiskalizacija::MoveToZIP(
                savePath,
                mapa + fOIB + "_" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + ".ZIP");
    } catch (const std::exception& e) {
        fPotpisani.clear();
        fKWF->LogAddException(e);
        GreskaKod = 400;
        GreskaOpis = "Digitalni potpis XML-a. " + poruka(e);
        tijek(TT::tsGreska);
        return false;
    }
    tijek(TT::tsZavrseno, Slijedi::odmah);
    return true;
}

bool TFiskalProcesor::PosaljiSOAP() {
    status(TS::stSOAPrequest, TT::tsZapoceto);
    try {
        // The service has registered the document once it answers; the answer's copy is written
        // once the answer has been handed over (ObradiIzlaz).
        fOdgovor = TFiskalizacija::PosaljiSOAP(fKWF->TekuciSOAPParametri(), TFiskalizacija::GetSOAPUrl(*fKWF),
                                               fPotpisani);
        if (fKWF->DebugMode())
            fPorukaStatusa = "Transakcija : " + fTransakcija + " CIS SOAP odgovor " + fXMLFileName;
        // Just noted here and reported once below, for success and failure alike.
        fTijekStatusa = TT::tsZavrseno;
    } catch (const std::exception& e) {
        // An empty answer is the sign for the later steps: nothing is read, no copy is written,
        // and a change of payment method or receipt data is not approved.
        fOdgovor.clear();
        GreskaKod = 500;
        GreskaOpis = "CIS SOAP: " + poruka(e);
        fTijekStatusa = TT::tsGreska;
        fLogPoruka = poruka(e);
        fKWF->LogAddException(e);
    }
    JaviPromjenuStatusa(Slijedi::odmah);
    return fTijekStatusa != TT::tsGreska;
}

void TFiskalProcesor::ObradiOdgovor() {
    status(TS::stGeneriranjeXML, TT::tsZapoceto, Slijedi::odmah);
    tijek(TT::tsUtijeku);
    const Vrsta& v = vrsta(fTipDokumenta);
    // Of the kinds handled here, two take over the JIR from the answer; for the others the pointer
    // stays null and is tested before each use.
    QString* jir = fTipDokumenta == TD::fdRacun             ? &fRacunOdgovor.JIR
                   : fTipDokumenta == TD::fdPrateciDokument ? &fPrateciDokumentiOdgovor.JIR
                                                            : nullptr;
    try {
        // The answer is read once: its signature is checked on the same tree.
        FiskalnePoruke::StabloOdgovora stablo;
        // For a receipt the element looked for is "tns:RacunOdgovor". The tree comes back in
        // stablo and must live until the signature check below.
        const FiskalnePoruke::ProcitaniOdgovor o =
            FiskalnePoruke::ProcitajOdgovor(fOdgovor, "tns:" + QString::fromLatin1(v.answerElement), stablo);
        fIdValue = o.Id;
        // Set before the answer has been checked, so every check that follows must fail by
        // throwing: the catch block is what takes the identifier away again.
        if (jir)
            *jir = o.Jir;
        TZaglavlje* zaglavlje = nullptr;
        switch (fTipDokumenta) {
        case TD::fdNagrada:
            zaglavlje = &fNagradaOdgovor.Zaglavlje;
            fNagradaOdgovor.PorukaOdgovora = o.PorukaOdgovora;
            break;
        case TD::fdRacunPNP:
            zaglavlje = &fRacunOdgovorPNP.Zaglavlje;
            break;
        case TD::fdRacunPPR:
            zaglavlje = &fRacunOdgovorPPR.Zaglavlje;
            break;
        case TD::fdPrateciDokument:
            zaglavlje = &fPrateciDokumentiOdgovor.Zaglavlje;
            break;
        case TD::fdPProstor:
            zaglavlje = &fPoslovniProstorOdgovor.Zaglavlje;
            break;
        default:
            zaglavlje = &fRacunOdgovor.Zaglavlje;
            break;
        }
        if (o.ImaZaglavlje)
            *zaglavlje = o.Zaglavlje;
        std::vector<TGreska>* greske = greskeOdgovora();
        // The service's errors do not end the reading. They are taken over before the checks, so
        // the caller sees them even when the answer is then refused.
        for (const TGreska& g : o.Greske) {
            greske->push_back(g);
            if (fKWF->DebugMode())
                fKWF->LogAdd("Transakcija: " + fTransakcija + " " + g.SifraGreske.str() + ": " +
                             g.PorukaGreske);
        }
        // Ties the answer to this request: a missing header or another message's ID is refused,
        // whatever JIR it brings.
        if (!o.ImaZaglavlje || o.Zaglavlje.IdPoruke.str() != zaglavljeZahtjeva().IdPoruke.str())
            throw EFiskalizacija(fTransakcija + (fTipDokumenta == TD::fdPProstor
                                                     ? " Obrada izlaza: ID odgovara ne odgovara zahtjevu "
                                                     : " Obrada izlaza: ID odgovora ne odgovara zahtjevu "));
        // Only an answer signed by the service counts; without the service's certificate in the
        // unit's folder it cannot be checked, and the user is told what is missing and where.
        if (const QString nedostaje = TFiskalizacija::NedostatakCertifikataServisa(
                fKWF->Putanje().certifikati_dir, fKWF->TESTmod());
            !nedostaje.isEmpty())
            throw EFiskalizacija(fTransakcija +
                                 " Obrada izlaza: potpis odgovora nije moguće provjeriti: " + nedostaje +
                                 ". Certifikat servisa spremite u mapu certifikata poslovne "
                                 "jedinice (" +
                                 TFiskalizacija::MjestoMapeCertifikata() +
                                 "); račun ostaje nefiskaliziran dok ga ne fiskalizirate naknadno.");
        // A false result is turned into an exception, so a bad signature takes the same way as an
        // unreadable answer: the JIR is cleared and the error code set.
        if (!TFiskalizacija::ProvjeriPotpisXML_X509(*fKWF, fOdgovor, stablo.get(), fIdValue,
                                                    QString::fromLatin1(v.answerElement)))
            throw EFiskalizacija(fTransakcija + " Obrada izlaza: potpis odgovora nije valjan ");
        // The output's start follows at once.
        tijek(TT::tsZavrseno, Slijedi::odmah);
    } catch (const std::exception& e) {
        // An answer that cannot be trusted gives the document no identifier.
        if (jir)
            jir->clear();
        fKWF->LogAddException(e);
        // 611 for a receipt, 621 for a business unit; ObradiIzlaz puts it on the answer's error
        // list.
        GreskaKod = v.citanjeKod;
        GreskaOpis = QString::fromUtf8(v.citanjeGreska) + poruka(e);
        tijek(TT::tsGreska);
    }
}

// Adds the run's own error to those of the service. GreskaKod 0 means there was none, and since
// there is one field, the last failure is the one listed.
void TFiskalProcesor::dodajGresku(std::vector<TGreska>& greske) {
    if (GreskaKod == 0)
        return;
    TGreska g;
    // A failed sending is "i500" for a receipt and plain "500" for a business unit.
    g.SifraGreske =
        fTipDokumenta == TD::fdPProstor ? QString::number(GreskaKod) : "i" + QString::number(GreskaKod);
    g.PorukaGreske = GreskaOpis;
    greske.push_back(g);
    if (fKWF->DebugMode()) {
        const QString line =
            "Transakcija: " + fTransakcija + " " + g.SifraGreske.str() + ": " + g.PorukaGreske;
        fKWF->LogAdd(fTipDokumenta == TD::fdPProstor ? line : "{now}{@15} " + line);
    }
}

// Completes the answer, hands it to the caller and then files its copy. It runs for successful and
// failed requests alike, so a caller with a handler set learns the outcome either way.
void TFiskalProcesor::ObradiIzlaz() {
    try {
        status(TS::stObradaIzlaza, TT::tsZapoceto, Slijedi::odmah);
        tijek(TT::tsUtijeku);
        auto nijeFiskalizirano = [this](const QString& jir, std::vector<TGreska>& greske, const char* tekst,
                                        const QString& zki) {
            // The JIR alone decides: it is empty when the request was skipped, not sent, not
            // answered or given an answer that was refused.
            if (!jir.isEmpty())
                return;
            TGreska g;
            g.SifraGreske = "i612";
            g.PorukaGreske = QString::fromUtf8(tekst);
            greske.push_back(g);
            if (fKWF->DebugMode()) {
                fPorukaStatusa = "TRN: " + fTransakcija + " NIJE FISKALIZIRANO, ZKI:" + zki;
                fKWF->LogAdd("{now}{@15}" + fPorukaStatusa);
            }
        };
        if (fTipDokumenta == TD::fdRacun)
            nijeFiskalizirano(fRacunOdgovor.JIR, fRacunOdgovor.Greske, "Račun nije fiskaliziran",
                              fRacunOdgovor.ZastKod);
        else if (fTipDokumenta == TD::fdPrateciDokument)
            nijeFiskalizirano(fPrateciDokumentiOdgovor.JIR, fPrateciDokumentiOdgovor.Greske,
                              "Prateći dokument nije fiskaliziran", fPrateciDokumentiOdgovor.ZastKodPD);
        // Comes after i612, so a receipt whose answer had a bad signature lists i612 first and
        // i611 second. It must come before the approval below: such an answer is not empty, and
        // just this entry keeps the change from being approved.
        dodajGresku(*greskeOdgovora());
        // A change of payment method or receipt data is approved when it was read from the
        // service without any error.
        fRacunOdgovorPNP.Odobreno = !fOdgovor.isEmpty() && fRacunOdgovorPNP.Greske.empty();
        fRacunOdgovorPPR.Odobreno = !fOdgovor.isEmpty() && fRacunOdgovorPPR.Greske.empty();
        // The worker stands still until the handler has returned, so the handler may read and
        // change the answer without a lock. Without a handler for the kind the answer is not
        // passed on, and the run ends as usual.
        naGlavnoj([this] {
            switch (fTipDokumenta) {
            case TD::fdRacun:
                if (RacunOdgovor)
                    RacunOdgovor(this, fRacunOdgovor);
                break;
            case TD::fdNagrada:
                if (NagradaOdgovor)
                    NagradaOdgovor(this, fNagradaOdgovor);
                break;
            case TD::fdRacunPNP:
                if (RacunOdgovorPNP)
                    RacunOdgovorPNP(this, fRacunOdgovorPNP);
                break;
            case TD::fdRacunPPR:
                if (RacunOdgovorPPR)
                    RacunOdgovorPPR(this, fRacunOdgovorPPR);
                break;
            case TD::fdPrateciDokument:
                if (PrateciDokumentiOdgovor)
                    PrateciDokumentiOdgovor(this, fPrateciDokumentiOdgovor);
                break;
            case TD::fdPProstor:
                if (PoslovniProstorOdgovor)
                    PoslovniProstorOdgovor(this, fPoslovniProstorOdgovor);
                break;
            default:
                break;
            }
        });
        // The answer's copy is kept after the answer has reached the caller, so that the till goes
        // on without waiting for the disk: a copy the disk refuses is logged with its reason and
        // leaves no part of it, and the answer still counts.
        const QString mapa = fKWF->MapaOdgovora();
        const QString answerFile = mapa + fXMLFileName;
        // No answer, no file: a request that was skipped or failed to be sent leaves just its
        // signed copy.
        if (!fOdgovor.isEmpty()) {
            QString razlog;
            if (!zapisiDatoteku(answerFile, mapa, fOdgovor, razlog))
                fKWF->LogAddException(EFiskalizacija("CIS SOAP: " + answerFile + ": " + razlog));
        }
        // The file is looked for on disk because the write above may have failed, which is logged
        // but does not end the step.
        if (fKWF->ZIPArhiviranjeXML && QFileInfo::exists(answerFile))
            TFiskalizacija::MoveToZIP(
                answerFile,
                mapa + fOIB + "_" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + ".ZIP");
        tijek(TT::tsZavrseno);
    } catch (const std::exception& e) {
        // An error at this point is logged and reported as a status but not added to the answer,
        // which may already be with the caller; run() still goes on to the end status.
        fKWF->LogAddException(e);
        tijek(TT::tsGreska);
    }
}

} // namespace fiskal
