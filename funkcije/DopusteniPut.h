#pragma once

// The runs that change closed, posted, processed, invoiced or generated documents by their own
// rules pass the database's hold on such documents for their transaction only with a mark the
// database makes after checking the user's right for the run (schema welmo_putevi). Every such
// run opens its path here, inside its transaction, before its first write.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// The runs the database knows, each with the right that opens it.
enum class DopusteniPut {
    Prenumeriranje,          // the renumbering of a year ("Izmjena" of the document's module)
    PreracunZbogKorekcije,   // the recalculation for corrected selling prices (its general right)
    GeneriranjeZaduzenja,    // a generated charge document and its prices ("Dodavanje")
    ObradaNabavneCijene,     // the purchase prices of issues ("Izmjena" of stock)
    KorekcijaIznosa,         // the rounding of stored line amounts ("Izmjena" of stock)
    UskladaNabavnihCijena,   // purchase prices of internal documents ("Izmjena" of purchasing)
    NabavneIzProsjecnogRUCa, // purchase prices from the average margin ("Izmjena" of purchasing)
    KnjizenjeRacunaBlagajne, // till receipts booked into their sales document
    RacunIzDokumenata,       // a till receipt made from sales documents
    StornoDokumenta,         // a storno marks its closed source "S" ("Dodavanje" of its module)
    AutomatskoZaduzenje,     // the automatic production charge of goods sold and its issue notes
    IspravakObracunaPlace,   // a payroll run whose JOPPD was filed reopened for its correction
};

// The path's name as the database knows it.
QString NazivPuta(DopusteniPut put);

// Whether the run writes the documents of a year, a period or a selection set-based and so opens
// its path for its whole transaction; the others open it for the documents they name.
bool PutZaCijeluTransakciju(DopusteniPut put);

// Opens the path for the connection's current transaction (the columns the run writes of closed
// documents) when the logged-in user has the run's right; false (and the hold stays: writes to closed
// documents are refused with their reason) when not. Must run inside a transaction, for a path of the whole
// transaction only; database errors reach the caller.
bool OtvoriDopusteniPut(ado::TADOConnection& conn, DopusteniPut put);

// Opens the path for the named documents (header keys) only: another closed document stays held
// in the transaction. The database opens it only for keys the run may write (a document the
// transaction made, the storno's source named by its new storno document, ...); false when not.
// Later calls add keys. Must run inside a transaction; a key that is no document key is the
// caller's fault.
bool OtvoriDopusteniPut(ado::TADOConnection& conn, DopusteniPut put, const QStringList& kljucevi);

} // namespace funkcije
