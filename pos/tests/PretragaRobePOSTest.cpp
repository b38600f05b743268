// The till's goods search box: scale codes, bar codes, marks and the text filters of the
// pick list.
#include "pos/prodaja/PretragaRobePOS.h"

#include <gtest/gtest.h>

namespace {

using pos::prodaja::PretragaRobePOS;

// A 13-digit code starting with 21 is split by position: 2100123012505 is 21, 00123, 01250 and a
// last digit. The mark loses its leading zeros (123) and the quantity is in thousandths (1.25). A
// mark of only zeros is an error, and its message keeps all five digits.
TEST(PretragaRobePOS, NumbersLocateTheGoods) {
    struct {
        const char* tekst;
        bool kataloska;
        // Changes only the wording of the bar code message here, "Bar kodom" for "Barkodom"; the
        // search itself is the same.
        bool novi;
        PretragaRobePOS::Nacin nacin;
        const char* kolona;
        const char* vrijednost;
        // Stays 1 wherever the text carries no quantity, in the error case too.
        double kolicina;
        const char* poruka;
    } const slucajevi[] = {
        {"2100123012505", false, false, PretragaRobePOS::Trazi, "Oznaka", "123", 1.25,
         "Ne postoji roba s CRO-SCAN Oznakom: \"123\""},
        {"2100000012505", false, false, PretragaRobePOS::Greska, "", "", 1,
         "Ne može se tražiti roba s praznom CRO-SCAN Oznakom: \"00000\""},
        {"3850123456789", false, false, PretragaRobePOS::Trazi, "BarCode", "3850123456789", 1,
         "Ne postoji roba s Barkodom: \"3850123456789\""},
        {"3850123456789", false, true, PretragaRobePOS::Trazi, "BarCode", "3850123456789", 1,
         "Ne postoji roba s Bar kodom: \"3850123456789\""},
        {"21001230125", false, false, PretragaRobePOS::Trazi, "BarCode", "21001230125", 1,
         "Ne postoji roba s Barkodom: \"21001230125\""}, // 11 digits: no scale code
        {"1234567", false, false, PretragaRobePOS::Trazi, "Oznaka", "1234567", 1,
         "Ne postoji roba s Oznakom: \"1234567\""},
        {"42", true, false, PretragaRobePOS::Trazi, "KataloskaOznaka", "42", 1,
         "Ne postoji roba s Kataloškom oznakom: \"42\""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tekst);
        const PretragaRobePOS p = pos::prodaja::ProtumaciPretraguRobePOS(c.tekst, c.kataloska, false, c.novi);
        EXPECT_EQ(p.nacin, c.nacin);
        EXPECT_EQ(p.Kolona, c.kolona);
        EXPECT_EQ(p.Vrijednost, c.vrijednost);
        EXPECT_DOUBLE_EQ(p.Kolicina, c.kolicina);
        EXPECT_EQ(p.Poruka, QString::fromUtf8(c.poruka));
    }
    // The quantity digits are 00000 here, and the message for that is kept apart from Poruka.
    EXPECT_EQ(pos::prodaja::ProtumaciPretraguRobePOS("2100123000005", false, false).PorukaBezKolicine,
              "Ne postoji količina za robu s CRO-SCAN Oznakom: \"123\"");
}

// A plain text matches the start of the name. With razmakKaoAND each word may stand anywhere in
// it, and a double space adds no empty word. A leading # moves the search to KataloskaOznaka, and
// a quote is doubled so that it stays inside the SQL literal.
TEST(PretragaRobePOS, TextsFilterThePickList) {
    struct {
        const char* tekst;
        bool razmakKaoAND;
        const char* filter;
    } const slucajevi[] = {
        {"sok", false, "Naziv LIKE 'sok%'"},
        {"sok jabuka", true, "Naziv LIKE '%sok%' AND Naziv LIKE '%jabuka%'"},
        {"sok  jabuka", true, "Naziv LIKE '%sok%' AND Naziv LIKE '%jabuka%'"},
        {"%", false, "Naziv LIKE ' %'"},
        {"#AB-1", false, "KataloskaOznaka LIKE 'AB-1%'"},
        {"o'hara", false, "Naziv LIKE 'o''hara%'"},
        {"sok%jab", false, "Naziv LIKE '%jab%'"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tekst);
        const PretragaRobePOS p = pos::prodaja::ProtumaciPretraguRobePOS(c.tekst, false, c.razmakKaoAND);
        EXPECT_EQ(p.nacin, PretragaRobePOS::Lista);
        EXPECT_EQ(p.Filter, c.filter);
    }
    // The message for an empty pick list quotes the text as typed, not the filter made from it.
    EXPECT_EQ(pos::prodaja::ProtumaciPretraguRobePOS("kava", false, false).Poruka,
              "Tražena roba ne postoji!\r\n\r\nNaziv: \"kava\"");
}

} // namespace
