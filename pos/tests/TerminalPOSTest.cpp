// The card-terminal settings: the exchange with a terminal over TCP (frames, events that
// keep the exchange waiting, the error event that asks for a decision, a short response,
// an unreachable terminal), the demo page's log and confirmation, the register's preset
// and its scrambled token.
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/postavke/TerminalECR.h"
#include "pos/postavke/TerminaliPOS.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCardTerminal.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using pos::postavke::DemoTerminala;
using pos::postavke::NadjiRegistarPOS;
using pos::postavke::OtkrijTajnu;
using pos::postavke::PorukaPotvrdeTransakcije;
using pos::postavke::RazmjenaTerminala;
using pos::postavke::SendRawTECR_TCPClient;
using pos::postavke::StanjeTerminala;
using pos::postavke::TfrmRegistarPOS;

namespace {

// A terminal on loopback: each connection gets its script. When a request frame arrives
// (STX ... ETX LF) it is recorded and answered with ACK and the script's frames, each ended
// by ETX and a check byte. A script of connections past the end closes at once.
class LaziTerminal {
public:
    explicit LaziTerminal(std::vector<std::vector<std::string>> skripte) : skripte_(std::move(skripte)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 4) != 0)
            throw std::runtime_error("LaziTerminal: cannot listen");
        socklen_t l = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l);
        port_ = ntohs(a.sin_port);
        nit_ = std::thread([this] { radi(); });
    }
    ~LaziTerminal() {
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        nit_.join();
    }
    QString port() const { return QString::number(port_); }
    QStringList zahtjevi() {
        std::lock_guard l(m_);
        return zahtjevi_;
    }

private:
    void radi() {
        for (size_t n = 0;; ++n) {
            const int c = accept(fd_, nullptr, nullptr);
            if (c < 0)
                return;
            std::string zahtjev;
            char b = 0;
            timeval t{2, 0};
            setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
            while (read(c, &b, 1) == 1) {
                zahtjev += b;
                if (b == '\n' && zahtjev.size() > 1 && zahtjev[zahtjev.size() - 2] == '\x03')
                    break;
            }
            if (!zahtjev.empty()) {
                {
                    std::lock_guard l(m_);
                    zahtjevi_ << QString::fromLatin1(zahtjev.data(), static_cast<int>(zahtjev.size()));
                }
                std::string odgovor = "\x06";
                if (n < skripte_.size())
                    for (const std::string& okvir : skripte_[n]) {
                        // The check byte: XOR of the message and ETX, as a terminal sends it.
                        char lrc = '\x03';
                        for (const char c : okvir)
                            lrc = static_cast<char>(lrc ^ c);
                        odgovor += "\x02" + okvir + "\x03" + lrc;
                    }
                [[maybe_unused]] const ssize_t w = write(c, odgovor.data(), odgovor.size());
            }
            close(c);
        }
    }
    std::vector<std::vector<std::string>> skripte_;
    int fd_ = -1;
    int port_ = 0;
    std::thread nit_;
    std::mutex m_;
    QStringList zahtjevi_;
};

// A transaction response of 81 fields: invoice number 42, the given status.
std::string odgovorTransakcije(int status, int polja = 81) {
    std::vector<std::string> p(polja, "");
    p[0] = "010";
    p[1] = "62350498";
    if (polja > 12) {
        p[7] = "42";
        p[12] = std::to_string(status);
    }
    std::string s;
    for (size_t i = 0; i < p.size(); ++i)
        s += (i ? "|" : "") + p[i];
    return s;
}

// A port nobody listens on.
QString zatvoreniPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    close(fd);
    return QString::number(ntohs(a.sin_port));
}

} // namespace

