#pragma once

// The catalogue and start-up data of the waiters' devices: goods groups, goods with their
// current prices, the goods' kitchen messages, the business unit, kitchen printers, staff,
// card kinds, the last soft-POS number and today's receipts. They only read the database.

#include "pos/konobari/ZahtjevKonobara.h"

namespace pos::konobari {

// The rows of one kind of the catalogue ('Artikli', 'Klasifikatori', 'Poruke', 'PoslJed',
// 'Printeri', 'Identifikatori', 'Kartice'; any other gives one row with the empty column
// Odgovor) as JSON objects of column texts; null for no rows. The price list is that of the
// business unit; a unit that is no key fails.
Json DohvatiSifarnik(ado::TADOConnection& veza, const QString& vrsta, const QString& poslovnaJedinicaID);

// The catalogue lists are answered from memory for two seconds; a start forgets them.
void IsprazniPrirucniSifarnik();

// The statement that counts the active staff rows with the identifier and OIB and mark set.
QString UpitBrojaDjelatnika(const QString& identifikator);

void DodajKorisnike(ZahtjevKonobara& z, Json& odgovor);   // "/api/users"
void DodajGrupe(ZahtjevKonobara& z, Json& odgovor);       // "/api/grupets"
void DodajArtikleFull(ZahtjevKonobara& z, Json& odgovor); // "/api/artikliFull"
void DodajArtikle(ZahtjevKonobara& z, Json& odgovor);     // "/api/allarticles"
void DodajAtribute(ZahtjevKonobara& z, Json& odgovor);    // "/api/allatributes"
void DodajInitAll(ZahtjevKonobara& z, Json& odgovor);     // "/api/initall"

} // namespace pos::konobari
