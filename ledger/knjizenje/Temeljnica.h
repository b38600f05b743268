#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace ledger::knjizenje {

// The status letter of a voucher ("" for an open voucher, "R", "Z", "S", "A", "E", "K").
QString StatusTemeljnice(ado::TADOConnection& conn, const QString& zaglavljeID);

// Why a voucher of that status takes no change and no new or changed item: "A" (posted
// automatically) and "Z" (closed); empty otherwise.
QString ZabranaIzmjene(const QString& status);
// The same for deleting the voucher.
QString ZabranaBrisanja(const QString& status);
// A voucher reserved ("R") by another user than the one asking (and not taken over by
// that user) is refused to him with who reserved it; empty when he may change it.
QString ZabranaRezervacije(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& korisnik);

// The number a new voucher of the kind gets for the date: the ledger's shared counter
// (funkcije::DajSljedeciBrojDokumenta, "Financijsko"): 1 + the greatest of the entity, kind and
// calendar year, past the numbers handed to other live connections. Throws when none can be
// given.
int SljedeciBroj(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& dokumentID,
                 const QDate& datum);

// Why a voucher may not be deleted (in the order the journal asks), empty when it may: also
// when another user than korisnik reserved it, or an item of it is matched.
QString RazlogZabraneBrisanjaTemeljnice(ado::TADOConnection& conn, const QString& zaglavljeID, bool uPeriodu,
                                        const QString& korisnik);
// The e-invoices posted to a voucher could not be released (what the database said).
struct NeuspjeloOslobadanjeERacuna : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Holds the VAT-book rows of the items that the query `stavke` selects (with the parameter :id)
// until the transaction ends and says why a number one of them was given for the tax
// administration forbids deleting it, as the table holds it now; empty when none has one.
QString ZabranaBrisanjaBrojaKnjige(ado::TADOConnection& conn, const QString& stavke, const QString& id);
// Deletes a voucher in one transaction: its e-invoices released (a failure there throws
// NeuspjeloOslobadanjeERacuna), its items with their VAT-book rows and the header. A VAT-book row
// numbered meanwhile for the tax administration keeps the voucher: the answer says why, empty
// when the voucher is deleted.
QString ObrisiTemeljnicu(ado::TADOConnection& conn, const QString& zaglavljeID);

// The commands of the status menu on one voucher. Each writes in one transaction and says
// with its answer what it did; the messages are the journal's.
struct NaredbeTemeljnice {
    ado::TADOConnection& conn;
    QString korisnik; // the login written into the reservation

    // "Zaključi temeljnicu": a balanced voucher with no status, "R" or "E" becomes "Z";
    // an unbalanced one is refused with "Temeljnica nije uparena." (the message is the
    // answer; empty when closed or when nothing happens). The status is read under the
    // header's lock, so a storno written meanwhile stays "S".
    QString Zakljuci(const QString& zaglavljeID);
    // "Rezerviraj temeljnicu": an open voucher becomes "R" for the user; a reserved one, for
    // a user with the right KontrolaStatusaDokumenata who says Yes to pitaj(question), is
    // taken over. True when something was written. An open voucher's status is read under the
    // header's lock, like the close's.
    bool Rezerviraj(const QString& zaglavljeID, bool kontrolaStatusa,
                    const std::function<bool(const QString&)>& pitaj);
    // "Poništi status temeljnice" (sveStatuse false: any status but "K"; true: Ctrl+Shift+X).
    bool PonistiStatus(const QString& zaglavljeID, bool sveStatuse);
    // "Storniraj temeljnicu": a voucher with no status, "Z" or "R" gets a storno voucher of
    // the date with the items negated (and their VAT-book rows), and becomes "S". The status
    // is read under the header's lock, so two workstations never both cancel it. The new
    // voucher's ID, empty when the status does not allow it.
    QString Storniraj(const QString& zaglavljeID, const QDate& datum);
    // "Kopiraj temeljnicu  u novu": a new open voucher of the date with the same items and
    // VAT-book rows (no sequence numbers of the books). The new voucher's ID. The new items of
    // a copy and of a storno have no link: on an analytic account they start entirely open.
    QString Kopiraj(const QString& zaglavljeID, const QDate& datum);
    // "Unos napomene".
    void Napomena(const QString& zaglavljeID, const QString& tekst);
    // "Osvježi temeljnicu": the header's summary from its items, open amounts of
    // non-analytic items 0, every amount rounded to two decimals.
    void Osvjezi(const QString& zaglavljeID);
};

} // namespace ledger::knjizenje
