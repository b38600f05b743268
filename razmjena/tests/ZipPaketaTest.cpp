// The package's archive compressed on several threads reads back, through the archive library and
// the program's checked unpacking, as the files it was made of: entries of many blocks, of one, and
// empty, each with its checksum; blocks compressed while a file is written make the same archive; a
// file that cannot be read leaves no archive.
#include "razmjena/ZipPaketa.h"

#include "shell/CommonFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

void zapisi(const QString& put, const QByteArray& sadrzaj) {
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(sadrzaj), sadrzaj.size());
}

// Rows of a table's file: texts that repeat across the blocks' boundaries (what the priming of a
// block with the bytes before it finds again) among bytes that do not.
QByteArray redovi(qsizetype velicina) {
    QRandomGenerator g(20260101);
    QByteArray b;
    b.reserve(velicina);
    for (int i = 0; b.size() < velicina; ++i) {
        b +=
            "Stavka " + QByteArray::number(i % 997) + "\t" + QByteArray::number(g.generate() % 100000) + '\0';
        if (i % 50 == 0)
            for (int j = 0; j < 64; ++j)
                b += char(g.generate() & 0xFF);
    }
    b.resize(velicina);
    return b;
}

TEST(ZipPaketa, EveryEntryReadsBackAsItsFileWithItsChecksum) {
    QTemporaryDir d;
    const QList<std::pair<QString, QByteArray>> datoteke = {
        {"FinancijskoStavke.ADTG", redovi(3 * 1024 * 1024 + 12345)},
        {"Poste.ADTG", QByteArray("WelmoTableGram1\0kratko", 22)},
        {"Prazna.ADTG", QByteArray()},
        {"Točno1MB.ADTG", redovi(1024 * 1024)},
    };
    QStringList putevi;
    for (const auto& [ime, sadrzaj] : datoteke) {
        zapisi(d.filePath(ime), sadrzaj);
        putevi << d.filePath(ime);
    }
    const QString zip = d.filePath("Paket.zip");
    QString razlog;
    ASSERT_TRUE(razmjena::ZapisiZip(putevi, zip, 1, &razlog)) << razlog.toStdString();

    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    ASSERT_NE(z, nullptr) << "error " << err;
    ASSERT_EQ(zip_get_num_entries(z, 0), datoteke.size());
    for (int i = 0; i < datoteke.size(); ++i) {
        const auto& [ime, sadrzaj] = datoteke[i];
        SCOPED_TRACE(ime.toStdString());
        EXPECT_EQ(QString::fromUtf8(zip_get_name(z, i, 0)), ime);
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(z, i, 0, &st), 0);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
        EXPECT_EQ(qint64(st.size), sadrzaj.size());
        // The archive library compares the checksum once the entry is read to its end.
        zip_file_t* f = zip_fopen_index(z, i, 0);
        ASSERT_NE(f, nullptr);
        QByteArray procitano(sadrzaj.size() + 1, '\0');
        const zip_int64_t n = zip_fread(f, procitano.data(), procitano.size());
        EXPECT_EQ(zip_fclose(f), 0);
        ASSERT_EQ(n, sadrzaj.size());
        procitano.resize(n);
        EXPECT_TRUE(procitano == sadrzaj);
    }
    zip_close(z);
    // Compressed in blocks, each primed with the bytes before it, the archive is hardly larger than
    // the archive library makes of the same files in one pass.
    const QString jednimProlazom = d.filePath("JednimProlazom.zip");
    ASSERT_TRUE(shell::KomprimirajDatoteke(putevi.join(';'), jednimProlazom, false, 1));
    EXPECT_LT(QFileInfo(zip).size(), QFileInfo(jednimProlazom).size() * 101 / 100);

    QTemporaryDir van;
    ASSERT_TRUE(shell::RaspakirajZip(zip, van.path(), "*.*", false));
    for (const auto& [ime, sadrzaj] : datoteke) {
        QFile f(van.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ime.toStdString();
        EXPECT_TRUE(f.readAll() == sadrzaj) << ime.toStdString();
    }
}

