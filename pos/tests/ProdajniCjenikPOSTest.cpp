// Rules of the till's sales price list: the price without VAT and the margin after a price
// with VAT is typed, and the checks of a new list (currency against its date).
#include "pos/postavke/ProdajniCjenikPOS.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/TestDatabase.h"

#include "BlagajnaTestOkolina.h"
#include "masterdata/tests/IsporuceniRedovi.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace pos::postavke;

// The return fee is taken off before the VAT is divided out: (1.17 - 0.07) / 1.10 = 1.00. The
// margin is that price less the purchase price, and it is 0 when the purchase price is 0, not the
// whole price.
TEST(ProdajniCjenikPOS, PriceWithoutVatFollowsThePriceWithVat) {
    const struct {
        long double cijenaSPDV, naknada, porez, nabavna, cijena, ruc;
    } slucajevi[] = {
        {12.50L, 0, 25, 0, 10.00L, 0},         // 12,50 / 1,25; no purchase price: no margin
        {12.50L, 0, 25, 7.25L, 10.00L, 2.75L}, // margin 10,00 - 7,25
        {1.17L, 0.07L, 10, 0, 1.00L, 0},       // the return fee first: 1,10 / 1,10
        {10.00L, 0, 13, 0, 8.8496L, 0},        // 10 / 1,13 = 8,849557... to 4 decimals
    };
    for (const auto& s : slucajevi) {
        const CijenaBezPDV c = CijenaSPDV_onchange(s.cijenaSPDV, s.naknada, s.porez, s.nabavna);
        // Compared as whole ten-thousandths, so 8.8496 becomes 88496 and the binary remainders of
        // the division do not matter. Differences beyond the fourth decimal are not seen by this
        // check.
        EXPECT_EQ(std::llround(static_cast<double>(c.Cijena * 10000)),
                  std::llround(static_cast<double>(s.cijena * 10000)))
            << static_cast<double>(s.cijenaSPDV);
        EXPECT_EQ(std::llround(static_cast<double>(c.RUC * 10000)),
                  std::llround(static_cast<double>(s.ruc * 10000)));
    }
}

// The cases stand on both sides of the change of currency: 31 December 2022 is the last day for
// kuna and 1 January 2023 the first for euro, each tried with the right and the wrong currency.
TEST(ProdajniCjenikPOS, NewListNeedsItsFieldsAndTheCurrencyOfItsDate) {
    const QString pj = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
    const struct {
        QDate datum;
        const char* valuta;
        const char* poruka;
    } slucajevi[] = {
        {QDate(2023, 1, 1), "HRK", "- Cjenik od 1.1.2023. godine mora biti u Eurima. "},
        {QDate(2022, 12, 31), "EUR", "- Cjenik do 31.12.2022. godine mora biti u Kunama. "},
        {QDate(2022, 12, 31), "HRK", ""},
        {QDate(2023, 1, 1), "EUR", ""},
    };
    // Name and mark come from the functions that propose them for the date, so the currency is the
    // only thing that can be wrong.
    for (const auto& s : slucajevi)
        EXPECT_EQ(ProvjeriNoviCjenik(s.datum, NazivNovogCjenika(s.datum), OznakaNovogCjenika(s.datum), pj,
                                     s.valuta),
                  s.poruka)
            << s.datum.toString().toStdString() << " " << s.valuta;
    // With everything missing, all five messages come together, in this order and joined by line
    // breaks. A name of one space counts as missing, and without a date and currency there is no
    // message about their match.
    EXPECT_EQ(ProvjeriNoviCjenik({}, " ", "", "", ""), "- Nedostaje datum. \r\n- Nedostaje naziv. \r\n- "
                                                       "Nedostaje oznaka. \r\n- Nedostaje poslovna jedinica. "
                                                       "\r\n- Nedostaje valuta. ");
    EXPECT_EQ(NazivNovogCjenika(QDate(2026, 12, 19)), "Prodajni cjenik 19.12.2026.");
    EXPECT_EQ(OznakaNovogCjenika(QDate(2026, 12, 19)), "PC 19.12.2026.");
}

namespace {
// Adds RETURNING ID to the text and gives back the key of the new row, so sql must be a single
// INSERT with no closing semicolon and no RETURNING of its own.
QString redakCjenika(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql + " RETURNING ID").toString();
}
} // namespace

