#pragma once

// The message box of the shell's general routines, through the dialog seam.

#include "framework/DialogSeam.h"

namespace shell::detail {

inline int poruka(framework::MessageKind kind, const QString& text,
                  QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    framework::MessageRequest r;
    r.kind = kind;
    // no title of its own: the program's name, as on every other box
    r.text = text;
    r.buttons = buttons;
    return framework::dialogSeam().message(r);
}

inline void informacija(const QString& text) {
    poruka(framework::MessageKind::Information, text);
}
inline void greska(const QString& text) {
    poruka(framework::MessageKind::Error, text);
}

} // namespace shell::detail
