// A new installation's year: a d.o.o. in the VAT system made as a new user makes it, on a database
// holding only what the installation ships (the first run's routine loads the initial data), the
// entity, its main account, unit, clerk, partners and goods typed by the administrator into their
// registers' windows and saved by them, the work done by program users made by KreirajKorisnika
// with the rights of their job (the HR and payroll clerk, the sales clerk, the bookkeeper): the
// invoices saved, closed and posted by the sales and ledger routines, the received invoice's
// voucher entered in the journal window and its book entry made in the dialog the journal opens,
// the employees' residence and pay account typed into the employee record, the payroll calculated
// by its routines. Every statutory output is made by its generator, checked against its official
// schema and against the hand table below, worked from the rules in force, not from the program's
// steps.
//
// The company: "Godina Prva d.o.o." (OIB 55310123453, Ilica 20, Zagreb, in the VAT system, a legal
// person), its main account HR3623400091101234567 at Privredna banka Zagreb (PBZGHR2X). The
// employees: Ivo (Ilica 5, 10000 Zagreb, paid to Zagrebačka banka) and Ema (Korzo 1, 51000 Rijeka,
// paid to Raiffeisenbank Austria); the payer's model of the net pay orders, HR67 (a reference by
// the payer's OIB), as the shipped banks carry it.
//
// The payroll of 2026 (income tax and contributions acts as in force in 2026). January has 22
// weekdays, of them 1 January (Thursday) and 6 January (Tuesday) public holidays: 20 working days
// of 8 hours = 160 hours; gross = the work place's points at a point value of 1 for the month's
// hours. Both employees work in Zagreb, full time, both pension pillars, no children (personal
// allowance 600,00); the tax at the rates of the municipality of residence (the tax
// administration's table: Zagreb 23 % / 33 % since 2025, Rijeka 20 % / 25 % from 1 January 2026,
// the higher rate above 5.000,00 of monthly base):
//
// |                                | Zagreb (Ivo)  | Rijeka (Ema)  |
// |--------------------------------|---------------|---------------|
// | residence code (JOPPD 2)       | 01333         | 03735         |
// | gross                          |      2.000,00 |      8.000,00 |
// | pension I 15 %                 |        300,00 |      1.200,00 |
// | pension II 5 %                 |        100,00 |        400,00 |
// | income (gross - pensions)      |      1.600,00 |      6.400,00 |
// | personal allowance             |        600,00 |        600,00 |
// | tax base                       |      1.000,00 |      5.800,00 |
// | tax 1.000 x 23 %               |        230,00 |               |
// | tax 5.000 x 20 % + 800 x 25 %  |               |      1.200,00 |
// | payout (income - tax)          |      1.370,00 |      5.200,00 |
// | health 16,5 % (on the gross)   |        330,00 |      1.320,00 |
//
// The same gross is paid each month: the run's hours are the month's working hours (weekdays less
// the public holidays that fall on them, 8 hours a day; 25 June is a memorial day since 2020, not
// a holiday), and each line is paid for all of them, so the points give the whole gross, and every
// amount of the table and of the JOPPD's page A holds for each month. The months paid (each paid on the 10th
// of the month after; the JOPPD's mark is the year's two digits and the payment day's number in the year,
// 2026 not a leap year):
//
// | month     | weekdays | holidays on them                   | hours | paid       | day | mark  |
// |-----------|----------|------------------------------------|-------|------------|-----|-------|
// | January   | 22       | 1 Jan, 6 Jan                       | 160   | 10.02.2026 |  41 | 26041 |
// | February  | 20       | -                                  | 160   | 10.03.2026 |  69 | 26069 |
// | March     | 22       | - (Easter Monday is 6 April)       | 176   | 10.04.2026 | 100 | 26100 |
// | June      | 22       | 4 Jun (Corpus Christi), 22 Jun     | 160   | 10.07.2026 | 191 | 26191 |
// | September | 22       | -                                  | 176   | 10.10.2026 | 283 | 26283 |
//
// JOPPD of each month (January's mark 26041, paid on 10 February 2026, the year's 41st day); page
// A: tax (V.1) 230,00 + 1.200,00 = 1.430,00; pension I (VI.1.1) 1.500,00; pension II (VI.2.1) 500,00; health
// (VI.3.1) 1.650,00; 2 persons, 2 lines. Payment orders: contributions pension I 1.500,00 to
// HR1210010051863000160, pension II 500,00 to HR7610010051700036001, health 1.650,00 to HR6510010051550100001
// (3.650,00); the tax to each municipality of residence, Zagreb 230,00 to HR1110010051713312009 and
// Rijeka 1.200,00 to HR8310010051737312005 (1.430,00); the payouts to the employees' accounts, Ivo 1.370,00
// to HR3523600003101234561 and Ema 5.200,00 to HR2524840081106543210 (6.570,00). Together 11.650,00 = the two
// gross amounts 10.000,00 + health 1.650,00.
#include "apps/welmo/tests/GodinaNoveInstalacije.h"
#include "apps/welmo/tests/ObrazacPDVGodine.h"
#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "ledger/knjizenje/tests/UnosTemeljnice.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"
#include "masterdata/Modul.h"
#include "masterdata/PravilaDjelatnika.h"
#include "masterdata/PravilaPoslovneJedinice.h"
#include "masterdata/PravilaPoslovnogPartnera.h"
#include "masterdata/PravilaPoslovnogSubjekta.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "payroll/nalozi/NaloziPlaca.h"
#include "payroll/nalozi/TfrmPlaceIspisNalozi.h"
#include "payroll/obrasci/tests/Joppd.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ShemaXML.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <memory>
#include <vector>

