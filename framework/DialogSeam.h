#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;

namespace framework {

enum class MessageKind { Information, Warning, Error, Confirmation };

// One message box as the program asks for it.
struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QStringList customButtons; // captions of buttons of the program's own, left to right
    // The button Enter presses; none: the box's own choice.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // The text's font and least width (a table of fixed columns); empty and 0: the usual.
    QString fontFamily = QString();
    int fontPointSize = 0;
    int width = 0;
};

// The program's caption of a standard button of a message box ("&Da", "&Ne", "&Odustani" ...);
// empty for a button the program never shows.
QString natpisGumba(QMessageBox::StandardButton button);
// Gives every standard button of the box the program's caption.
void postaviNatpiseGumba(QMessageBox& box);

// The answer: a standard button, or kCustomButtonBase + index of a custom button.
constexpr int kCustomButtonBase = 1000;

// Every message box and every modal dialog of the program goes through the current seam.
// The default seam shows them on screen; tests install a scripted one.
class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    virtual int message(const MessageRequest& request) = 0;
    // Shows the dialog modally and returns its result (QDialog::Accepted, Rejected or a
    // value the dialog set with done()).
    virtual int showModal(QDialog& dialog) = 0;
};

DialogSeam& dialogSeam();
// Installs a seam (not owned); nullptr restores the on-screen one.
void setDialogSeam(DialogSeam* seam);

} // namespace framework
