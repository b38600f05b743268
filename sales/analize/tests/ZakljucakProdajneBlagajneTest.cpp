// The sales register's balance and closing through its window, as the cashier runs them: the day's
// figures against the fixture worked by hand, the closing marking the day once and refusing a day
// with an open document, and the receipt-printer variant sent to a raw printer.
#include "FiksturaAnaliza.h"

#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOQuery.h"
#include "pos/zakljucak/TfrmSaldoZakljucakBlagajneDodatno.h"
#include "reports/UslugeAnaliza.h"
#include "sales/analize/TfrmFakturiranjeIspisSaldoZakljucakBlagajne.h"
#include "shell/RawPrint.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <memory>

using namespace sales::analize;
using namespace reports;

namespace {

// Shared setup for the tests below: the window stands open on the fixture's business unit and on
// 10.3.2026 before a test body starts. The tests drive the window's own controls and check the
// outcome through vlasnik(), so what is compared is the stored row and not the window's idea of
// it.
class ZakljucakProdajneBlagajne : public FiksturaAnaliza {
protected:
    // Answers the message boxes and dialogs the window raises, and keeps their texts for
    // lastText() and shown().
    testsupport::ScriptedDialogs seam;
    // Counts calls of the backup hook. No backup runs in these tests, and GoogleTest builds a new
    // fixture object for each test, so the count starts from 0.
    int backupa = 0;
    std::unique_ptr<TfrmFakturiranjeIspisSaldoZakljucakBlagajne> f;

    // The base comes first, because centar, rkp and conn are used here. The service hooks are in
    // place before the window is created. The status row is inserted without Zakljucena, which
    // leaves it NULL: that is the "not closed yet" state the tests start from.
    void SetUp() override {
        FiksturaAnaliza::SetUp();
        UslugeAnaliza& u = uslugeAnaliza();
        // The hooks capture this, so they may be called only while this fixture object lives. The
        // ID is given in braces and upper case, unlike the plain rkp used in the SQL; the first
        // test's check of the preselected kind depends on the window matching that form.
        u.DefaultGOTDokumentFakturiranjaID = [this] { return "{" + rkp.toUpper() + "}"; };
        u.PokreniBackupPoZakljuckuBlagajne = [this] { ++backupa; };
        u.PokreniNaknadnuFiskalizaciju = [](bool, const QString&, const QString&) {
            // Records a failure without ending the test, so the remaining checks still report.
            ADD_FAILURE() << "no receipt lacks fiscalization";
        };
        // The float of 10.3. is the status row's, opened when the day's first receipt was issued.
        vlasnik().Execute(
            "INSERT INTO FakturiranjeStatusiBlagajne (PoslovnaJedinicaID, DokumentID, Datum, IznosPologa) "
            "VALUES (" +
            q(centar) + ", " + q(rkp) + ", '2026-03-10', 100)");
        // There is no Qt parent, so the unique_ptr is the sole owner and TearDown decides when the
        // window goes.
        f.reset(framework::CreateForm<TfrmFakturiranjeIspisSaldoZakljucakBlagajne>(nullptr, conn));
        f->show();
        f->Izaberi(*f->grpPoslovnaJedinica, centar);
        // The window opens on today's date; without this line the figures would depend on the day
        // the tests are run.
        f->dtpZaDatum->SetDate(QDate(2026, 3, 10));
    }
    // The window works on conn, so it is destroyed before the base fixture takes down its own
    // part.
    void TearDown() override {
        f.reset();
        FiksturaAnaliza::TearDown();
    }
    // Reads the mark from the table: NULL means the day is not closed, 1 that it is. The row is
    // looked up by business unit and date without the document kind, so the tests rely on one row
    // for a unit and day.
    QVariant zakljucena(const char* datum = "2026-03-10") {
        return vlasnik().ExecuteScalar(
            "SELECT Zakljucena FROM FakturiranjeStatusiBlagajne WHERE PoslovnaJedinicaID = " + q(centar) +
            " AND Datum = '" + datum + "'");
    }
    // Balance and closing share one button; the title choice decides which of them runs. click()
    // returns after the window's handler has finished, so results can be checked at once. The
    // choice stays on the closing afterwards, and a test that then wants a balance has to switch
    // it back.
    void zakljucak() {
        f->rbNaslovZakljucak->setChecked(true);
        f->btnPrikazi->click();
    }
};

// An amount as its shortest decimal text ("37.5", "100").
QString c(rtl::Currency x) {
    // Four decimals are written first so that a decimal point is always there to stop the
    // trimming: "100.0000" loses ".0000" and gives "100", "37.5000" gives "37.5", and zero gives
    // "0". Applied to a bare "100" the same pattern would leave "1".
    return QString::number(x.toDouble(), 'f', 4).remove(QRegularExpression("\\.?0+$"));
}

} // namespace

