// Contract price lists and rebates without a screen: the price rules of an item, marking a list
// as in force, the copy of a list (kuna into euro) and of an agreement, and the initialisation of
// a list from the one in force. Expected prices are worked by hand.
#include "masterdata/UgovorniCjenik.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// Runs the INSERT it is given and hands back the new row's key. The RETURNING clause is appended
// here, so the statement must come without one and without a closing semicolon.
QString idUgovora(const QString& sql) {
    return db().ExecuteScalar(sql + " RETURNING ID").toString();
}

// The rules are called directly, with no form and no database: each row is one change to an item,
// and the result of PromjenaCijeneUgovorneStavke is compared field by field. The two-way
// dependence is the point: net and gross price follow each other, while the margin either moves
// them or is recomputed from them.
TEST(UgovorniCjenikCijene, RulesOfAnItemFollowTheFieldThatChanged) {
    // Goods with 25 % VAT and a return fee of 0,10.
    const struct {
        // The column the user changed picks the rule. The value typed into it is already in prije,
        // so prije and poslije agree on that column. The four numbers stand in the order Cijena,
        // CijenaSPDV, NabavnaCijena, RUC.
        const char* stupac;
        CijeneUgovorneStavke prije;
        CijeneUgovorneStavke poslije;
    } slucajevi[] = {
        // (12,50 - 0,10) / 1,25 = 9,92; no purchase price: no margin.
        {"CijenaSPDV", {0, 12.5, 0, 0}, {9.92, 12.5, 0, 0}},
        // 10,00 x 1,25 + 0,10 = 12,60.
        {"Cijena", {10, 0, 0, 0}, {10, 12.6, 0, 0}},
        // A margin of 2,00 on a purchase price of 8,00: 10,00 and 12,60.
        {"RUC", {0, 0, 8, 2}, {10, 12.6, 8, 2}},
        // A new purchase price keeps the price and takes the margin from it.
        {"NabavnaCijena", {10, 12.6, 7, 0}, {10, 12.6, 7, 3}},
        // Without a purchase price a typed margin moves no price, and a price sets the margin to 0.
        {"RUC", {10, 12.6, 0, 5}, {10, 12.6, 0, 5}},
        {"Cijena", {11, 12.6, 0, 5}, {11, 13.85, 0, 0}},
        // With a purchase price, the margin follows a new price.
        {"CijenaSPDV", {0, 25.1, 15, 0}, {20, 25.1, 15, 5}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.stupac);
        // 25 is the VAT rate in percent and 0.10 the return fee, which is part of the gross price
        // but carries no VAT itself: 11 x 1,25 + 0,10 = 13,85. Backwards, the fee comes off first:
        // (25,10 - 0,10) / 1,25 = 20, and with a purchase price of 15 the margin is 5.
        const CijeneUgovorneStavke c = PromjenaCijeneUgovorneStavke(s.stupac, s.prije, 25, 0.10);
        // Compared with a tolerance, because sums such as 12,50 - 0,10 have no exact binary value.
        EXPECT_NEAR(c.Cijena, s.poslije.Cijena, 1e-9);
        EXPECT_NEAR(c.CijenaSPDV, s.poslije.CijenaSPDV, 1e-9);
        EXPECT_NEAR(c.NabavnaCijena, s.poslije.NabavnaCijena, 1e-9);
        EXPECT_NEAR(c.RUC, s.poslije.RUC, 1e-9);
    }
    // The rebate item's check looks at whether the two keys are filled, so made-up ones will do
    // here. Exactly one of them must be filled.
    EXPECT_EQ(ProvjeriStavkuRabata("{A}", "{B}"), "Ne možete upisati i klasifikator i robu.");
    // A key made of blanks counts as not filled.
    EXPECT_EQ(ProvjeriStavkuRabata(" ", ""), "Morate upisati klasifikator ili robu.");
    // An empty text is the answer for an item that may be saved.
    EXPECT_EQ(ProvjeriStavkuRabata("", "{B}"), "");
}

