// Rules of the till's sales price list: the price without VAT and the margin after a price
// with VAT is typed, and the checks of a new list (currency against its date).
#include "pos/postavke/ProdajniCjenikPOS.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/TestDatabase.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace pos;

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
        EXPECT_EQ(std::llround(static_cast<double>(c.Cijena * 10000)),
                  std::llround(static_cast<double>(s.cijena * 10000)))
            << static_cast<double>(s.cijenaSPDV);
        EXPECT_EQ(std::llround(static_cast<double>(c.RUC * 10000)),
                  std::llround(static_cast<double>(s.ruc * 10000)));
    }
}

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
    for (const auto& s : slucajevi)
        EXPECT_EQ(ProvjeriNoviCjenik(s.datum, NazivNovogCjenika(s.datum), OznakaNovogCjenika(s.datum), pj,
                                     s.valuta),
                  s.poruka)
            << s.datum.toString().toStdString() << " " << s.valuta;
    EXPECT_EQ(ProvjeriNoviCjenik({}, " ", "", "", ""), "- Nedostaje datum. \r\n- Nedostaje naziv. \r\n- "
                                                       "Nedostaje oznaka. \r\n- Nedostaje poslovna jedinica. "
                                                       "\r\n- Nedostaje valuta. ");
    EXPECT_EQ(NazivNovogCjenika(QDate(2026, 12, 19)), "Prodajni cjenik 19.12.2026.");
    EXPECT_EQ(OznakaNovogCjenika(QDate(2026, 12, 19)), "PC 19.12.2026.");
}

namespace {
QString redakCjenika(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql + " RETURNING ID").toString();
}
} // namespace

// A kuna list copied into a euro list: the newest row of each item only, kuna rows converted at
// 7,53450 ("/"), a row in another currency kept, special price levels left behind.
TEST(ProdajniCjenikPOS, CopyOfAKunaListIntoAEuroListConvertsTheKunaRows) {
    ado::TADOConnection& c = testsupport::connMain();
    c.Execute(
        "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja;"
        "DELETE FROM ValuteTecajevi WHERE Naziv = 'PC kuna';"
        "DELETE FROM Valute WHERE Naziv LIKE 'PC %'; DELETE FROM FakturiranjeValute WHERE Naziv LIKE 'PC %'");
    c.Execute("INSERT INTO ValuteTecajevi (Naziv, OdDatuma, DoDatuma, TecajValute, OperatorPretvaranja) "
              "VALUES ('PC kuna', '2022-01-01', '2022-12-31', 7.5345, '/')");
    const QString kn =
        redakCjenika(c, "INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('PC kuna', 'HRK')");
    const QString fkn =
        redakCjenika(c, "INSERT INTO FakturiranjeValute (Naziv, TroslovnaOznaka) VALUES ('PC kuna', 'HRK')");
    const QString feur =
        redakCjenika(c, "INSERT INTO FakturiranjeValute (Naziv, TroslovnaOznaka) VALUES ('PC euro', 'EUR')");
    const QString fusd =
        redakCjenika(c, "INSERT INTO FakturiranjeValute (Naziv, TroslovnaOznaka) VALUES ('PC dolar', 'USD')");
    const QString sok = redakCjenika(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Sok')");
    const QString caj = redakCjenika(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Čaj')");
    const QString stari =
        redakCjenika(c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, ValutaID, Vazeci) "
                        "VALUES ('Stari', '2022-06-01', '" +
                            kn + "', 1)");
    const QString novi =
        redakCjenika(c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, Vazeci) "
                        "VALUES ('Novi', '2023-01-01', 0)");
    const QString stavka =
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, ValutaID, "
        "Cijena, CijenaSPDV, NabavnaCijena, RUC, CijenaSPDVParty, Akcija) VALUES ('" +
        stari + "', ";
    c.Execute(stavka + "1, '" + sok + "', '" + fkn + "', 8, 10, 0, 0, NULL, 0)");
    c.Execute(stavka + "2, '" + sok + "', '" + fkn + "', 60.28, 75.35, 1.00, 59.28, 50, 1)");
    c.Execute(stavka + "1, '" + caj + "', '" + fusd + "', 4, 5, 2, 2, NULL, 0)");

    EXPECT_EQ(KlonirajUNoviPOSProdajniCjenik(c, stari, novi, "EUR"), 2);

    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(
        "SELECT r.Naziv, s.RedniBroj, s.ValutaID::text, s.Cijena, s.CijenaSPDV, s.NabavnaCijena, s.RUC, "
        "s.CijenaSPDVParty, s.Akcija FROM FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba r ON "
        "r.ID = s.RobaID WHERE s.ZaglavljeID = '" +
        novi + "' ORDER BY r.Naziv");
    q.Open();
    // By hand: 60,28 / 7,5345 = 8,00053; 75,35 / 7,5345 = 10,00066; 1 / 7,5345 = 0,13272;
    // 59,28 / 7,5345 = 7,86781.
    const struct {
        const char* roba;
        QString valuta;
        const char *cijena, *cijenaSPDV, *nabavna, *ruc;
        int akcija;
    } ocekivano[] = {
        {"Čaj", fusd, "4.0000", "5.0000", "2.0000", "2.0000", 0},
        {"Sok", feur, "8.0005", "10.0000", "0.1327", "7.8678", 1},
    };
    for (const auto& o : ocekivano) {
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName("Naziv").AsString(), QString::fromUtf8(o.roba));
        EXPECT_EQ(q.FieldByName("RedniBroj").AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("ValutaID").AsString().toLower(), o.valuta.toLower());
        EXPECT_EQ(QString::number(q.FieldByName("Cijena").AsFloat(), 'f', 4), o.cijena);
        EXPECT_EQ(QString::number(q.FieldByName("CijenaSPDV").AsFloat(), 'f', 4), o.cijenaSPDV);
        EXPECT_EQ(QString::number(q.FieldByName("NabavnaCijena").AsFloat(), 'f', 4), o.nabavna);
        EXPECT_EQ(QString::number(q.FieldByName("RUC").AsFloat(), 'f', 4), o.ruc);
        EXPECT_TRUE(q.FieldByName("CijenaSPDVParty").IsNull());
        EXPECT_EQ(q.FieldByName("Akcija").AsInteger(), o.akcija);
        q.Next();
    }
    EXPECT_TRUE(q.Eof());
}
