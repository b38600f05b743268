// The turnover book and the credit sales analysis through their windows over the fixture worked
// by hand: the columns present, each day's row and the totals; the credit users' totals and the
// list by documents, the last numbers and the refused number range.
#include "FiksturaAnaliza.h"

#include "framework/TKWDateEdit.h"
#include "reports/UslugeAnaliza.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaProdajePrekoKredita.h"
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPrometa.h"
#include "testsupport/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <memory>

using namespace sales::analize;
using namespace reports;

namespace {

// The text of every cell (th or td) of each table row, markup inside a cell dropped.
QList<QStringList> redovi(const QString& html) {
    // Matches lazily, so a row ends at its first closing tag, and lets the dot match line ends,
    // because a row's markup may run over several lines. The pattern takes an opening tr tag
    // without attributes; a row tag that carries any gives no entry here.
    QList<QStringList> r;
    auto tr = QRegularExpression("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption)
                  .globalMatch(html);
    while (tr.hasNext()) {
        QStringList celije;
        // Cells may carry attributes. The list has one text per cell, not per column, so rows of
        // one table can differ in length: in the turnover book a day gives 13 texts and its UKUPNO
        // row 12.
        auto td =
            QRegularExpression("<t[hd][^>]*>(.*?)</t[hd]>", QRegularExpression::DotMatchesEverythingOption)
                .globalMatch(tr.next().captured(1));
        // Line breaks and hard spaces become blanks before the other tags are removed. In the
        // opposite order the heading of the card column would read "Iznoskartica" instead of
        // "Iznos kartica". The final simplified() trims the ends and folds runs of white space.
        while (td.hasNext())
            celije << td.next()
                          .captured(1)
                          .replace("<br>", " ")
                          .replace("&nbsp;", " ")
                          .remove(QRegularExpression("<[^>]*>"))
                          .simplified();
        // A row without text is kept too, so row counts and indexes match the page. Such a row
        // becomes an empty line in spoji, which is where the blank lines in the expected texts
        // come from.
        r << celije;
    }
    return r;
}

// Joins the cells with " | " and the rows with a line end, with none after the last row. A whole
// table can then be compared as one string, and a failed test prints it legibly.
QString spoji(const QList<QStringList>& r) {
    QStringList l;
    for (const QStringList& c : r)
        l << c.join(" | ");
    return l.join("\n");
}

class AnalizeProdaje : public FiksturaAnaliza {
protected:
    // Holds the texts of the message boxes a test brings up. Opening the turnover book already
    // produces one, so a test calls clear() just before the click whose message it wants to read.
    testsupport::ScriptedDialogs seam;
};

// A new installation ships the card "KEKS Pay": the book says under its table where its payments are.
const QString napomenaKEKSPay = QString::fromUtf8(
    "\n\nZbog interne organizacije i knjiženja podaci o plaćanju KEKS Pay app se prikazuju u koloni Kartice");

} // namespace

TEST_F(AnalizeProdaje, TheTurnoverBookHasADayPerRowAndOnlyTheColumnsThePeriodUses) {
    std::unique_ptr<TfrmFakturiranjeIspisKnjigaPrometa> f(
        framework::CreateForm<TfrmFakturiranjeIspisKnjigaPrometa>(nullptr, conn, QStringLiteral("Prodaja")));
    f->show();
    EXPECT_EQ(f->windowTitle(), "Prodaja - Knjiga prometa");
    // Read before any click: this message belongs to opening the book, not to printing it.
    EXPECT_TRUE(seam.lastText().startsWith("U modulu Prodaja knjiga prometa"));
    EXPECT_EQ(f->grpKlasa->le->currentText(), QString::fromUtf8("Gotovinski računi"));
    EXPECT_TRUE(f->grpKlasa->rbJedna->isChecked());
    // Visibility is asked relative to the form, which tells whether the group itself is hidden.
    // The till filter is absent for "Prodaja" and present for "POS blagajna", as the till test
    // below checks.
    EXPECT_FALSE(f->grpBlagajnaBlagajne->gb->isVisibleTo(f.get()));
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 11));
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    // Cut at the table head, because the page above it lists the chosen filters in cells of its
    // own, which redovi would otherwise return as rows.
    const QString tablica = html.mid(html.indexOf("<thead"));
    EXPECT_EQ(
        spoji(redovi(tablica)).toStdString(),
        (QString::fromUtf8(
             "Redni broj | Datum prodaje | Iznos gotovine | Iznos kartica | Iznos kredit + odgoda | Storno "
             "gotovine | "
             "Ukupno gotovine | Ukupno usluge | Iznos transakcijski | Ukupan promet | Nagrada kartice | "
             "Ukupno "
             "nagrada | Promet + nagrada\n"
             "1 | 10.03.2026 | 50,00 | 30,00 | 15,00 | -12,50 | 37,50 | 0,00 | 20,00 | 102,50 | 2,00 | 2,00 "
             "| "
             "104,50\n"
             "2 | 11.03.2026 | 8,00 | 0,00 | 25,00 | 0,00 | 8,00 | 3,00 | 0,00 | 33,00 | 0,00 | 0,00 | "
             "33,00\n"
             "UKUPNO: | 58,00 | 30,00 | 40,00 | -12,50 | 45,50 | 3,00 | 20,00 | 135,50 | 2,00 | 2,00 | "
             "137,50") +
         napomenaKEKSPay)
            .toStdString());
    // The headings are looked up in the raw markup here, since redovi turns a line break into a
    // blank and the comparison above can't tell the two apart.
    for (const char* naslov : {"Iznos<br>kartica", "Storno<br>gotovine", "Ukupno<br>usluge",
                               "Iznos<br>transakcijski", "Nagrada<br>kartice", "Promet +<br>nagrada"})
        EXPECT_TRUE(tablica.contains(naslov)) << naslov;
    // Columns with nothing to show in the period are left out as a whole. The card column stays
    // although 11.3. has 0,00 in it, because 10.3. has 30,00; the next test reads 11.3. alone and
    // has no card column.
    for (const char* naslov :
         {"Iznos<br>ostalo", "Storno<br>kartica", "Nagrada<br>gotovina", "Iznos<br>na dokument"})
        EXPECT_FALSE(tablica.contains(naslov)) << naslov;
    EXPECT_TRUE(html.contains("<title>Prodaja - Knjiga prometa</title>"));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<td><b>Klasa dokumenta:</b></td>")));
}

