/*
 * Exercises the shell's file helpers on real files: copying, listing, sizes, waiting for a lock,
 * zip archives, program versions and disk facts. Tests that write work in a temporary folder that
 * is removed at the end, so they share no files. The archive tests look inside the result with
 * libzip itself and do not rely on the unpacking helper alone. Messages to the user are read
 * through ScriptedDialogs, and the version test reads the version that this test program carries
 * in its own binary.
 */
#include "shell/CommonFiles.h"

#include "testsupport/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

using namespace shell;

// This test program carries a version the way our programs do.
__attribute__((section(".welmo_version"), used)) static const char kTestVersion[] = "1.2.3.4";

namespace {

// A failed ASSERT leaves this helper but not the test that called it, so the test runs on after
// the failure is recorded.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// The marker text keeps a file that cannot be opened apart from an empty one, so a comparison
// fails with a telling value.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(CommonFiles, CopySizesAndListing) {
    QTemporaryDir dir;
    writeFile(dir.filePath("a.txt"), "abc");
    KopirajDatoteku(dir.filePath("a.txt"), dir.filePath("b.txt"));
    writeFile(dir.filePath("c.txt"), "longer content");
    // The target already holds 14 characters. The copy must replace them all: writing 3 bytes over
    // the start would leave "abcger content".
    KopirajDatoteku(dir.filePath("a.txt"), dir.filePath("c.txt"));
    EXPECT_EQ(readFile(dir.filePath("c.txt")), "abc");
    EXPECT_THROW(KopirajDatoteku(dir.filePath("nema.txt"), dir.filePath("d.txt")), std::runtime_error);
    // The user is told in Croatian which file and why.
    const struct {
        QString izvor, cilj, poruka;
    } greske[] = {
        {dir.filePath("nema.txt"), dir.filePath("d.txt"),
         "Datoteka \"" + dir.filePath("nema.txt") + "\" ne može se otvoriti: datoteka ne postoji."},
        {dir.filePath("a.txt"), dir.filePath("nema/d.txt"),
         "Datoteka \"" + dir.filePath("nema/d.txt") + "\" ne može se zapisati: mapa ne postoji."},
    };
    for (const auto& g : greske) {
        // A copy that returns normally is a failure too, so the line after the call records one.
        // The second case has a good source and a missing target folder, which must be told apart
        // from a missing source.
        try {
            KopirajDatoteku(g.izvor, g.cilj);
            ADD_FAILURE() << "copied " << g.izvor.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), g.poruka);
        }
    }
    QDir(dir.path()).mkdir("podmapa");
    // The list starts with an entry to show that names are added after what is there. The
    // subfolder must stay out, and the files come in name order.
    QStringList popis{"postojeci"};
    PopisDatotekaUMapi(DodajZavrsnuKosuCrtu(dir.path()), popis);
    EXPECT_EQ(popis, QStringList({"postojeci", "a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(VelicinaDatoteke(dir.filePath("a.txt")), 3);
    EXPECT_EQ(VelicinaDatoteke2(dir.filePath("a.txt")), 3);
    EXPECT_EQ(VelicinaDatoteke32(dir.filePath("a.txt")), 3);
    // A missing file gives -1 here but 0 from the 32 form, so callers of that one cannot tell it
    // from an empty file.
    EXPECT_EQ(VelicinaDatoteke(dir.filePath("nema")), -1);
    EXPECT_EQ(VelicinaDatoteke32(dir.filePath("nema")), 0);
    EXPECT_EQ(DodajZavrsnuKosuCrtu("/tmp/x"), "/tmp/x/");
    // A path that already ends in a slash must not get a second one.
    EXPECT_EQ(DodajZavrsnuKosuCrtu("/tmp/x/"), "/tmp/x/");
}

// The unit is chosen from the byte count before rounding: 1048575 is one byte short of a megabyte,
// so it is divided by 1024 and 1023.999 rounds to "1024 KB". Decimals use a comma and trailing
// zeros are dropped, so 1536 gives "1,5 KB" and 1024 gives "1 KB".
TEST(CommonFiles, SizeTexts) {
    struct Case {
        int64_t n;
        const char* out;
    } cases[] = {{0, "0 b"},
                 {1023, "1023 b"},
                 {1024, "1 KB"},
                 {1536, "1,5 KB"},
                 {1048575, "1024 KB"},
                 {1572864, "1,5 MB"},
                 {1048576 + 10486, "1,01 MB"}};
    for (const auto& c : cases)
        EXPECT_EQ(VelicinaUTekst(c.n), QString::fromUtf8(c.out)) << c.n;
}

TEST(CommonFiles, WaitsUntilAnotherHolderReleasesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zauzeta.txt");
    writeFile(path, "x");
    EXPECT_TRUE(CekajDostupnostDatoteke(path, 200));
    // A flock lock belongs to the open file description, so this second opening blocks the helper
    // even though both run in one process.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(CekajDostupnostDatoteke(path, 200));
    EXPECT_GE(t.elapsed(), 200);
    EXPECT_LT(t.elapsed(), 10000) << "it gives up; the bound leaves a loaded machine its time";
    // Closing the only descriptor for this opening drops the lock after about 150 ms. The thread
    // owns fd from here on, so the test must not close it.
    std::thread release([fd] {
        ::usleep(150000);
        ::close(fd);
    });
    // A limit of 0 must not mean giving up at once: the file is still locked when the wait begins,
    // and the call has to last until the thread lets go.
    EXPECT_TRUE(CekajDostupnostDatoteke(path, 0));
    release.join();
}

// A chosen deflate level packs the entry by deflate at that level: the fastest packs a megabyte of
// ledger-like rows larger than the strongest, and both unpack to the very bytes.
TEST(CommonFiles, PacksAtAChosenDeflateLevel) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("izlaz");
    QByteArray redovi;
    // Rows are added until the text reaches 1048576 bytes. The multiplication and remainder
    // scatter the numbers, so the rows are not mere repeats and the two levels have something to
    // differ on.
    for (int i = 0; redovi.size() < (1 << 20); ++i)
        redovi += "Stavka " + QByteArray::number(i) + "\t" + QByteArray::number((i * 7919) % 10007) +
                  ".0000\tPartner " + QByteArray::number(i % 2000) + "\n";
    writeFile(dir.filePath("Stavke.ADTG"), redovi);
    qint64 sazeto[2] = {};
    for (const int razina : {1, 9}) {
        SCOPED_TRACE(razina);
        const QString zip = dir.filePath("razina" + QString::number(razina) + ".zip");
        ASSERT_TRUE(KomprimirajDatoteke(dir.filePath("Stavke.ADTG"), zip, false, razina));
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &err);
        ASSERT_NE(z, nullptr);
        zip_stat_t st;
        ASSERT_EQ(zip_stat(z, "Stavke.ADTG", 0, &st), 0);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
        // The comparison serves as the index: level 1 stores its size in element 0 and level 9 in
        // element 1.
        sazeto[razina == 9] = static_cast<qint64>(st.comp_size);
        // The archive was opened just to be inspected, so it is closed without writing. It must be
        // closed before the next steps use the file.
        zip_discard(z);
        // The second pass unpacks over the file left by the first, so existing output must not
        // stop the unpacking.
        ASSERT_TRUE(RaspakirajZip(zip, dir.filePath("izlaz"), "*.*", false));
        EXPECT_EQ(readFile(dir.filePath("izlaz/Stavke.ADTG")), redovi);
    }
    EXPECT_LT(sazeto[1], sazeto[0]);
}

