// Card payments on the ePay terminal against the scripted terminal of testsupport: the
// request text and its checks, the frames, each way an exchange can end and the journal row
// it leaves, the confirmation sent back to the terminal, the refused slip.
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOConnection.h"
#include "pos/uredaji/ECRTCPMessageProtocol.h"
#include "shell/RawPrint.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCardTerminal.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pos::uredaji;
using testsupport::FakeCardTerminal;

namespace {

// Short, so that cases which run into the limit end quickly. Delays in the scripts must be chosen
// against it: the late answer waits 300 ms longer than this.
constexpr int kCitanjeMs = 400;

QString skalar(const QString& sql) {
    return testsupport::connMain().ExecuteScalar(sql).toString();
}

// A terminal row of the till pointing at the fake; the journal emptied.
QString terminalNaFakeu(const FakeCardTerminal& t, const QString& naziv = "62350498") {
    // The till's own connection may empty the journal, while the terminal settings are changed
    // over the owner's connection. Removing the other terminal rows also makes the new one the
    // only candidate when a call names no terminal ID.
    auto& c = testsupport::connMain();
    c.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkePaymentPOS");
    return "{" +
           testsupport::vlasnikVeze(c)
               .ExecuteScalar(
                   "INSERT INTO PostavkePaymentPOS (Oznaka, Naziv, NazivTerminala, TCP_IP, TCP_Port) VALUES "
                   "('ePay', 'Blagajna 1', " +
                   (naziv.isEmpty() ? QString("NULL") : "'" + naziv + "'") + ", '127.0.0.1', '" +
                   t.portTekst() + "') RETURNING ID::text")
               .toString()
               .toUpper() +
           "}";
}

// The ID arrives in braces, and mid(1, 36) takes the bare 36 characters. concat_ws leaves out a
// NULL column together with its separator, so a column that may be NULL needs coalesce, or the
// later values move one place to the left.
QString redak(const QString& id, const QString& stupci) {
    return skalar("SELECT concat_ws('|', " + stupci + ") FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = '" +
                  id.mid(1, 36) + "'");
}

} // namespace

