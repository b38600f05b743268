#pragma once

// The bookkeeper of the fiscal module's ledger tests: the tests' program user with the rights of
// the three ledgers whose vouchers and VAT books he keeps, and the posting period open for the
// years the tests book in; the entity he books for is the administrator's row.
#include "platform/ado/TADOConnection.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/TestDatabase.h"

#include <QString>

namespace fiskaltest {

inline ado::TADOConnection& knjigovodja() {
    static bool pripremljen = false;
    if (!pripremljen) {
        pripremljen = true;
        for (const char* modul :
             {"Financijsko knjigovodstvo", "Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
            for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModula(QString::fromUtf8(modul), QString::fromLatin1(pravo));
        testsupport::postaviRazdobljeKnjizenja(testsupport::connMain());
    }
    return testsupport::connMain();
}

// A business entity (the columns and values of an INSERT into RadneOrganizacije after the table's
// name), written as the administrator writes it; its key.
inline QString subjektAdministratora(const QString& stupciIVrijednosti) {
    return testsupport::connOwner()
        .ExecuteScalar("INSERT INTO RadneOrganizacije " + stupciIVrijednosti + " RETURNING ID")
        .toString();
}

} // namespace fiskaltest
