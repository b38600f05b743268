// The touch panels' buttons as data: placement in the grid, captions and their wrapping, the
// colour texts and the pictures a button may show.
#include "pos/prodaja/DugmadPanela.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using pos::prodaja::RasporedMreze;
using pos::prodaja::VrstaMreze;

// Each place follows one formula: gap + column * (side + gap) across, and gap + row * (side + gap)
// down, where column and row are the remainder and quotient of the zero-based index by the pieces
// a row. With sides of 77 and a gap of 6 the step is 83, so index 5 lands at 6 + 5 * 83 = 421.
// With 0 pieces a row there is nothing to divide by: index 2 then expects row 3, 6 + 3 * 83 = 255.
TEST(DugmadPanela, ButtonsFillTheGridRowByRow) {
    struct {
        const char* naziv;
        // The numbers in each row are the two sides of a button, the pieces a row and the gap,
        // which is also the margin before the first button.
        RasporedMreze r;
        int n;
        QPoint polozaj;
    } const slucajevi[] = {
        {"first", {77, 77, 6, 6}, 0, {6, 6}},
        {"second in the row", {77, 77, 6, 6}, 1, {89, 6}},
        {"last of the first row", {77, 77, 6, 6}, 5, {421, 6}},
        {"first of the second row", {77, 77, 6, 6}, 6, {6, 89}},
        {"classifiers, two a row", {77, 77, 2, 1}, 3, {79, 79}},
        {"cards", {85, 85, 4, 3}, 4, {3, 91}},
        {"none a row: one a row, a row down", {77, 77, 0, 6}, 0, {6, 89}},
        {"none a row, third", {77, 77, 0, 6}, 2, {6, 255}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        EXPECT_EQ(pos::prodaja::PolozajDugmeta(c.r, c.n), c.polozaj);
    }
}

TEST(DugmadPanela, GridsTakeTheirSettingsOrDefaults) {
    // The optional arguments come as height, width, pieces and gap; an empty one keeps that grid's
    // default, so 77 and 6 come back beside the given 100 and 4.
    const RasporedMreze roba =
        pos::prodaja::RasporedIzPostavki(VrstaMreze::Roba, 100, std::nullopt, 4, std::nullopt);
    EXPECT_EQ(roba.Visina, 100);
    EXPECT_EQ(roba.Sirina, 77);
    EXPECT_EQ(roba.Komada, 4);
    EXPECT_EQ(roba.Razmak, 6);
    const RasporedMreze klas = pos::prodaja::RasporedIzPostavki(VrstaMreze::Klasifikatori, {}, {}, {}, {});
    EXPECT_EQ(klas.Komada, 2);
    EXPECT_EQ(klas.Razmak, 1);
    EXPECT_EQ(pos::prodaja::RasporedIzPostavki(VrstaMreze::Favoriti, {}, {}, {}, {}).Komada, 15);
    // Cards and attributes keep their fixed sizes whatever is asked.
    const RasporedMreze atributi = pos::prodaja::RasporedIzPostavki(VrstaMreze::AtributiRobe, 10, 10, 10, 10);
    EXPECT_EQ(atributi.Sirina, 86);
    EXPECT_EQ(atributi.Visina, 36);
    EXPECT_EQ(atributi.Komada, 1);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    EXPECT_STREQ(pos::prodaja::Mreza(VrstaMreze::Klasifikatori).prefiksPanela, "pnlBtnKlas");
}

TEST(DugmadPanela, LongCaptionsWrapWordByWord) {
    // 7 pixels a character; a button of 77 leaves 70 for the text, so 10 characters a line.
    const auto sirina = [](const QString& t) { return static_cast<int>(t.size()) * 7; };
    struct {
        const char* naziv;
        const char* naslov;
    } const slucajevi[] = {
        {"Kava", "Kava"},
        {"  Kratko  ", "  Kratko  "}, // at most 10 characters once trimmed: as it came
        {"Sok od jabuke", "Sok od\r\njabuke"},
        {"Čaj od   kamilice", "Čaj od\r\nkamilice"},
        {"Pizza sa šunkom i gljivama", "Pizza sa\r\nšunkom i\r\ngljivama"},
        {"Dvostrukiespresso s mlijekom", "Dvostrukiespresso s\r\nmlijekom"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // "Pizza sa" takes 8 * 7 = 56 pixels and fits in 70, but with "šunkom" it would need 105,
        // so the line breaks there. The spaces at a break disappear, and a word wider than the
        // line stays whole. fromUtf8 matters for the count: "Č" must measure as one character
        // although it is two bytes.
        EXPECT_EQ(pos::prodaja::NamjestiNaslovZaGumb(QString::fromUtf8(c.naziv), 77, sirina),
                  QString::fromUtf8(c.naslov));
    }
}

TEST(DugmadPanela, CaptionsOfGoodsAndClassifiers) {
    const QString dugo = "Sendvič s pršutom i sirom";
    EXPECT_EQ(pos::prodaja::NaslovDugmetaRobe(dugo, false, false), dugo);
    // With the first flag set, the second chooses between the first 20 characters and no caption
    // at all. The cut counts characters and not words, so the space after "i" stays as the
    // twentieth.
    EXPECT_EQ(pos::prodaja::NaslovDugmetaRobe(dugo, true, true), "Sendvič s pršutom i ");
    EXPECT_EQ(pos::prodaja::NaslovDugmetaRobe(dugo, true, false), "");
    // The bracketed text takes a second line when the last flag is set and there is a text to
    // show; an empty one leaves no "[]" behind.
    EXPECT_EQ(pos::prodaja::NaslovDugmetaKlasifikatora("Topli napici", false, "T", true),
              "Topli napici\r\n[T]");
    EXPECT_EQ(pos::prodaja::NaslovDugmetaKlasifikatora("Topli napici", false, "T", false), "Topli napici");
    EXPECT_EQ(pos::prodaja::NaslovDugmetaKlasifikatora("Topli napici", false, "", true), "Topli napici");
}

TEST(DugmadPanela, ColourTextsReadAndWrittenAsTheColumnsKeepThem) {
    struct {
        const char* tekst;
        QColor boja;
    } const slucajevi[] = {
        {"clYellow", QColor(255, 255, 0)},   {"clLime", QColor(0, 255, 0)},
        {"clAqua", QColor(0, 255, 255)},     {"clRed", QColor(255, 0, 0)},
        {"clSilver", QColor(192, 192, 192)}, {"$00336699", QColor(0x99, 0x66, 0x33)},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tekst);
        // The assertion ends the test on an unreadable text, before the next line dereferences the
        // optional.
        ASSERT_TRUE(pos::prodaja::BojaIzTeksta(c.tekst));
        EXPECT_EQ(*pos::prodaja::BojaIzTeksta(c.tekst), c.boja);
        // The way back must give the same spelling, so a colour with a name is written by its
        // name. The digits of the "$" form run blue, green, red: $00336699 is blue 33, green 66,
        // red 99.
        EXPECT_EQ(pos::prodaja::TekstBoje(c.boja), c.tekst);
    }
    // Yellow is also read from its number, though the loop above expects it to be written as
    // clYellow.
    EXPECT_EQ(pos::prodaja::BojaIzTeksta("$0000FFFF"), QColor(255, 255, 0));
    // Refused are an empty text, an unknown name, a "$" without digits, digits that are not
    // hexadecimal, a top byte other than 00 and more than eight digits.
    for (const char* los : {"", "zuta", "$", "$GG0000", "$FF000000", "$1234567890"})
        EXPECT_FALSE(pos::prodaja::BojaIzTeksta(los)) << los;
    // The panel keeps its own colour for black and for its font's colour.
    EXPECT_FALSE(pos::prodaja::BojaPanela("clBlack", Qt::white));
    EXPECT_FALSE(pos::prodaja::BojaPanela("clWhite", Qt::white));
    EXPECT_FALSE(pos::prodaja::BojaPanela("", Qt::black));
    EXPECT_EQ(pos::prodaja::BojaPanela("clYellow", Qt::black), QColor(255, 255, 0));
}

TEST(DugmadPanela, OnlyBitmapFilesOfTheFolderArePictures) {
    QTemporaryDir mapa;
    for (const char* ime : {"kava.bmp", "sok.BMP", "caj.png"}) {
        // The files stay empty, so the name and the file's existence decide here, not the content.
        QFile f(mapa.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(pos::prodaja::SlikaDugmeta(mapa.path(), "kava.bmp"), mapa.filePath("kava.bmp"));
    // The first two exist in the folder and are still refused: the ending must be .bmp in small
    // letters. The last two would lead out of the folder, with either kind of slash.
    for (const char* ime : {"sok.BMP", "caj.png", "nema.bmp", "", "../kava.bmp", "..\\kava.bmp"})
        EXPECT_EQ(pos::prodaja::SlikaDugmeta(mapa.path(), ime), "") << ime;
}

} // namespace