// A kuna list copied into a euro list: the newest row of each item only, kuna rows converted at
// 7,53450 ("/"), a row in another currency kept, special price levels left behind.
TEST(ProdajniCjenikPOS, CopyOfAKunaListIntoAEuroListConvertsTheKunaRows) {
    ado::TADOConnection& c = testsupport::connMain();
    // The rows go before the headers they refer to through ZaglavljeID.
    c.Execute(
        "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
    const postest::ValuteCjenika v = postest::isporuceneValute(c);
    // Short names bound to members of v, so v has to live as long as they are used. The old list's
    // header takes kn while its rows take fkn, a separate key.
    const QString &kn = v.kn, &fkn = v.fkn, &feur = v.feur, &fusd = v.fusd;
    const QString sok = redakCjenika(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Sok')");
    const QString caj = redakCjenika(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Čaj')");
    const QString stari =
        redakCjenika(c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, ValutaID, Vazeci) "
                        "VALUES ('Stari', '2022-06-01', '" +
                            kn + "', 1)");
    // The new header has no currency of its own here; the target currency reaches the copy through
    // the argument "EUR".
    const QString novi =
        redakCjenika(c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, Vazeci) "
                        "VALUES ('Novi', '2023-01-01', 0)");
    // An INSERT left open after the header's key: each call below adds the remaining values from
    // RedniBroj on and closes the bracket.
    const QString stavka =
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, ValutaID, "
        "Cijena, CijenaSPDV, NabavnaCijena, RUC, CijenaSPDVParty, Akcija) VALUES ('" +
        stari + "', ";
    // The older of two rows for the same item. Its prices of 8 and 10 must not appear in the new
    // list, since the row with RedniBroj 2 replaces it.
    c.Execute(stavka + "1, '" + sok + "', '" + fkn + "', 8, 10, 0, 0, NULL, 0)");
    // The row that is copied for this item. It carries a special price level of 50 and Akcija 1 to
    // show that the first is dropped and the second kept.
    c.Execute(stavka + "2, '" + sok + "', '" + fkn + "', 60.28, 75.35, 1.00, 59.28, 50, 1)");
    // Neither kuna nor euro, so its amounts must arrive unchanged, with the currency still fusd.
    c.Execute(stavka + "1, '" + caj + "', '" + fusd + "', 4, 5, 2, 2, NULL, 0)");

    // Three rows go in and two come out, one for each item; the result is the number of rows
    // written.
    EXPECT_EQ(KlonirajUNoviPOSProdajniCjenik(c, stari, novi, "EUR"), 2);

    ado::TADOQuery q;
    q.SetConnection(&c);
    // The order by name must match the order of the expected rows. Čaj before Sok holds under a
    // language collation; comparing plain bytes would put Č after S.
    q.SQL.SetText(
        "SELECT r.Naziv, s.RedniBroj, s.ValutaID::text, s.Cijena, s.CijenaSPDV, s.NabavnaCijena, s.RUC, "
        "s.CijenaSPDVParty, s.Akcija FROM FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba r ON "
        "r.ID = s.RobaID WHERE s.ZaglavljeID = '" +
        novi + "' ORDER BY r.Naziv");
    q.Open();
    // By hand: 60,28 / 7,5345 = 8,00053; 75,35 / 7,5345 = 10,00066; 1 / 7,5345 = 0,13272;
    // 59,28 / 7,5345 = 7,86781.
    const struct {
        // The price with VAT is rounded to 2 decimals, so 10.00066 gives 10.0000 and not 10.0007.
        // The other three amounts keep 4, as in 8.00053 to 8.0005.
        const char* roba;
        QString valuta;
        const char *cijena, *cijenaSPDV, *nabavna, *ruc;
        int akcija;
    } ocekivano[] = {
        {"Čaj", fusd, "4.0000", "5.0000", "2.0000", "2.0000", 0},
        {"Sok", feur, "8.0005", "10.0000", "0.1327", "7.8678", 1},
    };
    for (const auto& o : ocekivano) {
        // Stops the test when a row is missing, before its fields are read.
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName("Naziv").AsString(), QString::fromUtf8(o.roba));
        // Numbering starts again in the new list: the row copied for Sok had number 2 in the old
        // one.
        EXPECT_EQ(q.FieldByName("RedniBroj").AsInteger(), 1);
        // Both keys are put in lower case, as the same key may be written with either.
        EXPECT_EQ(q.FieldByName("ValutaID").AsString().toLower(), o.valuta.toLower());
        EXPECT_EQ(QString::number(q.FieldByName("Cijena").AsFloat(), 'f', 4), o.cijena);
        EXPECT_EQ(QString::number(q.FieldByName("CijenaSPDV").AsFloat(), 'f', 4), o.cijenaSPDV);
        EXPECT_EQ(QString::number(q.FieldByName("NabavnaCijena").AsFloat(), 'f', 4), o.nabavna);
        EXPECT_EQ(QString::number(q.FieldByName("RUC").AsFloat(), 'f', 4), o.ruc);
        EXPECT_TRUE(q.FieldByName("CijenaSPDVParty").IsNull());
        EXPECT_EQ(q.FieldByName("Akcija").AsInteger(), o.akcija);
        q.Next();
    }
    // Catches an additional row, such as the older price of Sok copied along with the newer one.
    EXPECT_TRUE(q.Eof());
}

