// Orders of a position: kitchen items on a slip per kitchen printer (a printer not found and
// goods without one on the workstation's kitchen printer), the other items on the bar slip,
// every new item once to KWOrder. A failed hand-over leaves the items unsent for the next
// try; two connections sending at once send each item once. HTML kitchen slips are written as
// the program writes them, to see that what is marked sent is what the pages list. The JSON
// order is worked by hand.
#include "pos/prodaja/NarudzbeKuhinjiISanku.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/rtl/CodePage.h"
#include "pos/ispis/NarudzbeniceKuhinjiISanku.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/IstodobneVeze.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>

namespace {

using postest::g;

// Fixture for the slip and KWOrder tests: SetUp writes printers, goods and items, a test calls the
// service through n(), and a callback stands in for the printing or sending. Two things are then
// compared: what the callback received (ispisane for slips) and which items the database marks as
// sent, read back by poslane(). Position 5 holds one item of each goods and position 6 one more
// beer, so a call for position 5 that reached too far would show. Tests that call the service
// again must first clear ispisane, and reset the marks if the same items are to go out again.
class NarudzbeTest : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    // Built from c, so it must stay declared after it: members are initialised in order of
    // declaration.
    postest::Blagajna b{c};
    QString topla, hladna;                             // kitchen printers of the goods
    QString gulas, salata, juha, pivo;                 // goods: three kitchen, one bar
    QString sGulas, sSalata, sJuha, sPivo, sDrugaPivo; // items (the last of position 6)
    // Handed to the service with every slip call, so a test can change an index between two calls.
    pos::prodaja::PrinteriRadnogMjesta printeri;
    std::vector<pos::prodaja::Narudzbenica> ispisane;

    // The order matters: goods store the ID of their printer and items the ID of their goods, so
    // printers come first and items last.
    void SetUp() override {
        // The printers as the administrator sets them up in their register, the only ones.
        postest::ukloniPrintere();
        topla = postest::uViticama(postest::spremiURegistarPOS(
            "TfrmPOSPrinteri", {{"Oznaka", 11}, {"Naziv", "Topla"}, {"NazivPrintera", "Kuhinja topla"}}));
        hladna = postest::uViticama(postest::spremiURegistarPOS(
            "TfrmPOSPrinteri", {{"Oznaka", 12}, {"Naziv", "Hladna"}, {"NazivPrintera", "Kuhinja hladna"}}));
        // The ID of this printer is only checked, not kept, as no goods refer to it; the tests
        // reach it by its Oznaka 1.
        ASSERT_FALSE(
            postest::spremiURegistarPOS("TfrmPOSPrinteri",
                                        {{"Oznaka", 1}, {"Naziv", "Blagajna"}, {"NazivPrintera", "Racuni"}})
                .isEmpty());
        gulas = roba("Gulaš", "G1", true, topla);
        salata = roba("Salata", "S1", true, hladna);
        // Kitchen goods with no printer: roba() stores NULL for the empty ID, which is the case
        // that falls to the workstation's kitchen printer.
        juha = roba("Juha", "J1", true, {});
        pivo = roba("Pivo", "P1", false, {});
        sGulas = stavka(5, 1, gulas, 1, 9.50);
        sSalata = stavka(5, 2, salata, 2, 4.00);
        sJuha = stavka(5, 3, juha, 1, 3.00);
        sPivo = stavka(5, 4, pivo, 3, 3.20);
        // Lies on another position and must stay unsent when position 5 is sent; poslane() would
        // list it as "pivo 6".
        sDrugaPivo = stavka(6, 1, pivo, 1, 3.20);
        // Receipt and kitchen printer are one; the bar has none.
        printeri.IndexPosPrintera = 2;
        printeri.OznakaPosPrintera = 1;
        printeri.IndexPosPrinteraKuhinje = 2;
        printeri.OznakaPosPrinteraKuhinje = 1;
        // Written out in full for each test, because tests switch three of these settings and the
        // till's register row is not reset in TearDown.
        postavi({{"NeIspisujNarudzbeniceKuhinji", 0},
                 {"POSNarudzbenicuKuhinjiIspisiKaoHTML", 0},
                 {"IspisujNarudzbeniceSanku", 1},
                 {"POSRacunIspisiKaoHTML", 0}});
    }
    // Undoes SetUp in reverse order: items, goods, printers. It also runs when an ASSERT stops
    // SetUp early, so goods whose ID is still empty are skipped. The items table is emptied whole,
    // which also removes items that a test added itself.
    void TearDown() override {
        c.Execute("DELETE FROM " + b.t.Stavke);
        for (const QString& r : {gulas, salata, juha, pivo})
            if (!r.isEmpty())
                c.Execute("DELETE FROM FakturiranjeRoba WHERE ID = " + g(r));
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri WHERE Oznaka IN (1, 11, 12)");
    }

