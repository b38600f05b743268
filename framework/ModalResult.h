#pragma once

#include <QDialog>

class QBoxLayout;
class QPushButton;

namespace framework {

// Modal results as the dialogs report them.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A dialog whose buttons end it with a modal result; closing it from the title bar or with
// Escape gives Cancel.
class TModalDialog : public QDialog {
public:
    explicit TModalDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    void reject() override { done(mrCancel); }

protected:
    // Adds the right-aligned row of "Prihvati" and "Odustani" to the dialog's layout. A
    // button given a result other than mrNone ends the dialog with it; the caller wires
    // the other.
    void DodajGumbe(QBoxLayout* main, QPushButton*& prihvati, QPushButton*& odustani,
                    ModalResult prihvatiRezultat, ModalResult odustaniRezultat, bool prihvatiZadani = true);
};

} // namespace framework
