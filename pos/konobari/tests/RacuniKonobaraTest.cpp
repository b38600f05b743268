// Receipts over loopback: the back end's operations called with what the device sent and
// their answers passed on, the receipt document and slip of an issued receipt, the day's
// receipts and the tip with the sale screen's check stopped around it.
#include "KonobariTestOkolina.h"

#include <QDateTime>

namespace {

using konobaritest::Json;
using postest::g;

class RacuniKonobara : public konobaritest::Konobari {
protected:
    QStringList pozivi; // back-end calls with their arguments
    QString odgovor;    // what the back end answers next
    bool nagradaUspjela = true;
    int zaustavljeno = 0, ponovoUkljuceno = 0;
    QString racun;

    void SetUp() override {
        Konobari::SetUp();
        pos::konobari::UslugeKonobara& u = pos::konobari::uslugeKonobara();
        auto zapisi = [this](const QString& p) {
            std::lock_guard l(m);
            pozivi << p;
            return odgovor;
        };
        u.UpisiKarticnuTransakcijuPOS = [zapisi](const QByteArray& t) {
            return zapisi("kartica " + QString::fromUtf8(t));
        };
        u.ProvjeriDatumPozicijeZaNarudzbe = [zapisi](int p) {
            return zapisi("provjera " + QString::number(p));
        };
        u.ZakljuciRacunPozicijeZaNarudzbe = [zapisi](int p, const QString& k, const QString& pp) {
            return zapisi(QString("zakljuci %1|%2|%3").arg(p).arg(k, pp));
        };
        u.StornirajRacunZaNarudzbe = [zapisi](const QString& s, const QString& pp) {
            return zapisi("storniraj " + s + "|" + pp);
        };
        u.ZatvoriOtvoreneDijaloge = [this] { pozivi << "zatvori"; };
        u.UpisiNagraduDjelatniku = [this](const QString& z, const QString& i, const QString& v) {
            pozivi << "nagrada " + z + "|" + i + "|" + v;
            return nagradaUspjela;
        };
        u.ZaustaviProvjeruNapojnica = [this] {
            ++zaustavljeno;
            return std::function<void()>([this] { ++ponovoUkljuceno; });
        };
        racun = postest::id(
            c, "INSERT INTO POSBlagajnaZaglavlja (POSBlagajnaBlagajnaID, PoslovnaJedinicaID, "
               "RadnaOrganizacijaID, "
               "DokumentFakturiranjaID, FakturiraID, Broj, Datum, FisJIR, FisDatumVrijemeIzdavanja, "
               "Gotovina, Uplata, "
               "IznosUkupnoPotrazuje) VALUES (" +
                   g(b.blagajna) + ", " + g(b.pj) + ", " + g(b.ro) + ", " + g(b.dok) + ", " + g(b.djelatnik) +
                   ", 15, CAST(getdate() AS date), 'jir-1  ', '2026-03-14 09:05:07', 10, 20, 10)");
        c.Execute(
            "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, RedniBroj, RobaNaziv, IzlaznaKolicina, "
            "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, NamjenaID) "
            "VALUES (" +
            g(racun) + ", " + g(kava) + ", 1, 'Kava', 2, 1.8, 3.6, 25, 3, " + g(b.oporezivo) + ")");
    }
    void TearDown() override {
        pos::konobari::UslugeKonobara& u = pos::konobari::uslugeKonobara();
        u.UpisiKarticnuTransakcijuPOS = nullptr;
        u.ProvjeriDatumPozicijeZaNarudzbe = nullptr;
        u.ZakljuciRacunPozicijeZaNarudzbe = nullptr;
        u.StornirajRacunZaNarudzbe = nullptr;
        u.ZatvoriOtvoreneDijaloge = nullptr;
        u.UpisiNagraduDjelatniku = nullptr;
        u.ZaustaviProvjeruNapojnica = nullptr;
        Konobari::TearDown();
    }
    void placeno7Pay(int redova = 1) {
        for (int i = 0; i < redova; ++i)
            c.Execute(
                "INSERT INTO POSBlagajnaZaglavljaPaymentPOS (ID, POSBlagajnaZaglavljaID, NazivTerminala, "
                "Identifikator, IznosTransakcije, StatusTransakcije, PAN, Guid7Pay, BrojRacuna7Pay) VALUES "
                "(gen_random_uuid(), " +
                g(racun) + ", '7PaySoftPos', '110', 10, 1, '****1234', 'g-7', 3)");
    }
};

TEST_F(RacuniKonobara, BackEndOperationsGetTheDevicesDataAndTheirAnswersPassOn) {
    struct Slucaj {
        const char* putanja;
        Json tijelo;
        const char* backend;
        const char* poziv;
        Json ocekivano;
    };
    const Slucaj slucajevi[] = {
        {"/api/sendpos_kartica", Json{{"guid", "g-1"}}, R"({"id":"{AB}"})", R"(kartica {"guid":"g-1"})",
         Json{{"id", "{AB}"}}},
        {"/api/sendpos_kartica", Json{{"guid", "g-2"}}, R"({"error":"Neispravna transakcija"})",
         R"(kartica {"guid":"g-2"})", Json{{"error", "Neispravna transakcija"}}},
        {"/api/test_zak", Json{{"pozicija", 4}}, R"({"status":"ok"})", "provjera 4", Json{{"status", "ok"}}},
        {"/api/test_zak", Json{{"pozicija", "5"}}, R"({"error":"Knjiženje nije dozvoljeno."})", "provjera 5",
         Json{{"error", "Knjiženje nije dozvoljeno."}}},
        {"/api/izdajracun", Json{{"storni_id", "{S}"}, {"paymentpos_id", "{P}"}}, R"({"zaglavlje_id":"{N}"})",
         "storniraj {S}|{P}", Json{{"status", "ok"}}},
        {"/api/izdajracun", Json{{"storni_id", "{S}"}}, R"({"error":"Račun je već storniran."})",
         "storniraj {S}|", Json{{"error", "Račun je već storniran."}}},
        {"/api/izdajracun", Json{{"pozicija", 3}, {"kartica_id", "Amex"}}, R"({})", "zakljuci 3|Amex|",
         nullptr},
        {"/api/dodajtip", Json{{"zaglavlje_id", "{Z}"}, {"amount", "2,50"}, {"type", "Gotovina"}}, "",
         "nagrada {Z}|2,50|Gotovina", Json{{"status", "ok"}}},
    };
    for (const Slucaj& s : slucajevi) {
        pozivi.clear();
        odgovor = QString::fromUtf8(s.backend);
        EXPECT_EQ(post(s.putanja, s.tijelo), s.ocekivano) << s.putanja << " " << s.tijelo.dump();
        EXPECT_TRUE(pozivi.contains(QString::fromUtf8(s.poziv))) << pozivi.join(" / ").toStdString();
    }
    // Closing a table first closes the till's open dialogs.
    pozivi.clear();
    odgovor = "{}";
    post("/api/izdajracun", Json{{"pozicija", 3}});
    EXPECT_EQ(pozivi, (QStringList{"zatvori", "zakljuci 3||"}));
    EXPECT_EQ(pos::konobari::POSHttpServerGreske(), "");
}

TEST_F(RacuniKonobara, IssuedReceiptComesBackAsItsDocumentWithANewCardKind) {
    odgovor = QString(R"({"zaglavlje_id":"%1","kartica":{"kartica":"Amex","id":"{C1}"}})").arg(racun);
    const Json j =
        post("/api/izdajracun", Json{{"pozicija", 2}, {"kartica_id", "Amex"}, {"paymentpos_id", ""}});
    std::vector<std::string> clanovi;
    for (auto& [k, v] : j.items())
        clanovi.push_back(k);
    EXPECT_EQ(clanovi, (std::vector<std::string>{"zaglavlje_id", "racun_zaglavlje", "racun_stavke",
                                                 "racun_serijski_brojevi", "racun_atributi", "fis_url",
                                                 "keks_url", "kartica_id", "kartica_kartica"}));
    EXPECT_EQ(j["zaglavlje_id"], racun.toStdString());
    EXPECT_EQ(j["kartica_id"], "{C1}");
    EXPECT_EQ(j["kartica_kartica"], "Amex");
    ASSERT_EQ(j["racun_zaglavlje"].size(), 1U);
    const Json& h = j["racun_zaglavlje"][0];
    EXPECT_EQ(h.size(), 63U);
    EXPECT_EQ(h["Broj"], "15");
    EXPECT_EQ(h["FisJIR"], "jir-1");
    EXPECT_EQ(h["DatumIzdavanja"], "14.03.2026");
    EXPECT_EQ(h["VrijemeIzdavanja"], "09:05:07");
    EXPECT_EQ(h["RONaziv"], "Kavana d.o.o.");
    EXPECT_EQ(h["7pay"], "0");
    EXPECT_EQ(QString::fromStdString(h["Vratiti"]).replace(',', '.').toDouble(), 10.0);
    ASSERT_EQ(j["racun_stavke"].size(), 1U);
    const Json& s = j["racun_stavke"][0];
    EXPECT_EQ(s.size(), 15U);
    EXPECT_EQ(s["RobaNaziv"], "Kava");
    EXPECT_EQ(s["PorezUCijeni"], "1");
    // 3.60 / (1 + 0.25 + 0.03) = 2.8125 base, of which 3 % is 0.084375.
    EXPECT_NEAR(QString::fromStdString(s["PorezNaPotrosnjuOsnovica"]).replace(',', '.').toDouble(), 2.8125,
                1e-4);
    EXPECT_NEAR(QString::fromStdString(s["PorezNaPotrosnjuIznos"]).replace(',', '.').toDouble(), 0.084375,
                1e-4);
    EXPECT_EQ(j["racun_serijski_brojevi"], nullptr);
}

TEST_F(RacuniKonobara, ReprintAddsTheSlipOnlyForOneSoftPosRow) {
    EXPECT_EQ(post("/api/ispisiracun", Json::object()),
              (Json{{"error", "Greška kod dobavljanja podataka za račun"}}));
    EXPECT_FALSE(post("/api/ispisiracun", Json{{"zaglavlje_id", racun.toStdString()}}).contains("slip"));
    placeno7Pay();
    const Json j = post("/api/ispisiracun", Json{{"zaglavlje_id", racun.toStdString()}});
    ASSERT_TRUE(j.contains("slip"));
    ASSERT_EQ(j["slip"].size(), 1U);
    EXPECT_EQ(j["slip"][0]["transactionType"], 110);
    EXPECT_EQ(j["slip"][0]["transactionAmount"], 10);
    EXPECT_EQ(j["slip"][0]["responseCode"], 1);
    EXPECT_EQ(j["slip"][0]["cardNumber"], "****1234");
    EXPECT_EQ(j["slip"][0]["guid"], "g-7");
    EXPECT_EQ(j["slip"][0].size(), 16U);
    placeno7Pay(); // two card rows repeat the header: no slip
    const Json d = post("/api/ispisiracun", Json{{"zaglavlje_id", racun.toStdString()}});
    EXPECT_EQ(d["racun_zaglavlje"].size(), 2U);
    EXPECT_FALSE(d.contains("slip"));
}

TEST_F(RacuniKonobara, ReceiptsOfTheDay) {
    EXPECT_EQ(post("/api/getracuni", Json::object()), (Json{{"error", "Greška kod dobavljanja računa"}}));
    const Json danas = post("/api/getracuni", Json{{"datum", "init"}});
    ASSERT_EQ(danas["racuni"].size(), 1U);
    EXPECT_EQ(danas["racuni"][0].size(), 20U);
    EXPECT_EQ(danas["racuni"][0]["Broj"], "15");
    EXPECT_EQ(danas["racuni"][0]["Naziv"], "Kava");
    EXPECT_EQ(danas["racuni"][0]["StorniranBroj"], "-1");
    EXPECT_EQ(
        post("/api/getracuni", Json{{"datum", QDate::currentDate().toString("yyyy-MM-dd").toStdString()}}),
        danas);
    EXPECT_EQ(post("/api/getracuni", Json{{"datum", "2001-01-01"}}), (Json{{"racuni", nullptr}}));
    EXPECT_EQ(get("/api/initall")["racuni"], danas["racuni"]);
    // A date text with a quote is a bad date for the database: the request fails, nothing else.
    auto r =
        klijent().Post("/api/getracuni", R"({"datum":"2026-01-01'; DELETE FROM POSBlagajnaZaglavlja; --"})",
                       "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "");
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt(), 1);
}

TEST_F(RacuniKonobara, TipStopsTheSaleScreensCheckAroundItsRecording) {
    nagradaUspjela = false;
    EXPECT_EQ(post("/api/dodajtip", Json{{"zaglavlje_id", "{Z}"}, {"amount", "1.00"}, {"type", "kartica"}}),
              (Json{{"error", "Neuspješno fiskalizirana nagrada"}}));
    EXPECT_EQ(zaustavljeno, 1);
    EXPECT_EQ(ponovoUkljuceno, 1);
    // A failing recording still turns the check back on.
    pos::konobari::uslugeKonobara().UpisiNagraduDjelatniku = [](const QString&, const QString&,
                                                                const QString&) -> bool {
        throw std::runtime_error("veza prekinuta");
    };
    auto r = klijent().Post("/api/dodajtip", R"({"zaglavlje_id":"{Z}","amount":"1","type":"gotovina"})",
                            "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(ponovoUkljuceno, 2);
    EXPECT_TRUE(pos::konobari::POSHttpServerGreske().contains("veza prekinuta"));
}

} // namespace