    // Creates the goods through the shared helper and then sets the three columns the orders
    // depend on: the code, whether it is a kitchen item, and its kitchen printer. An empty printer
    // ID becomes NULL.
    QString roba(const QString& naziv, const QString& oznaka, bool kuhinja, const QString& printer) {
        const QString id = b.roba(naziv, 1, 25).ID;
        c.Execute("UPDATE FakturiranjeRoba SET Oznaka = '" + oznaka +
                  "', NarudzbaProizvodnji = " + (kuhinja ? "1" : "0") + ", POSPrinterNarudzbeKuhinjiID = " +
                  (printer.isEmpty() ? QString("NULL") : g(printer)) + " WHERE ID = " + g(id));
        return id;
    }
    // Adds one unsent item and returns its ID. The sent flags are left out of the INSERT, and
    // poslane() reads a NULL flag as not sent. For example stavka(5, 2, salata, 2, 4.00) is item 2
    // of position 5, two salads at 4.00 each. An empty note is stored as NULL.
    QString stavka(int pozicija, int rb, const QString& robaID, double kolicina, double cijena,
                   const QString& napomena = {}) {
        return postest::id(c, "INSERT INTO " + b.t.Stavke +
                                  " (ID, RedniBroj, RobaID, IzlaznaKolicina, IzlaznaCijena, Pozicija, "
                                  "Napomena) VALUES (gen_random_uuid(), " +
                                  QString::number(rb) + ", " + g(robaID) + ", " + QString::number(kolicina) +
                                  ", " + QString::number(cijena) + ", " + QString::number(pozicija) + ", " +
                                  (napomena.isEmpty() ? QString("NULL") : "'" + napomena + "'") + ")");
    }
    // The till's slip settings typed into its register.
    void postavi(const postest::PoljaRegistraPOS& polja) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with the old settings and is reported as failed.
        ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, polja, b.ro));
    }
    // Gives a new object for every call, so nothing kept in an object can carry over: that an item
    // was already sent has to come from the database.
    pos::prodaja::NarudzbeKuhinjiISanku n() {
        return pos::prodaja::NarudzbeKuhinjiISanku(c, b.t, b.blagajna);
    }
    // A hand-over that succeeds: it copies the slip into ispisane and returns without throwing,
    // which the service takes as printed.
    pos::prodaja::IspisNarudzbenice biljezi() {
        return [this](const pos::prodaja::Narudzbenica& x) { ispisane.push_back(x); };
    }
    // "Kuhinja topla" is a printer of the workstation (index 4); "Kuhinja hladna" is not.
    static int indeks(const QString& naziv) { return naziv == "Kuhinja topla" ? 4 : -1; }
    // The items of both positions sent on a slip.
    QStringList poslane(const char* zastavica = "NarudzbaKuhinji") {
        QStringList out;
        for (const auto& [ime, id] : {std::pair{"gulaš", sGulas},
                                      {"salata", sSalata},
                                      {"juha", sJuha},
                                      {"pivo", sPivo},
                                      {"pivo 6", sDrugaPivo}})
            if (c.ExecuteScalar("SELECT ISNULL(" + QString(zastavica) + ", 0) FROM " + b.t.Stavke +
                                " WHERE ID = " + g(id))
                    .toInt() != 0)
                out << ime;
        return out;
    }
};

