// Writing, changing and cancelling items of a till receipt and closing it, on the test
// database. Expected amounts are worked by hand.
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using postest::g;

class UpisStavke : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};

    void SetUp() override { ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), ""); }

    QVariant stupac(const QString& stavkaID, const QString& kolona) {
        return c.ExecuteScalar("SELECT " + kolona + " FROM " + b.t.Stavke + " WHERE ID = " + g(stavkaID));
    }
    double broj(const QString& stavkaID, const QString& kolona) {
        return stupac(stavkaID, kolona).toDouble();
    }
};

TEST_F(UpisStavke, ItemsWithRebatesAndTheFourVatRatesToTheCent) {
    struct {
        const char* naziv;
        double cijena;
        int stopa;
        bool izCjenika;
        double kolicina;
        std::optional<double> popustKupca;
        double rabat, iznos;
    } const slucajevi[] = {
        {"Kava", 1.60, 25, true, 2, 5, 5, 3.04}, // 1.52 a cup
        {"Sok", 2.99, 13, true, 3, 5, 5, 8.52},  // 2.8405 -> 2.84
        {"Kruh", 1.15, 5, false, 1, 5, 0, 1.15}, // no price-list row: no buyer discount
        {"Novine", 2.00, 0, true, 1, std::nullopt, 0, 2.00},
        {"Torta", 3.45, 25, true, 1.5, 10, 10, 4.67}, // 3.105 -> 3.11; 4.665 -> 4.67
    };
    pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 1);
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const QString stavka = upis.DodajStavku(b.roba(s.naziv, s.cijena, s.stopa, s.izCjenika), s.kolicina,
                                                s.popustKupca, b.datum);
        EXPECT_TRUE(upis.poruke.isEmpty()) << upis.poruke.join("\n").toStdString();
        EXPECT_DOUBLE_EQ(broj(stavka, "IzlazniRabatPosto"), s.rabat);
        EXPECT_DOUBLE_EQ(broj(stavka, "IzlazniIznos"), s.iznos);
        EXPECT_DOUBLE_EQ(broj(stavka, "PorezNaDodanuVrijednostPosto"), s.stopa);
        EXPECT_EQ(stupac(stavka, "PorezNaDodanuVrijednostID").toString().toUpper(),
                  b.pdv[s.stopa].mid(1, 36));
        EXPECT_EQ(stupac(stavka, "NamjenaID").toString().toUpper(), b.oporezivo.mid(1, 36));
        EXPECT_EQ(stupac(stavka, "Pozicija").toInt(), 1);
    }
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 3.04", "2: 8.52", "3: 1.15", "4: 2.00", "5: 4.67"}));

    pos::prodaja::ZakljucakProdaje z(c, b.t, 1);
    EXPECT_DOUBLE_EQ(z.SpremiUkupanIznos(), 19.38);
    EXPECT_DOUBLE_EQ(
        c.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1")
            .toDouble(),
        19.38);
    EXPECT_DOUBLE_EQ(
        c.ExecuteScalar("SELECT FisIznosUkupno FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toDouble(),
        19.38);
}

