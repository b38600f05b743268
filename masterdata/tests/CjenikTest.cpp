// Sales price lists: the header rules (euro from 2023, kuna before), the valid-list toggle,
// the item price arithmetic, and the correction of a list for a VAT change or a price rise
// or cut (expected prices worked by hand).
#include "framework/ShellHooks.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/CijeneRobe.h"
#include "masterdata/ProdajniCjenik.h"
#include "masterdata/TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// Runs one INSERT and returns the key of the new row as text, ready to be placed between quotes in
// further SQL. The RETURNING clause is appended here, so the statement must end with its VALUES
// list, without a semicolon.
QString idCjenik(const QString& sql) {
    return db().ExecuteScalar(sql + " RETURNING ID").toString();
}

} // namespace

TEST(CjenikZaglavlje, CurrencyByDate) {
    // The two dates are the days on either side of the change: 1.1.2023 is the first day that
    // refuses the kuna and 31.12.2022 the last that refuses the euro.
    EXPECT_EQ(ProvjeriZaglavljeCjenika(QDate(2023, 1, 1), true, "HRK"),
              "- Cjenik od 1.1.2023. godine mora biti u Eurima.\r\n");
    EXPECT_EQ(ProvjeriZaglavljeCjenika(QDate(2022, 12, 31), true, "eur"),
              "- Cjenik do 31.12.2022. godine mora biti u Kunama.\r\n");
    // With neither a date nor a currency both lines come back in one text, each closed by CRLF.
    // The rule that ties currency to date adds no third line, as it has no date to go by.
    EXPECT_EQ(ProvjeriZaglavljeCjenika({}, false, ""),
              "- Niste upisali datum.\r\n- Niste izabrali valutu.\r\n");
    // An empty text means the header is accepted, so a caller can test the result for emptiness.
    EXPECT_EQ(ProvjeriZaglavljeCjenika(QDate(2022, 6, 1), true, "HRK"), "");
    EXPECT_EQ(ProvjeriZaglavljeCjenika(QDate(2023, 6, 1), true, "EUR"), "");
}

// The first argument names the field just changed; the braces hold Cijena, CijenaSPDV,
// NabavnaCijena and RUC in that order, then come the VAT rate and the deposit. The function
// returns the whole set with the dependent fields worked out again, which lets the second step
// feed the first result back in.
TEST(CjenikStavka, GuardedPriceRules) {
    // VAT 13 %, no deposit: 10 -> 11.30, with purchase price 8 the margin is 2.
    CijeneStavke c = PromjenaCijeneStavke("Cijena", {10, 0, 8, 0}, 13, 0);
    EXPECT_DOUBLE_EQ(c.CijenaSPDV, 11.30);
    EXPECT_DOUBLE_EQ(c.RUC, 2);
    // Typing the margin 3 gives 11 and leaves the price with VAT as it was.
    c.RUC = 3;
    c = PromjenaCijeneStavke("RUC", c, 13, 0);
    // The new price is the purchase price plus the margin, 8 + 3 = 11. At 13 % that would make
    // 12.43 with VAT, so the 11.30 expected below shows that this path leaves CijenaSPDV alone.
    EXPECT_DOUBLE_EQ(c.Cijena, 11);
    EXPECT_DOUBLE_EQ(c.CijenaSPDV, 11.30);
    // Without a purchase price the margin is 0; a price with VAT is not rounded back.
    c = PromjenaCijeneStavke("CijenaSPDV", {0, 10, 0, 5}, 25, 0.10);
    // The deposit comes off before the VAT is divided out: (10 - 0.10) / 1.25 = 7.92. Dividing
    // first would give 8 - 0.10 = 7.90.
    EXPECT_DOUBLE_EQ(c.Cijena, 7.92);
    // The margin of 5 passed in is replaced, not kept, once there is no purchase price to measure
    // it against.
    EXPECT_DOUBLE_EQ(c.RUC, 0);
}