// Gives each test one company, two units, two customers, the currencies and two goods, and helpers
// that write lists and items straight into the tables. The fixture's fields hold the keys of those
// rows as text, ready to be joined into SQL.
class UgovorniCjenik : public ::testing::Test {
protected:
    // The currency keys come from two tables and must not be mixed: eur and kn are rows of Valute
    // and go on a list's header, while the stavke... ones are rows of FakturiranjeValute and go on
    // its items.
    QString ro, pj, pj2, kupac, kupac2, eur, kn, stavkeKn, stavkeEur, stavkeGbp, vijak, matica;

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        // Clears the headers of lists and agreements and the whole rate table. A leftover list in
        // force would change what marking, copying and initialising find, and a leftover period
        // could give a date another home currency.
        db().Execute("DELETE FROM FakturiranjeUgovorniCjenikZaglavlja; DELETE FROM "
                     "FakturiranjeUgovorniRabatiZaglavlja; DELETE FROM ValuteTecajevi");
        ro = idUgovora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Trgovina d.o.o.')");
        pj = idUgovora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" + ro +
            "', 'Veleprodaja', 'VP')");
        pj2 = idUgovora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" + ro +
            "', 'Maloprodaja', 'MP')");
        kupac = idUgovora("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Alfa d.o.o.')");
        kupac2 = idUgovora("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Beta d.d.')");
        // The currencies: the shipped ones where the database holds them; the rates are this table's.
        const auto valuta = [](const char* tablica, const char* naziv, const char* oznaka) {
            // The currency is looked up by its three-letter code and inserted only when no row has
            // it, so a second row with the same code never comes from here. The table is a
            // parameter because both currency tables are filled the same way.
            const QString postoji =
                db().ExecuteScalar(QStringLiteral("SELECT ID FROM %1 WHERE TroslovnaOznaka = '%2' LIMIT 1")
                                       .arg(QLatin1String(tablica), QLatin1String(oznaka)))
                    .toString();
            return !postoji.isEmpty()
                       ? postoji
                       : idUgovora(
                             QStringLiteral("INSERT INTO %1 (Naziv, TroslovnaOznaka) VALUES ('%2', '%3')")
                                 .arg(QLatin1String(tablica), QString::fromUtf8(naziv),
                                      QLatin1String(oznaka)));
        };
        kn = valuta("Valute", "Kuna", "HRK");
        eur = valuta("Valute", "Euro", "EUR");
        // Two home-currency periods that do not overlap: kuna up to 31.12.2022, euro from
        // 1.1.2023. The kuna's operator '/' means its amounts are divided by the rate: 100 /
        // 7,5345 = 13,2723. No period covers a date before 30.5.1994, and the refusal test depends
        // on that gap.
        db().Execute(
            "INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma, IskazOdDatuma, IskazDoDatuma, "
            "TecajValute, OperatorPretvaranja) VALUES ('" +
            kn + "', '1994-05-30', '2022-12-31', '2022-12-31', '2022-12-31', 7.5345, '/'), ('" + eur +
            "', '2023-01-01', '2099-12-31', NULL, NULL, NULL, NULL)");
        // The items' own currencies. The pound gets no period in the rate table above, so the copy
        // has no rate there to convert it by.
        stavkeKn = valuta("FakturiranjeValute", "kn", "HRK");
        stavkeEur = valuta("FakturiranjeValute", "eur", "EUR");
        stavkeGbp = valuta("FakturiranjeValute", "gbp", "GBP");
        // A VAT of 25 % that falls to 13 % on 1.1.2026, as the VAT register holds it.
        const QString pdv = salestest::redSifarnikaSaStavkama(
            "TfrmMaticniPoreziNaDodanuVrijednost", {{"Oznaka", "UC"}, {"Naziv", "PDV"}},
            {{{"OdDatuma", QDateTime(QDate(2013, 1, 1), QTime(0, 0))}, {"Stopa", 25}},
             {{"OdDatuma", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}, {"Stopa", 13}}});
        // A fatal failure in SetUp keeps the test body from running, so no test works with goods
        // that lack their VAT.
        ASSERT_FALSE(pdv.isEmpty());
        // Only vijak carries the return fee of 0,10; matica is inserted without one. Both share
        // the VAT whose rate depends on the list's date.
        vijak = idUgovora("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID, "
                          "AmbalazaIznosPovratneNaknadeEUR) VALUES ('UC vijak', '" +
                          pdv + "', 0.10)");
        matica = idUgovora(
            "INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('UC matica', '" + pdv +
            "')");
    }
    // Writes a list's header with the in-force flag exactly as given, past
    // OznaciUgovorniCjenikVazecim. A test can therefore set up any starting state, including
    // several lists in force at once.
    QString cjenik(const QString& partner, const QString& jedinica, const QString& valuta, const char* datum,
                   int vazeci) {
        return idUgovora(
            "INSERT INTO FakturiranjeUgovorniCjenikZaglavlja (RadnaOrganizacijaID, PoslovniPartnerID, "
            "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
            ro + "', '" + partner + "', '" + jedinica + "', '" + valuta + "', '" + datum + "', " +
            QString::number(vazeci) + ")");
    }
    // Writes one item as given, with no price rule applied, so the caller must pass a net price,
    // gross price and margin that fit together. An empty valuta is stored as NULL, and Akcija is 1
    // on each item. QString::number keeps six significant digits: 1234,567 would be stored as
    // 1234,57.
    void stavka(const QString& lista, int rb, const QString& roba, const QString& valuta, double cijena,
                double spdv, double nabavna, double ruc, double rabat) {
        db().Execute(
            "INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, ValutaID, "
            "Cijena, CijenaSPDV, NabavnaCijena, RUC, Rabat, Akcija) VALUES ('" +
            lista + "', " + QString::number(rb) + ", '" + roba + "', " +
            (valuta.isEmpty() ? QStringLiteral("NULL") : "'" + valuta + "'") + ", " +
            QString::number(cijena) + ", " + QString::number(spdv) + ", " + QString::number(nabavna) + ", " +
            QString::number(ruc) + ", " + QString::number(rabat) + ", 1)");
    }
    // Reads the flag from the database after the action under test; a NULL flag reads as "0", the
    // same as a list not in force.
    QString vazeci(const QString& id) {
        return db()
            .ExecuteScalar("SELECT isnull(Vazeci, 0) FROM FakturiranjeUgovorniCjenikZaglavlja WHERE ID = '" +
                           id + "'")
            .toString();
    }
};

