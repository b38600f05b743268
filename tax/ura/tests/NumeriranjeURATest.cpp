// The numbering of the non-profit book's rows as the print with its file runs it: a reader who
// may only open the ledger is refused in words (no database error, nothing numbered), and a
// period refused for earlier unnumbered rows brings the bookkeeper back to its from-date.
#include "KnjigaURAFixture.h"

#include <QTabWidget>

using namespace uratest;

namespace {

using FormaNeprofitno = tax::ura::TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301;

// Prints the non-profit book with its file ticked and reads both the dialogs and the row's stored
// number to see what the print did. SetUp leaves one invoice of 12 January 2026 without a number,
// and the tests meet it as a reader, as the bookkeeper, and from a February period that it blocks.
// Each test clears the dialogs just before the print, so poruke() returns only what the print
// itself said.
class NumeriranjeURA : public KnjigaURA {
protected:
    QString racun1;

    void SetUp() override {
        KnjigaURA::SetUp();
        // A skip raised in the base SetUp ends only that function, so it is asked for here before
        // the invoice is written.
        if (IsSkipped())
            return;
        knjigovodstvo = QStringLiteral("Neprofitno");
        racun1 = racun({2026, 1, 12}, suite().uraHR, partner("Dobavljač", suite().hr, "69435151530"), "N-1",
                       {{"Osnovica25", "400"}, {"Pretporez25MSO", "100"}, {"UkupniIznos", "500"}});
    }

    // A row without a number reads as the text NULL, which no assigned number can equal.
    QString rbrNeprofitno(const QString& stavka) {
        return tekst("SELECT coalesce(RbrKnjigeURA::text, 'NULL') FROM NeprofitnoURA WHERE StavkaID = " +
                     lit(stavka));
    }

    QStringList poruke() {
        QStringList p;
        for (const auto& d : dialogs.shown())
            p << d.text;
        return p;
    }
};

} // namespace

TEST_F(NumeriranjeURA, AReaderWithoutTheRightToChangeIsRefusedInWordsAndNothingIsNumbered) {
    // The process id keeps the user names of two runs at the same time apart.
    const QString citatelj = "welmo_test_ura_citatelj_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(citatelj, "Lozinka.1");
    testsupport::dajPravoModulaKorisniku(citatelj, "Neprofitno knjigovodstvo", "Pristup");
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(citatelj, "Lozinka.1");
    // The hooks take bare pointers while veza stays the owner, and they are switched before the
    // form is opened.
    framework::shellHooks().connMain = veza.get();
    framework::izvjestaj::reportEnvironment().connection = veza.get();
    auto* f = forma<FormaNeprofitno>({2026, 1, 1}, {2026, 1, 31});
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(poruke(),
              QStringList({"Redne brojeve Knjige URA za Obrazac URA može dodijeliti samo korisnik s "
                           "pravom izmjene modula Neprofitno knjigovodstvo.\r\nKnjigu s XML "
                           "datotekom može ispisati samo takav korisnik."}));
    EXPECT_EQ(rbrNeprofitno(racun1), "NULL");
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    // Both hooks go back to the bookkeeper before veza is destroyed at the end of the test. The
    // checks above are EXPECTs for this reason: a failing ASSERT would return early and leave the
    // hooks pointing at a dead connection.
    framework::shellHooks().connMain = &korisnik;
    framework::izvjestaj::reportEnvironment().connection = &korisnik;
}

TEST_F(NumeriranjeURA, TheBookkeeperWithTheRightNumbersTheRowsOfThePeriod) {
    auto* f = forma<FormaNeprofitno>({2026, 1, 1}, {2026, 1, 31});
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(rbrNeprofitno(racun1), "1");
    for (const QString& p : poruke())
        EXPECT_FALSE(p.contains("Redne brojeve")) << p.toStdString();
}

TEST_F(NumeriranjeURA, ARefusedPeriodTakesTheFocusToItsFromDate) {
    auto* f = forma<FormaNeprofitno>({2026, 2, 1}, {2026, 2, 28});
    f->cbFormirajXmlDatoteku->click();
    // The file's tab and a control outside the dates are made current first, so the return to
    // tsOsnovno can only come from the refusal.
    f->pcOpcije->setCurrentWidget(f->tsObrazacURA);
    f->cbFormirajXmlDatoteku->setFocus();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_FALSE(poruke().isEmpty());
    EXPECT_EQ(poruke().first(), "Zbog ispravnog iniciranja Rbr. Knjige URA\r\nprvo izaberite period od "
                                "1.1.2026. do 01.02.2026.");
    EXPECT_EQ(f->pcOpcije->currentWidget(), f->tsOsnovno);
    // The date control may pass the focus to a child of its own, so a descendant counts as well.
    QWidget* fokus = f->focusWidget();
    EXPECT_TRUE(fokus == f->dtpOdDatuma || f->dtpOdDatuma->isAncestorOf(fokus));
    EXPECT_EQ(rbrNeprofitno(racun1), "NULL");
}
