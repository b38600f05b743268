#pragma once

#include "fiskal/FiskalniZapisi.h"

#include <QByteArray>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace fiskal {

class TKWF;

// Runs one fiscal request on a worker thread: protective code, envelope, signature, stored
// request, post, stored answer, reading and the check of the answer's signature. Every step
// is reported on the main thread, in order; the answer handler of the request's kind
// is called there once at the end of every run that started. Created suspended (start()
// runs it); deletes itself when the run ends. The worker threads are kept from one request
// to the next: a request goes to one that is idle, and a new one is started (and kept) only
// when every kept thread is busy with another request, so that requests at once still run
// side by side. They are stopped at the application's end (ZaustaviNiti).
class TFiskalProcesor : public QObject {
public:
    TFiskalProcesor(TKWF* aKWF, const TRacunZahtjev& z, bool preskociFiskalizaciju);
    TFiskalProcesor(TKWF* aKWF, const TNagradaZahtjev& z, bool preskociFiskalizaciju);
    TFiskalProcesor(TKWF* aKWF, const TRacunZahtjevPNP& z, bool preskociFiskalizaciju);
    TFiskalProcesor(TKWF* aKWF, const TRacunZahtjevPPR& z, bool preskociFiskalizaciju);
    TFiskalProcesor(TKWF* aKWF, const TPrateciDokumentiZahtjev& z, bool preskociFiskalizaciju);
    TFiskalProcesor(TKWF* aKWF, const TPoslovniProstorZahtjev& z);
    ~TFiskalProcesor() override;

    // Answer handlers, one per kind, and the status handler.
    TPProstorOdgovorEvent PoslovniProstorOdgovor;
    TRacunOdgovorEvent RacunOdgovor;
    TNagradaOdgovorEvent NagradaOdgovor;
    TRacunOdgovorPNPEvent RacunOdgovorPNP;
    TRacunOdgovorPPREvent RacunOdgovorPPR;
    TPrateciDokumentiOdgovorEvent PrateciDokumentiOdgovor;
    TFiskalizatorEvent PromjenaStatusa;

    TTipFiskalnogDokumeta TipFiskalnogDokumenta() const { return fTipDokumenta; }
    // Hands the request to a kept worker thread; once only.
    void start();
    // Between start() and the end of the run; ended.
    bool isRunning() const { return fPokrenut && !fZavrsen; }
    bool isFinished() const { return fZavrsen; }
    // Waits up to limitMs for the end of the run (without serving its reports); false at the limit,
    // true at once for a request never started.
    bool wait(int limitMs);
    // Asks the request not to run; honoured only before it starts.
    void Terminate() { fTerminated = true; }
    // Stops the kept worker threads once the requests handed to them have ended, serving their
    // reports on the main thread meanwhile; the application's end calls it. A later request
    // starts a thread again.
    static void ZaustaviNiti();
    // The worker threads kept at the moment.
    static int BrojNiti();
    const QString& Transakcija() const { return fTransakcija; }
    const QString& XMLFileName() const { return fXMLFileName; }
    Tstatus Status() const { return fStatus; }
    Ttijekstatusa TijekStatusa() const { return fTijekStatusa; }

protected:
    bool event(QEvent* e) override;

private:
    void run();
    void init(TKWF* aKWF, TTipFiskalnogDokumeta kind, bool skip, const QString& oznPosPr,
              const QString& oznNapUr, const QString& broj);
    // Whether the worker's next report follows this one at once, with nothing in between that
    // can wait or take long (a file, the lock, the network, a signature): such a status waits
    // in the queue for the next one instead of waking the main thread by itself. The statuses
    // just before the answer and the end are posted at once: held back, they would be delivered
    // while the worker waits instead of while it makes the answer.
    enum class Slijedi { kasnije, odmah };
    void JaviPromjenuStatusa(Slijedi slijedi = Slijedi::kasnije);
    void status(Tstatus s, Ttijekstatusa t, Slijedi slijedi = Slijedi::kasnije);
    void tijek(Ttijekstatusa t, Slijedi slijedi = Slijedi::kasnije);
    void ObradiUlaz();
    void IzracunajZKI();
    void ProvjeriVrijemeZaglavlja(const QDateTime& datVrijeme, const char* upozorenje);
    bool GenerirajXML();
    bool PotpisiZahtjev();
    bool PosaljiSOAP();
    void ObradiOdgovor();
    void ObradiIzlaz();
    void dodajGresku(std::vector<TGreska>& greske);
    std::vector<TGreska>* greskeOdgovora();
    TZaglavlje& zaglavljeZahtjeva();
    void naGlavnoj(const std::function<void()>& f);
    void odjavi();

