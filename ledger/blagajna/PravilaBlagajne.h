#pragma once

// The rules of cash vouchers that the voucher screen calls: the number proposed for a voucher
// (one counter per entity, cash desk, cash document and year, handed out by the shared
// numbering routine), the running order number, the checks of a header before it is saved,
// the receipts, payments and balance of a cash desk in a year, and the user's settings row.

#include "framework/Upit.h" // UidKorisnika, whose settings rows these are
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger::blagajna {

using framework::UidKorisnika;

// Next Broj of the sequence of the entity, cash desk, cash document and the date's year; 0
// while a key is missing.
int PredloziBrojBlagajne(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                         const QString& BlagajnaID, const QString& DokumentID, const QDate& datum);

// Next RedniBroj over the whole table (the order of the voucher list).
int SljedeciRedniBrojBlagajne(ado::TADOConnection& conn);

struct ZaglavljeBlagajne {
    QString ID, RadnaOrganizacijaID, BlagajnaID, DokumentID;
    QDate Datum;
    int Broj = 0; // 0: no number
};

// The refusal of a header's save ("Već postoji zaglavlje s tim brojem.", "Datum je izvan
// perioda."), empty when it may be saved. Without a number, a date or a document neither check runs.
QString ProvjeriZaglavljeBlagajne(ado::TADOConnection& conn, const ZaglavljeBlagajne& z, int godinaKnjizenja);

// What becomes of an item line at its save: a line with a service is saved; one without a service
// but with a price or an amount typed is refused with "Niste odabrali uslugu stavke." (the service
// carries the item's account and VAT rate, so the line could not be posted); a line with neither is
// the empty line the screen offers and is left out without a word.
enum class StavkaBlagajne { Spremi, Odbij, Izostavi };
StavkaBlagajne ProvjeriStavkuBlagajne(bool imaUslugu, rtl::Currency cijena, rtl::Currency iznos);
inline const char* const kNemaUslugeStavke = "Niste odabrali uslugu stavke.";

// The refusal of a change (or, with brisanje, a deletion) of a cash voucher already posted into a
// ledger, empty when it is not posted: a posted voucher and its lines stay as the ledger took them.
QString ZabranaIzmjeneBlagajne(ado::TADOConnection& conn, const QString& zaglavljeID, bool brisanje);

struct SumeBlagajne {
    rtl::Currency primici, izdaci;
    rtl::Currency saldo() const { return primici - izdaci; }
};

// Receipts and payments of the cash desk of the entity in the year.
SumeBlagajne SumeBlagajneUGodini(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& BlagajnaID, int godina);

// The user's cash-desk settings row: its posting year (0: none) and default cash desk.
struct PostavkeBlagajne {
    bool postoji = false;
    int Godina = 0;
    QString DefBlagajnaID;
};
PostavkeBlagajne UcitajPostavkeBlagajne(ado::TADOConnection& conn, int UserID);

} // namespace ledger::blagajna

namespace ledger::blagajna {

// The amount of an item: price times quantity to the cent (halves away from zero), exact.
rtl::Currency IznosStavkeBlagajne(rtl::Currency cijena, rtl::Currency kolicina);

} // namespace ledger::blagajna
