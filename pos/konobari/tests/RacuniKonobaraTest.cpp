// Receipts over loopback: the back end's operations called with what the device sent and
// their answers passed on; receipts issued and cancelled through the payment dialog's classes
// (a device's receipt against the cashier's of the same items, a card kind by name, the stock
// refusal); the receipt document and slip of an issued receipt, the day's receipts and the tip
// with the sale screen's check stopped around it.
#include "KonobariTestOkolina.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"
#include "pos/naplata/ObradaRacuna.h"
#include "pos/prodaja/ZakljucakProdaje.h"

#include <QDateTime>
#include <QUuid>

namespace {

using konobaritest::Json;
using postest::g;
// A key with or without braces as an SQL literal.
QString k(const QString& id) {
    return funkcije::KljucLiteral(id);
}

class RacuniKonobara : public konobaritest::Konobari {
protected:
    QStringList pozivi; // back-end calls with their arguments
    // A call does not use the answer up: it stays until a test sets another, so one assignment
    // covers several requests.
    QString odgovor;    // what the back end answers next
    bool nagradaUspjela = true;
    // How often the tip check was stopped and how often it was turned back on. Equal counts mean
    // that no request left the check stopped.
    int zaustavljeno = 0, ponovoUkljuceno = 0;
    // Key of the receipt that SetUp inserts. It exists only once SetUp has run, so tables of cases
    // that use it are built inside the test bodies.
    QString racun;