namespace {

// Gives each test three articles at 25 % VAT, each in a classifier of its own, and one valid list
// dated 1.3.2024 without a currency or unit. There is no TearDown: rows stay behind and the next
// SetUp removes them by name, so a test that adds lists, articles or classifiers must begin their
// names with "Test C".
class Cjenik : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows that point at others go before the rows they point at: lists first, then articles,
        // then the classifiers and VAT codes the articles refer to. The pattern 'TC%' spares the
        // shipped code PDV25, which is read next.
        db().Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE Naziv LIKE 'Test C%';"
                     "DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test C%';"
                     "DELETE FROM FakturiranjeKlasifikatori WHERE Naziv LIKE 'Test C%';"
                     "DELETE FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka LIKE 'TC%'");
        // The shipped 25 %.
        pdv25 = db().ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV25'")
                    .toString();
        // Every article below carries this key. A fatal failure in SetUp makes GoogleTest skip the
        // test body, so a database without the code stops here and not later at some unrelated
        // price.
        ASSERT_FALSE(pdv25.isEmpty());
        klA = idCjenik("INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Test C A')");
        klB = idCjenik("INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Test C B')");
        klC = idCjenik("INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Test C C')");
        // One article per classifier lets a classifier range include or leave out exactly one of
        // them. The first two names also share the beginning "Test C kap", which the name
        // restriction relies on.
        kapa = roba("Test C kapa", klA);
        kaput = roba("Test C kaput", klB);
        sal = roba("Test C šal", klC);
        lista = idCjenik(
            "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, Vazeci) VALUES ('Test C lista', "
            "'2024-03-01', 1)");
    }
    // The name arrives as UTF-8 bytes and is decoded explicitly, so that "šal" reaches the
    // database with its first letter intact.
    QString roba(const char* naziv, const QString& kl) {
        return idCjenik(
            QString("INSERT INTO FakturiranjeRoba (Naziv, KlasifikatorID, PorezNaDodanuVrijednostID) VALUES "
                    "('%1', '%2', '%3')")
                .arg(QString::fromUtf8(naziv), kl, pdv25));
    }
    // Adds an item to the fixture's list: c is the price without VAT, s the price with VAT and nab
    // the purchase price. Nothing checks that they agree, so a test may pass any figures. When an
    // article has several items, the one with the highest rb is its current price. RUC is not
    // written here; tests that compare it set it themselves or let a correction do so.
    QString stavka(const QString& r, int rb, double c, double s, double nab) {
        return idCjenik(
            QString("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                    "CijenaSPDV, NabavnaCijena) VALUES ('%1', '%2', %3, %4, %5, %6)")
                .arg(lista, r)
                .arg(rb)
                .arg(c)
                .arg(s)
                .arg(nab));
    }
    struct Red {
        double Cijena, CijenaSPDV, RUC;
    };
    // Reads the item back from the database, one query per column, so the checks see what was
    // stored. The column text is put into the SELECT as it is, which is why an expression can be
    // passed as well as a name.
    Red red(const QString& s) {
        auto stupac = [&](const char* c) {
            return db()
                .ExecuteScalar(
                    QString("SELECT %1 FROM FakturiranjeProdajniCjenikStavke WHERE ID = '%2'").arg(c, s))
                .toDouble();
        };
        return {stupac("Cijena"), stupac("CijenaSPDV"), stupac("isnull(RUC, -99)")};
    }
    // A correction of the fixture's list with the other members at their defaults: as the first
    // run of the VAT test shows, that means a correction for VAT, of prices with VAT, over the
    // newest items only. Tests then set just what differs.
    KorekcijaCjenika korekcija() const {
        KorekcijaCjenika k;
        k.cjenikID = lista;
        k.datum = QDate(2024, 3, 1);
        return k;
    }
    QString pdv25, klA, klB, klC, kapa, kaput, sal, lista;
};

} // namespace

TEST_F(Cjenik, VatChangeRecalculatesEveryCurrentItem) {
    const QString s1 = stavka(kapa, 1, 10, 12.5, 8);
    // The same article with a lower RedniBroj than s2, which makes this row its price history. It
    // is passed over while samoZadnjeCijene holds and included once that is false.
    const QString staro = stavka(kaput, 1, 20, 25, 0);
    const QString s2 = stavka(kaput, 2, 4.99, 6.24, 0);
    // "s PDV-om" at 13 %: 10 * 1.13 = 11.30; 4.99 * 1.13 = 5.6387 -> 5.64
    KorekcijaCjenika k = korekcija();
    k.novaStopa = 13;
    // The result is the number of items changed: s1 and s2, but not the history row.
    EXPECT_EQ(KorigirajCjenik(db(), k), 2);
    EXPECT_DOUBLE_EQ(red(s1).CijenaSPDV, 11.30);
    EXPECT_DOUBLE_EQ(red(s1).Cijena, 10);
    EXPECT_DOUBLE_EQ(red(s2).CijenaSPDV, 5.64);
    EXPECT_DOUBLE_EQ(red(staro).CijenaSPDV, 25); // history row untouched
    // "bez PDV" at 25 %: 11.30 / 1.25 = 9.04, margin 9.04 - 8 = 1.04
    k.bezPDV = true;
    k.novaStopa = 25;
    // The second run starts from what the first one stored, so s1 goes in at 11.30 and not at its
    // original 12.50. With the history row included, three items change.
    k.samoZadnjeCijene = false;
    EXPECT_EQ(KorigirajCjenik(db(), k), 3);
    EXPECT_DOUBLE_EQ(red(s1).Cijena, 9.04);
    // Subtracting doubles can leave a tail in the last digits, so the margin is compared with a
    // tolerance.
    EXPECT_NEAR(red(s1).RUC, 1.04, 1e-9);
    EXPECT_DOUBLE_EQ(red(staro).Cijena, 20); // 25 / 1.25
}

