/*
 * Collects the settings of the dBASE import in one window and shows the run of an import in
 * another. btnPokreniClick copies the fields into a PostavkeUvozaDBF and hands a job to
 * PokreniUvozUDretvi, which runs it on a TImportThread while a local event loop keeps the windows
 * alive. The status window points at the running worker through Thread, set just before the start
 * and cleared by ThreadTerminated once the thread is over. The caption of its button tells a press
 * that stops the run from one that closes the window.
 */
#include "goods/nabava/TfrmNabavaUvozIzDBFa.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/nabava/GumbiDatuma.h"
#include "goods/nabava/TImportThread.h"
#include "goods/nabava/UvozIzDBFa.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonRights.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

// One row of the option table. natpis is read as UTF-8 for the check box, while zastavica becomes
// the key of Podaci and so the name under which a ticked option reaches the import. The last two
// fields are the starting ticks of the two variants.
struct OpcijaUvozaDBF {
    const char* natpis;
    const char* zastavica;
    // A bit mask, so 3 shows the option in both variants.
    int varijante; // 1 retail, 2 catering
    bool maloprodaja;
    bool ugostitelji;
};

// The options of "Podaci:", the flag each sets and whether it is ticked at the start.
const OpcijaUvozaDBF kOpcijeUvozaDBF[] = {
    {"Pošte", "FPoste", 3, true, true},
    {"Poslovni partneri", "FPoslovniPartneri", 3, true, true},
    {"Poslovne jedinice", "FPoslovneJedinice", 3, true, true},
    {"Porezi - PDV", "FPorezi", 3, true, true},
    {"Porezi na potrošnju", "FPorezNaPotrosnju", 2, false, true},
    {"Jedinice mjere", "FJediniceMjere", 3, true, true},
    {"Klasifikatori", "FKlasifikatori", 3, true, true},
    {"Roba/usluge", "FRobaUsluge", 3, true, true},
    {"Repromaterijali", "FRepromaterijali", 2, false, false},
    {"Normativi", "FNormativi", 2, false, false},
    {"Sastavnice proizvoda", "FSastavnice", 2, false, false},
    {"Cjenik", "FCjenik", 3, false, false},
    {"Dokumenti", "FDokumenti", 3, true, true},
    {"Knjiženja - ulazi", "FKnjizenjaUlazi", 3, true, false},
    {"Knjiženja - izlazi", "FKnjizenjaIzlazi", 3, false, false},
    {"Knjiženja - zapisnici", "FKnjizenjaZapisnici", 3, false, false},
    {"Knjiženja - fakturiranje", "FKnjizenjaFakturiranje", 1, false, false},
    {"Mjesta troška", "FMjestaTroska", 1, false, false},
    {"Opasne kemikalije", "FOpasneKemikalije", 1, false, false},
    {"Uvezi mase uz robu", "FMasaRobe", 1, false, false},
};

// The bars' positions: the bar's width less its frame.
constexpr int kSirinaTrake = 623;

// Ends a folder with a slash so that a file name can follow: "C:/dbf" becomes "C:/dbf/" and
// "C:/dbf/" stays. An empty text stays empty, because btnPokreniClick tests for that, and a lone
// slash would pass there as a path.
QString mapaUvozaDBF(const QString& m) {
    return m.isEmpty() || m.endsWith(QLatin1Char('/')) ? m : m + QLatin1Char('/');
}

} // namespace

