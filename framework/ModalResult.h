#pragma once

#include "framework/Komponente.h"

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
    ~TModalDialog() override;
    void reject() override { done(mrCancel); }

    // The dialog owns its data components (queries, data sources): they live until the dialog
    // is destroyed, after its controls, and go in the reverse order of their creation.
    template <class T, class... Args> T* Own(Args&&... args) {
        return komponente_.Own<T>(std::forward<Args>(args)...);
    }

protected:
    // Adds the right-aligned row of "Prihvati" and "Odustani" to the dialog's layout. A
    // button given a result other than mrNone ends the dialog with it; the caller wires
    // the other.
    void DodajGumbe(QBoxLayout* main, QPushButton*& prihvati, QPushButton*& odustani,
                    ModalResult prihvatiRezultat, ModalResult odustaniRezultat, bool prihvatiZadani = true);

private:
    Komponente komponente_;
};

} // namespace framework
