// The goods reports through their dialogs, as the ribbon opens them for the test user, over the
// fixture worked by hand: the stock card at purchase and at sale price (opening row, running
// stock and value, period and total rows), the register of hazardous chemicals, the inventory
// book, the synthetics, the print of goods documents and the posting journal; every report on a
// period without documents; the checks that refuse a run.
#include "FiksturaRobnihIzvjestaja.h"

#include "goods/izvjestaji/TfrmSkladisnoIspisDnevnikKnjizenja.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisDokumenata.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisKarticaRobe.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisKnjigaPopisa.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace goods::izvjestaji;

namespace {

// The fixture's receipt, issue note and invoice are dated 5, 10 and 20 February 2026, inside these
// bounds. Stock from before kOd reaches the card only through its Donos row. The expected texts
// below quote the sums of this period, so moving either bound changes them.
const QDate kOd(2026, 2, 1), kDo(2026, 2, 28);

// Adds only a shortcut for opening the stock card. The database connections, the documents, the
// message seam and the reading of the report come from the base class.
class RobniIzvjestaji : public FiksturaRobnihIzvjestaja {
protected:
    // The caller owns the dialog, which closes when the pointer leaves its scope. The module name
    // changes more than the title: with the default one the list of goods holds only Boja and the
    // card starts at purchase price, so tests that choose R1 pass "Prodaja" instead.
    std::unique_ptr<TfrmSkladisnoIspisKarticaRobe> kartica(const char* modul = "Skladišno poslovanje") {
        return otvori<TfrmSkladisnoIspisKarticaRobe>("TfrmSkladisnoIspisKarticaRobe", modul, kOd, kDo);
    }
};

} // namespace

TEST_F(RobniIzvjestaji, TheCardAtPurchasePriceCarriesTheOpeningAndTheRunningStock) {
    auto f = kartica();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Skladišno poslovanje - Kartica robe"));
    EXPECT_TRUE(f->rbCijenaNabavna->isChecked());
    // Two units: the stock module offers its raw materials only.
    ASSERT_EQ(f->leRobaNaziv->count(), 1);
    EXPECT_EQ(f->leRobaNaziv->itemText(0), "Boja");
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(
        QString::fromUtf8("<title>Skladišno poslovanje - Kartica robe (po nabavnoj cijeni)</title>")));
    // The running columns start from zero after the Donos row, not from the opening stock. For
    // Boja the receipt gives 5 worth 23,00 and the issue of 3 at 4,20 leaves 2 worth 10,40, so the
    // period row shows 10,40 / 2 = 5,20. Only the last row adds the opening 10 worth 40,00: 15
    // received for 63,00 less 12,60 is 50,40, and 50,40 / 12 = 4,20.
    EXPECT_EQ(
        redovi(html).toStdString(),
        QString::fromUtf8(
            "Boja / B1 / 3850100 /\n"
            "Donos: | 10,000 | 0,000 | 10,000 | 4,00 | | 40,00 | 0,00 | 40,00\n"
            "Primke | 1 | 05.02.2026 | S1 | Dobavljač d.d. Zagreb, Ilica 9 | 5,000 | 0,000 | 5,000 | 4,60 | "
            "25 | "
            "23,00 | 0,00 | 23,00\n"
            "Izdatnice | 1 | 10.02.2026 | S1 | | 0,000 | 3,000 | 2,000 | 4,20 | 25 | 0,00 | 12,60 | 10,40\n"
            "Ukupno u periodu 01.02.2026 - 28.02.2026: | 5,000 | 3,000 | 2,000 | 5,20 | | 23,00 | 12,60 | "
            "10,40\n"
            "Ukupno: | 15,000 | 3,000 | 12,000 | 4,20 | | 63,00 | 12,60 | 50,40\n"
            "\n"
            "Razrjeđivač / R1 / /\n"
            "Donos: | 0,000 | 0,000 | 0,000 | 0,00 | | 0,00 | 0,00 | 0,00\n"
            "Primke | 1 | 05.02.2026 | S1 | Dobavljač d.d. Zagreb, Ilica 9 | 10,000 | 0,000 | 10,000 | 2,00 "
            "| 25 | "
            "20,00 | 0,00 | 20,00\n"
            "Izdatnice | 1 | 10.02.2026 | S1 | | 0,000 | 2,000 | 8,000 | 2,00 | 25 | 0,00 | 4,00 | 16,00\n"
            "Računi | 2 | 20.02.2026 | S1 | Kupac j.d.o.o. | 0,000 | 4,000 | 4,000 | 2,00 | 25 | 0,00 | 8,00 "
            "| "
            "8,00\n"
            "Ukupno u periodu 01.02.2026 - 28.02.2026: | 10,000 | 6,000 | 4,000 | 2,00 | | 20,00 | 12,00 | "
            "8,00\n"
            "Ukupno: | 10,000 | 6,000 | 4,000 | 2,00 | | 20,00 | 12,00 | 8,00\n")
            .toStdString());
}