TfrmNabavaUvozIzDBFaStatus::TfrmNabavaUvozIzDBFaStatus(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Uvoz iz DBF-a - Status"));
    // Closed only by its button: the window's own close is not offered.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);
    memoMain = new QPlainTextEdit(this);
    memoMain->setReadOnly(true);
    memoMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(memoMain);
    // Builds one bar with its heading and labels, and hands the new widgets back through the
    // reference parameters, so that both bars share one layout and one range.
    const auto traka = [&](QLabel* naslov, QProgressBar*& pb, QLabel*& posto, QLabel*& pozicija,
                           QLabel*& max) {
        l->addWidget(naslov);
        auto* red = new QHBoxLayout;
        pb = new QProgressBar(this);
        pb->setTextVisible(false);
        // The range is the bar's width and not the number of rows; Napreduj scales the positions
        // to it.
        pb->setRange(0, kSirinaTrake);
        pb->setValue(0);
        posto = new QLabel(QStringLiteral("0%"), this);
        pozicija = new QLabel(QStringLiteral("0"), this);
        max = new QLabel(QStringLiteral("/0"), this);
        // Wide enough for their counts, so that the two bars keep one length.
        posto->setMinimumWidth(40);
        pozicija->setMinimumWidth(70);
        max->setMinimumWidth(70);
        posto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pozicija->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        red->addWidget(pb, 1);
        red->addWidget(posto);
        red->addWidget(pozicija);
        red->addWidget(max);
        l->addLayout(red);
    };
    // This heading is a member because PostaviPojedino changes it with each step; the heading of
    // the overall bar stays fixed and needs none.
    lblPojedino = new QLabel(QStringLiteral("Pojedino:"), this);
    traka(lblPojedino, pbPojedino, lblPojedinoPosto, lblPojedinoPozicija, lblPojedinoMax);
    traka(new QLabel(QStringLiteral("Sve ukupno:"), this), pbSveUkupno, lblSveUkupnoPosto,
          lblSveUkupnoPozicija, lblSveUkupnoMax);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    l->addWidget(btnZatvori, 0, Qt::AlignRight);
    connect(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    resize(680, 420);
}

void TfrmNabavaUvozIzDBFaStatus::DodajRed(const QString& tekst) {
    memoMain->appendPlainText(tekst);
}

// Writes through a cursor of its own at the end of the document, so the place of the user's cursor
// or selection in the memo does not matter. No new paragraph is begun, so the text lands on the
// line that DodajRed added last.
void TfrmNabavaUvozIzDBFaStatus::DodajNaKrajRetka(const QString& tekst) {
    QTextCursor c(memoMain->document());
    c.movePosition(QTextCursor::End);
    c.insertText(tekst);
}

void TfrmNabavaUvozIzDBFaStatus::PostaviPojedino(const QString& naslov) {
    lblPojedino->setText(naslov + QLatin1Char(':'));
}

// The count is only shown here, not kept: Napreduj gets the maximum again with each call.
void TfrmNabavaUvozIzDBFaStatus::ResetPojedino(int max) {
    pbPojedino->setValue(0);
    lblPojedinoPosto->setText(QStringLiteral("0%"));
    lblPojedinoPozicija->setText(QStringLiteral("0"));
    lblPojedinoMax->setText(QStringLiteral("/") + QString::number(max));
}

void TfrmNabavaUvozIzDBFaStatus::ResetSveUkupno(int max) {
    pbSveUkupno->setValue(0);
    lblSveUkupnoPosto->setText(QStringLiteral("0%"));
    lblSveUkupnoPozicija->setText(QStringLiteral("0"));
    lblSveUkupnoMax->setText(QStringLiteral("/") + QString::number(max));
}

void TfrmNabavaUvozIzDBFaStatus::Napreduj(int pozicija, int max, int pozicijaSve, int maxSve) {
    // The bar and the percentage are set only when they change.
    const auto postavi = [](QProgressBar* pb, QLabel* posto, QLabel* poz, int p, int m) {
        // A step or a run without rows has nothing to divide by, and its bar keeps what the reset
        // has set.
        if (m <= 0)
            return;
        // Reckoned in 64 bits, because p * 623 passes the range of an int at about 3.4 million
        // rows. Row 250 of 1000 gives 155 (155.75 cut down) for the bar and 25% for the label.
        const int traka = static_cast<int>(static_cast<qint64>(p) * kSirinaTrake / m);
        if (pb->value() != traka)
            pb->setValue(traka);
        const QString t = QString::number(static_cast<qint64>(p) * 100 / m) + QLatin1Char('%');
        if (posto->text() != t)
            posto->setText(t);
        poz->setText(QString::number(p));
    };
    postavi(pbPojedino, lblPojedinoPosto, lblPojedinoPozicija, pozicija, max);
    postavi(pbSveUkupno, lblSveUkupnoPosto, lblSveUkupnoPozicija, pozicijaSve, maxSve);
}

// PokreniUvozUDretvi calls this on the main thread after the worker has ended. Clearing Thread is
// what lets the window be closed again.
void TfrmNabavaUvozIzDBFaStatus::ThreadTerminated() {
    Thread = nullptr;
    btnZatvori->setText(QStringLiteral("&Zatvori"));
    // The base version is called by name, because the class's own reject would go through
    // btnZatvoriClick again.
    if (zatvoriNaKraju_)
        QDialog::reject();
}

// One button with two jobs, told apart by its caption. PokreniUvozUDretvi sets "&Odustani" before
// the run; a confirmed stop or the end of the worker sets "&Zatvori". Whoever changes the captions
// must change this test as well.
void TfrmNabavaUvozIzDBFaStatus::btnZatvoriClick() {
    if (btnZatvori->text() != QLatin1String("&Odustani")) {
        // A stopped worker still ending: the window (and with it the import window's modality)
        // stays until it has ended, and then closes.
        if (Thread) {
            zatvoriNaKraju_ = true;
            return;
        }
        QDialog::reject();
        return;
    }
    // The worker waits before its next file or statement while the user is asked.
    if (Thread)
        Thread->Pauziraj();
    // The worker may have finished its work before the pause took hold, so a yes does not by
    // itself mean that the run was stopped. The answer of Prekini decides which of the two lines
    // the memo gets.
    if (framework::AskYesNo(QStringLiteral("Želite prekinuti uvoz podataka?")) == QMessageBox::Yes) {
        // The worker may have gone through while the question was open.
        if (!Thread || Thread->Prekini())
            DodajRed(QStringLiteral("Uvoz podataka je prekinut."));
        else
            DodajRed(TImportThread::TekstVecDovrsen());
        // From here on a press means closing. While Thread is still set, such a press only raises
        // zatvoriNaKraju_.
        btnZatvori->setText(QStringLiteral("&Zatvori"));
    } else if (Thread) {
        // A no has to lift the pause set above, or the worker would go on waiting at its next
        // check.
        Thread->Nastavi();
    }
}

// QDialog sends Esc here. Passing it to the button's handler makes Esc ask the same question
// during a run, and close the window after it.
void TfrmNabavaUvozIzDBFaStatus::reject() {
    btnZatvoriClick();
}

// Does not call the base handler, which would itself call reject and so act as a press of the
// button.
void TfrmNabavaUvozIzDBFaStatus::closeEvent(QCloseEvent* e) {
    // While the worker runs the window stays: it is the only way to stop the run.
    if (Thread)
        e->ignore();
    else
        e->accept();
}

// Holds its caller until the worker has ended, but not the user interface: the local loop goes on
// serving the worker's reports and the button. It touches widgets, so it must be called on the
// main thread. The thread object lives on this stack and status.Thread points at it, so
// ThreadTerminated must run before the function returns, or that pointer would dangle.
QString PokreniUvozUDretvi(TfrmNabavaUvozIzDBFaStatus& status,
                           const std::function<void(ado::TADOConnection&, TijekUvoza&)>& posao) {
    // Set before the window is shown, so that even the first press is taken as a wish to stop.
    status.btnZatvori->setText(QStringLiteral("&Odustani"));
    status.setWindowModality(Qt::ApplicationModal);
    status.show();
    // The worker is given the parameters of the main connection, not the connection itself, which
    // stays with the main thread.
    TImportThread t(framework::shellHooks().connMain->Params(), posao, &status);
    status.Thread = &t;
    QEventLoop petlja;
    // Queued, so that the quit waits in the event queue if the worker ends before petlja.exec has
    // begun. A direct call at that moment would be lost and the loop would never end.
    QObject::connect(&t, &QThread::finished, &petlja, &QEventLoop::quit, Qt::QueuedConnection);
    t.start(QThread::NormalPriority);
    petlja.exec();
    // The finished signal comes while the thread is still winding up. The wait makes sure that it
    // is over before Greska is read and t is destroyed, since destroying a running QThread aborts
    // the program.
    t.wait();
    status.ThreadTerminated();
    return t.Greska;
}

// One constructor serves both variants: ugostitelji chooses the object name, the caption, the date
// buttons, the options offered and their starting ticks.
TfrmNabavaUvozIzDBFa::TfrmNabavaUvozIzDBFa(QWidget* owner, const QString& modul, bool ugostitelji)
    : TfrmInheritForm(owner), FModul(modul), FUgostitelji(ugostitelji) {
    setObjectName(ugostitelji ? QStringLiteral("frmNabavaUvozIzDBFaUgostitelji")
                              : QStringLiteral("frmNabavaUvozIzDBFa"));
    SetCaption(ugostitelji ? QStringLiteral("Uvoz iz DBF-a za ugostiteljstvo")
                           : QStringLiteral("Uvoz iz DBF-a za robno knjigovodstvo"));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);

    auto* gDatum = new QGroupBox(QStringLiteral("Za datum:"), osnovno);
    o->addWidget(gDatum);
    auto* dl = new QHBoxLayout(gDatum);
    dtpOdDatuma = new framework::TKWDateEdit(gDatum);
    dtpDoDatuma = new framework::TKWDateEdit(gDatum);
    dl->addWidget(new QLabel(QStringLiteral("Od datuma:"), gDatum));
    dl->addWidget(dtpOdDatuma);
    dl->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDatum));
    dl->addWidget(dtpDoDatuma);
    DodajGumbeDatuma(this, dl, dtpOdDatuma, dtpDoDatuma,
                     ugostitelji ? QStringLiteral("DJT") : QStringLiteral("DJGT"));

    auto* gJedinica = new QGroupBox(QStringLiteral("Za poslovnu jedinicu:"), osnovno);
    o->addWidget(gJedinica);
    auto* jl = new QHBoxLayout(gJedinica);
    rbSve = new QRadioButton(QStringLiteral("Sve"), gJedinica);
    rbJedna = new QRadioButton(gJedinica);
    lePoslovnaJedinicaOznaka = new QLineEdit(gJedinica);
    jl->addWidget(rbSve);
    jl->addWidget(rbJedna);
    jl->addWidget(lePoslovnaJedinicaOznaka);
    rbSve->setChecked(true);

    const auto putanja = [&](const char* naslov, QLineEdit*& edt, QPushButton*& gumb) {
        auto* g = new QGroupBox(QString::fromUtf8(naslov), osnovno);
        o->addWidget(g);
        auto* pl = new QHBoxLayout(g);
        edt = new QLineEdit(g);
        gumb = new QPushButton(QStringLiteral("..."), g);
        pl->addWidget(edt);
        pl->addWidget(gumb);
    };
    putanja("Putanja do DBF datoteka:", edtPutanja, stvIzvoriste);
    putanja("Putanja do DBF datoteka matičnih podataka:", edtPutanjaMaticni, stvIzvoristeMaticni);

    auto* gPodaci = new QGroupBox(QStringLiteral("Podaci:"), osnovno);
    o->addWidget(gPodaci);
    auto* pg = new QGridLayout(gPodaci);
    int n = 0;
    for (const OpcijaUvozaDBF& op : kOpcijeUvozaDBF) {
        // Retail tests bit 1 and catering bit 2: an option with 3 passes in both, one with 2 only
        // in catering. A skipped option gets no box and no key in Podaci, so btnPokreniClick does
        // not pass it on.
        if (!(op.varijante & (ugostitelji ? 2 : 1)))
            continue;
        auto* c = new QCheckBox(QString::fromUtf8(op.natpis), gPodaci);
        c->setChecked(ugostitelji ? op.ugostitelji : op.maloprodaja);
        // n counts the boxes placed and not the rows of the table, so skipped options leave no
        // gaps: the fifth box, with n = 4, goes to row 2, column 0.
        pg->addWidget(c, n / 2, n % 2);
        ++n;
        Podaci.insert(QLatin1String(op.zastavica), c);
    }

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPokreni = new QPushButton(QStringLiteral("&Pokreni"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPokreni);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPokreni, &QPushButton::clicked, this, [this] { btnPokreniClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    On(stvIzvoriste, &QPushButton::clicked, this, [this] { stvIzvoristeClick(); });
    On(stvIzvoristeMaticni, &QPushButton::clicked, this, [this] { stvIzvoristeMaticniClick(); });
    // textEdited comes only from the user's typing, not from setText, so filling the field in code
    // would leave the choice of units as it is.
    On(lePoslovnaJedinicaOznaka, &QLineEdit::textEdited, this, [this] { rbJedna->setChecked(true); });
}

// Sets the defaults anew on each call and overwrites what was typed: the whole current month, so
// any day of February 2024 gives the 1st to the 29th, and the two folders kept with the
// organisation.
void TfrmNabavaUvozIzDBFa::FormShow() {
    TfrmInheritForm::FormShow();
    SetCaption(FModul + QStringLiteral(" - ") +
               (FUgostitelji ? QStringLiteral("Uvoz iz DBF-a za ugostiteljstvo")
                             : QStringLiteral("Uvoz iz DBF-a za robno knjigovodstvo")));
    const QDate d = QDate::currentDate();
    dtpOdDatuma->SetDate(QDate(d.year(), d.month(), 1));
    dtpDoDatuma->SetDate(QDate(d.year(), d.month(), d.daysInMonth()));
    auto& s = framework::dokumentServisi();
    edtPutanja->setText(s.PodatakRadneOrganizacije(QStringLiteral("NabavaDefPutanjaUvozIzDBFa")));
    edtPutanjaMaticni->setText(
        s.PodatakRadneOrganizacije(QStringLiteral("NabavaDefPutanjaUvozIzDBFaMaticniPodaci")));
}

void TfrmNabavaUvozIzDBFa::stvIzvoristeClick() {
    const QString m =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), edtPutanja->text());
    // A cancelled dialog gives an empty text, and the path typed before then stays.
    if (!m.isEmpty())
        edtPutanja->setText(mapaUvozaDBF(m));
}

