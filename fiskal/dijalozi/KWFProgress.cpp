/*
 * Runs one fiscal request in a worker and follows it in a modal dialog. A derived class copies the
 * request, builds the TFiskalProcesor, attaches an answer handler and calls the base's pokreni,
 * which blocks until the dialog ends. The worker starts as the dialog begins to show; statuses
 * pass through OnPromjenaStatusa into a pending list that ispisiStatuse writes in batches, while
 * prikaziOdgovor stores the answer for prikaziPrimljeniOdgovor to draw. Controls may be built late
 * or not at all, so texts and button states live in members first and widgets copy them.
 */
#include "fiskal/dijalozi/KWFProgress.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "fiskal/TFiskalProcesor.h"
#include "fiskal/TKWF.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <iterator>
#include <utility>

namespace fiskal::dijalozi {

// True for the whole life of a TKWFProgressRacun, not just while its request runs: that class's
// constructor sets it and the base destructor clears it for this kind.
bool FiskalizacijaRacunaUTijeku = false;

namespace {
// A count rather than a flag, so guards can nest: with two alive it is 2, and after the inner one
// ends it is 1 and dialogs still stay off screen.
int bezPrikaza = 0;

// A time-out the general settings leave empty reaches the fiscal object as -1: the dialog then
// waits as long as the settings' offered values say. Zero is a value of its own (at once).
constexpr int kZatvaranjeBezPostavke = 2000;
constexpr int kStatusBezPostavke = 10000;

// For the status time-out, -1 gives 10000 ms, while 0 stays 0 and 3000 stays 3000.
int vrijemeCekanja(int ms, int bezPostavke) {
    return ms < 0 ? bezPostavke : ms;
}
} // namespace

BezPrikazaFiskalnihDijaloga::BezPrikazaFiskalnihDijaloga() {
    ++bezPrikaza;
}
BezPrikazaFiskalnihDijaloga::~BezPrikazaFiskalnihDijaloga() {
    --bezPrikaza;
}
// A dialog asks this in its constructor and not again, so the guard must be alive when the dialog
// is created; ending the guard later does not bring that dialog on screen.
bool BezPrikazaFiskalnihDijaloga::aktivno() {
    return bezPrikaza > 0;
}

namespace {

QString tekstVremena(const QDateTime& t) {
    return t.isValid() ? QLocale::system().toString(t, QLocale::ShortFormat) : QString();
}

// Sets two roles so that one helper serves different widgets: labels draw their text with
// WindowText, and a progress bar's filled part follows Highlight in styles that use the palette.
void oboji(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Highlight, c);
    w->setPalette(p);
}

// The bar's steps: one per status of a request.
constexpr int kMaksTraka = 9;

} // namespace

