// The payment dialog of a till whose card payments go through the terminal, driven offscreen
// against the scripted terminal: for each way the terminal can answer, the receipt is written
// exactly when an approved transaction stands behind it, and that transaction is linked to it.
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "KukeZaslonaNaplate.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCardTerminal.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using postest::g;
using testsupport::FakeCardTerminal;

class NaplataKarticom : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    FakeCardTerminal terminal;
    postest::Blagajna b{c};
    pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    pos::prodaja::RobaZaStavku sok = b.roba("Sok", 2.50, 13);

    void SetUp() override {
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStavke");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja");
        c.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkePaymentPOS");
        // The till's receipts' kind is the fixture's; the terminal is added in the terminals'
        // register and chosen in the till's.
        const QString pos =
            postest::spremiURegistarPOS("TfrmPostavkePaymentPOS", {{"Oznaka", "ePay"},
                                                                   {"NazivTerminala", "62350498"},
                                                                   {"TCP_IP", "127.0.0.1"},
                                                                   {"TCP_Port", terminal.portTekst()},
                                                                   {"TCP_Timeout", 400}});
        ASSERT_FALSE(pos.isEmpty());
        ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                                  {{"PaymentPosID", postest::uViticama(pos)}}, b.ro));
        // The terminal names the card "MASTERCARD": the receipt takes the shipped card kind.
        postest::sifra(c, "FakturiranjeKartice", "Naziv = 'Mastercard'");
    }

    // Two coffees and a juice (3,20 + 2,50 = 5,70) on the position.
    void racun(int pozicija) {
        pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(pozicija));
        pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), pozicija);
        upis.DodajStavku(kava, 2, std::nullopt, b.datum);
        upis.DodajStavku(sok, 1, std::nullopt, b.datum);
        pos::prodaja::ZakljucakProdaje(c, b.t, pozicija).SpremiUkupanIznos();
        c.Execute(
            "UPDATE " + b.t.Zaglavlja +
            " SET Gotovina = 0, Kartice = 5.70, Uplata = 0, Cekovi = 0, IznosNaDokument = 0, Kredit = 0, "
            "Ostalo = 0, Odgoda = 0 WHERE Pozicija = " +
            QString::number(pozicija));
    }
    int broj(const QString& sql) { return c.ExecuteScalar(sql).toInt(); }
};

} // namespace

