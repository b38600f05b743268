// The forms of the second set of ledger reports as the bookkeeper uses them: each registered
// under the ribbon's class name, their own checks with their messages, the voucher list's
// highest number, the statistics' comparison forcing bars, and a run through "&Prikaži", on the
// fixture of FiksturaPocetnogPlana.h (the shipped chart and kinds, the year typed into the journal
// window); the vouchers a test adds beside it are written by the fixture's statements.
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "ledger/izvjestaji/Modul.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisFinancijskiPlan.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisListaTemeljnica.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisStatistika.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"
#include "ledger/knjizenje/Postavke.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopeGuard>

using namespace izvjestajitest;
using namespace ledger::izvjestaji;

namespace {

class FormeII : public FiksturaPlana {
protected:
    framework::FormRegistry registar;
    void SetUp() override {
        FiksturaPlana::SetUp();
        registriraj(registar);
    }
    template <class T> std::unique_ptr<T> forma(const char* klasa) {
        std::unique_ptr<T> f(dynamic_cast<T*>(registar.create(QString::fromLatin1(klasa), nullptr, {})));
        EXPECT_TRUE(f) << klasa;
        if (f)
            f->FormShow();
        return f;
    }
};

TEST_F(FormeII, EveryFormOfTheSetIsRegisteredUnderItsRibbonClass) {
    for (const char* k :
         {"TfrmFinancijskoIspisDnevnikKnjizenja", "TfrmFinancijskoIspisListaTemeljnica",
          "TfrmFinancijskoIspisSintetikaTemeljnica", "TfrmFinancijskoIspisFinancijskiPlan",
          "TfrmFinancijskoIspisSimulacijaDobitiGubitka", "TfrmFinancijskoIspisStatistikaTroskova",
          "TfrmFinancijskoIspisStatistikaPrihoda", "TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca",
          "TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike",
          "TfrmFinancijskoIspisStanjePoPoslovnomPartneruIMjestuTroska"}) {
        std::unique_ptr<QWidget> w(registar.create(QString::fromLatin1(k), nullptr, {}));
        ASSERT_TRUE(w) << k;
        EXPECT_TRUE(w->windowTitle().startsWith("Financijsko knjigovodstvo - ")) << k;
    }
}

// The ageing form: the previous period's dates from the period's years, the criterion refused
// unless two whole numbers in order, then the report of the end date written.
TEST_F(FormeII, AgeingFormChecksItsCriterionAndRunsTheReport) {
    auto f = forma<TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike>(
        "TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike");
    ASSERT_TRUE(f);
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    EXPECT_FALSE(f->edtDospjeloKriterijOd->isEnabled());
    f->cbDospjeloKriterijOdDo->setChecked(true);
    EXPECT_TRUE(f->edtDospjeloKriterijOd->isEnabled());
    f->edtDospjeloKriterijOd->setText("60");
    f->edtDospjeloKriterijDo->setText("30");
    dialogs.allowUnscriptedNotices(false);
    dialogs.answer(QMessageBox::Ok, "Kriterij dana valute dospjelosti nije ispravno upisan.");
    f->Prikazi();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    f->edtDospjeloKriterijOd->setText("30");
    f->edtDospjeloKriterijDo->setText("60");
    f->cbPoredakPoSalduPrometa->click();
    f->cbPoredakPoDugovnomPrometu->click();
    EXPECT_FALSE(f->cbPoredakPoSalduPrometa->isChecked());
    f->btnPrikazi->click();
    const QString html = procitaj();
    EXPECT_TRUE(html.contains("Analiza dospjelosti stanja analitike"));
    EXPECT_TRUE(html.contains("30 do 60 dana"));
    EXPECT_TRUE(html.contains("Poredak po dugovnom prometu"));
}

// The voucher list: "Do broja" follows the year and the document kind; a year without
// vouchers gives 0; a number that is no whole number stops silently.
TEST_F(FormeII, VoucherListProposesTheYearsHighestNumber) {
    auto f = forma<TfrmFinancijskoIspisListaTemeljnica>("TfrmFinancijskoIspisListaTemeljnica");
    ASSERT_TRUE(f);
    f->edtZaGodinu->setText("2026");
    EXPECT_EQ(f->edtDoBroja->text(), "4");
    f->rbJedanDokument->setChecked(true);
    f->Dokument.postavi(
        testsupport::connOwner()
            .ExecuteScalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(bi))
            .toString());
    EXPECT_EQ(f->edtDoBroja->text(), "3");
    f->edtZaGodinu->setText("2030");
    EXPECT_EQ(f->edtDoBroja->text(), "0");
    f->edtZaGodinu->setText("2026");
    f->edtOdBroja->setText("1");
    f->btnPrikazi->click();
    QString html = procitaj();
    EXPECT_TRUE(html.contains("<b>Za godinu:</b></td><td>2026")) << html.left(2000).toStdString();
    EXPECT_TRUE(html.contains("Naziv: " + f->Dokument.tekst()));
    EXPECT_FALSE(
        html.contains("Naziv: " + testsupport::connOwner()
                                      .ExecuteScalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja "
                                                     "WHERE ID = " +
                                                     sql(tem))
                                      .toString()));
    EXPECT_FALSE(html.contains("Ukupno zaglavlja"));
}

