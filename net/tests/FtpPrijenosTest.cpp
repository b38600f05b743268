// The FTP transfer form against Debian's pyftpdlib on loopback (testsupport::FakeFtpServer).
#include "net/FTPPrijenos.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/fakes/FakeFtpServer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

using net::TfrmFTPPrijenos;
using net::TTipPrijenosa;

namespace {

// The buffer starts uninitialised and the loop overwrites each of its n bytes. Random content
// makes a dropped, repeated or misplaced block show up when a test compares the whole file.
QByteArray nasumicno(int n) {
    QByteArray b(n, Qt::Uninitialized);
    auto* g = QRandomGenerator::global();
    // bounded(256) leaves out its upper end, so values run from 0 to 255 and include CR, LF and
    // zero bytes, which a text-mode transfer could alter.
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>(g->bounded(256));
    return b;
}

// An ASSERT can only stand in a void function and leaves just this helper: the calling test goes
// on with the failure recorded. WriteOnly replaces earlier content, and the file is closed on
// return, so the next step finds it complete.
void pisi(const QString& put, const QByteArray& b) {
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A file that can't be opened reads as empty, just like an empty one. Comparing with non-empty
// content therefore also proves the file is there; absence has to be checked with exists().
QByteArray citaj(const QString& put) {
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Members are destroyed in reverse order, so the form goes before the local folder and the server
// it works with. GoogleTest builds a new fixture for each test, so no queue or file passes from
// one test to the next.
class FtpPrijenos : public ::testing::Test {
protected:
    testsupport::FakeFtpServer server{"prijenos", "Lozinka-1", 400000};
    QTemporaryDir lokalno;
    std::unique_ptr<TfrmFTPPrijenos> frm;

    // A fatal failure here keeps the test body from running. The port is checked first because
    // novaForma hands it to the form.
    void SetUp() override {
        ASSERT_GT(server.port(), 0) << "python3-pyftpdlib server did not start";
        frm = novaForma("Lozinka-1");
    }
    // Each call gives a form with an empty queue, set for the fixture's server and allowed to
    // touch only the `lokalno` folder. The password is a parameter so that a test can provoke a
    // refused login.
    std::unique_ptr<TfrmFTPPrijenos> novaForma(const QString& lozinka) {
        auto f = std::make_unique<TfrmFTPPrijenos>();
        fiskal::TFTPParametri p;
        p.Host = "127.0.0.1";
        p.UserName = "prijenos";
        p.Password = lozinka;
        p.Port = server.port();
        p.Passive = true;
        f->IncijalizirajFTP(p);
        f->DodajLokalnuMapu(lokalno.path());
        return f;
    }
    QString lok(const QString& ime) const { return lokalno.filePath(ime); }
    // Looks straight at the server's disk, not through FTP, so a test can prepare or check that
    // side independently of the client.
    QString srv(const QString& ime) const { return server.root.filePath(ime); }
};

} // namespace

TEST_F(FtpPrijenos, TenMegabytesUpAndDownWithProgress) {
    const QByteArray podaci = nasumicno(10 * 1024 * 1024);
    pisi(lok("veliki.bin"), podaci);
    frm->DodajUPrijenos(lok("veliki.bin"), "veliki.bin", TTipPrijenosa::Upload);
    // The download asks for the file that the upload before it creates, so the queue has to run in
    // the order it was filled. Swapped, the server would not have veliki.bin yet.
    frm->DodajUPrijenos(lok("natrag.bin"), "veliki.bin", TTipPrijenosa::Download);
    QList<int> koraci;
    // Connected before the transfer starts, since positions passed earlier would be lost. The
    // signal comes only when the bar's value changes.
    QObject::connect(frm->pbFile, &QProgressBar::valueChanged, [&](int v) { koraci << v; });
    ASSERT_TRUE(frm->Prenesi()) << frm->labGreska->text().toStdString();
    EXPECT_EQ(frm->labStanje->text(), "Prijenos je uspješno završen");
    EXPECT_EQ(citaj(srv("veliki.bin")), podaci);
    EXPECT_EQ(citaj(lok("natrag.bin")), podaci);
    // The overall bar counts finished files, not bytes: two queued jobs give 2 of 2.
    EXPECT_EQ(frm->pbUkupno->value(), 2);
    EXPECT_EQ(frm->pbUkupno->maximum(), 2);
    // Intermediate positions between 0 and the end, for both files.
    int izmedu = 0;
    for (int v : koraci)
        izmedu += (v > 0 && v < 1000) ? 1 : 0;
    // The file bar ends at 1000. A bar that jumped from 0 to 1000 for each file would count 0
    // here, because both ends are left out of the sum.
    EXPECT_GE(izmedu, 4);
    EXPECT_EQ(koraci.last(), 1000);
    const QString snimka = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!snimka.isEmpty())
        frm->grab().save(QDir(snimka).filePath("ftp-prijenos.png"));
}

TEST_F(FtpPrijenos, ResumesAfterADroppedConnection) {
    const QByteArray gore = nasumicno(2 * 1024 * 1024);
    // 3 * 1,048,576 + 17 gives 3,145,745 bytes. The odd length leaves a partial last block, so a
    // resume that works only on whole blocks would be noticed.
    const QByteArray dolje = nasumicno(3 * 1024 * 1024 + 17);
    pisi(lok("prekid-gore.bin"), gore);
    pisi(srv("prekid-dolje.bin"), dolje);
    frm->DodajUPrijenos(lok("prekid-gore.bin"), "prekid-gore.bin", TTipPrijenosa::Upload);
    frm->DodajUPrijenos(lok("prekid-dolje.bin"), "prekid-dolje.bin", TTipPrijenosa::Download);
    ASSERT_TRUE(frm->Prenesi()) << frm->labGreska->text().toStdString();
    // Equal bytes prove more than equal length: a resume from a wrong offset would repeat or skip
    // data at the join.
    EXPECT_EQ(citaj(srv("prekid-gore.bin")), gore);
    EXPECT_EQ(citaj(lok("prekid-dolje.bin")), dolje);

    // With one attempt only the break is the user's failure.
    pisi(srv("prekid-opet.bin"), dolje);
    auto f = novaForma("Lozinka-1");
    // Has to be set before Prenesi. The content is the same as in the download that succeeded
    // above, so the attempt limit is what makes this one fail.
    f->BrojPokusaja = 1;
    f->DodajUPrijenos(lok("prekid-opet.bin"), "prekid-opet.bin", TTipPrijenosa::Download);
    EXPECT_FALSE(f->Prenesi());
    EXPECT_EQ(f->labGreska->text(), "Veza s poslužiteljem 127.0.0.1 prekinuta je prije kraja odgovora.");
    EXPECT_EQ(f->labStanje->text(), "Prijenos je prekinut zbog greške");
    // The part that came before the break is not left for a reader to take as the file.
    EXPECT_FALSE(QFileInfo::exists(lok("prekid-opet.bin")));
}

TEST_F(FtpPrijenos, FailuresStopTheQueueWithTheirHint) {
    // One row is one single-job queue with the exact sentence the user should read. `name` only
    // labels a failed check through SCOPED_TRACE.
    struct Case {
        const char* name;
        QString lozinka;
        QString lokalna;
        QString naServeru;
        TTipPrijenosa tip;
        QString greska;
    };
    // This second folder is never passed to DodajLokalnuMapu, so whatever lies in it counts as
    // outside the chosen folders.
    QTemporaryDir izvan;
    pisi(izvan.filePath("tajno.txt"), "ne dirati");
    // The link itself lies in the allowed folder and only its target is outside. A check of the
    // path's spelling alone would let it through.
    QFile::link(izvan.filePath("tajno.txt"), lok("poveznica.txt"));
    // Exists so that the wrong password and the line break are refused for their own reason and
    // not for a missing local file.
    pisi(lok("postoji.txt"), "sadržaj");
    const Case cases[] = {
        {"wrong password", "kriva", lok("postoji.txt"), "a.txt", TTipPrijenosa::Upload,
         "Prijava na poslužitelj 127.0.0.1 nije uspjela: provjerite korisničko ime i lozinku."},
        {"missing local file", "Lozinka-1", lok("nema.txt"), "nema.txt", TTipPrijenosa::Upload,
         "Nije pronađena datoteka za prijenos."},
        {"missing server file", "Lozinka-1", lok("x.txt"), "nema-ga.txt", TTipPrijenosa::Download,
         "Datoteka nije pronađena na poslužitelju 127.0.0.1."},
        {"server name climbing out", "Lozinka-1", lok("x.txt"), "../izvan.txt", TTipPrijenosa::Download,
         "Naziv datoteke na poslužitelju nije dopušten: ../izvan.txt"},
        {"server name with a line break", "Lozinka-1", lok("postoji.txt"), "a.txt\r\nDELE b.txt",
         TTipPrijenosa::Upload, "Naziv datoteke na poslužitelju nije dopušten: a.txt\r\nDELE b.txt"},
        {"local file outside the chosen folders", "Lozinka-1", izvan.filePath("tajno.txt"), "tajno.txt",
         TTipPrijenosa::Upload, "Lokalna datoteka je izvan odabranih mapa: " + izvan.filePath("tajno.txt")},
        {"download over a link that leads outside", "Lozinka-1", lok("poveznica.txt"), "b.txt",
         TTipPrijenosa::Download, "Lokalna datoteka je izvan odabranih mapa: " + lok("poveznica.txt")},
    };
    // With b.txt present on the server, the download over the link can't fail merely because there
    // is nothing to fetch.
    pisi(srv("b.txt"), "preko poveznice");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto f = novaForma(k.lozinka);
        f->DodajUPrijenos(k.lokalna, k.naServeru, k.tip);
        EXPECT_FALSE(f->Prenesi());
        EXPECT_EQ(f->labGreska->text(), k.greska);
        EXPECT_EQ(f->labStanje->text(), "Prijenos je prekinut zbog greške");
    }
    // Had the download followed the link, this file would now hold "preko poveznice".
    EXPECT_EQ(citaj(izvan.filePath("tajno.txt")), "ne dirati");
    EXPECT_FALSE(QFile::exists(srv("tajno.txt")));
    EXPECT_FALSE(QFile::exists(server.root.filePath("../izvan.txt")));
}