TEST_F(NaplataKarticom, TheReceiptIsWrittenExactlyWhenTheTerminalApproved) {
    const struct {
        const char* opis;
        FakeCardTerminal::Skripta skripta;
        bool izdan;
        bool potvrdjen;     // the outcome was confirmed back to the terminal
        const char* poruka; // the start of what the cashier is told
    } slucajevi[] = {
        {"approved", FakeCardTerminal::odobri(), true, true, ""},
        {"declined", FakeCardTerminal::odbij(), false, true, "Terminal je odbio karticu; račun nije izdan."},
        {"time-out", {FakeCardTerminal::zadrzi()}, false, false, "ERROR [Cli Socket - Connection]: "},
        {"dropped mid-transaction",
         {FakeCardTerminal::okvir("001|62350498|17|Kartica"), FakeCardTerminal::zatvori()},
         false,
         false,
         "Terminal nije potvrdio plaćanje; račun nije izdan."},
        {"garbled, then silence",
         {FakeCardTerminal::bajtovi("\x02\xff\x10smece\x03\x00"), FakeCardTerminal::zadrzi()},
         false,
         false,
         "ERROR [Cli Socket - Connection]: "},
        {"a cut-off frame",
         {FakeCardTerminal::bajtovi("\x02"
                                    "010|6235"),
          FakeCardTerminal::zatvori()},
         false,
         false,
         "ERROR [Cli Socket - Connection]: "},
        {"the approval arrives after the till gave up",
         {FakeCardTerminal::cekaj(700), FakeCardTerminal::odgovor(1)},
         false,
         false,
         "ERROR [Cli Socket - Connection]: "},
    };
    int pozicija = 0, izdanih = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        racun(++pozicija);
        terminal.dodaj(s.skripta);
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, pozicija, nullptr);
        postest::SpojiZaslonBezPopusta(d, c, b, pozicija);
        d.epay_posterminal = true;
        d.Pripremi();
        d.gumbiDodaj[pos::naplata::NacinPlacanja::Kartice]->click();
        ASSERT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Kartice]->value(), 5.70);
        seam.clear();
        d.btnPotvrdiBezIspisa->click();
        const QString prikazano = seam.shown().isEmpty() ? QString() : seam.shown().first().text;
        EXPECT_TRUE(*s.poruka ? prikazano.startsWith(QString::fromUtf8(s.poruka)) : prikazano.isEmpty())
            << prikazano.toStdString();
        EXPECT_EQ(d.RacunKorektan, s.izdan);
        EXPECT_EQ(terminal.zahtjevi().last().startsWith("62350498|030|"), s.potvrdjen);
        // The journal and the receipts agree: each receipt has its approved transaction, and
        // no approved transaction is left without its receipt.
        const int racuna = broj("SELECT count(*) FROM POSBlagajnaZaglavlja");
        EXPECT_EQ(racuna, izdanih += s.izdan);
        EXPECT_EQ(broj("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS WHERE StatusTransakcije = 1"),
                  racuna);
        EXPECT_EQ(broj("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS WHERE StatusTransakcije = 1 AND "
                       "POSBlagajnaZaglavljaID = '00000000-0000-0000-0000-000000000000'"),
                  0);
        if (s.izdan) {
            EXPECT_EQ(
                c.ExecuteScalar("SELECT concat_ws('|', p.Status, p.IznosTransakcije, z.Kartice, k.Naziv) "
                                "FROM POSBlagajnaZaglavljaPaymentPOS p JOIN POSBlagajnaZaglavlja z ON z.ID = "
                                "p.POSBlagajnaZaglavljaID LEFT JOIN FakturiranjeKartice k ON k.ID = "
                                "z.KarticaID WHERE p.ID = " +
                                g(d.POSBlagajnaZaglavljaPaymentPOS_ID))
                    .toString(),
                "END TRANSACTION|5.7000|5.7000|Mastercard");
        }
    }
    EXPECT_TRUE(terminal.greske().isEmpty()) << terminal.greske().join("; ").toStdString();
}

// A card part on a till whose terminal cannot be asked (its settings row has no terminal name, or
// the till points at a row that is gone): nothing reaches the terminal, so no receipt is written
// as paid by card; the cashier is told why.
TEST_F(NaplataKarticom, ACardPartTheTerminalCannotBeAskedForWritesNoReceipt) {
    const struct {
        const char* opis;
        QString priprema;
    } slucajevi[] = {
        {"a terminal row without its name", "UPDATE PostavkePaymentPOS SET NazivTerminala = NULL"},
        {"the till's terminal row deleted", "DELETE FROM PostavkePaymentPOS"},
    };
    int pozicija = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        testsupport::vlasnikVeze(c).Execute(s.priprema);
        racun(++pozicija);
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, pozicija, nullptr);
        postest::SpojiZaslonBezPopusta(d, c, b, pozicija);
        d.epay_posterminal = true;
        d.Pripremi();
        d.gumbiDodaj[pos::naplata::NacinPlacanja::Kartice]->click();
        ASSERT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Kartice]->value(), 5.70);
        seam.clear();
        d.btnPotvrdiBezIspisa->click();
        ASSERT_FALSE(seam.shown().isEmpty());
        EXPECT_EQ(seam.shown().first().text.toStdString(),
                  "Nedostaje naziv terminala.\r\nKartica nije naplaćena; račun nije izdan.");
        EXPECT_FALSE(d.RacunKorektan);
        EXPECT_EQ(broj("SELECT count(*) FROM POSBlagajnaZaglavlja"), 0);
        EXPECT_EQ(broj("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS"), 0);
    }
    EXPECT_TRUE(terminal.zahtjevi().isEmpty());
}

