#pragma once

#include "framework/Odbijanje.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace ledger::knjizenje {

struct PostavkeKnjizenja;

// An account of the chart as the journal reads it, with the names of its kind, description
// and type.
struct Konto {
    QString ID, Broj, Naziv, VrstaKonta, OpisKonta, TipKonta, KnjigaID;
};
// The account, or nullopt when the chart has no such row.
std::optional<Konto> ProcitajKonto(ado::TADOConnection& conn, const QString& kontoID);

// Which fields of an item its account's kind lets the user fill (the others are emptied)
// and whether the item carries open amounts.
struct PoljaVrsteKonta {
    bool Partner = false, MjestoTroska = false, VeznaOznaka = false, OtvoreniIznosi = false;
    bool PartnerObavezan = false, MjestoTroskaObavezno = false;
};
PoljaVrsteKonta PoljaPoVrstiKonta(const QString& vrstaKonta);

// An amount as a cell holds it: empty is 0; a number, or a text with the decimal comma and
// thousands dots ("1.234,56") or in SQL form. nullopt for anything else (letters, NaN,
// infinity, more than the column holds).
std::optional<rtl::Currency> ProcitajIznos(const QVariant& v);

// An item as the journal saves it.
struct PodaciStavke {
    QString KontoID, PoslovniPartnerID, MjestoTroskaID, VeznaOznaka;
    QVariant Dugovni, Potrazni;
};

// The checks of an item's save in their order; the Croatian refusal with the field it names
// ("KontoID", "PoslovniPartnerID", "MjestoTroskaID", "Dugovni"; none for the voucher's date),
// allowed when it may be saved. On success the item is cleaned as its account's kind wants it (fields the
// kind does not carry emptied) and the amounts come back rounded to two decimals with the open amounts they
// start with (the full amounts on an analytic account, 0 on any other).
struct ProvjerenaStavka {
    framework::Odbijanje Odbijanje;
    bool BezKonta = false; // an item without account: dropped without a message
    rtl::Currency Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren;
};
ProvjerenaStavka ProvjeriStavku(ado::TADOConnection& conn, const PostavkeKnjizenja& postavke,
                                const QDate& datumTemeljnice, PodaciStavke& s);

// Whether a link of FinancijskoVeze names the item on either side.
bool StavkaImaVezu(ado::TADOConnection& conn, const QString& stavkaID);

// Why an item may not be deleted (in the order the journal asks), allowed when it may; a
// voucher reserved by another user than korisnik refuses it too.
framework::Odbijanje RazlogZabraneBrisanjaStavke(ado::TADOConnection& conn, const PostavkeKnjizenja& postavke,
                                                 const QString& stavkaID, const QString& korisnik);
// Deletes the item in one transaction with what points to it: the e-invoices posted to it
// are released, its VAT-book rows deleted, and the voucher's R2 links go too. A VAT-book row
// numbered meanwhile for the tax administration keeps the item: the answer says why, allowed
// when the item is deleted.
framework::Odbijanje ObrisiKnjizenje(ado::TADOConnection& conn, const QString& stavkaID);

} // namespace ledger::knjizenje