// Creates the timers and picks the texts, but no visible control; napraviKontrole makes those when
// they are first needed. The timers are children of the dialog and end with it.
TKWFProgressOsnova::TKWFProgressOsnova(Vrsta vrsta, QWidget* owner) : QDialog(owner), fVrsta(vrsta) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A silent dialog still runs modally with the same events and timers; it is just never mapped
    // or painted.
    if (BezPrikazaFiskalnihDijaloga::aktivno()) {
        setAttribute(Qt::WA_DontShowOnScreen);
        setUpdatesEnabled(false);
    }
    resize(620, 460);

    TimerOmoguciPrekid = new QTimer(this);
    TimerOmoguciPrekid->setSingleShot(true);
    TimerZatvori = new QTimer(this);
    TimerZatvori->setSingleShot(true);
    fSekunde = new QTimer(this);
    // Four refreshes a second keep the shown whole second close to the real remaining time.
    fSekunde->setInterval(250);
    fPrikaz = new QTimer(this);
    fPrikaz->setSingleShot(true);
    framework::On(fPrikaz, &QTimer::timeout, this, [this] { prikaziNaZaslonu(); });
    // Statuses that arrive within 100 ms of the first pending one are written together, so a quick
    // burst costs one update of the list.
    fIspisStatusa = new QTimer(this);
    fIspisStatusa->setSingleShot(true);
    fIspisStatusa->setInterval(100);
    framework::On(fIspisStatusa, &QTimer::timeout, this, [this] { ispisiStatuse(); });

    framework::On(TimerZatvori, &QTimer::timeout, this, [this] {
        // The worker reports the end of the transaction just after its answer: wait for it
        // so that the list holds every status. The end closes the dialog as it arrives; the
        // poll only bounds the wait (a little longer while the worker still runs).
        const bool radi = FiskalProcesor && FiskalProcesor->isRunning();
        // Polls come every 10 ms, so the limit is about 0.5 s with the worker stopped (50 polls)
        // and about 5 s while it runs (500). The limit is chosen anew on each poll: if the worker
        // stops after poll 60 without reporting the end, the next poll closes the dialog. A count
        // above zero also tells OnPromjenaStatusa that the close is already due.
        if (!fKrajTransakcije && fCekanjeKraja < (radi ? 500 : 50)) {
            ++fCekanjeKraja;
            TimerZatvori->start(10);
            return;
        }
        done(QDialog::Accepted);
    });
    framework::On(TimerOmoguciPrekid, &QTimer::timeout, this, [this] {
        // An answer may be stored but not yet drawn. Taking it in first sets fOdgovorStigao, so
        // the user is not offered to give up on a request that has been answered.
        prikaziPrimljeniOdgovor();
        // No status within the status time-out: the user may give up waiting, on the controls
        // that offer it.
        if (!fOdgovorStigao) {
            // The time-out can pass before the delayed show has built the controls.
            napraviKontrole();
            postaviPrekini(true);
            // This text stays put although fSekunde keeps ticking: osvjeziOdbrojavanje leaves the
            // label alone while the status timer is stopped and no answer has come.
            postaviOdbrojavanje(QStringLiteral("Nema odgovora. Možete čekati ili prekinuti."));
        }
    });
    framework::On(fSekunde, &QTimer::timeout, this, [this] { osvjeziOdbrojavanje(); });

    struct Tekstovi {
        const char* naslov;
        const char* neuspjeh;
        const char* uspjeh;
    };
    static const Tekstovi tekstovi[] = {
        {"Fiskaliziranje računa ", "Račun NIJE FISKALIZIRAN!", "Račun je FISKALIZIRAN"},
        {"Fiskaliziranje pratećeg dokumenta ", "Prateći dokument NIJE FISKALIZIRAN!",
         "Prateći dokument je FISKALIZIRAN"},
        {"Fiskaliziranje promjene načina plaćanja ", "Promjena načina plaćanja NIJE fiskalizirana!",
         "Promjena načina plaćanja je fiskalizirana"},
        {"Fiskaliziranje promjene podataka fiskaliziranom računu ",
         "Promjena fis. računa NIJE fiskalizirana!", "Promjena fis. računa je fiskalizirana"},
        {"Fiskaliziranje nagrade ", "Račun NIJE FISKALIZIRAN!", "Račun je FISKALIZIRAN"},
        {"Prijava poslovnog prostora - ", "Poslovni prostor NIJE prijavljen!",
         "Poslovni prostor je prijavljen"},
    };
    // The enum's numeric value is the row index, with no bounds check: a new Vrsta needs its row
    // at the matching position in the table.
    const Tekstovi& t = tekstovi[static_cast<int>(vrsta)];
    fNaslov = QString::fromUtf8(t.naslov);
    fNeuspjehTekst = QString::fromUtf8(t.neuspjeh);
    fUspjehTekst = QString::fromUtf8(t.uspjeh);
}

TKWFProgressOsnova::~TKWFProgressOsnova() {
    // A worker that never started would wait for a start forever; one that runs deletes
    // itself and reaches nobody.
    if (FiskalProcesor && !FiskalProcesor->isRunning() && !FiskalProcesor->isFinished())
        delete FiskalProcesor.data();
    if (fVrsta == Vrsta::Racun)
        FiskalizacijaRacunaUTijeku = false;
}

// Forces the controls into being for a caller that wants to reach them before the dialog would
// build them itself.
TKWFProgressOsnova& TKWFProgressOsnova::kontrole() {
    napraviKontrole();
    return *this;
}

