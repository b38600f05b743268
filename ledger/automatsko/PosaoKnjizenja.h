#pragma once

// One posting routine's statements over the posting frame's work tables (internal to the frame
// and its routines). `aut_serija` (ID, Ord) holds the batch; `zaglavlja` fills `aut_zag` (ID, Ord,
// Oznaka, Razlog, Datum, DatumBroja, Broj, TemeljnicaID, PartnerID, MTID, Vezna, Opis and the
// routine's own columns); after the refused rows are gone `sume` (or the frame's line sums of sales
// documents) fills `aut_sume` (ZaglavljeID, p, ...), `stavke` fills `aut_stavke` (ZaglavljeID, Ord,
// Sub, KontoID, VK, Strana, Iznos, Kupac, Opis, BezPartnera) and `knjiga` fills `aut_ira`, which the
// frame writes to the output-VAT book; a routine with a book of its own writes it by `upisKnjige`
// over `aut_zag` and `aut_zapis` (the items as written: ID, TemeljnicaID, RedniBroj ...).

#include "ledger/Knjige.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"

namespace ledger::automatsko {

struct AutomatskoKnjizenje::Posao {
    QString naslov;   // "Obrada izlaznih računa."
    QString napredak; // progress label before the number (with "%1": the label, the number in its place,
                      // the selection's Partner text after it)
    QString odabir;   // SELECT ID, Oznaka ... ORDER BY: the selectable documents
    // The selection's FROM and WHERE over the documents `z`, which the odabir lists: each batch
    // asks it again for its documents once it holds them.
    QString izbor;
    QString dokumentKnjizenjaID;
    QStringList zaglavlja;
    QString sume; // empty: the line sums of sales documents
    QStringList stavke;
    QStringList knjiga;         // empty: no output-VAT book row
    QStringList upisKnjige;     // the routine's own book rows, instead of the output-VAT book
    QString popravak;           // linked documents whose status is repaired to "K" (cash sales)
    bool mjestoTroskaPJ = true; // a missing cost centre of the unit is reported
    // Documents may join an existing voucher (`aut_zag.PostojecaID`, items numbered after
    // `aut_zag.RbOd`): the batch keeps linked documents (the routine's own statements decide) and
    // an appended document's link row is written only when it has none.
    bool dodavanje = false;
    // The ledger the vouchers, their VAT-book rows and the link rows go into. A voucher of the
    // craftsmen's books carries no status and may hold the receivable alone (not balanced).
    const Knjiga* glavnaKnjiga = &Financijsko();
};

} // namespace ledger::automatsko
