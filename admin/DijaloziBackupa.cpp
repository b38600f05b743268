/*
 * Carries a backup's messages, questions and progress to the user, from whichever thread the
 * backup runs in. DijaloziNaGlavnojDretvi does the actual showing; DijaloziIzDretve wraps another
 * DijaloziBackupa and passes each call through naGlavnoj to the thread of its target object,
 * blocking until it is answered. SeamIzDretve does the same for message boxes raised through the
 * framework's dialog seam, for as long as the object lives. Both blocking routes need a running
 * event loop on the receiving thread, or the backup thread waits forever.
 */
#include "admin/DijaloziBackupa.h"

#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "platform/rtl/Hook.h"
#include "shell/UslugeMreze.h"

#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <exception>

namespace admin {

void DijaloziNaGlavnojDretvi::poruka(const QString& tekst) {
    framework::ShowMessage(tekst);
}

void DijaloziNaGlavnojDretvi::greska(const QString& tekst) {
    framework::ErrorBox(tekst);
}

bool DijaloziNaGlavnojDretvi::pitanje(const QString& tekst) {
    return framework::AskedYes(tekst);
}

// The label of the run's own window takes precedence over natpis. With neither, the text is
// dropped and no events are processed.
void DijaloziNaGlavnojDretvi::napredak(const QString& tekst) {
    QLabel* l = natpis;
    if (auto* p = qobject_cast<framework::TfrmProgress*>(prozor_.data()))
        l = p->Label1;
    if (l) {
        l->setText(tekst + dodatakNapretku);
        // Lets the new text be painted although the main thread is busy. User input is held back
        // so that no click can start another action in the middle of the run.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// Does nothing unless vlastitiProzor is set, and a second call while the window exists is ignored.
// That keeps the override cursor set once per window.
void DijaloziNaGlavnojDretvi::pocetak() {
    if (!vlastitiProzor || prozor_)
        return;
    auto* p = new framework::TfrmProgress(vlasnik);
    p->setWindowTitle(QStringLiteral("SIGURNOSNA KOPIJA PODATAKA"));
    p->Label1->setText(QStringLiteral("Izrada sigurnosne kopije je u tijeku..."));
    p->Animacija->hide();
    p->tmrAnimacija->stop();
    p->Progress->hide();
    // The run offers no way to cancel, so the form's cancel button is hidden along with its bar
    // and animation.
    p->btnOdustani->hide();
    p->show();
    prozor_ = p;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The cursor is restored only if pocetak opened a window. Override cursors form a stack, and an
// unmatched restore would take away one set by other code.
void DijaloziNaGlavnojDretvi::zavrsetak(bool pricekajte) {
    if (prozor_) {
        prozor_->close();
        QApplication::restoreOverrideCursor();
    }
    if (!pricekajte)
        return;
    auto* p = new framework::TfrmProgressMali(vlasnik);
    p->setObjectName(QStringLiteral("frmWelmoBackup"));
    p->setWindowTitle(QStringLiteral("WELMO - backup"));
    p->Label1->setText(QStringLiteral("Pričekajte..."));
    p->Progress->hide();
    p->show();
    // A local event loop rather than a sleep keeps the small window painted during the pause. The
    // call returns after about pricekajteMs milliseconds, and user input stays excluded until
    // then.
    QEventLoop petlja;
    QTimer::singleShot(pricekajteMs, &petlja, &QEventLoop::quit);
    petlja.exec(QEventLoop::ExcludeUserInputEvents);
    p->close();
}

void DijaloziNaGlavnojDretvi::prijaviGresku(const QString& tekst) {
    PrijaviGreskuBackupa(tekst);
}

// An exception of the main thread's side is raised again in the backup thread, never
// through the main thread's event loop.
template <typename F> void DijaloziIzDretve::naGlavnoj(F&& f) {
    // A blocking queued call to one's own thread would deadlock, so a caller already on the target
    // thread runs f directly.
    if (QThread::currentThread() == cilj_->thread()) {
        f();
        return;
    }
    std::exception_ptr greska;
    QMetaObject::invokeMethod(
        cilj_,
        [&] {
            try {
                f();
            } catch (...) {
                greska = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (greska)
        std::rethrow_exception(greska);
}

void DijaloziIzDretve::poruka(const QString& tekst) {
    naGlavnoj([&] { glavni_.poruka(tekst); });
}

void DijaloziIzDretve::greska(const QString& tekst) {
    naGlavnoj([&] { glavni_.greska(tekst); });
}

bool DijaloziIzDretve::pitanje(const QString& tekst) {
    bool da = false;
    naGlavnoj([&] { da = glavni_.pitanje(tekst); });
    return da;
}

void DijaloziIzDretve::napredak(const QString& tekst) {
    naGlavnoj([&] { glavni_.napredak(tekst); });
}

void DijaloziIzDretve::prijaviGresku(const QString& tekst) {
    naGlavnoj([&] { glavni_.prijaviGresku(tekst); });
}

void DijaloziIzDretve::pocetak() {
    naGlavnoj([&] { glavni_.pocetak(); });
}

void DijaloziIzDretve::zavrsetak(bool pricekajte) {
    naGlavnoj([&] { glavni_.zavrsetak(pricekajte); });
}

// The current seam is remembered in the initialiser list, before this one replaces it. Nested
// objects must be destroyed in reverse order, and the previous seam must outlive this object.
SeamIzDretve::SeamIzDretve(QWidget* napredak) : prethodni_(&framework::dialogSeam()), napredak_(napredak) {
    framework::setDialogSeam(this);
}

SeamIzDretve::~SeamIzDretve() {
    framework::setDialogSeam(prethodni_);
}

int SeamIzDretve::message(const framework::MessageRequest& request) {
    if (QThread::currentThread() == qApp->thread())
        return poruka(request);
    // The answer returned if the call could not be delivered, so a box that was not shown does not
    // count as consent.
    int odgovor = QMessageBox::Cancel;
    QMetaObject::invokeMethod(
        qApp, [&] { odgovor = poruka(request); }, Qt::BlockingQueuedConnection);
    return odgovor;
}

// Runs on the main thread, since it hides and shows a widget.
int SeamIzDretve::poruka(const framework::MessageRequest& request) {
    const bool skriven = napredak_ && napredak_->isVisible();
    if (skriven)
        napredak_->hide();
    // The destructor brings the window back after the answer is known, also when message throws.
    // The QPointer covers a window deleted while the box was open, and a window that was hidden
    // beforehand stays hidden.
    struct Vrati {
        QPointer<QWidget> w;
        ~Vrati() {
            if (w)
                w->show();
        }
    } vrati{skriven ? napredak_ : QPointer<QWidget>()};
    return prethodni_->message(request);
}

// Unlike message, this is passed on within the calling thread; a QDialog is a widget and belongs
// to the main thread.
int SeamIzDretve::showModal(QDialog& dialog) {
    return prethodni_->showModal(dialog);
}

void PrijaviGreskuBackupa(const QString& tekst) {
    const QMap<QString, QString> p{{QStringLiteral("L_CodeGreske"), QStringLiteral("002")},
                                   {QStringLiteral("L_OpisGreske"),
                                    QStringLiteral("Greška kod izrade sigurnosne kopije WELMO-a.") + tekst}};
    try {
        shell::uslugeMreze().PozoviWebApi(QStringLiteral("errorbackupwelmoa"), QStringLiteral("POST"), p);
    } catch (const rtl::EHookNotSet&) {
        throw; // the program must wire the web service
    } catch (const std::exception&) {
    }
}

// The tool's text is kept in full after the notice. "ERROR: Invalid page in block 7" matches
// regardless of case and gets the notice; a text with none of the fragments is returned unchanged.
QString OpisGreskeBackupa(const QString& porukaAlata) {
    // What the server says when it meets a damaged page or row while reading the tables.
    static const char* const kOstecenje[] = {"invalid page in block", "page verification failed",
                                             "could not read block", "missing chunk number"};
    for (const char* s : kOstecenje)
        if (porukaAlata.contains(QLatin1String(s), Qt::CaseInsensitive))
            return QStringLiteral(
                       "Moguće da je narušen integritet baze!\r\nKontaktirajte Dravik podršku kako "
                       "bi obavili provjeru baze.\r\n\r\n") +
                   porukaAlata;
    return porukaAlata;
}

} // namespace admin
