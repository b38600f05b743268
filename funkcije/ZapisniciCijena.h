#pragma once

// The records a unit that keeps its stock at selling prices with VAT writes by itself: the
// discount-approval record (one line per sales item sold below or above its list price) and the
// price-change record (one line per purchase item that changes the selling price). Each record is
// a sales header of its kind per entity, unit and date; its lines point back to the source item
// through `IzlazniDokumentID`, so a source item has at most one line, rewritten when it changes.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Writes (or rewrites) the discount-approval line of the sales item; true when a line was written.
// False without a message when the entity does not level prices automatically or the item does not
// qualify (not an output kind, quantity or list price 0, a service, excluded goods, net price with
// the header's discounts within 0.01 of the list price). No record kind: its message and false.
// The header and the line are written in one transaction; inside the caller's transaction an
// error reaches the caller, otherwise it is shown and the answer is false.
bool GenerirajZapisnikOOdobrenomPopustu(ado::TADOConnection& conn, const QString& StavkaID);

// Deletes the discount-approval lines of the item (after the question unless silent); true when
// lines were deleted. A failed delete shows its message and ends with a silent abort.
bool ObrisiStavkuZapisnikaOOdobrenomPopustu(ado::TADOConnection& conn, const QString& StavkaID, bool tiho);

// Writes (or rewrites) the price-change line of the purchase item with its previous prices; true
// when the line was written. The record's kind "Zapisnik o promjeni cijena" is added when missing.
// Every failure is shown and answers false (the caller's transaction goes on).
bool GenerirajZapisnikOPromjeniCijena(ado::TADOConnection& conn, const QString& StavkaID, double Kolicina,
                                      double StaraNabavnaCijena, double StariRUCPosto, double StaraRUCCijena,
                                      double StaraProdajnaCijenaBezPDVa, double StaraProdajnaCijenaSPDVom);

} // namespace funkcije