TEST_F(FtpPrijenos, FullQueueAndDownloadsThatMayFail) {
    for (int i = 1; i <= 4; ++i) {
        // The number is part of the content as well as of the name, so two files exchanged in the
        // queue would fail the comparison.
        pisi(lok(QStringLiteral("gore%1.txt").arg(i)), "gore " + QByteArray::number(i));
        pisi(srv(QStringLiteral("dolje%1.txt").arg(i)), "dolje " + QByteArray::number(i));
        frm->DodajUPrijenos(lok(QStringLiteral("gore%1.txt").arg(i)), QStringLiteral("gore%1.txt").arg(i),
                            TTipPrijenosa::Upload);
        frm->DodajUPrijenos(lok(QStringLiteral("dolje%1.txt").arg(i)), QStringLiteral("dolje%1.txt").arg(i),
                            TTipPrijenosa::Download);
    }
    ASSERT_TRUE(frm->Prenesi()) << frm->labGreska->text().toStdString();
    // Four uploads and four downloads, taken alternately, add up to 8 finished jobs.
    EXPECT_EQ(frm->pbUkupno->value(), 8);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(citaj(srv(QStringLiteral("gore%1.txt").arg(i))), "gore " + QByteArray::number(i));
        EXPECT_EQ(citaj(lok(QStringLiteral("dolje%1.txt").arg(i))), "dolje " + QByteArray::number(i));
    }
    // A missing download is passed over when the caller allows it.
    auto f = novaForma("Lozinka-1");
    f->fModalnoBezGreske = true;
    // The failing job stands first on purpose: only then does the arrival of drugi.txt show that
    // the queue went on after it. dolje2.txt is still on the server from the loop above.
    f->DodajUPrijenos(lok("a.txt"), "nema.txt", TTipPrijenosa::Download);
    f->DodajUPrijenos(lok("drugi.txt"), "dolje2.txt", TTipPrijenosa::Download);
    EXPECT_TRUE(f->Prenesi());
    EXPECT_EQ(citaj(lok("drugi.txt")), "dolje 2");
}

