// The favourites bar: renumbering after a button moved down, up or added, the buttons'
// places by the till's geometry, the bar built from the best-selling receipt lines, and the
// register's window refusing a button without item and renumbering after a save.
#include "pos/postavke/FavoriteBar.h"
#include "IsporuceniRedoviBlagajne.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/postavke/TfrmPOSFavoriteBar.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <tuple>

using namespace pos::postavke;

namespace {

// The data each test starts from: an empty bar, one entity, two classifiers and six goods whose
// keys are kept by name. Everything goes through the shared test connection, so building a new
// object resets the bar but adds further goods of the same names; tests must therefore find goods
// through id and not by a query on the name.
struct Roba {
    ado::TADOConnection& c = testsupport::connMain();
    QString ro;
    QHash<QString, QString> id; // by name
    Roba() {
        // poredak() reads the whole table without a filter, so buttons left by an earlier test
        // would show up in its result.
        c.Execute("DELETE FROM POSBlagajnaFavorite");
        ro = postest::subjektIzRegistra({{"Naziv", "Bar d.o.o."}});
        const QString topli =
            c.ExecuteScalar(
                 "INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Topli napici') RETURNING ID")
                .toString();
        const QString sokovi =
            c.ExecuteScalar("INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Sokovi') RETURNING ID")
                .toString();
        for (const auto& [naziv, klasa] :
             {std::pair{"Kava", topli}, std::pair{"Sok", sokovi}, std::pair{"Čaj", topli},
              std::pair{"Voda", sokovi}, std::pair{"Pivo", sokovi}, std::pair{"Vino", sokovi}})
            id[naziv] = c.ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv, KlasifikatorID) VALUES ('" +
                                        QString(naziv) + "', '" + klasa + "') RETURNING ID")
                            .toString();
    }
    // Buttons with the given names at 1, 2, 3 ..., all saved at one moment.
    void gumbi(const QStringList& nazivi) {
        // The shared UpdateTime lies before the 2026-12-02 that the renumbering cases write, so a
        // button saved later can be told from one that already held the same number.
        for (int i = 0; i < nazivi.size(); ++i)
            c.Execute(
                QStringLiteral("INSERT INTO POSBlagajnaFavorite (RedniBroj, RobaID, InsertTime, UpdateTime) "
                               "VALUES (%1, '%2', '2026-12-01 10:00', '2026-12-01 10:00')")
                    .arg(i + 1)
                    .arg(id[nazivi[i]]));
    }
    // Gives the bar as one text, such as "Kava1 Sok2", so that a gap or a repeated number shows in
    // the comparison. On an empty bar string_agg yields NULL, which the tests expect to read as an
    // empty text.
    QString poredak() {
        return c
            .ExecuteScalar("SELECT string_agg(R.Naziv || F.RedniBroj, ' ' ORDER BY F.RedniBroj) FROM "
                           "POSBlagajnaFavorite F JOIN FakturiranjeRoba R ON R.ID = F.RobaID")
            .toString();
    }
};

} // namespace

