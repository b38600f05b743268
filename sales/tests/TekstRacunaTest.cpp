// The VAT rows of the text receipt on the test database, worked out by hand.
#include "sales/dokumenti/TekstRacuna.h"

#include "testsupport/NeutralneKuke.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace sales;

namespace {

// A restaurant bill: a drink with the consumption tax of 3 % beside retail lines without it. Each
// VAT row agrees with itself (base + VAT = its total) and the rows add up to the bill.
TEST(TekstRacuna, VatRowsOfLinesWithAConsumptionTax) {
    testsupport::postaviNeutralneKuke();
    const QString ro = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Restoran d.o.o.')");
    const QString vrsta =
        novi("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Računi krajnja potrošnja')");
    const QString racun =
        novi("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, Datum, Broj, "
             "IznosUkupnoPotrazuje, Gotovina, Uplata) VALUES ('" +
             ro + "', '" + vrsta + "', '2026-03-14', 1, 16.07, 16.07, 16.07)");
    const QString uCijeni = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                                 "('Porez je u cijeni', 1, 1)");
    struct {
        double pdv, pnp, iznos;
    } const stavke[] = {{25, 0, 10}, {25, 3, 1.07}, {13, 0, 5}};
    int rbr = 0;
    for (const auto& s : stavke)
        db().Execute(QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, NamjenaID, "
                                    "IzlaznaKolicina, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, "
                                    "IzlazniIznos) VALUES ('%1', %2, '%3', 1, %4, %5, %6)")
                         .arg(racun)
                         .arg(++rbr)
                         .arg(uCijeni)
                         .arg(s.pdv)
                         .arg(s.pnp)
                         .arg(s.iznos));
    db().Execute("DELETE FROM POSPrinteri; INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica, "
                 "POSRacunPodnozje) VALUES (1, 'Epson', '852', '#PDV_rekapitulacija#')");

    const QString tekst = FormirajPOSRacunPodnozje(db(), {1, ro, {}}, racun, false, false);
    QStringList redovi;
    for (const QString& r : tekst.split(QStringLiteral("\r\n")))
        if (r.startsWith(QStringLiteral("13%")) || r.startsWith(QStringLiteral("25%")) ||
            r.startsWith(QStringLiteral("PNP")))
            redovi << r;
    // 13 %: the retail 5.00 gives 5.00 / 1.13 = 4.4248 -> 4.42 and 0.58.
    // 25 %: the retail 10.00 gives 8.00 and 2.00; the drink 1.07 / 1.28 = 0.8359 -> 0.84, its tax
    // 0.84 x 3 % = 0.0252 -> 0.03 and its VAT the rest, 1.07 - 0.87 = 0.20: base 8.84, VAT 2.20 (VAT
    // taken on the unrounded base, 2 + 0.209, would print 2.21 beside the total 11.04).
    // 5.00 + 11.04 + 0.03 = 16.07, the bill.
    EXPECT_EQ(redovi, (QStringList{"13%:          4,42       0,58       5,00",
                                   "25%:          8,84       2,20      11,04",
                                   "PNP:          0,84                  0,03"}))
        << tekst.toStdString();
}

} // namespace
