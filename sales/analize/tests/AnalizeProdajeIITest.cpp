// The analyses by customers and goods (sales documents and till receipts), by goods and customers
// and of card sales through their windows over the April fixture worked by hand, the shared
// options' behaviour (classifier range, document kinds, planned price list, statement display)
// and an empty period.
#include "FiksturaAnalizaII.h"

#include "framework/TKWDateEdit.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcima.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaProdajePrekoKartica.h"
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPopisa.h"
#include "sales/analize/TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni.h"
#include "sales/analize/TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace sales::analize;
using namespace reports;

namespace {

// Adds to the shared April fixture a recorder of message boxes and two helpers. GoogleTest builds
// a new object of this class for each test, so the windows and the recorded messages of one test
// do not reach the next. The ids used below (kruh, sok, kupac, alfa, racuni and so on), the
// connections conn and vlasnik(), and the helpers zaglavlje, linija, izvjestaj and glavnaTablica
// come from the base class.
class AnalizeProdajeII : public FiksturaAnalizaII {
protected:
    // Holds the texts of the messages the windows show. A test that checks a message calls clear()
    // just before the click that should cause it, so that lastText() and shown() cannot answer
    // with a message from an earlier step.
    testsupport::ScriptedDialogs seam;

    // Opens a window of type F and fills in the period. Arguments after the two dates go to the
    // form's constructor behind the connection, for example "Prodaja" or "POS blagajna". The
    // to-date is set after the from-date because leaving the from-date can copy it into the
    // to-date, as the card sales test meets. The returned unique_ptr owns the window, so it must
    // stay alive for as long as the test touches its controls.
    template <class F, class... A> std::unique_ptr<F> otvori(const QDate& od, const QDate& do_, A&&... a) {
        std::unique_ptr<F> f(framework::CreateForm<F>(nullptr, conn, std::forward<A>(a)...));
        f->show();
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(do_);
        return f;
    }
    // Returns the index of the first entry that contains the text, or -1 when none does; setting
    // -1 as the current index would empty the choice instead of failing. Because a part of the
    // text is enough, "Računi" also fits "Računi krajnja potrošnja", so tests that must tell these
    // two apart call findText with its exact default match.
    static int nadji(QComboBox* c, const QString& tekst) { return c->findText(tekst, Qt::MatchContains); }
};

// The fixture's worked sales fall between 5 and 9 April, with a goods receipt on 20 April.
// Documents of March lie outside this period and show up below in the balance the retail goods
// book carries forward.
const QDate kOd(2026, 4, 1), kDo(2026, 4, 30);

} // namespace

// Compares the whole printed table, so order, headings, blank lines and totals all count. Lines of
// one item are summed over the customer's documents: the 3 Sok of Kupac d.o.o. are the 4 of
// invoice 1 less the 1 of storno 3, which gives 80.00 - 20.00 = 60.00. For Alfa's Sok the row runs
// 40.00 - 4.00 = 36.00 base, less 10.00 purchase = 26.00 difference, plus 9.00 VAT = 45.00.
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsSumsEachItemWithItsDocumentsDiscounts) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    // The first "Prodaja" is the constructor argument and the second belongs to the window's own
    // title, so the doubling is expected; with "POS blagajna" the title starts with that instead.
    EXPECT_EQ(f->windowTitle(), "Prodaja - Prodaja - Analiza po kupcima i robi/uslugama");
    // The same argument selects the table prefix, and with it whether the analysis reads sales
    // documents or till receipts.
    EXPECT_EQ(f->prefiksTablice, "Fakturiranje");
    // In this window the check box governs the note on how the purchase price was worked out, not
    // the columns. "Nabavni iznos" and "Razlika u cijeni" stay in the table and show the purchase
    // prices of the sales lines themselves, 5.00 for a Sok and 0.80 for a Kruh.
    f->nabavna->cbIspisNabavneCijene->setChecked(false);
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("<title>Prodaja Analiza prodaje po kupcima i robi/uslugama</title>"));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<td><b>Dokument:</b></td>")));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<td>Svi računi</td>")));
    EXPECT_FALSE(html.contains("Obrada nabavne cijene:"));
    const QString naslovi =
        QString::fromUtf8("Naziv | Oznaka Bar code | Izlazna količina | Iznos | Popust | Nabavni "
                          "iznos | Razlika u cijeni | Osnovica | PDV | Ukupno\n");
    // The items without a classifier (Dostava) and the cash invoices without a customer are left out.
    EXPECT_EQ(
        glavnaTablica(html).toStdString(),
        (QString::fromUtf8("Alfa d.o.o.\n") + naslovi +
         QString::fromUtf8(
             "K1 - Pića\n"
             "Sok | S1 3850001 | 2,000 | 40,00 | -4,00 | 10,00 | 26,00 | 36,00 | 9,00 | 45,00\n"
             "Ukupno za klasifikator: | 2,000 | 40,00 | -4,00 | 10,00 | 26,00 | 36,00 | 9,00 | 45,00\n\n"
             "K2 - Hrana\n"
             "Kruh | K2 | 5,000 | 10,00 | -1,00 | 4,00 | 5,00 | 9,00 | 0,00 | 9,00\n"
             "Ukupno za klasifikator: | 5,000 | 10,00 | -1,00 | 4,00 | 5,00 | 9,00 | 0,00 | 9,00\n\n"
             "Ukupno za poslovnog partnera: | 7,000 | 50,00 | -5,00 | 14,00 | 31,00 | 45,00 | 9,00 | "
             "54,00\n\n"
             "Kupac d.o.o.\n") +
         naslovi +
         QString::fromUtf8(
             "K1 - Pića\n"
             "Sok | S1 3850001 | 3,000 | 60,00 | 0,00 | 15,00 | 45,00 | 60,00 | 15,00 | 75,00\n"
             "Ukupno za klasifikator: | 3,000 | 60,00 | 0,00 | 15,00 | 45,00 | 60,00 | 15,00 | 75,00\n\n"
             "K2 - Hrana\n"
             "Kruh | K2 | 10,000 | 20,00 | 0,00 | 8,00 | 12,00 | 20,00 | 1,00 | 21,00\n"
             "Ukupno za klasifikator: | 10,000 | 20,00 | 0,00 | 8,00 | 12,00 | 20,00 | 1,00 | 21,00\n\n"
             "Ukupno za poslovnog partnera: | 13,000 | 80,00 | 0,00 | 23,00 | 57,00 | 80,00 | 16,00 | "
             "96,00\n\n"
             "Ukupno za sve: | 20,000 | 130,00 | -5,00 | 37,00 | 88,00 | 125,00 | 25,00 | 150,00"))
            .toStdString());
}

// Customers, and each customer's goods within a classifier, follow the Croatian alphabet, worked
// out letter by letter: digits before letters and compared one by one ("10" before "2"),
// c < č < ć < d < dž < đ, l < lj, n < nj, s < š, z < ž, each two-letter letter after every word of
// its first letter.
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsOrdersCustomersAndGoodsByTheCroatianAlphabet) {
    const QString z = "FakturiranjeZaglavlja", s = "FakturiranjeStavke";
    // Numbering starts well above the fixture's own invoices, so the added ones, 101 onwards,
    // cannot meet an existing number.
    int broj = 100;
    // The lists begin with the names the fixture already sells in the period, since these appear
    // on the page among the added ones. Sok is missing from the goods on purpose: it stands under
    // another classifier, and the order is checked within one classifier.
    QStringList kupci{"Alfa d.o.o.", "Kupac d.o.o."}, roba{"Kruh"};
    // Entered out of order.
    for (const char* n :
         {"Žuto", "Ljubica", "2 brata", "Šipak", "Ćiro d.o.o.", "Njivica", "Đak", "Zagreb", "Čakovec d.o.o.",
          "Lovor", "10 kuna", "Džep", "Sova", "Nova", "Cvjećarna", "Dunav"}) {
        kupci << QString::fromUtf8(n);
        const QString partner =
            id("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + q(QString::fromUtf8(n)) + ")");
        // Gives each new customer one sale of a Kruh, because a customer without a sale in the
        // period would not be printed. The amounts have no part in this test; 2.10 at 5 % is
        // simply a base of 2.00.
        linija(s, zaglavlje(z, racuni, ++broj, "2026-04-10", "PoslovniPartnerID", q(partner)), kruh, mp, 1,
               2.1, 5, 0.8);
    }
    // All the new goods go on one invoice of Kupac d.o.o., so that they are listed together under
    // a single customer.
    const QString z2 = zaglavlje(z, racuni, ++broj, "2026-04-11", "PoslovniPartnerID", q(kupac));
    int oznaka = 0;
    for (const char* n : {"Žele", "Ljutika", "2 jaja", "Šampinjon", "Ćup", "Njoki", "Đumbir", "Zob", "Čvarci",
                          "Lubenica", "10 jaja", "Džem", "Svinjetina", "Nutela", "Cvijet", "Dunja"}) {
        roba << QString::fromUtf8(n);
        // The goods share the classifier hrana, which puts them in the same group as Kruh. The
        // classifier is needed as well for the item to be printed at all, since this analysis
        // leaves out goods without one.
        const QString r =
            id(QStringLiteral("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Roba) "
                              "VALUES (%1, 'H%2', %3, 1)")
                   .arg(q(QString::fromUtf8(n)))
                   .arg(++oznaka)
                   .arg(q(hrana)));
        linija(s, z2, r, mp, 1, 2.1, 5, 0.8);
    }
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    f->nabavna->cbIspisNabavneCijene->setChecked(false);
    f->btnPrikazi->click();
    QStringList redKupaca, robaKupca;
    QString kupacReda;
    // Walks through the printed rows and remembers which customer it is in: a row equal to a known
    // customer name starts that customer. Goods are collected for Kupac d.o.o. alone, because Alfa
    // and the added customers also have a Kruh row. Asking for " | " skips classifier headings,
    // and looking up the first cell in roba skips column headings and totals.
    for (const QString& r : glavnaTablica(izvjestaj()).split('\n')) {
        const QString prva = r.section(" | ", 0, 0);
        if (kupci.contains(r)) {
            redKupaca << r;
            kupacReda = r;
        } else if (kupacReda == "Kupac d.o.o." && r.contains(" | ") && roba.contains(prva)) {
            robaKupca << prva;
        }
    }
    // Comparing the joined list also proves that each customer is printed once. Lovor comes before
    // Ljubica although j precedes o, because "Lj" counts as a letter after every "L"; for the same
    // reason Nova precedes Njivica and Dunav precedes Džep.
    EXPECT_EQ(redKupaca.join(",").toStdString(),
              QString::fromUtf8("10 kuna,2 brata,Alfa d.o.o.,Cvjećarna,Čakovec d.o.o.,Ćiro d.o.o.,Dunav,Džep,"
                                "Đak,Kupac d.o.o.,Lovor,Ljubica,Nova,Njivica,Sova,Šipak,Zagreb,Žuto")
                  .toStdString());
    // The goods repeat the same cases inside one classifier, so that the order of customers and
    // the order of goods are each checked: Lubenica before Ljutika, Nutela before Njoki, Dunja
    // before Džem.
    EXPECT_EQ(robaKupca.join(",").toStdString(),
              QString::fromUtf8("10 jaja,2 jaja,Cvijet,Čvarci,Ćup,Dunja,Džem,Đumbir,Kruh,Lubenica,Ljutika,"
                                "Nutela,Njoki,Svinjetina,Šampinjon,Zob,Žele")
                  .toStdString());
}