// Two units whose other payments are named apart have a row each on the same day; each row counts
// the services of its own unit only. 11.3.: Centar R6 credit 25.00 and R7 cash 8.00 (Dostava 3.00);
// Sjever R8 cash 4.00 (Dostava 4.00). Services 3.00 + 4.00 = 7.00, turnover 33.00 + 4.00 = 37.00.
TEST_F(AnalizeProdaje, TheTurnoverBookOfAllUnitsCountsEachUnitsServicesOnItsOwnRow) {
    vlasnik().Execute(
        "UPDATE FakturiranjePoslovneJedinice SET PrikaziNacinPlacanjaOstaloKao = 'Bon' WHERE ID = " +
        q(sjever));
    // The header goes in first, because the line and the status refer to it by the id returned
    // here. Its cash of 4 agrees with the line below, 4 pieces at 1.
    const QString r8 = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                          "DokumentFakturiranjaID, Broj, Datum, FakturiraID, Gotovina) VALUES (" +
                          q(ro) + ", " + q(sjever) + ", " + q(rkp) + ", 8, '2026-03-11', " + q(ana) + ", 4)");
    stavka(r8, dostava, 4, 1, 25, 0);
    status(r8, zZ);
    std::unique_ptr<TfrmFakturiranjeIspisKnjigaPrometa> f(
        framework::CreateForm<TfrmFakturiranjeIspisKnjigaPrometa>(nullptr, conn, QStringLiteral("Prodaja")));
    f->show();
    // Both units reach the report only while the unit filter stands on "all", so the test stops
    // here if that is not the state the form opens in.
    ASSERT_TRUE(f->grpPoslovnaJedinica->rbSve->isChecked());
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 11));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 11));
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    QList<QStringList> r = redovi(html.mid(html.indexOf("<thead")));
    // Stops the test on any other count, because the rows are read by index below. The six are the
    // heading, two day rows, the total, an empty row and the note.
    ASSERT_EQ(r.size(), 6) << spoji(r).toStdString(); // the KEKS Pay note's two rows after the total
    EXPECT_EQ(
        r[0].join(" | ").toStdString(),
        "Redni broj | Datum prodaje | Iznos gotovine | Iznos kredit + odgoda | Storno gotovine | Ukupno "
        "gotovine | Ukupno usluge | Ukupan promet");
    // The two rows of the day, in either order, without their running numbers.
    QStringList dana;
    for (int i : {1, 2})
        dana << r[i].mid(1).join(" | ");
    // Sorting makes the comparison independent of the order of the units. The date is the same in
    // both texts, so the cash decides: "4,00" comes before "8,00".
    dana.sort();
    // The services column is the sixth text: 4,00 for Sjever and 3,00 for Centar. If a row counted
    // the services of the day without regard to its unit, 7,00 would stand here.
    EXPECT_EQ(dana.join("\n").toStdString(), "11.03.2026 | 4,00 | 0,00 | 0,00 | 4,00 | 4,00 | 4,00\n"
                                             "11.03.2026 | 8,00 | 25,00 | 0,00 | 8,00 | 3,00 | 33,00");
    EXPECT_EQ(r[3].join(" | ").toStdString(), "UKUPNO: | 12,00 | 25,00 | 0,00 | 12,00 | 7,00 | 37,00");
}

