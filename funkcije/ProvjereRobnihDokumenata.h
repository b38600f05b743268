#pragma once

// Checks of goods documents: goods of a sales document whose stock went below zero, the same
// incoming number of a supplier on another receipt, the data-exchange control of a row, and
// the change times of a document for the check against changes by other workstations.

#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

struct recFaktRobaKojaOdlaziUMinus {
    QString NazivRobe;
    QString OznakaRobe;
    rtl::Currency Stanje;
};
using arrFaktRobaKojaOdlaziUMinus = QList<recFaktRobaKojaOdlaziUMinus>;

// True when an item (services left out) of the sales header has goods whose stock in the
// header's unit and year is below zero.
bool BrojRobeUMinusu(ado::TADOConnection& conn, const QString& ZaglavljeID);
// One element per such item (services included), by goods name.
void DohvatiRobuUMinusu(ado::TADOConnection& conn, const QString& ZaglavljeID,
                        arrFaktRobaKojaOdlaziUMinus& Roba);
// Warns (and answers true) when another header of the kind, entity, unit and partner holds the
// same incoming number in the year of the date; only for the modules "nabava" and "skladisno".
bool ProvjeriDupliUlazniDokument(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& ZaglavljeID, const QString& DokumentID,
                                 const QString& PoslovnaJedinicaID, const QString& PoslovniPartnerID,
                                 const QString& UlazniDokumentID, const QString& UlazniBroj,
                                 const QDate& Datum, const QString& Modul);

// False (after the message) when the unit's data-exchange control forbids changing a row made
// with that server stamp and time.
bool ProvjeriKontroluPrijenosaPodataka(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                       const QString& InsertServer, const QDateTime& InsertTime);
// The header's UpdateTime, or the newest UpdateTime of its items; invalid (the zero date)
// when none or when the checks are switched off.
QDateTime DohvatiVrijemePromjeneDokumenta(ado::TADOConnection& conn, bool Zaglavlje,
                                          const QString& ZaglavljeID, bool NeProvjeravajRobnoUpdate);
// True when the header (or, when asked, an item) was saved after the times the form kept.
bool DokumentPromijenjenNakon(ado::TADOConnection& conn, bool ProvjeriStavke, const QString& ZaglavljeID,
                              const QDateTime& VrijemeZaglavlja, const QDateTime& VrijemeStavki,
                              bool NeProvjeravajRobnoUpdate);

} // namespace funkcije