// The run sums the period's lines without JIT compilation, in a work memory of its own and with
// workers that scan the lines, and gives the session back the settings it found, so the
// statements after it are planned as before.
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsLeavesTheSessionsPlannerSettingsAsTheyWere) {
    // Four of the values differ from PostgreSQL's defaults (work_mem 4MB, one worker instead of 2,
    // costs of 500 and 0.05 instead of 1000 and 0.1). A run that merely reset the settings, rather
    // than putting back what it found, would be caught by them; jit and enable_nestloop catch a
    // run that leaves them switched off.
    conn.Execute("SET jit = on; SET work_mem = '3MB'; SET enable_nestloop = on; SET "
                 "max_parallel_workers_per_gather = 1; SET parallel_setup_cost = 500; SET "
                 "parallel_tuple_cost = 0.05");
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    f->nabavna->cbIspisNabavneCijene->setChecked(false);
    f->btnPrikazi->click();
    // Proves first that the analysis really ran and summed correctly; unchanged settings after a
    // run that did nothing would say little.
    EXPECT_TRUE(
        glavnaTablica(izvjestaj())
            .endsWith(QString::fromUtf8(
                "Ukupno za sve: | 20,000 | 130,00 | -5,00 | 37,00 | 88,00 | 125,00 | 25,00 | 150,00")));
    // The settings belong to a session, so they have to be read over the same connection the
    // window was given; another connection would show its own values.
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('jit')").toString(), "on");
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('work_mem')").toString(), "3MB");
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('enable_nestloop')").toString(), "on");
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('max_parallel_workers_per_gather')").toString(),
              "1");
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('parallel_setup_cost')").toString(), "500");
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('parallel_tuple_cost')").toString(), "0.05");
    // Returns the connection to its defaults, so that later statements on it are not planned with
    // the values chosen for this test.
    conn.Execute("RESET jit; RESET work_mem; RESET enable_nestloop; RESET max_parallel_workers_per_gather; "
                 "RESET parallel_setup_cost; RESET parallel_tuple_cost");
}

// A read that fails with the statement time-out (the owner holds the headers locked) gives the
// session back its settings too; so does a run inside a transaction another window holds open on
// the shared connection, once that window rolls its transaction back. A run after both is planned
// and summed as before.
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsFailedOrInAnOpenTransactionLeavesThePlannerSettingsAsTheyWere) {
    // The same unusual values as in the test before, now kept through three runs of one window:
    // one that times out, one inside an open transaction and one ordinary run.
    conn.Execute("SET jit = on; SET work_mem = '3MB'; SET enable_nestloop = on; SET "
                 "max_parallel_workers_per_gather = 1; SET parallel_setup_cost = 500; SET "
                 "parallel_tuple_cost = 0.05");
    // Reads all six settings as one text in a single statement. PostgreSQL refuses statements in a
    // transaction that has failed, so getting an answer right after the timed-out run also shows
    // that the run left no broken transaction on the connection.
    const auto postavke = [this] {
        return conn
            .ExecuteScalar("SELECT concat_ws(' ', current_setting('jit'), current_setting('work_mem'), "
                           "current_setting('enable_nestloop'), "
                           "current_setting('max_parallel_workers_per_gather'), "
                           "current_setting('parallel_setup_cost'), current_setting('parallel_tuple_cost'))")
            .toString()
            .toStdString();
    };
    // The order of the values must follow the order of the settings in the query of postavke: jit,
    // work_mem, enable_nestloop, workers, setup cost, tuple cost.
    const std::string korisnikove = "on 3MB on 1 500 0.05";
    const QString ukupno = QString::fromUtf8(
        "Ukupno za sve: | 20,000 | 130,00 | -5,00 | 37,00 | 88,00 | 125,00 | 25,00 | 150,00");
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    f->nabavna->cbIspisNabavneCijene->setChecked(false);
    // Removes a page left by an earlier run, so that the check further down can conclude from a
    // missing file that the failed run wrote none.
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    {
        // Holds the header table locked over the owner's connection until the end of this block.
        // The block has to close before the next run, which would otherwise wait for the same lock
        // and time out too.
        ZakljucanaZaglavlja zakljucana(conn, vlasnik(), "FakturiranjeZaglavlja");
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_TRUE(seam.lastText().contains(
            "Vrijeme izvršavanja upita je isteklo, poslužitelj baze podataka nije stigao odgovoriti."))
            << seam.lastText().toStdString();
        // Read while the lock is still held, so the settings were given back by the failed run
        // itself and not by something that happens after the table is free again.
        EXPECT_EQ(postavke(), korisnikove);
    }
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());

    // Plays the part of the other window by opening a transaction on the shared connection. The
    // analysis must work inside it and leave it open, as the rollback below still needs it.
    conn.BeginTrans();
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_TRUE(glavnaTablica(izvjestaj()).endsWith(ukupno));
    // PostgreSQL undoes a SET made inside a transaction when that transaction is rolled back. The
    // settings are therefore compared twice: here, after the run but inside the transaction, and
    // again after the rollback, to show that neither moment leaves the run's own values in force.
    EXPECT_EQ(postavke(), korisnikove);
    conn.RollbackTrans();
    EXPECT_EQ(postavke(), korisnikove);

    // The last run shows that neither the failure nor the rollback left anything behind that would
    // change the result or stop the button from working.
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_TRUE(glavnaTablica(izvjestaj()).endsWith(ukupno));
    EXPECT_EQ(postavke(), korisnikove);
    conn.Execute("RESET jit; RESET work_mem; RESET enable_nestloop; RESET max_parallel_workers_per_gather; "
                 "RESET parallel_setup_cost; RESET parallel_tuple_cost");
}

// Each case narrows the same data in another way and is judged by the grand total alone. External
// and internal customers divide the unfiltered result between them: 13 + 7 = 20 pieces and 80.00 +
// 50.00 = 130.00.
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsFiltersByCustomerKindClassifierAndKind) {
    // One case: a description printed when it fails, the choices to make in the opened window, and
    // the last row expected. A new case needs only a new entry in the list.
    struct Slucaj {
        const char* opis;
        std::function<void(TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama&)> postavi;
        const char* ukupno; // the last row
    } slucajevi[] = {
        {"external customers only", [](auto& f) { f.rbPoslovniPartnerVanjski->click(); },
         "Ukupno za sve: | 13,000 | 80,00 | 0,00 | 23,00 | 57,00 | 80,00 | 16,00 | 96,00"},
        {"internal customers only", [](auto& f) { f.rbPoslovniPartnerInterni->click(); },
         "Ukupno za sve: | 7,000 | 50,00 | -5,00 | 14,00 | 31,00 | 45,00 | 9,00 | 54,00"},
        {"the classifier K2 alone",
         [](auto& f) {
             // Choosing the lower bound also proposes it as the upper one, so a single choice
             // gives the range K2 to K2. What remains is Kruh, 5 pieces of Alfa and 10 of Kupac.
             f.klasifikatori->leOdKlasifikatora->setCurrentIndex(
                 nadji(f.klasifikatori->leOdKlasifikatora, "K2"));
         },
         "Ukupno za sve: | 15,000 | 30,00 | -1,00 | 12,00 | 17,00 | 29,00 | 1,00 | 30,00"},
        {"the invoice kind with numbers 3 to 3 (the storno)",
         [](auto& f) {
             // The kind is chosen before the numbers are typed, because choosing a kind can
             // propose a number range of its own (the analysis by customers fills in 1 to 3) and
             // would overwrite what was entered. With 3 to 3 the storno stands alone, and its
             // negative quantity and amounts pass into the totals unchanged.
             f.dokumenti->leFakturiranjeDokumentiRacuni->setCurrentIndex(
                 nadji(f.dokumenti->leFakturiranjeDokumentiRacuni, QString::fromUtf8("Računi")));
             f.edtOdBroja->setText("3");
             f.edtDoBroja->setText("3");
         },
         "Ukupno za sve: | -1,000 | -20,00 | 0,00 | -5,00 | -15,00 | -20,00 | -5,00 | -25,00"},
    };
    // Opens a new window for each case; in a shared one the choices of earlier cases would still
    // be in force and the filters would add up.
    for (const Slucaj& c : slucajevi) {
        auto f =
            otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
        f->nabavna->cbIspisNabavneCijene->setChecked(false);
        c.postavi(*f);
        f->btnPrikazi->click();
        EXPECT_TRUE(glavnaTablica(izvjestaj()).endsWith(QString::fromUtf8(c.ukupno))) << c.opis;
    }
}