TEST_F(RobniIzvjestaji, OneItemChosenByItsCodeAtSalePriceWithTheHeaderDiscounts) {
    auto f = kartica("Prodaja");
    // The sales module values by the unit's flags: Trgovina keeps its stock with VAT.
    f->Izaberi(*f->grpPoslovnaJedinica, t1);
    EXPECT_TRUE(f->rbCijenaProdajnaSPDV->isChecked());
    // Going back to all units must keep the sale basis that choosing Trgovina has set. The
    // expected amounts below depend on it.
    f->grpPoslovnaJedinica->rbSve->click();
    EXPECT_TRUE(f->rbCijenaProdajnaSPDV->isChecked());
    f->leRobaOznaka->setText("R1");
    // QLineEdit::setText does not emit textEdited, which stands for typing by the user, so the
    // test emits it by hand. The dialog answers by switching to one item and naming it.
    emit f->leRobaOznaka->textEdited("R1");
    EXPECT_TRUE(f->rbRobaJedna->isChecked());
    EXPECT_EQ(f->leRobaNaziv->currentText(), QString::fromUtf8("Razrjeđivač"));
    // No kind is ticked, which the card takes as no restriction: receipts, issue notes and
    // invoices all appear in the rows below.
    for (QCheckBox* cb : f->cbVrsta)
        EXPECT_FALSE(cb->isChecked());
    // The invoice price of 5,13 is 6,00 × 0,90 × 0,95, and four pieces make 20,52. The receipt
    // enters at 10 × 3,00 = 30,00, so the value runs from 30,00 to 20,00 and then to -0,52. A
    // negative value is expected here with 4 pieces still in stock, and the price of the total
    // rows follows it: -0,52 / 4 = -0,13.
    f->btnPrikazi->click();
    // Input at the sale value with VAT; outputs net of the header's 10 % and 5 %.
    EXPECT_EQ(
        redovi(izvjestaj()).toStdString(),
        QString::fromUtf8(
            "Razrjeđivač / R1 / /\n"
            "Donos: | 0,000 | 0,000 | 0,000 | 0,00 | | 0,00 | 0,00 | 0,00\n"
            "Primke | 1 | 05.02.2026 | S1 | Dobavljač d.d. Zagreb, Ilica 9 | 10,000 | 0,000 | 10,000 | 3,00 "
            "| 25 | "
            "30,00 | 0,00 | 30,00\n"
            "Izdatnice | 1 | 10.02.2026 | S1 | | 0,000 | 2,000 | 8,000 | 5,00 | 25 | 0,00 | 10,00 | 20,00\n"
            "Računi | 2 | 20.02.2026 | S1 | Kupac j.d.o.o. | 0,000 | 4,000 | 4,000 | 5,13 | 25 | 0,00 | "
            "20,52 | "
            "-0,52\n"
            "Ukupno u periodu 01.02.2026 - 28.02.2026: | 10,000 | 6,000 | 4,000 | -0,13 | | 30,00 | 30,52 | "
            "-0,52\n"
            "Ukupno: | 10,000 | 6,000 | 4,000 | -0,13 | | 30,00 | 30,52 | -0,52\n")
            .toStdString());
}

TEST_F(RobniIzvjestaji, TheCardShowsEachLinesShadesAndTheItemsSumsPerShade) {
    auto f = kartica("Prodaja");
    // Attributes and the grouping by price exclude each other.
    f->cbGrupiraj->click();
    // The answer is queued before the click that raises the message, together with a part of the
    // text it must carry. The count of pending answers, checked after the second refusal, covers
    // both messages.
    seam.answer(QMessageBox::Ok, "Ne možete istovremeno");
    f->cbPrikaziAtribute->click();
    // After the refusal the box must fall back to unchecked and the attribute edit must stay
    // disabled, so that the dialog does not show a combination it will not run.
    EXPECT_FALSE(f->cbPrikaziAtribute->isChecked());
    EXPECT_FALSE(f->leAtributiRobe->isEnabled());
    // Clearing the grouping first is what lets the next click on the attributes succeed.
    f->cbGrupiraj->click();
    f->cbPrikaziAtribute->click();
    EXPECT_TRUE(f->leAtributiRobe->isEnabled());
    // One attribute chosen but none named: refused.
    f->rbPrikaziAtributeJedan->click();
    seam.answer(QMessageBox::Ok, "Morate izabrati atribu robe za prikaz.");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    f->rbPrikaziAtributeSve->click();
    // The bar code finds the item in the same way as the code does, again with textEdited emitted
    // by hand. The ASSERT stops the test if Boja was not found, since the tables below belong to
    // that item.
    f->leRobaBarKod->setText("3850100");
    emit f->leRobaBarKod->textEdited("3850100");
    ASSERT_EQ(f->leRobaNaziv->currentText(), "Boja");
    f->rbCijenaNabavna->click();
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    // The shades add up to the quantities of the lines: 3 + 2 = 5 on the receipt and 1 + 2 = 3 on
    // the issue note. The summary subtracts per shade, and a shade that comes to zero, such as
    // Crna with 2 - 2, keeps its row.
    EXPECT_EQ(
        tabliceAtributa(html).join("\n#\n").toStdString(),
        QString::fromUtf8("| ULAZ |\nNijansa | Bijela | 3 |\n| Crna | 2 |\n#\n"
                          "| | IZLAZ\nNijansa | Bijela | | 1\n| Crna | | 2\n#\n"
                          "Ukupno po atributima: | ULAZ | IZLAZ | STANJE\nNijansa | Bijela | 3 | 1 | 2\n"
                          "| Crna | 2 | 2 | 0")
            .toStdString());
    // The summary follows the item's totals.
    EXPECT_LT(html.lastIndexOf("<b>Ukupno:</b>"), html.indexOf("Ukupno po atributima:"));
}

