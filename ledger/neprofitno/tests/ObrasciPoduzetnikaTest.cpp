// GFI-POD and TSI-POD of a non-profit body as the bookkeeper fills and prints them. Two years of
// one entity, worked by hand:
//   2024  1.1. "Početno stanje" 1111 D 1.000,00 / 5111 P 1.000,00
//        15.3. fees            1111 D 200,40 / 3211 P 200,40
//        10.5. rent            4244 D 100,00 / 1111 P 100,00
//   2025  1.1. "Početno stanje" 1111 D 1.100,40, 0221 D 50,00 / 5111 P 1.150,40
//         3.2. equipment       0221 D 400,00 / 1111 P 400,00
//        20.2. fees            1111 D 300,60 / 3211 P 300,60
//        10.3. material        4231 D 30,00 / 1131 P 30,00
//        12.4. rent            4244 D 150,00 / 1111 P 150,00
//         1.10. fees           1111 D 100,00 / 3211 P 100,00
//        31.12. depreciation   4311 D 45,00 / 0292 P 45,00
// GFI-POD (AopOznakaGodisnja): 0221 -> 015 debit balance with its value adjustment 0292 (credit
// balance), 1111 -> 051 and 1131 -> 053 debit balance, 5111 -> 060 credit balance, 3211 -> 105
// credit, 4231 -> 123, 4244 -> 129, 4311 -> 131 debit. The entity's size code 2, ownership 11.
// GFI-POD 2025 (a = 2024 net, b = 2025 gross, c = 2025 net):
//   015 0 | 450 | 405 (450 - 45); 012 001 the same; 051 1100,4 | 951 | 951; 053 0 | -30 | -30;
//   050 033 1100,4 | 921 | 921; 058 1100,4 | 1371 | 1326; 060 059 095 1000 | 1150,4;
//   105 097 096 200,4 | 400,6; 123 0 | 30; 129 100 | 150; 131 0 | 45; 122 121 120 100 | 225;
//   156 159 100,4 | 175,6; 157 160 -100,4 | -175,6; 161 12 | 12; 181 25 | 25 (12 + 2 + 11);
//   003 "0"; 164 empty (no payroll).
// Printed (decimals cut, sums again): 058 "1.100" | "1.371" | "1.326", 060 b "1.150", 156 b 175
// (400 - 225), 157 b "-175".
// TSI-POD (AopOznakaTromjesecna) for 1.1.-30.6.2025: 3211 -> 06 credit, 4244 -> 10 debit, 1111 -> 26
// debit balance, 0221 -> 41 and 4231 -> 43 debit:
//   06 07 200 | 300 (200,40 and 300,60 cut); 10 18 100 | 150; 11 " " | " "; 26 1100 (the opening
//   voucher) | 851; 21 " " | " "; 29 6 | 6; 41 0 | 400 (the 50,00 of 1 January left out);
//   43 0 | 30; 42 0 | 30 (43 added); 38 " " | 430; 30b 2, 31b 11.
#include "framework/Guard.h"
#include "framework/TfrmProgress.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazac.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazacKonta.h"
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlan.h"
#include "ledger/neprofitno/tests/NeprofitniObrazac.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

using namespace neprofitnotest;
using namespace ledger::neprofitno;