QByteArray procitaj(const QString& put) {
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file written as a table's copy writes it: in parts of uneven size, the row count set into its
// head at the end. The blocks compressed meanwhile make the archive byte for byte the one made of
// the file afterwards; a block the count changes (or primes) and the last one are compressed then.
TEST(ZipPaketa, BlocksCompressedWhileTheFileIsWrittenMakeTheSameArchive) {
    struct Slucaj {
        const char* ime;
        qsizetype velicina, dio;
        qint64 preko;     // where the count goes over the bytes written, or -1
        bool izvanKraja;  // a write past the file's end: nothing of it is taken
        qint64 gotovBlok; // a block taken as compressed meanwhile, or -1
    };
    const Slucaj slucajevi[] = {
        {"many blocks, the count in the head", 3 * 1024 * 1024 + 12345, 700 * 1024 + 17, 40, false, 1},
        {"the count in the priming bytes of the second block", 3 * 1024 * 1024 + 1, 1024 * 1024 + 5,
         1024 * 1024 - 100, false, 2},
        {"exactly two blocks", 2 * 1024 * 1024, 333 * 1024, -1, false, 0},
        {"one block", 5000, 1000, 10, false, -1},
        {"a write past the end", 2 * 1024 * 1024 + 7, 512 * 1024, -1, true, -1},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        QTemporaryDir d;
        const QByteArray sadrzaj = redovi(s.velicina);
        QByteArray konacno = sadrzaj;
        const QByteArray broj("\x00\x0f\x42\x40", 4);
        if (s.preko >= 0)
            konacno.replace(s.preko, 4, broj);
        zapisi(d.filePath("FinancijskoStavke.ADTG"), konacno);
        zapisi(d.filePath("Poste.ADTG"), QByteArray("WelmoTableGram1\0kratko", 22));
        const QStringList putevi = {d.filePath("FinancijskoStavke.ADTG"), d.filePath("Poste.ADTG")};

        auto sazimanje = std::make_shared<razmjena::SazimanjeUTijeku>(1);
        for (qsizetype od = 0; od < sadrzaj.size(); od += s.dio)
            sazimanje->Zapisano(od, sadrzaj.constData() + od, std::min(s.dio, sadrzaj.size() - od));
        if (s.preko >= 0)
            sazimanje->Zapisano(s.preko, broj.constData(), 4);
        if (s.izvanKraja)
            sazimanje->Zapisano(sadrzaj.size() - 2, "abcd", 4);
        sazimanje->Zavrsi();
        QByteArray blok;
        unsigned long crc = 0;
        if (s.gotovBlok >= 0)
            EXPECT_TRUE(sazimanje->blok(s.gotovBlok, blok, crc));
        EXPECT_NE(sazimanje->odgovara(konacno.size(), 1), s.izvanKraja);
        EXPECT_FALSE(sazimanje->odgovara(konacno.size(), 6));
        if (s.preko >= 0) {
            EXPECT_FALSE(sazimanje->blok(s.preko / (1024 * 1024), blok, crc));
            EXPECT_FALSE(sazimanje->blok((s.preko + 3 + 32 * 1024) / (1024 * 1024), blok, crc));
        }
        EXPECT_FALSE(sazimanje->blok((s.velicina - 1) / (1024 * 1024), blok, crc));

        QString razlog;
        const QString poslije = d.filePath("Poslije.zip");
        ASSERT_TRUE(razmjena::ZapisiZip(putevi, poslije, 1, &razlog)) << razlog.toStdString();
        const razmjena::SazimanjaUTijeku unaprijed = {{"FinancijskoStavke.ADTG", sazimanje}};
        const QString uTijeku = d.filePath("UTijeku.zip");
        ASSERT_TRUE(razmjena::ZapisiZip(putevi, uTijeku, 1, &razlog, &unaprijed)) << razlog.toStdString();
        EXPECT_TRUE(procitaj(uTijeku) == procitaj(poslije));

        QTemporaryDir van;
        ASSERT_TRUE(shell::RaspakirajZip(uTijeku, van.path(), "*.*", false));
        EXPECT_TRUE(procitaj(van.filePath("FinancijskoStavke.ADTG")) == konacno);
    }
}

TEST(ZipPaketa, AFileThatCannotBeReadLeavesNoArchive) {
    QTemporaryDir d;
    zapisi(d.filePath("Prvi.ADTG"), "prvi");
    const QString zip = d.filePath("Paket.zip");
    QString razlog;
    EXPECT_FALSE(razmjena::ZapisiZip({d.filePath("Prvi.ADTG"), d.filePath("Nema.ADTG")}, zip, 1, &razlog));
    EXPECT_TRUE(razlog.contains("Nema.ADTG")) << razlog.toStdString();
    EXPECT_FALSE(QFile::exists(zip));
}

} // namespace
