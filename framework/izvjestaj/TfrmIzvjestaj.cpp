/*
 * Shows a finished HTML or text report in a web view and offers printing, page set-up, search,
 * saving, export and e-mail from a button bar. Showing the window starts the load; when it
 * finishes, the buttons are enabled and the report's margins, header and footer replace those in a
 * shared settings store, to be put back on closing. Exports first write the browser's current
 * content to a file and work on from there. The browser answers asynchronously, so many methods
 * wait in a local event loop, and some guard against the window being destroyed meanwhile.
 */
#include "framework/izvjestaj/TfrmIzvjestaj.h"

#include "framework/DialogSeam.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/PrinterList.h"
#include "framework/izvjestaj/RadnaKnjigaIzvjestaja.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportMessage.h"
#include "framework/izvjestaj/ReportText.h"
#include "framework/izvjestaj/TfrmIzvjestajEMail.h"
#include "framework/izvjestaj/TfrmIzvjestajInfo.h"
#include "framework/izvjestaj/TfrmIzvjestajPrinter.h"
#include "platform/rtl/WholeFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace framework::izvjestaj {
namespace {

// A viewer closed before its page was printed.
QString kIspisPrekinut() {
    return QStringLiteral("Ispis je prekinut: prozor ispisa zatvoren je prije ispisa.");
}

// Used when a report leaves FFooter empty; a report that wants no footer passes one space instead.
constexpr const char* kDefaultFooter = "&b&b&p / &P";
// Margins are kept as text in inches: 0.39370 × 25.4 is 10 mm to within rounding.
constexpr const char* kDefaultMargin = "0.39370";
// The order is shared by every six-element array here: 0 header, 1 footer, then top, bottom, left
// and right at 2 to 5. Code that uses "2 + i" depends on it.
const char* const kPageSetupKeys[] = {"header",        "footer",      "margin_top",
                                      "margin_bottom", "margin_left", "margin_right"};

// The user's own page set-up as found before the last report took its place.
struct SavedPageSetup {
    QString values[6];
};
// One copy for the whole process, not one per viewer: each run of PodesiMargine overwrites it and
// FormClose reads it back.
SavedPageSetup& savedPageSetup() {
    static SavedPageSetup saved;
    return saved;
}

// Returns a new QSettings on each call; the objects work on the same per-user INI file, so what
// one writes another can read.
QSettings pageSetupStore() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Welmo"),
                     QStringLiteral("PageSetup"));
}

QString officeProgram() {
    return UredskiProgramSPrikazom();
}

const QString kNemaPisaca = QStringLiteral("Izvoz nije moguć: na računalu nije instaliran LibreOffice s "
                                           "grafičkim sučeljem (paket libreoffice-writer).");

double inchesToMm(const QString& inches, bool* ok) {
    return inches.toDouble(ok) * 25.4;
}

} // namespace

struct TfrmIzvjestaj::Impl {
    QWebEngineView* browIzvjestaj = nullptr;
    QWidget* pnlAlatnaTraka = nullptr;
    // Buttons that wait for the page to load. Zatvori is left out on purpose of its use: it must
    // work before, and without, a successful load.
    QList<QPushButton*> buttons;
    // Set by the first finished load, successful or not, and not reset afterwards. It also tells
    // FormClose that the page set-up was replaced; loadOk holds the outcome.
    bool loaded = false;
    bool loadOk = false;
    // The browser's inner widget that carries our event filter; remembered so that the filter is
    // installed once per widget.
    QWidget* zoomTarget = nullptr;
    QString pageSetup[6]; // the report's own values as written by PodesiMargine
};

