#pragma once

// Employees of the sales and purchasing modules: existence, card identifiers shared by more
// than one active employee, the facsimile switch on a document header and its help text.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// A database error reaches the caller.
bool PostojiDjelatnik(ado::TADOConnection& conn, const QString& DjelatnikID);
// Distinct non-empty identifiers (magnetic ones with the flag) held by more than one active
// employee.
int BrojDuplihIdentifikatoraDjelatnika(ado::TADOConnection& conn, bool Magnetni);
// True when an active employee other than the given one holds the identifier (without an ID:
// when more than one does). An empty identifier is never taken.
bool IdentifikatorDjelatnikaZauzet(ado::TADOConnection& conn, const QString& DjelatnikID,
                                   const QString& Identifikator, bool Magnetni);
// Switches the facsimile of the header on (any status) or off (only the same employee's and
// only while the document is not closed). True when the statement ran.
bool PostaviFaksimilNaDokumentu(ado::TADOConnection& conn, bool Ukljuci, const QString& ZaglavljeID,
                                const QString& DjelatnikID);
// The facsimile authorisation dialog, shown again after a wrong password: the authorised
// employee's ID, empty when the employee gave up.
QString AutorizirajDjelatnikaZaFaksimil(ado::TADOConnection& conn);
// The authorisation by another user (TfrmIzborAutorizacijaKorisnika) with these filters: true
// when a user with the right approved.
bool AutorizirajKorisnika(const QString& filterKorisnici, const QString& filterPravaModuli,
                          const QString& naslov, const QString& opisPrava, bool samoDBO);
// The help text about the facsimile.
QString DohvatiPomocZaFaksimil();

} // namespace funkcije