TEST_F(UgovorniCjenik, MarkingInForceClearsOnlyTheListsOfTheSameCustomerUnitAndHomeCurrency) {
    const QString stari = cjenik(kupac, pj, eur, "2026-01-01", 1);
    const QString novi = cjenik(kupac, pj, eur, "2026-03-01", 0);
    // This list and the next two each differ from novi in one part of the key: the unit, the
    // customer, the currency. A condition dropped from the clearing would show as one failing
    // check below.
    const QString drugaJedinica = cjenik(kupac, pj2, eur, "2026-01-01", 1);
    const QString drugiKupac = cjenik(kupac2, pj, eur, "2026-01-01", 1);
    const QString kune = cjenik(kupac, pj, kn, "2022-01-01", 1);
    // On 1.3.2026 the home currency is the euro, so novi replaces stari, the one list with the
    // same customer, unit and currency.
    OznaciUgovorniCjenikVazecim(db(), novi);
    EXPECT_EQ(vazeci(novi), "1");
    EXPECT_EQ(vazeci(stari), "0");
    EXPECT_EQ(vazeci(drugaJedinica), "1");
    EXPECT_EQ(vazeci(drugiKupac), "1");
    EXPECT_EQ(vazeci(kune), "1") << "a list in another currency than the home one on the date";
    // A new list shows the goods' price in the list now in force as the old price.
    stavka(novi, 1, vijak, stavkeEur, 10, 12.6, 0, 0, 0);
    // The same goods a second time in one list, under a higher number: the lookup below has to
    // choose between 10 and 11.
    stavka(novi, 2, vijak, stavkeEur, 11, 13.85, 0, 0, 0);
    // The draft is not in force itself; its customer and unit lead to novi, which the marking
    // above put in force.
    const QString nacrt = cjenik(kupac, pj, eur, "2026-06-01", 0);
    // The result is optional: a pair of net and gross price, or nothing. The assertion has to come
    // before the pair is read.
    const auto stara = StaraCijenaUgovora(db(), nacrt, vijak);
    ASSERT_TRUE(stara);
    EXPECT_DOUBLE_EQ(stara->first, 11) << "the goods' newest item";
    EXPECT_DOUBLE_EQ(stara->second, 13.85);
    // The list in force has no item for matica, so there is no old price, which is not the same as
    // a price of 0.
    EXPECT_FALSE(StaraCijenaUgovora(db(), nacrt, matica));
    // For this customer and unit together no list is in force: the one of kupac2 is for pj, and
    // the one for pj2 belongs to kupac.
    EXPECT_FALSE(StaraCijenaUgovora(db(), cjenik(kupac2, pj2, eur, "2026-06-01", 0), vijak))
        << "another customer's list in force does not count";
}