// Switches the card dialog to the register, which counts in kilograms instead of pieces and prints
// outputs only. The same dialog then has to refuse a run in which the register is combined with
// another kind.
TEST_F(RobniIzvjestaji, TheRegisterPrintsTheSalesOfTheChemicalInKilograms) {
    auto f = kartica();
    // Ticking the register leaves exactly one kind box set, the one at index 8. The loop goes
    // through all kVrsta boxes, so a box that stays ticked by mistake is reported with its index.
    f->cbIspisiOcevidnik->click();
    for (int k = 0; k < kVrsta; ++k)
        EXPECT_EQ(f->cbVrsta[k]->isChecked(), k == 8) << k;
    f->dtpDatumZakljucivanjaOcevidnika->SetText("28.02.2026");
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8("Očevidnik o opasnim kemikalijama</title>")));
    EXPECT_TRUE(html.contains("Obrazac 4."));
    EXPECT_TRUE(html.contains(QString::fromUtf8("Nitro razrjeđivač&nbsp;")));
    EXPECT_TRUE(html.contains("Split, Obala 3"));
    // Each quantity is pieces times the item's coefficient: 2 × 0,5 = 1,0000 and 4 × 0,5 = 2,0000,
    // together 3,0000. Rows are numbered from 1 over the printed outputs, so a row "3." would mean
    // that the receipt had been counted too.
    const QString r = redovi(html);
    // 2 and 4 pieces of 0,5 kg; the receipt prints nothing.
    EXPECT_TRUE(r.contains("1. | | | | 1,0000 | KG | | | 10.02.2026 |")) << r.toStdString();
    EXPECT_TRUE(r.contains("2. | | | | 2,0000 | KG | | | 20.02.2026 |")) << r.toStdString();
    EXPECT_TRUE(r.contains("UKUPNO / PRIJENOS: | 3,0000 |")) << r.toStdString();
    EXPECT_TRUE(r.contains("28.02.2026")) << r.toStdString();
    EXPECT_FALSE(r.contains("3. |"));
    // Another kind beside the chemical is refused.
    f->cbVrsta[9]->setChecked(true);
    seam.answer(QMessageBox::Ok, QString::fromUtf8("ne može biti izabrana niti jedna druga vrsta"));
    f->btnPrikazi->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

// The book gives one row per document, in date order, with inputs and outputs in separate columns.
TEST_F(RobniIzvjestaji, TheInventoryBookSumsEachDocumentAtPurchasePrice) {
    auto f = otvori<TfrmSkladisnoIspisKnjigaPopisa>("TfrmSkladisnoIspisKnjigaPopisa", "", kOd, kDo);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Skladišno - Knjiga popisa po nabavnoj cijeni"));
    f->btnPrikazi->click();
    // Receipt 1 is 23,00 + 20,00 = 43,00 and the issue note 12,60 + 4,00 = 16,60. The balance of
    // 43,00 - 24,60 = 18,40 covers the period alone: the opening 40,00 of Boja, which the card
    // shows, is not part of this book.
    EXPECT_EQ(redovi(izvjestaj()).toStdString(),
              QString::fromUtf8("1. | 05.02.2026 | Primke | 1. | Dobavljač d.d. | 43,00 | 0,00\n"
                                "2. | 10.02.2026 | Izdatnice | 1. | | 0,00 | 16,60\n"
                                "3. | 20.02.2026 | Računi | 2. | Kupac j.d.o.o. | 0,00 | 8,00\n"
                                "Sveukupno: | 43,00 | 24,60\n"
                                "Saldo: | 18,40")
                  .toStdString());
}

