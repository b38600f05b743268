/*
 * Checks raw printing by the bytes that reach the printer. The fixture lists a fake TCP printer at
 * index 0 and a plain file in a temporary folder at index 1; the tests look a printer up by name,
 * print through the index they got and compare the captured job or the file. The cases outside the
 * fixture need no printer: they check text alignment, code page replacement and the QR command
 * sequence. The printer list, the shell hooks and the report environment are shared by the
 * process, so whoever changes them puts them back.
 */
#include "shell/RawPrint.h"
#include "platform/rtl/CodePage.h"
#include "shell/CommonPrint.h"

#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestajPrinter.h"
#include "platform/ado/EAbort.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace shell;

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

class RawPrintTest : public ::testing::Test {
protected:
    // The place in this list is the index the lookups return: 0 for the TCP printer, 1 for the
    // kitchen's file.
    void SetUp() override {
        PostaviRawPrintere({{"Epson", printer.uri()}, {"Kuhinja", dir.filePath("lp0")}});
    }
    // The list outlives the fixture, while the fake printer and the folder do not, so it is
    // emptied before they go.
    void TearDown() override { PostaviRawPrintere({}); }

    // Writes to the same name on each call, so a later call replaces the earlier content. The file
    // closes when the function returns, before the caller hands the path on.
    QString writeFile(const QByteArray& content) {
        const QString path = dir.filePath("ispis.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    }

    // The till printer of that index with its drawer's code, as the administrator keeps it in the
    // POS printers' window: the shipped printer's row where the database holds one.
    static void pisacLadice(ado::TADOConnection& veza, int oznaka, const QString& naziv, const QString& kod) {
        // An empty code becomes SQL NULL instead of an empty text; the row "Bez ladice" below is
        // made this way.
        const QString o = QString::number(oznaka), k = kod.isEmpty() ? QString("NULL") : "'" + kod + "'";
        ado::TADOConnection& conn = testsupport::vlasnikVeze(veza);
        // One of the two statements takes effect. With the row present the update changes it and
        // NOT EXISTS stops the insert; without it the update touches no row and the insert adds
        // one.
        conn.Execute("UPDATE POSPrinteri SET Naziv = '" + naziv + "', EscKodLadice = " + k +
                     " WHERE Oznaka = " + o);
        conn.Execute("INSERT INTO POSPrinteri (Oznaka, Naziv, EscKodLadice) SELECT " + o + ", '" + naziv +
                     "', " + k + " WHERE NOT EXISTS (SELECT 1 FROM POSPrinteri WHERE Oznaka = " + o + ")");
    }

    testsupport::FakeRawPrinter printer;
    QTemporaryDir dir;
};

// The writer lives in an inner block because its job ends with it; the several writes must then
// arrive as one job, not as one job per call.
TEST_F(RawPrintTest, WriterSendsOneJobOverTcp) {
    {
        TWinRawPrinter p("Epson", printer.uri());
        EXPECT_GT(p.PrnHandle(), 0);
        p.Write("ab");
        p.WriteLn("\x1b@");
        p.FormFeed();
        // A buffer of length zero must add nothing to the job.
        p.WriteBuf("", 0);
    }
    const auto jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    // Write adds no line end, so "ab" runs straight into the escape code. WriteLn adds CR LF, and
    // the form feed closes the job.
    EXPECT_EQ(jobs[0], QByteArray("ab\x1b@\r\n\f"));
}

TEST_F(RawPrintTest, UnreachablePrinterRaisesTheWritersError) {
    testsupport::FakeRawPrinter closed;
    // Takes port 1, or 2 if the fake printer happened to get 1, so that the address is never the
    // fake's own.
    const QString uri = QString("socket://127.0.0.1:%1").arg(closed.port() == 1 ? 2 : 1);
    try {
        TWinRawPrinter p("Nema", uri);
        // Reached when the constructor does not throw: the printer has to be contacted on
        // construction, not at the first write.
        FAIL();
    } catch (const ERawPrinterException& e) {
        EXPECT_EQ(e.message(), u8("[StartRawPrintJob]: Nije moguć dohvat izabranog printera."));
    }
}

TEST_F(RawPrintTest, FileIsSentLineByLineWithCrLfAndLogged) {
    QStringList log;
    framework::shellHooks().NazivRadneOrganizacije = [] { return QString("Tvrtka d.o.o."); };
    // The hook holds a reference to the local log, so the neutral hooks have to replace it before
    // the test returns.
    framework::shellHooks().UpisiAktivnost =
        [&log](const QString& ro, const QString& modul, const QString& forma, const QString& akcija,
               const QString&) { log << ro << modul << forma << akcija; };
    const int index = DohvatiIndeksPOSPrintera("Epson", "", false);
    ASSERT_EQ(index, 0);
    // Mixes the three line ends, CR LF, LF and a lone CR, with a last line that has none.
    const QString file = writeFile("Račun 1\r\nred 2\nred 3\rzadnji");
    ASSERT_TRUE(IspisiDatotekuNaPrinter(file, index));
    const auto jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    // Each of the four lines leaves with CR LF, the unterminated last one too. The UTF-8 bytes of
    // the text pass unchanged.
    EXPECT_EQ(jobs[0], QByteArray("Račun 1\r\nred 2\r\nred 3\r\nzadnji\r\n"));
    // The log entry keeps the last 50 characters of the path, so the file name survives when a
    // long folder is cut.
    EXPECT_EQ(log,
              QStringList({"Tvrtka d.o.o.", "Ispis TXT datoteke", file.right(50), "Indeks printera: 0"}));
    testsupport::postaviNeutralneKuke();
}

TEST_F(RawPrintTest, MissingPrinterIsChosenByTheUser) {
    auto& conn = testsupport::connMain();
    // The kitchen printer as the administrator keeps it in the POS printers' window.
    testsupport::vlasnikVeze(conn).Execute(
        "INSERT INTO POSPrinteri (Oznaka, Naziv, NazivPrintera) VALUES (3, 'Kuhinja', 'Kuhinja')");
    testsupport::ScriptedDialogs dialogs;
    // Stands for the user: checks that the word "kuhinje" reached the title, the group and so the
    // question asked, then picks a printer by name and accepts.
    dialogs.onDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<framework::izvjestaj::TfrmIzvjestajPrinter&>(d);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Izbor POS printera kuhinje"));
        EXPECT_EQ(dlg.grpPrinteri->title(), QString::fromUtf8("Izaberite POS printer kuhinje"));
        EXPECT_EQ(dlg.btnIspisi->text(), "&Prihvati");
        dlg.FDefaultPrinterNaziv = "Kuhinja";
        return int(QDialog::Accepted);
    });
    IzborPOSPrintera izbor;
    // Two numbers name the same printer: the result 1 is its place in the printer list, while
    // oznaka 3 comes from its POSPrinteri row.
    EXPECT_EQ(DohvatiIndeksPOSPrintera("Stari printer", "kuhinje", true, &izbor, &conn), 1);
    EXPECT_EQ(izbor.naziv, "Kuhinja");
    EXPECT_EQ(izbor.oznaka, 3);
    // A cancelled choice gives -1 and leaves the name in the result empty.
    dialogs.onDialog([](QDialog&) { return int(QDialog::Rejected); });
    IzborPOSPrintera odustao;
    EXPECT_EQ(DohvatiIndeksPOSPrintera("Stari printer", QString::fromUtf8("šanka"), true, &odustao, &conn),
              -1);
    EXPECT_EQ(odustao.naziv, "");
}

