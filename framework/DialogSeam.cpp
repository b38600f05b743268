#include "framework/DialogSeam.h"

#include <QDialog>
#include <QPushButton>

namespace framework {

namespace {

class ScreenSeam : public DialogSeam {
public:
    int message(const MessageRequest& r) override {
        QMessageBox box;
        switch (r.kind) {
        case MessageKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageKind::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageKind::Confirmation:
            box.setIcon(QMessageBox::Question);
            break;
        }
        box.setWindowTitle(r.title);
        box.setText(r.text);
        QList<QAbstractButton*> custom;
        if (r.customButtons.isEmpty()) {
            box.setStandardButtons(r.buttons);
        } else {
            for (const QString& caption : r.customButtons)
                custom.append(box.addButton(caption, QMessageBox::AcceptRole));
        }
        const int result = box.exec();
        if (!custom.isEmpty()) {
            const int index = custom.indexOf(box.clickedButton());
            return index < 0 ? QMessageBox::Cancel : kCustomButtonBase + index;
        }
        return result;
    }

    int showModal(QDialog& dialog) override { return dialog.exec(); }
};

ScreenSeam screenSeam;
DialogSeam* current = &screenSeam;

} // namespace

DialogSeam& dialogSeam() {
    return *current;
}

void setDialogSeam(DialogSeam* seam) {
    current = seam ? seam : &screenSeam;
}

} // namespace framework