TEST_F(RobniIzvjestaji, TheSyntheticsTotalsEachKindAndTheBalance) {
    auto f = otvori<TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni>(
        "TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni", "", kOd, kDo);
    f->btnPrikazi->click();
    // The amounts are those of the inventory book, grouped by unit and kind. Each kind closes with
    // its own total, and the grand total and balance come once at the end, so both reports must
    // agree on 43,00, 24,60 and 18,40.
    EXPECT_EQ(redovi(izvjestaj()).toStdString(),
              QString::fromUtf8("Poslovna jedinica: Skladište\n"
                                "Dokument: Primke\n"
                                "1 | 05.02.2026 | Dobavljač d.d. | 43,00 | 0,00\n"
                                "Ukupno: | 43,00 | 0,00\n"
                                "\n"
                                "Dokument: Izdatnice\n"
                                "1 | 10.02.2026 | | 0,00 | 16,60\n"
                                "Ukupno: | 0,00 | 16,60\n"
                                "\n"
                                "Dokument: Računi\n"
                                "2 | 20.02.2026 | Kupac j.d.o.o. | 0,00 | 8,00\n"
                                "Ukupno: | 0,00 | 8,00\n"
                                "\n"
                                "Sveukupno: | 43,00 | 24,60\n"
                                "Saldo: | 18,40")
                  .toStdString());
    // One kind: its number range from 1 to the highest number; a reversed range is refused.
    f->Izaberi(*f->grpDokumenti, primke);
    EXPECT_EQ(f->edtOdBroja->text(), "1");
    EXPECT_EQ(f->edtDoBroja->text(), "1");
    // With the lower bound 5 above the upper bound 3, the run must end in the message instead of
    // an empty report.
    f->edtOdBroja->setText("5");
    f->edtDoBroja->setText("3");
    seam.answer(QMessageBox::Ok, "Neispravno upisani brojevi dokumenata.");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

TEST_F(RobniIzvjestaji, ThePrintOfDocumentsShowsEachInNumberOrderWithItsTotals) {
    auto f = otvori<TfrmSkladisnoIspisDokumenata>("TfrmSkladisnoIspisDokumenata", "", kOd, kDo);
    // Restricts the print to output kinds. That is why the receipt must be absent from the whole
    // page below, while the issue note and the invoice remain.
    f->rbIzlazniDokumenti->click();
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8("<title>SKLADIŠNO - Dokumenti</title>")));
    // Only the part from the body tag onwards is turned into rows, which keeps the head of the
    // page out of the comparison.
    const QString r = redovi(html.mid(html.indexOf("<body>")));
    // An output kind: six columns, the quantity and the purchase amount summed.
    EXPECT_TRUE(r.contains(
        QString::fromUtf8("1 | Boja | | 3,000 | 4,20 | 12,60\n2 | Razrjeđivač | | 2,000 | 2,00 | 4,00\n"
                          "| | | 5,000 | | 16,60")))
        << r.toStdString();
    EXPECT_TRUE(
        r.contains(QString::fromUtf8("1 | Razrjeđivač | | 4,000 | 2,00 | 8,00\n| | | 4,000 | | 8,00")))
        << r.toStdString();
    // The issue note must come before the invoice. Two documents need a single page break between
    // them, so a count of 2 would mean a break before the first document or after the last.
    EXPECT_LT(html.indexOf("Izdatnice"), html.indexOf(QString::fromUtf8("Računi")));
    EXPECT_FALSE(html.contains("Primke"));
    EXPECT_EQ(html.count("page-break-before: always"), 1);
}

TEST_F(RobniIzvjestaji, TheJournalSplitsOutputAmountsByTheirRate) {
    auto f =
        otvori<TfrmSkladisnoIspisDnevnikKnjizenja>("TfrmSkladisnoIspisDnevnikKnjizenja", "Nabava", kOd, kDo);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Nabava - Dnevnik knjiženja"));
    f->btnPrikazi->click();
    const QString r = redovi(izvjestaj());
    // Output lines carry two valuations: the purchase amount and the sale amount split into base,
    // tax and gross. The invoice's gross 20,52 at 25 % gives 20,52 / 1,25 = 16,42 rounded, and the
    // remaining 4,10 is tax. The closing row adds inputs and outputs without a sign: 43,00 + 16,60
    // + 8,00 = 67,60 and 53,75 + 47,50 + 20,52 = 121,77.
    EXPECT_EQ(r.toStdString(),
              QString::fromUtf8("05.02.2026\n"
                                "Skladište Primke br. 1. [insert: 05.02.2026 08:00:00]\n"
                                "1. | Boja | | 5,00 | 25,00 | 4,60 | 23,00 | 23,00 | 5,75 | 28,75\n"
                                "2. | Razrjeđivač | | 10,00 | 25,00 | 2,00 | 20,00 | 20,00 | 5,00 | 25,00\n"
                                "| Ukupno za dokument: | | 43,00 | | | 53,75\n"
                                "10.02.2026\n"
                                "Skladište Izdatnice br. 1. [insert: 10.02.2026 08:00:00]\n"
                                "1. | Boja | | 3,00 | 25,00 | 4,20 | 12,60 | 30,00 | 7,50 | 37,50\n"
                                "2. | Razrjeđivač | | 2,00 | 25,00 | 2,00 | 4,00 | 8,00 | 2,00 | 10,00\n"
                                "| Ukupno za dokument: | | 16,60 | | | 47,50\n"
                                "20.02.2026\n"
                                "Skladište Računi br. 2. [insert: 20.02.2026 08:00:00]\n"
                                "1. | Razrjeđivač | | 4,00 | 25,00 | 2,00 | 8,00 | 16,42 | 4,10 | 20,52\n"
                                "| Ukupno za dokument: | | 8,00 | | | 20,52\n"
                                "Ukupno: | | 67,60 | | | 121,77")
                  .toStdString());
}

TEST_F(RobniIzvjestaji, OnlyAFromDateTheUserChangedMovesTheToDate) {
    auto f = otvori<TfrmSkladisnoIspisDnevnikKnjizenja>("TfrmSkladisnoIspisDnevnikKnjizenja",
                                                        "Skladišno poslovanje", kOd, kDo);
    // Leaving the from edit as the window opened it keeps the period.
    emit f->dtpOdDatuma->editingFinished();
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), kDo);
    // A from date typed by the user is carried into the to date when the edit is left.
    f->dtpOdDatuma->setText("15.02.2026.");
    // QLineEdit::setText clears the modified flag, which otherwise tells typing from a date set by
    // the program. It therefore has to be set after the text and before the signal.
    f->dtpOdDatuma->setModified(true);
    emit f->dtpOdDatuma->editingFinished();
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), QDate(2026, 2, 15));
    // 1 January of the current year leaves the to date as it was.
    f->dtpDoDatuma->SetDate(kDo);
    // The exception depends on the clock and not on the period of the report, so the date is built
    // from the current year. A fixed year would stop testing it when the year turns.
    f->dtpOdDatuma->setText(QDate(QDate::currentDate().year(), 1, 1).toString("dd.MM.yyyy."));
    f->dtpOdDatuma->setModified(true);
    emit f->dtpOdDatuma->editingFinished();
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), kDo);
}

