// Travel orders as the clerk who keeps them writes them: a program user with the rights of
// "Putni nalozi" (and of human resources, whose form enters the travellers). The arithmetic of the
// lines against hand-worked tables, a three-day order entered through the form with its figures and
// print checked against a hand-worked account, the numbering of two workstations at once, the
// refusals of the form, the rights the database holds (also over the other-income groups), the
// settings' history and the print by period.
#include "payroll/putni/PutniNalozi.h"
#include "framework/Guard.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookupForm.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "payroll/drugidohodak/TfrmDrugiDohociSkupineDjelatnika.h"
#include "payroll/hr/tests/Kadrovska.h"
#include "payroll/putni/IspisPutnogNaloga.h"
#include "payroll/putni/Izracuni.h"
#include "payroll/putni/Registri.h"
#include "payroll/putni/TfrmPutniNaloziIspisDokumenata.h"
#include "payroll/putni/TfrmPutniNaloziKnjizenje.h"
#include "payroll/putni/TfrmPutniNaloziPostavke.h"
#include "platform/ado/ActingScope.h"
#include "testsupport/IstodobneVeze.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>
#include <QUuid>
#include <functional>

using payroll::putni::TfrmPutniNaloziKnjizenje;
using rtl::Currency;

namespace {

Currency c(const char* t) {
    return *Currency::parse(QString::fromLatin1(t));
}

// --- the arithmetic of the lines, hand-worked ---

TEST(PutniNaloziIzracuni, PerDiemsFollowTheHoursAway) {
    struct Slucaj {
        QDateTime od, doV;
        int sati;
        double dnevnica;
    } slucajevi[] = {
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 2}, {15, 59}}, 7, 0},
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 2}, {16, 0}}, 8, 0.5},
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 2}, {20, 0}}, 12, 1},
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 2}, {8, 0}}, 0, 0},
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 3}, {8, 0}}, 24, 1},
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 4}, {7, 0}}, 47, 1},
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 4}, {8, 0}}, 48, 2},
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 3}, {20, 0}}, 36, 1},
        // The hours of a trial's trips: the minutes and seconds over the whole hours are cut off, and
        // the part of a day over the whole days adds nothing (34 h are one per diem, not 1,5).
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 2}, {15, 30}}, 7, 0},
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 2}, {20, 0, 36}}, 12, 1},
        {{{2027, 1, 2}, {0, 0}}, {{2027, 1, 3}, {6, 0}}, 30, 1},
        {{{2027, 1, 2}, {0, 0}}, {{2027, 1, 3}, {10, 0}}, 34, 1},
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 3}, {20, 30}}, 36, 1},
        // Across a month's and a year's end.
        {{{2026, 1, 31}, {22, 30}}, {{2026, 2, 1}, {10, 29}}, 11, 0.5},
        {{{2025, 12, 31}, {18, 0}}, {{2026, 1, 1}, {6, 0}}, 12, 1},
        // A return before the departure.
        {{{2026, 3, 2}, {8, 0}}, {{2026, 3, 1}, {8, 0}}, 0, 0},
    };
    for (const Slucaj& s : slucajevi) {
        const int sati = payroll::putni::SatiDnevnice(s.od, s.doV);
        EXPECT_EQ(sati, s.sati) << s.od.toString().toStdString() << " " << s.doV.toString().toStdString();
        EXPECT_EQ(payroll::putni::BrojDnevnicaPoSatima(sati), s.dnevnica) << sati;
    }
    const std::pair<double, double> rucno[] = {{0.4, 0}, {0.5, 0.5}, {0.9, 0.5}, {2.7, 2}, {-1, 0}, {1, 1}};
    for (const auto& [upisano, broj] : rucno)
        EXPECT_EQ(payroll::putni::NormaliziraniBrojDnevnica(upisano), broj) << upisano;
}

// A clerk in Zagreb: the nights the clocks go forward (29.3.2026) and back (25.10.2026) count
// their hours as the clock shows them, 8:00 to 8:00 two days later being 48 hours, two per diems.
TEST(PutniNaloziIzracuni, PerDiemHoursOverASummerTimeChange) {
    const QTimeZone zagreb("Europe/Zagreb");
    ASSERT_TRUE(zagreb.isValid());
    auto t = [&](int d, int mj, int h) { return QDateTime({2026, mj, d}, {h, 0}, zagreb); };
    EXPECT_EQ(payroll::putni::SatiDnevnice(t(28, 3, 8), t(30, 3, 8)), 48);
    EXPECT_EQ(payroll::putni::BrojDnevnicaPoSatima(payroll::putni::SatiDnevnice(t(28, 3, 8), t(30, 3, 8))),
              2);
    EXPECT_EQ(payroll::putni::SatiDnevnice(t(29, 3, 0), t(29, 3, 8)), 8);
    EXPECT_EQ(payroll::putni::SatiDnevnice(t(24, 10, 20), t(25, 10, 8)), 12);
    EXPECT_EQ(payroll::putni::SatiDnevnice(t(25, 10, 0), t(25, 10, 7)), 7);
}

TEST(PutniNaloziIzracuni, AmountsOfAPerDiemAndARoute) {
    using payroll::putni::IzracunIznosaDnevnice;
    // A rate of 7,53450 counts as 7,53: 40,00 gives 301,20 a per diem, 602,40 for two.
    auto r = IzracunIznosaDnevnice(2, c("40"), false, c("7.5345"));
    EXPECT_EQ(r.dnevnica, c("301.20"));
    EXPECT_EQ(r.ukupno, c("602.40"));
    // The home currency is not converted; no amount, no total.
    r = IzracunIznosaDnevnice(0.5, c("30"), true, c("7.5345"));
    EXPECT_EQ(r.dnevnica, c("30"));
    EXPECT_EQ(r.ukupno, c("15"));
    EXPECT_EQ(IzracunIznosaDnevnice(1, std::nullopt, false, c("1")).ukupno, Currency());
    // A foreign currency without a rate becomes 0.
    EXPECT_EQ(IzracunIznosaDnevnice(1, c("50"), false, Currency()).ukupno, Currency());

    using namespace payroll::putni;
    struct Relacija {
        std::optional<double> km;
        bool povratak;
        int pocetno;
        bool osobno;
        double ocekivaniKm;
        int zavrsno;
        const char* iznos;
    } relacije[] = {
        {85.5, true, 10000, true, 171, 10171, "68.40"}, {85.5, false, 10000, true, 85.5, 10086, "34.20"},
        {85.5, true, 10000, false, 171, 10171, "0"},    {12.5, false, 500, true, 12.5, 512, "5.00"},
        {std::nullopt, true, 500, true, 0, 500, "0"},
    };
    for (const Relacija& x : relacije) {
        const double km = KmRelacije(x.km, x.povratak);
        EXPECT_DOUBLE_EQ(km, x.ocekivaniKm);
        EXPECT_EQ(ZavrsnoStanjeBrojila(x.pocetno, km), x.zavrsno) << km;
        EXPECT_EQ(IznosRelacije(x.osobno, km, c("0.40")), c(x.iznos)) << km;
    }
    EXPECT_EQ(IznosRelacije(true, std::nullopt, c("0.40")), Currency());
    EXPECT_EQ(IznosRelacije(true, 10.0, std::nullopt), Currency());
    EXPECT_DOUBLE_EQ(KmIzBrojila(10000, 10200), 200);
}

TEST(PutniNaloziIzracuni, QuickPeriodButtons) {
    using payroll::putni::PeriodGumba;
    const QDate siječanj(2027, 1, 1);
    EXPECT_EQ(PeriodGumba('M', {2027, 1, 15}, {}, {}), qMakePair(QDate(2026, 12, 1), QDate(2026, 12, 31)));
    EXPECT_EQ(PeriodGumba('J', siječanj, {}, {}), qMakePair(siječanj, QDate(2026, 12, 31)));
    EXPECT_EQ(PeriodGumba('D', {2026, 5, 7}, {}, {}), qMakePair(QDate(2026, 1, 1), QDate(2026, 5, 7)));
    EXPECT_EQ(PeriodGumba('P', {2026, 5, 7}, {}, {}), qMakePair(QDate(2025, 1, 1), QDate(2025, 12, 31)));
    EXPECT_EQ(PeriodGumba('G', {2026, 5, 7}, {2024, 3, 1}, {2025, 6, 30}),
              qMakePair(QDate(2024, 1, 1), QDate(2025, 12, 31)));
}

// --- the clerk at work ---

