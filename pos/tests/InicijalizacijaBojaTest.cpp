// Button colours handed out in turn to the classifiers and their goods, on the test database.
#include "pos/prodaja/InicijalizacijaBoja.h"

#include "platform/ado/TADOConnection.h"
#include "pos/prodaja/TfrmIzborPOSBojaZaInicijalizaciju.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The order matters: an index from BojaUKrugu picks the colour, so 0 is clYellow and 4 is
// clSilver. clWhite is left out on purpose, because the fixture seeds it and an untouched row can
// then be told from a written one.
const QStringList kPet{"clYellow", "clLime", "clAqua", "clRed", "clSilver"};

// The turn is k modulo the number of colours, with one more step at a row start, wrapped again.
// With 5 colours, k = 4 gives 4 + 1 = 5, so 0; k = 7 gives 2 + 1 = 3; k = 10 gives 0 + 1 = 1.
TEST(BojaUKrugu, RowStartsTakeTheNextColourEarly) {
    // Rows of 3: the first holds 4 items, then 3 each, starting at items 4, 7, 10.
    const int ocekivano[] = {0, 1, 2, 3, 0, 0, 1, 3, 3, 4, 1};
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(pos::prodaja::BojaUKrugu(k, 5, 3), ocekivano[k]) << k;
    // With two colours an extra step would turn the 1 of 7 % 2 into 0, so the eighth classifier
    // does not start a row.
    EXPECT_EQ(pos::prodaja::BojaUKrugu(7, 2, pos::prodaja::kDuljinaRedaKlasifikatora), 1);
    EXPECT_EQ(pos::prodaja::BojaUKrugu(1000, 5, pos::prodaja::kDuljinaRedaRobe),
              1); // the 1001st goods item: 1000 % 5 + 1
}

// Each test starts from seven classifiers with a BrziPristup and one without, all white, with
// goods under the first two. Tests call InicijalizirajBoje and read the tables back through boje()
// and roba().
class InicijalizacijaBoja : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    QStringList klasifikatori;
    QString k1Roba;

    // Takes a bare INSERT and appends the clause that returns the new row's key.
    QString id(const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID").toString(); }

    void SetUp() override {
        // Goods are detached first so that none still points at a classifier being deleted. Goods
        // left from before stay in the table, but roba() filters by classifier and does not see
        // them.
        c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = NULL");
        c.Execute("DELETE FROM FakturiranjeKlasifikatori");
        klasifikatori.clear();
        for (int i = 1; i <= 7; ++i)
            klasifikatori << id(
                QString("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, BrziPristup, "
                        "BojaPozadineKlasifikatora) VALUES ('K%1', 'Klasa %1', '%1', 'clWhite')")
                    .arg(i));
        // This key is not kept in klasifikatori, so the list indexes 0 to 6 match K1 to K7. Its
        // colour stays clWhite in every test.
        id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, BrziPristup, BojaPozadineKlasifikatora) "
           "VALUES "
           "('K9', 'Bez gumba', NULL, 'clWhite')");
        // The cast on p is needed because each VALUES holds a single row: a lone NULL there would
        // be typed as text and not fit the integer column.
        for (int k = 0; k < 2; ++k)
            for (const char* r : {"('Čaj', NULL, NULL)", "('Kava', 'kava.bmp', NULL)", "('Sok', NULL, 1)"})
                c.Execute("INSERT INTO FakturiranjeRoba (Naziv, SlikaMala, POSRedniBrojZaPrikazRobe, "
                          "BojaPozadineArtikla, KlasifikatorID) SELECT n, s, p::integer, 'clWhite', '" +
                          klasifikatori[k] + "' FROM (VALUES " + r + ") v(n, s, p)");
    }
    // NULL is shown as '-' because string_agg skips NULLs, which would shift the later positions.
    QString boje() {
        return c
            .ExecuteScalar(
                "SELECT string_agg(ISNULL(BojaPozadineKlasifikatora, '-'), ',' ORDER BY Oznaka) FROM "
                "FakturiranjeKlasifikatori")
            .toString();
    }
    // Goods of the n-th classifier in button order (Sok first: it has its place).
    QString roba(int n) {
        // Goods without a place count as 9999 and then sort by name. The expected order needs a
        // collation that puts Č before K.
        return c
            .ExecuteScalar("SELECT string_agg(Naziv || ':' || ISNULL(BojaPozadineArtikla, '-'), ',' ORDER BY "
                           "ISNULL(POSRedniBrojZaPrikazRobe, 9999), Naziv) FROM FakturiranjeRoba WHERE "
                           "KlasifikatorID = '" +
                           klasifikatori[n] + "'")
            .toString();
    }
};