// The rows of a voucher list with their spaces made single, the spacer rows and the column
// heads of each voucher left out.
QStringList temeljniceListe(const QString& html) {
    QStringList r;
    for (const QString& red : redovi(html)) {
        const QString s = red.simplified();
        if (!s.isEmpty() && !s.startsWith("Konto|Naziv konta|"))
            r << s;
    }
    return r;
}

// Hand-worked from the fixture's table. By number (2 to 3 of 2026): BI 2, BI 3, TEM 2, TEM 3,
// by year, document kind and number; TEM 2 of 2025 and number 2 of another entity are not
// listed, and "Do broja" proposes the entity's 9, not the other entity's 99. By date (10.02. to 01.04.2026,
// BI 8 at 16:00 on the to-date): BI 1, BI 2, BI 8, TEM 2, again by kind and number, not by date; 31.01.
// 23:59 is before the period. A from-number above the to-number lists nothing.
TEST_F(FormeII, VoucherListByNumberOrByDateListsItsVouchersWithItemsAndTotals) {
    const QString z25 = zaglavljeIzvana(tem, 2, "2025-06-01");
    stavkaIzvana(z25, 1, k1000, {}, {}, "Lani", "5", "0");
    stavkaIzvana(z25, 2, k1200, {}, {}, "Lani", "0", "5");
    const QString druga =
        id("INSERT INTO RadneOrganizacije (Naziv) VALUES (" +
           sql("Druga lista " + QString::number(QDateTime::currentMSecsSinceEpoch())) + ")");
    const QString zd = id(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) VALUES (" +
        sql(druga) + ", " + sql(tem) + ", '2026-03-01', 2) ");
    stavkaIzvana(zd, 1, k1000, {}, {}, "Tuđa", "7", "0");
    id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) VALUES (" +
       sql(druga) + ", " + sql(tem) + ", '2026-03-02', 99) ");
    QString z = zaglavljeIzvana(bi, 8, "2026-04-01 16:00");
    stavkaIzvana(z, 1, k1000, {}, {}, "Kasno", "9", "0");
    stavkaIzvana(z, 2, k1200, alfa, {}, "Kasno", "0", "9");
    z = zaglavljeIzvana(bi, 9, "2026-01-31 23:59");
    stavkaIzvana(z, 1, k1000, {}, {}, "Rano", "8", "0");

    const QString t = skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(tem)),
                  i = skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(bi)),
                  A = skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(alfa)),
                  B = skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(beta)),
                  G = skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(gama));
    const QStringList izv1{"Datum: 10.02.2026. Naziv: " + i + " Broj: 1",
                           "1000|Transakcijski račun||Priljev|600,00|0,00",
                           "1200|Kupci u zemlji|" + A + "|Uplata Alfa|0,00|600,00", "|600,00|600,00"};
    const QStringList izv2{"Datum: 01.04.2026. Naziv: " + i + " Broj: 2",
                           "2200|Dobavljači u zemlji|" + B + "|Plaćanje Beta|500,00|0,00",
                           "1000|Transakcijski račun||Odljev|0,00|500,00", "|500,00|500,00"};
    const QStringList izv3{"Datum: 20.11.2026. Naziv: " + i + " Broj: 3",
                           "1000|Transakcijski račun||Priljev Gama|300,00|0,00",
                           "1200|Kupci u zemlji|" + G + "|Uplata Gama|0,00|300,00", "|300,00|300,00"};
    const QStringList izv8{"Datum: 01.04.2026. Naziv: " + i + " Broj: 8",
                           "1000|Transakcijski račun||Kasno|9,00|0,00",
                           "1200|Kupci u zemlji|" + A + "|Kasno|0,00|9,00", "|9,00|9,00"};
    const QStringList tem2{"Datum: 05.03.2026. Naziv: " + t + " Broj: 2",
                           "4191|Troškovi po mjestima troška|Uprava|Usluga|400,00|0,00",
                           "1400|Pretporez 25%||Pretporez|100,00|0,00",
                           "2200|Dobavljači u zemlji|" + B + "|Račun Beta|0,00|500,00", "|500,00|500,00"};
    const QStringList tem3{
        "Datum: 10.06.2026. Naziv: " + t + " Broj: 3", "1200|Kupci u zemlji|" + G + "|Račun Gama|750,00|0,00",
        "7511|Prihodi po mjestima troška|Uprava|Prihod Gama|0,00|750,00", "|750,00|750,00"};

    auto f = forma<TfrmFinancijskoIspisListaTemeljnica>("TfrmFinancijskoIspisListaTemeljnica");
    ASSERT_TRUE(f);
    f->edtZaGodinu->setText("2026");
    // The entity's highest number of the year; the other entity's 99 is not its own.
    EXPECT_EQ(f->edtDoBroja->text(), "9");
    f->edtOdBroja->setText("2");
    f->edtDoBroja->setText("3");
    f->btnPrikazi->click();
    EXPECT_EQ(temeljniceListe(procitaj()), izv2 + izv3 + tem2 + tem3);

    f->edtOdBroja->setText("4");
    f->edtDoBroja->setText("3");
    f->btnPrikazi->click();
    EXPECT_EQ(temeljniceListe(procitaj()), QStringList{});

    f->rbPoDatumu->click();
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 2, 10), QTime()));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 4, 1), QTime()));
    f->btnPrikazi->click();
    EXPECT_EQ(temeljniceListe(procitaj()), izv1 + izv2 + izv8 + tem2);
}

