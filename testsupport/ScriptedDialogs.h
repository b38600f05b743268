#pragma once

#include "framework/DialogSeam.h"

#include <QList>
#include <QString>
#include <functional>

namespace testsupport {

// The dialog seam of the tests: every message is recorded and answered from a script;
// a modal dialog is handed to a scripted handler. An unexpected message or dialog fails
// the test and is answered with Cancel / Rejected, so a test never blocks.
class ScriptedDialogs : public framework::DialogSeam {
public:
    struct Shown {
        framework::MessageKind kind;
        QString text;
        framework::MessageRequest request;
    };
    using DialogHandler = std::function<int(QDialog&)>;

    ScriptedDialogs();  // installs itself
    ~ScriptedDialogs(); // restores the previous seam

    // Next answers, in order. A text filter (optional) must occur in the message.
    void answer(int button, const QString& expectedTextPart = {});
    // The next modal dialog goes to this handler (it may fill fields, then returns a result).
    void onDialog(DialogHandler handler);
    // The next modal dialog is shown (its show handlers run), the action drives it like a
    // user would (typing, clicking), and its result is what the dialog ended with.
    void onShownDialog(std::function<void(QDialog&)> action);
    // Messages of these kinds that have no scripted answer are answered with Ok without
    // failing the test (information, warning and error boxes that only show something).
    void allowUnscriptedNotices(bool allow) { allowNotices_ = allow; }

    const QList<Shown>& shown() const { return shown_; }
    QString lastText() const { return shown_.isEmpty() ? QString() : shown_.last().text; }
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }
    void clear();

    int message(const framework::MessageRequest& request) override;
    int showModal(QDialog& dialog) override;

private:
    struct Answer {
        int button;
        QString textPart;
    };
    QList<Answer> answers_;
    QList<DialogHandler> dialogs_;
    QList<Shown> shown_;
    bool allowNotices_ = true;
    framework::DialogSeam* previous_;
};

} // namespace testsupport