TEST_F(NarudzbeTest, KitchenItemsGoOnASlipPerPrinterOnceAndTheBarItemsWait) {
    // Three slips with one item each; the beer of position 5 is no kitchen item and is not
    // counted.
    ASSERT_EQ(n().IspisNarudzbeniceKuhinji(5, printeri, indeks, biljezi()), 3);
    // In printer-name order, goods without a printer first; "Kuhinja hladna" is not found, so it
    // goes with them to the kitchen printer, which is the receipt printer: the till's footer
    // goes under those two slips, the kitchen printer's own footer being empty.
    ASSERT_EQ(ispisane.size(), 3U);
    // The slip keeps the printer name of the goods even when it prints elsewhere: "Kuhinja hladna"
    // gives -1 from indeks(), so its index becomes 2, the kitchen printer. "Kuhinja topla" gives
    // 4, which is not the receipt printer's 2, so that slip carries no footer of the till.
    const struct {
        const char* printer;
        int indeks;
        bool podnozje;
        QString stavka;
    } ocekivano[] = {
        {"", 2, true, sJuha}, {"Kuhinja hladna", 2, true, sSalata}, {"Kuhinja topla", 4, false, sGulas}};
    for (std::size_t i = 0; i < 3; ++i) {
        const pos::prodaja::Narudzbenica& x = ispisane[i];
        EXPECT_EQ(x.vrsta, pos::prodaja::VrstaNarudzbenice::Kuhinja);
        EXPECT_FALSE(x.html);
        EXPECT_EQ(x.nazivPrintera, ocekivano[i].printer);
        EXPECT_EQ(x.indexPrintera, ocekivano[i].indeks) << ocekivano[i].printer;
        EXPECT_EQ(x.podnozje, ocekivano[i].podnozje) << ocekivano[i].printer;
        EXPECT_EQ(x.stavke, QStringList{ocekivano[i].stavka}) << ocekivano[i].printer;
        EXPECT_EQ(x.pozicija, 5);
        EXPECT_EQ(x.tablicaStavki, b.t.Stavke);
        // The kitchen call takes no sender, so the service fills in this name itself; the bar call
        // is given one.
        EXPECT_EQ(x.poslanoOd, "POSKnjizenjeNovo");
    }
    EXPECT_EQ(poslane(), (QStringList{"gulaš", "salata", "juha"}));
    // Sent once: nothing is left for another slip.
    ispisane.clear();
    // With every kitchen item marked, the call returns 0 and does not invoke the callback at all.
    EXPECT_EQ(n().IspisNarudzbeniceKuhinji(5, printeri, indeks, biljezi()), 0);
    EXPECT_TRUE(ispisane.empty());

    // A kitchen printer with its own footer: the till's is not added.
    c.Execute("UPDATE " + b.t.Stavke + " SET NarudzbaKuhinji = 0");
    // Printer 1 is both the kitchen and the receipt printer here, so this one text decides the
    // footer of the first slip, which goes to index 2.
    ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSPrinteri", "Oznaka", 1,
                                              {{"POSNarudzbenicaKuhinjiPodnozje", "Dobar tek"}}));
    n().IspisNarudzbeniceKuhinji(5, printeri, indeks, biljezi());
    ASSERT_EQ(ispisane.size(), 3U);
    EXPECT_FALSE(ispisane[0].podnozje);
}

TEST_F(NarudzbeTest, AFailedSlipLeavesItsItemsUnsentForTheNextTry) {
    int poziv = 0;
    // The counter runs on across both calls below, so only the second hand-over overall fails:
    // call 1 is the soup, call 2 the salad, and the retry makes calls 3 and 4.
    const pos::prodaja::IspisNarudzbenice pada = [&](const pos::prodaja::Narudzbenica& x) {
        if (++poziv == 2)
            throw std::runtime_error("Printer nije dostupan.");
        ispisane.push_back(x);
    };
    // The exception reaches the caller unchanged, but the mark of the slip already printed stays.
    // Marking therefore has to be done slip by slip; undoing all of it together would print the
    // soup twice.
    EXPECT_THROW(n().IspisNarudzbeniceKuhinji(5, printeri, indeks, pada), std::runtime_error);
    // The first slip went out; the salad's did not, nor the one after it.
    EXPECT_EQ(poslane(), QStringList{"juha"});
    // Two slips remain, the salad and the goulash.
    EXPECT_EQ(n().IspisNarudzbeniceKuhinji(5, printeri, indeks, pada), 2);
    EXPECT_EQ(poslane(), (QStringList{"gulaš", "salata", "juha"}));
}

TEST_F(NarudzbeTest, NoKitchenSlipWithoutWhatItNeeds) {
    // Each row breaks one condition and keeps the others as SetUp has them. In the second row the
    // kitchen printer still has index 2, yet nothing prints: a receipt printer is required even
    // when the slip would not need it.
    const struct {
        const char* slucaj;
        int neIspisuj; // the till's "Ne ispisuj narudžbenice kuhinji"
        int indexPosPrintera;
        int pozicija;
    } slucajevi[] = {
        {"the till prints no kitchen slips", 1, 2, 5},
        {"no receipt printer", 0, -1, 5},
        {"no position", 0, 2, 0},
    };
    for (const auto& s : slucajevi) {
        // Set again for every row, since the first row switches kitchen slips off and the later
        // ones need them on.
        postavi({{"NeIspisujNarudzbeniceKuhinji", s.neIspisuj}});
        printeri.IndexPosPrintera = s.indexPosPrintera;
        EXPECT_EQ(n().IspisNarudzbeniceKuhinji(s.pozicija, printeri, indeks, biljezi()), 0) << s.slucaj;
        EXPECT_TRUE(ispisane.empty()) << s.slucaj;
        // A call that prints nothing must not mark anything either, or the items would never reach
        // the kitchen.
        EXPECT_EQ(poslane(), QStringList{}) << s.slucaj;
    }
    // Without kitchen slips the bar slip still prints and marks only the bar's item.
    postavi({{"NeIspisujNarudzbeniceKuhinji", 1}});
    printeri.IndexPosPrintera = 2;
    // An index different from the receipt printer's 2, so the bar has a printer of its own.
    printeri.IndexPosPrinteraSanka = 7;
    EXPECT_EQ(n().IspisNarudzbeniceSanku("POSKnjizenjeNovo", 5, printeri, biljezi()), 1);
    EXPECT_EQ(poslane(), QStringList{"pivo"});
}

