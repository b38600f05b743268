#pragma once

// The bookkeeper the automatic posting suites play and the first step of their clean-up. The
// bookkeeper gets the ledger's rights the suite names through the rights routine (and the right to
// the important master data where he keeps them), his posting period, and, where the suite clears
// the earlier tests' vouchers as the administrator, the administrator's period too.

#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/TestDatabase.h"

#include <QString>
#include <initializer_list>

namespace automatskotest {

inline void knjigovodja(std::initializer_list<const char*> prava, bool vazniPodaci, bool razdobljeUprave) {
    for (const char* pravo : prava)
        testsupport::dajPravoModula(QStringLiteral("Financijsko knjigovodstvo"), QString::fromLatin1(pravo));
    if (vazniPodaci)
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    testsupport::postaviRazdobljeKnjizenja(testsupport::connMain());
    if (razdobljeUprave)
        testsupport::postaviRazdobljeKnjizenja(testsupport::connOwner());
}

// Posted vouchers are held by the database: the administrator clears their status first, as the
// journal does before a voucher may go.
inline void oslobodiProknjizene() {
    testsupport::connOwner().Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL");
}

} // namespace automatskotest
