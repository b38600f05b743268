#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QPushButton;

namespace shell {

// The pop-up touch keyboard of the main window: a numeric keypad or a QWERTZ typing
// keyboard whose keys send key presses to the widget that has the focus.
class TTouchKeyboard : public QFrame {
    Q_OBJECT
public:
    enum class Raspored { Numericki, QWERTZ };

    struct Tipka {
        QString natpis;
        QString natpisShift;
        QString natpisAltGr;
        int vrijednost =
            0; // special keys: 8 backspace, 9 tab, 13 enter, 16 shift, 20 caps lock, 27 close, 32 space
        QPushButton* gumb = nullptr;
    };

    explicit TTouchKeyboard(Raspored raspored, QWidget* parent = nullptr);

    QList<Tipka>& tipke() { return tipke_; }
    // Captions of the keys as the user sees them, after the main window's adjustments.
    void osvjeziNatpise();
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // Shift (for the next key) or caps lock is on: keys type and show their Shift captions.
    bool velikaSlova() const;
    // Presses a key as a click on it does.
    void pritisni(int index) { pritisnuta(index); }
    // Hides itself when it loses the focus (the QWERTZ keyboard).
    bool skrivaSeNakonKoristenja = false;

signals:
    void zatvorena();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void pritisnuta(int index);
    QList<Tipka> tipke_;
    QSize osnovnaVelicina_;
    double zoom_ = 1.0;
    bool shift_ = false;
    bool capsLock_ = false;
};

} // namespace shell
