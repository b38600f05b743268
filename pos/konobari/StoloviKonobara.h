#pragma once

// The tables (positions) of the till as the waiters' devices see them, and the orders they
// send onto a table: the lines go into the till's temporary item table through the same
// item writing as the sale screen's (UpisStavke), with the next line numbers of the table,
// so the cashier's and the devices' lines make one sequence. The price of a line is the
// till's (the price list the catalogue shows), never the device's; quantities and discounts
// are checked before any line is written. Each line is written whole; a failure stops the
// order there and is logged, the lines before it stay.

#include "pos/konobari/ZahtjevKonobara.h"

#include <QStringList>

namespace pos::konobari {

// One line of an order (TStavkaNarudzbe).
struct TStavkaNarudzbe {
    QString ArtSifra, RedniBroj, Naziv;
    double Kolicina = 0, JedCijena = 0, Cijena = 0, Popust = 0;
    QStringList Poruke;
    QString Status;
    int Slijed = 1;
};

// An order, or the content of a table (TNarudzba).
struct TNarudzba {
    QString Racun, Stol, Operater;
    QList<TStavkaNarudzbe> Stavke;
};

// The order record read from a body by member name: unknown members are ignored; a member
// of the wrong kind (a text where a number belongs, ...) makes the body unreadable.
TNarudzba ProcitajNarudzbu(const Json& tijelo);

// The most of one article a line may order.
inline constexpr double kNajvecaKolicina = 9999;
// The new goods lines of an order as a device may send them: a quantity above 0 and at most
// kNajvecaKolicina, a discount from 0 to 100 %, and a discount at all only when the till's user
// may give one (the sale screen's right). A line that breaks them refuses the whole order
// (ENeispravnoTijelo with the Croatian message).
void ProvjeriStavkeNarudzbe(ado::TADOConnection& veza, const TNarudzba& n);
Json NarudzbaKaoJson(const TNarudzba& n);

// Fills the record of the table `stol`; failures leave what was filled.
void DohvatiStol(ado::TADOConnection& veza, const TPodaciPOSBlagajne& b, const QString& stol, TNarudzba& n);

// The text of a line's messages as it goes into the note: each trimmed and wrapped in blanks,
// the whole trimmed.
QString NapomenaPoruka(const QStringList& poruke);

// Hands the printing of the table's new slips to the user-interface thread without waiting;
// a failure there goes to the error log.
void PokreniIspisNarudzbeThread(int stol, const TPodaciPOSBlagajne& blagajna);

// A table name handed over by the sale screen: letters, digits and underscores only.
QString ProvjerenNazivTablice(const QString& naziv);

void DodajStol(ZahtjevKonobara& z, Json& odgovor);             // "/api/table"
void DodajOtvoreneStolove(ZahtjevKonobara& z, Json& odgovor);  // "/api/openTables"
void DodajSveStolove(ZahtjevKonobara& z, Json& odgovor);       // "/api/alltables"
void ZaprimiNarudzbu(ZahtjevKonobara& z, Json& odgovor);       // "/api/sendtable"
void ZaprimiNarudzbuRacuna(ZahtjevKonobara& z, Json& odgovor); // "/api/sendracun"

} // namespace pos::konobari
