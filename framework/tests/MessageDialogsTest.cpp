/*
 * Plays the user against the message dialogs and checks the modal result each one gives back. In
 * the first tests a scripted seam stands in for the screen: its callback gets the dialog while it
 * is shown, presses keys or buttons, and the test then reads the result and the dialog's controls.
 * The two PorukeNaEkranu tests remove that seam, so real message boxes open and are answered by
 * timers running on the GUI thread. The seam is shared state, so those two keep the one they found
 * and set it again at the end.
 */
#include "framework/Poruke.h"
#include "framework/TfrmPorukaDaNe.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/TfrmPorukaOdabir.h"
#include "framework/TfrmPorukaRadioButton.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace framework;

namespace {
// Shows the dialog through the seam; the action plays the user.
template <class D> int run(D& dialog, std::function<void(D&)> action) {
    // The seam lives for this one call only, so a test that must read the recorded messages
    // afterwards has to make its own, as the PorukaInputBroj test does.
    testsupport::ScriptedDialogs seam;
    // The cast is unchecked: the callback takes whatever dialog is shown to be a D, so an action
    // must not open a dialog of another type.
    seam.onShownDialog([&](QDialog& d) { action(static_cast<D&>(d)); });
    return ShowModal(dialog);
}
} // namespace

TEST(PorukaDaNe, PictureByNameAndFocusedButtonAnswers) {
    struct Case {
        QString slika;
        bool fokusNaPotvrdi;
        int expected;
    };
    // The name "nešto" fits none of the four pictures, which covers a dialog shown without one.
    for (const Case& c :
         {Case{"imgUpitnik", true, mrOk}, Case{"imgInfo", false, mrCancel}, Case{"nešto", false, mrCancel}}) {
        TfrmPorukaDaNe dlg;
        dlg.nazivSlike = c.slika;
        dlg.fokusNaPotvrdi = c.fokusNaPotvrdi;
        const int r = run<TfrmPorukaDaNe>(dlg, [&](TfrmPorukaDaNe& d) {
            // A Qt widget counts as visible only when its parents are shown too, so the pictures
            // have to be counted here, while the dialog is up.
            int visible = 0;
            for (QLabel* l :
                 {d.slike.imgUpitnik, d.slike.imgUsklicnik, d.slike.imgInfo, d.slike.imgZnakUsklicnik})
                visible += l->isVisible() ? 1 : 0;
            // The expected count comes from the name: "imgInfo" starts with "img" and gives 1,
            // "nešto" gives 0.
            EXPECT_EQ(visible, c.slika.startsWith("img") ? 1 : 0) << c.slika.toStdString();
            // Space presses whichever button has the focus, so the result also proves where the
            // dialog put it: fokusNaPotvrdi true ends in mrOk, false in mrCancel.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        EXPECT_EQ(r, c.expected) << c.slika.toStdString();
    }
}

TEST(PorukaDaNe, TitleBarCloseAnswersCancel) {
    TfrmPorukaDaNe dlg;
    EXPECT_EQ(run<TfrmPorukaDaNe>(dlg, [](TfrmPorukaDaNe& d) { d.close(); }), mrCancel);
}

TEST(PorukaDaNeGrid, EnterGoesToTheDefaultButton) {
    struct Case {
        bool daHidden;
        bool fokusNaPotvrdi;
        int expected;
    };
    // In the first case Da and Ne are hidden and Zatvori is shown instead, and Enter must still
    // end the dialog, with mrCancel.
    for (const Case& c :
         {Case{true, false, mrCancel}, Case{false, false, mrCancel}, Case{false, true, mrOk}}) {
        TfrmPorukaDaNeGrid dlg;
        dlg.fokusNaPotvrdi = c.fokusNaPotvrdi;
        if (c.daHidden) {
            dlg.btnDa->hide();
            dlg.btnNe->hide();
            dlg.btnZatvori->show();
        }
        // kojiGrid chooses the list the grid shows, so it is set together with its rows before the
        // dialog is shown.
        dlg.kojiGrid = "FaktRobaKojaOdlaziUMinus";
        dlg.arrZaGridFaktRobaKojaOdlaziUMinus = {{"Vijak", "V1", -1234.5678}};
        const int r = run<TfrmPorukaDaNeGrid>(dlg, [](TfrmPorukaDaNeGrid& d) {
            EXPECT_TRUE(d.grid->hasFocus());
            // The key goes to the grid, which holds the focus, and not to a button; the dialog has
            // to pass it on to its default button.
            QTest::keyClick(d.grid, Qt::Key_Return);
        });
        EXPECT_EQ(r, c.expected);
        // The number -1234.5678 is shown rounded to three decimals, with a dot between thousands
        // and a decimal comma.
        EXPECT_EQ(dlg.grid->item(0, 2)->text(), "-1.234,568");
    }
}

TEST(PorukaDaNeGrid, ListsByKindHeaderOnlyWhenEmptyAndHidesUnknownKinds) {
    TfrmPorukaDaNeGrid dlg;
    // No rows are given for this kind, yet the eight columns and their captions must still be
    // there.
    dlg.kojiGrid = "FinOtvoreneStavke";
    run<TfrmPorukaDaNeGrid>(dlg, [](TfrmPorukaDaNeGrid& d) {
        EXPECT_EQ(d.grid->columnCount(), 8);
        EXPECT_EQ(d.grid->rowCount(), 0);
        EXPECT_EQ(d.grid->horizontalHeaderItem(5)->text(), "Potražni");
        EXPECT_EQ(d.grid->columnWidth(1), 140);
        d.close();
    });
    TfrmPorukaDaNeGrid other;
    other.kojiGrid = "Nepoznato";
    run<TfrmPorukaDaNeGrid>(other, [](TfrmPorukaDaNeGrid& d) {
        EXPECT_FALSE(d.grid->isVisible());
        d.close();
    });
}

TEST(PorukaOdabir, SingleChoiceKeepsExactlyOneTicked) {
    TfrmPorukaOdabir dlg;
    dlg.chOmoguciSamoJedanIzbor = true;
    // Showing a child of a dialog that is not yet up only marks it to appear together with the
    // dialog.
    dlg.chBox1->show();
    dlg.chBox2->show();
    dlg.chBox1->setChecked(true);
    const int r = run<TfrmPorukaOdabir>(dlg, [](TfrmPorukaOdabir& d) {
        d.chBox1->click(); // clearing the only ticked box ticks the other
        EXPECT_FALSE(d.chBox1->isChecked());
        EXPECT_TRUE(d.chBox2->isChecked());
        // Box 2 is the ticked one by now, so this click ticks box 1 and must clear box 2.
        d.chBox1->click();
        EXPECT_TRUE(d.chBox1->isChecked());
        EXPECT_FALSE(d.chBox2->isChecked());
        d.btnPrihvati->click();
    });
    // Accepting answers mrYes here, while the same button of the radio button dialog answers mrOk;
    // callers have to compare with the right one.
    EXPECT_EQ(r, mrYes);
}

TEST(PorukaRadioButton, FirstOptionPreselectedFocusOnCancel) {
    TfrmPorukaRadioButton dlg;
    const int r = run<TfrmPorukaRadioButton>(dlg, [](TfrmPorukaRadioButton& d) {
        EXPECT_TRUE(d.rbIzbor1->isChecked());
        EXPECT_TRUE(d.btnOdustani->hasFocus());
        d.rbIzbor2->click();
        d.btnPrihvati->click();
    });
    EXPECT_EQ(r, mrOk);
    // The choice is not part of the modal result, so a caller reads it from the radio buttons
    // after the dialog has closed.
    EXPECT_TRUE(dlg.rbIzbor2->isChecked());
}

TEST(PorukaInputBroj, BoundRefusesLargerAmountsAndUnreadableText) {
    struct Case {
        double bound;
        QString text;
        bool accepted;
    };
    // With the bound at 100 an excess of 0,004 passes and one of 0,01 is refused, as are empty and
    // unreadable texts. With the bound at 0 even "abc" is accepted.
    const Case cases[] = {{100, "100,004", true}, {100, "100,01", false}, {100, "", false},
                          {100, "abc", false},    {0, "abc", true},       {100, "99,99", true}};
    for (const Case& c : cases) {
        TfrmPorukaInputBroj dlg;
        dlg.MaxStornoIznosPredujma = c.bound;
        testsupport::ScriptedDialogs seam;
        seam.onShownDialog([&](QDialog&) {
            EXPECT_TRUE(dlg.edtPoruka->hasFocus());
            QTest::keyClicks(dlg.edtPoruka, c.text);
            dlg.btnPrihvati->click();
            // A refused amount leaves the dialog open, so the callback ends it with the cancel
            // button and the result becomes mrCancel.
            if (!c.accepted)
                dlg.btnOdustani->click();
        });
        EXPECT_EQ(ShowModal(dlg), c.accepted ? mrOk : mrCancel) << c.text.toStdString();
        // The dialog under test is not counted among the shown messages: an accepted text leaves
        // none, a refused one leaves just the refusal.
        EXPECT_EQ(seam.shown().size(), c.accepted ? 0 : 1) << c.text.toStdString();
        if (!c.accepted) {
            EXPECT_EQ(seam.lastText(), "Nije moguće stornirati više od preostalog iznosa predujma!");
        }
    }
}

TEST(PorukaInput, PasswordCharAndTitleBarClose) {
    TfrmPorukaInput dlg;
    dlg.setPasswordChar(true);
    EXPECT_EQ(dlg.edtPoruka->echoMode(), QLineEdit::Password);
    EXPECT_EQ(run<TfrmPorukaInput>(dlg, [](TfrmPorukaInput& d) { d.close(); }), mrCancel);
}

TEST(PorukeNaEkranu, StandardButtonsSpeakCroatian) {
    // The real screen seam: a box is shown, its buttons read and one clicked, as a user would.
    DialogSeam* skripta = &dialogSeam();
    // With no seam set, dialogSeam() gives the one that opens real boxes.
    setDialogSeam(nullptr);
    struct Case {
        QMessageBox::StandardButtons gumbi;
        QStringList natpisi; // in any order (the platform orders the roles)
        const char* klik;
        int odgovor;
    } cases[] = {
        {QMessageBox::Yes | QMessageBox::No, {"&Da", "&Ne"}, "&Da", QMessageBox::Yes},
        {QMessageBox::Yes | QMessageBox::No, {"&Da", "&Ne"}, "&Ne", QMessageBox::No},
        {QMessageBox::Ok | QMessageBox::Cancel, {"&U redu", "&Odustani"}, "&Odustani", QMessageBox::Cancel},
        // a notice such as the start-up disk check: its one button is Croatian too
        {QMessageBox::Ok, {"&U redu"}, "&U redu", QMessageBox::Ok},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         {"&Da", "&Ne", "&Odustani"},
         "&Ne",
         QMessageBox::No},
        {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
         {"&Prekini", "Pon&ovi", "&Zanemari"},
         "Pon&ovi",
         QMessageBox::Retry},
    };
    for (const Case& c : cases) {
        QStringList natpisi;
        // message() returns only once the box is answered, so the click must be queued before the
        // call; the timer then fires inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            QList<QAbstractButton*> gumbi = box->buttons();
            // The captions are collected before anything is clicked, because the click closes the
            // box.
            for (QAbstractButton* b : gumbi)
                natpisi << b->text();
            for (QAbstractButton* b : gumbi)
                if (b->text() == c.klik)
                    b->click();
        });
        const int odgovor =
            dialogSeam().message({MessageKind::Confirmation, "Welmo", "Obrisati zapis?", c.gumbi, {}});
        QStringList ocekivani = c.natpisi;
        ocekivani.sort();
        natpisi.sort();
        EXPECT_EQ(natpisi, ocekivani);
        EXPECT_EQ(odgovor, c.odgovor) << c.klik;
    }
    setDialogSeam(skripta);
}

