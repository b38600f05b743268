/*
 * Turns each kind of message into a MessageRequest and hands it to dialogSeam(), whose result the
 * question functions return as the chosen button. The notice, warning and error boxes drop that
 * result.
 */
#include "framework/Poruke.h"

#include "framework/Cursor.h"

#include <QApplication>

namespace framework {

namespace {
int show(MessageKind kind, const QString& text, QMessageBox::StandardButtons buttons, const QString& title) {
    MessageRequest r;
    r.kind = kind;
    r.text = text;
    r.buttons = buttons;
    // An empty title, which ShowMessage and ErrorBox pass, becomes the application's name.
    r.title = title.isEmpty() ? QApplication::applicationName() : title;
    return dialogSeam().message(r);
}
} // namespace

void ShowMessage(const QString& text) {
    show(MessageKind::Information, text, QMessageBox::Ok, {});
}

void WarningBox(const QString& text, const QString& title) {
    show(MessageKind::Warning, text, QMessageBox::Ok, title);
}

void ErrorBox(const QString& text) {
    show(MessageKind::Error, text, QMessageBox::Ok, {});
}

int AskYesNo(const QString& text, MessageKind kind, const QString& title) {
    return show(kind, text, QMessageBox::Yes | QMessageBox::No, title);
}

// Fills its own request because show() takes no default button, font or width; the zero and empty
// defaults are passed on unchanged.
int AskYesNoDefaultNo(const QString& text, const QString& pismo, int velicinaPisma, int sirina) {
    MessageRequest r;
    r.kind = MessageKind::Confirmation;
    r.text = text;
    r.buttons = QMessageBox::Yes | QMessageBox::No;
    r.title = QApplication::applicationName();
    r.defaultButton = QMessageBox::No;
    r.fontFamily = pismo;
    r.fontPointSize = velicinaPisma;
    r.width = sirina;
    return dialogSeam().message(r);
}

int ShowModal(QDialog& dialog) {
    return dialogSeam().showModal(dialog);
}

} // namespace framework