TEST_F(UpisStavke, ChangedItemIsRecalculatedFromItsStoredValues) {
    pos::prodaja::UvjetiBlagajne u = b.uvjeti();
    u.obracunajPovratnuNaknadu = true;
    pos::prodaja::UpisStavke upis(c, b.t, u, 1);
    pos::prodaja::RobaZaStavku sok = b.roba("Sok u boci", 2.55, 25);
    sok.AmbalazaIznosPovratneNaknadeEUR = 0.10;
    sok.AmbalazaIznosPovratneNaknade = 0.50;
    const QString s = upis.DodajStavku(sok, 3, 7.5, b.datum);
    EXPECT_DOUBLE_EQ(broj(s, "IzlazniIznos"), 7.11);
    EXPECT_DOUBLE_EQ(broj(s, "PovratnaNaknadaIznos"), 0.30);

    // Ten bottles: the net price keeps 4 decimals (2.2663) and the rebate follows it back.
    upis.PromijeniStavku(s, pos::prodaja::PromijenjenaKolona::Kolicina, 10);
    EXPECT_DOUBLE_EQ(broj(s, "IzlazniIznos"), 23.66);
    EXPECT_NEAR(broj(s, "IzlazniRabatPosto"), 0.1837 / 2.45 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(broj(s, "PovratnaNaknadaIznos"), 1.00);

    upis.PromijeniStavku(s, pos::prodaja::PromijenjenaKolona::Rabat, 10);
    EXPECT_DOUBLE_EQ(broj(s, "IzlazniIznos"), 23.05); // 10 x (0.10 + 2.205)

    upis.PromijeniStavku(s, pos::prodaja::PromijenjenaKolona::Cijena, 0.10); // the fee only
    EXPECT_DOUBLE_EQ(broj(s, "IzlazniRabatPosto"), 0);
    EXPECT_DOUBLE_EQ(broj(s, "IzlazniIznos"), 1.00);

    upis.PromijeniStavku(s, pos::prodaja::PromijenjenaKolona::Cijena, 4.00);
    upis.PromijeniStavku(s, pos::prodaja::PromijenjenaKolona::Iznos, 10.00);
    EXPECT_DOUBLE_EQ(broj(s, "IzlaznaKolicina"), 2.5);
    EXPECT_DOUBLE_EQ(broj(s, "IzlazniIznos"), 10.00);

    // An item removed meanwhile by another party.
    try {
        upis.PromijeniStavku("{00000000-0000-0000-0000-000000000001}",
                             pos::prodaja::PromijenjenaKolona::Kolicina, 1);
        ADD_FAILURE() << "no error";
    } catch (const pos::prodaja::GreskaUpisaStavke& e) {
        EXPECT_EQ(e.poruka, "Nije uspio upis stavke u tablicu qTempStavke.\r\nPodaci su u međuvremenu "
                            "promijenjeni.\r\nZatvorite POS i ponovo pokrenite Welmo.\r\n\r\nZapis se ne "
                            "može spremiti: u međuvremenu ga je promijenio ili obrisao drugi korisnik. "
                            "Učitajte podatke ponovno.");
    }
}

TEST_F(UpisStavke, ReturnFeeFollowsTheHomeCurrencyOfTheReceiptDate) {
    // The shipped home currencies: the kuna through 2022, the euro from 2023.
    postest::sifra(c, "Valute",
                   "TroslovnaOznaka = 'HRK' AND ID IN (SELECT ValutaID FROM ValuteTecajevi WHERE OdDatuma = "
                   "'1994-05-30' AND DoDatuma = '2022-12-31')");
    postest::domacaValuta(c);
    pos::prodaja::UvjetiBlagajne u = b.uvjeti();
    u.obracunajPovratnuNaknadu = true;
    pos::prodaja::UpisStavke upis(c, b.t, u, 1);
    pos::prodaja::RobaZaStavku pivo = b.roba("Pivo", 2.00, 25);
    pivo.AmbalazaIznosPovratneNaknade = 0.50;
    pivo.AmbalazaIznosPovratneNaknadeEUR = 0.07;
    EXPECT_DOUBLE_EQ(
        broj(upis.DodajStavku(pivo, 2, std::nullopt, QDate(2022, 6, 1)), "PovratnaNaknadaCijena"), 0.50);
    EXPECT_DOUBLE_EQ(broj(upis.DodajStavku(pivo, 2, std::nullopt, b.datum), "PovratnaNaknadaCijena"), 0.07);
}

TEST_F(UpisStavke, UntaxedSalesWriteTheUntaxedPurposeAndTheZeroRate) {
    struct {
        const char* naziv;
        bool uSustavu, marza;
    } const slucajevi[] = {{"outside the VAT system", false, false}, {"margin scheme", true, true}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        pos::prodaja::UvjetiBlagajne u = b.uvjeti();
        u.roUSustavuPDV = s.uSustavu;
        pos::prodaja::UpisStavke upis(c, b.t, u, 1);
        pos::prodaja::RobaZaStavku r = b.roba("Rabljeni sat", 120, 25);
        r.FiskalizacijaPosebanPostupakOporezivanjaMarze = s.marza;
        const QString st = upis.DodajStavku(r, 1, std::nullopt, b.datum);
        EXPECT_EQ(stupac(st, "NamjenaID").toString().toUpper(), b.neoporezivo.mid(1, 36));
        EXPECT_EQ(stupac(st, "PorezNaDodanuVrijednostID").toString().toUpper(), b.pdv[0].mid(1, 36));
        EXPECT_DOUBLE_EQ(broj(st, "PorezNaDodanuVrijednostPosto"), 0);
        EXPECT_DOUBLE_EQ(broj(st, "IzlazniIznos"), 120);
    }

    // Without the purpose the item is still written, with the reason. The shipped taxable
    // purposes are gone only inside the check's transaction, so the suite's other tests keep them.
    const pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    c.BeginTrans();
    c.Execute("DELETE FROM FakturiranjeNamjene WHERE ISNULL(Oporezivo, 0) = 1");
    pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 1);
    const QString st = upis.DodajStavku(kava, 1, std::nullopt, b.datum);
    const bool bezNamjene = stupac(st, "NamjenaID").isNull();
    const QStringList poruke = upis.poruke;
    c.RollbackTrans();
    EXPECT_TRUE(bezNamjene);
    EXPECT_EQ(poruke,
              QStringList{"U FakturiranjeNamjene nije definirana stavka\r\ns kolonama Oporezivo=True i "
                          "PorezUCijeni=True."});
}