TEST_F(Cjenik, RiseOrCutByPercentOrAmountWithRestrictions) {
    const QString s1 = stavka(kapa, 1, 10, 12.5, 8);
    const QString s2 = stavka(kaput, 1, 10, 12.5, 0);
    const QString s3 = stavka(sal, 1, 10, 12.5, 0);
    KorekcijaCjenika k = korekcija();
    k.zbogPDV = false;
    EXPECT_EQ(ProvjeriKorekciju(k), "Nije upisana vrijednost za sniženje/povećanje cijena.");
    // The amount is still missing here, yet the message is now about the classifiers. The range is
    // therefore checked before the amount, and only the first fault found is reported.
    k.sviKlasifikatori = false;
    EXPECT_EQ(ProvjeriKorekciju(k), "Nisu izabrani klasifikatori.");
    // A 10 % cut without VAT of the articles whose names begin with "Test C kap", classifiers A..B:
    // 10 -> 9, 9 * 1.25 = 11.25, margin 9 - 8 = 1.
    k.odKlasifikatora = "Test C A";
    // The bounds are classifier names, and both ends belong to the range: A brings in kapa and B
    // brings in kaput. Both article names also begin with "Test C kap", so the count of 2 needs
    // both conditions to let them through.
    k.doKlasifikatora = "Test C B";
    k.pocetakNaziva = "Test C kap";
    k.bezPDV = true;
    k.povecanje = false;
    k.iznos = 10;
    EXPECT_EQ(ProvjeriKorekciju(k), "");
    EXPECT_EQ(KorigirajCjenik(db(), k), 2);
    EXPECT_DOUBLE_EQ(red(s1).Cijena, 9);
    EXPECT_DOUBLE_EQ(red(s1).CijenaSPDV, 11.25);
    EXPECT_DOUBLE_EQ(red(s1).RUC, 1);
    EXPECT_DOUBLE_EQ(red(s2).Cijena, 9);
    EXPECT_DOUBLE_EQ(red(s3).Cijena, 10); // classifier C outside the range
    // A cut by the amount 1 with VAT of every article: 12.50 -> 11.50, 11.50 / 1.25 = 9.20.
    KorekcijaCjenika iznos = korekcija();
    // This correction is built afresh, so the range and name set on k do not carry over and all
    // three articles are affected. The sal item was skipped by the first run, which is why its
    // worked figures start from the original 12.50.
    iznos.zbogPDV = false;
    iznos.povecanje = false;
    iznos.postotak = false;
    // With postotak false the 1 is money, not a percentage: 12.50 - 1 = 11.50, where 1 % would
    // have given 12.375.
    iznos.iznos = 1;
    EXPECT_EQ(KorigirajCjenik(db(), iznos), 3);
    EXPECT_DOUBLE_EQ(red(s3).CijenaSPDV, 11.50);
    EXPECT_DOUBLE_EQ(red(s3).Cijena, 9.20);
}

TEST_F(Cjenik, MarkingValidClearsTheOtherValidListsOfTheUnitAndCurrency) {
    // SetUp does not clear this table, so a row from an earlier run is removed here. It can go at
    // this point because SetUp has already deleted the lists that named it.
    db().Execute("DELETE FROM RadneOrganizacije WHERE Naziv = 'Test C ro'");
    const QString ro = idCjenik("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test C ro')");
    // The three lists share the unit and leave the currency unset, so they compete with each
    // other. The fixture's own list has no unit and stays outside the group.
    const QString a = idCjenik(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, RadnaOrganizacijaID, Datum, Vazeci) "
        "VALUES ('Test C a', '" +
        ro + "', '2024-01-01', 1)");
    const QString b = idCjenik(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, RadnaOrganizacijaID, Datum, Vazeci) "
        "VALUES ('Test C b', '" +
        ro + "', '2024-02-01', 1)");
    const QString c = idCjenik(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, RadnaOrganizacijaID, Datum, Vazeci) "
        "VALUES ('Test C c', '" +
        ro + "', '2024-03-01', 0)");
    // Spells out NULL, so that a cleared mark of 0 and a missing one cannot be mistaken for each
    // other.
    auto vazeci = [](const QString& x) {
        const QVariant v = db().ExecuteScalar(
            "SELECT Vazeci FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = '" + x + "'");
        return v.isNull() ? QString("NULL") : v.toString();
    };
    OznaciCjenikVazecim(db(), c);
    EXPECT_EQ(vazeci(c), "1");
    // The two lists that lose their mark end differently: b, dated 1.2., holds 0, and a, dated
    // 1.1., holds NULL. Code that reads Vazeci must take both as not valid.
    EXPECT_EQ(vazeci(b), "0");
    EXPECT_EQ(vazeci(a), "NULL");
    // The same call on a list that is already valid takes the mark away again, 1 -> 0. It is a
    // toggle, so calling it twice does not leave the list valid.
    OznaciCjenikVazecim(db(), c);
    EXPECT_EQ(vazeci(c), "0");
}