// Each dialog gets its own block, so it is destroyed before the next one opens. Four of the
// reports print the sentence, while the print of documents answers with a message instead.
TEST_F(RobniIzvjestaji, APeriodWithoutDocumentsGivesAPageThatSaysSo) {
    // March 2025 lies before the fixture's documents of 2026, so nothing falls inside the period.
    // The underscore is there because do is a C++ keyword.
    const QDate od(2025, 3, 1), do_(2025, 3, 31);
    const QString nema = QStringLiteral("Nema podataka za zadane uvjete.");
    {
        auto f = kartica();
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(do_);
        f->btnPrikazi->click();
        EXPECT_EQ(redovi(izvjestaj()), nema);
    }
    {
        auto f = otvori<TfrmSkladisnoIspisKnjigaPopisa>("TfrmSkladisnoIspisKnjigaPopisa", "", od, do_);
        f->btnPrikazi->click();
        // The book keeps its total and balance rows at 0,00 below the sentence, unlike the card,
        // whose only row is the sentence itself.
        EXPECT_EQ(redovi(izvjestaj()).toStdString(),
                  (nema + "\nSveukupno: | 0,00 | 0,00\nSaldo: | 0,00").toStdString());
    }
    {
        auto f = otvori<TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni>(
            "TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni", "", od, do_);
        f->btnPrikazi->click();
        // Only the end is compared here, so rows that the synthetics may print ahead of the
        // sentence do not matter.
        EXPECT_TRUE(redovi(izvjestaj()).endsWith(nema + "\nSveukupno: | 0,00 | 0,00\nSaldo: | 0,00"));
    }
    {
        auto f = otvori<TfrmSkladisnoIspisDnevnikKnjizenja>("TfrmSkladisnoIspisDnevnikKnjizenja",
                                                            "Skladišno poslovanje", od, do_);
        f->btnPrikazi->click();
        EXPECT_EQ(redovi(izvjestaj()).toStdString(), (nema + "\nUkupno: | | 0,00 | | | 0,00").toStdString());
    }
    {
        auto f = otvori<TfrmSkladisnoIspisDokumenata>("TfrmSkladisnoIspisDokumenata", "", od, do_);
        // This report refuses the run, so the check is that the message came and not what a page
        // contains.
        seam.answer(QMessageBox::Ok, "Ne postoje stavke za tražene uvjete.");
        f->btnPrikazi->click();
        EXPECT_EQ(seam.pendingAnswers(), 0);
    }
}

TEST_F(RobniIzvjestaji, AUserBarredFromPurchasePricesIsRefusedThePurchaseBasis) {
    vlasnik().Execute(
        "DELETE FROM Prava WHERE UserID = (SELECT uid FROM sysusers WHERE login = current_user)");
    // The login is read over conn and placed in the statement as a quoted value, so the right is
    // recorded for the user of that connection even though vlasnik() runs the insert. It must be
    // in place before the dialog is created, because the radio button is checked right after
    // opening.
    vlasnik().Execute(
        "INSERT INTO Prava (UserID, NeUvidNabavneCijene) SELECT uid, 1 FROM sysusers WHERE login = " +
        q(conn.ExecuteScalar("SELECT current_user").toString()));
    auto f = kartica();
    EXPECT_FALSE(f->rbCijenaNabavna->isEnabled());
    // The disabled button does not replace the check on running: showing the report must still be
    // refused with the message.
    seam.answer(QMessageBox::Ok, "Nije dozvoljen pristup, jer nemate potrebna prava");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // The synthetics do not open at all.
    seam.answer(QMessageBox::Ok, "Nije dozvoljen pristup, jer nemate potrebna prava");
    // Goes to the registry directly, because a null result is the expected outcome here and there
    // is no dialog to work with.
    EXPECT_EQ(framework::FormRegistry::instance().create(
                  "TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni", nullptr, {}),
              nullptr);
    // Takes the restriction away again. The checks above are EXPECTs, which go on after a failure,
    // so this statement is still reached. An ASSERT placed before it would return early and leave
    // the row behind.
    vlasnik().Execute("DELETE FROM Prava WHERE UserID = (SELECT uid FROM sysusers WHERE login = " +
                      q(conn.ExecuteScalar("SELECT current_user").toString()) + ")");
}

