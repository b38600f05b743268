// GFI-POD 2017 as the bookkeeper files it: two years of books posted in the journal on the
// shipped chart of accounts (its AOP mapping is initial data), the statement filled, its sums and
// control rules, the print and the spreadsheet; beside it the number rules, the sums' edge cases,
// the comparisons and the mapping of a position.
//
// The books (entity "Godišnji d.o.o."), worked by hand into the expected table below:
//
//  date        account                               debit      credit
//  2025
//  01.01.2025  1000 Transakcijski račun             10.000,00               opening
//              9000 Temeljni kapital                            10.000,00
//  30.06.2025  4120 Zakupnine                         3.000,00               rent paid
//              1000                                              3.000,00
//  31.12.2025  9510 Gubitak poslovne godine           3.000,00               the year's loss
//              8400 Dobit ili gubitak razdoblja                  3.000,00
//  2026
//  01.01.2026  1000                                   7.000,00               opening, a loss carried
//              9410 Preneseni gubitak                 3.000,00
//              9000                                             10.000,00
//  10.02.2026  1200 Kupci u zemlji                   12.500,00               sale of products
//              7500 Prihodi od prodaje proizvoda                10.000,00
//              2400 Obveza za PDV 25%                            2.500,00
//  15.03.2026  1000 / 1200                           10.000,00  10.000,00   the buyer pays part
//  01.04.2026  0220 Postrojenja i oprema              4.000,00               equipment bought
//              1400 Pretporez 25%                     1.000,00
//              2200 Dobavljači u zemlji                          5.000,00
//  20.04.2026  6600 Roba na skladištu                 2.000,00               goods bought
//              1400                                     500,00
//              2200                                              2.500,00
//  05.05.2026  2200 / 1000                            5.000,00   5.000,00   supplier paid
//  01.06.2026  1200                                   3.750,00               goods sold
//              7600 Prihodi od prodaje robe                      3.000,00
//              2400                                                750,00
//              7100 Nabavna vrijednost prodane robe   1.500,00
//              6600                                              1.500,00
//  30.06.2026  4200 / 4210 / 4220 / 4230  2.000,00 / 400,00 / 600,00 / 500,00   payroll
//              2300 / 2420 / 2430 / 2440  2.000,00 / 400,00 / 600,00 / 500,00
//  10.07.2026  2300 / 1000                            2.000,00   2.000,00   net wages paid
//  30.09.2026  1000 / 7700 Prihodi od kamata             50,00      50,00
//  30.09.2026  4650 Bankovne usluge / 1000               30,00      30,00
//  31.12.2026  4300 Amortizacija / 0292 Akum. amort.    800,00     800,00   depreciation
//  31.12.2026  4690 Ostali troškovi / 1290 Ispravak      250,00     250,00   receivables adjusted
//  31.12.2026  8400 / 9500 Dobit poslovne godine      6.970,00   6.970,00   the year's profit
//
// The mapping (shipped): assets debit balance, liabilities and capital credit balance, costs
// debit turnover, revenue credit turnover; 0292 corrects 0220 and 1290 corrects 1200.

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "ledger/gfipod/IspisGfiPod.h"
#include "ledger/gfipod/IzvozGfiPod.h"
#include "ledger/gfipod/Kontrole.h"
#include "ledger/gfipod/Mapiranje.h"
#include "ledger/gfipod/Modul.h"
#include "ledger/gfipod/Punjenje.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPODKonta_v201701.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201701.h"
#include "ledger/gfipod/tests/KnjizenjeUDnevnik.h"
#include "ledger/gfipod/tests/PredlozakGfiPod.h"
#include "ledger/izvjestaji/PredlozakZavrsnihIzvjestaja.h"
#include "ledger/knjizenje/Modul.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/excel/Workbook.h"
#include "shell/ConstantValues.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace ledger::gfipod;

QString sql(const QString& s) {
    return "'" + QString(s).replace("'", "''") + "'";
}

// ---------------------------------------------------------------- the rules without a database

TEST(GfiPodBrojevi, TypedAmountsAreNormalisedAsTheFormDoes) {
    const std::pair<const char*, const char*> slucajevi[] = {
        {"1.234,567", "1234,56"}, {"12,5", "12,5"},    {"0,00", ""}, {"abc", ""},         {"", ""},
        {"12.5", "125"},          {"-1.000", "-1000"}, {"7", "7"},   {"-0,999", "-0,99"}, {"3,", "3"}};
    for (const auto& [ulaz, izlaz] : slucajevi)
        EXPECT_EQ(OblikujBroj(QString::fromUtf8(ulaz)), QString::fromUtf8(izlaz)) << ulaz;
}

TEST(GfiPodBrojevi, ThePrintRoundsToWholeNumbersWithThousandsDots) {
    const std::pair<const char*, const char*> slucajevi[] = {
        {"1234567,5", "1.234.568"}, {"", "0"},   {"-2,5", "-3"}, {"999", "999"},
        {"1000", "1.000"},          {"abc", "0"}};
    for (const auto& [ulaz, izlaz] : slucajevi)
        EXPECT_EQ(IznosIspisa(QString::fromUtf8(ulaz)), QString::fromUtf8(izlaz)) << ulaz;
}

using gfipodtest::iznosi;

TEST(GfiPodZbrojevi, AnEmptyStatementSumsToZerosButTheResultPairsStayEmpty) {
    IznosiGfiPod i;
    DajZbrojeve(i);
    for (int n = 1; n <= kBrojPozicija; ++n) {
        if (!JeZbroj(n)) {
            EXPECT_TRUE(i.a[size_t(n)].isEmpty()) << n;
            continue;
        }
        const bool prazno = n == 180 || n == 181 || n == 184 || n == 185 || (n >= 192 && n <= 198);
        EXPECT_EQ(i.a[size_t(n)], prazno ? QString() : QString("0")) << n;
        EXPECT_EQ(i.b[size_t(n)], prazno ? QString() : QString("0")) << n;
    }
}

TEST(GfiPodZbrojevi, TheResultOfTheYearLandsOnItsSide) {
    struct Slucaj {
        IznosiGfiPod ulaz;
        std::map<int, const char*> b;
    };
    // 177 comes from 125 (through 126), 178 from 131 (through 132).
    Slucaj slucajevi[] = {
        {iznosi({{126, "", "500"}, {132, "", "500"}}), {{179, "0"}, {180, ""}, {181, ""}, {183, "0"}}},
        {iznosi({{126, "", "600"}, {132, "", "500"}, {182, "", "20"}}),
         {{177, "600"},
          {178, "500"},
          {179, "100"},
          {180, "100"},
          {181, ""},
          {183, "80"},
          {184, "80"},
          {185, ""}}},
        {iznosi({{126, "", "400"}, {132, "", "500"}}),
         {{179, "-100"}, {180, ""}, {181, "100"}, {183, "-100"}, {184, ""}, {185, "100"}}},
        {iznosi({{187, "", "50"}, {189, "", "10"}}), {{186, "50"}, {190, "40"}, {191, "-40"}}},
        {iznosi({{71, "", "100"}, {73, "", "30"}, {68, "", "1000"}}),
         {{70, "70"}, {67, "1070"}, {123, "1070"}}},
        {iznosi({{4, "", "1.234,567"}, {5, "", "0,44"}}),
         {{4, "1234,56"}, {3, "1235"}, {2, "1235"}, {65, "1235"}}},
        {iznosi({{12, "", "abc"}, {13, "", "5"}}), {{12, ""}, {10, "5"}}},
        {iznosi({{192, "", "77"}}), {{192, "77"}}},
        {iznosi({{279, "", "10"}, {282, "", "5"}, {283, "", "100"}}), {{278, "15"}}},
    };
    int k = 0;
    for (Slucaj& s : slucajevi) {
        DajZbrojeve(s.ulaz);
        for (const auto& [n, v] : s.b)
            EXPECT_EQ(s.ulaz.b[size_t(n)], QString::fromUtf8(v)) << "slučaj " << k << " AOP " << n;
        ++k;
    }
}