    void SetUp() override {
        // The base set-up comes first because the inserts below need its connection, its till and
        // unit keys and its goods.
        Konobari::SetUp();
        pos::konobari::UslugeKonobara& u = pos::konobari::uslugeKonobara();
        // Shared by the two services that answer with JSON text: it notes the call, then hands
        // back the prepared answer. The lock covers both, since a request may be served on another
        // thread than the test's.
        auto zapisi = [this](const QString& p) {
            std::lock_guard l(m);
            pozivi << p;
            return odgovor;
        };
        // The bytes received are recorded as they are, so a test can compare the exact JSON text
        // passed on, such as kartica {"guid":"g-1"}.
        u.UpisiKarticnuTransakcijuPOS = [zapisi](const QByteArray& t) {
            return zapisi("kartica " + QString::fromUtf8(t));
        };
        u.ProvjeriDatumPozicijeZaNarudzbe = [zapisi](int p) {
            return zapisi("provjera " + QString::number(p));
        };
        // Runs the issuing job at once on the calling thread, with a null form. The inner block
        // releases the lock before the job starts; holding it would block a recorder called from
        // within the job.
        u.IzdajNaGlavnojDretvi = [this](const std::function<void(fiskal::TKWF*)>& posao) {
            {
                std::lock_guard l(m);
                pozivi << "izdaj";
            }
            posao(nullptr);
        };
        u.ZatvoriOtvoreneDijaloge = [this] { pozivi << "zatvori"; };
        u.UpisiNagraduDjelatniku = [this](const QString& z, const QString& i, const QString& v) {
            pozivi << "nagrada " + z + "|" + i + "|" + v;
            return nagradaUspjela;
        };
        // The returned function is what turns the check back on, so the caller has to run it on
        // the failing paths too. The two counters show whether it did.
        u.ZaustaviProvjeruNapojnica = [this] {
            ++zaustavljeno;
            return std::function<void()>([this] { ++ponovoUkljuceno; });
        };
        // Datum is today, which puts the receipt into the day's list, while the time of issue is
        // fixed so that the printed date and time can be compared. The JIR ends in two spaces to
        // show that the document trims it, and 20 paid for 10 leaves 10 to return.
        racun = postest::id(
            c, "INSERT INTO POSBlagajnaZaglavlja (POSBlagajnaBlagajnaID, PoslovnaJedinicaID, "
               "RadnaOrganizacijaID, "
               "DokumentFakturiranjaID, FakturiraID, Broj, Datum, FisJIR, FisDatumVrijemeIzdavanja, "
               "Gotovina, Uplata, "
               "IznosUkupnoPotrazuje) VALUES (" +
                   g(b.blagajna) + ", " + g(b.pj) + ", " + g(b.ro) + ", " + g(b.dok) + ", " + g(b.djelatnik) +
                   ", 15, CAST(getdate() AS date), 'jir-1  ', '2026-03-14 09:05:07', 10, 20, 10)");
        // One line of 2 x 1.80 = 3.60 with 25 % and 3 % tax in the price. The header's 10 is set
        // independently of it, so a test must not expect the two to agree.
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, RedniBroj, RobaNaziv, IzlaznaKolicina, "
            "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, NamjenaID) "
            "VALUES (" +
            g(racun) + ", " + g(kava) + ", 1, 'Kava', 2, 1.8, 3.6, 25, 3, " + g(b.oporezivo) + ")");
    }
    // The services object is shared and outlives the fixture, while the functions put into it hold
    // a pointer to this fixture. Left in place, they would be called on a destroyed object in a
    // later test.
    void TearDown() override {
        pos::konobari::UslugeKonobara& u = pos::konobari::uslugeKonobara();
        u.UpisiKarticnuTransakcijuPOS = nullptr;
        u.ProvjeriDatumPozicijeZaNarudzbe = nullptr;
        u.IzdajNaGlavnojDretvi = nullptr;
        u.ZatvoriOtvoreneDijaloge = nullptr;
        u.UpisiNagraduDjelatniku = nullptr;
        u.ZaustaviProvjeruNapojnica = nullptr;
        Konobari::TearDown();
    }
    // Kava 2 x 1.80 and Sok 1 x 3.10 ordered onto the table by a device: 6.70 in all.
    void naruci(int stol) {
        const auto linija = [](const char* sifra, double kolicina, double cijena) {
            return Json{{"ArtSifra", sifra}, {"Naziv", ""},     {"Kolicina", kolicina},
                        {"Cijena", cijena},  {"Status", "New"}, {"Slijed", 1}};
        };
        // A table that was taken over is answered with JSON null, hence the comparison with
        // nullptr. EXPECT lets the test go on after a failure here.
        EXPECT_EQ(post("/api/sendtable",
                       Json{{"Racun", ""},
                            {"Stol", std::to_string(stol)},
                            {"Operater", "11"},
                            {"Stavke", Json::array({linija("101", 2, 1.8), linija("102", 1, 3.1)})}}),
                  nullptr);
    }
    // "Ne provjeravaj odlazak robe u minus" ticked in the entity's register.
    void bezKontroleZaliha() {
        // Needed before a test expects an order to become a receipt: with the value 0 the same
        // order is refused for lack of stock. A failing ASSERT leaves just this helper, not the
        // test that called it.
        ASSERT_TRUE(postest::izmijeniSubjektURegistru(b.ro, {{"RobnoNeProvjeravajOdlazakRobeUMinus", 1}}));
    }
    // One text per row of the query.
    QStringList redovi(const QString& sql) {
        // Reads the first column alone, as text. Queries that need several values therefore join
        // them with concat_ws, which leaves out nulls entirely instead of writing an empty field
        // between two bars.
        QStringList out;
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText(sql);
        q.Open();
        for (; !q.Eof(); q.Next())
            out << q.Fields(0).AsString();
        return out;
    }
    // What an issued receipt is made of, less its key, number, position and time.
    QStringList racunBez(const QString& id) {
        // The header's text comes first, then one text per item line in line order, so a receipt
        // of two items gives three texts. The time of issue and the key of the generated line
        // differ between receipts and are compared just as present or not; the key of the sales
        // document is compared itself, so two equal results also lie in the same document. A cash
        // receipt without a card kind has no field for KarticaID, because concat_ws skips the
        // null.
        return redovi(
                   "SELECT concat_ws('|', DokumentFakturiranjaID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                   "PosBlagajnaBlagajnaID, FakturiraID, StatusKnjizenjaID, GeneriranFakturiranjeZaglavljaID, "
                   "Gotovina::numeric(10,2), Kartice::numeric(10,2), Uplata::numeric(10,2), "
                   "IznosUkupnoPotrazuje::numeric(10,2), FisIznosUkupno::numeric(10,2), KarticaID, "
                   "FisZastitniKodIzdavatelja, PotvrdiZapis, PotvrdiObradu, FisDatumVrijemeIzdavanja IS NOT "
                   "NULL) FROM POSBlagajnaZaglavlja WHERE ID = " +
                   k(id)) +
               redovi(
                   "SELECT concat_ws('|', RedniBroj, RobaNaziv, IzlaznaKolicina::numeric(10,2), "
                   "IzlaznaCijena::numeric(10,2), IzlazniIznos::numeric(10,2), "
                   "PorezNaDodanuVrijednostPosto::int, NamjenaID, GeneriranFakturiranjeStavkeID IS NOT NULL) "
                   "FROM POSBlagajnaStavke WHERE ZaglavljeID = " +
                   k(id) + " ORDER BY RedniBroj");
    }
    // Adds card payment rows to the fixture's receipt. Calls add up: after two calls with the
    // default the receipt has two rows.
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
    // One request and its expectations: the path and body sent, the text the back end answers
    // with, the call that must be recorded, and the JSON the device must get.
    struct Slucaj {
        const char* putanja;
        Json tijelo;
        const char* backend;
        QString poziv;
        Json ocekivano;
    };
    // The position arrives once as the number 4 and once as the text "5", and both reach the date
    // check as numbers. The tip's amount "2,50" is handed on with its comma unchanged.
    const Slucaj slucajevi[] = {
        {"/api/sendpos_kartica", Json{{"guid", "g-1"}}, R"({"id":"{AB}"})", R"(kartica {"guid":"g-1"})",
         Json{{"id", "{AB}"}}},
        {"/api/sendpos_kartica", Json{{"guid", "g-2"}}, R"({"error":"Neispravna transakcija"})",
         R"(kartica {"guid":"g-2"})", Json{{"error", "Neispravna transakcija"}}},
        {"/api/test_zak", Json{{"pozicija", 4}}, R"({"status":"ok"})", "provjera 4", Json{{"status", "ok"}}},
        {"/api/test_zak", Json{{"pozicija", "5"}}, R"({"error":"Knjiženje nije dozvoljeno."})", "provjera 5",
         Json{{"error", "Knjiženje nije dozvoljeno."}}},
        // A posting date the back end refuses issues nothing.
        {"/api/izdajracun", Json{{"pozicija", 3}, {"kartica_id", "Amex"}},
         R"({"error":"Knjiženje nije dozvoljeno."})", "provjera 3",
         Json{{"error", "Knjiženje nije dozvoljeno."}}},
        {"/api/dodajtip",
         Json{{"zaglavlje_id", racun.toStdString()}, {"amount", "2,50"}, {"type", "Gotovina"}}, "",
         "nagrada " + racun + "|2,50|Gotovina", Json{{"status", "ok"}}},
    };
    for (const Slucaj& s : slucajevi) {
        // Cleared for each case, so a call recorded by an earlier case cannot satisfy the check
        // below.
        pozivi.clear();
        odgovor = QString::fromUtf8(s.backend);
        EXPECT_EQ(post(s.putanja, s.tijelo), s.ocekivano) << s.putanja << " " << s.tijelo.dump();
        // Looks for the expected call among those recorded, because closing a table makes other
        // calls as well.
        EXPECT_TRUE(pozivi.contains(s.poziv)) << pozivi.join(" / ").toStdString();
    }
    EXPECT_FALSE(pozivi.contains("izdaj"));
    // Closing a table first closes the till's open dialogs and checks the date; a table with
    // no receipt on it is refused with the screen's words.
    pozivi.clear();
    odgovor = R"({"status":"ok"})";
    const Json j = post("/api/izdajracun", Json{{"pozicija", 3}});
    // The order matters: the dialogs are closed before the date check, and issuing starts only
    // after the check has passed. Here "izdaj" is recorded although the request fails, since this
    // refusal comes after the job was handed over.
    EXPECT_EQ(pozivi, (QStringList{"zatvori", "provjera 3", "izdaj"}));
    EXPECT_TRUE(QString::fromStdString(j.value("error", "")).contains("Morate zatvoriti i ponovo otvoriti"))
        << j.dump();
    // The one receipt is the fixture's own, so none of the requests above wrote another.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt(), 1);
    // Refusals are ordinary answers to the device and leave the server's error log empty.
    EXPECT_EQ(pos::konobari::POSHttpServerGreske(), "");
}