// Each case first saves the user's change, which may leave two buttons on one number and a gap
// elsewhere, and then calls the renumbering. Moving Sok from 2 to 4 leaves Kava1 Čaj3 Sok4 Voda4
// Pivo5; the result must close the gap and keep Sok at 4, so Čaj goes to 2 and Voda to 3. Moving
// up works the other way: Voda keeps 2, and Sok and Čaj each step down one place.
TEST(FavoriteBar, RenumberingKeepsPositionsWithoutGaps) {
    const struct {
        const char* opis;
        const char* promjena; // the user's save, as SQL on the rows ({Naziv}: that item's key)
        // pozicija is the number the button was saved with and odabrana the one it had before, 0
        // for a new button. Together they tell the direction of the move, which decides whether
        // the button sharing the number goes before or after the saved one.
        int pozicija, odabrana;
        const char* poredak;
    } slucajevi[] = {
        {"Sok (2) moved down to 4",
         "UPDATE POSBlagajnaFavorite SET RedniBroj = 4, UpdateTime = '2026-12-02' WHERE "
         "RobaID = '{Sok}'",
         4, 2, "Kava1 Čaj2 Voda3 Sok4 Pivo5"},
        {"Voda (4) moved up to 2",
         "UPDATE POSBlagajnaFavorite SET RedniBroj = 2, UpdateTime = '2026-12-02' WHERE "
         "RobaID = '{Voda}'",
         2, 4, "Kava1 Voda2 Sok3 Čaj4 Pivo5"},
        {"a new button at 2",
         "INSERT INTO POSBlagajnaFavorite (RedniBroj, RobaID, InsertTime, UpdateTime) VALUES (2, "
         "'{Vino}', '2026-12-02', '2026-12-02')",
         2, 0, "Kava1 Vino2 Sok3 Čaj4 Voda5 Pivo6"},
        {"position 0 renumbers nothing", "UPDATE POSBlagajnaFavorite SET RedniBroj = 9 WHERE RedniBroj = 5",
         0, 5, "Kava1 Sok2 Čaj3 Voda4 Pivo9"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Built anew for every case, so that no case starts from the order the previous one left.
        Roba r;
        r.gumbi({"Kava", "Sok", "Čaj", "Voda", "Pivo"});
        QString promjena = s.promjena;
        // The keys exist once the goods are inserted, so the table holds names in braces and the
        // real keys are put in here.
        for (auto it = r.id.begin(); it != r.id.end(); ++it)
            promjena.replace("{" + it.key() + "}", it.value());
        r.c.Execute(promjena);
        // This must follow the change above, because the renumbering works on the numbers already
        // saved.
        PosloziRedniBroj(r.c, s.pozicija, s.odabrana);
        EXPECT_EQ(r.poredak(), s.poredak);
    }
}

TEST(FavoriteBar, ButtonsStandInRowsOfTheTillsWidth) {
    Roba r;
    GeometrijaFavorita g = UcitajGeometrijuFavorita(r.c, r.ro); // no till: 77 x 77, 15 a row, gap 6
    // Indexes count from 0, so 14 is the fifteenth button and the last of the first row; the step
    // is 77 + 6 = 83.
    EXPECT_EQ(PolozajGumbaFavorita(g, 14), QRect(6 + 14 * 83, 6, 77, 77));
    EXPECT_EQ(PolozajGumbaFavorita(g, 15), QRect(6, 89, 77, 77)); // the 16th starts the second row
    // Two tills of the entity's unit, saved in the tills' register with their bars' widths.
    const QString pj = postest::uViticama(postest::jedinicaIzRegistra(r.ro, {{"Naziv", "Bar"}}));
    const QString racuni = postest::uViticama(postest::racuniKrajnjePotrosnje(r.c));
    // Till 2 is saved before till 1, so the order of insertion and the order by number differ and
    // the check below can tell which one is used.
    for (const auto& [oznaka, naziv, sirina, komada] :
         {std::tuple{2, "Druga", 100, 4}, std::tuple{1, "Prva", 50, 3}})
        ASSERT_FALSE(postest::spremiURegistarPOS("TfrmPOSBlagajne",
                                                 {{"Oznaka", oznaka},
                                                  {"Naziv", naziv},
                                                  {"PoslovnaJedinicaID", pj},
                                                  {"DefDokumentFakturiranjaID", racuni},
                                                  {"FavoriteSirina", sirina},
                                                  {"FavoriteKomada", komada}},
                                                 r.ro)
                         .isEmpty());
    g = UcitajGeometrijuFavorita(r.c, r.ro); // the first till by number
    // Index 4 with 3 a row is the second column of the second row: 6 + 50 + 6 = 62 across and 6 +
    // 77 + 6 = 89 down. The till sets no height or gap, so 77 and 6 remain.
    EXPECT_EQ(PolozajGumbaFavorita(g, 4), QRect(6 + 56, 89, 50, 77));
}

TEST(FavoriteBar, InitialMenuFromTheBestSellingLines) {
    Roba r;
    // This button stands on the bar beforehand and must be gone afterwards: forming the menu
    // replaces the bar and does not add to it.
    r.gumbi({"Pivo"});
    const QString zaglavlje =
        r.c.ExecuteScalar("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, Datum) VALUES ('" + r.ro +
                          "', '2026-11-20 10:00') RETURNING ID")
            .toString();
    // One hour before the period that starts on 1 November, so its line may count only when no
    // dates are given.
    const QString staro =
        r.c.ExecuteScalar("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, Datum) VALUES ('" + r.ro +
                          "', '2026-10-31 23:00') RETURNING ID")
            .toString();
    auto stavka = [&](const QString& z, const char* roba, int kolicina) {
        r.c.Execute(
            QStringLiteral("INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, IzlaznaKolicina) VALUES "
                           "('%1', '%2', %3)")
                .arg(z, r.id[roba])
                .arg(kolicina));
    };
    stavka(zaglavlje, "Kava", 1);
    stavka(zaglavlje, "Kava", 1);
    stavka(zaglavlje, "Kava", 2);
    stavka(zaglavlje, "Sok", 1);
    stavka(staro, "Voda", 5); // before the period
    // By quantity (Kava 2), then classifier ("Sokovi" before "Topli napici"), then lines:
    // Kava sold in lines of 1 and of 2 gets two buttons.
    EXPECT_EQ(InicijalnoFormirajMeni(r.c, 20, QDate(2026, 11, 1), QDate(2026, 12, 18)), 3);
    EXPECT_EQ(r.poredak(), "Kava1 Sok2 Kava3");
    // The number limits the buttons after sorting, so the first two of the three above remain. The
    // return value is the count of buttons made.
    EXPECT_EQ(InicijalnoFormirajMeni(r.c, 2, QDate(2026, 11, 1), QDate(2026, 12, 18)), 2);
    EXPECT_EQ(r.poredak(), "Kava1 Sok2");
    EXPECT_EQ(InicijalnoFormirajMeni(r.c, 20, {}, {}), 4); // no dates: every receipt
    // Without dates the old receipt joins in, and its line of 5 puts Voda ahead of Kava's line of
    // 2.
    EXPECT_EQ(r.poredak(), "Voda1 Kava2 Sok3 Kava4");
    EXPECT_EQ(InicijalnoFormirajMeni(r.c, 0, {}, {}), 0); // an empty number empties the bar
    EXPECT_EQ(r.poredak(), "");

    // In January the previous month belongs to the previous year.
    EXPECT_EQ(PocetakPrethodnogMjeseca(QDate(2027, 1, 15)), QDate(2026, 12, 1));
    EXPECT_EQ(PocetakPrethodnogMjeseca(QDate(2026, 12, 18)), QDate(2026, 11, 1));
}

namespace {

// The hooks are shared by the whole process, so they are set to neutral before each test, pointed
// at the test connection, and set to neutral again afterwards; otherwise one test's connection
// would remain for the next.
class FavoriteBarForma : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &testsupport::connMain();
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
    testsupport::ScriptedDialogs seam;
};

} // namespace