TEST(GfiPodKontrole, ComparisonsAllowExactlyOneOfDifference) {
    const std::tuple<const char*, const char*, bool> slucajevi[] = {
        {"1000", "1000", true},  {"1000", "1001", true},    {"1000", "999", true},
        {"1000", "1002", false}, {"1000,5", "1000", false}, {"", "1", true}};
    for (const auto& [x, y, ok] : slucajevi) {
        const IznosiGfiPod i = iznosi({{65, x, x}, {123, y, y}});
        EXPECT_EQ(ProvjeraJednakosti(i, 65, 123), ok) << x << " " << y;
    }
    // "<=" judges only columns with both positions filled.
    EXPECT_TRUE(ProvjeraNejednakosti(iznosi({{234, "500", "500"}}), 234, 232, "<="));
    EXPECT_FALSE(ProvjeraNejednakosti(iznosi({{234, "", "500"}, {232, "", "400"}}), 234, 232, "<="));
    EXPECT_TRUE(ProvjeraNejednakosti(iznosi({{234, "", "500"}, {232, "", "400"}}), 234, 232, ">"));
    // The sums of filled positions; "=" with a tolerance of 1.
    EXPECT_TRUE(ProvjeraNejednakostiOp(iznosi({{242, "", "100"}, {127, "", "101"}}), {242, 243}, {126, 127},
                                       "=", "+", "1"));
    EXPECT_FALSE(ProvjeraNejednakostiOp(iznosi({{242, "", "100"}, {127, "", "101"}}), {242, 243}, {126, 127},
                                        "=", "+", ""));
    EXPECT_TRUE(ProvjeraAOPBroja(iznosi({{264, "1", "2"}}), 264, 1));
    EXPECT_FALSE(ProvjeraAOPBroja(iznosi({{264, "", "2"}}), 264, 1));
}