// A list dated before any home currency: marking it in force is refused and changes nothing,
// so the list already in force stays the only one.
TEST_F(UgovorniCjenik, MarkingInForceWithoutAHomeCurrencyOnTheDateChangesNothing) {
    const QString stari = cjenik(kupac, pj, eur, "2026-01-01", 1);
    const QString bezValute = cjenik(kupac, pj, eur, "1990-01-01", 0);
    // Reaching the line after the call is a failure in itself. The message is compared whole,
    // since it tells the user both the reason and that the list was not marked.
    try {
        OznaciUgovorniCjenikVazecim(db(), bezValute);
        ADD_FAILURE() << "marked without a home currency";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Za datum cjenika nije definirana domaća valuta (Valute - tečajevi): "
                  "cjenik nije označen kao važeći.");
    }
    // Both flags are read again: had the old list been cleared before the refusal, the customer
    // would be left with no list in force.
    EXPECT_EQ(vazeci(bezValute), "0");
    EXPECT_EQ(vazeci(stari), "1");
}

TEST_F(UgovorniCjenik, CopyOfAKunaListIntoAEuroListConvertsKunaItemsKeepsNumbersAndPutsTheCopyInForce) {
    const QString izvor = cjenik(kupac, pj, kn, "2022-06-01", 1);
    const QString stari = cjenik(kupac, pj, eur, "2023-01-01", 1);
    // The four amounts are to be converted, the rebate of 5 is a percentage and must stay 5.
    stavka(izvor, 1, vijak, stavkeKn, 100, 125, 60, 40, 5);
    // An item without a currency of its own. The copy treats it as being in the kuna of its list:
    // 200 becomes 26,5446 and the new item is marked EUR.
    stavka(izvor, 2, matica, {}, 200, 250, 0, 0, 0);
    // The jump from 2 to 7 shows that the copy keeps the item numbers instead of counting anew.
    stavka(izvor, 7, vijak, stavkeGbp, 10, 12.5, 7, 3, 2.5);
    const QString nova = cjenik(kupac, pj, eur, "2023-02-01", 0);
    // Returns the number of items copied, the unconverted pound item included.
    EXPECT_EQ(KopirajUgovorniCjenik(db(), izvor, nova), 3);
    // At 7,5345 kn for 1 euro: 100 -> 13.2723, 125 -> 16.59, 60 -> 7.9634, 40 -> 5.3089; 200 -> 26.5446,
    // 250 -> 33.18; the pound item as it was.
    EXPECT_EQ(
        db().ExecuteScalar(
                "SELECT string_agg(RedniBroj || ':' || Cijena::float8 || '/' || CijenaSPDV::float8 || '/' || "
                "NabavnaCijena::float8 || '/' || RUC::float8 || '/' || Rabat::float8 || '/' || Akcija || '/' "
                "|| v.TroslovnaOznaka, ' ' ORDER BY RedniBroj) FROM FakturiranjeUgovorniCjenikStavke s "
                "JOIN FakturiranjeValute v ON v.ID = s.ValutaID WHERE ZaglavljeID = '" +
                nova + "'")
            .toString(),
        "1:13.2723/16.59/7.9634/5.3089/5/1/EUR 2:26.5446/33.18/0/0/0/1/EUR 7:10/12.5/7/3/2.5/1/GBP");
    // The test never marks the list itself: the copy does it, and by the same rule clears the
    // earlier euro list.
    EXPECT_EQ(vazeci(nova), "1");
    EXPECT_EQ(vazeci(stari), "0");
    EXPECT_EQ(vazeci(izvor), "1") << "the kuna list is not of the euro home currency";
}

