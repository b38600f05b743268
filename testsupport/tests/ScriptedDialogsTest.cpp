#include "testsupport/ScriptedDialogs.h"
#include "testsupport/PosluzivanjeDogadaja.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <thread>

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

// A dialog that a test lets run until it closes by itself: the wait serves the dialog's own timer,
// a call queued to the thread and a flag another thread sets without any event, and stops there.
TEST(ServingEvents, TheWaitEndsWhenTheDialogClosesByItselfOrTheConditionHolds) {
    QDialog dlg;
    dlg.show();
    QTimer::singleShot(30, &dlg, &QDialog::hide);
    EXPECT_TRUE(testsupport::posluzujDok([&dlg] { return !dlg.isVisible(); }, 10000));
    EXPECT_FALSE(dlg.isVisible());

    int pozvano = 0;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&pozvano] { ++pozvano; }, Qt::QueuedConnection);
    EXPECT_TRUE(testsupport::posluzujDok([&pozvano] { return pozvano == 1; }, 10000));

    std::atomic<bool> gotovo = false;
    std::thread radnik([&gotovo] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gotovo = true;
    });
    EXPECT_TRUE(testsupport::posluzujDok([&gotovo] { return gotovo.load(); }, 10000));
    radnik.join();
}

// A condition that never holds: the wait gives up at its limit, not before, and says so; events
// that come meanwhile are still served.
TEST(ServingEvents, AConditionThatNeverHoldsEndsTheWaitAtItsLimit) {
    int otkucaja = 0;
    QTimer sat;
    QObject::connect(&sat, &QTimer::timeout, [&otkucaja] { ++otkucaja; });
    sat.start(10);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(testsupport::posluzujDok([] { return false; }, 150));
    EXPECT_GE(t.elapsed(), 150);
    // However late the thread is woken, a timer due by then is served before the wait returns.
    EXPECT_GE(otkucaja, 1);
    // A condition already holding ends it at once, before any event is served.
    const int prije = otkucaja;
    EXPECT_TRUE(testsupport::posluzujDok([] { return true; }, 0));
    EXPECT_EQ(otkucaja, prije);
}
