#pragma once

// The rules of a guest's stay row as the check-in, the check-out and the guest book write it:
// the guest-book number per calendar year, the tourist-tax category by age, the confirmations of
// a check-in and a check-out with their messages, the billing flag and the overlap warning of a
// room, the follow-up guest of a reservation, and the writes of the row.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace ado {
class TADOConnection;
class TADOQuery;
class TDataSet;
} // namespace ado

namespace reception {

// A stay row by its column names (those of kStupciPrijave); a missing key is an empty value.
using RedPrijave = QMap<QString, QVariant>;

// The columns the check-in, check-out and guest book read and write.
const QStringList& StupciPrijave();

// The walk-in mark of the reservation text.
inline const QString kWalkIn = QStringLiteral("WALK-IN");

// A refused confirmation: the message, the page ("Osnovno" or "Dodatno") and the column whose
// field gets the focus.
struct OdbijenaPrijava {
    QString poruka, stranica, polje;
    explicit operator bool() const { return !poruka.isEmpty(); }
};

// The year's highest guest-book number plus one over all stays (1 for a year without one).
int SljedeciRedniBrojKnjige(ado::TADOConnection& conn, int godina);
// Whether another stay (ID other than osimID) already carries the number in the year.
bool RedniBrojKnjigeZauzet(ado::TADOConnection& conn, int broj, int godina, const QString& osimID = {});

// The category code of a guest born on `rodjen` on `danas`: "1" under 12, "2" from 12 to 17,
// "14" from 18 (a guest born on 29 February turns a year older on 1 March).
QString OznakaKategorijePoDobi(const QDate& rodjen, const QDate& danas);
// The key of that category's row; empty when there is none.
QString KategorijaPoDobi(ado::TADOConnection& conn, const QDate& rodjen, const QDate& danas);
// The key of a code-list row found by a text column ("Osobno" of the arrival organisations ...).
QString IDPoNazivu(ado::TADOConnection& conn, const QString& tablica, const QString& stupac,
                   const QString& vrijednost);

// "Naziv" (surname first) and "Naziv 2" (given name first) from the two names, when both are
// given; the row is left as it is otherwise.
void PostaviNazive(RedPrijave& r);
// A "Naziv" typed while both names are empty gives them: the surname up to its first blank and the
// given name after it (a name without a blank is the given name alone, the surname left empty),
// and an empty "Naziv 2" becomes the given name, a blank and the surname, as on a reservation; the
// row is left as it is otherwise.
void RazdijeliNaziv(RedPrijave& r);

// Whether the stay is a walk-in (its reservation text is the walk-in mark).
bool JeWalkIn(const RedPrijave& r);
// A walk-in is priced per person at a fixed figure, not from the price list.
inline constexpr int kCijenaWalkInaPoOsobi = 25;
// A walk-in's price: its persons times the figure per person; a stay that is no walk-in, or whose
// persons are no whole number above 0, is left as it is.
void PostaviCijenuWalkIna(RedPrijave& r);

// The confirmation of a check-in, in its order; the identity data the guest book needs are asked
// of every guest, a walk-in or a reservation's.
OdbijenaPrijava ProvjeriPrijavu(const RedPrijave& r);
// The confirmation of a check-out: every failing line ("- ..." and CR LF) in one message, the
// focus on the last; empty when it passes.
OdbijenaPrijava ProvjeriOdjavu(const RedPrijave& r);

// The save check of a row of the guest book: the room, both names and the two pairs of dates in
// order; the first failure.
OdbijenaPrijava ProvjeriKnjiguGostiju(const RedPrijave& r);

// Reads one stay; nullopt when there is none.
std::optional<RedPrijave> UcitajPrijavu(ado::TADOConnection& conn, const QString& id);

// A new check-in: today's book date and its number, the check-in now, checked in, the unit and
// the arrival organisation "Osobno" (when the row exists).
RedPrijave NovaPrijava(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                       const QDateTime& sada = QDateTime::currentDateTime());
// A reservation opened for check-in: the book date (today when empty) and its number, the
// check-in now when empty, checked in, the arrival organisation "Osobno" when empty, and the
// check-out proposed on the booked departure.
void PripremiPrijavu(ado::TADOConnection& conn, RedPrijave& r,
                     const QDateTime& sada = QDateTime::currentDateTime());
// The next guest of a reservation prepared from one of its stays: the same room, service, unit,
// dates, persons, price and reservation, no share of the accommodation, checked in, the next
// book number; nullopt when the stay does not exist.
std::optional<RedPrijave> DaljnjaPrijava(ado::TADOConnection& conn, const QString& predlozakID);
// A stay opened for check-out: check-in and check-out now when empty, with their flags.
void PripremiOdjavu(RedPrijave& r, const QDateTime& sada = QDateTime::currentDateTime());

// How many guests of a reservation in a room still lack their stay row: the persons of its first
// row less the rows of the mark and room that give persons; 0 when none or on a failure.
int BrojPrijavaKojeNedostaju(ado::TADOConnection& conn, const QString& rezervacija, const QString& sobaID);

// Whether a new stay of the room starting that day is the one its accommodation is billed on:
// no other stay of the room starts on the same day.
bool RacunZaSmjestaj(ado::TADOConnection& conn, const QString& sobaID, const QDate& od);
// Whether billed stays of the room end after the day ("Datumi smještaja se preklapaju! ").
bool ProvjeraPreklapanjaDatumaSmjestaja(ado::TADOConnection& conn, const QString& sobaID, const QDate& od);

// The guests who stayed before, for the check-in's search, opened in a query (the search list's
// data set): for each name, place of residence and birth date the stay changed last, ordered by
// name; and what PreuzmiRanijegGosta takes over from its current row.
void OtvoriRanijeGoste(ado::TADOQuery& q, ado::TADOConnection& conn);
RedPrijave RanijiGostReda(const ado::TDataSet& d);
// Takes an earlier guest's personal and travel data into a stay: names, birth, countries,
// document, residence, contact, remark, entry into the Union and border crossing, arrival
// organisation, agency and its payment, tourist-tax category.
void PreuzmiRanijegGosta(RedPrijave& r, const RedPrijave& raniji);

// Saves a check-in (a new row when it has no ID) after its confirmation, in one transaction;
// a new row's number is checked once more ("Već postoji redni broj u navedenoj godini.");
// afterwards the room's status after a check-in and the activity "Gost prijavljen". The key;
// std::runtime_error with the message for the user when refused.
QString SpremiPrijavu(ado::TADOConnection& conn, RedPrijave& r);
// Saves a check-out after its confirmation; the activity "Gost odjavljen".
void SpremiOdjavu(ado::TADOConnection& conn, const RedPrijave& r);

} // namespace reception
