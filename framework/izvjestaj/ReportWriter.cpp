/*
 * Writes a report to disk through one process-wide state and hands it to a viewer. RepBegin opens
 * and empties the file and shows the progress window, after which RepWrite converts text to
 * windows-1250 into a buffer that goes to the file once it holds 64 KiB. RepAppend collects the
 * parameter text that RepHeader puts into the header template from the database. RepEnd flushes,
 * closes and opens the viewer, while RepClose finishes without one. RepWrite throws when no file
 * is open, so it must stand between RepBegin and one of these two.
 */
#include "framework/izvjestaj/ReportWriter.h"

#include "framework/Cursor.h"
#include "framework/DialogSeam.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportMessage.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOConnection.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace framework::izvjestaj {
namespace {

constexpr qsizetype kFlushSize = 64 * 1024;

// The process-wide state of the one open report.
struct WriterState {
    // -1 means that no report file is open; RepWrite and closeReportFile go by this.
    int fd = -1;
    QString fileName;
    QByteArray buffer;
    // Collected by RepAppend and emptied by RepBegin, so the appends of a report must follow its
    // RepBegin.
    QString parameters;
    bool needsScripts = false;
    // Steps not yet shown on the progress bar, the bar they belong to and the value it was left
    // at (a bar moved by anything else counts its steps again from where it was put).
    int unshownSteps = 0;
    const void* steppedBar = nullptr;
    int shownValue = 0;
};

WriterState& state() {
    static WriterState s;
    return s;
}

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

void showWriterError(const QString& text) {
    showReportMessage(MessageKind::Error, text);
}

// Another program holds the file when it keeps a lock on it (fcntl locks, which office
// packages take) or has left its lock file beside it.
bool heldByAnotherProgram(int fd, const QString& fileName) {
    struct flock lock {};
    // F_GETLK takes no lock: it asks whether a write lock over the whole file (l_len 0) could be
    // had, and puts F_UNLCK in l_type if so. Locks of this process itself do not count.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK)
        return true;
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    // "/r/ana.html" gives "/r/.~lock.ana.html#"; without a slash, lastIndexOf gives -1 and the
    // name stays relative.
    const QString lockFile =
        fileName.left(slash + 1) + QStringLiteral(".~lock.") + fileName.mid(slash + 1) + QLatin1Char('#');
    return ::access(QFile::encodeName(lockFile).constData(), F_OK) == 0;
}

// The text depends on the cause: sharing comes first, as there error is 0 and says nothing, then
// the errno groups for denied access and a missing folder.
QString openFailureMessage(const QString& fileName, int error, bool sharing) {
    const QString folder = reportEnvironment().reportFolder();
    QString text = QStringLiteral("Formiranje datoteke izvještaja nije uspjelo.\r\n\r\n");
    if (sharing)
        text += QStringLiteral("Datoteka je otvorena i zauzeta nekim drugim programom,\r\n"
                               "npr. ako ste radili izvoz u Excel, Word ili slično.\r\n"
                               "Zatvorite taj program ili preimenujte izvezenu datoteku.\r\n\r\n");
    else if (error == EACCES || error == EPERM || error == EROFS)
        text += QStringLiteral("Nemate dozvolu pristupa datoteci ili mapi u kojoj se nalazi,\r\n"
                               "npr. radite u mreži a datoteka ili mapa nisu stavljeni na dijeljenje.\r\n"
                               "Provjerite i podesite dozvole pristupa datoteci ili mapi.\r\n\r\n");
    else if (error == ENOENT || error == ENOTDIR)
        text += QStringLiteral("Ne postoji mapa ") + folder +
                QStringLiteral("\r\nProvjerite instalaciju programa i pripadajuće mape.\r\n\r\n");
    else
        text += QStringLiteral("Moguće da je datoteka zauzeta nekim drugim programom,\r\n"
                               "ili nemate dozvolu pristupa datoteci ili mapi u kojoj se nalazi.\r\n\r\n");
    const QString errorText = sharing ? QStringLiteral("Datoteka je zaključana.") : systemErrorText(error);
    text += QStringLiteral("Datoteka: ") + fileName + QStringLiteral("\r\n\r\n") + errorText +
            QStringLiteral("\r\n[RepBegin]");
    return text;
}

void writeAll(const QByteArray& bytes) {
    WriterState& s = state();
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // write may take part of the bytes; the loop goes on from where it stopped, and a call
    // interrupted by a signal (EINTR) is repeated.
    while (left > 0) {
        const ssize_t n = ::write(s.fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(
                ("Pisanje u datoteku izvještaja nije uspjelo: " + systemErrorText(errno)).toStdString());
        }
        data += n;
        left -= n;
    }
}

void flushBuffer() {
    WriterState& s = state();
    if (s.buffer.isEmpty())
        return;
    writeAll(s.buffer);
    s.buffer.clear();
}

// Closes the report file (step 1 of RepEnd and RepClose).
void closeReportFile() {
    WriterState& s = state();
    // Without an open file there is nothing to close, so a second call has no effect.
    if (s.fd < 0)
        return;
    QString failure;
    try {
        flushBuffer();
    } catch (const std::exception& e) {
        failure = QString::fromStdString(e.what());
    }
    // The file is closed even after a failed flush, and close can itself report a late write
    // error; the first failure is the one shown.
    if (::close(s.fd) != 0 && failure.isEmpty())
        failure = systemErrorText(errno);
    s.fd = -1;
    s.buffer.clear();
    if (!failure.isEmpty())
        showWriterError(QStringLiteral("Zatvaranje datoteke izvještaja nije uspjelo!\r\n\r\n") + failure);
}

void closeProgressWindow() {
    delete frmProgress.data();
    frmProgress = nullptr;
}

ReportHeaderValues headerValues(const QString& vrsta, const QString& naziv, QString& templ) {
    if (!reportConnection())
        throw std::runtime_error("Report header: no database connection");
    const QString entityId = reportEntityId();
    const QUuid uuid(entityId);
    // The id enters the SQL text only as a parsed UUID written out again. Anything QUuid cannot
    // read gives NULL, ro.ID = NULL matches no row, and the entity's values come out as empty
    // strings.
    const QString entityLiteral = uuid.isNull()
                                      ? QStringLiteral("NULL")
                                      : QStringLiteral("'%1'").arg(uuid.toString(QUuid::WithoutBraces));
    // One query brings the template and the entity's data as a single JSON text, so one
    // ExecuteScalar is enough; keys missing or null in it read as empty strings.
    const QString sql =
        QStringLiteral("SELECT json_build_object("
                       " 'tpl', (SELECT IzvjestajZaglavlje FROM PostavkeOpce LIMIT 1),"
                       " 'ro', (SELECT row_to_json(x) FROM ("
                       "  SELECT ro.Naziv AS naziv, ro.Naziv1 AS naziv1,"
                       "   ro.Adresa || CASE WHEN ro.Adresa_KucniBroj IS NOT NULL THEN ' ' || "
                       "ro.Adresa_KucniBroj ELSE '' END"
                       "    || coalesce(ro.Adresa_DodatakKucnomBroju, '') || ', ' || ro.Mjesto AS adresa,"
                       "   ro.EMail AS mail, ro.PorezniBroj AS oib, ro.MaticniBroj AS mb,"
                       "   ro.Telefon AS tel, ro.Telefax AS fax, r.Broj AS racun, b.Naziv AS banka"
                       "  FROM RadneOrganizacije ro"
                       "  LEFT JOIN Racuni r ON r.RadnaOrganizacijaID = ro.ID AND r.Glavni = 1"
                       "  LEFT JOIN Banke b ON b.ID = r.BankaID"
                       "  WHERE ro.ID = %1 LIMIT 1) x))::text")
            .arg(entityLiteral);
    const QJsonObject result =
        QJsonDocument::fromJson(reportConnection()->ExecuteScalar(sql).toString().toUtf8()).object();
    templ = result.value(QStringLiteral("tpl")).toString();
    const QJsonObject ro = result.value(QStringLiteral("ro")).toObject();
    auto v = [&ro](const char* key) { return ro.value(QLatin1String(key)).toString(); };
    ReportHeaderValues values;
    values.vrsta = vrsta;
    values.naziv = naziv;
    values.param = state().parameters;
    values.roNaziv = v("naziv");
    values.roNaziv1 = v("naziv1");
    values.roAdresa = v("adresa");
    values.roMail = v("mail");
    values.roOib = v("oib");
    values.roMb = v("mb");
    values.roRacun = v("racun");
    values.roBanka = v("banka");
    values.roTel = v("tel");
    values.roFax = v("fax");
    return values;
}

} // namespace

