// The receipt template language: parsing a placeholder's range, ranged and fixed filling,
// removal, the currency mark, company placeholders (with the transfer account), printer
// tags, and the syntax check the editor refuses a template by. Expected texts worked out by
// hand from the rules.
#include "pos/ispis/JezikPredloska.h"

#include <gtest/gtest.h>

using namespace pos;
using J = JezikPredloska;

TEST(JezikPredloska, PlaceholderRangeIsParsed) {
    const struct {
        const char* predlozak;
        const char* p;
        const char* naziv;
        int pocetak, duljina;
    } slucajevi[] = {
        {"A #Roba2#[31,40] B", "#Roba2#", "#Roba2#[31,40]", 31, 40},
        {"#Roba#[12]", "#Roba#", "#Roba#[12]", 1, 12},
        {"#Roba# i #Roba#[x]", "#Roba#", "#Roba#[x]", 1, 30}, // not a number: the default width
        {"#Roba#[5,y]", "#Roba#", "#Roba#[5,y]", 5, 30},
        {"#Roba# bez raspona", "#Roba#", "#Roba#", 1, 30},
        {"#Roba#[30 bez zagrade", "#Roba#", "#Roba#", 1, 30},
    };
    for (const auto& s : slucajevi) {
        const funkcije::recPOSRacuniParsirajKonstantu k =
            funkcije::POSRacuniParsirajKonstantu(s.predlozak, s.p, 30);
        EXPECT_EQ(k.Naziv, s.naziv) << s.predlozak;
        EXPECT_EQ(k.Pocetak, s.pocetak) << s.predlozak;
        EXPECT_EQ(k.Duljina, s.duljina) << s.predlozak;
    }
}

TEST(JezikPredloska, FillingCutsTrimsAndAligns) {
    // The first 5 characters "  Kav", trimmed and padded back to 5; the bare token stays.
    EXPECT_EQ(J::PopuniRaspon("#Roba#[5]|#Roba#", "#Roba#", "  Kava s mlijekom", 30), "Kav  |#Roba#");
    EXPECT_EQ(J::PopuniRaspon("[#Roba2#[3,4]]", "#Roba2#", "Coca-Cola", 30), "[ca-C]");
    EXPECT_EQ(J::PopuniRaspon("#PJ_Naziv#.", "#PJ_Naziv#", "Kavana", 10), "Kavana    .");
    EXPECT_EQ(J::PopuniFiksno("=#Iznos#=", "#Iznos#", "12,50", 8, true), "=   12,50=");
    EXPECT_EQ(J::PopuniFiksno("#Tel#", "#Tel#", "01/2345-678-999-00", 15), "01/2345-678-999");
    EXPECT_EQ(J::Ukloni("A\r\n#Kupac#\r\nB #Kupac# C", "#Kupac#"), "A\r\nB  C");
    EXPECT_EQ(J::OznakaValute("UKUPNO(Kn)", true), "UKUPNO EUR");
    EXPECT_EQ(J::OznakaValute("UKUPNO(Kn)", false), "UKUPNO HRK");
}

TEST(JezikPredloska, CompanyPlaceholders) {
    PodaciFirme f;
    f.Naziv = "Kavana Dravik d.o.o.";
    f.OIB = "12345678903";
    f.Telefon = "01/2345-678";
    f.Racun = "HR1210010051863000160";
    f.Logo = "logo.bmp";
    EXPECT_EQ(J::PopuniFirmu("#RO_Naziv#[10]\r\nOIB: #RO_OIB#, Tel: #RO_Telefon#\r\n#RO_Logo#\r\nkraj", f),
              "Kavana Dra\r\nOIB: 12345678903, Tel: 01/2345-678    \r\nkraj");
    // Paid by transfer: the account goes under the tax number; #RO_Racun# stays.
    EXPECT_EQ(J::PopuniFirmu("#RO_OIB#|#RO_Racun#", f, true),
              "12345678903\r\nIBAN: HR1210010051863000160         \r\n|#RO_Racun#");
    EXPECT_EQ(J::PopuniFirmu("#RO_Racun#|", f), "HR121001005186300016|"); // 21 characters cut to 20
    PodaciPoslovneJedinice j{"Kavana Centar", "Ilica 1", "Zagreb", "", "Ana"};
    EXPECT_EQ(J::PopuniPoslovnuJedinicu("#PJ_Mjesto#[3] #PJ_Kontakt#|", j), "Zag Ana                 |");
}

TEST(JezikPredloska, PrinterTagsBecomeTheirBytes) {
    const QString t = "#EpsonDW#X#/EpsonDW##RezacEpson#";
    EXPECT_EQ(J::ZamijeniOznakePisaca(t, true), QString::fromLatin1("\x1B\x21\x20X\x1B\x21\x00\x1B\x69", 9));
    EXPECT_EQ(J::ZamijeniOznakePisaca(t, false), QString::fromLatin1("\x1B\x21\x20X\x1B\x21\x00", 7));
    // The drawer's third byte 0xDB is held as the character Windows-1250 writes as 0xDB.
    const QString ladica = J::ZamijeniOznakePisaca("#LadicaEpson#", true);
    ASSERT_EQ(ladica.size(), 5);
    EXPECT_EQ(ladica[2].unicode(), 0x0170);
    EXPECT_EQ(J::ZamijeniOznakePisaca("#B#x#/B# #C#y#/C# #Nepoznat#", true),
              QString::fromLatin1("\x1B\x45x\x1B\x46 \x1B\x0Fy\x12 #Nepoznat#"));
    EXPECT_EQ(J::OznakePisaca().size(), 42u);
}

TEST(JezikPredloska, SyntaxCheckNamesLineAndToken) {
    const struct {
        const char* predlozak;
        int red;
        const char* oznaka;
        const char* opis;
    } slucajevi[] = {
        {"Datum: #Datum# u #Vrijeme#\r\n#Roba2#[31,40] #/EpsonDW#", 0, "", ""},
        {"Račun\r\nUkupno: #ukIzlazniIznos", 2, "#ukIzlazniIznos", "nema zatvarajućeg znaka #"},
        {"#Roba#[3O]", 1, "#Roba#[3O]", "raspon mora biti [duljina] ili [početak,duljina]"},
        {"x\ny\n#Roba#[30 dalje", 3, "#Roba#[30 dalje", "raspon mora biti [duljina] ili [početak,duljina]"},
        {"# Roba#", 1, "# Roba#", "naziv smije imati samo slova, brojke i _"},
        {"a ## b", 1, "##", "naziv smije imati samo slova, brojke i _"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.predlozak);
        const std::vector<GreskaPredloska> g = J::Provjeri(s.predlozak);
        if (s.red == 0) {
            EXPECT_TRUE(g.empty());
            continue;
        }
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].red, s.red);
        EXPECT_EQ(g[0].oznaka, s.oznaka);
        EXPECT_EQ(g[0].opis, s.opis);
    }
    EXPECT_EQ(J::OpisGresaka(J::Provjeri("ok\r\nUkupno: #uk")),
              "- red 2, \"#uk\": nema zatvarajućeg znaka #.");
}