TEST(CommonFiles, PacksAndUnpacksArchives) {
    testsupport::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("ulaz");
    QDir(dir.path()).mkdir("izlaz");
    writeFile(dir.filePath("ulaz/racun.xml"), "<racun/>");
    writeFile(dir.filePath("ulaz/opis.txt"), "opis");
    const QString zip = dir.filePath("arhiva.zip");
    // Source paths are joined with a semicolon. The last argument asks for the success message,
    // which is checked next.
    ASSERT_TRUE(
        KomprimirajDatoteke(dir.filePath("ulaz/racun.xml") + ";" + dir.filePath("ulaz/opis.txt"), zip, true));
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Datoteka je uspješno komprimirana!"));
    // the same name again replaces the entry
    writeFile(dir.filePath("ulaz/opis.txt"), "novi opis");
    // The trailing semicolon must not count as a further, empty file name.
    ASSERT_TRUE(KomprimirajDatoteke(dir.filePath("ulaz/opis.txt;"), zip, false));
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &err);
    ASSERT_NE(z, nullptr);
    // Still two entries: opis.txt was replaced, not added again, and racun.xml survived the second
    // packing.
    EXPECT_EQ(zip_get_num_entries(z, 0), 2);
    EXPECT_GE(zip_name_locate(z, "racun.xml", 0), 0);
    zip_discard(z);

    // The mask picks entries by name, so opis.txt must not appear in the folder yet.
    ASSERT_TRUE(RaspakirajZip(zip, dir.filePath("izlaz"), "*.xml", false));
    EXPECT_EQ(readFile(dir.filePath("izlaz/racun.xml")), "<racun/>");
    EXPECT_FALSE(QFile::exists(dir.filePath("izlaz/opis.txt")));
    // The last argument deletes the archive after unpacking, which is why the next call on the
    // same path must fail.
    ASSERT_TRUE(RaspakirajZip(zip, dir.filePath("izlaz"), "*.*", true));
    EXPECT_EQ(readFile(dir.filePath("izlaz/opis.txt")), "novi opis");
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_FALSE(RaspakirajZip(zip, dir.filePath("izlaz"), "*.*", false));
    // an entry that grows far above its packed size, or past the limit in all, is refused and
    // its file removed
    writeFile(dir.filePath("ulaz/prazno.txt"), QByteArray(8 << 20, ' '));
    const QString bomba = dir.filePath("bomba.zip");
    ASSERT_TRUE(KomprimirajDatoteke(dir.filePath("ulaz/prazno.txt"), bomba, false));
    EXPECT_FALSE(RaspakirajZip(bomba, dir.filePath("izlaz"), "*.*", false));
    EXPECT_FALSE(QFile::exists(dir.filePath("izlaz/prazno.txt")));
    // With the allowed growth raised to 100000 the same archive passes, which shows that the
    // refusal above came from the ratio and not from the total.
    EXPECT_TRUE(RaspakirajZip(bomba, dir.filePath("izlaz"), "*.*", false, kNajviseRaspakiranih, 100000));
    EXPECT_EQ(QFileInfo(dir.filePath("izlaz/prazno.txt")).size(), 8 << 20);
    // Now the total is the limit that bites: 4194304 bytes are allowed and the entry needs
    // 8388608. The file left by the successful run is gone afterwards as well.
    EXPECT_FALSE(RaspakirajZip(bomba, dir.filePath("izlaz"), "*.*", false, 4 << 20, 100000));
    EXPECT_FALSE(QFile::exists(dir.filePath("izlaz/prazno.txt")));
    // a failure still deletes the archive when asked
    writeFile(zip, "not a zip");
    EXPECT_FALSE(RaspakirajZip(zip, dir.filePath("izlaz"), "*.*", true));
    EXPECT_FALSE(QFile::exists(zip));

    // Old messages are dropped so that the next check cannot pass on a text left from earlier.
    dialogs.clear();
    EXPECT_FALSE(KomprimirajDatoteke(dir.filePath("ulaz/opis.txt"), "a.zip", false));
    EXPECT_EQ(dialogs.lastText(), "Neispravan naziv ZIP datoteke!");
    // The name is refused before anything is written, so no file may turn up in the working
    // folder.
    EXPECT_FALSE(QFile::exists("a.zip"));
    EXPECT_FALSE(KomprimirajDatoteke(dir.filePath("ulaz/nema.txt"), dir.filePath("druga.zip"), false));
    EXPECT_EQ(dialogs.lastText(), "Komprimiranje datoteke nije uspjelo!\n\nDatoteka \"" +
                                      dir.filePath("ulaz/nema.txt") +
                                      "\" ne postoji ili se ne može otvoriti.");
    // A folder that is not there: the library's reason, in Croatian.
    EXPECT_FALSE(KomprimirajDatoteke(dir.filePath("ulaz/opis.txt"), dir.filePath("nema/kopija.zip"), false));
    EXPECT_EQ(dialogs.lastText(), "Komprimiranje datoteke nije uspjelo!\n\nPrivremena datoteka se ne može "
                                  "napraviti: mapa ili datoteka ne postoji.");
}