using namespace joppdtest;
using godinatest::GodinaNoveInstalacije;
using godinatest::kRacunTvrtke;
using payroll::nalozi::VrstaNaloga;

namespace {

TEST_F(GodinaNoveInstalacije, EachMonthsPayrollOfAZagrebAndARijekaResidentFilesItsJoppdAndPaymentOrders) {
    const QString ro = tvrtka();
    ASSERT_FALSE(ro.isEmpty());
    EXPECT_EQ(skalar(referent(), "SELECT Naziv FROM RadneOrganizacije WHERE ID = '" + ro + "'"),
              "Godina Prva d.o.o.");
    const struct {
        const char *prezime, *prebivaliste, *bruto, *mio1, *mio2, *zdravstveno, *dohodak, *osnovica, *porez,
            *isplata;
    } tablica[] = {
        {"Ivo", "01333", "2000.00", "300.00", "100.00", "330.00", "1600.00", "1000.00", "230.00", "1370.00"},
        {"Ema", "03735", "8000.00", "1200.00", "400.00", "1320.00", "6400.00", "5800.00", "1200.00",
         "5200.00"}};
    const struct {
        int mjesec;
        const char *sati, *oznaka;
        QDate isplata;
    } mjeseci[] = {{1, "160.00", "26041", QDate(2026, 2, 10)},
                   {2, "160.00", "26069", QDate(2026, 3, 10)},
                   {3, "176.00", "26100", QDate(2026, 4, 10)},
                   {6, "160.00", "26191", QDate(2026, 7, 10)},
                   {9, "176.00", "26283", QDate(2026, 10, 10)}};
    QString ivo, ema;
    for (const auto& m : mjeseci) {
        SCOPED_TRACE(m.mjesec);
        // The payroll clerk's run of the month, as the calculation window proposes it.
        const QString run = obracunMjeseca(2026, m.mjesec, ro);
        EXPECT_EQ(mjesecnaSatnica, m.sati);
        if (ivo.isEmpty()) {
            ivo = zaposlenik("Ivo", 11, "Zagreb", 2000, "Ilica 5", "10000", "ZABA", "HR3523600003101234561");
            ema = zaposlenik("Ema", 12, "Rijeka", 8000, "Korzo 1", "51000", "RZBH", "HR2524840081106543210");
            upisiStrucnuSpremu("SSS");
        }
        ASSERT_NO_FATAL_FAILURE(isplati(run, {ivo, ema}, id("PlacaVrsteZarada", "Naziv = 'Plaća'")));

        payroll::obrasci::ObrazacJOPPD j(referent(), ro, "Plaće");
        payroll::obrasci::IzborJOPPD izbor;
        izbor.Obracuni = {run};
        izbor.VrstaIzvjesca = payroll::obrasci::kPrvoIzvjesce;
        ASSERT_TRUE(j.Obradi(izbor)) << j.Poruka().toStdString();
        ASSERT_EQ(j.Linije().size(), 2u);
        for (const auto& o : tablica) {
            SCOPED_TRACE(o.prezime);
            const payroll::obrasci::LinijaB* l = nullptr;
            for (const auto& x : j.Linije())
                if (x.p5 == QStringLiteral("Test ") + QString::fromLatin1(o.prezime))
                    l = &x;
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->p2, o.prebivaliste);
            EXPECT_EQ(l->p3, "01333");
            EXPECT_EQ(l->p61, "0001");
            EXPECT_EQ(l->p62, "0001");
            EXPECT_EQ(iznos(l->p10), m.sati);
            EXPECT_EQ(iznos(l->p11), o.bruto);
            EXPECT_EQ(iznos(l->p12), o.bruto);
            EXPECT_EQ(iznos(l->p121), o.mio1);
            EXPECT_EQ(iznos(l->p122), o.mio2);
            EXPECT_EQ(iznos(l->p123), o.zdravstveno);
            EXPECT_EQ(iznos(l->p133), o.dohodak);
            EXPECT_EQ(iznos(l->p134), "600.00");
            EXPECT_EQ(iznos(l->p135), o.osnovica);
            EXPECT_EQ(iznos(l->p141), o.porez);
            EXPECT_EQ(l->p161, "1");
            EXPECT_EQ(iznos(l->p162), o.isplata);
        }
        EXPECT_EQ(j.A().OznakaIzvjesca, m.oznaka);
        EXPECT_EQ(j.A().BrojOsoba, 2);
        EXPECT_EQ(j.A().BrojRedaka, 2);
        const payroll::obrasci::SumeStraneA& a = j.Sume();
        EXPECT_EQ(iznos(a.V1), "1430.00");
        EXPECT_EQ(iznos(a.VI1[0]), "1500.00");
        EXPECT_EQ(iznos(a.VI2[0]), "500.00");
        EXPECT_EQ(iznos(a.VI3[0]), "1650.00");
        EXPECT_TRUE(j.ProvjereStraneB().isEmpty()) << j.ProvjereStraneB().join(" | ").toStdString();
        const QString joppd = mapa.filePath(QStringLiteral("ObrazacJOPPD-%1.xml").arg(m.mjesec));
        QString poruka;
        ASSERT_TRUE(j.ZapisiXml(joppd, true, &poruka)) << poruka.toStdString();
        EXPECT_EQ(testsupport::greskeSheme(joppd, shema()), QString());

        // The payment orders of the run and their SEPA files, against the banks' official schema.
        if (m.mjesec == 1)
            for (const char* banka : {"ZABA", "RZBH"})
                ASSERT_NO_FATAL_FAILURE(modelZaduzenja(QString::fromLatin1(banka)));
        const QString dan = m.isplata.toString("yyyyMMdd");
        const struct {
            VrstaNaloga vrsta;
            QString msgId;
            QStringList ocekivani;
        } vrste[] = {{VrstaNaloga::Doprinosi,
                      "UN" + dan + "0001",
                      {"HR1210010051863000160 1500.00", "HR6510010051550100001 1650.00",
                       "HR7610010051700036001 500.00"}},
                     {VrstaNaloga::Porezi,
                      "UN" + dan + "0002",
                      {"HR1110010051713312009 230.00", "HR8310010051737312005 1200.00"}},
                     {VrstaNaloga::NetoPlaca,
                      "UN" + dan + "0003",
                      {"HR2524840081106543210 5200.00", "HR3523600003101234561 1370.00"}}};
        for (const auto& v : vrste) {
            SCOPED_TRACE(v.msgId.toStdString());
            const auto [redovi, put] = nalozi(run, v.vrsta, v.msgId, m.isplata);
            EXPECT_EQ(redovi, v.ocekivani);
            ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
            EXPECT_EQ(testsupport::greskeSheme(put, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                        "/xsd/pain001-hr/scthr-pain.001.001.09.xsd"),
                      QString());
        }
    }
}

