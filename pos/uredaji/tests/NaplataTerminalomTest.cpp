// The card step of the payment dialog against the scripted terminal: when it charges at all,
// what the cashier is told in each way a payment can fail, and the approved transactions
// whose receipt was never written (taken for the receipt, reversed or left) so that no card
// is charged twice.
#include "pos/uredaji/NaplataTerminalom.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCardTerminal.h"

#include <gtest/gtest.h>

using namespace pos::uredaji;
using testsupport::FakeCardTerminal;

namespace {

constexpr int kCitanjeKorakaMs = 400;

QString vrijednost(const QString& sql) {
    return testsupport::connMain().ExecuteScalar(sql).toString();
}

class KarticniKorak : public ::testing::Test {
protected:
    FakeCardTerminal terminal;
    testsupport::ScriptedDialogs seam;
    QString posId;

    void SetUp() override { posId = postaviTerminal("'62350498'"); }

    QString postaviTerminal(const QString& naziv) {
        auto& c = testsupport::connMain();
        c.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkePaymentPOS");
        return "{" +
               testsupport::vlasnikVeze(c)
                   .ExecuteScalar(
                       "INSERT INTO PostavkePaymentPOS (Oznaka, NazivTerminala, TCP_IP, TCP_Port) VALUES "
                       "('ePay', " +
                       naziv + ", '127.0.0.1', '" + terminal.portTekst() + "') RETURNING ID::text")
                   .toString()
                   .toUpper() +
               "}";
    }

    // One card step; the text shown to the cashier (empty when nothing was shown).
    bool plati(const QString& kartice, QString& id, QString* prikazano = nullptr, bool epay = true,
               const QString& terminalID = "*") {
        seam.clear();
        NaplataTerminalom n(testsupport::connMain(), kCitanjeKorakaMs);
        n.Terminal().IspisSlipa = [](const QString&) {};
        const bool r = n.PayPOSTerminal({epay, kartice, terminalID == "*" ? posId : terminalID, 4}, id);
        if (prikazano)
            *prikazano = seam.shown().isEmpty() ? QString() : seam.shown().last().text;
        return r;
    }

    int odobrenih() {
        return vrijednost("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS WHERE StatusTransakcije = 1")
            .toInt();
    }
};

} // namespace

