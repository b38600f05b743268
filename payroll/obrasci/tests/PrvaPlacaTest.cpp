// A new installation's first payroll: a Zagreb d.o.o. pays January 2026 on the rows a new
// database ships (wage kind "Plaća" with its JOPPD codes, the contribution and tax groups, the
// municipality's rates, the allowance coefficients, the work places and the public holidays),
// the payroll clerk adding only what the program asks for; the amounts against the hand table
// below, the JOPPD line with the codes of a salary, its file against the official schema, and
// the refusal of a return whose wage kind has no codes.
//
// Hand table, January 2026 (income tax and contributions acts as in force in 2026; Zagreb's
// rates of the shipped row valid since 1 January 2025: 23 % and 33 % above 5.000,00 a month):
// the month has 22 weekdays, of them 1 January (Thursday) and 6 January (Tuesday) public
// holidays: 20 working days of 8 hours = 160 hours. Gross = points 2.000 x qualification
// coefficient 1 x work coefficient 1 x point value 1 x 160 hours / 160 hours = 2.000,00.
//
// |                               | no child  | one child |
// |-------------------------------|-----------|-----------|
// | gross                         |  2.000,00 |  2.000,00 |
// | pension I 15 %                |    300,00 |    300,00 |
// | pension II 5 %                |    100,00 |    100,00 |
// | income (gross - pensions)     |  1.600,00 |  1.600,00 |
// | allowance 600,00 x (1 + 0,5)  |    600,00 |    900,00 |
// | tax base                      |  1.000,00 |    700,00 |
// | tax 23 %                      |    230,00 |    161,00 |
// | payout (income - tax)         |  1.370,00 |  1.439,00 |
// | health 16,5 % (on the gross)  |    330,00 |    330,00 |
//
// The first child's coefficient 0,5 of the personal allowance gives the factor 0,5 (without
// it the allowance would be 600,00 and the tax 69,00 higher).
#include "payroll/obracun/IzborDjelatnika.h"
#include "payroll/obrasci/tests/Joppd.h"
#include "testsupport/ShemaXML.h"

using namespace joppdtest;
using namespace payroll::obrasci;

namespace {

class PrvaPlaca : public JoppdTest {};

IzborJOPPD PrvoIzvjesce(const QString& run) {
    IzborJOPPD i;
    i.Obracuni = {run};
    i.VrstaIzvjesca = kPrvoIzvjesce;
    return i;
}

} // namespace