// Orders the same goods on two tables, closes one through the server and the other through the
// cashier's classes, then compares the written rows. A change to one of the two ways that alters a
// compared column fails here.
TEST_F(RacuniKonobara, ADevicesReceiptAndTheCashiersOfTheSameItemsComeOutAlike) {
    bezKontroleZaliha();
    odgovor = R"({"status":"ok"})";
    naruci(1);
    naruci(2);
    // Empty card fields mean cash: the header checked below has 6.70 in cash and 0.00 on cards.
    const Json j = post("/api/izdajracun", Json{{"pozicija", 1}, {"kartica_id", ""}, {"paymentpos_id", ""}});
    ASSERT_TRUE(j.contains("zaglavlje_id")) << j.dump();
    const QString uredaj = QString::fromStdString(j["zaglavlje_id"]);
    // The cashier's receipt of table 2: the screen's total, the dialog's cash payment, the
    // dialog's confirm sequence.
    pos::prodaja::ZakljucakProdaje(c, b.t, 2).SpremiUkupanIznos();
    // Copies the total that the call above has just saved, so it must come after it. The other
    // means of payment are set to zero, leaving the whole 6.70 in cash.
    c.Execute("UPDATE " + b.t.Zaglavlja +
              " SET Gotovina = IznosUkupnoPotrazuje, Uplata = IznosUkupnoPotrazuje, Cekovi = 0, Kartice = 0, "
              "Kredit = 0, Ostalo = 0, Odgoda = 0, IznosNaDokument = 0 WHERE Pozicija = 2");
    pos::naplata::ZahtjevIzdavanja z;
    z.tablice = b.t;
    z.pozicija = 2;
    const pos::naplata::IshodObrade zaslon = pos::naplata::ObradaRacuna(c).Obradi(z, false, nullptr, false);
    ASSERT_TRUE(zaslon.uspjeh) << zaslon.poruka.toStdString();
    const QStringList a = racunBez(uredaj), e = racunBez(zaslon.izdavanje.ZaglavljeID);
    // One header and two item lines. The test stops here on another count, because the checks
    // below index into the list.
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a.join('\n').toStdString(), e.join('\n').toStdString());
    // 2 x 1.80 + 3.10 = 6.70 in cash, the protective code waiting, the stock step done.
    EXPECT_TRUE(a[0].contains("|6.70|0.00|6.70|6.70|6.70|NEDODIJELJEN|1|1|t")) << a[0].toStdString();
    // The first five fields are the line number, name, quantity, price and amount. The remaining
    // ones were already compared between the two receipts.
    EXPECT_EQ(a[1].section('|', 0, 4), "1|Kava|2.00|1.80|3.60");
    EXPECT_EQ(a[2].section('|', 0, 4), "2|Sok|1.00|3.10|3.10");
    // Numbered one after the other by the till's counter (after the fixture's receipt 15), both
    // in the day's one sales document.
    EXPECT_EQ(redovi("SELECT Broj::text FROM POSBlagajnaZaglavlja WHERE ID IN (" + k(uredaj) + ", " +
                     k(zaslon.izdavanje.ZaglavljeID) + ") ORDER BY Broj"),
              (QStringList{"16", "17"}));
    // The document is looked up through the device's receipt, yet its sum is 2 x 6.70 = 13.40, so
    // it holds the cashier's receipt too. The fixture's receipt of 10 is not in it.
    EXPECT_EQ(redovi("SELECT concat_ws('|', Gotovina::numeric(10,2), Uplata::numeric(10,2)) FROM "
                     "FakturiranjeZaglavlja WHERE ID = (SELECT GeneriranFakturiranjeZaglavljaID FROM "
                     "POSBlagajnaZaglavlja WHERE ID = " +
                     k(uredaj) + ")"),
              QStringList{"13.40|13.40"});
    // Issuing empties the open tables: no item lines or headers remain for either table.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Stavke).toInt(), 0);
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja).toInt(), 0);
    // The answer is the document of the receipt written.
    ASSERT_EQ(j["racun_stavke"].size(), 2U);
    EXPECT_EQ(j["racun_zaglavlje"][0]["Broj"], "16");
    // The receipt has no JIR yet, and the document carries this sentence in its place.
    EXPECT_EQ(j["racun_zaglavlje"][0]["FisJIR"], "Račun nije fiskaliziran.");
    // The key of a card kind is part of the answer when the request added one; a cash receipt has
    // none.
    EXPECT_FALSE(j.contains("kartica_id"));
    // The device's list of the day (of fiscalized receipts, so both get their JIR as the service
    // would give it): a receipt once per item line (two coffees on one line are one row), whichever
    // screen issued it.
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET FisJIR = 'jir-' || Broj WHERE FisJIR IS NULL");
    QStringList dana;
    // Kept in a named variable because the loop below runs over a member of it; a temporary could
    // be destroyed before the first round.
    const Json lista = post("/api/getracuni", Json{{"datum", "init"}});
    for (const Json& r : lista["racuni"])
        if (r["Broj"] != "15")
            dana << QString::fromStdString(r["Broj"].get<std::string>() + "|" +
                                           r["Naziv"].get<std::string>() + "|" +
                                           r["IzlaznaKolicina"].get<std::string>());
    // Sorted so that the comparison does not depend on the order in which the server lists the
    // receipts.
    dana.sort();
    EXPECT_EQ(dana, (QStringList{"16|Kava|2", "16|Sok|1", "17|Kava|2", "17|Sok|1"}));
}

