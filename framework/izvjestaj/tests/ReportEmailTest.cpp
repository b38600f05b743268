/*
 * Tests sending a report by e-mail, from the rules for server addresses, error texts and file
 * names to whole messages received by a fake SMTP server on the loopback. The fixture writes a
 * small HTML report and a style sheet into a temporary folder and records the log hooks. A typical
 * test then starts a server, fills the form's fields and data, calls prepare, presses send and
 * takes the received message apart. The order matters: prepare builds the message text and
 * attachment name from the fields, so they have to be set first. The last test reads the mail
 * settings from the database instead.
 */
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportText.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/SmtpMail.h"
#include "framework/izvjestaj/TfrmIzvjestajEMail.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeSmtpServer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <curl/curl.h>
#include <gtest/gtest.h>

using namespace framework::izvjestaj;
using testsupport::FakeSmtpServer;

namespace {

// Raw bytes without decoding, so that an attachment can be compared exactly. A file that cannot be
// opened is recorded as a failure and gives an empty array.
QByteArray readAllReportEmail(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

TEST(SmtpRules, UrlByPortAndSecureFlag) {
    struct Case {
        int port;
        bool secure;
        const char* url;
    } cases[] = {{587, true, "smtp://mail.example.com:587"},    // STARTTLS
                 {465, true, "smtps://mail.example.com:465"},   // TLS from the first byte
                 {2525, true, "smtps://mail.example.com:2525"}, // every other port too
                 {587, false, "smtp://mail.example.com:587"},
                 {25, false, "smtp://mail.example.com:25"}};
    for (const Case& c : cases)
        EXPECT_EQ(smtpUrl("mail.example.com", c.port, c.secure), c.url) << c.port;
}

// No connection is made: code and text are set by hand. The first two cases have their own curl
// code, while the rest share CURLE_SEND_ERROR, so there the text has to decide. The message about
// From and Username quotes both addresses, which differ here. An unknown text gives an empty
// explanation.
TEST(SmtpRules, ExplanationOfFailures) {
    SmtpSettings settings;
    settings.host = "smtp.gmail.com";
    settings.port = 465;
    settings.user = "ja@firma.hr";
    struct Case {
        int code;
        const char* error;
        QString expected;
    } cases[] = {
        {CURLE_COULDNT_CONNECT, "Failed to connect to host",
         "- Postoji mogućnost da su vam davatelj usluge\r\n  ili vatrozid blokirali izlaz pošte.\r\n"},
        {CURLE_LOGIN_DENIED, "Login denied: 535-5.7.8 Username and Password not accepted.",
         "- Korisničko ime ili lozinka nisu prihvaćeni.\r\n  Google račun mora imati pristup u jednom "
         "koraku\r\n"
         "  i dopušten pristup manje sigurnim aplikacijama.\r\n"},
        {CURLE_SEND_ERROR, "550 5.1.1 Recipient address rejected: User unknown",
         "- Nepoznata adresa primatelja.\r\n  To: a@b.hr;c@d.hr\r\n"},
        {CURLE_SEND_ERROR, "Request failed; Mailbox unavailable",
         "- From adresa mora biti ista kao Username adresa.\r\n  From: ured@firma.hr\r\n  User: "
         "ja@firma.hr\r\n"},
        {CURLE_SEND_ERROR, "554 rejected: 1.2.3.4 blocked using zen.spamhaus.org",
         "- Server zahtjeva SSL/TLS autentifikaciju.\r\n  SMTP: smtp.gmail.com\r\n  Port: 465\r\n"},
        {CURLE_SEND_ERROR, "Client host rejected: Access denied",
         "- Provjerite da li vaš operater\r\n  preporučuje upisani SMTP server.\r\n  SMTP: smtp.gmail.com\r\n"
         "  Port: 465\r\n  From: ured@firma.hr\r\n"},
        {CURLE_SEND_ERROR, "something else", ""},
    };
    for (const Case& c : cases) {
        SmtpResult result;
        result.curlCode = c.code;
        result.errorText = c.error;
        EXPECT_EQ(explainSmtpError(result, settings, "ured@firma.hr", "a@b.hr;c@d.hr"), c.expected)
            << c.error;
    }
}

// The name is built from the document name, the number without hyphens and the year:
// Račun-otpremnica, 12-1-1 and 05.03.2026 give Racunotpremnica_1211_2026. Croatian letters lose
// their marks and a double space becomes one underscore. With a blank document name the last part
// of the window title is used, without its colon and slash. The extension follows the type, PDF
// over HTML, but a TXT report stays TXT when the type is HTML.
TEST(SmtpRules, AttachmentNames) {
    struct Case {
        const char *naziv, *broj, *datum, *naslov, *ext, *type, *expected;
    } cases[] = {
        {"Račun-otpremnica", "12-1-1", "05.03.2026", "Prodaja - Ispis - Računi", "HTML", "PDF",
         "Racunotpremnica_1211_2026.PDF"},
        {"", "", "", "Prodaja - Ispis - Pregled  računa: Đ/Ž", "HTML", "HTML", "Pregled_racuna_DZ.HTML"},
        {"  ", "", "", "Ispis", "TXT", "HTML", "Ispis.TXT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reportAttachmentName(c.naziv, c.broj, c.datum, c.naslov, c.ext, c.type), c.expected)
            << c.expected;
}

class ReportEmailTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("izvjestaji");
        QFile css(dir.path() + "/izvjestaji/print.css");
        ASSERT_TRUE(css.open(QIODevice::WriteOnly));
        css.write(".cell { border: 1px solid black; }\r\n");
        css.close();
        ReportEnvironment& env = reportEnvironment();
        testsupport::postaviNeutralneKuke(); // also the report environment's values
        env.programFolder = dir.path() + "/";
        env.userName = "marko";
        // Strips asterisks, which undoes the ** that data() puts before the password.
        env.unscramble = [](const QString& s) { return QString(s).replace("*", ""); };
        // This hook and the next keep one joined line per call in the fixture's lists, with |
        // between the parts, so that tests can compare strings.
        env.logEmailSent = [this](const QString& to, const QString&, const QString& attachment) {
            emailLog << to + "|" + attachment;
        };
        framework::shellHooks().UpisiAktivnost = [this](const QString&, const QString&, const QString&,
                                                        const QString& akcija, const QString& podatak) {
            activity << akcija + "|" + podatak;
        };
        // Writes the report that most tests send, izvjestaji/marko.html after the user name; a
        // RepWrite call gives one line ended by CRLF, as the body test shows. RepClose finishes
        // the file before a form reads it.
        RepBegin(2, false);
        RepWrite("<html>");
        RepWrite("<head>");
        RepWrite("<title>Pregled računa</title>");
        RepWrite("</head>");
        RepWrite("<body><p>Iznos: 1.250,00 €</p></body>");
        RepWrite("</html>");
        RepClose();
    }

    // The hooks capture this fixture, so they must be replaced before it is destroyed.
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    // Complete settings for a successful encrypted send; tests then change single fields. The
    // blanks around the mail text are gone in the expected memo, so trimming is covered too. A
    // different password, as in RefusedLoginSendsNothing, makes the login fail.
    ReportEmailData data(const FakeSmtpServer& server, const QString& password = "tajna") const {
        ReportEmailData d;
        d.smtpHost = "127.0.0.1";
        d.smtpPort = server.port();
        d.smtpSecure = true;
        d.smtpUser = "ured@obrt.hr";
        d.smtpPassScrambled = "**" + password;
        d.emailAdresa = "ured@obrt.hr";
        d.emailText = " Lijep pozdrav ";
        d.dbUserName = "marko";
        d.roNaziv = "Obrt Čakovec d.o.o.";
        d.roNaziv1 = "Obrt Čakovec";
        d.roMjesto = "Đakovo";
        d.roAdresa = "Ulica 1";
        d.roEMail = "kopija@obrt.hr";
        d.imeKontaktOsobe = "Ana";
        d.prezimeKontaktOsobe = "Anić";
        d.emailKontaktOsobe = "ana@obrt.hr";
        return d;
    }

    // The type chooses how the report travels: HTML, PDF or MHT as an attachment, an empty string
    // as the message body.
    void fillDocument(TfrmIzvjestajEMail& form, const QString& type) {
        form.FDefaultEmail = "kupac@example.com";
        form.FDefaultDokumentNaziv = "Račun";
        form.FDefaultDokumentBroj = "12-1-1";
        form.FDefaultDokumentDatum = "05.03.2026";
        form.FDefaultPoslovniPartnerNaziv = "Kupac d.o.o.";
        form.FPrivitakType = type;
        form.FIzvjestajExt = "HTML";
        form.FNaslovIzvjesca = "Prodaja - Ispis - Pregled računa";
    }

    static FakeSmtpServer::Options tlsLogin() {
        FakeSmtpServer::Options options;
        options.tls = FakeSmtpServer::Tls::Implicit;
        options.user = "ured@obrt.hr";
        options.password = "tajna";
        return options;
    }

    // Joins the texts of the dialogs shown so far; added to a failed check on the message count,
    // it helps to tell why nothing was sent.
    std::string shownTexts() const {
        QString all;
        for (const auto& shown : dialogs.shown())
            all += shown.text + "\n";
        return all.toStdString();
    }

    QTemporaryDir dir;
    QStringList emailLog;
    QStringList activity;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(ReportEmailTest, HtmlAttachmentArrivesAsWritten) {
    FakeSmtpServer server(tlsLogin());
    // Names the server's certificate authority, without which the client could not verify its
    // certificate.
    reportEnvironment().smtpCaFile = server.caFile();
    TfrmIzvjestajEMail form(nullptr);
    fillDocument(form, "HTML");
    form.data = data(server);
    form.prepare(false);
    EXPECT_EQ(form.edtPrivitak->text(), "Racun_1211_2026.HTML");
    // Put together in prepare from the document fields, the trimmed mail text and the entity's
    // data; Marko is the user name marko with a capital first letter.
    const QString memo = "Poštovani, dokument je u privitku!\n"
                         "Dokument: Račun za Kupac d.o.o. broj 12-1-1 od 05.03.2026\n\n"
                         "Lijep pozdrav\n\n"
                         "Za Obrt Čakovec d.o.o.\nMarko\n\n"
                         "Obrt Čakovec d.o.o.\nĐakovo, Ulica 1\n\n"
                         "Kontakt osoba:\nAna Anić\nE-mail: ana@obrt.hr\n";
    EXPECT_EQ(form.memoPoruka->toPlainText(), memo);
    form.cbCarbonCopy->setChecked(true); // the copy goes to the entity's address
    form.btnPosaljiClick();

    // Stops here if nothing arrived, since first() on an empty list is invalid.
    ASSERT_EQ(server.messages().size(), 1) << shownTexts();
    const FakeSmtpServer::Message sent = server.messages().first();
    EXPECT_EQ(sent.authUser, "ured@obrt.hr");
    EXPECT_EQ(sent.mailFrom, "ured@obrt.hr");
    EXPECT_EQ(sent.rcptTo, (QStringList{"kupac@example.com", "kopija@obrt.hr"}));
    const testsupport::MimePart mime = testsupport::parseMime(sent.data);
    QByteArray charset;
    EXPECT_EQ(fromCp1250(testsupport::decodeHeaderWord(mime.header("subject"), &charset)),
              "Račun za Kupac d.o.o. broj 12-1-1 od 05.03.2026");
    EXPECT_EQ(charset.toLower(), "windows-1250");
    EXPECT_EQ(mime.header("to"), "kupac@example.com, kopija@obrt.hr"); // both ordinary recipients
    EXPECT_TRUE(mime.header("cc").isEmpty());
    // Message text, report and print.css, which goes along with an HTML attachment but, as the
    // next test shows, not with a PDF.
    ASSERT_EQ(mime.parts.size(), 3);
    EXPECT_TRUE(mime.parts[0].header("content-type").startsWith("text/plain; charset=windows-1250"));
    EXPECT_EQ(fromCp1250(mime.parts[0].body), QString(memo).replace("\n", "\r\n"));
    EXPECT_EQ(mime.parts[1].param("content-disposition", "filename"), "Racun_1211_2026.HTML");
    EXPECT_EQ(mime.parts[1].body, readAllReportEmail(dir.path() + "/izvjestaji/marko.html"));
    EXPECT_EQ(mime.parts[2].param("content-disposition", "filename"), "print.css");
    EXPECT_EQ(mime.parts[2].body, ".cell { border: 1px solid black; }\r\n");

    // Recipients are joined by a semicolon, and the attachment is logged with its path under the
    // name it was sent as, not as marko.html.
    EXPECT_EQ(emailLog, QStringList{"kupac@example.com;kopija@obrt.hr|" + dir.path() +
                                    "/izvjestaji/Racun_1211_2026.HTML"});
    EXPECT_EQ(activity.last(),
              "Slanje na e-mail kupac@example.com|Kopija na e-mail: kopija@obrt.hr\r\nPrivitak: " +
                  dir.path() + "/izvjestaji/Racun_1211_2026.HTML");
}

TEST_F(ReportEmailTest, PdfAttachmentAndBodyWithStyleSheet) {
    FakeSmtpServer server(tlsLogin());
    reportEnvironment().smtpCaFile = server.caFile();
    {
        TfrmIzvjestajEMail form(nullptr);
        fillDocument(form, "PDF");
        form.data = data(server);
        form.prepare(false);
        // Checked before the click, so that a failure while preparing the PDF is reported here
        // with its dialogs.
        ASSERT_TRUE(form.posalji) << shownTexts();
        form.btnPosaljiClick();
    }
    {
        TfrmIzvjestajEMail form(nullptr);
        // An empty type sends the report as the body, and without a document name the subject
        // falls back to the report title. The expected body, sent from a noreply address, ends
        // with a sentence asking not to reply.
        fillDocument(form, "");
        form.FDefaultDokumentNaziv.clear();
        form.data = data(server);
        form.data.emailAdresa = "noreply@obrt.hr";
        form.prepare(false);
        form.btnPosaljiClick();
    }
    ASSERT_EQ(server.messages().size(), 2) << shownTexts();
    const testsupport::MimePart pdf = testsupport::parseMime(server.messages()[0].data);
    ASSERT_EQ(pdf.parts.size(), 2);
    EXPECT_EQ(pdf.parts[1].header("content-type"), "application/pdf");
    EXPECT_EQ(pdf.parts[1].param("content-disposition", "filename"), "Racun_1211_2026.PDF");
    EXPECT_TRUE(pdf.parts[1].body.startsWith("%PDF-"));

    const FakeSmtpServer::Message bodyMessage = server.messages()[1];
    EXPECT_EQ(bodyMessage.mailFrom, "noreply@obrt.hr");
    const testsupport::MimePart body = testsupport::parseMime(bodyMessage.data);
    EXPECT_EQ(testsupport::decodeHeaderWord(body.header("subject")),
              toCp1250(u"Prodaja - Ispis - Pregled računa"));
    // No separate attachment: the content of print.css has been placed in a style element inside
    // the head, so the body carries its own look.
    ASSERT_EQ(body.parts.size(), 1);
    EXPECT_EQ(body.parts[0].header("content-type"), "text/html; charset=windows-1250");
    EXPECT_EQ(
        fromCp1250(body.parts[0].body),
        "<html>\r\n<head>\r\n<style>\r\n.cell { border: 1px solid black; }\r\n</style>\r\n"
        "<title>Pregled računa</title>\r\n</head>\r\n<body><p>Iznos: 1.250,00 €</p></body>\r\n</html>\r\n"
        "<br><br>Ova poruka je generirana automatski pa vas molimo da na nju ne odgovarate.");
}

TEST_F(ReportEmailTest, Port587UsesStartTls) {
    FakeSmtpServer::Options options = tlsLogin();
    options.tls = FakeSmtpServer::Tls::StartTls;
    options.port = 587;
    std::unique_ptr<FakeSmtpServer> server;
    // The port is fixed, because 587 is the one that selects STARTTLS, so it may already be in
    // use; the test is then skipped rather than failed.
    try {
        server = std::make_unique<FakeSmtpServer>(options);
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "port 587 of the loopback is taken";
    }
    reportEnvironment().smtpCaFile = server->caFile();
    TfrmIzvjestajEMail form(nullptr);
    fillDocument(form, "HTML");
    form.data = data(*server);
    form.prepare(false);
    form.btnPosaljiClick();
    ASSERT_EQ(server->messages().size(), 1) << shownTexts();
    const QStringList commands = server->commands();
    // indexOf gives -1 if the command was never sent, which the next check turns into a failure
    // before the loop could pass without looking at anything.
    const qsizetype startTls = commands.indexOf("STARTTLS");
    ASSERT_GE(startTls, 0);
    for (qsizetype i = 0; i < startTls; ++i)
        EXPECT_FALSE(commands[i].startsWith("AUTH")) << commands[i].toStdString(); // no login in the clear
}

TEST_F(ReportEmailTest, ArchiveAttachmentPaymentOrderAndEInvoice) {
    FakeSmtpServer server(tlsLogin());
    reportEnvironment().smtpCaFile = server.caFile();
    auto writeFile = [](const QString& name, const QByteArray& bytes) {
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    {
        TfrmIzvjestajEMail form(nullptr);
        fillDocument(form, "MHT");
        form.data = data(server);
        // The form asks for the archive through this callback and attaches the file written to
        // target; returning true reports success.
        form.webArchive = [&](const QString& target, QString*) {
            writeFile(target, "MIME-Version: 1.0\r\n\r\narhiva");
            return true;
        };
        form.prepare(false);
        form.btnPosaljiClick();
    }
    const QString hub3a = dir.path() + "/hub3a.pdf";
    const QString xml = dir.path() + "/racun.xml";
    writeFile(hub3a, "%PDF-1.4 nalog");
    writeFile(xml, "<Invoice/>");
    // Two rounds, one with a payment order that exists and one naming a file that was not created;
    // their messages are numbers 1 and 2, after the archive message 0.
    for (const QString& order : {hub3a, dir.path() + "/nema.pdf"}) {
        TfrmIzvjestajEMail form(nullptr);
        fillDocument(form, "PDF");
        form.FDodajHUB3APDFDatoteka = order;
        form.FDodajERacunDatoteka = xml;
        form.data = data(server);
        form.prepare(false);
        form.btnPosaljiClick();
    }
    ASSERT_EQ(server.messages().size(), 3) << shownTexts();
    const testsupport::MimePart mht = testsupport::parseMime(server.messages()[0].data);
    ASSERT_EQ(mht.parts.size(), 2);
    EXPECT_EQ(mht.parts[1].param("content-disposition", "filename"), "Racun_1211_2026.MHT");
    EXPECT_EQ(mht.parts[1].body, "MIME-Version: 1.0\r\n\r\narhiva");

    // The payment order replaces the converted report; the e-invoice goes along.
    const testsupport::MimePart withOrder = testsupport::parseMime(server.messages()[1].data);
    ASSERT_EQ(withOrder.parts.size(), 3);
    EXPECT_TRUE(fromCp1250(withOrder.parts[0].body).startsWith("Poštovani, dokument je u privitku!"));
    EXPECT_EQ(withOrder.parts[1].param("content-disposition", "filename"), "hub3a.pdf");
    EXPECT_EQ(withOrder.parts[2].param("content-disposition", "filename"), "racun.xml");
    // A payment order that is not there: no report, no text, only the e-invoice.
    const testsupport::MimePart withoutOrder = testsupport::parseMime(server.messages()[2].data);
    ASSERT_EQ(withoutOrder.parts.size(), 2);
    EXPECT_TRUE(withoutOrder.parts[0].body.isEmpty());
    EXPECT_EQ(withoutOrder.parts[1].param("content-disposition", "filename"), "racun.xml");
}

TEST_F(ReportEmailTest, RefusedLoginSendsNothing) {
    FakeSmtpServer server(tlsLogin());
    reportEnvironment().smtpCaFile = server.caFile();
    TfrmIzvjestajEMail form(nullptr);
    fillDocument(form, "HTML");
    // The server expects the default password of data(), so this one is refused.
    form.data = data(server, "kriva");
    form.prepare(false);
    form.btnPosaljiClick();

    EXPECT_TRUE(server.messages().isEmpty());
    EXPECT_EQ(server.refusedLogins(), 1);
    // First the explanation with the server's text, then the closing message. The hint lacks the
    // Google account lines that the gmail host gets in ExplanationOfFailures.
    ASSERT_EQ(dialogs.shown().size(), 2);
    const QString error = dialogs.shown()[0].text;
    EXPECT_TRUE(
        error.startsWith("Greška pri slanju e-maila!\r\n\r\n- Korisničko ime ili lozinka nisu prihvaćeni.\r\n"
                         "\r\n\r\nOpis greške:\r\n"))
        << error.toStdString();
    EXPECT_TRUE(error.contains("Username and Password not accepted")) << error.toStdString();
    EXPECT_EQ(dialogs.shown()[1].text, "Slanje e-maila nije obavljeno.");
    EXPECT_EQ(emailLog.size(), 1); // the attempt is still recorded
}

TEST_F(ReportEmailTest, PlainConnectionSendsNoLoginAndMissingSettingsAreListedTogether) {
    FakeSmtpServer::Options plain;
    FakeSmtpServer server(plain);
    TfrmIzvjestajEMail form(nullptr);
    fillDocument(form, "HTML");
    form.data = data(server);
    form.data.smtpSecure = false;
    // Port 0 counts as not set. Together with the cleared addresses it gives two complaints in one
    // message, and the empty command list shows that the server was not spoken to.
    form.data.smtpPort = 0;
    form.data.emailAdresa.clear();
    form.data.roEMail.clear();
    form.prepare(false);
    form.btnPosaljiClick();
    EXPECT_EQ(dialogs.lastText(), "- Nije ažurirana e-mail adresa s koje se šalje.\r\n"
                                  "  (Program -> Opće postavke -> E-mail -> E-mail FROM)\r\n"
                                  "- Nije ažuriran SMTP port.\r\n"
                                  "  (Program -> Opće postavke -> E-mail -> Port)\r\n");
    EXPECT_NE(form.result(), QDialog::Accepted); // the form stays open for correction
    EXPECT_TRUE(server.commands().isEmpty());

    form.data.smtpPort = server.port();
    // The sender is corrected on the form itself, because prepare is not run again; the port is
    // taken from data at the moment of sending.
    form.emlFrom = "ured@obrt.hr";
    form.edtEMail->setText("prvi@example.com; drugi@example.com");
    // The document name goes into the subject when sending, so this line break must not begin a
    // header of its own.
    form.FDefaultDokumentNaziv = "Racun\r\nBcc: skriveni@example.com";
    form.btnPosaljiClick();
    ASSERT_EQ(server.messages().size(), 1) << shownTexts();
    EXPECT_EQ(server.messages()[0].rcptTo, (QStringList{"prvi@example.com", "drugi@example.com"}));
    EXPECT_TRUE(
        testsupport::parseMime(server.messages()[0].data).header("bcc").isEmpty()); // no header injection
    // data() still supplies a user and password; without the secure flag they are not used.
    for (const QString& command : server.commands())
        EXPECT_FALSE(command.startsWith("AUTH", Qt::CaseInsensitive)) << command.toStdString();
}

TEST_F(ReportEmailTest, UnreachableServerAndPlainTextBody) {
    int closedPort = 0;
    {
        // Taking the port of a server that is destroyed at once gives a number on which nothing
        // listens any more.
        FakeSmtpServer gone(FakeSmtpServer::Options{});
        closedPort = gone.port();
    }
    // Writes a plain text report, with true where SetUp passes false; the form then gets the TXT
    // extension to match.
    RepBegin(2, true);
    RepWrite("Račun br. 1");
    RepWrite("Ukupno: 10,00");
    RepClose();
    TfrmIzvjestajEMail form(nullptr);
    fillDocument(form, "");
    form.FIzvjestajExt = "TXT";
    FakeSmtpServer::Options plain;
    FakeSmtpServer server(plain);
    form.data = data(server);
    form.data.smtpSecure = false;
    form.data.smtpPort = closedPort;
    form.prepare(false);
    form.btnPosaljiClick();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith("Greška pri slanju e-maila!\r\n\r\n"
                                                   "- Postoji mogućnost da su vam davatelj usluge\r\n"
                                                   "  ili vatrozid blokirali izlaz pošte.\r\n"))
        << shownTexts();
    EXPECT_EQ(emailLog.size(), 1); // recorded although not sent

    // A new form with the live server's port sends the same report, and its two lines arrive in
    // the body, each ended by an HTML line break.
    TfrmIzvjestajEMail again(nullptr);
    fillDocument(again, "");
    again.FIzvjestajExt = "TXT";
    again.data = data(server);
    again.data.smtpSecure = false;
    again.prepare(false);
    again.btnPosaljiClick();
    ASSERT_EQ(server.messages().size(), 1) << shownTexts();
    const testsupport::MimePart body = testsupport::parseMime(server.messages()[0].data);
    ASSERT_EQ(body.parts.size(), 1);
    EXPECT_EQ(fromCp1250(body.parts[0].body), "Račun br. 1<br>Ukupno: 10,00<br>");
}

TEST_F(ReportEmailTest, SettingsAreReadFromTheDatabase) {
    ado::TADOConnection& conn = testsupport::connMain();
    // The columns are added if not there, so the statement can run on a schema that already has
    // them. The UPDATE sets every row of PostavkeOpce and needs at least one to be there; user 7
    // gets a row with a sender address of his own.
    testsupport::vlasnikVeze(conn).Execute(
        "ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS EMailServer citext,"
        " ADD COLUMN IF NOT EXISTS EMail_SMTP_Port integer, ADD COLUMN IF NOT EXISTS EMail_SMTP_Secure kwbit,"
        " ADD COLUMN IF NOT EXISTS EMail_User citext, ADD COLUMN IF NOT EXISTS EMail_Pass citext,"
        " ADD COLUMN IF NOT EXISTS EMailAdresa citext, ADD COLUMN IF NOT EXISTS email_text citext;"
        "ALTER TABLE Postavke ADD COLUMN IF NOT EXISTS EMail_From citext;"
        "ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS EmailKontaktOsobe citext;"
        "UPDATE PostavkeOpce SET EMailServer = 'mail.obrt.hr', EMail_SMTP_Port = 587, EMail_SMTP_Secure = 1,"
        " EMail_User = 'ured', EMail_Pass = 'x', EMailAdresa = 'ured@obrt.hr', email_text = 'Pozdrav';"
        "INSERT INTO Postavke (UserID, EMail_From) VALUES (7, 'marko@obrt.hr')");
    // The clerk enters the entity himself: the important master data's right.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    const QString id =
        conn.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, Naziv1, EMail, EmailKontaktOsobe) "
                           "VALUES ('Obrt', '', 'obrt@obrt.hr', NULL) RETURNING ID")
            .toString();
    reportEnvironment().connection = &conn;
    reportEnvironment().userId = 7;
    // The identifier is handed over in braces and capitals, so loading must find the row by its
    // value and not by the exact text the database returned.
    reportEnvironment().currentEntityId = [id] { return "{" + id.toUpper() + "}"; };
    const ReportEmailData d = loadReportEmailData();
    EXPECT_EQ(d.smtpHost, "mail.obrt.hr");
    EXPECT_EQ(d.smtpPort, 587);
    EXPECT_TRUE(d.smtpSecure);
    EXPECT_EQ(d.smtpUser, "ured");
    EXPECT_EQ(d.emailText, "Pozdrav");
    // From the Postavke row of user 7, apart from the general address in PostavkeOpce.
    EXPECT_EQ(d.userEmailFrom, "marko@obrt.hr");
    EXPECT_EQ(d.roNaziv, "Obrt");
    EXPECT_FALSE(d.roNaziv1.isNull()); // empty, not NULL
    EXPECT_TRUE(d.emailKontaktOsobe.isNull());
    // The name is the one sysusers holds for the database login, not userName of the environment.
    EXPECT_EQ(d.dbUserName, testsupport::connMain()
                                .ExecuteScalar("SELECT name FROM sysusers WHERE login = current_user")
                                .toString());
}

} // namespace