TEST(PorukeNaEkranu, AMessageFromAnotherThreadIsShownByTheGuiThread) {
    // A server's worker asks; the box must belong to the GUI thread and its answer reach the worker.
    DialogSeam* skripta = &dialogSeam();
    setDialogSeam(nullptr);
    QThread* gui = QThread::currentThread();
    // Written and read on the GUI thread only, so a plain pointer will do; odgovor is set by the
    // worker and polled here, hence the atomic.
    QThread* vlasnik = nullptr;
    // The user: answers the box once it is up (from inside its own event loop).
    QTimer korisnik;
    // The moment the box appears depends on the worker, so the timer keeps looking for it instead
    // of firing once.
    korisnik.setInterval(10);
    QObject::connect(&korisnik, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            vlasnik = box->thread();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == "&Ne")
                    b->click();
        }
    });
    korisnik.start();
    std::atomic<int> odgovor = -1;
    std::thread radnik([&] {
        odgovor = dialogSeam().message(
            {MessageKind::Confirmation, "Welmo", "Zatvoriti stol?", QMessageBox::Yes | QMessageBox::No, {}});
    });
    // The GUI thread has to go on handling events here. Joining the worker at once would block the
    // very thread that must show the box, and neither would ever finish. The value -1 means no
    // answer yet.
    testsupport::posluzujDok([&odgovor] { return odgovor != -1; }, 10000);
    radnik.join();
    korisnik.stop();
    setDialogSeam(skripta);
    EXPECT_EQ(vlasnik, gui);
    EXPECT_EQ(odgovor, QMessageBox::No);
}