// Expected errors and request texts are compared whole. The good sale has 14 separators and thus
// 15 fields, empty ones included, because the terminal tells fields apart by position.
TEST(ePayZahtjev, RequestTextAndItsChecks) {
    const struct {
        const char* opis;
        QString terminal, tip, broj;
        QString greska, poruka;
    } slucajevi[] = {
        {"a sale: 15 trimmed fields, schema and cashback left out", " 62350498 ", "010", "", "",
         "62350498|010||1250|||||ML||||||"},
        {"no terminal name", "", "010", "", "Nedostaje naziv terminala.", ""},
        {"no type and no terminal", "", "", "",
         "Nedostaje naziv terminala.\r\nNedostaje identifikator tipa transakcije.", ""},
        {"a void needs the terminal's transaction number", "T", "014", "",
         "Invoice numer je obavezan za identifikatore tipa Completion/Void transaction/Monri Loyalty "
         "Reversal.",
         ""},
        {"a void with its number", "T", "014", "1001", "", "T|014|1001|1250|||||ML||||||"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        ePayTransactionRecord r;
        // Both fields are filled before the reset to show what it does with them: the schema
        // stays, the cashback is emptied. The fields of the request itself are set after the
        // reset.
        r.TransactionSchema = "S";
        r.CashbackAmount = "99";
        ePayInterface::Inc_ePayrec_Transaction(r);
        EXPECT_EQ(r.TransactionSchema, "S");
        EXPECT_TRUE(r.CashbackAmount.isEmpty());
        r.TerminalName = s.terminal;
        r.TransactionTypeIdentifier = s.tip;
        r.InvoiceNumber = s.broj;
        // Amounts go to the terminal in hundredths, so 1250 stands for 12.50.
        r.TransactionAmount1 = "1250";
        r.LanguageCode = "ML";
        // The old text shows that a refused request comes back empty instead of leaving the
        // previous content in place, where a caller might send it.
        QString greska, poruka = "staro";
        ePayInterface::FormatTransaction(r, greska, poruka);
        EXPECT_EQ(greska, s.greska);
        EXPECT_EQ(poruka, s.poruka);
    }
}

TEST(ePayZahtjev, FramesAndRefusedSlipTexts) {
    // The start byte 02 precedes the text, and the end byte 03 and a line feed follow it.
    EXPECT_EQ(OkvirECR("T|030|7|1"), QByteArray("\x02T|030|7|1\x03\n"));
    // 0x30 ^ 0x31 ^ 0x30 ^ 0x7C ^ 0x31 ^ 0x03, worked out by hand: 0x7F.
    EXPECT_EQ(LRC("010|1\x03"), 0x7F);
    // Frame bytes and outer blanks are removed, but the inner blank and the closing separator
    // stay. Dropping that separator would lose the last, empty field and change the field count.
    EXPECT_EQ(TekstOkvira("\x02  010|a b|  \x03"), "010|a b|");

    // The pairs sit on the edges of the number ranges. 2003 lies between 2002 and 2009, and 4002
    // between 4001 and 4009, yet both mean a stopped transaction, so they have to be decided
    // before such a range is applied. Text that is not a number is treated like 1 to 13, and an
    // unknown number gets the general text.
    const std::pair<const char*, const char*> slipovi[] = {
        {"1", "Greška s POS terminalom"},       {"13", "Greška s POS terminalom"},
        {"14", "Došlo je do greške"},           {"1020", "Kartica je istekla"},
        {"1021", "Kartica nije podržana"},      {"1100", "Zaustavljena transakcija"},
        {"2003", "Zaustavljena transakcija"},   {"4002", "Zaustavljena transakcija"},
        {"2002", "Greška sa čitanjem kartice"}, {"2009", "Greška sa čitanjem kartice"},
        {"4001", "Greška s upisom PIN-a"},      {"4009", "Greška s upisom PIN-a"},
        {"x", "Greška s POS terminalom"},       {"5000", "Došlo je do greške"},
    };
    for (const auto& [broj, tekst] : slipovi)
        EXPECT_EQ(TekstOdbijeneTransakcije(broj), QString(tekst)) << broj;
}

namespace {

// Holds the scripted terminal, the prepared dialog answers and the slips that were caught. Each
// test adds a script to the terminal before it starts the call that will meet it.
class KarticnaTransakcija : public ::testing::Test {
protected:
    FakeCardTerminal terminal;
    testsupport::ScriptedDialogs seam;
    QStringList slipovi;
    QString posId;

    void SetUp() override { posId = terminalNaFakeu(terminal); }

    // The slip is caught in slipovi instead of going to a printer. The callback holds a pointer to
    // the fixture, so the client must not outlive the test.
    CRTTCP kontrola() {
        CRTTCP k(testsupport::connMain(), kCitanjeMs);
        k.IspisSlipa = [this](const QString& s) { slipovi << s; };
        return k;
    }
};

} // namespace

// The journal row is opened before the outcome is known and moves on with each message understood.
// Its Status therefore shows how far an exchange got: BEGIN TRANSACTION when nothing usable
// arrived, CARD OBTAINED when the line failed after the card was read.
TEST_F(KarticnaTransakcija, EachWayAnExchangeEndsLeavesItsJournalRow) {
    // section keeps fields 0 to 79, which makes 80. The response is cut short of its full length
    // and has to be passed over like noise.
    const QByteArray kratkiOdgovor =
        "\x02" + FakeCardTerminal::porukaOdgovora("62350498", "1250", 5, 1).section('|', 0, 79).toLatin1() +
        "\x03\x01";
    // The last column counts two requests where a response was accepted, the sale and its
    // confirmation, and one where the exchange ended earlier.
    const struct {
        const char* opis;
        FakeCardTerminal::Skripta skripta;
        bool ok;
        const char* action;
        const char* status; // the journal row's Status
        bool greska;        // the answer carries the connection error
        int zahtjeva;       // requests the terminal received (sale, confirmation)
    } slucajevi[] = {
        {"approved", FakeCardTerminal::odobri(), true, "1[AutoComplete]", "UPDATE TRANSACTION", false, 2},
        {"declined: still confirmed to the terminal", FakeCardTerminal::odbij(), false, "2[AutoComplete]",
         "DECLINED", false, 2},
        {"a DCC prompt event, then silence",
         {FakeCardTerminal::okvir("001|62350498|14|DCC")},
         false,
         "",
         "DCC PROMPT",
         true,
         1},
        {"time-out after the card was read",
         {FakeCardTerminal::okvir("001|62350498|17|Kartica"), FakeCardTerminal::zadrzi()},
         false,
         "",
         "CARD OBTAINED",
         true,
         1},
        {"dropped in the middle of the transaction",
         {FakeCardTerminal::okvir("001|62350498|17|Kartica"), FakeCardTerminal::zatvori()},
         false,
         "",
         "CARD OBTAINED",
         false,
         1},
        {"garbled bytes are no message: it waits, then times out",
         {FakeCardTerminal::bajtovi("\x02\xff\xfe\x10smece\x03\x00"), FakeCardTerminal::zadrzi()},
         false,
         "",
         "BEGIN TRANSACTION",
         true,
         1},
        {"a frame cut off before its end",
         {FakeCardTerminal::bajtovi("\x02"
                                    "010|62350498|1250|"),
          FakeCardTerminal::zatvori()},
         false,
         "",
         "BEGIN TRANSACTION",
         true,
         1},
        {"a response of 80 fields",
         {FakeCardTerminal::bajtovi(kratkiOdgovor), FakeCardTerminal::zadrzi()},
         false,
         "",
         "BEGIN TRANSACTION",
         true,
         1},
        {"the answer comes after the till gave up",
         {FakeCardTerminal::cekaj(kCitanjeMs + 300), FakeCardTerminal::odgovor(1)},
         false,
         "",
         "BEGIN TRANSACTION",
         true,
         1},
    };
    // A running total over the cases, because the fake goes on counting through the whole test.
    // prije marks where the current case begins in the same list.
    int veze = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const int prije = static_cast<int>(terminal.zahtjevi().size());
        terminal.dodaj(s.skripta);
        CRTTCP k = kontrola();
        // Starts as the opposite of the expected result, so a call that left it untouched would
        // fail the test.
        bool ok = !s.ok;
        TOdgovor o;
        // The request and the mark are passed with blanks around them, and the terminal must still
        // receive the bare text. The 5 is the position that the journal row is expected to carry.
        k.CRTCPClientControl("Transaction", ok, o, 5, "PRODUCTION", " 62350498|010||1250|||||ML|||||| ",
                             posId, " ePay ");
        veze += s.zahtjeva;
        terminal.pricekaj(veze);
        EXPECT_EQ(ok, s.ok);
        EXPECT_EQ(o.action, s.action);
        EXPECT_EQ(o.lMessage.contains("ERROR [Cli Socket - Connection]: "), s.greska)
            << o.lMessage.toStdString();
        // A dropped connection is in this group too: ok is false and yet there is no text. A
        // caller has to go by ok, not by an empty message.
        if (!s.greska) {
            EXPECT_TRUE(o.lMessage.trimmed().isEmpty()) << o.lMessage.toStdString();
        }
        ASSERT_FALSE(o.POSBlagajnaZaglavljaPaymentPOS_ID.isEmpty());
        EXPECT_EQ(redak(o.POSBlagajnaZaglavljaPaymentPOS_ID, "Status, Pozicija, POSBlagajnaZaglavljaID"),
                  QString(s.status) + "|5|00000000-0000-0000-0000-000000000000");
        const QStringList z = terminal.zahtjevi().mid(prije);
        ASSERT_EQ(z.size(), s.zahtjeva);
        EXPECT_EQ(z[0], "62350498|010||1250|||||ML||||||");
        // The flag is 1 for the declined sale as well. It confirms that the response was received,
        // not that anything was paid.
        if (s.zahtjeva == 2) {
            EXPECT_EQ(z[1], QString("62350498|030|%1|1").arg(o.InvoiceNumber));
        }
        EXPECT_TRUE(slipovi.isEmpty());
    }
    EXPECT_TRUE(terminal.greske().isEmpty()) << terminal.greske().join("; ").toStdString();
    // One row for each case, including those that timed out or were cut off, so no started
    // exchange goes without a trace.
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS"),
              QString::number(std::size(slucajevi)));
}

