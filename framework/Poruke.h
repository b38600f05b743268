#pragma once

#include "framework/DialogSeam.h"

#include <QString>

class QDialog;

namespace framework {

// The program's message boxes, all through the dialog seam.
void ShowMessage(const QString& text);                           // plain notice
void WarningBox(const QString& text, const QString& title = {}); // warning with OK
void ErrorBox(const QString& text);                              // error with OK
// A question with Yes and No; answers the button (QMessageBox::Yes / No / Cancel).
int AskYesNo(const QString& text, MessageKind kind = MessageKind::Confirmation, const QString& title = {});
inline bool AskedYes(const QString& text) {
    return AskYesNo(text) == QMessageBox::Yes;
}

// A question with Yes and No whose Enter answers No; `pismo` and `sirina` (points and pixels)
// set a font of fixed columns and the least width of its text.
int AskYesNoDefaultNo(const QString& text, const QString& pismo = {}, int velicinaPisma = 0, int sirina = 0);

// Shows a dialog modally through the seam and answers its result.
int ShowModal(QDialog& dialog);

} // namespace framework
