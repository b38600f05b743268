#pragma once

// The rules of travel orders over the database: the next number of an entity's year, the save of
// a new order numbered under the counter's lock (so that two workstations never number alike),
// the duplicate control of year and number, the renumbering of a year, the refusal to delete an
// order with lines, and what the lines read of the registries and the settings (the price per
// kilometre in force, the newest settings row, the newest rate of a currency, whether a currency
// is the home currency of a date).

#include "framework/Odbijanje.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace payroll::putni {

inline constexpr const char* kModul = "Putni nalozi";

// 1 + the greatest number of the entity's orders dated in the year (1 for the first).
int InicijalizirajBroj(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina);

// Runs spremi (the insert of a new order) in one transaction holding the counter of the entity's
// year. When the proposed number was meanwhile taken by another order, the next free number is
// handed to spremi instead. The number the order got.
int SpremiNoviNalog(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina,
                    int predlozeniBroj, const std::function<void(int broj)>& spremi);

// "Postoji zaglavlje sa istom godinom i brojem naloga. \r\n(godina: Y broj: N)" when another
// order of the entity (not zaglavljeID) has that year and number; empty otherwise.
QString ProvjeraDuplogBroja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                            const QString& zaglavljeID, int godina, int broj);

// The messages of the pairs of the entity's orders with one year and number, as the form
// reports them when it opens ("Postoje zaglavlja sa istom godinom i brojem naloga. ...").
QStringList DupliBrojevi(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

// Numbers the entity's orders of the year 1, 2, 3 ... by number, date and entry time, in one
// transaction. The number of orders renumbered.
int PrenumerirajGodinu(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina);

// "Djelatnik već ima putni nalog za to razdoblje (nalog broj: N/Y)." when a per diem of the
// employee on another order of the entity covers any moment from od to doV; empty otherwise.
// Two orders of one employee over the same days would pay him their days twice.
QString PreklapanjeNaloga(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                          const QString& zaglavljeID, const QString& djelatnikID, const QDateTime& od,
                          const QDateTime& doV);

// The checks of a line's save, each refusal naming the column whose control takes the focus.
// A route: its odometer may not end below where it started.
framework::Odbijanje ProvjeriBrojilo(std::optional<double> pocetno, std::optional<double> zavrsno);
// A per diem: the departure no later than the return ...
framework::Odbijanje ProvjeriVrijemeDnevnice(const QDateTime& odlazak, const QDateTime& povratak);
// ... and no other order of the employee over the same time (PreklapanjeNaloga).
framework::Odbijanje ProvjeriPreklapanjeDnevnice(ado::TADOConnection& conn,
                                                 const QString& radnaOrganizacijaID,
                                                 const QString& zaglavljeID, const QString& djelatnikID,
                                                 const QDateTime& odlazak, const QDateTime& povratak);
// A cost: it says what was paid.
framework::Odbijanje ProvjeriTrosak(const QString& opis);

// "Brisanje nije dozvoljeno dok postoje stavke." while the order has routes, per diems or costs.
QString ZabranaBrisanja(ado::TADOConnection& conn, const QString& zaglavljeID);

// The price per kilometre in force on the day: the row with the latest date not after it.
std::optional<rtl::Currency> CijenaPoKm(ado::TADOConnection& conn, const QDate& dan);

// The settings in force: the newest row of PutniNaloziPostavke (empty texts without one).
struct Postavke {
    QString ValutaID, MjestoIzdavanjaID, NalogIzdaoDjelatnikID, VoziloID, OznakaDnevnicaID;
    QDate KnjizenjeOdDatuma, KnjizenjeDoDatuma;
    std::optional<int> KnjizenjeGodina;
};
Postavke VazecePostavke(ado::TADOConnection& conn);

// The newest rate of the currency, whatever its date (nullopt without one).
std::optional<double> NajnovijiTecaj(ado::TADOConnection& conn, const QString& valutaID);

// Whether the currency (FakturiranjeValute) is the home currency of the day: the euro from
// 1.1.2023, the kuna before, by the currency's ISO code.
bool DomacaValuta(ado::TADOConnection& conn, const QString& valutaID, const QDate& dan);

// The currency sign of the printouts: "€" for a year after 2022, "Kn" before.
QString OznakaIznosa(int godina);

// What the entry form opens: the statements of its pages (":ro" the entity, ":ID" the order) and
// of its lookups' lists, and what a chosen row brings into the order.
namespace upiti {
QString Zaglavlja();
QString Predujmovi();
QString Relacije();
QString Dnevnice();
QString Troskovi();
QString Izvrsenje();
QString Valute();
QString MjestaIzdavanja();
QString Vozila();
QString PoslovniPartneri();
QString RegistarRelacija();
QString CjenikDnevnica();
// The employees with a work place of the entity today, with that work place, its entity and unit.
// The list a travel clerk reads names the employees only: their OIB is not his to read.
QString DjelatniciDanas(const QString& radnaOrganizacijaID);
} // namespace upiti

// The title of an employee (empty without one).
QString ZvanjeDjelatnika(ado::TADOConnection& conn, const QString& djelatnikID);
// The name of the employee's work place of the entity today; nullopt without one.
std::optional<QString> RadnoMjestoDanas(ado::TADOConnection& conn, const QString& djelatnikID,
                                        const QString& radnaOrganizacijaID);
// A business partner's address with its post office, and his telephone with the contact person.
struct PodaciPartnera {
    QString podaci, podatak2;
};
PodaciPartnera CitajPartnera(ado::TADOConnection& conn, const QString& partnerID);
// A per diem of the price list: its amount to the cent and its currency (each empty without one).
struct CijenaDnevnice {
    std::optional<rtl::Currency> iznos;
    QString valutaID;
};
CijenaDnevnice CitajCijenuDnevnice(ado::TADOConnection& conn, const QString& dnevnicaID);
// Whether the vehicle is a private car (its kilometres are reimbursed).
bool OsobnoVozilo(ado::TADOConnection& conn, const QString& voziloID);
// A route of the registry: its kilometres, and whether it names both its start and its end.
struct RelacijaRegistra {
    std::optional<double> km;
    bool cijela = false;
};
std::optional<RelacijaRegistra> CitajRelaciju(ado::TADOConnection& conn, const QString& relacijaID);

} // namespace payroll::putni
