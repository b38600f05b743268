/*
 * Checks the shell's text and date helpers by passing literal input and comparing the result. The
 * text, barcode and most date cases are independent calls, so their order is free. Calls that may
 * show a message run while a ScriptedDialogs object is alive, and the test then counts what it
 * recorded. The last test differs: it changes the shared format settings, rebuilds the globals
 * derived from them, and puts the settings back at the end.
 */
#include "shell/CommonText.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Errors.h"
#include "testsupport/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

QString u8CommonText(const char* s) {
    return QString::fromUtf8(s);
}

TEST(CommonText, Texts) {
    EXPECT_EQ(VelikaSlova(u8CommonText("čćđšž abc")), u8CommonText("ČĆĐŠŽ ABC"));
    EXPECT_EQ(MalaSlova(u8CommonText("ČĆĐŠŽ ABC")), u8CommonText("čćđšž abc"));
    EXPECT_EQ(NoviRed(), "\r\n");
    EXPECT_EQ(ZamijeniNoveRedoveSBr("a\r\nb\r\nc"), "a<br>b<br>c");
    // A carriage return takes the next character with it, whatever that is: the x disappears, and
    // a return at the very end still gives a break.
    EXPECT_EQ(ZamijeniNoveRedoveSBr("a\rxb\r"), "a<br>b<br>");
    // Only the CR LF pair becomes a blank; a lone line feed stays.
    EXPECT_EQ(ZamijeniNoveRedoveRazmakom("a\r\nb\nc"), "a b\nc");
    EXPECT_EQ(UkloniVodeceNule("000120"), "120");
    // Nothing but zeros strips down to empty text, not to a single "0".
    EXPECT_EQ(UkloniVodeceNule("0000"), "");
    EXPECT_EQ(UkloniVodeceNule(""), "");
    EXPECT_EQ(PonoviTekst("ab", 3), "ababab");
    EXPECT_EQ(PonoviTekst("ab", 0), "");
    EXPECT_EQ(PonoviTekst("", 5), "");
    EXPECT_TRUE(SadrziSamoZnakove("", "abc"));
    EXPECT_TRUE(SadrziSamoZnakove("cab", "abc"));
    EXPECT_FALSE(SadrziSamoZnakove("abd", "abc"));
    EXPECT_TRUE(SamoSlovaIBrojke("AB12"));
    EXPECT_FALSE(SamoSlovaIBrojke("AB-12"));
    // Only unaccented Latin letters count, so Š is refused although Unicode classes it as a
    // letter.
    EXPECT_FALSE(SamoSlovaIBrojke(u8CommonText("Š1")));
    EXPECT_TRUE(SamoSlovaIBrojke(""));
    EXPECT_TRUE(SamoSlovaIBrojke2("12345"));
    // Stricter than the function above: a single letter among the digits is refused.
    EXPECT_FALSE(SamoSlovaIBrojke2("12A45"));
    EXPECT_TRUE(JeBroj("12.5"));
    EXPECT_TRUE(JeBroj("-3"));
    EXPECT_FALSE(JeBroj("12,5"));
    EXPECT_FALSE(JeBroj(""));
    EXPECT_EQ(UkloniZnakoveNazivaDatoteke("a\\b/c:d*e?f\"g<h>i|j"), "abcdefghij");
    // Đ has no Unicode decomposition into D plus a mark, so stripping combining marks alone would
    // leave it unchanged.
    EXPECT_EQ(UkloniDijakritike(u8CommonText("ČčĆćĐđŠšŽž Đakovo")), "CcCcDdSsZz Dakovo");
    EXPECT_TRUE(SadrziDijakritike(u8CommonText("Đakovo")));
    EXPECT_FALSE(SadrziDijakritike("Dakovo"));
    EXPECT_EQ(TekstIzmedjuOznaka("CN=Prodaja, O=Tvrtka", "CN=", ","), "Prodaja");
    // With no closing mark after the value, the rest of the text is taken.
    EXPECT_EQ(TekstIzmedjuOznaka("CN=Prodaja, O=Tvrtka", "O=", ","), "Tvrtka");
    EXPECT_EQ(TekstIzmedjuOznaka("CN=Prodaja, O=Tvrtka", "OU=", ","), "");
    EXPECT_EQ(TekstIzmedjuOznaka("CN=Prodaja", "", ","), "");
    EXPECT_EQ(LogickaUTekst(true), "True");
    EXPECT_EQ(LogickaUTekst(false), "False");
    EXPECT_EQ(NazivEnumVrijednosti(Qt::Sunday), "Sunday");
    QStringList l;
    DodajUNizTekstova(l, "a");
    DodajUNizTekstova(l, "b");
    EXPECT_EQ(l, QStringList({"a", "b"}));
    QList<int*> nodes;
    int x = 0;
    DodajUNizCvorova(nodes, &x);
    EXPECT_EQ(BrojCvorova(nodes), 1);
}