// By number the dates take no part: a year the register of home currencies does not cover
// (1950), or one the date edits do not take (1901), is listed without a message, its
// parameter block's currency then empty; by date 1950 is refused with the currency message.
TEST_F(FormeII, VoucherListByNumberListsAYearOutsideTheCurrencyRegister) {
    ASSERT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT count(*) FROM ValuteTecajevi WHERE OdDatuma <= '1950-12-31'")
                  .toInt(),
              0);
    const QString t = skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(tem));
    auto f = forma<TfrmFinancijskoIspisListaTemeljnica>("TfrmFinancijskoIspisListaTemeljnica");
    ASSERT_TRUE(f);
    for (const int godina : {1950, 1901}) {
        SCOPED_TRACE(godina);
        const QString g = QString::number(godina);
        const QString z = zaglavljeIzvana(tem, 1, g + "-03-01");
        stavkaIzvana(z, 1, k1000, {}, {}, "Stara", "5", "0");
        stavkaIzvana(z, 2, k1200, {}, {}, "Stara", "0", "5");
        f->edtZaGodinu->setText(g);
        EXPECT_EQ(f->edtDoBroja->text(), "1");
        QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
        dialogs.clear();
        f->btnPrikazi->click();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
        ASSERT_TRUE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
        const QString html = procitaj();
        EXPECT_TRUE(html.contains("<tr><td><b>Za godinu:</b></td><td>" + g +
                                  "</td></tr><tr><td><b>Valuta:</b></td><td></td>"))
            << html.left(2000).toStdString();
        EXPECT_EQ(temeljniceListe(html), (QStringList{"Datum: 01.03." + g + ". Naziv: " + t + " Broj: 1",
                                                      "1000|Transakcijski račun||Stara|5,00|0,00",
                                                      "1200|Kupci u zemlji||Stara|0,00|5,00", "|5,00|5,00"}));
    }

    f->rbPoDatumu->click();
    f->dtpOdDatuma->SetDate(QDateTime(QDate(1950, 1, 1), QTime()));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(1950, 12, 31), QTime()));
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.lastText().contains("U traženom periodu datuma valuta nije ista."))
        << dialogs.lastText().toStdString();
}

