#pragma once

// The reception's reports as rows and HTML: the guest-book printout (every guest of the period
// once, with the statutory columns) and the occupancy grid (rooms down, days across, the sold
// room-days against all of them).

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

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

} // namespace reception