// Builds the widgets once, at whatever point of the run they are first needed, and fills them from
// the members, so a late build shows the current state. A new control whose content changes during
// the run needs such a member too, or it would come up blank when built late.
void TKWFProgressOsnova::napraviKontrole() {
    if (fGlavni)
        return;
    auto* glavni = new QVBoxLayout(this);
    fGlavni = glavni;

    auto* podaci =
        new QGroupBox(fVrsta == Vrsta::PoslovniProstor ? QStringLiteral("Prijava poslovnog prostora")
                                                       : QStringLiteral("Podaci"),
                      this);
    auto* forma = new QFormLayout(podaci);
    if (fVrsta == Vrsta::PoslovniProstor) {
        edOIB = new QLineEdit(fOIBTekst, podaci);
        edOznakaPP = new QLineEdit(fOznakaPPTekst, podaci);
        edOIB->setReadOnly(true);
        edOznakaPP->setReadOnly(true);
        if (fTestniMod) {
            oboji(edOIB, Qt::red);
            oboji(edOznakaPP, Qt::red);
        }
        forma->addRow(QStringLiteral("OIB:"), edOIB);
        forma->addRow(QStringLiteral("Oznaka PP:"), edOznakaPP);
    } else {
        edtBrojRacuna = new QLineEdit(fBrojTekst, podaci);
        edtZKI = new QLineEdit(fZKITekst, podaci);
        edtJIR = new QLineEdit(fJIRTekst, podaci);
        for (QLineEdit* e : {edtBrojRacuna, edtZKI, edtJIR})
            e->setReadOnly(true);
        lbZKI = new QLabel(fTestniMod ? QStringLiteral("TESTNI ZKI") : QStringLiteral("ZKI"), podaci);
        lbJIR = new QLabel(fTestniMod ? QStringLiteral("TESTNI JIR") : QStringLiteral("JIR"), podaci);
        forma->addRow(fVrsta == Vrsta::PrateciDokument ? QStringLiteral("Broj pratećeg dokumenta:")
                                                       : QStringLiteral("Broj računa:"),
                      edtBrojRacuna);
        forma->addRow(lbZKI, edtZKI);
        forma->addRow(lbJIR, edtJIR);
    }
    edtDatVrijemeObrade = new QLineEdit(fVrijemeObradeTekst, podaci);
    edtDatVrijemeObrade->setReadOnly(true);
    forma->addRow(QStringLiteral("Vrijeme obrade:"), edtDatVrijemeObrade);
    glavni->addWidget(podaci);

    pbFiskal = new QProgressBar(this);
    pbFiskal->setRange(0, kMaksTraka);
    // Takes the last written value, not the last reported one, so that the bar agrees with the
    // rows added below. ispisiStatuse moves both on together.
    pbFiskal->setValue(fIspisanaVrijednost);
    if (fCrvenaTraka)
        oboji(pbFiskal, Qt::red);
    glavni->addWidget(pbFiskal);

    lvObrada = new QTreeWidget(this);
    lvObrada->setRootIsDecorated(false);
    // Every row is one line of text: the list is laid out from the first row's height
    // instead of measuring each row's text again whenever rows are added.
    lvObrada->setUniformRowHeights(true);
    if (fVrsta == Vrsta::PoslovniProstor)
        lvObrada->setHeaderLabels(
            {QStringLiteral("Status transakcije"), QStringLiteral("Stanje statusa obrade")});
    else
        lvObrada->setHeaderLabels({QStringLiteral("Vrijeme"), QStringLiteral("Status transakcije"),
                                   QStringLiteral("Stanje statusa obrade")});
    // Fixed widths: sizing the columns to their contents lays out every row's text again
    // on each new status.
    lvObrada->header()->setSectionResizeMode(QHeaderView::Interactive);
    lvObrada->header()->setStretchLastSection(true);
    if (fVrsta == Vrsta::PoslovniProstor) {
        lvObrada->setColumnWidth(0, 260);
    } else {
        lvObrada->setColumnWidth(0, 190);
        lvObrada->setColumnWidth(1, 200);
    }
    // Starts at zero to catch up with rows that were recorded before the list existed.
    dodajRedove(0);
    glavni->addWidget(lvObrada, 1);

    // The errors' box (under the list) stands once an answer has brought errors.

    lbUspjeh = new QLabel(this);
    QFont f = lbUspjeh->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lbUspjeh->setFont(f);
    // The answer may have come before the label was made; prikaziPrimljeniOdgovor then had nothing
    // to write to.
    if (fOdgovorStigao) {
        oboji(lbUspjeh, fUspjeh ? QColor(Qt::darkGreen) : QColor(Qt::red));
        lbUspjeh->setText(fUspjeh ? fUspjehTekst : fNeuspjehTekst);
    }
    glavni->addWidget(lbUspjeh);

    auto* dolje = new QHBoxLayout;
    lbOdbrojavanje = new QLabel(fOdbrojavanjeTekst, this);
    dolje->addWidget(lbOdbrojavanje, 1);
    btnPrekini = new QPushButton(QStringLiteral("Prekini"), this);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    btnPrekini->setEnabled(fPrekiniOmogucen);
    btnZatvori->setEnabled(fZatvoriOmogucen);
    // Enter gives up waiting once "Prekini" is offered: it is the dialog's default button, which
    // the dialog picks by itself only among controls that exist when it is shown.
    btnPrekini->setDefault(true);
    dolje->addWidget(btnPrekini);
    dolje->addWidget(btnZatvori);
    glavni->addLayout(dolje);

    // Closing by hand gives the same Accepted as the automatic close and as "Prekini", so the
    // dialog's result says nothing about success. Callers have to look at the stored answer.
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    framework::On(btnPrekini, &QPushButton::clicked, this, [this] {
        // The pointer clears itself when the worker is deleted, so a press after that just closes
        // the dialog.
        if (FiskalProcesor)
            FiskalProcesor->Terminate();
        postaviPrekini(false);
        done(QDialog::Accepted);
    });

    // Made on a dialog that already runs, the controls show with it at once (and with it later
    // otherwise); "Prekini" stays hidden after the answer.
    for (QWidget* w :
         {static_cast<QWidget*>(podaci), static_cast<QWidget*>(pbFiskal), static_cast<QWidget*>(lvObrada),
          static_cast<QWidget*>(lbUspjeh), static_cast<QWidget*>(lbOdbrojavanje),
          static_cast<QWidget*>(btnPrekini), static_cast<QWidget*>(btnZatvori)})
        w->setVisible(w != btnPrekini || !fOdgovorStigao);
    // Comes after the main controls because the box is placed relative to the list in the finished
    // layout.
    if (fOkvirGresaka) {
        napraviOkvirGresaka();
        napisiGreske();
        meGreske->show();
    }
    // Children added to a visible dialog get their places when the layout is next processed. Doing
    // it now gives them their geometry before prikaziNaZaslonu maps the window.
    if (isVisible())
        glavni->activate();
}