// The lines the rules give for a data set, as a set of their texts.
QStringList retci(const NalazKontrole& n) {
    QStringList r = n.poruka.split("\r\n");
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

OpciPodaci ispravniPodaci() {
    return {{"cbGodina", "2026"},
            {"edtMaticniBroj", "01234567"},
            {"edtNaziv", "Godišnji d.o.o."},
            {"edtBrojPoste", "10000"},
            {"edtNazivPoste", "Zagreb"},
            {"edtAdresa", "Ilica 1"},
            {"edtSifraZupanije", "21"},
            {"edtSifraOpcine", "133"},
            {"edtSifraNKD", "6920"},
            {"cbPrimjenaRacunovodstvenihStandarda", "HSFI"},
            {"cbVrstaIzvjestaja",
             "10 - obveznik kome je kalendarska godina jednaka poslovnoj godini i kod kojeg "
             "nije bilo statusnih promjena"},
            {"cbKonsolidiraniIzvjestaj", "NE"},
            {"cbSifraSvrhePredaje", "1 - statističke potrebe"},
            {"edtOIB", "12345678903"},
            {"edtEmail", "ured@godisnji.hr"},
            {"cbStatusAutonomnosti", "1 - Autonomno društvo, nije bilo član grupe u izvještajnom razdoblju"},
            {"cbOznakaVelicine", "1 - za mikro poduzetnike"},
            {"cbOznakaVlasnistva", "21 - privatno - od osnivanja"},
            {"edtPorijekloKapitalaDomaci", "100"},
            {"edtPorijekloKapitalaStrani", "0"},
            {"edtBrojMjeseciPoslovanjaPrethodneGodine", "12"},
            {"edtBrojMjeseciPoslovanjaTekuceGodine", "12"},
            {"edtImeKontaktOsobeKnjigovodstvo", "Knjigović Ana"},
            {"edtTelefonKontaktOsobeKnjigovodstvo", "01 2345 678"},
            {"edtEmailKontaktOsobeKnjigovodstvo", "ana@godisnji.hr"},
            {"edtImeOdgovorneOsobe", "Ivo Ivić"},
            {"edtBilancaNaDan", "31.12.2026"},
            {"edtRacunOdDatuma", "01.01.2026"},
            {"edtRacunDoDatuma", "31.12.2026"},
            {"edtRacunPotpisMjesto", "Zagreb"},
            {"edtRacunpotpisDatum", "15.02.2027"},
            {"edtRacunPotpisOsoba", "Ivo Ivić"},
            {"edtDodatnoOdDatuma", "01.01.2026"},
            {"edtDodatnoDoDatuma", "31.12.2026"},
            {"edtDodatnoPotpisMjesto", "Zagreb"},
            {"edtDodatnoPotpisDatum", "15.02.2027"},
            {"edtDodatnoPotpisOsoba", "Ivo Ivić"}};
}

const char* const kA26 =
    "- Porezi koji ne ovise o dobitku i pristojbe (AOP 264) trebali bi biti veći od nule";

TEST(GfiPodKontrole, GeneralDataRulesGiveTheirLines) {
    struct Slucaj {
        std::map<const char*, const char*> izmjene;
        const char* redak; // the line expected besides A26
    };
    const Slucaj slucajevi[] = {
        {{{"cbGodina", "1999"}}, "- Neispravno upisana godina na prvoj stranici"},
        {{{"edtMaticniBroj", "123456"}}, "- Neispravan Matični broj"},
        {{{"edtSifraZupanije", "1"}}, "- Neispravna Oznaka županije"},
        {{{"edtOIB", ""}}, "- Neupisan OIB"},
        {{{"edtOIB", "123456789012"}}, "- Neispravna duljina OIB-a"},
        {{{"edtEmail", ""}}, "- Neupisana Adresa e-pošte "},
        {{{"cbStatusAutonomnosti", ""}}, "- Neupisana šifra Statusa autonomnosti"},
        {{{"edtZemljaSjedistaNMD", "DE"}},
         "- Šifra zemlje sjedišta nadređenog društva može biti upisana samo kod šifre autonomnosti 3 ili 6"},
        {{{"edtPorijekloKapitalaStrani", "10"}},
         "- Neispravno upisan postotak domaćeg i stranog kapitala (zbrojno moraju dati 100)"},
        {{{"edtPorijekloKapitalaStrani", "x"}},
         "- Neispravno upisan postotak domaćeg i stranog kapitala (moraju biti upisani cijeli brojevi)"},
        {{{"edtEmailKontaktOsobeKnjigovodstvo", "ana.hr"}},
         "- Neispravno upisana adresa e-pošte osobe za kontakt (adresa mora imati oznaku @)"},
        {{{"edtEmailKontaktOsobeKnjigovodstvo", "ana@š.hr"}},
         "- Neispravno upisana adresa e-pošte osobe za kontakt (ne smije imati razmake, slova čžšđ, "
         "specijalne "
         "znakove)"},
        {{{"edtKnjigovodstveniServisNaziv", "Servis"}}, "- Neupisan Matični broj knjigovodstvenog servisa"},
        {{{"cbKonsolidiraniIzvjestaj", "DA"}},
         "- Konsolidirani izvještaj se ne predaje za statističke potrebe, može imati samo šifru svrhe "
         "predaje 2"},
        {{{"edtRacunpotpisDatum", ""}}, "- Neupisan Datum potpisa u obrascu POD-RDG"},
        {{{"edtDodatnoPotpisOsoba", " "}}, "- Neupisana Osoba ovlaštena za zastupanje u obrascu POD-DOP"},
    };
    for (const Slucaj& s : slucajevi) {
        OpciPodaci p = ispravniPodaci();
        for (const auto& [k, v] : s.izmjene)
            p[QString::fromLatin1(k)] = QString::fromUtf8(v);
        IznosiGfiPod i;
        const QStringList r = retci(ProvjeriObrazac(p, i));
        EXPECT_TRUE(r.contains(QString::fromUtf8(s.redak))) << s.redak << "\n" << r.join("\n").toStdString();
        EXPECT_TRUE(r.contains(QString::fromUtf8(kA26)));
    }
    // Correct data: only the taxes' line of an empty statement.
    OpciPodaci p = ispravniPodaci();
    p["edtMaticniBroj"] = "1234567";
    IznosiGfiPod i;
    EXPECT_EQ(retci(ProvjeriObrazac(p, i)), QStringList{QString::fromUtf8(kA26)});
    EXPECT_EQ(p["edtMaticniBroj"], QString("01234567")); // the 7 digits got their leading 0
}

TEST(GfiPodKontrole, StatementRulesGiveTheirLines) {
    struct Slucaj {
        IznosiGfiPod i;
        const char* redak;
        bool bilanca;
    };
    Slucaj slucajevi[] = {
        {iznosi({{63, "", "1000"}, {68, "", "998"}, {264, "1", "1"}}),
         "- Ukupno aktiva (AOP 065) i ukupno pasiva (AOP 123) moraju biti jednake uz dopušteno odstupanje od "
         "1 euro",
         true},
        {iznosi({{66, "5", "5"}, {264, "1", "1"}}),
         "- Izvanbilančni zapisi u aktivi (AOP 066) moraju biti jednaki izvanbilančnim zapisima u pasivi "
         "(AOP 124) u "
         "obje kolone podataka (dozvoljena razlika od 1)",
         true},
        {iznosi({{85, "", "5"}, {86, "", "5"}, {264, "1", "1"}}),
         "- Dobit poslovne godine (AOP 085) i Gubitak poslovne godine (AOP 086) ne mogu biti istovremeno "
         "popunjene",
         false},
        {iznosi({{1, "-5", ""}, {264, "1", "1"}}),
         "- Iznosi u Bilanci ne mogu biti negativni (AOP 1), osim AOP 067, 069, 070, 076 do 081, 084", true},
        {iznosi({{234, "", "600"}, {232, "", "500"}, {264, "1", "1"}}),
         "- Prihod od posredništva (AOP 234) mora biti manji ili jednak prihodu od trgovine (AOP 232)",
         false},
        {iznosi({{232, "", "500"}, {264, "1", "1"}}),
         "- Zbroj prihoda po djelatnostima (AOP 231,232,235,236,238,239,240,241) mora biti jednak zbroju "
         "ukupnih "
         "prihoda od prodaje (AOP 126,127). U iznimnim slučajevima može biti različit.",
         false},
        {iznosi({{248, "", "5"}, {241, "", "4"}, {127, "", "4"}, {264, "1", "1"}}),
         "- AOP 248 mora biti manji ili jednak od AOP 241", false},
        {iznosi({{250, "", "-1"}, {264, "1", "1"}}),
         "- Iznosi u dodatnim podacima ne mogu biti negativni (AOP 250)", false},
    };
    for (Slucaj& s : slucajevi) {
        OpciPodaci p = ispravniPodaci();
        const NalazKontrole n = ProvjeriObrazac(p, s.i);
        EXPECT_TRUE(retci(n).contains(QString::fromUtf8(s.redak))) << s.redak << "\n"
                                                                   << n.poruka.toStdString();
        EXPECT_EQ(n.bilancaNijeUskladjena, s.bilanca) << s.redak;
    }
    // The tolerance is told in the statement's currency: 1 kuna for a year before the euro.
    {
        OpciPodaci kune = ispravniPodaci();
        kune["cbGodina"] = "2022";
        IznosiGfiPod i = iznosi({{63, "", "1000"}, {68, "", "998"}, {264, "1", "1"}});
        EXPECT_TRUE(
            retci(ProvjeriObrazac(kune, i))
                .contains(QString::fromUtf8("- Ukupno aktiva (AOP 065) i ukupno pasiva (AOP 123) moraju "
                                            "biti jednake uz dopušteno odstupanje od 1 kn")));
    }
    // 069 may be negative; 085 in a with 086 in b is no A3 line.
    OpciPodaci p = ispravniPodaci();
    IznosiGfiPod i = iznosi({{69, "-5", ""}, {63, "-5", ""}, {85, "5", ""}, {86, "", "5"}, {264, "1", "1"}});
    const QString poruka = ProvjeriObrazac(p, i).poruka;
    EXPECT_FALSE(poruka.contains("AOP 69)"));
    EXPECT_FALSE(poruka.contains("istovremeno"));
}

TEST(GfiPodMapiranje, AMethodIsOneSideWithOrWithoutBalance) {
    const std::tuple<bool, bool, bool, const char*> slucajevi[] = {
        {true, false, false, ""},
        {false, true, false, ""},
        {true, false, true, ""},
        {false, true, true, ""},
        {false, false, false, "Niste odabrali način obračuna."},
        {true, true, false, "U načinu obračuna ne mogu biti istovremeno označeni i Dugovni i Potražni."},
        {true, true, true, "U načinu obračuna ne mogu biti istovremeno označeni i Dugovni i Potražni."},
        {false, false, true, "U načinu obračuna ne može biti označen samo Saldo."}};
    for (const auto& [d, p, s, poruka] : slucajevi)
        EXPECT_EQ(ProvjeriNacinObracuna(d, p, s), QString::fromUtf8(poruka));
    EXPECT_EQ(StupacMapiranja(124), QString("AopOznakaGfiPodBil"));
    EXPECT_EQ(StupacMapiranja(125), QString("AopOznakaGfiPodRdg"));
    EXPECT_EQ(StupacMapiranja(217), QString("AopOznakaGfiPodRdg"));
    EXPECT_EQ(StupacMapiranja(218), QString("AopOznakaGfiPodDop"));
}

TEST(GfiPodIzvoz, PositionsGoToTheRowsOfTheOfficialSheets) {
    const std::tuple<int, const char*, int> slucajevi[] = {
        {1, "Bilanca", 9},    {66, "Bilanca", 74}, {67, "Bilanca", 76},  {124, "Bilanca", 133},
        {125, "RDG", 8},      {185, "RDG", 68},    {186, "RDG", 70},     {199, "RDG", 85},
        {217, "RDG", 105},    {218, "Dodatni", 9}, {230, "Dodatni", 23}, {244, "Dodatni", 40},
        {279, "Dodatni", 79}, {287, "Dodatni", 88}};
    for (const auto& [n, list, red] : slucajevi) {
        const auto c = CelijaAop(n);
        ASSERT_TRUE(c) << n;
        EXPECT_EQ(c->list, QString::fromLatin1(list)) << n;
        EXPECT_EQ(c->red, red) << n;
    }
    for (int n = 192; n <= 198; ++n)
        EXPECT_FALSE(CelijaAop(n)) << n;
    EXPECT_EQ(RadnaKopija("/m/ObrazacGFI-POD303.xlsx"), QString("/m/ObrazacGFI-POD303_ispunjeni.xlsx"));
    EXPECT_EQ(RadnaKopija("/m/moj_ispunjeni.xlsx"), QString("/m/moj_ispunjeni.xlsx"));
    EXPECT_EQ(RadnaKopija("/m/ObrazacGFI-POD303.xls"), QString("/m/ObrazacGFI-POD303_ispunjeni.xls"));
    OpciPodaci p = ispravniPodaci();
    IznosiGfiPod i;
    EXPECT_EQ(SpremiXLS("", p, i).poruka, QString("Upišite putanju i naziv XLS datoteke."));
    EXPECT_TRUE(
        SpremiXLS("/nema/takve/mape/Obrazac.xlsx", p, i).poruka.startsWith("\r\n- Nije pronađena putanja: "));
    QTemporaryDir mapa;
    EXPECT_EQ(SpremiXLS(mapa.filePath("ObrazacGFI-POD303.xlsx"), p, i).poruka,
              QString("\r\n- Nije pronađena XLS datoteka."));
    EXPECT_FALSE(QFile::exists(mapa.filePath("ObrazacGFI-POD303_ispunjeni.xlsx")));
}

// ---------------------------------------------------------------- through the books

class GfiPodKnjige : public ::testing::Test {
protected:
    static inline QString ro, partner;
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    framework::FormRegistry registar;
    QTemporaryDir program;
    std::vector<std::unique_ptr<QWidget>> prozori;

    static QString skalar(const QString& s) { return testsupport::connMain().ExecuteScalar(s).toString(); }

    static QString konto(const QString& broj) { return gfipodtest::konto(broj); }

    static void knjizi(const QDate& datum,
                       std::initializer_list<std::tuple<const char*, const char*, const char*>> s) {
        gfipodtest::knjizi(ro, partner, datum, s);
    }

    static void SetUpTestSuite() {
        std::tie(ro, partner) = gfipodtest::pripremiPoduzetnika();
        testsupport::ScriptedDialogs tiho;
        tiho.allowUnscriptedNotices(true);
        knjizi({2025, 1, 1}, {{"1000", "10000", "0"}, {"9000", "0", "10000"}});
        knjizi({2025, 6, 30}, {{"4120", "3000", "0"}, {"1000", "0", "3000"}});
        knjizi({2025, 12, 31}, {{"9510", "3000", "0"}, {"8400", "0", "3000"}});
        knjizi({2026, 1, 1}, {{"1000", "7000", "0"}, {"9410", "3000", "0"}, {"9000", "0", "10000"}});
        knjizi({2026, 2, 10}, {{"1200", "12500", "0"}, {"7500", "0", "10000"}, {"2400", "0", "2500"}});
        knjizi({2026, 3, 15}, {{"1000", "10000", "0"}, {"1200", "0", "10000"}});
        knjizi({2026, 4, 1}, {{"0220", "4000", "0"}, {"1400", "1000", "0"}, {"2200", "0", "5000"}});
        knjizi({2026, 4, 20}, {{"6600", "2000", "0"}, {"1400", "500", "0"}, {"2200", "0", "2500"}});
        knjizi({2026, 5, 5}, {{"2200", "5000", "0"}, {"1000", "0", "5000"}});
        knjizi({2026, 6, 1}, {{"1200", "3750", "0"},
                              {"7600", "0", "3000"},
                              {"2400", "0", "750"},
                              {"7100", "1500", "0"},
                              {"6600", "0", "1500"}});
        knjizi({2026, 6, 30}, {{"4200", "2000", "0"},
                               {"4210", "400", "0"},
                               {"4220", "600", "0"},
                               {"4230", "500", "0"},
                               {"2300", "0", "2000"},
                               {"2420", "0", "400"},
                               {"2430", "0", "600"},
                               {"2440", "0", "500"}});
        knjizi({2026, 7, 10}, {{"2300", "2000", "0"}, {"1000", "0", "2000"}});
        knjizi({2026, 9, 30}, {{"1000", "50", "0"}, {"7700", "0", "50"}});
        knjizi({2026, 9, 30}, {{"4650", "30", "0"}, {"1000", "0", "30"}});
        knjizi({2026, 12, 31}, {{"4300", "800", "0"}, {"0292", "0", "800"}});
        knjizi({2026, 12, 31}, {{"4690", "250", "0"}, {"1290", "0", "250"}});
        knjizi({2026, 12, 31}, {{"8400", "6970", "0"}, {"9500", "0", "6970"}});
        for (const auto& m : tiho.shown())
            EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();
        // Each year's vouchers numbered from 1 by the journal, in the order they were posted.
        EXPECT_EQ(skalar("SELECT string_agg(Broj::text, ' ' ORDER BY Godina, Datum, Broj) FROM "
                         "FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " +
                         sql(ro)),
                  QString("1 2 3 1 2 3 4 5 6 7 8 9 10 11 12 13 14"));
        testsupport::postaviNeutralneKuke();
    }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &conn;
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "knjigovoda";
        env.connection = &conn;
        env.currentEntityId = [] { return ro; };
        // The main window owns the print previews in the program; here the fixture does.
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        registriraj(registar);
    }

    std::unique_ptr<TfrmFinancijskoIspisObrazacGFIPOD_v201701> obrazac() {
        framework::FormArgs a;
        a.Modul = "Financijsko knjigovodstvo";
        std::unique_ptr<TfrmFinancijskoIspisObrazacGFIPOD_v201701> f(
            dynamic_cast<TfrmFinancijskoIspisObrazacGFIPOD_v201701*>(
                registar.create("TfrmFinancijskoIspisObrazacGFIPOD_v201701", nullptr, a)));
        EXPECT_TRUE(f);
        if (f) {
            f->FormShow();
            f->cbGodina->setEditText("2026");
            f->cbStatusAutonomnosti->setCurrentIndex(0);
        }
        return f;
    }
    // The column headers of the statement pages checked with the letters of a display scale.
    void stupciNaSkali(int skala);
};

