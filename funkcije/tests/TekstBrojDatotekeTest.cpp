// Text, number and file helpers: hand-worked cases.
#include "funkcije/TekstBrojDatoteke.h"

#include "testsupport/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace funkcije;

TEST(TekstBrojDatoteke, XmlEscapingKeepsTheEntitiesItWrites) {
    // The ampersand has to be replaced before the other characters; otherwise a<b would first
    // become a&lt;b and then a&amp;lt;b. Entities already in the input are not recognised and are
    // escaped again, so a text must pass through only once.
    const struct {
        QString ulaz, izlaz;
    } slucajevi[] = {
        {"a<b", "a&lt;b"},
        {"&\"", "&amp;&quot;"},
        {"Kuća & Vrt d.o.o.", "Kuća &amp; Vrt d.o.o."},
        {"'x' > y", "&apos;x&apos; &gt; y"},
        {QString::fromUtf8("\u2018a\u201D"), "&apos;a&quot;"},
        {QString::fromUtf8("\u201Ea\u2019"),
         QString::fromUtf8("\u201Ea\u2019")}, // other quotation marks stay
        {"&amp;", "&amp;amp;"},
        {"", ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(PripremiTekstZaXML(s.ulaz), s.izlaz) << s.ulaz.toStdString();
}

TEST(TekstBrojDatoteke, NumbersReadFromText) {
    // Dots are dropped as thousands separators and the comma is the decimal sign. Two decimals are
    // kept, and a half is rounded away from zero: 0,125 gives 0.13 and -0,005 gives -0.01. Empty
    // or unreadable text becomes 0.00.
    const struct {
        QString ulaz, xml;
    } iznosi[] = {
        {"", "0.00"},      {"1.234,5", "1234.50"}, {"1.234.567,891", "1234567.89"},
        {"abc", "0.00"},   {"-0,005", "-0.01"},    {"12", "12.00"},
        {"0,125", "0.13"}, {"2,345", "2.35"},
    };
    for (const auto& s : iznosi)
        EXPECT_EQ(FormatirajIznosZaXML(s.ulaz), s.xml) << s.ulaz.toStdString();

    // This reader takes either sign as the decimal separator and knows no thousands, so 1.234,5
    // gives 0 here although FormatirajIznosZaXML reads it as 1234.50.
    EXPECT_DOUBLE_EQ(PretvoriTekstUBroj("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(PretvoriTekstUBroj("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(PretvoriTekstUBroj("1.234,5"), 0); // two decimal separators: no number
    EXPECT_DOUBLE_EQ(PretvoriTekstUBroj("x"), 0);

    // The caller names the decimal separator, and the other sign then counts as grouping.
    // Unreadable text gives 0, which looks the same as a real zero.
    EXPECT_DOUBLE_EQ(PretvoriTekstUBrojSeparator("1,234.56", "."), 1234.56);
    EXPECT_DOUBLE_EQ(PretvoriTekstUBrojSeparator("1.234,56", ","), 1234.56);
    EXPECT_DOUBLE_EQ(PretvoriTekstUBrojSeparator("1.234.567,5", ","), 1234567.5);
    EXPECT_DOUBLE_EQ(PretvoriTekstUBrojSeparator("-7", ";"), -7);
    EXPECT_DOUBLE_EQ(PretvoriTekstUBrojSeparator("pet", "."), 0);

    EXPECT_DOUBLE_EQ(PodijeliAkoNijeNula(10, 0, -1), -1);
    EXPECT_DOUBLE_EQ(PodijeliAkoNijeNula(10, 4, -1), 2.5);
    // Negative zero compares equal to zero, so the fallback 7 is returned instead of the NaN that
    // 0 / -0.0 would give.
    EXPECT_DOUBLE_EQ(PodijeliAkoNijeNula(0, -0.0, 7), 7);
}

TEST(TekstBrojDatoteke, IsoDates) {
    EXPECT_EQ(PretvoriISODatum("2024-02-29"), QDate(2024, 2, 29));
    // A time after the date is ignored. Days that do not exist, such as 29 February outside a leap
    // year, give an invalid QDate rather than a neighbouring day.
    EXPECT_EQ(PretvoriISODatum("2025-12-31T10:00:00"), QDate(2025, 12, 31));
    EXPECT_FALSE(PretvoriISODatum("2024-02-30").isValid());
    EXPECT_FALSE(PretvoriISODatum("2023-02-29").isValid());
    EXPECT_FALSE(PretvoriISODatum("31.12.2024").isValid());
    EXPECT_FALSE(PretvoriISODatum("").isValid());
}

TEST(TekstBrojDatoteke, BareGuidsAre32HexDigitsAndNeverRepeat) {
    // A set keeps equal values once, so it reaches 200 only if no GUID repeats.
    QSet<QString> vidjeni;
    static const QRegularExpression hex("^[0-9A-F]{32}$");
    for (int i = 0; i < 200; ++i) {
        const QString g = NoviGUIDBezCrtica();
        EXPECT_TRUE(hex.match(g).hasMatch()) << g.toStdString();
        vidjeni.insert(g);
    }
    EXPECT_EQ(vidjeni.size(), 200);
}

TEST(TekstBrojDatoteke, FilesAreWrittenListedAndDeleted) {
    testsupport::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder is passed to FormirajDatoteku with its closing slash; the listing and deleting
    // routines are tried both with and without it.
    const QString mapa = dir.path() + "/";
    ASSERT_TRUE(FormirajDatoteku(mapa, "a.xml", QString::fromUtf8("<r>čćž</r>\n<s/>")));
    QFile f(mapa + "a.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The three accented letters are two bytes each in UTF-8. The single LF became CR LF, and a
    // line end was added after the last line, which had none.
    EXPECT_EQ(f.readAll(), QByteArray("<r>\xC4\x8D\xC4\x87\xC5\xBE</r>\r\n<s/>\r\n")); // no BOM, CR LF
    f.close();
    ASSERT_TRUE(FormirajDatoteku(mapa, "b.xml", "x"));
    ASSERT_TRUE(FormirajDatoteku(mapa, "c.txt", "y"));

    // With true the names come back bare, with false they carry the folder in front.
    EXPECT_EQ(PopisDatoteka(dir.path(), "*.xml", true), (QStringList{"a.xml", "b.xml"}));
    EXPECT_EQ(PopisDatoteka(mapa, "*.txt", false), (QStringList{mapa + "c.txt"}));
    EXPECT_TRUE(PopisDatoteka(mapa, "*.pdf", true).isEmpty());

    // The result is the number of files removed, so a second call finds 0, and c.txt, outside the
    // pattern, stays.
    EXPECT_EQ(ObrisiDatoteke(dir.path(), "*.xml"), 2);
    EXPECT_EQ(ObrisiDatoteke(mapa, "*.xml"), 0);
    EXPECT_EQ(QDir(mapa).entryList(QDir::Files), QStringList{"c.txt"});

    // A missing folder is not created; the call fails and shows one message.
    EXPECT_FALSE(FormirajDatoteku(mapa + "nema/", "d.txt", "z"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith("Greška u FormirajDatoteku:\r\n"));
}

TEST(TekstBrojDatoteke, AFileTheDiskRefusesIsAnErrorAndLeavesNothing) {
    testsupport::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mapa = dir.path() + "/";
    // The file's name leads to a device that is always full: the opening and the buffered write
    // succeed, the bytes are refused only when they reach the disk.
    ASSERT_TRUE(QFile::link("/dev/full", mapa + "eRacun_1.xml"));
    EXPECT_FALSE(FormirajDatoteku(mapa, "eRacun_1.xml", "<Invoice/>"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    // The message ends with the system's own text for a full disk, so the cause of the failed
    // write has to survive until the message is built.
    EXPECT_EQ(dialogs.lastText(),
              "Greška u FormirajDatoteku:\r\n" + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // isSymLink looks at the link itself, not at the device it leads to. QDir::System in the next
    // check also lists device files and broken links, which QDir::Files alone would pass over.
    EXPECT_FALSE(QFileInfo(mapa + "eRacun_1.xml").isSymLink());
    EXPECT_TRUE(QDir(mapa).entryList(QDir::Files | QDir::System).isEmpty());
}
