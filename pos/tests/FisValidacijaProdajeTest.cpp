// Plant-protection products at the till: buyer, seller and order checks against a recorded
// service. Position 5 holds goods paired with the catalogue (one with a packaging, one without),
// one unpaired and one paired with a catalogue row without product ID; position 7 holds only
// unpaired goods. The products array and the texts are written out by hand.
#include "pos/prodaja/FisValidacijaProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using postest::g;

class FisValidacijaTest : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    // Keys of the rows made here, in order of creation; SetUp picks catalogue rows by index and
    // TearDown deletes exactly these rows.
    QStringList katalog, robe;

    struct Poziv {
        QString operacija;
        net::TParametriFis parametri;
    };
    std::vector<Poziv> pozivi;
    QString porukaKlijenta;
    QStringList greske; // the answers' verification errors ("" for an answer without one)

    void SetUp() override {
        // An empty return means that the header was added. The checks keep the buyer's OIB on this
        // header, so it has to exist before any of them runs.
        for (int p : {5, 6, 7})
            ASSERT_TRUE(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(p)).isEmpty());
        // The spaces around 123 and 45 must not reach the service, a missing packaging becomes an
        // empty text, and the row without SzbID must drop out of the products.
        katalog << postest::id(testsupport::vlasnikVeze(c),
                               "INSERT INTO FisKatalog (SzbID, NkID) VALUES (' 123 ', ' 45 ')")
                << postest::id(testsupport::vlasnikVeze(c),
                               "INSERT INTO FisKatalog (SzbID, NkID) VALUES ('200', NULL)")
                << postest::id(testsupport::vlasnikVeze(c),
                               "INSERT INTO FisKatalog (SzbID, NkID) VALUES (NULL, '9')");
        const QString sredstvo = roba("Fungicid", katalog[0]);
        const QString drugo = roba("Herbicid", katalog[1]);
        const QString lopata = roba("Lopata", {});
        const QString bezSifre = roba("Gnojivo", katalog[2]);
        int rb = 0;
        for (const QString& r : {sredstvo, lopata, drugo, bezSifre})
            stavka(5, ++rb, r);
        // The same product on a neighbouring position: it must not appear a second time among the
        // products of position 5.
        stavka(6, 1, sredstvo);
        stavka(7, 1, lopata);
    }
    void TearDown() override {
        // Lines refer to goods and goods to catalogue rows, so deletion runs from the referring
        // rows to those referred to.
        c.Execute("DELETE FROM " + b.t.Stavke);
        for (const QString& r : robe)
            c.Execute("DELETE FROM FakturiranjeRoba WHERE ID = " + g(r));
        for (const QString& k : katalog)
            testsupport::vlasnikVeze(c).Execute("DELETE FROM FisKatalog WHERE ID = " + g(k));
    }
    // An empty catalogue key leaves the goods unpaired. The returned key also stays in robe, which
    // is how TearDown finds the row.
    QString roba(const QString& naziv, const QString& katalogID) {
        robe << b.roba(naziv, 10, 25).ID;
        if (!katalogID.isEmpty())
            c.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = " + g(katalogID) +
                      " WHERE ID = " + g(robe.last()));
        return robe.last();
    }
    void stavka(int pozicija, int rb, const QString& robaID) {
        c.Execute("INSERT INTO " + b.t.Stavke +
                  " (ID, RedniBroj, RobaID, Pozicija) VALUES (gen_random_uuid(), " + QString::number(rb) +
                  ", " + g(robaID) + ", " + QString::number(pozicija) + ")");
    }
    // The returned function captures the fixture and reads its fields at the moment of the call,
    // so one copy serves a whole table of cases whose replies change between calls. It must not be
    // used after the fixture is gone.
    pos::prodaja::FisUsluga usluga() {
        return [this](const QString& op, const net::TParametriFis& p, net::TOdgovorList& odgovori,
                      QString& poruka) {
            pozivi.push_back({op, p});
            // One answer for every entry, so an empty list means a reply without any answers,
            // while an entry of "" is an answer that reports no error.
            for (const QString& gr : greske) {
                net::TOdgovor o;
                o.FverificationErrorMessage = gr;
                odgovori.Add(o);
            }
            poruka = porukaKlijenta;
        };
    }
    // Reads the stored OIB straight from the header, independently of the class under test; a NULL
    // comes back as an empty text.
    QString oib(int pozicija) {
        return c
            .ExecuteScalar("SELECT Opis4 FROM " + b.t.Zaglavlja +
                           " WHERE Pozicija = " + QString::number(pozicija))
            .toString();
    }
};