// The item filters pick items, not vouchers, and each voucher's total covers only the items
// shown (period 10.02. to 01.04.2026 by date, the fixture's table):
//  - accounts 1200 to 2200: BI 1 only its 1200 credit 600, BI 2 its 2200 debit 500,
//    TEM 2 its 1400 debit 100 and 2200 credit 500;
//  - the URA book that holds Beta's invoice: only TEM 2's item 2200; with an IRA book as well
//    nothing (no item is in both);
//  - debit > 499: BI 1's 1000 debit 600 and BI 2's 2200 debit 500.
TEST_F(FormeII, VoucherListItemFiltersPickItemsAndTotalOnlyThose) {
    // The shipped books of received and issued invoices.
    const QString uraNaziv = QStringLiteral("Knjiga ulaznih računa"),
                  iraNaziv = QStringLiteral("Knjiga izlaznih računa");
    const QString uraKnjiga = skalar("SELECT ID FROM PorezneKnjige WHERE Naziv = " + sql(uraNaziv));
    const QString iraKnjiga = skalar("SELECT ID FROM PorezneKnjige WHERE Naziv = " + sql(iraNaziv));
    ASSERT_FALSE(uraKnjiga.isEmpty() || iraKnjiga.isEmpty()) << "the initial data hold the main VAT books";
    conn.Execute("UPDATE FinancijskoURA SET KnjigaID = " + sql(uraKnjiga) +
                 " WHERE StavkaID = " + sql(racunBeta));
    conn.Execute("UPDATE FinancijskoIRA SET KnjigaID = " + sql(iraKnjiga));

    const QString t = skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(tem)),
                  i = skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(bi)),
                  A = skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(alfa)),
                  B = skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(beta));
    const QString izv1 = "Datum: 10.02.2026. Naziv: " + i + " Broj: 1",
                  izv2 = "Datum: 01.04.2026. Naziv: " + i + " Broj: 2",
                  tem2 = "Datum: 05.03.2026. Naziv: " + t + " Broj: 2";

    auto f = forma<TfrmFinancijskoIspisListaTemeljnica>("TfrmFinancijskoIspisListaTemeljnica");
    ASSERT_TRUE(f);
    f->rbPoDatumu->click();
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 2, 10), QTime()));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 4, 1), QTime()));
    ASSERT_TRUE(f->OdKonta.postavi("1200"));
    ASSERT_TRUE(f->DoKonta.postavi("2200"));
    ASSERT_TRUE(f->rbOdDo->isChecked());
    f->btnPrikazi->click();
    EXPECT_EQ(temeljniceListe(procitaj()),
              (QStringList{izv1, "1200|Kupci u zemlji|" + A + "|Uplata Alfa|0,00|600,00", "|0,00|600,00",
                           izv2, "2200|Dobavljači u zemlji|" + B + "|Plaćanje Beta|500,00|0,00",
                           "|500,00|0,00", tem2, "1400|Pretporez 25%||Pretporez|100,00|0,00",
                           "2200|Dobavljači u zemlji|" + B + "|Račun Beta|0,00|500,00", "|100,00|500,00"}));

    f->rbSvaKonta->click();
    ASSERT_TRUE(f->KnjigaURA.postavi(uraNaziv));
    ASSERT_TRUE(f->rbURAKnjigaJedna->isChecked());
    f->btnPrikazi->click();
    EXPECT_EQ(
        temeljniceListe(procitaj()),
        (QStringList{tem2, "2200|Dobavljači u zemlji|" + B + "|Račun Beta|0,00|500,00", "|0,00|500,00"}));
    ASSERT_TRUE(f->KnjigaIRA.postavi(iraNaziv));
    f->btnPrikazi->click();
    EXPECT_EQ(temeljniceListe(procitaj()), QStringList{});

    f->rbURAKnjigaSve->click();
    f->rbIRAKnjigaSve->click();
    f->cbDugovni->click();
    f->cbDugovniOperator->setCurrentText(">");
    f->edtDugovni->setText("499");
    f->btnPrikazi->click();
    EXPECT_EQ(temeljniceListe(procitaj()),
              (QStringList{izv1, "1000|Transakcijski račun||Priljev|600,00|0,00", "|600,00|0,00", izv2,
                           "2200|Dobavljači u zemlji|" + B + "|Plaćanje Beta|500,00|0,00", "|500,00|0,00"}));
}