// A line of a non-taxable purpose that still holds its goods' rate of 25 % (an export invoice
// written so) carries no VAT: its base is its whole amount in each analysis that splits the VAT.
// Izvoz d.o.o. buys 2 Kruh for 40.00, purchase 0.80 each: base 40.00, VAT 0.00, total 40.00.
TEST_F(AnalizeProdajeII, ALineOfANonTaxablePurposeCarriesNoVatWhateverRateItHolds) {
    const QString izvoz = id(
        "INSERT INTO PoslovniPartneri (Naziv1, Mjesto, Adresa) VALUES ('Izvoz d.o.o.', 'Rijeka', 'Molo 3')");
    const QString z =
        zaglavlje("FakturiranjeZaglavlja", racuni, 40, "2026-04-11", "PoslovniPartnerID", q(izvoz));
    // Combines the non-taxable purpose neop with a rate of 25, so that the purpose and the rate
    // contradict each other. If the rate won, the 40.00 would split into a base of 32.00 and VAT
    // of 8.00, and none of the three rows below would match.
    linija("FakturiranjeStavke", z, kruh, neop, 2, 40, 25, 0.8);
    {
        auto f =
            otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
        f->nabavna->cbIspisNabavneCijene->setChecked(false);
        // ASSERT is used because the rest makes sense only with this customer selected; if the
        // choice fails, the test stops here instead of searching a report on all customers.
        ASSERT_TRUE(f->Izaberi(*f->grpPoslovniPartner, izvoz));
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        // The difference of 38.40 is the whole 40.00 less two pieces at 0.80, so the missing VAT
        // shows in the margin too.
        EXPECT_TRUE(t.contains("Kruh | K2 | 2,000 | 40,00 | 0,00 | 1,60 | 38,40 | 40,00 | 0,00 | 40,00\n"))
            << t.toStdString();
    }
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcima>(kOd, kDo);
        ASSERT_TRUE(f->Izaberi(*f->grpPoslovniPartner, izvoz));
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        // This window hides the purchase price unless asked, so the row goes straight from the
        // discount to the base. The two empty cells are the due date and the description.
        EXPECT_TRUE(t.contains("40 | 11.04.2026 |  |  | 40,00 | 0,00 | 40,00 | 0,00 | 40,00\n"))
            << t.toStdString();
    }
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(kOd, kDo);
        // The analysis by goods has the check box on by default, and here it does remove columns:
        // without purchase amount and difference the row has nine cells, unlike the analysis by
        // customers and goods, which keeps both columns.
        f->nabavna->cbIspisNabavneCijene->setChecked(false);
        ASSERT_TRUE(f->Izaberi(*f->grpRobaUsluga, kruh));
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_TRUE(
            t.contains("Izvoz d.o.o. | Rijeka | Molo 3 | 2,0000 | 40,00 | 0,00 | 40,00 | 0,00 | 40,00\n"))
            << t.toStdString();
    }
}

// A taxable line whose price is net of VAT (a wholesale purpose): its net before discounts is its
// price times its quantity, its base, VAT and total come from its stored amount. Veletrgovina d.o.o.
// buys 4 Sok at the net price 10.00 (40.00), stored amount 52.00 at 25 %, document discount 10 % (0.90),
// purchase 5.00 each: base 52.00 * 0.90 / 1.25 = 37.44, discount 37.44 - 40.00 = -2.56, purchase
// 20.00, difference 17.44, VAT 52.00 * 0.90 * 0.20 = 9.36, total 46.80.
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsPricesALineNetOfVatAtItsPriceTimesItsQuantity) {
    // PorezUCijeni = 0 marks a purpose whose prices are net of VAT, while Oporezivo = 1 keeps it
    // taxable. Both are needed to reach this way of calculating.
    const QString vp =
        id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Veleprodaja', 1, 0)");
    const QString veletrgovina = id("INSERT INTO PoslovniPartneri (Naziv1, Mjesto, Adresa) VALUES "
                                    "('Veletrgovina d.o.o.', 'Osijek', 'Trg 4')");
    const QString z = zaglavlje("FakturiranjeZaglavlja", racuni, 41, "2026-04-12",
                                "PoslovniPartnerID, Popust1", q(veletrgovina) + ", 10");
    // The line is inserted directly because it needs a unit price of its own beside the stored
    // amount. The two disagree on purpose: 4 * 10.00 with 25 % would be 50.00, but 52.00 is
    // stored. A base taken from the price would be 40.00 * 0.90 = 36.00, so the expected 37.44
    // shows which figure was used.
    vlasnik().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, NamjenaID, IzlaznaKolicina, "
                      "IzlazniIznos, IzlaznaCijena, PorezNaDodanuVrijednostPosto, IzlaznaNabavnaCijena, "
                      "IzlaznaNabavnaCijenaIznos) VALUES (" +
                      q(z) + ", " + q(sok) + ", " + q(vp) + ", 4, 52, 10, 25, 5, 20)");
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    f->nabavna->cbIspisNabavneCijene->setChecked(false);
    ASSERT_TRUE(f->Izaberi(*f->grpPoslovniPartner, veletrgovina));
    f->btnPrikazi->click();
    const QString t = glavnaTablica(izvjestaj());
    EXPECT_TRUE(
        t.contains("Sok | S1 3850001 | 4,000 | 40,00 | -2,56 | 20,00 | 17,44 | 37,44 | 9,36 | 46,80\n"))
        << t.toStdString();
    // With one line in the whole report the grand total must repeat the item's row, which shows
    // that the totals use the same amounts as the item.
    EXPECT_TRUE(t.endsWith("Ukupno za sve: | 4,000 | 40,00 | -2,56 | 20,00 | 17,44 | 37,44 | 9,36 | 46,80"))
        << t.toStdString();
}

// The lines' amounts and quantities are added to the last of their four decimal places before
// anything is rounded. Gama d.o.o. buys Kruh not taxed, purchase 0.80 a piece: quantities 1.0004,
// 0.0004, 0.0004 and a storno of -0.0007 make 1.0005 (1,001; dropping the fourth decimal of each
// line gives 0,999); amounts 2.0044, 0.0004, 0.0004 and -0.0001 make 2.0051 (2,01; rounding each
// line to cents or to three places gives 2,00); purchase 0.80 * 1.0005 = 0.8004 (0,80), difference
// 2.0051 - 0.8004 = 1.2047 (1,20).
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsAddsTheLinesToTheirFourthDecimalBeforeRounding) {
    const QString gama = id("INSERT INTO PoslovniPartneri (Naziv1, Mjesto, Adresa) VALUES ('Gama d.o.o.', "
                            "'Rijeka', 'Korzo 3')");
    const QString z =
        zaglavlje("FakturiranjeZaglavlja", racuni, 51, "2026-04-14", "PoslovniPartnerID", q(gama));
    const QString storno =
        zaglavlje("FakturiranjeZaglavlja", racuni, 52, "2026-04-15", "PoslovniPartnerID", q(gama));
    // Quantity and amount are passed as text and so reach the statement digit for digit, with all
    // four decimals. Inside this lambda the name zaglavlje is its parameter, the id of a document,
    // and hides the fixture's helper of the same name.
    const auto red = [&](const QString& zaglavlje, const char* kolicina, const char* iznos) {
        vlasnik().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, NamjenaID, IzlaznaKolicina, "
                          "IzlazniIznos, PorezNaDodanuVrijednostPosto, IzlaznaNabavnaCijena) VALUES (" +
                          q(zaglavlje) + ", " + q(kruh) + ", " + q(neop) + ", " + kolicina + ", " + iznos +
                          ", 0, 0.8)");
    };
    red(z, "1.0004", "2.0044");
    red(z, "0.0004", "0.0004");
    red(z, "0.0004", "0.0004");
    // The negative line sits on a document of its own, so the small amounts have to be added
    // across documents and not just within one.
    red(storno, "-0.0007", "-0.0001");
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    f->nabavna->cbIspisNabavneCijene->setChecked(false);
    ASSERT_TRUE(f->Izaberi(*f->grpPoslovniPartner, gama));
    f->btnPrikazi->click();
    const QString t = glavnaTablica(izvjestaj());
    EXPECT_TRUE(t.contains("Kruh | K2 | 1,001 | 2,01 | 0,00 | 0,80 | 1,20 | 2,01 | 0,00 | 2,01\n"))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith("Ukupno za sve: | 1,001 | 2,01 | 0,00 | 0,80 | 1,20 | 2,01 | 0,00 | 2,01"))
        << t.toStdString();
}

