#pragma once

// The trial-balance tests' fixture: the ledger reports' year 2026 (FiksturaIzvjestaja.h) with
// an opening voucher of the shipped kind "Početno stanje" (described "PST") on 1.1.2026, one before the
// period, and the cost centre coded "99". Worked by hand over 2026:
//
//  PST 1   01.01.2026  91000 Žiro račun  1.000,00 /            93000 Oprema  300,00 /
//                      91200 Kupci Alfa    200,00 /            92200 Dobavljači   / 1.500,00
//  PST 2   20.12.2025  91000 77,00 / 92200 77,00 (before the period: not counted at all)
//
//  account          PD        PP        TD        TP        UD        UP        SD        SP
//  91000           1.000,00  0,00      900,00    750,00  1.900,00    750,00  1.150,00  0,00
//  91200             200,00  0,00    1.750,00    900,00  1.950,00    900,00  1.050,00  0,00
//  91400            (none)  (none)     100,00      0,00    100,00      0,00    100,00  0,00
//  92200               0,00 1.500,00   500,00    500,00    500,00  2.000,00    0,00  1.500,00
//  93000             300,00  0,00     (none)    (none)     300,00      0,00    300,00  0,00
//  94000            (none)  (none)     650,00      0,00    650,00      0,00    650,00  0,00
//  97500            (none)  (none)       0,00  1.750,00      0,00  1.750,00    0,00  1.750,00
//  Sveukupno       1.500,00 1.500,00 3.900,00  3.900,00  5.400,00  5.400,00  3.250,00 3.250,00

#include "ledger/izvjestaji/tests/FiksturaIzvjestaja.h"

namespace bilancatest {

class FiksturaBilance : public izvjestajitest::Fikstura {
protected:
    QString pst, k93000, ostalo;

    void SetUp() override {
        // The contracts, credits and plans of earlier tests hold the chart's accounts the
        // fixture makes anew.
        testsupport::connOwner().Execute("DELETE FROM FinancijskoKreditiZaglavlja; DELETE FROM "
                                         "FinancijskoPlanZaglavlja; UPDATE MjestaTroska SET "
                                         "KontoID = NULL WHERE KontoID IS NOT NULL");
        Fikstura::SetUp();
        using izvjestajitest::sql;
        // The shipped opening-balance kind, described "PST".
        pst = skalar(
            "SELECT d.ID FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
            "d.OpisDokumentaKnjizenjaID WHERE d.Naziv = 'Početno stanje' AND o.Naziv = 'PST'");
        ASSERT_FALSE(pst.isEmpty()) << "the initial data hold the opening-balance kind";
        k93000 = konto("93000", "9300", "Oprema", "Sintetički");
        ostalo = id("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" + sql(ro) +
                    ", '99', 'Ostalo')");
        QString z = temeljnica(pst, 1, "2026-01-01");
        stavka(z, 1, k91000, {}, {}, "PS žiro", "1000", "0");
        stavka(z, 2, k93000, {}, {}, "PS oprema", "300", "0");
        stavka(z, 3, k91200, alfa, {}, "PS kupac", "200", "0");
        stavka(z, 4, k92200, beta, {}, "PS dobavljač", "0", "1500");
        z = temeljnica(pst, 2, "2025-12-20");
        stavka(z, 1, k91000, {}, {}, "PS prošle", "77", "0");
        stavka(z, 2, k92200, beta, {}, "PS prošle", "0", "77");
    }
};

} // namespace bilancatest
