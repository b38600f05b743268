#pragma once

// The rules of a reservation: the party's name split into its parts, the nights and the total
// with its discount, the reservation number, the unit price from the accommodation price list,
// the amount at an exchange rate, and the writes of the reservation form and the planner (one
// reservation, a group, a move or stretch, a delete, a colour). Two reservations of one room for
// the same night are refused by the database; the writers answer that refusal with
// `PorukaZauzeto`.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace reception {

inline const QString kCRLF = QStringLiteral("\r\n");

// The message of a room that another reservation already holds for one of the nights.
QString PorukaZauzeto(const QString& soba);

// A refused write of a reservation, with the message for the user.
class EZauzeto : public std::runtime_error {
public:
    explicit EZauzeto(const QString& poruka) : std::runtime_error(poruka.toStdString()), poruka_(poruka) {}
    const QString& poruka() const { return poruka_; }

private:
    QString poruka_;
};

struct ImeGosta {
    QString OrganizacijskaJedinica, Prezime, Ime, ImeIPrezime;
};
// "Naziv:" left: the trimmed text; the surname is the part before the first blank, the given
// name the rest; the full name is the given name, a blank and the surname.
ImeGosta InitImeIPrezime(const QString& naziv);

// Whole days from the start to the end; 0 when the start is not before the end.
int BrojNocenja(const QDate& od, const QDate& do_);

// The total of a stay: the unit price times the nights, or, for a service whose shown name
// begins with "Dnevn", times the persons (1 when not given); less the discount when above 0.
rtl::Currency IzracunajCijenu(rtl::Currency jedinicnaCijena, int nocenja, const QString& nazivUsluge,
                              std::optional<int> brojOsoba, rtl::Currency popustPosto);

// The discount derived from a total typed by hand; `prevelika` when the total is above the unit
// price times the nights (the discount is then 0).
struct PopustUkupne {
    rtl::Currency popust;
    bool prevelika = false;
};
PopustUkupne PopustIzUkupneCijene(std::optional<rtl::Currency> jedinicnaCijena, int nocenja,
                                  rtl::Currency ukupna);

// An amount in a foreign currency at a rate, rounded to cents.
rtl::Currency IznosPoTecaju(rtl::Currency iznos, double tecaj);

// The rate of a document currency (FakturiranjeValute) on a day: 1 for the home currency of the
// day (the euro from 1.1.2023, the kuna before), else the latest rate of the register "Tečajevi"
// on or before the day, as sales takes it; none without such a rate or for an empty currency.
std::optional<double> TecajValuteNaDan(ado::TADOConnection& conn, const QString& valutaID, const QDate& dan);

// What a price in a currency without a rate for its day is refused with: the currency's code and
// the day, and where the rate is typed.
QString PorukaBezTecaja(const QString& oznakaValute, const QDate& dan);

// The next reservation number of a business unit's code and year: the code, "-", the year, "-"
// and one more than the greatest number of that year over all units; empty for an empty code or
// a year not above 0.
QString NoviBrojRezervacije(ado::TADOConnection& conn, const QString& oznakaJedinice, int godina);

// CijenaSPDV of the one price-list item of the room and service in the unit's list whose period
// holds the whole stay; 0 when any of them is empty or not exactly one item matches.
rtl::Currency DohvatiJedinicnuCijenuIzCjenika(ado::TADOConnection& conn, const QString& jedinicaID,
                                              const QString& uslugaID, const QString& sobaID, const QDate& od,
                                              const QDate& do_);

// The data of a reservation as the form edits it (keys as braced text, empty for none).
struct PodaciRezervacije {
    QString ID;
    QString PoslovnaJedinicaID, PoslovniPartnerID, VrstaUslugeID, DrzavaPrebivalistaID, TuristickaAgencijaID;
    QString CijenaValutaID, PredujamValutaID;
    QDate DatumRezervacije;
    QString Rezervacija, OrganizacijskaJedinica, ImeIPrezime, Prezime, Ime, MjestoPrebivalista,
        AdresaPrebivalista, RecepcijaOpis;
    QDate SmjestajOdDatuma, SmjestajDoDatuma;
    std::optional<int> BrojOsoba;
    rtl::Currency PostotakZaCjenuSmjestaja, JedinicnaCijena, Cijena, PopustPosto, IznosPredujma;
    rtl::Currency CijenaUValuti, PredujamUValuti;
    double CijenaTecajIznos = 0, PredujamTecajIznos = 0;
    bool SmjestajPlacaAgencija = false;
};

// Reads one reservation by its key; nullopt when there is none.
std::optional<PodaciRezervacije> UcitajRezervaciju(ado::TADOConnection& conn, const QString& id);

// Inserts (empty ID) or updates one reservation; answers its key. A night another reservation
// of the room holds: EZauzeto.
QString SpremiRezervaciju(ado::TADOConnection& conn, const PodaciRezervacije& r);

// One period of one room chosen on the planner for a group reservation.
struct recListaGrupnaRezervacija {
    QString ID, Soba;
    QDate SmjestajOdDatuma, SmjestajDoDatuma;
};
// One reservation row per entry, all with the form's data, in one transaction (all or none).
int SpremiGrupnuRezervaciju(ado::TADOConnection& conn, const PodaciRezervacije& r,
                            const QVector<recListaGrupnaRezervacija>& lista);

// A moved or stretched planner item: the new total (0 when the row has no unit price), the
// nights and the reminder to show before the write (empty when none).
struct PremjestanjeRezervacije {
    bool postoji = false;
    rtl::Currency novaCijena;
    int nocenja = 0;
    QString podsjetnik;
};
PremjestanjeRezervacije PripremiPremjestanje(ado::TADOConnection& conn, const QString& id,
                                             const QString& staraSoba, const QString& novaSoba,
                                             const QDate& od, const QDate& do_);
// Writes the new period, room (by its name) and, when not 0, total; EZauzeto when the room is
// taken, false when nothing was written (no such row, no such room).
bool PromjeniPodatkeZaRezervaciju(ado::TADOConnection& conn, const QString& id, const QString& novaSoba,
                                  const QDate& od, const QDate& do_, rtl::Currency novaCijena);

// The message of a reservation that may not be deleted.
QString PorukaNijeMogucePobrisati();
// True when the row is a reservation that is neither checked in, out nor registered at eVisitor.
bool MozeSeObrisati(ado::TADOConnection& conn, const QString& id);
// Deletes such a reservation; false when it is not (any more) one that may be deleted.
bool ObrisiRezervaciju(ado::TADOConnection& conn, const QString& id);
// The reservation's colour on the planner, as the colour's text.
bool PostaviBoju(ado::TADOConnection& conn, const QString& id, const QString& boja);

} // namespace reception