TEST_F(InicijalizacijaBoja, AllColoursGoRoundTheClassifiersAndEachClassifiersGoods) {
    pos::prodaja::ZahtjevBoja z;
    z.boje = kPet;
    ASSERT_EQ(pos::prodaja::InicijalizirajBoje(c, z), "");
    // The sixth classifier has index 5, and 5 % 5 = 0 brings clYellow back.
    EXPECT_EQ(boje(), "clYellow,clLime,clAqua,clRed,clSilver,clYellow,clLime,clWhite");
    // The goods turn starts again for every classifier; the picture takes none.
    EXPECT_EQ(roba(0), "Sok:clYellow,Čaj:clLime,Kava:-");
    EXPECT_EQ(roba(1), "Sok:clYellow,Čaj:clLime,Kava:-");
}

TEST_F(InicijalizacijaBoja, TwoColoursAlternate) {
    pos::prodaja::ZahtjevBoja z;
    z.boje = {"clYellow", "clAqua"};
    ASSERT_EQ(pos::prodaja::InicijalizirajBoje(c, z), "");
    EXPECT_EQ(boje(), "clYellow,clAqua,clYellow,clAqua,clYellow,clAqua,clYellow,clWhite");
}

TEST_F(InicijalizacijaBoja, NoColourClearsTheColours) {
    pos::prodaja::ZahtjevBoja z;
    ASSERT_EQ(pos::prodaja::InicijalizirajBoje(c, z), "");
    // An empty colour list is accepted and sets NULL instead of leaving the old colour.
    EXPECT_EQ(boje(), "-,-,-,-,-,-,-,clWhite");
    EXPECT_EQ(roba(0), "Sok:-,Čaj:-,Kava:-");
}

TEST_F(InicijalizacijaBoja, OneClassifierColoursOnlyItsGoods) {
    pos::prodaja::ZahtjevBoja z;
    z.boje = kPet;
    z.jedanKlasifikator = true;
    z.klasifikatorID = klasifikatori[1];
    ASSERT_EQ(pos::prodaja::InicijalizirajBoje(c, z), "");
    // The request's classifier flag keeps its default, which coloured them in the first test, yet
    // choosing one classifier leaves them all white.
    EXPECT_EQ(boje(), "clWhite,clWhite,clWhite,clWhite,clWhite,clWhite,clWhite,clWhite");
    EXPECT_EQ(roba(0), "Sok:clWhite,Čaj:clWhite,Kava:clWhite");
    EXPECT_EQ(roba(1), "Sok:clYellow,Čaj:clLime,Kava:-");
}

TEST_F(InicijalizacijaBoja, RefusedChoicesWriteNothing) {
    struct {
        const char* naziv;
        bool klasifikatori, proizvodi, jedan;
        bool izabran;
        const char* poruka;
    } const slucajevi[] = {
        {"neither", false, false, false, false,
         "Potrebno je odabrati klasifikatore ili proizvode za inicijalizaciju. "},
        {"one classifier without goods", true, false, true, true,
         "Odabran je jedan klasifikator. Potrebno je odabrati proizvode za inicijalizaciju. "},
        {"one classifier not chosen", true, true, true, false, "Nije odabran klasifikator. "},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        pos::prodaja::ZahtjevBoja z;
        z.boje = kPet;
        z.klasifikatori = s.klasifikatori;
        z.proizvodi = s.proizvodi;
        z.jedanKlasifikator = s.jedan;
        if (s.izabran)
            z.klasifikatorID = klasifikatori[0];
        // The texts are compared exactly, including the trailing space.
        EXPECT_EQ(pos::prodaja::InicijalizirajBoje(c, z), s.poruka);
        EXPECT_EQ(boje(), "clWhite,clWhite,clWhite,clWhite,clWhite,clWhite,clWhite,clWhite");
        EXPECT_EQ(roba(0), "Sok:clWhite,Čaj:clWhite,Kava:clWhite");
    }
}

TEST_F(InicijalizacijaBoja, DialogWritesTheTickedColoursOrShowsWhyNot) {
    testsupport::ScriptedDialogs dijalozi;
    {
        pos::prodaja::TfrmIzborPOSBojaZaInicijalizaciju f(nullptr, c);
        f.cbKlasifikatori->setChecked(false);
        f.cbProizvodi->setChecked(false);
        f.btnPotvrdi->click();
        EXPECT_EQ(dijalozi.lastText(),
                  "Potrebno je odabrati klasifikatore ili proizvode za inicijalizaciju. ");
        // Rejected is also a dialog's initial result, so this shows only that the click did not
        // accept it.
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    pos::prodaja::TfrmIzborPOSBojaZaInicijalizaciju f(nullptr, c);
    // Colours 2 and 4 only, the fourth changed to white.
    for (int i : {0, 2, 4})
        f.cbBojaPozadine[i]->setChecked(false);
    f.csBojaPozadine[3]->setCurrentIndex(f.csBojaPozadine[3]->findData("clWhite"));
    f.btnPotvrdi->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The two colours left ticked alternate by k % 2. The white of K2, K4 and K6 is the chosen
    // one, while the last is the seeded colour of K9.
    EXPECT_EQ(boje(), "clLime,clWhite,clLime,clWhite,clLime,clWhite,clLime,clWhite");
}

} // namespace
