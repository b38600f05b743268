/*
 * Puts message boxes and modal dialogs behind one replaceable object. dialogSeam() hands out
 * whatever current points to, which is the on-screen seam until setDialogSeam installs another. On
 * screen, a request becomes a QMessageBox with Croatian button captions, and the click is turned
 * back into a number that the asker can compare.
 */
#include "framework/DialogSeam.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace framework {

namespace {

class ScreenSeam : public DialogSeam {
public:
    int message(const MessageRequest& r) override {
        // A message asked from another thread (a server's worker) is shown by the GUI thread,
        // which alone may own widgets; the asking thread waits for the answer.
        QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() != app->thread()) {
            // The answer if the call can't be delivered to the GUI thread.
            int result = QMessageBox::Cancel;
            // Capturing by reference works only because the call blocks: r and result stay alive
            // on the waiting thread's stack. The GUI thread must be running its event loop and
            // must not itself be waiting for the asking thread, or both hang.
            QMetaObject::invokeMethod(
                app, [&] { result = message(r); }, Qt::BlockingQueuedConnection);
            return result;
        }
        QMessageBox box;
        switch (r.kind) {
        case MessageKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageKind::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageKind::Confirmation:
            box.setIcon(QMessageBox::Question);
            break;
        }
        box.setWindowTitle(r.title);
        box.setText(r.text);
        QList<QAbstractButton*> custom;
        // Custom captions replace the standard buttons: when there are some, r.buttons and
        // r.defaultButton are not used.
        if (r.customButtons.isEmpty()) {
            box.setStandardButtons(r.buttons);
            // Must follow setStandardButtons, because it renames the buttons the box already has.
            postaviNatpiseGumba(box);
            if (r.defaultButton != QMessageBox::NoButton)
                box.setDefaultButton(r.defaultButton);
        } else {
            for (const QString& caption : r.customButtons)
                custom.append(box.addButton(caption, QMessageBox::AcceptRole));
        }
        // The label is found by the object name Qt gives it inside the box; if it isn't found, the
        // font and width are skipped and the message still appears.
        if (QLabel* tekst = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            if (!r.fontFamily.isEmpty())
                tekst->setFont(QFont(r.fontFamily, r.fontPointSize > 0 ? r.fontPointSize : -1));
            if (r.width > 0)
                tekst->setMinimumWidth(r.width);
        }
        const int result = box.exec();
        if (!custom.isEmpty()) {
            // custom keeps the order of the captions, so a click on the third button gives 1000 +
            // 2 = 1002. Closing the box without one of them counts as Cancel.
            const int index = custom.indexOf(box.clickedButton());
            return index < 0 ? QMessageBox::Cancel : kCustomButtonBase + index;
        }
        return result;
    }

    int showModal(QDialog& dialog) override { return dialog.exec(); }
};

ScreenSeam screenSeam;
DialogSeam* current = &screenSeam;

} // namespace

QString natpisGumba(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return QStringLiteral("&U redu");
    case QMessageBox::Yes:
        return QStringLiteral("&Da");
    case QMessageBox::No:
        return QStringLiteral("&Ne");
    case QMessageBox::Cancel:
        return QStringLiteral("&Odustani");
    case QMessageBox::Abort:
        return QStringLiteral("&Prekini");
    case QMessageBox::Retry:
        return QStringLiteral("Pon&ovi");
    case QMessageBox::Ignore:
        return QStringLiteral("&Zanemari");
    case QMessageBox::Close:
        return QStringLiteral("&Zatvori");
    case QMessageBox::Save:
        return QStringLiteral("&Spremi");
    case QMessageBox::YesToAll:
        return QStringLiteral("Da za &sve");
    case QMessageBox::NoToAll:
        return QStringLiteral("N&e za sve");
    case QMessageBox::Help:
        return QString::fromUtf8("Pomo&ć");
    default:
        return {};
    }
}

void postaviNatpiseGumba(QMessageBox& box) {
    for (QAbstractButton* b : box.buttons()) {
        // A custom button has no standard value, so its caption comes back empty and its own text
        // stays.
        const QString natpis = natpisGumba(box.standardButton(b));
        if (!natpis.isEmpty())
            b->setText(natpis);
    }
}

DialogSeam& dialogSeam() {
    return *current;
}

// Only the pointer is kept: a seam must be uninstalled before it is destroyed.
void setDialogSeam(DialogSeam* seam) {
    current = seam ? seam : &screenSeam;
}

} // namespace framework