// The cost-centre range in the parameter block of the synthetics, of the balances by cost centre
// and of those by partner and cost centre: each end with its code and name under one colon, one
// row when both ends are the same centre.
TEST_F(FormeII, CostCentreRangeIsNamedByCodeAndName) {
    for (const char* klasa : {"TfrmFinancijskoIspisSintetikaTemeljnica",
                              "TfrmFinancijskoIspisStanjePoPoslovnomPartneruIMjestuTroska"}) {
        auto f = forma<TfrmFinancijskoIspis>(klasa);
        ASSERT_TRUE(f);
        f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
        f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
        ASSERT_TRUE(f->OdMjestaTroska.postavi("01")) << klasa;
        ASSERT_TRUE(f->rbOdDoMjestaTroska->isChecked()) << klasa;
        ASSERT_TRUE(f->DoMjestaTroska.postavi("02")) << klasa;
        f->btnPrikaziClick();
        QString html = procitaj();
        EXPECT_TRUE(html.contains("<tr><td><b>Od mjesta troška:</b></td><td>01 Uprava</td></tr>")) << klasa;
        EXPECT_TRUE(html.contains("<tr><td><b>Do mjesta troška:</b></td><td>02 Prodaja</td></tr>")) << klasa;
        ASSERT_TRUE(f->OdMjestaTroska.postavi("02")) << klasa;
        f->btnPrikaziClick();
        html = procitaj();
        EXPECT_TRUE(html.contains("<tr><td><b>Mjesto troška:</b></td><td>02 Prodaja</td></tr>")) << klasa;
        EXPECT_FALSE(html.contains("Od mjesta troška:")) << klasa;
    }
}

// A report run plans its statement its own way, but leaves the session's planner settings as it
// found them: the statements the program runs after the report are planned as before.
TEST_F(FormeII, ReportRunLeavesTheSessionsPlannerSettingsAsTheyWere) {
    auto f = forma<TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike>(
        "TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike");
    ASSERT_TRUE(f);
    conn.Execute("SET jit = on; SET work_mem = '3MB'");
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    f->btnPrikazi->click();
    EXPECT_TRUE(procitaj().contains("Analiza dospjelosti stanja analitike"));
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT current_setting('jit') || ' ' || current_setting('work_mem')").toString(),
        "on 3MB");
    conn.Execute("RESET jit; RESET work_mem");
}

// Choosing a document kind in its lookup (without clicking its radio button first) checks
// "one document" and proposes that kind's highest number; "Svi" empties the lookup and proposes
// the highest number of all kinds again; a typed year keeps the document choice.
TEST_F(FormeII, VoucherListDocumentChoiceRecomputesDoBroja) {
    auto f = forma<TfrmFinancijskoIspisListaTemeljnica>("TfrmFinancijskoIspisListaTemeljnica");
    ASSERT_TRUE(f);
    f->edtZaGodinu->setText("2026");
    ASSERT_EQ(f->edtDoBroja->text(), "4");
    const QString izvod =
        testsupport::connOwner()
            .ExecuteScalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(bi))
            .toString();
    ASSERT_TRUE(f->Dokument.postavi(izvod));
    EXPECT_TRUE(f->rbJedanDokument->isChecked());
    EXPECT_EQ(f->edtDoBroja->text(), "3");
    f->rbSviDokumenti->click();
    EXPECT_TRUE(f->rbSviDokumenti->isChecked());
    EXPECT_TRUE(f->Dokument.edit->currentText().isEmpty());
    EXPECT_EQ(f->edtDoBroja->text(), "4");
    ASSERT_TRUE(f->Dokument.postavi(izvod));
    f->edtZaGodinu->setText("2025");
    EXPECT_TRUE(f->rbJedanDokument->isChecked());
    EXPECT_EQ(f->edtDoBroja->text(), "0");
}

// The voucher list's parameter block names what it selects by: the document kind, then the
// numbers and year (by number) or the two dates (by date), then the currency; the account range
// is not printed.
TEST_F(FormeII, VoucherListParameterBlockNamesItsCriterion) {
    auto f = forma<TfrmFinancijskoIspisListaTemeljnica>("TfrmFinancijskoIspisListaTemeljnica");
    ASSERT_TRUE(f);
    f->edtZaGodinu->setText("2026");
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 2, 1), QTime()));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 6, 30), QTime()));
    ASSERT_TRUE(f->OdKonta.postavi("1200"));
    f->btnPrikazi->click();
    QString html = procitaj();
    EXPECT_TRUE(html.contains(
        "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>Dokument knjiženja:</b></td><td>SVI</td></tr>"
        "<tr><td><b>Od broja:</b></td><td>1</td></tr><tr><td><b>Do broja:</b></td><td>4</td></tr>"
        "<tr><td><b>Za godinu:</b></td><td>2026</td></tr><tr><td><b>Valuta:</b></td><td>EUR</td></tr>"
        "</table>"))
        << html.left(2500).toStdString();
    f->rbPoDatumu->click();
    f->btnPrikazi->click();
    html = procitaj();
    EXPECT_TRUE(html.contains(
        "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>Dokument knjiženja:</b></td><td>SVI</td></tr>"
        "<tr><td><b>Od datuma:</b></td><td>01.02.2026.</td></tr><tr><td><b>Do Datuma:</b></td>"
        "<td>30.06.2026.</td></tr><tr><td><b>Valuta:</b></td><td>EUR</td></tr></table>"))
        << html.left(2500).toStdString();
}

