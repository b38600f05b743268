/*
 * Measures idle time with two counters that move in opposite directions: while a limit is set, a
 * focused tick of Otkucaj raises brojacPozicije towards it and lowers the number shown, and
 * Pokreni sets both up beforehand.
 */
#include "pos/klasicna/AutomatskiPrikazPozicija.h"

namespace pos::klasicna {

void AutomatskiPrikazPozicija::Pokreni(std::optional<int> s, std::optional<QPoint> mis) {
    sekundi = s;
    brojacPozicije = 0;
    odbrojavanje = s.value_or(0);
    CurPoint = mis;
}

void AutomatskiPrikazPozicija::RestartOdbrojavanja() {
    odbrojavanje = sekundi.value_or(0) + 1;
    brojacPozicije = 0;
}

AutomatskiPrikazPozicija::Ishod AutomatskiPrikazPozicija::Otkucaj(bool zaslonFokusiran, bool dijalogPozicija,
                                                                  std::optional<QPoint> mis) {
    Ishod r;
    if (sekundi) {
        const int n = *sekundi;
        if (mis && CurPoint && *mis != *CurPoint) {
            // Both values lie one step before the start because the focused branch below steps
            // them in the same tick: with n = 3, 4 and -1 become 3 and 0.
            odbrojavanje = n + 1;
            brojacPozicije = -1;
        }
        if (zaslonFokusiran) {
            ++brojacPozicije;
            --odbrojavanje;
        } else {
            odbrojavanje = n;
            brojacPozicije = 0;
        }
        if (!dijalogPozicija) {
            if (odbrojavanje >= 0)
                r.prikaz = odbrojavanje;
            if (brojacPozicije == n) {
                r.otvoriPozicije = true;
                odbrojavanje = n + 1;
                brojacPozicije = -1;
            }
        }
    }
    if (mis)
        CurPoint = mis;
    return r;
}

} // namespace pos::klasicna