TEST_F(NarudzbeTest, HtmlKitchenSlipsMarkOnlyTheGoodsTheirPageLists) {
    postavi({{"POSNarudzbenicuKuhinjiIspisiKaoHTML", 1}});
    // The pages written as the program writes them, each into the user's HTML report.
    QTemporaryDir mapa;
    // The temporary folder starts empty, so the reports folder is made before the first page is
    // written.
    QDir().mkpath(mapa.filePath("izvjestaji"));
    // The report environment is shared by the whole process, so what is changed here would reach
    // later tests unless put back.
    auto& env = framework::izvjestaj::reportEnvironment();
    // Copies the three values when it is created and puts them back when it is destroyed, also
    // when an ASSERT leaves the test early. It must therefore be created before the assignments
    // below. Being declared after mapa, it is destroyed first, so the environment stops pointing
    // at the folder before the folder is deleted.
    struct Vrati {
        QString programFolder = framework::izvjestaj::reportEnvironment().programFolder;
        QString userName = framework::izvjestaj::reportEnvironment().userName;
        ado::TADOConnection* connection = framework::izvjestaj::reportEnvironment().connection;
        ~Vrati() {
            auto& e = framework::izvjestaj::reportEnvironment();
            e.programFolder = programFolder;
            e.userName = userName;
            e.connection = connection;
        }
    } vrati;
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    pos::ispis::OkruzenjeNarudzbenica o;
    o.RadnaOrganizacijaID = b.ro;
    QStringList stranice;
    // The page is given the printer name and the position but not x.stavke: it finds its own
    // items. That is why the test compares the page's text with the list that the service marks.
    // It is written inside the callback, while the items of this slip are still unsent, and read
    // at once because the next page goes into the same report.
    const pos::prodaja::IspisNarudzbenice pisi = [&](const pos::prodaja::Narudzbenica& x) {
        ispisane.push_back(x);
        framework::izvjestaj::RepBegin(0, false);
        pos::ispis::IspisiPOSNarudzbenicaKuhinji(c, o, x.tablicaZaglavlja, x.nazivPrintera, x.pozicija,
                                                 false);
        framework::izvjestaj::RepClose(nullptr, false);
        QFile f(env.reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The report is in Windows-1250 and has to be decoded before its text can be searched.
        stranice << rtl::fromWindows1250(f.readAll());
    };
    // A page per kitchen printer, in printer-name order (goods without one first), each on the
    // default printer with no footer of the till.
    EXPECT_EQ(n().IspisNarudzbeniceKuhinji(5, printeri, indeks, pisi), 3);
    ASSERT_EQ(ispisane.size(), 3U);
    // The text searched for goulash stops before the letter š, so the match does not depend on how
    // the page writes that letter.
    const struct {
        const char* printer;
        QString stavka;
        const char* roba;
    } ocekivano[] = {
        {"", sJuha, "Juha"}, {"Kuhinja hladna", sSalata, "Salata"}, {"Kuhinja topla", sGulas, "Gula"}};
    // Nine comparisons in all, three names against three pages; a name must be found exactly where
    // i equals j. Page 1, for instance, must contain Salata and neither Juha nor Gula.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(ocekivano[i].printer);
        EXPECT_TRUE(ispisane[i].html);
        EXPECT_EQ(ispisane[i].nazivPrintera, ocekivano[i].printer);
        EXPECT_EQ(ispisane[i].stavke, QStringList{ocekivano[i].stavka});
        EXPECT_FALSE(ispisane[i].podnozje);
        // Each kitchen goods on its own page and on no other.
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_EQ(stranice[int(i)].contains(ocekivano[j].roba), i == j) << ocekivano[j].roba;
    }
    EXPECT_EQ(poslane(), (QStringList{"gulaš", "salata", "juha"}));

    // A page that fails leaves its goods (and those after it) unsent; the next order prints them.
    c.Execute("UPDATE " + b.t.Stavke + " SET NarudzbaKuhinji = 0");
    ispisane.clear();
    stranice.clear();
    int poziv = 0;
    // Throws before pisi is called, so the second printer gets neither a page nor an entry in
    // ispisane.
    const pos::prodaja::IspisNarudzbenice pada = [&](const pos::prodaja::Narudzbenica& x) {
        if (++poziv == 2)
            throw std::runtime_error("Pisač nije dostupan.");
        pisi(x);
    };
    EXPECT_THROW(n().IspisNarudzbeniceKuhinji(5, printeri, indeks, pada), std::runtime_error);
    EXPECT_EQ(poslane(), QStringList{"juha"});
    // Uses pisi directly, so nothing fails now and the two remaining pages, salad and goulash, are
    // written.
    EXPECT_EQ(n().IspisNarudzbeniceKuhinji(5, printeri, indeks, pisi), 2);
    EXPECT_EQ(poslane(), (QStringList{"gulaš", "salata", "juha"}));
}