QString fillReportHeader(QString templ, const ReportHeaderValues& values) {
    const std::pair<const char*, const QString*> order[] = {
        {"# I Vrsta #", &values.vrsta},       {"# I Naziv #", &values.naziv},
        {"# I Param #", &values.param},       {"# RO Naziv #", &values.roNaziv},
        {"# RO Naziv 1 #", &values.roNaziv1}, {"# RO Adresa #", &values.roAdresa},
        {"# RO Mail #", &values.roMail},      {"# RO OIB #", &values.roOib},
        {"# RO MB #", &values.roMb},          {"# RO Račun #", &values.roRacun},
        {"# RO Banka #", &values.roBanka},    {"# RO Tel #", &values.roTel},
        {"# RO Fax #", &values.roFax}};
    for (const auto& [placeholder, value] : order) {
        // Compares addresses, not texts, so an entity value that happens to equal a caller's one
        // is still escaped.
        const bool callers = value == &values.vrsta || value == &values.naziv || value == &values.param;
        templ.replace(QString::fromUtf8(placeholder), callers ? *value : HtmlTekst(*value),
                      Qt::CaseSensitive);
    }
    return templ;
}

QString defaultReportHeaderTemplate() {
    // The %1 takes the content of one row. The placeholders must match those of fillReportHeader
    // to the letter, spaces and case included, or they stay in the page as text.
    const QString line =
        QStringLiteral("<tr><td style=\"text-align: right; white-space: nowrap\">%1</td></tr>");
    return QStringLiteral(
               "<table cellspacing=\"0\" style=\"width: 100%\">"
               "<tr><td style=\"font-weight: bold; font-size: 4mm; border-bottom: 1px solid grey\">"
               "# I Naziv #</td>"
               "<td style=\"text-align: right; font-weight: bold; border-bottom: 1px solid grey\">"
               "# RO Naziv #<br></td></tr>"
               "<tr><td style=\"vertical-align: top; padding: 0\"><table><tr><td>"
               "<b># I Vrsta #</b><br># I Param #</td></tr></table></td>"
               "<td style=\"vertical-align: top; text-align: right; padding: 0; width: 35%\">"
               "<table style=\"width: 100%\">") +
           line.arg(QStringLiteral("# RO Adresa #")) +
           line.arg(QStringLiteral("OIB: # RO OIB #, MB: # RO MB #")) +
           line.arg(QStringLiteral("Žiro-račun: # RO Račun #")) +
           line.arg(QStringLiteral("E-mail: # RO Mail #")) +
           line.arg(QStringLiteral("Tel.: # RO Tel #, Fax: # RO Fax #")) +
           QStringLiteral("</table></td></tr></table>");
}

