#pragma once

// The invoices a batch generator writes at once: their new headers are first gathered in a
// temporary table of the transaction (one row per invoice: RacunID, PoslovnaJedinicaID and
// Redoslijed, the order in which they are written), numbered there under the counters' locks,
// then inserted by one statement each for headers, items and links.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::pregled {

// Fills the columns Broj, DatumIzdavanja and FiskalniBroj of the temporary table of new
// invoices of one kind and date (an invalid date: the table's own column Datum, numbered per year
// of it). Broj runs on from the counter of the kind, entity and year:
// per business unit (poJedinici), or over the whole entity (the units' counters are all locked
// first). The fiscal number follows the rule of open documents: from the fiscal changeover the
// issue time is `sada` and the number runs on per unit under its counter's lock; before it the
// issue date is the document date and the fiscal number the number. Must run in a transaction.
void NumerirajNoveRacune(ado::TADOConnection& conn, const QString& tablica,
                         const QString& radnaOrganizacijaID, const QString& dokumentID, const QDate& datum,
                         bool poJedinici, const QDateTime& sada);

// "Nije generiran niti jedan račun.", "Generiran je N račun." (N ending in 1, not in 11) or
// "Generirano je N računa.".
QString PorukaGeneriranihRacuna(int n);

} // namespace sales::pregled
