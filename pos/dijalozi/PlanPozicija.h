#pragma once

// The floor plan of the venue as the position choosers draw it: rooms with their tables from
// POSBlagajnaPozicije, the positions that hold items in the till's receipt tables, the lock of
// a position another cashier works on, the incremental refresh of the colours, the online
// orders' table numbers and the chooser's window size.

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSet>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::dijalozi {

struct StolPlana {
    QString stName; // the table panel's name ("stol...")
    int stOznaka = 0;
    QRect okvir; // inside its room, at least 30 x 30
    QString stSlika;
    int stInitCjenik = 0;
};

struct ProstorPlana {
    QString prName; // the room panel's name ("soba...")
    QString prOznaka;
    QRect okvir; // inside the plan, at least 100 x 100
    QList<StolPlana> stolovi;
};

// Every row of the layout, ordered by room and position number; consecutive rows of a room
// make one room.
QList<ProstorPlana> UcitajPlanPozicija(ado::TADOConnection& conn);

// Where a table's picture sits: below the caption line, inset by the current frame.
QRect OkvirSlikeStola(QSize stol, bool tekuci);

// Positions with at least one item in the till's item table.
QSet<int> PozicijeSPrometom(ado::TADOConnection& conn, const QString& stavke);

// Header rows of the position carrying the lock (Aktivan = 1). Throws when it cannot be read.
int BrojZakljucanihPozicija(ado::TADOConnection& conn, const QString& zaglavlja, int pozicija);

// Change times are kept as the database's own text, so no fraction of a second is lost between
// one poll and the next.
// The newest change of the header table after `od` (all when `od` is empty); empty when
// nothing changed.
QString ZadnjaPromjenaZaglavlja(ado::TADOConnection& conn, const QString& zaglavlja, const QString& od);

// Changed header rows after `od`, newest first: the table's name, whether its position holds
// items, and the row's change time.
struct PromjenaPozicije {
    QString stName;
    bool imaStavki = false;
    QString zadnjiUpdateTime;
};
QList<PromjenaPozicije> PromjenePozicija(ado::TADOConnection& conn, const QString& zaglavlja,
                                         const QString& stavke, const QString& od);

// The answer of the order service: whether any order came, and the table numbers named.
struct NarudzbeStolova {
    bool postoje = false;
    QList<int> stolovi;
};
NarudzbeStolova ProcitajNarudzbeStolova(const QJsonObject& odgovor);

// The order check's interval in ms: the unit's setting counts seconds; 0 switches it off, as
// does a blank address of the service.
int IntervalProvjereNarudzbi(const QString& postavka, const QString& apiRootURL);

// The chooser's window: the settings file's [SCREEN] keys before the till's own settings.
struct ProzorPozicija {
    bool cijeliEkran = false;
    int visina = 0, sirina = 0;
};
ProzorPozicija PostavkeProzoraPozicija(const QMap<QString, QString>& ekran, bool blagajnaCijeliEkran,
                                       int blagajnaVisina, int blagajnaSirina);

// The sign-out countdown: a second with the chooser focused counts down, a second without
// starts again; the identification is due one second after 1 was shown.
class OdbrojavanjeOdjave {
public:
    int SekundeDoOdjave = 0;
    int PreostaloDoOdjave = 0;
    void Pokreni() { PreostaloDoOdjave = SekundeDoOdjave; }
    // One timer tick; true when the identification is due now.
    bool Sekunda(bool fokusiran);
};

} // namespace pos::dijalozi
