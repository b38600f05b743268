#pragma once

// Notices of the till (a cancelled position ...), gathered in a table of the database and
// sent in one batch to the product web service; and its connection check.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace fiskalmodul {

bool PostojiTablicaObavijesti(ado::TADOConnection& veza);
void KreirajTablicuObavijesti(ado::TADOConnection& veza);
void ObrisiTablicuObavijesti(ado::TADOConnection& veza);
// Adds one notice of the entity (the table is made on first use).
void DodajObavijest(ado::TADOConnection& veza, const QString& radnaOrganizacijaID, const QString& naslov);
// Sends every waiting notice ("send_welmonotif"); true when the service took them and they
// were removed. Notices added while the batch was under way wait for the next one.
bool PosaljiObavijesti(ado::TADOConnection& veza);
// The product web service answers its connection check with "F_OK".
bool ProvjeriVezuWebAPI();

} // namespace fiskalmodul