namespace {

// A row: position, columns a, b and c (nullptr: the row has none).
struct RedPoduzetnika {
    int red;
    const char *a, *b, *c;
};

void usporediStupce(TfrmNeprofitnoIspisObrazac& f, std::initializer_list<RedPoduzetnika> tablica) {
    for (const RedPoduzetnika& r : tablica) {
        const QString n = "edtAOP" + f.Opis.Broj(r.red);
        EXPECT_EQ(f.Edit(n + "a")->text(), QString::fromLatin1(r.a)) << f.Opis.oznaka << " " << r.red;
        EXPECT_EQ(f.Edit(n + "b")->text(), QString::fromLatin1(r.b)) << f.Opis.oznaka << " " << r.red;
        if (r.c) {
            EXPECT_EQ(f.Edit(n + "c")->text(), QString::fromLatin1(r.c)) << f.Opis.oznaka << " " << r.red;
        }
    }
}

TEST(ObrasciPoduzetnikaPravila, GfiPodShapesItsAmountsAndSumsAsComputed) {
    const struct {
        const char *ulaz, *izlaz;
    } brojevi[] = {{"1234,56", "1234"}, {"0,75", ""}, {"-0,5", ""}, {"-12,9", "-12"},
                   {"1.234", "1234"},   {"", ""},     {"x", ""}};
    for (const auto& b : brojevi)
        EXPECT_EQ(OblikujBroj(QString::fromLatin1(b.ulaz)), QString::fromLatin1(b.izlaz)) << b.ulaz;

    const OpisObrasca& o = ObrazacGFIPOD();
    EXPECT_EQ(o.pozicije.size(), 181u);
    IznosiObrasca i;
    // 121 leaves 137 out; 156 and 157 both written, one of them negative; zero as "0".
    i.tek[123] = "500";
    i.tek[137] = "50";
    i.tek[139] = "20";
    i.tek[98] = "100";
    i.tek[124] = "-370";
    i.pre[3] = "10,6";
    i.pre[4] = "10,6";
    i.net[3] = "1,25";
    DajZbrojeve(o, i);
    EXPECT_EQ(i.tek[122], "130");
    EXPECT_EQ(i.tek[121], "150");
    EXPECT_EQ(i.tek[156], "-50");
    EXPECT_EQ(i.tek[157], "50");
    EXPECT_EQ(i.tek[160], "50");
    EXPECT_EQ(i.pre[2], "21,2");
    EXPECT_EQ(i.net[2], "1,25");
    EXPECT_EQ(i.pre[59], "0");
    EXPECT_FALSE(i.net.contains(59)); // the liabilities have no column c

    // TSI-POD: a zero sum is a single space; 38 adds 42 but not 43.
    const OpisObrasca& t = ObrazacTSIPOD();
    EXPECT_EQ(t.pozicije.size(), 45u);
    IznosiObrasca j;
    j.tek[42] = "30";
    j.tek[43] = "30";
    j.tek[41] = "1.234"; // thousands points: no number for the sums
    DajZbrojeve(t, j);
    EXPECT_EQ(j.tek[38], "30");
    EXPECT_EQ(j.tek[7], " ");
}

class ObrasciPoduzetnika : public ObrazacNeprofitnog {
protected:
    void SetUp() override {
        static int n = 0;
        Pripremi("Udruga Poduzetnika " + QString::number(++n) + "-" +
                 QString::number(QCoreApplication::applicationPid()));
        vlasnik().Execute(
            "UPDATE RadneOrganizacije SET MaticniBroj = '1234567', Mjesto = 'Zagreb', "
            "OznakaVelicineFinancijskiIzvjestaj = '2', OznakaVlasnistvaFinancijskiIzvjestaj = '11' "
            "WHERE ID = " +
            kljuc(ro));
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2024-01-01', KnjizenjeDoDatuma = '2025-12-31', PrikazOdDatuma = "
                 "'2024-01-01', PrikazDoDatuma = '2025-12-31'");
        knjizi("Početno stanje", {2024, 1, 1}, {{"1111", "1000", "0"}, {"5111", "0", "1000"}});
        knjizi("Temeljnica", {2024, 3, 15}, {{"1111", "200.40", "0"}, {"3211", "0", "200.40"}});
        knjizi("Temeljnica", {2024, 5, 10}, {{"4244", "100", "0"}, {"1111", "0", "100"}});
        knjizi("Početno stanje", {2025, 1, 1},
               {{"1111", "1100.40", "0"}, {"0221", "50", "0"}, {"5111", "0", "1150.40"}});
        knjizi("Temeljnica", {2025, 2, 3}, {{"0221", "400", "0"}, {"1111", "0", "400"}});
        knjizi("Temeljnica", {2025, 2, 20}, {{"1111", "300.60", "0"}, {"3211", "0", "300.60"}});
        knjizi("Temeljnica", {2025, 3, 10}, {{"4231", "30", "0"}, {"1131", "0", "30"}});
        knjizi("Temeljnica", {2025, 4, 12}, {{"4244", "150", "0"}, {"1111", "0", "150"}});
        knjizi("Temeljnica", {2025, 10, 1}, {{"1111", "100", "0"}, {"3211", "0", "100"}});
        knjizi("Temeljnica", {2025, 12, 31}, {{"4311", "45", "0"}, {"0292", "0", "45"}});
        // One chart for every entity: the statements' columns cleared first, then mapped through
        // the dialogs' rule as the bookkeeper maps them.
        ocistiMapiranja();
        vlasnik().Execute(
            "UPDATE NeprofitnoKontniPlan SET KontoDugovni = NULL, KontoPotrazni = NULL, KontoSaldo = "
            "NULL");
        const OpisObrasca& g = ObrazacGFIPOD();
        mapiraj(g, "015", "0221", true, false, true);
        mapiraj(g, "051", "1111", true, false, true);
        mapiraj(g, "053", "1131", true, false, true);
        mapiraj(g, "060", "5111", false, true, true);
        mapiraj(g, "105", "3211", false, true, false);
        mapiraj(g, "123", "4231", true, false, false);
        mapiraj(g, "129", "4244", true, false, false);
        mapiraj(g, "131", "4311", true, false, false);
        const OpisObrasca& t = ObrazacTSIPOD();
        mapiraj(t, "06", "3211", false, true, false);
        mapiraj(t, "10", "4244", true, false, false);
        mapiraj(t, "26", "1111", true, false, true);
        mapiraj(t, "41", "0221", true, false, false);
        mapiraj(t, "43", "4231", true, false, false);
        // The value-adjustment link and the adjustment account's method are the chart's own rows,
        // which no screen of these statements writes.
        vlasnik().Execute(
            "UPDATE NeprofitnoKontniPlan SET KontoPotrazni = 1, KontoSaldo = 1 WHERE Konto = '0292'");
        vlasnik().Execute(
            "INSERT INTO NeprofitnoKontniPlanKontaIspravka (KontoID, KontoIspravkaID) SELECT k.ID, i.ID "
            "FROM NeprofitnoKontniPlan k, NeprofitnoKontniPlan i WHERE k.Konto = '0221' AND i.Konto = "
            "'0292' ON CONFLICT (KontoID) DO UPDATE SET KontoIspravkaID = EXCLUDED.KontoIspravkaID");
    }
};

