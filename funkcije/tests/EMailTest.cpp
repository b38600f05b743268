// E-mail through the SMTP server of the settings (a real SMTP exchange with a server on
// loopback), the address check and files to and from Base64.
#include "funkcije/EMail.h"

#include "platform/rtl/CodePage.h"
#include "shell/KWFunctions.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeSmtpServer.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace funkcije;

const QString kNoreply = "\r\n\r\nOva poruka je generirana automatski pa vas molimo da na nju ne odgovarate.";

class EMail : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QTemporaryDir dir;
    QString ro, privitak;

    void SetUp() override {
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM Postavke WHERE UserID = 77");
        ro = '{' +
             testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, EMail) VALUES ('Mail d.o.o.',"
                                " 'ured@tvrtka.hr') RETURNING upper(ID::text)")
                 .toString() +
             '}';
        privitak = dir.filePath("racun.pdf");
        QFile f(privitak);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("%PDF-1.4 racun\n"));
    }
    void postavke(int port, bool secure, const QString& user, const QString& pass, const QString& adresa) {
        testsupport::connOwner().Execute(
            "UPDATE PostavkeOpce SET EMailServer = '127.0.0.1', EMail_SMTP_Port = " + QString::number(port) +
            ", EMail_SMTP_Secure = " + (secure ? "1" : "0") + ", EMail_User = '" + user +
            "', EMail_Pass = '" +
            QString::fromLatin1(shell::SifrirajTekst(pass.toLatin1())).replace("'", "''") +
            "', EMailAdresa = " + (adresa.isEmpty() ? QString("NULL") : "'" + adresa + "'"));
    }
    static QString tijelo(const testsupport::FakeSmtpServer::Message& m) {
        const testsupport::MimePart mime = testsupport::parseMime(m.data);
        return mime.parts.isEmpty() ? QString() : rtl::fromWindows1250(mime.parts[0].body);
    }
};

TEST_F(EMail, SendsBodyAndAttachmentFromTheChosenSender) {
    testsupport::FakeSmtpServer smtp({});
    postavke(smtp.port(), false, "", "", "noreply@tvrtka.hr");
    // The user's own address comes first, then the company's, then the entity's.
    testsupport::vlasnikVeze(conn).Execute(
        "INSERT INTO Postavke (UserID, EMail_From) VALUES (77, 'ana@tvrtka.hr')");
    ASSERT_TRUE(
        PosaljiEMail(conn, 77, ro, "kupac@primjer.hr; drugi@primjer.hr", privitak, "Račun 5", "Poštovani,"));
    testsupport::vlasnikVeze(conn).Execute("UPDATE Postavke SET EMail_From = NULL WHERE UserID = 77");
    ASSERT_TRUE(PosaljiEMail(conn, 77, ro, "kupac@primjer.hr", privitak, "Račun 6", "Tekst"));
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET EMailAdresa = NULL");
    ASSERT_TRUE(PosaljiEMail(conn, 77, ro, "kupac@primjer.hr", privitak, "Račun 7", "Tekst"));

    const auto poruke = smtp.messages();
    ASSERT_EQ(poruke.size(), 3);
    EXPECT_EQ(poruke[0].mailFrom, "ana@tvrtka.hr");
    EXPECT_EQ(poruke[0].rcptTo, QStringList({"kupac@primjer.hr", "drugi@primjer.hr"}));
    EXPECT_EQ(poruke[1].mailFrom, "noreply@tvrtka.hr");
    EXPECT_EQ(poruke[2].mailFrom, "ured@tvrtka.hr");
    EXPECT_TRUE(poruke[0].authUser.isEmpty());

    // The body as plain text; the notice only under a "noreply" sender; the file attached.
    EXPECT_EQ(tijelo(poruke[0]), "Poštovani,");
    EXPECT_EQ(tijelo(poruke[1]), "Tekst" + kNoreply);
    EXPECT_EQ(tijelo(poruke[2]), "Tekst");
    const testsupport::MimePart mime = testsupport::parseMime(poruke[0].data);
    ASSERT_EQ(mime.parts.size(), 2);
    EXPECT_EQ(mime.parts[1].body, QByteArray("%PDF-1.4 racun\n"));
    EXPECT_EQ(mime.parts[1].param("content-disposition", "filename"), "racun.pdf");
}