// The statistics name only their account choice (and the first-N limit, or the customer) in the
// parameter block, not the period, which the table heads and the chart already carry.
TEST_F(FormeII, StatisticsParameterBlockNamesTheAccountsAndTheLimit) {
    auto f = forma<TfrmFinancijskoIspisStatistikaTroskova>("TfrmFinancijskoIspisStatistikaTroskova");
    ASSERT_TRUE(f);
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    ASSERT_TRUE(f->OdKonta.postavi("4191"));
    ASSERT_TRUE(f->rbOdDo->isChecked());
    f->cbPrikazPrvih->setChecked(true);
    f->edtPrvih->setText("5");
    f->btnPrikazi->click();
    QString html = procitaj();
    EXPECT_TRUE(
        html.contains("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>Konto:</b></td><td>4191 "
                      "Troškovi po mjestima troška</td></tr><tr><td><b>Prvih 5 konta</b></td></tr></table>"))
        << html.left(2500).toStdString();

    auto k = forma<TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca>(
        "TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca");
    ASSERT_TRUE(k);
    k->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    k->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    const QString kupac = testsupport::connOwner()
                              .ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(alfa))
                              .toString();
    ASSERT_TRUE(k->PoslovniPartner.postavi(kupac));
    k->btnPrikazi->click();
    html = procitaj();
    EXPECT_TRUE(
        html.contains("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>Poslovni partner:</b></td><td>" +
                      kupac + "</td></tr></table>"))
        << html.left(2500).toStdString();
}

// The posting journal, the balances by account, the voucher list and the statistics stop at
// a date that is not valid without a message and write nothing; the statistics take a from-date after the
// to-date as it stands and list nothing.
TEST_F(FormeII, InvalidPeriodStopsSilentlyAndTheStatisticsTakeAReversedOne) {
    const QString datoteka = framework::izvjestaj::reportEnvironment().reportFile(false);
    for (const char* klasa :
         {"TfrmFinancijskoIspisDnevnikKnjizenja", "TfrmFinancijskoIspisStanjePoKontima",
          "TfrmFinancijskoIspisListaTemeljnica", "TfrmFinancijskoIspisStatistikaTroskova"}) {
        auto f = forma<TfrmFinancijskoIspis>(klasa);
        ASSERT_TRUE(f);
        if (auto* l = dynamic_cast<TfrmFinancijskoIspisListaTemeljnica*>(f.get()))
            l->rbPoDatumu->click();
        f->dtpOdDatuma->SetDate(QVariant());
        QFile::remove(datoteka);
        dialogs.clear();
        f->btnPrikazi->click();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << klasa << " " << dialogs.lastText().toStdString();
        EXPECT_FALSE(QFile::exists(datoteka)) << klasa;
    }
    auto s = forma<TfrmFinancijskoIspisStatistikaTroskova>("TfrmFinancijskoIspisStatistikaTroskova");
    ASSERT_TRUE(s);
    s->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    s->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    dialogs.clear();
    s->btnPrikazi->click();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(redovi(procitaj()), (QStringList{"", "Ukupno:|0,00"}));
}

// Checking "Napravi usporedbu:" while "Tortni" is chosen switches to bars and disables the pie.
TEST_F(FormeII, CostStatisticsComparisonForcesBars) {
    auto f = forma<TfrmFinancijskoIspisStatistikaTroskova>("TfrmFinancijskoIspisStatistikaTroskova");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->rbSvaKonta->text(), "Sva konta troškova");
    f->rbTortni->setChecked(true);
    f->cbUsporedba->click();
    EXPECT_TRUE(f->rbStupcasti->isChecked());
    EXPECT_FALSE(f->rbTortni->isEnabled());
    // The comparison period is the period twelve months earlier.
    EXPECT_EQ(f->dtpUsporedbaOdDatuma->Date().toDateTime().date(),
              f->dtpOdDatuma->Date().toDateTime().date().addMonths(-12));
    EXPECT_EQ(f->dtpOdDatuma->Date().toDateTime().date().dayOfYear(), 1);
}

