#include "testsupport/ScriptedDialogs.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

using framework::MessageKind;
using framework::MessageRequest;

namespace {
int ask(const QString& text, MessageKind kind = MessageKind::Confirmation) {
    MessageRequest r;
    r.kind = kind;
    r.text = text;
    r.buttons = QMessageBox::Yes | QMessageBox::No;
    return framework::dialogSeam().message(r);
}
} // namespace

TEST(ScriptedDialogs, AnswersInOrderAndRecords) {
    testsupport::ScriptedDialogs seam;
    seam.answer(QMessageBox::Yes, "spremiti");
    seam.answer(QMessageBox::No);
    EXPECT_EQ(ask("Želite li spremiti promjene?"), QMessageBox::Yes);
    EXPECT_EQ(ask("Nastaviti?"), QMessageBox::No);
    EXPECT_EQ(ask("Greška", MessageKind::Error), QMessageBox::Ok);
    ASSERT_EQ(seam.shown().size(), 3);
    EXPECT_EQ(seam.lastText(), "Greška");
}

TEST(ScriptedDialogs, UnexpectedQuestionFailsAndNeverBlocks) {
    testsupport::ScriptedDialogs seam;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ask("Obrisati?"), QMessageBox::Cancel), "unexpected message");
    QDialog dlg;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(framework::dialogSeam().showModal(dlg), QDialog::Rejected),
                            "unexpected modal dialog");
}

TEST(ScriptedDialogs, ModalDialogGoesToHandlerAndSeamIsRestored) {
    framework::DialogSeam* before = &framework::dialogSeam();
    {
        testsupport::ScriptedDialogs seam;
        seam.onDialog([](QDialog& d) {
            d.setWindowTitle("handled");
            return QDialog::Accepted;
        });
        QDialog dlg;
        EXPECT_EQ(framework::dialogSeam().showModal(dlg), QDialog::Accepted);
        EXPECT_EQ(dlg.windowTitle(), "handled");
    }
    EXPECT_EQ(&framework::dialogSeam(), before);
}