TEST_F(UpisStavke, PurchasePriceOfTheLine) {
    pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 1);
    pos::prodaja::RobaZaStavku roba = b.roba("Čaj", 2.00, 25);
    roba.NabavnaCijenaIzProdajnogCjenika = 0.80;
    pos::prodaja::RobaZaStavku usluga = b.roba("Dostava", 3.00, 25);
    usluga.Usluga = true;
    usluga.NabavnaCijenaIzProdajnogCjenika = 1.00;
    pos::prodaja::RobaZaStavku bezCjenika = b.roba("Voda", 1.00, 25, false);
    const QString s1 = upis.DodajStavku(roba, 3, std::nullopt, b.datum);
    const QString s2 = upis.DodajStavku(usluga, 2, std::nullopt, b.datum);
    const QString s3 = upis.DodajStavku(bezCjenika, 2, std::nullopt, b.datum);
    EXPECT_DOUBLE_EQ(broj(s1, "IzlaznaNabavnaCijenaIznos"), 2.40);
    EXPECT_DOUBLE_EQ(broj(s2, "IzlaznaNabavnaCijena"), 0);
    EXPECT_DOUBLE_EQ(broj(s2, "IzlaznaNabavnaCijenaIznos"), 0);
    EXPECT_TRUE(stupac(s3, "IzlaznaNabavnaCijena").isNull());
    upis.PromijeniStavku(s1, pos::prodaja::PromijenjenaKolona::Kolicina, 5);
    EXPECT_DOUBLE_EQ(broj(s1, "IzlaznaNabavnaCijenaIznos"), 4.00);
}

TEST_F(UpisStavke, CancellingAnItemTakesItsSerialNumbersAndAttributesAndRenumbers) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2)), "");
    pos::prodaja::UpisStavke prva(c, b.t, b.uvjeti(), 1);
    pos::prodaja::UpisStavke druga(c, b.t, b.uvjeti(), 2);
    const pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    prva.DodajStavku(kava, 1, std::nullopt, b.datum);
    const QString srednja = prva.DodajStavku(b.roba("Sok", 2.99, 13), 1, std::nullopt, b.datum);
    prva.DodajStavku(b.roba("Kruh", 1.15, 5), 1, std::nullopt, b.datum);
    druga.DodajStavku(kava, 2, std::nullopt, b.datum);
    druga.DodajStavku(kava, 3, std::nullopt, b.datum);
    c.Execute("INSERT INTO " + b.t.StavkeSerijskiBrojevi +
              " (ID, StavkaID, SerijskiBroj, Kolicina) VALUES (newid(), " + g(srednja) + ", 'SN-1', 1)");
    c.Execute("INSERT INTO " + b.t.StavkeAtributi +
              " (ID, StavkaID, AtributID, AtributStavkaID) VALUES (newid(), " + g(srednja) +
              ", newid(), newid())");

    prva.ObrisiStavku(srednja);
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 1.60", "2: 1.15"}));
    EXPECT_EQ(b.stavke(2), (QStringList{"1: 3.20", "2: 4.80"}));
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + b.t.StavkeSerijskiBrojevi).toInt(), 0);
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + b.t.StavkeAtributi).toInt(), 0);
    // The next line continues the renumbered lines.
    prva.DodajStavku(kava, 1, std::nullopt, b.datum);
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 1.60", "2: 1.15", "3: 1.60"}));
}

