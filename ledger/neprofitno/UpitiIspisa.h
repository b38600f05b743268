#pragma once

// What the ledger's report forms read before they show a report: the user's settings (the
// accounts a book asks for, the posting year), the document kinds with their highest number of
// the entity, the VAT books of a kind, the entity's data of a statement's header and its
// liability to the tax on consumption.

#include "ledger/Knjige.h"

#include <QString>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace ledger::neprofitno {

class UpitiIspisa {
public:
    explicit UpitiIspisa(ado::TADOConnection& conn) : conn_(conn) {}

    // The key of the account the user's settings row of the non-profit ledger names in the
    // column (as text), empty when it names none.
    QString KontoPostavke(const QString& stupac) const;
    // The user's posting year of the non-profit ledger (0 without a settings row).
    int GodinaKnjizenja() const;
    // The document kinds of the non-profit ledger by name (ID as text, Naziv).
    static QString SqlDokumenata();
    // The highest number of the entity's vouchers of the kind ("0" without any).
    QString NajveciBroj(const QString& radnaOrganizacijaID, const QString& dokumentID) const;
    // The VAT books of the received (ulazna) or issued invoices by name (ID as text, Naziv); in
    // the craftsmen's books also their cash books (of cash purchases, of daily turnover).
    static void PripremiPorezneKnjige(ado::TADOQuery& q, bool ulazna, const Knjiga& knjiga);
    // The entity's data a statement's header takes (every column as text, empty for none: name,
    // tax and registration numbers, address with post office, municipality and county, contacts,
    // the statement's marks of size and ownership, the main bank account).
    static void PripremiPodatkeSubjekta(ado::TADOQuery& q, const QString& radnaOrganizacijaID);
    // Whether the entity is liable to the tax on consumption.
    bool PorezNaPotrosnju(const QString& radnaOrganizacijaID) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace ledger::neprofitno