namespace {

// Copies a list of three articles and four items. An item in kuna, or one without a currency in a
// kuna list, is converted; an item in another currency passes unchanged. Only the newest item of
// an article is copied, and numbering starts again at 1.
TEST_F(Cjenik, CopyOfAKunaListIntoAEuroListConvertsTheKunaItemsOnly) {
    ado::TADOConnection& c = db();
    c.Execute(
        "DELETE FROM ValuteTecajevi WHERE Naziv = 'TC tečaj'; DELETE FROM Valute WHERE Naziv LIKE 'TC%';"
        "DELETE FROM FakturiranjeValute WHERE Naziv LIKE 'TC%'");
    // The rate is entered for 31.12.2022, the day before the new list's date. The operator '/'
    // means that kuna amounts are divided by it: 100 / 7.5345 = 13.2723.
    c.Execute(
        "INSERT INTO ValuteTecajevi (Naziv, IskazOdDatuma, IskazDoDatuma, TecajValute, OperatorPretvaranja) "
        "VALUES ('TC tečaj', '2022-12-31', '2022-12-31', 7.5345, '/')");
    // The kuna and the euro: the shipped currencies where the database holds them.
    const auto valuta = [&c](const char* tablica, const char* naziv, const char* oznaka) {
        // An existing row with the code is reused, so the test does not put a second kuna or euro
        // beside the first. A row is added only when none is found, under a 'TC' name that the
        // deletes above clear on the next run.
        const QString postoji =
            c.ExecuteScalar(QStringLiteral("SELECT ID FROM %1 WHERE TroslovnaOznaka = '%2' "
                                           "LIMIT 1")
                                .arg(QLatin1String(tablica), QLatin1String(oznaka)))
                .toString();
        return !postoji.isEmpty()
                   ? postoji
                   : idCjenik(QStringLiteral("INSERT INTO %1 (Naziv, TroslovnaOznaka) VALUES ('%2', "
                                             "'%3')")
                                  .arg(QLatin1String(tablica), QLatin1String(naziv), QLatin1String(oznaka)));
    };
    // List headers refer to Valute and items to FakturiranjeValute, so each currency needs a key
    // from both tables. Mixing them up would link an item to a key of the wrong table.
    const QString kn = valuta("Valute", "TC kuna", "HRK");
    const QString eur = valuta("Valute", "TC euro", "EUR");
    const QString stavkeKn = valuta("FakturiranjeValute", "TC kn", "HRK");
    const QString stavkeEur = valuta("FakturiranjeValute", "TC eur", "EUR");
    const QString gbp =
        idCjenik("INSERT INTO FakturiranjeValute (Naziv, TroslovnaOznaka) VALUES ('TC gbp', 'GBP')");
    // The header's kuna matters to the items as well: kaput has no currency of its own and is
    // converted because its list is in kuna.
    c.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET ValutaID = '" + kn +
              "', Datum = '2022-06-01' "
              "WHERE ID = '" +
              lista + "'");
    // kapa in kuna; kaput twice (the newer item counts), without a currency; šal in pounds.
    c.Execute("UPDATE FakturiranjeProdajniCjenikStavke SET ValutaID = '" + stavkeKn +
              "', RUC = 40 WHERE ID = '" + stavka(kapa, 1, 100, 125, 60) + "'");
    // The older kaput item. If the copy took this one, the price would come out as 1 / 7.5345 =
    // 0.1327 instead of 26.5446, and taking both would make the count 4.
    stavka(kaput, 1, 1, 1, 1);
    // The call to stavka runs while the text is being put together, so the item exists before the
    // UPDATE that names its key is executed.
    c.Execute("UPDATE FakturiranjeProdajniCjenikStavke SET RUC = 0 WHERE ID = '" +
              stavka(kaput, 2, 200, 250, 0) + "'");
    c.Execute("UPDATE FakturiranjeProdajniCjenikStavke SET ValutaID = '" + gbp + "', RUC = 3 WHERE ID = '" +
              stavka(sal, 1, 10, 12.5, 7) + "'");
    const QString nova =
        idCjenik("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, Vazeci, ValutaID) "
                 "VALUES ('Test C nova', '2023-01-01', 1, '" +
                 eur + "')");