TEST_F(AnalizeProdaje, TheTurnoverBookStopsOnAChosenButEmptyFilter) {
    std::unique_ptr<TfrmFakturiranjeIspisKnjigaPrometa> f(
        framework::CreateForm<TfrmFakturiranjeIspisKnjigaPrometa>(nullptr, conn, QStringLiteral("Prodaja")));
    f->show();
    // Drops the message shown on opening, so that lastText() below can come only from the click.
    seam.clear();
    // Switches the filter to a single employee without picking one, which is the state the report
    // has to refuse.
    f->grpDjelatnik->rbJedna->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabran djelatnik."));
    // A refused run must give the button back, or the user could not correct the filter and try
    // again.
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    // A period across the currency change is refused before anything is read.
    f->grpDjelatnik->rbSve->click();
    // Croatia changed from the kuna to the euro on 1 January 2023, so this period has one end in
    // each currency. The employee filter was set back to "all" first; otherwise its own refusal
    // could come before this one.
    f->dtpOdDatuma->SetDate(QDate(2022, 12, 15));
    f->dtpDoDatuma->SetDate(QDate(2023, 1, 15));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("U traženom periodu datuma valuta nije ista.")));
}

TEST_F(AnalizeProdaje, TheCreditAnalysisTotalsEachCreditUserOfAPartner) {
    std::unique_ptr<TfrmFakturiranjeIspisAnalizaProdajePrekoKredita> f(
        framework::CreateForm<TfrmFakturiranjeIspisAnalizaProdajePrekoKredita>(nullptr, conn));
    f->show();
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    f->btnPrikazi->click();
    QString html = izvjestaj();
    // The spacer and the line end before the table mark where the report's own table begins, after
    // the part with the filters. The total is 25.00 + 15.00 = 40.00.
    EXPECT_EQ(spoji(redovi(html.mid(html.indexOf("<div>&nbsp;</div>\r\n<table")))).toStdString(),
              QString::fromUtf8("Kupac d.o.o. Zagreb, Ilica 1\n"
                                "Naziv kupca | OIB | Iznos\n"
                                "Eva Ević | 22222222222 | 25,00\n"
                                "Ivo Ivić | 11111111111 | 15,00\n"
                                "Ukupno za Kupac d.o.o.: | 40,00")
                  .toStdString());
    EXPECT_TRUE(html.contains("<b>Svi dokumenti</b>"));
    // The list by documents, for the one partner and its credit user Ivo.
    f->Izaberi(*f->grpPoslovniPartner, kupac);
    // Choosing a partner leaves the credit user filter on "all". Its list then has two entries, as
    // many as the partner has credit users in the report above.
    EXPECT_TRUE(f->grpMjestoTroska->rbSve->isChecked());
    EXPECT_EQ(f->grpMjestoTroska->le->count(), 2);
    f->Izaberi(*f->grpMjestoTroska, ivo);
    f->cbSpecifikacijaPoRacunima->setChecked(true);
    f->btnPrikazi->click();
    html = izvjestaj();
    // With the specification on, the columns Datum and Broj are added and each credit user gets a
    // subtotal. Eva's 25.00 is gone, so the partner's total falls from 40.00 to 15.00.
    EXPECT_EQ(spoji(redovi(html.mid(html.indexOf("<div>&nbsp;</div>\r\n<table")))).toStdString(),
              QString::fromUtf8("Kupac d.o.o. Zagreb, Ilica 1\n"
                                "Naziv kupca | OIB | Datum | Broj | Iznos\n"
                                "Ivo Ivić | 11111111111 | 10.03.2026 | 4. | 15,00\n"
                                "Ukupno za Ivo Ivić: | 15,00\n"
                                "\n"
                                "Ukupno za Kupac d.o.o.: | 15,00")
                  .toStdString());
}