// Checks the values handed to the caller first and then the stored columns. The 1250 hundredths of
// the request are stored as 12.5000.
TEST_F(KarticnaTransakcija, ApprovedResponseIsJournaledFieldByField) {
    terminal.dodaj(FakeCardTerminal::odobri());
    CRTTCP k = kontrola();
    bool ok = false;
    TOdgovor o;
    k.CRTCPClientControl("Transaction", ok, o, 3, "PRODUCTION", "62350498|010||1250|||||ML||||||", posId,
                         "ePay");
    ASSERT_TRUE(ok) << o.lMessage.toStdString();
    EXPECT_EQ(o.InvoiceNumber, 1001);
    EXPECT_EQ(o.TransactionStatus, 1);
    EXPECT_EQ(o.lIdentifier, "010");
    // The values the fake terminal put into its response, column by column.
    EXPECT_EQ(
        redak(
            o.POSBlagajnaZaglavljaPaymentPOS_ID,
            "Identifikator, NazivTerminala, IznosTransakcije, StatusTransakcije, TipTransakcije, "
            "TipAutorizacije, PAN, TID, BrojPotvrde, BrojSerije, PovratniKodAutorizacije, EMVAIdentifikator, "
            "EMVANaziv, EMVABrojTransakcije, EMVCVM, EMVTRezultatVertifikacije, TrgovacMID, "
            "DatumVrijemeTransakcije"),
        "010|62350498|12.5000|1|1|2|************4321|TID00042|1001|000123|A1B2C3|A0000000041010|MASTERCARD|"
        "0042|1F0302|0000008000|MID998877|2026-12-18 10:15:30");
}

