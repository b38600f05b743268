// The annual statement of a company that owns only a computer, on a database holding only the
// shipped data: the computer bought and paid in the journal, its card entered in the fixed-asset
// book, depreciated and posted by the fixed-asset module's own run, the year's loss posted, and
// then GFI-POD filled, exported to the workbook, and form DI written.
//
// The books of 2026 (entity of the test, nothing in 2025), worked by hand:
//
//  date        account                                  debit      credit
//  02.01.2026  1000 Transakcijski račun                5.000,00               capital paid in
//              9000 Temeljni (upisani) kapital                     5.000,00
//  01.07.2026  0221 Računalna oprema                   3.000,00               the computer bought
//              1400 Pretporez 25%                        750,00
//              2200 Dobavljači u zemlji                            3.750,00
//  10.07.2026  2200 / 1000                             3.750,00    3.750,00   the supplier paid
//  31.12.2026  4300 Amortizacija / 0292 Akum. amort.     625,00      625,00   the fixed-asset run
//  31.12.2026  9510 Gubitak poslovne godine / 8400       625,00      625,00   the year's loss
//
// Depreciation: the group "Računala ..." at 50 % a year, put into use on 1 July, so depreciated
// from 1 August: 5 / 12 x 3.000,00 x 50 % = 625,00. The card closes the year at 2.375,00.
//
// GFI-POD 2026 (column b): 013 = 0221 less its value adjustment 0292 = 3.000 - 625 = 2.375;
// 010 = 002 = 2.375; 051 = 046 = 750; 063 = 5.000 - 3.750 = 1.250; 037 = 750 + 1.250 = 2.000;
// 065 = 2.375 + 2.000 = 4.375. 068 = 5.000; 086 = 625, 084 = -625; 067 = 4.375; 115 and 107 are 0
// (the supplier is paid); 123 = 4.375 = 065. 141 = 131 = 178 = 625; 179 = 183 = -625; 181 = 185 =
// 625; the investment in equipment 280 = 278 = 3.000 (a voucher after 1 January); 287 no unpaid
// persons (no payroll: a zero, shown empty). Column a (2025) holds only the sums' zeros.

#include "assets/Amortizacija.h"
#include "assets/TfrmOsnovnaDijalozi.h"
#include "assets/tests/OsnovnaSredstva.h"
#include "framework/FormRegistry.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/gfipod/IzvozGfiPod.h"
#include "ledger/gfipod/Modul.h"
#include "ledger/gfipod/PunjenjeV2009.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201701.h"
#include "ledger/gfipod/tests/KnjizenjeUDnevnik.h"
#include "ledger/gfipod/tests/PredlozakGfiPod.h"
#include "platform/excel/Workbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace ledger::gfipod;

class Racunalo : public ostest::OsnovnaTest {
protected:
    static inline QString partner;

    static void SetUpTestSuite() {
        partner = gfipodtest::pripremiPoduzetnika().second;
        ostest::knjigovodja();
    }

    void knjizi(const QDate& datum,
                std::initializer_list<std::tuple<const char*, const char*, const char*>> s) {
        gfipodtest::knjizi(ro, partner, datum, s);
    }

