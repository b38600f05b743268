#pragma once

// The reception's reports as rows and HTML: the guest-book printout (every guest of the period
// once, with the statutory columns) and the occupancy grid (rooms down, days across, the sold
// room-days against all of them).

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace ado {
class TADOConnection;
}

namespace reception {

// One guest of the guest-book printout, each value as it is printed.
struct RedKnjigeGostiju {
    QString Prezime, Ime, DatumRodjenja, MjestoRodjenja, DrzavaRodjenja, Drzavljanstvo, VrstaIsprave,
        BrojIsprave, PrebivalisteIAdresa, DatumPrijave, DatumOdjave, VrstaUsluge, Napomena;
};

// Place and address as one cell: "place, address", or the one given, or empty.
QString PrebivalisteIAdresa(const QString& mjesto, const QString& adresa);

// The stays whose booked stay lies wholly in the period (of one unit when given), by the book's
// year (newest first), number and reservation.
QList<RedKnjigeGostiju> RedoviKnjigeGostiju(ado::TADOConnection& conn, const QDate& od, const QDate& do_,
                                            const QString& poslovnaJedinicaID = {});
// The printout's table: the head of its 14 columns and one row a guest, values escaped, "&nbsp;"
// for an empty one.
QStringList HtmlKnjigeGostiju(const QList<RedKnjigeGostiju>& redovi);

// The occupancy grid of a period: the rooms (those with a stay row, by name, between two names
// when given), the days, the guests of each room-day ("Prezime Ime" of the stays that take the
// night; the departure day is free) and the two totals.
struct Popunjenost {
    QStringList sobe;
    QList<QDate> dani;
    QVector<QVector<QString>> gosti;
    int prodanihDana = 0;
    int radnihDana = 0;
};
Popunjenost PopunjenostSmjestaja(ado::TADOConnection& conn, const QDate& od, const QDate& do_,
                                 const QString& odSobe = {}, const QString& doSobe = {});

// The grid's body: the room and day head, a row a room (a guest's cell coloured), and the two
// totals.
QStringList HtmlPopunjenosti(const Popunjenost& p);

// The guest-book overview's conditions: the stay's first day and last day in a range when their
// check is on, a range of room names (empty: all rooms), one service, and the check-in and
// eVisitor states, every ticked one a further condition.
struct UvjetiPregledaKnjige {
    bool poDolasku = true, poOdlasku = false;
    QDate dolazakOd, dolazakDo, odlazakOd, odlazakDo;
    bool rasponSoba = false, jednaUsluga = false;
    QString odSobe, doSobe, uslugaID;
    bool prijavljen = false, odjavljen = false, nijePrijavljen = false;
    bool eVisitorPrijavljen = false, eVisitorNijePrijavljen = false;
};
// The reasons the overview is refused ("Ne možete generirati izvješće iz ovih razloga:" and a line
// each); empty when it may run.
QString ProvjeriPregledKnjige(const UvjetiPregledaKnjige& u);
// One stay of the overview, each value as it is printed.
// Receives a report's statement, its values written in, before it runs (the show-query switch).
using PrikazUpitaIzvjestaja = std::function<void(const QString& sql)>;

struct RedPregledaKnjige {
    QString Soba, NazivGosta, Rezervacija, SmjestajOd, SmjestajDo, EVisitorPrijava, EVisitorOdjava, BrojOsoba,
        Usluga;
};
// The stays of rooms under the conditions, by room name and first day; a range without its last
// room is that one room.
QList<RedPregledaKnjige> RedoviPregledaKnjige(ado::TADOConnection& conn, const UvjetiPregledaKnjige& u,
                                              const PrikazUpitaIzvjestaja& upit = {});
// Its table of 9 columns, values escaped.
QStringList HtmlPregledaKnjige(const QList<RedPregledaKnjige>& redovi);

// A room with its status (and the status's cleaning text in the cleaning list).
struct StatusSmjestajneJedinice {
    QString ID, Soba, Status, Ciscenje;
};
// The rooms that have a status, of one status when given, of a cleaning status only with
// zaCiscenje, of the listed rooms only when some are listed, by room name and status.
QList<StatusSmjestajneJedinice> StatusiSmjestajnihJedinica(ado::TADOConnection& conn, const QString& statusID,
                                                           bool zaCiscenje, const QStringList& sobe = {},
                                                           const PrikazUpitaIzvjestaja& upit = {});
// Its table: room and status, with the cleaning text as a third column in the cleaning list.
QStringList HtmlStatusaSmjestajnihJedinica(const QList<StatusSmjestajneJedinice>& redovi, bool zaCiscenje);

} // namespace reception