void TfrmNabavaUvozIzDBFa::stvIzvoristeMaticniClick() {
    const QString m =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), edtPutanjaMaticni->text());
    if (!m.isEmpty())
        edtPutanjaMaticni->setText(mapaUvozaDBF(m));
}

// Gathers everything from the widgets on the main thread, before the worker starts. Only the main
// folder is required; the one for the master data may be empty.
void TfrmNabavaUvozIzDBFa::btnPokreniClick() {
    PostavkeUvozaDBF p;
    p.Putanja = mapaUvozaDBF(edtPutanja->text().trimmed());
    p.PutanjaMaticni = mapaUvozaDBF(edtPutanjaMaticni->text().trimmed());
    if (p.Putanja.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije definirana putanja do DBF datoteka."));
        return;
    }
    p.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // With "Sve" chosen the mark goes out empty, even if a text is still standing in the field.
    p.PoslovnaJedinicaOznaka = rbJedna->isChecked() ? lePoslovnaJedinicaOznaka->text().trimmed() : QString();
    p.OdDatuma = dtpOdDatuma->Date().toDate();
    p.DoDatuma = dtpDoDatuma->Date().toDate();
    p.Ugostitelji = FUgostitelji;
    for (auto i = Podaci.begin(); i != Podaci.end(); ++i)
        if (i.value()->isChecked())
            p.Podaci.insert(i.key());
    framework::UpisiAktivnost(QStringLiteral("Nabava"),
                              FUgostitelji ? QStringLiteral("Uvoz iz DBF-a - ugostitelji")
                                           : QStringLiteral("Uvoz iz DBF-a"),
                              QStringLiteral("Uvoz pokrenut"), QString());
    // Closing the status window only hides it, so the one from the last run still exists and is
    // dropped here. On the first run the pointer is null and delete does nothing.
    delete StatusForm;
    StatusForm =
        FUgostitelji ? new TfrmNabavaUvozIzDBFaUgostiteljiStatus(this) : new TfrmNabavaUvozIzDBFaStatus(this);
    // p is captured by value: the job runs on the worker thread and needs its own settings, as
    // widgets may not be read from there.
    const QString greska = PokreniUvozUDretvi(*StatusForm, [p](ado::TADOConnection& veza, TijekUvoza& tijek) {
        UvozIzDBFa(veza).Pokreni(p, tijek);
    });
    if (!greska.isEmpty())
        framework::ShowMessage(greska);
}

} // namespace goods::nabava