TfrmIzvjestaj::TfrmIzvjestaj(QWidget* Owner, const QString& Naslov, bool Txt)
    : TfrmInheritForm(Owner), FTxt(Txt), d(std::make_unique<Impl>()) {
    // Runs before the QWebEngineView below is created.
    prepareWebEngine();
    setObjectName(QStringLiteral("frmIzvjestaj"));
    setWindowFlag(Qt::Window);
    setWindowTitle(Naslov);
    auto* layout = new QVBoxLayout(this);
    d->browIzvjestaj = new QWebEngineView(this);
    d->browIzvjestaj->setObjectName(QStringLiteral("browIzvjestaj"));
    // A report shows data: no script of the page runs unless the report asks for scripts.
    DopustiSkripte(false);
    layout->addWidget(d->browIzvjestaj, 1);
    d->pnlAlatnaTraka = new QWidget(this);
    d->pnlAlatnaTraka->setObjectName(QStringLiteral("pnlAlatnaTraka"));
    // Lets eventFilter see a double click on the bar, which switches the page to editing.
    d->pnlAlatnaTraka->installEventFilter(this);
    auto* bar = new QHBoxLayout(d->pnlAlatnaTraka);
    layout->addWidget(d->pnlAlatnaTraka);

    // Buttons start disabled and join d->buttons, so onLoadFinished can enable them together. The
    // reference captures are used within the constructor alone; the click handlers passed in
    // capture just this.
    auto addButton = [&](const char* name, const QString& caption, const QString& hint, auto handler) {
        auto* button = new QPushButton(caption, d->pnlAlatnaTraka);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(hint);
        button->setEnabled(false);
        bar->addWidget(button);
        d->buttons.append(button);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    // Adds an arrow button with its own menu. popup() returns at once, unlike exec(), so the click
    // handler does not block while the menu is open. The menu belongs to the arrow and is deleted
    // with it.
    auto addMenu = [&](const char* name, const QList<std::pair<QString, std::function<void()>>>& entries) {
        auto* arrow = new QPushButton(QStringLiteral("▾"), d->pnlAlatnaTraka);
        arrow->setObjectName(QString::fromLatin1(name));
        arrow->setEnabled(false);
        auto* menu = new QMenu(arrow);
        for (const auto& [text, action] : entries) {
            QAction* item = menu->addAction(text);
            if (action)
                connect(item, &QAction::triggered, this, action);
        }
        connect(arrow, &QPushButton::clicked, this,
                [arrow, menu] { menu->popup(arrow->mapToGlobal(arrow->rect().center())); });
        bar->addWidget(arrow);
        d->buttons.append(arrow);
    };

    addButton("btnIspisi", QStringLiteral("Ispiši!"), QStringLiteral("Ispiši na pretpostavljeni pisač"),
              [this] { btnIspisiClick(); });
    addMenu("btnIspisiMenu",
            {{QStringLiteral("Ispiši na pretpostavljeni pisač"), nullptr},
             {QStringLiteral("Prikaži dijalog za ispis"), [this] { PrikaziDijalogZaIspis(); }},
             {QStringLiteral("Prikaži novi dijalog za ispis"), [this] { PrikaziNoviDijalogZaIspis(); }}});
    addButton("btnPregled", QStringLiteral("Pregled"), QString(), [this] { btnPregledClick(); });
    addButton("btnPostavke", QStringLiteral("Postavke"), QString(), [this] { btnPostavkeClick(); });
    addButton("btnNaDisk", QStringLiteral("Na disk"), QStringLiteral("Spremi na disk u HTML formatu"),
              [this] { SpremiNaDiskHTML(); });
    addMenu("btnNaDiskMenu",
            {{QStringLiteral("Spremi na disk u HTML formatu"), [this] { SpremiNaDiskHTML(); }},
             {QStringLiteral("Spremi na disk u MHT formatu"), [this] { SpremiNaDiskMHT(); }}});
    addButton("btnWord", QStringLiteral("U Word"), QString(), [this] { btnWordClick(); });
    addButton("btnExcel", QStringLiteral("U Excel"), QString(), [this] { btnExcelClick(); });
    addButton("btnPDF", QStringLiteral("U PDF"), QString(), [this] { btnPDFClick(); });
    addButton("btnNaEMail", QStringLiteral("Na e-mail"), QString(),
              [this] { PosaljiNaEmailKaoPrivitakPDF(); });
    addMenu(
        "btnNaEMailMenu",
        {{QStringLiteral("Pošalji na e-mail kao tijelo poruke"), [this] { PosaljiNaEmailKaoTijeloPoruke(); }},
         {QStringLiteral("Pošalji na e-mail kao HTML privitak"), [this] { PosaljiNaEmailKaoPrivitakHTML(); }},
         {QStringLiteral("Pošalji na e-mail kao MHT privitak"), [this] { PosaljiNaEmailKaoPrivitakMHT(); }},
         {QStringLiteral("Pošalji na e-mail kao PDF privitak"), [this] { PosaljiNaEmailKaoPrivitakPDF(); }}});
    addButton("btnTrazi", QStringLiteral("Traži..."), QString(), [this] { btnTraziClick(); });
    auto* zatvori = new QPushButton(QStringLiteral("&Zatvori"), d->pnlAlatnaTraka);
    zatvori->setObjectName(QStringLiteral("btnZatvori"));
    connect(zatvori, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(zatvori);
    // The bar's buttons narrow to their captions (the style keeps a captioned button 80 wide,
    // the menu arrows included): thirteen of them would push Zatvori off a 1024-pixel screen.
    for (QPushButton* b : d->pnlAlatnaTraka->findChildren<QPushButton*>())
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) +
                           2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b));

    // Connected in the constructor, hence ahead of the connection waitForLoad makes: loaded and
    // loadOk are already set when that wait ends.
    connect(d->browIzvjestaj, &QWebEngineView::loadFinished, this, [this](bool ok) { onLoadFinished(ok); });
    activity(QStringLiteral("Pregled"));
}

TfrmIzvjestaj::~TfrmIzvjestaj() = default;

void TfrmIzvjestaj::activity(const QString& action, const QString& data) {
    ZapisiAktivnost(action, data);
}