TEST_F(RacuniKonobara, ACardKindByNameIsAddedEachTimeAndAStornoPaysBackTheCard) {
    bezKontroleZaliha();
    odgovor = R"({"status":"ok"})";
    // The card kinds before: the shipped ones and those earlier receipts added.
    const int karticaPrije = skalar("SELECT COUNT(*) FROM FakturiranjeKartice").toInt();
    const int amexPrije = skalar("SELECT COUNT(*) FROM FakturiranjeKartice WHERE Naziv = 'Amex'").toInt();
    naruci(1);
    const Json j = post("/api/izdajracun", Json{{"pozicija", 1}, {"kartica_id", "Amex"}});
    ASSERT_TRUE(j.contains("zaglavlje_id")) << j.dump();
    std::vector<std::string> clanovi;
    for (auto& [k, v] : j.items())
        clanovi.push_back(k);
    // The members are compared in the order they arrive. That order is not alphabetical, so Json
    // has to keep the order of insertion for this to hold.
    EXPECT_EQ(clanovi, (std::vector<std::string>{"zaglavlje_id", "racun_zaglavlje", "racun_stavke",
                                                 "racun_serijski_brojevi", "racun_atributi", "fis_url",
                                                 "keks_url", "kartica_id", "kartica_kartica"}));
    EXPECT_EQ(j["kartica_kartica"], "Amex");
    const QString id = QString::fromStdString(j["zaglavlje_id"]);
    // One query ties together the receipt, its card kind and the key given in the answer; if one
    // of them does not match, no row is found. The whole 6.70 is on the card and the cash is 0.00.
    EXPECT_EQ(
        skalar("SELECT concat_ws('|', z.Gotovina::numeric(10,2), z.Kartice::numeric(10,2), k.Naziv) FROM "
               "POSBlagajnaZaglavlja z JOIN FakturiranjeKartice k ON k.ID = z.KarticaID WHERE z.ID = " +
               k(id) + " AND k.ID = " + k(QString::fromStdString(j["kartica_id"])))
            .toString(),
        "0.00|6.70|Amex");
    // The same name again is another card kind; a key names the kind without adding one.
    naruci(2);
    EXPECT_TRUE(
        post("/api/izdajracun", Json{{"pozicija", 2}, {"kartica_id", "Amex"}}).contains("kartica_id"));
    // Two receipts named Amex, so two new rows: the name is not looked up among the existing
    // kinds.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM FakturiranjeKartice WHERE Naziv = 'Amex'").toInt(), amexPrije + 2);
    naruci(3);
    // Sends back the key from the first answer. Nothing is added this time, so the answer has no
    // kartica_id and the total stays at two more than before.
    const Json poKljucu = post("/api/izdajracun", Json{{"pozicija", 3}, {"kartica_id", j["kartica_id"]}});
    EXPECT_TRUE(poKljucu.contains("zaglavlje_id")) << poKljucu.dump();
    EXPECT_FALSE(poKljucu.contains("kartica_id"));
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM FakturiranjeKartice").toInt(), karticaPrije + 2);

    // The storno is built by the storno dialog's rule and issued like any receipt: only "ok".
    EXPECT_EQ(post("/api/izdajracun", Json{{"storni_id", id.toStdString()}, {"paymentpos_id", ""}}),
              (Json{{"status", "ok"}}));
    // The three receipts above took the numbers 16 to 18, so the storno is 19. The refund stands
    // on the card as -6.70, with cash at 0.00 and the same card kind as the cancelled receipt.
    EXPECT_EQ(
        redovi("SELECT concat_ws('|', Broj, Gotovina::numeric(10,2), Kartice::numeric(10,2), "
               "IznosUkupnoPotrazuje::numeric(10,2), KarticaID = (SELECT KarticaID FROM POSBlagajnaZaglavlja "
               "WHERE ID = " +
               k(id) + ")) FROM POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = " + k(id)),
        QStringList{"19|0.00|-6.70|-6.70|t"});
    EXPECT_EQ(redovi("SELECT concat_ws('|', s.RobaNaziv, s.IzlaznaKolicina::numeric(10,2), "
                     "s.IzlazniIznos::numeric(10,2)) FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON "
                     "z.ID = s.ZaglavljeID WHERE z.StorniranoZaglavljeID = " +
                     k(id) + " ORDER BY s.RedniBroj"),
              (QStringList{"Kava|-2.00|-3.60", "Sok|-1.00|-3.10"}));
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja).toInt(), 0);
    // A receipt cancelled once is refused the second time and nothing is written.
    const Json opet = post("/api/izdajracun", Json{{"storni_id", id.toStdString()}});
    EXPECT_TRUE(
        QString::fromStdString(opet.value("error", "")).contains("Ne možete nastaviti sa storniranjem"))
        << opet.dump();
    // Still the one storno from the first request.
    EXPECT_EQ(
        skalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = " + k(id)).toInt(),
        1);
}