class PutniNalozi : public hrtest::KadrovskaTest {
public:
    static void SetUpTestSuite() {
        if (!testsupport::haveTestCluster())
            return;
        hrtest::referent();
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje", "Pregled"})
            testsupport::dajPravoModula(QStringLiteral("Putni nalozi"), QString::fromLatin1(o));
    }
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        KadrovskaTest::SetUp();
        ado::TADOConnection& c = hrtest::referent();
        // The clerk's own vehicle, place and routes, entered for this test; the price per kilometre
        // and the per diem are those a new installation ships (the non-taxable 0,50 per km and
        // 30,00 a day in euro from 2024).
        euro = hrtest::skalar(c, "SELECT ID FROM FakturiranjeValute WHERE TroslovnaOznaka = 'EUR'");
        vozilo = hrtest::skalar(
            c, "INSERT INTO PutniNaloziVozila (Naziv, OsobnoVozilo) VALUES ('Osobni automobil', 1) "
               "RETURNING ID");
        mjesto = hrtest::skalar(
            c, "INSERT INTO PutniNaloziMjestaIzdavanja (Naziv) VALUES ('Zagreb') RETURNING ID");
        dnevnica = hrtest::skalar(c, "SELECT ID FROM PutniNaloziCjenikDnevnica WHERE Oznaka = 'DNZ'");
        zagrebSplit = hrtest::skalar(c, "INSERT INTO PutniNaloziRelacije (OdMjesta, DoMjesta, BrojKm) VALUES "
                                        "('Zagreb', 'Split', 410) RETURNING ID");
        splitMakarska =
            hrtest::skalar(c, "INSERT INTO PutniNaloziRelacije (OdMjesta, DoMjesta, BrojKm, Opis) VALUES "
                              "('Split', 'Makarska', 65.5, 'Jadranskom magistralom') RETURNING ID");
        ro = hrtest::radnaOrganizacija("Putovanja d.o.o.");
        // The clerk's defaults, confirmed in the settings window: the year 2026, his car and place.
        {
            payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
            p.RunCreate();
            p.FormShow();
            p.edtGodina->setText("2026");
            p.edtGodinaExit();
            for (const auto& [stupac, kljuc] :
                 {std::pair{"ValutaID", euro}, std::pair{"MjestoIzdavanjaID", mjesto},
                  std::pair{"VoziloID", vozilo}, std::pair{"OznakaDnevnicaID", dnevnica}})
                p.qPostavke->FieldByName(QString::fromLatin1(stupac)).SetAsString(kljuc);
            p.btnPotvrdi->click();
        }
        putnik = djelatnik("Marko", "Putnik", "", QDate(2020, 1, 1));
        testsupport::vlasnikVeze(c).Execute(
            "DELETE FROM PutniNaloziStavkeDnevnice; DELETE FROM "
            "PutniNaloziStavkeRelacije; DELETE FROM PutniNaloziStavkeTroskovi; "
            "DELETE FROM PutniNaloziStavkePredujmovi; DELETE FROM PutniNaloziZaglavlja");
    }
    void TearDown() override {
        if (nalozi) {
            for (ado::TADOQuery* q : {nalozi->qZaglavlja, nalozi->qStavke, nalozi->Relacije.q,
                                      nalozi->Dnevnice.q, nalozi->Troskovi.q})
                if (q->Active() && ado::InEditModes(q->State()))
                    q->Cancel();
            delete nalozi;
        }
        KadrovskaTest::TearDown();
    }

    TfrmPutniNaloziKnjizenje* otvoriNaloge() {
        delete nalozi;
        nalozi = new TfrmPutniNaloziKnjizenje(nullptr, "Putni nalozi", ro);
        nalozi->RunCreate();
        nalozi->show();
        nalozi->FormShow();
        return nalozi;
    }
    // A new order through the header's navigator, dated, its traveller chosen, saved.
    QString noviNalog(const QDate& datum, const QString& djelatnikID) {
        klik(nalozi->dbnZaglavljaCommand, framework::nbInsert);
        EXPECT_EQ(nalozi->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        nalozi->qZaglavlja->FieldByName("DatumNaloga").SetAsDateTime(QDateTime(datum, QTime()));
        nalozi->qZaglavlja->FieldByName("DjelatnikID").SetAsString(djelatnikID);
        nalozi->qZaglavlja->FieldByName("Zadatak").SetAsString("Sastanak s kupcem");
        nalozi->qZaglavlja->FieldByName("MjestoIzvrsenja").SetAsString("Split");
        klik(nalozi->dbnZaglavljaPC, framework::nbPost);
        EXPECT_EQ(nalozi->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return nalozi->qZaglavlja->FieldByName("ID").AsString();
    }
    void stranica(QWidget* s) { nalozi->pcZaglavljaStavke->setCurrentWidget(s); }
    void relacija(const QString& relacijaID, bool povratak, int pocetno) {
        stranica(nalozi->tsRelacije);
        klik(nalozi->Relacije.command, framework::nbInsert);
        ASSERT_EQ(nalozi->Relacije.q->State(), ado::dsInsert) << seam.lastText().toStdString();
        ado::TADOQuery& q = *nalozi->Relacije.q;
        q.FieldByName("PocetnoStanjeBrojila").SetAsInteger(pocetno);
        q.FieldByName("PovratakNazad").SetAsBoolean(povratak);
        q.FieldByName("RelacijaID").SetAsString(relacijaID);
        klik(nalozi->Relacije.pc, framework::nbPost);
        ASSERT_EQ(q.State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    void dnevnice(const QDateTime& od, const QDateTime& doV) {
        stranica(nalozi->tsDnevnice);
        klik(nalozi->Dnevnice.command, framework::nbInsert);
        ASSERT_EQ(nalozi->Dnevnice.q->State(), ado::dsInsert) << seam.lastText().toStdString();
        nalozi->dtpDatumOdlaska->setDate(od.date());
        nalozi->dtpVrijemeOdlaska->setTime(od.time());
        nalozi->dtpDatumPovratka->setDate(doV.date());
        nalozi->dtpVrijemePovratka->setTime(doV.time());
        klik(nalozi->Dnevnice.pc, framework::nbPost);
        ASSERT_EQ(nalozi->Dnevnice.q->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    void trosak(const QString& opis, const char* iznos) {
        stranica(nalozi->tsTroskovi);
        klik(nalozi->Troskovi.command, framework::nbInsert);
        ASSERT_EQ(nalozi->Troskovi.q->State(), ado::dsInsert);
        nalozi->Troskovi.q->FieldByName("Opis").SetAsString(opis);
        nalozi->Troskovi.q->FieldByName("Iznos").SetAsCurrency(c(iznos));
        klik(nalozi->Troskovi.pc, framework::nbPost);
        ASSERT_EQ(nalozi->Troskovi.q->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    QString stupac(const QString& sql) { return hrtest::skalar(hrtest::referent(), sql); }

    QPointer<TfrmPutniNaloziKnjizenje> nalozi;
    QString euro, vozilo, mjesto, dnevnica, zagrebSplit, splitMakarska, putnik;
};

// The trip: three days to Split and Makarska in the clerk's private car, tolls and
// parking, an advance of 300,00; worked by hand:
//   per diems   2.3. 07:00 - 4.3. 19:30 = 60 h -> 2 x 30,00              =  60,00
//   Zagreb - Split - Zagreb  820 km x 0,50 (odometer 12000 - 12820)       = 410,00
//   Split - Makarska        65,5 km x 0,50 (odometer 12820 - 12886)       =  32,75
//   costs       45,60 + 12,00                                             =  57,60
//   total 560,35; advance paid 300,00; to pay out 260,35.
TEST_F(PutniNalozi, AThreeDayOrderIsSettledToTheCent) {
    otvoriNaloge();
    const QString id = noviNalog({2026, 3, 2}, putnik);
    EXPECT_EQ(stupac("SELECT BrojNaloga FROM PutniNaloziZaglavlja WHERE ID = " + hrtest::kljuc(id)), "1");
    // The settings' defaults went into the new order.
    EXPECT_EQ(stupac("SELECT VoziloID FROM PutniNaloziZaglavlja WHERE ID = " + hrtest::kljuc(id)),
              QString(vozilo).remove('{').remove('}').toLower());

    // The advance: the approved amount is what is paid out unless changed.
    stranica(nalozi->tsStavke);
    klik(nalozi->dbnStavkeCommand, framework::nbInsert);
    ASSERT_EQ(nalozi->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    nalozi->qStavke->FieldByName("IznosPredujma").SetAsCurrency(c("300"));
    klik(nalozi->dbnStavkePC, framework::nbPost);
    ASSERT_EQ(nalozi->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // The route page shows the order's vehicle.
    stranica(nalozi->tsRelacije);
    klik(nalozi->Relacije.command, framework::nbInsert);
    EXPECT_EQ(nalozi->dbeRelacijeVozilo->text(), "Osobni automobil");
    EXPECT_TRUE(nalozi->DBCheckBox1->isChecked());
    klik(nalozi->Relacije.pc, framework::nbCancel);
    relacija(zagrebSplit, true, 12000);
    relacija(splitMakarska, false, 12820);
    // The route's entry names where it starts and where it ends, and its description.
    const auto tekst = [](QWidget* panel, const char* ime) {
        auto* e = panel->findChild<QLineEdit*>(QString::fromLatin1(ime));
        return e ? e->text() : QStringLiteral("(nema polja)");
    };
    EXPECT_EQ(tekst(nalozi->Relacije.unos, "leRelacijaOd") + " - " +
                  tekst(nalozi->Relacije.unos, "leRelacijaDo"),
              "Split - Makarska");
    EXPECT_EQ(tekst(nalozi->Relacije.unos, "dbtRelacijeOpis"), "Jadranskom magistralom");
    dnevnice({{2026, 3, 2}, {7, 0}}, {{2026, 3, 4}, {19, 30}});
    // The per diem of the settings, by its mark and name as a new installation ships them.
    EXPECT_EQ(tekst(nalozi->Dnevnice.unos, "leOznakaDnevnice") + " " +
                  tekst(nalozi->Dnevnice.unos, "leNazivDnevnice"),
              "DNZ Dnevnica u zemlji");
    trosak("Cestarina", "45.60");
    trosak("Parking", "12");

    const QString z = hrtest::kljuc(id);
    EXPECT_EQ(stupac("SELECT string_agg(trim_scale(BrojKm)::text || '/' || ZavrsnoStanjeBrojila || '/' || "
                     "Ukupno::numeric(9,2), ' ' "
                     "ORDER BY PocetnoStanjeBrojila) FROM PutniNaloziStavkeRelacije WHERE ZaglavljeID = " +
                     z),
              "820/12820/410.00 65.5/12886/32.75");
    EXPECT_EQ(
        stupac("SELECT BrojSati || '/' || trim_scale(BrojDnevnica) || '/' || UkupanIznos::numeric(9,2) FROM "
               "PutniNaloziStavkeDnevnice WHERE ZaglavljeID = " +
               z),
        "60/2/60.00");
    EXPECT_EQ(stupac("SELECT IsplaceniPredujam::numeric(9,2) || '/' || VraceniPredujam::numeric(9,2) FROM "
                     "PutniNaloziStavkePredujmovi WHERE ZaglavljeID = " +
                     z),
              "300.00/0.00");

    // The order and its account as the "Pregled" button prints them.
    nalozi->btnZaglavljaIspisi->click();
    const QString html = izvjestaj();
    for (const char* t :
         {"Putni nalog", "Putni račun", "Marko Putnik", "Zagreb - Split - Zagreb", "Split - Makarska",
          "12000 - 12820", "12820 - 12886", "60,00&nbsp;€", "442,75&nbsp;€", "57,60&nbsp;€", "560,35&nbsp;€",
          "300,00&nbsp;€", "260,35&nbsp;€", "Osobni automobil", "Sastanak s kupcem"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(html.contains(
        QStringLiteral("odobravam isplatu predujma u IZNOSU od </td><td class=\"okvirB\">300,00")));
    EXPECT_TRUE(html.contains(QStringLiteral("page-break-before")));
}

// The non-taxable amounts a new installation ships, as a day trip's lines take them through the
// form: the per diem 30,00 € and 0,50 € a kilometre from 1.1.2024, 0,40 € a kilometre in 2023, and
// no price before the euro. Hand-worked:
//   per diem  4.5.2026 07:00 - 17:30 = 10 h -> a half, 0,5 x 30,00     =  15,00
//   Zagreb - Split, no return, 410 km x 0,50 (odometer 30000 - 30410) = 205,00
TEST_F(PutniNalozi, ADayTripTakesTheShippedPerDiemAndMileage) {
    ado::TADOConnection& veza = hrtest::referent();
    EXPECT_FALSE(payroll::putni::CijenaPoKm(veza, {2022, 12, 31}));
    EXPECT_EQ(payroll::putni::CijenaPoKm(veza, {2023, 6, 1}), c("0.40"));
    EXPECT_EQ(payroll::putni::CijenaPoKm(veza, {2023, 12, 31}), c("0.40"));
    EXPECT_EQ(payroll::putni::CijenaPoKm(veza, {2024, 1, 1}), c("0.50"));
    otvoriNaloge();
    const QString id = noviNalog({2026, 5, 4}, putnik);
    relacija(zagrebSplit, false, 30000);
    dnevnice({{2026, 5, 4}, {7, 0}}, {{2026, 5, 4}, {17, 30}});
    const QString z = hrtest::kljuc(id);
    EXPECT_EQ(stupac("SELECT BrojSati || '/' || trim_scale(BrojDnevnica) || '/' || "
                     "IznosDnevnice::numeric(9,2) || '/' || UkupanIznos::numeric(9,2) || '/' || "
                     "(CAST(OznakaDnevnica AS uuid) = " +
                     hrtest::kljuc(dnevnica) + ") FROM PutniNaloziStavkeDnevnice WHERE ZaglavljeID = " + z),
              "10/0.5/30.00/15.00/true");
    EXPECT_EQ(stupac("SELECT trim_scale(BrojKm)::text || '/' || ZavrsnoStanjeBrojila || '/' || "
                     "CijenaPoKm::numeric(9,2) || '/' || Ukupno::numeric(9,2) FROM PutniNaloziStavkeRelacije "
                     "WHERE ZaglavljeID = " +
                     z),
              "410/30410/0.50/205.00");
}

TEST_F(PutniNalozi, OrdersAreNumberedPerYearAndNeverAlikeFromTwoWorkstations) {
    otvoriNaloge();
    noviNalog({2025, 12, 31}, putnik);
    noviNalog({2026, 1, 2}, putnik);
    noviNalog({2026, 1, 3}, putnik);
    EXPECT_EQ(stupac("SELECT string_agg(GodinaNaloga || '-' || BrojNaloga, ' ' ORDER BY DatumNaloga) FROM "
                     "PutniNaloziZaglavlja"),
              "2025-1 2026-1 2026-2");

    // A new order's date moved into the next year takes that year's next number.
    klik(nalozi->dbnZaglavljaCommand, framework::nbInsert);
    nalozi->qZaglavlja->FieldByName("DatumNaloga").SetAsDateTime(QDateTime({2025, 12, 30}, QTime()));
    EXPECT_EQ(nalozi->qZaglavlja->FieldByName("BrojNaloga").AsInteger(), 2);
    nalozi->qZaglavlja->FieldByName("DatumNaloga").SetAsDateTime(QDateTime({2026, 1, 5}, QTime()));
    EXPECT_EQ(nalozi->qZaglavlja->FieldByName("BrojNaloga").AsInteger(), 3);
    EXPECT_EQ(nalozi->qZaglavlja->FieldByName("DatumIzvrsenja").AsDateTime().date(), QDate(2026, 1, 5));
    // Another workstation saves number 3 of 2026 meanwhile: this one gets 4.
    payroll::putni::SpremiNoviNalog(hrtest::referent(), ro, 2026, 3, [&](int broj) {
        hrtest::referent().Execute(
            "INSERT INTO PutniNaloziZaglavlja (RadnaOrganizacijaID, DatumNaloga, BrojNaloga) "
            "VALUES (" +
            hrtest::kljuc(ro) + ", '2026-01-04', " + QString::number(broj) + ")");
    });
    klik(nalozi->dbnZaglavljaPC, framework::nbPost);
    EXPECT_EQ(nalozi->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(nalozi->qZaglavlja->FieldByName("BrojNaloga").AsInteger(), 4);

    // Eight workstations, five new orders each, at once: forty distinct numbers after 4.
    const QList<int> brojevi = testsupport::istodobnoNaVezama(8, 5, [&](ado::TADOConnection& veza) {
        return payroll::putni::SpremiNoviNalog(
            veza, ro, 2026, payroll::putni::InicijalizirajBroj(veza, ro, 2026), [&](int broj) {
                veza.Execute("INSERT INTO PutniNaloziZaglavlja (RadnaOrganizacijaID, "
                             "DatumNaloga, BrojNaloga) VALUES (" +
                             hrtest::kljuc(ro) + ", '2026-02-01', " + QString::number(broj) + ")");
            });
    });
    QList<int> ocekivani;
    for (int i = 5; i <= 44; ++i)
        ocekivani << i;
    EXPECT_EQ(brojevi, ocekivani);
}

TEST_F(PutniNalozi, ADuplicateNumberIsRefusedAndAYearIsRenumbered) {
    otvoriNaloge();
    noviNalog({2026, 4, 1}, putnik);
    const QString drugi = noviNalog({2026, 4, 2}, putnik);
    noviNalog({2026, 4, 3}, putnik);
    // The second order's number changed to the first's.
    nalozi->qZaglavlja->Locate("ID", drugi);
    klik(nalozi->dbnZaglavljaCommand, framework::nbEdit);
    ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsEdit);
    nalozi->qZaglavlja->FieldByName("BrojNaloga").SetAsInteger(1);
    klik(nalozi->dbnZaglavljaPC, framework::nbPost);
    EXPECT_EQ(nalozi->qZaglavlja->State(), ado::dsEdit);
    EXPECT_EQ(
        seam.lastText(),
        QStringLiteral("Postoji zaglavlje sa istom godinom i brojem naloga. \r\n(godina: 2026 broj: 1)"));
    // Saved unchanged it is accepted; a free number too.
    nalozi->qZaglavlja->FieldByName("BrojNaloga").SetAsInteger(7);
    klik(nalozi->dbnZaglavljaPC, framework::nbPost);
    ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        stupac("SELECT string_agg(BrojNaloga::text, ' ' ORDER BY DatumNaloga) FROM PutniNaloziZaglavlja"),
        "1 7 3");

    // Shift+Ctrl+B numbers the year again: 1, 3, 7 become 1, 2, 3 in their order.
    seam.answer(QMessageBox::Yes, "Da li želite da se brojevi generiraju ponovo za 2026. godinu?");
    nalozi->Prenumeriraj();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(
        stupac("SELECT string_agg(BrojNaloga::text, ' ' ORDER BY DatumNaloga) FROM PutniNaloziZaglavlja"),
        "1 3 2");
    EXPECT_EQ(nalozi->qZaglavlja->FieldByName("ID").AsString(), drugi);
}

// A new order's number typed by the clerk over the proposed one is his: a taken one is refused
// with the duplicate message (not saved under another number), a free one is kept.
TEST_F(PutniNalozi, ATakenNumberTypedIntoANewOrderIsRefused) {
    otvoriNaloge();
    noviNalog({2026, 4, 1}, putnik);
    noviNalog({2026, 4, 2}, putnik);
    klik(nalozi->dbnZaglavljaCommand, framework::nbInsert);
    ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    nalozi->qZaglavlja->FieldByName("DatumNaloga").SetAsDateTime(QDateTime({2026, 4, 3}, QTime()));
    EXPECT_EQ(nalozi->qZaglavlja->FieldByName("BrojNaloga").AsInteger(), 3);
    nalozi->qZaglavlja->FieldByName("DjelatnikID").SetAsString(putnik);
    nalozi->qZaglavlja->FieldByName("BrojNaloga").SetAsInteger(1);
    klik(nalozi->dbnZaglavljaPC, framework::nbPost);
    EXPECT_EQ(nalozi->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(
        seam.lastText(),
        QStringLiteral("Postoji zaglavlje sa istom godinom i brojem naloga. \r\n(godina: 2026 broj: 1)"));
    EXPECT_EQ(stupac("SELECT count(*) FROM PutniNaloziZaglavlja"), "2");
    nalozi->qZaglavlja->FieldByName("BrojNaloga").SetAsInteger(9);
    klik(nalozi->dbnZaglavljaPC, framework::nbPost);
    ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        stupac("SELECT string_agg(BrojNaloga::text, ' ' ORDER BY DatumNaloga) FROM PutniNaloziZaglavlja"),
        "1 2 9");
}

// The clerk's newcomer in the employee form holds its entry (the employee saved ahead of his work
// place, both in one transaction) while he turns to other windows on the same session: a new bank
// in the banks' register, a new travel order and the renumbering of the year (Shift+Ctrl+B) are
// each refused with the reason before anything is written, so that none of it is joined to the
// newcomer and lost with him. Cancelled, the newcomer leaves nothing of either window's work; saved,
// only his rows. With no entry held, the same work is done.
TEST_F(PutniNalozi, WorkInOtherWindowsWaitsForTheNewcomerInTheEmployeeForm) {
    const QString razlog = QStringLiteral("U drugom prozoru je u tijeku nespremljen unos: spremite ga ili "
                                          "odustanite od njega pa ponovite radnju.");
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    testsupport::dajOpcePravoKorisniku(hrtest::referent().Params().User,
                                       QStringLiteral("VazniMaticniIFiskalniPodaci"));
    const auto brojevi = [this] {
        return stupac(
            "SELECT string_agg(BrojNaloga::text, ' ' ORDER BY DatumNaloga) FROM PutniNaloziZaglavlja");
    };
    const auto vlasnikVidi = [&vlasnik](const QString& sql) { return hrtest::skalar(vlasnik, sql); };
    for (const bool spremiNovaka : {false, true}) {
        SCOPED_TRACE(spremiNovaka ? "newcomer saved" : "newcomer cancelled");
        const QString prezime = spremiNovaka ? "Novak-Spremljeni" : "Novak-Odbaceni";
        vlasnik.Execute("DELETE FROM Banke WHERE Oznaka = 'BNV'");
        testsupport::vlasnikVeze(hrtest::referent())
            .Execute(
                "DELETE FROM PutniNaloziStavkeDnevnice; DELETE FROM PutniNaloziStavkeRelacije; DELETE FROM "
                "PutniNaloziStavkeTroskovi; DELETE FROM PutniNaloziStavkePredujmovi; DELETE FROM "
                "PutniNaloziZaglavlja");
        // Two orders of the year, the second under the number 3 the clerk typed.
        otvoriNaloge();
        noviNalog({2026, 4, 1}, putnik);
        klik(nalozi->dbnZaglavljaCommand, framework::nbInsert);
        nalozi->qZaglavlja->FieldByName("DatumNaloga").SetAsDateTime(QDateTime({2026, 4, 2}, QTime()));
        nalozi->qZaglavlja->FieldByName("DjelatnikID").SetAsString(putnik);
        nalozi->qZaglavlja->FieldByName("BrojNaloga").SetAsInteger(3);
        klik(nalozi->dbnZaglavljaPC, framework::nbPost);
        ASSERT_EQ(brojevi(), "1 3") << seam.lastText().toStdString();
        masterdata::TfrmSifarnik banke(nullptr, QString(), *masterdata::NadjiSifarnik("TfrmMaticniBanke"));
        banke.RunCreate();
        banke.show();
        ASSERT_TRUE(banke.qMain->Active()) << seam.lastText().toStdString();

        // The newcomer with his work place saved, the entry still open.
        otvori();
        noviDjelatnik("Ivo", prezime);
        ASSERT_TRUE(dijete(forma->qRadnaMjesta, radnoMjesto(QDate(2026, 1, 1))))
            << seam.lastText().toStdString();
        ASSERT_TRUE(hrtest::referent().InTransaction());
        const QString novak = forma->qMain->FieldByName("ID").AsString();

        seam.clear();
        klik(banke.dbnCommand, framework::nbInsert);
        EXPECT_EQ(seam.lastText(), razlog);
        EXPECT_EQ(banke.qMain->State(), ado::dsBrowse);
        seam.clear();
        klik(nalozi->dbnZaglavljaCommand, framework::nbInsert);
        nalozi->qZaglavlja->FieldByName("DatumNaloga").SetAsDateTime(QDateTime({2026, 4, 3}, QTime()));
        nalozi->qZaglavlja->FieldByName("DjelatnikID").SetAsString(putnik);
        klik(nalozi->dbnZaglavljaPC, framework::nbPost);
        EXPECT_EQ(seam.lastText(), razlog);
        EXPECT_EQ(nalozi->qZaglavlja->State(), ado::dsInsert) << "the order typed is kept for a later save";
        klik(nalozi->dbnZaglavljaPC, framework::nbCancel);
        ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsBrowse);
        seam.clear();
        stranica(nalozi->tsZaglavlja);
        seam.answer(QMessageBox::Yes, "Da li želite da se brojevi generiraju ponovo za 2026. godinu?");
        QTest::keyClick(nalozi->grdZaglavlja, Qt::Key_B, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_EQ(seam.lastText(), razlog);
        // Nothing of it is there, not even inside the newcomer's transaction.
        EXPECT_EQ(brojevi(), "1 3");
        EXPECT_EQ(stupac("SELECT count(*) FROM Banke WHERE Oznaka = 'BNV'"), "0");
        EXPECT_EQ(forma->qMain->State(), ado::dsEdit) << "the newcomer's entry goes on";
        // Another register opened from the ribbon and closed meanwhile reads its rows and tells nothing.
        seam.clear();
        {
            QAction naredba(QStringLiteral("Banke"));
            ado::ActingScope vrpca(&naredba);
            masterdata::TfrmSifarnik jos(nullptr, QString(), *masterdata::NadjiSifarnik("TfrmMaticniBanke"));
            jos.RunCreate();
            jos.show();
            EXPECT_TRUE(jos.qMain->Active());
            EXPECT_EQ(jos.qMain->RecordCount(), banke.qMain->RecordCount());
            jos.close();
        }
        EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        EXPECT_TRUE(hrtest::referent().InTransaction());
        EXPECT_EQ(forma->qMain->State(), ado::dsEdit);
        EXPECT_EQ(forma->qMain->FieldByName("Prezime").AsString(), prezime);

        if (spremiNovaka) {
            ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
            EXPECT_EQ(vlasnikVidi("SELECT count(*) FROM KadrovskaDjelatniciRadnaMjesta WHERE DjelatnikID = " +
                                  hrtest::kljuc(novak)),
                      "1");
        } else {
            odustani();
            EXPECT_EQ(vlasnikVidi("SELECT count(*) FROM KadrovskaDjelatniciRadnaMjesta WHERE DjelatnikID = " +
                                  hrtest::kljuc(novak)),
                      "0");
        }
        EXPECT_FALSE(hrtest::referent().InTransaction());
        EXPECT_EQ(vlasnikVidi("SELECT count(*) FROM KadrovskaDjelatnici WHERE Prezime = '" + prezime + "'"),
                  spremiNovaka ? "1" : "0");
        EXPECT_EQ(vlasnikVidi("SELECT string_agg(BrojNaloga::text, ' ' ORDER BY DatumNaloga) FROM "
                              "PutniNaloziZaglavlja"),
                  "1 3");
        EXPECT_EQ(vlasnikVidi("SELECT count(*) FROM Banke WHERE Oznaka = 'BNV'"), "0");
        if (spremiNovaka)
            continue;

        // With no entry held the same work is done: the bank, the order, the renumbering.
        seam.clear();
        klik(banke.dbnCommand, framework::nbInsert);
        ASSERT_EQ(banke.qMain->State(), ado::dsInsert) << seam.lastText().toStdString();
        banke.qMain->FieldByName("Naziv").SetAsString("Banka Novak d.d.");
        banke.qMain->FieldByName("Oznaka").SetAsString("BNV");
        klik(banke.dbnPC, framework::nbPost);
        EXPECT_EQ(banke.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        noviNalog({2026, 4, 3}, putnik);
        stranica(nalozi->tsZaglavlja);
        seam.answer(QMessageBox::Yes, "Da li želite da se brojevi generiraju ponovo za 2026. godinu?");
        QTest::keyClick(nalozi->grdZaglavlja, Qt::Key_B, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_EQ(vlasnikVidi("SELECT string_agg(BrojNaloga::text, ' ' ORDER BY DatumNaloga) FROM "
                              "PutniNaloziZaglavlja"),
                  "1 2 3");
        EXPECT_EQ(vlasnikVidi("SELECT Naziv FROM Banke WHERE Oznaka = 'BNV'"), "Banka Novak d.d.");
    }
}

// The clerk takes over the count of per diems by typing it: a half typed with a point or a comma
// is a half, one and a half is one; the line's hours are then saved empty.
TEST_F(PutniNalozi, ACountOfPerDiemsTypedByHandIsNormalised) {
    otvoriNaloge();
    const QString id = noviNalog({2026, 4, 6}, putnik);
    for (const auto& [upisano, ocekivano] : std::initializer_list<std::pair<const char*, const char*>>{
             {"0.5", "0.5/15.00"}, {"0,5", "0.5/15.00"}, {"1.5", "1/30.00"}}) {
        stranica(nalozi->tsDnevnice);
        klik(nalozi->Dnevnice.command, framework::nbInsert);
        ASSERT_EQ(nalozi->Dnevnice.q->State(), ado::dsInsert) << seam.lastText().toStdString();
        nalozi->dtpVrijemeOdlaska->setTime({8, 0});
        nalozi->dtpVrijemePovratka->setTime({20, 0});
        auto* broj = nalozi->findChild<QLineEdit*>("dbeBrojDnevnica");
        ASSERT_NE(broj, nullptr);
        broj->selectAll();
        QTest::keyClicks(broj, QString::fromLatin1(upisano));
        klik(nalozi->Dnevnice.pc, framework::nbPost);
        ASSERT_EQ(nalozi->Dnevnice.q->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(stupac("SELECT trim_scale(BrojDnevnica) || '/' || UkupanIznos::numeric(9,2) || '/' || "
                         "coalesce(BrojSati::text, 'prazno') FROM PutniNaloziStavkeDnevnice WHERE "
                         "ZaglavljeID = " +
                         hrtest::kljuc(id) + " ORDER BY InsertTime DESC, ID LIMIT 1"),
                  QString::fromLatin1(ocekivano) + "/prazno")
            << upisano;
        hrtest::referent().Execute("DELETE FROM PutniNaloziStavkeDnevnice");
        nalozi->Dnevnice.q->Requery();
    }
}

TEST_F(PutniNalozi, TheFormsGuardAndTheDeleteOfAnOrderWithLines) {
    otvoriNaloge();
    const QString id = noviNalog({2026, 5, 4}, putnik);
    // While a header is being inserted no line is added.
    klik(nalozi->dbnZaglavljaCommand, framework::nbInsert);
    stranica(nalozi->tsDnevnice);
    klik(nalozi->Dnevnice.command, framework::nbInsert);
    EXPECT_EQ(seam.lastText(), QStringLiteral("Prvo završite ažuriranje tekućeg zaglavlja."));
    EXPECT_EQ(nalozi->Dnevnice.q->State(), ado::dsBrowse);
    nalozi->qZaglavlja->Cancel();
    nalozi->qZaglavlja->Locate("ID", id);
    // Editing an empty page is refused.
    klik(nalozi->Troskovi.command, framework::nbEdit);
    EXPECT_EQ(seam.lastText(), QStringLiteral("Ne postoji niti jedna stavka."));
    // A cost needs its description.
    stranica(nalozi->tsTroskovi);
    klik(nalozi->Troskovi.command, framework::nbInsert);
    klik(nalozi->Troskovi.pc, framework::nbPost);
    EXPECT_EQ(seam.lastText(), QStringLiteral("Niste upisali opis troška."));
    klik(nalozi->Troskovi.pc, framework::nbCancel);
    // A per diem returning before it left is refused.
    stranica(nalozi->tsDnevnice);
    klik(nalozi->Dnevnice.command, framework::nbInsert);
    nalozi->dtpDatumOdlaska->setDate({2026, 5, 5});
    nalozi->dtpDatumPovratka->setDate({2026, 5, 4});
    klik(nalozi->Dnevnice.pc, framework::nbPost);
    EXPECT_EQ(seam.lastText(),
              QStringLiteral("Datum i vrijeme odlaska su veći od datuma i vremena povratka."));
    klik(nalozi->Dnevnice.pc, framework::nbCancel);
    // With a per diem the order is not deleted.
    dnevnice({{2026, 5, 4}, {8, 0}}, {{2026, 5, 4}, {18, 0}});
    stranica(nalozi->tsZaglavlja);
    // "Obriši" asks as the minus key does; the yes meets the refusal of an order with lines.
    seam.answer(QMessageBox::Yes, QStringLiteral("Želite obrisati zapis?"));
    klik(nalozi->dbnZaglavljaCommand, framework::nbDelete);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(seam.lastText(), QStringLiteral("Brisanje nije dozvoljeno dok postoje stavke."));
    EXPECT_EQ(stupac("SELECT count(*) FROM PutniNaloziZaglavlja WHERE ID = " + hrtest::kljuc(id)), "1");
    // A closed order takes no line.
    nalozi->mnuZakljuciDokumentClick();
    stranica(nalozi->tsRelacije);
    klik(nalozi->Relacije.command, framework::nbInsert);
    EXPECT_EQ(nalozi->Relacije.q->State(), ado::dsBrowse);
}

// A line refused at its save stays in entry with the message shown and the focus in the control
// of the field the refusal names: a route whose odometer ends below its start, a per diem returning
// before it left, a cost without its description.
TEST_F(PutniNalozi, ARefusedLineFocusesTheControlOfItsField) {
    otvoriNaloge();
    noviNalog({2026, 6, 1}, putnik);
    using Stranica = TfrmPutniNaloziKnjizenje::StranicaStavki;
    const struct {
        const char* slucaj;
        QWidget* tab;
        Stranica* s;
        std::function<void()> upisi;
        QString poruka;
        const char* kontrola;
    } slucajevi[] = {
        {"route", nalozi->tsRelacije, &nalozi->Relacije,
         [&] {
             nalozi->Relacije.q->FieldByName("PocetnoStanjeBrojila").SetAsInteger(12000);
             nalozi->Relacije.q->FieldByName("ZavrsnoStanjeBrojila").SetAsInteger(11900);
         },
         QStringLiteral("Početno stanje je veće od završnog stanja."), "dbePocetnoStanjeBrojila"},
        {"per diem", nalozi->tsDnevnice, &nalozi->Dnevnice,
         [&] {
             nalozi->dtpDatumOdlaska->setDate({2026, 6, 3});
             nalozi->dtpDatumPovratka->setDate({2026, 6, 2});
         },
         QStringLiteral("Datum i vrijeme odlaska su veći od datuma i vremena povratka."), "dtpDatumOdlaska"},
        {"cost", nalozi->tsTroskovi, &nalozi->Troskovi,
         [&] { nalozi->Troskovi.q->FieldByName("Iznos").SetAsCurrency(c("12.00")); },
         QStringLiteral("Niste upisali opis troška."), "dbeOpisTroska"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        stranica(s.tab);
        klik(s.s->command, framework::nbInsert);
        ASSERT_EQ(s.s->q->State(), ado::dsInsert) << seam.lastText().toStdString();
        s.upisi();
        // The focus starts elsewhere, so that the refusal is what moves it.
        s.s->grid->setFocus();
        klik(s.s->pc, framework::nbPost);
        EXPECT_EQ(seam.lastText(), s.poruka);
        EXPECT_EQ(s.s->q->State(), ado::dsInsert);
        ASSERT_NE(nalozi->focusWidget(), nullptr);
        EXPECT_EQ(nalozi->focusWidget()->objectName(), QString::fromLatin1(s.kontrola));
        klik(s.s->pc, framework::nbCancel);
    }
    EXPECT_EQ(stupac("SELECT (SELECT count(*) FROM PutniNaloziStavkeRelacije) + (SELECT count(*) FROM "
                     "PutniNaloziStavkeDnevnice) + (SELECT count(*) FROM PutniNaloziStavkeTroskovi)"),
              "0");
}

// One employee is not sent on two orders over the same hours: the second order's per diem over
// them is refused, one right after the first trip is taken.
TEST_F(PutniNalozi, AnOverlappingOrderOfOneEmployeeIsRefused) {
    otvoriNaloge();
    noviNalog({2026, 9, 1}, putnik);
    dnevnice({{2026, 9, 1}, {7, 0}}, {{2026, 9, 3}, {18, 0}});
    const QString drugi = noviNalog({2026, 9, 2}, putnik);
    stranica(nalozi->tsDnevnice);
    klik(nalozi->Dnevnice.command, framework::nbInsert);
    nalozi->dtpDatumOdlaska->setDate({2026, 9, 3});
    nalozi->dtpVrijemeOdlaska->setTime({8, 0});
    nalozi->dtpDatumPovratka->setDate({2026, 9, 3});
    nalozi->dtpVrijemePovratka->setTime({16, 0});
    klik(nalozi->Dnevnice.pc, framework::nbPost);
    EXPECT_EQ(seam.lastText(),
              QStringLiteral("Djelatnik već ima putni nalog za to razdoblje (nalog broj: 1/2026)."));
    EXPECT_EQ(nalozi->Dnevnice.q->State(), ado::dsInsert);
    // From the first trip's return on, the second order takes its per diem.
    nalozi->dtpVrijemeOdlaska->setTime({18, 0});
    nalozi->dtpVrijemePovratka->setTime({23, 0});
    klik(nalozi->Dnevnice.pc, framework::nbPost);
    EXPECT_EQ(nalozi->Dnevnice.q->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        stupac("SELECT count(*) FROM PutniNaloziStavkeDnevnice WHERE ZaglavljeID = " + hrtest::kljuc(drugi)),
        "1");
}

TEST_F(PutniNalozi, WithoutTheModulesRightsTheDatabaseRefusesTheWrite) {
    const hrtest::VracanjeTablicaSuiteu vrati;
    testsupport::kreirajKorisnikaPrograma("putni_bez_prava", "Lozinka.1");
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
    auto veza = testsupport::vezaNovogKorisnika("putni_bez_prava", "Lozinka.1");
    EXPECT_THROW(veza->Execute(
                     "INSERT INTO PutniNaloziZaglavlja (RadnaOrganizacijaID, DatumNaloga, BrojNaloga) VALUES "
                     "(" +
                     hrtest::kljuc(ro) + ", '2026-01-01', 99)"),
                 ado::EDatabaseError);
    EXPECT_THROW(veza->Execute("UPDATE PutniNaloziCjenikKm SET CijenaPoKm = 9"), ado::EDatabaseError);
}

// An order names the traveller, his per diems and advances: a login the administrator made
// without the module's rights reads none of it over a plain connection, nor the other-income
// groups of employees; with "Pristup" of travel orders he reads the orders, and the code lists
// (the vehicles) stay readable to everyone.
TEST_F(PutniNalozi, AnOrderIsReadOnlyWithTheModulesAccess) {
    otvoriNaloge();
    noviNalog({2026, 10, 5}, putnik);
    testsupport::kreirajKorisnikaPrograma("putni_bez_citanja", "Lozinka.1");
    auto veza = testsupport::vezaNovogKorisnika("putni_bez_citanja", "Lozinka.1");
    const auto broj = [](ado::TADOConnection& v, const QString& tablica) {
        return v.ExecuteScalar("SELECT count(*) FROM " + tablica).toInt();
    };
    for (const char* t : {"PutniNaloziZaglavlja", "PutniNaloziStavkePredujmovi", "PutniNaloziStavkeDnevnice",
                          "DrugiDohociSkupineDjelatnikaZaglavlja", "DrugiDohociSkupineDjelatnikaStavke"})
        EXPECT_EQ(broj(*veza, QString::fromLatin1(t)), 0) << t;
    EXPECT_GE(broj(*veza, "PutniNaloziVozila"), 1);
    testsupport::dajPravoModulaKorisniku("putni_bez_citanja", QStringLiteral("Putni nalozi"),
                                         QStringLiteral("Pristup"));
    EXPECT_GE(broj(*veza, "PutniNaloziZaglavlja"), 1);
}

// A travel clerk with the rights of "Putni nalozi" alone, made by the administrator: the
// traveller, issuer and per-diem employee lists of his windows name the employees human resources
// entered, his order takes the issuer's title and the traveller's post, the print names the
// traveller; over a plain connection he reads the names and work places and nothing else of the
// record (the OIB, the date of birth, the work place's coefficient and points), nor the record itself.
TEST_F(PutniNalozi, AClerkOfTravelOrdersAloneSeesTheEmployeesNamesOnly) {
    // The issuer, entered by human resources with his OIB, title and date of birth.
    otvori();
    noviDjelatnik("Iva", "Izdavač", "69468827301");
    forma->qMain->FieldByName("Zvanje").SetAsString("dipl. oec.");
    forma->qMain->FieldByName("DatumRodenja").SetAsDateTime(hrtest::d(1985, 4, 17));
    ASSERT_TRUE(dijete(forma->qRadnaMjesta, radnoMjesto({2021, 1, 1})));
    ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
    const QString izdavac = forma->qMain->FieldByName("ID").AsString();

    auto veza = testsupport::vezaNovogKorisnika("samo_putni", "Lozinka.1");
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku("samo_putni", QStringLiteral("Putni nalozi"),
                                             QString::fromLatin1(o));
    const struct {
        const char* sql;
        const char* ocekivano; // the value read, or the refusal's state
    } citanja[] = {
        {"SELECT Ime || ' ' || Prezime || '/' || coalesce(Zvanje, '') FROM KadrovskaDjelatniciPopis WHERE ID "
         "= ",
         "Iva Izdavač/dipl. oec."},
        {"SELECT count(*) FROM KadrovskaDjelatniciRadnaMjestaPopis WHERE DoDatuma IS NULL AND DjelatnikID = ",
         "1"},
        {"SELECT count(*) FROM KadrovskaDjelatnici WHERE ID = ", "0"},
        {"SELECT count(*) FROM KadrovskaDjelatniciRadnaMjesta WHERE DjelatnikID = ", "0"},
        {"SELECT OIB FROM KadrovskaDjelatniciPopis WHERE ID = ", "42703"},
        {"SELECT DatumRodenja FROM KadrovskaDjelatniciPopis WHERE ID = ", "42703"},
        {"SELECT KoeficijentRada FROM KadrovskaDjelatniciRadnaMjestaPopis WHERE DjelatnikID = ", "42703"},
        {"SELECT BrojBodova FROM KadrovskaDjelatniciRadnaMjestaPopis WHERE DjelatnikID = ", "42703"},
        {"UPDATE KadrovskaDjelatniciPopis SET Ime = 'Promijenjena' WHERE ID = ", "42501"},
    };
    for (const auto& c : citanja) {
        QString procitano;
        try {
            procitano = veza->ExecuteScalar(QString::fromUtf8(c.sql) + hrtest::kljuc(izdavac)).toString();
        } catch (const ado::EDatabaseError& e) {
            procitano = e.sqlState();
        }
        EXPECT_EQ(procitano, QString::fromUtf8(c.ocekivano)) << c.sql;
    }

    // His windows, on his own login.
    framework::shellHooks().connMain = veza.get();
    framework::izvjestaj::reportEnvironment().connection = veza.get();
    {
        payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
        p.RunCreate();
        p.FormShow();
        if (!p.leNalogIzdao->LookupDataSet->Active())
            p.leNalogIzdao->LookupDataSet->Open();
        ASSERT_TRUE(p.leNalogIzdao->LookupDataSet->Locate("ID", izdavac, {}));
        p.qPostavke->FieldByName("NalogIzdaoDjelatnikID").SetAsString(izdavac);
        p.btnPotvrdi->click();
    }
    {
        payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
        p.RunCreate();
        p.FormShow();
        EXPECT_EQ(p.leNalogIzdao->text(), QStringLiteral("Iva"));
    }
    otvoriNaloge();
    auto* putnici = nalozi->pnlZaglavljaUnos->findChild<framework::TKWLookupEdit*>("leDjelatnikIme");
    ASSERT_TRUE(putnici);
    if (!putnici->LookupDataSet->Active())
        putnici->LookupDataSet->Open();
    EXPECT_TRUE(putnici->LookupDataSet->Locate("ID", putnik, {}));
    // The list names the work place's entity; the OIB is not the clerk's to read.
    EXPECT_EQ(putnici->LookupDataSet->FieldByName("RadnaOrganizacijaNaziv").AsString(), "Putovanja d.o.o.");
    EXPECT_EQ(putnici->LookupDataSet->FindField("OIB"), nullptr);
    const QString id = noviNalog({2026, 9, 14}, putnik);
    EXPECT_EQ(stupac("SELECT Zvanje || '/' || RadnoMjesto || '/' || (NalogIzdaoDjelatnikID = " +
                     hrtest::kljuc(izdavac) + ") FROM PutniNaloziZaglavlja WHERE ID = " + hrtest::kljuc(id)),
              QStringLiteral("dipl. oec./Računovođa/true"));
    EXPECT_EQ(nalozi->qZaglavlja->FieldByName("Djelatnik").AsString(), QStringLiteral("Marko Putnik"));
    // The header shows the traveller and the issuer by first name and surname.
    const auto tekst = [](QWidget* panel, const char* ime) {
        auto* e = panel->findChild<QLineEdit*>(QString::fromLatin1(ime));
        return e ? e->text() : QStringLiteral("(nema polja)");
    };
    EXPECT_EQ(tekst(nalozi->pnlZaglavljaUnos, "leDjelatnikIme") + " " +
                  tekst(nalozi->pnlZaglavljaUnos, "leDjelatnikPrezime"),
              QStringLiteral("Marko Putnik"));
    EXPECT_EQ(tekst(nalozi->pnlZaglavljaUnos, "leNalogIzdaoIme") + " " +
                  tekst(nalozi->pnlZaglavljaUnos, "leNalogIzdaoPrezime"),
              QStringLiteral("Iva Izdavač"));

    // A per diem starts with the traveller, named in its employee box.
    stranica(nalozi->tsDnevnice);
    klik(nalozi->Dnevnice.command, framework::nbInsert);
    ASSERT_EQ(nalozi->Dnevnice.q->State(), ado::dsInsert) << seam.lastText().toStdString();
    auto* dnevniceDjelatnik = nalozi->Dnevnice.unos->findChild<QLineEdit*>("leDnevniceDjelatnikIme");
    ASSERT_TRUE(dnevniceDjelatnik);
    EXPECT_EQ(dnevniceDjelatnik->text(), QStringLiteral("Marko"));
    EXPECT_EQ(tekst(nalozi->Dnevnice.unos, "leDnevniceDjelatnikPrezime"), QStringLiteral("Putnik"));
    nalozi->dtpDatumOdlaska->setDate({2026, 9, 14});
    nalozi->dtpVrijemeOdlaska->setTime({7, 0});
    nalozi->dtpDatumPovratka->setDate({2026, 9, 14});
    nalozi->dtpVrijemePovratka->setTime({19, 0});
    klik(nalozi->Dnevnice.pc, framework::nbPost);
    ASSERT_EQ(nalozi->Dnevnice.q->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // The order ("Određujem da ...") and the account's per-diem table name the traveller.
    nalozi->btnZaglavljaIspisi->click();
    const QString html = izvjestaj();
    EXPECT_EQ(html.count(QStringLiteral("Marko Putnik")), 3) << html.toStdString();
    delete nalozi;
}

// The other-income groups name the persons a run pays: a group of the traveller made by the
// other-income clerk in "Skupine djelatnika" is read and written with the rights of other income
// only. A login the administrator made without them, over a plain connection, sees neither the
// group nor its member, adds none and changes or deletes nothing, also when he may work with
// travel orders; with "Pristup" of other income he reads them and still writes none.
TEST_F(PutniNalozi, TheOtherIncomeGroupsAreReadAndWrittenOnlyWithItsRights) {
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Drugi dohoci"), QString::fromLatin1(o));
    {
        payroll::drugidohodak::TfrmDrugiDohociSkupineDjelatnika g(nullptr, QStringLiteral("Drugi dohoci"),
                                                                  ro);
        g.RunCreate();
        g.show();
        g.dbnZaglavljaCommand->Button(framework::nbInsert)->click();
        g.qZaglavlja->FieldByName("Naziv").SetAsString("Predavači");
        g.dbnZaglavljaPC->Button(framework::nbPost)->click();
        ASSERT_EQ(g.qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        g.dbnStavkeCommand->Button(framework::nbInsert)->click();
        g.qStavke->FieldByName("DjelatnikID").SetAsString(putnik);
        g.dbnStavkePC->Button(framework::nbPost)->click();
        ASSERT_EQ(g.qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    const QString skupina = hrtest::skalar(
        hrtest::referent(), "SELECT ID FROM DrugiDohociSkupineDjelatnikaZaglavlja WHERE Naziv = 'Predavači'");
    ASSERT_FALSE(skupina.isEmpty());
    const QString uSkupini = " WHERE ZaglavljeID = " + hrtest::kljuc(skupina);
    const auto stanje = [&](ado::TADOConnection& v) {
        return hrtest::skalar(
            v, "SELECT (SELECT count(*) FROM DrugiDohociSkupineDjelatnikaZaglavlja WHERE ID = " +
                   hrtest::kljuc(skupina) +
                   ") || '/' || (SELECT coalesce(string_agg(DjelatnikID::text, ','), '') FROM "
                   "DrugiDohociSkupineDjelatnikaStavke" +
                   uSkupini + ")");
    };
    const QString clan = QString(putnik).remove('{').remove('}').toLower();
    EXPECT_EQ(stanje(hrtest::referent()), "1/" + clan);

    testsupport::kreirajKorisnikaPrograma("skupine_bez_prava", "Lozinka.1");
    testsupport::dajPravoModulaKorisniku("skupine_bez_prava", QStringLiteral("Putni nalozi"),
                                         QStringLiteral("Pristup"));
    auto veza = testsupport::vezaNovogKorisnika("skupine_bez_prava", "Lozinka.1");
    const auto provjeri = [&](const char* tko) {
        SCOPED_TRACE(tko);
        EXPECT_THROW(
            veza->Execute("INSERT INTO DrugiDohociSkupineDjelatnikaZaglavlja (RadnaOrganizacijaID, Naziv) "
                          "VALUES (" +
                          hrtest::kljuc(ro) + ", 'Tuđa skupina')"),
            ado::EDatabaseError);
        EXPECT_THROW(veza->Execute("INSERT INTO DrugiDohociSkupineDjelatnikaStavke (ZaglavljeID, RedniBroj, "
                                   "DjelatnikID) VALUES (" +
                                   hrtest::kljuc(skupina) + ", 2, " + hrtest::kljuc(putnik) + ")"),
                     ado::EDatabaseError);
        for (const QString& n :
             {"UPDATE DrugiDohociSkupineDjelatnikaZaglavlja SET Naziv = 'Promijenjena' WHERE ID = " +
                  hrtest::kljuc(skupina),
              "DELETE FROM DrugiDohociSkupineDjelatnikaStavke" + uSkupini,
              "DELETE FROM DrugiDohociSkupineDjelatnikaZaglavlja WHERE ID = " + hrtest::kljuc(skupina)}) {
            int pisano = -1;
            try {
                pisano = veza->Execute(n);
            } catch (const ado::EDatabaseError& e) {
                EXPECT_EQ(e.sqlState(), "42501") << n.toStdString();
            }
            EXPECT_LE(pisano, 0) << n.toStdString();
        }
        EXPECT_EQ(stanje(hrtest::referent()), "1/" + clan);
        EXPECT_EQ(hrtest::skalar(hrtest::referent(),
                                 "SELECT Naziv FROM DrugiDohociSkupineDjelatnikaZaglavlja WHERE ID = " +
                                     hrtest::kljuc(skupina)),
                  "Predavači");
    };
    EXPECT_EQ(stanje(*veza), "0/");
    provjeri("bez prava drugog dohotka");
    testsupport::dajPravoModulaKorisniku("skupine_bez_prava", QStringLiteral("Drugi dohoci"),
                                         QStringLiteral("Pristup"));
    EXPECT_EQ(stanje(*veza), "1/" + clan);
    provjeri("s pristupom drugom dohotku");
}

// The registries as the travel clerk opens them: the first column of vehicles, places of issue and
// the per-diem price list is the name ("Naziv"), filled for every row (the fixture's car and place,
// the shipped domestic per diem).
TEST_F(PutniNalozi, TheRegistriesListTheirRowsByName) {
    auto veza = testsupport::vezaNovogKorisnika("putni_registri", "Lozinka.1");
    testsupport::dajPravoModulaKorisniku("putni_registri", QStringLiteral("Putni nalozi"),
                                         QStringLiteral("Pristup"));
    framework::shellHooks().connMain = veza.get();
    const std::pair<const char*, const char*> registri[] = {
        {"TfrmPutniNaloziVozila", "Osobni automobil"},
        {"TfrmPutniNaloziMjestaIzdavanja", "Zagreb"},
        {"TfrmPutniNaloziCijenikDnevnica", "Dnevnica u zemlji"}};
    for (const auto& [klasa, naziv] : registri) {
        SCOPED_TRACE(klasa);
        const masterdata::Sifarnik* opis = nullptr;
        for (const masterdata::Sifarnik& r : payroll::putni::RegistriPutnihNaloga())
            if (QLatin1String(r.klasa) == QLatin1String(klasa))
                opis = &r;
        ASSERT_TRUE(opis);
        masterdata::TfrmSifarnik f(nullptr, QStringLiteral("Putni nalozi"), *opis);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
        QAbstractItemModel* m = f.grdMain->model();
        ASSERT_GE(m->rowCount(), 1);
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Naziv"));
        QStringList nazivi;
        for (int r = 0; r < m->rowCount(); ++r)
            nazivi << m->data(m->index(r, 0)).toString();
        EXPECT_FALSE(nazivi.contains(QString())) << nazivi.join('|').toStdString();
        EXPECT_TRUE(nazivi.contains(QString::fromUtf8(naziv))) << nazivi.join('|').toStdString();
    }
}

// A travel clerk's new row of the price per kilometre with its price empty: "Potvrdi" and
// "Odustani" both say so and leave the row being entered; with the price typed "Odustani" drops it
// unsaved.
TEST_F(PutniNalozi, ThePricePerKilometreIsNeitherSavedNorCancelledWithoutItsPrice) {
    const masterdata::Sifarnik* opis = nullptr;
    for (const masterdata::Sifarnik& r : payroll::putni::RegistriPutnihNaloga())
        if (QLatin1String(r.klasa) == QLatin1String("TfrmPutniNaloziCijenikKm"))
            opis = &r;
    ASSERT_TRUE(opis);
    const QString prije = stupac("SELECT count(*) FROM PutniNaloziCjenikKm");
    auto veza = testsupport::vezaNovogKorisnika("putni_cijene", "Lozinka.1");
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku("putni_cijene", QStringLiteral("Putni nalozi"),
                                             QString::fromLatin1(o));
    framework::shellHooks().connMain = veza.get();
    masterdata::TfrmSifarnik f(nullptr, QStringLiteral("Putni nalozi"), *opis);
    f.RunCreate();
    f.show();
    f.dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsInsert) << seam.lastText().toStdString();
    f.qMain->FieldByName("OdDatuma").SetAsDateTime(hrtest::d(2027, 1, 1));
    for (framework::TNavigateBtn gumb : {framework::nbPost, framework::nbCancel}) {
        seam.clear();
        f.dbnPC->Button(gumb)->click();
        EXPECT_EQ(seam.lastText(), QStringLiteral("Niste upisali iznos dnevnice.")) << gumb;
        EXPECT_EQ(f.qMain->State(), ado::dsInsert) << gumb;
    }
    f.qMain->FieldByName("CijenaPoKm").SetAsCurrency(c("0.60"));
    f.dbnPC->Button(framework::nbCancel)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse);
    EXPECT_EQ(stupac("SELECT count(*) FROM PutniNaloziCjenikKm"), prije);
}

TEST_F(PutniNalozi, TheSettingsKeepTheirHistory) {
    hrtest::referent().Execute("DELETE FROM PutniNaloziPostavke");
    {
        payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
        p.RunCreate();
        p.FormShow();
        p.btnPotvrdi->click();
        EXPECT_EQ(seam.lastText(), QStringLiteral("Morate upisati period u kojem je dozvoljeno knjiženje."));
        p.edtGodina->setText("2027");
        p.edtGodinaExit();
        p.qPostavke->FieldByName("VoziloID").SetAsString(vozilo);
        p.btnPotvrdi->click();
    }
    EXPECT_EQ(
        stupac(
            "SELECT KnjizenjeOdDatuma::date || ' ' || KnjizenjeDoDatuma::date || ' ' || KnjizenjeGodina FROM "
            "PutniNaloziPostavke"),
        "2027-01-01 2027-12-31 2027");
    {
        // A second confirmation untouched stores a copy: two rows, the newer read.
        payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
        p.RunCreate();
        p.FormShow();
        p.udGodina->setValue(2028);
        p.btnPotvrdi->click();
    }
    EXPECT_EQ(stupac("SELECT count(*) FROM PutniNaloziPostavke"), "2");
    const payroll::putni::Postavke v = payroll::putni::VazecePostavke(hrtest::referent());
    EXPECT_EQ(v.KnjizenjeGodina, 2028);
    EXPECT_EQ(v.KnjizenjeOdDatuma, QDate(2028, 1, 1));
    EXPECT_EQ(QString(v.VoziloID).remove('{').remove('}').toLower(),
              QString(vozilo).remove('{').remove('}').toLower());
}

// "Nalog izdao:" names the issuer by first name and surname: the clerk types the start of
// either, the other is filled beside it, and the confirmed row holds that employee; shown again,
// the window names him by both.
TEST_F(PutniNalozi, TheSettingsIssuerIsChosenByFirstNameOrSurname) {
    const QString nevenka = djelatnik("Nevenka", "Nalogodavac", "", QDate(2021, 1, 1));
    const QString ognjen = djelatnik("Ognjen", "Odobritelj", "", QDate(2022, 3, 1));
    const auto kljuc = [](QString k) { return k.remove('{').remove('}').toLower(); };
    const struct {
        bool poPrezimenu; // typed into the surname edit, else into the first-name edit
        const char* utipkano;
        const char* ime;
        const char* prezime;
    } unosi[] = {{true, "Nalog", "Nevenka", "Nalogodavac"}, {false, "Ognj", "Ognjen", "Odobritelj"}};
    for (const auto& u : unosi) {
        SCOPED_TRACE(u.utipkano);
        const QString ocekivani = kljuc(u.poPrezimenu ? nevenka : ognjen);
        {
            payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
            p.RunCreate();
            p.show();
            framework::TKWLookupEdit* tipkano = u.poPrezimenu ? p.leNalogIzdaoPrezime : p.leNalogIzdao;
            tipkano->clear();
            QTest::keyClicks(tipkano, QString::fromUtf8(u.utipkano));
            EXPECT_EQ(p.leNalogIzdao->text(), QString::fromUtf8(u.ime));
            EXPECT_EQ(p.leNalogIzdaoPrezime->text(), QString::fromUtf8(u.prezime));
            p.btnPotvrdi->click();
        }
        EXPECT_EQ(kljuc(payroll::putni::VazecePostavke(hrtest::referent()).NalogIzdaoDjelatnikID), ocekivani);
        payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
        p.RunCreate();
        p.show();
        EXPECT_EQ(p.leNalogIzdao->text(), QString::fromUtf8(u.ime));
        EXPECT_EQ(p.leNalogIzdaoPrezime->text(), QString::fromUtf8(u.prezime));
        p.btnOdustani->click();
    }
}

// The clerk types the issuer's first name (or surname) into "Nalog izdao:" and leaves the box with
// Tab. A name that begins no one's among today's employees ("Hor") stays in the box as typed and is
// refused in words; so does one whose last letter follows a name that begins two ("Zdx" after "Zd":
// Zdenko and Zdravka), which keeps neither of them; "Zd" itself completes to the first of the two,
// shown in the box and taken; one that names one ("Zdra": Zdravka Zrinski) takes him, the surname
// beside it.
TEST_F(PutniNalozi, AnIssuerTypedThatNamesNoOneOrSeveralIsRefusedInWords) {
    const QString zdenko = djelatnik("Zdenko", "Zorić", "", QDate(2022, 1, 1));
    const QString zdravka = djelatnik("Zdravka", "Zrinski", "", QDate(2023, 2, 1));
    const auto kljuc = [](QString k) { return k.remove('{').remove('}').toLower(); };
    const struct {
        bool uPrezime; // typed into the surname box, else into the first-name box
        const char* utipkano;
        const char* uKuciciDoIzlaska; // the box's text before leaving it
        const char* poruka;           // the refusal shown on leaving, nullptr: none
        const char* ime;              // the first name and surname shown after leaving
        const char* prezime;
        const QString* izdavac; // the issuer confirmed, nullptr: none
    } unosi[] = {
        {false, "Hor", "Hor", "\"Hor\" nije na popisu \"Nalog izdao\": odaberite stavku s popisa (F8).", "",
         "", nullptr},
        {true, "Hor", "Hor", "\"Hor\" nije na popisu \"Nalog izdao\": odaberite stavku s popisa (F8).", "",
         "", nullptr},
        {false, "Zd", "Zdenko", nullptr, "Zdenko", "Zorić", &zdenko},
        {false, "Zdx", "Zdx", "\"Zdx\" nije na popisu \"Nalog izdao\": odaberite stavku s popisa (F8).", "",
         "", nullptr},
        {false, "Zdra", "Zdravka", nullptr, "Zdravka", "Zrinski", &zdravka},
    };
    for (const auto& u : unosi) {
        SCOPED_TRACE(u.utipkano);
        {
            payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
            p.RunCreate();
            p.show();
            QApplication::setActiveWindow(&p);
            framework::TKWLookupEdit* kucica = u.uPrezime ? p.leNalogIzdaoPrezime : p.leNalogIzdao;
            kucica->setFocus();
            kucica->clear();
            const int prije = static_cast<int>(seam.shown().size());
            QTest::keyClicks(kucica, QString::fromUtf8(u.utipkano));
            EXPECT_EQ(kucica->text(), QString::fromUtf8(u.uKuciciDoIzlaska));
            EXPECT_EQ(static_cast<int>(seam.shown().size()), prije);
            QTest::keyClick(kucica, Qt::Key_Tab);
            if (u.poruka) {
                ASSERT_EQ(static_cast<int>(seam.shown().size()), prije + 1);
                EXPECT_EQ(seam.lastText(), QString::fromUtf8(u.poruka));
            } else {
                EXPECT_EQ(static_cast<int>(seam.shown().size()), prije) << seam.lastText().toStdString();
            }
            EXPECT_EQ(p.leNalogIzdao->text(), QString::fromUtf8(u.ime));
            EXPECT_EQ(p.leNalogIzdaoPrezime->text(), QString::fromUtf8(u.prezime));
            p.btnPotvrdi->click();
        }
        EXPECT_EQ(kljuc(payroll::putni::VazecePostavke(hrtest::referent()).NalogIzdaoDjelatnikID),
                  u.izdavac ? kljuc(*u.izdavac) : QString());
    }
}

// The pick list of "Valuta:" names its columns as its grid heads them: "Podatak:" offers "Oznaka
// valute" and "Naziv valute", not the query's column names.
TEST_F(PutniNalozi, TheCurrencyPickListOffersTheColumnsByTheirCaptions) {
    payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
    p.RunCreate();
    p.show();
    QStringList podatak, stupci;
    seam.onShownDialog([&](QDialog& d) {
        auto& lista = dynamic_cast<framework::TfrmLookupForm&>(d);
        for (int i = 0; i < lista.cblTraziPo->count(); ++i)
            podatak << lista.cblTraziPo->itemText(i);
        for (int c = 0; c < lista.grdLookup->ColumnCount(); ++c)
            if (!lista.grdLookup->isColumnHidden(c))
                stupci << lista.grdLookup->ColumnTitle(c);
        lista.reject();
    });
    p.leValuta->GumbPopisa()->trigger();
    EXPECT_EQ(podatak, QStringList({QStringLiteral("Oznaka valute"), QStringLiteral("Naziv valute")}));
    EXPECT_EQ(stupci, podatak);
    p.btnOdustani->click();
}

// "Godina:" labels the year's edit and its up-down control in one row; every row of the period
// has its caption.
TEST_F(PutniNalozi, TheSettingsYearStepperStandsBesideItsCaption) {
    payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
    p.RunCreate();
    p.show();
    QWidget* red = p.udGodina->parentWidget();
    ASSERT_EQ(p.edtGodina->parentWidget(), red);
    auto* forma = qobject_cast<QFormLayout*>(red->parentWidget()->layout());
    ASSERT_NE(forma, nullptr);
    auto* natpis = qobject_cast<QLabel*>(forma->labelForField(red));
    ASSERT_NE(natpis, nullptr);
    EXPECT_EQ(natpis->text(), QStringLiteral("Godina:"));
    EXPECT_EQ(natpis->buddy(), p.edtGodina);
    QStringList natpisi;
    for (int r = 0; r < forma->rowCount(); ++r) {
        auto* l = qobject_cast<QLabel*>(forma->itemAt(r, QFormLayout::LabelRole)
                                            ? forma->itemAt(r, QFormLayout::LabelRole)->widget()
                                            : nullptr);
        natpisi << (l ? l->text() : QString());
    }
    EXPECT_EQ(natpisi, QStringList({QStringLiteral("Od datuma:"), QStringLiteral("Do datuma:"),
                                    QStringLiteral("Godina:")}));
    p.btnOdustani->click();
}

// "Valuta:" and "Oznaka dnevnice:" show the shipped currency and per diem by code and by name
// (the euro "€" "Euro", the per diem "DNZ" "Dnevnica u zemlji"); the clerk types the start of
// either edit, the other is filled beside it, and the confirmed row holds that row's key.
TEST_F(PutniNalozi, TheSettingsCurrencyAndPerDiemAreChosenByCodeOrName) {
    const auto kljuc = [](QString k) { return k.remove('{').remove('}').toLower(); };
    {
        payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
        p.RunCreate();
        p.show();
        EXPECT_EQ(p.leValuta->text(), QString::fromUtf8("€"));
        EXPECT_EQ(p.leValutaNaziv->text(), QStringLiteral("Euro"));
        EXPECT_EQ(p.leOznakaDnevnice->text(), QStringLiteral("DNZ"));
        EXPECT_EQ(p.leNazivDnevnice->text(), QStringLiteral("Dnevnica u zemlji"));
        p.leValutaNaziv->clear();
        QTest::keyClicks(p.leValutaNaziv, QStringLiteral("Amer"));
        EXPECT_EQ(p.leValutaNaziv->text(), QString::fromUtf8("Američki dolar"));
        EXPECT_EQ(p.leValuta->text(), QStringLiteral("$"));
        p.leNazivDnevnice->clear();
        p.leOznakaDnevnice->clear();
        QTest::keyClicks(p.leOznakaDnevnice, QStringLiteral("DN"));
        EXPECT_EQ(p.leOznakaDnevnice->text(), QStringLiteral("DNZ"));
        EXPECT_EQ(p.leNazivDnevnice->text(), QStringLiteral("Dnevnica u zemlji"));
        p.btnPotvrdi->click();
    }
    const payroll::putni::Postavke v = payroll::putni::VazecePostavke(hrtest::referent());
    EXPECT_EQ(kljuc(v.ValutaID),
              kljuc(hrtest::skalar(hrtest::referent(),
                                   "SELECT ID FROM FakturiranjeValute WHERE TroslovnaOznaka = 'USD'")));
    EXPECT_EQ(kljuc(v.OznakaDnevnicaID), kljuc(dnevnica));
    payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
    p.RunCreate();
    p.show();
    EXPECT_EQ(p.leValuta->text(), QStringLiteral("$"));
    EXPECT_EQ(p.leValutaNaziv->text(), QString::fromUtf8("Američki dolar"));
    p.btnOdustani->click();
}

TEST_F(PutniNalozi, ThePrintByPeriodTakesEveryOrderOfTheSpan) {
    payroll::putni::TfrmPutniNaloziIspisDokumenata d(nullptr, ro);
    d.RunCreate();
    d.dtpOdDatuma->setDate({2026, 6, 1});
    d.dtpDoDatuma->setDate({2026, 6, 30});
    d.btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QStringLiteral("Ne postoje stavke za tražene uvjete."));
    otvoriNaloge();
    noviNalog({2026, 6, 3}, putnik);
    noviNalog({2026, 6, 20}, putnik);
    noviNalog({2026, 7, 1}, putnik);
    d.cbUvjeti->setChecked(true);
    d.btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_EQ(html.count(QStringLiteral("Putni račun")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("Uvjeti ispisa dokumenata")));
    EXPECT_TRUE(html.contains(QStringLiteral("0,00&nbsp;€")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Dokument:</b></td><td>SVI")));
    // A span across the change of currency is refused by the currency check.
    d.dtpOdDatuma->setDate({2022, 12, 1});
    d.btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().contains(QStringLiteral("valuta nije ista")))
        << seam.lastText().toStdString();
}

// "+" beside the partner: the partner quick-add writes a new partner; an order being entered takes
// it into its header and its partner field shows the name, while an order only looked at is left
// as it was (the partner is still added and shown in the field).
TEST_F(PutniNalozi, TheNewPartnerButtonGivesTheOrderBeingEnteredItsPartner) {
    otvoriNaloge();
    const QString spremljen = noviNalog({2026, 6, 8}, putnik);
    auto* partner = nalozi->pnlZaglavljaUnos->findChild<framework::TKWLookupEdit*>("lePoslovniPartner");
    ASSERT_TRUE(partner);
    const auto dodaj = [this](const QString& naziv) {
        bool otvoren = false;
        seam.onShownDialog([&](QDialog& d) {
            auto* p = dynamic_cast<masterdata::TfrmMaticniPoslovniPartneriDodaj*>(&d);
            ASSERT_TRUE(p);
            otvoren = true;
            framework::Guard([&] { p->qMain->FieldByName("Naziv1").SetAsString(naziv); });
            p->btnPotvrdi->click();
        });
        nalozi->btnNoviPoslovniPartner->click();
        EXPECT_TRUE(otvoren) << seam.lastText().toStdString();
        return stupac("SELECT ID FROM PoslovniPartneri WHERE Naziv1 = '" + naziv + "'");
    };

    // Looked at: the header keeps no partner.
    ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsBrowse);
    const QString prvi = dodaj("Naručitelj puta d.o.o.");
    ASSERT_FALSE(prvi.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(nalozi->qZaglavlja->State(), ado::dsBrowse);
    EXPECT_EQ(stupac("SELECT coalesce(PoslovniPartnerID::text, '') FROM PutniNaloziZaglavlja WHERE ID = " +
                     hrtest::kljuc(spremljen)),
              "");
    EXPECT_EQ(partner->text(), "Naručitelj puta d.o.o.");

    // Being entered: the header takes the new partner and saves it.
    klik(nalozi->dbnZaglavljaCommand, framework::nbInsert);
    ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsInsert);
    const QString drugi = dodaj("Domaćin sastanka d.o.o.");
    ASSERT_FALSE(drugi.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(QUuid::fromString(nalozi->qZaglavlja->FieldByName("PoslovniPartnerID").AsString()),
              QUuid::fromString(drugi));
    EXPECT_EQ(partner->text(), "Domaćin sastanka d.o.o.");
    nalozi->qZaglavlja->FieldByName("DatumNaloga").SetAsDateTime(QDateTime(QDate(2026, 6, 15), QTime()));
    nalozi->qZaglavlja->FieldByName("DjelatnikID").SetAsString(putnik);
    nalozi->qZaglavlja->FieldByName("Zadatak").SetAsString("Sastanak s kupcem");
    nalozi->qZaglavlja->FieldByName("MjestoIzvrsenja").SetAsString("Split");
    klik(nalozi->dbnZaglavljaPC, framework::nbPost);
    ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString novi = nalozi->qZaglavlja->FieldByName("ID").AsString();
    EXPECT_EQ(QUuid::fromString(stupac("SELECT PoslovniPartnerID FROM PutniNaloziZaglavlja WHERE ID = " +
                                       hrtest::kljuc(novi))),
              QUuid::fromString(drugi));
}

} // namespace

// The account's line of place and date: the place of issue, a comma and the order's date; an order
// with no place of issue prints the date alone, without a comma before it.
TEST_F(PutniNalozi, TheAccountDatesItWithoutACommaWhenNoPlaceIsGiven) {
    otvoriNaloge();
    noviNalog({2026, 6, 2}, putnik);
    nalozi->btnZaglavljaIspisi->click();
    EXPECT_TRUE(izvjestaj().contains(QStringLiteral("width=\"55%\">Zagreb, 02.06.2026</td>")));
    klik(nalozi->dbnZaglavljaCommand, framework::nbEdit);
    ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsEdit) << seam.lastText().toStdString();
    nalozi->qZaglavlja->FieldByName("MjestoIzdavanjaID").SetValue(QVariant());
    klik(nalozi->dbnZaglavljaPC, framework::nbPost);
    ASSERT_EQ(nalozi->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    nalozi->btnZaglavljaIspisi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QStringLiteral("width=\"55%\">02.06.2026</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral(", 02.06.2026")));
}

// A new office's settings: the year is still empty and its up-down control stands right beside
// the year's edit; its first step, up or down, gives this year and its period, the next steps go
// on from it.
TEST_F(PutniNalozi, TheSettingsYearStepsFromThisYearOnANewOffice) {
    hrtest::referent().Execute("DELETE FROM PutniNaloziPostavke");
    const int ova = QDate::currentDate().year();
    for (const auto& [gore, prvi, drugi] :
         {std::tuple{true, ova, ova + 1}, std::tuple{false, ova, ova - 1}}) {
        SCOPED_TRACE(gore);
        payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
        p.RunCreate();
        p.resize(700, 500);
        p.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(p.edtGodina->text(), QString());
        const QRect godina = p.edtGodina->geometry();
        const QRect strelice = p.udGodina->geometry();
        EXPECT_GE(strelice.left(), godina.right());
        EXPECT_LE(strelice.left() - godina.right(), 12);
        EXPECT_LE(strelice.width(), 40);
        gore ? p.udGodina->stepUp() : p.udGodina->stepDown();
        EXPECT_EQ(p.edtGodina->text(), QString::number(prvi));
        EXPECT_EQ(p.qPostavke->FieldByName("KnjizenjeOdDatuma").AsDateTime().date(), QDate(prvi, 1, 1));
        EXPECT_EQ(p.qPostavke->FieldByName("KnjizenjeDoDatuma").AsDateTime().date(), QDate(prvi, 12, 31));
        gore ? p.udGodina->stepUp() : p.udGodina->stepDown();
        EXPECT_EQ(p.edtGodina->text(), QString::number(drugi));
        p.btnOdustani->click();
    }
}

// "Nalog izdao:" showing Ana Babić: the clerk clicks into the first-name or the surname box, selects
// it all with Ctrl+A (letting Ctrl go before A or after it) and types "Hor" over it; the box then
// holds "Hor" as typed and leaving it refuses the name in words, no issuer kept.
TEST_F(PutniNalozi, AnIssuerTypedOverTheWholeChosenNameReplacesIt) {
    djelatnik("Ana", "Babić", "", QDate(2022, 1, 1));
    for (const auto& [ime, ctrlPrije] : {std::pair{true, true}, std::pair{false, false}}) {
        SCOPED_TRACE(ime);
        payroll::putni::TfrmPutniNaloziPostavke p(nullptr, ro);
        p.RunCreate();
        p.resize(900, 500);
        p.show();
        QApplication::setActiveWindow(&p);
        framework::TKWLookupEdit* prezime = p.leNalogIzdaoPrezime;
        prezime->setFocus();
        prezime->clear();
        QTest::keyClicks(prezime, QStringLiteral("Bab"));
        QTest::keyClick(prezime, Qt::Key_Tab);
        ASSERT_EQ(p.leNalogIzdao->text() + " " + prezime->text(), QStringLiteral("Ana Babić"));
        framework::TKWLookupEdit* okvir = ime ? p.leNalogIzdao : prezime;
        QTest::mouseClick(okvir, Qt::LeftButton, {}, QPoint(okvir->width() / 2, okvir->height() / 2));
        ASSERT_TRUE(okvir->hasFocus());
        const int prije = static_cast<int>(seam.shown().size());
        QTest::keyPress(okvir, Qt::Key_A, Qt::ControlModifier);
        QTest::keyRelease(okvir, Qt::Key_A, ctrlPrije ? Qt::NoModifier : Qt::ControlModifier);
        EXPECT_EQ(okvir->selectedText(), okvir->text());
        QTest::keyClicks(okvir, QStringLiteral("Hor"));
        EXPECT_EQ(okvir->text(), QStringLiteral("Hor"));
        QTest::keyClick(okvir, Qt::Key_Tab);
        ASSERT_EQ(static_cast<int>(seam.shown().size()), prije + 1);
        EXPECT_EQ(seam.lastText(),
                  QStringLiteral("\"Hor\" nije na popisu \"Nalog izdao\": odaberite stavku s popisa (F8)."));
        EXPECT_EQ(p.leNalogIzdao->text() + p.leNalogIzdaoPrezime->text(), QString());
        p.btnPotvrdi->click();
        EXPECT_EQ(payroll::putni::VazecePostavke(hrtest::referent()).NalogIzdaoDjelatnikID, QString());
    }
}

// The per diem's dates and times are typed as in the program's other date editors: Home, then the
// digits of the day (or of the hour), the rest of the value kept.
TEST_F(PutniNalozi, APerDiemsDatesAndTimesAreTyped) {
    otvoriNaloge();
    noviNalog({2026, 6, 2}, putnik);
    stranica(nalozi->tsDnevnice);
    klik(nalozi->Dnevnice.command, framework::nbInsert);
    ASSERT_EQ(nalozi->Dnevnice.q->State(), ado::dsInsert) << seam.lastText().toStdString();
    QApplication::setActiveWindow(nalozi);
    const auto utipkaj = [](QWidget* w, const char* znamenke) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Home);
        QTest::keyClicks(w, QString::fromLatin1(znamenke));
        QTest::keyClick(w, Qt::Key_Tab);
    };
    utipkaj(nalozi->dtpVrijemeOdlaska, "08");
    utipkaj(nalozi->dtpDatumPovratka, "03");
    utipkaj(nalozi->dtpVrijemePovratka, "20");
    EXPECT_EQ(nalozi->dtpVrijemeOdlaska->time(), QTime(8, 0));
    EXPECT_EQ(nalozi->dtpDatumPovratka->date(), QDate(2026, 6, 3));
    EXPECT_EQ(nalozi->dtpVrijemePovratka->time(), QTime(20, 0));
    // 2.6. 8:00 to 3.6. 20:00: 36 hours, one per diem.
    EXPECT_EQ(nalozi->dbeBrojSati->text(), QStringLiteral("36"));
    klik(nalozi->Dnevnice.pc, framework::nbPost);
    ASSERT_EQ(nalozi->Dnevnice.q->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(stupac("SELECT BrojSati || '/' || trim_scale(BrojDnevnica) FROM PutniNaloziStavkeDnevnice"),
              "36/1");
}