TEST_F(FisValidacijaTest, ProductsOfThePositionArePairedGoodsWithAProductID) {
    // The array is compared as text, so the order of the keys, the order of the products and the
    // lack of spaces all count.
    EXPECT_EQ(pos::prodaja::FisValidacijaProdaje(c, b.t, 5).FisNarudzba_products(),
              "[{\"packagingId\":\"45\",\"pppId\":\"123\"},{\"packagingId\":\"\",\"pppId\":\"200\"}]");
    // With no paired goods the result is still a valid empty array, the case in which the order
    // check below must stop before asking the service.
    EXPECT_EQ(pos::prodaja::FisValidacijaProdaje(c, b.t, 7).FisNarudzba_products(), "[]");
}

// Every case states what is stored beforehand, what the service replies, and what must be asked
// and shown. Checks that lack an OIB or paired goods must end without a question to the service.
TEST_F(FisValidacijaTest, BuyerSellerAndOrderChecks) {
    const pos::prodaja::FisUsluga u = usluga();
    using Provjera =
        std::function<pos::prodaja::FisValidacijaProdaje::Ishod(pos::prodaja::FisValidacijaProdaje&)>;
    const struct {
        const char* slucaj;
        int pozicija;
        const char* spremljeniOib; // Opis4 of the position before the check
        // Takes the object as a parameter, because each case runs on a new one built for its own
        // position.
        Provjera provjera;
        QString klijent;
        QStringList greske;
        const char* operacija; // "" when nothing may be asked
        net::TParametriFis parametri;
        // Answers whose error is empty or blank add no line, so three answers with one blank give
        // two dashes. Without errors the order check shows its own sentence and not the client's
        // "[200]", whereas the seller's case expects the client's text.
        QString poruka;
    } slucajevi[] = {
        {"buyer validated, refused",
         5,
         "",
         [&](pos::prodaja::FisValidacijaProdaje& f) { return f.ValidacijaKupca(" 12345678903 ", u); },
         "",
         {"Kupac nije registriran.", ""},
         "Participant",
         {{"oib", "12345678903"}, {"type", "customer"}},
         "\r\nKupac nije registriran."},
        {"buyer dialog cancelled",
         5,
         "",
         [&](pos::prodaja::FisValidacijaProdaje& f) { return f.ValidacijaKupca("", u); },
         "",
         {},
         "",
         {},
         ""},
        {"clerk without OIB",
         5,
         "",
         [&](pos::prodaja::FisValidacijaProdaje& f) { return f.ValidacijaProdavatelja("  ", u); },
         "",
         {},
         "",
         {},
         "Nije pronađen OIB djelatnika."},
        {"clerk accepted as seller",
         5,
         "",
         [&](pos::prodaja::FisValidacijaProdaje& f) { return f.ValidacijaProdavatelja("69435151530", u); },
         "Prodavatelj zadovoljava sve uvjete za prodaju SZB.",
         {},
         "Participant",
         {{"oib", "69435151530"}, {"type", "seller"}},
         "Prodavatelj zadovoljava sve uvjete za prodaju SZB."},
        {"order without a validated buyer",
         5,
         "",
         [&](pos::prodaja::FisValidacijaProdaje& f) { return f.VerifikacijaNarudzbe(u); },
         "",
         {},
         "",
         {},
         "Nije pronađen validirani OIB kupca."},
        {"order without paired goods",
         7,
         "12345678903",
         [&](pos::prodaja::FisValidacijaProdaje& f) { return f.VerifikacijaNarudzbe(u); },
         "",
         {},
         "",
         {},
         "Nije pronađena roba koja je uparena sa FIS Katalogom."},
        {"order refused for two products",
         5,
         "12345678903",
         [&](pos::prodaja::FisValidacijaProdaje& f) { return f.VerifikacijaNarudzbe(u); },
         "",
         {"Pakiranje nije odobreno.", " ", "Istekla registracija."},
         "Product",
         {{"customerOib", "12345678903"},
          {"products",
           "[{\"packagingId\":\"45\",\"pppId\":\"123\"},{\"packagingId\":\"\",\"pppId\":\"200\"}]"}},
         "\r\n- Pakiranje nije odobreno.\r\n- Istekla registracija."},
        {"order accepted",
         5,
         "12345678903",
         [&](pos::prodaja::FisValidacijaProdaje& f) { return f.VerifikacijaNarudzbe(u); },
         "[200]",
         {},
         "Product",
         {{"customerOib", "12345678903"},
          {"products",
           "[{\"packagingId\":\"45\",\"pppId\":\"123\"},{\"packagingId\":\"\",\"pppId\":\"200\"}]"}},
         "Kupac ima sva zahtjevana prava za kupnju SZB-a."},
    };
    for (const auto& s : slucajevi) {
        // The buyer check stores its OIB on the header, so without this the first case would
        // supply a buyer to the later case that expects none.
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET Opis4 = NULL");
        if (*s.spremljeniOib)
            c.Execute("UPDATE " + b.t.Zaglavlja + " SET Opis4 = '" + QString(s.spremljeniOib) +
                      "' WHERE Pozicija = " + QString::number(s.pozicija));
        pozivi.clear();
        porukaKlijenta = s.klijent;
        greske = s.greske;
        // Created after the header has been prepared, so the stored OIB is in place whenever the
        // object reads it.
        pos::prodaja::FisValidacijaProdaje f(c, b.t, s.pozicija);
        const pos::prodaja::FisValidacijaProdaje::Ishod r = s.provjera(f);
        EXPECT_EQ(r.poruka, s.poruka) << s.slucaj;
        // A case with an empty operation expects pozvano to be false: the character compared is
        // then the closing zero.
        EXPECT_EQ(r.pozvano, *s.operacija != 0) << s.slucaj;
        if (*s.operacija) {
            // The assertion stops the test when the count differs, so the lines below do not index
            // an empty list.
            ASSERT_EQ(pozivi.size(), 1U) << s.slucaj;
            EXPECT_EQ(pozivi[0].operacija, s.operacija) << s.slucaj;
            EXPECT_EQ(pozivi[0].parametri, s.parametri) << s.slucaj;
        } else {
            EXPECT_TRUE(pozivi.empty()) << s.slucaj;
        }
    }
}

TEST_F(FisValidacijaTest, TheValidatedBuyerIsKeptOnItsPositionOnly) {
    pos::prodaja::FisValidacijaProdaje f(c, b.t, 5);
    // The OIB is passed with spaces and must be stored without them. Both reply fields are still
    // empty here, so the service reports no error.
    f.ValidacijaKupca(" 12345678903 ", usluga());
    EXPECT_EQ(oib(5), "12345678903");
    // Position 6 has its own header and must stay without a buyer although it sells one of the
    // same products.
    EXPECT_TRUE(oib(6).isEmpty());
    EXPECT_EQ(f.Get_OibValidacijeKorisnika(), "12345678903");
    // A cancelled dialog keeps the buyer validated before.
    f.ValidacijaKupca("", usluga());
    EXPECT_EQ(oib(5), "12345678903");
    // A value that would break the statement is stored as it stands.
    f.Save_OibValidacijeKorisnika("1'; DROP TABLE x; --");
    EXPECT_EQ(oib(5), "1'; DROP TABLE x; --");
}

} // namespace
