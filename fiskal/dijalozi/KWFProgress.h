#pragma once

#include "fiskal/FiskalniZapisi.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QVBoxLayout;

namespace fiskal {
class TKWF;
class TFiskalProcesor;
} // namespace fiskal

namespace fiskal::dijalozi {

// True while a receipt fiscalization dialog exists (and while the till's payment dialogs
// are open); the till's periodic check for unfiscalized receipts skips meanwhile.
extern bool FiskalizacijaRacunaUTijeku;

// While one lives, the progress dialogs made meanwhile run as usual (modally, their worker
// started when shown, their answer handed back) but are not put on screen: a run over many
// receipts shows its own progress instead of painting one dialog per receipt.
class BezPrikazaFiskalnihDijaloga {
public:
    BezPrikazaFiskalnihDijaloga();
    ~BezPrikazaFiskalnihDijaloga();
    BezPrikazaFiskalnihDijaloga(const BezPrikazaFiskalnihDijaloga&) = delete;
    BezPrikazaFiskalnihDijaloga& operator=(const BezPrikazaFiskalnihDijaloga&) = delete;
    static bool aktivno();
};

// The modal progress dialog of one fiscal request: it creates the worker thread for the
// request, starts it as the dialog begins to show, lists every status the worker reports,
// shows the answer and closes itself TimeOutZatvaranja ms after a clean answer (or after any
// answer when IgnorirajGreske is set). While no status arrives the dialog counts down TimeOutStatusa;
// when it runs out "Prekini" is offered, which closes the dialog without an answer (the
// caller then sees an empty answer: no JIR, the receipt waits for subsequent delivery).
// A worker still running when the dialog is gone delivers its events to nobody.
class TKWFProgressOsnova : public QDialog {
public:
    enum class Vrsta { Racun, PrateciDokument, RacunPNP, RacunPPR, Nagrada, PoslovniProstor };

    ~TKWFProgressOsnova() override;

    bool IgnorirajGreske = false;
    // The dialog is put on screen only when it is still open this long after the request
    // started (it runs modally from the start): a request answered at once and closed by
    // itself never paints a dialog.
    int KasnjenjePrikazaMs = 300;

    // Controls (names as the screens have them). They are made the first time they are needed:
    // when the dialog goes on screen, when it offers "Prekini", or through kontrole(); until then
    // they are null and the dialog keeps what they would show, so that a request answered before
    // the dialog appears costs no widgets. Once made they are filled from what was kept.
    QProgressBar* pbFiskal = nullptr;
    QTreeWidget* lvObrada = nullptr;
    QPlainTextEdit* meGreske = nullptr; // made with the first answer that brings errors
    QLabel* lbUspjeh = nullptr;
    QLabel* lbOdbrojavanje = nullptr; // time left before "Prekini" is offered
    QLabel* lbZKI = nullptr;
    QLabel* lbJIR = nullptr;
    QLineEdit* edtZKI = nullptr;
    QLineEdit* edtJIR = nullptr;
    QLineEdit* edtDatVrijemeObrade = nullptr;
    QLineEdit* edtBrojRacuna = nullptr;
    QLineEdit* edOIB = nullptr; // premises dialog
    QLineEdit* edOznakaPP = nullptr;
    QPushButton* btnPrekini = nullptr;
    QPushButton* btnZatvori = nullptr;
    // The timers exist from the start.
    QTimer* TimerOmoguciPrekid = nullptr;
    QTimer* TimerZatvori = nullptr;

    // Makes the controls if they are not made yet; the dialog with them (dlg.kontrole().lbUspjeh).
    TKWFProgressOsnova& kontrole();

    Vrsta vrsta() const { return fVrsta; }
    // The bar is red (a status was rejected or failed, or test mode).
    bool crvenaTraka() const { return fCrvenaTraka; }
    bool uspjeh() const { return fUspjeh; }
    // The run has ended: the worker's end-of-transaction status has arrived, which it reports
    // after everything it writes (the copies of the request and the answer, the log lines).
    // "Zatvori" is offered from then on.
    bool obradaZavrsena() const { return fKrajTransakcije; }
    // The run has ended and the dialog stays until the user closes it: no close of its own is
    // due (an answer with errors, or a premises' answer).
    bool cekaZatvaranje() const;
    // Starts the worker as the dialog begins to show (a dialog answered without being shown
    // sends nothing).
    void setVisible(bool visible) override;

protected:
    TKWFProgressOsnova(Vrsta vrsta, QWidget* owner);
    // Attaches the status handler and this kind's answer handler, then shows the dialog
    // modally (through the dialog seam); the worker starts as the dialog begins to show.
    int pokreni(TKWF* aKWF, TFiskalProcesor* procesor, const QString& brojTekst);
    // The answer of the kind arrived: it is shown, and the automatic close decided, as soon as
    // the worker, which waits while its answer is delivered, has been let go (before any later
    // status is listed).
    void prikaziOdgovor(const TZaglavlje& z, const std::vector<TGreska>& greske, bool uspjesno,
                        const QString& zki, const QString& jir);
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