// The expected statement of 2026 (column b) and 2025 (column a), worked by hand from the books
// above; every position not named is empty, every sum not named "0".
std::map<int, std::pair<const char*, const char*>> ocekivano() {
    return {
        // balance sheet, assets
        {2, {"0", "3200"}},
        {10, {"0", "3200"}},
        {13, {"", "3200"}},
        {37, {"7000", "18020"}},
        {38, {"0", "500"}},
        {42, {"", "500"}},
        {46, {"0", "7500"}},
        {49, {"", "6000"}},
        {51, {"", "1500"}},
        {63, {"7000", "10020"}},
        {65, {"7000", "21220"}},
        // liabilities
        {67, {"7000", "13970"}},
        {68, {"10000", "10000"}},
        {81, {"0", "-3000"}},
        {83, {"", "3000"}},
        {84, {"-3000", "6970"}},
        {85, {"", "6970"}},
        {86, {"3000", ""}},
        {107, {"0", "7250"}},
        {115, {"", "2500"}},
        {118, {"", "4750"}},
        {123, {"7000", "21220"}},
        // profit and loss
        {125, {"0", "13000"}},
        {127, {"", "13000"}},
        {131, {"3000", "6080"}},
        {133, {"3000", "1500"}},
        {135, {"", "1500"}},
        {136, {"3000", ""}},
        {137, {"0", "3500"}},
        {138, {"", "2000"}},
        {139, {"", "1000"}},
        {140, {"", "500"}},
        {141, {"", "800"}},
        {142, {"", "280"}},
        {154, {"0", "50"}},
        {161, {"", "50"}},
        {177, {"0", "13050"}},
        {178, {"3000", "6080"}},
        {179, {"-3000", "6970"}},
        {180, {"", "6970"}},
        {181, {"3000", ""}},
        {183, {"-3000", "6970"}},
        {184, {"", "6970"}},
        {185, {"3000", ""}},
        // additional data
        {232, {"", "3000"}},
        {241, {"", "10000"}},
        {274, {"", "50"}},
        {278, {"0", "4000"}},
        {280, {"", "4000"}},
    };
}