void TKWFProgressOsnova::napraviOkvirGresaka() {
    meGreske = new QPlainTextEdit(this);
    meGreske->setReadOnly(true);
    meGreske->setMaximumHeight(70);
    // The group box, bar and list hold positions 0, 1 and 2, so the errors go in at 3 and the
    // result label moves to 4. The list must already be in the layout.
    fGlavni->insertWidget(fGlavni->indexOf(lvObrada) + 1, meGreske);
    // Tab reaches it right after the list, as its place on the dialog says.
    setTabOrder(lvObrada, meGreske);
}

// Rewrites the whole box from fGreske, so calling it again does not double the lines.
void TKWFProgressOsnova::napisiGreske() {
    meGreske->clear();
    for (const QString& g : std::as_const(fGreske))
        meGreske->appendPlainText(g);
}

// Adds widget rows for fIspisani from index od on. With three rows already shown and two new ones,
// od is 3 and rows 3 and 4 are added; a smaller od would repeat rows. The list must exist. A
// business unit's rows have no time column, which shifts the other two texts to the left.
void TKWFProgressOsnova::dodajRedove(size_t od) {
    for (size_t i = od; i < fIspisani.size(); ++i) {
        const RedStatusa& r = fIspisani[i];
        auto* red = new QTreeWidgetItem(lvObrada);
        if (fVrsta == Vrsta::PoslovniProstor) {
            red->setText(0, TekstStatusa(r.status));
            red->setText(1, TekstTijekaStatusa(r.tijek));
        } else {
            red->setText(0, r.vrijeme);
            red->setText(1, TekstStatusa(r.status));
            red->setText(2, TekstTijekaStatusa(r.tijek));
        }
    }
}

// Writes the member in any case and the widget just when it exists, so the text survives until
// napraviKontrole reads it. The setters below follow the same pattern; changing a widget directly
// would lose the change if the controls are not built yet.
void TKWFProgressOsnova::postaviTekst(QLineEdit* polje, QString& tekst, const QString& novi) {
    tekst = novi;
    if (polje)
        polje->setText(novi);
}

void TKWFProgressOsnova::postaviOdbrojavanje(const QString& tekst) {
    fOdbrojavanjeTekst = tekst;
    if (lbOdbrojavanje)
        lbOdbrojavanje->setText(tekst);
}

void TKWFProgressOsnova::postaviPrekini(bool omogucen) {
    fPrekiniOmogucen = omogucen;
    if (btnPrekini)
        btnPrekini->setEnabled(omogucen);
}

void TKWFProgressOsnova::postaviZatvori(bool omogucen) {
    fZatvoriOmogucen = omogucen;
    if (btnZatvori)
        btnZatvori->setEnabled(omogucen);
}

// Called before the run starts. Test mode can be switched on here but not off again. The two boxes
// are created together, so checking one of them is enough.
void TKWFProgressOsnova::postaviPodatkePP(const QString& oib, const QString& oznaka, bool testniMod) {
    postaviTekst(edOIB, fOIBTekst, oib);
    postaviTekst(edOznakaPP, fOznakaPPTekst, oznaka);
    if (testniMod) {
        fTestniMod = true;
        if (edOIB) {
            oboji(edOIB, Qt::red);
            oboji(edOznakaPP, Qt::red);
        }
    }
}

// Starts the run and blocks until the dialog ends, returning the dialog's result. The answer
// handler must be attached to the worker beforehand, because the worker starts as soon as the
// dialog begins to show. A worker that never gets started is deleted by the destructor.
int TKWFProgressOsnova::pokreni(TKWF* aKWF, TFiskalProcesor* procesor, const QString& brojTekst) {
    fKWF = aKWF;
    FiskalProcesor = procesor;
    if (fVrsta != Vrsta::PoslovniProstor)
        postaviTekst(edtBrojRacuna, fBrojTekst, brojTekst);
    // The worker reports on the main thread; a dialog already gone is not reached.
    QPointer<TKWFProgressOsnova> ja(this);
    procesor->PromjenaStatusa = [ja](TFiskalProcesor*, const QString&, Tstatus s, Ttijekstatusa t) {
        if (ja)
            ja->OnPromjenaStatusa(s, t);
    };
    // Modal from the start, but off screen (and not painted) until the delay has passed; a
    // dialog of a run that shows nothing stays off screen.
    if (!testAttribute(Qt::WA_DontShowOnScreen) && KasnjenjePrikazaMs > 0) {
        setAttribute(Qt::WA_DontShowOnScreen);
        setUpdatesEnabled(false);
        // Tells a delayed dialog from a silent one. Both carry the off-screen attribute, but
        // prikaziNaZaslonu may reveal just the delayed one.
        fOdgodaPrikaza = true;
    }
    return framework::ShowModal(*this);
}

