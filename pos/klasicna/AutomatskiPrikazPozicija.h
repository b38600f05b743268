#pragma once

#include <QPoint>
#include <optional>

namespace pos::klasicna {

// The idle countdown of the classic screen's automatic position display, one tick a second:
// after `sekundi` seconds in which the screen held the focus and the pointer did not move, the
// screen sends its order and opens the position choice. A moved pointer or a key starts the
// count again; while another form has the focus the count waits at the start.
class AutomatskiPrikazPozicija {
public:
    // `sekundi`: the register's seconds before the display (none: the display is off).
    void Pokreni(std::optional<int> sekundi, std::optional<QPoint> mis);
    // A key pressed on the screen.
    void RestartOdbrojavanja();

    struct Ishod {
        std::optional<int> prikaz; // the seconds left to show, when they are shown
        bool otvoriPozicije = false;
    };
    // `dijalogPozicija`: the position choice has the focus (nothing is shown or opened);
    // `mis`: the pointer's position when there is a mouse.
    Ishod Otkucaj(bool zaslonFokusiran, bool dijalogPozicija, std::optional<QPoint> mis);

    std::optional<int> sekundi;
    int brojacPozicije = 0;
    int odbrojavanje = 0;
    std::optional<QPoint> CurPoint;
};

} // namespace pos::klasicna
