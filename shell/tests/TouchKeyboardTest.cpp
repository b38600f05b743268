// The on-screen keyboards: their layouts as a user sees them, and typing through them.
#include "shell/TouchKeyboard.h"

#include "framework/TfrmInheritForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using shell::TTouchKeyboard;

namespace {

// Captions of one grid row, left to right.
QStringList red(TTouchKeyboard& k, int r) {
    auto* grid = static_cast<QGridLayout*>(k.layout());
    QMap<int, QString> poStupcu;
    for (int i = 0; i < grid->count(); ++i) {
        int row, col, rs, cs;
        grid->getItemPosition(i, &row, &col, &rs, &cs);
        if (row == r)
            poStupcu.insert(col, static_cast<QPushButton*>(grid->itemAt(i)->widget())->text());
    }
    return poStupcu.values();
}

// Columns a grid row covers; false when two keys share a cell.
int sirinaReda(TTouchKeyboard& k, int r, bool& preklapanje) {
    auto* grid = static_cast<QGridLayout*>(k.layout());
    QSet<int> stupci;
    for (int i = 0; i < grid->count(); ++i) {
        int row, col, rs, cs;
        grid->getItemPosition(i, &row, &col, &rs, &cs);
        if (r < row || r >= row + rs)
            continue;
        for (int c = col; c < col + cs; ++c)
            if (stupci.contains(c))
                preklapanje = true;
            else
                stupci.insert(c);
    }
    return int(stupci.size());
}

int indeks(TTouchKeyboard& k, const QString& natpis) {
    for (int i = 0; i < k.tipke().size(); ++i)
        if (k.tipke()[i].natpis == natpis)
            return i;
    return -1;
}

} // namespace

