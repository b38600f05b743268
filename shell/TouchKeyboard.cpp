#include "shell/TouchKeyboard.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace shell {

namespace {

const char* const kNumericki[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ",", "-", "+", "*", "\r"};
const char* const kQwertz[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "'", "+", "=",
                               "q", "w", "e", "r", "t", "z", "u", "i", "o", "p", "[", "]", "\\",
                               "]", "a", "s", "d", "f", "g", "h", "j", "k", "l", ";", "'", ",",
                               ".", "/", "y", "x", "c", "v", "b", "n", "m", " "};

} // namespace

TTouchKeyboard::TTouchKeyboard(Raspored raspored, QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::NoFocus);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
    const bool num = raspored == Raspored::Numericki;
    const int count = num ? int(std::size(kNumericki)) : int(std::size(kQwertz));
    const int columns = num ? 3 : 14;
    for (int i = 0; i < count; ++i) {
        Tipka t;
        t.natpis = QString::fromUtf8(num ? kNumericki[i] : kQwertz[i]);
        if (t.natpis == "\r") {
            t.natpis = "Enter";
            t.vrijednost = 13;
        }
        t.natpisShift = t.natpis.toUpper();
        t.gumb = new QPushButton(this);
        t.gumb->setFocusPolicy(Qt::NoFocus);
        t.gumb->setMinimumSize(40, 40);
        grid->addWidget(t.gumb, i / columns, i % columns);
        connect(t.gumb, &QPushButton::clicked, this, [this, i] { pritisnuta(i); });
        tipke_.append(t);
    }
    osvjeziNatpise();
    adjustSize();
    osnovnaVelicina_ = size();
}

void TTouchKeyboard::osvjeziNatpise() {
    for (Tipka& t : tipke_)
        t.gumb->setText(t.natpis);
}

void TTouchKeyboard::setZoom(double zoom) {
    zoom_ = zoom > 0 ? zoom : 1.0;
    resize(int(osnovnaVelicina_.width() * zoom_), int(osnovnaVelicina_.height() * zoom_));
}

void TTouchKeyboard::pritisnuta(int index) {
    const Tipka& t = tipke_[index];
    QWidget* cilj = QApplication::focusWidget();
    if (!cilj)
        return;
    int key = 0;
    QString text = t.natpis;
    if (t.vrijednost == 8) {
        key = Qt::Key_Backspace;
        text.clear();
    } else if (t.vrijednost == 13) {
        key = Qt::Key_Return;
        text = "\r";
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(cilj, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(cilj, &release);
}

void TTouchKeyboard::hideEvent(QHideEvent* e) {
    QFrame::hideEvent(e);
    emit zatvorena();
}

} // namespace shell