// The card is approved and then the receipt cannot be written (the till's day was closed
// meanwhile): the charge is reversed on the terminal at once and the cashier is told; nothing is
// written. Once the day is open again the cashier's next try charges the card once. When the
// terminal refuses the reversal, the cashier is told the money stands charged, and the next try
// takes that transaction for the receipt without charging the card again.
TEST_F(NaplataKarticom, AChargeWhoseReceiptIsNotWrittenIsReversedAndTheRetryChargesOnce) {
    const struct {
        const char* opis;
        FakeCardTerminal::Skripta storno;
        bool stornirano;
        const char* poruka; // the end of what the cashier is told (%1: the sale's number)
    } slucajevi[] = {
        {"the terminal reverses", FakeCardTerminal::odobri(), true,
         "Račun nije izdan, a kartica je bila naplaćena: kartična transakcija br. %1 (5,70 EUR) stornirana "
         "je na terminalu."},
        {"the terminal refuses the reversal", FakeCardTerminal::odbij(), false,
         "Storno transakcije br. %1 nije proveden.\r\nTransakcija čeka svoj račun i ponudit će se pri "
         "sljedećoj naplati na ovom terminalu, bez nove naplate."},
    };
    int pozicija = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
        c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, "
                  "Zakljucena) VALUES (" +
                  g(b.pj) + ", " + g(b.blagajna) + ", '" + b.datum.toString(Qt::ISODate) + "', 1)");
        racun(++pozicija);
        const int prije = static_cast<int>(terminal.zahtjevi().size());
        const QString broj1 = QString::number(1001 + prije);
        terminal.dodaj(FakeCardTerminal::odobri()); // the sale
        terminal.dodaj({});                         // its confirmation
        terminal.dodaj(s.storno);                   // the reversal
        terminal.dodaj({});                         // its confirmation
        {
            pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, pozicija, nullptr);
            postest::SpojiZaslonBezPopusta(d, c, b, pozicija);
            d.epay_posterminal = true;
            d.Pripremi();
            d.gumbiDodaj[pos::naplata::NacinPlacanja::Kartice]->click();
            seam.clear();
            d.btnPotvrdiBezIspisa->click();
            EXPECT_FALSE(d.RacunKorektan);
            ASSERT_FALSE(seam.shown().isEmpty());
            const QString prikazano = seam.shown().last().text;
            EXPECT_TRUE(prikazano.contains(QString::fromUtf8(pos::naplata::kDanBlagajneZakljucen).trimmed()))
                << prikazano.toStdString();
            EXPECT_TRUE(prikazano.endsWith(QString::fromUtf8(s.poruka).arg(broj1)))
                << prikazano.toStdString();
        }
        const QStringList z = terminal.zahtjevi().mid(prije);
        ASSERT_EQ(z.size(), 4);
        EXPECT_TRUE(z[0].startsWith("62350498|010||570|")) << z[0].toStdString();
        EXPECT_TRUE(z[2].startsWith("62350498|014|" + broj1 + "|570|")) << z[2].toStdString();
        EXPECT_EQ(broj("SELECT count(*) FROM POSBlagajnaZaglavlja"), pozicija - 1);
        const QString bezRacuna =
            "SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS WHERE StatusTransakcije = 1 "
            "AND POSBlagajnaZaglavljaID = '00000000-0000-0000-0000-000000000000' AND "
            "coalesce(Status, '') NOT IN ('REVERSED', 'REVERSAL')";
        EXPECT_EQ(broj(bezRacuna), s.stornirano ? 0 : 1);

        // The retry, with the day open again: the card is charged once in all.
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
        if (s.stornirano)
            terminal.dodaj(FakeCardTerminal::odobri());
        else
            seam.answer(framework::kCustomButtonBase + 0, "bez izdanog računa"); // "Iskoristi"
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, pozicija, nullptr);
        postest::SpojiZaslonBezPopusta(d, c, b, pozicija);
        d.epay_posterminal = true;
        d.Pripremi();
        d.gumbiDodaj[pos::naplata::NacinPlacanja::Kartice]->click();
        d.btnPotvrdiBezIspisa->click();
        EXPECT_TRUE(d.RacunKorektan);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        const QStringList ponovo = terminal.zahtjevi().mid(prije + 4);
        ASSERT_EQ(ponovo.size(), s.stornirano ? 2 : 0); // a sale and its confirmation, or none
        if (s.stornirano) {
            EXPECT_TRUE(ponovo[0].startsWith("62350498|010||570|")) << ponovo[0].toStdString();
        }
        EXPECT_EQ(broj("SELECT count(*) FROM POSBlagajnaZaglavlja"), pozicija);
        EXPECT_EQ(broj(bezRacuna), 0);
        EXPECT_EQ(c.ExecuteScalar(
                       "SELECT p.BrojPotvrde FROM POSBlagajnaZaglavljaPaymentPOS p JOIN "
                       "POSBlagajnaZaglavlja z ON z.ID = p.POSBlagajnaZaglavljaID WHERE z.Kartice = 5.70 "
                       "AND p.ID = " +
                       g(d.POSBlagajnaZaglavljaPaymentPOS_ID))
                      .toString(),
                  s.stornirano ? QString::number(1001 + prije + 4) : broj1);
    }
    EXPECT_TRUE(terminal.greske().isEmpty()) << terminal.greske().join("; ").toStdString();
}