QString HtmlTekst(const QString& text) {
    // Most texts of a report need no escape: they are given back as they are, with no copy.
    const auto posebni = [](QChar c) {
        const char16_t u = c.unicode();
        return u == '&' || u == '<' || u == '>' || u == '"' || u == '\'';
    };
    if (std::none_of(text.cbegin(), text.cend(), posebni))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        // One pass over the source, so the & of an escape just written is not escaped again: "a<b"
        // gives "a&lt;b".
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void RepTrebaSkripte() {
    state().needsScripts = true;
}

void RepBegin(int Count, bool Txt) {
    WriterState& s = state();
    // Reset first, so a mark left by the report before does not allow scripts for this one;
    // RepTrebaSkripte must therefore come after RepBegin.
    s.needsScripts = false;
    ReportEnvironment& env = reportEnvironment();
    // A report left open is dropped here: its file is closed and the text still in its buffer is
    // discarded unwritten.
    if (s.fd >= 0) {
        ::close(s.fd);
        s.fd = -1;
    }
    s.buffer.clear();
    s.fileName = env.reportFile(Txt);
    const QByteArray path = QFile::encodeName(s.fileName);
    // Opened without O_TRUNC: the old content must stay whole until heldByAnotherProgram has found
    // no other holder. ftruncate empties the file afterwards.
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    int error = fd < 0 ? errno : 0;
    bool sharing = false;
    if (fd >= 0 && heldByAnotherProgram(fd, s.fileName)) {
        sharing = true;
        ::close(fd);
        fd = -1;
    }
    if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
        error = errno;
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        // The cursor and an old progress window are dealt with before the error box appears. With
        // fd left at -1 the next RepWrite throws.
        NormalCursor();
        closeProgressWindow();
        showWriterError(openFailureMessage(s.fileName, error, sharing));
    } else {
        s.fd = fd;
        // Room for 4096 bytes past the flush limit: the buffer is under 64 KiB before an append,
        // so a line up to that size fits without growing it.
        s.buffer.reserve(kFlushSize + 4096);
        closeProgressWindow();
        frmProgress = new TfrmProgress(env.mainWindow);
        frmProgress->Progress->setMaximum(Count);
        frmProgress->Progress->setValue(0);
        // Ties RepStep's counters to the new bar, which could have been given the same address as
        // an old one.
        s.steppedBar = frmProgress->Progress;
        s.unshownSteps = 0;
        s.shownValue = 0;
        frmProgress->show();
        frmProgress->repaint();
    }
    s.parameters.clear();
}