TEST_F(EMail, MissingPiecesSendNothing) {
    testsupport::FakeSmtpServer smtp({});
    postavke(smtp.port(), false, "", "", "ured@tvrtka.hr");
    struct Case {
        const char* naziv;
        QString primatelji, privitak, naslov, tijelo;
    } cases[] = {
        {"no attachment", "a@b.hr", "", "N", "T"},
        {"attachment missing", "a@b.hr", dir.filePath("nema.pdf"), "N", "T"},
        {"no recipients", "", privitak, "N", "T"},
        {"no subject", "a@b.hr", privitak, "", "T"},
        {"no body", "a@b.hr", privitak, "N", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        EXPECT_FALSE(PosaljiEMail(conn, 77, ro, c.primatelji, c.privitak, c.naslov, c.tijelo));
    }
    // A secure server without a user name, and a port of 0.
    postavke(smtp.port(), true, "", "tajna", "ured@tvrtka.hr");
    EXPECT_FALSE(PosaljiEMail(conn, 77, ro, "a@b.hr", privitak, "N", "T"));
    postavke(0, false, "", "", "ured@tvrtka.hr");
    EXPECT_FALSE(PosaljiEMail(conn, 77, ro, "a@b.hr", privitak, "N", "T"));
    EXPECT_TRUE(smtp.messages().isEmpty());
    EXPECT_TRUE(smtp.commands().isEmpty());
}

TEST_F(EMail, FailedSendIsLoggedNotShown) {
    int port = 0;
    {
        testsupport::FakeSmtpServer zatvoren({});
        port = zatvoren.port();
    }
    postavke(port, false, "", "", "ured@tvrtka.hr");
    testsupport::ScriptedDialogs dialogs;
    QStringList dnevnik;
    EXPECT_FALSE(PosaljiEMail(conn, 77, ro, "a@b.hr", privitak, "N", "T",
                              [&dnevnik](const QString& redak) { dnevnik << redak; }));
    ASSERT_EQ(dnevnik.size(), 2);
    EXPECT_EQ(dnevnik[0], "{now}{@15} Greška pri slanju e-maila:");
    EXPECT_TRUE(dnevnik[1].startsWith("* ")) << dnevnik[1].toStdString();
    EXPECT_GT(dnevnik[1].size(), 4);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(ProvjeriEMailAdresu, TableOfAddresses) {
    struct Case {
        const char* adrese;
        bool ispravno;
    } cases[] = {
        {"ana@tvrtka.hr", true},
        {"ana@tvrtka.hr; ivo@primjer.com;", true}, // blanks and one trailing ";" removed
        {"ana@tvrtka.hr;;ivo@primjer.com", false}, // an empty item
        {"Ana Anić <ana@tvrtka.hr>", false},       // non-ASCII letters in the name
        {"Ana Horvat <ana@tvrtka.hr>", true},      // display name, blanks removed first
        {"\"Ana H\"<ana@tvrtka.hr>", true},        // quoted display name
        {"ana.horvat+racuni@mail.tvrtka.hr", true},
        {"ana@localhost", false},     // no top-level label
        {"ana@tvrtka.h", false},      // top-level label of one letter
        {".ana@tvrtka.hr", false},    // local part starting with a dot
        {"ana@-tvrtka.hr", false},    // label starting with a hyphen
        {"ana@[192.168.1.10]", true}, // address literal
        {"ana@[192.168.1.300]", false},
        {"<ana@tvrtka.hr", false}, // angle not closed
        {"", false},
        {";", false},
        {"ana.tvrtka.hr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adrese);
        EXPECT_EQ(ProvjeriEMailAdresu(QString::fromUtf8(c.adrese)), c.ispravno);
    }
}

TEST(OdgovaraRegularnomIzrazu, PerlSyntax) {
    EXPECT_TRUE(OdgovaraRegularnomIzrazu("abc123", "(?<slova>[a-z]+)(?=\\d)"));
    EXPECT_TRUE(OdgovaraRegularnomIzrazu("xx abc", "abc$"));    // a match anywhere
    EXPECT_FALSE(OdgovaraRegularnomIzrazu("abc", "^(?>a+)ab")); // atomic group does not give back
    EXPECT_FALSE(OdgovaraRegularnomIzrazu("abc", "(unclosed")); // an invalid pattern matches nothing
}

TEST(Base64, MimeLinesOf76) {
    QTemporaryDir dir;
    testsupport::ScriptedDialogs dialogs;
    auto datoteka = [&dir](int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(char(i));
        const QString put = dir.filePath(QString::number(n));
        QFile f(put);
        f.open(QIODevice::WriteOnly);
        f.write(b);
        return put;
    };
    // Expected texts from the base64 command-line codec of Python.
    const QByteArray b57 = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4";
    EXPECT_EQ(KodirajDatotekuUBase64(datoteka(57)), b57);
    EXPECT_EQ(KodirajDatotekuUBase64(datoteka(58)), b57 + "\r\nOQ==");
    EXPECT_EQ(KodirajDatotekuUBase64(datoteka(0)), "");

    // Decoding with and without line breaks writes the same bytes.
    const QString a = dir.filePath("a.bin"), b = dir.filePath("b.bin");
    ASSERT_TRUE(DekodirajBase64UDatoteku(a, b57 + "\r\nOQ=="));
    ASSERT_TRUE(DekodirajBase64UDatoteku(b, b57 + "OQ=="));
    QFile fa(a), fb(b), izvor(datoteka(58));
    fa.open(QIODevice::ReadOnly);
    fb.open(QIODevice::ReadOnly);
    izvor.open(QIODevice::ReadOnly);
    const QByteArray bajtovi = izvor.readAll();
    EXPECT_EQ(fa.readAll(), bajtovi);
    EXPECT_EQ(fb.readAll(), bajtovi);
    EXPECT_TRUE(DekodirajBase64UDatoteku(dir.filePath("prazno"), ""));
    EXPECT_EQ(QFileInfo(dir.filePath("prazno")).size(), 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Failures: the message names the file.
    EXPECT_EQ(KodirajDatotekuUBase64(dir.filePath("nema")), "");
    EXPECT_TRUE(dialogs.lastText().startsWith("Neuspjelo enkodiranje datoteke u Base64 string.\r\n[" +
                                              dir.filePath("nema") + "]\r\n\r\n"));
    EXPECT_FALSE(DekodirajBase64UDatoteku(dir.filePath("nema/x.bin"), b57));
    EXPECT_TRUE(dialogs.lastText().startsWith("Neuspjelo dekodiranje Base64 stringa u datoteku.\r\n[" +
                                              dir.filePath("nema/x.bin") + "]\r\n\r\n"));
    // A file that leads to a device that is always full: the opening and the buffered write
    // succeed, the bytes are refused only when they reach the disk, and nothing is left.
    const QString pun = dir.filePath("pun.pdf");
    ASSERT_TRUE(QFile::link("/dev/full", pun));
    EXPECT_FALSE(DekodirajBase64UDatoteku(pun, b57));
    EXPECT_EQ(dialogs.lastText(), "Neuspjelo dekodiranje Base64 stringa u datoteku.\r\n[" + pun +
                                      "]\r\n\r\n" + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_FALSE(QFileInfo(pun).isSymLink());
}

} // namespace