    TKWF* fKWF = nullptr;
    QPointer<TFiskalProcesor> FiskalProcesor;
    QString tekZKI, tekJIR; // the changed receipt's codes shown by the change and tip dialogs
    // The premises dialog's OIB and mark, red in test mode.
    void postaviPodatkePP(const QString& oib, const QString& oznaka, bool testniMod);

private:
    void FormShow();
    // Starts the worker once.
    void pokreniObradu();
    bool fObradaPokrenuta = false;
    void OnPromjenaStatusa(Tstatus status, Ttijekstatusa tijek);
    // Shows the answer that has arrived and is not shown yet.
    void prikaziPrimljeniOdgovor();
    struct PrimljeniOdgovor {
        TZaglavlje zaglavlje;
        std::vector<TGreska> greske;
        bool uspjesno = false;
        QString zki, jir;
    };
    std::optional<PrimljeniOdgovor> fPrimljeniOdgovor;
    void osvjeziOdbrojavanje();
    // Makes the controls once, filled from what the dialog keeps.
    void napraviKontrole();
    void napraviOkvirGresaka();
    void napisiGreske();
    void dodajRedove(size_t od);
    void postaviTekst(QLineEdit* polje, QString& tekst, const QString& novi);
    void postaviOdbrojavanje(const QString& tekst);
    void postaviPrekini(bool omogucen);
    void postaviZatvori(bool omogucen);
    // Puts the dialog that has been running off screen on screen, where it would have stood.
    void prikaziNaZaslonu();
    // The reported statuses are listed in batches, so that a fast request is not repainted
    // once per status.
    void ispisiStatuse();
    struct RedStatusa {
        QString vrijeme;
        Tstatus status;
        Ttijekstatusa tijek;
    };
    std::vector<RedStatusa> fNaCekanju;
    std::vector<RedStatusa> fIspisani; // the rows the list shows
    QTimer* fIspisStatusa = nullptr;
    // The progress bar's value, shown with the batch: a progress bar with its text repaints at
    // once on every new value.
    int fVrijednostTrake = 0;
    int fIspisanaVrijednost = 0; // the value the bar shows

    // What the controls show, kept whether they are made or not.
    QString fBrojTekst, fZKITekst, fJIRTekst, fVrijemeObradeTekst, fOIBTekst, fOznakaPPTekst;
    QString fOdbrojavanjeTekst;
    bool fOkvirGresaka = false; // the errors' box stands
    QStringList fGreske;
    bool fPrekiniOmogucen = false, fZatvoriOmogucen = false;
    // The run is in test mode: "TESTNI ZKI" and "TESTNI JIR", or the premises' fields in red.
    bool fTestniMod = false;

    Vrsta fVrsta;
    bool fPokrenut = false;
    bool fCrvenaTraka = false;
    bool fUspjeh = false;
    // The answer is shown: the success label holds it in its colour, "Prekini" is hidden.
    bool fOdgovorStigao = false;
    // The worker's end-of-transaction status has arrived; the self-closing waits for it.
    bool fKrajTransakcije = false;
    int fCekanjeKraja = 0;
    int fPreostaloMs = 0;
    QTimer* fSekunde = nullptr;
    QTimer* fPrikaz = nullptr; // the delay before the dialog goes on screen
    QVBoxLayout* fGlavni = nullptr;
    bool fOdgodaPrikaza = false;
    QString fNaslov, fUspjehTekst, fNeuspjehTekst;
};

class TKWFProgressRacun : public TKWFProgressOsnova {
public:
    explicit TKWFProgressRacun(QWidget* owner = nullptr);
    ~TKWFProgressRacun() override;
    TRacunZahtjev RacunZahtjev;
    TRacunOdgovor RacunOdgovor;
    int ObradiRacunZahtjev(TKWF* aKWF, const TRacunZahtjev& aRacunZahtjev, bool preskociFiskalizaciju);
};

class TKWFProgressPrateciDokument : public TKWFProgressOsnova {
public:
    explicit TKWFProgressPrateciDokument(QWidget* owner = nullptr);
    TPrateciDokumentiZahtjev PrateciDokumentiZahtjev;
    TPrateciDokumentiOdgovor PrateciDokumentiOdgovor;
    int ObradiPrateciDokumentiZahtjev(TKWF* aKWF, const TPrateciDokumentiZahtjev& z,
                                      bool preskociFiskalizaciju);
};

class TKWFProgressRacunPNP : public TKWFProgressOsnova {
public:
    explicit TKWFProgressRacunPNP(QWidget* owner = nullptr);
    TRacunZahtjevPNP RacunZahtjevPNP;
    TRacunOdgovorPNP RacunOdgovorPNP;
    using TKWFProgressOsnova::tekJIR;
    using TKWFProgressOsnova::tekZKI;
    int ObradiRacunZahtjevPNP(TKWF* aKWF, const TRacunZahtjevPNP& z, bool preskociFiskalizaciju);
};

class TKWFProgressRacunPPR : public TKWFProgressOsnova {
public:
    explicit TKWFProgressRacunPPR(QWidget* owner = nullptr);
    TRacunZahtjevPPR RacunZahtjevPPR;
    TRacunOdgovorPPR RacunOdgovorPPR;
    using TKWFProgressOsnova::tekJIR;
    using TKWFProgressOsnova::tekZKI;
    int ObradiRacunZahtjevPPR(TKWF* aKWF, const TRacunZahtjevPPR& z, bool preskociFiskalizaciju);
};

class TKWFProgressNagrada : public TKWFProgressOsnova {
public:
    explicit TKWFProgressNagrada(QWidget* owner = nullptr);
    TNagradaZahtjev NagradaZahtjev;
    TNagradaOdgovor NagradaOdgovor;
    QString& tekZKI_Racuna = tekZKI;
    QString& tekJIR_Racuna = tekJIR;
    int ObradiNagradaZahtjev(TKWF* aKWF, const TNagradaZahtjev& z, bool preskociFiskalizaciju);
};

class TKWFProgressPP : public TKWFProgressOsnova {
public:
    explicit TKWFProgressPP(QWidget* owner = nullptr);
    TPoslovniProstorZahtjev PPZahtjev;
    TPoslovniProstorOdgovor PPOdgovor;
    bool fPrijavaPP = true;
    int ObradiPProstorZahtjev(TKWF* aKWF, const TPoslovniProstorZahtjev& z, bool prijavaPP);
};

} // namespace fiskal::dijalozi
