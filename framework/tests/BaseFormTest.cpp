/*
 * Exercises the base form through a small descendant whose surroundings are replaced by hooks. The
 * fixture points the callbacks in shellHooks() at counters and lists, and each test shows a form,
 * sends keys or closes it, then reads what arrived there or in the access log. The hooks for
 * window size and screen scale are read when a form is shown, so a test sets them before calling
 * show(). Two tests need no shell: they check the splitting of captions and the fitting of a
 * rectangle into an area.
 */
#include "FormFixtures.h"
#include "framework/TfrmInheritForm.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace framework;

TEST(BaseForm, CaptionSplitsAtTheFirstHyphen) {
    struct Case {
        const char* caption;
        const char* modul;
        const char* forma;
    };
    // The space before the hyphen is dropped from the first part, but the one after it stays in
    // the second: "Prodaja - Partneri" gives "Prodaja" and " Partneri". Without a hyphen the whole
    // caption is the second part and the first is empty.
    const Case cases[] = {{"Prodaja - Partneri", "Prodaja", " Partneri"},
                          {"Partneri", "", "Partneri"},
                          {"Plaće - Obračun - isplata", "Plaće", " Obračun - isplata"},
                          {"-X", "", "X"}};
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(TfrmInheritForm::ModulIzNaslova(caption), QString::fromUtf8(c.modul)) << c.caption;
        EXPECT_EQ(TfrmInheritForm::FormaIzNaslova(caption), QString::fromUtf8(c.forma)) << c.caption;
    }
}

namespace {
// A form with an edit, recording what its key handlers see.
class TfrmTestKeys : public TfrmInheritForm {
public:
    QLineEdit* edit = new QLineEdit(this);
    QList<int> keysUp;
    TfrmTestKeys() {
        new QVBoxLayout(this);
        layout()->addWidget(edit);
        resize(400, 300);
    }
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override {
        // The base handler runs first and takes key by reference, so the list records the value it
        // leaves behind, not necessarily the one that came in.
        TfrmInheritForm::FormKeyUp(key, shift);
        keysUp << key;
    }
};
} // namespace

class BaseFormShell : public ::testing::Test {
protected:
    fixtures::Shell shell;
    testsupport::ScriptedDialogs seam;
    QList<int> switches;
    int helps = 0;
    int closed = 0;
    void SetUp() override {
        auto& h = shellHooks();
        // The hooks capture this and write to the fixture's members, so they may be called only
        // while the fixture exists.
        h.PrebaciProzor = [this](int d) { switches << d; };
        h.OtvoriPomoc = [this](QWidget*, QWidget*) { ++helps; };
        h.FormaZatvorena = [this](QWidget*) { ++closed; };
    }
};

TEST_F(BaseFormShell, ShowLogsAccessPlacesAndScales) {
    // The place comes from the main window's size: 50 from the left and 100 from the top, 1000 -
    // 100 = 900 wide and 700 - 200 = 500 high.
    shellHooks().VelicinaGlavnogProzora = [] { return QSize(1000, 700); };
    auto* f = CreateForm<TfrmTestKeys>();
    f->SetCaption("Robno - Primke");
    f->show();
    ASSERT_EQ(shell.log.size(), 1);
    EXPECT_EQ(shell.log[0].modul, "Robno");
    // The logged name has no leading space, although FormaIzNaslova keeps one for such a caption.
    EXPECT_EQ(shell.log[0].forma, "Primke");
    EXPECT_EQ(shell.log[0].akcija, "Pristup");
    EXPECT_EQ(f->geometry(), QRect(50, 100, 900, 500));
    delete f;

    // With an empty main window size the form keeps its own 400 x 300, so the scale alone changes
    // it. A scale of 0 means unscaled; 120 is a percentage, giving 400 * 1.2 = 480 and 300 * 1.2 =
    // 360.
    shellHooks().VelicinaGlavnogProzora = [] { return QSize(); };
    for (int skala : {0, 120}) {
        // Captured by value, because the hook stays installed after this pass of the loop has
        // ended.
        shellHooks().SkalaEkrana = [skala] { return skala; };
        auto* g = CreateForm<TfrmTestKeys>();
        g->show();
        EXPECT_EQ(g->size(), skala ? QSize(480, 360) : QSize(400, 300)) << skala;
        delete g;
    }
}

// A form shown again without being closed (after a minimise, another window over it) is not set up
// again: its scale and place are applied once and its access logged once; closed and shown again
// (a dialog run a second time), it is set up anew.
TEST_F(BaseFormShell, ShownAgainAFormIsNotSetUpAgainUntilItIsClosed) {
    shellHooks().VelicinaGlavnogProzora = [] { return QSize(); };
    shellHooks().SkalaEkrana = [] { return 120; };
    auto* g = CreateForm<TfrmTestKeys>();
    // Read before the first show, which already enlarges the font.
    const qreal font = g->font().pointSizeF();
    g->show();
    g->hide();
    g->show();
    // Scaling twice would give 576 x 432 and a font 1.44 times as large.
    EXPECT_EQ(g->size(), QSize(480, 360));
    EXPECT_DOUBLE_EQ(g->font().pointSizeF(), font * 1.2);
    EXPECT_EQ(shell.log.size(), 1);
    // done() ends the dialog but leaves the object alive, so the same form can be shown again and
    // logs a second access.
    g->done(QDialog::Accepted);
    g->show();
    EXPECT_EQ(shell.log.size(), 2);
    delete g;
}