// A user whose display period lies ahead, ending on the leap day 29.02.2028: the cost form
// shows 01.01.2028 - 29.02.2028 and beside it 01.01.2027 - 28.02.2027 (twelve months earlier,
// the day clipped to February's length); the customer form starts on 1 January of this year.
// The run counts the cost of the leap day in the period and that of 28.02.2027 23:59:59 in the
// comparison, not that of 01.03.2027. Worked by hand: 4191 70,00 beside 30,00.
TEST_F(FormeII, TheStatisticsComparisonIsTwelveMonthsEarlierWithTheLeapDayClipped) {
    const QString korisnik = "UserID = (SELECT uid FROM sysusers WHERE login = current_user LIMIT 1)";
    ledger::knjizenje::UcitajPostavke(conn); // the user's settings row
    const QString bilo =
        skalar("SELECT COALESCE(PrikazOdDatuma::date::text, 'NULL') || '|' || "
               "COALESCE(PrikazDoDatuma::date::text, 'NULL') FROM FinancijskoPostavke WHERE " +
               korisnik);
    const auto vrati = qScopeGuard([&] {
        auto d = [](const QString& x) { return x == "NULL" ? x : sql(x); };
        conn.Execute("UPDATE FinancijskoPostavke SET PrikazOdDatuma = " + d(bilo.section('|', 0, 0)) +
                     ", PrikazDoDatuma = " + d(bilo.section('|', 1, 1)) + " WHERE " + korisnik);
    });
    conn.Execute("UPDATE FinancijskoPostavke SET PrikazOdDatuma = '2028-01-01', PrikazDoDatuma = "
                 "'2028-02-29' WHERE " +
                 korisnik);
    int broj = 60;
    for (const auto& [datum, iznos] : {std::pair{"2028-02-29", "70"}, std::pair{"2027-02-28 23:59:59", "30"},
                                       std::pair{"2027-03-01", "9"}}) {
        const QString z = zaglavljeIzvana(tem, ++broj, datum);
        stavkaIzvana(z, 1, k4191, {}, uprava, "Trošak", iznos, "0");
        stavkaIzvana(z, 2, k1000, {}, {}, "Odljev", "0", iznos);
    }
    auto datumi = [](TfrmFinancijskoIspisStatistika* f) {
        QStringList r;
        for (framework::TKWDateEdit* d :
             {f->dtpOdDatuma, f->dtpDoDatuma, f->dtpUsporedbaOdDatuma, f->dtpUsporedbaDoDatuma})
            r << d->Date().toDateTime().date().toString(Qt::ISODate);
        return r;
    };
    auto t = forma<TfrmFinancijskoIspisStatistikaTroskova>("TfrmFinancijskoIspisStatistikaTroskova");
    ASSERT_TRUE(t);
    EXPECT_EQ(datumi(t.get()), (QStringList{"2028-01-01", "2028-02-29", "2027-01-01", "2027-02-28"}));
    ASSERT_TRUE(t->OdKonta.postavi("4191"));
    t->cbUsporedba->click();
    t->btnPrikazi->click();
    const QString html = procitaj();
    EXPECT_EQ(redovi(html),
              (QStringList{"", "4191|Troškovi po mjestima troška|70,00|30,00", "Ukupno:|70,00|30,00"}))
        << html.toStdString();
    EXPECT_TRUE(
        html.contains(t->dtpUsporedbaOdDatuma->text() + " - " + t->dtpUsporedbaDoDatuma->text() + "</th>"));

    auto k = forma<TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca>(
        "TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca");
    ASSERT_TRUE(k);
    const QDate siječanj(QDate::currentDate().year(), 1, 1);
    EXPECT_EQ(datumi(k.get()), (QStringList{siječanj.toString(Qt::ISODate), "2028-02-29",
                                            siječanj.addYears(-1).toString(Qt::ISODate), "2027-02-28"}));
}