TEST(TerminalECR, ExchangesEndOnTheDecidingFrame) {
    const struct {
        const char* opis;
        std::vector<std::string> okviri;
        const char* action;
        int racun;
        const char* identifikator;
        bool greska; // the message carries the connection error
    } slucajevi[] = {
        {"events and reader states keep it waiting until the response",
         {"001|62350498|17|CARD OBTAINED", "062|62350498|1|0", odgovorTransakcije(1)},
         "1[AutoComplete]",
         42,
         "010",
         false},
        {"a declined response", {odgovorTransakcije(0)}, "2[AutoComplete]", 42, "010", false},
        {"an error event gives its number and invoice",
         {"002|62350498|1001|Potvrdite|77|5|A1|1250|"},
         "1001",
         77,
         "002",
         false},
        {"a response of 80 fields is no outcome", {odgovorTransakcije(1, 80)}, "", 0, "000", true},
        {"a terminal that closes without an answer", {}, "", 0, "000", false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        LaziTerminal t({s.okviri});
        const RazmjenaTerminala r =
            SendRawTECR_TCPClient("SendRaw", "ePay", "127.0.0.1", t.port(), "62350498|010|1250", true, 3000);
        EXPECT_EQ(r.stanje, StanjeTerminala::stIdle);
        EXPECT_EQ(r.odgovor.action, s.action);
        EXPECT_EQ(r.odgovor.InvoiceNumber, s.racun);
        EXPECT_EQ(r.odgovor.lIdentifier, s.identifikator);
        EXPECT_EQ(r.odgovor.lMessage.contains("ERROR [Cli Socket - Connection]: "), s.greska)
            << r.odgovor.lMessage.toStdString();
        ASSERT_EQ(t.zahtjevi().size(), 1);
        EXPECT_EQ(t.zahtjevi()[0], "\x02"
                                   "62350498|010|1250\x03\n");
        EXPECT_TRUE(r.odgovor.lMessage.contains("Send> 62350498|010|1250\r\n([ACK] Recive)< 6"));
    }
}

TEST(TerminalECR, OnlyAnEPayDeviceWithAMessageExchanges) {
    LaziTerminal t({{odgovorTransakcije(1)}, {odgovorTransakcije(1)}, {odgovorTransakcije(1)}});
    EXPECT_EQ(
        SendRawTECR_TCPClient("SendRaw", "Other", "127.0.0.1", t.port(), "x", true, 3000).odgovor.action, "");
    EXPECT_EQ(
        SendRawTECR_TCPClient("SendRaw", "ePay", "127.0.0.1", t.port(), "   ", true, 3000).odgovor.action,
        "");
    const RazmjenaTerminala spoj =
        SendRawTECR_TCPClient("Connect", "ePay", "127.0.0.1", t.port(), "x", true, 3000);
    EXPECT_EQ(spoj.odgovor.lMessage, "Connected!");
    EXPECT_TRUE(t.zahtjevi().isEmpty()); // none of them sent a frame
    // Without the trace the connection steps leave no text.
    EXPECT_EQ(
        SendRawTECR_TCPClient("Connect", "ePay", "127.0.0.1", t.port(), "", false, 3000).odgovor.lMessage,
        "");

    const RazmjenaTerminala nema =
        SendRawTECR_TCPClient("Connect", "ePay", "127.0.0.1", zatvoreniPort(), "", true, 3000);
    EXPECT_EQ(nema.stanje, StanjeTerminala::stError);
    EXPECT_EQ(nema.odgovor.lMessage, "Provjerite terminal.");
}

TEST(TerminalECR, DemoConfirmsOrRejectsAHeldTransaction) {
    EXPECT_EQ(PorukaPotvrdeTransakcije("T1", 77, true), "T1|030|77|1");
    for (const bool potvrdi : {true, false}) {
        SCOPED_TRACE(potvrdi ? "Potvrdi" : "Odbi");
        // The first connection asks for a decision; the second carries it.
        LaziTerminal t({{"002|62350498|1001|Potvrdite|77|||"}, {"030|x|62350498"}});
        DemoTerminala demo(3000);
        demo.Postavke = {"ePay", "TERM-9", "127.0.0.1", t.port()};
        int pitan = 0;
        demo.Odluka = [&](int broj) {
            pitan = broj;
            return potvrdi;
        };
        demo.Posalji(" raw ");
        EXPECT_EQ(pitan, 77);
        ASSERT_EQ(t.zahtjevi().size(), 2);
        EXPECT_EQ(t.zahtjevi()[1], QString("\x02TERM-9|030|77|%1\x03\n").arg(potvrdi ? 1 : 0));
        const QStringList redovi = demo.Log.split("\r\n");
        EXPECT_EQ(redovi[0], "*Send raw");
        EXPECT_EQ(redovi[1], potvrdi ? "# Potvrda transakcije." : "# Odbijanje transakcije.");
        EXPECT_EQ(redovi[2],
                  potvrdi ? "*Send raw - Confirm transaction!" : "*Send raw - Reject transaction!");
        EXPECT_TRUE(QRegularExpression("^\\[\\d+ms\\]$").match(redovi[3]).hasMatch())
            << redovi[3].toStdString();
    }
}

TEST(TerminalECR, DemoLogsConnectAndCustomScreen) {
    LaziTerminal t({{"030|x"}});
    DemoTerminala demo(3000);
    demo.Log = "staro";
    demo.Postavke = {"ePay", "TERM-9", "127.0.0.1", zatvoreniPort()};
    demo.Connect({});
    EXPECT_TRUE(QRegularExpression("^Connecting\\.\\.\\.\\r\\n\\[\\d+ms\\]\\r\\nProvjerite terminal\\.$")
                    .match(demo.Log)
                    .hasMatch())
        << demo.Log.toStdString();

    demo.Postavke.TCP_Port = t.port();
    demo.PrikaziPrilagodjeniZaslon();
    EXPECT_TRUE(demo.Log.startsWith("== Custom screen ==\r\n# Nakon prikaza zaslona na terminalu više puta "
                                    "pritisnite [Stop] gumb.\r\n*Custom screen\r\n["));
    ASSERT_EQ(t.zahtjevi().size(), 1);
    const QString poslano = t.zahtjevi()[0];
    EXPECT_TRUE(poslano.startsWith("\x02"
                                   "62350498|090|{\"title\":{\"txt\":\"Custom screen\""));
    EXPECT_TRUE(poslano.endsWith("}|0\x03\n"));
    // Written without blanks: only the five texts ("Custom screen", "Line 1" ...) have one each.
    EXPECT_EQ(poslano.count(' '), 5);
}

namespace {

class TerminalForma : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &testsupport::connMain();
        // The terminal is set up in its window by the user who keeps the installation's data.
        testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
        testsupport::vlasnikVeze(testsupport::connMain()).Execute("DELETE FROM PostavkePaymentPOS");
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
    testsupport::ScriptedDialogs seam;
};

} // namespace