    // Three of the four source items are copied, one for each article.
    EXPECT_EQ(KopirajCjenik(c, lista, nova), 3);

    ado::TADOQuery q;
    q.SetConnection(&c);
    // The order by article name must match the order of the expected rows below, because the two
    // are walked side by side.
    q.SQL.SetText(
        "SELECT r.Naziv, s.RedniBroj, s.ValutaID, s.Cijena, s.CijenaSPDV, s.NabavnaCijena, s.RUC FROM "
        "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
        "s.ZaglavljeID = '" +
        nova + "' ORDER BY r.Naziv");
    q.Open();
    // The price without VAT, the purchase price and the margin are expected to four decimals, the
    // price with VAT to two: 125 / 7.5345 = 16.5904 -> 16.59. It is converted directly and not
    // worked out again from the rounded 13.2723.
    const struct {
        const char* naziv;
        QString valuta;
        double cijena, spdv, nabavna, ruc;
    } ocekivano[] = {
        // Worked at 7.5345 kn for 1 euro: 100 -> 13.2723, 125 -> 16.59, 60 -> 7.9634, 40 -> 5.3089.
        {"Test C kapa", stavkeEur, 13.2723, 16.59, 7.9634, 5.3089},
        {"Test C kaput", stavkeEur, 26.5446, 33.18, 0, 0},
        {"Test C šal", gbp, 10, 12.5, 7, 3},
    };
    ASSERT_EQ(q.RecordCount(), 3);
    for (const auto& o : ocekivano) {
        SCOPED_TRACE(o.naziv);
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName("Naziv").AsString(), QString::fromUtf8(o.naziv));
        // The kaput item had number 2 in the source list and still becomes 1 in the copy.
        EXPECT_EQ(q.FieldByName("RedniBroj").AsInteger(), 1);
        // The query shows keys in braces and upper case, while those from RETURNING are plain
        // text. Both sides are brought to one form before they are compared.
        EXPECT_EQ(q.FieldByName("ValutaID").AsString().toLower().remove('{').remove('}'), o.valuta.toLower());
        EXPECT_DOUBLE_EQ(q.FieldByName("Cijena").AsFloat(), o.cijena);
        EXPECT_DOUBLE_EQ(q.FieldByName("CijenaSPDV").AsFloat(), o.spdv);
        EXPECT_DOUBLE_EQ(q.FieldByName("NabavnaCijena").AsFloat(), o.nabavna);
        EXPECT_DOUBLE_EQ(q.FieldByName("RUC").AsFloat(), o.ruc);
        q.Next();
    }
    // A copy between two kuna lists changes nothing but the numbering.
    c.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET ValutaID = '" + kn + "' WHERE ID = '" + nova +
              "'");
    // The items of the first copy must go, or the sum below would cover both copies.
    c.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = '" + nova + "'");
    EXPECT_EQ(KopirajCjenik(c, lista, nova), 3);
    // The sum is 387.5. The older kaput item would add 1, and a conversion would shrink the total,
    // so one figure covers both. The target keeps its 2023 date, which shows that kuna to kuna is
    // left alone even then.
    EXPECT_DOUBLE_EQ(c.ExecuteScalar("SELECT sum(CijenaSPDV) FROM FakturiranjeProdajniCjenikStavke WHERE "
                                     "ZaglavljeID = '" +
                                     nova + "'")
                         .toDouble(),
                     125 + 250 + 12.5);
    // SetUp does not clear exchange rates, so this one is removed here and cannot be picked up by
    // another test.
    c.Execute("DELETE FROM ValuteTecajevi WHERE Naziv = 'TC tečaj'");
}

} // namespace