// The till keeps its receipts in other tables and its lines already hold the final amount, so the
// discount column stays at 0.00. 2 Sok stored at 45.00 give 45.00 / 1.25 = 36.00 net, and 3 Kruh
// at 6.30 give 6.30 / 1.05 = 6.00. The purchase amount is 0.00, which makes the difference equal
// to the base.
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsInTheTillTakesTheReceiptLinesAsStored) {
    auto f =
        otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("POS blagajna"));
    EXPECT_EQ(f->windowTitle(), "POS blagajna - Prodaja - Analiza po kupcima i robi/uslugama");
    EXPECT_EQ(f->prefiksTablice, "POSBlagajna");
    // In the till the window opens on all output documents, whereas for sales it opens on all
    // invoices ("Svi računi" in the first test). The panel of output documents has to be enabled
    // along with it.
    EXPECT_TRUE(f->dokumenti->rbDokumentiIzlazni->isChecked());
    EXPECT_TRUE(f->dokumenti->rbDokumentiIzlazniSvi->isChecked());
    EXPECT_TRUE(f->dokumenti->pnlDokumentiIzlazni->isEnabled());
    f->nabavna->cbIspisNabavneCijene->setChecked(false);
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("<title>POS blagajna Analiza prodaje po kupcima i robi/uslugama</title>"));
    EXPECT_TRUE(html.contains("<td>Svi izlazni dokumenti</td>"));
    const QString t = glavnaTablica(html);
    EXPECT_TRUE(t.contains("Sok | S1 3850001 | 2,000 | 36,00 | 0,00 | 0,00 | 36,00 | 36,00 | 9,00 | 45,00"))
        << t.toStdString();
    EXPECT_TRUE(t.contains("Kruh | K2 | 3,000 | 6,00 | 0,00 | 0,00 | 6,00 | 6,00 | 0,30 | 6,30"))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith("Ukupno za sve: | 5,000 | 42,00 | 0,00 | 0,00 | 42,00 | 42,00 | 9,30 | 51,30"))
        << t.toStdString();
}

// The chain under test starts at the organisation: its default sales unit, that unit's planned
// price list, and then the list's price for the item. Where the list has no price, the last entry
// price in the unit is used.
TEST_F(AnalizeProdajeII, TheUnitsPlannedListChoosesThePlannedPriceWithItsFallbacks) {
    const QString eur = conn.ExecuteScalar("SELECT ID FROM Valute WHERE TroslovnaOznaka = 'EUR'").toString();
    const QString cjenik =
        id("INSERT INTO FakturiranjeUgovorniCjenikZaglavlja (RadnaOrganizacijaID, Oznaka, Naziv, "
           "ValutaID) VALUES (" +
           q(ro) + ", 'P1', 'Planski 2026', " + q(eur) + ")");
    // Enters Sok twice, so that it matters which row counts. The second row wins with 4.00 less 10
    // % = 3.60; the first would give 9.00.
    vlasnik().Execute(
        "INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, Rabat) "
        "VALUES (" +
        q(cjenik) + ", 1, " + q(sok) + ", 9, 0), (" + q(cjenik) + ", 2, " + q(sok) + ", 4, 10)");
    // The list is tied to the unit, and the unit to the organisation, before the window is opened,
    // since the window already shows the planned basis and the list's name when it appears.
    vlasnik().Execute("UPDATE FakturiranjePoslovneJedinice SET RobnoPlanskiCjenikID = " + q(cjenik) +
                      " WHERE ID = " + q(centar));
    vlasnik().Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = " + q(centar) +
                      " WHERE ID = " + q(ro));
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    EXPECT_TRUE(f->nabavna->rbCijenaPlanska->isChecked());
    EXPECT_TRUE(f->nabavna->lePlanskiCjenik->isEnabled());
    EXPECT_EQ(f->nabavna->planskiCjenikNaziv(), "Planski 2026");
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("Po planskoj cijeni (Planski 2026)."));
    // Sok at the list's last row, 4.00 less 10 % = 3.60; Kruh is not in the list: its last entry
    // price of the receipt classes in the unit, 0.80.
    const QString t = glavnaTablica(html);
    EXPECT_TRUE(t.contains("Sok | S1 3850001 | 2,000 | 40,00 | -4,00 | 7,20 | 28,80 | 36,00 | 9,00 | 45,00"))
        << t.toStdString();
    // The purchase total is made up of both sources: 5 Sok at 3.60 = 18.00 from the list and 15
    // Kruh at 0.80 = 12.00 from the last entry, together 30.00. The difference follows as 125.00 -
    // 30.00 = 95.00.
    EXPECT_TRUE(
        t.endsWith("Ukupno za sve: | 20,000 | 130,00 | -5,00 | 30,00 | 95,00 | 125,00 | 25,00 | 150,00"))
        << t.toStdString();
    // A period button reloads the lists offered and empties the one chosen.
    f->gumbiDatuma.value('P')->click();
    EXPECT_TRUE(f->nabavna->planskiCjenikID().isEmpty());
    // The list is still offered after the reload; just the choice is gone, so the user has to pick
    // it again before a run at planned prices.
    EXPECT_EQ(f->nabavna->lePlanskiCjenik->count(), 1);
    // The basis "Po nabavnoj cijeni" leaves the list disabled.
    f->nabavna->rbCijenaNabavna->click();
    EXPECT_FALSE(f->nabavna->lePlanskiCjenik->isEnabled());
}

// Each click turns on "one" or "from - to" without anything being picked, and the window must
// report all the gaps in one message. The order of the text is the window's own and not that of
// the clicks: numbers, customer, classifier, document kind.
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsCollectsItsRefusals) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    // Asking for a single document kind also makes the number range required. That is why the
    // empty number fields are refused here, although runs over all documents accept them empty.
    f->dokumenti->rbDokumentiRacuniJedan->click();
    f->grpPoslovniPartner->rbJedna->click();
    f->klasifikatori->rbOdDoKlasifikatora->click();
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText().toStdString(),
              QString::fromUtf8("Neispravno upisani podaci za izvješće:\r\n\r\n"
                                "- Neispravan upis Od broja - Do broja\r\n"
                                "- Nije izabran poslovni partner.\r\n"
                                "- Nije izabran klasifikator.\r\n"
                                "- Morate izabrati dokument račun.\r\n")
                  .toStdString());
    // A refused run must leave the window ready for another try: the button is enabled and the
    // number fields are not filled with anything.
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    EXPECT_TRUE(f->edtOdBroja->text().isEmpty());
}

// Here "Iznos" includes VAT while "Popust" does not, so the cells cannot simply be subtracted:
// Alfa's Sok is 50.00 with VAT, the discount of 4.00 is net (5.00 with VAT), and the total is
// 45.00. Unlike the analysis by customers and goods, sales without a customer are kept, in a row
// with empty name cells.
TEST_F(AnalizeProdajeII, ByGoodsAndCustomersPricesAtTheLastEntryUpToTheToDate) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(kOd, kDo);
    EXPECT_EQ(f->windowTitle(), "Prodaja - Analiza po robi/uslugama i kupcima");
    EXPECT_EQ(f->dokumenti->rbDokumentiRacuni->text(), QString::fromUtf8("Računi i Gotovinski računi"));
    EXPECT_TRUE(f->nabavna->cbIspisNabavneCijene->isChecked());
    // The window opens on the last purchase price up to the to-date. All Sok are therefore valued
    // at 6.00, for example 2 * 6.00 = 12.00 for Alfa, and not at the 5.00 held by the sales lines.
    EXPECT_TRUE(f->nabavna->rbCijenaZadnjaNabavnaDoDatuma->isChecked());
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("<title>Prodaja - Analiza po robi/uslugama i kupcima</title>"));
    const QString naslovi =
        QString::fromUtf8("Poslovni partner | Mjesto | Adresa | Količina | Iznos | Popust | "
                          "Nabavni iznos | Razlika u cijeni | Osnovica | PDV | Ukupno\n");
    // Sok at the receipt of 20.4. (6.00), which follows every sale: the to-date bounds the price.
    EXPECT_EQ(
        glavnaTablica(html).toStdString(),
        (QString::fromUtf8("Sok (S1 ) 3850001\n") + naslovi +
         QString::fromUtf8(
             "Alfa d.o.o. | Split | Riva 2 | 2,0000 | 50,00 | 4,00 | 12,00 | 24,00 | 36,00 | 9,00 | 45,00\n"
             "Kupac d.o.o. | Zagreb | Ilica 1 | 3,0000 | 75,00 | 0,00 | 18,00 | 42,00 | 60,00 | 15,00 | "
             "75,00\n"
             " |  |  | 1,0000 | 25,00 | 0,00 | 6,00 | 14,00 | 20,00 | 5,00 | 25,00\n"
             " |  |  | 6,0000 | 150,00 | 4,00 | 36,00 | 80,00 | 116,00 | 29,00 | 145,00\n\n"
             "Kruh (K2 )\n") +
         naslovi +
         QString::fromUtf8(
             "Alfa d.o.o. | Split | Riva 2 | 5,0000 | 10,00 | 1,00 | 4,00 | 5,00 | 9,00 | 0,00 | 9,00\n"
             "Kupac d.o.o. | Zagreb | Ilica 1 | 10,0000 | 21,00 | 0,00 | 8,00 | 12,00 | 20,00 | 1,00 | "
             "21,00\n"
             " |  |  | 1,0000 | 2,10 | 0,00 | 0,80 | 1,20 | 2,00 | 0,10 | 2,10\n"
             " |  |  | 16,0000 | 33,10 | 1,00 | 12,80 | 18,20 | 31,00 | 1,10 | 32,10\n\n"
             "Ukupno za sve: | 22,0000 | 183,10 | 5,00 | 48,80 | 98,20 | 147,00 | 30,10 | 177,10"))
            .toStdString());
}