TEST_F(GfiPodKnjige, TheYearFillsEveryPositionAsWorkedByHand) {
    auto f = obrazac();
    ASSERT_TRUE(f);
    f->btnUcitaj->click();
    const IznosiGfiPod i = f->Iznosi();
    const auto o = ocekivano();
    for (int n = 1; n <= kBrojPozicija; ++n) {
        const bool prazanZbroj =
            !JeZbroj(n) || n == 180 || n == 181 || n == 184 || n == 185 || (n >= 192 && n <= 198);
        const QString zadano = prazanZbroj ? QString() : QString("0");
        const auto it = o.find(n);
        EXPECT_EQ(i.a[size_t(n)], it == o.end() ? zadano : QString::fromUtf8(it->second.first))
            << "AOP " << n << "a";
        EXPECT_EQ(i.b[size_t(n)], it == o.end() ? zadano : QString::fromUtf8(it->second.second))
            << "AOP " << n << "b";
    }
    // Every sum rule holds on the filled form: each target equals its terms.
    for (const PraviloZbroja& p : PravilaZbroja())
        for (const char s : {'a', 'b'}) {
            double zbroj = 0;
            for (const auto& [znak, n] : p.clanovi)
                zbroj += znak * i.vrijednost(n, s);
            EXPECT_DOUBLE_EQ(i.vrijednost(p.cilj, s), p.samoPozitivno && zbroj <= 0 ? 0 : zbroj) << p.cilj;
        }
    // The general data of the entity for the year.
    EXPECT_EQ(f->Edit("edtOIB")->text(), QString("12345678903"));
    EXPECT_EQ(f->Edit("edtBilancaObveznikOIB")->text(), QString("12345678903"));
    EXPECT_EQ(f->Edit("edtAdresa")->text(), QString("Ilica 1"));
    EXPECT_EQ(f->Edit("edtSifraOpcine")->text(), QString("133"));
    EXPECT_EQ(f->Edit("edtSifraZupanije")->text(), QString("21"));
    EXPECT_EQ(f->Edit("edtBilancaNaDan")->text(), QString("31.12.2026"));
    EXPECT_EQ(f->Edit("edtImeKontaktOsobeKnjigovodstvo")->text(), QString::fromUtf8("Knjigović Ana"));
    // A typed correction is lost to the next fill; a year out of range changes nothing.
    f->Edit("edtAOP063b")->setText("1");
    f->btnUcitaj1->click();
    EXPECT_EQ(f->Edit("edtAOP063b")->text(), QString("10020"));
    f->cbGodina->setEditText("1999");
    dialogs.answer(QMessageBox::Ok, "Neispravno upisana godina");
    f->btnUcitaj->click();
    EXPECT_EQ(f->Edit("edtAOP063b")->text(), QString("10020"));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// The workbook proposed is the official .xls one of the data folder, or its .xlsx form when the
// folder holds only that; "Potraži" and "Kopiraj datoteku na medij" offer and add the extension of
// the workbook named, and the copy is the file named, byte for byte.
TEST_F(GfiPodKnjige, TheWorkbooksChoosersFollowTheKindOfTheWorkbookNamed) {
    QTemporaryDir podaci;
    struct Vrati {
        ~Vrati() { framework::izvjestaj::reportEnvironment().filingFolder.clear(); }
    } vrati;
    framework::izvjestaj::reportEnvironment().filingFolder = podaci.path() + "/XML/";
    ASSERT_TRUE(QDir(podaci.path()).mkpath("XML"));
    const QString xlsx = QDir(podaci.path()).filePath("XML/ObrazacGFI-POD303.xlsx");
    gfipodtest::predlozakGfiPod(xlsx);
    {
        auto f = obrazac();
        ASSERT_TRUE(f);
        f->cbUpisUXLSdatoteku->click();
        EXPECT_EQ(f->Edit("edtNazivDatoteke")->text(), xlsx);
    }
    const QString xls = QDir(podaci.path()).filePath("XML/ObrazacGFI-POD303.xls");
    {
        QFile k(xls);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write("\xD0\xCF\x11\xE0 predlozak");
    }
    auto f = obrazac();
    ASSERT_TRUE(f);
    f->cbUpisUXLSdatoteku->click();
    EXPECT_EQ(f->Edit("edtNazivDatoteke")->text(), xls);

    struct Izbornik {
        QString nastavak, prviFilter, ime;
    };
    const auto izbor = [&](QPushButton* gumb, const QString& odabrano) {
        Izbornik i;
        dialogs.onDialog([&](QDialog& d) {
            auto& dlg = dynamic_cast<QFileDialog&>(d);
            i.nastavak = dlg.defaultSuffix();
            i.prviFilter = dlg.nameFilters().value(0);
            i.ime = QFileInfo(dlg.selectedFiles().value(0)).fileName();
            dlg.selectFile(odabrano);
            return QDialog::Accepted;
        });
        gumb->click();
        return i;
    };
    // "Potraži" over the .xls: .xls files first, the name kept; the .xlsx chosen.
    Izbornik i = izbor(f->btnPotraziDatoteku, xlsx);
    EXPECT_EQ(i.nastavak, "xls");
    EXPECT_EQ(i.prviFilter, "XLS datoteke (*.xls)");
    EXPECT_EQ(i.ime, "ObrazacGFI-POD303.xls");
    EXPECT_EQ(f->Edit("edtNazivDatoteke")->text(), xlsx);
    // Over the .xlsx it offers .xlsx.
    i = izbor(f->btnPotraziDatoteku, xls);
    EXPECT_EQ(i.nastavak, "xlsx");
    EXPECT_EQ(i.prviFilter, "XLSX datoteke (*.xlsx)");
    EXPECT_EQ(f->Edit("edtNazivDatoteke")->text(), xls);
    // The copy to a medium proposes the .xls name and writes the very file.
    QTemporaryDir medij;
    const QString cilj = QDir(medij.path()).filePath("ObrazacGFI-POD303.xls");
    dialogs.answer(QMessageBox::Ok, "Datoteka je uspješno kopirana.");
    i = izbor(f->btnKopiraj, cilj);
    EXPECT_EQ(i.nastavak, "xls");
    EXPECT_EQ(i.prviFilter, "XLS datoteke (*.xls)");
    EXPECT_EQ(i.ime, "ObrazacGFI-POD303.xls");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    QFile izvor(xls), kopija(cilj);
    ASSERT_TRUE(izvor.open(QIODevice::ReadOnly) && kopija.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopija.readAll(), izvor.readAll());
}

TEST_F(GfiPodKnjige, ThePrintShowsTheFiguresAndTheSpreadsheetHoldsThemAtTheOfficialCells) {
    // The program's data folder for the files the user hands on (its "XML" folder).
    QTemporaryDir podaci;
    struct Vrati {
        ~Vrati() { framework::izvjestaj::reportEnvironment().filingFolder.clear(); }
    } vrati;
    // A new data folder has no "XML" folder yet: it is made when the workbook is first proposed.
    framework::izvjestaj::reportEnvironment().filingFolder = podaci.path() + "/XML/";
    auto f = obrazac();
    ASSERT_TRUE(f);
    // The mouse wheel over the accounting standard's list leaves HSFI chosen.
    auto* standard = f->findChild<QComboBox*>("cbPrimjenaRacunovodstvenihStandarda");
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->currentText(), "HSFI");
    QWheelEvent kotac(QPointF(5, 5), standard->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(standard, &kotac);
    EXPECT_EQ(standard->currentText(), "HSFI");
    f->btnUcitaj->click();
    f->Edit("edtAOPBilj063")->setText("7");
    // Ticked, the preset workbook of the data folder, not of the program's folder; unticked, no
    // name, and ticked again it stays empty until one is chosen.
    EXPECT_FALSE(f->btnPotraziDatoteku->isEnabled());
    f->cbUpisUXLSdatoteku->click();
    EXPECT_TRUE(f->btnPotraziDatoteku->isEnabled());
    EXPECT_EQ(f->Edit("edtNazivDatoteke")->text(), QDir(podaci.path()).filePath("XML/ObrazacGFI-POD303.xls"));
    EXPECT_TRUE(QDir(podaci.path()).exists("XML"));
    f->cbUpisUXLSdatoteku->click();
    EXPECT_TRUE(f->Edit("edtNazivDatoteke")->text().isEmpty());
    f->cbUpisUXLSdatoteku->click();
    EXPECT_TRUE(f->Edit("edtNazivDatoteke")->text().isEmpty());
    EXPECT_FALSE(f->btnKopiraj->isEnabled());
    QTemporaryDir mapa;
    gfipodtest::predlozakGfiPod(mapa.filePath("ObrazacGFI-POD303.xlsx"));
    const QString prazanBilanca =
        testsupport::dioRadneKnjige(mapa.filePath("ObrazacGFI-POD303.xlsx"), "xl/worksheets/sheet2.xml");
    f->Edit("edtNazivDatoteke")->setText(mapa.filePath("ObrazacGFI-POD303.xlsx"));
    // The control check finds only the taxes that no account of the chart carries.
    dialogs.answer(QMessageBox::Ok, QString::fromUtf8(kA26));
    dialogs.answer(QMessageBox::Ok, "Podaci su spremljeni na mjestu: ");
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    ASSERT_GE(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(kA26) + "\r\n");

    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(d.readAll());
    for (const char* t :
         {"B I L A N C A", "Obrazac POD-RDG", "DODATNI PODACI", "21.220", "13.050", "6.970", "10.020",
          "(iznosi bez decimala)", "stanje na dan 31.12.2026", "Obveznik: 12345678903; ",
          "Broj zaposlenih:<br>(krajem razdoblja)", "za 2026. godinu"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;

    const QString datoteka = mapa.filePath("ObrazacGFI-POD303_ispunjeni.xlsx");
    ASSERT_TRUE(QFile::exists(datoteka));
    auto knjiga = excel::Workbook::open(datoteka);
    EXPECT_EQ(knjiga->sheetNames(), (QStringList{"RefStr", "Bilanca", "RDG", "Dodatni", "Naslovna"}));
    const std::tuple<const char*, const char*, const char*> celije[] = {
        {"Bilanca", "J71", "10020"}, {"Bilanca", "I71", "7000"},       {"Bilanca", "H71", "7"},
        {"Bilanca", "J57", "6000"},  {"Bilanca", "J94", "6970"},       {"Bilanca", "I95", "3000"},
        {"RDG", "J10", "13000"},     {"Dodatni", "J80", "4000"},       {"Dodatni", "J35", "10000"},
        {"Dodatni", "J26", "3000"},  {"RefStr", "C27", "12345678903"}, {"RefStr", "F4", "31.12.2026"},
        {"RefStr", "F12", "2026"},   {"RefStr", "C44", "1"},           {"RefStr", "C52", "21"},
        {"RefStr", "I56", "NE"}};
    for (const auto& [list, celija, vrijednost] : celije)
        EXPECT_EQ(knjiga->cellText(list, celija).value_or("?"), QString::fromUtf8(vrijednost))
            << list << celija;
    // The sums (065, 125, 278) are left to the template's formulas; the written
    // cells keep its styles; the captions stay.
    const QString bilanca = testsupport::dioRadneKnjige(datoteka, "xl/worksheets/sheet2.xml");
    EXPECT_TRUE(testsupport::celijaXml(bilanca, "J73").contains("<f>J57+J71</f>")) << bilanca.toStdString();
    const QString rdg = testsupport::dioRadneKnjige(datoteka, "xl/worksheets/sheet3.xml");
    EXPECT_TRUE(testsupport::celijaXml(rdg, "J8").contains("<f>J10</f>")) << rdg.toStdString();
    const QString dodatni = testsupport::dioRadneKnjige(datoteka, "xl/worksheets/sheet4.xml");
    EXPECT_TRUE(testsupport::celijaXml(dodatni, "J78").contains("<f>SUM(J79:J86)</f>"))
        << dodatni.toStdString();
    for (const char* c : {"J71", "I71", "H71", "J57", "J73", "J8"})
        EXPECT_EQ(testsupport::atributCelije(bilanca, c, "s"),
                  testsupport::atributCelije(prazanBilanca, c, "s"))
            << c;
    EXPECT_EQ(knjiga->cellText("Bilanca", "J8").value_or("?"), QString::fromUtf8("Tekuća godina"));

    // The notes to the statements read this workbook as they read the official one.
    ledger::izvjestaji::Parametri p;
    const QString biljeska = ledger::izvjestaji::PopuniPredlozak(
        *knjiga, "<p>Novac: #Bilanca[J71]|&euro;||#</p>", p, QDate(2027, 2, 15));
    EXPECT_TRUE(biljeska.contains("10.020,00")) << biljeska.toStdString();
}

TEST_F(GfiPodKnjige, AnUnbalancedStatementIsReportedAndKeptOutOfTheSpreadsheet) {
    auto f = obrazac();
    ASSERT_TRUE(f);
    f->btnUcitaj->click();
    f->Edit("edtAOP063b")->setText("10.520,00"); // 500 more cash than the books hold
    f->cbUpisUXLSdatoteku->click();
    QTemporaryDir mapa;
    gfipodtest::predlozakGfiPod(mapa.filePath("ObrazacGFI-POD303.xlsx"));
    f->Edit("edtNazivDatoteke")->setText(mapa.filePath("ObrazacGFI-POD303.xlsx"));
    dialogs.answer(QMessageBox::Ok,
                   "- Ukupno aktiva (AOP 065) i ukupno pasiva (AOP 123) moraju biti jednake");
    dialogs.answer(QMessageBox::Ok, "podaci se ne upisuju u XLS datoteku");
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(f->Edit("edtAOP065b")->text(), QString("21720"));
    EXPECT_FALSE(QFile::exists(mapa.filePath("ObrazacGFI-POD303_ispunjeni.xlsx")));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

// "Poštanski broj i mjesto:" is the number and name of the entity's post office; an entity whose
// post office was never chosen in the register (a place typed only) gets both empty, and the form
// says so when it is made, naming the register's field, instead of leaving them blank unsaid.
TEST_F(GfiPodKnjige, AnEntityWithoutItsPostOfficeIsToldWhenTheFormIsMade) {
    const auto bezPoste = [&] {
        return std::count_if(dialogs.shown().begin(), dialogs.shown().end(), [](const auto& m) {
            return m.text.contains(QString::fromUtf8("nema odabranu poštu (polje \"HR PTT broj:\""));
        });
    };
    {
        auto f = obrazac();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Edit("edtBrojPoste")->text(), QString("10000"));
        EXPECT_EQ(f->Edit("edtNazivPoste")->text(), QString("Zagreb"));
        EXPECT_EQ(bezPoste(), 0);
    }
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const QString posta =
        vlasnik.ExecuteScalar("SELECT PostaID FROM RadneOrganizacije WHERE ID = " + sql(ro)).toString();
    vlasnik.Execute("UPDATE RadneOrganizacije SET PostaID = NULL WHERE ID = " + sql(ro));
    struct Vrati {
        ado::TADOConnection& v;
        QString posta, subjekt;
        ~Vrati() {
            v.Execute("UPDATE RadneOrganizacije SET PostaID = " + sql(posta) + " WHERE ID = " + sql(subjekt));
        }
    } vrati{vlasnik, posta, ro};
    auto f = obrazac();
    ASSERT_TRUE(f);
    EXPECT_EQ(bezPoste(), 1);
    EXPECT_TRUE(f->Edit("edtBrojPoste")->text().isEmpty());
    EXPECT_TRUE(f->Edit("edtNazivPoste")->text().isEmpty());
    // The signature's place is the entity's place all the same.
    EXPECT_EQ(f->Edit("edtRacunPotpisMjesto")->text(), QString("Zagreb"));
    // Another year refreshes the data without saying it again.
    f->cbGodina->setCurrentIndex(2);
    EXPECT_EQ(bezPoste(), 1);
}

// "Šifra NKD:" takes the four digits of the entity's class of activity, however the register holds
// it: as the classification writes it ("69.20", with its section's letter "M 69.20") or bare; the
// form cut "69.20" to "69.2", a code the statement's rule then refused.
TEST_F(GfiPodKnjige, TheClassOfActivityIsItsFourDigits) {
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    struct Vrati {
        ado::TADOConnection& v;
        QString subjekt;
        ~Vrati() {
            v.Execute("UPDATE RadneOrganizacije SET SifraDjelatnosti = '6920' WHERE ID = " + sql(subjekt));
        }
    } vrati{vlasnik, ro};
    for (const char* upisano : {"69.20", "M 69.20", "6920", " 69.20 "}) {
        vlasnik.Execute("UPDATE RadneOrganizacije SET SifraDjelatnosti = " +
                        sql(QString::fromLatin1(upisano)) + " WHERE ID = " + sql(ro));
        auto f = obrazac();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Edit("edtSifraNKD")->text(), QString("6920")) << upisano;
        OpciPodaci p = f->Podaci();
        IznosiGfiPod i = f->Iznosi();
        EXPECT_FALSE(retci(ProvjeriObrazac(p, i)).contains("- Neispravna Šifra NKD")) << upisano;
    }
}

// A workbook the statement cannot be filled into (it lacks the sheet "Dodatni") is refused with
// its reason: the folder keeps the template alone, no unfilled "_ispunjeni" copy, and the print
// ends there without a preview as if the data were written. A template that is not there at all
// is only told ("- Nije pronađena XLS datoteka.") and the print is shown.
TEST_F(GfiPodKnjige, ARefusedWorkbookLeavesNoCopyAndNoPreview) {
    auto f = obrazac();
    ASSERT_TRUE(f);
    f->btnUcitaj->click();
    f->cbUpisUXLSdatoteku->click();
    QTemporaryDir mapa;
    const QString predlozak = mapa.filePath("ObrazacGFI-POD303.xlsx");
    testsupport::napraviPredlozak(predlozak,
                                  {{"RefStr", {{"A27", "OIB:"}}, {"C27"}, {}},
                                   {"Bilanca", {{"A8", "Naziv pozicije"}}, {"J71"}, {}},
                                   {"RDG", {{"A7", "Naziv pozicije"}}, {"J10"}, {}},
                                   {"Naslovna", {{"A1", "GODIŠNJI FINANCIJSKI IZVJEŠTAJ"}}, {}, {}}});
    f->Edit("edtNazivDatoteke")->setText(predlozak);
    f->btnPrikazi->click();
    EXPECT_TRUE(std::any_of(dialogs.shown().begin(), dialogs.shown().end(), [](const auto& m) {
        return m.text.startsWith("Upis podataka u XLS datoteku nije uspio:") &&
               m.text.contains("nema list \"Dodatni\"");
    }));
    EXPECT_EQ(QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ObrazacGFI-POD303.xlsx"});
    EXPECT_TRUE(prozori.empty()) << "the print was shown after the refused workbook";
    EXPECT_TRUE(f->btnPrikazi->isEnabled());

    QFile::remove(predlozak);
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), QString("\r\n- Nije pronađena XLS datoteka."));
    EXPECT_TRUE(QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(prozori.size(), 1u);
}

// A print that cannot write its report file ends with the write error, and "&Prikaži" can be
// pressed again.
TEST_F(GfiPodKnjige, AFailedPrintLeavesThePrintButtonEnabled) {
    auto f = obrazac();
    ASSERT_TRUE(f);
    f->btnUcitaj->click();
    QDir(program.path() + "/izvjestaji").removeRecursively();
    // The error ends the button's handler and goes no further (never into the event loop).
    EXPECT_NO_THROW(f->btnPrikazi->click());
    EXPECT_TRUE(std::any_of(dialogs.shown().begin(), dialogs.shown().end(),
                            [](const auto& m) { return m.text.contains("Ne postoji mapa"); }));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

// A year box that is not a number gives the mapping the posting period of the ledger settings;
// one across the change of the home currency is pointed out, and the dialog still opens.
TEST_F(GfiPodKnjige, TheMappingOfASettingsPeriodAcrossTheCurrencyChangeIsPointedOut) {
    auto f = obrazac();
    ASSERT_TRUE(f);
    testsupport::postaviRazdobljeKnjizenja(conn, "2022-07-01", "2023-06-30");
    f->cbGodina->setEditText("");
    bool otvoren = false;
    dialogs.onShownDialog([&](QDialog& d) {
        otvoren = true;
        d.reject();
    });
    f->findChild<QPushButton*>("btnKonta016")->click();
    testsupport::postaviRazdobljeKnjizenja(conn);
    EXPECT_TRUE(otvoren);
    EXPECT_TRUE(std::any_of(dialogs.shown().begin(), dialogs.shown().end(), [](const auto& m) {
        return m.text.contains("U traženom periodu datuma valuta nije ista.");
    }));
    // A year of one currency says nothing.
    const qsizetype prije = dialogs.shown().size();
    f->cbGodina->setEditText("2026");
    dialogs.onShownDialog([&](QDialog& d) { d.reject(); });
    f->findChild<QPushButton*>("btnKonta016")->click();
    for (qsizetype k = prije; k < dialogs.shown().size(); ++k)
        EXPECT_FALSE(dialogs.shown()[k].text.contains("valuta nije ista"));
}

TEST_F(GfiPodKnjige, TheBooksGiveNetAmountsInvestmentsAndTheMethodsRules) {
    // A second entity whose equipment came in on 1 January and again on 2 January.
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const QString drugi =
        vlasnik
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Investicije d.o.o.') RETURNING ID")
            .toString();
    const QString nas = ro;
    ro = drugi;
    knjizi({2026, 1, 1}, {{"0220", "1000", "0"}, {"2200", "0", "1000"}});
    knjizi({2026, 1, 2}, {{"0220", "300", "0"}, {"2200", "0", "300"}});
    knjizi({2026, 3, 1}, {{"0292", "0", "100"}, {"4300", "100", "0"}});
    // The correction account of an account without items that year brings nothing.
    knjizi({2026, 3, 1}, {{"0291", "0", "70"}, {"4300", "70", "0"}});
    // Flags the dialog refuses, as an older chart may hold them: debit and credit without balance
    // count the debit turnover (the first rule wins), balance alone counts nothing.
    vlasnik.Execute(
        "INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID, NijeOsnovniKonto, AopOznakaGfiPodBil, "
        "KontoDugovni, KontoPotrazni, KontoSaldo) SELECT k.Konto, k.Naziv, v.ID, 0, k.Aop, k.D, k.P, k.S "
        "FROM (VALUES ('GFI-DP', 'Dugovni i potražni', '007', 1, 1, 0), ('GFI-S', 'Samo saldo', '008', 0, "
        "0, 1)) AS k (Konto, Naziv, Aop, D, P, S) JOIN VrsteKonta v ON v.Naziv = 'Sintetički'");
    knjizi({2026, 5, 1},
           {{"GFI-DP", "40", "0"}, {"GFI-DP", "0", "15"}, {"GFI-S", "25", "0"}, {"2200", "0", "50"}});
    ro = nas;
    const KnjigeZaObrazac k(conn, drugi, 2026);
    EXPECT_EQ(VrijednostPozicije(k, 7, 2026), QString("40"));
    EXPECT_EQ(VrijednostPozicije(k, 8, 2026), QString("0"));
    EXPECT_EQ(VrijednostPozicije(k, 7, 2025), QString("0"));      // the year before has no items
    EXPECT_EQ(VrijednostPozicije(k, 13, 2026), QString("1200"));  // 1300 less 100
    EXPECT_EQ(VrijednostPozicije(k, 12, 2026), QString("0"));     // 0210 has no items
    EXPECT_EQ(VrijednostPozicije(k, 280, 2026), QString("300"));  // only after 1 January
    EXPECT_EQ(VrijednostPozicije(k, 115, 2026), QString("1350")); // liabilities gross
    EXPECT_EQ(VrijednostPozicije(k, 141, 2026), QString("170"));
    EXPECT_EQ(VrijednostPozicije(k, 65, 2026), QString());  // a sum: not filled
    EXPECT_EQ(VrijednostPozicije(k, 190, 2026), QString()); // a supplement: typed
    EXPECT_EQ(GodinaObrasca("2000"), 2000);
    EXPECT_EQ(GodinaObrasca("2099"), 2099);
    EXPECT_FALSE(GodinaObrasca("1999"));
    EXPECT_FALSE(GodinaObrasca("2100"));
    EXPECT_FALSE(GodinaObrasca("2017,5"));
}

TEST_F(GfiPodKnjige, TheMappingDialogAddsAndRemovesAnAccountOfAPosition) {
    // An account the shipped chart lacks, added by the bookkeeper on the chart screen.
    testsupport::dajPravoModula("Financijsko knjigovodstvo", "Dodavanje");
    {
        ledger::TfrmFinancijskoKontniPlan kp(nullptr, "Financijsko knjigovodstvo");
        kp.RunCreate();
        kp.show();
        kp.dbnCommand->Button(framework::nbInsert)->click();
        kp.qMain->FieldByName("Konto").SetAsString("0295");
        kp.qMain->FieldByName("Naziv").SetAsString(QString::fromUtf8("Ispravak biološke imovine"));
        kp.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(kp.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }
    auto f = obrazac();
    ASSERT_TRUE(f);
    // "K" of position 016 (advances for tangible assets).
    dialogs.onShownDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmFinancijskoIspisObrazacGFIPODKonta_v201701&>(d);
        EXPECT_TRUE(dlg.windowTitle().endsWith(" - AOP: 016")) << dlg.windowTitle().toStdString();
        EXPECT_EQ(dlg.grdKonta->rowCount(), 0);
        // An account of another position of the page is not offered; 0295 is.
        EXPECT_EQ(dlg.leKonto->findText("0220 - ", Qt::MatchStartsWith), -1);
        // Chosen by its name, the number follows.
        const int i = dlg.leNazivKonta->findText(QString::fromUtf8("Ispravak biološke imovine"));
        ASSERT_GE(i, 0);
        dlg.leNazivKonta->setCurrentIndex(i);
        EXPECT_TRUE(dlg.leKonto->currentText().startsWith("0295 - "))
            << dlg.leKonto->currentText().toStdString();
        dialogs.answer(QMessageBox::Ok, "Niste odabrali način obračuna.");
        dlg.btnDodaj->click();
        dlg.cbSaldo->setChecked(true);
        dialogs.answer(QMessageBox::Ok, "U načinu obračuna ne može biti označen samo Saldo.");
        dlg.btnDodaj->click();
        dlg.cbDugovni->setChecked(true);
        dlg.btnDodaj->click();
        ASSERT_EQ(dlg.grdKonta->rowCount(), 1);
        EXPECT_EQ(dlg.grdKonta->item(0, 0)->text(), QString("0295"));
        EXPECT_EQ(dlg.leKonto->findText("0295 - ", Qt::MatchStartsWith), -1);
        d.reject();
    });
    f->findChild<QPushButton*>("btnKonta016")->click();
    EXPECT_EQ(
        skalar("SELECT AopOznakaGfiPodBil || KontoDugovni || KontoPotrazni || KontoSaldo FROM KontniPlan "
               "WHERE Konto = '0295'"),
        QString("016101"));
    // Removed again after the confirmation; the method goes with it.
    dialogs.onShownDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmFinancijskoIspisObrazacGFIPODKonta_v201701&>(d);
        dialogs.answer(QMessageBox::No, "Želite ukloniti ovaj konto?");
        dlg.btnUkloni->click();
        EXPECT_EQ(dlg.grdKonta->rowCount(), 1);
        dialogs.answer(QMessageBox::Yes, "Želite ukloniti ovaj konto?");
        dlg.btnUkloni->click();
        EXPECT_EQ(dlg.grdKonta->rowCount(), 0);
        d.reject();
    });
    f->findChild<QPushButton*>("btnKonta016")->click();
    EXPECT_EQ(
        skalar("SELECT coalesce(AopOznakaGfiPodBil, 'x') || coalesce(KontoSaldo::text, 'x') FROM KontniPlan "
               "WHERE Konto = '0295'"),
        QString("xx"));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

} // namespace