TEST_F(RacuniKonobara, GoodsThatWouldGoBelowZeroStockRefuseTheReceiptAndWriteNothing) {
    // Set explicitly, so the refusal does not depend on what the register held before.
    ASSERT_TRUE(postest::izmijeniSubjektURegistru(b.ro, {{"RobnoNeProvjeravajOdlazakRobeUMinus", 0}}));
    odgovor = R"({"status":"ok"})";
    naruci(1);
    const int prije = skalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt();
    const Json j = post("/api/izdajracun", Json{{"pozicija", 1}});
    EXPECT_TRUE(QString::fromStdString(j.value("error", ""))
                    .startsWith("Zaključak računa nije moguć zbog odlaska robe u minus:\r\n\r\n- "))
        << j.dump();
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt(), prije);
    // The order stays on its table with both lines, so it can still be closed later.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Stavke + " WHERE Pozicija = 1").toInt(), 2);
    // A payment that was not written and one that was put back to zero both pass, since a null
    // reads as 0.
    EXPECT_EQ(skalar("SELECT ISNULL(Gotovina, 0) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toDouble(),
              0);
}

TEST_F(RacuniKonobara, TheReceiptDocumentOfAnIssuedReceipt) {
    const Json j = post("/api/ispisiracun", Json{{"zaglavlje_id", racun.toStdString()}});
    std::vector<std::string> clanovi;
    for (auto& [k, v] : j.items())
        clanovi.push_back(k);
    // The same members as in the answer to issuing, without the receipt's key and the card kind. A
    // reprint and a new receipt can thus be read the same way.
    EXPECT_EQ(clanovi, (std::vector<std::string>{"racun_zaglavlje", "racun_stavke", "racun_serijski_brojevi",
                                                 "racun_atributi", "fis_url", "keks_url"}));
    ASSERT_EQ(j["racun_zaglavlje"].size(), 1U);
    const Json& h = j["racun_zaglavlje"][0];
    // The number of columns is part of what devices receive, so adding or dropping one in the
    // query has to be matched here.
    EXPECT_EQ(h.size(), 63U);
    EXPECT_EQ(h["Broj"], "15");
    EXPECT_EQ(h["FisJIR"], "jir-1");
    // Date and time come from the stored time of issue, not from Datum, which is today.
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
    // A receipt without serial numbers gives null here, not an empty array.
    EXPECT_EQ(j["racun_serijski_brojevi"], nullptr);
}