TEST_F(ObrasciPoduzetnika, GfiPodIsFilledWithItsDecimalsAndNetAssetsAndPrintedWhole) {
    auto f = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacGFIPOD");
    ASSERT_TRUE(f);
    f->FormShow();
    EXPECT_EQ(f->windowTitle(), "Neprofitno knjigovodstvo");
    EXPECT_EQ(f->edtGodina->text(), QString::number(QDate::currentDate().year()));
    ASSERT_TRUE(f->cbVrstaIzvjestaja);
    EXPECT_EQ(f->cbVrstaIzvjestaja->count(), 9);
    EXPECT_TRUE(f->cbVrstaIzvjestaja->currentText().startsWith("10 - obveznik"));
    EXPECT_TRUE(f->rbRevizijaNema->isChecked());
    EXPECT_EQ(f->Edit("edtVrstaPosla")->text(), "777");
    EXPECT_FALSE(f->Edit("edtVrstaPosla")->isEnabled());
    EXPECT_EQ(f->findChildren<QToolButton*>("btnKontaAOP").size(), 181);
    EXPECT_FALSE(f->Edit("edtAOP001b")->isEnabled());
    EXPECT_FALSE(f->Edit("edtAOP059c"));

    // Years outside 2000 to 2099 are refused and change nothing.
    for (const char* g : {"1999", "2100", ""}) {
        f->edtGodina->setText(QString::fromLatin1(g));
        seam.clear();
        f->btnUcitaj->click();
        EXPECT_EQ(seam.lastText(), "Neispravno upisana godina") << g;
        EXPECT_EQ(f->Edit("edtAOP015b")->text(), "") << g;
    }
    f->edtGodina->setText(QStringLiteral("2025"));
    f->btnUcitaj->click();
    usporediStupce(*f, {{15, "0", "450", "405"},
                        {12, "0", "450", "405"},
                        {1, "0", "450", "405"},
                        {51, "1100,4", "951", "951"},
                        {53, "0", "-30", "-30"},
                        {50, "1100,4", "921", "921"},
                        {33, "1100,4", "921", "921"},
                        {58, "1100,4", "1371", "1326"},
                        {60, "1000", "1150,4", nullptr},
                        {59, "1000", "1150,4", nullptr},
                        {95, "1000", "1150,4", nullptr},
                        {105, "200,4", "400,6", nullptr},
                        {96, "200,4", "400,6", nullptr},
                        {123, "0", "30", nullptr},
                        {129, "100", "150", nullptr},
                        {131, "0", "45", nullptr},
                        {122, "100", "225", nullptr},
                        {120, "100", "225", nullptr},
                        {156, "100,4", "175,6", nullptr},
                        {157, "-100,4", "-175,6", nullptr},
                        {160, "-100,4", "-175,6", nullptr},
                        {161, "12", "12", nullptr},
                        {162, "2", "2", nullptr},
                        {163, "11", "11", nullptr},
                        {181, "25", "25", nullptr},
                        {3, "0", "0", "0"},
                        {164, "", "", nullptr}});
    // Without a street and a post office the address is the place alone, no comma left over.
    EXPECT_EQ(f->Edit("edtAdresa")->text(), "Zagreb");

    // The print: the data missing listed, the registration number given its leading zero, every
    // amount cut to its whole part and summed again.
    seam.clear();
    f->btnPrikazi->click();
    ASSERT_FALSE(seam.shown().empty());
    const QString poruke = seam.shown().front().text;
    for (const char* t : {"- Neispravna Šifra djelatnosti", "- Neispravna Oznaka grada/općine",
                          "- Neupisana e-mail adresa za kontakt", "- Neupisan Telefon za kontakt"})
        EXPECT_TRUE(poruke.contains(QString::fromUtf8(t))) << t;
    for (const char* t : {"Matični broj", "AOP 162", "AOP 163", "mjesto izrade"})
        EXPECT_FALSE(poruke.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(f->Edit("edtMaticniBroj")->text(), "01234567");
    usporediStupce(*f, {{51, "1100", "951", "951"},
                        {58, "1100", "1371", "1326"},
                        {156, "100", "175", nullptr},
                        {157, "-100", "-175", nullptr},
                        {3, "", "", ""},
                        {162, "2", "2", nullptr}});
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    const QString html = Stranica();
    for (const char* t : {"<title>NEPROFITNO KNJIGOVODSTVO - OBRAZAC GFI-POD</title>",
                          "REGISTAR GODIŠNJIH FINANCIJSKIH IZVJEŠTAJA", "stanje na dan 31.12.2025. godine",
                          "(svote bez decimala)&nbsp;", "Neto 31.12.<br>tekuće godine", "<b>1.371&nbsp;</b>",
                          "<b>1.326&nbsp;</b>", "<b>-175&nbsp;</b>", "1.150&nbsp;", "(popunjava Registar)",
                          "Ako je došlo do statusnih promjena (pripajanja, spajanja) potrebno je navesti:",
                          "c) Postrojenja i oprema (strojevi)", "10&nbsp;</td>"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
}

// A second equipment account, 0222 "Računalna oprema", added on the chart screen with the same
// value adjustment 0292 and mapped to the same position 015; a computer of 200,00 bought on 1 June
// 2025. The adjustment counts once for the position: 015 c = 450 + 200 - 45 = 605 (subtracting
// 0292 for each of its two accounts would give 560); b the gross 650; a (2024) 0.
TEST_F(ObrasciPoduzetnika, TwoAccountsOfAPositionOnOneValueAdjustmentSubtractItOnce) {
    if (nkonto("0222").isEmpty()) {
        ledger::neprofitno::TfrmNeprofitnoKontniPlan kp(nullptr, "Neprofitno knjigovodstvo");
        kp.RunCreate();
        kp.show();
        ASSERT_TRUE(kp.qMain->Active()) << seam.lastText().toStdString();
        seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        framework::Guard([&] {
            kp.qMain->Append();
            kp.qMain->FieldByName("Konto").SetAsString("0222");
            kp.qMain->FieldByName("Naziv").SetAsString(QString::fromUtf8("Računalna oprema"));
            kp.qMain->FieldByName("VrstaKontaID")
                .SetAsString(skalar(
                    vlasnik(), QString::fromUtf8("SELECT ID FROM VrsteKonta WHERE Naziv = 'Sintetički'")));
            kp.qMain->FieldByName("TipKontaID")
                .SetAsString(skalar(vlasnik(), "SELECT ID FROM TipoviKonta WHERE Naziv = 'Dugovni'"));
            kp.qIspravka->FieldByName("KontoIspravkaID").SetValue(nkonto("0292"));
            kp.qMain->Post();
        });
        ASSERT_EQ(kp.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(seam.pendingAnswers(), 0);
    }
    ASSERT_EQ(skalar(vlasnik(), "SELECT i.Konto FROM NeprofitnoKontniPlanKontaIspravka l JOIN "
                                "NeprofitnoKontniPlan k ON k.ID = l.KontoID JOIN NeprofitnoKontniPlan i ON "
                                "i.ID = l.KontoIspravkaID WHERE k.Konto = '0222'"),
              "0292");
    mapiraj(ObrazacGFIPOD(), "015", "0222", true, false, true);
    knjizi("Temeljnica", {2025, 6, 1}, {{"0222", "200", "0"}, {"1111", "0", "200"}});
    auto f = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacGFIPOD");
    ASSERT_TRUE(f);
    f->FormShow();
    f->edtGodina->setText(QStringLiteral("2025"));
    f->btnUcitaj->click();
    usporediStupce(*f, {{15, "0", "650", "605"}, {12, "0", "650", "605"}, {1, "0", "650", "605"}});
}

TEST_F(ObrasciPoduzetnika, TsiPodIsFilledFromItsPeriodsOpeningAndInvestments) {
    auto f = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacTSIPOD");
    ASSERT_TRUE(f);
    f->FormShow();
    EXPECT_EQ(f->windowTitle(), "Neprofitno knjigovodstvo - Obrazac TSI-POD");
    ASSERT_TRUE(f->cbRazdoblje);
    EXPECT_EQ(f->cbRazdoblje->objectName(), "cbDatumDoDanMjesec");
    EXPECT_EQ(f->cbRazdoblje->currentText(), "31.03.");
    EXPECT_EQ(f->findChildren<QToolButton*>("btnKontaAOP").size(), 45);
    EXPECT_EQ(f->Edit("edtAOP30b")->text(), "2");
    EXPECT_EQ(f->Edit("edtAOP31b")->text(), "11");

    const struct {
        const char *od, *doG, *poruka;
    } godine[] = {{"1999", "2025", "Neispravno upisana godina OD"},
                  {"2025", "2100", "Neispravno upisana godina DO"},
                  {"2025", "2024", "Neispravno upisane godine OD-DO"}};
    for (const auto& g : godine) {
        f->edtGodina->setText(QString::fromLatin1(g.od));
        f->edtDatumDoGodina->setText(QString::fromLatin1(g.doG));
        seam.clear();
        f->btnUcitaj->click();
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(g.poruka));
        EXPECT_EQ(f->Edit("edtAOP06b")->text(), "");
    }
    f->edtGodina->setText(QStringLiteral("2025"));
    f->edtDatumDoGodina->setText(QStringLiteral("2025"));
    f->cbRazdoblje->setCurrentIndex(1);
    f->Edit("edtAOP31b")->setText(QStringLiteral("12")); // typed: survives the load
    f->btnUcitaj->click();
    usporediStupce(*f, {{6, "200", "300", nullptr},
                        {7, "200", "300", nullptr},
                        {10, "100", "150", nullptr},
                        {18, "100", "150", nullptr},
                        {11, " ", " ", nullptr},
                        {26, "1100", "851", nullptr},
                        {21, " ", " ", nullptr},
                        {29, "6", "6", nullptr},
                        {41, "0", "400", nullptr},
                        {43, "0", "30", nullptr},
                        {42, "0", "30", nullptr},
                        {38, " ", "430", nullptr},
                        {1, "0", "0", nullptr},
                        {32, "", "", nullptr}});
    EXPECT_EQ(f->Edit("edtAOP31b")->text(), "12");

    seam.clear();
    f->btnPrikazi->click();
    ASSERT_FALSE(seam.shown().empty());
    const QString poruke = seam.shown().front().text;
    EXPECT_TRUE(poruke.contains("- Neispravan Račun"));
    EXPECT_FALSE(poruke.contains(QString::fromUtf8("Matični broj")));
    EXPECT_EQ(f->Edit("edtMaticniBroj")->text(), "01234567");
    const QString html = Stranica();
    for (const char* t :
         {"<title>NEPROFITNO KNJIGOVODSTVO - OBRAZAC TSI-POD</title>", "FINANCIJSKA AGENCIJA",
          "od 01.01.2025. do 30.06.2025. godine", "- Svote bez decimala - ",
          "II. NEKI PODACI O STANJU IMOVINE I OBVEZA", "(puni broj)", "Pečat Financijske agencije",
          "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; a) nadnice i plaće (neto)"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
    // The column headings: the year's on the first page, the balances' on the second, and the year's
    // again over the additional data.
    const QString godina = QString::fromUtf8("<b>ISTO RAZDOBLJE<br>PRETHODNE GODINE</b>");
    const QString tekuce = QString::fromUtf8("<b>TEKUĆE RAZDOBLJE</b>");
    const qsizetype stanje = html.indexOf(QString::fromUtf8("<b>STANJE 1.1.<br>TEKUĆE GODINE</b>"));
    const qsizetype kraj = html.indexOf(QString::fromUtf8("<b>STANJE NA KRAJU<br>TEKUĆEG RAZDOBLJA</b>"));
    ASSERT_GT(stanje, 0);
    EXPECT_EQ(html.count(godina), 2);
    EXPECT_EQ(html.count(tekuce), 2);
    EXPECT_LT(html.indexOf(godina), stanje);
    EXPECT_LT(stanje, kraj);
    EXPECT_LT(kraj, html.lastIndexOf(godina));
    EXPECT_LT(html.lastIndexOf(godina), html.indexOf("III. DODATNI PODACI"));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

// A loaded amount keeps its whole part, cut toward zero: a balance between -1 and 0 shows 0, never
// "-0". Worked by hand: the value-adjustment account 0292 taken by "Potražni" and "Saldo" (credit
// less debit) into 09, debited 12,70 in the first quarter of 2024 (column a: -12,70 gives -12) and
// 0,50 in that of 2025 (column b: -0,50 gives 0).
TEST_F(ObrasciPoduzetnika, TsiPodCutsALoadedAmountTowardZeroWithoutAMinusZero) {
    mapiraj(ObrazacTSIPOD(), "09", "0292", false, true, true);
    knjizi("Temeljnica", {2024, 2, 1}, {{"0292", "12.70", "0"}, {"1111", "0", "12.70"}});
    knjizi("Temeljnica", {2025, 2, 1}, {{"0292", "0.50", "0"}, {"1111", "0", "0.50"}});
    auto f = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacTSIPOD");
    ASSERT_TRUE(f);
    f->FormShow();
    f->edtGodina->setText(QStringLiteral("2025"));
    f->edtDatumDoGodina->setText(QStringLiteral("2025"));
    f->cbRazdoblje->setCurrentIndex(0);
    f->btnUcitaj->click();
    usporediStupce(*f, {{9, "-12", "0", nullptr}});
}

// The progress windows shown while the test runs: their captions and the ends of their bars.
class PrikazaniNapredak : public QObject {
public:
    std::vector<std::pair<QString, int>> prozori;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* p = dynamic_cast<framework::TfrmProgress*>(o))
                prozori.emplace_back(p->windowTitle(), p->Progress->maximum());
        return false;
    }
};

// The load shows the progress window over the form's positions and closes it at its end; a
// refused year shows none.
TEST_F(ObrasciPoduzetnika, TheLoadShowsItsProgressWindowAndClosesIt) {
    auto g = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacGFIPOD");
    auto t = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacTSIPOD");
    ASSERT_TRUE(g && t);
    g->FormShow();
    t->FormShow();
    PrikazaniNapredak n;
    qApp->installEventFilter(&n);
    g->edtGodina->setText(QStringLiteral("1999"));
    g->btnUcitaj->click();
    g->edtGodina->setText(QStringLiteral("2025"));
    g->btnUcitaj->click();
    t->edtGodina->setText(QStringLiteral("2025"));
    t->edtDatumDoGodina->setText(QStringLiteral("2025"));
    t->btnUcitaj->click();
    qApp->removeEventFilter(&n);
    const std::vector<std::pair<QString, int>> ocekivani{{QString::fromUtf8("Generiranje izvještaja"), 181},
                                                         {QString::fromUtf8("Generiranje izvještaja"), 45}};
    EXPECT_EQ(n.prozori, ocekivani);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<framework::TfrmProgress*>(w) && w->isVisible());
    EXPECT_EQ(g->Edit("edtAOP015c")->text(), "405");
    EXPECT_TRUE(g->btnUcitaj->isEnabled());
}

// An account mapped elsewhere while the dialog shows it as free: "Dodaj" says so, writes nothing
// and keeps the other mapping.
TEST_F(ObrasciPoduzetnika, AddingAnAccountMappedMeanwhileIsRefused) {
    auto g = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacGFIPOD");
    ASSERT_TRUE(g);
    g->FormShow();
    g->edtGodina->setText(QStringLiteral("2025"));
    bool prikazan = false;
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmNeprofitnoIspisObrazacKonta&>(d);
        dlg.FormShow();
        prikazan = true;
        ASSERT_EQ(dlg.grdKonta->rowCount(), 1); // 1111
        const int k = dlg.leKonto->findText("4241", Qt::MatchStartsWith);
        ASSERT_GE(k, 0);
        dlg.leKonto->setCurrentIndex(k);
        dlg.cbDugovni->setChecked(true);
        // Another dialog maps 4241 to 124 first.
        mapiraj(ObrazacGFIPOD(), "124", "4241", true, false, false);
        seam.clear();
        dlg.btnDodaj->click();
        EXPECT_EQ(seam.lastText(), QString::fromUtf8("Odabrani konto više nije slobodan."));
        EXPECT_EQ(dlg.grdKonta->rowCount(), 1);
    });
    g->KontaAOPClick(51);
    EXPECT_TRUE(prikazan);
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT AopOznakaGodisnja FROM NeprofitnoKontniPlan WHERE Konto = '4241'"),
        "124");
}

