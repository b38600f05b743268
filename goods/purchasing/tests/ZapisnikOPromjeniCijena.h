#pragma once
// The class and kind "Zapisnik o promjeni cijena" as a new installation ships them, written back by
// the administrator where the database holds the module rights: the stock fixture's clean-up takes
// every class and kind away, and the storekeeper whose receipt changes a selling price may not make
// them (a database without modules lets the program make them itself).
#include "testsupport/TestDatabase.h"

#include "platform/ado/TADOConnection.h"

inline void vratiZapisnikOPromjeniCijena() {
    if (!testsupport::drziPravaModula())
        return;
    ado::TADOConnection& uprava = testsupport::connOwner();
    uprava.Execute("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Skladisno, Nabava, Prodaja, Proizvodnja) "
                   "SELECT 'Zapisnik o promjeni cijena', 0, 1, 1, 0 WHERE NOT EXISTS (SELECT 1 FROM "
                   "FakturiranjeKlaseDokumenata WHERE Naziv = 'Zapisnik o promjeni cijena')");
    uprava.Execute(
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, Dugovni, KlasaID) SELECT 'Zapisnik o "
        "promjeni cijena', 'ZPC', 1, ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Zapisnik o "
        "promjeni cijena' AND NOT EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = "
        "'Zapisnik o promjeni cijena') LIMIT 1");
}