TEST(CommonFiles, VersionsOfPrograms) {
    const QString self = QCoreApplication::applicationFilePath();
    uint16_t a, b, c, d;
    // The four parts come back through the reference arguments, in the order major to last, from
    // the version text embedded near the top.
    ProcitajVerzijuDatoteke(self, a, b, c, d);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({1, 2, 3, 4}));
    // The first three parts are padded to two digits and the last to four, so versions in this
    // form sort correctly as text while the parts fit.
    EXPECT_EQ(VerzijaDatoteke(self), "01.02.03.0004");
    EXPECT_EQ(OpisVerzijeDatoteke(self), "Verzija 1.2.3.4");
    // A program without an embedded version reads as zeros, while the description of a missing
    // file is a fixed text.
    EXPECT_EQ(VerzijaDatoteke("/bin/sh"), "00.00.00.0000");
    EXPECT_EQ(OpisVerzijeDatoteke("/nema/programa"), "Neverzionirano");
    (void)kTestVersion;
}

TEST(CommonFiles, MachineInformation) {
    EXPECT_EQ(SlobodanProstorDiska(""), -1);
    // Blank paths and paths that do not exist give -1, so 0 stays free to mean a full disk. Spaces
    // around a real path are trimmed.
    EXPECT_EQ(SlobodanProstorDiska("   "), -1);
    EXPECT_EQ(SlobodanProstorDiska("/nema/takve/mape"), -1);
    EXPECT_GT(SlobodanProstorDiska(" /tmp "), 0);
    EXPECT_GT(ZauzetaMemorijaProcesa(), 1024 * 1024);
    EXPECT_EQ(NazivDiskaVelikimSlovima("/nema/takve/mape"), "");
    // The label depends on the machine, so the test compares two helpers with each other and not
    // with a fixed text.
    EXPECT_EQ(NazivDiskaVelikimSlovima("/tmp"), GetVolumeLabel("/tmp").toUpper());
}

} // namespace