// The contact telephone as the entity has it: GFI-POD and TSI-POD show and print it unchanged
// (at every load of GFI-POD too), where the NPF forms write it without blanks, "/" and "-".
TEST_F(ObrasciPoduzetnika, TheContactTelephoneIsTakenAsTheEntityHasIt) {
    vlasnik().Execute("UPDATE RadneOrganizacije SET TelefonKontaktOsobeKnjigovodstvo = '01/234-567 8' "
                      "WHERE ID = " +
                      kljuc(ro));
    auto g = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacGFIPOD");
    ASSERT_TRUE(g);
    g->FormShow();
    EXPECT_EQ(g->Edit("edtTelefonZaKontakt")->text(), "01/234-567 8");
    g->edtGodina->setText(QStringLiteral("2025"));
    g->btnUcitaj->click();
    EXPECT_EQ(g->Edit("edtTelefonZaKontakt")->text(), "01/234-567 8");
    seam.clear();
    g->btnPrikazi->click();
    ASSERT_FALSE(seam.shown().empty());
    EXPECT_FALSE(seam.shown().front().text.contains("Telefon"));
    EXPECT_TRUE(Stranica().contains("01/234-567 8"));

    auto t = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacTSIPOD");
    ASSERT_TRUE(t);
    t->FormShow();
    EXPECT_EQ(t->Edit("edtTelefonZaKontakt")->text(), "01/234-567 8");

    auto n = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacPRRASNPF");
    ASSERT_TRUE(n);
    n->FormShow();
    EXPECT_EQ(n->Edit("edtTelefonZaKontakt")->text(), "012345678");
}

