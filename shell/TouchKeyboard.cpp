#include "shell/TouchKeyboard.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace shell {

namespace {

// One key of a layout: caption, caption with Shift, grid place and span, special value.
struct Mjesto {
    const char* natpis;
    const char* shift;
    int red, stupac, sirina;
    int vrijednost; // 0 text, 8 backspace, 9 tab, 13 enter, 16 shift, 20 caps lock, 27 close
};

// The numeric keypad: key 0 is the spare key that the main window makes the backspace,
// key 14 the enter key; digits as on a keypad, 7 8 9 on top; under them the key that puts
// the keypad away.
const Mjesto kNumericki[] = {
    {"<--", "", 0, 0, 1, 8}, {"7", "", 1, 0, 1, 0}, {"8", "", 1, 1, 1, 0},      {"9", "", 1, 2, 1, 0},
    {"4", "", 2, 0, 1, 0},   {"5", "", 2, 1, 1, 0}, {"6", "", 2, 2, 1, 0},      {"1", "", 3, 0, 1, 0},
    {"2", "", 3, 1, 1, 0},   {"3", "", 3, 2, 1, 0}, {"0", "", 4, 0, 1, 0},      {",", "", 4, 1, 1, 0},
    {"-", "", 0, 1, 1, 0},   {"+", "", 0, 2, 1, 0}, {"Enter", "", 4, 2, 1, 13}, {"Zatvori", "", 5, 0, 3, 27},
};

// The Croatian typing layout in 30 half-key columns (a key is two wide; Enter spans two
// rows, as on the keyboard): key 12 is "+",
// keys 25 and 26 "š" and "đ", keys 38 to 40 "č", "ć" and "ž", as the main window expects.
const Mjesto kQwertz[] = {
    {"¸", "¨", 0, 0, 2, 0},       {"1", "!", 0, 2, 2, 0},    {"2", "\"", 0, 4, 2, 0},
    {"3", "#", 0, 6, 2, 0},       {"4", "$", 0, 8, 2, 0},    {"5", "%", 0, 10, 2, 0},
    {"6", "&", 0, 12, 2, 0},      {"7", "/", 0, 14, 2, 0},   {"8", "(", 0, 16, 2, 0},
    {"9", ")", 0, 18, 2, 0},      {"0", "=", 0, 20, 2, 0},   {"'", "?", 0, 22, 2, 0},
    {"+", "*", 0, 24, 2, 0},      {"<--", "", 0, 26, 4, 8},  {"Tab", "", 1, 0, 3, 9},
    {"q", "Q", 1, 3, 2, 0},       {"w", "W", 1, 5, 2, 0},    {"e", "E", 1, 7, 2, 0},
    {"r", "R", 1, 9, 2, 0},       {"t", "T", 1, 11, 2, 0},   {"z", "Z", 1, 13, 2, 0},
    {"u", "U", 1, 15, 2, 0},      {"i", "I", 1, 17, 2, 0},   {"o", "O", 1, 19, 2, 0},
    {"p", "P", 1, 21, 2, 0},      {"š", "Š", 1, 23, 2, 0},   {"đ", "Đ", 1, 25, 2, 0},
    {"Enter", "", 1, 27, 3, 13},  {"Caps", "", 2, 0, 3, 20}, {"a", "A", 2, 3, 2, 0},
    {"s", "S", 2, 5, 2, 0},       {"d", "D", 2, 7, 2, 0},    {"f", "F", 2, 9, 2, 0},
    {"g", "G", 2, 11, 2, 0},      {"h", "H", 2, 13, 2, 0},   {"j", "J", 2, 15, 2, 0},
    {"k", "K", 2, 17, 2, 0},      {"l", "L", 2, 19, 2, 0},   {"č", "Č", 2, 21, 2, 0},
    {"ć", "Ć", 2, 23, 2, 0},      {"ž", "Ž", 2, 25, 2, 0},   {"Shift", "", 3, 0, 3, 16},
    {"<", ">", 3, 3, 2, 0},       {"y", "Y", 3, 5, 2, 0},    {"x", "X", 3, 7, 2, 0},
    {"c", "C", 3, 9, 2, 0},       {"v", "V", 3, 11, 2, 0},   {"b", "B", 3, 13, 2, 0},
    {"n", "N", 3, 15, 2, 0},      {"m", "M", 3, 17, 2, 0},   {",", ";", 3, 19, 2, 0},
    {".", ":", 3, 21, 2, 0},      {"-", "_", 3, 23, 2, 0},   {"Shift", "", 3, 25, 5, 16},
    {"Razmak", "", 4, 6, 16, 32},
};

} // namespace

