/*
 * Stands in for the program's message boxes and modal dialogs while a test runs. Answers and
 * dialog handlers wait in two separate queues, each used up from the front, so a script must be
 * laid down before the code that opens the windows and in the order they will open.
 */
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace testsupport {

// The earlier seam is read in the initializer, before this object replaces it.
ScriptedDialogs::ScriptedDialogs() : previous_(&framework::dialogSeam()) {
    framework::setDialogSeam(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    framework::setDialogSeam(previous_ == this ? nullptr : previous_);
}

void ScriptedDialogs::answer(int button, const QString& expectedTextPart) {
    answers_.append({button, expectedTextPart});
}

void ScriptedDialogs::onDialog(DialogHandler handler) {
    dialogs_.append(std::move(handler));
}

// The dialog is shown without an event loop of its own, so the action runs straight after the show
// events. The result starts at 0 (Rejected) and stays so unless the action ends the dialog; the
// second round of events lets queued clicks count before it is read.
void ScriptedDialogs::onShownDialog(std::function<void(QDialog&)> action) {
    dialogs_.append([action = std::move(action)](QDialog& dialog) {
        dialog.setResult(0);
        dialog.show();
        QApplication::processEvents();
        action(dialog);
        QApplication::processEvents();
        const int result = dialog.result();
        dialog.hide();
        return result;
    });
}

void ScriptedDialogs::clear() {
    answers_.clear();
    dialogs_.clear();
    shown_.clear();
}

int ScriptedDialogs::message(const framework::MessageRequest& request) {
    // Recorded before an answer is sought, so unexpected messages are listed too.
    shown_.append({request.kind, request.text, request});
    if (answers_.isEmpty()) {
        if (allowNotices_ && request.kind != framework::MessageKind::Confirmation)
            return QMessageBox::Ok;
        ADD_FAILURE() << "unexpected message: " << request.text.toStdString();
        return QMessageBox::Cancel;
    }
    const Answer a = answers_.takeFirst();
    if (!a.textPart.isEmpty() && !request.text.contains(a.textPart))
        ADD_FAILURE() << "message \"" << request.text.toStdString() << "\" does not contain \""
                      << a.textPart.toStdString() << "\"";
    // A message box answers one of its own buttons, never a dialog's modal result (mrYes is 6,
    // QMessageBox::Yes is 0x4000): a scripted answer the box cannot give hides a wrong comparison.
    const int vlastiti = a.button - framework::kCustomButtonBase;
    // A standard button is a single bit: 6 & 5 leaves 4 and is refused, 0x4000 & 0x3FFF leaves 0
    // and passes if the box offers it.
    const bool svoj = (vlastiti >= 0 && vlastiti < request.customButtons.size()) ||
                      (a.button > 0 && (a.button & (a.button - 1)) == 0 &&
                       request.buttons.testFlag(QMessageBox::StandardButton(a.button)));
    if (!svoj)
        ADD_FAILURE() << "answer " << a.button << " is not a button of the message \""
                      << request.text.toStdString() << "\"";
    return a.button;
}

int ScriptedDialogs::showModal(QDialog& dialog) {
    if (dialogs_.isEmpty()) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.metaObject()->className() << " \""
                      << dialog.windowTitle().toStdString() << "\"";
        return QDialog::Rejected;
    }
    // The handler leaves the queue before it runs, so a dialog opened from within it gets the next
    // one.
    return dialogs_.takeFirst()(dialog);
}

} // namespace testsupport