TEST_F(RobniIzvjestaji, TheRegisterOfOneChosenChemicalPrintsThatChemicalOnly) {
    // A second chemical sold in the period: 3 litres of acid (1 l a piece).
    const QString kiselina = id(
        "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, OpasnaKemikalija, KoeficijentPoJediniciMjere) VALUES "
        "('Kiselina', 'K9', 1, 1)");
    izlaz(dIzdatnica, 3, kiselina, "Kiselina", 3, 1, 9);
    auto f = kartica("Prodaja");
    f->leRobaOznaka->setText("R1");
    emit f->leRobaOznaka->textEdited("R1");
    ASSERT_EQ(f->leRobaNaziv->currentText(), QString::fromUtf8("Razrjeđivač"));
    f->cbIspisiOcevidnik->click();
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    // The total alone cannot tell the two chemicals apart: the acid makes 3 × 1 = 3 and the
    // thinner 2 × 0,5 + 4 × 0,5 = 3 as well. The single form and the missing name are what prove
    // that the choice was kept.
    EXPECT_EQ(html.count("Obrazac 4."), 1);
    EXPECT_FALSE(html.contains("Kiselina"));
    EXPECT_TRUE(redovi(html).contains("UKUPNO / PRIJENOS: | 3,0000 |")) << redovi(html).toStdString();
}

TEST_F(RobniIzvjestaji, TheNumberRangeFollowsTheUnitChosenAfterTheKind) {
    // Trgovina has receipts 2 and 3; Skladište only receipt 1.
    for (int broj : {2, 3})
        ulaz(dokument(primke, broj, "2026-02-12", dobavljac, t1), 1, boja, "Boja", 1, 4, 5, 0, 0);
    auto s = otvori<TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni>(
        "TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni", "", kOd, kDo);
    auto d = otvori<TfrmSkladisnoIspisDokumenata>("TfrmSkladisnoIspisDokumenata", "", kOd, kDo);
    // The kind is chosen while Skladište is selected and only then is the unit changed, so the
    // upper number must be worked out anew, from 1 to 3. The lower number stays 1 although the
    // first receipt of Trgovina is number 2. The raw pointers only borrow the dialogs, which s and
    // d keep owning.
    for (TfrmRobniIzvjestaj* f : std::initializer_list<TfrmRobniIzvjestaj*>{s.get(), d.get()}) {
        f->Izaberi(*f->grpPoslovnaJedinica, s1);
        f->Izaberi(*f->grpDokumenti, primke);
        EXPECT_EQ(f->edtDoBroja->text(), "1");
        f->Izaberi(*f->grpPoslovnaJedinica, t1);
        EXPECT_EQ(f->edtOdBroja->text(), "1");
        EXPECT_EQ(f->edtDoBroja->text(), "3");
    }
    // The synthetics dialog still has Trgovina and the range from 1 to 3. The two receipts of 4,00
    // each must give 8,00, with no row for the unused number 1.
    s->btnPrikazi->click();
    EXPECT_TRUE(redovi(izvjestaj())
                    .contains("Dokument: Primke\n2 | 12.02.2026 | Dobavljač d.d. | 4,00 | 0,00\n"
                              "3 | 12.02.2026 | Dobavljač d.d. | 4,00 | 0,00\nUkupno: | 8,00 | 0,00"))
        << redovi(izvjestaj()).toStdString();
}

TEST_F(RobniIzvjestaji, AnInputAndAnOutputKindOfOneNameEachTotalTheirOwnDocuments) {
    // A return to the supplier under an output kind that bears the receipts' name: 1 Boja at 4,60.
    const QString povrat =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni, Izlazni, Dugovni, Potrazni) "
           "SELECT 'Primke', 'PRV', KlasaID, 0, 1, 0, 1 FROM FakturiranjeDokumenti WHERE ID = " +
           q(primke));
    izlaz(dokument(povrat, 1, "2026-02-15", dobavljac), 1, boja, "Boja", 1, 4.6, 5.75);
    auto f = otvori<TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni>(
        "TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni", "", kOd, kDo);
    // The supplier filter leaves out the issue note, which has no partner, and the customer's
    // invoice. Only the receipt and the return remain.
    f->Izaberi(*f->grpPoslovniPartner, dobavljac);
    f->btnPrikazi->click();
    // Grouping by name would merge both documents under one heading with a single total. Kept
    // apart, they give 43,00 and 4,60, and a balance of 38,40.
    EXPECT_EQ(redovi(izvjestaj()).toStdString(),
              QString::fromUtf8("Poslovna jedinica: Skladište\n"
                                "Dokument: Primke\n"
                                "1 | 05.02.2026 | Dobavljač d.d. | 43,00 | 0,00\n"
                                "Ukupno: | 43,00 | 0,00\n"
                                "\n"
                                "Dokument: Primke\n"
                                "1 | 15.02.2026 | Dobavljač d.d. | 0,00 | 4,60\n"
                                "Ukupno: | 0,00 | 4,60\n"
                                "\n"
                                "Sveukupno: | 43,00 | 4,60\n"
                                "Saldo: | 38,40")
                  .toStdString());
}