TEST_F(NarudzbeTest, TheBarSlipGoesToTheBarPrinterOrOnlyTheWaitersServerUsesTheReceiptPrinter) {
    // Whether a slip prints and whether the item is marked are separate results: with no bar
    // printer at the screen nothing prints and the call returns 0, yet the beer is marked. The
    // same index -1 from POSHttpServer prints on the receipt printer, index 2, without the till's
    // footer. With the bar on index 2 itself the till's footer is added only while the bar
    // printer's own is empty.
    const struct {
        const char* slucaj;
        bool sank;      // the till prints bar slips
        int indexSanka; // the workstation's bar printer
        const char* podnozjeSanka;
        const char* poslanoOd;
        int ispisano;
        int indeks;
        bool podnozje;
        bool oznaceno;
    } slucajevi[] = {
        {"bar slips off", false, 7, "", "POSKnjizenjeNovo", 0, -1, false, false},
        {"a bar printer of its own", true, 7, "", "POSKnjizenjeNovo", 1, 7, false, true},
        {"the bar prints on the receipt printer", true, 2, "", "POSKnjizenjeNovo", 1, 2, true, true},
        {"the same with a bar footer", true, 2, "Hvala", "POSKnjizenjeNovo", 1, 2, false, true},
        {"no bar printer at the screen", true, -1, "", "POSKnjizenjeNovo", 0, -1, false, true},
        {"no bar printer at the waiters' server", true, -1, "", "POSHttpServer", 1, 2, false, true},
    };
    // Makes printer 1 the bar printer in the register, so the footer written for each row is the
    // one the service reads.
    printeri.OznakaPosPrinteraSanka = 1;
    for (const auto& s : slucajevi) {
        ispisane.clear();
        // The row before may have marked the beer; without this reset the next row would find
        // nothing to print.
        c.Execute("UPDATE " + b.t.Stavke + " SET NarudzbaKuhinji = 0");
        // Written even when empty, so that "Hvala" from the fourth row does not stay for the rows
        // after it.
        ASSERT_TRUE(postest::izmijeniURegistruPOS(
            "TfrmPOSPrinteri", "Oznaka", 1, {{"POSNarudzbenicaSankuPodnozje", QString(s.podnozjeSanka)}}));
        postavi({{"IspisujNarudzbeniceSanku", s.sank ? 1 : 0}});
        printeri.IndexPosPrinteraSanka = s.indexSanka;
        EXPECT_EQ(n().IspisNarudzbeniceSanku(s.poslanoOd, 5, printeri, biljezi()), s.ispisano) << s.slucaj;
        ASSERT_EQ(ispisane.size(), std::size_t(s.ispisano)) << s.slucaj;
        // With no slip expected there is no first element to look at.
        if (s.ispisano) {
            EXPECT_EQ(ispisane[0].vrsta, pos::prodaja::VrstaNarudzbenice::Sank);
            EXPECT_EQ(ispisane[0].indexPrintera, s.indeks) << s.slucaj;
            EXPECT_EQ(ispisane[0].podnozje, s.podnozje) << s.slucaj;
            EXPECT_EQ(ispisane[0].stavke, QStringList{sPivo}) << s.slucaj;
            EXPECT_EQ(ispisane[0].poslanoOd, s.poslanoOd);
        }
        EXPECT_EQ(poslane(), s.oznaceno ? QStringList{"pivo"} : QStringList{}) << s.slucaj;
    }
}