TEST_F(TerminalForma, PresetFillsTheRowAndTheTokenIsStoredScrambled) {
    auto& c = testsupport::connMain();
    TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPostavkePaymentPOS"), {});
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    f.qMain->Insert();
    seam.answer(QMessageBox::Ok, "POS terminal [info]");
    f.findChild<QPushButton*>("btnEPayTest")->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    f.findChild<QLineEdit*>("edtAuthToken")->setText("0123456789");
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    EXPECT_EQ(c.ExecuteScalar("SELECT concat_ws('|', Oznaka, Naziv, NazivTerminala, JezikOznaka, TCP_Port, "
                              "TCP_Timeout, TCP, OstaviKonekcijuOtvorenu, SpremajULogDatoteku, "
                              "RijesiGreskeCekanjemPotvrde) FROM PostavkePaymentPOS")
                  .toString(),
              "ePay|ePay_MonriPayments[TEST]|62350498|ML|6666|30000|1|1|0|1");
    const QString token = c.ExecuteScalar("SELECT AuthToken FROM PostavkePaymentPOS").toString();
    EXPECT_NE(token, "0123456789");
    EXPECT_EQ(OtkrijTajnu(token), "0123456789");
    EXPECT_TRUE(f.findChild<QLineEdit*>("edtAuthToken")->text().isEmpty()); // never shown

    // Saving again with the box empty keeps the stored token.
    f.qMain->Edit();
    f.qMain->FieldByName("Model").SetAsString("Yomani");
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(c.ExecuteScalar("SELECT AuthToken FROM PostavkePaymentPOS").toString(), token);

    // The demo page reads the row's address: a terminal that is not there is only logged.
    f.qMain->Edit();
    f.qMain->FieldByName("TCP_IP").SetAsString("127.0.0.1");
    f.qMain->FieldByName("TCP_Port").SetAsString(zatvoreniPort());
    f.dbnPC->Button(framework::nbPost)->click();
    f.pcUnos->setCurrentWidget(f.Stranica("Demo"));
    f.findChild<QLineEdit*>("edtRaw")->setText("62350498|010|1|1250");
    f.findChild<QPushButton*>("btnConnect")->click();
    const QString log = f.findChild<QPlainTextEdit*>("memLog")->toPlainText();
    EXPECT_TRUE(log.startsWith("Connecting...\n[")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("Provjerite terminal.")) << log.toStdString();
    testsupport::SlikaProzora(f, "pos-terminal-demo.png", QSize(1000, 560));
}

TEST_F(TerminalForma, DemoPageTalksToTheTerminal) {
    testsupport::FakeCardTerminal terminal;
    testsupport::connMain().Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
    testsupport::vlasnikVeze(testsupport::connMain())
        .Execute("INSERT INTO PostavkePaymentPOS (Oznaka, Naziv, NazivTerminala, TCP_IP, "
                 "TCP_Port) VALUES ('ePay', 'Šank', "
                 "'TERM-9', '127.0.0.1', '" +
                 terminal.portTekst() + "')");
    TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPostavkePaymentPOS"), {});
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    f.pcUnos->setCurrentWidget(f.Stranica("Demo"));
    auto* log = f.findChild<QPlainTextEdit*>("memLog");

    f.findChild<QPushButton*>("btnConnect")->click();
    EXPECT_TRUE(log->toPlainText().endsWith("]\nConnected!")) << log->toPlainText().toStdString();

    // A raw sale the terminal holds open for a decision: the box asks, "Odbi" goes back as 0.
    terminal.dodaj(testsupport::FakeCardTerminal::dogadjaj(1001));
    seam.answer(framework::kCustomButtonBase + 1, "Potrebno je potvrditi ili odbiti transakciju br. 77");
    f.findChild<QLineEdit*>("edtRaw")->setText(" TERM-9|010||1250|||||ML|||||| ");
    f.findChild<QPushButton*>("btnPosalji")->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(terminal.zahtjevi(), QStringList({"TERM-9|010||1250|||||ML||||||", "TERM-9|030|77|0"}));
    const QString tekst = log->toPlainText();
    EXPECT_TRUE(tekst.contains("*Send raw\n# Odbijanje transakcije.\n*Send raw - Reject transaction!\n["))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Received message:002|T|1001|Dogadjaj|77|5|A1|1250|")) << tekst.toStdString();
    EXPECT_TRUE(terminal.greske().isEmpty()) << terminal.greske().join("; ").toStdString();
    // The page writes nothing of its own to the journal.
    EXPECT_EQ(
        testsupport::connMain().ExecuteScalar("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS").toInt(),
        0);
}