TEST_F(UpisStavke, GoodsGoingIntoMinusWarnOnWritingAndRefuseTheClosing) {
    pos::prodaja::UvjetiBlagajne u = b.uvjeti();
    u.KontrolaOdlaskaUMinus = true;
    pos::prodaja::UpisStavke upis(c, b.t, u, 1);
    pos::prodaja::RobaZaStavku sok = b.roba("Sok", 2.99, 13);
    sok.Stanje = 4;
    sok.Oznaka = "123";
    pos::prodaja::RobaZaStavku usluga = b.roba("Dostava", 3.00, 25);
    usluga.Usluga = true;
    usluga.Stanje = 0;
    upis.DodajStavku(sok, 2, std::nullopt, b.datum);
    EXPECT_TRUE(upis.poruke.isEmpty());
    upis.DodajStavku(usluga, 1, std::nullopt, b.datum);
    EXPECT_TRUE(upis.poruke.isEmpty());
    upis.DodajStavku(sok, 5, std::nullopt, b.datum);
    EXPECT_EQ(upis.poruke,
              QStringList{"Provjerite da li artikal-roba odlazi u minus (-1 kom).\r\n\r\n* Sok - Oznaka: "
                          "123\r\n\r\nUkupno stanje zaliha na svim poslovnim jedinicama: 4 kom"});

    const QMap<QString, pos::prodaja::RobaZaStavku> roba{{sok.ID.mid(1, 36).toLower(), sok},
                                                         {usluga.ID.mid(1, 36).toLower(), usluga}};
    auto nadji = [&roba](const QString& id) -> std::optional<pos::prodaja::RobaZaStavku> {
        const QString k = id.toLower().remove('{').remove('}');
        return roba.contains(k) ? std::optional(roba[k]) : std::nullopt;
    };
    pos::prodaja::ZakljucakProdaje z(c, b.t, 1);
    // 2 + 5 against a stock of 4.
    EXPECT_EQ(z.ProvjeraZaliha(nadji, u).poruka,
              "Zaključak računa nije moguć zbog odlaska robe u minus:\r\n\r\n- Sok, "
              "stanje zaliha: 4, količina na računu: 7");
    pos::prodaja::UvjetiBlagajne bezKontrole = u;
    bezKontrole.KontrolaOdlaskaUMinus = false;
    EXPECT_EQ(z.ProvjeraZaliha(nadji, bezKontrole).poruka, QString());
}

TEST_F(UpisStavke, ClosingChecksThePositionAndClearsOnlyItAfterIssue) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2)), "");
    pos::prodaja::UpisStavke prva(c, b.t, b.uvjeti(), 1);
    pos::prodaja::UpisStavke druga(c, b.t, b.uvjeti(), 2);
    const pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    pos::prodaja::ZakljucakProdaje z(c, b.t, 1);
    // An empty position, and one changed under the screen.
    EXPECT_EQ(z.ProvjeraPozicije(0).poruka,
              "Podaci na poziciji 1 su promijenjeni.\r\nPonovo izaberite poziciju.");
    prva.DodajStavku(kava, 1, std::nullopt, b.datum);
    prva.DodajStavku(kava, 2, std::nullopt, b.datum);
    druga.DodajStavku(kava, 5, std::nullopt, b.datum);
    EXPECT_EQ(z.ProvjeraPozicije(1).poruka,
              "Podaci na poziciji 1 su promijenjeni.\r\nPonovo izaberite poziciju.");
    EXPECT_EQ(z.ProvjeraPozicije(2).poruka, QString());

    EXPECT_DOUBLE_EQ(z.SpremiUkupanIznos(), 4.80);
    EXPECT_TRUE(c.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM " + b.t.Zaglavlja + " WHERE Pozicija = 2")
                    .isNull());
    EXPECT_EQ(z.NakonIzdavanja(3, b.dok, b.djelatnik, "Ana"), "");
    EXPECT_TRUE(b.stavke(1).isEmpty());
    EXPECT_EQ(b.stavke(2), QStringList{"1: 8.00"});
    EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(Pozicija::text, ',') FROM " + b.t.Zaglavlja).toString(),
              "2");
}

