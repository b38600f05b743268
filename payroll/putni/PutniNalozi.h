#pragma once

// The rules of travel orders over the database: the next number of an entity's year, the save of
// a new order numbered under the counter's lock (so that two workstations never number alike),
// the duplicate control of year and number, the renumbering of a year, the refusal to delete an
// order with lines, and what the lines read of the registries and the settings (the price per
// kilometre in force, the newest settings row, the newest rate of a currency, whether a currency
// is the home currency of a date).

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

} // namespace payroll::putni