// The pictures of the look: the cost form shows the bars or the pie picture, and the comparison's
// forced bars bring the bar picture back; the customer form shows exactly one of its four
// pictures, and each picture is drawn (not blank) and differs from the others.
TEST_F(FormeII, ThePicturesOfTheLookFollowTheChoice) {
    auto t = forma<TfrmFinancijskoIspisStatistikaTroskova>("TfrmFinancijskoIspisStatistikaTroskova");
    ASSERT_TRUE(t);
    auto prikazane = [](std::initializer_list<QLabel*> slike) {
        QStringList r;
        for (QLabel* l : slike)
            if (!l->isHidden())
                r << l->objectName();
        return r;
    };
    EXPECT_EQ(prikazane({t->imgBar, t->imgPie}), QStringList{"imgBar"});
    t->rbTortni->click();
    EXPECT_EQ(prikazane({t->imgBar, t->imgPie}), QStringList{"imgPie"});
    t->cbUsporedba->click();
    EXPECT_EQ(prikazane({t->imgBar, t->imgPie}), QStringList{"imgBar"});

    auto k = forma<TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca>(
        "TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca");
    ASSERT_TRUE(k);
    const struct {
        bool linije, prostorni;
        const char* slika;
    } slucajevi[] = {{false, true, "imgBar"},
                     {false, false, "imgBar2D"},
                     {true, true, "imgLine"},
                     {true, false, "imgLine2D"},
                     {false, true, "imgBar"}};
    for (const auto& s : slucajevi) {
        (s.linije ? k->rbLinijski : k->rbStupcasti)->click();
        if (k->cb3D->isChecked() != s.prostorni)
            k->cb3D->click();
        k->rbKvartalni->click();
        k->rbGodisnji->click();
        EXPECT_EQ(prikazane({k->imgBar, k->imgBar2D, k->imgLine, k->imgLine2D}), QStringList{s.slika})
            << s.slika;
    }
    QList<QImage> slike;
    for (QLabel* l : {t->imgBar, t->imgPie, k->imgBar2D, k->imgLine, k->imgLine2D}) {
        const QImage i = l->pixmap().toImage();
        ASSERT_FALSE(i.isNull()) << l->objectName().toStdString();
        int obojeni = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                obojeni += QColor(i.pixel(x, y)).saturation() > 80;
        EXPECT_GT(obojeni, 50) << l->objectName().toStdString();
        for (const QImage& druga : slike)
            EXPECT_NE(i, druga) << l->objectName().toStdString();
        slike << i;
    }
    EXPECT_EQ(t->imgBar->pixmap().toImage(), k->imgBar->pixmap().toImage());
}

// The plan's form: without a budget it stops with its message and writes nothing; with the
// entity's budget chosen the report compares 4191 Troškovi po mjestima troška (650,00 debit in 2026) with its
// plan of 1.300,00: 50,00 %.
TEST_F(FormeII, FinancialPlanFormAsksForABudgetThenReportsTheChosenOne) {
    const QString plan =
        id("INSERT INTO FinancijskoPlanZaglavlja (RadnaOrganizacijaID, Godina, Proracun) VALUES (" + sql(ro) +
           ", '2026', 3)");
    conn.Execute("INSERT INTO FinancijskoPlanStavke (ZaglavljeID, KontoID, Iznos) VALUES (" + sql(plan) +
                 ", " + sql(k4191) + ", 1300)");
    // The budget goes however the test ends: its line would hold 4191 for the next test's set-up.
    const auto pospremi = qScopeGuard([&] {
        testsupport::connOwner().Execute("DELETE FROM FinancijskoPlanZaglavlja WHERE ID = " + sql(plan));
    });
    auto f = forma<TfrmFinancijskoIspisFinancijskiPlan>("TfrmFinancijskoIspisFinancijskiPlan");
    ASSERT_TRUE(f);
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    const QString datoteka = framework::izvjestaj::reportEnvironment().reportFile(false);
    QFile::remove(datoteka);
    dialogs.allowUnscriptedNotices(false);
    dialogs.answer(QMessageBox::Ok, "Niste odabrali proračun.");
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_FALSE(QFile::exists(datoteka));
    ASSERT_TRUE(f->Proracun.postavi("2026: 3"));
    f->btnPrikazi->click();
    const QStringList r = redovi(procitaj());
    EXPECT_EQ(r, (QStringList{"1|4191|Troškovi po mjestima troška|650,00|0,00|650,00|0,00|1.300,00|50,00",
                              "|650,00|0,00|650,00|0,00|"}))
        << r.join("\n").toStdString();
}

TEST_F(FormeII, CustomerStatisticsWithoutACustomerStops) {
    auto f = forma<TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca>(
        "TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca");
    ASSERT_TRUE(f);
    dialogs.allowUnscriptedNotices(false);
    dialogs.answer(QMessageBox::Ok, "Niste odabrali kupca.");
    f->Prikazi();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

} // namespace