TEST_F(PrvaPlaca, AZagrebSalaryOfJanuary2026OnTheShippedRowsGivesTheHandTableAndAValidJoppd) {
    const QString run = obracunMjeseca(2026, 1);
    EXPECT_EQ(funkcije::RadniDaniMjeseca(2026, 1), 20);
    EXPECT_EQ(mjesecnaSatnica, "160.00");
    const QString bez = zaposli("BezDjece", oib(1), false);
    const QString s = zaposli("SDjetetom", oib(2), true);

    // The shipped qualifications carry no coefficient and base. The lines are still to be entered,
    // so the picker lets the employees in and names what a wage kind in hours lacks and where it
    // is written; once written there, it names nothing.
    payroll::obracun::IzborDjelatnika izbor(referent());
    const QList<payroll::obracun::DjelatnikZaIzbor> lista = izbor.Djelatnici(run);
    ASSERT_EQ(lista.size(), 2) << izbor.Greska().toStdString();
    const payroll::obracun::NalazIzbora nalaz = payroll::obracun::IzborDjelatnika::Provjeri(lista);
    EXPECT_EQ(nalaz.greska, QString());
    ASSERT_EQ(nalaz.upozorenja.size(), 1);
    EXPECT_TRUE(nalaz.upozorenja[0].startsWith(
        "Ovi podaci nedostaju za obračun u satima: \r\n\r\nBezDjece, Test: koeficijent stručne "
        "spreme\r\nSDjetetom, Test: koeficijent stručne spreme\r\n"))
        << nalaz.upozorenja[0].toStdString();
    EXPECT_TRUE(nalaz.upozorenja[0].endsWith("\r\nKoeficijent upišite uz stručnu spremu djelatnika: Plaće > "
                                             "Matični podaci > Matični podaci > Stručne spreme."))
        << nalaz.upozorenja[0].toStdString();
    upisiStrucnuSpremu("SSS");
    EXPECT_EQ(payroll::obracun::IzborDjelatnika::Provjeri(izbor.Djelatnici(run)).upozorenja, QStringList());

    isplati(run, {bez, s}, id("PlacaVrsteZarada", "Naziv = 'Plaća'"));

    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(PrvoIzvjesce(run))) << j.Poruka().toStdString();
    ASSERT_EQ(j.Linije().size(), 2u);
    struct Ocekivano {
        const char *prezime, *odbitak, *osnovica, *porez, *isplata;
    };
    const Ocekivano tablica[] = {{"BezDjece", "600.00", "1000.00", "230.00", "1370.00"},
                                 {"SDjetetom", "900.00", "700.00", "161.00", "1439.00"}};
    for (const Ocekivano& o : tablica) {
        SCOPED_TRACE(o.prezime);
        const LinijaB* l = nullptr;
        for (const LinijaB& x : j.Linije())
            if (x.p5 == QStringLiteral("Test ") + QString::fromUtf8(o.prezime))
                l = &x;
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->p2, "01333");
        EXPECT_EQ(l->p3, "01333");
        EXPECT_EQ(l->p61, "0001");
        EXPECT_EQ(l->p62, "0001");
        EXPECT_EQ(l->p8, "3");
        EXPECT_EQ(iznos(l->p10), "160.00");
        EXPECT_EQ(iznos(l->p11), "2000.00");
        EXPECT_EQ(iznos(l->p12), "2000.00");
        EXPECT_EQ(iznos(l->p121), "300.00");
        EXPECT_EQ(iznos(l->p122), "100.00");
        EXPECT_EQ(iznos(l->p123), "330.00");
        EXPECT_EQ(iznos(l->p133), "1600.00");
        EXPECT_EQ(iznos(l->p134), o.odbitak);
        EXPECT_EQ(iznos(l->p135), o.osnovica);
        EXPECT_EQ(iznos(l->p141), o.porez);
        EXPECT_EQ(l->p151, "0");
        EXPECT_EQ(l->p161, "1");
        EXPECT_EQ(iznos(l->p162), o.isplata);
    }
    // Page A: tax 230,00 + 161,00; pensions 2 x 300,00 and 2 x 100,00; health 2 x 330,00.
    const SumeStraneA& a = j.Sume();
    EXPECT_EQ(iznos(a.V1), "391.00");
    EXPECT_EQ(iznos(a.VI1[0]), "600.00");
    EXPECT_EQ(iznos(a.VI2[0]), "200.00");
    EXPECT_EQ(iznos(a.VI3[0]), "660.00");

    const QString put = mapa.filePath("ObrazacJOPPD.xml");
    QString poruka;
    ASSERT_TRUE(j.ZapisiXml(put, true, &poruka)) << poruka.toStdString();
    EXPECT_EQ(testsupport::greskeSheme(put, shema()), QString());
}

TEST_F(PrvaPlaca, AWageKindWithoutItsCodesIsRefusedNamingItAndTheEmployee) {
    // A bonus entered in the registry "Vrste zarada" without the codes of 6.1 and 6.2.
    otvori("TfrmPlaceVrsteZarada");
    novi();
    polje("Naziv", "Nagrada bez oznaka");
    polje("JMZaradaID", id("PlacaJMZarada", "Naziv = 'Iznos bruto'"));
    polje("ObracunDoprinosa", true);
    polje("ObracunPoreza", true);
    polje("KoeficijentVrsteZarada", 1);
    polje("NaloziVrstaOsobnogPrimanjaID", id("NaloziVrsteOsobnihPrimanja", "Oznaka = '100'"));
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    zatvori();
    upisiStrucnuSpremu("SSS");

    const QString run = obracunMjeseca(2026, 2);
    const QString d = zaposli("Nagradjeni", oib(3), false);
    isplati(run, {d}, id("PlacaVrsteZarada", "Naziv = 'Nagrada bez oznaka'"));
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    EXPECT_FALSE(j.Obradi(PrvoIzvjesce(run)));
    EXPECT_EQ(j.Poruka(),
              "Nisu ažurirani ovi podaci:\r\n\r\n- oznake stjecatelja (6.1) i primitka (6.2) vrste "
              "zarade \"Nagrada bez oznaka\" za: TestNagradjeni (Plaće > Matični podaci > Vrste "
              "zarada)\r\n");
    EXPECT_TRUE(j.Linije().empty());
}