// The price without VAT read from the item: the return fee of the list date's home currency
// (kuna until 2022, euro after) and the VAT rate valid on that date.
TEST(ProdajniCjenikPOS, PriceWithoutVatTakesTheFeeAndRateOfTheListsDate) {
    ado::TADOConnection& c = testsupport::connMain();
    postest::isporuceneValute(c);
    // A rate the law moved from 25 % to 13 % in 2024: a VAT header the administrator enters in the
    // VAT register.
    const QString pdv = salestest::redSifarnikaSaStavkama(
        "TfrmMaticniPoreziNaDodanuVrijednost", {{"Oznaka", "PC"}, {"Naziv", "PDV PC"}},
        {{{"OdDatuma", QDateTime(QDate(2012, 3, 1), QTime(0, 0))}, {"Stopa", 25}},
         {{"OdDatuma", QDateTime(QDate(2024, 1, 1), QTime(0, 0))}, {"Stopa", 13}}},
        testsupport::vlasnikVeze(c));
    // Without the key of the VAT header the item below could not be tied to its rates, and the
    // failures would point to the prices.
    ASSERT_FALSE(pdv.isEmpty());
    // The two fees differ clearly so that a mix-up shows: taking 0.07 for the list of 2022 would
    // give 12.93 / 1.25 = 10.344 and not 10.
    const QString sok = redakCjenika(
        c, "INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID, AmbalazaIznosPovratneNaknade, "
           "AmbalazaIznosPovratneNaknadeEUR) VALUES ('Sok PC', '" +
               pdv + "', 0.50, 0.07)");
    // The last case falls on the very day the new rate starts, which must already be 13 %; at 25 %
    // it would give 11.30 / 1.25 = 9.04. The middle one has no purchase price, so its margin is 0.
    const struct {
        QDate datum;
        double cijenaSPDV, nabavna;
        const char *cijena, *ruc;
    } slucajevi[] = {
        // (13,00 - 0,50 kn) / 1,25 = 10,0000; margin 10 - 1
        {QDate(2022, 6, 1), 13.00, 1.00, "10.0000", "9.0000"},
        // (12,57 - 0,07 EUR) / 1,25 = 10,0000
        {QDate(2023, 6, 1), 12.57, 0, "10.0000", "0.0000"},
        // from 2024 the rate is 13 %: (11,37 - 0,07) / 1,13 = 10,0000
        {QDate(2024, 1, 1), 11.37, 4.00, "10.0000", "6.0000"},
    };
    for (const auto& s : slucajevi) {
        const CijenaBezPDV r = CijenaBezPDVRobe(c, sok, s.datum, s.cijenaSPDV, s.nabavna);
        EXPECT_EQ(QString::number(static_cast<double>(r.Cijena), 'f', 4), s.cijena)
            << s.datum.toString().toStdString();
        EXPECT_EQ(QString::number(static_cast<double>(r.RUC), 'f', 4), s.ruc)
            << s.datum.toString().toStdString();
    }
    // The display currency of each period: 75,35 kn / 7,5345 = 10,00066 EUR; 10 EUR * 7,5345 = 75,345 kn.
    EXPECT_DOUBLE_EQ(CijenaUValutiIskaza(c, 75.35, QDate(2022, 6, 1)), 10.00);
    // 75.345 lies exactly between two cents and must go up to 75.35. The function returns amounts
    // already rounded to 2 decimals, as the comparison with 75.35 needs.
    EXPECT_DOUBLE_EQ(CijenaUValutiIskaza(c, 10.00, QDate(2023, 6, 1)), 75.35);
}

