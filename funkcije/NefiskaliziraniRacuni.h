#pragma once

// Receipts that were not fiscalized when they were issued (a protective code but no JIR): the
// counts the till screens, the cash-invoice form and the start-up notices show.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Unfiscalized receipts of the entity: till receipts ("POSBlagajna" or empty ledger), sales
// documents ("Fakturiranje" or empty) and e-invoices of the second scheme (only
// "FiskalizacijaF2"), limited to a unit, a register (till) or document kind (sales), leaving out
// one header, and older than the age in hours when it is not 0. A failed count shows its
// message; the counts made are still added up.
int BrojNefiskaliziranihRacuna(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                               const QString& Knjiga, const QString& PoslovnaJedinicaID,
                               const QString& BlagajnaIliDokumentID, const QString& IzuzetoZaglavljeID,
                               int StarostUSatima);
// Cash-sales documents of every entity that were fiscalized but never closed.
int BrojGotovinskihRacunaBezFiskalneOznake(ado::TADOConnection& conn);
// Cash invoices of the entity still in preparation (a payment column not yet recorded).
int BrojNedovrsenihGotovinskihRacuna(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);

// The notices of the start-up box about these counts (empty when there is nothing to say).
QString ObavijestiONefiskaliziranimRacunima(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);

} // namespace funkcije