TEST_F(NarudzbeTest, KWOrderGetsEveryNewItemOnceNewestFirst) {
    // Gives the goulash values that end in a half and a note with blanks at both ends; the order
    // must carry the rounded numbers and the note as "bez luka".
    c.Execute("UPDATE " + b.t.Stavke +
              " SET IzlaznaKolicina = 1.5, IzlaznaCijena = 2.5, Napomena = ' bez "
              "luka ' WHERE ID = " +
              g(sGulas));
    std::vector<std::pair<QString, QByteArray>> poslano;
    const pos::prodaja::SlanjeNarudzbe posalji = [&](const QString& put, const QByteArray& tijelo) {
        poslano.emplace_back(put, tijelo);
    };
    // A fixed time, so that the "time" field can be compared as text: 04. 03. 2026. 09:05:07.
    const QDateTime sada(QDate(2026, 3, 4), QTime(9, 5, 7));
    // Unlike the slips, all four items of position 5 go in a single order, kitchen and bar
    // together, and the result counts items.
    EXPECT_EQ(n().PosaljiNarudzbeniceKWOrder(5, "Kavana", b.pj, "11", sada, posalji), 4);
    ASSERT_EQ(poslano.size(), 1U);
    EXPECT_EQ(poslano[0].first, "kworder_api/order_from_welmo");
    // The business unit's ID goes into the order without its enclosing characters, while the
    // printer IDs below are in braces and upper case.
    const QString pj = b.pj.mid(1, 36);
    const QString tp = "{" + topla.mid(1, 36).toUpper() + "}";
    const QString hp = "{" + hladna.mid(1, 36).toUpper() + "}";
    // The printer_id of goods without a kitchen printer, here the beer and the soup.
    const QString nula = "{00000000-0000-0000-0000-000000000000}";
    // Whole numbers with halves to even: 3 × 3.20 gives 3 × 3, 1 × 3.00 gives 3, 2 × 4.00 gives
    // 8, 1.5 × 2.5 gives 2 × 2; together 9 + 3 + 8 + 4 = 24.
    const QByteArray ocekivano =
        "{\"Ukupno\":24,\"items\":["
        "{\"RedniBroj\":4,\"Status\":\"New\",\"artiklSifra\":\"P1\",\"cjena\":3,\"kolicina\":3,\"kuhinji\":"
        "\"False\",\"naziv\":\"Pivo\",\"printer_id\":\"" +
        nula.toUtf8() +
        "\",\"showItemsMenu\":false},"
        "{\"RedniBroj\":3,\"Status\":\"New\",\"artiklSifra\":\"J1\",\"cjena\":3,\"kolicina\":1,\"kuhinji\":"
        "\"True\",\"naziv\":\"Juha\",\"printer_id\":\"" +
        nula.toUtf8() +
        "\",\"showItemsMenu\":false},"
        "{\"RedniBroj\":2,\"Status\":\"New\",\"artiklSifra\":\"S1\",\"cjena\":4,\"kolicina\":2,\"kuhinji\":"
        "\"True\",\"naziv\":\"Salata\",\"printer_id\":\"" +
        hp.toUtf8() +
        "\",\"showItemsMenu\":false},"
        "{\"RedniBroj\":1,\"Status\":\"New\",\"artiklSifra\":\"G1\",\"cjena\":2,\"kolicina\":2,\"kuhinji\":"
        "\"True\",\"naziv\":\"Gulaš\",\"poruke\":[\"bez luka\"],\"printer_id\":\"" +
        tp.toUtf8() +
        "\",\"showItemsMenu\":false}],"
        "\"kworder\":false,\"operater\":\"11\",\"poslovna_jedinica\":\"Kavana\",\"poslovna_jedinica_id\":\"" +
        pj.toUtf8() + "\",\"status\":\"Naručeno\",\"stol\":\"5\",\"time\":\"04. 03. 2026. 09:05:07\"}";
    // Both texts are parsed and written again, so spacing and the order of keys do not matter. The
    // order of the items array still counts, and so the check covers newest first: 4, 3, 2, 1.
    EXPECT_EQ(QJsonDocument::fromJson(poslano[0].second).toJson(QJsonDocument::Compact),
              QJsonDocument::fromJson(ocekivano).toJson(QJsonDocument::Compact));
    EXPECT_EQ(poslane("kw_order_narudzba"), (QStringList{"gulaš", "salata", "juha", "pivo"}));
    // The slips are another channel: nothing went on them.
    EXPECT_EQ(poslane(), QStringList{});

    // Sent once; a new item goes alone.
    EXPECT_EQ(n().PosaljiNarudzbeniceKWOrder(5, "Kavana", b.pj, "11", sada, posalji), 0);
    EXPECT_EQ(poslano.size(), 1U);
    stavka(5, 5, pivo, 1, 3.20);
    EXPECT_EQ(n().PosaljiNarudzbeniceKWOrder(5, "Kavana", b.pj, "11", sada, posalji), 1);
    ASSERT_EQ(poslano.size(), 2U);
    EXPECT_EQ(QJsonDocument::fromJson(poslano[1].second)["items"].toArray().size(), 1);
}

TEST_F(NarudzbeTest, AFailedKWOrderHandOverLeavesTheItemsForTheNextOne) {
    const QDateTime sada(QDate(2026, 3, 4), QTime(9, 5, 7));
    // The exception passes through to the caller, and as the order is one unit, none of its items
    // may be marked.
    EXPECT_THROW(n().PosaljiNarudzbeniceKWOrder(5, "Kavana", b.pj, "11", sada,
                                                [](const QString&, const QByteArray&) {
                                                    throw std::runtime_error("Vrijeme je isteklo.");
                                                }),
                 std::runtime_error);
    EXPECT_EQ(poslane("kw_order_narudzba"), QStringList{});
    int stavki = 0;
    EXPECT_EQ(
        n().PosaljiNarudzbeniceKWOrder(5, "Kavana", b.pj, "11", sada,
                                       [&](const QString&, const QByteArray& tijelo) {
                                           stavki = QJsonDocument::fromJson(tijelo)["items"].toArray().size();
                                       }),
        4);
    // The retry carries the whole order again, not a remainder.
    EXPECT_EQ(stavki, 4);
}