TEST_F(AnalizeProdajeII, ByGoodsAndCustomersRefusesABackwardNumberRangeWhateverTheDocuments) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(kOd, kDo);
    // The range runs backwards while no single document kind is chosen, so the check cannot depend
    // on that choice.
    f->edtOdBroja->setText("5");
    f->edtDoBroja->setText("2");
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Neispravno upisani podaci za izvješće:\r\n\r\n"
                                                 "- Neispravan upis Od broja - Do broja\r\n"));
    // One goods item without its supplier's goods: nothing but zeros.
    ASSERT_TRUE(f->Izaberi(*f->grpRobaUsluga, kruh));
    // Kruh does not belong to this supplier, so the two filters together match nothing.
    ASSERT_TRUE(f->Izaberi(*f->grpDobavljac, alfa));
    f->nabavna->cbIspisNabavneCijene->setChecked(false);
    f->btnPrikazi->click();
    // With no rows, the goods heading and the column headings are missing too; what is left is the
    // item's total and the grand total. Each has six figures because the purchase columns are
    // switched off.
    EXPECT_EQ(glavnaTablica(izvjestaj()).toStdString(),
              QString::fromUtf8(" |  |  | 0,0000 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00\n\n"
                                "Ukupno za sve: | 0,0000 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00")
                  .toStdString());
}

// The commission is worked out and rounded on each invoice: 33.33 at 2.5 % is 0.83325, rounded to
// 0.83, which leaves 32.50 net. The totals add the rounded figures, 1.00 + 0.83 = 1.83.
TEST_F(AnalizeProdajeII, CardSalesListTheCardPartOfCashInvoicesWithTheCommissionRoundedPerInvoice) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaProdajePrekoKartica>(kOd, kDo);
    EXPECT_EQ(f->windowTitle(), "Prodaja - Analiza prodaje preko kartica");
    f->btnPrikazi->click();
    QString html = izvjestaj();
    EXPECT_TRUE(html.contains("<td>Sve kartice</td>"));
    EXPECT_TRUE(html.contains(QString::fromUtf8("Analiza prodaje preko kartica (po datumu knjiženja)")));
    // An invoice with a card payment of 0.00 is still listed and gives its card a subtotal, as
    // Visa shows. Totals leave the percentage cell empty, since percentages are not added.
    EXPECT_EQ(glavnaTablica(html).toStdString(),
              QString::fromUtf8("Poslovna jedinica | Datum | Broj | Rok plaćanja | Iznos | Provizija posto | "
                                "Provizija iznos | Neto iznos\n"
                                "Amex\n"
                                "Centar | 08.04.2026 | 11 | 20.04.2026 | 40,00 | 2,50 | 1,00 | 39,00\n"
                                "Centar | 09.04.2026 | 12 | 09.05.2026 | 33,33 | 2,50 | 0,83 | 32,50\n"
                                "UKUPNO ZA Amex: | 73,33 |  | 1,83 | 71,50\n"
                                "Visa\n"
                                "Centar | 09.04.2026 | 13 | 09.04.2026 | 0,00 | 0,00 | 0,00 | 0,00\n"
                                "UKUPNO ZA Visa: | 0,00 |  | 0,00 | 0,00\n"
                                "U K U P N O: | 73,33 |  | 1,83 | 71,50")
                  .toStdString());
    // On the due date, one card: the receipt due in May drops out and there is no grand total.
    f->rbAnalizaPoDatumuValute->setChecked(true);
    // Picking an entry from the list is enough to switch the group from all cards to one, as the
    // page's "Amex" shows.
    f->grpKartice->le->setCurrentIndex(nadji(f->grpKartice->le, "Amex"));
    f->dtpDoDatuma->SetDate(kDo); // leaving the from-date copied it into the to-date
    f->btnPrikazi->click();
    html = izvjestaj();
    EXPECT_TRUE(html.contains("<td>Amex</td>"));
    EXPECT_TRUE(html.contains("Analiza prodaje preko kartica (po datumu valute)"));
    // endsWith checks two things at once: invoice 12, due on 9 May, would stand between these two
    // rows if it were still included, and a grand total would follow the subtotal.
    EXPECT_TRUE(
        glavnaTablica(html).endsWith("Amex\n"
                                     "Centar | 08.04.2026 | 11 | 20.04.2026 | 40,00 | 2,50 | 1,00 | 39,00\n"
                                     "UKUPNO ZA Amex: | 40,00 |  | 1,00 | 39,00"))
        << glavnaTablica(html).toStdString();
}

// June holds no documents. The analysis must still give a valid page with zeros, without customers
// or column headings and without stopping on missing sums.
TEST_F(AnalizeProdajeII, AnEmptyPeriodGivesOnlyTheTotalsOfZero) {
    const QDate od(2026, 6, 1), do_(2026, 6, 30);
    auto a = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(od, do_, QStringLiteral("Prodaja"));
    a->btnPrikazi->click();
    EXPECT_EQ(glavnaTablica(izvjestaj()).toStdString(),
              "Ukupno za sve: | 0,000 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00");
    auto k = otvori<TfrmFakturiranjeIspisAnalizaProdajePrekoKartica>(od, do_);
    k->btnPrikazi->click();
    const QString h = izvjestaj();
    // The card analysis prints its column headings even when there are no rows, so the grand total
    // follows them directly.
    EXPECT_TRUE(glavnaTablica(h).endsWith("Neto iznos\nU K U P N O: | 0,00 |  | 0,00 | 0,00"))
        << h.toStdString();
}

// Checks the option groups that several windows share, through one window that has them all. The
// steps build on each other: each starts from the state the previous one left.
TEST_F(AnalizeProdajeII, TheSharedOptionsFollowTheUsersChoices) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    RasponKlasifikatora& k = *f->klasifikatori;
    // A from-classifier proposes itself as the upper bound; "Svi" empties both.
    k.leOdKlasifikatora->setCurrentIndex(nadji(k.leOdKlasifikatora, "K2"));
    EXPECT_TRUE(k.rbOdDoKlasifikatora->isChecked());
    EXPECT_EQ(k.doOznake(), "K2");
    EXPECT_EQ(k.doNaziva(), "Hrana");
    k.rbSviKlasifikatori->click();
    EXPECT_TRUE(k.rbSviKlasifikatori->isChecked());
    EXPECT_TRUE(k.odOznake().isEmpty());
    EXPECT_TRUE(k.doOznake().isEmpty());
    // Switching to output documents: the invoice panel off, both inner choices "all", lists empty.
    IzborDokumenata& d = *f->dokumenti;
    // Picking an entry in the list switches the radio button to "one"; this sets up a state that
    // the click on output documents then has to undo.
    d.leFakturiranjeDokumentiRacuni->setCurrentIndex(0);
    EXPECT_TRUE(d.rbDokumentiRacuniJedan->isChecked());
    d.rbDokumentiIzlazni->click();
    EXPECT_FALSE(d.pnlDokumentiRacuni->isEnabled());
    EXPECT_TRUE(d.pnlDokumentiIzlazni->isEnabled());
    EXPECT_TRUE(d.rbDokumentiRacuniSvi->isChecked());
    EXPECT_TRUE(d.rbDokumentiIzlazniSvi->isChecked());
    // The index -1 means that nothing is selected. A kind left in the disabled panel could
    // otherwise still look chosen.
    EXPECT_EQ(d.leFakturiranjeDokumentiRacuni->currentIndex(), -1);
    // One double click on the bottom panel serves one run.
    seam.clear();
    // Turns on a display of the query for the next run, which then puts the query's text on the
    // clipboard. The run switches it off again, as the flag checked below shows.
    f->pnlBottomDblClick();
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    // Empties the clipboard first, so that the text found afterwards can only come from this run.
    QApplication::clipboard()->clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(
        QApplication::clipboard()->text().contains("FROM (SELECT POSBlagajna") ||
        QApplication::clipboard()->text().contains("FROM FakturiranjeZaglavlja JOIN FakturiranjeStavke"));
    EXPECT_FALSE(f->prikaziSqlText);
    // The flag is off after the run, so the first call turns it on and the second turns it off
    // again, and the last message is the one for switching off.
    f->pnlBottomDblClick();
    f->pnlBottomDblClick();
    EXPECT_EQ(seam.lastText(), "Prikaz upita deaktiviran.");
}