void RepWrite(const QString& Text, bool NewLine) {
    WriterState& s = state();
    if (s.fd < 0)
        throw std::runtime_error("I/O error 103: datoteka izvještaja nije otvorena.");
    appendCp1250(s.buffer, Text);
    if (NewLine)
        s.buffer.append("\r\n", 2);
    if (s.buffer.size() >= kFlushSize)
        flushBuffer();
}

void RepPocetakHTML(const QString& naslov) {
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    RepWrite(QStringLiteral("<html>"));
    // On a line of its own: inlineStyleSheet puts the style sheet after the line that contains
    // this tag.
    RepWrite(QStringLiteral("<head>"));
    // simpleHtmlToPdf finds the code page by this charset within the first 2048 bytes, and it must
    // agree with the windows-1250 that RepWrite writes.
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>"));
    RepWrite(HtmlTekst(naslov));
    RepWrite(QStringLiteral("</title>"));
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body>"));
}

void RepAppend(const QString& Text) {
    state().parameters += Text;
}

void RepClear() {
    state().parameters.clear();
}

// Reads the entity and the template anew at each call and throws without a database connection.
// The parameter text stays in place; RepClear empties it for a further header.
void RepHeader(const QString& Vrsta, const QString& Naziv) {
    QString templ;
    const ReportHeaderValues values = headerValues(Vrsta, Naziv, templ);
    RepWrite(fillReportHeader(templ, values), true);
}

// Counts one step and returns false once the progress window's FAbrt is set, which is the caller's
// sign to stop; without a window it returns true.
bool RepStep() {
    if (!frmProgress)
        return true;
    // A long run moves the bar by a thousandth of its length at a time: each move repaints it
    // and tells the accessibility layer, while a smaller one would not show. A run of up to a
    // thousand steps moves it on every step, and the step that reaches the end always shows.
    WriterState& s = state();
    QProgressBar* bar = frmProgress->Progress;
    if (s.steppedBar != bar || bar->value() != s.shownValue) {
        s.steppedBar = bar;
        s.unshownSteps = 0;
    }
    // A maximum of 5000 gives 5, so the bar moves on every fifth step; under 2000 it gives 1.
    const int korak = std::max(1, bar->maximum() / 1000);
    ++s.unshownSteps;
    if (s.unshownSteps >= korak || bar->value() + s.unshownSteps >= bar->maximum()) {
        // The bar ignores positions past its maximum, which clips the display.
        bar->setValue(bar->value() + s.unshownSteps);
        s.unshownSteps = 0;
    }
    // Read back from the bar, which may have refused the value, so the next step compares with
    // what it really holds.
    s.shownValue = bar->value();
    return !frmProgress->FAbrt;
}

QString reportViewerTitle(const QWidget* Form) {
    if (!Form)
        return QStringLiteral("Ispis");
    const QString caption = Form->windowTitle();
    // "Pregled - Kupci" becomes "Pregled - Ispis - Kupci"; without the dash "Kupci" becomes "K -
    // Ispis", its first letter kept.
    const qsizetype dash = caption.indexOf(QStringLiteral(" - "));
    if (dash >= 0)
        return caption.left(dash) + QStringLiteral(" - Ispis") + caption.mid(dash);
    return caption.left(1) + QStringLiteral(" - Ispis");
}

// The file is flushed and closed before the viewer is made, so the buffered text is out before it
// is read. Returns null when the viewer could not be made or opened; the error has then been
// shown.
TfrmIzvjestaj* RepEnd(QWidget* Form, bool Txt) {
    closeReportFile();
    try {
        closeProgressWindow();
    } catch (...) {
    }
    ReportEnvironment& env = reportEnvironment();
    TfrmIzvjestaj* viewer = nullptr;
    try {
        viewer = CreateForm<TfrmIzvjestaj>(env.mainWindow, reportViewerTitle(Form), Txt);
        viewer->DopustiSkripte(state().needsScripts);
        env.openMdiForm(viewer);
    } catch (const std::exception& e) {
        delete viewer;
        viewer = nullptr;
        showWriterError(QStringLiteral("Prikaz forme izvještaja nije uspio!\r\n\r\n") +
                        QString::fromStdString(e.what()));
    }
    NormalCursor();
    return viewer;
}

// Ends a report without a viewer. With no file open it just closes the progress window and resets
// the cursor.
void RepClose(QWidget*, bool) {
    closeReportFile();
    try {
        closeProgressWindow();
    } catch (...) {
    }
    NormalCursor();
}

QString reportParameters() {
    return state().parameters;
}

} // namespace framework::izvjestaj