TEST(TouchKeyboard, NumericKeypadHasEveryDigitInKeypadOrder) {
    TTouchKeyboard k(TTouchKeyboard::Raspored::Numericki);
    EXPECT_EQ(red(k, 0), (QStringList{"<--", "-", "+"}));
    EXPECT_EQ(red(k, 1), (QStringList{"7", "8", "9"}));
    EXPECT_EQ(red(k, 2), (QStringList{"4", "5", "6"}));
    EXPECT_EQ(red(k, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(red(k, 4), (QStringList{"0", ",", "Enter"}));
    // The keys the main window adjusts: 0 the backspace, 14 the enter key.
    EXPECT_EQ(k.tipke()[0].vrijednost, 8);
    EXPECT_EQ(k.tipke()[14].vrijednost, 13);
}

TEST(TouchKeyboard, TypingKeyboardIsTheCroatianLayout) {
    TTouchKeyboard k(TTouchKeyboard::Raspored::QWERTZ);
    EXPECT_EQ(red(k, 1).mid(1, 12),
              (QStringList{"q", "w", "e", "r", "t", "z", "u", "i", "o", "p", "š", "đ"}));
    EXPECT_EQ(red(k, 2).mid(1, 12),
              (QStringList{"a", "s", "d", "f", "g", "h", "j", "k", "l", "č", "ć", "ž"}));
    EXPECT_EQ(red(k, 3).mid(1, 11), (QStringList{"<", "y", "x", "c", "v", "b", "n", "m", ",", ".", "-"}));
    // Full rows of equal width, no two keys in one place.
    for (int r = 0; r < 4; ++r) {
        bool preklapanje = false;
        EXPECT_EQ(sirinaReda(k, r, preklapanje), 30) << r;
        EXPECT_FALSE(preklapanje) << r;
    }
    const QStringList sve = red(k, 0) + red(k, 1) + red(k, 2) + red(k, 3) + red(k, 4);
    EXPECT_EQ(sve.count("+"), 1);
    for (const char* strana : {"[", "]", ";", ""})
        EXPECT_FALSE(sve.contains(strana)) << strana;
    for (const char* posebna : {"<--", "Enter", "Shift", "Tab", "Caps", "Razmak"})
        EXPECT_TRUE(sve.contains(posebna)) << posebna;
    // The keys the main window names by number.
    EXPECT_EQ(k.tipke()[12].natpis, "+");
    EXPECT_EQ(k.tipke()[25].natpis, "š");
    EXPECT_EQ(k.tipke()[40].natpis, "ž");
}

TEST(TouchKeyboard, ShiftForOneKeyCapsLockForMany) {
    QWidget prozor;
    auto* edit = new QLineEdit(&prozor);
    prozor.show();
    QApplication::setActiveWindow(&prozor);
    edit->setFocus();
    TTouchKeyboard k(TTouchKeyboard::Raspored::QWERTZ);
    auto tipka = [&](const char* natpis) {
        const int i = indeks(k, QString::fromUtf8(natpis));
        ASSERT_GE(i, 0) << natpis;
        k.pritisni(i);
    };
    tipka("Shift");
    EXPECT_EQ(k.tipke()[25].gumb->text(), "Š");
    tipka("š");
    tipka("a");
    tipka("Razmak");
    tipka("Caps");
    tipka("q");
    tipka("ž");
    tipka("Caps");
    tipka("7");
    tipka("Shift");
    tipka("7");
    EXPECT_EQ(edit->text(), QString::fromUtf8("Ša QŽ7/"));
    tipka("<--");
    EXPECT_EQ(edit->text(), QString::fromUtf8("Ša QŽ7"));
}

TEST(TouchKeyboard, TypingKeyboardHidesWhenTheFocusLeavesTextFields) {
    QWidget prozor;
    auto* layout = new QVBoxLayout(&prozor);
    auto* polje = new QLineEdit;
    auto* drugoPolje = new QLineEdit;
    auto* gumb = new QPushButton("Potvrdi");
    for (QWidget* w :
         {static_cast<QWidget*>(polje), static_cast<QWidget*>(drugoPolje), static_cast<QWidget*>(gumb)})
        layout->addWidget(w);
    prozor.show();
    TTouchKeyboard q(TTouchKeyboard::Raspored::QWERTZ);
    TTouchKeyboard num(TTouchKeyboard::Raspored::Numericki); // stays: it does not hide itself
    q.skrivaSeNakonKoristenja = true;
    int zatvaranja = 0;
    QObject::connect(&q, &TTouchKeyboard::zatvorena, [&] { ++zatvaranja; });
    q.show();
    num.show();

    struct Korak {
        QWidget* prije;
        QWidget* sada;
        bool vidljiva;
    } koraci[] = {
        {nullptr, polje, true},                // into a text field
        {polje, drugoPolje, true},             // from field to field
        {drugoPolje, nullptr, true},           // focus passes (a window is being activated)
        {drugoPolje, q.tipke()[0].gumb, true}, // its own key
        {drugoPolje, gumb, false},             // a button takes no text
    };
    for (const Korak& k : koraci) {
        emit qApp->focusChanged(k.prije, k.sada);
        EXPECT_EQ(q.isVisible(), k.vidljiva) << (k.sada ? k.sada->metaObject()->className() : "nullptr");
    }
    EXPECT_EQ(zatvaranja, 1) << "the main window learns that the keyboard left";
    EXPECT_TRUE(num.isVisible());

    // Leaving the program for another one hides it too.
    q.show();
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(q.isVisible());
    EXPECT_TRUE(num.isVisible());
}

// Tapped while a modal form is open (as the till's dialogs are), the keys type into the form's
// focused field: the pad takes the click although the form is modal, and the form's key preview
// lets the typed characters through. "Zatvori" puts the number pad away.
TEST(TouchKeyboard, KeysTypeIntoTheFieldOfAModalFormAndZatvoriPutsThePadAway) {
    framework::TfrmInheritForm forma;
    auto* edit = new QLineEdit(&forma);
    forma.setWindowModality(Qt::ApplicationModal);
    forma.show();
    QApplication::setActiveWindow(&forma);
    edit->setFocus();
    TTouchKeyboard num(TTouchKeyboard::Raspored::Numericki);
    TTouchKeyboard q(TTouchKeyboard::Raspored::QWERTZ);
    num.show();
    q.show();
    QApplication::processEvents();
    auto klik = [](TTouchKeyboard& k, const char* natpis) {
        const int i = indeks(k, QString::fromUtf8(natpis));
        ASSERT_GE(i, 0) << natpis;
        QTest::mouseClick(k.tipke()[i].gumb, Qt::LeftButton);
    };
    for (const char* natpis : {"7", ",", "5", "<--", "0"})
        klik(num, natpis);
    for (const char* natpis : {"Shift", "č", "a"})
        klik(q, natpis);
    EXPECT_EQ(edit->text(), QString::fromUtf8("7,0Ča"));
    EXPECT_TRUE(num.isVisible());
    klik(num, "Zatvori");
    EXPECT_FALSE(num.isVisible());
}
