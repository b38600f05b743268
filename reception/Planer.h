#pragma once

// What the accommodation planner shows: its six-week window around a day, the rooms that have
// stay rows (under the board's filters) and the bars of the stays that meet the window, read
// in one statement; the text and colour of a bar and the locating data in its hint; the guests
// checked in but not registered at eVisitor.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace ado {
class TADOConnection;
}

namespace reception {

// Days shown before the week of the chosen day and after it.
constexpr int BrDanaPrijeTjedna = 7;
constexpr int BrDanaPosljeTjedna = 28;

struct ProzorPlanera {
    QDate pocetak, kraj;
    int dana() const { return static_cast<int>(pocetak.daysTo(kraj)) + 1; }
};
// The Monday of the week (Monday to Sunday) holding the day less the days before, to the Sunday
// of that week plus the days after.
ProzorPlanera ProzorOkoDana(const QDate& dan);

struct FilterPlanera {
    bool samoPromet = false, danasnjiDolasci = false, danasnjiOdlasci = false;
    QString statusID;
};

struct SobaPlanera {
    QString ID, Soba, OznakaStatusa;
};

struct StavkaPlanera {
    QString ID, Soba, OrganizacijskaJedinica, Rezervacija;
    QDate od, do_;
    int pozicija = 0;
    QString naslov, opis;
    QString boja;                         // RezervacijeBoja as stored
    bool stanjeSobe = false;              // the stay covers the present moment
    bool napravljeneSuSveObaveze = false; // checked in, billed, tourist tax billed, at eVisitor
    // Room name; guest; reservation mark; key; (the fields are read back by splitting at ";").
    QString PodaciZaLociranje() const;
    // The colour the bar is drawn in.
    QColor Boja() const;
};

struct PodaciPlanera {
    QVector<SobaPlanera> sobe;
    QVector<StavkaPlanera> stavke;
};

PodaciPlanera UcitajPlaner(ado::TADOConnection& conn, const ProzorPlanera& prozor,
                           const FilterPlanera& filter, const QDate& danas);

// What keeps rooms off the board, for the notice above it: a room comes on the board with its
// first reservation row, so the rooms (accommodation units) that have none are named with where
// the first one is written, and a register without a single room says where a room is marked.
// Empty when every room has a reservation row.
QString SobeIzvanPlanera(ado::TADOConnection& conn);

// "ImeIPrezime | room" of every checked-in guest without an eVisitor registration whose stay
// meets the window, one per line (CR LF), trimmed.
QString ProvjeraGostiKojiSuPrijavljeniANisuPrijavljeniNaEVisitor(ado::TADOConnection& conn,
                                                                 const QDate& period_pocetak,
                                                                 const QDate& period_kraj);

// The fields of an item's hint; empty texts for missing ones.
struct Lociranje {
    QString soba, gost, rezervacija, id;
};
Lociranje ProcitajLociranje(const QString& hint);

} // namespace reception