TEST_F(KarticniKorak, NoTerminalPaymentNeededSendsNothing) {
    const struct {
        const char* opis;
        bool epay;
        QString kartice, terminalID;
    } slucajevi[] = {
        {"till's card payments not through the terminal", false, "12,50", "*"},
        {"no card amount", true, "0,00", "*"},
        {"a till without its terminal", true, "12,50", ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        QString id, prikazano;
        EXPECT_TRUE(plati(s.kartice, id, &prikazano, s.epay, s.terminalID));
        EXPECT_TRUE(id.isEmpty());
        EXPECT_TRUE(prikazano.isEmpty());
    }
    // A terminal row without its name: the request is refused before it is sent, and the
    // receipt is not written, as the card was not charged.
    posId = postaviTerminal("NULL");
    QString id, prikazano;
    EXPECT_FALSE(plati("12,50", id, &prikazano));
    EXPECT_EQ(prikazano, "Nedostaje naziv terminala.\r\nKartica nije naplaćena; račun nije izdan.");
    EXPECT_TRUE(id.isEmpty());
    EXPECT_TRUE(terminal.zahtjevi().isEmpty());
    EXPECT_EQ(vrijednost("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS"), "0");
}

TEST_F(KarticniKorak, EveryOutcomeAgreesWithTheJournal) {
    const struct {
        const char* opis;
        FakeCardTerminal::Skripta skripta;
        bool rezultat;
        const char* poruka; // the start of what the cashier is told
    } slucajevi[] = {
        {"approved", FakeCardTerminal::odobri(), true, ""},
        {"declined", FakeCardTerminal::odbij(), false, "Terminal je odbio karticu; račun nije izdan."},
        {"time-out", {FakeCardTerminal::zadrzi()}, false, "ERROR [Cli Socket - Connection]: "},
        {"dropped mid-transaction",
         {FakeCardTerminal::okvir("001|62350498|17|Kartica"), FakeCardTerminal::zatvori()},
         false,
         "Terminal nije potvrdio plaćanje; račun nije izdan."},
        {"a cut-off frame",
         {FakeCardTerminal::bajtovi("\x02"
                                    "010|62350"),
          FakeCardTerminal::zatvori()},
         false,
         "ERROR [Cli Socket - Connection]: "},
        {"event 2003: stopped on the terminal", FakeCardTerminal::dogadjaj(2003), false,
         "Korisnik je prekinuo operaciju."},
        // Last, so that no later case waits behind it.
        {"the approval arrives after the till gave up",
         {FakeCardTerminal::cekaj(kCitanjeKorakaMs + 300), FakeCardTerminal::odgovor(1)},
         false,
         "ERROR [Cli Socket - Connection]: "},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        posId = postaviTerminal("'62350498'");
        const int prije = static_cast<int>(terminal.zahtjevi().size());
        terminal.dodaj(s.skripta);
        QString id, prikazano;
        EXPECT_EQ(plati("12,50", id, &prikazano), s.rezultat);
        EXPECT_TRUE(*s.poruka ? prikazano.startsWith(QString::fromUtf8(s.poruka)) : prikazano.isEmpty())
            << prikazano.toStdString();
        EXPECT_EQ(terminal.zahtjevi().value(prije), "62350498|010||1250|||||ML||||||");
        // A receipt may be written exactly when one approved row stands behind it.
        EXPECT_EQ(odobrenih(), s.rezultat ? 1 : 0);
        if (s.rezultat) {
            EXPECT_EQ(
                vrijednost(
                    "SELECT concat_ws('|', Status, Pozicija, IznosTransakcije, POSBlagajnaZaglavljaID) FROM "
                    "POSBlagajnaZaglavljaPaymentPOS WHERE ID = '" +
                    id.mid(1, 36) + "'"),
                "UPDATE TRANSACTION|4|12.5000|00000000-0000-0000-0000-000000000000");
        } else {
            EXPECT_TRUE(id.isEmpty());
        }
    }
    EXPECT_TRUE(terminal.greske().isEmpty()) << terminal.greske().join("; ").toStdString();
}

TEST_F(KarticniKorak, ApprovedWithoutReceiptIsNeverChargedTwice) {
    // The terminal approves, but the confirmation connection hangs: the till reports a
    // failure and the receipt is not written, while the card stands charged.
    terminal.dodaj(FakeCardTerminal::odobri());
    terminal.dodaj({FakeCardTerminal::zadrzi()});
    QString id;
    EXPECT_FALSE(plati("12,50", id));
    ASSERT_EQ(odobrenih(), 1);
    const QString siroce =
        "{" + vrijednost("SELECT upper(ID::text) FROM POSBlagajnaZaglavljaPaymentPOS") + "}";

    // The next try of the same amount offers it; "Odustani" charges nothing.
    int zahtjeva = static_cast<int>(terminal.zahtjevi().size());
    seam.clear();
    seam.answer(framework::kCustomButtonBase + 2, "bez izdanog računa");
    NaplataTerminalom n(testsupport::connMain(), kCitanjeKorakaMs);
    EXPECT_FALSE(n.PayPOSTerminal({true, "12,50", posId, 4}, id));
    EXPECT_EQ(terminal.zahtjevi().size(), zahtjeva);

    // "Iskoristi": the receipt takes the approved transaction, the card is not charged again.
    seam.answer(framework::kCustomButtonBase + 0, "broj 1001, iznos 12,50 EUR");
    id.clear();
    EXPECT_TRUE(n.PayPOSTerminal({true, "12,50", posId, 4}, id));
    EXPECT_EQ(id, siroce);
    EXPECT_EQ(terminal.zahtjevi().size(), zahtjeva);
    EXPECT_EQ(seam.pendingAnswers(), 0);

    // "Storniraj": a void with its number and amount, then the new charge.
    seam.answer(framework::kCustomButtonBase + 1, "bez izdanog računa");
    terminal.dodaj(FakeCardTerminal::odobri()); // the void
    terminal.dodaj({});                         // its confirmation
    terminal.dodaj(FakeCardTerminal::odobri()); // the new sale
    id.clear();
    EXPECT_TRUE(n.PayPOSTerminal({true, "12,50", posId, 4}, id));
    const QStringList z = terminal.zahtjevi().mid(zahtjeva);
    ASSERT_EQ(z.size(), 4);
    EXPECT_EQ(z[0], "62350498|014|1001|1250|||||ML||||||");
    EXPECT_EQ(z[2], "62350498|010||1250|||||ML||||||");
    EXPECT_EQ(vrijednost("SELECT Status FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = '" +
                         siroce.mid(1, 36) + "'"),
              "REVERSED");
    EXPECT_EQ(
        vrijednost("SELECT string_agg(Status, ',' ORDER BY Status) FROM POSBlagajnaZaglavljaPaymentPOS"),
        "REVERSAL,REVERSED,UPDATE TRANSACTION");
    EXPECT_NE(id, siroce);
    EXPECT_TRUE(terminal.greske().isEmpty()) << terminal.greske().join("; ").toStdString();
}

TEST_F(KarticniKorak, AnotherAmountOrAFailedReversalLeavesTheTransactionStanding) {
    terminal.dodaj(FakeCardTerminal::odobri());
    terminal.dodaj({FakeCardTerminal::zadrzi()});
    QString id;
    ASSERT_FALSE(plati("30,00", id));

    // Another amount: only a reversal is offered; "Nastavi" charges this receipt and leaves it.
    seam.clear();
    seam.answer(framework::kCustomButtonBase + 1, "Stornirati je na terminalu?");
    terminal.dodaj(FakeCardTerminal::odobri());
    NaplataTerminalom n(testsupport::connMain(), kCitanjeKorakaMs);
    EXPECT_TRUE(n.PayPOSTerminal({true, "12,50", posId, 4}, id));
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(NadjiNeproknjizene(testsupport::connMain(), "62350498").size(), 2);

    // The terminal refuses the void of the same amount: nothing is charged and the
    // transaction keeps waiting for its receipt.
    testsupport::connMain().Execute("UPDATE POSBlagajnaZaglavljaPaymentPOS SET POSBlagajnaZaglavljaID = "
                                    "gen_random_uuid() WHERE IznosTransakcije = 12.5");
    const int zahtjeva = static_cast<int>(terminal.zahtjevi().size());
    seam.answer(framework::kCustomButtonBase + 1, "bez izdanog računa");
    terminal.dodaj(FakeCardTerminal::odbij());
    id.clear();
    EXPECT_FALSE(n.PayPOSTerminal({true, "30,00", posId, 4}, id));
    EXPECT_TRUE(seam.lastText().contains("Storno transakcije br. 1001 nije proveden."))
        << seam.lastText().toStdString();
    const QStringList z = terminal.zahtjevi().mid(zahtjeva);
    ASSERT_EQ(z.size(), 2); // the void and its confirmation, no sale
    EXPECT_EQ(z[0], "62350498|014|1001|3000|||||ML||||||");
    EXPECT_EQ(NadjiNeproknjizene(testsupport::connMain(), "62350498").size(), 1);
}