// An event is not a response: its identifier is 002 instead of 010, and the event's number decides
// whether the cashier is asked or a slip is printed.
TEST_F(KarticnaTransakcija, TerminalEventsAskTheCashierOrPrintTheRefusedSlip) {
    // 1001: the terminal waits for the cashier; "Odbi" is sent as flag 0, "Potvrdi" as 1.
    for (const bool potvrdi : {false, true}) {
        SCOPED_TRACE(potvrdi ? "Potvrdi" : "Odbi");
        // Starts each round with an empty journal and a new terminal row, so posId has to be taken
        // again.
        posId = terminalNaFakeu(terminal);
        const int prije = static_cast<int>(terminal.zahtjevi().size());
        terminal.dodaj(FakeCardTerminal::dogadjaj(1001));
        // Button numbers and flags run in opposite directions: "Potvrdi" is button 0 and sends
        // flag 1, "Odbi" is button 1 and sends flag 0.
        seam.answer(framework::kCustomButtonBase + (potvrdi ? 0 : 1),
                    "Potrebno je potvrditi ili odbiti transakciju br. 77");
        CRTTCP k = kontrola();
        bool ok = !potvrdi;
        TOdgovor o;
        k.CRTCPClientControl("Transaction", ok, o, 1, "PRODUCTION", "62350498|010||1250|||||ML||||||", posId,
                             "ePay");
        EXPECT_EQ(ok, potvrdi);
        // A prepared answer left over would mean that the question was not shown.
        EXPECT_EQ(seam.pendingAnswers(), 0);
        // value(1) gives an empty text when no second request came, so a missing confirmation
        // fails the comparison instead of reading past the end. The 77 is the transaction number
        // from the question.
        EXPECT_EQ(terminal.zahtjevi().mid(prije).value(1),
                  QString("62350498|030|77|%1").arg(potvrdi ? 1 : 0));
        EXPECT_TRUE(slipovi.isEmpty()); // 1001 prints no slip
        // The settings row has 62350498, so this name was taken from the terminal's own messages.
        EXPECT_EQ(redak(o.POSBlagajnaZaglavljaPaymentPOS_ID, "NazivTerminala"), "T");
    }

    // 2003: the cashier stopped it on the terminal; the slip is printed and nothing confirmed.
    const int prije = static_cast<int>(terminal.zahtjevi().size());
    terminal.dodaj(FakeCardTerminal::dogadjaj(2003));
    CRTTCP k = kontrola();
    bool ok = true;
    TOdgovor o;
    k.CRTCPClientControl("Transaction", ok, o, 1, "PRODUCTION", "62350498|010||1250|||||ML||||||", posId,
                         "ePay");
    EXPECT_FALSE(ok);
    EXPECT_EQ(o.action, "2003");
    EXPECT_EQ(o.lIdentifier, "002");
    EXPECT_EQ(o.lMessage.trimmed(), "Korisnik je prekinuo operaciju.");
    ASSERT_EQ(slipovi.size(), 1);
    EXPECT_TRUE(slipovi[0].contains("ODBIJENA TRANSAKCIJA\r\nZaustavljena transakcija"));
    // The sale request is the only one, since there is no transaction to confirm.
    EXPECT_EQ(terminal.zahtjevi().mid(prije).size(), 1);
}