TEST_F(NarudzbeTest, TwoConnectionsSendingAtOnceSendEachItemOnce) {
    // Numbers 10 to 29 do not overlap the fixture's 1 to 4, so each of the 24 items of position 5
    // can be told apart by RedniBroj.
    for (int i = 0; i < 20; ++i)
        stavka(5, 10 + i, pivo, 1, 3.20);
    std::mutex m;
    QStringList redniBrojevi;
    // Each call builds its own service object on the connection it is given; the calls share only
    // the database and the two variables of the test.
    const QList<int> poslano = testsupport::istodobnoNaVezama(4, 3, [&](ado::TADOConnection& veza) {
        return pos::prodaja::NarudzbeKuhinjiISanku(veza, b.t, b.blagajna)
            .PosaljiNarudzbeniceKWOrder(5, "Kavana", b.pj, "11", QDateTime::currentDateTime(),
                                        [&](const QString&, const QByteArray& tijelo) {
                                            // The callbacks can run at the same moment on
                                            // different threads, and the shared list must not be
                                            // appended to by two of them at once.
                                            std::lock_guard<std::mutex> l(m);
                                            for (const QJsonValue v :
                                                 QJsonDocument::fromJson(tijelo)["items"].toArray())
                                                redniBrojevi << QString::number(v["RedniBroj"].toInt());
                                        });
    });
    // How the items are split between the calls depends on timing, so only the sum is fixed.
    int ukupno = 0;
    for (int x : poslano)
        ukupno += x;
    EXPECT_EQ(ukupno, 24);
    EXPECT_EQ(redniBrojevi.size(), 24);
    // Counting before and after shows both kinds of error: one item sent twice and another lost
    // would give 24 numbers, but only 23 once duplicates are gone.
    redniBrojevi.removeDuplicates();
    EXPECT_EQ(redniBrojevi.size(), 24);
}

// The sale screen hands its order over through the one service call: posted to the configured
// address; without one, or answered with an error (told once), the order is refused and its items
// wait for the next hand-over.
TEST_F(NarudzbeTest, TheOrderServicePostsToTheConfiguredAddressAndReportsAnErrorAnswer) {
    testsupport::FakeHttpsServer::Options o;
    o.tls = false;
    testsupport::FakeHttpsServer server(o);
    std::vector<testsupport::FakeHttpsServer::Request> zahtjevi;
    // The handler holds this by reference, so a later assignment changes the answer of the next
    // request.
    int status = 200;
    server.on("POST", "/kworder_api/order_from_welmo", [&](const testsupport::FakeHttpsServer::Request& r) {
        zahtjevi.push_back(r);
        return testsupport::FakeHttpsServer::Reply::json("{\"ok\":true}", status);
    });
    testsupport::ScriptedDialogs dijalozi;
    // The error answer shows a message that is not scripted; allowing it lets the test count it
    // afterwards.
    dijalozi.allowUnscriptedNotices(true);
    const QDateTime sada(QDate(2026, 3, 4), QTime(9, 5, 7));
    // Made before any address is stored and used unchanged throughout, so the address has to be
    // looked up at each hand-over.
    const pos::prodaja::SlanjeNarudzbe servis = pos::prodaja::SlanjeNaNarudzbeServis(c);
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
    EXPECT_THROW(n().PosaljiNarudzbeniceKWOrder(5, "Kavana", b.pj, "11", sada, servis), std::runtime_error);
    EXPECT_EQ(poslane("kw_order_narudzba"), QStringList{});
    testsupport::vlasnikVeze(c).Execute("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('welmoapi', '" +
                                        server.url() + "')");
    status = 500;
    // An error answer has an exception type of its own, and the message shown is the body of the
    // answer.
    EXPECT_THROW(n().PosaljiNarudzbeniceKWOrder(5, "Kavana", b.pj, "11", sada, servis),
                 pos::prodaja::NarudzbaOdbijena);
    ASSERT_EQ(dijalozi.shown().size(), 1);
    EXPECT_EQ(dijalozi.lastText(), "{\"ok\":true}");
    EXPECT_EQ(poslane("kw_order_narudzba"), QStringList{});
    status = 200;
    EXPECT_EQ(n().PosaljiNarudzbeniceKWOrder(5, "Kavana", b.pj, "11", sada, servis), 4);
    // Only the calls answered with 500 and 200 arrived; the first attempt, without an address,
    // sent nothing.
    ASSERT_EQ(zahtjevi.size(), 2U);
    EXPECT_EQ(QJsonDocument::fromJson(zahtjevi[1].body)["items"].toArray().size(), 4);
    EXPECT_EQ(QJsonDocument::fromJson(zahtjevi[1].body)["stol"].toString(), "5");
    EXPECT_TRUE(zahtjevi[1].header("Content-Type").startsWith("application/json"));
    EXPECT_EQ(poslane("kw_order_narudzba").size(), 4);
    // Still the one message from the error: a successful hand-over adds none.
    EXPECT_EQ(dijalozi.shown().size(), 1);
    // TearDown leaves PostavkeAPI alone, so the test removes its own row.
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
}