TTouchKeyboard::TTouchKeyboard(Raspored raspored, QWidget* parent)
    // A tool-tip window: never blocked by the modal dialog whose fields it types into (a tool
    // window would be, and its keys would take no click), never taking the focus itself.
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus) {
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The typing keyboard leaves the screen when the focus goes to a control that takes no
    // text (a button, a grid, another window's control) or the program is left for another
    // one; a focus that merely passes (no widget) or goes to a text field keeps it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* sada) {
        if (!skrivaSeNakonKoristenja || !isVisible() || !sada || sada == this || isAncestorOf(sada))
            return;
        if (sada->testAttribute(Qt::WA_InputMethodEnabled))
            return;
        hide();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState stanje) {
        if (skrivaSeNakonKoristenja && isVisible() && stanje != Qt::ApplicationActive)
            hide();
    });
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
    const bool num = raspored == Raspored::Numericki;
    const Mjesto* raspored_ = num ? kNumericki : kQwertz;
    const int count = num ? int(std::size(kNumericki)) : int(std::size(kQwertz));
    const int jedinica = num ? 40 : 20; // the QWERTZ grid counts half keys
    for (int i = 0; i < count; ++i) {
        const Mjesto& m = raspored_[i];
        Tipka t;
        t.natpis = QString::fromUtf8(m.natpis);
        t.natpisShift = QString::fromUtf8(m.shift);
        t.vrijednost = m.vrijednost;
        t.gumb = new QPushButton(this);
        t.gumb->setFocusPolicy(Qt::NoFocus);
        const int visina = !num && m.vrijednost == 13 ? 2 : 1;
        t.gumb->setMinimumSize(jedinica * m.sirina, m.vrijednost == 27 ? 30 : 40 * visina);
        grid->addWidget(t.gumb, m.red, m.stupac, visina, m.sirina);
        connect(t.gumb, &QPushButton::clicked, this, [this, i] { pritisnuta(i); });
        tipke_.append(t);
    }
    osvjeziNatpise();
    adjustSize();
    osnovnaVelicina_ = size();
}

bool TTouchKeyboard::velikaSlova() const {
    return shift_ != capsLock_;
}

void TTouchKeyboard::osvjeziNatpise() {
    for (Tipka& t : tipke_) {
        const bool pomaknuta = (t.vrijednost == 0 && velikaSlova() && !t.natpisShift.isEmpty());
        t.gumb->setText(QString(pomaknuta ? t.natpisShift : t.natpis).replace('&', "&&"));
        if (t.vrijednost == 16)
            t.gumb->setDown(shift_);
        if (t.vrijednost == 20)
            t.gumb->setDown(capsLock_);
    }
}

void TTouchKeyboard::setZoom(double zoom) {
    zoom_ = zoom > 0 ? zoom : 1.0;
    resize(int(osnovnaVelicina_.width() * zoom_), int(osnovnaVelicina_.height() * zoom_));
}

void TTouchKeyboard::pritisnuta(int index) {
    const Tipka t = tipke_[index];
    if (t.vrijednost == 16 || t.vrijednost == 20) {
        (t.vrijednost == 16 ? shift_ : capsLock_) = !(t.vrijednost == 16 ? shift_ : capsLock_);
        osvjeziNatpise();
        return;
    }
    if (t.vrijednost == 27) {
        hide();
        return;
    }
    QWidget* cilj = QApplication::focusWidget();
    if (!cilj)
        return;
    int key = 0;
    QString text = velikaSlova() && !t.natpisShift.isEmpty() ? t.natpisShift : t.natpis;
    switch (t.vrijednost) {
    case 8:
        key = Qt::Key_Backspace;
        text.clear();
        break;
    case 9:
        key = Qt::Key_Tab;
        text = "\t";
        break;
    case 13:
        key = Qt::Key_Return;
        text = "\r";
        break;
    case 32:
        key = Qt::Key_Space;
        text = " ";
        break;
    default:
        // A typed character carries its key code as a keyboard sends it (the upper-case
        // letter's code): a form that previews its keys takes key code 0 for a key it ate.
        if (!text.isEmpty())
            key = text.toUpper().at(0).unicode();
        break;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(cilj, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(cilj, &release);
    if (shift_ && t.vrijednost == 0) { // Shift holds for one key
        shift_ = false;
        osvjeziNatpise();
    }
}

void TTouchKeyboard::hideEvent(QHideEvent* e) {
    QFrame::hideEvent(e);
    emit zatvorena();
}

} // namespace shell