TEST_F(RobniIzvjestaji, TheSyntheticsNameTheChosenStatusesInTheOrderOfTheirBoxes) {
    // Receipt 1 processed (O), the issue note generated by the program (P).
    const auto status = [&](const char* oznaka, const char* naziv, const QString& z) {
        QString s =
            vlasnik()
                .ExecuteScalar("SELECT ID FROM StatusiKnjizenja WHERE Oznaka = " + q(oznaka) + " LIMIT 1")
                .toString();
        if (s.isEmpty())
            s = id(QString::fromUtf8("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('%1', '%2')")
                       .arg(QString::fromLatin1(oznaka), QString::fromUtf8(naziv)));
        vlasnik().Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + q(s) +
                          " WHERE ID = " + q(z));
    };
    status("O", "Obrađen", dPrimka);
    status("P", "Programski generiran", dIzdatnica);
    auto f = otvori<TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni>(
        "TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni", "", kOd, kDo);
    // The boxes at 6 and 8 stand for O and P in this test. The heading must list both names in
    // that order, each followed by its code in brackets.
    f->cbStatus[6]->setChecked(true);
    f->cbStatus[8]->setChecked(true);
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8(
        "<b>Status dokumenta:</b></td><td>Obrađen (O) &nbsp;Programski generiran (P) &nbsp;</td>")))
        << html.toStdString();
    const QString r = redovi(html);
    // The two documents of those statuses; the invoice without a status is left out.
    EXPECT_TRUE(r.endsWith("Sveukupno: | 43,00 | 16,60\nSaldo: | 26,40")) << r.toStdString();
}

TEST_F(RobniIzvjestaji, TheCardStopsSilentlyOnAOneChoiceLeftEmpty) {
    auto f = kartica();
    // Here the name is the path of the report file and hides the helper of the same name for the
    // rest of the test. The path is read after the dialog is open, and no report may exist there
    // yet.
    const QString izvjestaj = framework::izvjestaj::reportEnvironment().reportFile(false);
    // Drops whatever was recorded while the dialog was opening, so that shown() holds only
    // messages from the runs below.
    seam.clear();
    // One unit, one partner, one document kind or the classifier range without a choice: no
    // message and no card written.
    for (QRadioButton* rb : {f->grpPoslovnaJedinica->rbJedna, f->grpPoslovniPartner->rbJedna,
                             f->grpDokumenti->rbJedna, f->rbOdDoKlasifikatora}) {
        rb->click();
        f->btnPrikazi->click();
        EXPECT_FALSE(QFile::exists(izvjestaj)) << rb->objectName().toStdString();
        EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        // All groups return to their "all" choice after each round, so the next round tests one
        // empty choice alone and not a mixture with the last one.
        f->rbRobaSva->click();
        f->grpPoslovnaJedinica->rbSve->click();
        f->grpPoslovniPartner->rbSve->click();
        f->grpDokumenti->rbSve->click();
        f->rbSviKlasifikatori->click();
    }
    // The counter-check: with nothing left open the same dialog does write the file, so its
    // absence in the loop came from the empty choices.
    f->btnPrikazi->click();
    EXPECT_TRUE(QFile::exists(izvjestaj));
}

TEST_F(RobniIzvjestaji, AttributesShowOnlyForGoodsWhoseClassifierHasThem) {
    // Razrjeđivač has no classifier, yet its receipt line carries a shade: the card shows none of it.
    vlasnik().Execute(
        "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, AtributID, AtributStavkaID, Kolicina) "
        "SELECT s.ID, v.ZaglavljeID, v.ID, 4 FROM FakturiranjeStavke s, FakturiranjeAtributiStavke v "
        "WHERE s.ZaglavljeID = " +
        q(dPrimka) + " AND s.RobaID = " + q(razrjedivac) + " AND v.Vrijednost = 'Bijela'");
    auto f = kartica("Prodaja");
    f->rbCijenaNabavna->click();
    f->cbPrikaziAtribute->click();
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_EQ(
        tabliceAtributa(html).join("\n#\n").toStdString(),
        QString::fromUtf8("| ULAZ |\nNijansa | Bijela | 3 |\n| Crna | 2 |\n#\n"
                          "| | IZLAZ\nNijansa | Bijela | | 1\n| Crna | | 2\n#\n"
                          "Ukupno po atributima: | ULAZ | IZLAZ | STANJE\nNijansa | Bijela | 3 | 1 | 2\n"
                          "| Crna | 2 | 2 | 0")
            .toStdString());
    // Shows that the thinner is on the card, after the summary of Boja, so its missing tables are
    // not due to a missing item.
    EXPECT_GT(html.indexOf(QString::fromUtf8("Razrjeđivač / R1")), html.indexOf("Ukupno po atributima:"));
}