TEST_F(NarudzbeTest, TheServiceRootIsTrimmedAfterItsSlash) {
    // The look for a final slash ignores blanks at the end, but a missing slash is appended behind
    // them, and only then are the outer blanks cut. So "api/  " needs no slash and ends as "api/",
    // while in "api  " the blanks end up inside the address and stay.
    const std::pair<const char*, const char*> slucajevi[] = {
        {"http://kw.example/api", "http://kw.example/api/"},
        {"http://kw.example/api  ", "http://kw.example/api  /"}, // the slash goes after the blanks
        {"http://kw.example/api/  ", "http://kw.example/api/"},
        {"  http://kw.example/", "http://kw.example/"},
    };
    for (const auto& [upisano, ocekivano] : slucajevi) {
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
        testsupport::vlasnikVeze(c).Execute(
            QString("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('welmoapi', '%1')").arg(upisano));
        EXPECT_EQ(pos::prodaja::DohvatiApiRootURL(c), ocekivano) << upisano;
    }
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
    // Without a row the root is an empty string, not an error; it is the hand-over that fails for
    // want of an address.
    EXPECT_EQ(pos::prodaja::DohvatiApiRootURL(c), "");
}

TEST_F(NarudzbeTest, TheServiceCallAnswersResultOrErrorAndSendsNothingForAnotherMethod) {
    testsupport::FakeHttpsServer::Options o;
    o.tls = false;
    testsupport::FakeHttpsServer server(o);
    std::vector<testsupport::FakeHttpsServer::Request> zahtjevi;
    int status = 200;
    server.on("POST", "/kworder_api/table_refresh", [&](const testsupport::FakeHttpsServer::Request& r) {
        zahtjevi.push_back(r);
        return testsupport::FakeHttpsServer::Reply::json("{\"ok\":1}", status);
    });
    // Shares the request list with the POST route, so the count below covers both methods.
    server.on("GET", "/kworder_api/table_refresh", [&](const testsupport::FakeHttpsServer::Request& r) {
        zahtjevi.push_back(r);
        return testsupport::FakeHttpsServer::Reply::json("[]", 200);
    });
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
    testsupport::vlasnikVeze(c).Execute("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('welmoapi', '" +
                                        server.url() + "')");
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    const QJsonObject zahtjev{{"stol", "4"}};
    // A good answer comes back as text under "result"; its JSON is not unpacked.
    EXPECT_EQ(pos::prodaja::PozoviNarudzbeServis(c, "kworder_api/table_refresh", "10000", "POST", zahtjev),
              (QJsonObject{{"result", "{\"ok\":1}"}}));
    ASSERT_EQ(zahtjevi.size(), 1U);
    EXPECT_EQ(zahtjevi[0].body, "{\"stol\":\"4\"}");
    EXPECT_EQ(zahtjevi[0].header("User-Agent"), "PostmanRuntime/7.36.1");
    EXPECT_EQ(pos::prodaja::PozoviNarudzbeServis(c, "kworder_api/table_refresh", "10000", "GET", zahtjev),
              (QJsonObject{{"result", "[]"}}));
    // The method name is matched with its case: "post" gives an empty object, and the count of
    // requests stays at 2.
    EXPECT_EQ(pos::prodaja::PozoviNarudzbeServis(c, "kworder_api/table_refresh", "10000", "post", zahtjev),
              QJsonObject());
    EXPECT_EQ(zahtjevi.size(), 2U);
    // The third argument is a number passed as text; a word in its place throws.
    EXPECT_THROW(pos::prodaja::PozoviNarudzbeServis(c, "kworder_api/table_refresh", "deset", "POST", zahtjev),
                 std::runtime_error);
    status = 502;
    // Here an error answer is returned under "error" with its body instead of being thrown, as the
    // order hand-over does with NarudzbaOdbijena.
    EXPECT_EQ(pos::prodaja::PozoviNarudzbeServis(c, "kworder_api/table_refresh", "10000", "POST", zahtjev),
              (QJsonObject{{"error", "{\"ok\":1}"}}));
    // One message in all, so the earlier successes, the unknown method and the bad number showed
    // none.
    EXPECT_EQ(dijalozi.shown().size(), 1);
    EXPECT_EQ(dijalozi.lastText(), "{\"ok\":1}");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
}

} // namespace