namespace {

// The goods list of a list's item entry: per article one row with its VAT rate on the list's
// date, the price of its newest item in the valid lists of the list's unit (not of an invalid
// list or another unit), and its stock in the entity: over all units and in the list's unit,
// for the year of the date, and with the year before when the entity counts it.
TEST_F(Cjenik, GoodsListOfTheItemEntryTakesTheUnitsValidPriceStockAndRate) {
    ado::TADOConnection& c = db();
    // Stock goes first because it names articles, units and entities, and the units go before the
    // entities they belong to. The lists that name these units were already deleted by SetUp.
    testsupport::vlasnikVeze(c).Execute(
        "DELETE FROM FakturiranjeStanje WHERE RobaID IN (SELECT ID FROM FakturiranjeRoba WHERE Naziv "
        "LIKE 'Test C%');"
        "DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test C%';"
        "DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test C%'");
    const QString ro = idCjenik("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test C ro')");
    // A second entity, used only to hold stock of the same article that the goods list must not
    // count.
    const QString drugi = idCjenik("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test C drugi')");
    const QString pjA =
        idCjenik("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES "
                 "('" +
                 ro + "', 'Test C pj A', 'TCA')");
    const QString pjB =
        idCjenik("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES "
                 "('" +
                 ro + "', 'Test C pj B', 'TCB')");
    // kapa's VAT falls from 25 to 13 on 1.6.2024, as the VAT register holds it.
    const QString pdv = salestest::redSifarnikaSaStavkama(
        "TfrmMaticniPoreziNaDodanuVrijednost", {{"Oznaka", "TC13"}, {"Naziv", "PDV"}},
        {{{"OdDatuma", QDateTime(QDate(2013, 1, 1), QTime(0, 0))}, {"Stopa", 25}},
         {{"OdDatuma", QDateTime(QDate(2024, 6, 1), QTime(0, 0))}, {"Stopa", 13}}});
    ASSERT_FALSE(pdv.isEmpty());
    // Only kapa gets the code with the falling rate. The kaput article stays at the shipped 25 %,
    // so the July check can tell a rate taken by date from one applied to every article.
    c.Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = '" + pdv + "' WHERE ID = '" + kapa +
              "'");
    // The lists are in the home currency of their dates: the shipped euro's period from 2023.
    const QString eur = funkcije::IDDomaceValute(c, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    ASSERT_FALSE(eur.isEmpty());
    // All lists made here share the entity and the currency, and differ only in unit, date and
    // validity.
    const auto listaJedinice = [&](const QString& naziv, const QString& pj, const char* datum, int vazeci) {
        return idCjenik(
            QString("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('%1', '%2', '%3', '%4', '%5', %6)")
                .arg(naziv, ro, pj, eur, datum)
                .arg(vazeci));
    };
    const auto cijena = [&](const QString& l, const QString& r, int rb, double cij, double spdv, double nab) {
        c.Execute(
            QString("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                    "CijenaSPDV, NabavnaCijena) VALUES ('%1', '%2', %3, %4, %5, %6)")
                .arg(l, r)
                .arg(rb)
                .arg(cij)
                .arg(spdv)
                .arg(nab));
    };
    // Unit A has two valid lists: the older one prices only kapa, the newer only kaput. Both
    // articles must get a price, so the search has to cover all valid lists of the unit and not
    // just the latest. Within the older list the second item, 9 / 11.25 / 6, is the newest.
    const QString stariA = listaJedinice("Test C stari A", pjA, "2024-01-01", 1);
    cijena(stariA, kapa, 1, 8, 10, 5);
    cijena(stariA, kapa, 2, 9, 11.25, 6);
    cijena(listaJedinice("Test C novi A", pjA, "2024-02-01", 1), kaput, 1, 5, 6.25, 4);
    // This invalid list and unit B's list below are both dated after the lists of unit A that hold
    // kapa's price. If the date alone decided, 99 or 50 would appear in place of 9.
    cijena(listaJedinice("Test C nevazeci A", pjA, "2024-02-15", 0), kapa, 1, 99, 99, 99);
    cijena(listaJedinice("Test C B", pjB, "2024-02-15", 1), kapa, 1, 50, 50, 50);
    // For 2024 the entity holds 5 in unit A and 3 in unit B, together 8. The 100 from 2023 counts
    // only with the entity's setting for the previous year, the 1000 from 2022 not at all, and the
    // 7 belongs to the other entity.
    testsupport::vlasnikVeze(c).Execute(
        QString("INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, "
                "Stanje) VALUES ('%1', '%2', '%4', 2024, 5), ('%1', '%3', '%4', 2024, 3), ('%1', '%2', "
                "'%4', 2023, 100), ('%1', '%2', '%4', 2022, 1000), ('%5', '%2', '%4', 2024, 7)")
            .arg(ro, pjA, pjB, kapa, drugi));

    ado::TADOQuery q;
    q.SetConnection(&c);
    // Joins every row found for the article, so a duplicate row would show in the compared text.
    // NULL is printed as "-" to keep it apart from 0. After name and classifier come the rate, the
    // three prices, the stock over all units and, last, the stock in the list's unit.
    const auto red = [&](const QString& roba) {
        QStringList redovi;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("ID").AsString().contains(roba, Qt::CaseInsensitive)) {
                QStringList r{q.FieldByName("Naziv").AsString(), q.FieldByName("Klasifikator").AsString()};
                for (const char* s :
                     {"Porez", "Cijena", "CijenaSPDV", "NabavnaCijena", "Stanje", "Veleprodaja"})
                    r << (q.FieldByName(s).IsNull() ? "-" : QString::number(q.FieldByName(s).AsFloat()));
                redovi << r.join('|');
            }
        return redovi.join(" / ");
    };
    // On 1.3.2024 the rate is still 25. The stock of kapa is 5 + 3 = 8 in all and 5 in unit A;
    // kaput has no stock rows and shows dashes, not zeros.
    OtvoriRobuCjenika(q, {ro, pjA, QDate(2024, 3, 1)});
    EXPECT_EQ(red(kapa), "Test C kapa|Test C A|25|9|11.25|6|8|5");
    EXPECT_EQ(red(kaput), "Test C kaput|Test C B|25|5|6.25|4|-|-");
    // On 1.7.2024 the rate of 13 has applied for a month. Unit B's list prices only kapa, so kaput
    // stays in the goods list with its rate but without prices.
    OtvoriRobuCjenika(q, {ro, pjB, QDate(2024, 7, 1)});
    EXPECT_EQ(red(kapa), "Test C kapa|Test C A|13|50|50|50|8|3");
    EXPECT_EQ(red(kaput), "Test C kaput|Test C B|25|-|-|-|-|-");
    // With the setting on, the 100 from 2023 is added to both figures: 8 + 100 = 108 and 5 + 100 =
    // 105. The 1000 from 2022 stays out.
    c.Execute("UPDATE RadneOrganizacije SET RobnoStanjeIZaPrethodnuGodinu = 1 WHERE ID = '" + ro + "'");
    OtvoriRobuCjenika(q, {ro, pjA, QDate(2024, 3, 1)});
    EXPECT_EQ(red(kapa), "Test C kapa|Test C A|25|9|11.25|6|108|105");
    // SetUp deletes articles but not stock, units or entities, so this test clears its own. The
    // lists go before the units they name.
    testsupport::vlasnikVeze(c).Execute(
        "DELETE FROM FakturiranjeStanje WHERE RobaID = '" + kapa +
        "'; DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE Naziv LIKE 'Test C%';"
        "DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test C%';"
        "DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test C%'");
}