// The refused slip on the workstation's receipt printer is a print of its own: it starts with
// the printer's reset (ESC @) and the character table of its code page (ESC t 45 for 1250), and
// its Croatian letters come in that code page ("š" 9A, "č" E8).
TEST_F(KarticnaTransakcija, TheRefusedSlipOnTheReceiptPrinterStartsWithItsResetAndCodePage) {
    testsupport::FakeRawPrinter printer;
    // The name registered here must equal Naziv in the POSPrinteri row below, because it links the
    // configured receipt printer to the fake.
    shell::PostaviRawPrintere({{"Epson", printer.uri()}});
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    // The report environment is shared by the whole process and is changed through a reference, so
    // a copy is kept to put back at the end.
    const framework::izvjestaj::ReportEnvironment prije = env;
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &testsupport::connMain();
    env.indexPosPrintera = 0;
    env.oznakaPosPrintera = 1;
    testsupport::vlasnikVeze(testsupport::connMain()).Execute("DELETE FROM POSPrinteri");
    testsupport::vlasnikVeze(testsupport::connMain())
        .Execute("INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica) VALUES (1, 'Epson', '1250')");
    // Runs also when an ASSERT leaves the test early. Without it, later tests would find the
    // environment and the printer list pointing at a fake that no longer exists.
    const auto vrati = qScopeGuard([&env, &prije] {
        shell::PostaviRawPrintere({});
        env = prije;
        testsupport::vlasnikVeze(testsupport::connMain()).Execute("DELETE FROM POSPrinteri");
    });
    // 2002: the terminal could not read the card.
    terminal.dodaj(FakeCardTerminal::dogadjaj(2002));
    // Built without the callback of kontrola(), so the slip takes the real path to the receipt
    // printer.
    CRTTCP k(testsupport::connMain(), kCitanjeMs);
    bool ok = true;
    TOdgovor o;
    k.CRTCPClientControl("Transaction", ok, o, 1, "PRODUCTION", "62350498|010||1250|||||ML||||||", posId,
                         "ePay");
    EXPECT_FALSE(ok);
    const QList<QByteArray> jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    const QByteArray pocetak = QByteArray("\x1B\x40\x1B\x74\x2D", 5) + QByteArray(40, '-') +
                               "\r\nODBIJENA TRANSAKCIJA\r\nGre\x9A"
                               "ka sa \xE8"
                               "itanjem kartice\r\n";
    EXPECT_TRUE(jobs[0].startsWith(pocetak)) << jobs[0].toHex(' ').toStdString();
    // A second reset would mean that the slip was started twice within the one job.
    EXPECT_EQ(jobs[0].count("\x1B\x40"), 1);
}

TEST_F(KarticnaTransakcija, UnreachableTerminalAndTheTrace) {
    // No terminal at the address: nothing sent, nothing journaled.
    testsupport::vlasnikVeze(testsupport::connMain()).Execute("UPDATE PostavkePaymentPOS SET TCP_Port = '1'");
    CRTTCP k = kontrola();
    bool ok = true;
    TOdgovor o;
    k.CRTCPClientControl("Transaction", ok, o, 1, "PRODUCTION", "62350498|010||1250|||||ML||||||", posId,
                         "ePay");
    EXPECT_FALSE(ok);
    EXPECT_EQ(o.lMessage, "Provjerite terminal.");
    // Without a connection there is no row at all, in contrast to a time-out after connecting,
    // which leaves one at BEGIN TRANSACTION.
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS"), "0");

    // Outside production the trace lines come back, so a caller that treats any text as a
    // failure sees one; the row marked "ePay" serves a till without its own terminal.
    testsupport::vlasnikVeze(testsupport::connMain())
        .Execute("UPDATE PostavkePaymentPOS SET TCP_Port = '" + terminal.portTekst() + "'");
    terminal.dodaj(FakeCardTerminal::odobri());
    // The client made before the port was changed is used again, so the settings have to be read
    // anew for each call. Success comes with text here, which is why ok and not lMessage decides.
    k.CRTCPClientControl("Transaction", ok, o, 1, "TEST", "62350498|010||1250|||||ML||||||", "", "ePay");
    EXPECT_TRUE(ok);
    // The 6 after the request is the character code of ACK, the terminal's receipt for the frame.
    EXPECT_TRUE(o.lMessage.contains("Send> 62350498|010||1250|||||ML||||||\r\n([ACK] Recive)< 6\r\n[LRC]("))
        << o.lMessage.toStdString();
    EXPECT_TRUE(o.lMessage.contains(") Received message:062|T|1|0"));
}