TEST_F(GfiPodKnjige, ShownAgainTheFormKeepsTheYearAndWhatWasTyped) {
    auto f = obrazac();
    ASSERT_TRUE(f);
    f->cbGodina->setCurrentIndex(f->cbGodina->findText("2025"));
    ASSERT_EQ(f->cbGodina->currentText(), QString("2025"));
    f->Edit("edtImeKontaktOsobeKnjigovodstvo")->setText("Upisana Osoba");
    f->show();
    f->hide();
    f->show();
    EXPECT_EQ(f->cbGodina->currentText(), QString("2025"));
    EXPECT_EQ(f->cbGodina->count(), 11);
    EXPECT_EQ(f->Edit("edtImeKontaktOsobeKnjigovodstvo")->text(), QString("Upisana Osoba"));
}

// Every control of the form can be scrolled into view on each page in the main window's
// workspace of a screen of 1600 x 1000 (of its 1000 points the ribbon takes about 115, the status
// bar 45 and the title bars 50: the maximised form has 1584 x 790), and on the smallest screen the
// program supports (1024 x 768: 1008 x 558): the scroll range of a page reaches the bottom of its
// last control in the scrolled widget, and each control scrolled to lies inside the page's view.
// The page headers stand on their pages, the signatures after the profit and loss account and
// after the additional data, where the workbook of the filing follows them; so also with the
// letters of a display scale of 125 %.
TEST_F(GfiPodKnjige, EveryControlOfEveryPageCanBeScrolledIntoView) {
    // The user's display scale enlarges the form's letters as it is shown (a quarter here).
    framework::shellHooks().SkalaEkrana = [] { return 125; };
    auto f = obrazac();
    ASSERT_TRUE(f);
    f->show();
    const auto stranicaOd = [&](const char* ime) {
        QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(ime));
        for (int i = 0; w && i < f->pcObrazac->count(); ++i)
            if (f->pcObrazac->widget(i)->isAncestorOf(w))
                return f->pcObrazac->tabText(i);
        return QStringLiteral("(nema)");
    };
    EXPECT_EQ(stranicaOd("edtBilancaNaDan"), "Obrazac POD-BIL");
    EXPECT_EQ(stranicaOd("edtRacunPotpisMjesto"), "Obrazac POD-RDG");
    EXPECT_EQ(stranicaOd("edtDodatnoPotpisOsoba"), "Obrazac POD-DOP");
    EXPECT_EQ(stranicaOd("edtNazivDatoteke"), "Obrazac POD-DOP");
    for (const QSize velicina : {QSize(1584, 790), QSize(1008, 558)}) {
        f->resize(velicina);
        QApplication::processEvents();
        for (int i = 0; i < f->pcObrazac->count(); ++i) {
            f->pcObrazac->setCurrentIndex(i);
            QApplication::processEvents();
            auto* sa = qobject_cast<QScrollArea*>(f->pcObrazac->widget(i));
            ASSERT_TRUE(sa) << i;
            QWidget* sadrzaj = sa->widget();
            int dno = 0;
            QList<QWidget*> kontrole;
            for (QWidget* c : sadrzaj->findChildren<QWidget*>())
                if (c->isVisibleTo(sadrzaj)) {
                    dno = std::max(dno, c->mapTo(sadrzaj, QPoint(0, c->height())).y());
                    if (c->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(c))
                        kontrole << c;
                }
            const std::string gdje = f->pcObrazac->tabText(i).toStdString() + " " +
                                     std::to_string(velicina.width()) + "x" +
                                     std::to_string(velicina.height());
            EXPECT_GE(sa->verticalScrollBar()->maximum() + sa->viewport()->height(), dno) << gdje;
            // Each control scrolled to as the user scrolls, to bring its right and lower edge in.
            for (QWidget* c : kontrole) {
                const QRect r(c->mapTo(sadrzaj, QPoint(0, 0)), c->size());
                sa->horizontalScrollBar()->setValue(r.right() + 1 - sa->viewport()->width());
                sa->verticalScrollBar()->setValue(r.bottom() + 1 - sa->viewport()->height());
                const QRect u(c->mapTo(sa->viewport(), QPoint(0, 0)), c->size());
                if (!sa->viewport()->rect().contains(u)) {
                    ADD_FAILURE() << gdje << ": " << c->objectName().toStdString() << " "
                                  << c->metaObject()->className() << " cannot be scrolled into view: at "
                                  << u.x() << "," << u.y() << " " << u.width() << "x" << u.height()
                                  << " in a view of " << sa->viewport()->width() << "x"
                                  << sa->viewport()->height();
                    break;
                }
            }
        }
    }
    // The workbook's name field, the last a filer sets, below the signatures of the additional data.
    f->pcObrazac->setCurrentIndex(3);
    QWidget* potpis = f->Edit("edtDodatnoPotpisOsoba");
    QWidget* datoteka = f->Edit("edtNazivDatoteke");
    ASSERT_TRUE(potpis && datoteka);
    auto* sa = qobject_cast<QScrollArea*>(f->pcObrazac->widget(3));
    EXPECT_LT(potpis->mapTo(sa->widget(), QPoint(0, 0)).y(), datoteka->mapTo(sa->widget(), QPoint(0, 0)).y());
}