void TKWFProgressOsnova::prikaziNaZaslonu() {
    if (!fOdgodaPrikaza)
        return;
    fOdgodaPrikaza = false;
    // The attribute has to go before the window is shown below, and painting has to be back on, or
    // the window would come up unpainted.
    setAttribute(Qt::WA_DontShowOnScreen, false);
    setUpdatesEnabled(true);
    // The dialog may have ended during the delay; it must not appear afterwards.
    if (!isVisible())
        return;
    // It appears with every status reported so far.
    ispisiStatuse();
    napraviKontrole();
    // The window was made but never mapped: it takes the place the dialog was given when shown.
    if (QWindow* w = windowHandle()) {
        w->setFramePosition(frameGeometry().topLeft());
        // To Qt the dialog has been visible since the modal run began, so showing the widget again
        // would do nothing. The window underneath is shown directly.
        w->setVisible(true);
    }
    // With no status yet the index is -1, for which the tree returns null, so nothing is scrolled.
    if (QTreeWidgetItem* zadnji = lvObrada->topLevelItem(lvObrada->topLevelItemCount() - 1))
        lvObrada->scrollToItem(zadnji);
}

void TKWFProgressOsnova::setVisible(bool visible) {
    // The request leaves as the dialog starts to show, while its window is made, polished and
    // laid out; the worker's reports come through the event loop, so they reach a dialog that
    // FormShow has already set up. A dialog that goes on screen at once shows its controls.
    if (visible && !isVisible()) {
        pokreniObradu();
        if (!testAttribute(Qt::WA_DontShowOnScreen))
            napraviKontrole();
    }
    QDialog::setVisible(visible);
}

// Called both from setVisible and from FormShow; the flag makes sure the thread is started once.
// Without a worker the flag stays unset.
void TKWFProgressOsnova::pokreniObradu() {
    if (fObradaPokrenuta || !FiskalProcesor)
        return;
    fObradaPokrenuta = true;
    FiskalProcesor->start();
}

void TKWFProgressOsnova::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Further show events must not reset the rows and timers of a request that is under way.
    if (!fPokrenut) {
        fPokrenut = true;
        framework::Guard([this] { FormShow(); });
    }
}

// Prepares the first show: test-mode look, known codes, empty lists, and then the timers. It runs
// inside the show event, before the event loop delivers any report of the worker, so clearing the
// lists here loses no status.
void TKWFProgressOsnova::FormShow() {
    const bool test = fKWF && fKWF->TESTmod();
    setWindowTitle(fNaslov + NazivModa(test));
    if (test) {
        QPalette p = palette();
        p.setColor(QPalette::Window,
                   fVrsta == Vrsta::PoslovniProstor ? QColor(Qt::red) : QColor(0xFF, 0x80, 0x80));
        setPalette(p);
        setAutoFillBackground(true);
        if (fVrsta != Vrsta::PoslovniProstor) {
            fTestniMod = true;
            if (lbZKI) {
                lbZKI->setText(QStringLiteral("TESTNI ZKI"));
                lbJIR->setText(QStringLiteral("TESTNI JIR"));
            }
        }
        // In test mode the bar is red from the start, and nothing turns it back, so there its
        // colour does not mean a failure.
        fCrvenaTraka = true;
        if (pbFiskal)
            oboji(pbFiskal, Qt::red);
    }
    // These kinds concern codes that the caller already holds: tekZKI and tekJIR must be set
    // before the run, as the answers of these kinds bring none.
    if (fVrsta == Vrsta::RacunPNP || fVrsta == Vrsta::RacunPPR || fVrsta == Vrsta::Nagrada) {
        postaviTekst(edtZKI, fZKITekst, tekZKI);
        postaviTekst(edtJIR, fJIRTekst, tekJIR);
    }
    fGreske.clear();
    if (meGreske)
        meGreske->clear();
    fIspisani.clear();
    if (lvObrada)
        lvObrada->clear();
    // Sets just the length; the timer starts when an answer that allows closing has been drawn.
    // Without a fiscal object both time-outs are 0.
    TimerZatvori->setInterval(fKWF ? vrijemeCekanja(fKWF->TimeOutZatvaranja(), kZatvaranjeBezPostavke) : 0);
    fKrajTransakcije = false;
    fCekanjeKraja = 0;
    TimerOmoguciPrekid->setInterval(fKWF ? vrijemeCekanja(fKWF->TimeOutStatusa(), kStatusBezPostavke) : 0);
    fPreostaloMs = TimerOmoguciPrekid->interval();
    TimerOmoguciPrekid->start();
    fSekunde->start();
    // Draws the first countdown now instead of after the first 250 ms tick.
    osvjeziOdbrojavanje();
    // The delay counts from the show, not from the creation of the dialog.
    if (fOdgodaPrikaza)
        fPrikaz->start(KasnjenjePrikazaMs);
    pokreniObradu();
}

void TKWFProgressOsnova::osvjeziOdbrojavanje() {
    if (fOdgovorStigao || !TimerOmoguciPrekid->isActive()) {
        if (fOdgovorStigao)
            postaviOdbrojavanje(QString());
        return;
    }
    // Rounds up to whole seconds: 10000 ms gives 10, 9001 ms still gives 10, and 1 ms gives 1, so
    // the text does not reach 0 while time is left.
    const int s = (TimerOmoguciPrekid->remainingTime() + 999) / 1000;
    postaviOdbrojavanje(QStringLiteral("Čekam odgovor: još %1 s").arg(s));
}