TEST_F(KarticnaTransakcija, TheTerminalRowsTimeOutBoundsEachRead) {
    testsupport::vlasnikVeze(testsupport::connMain())
        .Execute("UPDATE PostavkePaymentPOS SET TCP_Timeout = 300");
    terminal.dodaj({FakeCardTerminal::zadrzi()});
    CRTTCP k(testsupport::connMain()); // the client's own limit would be 32 s
    QElapsedTimer sat;
    sat.start();
    bool ok = true;
    TOdgovor o;
    k.CRTCPClientControl("Transaction", ok, o, 1, "PRODUCTION", "62350498|010||1250|||||ML||||||", posId,
                         "ePay");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(o.lMessage.contains("ERROR [Cli Socket - Connection]: ")) << o.lMessage.toStdString();
    EXPECT_LT(sat.elapsed(), 10000);
}

// The slip is built from the split fields alone, so positions are set by their zero-based index.
// The lines expected below follow from these values and from those the fake puts into its
// response.
TEST(ePayZahtjev, CardSlipOfAnApprovedResponse) {
    QStringList polja = FakeCardTerminal::porukaOdgovora("62350498", "1250", 1001, 1).split('|');
    polja[46] = "KAVANA";        // MerchantTitle
    polja[26] = "Kavana d.o.o."; // MerchantName
    polja[49] = "10000";         // MerchantZIP
    polja[48] = "Zagreb";        // MerchantCity
    polja[45] = "1";             // ContactlessCardDeviceUsed
    polja[35] = "2";             // CardholderVerificationMethod
    const QStringList redovi = TekstSlipa(eTransactionResponse(polja)).split("\r\n");
    // Guards the fixed line numbers used below, which would otherwise read past the end of a
    // shorter slip.
    ASSERT_GT(redovi.size(), 14);
    EXPECT_EQ(redovi[0], ""); // every line starts with CR LF
    EXPECT_EQ(redovi[1], "            KAVANA");
    EXPECT_EQ(redovi[2], "            Kavana d.o.o.");
    EXPECT_EQ(redovi[5], "            10000 Zagreb");
    EXPECT_EQ(redovi.mid(8, 5), QStringList({QString(40, '-'), "Purchase details are omitted",
                                             QString(40, '-'), "TRANSACTION DETAILS", QString(40, '-')}));
    for (const char* r :
         {"Merchant no.      :  MID998877", "Transaction ID.   :  7-000123", "Terminal ID       :  TID00042",
          "Transaction date  :  26/12/18", "PAN entry         :  Contactless",
          "Host message      :  ODOBRENO-A1B2C3", "Verification      :  Online PIN requested",
          "Trx               :  SALE", "Amount            :  12,50 EUR", "Reference number  :  REF-1001"})
        EXPECT_TRUE(redovi.contains(QString(r))) << r;
    // Without a receipt printer nothing is written.
    EXPECT_FALSE(FormatSlipHtmlTxt(testsupport::connMain(), eTransactionResponse(polja), "txt", false));
}