    std::unique_ptr<TfrmFinancijskoIspisObrazacGFIPOD_v201701> obrazac() {
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.currentEntityId = [id = ro] { return id; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        registriraj(registar);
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

    framework::FormRegistry registar;
    std::vector<std::unique_ptr<QWidget>> prozori;
};

// Column b of 2026 as worked by hand above; every position not named is empty, every sum "0".
const std::map<int, const char*> kOcekivano2026 = {
    {2, "2375"},   {10, "2375"}, {13, "2375"},  {37, "2000"}, {46, "750"},   {51, "750"},
    {63, "1250"},  {65, "4375"}, {67, "4375"},  {68, "5000"}, {84, "-625"},  {86, "625"},
    {123, "4375"}, {131, "625"}, {141, "625"},  {178, "625"}, {179, "-625"}, {181, "625"},
    {183, "-625"}, {185, "625"}, {278, "3000"}, {280, "3000"}};

TEST_F(Racunalo, AComputerGivesABalancedStatementAndItsDIMark) {
    const QString skupina = QStringLiteral("Računala, računalna oprema i programi, mobiteli");
    knjizi({2026, 1, 2}, {{"1000", "5000", "0"}, {"9000", "0", "5000"}});
    knjizi({2026, 7, 1}, {{"0221", "3000", "0"}, {"1400", "750", "0"}, {"2200", "0", "3750"}});
    knjizi({2026, 7, 10}, {{"2200", "3750", "0"}, {"1000", "0", "3750"}});
    kartica(QStringLiteral("Osnovna sredstva u upotrebi"), "Prijenosno računalo", skupina, "0292",
            {{1, QDate(2026, 7, 1), "Upotreba", "3000.00", {}, {}, {}}}, "URA-1/2026", "2");
    delete forma;
    forma = nullptr;

    // The fixed-asset module's run for the year and its posting into the general ledger.
    assets::Razdoblje godina;
    godina.godina = 2026;
    ASSERT_EQ(assets::Obracunaj(ostest::knjigovodja(), ro, godina), 1);
    const assets::RezultatKnjizenja k = assets::Proknjizi(
        ostest::knjigovodja(), ro, godina, {}, assets::ZadanePostavkeKnjizenja(ostest::knjigovodja()));
    EXPECT_EQ(k.ukupno, *rtl::Currency::parse("625.00"));
    EXPECT_EQ(
        ostest::skalar("SELECT string_agg(kp.Konto || ':' || s.Dugovni || ':' || s.Potrazni, ',' ORDER BY "
                       "kp.Konto) FROM FinancijskoStavke s JOIN KontniPlan kp ON kp.ID = s.KontoID WHERE "
                       "s.ZaglavljeID = " +
                       ostest::kljuc(k.temeljnicaID)),
        "0292:0.0000:625.0000,4300:625.0000:0.0000");
    for (const auto& m : seam.shown())
        EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();

    // Filled before the loss is carried into capital, the statement cannot balance, and the
    // bookkeeper is told which accounts still hold the year's result.
    const auto rezultat = [this] {
        for (const auto& m : seam.shown())
            if (m.text.startsWith(QStringLiteral("Rezultat poslovne")))
                return m.text;
        return QString();
    };
    auto f = obrazac();
    ASSERT_TRUE(f);
    seam.clear();
    f->btnUcitaj->click();
    EXPECT_EQ(rezultat(),
              QStringLiteral("Rezultat poslovne 2026. godine (gubitak 625,00) nije prenesen u kapital. "
                             "Saldo na kraju godine imaju konta:\r\n- 4300 ") +
                  ostest::skalar("SELECT Naziv FROM KontniPlan WHERE Konto = '4300'") +
                  QStringLiteral(": 625,00 duguje\r\n\r\nDok se dobit ne proknjiži na konto 9500 ili "
                                 "gubitak na konto 9510, aktiva (AOP 065) i pasiva (AOP 123) ne mogu "
                                 "biti jednake."));
    knjizi({2026, 12, 31}, {{"9510", "625", "0"}, {"8400", "0", "625"}});

    // GFI-POD 2026 filled from the books.
    seam.clear();
    f->btnUcitaj->click();
    EXPECT_EQ(rezultat(), QString());
    const IznosiGfiPod i = f->Iznosi();
    for (int n = 1; n <= kBrojPozicija; ++n) {
        const bool prazanZbroj =
            !JeZbroj(n) || n == 180 || n == 181 || n == 184 || n == 185 || (n >= 192 && n <= 198);
        const QString zadano = prazanZbroj ? QString() : QString("0");
        const auto it = kOcekivano2026.find(n);
        EXPECT_EQ(i.b[size_t(n)], it == kOcekivano2026.end() ? zadano : QString::fromUtf8(it->second))
            << "AOP " << n << "b";
        EXPECT_EQ(i.a[size_t(n)], zadano) << "AOP " << n << "a";
    }
    EXPECT_EQ(i.b[65], i.b[123]);

    // The control rules find the statement balanced, and the workbook is written.
    QTemporaryDir mapa;
    f->cbUpisUXLSdatoteku->click();
    gfipodtest::predlozakGfiPod(mapa.filePath("ObrazacGFI-POD303.xlsx"));
    f->Edit("edtNazivDatoteke")->setText(mapa.filePath("ObrazacGFI-POD303.xlsx"));
    f->btnPrikazi->click();
    for (const auto& m : seam.shown()) {
        EXPECT_FALSE(m.text.contains("Ukupno aktiva (AOP 065)")) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains("ne upisuju u XLS")) << m.text.toStdString();
    }
    const QString datoteka = mapa.filePath("ObrazacGFI-POD303_ispunjeni.xlsx");
    ASSERT_TRUE(QFile::exists(datoteka));
    auto knjiga = excel::Workbook::open(datoteka);
    for (const auto& [n, vrijednost] : std::map<int, const char*>{
             {13, "2375"}, {63, "1250"}, {68, "5000"}, {86, "625"}, {141, "625"}, {280, "3000"}}) {
        const auto c = CelijaAop(n);
        ASSERT_TRUE(c) << n;
        EXPECT_EQ(knjiga->cellText(c->list, "J" + QString::number(c->red)).value_or("?"),
                  QString::fromUtf8(vrijednost))
            << "AOP " << n;
    }

    // Form DI of the year: the computer carries the AOP mark of its group and the run's values.
    assets::TfrmOsnovnaIspis di(nullptr, assets::VrstaIspisa::DugotrajnaImovina, ro);
    di.RunCreate();
    di.show();
    di.dtpOdDatuma->setText("1.1.2026");
    di.dtpDoDatuma->setText("31.12.2026");
    di.rbStavke.at(3)->setChecked(true);
    di.cbFormirajXmlDatoteku->click();
    ASSERT_TRUE(di.btnPrikaziClick());
    EXPECT_FALSE(seam.lastText().contains(QString::fromUtf8("Šifra AOP oznake")))
        << seam.lastText().toStdString();
    QFile xml(di.PutanjaXml());
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << xml.fileName().toStdString();
    const QString tekst = QString::fromUtf8(xml.readAll());
    for (const char* element :
         {"<NazivStvariIliPrava>Prijenosno računalo</NazivStvariIliPrava>",
          "<NabavnaVrijednost>3000.00</NabavnaVrijednost>", "<SvotaOtpisa>625.00</SvotaOtpisa>",
          "<KnjigVrijedNaKrajuGodine>2375.00</KnjigVrijedNaKrajuGodine>",
          "<SifraAopOznakeDugIm>013</SifraAopOznakeDugIm>"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(element))) << element << "\n" << tekst.toStdString();
}

// Tools on 0230 and a car on 0231, both named by the one correction account 0293 and both mapped
// to AOP 014, on the shipped data alone. The books of 2026, worked by hand:
//
//  date        account                                  debit      credit
//  02.01.2026  1000 Transakcijski račun               40.000,00               capital paid in
//              9000 Temeljni (upisani) kapital                    40.000,00
//  01.03.2026  0230 Alati, pogonski inventar           6.000,00               the tools bought
//              2200 Dobavljači u zemlji                            6.000,00
//  01.03.2026  0231 Transportna sredstva              24.000,00               the car bought
//              2200 Dobavljači u zemlji                           24.000,00
//  15.03.2026  2200 / 1000                            30.000,00   30.000,00   the supplier paid
//  31.12.2026  4300 Amortizacija / 0293 Akum. amort.   4.725,00    4.725,00   the fixed-asset run
//  31.12.2026  9510 Gubitak poslovne godine / 8400     4.725,00    4.725,00   the year's loss
//
// Depreciation, both put into use on 1 March, so depreciated from 1 April (9 months): the tools
// in the group "Nematerijalna imovina, oprema, vozila, strojevi" at 25 %: 9 / 12 x 6.000,00 x 25 %
// = 1.125,00; the car in "Osnovno stado, osobni automobili" at 20 %: 9 / 12 x 24.000,00 x 20 % =
// 3.600,00; 4.725,00 in all, one credit on 0293.
//
// GFI-POD 2026 (column b): 014 = 0230 + 0231 less 0293 once = 6.000 + 24.000 - 4.725 = 25.275
// (subtracting 0293 for each of its two accounts would give 20.550 and an unbalanced statement);
// 010 = 002 = 25.275; 063 = 037 = 40.000 - 30.000 = 10.000; 065 = 35.275. 068 = 40.000; 086 =
// 4.725, 084 = -4.725; 067 = 35.275 = 123. 141 = 131 = 178 = 4.725; 179 = 183 = -4.725; 181 =
// 185 = 4.725; the investments 281 (transport, 0231) = 24.000, 282 (tools, 0230) = 6.000, 278 =
// 30.000. The 2010 layout's position 14 is the same net amount: 25.275.
const std::map<int, const char*> kOcekivanoDvaSredstva = {
    {2, "25275"},   {10, "25275"},  {14, "25275"},  {37, "10000"}, {63, "10000"},  {65, "35275"},
    {67, "35275"},  {68, "40000"},  {84, "-4725"},  {86, "4725"},  {123, "35275"}, {131, "4725"},
    {141, "4725"},  {178, "4725"},  {179, "-4725"}, {181, "4725"}, {183, "-4725"}, {185, "4725"},
    {278, "30000"}, {281, "24000"}, {282, "6000"}};

TEST_F(Racunalo, ToolsAndACarOnOneCorrectionAccountSubtractItOnce) {
    const QString knjiga = QStringLiteral("Osnovna sredstva u upotrebi");
    knjizi({2026, 1, 2}, {{"1000", "40000", "0"}, {"9000", "0", "40000"}});
    knjizi({2026, 3, 1}, {{"0230", "6000", "0"}, {"2200", "0", "6000"}});
    knjizi({2026, 3, 1}, {{"0231", "24000", "0"}, {"2200", "0", "24000"}});
    knjizi({2026, 3, 15}, {{"2200", "30000", "0"}, {"1000", "0", "30000"}});
    kartica(knjiga, "Alati radionice", QStringLiteral("Nematerijalna imovina, oprema, vozila, strojevi"),
            "0293", {{1, QDate(2026, 3, 1), "Upotreba", "6000.00", {}, {}, {}}});
    kartica(knjiga, "Osobni automobil", QStringLiteral("Osnovno stado, osobni automobili"), "0293",
            {{1, QDate(2026, 3, 1), "Upotreba", "24000.00", {}, {}, {}}});
    delete forma;
    forma = nullptr;

    assets::Razdoblje godina;
    godina.godina = 2026;
    ASSERT_EQ(assets::Obracunaj(ostest::knjigovodja(), ro, godina), 2);
    const assets::RezultatKnjizenja k = assets::Proknjizi(
        ostest::knjigovodja(), ro, godina, {}, assets::ZadanePostavkeKnjizenja(ostest::knjigovodja()));
    EXPECT_EQ(k.ukupno, *rtl::Currency::parse("4725.00"));
    EXPECT_EQ(
        ostest::skalar("SELECT string_agg(kp.Konto || ':' || s.Dugovni || ':' || s.Potrazni, ',' ORDER BY "
                       "kp.Konto) FROM FinancijskoStavke s JOIN KontniPlan kp ON kp.ID = s.KontoID WHERE "
                       "s.ZaglavljeID = " +
                       ostest::kljuc(k.temeljnicaID)),
        "0293:0.0000:4725.0000,4300:4725.0000:0.0000");
    knjizi({2026, 12, 31}, {{"9510", "4725", "0"}, {"8400", "0", "4725"}});
    for (const auto& m : seam.shown())
        EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();

    auto f = obrazac();
    ASSERT_TRUE(f);
    f->btnUcitaj->click();
    const IznosiGfiPod i = f->Iznosi();
    for (int n = 1; n <= kBrojPozicija; ++n) {
        const bool prazanZbroj =
            !JeZbroj(n) || n == 180 || n == 181 || n == 184 || n == 185 || (n >= 192 && n <= 198);
        const QString zadano = prazanZbroj ? QString() : QString("0");
        const auto it = kOcekivanoDvaSredstva.find(n);
        EXPECT_EQ(i.b[size_t(n)], it == kOcekivanoDvaSredstva.end() ? zadano : QString::fromUtf8(it->second))
            << "AOP " << n << "b";
    }

    // Balanced: the control rules let the statement into the workbook.
    QTemporaryDir mapa;
    f->cbUpisUXLSdatoteku->click();
    gfipodtest::predlozakGfiPod(mapa.filePath("ObrazacGFI-POD303.xlsx"));
    f->Edit("edtNazivDatoteke")->setText(mapa.filePath("ObrazacGFI-POD303.xlsx"));
    f->btnPrikazi->click();
    for (const auto& m : seam.shown()) {
        EXPECT_FALSE(m.text.contains("Ukupno aktiva (AOP 065)")) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains("ne upisuju u XLS")) << m.text.toStdString();
    }
    EXPECT_TRUE(QFile::exists(mapa.filePath("ObrazacGFI-POD303_ispunjeni.xlsx")));

    // The 2010 layout reads the same books: its position 14 is net of 0293 once.
    IznosiGfiPod stari;
    v2009::PopuniIzKnjiga(ostest::knjigovodja(), ro, 2026, stari);
    EXPECT_EQ(stari.b[14], QStringLiteral("25275"));
}

} // namespace
