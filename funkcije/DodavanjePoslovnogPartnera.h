#pragma once

// Inserting a business partner straight from a till or a web-shop order, with the
// duplicate-name check that keeps the registry free of copies.

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace funkcije {

// True when a partner has this Naziv1 and this Naziv2 (an empty Naziv2 matches an empty or
// missing one); an empty Naziv1 answers true at once.
bool PostojiPoslovniPartnerSNazivom(ado::TADOConnection& conn, const QString& Naziv1, const QString& Naziv2);

// Inserts the partner with the next free numeric code and answers its braced ID; empty when
// Naziv1 is empty, the name exists already ("Već postoji poslovni partner s tim nazivom.")
// or the insert failed (shown with the statement). Empty values are written as null.
QString DodajPoslovnogPartnera(ado::TADOConnection& conn, const QString& Naziv1, const QString& Naziv2,
                               const QString& Adresa, const QString& Mjesto, const QString& PorezniBroj,
                               const QString& Telefon, const QString& Email, const QString& DrzavaID);

// The partner of a web-shop order: found by tax number, else e-mail, else name; inserted
// under the name when none is found. More than one match answers empty with a message.
QString PronadjiPoslovnogPartneraZaWebShop(ado::TADOConnection& conn, const QString& Naziv,
                                           const QString& PorezniBroj, const QString& Email,
                                           const QString& Telefon, const QString& Adresa,
                                           const QString& Mjesto, const QString& DrzavaID);

} // namespace funkcije