    // The reports on their way to the main thread, in the order the worker made them: a
    // status, or a call the worker waits for (the answer). One event is posted for a queue
    // that has none on its way; the main thread then delivers what is queued, one report at a
    // time, the ones queued meanwhile included, until it finds the queue empty. A handler that
    // runs an event loop of its own gets the later reports after it returns.
    struct Izvjesce {
        Tstatus status = Tstatus::stPocetakTransakcije;
        Ttijekstatusa tijek = Ttijekstatusa::tsZapoceto;
        QString poruka;
        const std::function<void()>* poziv = nullptr;
    };
    // Queues a report (posting the event unless the next report follows at once); returns its
    // place in the order of delivery.
    quint64 predaj(Izvjesce iz, Slijedi slijedi);
    // Waits until the report at that place (and so every one before it) has been delivered.
    void cekajIsporuku(quint64 redni);
    void isporuci();
    void javi(const Izvjesce& iz);
    std::mutex fRedMutex;
    std::condition_variable fIsporuceno;
    std::deque<Izvjesce> fRed;
    bool fDogadajPoslan = false;
    quint64 fPredano = 0;
    quint64 fIsporucenoDo = 0;
    quint64 fCekaDo = 0; // the place the worker waits for; 0 while it does not wait

    TKWF* fKWF = nullptr;
    TTipFiskalnogDokumeta fTipDokumenta = TTipFiskalnogDokumeta::fdRacun;
    bool fPreskociFiskalizaciju = false;
    std::atomic<bool> fTerminated{false};
    std::atomic<bool> fPokrenut{false};
    std::atomic<bool> fZavrsen{false};
    std::mutex fKrajMutex;
    std::condition_variable fKraj;
    bool fBrojProcesaSmanjen = false;
    bool fKorisnikOdjavljen = false;
    Tstatus fStatus = Tstatus::stPocetakTransakcije;
    Ttijekstatusa fTijekStatusa = Ttijekstatusa::tsZapoceto;
    QString fPorukaStatusa;
    QString fLogPoruka;
    int GreskaKod = 0;
    QString GreskaOpis;
    QString fXMLFileName;
    QString fOIB; // the entity's tax number when the request was made
    QString fTransakcija;
    QString fIdValue;
    QByteArray fEnvelope;
    QByteArray fPotpisani;
    QByteArray fOdgovor;

    TRacunZahtjev fRacunZahtjev;
    TRacunOdgovor fRacunOdgovor;
    TNagradaZahtjev fNagradaZahtjev;
    TNagradaOdgovor fNagradaOdgovor;
    TRacunZahtjevPNP fRacunZahtjevPNP;
    TRacunOdgovorPNP fRacunOdgovorPNP;
    TRacunZahtjevPPR fRacunZahtjevPPR;
    TRacunOdgovorPPR fRacunOdgovorPPR;
    TPrateciDokumentiZahtjev fPrateciDokumentiZahtjev;
    TPrateciDokumentiOdgovor fPrateciDokumentiOdgovor;
    TPoslovniProstorZahtjev fPoslovniProstorZahtjev;
    TPoslovniProstorOdgovor fPoslovniProstorOdgovor;
};

} // namespace fiskal