// Starts from the default filter, which lists nothing, and then widens it. The header's discount
// shows in the last column alone: "Rabat iznos" stays 0.00 because it belongs to the line, while
// 30.00 becomes 27.00. Alfa's 8 pieces are 50.00 + 10.00 + 30.00 = 90.00, and 81.00 after 10 %.
TEST_F(AnalizeProdajeII, TheTurnoverSpecificationListsEachLineWithTheHeaderDiscountOnCreditKinds) {
    auto f = otvori<TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi>(kOd, kDo);
    EXPECT_EQ(f->windowTitle(), "Prodaja - Specifikacija prometa po kupcima i robi");
    EXPECT_TRUE(f->rbDokumentIzlazni->isChecked());
    // No kind of the fixture takes part in invoicing from delivery notes: nothing is listed.
    f->btnPrikazi->click();
    EXPECT_TRUE(glavnaTablica(izvjestaj()).isEmpty());
    f->cbDokumentiSudjelujuUFakturiranju->setChecked(false);
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("td { padding: 0.3mm; }"));
    EXPECT_TRUE(html.contains("<td>01.04.2026 - 30.04.2026</td>"));
    const QString t = glavnaTablica(html);
    // Alfa's lines after the header's 10 %: 45.00 + 27.00 + 9.00; the receipts without a customer
    // come last, the one without lines under an empty goods name.
    EXPECT_TRUE(
        t.startsWith(QString::fromUtf8("KUPAC: Alfa d.o.o. Split, Riva 2\n"
                                       "Per. dost. | Ozn. dok. | Broj dok. | Datum | Količina | Cijena | "
                                       "Iznos | Rabat (%) | Rabat iznos | Ukupno\n"
                                       "- Dostava\n"
                                       " |  | 2 | 06.04.2026 | 1,00 | 30,00 | 30,00 | 0,00 | 0,00 | 27,00\n"
                                       "Ukupno za Dostava: | 1,00 |  | 30,00 |  | 0,00 | 27,00\n")))
        << t.toStdString();
    // Samples the subtotals that follow from the fixture: 75.00 + 21.00 = 96.00 for Kupac d.o.o.,
    // and an empty goods name for the receipt without lines.
    for (const char* red : {"UKUPNO ZA Alfa d.o.o.: | 8,00 |  | 90,00 |  | 0,00 | 81,00",
                            "UKUPNO ZA Kupac d.o.o.: | 13,00 |  | 96,00 |  | 0,00 | 96,00",
                            "Ukupno za : | 0,00 |  | 0,00 |  | 0,00 | 0,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(red))) << red << "\n" << t.toStdString();
    EXPECT_TRUE(t.endsWith("UKUPNO ZA : | 2,00 |  | 27,10 |  | 0,00 | 27,10\n")) << t.toStdString();
    // One kind chosen overrides the direction: the receipt is listed with "Izlazni" checked, at 0.00
    // (a debit kind).
    f->leFakturiranjeDokumenti->setCurrentIndex(f->leFakturiranjeDokumenti->findText("Primka"));
    f->btnPrikazi->click();
    EXPECT_TRUE(glavnaTablica(izvjestaj()).contains("UKUPNO ZA : | 0,00 |  | 0,00 |  | 0,00 | 0,00"));
}

// This window words its refusals differently from the analyses above and ends the text without a
// line break. The order is again fixed by the window: unit, classifiers, customer.
TEST_F(AnalizeProdajeII, TheTurnoverSpecificationListsEveryRefusalAtOnce) {
    auto f = otvori<TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi>(kOd, kDo);
    f->grpPoslovnaJedinica->rbJedna->click();
    f->grpPoslovniPartner->rbJedna->click();
    f->klasifikatori->rbOdDoKlasifikatora->click();
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(
        seam.lastText().toStdString(),
        QString::fromUtf8("Ne možete nastaviti iz ovih razloga:\r\n\r\n- Izaberite poslovnu jedinicu\r\n- "
                          "Izaberite klasifikatore.\r\n- Izaberite poslovnog partnera.")
            .toStdString());
}

// Each document takes one row, and input kinds are set against output kinds in the grand total:
// the base is 200.00 - 116.00 - 22.00 = 62.00. Debit and credit are each added up, and the balance
// is 250.00 - 177.10 = 72.90.
TEST_F(AnalizeProdajeII, TheDocumentSynthesisWeighsEachDocumentAtSalePriceWithItsMargin) {
    auto f = otvori<TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni>(kOd, kDo,
                                                                               QStringLiteral("Prodaja"));
    EXPECT_EQ(f->windowTitle(), "Prodaja - Sintetika dokumenata po prodajnoj cijeni");
    EXPECT_FALSE(f->vrsteRobe[0]->isChecked()); // services are left out by default
    f->cbVrijemeIzradeDokumenta->setChecked(false);
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("<title>Prodaja - Sintetika dokumenata po prodajnoj cijeni</title>"));
    EXPECT_TRUE(html.contains(QString::fromUtf8("Komisiona roba &nbsp;Roba &nbsp;")));
    const QString t = glavnaTablica(html);
    // The receipt first (an input kind); the invoice #2 after its header's 10 %, its non-taxable
    // line at its value without the discount; Dostava (a service) is left out.
    EXPECT_EQ(
        t.toStdString(),
        QString::fromUtf8(
            "Broj | Datum | Poslovni partner | Nabavni iznos | RUC - Marža | Osnovica | Iznos PDV-a | "
            "Neoporezivo | "
            "Pov.nak - PNP | Duguje | Potražuje\n"
            "Poslovna jedinica: Centar\n"
            "Dokument: Primka\n"
            "2 | 20.04.2026 |  | 60,00 | 140,00 | 200,00 | 50,00 | 0,00 | 0,00 | 250,00 | 0,00\n"
            "Ukupno: | 60,00 | 140,00 | 200,00 | 50,00 | 0,00 | 0,00 | 250,00 | 0,00\n\n"
            "Dokument: Računi\n"
            "1 | 05.04.2026 | Kupac d.o.o. | 28,00 | 72,00 | 100,00 | 21,00 | 0,00 | 0,00 | 0,00 | 121,00\n"
            "2 | 06.04.2026 | Alfa d.o.o. | 14,00 | 31,00 | 36,00 | 9,00 | 10,00 | 0,00 | 0,00 | 54,00\n"
            "3 | 07.04.2026 | Kupac d.o.o. | -5,00 | -15,00 | -20,00 | -5,00 | 0,00 | 0,00 | 0,00 | -25,00\n"
            "Ukupno: | 37,00 | 88,00 | 116,00 | 25,00 | 10,00 | 0,00 | 0,00 | 150,00\n\n"
            "Dokument: Računi krajnja potrošnja\n"
            "11 | 08.04.2026 |  | 5,00 | 15,00 | 20,00 | 5,00 | 0,00 | 0,00 | 0,00 | 25,00\n"
            "12 | 09.04.2026 |  | 0,80 | 1,20 | 2,00 | 0,10 | 0,00 | 0,00 | 0,00 | 2,10\n"
            "Ukupno: | 5,80 | 16,20 | 22,00 | 5,10 | 0,00 | 0,00 | 0,00 | 27,10\n\n"
            "Sveukupno: | 17,20 | 35,80 | 62,00 | 19,90 | 10,00 | 0,00 | 250,00 | 177,10\n"
            "Saldo: | 72,90")
            .toStdString());
}

TEST_F(AnalizeProdajeII, TheDocumentSynthesisProposesTheLastNumberOfTheKindChosen) {
    auto f = otvori<TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni>(kOd, kDo,
                                                                               QStringLiteral("Prodaja"));
    // The exact match matters here, because the test goes on to choose the other kind whose name
    // begins the same way.
    f->grpDokumenti->le->setCurrentIndex(f->grpDokumenti->le->findText(QString::fromUtf8("Računi")));
    EXPECT_TRUE(f->grpDokumenti->rbJedna->isChecked());
    EXPECT_EQ(f->edtOdBroja->text(), "1");
    EXPECT_EQ(f->edtDoBroja->text(), "3");
    // The cash invoices have no customer: none counts, and 1 - 0 is refused.
    f->grpDokumenti->le->setCurrentIndex(
        f->grpDokumenti->le->findText(QString::fromUtf8("Računi krajnja potrošnja")));
    EXPECT_EQ(f->edtDoBroja->text(), "0");
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Neispravno upisani brojevi dokumenata.");
    // "Ulazni" empties the numbers; without the analysis only the five plain columns remain.
    f->rbUlazniDokumenti->click();
    EXPECT_TRUE(f->edtDoBroja->text().isEmpty());
    f->cbAnalizaRUCa->setChecked(false);
    f->btnPrikazi->click();
    EXPECT_TRUE(glavnaTablica(izvjestaj()).endsWith("Sveukupno: | 250,00 | 0,00\nSaldo: | 250,00"));
    // A click on the supplier group explains it.
    QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f->grpDobavljac->gb, &klik);
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8("Dobavljač\n---------")));
    EXPECT_TRUE(
        seam.lastText().endsWith(QString::fromUtf8("podatak se nalazi u matičnim podacima uz svaku robu")));
}

// Sales are written as negative amounts on the debit side, so goods in and goods out share one
// column: -121.00 - 54.00 + 25.00 - 25.00 - 2.10 + 250.00 = 72.90. With the carried 492.50 this
// gives 565.40. Invoice 2 counts 54.00 and not its full 81.00, because the delivery service is no
// goods.
TEST_F(AnalizeProdajeII, TheRetailGoodsBookCarriesTheBalanceFromJanuaryAndTotalsThePeriod) {
    auto f = otvori<TfrmFakturiranjeIspisKnjigaPopisa>(kOd, kDo, QStringLiteral("Prodaja"));
    EXPECT_EQ(f->windowTitle(), "Prodaja - Knjiga popisa");
    f->grpPoslovnaJedinica->le->setCurrentIndex(nadji(f->grpPoslovnaJedinica->le, "Centar"));
    f->btnPrikazi->click();
    // Carried from March: the receipt 625.00 less the cash sales 132.50 (the service left out).
    EXPECT_EQ(glavnaTablica(izvjestaj()).toStdString(),
              QString::fromUtf8("R.br. | Datum | Dokument | Broj | Poslovni partner | Duguje | Potražuje\n"
                                "DONOS od 1.1.2026 do 31.03.2026: | 492,50 | 0,00\n"
                                "1. | 05.04.2026 | Računi | 1. | Kupac d.o.o. | -121,00 | 0,00\n"
                                "2. | 06.04.2026 | Računi | 2. | Alfa d.o.o. | -54,00 | 0,00\n"
                                "3. | 07.04.2026 | Računi | 3. | Kupac d.o.o. | 25,00 | 0,00\n"
                                "4. | 08.04.2026 | Računi krajnja potrošnja | 11. |  | -25,00 | 0,00\n"
                                "5. | 09.04.2026 | Računi krajnja potrošnja | 12. |  | -2,10 | 0,00\n"
                                "6. | 20.04.2026 | Primka | 2. |  | 250,00 | 0,00\n"
                                "Promet u periodu 01.04.2026 - 30.04.2026: | 72,90 | 0,00\n"
                                "Saldo prometa u periodu 01.04.2026 - 30.04.2026: | 72,90\n"
                                "DONOS I PROMET: | 565,40 | 0,00\n"
                                "SALDO DONOSA I PROMETA: | 565,40")
                  .toStdString());
}