// A download above the caller's bound is refused, whether the server tells the file's size
// beforehand or not (then as soon as more bytes come), and none of it stays on the disk; a file
// of the bound's size comes whole. The bound is 1 MB: 1,048,576 bytes.
TEST_F(FtpPrijenos, ADownloadAboveTheBoundIsRefusedAndLeavesNoFile) {
    // Exactly the bound, so the client may refuse only what is larger: 1,048,576 bytes pass, while
    // the 3,145,728 of the other file do not.
    const QByteArray tocno = nasumicno(1024 * 1024);
    const QByteArray vise = nasumicno(3 * 1024 * 1024);
    for (const bool bezVelicine : {false, true}) {
        SCOPED_TRACE(bezVelicine ? "the server tells no size" : "the server tells the size");
        testsupport::FakeFtpServer s("prijenos", "Lozinka-1", 0, bezVelicine);
        ASSERT_GT(s.port(), 0);
        pisi(s.root.filePath("tocno.bin"), tocno);
        pisi(s.root.filePath("vise.bin"), vise);
        // Both rounds share the local folder. A file kept from the first round would blur what the
        // second one downloaded or left behind.
        QFile::remove(lok("tocno.bin"));
        QFile::remove(lok("vise.bin"));
        // Builds a new form for each step, because the bound and this round's own server are not
        // what novaForma sets up.
        const auto forma = [&] {
            auto f = std::make_unique<TfrmFTPPrijenos>();
            f->IncijalizirajFTP("127.0.0.1", "prijenos", "Lozinka-1", s.port(), true, true);
            f->DodajLokalnuMapu(lokalno.path());
            f->NajvecaDatoteka = 1024 * 1024;
            return f;
        };
        auto f = forma();
        f->DodajUPrijenos(lok("tocno.bin"), "tocno.bin", TTipPrijenosa::Download);
        ASSERT_TRUE(f->Prenesi()) << f->labGreska->text().toStdString();
        EXPECT_EQ(citaj(lok("tocno.bin")), tocno);

        f = forma();
        f->DodajUPrijenos(lok("vise.bin"), "vise.bin", TTipPrijenosa::Download);
        EXPECT_FALSE(f->Prenesi());
        EXPECT_EQ(f->labGreska->text(),
                  QString::fromUtf8("Datoteka vise.bin na poslužitelju veća je od 1 MB i nije preuzeta."));
        EXPECT_FALSE(QFileInfo::exists(lok("vise.bin")));

        // A caller that passes over failed downloads is told the reason.
        f = forma();
        f->fModalnoBezGreske = true;
        f->DodajUPrijenos(lok("vise.bin"), "vise.bin", TTipPrijenosa::Download);
        // Success is returned although nothing was downloaded, so a caller using this flag has to
        // read PreskocenaGreska to learn about the skipped file.
        EXPECT_TRUE(f->Prenesi());
        EXPECT_EQ(f->PreskocenaGreska,
                  QString::fromUtf8("Datoteka vise.bin na poslužitelju veća je od 1 MB i nije preuzeta."));
        EXPECT_FALSE(QFileInfo::exists(lok("vise.bin")));
    }
}