TEST_F(ZakljucakProdajneBlagajne, TheBalanceSumsTheDayByPaymentKindAndChangesNothing) {
    // The window opens on the workstation's cash-sale kind and today's date.
    EXPECT_EQ(f->grpDokument->le->currentText(), QString::fromUtf8("Računi krajnja potrošnja"));
    f->btnPrikazi->click();
    // A reference to the window's last figures, not a copy, so it is read before anything else is
    // clicked.
    const PodaciSaldaProdaje& p = f->zadnji;
    // The payment kinds add up to the turnover: 37.5 + 30 + 20 + 15 + 0 = 102.5. The card reward
    // of 2 stays outside it, and the float joins the cash alone: 37.5 + 100 = 137.5.
    const std::pair<const char*, rtl::Currency> ocekivano[] = {
        {"gotovina", rtl::Currency::fromDouble(37.5)},
        {"kartice", rtl::Currency::fromInt(30)},
        {"transakcijski", rtl::Currency::fromInt(20)},
        {"kredit", rtl::Currency::fromInt(15)},
        {"ostalo", rtl::Currency()},
        {"ukupno", rtl::Currency::fromDouble(102.5)},
        {"nagrada kartice", rtl::Currency::fromInt(2)},
        {"ukupno nagrada", rtl::Currency::fromInt(2)},
        {"polog", rtl::Currency::fromInt(100)},
        {"gotovina + polog", rtl::Currency::fromDouble(137.5)}};
    // Paired with the list above by position, so both must keep the same order and length. The
    // transaction-account amount is carried in IznosCekovi.
    const rtl::Currency stvarno[] = {p.IznosGotovina, p.IznosKartice,  p.IznosCekovi,    p.IznosKredit,
                                     p.IznosOstalo,   p.UkupnoPromet,  p.NagradaKartice, p.UkupnoNagrada,
                                     p.IznosPologa,   p.GotovinaIPolog};
    for (size_t i = 0; i < std::size(ocekivano); ++i)
        EXPECT_EQ(c(stvarno[i]), c(ocekivano[i].second)) << ocekivano[i].first;
    // The range takes in number 5, the cancellation receipt checked further down.
    EXPECT_EQ(p.OdBroja + "-" + p.DoBroja, "1-5");
    // ASSERT rather than EXPECT, since the indexing that follows would run past a shorter list.
    ASSERT_EQ(p.Porezi.size(), 2);
    // Both rates together give back the turnover: 28.57 + 1.43 = 30 and 58 + 14.5 = 72.5, in all
    // 102.5. The 5 % pair is rounded because 30 / 1.05 does not come out even; the 25 % pair is
    // exact and is compared unrounded.
    EXPECT_EQ(c(p.Porezi[0].PDVPosto) + " " + c(p.Porezi[0].Osnovica.roundedTo(2)) + " " +
                  c(p.Porezi[0].Porez.roundedTo(2)),
              "5 28.57 1.43");
    EXPECT_EQ(c(p.Porezi[1].PDVPosto) + " " + c(p.Porezi[1].Osnovica) + " " + c(p.Porezi[1].Porez),
              "25 58 14.5");
    ASSERT_EQ(p.Kartice.size(), 1);
    // The card's amount includes its reward: 30 + 2 = 32.
    EXPECT_EQ(p.Kartice[0].first + " " + c(p.Kartice[0].second), "Visa 32");
    ASSERT_EQ(p.Stornirani.size(), 1);
    EXPECT_EQ(p.Stornirani[0].Broj + " " + c(p.Stornirani[0].IznosStorno), "5 -12.5");
    // No printer: the page in the viewer.
    const QString html = izvjestaj();
    // The page writes amounts with a decimal comma. 167,50 is cash, cards and float: 37,50 + 30 +
    // 100.
    for (const char* dio :
         {"<title>Prodaja - Saldo blagajne</title>", "UKUPNO : </td>", ">102,50</td>",
          "Gotovina + kartice + polog:", "<b>167,50</b>", "STORNIRANI RAČUNI NA DATUM 10.03.2026"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio;
    // A balance may be taken any number of times in a day, so it must leave the mark NULL and
    // start no backup.
    EXPECT_TRUE(zakljucena().isNull());
    EXPECT_EQ(backupa, 0);
}

TEST_F(ZakljucakProdajneBlagajne, TheClosingMarksTheDayOnceAndStartsTheBackup) {
    zakljucak();
    EXPECT_EQ(zakljucena().toInt(), 1);
    EXPECT_EQ(backupa, 1);
    EXPECT_TRUE(f->zadnjiHtml.join("\n").contains(QString::fromUtf8("ZAKLJUČAK BLAGAJNE")));
    // A second closing of the same day is refused and writes nothing; no second backup.
    f->zadnjiHtml.clear();
    zakljucak();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8(kVecZakljucena));
    EXPECT_TRUE(f->zadnjiHtml.isEmpty());
    EXPECT_EQ(backupa, 1);
    // A refusal must give the button back: click() on a disabled button does nothing, and the
    // cashier could not go on to another day.
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

TEST_F(ZakljucakProdajneBlagajne, AnOpenDocumentOfTheDayHoldsTheClosingBack) {
    // Receipt 8 falls on the same day and business unit as the closing, which is what makes it
    // count against it.
    const QString r8 = dokument(rkp, 8, "2026-03-10", "Gotovina", "4", 4); // still in preparation
    stavka(r8, kruh, 4, 1, 5, 0.8);
    zakljucak();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8(kNisuZakljuceniRacuni));
    EXPECT_TRUE(zakljucena().isNull());
    EXPECT_EQ(backupa, 0);
    // Once it is closed the day closes.
    status(r8, zZ);
    // Nothing but the document's status has changed, and the window is still the same one, so the
    // check for open documents has to be made anew at each closing.
    zakljucak();
    EXPECT_EQ(zakljucena().toInt(), 1);
}

TEST_F(ZakljucakProdajneBlagajne, ADayWithoutAStatusRowIsClosedAllTheSameAndTheKindsBackupSwitchHolds) {
    // Set after the window is already open, so the expected 0 backups hold only if the switch is
    // read later than that.
    vlasnik().Execute("UPDATE FakturiranjeDokumenti SET NeRadiBackup = 1 WHERE ID = " + q(rkp));
    // The fixture's status row is for 10.3., so the closing has to create the row for this day
    // itself, float included.
    f->dtpZaDatum->SetDate(QDate(2026, 3, 11));
    zakljucak();
    EXPECT_EQ(zakljucena("2026-03-11").toInt(), 1);
    EXPECT_EQ(c(f->zadnji.IznosPologa), "100"); // the kind's default float
    // The stored float goes through Currency and c(), so the column's trailing zeros do not
    // matter. Text that cannot be parsed becomes 0 and fails the comparison.
    EXPECT_EQ(
        c(rtl::Currency::parse(vlasnik()
                                   .ExecuteScalar("SELECT IznosPologa FROM FakturiranjeStatusiBlagajne WHERE "
                                                  "Datum = '2026-03-11'")
                                   .toString())
              .value_or(rtl::Currency())),
        "100");
    EXPECT_EQ(backupa, 0);
}

TEST_F(ZakljucakProdajneBlagajne, AKindWithoutFiscalMarkIsASalesRecapitulation) {
    vlasnik().Execute("UPDATE FakturiranjeDokumenti SET FiskalnaOznakaBlagajne = NULL WHERE ID = " + q(rkp));
    f->btnPrikazi->click();
    // value(0) yields an empty entry when no message was shown, so a missing notice fails the
    // check instead of reading outside the list.
    EXPECT_TRUE(seam.shown().value(0).text.startsWith(QStringLiteral("Ovo nije saldo/zaključak blagajne")));
    const QString html = f->zadnjiHtml.join("\n");
    EXPECT_TRUE(html.contains("REKAPITULACIJA PRODAJE - SALDO BLAGAJNE"));
    EXPECT_TRUE(html.contains("Dokumenti:"));
    // A recapitulation is no register balance, so the float has no line in it.
    EXPECT_FALSE(html.contains("Polog:"));
}

TEST_F(ZakljucakProdajneBlagajne, TheReceiptPrinterGetsTheFortyColumnClosing) {
    testsupport::FakeRawPrinter printer;
    // The name "Epson" ties the raw printer to its POSPrinteri row. Index 0 below is the place in
    // this list, and mark 1 is the row's Oznaka.
    shell::PostaviRawPrintere({{"Epson", printer.uri()}});
    vlasnik().Execute("INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica, POSSaldoZakljucakZaglavlje, "
                      "POSSaldoZakljucakPodnozje) VALUES (1, 'Epson', '', 'TRGOVINA DRAVIK', 'HVALA')");
    framework::izvjestaj::reportEnvironment().indexPosPrintera = 0;
    framework::izvjestaj::reportEnvironment().oznakaPosPrintera = 1;
    zakljucak();
    // Waits for the job to arrive at the fake printer; the size check then guards poslano[0].
    const QList<QByteArray> poslano = printer.waitForJobs(1);
    ASSERT_EQ(poslano.size(), 1);
    QStringList redovi = framework::izvjestaj::fromCp1250(poslano[0]).split("\r\n");
    // Drops the empty strings left by the line breaks after the footer. Blank lines inside the
    // print hold one space, so they are not empty and stay in the comparison.
    while (!redovi.isEmpty() && redovi.last().isEmpty())
        redovi.removeLast();
    // Pads to the full width and cuts what is longer, as a fixed-width line needs. The expected
    // texts have no diacritics: the kind "Računi krajnja potrošnja" is printed as "RACUNI KRAJNJA
    // POTROSNJA".
    const auto p = [](const char* t, int n) { return QString::fromUtf8(t).leftJustified(n, ' ', true); };
    // Worked by hand: labels of 20 (28 in the balance) columns, amounts right-aligned in 10 (12).
    // The print starts with the printer's reset (ESC @); a code page it does not know sets no table.
    const QStringList ocekivano = {"\x1B@TRGOVINA DRAVIK",
                                   " ",
                                   p("ZAKLJUCAK BLAGAJNE", 40),
                                   " ",
                                   p("PJ: C1 Centar", 40),
                                   p("RACUNI KRAJNJA POTROSNJA", 40),
                                   p("1", 40),
                                   "Datum: 10.03.2026",
                                   " ",
                                   p("Racuni:   1 - 5", 30),
                                   "Polog:                  100,00",
                                   " ",
                                   " ",
                                   "Gotovina:                37,50",
                                   "Transakcijski:           20,00",
                                   "Kartice:                 30,00",
                                   "Kredit:                  15,00",
                                   "Ostalo:                   0,00",
                                   " ",
                                   "UKUPNO:                 102,50",
                                   " ",
                                   "Nagrada kartice:          2,00",
                                   " ",
                                   "UKUPNO NAGRADA:           2,00",
                                   " ",
                                   "Kartice + Nagrada:       32,00",
                                   " ",
                                   "UKUPNO + NAGRADA:       104,50",
                                   " ",
                                   p("RAZRADA POREZA", 30),
                                   p("Stopa   Osnovica      Porez", 27),
                                   p("RAZRADA IZNOSA NA KARTICE", 30),
                                   p("Kartica               Iznos", 27),
                                   "Visa                  32,00",
                                   " ",
                                   "5 %        28,57       1,43",
                                   "25 %       58,00      14,50",
                                   " ",
                                   p("S A L D O : ", 20),
                                   "GOTOVINA + POLOG:                 137,50",
                                   "GOTOVINA + NAGRADA + POLOG:       139,50",
                                   "GOTOVINA + KARTICE + POLOG:       167,50",
                                   "GOT.+ KART.+ NAGRADA+ POLOG:      169,50",
                                   " ",
                                   "STORNIRANI RACUNI NA DATUM: 10.03.2026",
                                   " ",
                                   "    Broj RN. Djelatnik                  ",
                                   "             Vrijeme   Storno      Iznos",
                                   " ",
                                   "          5. Ana Anic  ",
                                   "             09:15     -12,50     -12,50",
                                   " ",
                                   "UKUPNO:                -12,50     -12,50",
                                   " ",
                                   "HVALA"};
    // Compared as one text, so a failure shows the differing lines in context and a missing line
    // cannot upset any indexing. The balance lines build on one another: 37,50 + 100 = 137,50;
    // with the reward of 2 it is 139,50; with cards instead 167,50; with both 169,50.
    EXPECT_EQ(redovi.join("\n").toStdString(), ocekivano.join("\n").toStdString());
    EXPECT_EQ(zakljucena().toInt(), 1);
}

TEST_F(ZakljucakProdajneBlagajne, TheChangeoverSplitIsStoredWithTheClosingAndReadBackOnceClosed) {
    // In the changeover (test mode) the closing asks the kuna in the drawer. Cancelling closes nothing.
    f->cbIspisSaldoZakljucakUTestModu->setChecked(true);
    // Stands for the cashier cancelling the question. The day must then stay open, with no backup,
    // so that the closing can be repeated below.
    seam.onDialog([](QDialog&) { return int(QDialog::Rejected); });
    zakljucak();
    EXPECT_TRUE(zakljucena().isNull());
    EXPECT_EQ(backupa, 0);
    // Worked by hand at 7,5345: cash 37,50 EUR and float 100,00; 376,73 HRK (50,00 EUR) in the
    // drawer is more than the cash (282,54 HRK), so the cash is all kuna (0,00 EUR); cash and float
    // less the kuna leave 87,50 EUR, and the float at the end keeps its 100,00: 87,50 EUR and
    // 12,50 EUR in kuna, 94,18 HRK.
    seam.onDialog([](QDialog& d) {
        // Another dialog would give a null pointer here; it is reported and rejected, so the
        // closing stops. EXPECT is used because ASSERT needs a function returning void, and this
        // lambda returns the dialog's result.
        auto* dodatno = dynamic_cast<pos::zakljucak::TfrmSaldoZakljucakBlagajneDodatno*>(&d);
        EXPECT_TRUE(dodatno);
        if (!dodatno)
            return int(QDialog::Rejected);
        // The cashier's steps in order: enter the amount, leave the field, confirm. setValue()
        // moves no focus, so leaving the field is called explicitly. The dialog's own result is
        // returned, not a fixed acceptance, so a confirmation that did not go through would show.
        dodatno->polje(pos::zakljucak::RekapitulacijaGotovine::GotovinaPlusPologHRK)->setValue(376.73);
        dodatno->izlaz(pos::zakljucak::RekapitulacijaGotovine::GotovinaPlusPologHRK);
        dodatno->btnPotvrdiClick();
        return dodatno->result();
    });
    zakljucak();
    EXPECT_EQ(zakljucena().toInt(), 1);
    EXPECT_EQ(backupa, 1);
    // Four amounts in one text; with || a single NULL makes the whole result NULL, so an amount
    // left unstored fails too. Kuna are rounded to two decimals before storing: 37.50 x 7.5345 =
    // 282.54375 becomes 282.5400, and 12.50 x 7.5345 = 94.18125 becomes 94.1800.
    EXPECT_EQ(
        vlasnik()
            .ExecuteScalar("SELECT GotovinaHRK || '/' || GotovinaEUR || '/' || IznosPologaNaKrajuHRK || '/' "
                           "|| IznosPologaNaKrajuEUR FROM FakturiranjeStatusiBlagajne WHERE Datum = "
                           "'2026-03-10'")
            .toString(),
        "282.5400/0.0000/94.1800/87.5000");
    EXPECT_TRUE(f->zadnjiHtml.join("\n").contains("282,54 HRK"));
    // The balance of the closed day asks nothing (an unscripted dialog fails) and prints the stored split.
    f->rbNaslovSaldo->setChecked(true);
    // Test mode is still ticked, so the split is still printed, now from the amounts stored in the
    // status row.
    f->btnPrikazi->click();
    const QString html = f->zadnjiHtml.join("\n");
    for (const char* dio : {"282,54 HRK", "0,00 EUR", "94,18 HRK", "87,50 EUR"})
        EXPECT_TRUE(html.contains(dio)) << dio;
    // Still the one backup of the closing; the balance after it adds none.
    EXPECT_EQ(backupa, 1);
}
