// The book of income and expenses of a non-profit body as its bookkeeper prints it for March
// 2025 from its form: only items whose account and voucher kind both count for the book, the
// credit as income and the debit as expense, after the year's opening state of the bank (1111)
// and the cash desk (1131), with the totals of the period, of the year before it, their sum and
// the balances; a period over two years and missing settings accounts refused.
//
// Hand-worked (accounts 3211 fees, 4111 wages, 4431 bank charges count; 3511 donations and the
// opening voucher's kind do not):
//   1.1.  Početno stanje  1111 5.000,00 debit        -> bank state 5.000,00, cash 0,00
//   10.2. Bankovni izvod  3211 300,00 credit         -> before the period: income 300,00
//   5.3.  Bankovni izvod  3511 1.000,00 credit       -> not in the book
//   15.3. Temeljnica      4111 2.000,00 debit        -> row 1, expense
//   20.3. Bankovni izvod  4431 50,00 debit           -> row 2, expense
//   25.3. Bankovni izvod  3211 100,00 credit         -> row 3, income
//   period 100,00 / 2.050,00; before 300,00 / 0,00; state 400,00 / 2.050,00;
//   previous balance 300,00 income; balance 1.650,00 expense.
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPrihodaIRashoda.h"
#include "ledger/neprofitno/tests/NeprofitniIzvjestaj.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace neprofitnotest;
using ledger::neprofitno::StavkaTemeljnice;
using ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPrihodaIRashoda;

namespace {

class KnjigaPrihodaIRashoda : public IzvjestajNeprofitnog {
protected:
    std::unique_ptr<TfrmNeprofitnoIspisKnjigaPrihodaIRashoda> forma;

    void SetUp() override {
        static int n = 0;
        Pripremi("Udruga Knjiga PR " + QString::number(++n));
        // The chart and the kinds as the bookkeeper flags them for the book.
        vlasnik().Execute(
            "UPDATE NeprofitnoKontniPlan SET KnjigaPrihodaIRashoda = CASE WHEN Konto IN ('3211', "
            "'4111', '4431') THEN 1 ELSE 0 END");
        vlasnik().Execute(
            "UPDATE NeprofitnoDokumentiKnjizenja SET KnjigaPrihodaIRashoda = CASE WHEN Naziv IN "
            "('Bankovni izvod', 'Temeljnica') THEN 1 ELSE 0 END");
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31', KontoZiroRacunaID = " +
                     kljuc(nkonto("1111")) + ", KontoBlagajneID = " + kljuc(nkonto("1131")));
    }
    void TearDown() override {
        forma.reset();
        IzvjestajNeprofitnog::TearDown();
    }
    void proknjizi(const char* dokument, QDate datum, const char* konto, const char* protu, const char* iznos,
                   bool prihod) {
        const QString i = QString::fromLatin1(iznos);
        auto st = [](const char* k, const QString& d, const QString& p) {
            return StavkaTemeljnice{nkonto(QString::fromLatin1(k)), {}, {}, {},
                                    QStringLiteral("Stavka"),       d,  p};
        };
        ledger::neprofitno::Proknjizi(
            knjigovodja(), {ro, ndokument(QString::fromUtf8(dokument)), 0, datum,
                            prihod ? std::vector<StavkaTemeljnice>{st(protu, i, "0"), st(konto, "0", i)}
                                   : std::vector<StavkaTemeljnice>{st(konto, i, "0"), st(protu, "0", i)}});
    }
    void otvori() {
        forma = Forma<TfrmNeprofitnoIspisKnjigaPrihodaIRashoda>("TfrmNeprofitnoIspisKnjigaPrihodaIRashoda");
        ASSERT_TRUE(forma);
    }
};