TEST_F(AnalizeProdaje, OneDocumentKindGivesItsLastNumberAndARangeEndingInZeroIsRefused) {
    std::unique_ptr<TfrmFakturiranjeIspisAnalizaProdajePrekoKredita> f(
        framework::CreateForm<TfrmFakturiranjeIspisAnalizaProdajePrekoKredita>(nullptr, conn));
    f->show();
    // The period ends on 10.3., before the invoices R6 and R7 of the 11th. The last number offered
    // for the kind is therefore 5, and the dates are set before the kind is chosen.
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 10));
    f->Izaberi(*f->grpDokument, rkp);
    EXPECT_EQ(f->edtOdBroja->text() + "-" + f->edtDoBroja->text(), "1-5");
    // Narrows the range to 4-5, which still holds Ivo's credit on number 4. Eva's credit is on R6
    // of 11.3., outside both the range and the period.
    f->edtOdBroja->setText("4");
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(spoji(redovi(html)).contains(QString::fromUtf8("Ivo Ivić | 11111111111 | 15,00")));
    EXPECT_FALSE(html.contains(QString::fromUtf8("Eva Ević")));
    // "Svi" documents empties the range; a kind without documents in the period ends it in 0.
    f->grpDokument->rbSve->click();
    // Both fields are empty here, so the joined text is the bare hyphen.
    EXPECT_EQ(f->edtOdBroja->text() + "-" + f->edtDoBroja->text(), "-");
    f->Izaberi(*f->grpDokument, racuni);
    // With no document of the kind in the period the last number is 0 and the range runs
    // backwards. Choosing the kind raises no objection; the refusal comes when the report is run.
    EXPECT_EQ(f->edtOdBroja->text() + "-" + f->edtDoBroja->text(), "1-0");
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Neispravan broj od-do.");
}

