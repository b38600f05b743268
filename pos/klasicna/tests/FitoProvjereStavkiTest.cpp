// Plant-protection goods on a receipt: which goods the validated buyer's category allows, and
// the verified marks that let the receipt be closed. The expected messages and marks are
// worked out by hand from the buyer's category and the goods' use codes.
#include "pos/klasicna/FitoProvjereStavki.h"

#include "pos/tests/BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using postest::g;

// Each test starts with the entity's OpasneKemikalije switch on, an open header at position 5 and
// four goods, one per use code. The buyer lives in that header: Opis4 holds the OIB and Opis5 the
// category, so a test changes the buyer by updating the header.
class FitoProvjere : public ::testing::Test {
protected:
    // Must stay declared above b, which is initialised from it.
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    QMap<QString, QString> roba; // use code -> goods

    void SetUp() override {
        // kupac() only updates, so without this header its values would land in no row.
        ASSERT_TRUE(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(5)).isEmpty());
        postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 1}});
        for (const char* kod : {"1", "2", "3", "2A"}) {
            // The code also builds the product and packaging marks: code 3 gives P3 and N3, the
            // pair the marking test later names as refused.
            const QString k =
                postest::id(testsupport::vlasnikVeze(c),
                            QString("INSERT INTO FisKatalog (SzbID, NkID, KodUporabe) VALUES ('P%1', "
                                    "'N%1', '%1')")
                                .arg(kod));
            roba[kod] = b.roba(QString("Sredstvo %1").arg(kod), 10, 25).ID;
            c.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = " + g(k) + " WHERE ID = " + g(roba[kod]));
        }
    }
    void TearDown() override {
        c.Execute("DELETE FROM " + b.t.Stavke);
        // Goods are unlinked before the catalogue rows go, so none is left pointing at a deleted
        // row.
        c.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = NULL WHERE FisKatalogID IS NOT NULL");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FisKatalog");
    }
    // A null string becomes SQL NULL, while a blank one such as "  " is stored as it is; the cases
    // rely on telling the two apart.
    void kupac(const QString& oib, const QString& razina) {
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET Opis4 = " + (oib.isNull() ? "NULL" : "'" + oib + "'") +
                  ", Opis5 = " + (razina.isNull() ? "NULL" : "'" + razina + "'") + " WHERE Pozicija = 5");
    }
    // NarudzbaKuhinji is left out, so a new item counts as not marked.
    void stavka(int rb, const QString& robaID) {
        c.Execute("INSERT INTO " + b.t.Stavke +
                  " (ID, RedniBroj, RobaID, Pozicija) VALUES (gen_random_uuid(), " + QString::number(rb) +
                  ", " + g(robaID) + ", 5)");
    }
    // A new object for each call, so nothing it holds outlives a change of the switch, the header
    // or the items.
    pos::klasicna::FitoProvjereStavki provjere() {
        return pos::klasicna::FitoProvjereStavki(c, b.t, b.ro, 5);
    }
};

const QString kNijeVerificiran = "Roba zahtijeva fitosanitarnu verifikaciju a kupac nije verificiran.";
const QString kNemaPodataka =
    "Roba zahtijeva fitosanitarnu verifikaciju a nema podataka o Kategoriji kupca ili robe.";
const QString kNemaKategoriju =
    "Roba zahtijeva fitosanitarnu verifikaciju a kupac nema potrebnu kategoriju za kupnju.";

// Category and use code compare as numbers: category 3 may buy codes 2 and 3, category 2 may not
// buy code 3. A missing category gives two messages, an unreadable code such as 2A only the first
// of them.
TEST_F(FitoProvjere, TheBuyersCategoryDecidesWhichGoodsMayBeAdded) {
    const struct {
        const char* naziv;
        QString oib, razina;
        const char* kod;
        bool dopusteno;
        QStringList poruke;
    } slucajevi[] = {
        {"no verification needed", {}, {}, "1", true, {}},
        {"buyer not validated", {}, {}, "2", false, {kNijeVerificiran}},
        {"blank OIB", "  ", "3", "2", false, {kNijeVerificiran}},
        {"no category: both messages", "12345678903", {}, "2", false, {kNemaPodataka, kNemaKategoriju}},
        {"category below the code", "12345678903", "2", "3", false, {kNemaKategoriju}},
        {"category equal", "12345678903", "3", "3", true, {}},
        {"category above", "12345678903", "3", "2", true, {}},
        {"use code not a number", "12345678903", "3", "2A", false, {kNemaPodataka}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        kupac(s.oib, s.razina);
        QStringList poruke;
        EXPECT_EQ(provjere().FitoVerifikacijaStavkeOK(roba[s.kod], poruke), s.dopusteno);
        // Compares the whole list, so an extra message or another order fails too.
        EXPECT_EQ(poruke, s.poruke);
    }
    // Without the entity's switch every goods may be added.
    postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 0}});
    // The same buyer and goods were refused above, so only the switch explains the different
    // answer.
    kupac({}, {});
    QStringList poruke;
    EXPECT_TRUE(provjere().FitoVerifikacijaStavkeOK(roba["2"], poruke));
    EXPECT_TRUE(poruke.isEmpty());
}

TEST_F(FitoProvjere, TheReceiptClosesOnlyWhenEveryGoodsNeedingVerificationIsMarked) {
    stavka(1, roba["1"]);
    stavka(2, roba["2"]);
    stavka(3, roba["3"]);
    EXPECT_TRUE(provjere().PotrebnaFitoVerifikacijaRobe());
    EXPECT_FALSE(provjere().PostojiFitoVerificiranaRoba());
    // The service refused product P3 with packaging N3: every other paired item is marked.
    provjere().Set_FitoVerifikacija(1, true, "N3", " P3 ,");
    // Numbers of the marked items in order, with NULL read as not marked.
    const auto oznaceni = [&] {
        return c
            .ExecuteScalar("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM " + b.t.Stavke +
                           " WHERE ISNULL(NarudzbaKuhinji, 0) = 1")
            .toString();
    };
    // Item 3 is P3 in N3 and stays out despite the blanks and trailing comma around the product;
    // item 1 is marked although its code needs no verification.
    EXPECT_EQ(oznaceni(), "1,2");
    EXPECT_TRUE(provjere().PotrebnaFitoVerifikacijaRobe()) << "item 3 still waits";
    EXPECT_TRUE(provjere().PostojiFitoVerificiranaRoba());
    // A refused product of another packaging leaves nothing out.
    provjere().Set_FitoVerifikacija(1, true, "N9", "P3");
    // No item has packaging N9, so P3 alone excludes nothing and item 3 is now marked as well.
    EXPECT_EQ(oznaceni(), "1,2,3");
    EXPECT_FALSE(provjere().PotrebnaFitoVerifikacijaRobe());
    // Another position's items are never touched.
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + b.t.Stavke + " WHERE Pozicija <> 5").toInt(), 0);
    postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 0}});
    provjere().Set_FitoVerifikacija(0, false, {}, {});
    EXPECT_FALSE(provjere().PotrebnaFitoVerifikacijaRobe()) << "without the switch nothing waits";
}

} // namespace