TEST_F(RacuniKonobara, ReprintAddsTheSlipOnlyForOneSoftPosRow) {
    // A request without a key gets an error text instead of a document.
    EXPECT_EQ(post("/api/ispisiracun", Json::object()),
              (Json{{"error", "Greška kod dobavljanja podataka za račun"}}));
    EXPECT_FALSE(post("/api/ispisiracun", Json{{"zaglavlje_id", racun.toStdString()}}).contains("slip"));
    placeno7Pay();
    const Json j = post("/api/ispisiracun", Json{{"zaglavlje_id", racun.toStdString()}});
    ASSERT_TRUE(j.contains("slip"));
    ASSERT_EQ(j["slip"].size(), 1U);
    // The row stores '110' as text, but the slip carries it as a number, as it does the amount and
    // the response code. The receipt's own fields arrive as text.
    EXPECT_EQ(j["slip"][0]["transactionType"], 110);
    EXPECT_EQ(j["slip"][0]["transactionAmount"], 10);
    EXPECT_EQ(j["slip"][0]["responseCode"], 1);
    EXPECT_EQ(j["slip"][0]["cardNumber"], "****1234");
    EXPECT_EQ(j["slip"][0]["guid"], "g-7");
    EXPECT_EQ(j["slip"][0].size(), 16U);
    placeno7Pay(); // two card rows repeat the header: no slip
    const Json d = post("/api/ispisiracun", Json{{"zaglavlje_id", racun.toStdString()}});
    // Two payment rows give two header rows for the one receipt, and the slip is left out.
    EXPECT_EQ(d["racun_zaglavlje"].size(), 2U);
    EXPECT_FALSE(d.contains("slip"));
}