TEST_F(AnalizeProdaje, TheTillsTurnoverBookReadsTheTillReceiptsWithPaymentOnDocumentAndDeferral) {
    // Till receipts of Centar, worked by hand:
    //  till 1, 10.3.: P1 cash 20.00, on document 5.00, credit 2.00 + deferral 3.00; Sok 27.00,
    //                 Dostava 3.00 (service)
    //                 P2 returns: card -4.00, on document -1.00; Dostava -5.00 (service)
    //  till 2, 10.3.: P3 cash 100.00 (another till: left out by the till filter)
    // Row of 10.3.: cash 20.00, on document 5.00, credit + deferral 5.00, storno cash 0.00,
    // storno on document -1.00, storno card -4.00, total cash 20.00, services -2.00, turnover 25.00.
    vlasnik().Execute("DELETE FROM POSBlagajnaStavke; DELETE FROM POSBlagajnaZaglavlja");
    const auto blagajna = [&](int oznaka) {
        return id("INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID, Oznaka, Naziv) "
                  "VALUES (" +
                  q(ro) + ", " + q(centar) + ", " + QString::number(oznaka) + ", 'Kasa " +
                  QString::number(oznaka) + "')");
    };
    const QString kasa1 = blagajna(91), kasa2 = blagajna(92);
    // The first text names the payment columns and the second gives their amounts in the same
    // order: "Kartice, IznosNaDokument" with "-4, -1" stores a card return of 4 and 1 returned on
    // document. The date is fixed, so these receipts share one day.
    const auto racun = [&](const QString& kasa, int broj, const QString& placanja, const QString& iznosi) {
        return id("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, PosBlagajnaBlagajnaID, Broj, Datum, " +
                  placanja + ") VALUES (" + q(ro) + ", " + q(centar) + ", " + q(rkp) + ", " + q(kasa) + ", " +
                  QString::number(broj) + ", '2026-03-10', " + iznosi + ")");
    };
    // Hides the fixture's function of the same name inside this test; till lines go to another
    // table and take just an amount.
    const auto stavka = [&](const QString& z, const QString& roba, const char* iznos) {
        vlasnik().Execute("INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, IzlazniIznos) VALUES (" +
                          q(z) + ", " + q(roba) + ", " + iznos + ")");
    };
    // The payments match the lines: 20 + 5 + 2 + 3 = 30 = 27 + 3. For P2, -4 - 1 = -5, the
    // returned Dostava.
    const QString p1 = racun(kasa1, 1, "Gotovina, IznosNaDokument, Kredit, Odgoda", "20, 5, 2, 3");
    stavka(p1, sok, "27");
    stavka(p1, dostava, "3");
    const QString p2 = racun(kasa1, 2, "Kartice, IznosNaDokument", "-4, -1");
    stavka(p2, dostava, "-5");
    stavka(racun(kasa2, 3, "Gotovina", "100"), sok, "100");

    // Set before the form is created, because the unit is expected to be chosen already when the
    // form shows. The id is given in braces and upper case, so the form has to find the unit in
    // that notation too.
    uslugeAnaliza().DefaultPOSPoslovnaJedinicaID = [this] { return "{" + centar.toUpper() + "}"; };
    std::unique_ptr<TfrmFakturiranjeIspisKnjigaPrometa> f(
        framework::CreateForm<TfrmFakturiranjeIspisKnjigaPrometa>(nullptr, conn,
                                                                  QStringLiteral("POS blagajna")));
    f->show();
    EXPECT_TRUE(f->grpPoslovnaJedinica->rbJedna->isChecked()); // the workstation till's unit
    EXPECT_TRUE(f->grpBlagajnaBlagajne->gb->isVisibleTo(f.get()));
    ASSERT_TRUE(f->Izaberi(*f->grpBlagajnaBlagajne, kasa1));
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 10));
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    // Turnover is 20.00 + 5.00 + 5.00 - 1.00 - 4.00 = 25.00, and services 3.00 - 5.00 = -2.00 are
    // again a part of it. The 100.00 of P3 would show in the cash column if the till filter did
    // not hold.
    EXPECT_EQ(
        spoji(redovi(html.mid(html.indexOf("<thead")))).toStdString(),
        (QString::fromUtf8("Redni broj | Datum prodaje | Iznos gotovine | Iznos na dokument | Iznos kredit + "
                           "odgoda | Storno gotovine | Storno na dok. | Storno kartica | Ukupno gotovine | "
                           "Ukupno usluge | Ukupan promet\n"
                           "1 | 10.03.2026 | 20,00 | 5,00 | 5,00 | 0,00 | -1,00 | -4,00 | 20,00 | -2,00 | "
                           "25,00\n"
                           "UKUPNO: | 20,00 | 5,00 | 5,00 | 0,00 | -1,00 | -4,00 | 20,00 | -2,00 | 25,00") +
         napomenaKEKSPay)
            .toStdString());
    EXPECT_TRUE(html.contains(QString::fromUtf8("<td><b>Blagajna:</b></td>")));
    vlasnik().Execute("DELETE FROM POSBlagajnaStavke; DELETE FROM POSBlagajnaZaglavlja");
}