TEST_F(RobniIzvjestaji, TheCodeBarCodeLotAndSerialEditsOfferTheirLists) {
    vlasnik().Execute("UPDATE FakturiranjeStavke SET LOTBroj = 'L-7' WHERE ZaglavljeID = " + q(dPrimka) +
                      " AND RobaID = " + q(boja));
    vlasnik().Execute(
        "INSERT INTO FakturiranjeStavkeSerijskiBrojevi (StavkaID, SerijskiBroj, Kolicina) SELECT ID, "
        "'SN-41', 1 FROM FakturiranjeStavke WHERE ZaglavljeID = " +
        q(dPrimka) + " AND RobaID = " + q(razrjedivac));
    auto f = kartica("Prodaja");
    // An empty text is contained in every entry and -1 lifts the limit on hits, so match() returns
    // the whole list of the completer. An edit without a completer counts as an empty list.
    const auto popis = [](QLineEdit* e) {
        return e->completer()
                   ? e->completer()->model()->match(e->completer()->model()->index(0, 0), Qt::DisplayRole,
                                                    QString(), -1, Qt::MatchContains)
                   : QModelIndexList();
    };
    const auto tekstovi = [&](QLineEdit* e) {
        QStringList t;
        for (const QModelIndex& i : popis(e))
            t << i.data().toString();
        return t;
    };
    EXPECT_EQ(tekstovi(f->leRobaOznaka), (QStringList{"B1", "P1", "R1"}));
    EXPECT_EQ(tekstovi(f->leRobaBarKod), QStringList{"3850100"});
    EXPECT_TRUE(tekstovi(f->leRobaKataloskaOznaka).isEmpty());
    EXPECT_TRUE(tekstovi(f->leLotBroj).contains("L-7"));
    EXPECT_TRUE(tekstovi(f->leSerijskiBroj).contains("SN-41"));
    // Choosing R1 from the code's list names the item, as typing it does.
    QCompleter* c = f->leRobaOznaka->completer();
    ASSERT_TRUE(c);
    // The prefix has to come first: it narrows B1, P1 and R1 to R1, which makes row 0 of the
    // completion model the wanted entry. Return is sent to the popup, because that is where a
    // choice from the list is confirmed.
    c->setCompletionPrefix("R");
    c->complete();
    c->popup()->setCurrentIndex(c->completionModel()->index(0, 0));
    QTest::keyClick(c->popup(), Qt::Key_Return);
    EXPECT_EQ(f->leRobaOznaka->text(), "R1");
    EXPECT_TRUE(f->rbRobaJedna->isChecked());
    EXPECT_EQ(f->leRobaNaziv->currentText(), QString::fromUtf8("Razrjeđivač"));
}

TEST_F(RobniIzvjestaji, TheInventoryBookRoundsEachLineAndTakesADebitKindWhateverItsDirection) {
    // A debit output kind (a value correction): three lines of 0,004 and one of 5,00.
    const QString korekcija =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni, Izlazni, Dugovni, Potrazni) "
           "SELECT 'Korekcija', 'KOR', KlasaID, 0, 1, 1, 0 FROM FakturiranjeDokumenti WHERE ID = " +
           q(primke));
    const QString z = dokument(korekcija, 1, "2026-02-25");
    // Each 0,004 rounds to 0,00 on its own line, so the document comes to 5,00. Adding first and
    // rounding afterwards would give 5,012 and print 5,01.
    for (int rb = 1; rb <= 3; ++rb)
        ulaz(z, rb, boja, "Boja", 1, 0.004, 0, 0, 0);
    ulaz(z, 4, boja, "Boja", 1, 5, 0, 0, 0);
    auto f = otvori<TfrmSkladisnoIspisKnjigaPopisa>("TfrmSkladisnoIspisKnjigaPopisa", "", kOd, kDo);
    f->btnPrikazi->click();
    // The correction is marked as output but also as debit, and its 5,00 stands in the first
    // amount column. The sums become 43,00 + 5,00 = 48,00 and 48,00 - 24,60 = 23,40.
    EXPECT_TRUE(
        redovi(izvjestaj())
            .endsWith(QString::fromUtf8("3. | 20.02.2026 | Računi | 2. | Kupac j.d.o.o. | 0,00 | 8,00\n"
                                        "4. | 25.02.2026 | Korekcija | 1. | | 5,00 | 0,00\n"
                                        "Sveukupno: | 48,00 | 24,60\n"
                                        "Saldo: | 23,40")))
        << redovi(izvjestaj()).toStdString();
}

TEST_F(RobniIzvjestaji, TheCardOpensAtTheStockTheEarlierPeriodClosedAt) {
    // An invoice made from delivery notes on 15.1.: it carries 4 of Boja issued but moves no stock.
    const QString iz = id(QString::fromUtf8("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, "
                                            "Ulazni, Izlazni, Dugovni, Potrazni) SELECT 'Račun iz "
                                            "otpremnica', 'RO', KlasaID, 0, 0, 0, 1 FROM "
                                            "FakturiranjeDokumenti WHERE ID = ") +
                          q(izdatnice));
    // If this line counted as an issue, January would close at 6 pieces instead of 10. The kind
    // has both Ulazni and Izlazni at 0, and that is what must keep it out of the stock.
    izlaz(dokument(iz, 1, "2026-01-15", kupac), 1, boja, "Boja", 4, 4, 50);
    auto f = otvori<TfrmSkladisnoIspisKarticaRobe>("TfrmSkladisnoIspisKarticaRobe", "Skladišno poslovanje",
                                                   QDate(2026, 1, 1), QDate(2026, 1, 31));
    f->btnPrikazi->click();
    const QStringList sijecanj = redovi(izvjestaj()).split('\n');
    ASSERT_TRUE(sijecanj.contains("Ukupno: | 10,000 | 0,000 | 10,000 | 4,00 | | 40,00 | 0,00 | 40,00"))
        << sijecanj.join('\n').toStdString();
    // February opens where January closed: 10 at 4,00.
    kartica()->btnPrikazi->click();
    EXPECT_EQ(redovi(izvjestaj()).split('\n').value(1),
              "Donos: | 10,000 | 0,000 | 10,000 | 4,00 | | 40,00 | 0,00 | 40,00");
}