TEST_F(UpisStavke, ClosingRefusedForAClerkSignedOutOrAHeaderTakenMeanwhile) {
    const QString odjavljen = "Djelatnik više nije prijavljen.\r\nPrebacite račun na aktivnog djelatnika.";
    const QString ana = b.djelatnik;
    const QString drugi = "{0B7C5D4E-1111-4222-8333-944455556666}";
    const QString anaMalimSlovima = ana.mid(1, 36).toLower();
    struct {
        bool samoPrijavljeni;
        QStringList prijavljeni;
        std::optional<QString> poruka;
    } const slucajevi[] = {
        {false, {}, std::nullopt},
        {true, {}, odjavljen},
        {true, {drugi}, odjavljen},
        {true, {drugi, ana}, std::nullopt},
        {true, {anaMalimSlovima}, std::nullopt},
    };
    pos::prodaja::ZakljucakProdaje z(c, b.t, 1);
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.prijavljeni.join(",").toStdString());
        EXPECT_EQ(z.ProvjeraPrijaveDjelatnika(s.samoPrijavljeni, s.prijavljeni).poruka,
                  s.poruka.value_or(QString()));
    }

    // The waiter server took the position's header: the total is not stored silently.
    c.Execute("DELETE FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1");
    EXPECT_EQ(z.ProvjeraPrijaveDjelatnika(true, {ana}).poruka, odjavljen);
    QString greska;
    try {
        z.SpremiUkupanIznos();
        ADD_FAILURE() << "the total was stored without its header";
    } catch (const std::exception& e) {
        greska = pos::prodaja::ZakljucakProdaje::PorukaNeuspjelogUkupnogIznosa(e);
    }
    EXPECT_EQ(greska.toStdString(),
              "Došlo je do promjene podataka na tekućoj poziciji.\r\nMorate zatvoriti i ponovo otvoriti "
              "blagajnu.\r\n\r\nGreška pri ažuriranju qTempZaglavlja.IznosUkupnoPotrazuje:\r\nZapis se ne "
              "može spremiti: u međuvremenu ga je promijenio ili obrisao drugi korisnik. Učitajte podatke "
              "ponovno.");
    EXPECT_EQ(
        pos::prodaja::ZakljucakProdaje::PorukaNeuspjelogUkupnogIznosa(std::runtime_error("veza prekinuta")),
        "Greška pri ažuriranju qTempZaglavlja.IznosUkupnoPotrazuje.\r\nMorate zatvoriti i ponovo otvoriti "
        "blagajnu.\r\n\r\nveza prekinuta");
}

TEST(ZakljucakProdaje, ReceiptOfAnotherYearIsNotClosed) {
    EXPECT_EQ(pos::prodaja::ZakljucakProdaje::ProvjeraGodine(QDate(2026, 12, 31), QDate(2026, 1, 1)).poruka,
              QString());
    const auto p = pos::prodaja::ZakljucakProdaje::ProvjeraGodine(QDate(2025, 12, 31), QDate(2026, 1, 1));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p.poruka.startsWith(
        "Došlo je do ulaska u novu kalendarsku godinu\r\npa nije moguće zaključiti račun iz "
        "prethodne godine!"));
}

TEST(ZakljucakProdaje, KitchenOrderTableRefreshAfterAnIssuedReceipt) {
    struct {
        int pozicija;
        QString naziv, id;
        QByteArray json;
    } const slucajevi[] = {
        {7, "Kavana \"Sidro\"", "{6F0D1B52-3C2B-4C59-9C5D-1A0B2C3D4E5F}",
         R"({"poslovna_jedinica":"Kavana \"Sidro\"","poslovna_jedinica_id":"6F0D1B52-3C2B-4C59-9C5D-1A0B2C3D4E5F","stol":"7"})"},
        {12, "Terasa", "6f0d1b52-3c2b-4c59-9c5d-1a0b2c3d4e5f",
         R"({"poslovna_jedinica":"Terasa","poslovna_jedinica_id":"6f0d1b52-3c2b-4c59-9c5d-1a0b2c3d4e5f","stol":"12"})"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(pos::prodaja::ZakljucakProdaje::OsvjezavanjeStola(s.pozicija, s.naziv, s.id), s.json);
    EXPECT_EQ(pos::prodaja::ZakljucakProdaje::PorukaNeuspjelogOsvjezavanjaStola("Vrijeme je isteklo."),
              "Greška pri slanju narudžbe u KWOrder aplikaciji\r\n\r\nVrijeme je isteklo.");
}

TEST(UpisStavkeTablice, OnlyTablesOfAReceiptSetAreWritten) {
    ado::TADOConnection& c = testsupport::connMain();
    const pos::prodaja::NaziviTempTablica t =
        pos::prodaja::NaziviTempTablica::izZaglavlja("FakturiranjeZaglavlja; DROP TABLE x");
    EXPECT_THROW(pos::prodaja::UpisStavke(c, t, {}, 1), std::invalid_argument);
    EXPECT_THROW(pos::prodaja::ZakljucakProdaje(c, t, 1), std::invalid_argument);
    QStringList greske;
    EXPECT_FALSE(pos::prodaja::FormirajTempTablice(c, t, pos::prodaja::VrstaEkrana::Novi, false, greske));
    EXPECT_EQ(greske.size(), 1);
}

} // namespace