TEST_F(BaseFormShell, KeysOfTheFormArePreviewedAndSwitchWindowsOrOpenHelp) {
    auto* f = CreateForm<TfrmTestKeys>();
    f->show();
    // Focus, and with it the key events, needs an active window.
    QApplication::setActiveWindow(f);
    f->edit->setFocus();
    QTest::keyClick(f->edit, Qt::Key_A);
    EXPECT_EQ(f->keysUp, QList<int>({Qt::Key_A})) << "a key of a control reaches the form once";
    // Alt+F1 asks for the previous direction (-1) and Ctrl+Alt+F2 for the other (+1). Help opens
    // on Ctrl+F1, so the modifiers must be told apart for the same key.
    QTest::keyClick(f->edit, Qt::Key_F1, Qt::AltModifier);
    QTest::keyClick(f->edit, Qt::Key_F2, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(switches, QList<int>({-1, +1}));
    EXPECT_EQ(helps, 0) << "Alt+F1 never opens help";
    QTest::keyClick(f->edit, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(helps, 1);
    QPointer<TfrmTestKeys> alive = f;
    f->close();
    EXPECT_EQ(closed, 1);
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete is
    // delivered by hand before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "a closed form is freed";
}

TEST_F(BaseFormShell, ActivatingAnMdiChildTellsTheMainWindow) {
    // Declared before the area, so it is destroyed after it and still exists if a child reports
    // activation during teardown.
    QList<QWidget*> activated;
    shellHooks().FormaAktivirana = [&](QWidget* f) { activated << f; };
    QMdiArea area;
    area.show();
    QApplication::setActiveWindow(&area);
    auto* a = CreateForm<TfrmTestKeys>();
    auto* b = CreateForm<TfrmTestKeys>();
    area.addSubWindow(a)->show();
    area.addSubWindow(b)->show();
    // Adding and showing the children may already have reported activations; those are dropped.
    activated.clear();
    // addSubWindow wraps the form in a QMdiSubWindow, which becomes its parent. The hook must
    // still report the form itself, not the wrapper.
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    ASSERT_FALSE(activated.isEmpty());
    EXPECT_EQ(activated.last(), a);
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    EXPECT_EQ(activated.last(), b);
}

TEST(BaseForm, APlaceIsKeptInsideTheArea) {
    // Hand-worked: moved back inside, cut where larger than the area.
    struct Case {
        QRect mjesto;
        QRect podrucje;
        QRect ocekivano;
    };
    // In the fourth case the right edge would be 900 + 200 = 1100, past 1000, so x becomes 800;
    // likewise 700 + 200 = 900 is past 800, so y becomes 600. The size is cut only where it
    // exceeds the area.
    const Case cases[] = {
        {QRect(50, 100, 400, 300), QRect(0, 0, 1000, 800), QRect(50, 100, 400, 300)}, // fits
        {QRect(50, 100, 1180, 800), QRect(0, 0, 1280, 780), QRect(50, 0, 1180, 780)}, // too low and high
        {QRect(50, 100, 1400, 900), QRect(0, 0, 1000, 600), QRect(0, 0, 1000, 600)},  // larger both ways
        {QRect(900, 700, 200, 200), QRect(0, 0, 1000, 800), QRect(800, 600, 200, 200)},
        {QRect(50, 100, 400, 300), QRect(), QRect(50, 100, 400, 300)}, // no area: as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnutarPodrucja(c.mjesto, c.podrucje), c.ocekivano) << c.mjesto.x() << ',' << c.mjesto.y();
}

TEST_F(BaseFormShell, AnMdiChildStaysMaximisedOrInsideTheVisibleArea) {
    // The main window is 1280 x 980; its window area (below the ribbon) is lower, so the
    // form's own place (50, 100, 1180 x 780) would reach below it.
    shellHooks().VelicinaGlavnogProzora = [] { return QSize(1280, 980); };
    QMdiArea area;
    area.resize(1280, 800);
    area.show();
    QApplication::setActiveWindow(&area);
    // Taken after show(), when the layout has given the viewport its real size.
    const QRect vidljivo = area.viewport()->rect();

    auto* b = CreateForm<TfrmTestKeys>();
    QMdiSubWindow* obican = area.addSubWindow(b);
    obican->show();
    EXPECT_FALSE(obican->isMaximized());
    EXPECT_TRUE(vidljivo.contains(obican->geometry()))
        << obican->geometry().y() << '+' << obican->geometry().height();
    // 50 + 1180 = 1230 fits into 1280, so the width stays; the bottom edge at 100 + 780 = 880 does
    // not fit into 800.
    EXPECT_EQ(obican->geometry().width(), 1180) << "as wide as the place says where it fits";

    auto* a = CreateForm<TfrmTestKeys>();
    QMdiSubWindow* maks = area.addSubWindow(a);
    maks->showMaximized();
    EXPECT_TRUE(maks->isMaximized()) << "the main window shows its windows maximised";
    EXPECT_EQ(maks->geometry(), vidljivo);
    shellHooks().VelicinaGlavnogProzora = [] { return QSize(); };
}
