// The price a chosen goods item brings to a sales item: which price and discount win (contract
// list, the partner's contract discounts, sales list, own price), the item's price for the unit,
// purpose, tax mode, currency and kind (hand-worked table), and the goods conditions read from
// the price lists of the test database.
#include "sales/dokumenti/CijenaRobeZaStavku.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales;
using namespace sales::dokumenti;

namespace {

// One row of the pricing table: inputs u and o, then the values expected from
// IzracunajCijenuStavke. The rows are filled positionally, so a field inserted or moved here
// silently shifts the numbers of the rows below.
struct Slucaj {
    const char* opis;
    UvjetiRobe u;
    OkolnostiStavke o;
    double C, R, p;
    // Empty means that the item must carry no return fee at all, which the check keeps apart from
    // a fee of zero.
    std::optional<double> N;
    // The sales list's price and the basic price, both expected net of tax and before discounts
    // even where C is gross or already reduced.
    double cjenik, osnovna;
};

// Goods that were found and have just an own price and a tax rate; each case adds the lists and
// discounts it needs. The rate here belongs to the goods, while the item's own rate is set apart
// as o.V.
UvjetiRobe roba(double vlastita, double porez = 25) {
    UvjetiRobe u;
    u.pronadjena = true;
    u.cijenaUzRobu = vlastita;
    u.porez = porez;
    return u;
}

// Each block builds its conditions from scratch and pushes one or more rows. A row holds copies of
// u and o, so a block can go on changing them for its next row without touching the one already
// pushed.
TEST(CijenaRobeZaStavku, PriceAndDiscountOfTheItem) {
    std::vector<Slucaj> slucajevi;
    {
        // Without a sales list its price is reported as 0, while the basic price falls back to the
        // own price of 10.
        Slucaj s{"own price only", roba(10), {}, 10, 0, 1, {}, 0, 10};
        slucajevi.push_back(s);
    }
    {
        // All three prices and three discounts compete here. The contract list gives both 8.5 and
        // its 5 %, so neither the sales list's 10 % nor the goods' contract 7 % is taken; the
        // sales list's 9 is still reported beside it.
        UvjetiRobe u = roba(10);
        u.cijenaIzUgovornogCjenika = 8.5;
        u.rabatUgovorni = 5;
        u.cijenaIzProdajnogCjenika = 9;
        u.rabatProdajni = 10;
        u.ugovorniRabatRobe = 7;
        slucajevi.push_back({"contract list wins with its discount", u, {}, 8.5, 5, 1, {}, 9, 8.5});
    }
    {
        // The price still comes from the sales list, 9; only the discount changes, from 10 to 3,
        // so price and discount are chosen separately.
        UvjetiRobe u = roba(10);
        u.cijenaIzProdajnogCjenika = 9;
        u.rabatProdajni = 10;
        OkolnostiStavke o;
        o.popustUzStavku = 3;
        slucajevi.push_back(
            {"sales list discount replaced by the partner's item discount", u, o, 9, 3, 1, {}, 9, 9});
    }
    {
        // Four discounts are on offer: 7 for the goods, 4 for the classifier, 3 for the partner's
        // item and 10 from the sales list. The most specific contract one, 7, must win, though it
        // is neither the largest nor the smallest.
        UvjetiRobe u = roba(10);
        u.cijenaIzProdajnogCjenika = 9;
        u.rabatProdajni = 10;
        u.ugovorniRabatRobe = 7;
        u.ugovorniRabatKlasifikatora = 4;
        OkolnostiStavke o;
        o.popustUzStavku = 3;
        slucajevi.push_back(
            {"contract discount of the goods before the classifier's", u, o, 9, 7, 1, {}, 9, 9});
    }
    {
        UvjetiRobe u = roba(10);
        u.ugovorniRabatKlasifikatora = 4;
        slucajevi.push_back({"classifier discount on the own price", u, {}, 10, 4, 1, {}, 0, 10});
    }
    {
        // C is the list's own gross price, 12.5, taken as it stands because the item keeps tax in
        // the price; the two reported prices stay at the net 10.
        UvjetiRobe u = roba(10);
        u.cijenaIzProdajnogCjenika = 10;
        u.cijenaSPDVProdajniCjenik = 12.5;
        OkolnostiStavke o;
        o.poCijeniSaPDVom = true;
        o.porezUCijeni = true;
        o.V = 25;
        slucajevi.push_back({"gross-price unit, tax in the price", u, o, 12.5, 0, 1, {}, 10, 10});
    }
    {
        // (12,60 - 0,10) / 1,25 = 10,00; the euro fee, the kuna one ignored.
        UvjetiRobe u = roba(10);
        u.cijenaIzProdajnogCjenika = 10;
        u.cijenaSPDVProdajniCjenik = 12.6;
        u.naknada = 0.5;
        u.naknadaEUR = 0.1;
        OkolnostiStavke o;
        o.poCijeniSaPDVom = true;
        o.naknadaUpisiva = true;
        o.V = 25;
        slucajevi.push_back(
            {"gross-price unit, return fee taken out of the gross price", u, o, 10, 0, 1, 0.1, 10, 10});
    }
    {
        // PU = 12,6 x 3 / 128 = 0,2953; VU = 12,6 x 25 / 128 = 2,4609; C = 12,6 - PU - VU.
        UvjetiRobe u = roba(10);
        u.cijenaIzProdajnogCjenika = 10;
        u.cijenaSPDVProdajniCjenik = 12.6;
        // The fee is present and may be written, yet N is expected empty: with consumption tax the
        // fee is neither split off nor subtracted.
        u.naknadaEUR = 0.1;
        OkolnostiStavke o;
        o.poCijeniSaPDVom = true;
        o.porezNaPotrosnju = true;
        o.naknadaUpisiva = true;
        o.V = 25;
        o.P = 3;
        // The two taxes must be rounded to four decimals before they are subtracted: 12.6 - 0.2953
        // - 2.4609 = 9.8438. Dividing straight by 1.28 gives 9.84375, which the 1e-9 tolerance
        // would reject.
        slucajevi.push_back({"gross-price unit, consumption tax", u, o, 9.8438, 0, 1, {}, 10, 10});
    }
    {
        // The list price 2 is multiplied by the header's rate: 2 x 7.5345 = 15.069. C keeps the
        // full precision and p carries the rate, while the two reported prices are rounded to
        // 15.07.
        UvjetiRobe u = roba(10);
        u.cijenaIzProdajnogCjenika = 2;
        u.prodajniCjenikValutaID = "{USD}";
        OkolnostiStavke o;
        o.valutaZaglavljaID = "{USD}";
        o.tecajZaglavlja = 7.5345;
        slucajevi.push_back(
            {"header in the price list's currency", u, o, 15.069, 0, 7.5345, {}, 15.07, 15.07});
        // The rate of 7.5345 is still set in o, but the currencies no longer match, so the price
        // stays 2 and p goes back to 1.
        o.valutaZaglavljaID = "{GBP}";
        slucajevi.push_back({"header in another currency", u, o, 2, 0, 1, {}, 2, 2});
    }
    {
        // (20 - 20 x 10 %) = 18; the partner's 5 % is overruled by the promotion's 15 %.
        UvjetiRobe u = roba(25);
        u.cijenaIzProdajnogCjenika = 20;
        u.rabatProdajni = 2;
        u.rabatVP = 10;
        u.rabatAkcija = 15;
        OkolnostiStavke o;
        // This flag moves the 10 % of rabatVP into the price, so C is 18 and R does not repeat it.
        // The list's ordinary 2 % loses as well, and the reported prices stay at 20, before any
        // discount.
        o.cijenaSRabatom = true;
        o.popustUzStavku = 5;
        slucajevi.push_back({"kind keeps the discount in the price", u, o, 18, 15, 1, {}, 20, 20});
    }
    {
        // There is no sales list, so the own price is the start: 10 + 0.3 + 0.2 = 10.5. The
        // special taxes go into C only; the basic price remains 10.
        UvjetiRobe u = roba(10);
        u.posebniPorez1 = 0.3;
        u.posebniPorez2 = 0.2;
        OkolnostiStavke o;
        o.poCijeniSaPDVom = true;
        o.neoporezivo = true;
        slucajevi.push_back({"untaxed purpose adds the special taxes", u, o, 10.5, 0, 1, {}, 0, 10});
    }
    {
        // 10 net + 25 % = 12,50 on an item whose purpose has the tax in the price.
        UvjetiRobe u = roba(10);
        OkolnostiStavke o;
        o.porezUCijeni = true;
        o.V = 25;
        slucajevi.push_back(
            {"net-price unit, tax in the price: the gross price", u, o, 12.5, 0, 1, {}, 0, 10});
        // 10 x 1,25 + 0,10 fee = 12,60; 10 x 1,28 with consumption tax.
        u.naknadaEUR = 0.1;
        o.naknadaUpisiva = true;
        slucajevi.push_back({"net-price unit, tax and fee in the price", u, o, 12.6, 0, 1, 0.1, 0, 10});
        // The fee settings are left over from the row before on purpose: under consumption tax the
        // result is 12.8 and not 12.9, and N is empty again.
        o.porezNaPotrosnju = true;
        o.P = 3;
        slucajevi.push_back(
            {"net-price unit, tax in the price, consumption tax", u, o, 12.8, 0, 1, {}, 0, 10});
        // Clears the tax rates, the fee flag and the consumption tax of the earlier rows, so that
        // only the two flags set next decide. The untaxed purpose must win over tax in the price.
        o = {};
        o.porezUCijeni = true;
        o.neoporezivo = true;
        slucajevi.push_back(
            {"net-price unit, untaxed purpose keeps the net price", u, o, 10, 0, 1, {}, 0, 10});
    }
    for (const Slucaj& s : slucajevi) {
        // Names the case in a failure message, since all the rows share the same checks.
        SCOPED_TRACE(s.opis);
        const CijenaStavke c = IzracunajCijenuStavke(s.u, s.o);
        EXPECT_NEAR(c.C, s.C, 1e-9);
        EXPECT_NEAR(c.R, s.R, 1e-9);
        EXPECT_NEAR(c.p, s.p, 1e-9);
        EXPECT_EQ(c.N.has_value(), s.N.has_value());
        // A failed EXPECT does not stop the test, so both sides are checked again before they are
        // dereferenced.
        if (c.N && s.N) {
            EXPECT_NEAR(*c.N, *s.N, 1e-9);
        }
        EXPECT_NEAR(c.IzlaznaCijenaCjenik, s.cjenik, 1e-9);
        EXPECT_NEAR(c.IzlaznaOsnovnaCijena, s.osnovna, 1e-9);
    }
}

// --- the goods conditions from the database ------------------------------------------------

QString noviCijenaRobe(const QString& sql) {
    // Expects an INSERT without its own RETURNING clause. The id comes back in braces and upper
    // case, which is why the checks below call toUpper() on ids they compare with it.
    return "{" + db().ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
}

// Builds one shop, one partner and two goods with overlapping lists, then reads the conditions for
// several dates and partners. The later steps reuse the rows of the earlier ones, so their order
// matters.
TEST(CijenaRobeZaStavku, GoodsConditionsFromThePriceLists) {
    // Starts with no price list or contract discount headers, so that those inserted below are the
    // only ones the lookups can find.
    db().Execute(
        "DELETE FROM FakturiranjeUgovorniRabatiStavke; DELETE FROM FakturiranjeUgovorniRabatiZaglavlja; "
        "DELETE FROM FakturiranjeProdajniCjenikZaglavlja; DELETE FROM FakturiranjeUgovorniCjenikZaglavlja");
    // The goods inserted below need both price columns. Altering a table takes its owner's rights
    // in PostgreSQL, hence the other connection; IF NOT EXISTS lets the test run again on the same
    // database.
    testsupport::vlasnikVeze(db()).Execute(
        "ALTER TABLE FakturiranjeRoba ADD COLUMN IF NOT EXISTS Cijena numeric(19, 4), "
        "ADD COLUMN IF NOT EXISTS CijenaEuro numeric(19, 4)");
    const QString ro = salestest::uViticama(
        salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Cijene d.o.o.')"));
    const QString euro = salestest::uViticama(salestest::euro());
    // The shop is a consignment store: the main web store's lists apply.
    const QString glavno =
        noviCijenaRobe("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                       "WebGlavnoSkladiste) VALUES ('" +
                       ro + "', 'Web', 1)");
    // The documents belong to this unit, but every list below is entered for glavno. The prices
    // can therefore be found only if the lookup moves from one unit to the other.
    const QString pj = noviCijenaRobe("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                                      "SkladisteKupciKomisija) VALUES ('" +
                                      ro + "', 'Komisija', 1)");
    const QString partner = noviCijenaRobe("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac')");
    const QString klasifikator = salestest::uViticama([] {
        // The classifier "Alat" added in the classifiers' register (once for the suite's database).
        const QString k = salestest::isporuceni(QStringLiteral("FakturiranjeKlasifikatori"),
                                                QStringLiteral("Naziv = 'Alat'"));
        return k.isEmpty() ? salestest::redSifarnika(QStringLiteral("TfrmFakturiranjeKlasifikatori"),
                                                     {{QStringLiteral("Oznaka"), QStringLiteral("ALAT")},
                                                      {QStringLiteral("Naziv"), QStringLiteral("Alat")}})
                           : k;
    }());
    const QString pdv = salestest::uViticama([] {
        // A VAT rate of 25 % changed to 13 % on 1.1.2024, as the administrator enters it in the VAT
        // rates' register (once for the suite's database).
        const QString p = salestest::isporuceni(QStringLiteral("PoreziNaDodanuVrijednostZaglavlja"),
                                                QStringLiteral("Oznaka = '13'"));
        return p.isEmpty() ? salestest::redSifarnikaSaStavkama(
                                 QStringLiteral("TfrmMaticniPoreziNaDodanuVrijednost"),
                                 {{QStringLiteral("Oznaka"), QStringLiteral("13")},
                                  {QStringLiteral("Naziv"), QStringLiteral("PDV 13")}},
                                 {{{QStringLiteral("OdDatuma"), QDateTime(QDate(2013, 1, 1), QTime(0, 0))},
                                   {QStringLiteral("Stopa"), 25}},
                                  {{QStringLiteral("OdDatuma"), QDateTime(QDate(2024, 1, 1), QTime(0, 0))},
                                   {QStringLiteral("Stopa"), 13}}},
                                 testsupport::connOwner())
                           : p;
    }());
    // The ids already went through uViticama, so a missing one is recognised by comparing with
    // what that function gives for an empty id. The test stops here instead of linking goods to a
    // missing row.
    ASSERT_FALSE(klasifikator == salestest::uViticama(QString()) || pdv == salestest::uViticama(QString()));
    // Holds the own price in both currencies, 75.345 = 10 x 7.5345, so the value read shows which
    // column the document's date selected.
    const QString cekic =
        noviCijenaRobe("INSERT INTO FakturiranjeRoba (Naziv, Cijena, CijenaEuro, KlasifikatorID, "
                       "PorezNaDodanuVrijednostID) VALUES ('Čekić', 75.345, 10, '" +
                       klasifikator + "', '" + pdv + "')");
    // Has no kuna price and no VAT rate of its own; only its euro price and classifier are set.
    const QString kljuc = noviCijenaRobe(
        "INSERT INTO FakturiranjeRoba (Naziv, CijenaEuro, KlasifikatorID) VALUES ('Ključ', 4, '" +
        klasifikator + "')");
    // vrsta completes the table name, Prodajni or Ugovorni. partnerID is pasted into the SQL as it
    // is, so the caller passes either NULL or an id already in quotes.
    const auto cjenik = [&](const QString& vrsta, const QString& partnerID, const QString& datum,
                            int vazeci) {
        return noviCijenaRobe(
            "INSERT INTO Fakturiranje" + vrsta +
            "CjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, ValutaID, PoslovniPartnerID, Datum, "
            "Vazeci) VALUES ('" +
            ro + "', '" + glavno + "', '" + euro + "', " + partnerID + ", '" + datum + "', " +
            QString::number(vazeci) + ")");
    };
    const QString prodajni = cjenik("Prodajni", "NULL", "2024-01-01", 1);
    const QString stari = cjenik("Prodajni", "NULL", "2023-01-01", 0);
    // The hammer stands twice in the valid list, with different values in each column checked, so
    // a mix of the two rows would show. The wrench is only in the list marked as not valid.
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "NabavnaCijena, Rabat, Rabat_VP, Rabat_akcija) VALUES ('" +
        prodajni + "', '" + cekic + "', 1, 8, 9.04, 6, 2, 0, 0), ('" + prodajni + "', '" + cekic +
        "', 2, 9, 10.17, 6.5, 3, 1, 4), ('" + stari + "', '" + kljuc + "', 1, 3, 3.39, 2, 1, 0, 0)");
    const QString ugovorni = cjenik("Ugovorni", "'" + partner + "'", "2024-01-01", 1);
    db().Execute(
        "INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "Rabat) VALUES ('" +
        ugovorni + "', '" + kljuc + "', 1, 3.5, 3.96, 1.5)");
    const QString rabati =
        noviCijenaRobe("INSERT INTO FakturiranjeUgovorniRabatiZaglavlja (RadnaOrganizacijaID, "
                       "PoslovnaJedinicaID, PoslovniPartnerID, Datum) VALUES ('" +
                       ro + "', '" + glavno + "', '" + partner + "', '2024-06-01')");
    // The discount is given for the classifier, which both goods share, so it is a candidate for
    // the wrench too.
    db().Execute(
        "INSERT INTO FakturiranjeUgovorniRabatiStavke (ZaglavljeID, KlasifikatorID, Rabat) VALUES ('" +
        rabati + "', '" + klasifikator + "', 6)");

    const ParametriRobe p = ParametriRobeZaglavlja(db(), ro, pj, partner, QDate(2025, 3, 1));
    EXPECT_EQ(p.prodajniCjenikPoslovnaJedinicaID.toUpper(), glavno);
    EXPECT_EQ(p.ugovorCjenikPoslovnaJedinicaID.toUpper(), glavno);
    EXPECT_EQ(p.valutaID.toUpper(), euro);

    // The hammer: the valid sales list's newest row, the classifier's contract discount.
    UvjetiRobe u = UcitajUvjeteRobe(db(), p, cekic);
    ASSERT_TRUE(u.pronadjena);
    EXPECT_EQ(u.naziv, "Čekić");
    // The rate in force on 1.3.2025, after the change from 25 to 13 on 1.1.2024.
    EXPECT_DOUBLE_EQ(u.porez, 13);
    EXPECT_DOUBLE_EQ(u.cijenaUzRobu, 10);
    EXPECT_FALSE(u.imaUgovornuCijenu());
    EXPECT_DOUBLE_EQ(u.Cijena(), 9);
    EXPECT_DOUBLE_EQ(u.CijenaSPDVom(), 10.17);
    EXPECT_DOUBLE_EQ(u.rabatVP, 1);
    EXPECT_DOUBLE_EQ(u.rabatAkcija, 4);
    // The classifier's contract 6 goes before the 3 of the sales list row, although the price
    // itself comes from that row.
    EXPECT_DOUBLE_EQ(u.Rabat(), 6);
    EXPECT_FALSE(u.RabatIzProdajnogCjenika());
    // The margin is the list price less the purchase price of the same row: 9 - 6.5 = 2.5.
    EXPECT_DOUBLE_EQ(u.RUCOsnovni(), 2.5);

    // The wrench: the partner's contract price and discount; the old list is not valid.
    u = UcitajUvjeteRobe(db(), p, kljuc);
    EXPECT_FALSE(u.imaProdajnuCijenu());
    EXPECT_DOUBLE_EQ(u.Cijena(), 3.5);
    EXPECT_DOUBLE_EQ(u.CijenaSPDVom(), 3.96);
    // The contract list's own discount wins over the classifier's 6 %, as in the table of the
    // first test.
    EXPECT_DOUBLE_EQ(u.Rabat(), 1.5);

    // Before 2023, another partner and before the discount list: the kuna own price, no contract.
    const QString drugi = noviCijenaRobe("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi')");
    u = UcitajUvjeteRobe(db(), ParametriRobeZaglavlja(db(), ro, pj, drugi, QDate(2022, 5, 1)), cekic);
    EXPECT_DOUBLE_EQ(u.cijenaUzRobu, 75.345);
    // The same VAT heading as above gives 25 here, because the date lies before the change to 13
    // %.
    EXPECT_DOUBLE_EQ(u.porez, 25);
    EXPECT_FALSE(u.imaProdajnuCijenu()); // no home currency period for 2022 here
    EXPECT_DOUBLE_EQ(u.Cijena(), 75.345);
    EXPECT_DOUBLE_EQ(u.Rabat(), 0);
    u = UcitajUvjeteRobe(db(), ParametriRobeZaglavlja(db(), ro, pj, partner, QDate(2024, 3, 1)), cekic);
    EXPECT_DOUBLE_EQ(u.Rabat(), 3); // the discount list starts in June: the sales list's discount
    EXPECT_TRUE(u.RabatIzProdajnogCjenika());

    // The partner's item discount: the group row valid on the date, none after a row without it
    // and none for a partner without sales conditions.
    const QString skupina =
        noviCijenaRobe("INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('Veleprodaja')");
    // Three periods of one group: 3 %, an explicit 0, and a row with no discount entered. The last
    // two must give different results.
    db().Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, PopustUzStavku) VALUES ('" +
        skupina + "', '2024-01-01', 3), ('" + skupina + "', '2024-07-01', 0), ('" + skupina +
        "', '2025-01-01', NULL)");
    db().Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RabatnaSkupinaID) "
                 "VALUES ('" +
                 partner + "', '2024-01-01', '" + skupina + "')");
    // The last day before the second row starts, so the first one still applies.
    EXPECT_EQ(PopustUzStavkuPartnera(db(), partner, QDate(2024, 6, 30)), std::optional<double>(3));
    EXPECT_EQ(PopustUzStavkuPartnera(db(), partner, QDate(2024, 8, 1)), std::optional<double>(0));
    // The newest row on the date decides even when its discount is NULL; the search does not go
    // back to the earlier 0.
    EXPECT_EQ(PopustUzStavkuPartnera(db(), partner, QDate(2025, 2, 1)), std::nullopt);
    // One day before both the partner's conditions and the group's first row begin.
    EXPECT_EQ(PopustUzStavkuPartnera(db(), partner, QDate(2023, 12, 31)), std::nullopt);
    EXPECT_EQ(PopustUzStavkuPartnera(db(), drugi, QDate(2024, 6, 30)), std::nullopt);
}

} // namespace