namespace {

// An approved response to the request "62350498|010||1250|..." with one field changed.
FakeCardTerminal::Korak odobrenjeSPoljem(int polje, const QString& vrijednost) {
    // All other fields stay those of a good approval, and okvir frames the changed text anew. The
    // refusal must then come from comparing the content with the request and not from a damaged
    // frame.
    QStringList p = FakeCardTerminal::porukaOdgovora("62350498", "1250", 4321, 1).split('|');
    p[polje] = vrijednost;
    return FakeCardTerminal::okvir(p.join('|'));
}

// The check byte is put in as given, right or wrong. It is added by length because it may be zero,
// which would end a C string.
QByteArray okvirSKontrolom(const QByteArray& poruka, char lrc) {
    return "\x02" + poruka + "\x03" + QByteArray(1, lrc);
}

} // namespace

// An approval counts only when its terminal, amount, type and number fit the request. For a sale
// the number merely has to be present, while a void must return the number it was sent with, so
// 1002 in answer to 1001 is refused.
TEST_F(KarticnaTransakcija, AnApprovalOfAnythingButTheRequestPaysNothingAndIsRejectedToTheTerminal) {
    const struct {
        const char* opis;
        const char* zahtjev;
        FakeCardTerminal::Korak odgovor;
    } slucajevi[] = {
        {"one cent approved for 12,50", "62350498|010||1250|||||ML||||||", odobrenjeSPoljem(2, "1")},
        {"more approved than asked", "62350498|010||1250|||||ML||||||", odobrenjeSPoljem(2, "125000")},
        {"no amount", "62350498|010||1250|||||ML||||||", odobrenjeSPoljem(2, "")},
        {"a refund approved for a sale", "62350498|010||1250|||||ML||||||", odobrenjeSPoljem(13, "2")},
        {"another terminal's approval", "62350498|010||1250|||||ML||||||", odobrenjeSPoljem(1, "99999999")},
        {"an approval without its number", "62350498|010||1250|||||ML||||||", odobrenjeSPoljem(7, "")},
        {"a void approved under another number", "62350498|014|1001|1250|||||ML||||||",
         odobrenjeSPoljem(7, "1002")},
    };
    int veze = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const int prije = static_cast<int>(terminal.zahtjevi().size());
        terminal.dodaj({s.odgovor});
        CRTTCP k = kontrola();
        bool ok = true;
        TOdgovor o;
        k.CRTCPClientControl("Transaction", ok, o, 2, "PRODUCTION", s.zahtjev, posId, "ePay");
        // Two for each case, the request and the rejection that follows it.
        veze += 2;
        terminal.pricekaj(veze);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(o.lMessage.contains("Odobrenje terminala ne odgovara zahtjevu"))
            << o.lMessage.toStdString();
        // The transaction status must stay NULL, so the row cannot be taken for a payment.
        // coalesce makes that visible as -1, since concat_ws would silently leave the NULL out.
        EXPECT_EQ(redak(o.POSBlagajnaZaglavljaPaymentPOS_ID, "Status, coalesce(StatusTransakcije, -1)"),
                  "NEISPRAVAN ODGOVOR|-1");
        // The terminal is told to reject what it approved.
        const QStringList z = terminal.zahtjevi().mid(prije);
        ASSERT_EQ(z.size(), 2);
        // The rejection goes out under the till's own terminal name, even when the response named
        // 99999999. The number in the middle is not compared, because one case has none, but the
        // closing flag must be 0.
        EXPECT_TRUE(z[1].startsWith("62350498|030|") && z[1].endsWith("|0")) << z[1].toStdString();
    }
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS WHERE StatusTransakcije = 1"), "0");

    // The same void answered under its own number is taken.
    terminal.dodaj({FakeCardTerminal::odgovor(1)});
    CRTTCP k = kontrola();
    bool ok = false;
    TOdgovor o;
    k.CRTCPClientControl("Transaction", ok, o, 2, "PRODUCTION", "62350498|014|1001|1250|||||ML||||||", posId,
                         "ePay");
    EXPECT_TRUE(ok) << o.lMessage.toStdString();
    EXPECT_EQ(o.InvoiceNumber, 1001);
}