// A full-time salary entered by its gross on the shipped kind "Bruto plaća" (8.000,00 in April
// 2026) with no hours typed on its line: 10. is 0 and page B's checks warn, naming the employee
// and where the hours are typed (the file is still written; a line in hours has no such warning).
TEST_F(PrvaPlaca, ASalaryByItsGrossWithoutHoursIsWarnedOnPageB) {
    const QString run = obracunMjeseca(2026, 4);
    const QString d = zaposli("BrutoBezSati", oib(5), false);
    const QString h = calc.DodajDjelatnika(run, d);
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    calc.DodajStavku(h, id("PlacaVrsteZarada", "Naziv = 'Bruto plaća'"), QStringLiteral("8000"));
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(PrvoIzvjesce(run))) << j.Poruka().toStdString();
    ASSERT_EQ(j.Linije().size(), 1u);
    EXPECT_EQ(j.Linije()[0].p9, "1");
    EXPECT_EQ(iznos(j.Linije()[0].p10), "0.00");
    EXPECT_EQ(iznos(j.Linije()[0].p12), "8000.00");
    EXPECT_EQ(
        j.ProvjereStraneB(),
        QStringList{"Ovo su greške upozorenja, XML će proći provjeru:\r\n\r\n- Test BrutoBezSati - broj "
                    "sati rada (10.) je 0: sate rada upišite u stavci plaće (stupac \"Sati\"), inače "
                    "ostaje 0.\r\n"});
}

// A Zagreb salary of 970,00 (points 970) in March 2026: the first-pillar base is reduced at this
// one employer by 0,5 x (1.300,00 - 970,00) = 165,00 to 805,00, MIO I 15 % = 120,75, MIO II 5 % of
// 970,00 = 48,50. Its line carries 7.2 = "1" (reduced at one employer) beside 12.9 = 165,00, and
// the hours of the month (22 weekdays less none: 176). A file that cannot be written (its folder
// does not exist) closes nothing; once it is written, the run is closed.
TEST_F(PrvaPlaca, ALowSalaryReportsItsReductionCodeAndItsRunClosesOnlyWithItsFile) {
    const QString run = obracunMjeseca(2026, 3);
    upisiStrucnuSpremu("SSS");
    const QString d = zaposli("Niska970", oib(4), false, QStringLiteral("Zagreb"), entitet(), 970);
    isplati(run, {d}, id("PlacaVrsteZarada", "Naziv = 'Plaća'"));

    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(PrvoIzvjesce(run))) << j.Poruka().toStdString();
    ASSERT_EQ(j.Linije().size(), 1u);
    const LinijaB& l = j.Linije().front();
    EXPECT_EQ(iznos(l.p11), "970.00");
    EXPECT_EQ(iznos(l.p121), "120.75");
    EXPECT_EQ(iznos(l.p122), "48.50");
    EXPECT_EQ(iznos(l.p129), "165.00");
    EXPECT_EQ(l.p72, "1");
    EXPECT_EQ(iznos(l.p10), "176.00");

    const auto zatvoren = [&] {
        return skalar(referent(), "SELECT coalesce(PlacaObracunata, 0)::text FROM PlacaObracunParametri "
                                  "WHERE ID = '" +
                                      run + "'");
    };
    QString poruka;
    EXPECT_FALSE(j.ZapisiXml(mapa.filePath("nema/ObrazacJOPPD.xml"), true, &poruka));
    EXPECT_TRUE(poruka.startsWith("XML datoteka NIJE formirana.\r\n")) << poruka.toStdString();
    EXPECT_EQ(zatvoren(), "0");
    const QString put = mapa.filePath("ObrazacJOPPD-ozujak.xml");
    ASSERT_TRUE(j.ZapisiXml(put, true, &poruka)) << poruka.toStdString();
    EXPECT_EQ(testsupport::greskeSheme(put, shema()), QString());
    EXPECT_EQ(zatvoren(), "1");
}
