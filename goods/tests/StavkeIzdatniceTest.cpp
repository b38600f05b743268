// Issue-note lines on the stock form as a stock clerk: a line changed or deleted gives what
// it consumed back to the receipts, so the receipts' open quantities and the next issue's
// purchase price follow the lines that stand.
#include "SkladisniDokumentFixture.h"

#include <QMessageBox>

namespace {

class StavkeIzdatnice : public SkladisniDokumentFixture {
protected:
    // A receipt of the gasket: 2,5 at 100,00 and 5 at 40,00 (lines 1 and 2), then the issue
    // notes' form with a new header.
    void primkaPaIzdatnica() {
        seam.allowUnscriptedNotices(true);
        otvori("Primke", "Primke");
        novoZaglavlje();
        stavkaPrimke(roba[2], "100", 0, 2.5);
        tipka(Qt::Key_Plus);
        stavkaPrimke(roba[2], "40", 0, 5);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        delete forma.data();
        otvori("Izdatnice", "Izdatnice");
        novoZaglavlje();
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    // The receipt lines' open quantities, in line order.
    QString otvoreno() {
        return tekst("SELECT string_agg(StanjeNabavno::text, ';' ORDER BY RedniBroj) FROM FakturiranjeStavke "
                     "WHERE UlaznaKolicina <> 0");
    }
    // The current line (new or edited) with the quantity, saved; its purchase price and value.
    QString izdaj(double kolicina) {
        if (!ado::InEditModes(forma->qStavke->State()))
            tipka(Qt::Key_Plus);
        if (forma->qStavke->State() == ado::dsInsert)
            postavi(s("RobaID"), roba[2]);
        postavi(s("IzlaznaKolicina"), kolicina);
        tipka(Qt::Key_F12);
        EXPECT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return tekst(
            "SELECT IzlaznaNabavnaCijena || '/' || IzlaznaNabavnaCijenaIznos FROM FakturiranjeStavke "
            "WHERE ID = " +
            lit(s("ID").AsString()));
    }
    void izmijeni(const QString& stavka, double kolicina) {
        ASSERT_TRUE(forma->qStavke->Locate("ID", stavka));
        tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
        ASSERT_EQ(forma->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
        izdaj(kolicina);
    }
};

TEST_F(StavkeIzdatnice, AnEditedIssueLineGivesBackWhatItConsumedBeforeItIsCostedAgain) {
    primkaPaIzdatnica();
    EXPECT_EQ(izdaj(1), "100.0000/100.0000");
    const QString prva = s("ID").AsString();
    EXPECT_EQ(otvoreno(), "1.5000;5.0000");
    // 1 -> 0,5: of the first receipt line 2,5 - 0,5 stay open, as the stock 7,5 - 0,5 shows.
    izmijeni(prva, 0.5);
    EXPECT_EQ(otvoreno(), "2.0000;5.0000");
    EXPECT_DOUBLE_EQ(stanje(roba[2]), 7);
    EXPECT_EQ(tekst("SELECT sum(Kolicina)::text FROM FakturiranjeNabavnaCijena WHERE FakturiranjeIzlazID = " +
                    lit(prva)),
              "0.5000");
    // Saved again unchanged, nothing more is consumed.
    izmijeni(prva, 0.5);
    EXPECT_EQ(otvoreno(), "2.0000;5.0000");
    // The next issue of 2,5: 2 at 100,00 and 0,5 at 40,00 = 220,00, 88,00 a piece.
    EXPECT_EQ(izdaj(2.5), "88.0000/220.0000");
    EXPECT_EQ(otvoreno(), "0.0000;4.5000");
    // Raised to 3 it consumes anew: 2 at 100,00 and 1 at 40,00 = 240,00.
    izmijeni(s("ID").AsString(), 3);
    EXPECT_EQ(
        tekst("SELECT IzlaznaNabavnaCijenaIznos::text FROM FakturiranjeStavke WHERE IzlaznaKolicina = 3"),
        "240.0000");
    EXPECT_EQ(otvoreno(), "0.0000;4.0000");
}

TEST_F(StavkeIzdatnice, ADeletedIssueLineGivesItsQuantityBackToTheReceipts) {
    primkaPaIzdatnica();
    izdaj(0.5);
    const QString mala = s("ID").AsString();
    EXPECT_EQ(izdaj(2.5), "88.0000/220.0000");
    EXPECT_EQ(otvoreno(), "0.0000;4.5000");
    ASSERT_TRUE(forma->qStavke->Locate("ID", mala));
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite obrisati zapis?"));
    tipka(Qt::Key_Minus);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE ID = " + lit(mala)), "0");
    EXPECT_EQ(otvoreno(), "0.5000;4.5000");
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeNabavnaCijena WHERE FakturiranjeIzlazID = " + lit(mala)),
        "0");
    // The next issue of 1: 0,5 at 100,00 and 0,5 at 40,00 = 70,00.
    EXPECT_EQ(izdaj(1), "70.0000/70.0000");
    EXPECT_EQ(otvoreno(), "0.0000;4.0000");
}

TEST_F(StavkeIzdatnice, AReceiptLineSavedAgainKeepsWhatTheIssuesTookOfIt) {
    primkaPaIzdatnica();
    EXPECT_EQ(izdaj(1), "100.0000/100.0000");
    const QString izdano = s("ID").AsString();
    EXPECT_EQ(otvoreno(), "1.5000;5.0000");
    // The clerk opens the receipt again and saves its first line once more.
    delete forma.data();
    otvori("Primke", "Primke");
    tipka(Qt::Key_F9);
    ASSERT_TRUE(forma->qStavke->Locate("RedniBroj", 1));
    tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
    ASSERT_EQ(forma->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // 2,5 received, 1 issued: 1,5 stay open, as before.
    EXPECT_EQ(otvoreno(), "1.5000;5.0000");
    // The issue deleted gives its 1 back: the receipt is open in full, not above it.
    delete forma.data();
    otvori("Izdatnice", "Izdatnice");
    tipka(Qt::Key_F9);
    ASSERT_TRUE(forma->qStavke->Locate("ID", izdano));
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite obrisati zapis?"));
    tipka(Qt::Key_Minus);
    EXPECT_EQ(otvoreno(), "2.5000;5.0000");
    // The next issue of 3: 2,5 at 100,00 and 0,5 at 40,00 = 270,00, 90,00 a piece.
    EXPECT_EQ(izdaj(3), "90.0000/270.0000");
    EXPECT_EQ(otvoreno(), "0.0000;4.5000");
    EXPECT_DOUBLE_EQ(stanje(roba[2]), 4.5);
}

} // namespace