// Starts the load on the first show. If the file is missing, or a text report cannot be opened, a
// message is shown and no load begins, so the buttons stay disabled.
void TfrmIzvjestaj::FormShow() {
    TfrmInheritForm::FormShow();
    // Showing the window again must not load the report a second time; a non-empty URL covers a
    // load that is still running.
    if (d->loaded || !d->browIzvjestaj->url().isEmpty())
        return;
    const QString file = reportEnvironment().reportFile(FTxt);
    const QUrl url = QUrl::fromLocalFile(file);
    QFile report(file);
    // A text report is opened here because its bytes are read below; for HTML the existence check
    // is enough, as the browser opens the file itself.
    if (!report.exists() || (FTxt && !report.open(QIODevice::ReadOnly))) {
        showReportMessage(
            MessageKind::Error,
            (FTxt ? QStringLiteral("Greška pri otvaranju TXT datoteke u web pregledniku.\r\n\r\n")
                  : QStringLiteral("Greška pri otvaranju HTML datoteke u web pregledniku.\r\n\r\n")) +
                (report.exists() ? report.errorString() : QStringLiteral("Datoteka ne postoji: ") + file));
        return;
    }
    // Text goes in as raw bytes with its charset named, so the browser decodes it as windows-1250
    // rather than guessing. The URL passed along gives the page its base address.
    if (FTxt)
        d->browIzvjestaj->page()->setContent(report.readAll(),
                                             QStringLiteral("text/plain;charset=windows-1250"), url);
    else
        d->browIzvjestaj->load(url);
}

// Also runs for a failed load: the commands are enabled then too, and loadOk is what tells
// waitForLoad about the failure.
void TfrmIzvjestaj::onLoadFinished(bool ok) {
    d->loaded = true;
    d->loadOk = ok;
    setCommandsEnabled(true);
    // The spreadsheet export writes its workbook itself; the word processor's needs the program.
    if (!officeAvailable()) {
        auto* button = findChild<QPushButton*>(QStringLiteral("btnWord"));
        button->setEnabled(false);
        button->setToolTip(kNemaPisaca);
    }
    // The exception is turned into a message here because it must not travel out of a slot through
    // Qt's event loop.
    try {
        PodesiMargine();
    } catch (const std::exception& e) {
        showReportMessage(MessageKind::Error, QStringLiteral("Postavke stranice nisu zapisane.\r\n\r\n") +
                                                  QString::fromUtf8(e.what()));
    }
    // Keyboard focus lands on the view's focus proxy, not on the view itself, so the filter that
    // watches for FocusIn has to sit on the proxy.
    if (QWidget* proxy = d->browIzvjestaj->focusProxy(); proxy && proxy != d->zoomTarget) {
        proxy->installEventFilter(this);
        d->zoomTarget = proxy;
    }
    // Comes after the filter is installed, so that the focus change it causes can reach
    // eventFilter and zoom the report.
    d->browIzvjestaj->setFocus();
}

// Switches the page's own scripts alone. Scripts this class runs in ApplicationWorld, such as
// scrolling and design mode, are not governed by JavascriptEnabled and work either way. Remote
// access, opening windows and the clipboard stay off even when dopusti is true.
void TfrmIzvjestaj::DopustiSkripte(bool dopusti) {
    QWebEngineSettings* settings = d->browIzvjestaj->page()->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, dopusti);
    // The report's style sheet and pictures are files beside it, so the page loads local
    // files; with its scripts off nothing in the page can read one or send it anywhere.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
}

// Multiplies the current zoom by 1.1 per step, so three steps take 1.0 to 1.331. It starts from
// the present factor, so repeated calls add up; zero or fewer steps change nothing.
void TfrmIzvjestaj::zoomIn() {
    const int steps = reportEnvironment().defaultBrowserZoom;
    if (steps <= 0)
        return;
    qreal factor = d->browIzvjestaj->zoomFactor();
    for (int i = 0; i < steps; ++i)
        factor *= 1.1;
    // 5.0 is the largest factor QWebEngineView accepts: 17 steps from 1.0 would give about 5.05
    // and are cut to 5.0.
    d->browIzvjestaj->setZoomFactor(qMin(factor, 5.0));
    d->browIzvjestaj->page()->runJavaScript(QStringLiteral("window.scrollTo(0, 0);"),
                                            QWebEngineScript::ApplicationWorld);
}

void TfrmIzvjestaj::setCommandsEnabled(bool enabled) {
    for (QPushButton* button : d->buttons)
        button->setEnabled(enabled);
}

// Looks at the first button, btnIspisi, as the sign for the whole bar; btnWord would not do, since
// it can be off on its own.
bool TfrmIzvjestaj::commandsEnabled() const {
    return d->loaded && d->buttons.first()->isEnabled();
}