TEST_F(FavoriteBarForma, SavedButtonTakesItsPlaceAndThePreviewFollows) {
    Roba r;
    r.gumbi({"Kava", "Sok", "Čaj"});
    // The window takes its day from this argument, not from the clock: 10 January 2027 gives 1
    // December 2026 as the proposed start of the period.
    TfrmPOSFavoriteBar f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSFavoriteBar"), r.ro,
                         QDate(2027, 1, 10));
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    EXPECT_EQ(f.edtOdDatuma->date(), QDate(2026, 12, 1));
    EXPECT_EQ(f.edtInicijalniBroj->text(), "20");
    EXPECT_NE(f.findChild<QPushButton*>("favoriteBar3"), nullptr);

    f.qMain->Insert();
    f.qMain->FieldByName("RedniBroj").SetAsInteger(1);
    // The answer must be queued before the click, because the message opens while the click is
    // being handled. No answer left pending afterwards shows that the message really came.
    seam.answer(QMessageBox::Ok, "Nije definirana roba.");
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // The refused save leaves the new record open, so the item goes into that same record and its
    // number 1 is still there for the second attempt.
    f.qMain->FieldByName("RobaID").SetAsString(r.id["Voda"]);
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    EXPECT_EQ(r.poredak(), "Voda1 Kava2 Sok3 Čaj4");
    EXPECT_EQ(f.qMain->FieldByName("NazivRobe").AsString(), "Voda"); // the grid stands on it
    // Looked up after the save, since a fourth button exists only once the new one has been
    // stored.
    auto* cetvrti = f.findChild<QPushButton*>("favoriteBar4");
    ASSERT_NE(cetvrti, nullptr);
    EXPECT_TRUE(f.findChild<QPushButton*>("favoriteBar1")->styleSheet().contains("red"));
    cetvrti->click(); // moves the grid to that button's row
    EXPECT_EQ(f.qMain->FieldByName("NazivRobe").AsString(), "Čaj");
    // The pointer is used again after its own click, so moving to another row must restyle the
    // buttons and not create them anew. Red marks the button of the grid's current row.
    EXPECT_TRUE(cetvrti->styleSheet().contains("red"));
    testsupport::SlikaProzora(f, "pos-favorite-bar.png", QSize(1100, 600));
}