// The mapping dialogs: the position's digits in the caption, the period of the free accounts'
// sums, and a removal that clears the method GFI-POD and TSI-POD share.
TEST_F(ObrasciPoduzetnika, TheMappingDialogsShareTheirMethodBetweenTheTwoForms) {
    auto t = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacTSIPOD");
    ASSERT_TRUE(t);
    t->FormShow();
    t->edtGodina->setText(QStringLiteral("2025"));
    t->edtDatumDoGodina->setText(QStringLiteral("2025"));
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmNeprofitnoIspisObrazacKonta&>(d);
        dlg.FormShow();
        EXPECT_EQ(dlg.windowTitle(), "Neprofitno knjigovodstvo - Obrazac TSI-POD - Konta - AOP: 06");
        ASSERT_EQ(dlg.grdKonta->rowCount(), 1);
        EXPECT_EQ(dlg.grdKonta->item(0, 0)->text(), "3211");
        // The free accounts' sums of 1.1. to 31.3.2025: 4241 has none, 1131 its credit of 30,00.
        const int k = dlg.leKonto->findText("1131", Qt::MatchStartsWith);
        ASSERT_GE(k, 0);
        EXPECT_TRUE(dlg.leKonto->itemText(k).contains(QString::fromUtf8("Potražni 30,00")));
    });
    t->KontaAOPClick(6);

    auto g = Forma<TfrmNeprofitnoIspisObrazac>("TfrmNeprofitnoIspisObrazacGFIPOD");
    ASSERT_TRUE(g);
    g->FormShow();
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmNeprofitnoIspisObrazacKonta&>(d);
        dlg.FormShow();
        EXPECT_EQ(dlg.windowTitle(), "Neprofitno knjigovodstvo - Obrazac GFI-POD - Konta - AOP: 129");
        ASSERT_EQ(dlg.grdKonta->rowCount(), 1);
        dlg.grdKonta->selectRow(0);
        seam.answer(QMessageBox::Yes, "Želite ukloniti ovaj konto?");
        dlg.btnUkloni->click();
        EXPECT_EQ(dlg.grdKonta->rowCount(), 0);
        EXPECT_GE(dlg.leKonto->findText("4244", Qt::MatchStartsWith), 0);
    });
    const auto gumbi = g->findChildren<QToolButton*>("btnKontaAOP");
    const auto k129 = std::find_if(gumbi.begin(), gumbi.end(),
                                   [](QToolButton* k) { return k->property("Tag").toInt() == 129; });
    ASSERT_NE(k129, gumbi.end());
    (*k129)->click();
    // TSI-POD keeps 4244 on its position 10, but without the method it adds nothing.
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT AopOznakaTromjesecna || '/' || coalesce(KontoDugovni::text, '-') FROM "
                     "NeprofitnoKontniPlan WHERE Konto = '4244'"),
              "10/-");
    t->cbRazdoblje->setCurrentIndex(1);
    t->btnUcitaj->click();
    usporediStupce(*t, {{10, "0", "0", nullptr}, {6, "200", "300", nullptr}});
}

} // namespace