// Changes the marks on two document kinds before the window is opened. Invoices move to the credit
// side with their sign turned, so 121.00 + 54.00 - 25.00 = 150.00; the debit side keeps 250.00 -
// 27.10 = 222.90.
TEST_F(AnalizeProdajeII, TheRetailGoodsBookMovesMarkedKindsToCreditAndGroupsMarkedDays) {
    vlasnik().Execute(
        "UPDATE FakturiranjeDokumenti SET IspisPrikazUKoloniPotrazujeUKnjiziPopisa = 1 WHERE ID = " +
        q(racuni));
    vlasnik().Execute("UPDATE FakturiranjeDokumenti SET IspisGrupiranjeUKnjiziPopisa = 1 WHERE ID = " +
                      q(rkp));
    // Moves invoice 12 to the day of invoice 11, since grouping joins documents of one kind and
    // one day. The joined row shows the range of numbers and 25.00 + 2.10 = 27.10.
    vlasnik().Execute("UPDATE FakturiranjeZaglavlja SET Datum = '2026-04-08' WHERE ID = " + q(g12));
    auto f = otvori<TfrmFakturiranjeIspisKnjigaPopisa>(kOd, kDo, QStringLiteral("Prodaja"));
    f->grpPoslovnaJedinica->le->setCurrentIndex(nadji(f->grpPoslovnaJedinica->le, "Centar"));
    f->btnPrikazi->click();
    const QString t = glavnaTablica(izvjestaj());
    EXPECT_TRUE(
        t.contains(QString::fromUtf8("1. | 05.04.2026 | Računi | 1. | Kupac d.o.o. | 0,00 | 121,00\n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(
        QString::fromUtf8("4. | 08.04.2026 | Računi krajnja potrošnja | 11.-12. |  | -27,10 | 0,00\n")))
        << t.toStdString();
    // The balance of the period is the same in either column.
    EXPECT_TRUE(t.contains("Promet u periodu 01.04.2026 - 30.04.2026: | 222,90 | 150,00\n"
                           "Saldo prometa u periodu 01.04.2026 - 30.04.2026: | 72,90"))
        << t.toStdString();
    // Credit lines only: no balances, no carried balance.
    f->rbPrikazSamoPotraznihIznosa->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_TRUE(
        glavnaTablica(izvjestaj())
            .endsWith(QString::fromUtf8("3. | 07.04.2026 | Računi | 3. | Kupac d.o.o. | 0,00 | -25,00\n"
                                        "Promet u periodu 01.04.2026 - 30.04.2026: | 0,00 | 150,00")));
}

// Here each document is one row and services count as well, so Alfa's invoice is 90.00 before and
// 81.00 after the discount. The base of 72.00 is 36.00 for Sok, 9.00 for Kruh and 27.00 for the
// delivery. "Iznos" includes VAT and "Popust" does not, as in the analysis by goods.
TEST_F(AnalizeProdajeII, ByCustomersTotalsEachDocumentAfterTheHeaderDiscounts) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcima>(kOd, kDo);
    EXPECT_EQ(f->windowTitle(), "Prodaja - Analiza po kupcima");
    EXPECT_FALSE(f->nabavna->cbIspisNabavneCijene->isChecked());
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8("<td>Klase Računi i Gotovinski računi</td>")));
    const QString naslovi = QString::fromUtf8(
        "Broj | Datum | Datum dospijeća | Opis | Iznos | Popust | Osnovica | PDV | Ukupno\n");
    // #2 of Alfa after its header's 10 %: the discount net of VAT 4.00 + 3.00 + 1.00; the cash
    // invoices without a customer are left out.
    EXPECT_EQ(
        glavnaTablica(html).toStdString(),
        (QString::fromUtf8("Kupac: Alfa d.o.o. Split, Riva 2\n") + naslovi +
         QString::fromUtf8("2 | 06.04.2026 |  |  | 90,00 | 8,00 | 72,00 | 9,00 | 81,00\n"
                           "Ukupno za Računi: | 90,00 | 8,00 | 72,00 | 9,00 | 81,00\n"
                           "UKUPNO IZLAZNI DOKUMENTI ZA PARTNERA: | 90,00 | 8,00 | 72,00 | 9,00 | 81,00\n\n"
                           "Kupac: Kupac d.o.o. Zagreb, Ilica 1\n") +
         naslovi +
         QString::fromUtf8("1 | 05.04.2026 |  |  | 121,00 | 0,00 | 100,00 | 21,00 | 121,00\n"
                           "3 | 07.04.2026 |  |  | -25,00 | 0,00 | -20,00 | -5,00 | -25,00\n"
                           "Ukupno za Računi: | 96,00 | 0,00 | 80,00 | 16,00 | 96,00\n"
                           "UKUPNO IZLAZNI DOKUMENTI ZA PARTNERA: | 96,00 | 0,00 | 80,00 | 16,00 | 96,00\n\n"
                           "UKUPNO KLASA RAČUNI: | 186,00 | 8,00 | 152,00 | 25,00 | 177,00\n\n"
                           "UKUPNO IZLAZNI DOKUMENTI: | 186,00 | 8,00 | 152,00 | 25,00 | 177,00\n"))
            .toStdString());
}

TEST_F(AnalizeProdajeII, ByCustomersProposesTheLastNumbersAndPricesAtTheStoredPurchaseValue) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcima>(kOd, kDo);
    f->dokumenti->leFakturiranjeDokumentiRacuni->setCurrentIndex(
        f->dokumenti->leFakturiranjeDokumentiRacuni->findText(QString::fromUtf8("Računi")));
    EXPECT_EQ(f->edtOdBroja->text(), "1");
    EXPECT_EQ(f->edtDoBroja->text(), "3");
    // Going back to all documents must empty the proposed numbers; a range left over from one kind
    // would silently limit the run over all of them.
    f->dokumenti->rbDokumentiSvi->click();
    EXPECT_TRUE(f->edtOdBroja->text().isEmpty());
    EXPECT_TRUE(f->edtDoBroja->text().isEmpty());
    f->grpPoslovniPartner->le->setCurrentIndex(nadji(f->grpPoslovniPartner->le, "Alfa"));
    f->nabavna->cbIspisNabavneCijene->setChecked(true);
    // Chooses the purchase value stored with the sale: 2 * 5.00 + 5 * 0.80 = 14.00. The last entry
    // price of 6.00 for Sok would give 16.00 instead. The two added columns show 14.00 and the
    // margin 72.00 - 14.00 = 58.00.
    f->nabavna->rbCijenaNabavna->click();
    f->btnPrikazi->click();
    const QString t = glavnaTablica(izvjestaj());
    EXPECT_TRUE(t.contains(QString::fromUtf8(
        "Računi:\n2 | 06.04.2026 |  |  | 90,00 | 8,00 | 14,00 | 58,00 | 72,00 | 9,00 | 81,00\n")))
        << t.toStdString();
    EXPECT_FALSE(t.contains("Kupac d.o.o."));
}

// The synthesis reads under its own window (no bar, animation or cancel), closed before the page
// is written; a read that times out while the headers are held shows its message with the
// time-out's text and leaves "&Prikaži" usable, with no page.
TEST_F(AnalizeProdajeII, TheDocumentSynthesisReadsUnderItsWindowAndSaysWhenTheReadFails) {
    auto f = otvori<TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni>(kOd, kDo,
                                                                               QStringLiteral("Prodaja"));
    const QString naslov = QString::fromUtf8("Sintetika dokumenata po prodajnoj cijeni: Dohvat podataka...");
    {
        // Watches the progress windows for as long as the block lasts, so it has to exist before
        // the click. The text given to prati is the key under which kod later returns the window
        // text noted for that read, while promjene lists the window texts in the order they
        // appeared.
        ProzoriTijekomUpita prozori(conn);
        prozori.prati("IznosPovratneNaknade");
        f->btnPrikazi->click();
        EXPECT_EQ(prozori.kod("IznosPovratneNaknade"), naslov);
        EXPECT_EQ(prozori.promjene.join("\n"),
                  naslov + QString::fromUtf8("\nGeneriranje izvještaja: Obrada je u tijeku... [traka] "
                                             "[animacija] [odustani]"));
    }
    // Counted after the watcher is gone: no progress window may remain once the run is over.
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(glavnaTablica(izvjestaj()).endsWith("Saldo: | 72,90"));
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    {
        ZakljucanaZaglavlja zakljucana(conn, vlasnik(), "FakturiranjeZaglavlja");
        ProzoriTijekomUpita prozori(conn);
        prozori.prati("IznosPovratneNaknade");
        seam.clear();
        f->btnPrikazi->click();
        // The window must have been up during the failing read as well, not just when the read
        // succeeds.
        EXPECT_EQ(prozori.kod("IznosPovratneNaknade"), naslov);
    }
    EXPECT_EQ(seam.lastText(), "Dohvat podataka nije uspio!\r\n\r\nVrijeme izvršavanja upita je isteklo, "
                               "poslužitelj baze podataka nije stigao odgovoriti.");
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
}