// January 2026 trade (VAT at 25 % and 13 %, amounts to the cent):
//   invoice 1 to "Kupac Jedan d.o.o." of 12 January: Stol 4 x 250,00 = 1.000,00, VAT 25 % 250,00,
//   total 1.250,00;
//   invoice 2 to the same buyer of 20 January: Knjiga 10 x 20,00 = 200,00, VAT 13 % 26,00, total
//   226,00;
//   the received invoice R-5/2026 of "Dobavljač Jedan d.o.o." of 15 January: material 500,00, VAT
//   25 % 125,00, total 625,00; its voucher "Ulazni računi": 2200 credit 625,00, 4000 debit 500,00,
//   1400 debit 125,00; its input-VAT book row 625,00 = 500,00 + 125,00 (deductible).
// The VAT return of January 2026: II.2 (13 %) 200,00 / 26,00, II.3 (25 %) 1.000,00 / 250,00;
// section II 1.200,00 / 276,00; III.3 (25 %) 500,00 / 125,00, section III 125,00; line IV, the
// tax payable, 276,00 - 125,00 = 151,00.
TEST_F(GodinaNoveInstalacije, JanuaryTradeFilesAVatReturnEqualToTheHandTable) {
    const QString ro = tvrtka();
    // The administrator's registers, each row saved by its window: the unit that sells, its clerk,
    // the buyer and the goods.
    const auto [pj, fakturira] = jedinicaIDjelatnica(ro);
    const QString kupac = partner("Kupac Jedan d.o.o.", "69435151530");
    const QString stol = roba("Stol", "STOL", "PDV25"), knjiga = roba("Knjiga", "KNJIGA", "PDV13");

    // The sales clerk's two invoices of January, saved and closed by the sales rules.
    auto prodaja = korisnik("prodaja", {"Prodaja"});
    const QString racuni = id("FakturiranjeDokumenti", "Naziv = 'Računi'");
    const struct {
        QString roba;
        const char *naziv, *pdv;
        double q, c, v;
        QDate datum;
        const char* ukupno;
    } racun[] = {{stol, "Stol", "PDV25", 4, 250, 25, QDate(2026, 1, 12), "1250.00"},
                 {knjiga, "Knjiga", "PDV13", 10, 20, 13, QDate(2026, 1, 20), "226.00"}};
    for (const auto& r : racun) {
        const QString s = GodinaNoveInstalacije::racun(*prodaja, ro, pj, fakturira, kupac, r.roba, r.naziv,
                                                       r.pdv, r.q, r.c, r.v, r.datum);
        EXPECT_EQ(
            skalar(*prodaja, "SELECT IznosUkupnoPotrazuje::numeric(19, 2) FROM FakturiranjeZaglavlja WHERE "
                             "ID = '" +
                                 s + "'"),
            r.ukupno);
    }
    EXPECT_EQ(sales::dokumenti::PravilaGotovinskogRacuna(*prodaja).ZakljuciViseDokumenata(
                  "Fakturiranje", ro, racuni, pj, {}, QDate(2026, 1, 1), QDate(2026, 1, 31)),
              2);

    // The bookkeeper posts the month's invoices by the rules the installation ships.
    auto knjige = korisnik("knjige", {"Financijsko knjigovodstvo"});
    testsupport::postaviRazdobljeKnjizenja(*knjige, "2026-01-01", "2026-12-31");
    QStringList javljeno;
    ledger::automatsko::OkruzenjeKnjizenja o{
        *knjige, ro, knjige->Params().User, QDate(2026, 1, 31), [&](const QString& t) { javljeno << t; }, {}};
    {
        ledger::automatsko::AutomatskoKnjizenje k(o);
        EXPECT_EQ(k.KnjiziIzlazneRacune({}, racuni, true, QDate(2026, 1, 1), QDate(2026, 1, 31), true), 2)
            << javljeno.join(" | ").toStdString();
    }

    // The supplier's invoice booked by the bookkeeper: the voucher "Ulazni računi" entered in the
    // journal window, the input-VAT book's entry the journal opens for the supplier's item
    // confirmed, and opened again from the item and confirmed as it stands.
    const QString dobavljac = partner("Dobavljač Jedan d.o.o.", "33392005961");
    ledger::pdv::registriraj(framework::FormRegistry::instance());
    const int uid = skalar(*knjige, "SELECT uid FROM sysusers WHERE login = session_user::citext").toInt();
    ledger::pdv::okruzenje().RadnaOrganizacijaID = [ro] { return ro; };
    ledger::pdv::okruzenje().KorisnikID = [uid] { return uid; };
    koristi(*knjige);
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    const QString login = knjige->Params().User;
    framework::dokumentServisi().Korisnik = [login] { return login; };
    const auto potvrdiKnjigu = [&] {
        seam.onDialog([&](QDialog& d) {
            d.show();
            auto* potvrdi = d.findChild<QPushButton*>("btnPotvrdi");
            EXPECT_NE(potvrdi, nullptr);
            if (potvrdi)
                potvrdi->click();
            return d.result();
        });
    };
    potvrdiKnjigu();
    const QString obveza =
        knjizenjetest::UnosTemeljnice("URA", "Ulazni računi", seam)
            .unesi(QDate(2026, 1, 15), "R-5/2026",
                   {{"2200", "0", "625", dobavljac}, {"4000", "500", "0"}, {"1400", "125", "0"}})
            .second;
    ASSERT_FALSE(obveza.isEmpty());
    potvrdiKnjigu();
    ASSERT_TRUE(knjigepdvtest::otvoriKnjiguStavke("TfrmFinancijskoURA", obveza))
        << seam.lastText().toStdString();
    EXPECT_EQ(
        skalar(*knjige, "SELECT concat_ws(' ', UkupniIznos::numeric(19, 2), Osnovica25::numeric(19, 2), "
                        "Pretporez25MSO::numeric(19, 2)) FROM FinancijskoURA WHERE StavkaID = '" +
                            obveza + "'"),
        "625.00 500.00 125.00")
        << seam.lastText().toStdString();

    // The VAT return of January made by its form as the bookkeeper, its file against the schema.
    QTemporaryDir program;
    QDir(program.path()).mkdir("izvjestaji");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = program.path() + "/";
    env.currentEntityId = [ro] { return "{" + ro.toUpper() + "}"; };
    std::vector<std::unique_ptr<QWidget>> prozori;
    env.openMdiForm = [&](QWidget* w) { prozori.emplace_back(w); };
    env.connection = knjige.get();
    koristi(*knjige);
    const godinatest::PoljeObrascaPDV obrazac[] = {{"edt202osn", "200,00"},   {"edt202pdv", "26,00"},
                                                   {"edt203osn", "1.000,00"}, {"edt203pdv", "250,00"},
                                                   {"edt200osn", "1.200,00"}, {"edt200pdv", "276,00"},
                                                   {"edt303osn", "500,00"},   {"edt303pdv", "125,00"},
                                                   {"edt300pdv", "125,00"},   {"edt400pdv", "151,00"}};
    QByteArray b;
    ASSERT_NO_FATAL_FAILURE(godinatest::obrazacPDV(prozori, seam, "Financijsko knjigovodstvo",
                                                   QDate(2026, 1, 1), QDate(2026, 1, 31), obrazac, b));
    for (const char* dio : {"<Vrijednost>200.00</Vrijednost>\r\n      <Porez>26.00</Porez>",
                            "<Vrijednost>1000.00</Vrijednost>\r\n      <Porez>250.00</Porez>",
                            "<Vrijednost>500.00</Vrijednost>\r\n      <Porez>125.00</Porez>",
                            "    <Podatak400>151.00</Podatak400>", "<Naziv>Godina Prva d.o.o.</Naziv>"})
        EXPECT_TRUE(b.contains(dio)) << dio;
    koristi(referent());
    env.connection = &referent();
}

} // namespace