TEST(CommonText, WeightFromBarcode) {
    // The digits are read as thousandths: 01234 is 1234 / 1000 = 1.234.
    EXPECT_DOUBLE_EQ(TezinaIzBarkoda("01234"), 1.234);
    EXPECT_DOUBLE_EQ(TezinaIzBarkoda("00123"), 0.123);
    EXPECT_DOUBLE_EQ(TezinaIzBarkoda("12345"), 12.345);
    EXPECT_DOUBLE_EQ(TezinaIzBarkoda("0x1y2"), 0);
}

TEST(CommonDates, MonthsYearsAndWeekdays) {
    EXPECT_EQ(PrviDanMjeseca(2, 2024), QDate(2024, 2, 1));
    EXPECT_EQ(ZadnjiDanMjeseca(2, 2024), QDate(2024, 2, 29));
    EXPECT_EQ(ZadnjiDanMjeseca(2, 2023), QDate(2023, 2, 28));
    EXPECT_EQ(ZadnjiDanMjeseca(12, 2023), QDate(2023, 12, 31));
    // A month outside 1 to 12 raises an error instead of rolling into the next or previous year.
    EXPECT_THROW(PrviDanMjeseca(13, 2024), rtl::EConvertError);
    EXPECT_THROW(ZadnjiDanMjeseca(0, 2024), rtl::EConvertError);
    // Only the month number comes back, so a caller crossing January must adjust the year itself.
    EXPECT_EQ(PrethodniMjesec(QDate(2024, 1, 15)), 12);
    EXPECT_EQ(PrethodniMjesec(QDate(2024, 5, 15)), 4);
    EXPECT_EQ(SljedeciMjesec(QDate(2024, 12, 15)), 1);
    EXPECT_EQ(PocetakGodine(2024), "01.01.2024.");
    EXPECT_EQ(KrajGodine(2024), "31.12.2024.");
    // Year 0 stands for the current year.
    EXPECT_EQ(PocetakGodine(0), QString("01.01.%1.").arg(QDate::currentDate().year()));
    // Must exist before the next call, which reports year 10000 in a message and returns empty
    // text.
    testsupport::ScriptedDialogs dialogs;
    EXPECT_EQ(KrajGodine(10000), "");
    EXPECT_EQ(dialogs.shown().size(), 1);
    // 6 March 2024 is a Wednesday. The time of day is carried over, and a date already on the
    // wanted weekday is returned unchanged.
    const QDateTime srijeda(QDate(2024, 3, 6), QTime(14, 30));
    EXPECT_EQ(PrethodnaNedjelja(srijeda), QDateTime(QDate(2024, 3, 3), QTime(14, 30)));
    EXPECT_EQ(PrethodnaNedjelja(QDateTime(QDate(2024, 3, 3), QTime(8, 0))),
              QDateTime(QDate(2024, 3, 3), QTime(8, 0)));
    EXPECT_EQ(SljedeciPonedjeljak(srijeda), QDateTime(QDate(2024, 3, 11), QTime(14, 30)));
    EXPECT_EQ(SljedeciPonedjeljak(QDateTime(QDate(2024, 3, 4), QTime(0, 0))),
              QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
}

TEST(CommonDates, FixedTextForms) {
    EXPECT_FALSE(DatumIzYYYYMMDD("20240230").has_value());
    EXPECT_EQ(DatumIzYYYYMMDD(" 20240229 ").value(), QDate(2024, 2, 29));
    EXPECT_FALSE(DatumIzYYYYMMDD("2024029").has_value());
    // This text is also eight characters long, so a length check alone would not refuse it.
    EXPECT_FALSE(DatumIzYYYYMMDD("2024-2-9").has_value());
    EXPECT_EQ(TekstUDatumVrijeme("05.03.2024T09:07:03"), QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    // Caught by hand because the message is compared too; FAIL covers the case where nothing is
    // thrown.
    try {
        TekstUDatumVrijeme("31.02.2024T09:07:03");
        FAIL();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.message(),
                  "31.02.2024T09:07:03 po formatu dd.mm.yyyyThh:nn:ss nije valjan datum/vrijeme");
    }
    // The digits after the dot are a count of milliseconds, not a fraction: .45 gives 45, not 450.
    EXPECT_EQ(TekstECRUDatumVrijeme("yy/mm/dd", "24/03/05", "09:07:03.45"),
              QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3, 45)));
    EXPECT_EQ(TekstECRUDatumVrijeme(" yy/mm/dd ", "24/03/05", ""), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // A missing time means midnight, but a blank date makes the whole result invalid even with a
    // good time.
    EXPECT_FALSE(TekstECRUDatumVrijeme("yy/mm/dd", "  ", "09:07:03.45").isValid());
    EXPECT_FALSE(TekstECRUDatumVrijeme("dd.mm.yy", "05.03.24", "").isValid());
    EXPECT_FALSE(TekstECRUDatumVrijeme("yy/mm/dd", "24/xx/05", "").isValid());
    QStringList niz = DatumVrijemeUNiz(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    EXPECT_EQ(niz, QStringList({"2024", "3", "5", "9", "7", "3"}));
    // Also pads the list in place ("3" becomes "03"), which the next check relies on.
    EXPECT_EQ(DatumVrijemeIzNiza(niz), "05. 03. 2024. 09:07:03");
    EXPECT_EQ(niz, QStringList({"2024", "03", "05", "09", "07", "03"}));
    EXPECT_TRUE(JeDatum("5.3.2024"));
    EXPECT_FALSE(JeDatum("5.13.2024"));
    EXPECT_TRUE(JeVrijeme("23:59"));
    EXPECT_FALSE(JeVrijeme("24:00"));
}

TEST(NormalizirajFormatDatuma, RemovesBlanksAndBuildsTheEmptyMask) {
    // The mask keeps two blanks for day and month even when the format has one letter, four for
    // the year, and any trailing dot. Removing blanks from the format brings a notice; replacing
    // the separator alone does not.
    struct Case {
        const char* format;
        QChar separator;
        const char* formatDatuma;
        const char* prazan;
        bool notice;
    } cases[] = {{"dd.MM.yyyy", '.', "dd.MM.yyyy", "  .  .    ", false},
                 {"d. M. yyyy.", '.', "d.M.yyyy.", "  .  .    .", true},
                 {"dd/MM/yyyy", '-', "dd-MM-yyyy", "  -  -    ", false}};
    // A copy, since the loop writes through the reference this function returns.
    const rtl::FormatSettings saved = rtl::userFormatSettings();
    for (const auto& c : cases) {
        // Created anew for each case, so the count of messages starts at zero.
        testsupport::ScriptedDialogs dialogs;
        rtl::userFormatSettings().ShortDateFormat = c.format;
        rtl::userFormatSettings().DateSeparator = c.separator;
        NormalizirajFormatDatuma();
        EXPECT_EQ(FormatDatuma, c.formatDatuma);
        EXPECT_EQ(PrazanDatumTekst, c.prazan);
        EXPECT_EQ(PostavkeFormataDatuma.ShortDateFormat, c.formatDatuma);
        ASSERT_EQ(dialogs.shown().size(), c.notice ? 1 : 0) << c.format;
        if (c.notice) {
            // The cleaned format is also written back to the user's settings, not just to the
            // derived globals.
            EXPECT_EQ(rtl::userFormatSettings().ShortDateFormat, "d.M.yyyy.");
            EXPECT_EQ(dialogs.lastText(),
                      u8CommonText("Pozor!\nLokalne postavke datuma su promijenjene\niz formata d. M. yyyy. "
                                   "u format d.M.yyyy."));
        }
    }
    rtl::userFormatSettings() = saved;
    // Run again so that the derived globals match the restored settings.
    NormalizirajFormatDatuma();
}

} // namespace