// While the book reads, its own window tells which step runs (the columns' presence, then the
// days), with no bar, animation or cancel; it is gone before the report writer's window shows.
TEST_F(AnalizeProdaje, TheTurnoverBookShowsItsReadingStepsAndClosesTheWindowAfter) {
    std::unique_ptr<TfrmFakturiranjeIspisKnjigaPrometa> f(
        framework::CreateForm<TfrmFakturiranjeIspisKnjigaPrometa>(nullptr, conn, QStringLiteral("Prodaja")));
    f->show();
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 11));
    ProzoriTijekomUpita prozori(conn);
    // Each text names a piece of a statement to watch for; kod() later gives the window that stood
    // open when that statement ran. Both must be registered before the click.
    prozori.prati("SumaStornoKartice");
    prozori.prati("UkupnoPromet");
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    f->btnPrikazi->click();
    EXPECT_EQ(prozori.kod("SumaStornoKartice"), "Knjiga prometa: Inicijalizacija podataka...");
    EXPECT_EQ(prozori.kod("UkupnoPromet"), "Knjiga prometa: Dohvat podataka...");
    // The whole sequence of windows, in order. The marks for bar, animation and cancel stand only
    // on the report writer's entry, which shows that the two reading steps have none of them.
    EXPECT_EQ(prozori.promjene.join("\n").toStdString(),
              "Knjiga prometa: Inicijalizacija podataka...\n"
              "Knjiga prometa: Dohvat podataka...\n"
              "Generiranje izvještaja: Obrada je u tijeku... [traka] [animacija] [odustani]");
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    EXPECT_TRUE(izvjestaj().contains("UKUPNO:"));
}

// A statement that times out while the headers are held: the program's error box with the
// time-out's text, the window closed, no page, "&Prikaži" usable again; the next run works.
TEST_F(AnalizeProdaje, TheTurnoverBooksFailedReadClosesItsWindowAndLeavesPrikaziUsable) {
    std::unique_ptr<TfrmFakturiranjeIspisKnjigaPrometa> f(
        framework::CreateForm<TfrmFakturiranjeIspisKnjigaPrometa>(nullptr, conn, QStringLiteral("Prodaja")));
    f->show();
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 11));
    // Removes a page left by an earlier run, as the check below that no page exists would
    // otherwise find that one.
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    {
        // The lock lasts to the end of this block. The second run has to stand outside it, or its
        // reading would meet the same held headers.
        ZakljucanaZaglavlja zakljucana(conn, vlasnik(), "FakturiranjeZaglavlja");
        ProzoriTijekomUpita prozori(conn);
        prozori.prati("SumaStornoKartice");
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(prozori.kod("SumaStornoKartice"), "Knjiga prometa: Inicijalizacija podataka...");
        EXPECT_EQ(seam.lastText(),
                  "Vrijeme izvršavanja upita je isteklo, poslužitelj baze podataka nije stigao odgovoriti.");
        EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
        EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    }
    // Clears the time-out's message, so that an empty list after the second run means that this
    // run raised none.
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_TRUE(izvjestaj().contains("UKUPNO:"));
}