TEST_F(KarticnaTransakcija, AFrameThatFailsItsCheckOrARefusedRequestPaysNothing) {
    const QByteArray odobrenje = FakeCardTerminal::porukaOdgovora("62350498", "1250", 1001, 1).toLatin1();
    // Starts with the end byte, which belongs to the check. XOR gives the same result in any
    // order, so it need not come last.
    char lrc = 0x03;
    for (const char c : odobrenje)
        lrc = static_cast<char>(lrc ^ c);
    // The changed amount must not be a mere rearrangement of the digits, as XOR does not notice
    // order: "0521" would give the same check byte as "1250". "0001" gives 0x01 where "1250" gives
    // 0x06. In the last two cases a good approval follows a bad receipt for the request and must
    // not be accepted.
    const struct {
        const char* opis;
        FakeCardTerminal::Skripta skripta;
        const char* greska;
    } slucajevi[] = {
        {"an approval whose check byte is wrong",
         {FakeCardTerminal::bajtovi(okvirSKontrolom(odobrenje, static_cast<char>(lrc ^ 0x01))),
          FakeCardTerminal::zadrzi()},
         "Neispravan kontrolni znak (LRC) poruke terminala."},
        {"an approval with one byte changed under the right check byte",
         {FakeCardTerminal::bajtovi(okvirSKontrolom(QByteArray(odobrenje).replace("1250", "0001"), lrc)),
          FakeCardTerminal::zadrzi()},
         "Neispravan kontrolni znak (LRC) poruke terminala."},
        {"the request answered with NAK, then an approval",
         {FakeCardTerminal::nak(), FakeCardTerminal::odgovor(1)},
         "Terminal nije prihvatio poruku (NAK)."},
        {"the request answered with neither ACK nor NAK",
         {FakeCardTerminal::potvrda('x'), FakeCardTerminal::odgovor(1)},
         "Terminal nije potvrdio primitak poruke (ACK)."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        terminal.dodaj(s.skripta);
        CRTTCP k = kontrola();
        bool ok = true;
        TOdgovor o;
        k.CRTCPClientControl("Transaction", ok, o, 2, "PRODUCTION", "62350498|010||1250|||||ML||||||", posId,
                             "ePay");
        EXPECT_FALSE(ok);
        EXPECT_TRUE(o.lMessage.contains(QString("ERROR [Cli Socket - Connection]: ") + s.greska))
            << o.lMessage.toStdString();
        // The row was opened but nothing of the refused message reached it, not even the fact that
        // it was an approval.
        EXPECT_EQ(redak(o.POSBlagajnaZaglavljaPaymentPOS_ID, "Status"), "BEGIN TRANSACTION");
    }
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS WHERE StatusTransakcije = 1"), "0");
}

TEST_F(KarticnaTransakcija, AnEndlessOrTricklingFrameEndsWithinTheReadTimeOut) {
    // A start byte and then 200 times a pause of 100 ms and one byte make about twenty seconds.
    // Each pause is well under the 400 ms limit, so a limit restarted with every byte would not
    // run out. It has to cover the whole frame.
    FakeCardTerminal::Skripta kapanje;
    kapanje.push_back(FakeCardTerminal::bajtovi("\x02"));
    for (int i = 0; i < 200; ++i) {
        kapanje.push_back(FakeCardTerminal::cekaj(100));
        kapanje.push_back(FakeCardTerminal::bajtovi("0"));
    }
    // The megabyte arrives without an end byte, so the length limit must stop it. The trickle
    // stays short and has to be stopped by time, which is why the two cases expect different
    // messages.
    const struct {
        const char* opis;
        FakeCardTerminal::Skripta skripta;
        const char* greska;
    } slucajevi[] = {
        {"a frame of a megabyte",
         {FakeCardTerminal::bajtovi("\x02" + QByteArray(1 << 20, 'A'))},
         "Poruka terminala je preduga."},
        {"a byte every 100 ms for twenty seconds", kapanje, "Terminal nije odgovorio na vrijeme."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        terminal.dodaj(s.skripta);
        CRTTCP k = kontrola();
        QElapsedTimer sat;
        sat.start();
        bool ok = true;
        TOdgovor o;
        k.CRTCPClientControl("Transaction", ok, o, 2, "PRODUCTION", "62350498|010||1250|||||ML||||||", posId,
                             "ePay");
        EXPECT_FALSE(ok);
        EXPECT_TRUE(o.lMessage.contains(s.greska)) << o.lMessage.toStdString();
        // The read time-out is 400 ms: a trickle of twenty seconds does not hold the till (the
        // bound is far from both, so that a loaded machine keeps to it).
        EXPECT_LT(sat.elapsed(), 10000);
    }
}
