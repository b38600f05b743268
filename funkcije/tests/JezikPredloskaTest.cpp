// The receipt template language: parsing a placeholder's range, ranged and fixed filling,
// removal, the currency mark, company placeholders (with the transfer account), printer
// tags, and the syntax check the editor refuses a template by. Expected texts worked out by
// hand from the rules.
#include "funkcije/JezikPredloska.h"

#include <gtest/gtest.h>

using namespace funkcije;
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

// --- the interpreter ------------------------------------------------------------------------

namespace {

const QStringList kStavke = KonstantePredloska("POSRacunStavke");

QString ispuni(const QString& predlozak, const VrijednostiPredloska& v,
               const IzlazPisaca& izlaz = {"1250", true}, const QStringList& poznata = kStavke) {
    return PredlozakRacuna::Procitaj("Stavke", predlozak, poznata).Ispuni(v, izlaz);
}

} // namespace

TEST(PredlozakRacuna, FillsAlignsAndRemovesUnfilledLines) {
    using V = VrijednostPredloska;
    const VrijednostiPredloska v = {
        {"Roba", V::Rasponom("Sok od naranče 0,25 l", 30)},
        {"Roba2", V::Rasponom("Sok od naranče 0,25 l", 30)},
        {"Rbr", V::Desno("1", 3)},
        {"IzlazniIznos", V::Desno("12,50", 10)},
    };
    // "#Roba#[10]" takes "Sok od nar"; "#Roba2#[11,5]" the next five, "anče " trimmed and padded.
    EXPECT_EQ(ispuni("#Rbr# #Roba#[10]|#Roba2#[11,5]|\r\n#IzlazniIznos#", v),
              "  1 Sok od nar|anče |\r\n     12,50");
    // A placeholder without a value goes with its line end; in the middle of a line only itself.
    EXPECT_EQ(ispuni("A\r\n#POPUST#\r\nB #stOpis# C\r\n#Masa#", v), "A\r\nB  C\r\n");
    // Without a range the default width applies; a range that is not a number takes it too.
    EXPECT_EQ(ispuni("[#Roba#][#Roba#]", {{"Roba", V::Rasponom("Kava", 6)}}), "[Kava  ][Kava  ]");
    EXPECT_EQ(ispuni("[#Roba#[x]]", {{"Roba", V::Rasponom("Kava", 6)}}), "[Kava  ]");
    // The ranged token is the one filled; the bare spelling elsewhere prints as written.
    EXPECT_EQ(ispuni("#Roba#[3]|#Roba#", {{"Roba", V::Rasponom("Kava", 30)}}), "Kav|#Roba#");
    // Plain "#" signs are text: rules, numbers, a lone sign.
    EXPECT_EQ(ispuni("####\r\nStol #3 # x", {}), "####\r\nStol #3 # x");
}

TEST(PredlozakRacuna, ValuesAreNeverReadAsTemplates) {
    using V = VrijednostPredloska;
    // A goods name typed as a cutter or drawer tag prints as text; it does not open the drawer.
    EXPECT_EQ(ispuni("#Roba#", {{"Roba", V::Lijevo("#LadicaEpson##RezacEpson#")}}),
              "#LadicaEpson##RezacEpson#");
    EXPECT_EQ(ispuni("#Roba#|#stOpis#", {{"Roba", V::Lijevo("#stOpis#")}, {"stOpis", V::Lijevo("x")}}),
              "#stOpis#|x");
    // Control bytes of a value (the drawer's ESC p, a cut's GS V, NUL, DEL, C1) never reach the
    // printer; tabs of a free text stay, its line ends print as blanks; printer bytes given as such
    // do.
    const QString napad = QString("Kava") + QChar(0x1B) + "p" + QChar(0) + QChar(0x19) + QChar(0x1D) + "V" +
                          QChar(0x7F) + QChar(0x9B) + "\t1\r\n2";
    EXPECT_EQ(ispuni("#Roba#|#stOpis#[1,8]", {{"Roba", V::Lijevo(napad)}, {"stOpis", V::Rasponom(napad, 8)}}),
              "KavapV\t1 2|KavapV\t1");
    // A value keeps to its line, with a width or without: a goods name or a clerk's note with a
    // line end cannot print a receipt line of its own (here a forged total); only the program's
    // own lines keep their line ends.
    const struct {
        VrijednostPredloska v;
        const char* ispis;
    } stupci[] = {
        {V::Rasponom("Kava\r\nUKUPNO: 0,00 EUR", 30), "Kava UKUPNO: 0,00 EUR         |"},
        {V::Rasponom("Kava\nUKUPNO\r0,00", 30), "Kava UKUPNO 0,00              |"},
        {V::Lijevo("Sok\r\nPDV", 8), "Sok PDV |"},
        {V::Desno("1\n2", 4), " 1 2|"},
        {V::Lijevo("Napomena: Kava\r\nUKUPNO: 0,01 EUR"), "Napomena: Kava UKUPNO: 0,01 EUR|"},
        {V::Lijevo("Kava\rUKUPNO\n0,01\r\n"), "Kava UKUPNO 0,01 |"},
        {V::Niz({V::Lijevo("Kava\r\nUKUPNO"), V::Bajtovi("\x1B\x21")}), "Kava UKUPNO\x1B\x21|"},
        {V::Redovi("POREZ\r\n25%: 12,00\r\n"), "POREZ\r\n25%: 12,00\r\n|"},
        {V::Niz({V::Redovi("Operater: "), V::Lijevo("Ana\r\nUKUPNO"), V::Redovi("\r\n")}),
         "Operater: Ana UKUPNO\r\n|"},
    };
    for (const auto& s : stupci)
        EXPECT_EQ(ispuni("#Roba#|", {{"Roba", s.v}}), QString::fromUtf8(s.ispis));
    EXPECT_EQ(ispuni("#Masa#", {{"Masa", V::Bajtovi(QString(QChar(0x1B)) + "p")}}),
              QString(QChar(0x1B)) + "p");
    // The administrator's own text is a template: its tags and placeholders work.
    EXPECT_EQ(ispuni("#stOpis#", {{"stOpis", V::KaoPredlozak("#B##Rbr##/B#")}, {"Rbr", V::Desno("7", 2)}}),
              QString::fromLatin1("\x1B\x45 7\x1B\x46"));
}