TEST_F(KnjigaPrihodaIRashoda, MarchListsTheBooksItemsWithTheYearsStateAndBalances) {
    proknjizi("Početno stanje", {2025, 1, 1}, "5111", "1111", "5000", true);
    proknjizi("Bankovni izvod", {2025, 2, 10}, "3211", "1111", "300", true);
    proknjizi("Bankovni izvod", {2025, 3, 5}, "3511", "1111", "1000", true);
    proknjizi("Temeljnica", {2025, 3, 15}, "4111", "1111", "2000", false);
    proknjizi("Bankovni izvod", {2025, 3, 20}, "4431", "1111", "50", false);
    proknjizi("Bankovni izvod", {2025, 3, 25}, "3211", "1111", "100", true);
    otvori();
    EXPECT_EQ(forma->windowTitle(), "Neprofitno knjigovodstvo - Knjiga prihoda i rashoda");
    EXPECT_EQ(forma->dtpOdDatuma->Date().toDate(), QDate(2025, 1, 1)) << "the posting period's start";
    forma->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
    forma->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
    forma->btnPrikazi->click();
    const QString html = Stranica();
    EXPECT_TRUE(html.contains(
        QRegularExpression("<title>\\s*Neprofitno knjigovodstvo - Knjiga prihoda i rashoda\\s*</title>")));
    EXPECT_EQ(redovi(html).join("\n").toStdString(),
              QStringList({"Stanje žiro računa:|5.000,00|", "Stanje blagajne:|0,00|",
                           "1|15.03.2025.|Temeljnica|1||Stavka|0,00|2.000,00",
                           "2|20.03.2025.|Bankovni izvod|3||Stavka|0,00|50,00",
                           "3|25.03.2025.|Bankovni izvod|4||Stavka|100,00|0,00",
                           "Ukupno u periodu:|100,00|2.050,00", "Prethodno stanje:|300,00|0,00",
                           "Stanje:|400,00|2.050,00", "Prethodni saldo:|300,00|", "Saldo:||1.650,00"})
                  .join("\n")
                  .toStdString());
}

TEST_F(KnjigaPrihodaIRashoda, APeriodOverTwoYearsAndAMissingBankAccountShowNoBook) {
    otvori();
    forma->dtpOdDatuma->SetDate(QDate(2025, 12, 1));
    forma->dtpDoDatuma->SetDate(QDate(2026, 1, 31));
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Period mora biti unutar jedne godine.");
    forma->dtpDoDatuma->SetDate(QDate(2025, 11, 30));
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Period nije ispravno upisan.");

    postavke(knjigovodja(), "NeprofitnoPostavke", "KontoZiroRacunaID = NULL");
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    seam.answer(QMessageBox::No, "Nije definiran konto žiro računa.");
    forma->dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Nije definiran konto žiro računa.\r\nŽelite ga sada definirati?");
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)))
        << "no report was opened";

    // "Yes" opens the settings on the page "Jednostavno knjigovodstvo", at the bank account's field;
    // left without it, the question comes again.
    framework::FormRegistry& program = framework::FormRegistry::instance();
    if (!program.hasForm("TfrmNeprofitnoPostavke"))
        ledger::neprofitno::registriraj(program);
    seam.answer(QMessageBox::Yes, "Nije definiran konto žiro računa.");
    QString stranica;
    bool naPolju = false;
    seam.onShownDialog([&](QDialog& d) {
        auto* p = qobject_cast<ledger::TfrmFinancijskoPostavke*>(&d);
        ASSERT_TRUE(p);
        stranica = p->pcPostavke->tabText(p->pcPostavke->currentIndex());
        QWidget* polje = p->findChild<QWidget*>("KontoZiroRacunaID");
        QWidget* fokus = p->focusWidget();
        naPolju = polje && fokus && (fokus == polje || polje->isAncestorOf(fokus));
        d.reject();
    });
    seam.answer(QMessageBox::No, "Nije definiran konto žiro računa.");
    forma->btnPrikazi->click();
    EXPECT_EQ(stranica, "Jednostavno knjigovodstvo");
    EXPECT_TRUE(naPolju);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)))
        << "no report was opened";
}

} // namespace