// A new list replaces the entity's inactive list of the unit and currency: only that one is
// found and deleted with its rows; the new header is stored trimmed and not valid.
TEST(ProdajniCjenikPOS, InactiveListFoundDeletedAndNewHeaderWritten) {
    ado::TADOConnection& c = testsupport::connMain();
    // Both tables are emptied because the counts further down cover all of their rows, not only
    // those of this test.
    c.Execute(
        "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
    const QString ro = redakCjenika(testsupport::vlasnikVeze(c),
                                    "INSERT INTO RadneOrganizacije (Naziv) VALUES ('PC d.o.o.')");
    const QString drugaRo = redakCjenika(testsupport::vlasnikVeze(c),
                                         "INSERT INTO RadneOrganizacije (Naziv) VALUES ('PC 2 d.o.o.')");
    const QString pj =
        redakCjenika(c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) "
                        "VALUES ('" +
                            ro + "', 'PC trgovina')");
    // A second unit of the same entity, so that a list can differ from the searched one by its
    // unit alone.
    const QString pj2 =
        redakCjenika(c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) "
                        "VALUES ('" +
                            ro + "', 'PC kafić')");
    const postest::ValuteCjenika v = postest::isporuceneValute(c);
    const QString &eur = v.eur, &kn = v.kn;
    const QString roba = redakCjenika(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Voda PC')");
    // Writes a header with exactly one row and returns its key. One row for each header lets the
    // counts of the two tables be compared directly after the deletion.
    const auto zaglavlje = [&](const QString& r, const QString& jedinica, const QString& valuta, int vazeci) {
        const QString id = redakCjenika(
            c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "ValutaID, Datum, Vazeci) VALUES ('" +
                   r + "', '" + jedinica + "', '" + valuta + "', '2026-01-01', " + QString::number(vazeci) +
                   ")");
        c.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, CijenaSPDV) "
                  "VALUES ('" +
                  id + "', 1, '" + roba + "', 1)");
        return id;
    };
    zaglavlje(ro, pj, eur, 1);      // in force
    zaglavlje(ro, pj, kn, 0);       // another currency
    zaglavlje(ro, pj2, eur, 0);     // another unit
    // The unit belongs to the first entity, yet the header names the second. That leaves the
    // entity as the only difference, and shows that the search compares the header's own entity.
    zaglavlje(drugaRo, pj, eur, 0); // another entity
    // Each of the four lists above misses the search by one condition, so the answer is an empty
    // text, which stands for no list found.
    EXPECT_EQ(ProvjeriNeaktivniPOSProdajniCjenik(c, ro, eur, pj), "");
    // Now a list meets all four conditions, and its key must come back.
    const QString neaktivni = zaglavlje(ro, pj, eur, 0);
    EXPECT_EQ(ProvjeriNeaktivniPOSProdajniCjenik(c, ro, eur, pj), neaktivni);

    // Takes the key that the search returned and removes the header together with its row.
    ObrisiPostojeciNeaktivniPOSProdajniCjenik(c, neaktivni);
    // Five headers less one leaves the four that did not match, and likewise for their rows.
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM FakturiranjeProdajniCjenikZaglavlja").toInt(), 4);
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke").toInt(), 4);
    // The total alone would also be 4 if a row of another list had gone, so the deleted list is
    // checked by its key.
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = '" +
                              neaktivni + "'")
                  .toInt(),
              0);

    // Mark and name have spaces at both ends on purpose, to be trimmed before they are stored.
    const QString novi = NovoZaglavljeProdajnogCjenika(
        c, {ro, "  PC 02.01.2026. ", " Prodajni cjenik 02.01.2026.  ", pj, eur, QDate(2026, 1, 2)});
    // Everything is joined into one text, where each comparison of a key adds true or false. A
    // wrong key shows as false in its place, while a NULL in any column would make the whole
    // result NULL.
    EXPECT_EQ(c.ExecuteScalar("SELECT Oznaka || '|' || Naziv || '|' || Vazeci || '|' || to_char(Datum, "
                              "'YYYY-MM-DD') || '|' || (RadnaOrganizacijaID = '" +
                              ro + "') || (PoslovnaJedinicaID = '" + pj + "') || (ValutaID = '" + eur +
                              "') FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = '" + novi + "'")
                  .toString(),
              "PC 02.01.2026.|Prodajni cjenik 02.01.2026.|0|2026-01-02|truetruetrue");
    // The header just written is itself inactive, so the next search finds it, and a further new
    // list would replace it. The keys are normalised first, so that a difference in notation does
    // not count.
    EXPECT_EQ(ado::text::normalizeGuid(ProvjeriNeaktivniPOSProdajniCjenik(c, ro, eur, pj)),
              ado::text::normalizeGuid(novi));
}
