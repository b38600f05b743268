#pragma once

#include <QDialog>

namespace framework {

// Modal results as the dialogs report them.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A dialog whose buttons end it with a modal result; closing it from the title bar or with
// Escape gives Cancel.
class TModalDialog : public QDialog {
public:
    explicit TModalDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    void reject() override { done(mrCancel); }
};

} // namespace framework
