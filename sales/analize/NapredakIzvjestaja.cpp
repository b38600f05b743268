#include "sales/analize/NapredakIzvjestaja.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TDataSet.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace sales::analize {

ProzorDohvata::ProzorDohvata(QWidget* vlasnik, const QString& naslov, const QString& tekst)
    : prozor_(new framework::TfrmProgress(vlasnik ? vlasnik->window() : nullptr)) {
    if (!naslov.isEmpty())
        prozor_->setWindowTitle(naslov);
    prozor_->Label1->setText(tekst);
    prozor_->Progress->hide();
    prozor_->Animacija->hide();
    prozor_->tmrAnimacija->stop();
    prozor_->btnOdustani->hide();
    // The dialog keeps the focus: its controls see no leaving (and run no leaving rules) mid-run.
    prozor_->setAttribute(Qt::WA_ShowWithoutActivating);
    prozor_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    prozor_->show();
    osvjezi();
}

ProzorDohvata::~ProzorDohvata() {
    Zatvori();
}

void ProzorDohvata::osvjezi() {
    // The statements hold the user-interface thread: the window is painted before they start.
    prozor_->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProzorDohvata::Tekst(const QString& tekst) {
    if (!prozor_)
        return;
    prozor_->Label1->setText(tekst);
    osvjezi();
}

void ProzorDohvata::Otvori(ado::TDataSet& q, const QString& porukaGreske) {
    try {
        q.Open();
    } catch (const ado::EDatabaseError& e) {
        Zatvori();
        if (porukaGreske.isEmpty())
            throw;
        framework::ShowMessage(porukaGreske + QStringLiteral("\r\n\r\n") + e.message());
        framework::Abort();
    }
}

void ProzorDohvata::Zatvori() {
    delete prozor_.data();
}

namespace {

// While the step lets the window system through, the user's input reaches the report writer's
// progress window alone ("&Odustani", Escape). The dialog, the ribbon and the other windows wait
// as they would behind a modal window: a second report begun now would take over the report file
// and the progress window, and a dialog closed now would be freed under its own run.
class SamoProzorNapretka : public QObject {
public:
    SamoProzorNapretka() : modalPrije_(QApplication::activeModalWidget()) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            break;
        case QEvent::Close:
            // The window system's close of another window; the program's own closes go on.
            if (!e->spontaneous())
                return false;
            break;
        default:
            return false;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || (framework::frmProgress && w->window() == framework::frmProgress.data()))
            return false;
        // A modal window opened meanwhile (a message) holds the input itself and must be answerable.
        if (QWidget* m = QApplication::activeModalWidget(); m && m != modalPrije_)
            return false;
        e->ignore();
        return true;
    }

private:
    QPointer<QWidget> modalPrije_; // the dialog itself, when it was opened modally
};

} // namespace

bool KorakSOdustajanjem() {
    {
        SamoProzorNapretka samoNapredak;
        qApp->installEventFilter(&samoNapredak);
        QApplication::processEvents();
        qApp->removeEventFilter(&samoNapredak);
    }
    return framework::izvjestaj::RepStep();
}

} // namespace sales::analize