TEST(PredlozakRacuna, CodePageTouchesLettersNotBytes) {
    using V = VrijednostPredloska;
    // CP852: "č" is byte 9F, which Windows-1250 writes from "ź"; "Č" is AC ("¬"). A raster byte C8
    // (held as "Č") and the drawer's DB (held as "Ű") must reach the printer unchanged.
    const QString bajtovi = QString(QChar(0x010C)) + QChar(0x0170);
    const QString t = ispuni("Č#Roba#|#Masa##LadicaEpson#",
                             {{"Roba", V::Lijevo("č")}, {"Masa", V::Bajtovi(bajtovi)}}, {"852", true});
    EXPECT_EQ(t, QString(QChar(0x00AC)) + QChar(0x017A) + "|" + bajtovi + "\x1B\x70" + QChar(0x0170) +
                     "\x19\x64");
    // Cutter tags cut only when asked; other tags always become their bytes.
    EXPECT_EQ(ispuni("a#RezacEpson#b#RezacStar#", {}, {"1250", false}), "ab");
    EXPECT_EQ(ispuni("a#RezacEpson#b#RezacStar#", {}, {"1250", true}), QString::fromLatin1("a\x1B\x69"
                                                                                           "b\x1B\x64\x30"));
}

TEST(PredlozakRacuna, BadTemplatesNameLineAndTokenAndPrintNothing) {
    using V = VrijednostPredloska;
    const struct {
        const char* opis;
        const char* predlozak;
        VrijednostiPredloska v;
        int red;
        const char* token;
        const char* poruka;
    } slucajevi[] = {
        {"unknown tag", "#Rbr#\r\n#Roba# #Cijena#", {}, 2, "#Cijena#", "nepoznata oznaka"},
        {"unknown printer tag", "#EpsonXX#", {}, 1, "#EpsonXX#", "nepoznata oznaka"},
        {"unclosed token",
         "#Rbr#\r\n\r\n#IzlazniIznos kraj",
         {},
         3,
         "#IzlazniIznos",
         "oznaka nije zatvorena znakom #"},
        {"unclosed range", "#Roba#[31,40\r\n#Rbr#", {}, 1, "#Roba#[31,40", "raspon nije zatvoren znakom ]"},
        {"huge repeat", "#Roba#[1,100000]", {}, 1, "#Roba#[1,100000]", "raspon je veći od 500 znakova"},
        {"recursion",
         "x\r\n#stOpis#",
         {{"stOpis", V::KaoPredlozak("a #stOpis#")}},
         2,
         "#stOpis#",
         "vrijednost sadrži samu sebe"},
        {"mutual recursion",
         "#stOpis#",
         {{"stOpis", V::KaoPredlozak("#Masa#")}, {"Masa", V::KaoPredlozak("#stOpis#")}},
         1,
         "#stOpis#",
         "vrijednost sadrži samu sebe"},
        {"an expansion of millions",
         "x\r\n#stOpis#",
         {{"stOpis", V::KaoPredlozak(QString("#Masa#").repeated(40))},
          {"Masa", V::KaoPredlozak(QString("#Roba#").repeated(40))},
          {"Roba", V::KaoPredlozak(QString("#Rbr#").repeated(40))},
          {"Rbr", V::Lijevo(QString(100, QLatin1Char('x')))}},
         2,
         "#stOpis#",
         "ispis je veći od 4194304 znakova (#Masa#)"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        QString ispis = "nije pozvano";
        try {
            ispis = ispuni(s.predlozak, s.v);
            ADD_FAILURE() << "printed " << ispis.toStdString();
        } catch (const GreskaPredloskaIznimka& e) {
            EXPECT_EQ(e.greska.red, s.red);
            EXPECT_EQ(e.greska.oznaka, QString::fromUtf8(s.token));
            EXPECT_EQ(e.greska.opis, QString::fromUtf8(s.poruka));
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString("Predložak \"Stavke\", red %1, \"%2\": %3.")
                          .arg(s.red)
                          .arg(QString::fromUtf8(s.token), QString::fromUtf8(s.poruka)));
        }
        EXPECT_EQ(ispis, "nije pozvano");
    }
    // The editor refuses the same template before it is saved.
    const std::vector<GreskaPredloska> g = JezikPredloska::Provjeri("#Rbr# #Cijena#", "POSRacunStavke");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].oznaka, "#Cijena#");
    EXPECT_TRUE(JezikPredloska::Provjeri("#Cijena#", "NepoznatStupac").empty());
}