TEST(PretragaRobe, NumbersSeekCodesExactlyTextsSeekNamesByPattern) {
    // Each case fills either vrijednost, for an exact seek in stupac, or filter, for a search by
    // pattern. Eight digits are sought as a bar code and seven as a mark, or as a catalogue mark
    // when kataloska is set. A leading # seeks the catalogue mark by its beginning. Other text is
    // a name: its beginning by default, or after a leading % a set of parts that must all occur.
    // An apostrophe is doubled inside the SQL text, so d'or becomes d''or.
    const struct {
        const char* tekst;
        bool kataloska;
        const char* stupac;
        const char* vrijednost;
        const char* filter;
        const char* nema;
    } slucajevi[] = {
        {"38512345", false, "BarCode", "38512345", "", "Ne postoji roba s Bar kodom: \"38512345\""},
        {"1234567", false, "Oznaka", "1234567", "", "Ne postoji roba s Oznakom: \"1234567\""},
        {"1234567", true, "KataloskaOznaka", "1234567", "",
         "Ne postoji roba s Kataloškom oznakom: \"1234567\""},
        {"#AB1", false, "KataloskaOznaka", "", "KataloskaOznaka LIKE 'AB1%'",
         "Ne postoji roba KataloskaOznaka: \"#AB1\""},
        {"%coca%cola", false, "Naziv", "", "Naziv LIKE '%coca%' AND Naziv LIKE '%cola%'",
         "Ne postoji roba Naziv: \"%coca%cola\""},
        {"%cola", false, "Naziv", "", "Naziv LIKE '%cola%'", "Ne postoji roba Naziv: \"%cola\""},
        {"d'or 12", false, "Naziv", "", "Naziv LIKE 'd''or 12%'", "Ne postoji roba Naziv: \"d'or 12\""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        const PretragaRobe p = UvjetPretrageRobe(QString::fromUtf8(s.tekst), s.kataloska);
        EXPECT_EQ(p.stupac, s.stupac);
        EXPECT_EQ(p.vrijednost, s.vrijednost);
        EXPECT_EQ(p.filter, s.filter);
        EXPECT_EQ(p.nema, QString::fromUtf8(s.nema));
    }
}

TEST_F(Cjenik, SearchPartsAllOccurInTheFoundNames) {
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText("SELECT Naziv FROM FakturiranjeRoba WHERE Naziv LIKE 'Test C%' ORDER BY Naziv");
    q.Open();
    // The text becomes two conditions, '%kap%' and '%ut%'. "Test C kapa" meets only the first,
    // "Test C šal" neither, so kaput alone is left.
    q.SetFilter(UvjetPretrageRobe("%kap%ut", false).filter);
    q.SetFiltered(true);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Test C kaput");
    // The filter is still switched on, so the new text applies at once without reopening the
    // query. The lower-case input finds "Test C ka", so letter case does not matter.
    q.SetFilter(UvjetPretrageRobe("test c ka", false).filter);
    EXPECT_EQ(q.RecordCount(), 2) << "kapa and kaput begin with it";
}

} // namespace

