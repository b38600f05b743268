#pragma once

// What every dialog of the till has in common: while the main window's on-screen keyboard is
// on, the number pad stands at the dialog's edge, goes back beside the sale screen when the
// dialog closes, and the dialog takes the focus back when it loses it.

#include "framework/ModalResult.h"

class QHBoxLayout;
class QPushButton;

namespace pos::dijalozi {

class TPOSDijalog : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TPOSDijalog(QWidget* owner = nullptr);
    void done(int r) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    static bool tipkovnicaUkljucena();
    // The row of "&Potvrdi" and "&Odustani", tall enough for a finger: "Potvrdi" is the default
    // button, Enter never cancels, and "Odustani" rejects the dialog.
    QHBoxLayout* GumbiPotvrdiOdustani(QPushButton*& potvrdi, QPushButton*& odustani);
};

} // namespace pos::dijalozi