// Blocks until the load ends, the viewer is destroyed or timeoutMs runs out, and returns true for
// a successful load only. Showing the window is what starts the load, hence the show() first. If
// FormShow found no file, no signal comes and the answer is false after the timeout.
bool TfrmIzvjestaj::waitForLoad(int timeoutMs) {
    if (!isVisible())
        show();
    // Needed before the loop: a load that has already finished sends no further loadFinished, and
    // the wait would last the full timeout.
    if (d->loaded)
        return d->loadOk;
    // The viewer can be deleted while the loop runs. The QPointer then turns null, and d must not
    // be touched any more.
    const QPointer<TfrmIzvjestaj> self(this);
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    connect(d->browIzvjestaj, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Clicks and keys are held back during the wait, so the user cannot start another command in
    // the middle of it.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!self)
        return false;
    return d->loaded && d->loadOk;
}

bool TfrmIzvjestaj::officeAvailable() {
    return !officeProgram().isEmpty();
}

// Saves the stored page set-up, then writes this report's own values over it. Values come from the
// report's fields, then from defaults for those left empty, and finally from the configured
// printer, which wins over both.
void TfrmIzvjestaj::PodesiMargine() {
    QSettings store = pageSetupStore();
    SavedPageSetup& saved = savedPageSetup();
    // Must run before the writing loop at the end; otherwise the report's own values would be
    // saved as the user's.
    for (int i = 0; i < 6; ++i)
        saved.values[i] = store.value(QLatin1String(kPageSetupKeys[i])).toString();
    // Three cases: empty gives the default footer, a single space gives none, and other text is
    // used as it is.
    QString footer = FFooter;
    if (footer.isEmpty())
        footer = QString::fromLatin1(kDefaultFooter);
    else if (footer == QLatin1String(" "))
        footer.clear();
    auto margin = [](const QString& value) {
        return value.isEmpty() ? QString::fromLatin1(kDefaultMargin) : value;
    };
    // Same order as kPageSetupKeys. The header has no default: an empty FHeader is stored empty.
    QString values[6] = {FHeader,
                         footer,
                         margin(FMarginTop),
                         margin(FMarginBottom),
                         margin(FMarginLeft),
                         margin(FMarginRight)};
    ReportEnvironment& env = reportEnvironment();
    // A configured receipt or A4 printer brings its own margins and may drop the footer.
    auto printerSetup = [&](const QString& vrsta, int oznaka) {
        // Listed in the order of values[2] to values[5]: for i = 1, MarginaDolje goes to
        // values[3], the bottom margin. An empty answer keeps the report's own margin.
        const char* const columns[] = {"MarginaGore", "MarginaDolje", "MarginaLijevo", "MarginaDesno"};
        for (int i = 0; i < 4; ++i) {
            const QString value = env.marginaPrintera(vrsta, QLatin1String(columns[i]), oznaka);
            if (!value.isEmpty())
                values[2 + i] = value;
        }
        if (env.ponistiFooterPrintera(vrsta, oznaka))
            values[1].clear();
    };
    // Makes ispisNaPosKaoHTML good for one report. It is cleared when the method ends, so the test
    // below still sees the original value, and the next report starts without it.
    struct ResetFlag {
        bool& flag;
        ~ResetFlag() { flag = false; } // also after an error
    } reset{env.ispisNaPosKaoHTML};
    // The receipt printer is asked first, so its margins are used even when an A4 printer is
    // configured as well.
    if (env.ispisNaPosKaoHTML)
        printerSetup(QStringLiteral("POS"), env.oznakaPosPrintera);
    else if (env.indexA4Printera >= 0)
        printerSetup(QStringLiteral("A4"), env.oznakaA4Printera);
    // Kept twice: d->pageSetup supplies this viewer's own QPrinter objects, while the store is
    // shared and can be changed by another viewer.
    for (int i = 0; i < 6; ++i) {
        d->pageSetup[i] = values[i];
        store.setValue(QLatin1String(kPageSetupKeys[i]), values[i]);
    }
    // Writes the file now instead of when QSettings gets round to it, so that others reading it
    // see the new values.
    store.sync();
}

// Puts the saved set-up back. This is skipped if no load finished: PodesiMargine has not run for
// this viewer then, and there is nothing of its own to undo.
void TfrmIzvjestaj::FormClose(TCloseAction& action) {
    if (!FNeVracajPostavke && d->loaded) {
        QSettings store = pageSetupStore();
        const SavedPageSetup& saved = savedPageSetup();
        for (int i = 0; i < 6; ++i)
            store.setValue(QLatin1String(kPageSetupKeys[i]), saved.values[i]);
        store.sync();
    }
    TfrmInheritForm::FormClose(action);
}

// Watches two widgets, the button bar and the browser's inner widget. It just reacts and passes
// the event to the base class, so normal handling is not cut off.
bool TfrmIzvjestaj::eventFilter(QObject* watched, QEvent* event) {
    if (watched == d->pnlAlatnaTraka && event->type() == QEvent::MouseButtonDblClick)
        setDesignMode(true);
    // Each time the browser gets the focus the report is zoomed in by the user's steps.
    if (watched == d->zoomTarget && event->type() == QEvent::FocusIn)
        zoomIn();
    return TfrmInheritForm::eventFilter(watched, event);
}

void TfrmIzvjestaj::setDesignMode(bool on) {
    d->browIzvjestaj->page()->runJavaScript(on ? QStringLiteral("document.designMode = 'on';")
                                               : QStringLiteral("document.designMode = 'off';"),
                                            QWebEngineScript::ApplicationWorld);
}

// Gives a synchronous answer from an asynchronous call: the local loop runs until the page returns
// its value as text, or for at most 30 seconds.
QString TfrmIzvjestaj::evaluate(const QString& script) {
    QString result;
    QEventLoop loop;
    d->browIzvjestaj->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                            [&](const QVariant& value) {
                                                result = value.toString();
                                                loop.quit();
                                            });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

// Printing through the browser: the page set-up's margins on the given printer.
// The user's keys and clicks wait until the print is done, as in waitForLoad.
static bool printView(QWebEngineView* view, QPrinter& printer) {
    // Stays false if the view is destroyed before printFinished arrives, so callers treat that as
    // a failed print.
    bool success = false;
    QEventLoop loop;
    QObject::connect(view, &QWebEngineView::printFinished, &loop, [&](bool ok) {
        success = ok;
        loop.quit();
    });
    QObject::connect(view, &QObject::destroyed, &loop, &QEventLoop::quit);
    // print() returns before the work is done and goes on using the printer. The loop keeps the
    // caller's QPrinter, a local variable there, alive until printFinished.
    view->print(&printer);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return success;
}

// Sets all four margins or none: one value that is not a number leaves the printer's own margins
// in place. The array holds top, bottom, left, right, while QMarginsF takes left, top, right,
// bottom.
static void applyMargins(QPrinter& printer, const QString (&pageSetup)[6]) {
    bool okT = false, okB = false, okL = false, okR = false;
    const double top = inchesToMm(pageSetup[2], &okT);
    const double bottom = inchesToMm(pageSetup[3], &okB);
    const double left = inchesToMm(pageSetup[4], &okL);
    const double right = inchesToMm(pageSetup[5], &okR);
    if (okT && okB && okL && okR)
        printer.setPageMargins(QMarginsF(left, top, right, bottom), QPageLayout::Millimeter);
}

void TfrmIzvjestaj::btnIspisiClick() {
    Ispisi();
}

// Chooses the way to print: text goes to the receipt printer, HTML to the configured A4 printer,
// and the rest through the browser to the default printer. FIspisNaDefPrinter skips the A4 choice.
void TfrmIzvjestaj::Ispisi() {
    activity(QStringLiteral("Ispis izvješća"));
    ReportEnvironment& env = reportEnvironment();
    if (FTxt) {
        IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
        return;
    }
    if (env.indexA4Printera >= 0 && !FIspisNaDefPrinter) {
        IspisiHTMLDatoteku(env.reportFile(false), env.indexA4Printera);
        return;
    }
    // ispisiNaZadaniPisac makes the same check, but its text would be shown as an error; here a
    // missing printer is just a warning.
    if (defaultPrinterName().isEmpty()) {
        showReportMessage(MessageKind::Warning, noPrinterMessage());
        return;
    }
    const QString greska = ispisiNaZadaniPisac();
    if (!greska.isEmpty())
        showReportMessage(MessageKind::Error, greska);
}

// Returns an empty string on success and the message otherwise, without showing it. Ispisi
// displays the text, while IspisiOdmah hands it to its caller.
QString TfrmIzvjestaj::ispisiNaZadaniPisac() {
    if (defaultPrinterName().isEmpty())
        return noPrinterMessage();
    // The modal dialog runs its own event loop, during which the viewer can be destroyed; the test
    // after it keeps d from being used then.
    const QPointer<TfrmIzvjestaj> self(this);
    auto* info = new TfrmIzvjestajInfo(this);
    dialogSeam().showModal(*info);
    if (!self)
        return kIspisPrekinut();
    // A QPrinter made without a printer name stands for the system's default printer.
    QPrinter printer(QPrinter::HighResolution);
    applyMargins(printer, d->pageSetup);
    if (!printView(d->browIzvjestaj, printer))
        return QStringLiteral("Greška pri ispisu iz web preglednika.\r\n\r\n") + printer.printerName();
    return {};
}

// Loads, prints and closes in one call, for use without the button bar. The outcome is the
// returned text, empty when the print succeeded.
QString TfrmIzvjestaj::IspisiOdmah() {
    activity(QStringLiteral("Ispis izvješća"));
    FIspisNaDefPrinter = true;
    const QPointer<TfrmIzvjestaj> self(this);
    const bool ucitano = waitForLoad();
    // Tested before anything else, because waitForLoad also returns false when the viewer is gone,
    // and calling a method on it would then be invalid.
    if (!self)
        return kIspisPrekinut();
    const QString greska =
        ucitano ? ispisiNaZadaniPisac() : QStringLiteral("Stranica za ispis nije učitana, pa nije ispisana.");
    // Printing runs event loops too, so the viewer may have gone by now. greska is a local copy
    // and survives the close.
    if (self)
        close();
    return greska;
}

void TfrmIzvjestaj::PrikaziDijalogZaIspis() {
    activity(QStringLiteral("Ispis izvješća"));
    // A text report is sent to the chosen printer as a file, not printed through the browser, so
    // it needs just a printer index and no margins.
    if (FTxt) {
        TfrmIzvjestajPrinter choice(this);
        if (dialogSeam().showModal(choice) != QDialog::Accepted)
            return;
        IspisiDatotekuNaPrinter(reportEnvironment().reportFile(true), choice.FDefaultPrinterIndex);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Applied before the dialog opens, so the dialog starts from the report's margins and the
    // user's changes to them are what gets printed.
    applyMargins(printer, d->pageSetup);
    QPrintDialog dialog(&printer, this);
    if (dialogSeam().showModal(dialog) != QDialog::Accepted)
        return;
    if (!printView(d->browIzvjestaj, printer))
        showReportMessage(MessageKind::Error,
                          QStringLiteral("Greška pri ispisu iz web preglednika.\r\n\r\n") +
                              printer.printerName());
}

void TfrmIzvjestaj::PrikaziNoviDijalogZaIspis() {
    // Delegates before logging, since PrikaziDijalogZaIspis makes the activity entry itself; the
    // other order would record the print twice.
    if (FTxt) {
        PrikaziDijalogZaIspis();
        return;
    }
    activity(QStringLiteral("Ispis izvješća"));
    // Passes -1 in place of a configured printer's index; Ispisi takes an index below zero to mean
    // that no A4 printer is set.
    IspisiHTMLDatoteku(reportEnvironment().reportFile(false), -1);
}

void TfrmIzvjestaj::btnPregledClick() {
    QPrinter printer(QPrinter::HighResolution);
    applyMargins(printer, d->pageSetup);
    QPrintPreviewDialog preview(&printer, this);
    // The preview expects its pages to be painted when the slot returns, which holds because
    // printView waits for the browser. The signal comes again when the user changes the page
    // layout, and the report is then rendered anew.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { printView(d->browIzvjestaj, *target); });
    dialogSeam().showModal(preview);
}

// Changes the four margins; header and footer stay as they are. The new values serve later prints
// from this viewer, and FormClose still restores the saved ones unless FNeVracajPostavke is set.
void TfrmIzvjestaj::btnPostavkeClick() {
    QPrinter printer(QPrinter::HighResolution);
    applyMargins(printer, d->pageSetup);
    QPageSetupDialog dialog(&printer, this);
    if (dialogSeam().showModal(dialog) != QDialog::Accepted)
        return;
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Inch);
    const double values[4] = {margins.top(), margins.bottom(), margins.left(), margins.right()};
    QSettings store = pageSetupStore();
    for (int i = 0; i < 4; ++i) {
        // Converted back to the stored form, inches with five decimals and a point: a margin of 10
        // mm becomes "0.39370".
        d->pageSetup[2 + i] = QString::number(values[i], 'f', 5);
        store.setValue(QLatin1String(kPageSetupKeys[2 + i]), d->pageSetup[2 + i]);
    }
}

void TfrmIzvjestaj::btnTraziClick() {
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Traži"));
    dialog.setLabelText(QStringLiteral("Traži:"));
    // An empty search text is refused; given to findText it would clear the current match instead
    // of searching.
    if (dialogSeam().showModal(dialog) != QDialog::Accepted || dialog.textValue().isEmpty())
        return;
    d->browIzvjestaj->page()->findText(dialog.textValue());
}

// Writes what the browser holds now, so changes made in design mode are included. An empty
// ekstenzija overwrites the report file itself; otherwise the file is named after the user in the
// report folder. Returns false after showing the error.
bool TfrmIzvjestaj::SpremiSadrzajWebBrowsera(const QString& ekstenzija) {
    ReportEnvironment& env = reportEnvironment();
    const QString target = ekstenzija.isEmpty()
                               ? env.reportFile(FTxt)
                               : env.reportFolder() + UkloniZnakoveNazivaDatoteke(env.userName) + ekstenzija;
    QString content;
    bool done = false;
    QEventLoop loop;
    auto receive = [&](const QString& text) {
        content = text;
        done = true;
        loop.quit();
    };
    if (FTxt)
        d->browIzvjestaj->page()->toPlainText(receive);
    else
        d->browIzvjestaj->page()->toHtml(receive);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // If the answer came before this point, quit() was called on a loop not yet running and has no
    // effect, so exec() would wait for the timeout.
    if (!done)
        loop.exec();
    QString error;
    if (!done)
        error = QStringLiteral("Preglednik nije vratio sadržaj.");
    else {
        // Brings line ends to CRLF in two steps. "a\r\nb\nc" first becomes "a\nb\nc" and then
        // "a\r\nb\r\nc"; replacing \n directly would turn an existing \r\n into \r\r\n.
        if (FTxt)
            content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // Makes sure error is never empty after a failed write, because the test below takes an
        // empty error for success.
        if (!rtl::writeWholeFile(target, toCp1250(content), &error) && error.isEmpty())
            error = QStringLiteral("Datoteka nije zapisana.");
    }
    if (!error.isEmpty()) {
        showReportMessage(MessageKind::Error,
                          QStringLiteral("Neuspjelo spremanje sadržaja web browsera\r\nu datoteku ") +
                              target + QStringLiteral("\r\n\r\n") + error);
        return false;
    }
    return true;
}

// Returns an empty string when the user cancels. The default suffix is added when the typed name
// has none.
static QString askTargetFile(QWidget* parent, const QString& suffix, const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setDirectory(reportEnvironment().saveFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(filter);
    if (dialogSeam().showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Returns the path written, or an empty string when the user cancels or a step fails. The page is
// saved before the user is asked, so a failed save ends the command without a file dialog.
QString TfrmIzvjestaj::SpremiNaDiskHTML() {
    if (!SpremiSadrzajWebBrowsera(QStringLiteral(".html")))
        return {};
    const QString target =
        askTargetFile(this, QStringLiteral("html"), QStringLiteral("HTML dokument (*.html)"));
    if (target.isEmpty())
        return {};
    ReportEnvironment& env = reportEnvironment();
    QString error;
    const QByteArray html = readFileBytes(env.reportFile(false), &error);
    const QByteArray css = readFileBytes(env.reportFolder() + QStringLiteral("print.css"), &error);
    // Both reads report into the same error, and the target is not written once it is set.
    // inlineStyleSheet is given the page and print.css, and its result is the one file written.
    if (!error.isEmpty() || !rtl::writeWholeFile(target, inlineStyleSheet(html, css), &error)) {
        showReportMessage(MessageKind::Error, QStringLiteral("Spremanje datoteke ") + target +
                                                  QStringLiteral(" nije uspjelo.\r\n\r\n") + error);
        return {};
    }
    activity(QStringLiteral("Izvoz na medij"), target);
    return target;
}

// Saves the page as a single MHTML file. The browser treats this as a download, so the method
// accepts it, follows it to its end and waits up to 60 seconds.
bool TfrmIzvjestaj::saveWebArchive(const QString& target, QString* error) {
    QWebEnginePage* page = d->browIzvjestaj->page();
    QWebEngineProfile* profile = page->profile();
    QEventLoop loop;
    bool finished = false;
    bool ok = false;
    QString reason;
    // Connected before page->save(), whose request is announced through this signal. The loop is
    // the context object, so the connections cannot outlive it.
    auto connection = connect(
        profile, &QWebEngineProfile::downloadRequested, &loop, [&](QWebEngineDownloadRequest* download) {
            if (download->state() == QWebEngineDownloadRequest::DownloadRequested)
                download->accept();
            connect(download, &QWebEngineDownloadRequest::isFinishedChanged, &loop, [&, download] {
                if (!download->isFinished())
                    return;
                finished = true;
                ok = download->state() == QWebEngineDownloadRequest::DownloadCompleted;
                reason = download->interruptReasonString();
                loop.quit();
            });
        });
    // Removes an older file of that name, so that the existence check at the end speaks for this
    // save and not an earlier one.
    QFile::remove(target);
    page->save(target, QWebEngineDownloadRequest::MimeHtmlSaveFormat);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(connection);
    if (!finished)
        reason = QStringLiteral("Isteklo je vrijeme spremanja web arhive.");
    // error may be null. It is filled on success as well, so callers must go by the return value
    // and not by this text.
    if (error)
        *error = reason;
    return finished && ok && QFileInfo::exists(target);
}

QString TfrmIzvjestaj::SpremiNaDiskMHT() {
    const QString target = askTargetFile(this, QStringLiteral("mht"), QStringLiteral("Web arhiva (*.mht)"));
    if (target.isEmpty())
        return {};
    QString error;
    if (!saveWebArchive(target, &error)) {
        showReportMessage(MessageKind::Error, QStringLiteral("Greška pri formiranju MHT datoteke\r\n[") +
                                                  target + QStringLiteral("]:\r\n\r\n") + error);
        return {};
    }
    activity(QStringLiteral("Izvoz na medij"), target);
    return target;
}

QString TfrmIzvjestaj::btnPDFClick() {
    if (!SpremiSadrzajWebBrowsera(QStringLiteral(".html")))
        return {};
    ReportEnvironment& env = reportEnvironment();
    // The documents folder is used if one is configured, otherwise the report folder. The name
    // comes from the document's name, number and window title.
    const QString target =
        NazivPdfDatoteke(env.documentFolder.isEmpty() ? env.reportFolder() : env.documentFolder,
                         FDefaultDokumentNaziv, FDefaultDokumentBroj, windowTitle());
    // Tells whether a viewer for the PDF was opened. The PDF counts as made either way; just the
    // final message differs.
    bool opened = false;
    if (!PretvoriHTMLUPDF(target, true, &opened))
        return {};
    activity(QStringLiteral("Izvoz u PDF"), target);
    const QString where = QDir::toNativeSeparators(target);
    showReportMessage(MessageKind::Information,
                      opened
                          ? QStringLiteral("PDF je spremljen u datoteku:\r\n") + where
                          : QStringLiteral("PDF je spremljen u datoteku:\r\n") + where +
                                QStringLiteral("\r\n\r\nNa računalu nema programa za pregled PDF datoteka."));
    return target;
}

void TfrmIzvjestaj::btnWordClick() {
    // Looked up again here, before the page is saved, so a missing program ends the command with
    // the report file untouched.
    const QString program = officeProgram();
    if (program.isEmpty()) {
        showReportMessage(MessageKind::Warning,
                          kNemaPisaca + QStringLiteral("\r\nInstalirajte ga pa ponovite izvoz."));
        return;
    }
    if (!SpremiSadrzajWebBrowsera())
        return;
    const QString file = reportEnvironment().reportFile(FTxt);
    // The program runs detached and stays open after the viewer closes. The result tells whether
    // it started, not whether it could open the file.
    if (!QProcess::startDetached(program, {QStringLiteral("--writer"), file})) {
        showReportMessage(MessageKind::Error, QStringLiteral("Pokretanje programa ") + program +
                                                  QStringLiteral(" nije uspjelo."));
        return;
    }
    activity(QStringLiteral("Izvoz u LibreOffice Writer"));
}

QString TfrmIzvjestaj::btnExcelClick() {
    if (!SpremiSadrzajWebBrowsera(QStringLiteral(".html")))
        return {};
    ReportEnvironment& env = reportEnvironment();
    QFile report(env.reportFile(false));
    if (!report.open(QIODevice::ReadOnly)) {
        showReportMessage(MessageKind::Error,
                          QStringLiteral("Izvještaj se ne može pročitati: ") + report.errorString());
        return {};
    }
    // SpremiSadrzajWebBrowsera writes its files in code page 1250, so the bytes are decoded the
    // same way; reading them as UTF-8 would spoil letters such as č and š.
    const QString html = fromCp1250(report.readAll());
    const QString target =
        NazivPdfDatoteke(QDir(env.saveFolder()).filePath(QStringLiteral("Tablice")), FDefaultDokumentNaziv,
                         FDefaultDokumentBroj, windowTitle(), QStringLiteral(".xlsx"));
    // ZapisiRadnuKnjigu returns an empty string for success and an error text otherwise.
    if (const QString error = ZapisiRadnuKnjigu(html, target); !error.isEmpty()) {
        showReportMessage(MessageKind::Error, error);
        return {};
    }
    activity(QStringLiteral("Izvoz u radnu knjigu"), target);
    const QString program = officeProgram();
    // Opening the workbook is optional: without a program, or if it fails to start, the file
    // remains, its path is returned and the message explains the rest.
    const bool opened =
        !program.isEmpty() && QProcess::startDetached(program, {QStringLiteral("--calc"), target});
    const QString where =
        QStringLiteral("Radna knjiga je spremljena u datoteku:\r\n") + QDir::toNativeSeparators(target);
    showReportMessage(MessageKind::Information,
                      opened
                          ? where
                          : where + QStringLiteral("\r\n\r\nNa računalu nema programa za tablice koji bi je "
                                                   "prikazao: instalirajte LibreOffice s grafičkim sučeljem "
                                                   "(paket libreoffice-calc) pa je otvorite."));
    return target;
}

// Common path of the four e-mail commands. privitakType is "HTML", "MHT" or "PDF", or empty for
// the message body. The page is saved first, and a failed save ends the command before the form
// appears.
void TfrmIzvjestaj::posaljiNaEmail(const QString& privitakType) {
    const bool pdf = privitakType == QLatin1String("PDF");
    if (!SpremiSadrzajWebBrowsera(pdf ? QStringLiteral(".html") : QString()))
        return;
    TfrmIzvjestajEMail form(this);
    form.FDefaultEmail = FDefaultEmail;
    form.FDefaultDokumentNaziv = FDefaultDokumentNaziv;
    form.FDefaultDokumentBroj = FDefaultDokumentBroj;
    form.FDefaultDokumentDatum = FDefaultDokumentDatum;
    form.FDefaultPoslovniPartnerNaziv = FDefaultPoslovniPartnerNaziv;
    form.FPrivitakType = privitakType;
    // TXT is given for a text report sent in any way but PDF; a PDF starts from the .html file
    // saved above, so it counts as HTML even then.
    form.FIzvjestajExt = (FTxt && !pdf) ? QStringLiteral("TXT") : QStringLiteral("HTML");
    form.FNaslovIzvjesca = windowTitle();
    if (pdf) {
        form.FDodajERacunDatoteka = FDodajERacunXmlDatoteka;
        form.FDodajHUB3APDFDatoteka = FDodajHUB3APDFDatoteka;
    }
    // Lends the form this viewer's browser for making the web archive. The function uses this, so
    // it can be called just as long as the viewer exists.
    form.webArchive = [this](const QString& target, QString* error) { return saveWebArchive(target, error); };
    form.prepare();
    dialogSeam().showModal(form);
}

void TfrmIzvjestaj::PosaljiNaEmailKaoTijeloPoruke() {
    posaljiNaEmail(QString());
}
void TfrmIzvjestaj::PosaljiNaEmailKaoPrivitakHTML() {
    posaljiNaEmail(QStringLiteral("HTML"));
}
void TfrmIzvjestaj::PosaljiNaEmailKaoPrivitakMHT() {
    posaljiNaEmail(QStringLiteral("MHT"));
}
void TfrmIzvjestaj::PosaljiNaEmailKaoPrivitakPDF() {
    posaljiNaEmail(QStringLiteral("PDF"));
}

} // namespace framework::izvjestaj