// The kitchen printer's address is a bare path without a scheme, so the bytes go to that file. The
// folder is new for the test, so the file holds just this job.
TEST_F(RawPrintTest, DeviceFilePrinterAppendsTheBytes) {
    ASSERT_TRUE(IspisiDatotekuNaPrinter(writeFile("a\r\nb\r\n"),
                                        DohvatiIndeksPOSPrintera("Kuhinja", "kuhinje", false)));
    QFile f(dir.filePath("lp0"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\r\nb\r\n"));
}

TEST_F(RawPrintTest, FindingPrintersAndFailures) {
    // A share path finds the printer listed under its last part.
    EXPECT_EQ(DohvatiIndeksPOSPrintera("\\\\srv\\Epson", "", false), 0);
    EXPECT_EQ(DohvatiIndeksPOSPrintera("Nepostojeci", "", false), -1);
    testsupport::ScriptedDialogs dialogs;
    // The list has two printers, so index 99 is out of range: a message is shown and the call
    // aborts.
    EXPECT_THROW(IspisiDatotekuNaPrinter(writeFile("x"), 99), ado::EAbort);
    EXPECT_TRUE(dialogs.lastText().startsWith(
        u8("Greška u dohvatu podataka o izabranom printeru.\n\nIndeks printera: 99")));
    // Index 0 now leads to a printer that cannot be reached. The index is valid, so the failure
    // comes from starting the job and has another message.
    PostaviRawPrintere({{"Mrtav", "socket://127.0.0.1:1"}});
    EXPECT_THROW(IspisiDatotekuNaPrinter(writeFile("x"), 0), ado::EAbort);
    EXPECT_TRUE(dialogs.lastText().startsWith(
        u8("Greška u inicijalizaciji printera [TWinRawPrinter.Create(Mrtav, 0)]")));
    // A working printer again, so that the missing file is the one cause left. This failure
    // returns false instead of aborting.
    PostaviRawPrintere({{"Epson", printer.uri()}});
    EXPECT_FALSE(IspisiDatotekuNaPrinter(dir.filePath("nema.txt"), 0));
    EXPECT_TRUE(dialogs.lastText().startsWith(u8("Greška pri ispisu TXT datoteke.")));
}

// "R" pads on the left and "L" on the right. A text that is too long is cut whatever the letter,
// an unknown letter pads nothing, and length 0 leaves the text whole instead of cutting it to
// nothing.
TEST(PoravnajTekst, CutsAndPads) {
    EXPECT_EQ(PoravnajTekst("abc", 5, "R"), "  abc");
    EXPECT_EQ(PoravnajTekst("abc", 5, "L"), "abc  ");
    EXPECT_EQ(PoravnajTekst("abcdef", 3, "L"), "abc");
    EXPECT_EQ(PoravnajTekst("abcdef", 3, "X"), "abc");
    EXPECT_EQ(PoravnajTekst("abc", 5, "X"), "abc");
    EXPECT_EQ(PoravnajTekst("abc", 0, "L"), "abc");
}

TEST(PretvoriZaPOSPrinter, CodePages) {
    const QString all = u8("ČčĆćĐđŠšŽž");
    // Each result is read letter by letter against the ten letters above: page 437 turns Č into ^
    // and č into ~. Page 1250 changes nothing, and a page without a table, such as 866, drops the
    // accents.
    struct Case {
        const char* page;
        const char* out;
    } cases[] = {{"437", "^~]}\\|[{@`"}, {"852", "¬źŹ†ŃĐćç¦§"}, {"UTF8", "ÈèÆæĐðŠšŽž"},
                 {"1250", "ČčĆćĐđŠšŽž"}, {"", "CcCcDdSsZz"},    {"866", "CcCcDdSsZz"}};
    for (const auto& c : cases)
        EXPECT_EQ(PretvoriZaKodnuStranicu(all, c.page), u8(c.out)) << c.page;
    EXPECT_EQ(PretvoriZaKodnuStranicu(u8("Đakovo"), "852"), u8("Ńakovo"));
    // the 852 replacements are the windows-1250 characters of the letters' 852 codes
    EXPECT_EQ(rtl::toWindows1250(PretvoriZaKodnuStranicu(all, "852")),
              QByteArray("\xAC\x9F\x8F\x86\xD1\xD0\xE6\xE7\xA6\xA7"));

    auto& conn = testsupport::connMain();
    // A printer of the code page 852, as the administrator keeps it in the POS printers' window.
    testsupport::vlasnikVeze(conn).Execute(
        "INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica) VALUES (7, 'Epson', '852')");
    // Printer 7 takes page 852 from the row just added. Number 8 gets no row here, and its text
    // falls back to the plain letters.
    EXPECT_EQ(PretvoriZaPOSPrinter(conn, u8("Đakovo"), 7), u8("Ńakovo"));
    EXPECT_EQ(PretvoriZaPOSPrinter(conn, u8("Đakovo"), 8), "Dakovo");
}

TEST(QrKod, EscPosSequences) {
    const QString tekst = "0123456789";
    const QString seq = FormirajESCPosQRKod(tekst);
    QByteArray bytes;
    // Each character of the sequence carries one byte, so it is narrowed as it is; an encoding
    // step could change the bytes above 127.
    for (QChar c : seq)
        bytes.append(static_cast<char>(c.unicode()));
    // The length byte counts the text and three bytes more: 10 + 3 = 13, or 0x0d. The explicit
    // sizes are needed because the literals hold zero bytes, and they are split so that the digit
    // 1 is not read as part of the hex escape.
    const QByteArray expected = QByteArray("\x1d(k\x0d\x00"
                                           "1P0",
                                           8) +
                                "0123456789" +
                                QByteArray("\x1d(k\x04\x00"
                                           "1A2\x00",
                                           9) +
                                QByteArray("\x1d(k\x03\x00"
                                           "1C\x05",
                                           8) +
                                QByteArray("\x1d(k\x03\x00"
                                           "1E0",
                                           8) +
                                QByteArray("\x1d(k\x03\x00"
                                           "1Q0",
                                           8);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.left(8), QByteArray("\x1d\x28\x6b\x0d\x00\x31\x50\x30", 8));
    // The picture variant is the same sequence between two four-byte commands.
    EXPECT_EQ(FormirajESCPosQRKodSlika(tekst),
              QByteArray("\x1dL\x61\x00", 4) + expected + QByteArray("\x1dL\x00\x00", 4));
    // Two letters must count as two bytes, 2 + 3 = 5, so they travel as windows-1250 and not as
    // UTF-8. mid(4) steps over the leading command.
    const QByteArray slika = FormirajESCPosQRKodSlika(u8("Šđ"));
    EXPECT_EQ(slika.mid(4, 10), QByteArray("\x1d(k\x05\x00"
                                           "1P0\x8a\xf0",
                                           10));
    // The length has to fit its low byte: 252 + 3 = 255 does, 253 + 3 = 256 does not.
    EXPECT_THROW(FormirajESCPosQRKod(QString(253, 'x')), std::invalid_argument);
    EXPECT_NO_THROW(FormirajESCPosQRKod(QString(252, 'x')));
}

TEST_F(RawPrintTest, QrTestPageAndCashDrawer) {
    // The page goes through the user's text report file in the program's report folder.
    framework::izvjestaj::ReportEnvironment& izvjestaj = framework::izvjestaj::reportEnvironment();
    // The environment is shared, and an ASSERT leaves the test early; the guard restores it on
    // that path too.
    const auto vrati =
        qScopeGuard([&izvjestaj, prije = izvjestaj.programFolder, korisnik = izvjestaj.userName] {
            izvjestaj.programFolder = prije;
            izvjestaj.userName = korisnik;
        });
    ASSERT_TRUE(QDir(dir.path()).mkdir("izvjestaji"));
    izvjestaj.programFolder = dir.path() + "/";
    izvjestaj.userName = "admin";
    ASSERT_TRUE(IspisiTestQRKoda(0));
    auto jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    QByteArray qr;
    for (QChar c : FormirajESCPosQRKod("https://www.welmo.hr"))
        qr.append(static_cast<char>(c.unicode()));
    // The address follows the QR commands without a line break. The first of the ten line ends
    // closes its line and the other nine feed paper.
    EXPECT_EQ(jobs[0], "Test QR koda:\r\n" + qr + "https://www.welmo.hr" + QByteArray("\r\n").repeated(10));
    QFile stranica(dir.filePath("izvjestaji/admin.txt"));
    ASSERT_TRUE(stranica.open(QIODevice::ReadOnly));
    // The file left in the report folder must equal the job byte for byte.
    EXPECT_EQ(stranica.readAll(), jobs[0]);

    auto& conn = testsupport::connMain();
    pisacLadice(conn, 1, "Blagajna", "#LadicaEpson#");
    pisacLadice(conn, 2, "Bez ladice", {});
    const QString ladica = dir.filePath("Ladica_admin.txt");
    // Stands in for the translation of a drawer code to printer bytes. The size 5 is given because
    // the third byte is zero.
    auto prevedi = [](const QString& kod) {
        return kod == "#LadicaEpson#" ? QByteArray("\x1bp\x00\x19\xfa", 5) : QByteArray();
    };
    // Neither call has a code to send: row 2 stores NULL, and no row is made here for 0. Then not
    // even the drawer's file may appear.
    OtvoriLadicu(conn, 2, 0, ladica, prevedi);
    OtvoriLadicu(conn, 0, 0, ladica, prevedi);
    EXPECT_FALSE(QFile::exists(ladica));
    OtvoriLadicu(conn, 1, 0, ladica, prevedi);
    // The count includes the test page printed above, so the drawer's job is the second.
    jobs = printer.waitForJobs(2);
    ASSERT_EQ(jobs.size(), 2);
    // The five bytes of the code go out as a line of a text file, so CR LF follows them.
    EXPECT_EQ(jobs[1], QByteArray("\x1bp\x00\x19\xfa\r\n", 7));
}

TEST_F(RawPrintTest, ADrawerFileTheDiskRefusesIsAnErrorAndNothingIsPrinted) {
    auto& conn = testsupport::connMain();
    pisacLadice(conn, 1, "Blagajna", "#LadicaEpson#");
    // The drawer's file leads to a device that is always full: the opening and the buffered write
    // succeed, the code is refused only when it reaches the disk.
    const QString ladica = dir.filePath("Ladica_admin.txt");
    ASSERT_TRUE(QFile::link("/dev/full", ladica));
    // The receipt printer's index names no printer, so a print tried after the refusal would
    // show its own error (and abort) instead of passing unseen.
    testsupport::ScriptedDialogs dialogs;
    EXPECT_NO_THROW(
        OtvoriLadicu(conn, 1, 99, ladica, [](const QString&) { return QByteArray("\x1bp\x00\x19\xfa", 5); }));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), u8("Nije moguće otvoriti za upis datoteku ") + ladica + ".\r\n" +
                                      QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // The refused file is removed, here the link itself, so no half-written drawer code stays
    // behind.
    EXPECT_FALSE(QFileInfo(ladica).isSymLink());
    EXPECT_TRUE(printer.jobs().isEmpty());
}

} // namespace
