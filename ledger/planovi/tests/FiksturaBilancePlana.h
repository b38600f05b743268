#pragma once

// The trial-balance tests' fixture on the shipped chart: the ledger reports' year 2026
// (FiksturaPocetnogPlana.h) with opening vouchers of the shipped kind "Početno stanje" typed
// into the journal window (the VAT book's dialogs it opens on the customer's and supplier's
// items confirmed), one on 1.1.2026 and one before the period, and the cost centre coded "99".
// Worked by hand over 2026:
//
//  PS 1   01.01.2026  1000 Transakcijski račun 1.000,00 /   0220 Postrojenja i oprema 300,00 /
//                     1200 Kupci u zemlji Alfa 200,00 /     2200 Dobavljači u zemlji Beta / 1.500,00
//  PS 1/2025 20.12.2025  1000 77,00 / 2200 Beta 77,00 (before the period: not counted at all)
//
//  account  PD        PP        TD        TP        UD        UP        SD        SP
//  0220       300,00  0,00       (none)    (none)    300,00    0,00      300,00  0,00
//  1000     1.000,00  0,00       900,00    750,00  1.900,00    750,00  1.150,00  0,00
//  1200       200,00  0,00     1.750,00    900,00  1.950,00    900,00  1.050,00  0,00
//  1400      (none)  (none)      100,00      0,00    100,00      0,00    100,00  0,00
//  2200         0,00 1.500,00    500,00    500,00    500,00  2.000,00    0,00  1.500,00
//  4191      (none)  (none)      650,00      0,00    650,00      0,00    650,00  0,00
//  7511      (none)  (none)        0,00  1.750,00      0,00  1.750,00    0,00  1.750,00
//  Sveukupno 1.500,00 1.500,00 3.900,00  3.900,00  5.400,00  5.400,00  3.250,00 3.250,00

#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

namespace bilancatest {

class FiksturaBilancePlana : public izvjestajitest::FiksturaPlana {
protected:
    QString ps, k0220, ostalo;

    void SetUp() override {
        FiksturaPlana::SetUp();
        ps = skalar("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Početno stanje'");
        k0220 = kontoID("0220");
        ASSERT_FALSE(ps.isEmpty() || k0220.isEmpty()) << "the shipped opening kind and equipment account";
        ostalo = mjestoTroska(ro, "99", "Ostalo");
        ASSERT_EQ(unesi(ro, "PST", "Početno stanje", QDate(2026, 1, 1),
                        {{"1000", "1000", "0", {}, "PS žiro"},
                         {"0220", "300", "0", {}, "PS oprema"},
                         {"1200", "200", "0", alfa, "PS kupac"},
                         {"2200", "0", "1500", beta, "PS dobavljač"}},
                        2)
                      .size(),
                  4);
        ASSERT_EQ(unesi(ro, "PST", "Početno stanje", QDate(2025, 12, 20),
                        {{"1000", "77", "0", {}, "PS prošle"}, {"2200", "0", "77", beta, "PS prošle"}}, 1)
                      .size(),
                  2);
    }
};

} // namespace bilancatest