// The correction dialog as the user fills it: a "from" classifier sets "to" alike and selects
// the range, the typed amount reaches the correction, the VAT code puts its rate in the box;
// a range without its end is refused before anything changes.
TEST_F(Cjenik, CorrectionDialogDrivesTheCorrection) {
    // Neutral hooks go in first and only the activity log is replaced afterwards; in the other
    // order the recorder would be overwritten.
    testsupport::postaviNeutralneKuke();
    QStringList zapisnik; // action | data of each activity-log row
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString&, const QString&,
                                                 const QString& akcija, const QString& podatak) {
        zapisnik << akcija + " | " + podatak;
    };
    testsupport::ScriptedDialogs seam;
    // The unit's PoCijeniSaPDVom is what makes the dialog open with rbBezPDV chosen, as checked
    // below.
    const QString jedinica = idCjenik(
        "INSERT INTO FakturiranjePoslovneJedinice (Naziv, PoCijeniSaPDVom) VALUES ('Test C jedinica', 1)");
    const QString s1 = stavka(kapa, 1, 10, 12.5, 8);
    const QString s2 = stavka(kaput, 1, 10, 12.5, 0);
    TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa dlg(nullptr, db(), lista, jedinica,
                                                             QDate(2024, 3, 1), true);
    EXPECT_TRUE(dlg.rbBezPDV->isChecked()) << "the unit sells at prices with VAT";
    // The lists hold the keys as the data layer shows them (braced, upper case).
    const auto kljuc = [](QString k) { return k.remove('{').remove('}').toLower(); };
    // Returns the position of a key in the box, or -1 if it is absent. Keys are compared without
    // braces and in lower case, since those from RETURNING are written differently.
    const auto indeks = [&](const QComboBox* c, const QString& k) {
        for (int i = 0; i < c->count(); ++i)
            if (kljuc(c->itemData(i).toString()) == kljuc(k))
                return i;
        return -1;
    };
    dlg.cbPDV->setCurrentIndex(indeks(dlg.cbPDV, pdv25));
    EXPECT_EQ(dlg.edtNovaStopa->text(), "25,00");

    dlg.rbZbogPromjene->click();
    const int a = indeks(dlg.cbOdKlasifikatora, klA);
    // Position 0 is the entry for no classifier, so a real one has to lie beyond it.
    ASSERT_GT(a, 0);
    dlg.cbOdKlasifikatora->setCurrentIndex(a);
    // Qt sends activated only when a user picks an entry, not on setCurrentIndex. The dialog sets
    // "to" and the range button in answer to it, so the test has to send it itself.
    emit dlg.cbOdKlasifikatora->activated(a);
    EXPECT_TRUE(dlg.rbRasponKlasifikatora->isChecked());
    EXPECT_EQ(kljuc(dlg.cbDoKlasifikatora->currentData().toString()), kljuc(klA));
    dlg.cbSmjer->setCurrentIndex(1); // a cut
    dlg.edtIznos->setText("10");
    // Both kapa and kaput begin with this text, so it is the classifier range alone that keeps
    // kaput out of the correction.
    dlg.edtNaziv->setText("Test C ka");

    // Without the range's end nothing is changed.
    dlg.cbDoKlasifikatora->setCurrentIndex(0);
    // The refusal leaves the dialog usable: the same object is corrected and confirmed again
    // below.
    dlg.btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Nisu izabrani klasifikatori.");
    EXPECT_DOUBLE_EQ(red(s1).Cijena, 10);

    // Classifiers A..A: only the cap (class A) is cut 10 %: 10 -> 9, 9 * 1.25 = 11.25, margin 1.
    dlg.cbDoKlasifikatora->setCurrentIndex(a);
    dlg.btnPotvrdi->click();
    EXPECT_EQ(dlg.result(), framework::mrOk);
    // Promijenjeno carries the number of corrected items out of the dialog.
    EXPECT_EQ(dlg.Promijenjeno, 1);
    EXPECT_DOUBLE_EQ(red(s1).Cijena, 9);
    EXPECT_DOUBLE_EQ(red(s1).CijenaSPDV, 11.25);
    EXPECT_DOUBLE_EQ(red(s1).RUC, 1);
    EXPECT_DOUBLE_EQ(red(s2).Cijena, 10);
    // The log row names the action and carries the kind of correction as its data.
    ASSERT_FALSE(zapisnik.isEmpty());
    EXPECT_EQ(zapisnik.last(), "Promjena obavljena | Korekcija cijena bez PDV-a");
    db().Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv = 'Test C jedinica'");
    // The log hook refers to the local zapisnik, so it has to be replaced before that list goes
    // out of scope.
    testsupport::postaviNeutralneKuke();
}