TEST_F(RacuniKonobara, ReceiptsOfTheDay) {
    EXPECT_EQ(post("/api/getracuni", Json::object()), (Json{{"error", "Greška kod dobavljanja računa"}}));
    // "init" stands for today: the request with today's date written out gives the same answer
    // below.
    const Json danas = post("/api/getracuni", Json{{"datum", "init"}});
    ASSERT_EQ(danas["racuni"].size(), 1U);
    EXPECT_EQ(danas["racuni"][0].size(), 20U);
    EXPECT_EQ(danas["racuni"][0]["Broj"], "15");
    EXPECT_EQ(danas["racuni"][0]["Naziv"], "Kava");
    // A receipt that has not been cancelled carries "-1" instead of a number.
    EXPECT_EQ(danas["racuni"][0]["StorniranBroj"], "-1");
    EXPECT_EQ(
        post("/api/getracuni", Json{{"datum", QDate::currentDate().toString("yyyy-MM-dd").toStdString()}}),
        danas);
    // A day without receipts gives null, not an empty array, so a reader has to expect both forms.
    EXPECT_EQ(post("/api/getracuni", Json{{"datum", "2001-01-01"}}), (Json{{"racuni", nullptr}}));
    EXPECT_EQ(get("/api/initall")["racuni"], danas["racuni"]);
    // A date text with a quote is a bad date for the database: the request fails, nothing else.
    auto r =
        klijent().Post("/api/getracuni", R"({"datum":"2026-01-01'; DELETE FROM POSBlagajnaZaglavlja; --"})",
                       "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "");
    // The fixture's receipt is still there, so the DELETE inside the date text did not run.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt(), 1);
}

TEST_F(RacuniKonobara, TipStopsTheSaleScreensCheckAroundItsRecording) {
    nagradaUspjela = false;
    EXPECT_EQ(post("/api/dodajtip",
                   Json{{"zaglavlje_id", racun.toStdString()}, {"amount", "1.00"}, {"type", "kartica"}}),
              (Json{{"error", "Neuspješno fiskalizirana nagrada"}}));
    // The check was stopped once and turned back on once, although the tip was refused.
    EXPECT_EQ(zaustavljeno, 1);
    EXPECT_EQ(ponovoUkljuceno, 1);
    // A failing recording still turns the check back on.
    pos::konobari::uslugeKonobara().UpisiNagraduDjelatniku = [](const QString&, const QString&,
                                                                const QString&) -> bool {
        // Stands for a service that fails with an exception instead of returning false. TearDown
        // clears this function together with the others.
        throw std::runtime_error("veza prekinuta");
    };
    auto r = klijent().Post(
        "/api/dodajtip",
        Json{{"zaglavlje_id", racun.toStdString()}, {"amount", "1"}, {"type", "gotovina"}}.dump(),
        "application/json");
    ASSERT_TRUE(r);
    // One from the refused tip and one from this request, so the check is turned back on when the
    // exception passes through as well.
    EXPECT_EQ(ponovoUkljuceno, 2);
    // The exception's text ends in the error log, and the request is still answered.
    EXPECT_TRUE(pos::konobari::POSHttpServerGreske().contains("veza prekinuta"));
}

TEST_F(RacuniKonobara, ADeviceReadsTipsAndCancelsOnlyItsTillsReceipts) {
    // The same receipt, issued at another till of the entity.
    const QString drugaBlagajna = postest::uViticama(postest::spremiURegistarPOS(
        "TfrmPOSBlagajne",
        {{"Oznaka", 8}, {"PoslovnaJedinicaID", b.pj}, {"DefDokumentFakturiranjaID", b.dok}}, b.ro));
    ASSERT_NE(drugaBlagajna, "{}");
    // Shares the entity, unit, document and employee with the fixture's receipt and differs in the
    // till. A check that compared just the entity or the unit would let the requests below
    // through.
    const QString tudji = postest::id(
        c,
        "INSERT INTO POSBlagajnaZaglavlja (POSBlagajnaBlagajnaID, PoslovnaJedinicaID, RadnaOrganizacijaID, "
        "DokumentFakturiranjaID, FakturiraID, Broj, Datum, FisJIR, FisDatumVrijemeIzdavanja, Gotovina, "
        "Uplata, IznosUkupnoPotrazuje) VALUES (" +
            g(drugaBlagajna) + ", " + g(b.pj) + ", " + g(b.ro) + ", " + g(b.dok) + ", " + g(b.djelatnik) +
            ", 4, CAST(getdate() AS date), 'jir-2', '2026-03-14 09:06:00', 10, 20, 10)");
    const std::string t = tudji.toStdString();
    // The first three cases name the other till's receipt. The last three name the device's own,
    // so the amount alone can be the reason for the refusal: -400 is negative, 1e308 still parses
    // as a double and so needs an upper bound, and "puno" is not a number.
    const struct {
        const char* opis;
        const char* putanja;
        Json tijelo;
        Json ocekivano;
    } slucajevi[] = {
        {"read", "/api/ispisiracun", Json{{"zaglavlje_id", t}},
         Json{{"error", "Greška kod dobavljanja podataka za račun"}}},
        {"tipped", "/api/dodajtip", Json{{"zaglavlje_id", t}, {"amount", "5"}, {"type", "gotovina"}},
         Json{{"error", "Račun nije račun ove POS blagajne."}}},
        {"cancelled", "/api/izdajracun", Json{{"storni_id", t}, {"paymentpos_id", ""}},
         Json{{"error", "Račun nije račun ove POS blagajne."}}},
        {"a negative tip on its own receipt", "/api/dodajtip",
         Json{{"zaglavlje_id", racun.toStdString()}, {"amount", "-400"}, {"type", "kartica"}},
         Json{{"error", "Neispravan iznos nagrade."}}},
        {"an absurd tip", "/api/dodajtip",
         Json{{"zaglavlje_id", racun.toStdString()}, {"amount", "1e308"}, {"type", "kartica"}},
         Json{{"error", "Neispravan iznos nagrade."}}},
        {"a tip that is no number", "/api/dodajtip",
         Json{{"zaglavlje_id", racun.toStdString()}, {"amount", "puno"}, {"type", "kartica"}},
         Json{{"error", "Neispravan iznos nagrade."}}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pozivi.clear();
        EXPECT_EQ(post(s.putanja, s.tijelo), s.ocekivano);
        // The refusal must come before the services are reached: no tip is recorded and no issuing
        // job is started.
        EXPECT_TRUE(pozivi.filter("nagrada").isEmpty() && !pozivi.contains("izdaj"))
            << pozivi.join("/").toStdString();
    }
    EXPECT_EQ(
        skalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = " + k(tudji)).toInt(),
        0);
    // The day's receipts are the till's only.
    const Json dan = post("/api/getracuni", Json{{"datum", "init"}});
    // Without this check, a null list would pass through the loop below without a single
    // comparison.
    ASSERT_TRUE(dan["racuni"].is_array()) << dan.dump();
    for (const Json& r : dan["racuni"])
        EXPECT_NE(r.value("POSBlagajnaZaglavlja_id", ""), tudji.mid(1, 36).toLower().toStdString());
    EXPECT_EQ(dan["racuni"].size(), 1U);
}

TEST_F(RacuniKonobara, ACardRowPaysTheDevicesReceiptOnlyWhenApprovedForItsAmountAndUnused) {
    bezKontroleZaliha();
    odgovor = R"({"status":"ok"})";
    // Adds a card transaction and gives back its key. The amount is passed as text so that it
    // enters the SQL exactly as written; status 1 marks an approved transaction and 0 a declined
    // one.
    const auto red = [this](const char* iznos, int status) {
        return postest::id(c,
                           QString("INSERT INTO POSBlagajnaZaglavljaPaymentPOS (POSBlagajnaZaglavljaID, "
                                   "NazivTerminala, IznosTransakcije, StatusTransakcije, Guid7Pay) VALUES "
                                   "('00000000-0000-0000-0000-000000000000', '7PaySoftPos', %1, %2, 'g-x')")
                               .arg(iznos)
                               .arg(status));
    };
    // The rows are inserted while this table is built, before the first request. The third case is
    // a new random key with no row behind it.
    const struct {
        const char* opis;
        QString paymentPos;
    } odbijeni[] = {
        {"one cent for a receipt of 6,70", red("0.01", 1)},
        {"a declined transaction", red("6.70", 0)},
        {"a row that is no transaction", QUuid::createUuid().toString()},
    };
    // Ordered once for the three refusals and the good payment after them, which works because a
    // refusal leaves the order on its table.
    naruci(1);
    for (const auto& s : odbijeni) {
        SCOPED_TRACE(s.opis);
        const Json j = post(
            "/api/izdajracun",
            Json{{"pozicija", 1}, {"kartica_id", "Visa"}, {"paymentpos_id", s.paymentPos.toStdString()}});
        EXPECT_TRUE(
            QString::fromStdString(j.value("error", "")).contains("kartična transakcija nije odobrena"))
            << j.dump();
        // Just the fixture's receipt, so the refused attempt wrote none.
        EXPECT_EQ(skalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt(), 1);
        EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Stavke + " WHERE Pozicija = 1").toInt(), 2);
    }
    // Approved for 6,70: it pays the receipt, and no second one.
    const QString dobar = red("6.70", 1);
    const Json j =
        post("/api/izdajracun",
             Json{{"pozicija", 1}, {"kartica_id", "Visa"}, {"paymentpos_id", dobar.toStdString()}});
    ASSERT_TRUE(j.contains("zaglavlje_id")) << j.dump();
    // Issuing writes the new receipt's key into the card row, tying the transaction to the receipt
    // it paid.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = " + k(dobar) +
                     " AND POSBlagajnaZaglavljaID = " + k(QString::fromStdString(j["zaglavlje_id"])))
                  .toInt(),
              1);
    // Table 2 also comes to 6.70 and the row is approved for that amount, so its earlier use is
    // the one thing left to refuse.
    naruci(2);
    const Json opet =
        post("/api/izdajracun",
             Json{{"pozicija", 2}, {"kartica_id", "Visa"}, {"paymentpos_id", dobar.toStdString()}});
    EXPECT_TRUE(QString::fromStdString(opet.value("error", "")).contains("već iskorištena")) << opet.dump();
}

} // namespace