// The receipt is refused after the charge (the day closed meanwhile) and the reversal on the
// terminal goes through, but its entry in the journal fails (the database drops the write): the
// cashier is still told why the receipt was not issued, and that the reversal was not completed
// with the transaction's number, so the terminal is checked before the next try; the dialog
// closes as not issued and nothing is written.
TEST_F(NaplataKarticom, AReversalWhoseEntryFailsStillTellsWhyTheReceiptWasNotIssued) {
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(c);
    vlasnik.Execute("CREATE OR REPLACE FUNCTION r75_odbij_storno() RETURNS trigger AS $$ BEGIN RAISE "
                    "EXCEPTION 'veza s bazom prekinuta'; END $$ LANGUAGE plpgsql");
    vlasnik.Execute(
        "CREATE TRIGGER r75_odbij_storno BEFORE UPDATE OF Status ON POSBlagajnaZaglavljaPaymentPOS "
        "FOR EACH ROW WHEN (NEW.Status = 'REVERSED') EXECUTE FUNCTION r75_odbij_storno()");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, Zakljucena) "
              "VALUES (" +
              g(b.pj) + ", " + g(b.blagajna) + ", '" + b.datum.toString(Qt::ISODate) + "', 1)");
    racun(1);
    terminal.dodaj(FakeCardTerminal::odobri()); // the sale
    terminal.dodaj({});                         // its confirmation
    terminal.dodaj(FakeCardTerminal::odobri()); // the reversal
    terminal.dodaj({});                         // its confirmation
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    postest::SpojiZaslonBezPopusta(d, c, b, 1);
    d.epay_posterminal = true;
    d.Pripremi();
    d.show();
    d.gumbiDodaj[pos::naplata::NacinPlacanja::Kartice]->click();
    seam.clear();
    d.btnPotvrdiBezIspisa->click();
    vlasnik.Execute("DROP TRIGGER r75_odbij_storno ON POSBlagajnaZaglavljaPaymentPOS");
    vlasnik.Execute("DROP FUNCTION r75_odbij_storno()");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    ASSERT_FALSE(seam.shown().isEmpty());
    const QString prikazano = seam.shown().last().text;
    EXPECT_TRUE(prikazano.contains(QString::fromUtf8(pos::naplata::kDanBlagajneZakljucen).trimmed()))
        << prikazano.toStdString();
    EXPECT_TRUE(
        prikazano.contains("Račun nije izdan, a kartica je naplaćena: storno kartične transakcije br. "
                           "1001 (5,70 EUR) nije dovršen: "))
        << prikazano.toStdString();
    EXPECT_TRUE(prikazano.contains("veza s bazom prekinuta")) << prikazano.toStdString();
    EXPECT_TRUE(prikazano.endsWith("Provjerite na terminalu je li transakcija stornirana prije sljedeće "
                                   "naplate."))
        << prikazano.toStdString();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.RacunKorektan);
    EXPECT_EQ(broj("SELECT count(*) FROM POSBlagajnaZaglavlja"), 0);
    const QStringList z = terminal.zahtjevi();
    ASSERT_EQ(z.size(), 4);
    EXPECT_TRUE(z[2].startsWith("62350498|014|1001|570|")) << z[2].toStdString();
    EXPECT_TRUE(terminal.greske().isEmpty()) << terminal.greske().join("; ").toStdString();
}