TEST_F(UgovorniCjenik, AgreementCopyKeepsItsNumbersAndInitialisationTakesTheGrossPriceAtTheListsRate) {
    const QString rabati = idUgovora("INSERT INTO FakturiranjeUgovorniRabatiZaglavlja (RadnaOrganizacijaID, "
                                     "PoslovniPartnerID, Datum) VALUES ('" +
                                     ro + "', '" + kupac + "', '2026-01-01')");
    // Numbers 3 and 5 neither start at 1 nor follow each other, so renumbering by the copy would
    // be seen.
    db().Execute(
        "INSERT INTO FakturiranjeUgovorniRabatiStavke (ZaglavljeID, RedniBroj, RobaID, Rabat) VALUES ('" +
        rabati + "', 3, '" + vijak + "', 9), ('" + rabati + "', 5, '" + matica + "', 4)");
    const QString noviRabati = idUgovora("INSERT INTO FakturiranjeUgovorniRabatiZaglavlja "
                                         "(RadnaOrganizacijaID, PoslovniPartnerID, Datum) VALUES ('" +
                                         ro + "', '" + kupac + "', '2026-06-01')");
    EXPECT_EQ(KopirajUgovorneRabate(db(), rabati, noviRabati), 2);
    EXPECT_EQ(
        db().ExecuteScalar("SELECT string_agg(RedniBroj || ':' || Rabat::float8, ' ' ORDER BY RedniBroj) "
                           "FROM FakturiranjeUgovorniRabatiStavke WHERE ZaglavljeID = '" +
                           noviRabati + "'")
            .toString(),
        "3:9 5:4");

    // The list in force (dated 2025, VAT 25 %) priced vijak at 12,60 with VAT and rebate 5.
    const QString izvor = cjenik(kupac, pj, eur, "2025-01-01", 1);
    stavka(izvor, 1, vijak, stavkeEur, 10, 12.6, 8, 2, 5);
    // The list being filled is dated 2026, when the rate is 13 %; it already has one item.
    const QString lista = cjenik(kupac2, pj, eur, "2026-02-01", 0);
    // Takes number 1, so the item added by the initialisation must get number 2.
    stavka(lista, 1, matica, stavkeEur, 1, 1.13, 0, 0, 0);
    // Returns only the items added, not those the list already had.
    EXPECT_EQ(InicijalizirajUgovorniCjenik(db(), lista), 1);
    // (12,60 - 0,10) / 1,13 = 11.0619; no rebate, purchase price or margin.
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT RedniBroj || ':' || round(Cijena::numeric, 4) || '/' || "
                      "CijenaSPDV::float8 || '/' || NabavnaCijena::float8 || '/' || RUC::float8 || '/' || "
                      "Rabat::float8 FROM FakturiranjeUgovorniCjenikStavke WHERE ZaglavljeID = '" +
                      lista + "' AND RobaID = '" + vijak + "'")
                  .toString(),
              "2:11.0619/12.6/0/0/0");
}

} // namespace