// Each column header of a statement page stands over its column: the header's left and right
// edge are those of the column's edits on every row of the page (the code, the note where the
// page has it, the previous and the current year), and each word of the header fits its width
// (none jammed into the next column).
TEST_F(GfiPodKnjige, EachColumnHeaderStandsOverItsColumnOnEveryPage) {
    for (const int skala : {0, 125})
        stupciNaSkali(skala);
}

void GfiPodKnjige::stupciNaSkali(int skala) {
    SCOPED_TRACE("skala " + std::to_string(skala));
    framework::shellHooks().SkalaEkrana = [skala] { return skala; };
    auto f = obrazac();
    ASSERT_TRUE(f);
    f->resize(1584, 790);
    f->show();
    struct Stranica {
        int od, doPozicije;
        bool biljeska;
    };
    const Stranica stranice[] = {{1, 124, true}, {125, 217, true}, {218, 287, false}};
    for (int i = 0; i < 3; ++i) {
        const Stranica& s = stranice[i];
        f->pcObrazac->setCurrentIndex(i + 1);
        QApplication::processEvents();
        QWidget* strana = f->pcObrazac->widget(i + 1);
        const std::string gdje = f->pcObrazac->tabText(i + 1).toStdString();
        const auto raspon = [&](QWidget* w) {
            const int x = w->mapTo(strana, QPoint(0, 0)).x();
            return std::make_pair(x, x + w->width());
        };
        std::vector<std::pair<const char*, QString>> stupci = {{"labStupacAOP", ""}};
        if (s.biljeska)
            stupci.push_back({"labStupacBiljeska", "Bilj"});
        stupci.push_back({"labStupacPrethodna", "a"});
        stupci.push_back({"labStupacTekuca", "b"});
        for (const auto& [ime, stupac] : stupci) {
            auto* naslov = strana->findChild<QLabel*>(QString::fromLatin1(ime));
            ASSERT_TRUE(naslov) << gdje << " " << ime;
            ASSERT_TRUE(naslov->isVisibleTo(strana)) << gdje << " " << ime;
            for (const QString& rijec : naslov->text().split(' ', Qt::SkipEmptyParts))
                EXPECT_LE(naslov->fontMetrics().horizontalAdvance(rijec), naslov->contentsRect().width())
                    << gdje << " " << ime << ": " << rijec.toStdString();
            for (int n = s.od; n <= s.doPozicije; ++n) {
                const QString o = QString("%1").arg(n, 3, 10, QChar('0'));
                const QString edit = stupac == "Bilj" ? "edtAOPBilj" + o : "edtAOP" + o + stupac;
                QWidget* e = f->Edit(edit);
                ASSERT_TRUE(e) << edit.toStdString();
                EXPECT_EQ(raspon(naslov), raspon(e)) << gdje << " " << ime << " / " << edit.toStdString();
            }
        }
        // No note column on the additional data, and its header absent there.
        if (!s.biljeska) {
            EXPECT_FALSE(strana->findChild<QLabel*>("labStupacBiljeska")) << gdje;
            EXPECT_FALSE(f->Edit("edtAOPBilj218")) << gdje;
        }
    }
}