// Takes one status from the worker. Each one restarts the status timer until the answer is in, so
// the time-out measures silence between reports and not the length of the whole request.
// "Prekini", once enabled, stays enabled when a late status arrives.
void TKWFProgressOsnova::OnPromjenaStatusa(Tstatus status, Ttijekstatusa tijek) {
    // Must come before the check below: a stored answer sets fOdgovorStigao, and the status timer
    // must not be started again after it.
    prikaziPrimljeniOdgovor();
    TimerOmoguciPrekid->stop();
    if (!fOdgovorStigao)
        TimerOmoguciPrekid->start();
    // Kept within the bar's range: a status numbered 12 would be shown as 9. The bar itself moves
    // when ispisiStatuse runs.
    fVrijednostTrake = std::min(static_cast<int>(status), kMaksTraka);
    if (tijek == Ttijekstatusa::tsOdbaceno || tijek == Ttijekstatusa::tsGreska) {
        fCrvenaTraka = true;
        if (pbFiskal)
            oboji(pbFiskal, Qt::red);
    }
    // The time is taken on arrival, since the row may wait up to 100 ms before it is written.
    fNaCekanju.push_back(
        {QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss zzz")), status, tijek});
    if (status == Tstatus::stKrajTransakcije) {
        fKrajTransakcije = true;
        // The last status does not wait for the batch, because the dialog may close right below.
        ispisiStatuse();
        // The close was due and waited only for this status.
        if (fCekanjeKraja > 0) {
            // Stopped first, so that a poll still pending does not end the dialog a second time.
            TimerZatvori->stop();
            done(QDialog::Accepted);
            return;
        }
    } else if (!fIspisStatusa->isActive())
        fIspisStatusa->start();
    postaviZatvori(obradaZavrsena());
}

// True when the work is done but no timer will close the dialog, as with errors that are not
// ignored or with a business unit: it then waits for the user.
bool TKWFProgressOsnova::cekaZatvaranje() const {
    return isVisible() && obradaZavrsena() && !TimerZatvori->isActive();
}

// Moves the pending statuses to the written ones and updates the bar and the list. It can be
// called at any time; with nothing pending it at most moves the bar.
void TKWFProgressOsnova::ispisiStatuse() {
    // Direct calls come ahead of the batch timer, whose own run would then find nothing to do.
    fIspisStatusa->stop();
    if (fIspisanaVrijednost != fVrijednostTrake) {
        fIspisanaVrijednost = fVrijednostTrake;
        if (pbFiskal)
            pbFiskal->setValue(fIspisanaVrijednost);
    }
    if (fNaCekanju.empty())
        return;
    // The size before the insert is the index of the first new row.
    const size_t od = fIspisani.size();
    fIspisani.insert(fIspisani.end(), std::make_move_iterator(fNaCekanju.begin()),
                     std::make_move_iterator(fNaCekanju.end()));
    fNaCekanju.clear();
    // Without a list the rows wait in fIspisani, and napraviKontrole adds them from the start.
    if (!lvObrada)
        return;
    dodajRedove(od);
    // Skipped while painting is off; prikaziNaZaslonu scrolls once when the dialog appears. At
    // least one row was just added, so the item exists.
    if (updatesEnabled())
        lvObrada->scrollToItem(lvObrada->topLevelItem(lvObrada->topLevelItemCount() - 1));
}

// Buttons, the close timer and Escape all end here. The delayed show is stopped so that the dialog
// cannot pop up while closing, and the answer and statuses still waiting are taken in before the
// modal run returns to the caller.
void TKWFProgressOsnova::done(int r) {
    fPrikaz->stop();
    prikaziPrimljeniOdgovor();
    ispisiStatuse();
    QDialog::done(r);
}

void TKWFProgressOsnova::prikaziOdgovor(const TZaglavlje& z, const std::vector<TGreska>& greske,
                                        bool uspjesno, const QString& zki, const QString& jir) {
    // Kept now, shown once the delivery has returned: the rows and texts are written while the
    // worker goes on to its end instead of while it waits.
    fPrimljeniOdgovor = PrimljeniOdgovor{z, greske, uspjesno, zki, jir};
    // The queued call is dropped if the dialog is destroyed first. A status, a time-out or the
    // closing may draw the answer earlier, and the queued call then finds nothing stored.
    QMetaObject::invokeMethod(
        this, [this] { prikaziPrimljeniOdgovor(); }, Qt::QueuedConnection);
}

// Draws the stored answer and decides whether the dialog closes by itself. It does nothing without
// a stored answer, which lets several places call it without knowing whether one has come.
void TKWFProgressOsnova::prikaziPrimljeniOdgovor() {
    if (!fPrimljeniOdgovor)
        return;
    const PrimljeniOdgovor o = std::move(*fPrimljeniOdgovor);
    // Emptied before anything is drawn, so the same answer is not handled twice.
    fPrimljeniOdgovor.reset();
    const TZaglavlje& z = o.zaglavlje;
    const std::vector<TGreska>& greske = o.greske;
    const bool uspjesno = o.uspjesno;
    fOdgovorStigao = true;
    // Writes the statuses that led to the answer before the result appears.
    ispisiStatuse();
    if (btnPrekini)
        btnPrekini->hide();
    TimerOmoguciPrekid->stop();
    fSekunde->stop();
    postaviOdbrojavanje(QString());
    // A missing date and 30.12.1899 both count as no time, but just a business unit gets a blank
    // box for that day; the other kinds show the date as received.
    const bool nulto = !z.DatumVrijeme.isValid() || z.DatumVrijeme.date() == QDate(1899, 12, 30);
    postaviTekst(edtDatVrijemeObrade, fVrijemeObradeTekst,
                 fVrsta == Vrsta::PoslovniProstor && nulto ? QString() : tekstVremena(z.DatumVrijeme));
    // The other kinds pass empty codes with their answers; writing them would wipe what FormShow
    // has put in.
    if (fVrsta == Vrsta::Racun || fVrsta == Vrsta::PrateciDokument) {
        postaviTekst(edtZKI, fZKITekst, o.zki);
        postaviTekst(edtJIR, fJIRTekst, o.jir);
    }
    fUspjeh = uspjesno;
    if (lbUspjeh) {
        oboji(lbUspjeh, uspjesno ? QColor(Qt::darkGreen) : QColor(Qt::red));
        lbUspjeh->setText(uspjesno ? fUspjehTekst : fNeuspjehTekst);
    }
    if (!greske.empty()) {
        // Remembered for controls that are built later: napraviKontrole then creates the errors'
        // box itself.
        fOkvirGresaka = true;
        fGreske.clear();
        for (const TGreska& g : greske)
            fGreske << g.SifraGreske.str() + " : " + g.PorukaGreske;
        if (fGlavni) {
            if (!meGreske)
                napraviOkvirGresaka();
            napisiGreske();
            meGreske->show();
        }
    }
    // A business unit's dialog stays open until the user closes it. The others start the close
    // timer unless errors came and IgnorirajGreske is off. Success is not asked here: an answer
    // without errors closes the dialog even when it brought no JIR.
    if (fVrsta == Vrsta::PoslovniProstor)
        TimerZatvori->stop();
    else if (greske.empty() || IgnorirajGreske)
        TimerZatvori->start();
}

namespace {

QString brojRacuna(const TBrRac& b) {
    return OznakaBroja(b.BrOznRac, b.OznPosPr, b.OznNapUr);
}

} // namespace

TKWFProgressRacun::TKWFProgressRacun(QWidget* owner) : TKWFProgressOsnova(Vrsta::Racun, owner) {
    FiskalizacijaRacunaUTijeku = true;
}

TKWFProgressRacun::~TKWFProgressRacun() = default;

// Keeps a copy of the request, builds the worker from that copy, and blocks until the dialog ends.
// Afterwards RacunOdgovor holds the answer if one came; the return value is just the dialog's
// result.
int TKWFProgressRacun::ObradiRacunZahtjev(TKWF* aKWF, const TRacunZahtjev& z, bool preskociFiskalizaciju) {
    RacunZahtjev = z;
    auto* p = new TFiskalProcesor(aKWF, RacunZahtjev, preskociFiskalizaciju);
    // The handler holds a guarded pointer because a running worker may outlive the dialog; an
    // answer that comes too late is dropped.
    QPointer<TKWFProgressRacun> ja(this);
    p->RacunOdgovor = [ja](TFiskalProcesor*, TRacunOdgovor& o) {
        if (!ja)
            return;
        ja->RacunOdgovor = o;
        // Success means that a JIR came, not that the error list is empty: an answer with both a
        // JIR and errors shows the success text and the errors' box.
        ja->prikaziOdgovor(o.Zaglavlje, o.Greske, !o.JIR.isEmpty(), o.ZastKod.str(), o.JIR);
    };
    return pokreni(aKWF, p, brojRacuna(z.Racun.BrRac));
}

TKWFProgressPrateciDokument::TKWFProgressPrateciDokument(QWidget* owner)
    : TKWFProgressOsnova(Vrsta::PrateciDokument, owner) {}

// Works like the invoice dialog, and a JIR decides success here as well; the protective code comes
// from ZastKodPD.
int TKWFProgressPrateciDokument::ObradiPrateciDokumentiZahtjev(TKWF* aKWF, const TPrateciDokumentiZahtjev& z,
                                                               bool preskociFiskalizaciju) {
    PrateciDokumentiZahtjev = z;
    auto* p = new TFiskalProcesor(aKWF, PrateciDokumentiZahtjev, preskociFiskalizaciju);
    QPointer<TKWFProgressPrateciDokument> ja(this);
    p->PrateciDokumentiOdgovor = [ja](TFiskalProcesor*, TPrateciDokumentiOdgovor& o) {
        if (!ja)
            return;
        ja->PrateciDokumentiOdgovor = o;
        ja->prikaziOdgovor(o.Zaglavlje, o.Greske, !o.JIR.isEmpty(), o.ZastKodPD.str(), o.JIR);
    };
    const TBrPratecegDokumenta& b = z.PrateciDokument.BrPratecegDokumenta;
    return pokreni(aKWF, p, OznakaBroja(b.BrOznPD, b.OznPosPr, b.OznNapUr));
}

TKWFProgressRacunPNP::TKWFProgressRacunPNP(QWidget* owner) : TKWFProgressOsnova(Vrsta::RacunPNP, owner) {}

// The caller sets tekZKI and tekJIR before this call, since FormShow displays them.
int TKWFProgressRacunPNP::ObradiRacunZahtjevPNP(TKWF* aKWF, const TRacunZahtjevPNP& z,
                                                bool preskociFiskalizaciju) {
    RacunZahtjevPNP = z;
    auto* p = new TFiskalProcesor(aKWF, RacunZahtjevPNP, preskociFiskalizaciju);
    QPointer<TKWFProgressRacunPNP> ja(this);
    p->RacunOdgovorPNP = [ja](TFiskalProcesor*, TRacunOdgovorPNP& o) {
        if (!ja)
            return;
        ja->RacunOdgovorPNP = o;
        // No JIR is passed on for this kind, so an empty error list stands for success.
        ja->prikaziOdgovor(o.Zaglavlje, o.Greske, o.Greske.empty(), {}, {});
    };
    return pokreni(aKWF, p, brojRacuna(z.RacunPNP.BrRac));
}

TKWFProgressRacunPPR::TKWFProgressRacunPPR(QWidget* owner) : TKWFProgressOsnova(Vrsta::RacunPPR, owner) {}

int TKWFProgressRacunPPR::ObradiRacunZahtjevPPR(TKWF* aKWF, const TRacunZahtjevPPR& z,
                                                bool preskociFiskalizaciju) {
    RacunZahtjevPPR = z;
    auto* p = new TFiskalProcesor(aKWF, RacunZahtjevPPR, preskociFiskalizaciju);
    QPointer<TKWFProgressRacunPPR> ja(this);
    p->RacunOdgovorPPR = [ja](TFiskalProcesor*, TRacunOdgovorPPR& o) {
        if (!ja)
            return;
        ja->RacunOdgovorPPR = o;
        // Judged by the error list, as for RacunPNP.
        ja->prikaziOdgovor(o.Zaglavlje, o.Greske, o.Greske.empty(), {}, {});
    };
    return pokreni(aKWF, p, brojRacuna(z.RacunPPR.BrRac));
}

TKWFProgressNagrada::TKWFProgressNagrada(QWidget* owner) : TKWFProgressOsnova(Vrsta::Nagrada, owner) {}

// The number shown is that of the invoice inside the request. The codes come from tekZKI and
// tekJIR, and success again means an empty error list.
int TKWFProgressNagrada::ObradiNagradaZahtjev(TKWF* aKWF, const TNagradaZahtjev& z,
                                              bool preskociFiskalizaciju) {
    NagradaZahtjev = z;
    auto* p = new TFiskalProcesor(aKWF, NagradaZahtjev, preskociFiskalizaciju);
    QPointer<TKWFProgressNagrada> ja(this);
    p->NagradaOdgovor = [ja](TFiskalProcesor*, TNagradaOdgovor& o) {
        if (!ja)
            return;
        ja->NagradaOdgovor = o;
        ja->prikaziOdgovor(o.Zaglavlje, o.Greske, o.Greske.empty(), {}, {});
    };
    return pokreni(aKWF, p, brojRacuna(z.Racun.BrRac));
}

TKWFProgressPP::TKWFProgressPP(QWidget* owner) : TKWFProgressOsnova(Vrsta::PoslovniProstor, owner) {}

int TKWFProgressPP::ObradiPProstorZahtjev(TKWF* aKWF, const TPoslovniProstorZahtjev& z, bool prijavaPP) {
    PPZahtjev = z;
    fPrijavaPP = prijavaPP;
    // Test mode is set here because FormShow does not set fTestniMod for this kind, and the boxes
    // must be coloured when they are built. Without a fiscal object the run counts as a normal
    // one.
    postaviPodatkePP(z.PoslovniProstor.Oib.str(), z.PoslovniProstor.OznPoslProstora, aKWF && aKWF->TESTmod());
    auto* p = new TFiskalProcesor(aKWF, PPZahtjev);
    QPointer<TKWFProgressPP> ja(this);
    p->PoslovniProstorOdgovor = [ja](TFiskalProcesor*, TPoslovniProstorOdgovor& o) {
        if (!ja)
            return;
        ja->PPOdgovor = o;
        ja->prikaziOdgovor(o.Zaglavlje, o.Greske, o.Greske.empty(), {}, {});
    };
    // The number is left empty: pokreni does not use it for a business unit, whose form shows the
    // OIB and the unit's mark instead.
    return pokreni(aKWF, p, {});
}

} // namespace fiskal::dijalozi
