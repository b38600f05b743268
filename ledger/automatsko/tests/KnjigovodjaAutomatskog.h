#pragma once

// The bookkeeper the automatic posting suites play and the first step of their clean-up. The
// bookkeeper gets the ledger's rights the suite names through the rights routine (and the right to
// the important master data where he keeps them), his posting period, and, where the suite clears
// the earlier tests' vouchers as the administrator, the administrator's period too.

#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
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

// The account kinds (by name), the sides and the sales posting statuses (by mark) and the ledger's
// automatic status "A" a new installation ships, which the suites post with; a missing one fails
// the test, naming what the installation should have shipped.
inline void isporuceniSifrarnici(std::initializer_list<const char*> vrsteKonta,
                                 std::initializer_list<const char*> statusi) {
    ado::TADOConnection& c = testsupport::connOwner();
    const auto ima = [&c](const QString& tablica, const QString& uvjet) {
        EXPECT_NE(c.ExecuteScalar("SELECT count(*) FROM " + tablica + " WHERE " + uvjet).toInt(), 0)
            << "the initial data hold no row of " << tablica.toStdString() << " where "
            << uvjet.toStdString();
    };
    for (const char* v : vrsteKonta)
        ima(QStringLiteral("VrsteKonta"), "Naziv = '" + QString::fromUtf8(v) + "'");
    for (const char* s : statusi)
        ima(QStringLiteral("StatusiKnjizenja"), "Oznaka = '" + QString::fromLatin1(s) + "'");
    for (const char* s : {"Dugovna", "Potražna"})
        ima(QStringLiteral("Strane"), "Naziv = '" + QString::fromUtf8(s) + "'");
    ima(QStringLiteral("FinancijskoStatusi"), QStringLiteral("Oznaka = 'A'"));
}

} // namespace automatskotest
