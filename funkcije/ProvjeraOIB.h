#pragma once

// The OIB (personal identification number) check with its ISO 7064 MOD 11,10 control digit,
// and the lookups of other employees, business entities and partners that already carry a
// number (the registries warn about duplicates). The ID to leave out is the record being
// edited; an empty one leaves nothing out. A database error is shown with the routine's own
// sentence and the lookup answers what it had (a text) or false.

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace funkcije {

// True for 11 digits whose last one is the control digit of the first ten. Otherwise, when
// prikaziPoruku is set, shows "Neispravan OIB:" with one line per fault.
bool ProvjeriOIB(const QString& OIB, bool prikaziPoruku);
// The error lines ProvjeriOIB collects (each ending with CR LF); empty for a valid OIB.
QString GreskeOIB(const QString& OIB);

QString DohvatiDjelatnikeZaOIB(ado::TADOConnection& conn, const QString& OIB, const QString& izuzetiID);
// Another employee with the OIB holds a position in the business entity.
bool PostojiDjelatnikSOIB(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, const QString& OIB,
                          const QString& izuzetiID);
QString DohvatiRadneOrganizacijeZaOIB(ado::TADOConnection& conn, const QString& OIB,
                                      const QString& izuzetiID);
bool PostojiRadnaOrganizacijaSOIB(ado::TADOConnection& conn, const QString& OIB, const QString& izuzetiID);
QString DohvatiPoslovnePartnereZaOIB(ado::TADOConnection& conn, const QString& OIB, const QString& izuzetiID);
bool PostojiPoslovniPartnerSOIB(ado::TADOConnection& conn, const QString& OIB, const QString& izuzetiID);

} // namespace funkcije