TEST_F(FtpPrijenos, ModalRunClosesItselfAfterSuccess) {
    testsupport::ScriptedDialogs dialogs;
    // The handler only keeps events running until the dialog is hidden and presses nothing, so the
    // Accepted result below has to come from the form itself.
    dialogs.onShownDialog(
        [](QDialog& d) { testsupport::posluzujDok([&d] { return !d.isVisible(); }, 10000); });
    EXPECT_EQ(frm->PrenesiModalno(), QDialog::Accepted); // empty queue: connect, log in, done
    EXPECT_EQ(frm->labStanje->text(), "Prijenos je uspješno završen");
}

TEST_F(FtpPrijenos, ListingAndNamesTakenFromIt) {
    // The space and the non-ASCII letter test the name's extraction: cutting at the last space
    // would give "1.xml".
    pisi(srv("račun 1.xml"), "<a/>");
    QDir(server.root.path()).mkdir("arhiva");
    frm->GetDirLista();
    QStringList imena;
    for (int i = 0; i < frm->ComboBoxDatoteka->count(); ++i)
        imena << net::ImeIzRetkaListe(frm->ComboBoxDatoteka->itemText(i));
    // Sorted because the order in which the server lists entries is not part of the check.
    imena.sort();
    EXPECT_EQ(imena, QStringList({"arhiva", QStringLiteral("račun 1.xml")}));
    EXPECT_TRUE(frm->ComboBoxDatoteka->isEnabled());

    struct Case {
        const char* redak;
        const char* ime;
    };
    // An empty name means the line offers nothing to use. Double spaces inside a name survive, a
    // link loses its " -> " target, and names that are or contain a path upwards give nothing.
    const Case cases[] = {
        {"-rw-r--r--   1 ftp      ftp          1234 Dec 17 01:00 racun.xml", "racun.xml"},
        {"-rw-r--r--   1 ftp      ftp          1234 Dec 17  2025 dva  razmaka.txt", "dva  razmaka.txt"},
        {"lrwxrwxrwx   1 ftp      ftp             9 Dec 17 01:00 veza -> /etc/passwd", "veza"},
        {"-rw-r--r--   1 ftp      ftp          1234 Dec 17 01:00 ..", ""},
        {"-rw-r--r--   1 ftp      ftp          1234 Dec 17 01:00 ../../etc/passwd", ""},
        {"12-17-25  01:00AM                 1234 stari.txt", "stari.txt"},
        {"12-17-25  01:00AM       <DIR>          mapa", "mapa"},
        {"total 12", ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(net::ImeIzRetkaListe(QString::fromUtf8(k.redak)), QString::fromUtf8(k.ime)) << k.redak;

    auto f = novaForma("kriva");
    // A failed login is not thrown to the caller here: it ends as text in labStatusDir, and the
    // list stays disabled.
    f->GetDirLista();
    EXPECT_EQ(f->labStatusDir->text(),
              "Prijava na poslužitelj 127.0.0.1 nije uspjela: provjerite korisničko ime i lozinku.");
    EXPECT_FALSE(f->ComboBoxDatoteka->isEnabled());
}

TEST_F(FtpPrijenos, AServerFileIsDeletedByNameAndAMissingOneIsRefused) {
    pisi(srv("brisi.xml"), "x");
    pisi(srv("ostaje.xml"), "y");
    frm->IdFTP1.Delete("brisi.xml");
    EXPECT_FALSE(QFile::exists(srv("brisi.xml")));
    EXPECT_TRUE(QFile::exists(srv("ostaje.xml")));
    EXPECT_THROW(frm->IdFTP1.Delete("nema.xml"), netio::ENetError);
    // CR LF ends an FTP command, so sent as it stands this name would carry a second DELE. That
    // ostaje.xml survives shows the name was refused before it had any effect.
    EXPECT_THROW(frm->IdFTP1.Delete("a\r\nDELE ostaje.xml"), netio::ENetError);
    EXPECT_TRUE(QFile::exists(srv("ostaje.xml")));
}

// A download the local disk refuses stops the queue with the file and the system's reason and
// leaves none of it: a folder that is a plain file, and a disk that takes no byte (the file a
// link to /dev/full, its folder among the chosen ones) for a small file, which the disk refuses
// only as the file is closed, and for one larger than a write buffer, which it refuses as it
// arrives.
TEST_F(FtpPrijenos, ADownloadTheLocalDiskRefusesIsAFailureAndLeavesNoFile) {
    pisi(srv("malo.txt"), "osam b.");
    pisi(srv("veliko.bin"), nasumicno(1024 * 1024));
    // A plain file under this name makes the path datoteka/malo.txt impossible to open, which the
    // system reports as ENOTDIR.
    pisi(lok("datoteka"), "obična datoteka");
    struct Case {
        const char* name;
        QString lokalna;
        const char* naServeru;
        int greska;
    };
    const Case cases[] = {
        {"the folder a plain file", lok("datoteka/malo.txt"), "malo.txt", ENOTDIR},
        {"a full disk, small file", lok("pun-malo.txt"), "malo.txt", ENOSPC},
        {"a full disk, large file", lok("pun-veliko.bin"), "veliko.bin", ENOSPC},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.greska == ENOSPC) {
            ASSERT_TRUE(QFile::link("/dev/full", k.lokalna));
        }
        auto f = novaForma("Lozinka-1");
        // The links point to /dev/full, and a link's target counts for the folder check. Without
        // this line those rows would be refused as outside the chosen folders and never reach the
        // disk error.
        f->DodajLokalnuMapu("/dev");
        f->DodajUPrijenos(k.lokalna, k.naServeru, TTipPrijenosa::Download);
        EXPECT_FALSE(f->Prenesi());
        EXPECT_EQ(f->labGreska->text().toStdString(),
                  ("Preuzetu datoteku nije moguće zapisati: " + k.lokalna + ": " +
                   QString::fromLocal8Bit(std::strerror(k.greska)))
                      .toStdString());
        EXPECT_EQ(f->labStanje->text(), "Prijenos je prekinut zbog greške");
        EXPECT_TRUE(f->Preneseno.isEmpty());
        // exists() follows a link and isSymLink() looks at the link itself, so the two together
        // show that the entry is really gone.
        EXPECT_FALSE(QFileInfo(k.lokalna).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(k.lokalna));
    }
    // Clearing up has to remove the link and not the device it points to.
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
    EXPECT_EQ(citaj(lok("datoteka")), "obična datoteka");
}

// A server folder whose listing runs past the client's bound is not collected whole: the listing
// stops with the bound named and the list stays closed; one within the bound comes as before.
// Each pyftpdlib line of a file "datoteka_NN.xml" is some 60 bytes, so 40 files take over 2000.
TEST_F(FtpPrijenos, AListingAboveItsBoundIsRefused) {
    for (int i = 0; i < 40; ++i)
        pisi(srv(QStringLiteral("datoteka_%1.xml").arg(i, 2, 10, QLatin1Char('0'))), "<a/>");
    // Forty lines of about 60 bytes make some 2400: above the first bound and far below the
    // second.
    const struct {
        qint64 granica;
        int redaka;
        const char* poruka;
    } slucajevi[] = {
        {1000, 0, "Popis datoteka poslužitelja 127.0.0.1 veći je od dopuštenih 1000 bajtova."},
        {100000, 40, "Odspojeno"},
    };
    for (const auto& c : slucajevi) {
        auto f = novaForma("Lozinka-1");
        f->IdFTP1.MaxListingBytes = c.granica;
        f->GetDirLista();
        EXPECT_EQ(f->labStatusDir->text(), QString::fromUtf8(c.poruka)) << c.granica;
        // About sixteen lines would fit into 1000 bytes, yet none is shown: a cut listing is
        // dropped, not offered as if it were complete.
        EXPECT_EQ(f->ComboBoxDatoteka->count(), c.redaka) << c.granica;
        EXPECT_EQ(f->ComboBoxDatoteka->isEnabled(), c.redaka > 0) << c.granica;
    }
}
