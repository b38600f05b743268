#pragma once

// Receipts for the waiters' devices: the card-terminal transaction of a soft-POS payment,
// the check and the issue of a table's receipt, its cancellation and reissue, the receipt
// document the device prints, the day's receipts and a waiter's tip. Receipts are issued and
// cancelled through the payment dialog's classes (IzdavanjeKonobara); the transaction, the
// posting-date check and the tip are the ordering back end's (UslugeKonobara); the documents
// are read from the issued receipt tables.

#include "pos/konobari/ZahtjevKonobara.h"

namespace pos::konobari {

// The receipt document of an issued receipt: header rows, items, serial numbers,
// attributes, the verification and KEKS Pay addresses.
Json DohvatiRacunZaIspis(ado::TADOConnection& veza, const QString& zaglavljeID);
// The card-terminal rows of the receipt as the device's slip.
Json DohvatiSlip(ado::TADOConnection& veza, const QString& zaglavljeID);
// The fiscalized receipts of the till (its entity, unit and till) on the day (a date text the
// database reads, or "init" for today), once per item and card-terminal row; null when there
// are none.
Json DohvatiRacune(ado::TADOConnection& veza, const QString& datum, const TPodaciPOSBlagajne& blagajna);
// True when the receipt is one of the till's: its entity, business unit and till. A device
// reads, tips and cancels only those.
bool RacunBlagajne(ado::TADOConnection& veza, const TPodaciPOSBlagajne& blagajna, const QString& zaglavljeID);
// The most a tip may be.
inline constexpr double kNajvecaNapojnica = 10000;

void DodajKarticnuTransakciju(ZahtjevKonobara& z, Json& odgovor); // "/api/sendpos_kartica"
void ProvjeriZakljucak(ZahtjevKonobara& z, Json& odgovor);        // "/api/test_zak"
void IzdajRacun(ZahtjevKonobara& z, Json& odgovor);               // "/api/izdajracun"
void IspisiRacun(ZahtjevKonobara& z, Json& odgovor);              // "/api/ispisiracun"
void DodajRacune(ZahtjevKonobara& z, Json& odgovor);              // "/api/getracuni"
void DodajNapojnicu(ZahtjevKonobara& z, Json& odgovor);           // "/api/dodajtip"

} // namespace pos::konobari