// "&Odustani" pressed while the third document is due: the page ends with the two written and is
// shown; no grand totals.
TEST_F(AnalizeProdajeII, TheDocumentSynthesisCancelledShowsThePageAsFarAsWritten) {
    auto f = otvori<TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni>(kOd, kDo,
                                                                               QStringLiteral("Prodaja"));
    {
        // Presses "&Odustani" for the user after two steps; in this window a step is one document,
        // here the receipt and invoice 1.
        OdustaniNakon odustani(2);
        f->btnPrikazi->click();
    }
    const QString html = izvjestaj();
    // The total of the receipts is present because the next kind had already begun. The invoices
    // have no total, since the run ended within their group.
    EXPECT_EQ(
        glavnaTablica(html).toStdString(),
        QString::fromUtf8(
            "Broj | Datum | Poslovni partner | Nabavni iznos | RUC - Marža | Osnovica | Iznos PDV-a | "
            "Neoporezivo | Pov.nak - PNP | Duguje | Potražuje\n"
            "Poslovna jedinica: Centar\n"
            "Dokument: Primka\n"
            "2 | 20.04.2026 |  | 60,00 | 140,00 | 200,00 | 50,00 | 0,00 | 0,00 | 250,00 | 0,00\n"
            "Ukupno: | 60,00 | 140,00 | 200,00 | 50,00 | 0,00 | 0,00 | 250,00 | 0,00\n\n"
            "Dokument: Računi\n"
            "1 | 05.04.2026 | Kupac d.o.o. | 28,00 | 72,00 | 100,00 | 21,00 | 0,00 | 0,00 | 0,00 | 121,00")
            .toStdString());
    // A cancelled page must still be closed properly, or it could not be shown as a complete
    // document.
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    // Qt returns a null pointer when no override cursor is set, so this also catches an hourglass
    // that was set twice and removed once.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass of the writing is gone";
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

// The retail goods book tells the brought-forward read from the lines' read in its window.
TEST_F(AnalizeProdajeII, TheRetailGoodsBookNamesEachReadInItsWindow) {
    auto f = otvori<TfrmFakturiranjeIspisKnjigaPopisa>(kOd, kDo, QStringLiteral("Prodaja"));
    f->grpPoslovnaJedinica->le->setCurrentIndex(nadji(f->grpPoslovnaJedinica->le, "Centar"));
    {
        ProzoriTijekomUpita prozori(conn);
        f->btnPrikazi->click();
        // Three windows follow each other: the brought-forward balance, the lines, and the writing
        // of the page. Only the last has a bar, an animation and a cancel button.
        EXPECT_EQ(prozori.promjene.join("\n").toStdString(),
                  "Knjiga popisa: Dohvat donosa...\n"
                  "Knjiga popisa: Dohvat podataka...\n"
                  "Generiranje izvještaja: Obrada je u tijeku... [traka] [animacija] [odustani]");
    }
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(glavnaTablica(izvjestaj()).endsWith("SALDO DONOSA I PROMETA: | 565,40"));
}

// A failing read of the lines (the year from 1 January: no brought-forward read) says so with
// the time-out's text; a failing brought-forward read is the database layer's own message.
// Either way the window closes, no page is written and "&Prikaži" works again.
TEST_F(AnalizeProdajeII, TheRetailGoodsBooksFailedReadsCloseTheWindowAndLeavePrikaziUsable) {
    // Starting on 1 January leaves nothing to bring forward, so the read of the lines is the first
    // to meet the lock and its own message can be tested.
    auto f = otvori<TfrmFakturiranjeIspisKnjigaPopisa>(QDate(2026, 1, 1), kDo, QStringLiteral("Prodaja"));
    f->grpPoslovnaJedinica->le->setCurrentIndex(nadji(f->grpPoslovnaJedinica->le, "Centar"));
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    {
        ZakljucanaZaglavlja zakljucana(conn, vlasnik(), "FakturiranjeZaglavlja");
        ProzoriTijekomUpita prozori(conn);
        prozori.prati("AS Knjiga");
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(prozori.kod("AS Knjiga"), "Knjiga popisa: Dohvat podataka...");
        EXPECT_EQ(seam.lastText(), "Dohvat podataka nije uspio.\r\n\r\nVrijeme izvršavanja upita je isteklo, "
                                   "poslužitelj baze podataka nije stigao odgovoriti.");
        EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
        EXPECT_TRUE(f->btnPrikazi->isEnabled());

        // With the table still locked, moving the from-date to April brings the brought-forward
        // read into play. It comes before the lines and fails first, and its message lacks the
        // introductory sentence.
        f->dtpOdDatuma->SetDate(kOd);
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(prozori.promjene.last(), "Knjiga popisa: Dohvat donosa...");
        EXPECT_EQ(seam.lastText(),
                  "Vrijeme izvršavanja upita je isteklo, poslužitelj baze podataka nije stigao odgovoriti.");
        EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
        EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    }
    // The block has ended and the lock with it. The same window must now run without a message and
    // reach the usual 492.50 + 72.90 = 565.40.
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_TRUE(glavnaTablica(izvjestaj()).endsWith("SALDO DONOSA I PROMETA: | 565,40"));
}

// "&Odustani" pressed as the second customer begins: the page ends after the first customer's
// totals and is shown.
TEST_F(AnalizeProdajeII, ByCustomersAndGoodsCancelledShowsThePageAsFarAsWritten) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kOd, kDo, QStringLiteral("Prodaja"));
    f->nabavna->cbIspisNabavneCijene->setChecked(false);
    {
        // In this window a step is one customer, so one step lets Alfa's part finish with its
        // totals. The second customer's heading and the grand total must not appear.
        OdustaniNakon odustani(1);
        f->btnPrikazi->click();
    }
    const QString html = izvjestaj();
    EXPECT_EQ(glavnaTablica(html).toStdString(),
              QString::fromUtf8(
                  "Alfa d.o.o.\n"
                  "Naziv | Oznaka Bar code | Izlazna količina | Iznos | Popust | Nabavni iznos | Razlika u "
                  "cijeni | Osnovica | PDV | Ukupno\n"
                  "K1 - Pića\n"
                  "Sok | S1 3850001 | 2,000 | 40,00 | -4,00 | 10,00 | 26,00 | 36,00 | 9,00 | 45,00\n"
                  "Ukupno za klasifikator: | 2,000 | 40,00 | -4,00 | 10,00 | 26,00 | 36,00 | 9,00 | 45,00\n\n"
                  "K2 - Hrana\n"
                  "Kruh | K2 | 5,000 | 10,00 | -1,00 | 4,00 | 5,00 | 9,00 | 0,00 | 9,00\n"
                  "Ukupno za klasifikator: | 5,000 | 10,00 | -1,00 | 4,00 | 5,00 | 9,00 | 0,00 | 9,00\n\n"
                  "Ukupno za poslovnog partnera: | 7,000 | 50,00 | -5,00 | 14,00 | 31,00 | 45,00 | 9,00 | "
                  "54,00\n")
                  .toStdString());
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

// "&Odustani" pressed as the third row is due: the page ends after the two rows written.
TEST_F(AnalizeProdajeII, ByGoodsAndCustomersCancelledShowsThePageAsFarAsWritten) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(kOd, kDo);
    {
        // In this window a step is one printed row. After two of them the page stops inside Sok,
        // without the item's total, because the row for sales without a customer was still to
        // come.
        OdustaniNakon odustani(2);
        f->btnPrikazi->click();
    }
    const QString html = izvjestaj();
    EXPECT_EQ(
        glavnaTablica(html).toStdString(),
        QString::fromUtf8(
            "Sok (S1 ) 3850001\n"
            "Poslovni partner | Mjesto | Adresa | Količina | Iznos | Popust | Nabavni iznos | Razlika u "
            "cijeni | Osnovica | PDV | Ukupno\n"
            "Alfa d.o.o. | Split | Riva 2 | 2,0000 | 50,00 | 4,00 | 12,00 | 24,00 | 36,00 | 9,00 | 45,00\n"
            "Kupac d.o.o. | Zagreb | Ilica 1 | 3,0000 | 75,00 | 0,00 | 18,00 | 42,00 | 60,00 | 15,00 | "
            "75,00")
            .toStdString());
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

// While the page is written only its progress window takes the user's clicks: "&Zatvori" of the
// dialog pressed after the first row does nothing (the dialog stays and the run goes on), while
// "&Odustani" pressed after the second row ends the page there.
TEST_F(AnalizeProdajeII, WhileThePageIsWrittenOnlyItsProgressWindowTakesClicks) {
    auto f = otvori<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(kOd, kDo);
    bool zatvoriPritisnut = false;
    {
        QTimer t;
        // The lambda captures local variables by reference. They are declared outside the block
        // and so outlive the timer, whose destruction at the end of the block also ends the
        // connection.
        QObject::connect(&t, &QTimer::timeout, [&] {
            // The timer may fire before the progress window exists or after it is gone, so the
            // pointer is tested on every call.
            if (!framework::frmProgress)
                return;
            const int korak = framework::frmProgress->Progress->value();
            // Presses "&Zatvori" once, and before any cancel: even if the first value seen is
            // already 2, this branch is taken first. The flag is set ahead of the click, so a call
            // that arrives while the click is being handled does not press it again.
            if (korak >= 1 && !zatvoriPritisnut) {
                zatvoriPritisnut = true;
                QTest::mouseClick(f->btnZatvori, Qt::LeftButton);
            } else if (korak >= 2) {
                QTest::mouseClick(framework::frmProgress->btnOdustani, Qt::LeftButton);
            }
        });
        // An interval of 0 fires whenever the event loop runs, including while the page is being
        // written. The timer has to be started before the click, because the click returns only
        // after the run has ended.
        t.start(0);
        f->btnPrikazi->click();
    }
    // Guards against an empty success: had the button never been pressed, the dialog would still
    // be visible and the next check would prove nothing.
    EXPECT_TRUE(zatvoriPritisnut);
    EXPECT_TRUE(f->isVisible()) << "the dialog was closed under its own run";
    // The two rows show that the run went on after the ignored click and stopped at the cancel.
    EXPECT_EQ(
        glavnaTablica(izvjestaj()).toStdString(),
        QString::fromUtf8(
            "Sok (S1 ) 3850001\n"
            "Poslovni partner | Mjesto | Adresa | Količina | Iznos | Popust | Nabavni iznos | Razlika u "
            "cijeni | Osnovica | PDV | Ukupno\n"
            "Alfa d.o.o. | Split | Riva 2 | 2,0000 | 50,00 | 4,00 | 12,00 | 24,00 | 36,00 | 9,00 | 45,00\n"
            "Kupac d.o.o. | Zagreb | Ilica 1 | 3,0000 | 75,00 | 0,00 | 18,00 | 42,00 | 60,00 | 15,00 | "
            "75,00")
            .toStdString());
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}
